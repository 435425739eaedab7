/*
 * Checks which interface language is picked, which texts then show, and whether the translation
 * files behind them are complete and consistent. Two kinds of checks work side by side: some store
 * a language under AppleLanguages, call installTranslator() and compare what tr() returns, others
 * read the .ts files in the source tree as XML. Most slots are fed by the rows of their _data
 * slot, often one row for each entry of appLanguages(), so an added language is tested without a
 * new slot. Installed translators belong to the application and outlast a slot, so slots that need
 * the Vietnamese source texts call removeTranslators() first. The settings are shared in the same
 * way, and a slot has to store its language before it installs the translator.
 */
#include "core/Tr.h"
#include "engine/CleanGroup.h"
#include "engine/Texts.h"
#include "fixtures/EnvScope.h"
#include "fixtures/InterfaceLanguage.h"
#include "platform/files/Defaults.h"
#include "shell/QtTranslations.h"
#include "shell/Translations.h"
#include "storage/CleanResult.h"

#include <QFile>
#include <QLibraryInfo>
#include <QRegularExpression>
#include <QSet>
#include <QTranslator>
#include <QXmlStreamReader>
#include <QtTest>

using namespace vantrel;

namespace {
// The source texts of a translation file with their translations.
QHash<QString, QString> messages(const QString& name) {
    // A file that can't be opened gives an empty hash, not an error, so callers have to check for
    // emptiness themselves or their loops pass without checking anything. A parse error also ends
    // the loop and leaves what was read up to there.
    QHash<QString, QString> found;
    QFile file(QStringLiteral(QT_TESTCASE_SOURCEDIR "/../translations/") + name);
    if (!file.open(QIODevice::ReadOnly)) return found;
    QXmlStreamReader xml(&file);
    // Kept across loop rounds: a message's source element comes before its translation, and the
    // pair is stored when the translation is reached. A source text that occurs twice keeps its
    // last translation.
    QString source;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement()) continue;
        // A counted text has its forms in child elements, which plain readElementText() would
        // reject as an error. With IncludeChildElements the forms run together into one string,
        // enough to search for words but not to tell one form from another.
        if (xml.name() == QLatin1String("source"))
            source = xml.readElementText();
        else if (xml.name() == QLatin1String("translation"))
            found.insert(source, xml.readElementText(QXmlStreamReader::IncludeChildElements));
    }
    return found;
}

// Words that send the user to the other platform's system, file manager, folders or bundles.
bool namesOtherPlatform(const QString& text) {
    // Built once, at the first call. The match is case-sensitive and finds parts of a text, so
    // short words need limits: "\bMac\b" finds "Mac" but not "Machine", and "sandbox" counts only
    // after one of the listed words.
    static const QRegularExpression words(
        QStringLiteral("macOS|Finder|System Settings|Cài đặt hệ thống|/private/tmp|launchd|menu bar|Full Disk Access|"
                       "\\.app\\b|thư viện Ảnh|Apple|bundle id|~/Library|netstat|Launch Agents|Login Items|"
                       "System Events|Activity Monitor|cho phép Vantrel truy cập|"
                       // Wording true only there: swap gone at a restart, a trash of the
                       // system drive, its photo and video programs, its sandbox settings,
                       // an uninstall that removes the program's data.
                       "hết khi restart|gone after restart|ổ hệ thống|system drive|Photos Library|CapCut|"
                       "Final Cut|(hoặc|or a|or your|cài đặt) sandbox|Gỡ app sẽ xoá|Uninstalling the app removes|"
                       "Dữ liệu duy nhất app lưu|The only data the app keeps|"
                       // What its ~/.config holds (on Linux: every desktop program's settings).
                       "Cấu hình công cụ dòng lệnh|Command-line tool configuration|"
                       // Its other places and programs, and its name for the home's disk.
                       "iCloud|Application Support|Spotlight|Time Machine|Launchpad|\\bDock\\b|\\bMac\\b|"
                       "[Ổổ] khởi động|[Ss]tartup disk|Startlaufwerk|disque de démarrage|disco de arranque|"
                       "disco di avvio|起動ディスク|시작 디스크|[Oo]pstartschijf|[Ss]tartdisk|[Bb]aşlangıç disk|"
                       "disco de inicialização|启动盘|開機磁碟"));
    return words.match(text).hasMatch();
}

