#include "fixtures/Appearance.h"
#include "fixtures/WidgetQuery.h"
#include "kit/AppIcon.h"
#include "kit/RowButton.h"
#include "kit/RowDelegate.h"
#include "kit/RowPlacement.h"
#include "kit/RowSwitch.h"
#include "kit/ScrollingListView.h"
#include "kit/TextStyle.h"
#include "kit/ToneColor.h"

#include <QImage>
#include <QPainter>
#include <QStandardItemModel>
#include <QStyleOptionViewItem>
#include <QTemporaryDir>
#include <QVBoxLayout>
#include <QtTest>

using namespace vantrel;

Q_DECLARE_METATYPE(vantrel::Tone)

namespace {

constexpr int kOnRole = Qt::UserRole + 1;
constexpr int kSwitchableRole = Qt::UserRole + 2;
constexpr int kWideWidth = 120;

const RowButton quitButton{QStringLiteral("Quit"), std::nullopt};
const RowButton forceButton{QStringLiteral("Force"), std::nullopt, RowButton::Kind::primary, Theme::red};
const RowButton wideButton{QStringLiteral("Wide"), std::nullopt};

// A list of rows with the kit's controls: a switch at the leading end; at the trailing end,
// inward, a filled button, a light one, and a light one in a column wider than itself; a
// click elsewhere on a row runs the row's action. Every action is written down.
RowColumns controlColumns(QStringList* calls) {
    const auto record = [calls](const QString& what) {
        return [calls, what](const QModelIndex& index) { *calls << what + u':' + index.data().toString(); };
    };
    RowColumns c;
    c.pad = QMargins(10, 6, 10, 6);
    c.align = RowAlign::centre;
    c.fixedHeight = [] { return 48; };
    c.lead << rowSwitchCell(
        8,
        [](const QModelIndex& index) {
            return rowSwitchLook(index.data(kOnRole).toBool(), index.data(kSwitchableRole).toBool(),
                                 QStringLiteral("Switch ") + index.data().toString());
        },
        record(QStringLiteral("switch")));
    RowCell wide;
    wide.width = kWideWidth;
    wide.height = wideButton.size().height();
    wide.gap = 8;
    wide.look = [look = rowButtonLook(wideButton)](const QModelIndex&) { return look; };
    wide.action = {RowAction::Kind::call, 0, record(QStringLiteral("wide"))};
    c.trail << rowButtonCell(forceButton, 8, record(QStringLiteral("force")))
            << rowButtonCell(quitButton, 8, record(QStringLiteral("quit"))) << wide;
    RowLine title;
    title.text = roleText(Qt::DisplayRole);
    title.font = textFont(TextStyle::body);
    c.lines << title;
    c.rowAction = {RowAction::Kind::call, 0, record(QStringLiteral("row"))};
    return c;
}

QStandardItem* controlRow(const QString& title, bool on, bool switchable, bool enabled = true) {
    auto* item = new QStandardItem(title);
    item->setData(on, kOnRole);
    item->setData(switchable, kSwitchableRole);
    item->setEditable(false);
    item->setEnabled(enabled);
    return item;
}

}  // namespace

// The kit's row controls as a person meets them: where a click reaches them, how a press
// is held and let go, the keyboard going through a row's controls, what a screen reader
// hears, and their colours in both appearances.
class RowControlsTest : public QObject {
    Q_OBJECT
    std::unique_ptr<QWidget> host;
    QListView* list = nullptr;
    QStandardItemModel* model = nullptr;
    RowDelegate* delegate = nullptr;
    QStringList calls;

