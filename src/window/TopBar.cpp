/*
 * Lays out the bar once in the constructor and leaves everything that varies to refresh(), which
 * reads the model and runs at each change of the navigation or the scan results. The controls work
 * the other way: the stepper writes the threshold to the results, the scan button starts a scan,
 * and the panel button emits a signal with its own place on the screen.
 */
#include "window/TopBar.h"

#include "core/Tr.h"
#include "engine/VM.h"
#include "kit/GhostButton.h"
#include "kit/PrimaryButton.h"
#include "kit/Stepper.h"
#include "kit/TextLabel.h"
#include "kit/TextStyle.h"
#include "window/TopBarControls.h"

#include <QHBoxLayout>

namespace vantrel {

TopBar::TopBar(VM& vm, QWidget* parent) : QWidget(parent), vm_(vm) {
    auto* line = new QHBoxLayout(this);
    line->setContentsMargins(28, 18, 28, 18);
    QFont titleFont = textFont(TextStyle::title3, FontDesign::serif);
    titleFont.setWeight(QFont::Bold);
    title_ = new TextLabel(QString(), titleFont, std::nullopt, std::nullopt, this);
    line->addWidget(title_);
    line->addStretch(1);

    // The threshold and the scan button share one holder, so a single call hides both.
    controls_ = new QWidget(this);
    auto* controls = new QHBoxLayout(controls_);
    controls->setContentsMargins(0, 0, 0, 0);
    controls->setSpacing(12);
    threshold_ = new Stepper(
        thresholdLabel(), thresholdMinimumMB, thresholdMaximumMB, [this](int mb) { vm_.results().setMinMB(mb); }, controls_);
    threshold_->setStep(thresholdStepMB);
    threshold_->setFont(textFont(TextStyle::callout));
    threshold_->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    controls->addWidget(threshold_);
    // The title stays empty here; the refresh() that ends the constructor fills it in.
    scan_ = new PrimaryButton(
        QString(), QStringLiteral("bolt.fill"), Theme::blue, false, [this] { vm_.scan(); }, controls_);
    controls->addWidget(scan_);
    line->addWidget(controls_);
    line->addSpacing(12);
    // The panel opens under the button, as it opens under the tray icon.
    panel_ = new GhostButton(Vantrel::tr("Tổng quan nhanh"), QStringLiteral("chart.line.uptrend.xyaxis"), {}, this);
    // The place is worked out at each press, since the window may have moved.
    panel_->setAction([this] { Q_EMIT panelRequested(QRect(panel_->mapToGlobal(QPoint(0, 0)), panel_->size())); });
    line->addWidget(panel_);
    // The bar keeps its height where the controls are hidden, so the title stays put from
    // page to page; the scan button keeps the width of its longer title.
    QSizePolicy keep = controls_->sizePolicy();
    keep.setRetainSizeWhenHidden(true);
    controls_->setSizePolicy(keep);
    scan_->setTitlesToFit({scanButtonTitle(false), scanButtonTitle(true)});
    connect(&vm_.navigation(), &Navigation::changed, this, &TopBar::refresh);
    connect(&vm_.results(), &ScanResults::changed, this, &TopBar::refresh);
    refresh();
}

// Defined here because the header knows GhostButton only by a forward declaration, which does not
// allow the conversion to its base.
QAbstractButton* TopBar::panelButton() const { return panel_; }

void TopBar::refresh() {
    title_->setText(pageTitle(vm_.navigation().page()));
    controls_->setVisible(showsScanControls(vm_.navigation().page()));
    threshold_->setValue(vm_.results().minMB());
    scan_->setTitle(scanButtonTitle(vm_.results().scanning()));
    scan_->setDisabled(vm_.results().scanning());
}

}  // namespace vantrel
