<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="vi">
<context>
    <name>Vantrel</name>
    <message>
        <source>Video</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>Video cá nhân — xem lại trước khi xoá (chuyển vào Thùng rác).</source>
        <translation>Personal video — review before deleting (moves to the Trash).</translation>
    </message>
    <message>
        <source>Bộ cài đặt</source>
        <translation>Installer</translation>
    </message>
    <message>
        <source>Bộ cài; thường xoá được sau khi đã cài, tải lại được từ nhà phát hành.</source>
        <translation>Installer; usually safe to delete once installed, can be downloaded again from the publisher.</translation>
    </message>
    <message>
        <source>Nén</source>
        <translation>Archive</translation>
    </message>
    <message>
        <source>Tệp nén; kiểm tra đã giải nén/sao lưu chưa trước khi xoá.</source>
        <translation>Compressed file; check that it has been extracted/backed up before deleting.</translation>
    </message>
    <message>
        <source>Disk image</source>
        <translation>Disk image</translation>
    </message>
    <message>
        <source>Ổ đĩa ảo/máy ảo; xoá là mất dữ liệu trong máy ảo — kiểm tra kỹ.</source>
        <translation>Virtual disk/virtual machine; deleting it loses the data inside the virtual machine — check carefully.</translation>
    </message>
    <message>
        <source>Khác</source>
        <translation>Other</translation>
    </message>
    <message>
        <source>Tệp cá nhân — không có quy tắc, hãy tự kiểm tra trước khi xoá (chuyển vào Thùng rác).</source>
        <translation>Personal file — no rule applies, check it yourself before deleting (moves to the Trash).</translation>
    </message>
    <message>
        <source>Bộ nhớ đệm người dùng &amp; ứng dụng</source>
        <translation>User &amp; app caches</translation>
    </message>
    <message>
        <source>Dữ liệu lập trình viên &amp; Nhà phát triển</source>
        <translation>Developer data</translation>
    </message>
    <message>
        <source>Nhật ký hệ thống &amp; Báo cáo lỗi</source>
        <translation>System logs &amp; crash reports</translation>
    </message>
    <message>
        <source>Tệp đính kèm Mail</source>
        <translation>Mail attachments</translation>
    </message>
    <message>
        <source>Thùng rác</source>
        <translation>Trash</translation>
    </message>
    <message>
        <source>Có thể tạo lại</source>
        <translation>Can be recreated</translation>
    </message>
    <message>
        <source>CHẨN ĐOÁN</source>
        <translation>DIAGNOSTICS</translation>
    </message>
    <message>
        <source>TẢI LẠI ĐƯỢC</source>
        <translation>DOWNLOADABLE AGAIN</translation>
    </message>
    <message>
        <source>NẰM NGOÀI THƯ MỤC HOME (~)</source>
        <translation>OUTSIDE THE HOME FOLDER (~)</translation>
    </message>
    <message>
        <source>TÙY CHỌN CẦN TRỌNG</source>
        <translation>HANDLE WITH CARE</translation>
    </message>
    <message>
        <source>Đã xoá vĩnh viễn ~%1</source>
        <translation>Permanently deleted ~%1</translation>
    </message>
    <message>
        <source>Đã chuyển vào Thùng rác ~%1 (chỉ giải phóng chỗ khi dọn Thùng rác)</source>
        <translation>Moved ~%1 to the Trash (space is freed only when the Trash is emptied)</translation>
    </message>
    <message>
        <source>Không có mục nào được xử lý</source>
        <translation>No items were processed</translation>
    </message>
    <message>
        <source>dung lượng trống đo được %1 (macOS có thể cập nhật chậm)</source>
        <translation>measured free space %1 (the system may update it late)</translation>
    </message>
    <message>
        <source>chỉ đọc (quyền %1)</source>
        <translation>read-only (permissions %1)</translation>
    </message>
    <message>
        <source>thuộc %1, không phải tài khoản của bạn</source>
        <translation>owned by %1, not your account</translation>
    </message>
    <message>
        <source>tệp bị khoá (immutable)</source>
        <translation>file is locked (immutable)</translation>
    </message>
    <message>
        <source>+%1 macOS có thể giải phóng</source>
        <translation>+%1 the system can free up</translation>
    </message>
    <message>
        <source>có thể cần cấp Full Disk Access</source>
        <translation>read access to the folder may be needed</translation>
    </message>
    <message>
        <source>Không tìm thấy ứng dụng có tên tương ứng trong các thư mục đã kiểm tra. Dữ liệu này vẫn có thể đang được sử dụng; hãy kiểm tra trước khi chuyển vào Thùng rác.</source>
        <translation>No application with a matching name was found in the folders checked. This data may still be in use; check it before moving it to the Trash.</translation>
    </message>
    <message>
        <source>Gói Homebrew. Dọn bằng `brew autoremove` và `brew cleanup -s`, đừng xoá tay.</source>
        <translation>Homebrew packages. Clean up with `brew autoremove` and `brew cleanup -s`; do not delete by hand.</translation>
    </message>
    <message>
        <source>Thùng rác của ổ %1 — xoá vĩnh viễn.</source>
        <translation>Trash of the drive %1 — deleted permanently.</translation>
    </message>
    <message>
        <source>Có thư mục chỉ đọc (%1) nên không xoá được; dùng công cụ tạo ra cache này để dọn.</source>
        <translation>Contains a read-only folder (%1), so it cannot be deleted; use the tool that created this cache to clean it.</translation>
    </message>
    <message>
        <source>Tình trạng dung lượng</source>
        <translation>Storage status</translation>
    </message>
    <message>
        <source>Tổng quan ổ đĩa</source>
        <translation>Disk overview</translation>
    </message>
    <message>
        <source>Bản đồ dung lượng</source>
        <translation>Space map</translation>
    </message>
    <message>
        <source>Dọn dẹp rác hệ thống</source>
        <translation>System junk cleanup</translation>
    </message>
    <message>
        <source>Tệp lớn</source>
        <translation>Large files</translation>
    </message>
    <message>
        <source>Tệp trùng lặp</source>
        <translation>Duplicate files</translation>
    </message>
    <message>
        <source>Ứng dụng</source>
        <translation>Applications</translation>
    </message>
    <message>
        <source>Tối ưu</source>
        <translation>Optimize</translation>
    </message>
    <message>
        <source>Hệ thống</source>
        <translation>System</translation>
    </message>
    <message>
        <source>Giỏ chờ xoá</source>
        <translation>Deletion basket</translation>
    </message>
    <message>
        <source>Cache build Xcode; lần build sau tự tạo lại (chậm hơn 1 lần).</source>
        <translation>Xcode build cache; the next build recreates it (slower once).</translation>
    </message>
    <message>
        <source>Cache Interface Builder; tự sinh lại.</source>
        <translation>Interface Builder cache; regenerated automatically.</translation>
    </message>
    <message>
        <source>Symbol debug thiết bị; Xcode tải lại khi cắm máy.</source>
        <translation>Device debug symbols; Xcode downloads them again when the device is connected.</translation>
    </message>
    <message>
        <source>Cache pod đã tải; `pod install` sẽ tải lại.</source>
        <translation>Downloaded pod cache; `pod install` downloads it again.</translation>
    </message>
    <message>
        <source>Cache package Yarn; tải lại khi install.</source>
        <translation>Yarn package cache; downloaded again on install.</translation>
    </message>
    <message>
        <source>Cache tải Homebrew.</source>
        <translation>Homebrew download cache.</translation>
    </message>
    <message>
        <source>Cache binary tải về.</source>
        <translation>Downloaded binary cache.</translation>
    </message>
    <message>
        <source>Cache shader/editor Godot (lần mở đầu chậm).</source>
        <translation>Godot shader/editor cache (the first launch is slower).</translation>
    </message>
    <message>
        <source>Cache bản đồ Apple.</source>
        <translation>Maps cache.</translation>
    </message>
    <message>
        <source>Log ứng dụng.</source>
        <translation>Application logs.</translation>
    </message>
    <message>
        <source>Cache chung của app.</source>
        <translation>Shared app cache.</translation>
    </message>
    <message>
        <source>Cache Gradle (tải lại khi build Android).</source>
        <translation>Gradle cache (downloaded again when building Android).</translation>
    </message>
    <message>
        <source>Chromium puppeteer; tải lại khi dùng.</source>
        <translation>Puppeteer Chromium; downloaded again when used.</translation>
    </message>
    <message>
        <source>Runtime Codex; tự tải lại (cần mạng, tắt Codex trước).</source>
        <translation>Codex runtime; downloaded again automatically (needs a network connection; quit Codex first).</translation>
    </message>
    <message>
        <source>Cache package Dart/Flutter; `pub get` tải lại.</source>
        <translation>Dart/Flutter package cache; `pub get` downloads it again.</translation>
    </message>
    <message>
        <source>Thùng rác của ổ hệ thống — xoá vĩnh viễn, kiểm tra trước nếu cần lấy lại file.</source>
        <translation>The Trash in your home folder — deleted permanently; check first if you may need a file back.</translation>
    </message>
    <message>
        <source>Tệp đính kèm Mail đã mở; tải lại được từ máy chủ mail khi mở lại thư. Cần Full Disk Access. (Không đụng ~/Library/Mail.)</source>
        <translation>Opened Mail attachments; downloaded again from the mail server when the message is reopened. Needs read access to this folder. (The mail folder itself is not touched.)</translation>
    </message>
    <message>
        <source>Bản archive để upload/symbolicate crash; giữ bản mới nhất, xoá bản cũ.</source>
        <translation>Archives for uploading/symbolicating crashes; keep the latest, delete the old ones.</translation>
    </message>
    <message>
        <source>Máy ảo iOS + dữ liệu app test; nên dùng `xcrun simctl delete unavailable`.</source>
        <translation>iOS simulators + test app data; better use `xcrun simctl delete unavailable`.</translation>
    </message>
    <message>
        <source>VM của Claude; tải lại được nhưng nặng, mất thời gian.</source>
        <translation>Claude&apos;s VM; can be downloaded again but it is large and takes time.</translation>
    </message>
    <message>
        <source>Dữ liệu app Claude (session, cài đặt).</source>
        <translation>Claude app data (sessions, settings).</translation>
    </message>
    <message>
        <source>Dữ liệu app Codex.</source>
        <translation>Codex app data.</translation>
    </message>
    <message>
        <source>Lịch sử chat Codex; xoá là mất lịch sử.</source>
        <translation>Codex chat history; deleting it loses the history.</translation>
    </message>
    <message>
        <source>Lịch sử chat Codex đã lưu trữ.</source>
        <translation>Archived Codex chat history.</translation>
    </message>
    <message>
        <source>Ảnh Codex sinh ra; có thể bạn còn dùng.</source>
        <translation>Images generated by Codex; you may still be using them.</translation>
    </message>
    <message>
        <source>Cấu hình + lịch sử Codex.</source>
        <translation>Codex configuration + history.</translation>
    </message>
    <message>
        <source>Workspace WorkBuddy; có thể chứa dữ liệu làm việc.</source>
        <translation>WorkBuddy workspace; may contain work data.</translation>
    </message>
    <message>
        <source>Binary công cụ; xoá thì phải cài lại.</source>
        <translation>Tool binaries; deleting them means reinstalling.</translation>
    </message>
    <message>
        <source>Log WorkBuddy; thường xoá được, trừ khi đang debug.</source>
        <translation>WorkBuddy logs; usually safe to delete unless you are debugging.</translation>
    </message>
    <message>
        <source>Các bản Ruby; xoá sẽ hỏng CocoaPods/Fastlane nếu đang dựa vào.</source>
        <translation>Ruby versions; deleting them breaks CocoaPods/Fastlane if they rely on them.</translation>
    </message>
    <message>
        <source>File tải về; tự xem lại từng file.</source>
        <translation>Downloaded files; review each file yourself.</translation>
    </message>
    <message>
        <source>Dữ liệu MS Office; chỉ xoá nếu đã gỡ Office.</source>
        <translation>MS Office data; delete only if Office has been uninstalled.</translation>
    </message>
    <message>
        <source>Cache/media Telegram; xoá trong app Telegram gọn hơn.</source>
        <translation>Telegram cache/media; cleaner to delete from within the Telegram app.</translation>
    </message>
    <message>
        <source>Gói Dart/Flutter global (gồm tool đã `pub global activate`).</source>
        <translation>Global Dart/Flutter packages (including tools from `pub global activate`).</translation>
    </message>
    <message>
        <source>Repo spec CocoaPods; tải lại được nhưng chậm.</source>
        <translation>CocoaPods spec repo; can be downloaded again, but slowly.</translation>
    </message>
    <message>
        <source>Tài liệu cá nhân.</source>
        <translation>Personal documents.</translation>
    </message>
    <message>
        <source>File trên Desktop.</source>
        <translation>Files on the Desktop.</translation>
    </message>
    <message>
        <source>Ảnh / Photos Library.</source>
        <translation>Your pictures.</translation>
    </message>
    <message>
        <source>Thư viện nhạc.</source>
        <translation>Music library.</translation>
    </message>
    <message>
        <source>Mật khẩu &amp; chứng chỉ.</source>
        <translation>Passwords &amp; certificates.</translation>
    </message>
    <message>
        <source>iCloud Drive; xoá là mất dữ liệu trên cloud.</source>
        <translation>Cloud storage; deleting it loses data in the cloud.</translation>
    </message>
    <message>
        <source>Hộp thư cục bộ.</source>
        <translation>Local mailboxes.</translation>
    </message>
    <message>
        <source>Tin nhắn iMessage.</source>
        <translation>iMessage messages.</translation>
    </message>
    <message>
        <source>Cài đặt của mọi ứng dụng.</source>
        <translation>Settings of every application.</translation>
    </message>
    <message>
        <source>Bookmark/lịch sử Safari.</source>
        <translation>Safari bookmarks/history.</translation>
    </message>
    <message>
        <source>Khoá SSH.</source>
        <translation>SSH keys.</translation>
    </message>
    <message>
        <source>Khoá GPG.</source>
        <translation>GPG keys.</translation>
    </message>
    <message>
        <source>Cấu hình công cụ dòng lệnh.</source>
        <translation>Settings of every desktop application and command-line tool.</translation>
    </message>
    <message>
        <source>Cấu hình, memory, lịch sử Claude Code.</source>
        <translation>Claude Code configuration, memory and history.</translation>
    </message>
    <message>
        <source>Build Xcode trong /private/tmp</source>
        <translation>Temporary files and build data in /tmp</translation>
    </message>
    <message>
        <source>Dữ liệu build Xcode trong /private/tmp. Xcode có thể tạo lại khi build.</source>
        <translation>Xcode build data in /tmp. Xcode can recreate it when building.</translation>
    </message>
    <message>
        <source>Tệp tạm của bạn trong /private/tmp (macOS dọn khi khởi động lại); kiểm tra trước — chỉ chuyển vào Thùng rác.</source>
        <translation>Your temporary files in /tmp (the system usually clears them at restart); check first — only moves to the Trash.</translation>
    </message>
    <message>
        <source> Tạm khoá vì thư mục có thể đang được dùng hoặc vừa thay đổi trong 15 phút qua.</source>
        <translation> Locked for now because the folder may be in use or changed in the last 15 minutes.</translation>
    </message>
    <message numerus="yes">
        <source>%n năm trước</source>
        <translation>
            <numerusform>%n year ago</numerusform>
            <numerusform>%n years ago</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n tháng trước</source>
        <translation>
            <numerusform>%n month ago</numerusform>
            <numerusform>%n months ago</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n tuần trước</source>
        <translation>
            <numerusform>%n week ago</numerusform>
            <numerusform>%n weeks ago</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n ngày trước</source>
        <translation>
            <numerusform>%n day ago</numerusform>
            <numerusform>%n days ago</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n giờ trước</source>
        <translation>
            <numerusform>%n hour ago</numerusform>
            <numerusform>%n hours ago</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n phút trước</source>
        <translation>
            <numerusform>%n minute ago</numerusform>
            <numerusform>%n minutes ago</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n giây trước</source>
        <translation>
            <numerusform>%n second ago</numerusform>
            <numerusform>%n seconds ago</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>sau %n năm nữa</source>
        <translation>
            <numerusform>in %n year</numerusform>
            <numerusform>in %n years</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>sau %n tháng nữa</source>
        <translation>
            <numerusform>in %n month</numerusform>
            <numerusform>in %n months</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>sau %n tuần nữa</source>
        <translation>
            <numerusform>in %n week</numerusform>
            <numerusform>in %n weeks</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>sau %n ngày nữa</source>
        <translation>
            <numerusform>in %n day</numerusform>
            <numerusform>in %n days</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>sau %n giờ nữa</source>
        <translation>
            <numerusform>in %n hour</numerusform>
            <numerusform>in %n hours</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>sau %n phút nữa</source>
        <translation>
            <numerusform>in %n minute</numerusform>
            <numerusform>in %n minutes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>sau %n giây nữa</source>
        <translation>
            <numerusform>in %n second</numerusform>
            <numerusform>in %n seconds</numerusform>
        </translation>
    </message>
    <message>
        <source>vừa xong</source>
        <translation>just now</translation>
    </message>
    <message>
        <source>AN TOÀN</source>
        <translation>SAFE</translation>
    </message>
    <message>
        <source>CÂN NHẮC</source>
        <translation>REVIEW</translation>
    </message>
    <message>
        <source>KHÔNG XOÁ</source>
        <translation>DO NOT DELETE</translation>
    </message>
    <message>
        <source>KHÔNG TẮT</source>
        <translation>DO NOT DISABLE</translation>
    </message>
    <message>
        <source>Cache build Xcode</source>
        <translation>Xcode build cache</translation>
    </message>
    <message>
        <source>Bản lưu trữ Xcode</source>
        <translation>Xcode archives</translation>
    </message>
    <message>
        <source>Dữ liệu máy ảo iOS</source>
        <translation>iOS simulator data</translation>
    </message>
    <message>
        <source>Nhật ký ứng dụng</source>
        <translation>Application logs</translation>
    </message>
    <message>
        <source>Bộ nhớ đệm</source>
        <translation>Cache</translation>
    </message>
    <message>
        <source>Không khởi chạy được quét tệp lớn. Hãy thử lại.</source>
        <translation>Could not start the large-file search. Please try again.</translation>
    </message>
    <message>
        <source>đường dẫn đã trở thành liên kết tượng trưng nên không xoá nội dung</source>
        <translation>the path has become a symbolic link, so its contents were not deleted</translation>
    </message>
    <message>
        <source>nằm trong vùng không bao giờ được xoá</source>
        <translation>lies in an area that is never deleted</translation>
    </message>
    <message>
        <source>Đang dọn Thùng rác…</source>
        <translation>Emptying the Trash…</translation>
    </message>
    <message>
        <source>Đang có một thay đổi tệp khác chạy; hãy thử lại khi nó xong.</source>
        <translation>Another change to files is running; try again when it ends.</translation>
    </message>
    <message>
        <source>Huỷ</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Thư mục cha</source>
        <translation>Parent folder</translation>
    </message>
    <message>
        <source>Làm mới</source>
        <translation>Refresh</translation>
    </message>
    <message>
        <source>Cảnh báo nền (menu bar)</source>
        <translation>Background alerts (system tray)</translation>
    </message>
    <message>
        <source>Kiểm tra 60 giây/lần</source>
        <translation>Checks every 60 seconds</translation>
    </message>
    <message>
        <source>Thông báo đang bị macOS chặn</source>
        <translation>Notifications are blocked by the desktop</translation>
    </message>
    <message>
        <source>Các tuỳ chọn bên dưới vẫn được lưu. Cho phép Vantrel gửi thông báo trong Cài đặt hệ thống để nhận cảnh báo.</source>
        <translation>The options below are still saved. Allow Vantrel to send notifications in your desktop&apos;s notification settings to receive alerts.</translation>
    </message>
    <message>
        <source>Cho phép thông báo để nhận cảnh báo ổ đầy và lời nhắc bạn đã bật. Bạn có thể đổi lựa chọn bất cứ lúc nào.</source>
        <translation>Allow notifications to receive the full-disk alerts and reminders you have turned on. You can change this at any time.</translation>
    </message>
    <message>
        <source>Cho phép thông báo…</source>
        <translation>Allow notifications…</translation>
    </message>
    <message>
        <source>Đã cho phép thông báo</source>
        <translation>Notifications allowed</translation>
    </message>
    <message>
        <source>Ổ đĩa đã đầy</source>
        <translation>Disk is full</translation>
    </message>
    <message>
        <source>Cảnh báo khi trống &lt; %1%</source>
        <translation>Warn when free &lt; %1%</translation>
    </message>
    <message>
        <source>Nghiêm trọng khi &lt; %1%</source>
        <translation>Critical when &lt; %1%</translation>
    </message>
    <message>
        <source>hoặc &lt; %1 GB</source>
        <translation>or &lt; %1 GB</translation>
    </message>
    <message>
        <source>Nhắc quét lại khi đã lâu chưa kiểm tra</source>
        <translation>Remind me to rescan when it has been a while</translation>
    </message>
    <message>
        <source>Sau %1 ngày</source>
        <translation>After %1 days</translation>
    </message>
    <message>
        <source>Thùng rác quá đầy (kiểm tra 5 phút/lần)</source>
        <translation>Trash too full (checked every 5 minutes)</translation>
    </message>
    <message>
        <source>Báo khi Thùng rác &gt; %1 GB</source>
        <translation>Alert when the Trash &gt; %1 GB</translation>
    </message>
    <message>
        <source>Nhiệt độ CPU (báo khi 3 lần đọc liên tiếp vượt ngưỡng, im 30 phút trừ khi lên đỏ)</source>
        <translation>CPU temperature (alerts after 3 readings in a row above the threshold, then quiet for 30 minutes unless it turns red)</translation>
    </message>
    <message>
        <source>Cảnh báo ≥ %1°C</source>
        <translation>Warning ≥ %1°C</translation>
    </message>
    <message>
        <source>Nghiêm trọng ≥ %1°C</source>
        <translation>Critical ≥ %1°C</translation>
    </message>
    <message>
        <source>Mở cùng máy</source>
        <translation>Open at login</translation>
    </message>
    <message>
        <source>Không đặt được (app ký ad-hoc có thể bị chặn): %1</source>
        <translation>Could not change it (an ad-hoc signed app may be blocked): %1</translation>
    </message>
    <message>
        <source>Đã bật mở cùng máy.</source>
        <translation>Open at login is on.</translation>
    </message>
    <message>
        <source>Đã tắt (hoặc chờ duyệt trong System Settings → Login Items).</source>
        <translation>Turned off (or not yet in the autostart list).</translation>
    </message>
    <message>
        <source>Tắt</source>
        <translation>Turn off</translation>
    </message>
    <message>
        <source>Bật</source>
        <translation>Turn on</translation>
    </message>
    <message>
        <source>Đọc được</source>
        <translation>Readable</translation>
    </message>
    <message>
        <source>Chưa đọc được hoặc không tồn tại</source>
        <translation>Not readable yet, or does not exist</translation>
    </message>
    <message>
        <source>Xem Thùng rác…</source>
        <translation>View Trash…</translation>
    </message>
    <message>
        <source>Bỏ qua</source>
        <translation>Ignore</translation>
    </message>
    <message>
        <source>Đang xử lý dữ liệu</source>
        <translation>Processing data</translation>
    </message>
    <message>
        <source>Hãy đợi tác vụ hoàn tất trước khi thoát Vantrel.</source>
        <translation>Please wait for the task to finish before quitting Vantrel.</translation>
    </message>
    <message>
        <source>Chế độ:</source>
        <translation>Mode:</translation>
    </message>
    <message>
        <source>Đơn giản</source>
        <translation>Simple</translation>
    </message>
    <message>
        <source>Chuyên sâu</source>
        <translation>In-depth</translation>
    </message>
    <message>
        <source>Đơn giản: không tự quét khi mở app. Chuyên sâu: quét toàn bộ lần đầu và hiện đủ công cụ.</source>
        <translation>Simple: no automatic scan when the app opens. In-depth: a full scan the first time, with every tool shown.</translation>
    </message>
    <message>
        <source>Bản đồ dung lượng:</source>
        <translation>Space map:</translation>
    </message>
    <message>
        <source>Biểu đồ vòng</source>
        <translation>Ring chart</translation>
    </message>
    <message>
        <source>Dạng ô (treemap)</source>
        <translation>Treemap</translation>
    </message>
    <message>
        <source>Theo hệ thống</source>
        <translation>Follow the system</translation>
    </message>
    <message>
        <source>Ngôn ngữ:</source>
        <translation>Language:</translation>
    </message>
    <message>
        <source>Ngôn ngữ đã chọn sẽ áp dụng khi mở lại Vantrel.</source>
        <translation>The chosen language applies when Vantrel is opened again.</translation>
    </message>
    <message>
        <source>Ngôn ngữ</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>Áp dụng khi mở lại app</source>
        <translation>Applies when the app is reopened</translation>
    </message>
    <message>
        <source>Khởi động lại Vantrel để đổi ngôn ngữ?</source>
        <translation>Restart Vantrel to change the language?</translation>
    </message>
    <message>
        <source>Khởi động lại</source>
        <translation>Restart</translation>
    </message>
    <message>
        <source>Ngôn ngữ sẽ áp dụng khi mở lại app</source>
        <translation>The language will apply when the app is reopened</translation>
    </message>
    <message>
        <source>Đang xử lý dữ liệu. Hãy đợi tác vụ hoàn tất trước khi khởi động lại Vantrel.</source>
        <translation>Processing data. Please wait for the task to finish before restarting Vantrel.</translation>
    </message>
    <message>
        <source>Kiểm tra quyền truy cập</source>
        <translation>Access check</translation>
    </message>
    <message>
        <source>Kết quả dưới đây chỉ áp dụng cho các thư mục được thử đọc. macOS có thể bảo vệ riêng Mail, Safari và dữ liệu ứng dụng khác.</source>
        <translation>The results below apply only to the folders that were tried: the home folder, the shared cache (~/.cache) and the Trash (~/.local/share/Trash). Other folders may have permissions of their own.</translation>
    </message>
    <message>
        <source>Đang kiểm tra…</source>
        <translation>Checking…</translation>
    </message>
    <message>
        <source>Kiểm tra lại</source>
        <translation>Check again</translation>
    </message>
    <message>
        <source>Cấp quyền chỉ cho phép kiểm tra; không tự xoá tệp. Sau khi đổi quyền trong macOS, có thể cần mở lại ứng dụng.</source>
        <translation>The check only reads; it deletes nothing. After changing a folder&apos;s permissions, press Check again.</translation>
    </message>
    <message>
        <source>Vantrel không thu thập, không lưu trữ ngoài máy và không chia sẻ dữ liệu cá nhân của bạn.

