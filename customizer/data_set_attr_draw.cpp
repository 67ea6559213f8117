// Drawing the data-setting attribute screen: row labels from the data-kind list, the
// values of the work copy in words and numbers, and a graphic sample of every graphic
// kind drawn with its current values. A draw value outside its list (a settings file
// written elsewhere) draws no sample, since the drawing calls know only the listed kinds.
#include "customizer/attr_display.h"
#include "customizer/attr_value_lists.h"
#include "customizer/data_set_attr_screen.h"
#include "customizer/startup_env_screen.h"
#include "platform/graphics.h"
#include "platform/shapes.h"
#include "platform/text_screen.h"
#include "toolkit/option_list.h"
#include "toolkit/windows.h"

namespace {

constexpr int16_t kAttrItem = 0xE1;
constexpr int16_t kAttrSeparator = 0xF1;  // the vertical line between hot keys and names
constexpr int16_t kTextValueColumn = 31;
constexpr int16_t kGraphicValueColumn = 42;

const char kTitle[] = "\x83\x66\x81\x5B\x83\x5E\x90\xDD\x92\xE8\x91\xAE\x90\xAB\x90\xDD\x92\xE8";  // データ設定属性設定
const char kGraphCharLabel[] = "\x83\x4F\x83\x89\x83\x74\x95\xB6\x8E\x9A";  // グラフ文字
const char kRuledLineLabel[] = "\x8C\x72\x90\xFC";  // 罫線
const char kInputFieldLabel[] = "\x93\xFC\x97\xCD\x8D\x80\x96\xDA";  // 入力項目
const char kDrawModeLabel[] = "\x95\x60\x89\xE6\x83\x82\x81\x5B\x83\x68";  // 描画モード

constexpr uint16_t kBlackCircle = 0x217C;  // JIS code of the graphic-string sample

using ValueList = int16_t (*)(int16_t, int16_t, int16_t*, const char**);

const char* name_of(ValueList list, int16_t value) {
    const char* name = "";
    list(kOptNameOnly, kOptNameOnly, &value, &name);
    return name;
}

bool in_list(int16_t value, int16_t last) { return value >= 0 && value <= last; }

void colour_line(int16_t row, int16_t label, int16_t value) {
    tv_locate(kGraphicValueColumn, row);
    cus_show_colour_value(label, value);
}

void draw_item_labels() {
    const char* hot_keys = cus_data_set_attr_dialog.hot_keys;
    for (int16_t i = 0; i < kDataSetItems; ++i) {
        int16_t value = i;
        const char* name = "";
        cus_opt_data_set(kOptNameOnly, kOptNameOnly, &value, &name);
        tv_printf_at(1, cus_data_set_attr_dialog.item_rows[i], "%c %s", hot_keys[i], name);
    }
}

void draw_text_kinds(const DataSetAttributes& w) {
    cus_show_text_attr(kTextValueColumn, 1, w.text_string_attr);
    cus_show_value_name(kTextValueColumn, 2, kGraphCharLabel, name_of(cus_opt_graph_char, w.graph_char_mode));
    cus_show_text_attr(kTextValueColumn, 3, w.ruled_line_attr);
    cus_show_value_name(kTextValueColumn, 4, kRuledLineLabel, name_of(cus_opt_ruled_line, w.ruled_line_type));
    cus_show_text_attr(kTextValueColumn, 5, w.input_field_attr);
    cus_show_value_name(kTextValueColumn, 6, kInputFieldLabel,
                        name_of(cus_opt_input_field, w.input_field_type));
}

void draw_dot_and_line(const DataSetAttributes& w) {
    colour_line(8, kColourLabelDot, w.dot_colour);
    gr_ellipse(288, 136, 6, 6, w.dot_colour, 1, 0, nullptr);

    colour_line(9, kColourLabelLine, w.line_colour);
    tv_put_string_at(kGraphicValueColumn, 10, name_of(cus_opt_line_draw, w.line_draw));
    if (in_list(w.line_draw, kAttrLastLineDraw))
        gr_line(248, 152, 328, 152, w.line_colour, w.line_draw, int16_t(w.line_pattern));
}

void draw_rect(const DataSetAttributes& w) {
    colour_line(11, kColourLabelLine, w.rect_colour);
    if (w.rect_draw == 3) cus_show_colour_value(kColourLabelPaint, w.rect_paint_colour);
    tv_put_string_at(kGraphicValueColumn, 12, name_of(cus_opt_rect_draw, w.rect_draw));
    if (!in_list(w.rect_draw, kAttrLastRectDraw)) return;
    int16_t pattern = w.rect_draw == 1 ? int16_t(w.rect_line_pattern)
                      : w.rect_draw == 3 ? w.rect_paint_colour
                                         : int16_t(0);
    gr_box(248, 177, 328, 190, w.rect_colour, w.rect_draw, pattern,
           cus_tile_length(w.rect_tile_length), cus_machine_tile(w.rect_tile));
}

void draw_round_rect_and_circle(const DataSetAttributes& w) {
    colour_line(13, kColourLabelLine, w.round_rect_colour);
    gr_round_rect(248, 209, 328, 222, 3, 3, w.round_rect_colour);

    colour_line(14, kColourLabelLine, w.circle_colour);
    if (w.circle_draw == 2) cus_show_colour_value(kColourLabelPaint, w.circle_paint_colour);
    tv_put_string_at(kGraphicValueColumn, 15, name_of(cus_opt_circle_draw, w.circle_draw));
    if (!in_list(w.circle_draw, kAttrLastCircleDraw)) return;
    int16_t fill = w.circle_draw == 2 ? w.circle_paint_colour : cus_tile_length(w.circle_tile_length);
    gr_ellipse(288, 232, 40, 7, w.circle_colour, w.circle_draw, fill, cus_machine_tile(w.circle_tile));
}

void draw_arc_and_fan(const DataSetAttributes& w) {
    colour_line(16, kColourLabelLine, w.arc_colour);
    gr_arc(288, 272, 40, 16, w.arc_colour, 323, 249, 253, 249);

    colour_line(17, kColourLabelLine, w.fan_colour);
    if (w.fan_draw == 2) cus_show_colour_value(kColourLabelPaint, w.fan_paint_colour);
    tv_put_string_at(kGraphicValueColumn, 18, name_of(cus_opt_fan_draw, w.fan_draw));
    if (!in_list(w.fan_draw, kAttrLastCircleDraw)) return;
    int16_t fill = w.fan_draw == 2 ? w.fan_paint_colour : cus_tile_length(w.fan_tile_length);
    gr_circle(288, 288, 40, 16, w.fan_colour, w.fan_draw, 323, 265, 253, 265, fill,
              cus_machine_tile(w.fan_tile));
}

void draw_paints_and_string(const DataSetAttributes& w) {
    colour_line(19, kColourLabelPaint, w.paint_colour);
    cus_show_colour_value(kColourLabelEdge, w.paint_edge_colour);
    gr_box(248, 305, 328, 318, w.paint_edge_colour, 0, 0, 0, nullptr);
    gr_paint(288, 312, w.paint_colour, w.paint_edge_colour);

    colour_line(20, kColourLabelEdge, w.tile_paint_edge_colour);
    gr_box(248, 321, 328, 334, w.tile_paint_edge_colour, 0, 0, 0, nullptr);
    gr_tile_paint(288, 328, w.tile_paint_edge_colour, cus_machine_tile(w.tile_paint_tile),
                  cus_tile_length(w.tile_paint_length));

    colour_line(21, kColourLabelString, w.gstring_colour);
    cus_show_colour_value(kColourLabelBack, w.gstring_back_colour);
    cus_show_value_name(kGraphicValueColumn, 22, kDrawModeLabel,
                        name_of(cus_opt_string_draw_mode, w.gstring_draw_mode));
    gr_box(248, 337, 328, 366, 7, 0, 0, 0, nullptr);
    if (in_list(w.gstring_draw_mode, kAttrLastDrawMode))
        gr_put_char(280, 345, kBlackCircle, w.gstring_draw_mode, 1, w.gstring_colour,
                    w.gstring_back_colour);
}

}  // namespace

void cus_draw_data_set_attrs() {
    win_screen(kTitle, 1, 0);
    tv_set_attr(kAttrItem);
    draw_item_labels();
    tv_fill_attr(2, 1, 2, 22, kAttrSeparator);
    cus_draw_rule(1, 7);
    tv_set_attr(kAttrItem);

    const DataSetAttributes w = cus_data_set_work;
    draw_text_kinds(w);
    draw_dot_and_line(w);
    draw_rect(w);
    draw_round_rect_and_circle(w);
    draw_arc_and_fan(w);
    draw_paints_and_string(w);
}
