#pragma once

#include "app/main_windows/open_setup.h"

namespace yq {

// What a button of a launcher panel does: the panel's handler compares the
// clicked button's caption with its entries, exactly.
struct PanelEntry {
    QString caption;
    OpenSpec action;
    bool modeless = false;
    bool resetsIdle = true;      // the idle count starts again once the window was shown
    bool resetsIdleFirst = false; // … or before it opens (project development)
};

// The entry of a caption on the panel of a category; nullptr for a caption
// the panel does not handle (its button does nothing, so it is not shown).
const PanelEntry* launcherPanelEntry(int category, const QString& caption);

} // namespace yq
