#pragma once
#include <QWidget>

namespace vantrel {

class AppRowsModel;
class AppsVM;
class ScrollingListView;
class TextLabel;

// The left pane of the applications page: the number and total size of the applications
// the filters leave, over a scrolling area of a fixed height that holds, in this order of
// precedence (under a note on the vendor tab when the load left metadata files out, and a
// note on every tab when it could not read what the package managers know), the
// indicator while the list loads, the rows grouped by vendor on that tab
// (nothing when none is left), or the flat rows with the empty text of the tab. A click
// on a row selects the application in the model.
class AppListPane : public QWidget {
    Q_OBJECT
public:
    explicit AppListPane(AppsVM& vm, QWidget* parent = nullptr);

    void refresh();
    // 320 points wide when the page has the room (the page bounds it to 260–340).
    QSize sizeHint() const override;
    // The scrolling area's height.
    void setPaneHeight(int height);

    ScrollingListView* list() const { return list_; }
    TextLabel* unreadNote() const { return unread_; }
    AppRowsModel* rows() const { return rows_; }

Q_SIGNALS:
    void revealFailed(const QString& message);

private:
    AppsVM& vm_;
    TextLabel* count_;
    TextLabel* total_;
    TextLabel* leftOut_;
    TextLabel* unread_;
    QWidget* area_;
    QWidget* loading_;
    TextLabel* noneUnused_;
    TextLabel* noneMatching_;
    AppRowsModel* rows_;
    ScrollingListView* list_;
};

}  // namespace vantrel
