/*
 * Text measures come from one hash: each method passes `measured` a kind letter and a captureless
 * function, and that function runs only when the key is missing. `wrappedLines` stands apart from
 * the hash and lays its text out anew on each call.
 */
#include "kit/RowMeasures.h"

#include <QFontMetrics>
#include <QTextLayout>
#include <QTextOption>

#include <algorithm>

namespace vantrel {

int RowMeasures::measured(QChar kind, const QFont& font, int width, const QString& text,
                          int (*measure)(const QFont&, int, const QString&)) {
    // The kind letter keeps measures of the same text apart: `advance`, `boxWidth` and
    // `marksAbove` all pass width 0, so without it they would read each other's values. A height
    // at width 120 gets a key beginning with "w120".
    const QString key = kind + QString::number(width) + QChar(0x1f) + font.key() + QChar(0x1f) + text;
    if (const auto it = known_.constFind(key); it != known_.cend()) return *it;
    // Checked only on a miss and before the insert, so the hash never holds more than 40001
    // entries.
    if (known_.size() > 40000) known_.clear();
    const int value = measure(font, width, text);
    known_.insert(key, value);
    return value;
}

int RowMeasures::advance(const QFont& font, const QString& text) {
    return measured(u'a', font, 0, text,
                    [](const QFont& f, int, const QString& t) { return QFontMetrics(f).horizontalAdvance(t); });
}

int RowMeasures::boxWidth(const QFont& font, const QString& text) {
    return measured(u'b', font, 0, text, [](const QFont& f, int, const QString& t) {
        return QFontMetrics(f).boundingRect(QRect(0, 0, 1 << 16, 1 << 16), Qt::AlignLeft | Qt::AlignTop, t).width();
    });
}

int RowMeasures::wrappedHeight(const QFont& font, int width, const QString& text) {
    return measured(u'w', font, width, text, [](const QFont& f, int w, const QString& t) {
        return QFontMetrics(f)
            .boundingRect(QRect(0, 0, w, 1 << 20), Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, t)
            .height();
    });
}

int RowMeasures::marksAbove(const QFont& font, const QString& text) {
    return measured(u'm', font, 0, text, [](const QFont& f, int, const QString& t) {
        const QFontMetrics fm(f);
        // The top is measured from the baseline and negative above it: a top of -18 with an ascent
        // of 15 gives 3, and a text that stays under the ascent gives 0.
        return std::max(0, -fm.tightBoundingRect(t).top() - fm.ascent());
    });
}

QString stackedMarksSample() { return QStringLiteral("ỄẾỀỂẪẤ"); }

QStringList wrappedLines(const QFont& font, const QString& text, int width, int most) {
    QStringList lines;
    if (text.isEmpty() || width <= 0) return lines;
    const QFontMetrics fm(font);
    QTextLayout layout(text, font);
    QTextOption wrap;
    wrap.setWrapMode(QTextOption::WordWrap);
    layout.setTextOption(wrap);
    layout.beginLayout();
    while (lines.size() < most) {
        QTextLine line = layout.createLine();
        if (!line.isValid()) break;
        line.setLineWidth(width);
        const bool last = lines.size() == most - 1;
        const int from = line.textStart();
        // The last allowed line takes all the text from its start, not just its own part, so that
        // the elision has something to cut.
        if (last && from + line.textLength() < text.size())
            lines << fm.elidedText(text.mid(from), Qt::ElideRight, width);
        else
            lines << text.mid(from, line.textLength()).trimmed();
    }
    layout.endLayout();
    return lines;
}

}  // namespace vantrel
