#pragma once
#include "engine/Page.h"

#include <QWidget>

namespace vantrel {

// Stands in for a page this version does not have yet: its title and a short note.
class PlaceholderPage : public QWidget {
    Q_OBJECT
public:
    explicit PlaceholderPage(Page page, QWidget* parent = nullptr);
    Page page() const { return page_; }

private:
    Page page_;
};

}  // namespace vantrel
