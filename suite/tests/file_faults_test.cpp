// Every writer and every reader of the suite's files against the machine's disk faults: a
// disk that fills before, half-way through and at the last byte of the file, a read that
// fails at those bytes. A writer must report its failure, keep the old file byte for byte
// with no temporary file left and keep the modified flag; a reader must report message 4
// (the converter its failure line) and leave the data and the editor's state as they were.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "converter/cnv_main.h"
#include "customizer/settings_file.h"
#include "customizer/settings_image.h"
#include "listedit/list_editor.h"
#include "patterns/editor_shell.h"
#include "patterns/line/line_main.h"
#include "patterns/line/line_model.h"
#include "patterns/tile/tile_editor.h"
#include "patterns/tile/tile_model.h"
#include "pc98/cpu.h"
#include "pc98/dos_files.h"
#include "platform/text_screen.h"
#include "screendata/image_files.h"
#include "screendata/record_io.h"
#include "screendata/sd_reader.h"
#include "testsupport/disk_faults.h"
#include "testsupport/engine_machine.h"
#include "testsupport/object_bytes.h"
#include "testsupport/temp_drive.h"
#include "toolkit/pattern_picker.h"

namespace {

const char kWriteError[] = "ファイルライトエラー";
const char kReadError[] = "ファイルリードエラー";
const char kConvertWriteFailed[] = "変換先データの書き込みに失敗しました";
const char kConvertReadFailed[] = "変換元データの読み込みに失敗しました";

// The prompt keeps the name it shows, an existing file is overwritten (or unsaved edits
// dropped), and the message after a failure is acknowledged.
const char kCommandScript[] = "key RETURN\ntype Y\nkey RETURN\n";

using testsupport::bytes_of;

struct SuiteFiles : testsupport::TempDir, testsupport::EngineMachine {
    std::string console;

    SuiteFiles() : TempDir("suitefiles"), EngineMachine(config(root, console)) {}
    static pc98::MachineConfig config(const std::filesystem::path& root, std::string& console) {
        pc98::MachineConfig cfg = testsupport::drive_config(root, true);
        cfg.console_out = [&console](std::string_view s) { console += s; };
        return cfg;
    }

