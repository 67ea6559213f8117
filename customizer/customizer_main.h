// The customizer's main function: settings image and command line first, then the
// screen, graphics, mouse and keys, the main menu, and everything taken down again.
#pragma once

// The program's exit status: 0 after the quit question, 1 after a start-up failure.
int cus_main(int argc, char** argv);
