#include "core/Settings.h"
#include "fixtures/Appearance.h"
#include "fixtures/EnvScope.h"
#include "fixtures/InterfaceLanguage.h"
#include "fixtures/QuestionRecorder.h"
#include "fixtures/TestPool.h"
#include "kit/GhostButton.h"
#include "kit/TextLabel.h"
#include "kit/Theme.h"
#include "platform/files/Defaults.h"
#include "shell/AccessChecker.h"
#include "shell/AppModel.h"
#include "shell/LanguageState.h"
#include "shell/Translations.h"
#include "shell/UpdateManager.h"
#include "shell/ui/GeneralSettingsView.h"
#include "shell/ui/SettingsWindow.h"
#include "shell/ui/UpdateSettingsView.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QScrollArea>
#include <QSignalSpy>
#include <QStyle>
#include <QTabBar>
#include <QTabWidget>
#include <QTranslator>
#include <QWheelEvent>
#include <QtTest>

using namespace vantrel;

namespace {
auto& defaults() { return platform::Defaults::shared(); }

// The user opens the picker's list and chooses the row holding `code`.
void choose(QComboBox* picker, const QString& code) {
    picker->showPopup();
    QAbstractItemView* list = picker->view();
    QTRY_VERIFY(list->isVisible());
    list->setCurrentIndex(picker->model()->index(picker->findData(code), 0));
    QTest::keyClick(list, Qt::Key_Return);
    QTRY_VERIFY(!list->isVisible());
}
}  // namespace

class SettingsTest : public QObject {
    Q_OBJECT
    // The program's task pool and models, for AppModel::shared() (a language change asks
    // whether files are changing): first, so that it goes last.
    AppModel::Lifetime program;
    std::unique_ptr<EnvScope> env;
    int questions = 0;
    std::unique_ptr<QuestionRecorder> recorder;

private Q_SLOTS:
    void init() {
        env = std::make_unique<EnvScope>();
        LanguageState::shared().setDesiredChoice(LanguageState::shared().runningChoice());
        questions = 0;
        recorder = std::make_unique<QuestionRecorder>();
        recorder->onConfirm = [this](const AskedQuestion&) {
            ++questions;
            return false;
        };
    }
    void cleanup() {
        recorder.reset();
        env.reset();
    }

    // Four tabs in order.
    void tabs() {
        AccessChecker access(testPool());
        OpenAtLogin login(testPool());
        SettingsWindow window(access, login);
        QCOMPARE(window.size(), QSize(620, 480));
        QStringList titles;
        for (int i = 0; i < window.tabs()->count(); ++i) titles << window.tabs()->tabText(i);
        QCOMPARE(titles, (QStringList{"Chung", "Thông báo", "Quyền truy cập", "Riêng tư"}));
    }

