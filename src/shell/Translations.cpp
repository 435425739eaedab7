#include "shell/Translations.h"

#include "core/InterfaceLocale.h"
#include "core/Settings.h"
#include "platform/Defaults.h"
#include "shell/LanguageState.h"

#include <QCoreApplication>
#include <QLocale>
#include <QTranslator>

namespace vantrel {

namespace {
// "en", "en-GB", "en_US.UTF-8" → "en".
QString languagePart(const QString& code) {
    QString lang = code.section(QLatin1Char('.'), 0, 0);
    lang = lang.section(QLatin1Char('-'), 0, 0).section(QLatin1Char('_'), 0, 0);
    return lang.toLower();
}
}  // namespace

std::optional<QString> chosenLanguage() {
    auto& defaults = platform::Defaults::shared();
    if (!defaults.hasStored(settings::appleLanguages.name)) return std::nullopt;
    const QVariant value = defaults.value(settings::appleLanguages.name);
    // The settings file keeps a one-entry list as a plain text.
    QString first;
    if (value.typeId() == QMetaType::QStringList || value.typeId() == QMetaType::QVariantList) {
        const QStringList list = value.toStringList();
        if (!list.isEmpty()) first = list.first();
    } else if (value.typeId() == QMetaType::QString) {
        first = value.toString();
    }
    if (first.isEmpty()) return std::nullopt;
    return first;
}

const QList<AppLanguage>& appLanguages() {
    static const QList<AppLanguage> table = {
        {QStringLiteral("vi"), QStringLiteral("Tiếng Việt")},
        {QStringLiteral("en"), QStringLiteral("English")},
        {QStringLiteral("ja"), QStringLiteral("日本語")},
        {QStringLiteral("ko"), QStringLiteral("한국어")},
        {QStringLiteral("zh-Hans"), QStringLiteral("简体中文")},
        {QStringLiteral("zh-Hant"), QStringLiteral("繁體中文")},
        {QStringLiteral("de"), QStringLiteral("Deutsch")},
        {QStringLiteral("fr"), QStringLiteral("Français")},
        {QStringLiteral("es"), QStringLiteral("Español")},
        {QStringLiteral("pt-BR"), QStringLiteral("Português (Brasil)")},
        {QStringLiteral("pt-PT"), QStringLiteral("Português (Portugal)")},
        {QStringLiteral("it"), QStringLiteral("Italiano")},
        {QStringLiteral("ru"), QStringLiteral("Русский")},
        {QStringLiteral("nl"), QStringLiteral("Nederlands")},
        {QStringLiteral("tr"), QStringLiteral("Türkçe")},
        {QStringLiteral("pl"), QStringLiteral("Polski")},
        {QStringLiteral("sv"), QStringLiteral("Svenska")},
    };
    return table;
}

void setLanguage(const std::optional<QString>& code) {
    auto& defaults = platform::Defaults::shared();
    if (code)
        defaults.setValue(settings::appleLanguages.name, QStringList{*code});
    else
        defaults.remove(settings::appleLanguages.name);
    defaults.sync();
    LanguageState::shared().setDesiredChoice(code);
}

QString interfaceLanguage(const std::optional<QString>& chosen, const QStringList& systemLanguages) {
    const QStringList candidates = chosen ? QStringList{*chosen} : systemLanguages;
    for (const QString& code : candidates) {
        const QString lang = languagePart(code);
        if (lang == QLatin1String("en") || lang == QLatin1String("vi")) return lang;
    }
    return QStringLiteral("vi");
}

QString installTranslator(QCoreApplication& app) {
    const QString language = interfaceLanguage(chosenLanguage(), QLocale::system().uiLanguages());
    // English replaces every text; the Vietnamese file only rewords, for Linux, the source
    // texts that name the other platform, and the others show as they are written.
    auto* translator = new QTranslator(&app);
    if (translator->load(QStringLiteral(":/i18n/vantrel_%1.qm").arg(language)) &&
        QCoreApplication::installTranslator(translator)) {
        setInterfaceLanguage(language);
        return language;
    }
    delete translator;
    setInterfaceLanguage(QStringLiteral("vi"));
    return QStringLiteral("vi");
}

}  // namespace vantrel
