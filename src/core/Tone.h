#pragma once
#include <QString>

namespace vantrel {

// The colour a text or a mark is shown in by what it says: all is well, worth a look,
// take care, bad; or quietly, in the secondary colour. The kit gives each tone its theme
// colour (toneColor), so every view shows a tone alike.
enum class Tone { green, yellow, orange, red, secondary };

// A text and its colour.
struct ToneText {
    QString text;
    Tone tone = Tone::green;
    bool operator==(const ToneText&) const = default;
};

}  // namespace vantrel