// The markers a text holds, sorted, so a translation may put them in another order but may not
// drop, add or repeat one. "%n mục · %1" gives "%1", "%n", and so does a text with %1 in front.
// One digit is read: "%1%" gives "%1".
QStringList placeholders(const QString& s) {
    static const QRegularExpression placeholder(QStringLiteral("%(\\d|n)"));
    QStringList found;
    for (auto it = placeholder.globalMatch(s); it.hasNext();) found << it.next().captured(0);
    found.sort();
    return found;
}
}  // namespace

// Qt Test runs each private slot as a test, in the order declared, and runs a slot named with
// _data before its namesake to fill the rows. A failing QVERIFY or QCOMPARE returns from the slot
// at once, so clean-up at its end is then skipped.
class TranslationsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Only the program's own stored choice counts; its first entry is the language.
    void chosenLanguage_data() {
        // An invalid QVariant is distinct from one that holds an empty list: the first writes
        // nothing, the second stores a list without entries. Both have to end up as "follow the
        // system".
        QTest::addColumn<QVariant>("stored");  // invalid: not stored
        QTest::addColumn<bool>("reopen");      // read back from the settings file
        QTest::addColumn<QString>("chosen");   // empty: follow the system
        QTest::newRow("nothing stored") << QVariant() << false << "";
        QTest::newRow("one entry") << QVariant(QStringList{"de"}) << false << "de";
        QTest::newRow("one entry after a restart") << QVariant(QStringList{"en"}) << true << "en";
        QTest::newRow("first of several") << QVariant(QStringList{"ja", "en"}) << true << "ja";
        QTest::newRow("empty list") << QVariant(QStringList{}) << false << "";
        QTest::newRow("empty list after a restart") << QVariant(QStringList{}) << true << "";
        // A number is not a list of languages, so it counts as no choice.
        QTest::newRow("another type") << QVariant(42) << false << "";
    }
    void chosenLanguage() {
        QFETCH(QVariant, stored);
        QFETCH(bool, reopen);
        QFETCH(QString, chosen);
        EnvScope env;
        // With "fr" registered, the row "nothing stored" still expects an empty result; a lookup
        // that fell back to registered values would return "fr" and fail.
        auto& d = platform::Defaults::shared();
        // A registered value is not the program's stored choice.
        d.registerDefaults({{QStringLiteral("AppleLanguages"), QStringList{QStringLiteral("fr")}}});
        if (stored.isValid()) d.setValue(QStringLiteral("AppleLanguages"), stored);
        if (reopen) {
            // Written out before the file is opened again, so that the value read afterwards comes
            // from the file and not from memory.
            d.sync();
            d.reopenForTesting(d.fileName());
        }
        // The leading :: is needed: inside the class the plain name means this slot, which returns
        // nothing.
        const auto got = ::chosenLanguage();
        // No choice becomes an empty string here, which lets one text column stand for both
        // outcomes.
        QCOMPARE(got.value_or(QString()), chosen);
    }

    void interfaceLanguage_data() {
        // An empty "chosen" stands for no stored choice; only then does the system's list decide.
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<QStringList>("system");
        QTest::addColumn<QString>("language");
        QTest::newRow("chosen English") << "en" << QStringList{"vi-VN"} << "en";
        QTest::newRow("chosen Vietnamese beats an English system") << "vi" << QStringList{"en-US"} << "vi";
        QTest::newRow("chosen German") << "de" << QStringList{"en-US"} << "de";
        // Once a choice exists the system's list is not consulted: "ar" is not offered, and the
        // result is the source language "vi" although the system asks for English.
        QTest::newRow("chosen language not offered shows the source") << "ar" << QStringList{"en-US"} << "vi";
        QTest::newRow("system English") << "" << QStringList{"en-GB", "vi"} << "en";
        // The system's list is walked in order: "ar-EG" is not offered, "de-DE" matches "de", and
        // "en-US" no longer matters.
        QTest::newRow("first offered system language") << "" << QStringList{"ar-EG", "de-DE", "en-US"} << "de";
        QTest::newRow("system Vietnamese") << "" << QStringList{"vi_VN.UTF-8"} << "vi";
        // Encoding and modifier have to be cut off before matching: "fr_FR.UTF-8@euro" counts as
        // "fr".
        QTest::newRow("system locale with modifier") << "" << QStringList{"fr_FR.UTF-8@euro"} << "fr";
        QTest::newRow("nothing offered") << "" << QStringList{"ar", "he-IL"} << "vi";
        // Chinese by script, else by region; Portuguese by region, Brazil's by default.
        QTest::newRow("chosen Simplified Chinese") << "zh-Hans" << QStringList{} << "zh-Hans";
        QTest::newRow("chosen Traditional Chinese") << "zh-Hant" << QStringList{} << "zh-Hant";
        QTest::newRow("system Chinese of China") << "" << QStringList{"zh_CN.UTF-8"} << "zh-Hans";
        QTest::newRow("system Chinese of Taiwan") << "" << QStringList{"zh-TW"} << "zh-Hant";
        QTest::newRow("system Chinese of Hong Kong") << "" << QStringList{"zh_HK"} << "zh-Hant";
        // The region alone would give the opposite answer: "zh_HK" above yields Traditional, but
        // the script named here is Simplified.
        QTest::newRow("script wins over region") << "" << QStringList{"zh-Hans-HK"} << "zh-Hans";
        QTest::newRow("system traditional script") << "" << QStringList{"zh-Hant-TW"} << "zh-Hant";
        QTest::newRow("chosen Portuguese of Portugal") << "pt-PT" << QStringList{} << "pt-PT";
        QTest::newRow("chosen Portuguese of Brazil") << "pt-BR" << QStringList{} << "pt-BR";
        QTest::newRow("system Portuguese of Portugal") << "" << QStringList{"pt_PT.UTF-8"} << "pt-PT";
        QTest::newRow("plain Portuguese") << "" << QStringList{"pt"} << "pt-BR";
    }
    void interfaceLanguage() {
        QFETCH(QString, chosen);
        QFETCH(QStringList, system);
        QFETCH(QString, language);
        // The second branch is wrapped explicitly because std::nullopt and a bare QString have no
        // common type for the conditional.
        const std::optional<QString> choice = chosen.isEmpty() ? std::nullopt : std::optional<QString>(chosen);
        QCOMPARE(::interfaceLanguage(choice, system), language);
    }

    // In Vietnamese the source texts show as written, except those that name the other
    // platform, which the compiled-in Vietnamese file words for Linux.
    void vietnameseWordsThePlatformForLinux() {
        EnvScope env;
        platform::Defaults::shared().setValue(QStringLiteral("AppleLanguages"), QStringList{QStringLiteral("vi")});
        // The return value is the language in effect, so a wrong pick shows here, before the texts
        // are compared.
        QCOMPARE(installTranslator(*QCoreApplication::instance()), QStringLiteral("vi"));
        QCOMPARE(Vantrel::tr("Mở trong Finder"), QStringLiteral("Mở trong trình quản lý tệp"));
        QCOMPARE(Vantrel::tr("Thông báo đang bị macOS chặn"), QStringLiteral("Thông báo đang bị màn hình nền chặn"));
        // This text names no platform and therefore has no entry in the Vietnamese file; tr()
        // falls back to the source text.
        QCOMPARE(Vantrel::tr("vừa xong"), QStringLiteral("vừa xong"));
        QCOMPARE(levelName(Level::never), QStringLiteral("KHÔNG XOÁ"));
        QCOMPARE(cleanGroupTitle(CleanGroup::tmp), QStringLiteral("Tệp tạm và dữ liệu build trong /tmp"));
        QCOMPARE(Vantrel::tr("Cấu hình công cụ dòng lệnh."),
                 QStringLiteral("Cài đặt của mọi ứng dụng và công cụ dòng lệnh."));
        // Taken out again, so the English below is tested on its own.
        removeTranslators();
        // tr() looks its text up at each call, so the same call that gave the Linux wording above
        // gives the source again once the translators are gone.
        QCOMPARE(Vantrel::tr("Mở trong Finder"), QStringLiteral("Mở trong Finder"));
    }

    // No text shown on Linux sends the user to the other platform: every source text that
    // names it has Linux wording in the Vietnamese file, which holds nothing else, and no
    // language's wording names it.
    void platformWording_data() {
        QTest::addColumn<QString>("file");
        // Vietnamese is included here, unlike in the completeness test, because its file has rules
        // of its own below.
        for (const AppLanguage& l : appLanguages())
            QTest::newRow(qPrintable(l.code)) << QStringLiteral("vantrel_%1.ts").arg(l.code);
    }
    void platformWording() {
        QFETCH(QString, file);
        // The English file serves as the list of valid source texts, the Vietnamese one as the
        // list of those that have Linux wording.
        const QHash<QString, QString> english = messages(QStringLiteral("vantrel_en.ts"));
        const QHash<QString, QString> vietnamese = messages(QStringLiteral("vantrel_vi.ts"));
        // An empty hash means an unreadable file. Without this check an unread list would show up
        // below as misleading complaints about single texts.
        QVERIFY(!english.isEmpty() && !vietnamese.isEmpty());
        const QHash<QString, QString> checked = messages(file);
        for (auto it = checked.cbegin(); it != checked.cend(); ++it) {
            QVERIFY2(!namesOtherPlatform(it.value()), qPrintable(file + ": " + it.value()));
            // Three rules for a Vietnamese entry: its key is still a source text (a changed source
            // would leave it unused), the key names the other platform (otherwise there is nothing
            // to reword), and the placeholders match, since arg() and the count need them.
            if (file == QLatin1String("vantrel_vi.ts")) {
                QVERIFY2(english.contains(it.key()), qPrintable("not a source text: " + it.key()));
                QVERIFY2(namesOtherPlatform(it.key()), qPrintable("nothing to reword: " + it.key()));
                QVERIFY2(placeholders(it.value()) == placeholders(it.key()),
                         qPrintable("placeholders differ: " + it.key()));
            } else {
                // Seen from the other side: in Vietnamese a source text without an entry shows as
                // written, so one that names the other platform needs an entry in the Vietnamese
                // file.
                QVERIFY2(!namesOtherPlatform(it.key()) || vietnamese.contains(it.key()),
                         qPrintable("no Linux wording for: " + it.key()));
            }
        }
    }

    // The English texts are compiled in and take effect once installed.
    void englishIsLoaded() {
        EnvScope env;
        platform::Defaults::shared().setValue(QStringLiteral("AppleLanguages"), QStringList{QStringLiteral("en")});
        // Storing the language changes no text by itself; this still shows the source, and the
        // switch comes with installTranslator() on the next line.
        QCOMPARE(Vantrel::tr("vừa xong"), QStringLiteral("vừa xong"));
        QCOMPARE(installTranslator(*QCoreApplication::instance()), QStringLiteral("en"));
        QCOMPARE(Vantrel::tr("vừa xong"), QStringLiteral("just now"));
        QCOMPARE(levelName(Level::never), QStringLiteral("DO NOT DELETE"));
        QCOMPARE(cleanGroupTitle(CleanGroup::tmp), QStringLiteral("Temporary files and build data in /tmp"));
        QCOMPARE(Vantrel::tr("Cấu hình công cụ dòng lệnh."),
                 QStringLiteral("Settings of every desktop application and command-line tool."));
        // The third argument both picks the plural form and replaces %n: 1 takes "hour", 3 takes
        // "hours".
        QCOMPARE(Vantrel::tr("%n giờ trước", nullptr, 1), QStringLiteral("1 hour ago"));
        QCOMPARE(Vantrel::tr("%n giờ trước", nullptr, 3), QStringLiteral("3 hours ago"));
        // arg() replaces only "%1"; the percent sign after it is plain text, so "%1%" with 15
        // becomes "15%".
        QCOMPARE(Vantrel::tr("Cảnh báo khi trống < %1%").arg(15), QStringLiteral("Warn when free < 15%"));
    }

    // Counted texts take the English form that fits the count; the questions about one
    // item name it instead (their own texts).
    void englishPlurals_data() {
        QTest::addColumn<QString>("source");
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("english");
        // Makes three rows from one text, for the counts 0, 1 and 2. In English 0 takes the plural
        // form like 2, which is easy to get wrong. The texts go into columns and not into the row
        // name's format, where their % signs would be read as conversions.
        const auto rows = [](const char* name, const char* source, const char* zero, const char* one, const char* two) {
            QTest::addRow("%s, 0", name) << QString::fromUtf8(source) << 0 << QString::fromUtf8(zero);
            QTest::addRow("%s, 1", name) << QString::fromUtf8(source) << 1 << QString::fromUtf8(one);
            QTest::addRow("%s, 2", name) << QString::fromUtf8(source) << 2 << QString::fromUtf8(two);
        };
        rows("duplicates question", "Chuyển %n tệp trùng lặp vào Thùng rác?", "Move 0 duplicate files to the Trash?",
             "Move 1 duplicate file to the Trash?", "Move 2 duplicate files to the Trash?");
        rows("duplicates moved", "Đã chuyển %n tệp vào Thùng rác. Chỉ giải phóng chỗ sau khi dọn Thùng rác.",
             "Moved 0 files to the Trash. Space is freed only when the Trash is emptied.",
             "Moved 1 file to the Trash. Space is freed only when the Trash is emptied.",
             "Moved 2 files to the Trash. Space is freed only when the Trash is emptied.");
        // tr() fills in %n and leaves %1 for a later arg(), so the expected texts still contain
        // "%1".
        rows("basket summary", "%n mục · %1", "0 items · %1", "1 item · %1", "2 items · %1");
        rows("large files selected", "Đã chọn %n tệp · %1", "0 files selected · %1", "1 file selected · %1",
             "2 files selected · %1");
        rows("unread folders", "Có %n thư mục chưa đọc đầy đủ. Dung lượng quét có thể thiếu; kiểm tra quyền truy cập.",
             "0 folders could not be read in full. Scanned sizes may be low; check access permissions.",
             "1 folder could not be read in full. Scanned sizes may be low; check access permissions.",
             "2 folders could not be read in full. Scanned sizes may be low; check access permissions.");
        rows("groups", "%n nhóm · có thể giải phóng %1", "0 groups · %1 can be freed", "1 group · %1 can be freed",
             "2 groups · %1 can be freed");
        rows("processes", "%n tiến trình", "0 processes", "1 process", "2 processes");
        rows("simple continue", "Tiếp tục (%n mục, ~%1)", "Continue (0 items, ~%1)", "Continue (1 item, ~%1)",
             "Continue (2 items, ~%1)");
    }
    void englishPlurals() {
        QFETCH(QString, source);
        QFETCH(int, count);
        QFETCH(QString, english);
        EnvScope env;
        platform::Defaults::shared().setValue(QStringLiteral("AppleLanguages"), QStringList{QStringLiteral("en")});
        QCOMPARE(installTranslator(*QCoreApplication::instance()), QStringLiteral("en"));
        // tr() finds a text by its UTF-8 source. The temporary byte array lives until the end of
        // the full expression, so the pointer stays valid for the call.
        QCOMPARE(Vantrel::tr(source.toUtf8().constData(), nullptr, count), english);
        // Vietnamese has one form: the source with the count.
        removeTranslators();
        // With no translator installed tr() still puts the count in: "%n tiến trình" with 2 gives
        // "2 tiến trình".
        QCOMPARE(Vantrel::tr(source.toUtf8().constData(), nullptr, count),
                 QString(source).replace(QLatin1String("%n"), QString::number(count)));
    }

    // The removal's outcome counts what it skipped in the form that fits.
    void cleanOutcomeCounts_data() {
        QTest::addColumn<int>("busy");
        QTest::addColumn<QString>("english");
        QTest::newRow("one folder in use") << 1 << "skipped 1 folder in use";
        QTest::newRow("two folders in use") << 2 << "skipped 2 folders in use";
    }
    void cleanOutcomeCounts() {
        QFETCH(int, busy);
        QFETCH(QString, english);
        EnvScope env;
        platform::Defaults::shared().setValue(QStringLiteral("AppleLanguages"), QStringList{QStringLiteral("en")});
        QCOMPARE(installTranslator(*QCoreApplication::instance()), QStringLiteral("en"));
        CleanResult r;
        r.busy = busy;
        const QString summary = r.summary(0, 0);
        // The summary is already built, so the translators can go before the check; a failure
        // below then leaves no English behind for the next slot.
        removeTranslators();
        // Looks for the part about skipped folders only, leaving the rest of the summary free to
        // change.
        QVERIFY2(summary.contains(english), qPrintable(summary));
    }

    // Every translation file holds every source text, each finished, a counted text with as
    // many forms as the language's plural rule has, and the source's placeholders in each.
    void translationFileIsComplete_data() {
        QTest::addColumn<QString>("code");
        QTest::addColumn<int>("plurals");  // forms of a counted text in the language's plural rule
        // A language missing from this table gets 0 from value(), which the test slot reports by
        // name. When adding a language, add its number of forms here.
        const QHash<QString, int> plurals{{"en", 2}, {"de", 2},    {"fr", 2},      {"es", 2},     {"it", 2}, {"nl", 2},
                                          {"sv", 2}, {"pt-BR", 2}, {"pt-PT", 2},   {"ru", 3},     {"pl", 3}, {"tr", 1},
                                          {"ja", 1}, {"ko", 1},    {"zh-Hans", 1}, {"zh-Hant", 1}};
        // Vietnamese is left out because it is the source language: its file holds only rewordings
        // and would lack nearly every text.
        for (const AppLanguage& l : appLanguages())
            if (l.code != QLatin1String("vi")) QTest::newRow(qPrintable(l.code)) << l.code << plurals.value(l.code);
    }
    void translationFileIsComplete() {
        QFETCH(QString, code);
        QFETCH(int, plurals);
        QVERIFY2(plurals > 0, qPrintable("no plural rule listed for " + code));
        const QString name = QStringLiteral("vantrel_%1.ts").arg(code);
        // The English file is kept by lupdate, which lists every source text of the program.
        QSet<QString> missing;
        // Starts with every source text and loses one for each message found; whatever remains at
        // the end is what the file lacks.
        for (const QString& source : messages(QStringLiteral("vantrel_en.ts")).keys()) missing.insert(source);
        QVERIFY(!missing.isEmpty());
        // Parsed here a second way instead of through messages(), which joins the plural forms and
        // drops the "type" attribute, both needed below.
        QFile file(QStringLiteral(QT_TESTCASE_SOURCEDIR "/../translations/") + name);
        QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(file.fileName()));
        QXmlStreamReader xml(&file);
        QString source;
        QStringList forms;
        // QVERIFY2 inside a lambda returns from the lambda only: the failure is recorded, but the
        // loop over the messages goes on. The capture by reference makes each call compare with
        // the source text read last.
        auto check = [&](const QString& text) {
            QVERIFY2(!text.trimmed().isEmpty(), qPrintable(name + ": nothing for: " + source));
            // Applies to each plural form separately, so a singular has to say "%n" and not a
            // literal "1". In Russian the same form also serves 21 and 31.
            QVERIFY2(placeholders(text) == placeholders(source),
                     qPrintable(name + ": placeholders differ: " + source + " → " + text));
        };
        while (!xml.atEnd()) {
            xml.readNext();
            if (!xml.isStartElement()) continue;
            if (xml.name() == QLatin1String("source")) {
                source = xml.readElementText();
                missing.remove(source);
            } else if (xml.name() == QLatin1String("translation")) {
                // A finished translation has no "type" attribute; lupdate sets it to "unfinished",
                // for example. Any value fails, so texts marked as no longer used may not stay in
                // the file either.
                QVERIFY2(xml.attributes().value(QLatin1String("type")).isEmpty(),
                         qPrintable(name + ": unfinished: " + source));
                // Decided by the source text, not by the message's own attributes: a text with %n
                // needs all forms, any other exactly one.
                const bool numerus = source.contains(QLatin1String("%n"));
                forms.clear();
                // Reads up to the closing translation tag and accepts both shapes: numerusform
                // children, or text directly inside. readElementText() consumes a child's end tag,
                // and the white space between the children is skipped so that it doesn't count as
                // a form.
                while (xml.readNext() != QXmlStreamReader::EndElement || xml.name() != QLatin1String("translation")) {
                    if (xml.isStartElement() && xml.name() == QLatin1String("numerusform"))
                        forms << xml.readElementText();
                    else if (xml.isCharacters() && !xml.isWhitespace())
                        forms << xml.text().toString();
                    // Keeps a file that breaks off inside a translation from looping forever,
                    // since the closing tag would not come.
                    QVERIFY(!xml.atEnd());
                }
                // An empty element leaves no form, and the loop below would then have nothing to
                // check.
                QVERIFY2(!forms.isEmpty(), qPrintable(name + ": nothing for: " + source));
                for (const QString& form : std::as_const(forms)) check(form);
                // A missing form shows another count's wording (Russian "5 файла"); an
                // extra one is never shown.
                QVERIFY2(forms.size() == (numerus ? plurals : 1),
                         qPrintable(name + ": " + QString::number(forms.size()) + " forms for: " + source));
            }
        }
        // The loop also stops at a parse error. Checked before the missing texts, so that a
        // malformed file is reported as such and not as a long list of gaps.
        QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
        QVERIFY2(missing.isEmpty(),
                 qPrintable(name + ": lacks " + QStringList(missing.values()).join(QLatin1String(" | "))));
    }

    // The privacy statement says what this build does, in every language: it never
    // connects to the Internet (it has no updates to check for), and it sends the user to
    // no switch about it.
    void privacySaysTheBuildNeverGoesOnline_data() {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("said");
        const QHash<QString, QString> said{
            {"vi", "không bao giờ kết nối Internet"},
            {"en", "never connects to the Internet"},
            {"de", "verbindet sich nie mit dem Internet"},
            {"es", "nunca se conecta a Internet"},
            {"fr", "ne se connecte jamais à Internet"},
            {"it", "non si connette mai a Internet"},
            {"ja", "インターネットに一切接続しません"},
            {"ko", "인터넷에 전혀 연결하지 않습니다"},
            {"nl", "maakt nooit verbinding met internet"},
            {"pl", "nigdy nie łączy się z Internetem"},
            {"pt-BR", "nunca se conecta à Internet"},
            {"pt-PT", "nunca se liga à Internet"},
            {"ru", "никогда не подключается к Интернету"},
            {"sv", "ansluter aldrig till internet"},
            {"tr", "İnternet’e hiçbir zaman bağlanmaz"},
            {"zh-Hans", "从不连接互联网"},
            {"zh-Hant", "從不連線到網際網路"}};
        // A language without a wording above gets an empty string, which the slot turns into a
        // failure.
        for (const AppLanguage& l : appLanguages()) QTest::newRow(qPrintable(l.code)) << l.code << said.value(l.code);
    }
    void privacySaysTheBuildNeverGoesOnline() {
        QFETCH(QString, code);
        QFETCH(QString, said);
        // Needed because contains() is true for an empty string: without it a language with no
        // listed wording would pass.
        QVERIFY2(!said.isEmpty(), qPrintable("no wording listed for " + code));
        const QHash<QString, QString> all = messages(QStringLiteral("vantrel_%1.ts").arg(code));
        QString statement;
        // Found by the beginning of its source text, so the rest of the statement can change
        // without touching this test.
        for (auto it = all.cbegin(); it != all.cend(); ++it)
            if (it.key().startsWith(QStringLiteral("Vantrel không thu thập"))) statement = it.value();
        // Also catches a statement that was not found, which is empty here; the arrow check after
        // it would let an empty text through.
        QVERIFY2(statement.contains(said), qPrintable(statement));
        QVERIFY2(!statement.contains(QStringLiteral("→")), qPrintable(statement));
    }

    // A text that quotes a safety level by its badge (the level's name in capitals) quotes
    // the badge as it reads in that language, so one level has one name on every page.
    void levelBadgesAreQuotedAsShown_data() {
        QTest::addColumn<QString>("code");
        for (const AppLanguage& l : appLanguages())
            if (l.code != QLatin1String("vi")) QTest::newRow(qPrintable(l.code)) << l.code;
    }
    void levelBadgesAreQuotedAsShown() {
        QFETCH(QString, code);
        removeTranslators();  // the level names below are the source texts
        const QHash<QString, QString> file = messages(QStringLiteral("vantrel_%1.ts").arg(code));
        for (const Level level : {Level::safe, Level::caution, Level::never}) {
            const QString source = levelName(level);
            const QString badge = file.value(source);
            // An empty badge would be contained in every text and make the loop below meaningless.
            QVERIFY2(!badge.isEmpty(), qPrintable(code + ": no badge for " + source));
            int quoting = 0;
            for (auto it = file.cbegin(); it != file.cend(); ++it) {
                // Skips the badge's own entry and the texts that don't quote it. The comparison is
                // case-sensitive, so the same words in ordinary lower case are not taken for a
                // quoted badge.
                if (it.key() == source || !it.key().contains(source)) continue;
                ++quoting;
                QVERIFY2(it.value().contains(badge), qPrintable(code + ": “" + it.value() + "” does not say " + badge));
            }
            // Guards against a loop that checked nothing, as would happen if the level were
            // renamed but the texts quoting it were not.
            QVERIFY2(quoting > 0, qPrintable("no text quotes " + source));
        }
    }

    // Qt's own texts (the file dialogs' labels) follow the interface language, from Qt's
    // own file under the name Qt gives that language; a language Qt has no file for keeps
    // Qt's English texts and is no error.
    void qtTextsFollowTheLanguage_data() {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("qtName");
        // False means tr() is expected to keep Qt's English; the name in "qtName" is checked in
        // either case.
        QTest::addColumn<bool>("qtHasFile");
        QTest::newRow("de") << "de"
                            << "de" << true;
        QTest::newRow("ja") << "ja"
                            << "ja" << true;
        QTest::newRow("ko") << "ko"
                            << "ko" << true;
        // Qt names its Chinese files by region and not by script, so the script code has to be
        // mapped: "zh-Hans" to "zh_CN", "zh-Hant" to "zh_TW".
        QTest::newRow("zh-Hans") << "zh-Hans"
                                 << "zh_CN" << true;
        QTest::newRow("zh-Hant") << "zh-Hant"
                                 << "zh_TW" << true;
        QTest::newRow("pt-BR") << "pt-BR"
                               << "pt_BR" << true;
        QTest::newRow("pt-PT, no file") << "pt-PT"
                                        << "pt" << false;
        QTest::newRow("sv, no file") << "sv"
                                     << "sv" << false;
        QTest::newRow("vi, no file") << "vi"
                                     << "vi" << false;
    }
    void qtTextsFollowTheLanguage() {
        QFETCH(QString, code);
        QFETCH(QString, qtName);
        QFETCH(bool, qtHasFile);
        QCOMPARE(qtTranslationName(code), qtName);
        EnvScope env;
        removeTranslators();
        platform::Defaults::shared().setValue(QStringLiteral("AppleLanguages"), QStringList{code});
        QCOMPARE(installTranslator(*QCoreApplication::instance()), code);
        // translate() returns the source text when no installed translator knows it, which is how
        // the missing file shows below.
        const QString lookIn = QCoreApplication::translate("QFileDialog", "Look in:");
        if (!qtHasFile) {
            QCOMPARE(lookIn, QStringLiteral("Look in:"));
        } else {
            // Loaded only as a reference and not installed: the expected label comes from Qt's own
            // file, so the test holds no copy of Qt's wording that could differ between Qt
            // versions.
            QTranslator qt;
            QVERIFY2(qt.load(QStringLiteral("qtbase_") + qtName, QLibraryInfo::path(QLibraryInfo::TranslationsPath)),
                     "Qt's translations are not installed (scripts/install-deps installs them)");
            // The comparison below would also hold if Qt's file gave the English words, so a real
            // change of text is required first.
            QVERIFY(lookIn != QStringLiteral("Look in:"));
            QCOMPARE(lookIn, qt.translate("QFileDialog", "Look in:"));
        }
        removeTranslators();
    }

    // Choosing a language shows the window's texts in it: the page titles of the sidebar and
    // a counted text come out of that language's file, neither Vietnamese nor left empty.
    void eachLanguageIsLoaded_data() {
        QTest::addColumn<QString>("code");
        for (const AppLanguage& l : appLanguages())
            if (l.code != QLatin1String("vi")) QTest::newRow(qPrintable(l.code)) << l.code;
    }
    void eachLanguageIsLoaded() {
        QFETCH(QString, code);
        EnvScope env;
        removeTranslators();
        platform::Defaults::shared().setValue(QStringLiteral("AppleLanguages"), QStringList{code});
        QCOMPARE(installTranslator(*QCoreApplication::instance()), code);
        const QHash<QString, QString> file = messages(QStringLiteral("vantrel_%1.ts").arg(code));
        // Kept as UTF-8 literals because tr() takes them in that form; the hash from the file
        // needs the same text as a QString.
        for (const char* title : {"Tình trạng dung lượng", "Tệp lớn", "Tệp trùng lặp", "Giỏ chờ xoá", "Hệ thống"}) {
            const QString source = QString::fromUtf8(title);
            const QString shown = Vantrel::tr(title);
            // Falling back to the source is what a missing translation looks like. The comparison
            // after it then shows that the text comes from this language's file and not from
            // another one.
            QVERIFY2(shown != source, qPrintable(code + ": shown in Vietnamese: " + source));
            QCOMPARE(shown, file.value(source));
        }
        // Five is a count for which Russian and Polish use their third form. The result can't be
        // compared with the hash, where the forms are joined into one string, so it is checked for
        // the number and for not being the Vietnamese text.
        const QString counted = Vantrel::tr("%n giờ trước", nullptr, 5);
        QVERIFY2(counted.contains(QLatin1String("5")) && counted != QStringLiteral("5 giờ trước"), qPrintable(counted));
        removeTranslators();
    }
};

// Creates a QCoreApplication, enough for translators and settings, so the test runs without a
// display. "QFileDialog" above is only a translation context; no dialog is made.
QTEST_GUILESS_MAIN(TranslationsTest)
#include "tst_translations.moc"
