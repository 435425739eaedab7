/*
 * Builds the widgets once in the constructor and afterwards only refills them: refresh() reads the
 * selection, its related files and the loading state from the view model and sets texts, colours
 * and visibility. User actions go the other way, as ticks and uninstall requests passed to the
 * view model, while reveal failures leave as a signal. The buttons read shownPath_ and command_
 * when clicked, so refresh() must keep both in step with the shown application. The height follows
 * the content through naturalHeight() and sizeHint(), which is why changes of content or width end
 * in updateGeometry().
 */
#include "apps/ui/AppDetailPane.h"

#include "apps/AppKindTexts.h"
#include "apps/AppsVM.h"
#include "apps/LeftoverRowsModel.h"
#include "apps/Uninstall.h"
#include "apps/ui/LeftoverRowDelegate.h"
#include "core/Format.h"
#include "core/Home.h"
#include "core/Tr.h"
#include "core/RelativeDate.h"
#include "apps/AppFactsTexts.h"
#include "kit/ActivityIndicator.h"
#include "kit/AppIcon.h"
#include "kit/Card.h"
#include "kit/FittedListView.h"
#include "kit/Pill.h"
#include "kit/PlainButton.h"
#include "kit/PrimaryButton.h"
#include "kit/RevealItem.h"
#include "kit/TextLabel.h"
#include "kit/TextStyle.h"
#include "kit/ThinScrollBar.h"

#include <QHBoxLayout>
#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QPainter>
#include <QResizeEvent>
#include <QScrollArea>
#include <QVBoxLayout>

namespace vantrel {

namespace {

constexpr int kIconSide = 56;
constexpr int kFooterGap = 18;    // between the scrolling facts and the footer
constexpr int kBodyMinimum = 60;  // the least of the facts shown above the footer

// A hairline across the card.
class DetailRule : public QWidget {
public:
    explicit DetailRule(QWidget* parent) : QWidget(parent) { setFixedHeight(1); }

protected:
    void paintEvent(QPaintEvent*) override { QPainter(this).fillRect(rect(), Theme::line.resolve(this)); }
};

QFont boldTitle() {
    QFont f = textFont(TextStyle::title2, FontDesign::serif);
    f.setWeight(QFont::Bold);
    return f;
}

}  // namespace

AppDetailPane::AppDetailPane(AppsVM& vm, QWidget* parent) : QWidget(parent), vm_(vm) {
    auto* pane = new QVBoxLayout(this);
    pane->setContentsMargins(0, 0, 0, 0);
    pane->setSpacing(0);
    placeholder_ = placeholderCard(this);
    pane->addWidget(placeholder_);

    // The card's facts and related files scroll within the pane's height; the footer with
    // the uninstall button stays below them, always whole.
    detail_ = new Card(18, nullptr, this);
    // The cast is unchecked: it relies on a Card made this way having a QVBoxLayout.
    auto* card = static_cast<QVBoxLayout*>(detail_->layout());
    card->setSpacing(kFooterGap);
    body_ = new QScrollArea(detail_);
    body_->setFrameShape(QFrame::NoFrame);
    // The content takes the viewport's width, so long texts wrap instead of needing the horizontal
    // bar that is switched off below.
    body_->setWidgetResizable(true);
    body_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    body_->setVerticalScrollBar(new ThinScrollBar(Qt::Vertical, body_));
    body_->viewport()->setAutoFillBackground(false);
    body_->setMinimumHeight(kBodyMinimum);
    auto* c = new QWidget(body_);
    auto* column = new QVBoxLayout(c);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(12);
    addHeader(column, c);
    addFigures(column, c);
    addRelatedFiles(column, c);
    column->addStretch(1);
    body_->setWidget(c);
    c->setAutoFillBackground(false);  // the card shows through, once the area has set it
    // The stretch gives the facts the spare height and makes them the part that shrinks; the
    // footer keeps its own height.
    card->addWidget(body_, 1);
    footer_ = footerRow(detail_);
    card->addWidget(footer_);
    pane->addWidget(detail_);
    // Must come last: refresh() touches widgets from each of the builders above, and the member
    // pointers have no value before those have run.
    refresh();
}

// Adds up the card's parts by hand, measuring the widget inside the scroll area, since the area's
// own size hint does not stand for its full content. With margins of 18 and a width of 400, the
// content is measured at 364; a body of 500 and a footer of 40 then give 18 + 500 + 18 + 40 + 18 =
// 594.
int AppDetailPane::naturalHeight(int width) const {
    // isVisibleTo() asks whether the card would show along with the pane, so the answer is right
    // even before the pane itself is on screen; isVisible() would be false then.
    if (!detail_->isVisibleTo(this)) {
        const QSize hint = placeholder_->sizeHint();
        return placeholder_->hasHeightForWidth() ? placeholder_->heightForWidth(width) : hint.height();
    }
    const QMargins m = detail_->layout()->contentsMargins();
    // At least 1, so that a pane narrower than its margins never asks for the height at a zero or
    // negative width.
    const int inner = std::max(1, width - m.left() - m.right());
    const QWidget* body = body_->widget();
    const int bodyHeight = body->hasHeightForWidth() ? body->heightForWidth(inner) : body->sizeHint().height();
    const int footerHeight = footer_->hasHeightForWidth() ? footer_->heightForWidth(inner) : footer_->sizeHint().height();
    return m.top() + bodyHeight + kFooterGap + footerHeight + m.bottom();
}

// Before the pane is shown its width means little, so the height is worked out for the hinted
// width; later the real width counts. The maximum height caps the result: a natural height of 900
// under a maximum of 600 gives 600, and the facts scroll.
QSize AppDetailPane::sizeHint() const {
    const int hintWidth = QWidget::sizeHint().width();
    const int width = this->width() > 0 && isVisible() ? this->width() : hintWidth;
    return {hintWidth, std::min(naturalHeight(width), maximumHeight())};
}

void AppDetailPane::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // Wrapped texts take another height at another width: ask for it.
    if (event->size().width() != event->oldSize().width()) updateGeometry();
}

