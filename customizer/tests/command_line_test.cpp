#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "customizer/command_line.h"
#include "customizer/settings_file.h"
#include "customizer/settings_image.h"
#include "customizer/tests/customizer_machine.h"
#include "platform/paths.h"

namespace {

using customizer_test::CustomizerMachine;

// The fields the switches write; the defaults of a machine without the 16-colour board.
struct Fields {
    int16_t columns = 80, lines = 25, font = 7, resolution = 3, colour = 0, border = 0,
            brightness = 0, start = 0, set = 0, edit = 0;
    bool operator==(const Fields&) const = default;
};

Fields fields() {
    const ScreenEnvironment& s = cfg_settings.screen;
    const StartupEnvironment& t = cfg_settings.startup;
    return {s.text_columns, s.text_lines, s.text_font, s.resolution, s.colour_mode,
            s.border_colour, s.brightness_200, t.start_mode, t.set_kind, t.edit_kind};
}

std::ostream& operator<<(std::ostream& o, const Fields& f) {
    return o << "W" << f.columns << " T" << f.lines << " F" << f.font << " R" << f.resolution
             << " C" << f.colour << " B" << f.border << " H" << f.brightness << " mode" << f.start
             << " S" << f.set << " E" << f.edit;
}

struct CommandLine : CustomizerMachine {
    pc98::MachineScope scope{*m};

    void parse(std::vector<std::string> args) {
        args.insert(args.begin(), "A:\\CUSTOMIZ.EXE");
        std::vector<char*> argv;
        for (std::string& a : args) argv.push_back(a.data());
        cus_parse_command_line(int16_t(argv.size()), argv.data());
    }
    // A settings file of the defaults with the given screen and message-bar row.
    void save_settings(const char* name, int16_t columns, int16_t lines, int16_t bar_row) {
        cfg_set_defaults();
        cfg_settings.screen.text_columns = columns;
        cfg_settings.screen.text_lines = lines;
        cfg_settings.startup.message_bar_line = bar_row;
        txt_copy(cfg_settings.path, name);
        ASSERT_EQ(cfg_save(), kCfgOk);
    }
    void start_from_defaults() {
        cfg_set_defaults();
        txt_copy(cfg_settings.path, "A:\\KAVRO.CFG");
    }
};

struct SwitchCase {
    std::vector<std::string> args;
    Fields expected;
};

TEST_F(CommandLine, SwitchesWriteTheirFieldsWithTheirFallbacks) {
    const SwitchCase cases[] = {
        {{"/w40"}, {.columns = 40}},
        {{"-W40"}, {.columns = 40}},
        {{"/W40", "/W"}, {}},
        {{"/W40", "/W41"}, {}},
        {{"/W65576"}, {.columns = 40}},  // low 16 bits: 40
        {{"/W 40"}, {.columns = 40}},
        {{"/W\t+40x"}, {.columns = 40}},
        {{"/T20"}, {.lines = 20}},
        {{"/T20", "/T"}, {}},
        {{"/T19"}, {}},
        {{"/R200"}, {.resolution = 0}},
        {{"/R200", "/R400"}, {}},
        {{"/R200", "/R"}, {}},
        {{"/E5"}, {.start = 1, .edit = 5}},
        {{"/E5", "/S3"}, {.start = 0, .set = 3, .edit = 5}},
        {{"/S3", "/S13"}, {}},
        {{"/S3", "/S-1"}, {}},
        {{"/E13"}, {.start = 1}},
        {{"/C3"}, {}},
        {{"/C1"}, {.colour = 1}},
        {{"/C2", "/C-1"}, {}},
        {{"/B7"}, {.border = 7}},
        {{"/B8"}, {}},
        {{"/B-65529"}, {.border = 7}},  // low 16 bits: 7
        {{"/H7"}, {.brightness = 1}},
        {{"/H7", "/H"}, {}},
        {{"/F6"}, {.font = 6}},
        {{"/F6", "/F8"}, {}},
        {{"/X5", "/", "-", "/w"}, {}},
    };
    for (const SwitchCase& c : cases) {
        start_from_defaults();
        parse(c.args);
        std::string line;
        for (const std::string& a : c.args) line += a + " ";
        EXPECT_EQ(fields(), c.expected) << line;
        EXPECT_STREQ(cfg_settings.path, "A:\\KAVRO.CFG") << line;
    }
}

TEST_F(CommandLine, NamesAreLoadedInTurnBetweenTheSwitches) {
    save_settings("A:\\MYSET.CFG", 80, 20, 9);
    save_settings("A:\\OTHER.CFG", 40, 25, 23);
    struct NameCase {
        std::vector<std::string> args;
        Fields expected;
        const char* path;
        int16_t bar;
    };
    const NameCase cases[] = {
        {{"MYSET"}, {.lines = 20}, "MYSET.CFG", 1},
        {{"MYSET.TXT"}, {.lines = 20}, "MYSET.CFG", 1},
        {{"/W40", "MYSET"}, {.lines = 20}, "MYSET.CFG", 1},
        {{"MYSET", "/W40"}, {.columns = 40, .lines = 20}, "MYSET.CFG", 1},
        // The row is read with the lines of its own file, not those a later switch sets.
        {{"MYSET", "/T25"}, {}, "MYSET.CFG", 1},
        {{"OTHER", "/T20"}, {.columns = 40, .lines = 20}, "OTHER.CFG", 2},
        {{"MYSET", "OTHER"}, {.columns = 40}, "OTHER.CFG", 2},
        // A name that names no file keeps the defaults and stays for the first save.
        {{"/T20", "NOFILE"}, {.lines = 20}, "NOFILE.CFG", 0},
    };
    for (const NameCase& c : cases) {
        start_from_defaults();
        parse(c.args);
        std::string line;
        for (const std::string& a : c.args) line += a + " ";
        EXPECT_EQ(fields(), c.expected) << line;
        EXPECT_STREQ(cfg_settings.path, c.path) << line;
        EXPECT_EQ(cfg_settings.startup.message_bar_line, c.bar) << line;
    }
}

TEST_F(CommandLine, ANameLongerThanThePathHoldsIsIgnored) {
    std::string longest(kCusNameMax, 'A');
    std::string too_long(kCusNameMax + 1, 'A');
    start_from_defaults();
    parse({too_long, "/T20"});
    EXPECT_STREQ(cfg_settings.path, "A:\\KAVRO.CFG");
    EXPECT_EQ(fields(), Fields{.lines = 20});

    parse({longest});
    // Taken whole; the extension does not fit and is not forced.
    EXPECT_EQ(std::string(cfg_settings.path), longest);
}

}  // namespace
