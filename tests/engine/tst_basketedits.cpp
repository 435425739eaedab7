/*
 * Checks the basket's rules at two levels. The table tests feed short text baskets through
 * basketOf to the plain list functions (basketHold, basketAdding, basketWithout) and compare lists
 * through textOf, while basketMark gets its inputs directly. The last two tests drive a
 * SavedRecords on the test pool, where additions finish later, so they wait until basketBusy is
 * false before looking at the list or at the bytes stored() reads back. One covers edits that are
 * saved, the other additions whose write fails and is undone.
 */
#include "engine/BasketEdits.h"
#include "engine/RecordFiles.h"
#include "engine/SavedRecords.h"
#include "fixtures/EnvScope.h"
#include "fixtures/Patience.h"
#include "fixtures/TestPool.h"
#include "platform/files/Defaults.h"

#include <QDir>
#include <QFileInfo>
#include <QSignalSpy>
#include <QtTest>

using namespace vantrel;

// QFETCH takes table values out of a QVariant by type, so both types must be known to the
// meta-type system before a test column can carry them.
Q_DECLARE_METATYPE(BasketHold)
Q_DECLARE_METATYPE(BasketMark)

namespace {

// A basket written as "path kb, path kb, …" ("" for an empty one).
QList<BasketItem> basketOf(const QString& text) {
    QList<BasketItem> out;
    // Skipping empty parts makes "" an empty list instead of one entry with an empty path.
    // Trimming drops the space after each comma: "/h/a 1, /h/b 2" gives /h/a with 1 and /h/b with
    // 2. A path in these tables must hold no space or comma, since both are separators here.
    for (const QString& part : text.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        const QStringList fields = part.trimmed().split(QLatin1Char(' '));
        out << BasketItem{fields.value(0), fields.value(1).toLongLong()};
    }
    return out;
}

// Writes the same form basketOf reads, so a failed comparison shows both baskets, with order and
// sizes, as readable text.
QString textOf(const QList<BasketItem>& basket) {
    QStringList parts;
    for (const BasketItem& b : basket) parts << b.path + QLatin1Char(' ') + QString::number(b.kb);
    return parts.join(QStringLiteral(", "));
}

QByteArray stored() { return platform::Defaults::shared().data(QStringLiteral("basket")); }

}  // namespace