• Ứng dụng chỉ dùng Internet để kiểm tra bản cập nhật mới. Bạn có thể tắt trong Cài đặt → Chung; khi tắt, ứng dụng không kết nối Internet. Không có phân tích (analytics), quảng cáo hay SDK bên thứ ba.
• Việc quét thư mục, tính dung lượng và gợi ý dọn dẹp chạy hoàn toàn trên máy của bạn, chỉ trong thư mục bạn đã cấp quyền.
• Dữ liệu duy nhất app lưu là lịch sử dung lượng trống của ổ đĩa (thời điểm, dung lượng trống/tổng) và tuỳ chọn giao diện, lưu cục bộ trong vùng dữ liệu riêng của app. Gỡ app sẽ xoá các dữ liệu này.
• Tệp chỉ bị xoá hoặc chuyển vào Thùng rác khi bạn xác nhận. Quyền truy cập thư mục có thể thu hồi bất cứ lúc nào trong System Settings.</source>
        <translation>Vantrel does not collect, store off your computer or share your personal data.

• This build of Vantrel never connects to the Internet: it does not check for updates, and there are no analytics, ads or third-party SDKs.
• Scanning folders, measuring sizes and suggesting clean-ups run entirely on your computer, only in the folders your account may read.
• What the app stores on your computer: the history of the disk&apos;s free space (time, free/total space) and the scan history (the sizes of a few personal folders after each scan) in ~/.local/share/Vantrel; preferences, and the paths of the deletion basket&apos;s items and of the backups kept when a folder was moved to an external drive, in ~/.config/Vantrel/Vantrel.ini. Uninstalling the app does not remove these files; you can delete them yourself.
• Files are deleted or moved to the Trash only when you confirm. Reading folders follows their file permissions, which you can change at any time.</translation>
    </message>
    <message>
        <source>Chính sách riêng tư</source>
        <translation>Privacy policy</translation>
    </message>
    <message>
        <source>Mở trang web</source>
        <translation>Open website</translation>
    </message>
    <message>
        <source>Đóng</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Cài đặt</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>Chung</source>
        <translation>General</translation>
    </message>
    <message>
        <source>Thông báo</source>
        <translation>Notifications</translation>
    </message>
    <message>
        <source>Quyền truy cập</source>
        <translation>Access</translation>
    </message>
    <message>
        <source>Riêng tư</source>
        <translation>Privacy</translation>
    </message>
    <message>
        <source>Mở Vantrel</source>
        <translation>Open Vantrel</translation>
    </message>
    <message>
        <source>Kiểm tra cập nhật…</source>
        <translation>Check for updates…</translation>
    </message>
    <message>
        <source>Cài đặt…</source>
        <translation>Settings…</translation>
    </message>
    <message>
        <source>Thoát hẳn</source>
        <translation>Quit completely</translation>
    </message>
    <message>
        <source>Tự động kiểm tra cập nhật</source>
        <translation>Check for updates automatically</translation>
    </message>
    <message>
        <source>Vantrel chỉ dùng Internet để kiểm tra bản cập nhật mới. Tắt tuỳ chọn này, ứng dụng sẽ không kết nối Internet.</source>
        <translation>Vantrel uses the Internet only to check for new updates. With this option off, the app does not connect to the Internet.</translation>
    </message>
    <message>
        <source>Chọn tất cả an toàn</source>
        <translation>Select all safe</translation>
    </message>
    <message>
        <source>Bỏ chọn</source>
        <translation>Deselect</translation>
    </message>
    <message>
        <source>Đang quét…</source>
        <translation>Scanning…</translation>
    </message>
    <message>
        <source>Dọn Thùng rác</source>
        <translation>Empty Trash</translation>
    </message>
    <message>
        <source>Cần cân nhắc khi xoá</source>
        <translation>Needs review</translation>
    </message>
    <message>
        <source>CHUYỂN VÀO THÙNG RÁC</source>
        <translation>GOES TO THE TRASH</translation>
    </message>
    <message>
        <source>Không được xoá</source>
        <translation>Must not be deleted</translation>
    </message>
    <message>
        <source>BỊ KHOÁ</source>
        <translation>LOCKED</translation>
    </message>
    <message>
        <source>Đã chọn %1</source>
        <translation>Selected %1</translation>
    </message>
    <message>
        <source>Có thể tạo lại: %1 · Thùng rác: %2 · Cân nhắc: %3</source>
        <translation>Recreatable: %1 · Trash: %2 · Review: %3</translation>
    </message>
    <message>
        <source>Dọn dẹp ngay (%1)</source>
        <translation>Clean now (%1)</translation>
    </message>
    <message>
        <source>Mục an toàn (%1): xoá VĨNH VIỄN nội dung cache/log, không khôi phục được từ Thùng rác.</source>
        <translation>Safe items (%1): their cache/log contents are deleted PERMANENTLY and cannot be restored from the Trash.</translation>
    </message>
    <message>
        <source>
Mục cần cân nhắc (%1): chuyển vào Thùng rác — dọn Thùng rác mới giải phóng ổ đĩa. Bạn đã xem lý do từng mục chưa?</source>
        <translation>
Items to review (%1): moved to the Trash — the disk space is freed only when the Trash is emptied. Have you read the reason for each item?</translation>
    </message>
    <message>
        <source>Xoá khoảng %1?</source>
        <translation>Delete about %1?</translation>
    </message>
    <message>
        <source>Xoá</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>
Không lấy lại được.</source>
        <translation>
