#pragma once
#include "kit/Theme.h"

#include <QAbstractButton>
#include <QStringList>
#include <functional>
#include <optional>

namespace vantrel {

// The filled button for the main action of a screen: white semibold title (and symbol)
// on its colour. Destructive red is drawn in a darker fixed red; while disabled it shows
// a pale ink background with secondary-coloured text and takes no clicks.
class PrimaryButton : public QAbstractButton {
    Q_OBJECT
public:
    PrimaryButton(const QString& title, std::optional<QString> icon, Theme::Color color, bool disabled,
                  std::function<void()> action, QWidget* parent = nullptr);

    void setTitle(const QString& title);
    // Keeps the width of the widest of these titles, so the button (and what stands
    // beside it) does not move when its title changes.
    void setTitlesToFit(const QStringList& titles);
    void setIcon(std::optional<QString> icon);
    void setColor(Theme::Color color);
    void setDisabled(bool disabled);
    bool isDisabled() const { return disabled_; }
    void setAction(std::function<void()> action) { action_ = std::move(action); }

    // The background for a button of `color`, as drawn.
    static Theme::Color background(Theme::Color color, bool disabled);

    // The focus ring: its width and its distance from the button's edge, in pixels.
    static constexpr int focusRingWidth = 2;
    static constexpr int focusRingInset = 2;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::optional<QString> icon_;
    Theme::Color color_;
    bool disabled_;
    std::function<void()> action_;
    int fitWidth_ = 0;
};

}  // namespace vantrel
