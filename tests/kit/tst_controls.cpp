#include "core/Questions.h"
#include "core/Tr.h"
#include "fixtures/Appearance.h"
#include "kit/ButtonKeys.h"
#include "kit/Card.h"
#include "kit/ConfirmSheet.h"
#include "kit/DialogQuestions.h"
#include "kit/GhostButton.h"
#include "kit/KeyboardReturn.h"
#include "kit/MessageBanner.h"
#include "kit/Pill.h"
#include "kit/PlainButton.h"
#include "kit/PrimaryButton.h"
#include "kit/ProgressBar.h"
#include "kit/SelectionCheckbox.h"
#include "kit/SegmentedPicker.h"
#include "kit/Stepper.h"
#include "kit/Symbols.h"
#include "kit/TextLabel.h"

#include <QAccessible>
#include <QCheckBox>
#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QToolButton>
#include <QVBoxLayout>
#include <QtTest>

#include <cmath>
#include <limits>
#include <memory>

using namespace vantrel;

Q_DECLARE_METATYPE(Theme::Color)

namespace {
// The kit's dialogs installed as the question port over a window on show, and the first
// sheet that opens answered by `answer` once it shows (a question opens from a queued
// call, so the sheet is looked for rather than waited on).
struct DialogPortScope {
    QWidget window;
    QTimer answering;
    explicit DialogPortScope(std::function<void(ConfirmSheet*)> answer) {
        Questions::install(std::make_shared<DialogQuestions>());
        window.show();
        window.activateWindow();
        answering.setInterval(10);
        QObject::connect(&answering, &QTimer::timeout, &window, [this, answer = std::move(answer)] {
            auto* sheet = qobject_cast<ConfirmSheet*>(QApplication::activeModalWidget());
            if (!sheet) return;
            answering.stop();
            answer(sheet);
        });
        answering.start();
    }
    ~DialogPortScope() { Questions::install(nullptr); }
};

// A widget shown inside a host of the given appearance, and what it looks like.
struct Hosted {
    std::unique_ptr<QWidget> host = std::make_unique<QWidget>();
    QWidget* widget;
    Hosted(QWidget* w, bool dark, QSize size) : widget(w) {
        applyAppearance(host.get(), dark);
        auto* layout = new QVBoxLayout(host.get());
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(w);
        host->resize(size);
        host->show();
        QCoreApplication::processEvents();
    }
    QImage image() const { return widget->grab().toImage(); }
    QColor window() const { return host->palette().color(QPalette::Window); }
};

// The contrast ratio of two opaque colours, from their relative luminance (1 to 21).
double contrast(const QColor& a, const QColor& b) {
    const auto luminance = [](const QColor& c) {
        const auto channel = [](double v) { return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
        return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
    };
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The strongest contrast against `background` of any pixel inside `rect`.
double strongestContrast(const QImage& img, const QRect& rect, const QColor& background) {
    double best = 1;
    for (int y = rect.top(); y <= rect.bottom(); ++y)
        for (int x = rect.left(); x <= rect.right(); ++x)
            best = std::max(best, contrast(img.pixelColor(x, y), background));
    return best;
}
}  // namespace

class ControlsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void primaryButtonBackground_data() {
        QTest::addColumn<Theme::Color>("color");
        QTest::addColumn<bool>("disabled");
        QTest::addColumn<bool>("dark");
        QTest::addColumn<QColor>("expected");  // invalid: the pale ink over the window
        const QColor fixedRed = QColor::fromRgbF(0.72f, 0.16f, 0.17f);
        QTest::newRow("blue") << Theme::blue << false << false << Theme::blue.resolve(false);
        QTest::newRow("green, dark") << Theme::green << false << true << Theme::green.resolve(true);
        QTest::newRow("red shows the darker fixed red") << Theme::red << false << false << fixedRed;
        QTest::newRow("red shows it in dark too") << Theme::red << false << true << fixedRed;
        QTest::newRow("disabled red is pale") << Theme::red << true << false << QColor();
        QTest::newRow("disabled blue is pale, dark") << Theme::blue << true << true << QColor();
    }
    void primaryButtonBackground() {
        QFETCH(Theme::Color, color);
        QFETCH(bool, disabled);
        QFETCH(bool, dark);
        QFETCH(QColor, expected);
        int clicks = 0;
        auto* button =
            new PrimaryButton(QStringLiteral("Xoá"), QStringLiteral("trash"), color, disabled, [&] { ++clicks; });
        Hosted h(button, dark, button->sizeHint());
        button->clearFocus();  // the fill alone, without the focus ring
        const QImage img = h.image();
        const QColor seen = img.pixelColor(img.width() / 2, 3);
        if (!expected.isValid()) expected = blend(Theme::ink.opacity(0.08).resolve(dark), h.window());
        QVERIFY2(near(seen, expected), qPrintable(seen.name() + " vs " + expected.name()));

        QTest::mouseClick(button, Qt::LeftButton);
        QCOMPARE(clicks, disabled ? 0 : 1);
        QCOMPARE(button->isEnabled(), !disabled);
    }

    // Enter and Return press a focused button as Space does, for every kind of button of
    // the kit; a disabled one, a tick box and a key with a modifier are left alone.
    void enterPressesTheFocusedButton_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<int>("presses");
        QTest::newRow("primary, Return") << "primary" << int(Qt::Key_Return) << 0 << 1;
        QTest::newRow("primary, keypad Enter") << "primary" << int(Qt::Key_Enter) << int(Qt::KeypadModifier) << 1;
        QTest::newRow("primary, Space as before") << "primary" << int(Qt::Key_Space) << 0 << 1;
        QTest::newRow("ghost, Return") << "ghost" << int(Qt::Key_Return) << 0 << 1;
        QTest::newRow("plain, Return") << "plain" << int(Qt::Key_Return) << 0 << 1;
        QTest::newRow("segment, Return") << "segment" << int(Qt::Key_Return) << 0 << 1;
        QTest::newRow("disabled primary") << "disabled" << int(Qt::Key_Return) << 0 << 0;
        QTest::newRow("Ctrl+Return") << "primary" << int(Qt::Key_Return) << int(Qt::ControlModifier) << 0;
        QTest::newRow("tick box") << "checkbox" << int(Qt::Key_Return) << 0 << 0;
    }
    void enterPressesTheFocusedButton() {
        QFETCH(QString, kind);
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(int, presses);
        pressButtonsWithEnter();
        pressButtonsWithEnter();  // once is enough: a second call adds no second press
        int pressed = 0;
        QAbstractButton* button = nullptr;
        QWidget* shown = nullptr;
        if (kind == QLatin1String("primary") || kind == QLatin1String("disabled")) {
            button = new PrimaryButton(QStringLiteral("Xoá"), std::nullopt, Theme::red, kind == QLatin1String("disabled"),
                                       [&] { ++pressed; });
        } else if (kind == QLatin1String("ghost")) {
            button = new GhostButton(QStringLiteral("Quay lại"), std::nullopt, [&] { ++pressed; });
        } else if (kind == QLatin1String("plain")) {
            button = new PlainButton(QStringLiteral("gearshape"), QStringLiteral("Cài đặt"), QFont(), std::nullopt,
                                     [&] { ++pressed; });
        } else if (kind == QLatin1String("segment")) {
            auto* picker = new SegmentedPicker({QStringLiteral("A"), QStringLiteral("B")}, 0,
                                               [&](int i) { pressed += i == 1 ? 1 : 100; });
            shown = picker;
            const QList<QAbstractButton*> segments = picker->findChildren<QAbstractButton*>();
            QCOMPARE(segments.size(), 2);
            button = segments[1];
        } else {
            auto* box = new QCheckBox(QStringLiteral("Tick"));
            QObject::connect(box, &QAbstractButton::clicked, [&] { ++pressed; });
            button = box;
        }
        Hosted h(shown ? shown : button, false, QSize(300, 60));
        h.host->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(h.host.get()));
        button->setFocus(Qt::TabFocusReason);
        QCOMPARE(button->hasFocus(), button->isEnabled());
        QTest::keyClick(button, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QCOMPARE(pressed, presses);
    }

