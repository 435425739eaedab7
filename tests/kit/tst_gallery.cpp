/*
 * Builds pages and windows out of the kit's widgets, paints them into PNG files and fails when
 * text is too faint or its ink touches the edge of its box. Free helpers assemble the widgets, and
 * most test slots pass the result to save(), which writes the picture and then measures contrast
 * on that same image. The set-up slot has to succeed first, since it installs the style, checks
 * for an output folder and a session bus, and redirects the configuration folder before defaults
 * are registered. The slots share that process-wide state, so one that changes a setting or the
 * application font puts it back.
 */
#include "fixtures/Appearance.h"
#include "kit/ControlStyle.h"
#include "fixtures/Contrast.h"
#include "fixtures/EnvScope.h"
#include "fixtures/FakeNotifications.h"
#include "fixtures/Gallery.h"
#include "fixtures/InterfaceLanguage.h"
#include "fixtures/TestPool.h"
#include "kit/Card.h"
#include "kit/MessageBanner.h"
#include "kit/ConfirmSheet.h"
#include "kit/GhostButton.h"
#include "kit/LevelColor.h"
#include "kit/Pill.h"
#include "kit/PlainButton.h"
#include "kit/PrimaryButton.h"
#include "kit/ProgressBar.h"
#include "kit/SegmentedPicker.h"
#include "kit/SelectionCheckbox.h"
#include "kit/Stepper.h"
#include "kit/Symbols.h"
#include "kit/TextLabel.h"
#include "kit/TextStyle.h"
#include "platform/files/Defaults.h"
#include "shell/AccessChecker.h"
#include "shell/OpenAtLogin.h"
#include "shell/Pref.h"
#include "shell/Translations.h"
#include "shell/ui/AlertSettingsView.h"
#include "shell/ui/SettingsWindow.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDBusConnection>
#include <QDir>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QTabWidget>
#include <QToolButton>
#include <QTranslator>
#include <QVBoxLayout>
#include <QtTest>

#include <limits>

using namespace vantrel;

// Draws every control of the kit in both appearances, and the alert settings in their
// permission states, into PNG files a person can look at.
namespace {

// A rounded square of one theme colour. It keeps the unresolved Theme::Color and resolves it
// against itself on each paint, so one constant can serve both the light and the dark page.
class Swatch : public QWidget {
public:
    Swatch(Theme::Color color, QWidget* parent) : QWidget(parent), color_(color) { setFixedSize(28, 28); }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(color_.resolve(this));
        // The one-pixel margin leaves room for the antialiased edge: a 28 by 28 widget gets a 26
        // by 26 square, and its outline isn't clipped at the widget's border.
        p.drawRoundedRect(QRectF(rect()).adjusted(1, 1, -1, -1), 6, 6);
    }

private:
    Theme::Color color_;
};

// Lines the items up from the left in a new widget. The items may arrive without a parent: each is
// moved under the row, which then deletes them with itself.
QWidget* row(QWidget* parent, const QList<QWidget*>& items) {
    auto* w = new QWidget(parent);
    auto* layout = new QHBoxLayout(w);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(10);
    for (QWidget* item : items) {
        item->setParent(w);
        layout->addWidget(item);
    }
    // The stretch takes the spare width. Without it the layout would share that width among the
    // items or the gaps between them.
    layout->addStretch(1);
    return w;
}

// Puts a small caption above `content` and takes the content over. Callers may pass a widget that
// already belongs to the page, as row() returns, because it is moved under the new wrapper here
// and so has one owner throughout.
QWidget* titled(const QString& title, QWidget* content, QWidget* parent) {
    auto* w = new QWidget(parent);
    auto* layout = new QVBoxLayout(w);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(6);
    layout->addWidget(new TextLabel(title, textFont(TextStyle::caption2), Theme::secondary, std::nullopt, w));
    content->setParent(w);
    layout->addWidget(content);
    return w;
}

