// The tileedit program: its main function run on the virtual machine with the video side.
#include "patterns/tile/tile_editor.h"
#include "pc98/runner.h"
#include "pc98/video/attach.h"

int main(int argc, char** argv) {
    return pc98::run_program(argc, argv, {"TILEEDIT", tile_main, pc98::video::attach});
}
