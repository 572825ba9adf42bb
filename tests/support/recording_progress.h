#pragma once

#include "core/app/progress.h"

#include <algorithm>
#include <string>
#include <vector>

namespace strakon::test {

// Records what a piece of work tells its progress: "begin N", "step", "end".
class RecordingProgress : public ProgressSink {
public:
    void begin(std::int64_t maximum, const std::string& title) override
    {
        events.push_back("begin " + std::to_string(maximum));
        titles.push_back(title);
    }
    void step() override { events.push_back("step"); }
    void status(const std::string& text) override { statuses.push_back(text); }
    void end() override { events.push_back("end"); }

    long steps() const { return std::count(events.begin(), events.end(), "step"); }
    // The events with the steps between a begin and its end counted: "begin 10", "10 steps", "end".
    std::vector<std::string> summary() const
    {
        std::vector<std::string> out;
        long run = 0;
        for (const std::string& e : events) {
            if (e == "step") {
                ++run;
                continue;
            }
            if (run > 0)
                out.push_back(std::to_string(run) + " steps");
            run = 0;
            out.push_back(e);
        }
        if (run > 0)
            out.push_back(std::to_string(run) + " steps");
        return out;
    }

    std::vector<std::string> events;
    std::vector<std::string> titles;
    std::vector<std::string> statuses;
};

} // namespace strakon::test
