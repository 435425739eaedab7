#include "fixtures/Appearance.h"
#include "kit/ControlStyle.h"
#include "kit/Pill.h"
#include "kit/Theme.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QSpinBox>
#include <QToolButton>
#include <QtTest>
#include <memory>

using namespace vantrel;

namespace {

// A desktop's palette of that appearance, whose fields are its own mid-grey.
QPalette desktopPalette(bool dark) {
    QPalette p = appearancePalette(dark);
    for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        p.setColor(group, QPalette::Base, QColor(128, 128, 128));
        p.setColor(group, QPalette::Button, QColor(128, 128, 128));
    }
    return p;
}

std::unique_ptr<QWidget> field(const QString& kind) {
    if (kind == QLatin1String("line")) return std::make_unique<QLineEdit>();
    if (kind == QLatin1String("spin")) return std::make_unique<QSpinBox>();
    return std::make_unique<QComboBox>();
}

}  // namespace

// The program's style themes the controls the platform would draw in its own palette.
class ControlStyleTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { QApplication::setStyle(new ControlStyle); }

    // Fields are filled with the theme's field colour of the appearance, whatever the
    // desktop's palette fills them with, and written in the pages' text size.
    void fields_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("dark");
        for (const char* kind : {"line", "combo", "spin"})
            for (bool dark : {false, true})
                QTest::addRow("%s, %s", kind, dark ? "dark" : "light") << QString::fromLatin1(kind) << dark;
    }
    void fields() {
        QFETCH(QString, kind);
        QFETCH(bool, dark);
        const std::unique_ptr<QWidget> w = field(kind);
        w->setPalette(desktopPalette(dark));
        w->resize(160, 30);
        const QImage image = w->grab().toImage();
        const QColor inside = image.pixelColor(8, image.height() / 2);
        QVERIFY2(near(inside, Theme::bg.resolve(dark), 12),
                 qPrintable(QStringLiteral("%1 is %2").arg(kind, inside.name())));
        QCOMPARE(w->font().pixelSize(), 13);
        // A font the page chose stays.
        const std::unique_ptr<QWidget> chosen = field(kind);
        QFont big;
        big.setPixelSize(20);
        chosen->setFont(big);
        chosen->ensurePolished();
        QCOMPARE(chosen->font().pixelSize(), 20);
    }

    // A tool button that opens its menu on a click draws its arrow after its text, centred
    // on the button's height, and asks for the room.
    void menuArrowBesideTheText() {
        QToolButton plain;
        plain.setText(QStringLiteral("English"));
        QToolButton button;
        button.setText(QStringLiteral("English"));
        button.setPopupMode(QToolButton::InstantPopup);
        button.setMenu(new QMenu(&button));
        button.setAutoRaise(true);
        QPalette p = appearancePalette(false);
        p.setColor(QPalette::ButtonText, Qt::black);
        button.setPalette(p);
        QVERIFY(button.sizeHint().width() >= plain.sizeHint().width() + 8);
        button.resize(button.sizeHint().width(), 40);
        const QImage image = button.grab().toImage();
        const QColor background = image.pixelColor(1, 1);
        // The arrow: the ink in the last 14 pixel columns, right of the text.
        int top = image.height(), bottom = -1;
        for (int x = image.width() - 14; x < image.width(); ++x)
            for (int y = 0; y < image.height(); ++y)
                if (!near(image.pixelColor(x, y), background, 40)) {
                    top = std::min(top, y);
                    bottom = std::max(bottom, y);
                }
        QVERIFY2(bottom >= 0, "no arrow drawn");
        const double centre = (top + bottom) / 2.0;
        QVERIFY2(std::abs(centre - image.height() / 2.0) <= 3,
                 qPrintable(QStringLiteral("arrow from %1 to %2 of %3").arg(top).arg(bottom).arg(image.height())));
    }

    // Every badge shows its text in capitals, so badges side by side share one casing.
    void badgesInCapitals_data() {
        QTest::addColumn<QString>("given");
        QTest::addColumn<QString>("shown");
        QTest::newRow("sentence case") << "Có thể tạo lại" << "CÓ THỂ TẠO LẠI";
        QTest::newRow("already capitals") << "MÔI TRƯỜNG LẬP TRÌNH" << "MÔI TRƯỜNG LẬP TRÌNH";
        QTest::newRow("Cyrillic") << "Оставить" << "ОСТАВИТЬ";
        QTest::newRow("no case") << "削除不可" << "削除不可";
    }
    void badgesInCapitals() {
        QFETCH(QString, given);
        QFETCH(QString, shown);
        QCOMPARE(pillText(given), shown);
        QCOMPARE(pillSize(given), pillSize(shown));
    }
};

QTEST_MAIN(ControlStyleTest)
#include "tst_controlstyle.moc"
