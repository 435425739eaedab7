#include "shell/Translations.h"

#include "core/InterfaceLocale.h"
#include "core/Settings.h"
#include "platform/files/Defaults.h"
#include "shell/LanguageState.h"
#include "shell/QtTranslations.h"

#include <QCoreApplication>
#include <QLocale>
#include <QTranslator>

namespace vantrel {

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

void setLanguage(const std::optional<QString>& code) {
    auto& defaults = platform::Defaults::shared();
    if (code)
        defaults.setValue(settings::appleLanguages.name, QStringList{*code});
    else
        defaults.remove(settings::appleLanguages.name);
    LanguageState::shared().setDesiredChoice(code);
}

QString interfaceLanguage(const std::optional<QString>& chosen, const QStringList& systemLanguages) {
    const QString offered = firstOfferedLanguage(chosen ? QStringList{*chosen} : systemLanguages);
    return offered.isEmpty() ? QStringLiteral("vi") : offered;
}

QString installTranslator(QCoreApplication& app) {
    const QString language = interfaceLanguage(chosenLanguage(), QLocale::system().uiLanguages());
    // Qt's own dialogs and buttons speak the same language.
    installQtTranslator(app, language);
    // Every other language replaces every text; the Vietnamese file only rewords, for Linux,
    // the source texts that name the other platform, and the others show as they are written.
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
