#pragma once
#include <QString>

namespace vantrel {

// A folder kept on the main disk after it was moved to an external drive.
struct RelocationBackup {
    QString source;       // where the folder was
    QString destination;  // where its copy now lives
    QString backup;       // the kept folder on the main disk; the entry's identity
    qint64 kb = 0;
    bool operator==(const RelocationBackup&) const = default;
};

}  // namespace vantrel
