/*
 * Builds the search settings and the result list, and mirrors the state of the VM's big-file
 * search into them. What the user does goes to the VM; changes announced by BigFiles and
 * SavedRecords come back through refreshSoon_ to refresh(), which sets the widgets from the model.
 * The constructor's order matters: the cards create the widgets, connectModel() creates
 * refreshSoon_, and refresh() needs both.
 */
#include "engine/ui/LargeFilesPage.h"

#include "core/Tr.h"
#include "engine/BigFilesModel.h"
#include "engine/VM.h"
#include "kit/ActivityIndicator.h"
#include "kit/Card.h"
#include "kit/GhostButton.h"
#include "kit/PrimaryButton.h"
#include "kit/RefreshLater.h"
#include "kit/ScrollingListView.h"
#include "kit/TextLabel.h"
#include "kit/TextStyle.h"
#include "engine/ui/BasketButton.h"
#include "engine/ui/FileRowDelegate.h"
#include "engine/ui/FilterChip.h"
#include "engine/ui/LargeFilesTexts.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace vantrel {

namespace {

// Shared by the three rows of the settings card, so their first controls start at the same
// distance from the edge.
constexpr int kLabelColumn = 90;

// A row label of the settings card, in its fixed column.
TextLabel* rowLabel(const QString& text, QWidget* parent) {
    auto* label = new TextLabel(text, textFont(TextStyle::caption), Theme::secondary, std::nullopt, parent);
    label->setFixedWidth(kLabelColumn);
    return label;
}

}  // namespace

LargeFilesPage::LargeFilesPage(VM& vm, QWidget* parent) : QWidget(parent), vm_(vm) {
    auto* page = new QVBoxLayout(this);
    page->setContentsMargins(28, 0, 28, 24);
    page->setSpacing(16);
    page->addWidget(buildSettingsCard());
    page->addWidget(buildResultsCard());
    page->addStretch(1);
    connectModel();
    refresh();
}

// The settings card: the threshold and the scan button, the result line and the filter
// note, then the age and kind filters.
Card* LargeFilesPage::buildSettingsCard() {
    auto* settings = new Card(18, Card::fillingBox(), this);
    auto* lines = new QVBoxLayout(settings->content());
    lines->setContentsMargins(0, 0, 0, 0);
    lines->setSpacing(10);
    QWidget* s = settings->content();

    lines->addLayout(buildScanRow(s));
    resultLine_ = new TextLabel(QString(), textFont(TextStyle::caption), Theme::lightBlue, std::nullopt, s);
    // The line keeps its room before the first search, so the filters below never move.
    QSizePolicy keepRoom = resultLine_->sizePolicy();
    keepRoom.setRetainSizeWhenHidden(true);
    resultLine_->setSizePolicy(keepRoom);
    lines->addWidget(resultLine_);
    lines->addWidget(new TextLabel(bigFilterNote(), textFont(TextStyle::caption), Theme::secondary, std::nullopt, s));

    lines->addLayout(buildAgeRow(s));
    lines->addLayout(buildKindRow(s));
    return settings;
}

QHBoxLayout* LargeFilesPage::buildScanRow(QWidget* s) {
    auto* scanRow = new QHBoxLayout();
    scanRow->addWidget(rowLabel(Vantrel::tr("KÍCH THƯỚC:"), s));
    threshold_ = new QComboBox(s);
    threshold_->setAccessibleName(Vantrel::tr("Ngưỡng quét"));
    threshold_->setFixedWidth(130);
    for (int mb : bigThresholdChoices()) threshold_->addItem(bigThresholdLabel(mb), mb);
    // The box is filled in the order of bigThresholdChoices(), so the index leads straight back to
    // the value: index 1 is 500 MB. An index outside the list falls back to the current threshold
    // and so changes nothing.
    connect(threshold_, &QComboBox::activated, this,
            [this](int i) { vm_.big().setMinMB(bigThresholdChoices().value(i, vm_.big().minMB())); });
    scanRow->addWidget(threshold_);
    scan_ = new PrimaryButton(
        QString(), QStringLiteral("magnifyingglass"), Theme::blue, false, [this] { vm_.loadBig(); }, s);
    scanRow->addWidget(scan_);
    // Stops the search in progress; its room is kept while no search runs.
    stop_ = new GhostButton(Vantrel::tr("Dừng tìm"), std::nullopt, [this] { vm_.stopBig(); }, s);
    QSizePolicy keep = stop_->sizePolicy();
    keep.setRetainSizeWhenHidden(true);
    stop_->setSizePolicy(keep);
    scanRow->addWidget(stop_);
    scanRow->addStretch(1);
    return scanRow;
}

