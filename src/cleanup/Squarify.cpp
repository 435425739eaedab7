#include "cleanup/Squarify.h"

#include <algorithm>
#include <cmath>

namespace vantrel {

namespace {

// The worse aspect ratio in a row of `areas` laid along a side of length `side`: the
// larger of w² × amax / s² and s² / (w² × amin), with amin at least 1e-9 so that a zero
// area does not divide by zero. Not a number when the row has no area at all.
// The row is areas [first, last) of `weights` × `scale`.
double worst(const QList<double>& weights, double scale, qsizetype first, qsizetype last, double side) {
    double sum = 0, largest = 0, smallest = weights[first] * scale;
    for (qsizetype k = first; k < last; ++k) {
        const double a = weights[k] * scale;
        sum += a;
        largest = std::max(largest, a);
        smallest = std::min(smallest, a);
    }
    const double w2 = side * side, s2 = sum * sum;
    const double stretched = w2 * largest / s2, flattened = s2 / (w2 * std::max(smallest, 1e-9));
    if (std::isnan(stretched) || std::isnan(flattened)) return std::nan("");
    return std::max(stretched, flattened);
}

// The weights to lay out: a value that is not a number or below zero weighs nothing;
// infinite values share the area among themselves. Weights too large to add up, or so
// small that the area per unit of weight is no longer finite, are taken relative to the
// largest, which keeps their proportions.
QList<double> weightsOf(const QList<double>& values, double area) {
    QList<double> weights;
    weights.reserve(values.size());
    const bool infinite = std::any_of(values.begin(), values.end(), [](double v) { return std::isinf(v) && v > 0; });
    double largest = 0, total = 0;
    for (double v : values) {
        double w = std::isnan(v) || v < 0 ? 0 : v;
        if (infinite) w = std::isinf(w) ? 1 : 0;
        weights << w;
        largest = std::max(largest, w);
        total += w;
    }
    if (largest > 0 && (!std::isfinite(total) || !std::isfinite(area / total)))
        for (double& w : weights) w /= largest;
    return weights;
}

}  // namespace

QList<QRectF> squarify(const QList<double>& values, const QRectF& rect) {
    const qsizetype n = values.size();
    QList<QRectF> out;
    out.reserve(n);
    if (n == 0) return out;

    const bool finiteRect = std::isfinite(rect.x()) && std::isfinite(rect.y()) && std::isfinite(rect.width()) &&
                            std::isfinite(rect.height());
    if (!finiteRect || !(rect.width() > 0) || !(rect.height() > 0)) return QList<QRectF>(n, QRectF());
    // A rectangle whose area is past the largest double is laid out at a smaller scale
    // and scaled back: the same layout.
    const double unit = std::isfinite(rect.width() * rect.height()) ? 1.0 : std::max(rect.width(), rect.height());
    const double width = rect.width() / unit, height = rect.height() / unit;

    const QList<double> weights = weightsOf(values, width * height);
    double total = 0;
    for (double w : weights) total += w;
    if (!(total > 0)) return QList<QRectF>(n, QRectF());
    const double scale = width * height / total;

    // The remaining area, relative to the rectangle's origin, in the layout's scale.
    double rx = 0, ry = 0, rw = width, rh = height;
    auto place = [&](double x, double y, double w, double h) {
        out.append(QRectF(rect.x() + x * unit, rect.y() + y * unit, w * unit, h * unit));
    };
    qsizetype i = 0;
    while (i < n) {
        const double side = std::min(rw, rh);
        if (!(side > 0)) {
            out.append(QList<QRectF>(n - i, QRectF()));
            break;
        }
        // The row is values [first, i); each candidate's figures are worked out over the
        // whole row again (rows are short: the treemap passes at most 41 values).
        const qsizetype first = i++;
        while (i < n) {
            const double now = worst(weights, scale, first, i, side), next = worst(weights, scale, first, i + 1, side);
            // A tie joins the row; a figure that is not a number closes it.
            if (std::isnan(now) || std::isnan(next) || next > now) break;
            ++i;
        }
        double sum = 0;
        for (qsizetype k = first; k < i; ++k) sum += weights[k] * scale;
        const bool column = rw >= rh;  // the short side is the height: a column on the left
        // Rounding in what is left of the area can make the row thicker than the room
        // across it (by far more than rounding when the values lie many decades apart):
        // it never goes past the rectangle's edge.
        const double thickness = std::min(sum / side, column ? rw : rh);
        if (!(thickness > 0)) {
            // A row with no area (a zero, or a value too small against the others to have
            // an area, opening it): its tiles take no room where the remaining area
            // starts, and nothing is cut off.
            for (qsizetype k = first; k < i; ++k) place(rx, ry, 0, 0);
            continue;
        }
        double offset = 0;
        for (qsizetype k = first; k < i; ++k) {
            const double a = weights[k] * scale;
            // a / thickness, as the row's share of the side, so that the row never runs
            // past the side either.
            const double length = side * (a / sum);
            if (column)
                place(rx, ry + offset, thickness, length);
            else
                place(rx + offset, ry, length, thickness);
            offset += length;
        }
        if (column) {
            rx += thickness;
            rw -= thickness;
        } else {
            ry += thickness;
            rh -= thickness;
        }
    }
    return out;
}

}  // namespace vantrel
