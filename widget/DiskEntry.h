#pragma once
#include <QDateTime>
#include <QString>
#include <QtGlobal>

namespace vantrel::widget {

// What the widget shows at one moment: the free space of the volume that holds the home
// folder. A total below 1 means the capacity could not be read; every decision of the view
// tests the total for this, never the free size.
struct DiskEntry {
    QDateTime date;        // when the entry was made
    qint64 free = 0;       // bytes available to the user
    qint64 total = 0;      // bytes of the volume's capacity
    qint64 purgeable = 0;  // bytes the system could free beyond `free`
    QString volumeName;
};

// The entry of the placeholder and the gallery preview: 120 GB free of 500 GB, 4 GB that
// could be freed, on the home disk mounted at "/".
DiskEntry sampleDiskEntry();

// The volume of the user's home folder read now. An unreadable volume gives free, total and
// purgeable 0; the volume is named as the application names it (homeDiskName). Linux keeps
// no space that the system could free on demand, so purgeable stays 0 as in the application.
DiskEntry readDisk();

}  // namespace vantrel::widget