    QRect cell(const ListRow& row, bool lead, int i) const {
        return cellRect(delegate->columns(), row.rect(), lead, i);
    }
    // Where a control is drawn in its cell.
    QRect control(const ListRow& row, bool lead, int i) const {
        RowMeasures measures;
        const QRect c = cell(row, lead, i);
        for (const PlacedCell& placed : placeRow(delegate->columns(), row.rect(), row.index, measures).cells)
            if (placed.rect == c) return placed.drawn;
        return {};
    }
    QImage shot(const QRect& rect) const { return list->viewport()->grab(rect).toImage(); }
    void leave() const {
        QEvent leave(QEvent::Leave);
        QCoreApplication::sendEvent(list->viewport(), &leave);
    }

private Q_SLOTS:
    void init() {
        calls.clear();
        host = std::make_unique<QWidget>();
        auto* layout = new QVBoxLayout(host.get());
        list = new ScrollingListView(host.get());
        model = new QStandardItemModel(list);
        model->appendRow(controlRow(QStringLiteral("alpha"), true, true));
        model->appendRow(controlRow(QStringLiteral("beta"), false, false));
        model->appendRow(controlRow(QStringLiteral("gamma"), true, true, false));
        delegate = new RowDelegate(controlColumns(&calls), list);
        list->setItemDelegate(delegate);
        list->setModel(model);
        layout->addWidget(list);
        host->resize(640, 240);
        host->show();
        QVERIFY(QTest::qWaitForWindowExposed(host.get()));
        settle();  // the rows laid out across the list
    }
    void cleanup() { host.reset(); }

    // A control takes a click on what it draws, and only when the press began on it: a
    // press that moves off before the release, or one that began elsewhere, does nothing.
    // A switch that cannot act, and the room beside a button in a wider column, take the
    // click without passing it to the row; a disabled row takes none.
    void clicks_data() {
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("press");    // where the press begins
        QTest::addColumn<QString>("release");  // where it is let go
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("light button") << "alpha"
                                      << "quit"
                                      << "quit" << QStringList{"quit:alpha"};
        QTest::newRow("filled button") << "alpha"
                                       << "force"
                                       << "force" << QStringList{"force:alpha"};
        QTest::newRow("button in a wider column") << "alpha"
                                                  << "wide"
                                                  << "wide" << QStringList{"wide:alpha"};
        QTest::newRow("beside it in its column") << "alpha"
                                                 << "beside"
                                                 << "beside" << QStringList{};
        QTest::newRow("switch") << "alpha"
                                << "switch"
                                << "switch" << QStringList{"switch:alpha"};
        QTest::newRow("switch that cannot act") << "beta"
                                                << "switch"
                                                << "switch" << QStringList{};
        QTest::newRow("the row elsewhere") << "alpha"
                                           << "title"
                                           << "title" << QStringList{"row:alpha"};
        QTest::newRow("disabled row") << "gamma"
                                      << "quit"
                                      << "quit" << QStringList{};
        QTest::newRow("pressed on one, let go on another") << "alpha"
                                                           << "quit"
                                                           << "force" << QStringList{};
        QTest::newRow("pressed beside, let go on it") << "alpha"
                                                      << "title"
                                                      << "quit" << QStringList{};
        QTest::newRow("pressed on it, let go on the row") << "alpha"
                                                          << "quit"
                                                          << "title" << QStringList{};
    }
    void clicks() {
        QFETCH(QString, title);
        QFETCH(QString, press);
        QFETCH(QString, release);
        QFETCH(QStringList, expected);
        const ListRow r = listRow(host.get(), title);
        QVERIFY(r);
        const auto at = [&](const QString& where) {
            if (where == QLatin1String("quit")) return control(r, false, 1).center();
            if (where == QLatin1String("force")) return control(r, false, 0).center();
            if (where == QLatin1String("wide")) return control(r, false, 2).center();
            if (where == QLatin1String("beside")) return cell(r, false, 2).topLeft() + QPoint(2, 2);
            if (where == QLatin1String("switch")) return control(r, true, 0).center();
            return cell(r, true, 0).topRight() + QPoint(20, 0);
        };
        QVERIFY(!control(r, false, 2).contains(at(QStringLiteral("beside"))));
        QVERIFY(cell(r, false, 2).contains(at(QStringLiteral("beside"))));
        QTest::mousePress(list->viewport(), Qt::LeftButton, {}, at(press));
        QTest::mouseMove(list->viewport(), at(release));
        QTest::mouseRelease(list->viewport(), Qt::LeftButton, {}, at(release));
        QCOMPARE(calls, expected);
    }