    bool shows(const char* utf8) { return screen().find(utf8) != std::string::npos; }
    // Runs a command on a clear screen, so that only its own message shows.
    int run_command(const std::function<int()>& command) {
        console.clear();
        tv_clear();
        return run(kCommandScript, command);
    }
    bool reported(const char* failure) {
        return shows(failure) || console.find(failure) != std::string::npos;
    }
    // The converter from DATA to OUT.KVR, as its command line gives them.
    int convert() {
        char program[] = "CONVERT", source[] = "DATA", dest[] = "OUT";
        char* argv[] = {program, source, dest, nullptr};
        return run_command([&] { return cnv_main(3, argv); });
    }
    void put_old_data_set() {
        std::string header(62, '\0');
        header[0] = 25;   // lines
        header[40] = 80;  // columns
        put("DATA.KVE", header);
        const std::string cells("\0\0\0\0AB\xE1" "1" "\1\0\1\0CD\xE1" "1", 16);
        put("DATA.KVT", cells);
        put("DATA.KVG", std::string(3 * 58, '\0'));
    }
    void fault(const pc98::DiskFaults& faults) { m.files().set_disk_faults(faults); }
};

char* tile_path() { return tile_store()->paths.names[kPathSlotTilePatterns]; }
char* line_path() { return tile_store()->paths.names[kPathSlotLinePatterns]; }
char* list_path() { return lst_segment().file_name; }

// One writer: what it writes (the editor's state set up for it), how the user runs it
// with the file existing, and where its failure shows.
struct Writer {
    const char* row;
    const char* file;  // the DOS name, as on the host
    std::function<void()> prepare;
    std::function<int(SuiteFiles&)> write;  // 0 once the file is written
    const char* failure;                    // on the screen, or on the console
    int16_t* modified;                      // the flag that must stay 1, if any
};

// A command of an editor that names its file in the slot: the command's result is the
// modified flag it leaves.
template <typename Command>
std::function<int(SuiteFiles&)> editor_command(Command command) {
    return [command](SuiteFiles& t) {
        return t.run_command([command] {
            command();
            return int(tile_modified);
        });
    };
}

std::function<void()> name_in(char* (*slot)(), const char* file) {
    return [slot, file] { std::strcpy(slot(), file); };
}

Writer pattern_save(const char* row, const char* file, const EditorShell* shell, int16_t form,
                    char* (*slot)()) {
    return {row, file, name_in(slot, file),
            editor_command([shell, form] { shell_file_save(shell, form); }), kWriteError,
            &tile_modified};
}

Writer list_save(const char* row, const char* file, int16_t kind) {
    return {row, file, name_in(list_path, file), editor_command([kind] { lst_file_save(kind); }),
            kWriteError, &lst_modified};
}

// An image file: the program names it as dos_name (file unless given), which DOS stores as
// file.
Writer image_save(const char* row, const char* file, uint16_t segment, uint16_t size,
                  const char* dos_name = nullptr) {
    const char* name = dos_name ? dos_name : file;
    return {row, file, [] { sd_use_message_box(); },
            [=](SuiteFiles& t) {
                return t.run_command(
                    [=] { return int(sd_save_image_file(name, pc98::FarPtr(segment, 0), size)); });
            },
            kWriteError, nullptr};
}

// The user's own file beside a target whose name part it shares, with the extension $$$.
std::string users_dollar_file(const std::string& file) {
    return file.substr(0, file.find('.')) + ".$$$";
}

// The rows that differ only in extension (T.KTP and T.KTX, L.KLP and L.KLT, LIST.KLG and
// LIST.KOP, PIC.T and PIC.B) save beside one another, each beside a file of the user's
// named NAME.$$$, which every save leaves as it was.
TEST_F(SuiteFiles, EveryWriterKeepsTheOldFileWhenTheDiskFillsOrTheFileIsReadOnly) {
    put_old_data_set();
    const std::vector<Writer> writers = {
        {"settings", "KAVRO.CFG", [] { std::strcpy(cfg_settings.path, "KAVRO.CFG"); },
         [](SuiteFiles&) { return cfg_save_message(cfg_save()) == 5 ? 1 : 0; }, nullptr, nullptr},
        {"settings dump", "KAVRO.DUM", [] { std::strcpy(cfg_settings.path, "KAVRO.CFG"); },
         [](SuiteFiles&) { return int(cus_write_settings_dump()); }, nullptr, nullptr},
        {"screen data", "OUT.KVR", [] { sd_report = nullptr; },
         [](SuiteFiles& t) { return t.convert(); }, kConvertWriteFailed, nullptr},
        image_save("text image", "PIC.T", 0xA000, kSdTextPlaneSize),
        image_save("graphic image", "PIC.B", 0xA800, kSdGraphicPlaneSize),
        image_save("image named past its extension", "NOTE.$$$", 0xA000, kSdTextPlaneSize,
                   "NOTE.$$$X"),
        pattern_save("raw tiles", "T.KTP", &tile_editor_shell, kFormRaw, tile_path),
        pattern_save("text tiles", "T.KTX", &tile_editor_shell, kFormText, tile_path),
        pattern_save("raw lines", "L.KLP", &line_editor_shell, kFormRaw, line_path),
        pattern_save("text lines", "L.KLT", &line_editor_shell, kFormText, line_path),
        list_save("language list", "LIST.KLG", 0),
        list_save("option list", "LIST.KOP", 1),
    };
    ListTable& list = lst_segment().table;
    list.count = 3;
    for (int i = 0; i < 3; ++i) {
        std::strcpy(list.titles[i], "title");
        std::strcpy(list.programs[i], "PROGRAM.EXE");
    }
    const std::string old = "the old file";
    const std::string users = "the user's own";
    namespace fs = std::filesystem;
    for (const Writer& w : writers) {
        SCOPED_TRACE(w.row);
        const std::string dollar = users_dollar_file(w.file);
        if (dollar != w.file) put(dollar, users);
        put(w.file, old);
        w.prepare();
        tile_modified = 1;
        ASSERT_EQ(w.write(*this), 0);
        const size_t size = get(w.file).size();
        ASSERT_GT(size, old.size());
        const size_t files = entries();
        // The writer over the old file, failing: its failure told, the old file kept.
        auto fails = [&](const pc98::DiskFaults& faults, bool read_only) {
            put(w.file, old);
            if (read_only) fs::permissions(path(w.file), fs::perms::owner_read);
            w.prepare();
            tile_modified = 1;
            fault(faults);
            EXPECT_NE(w.write(*this), 0);
            fault({});
            fs::permissions(path(w.file), fs::perms::owner_read | fs::perms::owner_write);
            EXPECT_TRUE(!w.failure || reported(w.failure));
            EXPECT_TRUE(!w.modified || *w.modified == 1);
            EXPECT_EQ(get(w.file), old);
            EXPECT_EQ(entries(), files);  // no temporary file stays
        };
        for (const testsupport::DiskFaultCase& c : testsupport::write_fault_cases(size)) {
            SCOPED_TRACE(c.name);
            fails(c.faults, false);
        }
        {
            SCOPED_TRACE("read-only");
            fails({}, true);
        }
        if (dollar != w.file) {
            EXPECT_EQ(get(dollar), users);
        }
    }
}

// One reader: the file it reads, the state it must leave alone when it fails, and how the
// user runs it.
struct Reader {
    const char* row;
    const char* file;
    std::string bytes;
    std::function<void()> prepare;  // names the file where the reader takes its name
    std::function<std::string()> state;
    std::function<int(SuiteFiles&)> read;  // 0 once the file is taken
    const char* failure;
};

std::string tile_editor_state() {
    return bytes_of(*tile_store()) + bytes_of(tile_state) + std::to_string(tile_modified);
}
std::string line_editor_state() {
    return bytes_of(*tile_store()) + bytes_of(line_cells) + bytes_of(line_cursor) +
           std::to_string(tile_modified);
}
std::string list_editor_state() {
    return bytes_of(lst_segment()) + bytes_of(lst_current_slot) + bytes_of(lst_picker_kind) +
           std::to_string(lst_modified);
}

Reader pattern_load(const char* row, const char* file, std::string bytes,
                    const EditorShell* shell, int16_t form, char* (*slot)(),
                    std::string (*state)()) {
    return {row, file, std::move(bytes), name_in(slot, file), state,
            editor_command([shell, form] { shell_file_load(shell, form); }), kReadError};
}

Reader list_load(const char* row, const char* file, std::string bytes, int16_t kind) {
    return {row, file, std::move(bytes), name_in(list_path, file), list_editor_state,
            editor_command([kind] { lst_file_load(kind); }), kReadError};
}

std::string text_lines(const char* line, int n) {
    std::string s;
    for (int i = 0; i < n; ++i) s += line;
    return s;
}

TEST_F(SuiteFiles, EveryReaderLeavesItsDataAsItWasWhenAReadFails) {
    put_old_data_set();
    ASSERT_EQ(convert(), 0);
    const std::string kvr = get("OUT.KVR");
    PatternSet picked{};
    PathBlock picked_paths{};
    std::strcpy(picked_paths.names[kPathSlotLinePatterns], "P.KLP");
    std::strcpy(picked_paths.names[kPathSlotTilePatterns], "P.KTP");

    const std::vector<Reader> readers = {
        {"settings", "KAVRO.CFG", std::string(kCfgFileSize, '\x11'),
         [] { std::strcpy(cfg_settings.path, "KAVRO.CFG"); },
         [] { return bytes_of(cfg_settings); },
         [](SuiteFiles&) { return cfg_load_message(cfg_load()) == 4 ? 1 : 0; }, nullptr},
        {"screen data", "S.KVR", kvr,
         [] {
             std::strcpy(cfg_settings.paths.names[0], "S.KVR");
             sd_use_message_box();
         },
         [] { return bytes_of(cfg_settings); },
         [](SuiteFiles& t) { return t.run_command([] { return int(sd_read_file()); }); },
         kReadError},
        {"old data set", "DATA.KVG", std::string(3 * 58, '\0'), [] { sd_report = nullptr; },
         [] { return std::string(); }, [](SuiteFiles& t) { return t.convert(); },
         kConvertReadFailed},
        pattern_load("raw tiles", "T.KTP", std::string(3400, '\x01'), &tile_editor_shell,
                     kFormRaw, tile_path, tile_editor_state),
        pattern_load("text tiles", "T.KTX", text_lines("0004:01,02,03,04\r\n", 100),
                     &tile_editor_shell, kFormText, tile_path, tile_editor_state),
        pattern_load("raw lines", "L.KLP", std::string(200, '\x22'), &line_editor_shell, kFormRaw,
                     line_path, line_editor_state),
        pattern_load("text lines", "L.KLT", text_lines("ABCD\r\n", 100), &line_editor_shell,
                     kFormText, line_path, line_editor_state),
        list_load("language list", "LIST.KLG", text_lines("a title\r\nPROG.EXE\r\n", 22), 0),
        list_load("option list", "LIST.KOP", text_lines("a title\r\nPROG.EXE\r\n", 3), 1),
        // The pickers in the mode that only loads the file their path block names.
        {"line picker", "P.KLP", std::string(200, '\x33'), [] {}, [&] { return bytes_of(picked); },
         [&](SuiteFiles& t) {
             uint16_t pattern = 0;
             return t.run_command([&] {
                 return patp_choose_line(&picked, &picked_paths, &pattern, "", "", 0) == 13 ? 0 : 1;
             });
         },
         kReadError},
        {"tile picker", "P.KTP", std::string(3400, '\x44'), [] {}, [&] { return bytes_of(picked); },
         [&](SuiteFiles& t) {
             uint8_t tile[kTileBytes];
             int16_t length = 0;
             return t.run_command([&] {
                 return patp_choose_tile(&picked, &picked_paths, tile, &length, "", "", 0) == 13
                            ? 0
                            : 1;
             });
         },
         kReadError},
    };
    for (const Reader& r : readers) {
        SCOPED_TRACE(r.row);
        put(r.file, r.bytes);
        for (const testsupport::DiskFaultCase& c : testsupport::read_fault_cases(r.bytes.size())) {
            SCOPED_TRACE(c.name);
            // A state of its own that the file would replace: the store, the editor's
            // place in it and an unsaved edit.
            tile_modified = 1;
            tile_store()->patterns.current_tile = 7;
            tile_store()->patterns.current_line = 9;
            lst_current_slot = 5;
            r.prepare();
            const std::string before = r.state();
            fault(c.faults);
            EXPECT_NE(r.read(*this), 0);
            fault({});
            EXPECT_TRUE(!r.failure || reported(r.failure));
            EXPECT_TRUE(r.state() == before);  // the bytes are too many to print
        }
        tile_modified = 1;
        r.prepare();
        EXPECT_EQ(r.read(*this), 0);  // the same file without the fault is taken
    }
}

}  // namespace
