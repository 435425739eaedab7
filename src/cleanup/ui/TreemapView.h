#pragma once
#include "cleanup/TreemapTiles.h"

#include <QWidget>
#include <functional>
#include <optional>

class QMenu;

namespace vantrel {

class VM;

// The space map's folder as a squarified treemap, painted in one widget: a rounded tile
// for each of the 40 largest children in the colour of the rule covering it, with its
// name and size where they fit, and a grey tile for the rest. The tile under the pointer
// is the model's highlighted path (shared with the map page's list, which lights up the
// same entry); a tile whose path is highlighted or held by the basket has a white border.
// A click on a folder's tile lists that folder, on a file's shows it in the file manager;
// the context menu shows the entry in the file manager or puts it into the basket. Keeps
// no state of its own: it paints the model as it stands, and a change of the highlight
// or of the basket only repaints it.
//
// From the keyboard: Tab reaches the view, the arrow keys (and Home, End) go from entry to
// entry in size order, lighting each as the pointer would, Return or Space acts as a
// click, and the menu key or Shift+F10 opens the entry's menu. Assistive technologies
// read the entry in focus as the view's name.
class TreemapView : public QWidget {
    Q_OBJECT
public:
    explicit TreemapView(VM& vm, QWidget* parent = nullptr);
    // A tile under the pointer when the view goes takes its highlight along.
    ~TreemapView() override;

    // Items a later part of the menu adds for an entry (the move to an external drive),
    // after the view's own.
    using MenuExtension = std::function<void(QMenu& menu, const Entry& entry)>;
    void setMenuExtension(MenuExtension extension) { extension_ = std::move(extension); }

    // The tiles as laid out at the view's size now.
    TreemapLayout tiles() const;
    // The context menu of the entry at `index` in the model's entries, as the view opens it.
    QMenu* menuFor(qsizetype index, QWidget* parent) const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    bool event(QEvent* event) override;

private:
    // The entry under `point` (its index in the model's entries), if any.
    std::optional<qsizetype> entryAt(const QPointF& point) const;
    // The pointer is over this entry now (none: over no entry's tile).
    void hover(std::optional<qsizetype> index);
    // The keyboard is on this entry now (none: the view lost the focus).
    void focusEntry(std::optional<qsizetype> index);
    // The index of the entry in focus, while it is still listed with a tile of its own.
    std::optional<qsizetype> focusedIndex() const;
    // What a click on the entry does.
    void activate(const Entry& entry);
    // Shows the item in the file manager; says so in the message line when none answers.
    void reveal(const QString& path) const;
    // Opens the entry's menu over its tile.
    void openMenuAt(qsizetype index);

    VM& vm_;
    MenuExtension extension_;
    std::optional<QString> hovered_;  // the path this view last highlighted
    std::optional<QString> pressed_;  // the path under the pointer when the button went down
    std::optional<QString> focused_;  // the path the keyboard is on
};

}  // namespace vantrel
