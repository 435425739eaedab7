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
    // The entry may be collected into the basket (canBasket, which resolves links):
    // examined by the listing too, so that the rows' basket buttons and menus only read it.
    bool basketable = false;
};

}  // namespace vantrel
