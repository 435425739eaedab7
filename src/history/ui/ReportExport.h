#pragma once
#include <QDateTime>
#include <QString>
#include <QTimeZone>

namespace vantrel {

class AppsVM;
class VM;

// "Vantrel-<yyyy-MM-dd>.md" for the day `now` falls on in `zone`.
QString proposedReportName(const QDateTime& now, const QTimeZone& zone = QTimeZone::systemTimeZone());

// The folder the save dialog starts in: the desktop folder when it exists, else home.
QString reportFolder();

// The message after a report was written but no file manager showed it: the success,
// then the warning, in one line.
QString exportedButNotShownText(const QString& saved, const QString& notShown);

// Asks for a file through the question port (proposing "<reportFolder>/<proposed name>"),
// builds the report from the models as they stand once answered, writes it in UTF-8 with
// an atomic replace, says how it went in the model's message line and shows the file in
// the file manager (a file manager that does not answer adds its warning to the success
// message). Cancelling changes nothing.
void exportReport(VM& vm, const AppsVM& apps);

}  // namespace vantrel
