#pragma once
#include "engine/Page.h"

namespace vantrel {

// The main window's two modes. Simple mode lists only the step-by-step cleanup page;
// in-depth mode lists every page. Asking for any other page while the window is open
// turns in-depth mode on; only the user turns it off again.

// The page to show when a window opens: in simple mode the overview (the page the model
// starts on) gives way to the cleanup page; a page asked for by a link or a notification
// is kept, and so is the mode.
Page pageOnOpen(bool advanced, Page page);

// The page to show after the user switched the mode to `advanced`.
Page pageAfterModeSwitch(bool advanced, Page page);

// Whether showing `page` switches in-depth mode on.
bool pageTurnsOnInDepth(bool advanced, Page page);

// The first results that are still missing and get started when a window opens or
// in-depth mode is switched on. Simple mode starts none of them.
struct FirstResults {
    bool scan = false;  // no full scan finished in this process
    bool map = false;   // the space map lists nothing yet
    bool big = false;   // no large files listed yet
    bool operator==(const FirstResults&) const = default;
};
FirstResults firstResultsToStart(bool advanced, bool scanned, bool mapListed, bool bigListed);

}  // namespace vantrel
