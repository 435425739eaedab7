#include "window/PageRouting.h"

namespace vantrel {

PageArea pageAreaFor(Page page) {
    switch (page) {
    case Page::optimize:
    // Their lists can grow without bound: they scroll inside the page, which fills the area.
    case Page::large:
    case Page::dupes:
    case Page::basket: return PageArea::fill;
    case Page::apps: return PageArea::measured;
    default: return PageArea::scrolling;
    }
}

BottomBarContent bottomBarFor(Page page, SimpleStep step) {
    switch (page) {
    case Page::clean: return {BottomBarContent::cleanActions};
    case Page::large: return {BottomBarContent::largeActions};
    case Page::simple:
        if (step.kind == SimpleStep::review) return {BottomBarContent::reviewActions, step.level, false};
        if (step.kind == SimpleStep::reviewTrash) return {BottomBarContent::reviewActions, Level::safe, true};
        return {};
    default: return {};
    }
}

}  // namespace vantrel
