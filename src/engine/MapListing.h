#pragma once
#include "engine/Entry.h"

#include <QList>
#include <QString>
#include <stop_token>

namespace vantrel {

// The children of one folder with their sizes, largest first (equal sizes in the order
// their measurements finished). `readIssue` is set when the folder cannot be listed, a
// child was measured incompletely, or a child was left out because its name is not text
// exactly (never measured or listed under the text of another file: NativeName.h).
// Runs one measurement per child in parallel.
struct MapListing {
    QList<Entry> entries;
    bool readIssue = false;
};
MapListing listFolder(const QString& path, std::stop_token stop = {});

}  // namespace vantrel