This cannot be undone.</translation>
    </message>
    <message>
        <source>Xoá vĩnh viễn</source>
        <translation>Delete permanently</translation>
    </message>
    <message>
        <source>Tạm khoá vì có thể đang được dùng</source>
        <translation>Locked for now because it may be in use</translation>
    </message>
    <message>
        <source>CHƯA XÁC ĐỊNH</source>
        <translation>UNIDENTIFIED</translation>
    </message>
    <message>
        <source>TẠM KHOÁ</source>
        <translation>LOCKED FOR NOW</translation>
    </message>
    <message>
        <source>Đang xoá…</source>
        <translation>Deleting…</translation>
    </message>
    <message>
        <source>Chờ xoá</source>
        <translation>Waiting to be deleted</translation>
    </message>
    <message>
        <source>Mở trong Finder</source>
        <translation>Show in file manager</translation>
    </message>
    <message>
        <source>Trang này chưa có trong phiên bản này.</source>
        <translation>This page is not available in this version yet.</translation>
    </message>
    <message>
        <source>DUNG LƯỢNG</source>
        <translation>STORAGE</translation>
    </message>
    <message>
        <source>DỌN DẸP</source>
        <translation>CLEAN UP</translation>
    </message>
    <message>
        <source>THEO DÕI</source>
        <translation>MONITOR</translation>
    </message>
    <message>
        <source>Hiểu rõ trước khi dọn</source>
        <translation>Understand before you clean</translation>
    </message>
    <message>
        <source>Ngưỡng ≥ %1 MB</source>
        <translation>Threshold ≥ %1 MB</translation>
    </message>
    <message>
        <source>Quét dung lượng</source>
        <translation>Scan storage</translation>
    </message>
    <message>
        <source>Không đọc được %1; tệp cũ đã được cất sang %2.</source>
        <translation>Could not read %1; the old file was moved to %2.</translation>
    </message>
    <message>
        <source>Không đọc được mục “%1” trong cài đặt; giá trị cũ đã được cất sang “%2”.</source>
        <translation>Could not read “%1” in the settings; the old value was kept as “%2”.</translation>
    </message>
    <message>
        <source>Bỏ khỏi giỏ chờ xoá</source>
        <translation>Remove from the basket</translation>
    </message>
    <message>
        <source>Đã có trong giỏ chờ xoá qua %1</source>
        <translation>Already in the basket through %1</translation>
    </message>
    <message>
        <source>Thêm vào giỏ chờ xoá</source>
        <translation>Add to the basket</translation>
    </message>
    <message>
        <source>Bỏ hết</source>
        <translation>Remove all</translation>
    </message>
    <message>
        <source>Đang được dùng — chưa thể chọn.</source>
        <translation>In use — cannot be selected yet.</translation>
    </message>
    <message>
        <source>Quay lại</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>Vì sao nhóm này được xếp như vậy:</source>
        <translation>Why this group is classified this way:</translation>
    </message>
    <message>
        <source>Xoá vĩnh viễn các mục bạn đã bỏ vào Thùng rác; không thể tạo lại hoặc khôi phục từ Thùng rác.</source>
        <translation>Permanently deletes the items you put in the Trash; they cannot be recreated or restored from the Trash.</translation>
    </message>
    <message>
        <source>Xem và chọn</source>
        <translation>Review and select</translation>
    </message>
    <message>
        <source>Dữ liệu được bảo vệ</source>
        <translation>Protected data</translation>
    </message>
    <message>
        <source>Chưa kiểm tra được</source>
        <translation>Could not be checked yet</translation>
    </message>
    <message>
        <source>Lần tìm này không thấy mục nào. Điều đó chưa đủ để kết luận máy sạch, vì có thể một số thư mục chưa được cấp quyền đọc.</source>
        <translation>This search found no items. That is not enough to conclude the computer is clean, as some folders may not have been granted read access.</translation>
    </message>
    <message>
        <source>Chưa có gì bị xoá. Trước khi xoá luôn có danh sách chính xác các mục để xem lại và xác nhận.</source>
        <translation>Nothing has been deleted. Before anything is deleted there is always an exact list of the items to review and confirm.</translation>
    </message>
    <message>
        <source>Kết quả</source>
        <translation>Result</translation>
    </message>
    <message>
        <source>Không có thông tin kết quả.</source>
        <translation>No result information.</translation>
    </message>
    <message>
        <source>Xong</source>
        <translation>Done</translation>
    </message>
    <message>
        <source>Chọn tất cả được phép</source>
        <translation>Select all allowed</translation>
    </message>
    <message>
        <source>Không có mục nào</source>
        <translation>No items</translation>
    </message>
    <message>
        <source>• %1 (%2) — %3</source>
        <translation>• %1 (%2) — %3</translation>
    </message>
    <message>
        <source>Bộ nhớ đệm, nhật ký và dữ liệu tạm mà macOS hoặc ứng dụng tự tạo lại khi cần.</source>
        <translation>Caches, logs and temporary data that the system or apps recreate on their own when needed.</translation>
    </message>
    <message>
        <source>Xoá xong không mất tài liệu cá nhân, nhưng ứng dụng có thể chậm hơn một lần đầu khi tạo lại. Nội dung bị xoá vĩnh viễn, không lấy lại từ Thùng rác.</source>
        <translation>Deleting them loses no personal documents, but apps may be slower once while they recreate them. The contents are deleted permanently and cannot be restored from the Trash.</translation>
    </message>
    <message>
        <source>Cần xem lại</source>
        <translation>Needs review</translation>
    </message>
    <message>
        <source>Dữ liệu có thể còn hữu ích, ví dụ bản sao lưu thiết bị hoặc dữ liệu công cụ lập trình.</source>
        <translation>Data that may still be useful, such as device backups or developer tool data.</translation>
    </message>
    <message>
        <source>Chỉ chuyển vào Thùng rác, có thể lấy lại. Nên xem từng mục trước khi quyết định.</source>
        <translation>Only moved to the Trash, so it can be restored. Review each item before deciding.</translation>
    </message>
    <message>
        <source>Được bảo vệ</source>
        <translation>Protected</translation>
    </message>
    <message>
        <source>Dữ liệu hệ thống hoặc ứng dụng cần để hoạt động.</source>
        <translation>Data the system or apps need to work.</translation>
    </message>
    <message>
        <source>Vantrel không cho xoá các mục này.</source>
        <translation>Vantrel does not allow deleting these items.</translation>
    </message>
    <message>
        <source>Xem danh sách</source>
        <translation>View list</translation>
    </message>
    <message>
        <source>Ẩn lý do</source>
        <translation>Hide reasons</translation>
    </message>
    <message>
        <source>Vì sao?</source>
        <translation>Why?</translation>
    </message>
    <message>
        <source>Ổ đĩa còn %1 trống</source>
        <translation>%1 free on the disk</translation>
    </message>
    <message>
        <source>Đã dùng %1 trên tổng %2.</source>
        <translation>%1 used of %2.</translation>
    </message>
    <message>
        <source>Đang tìm…</source>
        <translation>Searching…</translation>
    </message>
    <message>
        <source>Tìm lại</source>
        <translation>Search again</translation>
    </message>
    <message>
        <source>Tìm những gì đang chiếm chỗ</source>
        <translation>Find what is taking up space</translation>
    </message>
    <message>
        <source>Đã thấy %1 có thể tạo lại, đang tìm tiếp…</source>
        <translation>Found %1 that can be recreated, still searching…</translation>
    </message>
    <message>
        <source>Việc này chỉ đọc dung lượng, chưa xoá gì.</source>
        <translation>This only reads sizes; nothing is deleted.</translation>
    </message>
    <message>
        <source>Chỉ để xem. Vantrel không cho xoá các mục này.</source>
        <translation>For viewing only. Vantrel does not allow deleting these items.</translation>
    </message>
    <message>
        <source>Chọn các mục muốn xử lý. Chưa mục nào được chọn sẵn.</source>
        <translation>Select the items to process. Nothing is selected in advance.</translation>
    </message>
    <message>
        <source>Chọn mục để tiếp tục</source>
        <translation>Select items to continue</translation>
    </message>
    <message>
        <source>Các mục dưới đây được chuyển vào Thùng rác và có thể lấy lại. Dung lượng chỉ được giải phóng khi dọn Thùng rác.</source>
        <translation>The items below are moved to the Trash and can be restored. The space is freed only when the Trash is emptied.</translation>
    </message>
    <message>
        <source>Chuyển vào Thùng rác</source>
        <translation>Move to Trash</translation>
    </message>
    <message>
        <source>Gom từ Bản đồ dung lượng và Tệp lớn để xem lại một chỗ. Xoá = chuyển vào Thùng rác (lấy lại được).</source>
        <translation>Collected from the Space map and Large files pages to review in one place. Deleting = moving to the Trash (recoverable).</translation>
    </message>
    <message>
        <source>Giỏ trống — bấm biểu tượng giỏ ở Bản đồ dung lượng hoặc Tệp lớn để thêm.</source>
        <translation>The basket is empty — click the basket icon on the Space map or Large files page to add items.</translation>
    </message>
    <message>
        <source>
Vẫn lấy lại được cho tới khi bạn dọn Thùng rác.</source>
        <translation>
You can still get them back until you empty the Trash.</translation>
    </message>
    <message>
        <source>Chuyển</source>
        <translation>Move</translation>
    </message>
    <message>
        <source>KÍCH THƯỚC:</source>
        <translation>SIZE:</translation>
    </message>
    <message>
        <source>Ngưỡng quét</source>
        <translation>Search threshold</translation>
    </message>
    <message>
        <source>MỞ CUỐI:</source>
        <translation>LAST OPENED:</translation>
    </message>
    <message>
        <source>ĐỊNH DẠNG:</source>
        <translation>FORMAT:</translation>
    </message>
    <message>
        <source>Định dạng</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>Tất cả</source>
        <translation>All</translation>
    </message>
    <message>
        <source>Quét tệp lớn</source>
        <translation>Find large files</translation>
    </message>
    <message>
        <source>&gt; %1 MB</source>
        <translation>&gt; %1 MB</translation>
    </message>
    <message>
        <source>&gt; %1 GB</source>
        <translation>&gt; %1 GB</translation>
    </message>
    <message>
        <source>&gt; 3 tháng</source>
        <translation>&gt; 3 months</translation>
    </message>
    <message>
        <source>&gt; 6 tháng</source>
        <translation>&gt; 6 months</translation>
    </message>
    <message>
        <source>&gt; 1 năm</source>
        <translation>&gt; 1 year</translation>
    </message>
    <message>
        <source>Kết quả đang xem: ngưỡng &gt; %1 MB · quét %2</source>
        <translation>Results shown: threshold &gt; %1 MB · searched %2</translation>
    </message>
    <message>
        <source>Ngưỡng chỉ áp dụng khi bấm Quét. Bộ lọc bên dưới áp dụng ngay trên kết quả đã có; lựa chọn của tệp còn tồn tại được giữ lại.</source>
        <translation>The threshold applies only when you search. The filters below apply at once to the results you have; the selection of files that still exist is kept.</translation>
    </message>
    <message>
        <source>Đang tìm tệp lớn…</source>
        <translation>Looking for large files…</translation>
    </message>
    <message>
        <source>Quét chưa đầy đủ. Kiểm tra quyền truy cập; kết quả bên dưới có thể thiếu.</source>
        <translation>The search was incomplete. Check access permissions; the results below may be missing some files.</translation>
    </message>
    <message>
        <source>Không có tệp nào khớp bộ lọc.</source>
        <translation>No files match the filters.</translation>
    </message>
    <message>
        <source>(chỉ tính tệp đang hiện theo bộ lọc)</source>
        <translation>(only files shown by the filters count)</translation>
    </message>
    <message>
        <source>Vẫn lấy lại được cho tới khi bạn dọn Thùng rác.</source>
        <translation>You can still get them back until you empty the Trash.</translation>
    </message>
    <message>
        <source>Nội dung Thùng rác đã chọn sẽ bị xoá vĩnh viễn. Không khôi phục được từ Thùng rác.</source>
        <translation>The contents of the selected Trash will be deleted permanently. They cannot be restored from the Trash.</translation>
    </message>
    <message>
        <source>Nội dung các mục dưới đây sẽ bị xoá vĩnh viễn và không lấy lại được từ Thùng rác. Chính các thư mục này vẫn được giữ, ứng dụng sẽ tạo lại nội dung khi cần.</source>
        <translation>The contents of the items below will be deleted permanently and cannot be restored from the Trash. The folders themselves are kept; apps recreate their contents when needed.</translation>
    </message>
    <message>
        <source>Đã xoá vĩnh viễn ~%1 (đo lại sau khi xoá).</source>
        <translation>Permanently deleted ~%1 (measured again after deleting).</translation>
    </message>
    <message>
        <source>Đã chuyển vào Thùng rác ~%1. Chỗ chỉ được giải phóng khi dọn Thùng rác.</source>
        <translation>Moved ~%1 to the Trash. The space is freed only when the Trash is emptied.</translation>
    </message>
    <message>
        <source>Không có mục nào được xử lý.</source>
        <translation>No items were processed.</translation>
    </message>
    <message>
        <source>• %1</source>
        <translation>• %1</translation>
    </message>
    <message>
        <source>Dung lượng trống: %1 → %2 (%3). macOS có thể cập nhật chậm vài giây.</source>
        <translation>Free space: %1 → %2 (%3). The system may take a few seconds to update it.</translation>
    </message>
    <message>
        <source>Đang xoá %1…</source>
        <translation>Deleting %1…</translation>
    </message>
    <message>
        <source>Không có trình quản lý tệp nào mở được %1.</source>
        <translation>No file manager could show %1.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Thư mục này chứa một ổ đang được gắn bên trong; hãy tháo ổ đó trước khi chuyển.</source>
        <translation>This folder holds a mounted drive; unmount it before moving the folder.</translation>
    </message>
    <message>
        <source>Không thể chuyển thư mục vào bên trong chính nó.</source>
        <translation>A folder cannot be moved into itself.</translation>
    </message>
    <message>
        <source>Hãy chọn ổ ngoài; chuyển trong cùng ổ không giải phóng dung lượng.</source>
        <translation>Choose an external drive; moving within the same disk frees no space.</translation>
    </message>
    <message>
        <source>Không đọc được thông tin ổ đích.</source>
        <translation>Could not read the destination drive’s information.</translation>
    </message>
    <message>
        <source>Chỉ hỗ trợ ổ ext4, XFS, Btrfs hoặc F2FS (ext2, ext3 cũng được) để giữ quyền truy cập và liên kết; ổ FAT, exFAT, NTFS, ổ mạng và ổ FUSE không dùng được.</source>
        <translation>Only ext4, XFS, Btrfs or F2FS drives (ext2 and ext3 too) keep permissions and links; FAT, exFAT, NTFS, network and FUSE drives cannot be used.</translation>
    </message>
    <message>
        <source>Không xác minh được quyền ghi hoặc dung lượng ổ đích.</source>
        <translation>Could not verify write access or free space on the destination drive.</translation>
    </message>
    <message>
        <source>Bạn không có quyền ghi vào thư mục đã chọn; hãy chọn một thư mục của bạn trên ổ ngoài.</source>
        <translation>You cannot write to the chosen folder; choose a folder of your own on the external drive.</translation>
    </message>
    <message>
        <source>Ổ đích không đủ chỗ.</source>
        <translation>The destination drive does not have enough space.</translation>
    </message>
    <message>
        <source>Đích đã có thư mục cùng tên; hãy chọn vị trí khác.</source>
        <translation>The destination already holds an item with this name; choose another place.</translation>
    </message>
    <message>
        <source>Sao chép thất bại; bản gốc chưa thay đổi.</source>
        <translation>Copying failed; the original is unchanged.</translation>
    </message>
    <message>
        <source>Đã dừng sao chép; bản gốc chưa thay đổi. Phần đã sao chép vẫn còn ở “%1”.</source>
        <translation>Copying stopped; the original is unchanged. The part already copied is still at “%1”.</translation>
    </message>
    <message>
        <source>Bản sao không khớp hoặc dữ liệu gốc đang thay đổi. Bản gốc được giữ nguyên.</source>
        <translation>The copy does not match, or the original data is changing. The original is kept as it is.</translation>
    </message>
    <message>
        <source>Bản sao hoặc liên kết đã thay đổi. Giữ backup để bạn kiểm tra trong Finder.</source>
        <translation>The copy or the link has changed. The backup is kept so you can check it in the file manager.</translation>
    </message>
    <message>
        <source>Không đọc được “%1”: %2.</source>
        <translation>Could not read “%1”: %2.</translation>
    </message>
    <message>
        <source>Không chuyển được “%1”: %2.</source>
        <translation>Could not move “%1”: %2.</translation>
    </message>
    <message>
        <source>Đang kiểm tra nội dung bản sao…</source>
        <translation>Checking the copy’s contents…</translation>
    </message>
    <message>
        <source>Đang cập nhật liên kết và giữ backup…</source>
        <translation>Updating the link and keeping the backup…</translation>
    </message>
    <message>
        <source>Không tạo được liên kết tại “%1” (%2) và không đưa được thư mục về chỗ cũ (%3). Dữ liệu của bạn đang ở “%4”.</source>
        <translation>Could not create the link at “%1” (%2) nor move the folder back (%3). Your data is at “%4”.</translation>
    </message>
    <message>
        <source>Không tạo được liên kết tại “%1”: %2.</source>
        <translation>Could not create the link at “%1”: %2.</translation>
    </message>
    <message>
        <source>Không đọc được liên kết “%1”: %2.</source>
        <translation>Could not read the link “%1”: %2.</translation>
    </message>
    <message>
        <source>Đang kiểm tra backup và bản sao…</source>
        <translation>Checking the backup and the copy…</translation>
    </message>
    <message>
        <source>Không chuyển được “%1” vào Thùng rác: %2.</source>
        <translation>Could not move “%1” to the Trash: %2.</translation>
    </message>
    <message>
        <source>Chuyển “%1” sang ổ ngoài?</source>
        <translation>Move “%1” to an external drive?</translation>
    </message>
    <message>
        <source>Dữ liệu sẽ được sao chép, kiểm tra nội dung rồi tạo liên kết tại vị trí cũ. Hãy thoát ứng dụng đang dùng thư mục trước khi tiếp tục.

Ổ ngoài phải luôn được kết nối khi sử dụng dữ liệu; một số ứng dụng không hỗ trợ liên kết này. Bản gốc được giữ làm backup, vì vậy chưa giải phóng dung lượng ổ chính. Bạn chỉ dọn backup sau khi đã kiểm tra ứng dụng hoạt động bình thường.</source>
        <translation>The data will be copied, its contents checked, and a link created at the old place. Quit the applications using the folder before you continue.

