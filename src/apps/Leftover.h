#pragma once
#include <QString>
#include <QUuid>

namespace vantrel {

// A related file of an application, or data that no installed application owns any more.
struct Leftover {
    QUuid id = QUuid::createUuid();  // fresh for every search
    QString path;
    qint64 kb = 0;
    QString why;
    bool selected = false;
    bool measured = false;  // kb is complete
};

}  // namespace vantrel
