#pragma once
#include <QScrollArea>

class QLabel;

namespace vantrel {

class ActivityIndicator;
class AppsVM;
class Card;
class FittedListView;
class LeftoverRowsModel;
class Pill;
class PrimaryButton;
class TextLabel;

// The right pane of the applications page, scrolling within its height: with no
// selection a placeholder; else the selected application's icon, name, identifier and
// version, drive, path and what installed it (a package's or snap's removal command can
// be copied), what an uninstall frees, its related files with a tick box each (painted
// by a list, no widget per file), and the uninstall button, which asks the model's
// questions before anything moves.
class AppDetailPane : public QScrollArea {
    Q_OBJECT
public:
    explicit AppDetailPane(AppsVM& vm, QWidget* parent = nullptr);

    void refresh();
    QSize sizeHint() const override;

    // For tests: what the pane shows.
    Card* placeholder() const { return placeholder_; }
    Card* detail() const { return detail_; }
    PrimaryButton* uninstallButton() const { return uninstall_; }
    FittedListView* related() const { return list_; }
    LeftoverRowsModel* relatedRows() const { return rows_; }

Q_SIGNALS:
    void revealFailed(const QString& message);

private:
    AppsVM& vm_;
    Card* placeholder_;
    Card* detail_;
    QLabel* icon_;
    TextLabel* name_;
    TextLabel* version_;
    TextLabel* volume_;
    TextLabel* path_;
    TextLabel* kind_;
    Pill* appSize_;
    Pill* relatedSize_;
    TextLabel* lastUsed_;
    TextLabel* warning_;
    QWidget* loading_;
    TextLabel* none_;
    LeftoverRowsModel* rows_;
    FittedListView* list_;
    TextLabel* total_;
    PrimaryButton* uninstall_;
    QString shownPath_;  // the application the reveal button shows
};

}  // namespace vantrel
