#pragma once
#include <QList>
#include <QMetaType>
#include <QString>
#include <optional>

namespace vantrel {

// The ten pages of the main window, in sidebar order. The raw value is the page's
// Vietnamese title (what notifications carry); links use the case names.
enum class Page { simple, overview, map, clean, large, dupes, apps, optimize, system, basket };

const QList<Page>& allPages();
QString pageRawValue(Page page);  // the Vietnamese title
QString pageTitle(Page page);     // the title looked up for the current language
QString pageIcon(Page page);      // symbol name
QString pageCaseName(Page page);  // "simple", "overview", …
std::optional<Page> pageFromRawValue(const QString& raw);
std::optional<Page> pageFromCaseName(const QString& name);

}  // namespace vantrel

// Pages travel in signals, variants and test tables.
Q_DECLARE_METATYPE(vantrel::Page)
