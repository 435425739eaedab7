/*
 * Describes how the rows of four lists are laid out, painted and clicked. Each public function
 * starts from one of two frames, dividedRows or spacedRows, then fills in lead cells, trail cells
 * and text lines. The lambdas stored there read roles from the index they are given, so no row's
 * data is kept and one description serves a whole list. Handlers passed in are moved into the
 * cells that call them. Fonts, measured sizes and button titles are fixed when the description is
 * built.
 */
#include "optimizer/ui/OptRowColumns.h"

#include "core/Level.h"
#include "core/Tr.h"
#include "engine/Texts.h"
#include "kit/AppIcon.h"
#include "kit/LevelColor.h"
#include "kit/ProgressBar.h"
#include "kit/RowButton.h"
#include "kit/RowCells.h"
#include "kit/RowSwitch.h"
#include "kit/Symbols.h"
#include "kit/TextStyle.h"
#include "optimizer/ConsumerRowsModel.h"
#include "optimizer/HungRowsModel.h"
#include "optimizer/LoginRowsModel.h"
#include "optimizer/ServiceRowsModel.h"
#include "optimizer/ui/OptRowParts.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>

namespace vantrel {

namespace {

// Side of the icon cell; appIconLook is given 4 less, so 24 within 28.
constexpr int kIcon = 28;
// The action, processor and memory cells of a consumer row share this width.
constexpr int kFigureW = 80;

RowCell optIconCell(int iconRole, const QString& fallback) {
    RowCell cell;
    cell.width = kIcon;
    cell.height = kIcon;
    cell.gap = 12;
    // The role and the fallback are captured by value because the look is called long after this
    // function has returned.
    cell.look = [iconRole, fallback](const QModelIndex& index) {
        return appIconLook(index.data(iconRole).toString(), fallback, kIcon - 4, Theme::secondary);
    };
    return cell;
}

// The frame of the lists of units and login items: a padded row under a full-width
// hairline, the last one too.
RowColumns dividedRows(RowAlign align, int lineGap) {
    RowColumns c;
    c.pad = QMargins(16, 9, 16, 9);
    c.gap = 12;
    c.align = align;
    c.lineGap = lineGap;
    c.divider = RowColumns::Divider::full;
    c.dividerUnderLast = true;
    c.dividerRoom = 1;
    c.minTextRoom = 40;
    return c;
}

// The frame of the lists of processes: unpadded rows 10 apart, centred on their band.
RowColumns spacedRows(int lineGap) {
    RowColumns c;
    c.pad = QMargins(0, 0, 0, 0);
    c.gap = 12;
    c.align = RowAlign::centre;
    c.lineGap = lineGap;
    c.rowGap = 10;
    c.minTextRoom = 40;
    return c;
}

// The level comes first, then the unclassified mark if the unit is not known, then the state. An
// unknown unit that is switched off gets three pills, a known one two. The painted title and the
// accessible text both take their pills from here, so a change shows in both.
QList<RowPill> servicePills(const QModelIndex& index) {
    const Level level = Level(index.data(ServiceRowsModel::LevelRole).toInt());
    QList<RowPill> pills{{serviceLevelName(level), levelColor(level)}};
    if (!index.data(ServiceRowsModel::KnownRole).toBool()) pills << RowPill{Vantrel::tr("CHƯA PHÂN LOẠI"), Theme::gray};
    // The role carries the enum as an int. There is no default branch, so a value outside these
    // cases adds no state pill.
    switch (ServiceRowsModel::RowState(index.data(ServiceRowsModel::StateRole).toInt())) {
    case ServiceRowsModel::RowState::running: pills << RowPill{Vantrel::tr("ĐANG CHẠY"), Theme::lightBlue}; break;
    case ServiceRowsModel::RowState::on: pills << RowPill{Vantrel::tr("BẬT"), Theme::lightBlue}; break;
    case ServiceRowsModel::RowState::off: pills << RowPill{Vantrel::tr("ĐÃ TẮT"), Theme::gray}; break;
    // A state with no fixed word here shows the text supplied by the model.
    case ServiceRowsModel::RowState::other:
        pills << RowPill{index.data(ServiceRowsModel::StateTextRole).toString(), Theme::gray};
        break;
    }
    return pills;
}

RowCell serviceStatusCell() {
    return paintedCell(9, 14, 12,
                       [](QPainter& painter, const QRect& rect, const QModelIndex& index, const RowPaint& rp) {
                           // The running process is asked first: a switched-off unit that still runs is green.
                           std::optional<Theme::Color> fill;
                           // When the unit is neither running nor enabled, fill stays empty and
                           // only the ring is drawn.
                           if (index.data(ServiceRowsModel::RunningRole).toBool())
                               fill = Theme::green;
                           else if (index.data(ServiceRowsModel::EnabledRole).toBool())
                               fill = Theme::gray;
                           // The dot is 9 high in a cell of 14, so the 5 left over go above it: it
                           // sits lower in a row that is aligned to its top.
                           paintStatusDot(painter, QRectF(rect.x(), rect.y() + 5, 9, 9), fill, rp.dark);
                       });
}

// The switch, or the lock of a unit that must stay.
RowCell serviceSwitchCell(OptRowCall toggle) {
    return rowSwitchCell(8, [](const QModelIndex& index) {
        // A unit without a switch leaves here with a lock, so the enabled and switchable roles
        // matter only for units that have one.
        if (!index.data(ServiceRowsModel::HasSwitchRole).toBool())
            return symbolLook(QStringLiteral("lock.fill"), Theme::secondary, 14);
        RowLook look = rowSwitchLook(index.data(ServiceRowsModel::EnabledRole).toBool(),
                                     index.data(ServiceRowsModel::SwitchableRole).toBool(),
                                     index.data(ServiceRowsModel::LabelRole).toString());
        look.tip = look.label;
        return look;
    }, std::move(toggle));
}

// The command for a terminal, for system units.
RowCell serviceCopyCell(OptRowCall copy) {
    RowCell copyCell;
    const QFont small = textFont(TextStyle::caption2);
    const QFontMetrics fm(small);
    // The width is taken from the longer of the two wordings, so it does not depend on which one a
    // row shows. If they measure 90 and 70, the cell is 92 wide.
    copyCell.width = std::max(fm.horizontalAdvance(Vantrel::tr("Sao chép lệnh sudo")),
                              fm.horizontalAdvance(Vantrel::tr("Đã chép lệnh"))) +
                     2;
    // As tall as the switch: in rows aligned to the top, the vertically centred text then lines up
    // with the switch beside it.
    copyCell.height = rowSwitchSize.height();
    copyCell.gap = 8;
    copyCell.keepsRoom = false;
    copyCell.font = small;
    copyCell.align = Qt::AlignRight | Qt::AlignVCenter;
    copyCell.look = [](const QModelIndex& index) {
        // Units that need no administrator return an empty look, before the text, the tip or the
        // acts flag is set.
        if (!index.data(ServiceRowsModel::AdminRole).toBool()) return RowLook{};
        RowLook look = textLook(index.data(ServiceRowsModel::CopyTextRole).toString(), Theme::secondary);
        // The action below belongs to the cell and so to the whole column; this flag is set just
        // for rows that show the command text.
        look.acts = true;
        look.tip = index.data(ServiceRowsModel::SudoCommandRole).toString();
        return look;
    };
    copyCell.action.kind = RowAction::Kind::call;
    copyCell.action.call = std::move(copy);
    return copyCell;
}

// The pills are handed over as a function and not as a list, so they are worked out from the index
// of the row at hand.
RowLine serviceTitleLine() {
    RowLine title;
    title.text = roleText(ServiceRowsModel::LabelRole);
    title.font = textFont(TextStyle::callout, FontDesign::monospaced);
    title.pills = servicePills;
    title.pillGap = 6;
    title.reservePill = true;
    title.tip = true;
    return title;
}

RowLine serviceAdviceLine() {
    RowLine advice;
    advice.text = roleText(ServiceRowsModel::AdviceRole);
    advice.font = textFont(TextStyle::caption);
    advice.color = Theme::secondary;
    // Wrapped text makes the row's height depend on the width of the list.
    advice.fit = RowLine::Fit::wrap;
    advice.marks = RowLine::Marks::text;
    return advice;
}

// That the unit needs an administrator, with a shield.
RowLine serviceAdminLine() {
    const QFont small = textFont(TextStyle::caption2);
    RowLine admin;
    // This text decides whether the line appears: it is empty for a unit that needs no
    // administrator, and skipEmpty then drops the line. What is seen comes from the paint function
    // below, which fetches the administrator text itself.
    admin.text = [](const QModelIndex& index) {
        return index.data(ServiceRowsModel::AdminRole).toBool()
                   ? index.data(ServiceRowsModel::AdminTextRole).toString()
                   : QString();
    };
    admin.skipEmpty = true;
    // The line is 2 taller than the font and the shield 2 smaller. With a font height of 14, the
    // line is 16, the shield 12, and centring puts it 2 below the top.
    admin.height = QFontMetrics(small).height() + 2;
    admin.paint = [small](QPainter& painter, const QRect& rect, const QModelIndex& index, const RowPaint& rp) {
        const QColor yellow = Theme::yellow.resolve(rp.dark);
        const int side = QFontMetrics(small).height() - 2;
        paintSymbol(painter, QRectF(rect.x(), rect.y() + (rect.height() - side) / 2.0, side, side),
                    QStringLiteral("lock.shield"), yellow);
        // The font and the pen are put back afterwards, so whatever is painted next with this
        // painter is not affected.
        painter.save();
        painter.setFont(small);
        painter.setPen(yellow);
        // The text starts 4 after the shield, so with a side of 12 it begins 16 from the left. The
        // same reduced rectangle limits the elision, which keeps a long text inside the line.
        const QRect text = rect.adjusted(side + 4, 0, 0, 0);
        painter.drawText(text, Qt::AlignLeft | Qt::AlignVCenter,
                         QFontMetrics(small).elidedText(index.data(ServiceRowsModel::AdminTextRole).toString(),
                                                        Qt::ElideRight, text.width()));
        painter.restore();
    };
    return admin;
}

// Why the last switch of this unit did not complete, under the state it shows now.
RowLine serviceFailureLine() {
    RowLine failure;
    failure.text = roleText(ServiceRowsModel::FailureRole);
    failure.font = textFont(TextStyle::caption);
    failure.color = Theme::yellow;
    failure.fit = RowLine::Fit::wrap;
    failure.marks = RowLine::Marks::text;
    // A unit with no recorded failure gives an empty text and takes up no line.
    failure.skipEmpty = true;
    return failure;
}

// Joins the label, the pills, the advice and the path into one sentence-like string, with the
// failure last. The failure is added only when there is one, so that the string of an ordinary
// unit does not end in a separator.
QString serviceAccessibleText(const QModelIndex& index) {
    QStringList parts{index.data(ServiceRowsModel::LabelRole).toString()};
    for (const RowPill& p : servicePills(index)) parts << p.text;
    parts << index.data(ServiceRowsModel::AdviceRole).toString()
          << index.data(ServiceRowsModel::DisplayPathRole).toString();
    const QString failure = index.data(ServiceRowsModel::FailureRole).toString();
    if (!failure.isEmpty()) parts << failure;
    return parts.join(QStringLiteral(", "));
}

}  // namespace

// Cells are added to trail from the row's end inward: the switch comes first and stands outermost,
// the copy text inside it. Both handlers are moved, so neither parameter may be used after the
// trail line.
RowColumns serviceRowColumns(OptRowCall toggle, OptRowCall copy) {
    RowColumns c = dividedRows(RowAlign::top, 3);
    c.lead << serviceStatusCell();
    c.trail << serviceSwitchCell(std::move(toggle)) << serviceCopyCell(std::move(copy));
    c.lines << serviceTitleLine() << serviceAdviceLine()
            << secondaryPathLine(ServiceRowsModel::DisplayPathRole, textFont(TextStyle::caption2))
            << serviceAdminLine() << serviceFailureLine();
    c.accessibleText = serviceAccessibleText;
    return c;
}

RowColumns loginRowColumns(OptRowCall remove) {
    RowColumns c = dividedRows(RowAlign::centre, 2);
    // The symbol is the fallback passed along for an item whose icon role gives nothing to draw.
    c.lead << optIconCell(LoginRowsModel::IconRole, QStringLiteral("square.grid.2x2"));
    c.trail << rowButtonCell(RowButton{Vantrel::tr("Gỡ khỏi danh sách"), QStringLiteral("minus.circle")}, 8,
                             std::move(remove));

    RowLine name;
    name.text = roleText(LoginRowsModel::NameRole);
    name.font = textFont(TextStyle::body);
    // The pill is the same for each login item, which is why the index is ignored.
    name.pills = [](const QModelIndex&) { return QList<RowPill>{{Vantrel::tr("CÂN NHẮC"), Theme::yellow}}; };
    name.pillGap = 6;
    name.reservePill = true;
    name.pillAfterInk = true;
    name.tip = true;
    c.lines << name;

    RowLine note;
    // The wording is fixed, but it is translated anew at each call, whereas the title of the
    // button above is translated once, when the columns are built.
    note.text = [](const QModelIndex&) {
        return Vantrel::tr("Tự mở khi đăng nhập; gỡ khỏi danh sách không gỡ app, mở tay vẫn chạy.");
    };
    note.font = textFont(TextStyle::caption);
    note.color = Theme::secondary;
    note.fit = RowLine::Fit::wrap;
    note.marks = RowLine::Marks::text;
    c.lines << note;

    c.lines << secondaryPathLine(LoginRowsModel::DisplayPathRole, textFont(TextStyle::caption2));
    return c;
}

RowColumns hungRowColumns(OptRowCall quit, OptRowCall forceQuit) {
    RowColumns c = spacedRows(4);
    c.lead << optIconCell(HungRowsModel::IconRole, QStringLiteral("square.grid.2x2"));
    // Added first, so it stands outermost. It is the primary red button because it ends an app by
    // force, while the plain quit button keeps the default look.
    c.trail << rowButtonCell(RowButton{Vantrel::tr("Buộc thoát"), std::nullopt, RowButton::Kind::primary, Theme::red},
                             8, std::move(forceQuit))
            << rowButtonCell(RowButton{Vantrel::tr("Thoát"), std::nullopt}, 8, std::move(quit));

    RowLine name;
    name.text = roleText(HungRowsModel::NameRole);
    name.font = textFont(TextStyle::body);
    name.font.setWeight(QFont::Bold);
    name.tip = true;
    c.lines << name;

    RowLine detail;
    detail.text = roleText(HungRowsModel::DetailRole);
    detail.font = textFont(TextStyle::caption);
    detail.color = Theme::red;
    c.lines << detail;
    return c;
}

RowColumns consumerRowColumns(OptRowCall quit) {
    RowColumns c = spacedRows(3);

    // This cell is put together by hand because its look changes from row to row: a button for an
    // app that can be quit, plain text for the rest.
    RowCell action;
    const RowButton quitButton{Vantrel::tr("Thoát"), std::nullopt};
    action.width = kFigureW;
    // The height comes from the real button, so both kinds of row give the cell the same size.
    action.height = quitButton.size().height();
    action.gap = 12;
    action.font = textFont(TextStyle::caption);
    action.align = Qt::AlignCenter;
    // The button looks alike in each row, so its look is made once, stored in the lambda and
    // copied out on each call.
    action.look = [button = rowButtonLook(quitButton)](const QModelIndex& index) {
        // An invalid PidRole marks a row that has nothing to quit. Only its validity is tested;
        // the number itself is not used here.
        if (!index.data(ConsumerRowsModel::PidRole).isValid())
            return textLook(index.data(ConsumerRowsModel::SystemTextRole).toString(), Theme::secondary);
        return button;
    };
    action.action.kind = RowAction::Kind::call;
    // Repeats the test of the look above, so a click on a row that shows plain text does nothing.
    // The handler itself must be set, since calling an empty std::function throws.
    action.action.call = [quit = std::move(quit)](const QModelIndex& index) {
        if (index.data(ConsumerRowsModel::PidRole).isValid()) quit(index);
    };

    const int figureAlign = Qt::AlignRight | Qt::AlignVCenter;
    // The model decides what counts as high; here the flag only picks the colour.
    const RowCell cpu = textColumnCell(kFigureW, 12, textFont(TextStyle::body), figureAlign, [](const QModelIndex& index) {
        return textLook(index.data(ConsumerRowsModel::CpuTextRole).toString(),
                        index.data(ConsumerRowsModel::CpuHighRole).toBool() ? Theme::yellow : Theme::secondary);
    });
    QFont bold = textFont(TextStyle::body);
    bold.setWeight(QFont::Bold);
    const RowCell memory = textColumnCell(kFigureW, 12, bold, figureAlign, [](const QModelIndex& index) {
        return textLook(index.data(ConsumerRowsModel::MemoryTextRole).toString());
    });
    // Again from the row's end inward, which reads from the left as memory, processor, action.
    c.trail << action << cpu << memory;

    // The name, then the process count in small grey type when there are several.
    RowLine name;
    const QFont body = textFont(TextStyle::body);
    const QFont caption = textFont(TextStyle::caption);
    name.text = roleText(ConsumerRowsModel::NameRole);
    // The line is as tall as the body font; the smaller count is centred in the same height.
    name.height = QFontMetrics(body).height();
    name.paint = [body, caption](QPainter& painter, const QRect& rect, const QModelIndex& index, const RowPaint& rp) {
        const QString procs = index.data(ConsumerRowsModel::ProcsTextRole).toString();
        const int procsW = procs.isEmpty() ? 0 : QFontMetrics(caption).horizontalAdvance(procs) + 8;
        painter.save();
        painter.setFont(body);
        painter.setPen(rp.ink);
        const QString shown = QFontMetrics(body).elidedText(index.data(ConsumerRowsModel::NameRole).toString(),
                                                            Qt::ElideRight, std::max(0, rect.width() - procsW));
        painter.drawText(rect, Qt::AlignLeft | Qt::AlignVCenter, shown);
        if (!procs.isEmpty()) {
            // The count follows the name as shown, after any elision, and not the edge of the
            // column. A name 60 wide in a line starting at 0 puts it at 68.
            const int x = rect.x() + QFontMetrics(body).horizontalAdvance(shown) + 8;
            painter.setFont(caption);
            painter.setPen(Theme::secondary.resolve(rp.dark));
            // QRect::right() is x + width - 1, hence the + 1. For a line from 0 with width 200 and
            // x at 68, the count gets 199 - 68 + 1 = 132.
            painter.drawText(QRect(x, rect.y(), rect.right() - x + 1, rect.height()), Qt::AlignLeft | Qt::AlignVCenter,
                             procs);
        }
        painter.restore();
    };
    name.tip = true;
    c.lines << name;

    RowLine bar;
    bar.text = roleText(ConsumerRowsModel::NameRole);
    bar.height = 4;
    bar.paint = [](QPainter& painter, const QRect& rect, const QModelIndex& index, const RowPaint& rp) {
        const double f = ProgressBar::clamped(index.data(ConsumerRowsModel::FractionRole).toDouble());
        painter.save();
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        const QRectF track(rect.x(), rect.y(), rect.width(), 4);
        painter.setBrush(Theme::ink.opacity(0.08).resolve(rp.dark));
        painter.drawRoundedRect(track, 2, 2);
        // Zero draws no fill at all, only the faint track.
        if (f > 0) {
            painter.setBrush(Theme::blue.resolve(rp.dark));
            // A tiny share still gets a width of 4, equal to the height, which the corner radius
            // of 2 turns into a dot. On a track of 200, a fraction of 0.01 would be 2 wide and is
            // drawn as 4; 0.5 gives 100.
            painter.drawRoundedRect(QRectF(track.x(), track.y(), std::max(4.0, track.width() * f), 4), 2, 2);
        }
        painter.restore();
    };
    c.lines << bar;
    c.accessibleText = [](const QModelIndex& index) {
        QStringList parts;
        // The name leads and the figures follow; empty texts are left out so that no two
        // separators meet.
        for (int role : {int(ConsumerRowsModel::NameRole), int(ConsumerRowsModel::ProcsTextRole),
                         int(ConsumerRowsModel::MemoryTextRole), int(ConsumerRowsModel::CpuTextRole)}) {
            const QString text = index.data(role).toString();
            if (!text.isEmpty()) parts << text;
        }
        return parts.join(QStringLiteral(", "));
    };
    return c;
}

}  // namespace vantrel
