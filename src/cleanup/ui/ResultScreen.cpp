/*
 * Shows how a removal is going and then what it did. Each change of the removal run requests a
 * deferred refresh, which picks one of three views: progress while paths are being deleted, the
 * report once there is one, or a line saying there is no result. All widgets are made once in the
 * constructor and later only filled, shown or hidden. Refreshes do nothing while the screen is
 * inactive, so setActive(true) is what brings it up to date.
 */
#include "cleanup/ui/ResultScreen.h"

#include "cleanup/ui/SimpleSteps.h"
#include "cleanup/ui/SimpleTexts.h"
#include "core/Tr.h"
#include "engine/VM.h"
#include "kit/ActivityIndicator.h"
#include "kit/Card.h"
#include "kit/PrimaryButton.h"
#include "kit/RefreshLater.h"
#include "kit/TextLabel.h"
#include "kit/TextStyle.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QVBoxLayout>

namespace vantrel {

namespace {

// A hairline across the width.
class Divider : public QWidget {
public:
    explicit Divider(QWidget* parent) : QWidget(parent) {
        setFixedHeight(1);
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    }

protected:
    // The colour is resolved at each painting, so it follows the widget's current appearance. The
    // temporary painter ends with the statement, before the event returns.
    void paintEvent(QPaintEvent*) override { QPainter(this).fillRect(rect(), Theme::ink.opacity(0.1).resolve(this)); }
};

// The most lines a report has: done, trashed, busy, failed (or nothing processed).
constexpr int kMaxLines = 4;

}  // namespace

// Builds the three views without filling them; the first setActive(true) decides which one shows.
ResultScreen::ResultScreen(VM& vm, QWidget* parent) : QWidget(parent), vm_(vm) {
    later_ = new RefreshLater([this] { refresh(); }, this);
    auto* stack = new QVBoxLayout(this);
    stack->setContentsMargins(0, 0, 0, 0);
    stack->setSpacing(14);

    auto* card = new Card(18, Card::fillingBox(), this);
    auto* lines = new QVBoxLayout(card->content());
    lines->setContentsMargins(0, 0, 0, 0);
    lines->setSpacing(10);
    QFont titleFont = textFont(TextStyle::title3, FontDesign::serif);
    titleFont.setWeight(QFont::Bold);
    lines->addWidget(new TextLabel(Vantrel::tr("Kết quả"), titleFont, std::nullopt, std::nullopt, card->content()));

    // While the removal runs.
    progress_ = new QWidget(card->content());
    auto* progressRow = new QHBoxLayout(progress_);
    progressRow->setContentsMargins(0, 0, 0, 0);
    progressRow->setSpacing(8);
    progressRow->addWidget(new ActivityIndicator(14, progress_));
    progressText_ = new TextLabel(QString(), textFont(TextStyle::body), Theme::secondary, std::nullopt, progress_);
    progressRow->addWidget(progressText_, 1);
    lines->addWidget(progress_);

    // The report.
    report_ = new QWidget(card->content());
    auto* reportLines = new QVBoxLayout(report_);
    reportLines->setContentsMargins(0, 0, 0, 0);
    reportLines->setSpacing(10);
    const QFont callout = textFont(TextStyle::callout);
    // Makes every row up front, so a refresh only changes texts and visibility. reportLines must
    // not return more than kMaxLines, as lines beyond that have no row to appear in.
    for (int i = 0; i < kMaxLines; ++i) {
        auto* row = new QWidget(report_);
        auto* h = new QHBoxLayout(row);
        h->setContentsMargins(0, 0, 0, 0);
        h->setSpacing(8);
        // As high as one line of the text beside it. With the top alignment below, the icon stays
        // level with the first line when the text wraps.
        auto* icon = new SymbolIcon(QString(), std::nullopt, QFontMetrics(callout).height(), row);
        auto* text = new TextLabel(QString(), callout, std::nullopt, std::nullopt, row);
        h->addWidget(icon, 0, Qt::AlignTop);
        h->addWidget(text, 1);
        reportLines->addWidget(row);
        lines_ << Line{row, icon, text};
    }
    failures_ = new TextLabel(QString(), textFont(TextStyle::caption), Theme::secondary, std::nullopt, report_);
    failures_->setContentsMargins(28, 0, 0, 0);
    reportLines->addWidget(failures_);
    reportLines->addWidget(new Divider(report_));
    freeSpace_ = new TextLabel(QString(), textFont(TextStyle::caption), Theme::secondary, std::nullopt, report_);
    reportLines->addWidget(freeSpace_);
    lines->addWidget(report_);

    noReport_ = new TextLabel(Vantrel::tr("Không có thông tin kết quả."), textFont(TextStyle::body), Theme::secondary,
                              std::nullopt, card->content());
    lines->addWidget(noReport_);
    stack->addWidget(card);

    auto* buttons = new QHBoxLayout();
    done_ = new PrimaryButton(Vantrel::tr("Xong"), QStringLiteral("checkmark"), Theme::blue, false,
                              [this] { finishResult(vm_); });
    buttons->addWidget(done_);
    buttons->addStretch(1);
    stack->addLayout(buttons);

    connect(&vm_.removal(), &RemovalRun::changed, later_, &RefreshLater::request);
}

// Changes that arrive while inactive are dropped, not stored, so becoming active has to read the
// model again.
void ResultScreen::setActive(bool active) {
    active_ = active;
    if (active) refresh();
}

void ResultScreen::refresh() {
    if (!active_) return;
    // A removal counts as running for as long as its set of paths being deleted is not empty.
    const bool running = !vm_.removal().deleting().isEmpty();
    const auto& report = vm_.removal().lastReport();
    progress_->setVisible(running);
    // A running removal takes precedence, so a report left from an earlier one stays hidden until
    // the new one ends. The three conditions exclude each other: exactly one view shows.
    report_->setVisible(!running && report.has_value());
    noReport_->setVisible(!running && !report.has_value());
    // The result can't be finished while files are still being removed.
    done_->setDisabled(running);
    if (running) progressText_->setText(removingLine(vm_.removal().deletingPath()));
    // Past this point the report is known to have a value. Returning early leaves old texts in the
    // report's widgets, which are hidden in both cases.
    if (running || !report) return;

    const QList<ReportLine> shown = reportLines(report->result);
    for (qsizetype i = 0; i < lines_.size(); ++i) {
        const Line& line = lines_[i];
        // With two report lines, rows 0 and 1 are shown and filled, and rows 2 and 3 are hidden.
        // The check after it keeps `shown` from being read past its end.
        line.row->setVisible(i < shown.size());
        if (i >= shown.size()) continue;
        line.icon->setSymbol(shown[i].icon);
        line.icon->setColor(shown[i].color);
        line.text->setText(shown[i].text);
    }
    const QStringList failures = failureLines(report->result);
    // Hidden when nothing failed, so the empty label takes no room above the divider.
    failures_->setVisible(!failures.isEmpty());
    failures_->setText(failures.join(QLatin1Char('\n')));
    freeSpace_->setText(freeSpaceLine(report->freeBefore, report->freeAfter));
}

}  // namespace vantrel
