/*
 * Builds the row of buttons for one list and keeps the continue button's title and enabled state
 * in step with what is chosen. Clicks hand the VM to the free functions for steps and selection,
 * and no click handler updates the bar itself. A change of the scan results goes through later_ to
 * refresh(), which reads the choice back from the model.
 */
#include "cleanup/ui/ReviewActionsBar.h"

#include "cleanup/ui/SimpleSelection.h"
#include "cleanup/ui/SimpleTexts.h"
#include "core/Format.h"
#include "core/Tr.h"
#include "engine/VM.h"
#include "kit/GhostButton.h"
#include "kit/PrimaryButton.h"
#include "kit/RefreshLater.h"

#include <QHBoxLayout>

namespace vantrel {

ReviewActionsBar::ReviewActionsBar(VM& vm, ListScope scope, QWidget* parent)
    : Card(12, Card::fillingBox(), parent), vm_(vm), scope_(scope) {
    later_ = new RefreshLater([this] { refresh(); }, this);
    auto* row = new QHBoxLayout(content());
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(10);
    row->addWidget(new GhostButton(
        Vantrel::tr("Quay lại"), QStringLiteral("chevron.left"), [this] { leaveReview(vm_); }, content()));
    if (pickable(scope.level)) {
        row->addWidget(new GhostButton(
            Vantrel::tr("Chọn tất cả được phép"), QStringLiteral("checkmark.square"),
            [this] { selectAllAllowed(vm_, scope_.level, scope_.trashOnly); }, content()));
        row->addWidget(new GhostButton(
            Vantrel::tr("Bỏ chọn"), QStringLiteral("square"), [this] { clearSelection(vm_); }, content()));
    }
    row->addStretch(1);
    if (pickable(scope.level)) {
        continue_ = new PrimaryButton(
            QString(), QStringLiteral("arrow.right"), Theme::blue, true, [this] { continueToConfirm(vm_, scope_); },
            content());
        // As wide as its title can get, so it does not move as the choice changes.
        continue_->setTitlesToFit({continueTitle(0, 0), continueTitle(9'999, kWidestFmtKB)});
        row->addWidget(continue_);
    }
    // The count and size chosen; nothing can be chosen while a scan runs.
    connect(&vm_.results(), &ScanResults::changed, later_, &RefreshLater::request);
    // The continue button is made with an empty title, so this first call gives it its text and
    // state before any change is signalled.
    refresh();
}

void ReviewActionsBar::refresh() {
    // On a list that is not pickable the constructor leaves continue_ null but still connects the
    // signal, so refresh() has to allow for that.
    if (!continue_) return;
    const QList<Item> chosen = vm_.results().deletable();
    continue_->setTitle(continueTitle(chosen.size(), vm_.results().selectedKB()));
    continue_->setDisabled(chosen.isEmpty());
}

}  // namespace vantrel
