#pragma once
#include "cleanup/ui/MapFigures.h"

#include <QWidget>

class QPainter;

namespace vantrel {

class VM;

// The space map's folder as a ring: an arc for each of its eight largest children in the
// colour of its safety level (the list's colours; blue without a rule) and a grey one for
// the rest, running clockwise from the top with a small gap after each, around the
// folder's name and size, with a legend of the colours under it. It names no entry (the
// list beside it does) and does not follow the highlight. Painted from the model as it
// stands.
class RingChart : public QWidget {
    Q_OBJECT
public:
    explicit RingChart(VM& vm, QWidget* parent = nullptr);

    // The ring's content keeps this far inside the widget on every side.
    static constexpr int inset = 50;
    static constexpr int stroke = 70;
    // The ring's square area, and under it the legend's room (two lines of keys).
    static constexpr int ringHeight = 400;
    static constexpr int legendHeight = 44;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void paintLegend(QPainter& p, const QList<SliceKind>& kinds, bool dark) const;

private:
    VM& vm_;
};

}  // namespace vantrel
