#include "apps/VendorSections.h"

#include "core/Tr.h"

#include <QHash>
#include <QStringList>
#include <algorithm>

namespace vantrel {

QString vendorKey(const AppInfo& app) {
    if (!app.publisher.isEmpty()) return app.publisher;
    return Vantrel::tr("Khác");
}

QList<VendorSection> vendorSections(const QList<AppInfo>& apps) {
    QList<VendorSection> sections;
    QHash<QString, qsizetype> at;
    VendorSection unnamed{vendorKey(AppInfo()), {}};
    for (const AppInfo& a : apps) {
        // Grouped by the publisher itself: one that happens to be named like the section
        // of the others is not merged into it.
        if (a.publisher.isEmpty()) {
            unnamed.apps.append(a);
            continue;
        }
        auto it = at.constFind(a.publisher);
        if (it == at.constEnd()) {
            it = at.insert(a.publisher, sections.size());
            sections.append({a.publisher, {}});
        }
        sections[*it].apps.append(a);
    }
    std::sort(sections.begin(), sections.end(), [](const VendorSection& a, const VendorSection& b) {
        if (a.apps.size() != b.apps.size()) return a.apps.size() > b.apps.size();
        return a.key < b.key;
    });
    if (!unnamed.apps.isEmpty()) sections.append(std::move(unnamed));
    return sections;
}

}  // namespace vantrel
