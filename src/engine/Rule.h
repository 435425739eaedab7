#pragma once
#include "core/Level.h"

#include <QSet>
#include <QString>
#include <QStringList>
#include <QVector>
#include <optional>

namespace vantrel {

// One row of the table of known locations in the home folder.
struct Rule {
    QString rel;  // home-relative, without a leading "/"
    Level level;
    QString why;            // reason text shown with the finding
    bool noDelete = false;  // false in every row of the table
    // Where the row's program keeps the same data on Linux, home-relative; empty when it
    // has no such place. The row covers it as it covers rel: same level, texts and group.
    QString linuxRel;

    // The row's home-relative locations: rel, then linuxRel when there is one.
    QStringList rels() const;
};

// The 60 known locations, safe rows first, then caution, then never. Built once.
const QVector<Rule>& rules();

// Names in Library/Application Support that are never reported as orphaned data.
const QSet<QString>& skipAppSupport();

struct RuleMatch {
    Level level;
    QString why;
};

// The row whose location (its table path or its Linux place) is the longest one covering
// the path (the path itself or anything below it); compared literally, without resolving
// links. A row inside another wins inside it: ~/.config/Code/CachedData is safe although
// ~/.config is never.
std::optional<RuleMatch> ruleFor(const QString& path);

// The path with a row's Linux place written as the row's table path
// (~/.cache/yarn/v6 gives ~/Library/Caches/Yarn/v6); any other path unchanged. Titles and
// groups read a path through it, so the Linux place is named and grouped like its row.
QString tableFormOf(const QString& path);

// Whether a path may be collected into the basket: below the home folder (after
// resolving links), not at or inside a never location, and not holding one.
bool canBasket(const QString& path);

}  // namespace vantrel
