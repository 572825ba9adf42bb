#pragma once

#include <QStringList>
#include <deque>

namespace strakon {

// Lets tests answer the program's modal windows: while `messages` is set, messages are recorded
// there instead of shown; queued answers are taken by the next question instead of asking.
struct DialogSeam {
    static inline QStringList* messages = nullptr;
    static inline std::deque<int> answers;

    static bool takeAnswer(int& answer)
    {
        if (answers.empty())
            return false;
        answer = answers.front();
        answers.pop_front();
        return true;
    }
};

} // namespace strakon