    // The focus ring of a filled button stands out from its fill by at least 3:1, on the
    // red of a destructive action as on blue, in both appearances.
    void focusRingOfFilledButtons_data() {
        QTest::addColumn<Theme::Color>("color");
        QTest::addColumn<bool>("dark");
        QTest::newRow("red, light") << Theme::red << false;
        QTest::newRow("red, dark") << Theme::red << true;
        QTest::newRow("blue, light") << Theme::blue << false;
        QTest::newRow("blue, dark") << Theme::blue << true;
    }
    void focusRingOfFilledButtons() {
        QFETCH(Theme::Color, color);
        QFETCH(bool, dark);
        auto* button = new PrimaryButton(QStringLiteral("Xoá vĩnh viễn"), std::nullopt, color, false, [] {});
        Hosted h(button, dark, button->sizeHint());
        h.host->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(h.host.get()));
        button->clearFocus();  // an active window gives its first control the focus
        const QImage before = h.image();
        button->setFocus(Qt::TabFocusReason);
        QVERIFY(button->hasFocus());
        const QImage focused = h.image();
        // The ring runs along the left edge, inside the fill, clear of the title.
        const int y = focused.height() / 2;
        const int ringX = PrimaryButton::focusRingInset + PrimaryButton::focusRingWidth / 2;
        const QColor fill = before.pixelColor(ringX, y);
        QVERIFY(near(fill, PrimaryButton::background(color, false).resolve(dark)));
        const double seen = strongestContrast(focused, QRect(ringX - 1, y, 3, 1), fill);
        QVERIFY2(seen >= 3.0, qPrintable(QString::number(seen)));
    }

    // A secondary window closes on Esc and on Ctrl+W, wherever the focus is inside it.
    void windowClosesWithKeys_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<bool>("closes");
        QTest::newRow("Esc") << int(Qt::Key_Escape) << 0 << true;
        QTest::newRow("Ctrl+W") << int(Qt::Key_W) << int(Qt::ControlModifier) << true;
        QTest::newRow("W alone") << int(Qt::Key_W) << 0 << false;
    }
    void windowClosesWithKeys() {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(bool, closes);
        QWidget window(nullptr, Qt::Window);
        closeWithKeys(&window);
        auto* inside = new GhostButton(QStringLiteral("Quay lại"), std::nullopt, [] {}, &window);
        window.resize(200, 100);
        window.show();
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        inside->setFocus(Qt::TabFocusReason);
        QTest::keyClick(inside, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QCOMPARE(window.isVisible(), !closes);
    }

    void ghostButtonReadsItsName_data() {
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("icon");
        QTest::addColumn<QString>("name");
        QTest::newRow("icon-only up arrow") << ""
                                            << "arrow.up" << Vantrel::tr("Thư mục cha");
        QTest::newRow("icon-only reload") << ""
                                          << "arrow.clockwise" << Vantrel::tr("Làm mới");
        QTest::newRow("no icon, no title") << ""
                                           << "" << Vantrel::tr("Làm mới");
        QTest::newRow("a title wins") << "Mở"
                                      << "arrow.up"
                                      << "Mở";
    }
    void ghostButtonReadsItsName() {
        QFETCH(QString, title);
        QFETCH(QString, icon);
        QFETCH(QString, name);
        std::optional<QString> symbol = icon.isEmpty() ? std::nullopt : std::optional<QString>(icon);
        GhostButton button(title, symbol, {});
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(&button);
        QVERIFY(a);
        QCOMPARE(a->text(QAccessible::Name), name);
        QCOMPARE(a->role(), QAccessible::Button);
    }

    void ghostButtonBackgroundAndClick() {
        int clicks = 0;
        auto* button = new GhostButton(QStringLiteral("Làm mới"), QStringLiteral("arrow.clockwise"), [&] { ++clicks; });
        Hosted h(button, true, button->sizeHint());
        const QImage img = h.image();
        QVERIFY(near(img.pixelColor(img.width() / 2, 2), blend(Theme::ink.opacity(0.07).resolve(true), h.window())));
        QTest::mouseClick(button, Qt::LeftButton);
        QCOMPARE(clicks, 1);
        button->setEnabled(false);  // disabled from outside
        QTest::mouseClick(button, Qt::LeftButton);
        QCOMPARE(clicks, 1);
    }

    // The box reports the value its owner should set and does not change by itself.
    void checkboxClicks_data() {
        QTest::addColumn<bool>("isOn");
        QTest::addColumn<bool>("mixed");
        QTest::addColumn<bool>("reported");
        QTest::addColumn<Qt::CheckState>("shown");
        QTest::newRow("off turns on") << false << false << true << Qt::Unchecked;
        QTest::newRow("on turns off") << true << false << false << Qt::Checked;
        QTest::newRow("mixed turns on") << false << true << true << Qt::PartiallyChecked;
        QTest::newRow("mixed and on still turns on") << true << true << true << Qt::PartiallyChecked;
    }
    void checkboxClicks() {
        QFETCH(bool, isOn);
        QFETCH(bool, mixed);
        QFETCH(bool, reported);
        QFETCH(Qt::CheckState, shown);
        QList<bool> reports;
        auto* box =
            new SelectionCheckbox(QStringLiteral("Chọn Caches"), isOn, mixed, true, [&](bool v) { reports << v; });
        Hosted h(box, false, QSize(40, 30));
        QCOMPARE(box->checkState(), shown);
        QTest::mouseClick(box, Qt::LeftButton);
        QCOMPARE(reports, QList<bool>{reported});
        QCOMPARE(box->checkState(), shown);
        QTest::keyClick(box, Qt::Key_Space);
        QCOMPARE(reports, (QList<bool>{reported, reported}));

        // The owner's next values are what the box shows; the label is what it reads.
        box->setValue(QStringLiteral("Chọn Logs"), reported, false, true);
        QCOMPARE(box->checkState(), reported ? Qt::Checked : Qt::Unchecked);
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(box);
        QCOMPARE(a->text(QAccessible::Name), QStringLiteral("Chọn Logs"));
        QCOMPARE(a->role(), QAccessible::CheckBox);
    }

    void disabledCheckboxReportsNothing() {
        QList<bool> reports;
        auto* box = new SelectionCheckbox(QStringLiteral("x"), false, false, false, [&](bool v) { reports << v; });
        Hosted h(box, false, QSize(40, 30));
        QTest::mouseClick(box, Qt::LeftButton);
        QVERIFY(reports.isEmpty());
    }

    // An unticked box must stand out from what it is drawn on, in both appearances: as a
    // control on a window, and as the rows draw it on a card.
    void uncheckedBoxIsVisible_data() {
        QTest::addColumn<bool>("dark");
        QTest::addColumn<bool>("inRow");
        QTest::addColumn<bool>("enabled");
        QTest::newRow("control, light") << false << false << true;
        QTest::newRow("control, dark") << true << false << true;
        QTest::newRow("row, light") << false << true << true;
        QTest::newRow("row, dark") << true << true << true;
        QTest::newRow("locked row box, dark") << true << true << false;
    }
    void uncheckedBoxIsVisible() {
        QFETCH(bool, dark);
        QFETCH(bool, inRow);
        QFETCH(bool, enabled);
        // Three to one is the least contrast a control's outline needs to be made out;
        // a box that cannot be ticked may be fainter, but must still show.
        const double least = enabled ? 3.0 : 1.6;
        if (!inRow) {
            auto* box = new SelectionCheckbox(QString(), false, false, enabled, [](bool) {});
            Hosted h(box, dark, box->sizeHint());
            QStyleOptionButton option;
            option.initFrom(box);
            const QRect indicator = box->style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, box);
            const double seen = strongestContrast(h.image(), indicator, h.window());
            QVERIFY2(seen >= least, qPrintable(QString::number(seen)));
            return;
        }
        const QColor card = Theme::card.resolve(dark);
        QImage img(22, 20, QImage::Format_ARGB32);
        img.fill(card);
        QStyleOptionButton option;
        option.rect = img.rect();
        option.palette = appearancePalette(dark);
        option.state = QStyle::State_Off | (enabled ? QStyle::State_Enabled : QStyle::State_None);
        {
            QPainter painter(&img);
            paintTickBox(painter, option, nullptr);
        }
        const double seen = strongestContrast(img, img.rect(), card);
        QVERIFY2(seen >= least, qPrintable(QString::number(seen)));
    }

    void sizesKeepTheirUnit_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("shown");
        const QString nb(QChar(0x00a0));
        QTest::newRow("one size") << QStringLiteral("Free 12.3 GB now") << QStringLiteral("Free 12.3") + nb + "GB now";
        QTest::newRow("every unit, twice")
            << QStringLiteral("1 KB, 2 MB, 3 GB, 4 TB and 5 GB")
            << QStringLiteral("1") + nb + "KB, 2" + nb + "MB, 3" + nb + "GB, 4" + nb + "TB and 5" + nb + "GB";
        QTest::newRow("a decimal comma") << QStringLiteral("Giải phóng 9,5 GB")
                                         << QStringLiteral("Giải phóng 9,5") + nb + "GB";
        QTest::newRow("at the end of a line")
            << QStringLiteral("12 GB\nfree") << QStringLiteral("12") + nb + "GB\nfree";
        QTest::newRow("a word that only starts like a unit")
            << QStringLiteral("2 GBs and 3 KBps") << QStringLiteral("2 GBs and 3 KBps");
        QTest::newRow("no number before the unit") << QStringLiteral("in GB or TB") << QStringLiteral("in GB or TB");
        QTest::newRow("a line break is left alone") << QStringLiteral("12\nGB") << QStringLiteral("12\nGB");
        QTest::newRow("two spaces are left alone") << QStringLiteral("12  GB") << QStringLiteral("12  GB");
        QTest::newRow("no size") << QStringLiteral("Nothing to free") << QStringLiteral("Nothing to free");
    }
    void sizesKeepTheirUnit() {
        QFETCH(QString, text);
        QFETCH(QString, shown);
        QCOMPARE(keepSizesWhole(text), shown);
        // The label shows the joined form but hands back, and reads out, the text as set.
        TextLabel label(QStringLiteral("x"), QFont());
        label.setText(text);
        QCOMPARE(label.text(), text);
        QCOMPARE(label.accessibleName(), text);
        QCOMPARE(label.findChild<QLabel*>()->text(), shown);
    }

    void progressBar_data() {
        QTest::addColumn<double>("fraction");
        QTest::addColumn<bool>("filledAtQuarter");
        QTest::addColumn<bool>("filledAtThreeQuarters");
        QTest::newRow("0: track only") << 0.0 << false << false;
        QTest::newRow("half") << 0.5 << true << false;
        QTest::newRow("1.5: full") << 1.5 << true << true;
        QTest::newRow("-0.2: track only") << -0.2 << false << false;
        QTest::newRow("not a number: full") << std::numeric_limits<double>::quiet_NaN() << true << true;
    }
    void progressBar() {
        QFETCH(double, fraction);
        QFETCH(bool, filledAtQuarter);
        QFETCH(bool, filledAtThreeQuarters);
        auto* bar = ::progressBar(fraction, Theme::green, 8);
        Hosted h(bar, false, QSize(200, 8));
        QCOMPARE(bar->height(), 8);
        const QImage img = h.image();
        const QColor fill = Theme::green.resolve(false);
        const QColor track = blend(Theme::ink.opacity(0.08).resolve(false), h.window());
        for (auto [x, filled] : {std::pair{50, filledAtQuarter}, std::pair{150, filledAtThreeQuarters}}) {
            const QColor seen = img.pixelColor(x, 4);
            QVERIFY2(near(seen, filled ? fill : track), qPrintable(QString::number(x) + ": " + seen.name()));
        }
    }

    void cardAndPill_data() {
        QTest::addColumn<bool>("dark");
        QTest::newRow("light") << false;
        QTest::newRow("dark") << true;
    }
    void cardAndPill() {
        QFETCH(bool, dark);
        auto* pill = new Pill(QStringLiteral("AN TOÀN"), Theme::green);
        auto* card = new Card(18, pill);
        Hosted h(card, dark, QSize(300, 80));
        const QImage img = h.image();
        QVERIFY(near(img.pixelColor(card->width() - 30, card->height() / 2), Theme::card.resolve(dark)));
        // The hairline border along the top edge.
        QVERIFY(
            near(img.pixelColor(card->width() / 2, 0), blend(Theme::line.resolve(dark), Theme::card.resolve(dark)), 4));
        // The pill sits at the leading edge, padded, on its colour at 16 %.
        QCOMPARE(pill->geometry().topLeft(), QPoint(18, 18));
        QVERIFY(near(img.pixelColor(pill->x() + 2, pill->y() + pill->height() / 2),
                     blend(Theme::green.opacity(0.16).resolve(dark), Theme::card.resolve(dark))));
    }

    // A message banner shows the line it is given, each message in place of the one before:
    // information or warning by symbol and colour, named for assistive technology, hidden
    // while there is nothing to say; on a card or bare on its surroundings.
    void messageBanner_data() {
        QTest::addColumn<bool>("card");
        QTest::addColumn<bool>("dark");
        QTest::newRow("card, light") << true << false;
        QTest::newRow("bare, dark") << false << true;
    }
    void messageBanner() {
        QFETCH(bool, card);
        QFETCH(bool, dark);
        auto* banner =
            new MessageBanner(card ? MessageBanner::Frame::card : MessageBanner::Frame::bare, TextStyle::body);
        Hosted h(banner, dark, QSize(420, 60));
        QVERIFY(!banner->isVisible());  // nothing said yet
        struct Said {
            QString text;
            bool issues;
        };
        for (const Said& said : {Said{QStringLiteral("Không tháo được nas: target is busy"), true},
                                 Said{QStringLiteral("Đã tháo nas."), false},
                                 Said{QStringLiteral("Không thoát được editor"), true}, Said{QString(), true}}) {
            banner->setMessage(said.text, said.issues);
            QCoreApplication::processEvents();
            QCOMPARE(banner->isVisible(), !said.text.isEmpty());
            if (said.text.isEmpty()) continue;
            QCOMPARE(banner->text(), said.text);
            QCOMPARE(banner->hasIssues(), said.issues);
            QCOMPARE(banner->accessibleName(), said.text);
            QCOMPARE(banner->accessibleDescription(), said.issues ? Vantrel::tr("Cảnh báo") : QString());
            auto* icon = banner->findChild<SymbolIcon*>();
            QVERIFY(icon && icon->isVisible());
            QCOMPARE(icon->symbol(),
                     said.issues ? QStringLiteral("exclamationmark.triangle.fill") : QStringLiteral("info.circle"));
            // The symbol is drawn in the tone of the message (its strokes are thin: the pixel
            // most unlike the ground is nearer this tone than the other), on the card or on
            // the host.
            const QImage img = h.image();
            const QColor tone = (said.issues ? Theme::yellow : Theme::lightBlue).resolve(dark);
            const QColor other = (said.issues ? Theme::lightBlue : Theme::yellow).resolve(dark);
            const QColor ground = card ? Theme::card.resolve(dark) : h.window();
            const auto distance = [](const QColor& a, const QColor& b) {
                return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) + std::abs(a.blue() - b.blue());
            };
            const QRect symbol(icon->mapTo(banner, QPoint(0, 0)), icon->size());
            QColor strongest = ground;
            for (int y = symbol.top(); y <= symbol.bottom(); ++y)
                for (int x = symbol.left(); x <= symbol.right(); ++x)
                    if (distance(img.pixelColor(x, y), ground) > distance(strongest, ground))
                        strongest = img.pixelColor(x, y);
            QVERIFY2(distance(strongest, tone) < distance(strongest, other), qPrintable(strongest.name()));
            QVERIFY(near(img.pixelColor(banner->width() - 20, banner->height() / 2), ground));
        }
    }

    void symbolsAllDraw() {
        QVERIFY(symbolNames().size() > 50);
        for (const QString& name : symbolNames()) {
            const QImage img = symbolImage(name, QSize(24, 24), Qt::red);
            int inked = 0;
            for (int y = 0; y < img.height(); ++y)
                for (int x = 0; x < img.width(); ++x)
                    if (qAlpha(img.pixel(x, y)) > 200) ++inked;
            QVERIFY2(inked > 10, qPrintable(name));
        }
        // The eject buttons' symbol (the devices card, the tray) has its own drawing: a
        // triangle over a bar, inked at the triangle's middle and along the bar.
        const QImage eject = symbolImage(QStringLiteral("eject"), QSize(24, 24), Qt::red);
        QVERIFY(qAlpha(eject.pixel(12, 10)) > 200);
        QVERIFY(qAlpha(eject.pixel(12, 17)) > 200);
        QVERIFY(qAlpha(eject.pixel(12, 14)) < 50);  // the gap between them
        // The fallback application symbol is an application's window, a filled title bar
        // over its frame: not an empty box that reads as an unticked tick box.
        const QImage app = symbolImage(QStringLiteral("app"), QSize(24, 24), Qt::red);
        const QImage box = symbolImage(QStringLiteral("square"), QSize(24, 24), Qt::red);
        int differing = 0;
        for (int y = 0; y < 24; ++y)
            for (int x = 0; x < 24; ++x)
                if (std::abs(qAlpha(app.pixel(x, y)) - qAlpha(box.pixel(x, y))) > 128) ++differing;
        QVERIFY2(differing > 40, qPrintable(QString::number(differing)));
        QVERIFY(qAlpha(app.pixel(15, 7)) > 200);  // the title bar is filled
        QVERIFY(qAlpha(app.pixel(10, 13)) > 200);  // a line of content inside the window
        QVERIFY(symbolResource(QStringLiteral("no.such.symbol")).isEmpty());
        const QImage none = symbolImage(QStringLiteral("no.such.symbol"), QSize(8, 8), Qt::red);
        QCOMPARE(none.pixelColor(4, 4).alpha(), 0);
        // Tinted: an opaque pixel of the drawing takes the colour given.
        const QImage tick = symbolImage(QStringLiteral("minus.circle"), QSize(24, 24), Qt::blue);
        QVERIFY(near(tick.pixelColor(12, 12), Qt::blue));
    }

    // A stored value outside the range is shown as it is; stepping reports one step and
    // is refused at the ends.
    void stepperShowsWhatItIsGiven() {
        QList<int> steps;
        Stepper stepper(QStringLiteral("Báo khi Thùng rác > %1 GB"), 1, 50, [&](int v) { steps << v; });
        stepper.setValue(200);
        QCOMPARE(stepper.labelText(), QStringLiteral("Báo khi Thùng rác > 200 GB"));
        stepper.stepUp();
        QVERIFY(steps.isEmpty());
        stepper.stepDown();
        QCOMPARE(steps, QList<int>{199});
        stepper.setValue(1);
        stepper.stepDown();
        stepper.stepUp();
        QCOMPARE(steps, (QList<int>{199, 2}));
        QCOMPARE(stepper.value(), 1);  // the owner stores and sets the value
    }

    // − and + stay where they are as the value gains or loses digits.
    void stepperButtonsHoldStill_data() {
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to");
        QTest::newRow("one digit to two") << 9 << 10;
        QTest::newRow("two digits to three") << 99 << 100;
        QTest::newRow("the ends of the range") << 1 << 110;
    }
    void stepperButtonsHoldStill() {
        QFETCH(int, from);
        QFETCH(int, to);
        auto* stepper = new Stepper(QStringLiteral("Nghiêm trọng ≥ %1°C"), 1, 110, {});
        Hosted h(stepper, false, QSize(400, 30));
        stepper->setValue(from);
        h.host->layout()->activate();
        QList<int> before;
        for (QToolButton* b : stepper->findChildren<QToolButton*>()) before << b->x();
        stepper->setValue(to);
        h.host->layout()->activate();
        QCoreApplication::processEvents();
        QList<int> after;
        for (QToolButton* b : stepper->findChildren<QToolButton*>()) after << b->x();
        QCOMPARE(after, before);
    }

    // A button given its titles keeps the width of the widest while its title changes.
    void primaryButtonKeepsItsWidth() {
        PrimaryButton button(QStringLiteral("Quét dung lượng"), QStringLiteral("bolt.fill"), Theme::blue, false, {});
        button.setTitlesToFit({QStringLiteral("Quét dung lượng"), QStringLiteral("Đang quét…")});
        const QSize first = button.sizeHint();
        button.setTitle(QStringLiteral("Đang quét…"));
        QCOMPARE(button.sizeHint(), first);
        button.setTitle(QStringLiteral("Quét dung lượng"));
        QCOMPARE(button.sizeHint(), first);
    }

    void confirmAlertAnswersFromTheKeyboard_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<bool>("answer");
        QTest::newRow("Return chooses the action") << int(Qt::Key_Return) << true;
        QTest::newRow("Escape cancels") << int(Qt::Key_Escape) << false;
    }
    void confirmAlertAnswersFromTheKeyboard() {
        QFETCH(int, key);
        QFETCH(bool, answer);
        QStringList buttons;
        QString informative = QStringLiteral("unset");
        QTimer::singleShot(0, this, [&] {
            auto* box = qobject_cast<ConfirmSheet*>(QApplication::activeModalWidget());
            QVERIFY(box);
            const auto unanswered = qScopeGuard([box] {
                if (box->isVisible()) box->reject();  // a failed check still ends the question
            });
            for (QAbstractButton* b : box->findChildren<QAbstractButton*>()) buttons << b->text();
            informative = box->message();
            QCOMPARE(box->actionButton()->text(), QStringLiteral("Dọn"));
            QCOMPARE(box->focusWidget(), box->actionButton());  // the default button
            QTest::keyClick(box, Qt::Key(key));
        });
        QCOMPARE(ConfirmSheet::ask(QStringLiteral("Dọn Thùng rác?"), QString(), QStringLiteral("Dọn"), true, Vantrel::tr("Huỷ")),
                 answer);
        buttons.sort();
        QCOMPARE(buttons, (QStringList{QStringLiteral("Dọn"), Vantrel::tr("Huỷ")}));
        QCOMPARE(informative, QString());
    }

    // The sheet is the kit's own: over the window the user works in and modal to it,
    // without a title bar (nothing to minimise or maximise), a bold title, the message
    // wrapped at a readable width, and the action in red only when it destroys.
    void confirmSheetLooks_data() {
        QTest::addColumn<bool>("destructive");
        QTest::addColumn<QString>("message");
        QTest::newRow("destructive, long message")
            << true
            << QStringLiteral(
                   "Mục an toàn (12): xoá VĨNH VIỄN nội dung cache/log, không khôi phục được từ Thùng "
                   "rác.\nMục cần cân nhắc (3): chuyển vào Thùng rác — dọn Thùng rác mới giải phóng ổ đĩa. "
                   "Bạn đã xem lý do từng mục chưa?");
        QTest::newRow("not destructive, no message") << false << QString();
    }
    void confirmSheetLooks() {
        QFETCH(bool, destructive);
        QFETCH(QString, message);
        QWidget window;
        window.resize(1100, 760);
        window.show();
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        bool checked = false;
        QTimer::singleShot(0, this, [&] {
            auto* sheet = qobject_cast<ConfirmSheet*>(QApplication::activeModalWidget());
            QVERIFY(sheet);
            const auto unanswered = qScopeGuard([sheet] {
                if (sheet->isVisible()) sheet->reject();  // a failed check still ends the question
            });
            QCOMPARE(sheet->parentWidget(), &window);
            QCOMPARE(sheet->windowModality(), Qt::WindowModal);
            QVERIFY(sheet->windowFlags() & Qt::FramelessWindowHint);
            QVERIFY(!(sheet->windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
            QCOMPARE(sheet->message(), message);
            QCOMPARE(sheet->actionButton()->background(Theme::red, false) ==
                         PrimaryButton::background(destructive ? Theme::red : Theme::blue, false),
                     destructive);
            // Wide enough to read, never wider than a readable measure plus its margins.
            QVERIFY2(sheet->width() <= ConfirmSheet::readableWidth + 60, qPrintable(QString::number(sheet->width())));
            QVERIFY(sheet->width() >= 300);
            const auto labels = sheet->findChildren<QLabel*>();
            QVERIFY(!labels.isEmpty());
            QVERIFY(labels.first()->font().bold());
            // Lies across the window it belongs to.
            QVERIFY(window.geometry().contains(sheet->geometry().center()));
            checked = true;
            sheet->cancelButton()->click();
        });
        QVERIFY(!ConfirmSheet::ask(QStringLiteral("Xoá khoảng 1.2 GB?"), message, QStringLiteral("Xoá"), destructive,
                                   Vantrel::tr("Huỷ")));
        QVERIFY(checked);
    }

    // The window the question belongs to closes while it is open: the answer is no, and
    // nothing is left behind.
    void confirmSheetGoesWithItsWindow() {
        auto* window = new QWidget;
        window->show();
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window));
        QPointer<QWidget> shown;
        bool wasSheet = false;
        QTimer::singleShot(0, this, [&, window] {
            shown = QApplication::activeModalWidget();
            wasSheet = qobject_cast<ConfirmSheet*>(shown.data()) != nullptr;
            delete window;
        });
        QVERIFY(!ConfirmSheet::ask(QStringLiteral("T"), QStringLiteral("M"), QStringLiteral("B"), true, Vantrel::tr("Huỷ")));
        QVERIFY(wasSheet);
        QVERIFY(!QApplication::activeModalWidget());
        QVERIFY(shown.isNull());
    }

    // The program's questions reach the sheet through the kit's port with their texts,
    // and the answer comes back through the callback.
    void dialogPortAsksWithTheSheet() {
        QStringList seen;
        DialogPortScope port([&](ConfirmSheet* sheet) {
            seen << sheet->title() << sheet->message() << sheet->actionButton()->text()
                 << sheet->cancelButton()->text();
            sheet->actionButton()->click();
        });
        QVERIFY(QTest::qWaitForWindowActive(&port.window));
        std::optional<bool> answer;
        Questions::confirm(
            &port.window,
            ConfirmQuestion{QStringLiteral("T"), QStringLiteral("M"), QStringLiteral("B"), false, QStringLiteral("C")},
            [&](bool yes) { answer = yes; });
        QTRY_VERIFY(answer.has_value());
        QVERIFY(*answer);
        QCOMPARE(seen, (QStringList{QStringLiteral("T"), QStringLiteral("M"), QStringLiteral("B"), QStringLiteral("C")}));
    }

    // Once a question closes, whichever way, the keyboard is back on the widget that had it
    // when the question opened (not on the window's first control), already when the
    // asker hears the answer.
    void dialogPortGivesTheFocusBack_data() {
        QTest::addColumn<bool>("message");  // a message to acknowledge rather than a yes or no
        QTest::addColumn<int>("key");
        QTest::newRow("confirmed with Return") << false << int(Qt::Key_Return);
        QTest::newRow("cancelled with Esc") << false << int(Qt::Key_Escape);
        QTest::newRow("message read") << true << int(Qt::Key_Return);
    }
    void dialogPortGivesTheFocusBack() {
        QFETCH(bool, message);
        QFETCH(int, key);
        DialogPortScope port([&](ConfirmSheet* sheet) { QTest::keyClick(sheet, Qt::Key(key)); });
        auto* line = new QVBoxLayout(&port.window);
        auto* first = new QPushButton(QStringLiteral("first"), &port.window);
        auto* list = new QListWidget(&port.window);
        list->addItems({QStringLiteral("a"), QStringLiteral("b")});
        line->addWidget(first);
        line->addWidget(list);
        QVERIFY(QTest::qWaitForWindowActive(&port.window));
        list->setFocus(Qt::TabFocusReason);
        QVERIFY(list->hasFocus());
        QPointer<QWidget> focusAtAnswer;
        bool answered = false;
        const auto heard = [&] {
            focusAtAnswer = port.window.focusWidget();
            answered = true;
        };
        if (message)
            Questions::informAlert(&port.window, {QStringLiteral("T"), QStringLiteral("M")}, heard);
        else
            Questions::confirm(&port.window,
                               ConfirmQuestion{QStringLiteral("T"), QStringLiteral("M"), QStringLiteral("B"), true,
                                               QStringLiteral("C")},
                               [&](bool) { heard(); });
        QTRY_VERIFY(answered);
        QCOMPARE(focusAtAnswer.data(), list);
        QTRY_COMPARE(QApplication::focusWidget(), list);
    }

    // The control of an area that has the keyboard, disabled or hidden by its page, hands
    // it to the next control of the area, around to the area's first, and never to the
    // control outside the area that comes next in the window's order; with no other control
    // of the area to take it, the keyboard waits on the widget that holds it for the area.
    void keyboardStaysInTheArea_data() {
        QTest::addColumn<bool>("hide");            // hidden rather than disabled
        QTest::addColumn<bool>("othersDisabled");  // the area's other controls take no input
        QTest::newRow("disabled") << false << false;
        QTest::newRow("hidden") << true << false;
        QTest::newRow("hidden, no other control") << true << true;
    }
    void keyboardStaysInTheArea() {
        QFETCH(bool, hide);
        QFETCH(bool, othersDisabled);
        QWidget window;
        auto* column = new QVBoxLayout(&window);
        auto* area = new QWidget(&window);
        auto* line = new QHBoxLayout(area);
        auto* first = new QPushButton(QStringLiteral("first"), area);
        auto* last = new QPushButton(QStringLiteral("last"), area);
        line->addWidget(first);
        line->addWidget(last);
        column->addWidget(area);
        auto* outside = new QPushButton(QStringLiteral("outside"), &window);
        column->addWidget(outside);
        KeyboardReturn keyboard(&window, {area});
        window.show();
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        first->setEnabled(!othersDisabled);
        last->setFocus(Qt::TabFocusReason);
        QCOMPARE(QApplication::focusWidget(), last);
        if (hide)
            last->hide();
        else
            last->setEnabled(false);
        QCOMPARE(QApplication::focusWidget(), othersDisabled ? static_cast<QWidget*>(&window) : first);
    }

    // The button a question was asked from has the keyboard again once it is answered,
    // whether it was clicked or pressed with Space: Space then asks again. (A click gives
    // the kit's buttons the keyboard, so that it is where the user acted.)
    void questionGivesTheKeyboardBackToItsButton_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("byMouse");
        for (const char* kind : {"primary", "ghost", "plain"}) {
            QTest::addRow("%s, clicked", kind) << QString::fromLatin1(kind) << true;
            QTest::addRow("%s, Space", kind) << QString::fromLatin1(kind) << false;
        }
    }
    void questionGivesTheKeyboardBackToItsButton() {
        QFETCH(QString, kind);
        QFETCH(bool, byMouse);
        DialogPortScope port([](ConfirmSheet* sheet) { QTest::keyClick(sheet, Qt::Key_Escape); });
        int answered = 0;
        // As the models ask: from a queued call, after the click.
        const auto ask = [&] {
            QMetaObject::invokeMethod(
                &port.window,
                [&] {
                    Questions::confirm(&port.window,
                                       ConfirmQuestion{QStringLiteral("T"), QStringLiteral("M"), QStringLiteral("B"),
                                                       true, QStringLiteral("C")},
                                       [&](bool) { ++answered; });
                },
                Qt::QueuedConnection);
        };
        QAbstractButton* button = nullptr;
        if (kind == QLatin1String("primary"))
            button = new PrimaryButton(QStringLiteral("Xoá"), std::nullopt, Theme::red, false, ask, &port.window);
        else if (kind == QLatin1String("ghost"))
            button = new GhostButton(QStringLiteral("Dọn sạch"), std::nullopt, ask, &port.window);
        else
            button = new PlainButton(QStringLiteral("trash"), QStringLiteral("Dọn sạch"), QFont(), std::nullopt, ask,
                                     &port.window);
        auto* line = new QVBoxLayout(&port.window);
        auto* first = new QPushButton(QStringLiteral("first"), &port.window);
        line->addWidget(first);
        line->addWidget(button);
        QVERIFY(QTest::qWaitForWindowActive(&port.window));
        first->setFocus(Qt::TabFocusReason);
        if (byMouse) {
            QTest::mouseClick(button, Qt::LeftButton);
        } else {
            button->setFocus(Qt::TabFocusReason);
            QTest::keyClick(button, Qt::Key_Space);
        }
        QTRY_COMPARE_WITH_TIMEOUT(answered, 1, 60000);
        QTRY_COMPARE_WITH_TIMEOUT(QApplication::focusWidget(), button, 60000);
        port.answering.start();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
        QTRY_COMPARE_WITH_TIMEOUT(answered, 2, 60000);
        QTRY_COMPARE_WITH_TIMEOUT(QApplication::focusWidget(), button, 60000);
    }

    // A segmented picker is one Tab stop: the keyboard comes to the chosen segment, which
    // shows the focus ring; the arrows, Home and End choose as clicks do, and the keyboard
    // follows the choice, by key or by click.
    void segmentedPickerKeyboard() {
        QWidget window;
        auto* line = new QHBoxLayout(&window);
        auto* before = new QPushButton(QStringLiteral("before"), &window);
        QList<int> picked;
        SegmentedPicker* picker = nullptr;
        picker = new SegmentedPicker({QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")}, 1,
                                     [&](int i) {
                                         picked << i;
                                         picker->setCurrent(i);
                                     },
                                     &window);
        auto* after = new QPushButton(QStringLiteral("after"), &window);
        line->addWidget(before);
        line->addWidget(picker);
        line->addWidget(after);
        window.show();
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        const QList<QAbstractButton*> segments = picker->findChildren<QAbstractButton*>();
        QCOMPARE(segments.size(), 3);
        const QImage unfocused = segments[1]->grab().toImage();
        before->setFocus(Qt::TabFocusReason);
        QTest::keyClick(before, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), segments[1]);
        QVERIFY(segments[1]->isChecked());
        QVERIFY(segments[1]->grab().toImage() != unfocused);  // its ring
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), after);
        QTest::keyClick(after, Qt::Key_Backtab);
        QCOMPARE(QApplication::focusWidget(), segments[1]);

        const std::pair<Qt::Key, int> keys[] = {
            {Qt::Key_Right, 2}, {Qt::Key_Right, 2}, {Qt::Key_Home, 0}, {Qt::Key_Left, 0}, {Qt::Key_End, 2}, {Qt::Key_Left, 1}};
        for (const auto& [key, chosen] : keys) {
            QTest::keyClick(QApplication::focusWidget(), key);
            QCOMPARE(picker->current(), chosen);
            QCOMPARE(QApplication::focusWidget(), segments[chosen]);
        }
        // Only a move chooses: the keys that found no segment beyond the end reported nothing.
        QCOMPARE(picked, (QList<int>{2, 0, 2, 1}));
        QTest::mouseClick(segments[0], Qt::LeftButton);
        QCOMPARE(picker->current(), 0);
        QCOMPARE(QApplication::focusWidget(), segments[0]);
        QTest::keyClick(segments[0], Qt::Key_Tab);
        QTest::keyClick(after, Qt::Key_Backtab);
        QCOMPARE(QApplication::focusWidget(), segments[0]);
    }

    // A message to acknowledge is the sheet with its one button, "OK"; Return closes it,
    // and only then does the asker hear that it was read.
    void dialogPortShowsAMessageWithOneButton() {
        QStringList seen;
        bool read = false;
        DialogPortScope port([&](ConfirmSheet* sheet) {
            seen << sheet->title() << sheet->message();
            for (QAbstractButton* b : sheet->findChildren<QAbstractButton*>()) seen << b->text();
            QVERIFY(!read);
            QTest::keyClick(sheet, Qt::Key_Return);
        });
        QVERIFY(QTest::qWaitForWindowActive(&port.window));
        Questions::informAlert(&port.window, {QStringLiteral("Đang xử lý dữ liệu"), QStringLiteral("Hãy đợi.")},
                               [&] { read = true; });
        QTRY_VERIFY(read);
        QCOMPARE(seen, (QStringList{QStringLiteral("Đang xử lý dữ liệu"), QStringLiteral("Hãy đợi."),
                                    QStringLiteral("OK")}));
        QVERIFY(!QApplication::activeModalWidget());
    }
};

QTEST_MAIN(ControlsTest)
#include "tst_controls.moc"
