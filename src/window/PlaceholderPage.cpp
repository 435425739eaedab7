/*
 * Builds a card with the page's title and a fixed note once, in the constructor; the page passed
 * in is kept for page() and never changes.
 */
#include "window/PlaceholderPage.h"

#include "core/Tr.h"
#include "kit/Card.h"
#include "kit/TextLabel.h"
#include "kit/TextStyle.h"

#include <QVBoxLayout>

namespace vantrel {

PlaceholderPage::PlaceholderPage(Page page, QWidget* parent) : QWidget(parent), page_(page) {
    auto* stack = new QVBoxLayout(this);
    stack->setContentsMargins(0, 0, 0, 0);
    auto* content = new QWidget;
    auto* lines = new QVBoxLayout(content);
    lines->setContentsMargins(0, 0, 0, 0);
    lines->setSpacing(6);
    lines->addWidget(new TextLabel(pageTitle(page), textFont(TextStyle::headline, FontDesign::serif), std::nullopt,
                                   QStringLiteral("clock"), content));
    lines->addWidget(new TextLabel(Vantrel::tr("Trang này chưa có trong phiên bản này."), textFont(TextStyle::callout),
                                   Theme::secondary, std::nullopt, content));
    stack->addWidget(new Card(18, content, this));
    // The stretch takes the spare height, so the card stays at the top instead of growing with the
    // page.
    stack->addStretch(1);
}

}  // namespace vantrel
