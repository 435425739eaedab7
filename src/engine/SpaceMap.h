#pragma once
#include "engine/Entry.h"
#include "engine/MapListing.h"

#include <QList>
#include <QObject>
#include <QString>
#include <optional>

namespace vantrel {

// The space map's folder, its children with their sizes, the listing in progress and
// the entry highlighted in the views.
class SpaceMap : public QObject {
    Q_OBJECT
public:
    explicit SpaceMap(const QString& path, QObject* parent = nullptr) : QObject(parent), path_(path) {}

    const QString& path() const { return path_; }
    const QList<Entry>& entries() const { return entries_; }
    bool loading() const { return loading_; }
    bool readIssue() const { return readIssue_; }
    const std::optional<QString>& highlightedPath() const { return highlightedPath_; }

    void setHighlightedPath(const std::optional<QString>& path);

    // Whether the map has been listed (or is being listed) and its folder is at, inside or
    // around one of `paths`.
    bool shows(const QStringList& paths) const;

    // A listing's course: the folder on show changes at once, the entries when its
    // listing arrives; while it runs, the children measured so far may be shown (the
    // listing goes on).
    void begin(const QString& path);
    void progress(const MapListing& soFar);
    void finish(const MapListing& listing);

Q_SIGNALS:
    void changed();

private:
    QString path_;
    QList<Entry> entries_;
    bool loading_ = false;
    bool readIssue_ = false;
    std::optional<QString> highlightedPath_;
};

}  // namespace vantrel
