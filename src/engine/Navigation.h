#pragma once
#include "engine/Page.h"
#include "engine/SimpleStep.h"

#include <QObject>

namespace vantrel {

// Which page of the main window is on show, and the step of the simple mode's page.
class Navigation : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    Page page() const { return page_; }
    SimpleStep simpleStep() const { return simpleStep_; }
    void setPage(Page p);
    void setSimpleStep(SimpleStep s);

Q_SIGNALS:
    void changed();

private:
    Page page_ = Page::overview;
    SimpleStep simpleStep_{};
};

}  // namespace vantrel
