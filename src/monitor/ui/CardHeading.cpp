/*
 * Builds the shared heading row and figure font of the cards.
 */
#include "monitor/ui/CardHeading.h"

#include "kit/SymbolTile.h"
#include "kit/TextLabel.h"
#include "kit/TextStyle.h"

#include <QHBoxLayout>

namespace vantrel {

QHBoxLayout* cardHeading(const QString& symbol, const QString& text, Theme::Color color, QWidget* parent) {
    // The row has no parent yet, so the caller must add it to a layout; the tile and label already
    // belong to `parent`.
    auto* line = new QHBoxLayout();
    line->setContentsMargins(0, 0, 0, 0);
    line->addWidget(new SymbolTile(symbol, color, parent));
    line->addWidget(
        new TextLabel(text, textFont(TextStyle::headline, FontDesign::serif), std::nullopt, std::nullopt, parent));
    line->addStretch(1);
    return line;
}

QFont figureFont(int pixels) {
    QFont font = textFont(TextStyle::title, FontDesign::serif);
    // A pixel size replaces the size the title style brought.
    font.setPixelSize(pixels);
    font.setWeight(QFont::Bold);
    return font;
}

}  // namespace vantrel
