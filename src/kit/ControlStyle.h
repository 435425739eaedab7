#pragma once
#include <QProxyStyle>

namespace vantrel {

// The program's style: the platform's, except that on the plain style the boxes of tick
// boxes and radio buttons get an outline in the theme's tick-box border, which stands out
// from the window and card colours of either appearance (the plain style derives its
// outline from the window colour, and on a dark window it all but vanishes).
class ControlStyle : public QProxyStyle {
    Q_OBJECT
public:
    ControlStyle();

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget = nullptr) const override;
};

}  // namespace vantrel
