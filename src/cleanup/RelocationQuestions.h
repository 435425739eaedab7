#pragma once
#include "core/Questions.h"

#include <QString>

namespace vantrel {

// The question before a folder named `name` moves to another drive.
ConfirmQuestion relocationQuestion(const QString& name);
// The choice of the folder on the other drive that receives it.
FolderQuestion relocationDestinationQuestion();
// The question before a kept backup at `backup` moves to the Trash.
ConfirmQuestion backupCleaningQuestion(const QString& backup);

}  // namespace vantrel
