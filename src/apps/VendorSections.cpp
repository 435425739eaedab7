#include "apps/VendorSections.h"

#include "core/Tr.h"

#include <QHash>
#include <QStringList>
#include <algorithm>

namespace vantrel {

namespace {

// Every word with its first letter in upper case and the others in lower case.
QString capitalizedWords(const QString& text) {
    QString out = text.toLower();
    bool start = true;
    for (QChar& c : out) {
        if (c.isLetterOrNumber()) {
            if (start) c = c.toUpper();
            start = false;
        } else {
            start = true;
        }
    }
    return out;
}

}  // namespace

QString vendorKey(const AppInfo& app) {
    if (app.bundleID.isEmpty()) return Vantrel::tr("Không rõ");
    const QStringList pieces = app.bundleID.split(QLatin1Char('.'), Qt::SkipEmptyParts);
    if (pieces.size() >= 2) return capitalizedWords(pieces[1]);
    return app.bundleID;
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