// Builds the sample sheet from top to bottom, one captioned group per kind of control. The page
// has no parent, so the caller owns it, and deleting it deletes the widgets that were placed under
// it.
QWidget* controlsPage(bool dark) {
    auto* page = new QWidget;
    applyAppearance(page, dark);
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(24, 24, 24, 24);
    layout->setSpacing(16);

    // The swatches start without a parent and stay that way until row() adopts them, so a list
    // filled here must be handed on or its widgets leak.
    QList<QWidget*> swatches;
    for (Theme::Color c : {Theme::bg, Theme::side, Theme::card, Theme::ink, Theme::line, Theme::blue, Theme::lightBlue,
                           Theme::green, Theme::purple, Theme::pink, Theme::yellow, Theme::red, Theme::gray})
        swatches << new Swatch(c, nullptr);
    layout->addWidget(
        titled(QStringLiteral("Theme: bg side card ink line blue lightBlue green purple pink yellow red gray"),
               row(page, swatches), page));
    QList<QWidget*> palette;
    for (Theme::Color c : Theme::palette()) palette << new Swatch(c, nullptr);
    layout->addWidget(titled(QStringLiteral("Theme.palette"), row(page, palette), page));

    layout->addWidget(titled(QStringLiteral("Pill"),
                             row(page, {new Pill(QStringLiteral("AN TOÀN"), levelColor(Level::safe)),
                                        new Pill(QStringLiteral("CÂN NHẮC"), levelColor(Level::caution)),
                                        new Pill(QStringLiteral("KHÔNG XOÁ"), levelColor(Level::never)),
                                        new Pill(QStringLiteral("2.50 GB"), Theme::blue)}),
                             page));

    layout->addWidget(titled(
        QStringLiteral("PrimaryButton: blue, red (destructive), green, disabled"),
        row(page,
            {new PrimaryButton(QStringLiteral("Quét ngay"), QStringLiteral("magnifyingglass"), Theme::blue, false, {}),
             new PrimaryButton(QStringLiteral("Xoá vĩnh viễn"), QStringLiteral("trash"), Theme::red, false, {}),
             new PrimaryButton(QStringLiteral("Dọn"), std::nullopt, Theme::green, false, {}),
             new PrimaryButton(QStringLiteral("Chuyển vào Thùng rác"), QStringLiteral("arrow.up.bin"), Theme::red, true,
                               {})}),
        page));

    // Made ahead of the row because setEnabled() returns nothing and can't be called inside the
    // initialiser list.
    auto* disabledGhost = new GhostButton(QStringLiteral("Bỏ chọn"), QStringLiteral("square"), {});
    disabledGhost->setEnabled(false);
    layout->addWidget(titled(QStringLiteral("GhostButton: title+icon, icon only (arrow.up, arrow.clockwise), disabled"),
                             row(page, {new GhostButton(QStringLiteral("Mở cài đặt"), QStringLiteral("gear"), {}),
                                        new GhostButton(QString(), QStringLiteral("arrow.up"), {}),
                                        new GhostButton(QString(), QStringLiteral("arrow.clockwise"), {}),
                                        new GhostButton(QStringLiteral("Chỉ chữ"), std::nullopt, {}), disabledGhost}),
                             page));

    auto* bars = new QWidget(page);
    auto* barsLayout = new QVBoxLayout(bars);
    barsLayout->setContentsMargins(0, 0, 0, 0);
    barsLayout->setSpacing(6);
    // The bars include fractions outside 0 to 1 and a NaN, so the picture also shows how
    // progressBar() draws values that are no proper share. Each tuple is fraction, colour, height,
    // and the caption lists the fractions in the same order, so the two must be changed together.
    const double nan = std::numeric_limits<double>::quiet_NaN();
    for (auto [f, c, h] :
         {std::tuple{0.0, Theme::blue, 6.0}, std::tuple{0.35, Theme::green, 6.0}, std::tuple{0.7, Theme::yellow, 10.0},
          std::tuple{1.5, Theme::red, 6.0}, std::tuple{-0.2, Theme::purple, 6.0}, std::tuple{nan, Theme::blue, 4.0}})
        barsLayout->addWidget(progressBar(f, c, h, bars));
    layout->addWidget(titled(QStringLiteral("progressBar: 0, 0.35, 0.7 (h 10), 1.5, -0.2, NaN (h 4)"), bars, page));

    layout->addWidget(titled(QStringLiteral("SelectionCheckbox: off, on, mixed, mixed+on, disabled on"),
                             row(page, {new SelectionCheckbox(QStringLiteral("a"), false, false, true, {}),
                                        new SelectionCheckbox(QStringLiteral("b"), true, false, true, {}),
                                        new SelectionCheckbox(QStringLiteral("c"), false, true, true, {}),
                                        new SelectionCheckbox(QStringLiteral("d"), true, true, true, {}),
                                        new SelectionCheckbox(QStringLiteral("e"), true, false, false, {})}),
                             page));

    auto* stepper = new Stepper(QStringLiteral("Báo khi Thùng rác > %1 GB"), 1, 50, {});
    stepper->setValue(2);
    layout->addWidget(
        titled(QStringLiteral("Stepper, TextLabel with symbol"),
               row(page, {stepper, new TextLabel(QStringLiteral("Đã cho phép thông báo"), textFont(TextStyle::caption),
                                                 Theme::green, QStringLiteral("checkmark.circle"))}),
               page));

    auto* cardContent = new QWidget;
    auto* cardLayout = new QVBoxLayout(cardContent);
    cardLayout->setContentsMargins(0, 0, 0, 0);
    cardLayout->addWidget(
        new TextLabel(QStringLiteral("Card (pad 18)"), textFont(TextStyle::headline, FontDesign::serif)));
    cardLayout->addWidget(new TextLabel(QStringLiteral("Nội dung nằm ở mép trái; thẻ chiếm hết chiều ngang."),
                                        textFont(TextStyle::callout), Theme::secondary));
    layout->addWidget(new Card(18, cardContent, page));

    auto* banners = new QWidget(page);
    auto* bannersLayout = new QVBoxLayout(banners);
    bannersLayout->setContentsMargins(0, 0, 0, 0);
    bannersLayout->setSpacing(8);
    // Both frames are paired with both values of `issues`, which gives four banners. Their order
    // matches the words of the caption below.
    for (auto [frame, text, issues] :
         {std::tuple{MessageBanner::Frame::card, QStringLiteral("Đã tháo Stick."), false},
          std::tuple{MessageBanner::Frame::card, QStringLiteral("Không tháo được Stick: target is busy"), true},
          std::tuple{MessageBanner::Frame::bare, QStringLiteral("Mỗi nhóm cần giữ ít nhất một bản."), false},
          std::tuple{MessageBanner::Frame::bare, QStringLiteral("Không có trình quản lý tệp nào mở được ~/a."),
                     true}}) {
        auto* banner = new MessageBanner(frame, TextStyle::body, banners);
        banner->setMessage(text, issues);
        bannersLayout->addWidget(banner);
    }
    layout->addWidget(titled(QStringLiteral("MessageBanner: card information, card warning, bare information, bare "
                                            "warning"),
                             banners, page));

    auto* symbols = new QWidget(page);
    auto* grid = new QGridLayout(symbols);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(8);
    // The picture carries no symbol names, so a symbol is found by its place. With 20 to a line,
    // index 45 lands in row 45 / 20 = 2 and column 45 % 20 = 5, both counted from 0. Changing the
    // column count means changing both expressions.
    const QStringList names = symbolNames();
    for (int i = 0; i < names.size(); ++i) {
        auto* icon = new SymbolIcon(names[i], std::nullopt, 20, symbols);
        icon->setToolTip(names[i]);
        grid->addWidget(icon, i / 20, i % 20);
    }
    layout->addWidget(titled(QStringLiteral("Symbols (in the order of symbolNames())"), symbols, page));
    // Collects any height beyond what the groups need at the bottom, so they keep their spacing
    // when the page is taller than its hint.
    layout->addStretch(1);
    return page;
}

