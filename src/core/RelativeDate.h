#pragma once
#include <QDateTime>
#include <QString>
#include <optional>

namespace vantrel {

// "—" without a date, "vừa xong" within a minute of now either way, else a phrase such
// as "3 giờ trước" or "sau 2 ngày nữa" in the language the program started in.
QString relDate(const std::optional<QDateTime>& date);

}  // namespace vantrel
