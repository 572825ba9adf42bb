#pragma once

#include <cstdint>
#include <string>

namespace strakon {

// Reports a long piece of work to whoever shows it (a progress window or a dialog's gauge, nothing
// on the command line): begin with the number of steps the work will take and what it is, a step
// at a time, then end.
class ProgressSink {
public:
    virtual ~ProgressSink() = default;
    virtual void begin(std::int64_t maximum, const std::string& title)
    {
        (void)maximum;
        (void)title;
    }
    virtual void step() {}
    // What the work turns to now ("Printing Card List Report for the Limited Set").
    virtual void status(const std::string& text) { (void)text; }
    virtual void end() {}
};

// The progress nobody shows.
inline ProgressSink noProgress;

// Begins the work on `sink` and ends it when it goes, also when the work stops on an error.
class ProgressScope {
public:
    ProgressScope(ProgressSink& sink, std::int64_t maximum, const std::string& title) : sink_(sink)
    {
        sink_.begin(maximum, title);
    }
    ~ProgressScope() { sink_.end(); }
    ProgressScope(const ProgressScope&) = delete;
    ProgressScope& operator=(const ProgressScope&) = delete;

private:
    ProgressSink& sink_;
};

} // namespace strakon
