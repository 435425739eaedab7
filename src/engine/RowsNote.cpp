#include "engine/RowsNote.h"

#include "core/Format.h"
#include "core/Nesting.h"
#include "core/Sizes.h"
#include "core/Tr.h"

#include <QSet>
#include <QStringList>

namespace vantrel {

QString rowsNote(const QList<Item>& rows, const QList<Item>& all, qint64 totalKB, bool keptCounted) {
    qint64 sum = 0;
    QStringList rowPaths;  // of the rows the total counts
    QSet<QString> listed;  // of every row
    for (const Item& it : rows) {
        listed.insert(it.path);
        if (it.noDelete && !keptCounted) continue;
        sum = addSizes(sum, it.kb);
        rowPaths << it.path;
    }
    // Figures that read the same say nothing that needs explaining.
    if (fmt(sum) == fmt(totalKB)) return {};
    const QSet<QString> counted(rowPaths.cbegin(), rowPaths.cend());

    // Findings of other lists inside a row: the row's total leaves them to their own list.
    // Only the outermost are named; one deeper inside is part of its size already.
    QList<Item> inside;
    QStringList insidePaths;
    for (const Item& it : all) {
        if (listed.contains(it.path) || insidePaths.contains(it.path)) continue;
        for (const QString& row : rowPaths) {
            if (!isInside(it.path, row)) continue;
            inside << it;
            insidePaths << it.path;
            break;
        }
    }
    const QSet<QString> outermost = nonNested(insidePaths);
    QStringList named;
    for (const Item& it : std::as_const(inside))
        if (outermost.contains(it.path)) named << QStringLiteral("%1 (%2)").arg(it.display(), fmt(it.kb));

    // Rows inside other rows of the list, or one location listed twice.
    const bool nested = counted.size() < rowPaths.size() || nonNested(rowPaths).size() < counted.size();

    QStringList lines;
    if (nested || named.isEmpty())
        lines << Vantrel::tr("Các dòng cộng lại %1; phần nằm trong nhau không tính hai lần").arg(fmt(sum));
    if (!named.isEmpty())
        lines << Vantrel::tr("Tổng không gồm phần tính ở nhóm khác: %1").arg(named.join(QStringLiteral(", ")));
    return lines.join(QLatin1Char('\n'));
}

}  // namespace vantrel
