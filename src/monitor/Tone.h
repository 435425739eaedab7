#pragma once
#include <QString>

namespace vantrel {

// The colour a monitor text is shown in; the views give each tone its theme colour.
enum class Tone { green, yellow, orange, red };

// A text and its colour.
struct ToneText {
    QString text;
    Tone tone = Tone::green;
    bool operator==(const ToneText&) const = default;
};

}  // namespace vantrel
