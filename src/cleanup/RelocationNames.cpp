/*
 * Judges a stored record by the text of its paths alone, without looking at the disk.
 */
#include "cleanup/RelocationNames.h"

#include <QDir>

namespace vantrel {

bool isOwnBackupForm(const RelocationBackup& record) {
    const auto clean = [](const QString& p) { return p.startsWith(QLatin1Char('/')) && QDir::cleanPath(p) == p; };
    if (!clean(record.source) || !clean(record.backup) || record.source == QLatin1String("/")) return false;
    const QString prefix = record.source + QLatin1String(backupPrefix);
    if (!record.backup.startsWith(prefix)) return false;
    const QString id = record.backup.mid(prefix.size());
    // Without the slash test "/a/b.vantrel-backup-1/c", a path inside the backup, would pass too.
    return !id.isEmpty() && !id.contains(QLatin1Char('/'));
}

}  // namespace vantrel
