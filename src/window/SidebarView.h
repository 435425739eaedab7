#pragma once
#include "window/SidebarRows.h"

#include <QList>
#include <QWidget>

class QAbstractButton;
class QScrollArea;
class QVBoxLayout;

namespace vantrel {

class LanguageMenu;
class ProgressBar;

class SegmentedPicker;
class TextLabel;
class VM;

// The fixed left column of the main window: the brand, the pages of the mode, the home
// volume's figures, the mode switch, the privacy button and the language menu. It keeps
// nothing of its own; it reads the model (the mode and the privacy statement are the
// navigation's) at every change.
class SidebarView : public QWidget {
    Q_OBJECT
public:
    explicit SidebarView(VM& vm, QWidget* parent = nullptr);

    void refresh();
    // The footer's button that opens the settings window.
    QAbstractButton* settingsButton() const { return settings_; }

Q_SIGNALS:
    // The footer's settings button was pressed.
    void settingsRequested();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void rebuildRows(const QList<SidebarRow>& rows);
    // Shows the page `by` rows below the current one (above, when negative), stopping at
    // the first and the last.
    void stepPage(int by);

    VM& vm_;
    QWidget* list_;  // the page rows' holder, the list's one focus stop
    QScrollArea* scroll_;
    QVBoxLayout* rows_;
    QList<SidebarRow> rowsShown_;
    TextLabel* volumeName_;
    TextLabel* total_;
    ProgressBar* bar_;
    TextLabel* used_;
    TextLabel* free_;
    QBoxLayout* usedFree_;  // side by side when both fit, else one above the other
    SegmentedPicker* mode_;
    LanguageMenu* languages_;
    QAbstractButton* settings_;
};

}  // namespace vantrel
