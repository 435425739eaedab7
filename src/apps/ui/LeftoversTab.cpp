/*
 * Shows the leftovers the model has found and turns clicks into calls on it. The constructor
 * builds the widgets once; refresh() then reads the visible items and sets the total, the
 * warnings, the rows and what is shown. A tick goes from the row model through a callback to
 * AppsVM and comes back with the items at the next refresh. The tab does not listen to AppsVM
 * itself: its owner must call refresh() after a change, as AppsPage does while this tab is open.
 */
#include "apps/ui/LeftoversTab.h"

#include "apps/AppsVM.h"
#include "apps/LeftoverRowsModel.h"
#include "apps/ui/LeftoverRowDelegate.h"
#include "core/Format.h"
#include "core/Tr.h"
#include "kit/ActivityIndicator.h"
#include "kit/Card.h"
#include "kit/GhostButton.h"
#include "kit/PrimaryButton.h"
#include "kit/ScrollingListView.h"
#include "kit/TextLabel.h"
#include "kit/TextStyle.h"
#include "kit/Toggle.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

namespace vantrel {

LeftoversTab::LeftoversTab(AppsVM& vm, QWidget* parent) : QWidget(parent), vm_(vm) {
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(16);

    auto* header = new Card(12, Card::fillingBox(), this);
    QWidget* h = header->content();
    auto* headerRow = new QHBoxLayout(h);
    headerRow->setContentsMargins(0, 0, 0, 0);
    auto* titles = new QVBoxLayout();
    titles->addWidget(new TextLabel(Vantrel::tr("Dữ liệu còn sót của app đã gỡ"),
                                    textFont(TextStyle::headline, FontDesign::serif), std::nullopt, std::nullopt, h));
    titles->addWidget(new TextLabel(Vantrel::tr("Đoán theo tên/bundle id không khớp app nào đã cài — CÂN NHẮC, chỉ chuyển "
                                                "vào Thùng rác."),
                                    textFont(TextStyle::caption), Theme::secondary, std::nullopt, h));
    headerRow->addLayout(titles, 1);
    showSmall_ = new Toggle(Vantrel::tr("Hiện mục < 1 MB"), h);
    showSmall_->setFont(textFont(TextStyle::callout));
    // `clicked` is sent for the user's clicks and not for setChecked(), so refresh() can set the
    // switch without calling the model back.
    connect(showSmall_, &QCheckBox::clicked, this, [this](bool on) { vm_.setShowSmall(on); });
    headerRow->addWidget(showSmall_, 0, Qt::AlignVCenter);
    // The question opens once the click has finished with the button.
    trash_ = new PrimaryButton(
        QString(), QStringLiteral("trash"), Theme::red, true,
        [this] { QMetaObject::invokeMethod(this, [this] { vm_.confirmLeftovers(); }, Qt::QueuedConnection); }, h);
    headerRow->addWidget(trash_, 0, Qt::AlignVCenter);
    header->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
    column->addWidget(header);

    warning_ = new TextLabel(Vantrel::tr("Một số mục chưa đọc đầy đủ; dung lượng bằng 0 không được dùng để kết luận "
                                         "chúng rỗng."),
                             textFont(TextStyle::caption), Theme::yellow, QStringLiteral("exclamationmark.triangle"),
                             this);
    column->addWidget(warning_);

    packagesNote_ = new TextLabel(Vantrel::tr("Không đọc được danh sách gói đã cài, nên chưa biết dữ liệu nào còn "
                                              "sót: chỉ liệt kê dữ liệu Flatpak và snap. Hãy thử lại sau."),
                                  textFont(TextStyle::caption), Theme::yellow, QStringLiteral("exclamationmark.triangle"),
                                  this);
    column->addWidget(packagesNote_);

    // Shown by refresh() only while ticked items are hidden, so that the user learns why the
    // button's total leaves them out.
    hidden_ = new QWidget(this);
    auto* hiddenRow = new QHBoxLayout(hidden_);
    hiddenRow->setContentsMargins(0, 0, 0, 0);
    hiddenText_ = new TextLabel(QString(), textFont(TextStyle::caption), Theme::yellow,
                                QStringLiteral("line.3.horizontal.decrease.circle"), hidden_);
    hiddenRow->addWidget(hiddenText_, 1, Qt::AlignVCenter);
    showChosen_ = new GhostButton(
        Vantrel::tr("Hiện lựa chọn"), std::nullopt,
        [this] {
            // Both filters are lifted, since either one can hide a ticked item. The emptied query
            // reaches the page's search field at the page's next refresh.
            vm_.setQuery(QString());
            vm_.setShowSmall(true);
        },
        hidden_);
    hiddenRow->addWidget(showChosen_);
    clearChosen_ = new GhostButton(
        Vantrel::tr("Bỏ chọn tất cả"), std::nullopt, [this] { vm_.clearLeftoverSelection(); }, hidden_);
    hiddenRow->addWidget(clearChosen_);
    column->addWidget(hidden_);

    auto* listCard = new Card(0, Card::fillingBox(), this);
    QWidget* l = listCard->content();
    auto* listColumn = new QVBoxLayout(l);
    listColumn->setContentsMargins(0, 0, 0, 0);
    listColumn->setSpacing(0);
    // A wrapper, so that the indicator and the 40-pixel margins around it appear and vanish
    // together.
    loading_ = new QWidget(l);
    {
        auto* box = new QVBoxLayout(loading_);
        box->setContentsMargins(40, 40, 40, 40);
        box->addWidget(labelledActivity(Vantrel::tr("Đang tìm dữ liệu còn sót…"), loading_));
    }
    listColumn->addWidget(loading_);
    none_ = new TextLabel(Vantrel::tr("Không có mục nào."), textFont(TextStyle::body), Theme::secondary, std::nullopt,
                          l);
    none_->setContentsMargins(40, 40, 40, 40);
    listColumn->addWidget(none_);
    // Ticks are reported by id and not by row number, so the right item is changed whatever the
    // filters currently show.
    rows_ = new LeftoverRowsModel(
        true, [this](const QUuid& id, bool on) { vm_.setLeftoverSelected(id, on); }, this);
    list_ = new ScrollingListView(l);
    auto* delegate = new LeftoverRowDelegate(true, list_);
    // Passed on as the tab's own signal; AppsPage puts the text into its message line.
    connect(delegate, &RowDelegate::revealFailed, this, &LeftoversTab::revealFailed);
    list_->setItemDelegate(delegate);
    list_->setModel(rows_);
    listColumn->addWidget(list_);
    listCard->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
    column->addWidget(listCard);
    // Comes last, because refresh() writes to widgets made throughout the constructor, the rows
    // model and the list among them.
    refresh();
}

void LeftoversTab::refresh() {
    // The total and the warning are worked out from the visible items alone. With five ticked
    // items of which the filters hide two, the button's total covers three and the row above the
    // list reports two.
    const QList<Leftover> items = vm_.visibleLeftovers();
    qint64 chosenKB = 0;
    bool anyChosen = false;
    bool incomplete = false;
    for (const Leftover& i : items) {
        if (i.selected) {
            // Ticked items of 300 KB and 200 KB beside an unticked one of 50 KB give 500 KB.
            chosenKB += i.kb;
            // Kept apart from the sum: a ticked item of 0 KB must still enable the button, and its
            // zero may just mean it could not be measured.
            anyChosen = true;
        }
        // One unmeasured item is enough for the warning, ticked or not.
        if (!i.measured) incomplete = true;
    }
    showSmall_->setChecked(vm_.showSmall());
    trash_->setTitle(Vantrel::tr("Chuyển vào Thùng rác (%1)").arg(fmt(chosenKB)));
    trash_->setDisabled(!anyChosen);
    warning_->setVisible(incomplete);
    packagesNote_->setVisible(vm_.packagesUnknown());
    const int hidden = vm_.hiddenSelectedCount();
    hidden_->setVisible(hidden != 0);
    hiddenText_->setText(Vantrel::tr("%n mục đã chọn đang bị ẩn và sẽ không được xử lý.", nullptr, int(hidden)));
    const bool loading = vm_.leftLoading();
    loading_->setVisible(loading);
    // While a search runs, an empty list is not an answer yet, so the empty text waits until
    // loading ends.
    none_->setVisible(!loading && items.isEmpty());
    rows_->setItems(items);
    // Depends on the items and not on loading, so earlier rows stay in view below the indicator
    // during a new search.
    list_->setVisible(!items.isEmpty());
}

}  // namespace vantrel
