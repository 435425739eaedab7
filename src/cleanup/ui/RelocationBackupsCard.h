#pragma once
#include "engine/RelocationBackup.h"

#include <QList>
#include <QPointer>
#include <QWidget>

class QVBoxLayout;

namespace vantrel {

class GhostButton;
class RefreshLater;
class RelocationVM;
class VM;

// The kept backups of relocated folders, on the space map: a card with one entry per
// record (the folder's name and size, the backup's path, a note that no space is freed
// yet, and buttons to show the backup, to show the copy and to clean the backup). Hidden
// while there is no record; the buttons are disabled while files are changing.
class RelocationBackupsCard : public QWidget {
    Q_OBJECT
public:
    RelocationBackupsCard(VM& vm, RelocationVM& reloc, QWidget* parent = nullptr);

private:
    void refresh();
    void rebuild();
    void reveal(const QString& path);

    VM& vm_;
    RelocationVM& reloc_;
    QVBoxLayout* rows_;
    QList<RelocationBackup> shown_;  // the records the entries were built for
    QList<QPointer<GhostButton>> buttons_;
    RefreshLater* refreshSoon_ = nullptr;
};

}  // namespace vantrel
