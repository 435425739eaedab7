/*
 * Lays out a fixed-width column in the constructor: a heading, the statement and a row of buttons.
 * The view never closes itself; its close button emits closeRequested, and the presenter, such as
 * SettingsWindow, acts on it. The web button is made only when the policy address passes a check,
 * so webButton() may return null.
 */
#include "shell/ui/PrivacyView.h"

#include "core/Tr.h"
#include "kit/GhostButton.h"
#include "kit/PrimaryButton.h"
#include "kit/TextLabel.h"
#include "kit/TextStyle.h"
#include "kit/Theme.h"
#include "shell/PrivacyPolicy.h"

#include <QDesktopServices>
#include <QHBoxLayout>
#include <QPainter>
#include <QUrl>
#include <QVBoxLayout>

namespace vantrel {

QString PrivacyView::statement() {
    // The adjacent literals join with nothing between them, so each piece has to carry its own
    // trailing space or newline.
    return Vantrel::tr(
        "Vantrel không thu thập, không lưu trữ ngoài máy và không chia sẻ dữ liệu cá nhân của bạn.\n"
        "\n"
        "• Ứng dụng chỉ dùng Internet để kiểm tra bản cập nhật mới. Bạn có thể tắt trong Cài đặt → Chung; khi tắt, ứng "
        "dụng không kết nối Internet. Không có phân tích (analytics), quảng cáo hay SDK bên thứ ba.\n"
        "• Việc quét thư mục, tính dung lượng và gợi ý dọn dẹp chạy hoàn toàn trên máy của bạn, chỉ trong thư mục bạn "
        "đã "
        "cấp quyền.\n"
        "• Dữ liệu duy nhất app lưu là lịch sử dung lượng trống của ổ đĩa (thời điểm, dung lượng trống/tổng) và tuỳ "
        "chọn "
        "giao diện, lưu cục bộ trong vùng dữ liệu riêng của app. Gỡ app sẽ xoá các dữ liệu này.\n"
        "• Tệp chỉ bị xoá hoặc chuyển vào Thùng rác khi bạn xác nhận. Quyền truy cập thư mục có thể thu hồi bất cứ lúc "
        "nào trong System Settings.");
}

PrivacyView::PrivacyView(QWidget* parent) : QWidget(parent) {
    setFixedWidth(520);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(24, 24, 24, 24);
    column->setSpacing(12);
    column->addWidget(new TextLabel(Vantrel::tr("Chính sách riêng tư"), textFont(TextStyle::title2, FontDesign::serif),
                                    std::nullopt, std::nullopt, this));
    column->addWidget(new TextLabel(statement(), textFont(TextStyle::body), std::nullopt, std::nullopt, this));
    auto* row = new QHBoxLayout();
    const QString address = privacyPolicyURL();
    if (isOpenableWebAddress(address)) {
        // The address is captured by value because the local is gone by the time of a click.
        web_ = new GhostButton(
            Vantrel::tr("Mở trang web"), QStringLiteral("safari"),
            [address] { QDesktopServices::openUrl(QUrl(address, QUrl::StrictMode)); }, this);
        row->addWidget(web_);
    }
    // Takes up the spare width, so the close button stays at the far end with or without the web
    // button.
    row->addStretch(1);
    row->addWidget(new PrimaryButton(
        Vantrel::tr("Đóng"), std::nullopt, Theme::blue, false, [this] { Q_EMIT closeRequested(); }, this));
    column->addLayout(row);
}

// The colour is resolved at each paint, so no stored copy can go stale when the appearance
// changes.
void PrivacyView::paintEvent(QPaintEvent*) { QPainter(this).fillRect(rect(), Theme::bg.resolve(this)); }

}  // namespace vantrel
