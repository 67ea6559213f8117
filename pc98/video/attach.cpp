#include "attach.h"

#include <cstdio>
#include <memory>
#include <string>

#include "pc98/devices/bus_mouse.h"
#include "pc98/devices/kanji_rom.h"
#include "pc98/host/png_writer.h"
#include "pc98/host/window.h"
#include "pc98/runner.h"
#include "pc98/video/fonts.h"
#include "pc98/video/grpkg.h"

namespace pc98::video {

namespace {

// The fonts are loaded once per process; the glyph users keep pointers into them.
const FontSet* process_fonts() {
    static std::unique_ptr<FontSet> fonts;
    static std::string error;
    if (!fonts && error.empty()) fonts = FontSet::load(error);
    if (!fonts) {
        std::fprintf(stderr, "%s\n", error.c_str());
        throw ProgramExit{kExitStartFault};
    }
    return fonts.get();
}

}  // namespace

void attach(Machine& m, VideoHooks& hooks) {
    const FontSet* fonts = process_fonts();
    install_graphics(m, fonts);
    install_kanji_rom(m, *fonts);
    install_mouse(m);
    hooks.write_png = [&m](const std::string& path) {
        if (!write_screen_png(m, path))
            std::fprintf(stderr, "pc98: cannot write %s\n", path.c_str());
    };
    hooks.open_window = [&m](InputSource* script, const std::string& program) {
        return open_window(m, script, program);
    };
}

}  // namespace pc98::video
