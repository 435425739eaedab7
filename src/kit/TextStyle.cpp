#include "kit/TextStyle.h"

#include <QStringList>

namespace vantrel {

QFont textFont(TextStyle style, FontDesign design) {
    QFont font;
    switch (design) {
    case FontDesign::standard: break;
    case FontDesign::serif:
        font.setFamilies(
            QStringList{QStringLiteral("Noto Serif"), QStringLiteral("DejaVu Serif"), QStringLiteral("serif")});
        font.setStyleHint(QFont::Serif);
        break;
    case FontDesign::monospaced:
        font.setFamilies(QStringList{QStringLiteral("DejaVu Sans Mono"), QStringLiteral("monospace")});
        font.setStyleHint(QFont::Monospace);
        break;
    }
    switch (style) {
    case TextStyle::body: font.setPixelSize(13); break;
    case TextStyle::callout: font.setPixelSize(12); break;
    case TextStyle::caption: font.setPixelSize(10); break;
    case TextStyle::caption2:
        font.setPixelSize(10);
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
