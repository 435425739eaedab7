#pragma once
#include <QString>
#include <QUuid>

namespace vantrel {

// One child of the folder shown by the space map.
struct Entry {
    QUuid id = QUuid::createUuid();
    QString name;
    QString path;
    qint64 kb = 1;  // at least 1
    bool isDir = false;
    // The folder may be moved to an external drive (canRelocate): examined by the listing,
    // off the window's thread, so that painting and menus read nothing.
    bool relocatable = false;
};

}  // namespace vantrel
