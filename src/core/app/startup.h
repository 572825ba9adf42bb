#pragma once

#include "core/app/app_state.h"

#include <functional>

namespace strakon {

// Reads the preferences into the state; on the first run writes the defaults, drops any old index
// and installs "Limited.set" alone.
void loadPreferences(AppState& state);

// The start-up sequence over state.folders: the user's program folder on the first start of an
// installed program, preferences, the set lists, the users, the index check
// (and rebuild), the card list, the banned list and the HTML style. `preferencesRead` runs as soon
// as the preferences are in, so that the window takes on its appearance there. A FileError ends
// the sequence at the step that failed, leaving what was filled so far.
void runStartup(AppState& state, const std::function<void()>& preferencesRead = {});

} // namespace strakon
