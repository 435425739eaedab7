/*
 * Paints a full-width track and, over it, a capsule for the completed share. The fraction is
 * stored as given and clamped only while painting, so callers may pass values outside the range.
 */
#include "kit/ProgressBar.h"

#include <QPainter>
#include <QPainterPath>

#include <cmath>

namespace vantrel {

ProgressBar::ProgressBar(double fraction, Theme::Color color, qreal h, QWidget* parent)
    : QWidget(parent), fraction_(fraction), color_(color), h_(h) {
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setFixedHeight(qRound(h));
}

void ProgressBar::setFraction(double fraction) {
    fraction_ = fraction;
    update();
}

void ProgressBar::setColor(Theme::Color color) {
    color_ = color;
    update();
}

double ProgressBar::clamped(double fraction) {
    // Tested first because comparisons with NaN are false: it would pass both range checks and
    // come back as NaN.
    if (std::isnan(fraction)) return 1.0;
    if (fraction < 0) return 0.0;
    if (fraction > 1) return 1.0;
    return fraction;
}

QSize ProgressBar::sizeHint() const { return {100, qRound(h_)}; }
// A minimum width of 0 lets a layout squeeze the bar without limit, while the height stays put.
QSize ProgressBar::minimumSizeHint() const { return {0, qRound(h_)}; }

namespace {
void capsule(QPainter& p, const QRectF& r, const QColor& color) {
    // A fraction of 0 ends here, leaving the bare track.
    if (r.width() <= 0 || r.height() <= 0) return;
    // Half the shorter side keeps a short fill round: 2 wide and 6 high gives a radius of 1.
    const qreal radius = std::min(r.width(), r.height()) / 2;
    QPainterPath path;
    path.addRoundedRect(r, radius, radius);
    p.fillPath(path, color);
}
}  // namespace

void ProgressBar::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF track(0, 0, width(), height());
    capsule(p, track, Theme::ink.opacity(0.08).resolve(this));
    capsule(p, QRectF(0, 0, width() * clamped(fraction_), height()), color_.resolve(this));
}

ProgressBar* progressBar(double fraction, Theme::Color color, qreal h, QWidget* parent) {
    return new ProgressBar(fraction, color, h, parent);
}

}  // namespace vantrel
