/*
 * Shows how much areas grew or shrank within a chosen number of days. setSnaps() and setDays()
 * store their input and call refresh(), which works out the growth again, decides which texts show
 * and rebuilds the rows if their content changed. The two small widgets defined first serve those
 * rows: one draws a path, the other is the button that reveals it.
 */
#include "history/ui/GrowthCard.h"

#include "core/Tr.h"
#include "historystore/ScanHistory.h"
#include "kit/EmptyLayout.h"
#include "kit/RevealItem.h"
#include "kit/SegmentedPicker.h"
#include "kit/Symbols.h"
#include "kit/TextLabel.h"
#include "kit/TextStyle.h"
#include "kit/Theme.h"
#include "history/ui/HistoryTexts.h"

#include <QAbstractButton>
#include <QHBoxLayout>
#include <QPainter>
#include <QVBoxLayout>

namespace vantrel {

namespace {

// A path on one line, shortened in the middle when it does not fit.
class MiddleElidedText : public QWidget {
public:
    MiddleElidedText(const QString& text, const QFont& font, QWidget* parent) : QWidget(parent), text_(text) {
        setFont(font);
        // The painted text may be shortened, so assistive tools get the whole path from here.
        setAccessibleName(text);
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        // Lets a long path shrink well below its size hint instead of forcing the card wider.
        setMinimumWidth(60);
    }
    QSize sizeHint() const override { return {fontMetrics().horizontalAdvance(text_), fontMetrics().height() + 2}; }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setPen(palette().color(QPalette::WindowText));
        // Shortened at each paint for the current width, so a resize needs no handling of its own.
        p.drawText(rect(), Qt::AlignLeft | Qt::AlignVCenter, fontMetrics().elidedText(text_, Qt::ElideMiddle, width()));
    }

private:
    QString text_;
};

// A borderless button that is only a symbol in the secondary colour.
class SymbolButton : public QAbstractButton {
public:
    SymbolButton(const QString& symbol, const QString& label, QWidget* parent)
        : QAbstractButton(parent), symbol_(symbol) {
        setAccessibleName(label);
        setToolTip(label);
        setCursor(Qt::PointingHandCursor);
        // Reached with the Tab key but not focused by a click, so clicking does not bring up the
        // focus ring.
        setFocusPolicy(Qt::TabFocus);
        setFixedSize(22, 22);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        const QColor c = Theme::secondary.resolve(this);
        // The inset of 4 on each side leaves a 14 by 14 symbol inside the 22 by 22 button.
        paintSymbol(p, QRectF(rect()).adjusted(4, 4, -4, -4), symbol_, isDown() ? c.darker(130) : c);
        if (hasFocus()) {
            p.setPen(QPen(Theme::blue.opacity(0.6).resolve(this), 2));
            // The pen is 2 wide and centred on the outline, so the inset of 1 keeps the whole ring
            // inside the widget; without it the outer half would be clipped.
            p.drawRoundedRect(QRectF(rect()).adjusted(1, 1, -1, -1), 5, 5);
        }
    }

private:
    QString symbol_;
};

QFont bold(QFont f) {
    f.setWeight(QFont::Bold);
    return f;
}

}  // namespace