Card* AppDetailPane::placeholderCard(QWidget* parent) {
    auto* card = new Card(18, Card::fillingBox(), parent);
    QWidget* c = card->content();
    auto* column = new QVBoxLayout(c);
    column->setContentsMargins(40, 40, 40, 40);
    column->setSpacing(10);
    column->addWidget(new SymbolIcon(QStringLiteral("square.grid.2x2"), Theme::secondary, 40, c), 0, Qt::AlignHCenter);
    column->addWidget(new TextLabel(Vantrel::tr("Chọn một ứng dụng để xem tệp liên quan và gỡ sạch."),
                                    textFont(TextStyle::body), Theme::secondary, std::nullopt, c),
                      0, Qt::AlignHCenter);
    column->addWidget(new TextLabel(Vantrel::tr("App của Apple được ẩn (không gỡ được)."), textFont(TextStyle::caption),
                                    Theme::secondary, std::nullopt, c),
                      0, Qt::AlignHCenter);
    return card;
}

// Creates the header's labels without text; refresh() fills them in. The name, version, drive,
// path and kind stand in one column beside the icon, with the copy button under them.
void AppDetailPane::addHeader(QVBoxLayout* column, QWidget* c) {
    auto* header = new QHBoxLayout();
    header->setSpacing(14);
    icon_ = new QLabel(c);
    icon_->setFixedSize(kIconSide, kIconSide);
    header->addWidget(icon_);
    auto* facts = new QVBoxLayout();
    facts->setSpacing(3);
    name_ = new TextLabel(QString(), boldTitle(), std::nullopt, std::nullopt, c);
    version_ = new TextLabel(QString(), textFont(TextStyle::caption), Theme::secondary, std::nullopt, c);
    volume_ = new TextLabel(QString(), textFont(TextStyle::caption), Theme::secondary, std::nullopt, c);
    path_ = new TextLabel(QString(), textFont(TextStyle::caption), Theme::secondary, std::nullopt, c);
    path_->setSelectable(true);
    kind_ = new TextLabel(QString(), textFont(TextStyle::caption), std::nullopt, std::nullopt, c);
    kind_->setSelectable(true);
    for (QWidget* w : {static_cast<QWidget*>(name_), static_cast<QWidget*>(version_), static_cast<QWidget*>(volume_),
                       static_cast<QWidget*>(path_), static_cast<QWidget*>(kind_)})
        facts->addWidget(w);
    // Copies exactly the removal command, without the sentence around it.
    copyCommand_ = new PlainButton(
        QStringLiteral("doc.on.doc"), Vantrel::tr("Sao chép lệnh sudo"), textFont(TextStyle::caption), Theme::blue,
        [this] { QGuiApplication::clipboard()->setText(command_); }, c);
    facts->addWidget(copyCommand_, 0, Qt::AlignLeft);
    header->addLayout(facts, 1);
    auto* reveal = new PlainButton(
        QStringLiteral("folder"), QString(), textFont(TextStyle::body), Theme::secondary,
        [this] {
            // The path is read at the click as well. A failure is passed on as a signal, leaving
            // it to the pane's owner to show the message.
            revealItem(shownPath_, this, [this](const QString& message) { Q_EMIT revealFailed(message); });
        },
        c);
    // The button has only a symbol, so a screen reader would have no name to read without this.
    reveal->setAccessibleName(Vantrel::tr("Mở trong Finder"));
    header->addWidget(reveal, 0, Qt::AlignVCenter);
    column->addLayout(header);
}