    // Esc and Ctrl+W close the window, with the focus on a tab or on a control of a tab.
    void closesWithKeys_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<bool>("onControl");
        QTest::newRow("Esc on the tab bar") << int(Qt::Key_Escape) << 0 << false;
        QTest::newRow("Ctrl+W on the tab bar") << int(Qt::Key_W) << int(Qt::ControlModifier) << false;
        QTest::newRow("Esc on a control") << int(Qt::Key_Escape) << 0 << true;
        QTest::newRow("Ctrl+W on a control") << int(Qt::Key_W) << int(Qt::ControlModifier) << true;
    }
    void closesWithKeys() {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(bool, onControl);
        AccessChecker access(testPool());
        OpenAtLogin login(testPool());
        SettingsWindow window(access, login);
        window.show();
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        QWidget* target = window.tabs()->tabBar();
        if (onControl) {
            for (QWidget* w : window.tabs()->currentWidget()->findChildren<QWidget*>())
                if (w->isVisible() && (w->focusPolicy() & Qt::TabFocus) && w->isEnabled()) {
                    target = w;
                    break;
                }
        }
        target->setFocus(Qt::TabFocusReason);
        QVERIFY(target->hasFocus());
        QTest::keyClick(target, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QVERIFY(!window.isVisible());
    }

    // With the language picker's list open, Esc closes the list and nothing else: the
    // window stays with the keyboard on the picker and the language as it was; the next
    // Esc closes the window.
    void escapeClosesAnOpenListFirst() {
        AccessChecker access(testPool());
        OpenAtLogin login(testPool());
        SettingsWindow window(access, login);
        window.show();
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        QComboBox* picker = window.findChild<GeneralSettingsView*>()->languagePicker();
        const int before = picker->currentIndex();
        picker->setFocus(Qt::TabFocusReason);
        QTest::keyClick(picker, Qt::Key_Space);
        QAbstractItemView* list = picker->view();
        QTRY_VERIFY(list->isVisible());
        QCOMPARE(QApplication::activePopupWidget(), list->window());
        // As the desktop delivers the key: to the list's own window.
        QTest::keyClick(list->window()->windowHandle(), Qt::Key_Escape);
        QTRY_VERIFY(!list->isVisible());
        QVERIFY(window.isVisible());
        QCOMPARE(window.focusWidget(), picker);
        QCOMPARE(picker->currentIndex(), before);
        QCOMPARE(questions, 0);
        // The offscreen platform leaves the closed list the active window; a desktop gives
        // the window its activation back.
        window.activateWindow();
        QTRY_COMPARE(QApplication::focusWidget(), picker);
        QTest::keyClick(picker, Qt::Key_Escape);
        QVERIFY(!window.isVisible());
    }

    // The window, the strip its tab bar sits in and every tab's page share one background
    // colour, the theme's, in either appearance, whatever window colour the system gives.
    void oneBackground_data() {
        QTest::addColumn<bool>("dark");
        QTest::addColumn<int>("tab");
        for (bool dark : {false, true})
            for (int tab = 0; tab < 4; ++tab)
                QTest::addRow("%s, tab %d", dark ? "dark" : "light", tab + 1) << dark << tab;
    }
    void oneBackground() {
        QFETCH(bool, dark);
        QFETCH(int, tab);
        // The system's own palette, whose window colour is not the theme's.
        QPalette system = QApplication::style()->standardPalette();
        if (dark) {
            system.setColor(QPalette::Window, QColor(0x35, 0x35, 0x35));
            system.setColor(QPalette::Base, QColor(0x2a, 0x2a, 0x2a));
            system.setColor(QPalette::Button, QColor(0x40, 0x40, 0x40));
            system.setColor(QPalette::WindowText, Qt::white);
            system.setColor(QPalette::Text, Qt::white);
            system.setColor(QPalette::ButtonText, Qt::white);
        }
        AccessChecker access(testPool());
        OpenAtLogin login(testPool());
        SettingsWindow window(access, login);
        window.setPalette(system);
        window.tabs()->setCurrentIndex(tab);
        window.show();
        QCoreApplication::processEvents();
        const QImage img = window.grab().toImage();
        const QColor expected = Theme::bg.resolve(dark);
        const QTabBar* bar = window.tabs()->tabBar();
        const QWidget* page = window.tabs()->currentWidget();
        const QPoint pageCorner = page->mapTo(&window, QPoint(8, page->height() - 8));
        const QList<std::pair<const char*, QPoint>> places{
            {"beside the tabs", QPoint(window.width() - 8, bar->height() / 2)},
            {"in the page", pageCorner},
        };
        for (const auto& [where, at] : places) {
            const QColor seen = img.pixelColor(at);
            QVERIFY2(near(seen, expected),
                     qPrintable(QStringLiteral("%1: %2 vs %3").arg(where, seen.name(), expected.name())));
        }
    }

    // Mode and map style: unstored keys show their defaults; a click stores the choice,
    // and a change made elsewhere shows here.
    void modeAndMap() {
        GeneralSettingsView view;
        QCOMPARE(view.modeGroup()->checkedId(), 0);
        QCOMPARE(view.mapGroup()->checkedId(), 1);
        view.modeGroup()->button(1)->click();
        view.mapGroup()->button(0)->click();
        QCOMPARE(defaults().boolean(settings::advancedMode.name), true);
        QVERIFY(defaults().hasStored(settings::mapTreemap.name));
        QCOMPARE(defaults().boolean(settings::mapTreemap.name), false);
        defaults().setValue(settings::advancedMode.name, false);
        QCOMPARE(view.modeGroup()->checkedId(), 0);
    }

    // The language picker: the language already in force, or following the system while
    // nothing is chosen, asks nothing; a new language is stored and asked about; a choice
    // made elsewhere moves the picker without a second question.
    void languagePicker() {
        GeneralSettingsView view;
        QComboBox* picker = view.languagePicker();
        QCOMPARE(picker->currentIndex(), 0);
        QVERIFY(!view.showsPendingNote());
        choose(picker, QString());
        QCOMPARE(questions, 0);

        choose(picker, QStringLiteral("de"));
        QTRY_COMPARE(questions, 1);
        QCOMPARE(chosenLanguage(), std::optional<QString>(QStringLiteral("de")));
        QVERIFY(view.showsPendingNote());

        setLanguage(QStringLiteral("ko"));
        QCOMPARE(picker->currentData().toString(), QStringLiteral("ko"));
        QCOMPARE(questions, 1);

        choose(picker, QString());
        QTRY_COMPARE(questions, 2);
        QVERIFY(!defaults().hasStored(QStringLiteral("AppleLanguages")));
        QVERIFY(!view.showsPendingNote());
    }

    // Turning the wheel over the picker, or pressing a key that would step through its
    // rows, changes no language and asks nothing.
    void languagePickerIgnoresStray_data() {
        QTest::addColumn<bool>("wheel");
        QTest::addColumn<int>("key");
        QTest::newRow("wheel notch") << true << 0;
        QTest::newRow("down arrow") << false << int(Qt::Key_Down);
        QTest::newRow("a letter") << false << int(Qt::Key_E);
    }
    void languagePickerIgnoresStray() {
        QFETCH(bool, wheel);
        QFETCH(int, key);
        GeneralSettingsView view;
        view.resize(620, 480);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        QComboBox* picker = view.languagePicker();
        const int before = picker->currentIndex();
        for (int notch = 0; notch < 3; ++notch) {
            if (wheel) {
                const QPointF at = QPointF(picker->rect().center());
                QWheelEvent event(at, picker->mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                                  Qt::NoScrollPhase, false);
                QApplication::sendEvent(picker, &event);
            } else {
                picker->setFocus();
                QTest::keyClick(picker, Qt::Key(key));
                picker->hidePopup();
            }
        }
        QCOMPARE(picker->currentIndex(), before);
        QCOMPARE(questions, 0);
        QVERIFY(!defaults().hasStored(QStringLiteral("AppleLanguages")));
        QVERIFY(!view.showsPendingNote());
    }

    // At the window's smallest size, in either language, no tab is wider than the window
    // and every setting's text is shown whole, wrapped where it must.
    void nothingClippedAtTheSmallestSize_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<int>("tab");
        for (const char* language : {"vi", "en"})
            for (int tab = 0; tab < 4; ++tab)
                QTest::addRow("%s, tab %d", language, tab) << QString::fromLatin1(language) << tab;
    }
    void nothingClippedAtTheSmallestSize() {
        QFETCH(QString, language);
        QFETCH(int, tab);
        defaults().setValue(QStringLiteral("AppleLanguages"), QStringList{language});
        QCOMPARE(installTranslator(*QCoreApplication::instance()), language);
        const auto vietnameseAgain = qScopeGuard([] {
            removeTranslators();
        });
        AccessChecker access(testPool());
        OpenAtLogin login(testPool());
        SettingsWindow window(access, login);
        window.resize(window.minimumSize());
        QCOMPARE(window.size(), QSize(620, 480));
        window.tabs()->setCurrentIndex(tab);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        auto* area = qobject_cast<QScrollArea*>(window.tabs()->widget(tab));
        QVERIFY(area);
        QTRY_VERIFY2(
            area->widget()->width() <= area->viewport()->width(),
            qPrintable(QStringLiteral("%1 in %2").arg(area->widget()->width()).arg(area->viewport()->width())));
        for (QWidget* w : area->widget()->findChildren<QWidget*>()) {
            if (!w->isVisible() || !w->hasHeightForWidth()) continue;
            QVERIFY2(w->height() >= w->heightForWidth(w->width()), qPrintable(QStringLiteral("%1 cut: %2 < %3")
                                                                                  .arg(w->metaObject()->className())
                                                                                  .arg(w->height())
                                                                                  .arg(w->heightForWidth(w->width()))));
        }
    }

    // Without a feed address and a key the updater never checks: the switch is disabled and
    // unchecked, whatever was stored, and a line says that nothing is checked in place of
    // the note about the Internet. Configured, the switch works and is kept.
    void updates_data() {
        QTest::addColumn<QVariantMap>("information");
        QTest::addColumn<bool>("configured");
        QTest::newRow("this build") << UpdateManager::buildInformation() << false;
        QTest::newRow("feed only") << QVariantMap{{UpdateManager::feedAddressKey, "https://example.org/feed"}} << false;
        QTest::newRow("key only") << QVariantMap{{UpdateManager::publicKeyKey, "k"}} << false;
        QTest::newRow("both") << QVariantMap{{UpdateManager::feedAddressKey, ""}, {UpdateManager::publicKeyKey, ""}}
                              << true;
    }
    void updates() {
        QFETCH(QVariantMap, information);
        QFETCH(bool, configured);
        // A choice stored by an earlier start.
        platform::Defaults::shared().setValue(QStringLiteral("updateAutoCheck"), true);
        UpdateManager updates;
        updates.start(information);
        QCOMPARE(updates.configured(), configured);
        QVERIFY(!updates.automaticDownloads());
        UpdateSettingsView view(updates);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        QCOMPARE(view.checkButton()->isEnabled(), configured);
        QCOMPARE(view.autoCheckToggle()->isEnabled(), configured);
        QCOMPARE(view.autoCheckToggle()->isChecked(), configured);
        QCOMPARE(view.networkNote()->isVisible(), configured);
        QCOMPARE(view.unavailableNote()->isVisible(), !configured);
        QSignalSpy checks(&updates, &UpdateManager::checkRequested);
        updates.checkNow();
        QCOMPARE(checks.count(), configured ? 1 : 0);
        view.autoCheckToggle()->click();
        QCOMPARE(updates.autoCheck(), !configured);
        QCOMPARE(UpdateManager().autoCheck(), !configured);  // kept across starts
        QCOMPARE(view.autoCheckToggle()->isChecked(), false);
    }
};

QTEST_MAIN(SettingsTest)
#include "tst_settings.moc"
