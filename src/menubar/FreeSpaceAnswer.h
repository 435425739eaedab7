#pragma once
#include "storage/HomeDisk.h"

#include <QString>

namespace vantrel {

// The free-space shortcut's answer: "<volume> còn <free> trống / <total>." when the home
// volume's figures can be read (a total above 0), else the error text, which names the home
// folder `homeFolder`.
struct FreeSpaceAnswer {
    bool ok = false;
    QString text;
};
FreeSpaceAnswer freeSpaceAnswer(const HomeDisk& disk, const QString& volumeName, const QString& homeFolder);
// The answer for the home volume now.
FreeSpaceAnswer freeSpaceAnswer();

}  // namespace vantrel
