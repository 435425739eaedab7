/*
 * Gives two implementations of the free-space answer the same input and requires the same result,
 * from the smallest part to the whole. answerTexts compares the finished texts for given figures,
 * the next two tests compare how a language is found, and wholeAnswer starts both programs in one
 * built environment and compares output, errors and exit code. Most data rows hold input only,
 * with no expected text or language: what counts is that both sides agree. Checks on fixed content
 * are added where two equal but wrong answers would otherwise pass.
 */
#include "core/Languages.h"
#include "storage/VolumeProbes.h"
#include "fixtures/EnvScope.h"
#include "fixtures/InterfaceLanguage.h"
#include "fixtures/Mounts.h"
#include "menubar/FreeSpaceAnswer.h"
#include "platform/entry/PlainFreeSpace.h"
#include "platform/entry/PlainLanguage.h"
#include "shell/Translations.h"

#include <unistd.h>
#include <QDir>
#include <QProcess>
#include <QtTest>

using namespace vantrel;

namespace {

// The status stays -1 when the program did not end normally, a value that neither expected outcome
// (0 or 1) can match.
struct Answered {
    int status = -1;
    QByteArray out, err;
};

// A program started with exactly this environment (nothing of the test's own).
Answered answeredBy(const QString& program, const QProcessEnvironment& env) {
    QProcess p;
    p.setProcessEnvironment(env);
    p.start(program, {QStringLiteral("--free-space")});
    // False on a timeout and also when the program could not be started; both give the default
    // Answered with empty texts.
    if (!p.waitForFinished(vantrel::test::patienceMs)) return {};
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1, p.readAllStandardOutput(),
            p.readAllStandardError()};
}

}  // namespace

