/*
 * Maps each optimizer tab to a fixed raw string and back, and to a title looked up for display.
 */
#include "core/OptTab.h"

#include "core/Tr.h"

namespace vantrel {

QString optTabRawValue(OptTab tab) {
    switch (tab) {
    case OptTab::login: return QStringLiteral("Login Items");
    case OptTab::agents: return QStringLiteral("Launch Agents");
    case OptTab::hung: return QStringLiteral("Hung Applications");
    case OptTab::heavy: return QStringLiteral("Heavy Consumers");
    }
    return {};
}

// Compares against optTabRawValue itself, so the two directions cannot disagree. A new tab must
// join the list in the loop too, or its string gives nullopt.
std::optional<OptTab> optTabFromRawValue(const QString& raw) {
    for (OptTab tab : {OptTab::login, OptTab::agents, OptTab::hung, OptTab::heavy})
        if (optTabRawValue(tab) == raw) return tab;
    return std::nullopt;
}

QString optTabTitle(OptTab tab) {
    switch (tab) {
    case OptTab::login: return Vantrel::tr("Login Items");
    case OptTab::agents: return Vantrel::tr("Launch Agents");
    case OptTab::hung: return Vantrel::tr("Ứng dụng treo");
    case OptTab::heavy: return Vantrel::tr("Tiêu tốn tài nguyên");
    }
    return {};
}

}  // namespace vantrel
