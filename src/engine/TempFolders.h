#pragma once
#include "storage/MeasureDisk.h"
#include "engine/Item.h"

#include <QList>
#include <QString>
#include <stop_token>

namespace vantrel {

// The user's own folders in the shared temporary folder: which entries count, whether one
// holds build data that can be recreated, and the scan's findings for them.

// The shared temporary folder with symbolic links resolved (the form the kernel, and so
// lsof, reports paths in); the folder itself when it cannot be resolved.
QString sharedTmpFolder();

// The shared temporary folder as it is named without resolving links. Differs from
// sharedTmpFolder() only when the folder is reached through a link; a command line may
// name a temporary folder either way.
QString sharedTmpShortForm();

// Whether the folder looks like build data that the build tool recreates: "info.plist",
// "Build" and one of "ModuleCache.noindex" or "Index.noindex" exist in it.
bool isDerivedData(const QString& path);

// Whether the path, links resolved, is a visible direct child of the shared temporary
// folder owned by the user running this program.
bool isUserTmpPath(const QString& path);

// The findings for the user's temporary folders of at least minKB KB, each measured in
// parallel, graded and checked for use. Blocks until every measurement is done.
// An entry whose name is not text exactly is never a finding (NativeName.h). `found`,
// when given, receives the sub-folders that removal may not touch, found while each folder
// was measured.
QList<Item> userTmpItems(qint64 minKB, std::stop_token stop = {}, const BlockersFound& found = {});

}  // namespace vantrel
