#pragma once
#include "engine/Item.h"

#include <QList>
#include <QString>

namespace vantrel {

// A list of findings beside its total: each row shows the finding's own size, the total
// counts each byte once and only for the list it belongs to (Item sizes attributed as in
// ScanResults). When the rows would read as another figure than the total, the note says
// why, one reason a line: rows of the list that lie inside each other ("Các dòng cộng lại
// …"), and the locations inside its rows that another list counts, named with their sizes
// ("Tổng không gồm phần tính ở nhóm khác: ~/.cache/uv (130 MB)"). "" when the figures read
// the same.
//
// `rows` are the findings listed, `all` every finding of the scan, `totalKB` the total
// shown; without `keptCounted` the total leaves out the findings that may not be removed
// (the recreatable size), and so does the rows' sum.
QString rowsNote(const QList<Item>& rows, const QList<Item>& all, qint64 totalKB, bool keptCounted = true);

}  // namespace vantrel
