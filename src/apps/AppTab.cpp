/*
 * Maps each tab to two texts that share their Vietnamese source: appTabRaw stays the same in every
 * interface language, so it can identify a tab, while appTabTitle goes through translation and is
 * meant for display.
 */
#include "apps/AppTab.h"

#include "core/Tr.h"

namespace vantrel {

QString appTabRaw(AppTab tab) {
    switch (tab) {
    case AppTab::all: return QStringLiteral("Tất cả");
    case AppTab::unused: return QStringLiteral("Chưa dùng (>6 tháng)");
    case AppTab::leftovers: return QStringLiteral("Còn sót");
    case AppTab::vendor: return QStringLiteral("Theo nhà phát hành");
    }
    return {};
}

QString appTabTitle(AppTab tab) {
    switch (tab) {
    case AppTab::all: return Vantrel::tr("Tất cả");
    case AppTab::unused: return Vantrel::tr("Chưa dùng (>6 tháng)");
    case AppTab::leftovers: return Vantrel::tr("Còn sót");
    case AppTab::vendor: return Vantrel::tr("Theo nhà phát hành");
    }
    return {};
}

}  // namespace vantrel
