#pragma once
#include <QAbstractButton>
#include <functional>
#include <optional>

namespace vantrel {

// The light button for secondary actions: symbol and title on a faint ink background,
// in the foreground colour of its surroundings. Disabled only from outside.
class GhostButton : public QAbstractButton {
    Q_OBJECT
public:
    GhostButton(const QString& title, std::optional<QString> icon, std::function<void()> action,
                QWidget* parent = nullptr);

    void setTitle(const QString& title);
    void setIcon(std::optional<QString> icon);
    void setAction(std::function<void()> action) { action_ = std::move(action); }

    // What assistive technologies read: the title, else a name for the icon-only button.
    static QString accessibleLabel(const QString& title, const std::optional<QString>& icon);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::optional<QString> icon_;
    std::function<void()> action_;
};

}  // namespace vantrel
