#pragma once
#include "shell/AccessCheck.h"

#include <QList>
#include <QWidget>

class QVBoxLayout;

namespace vantrel {

class GhostButton;

class TextLabel;

// The access-check tab: each time it comes on screen (and on request) it tries, in the
// background, to list three folders of the home folder and shows per folder whether it
// could be read. Results that arrive after the view went away are dropped.
class PermissionStatusView : public QWidget {
    Q_OBJECT
public:
    explicit PermissionStatusView(QWidget* parent = nullptr);

    bool checking() const { return checking_; }
    const QList<AccessRow>& results() const { return results_; }
    GhostButton* recheckButton() const { return recheck_; }

    // Starts a check unless one runs.
    void check();

Q_SIGNALS:
    void checked();

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void apply(int generation, const QList<AccessRow>& rows);
    void reload();

    bool checking_ = false;
    QList<AccessRow> results_;
    int generation_ = 0;   // moves on when the view goes away: older answers are stale

    QVBoxLayout* rows_;
    TextLabel* progress_;
    GhostButton* recheck_;
};

}  // namespace vantrel
