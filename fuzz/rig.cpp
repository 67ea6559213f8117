#include "fuzz/rig.h"

#include <stdlib.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "testsupport/program_machine.h"
#include "testsupport/temp_drive.h"

namespace fuzz {

namespace fs = std::filesystem;

namespace {

// Made on first use, removed when the process ends normally.
const testsupport::TempDir& drive() {
    static const testsupport::TempDir dir("kavro-fuzz");
    return dir;
}

}  // namespace

void fail(const std::string& what) {
    std::fprintf(stderr, "\n*** invariant broken: %s\n", what.c_str());
    std::fflush(stderr);
    std::abort();
}

void require_same(const void* before, const void* after, size_t size, const std::string& what) {
    const auto* a = static_cast<const uint8_t*>(before);
    const auto* b = static_cast<const uint8_t*>(after);
    const auto diff = std::mismatch(a, a + size, b);
    if (diff.first == a + size) return;
    fail(what + " (first difference at byte " + std::to_string(diff.first - a) + " of " +
         std::to_string(size) + ")");
}

const std::string& drive_root() {
    static const std::string root = drive().root.string();
    return root;
}

void reset_drive() {
    for (const auto& entry : fs::directory_iterator(drive_root())) fs::remove_all(entry.path());
}

void put_file(const std::string& name, const uint8_t* data, size_t size) {
    drive().put(name, std::string(reinterpret_cast<const char*>(data), size));
}

void put_texts(std::initializer_list<std::pair<const char*, std::string_view>> files) {
    for (const auto& [name, text] : files) drive().put(name, std::string(text));
}

Bytes get_file(const std::string& name) { return drive().get_bytes(name); }

std::vector<std::string> drive_entries() {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(drive_root()))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

pc98::MachineConfig drive_config() { return testsupport::drive_config(drive_root()); }

Rig::Rig() : EngineRig(drive_config()) { require(started, "the rig's graphics and mouse start"); }

std::optional<int> Rig::run(const std::string& script, const std::function<int()>& fn) {
    const std::optional<int> result = play(script, fn);
    m.set_input_source(nullptr);
    return result;
}

int run_program(pc98::ProgramSpec spec, std::vector<std::string> args,
                const std::string& script) {
    pc98::Machine m(drive_config());
    if (!spec.video) spec.video = testsupport::attach_test_video;
    const char* dumps = std::getenv("KAVRO_FUZZ_DUMP");
    return pc98::run_in_machine(m, spec, std::move(args), script, dumps ? dumps : "");
}

void require_user_end(int status, const std::string& what) {
    require(status == 0, what + ": the program ended with status " + std::to_string(status) +
                             " before the user quit");
}

}  // namespace fuzz

namespace fuzz {

namespace {

void make_seeds_on_request(void (*make)()) {
    const char* into = std::getenv("KAVRO_FUZZ_SEEDS");
    if (!into || !*into) return;
    reset_drive();
    make();
    fs::create_directories(into);
    for (const auto& entry : fs::directory_iterator(drive_root()))
        fs::copy_file(entry.path(), fs::path(into) / entry.path().filename(),
                      fs::copy_options::overwrite_existing);
    std::exit(0);
}

}  // namespace

}  // namespace fuzz

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::make_seeds_on_request(fuzz::target.make_seeds);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::reset_drive();
    if (fuzz::target.input_name) fuzz::put_file(fuzz::target.input_name, data, size);
    fuzz::target.check(data, size);
    return 0;
}
