// The converter's main program: the console dialogue and its three stages.
#pragma once

// With exactly two arguments (argc 3) they are the source and destination names, else
// both are asked on the console. Exit status 0 after a conversion, 1 after a failure.
int cnv_main(int argc, char** argv);
