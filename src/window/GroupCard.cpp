/*
 * Builds a card of findings and keeps it in step with the model. The constructor makes the header
 * and an empty layout for the rows; update() then takes in the findings, sets the header's box and
 * total, and compares what the rows should show with what they were built for. If that differs,
 * rebuildRows() replaces the rows through findingRow(); otherwise just the tick boxes are set.
 * Clicks run the other way: a box writes the selection to the VM, working out its targets from the
 * VM's items at the moment of the click.
 */
#include "window/GroupCard.h"

#include "core/Format.h"
#include "engine/Texts.h"
#include "core/Tr.h"
#include "engine/VM.h"
#include "kit/ActivityIndicator.h"
#include "kit/Pill.h"
#include "kit/PlainButton.h"
#include "kit/SelectionCheckbox.h"
#include "kit/SymbolTile.h"
#include "kit/Symbols.h"
#include "kit/TextLabel.h"
#include "kit/TextStyle.h"
#include "platform/Reveal.h"
#include "window/CleanSections.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

namespace vantrel {

namespace {

// A text on one line in the secondary colour that shortens itself in the middle when it
// does not fit.
class ElidedLabel : public QWidget {
public:
    ElidedLabel(const QString& text, const QFont& font, QWidget* parent) : QWidget(parent), full_(text) {
        setFont(font);
        // Ignored lets the layout make the label narrower than its text, so a long path does not
        // widen the row.
        setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
        setMinimumWidth(40);
        setFixedHeight(fontMetrics().height());
        setAccessibleName(text);
        setToolTip(text);
    }
    QSize sizeHint() const override { return {fontMetrics().horizontalAdvance(full_), fontMetrics().height()}; }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setPen(Theme::secondary.resolve(this));
        // Shortened at each paint for the width of that moment, so a resize needs no handling of
        // its own; the tooltip keeps the full text.
        p.drawText(rect(), Qt::AlignLeft | Qt::AlignVCenter, fontMetrics().elidedText(full_, Qt::ElideMiddle, width()));
    }

private:
    QString full_;
};

QFont weighted(QFont f, QFont::Weight w) {
    f.setWeight(w);
    return f;
}

// One finding: its lead control, title with pills, reason and path, size and the
// trailing control.
QWidget* findingRow(VM& vm, const Item& item, RowTrail trailKind, QWidget* parent) {
    auto* row = new QWidget(parent);
    auto* line = new QHBoxLayout(row);
    line->setContentsMargins(6, 3, 0, 3);
    line->setSpacing(10);

    // Lead column.
    QWidget* lead = nullptr;
    switch (rowLead(item)) {
    case RowLead::lock: lead = new SymbolIcon(QStringLiteral("lock.fill"), Theme::secondary, 14, row); break;
    case RowLead::marker: lead = new SymbolIcon(QStringLiteral("info.circle"), Theme::secondary, 14, row); break;
    case RowLead::hourglass:
        lead = new SymbolIcon(QStringLiteral("hourglass"), Theme::yellow, 14, row);
        lead->setToolTip(Vantrel::tr("Tạm khoá vì có thể đang được dùng"));
        break;
    case RowLead::checkbox: {
        // Copied because the click comes long after this call, when the item referred to here may
        // have been replaced. The targets are then found by id in the items the model holds at
        // that time.
        const QUuid id = item.id;
        lead = new SelectionCheckbox(itemTitle(item.path), item.selected, false, true, [&vm, id](bool v) {
            vm.setItemsSelected(rowTargets(vm.items(), id), v);
        }, row);
        // The key under which update() looks this box up to set its tick without building the row
        // again; both places must form the name in the same way.
        lead->setObjectName(id.toString());
        lead->setFixedSize(22, 20);
        break;
    }
    }
    auto* leadColumn = new QWidget(row);
    // A fixed width whatever the lead control is, so that the titles of all rows start at the same
    // place.
    leadColumn->setFixedWidth(22);
    auto* leadLayout = new QVBoxLayout(leadColumn);
    leadLayout->setContentsMargins(0, 0, 0, 0);
    lead->setParent(leadColumn);
    leadLayout->addWidget(lead, 0, Qt::AlignHCenter | Qt::AlignTop);
    line->addWidget(leadColumn, 0, Qt::AlignTop);

    // Title, reason, path.
    auto* texts = new QWidget(row);
    auto* stack = new QVBoxLayout(texts);
    stack->setContentsMargins(0, 0, 0, 0);
    stack->setSpacing(2);
    auto* titleLine = new QHBoxLayout();
    titleLine->setContentsMargins(0, 0, 0, 0);
    auto* title = new QLabel(itemTitle(item.path), texts);
    // The title comes from a file path: characters that look like markup must appear as they are.
    title->setTextFormat(Qt::PlainText);
    title->setFont(weighted(textFont(TextStyle::callout), QFont::Medium));
    titleLine->addWidget(title);
    if (item.orphan) titleLine->addWidget(new Pill(Vantrel::tr("CHƯA XÁC ĐỊNH"), Theme::yellow, texts));
    if (item.inUse) titleLine->addWidget(new Pill(Vantrel::tr("TẠM KHOÁ"), Theme::yellow, texts));
    titleLine->addStretch(1);
    stack->addLayout(titleLine);
    stack->addWidget(new TextLabel(item.why, textFont(TextStyle::caption), Theme::secondary, std::nullopt, texts));
    stack->addWidget(new ElidedLabel(item.display(), textFont(TextStyle::caption2), texts));
    // This is the one column that stretches: it takes the spare width and keeps the size and the
    // trailing control at the right edge.
    line->addWidget(texts, 1);

    auto* size = new QLabel(fmt(item.kb), row);
    size->setFont(weighted(textFont(TextStyle::body), QFont::Bold));
    line->addWidget(size, 0, Qt::AlignTop);

    // Trailing column.
    QWidget* trail = nullptr;
    switch (trailKind) {
    case RowTrail::removing:
        trail = new ActivityIndicator(14, row);
        trail->setToolTip(Vantrel::tr("Đang xoá…"));
        break;
    case RowTrail::waiting:
        trail = new SymbolIcon(QStringLiteral("clock"), Theme::secondary, 14, row);
        trail->setToolTip(Vantrel::tr("Chờ xoá"));
        break;
    case RowTrail::reveal: {
        const QString p = item.path;
        trail = new PlainButton(QStringLiteral("folder"), QString(), textFont(TextStyle::body), Theme::secondary,
                                [p] { platform::revealInFileManager(p); }, row);
        trail->setAccessibleName(Vantrel::tr("Mở trong Finder") + QStringLiteral(" · ") + itemTitle(p));
        trail->setToolTip(trail->accessibleName());
        break;
    }
    }
    auto* trailColumn = new QWidget(row);
    trailColumn->setFixedWidth(18);
    auto* trailLayout = new QVBoxLayout(trailColumn);
    trailLayout->setContentsMargins(0, 0, 0, 0);
    trail->setParent(trailColumn);
    trailLayout->addWidget(trail, 0, Qt::AlignCenter);
    line->addWidget(trailColumn, 0, Qt::AlignTop);
    return row;
}

QWidget* expandingBox() {
    auto* w = new QWidget;
    w->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    return w;
}

}  // namespace

