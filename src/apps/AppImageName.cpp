#include "apps/AppImageName.h"

#include <QRegularExpression>
#include <QStringList>

namespace vantrel {

namespace {

// Words an AppImage's name carries after the application's own: the processor and the
// platform it was built for.
bool buildWord(const QString& part) {
    static const QStringList words{QStringLiteral("x86_64"), QStringLiteral("x86-64"), QStringLiteral("amd64"),
                                   QStringLiteral("x64"),    QStringLiteral("aarch64"), QStringLiteral("arm64"),
                                   QStringLiteral("armhf"),  QStringLiteral("i386"),    QStringLiteral("i686"),
                                   QStringLiteral("linux"),  QStringLiteral("appimage")};
    return words.contains(part, Qt::CaseInsensitive);
}

}  // namespace

QString appImageName(const QString& fileName) {
    static const QLatin1String suffix(".appimage");
    if (!fileName.endsWith(suffix, Qt::CaseInsensitive)) return {};
    const QString stem = fileName.left(fileName.size() - suffix.size());
    static const QRegularExpression separators(QStringLiteral("[-_ ]"));
    QStringList kept;
    for (const QString& part : stem.split(separators)) {
        // The name ends where the version or the build's words begin.
        if (part.isEmpty() || part.front().isDigit() || buildWord(part) ||
            (part.size() > 1 && (part.front() == QLatin1Char('v') || part.front() == QLatin1Char('V')) &&
             part.at(1).isDigit()))
            break;
        kept << part;
    }
    const QString name = kept.join(QLatin1Char('-'));
    static const QRegularExpression plain(QStringLiteral("^[A-Za-z0-9][A-Za-z0-9.+-]*$"));
    if (name.size() < 3 || !plain.match(name).hasMatch()) return {};
    return name;
}

}  // namespace vantrel
