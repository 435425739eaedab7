#pragma once
#include "core/Level.h"

#include <QList>
#include <QString>

namespace vantrel {

// One row of the table of known services: the system's own and those other software installs.
struct ServiceRule {
    QString match;  // a fragment of a unit's name or file name, compared without regard to case
    Level level = Level::caution;  // how safe it is to switch it off
    QString why;                   // the advice, looked up when the table was built
};

// The table, built at first use (its advice in the language of that moment) and kept.
const QList<ServiceRule>& serviceRules();

// What is known about a service: the first row whose match the key holds (case
// ignored), else caution with the unclassified advice (looked up at each call).
struct ServiceAdvice {
    Level level = Level::caution;
    QString why;
    bool known = false;
};
ServiceAdvice serviceRule(const QString& key);

}  // namespace vantrel
