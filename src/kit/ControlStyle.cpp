/*
 * Lets the base style do the drawing and changes what goes into a call or adds to what comes out.
 * Combo boxes, line edits and spin boxes are drawn from a copy of the option whose palette comes
 * from fieldPalette, so the caller's option stays untouched. Tick boxes and radio buttons are
 * drawn by the base first and outlined afterwards. For tool buttons with a menu, sizeFromContents
 * adds the room that drawComplexControl later gives to the arrow, so the two must change together.
 */
#include "kit/ControlStyle.h"

#include "kit/TextStyle.h"
#include "kit/Theme.h"

#include <QAbstractSpinBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPainter>
#include <QStyleOption>

#include <algorithm>

namespace vantrel {

namespace {

// Combo boxes and spin boxes count as well as the line edits, which may also live inside them.
bool isField(const QWidget* widget) {
    return qobject_cast<const QComboBox*>(widget) || qobject_cast<const QLineEdit*>(widget) ||
           qobject_cast<const QAbstractSpinBox*>(widget);
}

// A tool button whose menu opens on a click on the whole button (no separate arrow part).
bool opensMenuOnClick(const QStyleOptionToolButton& option) {
    // HasMenu alone is not enough: MenuButtonPopup marks a button with a separate arrow part,
    // which is left to the base style.
    return (option.features & QStyleOptionToolButton::HasMenu) &&
           !(option.features & QStyleOptionToolButton::MenuButtonPopup);
}

// Room for the menu arrow after the text, and the gap before it.
constexpr int arrowSide = 8;
constexpr int arrowGap = 4;

}  // namespace

QPalette fieldPalette(const QPalette& from) {
    QPalette p = from;
    // Light or dark is read from the incoming palette, so a widget with its own appearance gets
    // the matching colours.
    const bool dark = Theme::isDark(from);
    const QColor fill = Theme::bg.resolve(dark);
    const QColor ink = Theme::ink.opacity(0.9).resolve(dark);
    // All three groups are filled in, because a style picks the group by the widget's state and
    // would fall back to the platform's colours in one left out. Only the text colours differ for
    // the disabled group.
    for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        p.setColor(group, QPalette::Base, fill);
        p.setColor(group, QPalette::Button, fill);
        p.setColor(group, QPalette::Window, Theme::card.resolve(dark));
        p.setColor(group, QPalette::Text, group == QPalette::Disabled ? Theme::secondary.resolve(dark) : ink);
        p.setColor(group, QPalette::ButtonText, group == QPalette::Disabled ? Theme::secondary.resolve(dark) : ink);
        p.setColor(group, QPalette::PlaceholderText, Theme::secondary.resolve(dark));
    }
    return p;
}

ControlStyle::ControlStyle() = default;

void ControlStyle::polish(QWidget* widget) {
    QProxyStyle::polish(widget);
    // A font set by the page stays; otherwise the text is the size of the pages' own.
    if (isField(widget) && !widget->testAttribute(Qt::WA_SetFont)) {
        widget->setFont(textFont(TextStyle::body));
    }
}

void ControlStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                                 const QWidget* widget) const {
    if ((element == PE_PanelLineEdit || element == PE_FrameLineEdit) && option) {
        QStyleOption themed(*option);
        themed.palette = fieldPalette(option->palette);
        // The frame option is copied as its own type: a plain QStyleOption copy would lose the
        // line width and the other frame fields the base style reads.
        if (const auto* frame = qstyleoption_cast<const QStyleOptionFrame*>(option)) {
            QStyleOptionFrame themedFrame(*frame);
            themedFrame.palette = themed.palette;
            QProxyStyle::drawPrimitive(element, &themedFrame, painter, widget);
        } else {
            QProxyStyle::drawPrimitive(element, &themed, painter, widget);
        }
        return;
    }
    // The base draws first, so that the outline below lands on top of its box or circle.
    QProxyStyle::drawPrimitive(element, option, painter, widget);
    const bool box = element == PE_IndicatorCheckBox;
    const bool radio = element == PE_IndicatorRadioButton;
    // Other styles draw their own outlines, in their own shapes.
    if ((!box && !radio) || baseStyle()->name().compare(QLatin1String("fusion"), Qt::CaseInsensitive) != 0) return;

    const bool enabled = option->state & State_Enabled;
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    // A disabled box keeps its outline at half opacity, so it fades with the rest of the control.
    painter->setPen(QPen(Theme::tickBorder.opacity(enabled ? 1.0 : 0.5).resolve(option->palette), 1.0));
    painter->setBrush(Qt::NoBrush);
    const QRectF r = QRectF(option->rect);
    if (box) {
        // On the edge of the box the plain style draws.
        const qreal side = std::min(r.width(), r.height());
        // The largest square that fits, centred: in a rectangle 20 wide and 14 high it is 14 by
        // 14, starting 3 pixels in from the left.
        const QRectF square(r.center() - QPointF(side, side) / 2, QSizeF(side, side));
        painter->drawRoundedRect(square.adjusted(0.5, 0.5, -0.5, -0.5), 2, 2);
    } else {
        // The plain style's circle: centred one pixel down and right of the rectangle's
        // centre, with a radius of half the (odd) width less one.
        const int w = option->rect.width();
        // An even width is first raised to the next odd one: 13 gives 13 / 2 - 1 = 5.5, and 14
        // gives 15 / 2 - 1 = 6.5.
        const qreal radius = (w + (w + 1) % 2) / 2.0 - 1;
        painter->drawEllipse(QPointF(option->rect.center()) + QPointF(1, 1), radius, radius);
    }
    painter->restore();
}

