// Old data sets of every version, cell and object kind converted to screen-data files.
#include <gtest/gtest.h>

#include "converter_fixture.h"

namespace cnv_test {
namespace {

std::string hex(std::initializer_list<int> bytes) {
    std::string s;
    for (int b : bytes) s += char(b);
    return s;
}

std::string obj(int kind, std::initializer_list<uint16_t> words, std::string tail = {}) {
    std::string s = w16(0) + char(kind);
    for (uint16_t w : words) s += w16(w);
    return s + tail;
}

std::string ramp(int n, int size = 32) {
    std::string s(size_t(size), '\0');
    for (int i = 0; i < n; ++i) s[size_t(i)] = char(i + 1);
    return s;
}

using Converter = ConverterTest;

// The empty sets written out byte for byte: eight palette entries (145 bytes) and
// sixteen in colour mode 2 (177 bytes).
TEST_F(Converter, EmptySetsGiveTheseExactFiles) {
    const std::string head = "KAVRO001" + std::string(40, ' ') + hex({0, 0});
    const std::string keys_1_to_6 = hex({1, 0, 80, 0, 2, 0, 25, 0, 3, 0, 7, 0, 4, 0, 1, 0,
                                         5, 0, 0, 0, 6, 0, 3, 0});
    const std::string keys_8_to_12 =
        hex({8, 0, 0, 0, 9, 0, 0, 0, 10, 0, 0, 0, 11, 0, 0, 0, 12, 0, 0, 0});
    const std::string tail = "TXT" + hex({0, 0}) + "GRH" + hex({0, 0});

    OldSet eight;
    std::string expect8 = head + "ENV" + hex({20, 0}) + keys_1_to_6 + hex({7, 0, 0, 0}) +
                          hex({0, 1, 0, 0, 1, 1, 1, 0, 2, 1, 2, 0, 3, 1, 3, 0,
                               4, 1, 4, 0, 5, 1, 5, 0, 6, 1, 6, 0, 7, 1, 7, 0}) +
                          keys_8_to_12 + tail;
    ASSERT_EQ(expect8.size(), 145u);
    put_set("DATA", eight);
    ASSERT_EQ(run({"DATA", "OUT"}), 0) << out;
    EXPECT_EQ(get("OUT.KVR"), expect8);

    OldSet sixteen;
    sixteen.header.colour_mode = 2;
    std::string pal16;
    for (int i = 0; i < 16; ++i) pal16 += hex({i, 1, i, 0});
    std::string expect16 = head + "ENV" + hex({28, 0}) + keys_1_to_6 + hex({7, 0, 2, 0}) + pal16 + keys_8_to_12 + tail;
    ASSERT_EQ(expect16.size(), 177u);
    put_set("DATA", sixteen);
    ASSERT_EQ(run({"DATA", "OUT"}), 0) << out;
    EXPECT_EQ(get("OUT.KVR"), expect16);
}

// One cell and one string, byte for byte after the ENV section.
TEST_F(Converter, CellAndStringGiveTheseExactRecords) {
    OldSet s;
    s.cells = old_cell(3, 1, 0x82, 0xA0, 0xC5, '2');
    s.add(OldRecord(11).words(4, {1, 2, 3, 4, 5, 6, 2}).words(20, {0x41, 0x42, 0}));
    put_set("DATA", s);
    ASSERT_EQ(run({"DATA", "OUT"}), 0) << out;
    std::string f = get("OUT.KVR");
    std::string expect = "TXT" + hex({1, 0, 3, 1, 0x82, 0xA0, 1, 0xC5, 0, 0}) + "GRH" +
                         hex({1, 0, 178, 0, 0, 0, 12, 1, 0, 2, 0, 3, 0, 4, 0, 5, 0, 6, 0, 2, 0,
                              0xFD, 0x41, 0xFD, 0x42}) +
                         std::string(161 - 4, '\0');
    ASSERT_GE(f.size(), expect.size());
    EXPECT_EQ(f.substr(f.size() - expect.size()), expect);
}

struct ObjectCase {
    const char* what;
    OldRecord old;
    std::string expect;
};

TEST_F(Converter, EveryOldKindBecomesItsNewRecord) {
    const ObjectCase cases[] = {
        {"dot", OldRecord(3).words(4, {10, 20, 3}), obj(3, {10, 20, 3})},
        {"line", OldRecord(4).words(4, {1, 2, 3, 4, 5, 1, 0xF0F0}),
         obj(4, {1, 2, 3, 4, 5, 1, 0xF0F0})},
        {"rectangle outline: no parameter, no tile",
         OldRecord(5).words(4, {1, 2, 3, 4, 5, 0, 9, 9}).ramp(20, 32),
         obj(5, {1, 2, 3, 4, 5, 0, 0}, ramp(0))},
        {"rectangle patterned: the pattern, above 32 copies the whole tile",
         OldRecord(5).words(4, {1, 2, 3, 4, 5, 1, 0xFFFF, 9}).ramp(20, 32),
         obj(5, {1, 2, 3, 4, 5, 1, 0xFFFF}, ramp(32))},
        {"rectangle filled: no parameter",
         OldRecord(5).words(4, {1, 2, 3, 4, 5, 2, 9, 9}).ramp(20, 32),
         obj(5, {1, 2, 3, 4, 5, 2, 0}, ramp(0))},
        {"rectangle fill colour 5: five tile bytes",
         OldRecord(5).words(4, {1, 2, 3, 4, 5, 3, 5, 9}).ramp(20, 32),
         obj(5, {1, 2, 3, 4, 5, 3, 5}, ramp(5))},
        {"rectangle tile length 8", OldRecord(5).words(4, {1, 2, 3, 4, 5, 4, 9, 8}).ramp(20, 32),
         obj(5, {1, 2, 3, 4, 5, 4, 8}, ramp(8))},
        {"rectangle tile length 0", OldRecord(5).words(4, {1, 2, 3, 4, 5, 4, 9, 0}).ramp(20, 32),
         obj(5, {1, 2, 3, 4, 5, 4, 0}, ramp(0))},
        {"rectangle tile length 32", OldRecord(5).words(4, {1, 2, 3, 4, 5, 4, 9, 32}).ramp(20, 32),
         obj(5, {1, 2, 3, 4, 5, 4, 32}, ramp(32))},
        {"rectangle tile length 33 copies 32",
         OldRecord(5).words(4, {1, 2, 3, 4, 5, 4, 9, 33}).ramp(20, 32),
         obj(5, {1, 2, 3, 4, 5, 4, 33}, ramp(32))},
        {"rectangle draw 5: no parameter",
         OldRecord(5).words(4, {1, 2, 3, 4, 5, 5, 9, 9}).ramp(20, 32),
         obj(5, {1, 2, 3, 4, 5, 5, 0}, ramp(0))},
        {"circle outline with a fill word above 32",
         OldRecord(6).words(4, {100, 90, 30, 20, 7, 0, 40}).ramp(18, 32),
         obj(7, {100, 90, 30, 20, 7, 0, 40}, ramp(32))},
        {"circle filled", OldRecord(6).words(4, {100, 90, 30, 20, 7, 1, 0}).ramp(18, 32),
         obj(7, {100, 90, 30, 20, 7, 1, 0}, ramp(0))},
        {"circle second colour 3", OldRecord(6).words(4, {100, 90, 30, 20, 7, 2, 3}).ramp(18, 32),
         obj(7, {100, 90, 30, 20, 7, 2, 3}, ramp(3))},
        {"circle tile length 8", OldRecord(6).words(4, {100, 90, 30, 20, 7, 3, 8}).ramp(18, 32),
         obj(7, {100, 90, 30, 20, 7, 3, 8}, ramp(8))},
        {"arc", OldRecord(7).words(4, {1, 2, 3, 4, 5, 6, 7, 8, 9}),
         obj(8, {1, 2, 3, 4, 5, 6, 7, 8, 9})},
        {"fan outline", OldRecord(8).words(4, {1, 2, 3, 4, 5, 0, 6, 7, 8, 9, 0}).ramp(26, 32),
         obj(9, {1, 2, 3, 4, 5, 0, 6, 7, 8, 9, 0}, ramp(0))},
        {"fan tile length 8", OldRecord(8).words(4, {1, 2, 3, 4, 5, 3, 6, 7, 8, 9, 8}).ramp(26, 32),
         obj(9, {1, 2, 3, 4, 5, 3, 6, 7, 8, 9, 8}, ramp(8))},
        {"paint", OldRecord(9).words(4, {5, 6, 7, 2}), obj(10, {5, 6, 7, 2})},
        {"tile paint length 8", OldRecord(10).words(4, {5, 6, 7, 8}).ramp(12, 32),
         obj(11, {5, 6, 7, 8}, ramp(8))},
        {"tile paint length 0xFFFF copies 32", OldRecord(10).words(4, {5, 6, 7, 0xFFFF}).ramp(12, 32),
         obj(11, {5, 6, 7, 0xFFFF}, ramp(32))},
    };
    for (const ObjectCase& c : cases) {
        SCOPED_TRACE(c.what);
        OldSet s;
        s.add(c.old);
        Kvr k = convert(s);
        ASSERT_EQ(k.objects.size(), 1u);
        EXPECT_EQ(k.objects[0], c.expect);
    }
}

struct StringCase {
    const char* what;
    std::vector<uint16_t> codes;  // up to 19
    std::string text;             // expected text bytes before the zeros
};

TEST_F(Converter, StringCodesOfEachClassBecomeShiftJis) {
    std::vector<uint16_t> nineteen(19, 0x8140);
    std::string nineteen_text;
    for (int i = 0; i < 19; ++i) nineteen_text += "\x81\x40";
    const StringCase cases[] = {
        {"one-byte characters", {0x41, 0x42, 0}, "\xFD\x41\xFD\x42"},
        {"small set", {0x0141, 0}, "\xFE\x41"},
        {"double-byte character, lead byte in the high half", {0x82A0, 0x41, 0},
         "\x82\xA0\xFD\x41"},
        {"a converted code with a zero byte ends the text", {0x41, 0x0100, 0x42, 0},
         "\xFD\x41\xFE"},
        {"a code of 0x200 or more is kept", {0x0200, 0}, "\x02"},
        {"nineteen codes without a zero", nineteen, nineteen_text},
    };
    for (const StringCase& c : cases) {
        SCOPED_TRACE(c.what);
        OldRecord r(11);
        r.words(4, {1, 2, 3, 4, 5, 6, 0});
        int at = 20;
        for (uint16_t code : c.codes) r.word(at, code), at += 2;
        OldSet s;
        s.add(r);
        Kvr k = convert(s);
        ASSERT_EQ(k.objects.size(), 1u);
        ASSERT_EQ(k.objects[0].size(), 178u);
        EXPECT_EQ(k.objects[0].substr(17), c.text + std::string(161 - c.text.size(), '\0'));
    }
}

struct ListCase {
    const char* what;
    std::vector<OldRecord> records;
    std::string trailing;  // appended after the records
    size_t objects;
};

TEST_F(Converter, InUseRulesSkippedKindsAndRecordCounts) {
    auto dots = [](int n) { return std::vector<OldRecord>(size_t(n), OldRecord(3)); };
    const ListCase cases[] = {
        {"no records", {}, {}, 0},
        {"first record not in use", {OldRecord(3, 0), OldRecord(3)}, {}, 0},
        {"a record in use after one not in use is ignored",
         {OldRecord(3), OldRecord(3, 2), OldRecord(3)}, {}, 1},
        {"kinds 2 and 12 are skipped", {OldRecord(3), OldRecord(2), OldRecord(12), OldRecord(4)},
         {}, 2},
        {"501 records", dots(501), {}, 501},
        {"600 records: only 501 are read", dots(600), {}, 501},
        {"a trailing partial record in use converts", dots(1), OldRecord(3).word(4, 7).b.substr(0, 6),
         2},
        {"a trailing partial record not in use", dots(1), std::string("\x00\x00\x03", 3), 1},
    };
    for (const ListCase& c : cases) {
        SCOPED_TRACE(c.what);
        OldSet s;
        for (const OldRecord& r : c.records) s.add(r);
        s.objects += c.trailing;
        Kvr k = convert(s);
        EXPECT_EQ(k.objects.size(), c.objects);
    }
}

TEST_F(Converter, PartialRecordKeepsTheBytesThatExist) {
    OldSet s;
    s.objects = OldRecord(3).words(4, {7, 8, 9}).b.substr(0, 7);  // x and half of y
    Kvr k = convert(s);
    ASSERT_EQ(k.objects.size(), 1u);
    EXPECT_EQ(k.objects[0], obj(3, {7, 8, 0}));
}

TEST_F(Converter, CellKindsPositionsAndDuplicates) {
    OldSet s;
    const char kinds[] = {'0', '1', '2', '3', '4', '5', 'X'};
    for (int i = 0; i < 7; ++i) s.cells += old_cell(uint16_t(i), 0, 'A', 'B', 0xE1, uint8_t(kinds[i]));
    s.cells += old_cell(0, 1, 'a', 0, 0x21, '4');
    s.cells += old_cell(0, 1, 'b', 0, 0x41, '4');  // the later record wins
    s.cells += old_cell(80, 2, 'c', 0, 0xE1, '4');  // off the layer: skipped
    s.cells += old_cell(1, 25, 'd', 0, 0xE1, '4');
    s.cells += old_cell(0xFFFF, 0xFFFF, 'e', 0, 0xE1, '4');
    s.cells += old_cell(79, 24, 'z', 0, 0xE1, '4');
    s.cells += old_cell(5, 5, 'p', 0, 0xE1, '4').substr(0, 7);  // partial: ignored
    Kvr k = convert(s);
    const std::string expect[] = {
        hex({0, 0, 'A', 'B', 4, 0xE1, 0, 0}), hex({1, 0, 'A', 'B', 3, 0xE1, 0, 0}),
        hex({2, 0, 'A', 'B', 1, 0xE1, 0, 0}), hex({3, 0, 'A', 'B', 2, 0xE1, 0, 0}),
        hex({4, 0, 'A', 'B', 6, 0xE1, 0, 0}), hex({5, 0, 'A', 'B', 5, 0xE1, 0, 0}),
        hex({6, 0, 'A', 'B', 'X', 0xE1, 0, 0}), hex({0, 1, 'b', 0, 6, 0x41, 0, 0}),
        hex({79, 24, 'z', 0, 6, 0xE1, 0, 0}),
    };
    ASSERT_EQ(k.cells.size(), std::size(expect));
    for (size_t i = 0; i < k.cells.size(); ++i) EXPECT_EQ(k.cells[i], expect[i]) << i;
}

// A cell file of many records is read through to its last whole record, whatever the
// length of the runs it is read in; a partial record after it is ignored.
TEST_F(Converter, ALongCellFileIsReadToItsLastWholeRecord) {
    OldSet s;
    for (int i = 0; i < 1300; ++i)
        s.cells += old_cell(uint16_t(i % 80), uint16_t(i / 80 % 25), 'a', 0, 0xE1, '4');
    s.cells += old_cell(7, 3, 'z', 0, 0x41, '4');
    s.cells += old_cell(8, 3, 'p', 0, 0x41, '4').substr(0, 5);
    Kvr k = convert(s);
    auto cell_at = [&k](int column, int row) {
        for (const std::string& c : k.cells)
            if (c[0] == char(column) && c[1] == char(row)) return c;
        return std::string();
    };
    EXPECT_EQ(cell_at(7, 3), hex({7, 3, 'z', 0, 6, 0x41, 0, 0}));
    EXPECT_EQ(cell_at(8, 3), hex({8, 3, 'a', 0, 6, 0xE1, 0, 0}));
}

struct ScanCase {
    const char* what;
    uint16_t columns, lines;
    size_t cells;  // of cells in rows 0, 19, 22 and 24 at columns 0, 39, 79
};

TEST_F(Converter, TextScanFollowsTheHeaderClampedToTheLayer) {
    const ScanCase cases[] = {
        {"80 x 25", 80, 25, 12},
        {"40 columns", 40, 25, 8},
        {"20 lines: row 22 is not written", 80, 20, 6},
        {"larger values are clamped", 200, 100, 12},
        {"negative values scan nothing", 0xFFFF, 25, 0},
        {"no columns", 0, 25, 0},
    };
    for (const ScanCase& c : cases) {
        SCOPED_TRACE(c.what);
        OldSet s;
        s.header.columns = c.columns;
        s.header.lines = c.lines;
        for (uint16_t row : {0, 19, 22, 24})
            for (uint16_t col : {0, 39, 79}) s.cells += old_cell(col, row, 'A', 0, 0xE1, '4');
        Kvr k = convert(s);
        EXPECT_EQ(k.cells.size(), c.cells);
        // The env values are written as read.
        EXPECT_EQ(k.env[0], std::make_pair(uint16_t(1), c.columns));
        EXPECT_EQ(k.env[1], std::make_pair(uint16_t(2), c.lines));
    }
}

struct VersionCase {
    size_t size;
    const char* version;  // null: not an old header
};

TEST_F(Converter, HeaderLengthGivesTheVersion) {
    const VersionCase cases[] = {{39, nullptr}, {40, "ver2.0"}, {51, "ver2.0"}, {52, "ver3.0"},
                                 {61, "ver3.0"}, {62, "ver3.1"}, {63, nullptr}, {0, nullptr}};
    for (const VersionCase& c : cases) {
        SCOPED_TRACE(c.size);
        OldSet s;
        s.header.size = c.size;
        put_set("DATA", s);
        int status = run({"DATA", "OUT"});
        if (c.version) {
            EXPECT_EQ(status, 0);
            EXPECT_NE(out.find(std::string(c.version) + "形式"), std::string::npos) << out;
        } else {
            EXPECT_EQ(status, 1);
            EXPECT_NE(out.find("*** 変換元データの読み込みに失敗しました."), std::string::npos) << out;
        }
    }
}

std::vector<std::pair<uint16_t, uint16_t>> env_of(const Kvr& k, std::initializer_list<int> keys) {
    std::vector<std::pair<uint16_t, uint16_t>> picked;
    for (int key : keys)
        for (auto& e : k.env)
            if (e.first == key) picked.push_back(e);
    return picked;
}

TEST_F(Converter, Version20GetsTheDefaultsAndItsTextConverts) {
    OldSet s;
    s.header.size = 40;
    s.header.lines = 20;
    s.header.border = 4;
    s.cells = old_cell(10, 3, 'Q', 0, 0xE1, '4');
    Kvr k = convert(s);
    using P = std::pair<uint16_t, uint16_t>;
    EXPECT_EQ(env_of(k, {1, 2, 3, 4, 5, 6, 7, 8}),
              (std::vector<P>{{1, 80}, {2, 20}, {3, 7}, {4, 1}, {5, 4}, {6, 3}, {7, 0}, {8, 0}}));
    EXPECT_EQ(k.cells.size(), 1u);
}

TEST_F(Converter, Version30ValuesAndEnvOrder) {
    OldSet s;
    s.header.size = 52;
    s.header = OldHeader{25, 1, 6, 40, 6, 0, 0, 1, {}, 52};
    for (int i = 0; i < 16; ++i) s.header.palette[i] = uint16_t(0x100 * i + 0x0F);
    Kvr k = convert(s);
    std::vector<uint16_t> keys;
    for (auto& e : k.env) keys.push_back(e.first);
    EXPECT_EQ(keys, (std::vector<uint16_t>{1, 2, 3, 4, 5, 6, 7, 256, 257, 258, 259, 260, 261, 262,
                                           263, 8, 9, 10, 11, 12}));
    using P = std::pair<uint16_t, uint16_t>;
    EXPECT_EQ(env_of(k, {1, 3, 4, 5, 6, 7, 8, 263}),
              (std::vector<P>{{1, 40}, {3, 6}, {4, 0}, {5, 6}, {6, 0}, {7, 1}, {8, 1}, {263, 0x70F}}));
}

}  // namespace
}  // namespace cnv_test

