// Measures the CPU that a program idle in the window costs: the system's mouse driver
// (its handler running every tick) and a keyboard poll loop with nothing typed. Needs a display
// (for example `xvfb-run -a pc98_window_idle_bench 5`); prints the share of one core.
#include <sys/resource.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>

#include "pc98/console.h"
#include "pc98/devices/bus_mouse.h"
#include "pc98/host/window.h"
#include "pc98/machine.h"
#include "platform/mouse.h"

namespace {

using namespace pc98;
using Clock = std::chrono::steady_clock;

double cpu_seconds() {
    rusage u;
    getrusage(RUSAGE_SELF, &u);
    return double(u.ru_utime.tv_sec + u.ru_stime.tv_sec) +
           double(u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e6;
}

void poll_for(Machine& m, std::chrono::duration<double> span) {
    Clock::time_point start = Clock::now();
    while (Clock::now() - start < span) m.console().poll_byte();
}

}  // namespace

int main(int argc, char** argv) {
    double seconds = argc > 1 ? std::atof(argv[1]) : 3.0;
    Machine m;
    MachineScope scope(m);
    video::install_mouse(m, true);
    if (ms_init() != 0) return 1;
    std::unique_ptr<InputSource> window = video::open_window(m, nullptr, "bench");
    if (!window) return 1;
    m.set_input_source(window.get());
    int status = 0;
    try {
        poll_for(m, std::chrono::seconds(1));  // the first frames and the host's setup
        double cpu0 = cpu_seconds();
        Clock::time_point start = Clock::now();
        poll_for(m, std::chrono::duration<double>(seconds));
        double real = std::chrono::duration<double>(Clock::now() - start).count();
        std::printf("idle polling in the window: %.2f%% of one core over %.1f s\n",
                    100.0 * (cpu_seconds() - cpu0) / real, real);
    } catch (const ProgramExit& e) {  // the window was closed
        status = e.status;
    }
    ms_term();
    m.set_input_source(nullptr);
    return status;
}
