/*
 * Scores the contrast of two colours by the WCAG formula, and uses that score to shift a text
 * colour toward white or black until it is readable on a whole set of backgrounds. Alpha plays no
 * part in the score, so a translucent layer has to be flattened with over() first.
 */
#include "kit/Legibility.h"

#include <algorithm>
#include <cmath>

namespace vantrel {

namespace {
double linearChannel(double c) { return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); }
double relativeLuminance(const QColor& c) {
    return 0.2126 * linearChannel(c.redF()) + 0.7152 * linearChannel(c.greenF()) + 0.0722 * linearChannel(c.blueF());
}
}  // namespace

double contrast(const QColor& a, const QColor& b) {
    // Sorting by luminance makes the argument order irrelevant: white and black give 1.05 / 0.05 =
    // 21 either way.
    const double la = relativeLuminance(a), lb = relativeLuminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor readableOn(const QColor& fore, const QList<QColor>& backs, bool darkAppearance, double ratio) {
    const QColor target = darkAppearance ? QColor(Qt::white) : QColor(Qt::black);
    // Step 0 tries `fore` itself, so a colour that already passes, or an empty `backs`, returns at
    // once; each later step adds 5 % of the way.
    for (int step = 0; step <= 20; ++step) {
        const double t = step / 20.0;
        const QColor c = QColor::fromRgbF(float(fore.redF() + (target.redF() - fore.redF()) * t),
                                          float(fore.greenF() + (target.greenF() - fore.greenF()) * t),
                                          float(fore.blueF() + (target.blueF() - fore.blueF()) * t));
        if (std::all_of(backs.cbegin(), backs.cend(), [&](const QColor& b) { return contrast(c, b) >= ratio; }))
            return c;
    }
    // Reached when even the target misses `ratio` on some background, so the ratio is not
    // guaranteed.
    return target;
}

QColor over(const QColor& top, const QColor& bottom) {
    const double a = top.alphaF();
    return QColor::fromRgbF(float(top.redF() * a + bottom.redF() * (1 - a)),
                            float(top.greenF() * a + bottom.greenF() * (1 - a)),
                            float(top.blueF() * a + bottom.blueF() * (1 - a)));
}

}  // namespace vantrel
