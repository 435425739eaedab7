#pragma once
#include "kit/RowDelegate.h"

#include <functional>

class QAbstractItemView;

namespace vantrel {

// The rows of AppRowsModel, all of one height:
//   application:  icon · name with badges (other drive, long unused) over what
//                 installed it and "Mở cuối: …" · size (or "Chưa đo đầy đủ"); the selected one on a
//                 faint ink, a click anywhere on it calls `choose` with its path
//   vendor:       (a gap) vendor in bold caption · "n app · size"
class AppRowDelegate : public RowDelegate {
    Q_OBJECT
public:
    AppRowDelegate(std::function<void(const QString& path)> choose, QAbstractItemView* view);
};

// The description of those rows.
RowColumns appRowColumns(std::function<void(const QString& path)> choose);

}  // namespace vantrel
