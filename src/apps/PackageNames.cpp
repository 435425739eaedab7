/*
 * Picks a grammar by app.kind and tests app.package against its pattern, while shellQuoted
 * separately prepares one argument for a command line.
 */
#include "apps/PackageNames.h"

#include <QRegularExpression>

namespace vantrel {

namespace {

bool matches(const QString& text, const char* pattern) {
    const QRegularExpression re(QString::fromLatin1(pattern));
    return re.match(text).hasMatch();
}

}  // namespace

bool validDebianPackage(const QString& name) { return matches(name, "^[a-z0-9][a-z0-9+.-]+$"); }

bool validSnapName(const QString& name) {
    // The limit counts the suffix too: a ten-character instance and its underscore leave 40 for
    // the name.
    return name.size() <= 51 && matches(name, "^[a-z0-9](?:[a-z0-9-]*[a-z0-9])?(?:_[a-z0-9]{1,10})?$");
}

bool validFlatpakId(const QString& id) {
    return id.size() <= 255 && matches(id, "^[A-Za-z_][A-Za-z0-9_-]*(?:\\.[A-Za-z_][A-Za-z0-9_-]*){2,}$");
}

bool validPackageName(const AppInfo& app) {
    switch (app.kind) {
    case AppKind::package: return validDebianPackage(app.package);
    case AppKind::snap: return validSnapName(app.package);
    case AppKind::flatpak: return validFlatpakId(app.package);
    case AppKind::appImage:
    case AppKind::folder:
    case AppKind::other: break;
    }
    return true;
}

QString shellQuoted(const QString& argument) {
    // An empty argument must become '' or the shell would drop it.
    if (!argument.isEmpty() && matches(argument, "^[A-Za-z0-9_@%+=:,./-]+$")) return argument;
    QString quoted = argument;
    // Closes the quotes, adds a double-quoted ' and reopens them, so a'b becomes 'a'"'"'b'.
    quoted.replace(QLatin1Char('\''), QStringLiteral("'\"'\"'"));
    return QLatin1Char('\'') + quoted + QLatin1Char('\'');
}

}  // namespace vantrel
