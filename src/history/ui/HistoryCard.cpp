/*
 * Builds the free-space card once and refills it on each change. The constructor creates the
 * labels blank and ends with refresh(), which writes their texts. setPoints() and setDays() store
 * what they are given and go through refresh() too, so the chart, the tiles and the count are
 * updated together. refresh() cuts the samples to the chosen window for the chart and the count,
 * but works out the tiles from the whole list.
 */
#include "history/ui/HistoryCard.h"

#include "core/Tr.h"
#include "kit/GhostButton.h"
#include "kit/SegmentedPicker.h"
#include "kit/TextLabel.h"
#include "kit/TextStyle.h"
#include "kit/Theme.h"
#include "kit/ToneColor.h"
#include "history/ui/HistoryChart.h"
#include "history/ui/HistoryTexts.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

namespace vantrel {

namespace {

// In days, one tile for each entry. The constructor appends to tileLabels_ and tileValues_ in this
// order and refresh() uses the same index for all three lists, so they must stay in step.
const QList<int> spans{1, 7, 30};

QFont bold(QFont f) {
    f.setWeight(QFont::Bold);
    return f;
}

}  // namespace

HistoryCard::HistoryCard(int days, std::function<void()> exportReport, QWidget* parent)
    : Card(18, Card::fillingBox(), parent), days_(days) {
    auto* column = new QVBoxLayout(content());
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(12);

    auto* header = new QHBoxLayout();
    header->setSpacing(8);
    header->addWidget(new SymbolIcon(QStringLiteral("chart.line.uptrend.xyaxis"), Theme::green, 18, content()));
    header->addWidget(new TextLabel(Vantrel::tr("Lịch sử dung lượng trống"),
                                    textFont(TextStyle::headline, FontDesign::serif), std::nullopt, std::nullopt,
                                    content()));
    header->addStretch(1);
    // A click comes back through setDays(), the same way as a call from outside. An index outside
    // the window list would fall back to 30 days.
    picker_ = new SegmentedPicker(
        historyWindowTitles(), int(historyWindows().indexOf(days)),
        [this](int i) { setDays(historyWindows().value(i, 30)); }, content());
    picker_->setFixedWidth(240);
    header->addWidget(picker_);
    header->addWidget(new GhostButton(Vantrel::tr("Xuất báo cáo"), QStringLiteral("square.and.arrow.up"),
                                      std::move(exportReport), content()));
    column->addLayout(header);

    chart_ = new HistoryChart(content());
    column->addWidget(chart_);

    auto* tiles = new QHBoxLayout();
    tiles->setSpacing(24);
    for (int i = 0; i < spans.size(); ++i) {
        auto* tile = new QVBoxLayout();
        tile->setSpacing(2);
        auto* label = new TextLabel(QString(), textFont(TextStyle::caption), Theme::secondary, std::nullopt, content());
        auto* value = new TextLabel(QString(), bold(textFont(TextStyle::body)), std::nullopt, std::nullopt, content());
        tile->addWidget(label);
        tile->addWidget(value);
        tiles->addLayout(tile);
        tileLabels_ << label;
        tileValues_ << value;
    }
    tiles->addStretch(1);
    count_ = new TextLabel(QString(), textFont(TextStyle::caption), Theme::secondary, std::nullopt, content());
    tiles->addWidget(count_);
    column->addLayout(tiles);
    refresh();
}

void HistoryCard::setPoints(const QList<DiskPoint>& points) {
    points_ = points;
    refresh();
}

void HistoryCard::setDays(int days) {
    // A window that is not offered changes nothing, so indexOf() below always finds its entry.
    if (!historyWindows().contains(days)) return;
    days_ = days;
    // The call may come from outside the picker, so the selection is brought in line with days_
    // here.
    picker_->setCurrent(int(historyWindows().indexOf(days)));
    refresh();
}

void HistoryCard::refresh() {
    const QList<DiskPoint> shown = shownPoints(points_, days_);
    chart_->setPoints(shown);
    for (int i = 0; i < spans.size(); ++i) {
        // This takes points_, not `shown`: with the 7-day window chosen, the 30-day tile still
        // needs samples older than a week.
        const ChangeTile tile = changeTile(points_, spans[i]);
        tileLabels_[i]->setText(tile.label);
        tileValues_[i]->setText(tile.value);
        tileValues_[i]->setColor(tile.tone ? std::optional(toneColor(*tile.tone)) : std::nullopt);
    }
    count_->setText(pointCountText(shown.size()));
}

}  // namespace vantrel
