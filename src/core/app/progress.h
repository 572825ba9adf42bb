#pragma once

#include <cstdint>

namespace strakon {

// Reports a long piece of work to whoever shows it (a progress window, nothing on the command line).
class ProgressSink {
public:
    virtual ~ProgressSink() = default;
    virtual void begin(std::int64_t maximum) { (void)maximum; }
    virtual void step() {}
    virtual void end() {}
};

} // namespace strakon
