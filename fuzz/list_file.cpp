// listedit's list files (KLG and KOP, one reader). What the reader accepted stays inside
// the table (at most 22 entries, each field terminated inside its slot, the slots past
// them empty) and, saved by
// the editor's writer, reads back the same; listedit started on the file shows its
// entries in the picker and ends only when the user quits.
#include <cstring>

#include "fuzz/rig.h"
#include "listedit/list_editor.h"

namespace {

void put_entries(const std::vector<std::pair<std::string, std::string>>& entries) {
    ListTable& t = lst_segment().table;
    t.count = int16_t(entries.size());
    for (size_t i = 0; i < entries.size(); ++i) {
        std::strcpy(t.titles[i], entries[i].first.c_str());
        std::strcpy(t.programs[i], entries[i].second.c_str());
    }
}

void save_as(const char* name, int16_t kind) {
    std::strcpy(lst_segment().file_name, name);
    lst_write_file(kind);
}

void make_seeds() {
    fuzz::Rig rig;
    put_entries({});
    save_as("EMPTY", 0);
    // "日本語" and "表示": double-byte titles, one with a trail byte 5Ch.
    put_entries({{"\x93\xfa\x96\x7b\x8c\xea", "A:\\BIN\\JP.EXE"}, {"\x95\x5c\x8e\xa6", "SHOW"}, {"C", ""}});
    save_as("LANG", 0);
    put_entries({{"OPTION 1", "/X"}, {std::string(152, 'T'), std::string(256, 'P')}});
    save_as("OPTIONS", 1);
}

// The table's entries as the editor sees them: count, then each title and program as text.
std::vector<std::string> entries(const ListTable& t) {
    std::vector<std::string> all{std::to_string(t.count)};
    for (int i = 0; i < t.count && i < kListEntries; ++i) {
        all.emplace_back(t.titles[i], strnlen(t.titles[i], kListTitleBytes));
        all.emplace_back(t.programs[i], strnlen(t.programs[i], kListProgramBytes));
    }
    return all;
}

void read_into(ListTable& t, const char* name) {
    fuzz::require(lst_read_entries(name, &t.count, t.titles, t.programs) == 0, std::string("the list ") + name + " reads");
}

void check(const uint8_t*, size_t) {
    {
        fuzz::Rig rig;
        ListTable& t = lst_segment().table;
        std::memset(&t, 'M', sizeof t);
        read_into(t, "IN.KLG");
        fuzz::require(t.count >= 0 && t.count <= kListEntries, "the entry count is 0-22");
        for (int i = 0; i < t.count; ++i)
            fuzz::require(std::memchr(t.titles[i], 0, kListTitleBytes) && std::memchr(t.programs[i], 0, kListProgramBytes),
                          "entry " + std::to_string(i) + " ends inside its slots");
        for (int i = t.count; i < kListEntries; ++i)
            fuzz::require(t.titles[i][0] == '\0' && t.programs[i][0] == '\0',
                          "slot " + std::to_string(i) + " past the count is empty");
        const std::vector<std::string> read = entries(t);
        save_as("OUT", 0);
        std::memset(&t, 'N', sizeof t);
        read_into(t, "OUT.KLG");
        fuzz::require(entries(t) == read, "the entries of the list read back");
    }
    fuzz::require_user_end(fuzz::run_program({"LISTEDIT", lst_main}, {"IN.KLG"},
                                             "key ESC\ntype G\nkey ESC\nkey ESC\ntype Q\ntype Y\n"),
                           "listedit on the list");
}

}  // namespace

const fuzz::Target fuzz::target = {"IN.KLG", make_seeds, check};
