#pragma once
#include <QFont>
#include <QMargins>
#include <QString>

class QLabel;

namespace vantrel {

// How far a text's ink reaches above and below its baseline, in whole pixels: at least the
// font's ascent and descent, and more where stacked marks rise above the ascent (a
// Vietnamese capital with two marks, "Ầ", "Ổ") or hang below the descent. Every text of a
// font gets room for the tallest Vietnamese letters, so boxes keep one height as their
// texts change; a text that reaches further still (another script) gets its own room.
// Text boxes take their height from it, so what they draw is never clipped.
struct InkExtent {
    int above = 0;
    int below = 0;
    int height() const { return above + below; }
};
InkExtent inkExtent(const QFont& font, const QString& text);

// The room a one-line box sized from the font's height lacks for `text`: extra pixels
// above and below (zero where the font's own height holds the ink).
QMargins inkOverflow(const QFont& font, const QString& text);

// Gives a label the margins its current text needs, so its first line's marks and its
// last line's descent stay inside it. Call again after the text or font changes.
void keepInkInside(QLabel* label);

}  // namespace vantrel
