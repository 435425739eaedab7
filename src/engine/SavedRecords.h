#pragma once
#include "storage/BasketItem.h"
#include "engine/RelocationBackup.h"

#include <QList>
#include <QObject>
#include <QSet>

namespace vantrel {

// The lists kept between launches: the basket of paths set aside for the Trash, and
// the backups left by relocations. Read from the settings when created; a stored value
// that does not decode is kept under a second key before its list starts afresh.
class SavedRecords : public QObject {
    Q_OBJECT
public:
    explicit SavedRecords(QObject* parent = nullptr);

    const QList<BasketItem>& basket() const { return basket_; }
    const QList<RelocationBackup>& relocationBackups() const { return relocationBackups_; }

    void setBasket(const QList<BasketItem>& list);
    void setRelocationBackups(const QList<RelocationBackup>& list);
    // Writes the list as it stands to the settings file; false when it was not written.
    bool saveBasket();
    bool saveRelocationBackups();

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

    // The user's edits, each saved at once. Adding is refused (nothing changes, nothing
    // is saved) when the path may not enter the basket or the basket already holds it;
    // an added folder takes in the entries inside it. Returns whether it was added: an
    // entry that could not be saved is taken out again.
    bool addToBasket(const BasketItem& entry);
    // Takes out the entries at exactly this path (a path held only inside a folder entry
    // stays held), then saves.
    void takeFromBasket(const QString& path);
    // Empties the basket, then saves.
    void clearBasket();

Q_SIGNALS:
    void changed();

private:
    QList<BasketItem> basket_;
    QList<RelocationBackup> relocationBackups_;
    QList<KeptAside> keptAside_;
};

}  // namespace vantrel
