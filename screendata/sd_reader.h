// The reader of screen-data files. A file is read whole into a scratch model first; the
// customizer's settings image takes it over only when every section was read, so a file
// that ends early or is not a screen-data file changes nothing. Failures are reported
// through sd_report (messages 3, 4, 6, 9; 11 is the notice shown while reading).
#pragma once

#include <cstdint>

#include "object_table.h"
#include "screen_data.h"

#pragma pack(push, 1)
// What one file holds, as far as the settings take it over. env starts as the settings'
// values, so that keys the file does not name keep them.
struct SdReadModel {
    uint16_t env[kSdEnvCount];               // EnvKey 1..12 at index key - 1
    uint16_t palette[kSdPaletteSize];        // the palette keys; entries not named are 0
    char text_image_name[kSdNameSlot];       // always NUL-terminated inside the slot
    char graphic_image_name[kSdNameSlot];
    TextCell cells[kSdCells];
    uint16_t cell_tags[kSdCells];
    ObjectTable objects;                     // owned by the model until taken over
};
#pragma pack(pop)
static_assert(sizeof(SdReadModel) ==
              2 * kSdEnvCount + 2 * kSdPaletteSize + 2 * kSdNameSlot + 6 * kSdCells +
                  sizeof(ObjectTable));

// Reads n bytes (1 to the scratch size) into the scratch buffer. Fewer bytes, or an n of
// 0 or beyond the buffer: message 4, result 1.
int16_t sd_read_block(uint16_t n);
// Reads count GRH records into the table, which is emptied first. A record is taken only
// when its length is its kind's size; any other is read and dropped. At the table's limit
// or with the far heap exhausted: message 6 and the rest stays unread (result 0). A short
// read: result 1 (reported by sd_read_block), the records read so far stay in the table.
int16_t sd_read_objects(ObjectTable& table, uint16_t count);
// Reads the file name into model through the suite's whole load (env preset by the
// caller, objects empty with their limit set): 0 when the whole file was read, 1 after a
// reported failure, the model's objects then freed. The stream is closed either way.
int16_t sd_read_screen(const char* name, SdReadModel& model);

// The customizer's side (customizer/sd_read_file.cpp).
// Reads the file named in path slot 0 into the settings image: on success the ENV values
// go to the screen and operation blocks, the palette into the set of the colour mode the
// settings then hold (when it is 0-2), the image names to slots 1 and 2, the cells, tags
// and objects replace the old ones and the modified flag is cleared. 0, or 1 after a
// reported failure, with the settings untouched.
int16_t sd_read_file();
// Loads the text image named in path slot 1 and the graphic image named in slot 2.
int16_t sd_load_text_image();
int16_t sd_load_graphic_image();
// Makes the module report through the numbered message box.
void sd_use_message_box();
