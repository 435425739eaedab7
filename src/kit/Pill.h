#pragma once
#include "kit/Theme.h"

#include <QWidget>

class QPainter;

namespace vantrel {

// The badge's font, the text it shows for `text` (in capitals, in the interface language's
// rules, so that every badge has one casing), its size around it, and the badge drawn in
// `rect` in the colour `color` resolves to for a dark or a light appearance.
QFont pillFont();
QString pillText(const QString& text);
QSize pillSize(const QString& text);
void paintPill(QPainter& painter, const QRect& rect, const QString& text, Theme::Color color, bool dark);

// A small badge: the text in capitals, in 10-pixel semibold on its colour at 16 % opacity.
class Pill : public QWidget {
    Q_OBJECT
public:
    Pill(const QString& text, Theme::Color color, QWidget* parent = nullptr);

    QString text() const { return text_; }
    void setText(const QString& text);
    void setColor(Theme::Color color);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString text_;
    Theme::Color color_;
};

}  // namespace vantrel
