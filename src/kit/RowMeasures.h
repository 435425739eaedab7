#pragma once
#include <QFont>
#include <QHash>
#include <QString>
#include <QStringList>

namespace vantrel {

// Measures of the texts rows show, kept for a delegate's life: shaping a text is the
// costly part of laying out a row, and lists repeat their texts. Old measures go once
// there are many.
class RowMeasures {
public:
    int advance(const QFont& font, const QString& text);
    // The width of the text's box, as a label of it would be (it can pass the advance).
    int boxWidth(const QFont& font, const QString& text);
    // The height of `text` wrapped at word boundaries to `width`.
    int wrappedHeight(const QFont& font, int width, const QString& text);
    // How far marks stacked on a letter of `text` rise above the font's ascent.
    int marksAbove(const QFont& font, const QString& text);

private:
    QHash<QString, int> known_;
    int measured(QChar kind, const QFont& font, int width, const QString& text, int (*measure)(const QFont&, int, const QString&));
};

// The room the tallest Vietnamese capitals (two stacked marks) need above the ascent.
QString stackedMarksSample();

// `text` wrapped at word boundaries to `width` on at most `most` lines; the last one is
// shortened where the text goes on.
QStringList wrappedLines(const QFont& font, const QString& text, int width, int most);

}  // namespace vantrel
