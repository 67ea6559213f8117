// The list-file editor program: its main function run on the virtual machine with the video
// side.
#include "listedit/list_editor.h"
#include "pc98/runner.h"
#include "pc98/video/attach.h"

int main(int argc, char** argv) {
    return pc98::run_program(argc, argv, {"LISTEDIT", lst_main, pc98::video::attach});
}
