/*
 * Asks for the final go-ahead on a removal and starts it only while the screen still matches the
 * model. Changes in the results or the trash pass through later_ to refresh(), which rebuilds
 * wording, rows and shown_ together from the current selection. confirm() reads that selection
 * afresh and compares it with shown_, so an outdated list is redrawn instead of acted on. For a
 * trash-only scope both also depend on statedTrash().
 */
#include "cleanup/ui/ConfirmScreen.h"

#include "cleanup/ui/ConfirmRowDelegate.h"
#include "cleanup/ui/SimpleTexts.h"
#include "core/Tr.h"
#include "engine/Confirmations.h"
#include "engine/FindingsModel.h"
#include "engine/VM.h"
#include "kit/Card.h"
#include "kit/FittedListView.h"
#include "kit/GhostButton.h"
#include "kit/PrimaryButton.h"
#include "kit/RefreshLater.h"
#include "kit/TextLabel.h"
#include "kit/TextStyle.h"

#include <QHBoxLayout>
#include <QShortcut>
#include <QVBoxLayout>

namespace vantrel {

ConfirmScreen::ConfirmScreen(VM& vm, QWidget* parent) : QWidget(parent), vm_(vm) {
    later_ = new RefreshLater([this] { refresh(); }, this);
    auto* stack = new QVBoxLayout(this);
    stack->setContentsMargins(0, 0, 0, 0);
    stack->setSpacing(14);

    auto* header = new Card(18, Card::fillingBox(), this);
    auto* lines = new QVBoxLayout(header->content());
    lines->setContentsMargins(0, 0, 0, 0);
    lines->setSpacing(8);
    QFont titleFont = textFont(TextStyle::title3, FontDesign::serif);
    titleFont.setWeight(QFont::Bold);
    title_ = new TextLabel(QString(), titleFont, std::nullopt, std::nullopt, header->content());
    description_ =
        new TextLabel(QString(), textFont(TextStyle::callout), Theme::secondary, std::nullopt, header->content());
    lines->addWidget(title_);
    lines->addWidget(description_);
    stack->addWidget(header);

    rows_ = new FindingsModel({}, this);
    list_ = new FittedListView();
    list_->setItemDelegate(new ConfirmRowDelegate(list_));
    list_->setModel(rows_);
    stack->addWidget(new Card(0, list_, this));

    auto* buttons = new QHBoxLayout();
    buttons->setSpacing(10);
    buttons->addWidget(new GhostButton(Vantrel::tr("Quay lại"), QStringLiteral("chevron.left"), [this] { goBack(); }));
    // Esc goes back as the button does, while this screen is on show.
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    escape->setContext(Qt::WindowShortcut);
    connect(escape, &QShortcut::activated, this, &ConfirmScreen::goBack);
    buttons->addStretch(1);
    confirm_ = new PrimaryButton(QString(), std::nullopt, Theme::blue, true, [this] { confirm(); });
    buttons->addWidget(confirm_);
    stack->addLayout(buttons);

    // The list is what the removal will take: the selection, nothing while a scan runs.
    connect(&vm_.results(), &ScanResults::changed, later_, &RefreshLater::request);
    // refresh() may find no usable figures for the bins and ask for a measurement; a change in the
    // trash brings it back to look again.
    connect(&vm_.trash(), &TrashBins::changed, later_, &RefreshLater::request);
}

void ConfirmScreen::setScope(std::optional<ListScope> scope) {
    scope_ = scope;
    refresh();
}

void ConfirmScreen::refresh() {
    // Without a scope the texts, the rows and shown_ stay as they were last set.
    if (!scope_) return;
    QList<Item> list = confirmItems(vm_.results().deletable());
    ConfirmWording w = confirmWording(scope_->level, scope_->trashOnly, list, vm_.results().selectedKB());
    bool ready = !list.isEmpty();
    if (scope_->trashOnly) {
        // What the chosen bins hold is measured for them as they are chosen now.
        const std::optional<TrashSnapshot> held = statedTrash();
        // Skipped while a measurement is running, since refresh() can be called several times
        // before it ends and each call would ask for another.
        if (!held && !vm_.trash().measuringChosen()) vm_.measureChosenTrash();
        w.title = trashConfirmTitle(held);
        if (held) list = withStatedTrash(list, *held);
        // Bins that hold nothing are not asked about: the title says so, and nothing starts.
        const bool nothingToAsk = held && emptyTrashNotice(*held);
        if (nothingToAsk) w.description.clear();
        // For bins the button needs three things at once: a list that is not empty, figures that
        // fit the chosen bins, and no notice that those bins are empty.
        ready = ready && held.has_value() && !nothingToAsk;
    }
    title_->setText(w.title);
    description_->setText(w.description);
    description_->setVisible(!w.description.isEmpty());
    confirm_->setTitle(w.button);
    confirm_->setIcon(w.icon);
    confirm_->setColor(w.color);
    confirm_->setDisabled(!ready);
    rows_->setItems(list, std::nullopt, {});
    shown_.clear();
    // confirm() compares these ids with confirmItems() alone, so withStatedTrash() has to keep the
    // ids and their order; otherwise the comparison would fail and the button would only redraw.
    for (const Item& it : list) shown_ << it.id;
}

std::optional<TrashSnapshot> ConfirmScreen::statedTrash() const {
    // A snapshot of bin A no longer counts once bin B is chosen too: the two sets of bins differ,
    // and refresh() then asks for a new measurement.
    const TrashBins& trash = vm_.trash();
    if (trash.measuringChosen() || !trash.chosenSnapshot() || trash.chosenBins() != vm_.chosenTrashBins())
        return std::nullopt;
    return trash.chosenSnapshot();
}

void ConfirmScreen::goBack() {
    if (scope_) backToReview(vm_, *scope_);
}

void ConfirmScreen::confirm() {
    QList<QUuid> now;
    // A redraw may still be pending in later_ when the button is pressed, so the selection is read
    // again. The comparison includes order: the same findings in another order also lead to a
    // redraw.
    for (const Item& it : confirmItems(vm_.results().deletable())) now << it.id;
    const std::optional<TrashSnapshot> held = scope_ && scope_->trashOnly ? statedTrash() : std::nullopt;
    if (now != shown_ || (scope_ && scope_->trashOnly && (!held || emptyTrashNotice(*held)))) {
        refresh();
        return;
    }
    // For a trash-only scope held is set here, as the test above returned otherwise; for other
    // scopes it is empty.
    confirmRemoval(vm_, held);
}

}  // namespace vantrel