    // Left and Right put the keyboard on the current row's controls from left to right,
    // staying at either end; Space, Enter and Return press the one it is on, which a screen
    // reader names before the row; Esc, or another current row, takes the keyboard off,
    // and Space then presses nothing.
    void keyboard() {
        list->setFocus();
        const QModelIndex alpha = list->model()->index(0, 0);
        list->setCurrentIndex(alpha);
        QCOMPARE(delegate->accessibleText(alpha), QStringLiteral("alpha"));
        QTest::keyClick(list, Qt::Key_Right);
        QCOMPARE(delegate->accessibleText(alpha), QStringLiteral("Switch alpha, alpha"));
        QTest::keyClick(list, Qt::Key_Space);
        QTest::keyClick(list, Qt::Key_Right);
        QTest::keyClick(list, Qt::Key_Right);
        QCOMPARE(delegate->accessibleText(alpha), QStringLiteral("Quit, alpha"));
        QTest::keyClick(list, Qt::Key_Return);
        QTest::keyClick(list, Qt::Key_Right);
        QTest::keyClick(list, Qt::Key_Right);
        QTest::keyClick(list, Qt::Key_Enter, Qt::KeypadModifier);
        QTest::keyClick(list, Qt::Key_Left);
        QTest::keyClick(list, Qt::Key_Left);
        QTest::keyClick(list, Qt::Key_Space);
        QCOMPARE(calls, (QStringList{"switch:alpha", "quit:alpha", "force:alpha", "wide:alpha"}));

        QTest::keyClick(list, Qt::Key_Escape);
        QCOMPARE(delegate->accessibleText(alpha), QStringLiteral("alpha"));
        QTest::keyClick(list, Qt::Key_Space);
        QTest::keyClick(list, Qt::Key_Right);
        list->setCurrentIndex(list->model()->index(1, 0));
        QTest::keyClick(list, Qt::Key_Space);
        QCOMPARE(calls.size(), 4);
        // The row below has no switch that acts: the keyboard starts at its first button.
        QTest::keyClick(list, Qt::Key_Right);
        QTest::keyClick(list, Qt::Key_Space);
        QCOMPARE(calls.last(), QStringLiteral("wide:beta"));
    }

    // A button shows the pointer resting on it, a press held on it and the keyboard on it,
    // each its own way, and looks as before once they are gone.
    void states() {
        const ListRow r = listRow(host.get(), QStringLiteral("alpha"));
        const QRect quit = control(r, false, 1);
        const QImage plain = shot(quit);
        QTest::mouseMove(list->viewport(), quit.center());
        const QImage hovered = shot(quit);
        QTest::mousePress(list->viewport(), Qt::LeftButton, {}, quit.center());
        const QImage pressed = shot(quit);
        // Held while the pointer is away: the button no longer looks pressed.
        QTest::mouseMove(list->viewport(), cell(r, true, 0).topRight() + QPoint(20, 0));
        const QImage pressedAway = shot(quit);
        QTest::mouseRelease(list->viewport(), Qt::LeftButton, {}, cell(r, true, 0).topRight() + QPoint(20, 0));
        leave();
        QCOMPARE(shot(quit), plain);
        host->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(host.get()));
        list->setFocus();
        QVERIFY(list->hasFocus());
        list->setCurrentIndex(r.index);
        QTest::keyClick(list, Qt::Key_Left);  // the rightmost control: the filled button
        QTest::keyClick(list, Qt::Key_Left);
        const QImage keyed = shot(quit);
        QTest::keyClick(list, Qt::Key_Escape);
        QCOMPARE(shot(quit), plain);

