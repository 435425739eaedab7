#pragma once
#include <QList>
#include <QString>

namespace vantrel {

// One folder of the access check: the text of its row and whether it could be listed.
struct AccessRow {
    QString text;
    bool readable = false;
};

// Tries to list the home folder, its shared cache folder ".cache" and the home trash
// (".local/share/Trash"), in this order.
// A folder that is missing or cannot be opened counts as unreadable; an empty one that
// opens is readable. Runs on any thread.
QList<AccessRow> checkAccess();

// Whether the folder's contents can be listed.
bool canListFolder(const QString& path);

}  // namespace vantrel
