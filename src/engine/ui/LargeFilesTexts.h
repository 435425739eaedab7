#pragma once
#include "engine/BigFile.h"

#include <QDateTime>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

namespace vantrel {

// The wording and fixed choices of the large-files page and its bottom bar.

// The thresholds of the next search, in MB, and their labels ("> 500 MB", "> 1 GB").
const QList<int>& bigThresholdChoices();
QString bigThresholdLabel(int mb);

// The last-opened filter: days (0 for all) and its chip's title.
struct AgeChoice {
    int days;
    QString title;
};
QList<AgeChoice> bigAgeChoices();

// The line naming the search whose results are on show.
QString bigResultLine(int scanMinMB, const QDateTime& scannedAt);
QString bigFilterNote();

// How many files of each kind the results hold, and the kind picker's label for one.
QHash<FileKind, int> bigKindCounts(const QList<BigFile>& files);
QString bigKindLabel(FileKind kind, int count);

// The line above the rows: the first that applies.
enum class BigListState { searching, incomplete, stopped, noMatch, none };
BigListState bigListState(bool loading, bool scanFailed, bool noneVisible, bool scanStopped = false);
QString bigListStateText(BigListState state);
int bigListStateMargin(BigListState state);

// The bottom bar: the files that would go and their size.
QString bigSelectionTitle(qsizetype count, qint64 kb);
QString bigSelectionNote();

}  // namespace vantrel
