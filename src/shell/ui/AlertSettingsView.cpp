/*
 * Ties switches and steppers to the settings store in a loop: a user's action writes its key, the
 * store's changed signal reaches settingChanged(), and reload() then sets the controls from what
 * is stored. On the way, settingChanged() compares the key with lastSeen_ to spot a real move,
 * which may pull a partner threshold along through couple() or ask for the notification
 * permission. Permission and login state have changed signals of their own that lead to reload().
 * The widgets must be built before the first reload(), which uses their pointers without checking
 * them.
 */
#include "shell/ui/AlertSettingsView.h"

#include "core/Settings.h"
#include "core/Tr.h"
#include "kit/Card.h"
#include "kit/GhostButton.h"
#include "kit/PrimaryButton.h"
#include "kit/Stepper.h"
#include "kit/SymbolTile.h"
#include "kit/Symbols.h"
#include "kit/TextLabel.h"
#include "kit/TextStyle.h"
#include "kit/Theme.h"
#include "kit/Toggle.h"
#include "platform/files/Defaults.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

namespace vantrel {

namespace {

// A hairline across the card.
class Divider : public QWidget {
public:
    explicit Divider(QWidget* parent) : QWidget(parent) {
        setFixedHeight(1);
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    }

protected:
    // The colour is resolved at each paint, so the widget holds no copy that could fall behind the
    // theme.
    void paintEvent(QPaintEvent*) override { QPainter(this).fillRect(rect(), Theme::line.resolve(this)); }
};

// Installs the layout on `owner`, which then owns it; zero margins let nested columns line up with
// one another.
QVBoxLayout* column(QWidget* owner, int spacing) {
    auto* layout = new QVBoxLayout(owner);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(spacing);
    return layout;
}

// Keys whose turn from off to on may raise the permission request in settingChanged(); lastSeen_
// holds them as 0 or 1.
QStringList toggleKeys() {
    return {settings::alertDiskOn.name, settings::alertTempOn.name, settings::alertTrashOn.name,
            settings::remindOn.name};
}
// The two warning and critical pairs that couple() keeps in order. settings::diskRedGB is left out
// because it has no partner, so a change to it only leads to reload().
QStringList coupledKeys() {
    return {settings::diskYellowPct.name, settings::diskRedPct.name, settings::tempYellow.name, settings::tempRed.name};
}

}  // namespace

AlertSettingsView::AlertSettingsView(OpenAtLogin& login, QWidget* parent, NotificationAccess& notifications)
    : QWidget(parent), notifications_(notifications), login_(login) {
    auto* layout = column(this, 0);
    layout->addWidget(new Card(18, buildContent(), this));
    layout->addStretch(1);

    auto& defaults = platform::Defaults::shared();
    // Seeding comes before the connections. Without it an absent key would read as 0, so a notice
    // for a switch that was already on would look like a fresh switch-on and could raise the
    // permission request.
    for (const QString& key : coupledKeys()) lastSeen_[key] = defaults.integer(key);
    for (const QString& key : toggleKeys()) lastSeen_[key] = defaults.boolean(key) ? 1 : 0;

    connect(&defaults, &platform::Defaults::changed, this, &AlertSettingsView::settingChanged);
    connect(&notifications_, &NotificationAccess::changed, this, &AlertSettingsView::reload);
    connect(&login_, &OpenAtLogin::changed, this, &AlertSettingsView::reload);
    connect(&login_, &OpenAtLogin::switched, this, &AlertSettingsView::loginSwitched);
    // The permission can be changed outside the program, so it is refreshed when the user comes
    // back to it. Passing `this` as the context ends the connection together with the view.
    connect(qGuiApp, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState state) {
        if (state == Qt::ApplicationActive) notifications_.refresh();
    });
    reload();
    // Called after the connections are made, so that a change it announces finds reload() and
    // loginSwitched() listening.
    login_.refresh();
}

QWidget* AlertSettingsView::buildContent() {
    auto* content = new QWidget(this);
    content->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    auto* stack = column(content, 10);
    // The header is a bare layout, which addLayout() hands to the stack. buildAlerts() and
    // buildLogin() append to the stack themselves, so the order of these calls is the order on
    // screen.
    stack->addLayout(buildHeader(content));
    stack->addWidget(buildPermission(content));
    buildAlerts(content, stack);
    stack->addWidget(new Divider(content));
    buildLogin(content, stack);
    return content;
}

