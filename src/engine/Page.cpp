/*
 * Keeps one table with a row per page and answers every lookup from it. Going from a page to its
 * texts indexes the table by the enum's value, while going from a text back to a page scans the
 * rows for an exact match. Titles are translated only when asked for, so the table itself holds
 * the untranslated text.
 */
#include "engine/Page.h"

#include "core/Tr.h"

namespace vantrel {

namespace {
struct PageInfo {
    Page page;
    const char* caseName;
    const char* raw;
    const char* icon;
};
// Rows must stand in the order of the enum, since info() uses the value as an index: Page::clean
// is 3 and must be the fourth row.
const PageInfo pageInfo[] = {
    {Page::simple, "simple", QT_TRANSLATE_NOOP("Vantrel", "Tình trạng dung lượng"), "checkmark.shield"},
    {Page::overview, "overview", QT_TRANSLATE_NOOP("Vantrel", "Tổng quan ổ đĩa"), "internaldrive"},
    {Page::map, "map", QT_TRANSLATE_NOOP("Vantrel", "Bản đồ dung lượng"), "chart.pie"},
    {Page::clean, "clean", QT_TRANSLATE_NOOP("Vantrel", "Dọn dẹp rác hệ thống"), "sparkles"},
    {Page::large, "large", QT_TRANSLATE_NOOP("Vantrel", "Tệp lớn"), "scalemass"},
    {Page::dupes, "dupes", QT_TRANSLATE_NOOP("Vantrel", "Tệp trùng lặp"), "doc.on.doc"},
    {Page::apps, "apps", QT_TRANSLATE_NOOP("Vantrel", "Ứng dụng"), "square.grid.2x2"},
    {Page::optimize, "optimize", QT_TRANSLATE_NOOP("Vantrel", "Tối ưu"), "speedometer"},
    {Page::system, "system", QT_TRANSLATE_NOOP("Vantrel", "Hệ thống"), "cpu"},
    {Page::basket, "basket", QT_TRANSLATE_NOOP("Vantrel", "Giỏ chờ xoá"), "tray.full"},
};
const PageInfo& info(Page p) { return pageInfo[static_cast<int>(p)]; }
}  // namespace

// Built on the first call and shared afterwards, so the reference stays valid for callers.
const QList<Page>& allPages() {
    static const QList<Page> pages = [] {
        QList<Page> l;
        for (const PageInfo& i : pageInfo) l << i.page;
        return l;
    }();
    return pages;
}

QString pageRawValue(Page page) { return QString::fromUtf8(info(page).raw); }
QString pageTitle(Page page) { return Vantrel::tr(info(page).raw); }
QString pageIcon(Page page) { return QString::fromLatin1(info(page).icon); }
QString pageCaseName(Page page) { return QString::fromLatin1(info(page).caseName); }

// Compares with the untranslated title, so text from pageTitle() in another language finds
// nothing.
std::optional<Page> pageFromRawValue(const QString& raw) {
    for (const PageInfo& i : pageInfo)
        if (raw == QString::fromUtf8(i.raw)) return i.page;
    return std::nullopt;
}

std::optional<Page> pageFromCaseName(const QString& name) {
    for (const PageInfo& i : pageInfo)
        if (name == QLatin1String(i.caseName)) return i.page;
    return std::nullopt;
}

}  // namespace vantrel
