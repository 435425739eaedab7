/*
 * Maps three levels to theme colours, and any value outside them to gray.
 */
#include "kit/LevelColor.h"

namespace vantrel {

Theme::Color levelColor(Level level) {
    switch (level) {
    case Level::safe: return Theme::green;
    case Level::caution: return Theme::yellow;
    case Level::never: return Theme::red;
    }
    return Theme::gray;
}

}  // namespace vantrel
