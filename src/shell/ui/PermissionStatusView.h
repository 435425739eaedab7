#pragma once
#include "shell/AccessCheck.h"

#include <QList>
#include <QWidget>

class QVBoxLayout;

namespace vantrel {

class AccessChecker;
class GhostButton;
class TextLabel;

// The access-check tab: each time it comes on screen (and on request) the checker it is
// given tries, in the background, to list three folders of the home folder, and it shows
// per folder whether it could be read. Going off screen forgets the answer and any check
// under way.
class PermissionStatusView : public QWidget {
    Q_OBJECT
public:
    explicit PermissionStatusView(AccessChecker& checker, QWidget* parent = nullptr);

    bool checking() const;
    const QList<AccessRow>& results() const;
    GhostButton* recheckButton() const { return recheck_; }

    // Starts a check unless one runs.
    void check();

Q_SIGNALS:
    void checked();

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void reload();

    AccessChecker& checker_;

    QVBoxLayout* rows_;
    TextLabel* progress_;
    GhostButton* recheck_;
};

}  // namespace vantrel
