/*
 * Builds a row of checkable buttons on a rounded track and hands each choice made by mouse or
 * keyboard to the owner's callback. A click arrives through the button group and a key through
 * step, and both end in pick, which changes nothing itself. The checked look, current_ and the Tab
 * stop move together in setCurrent, so the owner has to call it for a choice to show. Button ids
 * are positions in titles, and both step and setCurrent rely on that.
 */
#include "kit/SegmentedPicker.h"

#include "kit/InkExtent.h"
#include "kit/Theme.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <limits>

namespace vantrel {

namespace {
class Segment : public QAbstractButton {
public:
    // `step` takes a signed number of places to move from the choice, not the index of a segment.
    Segment(const QString& title, std::function<void(int)> step, QWidget* parent)
        : QAbstractButton(parent), step_(std::move(step)) {
        setText(title);
        setAccessibleName(title);
        setCheckable(true);
        // The picker is one Tab stop, the chosen segment (SegmentedPicker::setCurrent);
        // a click on any segment gives it the keyboard.
        setFocusPolicy(Qt::ClickFocus);
        QFont f = font();
        f.setPixelSize(12);
        setFont(f);
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    }
    QSize sizeHint() const override {
        QFont bold = font();
        bold.setWeight(QFont::DemiBold);  // as drawn when chosen
        // Measuring in the heavier weight gives the same hint whether or not the segment is
        // chosen, so moving the choice does not shift the row.
        return {QFontMetrics(bold).horizontalAdvance(text()) + 20, inkExtent(bold, text()).height() + 8};
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        if (isChecked()) {
            QPainterPath shape;
            shape.addRoundedRect(QRectF(rect()).adjusted(2, 2, -2, -2), 5, 5);
            p.fillPath(shape, Theme::card.resolve(this));
            p.setPen(QPen(Theme::line.resolve(this), 1));
            p.drawPath(shape);
        }
        QFont f = font();
        if (isChecked()) f.setWeight(QFont::DemiBold);
        p.setFont(f);
        p.setPen(palette().color(QPalette::WindowText));
        const InkExtent ink = inkExtent(f, text());
        const int advance = QFontMetrics(f).horizontalAdvance(text());
        // drawText wants the baseline, so the ink is centred first and its rise added: height 24,
        // ink 12 high and 10 above the baseline put it at 6 + 10 = 16.
        p.drawText(QPoint((width() - advance) / 2, (height() - ink.height()) / 2 + ink.above), text());
        if (hasFocus()) {
            p.setPen(QPen(Theme::blue.opacity(0.6).resolve(this), 2));
            // A pen 2 wide, centred 1 inside the edge, covers 0 to 2: the widget does not clip the
            // ring, and it ends where the chosen shape begins.
            p.drawRoundedRect(QRectF(rect()).adjusted(1, 1, -1, -1), 6, 6);
        }
    }
    // A click reports the segment; the owner moves the choice.
    void nextCheckState() override {}
    // The arrows, Home and End choose another segment, as a click on it would.
    void keyPressEvent(QKeyEvent* event) override {
        const bool rtl = layoutDirection() == Qt::RightToLeft;
        switch (event->key()) {
        // A right-to-left layout puts the next index on the left, so Left and Right swap signs
        // there; Up and Down follow the index order in either direction.
        case Qt::Key_Left: step_(rtl ? 1 : -1); return;
        case Qt::Key_Up: step_(-1); return;
        case Qt::Key_Right: step_(rtl ? -1 : 1); return;
        case Qt::Key_Down: step_(1); return;
        // The extreme offsets need no knowledge of the row's length: step clamps them to the first
        // and the last segment.
        case Qt::Key_Home: step_(std::numeric_limits<int>::min()); return;
        case Qt::Key_End: step_(std::numeric_limits<int>::max()); return;
        default: QAbstractButton::keyPressEvent(event);
        }
    }

private:
    std::function<void(int)> step_;
};

// The shared background; a segment that is not chosen paints none of its own, so the track shows
// through it.
class Track : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        QPainterPath shape;
        shape.addRoundedRect(QRectF(rect()), 7, 7);
        p.fillPath(shape, Theme::ink.opacity(0.07).resolve(this));
    }
};
}  // namespace

SegmentedPicker::SegmentedPicker(const QStringList& titles, int current, std::function<void(int)> picked,
                                 QWidget* parent)
    : QWidget(parent), group_(new QButtonGroup(this)), picked_(std::move(picked)) {
    auto* outer = new QHBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* track = new Track(this);
    outer->addWidget(track);
    auto* row = new QHBoxLayout(track);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    // An exclusive group refuses to uncheck its checked button, so setCurrent could not show a row
    // with no choice.
    group_->setExclusive(false);
    for (int i = 0; i < titles.size(); ++i) {
        auto* segment = new Segment(titles[i], [this](int by) { step(by); }, track);
        group_->addButton(segment, i);
        row->addWidget(segment);
    }
    connect(group_, &QButtonGroup::idClicked, this, &SegmentedPicker::pick);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    // This comes after the loop because setCurrent works on the group's buttons; earlier there
    // would be none to check or to make the Tab stop.
    setCurrent(current);
}

void SegmentedPicker::setCurrent(int index) {
    current_ = index;
    const QList<QAbstractButton*> segments = group_->buttons();
    // Focus is noted first and moved only if a segment already had it, so a change made by the
    // program does not pull the keyboard from another widget.
    bool hadKeyboard = false;
    for (QAbstractButton* b : segments) hadKeyboard = hadKeyboard || b->hasFocus();
    // The chosen segment (the first while none is) is the picker's Tab stop, so the
    // keyboard comes to the choice and its ring is drawn there; it follows the choice.
    QAbstractButton* stop = group_->button(index) ? group_->button(index) : group_->button(0);
    for (QAbstractButton* b : segments) {
        b->setChecked(group_->id(b) == index);
        b->setFocusPolicy(b == stop ? Qt::StrongFocus : Qt::ClickFocus);
    }
    if (hadKeyboard && stop && !stop->hasFocus()) stop->setFocus(Qt::OtherFocusReason);
}

void SegmentedPicker::step(int by) {
    const int count = int(group_->buttons().size());
    if (count == 0) return;
    const int from = current_ >= 0 && current_ < count ? current_ : 0;
    // The sum is taken in 64 bits because End adds the largest int. With four segments, one step
    // from 1 reports 2, while one step from 3 clamps to 3 and reports nothing. With no choice the
    // count starts at 0, so a step back reports 0.
    const qint64 to = std::clamp<qint64>(qint64(from) + by, 0, count - 1);
    if (to != current_) pick(int(to));
}

// The index is passed on unchecked, and clicking the segment already chosen reports it again,
// unlike a key that leads nowhere.
void SegmentedPicker::pick(int index) {
    if (picked_) picked_(index);
}

}  // namespace vantrel
