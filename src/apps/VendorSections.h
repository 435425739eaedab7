#pragma once
#include "apps/AppInfo.h"

#include <QList>
#include <QString>

namespace vantrel {

// The vendor an application is grouped under: the second piece of its identifier
// capitalized (com.example.Editor: Example), the identifier itself when it has one piece,
// "Không rõ" when it has none.
QString vendorKey(const AppInfo& app);

struct VendorSection {
    QString key;
    QList<AppInfo> apps;  // in the order they were given
};

// The applications grouped by vendor: the largest groups first, groups of one size by key
// (plain character order).
QList<VendorSection> vendorSections(const QList<AppInfo>& apps);

}  // namespace vantrel
