/*
 * Supplies the refusal text; the templates that start jobs live in the header.
 */
#include "core/FileJobs.h"

#include "core/Tr.h"

namespace vantrel {

QString FileJobs::refusal() { return Vantrel::tr("Đang có một thay đổi tệp khác chạy; hãy thử lại khi nó xong."); }

}  // namespace vantrel