// Whether the top and the bottom pixel rows of `w`, as it draws itself, are one plain
// colour across their middle (clear of rounded corners): ink that reaches a box's edge
// was cut off there.
bool edgesAreClear(QWidget* w, QString* why) {
    // Grabbing `w` alone paints it and its children into an image of its own size, so row 0 and
    // the last row are the box's real edges. Positions from here on are image pixels, which differ
    // from widget units on a scaled screen.
    const QImage img = w->grab().toImage().convertToFormat(QImage::Format_ARGB32);
    // At most a quarter of the width is skipped on each side, so a narrow box still has a middle
    // to test: a width of 20 skips 5 and tests columns 5 to 14, a width of 200 skips 10.
    const int inset = std::min(10, img.width() / 4);
    for (int y : {0, img.height() - 1}) {
        // Each row is compared with its own first tested pixel, so no background colour has to be
        // known and the top and bottom may differ. If that pixel is itself ink, the plain pixels
        // after it fail the comparison instead.
        const QColor first = img.pixelColor(inset, y);
        for (int x = inset; x < img.width() - inset; ++x) {
            // The tolerance of 12 lets slight shading pass. `why` is written only on failure, with
            // the first offending pixel.
            if (!near(img.pixelColor(x, y), first, 12)) {
                *why = QStringLiteral("ink at (%1, %2) of %3×%4").arg(x).arg(y).arg(img.width()).arg(img.height());
                return false;
            }
        }
    }
    return true;
}

