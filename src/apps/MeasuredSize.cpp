/*
 * Drops kb when measured is false, so partial totals never reach fmt.
 */
#include "apps/MeasuredSize.h"

#include "core/Format.h"
#include "core/Tr.h"

namespace vantrel {

QString measuredSizeText(qint64 kb, bool measured) { return measured ? fmt(kb) : Vantrel::tr("Chưa đo đầy đủ"); }

}  // namespace vantrel
