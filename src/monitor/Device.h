#pragma once
#include <QString>
#include <QUuid>

namespace vantrel {

// One mounted volume the user may take away (a removable or USB drive, a network or FUSE
// file system).
struct Device {
    QUuid id = QUuid::createUuid();  // new at every listing
    QString name;                    // the volume's label, else its mount folder's name
    QString url;                     // the mount folder
    qint64 total = 0;                // bytes; 0 when the system gives none
    qint64 free = 0;                 // available bytes; 0 when the system gives none
};

}  // namespace vantrel
