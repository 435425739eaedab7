#include "core/Settings.h"
#include "engine/VM.h"
#include "fixtures/Appearance.h"
#include "fixtures/EnvScope.h"
#include "fixtures/Gallery.h"
#include "fixtures/InterfaceLanguage.h"
#include "kit/TextLabel.h"
#include "monitor/SystemVM.h"
#include "platform/files/Defaults.h"
#include "shell/AppModel.h"
#include "shell/Translations.h"
#include "menubar/ui/TrayPanel.h"

#include <QPointer>
#include <QSignalSpy>
#include <QTranslator>
#include <QtTest>

using namespace vantrel;

namespace {
QStringList panelTexts(QWidget* root) {
    QStringList out;
    for (TextLabel* l : root->findChildren<TextLabel*>())
        if (l->isVisibleTo(root)) out << l->text();
    return out;
}
}  // namespace

// The tray panel drawn from the program's models on a fixture home, in both appearances
// and both languages, into PNG files a person can look at.
class TrayPanelTest : public QObject {
    Q_OBJECT
    AppModel::Lifetime program;
    std::unique_ptr<EnvScope> env;

private Q_SLOTS:
    void initTestCase() {
        QVERIFY2(!galleryFolder().isEmpty(), "VANTREL_TEST_OUTPUT is not set (CTest sets it)");
        env = std::make_unique<EnvScope>();
        settings::registerDefaults();
        env->write(QStringLiteral(".local/share/Trash/files/old.iso"), 3'000'000);
    }

    // While shown, the panel keeps the monitor sampling; once closed, it lets it stop.
    void watchesWhileShown() {
        SystemVM& sys = AppModel::shared().sys;
        QPointer<TrayPanel> panel = new TrayPanel(sys, AppModel::shared().vm);
        QCOMPARE(panel->width(), TrayPanel::panelWidth);
        panel->show();
        QVERIFY(sys.sampling());
        QCOMPARE(sys.watchers(), 1);
        panel->close();
        QTRY_VERIFY(!panel);
        QCOMPARE(sys.watchers(), 0);
        QVERIFY(!sys.sampling());
    }

    void gallery_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<bool>("dark");
        QTest::newRow("vi light") << QStringLiteral("vi") << false;
        QTest::newRow("vi dark") << QStringLiteral("vi") << true;
        QTest::newRow("en dark") << QStringLiteral("en") << true;
    }
    void gallery() {
        QFETCH(QString, language);
        QFETCH(bool, dark);
        const InterfaceLanguageScope chosen(language);
        QCOMPARE(chosen.loaded(), language);
        SystemVM& sys = AppModel::shared().sys;
        VM& vm = AppModel::shared().vm;
        auto* panel = new TrayPanel(sys, vm);
        applyAppearance(panel, dark);
        QSignalSpy sampled(&sys, &SystemVM::sampled);
        panel->show();
        // The first sample, the disk figures and the trash's size, as the panel asks for
        // them when it appears.
        QTRY_VERIFY_WITH_TIMEOUT(sampled.size() >= 1, 10'000);
        QTRY_VERIFY_WITH_TIMEOUT(!vm.trash().measuring() && vm.trash().measuredKB() && vm.disk().total() > 0, 10'000);
        QTRY_VERIFY(panelTexts(panel).contains(QStringLiteral("3 MB")));
        const QStringList texts = panelTexts(panel);
        QVERIFY2(texts.contains(language == QLatin1String("vi") ? QStringLiteral("Chưa quét rác")
                                                                : QStringLiteral("No scan yet")),
                 qPrintable(texts.join(QLatin1Char('|'))));
        const QImage image =
            saveToGallery(panel, QStringLiteral("traypanel-%1-%2.png")
                                     .arg(language, dark ? QStringLiteral("dark") : QStringLiteral("light")));
        QVERIFY(!image.isNull());
        QCOMPARE(image.width() / image.devicePixelRatio(), double(TrayPanel::panelWidth));
        panel->close();
    }
};

QTEST_MAIN(TrayPanelTest)
#include "tst_traypanel.moc"
