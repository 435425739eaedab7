#pragma once
#include <Qt>

namespace vantrel {

// The roles of the lists of files and folders the pages show (large files, the basket),
// shared so that one delegate paints the rows of either. Qt::DisplayRole is the last
// component of the path; Qt::CheckStateRole is answered only by rows with a tick box.
struct FileRow {
    enum Role {
        IdRole = Qt::UserRole + 1,  // the row's identity: a QUuid (large files) or the path (basket)
        PathRole,                   // the full path
        DisplayPathRole,            // the path in "~/" form
        AdviceRole,                 // the covering rule's reason, else the advice for the file's kind
        SizeTextRole,               // the size, formatted
        KbRole,                     // qint64: the size in KB
        LevelRole,                  // int(Level) of the covering rule; invalid when no rule covers it
        LockedRole,                 // bool: a never rule covers the path, so it cannot be selected
        KindRole,                   // int(FileKind) of the path
        FolderRole,                 // bool: a folder exists at the path (basket rows)
        OpenedTextRole,             // when the file was last opened, as relative text (large files)
        BasketRole,                 // int(BasketMark): what the path's basket button offers
        BasketCoverRole,            // the folder entry of the basket that holds the path, if any
    };
};

}  // namespace vantrel