GrowthCard::GrowthCard(int days, QWidget* parent) : Card(18, Card::fillingBox(), parent), days_(days) {
    auto* column = new QVBoxLayout(content());
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(12);

    auto* header = new QHBoxLayout();
    header->setSpacing(8);
    header->addWidget(new SymbolIcon(QStringLiteral("arrow.up.right.circle"), Theme::yellow, 18, content()));
    header->addWidget(new TextLabel(Vantrel::tr("Vùng tăng nhiều nhất"),
                                    textFont(TextStyle::headline, FontDesign::serif), std::nullopt, std::nullopt,
                                    content()));
    header->addStretch(1);
    picker_ = new SegmentedPicker(
        historyWindowTitles(), int(historyWindows().indexOf(days)),
        [this](int i) { setDays(historyWindows().value(i, 7)); }, content());
    picker_->setFixedWidth(240);
    header->addWidget(picker_);
    column->addLayout(header);

    empty_ =
        new TextLabel(Vantrel::tr("Cần ít nhất 2 lần quét toàn diện cách nhau trên 1 giờ để so sánh. Mỗi lần quét, "
                                  "Vantrel ghi lại kích thước từng vùng (chỉ lưu trên máy này)."),
                      textFont(TextStyle::callout), Theme::secondary, std::nullopt, content());
    since_ = new TextLabel(QString(), textFont(TextStyle::caption), Theme::secondary, std::nullopt, content());
    note_ =
        new TextLabel(Vantrel::tr("Chỉ so sánh vùng đo được ở cả hai lần. Vùng thiếu dữ liệu không được tính là 0."),
                      textFont(TextStyle::caption2), Theme::secondary, std::nullopt, content());
    unchanged_ = new TextLabel(Vantrel::tr("Không vùng nào thay đổi quá 50 MB."), textFont(TextStyle::body),
                               Theme::secondary, std::nullopt, content());
    rows_ = new QWidget(content());
    rowsLayout_ = new QVBoxLayout(rows_);
    rowsLayout_->setContentsMargins(0, 0, 0, 0);
    rowsLayout_->setSpacing(6);
    // All five sit in the column for good and refresh() only shows or hides them; a hidden widget
    // takes no room in the layout.
    for (QWidget* w : {static_cast<QWidget*>(empty_), static_cast<QWidget*>(since_), static_cast<QWidget*>(note_),
                       static_cast<QWidget*>(unchanged_), rows_})
        column->addWidget(w);
    // Has to come last, since refresh() uses the labels and the row container created above.
    refresh();
}

void GrowthCard::setSnaps(const QList<ScanSnapshot>& snaps) {
    snaps_ = snaps;
    refresh();
}

void GrowthCard::setDays(int days) {
    // A number of days that is not one of the offered windows is ignored, so the index looked up
    // for the picker below is never -1.
    if (!historyWindows().contains(days)) return;
    days_ = days;
    picker_->setCurrent(int(historyWindows().indexOf(days)));
    refresh();
}

void GrowthCard::refresh() {
    const std::optional<ScanHistory::Growth> g = ScanHistory::growth(snaps_, days_);
    const QList<GrowthLine> lines = g ? growthLines(*g) : QList<GrowthLine>{};
    // Three states come out of these lines. Without a growth result only empty_ shows; with a
    // result but no lines, since_, note_ and unchanged_ show; with lines, rows_ takes the place of
    // unchanged_.
    empty_->setVisible(!g);
    since_->setVisible(g.has_value());
    note_->setVisible(g.has_value());
    unchanged_->setVisible(g && lines.isEmpty());
    rows_->setVisible(!lines.isEmpty());
    // Set before the early return below, because the starting time can move while the rows stay
    // the same.
    if (g) since_->setText(growthSinceText(g->since));

    QStringList keys;
    for (const GrowthLine& l : lines) keys << l.path + QLatin1Char('\n') + l.change;
    // Rows with the same paths and changes in the same order are kept, so new snapshots that alter
    // nothing visible do not destroy a button that has the focus.
    if (keys == shownRows_) return;
    shownRows_ = keys;
    emptyLayout(rowsLayout_);
    const QFont callout = textFont(TextStyle::callout);
    for (const GrowthLine& l : lines) {
        auto* row = new QWidget(rows_);
        auto* h = new QHBoxLayout(row);
        h->setContentsMargins(0, 0, 0, 0);
        h->setSpacing(8);
        // The stretch gives the path the width left over by the change and the button.
        h->addWidget(new MiddleElidedText(l.display, callout, row), 1);
        h->addWidget(new TextLabel(l.change, bold(callout), l.grew ? Theme::yellow : Theme::green, std::nullopt, row));
        auto* reveal = new SymbolButton(QStringLiteral("magnifyingglass"),
                                        Vantrel::tr("Mở trong Finder") + QStringLiteral(" · ") + l.display, row);
        // The path is captured by value because the line it comes from is gone when refresh()
        // returns, long before a click. With the card as context, the connection ends when the
        // card is destroyed.
        QObject::connect(reveal, &QAbstractButton::clicked, this, [this, path = l.path] {
            revealItem(path, this, [this](const QString& message) { Q_EMIT revealFailed(message); });
        });
        h->addWidget(reveal);
        rowsLayout_->addWidget(row);
    }
}

}  // namespace vantrel
