#pragma once
#include <QList>
#include <QString>
#include <QUuid>
#include <optional>

namespace vantrel {

// One login item: an autostart entry that starts with the session.
struct LoginItem {
    QUuid id;      // new at every load
    QString file;  // the entry's file name: what identifies it, and what removal acts on
    QString name;  // its display name, shown only
    QString path;  // the entry file that counts (the user's copy, else the system's)
    QString icon;  // the entry's icon: a theme name or an absolute file; empty when none
};

struct LoginItemsLoad {
    QList<LoginItem> items;
    std::optional<QString> error;  // absent on success
};

// The login items of the current desktop, the user's entries first. Reads two folders;
// meant for a worker.
LoginItemsLoad loadLoginItems();

}  // namespace vantrel
