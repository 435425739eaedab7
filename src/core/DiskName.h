#pragma once
#include <QString>

namespace vantrel {

// The name the disk that holds the home folder is shown by: its file-system label, else
// "Ổ chính" with its mount point ("Ổ chính (/)"), else, when no mount was found for it,
// "Ổ chính" alone.
QString homeDiskName(const QString& label, const QString& mountPoint);

}  // namespace vantrel
