#pragma once
#include "engine/BigFile.h"
#include "kit/RowDelegate.h"

#include <functional>

class QAbstractItemView;

namespace vantrel {

// The rows of a list of files or folders (roles in FileRow) as the large-files page and
// the basket page show them, in rows of one height:
//   large file:    tick box (a lock under a never rule) · kind symbol · name with the
//                  rule's pill, "~/" path, advice · size · last opened · reveal · basket button
//   basket entry:  folder or file symbol · name with the rule's pill, "~/" path, advice ·
//                  size · reveal · take out
// A click on the tick box asks the model through setData; the reveal button shows the
// path in the file manager; the last button runs the action given at construction.
class FileRowDelegate : public RowDelegate {
    Q_OBJECT
public:
    enum class Kind { largeFile, basketEntry };
    // Runs the row's last button (the basket button, or taking the entry out).
    using TrailAction = std::function<void(const QModelIndex& index)>;
    FileRowDelegate(Kind kind, TrailAction trail, QAbstractItemView* view);

    // Where a row's controls are inside the rectangle the view gives the row: the tick
    // box (empty for basket entries), the reveal button and the last button.
    struct Hits {
        QRect lead;
        QRect reveal;
        QRect trail;
    };
    static Hits hitRects(Kind kind, const QRect& rowRect);
};

// The description of those rows.
RowColumns fileRowColumns(FileRowDelegate::Kind kind, FileRowDelegate::TrailAction trail);

// The symbol of a kind of large file.
QString fileKindSymbol(FileKind kind);

// The two kinds of rows, each with its hit rectangles as the widget query of the tests
// expects them (a static hitRects(rowRect) with `lead` and `trail`).
class BigFileDelegate : public FileRowDelegate {
    Q_OBJECT
public:
    BigFileDelegate(TrailAction basket, QAbstractItemView* view)
        : FileRowDelegate(Kind::largeFile, std::move(basket), view) {}
    static Hits hitRects(const QRect& rowRect) { return FileRowDelegate::hitRects(Kind::largeFile, rowRect); }
};
class BasketDelegate : public FileRowDelegate {
    Q_OBJECT
public:
    BasketDelegate(TrailAction takeOut, QAbstractItemView* view)
        : FileRowDelegate(Kind::basketEntry, std::move(takeOut), view) {}
    static Hits hitRects(const QRect& rowRect) { return FileRowDelegate::hitRects(Kind::basketEntry, rowRect); }
};

}  // namespace vantrel
