// Drawing the objects of a screen read from a KVR file: each kind's package call with its
// arguments and what it puts on the planes, paint seeds off the screen, and the records a
// damaged file can hold (draw values outside their lists, long tiles, a string without
// its NUL).
#include <gtest/gtest.h>

#include "preview_machine.h"

namespace preview_test {
namespace {

struct Field {
    int offset;
    int width;  // 1 byte, 2 word
    int value;
};

struct KindCase {
    const char* name;
    std::vector<uint8_t> record;
    uint8_t vector;              // the package interrupt of the object's call
    int calls;                   // calls through it
    std::vector<Field> fields;   // of the first call's block
    int x, y, colour;            // a pixel the object sets (x < 0: none checked)
};

ObjRectangle tiled_rect() {
    ObjRectangle r{{0, kObjRectangle}, 20, 100, 120, 150, 3, 4, 40, {}};  // 40: clamped
    full_tile(r.tile);
    return r;
}
ObjCircle tiled_circle() {
    ObjCircle c{{0, kObjCircle}, 400, 100, 30, 20, 1, 3, 99, {}};
    full_tile(c.tile);
    return c;
}
ObjFan tiled_fan() {
    ObjFan f{{0, kObjFan}, 500, 300, 40, 40, 2, 3, 540, 300, 460, 300, 40, {}};
    full_tile(f.tile);
    return f;
}
ObjTilePaint tile_paint() {
    ObjTilePaint p{{0, kObjTilePaint}, 10, 10, 7, 0x1234, {}};
    full_tile(p.tile);
    return p;
}

const KindCase kKinds[] = {
    {"dot", rec(ObjDot{{0, kObjDot}, 100, 50, 2}), 0xA6, 1,
     {{0, 2, 100}, {2, 2, 50}, {4, 1, 2}}, 100, 50, 2},
    {"patterned line", rec(ObjLine{{0, kObjLine}, 10, 20, 300, 20, 4, 1, 0xF0F0}), 0xA7, 1,
     {{0, 2, 10}, {2, 2, 20}, {4, 2, 300}, {6, 2, 20}, {8, 1, 4}, {9, 1, 0}, {10, 1, 1},
      {11, 2, int16_t(0xF0F0)}}, 10, 20, 4},
    {"edged and filled rectangle",
     rec(ObjRectangle{{0, kObjRectangle}, 20, 100, 120, 150, 7, 3, 2, {}}), 0xA7, 1,
     {{0, 2, 20}, {6, 2, 150}, {8, 1, 7}, {9, 1, 2}, {10, 1, 1}, {11, 2, 2}, {13, 1, 2}},
     70, 125, 2},
    {"tiled rectangle", rec(tiled_rect()), 0xA7, 1,
     {{8, 1, 3}, {9, 1, 2}, {10, 1, 2}, {11, 2, 40}, {13, 1, 32}}, 70, 125, 7},
    {"rounded rectangle", rec(ObjRoundRect{{0, kObjRoundRect}, 200, 100, 300, 160, 5, 10, 8}),
     0xA7, 4, {{0, 2, 210}, {2, 2, 100}, {4, 2, 290}, {6, 2, 100}, {8, 1, 5}}, 250, 100, 5},
    {"ellipse in a second colour",
     rec(ObjCircle{{0, kObjCircle}, 400, 100, 30, 20, 1, 2, 6, {}}), 0xA8, 1,
     {{0, 2, 400}, {2, 2, 100}, {4, 2, 30}, {6, 2, 20}, {8, 1, 1}, {9, 1, 0x20}, {18, 1, 6}},
     400, 100, 6},
    {"tiled ellipse", rec(tiled_circle()), 0xA8, 1, {{9, 1, 0x60}, {18, 1, 32}}, 400, 100, 7},
    {"arc", rec(ObjArc{{0, kObjArc}, 400, 300, 40, 40, 3, 440, 300, 360, 300}), 0xA8, 1,
     {{0, 2, 400}, {8, 1, 3}, {9, 1, 0x05}, {10, 2, 440}, {12, 2, 300}, {14, 2, 360},
      {16, 2, 300}}, 400, 260, 3},
    {"tiled fan", rec(tiled_fan()), 0xA8, 1,
     {{0, 2, 500}, {4, 2, 40}, {8, 1, 2}, {9, 1, 0x6F}, {10, 2, 540}, {14, 2, 460},
      {18, 1, 32}}, 500, 280, 7},
    {"paint", rec(ObjPaint{{0, kObjPaint}, 10, 10, 7, 4}), 0xA9, 1,
     {{0, 2, 10}, {2, 2, 10}, {4, 1, 4}, {5, 1, 7}}, 600, 390, 4},
    {"tile paint", rec(tile_paint()), 0xAA, 1,
     {{0, 2, 10}, {2, 2, 10}, {5, 1, 32}, {10, 1, 7}}, 600, 390, 7},
    {"string", rec(ObjString{{0, kObjString}, 100, 300, 115, 315, 6, 1, 2, "\xFD\x41\xFD\x42"}),
     0xAD, 2, {{0, 2, 100}, {2, 2, 300}, {4, 2, 0x41}, {6, 1, 2}, {7, 1, 1}, {8, 1, 6}, {9, 1, 1}},
     -1, 0, 0},
};

struct PreviewObjects : PreviewMachine {};

TEST_F(PreviewObjects, EachKindMakesItsCallWithTheRecordsArguments) {
    for (const KindCase& k : kKinds) {
        SCOPED_TRACE(k.name);
        sd_free_objects(screen.objects);
        add(k.record);
        load();
        gr_clear();
        m.trace.clear();
        sd_draw_object(0);
        const auto calls = blocks(k.vector);
        ASSERT_EQ(int(calls.size()), k.calls);
        for (const Field& f : k.fields) {
            SCOPED_TRACE(f.offset);
            EXPECT_EQ(f.width == 1 ? calls[0][f.offset] : word(calls[0], f.offset), f.value);
        }
        if (k.x >= 0) {
            EXPECT_EQ(px(k.x, k.y), k.colour);
        }
    }
}

TEST_F(PreviewObjects, StringSetsTheTextFontAgain) {
    add(every_kind());
    load();
    cfg_settings.screen.text_font = 6;
    sd_draw_object(9);
    EXPECT_EQ(blocks(0xAD).size(), 2u);
    EXPECT_EQ(tv_state.font, 6);
}

// A paint seed off the screen is not drawn: left or right of its 640 pixels, above it or
// below its lines (at 200 lines from y 200 on); the comparisons are signed. No package
// call fails.
TEST_F(PreviewObjects, PaintSeedsOffTheScreenAreNotDrawn) {
    struct Case {
        int16_t resolution, x, y;
        bool drawn;
    };
    const Case cases[] = {
        {0, 10, 250, false}, {0, 10, 200, false}, {0, 10, 199, true},   {0, 10, -5, false},
        {0, 0, 0, true},     {0, 639, 199, true}, {0, 640, 10, false},  {3, 10, 250, true},
        {3, 639, 399, true}, {3, 10, 400, false}, {3, 10, 450, false},  {3, 700, 10, false},
        {3, -1, 10, false},  {3, 10, -1, false},  {3, -32768, 10, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.resolution << " (" << c.x << ", " << c.y << ")");
        sd_free_objects(screen.objects);
        add(rec(ObjPaint{{0, kObjPaint}, c.x, c.y, 7, 4}));
        ObjTilePaint t = tile_paint();
        t.x = c.x;
        t.y = c.y;
        add(rec(t));
        screen.env[kEnvResolution - 1] = uint16_t(c.resolution);
        load();
        sd_draw_object(0);
        sd_draw_object(1);
        EXPECT_EQ(blocks(0xA9).size(), c.drawn ? 1u : 0u);
        EXPECT_EQ(blocks(0xAA).size(), c.drawn ? 1u : 0u);
        EXPECT_TRUE(failed_calls.empty());
    }
}

TEST_F(PreviewObjects, DrawValuesOutsideTheirListsDrawNothing) {
    ObjRectangle rect = tiled_rect();
    rect.draw = 5;  // the corner-to-corner line of the box call, not a rectangle's value
    ObjCircle circle = tiled_circle();
    circle.draw = 4;
    ObjFan fan = tiled_fan();
    fan.draw = -1;
    ObjString str{{0, kObjString}, 100, 300, 115, 315, 6, 1, 5, "AB"};
    add({rec(ObjLine{{0, kObjLine}, 10, 20, 300, 20, 4, 2, 0xFFFF}), rec(rect), rec(circle),
         rec(fan), rec(str)});
    load();
    sd_draw_graphic_layer(0);
    EXPECT_TRUE(blocks(0xA7).empty());
    EXPECT_TRUE(blocks(0xA8).empty());
    EXPECT_TRUE(blocks(0xAD).empty());
}

// A text of all 161 bytes and no NUL, in a record followed by more text: the string
// stops at the record's end (x starts far left, so that the screen's edge is not what
// stops it).
TEST_F(PreviewObjects, StringIsDrawnFromItsRecordAlone) {
    ObjString str{{0, kObjString}, -700, 300, 0, 316, 7, 0, 0, {}};
    std::memset(str.text, 'A', sizeof str.text);
    add(rec(str));
    load();
    ObjectTable& table = cfg_settings.objects;
    ASSERT_EQ(sd_alloc_object(table, 400), 0);  // room for the record and text after it
    uint8_t* wide = reinterpret_cast<uint8_t*>(table.objects[1]);
    std::memcpy(wide, table.objects[0], sizeof str);
    std::memset(wide + sizeof str, 'B', 400 - sizeof str);
    std::swap(table.objects[0], table.objects[1]);
    sd_draw_object(0);
    std::swap(table.objects[0], table.objects[1]);
    ++table.count;  // both records freed with the table
    EXPECT_EQ(blocks(0xAD).size(), size_t(kSdStringText));
}

}  // namespace
}  // namespace preview_test
