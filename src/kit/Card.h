#pragma once
#include <QWidget>

namespace vantrel {

// A rounded panel on the card colour with a hairline border. The content sits `pad`
// points inside; the card takes the full width offered and the content's height. A
// content that wants to grow sideways fills the card, any other sits at the leading edge.
class Card : public QWidget {
    Q_OBJECT
public:
    Card(qreal pad, QWidget* content, QWidget* parent = nullptr);
    // A card whose content is an empty box that fills the card's width, for a layout of
    // the caller's own.
    static QWidget* fillingBox();
    QWidget* content() const { return content_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QWidget* content_;
};

}  // namespace vantrel
