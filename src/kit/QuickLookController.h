#pragma once
#include <QObject>
#include <QPointer>
#include <QString>
#include <memory>
#include <optional>

namespace vantrel::platform {
class TaskPool;
class TaskSlot;
}  // namespace vantrel::platform

class QWidget;

namespace vantrel {

// The preview window for one file. It shows an image or the beginning of a text file
// inside the application, and only the file's name and size for anything else: it never
// opens the file with another program and never runs it. One window for the process,
// showing the file of the latest show(). The file is read on the task pool, never on the
// window's thread: the window shows the file's name until its content comes back.
class QuickLookController : public QObject {
    Q_OBJECT
public:
    static QuickLookController& shared();
    ~QuickLookController() override;

    // The pool the files are read on, from now on; none stops the reading in flight and
    // shows names only. Set by the program's window (a test, with its own pool) and taken
    // away before the pool goes.
    void setTaskPool(platform::TaskPool* pool);

    void show(const QString& path);

    std::optional<QString> url() const { return url_; }
    int numberOfPreviewItems() const { return url_ ? 1 : 0; }
    QString previewItem(int index) const;

    QWidget* panel() const { return panel_; }

Q_SIGNALS:
    // The window shows what was read of the latest file.
    void loaded();

private:
    QuickLookController();
    void reloadData();

    std::optional<QString> url_;
    QPointer<QWidget> panel_;
    std::unique_ptr<platform::TaskSlot> reading_;
};

}  // namespace vantrel
