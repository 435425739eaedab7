/*
 * Builds the basket page's translated strings and the confirmation shown before trashing, from the
 * count, entries and total the caller passes in.
 */
#include "window/BasketTexts.h"

#include "core/Format.h"
#include "core/Home.h"
#include "core/Tr.h"

#include <QStringList>

namespace vantrel {

QString basketSummary(qsizetype count, qint64 kb) {
    return Vantrel::tr("%n mục · %1", nullptr, int(count)).arg(fmt(kb));
}

QString basketNote() {
    return Vantrel::tr(
        "Gom từ Bản đồ dung lượng và Tệp lớn để xem lại một chỗ. Xoá = chuyển vào Thùng rác (lấy lại được).");
}

QString basketEmptyText() {
    return Vantrel::tr("Giỏ trống — bấm biểu tượng giỏ ở Bản đồ dung lượng hoặc Tệp lớn để thêm.");
}

Confirmation basketConfirmation(const QList<BasketItem>& basket, qint64 kb) {
    QStringList shown;
    // first() needs a length within the list, hence the minimum: 5 entries give 5 lines, while 15
    // give 12 and then the ellipsis.
    for (const BasketItem& b : basket.first(std::min<qsizetype>(basket.size(), basketPathsListed)))
        shown << displayPath(b.path);
    QString message = shown.join(QLatin1Char('\n'));
    if (basket.size() > basketPathsListed) message += QStringLiteral("\n…");
    message += Vantrel::tr("\nVẫn lấy lại được cho tới khi bạn dọn Thùng rác.");
    // A single entry is named in the title. Testing the size also keeps first() off an empty
    // basket, which takes the counted form with 0.
    const QString title =
        basket.size() == 1 ? Vantrel::tr("Chuyển “%1” (%2) vào Thùng rác?").arg(displayPath(basket.first().path), fmt(kb))
                           : Vantrel::tr("Chuyển %n mục (%1) vào Thùng rác?", nullptr, int(basket.size())).arg(fmt(kb));
    return {title, message, Vantrel::tr("Chuyển")};
}

}  // namespace vantrel
