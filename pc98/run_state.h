// State of a program kept in host variables (a module's records, its remembered
// choices) that belongs to one program run. Each such variable is registered once,
// beside its definition, with PC98_RUN_STATE; the machine puts every registered
// variable back to its starting value when it is built and when a program starts in
// it, so that no run sees what an earlier machine or run left behind.
#pragma once

#include <cstring>
#include <type_traits>

namespace pc98 {

class RunStateEntry {
public:
    RunStateEntry();
    virtual ~RunStateEntry() = default;
    RunStateEntry(const RunStateEntry&) = delete;
    RunStateEntry& operator=(const RunStateEntry&) = delete;
    virtual void reset() = 0;
};

// Keeps a copy of the variable's value at static initialisation (its starting value).
// Defined after the variable in the same file, so that the variable is set by then. A
// variable that holds memory of the host's own (a table grown with realloc) names the
// routine that gives it back; the reset calls it before the value is put back, and the
// process's end once more, so that nothing the value held is lost unfreed.
template <typename T>
class RunState final : public RunStateEntry {
    static_assert(std::is_trivially_copyable_v<T>, "run state is a plain record");

public:
    explicit RunState(T& live, void (*release)(T&) = nullptr) : live_(live), release_(release) {
        std::memcpy(start_, &live, sizeof(T));
    }
    ~RunState() override {
        if (release_) release_(live_);
    }
    void reset() override {
        if (release_) release_(live_);
        std::memcpy(&live_, start_, sizeof(T));
    }

private:
    T& live_;
    void (*release_)(T&);
    alignas(T) unsigned char start_[sizeof(T)];
};

// Puts every registered variable back to its starting value.
void reset_run_state();

}  // namespace pc98

// Registers a module's host variable as run state. A variable that holds host memory
// names after it the routine (a function of the variable's type) that gives it back at
// each reset.
#define PC98_RUN_STATE(var, ...)                                                     \
    [[maybe_unused]] static ::pc98::RunState<std::remove_reference_t<decltype(var)>> \
        var##_run_state_{var __VA_OPT__(, ) __VA_ARGS__}
