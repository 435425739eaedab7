/*
 * Shows the applications that the view model's filters leave, with their count and total size
 * above. The constructor builds the rows, the empty texts and the notes together in one column,
 * and refresh() then shows or hides them according to the loading state, the tab and the results.
 * A click travels from the row delegate as a path, is looked up in the view model's list and
 * becomes its selection; the highlighted row is set at the next refresh().
 */
#include "apps/ui/AppListPane.h"

#include "apps/AppRowsModel.h"
#include "apps/AppsVM.h"
#include "apps/ui/AppRowDelegate.h"
#include "core/Format.h"
#include "core/Tr.h"
#include "kit/ActivityIndicator.h"
#include "kit/Card.h"
#include "kit/ScrollingListView.h"
#include "kit/TextLabel.h"
#include "kit/TextStyle.h"
#include "platform/tasks/Clock.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

namespace vantrel {

namespace {
// A widget inside margins of its own, for the texts and the indicator of the list area.
QWidget* paddedIn(QWidget* inner, int pad, QWidget* parent) {
    auto* box = new QWidget(parent);
    auto* layout = new QVBoxLayout(box);
    layout->setContentsMargins(pad, pad, pad, pad);
    // The box becomes the parent, so refresh() reaches it through parentWidget(). Hiding the box
    // removes its margins too; hiding only the inner widget would leave an empty gap.
    inner->setParent(box);
    layout->addWidget(inner);
    return box;
}
}  // namespace

AppListPane::AppListPane(AppsVM& vm, QWidget* parent) : QWidget(parent), vm_(vm) {
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* card = new Card(10, Card::fillingBox(), this);
    outer->addWidget(card);
    QWidget* c = card->content();
    auto* column = new QVBoxLayout(c);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(4);

    auto* header = new QHBoxLayout();
    header->setContentsMargins(6, 6, 6, 6);
    count_ = new TextLabel(QString(), textFont(TextStyle::headline, FontDesign::serif), std::nullopt, std::nullopt, c);
    header->addWidget(count_);
    header->addStretch(1);
    total_ = new TextLabel(QString(), textFont(TextStyle::body), Theme::secondary, std::nullopt, c);
    header->addWidget(total_);
    column->addLayout(header);
    leftOut_ = new TextLabel(QString(), textFont(TextStyle::caption), Theme::yellow,
                             QStringLiteral("exclamationmark.triangle"), c);
    column->addWidget(paddedIn(leftOut_, 6, c));
    unread_ = new TextLabel(QString(), textFont(TextStyle::caption), Theme::yellow,
                            QStringLiteral("exclamationmark.triangle"), c);
    column->addWidget(paddedIn(unread_, 6, c));

    area_ = new QWidget(c);
    auto* areaColumn = new QVBoxLayout(area_);
    areaColumn->setContentsMargins(0, 0, 0, 0);
    areaColumn->setSpacing(0);
    // This member holds the padded box itself, unlike the texts below, whose members hold the
    // label inside the box.
    loading_ = paddedIn(labelledActivity(Vantrel::tr("Đang đọc ứng dụng…")), 40, area_);
    areaColumn->addWidget(loading_);
    noneUnused_ = new TextLabel(Vantrel::tr("Không có app nào quá 6 tháng chưa mở."), textFont(TextStyle::body),
                                Theme::secondary, std::nullopt);
    areaColumn->addWidget(paddedIn(noneUnused_, 30, area_));
    noneMatching_ = new TextLabel(Vantrel::tr("Không tìm thấy ứng dụng khớp bộ lọc. Hãy thử tên khác hoặc chọn tất cả ổ "
                                              "đĩa."),
                                  textFont(TextStyle::callout), Theme::secondary, std::nullopt);
    areaColumn->addWidget(paddedIn(noneMatching_, 20, area_));
    rows_ = new AppRowsModel(this);
    list_ = new ScrollingListView(area_);
    list_->setItemDelegate(new AppRowDelegate(
        [this](const QString& path) {
            // The row gives only a path while select() takes the whole record, so it is searched
            // for among the loaded applications. A path that is no longer there selects nothing.
            for (const AppInfo& a : vm_.apps())
                if (a.path == path) return vm_.select(a);
        },
        list_));
    list_->setModel(rows_);
    // The list's own height hint is ignored: it takes what the fixed area has left and scrolls the
    // rest.
    list_->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Ignored);
    areaColumn->addWidget(list_, 1);
    // Takes the spare height when the list is hidden, keeping the spinner and texts at the top;
    // while the list shows, its stretch of 1 wins.
    areaColumn->addStretch(0);
    column->addWidget(area_);
    setPaneHeight(180);
}

// Fixes only the area under the header and notes, so the pane as a whole is taller than this
// height.
void AppListPane::setPaneHeight(int height) { area_->setFixedHeight(height); }

QSize AppListPane::sizeHint() const { return {320, QWidget::sizeHint().height()}; }

void AppListPane::refresh() {
    const QList<AppInfo> visible = vm_.visible();
    qint64 kb = 0;
    // Adds up the filtered applications only, so the total changes with the tab and the search
    // just as the count does.
    for (const AppInfo& a : visible) kb += a.kb;
    count_->setText(Vantrel::tr("%n ứng dụng", nullptr, int(visible.size())));
    total_->setText(fmt(kb));

    const bool loading = vm_.loading();
    const AppTab tab = vm_.tab();
    loading_->setVisible(loading);
    // At most one of the two empty texts shows, as they ask for opposite tabs; on an empty vendor
    // tab neither does.
    noneUnused_->parentWidget()->setVisible(!loading && tab == AppTab::unused && visible.isEmpty());
    noneMatching_->parentWidget()->setVisible(!loading && tab != AppTab::unused && tab != AppTab::vendor &&
                                              visible.isEmpty());
    // Publishers are what the vendor tab groups by: say when some were not read.
    const int leftOut = vm_.metadataLeftOut();
    leftOut_->parentWidget()->setVisible(!loading && tab == AppTab::vendor && leftOut > 0);
    leftOut_->setText(Vantrel::tr("Bỏ qua %n tệp siêu dữ liệu vượt giới hạn đọc: một số app có thể thiếu nhà phát hành.",
                                  nullptr, leftOut));
    const QString unread = vm_.unreadNote();
    unread_->parentWidget()->setVisible(!loading && !unread.isEmpty());
    unread_->setText(unread);
    // While loading, the model is given no rows, so results of an earlier load do not stand beside
    // the spinner. The current time is passed in along with them.
    rows_->setApps(loading ? QList<AppInfo>{} : visible, tab == AppTab::vendor, vm_.selectedID(), platform::now());
    list_->setVisible(!loading && !visible.isEmpty());
}

}  // namespace vantrel
