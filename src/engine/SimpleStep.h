#pragma once
#include "core/Level.h"

namespace vantrel {

// The cleanup page's current screen: review or confirmation of a level, the overview,
// review or confirmation of the trash, or the result.
struct SimpleStep {
    enum Kind { review, confirm, overview, reviewTrash, confirmTrash, result };
    Kind kind = overview;
    Level level = Level::safe;  // meaningful for review and confirm only

    static SimpleStep reviewOf(Level l) { return {review, l}; }
    static SimpleStep confirmOf(Level l) { return {confirm, l}; }
    static SimpleStep of(Kind k) { return {k, Level::safe}; }
    bool operator==(const SimpleStep& o) const {
        return kind == o.kind && ((kind != review && kind != confirm) || level == o.level);
    }
};

}  // namespace vantrel
