#pragma once
#include "engine/Entry.h"

#include <QList>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <optional>

class QHBoxLayout;
class QStackedWidget;
class QVBoxLayout;

namespace vantrel {

class Card;
class FittedListView;
class MapEntriesModel;
class Pill;
class RefreshLater;
class RelocationVM;
class RingChart;
class SegmentedPicker;
class TextLabel;
class TreemapView;
class VM;

// The space-map page: where the space inside one folder goes. From the top: the
// relocation progress line (while a folder is being moved), the warning about a folder
// that was not read in full, the place of the relocation backups, the path bar (up, each
// component of the path, the chart style, show in the file manager, list again), and two
// cards side by side: the chart (a treemap or a ring, a spinner while the folder is
// listed) and the list of the largest children with their basket buttons.
//
// It lists nothing itself (every move goes through the model's loadMap) and keeps no
// state of its own. It shows the model again after each change of the listing, the
// basket, the relocation or the chart style, once per turn of the event loop; a change of
// the highlighted path alone only repaints the chart and the list.
class MapPage : public QWidget {
    Q_OBJECT
public:
    MapPage(VM& vm, RelocationVM& reloc, QWidget* parent = nullptr);
    ~MapPage() override;

    void refresh();

    // The card of the relocation backups, under the read warning and over the path bar;
    // it takes no room while no backup is kept.
    QWidget* backupsCard() const { return backups_; }
    TreemapView* treemap() const { return treemap_; }
    RingChart* ring() const { return ring_; }
    FittedListView* list() const { return list_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildNotices(QVBoxLayout* page);
    Card* buildPathBar();
    Card* buildChartCard();
    Card* buildListCard();
    void connectModel();
    void mapChanged();
    // Shows `path` in the file manager; says so in the message line when none answers.
    void reveal(const QString& path);
    void rebuildPath();
    // Shows the folder holding the one on show (nothing at the root).
    void goUp();
    void hoverRow(const std::optional<QString>& path);

    VM& vm_;
    RelocationVM& reloc_;
    RefreshLater* refreshSoon_ = nullptr;

    QWidget* relocation_;
    TextLabel* relocationText_;
    TextLabel* readWarning_;
    QWidget* backups_;
    QHBoxLayout* components_;
    SegmentedPicker* style_;
    Pill* totalPill_;
    QWidget* spinner_;
    QWidget* treemapBox_;
    TreemapView* treemap_;
    RingChart* ring_;
    MapEntriesModel* rows_;
    FittedListView* list_;

    // What was last shown, to tell a change of the highlight alone from one to show.
    QString shownPath_;
    QList<Entry> shownEntries_;
    bool shownLoading_ = false;
    bool shownReadIssue_ = false;
    QString builtPath_;
    std::optional<QString> hoveredRow_;  // the path the list last highlighted
};

}  // namespace vantrel
