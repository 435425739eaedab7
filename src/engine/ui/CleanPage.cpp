#include "engine/ui/CleanPage.h"

#include "core/Tr.h"
#include "engine/VM.h"
#include "kit/ActivityIndicator.h"
#include "kit/GhostButton.h"
#include "kit/RefreshLater.h"
#include "kit/TextLabel.h"
#include "kit/TextStyle.h"
#include "engine/ui/CleanSections.h"
#include "engine/ui/GroupCard.h"

#include <QVBoxLayout>

namespace vantrel {

namespace {

GroupCard::Style styleOf(const CleanSection& s) {
    switch (s.kind) {
    case CleanSection::caution: return {s.title, s.badge, QStringLiteral("exclamationmark.triangle"), Theme::yellow};
    case CleanSection::never: return {s.title, s.badge, QStringLiteral("lock.fill"), Theme::red};
    case CleanSection::group: break;
    }
    switch (s.cleanGroup) {
    case CleanGroup::cache: return {s.title, s.badge, QStringLiteral("arrow.triangle.2.circlepath"), Theme::green};
    case CleanGroup::dev: return {s.title, s.badge, QStringLiteral("terminal"), Theme::purple};
    case CleanGroup::logs: return {s.title, s.badge, QStringLiteral("doc.text"), Theme::blue};
    case CleanGroup::mail: return {s.title, s.badge, QStringLiteral("paperclip"), Theme::pink};
    case CleanGroup::tmp: return {s.title, s.badge, QStringLiteral("hammer"), Theme::orange};
    case CleanGroup::trash: return {s.title, s.badge, QStringLiteral("trash"), Theme::gray};
    }
    return {s.title, s.badge, QString(), Theme::gray};
}

}  // namespace

CleanPage::CleanPage(VM& vm, QWidget* parent) : QWidget(parent), vm_(vm) {
    layout_ = new QVBoxLayout(this);
    layout_->setContentsMargins(0, 0, 0, 0);
    layout_->setSpacing(16);
    // When the last scan ended: a scan too quick for the progress line to be seen still
    // changes it.
    lastScan_ = new TextLabel(QString(), textFont(TextStyle::caption), Theme::secondary, std::nullopt, this);
    layout_->addWidget(lastScan_);
    progress_ = new QWidget(this);
    auto* progressLayout = new QVBoxLayout(progress_);
    progressLayout->addWidget(labelledActivity(Vantrel::tr("Đang quét…"), progress_));
    layout_->addWidget(progress_);
    layout_->addStretch(1);
    // The cards show the findings and which of them are being removed: a scan's partial
    // results and a removal's progress come as many changes, shown once per turn.
    later_ = new RefreshLater([this] { refresh(); }, this);
    connect(&vm_.results(), &ScanResults::changed, later_, &RefreshLater::request);
    connect(&vm_.removal(), &RemovalRun::changed, later_, &RefreshLater::request);
    refresh();
}

void CleanPage::refresh() {
    lastScan_->setText(cleanLastScanText(vm_.results().lastScan()));
    progress_->setVisible(vm_.results().scanning());
    const int m = scanProgressMargin(vm_.results().items().isEmpty());
    progress_->layout()->setContentsMargins(m, m, m, m);

    const QList<CleanSection> sections = cleanSections(vm_);
    QList<int> order;
    for (const CleanSection& s : sections) order << s.key();
    if (order == order_) {
        // The same cards in the same places: each follows its own findings, and the page
        // is not laid out again.
        for (const CleanSection& s : sections) cards_.value(s.key())->update(s.items, s.total, s.totalNote);
        return;
    }
    order_ = order;
    // The cards are put back in page order; a card keeps its widgets (and the focus in
    // them) as long as its section is there.
    for (GroupCard* card : std::as_const(cards_)) layout_->removeWidget(card);
    QHash<int, GroupCard*> kept;
    int index = 2;  // after the last scan's line and the progress line
    for (const CleanSection& s : sections) {
        GroupCard* card = cards_.take(s.key());
        if (!card) {
            QWidget* extra = nullptr;
            if (s.kind == CleanSection::group && s.cleanGroup == CleanGroup::trash)
                extra = new GhostButton(Vantrel::tr("Dọn Thùng rác"), QStringLiteral("trash"),
                                        [this] { vm_.confirmEmptyTrash(); });
            card = new GroupCard(vm_, styleOf(s), extra, this);
        }
        layout_->insertWidget(index++, card);
        card->update(s.items, s.total, s.totalNote);
        kept.insert(s.key(), card);
    }
    // Cards whose findings are gone.
    for (GroupCard* gone : std::as_const(cards_)) {
        gone->hide();
        gone->deleteLater();
    }
    cards_ = kept;
}

}  // namespace vantrel