namespace cnv_test {
namespace {

// Random bytes in every file, with in-use words and kinds that reach the builders: the
// converter must stay within its buffers (the sanitizer build checks) and, when it
// reports success, have written a well-formed file.
TEST_F(Converter, HostileInputStaysInBoundsAndWritesWellFormedFiles) {
    uint32_t seed = 12345;
    auto next = [&seed] { return seed = seed * 1103515245u + 12345u, uint8_t(seed >> 16); };
    auto noise = [&](size_t n) {
        std::string s(n, '\0');
        for (char& c : s) c = char(next());
        return s;
    };
    for (int round = 0; round < 40; ++round) {
        SCOPED_TRACE(round);
        std::string kve = noise(38 + next() % 28);
        std::string kvt = noise(next() * 3u);
        std::string kvg;
        for (int i = next() % 12; i > 0; --i) {
            std::string rec = noise(58);
            rec[0] = 1, rec[1] = 0;
            rec[2] = char(2 + next() % 11), rec[3] = 0;
            kvg += rec;
        }
        kvg += noise(next() % 58);
        put("DATA.KVE", kve);
        put("DATA.KVT", kvt);
        put("DATA.KVG", kvg);
        std::filesystem::remove(path("OUT.KVR"));
        int status = run({"DATA", "OUT"});
        ASSERT_TRUE(status == 0 || status == 1) << status;
        if (status == 0) EXPECT_NO_THROW(parse_kvr(get("OUT.KVR")));
        else EXPECT_FALSE(exists("OUT.KVR"));
    }
}

}  // namespace
}  // namespace cnv_test
