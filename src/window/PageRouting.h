#pragma once
#include "core/Level.h"
#include "engine/Page.h"
#include "engine/SimpleStep.h"

namespace vantrel {

// Where the main window puts a page, and what goes into the bar under it.

// How the page area holds the page shown.
enum class PageArea {
    fill,       // the page fills the area itself: no scrolling, no margins
    measured,   // scrolls inside margins and is told the height of the area
    scrolling,  // scrolls inside margins
};
PageArea pageAreaFor(Page page);

// The content of the bottom bar under a page.
struct BottomBarContent {
    enum Kind { nothing, cleanActions, largeActions, reviewActions };
    Kind kind = nothing;
    Level level = Level::safe;  // the level reviewed (review actions only)
    bool trashOnly = false;     // reviewing the trash bins (review actions only)
    bool operator==(const BottomBarContent&) const = default;
};

// The cleanup page carries its review actions down here only while a level or the
// trash bins are being reviewed.
BottomBarContent bottomBarFor(Page page, SimpleStep step);

}  // namespace vantrel
