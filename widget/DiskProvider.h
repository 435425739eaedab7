#pragma once
#include "DiskEntry.h"

#include <QDateTime>
#include <QList>
#include <functional>

namespace vantrel::widget {

// The entries to show and when to read again.
struct DiskTimeline {
    QList<DiskEntry> entries;
    QDateTime reloadAt;
};

// How often the widget reads the disk again, in seconds.
inline constexpr int reloadSeconds = 900;

// Builds the widget's entries. The reader is readDisk() unless a test gives another.
class DiskProvider {
public:
    using Reader = std::function<DiskEntry()>;
    explicit DiskProvider(Reader reader = readDisk) : read_(std::move(reader)) {}

    // The sample entry, shown before anything was read.
    DiskEntry placeholder() const;
    // The sample entry for a gallery preview, else the disk read now.
    DiskEntry snapshot(bool preview) const;
    // One entry read now, and a reload `reloadSeconds` after `now`.
    DiskTimeline timeline(const QDateTime& now) const;

private:
    Reader read_;
};

}  // namespace vantrel::widget
