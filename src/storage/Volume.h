#pragma once
#include <QString>
#include <QUuid>

namespace vantrel {

// One mounted volume.
struct Volume {
    QUuid id = QUuid::createUuid();
    QString name;
    QString path;
    qint64 total = 0;  // bytes
    qint64 free = 0;   // available bytes
};

}  // namespace vantrel
