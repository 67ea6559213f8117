#include "testsupport/program_machine.h"

#include "pc98/console.h"
#include "pc98/devices/bus_mouse.h"
#include "pc98/video/grpkg.h"
#include "testsupport/snapshot_rows.h"

namespace testsupport {
namespace {

// The run's video choice, attached to its machine so that the attach function finds it.
struct VideoChoice : pc98::Component {
    explicit VideoChoice(const VideoSetup& s) : setup(s) {}
    VideoSetup setup;
};

}  // namespace

void attach_test_video(pc98::Machine& m, pc98::VideoHooks&) {
    const VideoChoice* choice = m.find<VideoChoice>();
    const VideoSetup setup = choice ? choice->setup : VideoSetup{};
    pc98::video::GraphicsOptions options;
    options.board16 = setup.board16;
    options.ginit_fails = setup.ginit_fails;
    pc98::video::GraphicsPackage& package = pc98::video::install_graphics(m, nullptr, options);
    if (setup.fail_vector >= 0) package.fail_next(uint8_t(setup.fail_vector), setup.fail_status);
    pc98::video::install_mouse(m, setup.mouse);
}

std::vector<uint8_t> key_definitions(pc98::Machine& m) {
    std::vector<uint8_t> bytes;
    for (int key = 1; key <= 31; ++key) {
        const uint8_t* slot = m.console().definition_slot(key);
        int size = key <= pc98::kFunctionKeyCount ? pc98::kFunctionKeySlot : pc98::kEditKeySlot;
        bytes.insert(bytes.end(), slot, slot + size);
    }
    return bytes;
}

void ProgramMachine::fresh_machine() {
    m.reset();
    pc98::MachineConfig cfg = drive_config(drive.root, true);
    collect_dos_console(cfg, out);
    m = std::make_unique<pc98::Machine>(cfg);
}

int ProgramMachine::run(pc98::ProgramSpec spec, const std::vector<std::string>& args,
                        const std::string& script) {
    if (!spec.video) spec.video = attach_test_video;
    if (VideoChoice* choice = m->find<VideoChoice>())
        choice->setup = video;
    else
        m->attach(std::make_unique<VideoChoice>(video));
    return pc98::run_in_machine(*m, spec, args, script, dumps.path("snap"));
}

std::vector<std::string> ProgramMachine::snap(const std::string& name) const {
    return dump_rows(dumps.path("snap-" + name + ".txt"));
}

std::string ProgramMachine::snap_text(const std::string& name) const {
    std::string all;
    for (const std::string& row : snap(name)) all += row + "\n";
    return all;
}

}  // namespace testsupport
