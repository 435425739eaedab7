#pragma once
#include <QDateTime>
#include <QList>
#include <QWidget>
#include <optional>

class QHBoxLayout;
class QVBoxLayout;

namespace vantrel {

class AppsVM;
class CompositionBar;
class GrowthCard;
class HistoryCard;
class HistoryFeed;
class HomeShareProbe;
class Pill;
class PrimaryButton;
class RefreshLater;
class TextLabel;
class VM;

// The first page of in-depth mode: how the home volume's used space splits by level,
// swap and the rest; the last scan with its button; the largest safe findings to free
// first; the connected volumes; then the free-space history and the growth since an
// earlier scan. It keeps nothing of the model's: it shows the model again at its parts'
// signals, once per turn of the event loop. Which findings and swap files lie on the
// home volume (`share`), and the history files (`feed`), are found off the main thread by
// models the page is given; it asks the feed to read the files again only when shown and
// when they change.
class OverviewPage : public QWidget {
    Q_OBJECT
public:
    OverviewPage(VM& vm, AppsVM& apps, HistoryFeed& feed, HomeShareProbe& share, QWidget* parent = nullptr);
    ~OverviewPage() override;

    HistoryCard* historyCard() const { return historyCard_; }
    GrowthCard* growthCard() const { return growthCard_; }
    HistoryFeed& feed() const { return feed_; }
    // The segments as last drawn, in bar order (bytes).
    QList<qint64> segmentSizes() const;
    // Whether the findings and swap are known to lie on the home volume or not, so that
    // the segments are final.
    bool compositionSettled() const;

protected:
    void showEvent(QShowEvent* event) override;

private:
    // The page's cards, top to bottom.
    QWidget* compositionCard();
    QWidget* lastScanCard();
    QWidget* quickCard();
    QWidget* volumesCard();
    void addHistoryCards(QVBoxLayout* page);
    // What the history cards show follows the feed; the rest follows the engine model.
    void followHistory();
    void followModels();

    void refresh();
    void refreshComposition();
    void refreshLastScan();
    void refreshQuick();
    void refreshVolumes();
    void probeHomeVolume();
    void resultsChanged();
    void askExport();

    VM& vm_;
    AppsVM& apps_;
    HistoryFeed& feed_;
    HomeShareProbe& share_;
    RefreshLater* refreshLater_ = nullptr;
    std::optional<QDateTime> lastScanSeen_;

    // Composition card.
    TextLabel* used_;
    TextLabel* usedOfTotal_;
    Pill* freePill_;
    TextLabel* purgeable_;
    CompositionBar* bar_;
    QList<TextLabel*> legendSizes_;
    TextLabel* safeTrash_;  // under the safe segment's size: the trash bins it holds
    // Last-scan card.
    TextLabel* lastScan_;
    TextLabel* findingCount_;
    PrimaryButton* scanButton_;
    // Quick free-up card.
    TextLabel* recreatable_;
    TextLabel* quickTrash_;  // under the quick free-up total: the trash bins it leaves out
    QVBoxLayout* candidates_;
    QStringList candidatesShown_;
    // Volumes card.
    TextLabel* volumeCount_;
    QVBoxLayout* volumeRows_;
    QStringList volumesShown_;

    HistoryCard* historyCard_;
    GrowthCard* growthCard_;
};

}  // namespace vantrel