The external drive must stay connected while the data is in use; some applications do not support this link. The original is kept as a backup, so no space is freed on the main disk yet. Clean the backup only after checking that your applications work normally.</translation>
    </message>
    <message>
        <source>Chọn thư mục đích…</source>
        <translation>Choose destination folder…</translation>
    </message>
    <message>
        <source>Chọn nơi lưu</source>
        <translation>Choose</translation>
    </message>
    <message>
        <source>Đang sao chép sang ổ ngoài…</source>
        <translation>Copying to the external drive…</translation>
    </message>
    <message>
        <source> Nếu bản sao đã được tạo ở %1, hãy kiểm tra trong Finder; Vantrel không tự xoá bản sao đó.</source>
        <translation> If a copy was created at %1, check it in the file manager; Vantrel does not delete that copy itself.</translation>
    </message>
    <message>
        <source>Đã chuyển. Backup còn trên ổ chính nên chưa giải phóng dung lượng. Hãy kiểm tra ứng dụng trước khi dọn backup bên dưới.</source>
        <translation>Moved. The backup is still on the main disk, so no space has been freed yet. Check your applications before cleaning the backup below.</translation>
    </message>
    <message>
        <source>Bạn đã kiểm tra ứng dụng hoạt động bình thường?</source>
        <translation>Have you checked that your applications work normally?</translation>
    </message>
    <message>
        <source>Backup %1 sẽ được chuyển vào Thùng rác, vẫn lấy lại được. Chỉ giải phóng dung lượng sau khi dọn Thùng rác. Vantrel sẽ kiểm tra lại bản sao trước khi tiếp tục.</source>
        <translation>The backup %1 will be moved to the Trash and can still be recovered. Space is freed only after the Trash is emptied. Vantrel will check the copy again before continuing.</translation>
    </message>
    <message>
        <source>Chuyển backup vào Thùng rác</source>
        <translation>Move backup to Trash</translation>
    </message>
    <message>
        <source>Đã chuyển backup vào Thùng rác. Dọn Thùng rác khi bạn muốn giải phóng dung lượng.</source>
        <translation>The backup was moved to the Trash. Empty the Trash when you want to free the space.</translation>
    </message>
    <message>
        <source>Backup đang giữ trên ổ chính</source>
        <translation>Backups kept on the main disk</translation>
    </message>
    <message>
        <source>Chưa giải phóng dung lượng; giữ backup cho tới khi đã dùng thử ứng dụng.</source>
        <translation>No space freed yet; keep the backup until you have tried your applications.</translation>
    </message>
    <message>
        <source>Mở backup</source>
        <translation>Show backup</translation>
    </message>
    <message>
        <source>Mở bản sao</source>
        <translation>Show copy</translation>
    </message>
    <message>
        <source>Dọn backup…</source>
        <translation>Clean backup…</translation>
    </message>
    <message>
        <source>Đã dừng tìm trùng lặp.</source>
        <translation>Duplicate search stopped.</translation>
    </message>
    <message>
        <source>Không duyệt hết được thư mục (quá sâu hoặc thiếu tài nguyên); có thể còn bản trùng chưa tìm thấy.</source>
        <translation>The folder could not be searched whole (too deep, or out of resources); some duplicates may not have been found.</translation>
    </message>
    <message>
        <source>Thư mục chứa tệp đặc biệt (FIFO/socket) không sao chép được: “%1”. Bản gốc được giữ nguyên.</source>
        <translation>The folder holds a special file (FIFO/socket) that cannot be copied: “%1”. The original was kept.</translation>
    </message>
    <message>
        <source>đường dẫn nay dẫn ra ngoài thư mục nhà</source>
        <translation>the path now leads out of the home folder</translation>
    </message>
    <message>
        <source>không còn tồn tại</source>
        <translation>no longer exists</translation>
    </message>
    <message>
        <source>Mỗi nhóm cần giữ ít nhất một bản.</source>
        <translation>Each group must keep at least one copy.</translation>
    </message>
    <message>
        <source>Chuyển khoảng %1 vào Thùng rác. Kiểm tra lại bản giữ trước khi xử lý. Chỉ giải phóng chỗ sau khi dọn Thùng rác.</source>
        <translation>Moves about %1 to the Trash. Check the copies you keep before going ahead. Space is freed only when the Trash is emptied.</translation>
    </message>
    <message>
        <source>Đang kiểm tra lại nội dung trước khi chuyển vào Thùng rác…</source>
        <translation>Checking the content again before moving to the Trash…</translation>
    </message>
    <message>
        <source>Giữ lại</source>
        <translation>Keep</translation>
    </message>
    <message>
        <source>Xem nhanh</source>
        <translation>Preview</translation>
    </message>
    <message>
        <source>Chọn</source>
        <translation>Choose</translation>
    </message>
    <message>
        <source>Đổi thư mục…</source>
        <translation>Change folder…</translation>
    </message>
    <message>
        <source>Tệp ≥ %1 MB</source>
        <translation>Files ≥ %1 MB</translation>
    </message>
    <message>
        <source>Tìm trùng lặp</source>
        <translation>Find duplicates</translation>
    </message>
    <message>
        <source>Dừng tìm</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Chỉ nhóm các tệp giống hệt nhau từng byte (so bằng SHA-256). Bỏ qua ~/Library, tệp ẩn và nội dung bên trong gói (.app, thư viện Ảnh).</source>
        <translation>Only files identical byte for byte are grouped (compared by SHA-256). Hidden files and folders are skipped.</translation>
    </message>
    <message>
        <source>Chọn hết, giữ bản mới nhất</source>
        <translation>Select all, keep newest</translation>
    </message>
    <message>
        <source>Chuyển vào Thùng rác (%1)</source>
        <translation>Move to Trash (%1)</translation>
    </message>
    <message>
        <source>Không tìm thấy tệp trùng lặp nào.</source>
        <translation>No duplicate files found.</translation>
    </message>
    <message>
        <source>Khác (%1)</source>
        <translation>Other (%1)</translation>
    </message>
    <message>
        <source>Đã trong giỏ</source>
        <translation>In the basket</translation>
    </message>
    <message>
        <source>Hiện trong Finder</source>
        <translation>Show in file manager</translation>
    </message>
    <message>
        <source>Đã có trong giỏ</source>
        <translation>Already in the basket</translation>
    </message>
    <message>
        <source>Bản đồ chưa đọc đầy đủ. Kiểm tra quyền truy cập; thư mục chưa đọc được có thể không xuất hiện.</source>
        <translation>The map was not read in full. Check access permissions; folders that could not be read may be missing.</translation>
    </message>
    <message>
        <source>Finder</source>
        <translation>File manager</translation>
    </message>
    <message>
        <source>Quét lại</source>
        <translation>Rescan</translation>
    </message>
    <message>
        <source>Bấm ô thư mục để vào sâu · chuột phải: Finder / thêm vào giỏ · viền trắng = đã trong giỏ</source>
        <translation>Click a folder tile to go deeper · right-click: file manager / add to basket · white border = in the basket</translation>
    </message>
    <message>
        <source>Thứ tự dung lượng</source>
        <translation>By size</translation>
    </message>
    <message>
        <source>THƯ MỤC</source>
        <translation>FOLDER</translation>
    </message>
    <message>
        <source>
---
Tạo bởi Vantrel. Mức AN TOÀN: xoá nội dung vĩnh viễn; CÂN NHẮC: chỉ chuyển vào Thùng rác; KHÔNG XOÁ: khoá.
</source>
        <translation>
---
Created by Vantrel. SAFE level: contents deleted permanently; REVIEW: only moved to the Trash; DO NOT DELETE: locked.
</translation>
    </message>
    <message>
        <source># Báo cáo Vantrel — %1

</source>
        <translation># Vantrel report — %1

</translation>
    </message>
    <message>
        <source>## Ổ đĩa

- %1: %2 dùng / %3, trống %4
</source>
        <translation>## Disk

- %1: %2 used / %3, %4 free
</translation>
    </message>
    <message>
        <source>- Cập nhật dung lượng: %1
</source>
        <translation>- Space updated: %1
</translation>
    </message>
    <message>
        <source>Chưa đo</source>
        <translation>Not measured</translation>
    </message>
    <message>
        <source>- Các phần dưới được thu thập ở những thời điểm riêng, không phải một ảnh chụp đồng thời.
</source>
        <translation>- The sections below were gathered at different times, not as one snapshot.
</translation>
    </message>
    <message>
        <source>- Thay đổi dung lượng trống %1 ngày: %2%3
</source>
        <translation>- Change in free space over %1 days: %2%3
</translation>
    </message>
    <message>
        <source>- %1 (%2): trống %3 / %4
</source>
        <translation>- %1 (%2): %3 free / %4
</translation>
    </message>
    <message>
        <source>
## Phân loại theo quy tắc</source>
        <translation>
## Classification by rule</translation>
    </message>
    <message>
        <source> (chưa quét)</source>
        <translation> (not scanned)</translation>
    </message>
    <message>
        <source> (quét %1, ngưỡng ≥ %2 MB)</source>
        <translation> (scanned %1, threshold ≥ %2 MB)</translation>
    </message>
    <message>
        <source>

| Mức | Tổng |
|---|---|
</source>
        <translation>

| Level | Total |
|---|---|
</translation>
    </message>
    <message>
        <source>Chưa quét</source>
        <translation>Not scanned</translation>
    </message>
    <message>
        <source>
### %1

| Đường dẫn | Dung lượng | Lý do |
|---|---|---|
</source>
        <translation>
### %1

| Path | Size | Reason |
|---|---|---|
</translation>
    </message>
    <message>
        <source> (còn sót?)</source>
        <translation> (leftover?)</translation>
    </message>
    <message>
        <source>
## Tệp lớn
</source>
        <translation>
## Large files
</translation>
    </message>
    <message>
        <source>Đang quét lại; phần dưới là kết quả trước đó nếu có.
</source>
        <translation>Scanning again; below is the previous result, if any.
</translation>
    </message>
    <message>
        <source>Quét thất bại, chưa có kết quả mới.
</source>
        <translation>The scan failed; no new result yet.
</translation>
    </message>
    <message>
        <source>Chưa quét.
</source>
        <translation>Not scanned.
</translation>
    </message>
    <message>
        <source>Quét: %1 · ngưỡng ≥ %2 MB · trong thư mục cá nhân, bỏ ~/Library.
</source>
        <translation>Scanned: %1 · threshold ≥ %2 MB · in the home folder, without the Trash.
</translation>
    </message>
    <message>
        <source>Quét chưa đầy đủ; một số thư mục có thể thiếu quyền đọc.
</source>
        <translation>Incomplete scan; some folders may lack read permission.
</translation>
    </message>
    <message>
        <source>Không tìm thấy tệp trong phạm vi quét này.
</source>
        <translation>No files found within this scan.
</translation>
    </message>
    <message>
        <source>Top 20 của kết quả quét, không áp dụng bộ lọc đang xem.

| Tệp | Dung lượng | Mở cuối |
|---|---|---|
</source>
        <translation>Top 20 of the scan result, without the filters on view.

| File | Size | Last opened |
|---|---|---|
</translation>
    </message>
    <message>
        <source>Không rõ</source>
        <translation>Unknown</translation>
    </message>
    <message>
        <source>
## Ứng dụng
</source>
        <translation>
## Applications
</translation>
    </message>
    <message>
        <source>Đang đọc lại; phần dưới là kết quả trước đó nếu có.
</source>
        <translation>Reading again; below is the previous result, if any.
</translation>
    </message>
    <message>
        <source>Chưa đọc danh sách.
</source>
        <translation>The list has not been read.
</translation>
    </message>
    <message>
        <source>Đọc danh sách: %1. Bao gồm kết quả trên mọi ổ đã đọc, không áp dụng bộ lọc giao diện.
</source>
        <translation>List read: %1. Includes results from every drive read, without the filters on view.
</translation>
    </message>
    <message>
        <source>- Một số dung lượng chưa đo đầy đủ; tổng có thể thiếu.
</source>
        <translation>- Some sizes are not fully measured; the total may be low.
</translation>
    </message>
    <message>
        <source>
## Giỏ chờ xoá (%1)

</source>
        <translation>
## Deletion basket (%1)

