/*
 * Shows one file at a time in a reusable window, in two stages. show() records the path and
 * reloadData() puts up the name at once; readPreview() then gathers the content on the task pool,
 * and the result comes back to present(), which picks the page to show. The two sides share only
 * the path and a PreviewContent, both passed by value or const reference, so the reading code
 * touches no widget.
 */
#include "kit/QuickLookController.h"

#include "core/Format.h"
#include "kit/ButtonKeys.h"
#include "kit/TextLabel.h"
#include "kit/TextStyle.h"
#include "platform/tasks/FileSystemWatch.h"
#include "platform/tasks/Tasks.h"

#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QLabel>
#include <QPlainTextEdit>
#include <QStackedWidget>
#include <QStringDecoder>
#include <QVBoxLayout>

#include <filesystem>
#include <system_error>

namespace vantrel {

namespace {
constexpr qint64 kTextLimit = 512 * 1024;  // the beginning of a long text is enough
constexpr int kImageSide = 1600;           // larger pictures are read scaled down

// Only regular files are read: a pipe or a device could block or never end.
bool isRegularFile(const QString& path) {
    std::error_code ec;
    // The error_code overload reports a missing or unreadable path as false instead of throwing.
    // Symbolic links are followed, so a link to a regular file passes.
    return std::filesystem::is_regular_file(std::filesystem::path(QFile::encodeName(path).toStdString()), ec);
}

// What the preview shows of a file, read on the task pool.
struct PreviewContent {
    QImage image;                // a picture, when the file is one
    std::optional<QString> text;  // else the beginning of a text
    std::optional<qint64> size;  // else the size of a regular file
};

// Gives nothing when the file cannot be opened, holds a zero byte (taken as a sign of binary
// data), or was read whole and is not valid UTF-8. An empty file counts as text and shows a blank
// page.
std::optional<QString> readText(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return std::nullopt;
    const QByteArray data = f.read(kTextLimit);
    if (data.contains('\0')) return std::nullopt;
    QStringDecoder decoder(QStringDecoder::Utf8);
    QString text = decoder.decode(data);
    // Only a file of at most 524288 bytes is rejected for bad bytes; a longer one is shown anyway,
    // with replacement characters where decoding failed.
    if (decoder.hasError() && f.size() <= kTextLimit) return std::nullopt;  // not UTF-8 text
    return text;
}

// Tries picture, then text, then size, and stops at the first that works. A path that is not a
// regular file gives an empty result, which shows as the name alone. It builds a QImage, not a
// QPixmap, because pixmaps belong to the window's thread.
PreviewContent readPreview(const QString& path) {
    platform::fileSystemWork(platform::FileSystemWork::fileContents);
    PreviewContent out;
    if (!isRegularFile(path)) return out;
    QImageReader reader(path);
    // Judges by the bytes, so a picture with the wrong file extension is still recognised.
    reader.setDecideFormatFromContent(true);
    reader.setAutoTransform(true);
    if (reader.canRead()) {
        const QSize natural = reader.size();
        // A 4000 by 3000 picture is read at 1600 by 1200. The box is square, so the limit also
        // holds once setAutoTransform() has turned the picture. When the format cannot tell its
        // size beforehand, the picture is read in full.
        if (natural.isValid() && (natural.width() > kImageSide || natural.height() > kImageSide))
            reader.setScaledSize(natural.scaled(kImageSide, kImageSide, Qt::KeepAspectRatio));
        out.image = reader.read();
        // canRead() looks only at the start of the data, so decoding can still fail; the file is
        // then tried as text.
        if (!out.image.isNull()) return out;
    }
    out.text = readText(path);
    if (!out.text) out.size = QFileInfo(path).size();
    return out;
}

// A stack of three pages, added in the order picture, text, name with size. start() and present()
// reach the last one by its index, 2, so a new page has to go after it or those indexes must
// change.
class PreviewPanel : public QWidget {
public:
    PreviewPanel() : QWidget(nullptr, Qt::Window) {
        setObjectName(QStringLiteral("preview.panel"));
        resize(720, 540);
        closeWithKeys(this);
        auto* layout = new QVBoxLayout(this);
        layout->setContentsMargins(0, 0, 0, 0);
        stack_ = new QStackedWidget(this);
        layout->addWidget(stack_);

        image_ = new QLabel(this);
        image_->setObjectName(QStringLiteral("preview.image"));
        image_->setAlignment(Qt::AlignCenter);
        stack_->addWidget(image_);

        text_ = new QPlainTextEdit(this);
        text_->setObjectName(QStringLiteral("preview.text"));
        text_->setReadOnly(true);
        text_->setFont(textFont(TextStyle::body, FontDesign::monospaced));
        stack_->addWidget(text_);

        auto* other = new QWidget(this);
        auto* otherLayout = new QVBoxLayout(other);
        otherLayout->addStretch(1);
        name_ = new TextLabel(QString(), textFont(TextStyle::headline), std::nullopt, QStringLiteral("doc"), other);
        name_->setObjectName(QStringLiteral("preview.name"));
        size_ = new TextLabel(QString(), textFont(TextStyle::callout), Theme::secondary, std::nullopt, other);
        otherLayout->addWidget(name_, 0, Qt::AlignHCenter);
        otherLayout->addWidget(size_, 0, Qt::AlignHCenter);
        otherLayout->addStretch(1);
        stack_->addWidget(other);
    }

