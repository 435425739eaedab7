#pragma once
#include "core/Level.h"
#include "core/RelativeDate.h"

#include <QDateTime>
#include <QString>
#include <optional>

namespace vantrel {

// Wording shared by the pages, the menus and the report.

QString levelName(Level level);         // of a finding: "AN TOÀN", "CÂN NHẮC", "KHÔNG XOÁ"
QString serviceLevelName(Level level);  // of a startup service: … "KHÔNG TẮT" for never

// A reason text as shown: the backticks that mark a command in the written text are left
// out ("`pub get` tải lại" shows as "pub get tải lại"), in every language.
QString shownReason(const QString& reason);

// A friendly title for a scanned path: a known folder's name, "Thùng rác" for trash
// folders, "Bộ nhớ đệm · <parent>" for cache folders, else the path's last component.
// A rule row's Linux place has the title of the row's own path, except the desktop's shared
// cache folder (~/.cache), "Bộ nhớ đệm chung của ứng dụng".
QString itemTitle(const QString& path);

}  // namespace vantrel