// The header: the bell, the title and how often the checks run.
QHBoxLayout* AlertSettingsView::buildHeader(QWidget* content) {
    auto* header = new QHBoxLayout();
    header->setSpacing(8);
    header->addWidget(new SymbolTile(QStringLiteral("bell.badge"), Theme::yellow, content));
    header->addWidget(new TextLabel(Vantrel::tr("Cảnh báo nền (menu bar)"),
                                    textFont(TextStyle::headline, FontDesign::serif), std::nullopt, std::nullopt,
                                    content));
    header->addStretch(1);
    header->addWidget(new TextLabel(Vantrel::tr("Kiểm tra 60 giây/lần"), textFont(TextStyle::caption), Theme::secondary,
                                    std::nullopt, content));
    return header;
}

// Whether the desktop lets the program notify, and the way to ask when it has not said.
QWidget* AlertSettingsView::buildPermission(QWidget* content) {
    // The variants are created once, and reload() shows the one that fits the status. The error
    // text does not depend on the status and can appear beside any of them.
    auto* permission = new QWidget(content);
    auto* permissionColumn = column(permission, 8);
    denied_ = new QWidget(permission);
    {
        auto* c = column(denied_, 8);
        c->addWidget(new TextLabel(Vantrel::tr("Thông báo đang bị macOS chặn"), textFont(TextStyle::body),
                                   Theme::yellow, QStringLiteral("bell.slash"), denied_));
        c->addWidget(
            new TextLabel(Vantrel::tr("Các tuỳ chọn bên dưới vẫn được lưu. Cho phép Vantrel gửi thông báo trong "
                                      "Cài đặt hệ thống để nhận cảnh báo."),
                          textFont(TextStyle::caption), Theme::secondary, std::nullopt, denied_));
    }
    notDetermined_ = new QWidget(permission);
    {
        auto* c = column(notDetermined_, 8);
        c->addWidget(
            new TextLabel(Vantrel::tr("Cho phép thông báo để nhận cảnh báo ổ đầy và lời nhắc bạn đã bật. Bạn có "
                                      "thể đổi lựa chọn bất cứ lúc nào."),
                          textFont(TextStyle::caption), Theme::secondary, std::nullopt, notDetermined_));
        allowButton_ = new PrimaryButton(
            Vantrel::tr("Cho phép thông báo…"), QStringLiteral("bell"), Theme::blue, false,
            [this] { requestPermission(); }, notDetermined_);
        c->addWidget(allowButton_, 0, Qt::AlignLeft);
    }
    authorized_ = new TextLabel(Vantrel::tr("Đã cho phép thông báo"), textFont(TextStyle::caption), Theme::green,
                                QStringLiteral("checkmark.circle"), permission);
    error_ = new TextLabel(QString(), textFont(TextStyle::caption), Theme::yellow, std::nullopt, permission);
    permissionColumn->addWidget(denied_);
    permissionColumn->addWidget(notDetermined_);
    permissionColumn->addWidget(authorized_);
    permissionColumn->addWidget(error_);
    return permission;
}

// The alerts, each with its thresholds below its toggle.
void AlertSettingsView::buildAlerts(QWidget* content, QVBoxLayout* stack) {
    // The steppers are made as children of the view. Moving them into one box lets reload() enable
    // or disable a whole group with a single setEnabled(), which Qt passes on to child widgets.
    auto steppers = [&](std::initializer_list<Stepper*> list) {
        auto* box = new QWidget(content);
        box->setFont(textFont(TextStyle::callout));
        auto* c = column(box, 8);
        for (Stepper* s : list) {
            s->setParent(box);
            c->addWidget(s, 0, Qt::AlignLeft);
        }
        return box;
    };
    // The toggles take the card's width and wrap their texts within it.
    stack->addWidget(toggle(Vantrel::tr("Ổ đĩa đã đầy"), settings::alertDiskOn));
    // The two percentage ranges overlap from 5 to 30, so the steppers alone could put the critical
    // value at or above the warning one; couple() settles that. The GB limit stands by itself.
    diskStack_ = steppers({stepper(Vantrel::tr("Cảnh báo khi trống < %1%"), settings::diskYellowPct, 5, 50),
                           stepper(Vantrel::tr("Nghiêm trọng khi < %1%"), settings::diskRedPct, 1, 30),
                           stepper(Vantrel::tr("hoặc < %1 GB"), settings::diskRedGB, 1, 100)});
    stack->addWidget(diskStack_, 0, Qt::AlignLeft);
    stack->addWidget(toggle(Vantrel::tr("Nhắc quét lại khi đã lâu chưa kiểm tra"), settings::remindOn));
    remindStack_ = steppers({stepper(Vantrel::tr("Sau %1 ngày"), settings::remindDays, 7, 90)});
    stack->addWidget(remindStack_, 0, Qt::AlignLeft);
    stack->addWidget(toggle(Vantrel::tr("Thùng rác quá đầy (kiểm tra 5 phút/lần)"), settings::alertTrashOn));
    trashStack_ = steppers({stepper(Vantrel::tr("Báo khi Thùng rác > %1 GB"), settings::trashGB, 1, 50)});
    stack->addWidget(trashStack_, 0, Qt::AlignLeft);
    stack->addWidget(
        toggle(Vantrel::tr("Nhiệt độ CPU (báo khi 3 lần đọc liên tiếp vượt ngưỡng, im 30 phút trừ khi lên đỏ)"),
               settings::alertTempOn));
    // Here critical lies above warning, the reverse of the disk pair, and the ranges overlap from
    // 70 to 100, so couple() is needed again.
    tempStack_ = steppers({stepper(Vantrel::tr("Cảnh báo ≥ %1°C"), settings::tempYellow, 60, 100),
                           stepper(Vantrel::tr("Nghiêm trọng ≥ %1°C"), settings::tempRed, 70, 110)});
    stack->addWidget(tempStack_, 0, Qt::AlignLeft);
}

