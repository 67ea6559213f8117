// lineedit's program entry: the pattern-editor shell with the line editor plugged in.
#pragma once

struct EditorShell;

extern const EditorShell line_editor_shell;

int line_main(int argc, char** argv);
