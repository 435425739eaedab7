/*
 * Builds the privacy page's address from the configured site root and a language code, and tests
 * whether an address is fit for the browser.
 */
#include "shell/PrivacyPolicy.h"

#include "core/Settings.h"
#include "platform/files/Defaults.h"
#include "shell/LanguageState.h"
#include "shell/Translations.h"

#include <QLocale>
#include <QUrl>

namespace vantrel {

QString defaultPrivacyLanguage() {
    return interfaceLanguage(LanguageState::shared().runningChoice(), QLocale::system().uiLanguages());
}

QString privacyPolicyURL(const QString& language) {
    QString root = platform::Defaults::shared().string(settings::privacySiteRoot.name).trimmed();
    while (root.endsWith(QLatin1Char('/'))) root.chop(1);
    const QString page = QStringLiteral("/vantrel/privacy/");
    if (language == QLatin1String("en")) return root + page;
    for (const AppLanguage& l : appLanguages())
        if (l.code == language) return root + QLatin1Char('/') + language + page;
    // A code outside the table gets the same address as "en".
    return root + page;
}

bool isOpenableWebAddress(const QString& address) {
    const QUrl url(address, QUrl::StrictMode);
    // With an empty root the address is just "/vantrel/privacy/", which has no host and fails
    // here.
    if (!url.isValid() || url.host().isEmpty()) return false;
    return url.scheme() == QLatin1String("https") || url.scheme() == QLatin1String("http");
}

}  // namespace vantrel
