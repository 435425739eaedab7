#pragma once
#include "platform/tasks/Tasks.h"

#include <QDateTime>
#include <QObject>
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

// The export of the storage report. It asks for a file through the question port
// (proposing "<reportFolder>/<proposed name>"); once answered, it takes the models as they
// stand and writes the report as a file job of the engine model's runner: on the pool, it
// reads what the report takes from files (the free-space history, the home volume's name),
// builds the report and writes it in UTF-8 through a temporary file renamed over the name.
// The outcome goes to the engine model's message line, and the file is shown in the file
// manager (a file manager that does not answer adds its warning to the success message).
// While another change to files runs, the export is refused and the message line says
// so. Cancelling changes nothing.
class ReportExport : public QObject {
    Q_OBJECT
public:
    // Writes on `pool`, which outlives it.
    explicit ReportExport(platform::TaskPool& pool, QObject* parent = nullptr);

    void exportReport(VM& vm, const AppsVM& apps);

private:
    void write(VM& vm, const AppsVM& apps, const QString& path);

    platform::TaskSlot slot_;
};

}  // namespace vantrel
