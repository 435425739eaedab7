#pragma once
#include "engine/Page.h"
#include "engine/SimpleStep.h"

#include <QObject>

namespace vantrel {

// Where the main window stands: the page on show, the step of the simple mode's page, the
// mode (simple or in-depth) and whether the privacy statement is open over the window.
// The window and its sidebar each read it here and change it here.
class Navigation : public QObject {
    Q_OBJECT
public:
    explicit Navigation(QObject* parent = nullptr);

    Page page() const { return page_; }
    SimpleStep simpleStep() const { return simpleStep_; }
    void setPage(Page p);
    void setSimpleStep(SimpleStep s);

    // In-depth mode, stored under settings::advancedMode (simple mode when absent). The
    // sidebar's switch and the settings window write the same setting, and a change of
    // the mode by either is announced here.
    bool advanced() const;
    void setAdvanced(bool on);

    // The privacy statement on show over the window.
    bool showPrivacy() const { return showPrivacy_; }
    void setShowPrivacy(bool on);

Q_SIGNALS:
    void changed();

private:
    Page page_ = Page::overview;
    SimpleStep simpleStep_{};
    bool advancedSeen_;  // the stored mode last announced
    bool showPrivacy_ = false;
};

}  // namespace vantrel