void ControlStyle::drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                               const QWidget* widget) const {
    if (element == CE_ComboBoxLabel) {
        if (const auto* combo = qstyleoption_cast<const QStyleOptionComboBox*>(option)) {
            // The label is a separate drawing step from the combo box's frame, so it needs the
            // themed palette again for its text to match the fill.
            QStyleOptionComboBox themed(*combo);
            themed.palette = fieldPalette(combo->palette);
            QProxyStyle::drawControl(element, &themed, painter, widget);
            return;
        }
    }
    QProxyStyle::drawControl(element, option, painter, widget);
}

void ControlStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                                      const QWidget* widget) const {
    if (control == CC_ComboBox) {
        if (const auto* combo = qstyleoption_cast<const QStyleOptionComboBox*>(option)) {
            // The copy keeps the combo box's own type, with its sub-controls and edit state, and
            // differs from the original in the palette alone.
            QStyleOptionComboBox themed(*combo);
            themed.palette = fieldPalette(combo->palette);
            QProxyStyle::drawComplexControl(control, &themed, painter, widget);
            return;
        }
    }
    if (control == CC_SpinBox) {
        if (const auto* spin = qstyleoption_cast<const QStyleOptionSpinBox*>(option)) {
            QStyleOptionSpinBox themed(*spin);
            themed.palette = fieldPalette(spin->palette);
            QProxyStyle::drawComplexControl(control, &themed, painter, widget);
            return;
        }
    }
    if (control == CC_ToolButton) {
        if (const auto* button = qstyleoption_cast<const QStyleOptionToolButton*>(option);
            button && opensMenuOnClick(*button)) {
            // The button as one without a menu, then the arrow after its text.
            QStyleOptionToolButton plain(*button);
            // Without this flag the base style draws no menu arrow of its own, which would
            // otherwise appear beside the one drawn below.
            plain.features &= ~QStyleOptionToolButton::HasMenu;
            // Takes 8 + 4 = 12 pixels off the right. A button spanning x 0 to 99 is drawn by the
            // base from 0 to 87, and its arrow then covers 89 to 96.
            plain.rect.setRight(plain.rect.right() - arrowSide - arrowGap);
            QProxyStyle::drawComplexControl(control, &plain, painter, widget);
            QStyleOption arrow(*button);
            const QRect r = button->rect;
            // Half the gap lies between the text part and the arrow. The extra pixel down brings
            // the arrow closer to the middle of the text than the rounded centre does.
            arrow.rect = QRect(r.right() - arrowSide - arrowGap / 2, r.center().y() - arrowSide / 2 + 1, arrowSide,
                               arrowSide);
            QProxyStyle::drawPrimitive(PE_IndicatorArrowDown, &arrow, painter, widget);
            return;
        }
    }
    QProxyStyle::drawComplexControl(control, option, painter, widget);
}

QSize ControlStyle::sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& size,
                                     const QWidget* widget) const {
    // The base's size has no room for an arrow beside the text; without the 12 pixels added below,
    // the narrowed button would squeeze its text.
    QSize s = QProxyStyle::sizeFromContents(type, option, size, widget);
    if (type == CT_ToolButton) {
        if (const auto* button = qstyleoption_cast<const QStyleOptionToolButton*>(option);
            button && opensMenuOnClick(*button))
            s.rwidth() += arrowSide + arrowGap;
    }
    return s;
}

}  // namespace vantrel
