#pragma once

#include <QElapsedTimer>

namespace strakon {

// Long work runs on the one user-interface thread; this lets the windows repaint on the way, at
// most every 50 ms, with the user's input held back until the work is done.
class RepaintPacer {
public:
    // Repaints now.
    void now();
    // Repaints when the last repaint is 50 ms old.
    void step();
    // How often it has repainted (tests).
    int repaints() const { return repaints_; }

private:
    QElapsedTimer sinceRepaint_;
    int repaints_ = 0;
};

} // namespace strakon
