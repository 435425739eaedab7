<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="vi">
<context>
    <name>Vantrel</name>
    <message>
        <source>Huỷ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Video</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Video cá nhân — xem lại trước khi xoá (chuyển vào Thùng rác).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bộ cài đặt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bộ cài; thường xoá được sau khi đã cài, tải lại được từ nhà phát hành.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nén</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tệp nén; kiểm tra đã giải nén/sao lưu chưa trước khi xoá.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disk image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ổ đĩa ảo/máy ảo; xoá là mất dữ liệu trong máy ảo — kiểm tra kỹ.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Khác</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tệp cá nhân — không có quy tắc, hãy tự kiểm tra trước khi xoá (chuyển vào Thùng rác).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bộ nhớ đệm người dùng &amp; ứng dụng</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dữ liệu lập trình viên &amp; Nhà phát triển</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nhật ký hệ thống &amp; Báo cáo lỗi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tệp đính kèm Mail</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Build Xcode trong /private/tmp</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Thùng rác</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Có thể tạo lại</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CHẨN ĐOÁN</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TẢI LẠI ĐƯỢC</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NẰM NGOÀI THƯ MỤC HOME (~)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TÙY CHỌN CẦN TRỌNG</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Đã xoá vĩnh viễn ~%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Đã chuyển vào Thùng rác ~%1 (chỉ giải phóng chỗ khi dọn Thùng rác)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Không có mục nào được xử lý</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 mục lỗi: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>bỏ qua %1 thư mục đang được dùng</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>bỏ qua %1 mục: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>dung lượng trống đo được %1 (macOS có thể cập nhật chậm)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>chỉ đọc (quyền %1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>thuộc %1, không phải tài khoản của bạn</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tệp bị khoá (immutable)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>+%1 macOS có thể giải phóng</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ổ khởi động</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tạm khoá vì có thể đang được dùng</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Đang xoá…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chờ xoá</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mở trong Finder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>có thể cần cấp Full Disk Access</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Không tìm thấy ứng dụng có tên tương ứng trong các thư mục đã kiểm tra. Dữ liệu này vẫn có thể đang được sử dụng; hãy kiểm tra trước khi chuyển vào Thùng rác.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gói Homebrew. Dọn bằng `brew autoremove` và `brew cleanup -s`, đừng xoá tay.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Có thư mục chỉ đọc (%1) nên không xoá được; dùng công cụ tạo ra cache này để dọn.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tình trạng dung lượng</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tổng quan ổ đĩa</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bản đồ dung lượng</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dọn dẹp rác hệ thống</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tệp lớn</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tệp trùng lặp</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ứng dụng</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tối ưu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hệ thống</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Giỏ chờ xoá</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chuyển “%1” sang ổ ngoài?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dữ liệu sẽ được sao chép, kiểm tra nội dung rồi tạo liên kết tại vị trí cũ. Hãy thoát ứng dụng đang dùng thư mục trước khi tiếp tục.

Ổ ngoài phải luôn được kết nối khi sử dụng dữ liệu; một số ứng dụng không hỗ trợ liên kết này. Bản gốc được giữ làm backup, vì vậy chưa giải phóng dung lượng ổ chính. Bạn chỉ dọn backup sau khi đã kiểm tra ứng dụng hoạt động bình thường.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chọn thư mục đích…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chọn nơi lưu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bạn đã kiểm tra ứng dụng hoạt động bình thường?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Backup %1 sẽ được chuyển vào Thùng rác, vẫn lấy lại được. Chỉ giải phóng dung lượng sau khi dọn Thùng rác. Vantrel sẽ kiểm tra lại bản sao trước khi tiếp tục.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chuyển backup vào Thùng rác</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Thư mục này chứa một ổ đang được gắn bên trong; hãy tháo ổ đó trước khi chuyển.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Không thể chuyển thư mục vào bên trong chính nó.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hãy chọn ổ ngoài; chuyển trong cùng ổ không giải phóng dung lượng.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Không đọc được thông tin ổ đích.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chỉ hỗ trợ ổ ext4, XFS, Btrfs hoặc F2FS (ext2, ext3 cũng được) để giữ quyền truy cập và liên kết; ổ FAT, exFAT, NTFS, ổ mạng và ổ FUSE không dùng được.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Không xác minh được quyền ghi hoặc dung lượng ổ đích.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bạn không có quyền ghi vào thư mục đã chọn; hãy chọn một thư mục của bạn trên ổ ngoài.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ổ đích không đủ chỗ.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Đích đã có thư mục cùng tên; hãy chọn vị trí khác.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sao chép thất bại; bản gốc chưa thay đổi.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bản sao không khớp hoặc dữ liệu gốc đang thay đổi. Bản gốc được giữ nguyên.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Thư mục chứa tệp đặc biệt (FIFO/socket) không sao chép được: “%1”. Bản gốc được giữ nguyên.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bản sao hoặc liên kết đã thay đổi. Giữ backup để bạn kiểm tra trong Finder.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Không đọc được “%1”: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Không chuyển được “%1”: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Đang kiểm tra nội dung bản sao…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Đang cập nhật liên kết và giữ backup…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Không tạo được liên kết tại “%1” (%2) và không đưa được thư mục về chỗ cũ (%3). Dữ liệu của bạn đang ở “%4”.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Không tạo được liên kết tại “%1”: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Không đọc được liên kết “%1”: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Đang kiểm tra backup và bản sao…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Không chuyển được “%1” vào Thùng rác: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>nằm trong vùng không bao giờ được xoá</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>đường dẫn nay dẫn ra ngoài thư mục nhà</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>không còn tồn tại</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>đường dẫn đã trở thành liên kết tượng trưng nên không xoá nội dung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> (+%1 lỗi khác)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cache build Xcode; lần build sau tự tạo lại (chậm hơn 1 lần).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cache Interface Builder; tự sinh lại.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Symbol debug thiết bị; Xcode tải lại khi cắm máy.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cache pod đã tải; `pod install` sẽ tải lại.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cache package Yarn; tải lại khi install.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cache tải Homebrew.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cache binary tải về.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cache shader/editor Godot (lần mở đầu chậm).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cache bản đồ Apple.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Log ứng dụng.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cache chung của app.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cache Gradle (tải lại khi build Android).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chromium puppeteer; tải lại khi dùng.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Runtime Codex; tự tải lại (cần mạng, tắt Codex trước).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cache package Dart/Flutter; `pub get` tải lại.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Thùng rác của ổ hệ thống — xoá vĩnh viễn, kiểm tra trước nếu cần lấy lại file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tệp đính kèm Mail đã mở; tải lại được từ máy chủ mail khi mở lại thư. Cần Full Disk Access. (Không đụng ~/Library/Mail.)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bản archive để upload/symbolicate crash; giữ bản mới nhất, xoá bản cũ.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Máy ảo iOS + dữ liệu app test; nên dùng `xcrun simctl delete unavailable`.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VM của Claude; tải lại được nhưng nặng, mất thời gian.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dữ liệu app Claude (session, cài đặt).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dữ liệu app Codex.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lịch sử chat Codex; xoá là mất lịch sử.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lịch sử chat Codex đã lưu trữ.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ảnh Codex sinh ra; có thể bạn còn dùng.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cấu hình + lịch sử Codex.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Workspace WorkBuddy; có thể chứa dữ liệu làm việc.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Binary công cụ; xoá thì phải cài lại.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Log WorkBuddy; thường xoá được, trừ khi đang debug.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Các bản Ruby; xoá sẽ hỏng CocoaPods/Fastlane nếu đang dựa vào.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File tải về; tự xem lại từng file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dữ liệu MS Office; chỉ xoá nếu đã gỡ Office.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cache/media Telegram; xoá trong app Telegram gọn hơn.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gói Dart/Flutter global (gồm tool đã `pub global activate`).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Repo spec CocoaPods; tải lại được nhưng chậm.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tài liệu cá nhân.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File trên Desktop.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ảnh / Photos Library.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Thư viện nhạc.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mật khẩu &amp; chứng chỉ.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>iCloud Drive; xoá là mất dữ liệu trên cloud.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hộp thư cục bộ.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tin nhắn iMessage.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cài đặt của mọi ứng dụng.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bookmark/lịch sử Safari.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Khoá SSH.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Khoá GPG.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cấu hình công cụ dòng lệnh.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cấu hình, memory, lịch sử Claude Code.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dữ liệu build Xcode trong /private/tmp. Xcode có thể tạo lại khi build.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tệp tạm của bạn trong /private/tmp (macOS dọn khi khởi động lại); kiểm tra trước — chỉ chuyển vào Thùng rác.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Tạm khoá vì thư mục có thể đang được dùng hoặc vừa thay đổi trong 15 phút qua.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n năm trước</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n tháng trước</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n tuần trước</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n ngày trước</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n giờ trước</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n phút trước</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n giây trước</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>sau %n năm nữa</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>sau %n tháng nữa</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>sau %n tuần nữa</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>sau %n ngày nữa</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>sau %n giờ nữa</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>sau %n phút nữa</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>sau %n giây nữa</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>vừa xong</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AN TOÀN</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CÂN NHẮC</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>KHÔNG XOÁ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>KHÔNG TẮT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cache build Xcode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bản lưu trữ Xcode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dữ liệu máy ảo iOS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nhật ký ứng dụng</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bộ nhớ đệm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Thùng rác của ổ %1 — xoá vĩnh viễn.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Không đọc được mục “%1” trong cài đặt; giá trị cũ đã được cất sang “%2”.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Không đọc được %1; tệp cũ đã được cất sang %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Không khởi chạy được quét tệp lớn. Hãy thử lại.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Đang sao chép sang ổ ngoài…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Nếu bản sao đã được tạo ở %1, hãy kiểm tra trong Finder; Vantrel không tự xoá bản sao đó.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Đã chuyển. Backup còn trên ổ chính nên chưa giải phóng dung lượng. Hãy kiểm tra ứng dụng trước khi dọn backup bên dưới.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Đã chuyển backup vào Thùng rác. Dọn Thùng rác khi bạn muốn giải phóng dung lượng.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Đang chuyển %1 mục vào Thùng rác…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Đang dọn Thùng rác…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Khác (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Đã trong giỏ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Thư mục</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gói</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tệp AppImage: gỡ = chuyển tệp vào Thùng rác.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Thư mục ứng dụng: gỡ = chuyển cả thư mục vào Thùng rác.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flatpak %1: gỡ bằng Flatpak (không qua Thùng rác).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gói %1 của hệ thống: Vantrel không tự gỡ. Lệnh gỡ: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Snap %1: Vantrel không tự gỡ. Lệnh gỡ: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Không rõ cách cài: Vantrel không gỡ ứng dụng này.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 app · %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ổ NGOÀI · %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mở cuối: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chưa đo đầy đủ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tất cả</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chưa dùng (&gt;6 tháng)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Còn sót</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Theo nhà phát hành</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chưa yêu cầu ứng dụng thoát được. Hãy lưu tài liệu, thoát app rồi thử lại.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Đang chờ %1 đóng. Nếu app hỏi lưu tài liệu, hãy hoàn tất trong app đó.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Đã yêu cầu %1 dừng; ứng dụng không thể hỏi lưu tài liệu nên dữ liệu chưa lưu có thể mất. Đang chờ ứng dụng đóng…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chưa tiếp tục gỡ. Ứng dụng có thể vẫn đang chờ lưu tài liệu; hãy kiểm tra rồi thử lại.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Đã dừng chờ. Ứng dụng chưa bị gỡ; yêu cầu thoát đã gửi không thể thu hồi.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 đang chạy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cần thoát ứng dụng trước khi gỡ. Thoát ngay? (dữ liệu chưa lưu trong ứng dụng có thể mất)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Thoát và tiếp tục…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gỡ %1?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gỡ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 sẽ được gỡ bằng Flatpak (không qua Thùng rác; cài lại được từ kho Flatpak). %2 tệp liên quan đã chọn sẽ vào Thùng rác — còn lấy lại được cho tới khi bạn dọn Thùng rác.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vantrel không tự gỡ gói của hệ thống. Hãy gỡ bằng lệnh %1 (cần mật khẩu của bạn). %2 tệp liên quan đã chọn sẽ vào Thùng rác — còn lấy lại được cho tới khi bạn dọn Thùng rác.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chuyển tệp liên quan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>App và %1 tệp liên quan đã chọn sẽ vào Thùng rác — còn lấy lại được cho tới khi bạn dọn Thùng rác.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> %1 là một liên kết: chỉ liên kết vào Thùng rác, còn thư mục thật %2 vẫn giữ nguyên và không giải phóng chỗ.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Đang gỡ %1…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Đang chuyển %1 vào Thùng rác…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Không gỡ được %1 bằng Flatpak. Dữ liệu liên quan chưa bị thay đổi. %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Không gỡ được %1. Dữ liệu liên quan chưa bị thay đổi. Hãy mở ứng dụng trong Finder và kiểm tra quyền truy cập. %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Đã chuyển %1 mục liên quan của %2 vào Thùng rác. Gói của ứng dụng vẫn còn: hãy gỡ bằng lệnh %3 (cần mật khẩu của bạn).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Đã gỡ %1 và chuyển %2 mục liên quan vào Thùng rác.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Đã chuyển liên kết %1 và %2 mục liên quan vào Thùng rác — chỉ liên kết được chuyển, thư mục thật %3 vẫn giữ nguyên.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Đã chuyển %1 và %2 mục liên quan vào Thùng rác. Chỉ giải phóng chỗ sau khi dọn Thùng rác.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> %1 mục chưa xử lý được.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chuyển %1 mục (%2) vào Thùng rác?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Đây là dữ liệu đoán là còn sót — bạn đã xem lý do từng mục chưa? Vẫn lấy lại được từ Thùng rác.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chuyển</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Đang chuyển dữ liệu còn sót vào Thùng rác…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Đã chuyển %1 mục vào Thùng rác. Chỉ giải phóng chỗ sau khi dọn Thùng rác.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> %1 mục lỗi, vẫn giữ trong danh sách.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CÒN SÓT?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Application Support không khớp app nào đã cài — có thể còn sót sau khi gỡ.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cache của app không còn cài.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tệp cài đặt của app không còn cài.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dữ liệu sandbox của app không còn cài — kiểm tra nếu app từng lưu tài liệu.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trạng thái cửa sổ của app không còn cài.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dữ liệu &amp; cài đặt của app; mất khi gỡ (cài lại sẽ như mới).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cache của app; xoá được khi đã gỡ app.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Log của app.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dữ liệu sandbox của app — có thể chứa tài liệu tạo trong app, hãy kiểm tra.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tiến trình nền tự chạy khi đăng nhập của app; nên gỡ cùng app.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tệp cài đặt của app; chỉ có ích nếu cài lại.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cài đặt theo máy của app.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dữ liệu dùng chung giữa các app cùng hãng; bỏ chọn nếu còn app khác của hãng này.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trạng thái cửa sổ đã lưu.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cookie/dữ liệu web của app.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dữ liệu WebKit của app.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cookie của app.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vị trí của ứng dụng đã thay đổi.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flatpak vẫn còn thấy ứng dụng sau khi gỡ.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Không rõ ứng dụng được cài bằng cách nào.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Không rõ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 bản · mỗi bản %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Đã duyệt %1 tệp…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>So sánh nội dung %1 tệp cùng kích thước…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chọn</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Đã dừng tìm trùng lặp.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Không duyệt hết được thư mục (quá sâu hoặc thiếu tài nguyên); có thể còn bản trùng chưa tìm thấy.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mỗi nhóm cần giữ ít nhất một bản.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chuyển %1 tệp trùng lặp vào Thùng rác?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chuyển khoảng %1 vào Thùng rác. Kiểm tra lại bản giữ trước khi xử lý. Chỉ giải phóng chỗ sau khi dọn Thùng rác.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chuyển vào Thùng rác</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Đang kiểm tra lại nội dung trước khi chuyển vào Thùng rác…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Đã chuyển %1 tệp vào Thùng rác. Chỉ giải phóng chỗ sau khi dọn Thùng rác.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Bỏ qua %1 tệp vì dữ liệu thay đổi, không đọc được hoặc không có quyền.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 tiến trình</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>hệ thống</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PID %1 · không phản hồi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>

Dịch vụ hệ thống: macOS sẽ hỏi mật khẩu quản trị (Vantrel không thấy mật khẩu).
Lệnh sẽ chạy:
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tắt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>
Dịch vụ sẽ dừng ngay và không tự chạy khi đăng nhập; bật lại được bất cứ lúc nào.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bật lại</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bật</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gỡ %1 khỏi Login Items?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>App không bị xoá, chỉ không tự mở khi đăng nhập. macOS có thể hỏi quyền Automation lần đầu.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Buộc thoát</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Thoát</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Buộc thoát ngay — dữ liệu chưa lưu sẽ mất.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>App sẽ được yêu cầu thoát (có thể hỏi lưu tài liệu).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Login Items</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Launch Agents</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hung Applications</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Heavy Consumers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Đã huỷ — không thay đổi gì.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Đã tắt %1 (không tự chạy lại khi khởi động).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Đã tắt %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Đã bật lại %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Không thực hiện được %1: %2. Có thể sao chép lệnh và tự chạy trong Terminal.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chưa hoàn tất thay đổi %1. Một phần cài đặt có thể đã được áp dụng; hãy kiểm tra trạng thái vừa tải lại.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gỡ lỗi: %1 — dùng System Settings → Login Items.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Đã gỡ %1 khỏi Login Items (app vẫn còn).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Đã gửi lệnh %1 tới </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>thoát</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Đã yêu cầu %1 dừng; ứng dụng không thể hỏi lưu tài liệu nên dữ liệu chưa lưu có thể mất.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>buộc thoát</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Không thoát được </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Đã chép lệnh</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sao chép lệnh sudo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Microsoft AutoUpdate; cập nhật tay trong Office được.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SSH agent — git/ssh cần để dùng khoá.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kiểm tra bản quyền Office; tắt thì Office báo chưa kích hoạt.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Watchman theo dõi file cho React Native; công cụ tự bật lại khi cần.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Theo dõi ổ Samsung Portable SSD; không cần để ổ chạy.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Daemon phần mềm Samsung SSD; ổ vẫn chạy bình thường khi tắt.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tự cập nhật Google; Chrome vẫn tự cập nhật khi mở.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kiểm tra cập nhật Corel.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trình cài/cập nhật Adobe Creative Cloud.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tự cập nhật Cloudflare WARP.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cho phép truy cập không giám sát; tắt nếu không cần người khác điều khiển máy.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Daemon cài/cập nhật Zoom; Zoom vẫn họp được.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Thành phần CleanMyMac; tắt thì menu/giám sát của app ngừng.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Helper của Sensei (đọc cảm biến, tối ưu); app cần để chạy đủ tính năng.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>iStat Menus; tắt thì số liệu thanh menu/quạt ngừng.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mở Rectangle Pro khi đăng nhập; tắt thì phải tự mở app.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bộ gõ EVKey; tắt thì phải tự mở EVKey để gõ tiếng Việt.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AdGuard chặn quảng cáo/lọc mạng; tắt thì mất bảo vệ.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Daemon VPN Cloudflare WARP; tắt thì WARP không kết nối.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chưa phân loại — tra tên trước khi tắt.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chip</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (%2 hiệu năng + %3 tiết kiệm)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nhân CPU</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bộ nhớ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Model</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hệ điều hành</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Màn hình</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Đang sạc</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cắm sạc, không sạc</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dùng pin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trạng thái</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Số lần sạc</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dung lượng tối đa</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1%</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bình thường</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hơi nóng</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nóng</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rất nóng</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nguy cấp</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cảnh báo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Đã hơn 1 tuần chưa khởi động lại — nên restart để giải phóng bộ nhớ và áp dụng cập nhật.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ổn — không cần khởi động lại.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Restart cũng giải phóng %1 swap trên ổ.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Swap đang chiếm %1 trên ổ — khởi động lại để giải phóng.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 ngày %2 giờ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 giờ %2 phút</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 phút</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>trống / %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ÁP LỰC: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Swap: %1 trên ổ · đang dùng %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Swap lớn: RAM thiếu nên macOS ghi ra ổ. Không xoá tay được — khởi động lại máy để giải phóng, hoặc thoát ứng dụng nặng ở Tối ưu → Heavy Consumers.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cần giải phóng RAM: thoát ứng dụng ở trang Tối ưu → Heavy Consumers.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rảnh %1%</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Load trung bình: %1 · %2 · %3 (1/5/15 phút, %4 lõi)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NHIỆT: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Không đọc được cảm biến — hiện trạng thái nhiệt của macOS.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nhiệt độ = cao nhất các cảm biến lõi CPU. Xanh &lt;80°C · vàng 80–90 · đỏ ≥90. macOS: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Đang dọn…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chưa đọc đầy đủ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Đang tính…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trống</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 dùng · %2 trống</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Không tháo được %1: %2 (có app đang dùng ổ?)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Đã tháo %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ổ đĩa sắp đầy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ổ đĩa còn ít chỗ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 còn %2 trống (%3%). Bấm để mở Dọn dẹp.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Đã đến lúc dọn Thùng rác!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Thùng rác đang chiếm %1, vượt giới hạn %2 GB bạn đặt.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Đã lâu chưa kiểm tra ổ đĩa</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lần quét gần nhất cách đây %1 ngày. Bấm để xem dung lượng tăng ở đâu.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CPU rất nóng</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CPU nóng</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nhiệt độ CPU %1°C. Bấm để xem ứng dụng dùng nhiều tài nguyên.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Không đọc được dung lượng ổ đĩa. Hãy mở Vantrel và thử lại.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 còn %2 trống / %3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Thoát %1?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Xoá VĨNH VIỄN nội dung:
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>
Không lấy lại được.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dọn sạch Thùng rác (~%1)?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Xoá vĩnh viễn</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tháo %1?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Đóng các tệp đang mở trên ổ trước.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 trống / %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 trống · áp lực %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Swap %1 trên ổ — restart để giải phóng</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1% tải</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> — nên khởi động lại</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>↓ %1   ↑ %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chưa quét rác</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dọn tới %1 rác an toàn</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>
---
Tạo bởi Vantrel. Mức AN TOÀN: xoá nội dung vĩnh viễn; CÂN NHẮC: chỉ chuyển vào Thùng rác; KHÔNG XOÁ: khoá.
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source># Báo cáo Vantrel — %1

</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>## Ổ đĩa

- %1: %2 dùng / %3, trống %4
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>- Cập nhật dung lượng: %1
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chưa đo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>- Các phần dưới được thu thập ở những thời điểm riêng, không phải một ảnh chụp đồng thời.
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>- Thay đổi dung lượng trống %1 ngày: %2%3
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>- %1 (%2): trống %3 / %4
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>
## Phân loại theo quy tắc</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> (chưa quét)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> (quét %1, ngưỡng ≥ %2 MB)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>

Quét chưa đầy đủ: %1 thư mục không đọc được đầy đủ. Các tổng dưới đây có thể thiếu.
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>

| Mức | Tổng |
|---|---|
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chưa quét</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>
### %1

| Đường dẫn | Dung lượng | Lý do |
|---|---|---|
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> (còn sót?)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>
## Tệp lớn
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Đang quét lại; phần dưới là kết quả trước đó nếu có.
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quét thất bại, chưa có kết quả mới.
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chưa quét.
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quét: %1 · ngưỡng ≥ %2 MB · trong thư mục cá nhân, bỏ ~/Library.
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quét chưa đầy đủ; một số thư mục có thể thiếu quyền đọc.
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Không tìm thấy tệp trong phạm vi quét này.
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Top 20 của kết quả quét, không áp dụng bộ lọc đang xem.

| Tệp | Dung lượng | Mở cuối |
|---|---|---|
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>
## Ứng dụng
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Đang đọc lại; phần dưới là kết quả trước đó nếu có.
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chưa đọc danh sách.
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Đọc danh sách: %1. Bao gồm kết quả trên mọi ổ đã đọc, không áp dụng bộ lọc giao diện.
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>- %1 app (không tính app Apple), tổng %2
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>- Một số dung lượng chưa đo đầy đủ; tổng có thể thiếu.
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>- Thiếu Full Disk Access; dữ liệu liên quan có thể chưa đầy đủ.
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>- Chưa mở &gt; 6 tháng: %1 app. App không rõ ngày mở không được tính vào nhóm này.
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>
## Giỏ chờ xoá (%1)

</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Đọc được</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chưa đọc được hoặc không tồn tại</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Xem Thùng rác…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bỏ qua</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Đang xử lý dữ liệu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hãy đợi tác vụ hoàn tất trước khi thoát Vantrel.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ngôn ngữ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Theo hệ thống</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Áp dụng khi mở lại app</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Thư mục cha</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Làm mới</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Không có trình quản lý tệp nào mở được %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cảnh báo nền (menu bar)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kiểm tra 60 giây/lần</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Thông báo đang bị macOS chặn</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Các tuỳ chọn bên dưới vẫn được lưu. Cho phép Vantrel gửi thông báo trong Cài đặt hệ thống để nhận cảnh báo.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cho phép thông báo để nhận cảnh báo ổ đầy và lời nhắc bạn đã bật. Bạn có thể đổi lựa chọn bất cứ lúc nào.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cho phép thông báo…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Đã cho phép thông báo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ổ đĩa đã đầy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cảnh báo khi trống &lt; %1%</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nghiêm trọng khi &lt; %1%</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>hoặc &lt; %1 GB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nhắc quét lại khi đã lâu chưa kiểm tra</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sau %1 ngày</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Thùng rác quá đầy (kiểm tra 5 phút/lần)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Báo khi Thùng rác &gt; %1 GB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nhiệt độ CPU (báo khi 3 lần đọc liên tiếp vượt ngưỡng, im 30 phút trừ khi lên đỏ)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cảnh báo ≥ %1°C</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nghiêm trọng ≥ %1°C</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mở cùng máy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Không đặt được (app ký ad-hoc có thể bị chặn): %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Đã bật mở cùng máy.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Đã tắt (hoặc chờ duyệt trong System Settings → Login Items).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chế độ:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Đơn giản</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chuyên sâu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Đơn giản: không tự quét khi mở app. Chuyên sâu: quét toàn bộ lần đầu và hiện đủ công cụ.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bản đồ dung lượng:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Biểu đồ vòng</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dạng ô (treemap)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ngôn ngữ:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ngôn ngữ đã chọn sẽ áp dụng khi mở lại Vantrel.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ngôn ngữ sẽ áp dụng khi mở lại app</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Đang xử lý dữ liệu. Hãy đợi tác vụ hoàn tất trước khi khởi động lại Vantrel.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Khởi động lại Vantrel để đổi ngôn ngữ?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Khởi động lại</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kiểm tra quyền truy cập</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kết quả dưới đây chỉ áp dụng cho các thư mục được thử đọc. macOS có thể bảo vệ riêng Mail, Safari và dữ liệu ứng dụng khác.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Đang kiểm tra…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kiểm tra lại</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cấp quyền chỉ cho phép kiểm tra; không tự xoá tệp. Sau khi đổi quyền trong macOS, có thể cần mở lại ứng dụng.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vantrel không thu thập, không lưu trữ ngoài máy và không chia sẻ dữ liệu cá nhân của bạn.

• Ứng dụng chỉ dùng Internet để kiểm tra bản cập nhật mới. Bạn có thể tắt trong Cài đặt → Chung; khi tắt, ứng dụng không kết nối Internet. Không có phân tích (analytics), quảng cáo hay SDK bên thứ ba.
• Việc quét thư mục, tính dung lượng và gợi ý dọn dẹp chạy hoàn toàn trên máy của bạn, chỉ trong thư mục bạn đã cấp quyền.
• Dữ liệu duy nhất app lưu là lịch sử dung lượng trống của ổ đĩa (thời điểm, dung lượng trống/tổng) và tuỳ chọn giao diện, lưu cục bộ trong vùng dữ liệu riêng của app. Gỡ app sẽ xoá các dữ liệu này.
• Tệp chỉ bị xoá hoặc chuyển vào Thùng rác khi bạn xác nhận. Quyền truy cập thư mục có thể thu hồi bất cứ lúc nào trong System Settings.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chính sách riêng tư</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mở trang web</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Đóng</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cài đặt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Thông báo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quyền truy cập</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Riêng tư</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mạng</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dọn Thùng rác</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Thiết bị kết nối</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mở Vantrel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cài đặt cảnh báo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Thoát hẳn</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tự động kiểm tra cập nhật</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vantrel chỉ dùng Internet để kiểm tra bản cập nhật mới. Tắt tuỳ chọn này, ứng dụng sẽ không kết nối Internet.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kiểm tra cập nhật…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quay lại</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CHƯA XÁC ĐỊNH</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TẠM KHOÁ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Đang được dùng — chưa thể chọn.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vì sao nhóm này được xếp như vậy:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Backup đang giữ trên ổ chính</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chưa giải phóng dung lượng; giữ backup cho tới khi đã dùng thử ứng dụng.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mở backup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mở bản sao</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dọn backup…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kết quả</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Không có thông tin kết quả.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Xong</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chọn tất cả được phép</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bỏ chọn</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chưa có gì bị xoá. Trước khi xoá luôn có danh sách chính xác các mục để xem lại và xác nhận.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Xoá vĩnh viễn các mục bạn đã bỏ vào Thùng rác; không thể tạo lại hoặc khôi phục từ Thùng rác.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Xem và chọn</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dữ liệu được bảo vệ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chưa kiểm tra được</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lần tìm này không thấy mục nào. Điều đó chưa đủ để kết luận máy sạch, vì có thể một số thư mục chưa được cấp quyền đọc.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Không có mục nào</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 · %2 mục</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>• %1 (%2) — %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bộ nhớ đệm, nhật ký và dữ liệu tạm mà macOS hoặc ứng dụng tự tạo lại khi cần.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Xoá xong không mất tài liệu cá nhân, nhưng ứng dụng có thể chậm hơn một lần đầu khi tạo lại. Nội dung bị xoá vĩnh viễn, không lấy lại từ Thùng rác.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cần xem lại</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dữ liệu có thể còn hữu ích, ví dụ bản sao lưu thiết bị hoặc dữ liệu công cụ lập trình.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chỉ chuyển vào Thùng rác, có thể lấy lại. Nên xem từng mục trước khi quyết định.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Được bảo vệ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dữ liệu hệ thống hoặc ứng dụng cần để hoạt động.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vantrel không cho xoá các mục này.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Xem danh sách</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ẩn lý do</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vì sao?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ổ đĩa còn %1 trống</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Đã dùng %1 trên tổng %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Đang tìm…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tìm lại</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tìm những gì đang chiếm chỗ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Đã thấy %1 có thể tạo lại, đang tìm tiếp…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Việc này chỉ đọc dung lượng, chưa xoá gì.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chỉ để xem. Vantrel không cho xoá các mục này.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chọn các mục muốn xử lý. Chưa mục nào được chọn sẵn.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chọn mục để tiếp tục</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tiếp tục (%1 mục, ~%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chuyển %1 mục (~%2) vào Thùng rác?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Các mục dưới đây được chuyển vào Thùng rác và có thể lấy lại. Dung lượng chỉ được giải phóng khi dọn Thùng rác.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Xoá vĩnh viễn %1 mục (~%2)?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nội dung Thùng rác đã chọn sẽ bị xoá vĩnh viễn. Không khôi phục được từ Thùng rác.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nội dung các mục dưới đây sẽ bị xoá vĩnh viễn và không lấy lại được từ Thùng rác. Chính các thư mục này vẫn được giữ, ứng dụng sẽ tạo lại nội dung khi cần.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Đã xoá vĩnh viễn ~%1 (đo lại sau khi xoá).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Đã chuyển vào Thùng rác ~%1. Chỗ chỉ được giải phóng khi dọn Thùng rác.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bỏ qua %1 thư mục đang được dùng.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bỏ qua %1 mục:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Không có mục nào được xử lý.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 mục chưa xử lý được:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>• %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dung lượng trống: %1 → %2 (%3). macOS có thể cập nhật chậm vài giây.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Đang xoá %1…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hiện trong Finder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Đã có trong giỏ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Thêm vào giỏ chờ xoá</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Xem nhanh</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Giữ lại</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Đổi thư mục…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tệp ≥ %1 MB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dừng tìm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chỉ nhóm các tệp giống hệt nhau từng byte (so bằng SHA-256). Bỏ qua ~/Library, tệp ẩn và nội dung bên trong gói (.app, thư viện Ảnh).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chọn hết, giữ bản mới nhất</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Không tìm thấy tệp trùng lặp nào.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tìm trùng lặp</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 nhóm · có thể giải phóng %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chuyển vào Thùng rác (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chọn một ứng dụng để xem tệp liên quan và gỡ sạch.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>App của Apple được ẩn (không gỡ được).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CÂN NHẮC · VÀO THÙNG RÁC</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Một số dung lượng chưa đo đầy đủ. Tổng hiển thị có thể thiếu.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dữ liệu liên quan — tuỳ chọn</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mặc định chỉ gỡ ứng dụng. Chọn thêm dữ liệu nếu bạn muốn bỏ cả cài đặt hoặc tài liệu trong app; có thể để lại để dùng khi cài lại.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Không tìm thấy tệp liên quan.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gỡ ứng dụng</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 · v%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ổ ngoài: %1 — gỡ app giải phóng ổ ngoài; tệp liên quan ~/Library vẫn nằm ở ổ chính</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ổ chính: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TỆP LIÊN QUAN %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gỡ = app + tệp đã chọn vào Thùng rác. Tổng ~%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Đang đọc ứng dụng…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Không có app nào quá 6 tháng chưa mở.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Không tìm thấy ứng dụng khớp bộ lọc. Hãy thử tên khác hoặc chọn tất cả ổ đĩa.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 ứng dụng</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ÍT DÙNG</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Thiếu quyền Full Disk Access</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Danh sách có thể thiếu do chưa đọc được dữ liệu ứng dụng. Mở phần quyền bên cạnh, cho phép Vantrel truy cập, rồi mở lại app.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tìm theo tên / bundle id</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Đang xử lý…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dừng chờ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ổ:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dữ liệu còn sót của app đã gỡ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Đoán theo tên/bundle id không khớp app nào đã cài — CÂN NHẮC, chỉ chuyển vào Thùng rác.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hiện mục &lt; 1 MB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Một số mục chưa đọc đầy đủ; dung lượng bằng 0 không được dùng để kết luận chúng rỗng.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hiện lựa chọn</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bỏ chọn tất cả</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Đang tìm dữ liệu còn sót…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Không có mục nào.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 mục đã chọn đang bị ẩn và sẽ không được xử lý.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Phần cứng</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tải</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3 phút gần nhất</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dùng nhiều CPU nhất</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ứng dụng / tiến trình</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>% CPU</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Đang đọc…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>% tính trên 1 lõi (có thể &gt;100% khi dùng nhiều lõi), gom helper theo app. Cập nhật 6 giây/lần.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bộ nhớ (RAM)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Top app</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tải xuống</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tải lên</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tính từ `netstat -ib` mỗi 2 giây, mọi giao diện trừ loopback. Không gọi mạng ra ngoài.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Đo lại mỗi 30 giây khi trang đang mở</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Khởi động lại: menu Apple → Restart. App không tự restart máy.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Không có ổ tháo được nào.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Đóng các tệp đang mở trên ổ trước. Không tháo được nếu app còn dùng ổ.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CHƯA PHÂN LOẠI</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ĐANG CHẠY</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BẬT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ĐÃ TẮT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cần quyền quản trị — macOS sẽ hỏi mật khẩu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gỡ khỏi danh sách</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tự mở khi đăng nhập; gỡ khỏi danh sách không gỡ app, mở tay vẫn chạy.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dịch vụ nền (launchd)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bỏ qua com.apple.*. Mục ~/Library tắt/bật ngay; mục /Library/* cần quyền quản trị: macOS sẽ hỏi mật khẩu rồi app chạy giúp (có sẵn nút sao chép lệnh nếu bạn muốn tự chạy).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mở cùng máy (Login Items)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Danh sách từ System Events. App đăng ký qua SMAppService (macOS 13+) có thể không hiện ở đây — xem trong System Settings.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mở System Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ứng dụng không phản hồi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kiểm tra lại mỗi 3 giây khi tab đang mở. Thử Thoát trước; chỉ Buộc thoát khi app treo hẳn.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tiêu tốn tài nguyên nhất</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gom tiến trình con theo app. Cập nhật mỗi 3 giây khi tab đang mở. Thoát ứng dụng: dữ liệu chưa lưu có thể mất.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sắp xếp theo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CPU của ứng dụng cộng theo các lõi nên có thể vượt 100%; CPU tổng ở trang Hệ thống được chuẩn hoá về 100%.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Không đọc được (cần quyền Automation cho System Events): %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Không kiểm tra được app treo trên hệ thống này. Xem Activity Monitor.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Không có app nào bị treo.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vùng tăng nhiều nhất</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cần ít nhất 2 lần quét toàn diện cách nhau trên 1 giờ để so sánh. Mỗi lần quét, Vantrel ghi lại kích thước từng vùng (chỉ lưu trên máy này).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chỉ so sánh vùng đo được ở cả hai lần. Vùng thiếu dữ liệu không được tính là 0.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Không vùng nào thay đổi quá 50 MB.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lịch sử dung lượng trống</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Xuất báo cáo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Di chuột lên điểm để xem thời gian và dung lượng. Khoảng trống là lúc không có dữ liệu.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chưa có dữ liệu trong khoảng này. App ghi tối đa một điểm mỗi giờ khi đang chạy.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>7 ngày</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>30 ngày</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>180 ngày</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>24 giờ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 ngày</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chưa đủ dữ liệu</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n điểm trong khoảng đã chọn</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>So với lần quét %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quét dung lượng</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Phân loại theo quy tắc an toàn</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bắt đầu quét</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Giải phóng nhanh</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cache &amp; log an toàn</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>KHUYÊN DÙNG</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>có thể xem xét dọn</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Xem &amp; dọn ngay</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ổ đĩa &amp; phân vùng đang kết nối</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quét ổ này</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rác an toàn xoá được</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cần cân nhắc</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Không được xoá</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Swap (hết khi restart)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hệ thống &amp; dữ liệu khác</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>đã dùng / %1 tổng</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 khả dụng (%2%)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lần quét cuối: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>chưa quét</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n mục khớp quy tắc</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n thiết bị</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Markdown (*.md)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Không ghi được báo cáo: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Đã xuất báo cáo: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bỏ khỏi giỏ chờ xoá</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Đã có trong giỏ chờ xoá qua %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bỏ hết</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 mục · %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gom từ Bản đồ dung lượng và Tệp lớn để xem lại một chỗ. Xoá = chuyển vào Thùng rác (lấy lại được).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Giỏ trống — bấm biểu tượng giỏ ở Bản đồ dung lượng hoặc Tệp lớn để thêm.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>
Vẫn lấy lại được cho tới khi bạn dọn Thùng rác.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chọn tất cả an toàn</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Đang quét…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cần cân nhắc khi xoá</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CHUYỂN VÀO THÙNG RÁC</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BỊ KHOÁ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Đã chọn %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Có thể tạo lại: %1 · Thùng rác: %2 · Cân nhắc: %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dọn dẹp ngay (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mục an toàn (%1): xoá VĨNH VIỄN nội dung cache/log, không khôi phục được từ Thùng rác.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>
Mục cần cân nhắc (%1): chuyển vào Thùng rác — dọn Thùng rác mới giải phóng ổ đĩa. Bạn đã xem lý do từng mục chưa?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Xoá khoảng %1?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Xoá</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Xoá VĨNH VIỄN nội dung %1 thùng rác:
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dọn sạch Thùng rác?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>KÍCH THƯỚC:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ngưỡng quét</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MỞ CUỐI:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ĐỊNH DẠNG:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Định dạng</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quét tệp lớn</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&gt; %1 MB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&gt; %1 GB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&gt; 3 tháng</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&gt; 6 tháng</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&gt; 1 năm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kết quả đang xem: ngưỡng &gt; %1 MB · quét %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ngưỡng chỉ áp dụng khi bấm Quét. Bộ lọc bên dưới áp dụng ngay trên kết quả đã có; lựa chọn của tệp còn tồn tại được giữ lại.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Đang tìm tệp lớn…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quét chưa đầy đủ. Kiểm tra quyền truy cập; kết quả bên dưới có thể thiếu.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Không có tệp nào khớp bộ lọc.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Đã chọn %1 tệp · %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(chỉ tính tệp đang hiện theo bộ lọc)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chuyển %1 tệp vào Thùng rác?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vẫn lấy lại được cho tới khi bạn dọn Thùng rác.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bản đồ chưa đọc đầy đủ. Kiểm tra quyền truy cập; thư mục chưa đọc được có thể không xuất hiện.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Treemap</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Donut</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Finder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quét lại</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chuyển sang ổ ngoài…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bấm ô thư mục để vào sâu · chuột phải: Finder / thêm vào giỏ · viền trắng = đã trong giỏ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Thứ tự dung lượng</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trang này chưa có trong phiên bản này.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>THƯ MỤC</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cài đặt…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DUNG LƯỢNG</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DỌN DẸP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>THEO DÕI</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> dùng</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> trống</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hiểu rõ trước khi dọn</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Có %1 thư mục chưa đọc đầy đủ. Dung lượng quét có thể thiếu; kiểm tra quyền truy cập.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ngưỡng ≥ %1 MB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Không đọc được dung lượng</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dung lượng trống</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dung lượng ổ khởi động. Màu dùng ngưỡng mặc định: cảnh báo dưới 15%, nghiêm trọng dưới 5% hoặc 10 GB. Bấm để mở Vantrel.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
