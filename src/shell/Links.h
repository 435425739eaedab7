#pragma once
#include "engine/Page.h"

#include <QStringList>
#include <optional>

namespace vantrel {

// What a list of opened links asks for. Only the first link counts; unless it is a
// "vantrel" link (scheme compared exactly as written) nothing happens. Its host names
// the page by case name ("vantrel://clean"); another or a missing host means the
// overview. Links are read from their raw text, so case is kept as written.
std::optional<Page> pageForLinks(const QStringList& links);

// Parts of a link's raw text: the scheme before the first ":", and the host of the
// "//" authority (without user information or port, percent-decoded). Nothing when
// the text has none.
std::optional<QString> linkScheme(const QString& link);
std::optional<QString> linkHost(const QString& link);

}  // namespace vantrel