// The kit's controls that show a text, each showing `text`.
QList<QWidget*> textControls(const QString& text) {
    // The controls come back without a parent, so the caller must place them in a layout or delete
    // them. The stepper's title is the text with a suffix, which keeps the sample's tall marks in
    // it.
    auto* stepper = new Stepper(text + QStringLiteral(" > %1 GB"), 1, 50, {});
    stepper->setValue(2);
    QList<QWidget*> controls{
        new Pill(text, Theme::yellow),
        new PrimaryButton(text, QStringLiteral("trash"), Theme::red, false, {}),
        new PrimaryButton(text, std::nullopt, Theme::blue, true, {}),
        new GhostButton(text, QStringLiteral("gear"), {}),
        new PlainButton(QStringLiteral("hand.raised"), text, textFont(TextStyle::caption), Theme::secondary, {}),
        new SegmentedPicker({text, QStringLiteral("Ổ")}, 0, {}),
        stepper,
    };
    // One label for each listed text style, since the room above and below the ink depends on the
    // font's size and weight. These carry a symbol; the serif label after them has none.
    for (TextStyle style : {TextStyle::body, TextStyle::callout, TextStyle::caption, TextStyle::caption2,
                            TextStyle::headline, TextStyle::title2, TextStyle::title3, TextStyle::title})
        controls << new TextLabel(text, textFont(style), std::nullopt, QStringLiteral("checkmark.circle"));
    controls << new TextLabel(text, textFont(TextStyle::title3, FontDesign::serif));
    return controls;
}

}  // namespace

// Qt Test runs initTestCase() once, then the other slots in the order they are declared, calling a
// slot once for each row of its `_data` partner. `env` is a member and not a local so that the
// folder behind XDG_CONFIG_HOME lasts through all of them.
class GalleryTest : public QObject {
    Q_OBJECT
    std::unique_ptr<EnvScope> env;

    // Writes the picture, and checks that every text and control in it stands out enough
    // from what is painted behind it.
    void save(QWidget* w, const QString& name) {
        // The file is written before anything is judged, so a picture that fails the contrast
        // check is still there to look at. By default a failed QVERIFY leaves only this function:
        // the failure is recorded, but the calling slot goes on, and a loop over tabs still writes
        // the remaining pictures.
        const QImage image = saveToGallery(w, name);
        QVERIFY(!image.isNull());
        const QStringList low = lowContrast(w, image);
        QVERIFY2(low.isEmpty(), qPrintable(name + QStringLiteral(":\n") + low.join(QLatin1Char('\n'))));
    }

    // The page owns both the view and the OpenAtLogin it refers to, through the parent passed to
    // each. `access` is only borrowed, so callers declare it before the page and it is destroyed
    // after it.
    QWidget* alertPage(bool dark, NotificationAccess& access) {
        auto* page = new QWidget;
        applyAppearance(page, dark);
        auto* layout = new QVBoxLayout(page);
        layout->setContentsMargins(20, 20, 20, 20);
        layout->addWidget(new AlertSettingsView(*new OpenAtLogin(testPool(), page), page, access));
        // A fixed size makes the pictures of the different permission states directly comparable.
        page->resize(620, 760);
        return page;
    }

