#pragma once
#include <QFont>
#include <QRect>
#include <QSize>
#include <QString>
#include <optional>

class QPainter;

namespace vantrel {

// The row inside the kit's buttons: an optional symbol, then the title, 6 points apart,
// centred in the button with the given margins.
struct ButtonLabel {
    QString title;
    std::optional<QString> icon;
    QFont font;
    int padX = 0;
    int padY = 0;

    QSize size() const;
    void paint(QPainter& painter, const QRect& bounds, const QColor& color) const;
};

}  // namespace vantrel