</translation>
    </message>
    <message>
        <source>Vùng tăng nhiều nhất</source>
        <translation>Areas that grew the most</translation>
    </message>
    <message>
        <source>Cần ít nhất 2 lần quét toàn diện cách nhau trên 1 giờ để so sánh. Mỗi lần quét, Vantrel ghi lại kích thước từng vùng (chỉ lưu trên máy này).</source>
        <translation>At least 2 full scans more than 1 hour apart are needed to compare. At each scan, Vantrel records the size of each area (kept on this computer only).</translation>
    </message>
    <message>
        <source>Chỉ so sánh vùng đo được ở cả hai lần. Vùng thiếu dữ liệu không được tính là 0.</source>
        <translation>Only areas measured both times are compared. An area without data is not counted as 0.</translation>
    </message>
    <message>
        <source>Không vùng nào thay đổi quá 50 MB.</source>
        <translation>No area changed by more than 50 MB.</translation>
    </message>
    <message>
        <source>Lịch sử dung lượng trống</source>
        <translation>Free space history</translation>
    </message>
    <message>
        <source>Xuất báo cáo</source>
        <translation>Export report</translation>
    </message>
    <message>
        <source>Di chuột lên điểm để xem thời gian và dung lượng. Khoảng trống là lúc không có dữ liệu.</source>
        <translation>Hover over a point to see its time and free space. Gaps are times without data.</translation>
    </message>
    <message>
        <source>Chưa có dữ liệu trong khoảng này. App ghi tối đa một điểm mỗi giờ khi đang chạy.</source>
        <translation>No data in this range yet. The app records at most one point an hour while it runs.</translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <translation>%1 · %2</translation>
    </message>
    <message>
        <source>7 ngày</source>
        <translation>7 days</translation>
    </message>
    <message>
        <source>30 ngày</source>
        <translation>30 days</translation>
    </message>
    <message>
        <source>180 ngày</source>
        <translation>180 days</translation>
    </message>
    <message>
        <source>24 giờ</source>
        <translation>24 hours</translation>
    </message>
    <message>
        <source>%1 ngày</source>
        <translation>%1 days</translation>
    </message>
    <message>
        <source>Chưa đủ dữ liệu</source>
        <translation>Not enough data</translation>
    </message>
    <message numerus="yes">
        <source>%n điểm trong khoảng đã chọn</source>
        <translation>
            <numerusform>%n point in the chosen range</numerusform>
            <numerusform>%n points in the chosen range</numerusform>
        </translation>
    </message>
    <message>
        <source>So với lần quét %1</source>
        <translation>Compared with the scan %1</translation>
    </message>
    <message>
        <source>Phân loại theo quy tắc an toàn</source>
        <translation>Classified by safety rules</translation>
    </message>
    <message>
        <source>Bắt đầu quét</source>
        <translation>Start scan</translation>
    </message>
    <message>
        <source>Giải phóng nhanh</source>
        <translation>Quick free-up</translation>
    </message>
    <message>
        <source>Cache &amp; log an toàn</source>
        <translation>Safe caches &amp; logs</translation>
    </message>
    <message>
        <source>KHUYÊN DÙNG</source>
        <translation>RECOMMENDED</translation>
    </message>
    <message>
        <source>có thể xem xét dọn</source>
        <translation>worth reviewing to clean</translation>
    </message>
    <message>
        <source>Xem &amp; dọn ngay</source>
        <translation>Review &amp; clean now</translation>
    </message>
    <message>
        <source>Ổ đĩa &amp; phân vùng đang kết nối</source>
        <translation>Connected drives &amp; partitions</translation>
    </message>
    <message>
        <source>Quét ổ này</source>
        <translation>Scan this drive</translation>
    </message>
    <message>
        <source>Rác an toàn xoá được</source>
        <translation>Safe to delete</translation>
    </message>
    <message>
        <source>Cần cân nhắc</source>
        <translation>Needs review</translation>
    </message>
    <message>
        <source>Swap (hết khi restart)</source>
        <translation>Swap in use on disk</translation>
    </message>
    <message>
        <source>Hệ thống &amp; dữ liệu khác</source>
        <translation>System &amp; other data</translation>
    </message>
    <message>
        <source>đã dùng / %1 tổng</source>
        <translation>used / %1 total</translation>
    </message>
    <message>
        <source>%1 khả dụng (%2%)</source>
        <translation>%1 available (%2%)</translation>
    </message>
    <message>
        <source>Lần quét cuối: </source>
        <translation>Last scan: </translation>
    </message>
    <message>
        <source>chưa quét</source>
        <translation>not scanned</translation>
    </message>
    <message numerus="yes">
        <source>%n mục khớp quy tắc</source>
        <translation>
            <numerusform>%n item matches the rules</numerusform>
            <numerusform>%n items match the rules</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n thiết bị</source>
        <translation>
            <numerusform>%n device</numerusform>
            <numerusform>%n devices</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 dùng · %2 trống</source>
        <translation>%1 used · %2 free</translation>
    </message>
    <message>
        <source>Markdown (*.md)</source>
        <translation>Markdown (*.md)</translation>
    </message>
    <message>
        <source>Không ghi được báo cáo: %1</source>
        <translation>Could not write the report: %1</translation>
    </message>
    <message>
        <source>Đã xuất báo cáo: %1</source>
        <translation>Report exported: %1</translation>
    </message>
    <message>
        <source>Chuyển sang ổ ngoài…</source>
        <translation>Move to external drive…</translation>
    </message>
    <message>
        <source>Bình thường</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Hơi nóng</source>
        <translation>Warm</translation>
    </message>
    <message>
        <source>Nóng</source>
        <translation>Hot</translation>
    </message>
    <message>
        <source>Rất nóng</source>
        <translation>Very hot</translation>
    </message>
    <message>
        <source>Nguy cấp</source>
        <translation>Critical</translation>
    </message>
    <message>
        <source>Cảnh báo</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>Đã hơn 1 tuần chưa khởi động lại — nên restart để giải phóng bộ nhớ và áp dụng cập nhật.</source>
        <translation>Not restarted for over a week — restart to free memory and apply updates.</translation>
    </message>
    <message>
        <source>Ổn — không cần khởi động lại.</source>
        <translation>Fine — no restart needed.</translation>
    </message>
    <message>
        <source> Restart cũng giải phóng %1 swap trên ổ.</source>
        <translation> A restart also frees %1 of swap on disk.</translation>
    </message>
    <message>
        <source>Swap đang chiếm %1 trên ổ — khởi động lại để giải phóng.</source>
        <translation>Swap takes %1 on disk — restart to free it.</translation>
    </message>
    <message>
        <source>%1 ngày %2 giờ</source>
        <translation>%1 d %2 h</translation>
    </message>
    <message>
        <source>%1 giờ %2 phút</source>
        <translation>%1 h %2 min</translation>
    </message>
    <message>
        <source>%1 phút</source>
        <translation>%1 min</translation>
    </message>
    <message>
        <source>Đã tháo %1.</source>
        <translation>Ejected %1.</translation>
    </message>
    <message>
        <source>Không tháo được %1: %2 (có app đang dùng ổ?)</source>
        <translation>Could not eject %1: %2 (is an app using the drive?)</translation>
    </message>
    <message>
        <source>Chưa dùng (&gt;6 tháng)</source>
        <translation>Unused (&gt;6 months)</translation>
    </message>
    <message>
        <source>Còn sót</source>
        <translation>Leftovers</translation>
    </message>
    <message>
        <source>Theo nhà phát hành</source>
        <translation>By publisher</translation>
    </message>
    <message>
        <source>Chưa yêu cầu ứng dụng thoát được. Hãy lưu tài liệu, thoát app rồi thử lại.</source>
        <translation>Could not ask the application to quit. Save your documents, quit the app, then try again.</translation>
    </message>
    <message>
        <source>Đang chờ %1 đóng. Nếu app hỏi lưu tài liệu, hãy hoàn tất trong app đó.</source>
        <translation>Waiting for %1 to close. If the app asks to save documents, finish that in the app.</translation>
    </message>
    <message>
        <source>Đã yêu cầu %1 dừng; ứng dụng không thể hỏi lưu tài liệu nên dữ liệu chưa lưu có thể mất. Đang chờ ứng dụng đóng…</source>
        <translation>Asked %1 to stop; the application cannot ask to save documents, so unsaved work may be lost. Waiting for the application to close…</translation>
    </message>
    <message>
        <source>Chưa tiếp tục gỡ. Ứng dụng có thể vẫn đang chờ lưu tài liệu; hãy kiểm tra rồi thử lại.</source>
        <translation>Uninstall not continued. The application may still be waiting to save documents; check it, then try again.</translation>
    </message>
    <message>
        <source>Đã dừng chờ. Ứng dụng chưa bị gỡ; yêu cầu thoát đã gửi không thể thu hồi.</source>
        <translation>Stopped waiting. The application was not uninstalled; the quit request already sent cannot be withdrawn.</translation>
    </message>
    <message>
        <source>%1 đang chạy</source>
        <translation>%1 is running</translation>
    </message>
    <message>
        <source>Cần thoát ứng dụng trước khi gỡ. Thoát ngay? (dữ liệu chưa lưu trong ứng dụng có thể mất)</source>
        <translation>The application must quit before it is uninstalled. Quit now? (unsaved data in the application may be lost)</translation>
    </message>
    <message>
        <source>Thoát và tiếp tục…</source>
        <translation>Quit and continue…</translation>
    </message>
    <message>
        <source>Gỡ %1?</source>
        <translation>Uninstall %1?</translation>
    </message>
    <message>
        <source>Gỡ</source>
        <translation>Uninstall</translation>
    </message>
    <message>
        <source>Chuyển tệp liên quan</source>
        <translation>Move related files</translation>
    </message>
    <message>
        <source> %1 là một liên kết: chỉ liên kết vào Thùng rác, còn thư mục thật %2 vẫn giữ nguyên và không giải phóng chỗ.</source>
        <translation> %1 is a link: only the link goes to the Trash; the real folder %2 stays as it is and no space is freed.</translation>
    </message>
    <message>
        <source>Đang gỡ %1…</source>
        <translation>Uninstalling %1…</translation>
    </message>
    <message>
        <source>Đang chuyển %1 vào Thùng rác…</source>
        <translation>Moving %1 to the Trash…</translation>
    </message>
    <message>
        <source>Không gỡ được %1 bằng Flatpak. Dữ liệu liên quan chưa bị thay đổi. %2</source>
        <translation>Could not uninstall %1 with Flatpak. Related data was not changed. %2</translation>
    </message>
    <message>
        <source>Không gỡ được %1. Dữ liệu liên quan chưa bị thay đổi. Hãy mở ứng dụng trong Finder và kiểm tra quyền truy cập. %2</source>
        <translation>Could not uninstall %1. Related data was not changed. Open the application&apos;s folder in the file manager and check its permissions. %2</translation>
    </message>
    <message>
        <source>Đây là dữ liệu đoán là còn sót — bạn đã xem lý do từng mục chưa? Vẫn lấy lại được từ Thùng rác.</source>
        <translation>This data is only guessed to be left over — have you read the reason for each item? It can still be recovered from the Trash.</translation>
    </message>
    <message>
        <source>Đang chuyển dữ liệu còn sót vào Thùng rác…</source>
        <translation>Moving leftover data to the Trash…</translation>
    </message>
    <message>
        <source>Application Support không khớp app nào đã cài — có thể còn sót sau khi gỡ.</source>
        <translation>Application data that matches no installed app — may be left over from an uninstall.</translation>
    </message>
    <message>
        <source>Cache của app không còn cài.</source>
        <translation>Cache of an app that is no longer installed.</translation>
    </message>
    <message>
        <source>Tệp cài đặt của app không còn cài.</source>
        <translation>Settings of an app that is no longer installed.</translation>
    </message>
    <message>
        <source>Dữ liệu sandbox của app không còn cài — kiểm tra nếu app từng lưu tài liệu.</source>
        <translation>Sandbox data of an app that is no longer installed — check it if the app saved documents.</translation>
    </message>
    <message>
        <source>Trạng thái cửa sổ của app không còn cài.</source>
        <translation>Window state of an app that is no longer installed.</translation>
    </message>
    <message>
        <source>Dữ liệu &amp; cài đặt của app; mất khi gỡ (cài lại sẽ như mới).</source>
        <translation>App data &amp; settings; lost when removed (a reinstall starts fresh).</translation>
    </message>
    <message>
        <source>Cache của app; xoá được khi đã gỡ app.</source>
        <translation>App cache; can be deleted once the app is uninstalled.</translation>
    </message>
    <message>
        <source>Log của app.</source>
        <translation>App logs.</translation>
    </message>
    <message>
        <source>Dữ liệu sandbox của app — có thể chứa tài liệu tạo trong app, hãy kiểm tra.</source>
        <translation>App sandbox data — may hold documents made in the app; check it.</translation>
    </message>
    <message>
        <source>Tiến trình nền tự chạy khi đăng nhập của app; nên gỡ cùng app.</source>
        <translation>The app&apos;s background process started at login; best removed with the app.</translation>
    </message>
    <message>
        <source>Tệp cài đặt của app; chỉ có ích nếu cài lại.</source>
        <translation>App settings file; only useful if you reinstall.</translation>
    </message>
    <message>
        <source>Cài đặt theo máy của app.</source>
        <translation>The app&apos;s per-computer settings.</translation>
    </message>
    <message>
        <source>Dữ liệu dùng chung giữa các app cùng hãng; bỏ chọn nếu còn app khác của hãng này.</source>
        <translation>Data shared by apps of one maker; deselect it if another app of this maker remains.</translation>
    </message>
    <message>
        <source>Trạng thái cửa sổ đã lưu.</source>
        <translation>Saved window state.</translation>
    </message>
    <message>
        <source>Cookie/dữ liệu web của app.</source>
        <translation>The app&apos;s cookies/web data.</translation>
    </message>
    <message>
        <source>Dữ liệu WebKit của app.</source>
        <translation>The app&apos;s WebKit data.</translation>
    </message>
    <message>
        <source>Cookie của app.</source>
        <translation>The app&apos;s cookies.</translation>
    </message>
    <message>
        <source>Vị trí của ứng dụng đã thay đổi.</source>
        <translation>The application&apos;s location has changed.</translation>
    </message>
    <message>
        <source>Flatpak vẫn còn thấy ứng dụng sau khi gỡ.</source>
        <translation>Flatpak still finds the application after uninstalling it.</translation>
    </message>
    <message>
        <source>Không rõ ứng dụng được cài bằng cách nào.</source>
        <translation>It is not known how the application was installed.</translation>
    </message>
    <message>
        <source>Login Items</source>
        <translation>Startup applications</translation>
    </message>
    <message>
        <source>Launch Agents</source>
        <translation>Background services</translation>
    </message>
    <message>
        <source>Ứng dụng treo</source>
        <translation>Unresponsive applications</translation>
    </message>
    <message>
        <source>Tiêu tốn tài nguyên</source>
        <translation>Heaviest resource users</translation>
    </message>
    <message>
        <source>SSH agent — git/ssh cần để dùng khoá.</source>
        <translation>SSH agent — git/ssh need it to use your keys.</translation>
    </message>
    <message>
        <source>Cho phép truy cập không giám sát; tắt nếu không cần người khác điều khiển máy.</source>
        <translation>Allows unattended access; turn off unless others need to control this computer.</translation>
    </message>
    <message>
        <source>Chưa phân loại — tra tên trước khi tắt.</source>
        <translation>Not classified — look the name up before turning it off.</translation>
    </message>
    <message>
        <source>Đã huỷ — không thay đổi gì.</source>
        <translation>Cancelled — nothing was changed.</translation>
    </message>
    <message>
        <source>Đã tắt %1 (không tự chạy lại khi khởi động).</source>
        <translation>Turned off %1 (it will not start again at boot).</translation>
    </message>
    <message>
        <source>Đã tắt %1.</source>
        <translation>Turned off %1.</translation>
    </message>
    <message>
        <source>Đã bật lại %1.</source>
        <translation>Turned %1 back on.</translation>
    </message>
    <message>
        <source>Không thực hiện được %1: %2. Có thể sao chép lệnh và tự chạy trong Terminal.</source>
        <translation>Could not change %1: %2. You can copy the command and run it in a terminal yourself.</translation>
    </message>
    <message>
        <source>Chưa hoàn tất thay đổi %1. Một phần cài đặt có thể đã được áp dụng; hãy kiểm tra trạng thái vừa tải lại.</source>
        <translation>The change to %1 did not complete. Part of it may have been applied; check the state just reloaded.</translation>
    </message>
    <message>
        <source>Gỡ lỗi: %1 — dùng System Settings → Login Items.</source>
        <translation>Removal failed: %1 — use your desktop&apos;s startup applications settings.</translation>
    </message>
    <message>
        <source>Đã gỡ %1 khỏi Login Items (app vẫn còn).</source>
        <translation>Removed %1 from the startup applications (the app is still installed).</translation>
    </message>
    <message>
        <source>Đã yêu cầu %1 dừng; ứng dụng không thể hỏi lưu tài liệu nên dữ liệu chưa lưu có thể mất.</source>
        <translation>Asked %1 to stop; it cannot ask to save its documents, so unsaved work may be lost.</translation>
    </message>
    <message>
        <source>Ổ đĩa sắp đầy</source>
        <translation>Disk almost full</translation>
    </message>
    <message>
        <source>Ổ đĩa còn ít chỗ</source>
        <translation>Disk space running low</translation>
    </message>
    <message>
        <source>%1 còn %2 trống (%3%). Bấm để mở Dọn dẹp.</source>
        <translation>%1 has %2 free (%3%). Click to open Clean Up.</translation>
    </message>
    <message>
        <source>Đã đến lúc dọn Thùng rác!</source>
        <translation>Time to empty the Trash!</translation>
    </message>
    <message>
        <source>Thùng rác đang chiếm %1, vượt giới hạn %2 GB bạn đặt.</source>
        <translation>The Trash takes %1, over the %2 GB limit you set.</translation>
    </message>
    <message>
        <source>Đã lâu chưa kiểm tra ổ đĩa</source>
        <translation>Disk not checked for a while</translation>
    </message>
    <message>
        <source>Lần quét gần nhất cách đây %1 ngày. Bấm để xem dung lượng tăng ở đâu.</source>
        <translation>The last scan was %1 days ago. Click to see where space has grown.</translation>
    </message>
    <message>
        <source>CPU rất nóng</source>
        <translation>CPU very hot</translation>
    </message>
    <message>
        <source>CPU nóng</source>
        <translation>CPU hot</translation>
    </message>
    <message>
        <source>Nhiệt độ CPU %1°C. Bấm để xem ứng dụng dùng nhiều tài nguyên.</source>
        <translation>CPU temperature %1°C. Click to see the apps using the most resources.</translation>
    </message>
    <message>
        <source>%1 còn %2 trống / %3.</source>
        <translation>%1 has %2 free of %3.</translation>
    </message>
    <message>
        <source>Thoát %1?</source>
        <translation>Quit %1?</translation>
    </message>
    <message>
        <source>App sẽ được yêu cầu thoát (có thể hỏi lưu tài liệu).</source>
        <translation>The app will be asked to quit (it may ask to save documents).</translation>
    </message>
    <message>
        <source>Thoát</source>
        <translation>Quit</translation>
    </message>
    <message>
        <source>Xoá VĨNH VIỄN nội dung:
</source>
        <translation>PERMANENTLY delete the contents of:
