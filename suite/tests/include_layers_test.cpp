// Every quoted #include of the sources against one table of the edges allowed between
// the folders (the README's Layout shows the same table), so that a new dependency in a
// direction the layers do not go fails here, naming the file, the include and the edge.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <string_view>
#include <vector>

#include "testsupport/source_tree.h"
#include "testsupport/temp_drive.h"

namespace {

namespace fs = std::filesystem;

// The parts of the tree the table speaks of: a top folder, or the tests of one (every
// tests/ folder under it, "pc98/tests" standing for pc98/video/tests too).
std::string part_of(const fs::path& file) {
    const std::string top = file.begin()->string();
    for (const fs::path& step : file.parent_path())
        if (step == "tests") return top + "/tests";
    return top;
}

std::string folder_of(const std::string& part) {
    return part.substr(0, part.find('/'));
}

// One allowed edge: `from` (a part) may include the files of the part `to`, or only the
// file `to` when it names one. Beside the table, a part includes its own files, and the
// tests of a folder include the folder, what the folder may include and the test support.
struct Edge {
    std::string_view from, to;
};
constexpr Edge kEdges[] = {
    // The layers: each stands on the ones below it.
    {"platform", "pc98"},
    {"toolkit", "platform"},
    {"toolkit", "pc98"},
    {"patterns", "toolkit"},
    {"patterns", "platform"},
    {"patterns", "pc98"},
    {"listedit", "toolkit"},
    {"listedit", "platform"},
    {"listedit", "pc98"},
    {"customizer", "toolkit"},
    {"customizer", "platform"},
    {"customizer", "pc98"},
    // The edges across: listedit links the pattern editors' shell and pointer, the
    // customizer uses listedit's records and reads screen-data files, whose preview
    // reads the customizer's settings image and draws by its draw attributes (the
    // lists' last values, the tile length the drawing calls take).
    {"listedit", "patterns/editor_shell.h"},
    {"listedit", "patterns/editor_cursor.h"},
    {"customizer", "listedit/list_table.h"},
    {"customizer", "screendata"},
    {"screendata", "customizer/settings_image.h"},
    {"screendata", "customizer/attr_value_lists.h"},
    {"screendata", "customizer/attr_display.h"},
    {"screendata", "platform"},
    {"screendata", "pc98"},
    {"converter", "screendata"},
    {"converter", "platform"},
    {"converter", "pc98"},
    // The test support builds machines for the tests of the layers.
    {"testsupport", "platform"},
    {"testsupport", "pc98"},
    // Tests that take another folder's writer or test machine for their fixtures.
    {"toolkit/tests", "listedit/list_table.h"},
    {"patterns/tests", "toolkit/tests"},
    {"customizer/tests", "converter"},
    {"customizer/tests", "screendata/tests"},
    {"customizer/tests", "platform/tests"},
    {"screendata/tests", "converter"},
    // What runs across the tools: the suite's tests, the fuzz targets, the benchmarks.
    {"suite/tests", "customizer"},
    {"suite/tests", "listedit"},
    {"suite/tests", "patterns"},
    {"suite/tests", "screendata"},
    {"suite/tests", "converter"},
    {"suite/tests", "toolkit"},
    {"suite/tests", "platform"},
    {"suite/tests", "pc98"},
    {"fuzz", "customizer"},
    {"fuzz", "listedit"},
    {"fuzz", "patterns"},
    {"fuzz", "screendata"},
    {"fuzz", "converter"},
    {"fuzz", "converter/tests"},
    {"fuzz", "toolkit"},
    {"fuzz", "platform"},
    {"fuzz", "pc98"},
    {"fuzz", "testsupport"},
    {"bench", "converter"},
    {"bench", "converter/tests"},
    {"bench", "platform"},
    {"bench", "pc98"},
};

// Whether the table lets `from` include `file` (of the part `to`) by an edge of its own.
bool edge_allows(std::string_view from, const std::string& to, const std::string& file) {
    for (const Edge& e : kEdges)
        if (e.from == from && (e.to == to || e.to == file)) return true;
    return false;
}

bool allowed(const std::string& from, const std::string& to, const std::string& file) {
    if (from == to || edge_allows(from, to, file)) return true;
    const std::string folder = folder_of(from);
    if (from == folder) return false;
    return to == folder || to == "testsupport" || edge_allows(folder, to, file);
}

// The file a quoted include names: beside the including file first, then from the root.
// Empty when it names no file of the tree.
std::string resolve(const fs::path& root, const fs::path& from, const std::string& name) {
    for (const fs::path& base : {from.parent_path(), fs::path()}) {
        const fs::path file = (base / name).lexically_normal();
        if (!file.empty() && *file.begin() != ".." && fs::is_regular_file(root / file))
            return file.generic_string();
    }
    return {};
}

// One line for each quoted include under `root` that the table does not allow.
std::vector<std::string> forbidden_includes(const fs::path& root) {
    static const std::regex include(R"re(^\s*#\s*include\s*"([^"]+)")re");
    std::vector<std::string> found;
    for (const fs::path& file : testsupport::source_files(root)) {
        std::ifstream in(root / file);
        std::string line;
        for (int number = 1; std::getline(in, line); ++number) {
            std::smatch m;
            if (!std::regex_search(line, m, include)) continue;
            const std::string where = file.generic_string() + ":" + std::to_string(number) +
                                      ": #include \"" + m[1].str() + "\": ";
            const std::string target = resolve(root, file, m[1].str());
            if (target.empty()) {
                found.push_back(where + "names no file of the tree");
                continue;
            }
            const std::string from = part_of(file), to = part_of(target);
            if (allowed(from, to, target)) continue;
            bool by_file = false;
            for (const Edge& e : kEdges)
                by_file |=
                    (e.from == from || e.from == folder_of(from)) && e.to.rfind(to + "/", 0) == 0;
            found.push_back(where + "the table has no edge " + from + " -> " +
                            (by_file ? target : to));
        }
    }
    return found;
}

TEST(IncludeLayers, EveryIncludeOfTheSourcesIsAnEdgeOfTheTable) {
    for (const std::string& line : forbidden_includes(KAVRO_SOURCE_DIR)) ADD_FAILURE() << line;
}

TEST(IncludeLayers, AnIncludeOutsideTheTableIsNamedWithItsEdge) {
    testsupport::TempDir tree("kavro-layers");
    for (const char* file :
         {"pc98/cpu.h", "pc98/devices/port.h", "platform/paths.h", "toolkit/dialog.h",
          "toolkit/tests/engine.h", "patterns/editor_shell.h", "patterns/tile/tiles.h",
          "listedit/list_table.h", "customizer/settings_image.h", "testsupport/temp_drive.h"})
        tree.put(file, "");
    const struct {
        const char* file;
        const char* text;
        const char* found;  // empty: allowed
    } cases[] = {
        {"platform/a.cpp", "#include \"toolkit/dialog.h\"\n",
         "platform/a.cpp:1: #include \"toolkit/dialog.h\": the table has no edge platform -> "
         "toolkit"},
        {"pc98/a.cpp",
         "#include <vector>\n// #include \"toolkit/dialog.h\"\n  # include \"devices/port.h\"\n",
         ""},
        {"pc98/devices/a.cpp", "#include \"port.h\"\n#include \"../../platform/paths.h\"\n",
         "pc98/devices/a.cpp:2: #include \"../../platform/paths.h\": the table has no edge pc98 -> "
         "platform"},
        {"listedit/a.cpp",
         "#include \"patterns/editor_shell.h\"\n#include \"patterns/tile/tiles.h\"\n",
         "listedit/a.cpp:2: #include \"patterns/tile/tiles.h\": the table has no edge listedit -> "
         "patterns/tile/tiles.h"},
        {"screendata/a.cpp",
         "#include \"customizer/settings_image.h\"\n#include \"listedit/list_table.h\"\n",
         "screendata/a.cpp:2: #include \"listedit/list_table.h\": the table has no edge screendata "
         "-> listedit"},
        {"toolkit/tests/a_test.cpp",
         "#include \"engine.h\"\n#include \"toolkit/dialog.h\"\n#include \"pc98/cpu.h\"\n"
         "#include \"testsupport/temp_drive.h\"\n#include \"customizer/settings_image.h\"\n",
         "toolkit/tests/a_test.cpp:5: #include \"customizer/settings_image.h\": the table has no "
         "edge toolkit/tests -> customizer"},
        {"toolkit/b.cpp", "#include \"toolkit/tests/engine.h\"\n",
         "toolkit/b.cpp:1: #include \"toolkit/tests/engine.h\": the table has no edge toolkit -> "
         "toolkit/tests"},
        {"customizer/a.cpp", "#include \"settings_image.h\"\n#include \"customizer/none.h\"\n",
         "customizer/a.cpp:2: #include \"customizer/none.h\": names no file of the tree"},
        {"build/a.cpp", "#include \"toolkit/dialog.h\"\n", ""},
    };
    for (const auto& c : cases) {
        tree.put(c.file, c.text);
        const std::vector<std::string> found = forbidden_includes(tree.root);
        const std::vector<std::string> expected =
            *c.found ? std::vector<std::string>{c.found} : std::vector<std::string>{};
        EXPECT_EQ(found, expected) << c.file;
        fs::remove(tree.root / c.file);
    }
}

}  // namespace
