#pragma once
#include "kit/Theme.h"

#include <QFont>
#include <QString>

class QHBoxLayout;
class QWidget;

namespace vantrel {

// The first line of a system card: the symbol on its tinted tile, the title in the
// headline style, and the rest of the line empty.
QHBoxLayout* cardHeading(const QString& symbol, const QString& text, Theme::Color color, QWidget* parent);

// The large bold figures of the cards, `pixels` high.
QFont figureFont(int pixels);

}  // namespace vantrel
