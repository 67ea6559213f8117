// The data-setting attribute screen: the dialog engine over thirteen items on a static
// work copy of the block, so a cancelled screen leaves the settings as they were. The
// pattern pickers are the exception: they change the pattern set and path block itself.
#include "customizer/data_set_attr_screen.h"

#include <cstddef>
#include <cstring>

#include "customizer/attr_kind_menus.h"
#include "customizer/colour_picker.h"
#include "pc98/run_state.h"
#include "platform/text_screen.h"

alignas(2) DataSetAttributes cus_data_set_work = {};
PC98_RUN_STATE(cus_data_set_work);

namespace {

constexpr int16_t kAccepted = 13;
constexpr int16_t kAttrBar = 0xC5;
constexpr int16_t kBarRight = 28;

// Colour kinds of the items that open the picker at once.
constexpr int16_t kColourDot = 0;
constexpr int16_t kColourRoundRect = 4;
constexpr int16_t kColourArc = 7;

const int16_t kItemRows[kDataSetItems] = {1, 3, 5, 8, 9, 11, 13, 14, 16, 17, 19, 20, 21};

PatternSet* kept_patterns = nullptr;
PC98_RUN_STATE(kept_patterns);
PathBlock* kept_paths = nullptr;
PC98_RUN_STATE(kept_paths);

// Fields of the work copy by their offset: every field starts on an even offset of the
// even-aligned copy, so the pointers are aligned.
template <typename T>
T* field(size_t offset) {
    return reinterpret_cast<T*>(reinterpret_cast<uint8_t*>(&cus_data_set_work) + offset);
}
#define WORK_WORD(name) field<int16_t>(offsetof(DataSetAttributes, name))
#define WORK_PATTERN(name) field<uint16_t>(offsetof(DataSetAttributes, name))
#define WORK_TILE(name) field<uint8_t>(offsetof(DataSetAttributes, name))

void run_item(int16_t item) {
    PatternSet* set = kept_patterns;
    PathBlock* paths = kept_paths;
    switch (item) {
        case 0: cus_attr_menu_text_string(WORK_WORD(text_string_attr), WORK_WORD(graph_char_mode)); break;
        case 1: cus_attr_menu_ruled_line(WORK_WORD(ruled_line_attr), WORK_WORD(ruled_line_type)); break;
        case 2: cus_attr_menu_input_field(WORK_WORD(input_field_attr), WORK_WORD(input_field_type)); break;
        case 3: cus_pick_colour(WORK_WORD(dot_colour), kColourDot); break;
        case 4:
            cus_attr_menu_line(WORK_WORD(line_colour), WORK_WORD(line_draw), WORK_PATTERN(line_pattern),
                               set, paths);
            break;
        case 5:
            cus_attr_menu_rect(WORK_WORD(rect_colour), WORK_WORD(rect_draw), WORK_WORD(rect_paint_colour),
                               WORK_PATTERN(rect_line_pattern), WORK_TILE(rect_tile),
                               WORK_WORD(rect_tile_length), set, paths);
            break;
        case 6: cus_pick_colour(WORK_WORD(round_rect_colour), kColourRoundRect); break;
        case 7:
            cus_attr_menu_circle(WORK_WORD(circle_colour), WORK_WORD(circle_draw),
                                 WORK_WORD(circle_paint_colour), WORK_TILE(circle_tile),
                                 WORK_WORD(circle_tile_length), set, paths);
            break;
        case 8: cus_pick_colour(WORK_WORD(arc_colour), kColourArc); break;
        case 9:
            cus_attr_menu_fan(WORK_WORD(fan_colour), WORK_WORD(fan_draw), WORK_WORD(fan_paint_colour),
                              WORK_TILE(fan_tile), WORK_WORD(fan_tile_length), set, paths);
            break;
        case 10: cus_attr_menu_paint(WORK_WORD(paint_colour), WORK_WORD(paint_edge_colour)); break;
        case 11:
            cus_attr_menu_tile_paint(WORK_TILE(tile_paint_tile), WORK_WORD(tile_paint_length),
                                     WORK_WORD(tile_paint_edge_colour), set, paths);
            break;
        case 12:
            cus_attr_menu_graphic_string(WORK_WORD(gstring_colour), WORK_WORD(gstring_back_colour),
                                         WORK_WORD(gstring_draw_mode));
            break;
        default: break;
    }
}

#undef WORK_WORD
#undef WORK_PATTERN
#undef WORK_TILE

}  // namespace

const DialogDescriptor cus_data_set_attr_dialog = {
    cus_draw_data_set_attrs, cus_data_set_attr_item, "SKNDLRMCAFPTJ", kBarRight, kItemRows, kDataSetItems,
};

int16_t cus_edit_data_set_attrs(DataSetAttributes* block, PatternSet* patterns, PathBlock* paths) {
    std::memcpy(&cus_data_set_work, block, sizeof cus_data_set_work);
    kept_patterns = patterns;
    kept_paths = paths;
    int16_t result = dialog_run(&cus_data_set_attr_dialog);
    if (result == kAccepted) std::memcpy(block, &cus_data_set_work, sizeof cus_data_set_work);
    return result;
}

int16_t cus_data_set_attr_item(int16_t item) {
    run_item(item);
    cus_draw_data_set_attrs();
    if (item >= 0 && item < kDataSetItems)
        tv_fill_attr(kDialogBarLeft, kItemRows[item], kBarRight, kItemRows[item], kAttrBar);
    return 0;
}
