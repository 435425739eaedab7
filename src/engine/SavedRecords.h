#pragma once
#include "storage/BasketItem.h"
#include "engine/RelocationBackup.h"
#include "platform/tasks/Tasks.h"

#include <QList>
#include <QObject>
#include <QSet>

namespace vantrel {

// The lists kept between launches: the basket of paths set aside for the Trash, and
// the backups left by relocations. Read from the settings when created; a stored value
// that does not decode is kept under a second key before its list starts afresh. Lives
// on the main thread; its checks and writes run on `pool`, which outlives it.
class SavedRecords : public QObject {
    Q_OBJECT
public:
    explicit SavedRecords(platform::TaskPool& pool, QObject* parent = nullptr);

    const QList<BasketItem>& basket() const { return basket_; }
    const QList<RelocationBackup>& relocationBackups() const { return relocationBackups_; }

    void setBasket(const QList<BasketItem>& list);
    void setRelocationBackups(const QList<RelocationBackup>& list);
    // Writes the list as it stands to the settings file, on the pool; a failed write is
    // said by the settings' writeFailed.
    void saveBasket();
    void saveRelocationBackups();

    bool inBasket(const QString& path) const;
    qint64 basketKB() const;  // held at the largest size rather than wrapping round

    // The stored lists that did not decode when they were read, and the keys their values
    // were kept under.
    struct KeptAside {
        QString key;
        QString keptAs;
    };
    const QList<KeptAside>& keptAside() const { return keptAside_; }
    // Entries that left their place leave the basket, which is then saved.
    void removeFromBasket(const QSet<QString>& paths);
    // After a file change: the basket entries at or inside `changed` that are no longer
    // there leave the basket.
    void forgetGone(const QStringList& changed);

    // The user's edits, each saved at once. Adding examines the path on the pool first
    // (canBasket resolves links), then adds on this thread; it is refused (nothing
    // changes, nothing is saved) when the path may not enter the basket or the basket
    // already holds it; an added folder takes in the entries inside it. Additions are
    // examined in the order asked. An addition whose write fails is taken out again when
    // the write's outcome comes back (the failure itself is said by writeFailed).
    void addToBasket(const BasketItem& entry);
    // Whether an addition is being examined or a write of the basket has not come back.
    bool basketBusy() const { return checking_.running() || writing_.running() || !waiting_.isEmpty(); }
    // Takes out the entries at exactly this path (a path held only inside a folder entry
    // stays held), then saves.
    void takeFromBasket(const QString& path);
    // Empties the basket, then saves.
    void clearBasket();

Q_SIGNALS:
    void changed();

private:
    void examineNext();
    void add(const BasketItem& entry);
    // The outcome of the write of `written`: on failure the additions since the last
    // write that succeeded are taken out again.
    void settle(bool ok, const QList<BasketItem>& written);

    QList<BasketItem> basket_;
    QList<RelocationBackup> relocationBackups_;
    QList<KeptAside> keptAside_;

    QList<BasketItem> waiting_;             // additions not yet examined
    QList<BasketItem> unconfirmed_;         // additions whose write has not come back
    QList<BasketItem> beforeUnconfirmed_;   // the basket before the first of them
    QList<BasketItem> afterUnconfirmed_;    // the basket right after the last of them
    platform::TaskSlot checking_;
    // A later write supersedes an earlier one: it writes the values as they stand then.
    platform::TaskSlot writing_;
};

}  // namespace vantrel