</translation>
    </message>
    <message>
        <source>Tháo %1?</source>
        <translation>Eject %1?</translation>
    </message>
    <message>
        <source>%1 trống / %2</source>
        <translation>%1 free / %2</translation>
    </message>
    <message>
        <source>%1 trống · áp lực %2</source>
        <translation>%1 free · pressure %2</translation>
    </message>
    <message>
        <source>Swap %1 trên ổ — restart để giải phóng</source>
        <translation>Swap %1 on disk — restart to free it</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>%1% tải</source>
        <translation>%1% load</translation>
    </message>
    <message>
        <source> — nên khởi động lại</source>
        <translation> — restart recommended</translation>
    </message>
    <message>
        <source>↓ %1   ↑ %2</source>
        <translation>↓ %1   ↑ %2</translation>
    </message>
    <message>
        <source>Đang dọn…</source>
        <translation>Emptying…</translation>
    </message>
    <message>
        <source>Chưa đọc đầy đủ</source>
        <translation>Not fully read</translation>
    </message>
    <message>
        <source>Đang tính…</source>
        <translation>Measuring…</translation>
    </message>
    <message>
        <source>Trống</source>
        <translation>Empty</translation>
    </message>
    <message>
        <source>Chưa quét rác</source>
        <translation>No scan yet</translation>
    </message>
    <message>
        <source>Dọn tới %1 rác an toàn</source>
        <translation>Up to %1 of safe junk to clean</translation>
    </message>
    <message>
        <source>Bộ nhớ</source>
        <translation>Memory</translation>
    </message>
    <message>
        <source>Mạng</source>
        <translation>Network</translation>
    </message>
    <message>
        <source>Thiết bị kết nối</source>
        <translation>Connected devices</translation>
    </message>
    <message>
        <source>Cài đặt cảnh báo</source>
        <translation>Alert settings</translation>
    </message>
    <message>
        <source>Tệp AppImage: gỡ = chuyển tệp vào Thùng rác.</source>
        <translation>AppImage file: uninstalling moves the file to the Trash.</translation>
    </message>
    <message>
        <source>Thư mục ứng dụng: gỡ = chuyển cả thư mục vào Thùng rác.</source>
        <translation>Application folder: uninstalling moves the whole folder to the Trash.</translation>
    </message>
    <message>
        <source>Flatpak %1: gỡ bằng Flatpak (không qua Thùng rác).</source>
        <translation>Flatpak %1: removed with Flatpak (not through the Trash).</translation>
    </message>
    <message>
        <source>Gói %1 của hệ thống: Vantrel không tự gỡ. Lệnh gỡ: %2</source>
        <translation>System package %1: Vantrel does not remove it. Command to remove it: %2</translation>
    </message>
    <message>
        <source>Snap %1: Vantrel không tự gỡ. Lệnh gỡ: %2</source>
        <translation>Snap %1: Vantrel does not remove it. Command to remove it: %2</translation>
    </message>
    <message>
        <source>Không rõ cách cài: Vantrel không gỡ ứng dụng này.</source>
        <translation>Unknown installation: Vantrel does not uninstall this application.</translation>
    </message>
    <message>
        <source>Ổ NGOÀI · %1</source>
        <translation>EXTERNAL · %1</translation>
    </message>
    <message>
        <source>Mở cuối: </source>
        <translation>Last opened: </translation>
    </message>
    <message>
        <source>Chưa đo đầy đủ</source>
        <translation>Not fully measured</translation>
    </message>
    <message>
        <source>CÒN SÓT?</source>
        <translation>LEFTOVER?</translation>
    </message>
    <message>
        <source>Chọn một ứng dụng để xem tệp liên quan và gỡ sạch.</source>
        <translation>Choose an application to see its related files and uninstall it cleanly.</translation>
    </message>
    <message>
        <source>App của Apple được ẩn (không gỡ được).</source>
        <translation>System applications are hidden (they cannot be uninstalled).</translation>
    </message>
    <message>
        <source>CÂN NHẮC · VÀO THÙNG RÁC</source>
        <translation>REVIEW · TO THE TRASH</translation>
    </message>
    <message>
        <source>Một số dung lượng chưa đo đầy đủ. Tổng hiển thị có thể thiếu.</source>
        <translation>Some sizes were not fully measured. The totals shown may be short.</translation>
    </message>
    <message>
        <source>Dữ liệu liên quan — tuỳ chọn</source>
        <translation>Related data — optional</translation>
    </message>
    <message>
        <source>Mặc định chỉ gỡ ứng dụng. Chọn thêm dữ liệu nếu bạn muốn bỏ cả cài đặt hoặc tài liệu trong app; có thể để lại để dùng khi cài lại.</source>
        <translation>By default only the application is uninstalled. Choose data as well if you want to remove its settings or documents too; you can keep them for a reinstall.</translation>
    </message>
    <message>
        <source>Không tìm thấy tệp liên quan.</source>
        <translation>No related files found.</translation>
    </message>
    <message>
        <source>Gỡ ứng dụng</source>
        <translation>Uninstall</translation>
    </message>
    <message>
        <source>%1 · v%2</source>
        <translation>%1 · v%2</translation>
    </message>
    <message>
        <source>Ổ ngoài: %1 — gỡ app giải phóng ổ ngoài; tệp liên quan ~/Library vẫn nằm ở ổ chính</source>
        <translation>External drive: %1 — uninstalling frees the external drive; related files in the home folder stay on the main drive</translation>
    </message>
    <message>
        <source>Ổ chính: %1</source>
        <translation>Main drive: %1</translation>
    </message>
    <message>
        <source>TỆP LIÊN QUAN %1</source>
        <translation>RELATED FILES %1</translation>
    </message>
    <message>
        <source>Gỡ = app + tệp đã chọn vào Thùng rác. Tổng ~%1</source>
        <translation>Uninstall = app + chosen files to the Trash. Total ~%1</translation>
    </message>
    <message>
        <source>Đang đọc ứng dụng…</source>
        <translation>Reading applications…</translation>
    </message>
    <message>
        <source>Không có app nào quá 6 tháng chưa mở.</source>
        <translation>No app has gone unopened for more than 6 months.</translation>
    </message>
    <message>
        <source>Không tìm thấy ứng dụng khớp bộ lọc. Hãy thử tên khác hoặc chọn tất cả ổ đĩa.</source>
        <translation>No application matches the filter. Try another name or choose all drives.</translation>
    </message>
    <message>
        <source>ÍT DÙNG</source>
        <translation>RARELY USED</translation>
    </message>
    <message>
        <source>Tìm theo tên / bundle id</source>
        <translation>Search by name / application ID</translation>
    </message>
    <message>
        <source>Đang xử lý…</source>
        <translation>Working…</translation>
    </message>
    <message>
        <source>Dừng chờ</source>
        <translation>Stop waiting</translation>
    </message>
    <message>
        <source>Ổ:</source>
        <translation>Drive:</translation>
    </message>
    <message>
        <source>Dữ liệu còn sót của app đã gỡ</source>
        <translation>Data left behind by removed apps</translation>
    </message>
    <message>
        <source>Đoán theo tên/bundle id không khớp app nào đã cài — CÂN NHẮC, chỉ chuyển vào Thùng rác.</source>
        <translation>Guessed from names/application IDs that match no installed app — REVIEW, only moved to the Trash.</translation>
    </message>
    <message>
        <source>Hiện mục &lt; 1 MB</source>
        <translation>Show items &lt; 1 MB</translation>
    </message>
    <message>
        <source>Một số mục chưa đọc đầy đủ; dung lượng bằng 0 không được dùng để kết luận chúng rỗng.</source>
        <translation>Some items could not be read fully; a size of 0 does not mean they are empty.</translation>
    </message>
    <message>
        <source>Hiện lựa chọn</source>
        <translation>Show chosen</translation>
    </message>
    <message>
        <source>Bỏ chọn tất cả</source>
        <translation>Deselect all</translation>
    </message>
    <message>
        <source>Đang tìm dữ liệu còn sót…</source>
        <translation>Looking for leftover data…</translation>
    </message>
    <message>
        <source>Không có mục nào.</source>
        <translation>No items.</translation>
    </message>
    <message>
        <source>Thư mục</source>
        <translation>Folder</translation>
    </message>
    <message>
        <source>Gói</source>
        <translation>Package</translation>
    </message>
    <message>
        <source>Không đọc được dung lượng</source>
        <translation>Capacity unreadable</translation>
    </message>
    <message>
        <source>trống / %1</source>
        <translation>free / %1</translation>
    </message>
    <message>
        <source>Dung lượng trống</source>
        <translation>Free space</translation>
    </message>
    <message>
        <source>Dung lượng ổ khởi động. Màu dùng ngưỡng mặc định: cảnh báo dưới 15%, nghiêm trọng dưới 5% hoặc 10 GB. Bấm để mở Vantrel.</source>
        <translation>Free space of the disk that holds your home folder. Colours use the default thresholds: warning below 15%, critical below 5% or 10 GB. Click to open Vantrel.</translation>
    </message>
    <message>
        <source>Chip</source>
        <translation>Chip</translation>
    </message>
    <message>
        <source>%1 (%2 hiệu năng + %3 tiết kiệm)</source>
        <translation>%1 (%2 performance + %3 efficiency)</translation>
    </message>
    <message>
        <source>Nhân CPU</source>
        <translation>CPU cores</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Model</translation>
    </message>
    <message>
        <source>Hệ điều hành</source>
        <translation>Operating system</translation>
    </message>
    <message>
        <source>Màn hình</source>
        <translation>Display</translation>
    </message>
    <message>
        <source>Đang sạc</source>
        <translation>Charging</translation>
    </message>
    <message>
        <source>Cắm sạc, không sạc</source>
        <translation>Plugged in, not charging</translation>
    </message>
    <message>
        <source>Dùng pin</source>
        <translation>On battery</translation>
    </message>
    <message>
        <source>Trạng thái</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Số lần sạc</source>
        <translation>Charge cycles</translation>
    </message>
    <message>
        <source>Dung lượng tối đa</source>
        <translation>Maximum capacity</translation>
    </message>
    <message>
        <source>%1%</source>
        <translation>%1%</translation>
    </message>
    <message>
        <source>ÁP LỰC: %1</source>
        <translation>PRESSURE: %1</translation>
    </message>
    <message>
        <source>Swap: %1 trên ổ · đang dùng %2</source>
        <translation>Swap: %1 on disk · %2 in use</translation>
    </message>
    <message>
        <source>Swap lớn: RAM thiếu nên macOS ghi ra ổ. Không xoá tay được — khởi động lại máy để giải phóng, hoặc thoát ứng dụng nặng ở %1 → %2.</source>
        <translation>Large swap: memory ran short, so Linux wrote it to disk. It cannot be deleted by hand — restart the computer to free it, or quit heavy applications under %1 → %2.</translation>
    </message>
    <message>
        <source>Cần giải phóng RAM: thoát ứng dụng ở trang %1 → %2.</source>
        <translation>To free memory, quit applications on the %1 page → %2.</translation>
    </message>
    <message>
        <source>Rảnh %1%</source>
        <translation>Idle %1%</translation>
    </message>
    <message>
        <source>Load trung bình: %1 · %2 · %3 (1/5/15 phút, %4 lõi)</source>
        <translation>Load average: %1 · %2 · %3 (1/5/15 minutes, %4 cores)</translation>
    </message>
    <message>
        <source>NHIỆT: %1</source>
        <translation>THERMAL: %1</translation>
    </message>
    <message>
        <source>Không đọc được cảm biến — hiện trạng thái nhiệt của macOS.</source>
        <translation>No sensor could be read — showing the system&apos;s thermal state.</translation>
    </message>
    <message>
        <source>Nhiệt độ = cao nhất các cảm biến lõi CPU. Xanh &lt;80°C · vàng 80–90 · đỏ ≥90. macOS: %1.</source>
        <translation>Temperature = the highest CPU core sensor. Green &lt;80°C · yellow 80–90 · red ≥90. System: %1.</translation>
    </message>
    <message>
        <source>Phần cứng</source>
        <translation>Hardware</translation>
    </message>
    <message>
        <source>Pin</source>
        <translation>Battery</translation>
    </message>
    <message>
        <source>hệ thống</source>
        <translation>system</translation>
    </message>
    <message>
        <source>tải</source>
        <translation>load</translation>
    </message>
    <message>
        <source>3 phút gần nhất</source>
        <translation>Last 3 minutes</translation>
    </message>
    <message>
        <source>Dùng nhiều CPU nhất</source>
        <translation>Top CPU users</translation>
    </message>
    <message>
        <source>Ứng dụng / tiến trình</source>
        <translation>Application / process</translation>
    </message>
    <message>
        <source>% CPU</source>
        <translation>% CPU</translation>
    </message>
    <message>
        <source>Đang đọc…</source>
        <translation>Reading…</translation>
    </message>
    <message>
        <source>% tính trên 1 lõi (có thể &gt;100% khi dùng nhiều lõi), gom helper theo app. Cập nhật 6 giây/lần.</source>
        <translation>% of one core (may exceed 100% when several cores are used), helpers grouped with their app. Updated every 6 seconds.</translation>
    </message>
    <message>
        <source>Bộ nhớ (RAM)</source>
        <translation>Memory (RAM)</translation>
    </message>
    <message>
        <source>Top app</source>
        <translation>Top apps</translation>
    </message>
    <message>
        <source>Tải xuống</source>
        <translation>Download</translation>
    </message>
    <message>
        <source>Tải lên</source>
        <translation>Upload</translation>
    </message>
    <message>
        <source>Tính từ `netstat -ib` mỗi 2 giây, mọi giao diện trừ loopback. Không gọi mạng ra ngoài.</source>
        <translation>Computed from the kernel&apos;s interface counters (/sys/class/net) every 2 seconds, all interfaces except loopback. No outside network calls.</translation>
    </message>
    <message>
        <source>Đo lại mỗi 30 giây khi trang đang mở</source>
        <translation>Measured again every 30 seconds while the page is open</translation>
    </message>
    <message>
        <source>Khởi động lại: menu Apple → Restart. App không tự restart máy.</source>
        <translation>To restart: your desktop&apos;s power menu → Restart. The app never restarts the computer itself.</translation>
    </message>
    <message>
        <source>Không có ổ tháo được nào.</source>
        <translation>No removable drives.</translation>
    </message>
    <message>
        <source>Đóng các tệp đang mở trên ổ trước. Không tháo được nếu app còn dùng ổ.</source>
        <translation>Close the files open on the drive first. It cannot be ejected while an app still uses it.</translation>
    </message>
    <message>
        <source>PID %1 · không phản hồi</source>
        <translation>PID %1 · not responding</translation>
    </message>
    <message>
        <source>

Dịch vụ hệ thống: macOS sẽ hỏi mật khẩu quản trị (Vantrel không thấy mật khẩu).
Lệnh sẽ chạy:
</source>
        <translation>

System service: polkit will ask for an administrator password (Vantrel never sees it).
Command to run:
</translation>
    </message>
    <message>
        <source>
Dịch vụ sẽ dừng ngay và không tự chạy khi đăng nhập; bật lại được bất cứ lúc nào.</source>
        <translation>
