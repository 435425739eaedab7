#pragma once

namespace vantrel {

// Stores `value` in `field` and says whether that changed it: a model publishes only
// real changes.
template <typename T>
bool assign(T& field, const T& value) {
    if (field == value) return false;
    field = value;
    return true;
}

}  // namespace vantrel
