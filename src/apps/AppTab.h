#pragma once
#include <QList>
#include <QString>

namespace vantrel {

// The tabs of the applications page.
enum class AppTab { all, unused, leftovers, vendor };

inline const QList<AppTab>& allAppTabs() {
    static const QList<AppTab> tabs{AppTab::all, AppTab::unused, AppTab::leftovers, AppTab::vendor};
    return tabs;
}

// The tab's source text (its raw value) and its title in the interface language.
QString appTabRaw(AppTab tab);
QString appTabTitle(AppTab tab);

}  // namespace vantrel
