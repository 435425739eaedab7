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
};

}  // namespace vantrel