    // Waits until the login switch has its answer (it is disabled until then).
    static bool loginSettled(QWidget* page) {
        // The login switch is taken to be the first GhostButton found under the page. Another one
        // placed ahead of it in the view would be waited for, and clicked by the tests, in its
        // stead. The result is false on timeout, so callers wrap it in QVERIFY.
        auto* button = page->findChild<GhostButton*>();
        return QTest::qWaitFor([button] { return button->isEnabled(); }, vantrel::test::patienceMs);
    }

private Q_SLOTS:
    void initTestCase() {
        // The program's own style, as the program sets it.
        QApplication::setStyle(new ControlStyle);
        // A failure in this slot keeps the other slots from running, so a missing folder or bus is
        // reported once with its cause and not as a string of failures further on.
        QVERIFY2(!galleryFolder().isEmpty(), "VANTREL_TEST_OUTPUT is not set (CTest sets it)");
        QVERIFY2(QDBusConnection::sessionBus().isConnected(), "no session bus: run under dbus-run-session");
        env = std::make_unique<EnvScope>();
        // The variable is set before the defaults are registered, so that configuration paths
        // taken from it lie under the test's own root and not in the user's folder. qputenv()
        // takes bytes, hence the conversion to the file system's encoding.
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(env->root() + QStringLiteral("/config")));
        Pref::registerDefaults();
    }

    void controls_data() {
        QTest::addColumn<bool>("dark");
        QTest::newRow("light") << false;
        QTest::newRow("dark") << true;
    }
    void controls() {
        QFETCH(bool, dark);
        std::unique_ptr<QWidget> page(controlsPage(dark));
        // The height comes from the page's own hint, so a group added to controlsPage() lengthens
        // the picture and doesn't squeeze the others. The pixel tested below, at (2, 2), lies
        // within the page's margin of 24, where no control can cover the background.
        page->resize(760, page->sizeHint().height());
        save(page.get(), dark ? QStringLiteral("kit-dark.png") : QStringLiteral("kit-light.png"));
        // The page's window colour is the theme's background of that appearance.
        QVERIFY(near(page->grab().toImage().pixelColor(2, 2), Theme::bg.resolve(dark), 1));
    }

    // Every control of the kit that shows a text keeps the text's ink inside its box, with
    // each of the fonts the project installs: stacked marks on Vietnamese capitals rise
    // above the fonts' ascent, and Japanese, Korean and Chinese come from the fallback fonts.
    void inkStaysInside_data() {
        QTest::addColumn<QString>("family");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("picture");
        // Two families with eight texts each make sixteen rows.
        for (const char* family : {"Noto Sans", "DejaVu Sans"}) {
            // The count restarts for each family, so equal numbers mean equal texts: the third
            // text is drawn in ink-noto-3.png and ink-dejavu-3.png, the prefix being the family's
            // first word in lower case. Inserting a text renumbers the pictures after it.
            int n = 0;
            for (const char* text : {"TÙY CHỌN CẦN TRỌNG", "Ổ khởi động", "ẪẦẨỖỔỒỄỂ gậy ỹ", "Quét dung lượng",
                                     "ディスクの空き容量", "디스크 여유 공간", "磁碟可用空間", "ЁЙ Свободно"})
                QTest::addRow("%s: %s", family, text)
                    << QString::fromLatin1(family) << QString::fromUtf8(text)
                    << QStringLiteral("ink-%1-%2.png")
                           .arg(QString::fromLatin1(family).section(' ', 0, 0).toLower())
                           .arg(++n);
        }
    }
    void inkStaysInside() {
        QFETCH(QString, family);
        QFETCH(QString, text);
        QFETCH(QString, picture);
        // QFont keeps the name it was asked for even when another font is substituted, whereas
        // QFontInfo reports the one really used. Without this check a missing font would be tested
        // under the wrong name.
        QVERIFY2(QFontInfo(QFont(family)).family() == family, qPrintable(family + " is not installed"));
        const QFont before = QApplication::font();
        QApplication::setFont(QFont(family));
        // The guard puts the old font back on every way out, including the early return of a
        // failed check, so later slots don't inherit this one. The page is declared after it and
        // is therefore gone before the font changes back.
        const auto restore = qScopeGuard([&] { QApplication::setFont(before); });
        QWidget page;
        applyAppearance(&page, false);
        auto* column = new QVBoxLayout(&page);
        const QList<QWidget*> controls = textControls(text);
        // The left alignment keeps each control at its preferred width. Stretched across the
        // column, a box would be wider than the one the control asks for. Adding a control to the
        // layout also hands it to the page, which deletes it.
        for (QWidget* c : controls) column->addWidget(c, 0, Qt::AlignLeft);
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        // Saved before the edges are tested, so the picture exists when one of them fails.
        save(&page, picture);
        for (QWidget* c : controls) {
            // The boxes that draw the text: the control itself, or its text and buttons.
            QList<QWidget*> boxes;
            // findChildren() doesn't include `c` itself, so a control that is a single label or
            // button gives an empty list here and is tested as a whole.
            for (QLabel* l : c->findChildren<QLabel*>()) boxes << l;
            for (QAbstractButton* b : c->findChildren<QAbstractButton*>()) boxes << b;
            if (boxes.isEmpty()) boxes << c;
            for (QWidget* box : boxes) {
                if (qobject_cast<QToolButton*>(box)) continue;  // the stepper's − and +
                QString why;
                QVERIFY2(edgesAreClear(box, &why),
                         qPrintable(QStringLiteral("%1 in %2: %3")
                                        .arg(box->metaObject()->className(), c->metaObject()->className(), why)));
            }
        }
    }

    // The settings window, each tab, in both languages and both appearances, at its
    // smallest size and at a large one.
    void settingsWindow_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<bool>("dark");
        QTest::addColumn<QSize>("size");
        // Two languages, two appearances and two sizes give eight rows, and the four further
        // languages below add one each.
        for (const char* language : {"vi", "en"})
            for (bool dark : {false, true})
                for (QSize size : {QSize(620, 480), QSize(900, 720)})
                    QTest::addRow("%s, %s, %dx%d", language, dark ? "dark" : "light", size.width(), size.height())
                        << QString::fromLatin1(language) << dark << size;
        // The scripts and the longest words of the other languages, at the smallest size.
        for (const char* language : {"ja", "ko", "de", "ru"})
            QTest::addRow("%s, light, 620x480", language) << QString::fromLatin1(language) << false << QSize(620, 480);
    }
    void settingsWindow() {
        QFETCH(QString, language);
        QFETCH(bool, dark);
        QFETCH(QSize, size);
        // Chosen before the window is built, so its texts are created in this language, and kept
        // in a named variable so the choice holds until the slot ends.
        const InterfaceLanguageScope chosen(language);
        // Without this check a translation that failed to load would leave pictures in another
        // language under this one's file name.
        QCOMPARE(chosen.loaded(), language);
        AccessChecker access(testPool());
        OpenAtLogin login(testPool());
        // The window is given both objects by reference, so they are declared first and outlive
        // it.
        SettingsWindow window(access, login);
        applyAppearance(&window, dark);
        window.resize(size);
        // Tabs are numbered from 1 in the file names: the first tab in Vietnamese, light, at the
        // smaller size becomes settings-vi-light-1-620x480.png.
        for (int tab = 0; tab < window.tabs()->count(); ++tab) {
            window.tabs()->setCurrentIndex(tab);
            save(&window, QStringLiteral("settings-%1-%2-%3-%4x%5.png")
                              .arg(language, dark ? "dark" : "light")
                              .arg(tab + 1)
                              .arg(size.width())
                              .arg(size.height()));
        }
    }

    // The kit's question sheet, destructive with a long message and plain without one.
    void confirmSheet_data() {
        QTest::addColumn<bool>("dark");
        QTest::addColumn<bool>("destructive");
        QTest::newRow("light, destructive") << false << true;
        QTest::newRow("dark, destructive") << true << true;
        QTest::newRow("light, plain") << false << false;
    }
    void confirmSheet() {
        QFETCH(bool, dark);
        QFETCH(bool, destructive);
        // The one flag picks the message, the title, the confirming button's label and the sheet's
        // own destructive setting, so the four always fit together.
        const QString message = destructive
                                    ? QStringLiteral(
                                          "Mục an toàn (12): xoá VĨNH VIỄN nội dung cache/log, không khôi phục được từ "
                                          "Thùng rác.\nMục cần cân nhắc (3): chuyển vào Thùng rác — dọn Thùng rác mới "
                                          "giải phóng ổ đĩa. Bạn đã xem lý do từng mục chưa?")
                                    : QString();
        ConfirmSheet sheet(destructive ? QStringLiteral("Xoá khoảng 4.52 GB?")
                                       : QStringLiteral("Khởi động lại Vantrel để đổi ngôn ngữ?"),
                           message, destructive ? QStringLiteral("Xoá") : QStringLiteral("Khởi động lại"), destructive,
                           QStringLiteral("Huỷ"));
        applyAppearance(&sheet, dark);
        // The slot paints the sheet without opening it as a dialog, so nothing waits for an
        // answer.
        save(&sheet, QStringLiteral("confirm-sheet-%1-%2.png")
                         .arg(dark ? "dark" : "light", destructive ? "destructive" : "plain"));
    }

    // Permission not yet asked, one alert off, the open-at-login outcome shown.
    void alertSettingsUndetermined() {
        // The server is running and holding its replies before the access object exists, so no
        // answer can settle the permission early. The status is compared again after the picture
        // is taken, which shows that it was still undetermined while the page was drawn.
        FakeNotificationServer server;
        QVERIFY(server.start());
        server.setHoldReplies(true);
        platform::Defaults::shared().setValue(Pref::alertTrashOn, false);
        NotificationAccess access;
        std::unique_ptr<QWidget> page(alertPage(false, access));
        page->show();
        QVERIFY(loginSettled(page.get()));
        // A disabled button ignores click(), so the switch must have settled before each click.
        // The wait that follows lets the outcome arrive before the picture is taken.
        page->findChild<GhostButton*>()->click();
        QVERIFY(loginSettled(page.get()));
        save(page.get(), QStringLiteral("alert-settings-light-undetermined.png"));
        QCOMPARE(access.status(), NotificationAccess::Status::notDetermined);
        page->findChild<GhostButton*>()->click();  // leaves no entry behind
        QVERIFY(loginSettled(page.get()));
        server.releaseHeld();
        // Removing the value, and not writing `true`, brings back the registered default for the
        // slots that follow.
        platform::Defaults::shared().remove(Pref::alertTrashOn);
    }

    void alertSettingsDenied() {
        // This slot starts no notification server. The status arrives later than the constructor
        // returns, so it is polled until it reads denied, and only then is the page pictured.
        NotificationAccess access;
        std::unique_ptr<QWidget> page(alertPage(true, access));
        page->show();
        QTRY_COMPARE(access.status(), NotificationAccess::Status::denied);
        QVERIFY(loginSettled(page.get()));
        save(page.get(), QStringLiteral("alert-settings-dark-denied.png"));
    }

    void alertSettingsAuthorizedWithError() {
        FakeNotificationServer server;
        QVERIFY(server.start());
        // Set before the request is made, so that the server has its error ready when it is
        // called. The status is still expected to become authorized: a refused notification and a
        // missing permission are separate states.
        server.setFailure(QStringLiteral("org.freedesktop.DBus.Error.AccessDenied"),
                          QStringLiteral("Yêu cầu bị từ chối"));
        NotificationAccess access;
        access.request();
        QTRY_COMPARE(access.status(), NotificationAccess::Status::authorized);
        // Both pages share the one access object, so the request is made once and its outcome is
        // already known when each view is built. Each page is destroyed at the end of its turn,
        // before `access` is.
        for (bool dark : {false, true}) {
            std::unique_ptr<QWidget> page(alertPage(dark, access));
            QVERIFY(loginSettled(page.get()));
            save(page.get(), dark ? QStringLiteral("alert-settings-dark-authorized.png")
                                  : QStringLiteral("alert-settings-light-authorized.png"));
        }
    }
};

// Supplies main() with a QApplication, which widgets need. The include after it brings in the
// meta-object code for the Q_OBJECT class defined in this source file.
QTEST_MAIN(GalleryTest)
#include "tst_gallery.moc"