The service stops now and no longer starts at login; you can turn it back on at any time.</translation>
    </message>
    <message>
        <source>Gỡ %1 khỏi Login Items?</source>
        <translation>Remove %1 from the startup applications?</translation>
    </message>
    <message>
        <source>App không bị xoá, chỉ không tự mở khi đăng nhập. macOS có thể hỏi quyền Automation lần đầu.</source>
        <translation>The app is not deleted, it just no longer opens at login: the entry is hidden by a copy in ~/.config/autostart.</translation>
    </message>
    <message>
        <source>Buộc thoát</source>
        <translation>Force quit</translation>
    </message>
    <message>
        <source>Buộc thoát ngay — dữ liệu chưa lưu sẽ mất.</source>
        <translation>Force quit now — unsaved data will be lost.</translation>
    </message>
    <message>
        <source>Đã chép lệnh</source>
        <translation>Command copied</translation>
    </message>
    <message>
        <source>Sao chép lệnh sudo</source>
        <translation>Copy sudo command</translation>
    </message>
    <message>
        <source>CHƯA PHÂN LOẠI</source>
        <translation>UNCLASSIFIED</translation>
    </message>
    <message>
        <source>ĐANG CHẠY</source>
        <translation>RUNNING</translation>
    </message>
    <message>
        <source>BẬT</source>
        <translation>ON</translation>
    </message>
    <message>
        <source>ĐÃ TẮT</source>
        <translation>OFF</translation>
    </message>
    <message>
        <source>Cần quyền quản trị — macOS sẽ hỏi mật khẩu</source>
        <translation>Needs administrator rights — polkit will ask for a password</translation>
    </message>
    <message>
        <source>Gỡ khỏi danh sách</source>
        <translation>Remove from list</translation>
    </message>
    <message>
        <source>Tự mở khi đăng nhập; gỡ khỏi danh sách không gỡ app, mở tay vẫn chạy.</source>
        <translation>Opens at login; removing it from the list does not uninstall the app, which still runs when opened by hand.</translation>
    </message>
    <message>
        <source>Dịch vụ nền (launchd)</source>
        <translation>Background services (systemd)</translation>
    </message>
    <message>
        <source>Bỏ qua com.apple.*. Mục ~/Library tắt/bật ngay; mục /Library/* cần quyền quản trị: macOS sẽ hỏi mật khẩu rồi app chạy giúp (có sẵn nút sao chép lệnh nếu bạn muốn tự chạy).</source>
        <translation>Your own systemd units (~/.config/systemd/user) switch at once; units in /etc/systemd need administrator rights: polkit asks for a password and the app runs the command for you (a button copies the command if you prefer to run it yourself).</translation>
    </message>
    <message>
        <source>Mở cùng máy (Login Items)</source>
        <translation>Open at login (startup applications)</translation>
    </message>
    <message>
        <source>Danh sách từ System Events. App đăng ký qua SMAppService (macOS 13+) có thể không hiện ở đây — xem trong System Settings.</source>
        <translation>Listed from the autostart entries (~/.config/autostart and /etc/xdg/autostart). Apps started as systemd services are not shown here — see the services tab.</translation>
    </message>
    <message>
        <source>Mở System Settings</source>
        <translation>Open startup settings</translation>
    </message>
    <message>
        <source>Ứng dụng không phản hồi</source>
        <translation>Unresponsive applications</translation>
    </message>
    <message>
        <source>Kiểm tra lại mỗi 3 giây khi tab đang mở. Thử Thoát trước; chỉ Buộc thoát khi app treo hẳn.</source>
        <translation>Checked again every 3 seconds while this tab is open. Try Quit first; force quit only when the app is truly stuck.</translation>
    </message>
    <message>
        <source>Tiêu tốn tài nguyên nhất</source>
        <translation>Heaviest resource users</translation>
    </message>
    <message>
        <source>Gom tiến trình con theo app. Cập nhật mỗi 3 giây khi tab đang mở. Thoát ứng dụng: dữ liệu chưa lưu có thể mất.</source>
        <translation>Child processes are grouped by app. Updated every 3 seconds while this tab is open. Quitting an app: unsaved data may be lost.</translation>
    </message>
    <message>
        <source>Sắp xếp theo</source>
        <translation>Sort by</translation>
    </message>
    <message>
        <source>CPU của ứng dụng cộng theo các lõi nên có thể vượt 100%; CPU tổng ở trang Hệ thống được chuẩn hoá về 100%.</source>
        <translation>An app&apos;s CPU is summed over the cores, so it can exceed 100%; the total CPU on the System page is scaled to 100%.</translation>
    </message>
    <message>
        <source>Không đọc được (cần quyền Automation cho System Events): %1</source>
        <translation>Could not read the startup applications: %1</translation>
    </message>
    <message>
        <source>Không kiểm tra được app treo trên hệ thống này. Xem Activity Monitor.</source>
        <translation>Unresponsive apps cannot be checked on this system (it needs an X11 session). See the system&apos;s task manager.</translation>
    </message>
    <message>
        <source>Không có app nào bị treo.</source>
        <translation>No app is hung.</translation>
    </message>
    <message>
        <source>MÔI TRƯỜNG LẬP TRÌNH</source>
        <translation>DEV ENVIRONMENTS</translation>
    </message>
    <message numerus="yes">
        <source>%n mục lỗi: %1</source>
        <translation>
            <numerusform>%n item failed: %1</numerusform>
            <numerusform>%n items failed: %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>bỏ qua %n thư mục đang được dùng</source>
        <translation>
            <numerusform>skipped %n folder in use</numerusform>
            <numerusform>skipped %n folders in use</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>bỏ qua %n mục: %1</source>
        <translation>
            <numerusform>skipped %n item: %1</numerusform>
            <numerusform>skipped %n items: %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source> (+%n lỗi khác)</source>
        <translation>
            <numerusform> (+%n more error)</numerusform>
            <numerusform> (+%n more errors)</numerusform>
        </translation>
    </message>
    <message>
        <source>Video / project (CapCut, Final Cut).</source>
        <translation>Videos and video-editing projects.</translation>
    </message>
    <message numerus="yes">
        <source>Đang chuyển %n mục vào Thùng rác…</source>
        <translation>
            <numerusform>Moving %n item to the Trash…</numerusform>
            <numerusform>Moving %n items to the Trash…</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n app · %1</source>
        <translation>
            <numerusform>%n app · %1</numerusform>
            <numerusform>%n apps · %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 sẽ được gỡ bằng Flatpak (không qua Thùng rác; cài lại được từ kho Flatpak). %n tệp liên quan đã chọn sẽ vào Thùng rác — còn lấy lại được cho tới khi bạn dọn Thùng rác.</source>
        <translation>
            <numerusform>%1 will be uninstalled with Flatpak (not through the Trash; it can be reinstalled from the Flatpak repository). The %n chosen related file goes to the Trash — recoverable until you empty the Trash.</numerusform>
            <numerusform>%1 will be uninstalled with Flatpak (not through the Trash; it can be reinstalled from the Flatpak repository). The %n chosen related files go to the Trash — recoverable until you empty the Trash.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Vantrel không tự gỡ gói của hệ thống. Hãy gỡ bằng lệnh %1 (cần mật khẩu của bạn). %n tệp liên quan đã chọn sẽ vào Thùng rác — còn lấy lại được cho tới khi bạn dọn Thùng rác.</source>
        <translation>
            <numerusform>Vantrel does not remove system packages itself. Remove it with the command %1 (needs your password). The %n chosen related file goes to the Trash — recoverable until you empty the Trash.</numerusform>
            <numerusform>Vantrel does not remove system packages itself. Remove it with the command %1 (needs your password). The %n chosen related files go to the Trash — recoverable until you empty the Trash.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>App và %n tệp liên quan đã chọn sẽ vào Thùng rác — còn lấy lại được cho tới khi bạn dọn Thùng rác.</source>
        <translation>
            <numerusform>The app and the %n chosen related file go to the Trash — recoverable until you empty the Trash.</numerusform>
            <numerusform>The app and the %n chosen related files go to the Trash — recoverable until you empty the Trash.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Đã chuyển %n mục liên quan của %1 vào Thùng rác. Gói của ứng dụng vẫn còn: hãy gỡ bằng lệnh %2 (cần mật khẩu của bạn).</source>
        <translation>
            <numerusform>Moved %n related item of %1 to the Trash. The application&apos;s package remains: remove it with the command %2 (needs your password).</numerusform>
            <numerusform>Moved %n related items of %1 to the Trash. The application&apos;s package remains: remove it with the command %2 (needs your password).</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Đã gỡ %1 và chuyển %n mục liên quan vào Thùng rác.</source>
        <translation>
            <numerusform>Uninstalled %1 and moved %n related item to the Trash.</numerusform>
            <numerusform>Uninstalled %1 and moved %n related items to the Trash.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Đã chuyển liên kết %1 và %n mục liên quan vào Thùng rác — chỉ liên kết được chuyển, thư mục thật %2 vẫn giữ nguyên.</source>
        <translation>
            <numerusform>Moved the link %1 and %n related item to the Trash — only the link was moved; the real folder %2 stays as it is.</numerusform>
            <numerusform>Moved the link %1 and %n related items to the Trash — only the link was moved; the real folder %2 stays as it is.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Đã chuyển %1 và %n mục liên quan vào Thùng rác. Chỉ giải phóng chỗ sau khi dọn Thùng rác.</source>
        <translation>
            <numerusform>Moved %1 and %n related item to the Trash. Space is freed only after the Trash is emptied.</numerusform>
            <numerusform>Moved %1 and %n related items to the Trash. Space is freed only after the Trash is emptied.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source> %n mục chưa xử lý được.</source>
        <translation>
            <numerusform> %n item could not be processed.</numerusform>
            <numerusform> %n items could not be processed.</numerusform>
        </translation>
    </message>
    <message>
        <source>Chuyển “%1” (%2) vào Thùng rác?</source>
        <translation>Move “%1” (%2) to the Trash?</translation>
    </message>
    <message numerus="yes">
        <source>Chuyển %n mục (%1) vào Thùng rác?</source>
        <translation>
            <numerusform>Move %n item (%1) to the Trash?</numerusform>
            <numerusform>Move %n items (%1) to the Trash?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Đã chuyển %n mục vào Thùng rác. Chỉ giải phóng chỗ sau khi dọn Thùng rác.</source>
        <translation>
            <numerusform>Moved %n item to the Trash. Space is freed only after the Trash is emptied.</numerusform>
            <numerusform>Moved %n items to the Trash. Space is freed only after the Trash is emptied.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source> %n mục lỗi, vẫn giữ trong danh sách.</source>
        <translation>
            <numerusform> %n item failed and stays in the list.</numerusform>
            <numerusform> %n items failed and stay in the list.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n bản · mỗi bản %1</source>
        <translation>
            <numerusform>%n copy · %1 each</numerusform>
            <numerusform>%n copies · %1 each</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Đã duyệt %n tệp…</source>
        <translation>
            <numerusform>Checked %n file…</numerusform>
            <numerusform>Checked %n files…</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>So sánh nội dung %n tệp cùng kích thước…</source>
        <translation>
            <numerusform>Comparing the content of %n file of equal size…</numerusform>
            <numerusform>Comparing the content of %n files of equal size…</numerusform>
        </translation>
    </message>
    <message>
        <source>Chuyển bản trùng lặp “%1” vào Thùng rác?</source>
        <translation>Move the duplicate “%1” to the Trash?</translation>
    </message>
    <message numerus="yes">
        <source>Chuyển %n tệp trùng lặp vào Thùng rác?</source>
        <translation>
            <numerusform>Move %n duplicate file to the Trash?</numerusform>
            <numerusform>Move %n duplicate files to the Trash?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Đã chuyển %n tệp vào Thùng rác. Chỉ giải phóng chỗ sau khi dọn Thùng rác.</source>
        <translation>
            <numerusform>Moved %n file to the Trash. Space is freed only when the Trash is emptied.</numerusform>
            <numerusform>Moved %n files to the Trash. Space is freed only when the Trash is emptied.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source> Bỏ qua %n tệp vì dữ liệu thay đổi, không đọc được hoặc không có quyền.</source>
        <translation>
            <numerusform> Skipped %n file because its data changed, could not be read or permission was denied.</numerusform>
            <numerusform> Skipped %n files because their data changed, could not be read or permission was denied.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n tiến trình</source>
        <translation>
            <numerusform>%n process</numerusform>
            <numerusform>%n processes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>

Quét chưa đầy đủ: %n thư mục không đọc được đầy đủ. Các tổng dưới đây có thể thiếu.
</source>
        <translation>
            <numerusform>

Incomplete scan: %n folder could not be read completely. The totals below may be low.
</numerusform>
            <numerusform>

Incomplete scan: %n folders could not be read completely. The totals below may be low.
</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>- %n app (không tính app Apple), tổng %1
</source>
        <translation>
            <numerusform>- %n app (system apps not counted), total %1
</numerusform>
            <numerusform>- %n apps (system apps not counted), total %1
</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>- Chưa mở &gt; 6 tháng: %n app. App không rõ ngày mở không được tính vào nhóm này.
</source>
        <translation>
            <numerusform>- Not opened for more than 6 months: %n app. Apps with an unknown last use are not counted here.
</numerusform>
            <numerusform>- Not opened for more than 6 months: %n apps. Apps with an unknown last use are not counted here.
</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 · %n mục</source>
        <translation>
            <numerusform>%1 · %n item</numerusform>
            <numerusform>%1 · %n items</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Tiếp tục (%n mục, ~%1)</source>
        <translation>
            <numerusform>Continue (%n item, ~%1)</numerusform>
            <numerusform>Continue (%n items, ~%1)</numerusform>
        </translation>
    </message>
    <message>
        <source>Chuyển “%1” (~%2) vào Thùng rác?</source>
        <translation>Move “%1” (~%2) to the Trash?</translation>
    </message>
    <message numerus="yes">
        <source>Chuyển %n mục (~%1) vào Thùng rác?</source>
        <translation>
            <numerusform>Move %n item (~%1) to the Trash?</numerusform>
            <numerusform>Move %n items (~%1) to the Trash?</numerusform>
        </translation>
    </message>
    <message>
        <source>Xoá vĩnh viễn “%1” (~%2)?</source>
        <translation>Permanently delete “%1” (~%2)?</translation>
    </message>
    <message numerus="yes">
        <source>Xoá vĩnh viễn %n mục (~%1)?</source>
        <translation>
            <numerusform>Permanently delete %n item (~%1)?</numerusform>
            <numerusform>Permanently delete %n items (~%1)?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Bỏ qua %n thư mục đang được dùng.</source>
        <translation>
            <numerusform>Skipped %n folder in use.</numerusform>
            <numerusform>Skipped %n folders in use.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Bỏ qua %n mục:</source>
        <translation>
            <numerusform>Skipped %n item:</numerusform>
            <numerusform>Skipped %n items:</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n mục chưa xử lý được:</source>
        <translation>
            <numerusform>%n item could not be processed:</numerusform>
            <numerusform>%n items could not be processed:</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n nhóm · có thể giải phóng %1</source>
        <translation>
            <numerusform>%n group · %1 can be freed</numerusform>
            <numerusform>%n groups · %1 can be freed</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n ứng dụng</source>
        <translation>
            <numerusform>%n application</numerusform>
            <numerusform>%n applications</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n mục đã chọn đang bị ẩn và sẽ không được xử lý.</source>
        <translation>
            <numerusform>%n chosen item is hidden and will not be processed.</numerusform>
            <numerusform>%n chosen items are hidden and will not be processed.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n mục · %1</source>
        <translation>
            <numerusform>%n item · %1</numerusform>
            <numerusform>%n items · %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Xoá VĨNH VIỄN nội dung %n thùng rác:
</source>
        <translation>
            <numerusform>PERMANENTLY delete the contents of %n trash folder:
</numerusform>
            <numerusform>PERMANENTLY delete the contents of %n trash folders:
</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Đã chọn %n tệp · %1</source>
        <translation>
            <numerusform>%n file selected · %1</numerusform>
            <numerusform>%n files selected · %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Chuyển “%1” vào Thùng rác?</source>
        <translation>Move “%1” to the Trash?</translation>
    </message>
    <message numerus="yes">
        <source>Chuyển %n tệp vào Thùng rác?</source>
        <translation>
            <numerusform>Move %n file to the Trash?</numerusform>
            <numerusform>Move %n files to the Trash?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Có %n thư mục chưa đọc đầy đủ. Dung lượng quét có thể thiếu; kiểm tra quyền truy cập.</source>
        <translation>
            <numerusform>%n folder could not be read in full. Scanned sizes may be low; check access permissions.</numerusform>
            <numerusform>%n folders could not be read in full. Scanned sizes may be low; check access permissions.</numerusform>
        </translation>
    </message>
    <message>
        <source>Thư mục cá nhân — không có quy tắc, hãy tự kiểm tra trước khi xoá (chuyển vào Thùng rác).</source>
        <translation>Personal folder — no rule applies, check it yourself before deleting (moves to the Trash).</translation>
    </message>
    <message>
        <source>Đã dừng quét; kết quả bên dưới chỉ gồm các tệp tìm thấy trước khi dừng.</source>
        <translation>Search stopped; the results below hold only the files found before it stopped.</translation>
    </message>
    <message>
        <source>Không lưu được cài đặt vào %1 (%2); thay đổi chưa được lưu.</source>
        <translation>Could not save the settings to %1 (%2); the changes are not saved.</translation>
    </message>
    <message>
        <source> Không biết chắc %1 có đang chạy không; hãy tự thoát ứng dụng trước khi tiếp tục.</source>
        <translation> It cannot be told whether %1 is running; quit the application yourself before you continue.</translation>
    </message>
    <message>
        <source>Tên gói “%1” của %2 không hợp lệ; Vantrel không gỡ ứng dụng này và không đưa ra lệnh gỡ.</source>
        <translation>The package name “%1” of %2 is not valid; Vantrel does not uninstall this application and gives no removal command.</translation>
    </message>
    <message>
        <source>%1 đã bị dừng trước khi xong.</source>
        <translation>%1 was stopped before it finished.</translation>
    </message>
    <message>
        <source>%1 không trả lời kịp thời gian cho phép nên đã bị dừng.</source>
        <translation>%1 did not finish within the allowed time and was stopped.</translation>
    </message>
    <message>
        <source>%1 in ra quá nhiều nội dung nên đã bị dừng.</source>
        <translation>%1 printed too much output and was stopped.</translation>
    </message>
    <message>
        <source>Không chạy được %1.</source>
        <translation>Could not run %1.</translation>
    </message>
    <message>
        <source>CÂN NHẮC · GỠ BẰNG FLATPAK</source>
        <translation>REVIEW · REMOVED BY FLATPAK</translation>
    </message>
    <message>
        <source>GỠ BẰNG TRÌNH QUẢN LÝ GÓI</source>
        <translation>REMOVED WITH THE PACKAGE MANAGER</translation>
    </message>
    <message>
        <source>KHÔNG GỠ ĐƯỢC</source>
        <translation>CANNOT BE UNINSTALLED</translation>
    </message>
    <message>
        <source>Gỡ = Flatpak gỡ app, tệp đã chọn vào Thùng rác. Tổng ~%1</source>
        <translation>Uninstall = Flatpak removes the app, chosen files go to the Trash. Total ~%1</translation>
    </message>
    <message>
        <source>Nút Gỡ chỉ chuyển tệp đã chọn vào Thùng rác (~%1); gói gỡ bằng lệnh ở trên.</source>
        <translation>The Uninstall button only moves the chosen files to the Trash (~%1); remove the package with the command above.</translation>
    </message>
    <message>
        <source>Cỡ nhỏ</source>
        <translation>Small</translation>
    </message>
    <message>
        <source>Cỡ vừa</source>
        <translation>Medium</translation>
    </message>
    <message>
        <source>TĨNH</source>
        <translation>STATIC</translation>
    </message>
    <message>
        <source>TỰ SINH</source>
        <translation>GENERATED</translation>
    </message>
    <message>
        <source>ĐÃ CHẶN</source>
        <translation>MASKED</translation>
    </message>
    <message>
        <source>GIÁN TIẾP</source>
        <translation>INDIRECT</translation>
    </message>
    <message>
        <source>BÍ DANH</source>
        <translation>ALIAS</translation>
    </message>
    <message>
        <source>TẠM THỜI</source>
        <translation>TRANSIENT</translation>
    </message>
    <message>
        <source>LIÊN KẾT</source>
        <translation>LINKED</translation>
    </message>
    <message>
        <source>Không có trình quản lý dịch vụ của người dùng (systemd --user) đang chạy; chỉ hiện dịch vụ hệ thống.</source>
        <translation>No user service manager (systemd --user) is running; only system services are shown.</translation>
    </message>
    <message>
        <source>Thành phần của hệ thống; tắt có thể làm máy không khởi động hoặc không đăng nhập được.</source>
        <translation>Part of the system; switching it off can keep the computer from starting or anyone from logging in.</translation>
    </message>
    <message>
        <source>Quản lý mạng; tắt thì mất kết nối mạng và Wi-Fi.</source>
        <translation>Manages the network; switched off, the network and Wi-Fi connections are lost.</translation>
    </message>
    <message>
        <source>Màn hình đăng nhập; tắt thì không vào được giao diện đồ hoạ.</source>
        <translation>The login screen; switched off, the graphical desktop cannot be reached.</translation>
    </message>
    <message>
        <source>Máy chủ SSH; tắt thì không đăng nhập từ xa vào máy được.</source>
        <translation>SSH server; switched off, nobody can log in to this computer remotely.</translation>
    </message>
    <message>
        <source>Dịch vụ in; tắt thì không in được.</source>
        <translation>Printing service; switched off, nothing can be printed.</translation>
    </message>
    <message>
        <source>Bluetooth; tắt thì chuột, bàn phím, tai nghe Bluetooth ngừng.</source>
        <translation>Bluetooth; switched off, Bluetooth mice, keyboards and headphones stop working.</translation>
    </message>
    <message>
        <source>Âm thanh của phiên; tắt thì mất tiếng.</source>
        <translation>The session&apos;s sound; switched off, there is no sound.</translation>
    </message>
    <message>
        <source>Đồng bộ tệp; tắt thì tệp ngừng đồng bộ.</source>
        <translation>File sync; switched off, files stop syncing.</translation>
    </message>
    <message>
        <source>VPN; tắt thì mất kết nối VPN.</source>
        <translation>VPN; switched off, the VPN connection is lost.</translation>
    </message>
    <message>
        <source>Chạy gói Snap; tắt thì ứng dụng Snap không chạy.</source>
        <translation>Runs Snap packages; switched off, Snap applications do not run.</translation>
    </message>
    <message>
        <source>Thành phần Flatpak; tắt thì ứng dụng Flatpak có thể không chạy hoặc không cập nhật.</source>
        <translation>Part of Flatpak; switched off, Flatpak applications may not run or update.</translation>
    </message>
    <message>
        <source>Tự kiểm tra/cài cập nhật; vẫn cập nhật tay được.</source>
        <translation>Checks for and installs updates by itself; you can still update by hand.</translation>
    </message>
    <message>
        <source>Cần quyền quản trị, nhưng máy chưa cài pkexec — hãy sao chép lệnh và tự chạy.</source>
        <translation>Needs administrator rights, but pkexec is not installed — copy the command and run it yourself.</translation>
    </message>
    <message>
        <source>Không mở được cài đặt khởi động: không có công cụ cài đặt của môi trường làm việc hay trình quản lý tệp nào.</source>
        <translation>Cannot open the startup settings: there is no desktop settings tool and no file manager.</translation>
    </message>
    <message>
        <source>Thời gian hoạt động</source>
        <translation>Uptime</translation>
    </message>
    <message>
        <source>Tổng quan nhanh</source>
        <translation>Quick overview</translation>
    </message>
    <message>
        <source>Ổ chính</source>
        <translation>Home disk</translation>
    </message>
    <message>
        <source>Ổ chính (%1)</source>
        <translation>Home disk (%1)</translation>
    </message>
    <message>
        <source>Bộ nhớ đệm chung của ứng dụng</source>
        <translation>Shared app cache</translation>
    </message>
    <message>
        <source>Các dòng cộng lại %1; phần nằm trong nhau không tính hai lần</source>
        <translation>Rows add up to %1; nested locations are counted once</translation>
    </message>
    <message>
        <source>Tổng không gồm phần tính ở nhóm khác: %1</source>
        <translation>The total leaves out what another group counts: %1</translation>
    </message>
    <message>
        <source>gồm %1 trong Thùng rác</source>
        <translation>includes %1 in the Trash</translation>
    </message>
    <message>
        <source>không tính %1 trong Thùng rác</source>
        <translation>not counting %1 in the Trash</translation>
    </message>
    <message>
        <source>CHƯA CÓ QUY TẮC</source>
        <translation>NO RULE</translation>
    </message>
    <message>
        <source>CÁC MỤC NHỎ HƠN</source>
        <translation>SMALLER ITEMS</translation>
    </message>
    <message>
        <source>Cách dùng:</source>
        <translation>Usage:</translation>
    </message>
    <message>
        <source>Không có tuỳ chọn: mở Vantrel, hoặc đưa cửa sổ đang mở lên trước.</source>
        <translation>Without an option: opens Vantrel, or brings its open window to the front.</translation>
    </message>
    <message>
        <source>Mở Vantrel và quét ổ đĩa.</source>
        <translation>Opens Vantrel and scans the disk.</translation>
    </message>
    <message>
        <source>In dung lượng trống của ổ chứa thư mục nhà rồi thoát.</source>
        <translation>Prints the free space of the disk holding the home folder, then exits.</translation>
    </message>
    <message>
        <source>Cùng với --free-space: hiện dung lượng trống thành thông báo trên màn hình.</source>
        <translation>With --free-space: also shows the free space as a desktop notification.</translation>
    </message>
    <message>
        <source>Mở Vantrel ở một trang: %1.</source>
        <translation>Opens Vantrel on a page: %1.</translation>
    </message>
    <message>
        <source>In hướng dẫn này rồi thoát.</source>
        <translation>Prints this help, then exits.</translation>
    </message>
    <message>
        <source>In phiên bản rồi thoát.</source>
        <translation>Prints the version, then exits.</translation>
    </message>
    <message>
        <source>Không có tuỳ chọn %1.</source>
        <translation>Unknown option %1.</translation>
    </message>
    <message>
        <source>Tuỳ chọn %1 chỉ dùng cùng với %2.</source>
        <translation>The option %1 only works together with %2.</translation>
    </message>
    <message>
        <source>Không hiện được thông báo: không có dịch vụ thông báo nào nhận nó.</source>
        <translation>The notification could not be shown: no notification service took it.</translation>
    </message>
    <message>
        <source>Không tháo được %1: máy chưa cài %2 (gói %3).</source>
        <translation>Could not eject %1: %2 is not installed (package %3).</translation>
    </message>
    <message>
        <source>Dọn dẹp ổ đĩa</source>
        <translation>Disk Cleaner</translation>
    </message>
    <message>
        <source>Xem dung lượng ổ đĩa đi đâu và giải phóng an toàn</source>
        <translation>See where disk space goes and free it safely</translation>
    </message>
    <message>
        <source>dung lượng;ổ đĩa;dọn dẹp;bộ nhớ đệm;tệp lớn;tệp trùng lặp;gỡ ứng dụng;</source>
        <translation>disk space;disk;cleanup;cache;large files;duplicate files;uninstall;</translation>
    </message>
    <message>
        <source>Quét ổ đĩa bằng Vantrel</source>
        <translation>Scan with Vantrel</translation>
    </message>
    <message>
        <source>Vantrel đo bộ nhớ đệm, nhật ký, dữ liệu lập trình và các thư mục cá nhân trong thư mục nhà, xếp mỗi mục theo mức an toàn và chỉ xoá những gì bạn đã xem và xác nhận.</source>
        <translation>Vantrel measures the caches, logs, developer data and personal folders in your home folder, grades every finding by safety level and removes only what you have reviewed and confirmed.</translation>
    </message>
    <message>
        <source>Vantrel còn có bản đồ dung lượng, tệp lớn, tệp trùng lặp, gỡ ứng dụng cùng tệp còn sót, dịch vụ khởi động, theo dõi hệ thống và lịch sử dung lượng trống. Chương trình nhỏ vantrel-widget hiện dung lượng trống trên màn hình nền.</source>
        <translation>It also shows a space map, large files, duplicate files, removal of applications with their leftovers, startup services, a system monitor and a free-space history. A small separate program, vantrel-widget, shows the free space on the desktop.</translation>
    </message>
    <message>
        <source>Dung lượng trống Vantrel</source>
        <translation>Vantrel Free Space</translation>
    </message>
    <message>
        <source>Tiện ích dung lượng trống</source>
        <translation>Free Space Widget</translation>
    </message>
    <message>
        <source>Dung lượng trống của ổ chính. Bấm để mở Vantrel.</source>
        <translation>Free space of the home disk. Click to open Vantrel.</translation>
    </message>
    <message>
        <source>dung lượng trống;ổ đĩa;tiện ích;</source>
        <translation>free space;disk;widget;</translation>
    </message>
    <message>
        <source>Cỡ của tiện ích: small hoặc medium (mặc định: cỡ chọn lần trước).</source>
        <translation>The widget&apos;s size: small or medium (by default, the size chosen last).</translation>
    </message>
    <message>
        <source>Máy chưa cài systemctl (gói systemd): không liệt kê được dịch vụ khởi động.</source>
        <translation>systemctl is not installed (package systemd): the startup services cannot be listed.</translation>
    </message>
    <message>
        <source>systemctl không trả lời kịp: danh sách chưa có dịch vụ hệ thống.</source>
        <translation>systemctl did not answer in time: the system&apos;s services are not listed.</translation>
    </message>
    <message>
        <source>systemctl không trả lời kịp: danh sách chưa có dịch vụ của phiên và của bạn.</source>
        <translation>systemctl did not answer in time: the session&apos;s and your own services are not listed.</translation>
    </message>
    <message>
        <source>Không liên lạc được với trình quản lý dịch vụ (systemd): không bật/tắt được dịch vụ ở đây, và không biết dịch vụ nào đang chạy.</source>
        <translation>The service manager (systemd) cannot be reached: services cannot be switched here, and which of them are running is unknown.</translation>
    </message>
    <message>
        <source>Đang có một thao tác khác chạy; hãy thử lại khi nó xong.</source>
        <translation>Another action is running; try again when it has finished.</translation>
    </message>
    <message numerus="yes">
        <source>Dọn sạch %n mục trong Thùng rác (~%1)?</source>
        <translation>
            <numerusform>Empty the Trash: %n item (~%1)?</numerusform>
            <numerusform>Empty the Trash: %n items (~%1)?</numerusform>
        </translation>
    </message>
    <message>
        <source>Đang đo Thùng rác…</source>
        <translation>Measuring the Trash…</translation>
    </message>
    <message>
        <source>Thùng rác đã trống.</source>
        <translation>The Trash is already empty.</translation>
    </message>
    <message>
        <source>Không đọc được danh sách gói đã cài, nên chưa biết dữ liệu nào còn sót: chỉ liệt kê dữ liệu Flatpak và snap. Hãy thử lại sau.</source>
        <translation>The list of installed packages could not be read, so it is not known which data is left over: only Flatpak and snap data is listed. Try again later.</translation>
    </message>
    <message numerus="yes">
        <source>Bỏ qua %n tệp siêu dữ liệu vượt giới hạn đọc: một số app có thể thiếu nhà phát hành.</source>
        <translation>
            <numerusform>Skipped %n metadata file beyond the read limit: some apps may lack their publisher.</numerusform>
            <numerusform>Skipped %n metadata files beyond the read limit: some apps may lack their publisher.</numerusform>
        </translation>
    </message>
    <message>
        <source>Không đọc xong dữ liệu ứng dụng (%1).</source>
        <translation>Could not finish reading application data (%1).</translation>
    </message>
    <message>
        <source>Bản Vantrel này không có nguồn cập nhật nên không bao giờ kiểm tra cập nhật.</source>
        <translation>This build of Vantrel has no update source, so it never checks for updates.</translation>
    </message>
    <message>
        <source> Lối tắt của app cũng vào Thùng rác: %1.</source>
        <translation> The app&apos;s launcher also goes to the Trash: %1.</translation>
    </message>
    <message>
        <source>Không đọc được dung lượng của ổ chứa %1.</source>
        <translation>Could not read the space of the disk holding %1.</translation>
    </message>
    <message>
        <source>Không nhận đối số %1.</source>
        <translation>Unexpected argument %1.</translation>
    </message>
    <message>
        <source>Không mở được cửa sổ: không có màn hình nào (X11 hoặc Wayland) để hiện nó.</source>
        <translation>Cannot open a window: there is no display (X11 or Wayland) to show it.</translation>
    </message>
    <message>
        <source>Thư mục nhà %1 không có: cài đặt và lịch sử sẽ không được lưu.</source>
        <translation>The home folder %1 does not exist: settings and history will not be saved.</translation>
    </message>
    <message>
        <source>Tuỳ chọn %1 nhận một trong các giá trị: %2.</source>
        <translation>Option %1 takes one of these values: %2.</translation>
    </message>
    <message>
        <source>Buộc thoát %1?</source>
        <translation>Force quit %1?</translation>
    </message>
    <message>
        <source>ứng dụng</source>
        <translation>the app</translation>
    </message>
    <message>
        <source>Tháo</source>
        <translation>Eject</translation>
    </message>
    <message>
        <source>thuộc một chỗ gắn kết riêng (mount): để nguyên, không đụng tới nội dung</source>
        <translation>a mount of its own: left as it is, nothing inside touched</translation>
    </message>
    <message>
        <source>Không đọc được thông tin gói đã cài, nên một số ứng dụng có thể thiếu thông tin và tệp liên quan.</source>
        <translation>Could not read the installed packages, so some applications may lack their details and related files.</translation>
    </message>
    <message>
        <source>Không đọc được danh sách Flatpak đã cài, nên ứng dụng Flatpak có thể thiếu phiên bản.</source>
        <translation>Could not read the installed Flatpaks, so Flatpak applications may lack their version.</translation>
    </message>
    <message>
        <source>Đã gửi lệnh thoát tới %1</source>
        <translation>Sent the quit request to %1</translation>
    </message>
    <message>
        <source>Đã gửi lệnh buộc thoát tới %1</source>
        <translation>Sent the force quit request to %1</translation>
    </message>
    <message>
        <source>Không thoát được %1</source>
        <translation>Could not quit %1</translation>
    </message>
    <message>
        <source>Tắt %1?</source>
        <translation>Turn off %1?</translation>
    </message>
    <message>
        <source>Bật lại %1?</source>
        <translation>Turn %1 back on?</translation>
    </message>
    <message>
        <source>%1 dùng</source>
        <translation>%1 used</translation>
    </message>
    <message>
        <source>%1 trống</source>
        <translation>%1 free</translation>
    </message>
    <message>
        <source>Đang sao chép sang ổ ngoài… %1 %</source>
        <translation>Copying to the external drive… %1%</translation>
    </message>
    <message>
        <source>Đang kiểm tra nội dung bản sao… %1 %</source>
        <translation>Checking the copy’s contents… %1%</translation>
    </message>
    <message>
        <source>Đang kiểm tra backup và bản sao… %1 %</source>
        <translation>Checking the backup and the copy… %1%</translation>
    </message>
    <message>
        <source>các mục đã đếm đều đã thay đổi kể từ lúc hỏi (được lấy lại, đổi tên hoặc thay bằng tệp khác) nên được giữ nguyên</source>
        <translation>every item counted has changed since the question (restored, renamed or replaced by another file), so each was kept</translation>
    </message>
    <message numerus="yes">
        <source>Thùng rác: xoá VĨNH VIỄN %n mục (~%1), không lấy lại được.</source>
        <translation>
            <numerusform>Trash: %n item (~%1) is deleted PERMANENTLY and cannot be recovered.</numerusform>
            <numerusform>Trash: %n items (~%1) are deleted PERMANENTLY and cannot be recovered.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 đã thay đổi trong lúc hỏi nên không được chuyển; hãy xem trạng thái hiện tại rồi thử lại.</source>
        <translation>%1 changed while you were being asked, so it was not switched; check its current state and try again.</translation>
    </message>
    <message>
        <source>Người dùng %1%</source>
        <translation>User %1%</translation>
    </message>
    <message>
        <source>Hệ thống %1%</source>
        <translation>System %1%</translation>
    </message>
    <message>
        <source>Người dùng %1% · Hệ thống %2%</source>
        <translation>User %1% · System %2%</translation>
    </message>
    <message>
        <source>ỨNG DỤNG %1</source>
        <translation>APP %1</translation>
    </message>
    <message>
        <source>Cache simulator.</source>
        <translation>Simulator cache.</translation>
    </message>
    <message>
        <source>Cache build React Native.</source>
        <translation>React Native build cache.</translation>
    </message>
    <message>
        <source>Cache Adobe.</source>
        <translation>Adobe cache.</translation>
    </message>
    <message>
        <source>Cache VS Code.</source>
        <translation>VS Code cache.</translation>
    </message>
    <message>
        <source>Cache app Claude.</source>
        <translation>Claude app cache.</translation>
    </message>
    <message>
        <source>Cache npm.</source>
        <translation>npm cache.</translation>
    </message>
    <message>
        <source>Cache Python uv.</source>
        <translation>Python uv cache.</translation>
    </message>
    <message>
        <source>Trace debug WorkBuddy.</source>
        <translation>WorkBuddy debug traces.</translation>
    </message>
    <message>
        <source>Credentials AWS.</source>
        <translation>AWS credentials.</translation>
    </message>
</context>
</TS>
