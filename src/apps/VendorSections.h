#pragma once
#include "apps/AppInfo.h"

#include <QList>
#include <QString>

namespace vantrel {

// The vendor an application is grouped under: its publisher, "Khác" when nothing names
// one (a fragment of its desktop-file ID is no publisher's name).
QString vendorKey(const AppInfo& app);

struct VendorSection {
    QString key;
    QList<AppInfo> apps;  // in the order they were given
};

// The applications grouped by vendor: the named publishers' groups first, the largest
// first and groups of one size by key (plain character order); "Khác" last, whatever its
// size.
QList<VendorSection> vendorSections(const QList<AppInfo>& apps);

}  // namespace vantrel
