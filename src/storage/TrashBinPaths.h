#pragma once
#include <QString>
#include <QStringList>

namespace vantrel {

// The user's trash folders that exist as real folders of the user's own, reached without
// following any link: the home trash ("Trash" in the user's data folder), then each
// volume's per-user trash; one folder reached through two paths is listed once.
QStringList trashBinPaths();

// Whether a path has the form of one of the user's trash folders: the home trash, or a
// volume's "<top>/.Trash/<uid>" or "<top>/.Trash-<uid>". Only the text is compared.
bool isTrashBinPath(const QString& path);

}  // namespace vantrel
