#pragma once
#include <QFont>

namespace vantrel {

// The named text styles of the pages, in device-independent pixels (one point each): one
// small type scale in the platform's sans family, used everywhere. The serif design is
// kept as a name for callers and drawn in the same sans.
enum class TextStyle { body, callout, caption, caption2, headline, title2, title3, title };
enum class FontDesign { standard, serif, monospaced };

QFont textFont(TextStyle style, FontDesign design = FontDesign::standard);

}  // namespace vantrel
