#include "kit/Card.h"

#include "kit/Theme.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

namespace vantrel {

namespace {
constexpr qreal kRadius = 16;
}

QWidget* Card::fillingBox() {
    auto* w = new QWidget;
    w->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    return w;
}

Card::Card(qreal pad, QWidget* content, QWidget* parent) : QWidget(parent), content_(content) {
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    auto* layout = new QVBoxLayout(this);
    const int m = qRound(pad);
    layout->setContentsMargins(m, m, m, m);
    layout->setSpacing(0);
    if (content) {
        // A row with a trailing stretch keeps a content that does not grow at the leading
        // edge while its height still follows the width it gets (wrapped text).
        auto* row = new QHBoxLayout();
        row->setContentsMargins(0, 0, 0, 0);
        row->addWidget(content);
        if (!(content->sizePolicy().horizontalPolicy() & QSizePolicy::ExpandFlag)) row->addStretch(1);
        layout->addLayout(row);
        layout->addStretch(1);  // a card given more height keeps its content at the top
    }
}

void Card::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF outer = QRectF(rect());
    QPainterPath shape;
    shape.addRoundedRect(outer, kRadius, kRadius);
    p.fillPath(shape, Theme::card.resolve(this));
    QPen pen(Theme::line.resolve(this), 1);
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(outer.adjusted(0.5, 0.5, -0.5, -0.5), kRadius - 0.5, kRadius - 0.5);
}

}  // namespace vantrel
