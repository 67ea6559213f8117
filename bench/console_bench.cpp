// Measures the process time of 100,000 keyboard polls that find nothing waiting, the way
// the interactive programs poll continuously. Prints the time; exits 1 over 20 ms.
#include <cstdio>
#include <ctime>

#include "pc98/cpu.h"
#include "pc98/machine.h"

namespace {
struct NoInput : pc98::InputSource {
    void on_input_wait(pc98::WaitKind) override {}
};
}  // namespace

int main() {
    constexpr int kPolls = 100000;
    constexpr double kBudgetMs = 20.0;
    pc98::Machine m;
    pc98::MachineScope scope(m);
    NoInput none;
    m.set_input_source(&none);
    pc98::Regs r{};
    r.h.ah = 0x06;
    r.h.dl = 0xFF;
    std::clock_t start = std::clock();
    for (int i = 0; i < kPolls; ++i) {
        pc98::Regs out;
        pc98::int86(0x21, &r, &out);
    }
    double ms = double(std::clock() - start) * 1000.0 / CLOCKS_PER_SEC;
    std::printf("%d empty keyboard polls: %.2f ms of process time (budget %.0f ms)\n", kPolls, ms,
                kBudgetMs);
    return ms <= kBudgetMs ? 0 : 1;
}
