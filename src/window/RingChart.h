#pragma once
#include <QWidget>

namespace vantrel {

class VM;

// The space map's folder as a ring: an arc for each of its eight largest children in the
// palette's colours and a grey one for the rest, running clockwise from the top with a
// small gap after each, around the folder's name and size. It names no entry (the list
// beside it does) and does not follow the highlight. Painted from the model as it stands.
class RingChart : public QWidget {
    Q_OBJECT
public:
    explicit RingChart(VM& vm, QWidget* parent = nullptr);

    // The ring's content keeps this far inside the widget on every side.
    static constexpr int inset = 50;
    static constexpr int stroke = 70;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    VM& vm_;
};

}  // namespace vantrel
