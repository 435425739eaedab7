/*
 * Builds the values the sidebar draws, without touching a widget. The rows come from one of two
 * fixed page lists, and headingAbove() hangs each section heading on the page that opens the
 * section, so moving a page in the list moves its heading with it.
 */
#include "window/SidebarRows.h"

#include "core/Format.h"
#include "core/Tr.h"

#include <algorithm>

namespace vantrel {

namespace {
QString headingAbove(Page page) {
    switch (page) {
    case Page::overview: return Vantrel::tr("DUNG LƯỢNG");
    case Page::clean: return Vantrel::tr("DỌN DẸP");
    case Page::optimize: return Vantrel::tr("THEO DÕI");
    default: return {};
    }
}
}  // namespace

QList<SidebarRow> sidebarRows(bool advanced, Page shown, int basketCount) {
    static const QList<Page> simple = {Page::simple};
    static const QList<Page> inDepth = {Page::overview, Page::map,    Page::large,    Page::dupes, Page::clean,
                                        Page::apps,     Page::basket, Page::optimize, Page::system};
    QList<SidebarRow> rows;
    for (Page page : advanced ? inDepth : simple) {
        SidebarRow row{page, advanced ? headingAbove(page) : QString(), {}, page == shown};
        // A plain count, the same in every language.
        if (page == Page::basket && basketCount > 0) row.badge = QString::number(basketCount);
        rows << row;
    }
    return rows;
}

// The fraction's divisor is at least 1, so a volume not read yet (0 and 0) gives 0 / 1 = 0.
DiskFigures diskFigures(qint64 totalBytes, qint64 freeBytes) {
    const qint64 used = totalBytes - freeBytes;
    return {bytes(totalBytes), Vantrel::tr("%1 dùng").arg(bytes(used)), Vantrel::tr("%1 trống").arg(bytes(freeBytes)),
            double(used) / double(std::max<qint64>(totalBytes, 1))};
}

}  // namespace vantrel
