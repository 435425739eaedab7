#pragma once
#include <QString>
#include <optional>

namespace vantrel {

// The lines under the top bar and under the page: the warning about folders a scan
// could not read in full, and the outcome message of the last operation.

// Nothing when every folder was read.
std::optional<QString> incompleteScanWarning(int unreadFolders);

struct MessageLine {
    QString text;  // the message as the operation wrote it
    QString symbol;
    bool warning;  // shown in the warning colour, else in the information colour
};
std::optional<MessageLine> messageLine(const QString& message, bool hasIssues);

}  // namespace vantrel
