#pragma once
#include "kit/Theme.h"

#include <QWidget>

namespace vantrel {

// A symbol on a tinted rounded square, 30 points wide: the header mark of a card.
class SymbolTile : public QWidget {
public:
    SymbolTile(const QString& symbol, Theme::Color color, QWidget* parent = nullptr);
    void setColor(Theme::Color color);

protected:
    void paintEvent(QPaintEvent*) override;

private:
    QString symbol_;
    Theme::Color color_;
};

}  // namespace vantrel