// The basket's membership and the edits of its buttons, as tables over plain lists, and
// the stored basket that the model's edits save at once.
class BasketEditsTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void hold_data() {
        QTest::addColumn<QString>("basket");
        QTest::addColumn<QString>("path");
        QTest::addColumn<BasketHold>("hold");
        // /h/Movies/Old is listed beside its own parent /h/Movies. The overlap lets the rows below
        // tell an exact match from containment, and the first containing entry from the nearest
        // one.
        const QString b = "/h/Movies 9, /h/a.zip 2, /h/Movies/Old 4";
        QTest::newRow("an entry") << b << "/h/a.zip" << BasketHold{BasketHold::entry, {}};
        QTest::newRow("a folder entry") << b << "/h/Movies" << BasketHold{BasketHold::entry, {}};
        QTest::newRow("inside a folder entry") << b << "/h/Movies/x.mov" << BasketHold{BasketHold::inside, "/h/Movies"};
        // The exact match wins although /h/Movies, which also contains the path, comes earlier in
        // the list.
        QTest::newRow("an entry also inside another counts as the entry")
            << b << "/h/Movies/Old" << BasketHold{BasketHold::entry, {}};
        QTest::newRow("inside two entries: the first in basket order")
            << b << "/h/Movies/Old/y.mov" << BasketHold{BasketHold::inside, "/h/Movies"};
        // Containment has to stop at a slash: "/h/Movies2/x" begins with the characters
        // "/h/Movies" but is not below that folder. The next row checks the same for a file's
        // name.
        QTest::newRow("a sibling sharing the name's start") << b << "/h/Movies2/x" << BasketHold{};
        QTest::newRow("inside a file entry's name") << b << "/h/a.zip.part" << BasketHold{};
        // Containment runs one way only: a folder is not held because something below it is.
        QTest::newRow("the parent of an entry") << b << "/h" << BasketHold{};
        QTest::newRow("empty basket") << ""
                                      << "/h/a.zip" << BasketHold{};
    }
    void hold() {
        QFETCH(QString, basket);
        QFETCH(QString, path);
        QFETCH(BasketHold, hold);
        QCOMPARE(basketHold(basketOf(basket), path), hold);
    }

    void adding_data() {
        QTest::addColumn<QString>("basket");
        QTest::addColumn<QString>("added");  // "path kb"
        QTest::addColumn<QString>("after");  // "-" when nothing is added
        QTest::newRow("to an empty basket") << ""
                                            << "/h/a 5"
                                            << "/h/a 5";
        QTest::newRow("appended at the end") << "/h/b 9, /h/a 1"
                                             << "/h/c 5"
                                             << "/h/b 9, /h/a 1, /h/c 5";
        // Both files leave, /h/x keeps its place and the folder goes to the end, not to where
        // a.mov stood. Its size is the 20 it was added with; the 3 and 4 of the files are not
        // summed in.
        QTest::newRow("a folder added after two of its files") << "/h/M/a.mov 3, /h/x 1, /h/M/b.mov 4"
                                                               << "/h/M 20"
                                                               << "/h/x 1, /h/M 20";
        QTest::newRow("a folder takes in entries at any depth") << "/h/M/1/2/3.mov 3, /h/M/a 2"
                                                                << "/h/M 20"
                                                                << "/h/M 20";
        QTest::newRow("a file inside a folder already there adds nothing") << "/h/M 20"
                                                                           << "/h/M/a.mov 3"
                                                                           << "-";
        QTest::newRow("deep inside a folder already there adds nothing") << "/h/M 20"
                                                                         << "/h/M/1/2/a 3"
                                                                         << "-";
        // The new size is dropped too: the entry stays at 5 and is not updated to 7.
        QTest::newRow("the same path again adds nothing") << "/h/a 5"
                                                          << "/h/a 7"
                                                          << "-";
        QTest::newRow("a sibling sharing the name's start is its own entry") << "/h/M/a 3, /h/Ma 1"
                                                                             << "/h/M 20"
                                                                             << "/h/Ma 1, /h/M 20";
        QTest::newRow("a folder named like a file's start takes nothing") << "/h/a.zip 3"
                                                                          << "/h/a 2"
                                                                          << "/h/a.zip 3, /h/a 2";
    }
    void adding() {
        QFETCH(QString, basket);
        QFETCH(QString, added);
        QFETCH(QString, after);
        // Each "added" text must hold one entry, because first() on an empty list is invalid.
        const auto next = basketAdding(basketOf(basket), basketOf(added).first());
        // An empty result means nothing was added. Writing it as "-" keeps it apart from a
        // returned list that equals the old one, which would fail the "-" rows.
        QCOMPARE(next ? textOf(*next) : QStringLiteral("-"), after);
    }

    void without_data() {
        QTest::addColumn<QString>("basket");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("after");
        QTest::newRow("the entry goes, the others keep their order") << "/h/a 1, /h/b 2, /h/c 3"
                                                                     << "/h/b"
                                                                     << "/h/a 1, /h/c 3";
        // Adding refuses a repeated path, but a list given directly can contain one, so removal
        // must not stop at the first match.
        QTest::newRow("every entry at that path") << "/h/a 1, /h/b 2, /h/a 3"
                                                  << "/h/a"
                                                  << "/h/b 2";
        QTest::newRow("a path held inside a folder takes nothing out") << "/h/M 9"
                                                                       << "/h/M/a"
                                                                       << "/h/M 9";
        // Removal matches the exact path only, unlike adding, where a folder takes in what lies
        // below it.
        QTest::newRow("entries inside the path stay") << "/h/M/a 1, /h/M/b 2"
                                                      << "/h/M"
                                                      << "/h/M/a 1, /h/M/b 2";
    }
    void without() {
        QFETCH(QString, basket);
        QFETCH(QString, path);
        QFETCH(QString, after);
        QCOMPARE(textOf(basketWithout(basketOf(basket), path)), after);
    }

    void mark_data() {
        QTest::addColumn<bool>("allowed");
        QTest::addColumn<BasketHold>("hold");
        QTest::addColumn<BasketMark>("mark");
        const BasketHold entry{BasketHold::entry, {}}, inside{BasketHold::inside, "/h/M"};
        QTest::newRow("free") << true << BasketHold{} << BasketMark::add;
        QTest::newRow("an entry") << true << entry << BasketMark::remove;
        QTest::newRow("inside a folder entry") << true << inside << BasketMark::covered;
        // From here on the path is not allowed, and that outweighs all three holds: even an
        // existing entry gets unavailable, not remove.
        QTest::newRow("refused") << false << BasketHold{} << BasketMark::unavailable;
        QTest::newRow("refused, even as an entry") << false << entry << BasketMark::unavailable;
        QTest::newRow("refused, inside a folder entry") << false << inside << BasketMark::unavailable;
    }
    void mark() {
        QFETCH(bool, allowed);
        QFETCH(BasketHold, hold);
        QFETCH(BasketMark, mark);
        QCOMPARE(basketMark(allowed, hold), mark);
    }

    // The model's edits check the path, change the list and store it at once; a refused
    // addition changes and stores nothing. An addition is examined on the pool and made
    // when the examination comes back, in the order asked.
    void storedEdits() {
        EnvScope env;
        const QString folder = env.mkdir(QStringLiteral("Movies/Trips"));
        const QString inside = env.write(QStringLiteral("Movies/Trips/a.mov"), 10);
        const QString other = env.write(QStringLiteral("Downloads/b.zip"), 10);
        const QString never = env.write(QStringLiteral("Documents/thesis.pdf"), 10);
        SavedRecords records(testPool());
        QSignalSpy changed(&records, &SavedRecords::changed);
        // Waiting runs the event loop, which lets results from the pool be delivered. It returns
        // false on a timeout, so each call sits inside QVERIFY.
        const auto settled = [&records] {
            return QTest::qWaitFor([&records] { return !records.basketBusy(); }, vantrel::test::patienceMs);
        };

        records.addToBasket({inside, 3});
        records.addToBasket({other, 2});
        QVERIFY(settled());
        QCOMPARE(records.basket(), (QList<BasketItem>{{inside, 3}, {other, 2}}));
        // The optional on the right makes this check decoding as well: stored bytes that cannot be
        // decoded give an empty optional, which never equals a list.
        QCOMPARE(decodeBasket(stored()), std::optional(records.basket()));
        records.addToBasket({folder, 30});
        QVERIFY(settled());
        QCOMPARE(records.basket(), (QList<BasketItem>{{other, 2}, {folder, 30}}));
        QCOMPARE(decodeBasket(stored()), std::optional(records.basket()));
        // One signal for each of the three additions; the entry the folder took in causes no
        // signal of its own.
        QCOMPARE(changed.size(), 3);

        const QByteArray before = stored();
        records.addToBasket({inside, 3});                             // held by its folder
        records.addToBasket({never, 1});                              // a never location
        records.addToBasket({env.root() + QStringLiteral("/x"), 1});  // outside the home folder
        records.addToBasket({env.home(), 1});                         // the home folder itself
        // Without this wait the checks below could pass merely because the four additions were
        // still being examined.
        QVERIFY(settled());
        QCOMPARE(changed.size(), 3);
        QCOMPARE(stored(), before);

        records.takeFromBasket(inside);  // only held inside the folder: nothing goes
        QCOMPARE(records.basket().size(), 2);
        // No wait follows: taking out changes the list and the stored value before the call
        // returns, unlike adding.
        records.takeFromBasket(folder);
        QCOMPARE(records.basket(), (QList<BasketItem>{{other, 2}}));
        QCOMPARE(decodeBasket(stored()), std::optional(records.basket()));

        records.clearBasket();
        QVERIFY(records.basket().isEmpty());
        // Clearing writes an empty list instead of removing the key.
        QCOMPARE(stored(), QByteArray("[]"));
        records.clearBasket();  // an empty basket is stored as such again
        QCOMPARE(stored(), QByteArray("[]"));
        QVERIFY(settled());
    }

    // An addition that could not be saved is not an addition: once the write's outcome
    // comes back the basket is as it was, entries a folder took in included, and the
    // stored value holds no trace of it. Here the settings file's name holds a folder,
    // which can be neither read nor replaced.
    void additionThatCannotBeSavedIsTakenOutAgain() {
        EnvScope env;
        const QString file = env.write(QStringLiteral("Downloads/b.zip"), 10);
        const QString inside = env.write(QStringLiteral("Movies/Trips/a.mov"), 10);
        const QString folder = env.home() + QStringLiteral("/Movies/Trips");
        const QString settings = env.root() + QStringLiteral("/blocked/Vantrel.ini");
        // The extra folder keeps the one bearing the settings file's name from being empty, so a
        // file cannot simply be renamed over it.
        QVERIFY(QDir().mkpath(settings + QStringLiteral("/inside")));
        // Comes before the records are created, so that they work with the blocked settings from
        // the start.
        platform::Defaults::shared().reopenForTesting(settings);
        SavedRecords records(testPool());
        records.setBasket({{inside, 3}});
        QSignalSpy failed(&platform::Defaults::shared(), &platform::Defaults::writeFailed);

        records.addToBasket({file, 2});
        // In memory this addition takes in the entry for a.mov, so undoing it has to bring that
        // entry back as well as drop the folder.
        records.addToBasket({folder, 30});
        // Busy has to cover the write's outcome and not just the examination, since the next line
        // expects the undo to be complete.
        QVERIFY(QTest::qWaitFor([&records] { return !records.basketBusy(); }, vantrel::test::patienceMs));
        QCOMPARE(records.basket(), (QList<BasketItem>{{inside, 3}}));
        // There may be nothing readable in the store, which counts as an empty list here. Only the
        // two failed additions are looked for, because the starting basket met the same blocked
        // file.
        const auto kept = decodeBasket(stored()).value_or(QList<BasketItem>{});
        QVERIFY(!kept.contains(BasketItem{file, 2}));
        QVERIFY(!kept.contains(BasketItem{folder, 30}));
        QVERIFY(!failed.isEmpty());  // said on the message line through the store's signal
        QVERIFY(QFileInfo(settings).isDir());
    }
};

// Runs the tests with a core application and no GUI, which still supplies the event loop the waits
// need. The moc include after it is required because the Q_OBJECT class is defined in a .cpp file.
QTEST_GUILESS_MAIN(BasketEditsTest)
#include "tst_basketedits.moc"
