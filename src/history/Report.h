#pragma once
#include "storage/BasketItem.h"
#include "engine/BigFile.h"
#include "engine/Item.h"
#include "storage/Volume.h"
#include "historystore/DiskPoint.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>
#include <QTimeZone>
#include <optional>

namespace vantrel {

class AppsVM;
class VM;

// One installed application as the report lists it.
struct ReportApp {
    QString name;
    qint64 kb = 0;
    std::optional<QDateTime> lastUsed;
    bool measured = true;
};

// The application list as the report reads it: none read yet while `loadedAt` is empty.
struct ReportApps {
    bool loading = false;
    std::optional<QDateTime> loadedAt;
    QList<ReportApp> apps;
};

// The findings of one level and their total (attributed KB), as the report lists them.
struct ReportLevel {
    Level level = Level::safe;
    QList<Item> items;
    qint64 totalKB = 0;
};

// Everything the storage report shows, taken at the moment it is built.
struct ReportInput {
    QDateTime now;
    QTimeZone zone = QTimeZone::systemTimeZone();  // the zone the report's dates are written in

    QString homeVolumeName;  // empty: "Ổ chính"
    qint64 diskTotal = 0;
    qint64 diskFree = 0;
    std::optional<QDateTime> diskUpdatedAt;
    QList<DiskPoint> history;  // the free-space samples, oldest first
    QList<Volume> volumes;
    QString homeVolumePath;  // mount folder of the volume holding the home folder: the disk line covers it

    std::optional<QDateTime> lastScan;
    int lastScanMinMB = 0;
    QStringList incompleteScanPaths;
    QList<ReportLevel> levels;  // safe, caution, never

    bool bigLoading = false;
    std::optional<QDateTime> bigScannedAt;
    bool bigScanFailed = false;
    int bigScanMinMB = 0;
    QList<BigFile> bigFiles;

    ReportApps apps;

    QList<BasketItem> basket;
    qint64 basketKB = 0;
};

// A text made safe for one cell of a Markdown table (also for a list line): backslashes
// doubled, then | ` * _ [ ] each behind a backslash, a carriage return as a space, a line
// feed as " ↵ ", and < > as "&lt;" "&gt;", so an outside text can neither end the cell,
// start a line of its own, format itself nor bring in HTML.
QString reportCell(const QString& text);

// The storage report in Markdown. Reads nothing but its input and the clock (for the
// free-space change); every outside text (volume names and paths, finding paths and
// reasons, file, application and basket names) goes through reportCell.
QString buildReport(const ReportInput& input);

// The application list of the model as it stands, for the report: its applications (the
// desktop's own left out, as the page lists them), whether a load runs, when the list was
// last read and whether protected data could be read.
ReportApps reportApps(const AppsVM& apps);

// The report's input from the models as they stand, without what lies in files (the
// free-space history, the home folder's volume): reads no file. On the models' thread.
ReportInput reportModels(const VM& vm, const AppsVM& apps);

// Adds what lies in files to such an input: the free-space history file, and the name and
// mount folder of the home folder's volume. Reads files: on the pool, never the window's
// thread.
void readReportFiles(ReportInput& input);

// Both at once, on the calling thread.
ReportInput reportInput(const VM& vm, const AppsVM& apps);

}  // namespace vantrel
