#pragma once
#include <QString>

namespace vantrel {

// The language whose privacy page is shown by default: the interface language in force.
QString defaultPrivacyLanguage();

// The address of the privacy page for `language`: the site root (settings::privacySiteRoot,
// scheme and host such as "https://example.org"; unset by default) followed by
// "/vantrel/privacy/", with the language code as the first path segment for an offered
// language other than "en".
QString privacyPolicyURL(const QString& language = defaultPrivacyLanguage());

// Whether `address` may be opened in the browser: a complete http or https address with
// a host. Anything else (another scheme, no site root set) gets no button.
bool isOpenableWebAddress(const QString& address);

}  // namespace vantrel