GroupCard::GroupCard(VM& vm, const Style& style, QWidget* extra, QWidget* parent)
    : Card(18, expandingBox(), parent), vm_(vm), style_(style) {
    // Taller than its one-line size when reasons wrap: the page's layout gives a card the
    // height its text needs at the width it gets.
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    auto* stack = new QVBoxLayout(content());
    stack->setContentsMargins(0, 0, 0, 0);
    stack->setSpacing(10);

    auto* header = new QHBoxLayout();
    header->setContentsMargins(0, 0, 0, 0);
    // The callback reads items_ when it is clicked, so it acts on the findings of the latest
    // update() although it is set up once, before there are any.
    box_ = new SelectionCheckbox(style.title, false, false, true, [this](bool v) {
        vm_.setItemsSelected(cardTargets(vm_.items(), items_), v);
    }, content());
    box_->setFixedSize(22, 20);
    header->addWidget(box_);
    header->addWidget(new SymbolTile(style.icon, style.color, content()));
    auto* title = new QLabel(style.title, content());
    title->setTextFormat(Qt::PlainText);
    title->setFont(textFont(TextStyle::headline, FontDesign::serif));
    header->addWidget(title);
    header->addWidget(new Pill(style.badge, style.color, content()));
    header->addStretch(1);
    // The extra control is optional; given one, the card's content becomes its parent and so
    // deletes it along with itself.
    if (extra) {
        extra->setParent(content());
        header->addWidget(extra);
    }
    total_ = new TextLabel(QString(), weighted(textFont(TextStyle::title3), QFont::Bold), std::nullopt, std::nullopt,
                           content());
    header->addWidget(total_);
    stack->addLayout(header);

    rows_ = new QVBoxLayout();
    rows_->setContentsMargins(0, 0, 0, 0);
    rows_->setSpacing(10);
    stack->addLayout(rows_);
}

void GroupCard::update(const QList<Item>& items, qint64 total) {
    // Stored even when the rows stay as they are, because the header box's callback and items()
    // read this list.
    items_ = items;
    const BoxState state = headerState(items_);
    box_->setValue(style_.title, state == BoxState::on, state == BoxState::mixed, true);
    // The first finding's level decides for the whole card: at Level::never the header offers no
    // box.
    box_->setVisible(!items_.isEmpty() && items_.first().level != Level::never);
    total_->setText(fmt(total));

    // The selection is left out on purpose, since including it would rebuild the rows at every
    // tick. The order counts: the same findings sorted differently make another list and so new
    // rows. The trail is worked out from the VM's deletion state, so a deletion that moves on to
    // another path can change a row whose item is unchanged.
    QList<RowLook> looks;
    for (const Item& it : std::as_const(items_))
        looks << RowLook{it.id,     it.path,     it.level, it.why, it.kb, it.orphan, it.noDelete, it.inUse,
                         int(rowTrail(it.path, vm_.deletingPath(), vm_.deleting()))};
    if (looks == looks_) {
        // Only the selection can differ: the boxes show it in place, keeping focus.
        for (const Item& it : std::as_const(items_))
            if (auto* box = content()->findChild<SelectionCheckbox*>(it.id.toString()))
                box->setValue(itemTitle(it.path), it.selected, false, true);
        return;
    }
    // Must come before rebuildRows(), which takes each row's trail from looks_.
    looks_ = looks;
    rebuildRows();
}

void GroupCard::rebuildRows() {
    // The old rows go once the event that led here (perhaps a click on one of them) has
    // finished with them.
    while (QLayoutItem* old = rows_->takeAt(0)) {
        if (QWidget* w = old->widget()) {
            // deleteLater() waits for the event loop; without hiding it the old row would stay
            // visible among the new ones until then.
            w->hide();
            w->deleteLater();
        }
        // takeAt() hands the layout item to the caller. Deleting it does not delete the widget,
        // which goes by deleteLater().
        delete old;
    }
    // items_ and looks_ run in parallel: update() makes one look per item in the same order, so
    // one index serves both.
    for (qsizetype i = 0; i < items_.size(); ++i)
        rows_->addWidget(findingRow(vm_, items_[i], RowTrail(looks_[i].trail), content()));
}

}  // namespace vantrel
