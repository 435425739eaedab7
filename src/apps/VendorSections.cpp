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
    for (const AppInfo& a : apps) {
        const QString key = vendorKey(a);
        auto it = at.constFind(key);
        if (it == at.constEnd()) {
            it = at.insert(key, sections.size());
            sections.append({key, {}});
        }
        sections[*it].apps.append(a);
    }
    std::sort(sections.begin(), sections.end(), [](const VendorSection& a, const VendorSection& b) {
        if (a.apps.size() != b.apps.size()) return a.apps.size() > b.apps.size();
        return a.key < b.key;
    });
    return sections;
}

}  // namespace vantrel