void AppDetailPane::addFigures(QVBoxLayout* column, QWidget* c) {
    auto* sizes = new QHBoxLayout();
    appSize_ = new Pill(QString(), Theme::blue, c);
    relatedSize_ = new Pill(QString(), Theme::purple, c);
    sizes->addWidget(appSize_);
    sizes->addWidget(relatedSize_);
    sizes->addStretch(1);
    column->addLayout(sizes);

    auto* advice = new QHBoxLayout();
    advice_ = new Pill(QString(), Theme::yellow, c);
    advice->addWidget(advice_);
    advice->addStretch(1);
    lastUsed_ = new TextLabel(QString(), textFont(TextStyle::caption), Theme::secondary, std::nullopt, c);
    advice->addWidget(lastUsed_);
    column->addLayout(advice);
    column->addWidget(new DetailRule(c));
}

// The spinner, the "none found" text and the list share one place in the column; refresh() decides
// which of them show.
void AppDetailPane::addRelatedFiles(QVBoxLayout* column, QWidget* c) {
    warning_ = new TextLabel(Vantrel::tr("Một số dung lượng chưa đo đầy đủ. Tổng hiển thị có thể thiếu."),
                             textFont(TextStyle::caption), Theme::yellow, QStringLiteral("exclamationmark.triangle"), c);
    column->addWidget(warning_);
    column->addWidget(new TextLabel(Vantrel::tr("Dữ liệu liên quan — tuỳ chọn"),
                                    textFont(TextStyle::headline, FontDesign::serif), std::nullopt, std::nullopt, c));
    column->addWidget(new TextLabel(Vantrel::tr("Mặc định chỉ gỡ ứng dụng. Chọn thêm dữ liệu nếu bạn muốn bỏ cả cài đặt "
                                                "hoặc tài liệu trong app; có thể để lại để dùng khi cài lại."),
                                    textFont(TextStyle::caption), Theme::secondary, std::nullopt, c));
    loading_ = new QWidget(c);
    {
        auto* box = new QHBoxLayout(loading_);
        box->setContentsMargins(20, 20, 20, 20);
        box->addWidget(new ActivityIndicator(16, loading_), 0, Qt::AlignCenter);
    }
    column->addWidget(loading_);
    none_ = new TextLabel(Vantrel::tr("Không tìm thấy tệp liên quan."), textFont(TextStyle::body), Theme::secondary,
                          std::nullopt, c);
    column->addWidget(none_);

    // The callback hands a tick to the view model by the file's id and changes nothing in the pane
    // itself; the sizes, the total and the uninstall button follow at the next refresh().
    rows_ = new LeftoverRowsModel(
        false, [this](const QUuid& id, bool on) { vm_.setRelatedSelected(id, on); }, this);
    list_ = new FittedListView(c);
    auto* delegate = new LeftoverRowDelegate(false, list_);
    connect(delegate, &RowDelegate::revealFailed, this, &AppDetailPane::revealFailed);
    list_->setItemDelegate(delegate);
    list_->setModel(rows_);
    column->addWidget(list_);
}

QWidget* AppDetailPane::footerRow(QWidget* parent) {
    auto* box = new QWidget(parent);
    auto* footer = new QHBoxLayout(box);
    footer->setContentsMargins(0, 0, 0, 0);
    total_ = new TextLabel(QString(), textFont(TextStyle::caption), Theme::secondary, std::nullopt, box);
    footer->addWidget(total_, 1);
    // The questions open once the click has finished with the button.
    uninstall_ = new PrimaryButton(
        Vantrel::tr("Gỡ ứng dụng"), QStringLiteral("trash"), Theme::red, false,
        [this] {
            // Posts the request to the event loop with the pane as its context, so Qt drops it if
            // the pane is destroyed first. The selection is read when the request runs, and
            // nothing is asked if none is left by then.
            QMetaObject::invokeMethod(
                this,
                [this] {
                    if (const std::optional<AppInfo> info = vm_.selected()) vm_.askUninstall(*info);
                },
                Qt::QueuedConnection);
        },
        box);
    footer->addWidget(uninstall_, 0, Qt::AlignVCenter);
    return box;
}

