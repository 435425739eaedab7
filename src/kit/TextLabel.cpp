#include "kit/TextLabel.h"

#include "kit/InkExtent.h"
#include "kit/Symbols.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QRegularExpression>
#include <QVBoxLayout>

namespace vantrel {

namespace {
// A wrapping label that asks for the width of its text on one line, and wraps only when
// it is given less.
class WrappingLabel : public QLabel {
public:
    using QLabel::QLabel;
    QSize sizeHint() const override {
        const QMargins m = contentsMargins();
        const int lineHeight = heightForWidth(QWIDGETSIZE_MAX);
        int width = fontMetrics().horizontalAdvance(text()) + m.left() + m.right();
        // The label's own layout may need a few pixels more than the advance.
        for (int extra = 0; extra < 16 && heightForWidth(width) > lineHeight; ++extra) ++width;
        return {width, heightForWidth(width)};
    }
};
}  // namespace

QString keepSizesWhole(const QString& text) {
    static const QRegularExpression sizeGap(QStringLiteral("(\\d) ([KMGT]B\\b)"));
    QString shown = text;
    return shown.replace(sizeGap, QStringLiteral("\\1\u00a0\\2"));
}

SymbolIcon::SymbolIcon(const QString& name, std::optional<Theme::Color> color, int side, QWidget* parent)
    : QWidget(parent), name_(name), color_(color) {
    setFixedSize(side, side);
}

void SymbolIcon::setSymbol(const QString& name) {
    name_ = name;
    update();
}

void SymbolIcon::setColor(std::optional<Theme::Color> color) {
    color_ = color;
    update();
}

void SymbolIcon::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor c = color_ ? color_->resolve(this) : palette().color(QPalette::WindowText);
    paintSymbol(p, QRectF(rect()), name_, c);
}

TextLabel::TextLabel(const QString& text, const QFont& font, std::optional<Theme::Color> color,
                     std::optional<QString> symbol, QWidget* parent)
    : QWidget(parent), color_(color), text_(text) {
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(5);
    const int side = QFontMetrics(font).ascent() + 2;
    icon_ = new SymbolIcon(symbol.value_or(QString()), color, side, this);
    icon_->setVisible(symbol.has_value());
    label_ = new WrappingLabel(keepSizesWhole(text), this);
    label_->setFont(font);
    label_->setWordWrap(true);
    label_->setTextFormat(Qt::PlainText);
    label_->setTextInteractionFlags(Qt::NoTextInteraction);
    // The symbol sits beside the first line: below the room kept for that line's marks.
    iconColumn_ = new QVBoxLayout();
    iconColumn_->setContentsMargins(0, 0, 0, 0);
    iconColumn_->addWidget(icon_);
    iconColumn_->addStretch(1);
    row->addLayout(iconColumn_);
    row->addWidget(label_, 1);
    setAccessibleName(text);
    fitInk();
    applyColor();
}

void TextLabel::setText(const QString& text) {
    text_ = text;
    label_->setText(keepSizesWhole(text));
    fitInk();
    setAccessibleName(text);
}

void TextLabel::fitInk() {
    // Room inside the label for marks that rise above the font's ascent (or hang below its
    // descent), which it would otherwise clip; the symbol moves down with the first line.
    keepInkInside(label_);
    iconColumn_->setContentsMargins(0, label_->contentsMargins().top(), 0, 0);
}

QString TextLabel::text() const { return text_; }

void TextLabel::setColor(std::optional<Theme::Color> color) {
    color_ = color;
    icon_->setColor(color);
    applyColor();
}

void TextLabel::setSelectable(bool on) {
    label_->setTextInteractionFlags(on ? Qt::TextSelectableByMouse : Qt::NoTextInteraction);
}

void TextLabel::setSymbol(std::optional<QString> symbol) {
    icon_->setSymbol(symbol.value_or(QString()));
    icon_->setVisible(symbol.has_value());
}

void TextLabel::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::PaletteChange || event->type() == QEvent::EnabledChange) applyColor();
}

void TextLabel::applyColor() {
    if (!color_) {
        if (label_->testAttribute(Qt::WA_SetPalette)) label_->setPalette(QPalette());
        return;
    }
    const QColor wanted = color_->resolve(palette());
    if (label_->testAttribute(Qt::WA_SetPalette) && label_->palette().color(QPalette::WindowText) == wanted) return;
    QPalette pal;  // only the text colour; the rest follows the surroundings
    for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        pal.setColor(group, QPalette::WindowText, wanted);
    label_->setPalette(pal);
}

}  // namespace vantrel
