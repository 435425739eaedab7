/*
 * Builds the failure sentence, putting the path's display form in place of %1.
 */
#include "core/RevealText.h"

#include "core/Home.h"
#include "core/Tr.h"

namespace vantrel {

QString revealFailedText(const QString& path) {
    return Vantrel::tr("Không có trình quản lý tệp nào mở được %1.").arg(displayPath(path));
}

}  // namespace vantrel
