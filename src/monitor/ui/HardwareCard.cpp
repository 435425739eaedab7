/*
 * Lays out a hardware table and, beside it, a battery card 340 wide, and fills both from the
 * monitor's reading. Coming on screen hands the list of screens to the monitor, whose hardwareRead
 * signal then leads to showFacts. Each reading rebuilds the tables' rows from nothing, while the
 * cards and the battery's figure and bar are made once and updated. The battery card starts hidden
 * and appears with the first reading that has a battery.
 */
#include "monitor/ui/HardwareCard.h"

#include "core/Tr.h"
#include "kit/Card.h"
#include "kit/ProgressBar.h"
#include "kit/SymbolTile.h"
#include "kit/TextLabel.h"
#include "kit/TextStyle.h"
#include "monitor/SystemVM.h"
#include "monitor/ui/CardHeading.h"

#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QScreen>
#include <QVBoxLayout>

namespace vantrel {

HardwareCard::HardwareCard(SystemVM& sys, QWidget* parent) : QWidget(parent), sys_(sys) {
    // With `this` as context, the connection ends with the widget. A signal that comes while
    // hardware() is still empty changes nothing.
    connect(&sys_, &SystemVM::hardwareRead, this, [this] {
        if (sys_.hardware()) showFacts(*sys_.hardware(), sys_.battery());
    });
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(16);
    row->setAlignment(Qt::AlignTop);

    auto* hardware = new Card(18, Card::fillingBox(), this);
    auto* column = new QVBoxLayout(hardware->content());
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(8);
    column->addLayout(cardHeading(QStringLiteral("desktopcomputer"), Vantrel::tr("Phần cứng"), Theme::lightBlue,
                                  hardware->content()));
    hardwareRows_ = new QGridLayout();
    hardwareRows_->setHorizontalSpacing(0);
    hardwareRows_->setVerticalSpacing(8);
    column->addLayout(hardwareRows_);
    column->addStretch(1);
    row->addWidget(hardware, 1, Qt::AlignTop);

    // Fixed at 340 with no stretch, beside a hardware card with stretch 1: when this one is hidden
    // it takes no room and the hardware card gets the whole row.
    battery_ = new Card(18, Card::fillingBox(), this);
    battery_->setFixedWidth(340);
    batteryContent_ = battery_->content();
    auto* batteryColumn = new QVBoxLayout(batteryContent_);
    batteryColumn->setContentsMargins(0, 0, 0, 0);
    batteryColumn->setSpacing(8);
    batteryHeading_ = new QWidget(batteryContent_);
    batteryColumn->addWidget(batteryHeading_);
    percent_ = new TextLabel(QString(), figureFont(28), std::nullopt, std::nullopt, batteryContent_);
    batteryColumn->addWidget(percent_);
    charge_ = new ProgressBar(0, Theme::green, 6, batteryContent_);
    batteryColumn->addWidget(charge_);
    batteryRows_ = new QGridLayout();
    batteryRows_->setHorizontalSpacing(0);
    batteryRows_->setVerticalSpacing(8);
    batteryColumn->addLayout(batteryRows_);
    batteryColumn->addStretch(1);
    battery_->hide();
    row->addWidget(battery_, 0, Qt::AlignTop);
}

// A screen that reports no model goes by its output name. Otherwise maker and model are joined,
// and trimming drops the leading space when the maker is empty. The size is turned from logical
// into device pixels: 1440 x 900 at a ratio of 2 gives 2880 x 1800.
QList<ScreenFacts> HardwareCard::screens() {
    QList<ScreenFacts> out;
    for (const QScreen* screen : QGuiApplication::screens()) {
        const QString name = screen->model().isEmpty()
                                 ? screen->name()
                                 : (screen->manufacturer() + QLatin1Char(' ') + screen->model()).trimmed();
        out << ScreenFacts{screen->name(), name, screen->size() * screen->devicePixelRatio()};
    }
    return out;
}

void HardwareCard::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (event->spontaneous()) return;  // the window came back: the card itself did not
    sys_.readHardware(screens());
}

// Empties the grid and fills it again, so a shorter list leaves no old rows behind. A layout item
// does not own its widget, hence the two deletes. The grid must already sit in a widget's layout,
// as parentWidget() supplies the new labels' parent.
void HardwareCard::fillRows(QGridLayout* grid, const QList<InfoRow>& rows) {
    while (QLayoutItem* item = grid->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    QWidget* owner = grid->parentWidget();
    const QFont font = textFont(TextStyle::callout);
    for (int i = 0; i < rows.size(); ++i) {
        auto* label = new TextLabel(rows[i].label, font, Theme::secondary, std::nullopt, owner);
        label->setFixedWidth(120);
        grid->addWidget(label, i, 0, Qt::AlignTop | Qt::AlignLeft);
        auto* value = new QLabel(rows[i].value, owner);
        value->setFont(font);
        value->setWordWrap(true);
        value->setTextInteractionFlags(Qt::TextSelectableByMouse);
        grid->addWidget(value, i, 1, Qt::AlignTop);
    }
    grid->setColumnStretch(1, 1);
}

void HardwareCard::showFacts(const HardwareInfo& hw, const std::optional<BatteryInfo>& bat) {
    fillRows(hardwareRows_, hardwareRows(hw));
    battery_->setVisible(bat.has_value());
    if (!bat) return;
    // The heading's symbol follows the charging state: it is built again with the rows.
    auto* column = static_cast<QVBoxLayout*>(batteryContent_->layout());
    // The index is taken before the delete, which also removes the widget from the layout;
    // afterwards indexOf would give -1 and the heading would land at the end of the column.
    const int at = column->indexOf(batteryHeading_);
    delete batteryHeading_;
    batteryHeading_ = new QWidget(batteryContent_);
    batteryHeading_->setLayout(
        cardHeading(bat->charging ? QStringLiteral("battery.100.bolt") : QStringLiteral("battery.75"),
                    Vantrel::tr("Pin"), Theme::green, batteryHeading_));
    column->insertWidget(at, batteryHeading_);
    percent_->setText(batteryPercentText(*bat));
    charge_->setFraction(bat->percent / 100.0);
    charge_->setColor(batteryLow(*bat) ? Theme::red : Theme::green);
    fillRows(batteryRows_, batteryRows(*bat));
}

}  // namespace vantrel