QHBoxLayout* LargeFilesPage::buildAgeRow(QWidget* s) {
    auto* ageRow = new QHBoxLayout();
    ageRow->addWidget(rowLabel(Vantrel::tr("MỞ CUỐI:"), s));
    for (const AgeChoice& choice : bigAgeChoices()) {
        // Copied so that the chip's callback owns its value: the choice belongs to a temporary
        // list that is gone once the loop ends.
        const int days = choice.days;
        auto* chip = new FilterChip(
            choice.title, false, [this, days] { vm_.big().setAgeDays(days); }, s);
        // ageChips_ and ageDays_ run in parallel, and refresh() pairs them by position, so a chip
        // and its days must be added together.
        ageChips_ << chip;
        ageDays_ << days;
        ageRow->addWidget(chip);
    }
    ageRow->addStretch(1);
    return ageRow;
}

QHBoxLayout* LargeFilesPage::buildKindRow(QWidget* s) {
    auto* kindRow = new QHBoxLayout();
    kindRow->addWidget(rowLabel(Vantrel::tr("ĐỊNH DẠNG:"), s));
    kind_ = new QComboBox(s);
    kind_->setAccessibleName(Vantrel::tr("Định dạng"));
    kind_->setMaximumWidth(260);
    // refresh() rewrites the labels with new counts, so the box follows their width, up to the
    // maximum set above.
    kind_->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    kind_->addItem(Vantrel::tr("Tất cả"));
    // Item 0 is the entry for all kinds, so each kind sits one place after its position in
    // allFileKinds(). The zero counts only hold until the constructor's refresh().
    for (FileKind k : allFileKinds()) kind_->addItem(bigKindLabel(k, 0));
    connect(kind_, &QComboBox::activated, this, [this](int i) {
        // Undoes that shift: item 3 picks entry 2 of allFileKinds(), while item 0 clears the
        // filter.
        vm_.big().setKind(i <= 0 ? std::nullopt : std::optional<FileKind>(allFileKinds().value(i - 1)));
    });
    kindRow->addWidget(kind_);
    kindRow->addStretch(1);
    return kindRow;
}

// The result card: the state line over the rows, which scroll inside the card.
Card* LargeFilesPage::buildResultsCard() {
    auto* results = new Card(0, Card::fillingBox(), this);
    auto* stack = new QVBoxLayout(results->content());
    stack->setContentsMargins(0, 0, 0, 0);
    stack->setSpacing(0);
    searching_ = new QWidget(results->content());
    auto* searchingLayout = new QVBoxLayout(searching_);
    const int m = bigListStateMargin(BigListState::searching);
    searchingLayout->setContentsMargins(m, m, m, m);
    searchingLayout->addWidget(labelledActivity(bigListStateText(BigListState::searching), searching_));
    stack->addWidget(searching_);
    stateText_ =
        new TextLabel(QString(), textFont(TextStyle::body), Theme::secondary, std::nullopt, results->content());
    stack->addWidget(stateText_);

    // A tick is reported by the file's id and not by its row, so it names the same file even after
    // a filter has moved the rows.
    rows_ = new BigFilesModel([this](const QUuid& id, bool on) { vm_.big().setSelected(id, on); }, this);
    // The scroll bar, when there is one, keeps clear of the card's rounded corners.
    listBox_ = new QWidget(results->content());
    auto* listMargins = new QVBoxLayout(listBox_);
    listMargins->setContentsMargins(0, 8, 6, 8);
    list_ = new ScrollingListView(listBox_);
    // The basket mark, path and size are read from the row's roles at the moment of the click, so
    // the callback holds no row data that could go stale. BasketRole has to carry the integer
    // value of a BasketMark for the cast to hold.
    auto* delegate = new BigFileDelegate(
        [this](const QModelIndex& index) {
            basketButtonAct(vm_, BasketMark(index.data(FileRow::BasketRole).toInt()),
                            index.data(FileRow::PathRole).toString(), index.data(FileRow::KbRole).toLongLong());
        },
        list_);
    // A reveal no file manager answered says so in the message line.
    connect(delegate, &FileRowDelegate::revealFailed, this, [this](const QString& m) { vm_.status().set(m, true); });
    list_->setItemDelegate(delegate);
    list_->setModel(rows_);
    listMargins->addWidget(list_);
    stack->addWidget(listBox_);
    return results;
}

