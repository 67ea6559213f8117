#include "runner.h"

#include <cctype>
#include <cstdio>

#include "console.h"
#include "crt.h"
#include "dos_files.h"
#include "run_state.h"
#include "script.h"
#include "text_dump.h"

namespace pc98 {

namespace {

// The program's arguments as a C main() takes them; the strings live as long as this.
class ArgVector {
public:
    ArgVector(std::string argv0, const std::vector<std::string>& args) {
        strings_.push_back(std::move(argv0));
        strings_.insert(strings_.end(), args.begin(), args.end());
        for (std::string& s : strings_) pointers_.push_back(s.data());
        pointers_.push_back(nullptr);
    }
    int argc() const { return int(strings_.size()); }
    char** argv() { return pointers_.data(); }

private:
    std::vector<std::string> strings_;
    std::vector<char*> pointers_;
};

// Runs the program's main; a return from it ends the program as the C library's exit
// does (streams flushed and closed). Returns the exit status.
int run_main(const ProgramSpec& spec, ArgVector& args) {
    try {
        int status = spec.main(args.argc(), args.argv());
        crt::exit(status);
    } catch (const ProgramExit& e) {
        return e.status;
    } catch (const Fault& f) {
        std::fprintf(stderr, "pc98: %s: fault: %s\n", spec.name, f.what());
        return kExitFault;
    }
}

// Restores the machine's input source when the run ends, however it ends.
class InputScope {
public:
    InputScope(Machine& m, InputSource* source) : m_(m), previous_(m.input_source()) {
        m.set_input_source(source);
    }
    ~InputScope() { m_.set_input_source(previous_); }
    InputScope(const InputScope&) = delete;
    InputScope& operator=(const InputScope&) = delete;

private:
    Machine& m_;
    InputSource* previous_;
};

}  // namespace

std::string program_path(Machine& m, const char* name) {
    std::string dos_name;
    for (const char* p = name; *p && dos_name.size() < 8; ++p)
        dos_name += char(std::toupper(uint8_t(*p)));
    dos_name += ".EXE";
    std::string full;
    if (m.files().full_path(dos_name, full, 0xFFFF) == kDosOk) return full;
    // A current directory that the path function refuses: build the path as it stands.
    int drive = m.files().current_drive();
    std::string dir;
    m.files().current_dir(drive, dir);
    return std::string(1, char('A' + drive)) + ":\\" + (dir.empty() ? "" : dir + "\\") + dos_name;
}

int run_in_machine(Machine& m, const ProgramSpec& spec, const RunSettings& settings) {
    MachineScope scope(m);
    reset_run_state();
    std::vector<ScriptStep> steps;
    if (settings.script) {
        ScriptParse parsed = parse_script(*settings.script);
        if (!parsed.ok()) {
            std::fprintf(stderr, "pc98: %s line %d: %s\n", settings.script_name.c_str(),
                         parsed.error_line, parsed.error.c_str());
            return kExitBadScript;
        }
        steps = std::move(parsed.steps);
    }

    VideoHooks hooks;
    if (spec.video) spec.video(m, hooks);
    DumpWriter dumps(m, settings.dump_prefix, hooks.write_png);
    std::unique_ptr<ScriptInput> script;
    if (settings.script)
        script = std::make_unique<ScriptInput>(
            m, std::move(steps), [&dumps](const std::string& name) { dumps.snap(name); },
            [&dumps] { dumps.write_final(); });
    std::unique_ptr<InputSource> window;
    if (settings.window && hooks.open_window) window = hooks.open_window(script.get());
    // Without either the machine itself reports the first input wait and ends the run.
    InputScope input(m, window ? window.get() : script.get());

    ArgVector args(program_path(m, spec.name), settings.args);
    int status = run_main(spec, args);
    m.console().flush_output();
    dumps.write_final();
    return status;
}

int run_in_machine(Machine& m, const ProgramSpec& spec, std::vector<std::string> args,
                   std::string script, std::string dump_prefix) {
    RunSettings settings;
    settings.args = std::move(args);
    settings.script = std::move(script);
    settings.dump_prefix = std::move(dump_prefix);
    return run_in_machine(m, spec, settings);
}

}  // namespace pc98
