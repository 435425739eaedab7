#include "kit/SegmentedPicker.h"

#include "kit/InkExtent.h"
#include "kit/Theme.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QHBoxLayout>
#include <QPainter>
#include <QPainterPath>

namespace vantrel {

namespace {
class Segment : public QAbstractButton {
public:
    Segment(const QString& title, QWidget* parent) : QAbstractButton(parent) {
        setText(title);
        setAccessibleName(title);
        setCheckable(true);
        setFocusPolicy(Qt::TabFocus);
        QFont f = font();
        f.setPixelSize(12);
        setFont(f);
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    }
    QSize sizeHint() const override {
        QFont bold = font();
        bold.setWeight(QFont::DemiBold);  // as drawn when chosen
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
        p.drawText(QPoint((width() - advance) / 2, (height() - ink.height()) / 2 + ink.above), text());
        if (hasFocus()) {
            p.setPen(QPen(Theme::blue.opacity(0.6).resolve(this), 2));
            p.drawRoundedRect(QRectF(rect()).adjusted(1, 1, -1, -1), 6, 6);
        }
    }
    // A click reports the segment; the owner moves the choice.
    void nextCheckState() override {}
};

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
    group_->setExclusive(false);
    for (int i = 0; i < titles.size(); ++i) {
        auto* segment = new Segment(titles[i], track);
        group_->addButton(segment, i);
        row->addWidget(segment);
    }
    connect(group_, &QButtonGroup::idClicked, this, &SegmentedPicker::pick);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setCurrent(current);
}

void SegmentedPicker::setCurrent(int index) {
    current_ = index;
    for (QAbstractButton* b : group_->buttons()) b->setChecked(group_->id(b) == index);
}

void SegmentedPicker::pick(int index) {
    if (picked_) picked_(index);
}

}  // namespace vantrel