// Opening at login: the button and what it will do.
void AlertSettingsView::buildLogin(QWidget* content, QVBoxLayout* stack) {
    auto* login = new QHBoxLayout();
    login->addWidget(
        new TextLabel(Vantrel::tr("Mở cùng máy"), textFont(TextStyle::callout), std::nullopt, std::nullopt, content));
    login->addStretch(1);
    // The title stays empty until reload() sets it. The outcome of a click comes back through the
    // switched signal to loginSwitched().
    loginButton_ = new GhostButton(
        QString(), QStringLiteral("power"), [this] { login_.toggle(QCoreApplication::applicationFilePath()); }, content);
    login->addWidget(loginButton_);
    stack->addLayout(login);
    loginLabel_ = new TextLabel(QString(), textFont(TextStyle::caption), Theme::secondary, std::nullopt, content);
    stack->addWidget(loginLabel_);
}

QCheckBox* AlertSettingsView::toggle(const QString& text, const settings::Key& setting) {
    const QString key = setting.name;
    auto* box = new Toggle(text, this);
    box->setFont(textFont(TextStyle::body));
    // `clicked` fires for the user's action but not for setChecked(), so reload() can set the box
    // without writing the value back. The key is captured by value because the lambda outlives
    // this call.
    connect(box, &QCheckBox::clicked, this, [key](bool on) { platform::Defaults::shared().setValue(key, on); });
    toggles_[key] = box;
    return box;
}

Stepper* AlertSettingsView::stepper(const QString& labelTemplate, const settings::Key& setting, int minimum,
                                    int maximum) {
    const QString key = setting.name;
    auto* s = new Stepper(
        labelTemplate, minimum, maximum, [key](int v) { platform::Defaults::shared().setValue(key, v); }, this);
    // Registered by key so that reload() can push the stored value in; placing the widget is left
    // to the caller.
    steppers_[key] = s;
    return s;
}

void AlertSettingsView::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // The permission and the login entry can change while the view is hidden, so each showing
    // draws what is known now and then asks both for fresh state.
    reload();
    notifications_.refresh();
    login_.refresh();
}

// A change of a bound setting, from this view or from anywhere else.
void AlertSettingsView::settingChanged(const QString& key) {
    auto& defaults = platform::Defaults::shared();
    if (coupledKeys().contains(key)) {
        const long long v = defaults.integer(key);
        // A notice that leaves the number as it was must not move the partner threshold.
        const bool moved = lastSeen_.value(key) != v;
        // Recorded before couple() runs, because couple() writes the partner's key and that change
        // can come back into this method. It is recorded while hidden too, so a later notice is
        // not compared with a stale value.
        lastSeen_[key] = v;
        if (moved && isVisible()) couple(key, v);
    } else if (toggleKeys().contains(key)) {
        const long long on = defaults.boolean(key) ? 1 : 0;
        // True only for a step from 0 to 1; a repeated "on" or a switch-off asks nothing.
        const bool switchedOn = on && !lastSeen_.value(key);
        lastSeen_[key] = on;
        // A setting switched on from elsewhere while the view is hidden raises no question, and a
        // permission already denied is not requested again.
        if (switchedOn && isVisible() && notifications_.status() == NotificationAccess::Status::notDetermined)
            requestPermission();
    }
    // Runs for every key, since values such as settings::remindDays are shown here but belong to
    // neither branch above.
    reload();
}

