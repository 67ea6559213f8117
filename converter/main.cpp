// The converter as a program of its own.
#include "cnv_main.h"
#include "pc98/runner.h"

int main(int argc, char** argv) {
    static const pc98::ProgramSpec spec{"CONVERT", cnv_main};
    return pc98::run_program(argc, argv, spec);
}
