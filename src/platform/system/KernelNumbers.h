#pragma once
#include <QByteArrayView>
#include <QtGlobal>
#include <optional>

namespace vantrel::platform {

// Numbers of the kernel's files, checked: the whole text (blanks around it aside) must be
// one decimal number within the bounds given, which are what a kernel can report. A sign
// where none belongs, trailing text, an overflow or a value out of bounds gives nothing.
std::optional<qint64> boundedInteger(QByteArrayView text, qint64 low, qint64 high);
std::optional<quint64> boundedCount(QByteArrayView text, quint64 high);
// A finite decimal fraction ("90061.42") within the bounds; never NaN or an infinity.
std::optional<double> boundedReal(QByteArrayView text, double low, double high);

}  // namespace vantrel::platform
