#pragma once
#include "engine/Item.h"
#include "platform/tasks/Tasks.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QString>
#include <optional>

namespace vantrel {

// Which findings and how much swap lie on the home volume, as the overview's composition
// needs them. The answers are found off the main thread at low priority and kept: a
// finding's place is looked up once, the swap files at every probe. A new probe
// supersedes one under way, whose answer is dropped; it stops looking as soon as it is
// superseded or the program ends.
class HomeShareProbe : public QObject {
    Q_OBJECT
public:
    // Probes on `pool`, which outlives the model.
    explicit HomeShareProbe(platform::TaskPool& pool, QObject* parent = nullptr);

    // Looks at the swap files and at the findings of `items` not yet placed.
    void probe(const QList<Item>& items);
    bool probing() const { return slot_.running(); }

    // Whether the finding at `path` lies on the home volume; nothing until it is known.
    std::optional<bool> onHome(const QString& path) const;
    // The total size of the swap files on the home volume, once a probe has ended.
    qint64 swapFileBytes() const { return swapFileBytes_; }
    bool swapKnown() const { return swapKnown_; }

    // Whether every finding of `items` is placed, the swap is known and no probe runs.
    bool settled(const QList<Item>& items) const;

Q_SIGNALS:
    // A probe has ended with its answers.
    void changed();

private:
    QHash<QString, bool> onHome_;  // finding path: whether it lies on the home volume
    qint64 swapFileBytes_ = 0;
    bool swapKnown_ = false;
    platform::TaskSlot slot_;
};

}  // namespace vantrel
