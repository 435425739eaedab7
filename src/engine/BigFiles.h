#pragma once
#include "engine/BigFile.h"
#include "engine/BigFileSearch.h"

#include <QDateTime>
#include <QList>
#include <QObject>
#include <QSet>
#include <QUuid>
#include <optional>

namespace vantrel {

// The large-file search: its filters, the files of the last search with their
// selection, the search in progress and how the last one ended.
class BigFiles : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    const QList<BigFile>& files() const { return files_; }
    const QUuid& request() const { return request_; }
    bool loading() const { return loading_; }
    int minMB() const { return minMB_; }
    int ageDays() const { return ageDays_; }
    std::optional<FileKind> kind() const { return kind_; }
    const std::optional<QDateTime>& scannedAt() const { return scannedAt_; }
    int scanMinMB() const { return scanMinMB_; }
    bool scanFailed() const { return scanFailed_; }
    // The last search was stopped by the user before it had looked everywhere.
    bool scanStopped() const { return scanStopped_; }

    void setMinMB(int mb);
    void setAgeDays(int days);
    void setKind(std::optional<FileKind> kind);
    void setSelected(const QUuid& id, bool selected);

    // The files that pass the kind and age filters, and those of them that are selected
    // and may go to the Trash (never-level locations excepted).
    QList<BigFile> visible() const;
    QList<BigFile> trashable() const;

    // A search's course. A start names a new request; the end keeps the selection of
    // the paths found again. A search that could not start keeps the list and is
    // reported as failed.
    void begin(const QUuid& request);
    // Files the search in progress has found so far: the first batch takes the place of
    // the last search's list, each batch joins the list in its order. The selection of a
    // path listed before is kept.
    void addFound(const QList<BigFile>& batch);
    void finish(const BigFileSearch& search, int minMB, const QDateTime& when);
    void failToStart();

    // Files that left their place (moved to the Trash) leave the list.
    void removePaths(const QSet<QString>& paths);
    // After a file change: the listed files at or inside `changed` that are no longer
    // there leave the list.
    void forgetGone(const QStringList& changed);

Q_SIGNALS:
    void changed();

private:
    QList<BigFile> files_;
    QUuid request_ = QUuid::createUuid();
    bool loading_ = false;
    int minMB_ = 500;
    int ageDays_ = 0;
    std::optional<FileKind> kind_;
    std::optional<QDateTime> scannedAt_;
    int scanMinMB_ = 500;
    bool scanFailed_ = false;
    // While a search shows what it has found so far: the paths selected in the list it
    // took the place of.
    bool showsPartial_ = false;
    QSet<QString> carriedSelection_;
    bool scanStopped_ = false;
};

}  // namespace vantrel