// Brings each changing part of the pane in line with the view model. It can be called at any time
// after construction, and repeated calls with the same state give the same result.
void AppDetailPane::refresh() {
    const std::optional<AppInfo> info = vm_.selectedVisible();
    placeholder_->setVisible(!info);
    detail_->setVisible(info.has_value());
    if (!info) {
        // Empties the list so it does not hold on to the last application's files. shownPath_ and
        // command_ keep their old values here, which does no harm because their buttons are hidden
        // with the card.
        rows_->setItems({});
        updateGeometry();
        return;
    }
    shownPath_ = info->path;
    const QIcon icon = appIcon(info->iconName);
    // A hidden label takes no room in the layout, so without an icon the texts move to the left
    // edge.
    icon_->setVisible(!icon.isNull());
    // Asking for the pixmap at the screen's pixel ratio keeps the icon sharp on high-density
    // displays.
    if (!icon.isNull()) icon_->setPixmap(icon.pixmap(QSize(kIconSide, kIconSide), devicePixelRatioF()));
    name_->setText(info->name);
    version_->setText(appIdLine(info->bundleID, info->version));
    if (info->external) {
        volume_->setText(Vantrel::tr("Ổ ngoài: %1 — gỡ app giải phóng ổ ngoài; tệp liên quan ~/Library vẫn nằm ở ổ chính")
                             .arg(info->volume));
        // The label is reused from one application to the next, so both branches set the colour;
        // otherwise purple would stay on after an external application.
        volume_->setColor(Theme::purple);
    } else {
        volume_->setText(Vantrel::tr("Ổ chính: %1").arg(info->volume));
        volume_->setColor(Theme::secondary);
    }
    path_->setText(displayPath(info->path));
    kind_->setText(appKindDetail(*info));
    command_ = AppsVM::removalCommand(*info);
    copyCommand_->setVisible(!command_.isEmpty());

    const QList<Leftover>& related = vm_.related();
    qint64 selectedKB = 0;
    // Counted apart from the size, because a ticked file may measure 0 KB and still be something
    // to remove.
    qsizetype selectedCount = 0;
    // Raised by the application or any related file that was not fully measured, ticked or not.
    // With files of 300 KB ticked and 200 KB unticked, selectedKB is 300 and selectedCount 1,
    // while an unmeasured second file still brings up the warning.
    bool incomplete = !info->measured;
    for (const Leftover& l : related) {
        if (l.selected) {
            selectedKB += l.kb;
            ++selectedCount;
        }
        if (!l.measured) incomplete = true;
    }
    // An entry that starts a shared program shows no size and no last use of its own.
    const QString size = appSizeText(*info);
    // The size text only decides whether the pill shows; the figure in it comes from info->kb.
    appSize_->setVisible(!size.isEmpty());
    appSize_->setText(Vantrel::tr("ỨNG DỤNG %1").arg(fmt(info->kb)));
    relatedSize_->setText(Vantrel::tr("TỆP LIÊN QUAN %1").arg(fmt(selectedKB)));
    lastUsed_->setText(lastOpenedText(*info));
    lastUsed_->setVisible(!lastUsed_->text().isEmpty());
    warning_->setVisible(incomplete);

    const bool loading = vm_.relatedLoading();
    loading_->setVisible(loading);
    // An empty list means "none found" only once loading has ended; before that the spinner shows
    // alone. Rows that are already there stay visible during loading.
    none_->setVisible(!loading && related.isEmpty());
    rows_->setItems(related);
    list_->setVisible(!related.isEmpty());
    advice_->setText(appAdvice(*info));
    total_->setText(uninstallSummary(*info, selectedKB));
    // An application nothing here can remove (an entry nothing installed, a bundle
    // outside the application folders, a package with no related file chosen) offers no
    // uninstall that would do nothing.
    uninstall_->setDisabled(loading || !bundleMayMove(*info) || !uninstallHasWork(*info, selectedCount));
    // Texts and rows may have changed the natural height without any change of width, which
    // resizeEvent() would not notice.
    updateGeometry();
}

}  // namespace vantrel
