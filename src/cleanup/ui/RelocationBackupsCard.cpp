/*
 * Keeps one entry on screen for each kept relocation backup and passes clicks on to the file
 * manager or the relocation model. A change of the model requests a deferred refresh, which
 * compares the records with the ones last shown, rebuilds the entries only if they differ, and
 * then sets the card's visibility and the buttons' state. The entries hold copies of their
 * record's data, so their buttons don't depend on the list they were built from.
 */
#include "cleanup/ui/RelocationBackupsCard.h"

#include "cleanup/RelocationVM.h"
#include "core/Format.h"
#include "core/Home.h"
#include "core/Tr.h"
#include "engine/VM.h"
#include "kit/Card.h"
#include "kit/EmptyLayout.h"
#include "kit/GhostButton.h"
#include "kit/RefreshLater.h"
#include "kit/RevealItem.h"
#include "kit/TextLabel.h"
#include "kit/TextStyle.h"

#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace vantrel {

RelocationBackupsCard::RelocationBackupsCard(VM& vm, RelocationVM& reloc, QWidget* parent)
    : QWidget(parent), vm_(vm), reloc_(reloc) {
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* card = new Card(18, Card::fillingBox(), this);
    auto* column = new QVBoxLayout(card->content());
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(10);
    column->addWidget(new TextLabel(Vantrel::tr("Backup đang giữ trên ổ chính"), textFont(TextStyle::headline),
                                    std::nullopt, std::nullopt, card->content()));
    rows_ = new QVBoxLayout();
    rows_->setContentsMargins(0, 0, 0, 0);
    rows_->setSpacing(10);
    column->addLayout(rows_);
    outer->addWidget(card);

    // Must exist before the first refresh below, which calls cancel on it.
    refreshSoon_ = new RefreshLater([this] { refresh(); }, this);
    // The records, and everything that decides changingFiles(), once per turn of the
    // event loop.
    connect(&vm_, &VM::changed, refreshSoon_, &RefreshLater::request);
    rebuild();
    refresh();
}

void RelocationBackupsCard::refresh() {
    // This call shows the current state, so a request still waiting would only repeat it.
    refreshSoon_->cancel();
    // The entries are built again only when the records changed, so a selection in the
    // backup's path survives the model's other changes.
    if (vm_.records().relocationBackups() != shown_) rebuild();
    // Decided after the possible rebuild, so it goes by the current records.
    setVisible(!shown_.isEmpty());
    const bool changing = vm_.fileJobs().changingFiles();
    // Runs on every refresh, since rebuilt buttons start enabled and know nothing of a file change
    // under way. The QPointer turns null if a button is destroyed.
    for (const QPointer<GhostButton>& b : std::as_const(buttons_))
        if (b) b->setEnabled(!changing);
}

void RelocationBackupsCard::reveal(const QString& path) {
    revealItem(path, this, [this](const QString& message) { vm_.status().set(message, true); });
}

void RelocationBackupsCard::rebuild() {
    shown_ = vm_.records().relocationBackups();
    // The old buttons are forgotten before their rows are taken out of the layout.
    buttons_.clear();
    emptyLayout(rows_);
    // The card's content widget. The layout knows it only because the constructor has already
    // added rows_ to the card's column, so rebuild can't run before that.
    QWidget* box = rows_->parentWidget();
    for (const RelocationBackup& record : std::as_const(shown_)) {
        auto* row = new QWidget(box);
        auto* stack = new QVBoxLayout(row);
        stack->setContentsMargins(0, 0, 0, 0);
        stack->setSpacing(6);
        QFont bold = textFont(TextStyle::body);
        bold.setWeight(QFont::Bold);
        // Only the last component of the source is shown: "a/b/Movies" gives "Movies". A path
        // ending in a slash would give an empty name.
        stack->addWidget(new TextLabel(QFileInfo(record.source).fileName() + QStringLiteral(" · ") + fmt(record.kb),
                                       bold, std::nullopt, std::nullopt, row));
        auto* backup = new QLabel(displayPath(record.backup), row);
        backup->setFont(textFont(TextStyle::caption));
        backup->setWordWrap(true);
        backup->setTextInteractionFlags(Qt::TextSelectableByMouse);
        backup->setObjectName(QStringLiteral("backupPath"));
        stack->addWidget(backup);
        stack->addWidget(
            new TextLabel(Vantrel::tr("Chưa giải phóng dung lượng; giữ backup cho tới khi đã dùng thử ứng dụng."),
                          textFont(TextStyle::caption), Theme::secondary, std::nullopt, row));
        auto* buttons = new QHBoxLayout();
        buttons->setContentsMargins(0, 0, 0, 0);
        // The buttons get the real paths; displayPath above is for reading only. These copies, and
        // the whole record captured by the last button, stay valid when shown_ is replaced.
        const QString backupPath = record.backup, copyPath = record.destination;
        QList<GhostButton*> all{
            new GhostButton(
                Vantrel::tr("Mở backup"), QStringLiteral("folder"), [this, backupPath] { reveal(backupPath); }, row),
            new GhostButton(
                Vantrel::tr("Mở bản sao"), QStringLiteral("externaldrive"), [this, copyPath] { reveal(copyPath); },
                row),
            new GhostButton(
                Vantrel::tr("Dọn backup…"), QStringLiteral("trash"),
                [this, record] { reloc_.trashRelocationBackup(record); }, row),
        };
        for (GhostButton* b : all) {
            buttons->addWidget(b);
            buttons_ << b;
        }
        buttons->addStretch(1);
        stack->addLayout(buttons);
        rows_->addWidget(row);
    }
}

}  // namespace vantrel
