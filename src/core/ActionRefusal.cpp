/*
 * Builds the refusal text through Vantrel::tr on each call, caching nothing.
 */
#include "core/ActionRefusal.h"

#include "core/Tr.h"

namespace vantrel {

QString actionRefusal() { return Vantrel::tr("Đang có một thao tác khác chạy; hãy thử lại khi nó xong."); }

}  // namespace vantrel
