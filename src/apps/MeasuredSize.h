#pragma once
#include <QString>

namespace vantrel {

// A row's size, or "Chưa đo đầy đủ" when it could not be measured whole.
QString measuredSizeText(qint64 kb, bool measured);

}  // namespace vantrel
