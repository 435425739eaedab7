#pragma once
#include "engine/Item.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace vantrel {

// The wording of the main window's two questions before files are removed.
struct Confirmation {
    QString title;
    QString message;
    QString button;
};

// Cleaning the selection: how many safe findings are emptied for good and, when there
// are any, how many findings to be weighed go to the Trash; titled with the size.
Confirmation cleanConfirmation(const QList<Item>& deletable, qint64 selectedKB);

// Emptying the trash bins: how many there are, each in "~/" form, and that it is final.
Confirmation emptyTrashConfirmation(const QStringList& bins);

}  // namespace vantrel
