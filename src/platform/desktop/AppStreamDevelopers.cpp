/*
 * Collects developer names from AppStream XML files into a table keyed by desktop-file ID.
 * readAppStreamDevelopers walks the folders from appStreamFolders in order, reads each file within
 * a size bound and hands its bytes to parseAppStream, which makes one forward pass over the XML.
 * Files that yield no facts are skipped, and an ID already in the table keeps its first developer.
 * Limits on file count, file size, element text and elapsed time bound the work.
 */
#include "platform/desktop/AppStreamDevelopers.h"

#include "platform/desktop/ApplicationEntries.h"
#include "platform/desktop/DesktopEntry.h"
#include "platform/system/Home.h"
#include "platform/system/SystemPaths.h"
#include "platform/tasks/MonotonicClock.h"

#include <QDir>
#include <QXmlStreamReader>

namespace vantrel::platform {

namespace {

constexpr qint64 kMostFileBytes = 512 * 1024;  // metadata files are a few KB
constexpr int kMostFilesPerFolder = 5000;
constexpr qsizetype kMostNameLength = 120;
// The text kept of one element: more than any identifier or name.
constexpr qsizetype kMostElementText = 4096;

// A name as shown: its runs of white space made one space, control characters dropped,
// within a bound.
QString cleanName(const QString& raw) {
    QString out;
    // simplified() runs first so that tabs and line breaks become spaces; dropping them as control
    // characters would join the words on either side.
    for (const QChar c : raw.simplified())
        if (!c.isNull() && c.category() != QChar::Other_Control && c.category() != QChar::Other_Format) out += c;
    // The cut can fall just after a space, hence the second trim.
    return out.left(kMostNameLength).trimmed();
}

QString withoutDesktopSuffix(QString id) {
    if (id.endsWith(QLatin1String(".desktop"))) id.chop(8);
    return id;
}

bool untranslated(const QXmlStreamReader& xml) { return !xml.attributes().hasAttribute(QStringLiteral("xml:lang")); }

// The text of the element just started, read to its end; what lies past the bound is
// passed over as it is read, never gathered, and the text of elements inside it is not
// part of it.
QString elementText(QXmlStreamReader& xml) {
    // Precondition: the reader stands on the element's start tag. On return it has consumed the
    // matching end tag, so the caller's loop never sees that tag and the caller must lower its own
    // depth.
    QString text;
    int depth = 0;
    while (!xml.atEnd()) {
        const QXmlStreamReader::TokenType token = xml.readNext();
        if (token == QXmlStreamReader::StartElement) {
            ++depth;
        } else if (token == QXmlStreamReader::EndElement) {
            // An end tag at depth 0 closes the element itself; deeper ones close children, so in
            // "a<b>x</b>c" the text kept is "ac".
            if (depth-- == 0) break;
        } else if (token == QXmlStreamReader::Characters && depth == 0 && text.size() < kMostElementText) {
            // Text may arrive in several pieces, so each is cut to the room still left.
            text += xml.text().left(kMostElementText - text.size());
        }
    }
    return text;
}

}  // namespace

// Depth decides what a tag means: the root must be "component" at 1, its direct children are at 2,
// and a developer's name is at 3. Tags of the same names elsewhere are ignored.
std::optional<AppStreamFacts> parseAppStream(const QByteArray& text) {
    QXmlStreamReader xml(text);
    QString id, developerName, developerTagName;
    QStringList launchables;
    int depth = 0;  // of the element being read, the component's at 1
    bool inDeveloper = false;
    bool component = false;
    while (!xml.atEnd()) {
        const QXmlStreamReader::TokenType token = xml.readNext();
        // A document type of its own may declare entities, whose uses the reader would
        // expand: a small file could grow to gigabytes. AppStream metadata declares none.
        if (token == QXmlStreamReader::DTD) return std::nullopt;
        if (token == QXmlStreamReader::StartElement) {
            ++depth;
            const QStringView name = xml.name();
            if (depth == 1) {
                if (name != QLatin1String("component")) return std::nullopt;
                component = true;
            } else if (depth == 2 && name == QLatin1String("id")) {
                id = elementText(xml).trimmed();
                // elementText has consumed the end tag, so the level added for the start tag is
                // taken back here, as in the branches below.
                --depth;
            } else if (depth == 2 && name == QLatin1String("launchable")) {
                // Attributes must be read before elementText, which moves the reader on to other
                // tokens.
                const bool desktop = xml.attributes().value(QStringLiteral("type")) == QLatin1String("desktop-id");
                const QString value = elementText(xml).trimmed();
                --depth;
                if (desktop && !value.isEmpty()) launchables << withoutDesktopSuffix(value);
            } else if (depth == 2 && name == QLatin1String("developer_name")) {
                const bool plain = untranslated(xml);
                const QString value = elementText(xml);
                --depth;
                // The first untranslated, non-empty name is kept; later ones do not replace it.
                if (plain && developerName.isEmpty()) developerName = cleanName(value);
            } else if (depth == 2 && name == QLatin1String("developer")) {
                inDeveloper = true;
            } else if (depth == 3 && inDeveloper && name == QLatin1String("name")) {
                const bool plain = untranslated(xml);
                const QString value = elementText(xml);
                --depth;
                if (plain && developerTagName.isEmpty()) developerTagName = cleanName(value);
            }
        } else if (token == QXmlStreamReader::EndElement) {
            // The end of any direct child of the component clears the flag, so a "name" inside a
            // later sibling is not taken for the developer's.
            if (depth == 2) inDeveloper = false;
            --depth;
        }
    }
    // The loop also ends on a parse error, so values gathered before it, as from a truncated file,
    // are discarded here.
    if (xml.hasError() || !component) return std::nullopt;
    AppStreamFacts facts;
    // The newer form first: `<developer><name>` replaced `developer_name`.
    facts.developer = developerTagName.isEmpty() ? developerName : developerTagName;
    facts.desktopIds = launchables;
    // The component's own ID serves only when no desktop launchable was given.
    if (facts.desktopIds.isEmpty() && !id.isEmpty()) facts.desktopIds << withoutDesktopSuffix(id);
    // A value of just ".desktop" is empty once its suffix is gone and could match no application.
    facts.desktopIds.removeAll(QString());
    if (facts.developer.isEmpty() || facts.desktopIds.isEmpty()) return std::nullopt;
    return facts;
}

QStringList appStreamFolders() {
    // Order sets precedence, since the first file to name an ID wins: the user's data folder, the
    // XDG folders, then the Flatpak exports.
    QStringList shares{userDataHome()};
    QString dataDirs = QString::fromLocal8Bit(qgetenv("XDG_DATA_DIRS"));
    if (dataDirs.isEmpty()) dataDirs = underRoot(QStringLiteral("/usr/local/share")) + QLatin1Char(':') +
                                       underRoot(QStringLiteral("/usr/share"));
    for (QString d : dataDirs.split(QLatin1Char(':'), Qt::SkipEmptyParts)) {
        // Relative entries are ignored; they would depend on the current directory.
        if (!d.startsWith(QLatin1Char('/'))) continue;
        while (d.size() > 1 && d.endsWith(QLatin1Char('/'))) d.chop(1);
        shares << d;
    }
    shares << flatpakUserInstallation() + QStringLiteral("/exports/share")
           << flatpakSystemInstallation() + QStringLiteral("/exports/share");
    QStringList folders;
    // A share listed twice, such as a Flatpak export also named in XDG_DATA_DIRS, gives its
    // folders once, at their earliest place.
    for (const QString& share : shares)
        for (const char* kind : {"/metainfo", "/appdata"})
            if (const QString f = share + QLatin1String(kind); !folders.contains(f)) folders << f;
    return folders;
}

AppStreamReading readAppStreamDevelopers(std::stop_token stop) {
    AppStreamReading out;
    // One deadline covers all folders together. It is tested between files, so a read already
    // begun is finished even if it runs past it.
    const std::chrono::nanoseconds deadline = monotonicNow() + AppStreamReading::mostTime;
    bool exhausted = false;  // the time of the whole read is spent
    for (const QString& folder : appStreamFolders()) {
        const QStringList names = QDir(folder).entryList({QStringLiteral("*.xml")}, QDir::Files | QDir::System, QDir::Name);
        int read = 0;
        for (const QString& n : names) {
            // A stop returns what was gathered so far, and the files not reached are not counted
            // as left out.
            if (stop.stop_requested()) return out;
            if (++read > kMostFilesPerFolder) {
                // Adds the whole remainder at once: with 5003 names, the 5001st adds 3 and ends
                // this folder, and the next one starts a new count.
                out.filesLeftOut += int(names.size()) - kMostFilesPerFolder;
                break;
            }
            // Once set, the flag stays set and the clock is no longer asked. The loops still run
            // on, listing the remaining folders, so that the files left out are counted.
            exhausted = exhausted || monotonicNow() > deadline;
            if (exhausted) {
                ++out.filesLeftOut;
                continue;
            }
            const auto text = readSmallRegularFile(folder + QLatin1Char('/') + n, kMostFileBytes);
            if (!text) continue;
            const auto facts = parseAppStream(*text);
            if (!facts) continue;
            for (const QString& id : facts->desktopIds)
                if (!out.developers.contains(id)) out.developers.insert(id, facts->developer);
        }
    }
    return out;
}

QHash<QString, QString> appStreamDevelopers(std::stop_token stop) { return readAppStreamDevelopers(stop).developers; }

}  // namespace vantrel::platform
