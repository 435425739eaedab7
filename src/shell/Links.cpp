/*
 * Turns the first opened link into a page by cutting up its raw text: linkScheme() finds the
 * scheme, linkHost() builds on it to isolate the host, and pageForLinks() looks that host up as a
 * page name.
 */
#include "shell/Links.h"

#include <QByteArray>
#include <QRegularExpression>

namespace vantrel {

std::optional<QString> linkScheme(const QString& link) {
    const qsizetype colon = link.indexOf(QLatin1Char(':'));
    // Rejects a missing colon (-1) and an empty scheme (0).
    if (colon <= 0) return std::nullopt;
    // A scheme is a letter followed by letters, digits, "+", "-" or ".".
    for (qsizetype i = 0; i < colon; ++i) {
        const QChar c = link.at(i);
        const bool letter =
            (c >= QLatin1Char('a') && c <= QLatin1Char('z')) || (c >= QLatin1Char('A') && c <= QLatin1Char('Z'));
        const bool other = (c >= QLatin1Char('0') && c <= QLatin1Char('9')) || c == QLatin1Char('+') ||
                           c == QLatin1Char('-') || c == QLatin1Char('.');
        // Digits and signs count only after the first character: "a1:" passes, "1a:" does not.
        if (!letter && (i == 0 || !other)) return std::nullopt;
    }
    return link.left(colon);
}

std::optional<QString> linkHost(const QString& link) {
    const auto scheme = linkScheme(link);
    if (!scheme) return std::nullopt;
    const QString rest = link.mid(scheme->size() + 1);
    if (!rest.startsWith(QLatin1String("//"))) return std::nullopt;
    QString authority = rest.mid(2);
    const qsizetype end = authority.indexOf(QRegularExpression(QStringLiteral("[/?#]")));
    if (end >= 0) authority.truncate(end);
    // The last "@" ends the user information, so "a@b@clean" gives "clean".
    const qsizetype at = authority.lastIndexOf(QLatin1Char('@'));
    QString host = at >= 0 ? authority.mid(at + 1) : authority;
    // A bracketed IPv6 host contains colons itself: "[::1]:80" must give "[::1]", not "[".
    if (host.startsWith(QLatin1Char('['))) {
        const qsizetype close = host.indexOf(QLatin1Char(']'));
        host = close >= 0 ? host.left(close + 1) : host;
    } else {
        const qsizetype port = host.indexOf(QLatin1Char(':'));
        if (port >= 0) host.truncate(port);
    }
    if (host.isEmpty()) return std::nullopt;
    // Decoding comes last, so an escaped delimiter cannot split the host: "a%3Ab" becomes "a:b"
    // whole.
    return QString::fromUtf8(QByteArray::fromPercentEncoding(host.toUtf8()));
}

std::optional<Page> pageForLinks(const QStringList& links) {
    if (links.isEmpty()) return std::nullopt;
    const QString& link = links.first();
    // An absent scheme compares unequal too, so plain text opens no page.
    if (linkScheme(link) != QStringLiteral("vantrel")) return std::nullopt;
    const auto host = linkHost(link);
    if (host) {
        if (const auto page = pageFromCaseName(*host)) return page;
    }
    return Page::overview;
}

}  // namespace vantrel
