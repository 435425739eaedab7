/*
 * Builds the bar once, then rewrites its two labels and its button from the model whenever one of
 * four model parts reports a change. Those signals go through one RefreshLater, which calls
 * refresh(). Clicks take the other way: a handler changes the selection in the results or asks for
 * the confirmation, and does not touch the widgets itself. The bar stores no figures, so what it
 * shows is as recent as its last refresh().
 */
#include "engine/ui/CleanActionsBar.h"

#include "core/Format.h"
#include "core/Tr.h"
#include "engine/VM.h"
#include "kit/GhostButton.h"
#include "kit/PrimaryButton.h"
#include "kit/RefreshLater.h"
#include "kit/TextLabel.h"
#include "kit/TextStyle.h"
#include "engine/ui/CleanSections.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

namespace vantrel {

CleanActionsBar::CleanActionsBar(VM& vm, QWidget* parent)
    : Card(18, Card::fillingBox(), parent), vm_(vm) {
    // Taller than its one-line size when the totals wrap in a narrow window.
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    auto* line = new QHBoxLayout(content());
    line->setContentsMargins(0, 0, 0, 0);
    // This font only sets the height of the symbol; the two labels are given their own fonts
    // below.
    const QFont titleFont = textFont(TextStyle::title);
    line->addWidget(new SymbolIcon(QStringLiteral("sparkles.rectangle.stack"), Theme::blue,
                                   QFontMetrics(titleFont).height(), content()));
    auto* texts = new QVBoxLayout();
    QFont selected = textFont(TextStyle::title2, FontDesign::serif);
    selected.setWeight(QFont::Bold);
    title_ = new TextLabel(QString(), selected, std::nullopt, std::nullopt, content());
    totals_ = new TextLabel(QString(), textFont(TextStyle::callout), Theme::secondary, std::nullopt, content());
    texts->addWidget(title_);
    texts->addWidget(totals_);
    // The stretch gives the spare width to the texts, which keeps the buttons at the right end.
    line->addLayout(texts, 1);
    // Both selection buttons read the findings at the moment of the click, not when the bar is
    // built, so results of a later scan are covered too.
    line->addWidget(new GhostButton(
        Vantrel::tr("Chọn tất cả an toàn"), std::nullopt,
        [this] { vm_.results().setItemsSelected(allSafeTargets(vm_.results().items()), true); }, content()));
    line->addWidget(new GhostButton(
        Vantrel::tr("Bỏ chọn"), std::nullopt, [this] { vm_.results().setItemsSelected(clearTargets(vm_.results().items()), false); },
        content()));
    clean_ = new PrimaryButton(QString(), QStringLiteral("bolt.fill"), Theme::blue, true, [this] { vm_.confirmClean(); }, content());
    // As wide as its title can get, so neither it nor the buttons beside it move as the
    // selected size changes.
    clean_->setTitlesToFit({cleanButtonTitle(0), cleanButtonTitle(kWidestFmtKB)});
    line->addWidget(clean_);
    later_ = new RefreshLater([this] { refresh(); }, this);
    connect(&vm_.results(), &ScanResults::changed, later_, &RefreshLater::request);
    connect(&vm_.removal(), &RemovalRun::changed, later_, &RefreshLater::request);
    connect(&vm_.trash(), &TrashBins::changed, later_, &RefreshLater::request);
    connect(&vm_.fileJobs(), &FileJobs::changed, later_, &RefreshLater::request);
    // The signals tell only of later changes, so the empty labels and button title need this first
    // fill.
    refresh();
}

void CleanActionsBar::refresh() {
    title_->setText(selectedTitle(vm_.results().selectedKB()));
    totals_->setText(referenceTotals(vm_.results().recreatableKB(), vm_.results().total(CleanGroup::trash), vm_.results().total(Level::caution)));
    // The same figure as in the title above; only the text changes here, as the width was settled
    // in the constructor.
    clean_->setTitle(cleanButtonTitle(vm_.results().selectedKB()));
    // What counts is whether the list of deletable findings is empty, not the selected size: a
    // selection of 0 KB can still leave the button enabled.
    clean_->setDisabled(!cleanButtonEnabled(vm_.results().deletable().isEmpty(), vm_.results().scanning(),
                                            vm_.fileJobs().changingFiles()));
}

}  // namespace vantrel
