#pragma once
#include <QScrollArea>

class QLabel;
class QVBoxLayout;

namespace vantrel {

class ActivityIndicator;
class AppsVM;
class Card;
class FittedListView;
class LeftoverRowsModel;
class Pill;
class PlainButton;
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
    Pill* advice() const { return advice_; }
    TextLabel* summary() const { return total_; }
    FittedListView* related() const { return list_; }
    LeftoverRowsModel* relatedRows() const { return rows_; }

Q_SIGNALS:
    void revealFailed(const QString& message);

private:
    // The card shown without a selection.
    Card* placeholderCard(QWidget* parent);
    // The selected application's card, top to bottom, in its `column` on `c`: the
    // header with its facts and reveal button, the sizes and advice, the related files,
    // and the total with the uninstall button.
    void addHeader(QVBoxLayout* column, QWidget* c);
    void addFigures(QVBoxLayout* column, QWidget* c);
    void addRelatedFiles(QVBoxLayout* column, QWidget* c);
    void addFooter(QVBoxLayout* column, QWidget* c);

    AppsVM& vm_;
    Card* placeholder_;
    Card* detail_;
    QLabel* icon_;
    TextLabel* name_;
    TextLabel* version_;
    TextLabel* volume_;
    TextLabel* path_;
    TextLabel* kind_;
    PlainButton* copyCommand_;  // copies command_; shown while there is one
    QString command_;           // the shown application's removal command, "" for none
    Pill* appSize_;
    Pill* relatedSize_;
    Pill* advice_;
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
