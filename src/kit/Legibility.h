#pragma once
#include <QColor>
#include <QList>

namespace vantrel {

// The contrast ratio of two opaque colours, from 1 (the same) to 21 (black on white).
double contrast(const QColor& a, const QColor& b);

// `fore` moved toward white (dark appearance) or black (light appearance) just far enough
// to stand out `ratio`:1 from each of `backs`: a tinted text stays tinted where it can.
QColor readableOn(const QColor& fore, const QList<QColor>& backs, bool darkAppearance, double ratio = 4.5);

// `top` drawn over `bottom`, as an opaque colour.
QColor over(const QColor& top, const QColor& bottom);

}  // namespace vantrel
