#include "kit/TextStyle.h"

#include <QStringList>

namespace vantrel {

QFont textFont(TextStyle style, FontDesign design) {
    QFont font;
    switch (design) {
    case FontDesign::standard: break;
    case FontDesign::serif:
        // One family throughout: titles asked for in a serif design take the platform's
        // sans like every other text, and stand out by size and weight.
        break;
    case FontDesign::monospaced:
        font.setFamilies(QStringList{QStringLiteral("DejaVu Sans Mono"), QStringLiteral("monospace")});
        font.setStyleHint(QFont::Monospace);
        break;
    }
    switch (style) {
    case TextStyle::body: font.setPixelSize(13); break;
    case TextStyle::callout: font.setPixelSize(12); break;
    // Secondary text at 11 px: 10 px reads small on a 96 dpi screen.
    case TextStyle::caption: font.setPixelSize(11); break;
    case TextStyle::caption2:
        font.setPixelSize(11);
        font.setWeight(QFont::Medium);
        break;
    case TextStyle::headline:
        font.setPixelSize(13);
        font.setWeight(QFont::Bold);
        break;
    case TextStyle::title2: font.setPixelSize(17); break;
    case TextStyle::title3: font.setPixelSize(15); break;
    case TextStyle::title: font.setPixelSize(22); break;
    }
    return font;
}

}  // namespace vantrel
