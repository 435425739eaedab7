#pragma once
#include "kit/Theme.h"

#include <QWidget>
#include <optional>

class QLabel;
class QVBoxLayout;

namespace vantrel {

// A symbol drawn in a theme colour at a fixed size.
class SymbolIcon : public QWidget {
    Q_OBJECT
public:
    SymbolIcon(const QString& name, std::optional<Theme::Color> color, int side, QWidget* parent = nullptr);
    void setSymbol(const QString& name);
    void setColor(std::optional<Theme::Color> color);
    QString symbol() const { return name_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString name_;
    std::optional<Theme::Color> color_;
};

// `text` with each space between a number and a size unit (KB, MB, GB, TB) made a
// no-break space, so that a wrapped line never parts a size from its unit.
QString keepSizesWhole(const QString& text);

// A text in a text style and a theme colour, with an optional symbol before it. Without
// a colour it takes the foreground of its surroundings. Long texts wrap, but never
// between a size and its unit; text() gives the text as it was set.
class TextLabel : public QWidget {
    Q_OBJECT
public:
    TextLabel(const QString& text, const QFont& font, std::optional<Theme::Color> color = std::nullopt,
              std::optional<QString> symbol = std::nullopt, QWidget* parent = nullptr);

    void setText(const QString& text);
    QString text() const;
    void setColor(std::optional<Theme::Color> color);
    void setSymbol(std::optional<QString> symbol);
    // The text can be selected and copied (a command to run, a path).
    void setSelectable(bool on);

protected:
    void changeEvent(QEvent* event) override;

private:
    void applyColor();
    void fitInk();

    QLabel* label_;
    QVBoxLayout* iconColumn_;
    SymbolIcon* icon_;
    std::optional<Theme::Color> color_;
    QString text_;  // as given; the label shows it with sizes kept whole
};

}  // namespace vantrel
