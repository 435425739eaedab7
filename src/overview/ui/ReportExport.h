#pragma once
#include <QDateTime>
#include <QString>
#include <QTimeZone>
#include <functional>
#include <optional>

class QWidget;

namespace vantrel {

class AppsVM;
class VM;

// "Vantrel-<yyyy-MM-dd>.md" for the day `now` falls on in `zone`.
QString proposedReportName(const QDateTime& now, const QTimeZone& zone = QTimeZone::systemTimeZone());

// The folder the save dialog starts in: the desktop folder when it exists, else home.
QString reportFolder();

// Asks where to save the report, starting at `proposedPath`; none when the user cancels.
// Tests answer instead of the dialog; an empty handler brings the dialog back.
using SaveDialogHandler = std::function<std::optional<QString>(const QString& proposedPath)>;
void setSaveDialogHandlerForTesting(SaveDialogHandler handler);

// Asks for a file, builds the report from the models as they stand, writes it in UTF-8
// with an atomic replace, says how it went in the model's message line and shows the file
// in the file manager. Cancelling changes nothing. Call it from a queued call, never from
// inside a click handler.
void exportReport(VM& vm, const AppsVM& apps, QWidget* parent);

}  // namespace vantrel
