/*
 * Builds the duplicate finder's widgets once and then repeatedly copies the view model's state
 * into them. User actions go from a widget's callback to DupVM; its changed signal, and that of
 * the file jobs, ask RefreshLater for a later call to refresh(), which sets texts, enabled states,
 * visibility and rows together. The callbacks therefore leave the widgets alone, and the display
 * follows the model. The constructor must create all the widgets and the RefreshLater before its
 * own first refresh().
 */
#include "duplicates/ui/DuplicatesPage.h"

#include "core/Format.h"
#include "core/Home.h"
#include "core/Tr.h"
#include "duplicates/DupRowsModel.h"
#include "duplicates/DupVM.h"
#include "duplicates/ui/DupRowDelegate.h"
#include "kit/ActivityIndicator.h"
#include "kit/Card.h"
#include "kit/GhostButton.h"
#include "kit/MessageBanner.h"
#include "kit/PrimaryButton.h"
#include "kit/RefreshLater.h"
#include "kit/ScrollingListView.h"
#include "kit/Stepper.h"
#include "kit/TextLabel.h"
#include "kit/TextStyle.h"
#include "kit/Theme.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

namespace vantrel {

namespace {
// Shared by refresh() and the width reservation in the constructor, so the reserved width is
// measured on the same wording that is shown later.
QString dupTrashTitle(qint64 selectedBytes) {
    return Vantrel::tr("Chuyển vào Thùng rác (%1)").arg(bytes(selectedBytes));
}
}  // namespace

// The view model is held by reference and used by the callbacks, so it must outlive the page.
DuplicatesPage::DuplicatesPage(DupVM& vm, QWidget* parent) : QWidget(parent), vm_(vm) {
    auto* page = new QVBoxLayout(this);
    page->setContentsMargins(28, 0, 28, 24);
    page->setSpacing(16);

    auto* controls = new Card(18, Card::fillingBox(), this);
    QWidget* c = controls->content();
    auto* lines = new QVBoxLayout(c);
    lines->setContentsMargins(0, 0, 0, 0);
    lines->setSpacing(10);
    auto* toolbar = new QHBoxLayout();
    toolbar->addWidget(new SymbolIcon(QStringLiteral("folder"), Theme::secondary, 16, c));
    root_ = new TextLabel(QString(), textFont(TextStyle::body), std::nullopt, std::nullopt, c);
    // With the Ignored policy a long folder path does not impose its own width on the toolbar; the
    // label takes the spare width through its stretch factor of 1.
    root_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    toolbar->addWidget(root_, 1);
    chooseFolder_ = new GhostButton(
        Vantrel::tr("Đổi thư mục…"), std::nullopt, [this] { vm_.chooseFolder(); }, c);
    toolbar->addWidget(chooseFolder_);
    toolbar->addStretch(0);
    minimum_ = new Stepper(
        Vantrel::tr("Tệp ≥ %1 MB"), 1, 1000, [this](int mb) { vm_.setMinMB(mb); }, c);
    toolbar->addWidget(minimum_);
    // The title stays empty here because it depends on whether a scan is running; refresh() sets
    // it.
    find_ = new PrimaryButton(
        QString(), QStringLiteral("doc.on.doc"), Theme::blue, false, [this] { vm_.scan(); }, c);
    toolbar->addWidget(find_);
    stop_ = new GhostButton(
        Vantrel::tr("Dừng tìm"), std::nullopt, [this] { vm_.stopScan(); }, c);
    toolbar->addWidget(stop_);
    lines->addLayout(toolbar);
    lines->addWidget(new TextLabel(Vantrel::tr("Chỉ nhóm các tệp giống hệt nhau từng byte (so bằng SHA-256). Bỏ qua "
                                               "~/Library, tệp ẩn và nội dung bên trong gói (.app, thư viện Ảnh)."),
                                   textFont(TextStyle::caption), Theme::secondary, std::nullopt, c));
    working_ = new ActivityIndicator(14, c);
    lines->addWidget(working_);
    status_ = new MessageBanner(MessageBanner::Frame::bare, TextStyle::caption, c);
    lines->addWidget(status_);
    // Maximum keeps the card from growing beyond its preferred height, so spare height goes to the
    // list.
    controls->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
    page->addWidget(controls);

    summary_ = new Card(12, Card::fillingBox(), this);
    auto* summaryRow = new QHBoxLayout(summary_->content());
    summaryRow->setContentsMargins(0, 0, 0, 0);
    QFont bold = textFont(TextStyle::body);
    bold.setWeight(QFont::Bold);
    summaryText_ = new TextLabel(QString(), bold, std::nullopt, std::nullopt, summary_->content());
    summaryRow->addWidget(summaryText_, 1);
    selectAll_ = new GhostButton(
        Vantrel::tr("Chọn hết, giữ bản mới nhất"), QStringLiteral("checkmark.circle"),
        [this] { vm_.selectAllButNewest(); }, summary_->content());
    summaryRow->addWidget(selectAll_);
    // The question opens once the click has finished with the button.
    trash_ = new PrimaryButton(
        QString(), QStringLiteral("trash"), Theme::red, true,
        [this] {
            // Passing the page as context object makes Qt drop the queued call if the page is
            // destroyed before it runs; the inner function would otherwise use a dead object.
            QMetaObject::invokeMethod(
                this, [this] { vm_.trashSelected(); }, Qt::QueuedConnection);
        },
        summary_->content());
    // As wide as its title with any figure below a terabyte, so that neither it nor the
    // button beside it moves as the selection changes.
    trash_->setTitlesToFit({dupTrashTitle(0), dupTrashTitle(999'990'000'000)});
    summaryRow->addWidget(trash_);
    summary_->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
    page->addWidget(summary_);

    // The row model reports a toggle as two indices, which are resolved against the view model's
    // current groups at the time of the click.
    rows_ = new DupRowsModel(
        [this](int group, int file) {
            const QList<DupGroup>& groups = vm_.groups();
            // The rows are refreshed later than the groups change, so an index can lie past the
            // end of a list that has become shorter; such a click is ignored.
            if (group < groups.size() && file < groups[group].files.size())
                vm_.toggle(groups[group].files[file], groups[group]);
        },
        this);
    list_ = new ScrollingListView(this);
    auto* delegate = new DupRowDelegate(list_);
    // A failed reveal is shown in the page's message line, since the delegate has no place of its
    // own for text.
    connect(delegate, &DupRowDelegate::revealFailed, this,
            [this](const QString& m) { vm_.messageLine().set(m, true); });
    list_->setItemDelegate(delegate);
    list_->setModel(rows_);
    page->addWidget(list_, 1);

    none_ = new Card(18, Card::fillingBox(), this);
    auto* noneLine = new QVBoxLayout(none_->content());
    noneLine->setContentsMargins(0, 0, 0, 0);
    noneLine->addWidget(new TextLabel(Vantrel::tr("Không tìm thấy tệp trùng lặp nào."), textFont(TextStyle::body),
                                      Theme::secondary, std::nullopt, none_->content()));
    none_->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
    page->addWidget(none_);
    // Takes the room the list leaves when it is hidden (the cards keep their own height).
    page->addStretch(0);

    // Must exist before the first refresh(), which begins by cancelling it.
    refreshSoon_ = new RefreshLater([this] { refresh(); }, this);
    connect(&vm_, &DupVM::changed, refreshSoon_, &RefreshLater::request);
    // The trash button waits while any change to files runs.
    connect(&vm_.fileJobs(), &FileJobs::changed, refreshSoon_, &RefreshLater::request);
    // Fills in the titles, values and visibility that the widgets were created without; no signal
    // has to arrive first.
    refresh();
}

void DuplicatesPage::refresh() {
    // A pending request is dropped because this call already shows the current state; otherwise
    // the same work would be done twice.
    refreshSoon_->cancel();
    const bool scanning = vm_.scanning();
    const bool processing = vm_.trashing();
    // Busy blocks what would start or alter a search: the folder, the minimum size and the find
    // button. The narrower scanning and trashing states drive the controls that belong to one
    // activity.
    const bool busy = vm_.busy();
    root_->setText(displayPath(vm_.root()));
    chooseFolder_->setEnabled(!busy);
    minimum_->setValue(vm_.minMB());
    minimum_->setEnabled(!busy);
    find_->setTitle(scanning ? Vantrel::tr("Đang tìm…") : Vantrel::tr("Tìm trùng lặp"));
    find_->setDisabled(busy);
    stop_->setVisible(scanning);
    working_->setVisible(processing);
    status_->setMessage(vm_.messageLine().text(), vm_.messageLine().hasIssues());

    const bool results = !vm_.groups().isEmpty();
    summary_->setVisible(results);
    // tr() replaces %n with the group count, and arg() then fills %1 with the size. The count is
    // cast because tr() takes an int while a list's size is wider.
    summaryText_->setText(
        Vantrel::tr("%n nhóm · có thể giải phóng %1", nullptr, int(vm_.groups().size())).arg(bytes(vm_.totalWasted())));
    // Tests trashing and not busy, so a scan alone does not disable it.
    selectAll_->setEnabled(!processing);
    trash_->setTitle(dupTrashTitle(vm_.selectedBytes()));
    // Needs a selection and also waits for file changes started elsewhere, which is why the page
    // listens to the file jobs as well.
    trash_->setDisabled(vm_.selected().isEmpty() || vm_.fileJobs().changingFiles());
    // The trashing flag goes to the rows with the data, so that they stop taking clicks while
    // files are being moved.
    rows_->setGroups(vm_.groups(), vm_.selected(), processing);
    list_->setVisible(results);
    // Requires a search to have been made, so a page that has not searched yet shows neither
    // results nor this card. During a new search it is hidden again.
    none_->setVisible(!results && vm_.scanned() && !scanning);
}

}  // namespace vantrel