void LargeFilesPage::connectModel() {
    // Changes of the search and of the basket come in bursts: one refresh per turn.
    refreshSoon_ = new RefreshLater([this] { refresh(); }, this);
    connect(&vm_.big(), &BigFiles::changed, refreshSoon_, &RefreshLater::request);
    // The basket lives in the saved records, not in BigFiles, so the rows' basket marks need this
    // second signal to stay current.
    connect(&vm_.records(), &SavedRecords::changed, refreshSoon_, &RefreshLater::request);
}

void LargeFilesPage::refresh() {
    // This pass shows the current model, which makes a refresh still waiting redundant. The
    // pointer is null until connectModel() has run, so refresh() must not be called before that.
    refreshSoon_->cancel();
    const bool loading = vm_.big().loading();
    // Setting the index from code does not emit activated(), so this never writes back to the
    // model. A threshold that is not among the choices gives -1, which leaves the box without a
    // current entry.
    threshold_->setCurrentIndex(int(bigThresholdChoices().indexOf(vm_.big().minMB())));
    scan_->setTitle(loading ? Vantrel::tr("Đang quét…") : Vantrel::tr("Quét tệp lớn"));
    scan_->setDisabled(loading);
    stop_->setVisible(loading);

    const QList<BigFile> visible = vm_.big().visible();
    // A new search over results already shown leaves the rows where they are and says so on
    // the result line; the card's own searching line is for an empty card.
    const bool searchingOverRows = loading && !visible.isEmpty();
    resultLine_->setVisible(vm_.big().scannedAt().has_value() || searchingOverRows);
    // A search over existing rows takes the line first. Otherwise the line uses scanMinMB(), not
    // minMB(), because the box may have moved on since: results scanned at 500 MB keep that label
    // after 1000 MB is picked for the next search.
    if (searchingOverRows)
        resultLine_->setText(bigListStateText(BigListState::searching));
    else if (vm_.big().scannedAt())
        resultLine_->setText(bigResultLine(vm_.big().scanMinMB(), *vm_.big().scannedAt()));

    // A chip is lit when its days equal the model's, so an age outside the offered choices lights
    // none.
    for (qsizetype i = 0; i < ageChips_.size(); ++i) ageChips_[i]->setChosen(ageDays_[i] == vm_.big().ageDays());

    // The kind counts cover every result, whatever the filters.
    const QHash<FileKind, int> counts = bigKindCounts(vm_.big().files());
    for (qsizetype i = 0; i < allFileKinds().size(); ++i) {
        const FileKind k = allFileKinds()[i];
        // The + 1 skips the entry for all kinds, whose text carries no count.
        kind_->setItemText(int(i) + 1, bigKindLabel(k, counts.value(k)));
    }
    const auto kind = vm_.big().kind();
    // No filter selects item 0; a kind at position 2 selects item 3, the reverse of the i - 1 in
    // buildKindRow().
    kind_->setCurrentIndex(kind ? int(allFileKinds().indexOf(*kind)) + 1 : 0);

    const BigListState state =
        bigListState(loading, vm_.big().scanFailed(), visible.isEmpty(), vm_.big().scanStopped());
    // These three states are told in words alone. The searching state has its own widget with an
    // indicator, and none needs no line.
    const bool textLine = state == BigListState::incomplete || state == BigListState::stopped ||
                          state == BigListState::noMatch;
    // The state is searching during every load, even over rows, so the second test keeps the
    // indicator away when the result line already tells it.
    searching_->setVisible(state == BigListState::searching && !searchingOverRows);
    stateText_->setVisible(textLine);
    if (textLine) {
        const int m = bigListStateMargin(state);
        stateText_->setContentsMargins(m, m, m, m);
        stateText_->setText(bigListStateText(state));
        // Yellow marks results that may be missing files; a filter that matches nothing is an
        // ordinary outcome and stays in the secondary colour.
        stateText_->setColor(state == BigListState::noMatch ? Theme::secondary : Theme::yellow);
    }

    rows_->setBasket(vm_.records().basket());
    rows_->setFiles(visible);
    // Hiding the box and not just the list removes its margins of 8 above and below too, so an
    // empty result leaves the state line alone in the card.
    listBox_->setVisible(!visible.isEmpty());
}

}  // namespace vantrel
