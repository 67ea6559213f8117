#include "runner.h"

#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstring>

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

// Runs one part of the run (its start, the program) as the program's end is caught: its
// exit status, or kExitFault when it faulted against the platform.
template <typename Body>
int until_exit(const char* name, Body&& body) {
    try {
        body();
        return 0;
    } catch (const ProgramExit& e) {
        return e.status;
    } catch (const Fault& f) {
        std::fprintf(stderr, "pc98: %s: fault: %s\n", name, f.what());
        return kExitFault;
    }
}

// Writes the machine's trace to a file as it happens, for as long as it lives.
class TraceFile {
public:
    TraceFile(Machine& m, const std::string& path) : m_(m), was_enabled_(m.trace.enabled) {
        file_ = std::fopen(path.c_str(), "w");
        if (!file_) {
            std::fprintf(stderr, "pc98: cannot write the trace %s: %s\n", path.c_str(),
                         std::strerror(errno));
            throw ProgramExit{kExitStartFault};
        }
        m.trace.enabled = true;
        m.trace.sink = [this](const TraceEvent& e) {
            std::fputs(trace_line(e).c_str(), file_);
            std::fputc('\n', file_);
        };
    }
    ~TraceFile() {
        m_.trace.sink = nullptr;
        m_.trace.enabled = was_enabled_;
        std::fclose(file_);
    }
    TraceFile(const TraceFile&) = delete;
    TraceFile& operator=(const TraceFile&) = delete;

private:
    Machine& m_;
    bool was_enabled_;
    std::FILE* file_ = nullptr;
};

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
    DumpWriter dumps(m, settings.dump_prefix, [&hooks](const std::string& path) {
        if (hooks.write_png) hooks.write_png(path);
    });
    std::unique_ptr<ScriptInput> script;
    if (settings.script)
        script = std::make_unique<ScriptInput>(
            m, std::move(steps), [&dumps](const std::string& name) { dumps.snap(name); },
            [&dumps] { dumps.write_final(); });
    std::unique_ptr<TraceFile> trace;
    std::unique_ptr<InputSource> window;
    bool started = false;
    int status = until_exit(spec.name, [&] {
        if (!settings.trace_path.empty())
            trace = std::make_unique<TraceFile>(m, settings.trace_path);
        if (spec.video) spec.video(m, hooks);
        if (settings.window && hooks.open_window) {
            std::string name = settings.program_name.empty() ? spec.name : settings.program_name;
            window = hooks.open_window(script.get(), name);
            if (!window) throw ProgramExit{kExitStartFault};  // the reason is on stderr
        }
        started = true;
    });
    if (started) {
        // Without either the machine itself reports the first input wait and ends the run.
        InputScope input(m, window ? window.get() : script.get());
        ArgVector args(program_path(m, spec.name), settings.args);
        status = until_exit(spec.name, [&] { crt::exit(spec.main(args.argc(), args.argv())); });
    }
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
