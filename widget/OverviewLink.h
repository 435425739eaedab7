#pragma once
#include <QString>
#include <QStringList>
#include <QUrl>
#include <functional>

namespace vantrel::widget {

// The link that opens the application on its overview.
QUrl overviewLink();

// Whether an application entry of the desktop's "applications" folders declares itself
// the handler of links of this scheme ("x-scheme-handler/<scheme>" among its types).
bool schemeHandlerRegistered(const QString& scheme);

// How the link is handed on: to the desktop's link handler, or to the program itself.
struct LinkOpener {
    std::function<bool(const QUrl&)> openUrl;
    std::function<bool(const QString& program, const QStringList& arguments)> start;
};

// Opens the overview link through the desktop when a handler is registered for it, else
// starts `program` with the link as its one argument. Returns whether it was handed on.
bool openOverview(const LinkOpener& opener, bool handlerRegistered, const QString& program);

// The application's program: "vantrel" beside this program when it is there (an installed
// pair, the build folder), else the name alone, looked up on the search path.
QString applicationProgram(const QString& ownFolder);

}  // namespace vantrel::widget
