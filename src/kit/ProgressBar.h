#pragma once
#include "kit/Theme.h"

#include <QWidget>

namespace vantrel {

// A thin capsule bar: the track in faint ink, the filled part in its colour, as wide as
// the clamped fraction of the width offered, `h` points high.
class ProgressBar : public QWidget {
    Q_OBJECT
public:
    ProgressBar(double fraction, Theme::Color color, qreal h, QWidget* parent = nullptr);

    void setFraction(double fraction);
    void setColor(Theme::Color color);

    // The fraction within 0…1; a fraction that is not a number counts as full.
    static double clamped(double fraction);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    double fraction_;
    Theme::Color color_;
    qreal h_;
};

ProgressBar* progressBar(double fraction, Theme::Color color, qreal h, QWidget* parent = nullptr);

}  // namespace vantrel