        QVERIFY(hovered != plain);
        QVERIFY(pressed != hovered && pressed != plain);
        QCOMPARE(pressedAway, plain);
        QVERIFY(keyed != plain && keyed != hovered && keyed != pressed);
        QVERIFY(calls.isEmpty());
    }

    // The controls take their colours from the theme in the appearance the list is in: the
    // switch that is on in the theme's green, the filled red button in the destructive
    // red, the light button's face a faint ink over the row.
    void colours_data() {
        QTest::addColumn<bool>("dark");
        QTest::newRow("light") << false;
        QTest::newRow("dark") << true;
    }
    void colours() {
        QFETCH(bool, dark);
        applyAppearance(host.get(), dark);
        settle();
        const ListRow r = listRow(host.get(), QStringLiteral("alpha"));
        const QImage row = shot(r.rect());
        const auto pixel = [&](const QPoint& at) { return row.pixelColor(at - r.rect().topLeft()); };
        const QRect switchRect = control(r, true, 0);
        // The track's left end, clear of the knob (which sits at the right when on).
        const QColor track = pixel(QPoint(switchRect.x() + 5, switchRect.center().y()));
        QVERIFY2(near(track, Theme::green.resolve(dark)), qPrintable(track.name()));
        const QRect force = control(r, false, 0);
        const QColor fill = pixel(QPoint(force.x() + 4, force.center().y()));
        QVERIFY2(near(fill, QColor::fromRgbF(0.72f, 0.16f, 0.17f)), qPrintable(fill.name()));
        const QRect wide = control(r, false, 2);
        const QColor around = pixel(cell(r, false, 2).topLeft() + QPoint(1, 1));
        const QColor face = pixel(QPoint(wide.x() + 4, wide.center().y()));
        const QColor expected = blend(Theme::ink.opacity(0.07).resolve(dark), around);
        QVERIFY2(near(face, expected), qPrintable(face.name() + QStringLiteral(" ≠ ") + expected.name()));
        QVERIFY(around != face);
    }

    // A tone is shown in its theme colour, as that colour is in either appearance.
    void tones_data() {
        QTest::addColumn<Tone>("tone");
        QTest::addColumn<QColor>("light");
        QTest::addColumn<QColor>("dark");
        const auto add = [](const char* name, Tone tone, Theme::Color color) {
            QTest::newRow(name) << tone << color.resolve(false) << color.resolve(true);
        };
        add("green", Tone::green, Theme::green);
        add("yellow", Tone::yellow, Theme::yellow);
        add("orange", Tone::orange, Theme::orange);
        add("red", Tone::red, Theme::red);
        add("secondary", Tone::secondary, Theme::secondary);
    }
    void tones() {
        QFETCH(Tone, tone);
        QFETCH(QColor, light);
        QFETCH(QColor, dark);
        QCOMPARE(toneColor(tone).resolve(false), light);
        QCOMPARE(toneColor(tone).resolve(true), dark);
    }

    // An application's icon: a picture file by its absolute path, else nothing (a missing
    // file, one that holds no picture, a name the icon theme does not know), and then the
    // row draws our symbol in the colour it was given.
    void appIcons_data() {
        QTest::addColumn<QString>("file");  // under a temporary folder; empty: the name as it is
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("found");
        QTest::newRow("picture file") << "icon.png" << QString() << true;
        QTest::newRow("file without a picture") << "notes.png" << QString() << false;
        QTest::newRow("missing file") << "gone.png" << QString() << false;
        QTest::newRow("unknown theme name") << QString() << "no-such-icon-anywhere" << false;
        QTest::newRow("no name") << QString() << QString() << false;
    }
    void appIcons() {
        QFETCH(QString, file);
        QFETCH(QString, name);
        QFETCH(bool, found);
        QTemporaryDir dir;
        QImage picture(16, 16, QImage::Format_ARGB32);
        picture.fill(Qt::magenta);
        QVERIFY(picture.save(dir.filePath(QStringLiteral("icon.png"))));
        QFile notes(dir.filePath(QStringLiteral("notes.png")));
        QVERIFY(notes.open(QIODevice::WriteOnly));
        notes.write("not a picture\n");
        notes.close();
        const QString iconName = file.isEmpty() ? name : dir.filePath(file);
        QCOMPARE(!appIcon(iconName).isNull(), found);

        // Painted in a cell: the picture, or our symbol in the colour given.
        const RowLook look = appIconLook(iconName, QStringLiteral("app"), 20, Theme::red);
        QImage cell(32, 32, QImage::Format_ARGB32);
        cell.fill(Qt::white);
        QStyleOptionViewItem option;
        QPainter painter(&cell);
        look.paint(painter, cell.rect(), QModelIndex(), RowPaint{option, false, true, QColor(Qt::black)});
        painter.end();
        bool magenta = false, red = false;
        for (int y = 0; y < 32; ++y)
            for (int x = 0; x < 32; ++x) {
                magenta = magenta || cell.pixelColor(x, y) == QColor(Qt::magenta);
                red = red || near(cell.pixelColor(x, y), Theme::red.resolve(false), 8);
            }
        QCOMPARE(magenta, found);
        QCOMPARE(red, !found);
    }
};

QTEST_MAIN(RowControlsTest)
#include "tst_rowcontrols.moc"
