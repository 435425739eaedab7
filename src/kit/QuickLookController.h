#pragma once
#include <QObject>
#include <QPointer>
#include <QString>
#include <optional>

class QWidget;

namespace vantrel {

// The preview window for one file. It shows an image or the beginning of a text file
// inside the application, and only the file's name and size for anything else: it never
// opens the file with another program and never runs it. One window for the process,
// showing the file of the latest show().
class QuickLookController : public QObject {
    Q_OBJECT
public:
    static QuickLookController& shared();

    void show(const QString& path);

    std::optional<QString> url() const { return url_; }
    int numberOfPreviewItems() const { return url_ ? 1 : 0; }
    QString previewItem(int index) const;

    QWidget* panel() const { return panel_; }

private:
    QuickLookController() = default;
    void reloadData();

    std::optional<QString> url_;
    QPointer<QWidget> panel_;
};

}  // namespace vantrel
