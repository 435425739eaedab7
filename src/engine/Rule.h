#pragma once
#include "core/Level.h"

#include <QSet>
#include <QString>
#include <QVector>
#include <optional>

namespace vantrel {

// One row of the table of known locations in the home folder.
struct Rule {
    QString rel;  // home-relative, without a leading "/"
    Level level;
    QString why;            // reason text shown with the finding
    bool noDelete = false;  // false in every row of the table
};

// The 60 known locations, safe rows first, then caution, then never. Built once.
const QVector<Rule>& rules();

// Names in Library/Application Support that are never reported as orphaned data.
const QSet<QString>& skipAppSupport();

struct RuleMatch {
    Level level;
    QString why;
};

// The longest table row covering the path (the path itself or anything below it);
// compared literally, without resolving links.
std::optional<RuleMatch> ruleFor(const QString& path);

// Whether a path may be collected into the basket: below the home folder (after
// resolving links), not at or inside a never location, and not holding one.
bool canBasket(const QString& path);

}  // namespace vantrel
