#pragma once
#include "engine/Page.h"

#include <QList>
#include <QString>

namespace vantrel {

// What the sidebar lists: the pages of the mode, the section headings above them, the
// basket's count and the home volume's figures.

struct SidebarRow {
    Page page;
    QString heading;       // the section heading shown above the row; empty for none
    QString badge;         // the count on the basket row; empty for none
    bool current = false;  // the page shown
    bool operator==(const SidebarRow&) const = default;
};

// Simple mode lists only the cleanup page; in-depth mode every other page, in three
// sections.
QList<SidebarRow> sidebarRows(bool advanced, Page shown, int basketCount);

struct DiskFigures {
    QString total;    // the volume's size
    QString used;     // "<size> dùng"
    QString free;     // "<size> trống"
    double fraction;  // used part of the total, for the bar
};
DiskFigures diskFigures(qint64 totalBytes, qint64 freeBytes);

}  // namespace vantrel
