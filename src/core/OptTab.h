#pragma once
#include <QString>
#include <optional>

namespace vantrel {

// The four tabs of the optimizer page, in this order. Kept below the subsystems, since
// other pages name them too (the system page's memory advice names the heavy tab).
enum class OptTab { login, agents, hung, heavy };

QString optTabRawValue(OptTab tab);  // "Login Items", "Launch Agents", "Hung Applications", "Heavy Consumers"
std::optional<OptTab> optTabFromRawValue(const QString& raw);  // exact
QString optTabTitle(OptTab tab);                                // the tab's name, looked up

}  // namespace vantrel
