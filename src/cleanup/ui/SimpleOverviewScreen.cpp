/*
 * Builds all the cards once, with the changing texts left empty, and fills them in from the model
 * in refresh(). Changes of the scan results, the disk figures and the removal all go through
 * later_ to that one method, which does nothing unless the screen is active. Buttons only start a
 * scan or open a list through the VM; what they cause comes back the same way, as a change of the
 * model. Whether the protected section is open is the one piece of display state kept here, apart
 * from the active flag.
 */
#include "cleanup/ui/SimpleOverviewScreen.h"

#include "cleanup/ui/LevelCard.h"
#include "cleanup/ui/SimpleSteps.h"
#include "cleanup/ui/SimpleTexts.h"
#include "core/Tr.h"
#include "storage/DiskLevels.h"
#include "engine/VM.h"
#include "kit/Card.h"
#include "kit/GhostButton.h"
#include "kit/PrimaryButton.h"
#include "kit/ProgressBar.h"
#include "kit/RefreshLater.h"
#include "kit/TextLabel.h"
#include "kit/TextStyle.h"

#include <QHBoxLayout>
#include <QToolButton>
#include <QVBoxLayout>

namespace vantrel {

namespace {
QFont bold(QFont f) {
    f.setWeight(QFont::Bold);
    return f;
}
}  // namespace

// The order of the build calls is the order of the cards from top to bottom. The model is not read
// here, so the changing texts stay empty until setActive(true) runs the first refresh().
SimpleOverviewScreen::SimpleOverviewScreen(VM& vm, QWidget* parent) : QWidget(parent), vm_(vm) {
    later_ = new RefreshLater([this] { refresh(); }, this);
    auto* stack = new QVBoxLayout(this);
    stack->setContentsMargins(0, 0, 0, 0);
    stack->setSpacing(16);
    stack->addWidget(buildHeader());
    stack->addWidget(buildGroups());
    stack->addWidget(buildUnknownCard());
    // True only until the first change to files of this run of the program.
    nothingRemoved_ = new TextLabel(Vantrel::tr("Chưa có gì bị xoá. Trước khi xoá luôn có danh sách chính xác các mục "
                                                "để xem lại và xác nhận."),
                                    textFont(TextStyle::caption), Theme::secondary, std::nullopt, this);
    stack->addWidget(nothingRemoved_);

    // The results feed the cards and the scan button, the disk feeds the header, and the removal
    // decides whether the closing note stays.
    connect(&vm_.results(), &ScanResults::changed, later_, &RefreshLater::request);
    connect(&vm_.disk(), &DiskSpace::changed, later_, &RefreshLater::request);
    connect(&vm_.removal(), &RemovalRun::changed, later_, &RefreshLater::request);
}

// The disk and the scan.
Card* SimpleOverviewScreen::buildHeader() {
    auto* header = new Card(18, Card::fillingBox(), this);
    auto* lines = new QVBoxLayout(header->content());
    lines->setContentsMargins(0, 0, 0, 0);
    lines->setSpacing(12);
    freeTitle_ = new TextLabel(QString(), bold(textFont(TextStyle::title2, FontDesign::serif)), std::nullopt,
                               std::nullopt, header->content());
    lines->addWidget(freeTitle_);
    usage_ = progressBar(0, Theme::blue, 8, header->content());
    lines->addWidget(usage_);
    usedLine_ =
        new TextLabel(QString(), textFont(TextStyle::callout), Theme::secondary, std::nullopt, header->content());
    lines->addWidget(usedLine_);
    purgeable_ =
        new TextLabel(QString(), textFont(TextStyle::caption), Theme::secondary, std::nullopt, header->content());
    lines->addWidget(purgeable_);
    auto* scanRow = new QHBoxLayout();
    scan_ = new PrimaryButton(
        QString(), QStringLiteral("magnifyingglass"), Theme::blue, false, [this] { vm_.scan(); }, header->content());
    scanRow->addWidget(scan_, 0, Qt::AlignLeft);
    scanNote_ =
        new TextLabel(QString(), textFont(TextStyle::caption), Theme::secondary, std::nullopt, header->content());
    // The note takes the rest of the row, so the button keeps its own width at the left.
    scanRow->addWidget(scanNote_, 1);
    lines->addLayout(scanRow);
    return header;
}

// The findings by level: the recreatable and the needs-review cards, the trash card and the
// protected section.
QWidget* SimpleOverviewScreen::buildGroups() {
    // Must be set before buildTrashCard() and buildProtectedSection() are called below, as both
    // use groups_ as the parent of what they make.
    groups_ = new QWidget(this);
    auto* groups = new QVBoxLayout(groups_);
    groups->setContentsMargins(0, 0, 0, 0);
    groups->setSpacing(12);
    safe_ = new LevelCard(
        Level::safe, [this] { openLevel(vm_, Level::safe); }, groups_);
    caution_ = new LevelCard(
        Level::caution, [this] { openLevel(vm_, Level::caution); }, groups_);
    groups->addWidget(safe_);
    groups->addWidget(caution_);
    groups->addWidget(buildTrashCard());
    groups->addWidget(buildProtectedSection());
    return groups_;
}

// Only the title changes with the findings; the explanation and the button are fixed. The card is
// hidden by itself when there are no trash bins, even while the other groups are shown.
Card* SimpleOverviewScreen::buildTrashCard() {
    trash_ = new Card(18, Card::fillingBox(), groups_);
    auto* trashLines = new QVBoxLayout(trash_->content());
    trashLines->setContentsMargins(0, 0, 0, 0);
    trashLines->setSpacing(8);
    trashTitle_ = new TextLabel(QString(), textFont(TextStyle::headline), std::nullopt, QStringLiteral("trash"),
                                trash_->content());
    trashLines->addWidget(trashTitle_);
    trashLines->addWidget(new TextLabel(
        Vantrel::tr("Xoá vĩnh viễn các mục bạn đã bỏ vào Thùng rác; không thể tạo lại hoặc khôi phục từ Thùng rác."),
        textFont(TextStyle::caption), Theme::secondary, std::nullopt, trash_->content()));
    auto* trashButtonRow = new QHBoxLayout();
    trashButtonRow->addWidget(new GhostButton(
        Vantrel::tr("Xem và chọn"), QStringLiteral("checklist"), [this] { openTrash(vm_); }, trash_->content()));
    trashButtonRow->addStretch(1);
    trashLines->addLayout(trashButtonRow);
    return trash_;
}

// The protected findings, collapsed until opened.
QWidget* SimpleOverviewScreen::buildProtectedSection() {
    // The section holds the toggle and the card as separate widgets, so that hiding the card
    // leaves the toggle in place to open it again.
    auto* section = new QWidget(groups_);
    auto* sectionLayout = new QVBoxLayout(section);
    sectionLayout->setContentsMargins(4, 0, 4, 0);
    sectionLayout->setSpacing(8);
    protected_ = new QToolButton(section);
    protected_->setText(Vantrel::tr("Dữ liệu được bảo vệ"));
    protected_->setAccessibleName(protected_->text());
    protected_->setAutoRaise(true);
    protected_->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    protected_->setArrowType(Qt::RightArrow);
    protected_->setFont(textFont(TextStyle::body));
    sectionLayout->addWidget(protected_, 0, Qt::AlignLeft);
    never_ = new LevelCard(
        Level::never, [this] { openLevel(vm_, Level::never); }, section);
    // Hidden, the card still gets its figures from refresh(), so opening the section needs no
    // refresh to be current.
    never_->setVisible(false);
    sectionLayout->addWidget(never_);
    // The flag is flipped first, and the arrow and the card both follow it. refresh() touches
    // neither, so an opened section stays open when the findings change.
    connect(protected_, &QToolButton::clicked, this, [this] {
        protectedOpen_ = !protectedOpen_;
        protected_->setArrowType(protectedOpen_ ? Qt::DownArrow : Qt::RightArrow);
        never_->setVisible(protectedOpen_);
    });
    return section;
}

// Nothing found.
Card* SimpleOverviewScreen::buildUnknownCard() {
    // The texts are fixed; refresh() only shows or hides the card.
    unknown_ = new Card(18, Card::fillingBox(), this);
    auto* unknownLines = new QVBoxLayout(unknown_->content());
    unknownLines->setContentsMargins(0, 0, 0, 0);
    unknownLines->setSpacing(8);
    unknownLines->addWidget(new TextLabel(Vantrel::tr("Chưa kiểm tra được"),
                                          textFont(TextStyle::headline, FontDesign::serif), Theme::yellow,
                                          QStringLiteral("questionmark.circle"), unknown_->content()));
    unknownLines->addWidget(new TextLabel(Vantrel::tr("Lần tìm này không thấy mục nào. Điều đó chưa đủ để kết luận "
                                                      "máy sạch, vì có thể một số thư mục chưa được cấp quyền đọc."),
                                          textFont(TextStyle::callout), std::nullopt, std::nullopt,
                                          unknown_->content()));
    return unknown_;
}

// Switching on has to refresh, because changes signalled while the screen was inactive were
// dropped. Switching off leaves the widgets as they are.
void SimpleOverviewScreen::setActive(bool active) {
    active_ = active;
    if (active) refresh();
}

void SimpleOverviewScreen::refresh() {
    // Signals stay connected while another screen is on show, and a request made earlier may
    // arrive after the switch, so the check belongs here and not at the connections.
    if (!active_) return;
    // Read once, so the title, the bar and the line below it describe the same moment.
    const qint64 free = vm_.disk().free(), total = vm_.disk().total();
    freeTitle_->setText(diskFreeTitle(free));
    usage_->setFraction(usedFraction(free, total));
    usedLine_->setText(diskUsedLine(free, total));
    nothingRemoved_->setVisible(!vm_.removal().removedSinceStart());
    const auto purgeable = purgeableNote(vm_.disk().purgeable());
    // Without a note the label is hidden and keeps its old text, which is replaced before the
    // label is next used with a note. scanNote_ below is handled the same way.
    purgeable_->setVisible(purgeable.has_value());
    if (purgeable) purgeable_->setText(*purgeable);

    const bool scanning = vm_.results().scanning();
    // Tells a first scan from a repeated one, for the button's title and for the card about an
    // empty result.
    const bool scannedBefore = vm_.results().lastScan().has_value();
    scan_->setTitle(scanButtonTitle(scanning, scannedBefore));
    // Keeps this button from starting a second scan while one is running.
    scan_->setDisabled(scanning);
    const auto note = scanNote(scanning, vm_.results().recreatableKB());
    scanNote_->setVisible(note.has_value());
    if (note) scanNote_->setText(*note);

    // Counts findings of every kind, so a single protected one is enough to show the groups.
    const bool any = !vm_.results().items().isEmpty();
    groups_->setVisible(any);
    // With no findings the cards are not updated: they keep their former figures, unseen, until
    // there is something to show.
    if (any) {
        safe_->update(levelFigures(vm_, Level::safe));
        caution_->update(levelFigures(vm_, Level::caution));
        never_->update(levelFigures(vm_, Level::never));
        // Asks for the bins themselves and not for their total, so the size in the title has no
        // say in whether the card is shown.
        trash_->setVisible(!vm_.results().trashBins().isEmpty());
        trashTitle_->setText(trashCardTitle(vm_.results().total(CleanGroup::trash)));
    }
    // An empty list alone is not enough, since it is also empty before the first scan and can be
    // while one runs; so the scan's state is passed along.
    unknown_->setVisible(scannedNothing(scanning, scannedBefore, !any));
}

}  // namespace vantrel