    // The file's name alone, until what was read of it comes (show).
    void start(const QString& path) {
        const QString name = QFileInfo(path).fileName();
        setWindowTitle(name);
        // Emptying both pages drops the previous file's content while the new one is being read.
        text_->clear();
        image_->clear();
        name_->setText(name);
        size_->setText(QString());
        stack_->setCurrentIndex(2);
    }

    void present(const PreviewContent& content) {
        if (!content.image.isNull()) {
            QPixmap pm = QPixmap::fromImage(content.image);
            // Leaves 12 pixels around the picture. In a 720 by 540 window the room is 696 by 516,
            // so a 1600 by 1200 picture is drawn at 688 by 516. Smaller pictures are not enlarged,
            // and a later resize does not refit them.
            const QSize room = size() - QSize(24, 24);
            if (pm.width() > room.width() || pm.height() > room.height())
                pm = pm.scaled(room, Qt::KeepAspectRatio, Qt::SmoothTransformation);
            image_->setPixmap(pm);
            stack_->setCurrentWidget(image_);
            return;
        }
        if (content.text) {
            text_->setPlainText(*content.text);
            stack_->setCurrentWidget(text_);
            return;
        }
        size_->setText(content.size ? bytes(*content.size) : QString());
        stack_->setCurrentIndex(2);
    }

private:
    QStackedWidget* stack_;
    QLabel* image_;
    QPlainTextEdit* text_;
    TextLabel* name_;
    TextLabel* size_;
};
}  // namespace

QuickLookController::QuickLookController() = default;

// Defined here because destroying the unique_ptr needs the complete TaskSlot, which the header
// only declares.
QuickLookController::~QuickLookController() = default;

void QuickLookController::setTaskPool(platform::TaskPool* pool) {
    // The old slot goes first, so it never overlaps its replacement; with no pool, `reading_`
    // stays null and reloadData() stops after the name.
    reading_.reset();
    if (pool) reading_ = std::make_unique<platform::TaskSlot>(*pool, this);
}

QuickLookController& QuickLookController::shared() {
    // Never deleted, so no destructor runs during static destruction, when the QApplication may
    // already be gone.
    static QuickLookController* instance = new QuickLookController();  // lives for the process
    return *instance;
}

QString QuickLookController::previewItem(int) const { return url_.value_or(QString()); }

void QuickLookController::show(const QString& path) {
    url_ = path;
    // The QPointer turns null if the window is destroyed, and the next show() then builds a new
    // one.
    if (!panel_) panel_ = new PreviewPanel();
    reloadData();
    panel_->show();
    panel_->raise();
    panel_->activateWindow();
}

void QuickLookController::reloadData() {
    if (!panel_ || numberOfPreviewItems() == 0) return;
    const QString path = previewItem(0);
    // The cast holds because show() is the one place that sets `panel_`, always to a PreviewPanel.
    static_cast<PreviewPanel*>(panel_.data())->start(path);
    if (!reading_) return;
    // A newer show supersedes this reading: only the latest file is shown.
    reading_->start([path](std::stop_token) { return readPreview(path); },
                    [this](const PreviewContent& content) {
                        // The window may have been destroyed during the reading; loaded() is
                        // emitted even so.
                        if (panel_) static_cast<PreviewPanel*>(panel_.data())->present(content);
                        Q_EMIT loaded();
                    });
}

}  // namespace vantrel