// Keeps the warning threshold strictly on the safe side of the critical one.
void AlertSettingsView::couple(const QString& key, long long v) {
    // Within the steppers' ranges each write leaves the pair in order, so the notice for the
    // partner finds nothing to correct and the exchange ends: after warning 10 has moved critical
    // to 9, the test 9 >= 10 fails.
    auto& d = platform::Defaults::shared();
    if (key == settings::diskYellowPct.name) {
        // Disk thresholds count free space, so critical must be the smaller. Warning lowered to 10
        // with critical at 12 moves critical to 9; the floor of 1 is the critical stepper's
        // minimum.
        if (d.integer(settings::diskRedPct.name) >= v) d.setValue(settings::diskRedPct.name, std::max(v - 1, 1LL));
    } else if (key == settings::diskRedPct.name) {
        // Critical raised to 15 with warning at 15 moves warning to 16. The critical stepper's top
        // of 30 gives 31, well under the cap of 50, which is the warning stepper's maximum.
        if (v >= d.integer(settings::diskYellowPct.name))
            d.setValue(settings::diskYellowPct.name, std::min(v + 1, 50LL));
    } else if (key == settings::tempYellow.name) {
        // Temperatures rise towards critical, so the partner moves up: warning 90 with critical 85
        // gives critical 91. The warning stepper's top of 100 gives 101, still within critical's
        // range.
        if (v >= d.integer(settings::tempRed.name)) d.setValue(settings::tempRed.name, v + 1);
    } else if (key == settings::tempRed.name) {
        // Critical lowered to 80 with warning at 85 gives warning 79. The critical stepper's
        // minimum of 70 gives 69, still within warning's range.
        if (d.integer(settings::tempYellow.name) >= v) d.setValue(settings::tempYellow.name, v - 1);
    }
}

void AlertSettingsView::requestPermission() {
    // Reached from the button and from a switch just turned on, so a second call while a request
    // is under way is dropped.
    if (notifications_.busy()) return;
    notifications_.request();
}

// A failure takes priority over `enabled`. The message stays until the next switched signal, since
// reload() shows loginMsg_ but does not clear it.
void AlertSettingsView::loginSwitched(const std::optional<QString>& failure, bool enabled) {
    if (failure)
        loginMsg_ = Vantrel::tr("Không đặt được (app ký ad-hoc có thể bị chặn): %1").arg(*failure);
    else if (enabled)
        loginMsg_ = Vantrel::tr("Đã bật mở cùng máy.");
    else
        loginMsg_ = Vantrel::tr("Đã tắt (hoặc chờ duyệt trong System Settings → Login Items).");
    reload();
}

void AlertSettingsView::reload() {
    auto& d = platform::Defaults::shared();
    for (auto it = toggles_.begin(); it != toggles_.end(); ++it) it.value()->setChecked(d.boolean(it.key()));
    for (auto it = steppers_.begin(); it != steppers_.end(); ++it) it.value()->setValue(int(d.integer(it.key())));
    // Switching an alert off only disables its thresholds; their stored values stay and apply
    // again when it is switched on.
    diskStack_->setEnabled(d.boolean(settings::alertDiskOn.name));
    remindStack_->setEnabled(d.boolean(settings::remindOn.name));
    trashStack_->setEnabled(d.boolean(settings::alertTrashOn.name));
    tempStack_->setEnabled(d.boolean(settings::alertTempOn.name));

    using S = NotificationAccess::Status;
    const S status = notifications_.status();
    denied_->setVisible(status == S::denied);
    notDetermined_->setVisible(status == S::notDetermined);
    // Any status other than the two named counts as allowed, so exactly one of the three widgets
    // is shown whatever the value.
    authorized_->setVisible(status != S::denied && status != S::notDetermined);
    allowButton_->setDisabled(notifications_.busy());
    error_->setText(notifications_.errorMessage());
    error_->setVisible(!notifications_.errorMessage().isEmpty());

    // Until the entry has been read (and while it changes) the switch waits, disabled.
    const std::optional<bool> opensAtLogin = login_.enabled();
    // With no value read yet, the title falls back to "Bật" and the next line keeps the button
    // disabled. With true and no change running, it reads "Tắt" and can be pressed.
    loginButton_->setTitle(opensAtLogin.value_or(false) ? Vantrel::tr("Tắt") : Vantrel::tr("Bật"));
    loginButton_->setEnabled(opensAtLogin.has_value() && !login_.busy());
    loginLabel_->setText(loginMsg_);
    loginLabel_->setVisible(!loginMsg_.isEmpty());
}

}  // namespace vantrel
