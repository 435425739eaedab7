#pragma once
#include "kit/Theme.h"

#include <QWidget>

namespace vantrel {

// A small badge: the text, as given, in 10-point semibold on its colour at 16 % opacity.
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
