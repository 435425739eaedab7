#pragma once
#include <QWidget>

class QLabel;
class QScrollArea;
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

// The right pane of the applications page, as tall as its content up to its maximum
// height, where the application's facts and related files scroll and the footer with the
// uninstall button stays whole below them: with no
// selection a placeholder; else the selected application's icon, name, identifier and
// version, drive, path and what installed it (a package's or snap's removal command can
// be copied), what an uninstall frees, its related files with a tick box each (painted
// by a list, no widget per file), and the uninstall button, which asks the model's
// questions before anything moves.
class AppDetailPane : public QWidget {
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
    QScrollArea* body() const { return body_; }

Q_SIGNALS:
    void revealFailed(const QString& message);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    // The card shown without a selection.
    Card* placeholderCard(QWidget* parent);
    // The selected application's card, top to bottom, in its `column` on `c`: the
    // header with its facts and reveal button, the sizes and advice, the related files,
    // and the total with the uninstall button.
    void addHeader(QVBoxLayout* column, QWidget* c);
    void addFigures(QVBoxLayout* column, QWidget* c);
    void addRelatedFiles(QVBoxLayout* column, QWidget* c);
    QWidget* footerRow(QWidget* parent);
    // The pane's height at `width` with nothing scrolled away.
    int naturalHeight(int width) const;

    AppsVM& vm_;
    Card* placeholder_;
    Card* detail_;
    QScrollArea* body_;  // the facts and related files
    QWidget* footer_;    // the total and the uninstall button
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
