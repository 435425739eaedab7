/*
 * Shows what the checker holds and keeps no results of its own. Coming on screen or pressing the
 * button leads to check(), the checker's changed signal leads to reload(), and reload() rebuilds
 * the rows from results(). Going off screen calls forget(), so the next showing starts with a new
 * check.
 */
#include "shell/ui/PermissionStatusView.h"

#include "core/Tr.h"
#include "kit/EmptyLayout.h"
#include "kit/GhostButton.h"
#include "kit/TextLabel.h"
#include "kit/TextStyle.h"
#include "kit/Theme.h"
#include "shell/AccessChecker.h"

#include <QVBoxLayout>

namespace vantrel {

PermissionStatusView::PermissionStatusView(AccessChecker& checker, QWidget* parent)
    : QWidget(parent), checker_(checker) {
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(24, 24, 24, 24);
    column->setSpacing(14);
    QFont title = textFont(TextStyle::title2);
    title.setPixelSize(15);  // the title-3 size, between headline and title 2
    title.setBold(true);
    column->addWidget(new TextLabel(Vantrel::tr("Kiểm tra quyền truy cập"), title, std::nullopt, std::nullopt, this));
    column->addWidget(
        new TextLabel(Vantrel::tr("Kết quả dưới đây chỉ áp dụng cho các thư mục được thử đọc. macOS có thể "
                                  "bảo vệ riêng Mail, Safari và dữ liệu ứng dụng khác."),
                      textFont(TextStyle::callout), Theme::secondary, std::nullopt, this));
    // Empty at first and refilled by reload(), so the rows keep their place between the texts
    // however many there are.
    rows_ = new QVBoxLayout();
    rows_->setSpacing(6);
    column->addLayout(rows_);
    progress_ = new TextLabel(Vantrel::tr("Đang kiểm tra…"), textFont(TextStyle::caption), Theme::secondary,
                              QStringLiteral("hourglass"), this);
    column->addWidget(progress_);
    recheck_ = new GhostButton(
        Vantrel::tr("Kiểm tra lại"), QStringLiteral("arrow.clockwise"), [this] { check(); }, this);
    column->addWidget(recheck_, 0, Qt::AlignLeft);
    // The system's own access settings have no counterpart here, so there is no button
    // to open them.
    column->addWidget(new TextLabel(Vantrel::tr("Cấp quyền chỉ cho phép kiểm tra; không tự xoá tệp. Sau khi đổi quyền "
                                                "trong macOS, có thể cần mở lại ứng dụng."),
                                    textFont(TextStyle::caption), Theme::secondary, std::nullopt, this));
    column->addStretch(1);
    connect(&checker_, &AccessChecker::changed, this, &PermissionStatusView::reload);
    // Connected signal to signal, so listeners can follow the view without knowing its checker.
    connect(&checker_, &AccessChecker::checked, this, &PermissionStatusView::checked);
    // Draws the checker's present state at once, since the checker comes from outside and no
    // signal need have arrived yet.
    reload();
}

bool PermissionStatusView::checking() const { return checker_.checking(); }

const QList<AccessRow>& PermissionStatusView::results() const { return checker_.results(); }

void PermissionStatusView::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // Qt can also send a show event when a minimised window is restored, and that starts a check
    // too.
    check();
}

void PermissionStatusView::hideEvent(QHideEvent* event) {
    QWidget::hideEvent(event);
    // Gone from the screen: nothing is kept, and a check still running is forgotten.
    checker_.forget();
}

void PermissionStatusView::check() { checker_.check(); }

void PermissionStatusView::reload() {
    // The old rows go first; otherwise each changed signal would add another set below the last.
    emptyLayout(rows_);
    for (const AccessRow& row : checker_.results())
        rows_->addWidget(new TextLabel(
            row.text, textFont(TextStyle::caption), row.readable ? Theme::green : Theme::yellow,
            row.readable ? QStringLiteral("checkmark.circle") : QStringLiteral("exclamationmark.triangle"), this));
    // The button is disabled exactly while the progress text is shown, so a running check cannot
    // be started again from it.
    progress_->setVisible(checker_.checking());
    recheck_->setEnabled(!checker_.checking());
}

}  // namespace vantrel
