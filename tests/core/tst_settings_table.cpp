#include "core/Settings.h"
#include "fixtures/EnvScope.h"
#include "platform/files/Defaults.h"

#include <QFile>
#include <QSet>
#include <QtTest>

using namespace vantrel;

namespace {

// The value type a reader of each kind expects to find in a default.
QMetaType expectedType(settings::Type type) {
    switch (type) {
    case settings::Type::boolean: return QMetaType::fromType<bool>();
    case settings::Type::integer: return QMetaType::fromType<int>();
    case settings::Type::text: return QMetaType::fromType<QString>();
    case settings::Type::textList: return QMetaType::fromType<QStringList>();
    case settings::Type::bytes: return QMetaType::fromType<QByteArray>();
    }
    return {};
}

QByteArray fileBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

}  // namespace

class SettingsTableTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Two entries under one name would read and overwrite each other's stored value.
    void namesAreUnique() {
        QSet<QString> seen;
        for (const settings::Key* key : settings::all()) {
            QVERIFY(!key->name.isEmpty());
            QVERIFY2(!seen.contains(key->name), qPrintable(key->name));
            seen.insert(key->name);
        }
    }

    // Every default has the type its readers expect, and on an empty store those readers
    // see it: through the registration, or, for a switch whose reader applies it, through
    // settings::boolean. No other reader applies a fallback, so only switches may leave
    // theirs unregistered.
    void defaultsHaveTheirReadersType_data() {
        QTest::addColumn<int>("index");
        for (int i = 0; i < settings::all().size(); ++i)
            if (settings::all()[i]->fallback.isValid()) QTest::newRow(qPrintable(settings::all()[i]->name)) << i;
    }
    void defaultsHaveTheirReadersType() {
        QFETCH(int, index);
        const settings::Key& key = *settings::all()[index];
        QCOMPARE(key.fallback.metaType(), expectedType(key.type));
        if (!key.registered) QCOMPARE(key.type, settings::Type::boolean);

        EnvScope env;
        settings::registerDefaults();
        auto& d = platform::Defaults::shared();
        switch (key.type) {
        case settings::Type::boolean:
            QCOMPARE(settings::boolean(key), key.fallback.toBool());
            if (key.registered) QCOMPARE(d.boolean(key.name), key.fallback.toBool());
            break;
        case settings::Type::integer: QCOMPARE(d.integer(key.name), key.fallback.toLongLong()); break;
        case settings::Type::text: QCOMPARE(d.string(key.name), key.fallback.toString()); break;
        case settings::Type::textList: QCOMPARE(d.stringList(key.name), key.fallback.toStringList()); break;
        case settings::Type::bytes: QCOMPARE(d.data(key.name), key.fallback.toByteArray()); break;
        }
    }

    // Registering keeps the defaults in memory: the file stays as it was (absent, or with
    // the user's values), nothing counts as stored, and a key whose reader applies its own
    // fallback stays unknown to the store.
    void registerDefaultsWritesNothing_data() {
        QTest::addColumn<bool>("withStoredValues");
        QTest::newRow("fresh installation") << false;
        QTest::newRow("values stored earlier") << true;
    }
    void registerDefaultsWritesNothing() {
        QFETCH(bool, withStoredValues);
        EnvScope env;
        auto& d = platform::Defaults::shared();
        const QString unrelated = QStringLiteral("notInTheTable");
        if (withStoredValues) {
            d.setValue(unrelated, 1);
            d.sync();
        }
        const bool existed = QFile::exists(d.fileName());
        QCOMPARE(existed, withStoredValues);
        const QByteArray before = fileBytes(d.fileName());

        settings::registerDefaults();
        d.sync();

        QCOMPARE(QFile::exists(d.fileName()), existed);
        QCOMPARE(fileBytes(d.fileName()), before);
        for (const settings::Key* key : settings::all()) {
            QVERIFY2(!d.hasStored(key->name), qPrintable(key->name));
            QVERIFY2(d.contains(key->name) == key->registered, qPrintable(key->name));
        }
    }
};

QTEST_GUILESS_MAIN(SettingsTableTest)
#include "tst_settings_table.moc"
