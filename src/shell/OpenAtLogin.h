#pragma once
#include "platform/tasks/Tasks.h"

#include <QObject>
#include <QString>
#include <optional>

namespace vantrel {

// Opening the program at login, as a model: the autostart entry is read and written on the
// task pool, never on the main thread, so an entry that cannot be read at once (a named
// pipe, a slow drive) never holds up the window that shows it. Until the first answer the
// state is unknown.
class OpenAtLogin : public QObject {
    Q_OBJECT
public:
    // Works on `pool`, which outlives the model.
    explicit OpenAtLogin(platform::TaskPool& pool, QObject* parent = nullptr);

    // Whether the entry opens the program at login; nothing until it has been read.
    std::optional<bool> enabled() const { return enabled_; }
    // Whether a read or a change is under way.
    bool busy() const { return slot_.running(); }

    // Reads the entry again, unless a change is under way (its answer reads it too).
    void refresh();
    // Writes the entry starting `program` (or removes it, when it opens the program now),
    // then reads it back. Does nothing before the state is known or while busy.
    void toggle(const QString& program);

Q_SIGNALS:
    void changed();
    // A change has ended: `failure` is its description, nothing when the change was made;
    // `enabled` is what the entry says afterwards.
    void switched(const std::optional<QString>& failure, bool enabled);

private:
    std::optional<bool> enabled_;
    bool switching_ = false;
    platform::TaskSlot slot_;
};

}  // namespace vantrel