// The program's entry answers `--free-space` in plain C++; the interface's Qt code gives the
// same answer. These compare the two, so that they never drift apart.
class FreeSpaceTextsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Every offered language, sizes in each unit, a volume without a name (the translated
    // stand-in) and the error text.
    void answerTexts_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<qint64>("available");
        QTest::addColumn<qint64>("total");
        QTest::addColumn<QString>("volume");
        const struct {
            const char* name;
            qint64 available, total;
            // The volume is UTF-8 text, turned into a QString by fromUtf8 when the row is added.
            const char* volume;
        } figures[] = {
            {"KB", 999'499, 999'999, "Data"},
            {"MB", 20'500'000, 48'000'000, "Data"},
            {"GB", 123'455'000'000, 999'999'999'999, "Đĩa %2 dữ liệu"},
            {"TB", 1'000'000'000'000, 12'345'678'901'234, "Backup"},
            {"no volume name", 5'000'000'000, 250'000'000'000, ""},
            {"unreadable", 0, 0, "Data"},
        };
        // One row for each pair of language and figures, named after both, such as "de KB".
        for (const AppLanguage& l : appLanguages())
            for (const auto& f : figures)
                QTest::addRow("%s %s", qPrintable(l.code), f.name)
                    << l.code << f.available << f.total << QString::fromUtf8(f.volume);
    }
    void answerTexts() {
        QFETCH(QString, language);
        QFETCH(qint64, available);
        QFETCH(qint64, total);
        QFETCH(QString, volume);
        EnvScope env;  // no mount table: the home's volume is not found
        InterfaceLanguageScope scope(language);
        // Without this check a translation that failed to load would show up only as a puzzling
        // difference in the texts.
        QCOMPARE(scope.loaded(), language);
        const QString name = volume.isEmpty() ? startupVolumeName() : volume;
        const QString home = QStringLiteral("/home/ana");
        const FreeSpaceAnswer qt = freeSpaceAnswer(HomeDisk{available, total, 0}, name, home);
        const platform::plain::PlainAnswer plain = platform::plain::freeSpaceAnswerIn(
            language.toStdString(), available, total, volume.toStdString(), home.toStdString());
        QCOMPARE(QString::fromStdString(plain.text), qt.text);
        QCOMPARE(plain.ok, qt.ok);
        // Two empty texts would be equal, so the comparison above is not enough.
        QVERIFY(!plain.text.empty());
        // The error names the home folder, which is all a reader can check.
        QCOMPARE(QString::fromStdString(plain.text).contains(home), !qt.ok);
    }

    // Every language of the list is reached by its own code, in the interface and in the
    // program's entry alike, and the entry widens each three-letter code Qt knows for it in
    // the system's language list: a language added to the list that a choice could not name,
    // or without its three-letter codes, fails here.
    void offeredLanguagesAreReached_data() {
        QTest::addColumn<QString>("code");
        for (const AppLanguage& l : appLanguages()) QTest::newRow(qPrintable(l.code)) << l.code;
    }
    void offeredLanguagesAreReached() {
        QFETCH(QString, code);
        QCOMPARE(offeredLanguage(code), code);
        QCOMPARE(QString::fromStdString(platform::plain::offeredLanguageOf(code.toStdString())), code);
        // QLocale falls back to C for a code it does not know, and the three-letter codes below
        // would then say nothing about this language.
        const QLocale::Language language = QLocale(code).language();
        QVERIFY2(language != QLocale::C && language != QLocale::AnyLanguage, qPrintable(code));
        const QByteArray saved = qgetenv("LANGUAGE");
        const bool wasSet = qEnvironmentVariableIsSet("LANGUAGE");
        // Set up before the variable is first changed, since a failing QCOMPARE returns from the
        // middle of the loop.
        const auto restore = qScopeGuard([&] {
            if (wasSet)
                qputenv("LANGUAGE", saved);
            else
                qunsetenv("LANGUAGE");
        });
        // Some languages have two three-letter codes: German is "ger" in the first form and "deu"
        // in the second, and both must come back as "de".
        for (const QLocale::LanguageCodeType form : {QLocale::ISO639Part2B, QLocale::ISO639Part2T}) {
            const QString three = QLocale::languageToCode(language, form);
            QCOMPARE(three.size(), 3);
            qputenv("LANGUAGE", three.toLatin1());
            const std::vector<std::string> system = platform::plain::systemLanguages();
            // One entry exactly: the short code replaces the three-letter one and does not stand
            // beside it.
            QCOMPARE(system.size(), std::size_t{1});
            // A three-letter code carries no region or script, so only the part before the hyphen
            // can be expected: "pt" for "pt-BR".
            QCOMPARE(QString::fromStdString(system.front()), code.section(QLatin1Char('-'), 0, 0));
        }
    }

    // The chosen language as the settings store reads it from the file's text, and as the
    // plain reader does.
    void chosenLanguage_data() {
        QTest::addColumn<QByteArray>("ini");
        // The rows are raw file bytes, so that both readers meet the spelling itself: sections,
        // quotes, spaces, comments and line ends.
        QTest::newRow("one entry") << QByteArray("[General]\nAppleLanguages=fr\n");
        QTest::newRow("list") << QByteArray("[General]\nAppleLanguages=ja, en\n");
        QTest::newRow("quoted list") << QByteArray("[General]\nAppleLanguages=\"pt-PT\", \"en\"\n");
        QTest::newRow("spaces around") << QByteArray("[General]\nAppleLanguages =  de  \n");
        QTest::newRow("top level") << QByteArray("AppleLanguages=ko\n");
        QTest::newRow("other section") << QByteArray("[Window]\nAppleLanguages=ko\n");
        QTest::newRow("key in a later section") << QByteArray("[General]\nAppleLanguages=it\n[Other]\nx=1\n");
        QTest::newRow("comment") << QByteArray("; AppleLanguages=de\n[General]\nlevel=2\n");
        QTest::newRow("empty value") << QByteArray("[General]\nAppleLanguages=\n");
        // This row and the next two use the at-sign forms of Qt's ini format: an invalid value, a
        // doubled sign for a literal one, and a byte array.
        QTest::newRow("empty list") << QByteArray("[General]\nAppleLanguages=@Invalid()\n");
        QTest::newRow("at sign") << QByteArray("[General]\nAppleLanguages=@@de\n");
        QTest::newRow("byte array") << QByteArray("[General]\nAppleLanguages=@ByteArray(de)\n");
        QTest::newRow("escaped") << QByteArray("[General]\nAppleLanguages=\"zh-\\\"Hant\"\n");
        QTest::newRow("windows line ends") << QByteArray("[General]\r\nAppleLanguages=sv\r\n");
        QTest::newRow("other keys around") << QByteArray("[General]\nA=1\nAppleLanguages=tr\nZ=2\n");
        QTest::newRow("no key") << QByteArray("[General]\nlevel=2\n");
        QTest::newRow("nothing") << QByteArray();
    }
    void chosenLanguage() {
        QFETCH(QByteArray, ini);
        EnvScope env;
        const QString file = env.settingsFile();
        QFile f(file);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(ini);
        // Closed before the store reopens the file, so that all the bytes are on disk when it
        // reads them.
        f.close();
        // The store is shared by the whole process; without reopening, it would not be reading
        // this row's file.
        platform::Defaults::shared().reopenForTesting(file);
        // The namespace is needed: inside this class the bare name means the test slot.
        const std::optional<QString> qt = vantrel::chosenLanguage();
        const std::optional<std::string> plain = platform::plain::chosenLanguageIn(ini.toStdString());
        // Compared first because the next line reads plain whenever qt has a value.
        QCOMPARE(plain.has_value(), qt.has_value());
        if (qt) QCOMPARE(QString::fromStdString(*plain), *qt);
    }

    // The whole answer of the two programs in one environment: the language from the
    // settings file or from the environment, the volume's label or folder name, the error.
    void wholeAnswer_data() {
        QTest::addColumn<QString>("settings");  // the settings file's text; none when empty
        QTest::addColumn<QStringList>("environment");
        QTest::addColumn<QString>("volume");  // "label", "folder", "none", "missing home"
        const QStringList none;
        // Here the settings and the environment name different languages, so a program that weighs
        // them differently from the other gives a different text.
        QTest::newRow("chosen language") << "[General]\nAppleLanguages=de\n" << QStringList{"LANGUAGE=fr"} << "label";
        QTest::newRow("chosen list") << "[General]\nAppleLanguages=ja, en\n" << none << "folder";
        QTest::newRow("chosen quoted") << "[General]\nAppleLanguages=\"zh-Hant\"\n" << none << "none";
        QTest::newRow("chosen, not offered") << "[General]\nAppleLanguages=xx\n" << QStringList{"LANGUAGE=de"} << "label";
        QTest::newRow("empty choice") << "[General]\nAppleLanguages=@Invalid()\n" << QStringList{"LANG=ru_RU.UTF-8"}
                                      << "folder";
        QTest::newRow("other section") << "[Other]\nAppleLanguages=de\n" << QStringList{"LANG=pl_PL.UTF-8"} << "label";
        // From here the settings are empty and the environment decides. Several rows set two
        // variables to different languages, which shows a difference in precedence: LC_ALL comes
        // before LC_MESSAGES, and that before LANG.
        QTest::newRow("messages locale") << "" << QStringList{"LC_MESSAGES=sv_SE.UTF-8", "LANG=en_US.UTF-8"}
                                         << "folder";
        QTest::newRow("LC_ALL first") << "" << QStringList{"LC_ALL=tr_TR.UTF-8", "LC_MESSAGES=sv_SE.UTF-8"} << "none";
        // LANGUAGE is a list parted by colons, here with an unknown language first. The row "colon
        // in LANG" puts a colon where no list is defined.
        QTest::newRow("LANGUAGE list") << "" << QStringList{"LANGUAGE=xx_YY:pt_PT", "LANG=de_DE.UTF-8"} << "label";
        QTest::newRow("Taiwan") << "" << QStringList{"LANGUAGE=zh_TW"} << "folder";
        QTest::newRow("Hong Kong") << "" << QStringList{"LC_ALL=zh_HK.UTF-8"} << "label";
        QTest::newRow("Portuguese, encoding only") << "" << QStringList{"LANG=pt.UTF-8"} << "none";
        QTest::newRow("Portuguese, Brazil") << "" << QStringList{"LANGUAGE=pt__BR:de"} << "none";
        QTest::newRow("three-letter code") << "" << QStringList{"LANGUAGE=xx:deu"} << "folder";
        QTest::newRow("Chinese, three letters") << "" << QStringList{"LANGUAGE=zho_TW"} << "folder";
        QTest::newRow("colon in LANG") << "" << QStringList{"LANG=pt_PT:de"} << "folder";
        QTest::newRow("LANGUAGE names none") << "" << QStringList{"LANGUAGE=C", "LANG=de_DE.UTF-8"} << "label";
        QTest::newRow("messages C") << "" << QStringList{"LC_MESSAGES=C", "LANG=de_DE.UTF-8"} << "label";
        QTest::newRow("region and modifier") << "" << QStringList{"LANGUAGE=fr_CA@euro"} << "label";
        QTest::newRow("C locale") << "" << QStringList{"LANG=C"} << "label";
        QTest::newRow("C with LANGUAGE") << "" << QStringList{"LC_ALL=C", "LANGUAGE=ko"} << "folder";
        QTest::newRow("nothing set") << "" << none << "folder";
        // NO_XDG_CONFIG_HOME is a switch for wholeAnswer, which then drops XDG_CONFIG_HOME and
        // writes the settings under HOME.
        QTest::newRow("settings in HOME") << "[General]\nAppleLanguages=nl\n" << QStringList{"NO_XDG_CONFIG_HOME=1"}
                                          << "label";
        QTest::newRow("unreadable home") << "" << QStringList{"LANGUAGE=it"} << "missing home";
        QTest::newRow("unreadable home, settings") << "[General]\nAppleLanguages=es\n" << none << "missing home";
    }
    void wholeAnswer() {
        QFETCH(QString, settings);
        QFETCH(QStringList, environment);
        QFETCH(QString, volume);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        // The temporary folder may lie behind a symbolic link; the resolved path is the one to
        // build the home and the mount table on.
        const QString root = QDir(dir.path()).canonicalPath();
        const QString system = root + QStringLiteral("/root");
        const QString home = system + QStringLiteral("/media/Backup/home");
        QVERIFY(QDir().mkpath(home));
        // As root the home is a small file system of its own, whose figures nothing else changes.
        bool mounted = false;
        // The mount can fail even for root, as in a container; mounted then stays false and the
        // test goes on with the shared disk.
        if (geteuid() == 0 && volume != QLatin1String("missing home"))
            mounted = QProcess::execute(QStringLiteral("mount"), {"-t", "tmpfs", "-o", "size=48m", "tmpfs", home}) == 0;
        // Declared after dir, so it runs before the temporary folder is deleted, and before the
        // next check, which may return early. The lazy unmount also works while the file system is
        // busy.
        const auto unmount = qScopeGuard([&] {
            if (mounted) QProcess::execute(QStringLiteral("umount"), {"-l", home});
        });
        // Fills 20 of the 48 MiB, leaving about 28, so that free and total differ and a program
        // that mixed them up would show it.
        if (mounted) QVERIFY(writeFile(home + QStringLiteral("/fill"), 20 * 1024 * 1024));
        // The home's device under the label "Fixture Disk", or found by its folder only, or not at all.
        if (volume == QLatin1String("label")) {
            // Links named after a label write a space as \x20. The answer must show it as a plain
            // space, which the check for "Fixture Disk" at the end confirms.
            QVERIFY(linkLabel(system, QStringLiteral("Fixture\\x20Disk"), QStringLiteral("/dev/sdz1")));
            // The device numbers are read after the mount, since a tmpfs over the home gives it a
            // device of its own.
            QVERIFY(writeMountinfo(system, {"21 1 0:1 / / rw - ext4 /dev/sda1 rw",
                                            "22 21 " + deviceNumbers(home) + " / /media/Backup rw - ext4 /dev/sdz1 rw"}));
        } else if (volume == QLatin1String("folder")) {
            // The number 0:2 is made up and no label is linked to the device, which leaves the
            // folder: /media/Backup holds the home and gives the name "Backup".
            QVERIFY(writeMountinfo(system, {"21 1 0:1 / / rw - ext4 /dev/sda1 rw",
                                            "22 21 0:2 / /media/Backup rw - ext4 /dev/sdy1 rw"}));
        }
        const QString config = root + QStringLiteral("/config");
        // Starts empty, so the language variables of whoever runs the tests do not reach the
        // programs.
        QProcessEnvironment env;
        env.insert(QStringLiteral("PATH"), qEnvironmentVariable("PATH"));
        env.insert(QStringLiteral("VANTREL_ROOT"), system);
        // The folder "missing" is never created, which makes the figures unreadable.
        env.insert(QStringLiteral("VANTREL_HOME"),
                   volume == QLatin1String("missing home") ? root + QStringLiteral("/missing") : home);
        // Kept apart from VANTREL_HOME, so settings found through HOME cannot be mistaken for
        // files of the measured home.
        env.insert(QStringLiteral("HOME"), root + QStringLiteral("/user"));
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), config);
        // Split at the first equals sign only: "LANG=ru_RU.UTF-8" gives LANG and ru_RU.UTF-8, and
        // a value may hold further equals signs.
        for (const QString& pair : environment) env.insert(pair.section('=', 0, 0), pair.section('=', 1));
        QString settingsFolder = config;
        // Looked up after the loop, which is what brings the switch into env.
        if (env.contains(QStringLiteral("NO_XDG_CONFIG_HOME"))) {
            env.remove(QStringLiteral("XDG_CONFIG_HOME"));
            settingsFolder = root + QStringLiteral("/user/.config");
        }
        if (!settings.isEmpty()) {
            QVERIFY(QDir().mkpath(settingsFolder + QStringLiteral("/Vantrel")));
            // The file is closed at the end of this block, and so written out before either
            // program starts.
            QFile f(settingsFolder + QStringLiteral("/Vantrel/Vantrel.ini"));
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(settings.toUtf8());
        }
        Answered plain = answeredBy(QStringLiteral(VANTREL_BINARY), env);
        Answered qt = answeredBy(QStringLiteral(QT_FREE_SPACE_BINARY), env);
        // On a shared disk other programs may write between the two answers: the pair is
        // asked again (a difference in the texts themselves stays).
        for (int i = 0; i < 3 && !mounted && plain.out != qt.out; ++i) {
            // Both are asked again, since a new answer beside an old one could differ for the same
            // reason. With three repeats, at most four pairs are compared.
            plain = answeredBy(QStringLiteral(VANTREL_BINARY), env);
            qt = answeredBy(QStringLiteral(QT_FREE_SPACE_BINARY), env);
        }
        QCOMPARE(plain.err, qt.err);
        QCOMPARE(plain.out, qt.out);
        QCOMPARE(plain.status, qt.status);
        // Two programs that both hang would agree on everything above with -1 and empty texts; the
        // fixed exit code catches that.
        QCOMPARE(plain.status, volume == QLatin1String("missing home") ? 1 : 0);
        // These last checks name the content, as both programs could agree on a wrong volume name
        // or an error without the path. The output is printed on failure.
        if (volume == QLatin1String("label")) QVERIFY2(plain.out.contains("Fixture Disk"), plain.out.constData());
        if (volume == QLatin1String("missing home")) QVERIFY2(plain.err.contains(QFile::encodeName(root + QStringLiteral("/missing"))), plain.err.constData());
        if (volume == QLatin1String("folder")) QVERIFY2(plain.out.contains("Backup"), plain.out.constData());
    }
};

// A core application is enough: the texts, settings and processes used here need no display.
QTEST_GUILESS_MAIN(FreeSpaceTextsTest)
#include "tst_freespacetexts.moc"
