#pragma once
#include "core/Settings.h"
#include "menubar/NotificationAccess.h"
#include "shell/OpenAtLogin.h"

#include <QHash>
#include <QWidget>

class QCheckBox;
class QHBoxLayout;
class QVBoxLayout;

namespace vantrel {

class GhostButton;
class PrimaryButton;
class Stepper;
class TextLabel;

// The editor of the background alerts: the notification permission with a way to ask
// for it, the four alert switches with their thresholds, and opening at login. Every
// control reads and writes the settings store directly; stored values are shown as they
// are, even outside a stepper's range. Opening at login is `login`'s: its switch waits,
// disabled, until the entry has been read.
class AlertSettingsView : public QWidget {
    Q_OBJECT
public:
    explicit AlertSettingsView(OpenAtLogin& login, QWidget* parent = nullptr,
                               NotificationAccess& notifications = NotificationAccess::shared());

    QString loginMessage() const { return loginMsg_; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    QWidget* buildContent();
    QHBoxLayout* buildHeader(QWidget* content);
    QWidget* buildPermission(QWidget* content);
    void buildAlerts(QWidget* content, QVBoxLayout* stack);
    void buildLogin(QWidget* content, QVBoxLayout* stack);
    QCheckBox* toggle(const QString& text, const settings::Key& setting);
    Stepper* stepper(const QString& labelTemplate, const settings::Key& setting, int minimum, int maximum);

    void settingChanged(const QString& key);
    void couple(const QString& key, long long value);
    void requestPermission();
    void loginSwitched(const std::optional<QString>& failure, bool enabled);
    void reload();

    NotificationAccess& notifications_;
    OpenAtLogin& login_;
    QString loginMsg_;
    QHash<QString, long long> lastSeen_;

    QHash<QString, QCheckBox*> toggles_;
    QHash<QString, Stepper*> steppers_;
    QWidget* diskStack_ = nullptr;
    QWidget* remindStack_ = nullptr;
    QWidget* trashStack_ = nullptr;
    QWidget* tempStack_ = nullptr;
    QWidget* denied_ = nullptr;
    QWidget* notDetermined_ = nullptr;
    TextLabel* authorized_ = nullptr;
    TextLabel* error_ = nullptr;
    PrimaryButton* allowButton_ = nullptr;
    GhostButton* loginButton_ = nullptr;
    TextLabel* loginLabel_ = nullptr;
};

}  // namespace vantrel
