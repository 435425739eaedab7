/*
 * Decides the page to show and the results to start from the arguments alone, with no state kept.
 */
#include "window/ModeRules.h"

namespace vantrel {

Page pageOnOpen(bool advanced, Page page) { return !advanced && page == Page::overview ? Page::simple : page; }

Page pageAfterModeSwitch(bool advanced, Page page) {
    // Leaving the mode drops whatever page was open; entering it replaces just the simple page.
    if (!advanced) return Page::simple;
    return page == Page::simple ? Page::overview : page;
}

bool pageTurnsOnInDepth(bool advanced, Page page) { return !advanced && page != Page::simple; }

FirstResults firstResultsToStart(bool advanced, bool scanned, bool mapListed, bool bigListed) {
    if (!advanced) return {};
    return {!scanned, !mapListed, !bigListed};
}

}  // namespace vantrel
