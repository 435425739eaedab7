#pragma once
#include <QProxyStyle>

namespace vantrel {

// The program's style: the platform's, with the theme's look where the platform's palette
// would show through the program's own colours.
// - On the plain style the boxes of tick boxes and radio buttons get an outline in the
//   theme's tick-box border, which stands out from the window and card colours of either
//   appearance (the plain style derives its outline from the window colour, and on a dark
//   window it all but vanishes).
// - Combo boxes, text and search fields and spin boxes are filled with the theme's field
//   colour of the appearance (the platform's palette fills them with its own mid-grey) and
//   written in the body text size when no font was set for them.
// - A tool button that opens a menu on a click shows its arrow after its text, centred on
//   the text, instead of in its lower corner.
class ControlStyle : public QProxyStyle {
    Q_OBJECT
public:
    ControlStyle();

    void polish(QWidget* widget) override;
    using QProxyStyle::polish;
    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget = nullptr) const override;
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget = nullptr) const override;
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                            const QWidget* widget = nullptr) const override;
    QSize sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& size,
                           const QWidget* widget = nullptr) const override;
};

// The palette a field is drawn with: `from` with the theme's field fill, text and outline
// of the appearance that `from` stands for.
QPalette fieldPalette(const QPalette& from);

}  // namespace vantrel
