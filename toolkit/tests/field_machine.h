// A machine for the field editors' tests: the engines' machine, driven by steps that are
// script lines, raw key bytes ("bytes 85 40") or checks run while the field waits.
#pragma once

#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "testsupport/engine_machine.h"

namespace fields_test {

class StepInput : public pc98::InputSource {
public:
    explicit StepInput(std::vector<std::function<void()>> steps) : steps_(std::move(steps)) {}
    void on_input_wait(pc98::WaitKind) override {
        if (next_ >= steps_.size()) throw pc98::ProgramExit{3};
        steps_[next_++]();
    }

private:
    std::vector<std::function<void()>> steps_;
    size_t next_ = 0;
};

struct FieldMachine : testsupport::EngineMachine {
    std::vector<std::unique_ptr<pc98::ScriptInput>> lines;
    std::unique_ptr<StepInput> steps;

    // One line at a time: "bytes" and hex bytes go to the keyboard as they are, "check"
    // runs the next of `checks`, anything else is script steps.
    int run_steps(const std::string& script, const std::function<int()>& fn,
                  std::vector<std::function<void()>> checks = {}) {
        lines.clear();  // an earlier run's click lets its button go up
        std::vector<std::function<void()>> list;
        std::istringstream in(script);
        size_t next_check = 0;
        for (std::string line; std::getline(in, line);) {
            if (line.rfind("bytes ", 0) == 0) {
                std::istringstream hex(line.substr(6));
                std::string raw;
                for (int b; hex >> std::hex >> b;) raw += char(b);
                list.push_back([this, raw] { m.keyboard().type(raw); });
            } else if (line == "check") {
                list.push_back(checks.at(next_check++));
            } else if (!line.empty()) {
                pc98::ScriptParse parse = pc98::parse_script(line);
                EXPECT_TRUE(parse.ok()) << line << ": " << parse.error;
                lines.push_back(std::make_unique<pc98::ScriptInput>(m, parse.steps, nullptr, nullptr));
                pc98::ScriptInput* one = lines.back().get();
                // A line may be more than one step (a key with SHIFT held around it).
                for (size_t i = 0; i < parse.steps.size(); ++i)
                    list.push_back([one] { one->on_input_wait(pc98::WaitKind{}); });
            }
        }
        steps = std::make_unique<StepInput>(std::move(list));
        return run_on(steps.get(), fn);
    }
};

}  // namespace fields_test
