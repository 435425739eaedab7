#pragma once
#include "core/Level.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <QUuid>

namespace vantrel {

enum class CleanGroup;

// One finding of a scan. Path, level and reason never change: a finding whose reason
// must change is replaced by a new Item with a new id.
struct Item {
    QUuid id = QUuid::createUuid();
    QString path;
    Level level = Level::safe;
    QString why;
    qint64 kb = 0;          // KB of 1024 bytes, after deducting other users' sub-folders
    bool orphan = false;    // application data matching no installed application
    bool noDelete = false;  // listed but never removed
    bool inUse = false;     // a temporary folder some process is using
    // Sub-folders owned by other users, which removal keeps: the file system's bytes, as
    // their text form can name a different folder. Never act on a decoded form of them.
    QList<QByteArray> foreign;
    bool selected = false;

    QString display() const;  // path in "~/" form
    CleanGroup group() const;
    bool selectable() const { return level != Level::never && !noDelete && !inUse; }
};

}  // namespace vantrel
