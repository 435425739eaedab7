<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="vi">
<context>
    <name>Vantrel</name>
    <message>
        <source>Huỷ</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>视频</translation>
    </message>
    <message>
        <source>Video cá nhân — xem lại trước khi xoá (chuyển vào Thùng rác).</source>
        <translation>个人视频——删除前请检查（移至回收站）。</translation>
    </message>
    <message>
        <source>Bộ cài đặt</source>
        <translation>安装程序</translation>
    </message>
    <message>
        <source>Bộ cài; thường xoá được sau khi đã cài, tải lại được từ nhà phát hành.</source>
        <translation>安装程序；安装完成后通常可以安全删除，可从发布者处重新下载。</translation>
    </message>
    <message>
        <source>Nén</source>
        <translation>压缩包</translation>
    </message>
    <message>
        <source>Tệp nén; kiểm tra đã giải nén/sao lưu chưa trước khi xoá.</source>
        <translation>压缩文件；删除前请确认已解压或已备份。</translation>
    </message>
    <message>
        <source>Disk image</source>
        <translation>磁盘映像</translation>
    </message>
    <message>
        <source>Ổ đĩa ảo/máy ảo; xoá là mất dữ liệu trong máy ảo — kiểm tra kỹ.</source>
        <translation>虚拟磁盘/虚拟机；删除会丢失虚拟机中的数据——请仔细检查。</translation>
    </message>
    <message>
        <source>Khác</source>
        <translation>其他</translation>
    </message>
    <message>
        <source>Tệp cá nhân — không có quy tắc, hãy tự kiểm tra trước khi xoá (chuyển vào Thùng rác).</source>
        <translation>个人文件——没有适用的规则，删除前请自行检查（移至回收站）。</translation>
    </message>
    <message>
        <source>Bộ nhớ đệm người dùng &amp; ứng dụng</source>
        <translation>用户和应用缓存</translation>
    </message>
    <message>
        <source>Dữ liệu lập trình viên &amp; Nhà phát triển</source>
        <translation>开发者数据</translation>
    </message>
    <message>
        <source>Nhật ký hệ thống &amp; Báo cáo lỗi</source>
        <translation>系统日志和崩溃报告</translation>
    </message>
    <message>
        <source>Tệp đính kèm Mail</source>
        <translation>邮件附件</translation>
    </message>
    <message>
        <source>Build Xcode trong /private/tmp</source>
        <translation>/tmp 中的临时文件和构建数据</translation>
    </message>
    <message>
        <source>Thùng rác</source>
        <translation>回收站</translation>
    </message>
    <message>
        <source>Có thể tạo lại</source>
        <translation>可重新生成</translation>
    </message>
    <message>
        <source>CHẨN ĐOÁN</source>
        <translation>诊断</translation>
    </message>
    <message>
        <source>TẢI LẠI ĐƯỢC</source>
        <translation>可重新下载</translation>
    </message>
    <message>
        <source>NẰM NGOÀI THƯ MỤC HOME (~)</source>
        <translation>主文件夹（~）以外</translation>
    </message>
    <message>
        <source>TÙY CHỌN CẦN TRỌNG</source>
        <translation>谨慎处理</translation>
    </message>
    <message>
        <source>Đã xoá vĩnh viễn ~%1</source>
        <translation>已永久删除约 %1</translation>
    </message>
    <message>
        <source>Đã chuyển vào Thùng rác ~%1 (chỉ giải phóng chỗ khi dọn Thùng rác)</source>
        <translation>已将约 %1 移至回收站（清空回收站后才会释放空间）</translation>
    </message>
    <message>
        <source>Không có mục nào được xử lý</source>
        <translation>未处理任何项目</translation>
    </message>
    <message>
        <source>dung lượng trống đo được %1 (macOS có thể cập nhật chậm)</source>
        <translation>测得可用空间 %1（系统可能稍后才更新）</translation>
    </message>
    <message>
        <source>chỉ đọc (quyền %1)</source>
        <translation>只读（权限 %1）</translation>
    </message>
    <message>
        <source>thuộc %1, không phải tài khoản của bạn</source>
        <translation>所有者为 %1，而非您的账户</translation>
    </message>
    <message>
        <source>tệp bị khoá (immutable)</source>
        <translation>文件已锁定（immutable）</translation>
    </message>
    <message>
        <source>+%1 macOS có thể giải phóng</source>
        <translation>系统可释放 +%1</translation>
    </message>
    <message>
        <source>Tạm khoá vì có thể đang được dùng</source>
        <translation>可能正在使用，暂时锁定</translation>
    </message>
    <message>
        <source>Đang xoá…</source>
        <translation>正在删除…</translation>
    </message>
    <message>
        <source>Chờ xoá</source>
        <translation>等待删除</translation>
    </message>
    <message>
        <source>Mở trong Finder</source>
        <translation>在文件管理器中显示</translation>
    </message>
    <message>
        <source>có thể cần cấp Full Disk Access</source>
        <translation>可能需要该文件夹的读取权限</translation>
    </message>
    <message>
        <source>Không tìm thấy ứng dụng có tên tương ứng trong các thư mục đã kiểm tra. Dữ liệu này vẫn có thể đang được sử dụng; hãy kiểm tra trước khi chuyển vào Thùng rác.</source>
        <translation>在已检查的文件夹中未找到名称匹配的应用。这些数据可能仍在使用；移至回收站前请先检查。</translation>
    </message>
    <message>
        <source>Gói Homebrew. Dọn bằng `brew autoremove` và `brew cleanup -s`, đừng xoá tay.</source>
        <translation>Homebrew 软件包。请使用 `brew autoremove` 和 `brew cleanup -s` 清理；不要手动删除。</translation>
    </message>
    <message>
        <source>Có thư mục chỉ đọc (%1) nên không xoá được; dùng công cụ tạo ra cache này để dọn.</source>
        <translation>包含只读文件夹（%1），因此无法删除；请使用创建此缓存的工具进行清理。</translation>
    </message>
    <message>
        <source>Tình trạng dung lượng</source>
        <translation>存储状态</translation>
    </message>
    <message>
        <source>Tổng quan ổ đĩa</source>
        <translation>磁盘概览</translation>
    </message>
    <message>
        <source>Bản đồ dung lượng</source>
        <translation>空间地图</translation>
    </message>
    <message>
        <source>Dọn dẹp rác hệ thống</source>
        <translation>系统垃圾清理</translation>
    </message>
    <message>
        <source>Tệp lớn</source>
        <translation>大文件</translation>
    </message>
    <message>
        <source>Tệp trùng lặp</source>
        <translation>重复文件</translation>
    </message>
    <message>
        <source>Ứng dụng</source>
        <translation>应用</translation>
    </message>
    <message>
        <source>Tối ưu</source>
        <translation>优化</translation>
    </message>
    <message>
        <source>Hệ thống</source>
        <translation>系统</translation>
    </message>
    <message>
        <source>Giỏ chờ xoá</source>
        <translation>待删除列表</translation>
    </message>
    <message>
        <source>Chuyển “%1” sang ổ ngoài?</source>
        <translation>将“%1”移至外部磁盘？</translation>
    </message>
    <message>
        <source>Dữ liệu sẽ được sao chép, kiểm tra nội dung rồi tạo liên kết tại vị trí cũ. Hãy thoát ứng dụng đang dùng thư mục trước khi tiếp tục.

Ổ ngoài phải luôn được kết nối khi sử dụng dữ liệu; một số ứng dụng không hỗ trợ liên kết này. Bản gốc được giữ làm backup, vì vậy chưa giải phóng dung lượng ổ chính. Bạn chỉ dọn backup sau khi đã kiểm tra ứng dụng hoạt động bình thường.</source>
        <translation>数据将被复制并校验内容，然后在原位置创建链接。继续之前，请退出正在使用该文件夹的应用。

数据使用期间外部磁盘必须保持连接；部分应用不支持这种链接。原数据会作为备份保留，因此主磁盘暂时不会释放空间。请在确认应用工作正常后再清理备份。</translation>
    </message>
    <message>
        <source>Chọn thư mục đích…</source>
        <translation>选择目标文件夹…</translation>
    </message>
    <message>
        <source>Chọn nơi lưu</source>
        <translation>选择</translation>
    </message>
    <message>
        <source>Bạn đã kiểm tra ứng dụng hoạt động bình thường?</source>
        <translation>您是否已确认应用工作正常？</translation>
    </message>
    <message>
        <source>Backup %1 sẽ được chuyển vào Thùng rác, vẫn lấy lại được. Chỉ giải phóng dung lượng sau khi dọn Thùng rác. Vantrel sẽ kiểm tra lại bản sao trước khi tiếp tục.</source>
        <translation>备份 %1 将被移至回收站，仍可恢复。清空回收站后才会释放空间。继续之前，Vantrel 会再次校验副本。</translation>
    </message>
    <message>
        <source>Chuyển backup vào Thùng rác</source>
        <translation>将备份移至回收站</translation>
    </message>
    <message>
        <source>Thư mục này chứa một ổ đang được gắn bên trong; hãy tháo ổ đó trước khi chuyển.</source>
        <translation>此文件夹中挂载了一个磁盘；移动文件夹前请先卸载它。</translation>
    </message>
    <message>
        <source>Không thể chuyển thư mục vào bên trong chính nó.</source>
        <translation>无法将文件夹移到其自身内部。</translation>
    </message>
    <message>
        <source>Hãy chọn ổ ngoài; chuyển trong cùng ổ không giải phóng dung lượng.</source>
        <translation>请选择外部磁盘；在同一磁盘内移动不会释放空间。</translation>
    </message>
    <message>
        <source>Không đọc được thông tin ổ đích.</source>
        <translation>无法读取目标磁盘的信息。</translation>
    </message>
    <message>
        <source>Chỉ hỗ trợ ổ ext4, XFS, Btrfs hoặc F2FS (ext2, ext3 cũng được) để giữ quyền truy cập và liên kết; ổ FAT, exFAT, NTFS, ổ mạng và ổ FUSE không dùng được.</source>
        <translation>只有 ext4、XFS、Btrfs 或 F2FS 磁盘（以及 ext2 和 ext3）能保留权限和链接；无法使用 FAT、exFAT、NTFS、网络和 FUSE 磁盘。</translation>
    </message>
    <message>
        <source>Không xác minh được quyền ghi hoặc dung lượng ổ đích.</source>
        <translation>无法验证目标磁盘的写入权限或可用空间。</translation>
    </message>
    <message>
        <source>Bạn không có quyền ghi vào thư mục đã chọn; hãy chọn một thư mục của bạn trên ổ ngoài.</source>
        <translation>您无法写入所选文件夹；请在外部磁盘上选择您自己的文件夹。</translation>
    </message>
    <message>
        <source>Ổ đích không đủ chỗ.</source>
        <translation>目标磁盘空间不足。</translation>
    </message>
    <message>
        <source>Đích đã có thư mục cùng tên; hãy chọn vị trí khác.</source>
        <translation>目标位置已有同名项目；请选择其他位置。</translation>
    </message>
    <message>
        <source>Sao chép thất bại; bản gốc chưa thay đổi.</source>
        <translation>复制失败；原数据未更改。</translation>
    </message>
    <message>
        <source>Đã dừng sao chép; bản gốc chưa thay đổi. Phần đã sao chép vẫn còn ở “%1”.</source>
        <translation>复制已停止；原数据未更改。已复制的部分仍在“%1”。</translation>
    </message>
    <message>
        <source>Bản sao không khớp hoặc dữ liệu gốc đang thay đổi. Bản gốc được giữ nguyên.</source>
        <translation>副本不一致，或原数据正在变化。原数据保持不变。</translation>
    </message>
    <message>
        <source>Thư mục chứa tệp đặc biệt (FIFO/socket) không sao chép được: “%1”. Bản gốc được giữ nguyên.</source>
        <translation>文件夹中有无法复制的特殊文件（FIFO/套接字）：“%1”。已保留原数据。</translation>
    </message>
    <message>
        <source>Bản sao hoặc liên kết đã thay đổi. Giữ backup để bạn kiểm tra trong Finder.</source>
        <translation>副本或链接已发生变化。备份已保留，您可以在文件管理器中检查。</translation>
    </message>
    <message>
        <source>Không đọc được “%1”: %2.</source>
        <translation>无法读取“%1”：%2。</translation>
    </message>
    <message>
        <source>Không chuyển được “%1”: %2.</source>
        <translation>无法移动“%1”：%2。</translation>
    </message>
    <message>
        <source>Đang kiểm tra nội dung bản sao…</source>
        <translation>正在校验副本内容…</translation>
    </message>
    <message>
        <source>Đang cập nhật liên kết và giữ backup…</source>
        <translation>正在更新链接并保留备份…</translation>
    </message>
    <message>
        <source>Không tạo được liên kết tại “%1” (%2) và không đưa được thư mục về chỗ cũ (%3). Dữ liệu của bạn đang ở “%4”.</source>
        <translation>无法在“%1”创建链接（%2），也无法将文件夹移回（%3）。您的数据位于“%4”。</translation>
    </message>
    <message>
        <source>Không tạo được liên kết tại “%1”: %2.</source>
        <translation>无法在“%1”创建链接：%2。</translation>
    </message>
    <message>
        <source>Không đọc được liên kết “%1”: %2.</source>
        <translation>无法读取链接“%1”：%2。</translation>
    </message>
    <message>
        <source>Đang kiểm tra backup và bản sao…</source>
        <translation>正在校验备份和副本…</translation>
    </message>
    <message>
        <source>Không chuyển được “%1” vào Thùng rác: %2.</source>
        <translation>无法将“%1”移至回收站：%2。</translation>
    </message>
    <message>
        <source>nằm trong vùng không bao giờ được xoá</source>
        <translation>位于永不删除的区域</translation>
    </message>
    <message>
        <source>đường dẫn nay dẫn ra ngoài thư mục nhà</source>
        <translation>该路径现在指向主文件夹之外</translation>
    </message>
    <message>
        <source>không còn tồn tại</source>
        <translation>已不存在</translation>
    </message>
    <message>
        <source>đường dẫn đã trở thành liên kết tượng trưng nên không xoá nội dung</source>
        <translation>该路径已变成符号链接，因此未删除其内容</translation>
    </message>
    <message>
        <source>Cache build Xcode; lần build sau tự tạo lại (chậm hơn 1 lần).</source>
        <translation>Xcode 构建缓存；下次构建时会重新生成（仅一次会较慢）。</translation>
    </message>
    <message>
        <source>Cache Interface Builder; tự sinh lại.</source>
        <translation>Interface Builder 缓存；会自动重新生成。</translation>
    </message>
    <message>
        <source>Symbol debug thiết bị; Xcode tải lại khi cắm máy.</source>
        <translation>设备调试符号；连接设备时 Xcode 会重新下载。</translation>
    </message>
    <message>
        <source>Cache pod đã tải; `pod install` sẽ tải lại.</source>
        <translation>已下载的 pod 缓存；`pod install` 会重新下载。</translation>
    </message>
    <message>
        <source>Cache package Yarn; tải lại khi install.</source>
        <translation>Yarn 软件包缓存；安装时会重新下载。</translation>
    </message>
    <message>
        <source>Cache tải Homebrew.</source>
        <translation>Homebrew 下载缓存。</translation>
    </message>
    <message>
        <source>Cache binary tải về.</source>
        <translation>已下载的二进制文件缓存。</translation>
    </message>
    <message>
        <source>Cache shader/editor Godot (lần mở đầu chậm).</source>
        <translation>Godot 着色器/编辑器缓存（首次启动会较慢）。</translation>
    </message>
    <message>
        <source>Cache bản đồ Apple.</source>
        <translation>地图缓存。</translation>
    </message>
    <message>
        <source>Log ứng dụng.</source>
        <translation>应用日志。</translation>
    </message>
    <message>
        <source>Cache chung của app.</source>
        <translation>共享应用缓存。</translation>
    </message>
    <message>
        <source>Cache Gradle (tải lại khi build Android).</source>
        <translation>Gradle 缓存（构建 Android 时会重新下载）。</translation>
    </message>
    <message>
        <source>Chromium puppeteer; tải lại khi dùng.</source>
        <translation>Puppeteer Chromium；使用时会重新下载。</translation>
    </message>
    <message>
        <source>Runtime Codex; tự tải lại (cần mạng, tắt Codex trước).</source>
        <translation>Codex 运行时；会自动重新下载（需要网络连接；请先退出 Codex）。</translation>
    </message>
    <message>
        <source>Cache package Dart/Flutter; `pub get` tải lại.</source>
        <translation>Dart/Flutter 软件包缓存；`pub get` 会重新下载。</translation>
    </message>
    <message>
        <source>Thùng rác của ổ hệ thống — xoá vĩnh viễn, kiểm tra trước nếu cần lấy lại file.</source>
        <translation>主文件夹中的回收站——将被永久删除；如果可能还需要某个文件，请先检查。</translation>
    </message>
    <message>
        <source>Tệp đính kèm Mail đã mở; tải lại được từ máy chủ mail khi mở lại thư. Cần Full Disk Access. (Không đụng ~/Library/Mail.)</source>
        <translation>已打开的邮件附件；重新打开邮件时会从邮件服务器重新下载。需要此文件夹的读取权限。（不会改动邮件文件夹本身。）</translation>
    </message>
    <message>
        <source>Bản archive để upload/symbolicate crash; giữ bản mới nhất, xoá bản cũ.</source>
        <translation>用于上传/符号化崩溃的归档；保留最新的，删除旧的。</translation>
    </message>
    <message>
        <source>Máy ảo iOS + dữ liệu app test; nên dùng `xcrun simctl delete unavailable`.</source>
        <translation>iOS 模拟器和测试应用数据；建议使用 `xcrun simctl delete unavailable`。</translation>
    </message>
    <message>
        <source>VM của Claude; tải lại được nhưng nặng, mất thời gian.</source>
        <translation>Claude 的虚拟机；可以重新下载，但体积较大且耗时。</translation>
    </message>
    <message>
        <source>Dữ liệu app Claude (session, cài đặt).</source>
        <translation>Claude 应用数据（会话、设置）。</translation>
    </message>
    <message>
        <source>Dữ liệu app Codex.</source>
        <translation>Codex 应用数据。</translation>
    </message>
    <message>
        <source>Lịch sử chat Codex; xoá là mất lịch sử.</source>
        <translation>Codex 聊天记录；删除后记录将丢失。</translation>
    </message>
    <message>
        <source>Lịch sử chat Codex đã lưu trữ.</source>
        <translation>已归档的 Codex 聊天记录。</translation>
    </message>
    <message>
        <source>Ảnh Codex sinh ra; có thể bạn còn dùng.</source>
        <translation>Codex 生成的图片；您可能仍在使用。</translation>
    </message>
    <message>
        <source>Cấu hình + lịch sử Codex.</source>
        <translation>Codex 配置和记录。</translation>
    </message>
    <message>
        <source>Workspace WorkBuddy; có thể chứa dữ liệu làm việc.</source>
        <translation>WorkBuddy 工作区；可能包含工作数据。</translation>
    </message>
    <message>
        <source>Binary công cụ; xoá thì phải cài lại.</source>
        <translation>工具的二进制文件；删除后需要重新安装。</translation>
    </message>
    <message>
        <source>Log WorkBuddy; thường xoá được, trừ khi đang debug.</source>
        <translation>WorkBuddy 日志；除非您在调试，否则通常可以安全删除。</translation>
    </message>
    <message>
        <source>Các bản Ruby; xoá sẽ hỏng CocoaPods/Fastlane nếu đang dựa vào.</source>
        <translation>Ruby 版本；如果 CocoaPods/Fastlane 依赖它们，删除后会导致其无法使用。</translation>
    </message>
    <message>
        <source>File tải về; tự xem lại từng file.</source>
        <translation>下载的文件；请逐个自行检查。</translation>
    </message>
    <message>
        <source>Dữ liệu MS Office; chỉ xoá nếu đã gỡ Office.</source>
        <translation>MS Office 数据；仅在已卸载 Office 时删除。</translation>
    </message>
    <message>
        <source>Cache/media Telegram; xoá trong app Telegram gọn hơn.</source>
        <translation>Telegram 缓存/媒体；在 Telegram 应用内删除更干净。</translation>
    </message>
    <message>
        <source>Gói Dart/Flutter global (gồm tool đã `pub global activate`).</source>
        <translation>全局 Dart/Flutter 软件包（包括通过 `pub global activate` 安装的工具）。</translation>
    </message>
    <message>
        <source>Repo spec CocoaPods; tải lại được nhưng chậm.</source>
        <translation>CocoaPods spec 仓库；可以重新下载，但速度较慢。</translation>
    </message>
    <message>
        <source>Tài liệu cá nhân.</source>
        <translation>个人文档。</translation>
    </message>
    <message>
        <source>File trên Desktop.</source>
        <translation>桌面上的文件。</translation>
    </message>
    <message>
        <source>Ảnh / Photos Library.</source>
        <translation>个人图片。</translation>
    </message>
    <message>
        <source>Thư viện nhạc.</source>
        <translation>音乐资料库。</translation>
    </message>
    <message>
        <source>Mật khẩu &amp; chứng chỉ.</source>
        <translation>密码和证书。</translation>
    </message>
    <message>
        <source>iCloud Drive; xoá là mất dữ liệu trên cloud.</source>
        <translation>云存储；删除会丢失云端数据。</translation>
    </message>
    <message>
        <source>Hộp thư cục bộ.</source>
        <translation>本地邮箱。</translation>
    </message>
    <message>
        <source>Tin nhắn iMessage.</source>
        <translation>iMessage 信息。</translation>
    </message>
    <message>
        <source>Cài đặt của mọi ứng dụng.</source>
        <translation>所有应用的设置。</translation>
    </message>
    <message>
        <source>Bookmark/lịch sử Safari.</source>
        <translation>Safari 书签/历史记录。</translation>
    </message>
    <message>
        <source>Khoá SSH.</source>
        <translation>SSH 密钥。</translation>
    </message>
    <message>
        <source>Khoá GPG.</source>
        <translation>GPG 密钥。</translation>
    </message>
    <message>
        <source>Cấu hình công cụ dòng lệnh.</source>
        <translation>所有桌面应用和命令行工具的设置。</translation>
    </message>
    <message>
        <source>Cấu hình, memory, lịch sử Claude Code.</source>
        <translation>Claude Code 的配置、记忆和历史记录。</translation>
    </message>
    <message>
        <source>Dữ liệu build Xcode trong /private/tmp. Xcode có thể tạo lại khi build.</source>
        <translation>/tmp 中的 Xcode 构建数据。Xcode 构建时可以重新生成。</translation>
    </message>
    <message>
        <source>Tệp tạm của bạn trong /private/tmp (macOS dọn khi khởi động lại); kiểm tra trước — chỉ chuyển vào Thùng rác.</source>
        <translation>您在 /tmp 中的临时文件（系统通常会在重启时清除）；请先检查——只会移至回收站。</translation>
    </message>
    <message>
        <source> Tạm khoá vì thư mục có thể đang được dùng hoặc vừa thay đổi trong 15 phút qua.</source>
        <translation>文件夹可能正在使用，或在过去 15 分钟内有改动，因此暂时锁定。</translation>
    </message>
    <message numerus="yes">
        <source>%n năm trước</source>
        <translation>
            <numerusform>%n 年前</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n tháng trước</source>
        <translation>
            <numerusform>%n 个月前</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n tuần trước</source>
        <translation>
            <numerusform>%n 周前</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n ngày trước</source>
        <translation>
            <numerusform>%n 天前</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n giờ trước</source>
        <translation>
            <numerusform>%n 小时前</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n phút trước</source>
        <translation>
            <numerusform>%n 分钟前</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n giây trước</source>
        <translation>
            <numerusform>%n 秒前</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>sau %n năm nữa</source>
        <translation>
            <numerusform>%n 年后</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>sau %n tháng nữa</source>
        <translation>
            <numerusform>%n 个月后</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>sau %n tuần nữa</source>
        <translation>
            <numerusform>%n 周后</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>sau %n ngày nữa</source>
        <translation>
            <numerusform>%n 天后</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>sau %n giờ nữa</source>
        <translation>
            <numerusform>%n 小时后</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>sau %n phút nữa</source>
        <translation>
            <numerusform>%n 分钟后</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>sau %n giây nữa</source>
        <translation>
            <numerusform>%n 秒后</numerusform>
        </translation>
    </message>
    <message>
        <source>vừa xong</source>
        <translation>刚刚</translation>
    </message>
    <message>
        <source>AN TOÀN</source>
        <translation>安全</translation>
    </message>
    <message>
        <source>CÂN NHẮC</source>
        <translation>需检查</translation>
    </message>
    <message>
        <source>KHÔNG XOÁ</source>
        <translation>请勿删除</translation>
    </message>
    <message>
        <source>KHÔNG TẮT</source>
        <translation>请勿禁用</translation>
    </message>
    <message>
        <source>Cache build Xcode</source>
        <translation>Xcode 构建缓存</translation>
    </message>
    <message>
        <source>Bản lưu trữ Xcode</source>
        <translation>Xcode 归档</translation>
    </message>
    <message>
        <source>Dữ liệu máy ảo iOS</source>
        <translation>iOS 模拟器数据</translation>
    </message>
    <message>
        <source>Nhật ký ứng dụng</source>
        <translation>应用日志</translation>
    </message>
    <message>
        <source>Bộ nhớ đệm</source>
        <translation>缓存</translation>
    </message>
    <message>
        <source>Thùng rác của ổ %1 — xoá vĩnh viễn.</source>
        <translation>磁盘 %1 的回收站——将被永久删除。</translation>
    </message>
    <message>
        <source>Không đọc được mục “%1” trong cài đặt; giá trị cũ đã được cất sang “%2”.</source>
        <translation>无法读取设置中的“%1”；已保留旧值“%2”。</translation>
    </message>
    <message>
        <source>Không đọc được %1; tệp cũ đã được cất sang %2.</source>
        <translation>无法读取 %1；旧文件已移至 %2。</translation>
    </message>
    <message>
        <source>Không khởi chạy được quét tệp lớn. Hãy thử lại.</source>
        <translation>无法开始搜索大文件。请重试。</translation>
    </message>
    <message>
        <source>Đang sao chép sang ổ ngoài…</source>
        <translation>正在复制到外部磁盘…</translation>
    </message>
    <message>
        <source> Nếu bản sao đã được tạo ở %1, hãy kiểm tra trong Finder; Vantrel không tự xoá bản sao đó.</source>
        <translation>如果已在 %1 创建了副本，请在文件管理器中检查；Vantrel 不会自行删除该副本。</translation>
    </message>
    <message>
        <source>Đã chuyển. Backup còn trên ổ chính nên chưa giải phóng dung lượng. Hãy kiểm tra ứng dụng trước khi dọn backup bên dưới.</source>
        <translation>已移动。备份仍在主磁盘上，因此尚未释放空间。清理下方的备份前，请先检查您的应用。</translation>
    </message>
    <message>
        <source>Đã chuyển backup vào Thùng rác. Dọn Thùng rác khi bạn muốn giải phóng dung lượng.</source>
        <translation>备份已移至回收站。需要释放空间时，请清空回收站。</translation>
    </message>
    <message>
        <source>Đang dọn Thùng rác…</source>
        <translation>正在清空回收站…</translation>
    </message>
    <message>
        <source>Đang có một thay đổi tệp khác chạy; hãy thử lại khi nó xong.</source>
        <translation>另一项文件更改正在进行；请在它结束后重试。</translation>
    </message>
    <message>
        <source>Khác (%1)</source>
        <translation>其他（%1）</translation>
    </message>
    <message>
        <source>Đã trong giỏ</source>
        <translation>已在待删除列表中</translation>
    </message>
    <message>
        <source>Thư mục</source>
        <translation>文件夹</translation>
    </message>
    <message>
        <source>Gói</source>
        <translation>软件包</translation>
    </message>
    <message>
        <source>Tệp AppImage: gỡ = chuyển tệp vào Thùng rác.</source>
        <translation>AppImage 文件：卸载会将该文件移至回收站。</translation>
    </message>
    <message>
        <source>Thư mục ứng dụng: gỡ = chuyển cả thư mục vào Thùng rác.</source>
        <translation>应用文件夹：卸载会将整个文件夹移至回收站。</translation>
    </message>
    <message>
        <source>Flatpak %1: gỡ bằng Flatpak (không qua Thùng rác).</source>
        <translation>Flatpak %1：通过 Flatpak 移除（不经过回收站）。</translation>
    </message>
    <message>
        <source>Gói %1 của hệ thống: Vantrel không tự gỡ. Lệnh gỡ: %2</source>
        <translation>系统软件包 %1：Vantrel 不会移除它。移除命令：%2</translation>
    </message>
    <message>
        <source>Snap %1: Vantrel không tự gỡ. Lệnh gỡ: %2</source>
        <translation>Snap %1：Vantrel 不会移除它。移除命令：%2</translation>
    </message>
    <message>
        <source>Không rõ cách cài: Vantrel không gỡ ứng dụng này.</source>
        <translation>未知安装方式：Vantrel 不会卸载此应用。</translation>
    </message>
    <message>
        <source>Ổ NGOÀI · %1</source>
        <translation>外部 · %1</translation>
    </message>
    <message>
        <source>Mở cuối: </source>
        <translation>上次打开：</translation>
    </message>
    <message>
        <source>Chưa đo đầy đủ</source>
        <translation>未完全测量</translation>
    </message>
    <message>
        <source>Tất cả</source>
        <translation>全部</translation>
    </message>
    <message>
        <source>Chưa dùng (&gt;6 tháng)</source>
        <translation>未使用（&gt;6 个月）</translation>
    </message>
    <message>
        <source>Còn sót</source>
        <translation>残留</translation>
    </message>
    <message>
        <source>Theo nhà phát hành</source>
        <translation>按发布者</translation>
    </message>
    <message>
        <source>Chưa yêu cầu ứng dụng thoát được. Hãy lưu tài liệu, thoát app rồi thử lại.</source>
        <translation>无法请求应用退出。请保存文档并退出应用，然后重试。</translation>
    </message>
    <message>
        <source>Đang chờ %1 đóng. Nếu app hỏi lưu tài liệu, hãy hoàn tất trong app đó.</source>
        <translation>正在等待 %1 关闭。如果应用询问是否保存文档，请在应用中完成操作。</translation>
    </message>
    <message>
        <source>Đã yêu cầu %1 dừng; ứng dụng không thể hỏi lưu tài liệu nên dữ liệu chưa lưu có thể mất. Đang chờ ứng dụng đóng…</source>
        <translation>已请求 %1 停止；该应用无法询问是否保存文档，未保存的工作可能会丢失。正在等待应用关闭…</translation>
    </message>
    <message>
        <source>Chưa tiếp tục gỡ. Ứng dụng có thể vẫn đang chờ lưu tài liệu; hãy kiểm tra rồi thử lại.</source>
        <translation>未继续卸载。应用可能仍在等待保存文档；请检查后重试。</translation>
    </message>
    <message>
        <source>Đã dừng chờ. Ứng dụng chưa bị gỡ; yêu cầu thoát đã gửi không thể thu hồi.</source>
        <translation>已停止等待。应用未被卸载；已发出的退出请求无法撤回。</translation>
    </message>
    <message>
        <source>%1 đang chạy</source>
        <translation>%1 正在运行</translation>
    </message>
    <message>
        <source>Cần thoát ứng dụng trước khi gỡ. Thoát ngay? (dữ liệu chưa lưu trong ứng dụng có thể mất)</source>
        <translation>卸载前必须退出该应用。立即退出？（应用中未保存的数据可能会丢失）</translation>
    </message>
    <message>
        <source>Thoát và tiếp tục…</source>
        <translation>退出并继续…</translation>
    </message>
    <message>
        <source>Gỡ %1?</source>
        <translation>卸载 %1？</translation>
    </message>
    <message>
        <source>Gỡ</source>
        <translation>卸载</translation>
    </message>
    <message>
        <source>Chuyển tệp liên quan</source>
        <translation>移动相关文件</translation>
    </message>
    <message>
        <source> %1 là một liên kết: chỉ liên kết vào Thùng rác, còn thư mục thật %2 vẫn giữ nguyên và không giải phóng chỗ.</source>
        <translation>%1 是一个链接：只有链接会移至回收站；实际文件夹 %2 保持不变，不会释放空间。</translation>
    </message>
    <message>
        <source>Đang gỡ %1…</source>
        <translation>正在卸载 %1…</translation>
    </message>
    <message>
        <source>Đang chuyển %1 vào Thùng rác…</source>
        <translation>正在将 %1 移至回收站…</translation>
    </message>
    <message>
        <source>Không gỡ được %1 bằng Flatpak. Dữ liệu liên quan chưa bị thay đổi. %2</source>
        <translation>无法通过 Flatpak 卸载 %1。相关数据未被更改。%2</translation>
    </message>
    <message>
        <source>Không gỡ được %1. Dữ liệu liên quan chưa bị thay đổi. Hãy mở ứng dụng trong Finder và kiểm tra quyền truy cập. %2</source>
        <translation>无法卸载 %1。相关数据未被更改。请在文件管理器中打开应用的文件夹并检查其权限。%2</translation>
    </message>
    <message>
        <source>Đây là dữ liệu đoán là còn sót — bạn đã xem lý do từng mục chưa? Vẫn lấy lại được từ Thùng rác.</source>
        <translation>这些数据只是被推测为残留——您是否已阅读每个项目的原因？它们仍可从回收站恢复。</translation>
    </message>
    <message>
        <source>Chuyển</source>
        <translation>移动</translation>
    </message>
    <message>
        <source>Đang chuyển dữ liệu còn sót vào Thùng rác…</source>
        <translation>正在将残留数据移至回收站…</translation>
    </message>
    <message>
        <source>CÒN SÓT?</source>
        <translation>残留？</translation>
    </message>
    <message>
        <source>Application Support không khớp app nào đã cài — có thể còn sót sau khi gỡ.</source>
        <translation>与任何已安装应用都不匹配的应用数据——可能是卸载后留下的。</translation>
    </message>
    <message>
        <source>Cache của app không còn cài.</source>
        <translation>已不再安装的应用的缓存。</translation>
    </message>
    <message>
        <source>Tệp cài đặt của app không còn cài.</source>
        <translation>已不再安装的应用的设置。</translation>
    </message>
    <message>
        <source>Dữ liệu sandbox của app không còn cài — kiểm tra nếu app từng lưu tài liệu.</source>
        <translation>已不再安装的应用的沙盒数据——如果该应用保存过文档，请检查。</translation>
    </message>
    <message>
        <source>Trạng thái cửa sổ của app không còn cài.</source>
        <translation>已不再安装的应用的窗口状态。</translation>
    </message>
    <message>
        <source>Dữ liệu &amp; cài đặt của app; mất khi gỡ (cài lại sẽ như mới).</source>
        <translation>应用数据和设置；移除后丢失（重新安装将从头开始）。</translation>
    </message>
    <message>
        <source>Cache của app; xoá được khi đã gỡ app.</source>
        <translation>应用缓存；卸载应用后可以删除。</translation>
    </message>
    <message>
        <source>Log của app.</source>
        <translation>应用日志。</translation>
    </message>
    <message>
        <source>Dữ liệu sandbox của app — có thể chứa tài liệu tạo trong app, hãy kiểm tra.</source>
        <translation>应用沙盒数据——可能包含在该应用中创建的文档；请检查。</translation>
    </message>
    <message>
        <source>Tiến trình nền tự chạy khi đăng nhập của app; nên gỡ cùng app.</source>
        <translation>该应用在登录时启动的后台进程；最好随应用一并移除。</translation>
    </message>
    <message>
        <source>Tệp cài đặt của app; chỉ có ích nếu cài lại.</source>
        <translation>应用设置文件；仅在重新安装时有用。</translation>
    </message>
    <message>
        <source>Cài đặt theo máy của app.</source>
        <translation>该应用针对本机的设置。</translation>
    </message>
    <message>
        <source>Dữ liệu dùng chung giữa các app cùng hãng; bỏ chọn nếu còn app khác của hãng này.</source>
        <translation>同一开发商的应用共享的数据；如果还保留着该开发商的其他应用，请取消选择。</translation>
    </message>
    <message>
        <source>Trạng thái cửa sổ đã lưu.</source>
        <translation>已保存的窗口状态。</translation>
    </message>
    <message>
        <source>Cookie/dữ liệu web của app.</source>
        <translation>该应用的 Cookie/网页数据。</translation>
    </message>
    <message>
        <source>Dữ liệu WebKit của app.</source>
        <translation>该应用的 WebKit 数据。</translation>
    </message>
    <message>
        <source>Cookie của app.</source>
        <translation>该应用的 Cookie。</translation>
    </message>
    <message>
        <source>Vị trí của ứng dụng đã thay đổi.</source>
        <translation>应用的位置已更改。</translation>
    </message>
    <message>
        <source>Flatpak vẫn còn thấy ứng dụng sau khi gỡ.</source>
        <translation>卸载后 Flatpak 仍能找到该应用。</translation>
    </message>
    <message>
        <source>Không rõ ứng dụng được cài bằng cách nào.</source>
        <translation>不清楚该应用的安装方式。</translation>
    </message>
    <message>
        <source>Không rõ</source>
        <translation>未知</translation>
    </message>
    <message>
        <source>Chọn</source>
        <translation>选择</translation>
    </message>
    <message>
        <source>Đã dừng tìm trùng lặp.</source>
        <translation>重复文件搜索已停止。</translation>
    </message>
    <message>
        <source>Không duyệt hết được thư mục (quá sâu hoặc thiếu tài nguyên); có thể còn bản trùng chưa tìm thấy.</source>
        <translation>无法完整搜索该文件夹（层级太深或资源不足）；可能有部分重复文件未被找到。</translation>
    </message>
    <message>
        <source>Mỗi nhóm cần giữ ít nhất một bản.</source>
        <translation>每组必须至少保留一个副本。</translation>
    </message>
    <message>
        <source>Chuyển khoảng %1 vào Thùng rác. Kiểm tra lại bản giữ trước khi xử lý. Chỉ giải phóng chỗ sau khi dọn Thùng rác.</source>
        <translation>约 %1 将被移至回收站。继续之前，请检查您要保留的副本。清空回收站后才会释放空间。</translation>
    </message>
    <message>
        <source>Chuyển vào Thùng rác</source>
        <translation>移至回收站</translation>
    </message>
    <message>
        <source>Đang kiểm tra lại nội dung trước khi chuyển vào Thùng rác…</source>
        <translation>移至回收站前正在重新校验内容…</translation>
    </message>
    <message>
        <source>hệ thống</source>
        <translation>系统</translation>
    </message>
    <message>
        <source>PID %1 · không phản hồi</source>
        <translation>PID %1 · 未响应</translation>
    </message>
    <message>
        <source>

Dịch vụ hệ thống: macOS sẽ hỏi mật khẩu quản trị (Vantrel không thấy mật khẩu).
Lệnh sẽ chạy:
</source>
        <translation>

系统服务：polkit 将要求输入管理员密码（Vantrel 不会看到该密码）。
将运行的命令：
</translation>
    </message>
    <message>
        <source>Tắt</source>
        <translation>停用</translation>
    </message>
    <message>
        <source>
Dịch vụ sẽ dừng ngay và không tự chạy khi đăng nhập; bật lại được bất cứ lúc nào.</source>
        <translation>
该服务将立即停止，登录时不再启动；您可以随时重新启用。</translation>
    </message>
    <message>
        <source>Bật</source>
        <translation>启用</translation>
    </message>
    <message>
        <source>Gỡ %1 khỏi Login Items?</source>
        <translation>将 %1 从开机启动应用中移除？</translation>
    </message>
    <message>
        <source>App không bị xoá, chỉ không tự mở khi đăng nhập. macOS có thể hỏi quyền Automation lần đầu.</source>
        <translation>应用不会被删除，只是登录时不再打开：该条目会被 ~/.config/autostart 中的一个副本隐藏。</translation>
    </message>
    <message>
        <source>Buộc thoát</source>
        <translation>强制退出</translation>
    </message>
    <message>
        <source>Thoát</source>
        <translation>退出</translation>
    </message>
    <message>
        <source>Buộc thoát ngay — dữ liệu chưa lưu sẽ mất.</source>
        <translation>立即强制退出——未保存的数据将会丢失。</translation>
    </message>
    <message>
        <source>App sẽ được yêu cầu thoát (có thể hỏi lưu tài liệu).</source>
        <translation>将请求该应用退出（它可能会询问是否保存文档）。</translation>
    </message>
    <message>
        <source>Login Items</source>
        <translation>开机启动应用</translation>
    </message>
    <message>
        <source>Launch Agents</source>
        <translation>后台服务</translation>
    </message>
    <message>
        <source>Ứng dụng treo</source>
        <translation>无响应的应用</translation>
    </message>
    <message>
        <source>Tiêu tốn tài nguyên</source>
        <translation>资源占用最多的应用</translation>
    </message>
    <message>
        <source>Đã huỷ — không thay đổi gì.</source>
        <translation>已取消——未做任何更改。</translation>
    </message>
    <message>
        <source>Đã tắt %1 (không tự chạy lại khi khởi động).</source>
        <translation>已停用 %1（开机时不再启动）。</translation>
    </message>
    <message>
        <source>Đã tắt %1.</source>
        <translation>已停用 %1。</translation>
    </message>
    <message>
        <source>Đã bật lại %1.</source>
        <translation>已重新启用 %1。</translation>
    </message>
    <message>
        <source>Không thực hiện được %1: %2. Có thể sao chép lệnh và tự chạy trong Terminal.</source>
        <translation>无法更改 %1：%2。您可以复制命令并自行在终端中运行。</translation>
    </message>
    <message>
        <source>Chưa hoàn tất thay đổi %1. Một phần cài đặt có thể đã được áp dụng; hãy kiểm tra trạng thái vừa tải lại.</source>
        <translation>对 %1 的更改未完成。可能已部分生效；请检查刚刚重新加载的状态。</translation>
    </message>
    <message>
        <source>Gỡ lỗi: %1 — dùng System Settings → Login Items.</source>
        <translation>移除失败：%1——请使用桌面环境的开机启动应用设置。</translation>
    </message>
    <message>
        <source>Đã gỡ %1 khỏi Login Items (app vẫn còn).</source>
        <translation>已将 %1 从开机启动应用中移除（应用仍处于安装状态）。</translation>
    </message>
    <message>
        <source>Đã yêu cầu %1 dừng; ứng dụng không thể hỏi lưu tài liệu nên dữ liệu chưa lưu có thể mất.</source>
        <translation>已请求 %1 停止；它无法询问是否保存文档，未保存的工作可能会丢失。</translation>
    </message>
    <message>
        <source>Đã chép lệnh</source>
        <translation>命令已复制</translation>
    </message>
    <message>
        <source>Sao chép lệnh sudo</source>
        <translation>复制 sudo 命令</translation>
    </message>
    <message>
        <source>SSH agent — git/ssh cần để dùng khoá.</source>
        <translation>SSH 代理——git/ssh 需要它来使用您的密钥。</translation>
    </message>
    <message>
        <source>Cho phép truy cập không giám sát; tắt nếu không cần người khác điều khiển máy.</source>
        <translation>允许无人值守访问；除非需要他人控制这台电脑，否则请关闭。</translation>
    </message>
    <message>
        <source>Chưa phân loại — tra tên trước khi tắt.</source>
        <translation>未分类——关闭前请先查一查这个名称。</translation>
    </message>
    <message>
        <source>Chip</source>
        <translation>芯片</translation>
    </message>
    <message>
        <source>%1 (%2 hiệu năng + %3 tiết kiệm)</source>
        <translation>%1（%2 个性能核心 + %3 个能效核心）</translation>
    </message>
    <message>
        <source>Nhân CPU</source>
        <translation>处理器核心</translation>
    </message>
    <message>
        <source>Bộ nhớ</source>
        <translation>内存</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>型号</translation>
    </message>
    <message>
        <source>Hệ điều hành</source>
        <translation>操作系统</translation>
    </message>
    <message>
        <source>Màn hình</source>
        <translation>显示器</translation>
    </message>
    <message>
        <source>Đang sạc</source>
        <translation>正在充电</translation>
    </message>
    <message>
        <source>Cắm sạc, không sạc</source>
        <translation>已接通电源，未充电</translation>
    </message>
    <message>
        <source>Dùng pin</source>
        <translation>使用电池</translation>
    </message>
    <message>
        <source>Trạng thái</source>
        <translation>状态</translation>
    </message>
    <message>
        <source>Số lần sạc</source>
        <translation>充电循环次数</translation>
    </message>
    <message>
        <source>Dung lượng tối đa</source>
        <translation>最大容量</translation>
    </message>
    <message>
        <source>%1%</source>
        <translation>%1%</translation>
    </message>
    <message>
        <source>Bình thường</source>
        <translation>正常</translation>
    </message>
    <message>
        <source>Hơi nóng</source>
        <translation>温热</translation>
    </message>
    <message>
        <source>Nóng</source>
        <translation>热</translation>
    </message>
    <message>
        <source>Rất nóng</source>
        <translation>很热</translation>
    </message>
    <message>
        <source>Nguy cấp</source>
        <translation>严重</translation>
    </message>
    <message>
        <source>Cảnh báo</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Đã hơn 1 tuần chưa khởi động lại — nên restart để giải phóng bộ nhớ và áp dụng cập nhật.</source>
        <translation>已超过一周未重启——重启以释放内存并应用更新。</translation>
    </message>
    <message>
        <source>Ổn — không cần khởi động lại.</source>
        <translation>良好——无需重启。</translation>
    </message>
    <message>
        <source> Restart cũng giải phóng %1 swap trên ổ.</source>
        <translation>重启还会释放磁盘上 %1 的交换空间。</translation>
    </message>
    <message>
        <source>Swap đang chiếm %1 trên ổ — khởi động lại để giải phóng.</source>
        <translation>交换空间占用磁盘 %1——重启即可释放。</translation>
    </message>
    <message>
        <source>%1 ngày %2 giờ</source>
        <translation>%1 天 %2 小时</translation>
    </message>
    <message>
        <source>%1 giờ %2 phút</source>
        <translation>%1 小时 %2 分钟</translation>
    </message>
    <message>
        <source>%1 phút</source>
        <translation>%1 分钟</translation>
    </message>
    <message>
        <source>trống / %1</source>
        <translation>可用 / %1</translation>
    </message>
    <message>
        <source>ÁP LỰC: %1</source>
        <translation>内存压力：%1</translation>
    </message>
    <message>
        <source>Swap: %1 trên ổ · đang dùng %2</source>
        <translation>交换空间：磁盘上 %1 · 使用中 %2</translation>
    </message>
    <message>
        <source>Swap lớn: RAM thiếu nên macOS ghi ra ổ. Không xoá tay được — khởi động lại máy để giải phóng, hoặc thoát ứng dụng nặng ở %1 → %2.</source>
        <translation>交换空间较大：内存不足，Linux 将部分内存写入了磁盘。它无法手动删除——请重启电脑来释放，或在“%1 → %2”中退出占用大的应用。</translation>
    </message>
    <message>
        <source>Cần giải phóng RAM: thoát ứng dụng ở trang %1 → %2.</source>
        <translation>要释放内存，请在“%1”页面 → “%2”中退出应用。</translation>
    </message>
    <message>
        <source>Rảnh %1%</source>
        <translation>空闲 %1%</translation>
    </message>
    <message>
        <source>Load trung bình: %1 · %2 · %3 (1/5/15 phút, %4 lõi)</source>
        <translation>平均负载：%1 · %2 · %3（1/5/15 分钟，%4 个核心）</translation>
    </message>
    <message>
        <source>NHIỆT: %1</source>
        <translation>温度状态：%1</translation>
    </message>
    <message>
        <source>Không đọc được cảm biến — hiện trạng thái nhiệt của macOS.</source>
        <translation>无法读取任何传感器——显示系统的温度状态。</translation>
    </message>
    <message>
        <source>Nhiệt độ = cao nhất các cảm biến lõi CPU. Xanh &lt;80°C · vàng 80–90 · đỏ ≥90. macOS: %1.</source>
        <translation>温度 = 处理器核心传感器的最高值。绿色 &lt;80°C · 黄色 80–90 · 红色 ≥90。系统：%1。</translation>
    </message>
    <message>
        <source>Đang dọn…</source>
        <translation>正在清空…</translation>
    </message>
    <message>
        <source>Chưa đọc đầy đủ</source>
        <translation>未完全读取</translation>
    </message>
    <message>
        <source>Đang tính…</source>
        <translation>正在测量…</translation>
    </message>
    <message>
        <source>Trống</source>
        <translation>空</translation>
    </message>
    <message>
        <source>%1 dùng · %2 trống</source>
        <translation>已用 %1 · 可用 %2</translation>
    </message>
    <message>
        <source>Không tháo được %1: %2 (có app đang dùng ổ?)</source>
        <translation>无法弹出 %1：%2（是否有应用正在使用该磁盘？）</translation>
    </message>
    <message>
        <source>Đã tháo %1.</source>
        <translation>已弹出 %1。</translation>
    </message>
    <message>
        <source>Ổ đĩa sắp đầy</source>
        <translation>磁盘即将写满</translation>
    </message>
    <message>
        <source>Ổ đĩa còn ít chỗ</source>
        <translation>磁盘空间不足</translation>
    </message>
    <message>
        <source>%1 còn %2 trống (%3%). Bấm để mở Dọn dẹp.</source>
        <translation>%1 可用空间为 %2（%3%）。点击打开清理。</translation>
    </message>
    <message>
        <source>Đã đến lúc dọn Thùng rác!</source>
        <translation>该清空回收站了！</translation>
    </message>
    <message>
        <source>Thùng rác đang chiếm %1, vượt giới hạn %2 GB bạn đặt.</source>
        <translation>回收站占用 %1，超过了您设置的 %2 GB 上限。</translation>
    </message>
    <message>
        <source>Đã lâu chưa kiểm tra ổ đĩa</source>
        <translation>磁盘已有一段时间未检查</translation>
    </message>
    <message>
        <source>Lần quét gần nhất cách đây %1 ngày. Bấm để xem dung lượng tăng ở đâu.</source>
        <translation>上次扫描是在 %1 天前。点击查看空间在哪里增长了。</translation>
    </message>
    <message>
        <source>CPU rất nóng</source>
        <translation>处理器温度很高</translation>
    </message>
    <message>
        <source>CPU nóng</source>
        <translation>处理器温度较高</translation>
    </message>
    <message>
        <source>Nhiệt độ CPU %1°C. Bấm để xem ứng dụng dùng nhiều tài nguyên.</source>
        <translation>处理器温度 %1°C。点击查看占用资源最多的应用。</translation>
    </message>
    <message>
        <source>%1 còn %2 trống / %3.</source>
        <translation>%1 可用 %2，共 %3。</translation>
    </message>
    <message>
        <source>Thoát %1?</source>
        <translation>退出 %1？</translation>
    </message>
    <message>
        <source>Xoá VĨNH VIỄN nội dung:
</source>
        <translation>将永久删除以下内容：
</translation>
    </message>
    <message>
        <source>
Không lấy lại được.</source>
        <translation>
此操作无法撤销。</translation>
    </message>
    <message>
        <source>Xoá vĩnh viễn</source>
        <translation>永久删除</translation>
    </message>
    <message>
        <source>Tháo %1?</source>
        <translation>弹出 %1？</translation>
    </message>
    <message>
        <source>%1 trống / %2</source>
        <translation>可用 %1 / %2</translation>
    </message>
    <message>
        <source>%1 trống · áp lực %2</source>
        <translation>可用 %1 · 压力 %2</translation>
    </message>
    <message>
        <source>Swap %1 trên ổ — restart để giải phóng</source>
        <translation>交换空间占用磁盘 %1——重启即可释放</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>%1% tải</source>
        <translation>负载 %1%</translation>
    </message>
    <message>
        <source> — nên khởi động lại</source>
        <translation>——建议重启</translation>
    </message>
    <message>
        <source>↓ %1   ↑ %2</source>
        <translation>↓ %1   ↑ %2</translation>
    </message>
    <message>
        <source>Chưa quét rác</source>
        <translation>尚未扫描</translation>
    </message>
    <message>
        <source>Dọn tới %1 rác an toàn</source>
        <translation>最多可清理 %1 的安全垃圾</translation>
    </message>
    <message>
        <source>
---
Tạo bởi Vantrel. Mức AN TOÀN: xoá nội dung vĩnh viễn; CÂN NHẮC: chỉ chuyển vào Thùng rác; KHÔNG XOÁ: khoá.
</source>
        <translation>
---
由 Vantrel 创建。“安全”级别：内容被永久删除；“需检查”：仅移至回收站；“请勿删除”：已锁定。
</translation>
    </message>
    <message>
        <source># Báo cáo Vantrel — %1

</source>
        <translation># Vantrel 报告 — %1

</translation>
    </message>
    <message>
        <source>## Ổ đĩa

- %1: %2 dùng / %3, trống %4
</source>
        <translation>## 磁盘

- %1：已用 %2 / %3，可用 %4
</translation>
    </message>
    <message>
        <source>- Cập nhật dung lượng: %1
</source>
        <translation>- 空间更新时间：%1
</translation>
    </message>
    <message>
        <source>Chưa đo</source>
        <translation>未测量</translation>
    </message>
    <message>
        <source>- Các phần dưới được thu thập ở những thời điểm riêng, không phải một ảnh chụp đồng thời.
</source>
        <translation>- 以下各部分是在不同时间收集的，并非同一快照。
</translation>
    </message>
    <message>
        <source>- Thay đổi dung lượng trống %1 ngày: %2%3
</source>
        <translation>- %1 天内可用空间的变化：%2%3
</translation>
    </message>
    <message>
        <source>- %1 (%2): trống %3 / %4
</source>
        <translation>- %1（%2）：可用 %3 / %4
</translation>
    </message>
    <message>
        <source>
## Phân loại theo quy tắc</source>
        <translation>
## 按规则分类</translation>
    </message>
    <message>
        <source> (chưa quét)</source>
        <translation>（未扫描）</translation>
    </message>
    <message>
        <source> (quét %1, ngưỡng ≥ %2 MB)</source>
        <translation>（扫描于 %1，阈值 ≥ %2 MB）</translation>
    </message>
    <message>
        <source>

| Mức | Tổng |
|---|---|
</source>
        <translation>

| 级别 | 合计 |
|---|---|
</translation>
    </message>
    <message>
        <source>Chưa quét</source>
        <translation>未扫描</translation>
    </message>
    <message>
        <source>
### %1

| Đường dẫn | Dung lượng | Lý do |
|---|---|---|
</source>
        <translation>
### %1

| 路径 | 大小 | 原因 |
|---|---|---|
</translation>
    </message>
    <message>
        <source> (còn sót?)</source>
        <translation>（残留？）</translation>
    </message>
    <message>
        <source>
## Tệp lớn
</source>
        <translation>
## 大文件
</translation>
    </message>
    <message>
        <source>Đang quét lại; phần dưới là kết quả trước đó nếu có.
</source>
        <translation>正在重新扫描；下方为上次的结果（如有）。
</translation>
    </message>
    <message>
        <source>Quét thất bại, chưa có kết quả mới.
</source>
        <translation>扫描失败；暂无新结果。
</translation>
    </message>
    <message>
        <source>Chưa quét.
</source>
        <translation>未扫描。
</translation>
    </message>
    <message>
        <source>Quét: %1 · ngưỡng ≥ %2 MB · trong thư mục cá nhân, bỏ ~/Library.
</source>
        <translation>扫描于：%1 · 阈值 ≥ %2 MB · 在主文件夹中，不含回收站。
</translation>
    </message>
    <message>
        <source>Quét chưa đầy đủ; một số thư mục có thể thiếu quyền đọc.
</source>
        <translation>扫描不完整；部分文件夹可能缺少读取权限。
</translation>
    </message>
    <message>
        <source>Không tìm thấy tệp trong phạm vi quét này.
</source>
        <translation>本次扫描未找到文件。
</translation>
    </message>
    <message>
        <source>Top 20 của kết quả quét, không áp dụng bộ lọc đang xem.

| Tệp | Dung lượng | Mở cuối |
|---|---|---|
</source>
        <translation>扫描结果的前 20 项，不含界面上的筛选条件。

| 文件 | 大小 | 上次打开 |
|---|---|---|
</translation>
    </message>
    <message>
        <source>
## Ứng dụng
</source>
        <translation>
## 应用
</translation>
    </message>
    <message>
        <source>Đang đọc lại; phần dưới là kết quả trước đó nếu có.
</source>
        <translation>正在重新读取；下方为上次的结果（如有）。
</translation>
    </message>
    <message>
        <source>Chưa đọc danh sách.
</source>
        <translation>尚未读取列表。
</translation>
    </message>
    <message>
        <source>Đọc danh sách: %1. Bao gồm kết quả trên mọi ổ đã đọc, không áp dụng bộ lọc giao diện.
</source>
        <translation>列表读取于：%1。包含所有已读取磁盘的结果，不含界面上的筛选条件。
</translation>
    </message>
    <message>
        <source>- Một số dung lượng chưa đo đầy đủ; tổng có thể thiếu.
</source>
        <translation>- 部分大小未完全测量；合计可能偏低。
</translation>
    </message>
    <message>
        <source>
## Giỏ chờ xoá (%1)

</source>
        <translation>
## 待删除列表（%1）

</translation>
    </message>
    <message>
        <source>Đọc được</source>
        <translation>可读取</translation>
    </message>
    <message>
        <source>Chưa đọc được hoặc không tồn tại</source>
        <translation>暂不可读取或不存在</translation>
    </message>
    <message>
        <source>Xem Thùng rác…</source>
        <translation>查看回收站…</translation>
    </message>
    <message>
        <source>Bỏ qua</source>
        <translation>忽略</translation>
    </message>
    <message>
        <source>Đang xử lý dữ liệu</source>
        <translation>正在处理数据</translation>
    </message>
    <message>
        <source>Hãy đợi tác vụ hoàn tất trước khi thoát Vantrel.</source>
        <translation>请等待任务完成后再退出 Vantrel。</translation>
    </message>
    <message>
        <source>Ngôn ngữ</source>
        <translation>语言</translation>
    </message>
    <message>
        <source>Theo hệ thống</source>
        <translation>跟随系统</translation>
    </message>
    <message>
        <source>Áp dụng khi mở lại app</source>
        <translation>重新打开应用后生效</translation>
    </message>
    <message>
        <source>Thư mục cha</source>
        <translation>上级文件夹</translation>
    </message>
    <message>
        <source>Làm mới</source>
        <translation>刷新</translation>
    </message>
    <message>
        <source>Không có trình quản lý tệp nào mở được %1.</source>
        <translation>没有文件管理器能够显示 %1。</translation>
    </message>
    <message>
        <source>Cảnh báo nền (menu bar)</source>
        <translation>后台提醒（系统托盘）</translation>
    </message>
    <message>
        <source>Kiểm tra 60 giây/lần</source>
        <translation>每 60 秒检查一次</translation>
    </message>
    <message>
        <source>Thông báo đang bị macOS chặn</source>
        <translation>通知已被桌面环境阻止</translation>
    </message>
    <message>
        <source>Các tuỳ chọn bên dưới vẫn được lưu. Cho phép Vantrel gửi thông báo trong Cài đặt hệ thống để nhận cảnh báo.</source>
        <translation>以下选项仍会保存。要接收提醒，请在桌面环境的通知设置中允许 Vantrel 发送通知。</translation>
    </message>
    <message>
        <source>Cho phép thông báo để nhận cảnh báo ổ đầy và lời nhắc bạn đã bật. Bạn có thể đổi lựa chọn bất cứ lúc nào.</source>
        <translation>允许通知，以接收您已开启的磁盘已满提醒和其他提醒。您可以随时更改。</translation>
    </message>
    <message>
        <source>Cho phép thông báo…</source>
        <translation>允许通知…</translation>
    </message>
    <message>
        <source>Đã cho phép thông báo</source>
        <translation>已允许通知</translation>
    </message>
    <message>
        <source>Ổ đĩa đã đầy</source>
        <translation>磁盘已满</translation>
    </message>
    <message>
        <source>Cảnh báo khi trống &lt; %1%</source>
        <translation>可用空间 &lt; %1% 时警告</translation>
    </message>
    <message>
        <source>Nghiêm trọng khi &lt; %1%</source>
        <translation>&lt; %1% 时为严重</translation>
    </message>
    <message>
        <source>hoặc &lt; %1 GB</source>
        <translation>或 &lt; %1 GB</translation>
    </message>
    <message>
        <source>Nhắc quét lại khi đã lâu chưa kiểm tra</source>
        <translation>间隔较久时提醒我重新扫描</translation>
    </message>
    <message>
        <source>Sau %1 ngày</source>
        <translation>%1 天后</translation>
    </message>
    <message>
        <source>Thùng rác quá đầy (kiểm tra 5 phút/lần)</source>
        <translation>回收站过满（每 5 分钟检查一次）</translation>
    </message>
    <message>
        <source>Báo khi Thùng rác &gt; %1 GB</source>
        <translation>回收站 &gt; %1 GB 时提醒</translation>
    </message>
    <message>
        <source>Nhiệt độ CPU (báo khi 3 lần đọc liên tiếp vượt ngưỡng, im 30 phút trừ khi lên đỏ)</source>
        <translation>处理器温度（连续 3 次读数超过阈值后提醒，之后 30 分钟内不再提醒，除非变为红色）</translation>
    </message>
    <message>
        <source>Cảnh báo ≥ %1°C</source>
        <translation>警告 ≥ %1°C</translation>
    </message>
    <message>
        <source>Nghiêm trọng ≥ %1°C</source>
        <translation>严重 ≥ %1°C</translation>
    </message>
    <message>
        <source>Mở cùng máy</source>
        <translation>登录时打开</translation>
    </message>
    <message>
        <source>Không đặt được (app ký ad-hoc có thể bị chặn): %1</source>
        <translation>无法更改（ad-hoc 签名的应用可能被阻止）：%1</translation>
    </message>
    <message>
        <source>Đã bật mở cùng máy.</source>
        <translation>登录时打开已开启。</translation>
    </message>
    <message>
        <source>Đã tắt (hoặc chờ duyệt trong System Settings → Login Items).</source>
        <translation>已关闭（或尚未加入自动启动列表）。</translation>
    </message>
    <message>
        <source>Chế độ:</source>
        <translation>模式：</translation>
    </message>
    <message>
        <source>Đơn giản</source>
        <translation>简单</translation>
    </message>
    <message>
        <source>Chuyên sâu</source>
        <translation>高级</translation>
    </message>
    <message>
        <source>Đơn giản: không tự quét khi mở app. Chuyên sâu: quét toàn bộ lần đầu và hiện đủ công cụ.</source>
        <translation>简单：打开应用时不自动扫描。高级：首次运行时完整扫描，并显示所有工具。</translation>
    </message>
    <message>
        <source>Bản đồ dung lượng:</source>
        <translation>空间地图：</translation>
    </message>
    <message>
        <source>Biểu đồ vòng</source>
        <translation>环形图</translation>
    </message>
    <message>
        <source>Dạng ô (treemap)</source>
        <translation>矩形树图</translation>
    </message>
    <message>
        <source>Ngôn ngữ:</source>
        <translation>语言：</translation>
    </message>
    <message>
        <source>Ngôn ngữ đã chọn sẽ áp dụng khi mở lại Vantrel.</source>
        <translation>所选语言将在再次打开 Vantrel 时生效。</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Ngôn ngữ sẽ áp dụng khi mở lại app</source>
        <translation>语言将在重新打开应用后生效</translation>
    </message>
    <message>
        <source>Đang xử lý dữ liệu. Hãy đợi tác vụ hoàn tất trước khi khởi động lại Vantrel.</source>
        <translation>正在处理数据。请等待任务完成后再重启 Vantrel。</translation>
    </message>
    <message>
        <source>Khởi động lại Vantrel để đổi ngôn ngữ?</source>
        <translation>重启 Vantrel 以更改语言？</translation>
    </message>
    <message>
        <source>Khởi động lại</source>
        <translation>重启</translation>
    </message>
    <message>
        <source>Kiểm tra quyền truy cập</source>
        <translation>访问权限检查</translation>
    </message>
    <message>
        <source>Kết quả dưới đây chỉ áp dụng cho các thư mục được thử đọc. macOS có thể bảo vệ riêng Mail, Safari và dữ liệu ứng dụng khác.</source>
        <translation>以下结果仅适用于已尝试的文件夹：主文件夹、共享缓存（~/.cache）和回收站（~/.local/share/Trash）。其他文件夹可能有各自的权限。</translation>
    </message>
    <message>
        <source>Đang kiểm tra…</source>
        <translation>正在检查…</translation>
    </message>
    <message>
        <source>Kiểm tra lại</source>
        <translation>重新检查</translation>
    </message>
    <message>
        <source>Cấp quyền chỉ cho phép kiểm tra; không tự xoá tệp. Sau khi đổi quyền trong macOS, có thể cần mở lại ứng dụng.</source>
        <translation>检查只读取，不会删除任何内容。更改文件夹的权限后，请点击“重新检查”。</translation>
    </message>
    <message>
        <source>Vantrel không thu thập, không lưu trữ ngoài máy và không chia sẻ dữ liệu cá nhân của bạn.

• Ứng dụng chỉ dùng Internet để kiểm tra bản cập nhật mới. Bạn có thể tắt trong Cài đặt → Chung; khi tắt, ứng dụng không kết nối Internet. Không có phân tích (analytics), quảng cáo hay SDK bên thứ ba.
• Việc quét thư mục, tính dung lượng và gợi ý dọn dẹp chạy hoàn toàn trên máy của bạn, chỉ trong thư mục bạn đã cấp quyền.
• Dữ liệu duy nhất app lưu là lịch sử dung lượng trống của ổ đĩa (thời điểm, dung lượng trống/tổng) và tuỳ chọn giao diện, lưu cục bộ trong vùng dữ liệu riêng của app. Gỡ app sẽ xoá các dữ liệu này.
• Tệp chỉ bị xoá hoặc chuyển vào Thùng rác khi bạn xác nhận. Quyền truy cập thư mục có thể thu hồi bất cứ lúc nào trong System Settings.</source>
        <translation>Vantrel 不会收集您的个人数据，不会将其存储在您的电脑以外，也不会共享。

• 此版本的 Vantrel 从不连接互联网：不检查更新，也没有统计分析、广告或第三方 SDK。
• 扫描文件夹、测量大小和清理建议完全在您的电脑上进行，且仅限您的账户可读取的文件夹。
• 应用在您电脑上存储的内容：磁盘可用空间的历史记录（时间、可用/总空间）和扫描历史记录（每次扫描后几个个人文件夹的大小），保存在 ~/.local/share/Vantrel 中；偏好设置，以及待删除列表中项目的路径和将文件夹移至外部磁盘时保留的备份的路径，保存在 ~/.config/Vantrel/Vantrel.ini 中。卸载应用不会删除这些文件；您可以自行删除。
• 只有在您确认后，文件才会被删除或移至回收站。读取文件夹时遵循其文件权限，您可以随时更改这些权限。</translation>
    </message>
    <message>
        <source>Chính sách riêng tư</source>
        <translation>隐私政策</translation>
    </message>
    <message>
        <source>Mở trang web</source>
        <translation>打开网站</translation>
    </message>
    <message>
        <source>Đóng</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Cài đặt</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>Chung</source>
        <translation>常规</translation>
    </message>
    <message>
        <source>Thông báo</source>
        <translation>通知</translation>
    </message>
    <message>
        <source>Quyền truy cập</source>
        <translation>访问权限</translation>
    </message>
    <message>
        <source>Riêng tư</source>
        <translation>隐私</translation>
    </message>
    <message>
        <source>Mạng</source>
        <translation>网络</translation>
    </message>
    <message>
        <source>Dọn Thùng rác</source>
        <translation>清空回收站</translation>
    </message>
    <message>
        <source>Thiết bị kết nối</source>
        <translation>已连接的设备</translation>
    </message>
    <message>
        <source>Mở Vantrel</source>
        <translation>打开 Vantrel</translation>
    </message>
    <message>
        <source>Cài đặt cảnh báo</source>
        <translation>提醒设置</translation>
    </message>
    <message>
        <source>Thoát hẳn</source>
        <translation>完全退出</translation>
    </message>
    <message>
        <source>Tự động kiểm tra cập nhật</source>
        <translation>自动检查更新</translation>
    </message>
    <message>
        <source>Vantrel chỉ dùng Internet để kiểm tra bản cập nhật mới. Tắt tuỳ chọn này, ứng dụng sẽ không kết nối Internet.</source>
        <translation>Vantrel 仅在检查新版本更新时使用互联网。关闭此选项后，应用不会连接互联网。</translation>
    </message>
    <message>
        <source>Kiểm tra cập nhật…</source>
        <translation>检查更新…</translation>
    </message>
    <message>
        <source>Quay lại</source>
        <translation>返回</translation>
    </message>
    <message>
        <source>CHƯA XÁC ĐỊNH</source>
        <translation>未识别</translation>
    </message>
    <message>
        <source>TẠM KHOÁ</source>
        <translation>暂时锁定</translation>
    </message>
    <message>
        <source>Đang được dùng — chưa thể chọn.</source>
        <translation>正在使用——暂时无法选择。</translation>
    </message>
    <message>
        <source>Vì sao nhóm này được xếp như vậy:</source>
        <translation>此组的分类原因：</translation>
    </message>
    <message>
        <source>Backup đang giữ trên ổ chính</source>
        <translation>保留在主磁盘上的备份</translation>
    </message>
    <message>
        <source>Chưa giải phóng dung lượng; giữ backup cho tới khi đã dùng thử ứng dụng.</source>
        <translation>尚未释放空间；在试用应用之前请保留备份。</translation>
    </message>
    <message>
        <source>Mở backup</source>
        <translation>显示备份</translation>
    </message>
    <message>
        <source>Mở bản sao</source>
        <translation>显示副本</translation>
    </message>
    <message>
        <source>Dọn backup…</source>
        <translation>清理备份…</translation>
    </message>
    <message>
        <source>Kết quả</source>
        <translation>结果</translation>
    </message>
    <message>
        <source>Không có thông tin kết quả.</source>
        <translation>没有结果信息。</translation>
    </message>
    <message>
        <source>Xong</source>
        <translation>完成</translation>
    </message>
    <message>
        <source>Chọn tất cả được phép</source>
        <translation>全选允许的项目</translation>
    </message>
    <message>
        <source>Bỏ chọn</source>
        <translation>取消选择</translation>
    </message>
    <message>
        <source>Chưa có gì bị xoá. Trước khi xoá luôn có danh sách chính xác các mục để xem lại và xác nhận.</source>
        <translation>尚未删除任何内容。删除任何内容之前，都会先列出准确的项目清单供您检查和确认。</translation>
    </message>
    <message>
        <source>Xoá vĩnh viễn các mục bạn đã bỏ vào Thùng rác; không thể tạo lại hoặc khôi phục từ Thùng rác.</source>
        <translation>永久删除您放入回收站的项目；它们无法重新生成，也无法从回收站恢复。</translation>
    </message>
    <message>
        <source>Xem và chọn</source>
        <translation>检查并选择</translation>
    </message>
    <message>
        <source>Dữ liệu được bảo vệ</source>
        <translation>受保护的数据</translation>
    </message>
    <message>
        <source>Chưa kiểm tra được</source>
        <translation>暂时无法检查</translation>
    </message>
    <message>
        <source>Lần tìm này không thấy mục nào. Điều đó chưa đủ để kết luận máy sạch, vì có thể một số thư mục chưa được cấp quyền đọc.</source>
        <translation>此次搜索未找到任何项目。这不足以断定电脑已经干净，因为部分文件夹可能未获得读取权限。</translation>
    </message>
    <message>
        <source>Không có mục nào</source>
        <translation>没有项目</translation>
    </message>
    <message>
        <source>• %1 (%2) — %3</source>
        <translation>• %1（%2）— %3</translation>
    </message>
    <message>
        <source>Bộ nhớ đệm, nhật ký và dữ liệu tạm mà macOS hoặc ứng dụng tự tạo lại khi cần.</source>
        <translation>系统或应用在需要时会自行重新生成的缓存、日志和临时数据。</translation>
    </message>
    <message>
        <source>Xoá xong không mất tài liệu cá nhân, nhưng ứng dụng có thể chậm hơn một lần đầu khi tạo lại. Nội dung bị xoá vĩnh viễn, không lấy lại từ Thùng rác.</source>
        <translation>删除它们不会丢失个人文档，但应用在重新生成时可能会慢一次。内容将被永久删除，无法从回收站恢复。</translation>
    </message>
    <message>
        <source>Cần xem lại</source>
        <translation>需要检查</translation>
    </message>
    <message>
        <source>Dữ liệu có thể còn hữu ích, ví dụ bản sao lưu thiết bị hoặc dữ liệu công cụ lập trình.</source>
        <translation>可能仍有用的数据，例如设备备份或开发者工具数据。</translation>
    </message>
    <message>
        <source>Chỉ chuyển vào Thùng rác, có thể lấy lại. Nên xem từng mục trước khi quyết định.</source>
        <translation>仅移至回收站，因此可以恢复。做决定前请逐项检查。</translation>
    </message>
    <message>
        <source>Được bảo vệ</source>
        <translation>受保护</translation>
    </message>
    <message>
        <source>Dữ liệu hệ thống hoặc ứng dụng cần để hoạt động.</source>
        <translation>系统或应用运行所需的数据。</translation>
    </message>
    <message>
        <source>Vantrel không cho xoá các mục này.</source>
        <translation>Vantrel 不允许删除这些项目。</translation>
    </message>
    <message>
        <source>Xem danh sách</source>
        <translation>查看列表</translation>
    </message>
    <message>
        <source>Ẩn lý do</source>
        <translation>隐藏原因</translation>
    </message>
    <message>
        <source>Vì sao?</source>
        <translation>为什么？</translation>
    </message>
    <message>
        <source>Ổ đĩa còn %1 trống</source>
        <translation>磁盘可用 %1</translation>
    </message>
    <message>
        <source>Đã dùng %1 trên tổng %2.</source>
        <translation>已用 %1，共 %2。</translation>
    </message>
    <message>
        <source>Đang tìm…</source>
        <translation>正在搜索…</translation>
    </message>
    <message>
        <source>Tìm lại</source>
        <translation>重新搜索</translation>
    </message>
    <message>
        <source>Tìm những gì đang chiếm chỗ</source>
        <translation>找出占用空间的内容</translation>
    </message>
    <message>
        <source>Đã thấy %1 có thể tạo lại, đang tìm tiếp…</source>
        <translation>已找到 %1 可重新生成的数据，仍在搜索…</translation>
    </message>
    <message>
        <source>Việc này chỉ đọc dung lượng, chưa xoá gì.</source>
        <translation>这只会读取大小；不会删除任何内容。</translation>
    </message>
    <message>
        <source>Chỉ để xem. Vantrel không cho xoá các mục này.</source>
        <translation>仅供查看。Vantrel 不允许删除这些项目。</translation>
    </message>
    <message>
        <source>Chọn các mục muốn xử lý. Chưa mục nào được chọn sẵn.</source>
        <translation>请选择要处理的项目。默认不选择任何项目。</translation>
    </message>
    <message>
        <source>Chọn mục để tiếp tục</source>
        <translation>选择项目以继续</translation>
    </message>
    <message>
        <source>Các mục dưới đây được chuyển vào Thùng rác và có thể lấy lại. Dung lượng chỉ được giải phóng khi dọn Thùng rác.</source>
        <translation>以下项目将移至回收站，可以恢复。清空回收站后才会释放空间。</translation>
    </message>
    <message>
        <source>Nội dung Thùng rác đã chọn sẽ bị xoá vĩnh viễn. Không khôi phục được từ Thùng rác.</source>
        <translation>所选回收站的内容将被永久删除，无法从回收站恢复。</translation>
    </message>
    <message>
        <source>Nội dung các mục dưới đây sẽ bị xoá vĩnh viễn và không lấy lại được từ Thùng rác. Chính các thư mục này vẫn được giữ, ứng dụng sẽ tạo lại nội dung khi cần.</source>
        <translation>以下项目的内容将被永久删除，无法从回收站恢复。文件夹本身会保留；应用需要时会重新生成其内容。</translation>
    </message>
    <message>
        <source>Đã xoá vĩnh viễn ~%1 (đo lại sau khi xoá).</source>
        <translation>已永久删除约 %1（删除后重新测量）。</translation>
    </message>
    <message>
        <source>Đã chuyển vào Thùng rác ~%1. Chỗ chỉ được giải phóng khi dọn Thùng rác.</source>
        <translation>已将约 %1 移至回收站。清空回收站后才会释放空间。</translation>
    </message>
    <message>
        <source>Không có mục nào được xử lý.</source>
        <translation>未处理任何项目。</translation>
    </message>
    <message>
        <source>• %1</source>
        <translation>• %1</translation>
    </message>
    <message>
        <source>Dung lượng trống: %1 → %2 (%3). macOS có thể cập nhật chậm vài giây.</source>
        <translation>可用空间：%1 → %2（%3）。系统可能需要几秒钟才会更新。</translation>
    </message>
    <message>
        <source>Đang xoá %1…</source>
        <translation>正在删除 %1…</translation>
    </message>
    <message>
        <source>Hiện trong Finder</source>
        <translation>在文件管理器中显示</translation>
    </message>
    <message>
        <source>Đã có trong giỏ</source>
        <translation>已在待删除列表中</translation>
    </message>
    <message>
        <source>Thêm vào giỏ chờ xoá</source>
        <translation>加入待删除列表</translation>
    </message>
    <message>
        <source>Xem nhanh</source>
        <translation>预览</translation>
    </message>
    <message>
        <source>Giữ lại</source>
        <translation>保留</translation>
    </message>
    <message>
        <source>Đổi thư mục…</source>
        <translation>更改文件夹…</translation>
    </message>
    <message>
        <source>Tệp ≥ %1 MB</source>
        <translation>≥ %1 MB 的文件</translation>
    </message>
    <message>
        <source>Dừng tìm</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Chỉ nhóm các tệp giống hệt nhau từng byte (so bằng SHA-256). Bỏ qua ~/Library, tệp ẩn và nội dung bên trong gói (.app, thư viện Ảnh).</source>
        <translation>仅将逐字节完全相同的文件归为一组（通过 SHA-256 比较）。跳过隐藏的文件和文件夹。</translation>
    </message>
    <message>
        <source>Chọn hết, giữ bản mới nhất</source>
        <translation>全选，保留最新</translation>
    </message>
    <message>
        <source>Không tìm thấy tệp trùng lặp nào.</source>
        <translation>未找到重复文件。</translation>
    </message>
    <message>
        <source>Tìm trùng lặp</source>
        <translation>查找重复文件</translation>
    </message>
    <message>
        <source>Chuyển vào Thùng rác (%1)</source>
        <translation>移至回收站（%1）</translation>
    </message>
    <message>
        <source>Chọn một ứng dụng để xem tệp liên quan và gỡ sạch.</source>
        <translation>选择一个应用以查看其相关文件并将其彻底卸载。</translation>
    </message>
    <message>
        <source>App của Apple được ẩn (không gỡ được).</source>
        <translation>已隐藏系统应用（它们无法卸载）。</translation>
    </message>
    <message>
        <source>CÂN NHẮC · VÀO THÙNG RÁC</source>
        <translation>需检查 · 移至回收站</translation>
    </message>
    <message>
        <source>Một số dung lượng chưa đo đầy đủ. Tổng hiển thị có thể thiếu.</source>
        <translation>部分大小未完全测量。显示的合计可能偏低。</translation>
    </message>
    <message>
        <source>Dữ liệu liên quan — tuỳ chọn</source>
        <translation>相关数据——可选</translation>
    </message>
    <message>
        <source>Mặc định chỉ gỡ ứng dụng. Chọn thêm dữ liệu nếu bạn muốn bỏ cả cài đặt hoặc tài liệu trong app; có thể để lại để dùng khi cài lại.</source>
        <translation>默认只卸载应用本身。如果还想移除其设置或文档，请同时选择这些数据；您也可以保留它们以便重新安装。</translation>
    </message>
    <message>
        <source>Không tìm thấy tệp liên quan.</source>
        <translation>未找到相关文件。</translation>
    </message>
    <message>
        <source>Gỡ ứng dụng</source>
        <translation>卸载</translation>
    </message>
    <message>
        <source>%1 · v%2</source>
        <translation>%1 · v%2</translation>
    </message>
    <message>
        <source>Ổ ngoài: %1 — gỡ app giải phóng ổ ngoài; tệp liên quan ~/Library vẫn nằm ở ổ chính</source>
        <translation>外部磁盘：%1——卸载会释放外部磁盘的空间；主文件夹中的相关文件仍在主磁盘上</translation>
    </message>
    <message>
        <source>Ổ chính: %1</source>
        <translation>主磁盘：%1</translation>
    </message>
    <message>
        <source>TỆP LIÊN QUAN %1</source>
        <translation>相关文件 %1</translation>
    </message>
    <message>
        <source>Gỡ = app + tệp đã chọn vào Thùng rác. Tổng ~%1</source>
        <translation>卸载 = 应用 + 所选文件移至回收站。合计约 %1</translation>
    </message>
    <message>
        <source>Đang đọc ứng dụng…</source>
        <translation>正在读取应用…</translation>
    </message>
    <message>
        <source>Không có app nào quá 6 tháng chưa mở.</source>
        <translation>没有超过 6 个月未打开的应用。</translation>
    </message>
    <message>
        <source>Không tìm thấy ứng dụng khớp bộ lọc. Hãy thử tên khác hoặc chọn tất cả ổ đĩa.</source>
        <translation>没有与筛选条件匹配的应用。请尝试其他名称或选择所有磁盘。</translation>
    </message>
    <message>
        <source>ÍT DÙNG</source>
        <translation>很少使用</translation>
    </message>
    <message>
        <source>Tìm theo tên / bundle id</source>
        <translation>按名称/应用 ID 搜索</translation>
    </message>
    <message>
        <source>Đang xử lý…</source>
        <translation>正在处理…</translation>
    </message>
    <message>
        <source>Dừng chờ</source>
        <translation>停止等待</translation>
    </message>
    <message>
        <source>Ổ:</source>
        <translation>磁盘：</translation>
    </message>
    <message>
        <source>Dữ liệu còn sót của app đã gỡ</source>
        <translation>已移除应用留下的数据</translation>
    </message>
    <message>
        <source>Đoán theo tên/bundle id không khớp app nào đã cài — CÂN NHẮC, chỉ chuyển vào Thùng rác.</source>
        <translation>根据与任何已安装应用都不匹配的名称/应用 ID 推测——需检查，仅移至回收站。</translation>
    </message>
    <message>
        <source>Hiện mục &lt; 1 MB</source>
        <translation>显示 &lt; 1 MB 的项目</translation>
    </message>
    <message>
        <source>Một số mục chưa đọc đầy đủ; dung lượng bằng 0 không được dùng để kết luận chúng rỗng.</source>
        <translation>部分项目无法完整读取；大小为 0 并不表示它们是空的。</translation>
    </message>
    <message>
        <source>Hiện lựa chọn</source>
        <translation>显示已选</translation>
    </message>
    <message>
        <source>Bỏ chọn tất cả</source>
        <translation>全部取消选择</translation>
    </message>
    <message>
        <source>Đang tìm dữ liệu còn sót…</source>
        <translation>正在查找残留数据…</translation>
    </message>
    <message>
        <source>Không có mục nào.</source>
        <translation>没有项目。</translation>
    </message>
    <message>
        <source>Phần cứng</source>
        <translation>硬件</translation>
    </message>
    <message>
        <source>Pin</source>
        <translation>电池</translation>
    </message>
    <message>
        <source>tải</source>
        <translation>负载</translation>
    </message>
    <message>
        <source>3 phút gần nhất</source>
        <translation>最近 3 分钟</translation>
    </message>
    <message>
        <source>Dùng nhiều CPU nhất</source>
        <translation>处理器占用最高</translation>
    </message>
    <message>
        <source>Ứng dụng / tiến trình</source>
        <translation>应用/进程</translation>
    </message>
    <message>
        <source>% CPU</source>
        <translation>% CPU</translation>
    </message>
    <message>
        <source>Đang đọc…</source>
        <translation>正在读取…</translation>
    </message>
    <message>
        <source>% tính trên 1 lõi (có thể &gt;100% khi dùng nhiều lõi), gom helper theo app. Cập nhật 6 giây/lần.</source>
        <translation>单个核心的百分比（使用多个核心时可能超过 100%），辅助进程归入其所属应用。每 6 秒更新一次。</translation>
    </message>
    <message>
        <source>Bộ nhớ (RAM)</source>
        <translation>内存（RAM）</translation>
    </message>
    <message>
        <source>Top app</source>
        <translation>占用最多的应用</translation>
    </message>
    <message>
        <source>Tải xuống</source>
        <translation>下载</translation>
    </message>
    <message>
        <source>Tải lên</source>
        <translation>上传</translation>
    </message>
    <message>
        <source>Tính từ `netstat -ib` mỗi 2 giây, mọi giao diện trừ loopback. Không gọi mạng ra ngoài.</source>
        <translation>每 2 秒根据内核的网络接口计数器（/sys/class/net）计算，包括除 loopback 外的所有接口。不进行任何外部网络请求。</translation>
    </message>
    <message>
        <source>Đo lại mỗi 30 giây khi trang đang mở</source>
        <translation>页面打开期间每 30 秒重新测量一次</translation>
    </message>
    <message>
        <source>Khởi động lại: menu Apple → Restart. App không tự restart máy.</source>
        <translation>如需重启：桌面环境的电源菜单 → 重启。本应用绝不会自行重启电脑。</translation>
    </message>
    <message>
        <source>Không có ổ tháo được nào.</source>
        <translation>没有可移动磁盘。</translation>
    </message>
    <message>
        <source>Đóng các tệp đang mở trên ổ trước. Không tháo được nếu app còn dùng ổ.</source>
        <translation>请先关闭该磁盘上打开的文件。只要还有应用在使用它，就无法弹出。</translation>
    </message>
    <message>
        <source>CHƯA PHÂN LOẠI</source>
        <translation>未分类</translation>
    </message>
    <message>
        <source>ĐANG CHẠY</source>
        <translation>运行中</translation>
    </message>
    <message>
        <source>BẬT</source>
        <translation>开</translation>
    </message>
    <message>
        <source>ĐÃ TẮT</source>
        <translation>关</translation>
    </message>
    <message>
        <source>Cần quyền quản trị — macOS sẽ hỏi mật khẩu</source>
        <translation>需要管理员权限——polkit 将要求输入密码</translation>
    </message>
    <message>
        <source>Gỡ khỏi danh sách</source>
        <translation>从列表中移除</translation>
    </message>
    <message>
        <source>Tự mở khi đăng nhập; gỡ khỏi danh sách không gỡ app, mở tay vẫn chạy.</source>
        <translation>登录时打开；从列表中移除不会卸载该应用，手动打开时它仍会运行。</translation>
    </message>
    <message>
        <source>Dịch vụ nền (launchd)</source>
        <translation>后台服务（systemd）</translation>
    </message>
    <message>
        <source>Bỏ qua com.apple.*. Mục ~/Library tắt/bật ngay; mục /Library/* cần quyền quản trị: macOS sẽ hỏi mật khẩu rồi app chạy giúp (có sẵn nút sao chép lệnh nếu bạn muốn tự chạy).</source>
        <translation>您自己的 systemd 单元（~/.config/systemd/user）会立即切换；/etc/systemd 中的单元需要管理员权限：polkit 会要求输入密码，应用会替您运行命令（如果您想自己运行，可用按钮复制命令）。</translation>
    </message>
    <message>
        <source>Mở cùng máy (Login Items)</source>
        <translation>登录时打开（开机启动应用）</translation>
    </message>
    <message>
        <source>Danh sách từ System Events. App đăng ký qua SMAppService (macOS 13+) có thể không hiện ở đây — xem trong System Settings.</source>
        <translation>此列表来自自动启动条目（~/.config/autostart 和 /etc/xdg/autostart）。作为 systemd 服务启动的应用不在此处显示——请查看服务标签页。</translation>
    </message>
    <message>
        <source>Mở System Settings</source>
        <translation>打开启动设置</translation>
    </message>
    <message>
        <source>Ứng dụng không phản hồi</source>
        <translation>无响应的应用</translation>
    </message>
    <message>
        <source>Kiểm tra lại mỗi 3 giây khi tab đang mở. Thử Thoát trước; chỉ Buộc thoát khi app treo hẳn.</source>
        <translation>此标签页打开期间每 3 秒重新检查一次。请先尝试“退出”；只有在应用确实卡死时才强制退出。</translation>
    </message>
    <message>
        <source>Tiêu tốn tài nguyên nhất</source>
        <translation>资源占用最多的应用</translation>
    </message>
    <message>
        <source>Gom tiến trình con theo app. Cập nhật mỗi 3 giây khi tab đang mở. Thoát ứng dụng: dữ liệu chưa lưu có thể mất.</source>
        <translation>子进程按应用分组。此标签页打开期间每 3 秒更新一次。退出应用时，未保存的数据可能会丢失。</translation>
    </message>
    <message>
        <source>Sắp xếp theo</source>
        <translation>排序方式</translation>
    </message>
    <message>
        <source>CPU của ứng dụng cộng theo các lõi nên có thể vượt 100%; CPU tổng ở trang Hệ thống được chuẩn hoá về 100%.</source>
        <translation>应用的 CPU 占用按核心累加，因此可能超过 100%；“系统”页面上的总 CPU 占用已换算为 100%。</translation>
    </message>
    <message>
        <source>Không đọc được (cần quyền Automation cho System Events): %1</source>
        <translation>无法读取开机启动应用：%1</translation>
    </message>
    <message>
        <source>Không kiểm tra được app treo trên hệ thống này. Xem Activity Monitor.</source>
        <translation>此系统无法检查无响应的应用（需要 X11 会话）。请使用系统的任务管理器。</translation>
    </message>
    <message>
        <source>Không có app nào bị treo.</source>
        <translation>没有卡死的应用。</translation>
    </message>
    <message>
        <source>Vùng tăng nhiều nhất</source>
        <translation>增长最多的区域</translation>
    </message>
    <message>
        <source>Cần ít nhất 2 lần quét toàn diện cách nhau trên 1 giờ để so sánh. Mỗi lần quét, Vantrel ghi lại kích thước từng vùng (chỉ lưu trên máy này).</source>
        <translation>至少需要 2 次间隔超过 1 小时的完整扫描才能比较。每次扫描时，Vantrel 都会记录各区域的大小（仅保存在本机上）。</translation>
    </message>
    <message>
        <source>Chỉ so sánh vùng đo được ở cả hai lần. Vùng thiếu dữ liệu không được tính là 0.</source>
        <translation>仅比较两次都测量过的区域。没有数据的区域不计为 0。</translation>
    </message>
    <message>
        <source>Không vùng nào thay đổi quá 50 MB.</source>
        <translation>没有区域的变化超过 50 MB。</translation>
    </message>
    <message>
        <source>Lịch sử dung lượng trống</source>
        <translation>可用空间历史</translation>
    </message>
    <message>
        <source>Xuất báo cáo</source>
        <translation>导出报告</translation>
    </message>
    <message>
        <source>Di chuột lên điểm để xem thời gian và dung lượng. Khoảng trống là lúc không có dữ liệu.</source>
        <translation>将鼠标悬停在某个点上可查看其时间和可用空间。空缺处表示没有数据的时段。</translation>
    </message>
    <message>
        <source>Chưa có dữ liệu trong khoảng này. App ghi tối đa một điểm mỗi giờ khi đang chạy.</source>
        <translation>此范围内暂无数据。应用运行时每小时最多记录一个点。</translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <translation>%1 · %2</translation>
    </message>
    <message>
        <source>7 ngày</source>
        <translation>7 天</translation>
    </message>
    <message>
        <source>30 ngày</source>
        <translation>30 天</translation>
    </message>
    <message>
        <source>180 ngày</source>
        <translation>180 天</translation>
    </message>
    <message>
        <source>24 giờ</source>
        <translation>24 小时</translation>
    </message>
    <message>
        <source>%1 ngày</source>
        <translation>%1 天</translation>
    </message>
    <message>
        <source>Chưa đủ dữ liệu</source>
        <translation>数据不足</translation>
    </message>
    <message numerus="yes">
        <source>%n điểm trong khoảng đã chọn</source>
        <translation>
            <numerusform>所选范围内有 %n 个点</numerusform>
        </translation>
    </message>
    <message>
        <source>So với lần quét %1</source>
        <translation>与 %1 的扫描相比</translation>
    </message>
    <message>
        <source>Quét dung lượng</source>
        <translation>扫描存储</translation>
    </message>
    <message>
        <source>Phân loại theo quy tắc an toàn</source>
        <translation>按安全规则分类</translation>
    </message>
    <message>
        <source>Bắt đầu quét</source>
        <translation>开始扫描</translation>
    </message>
    <message>
        <source>Giải phóng nhanh</source>
        <translation>快速释放</translation>
    </message>
    <message>
        <source>Cache &amp; log an toàn</source>
        <translation>安全的缓存和日志</translation>
    </message>
    <message>
        <source>KHUYÊN DÙNG</source>
        <translation>推荐</translation>
    </message>
    <message>
        <source>có thể xem xét dọn</source>
        <translation>可检查后清理</translation>
    </message>
    <message>
        <source>Xem &amp; dọn ngay</source>
        <translation>立即检查并清理</translation>
    </message>
    <message>
        <source>Ổ đĩa &amp; phân vùng đang kết nối</source>
        <translation>已连接的磁盘和分区</translation>
    </message>
    <message>
        <source>Quét ổ này</source>
        <translation>扫描此磁盘</translation>
    </message>
    <message>
        <source>Rác an toàn xoá được</source>
        <translation>可安全删除</translation>
    </message>
    <message>
        <source>Cần cân nhắc</source>
        <translation>需要检查</translation>
    </message>
    <message>
        <source>Không được xoá</source>
        <translation>不得删除</translation>
    </message>
    <message>
        <source>Swap (hết khi restart)</source>
        <translation>磁盘上使用中的交换空间</translation>
    </message>
    <message>
        <source>Hệ thống &amp; dữ liệu khác</source>
        <translation>系统和其他数据</translation>
    </message>
    <message>
        <source>đã dùng / %1 tổng</source>
        <translation>已用 / 共 %1</translation>
    </message>
    <message>
        <source>%1 khả dụng (%2%)</source>
        <translation>可用 %1（%2%）</translation>
    </message>
    <message>
        <source>Lần quét cuối: </source>
        <translation>上次扫描：</translation>
    </message>
    <message>
        <source>chưa quét</source>
        <translation>未扫描</translation>
    </message>
    <message numerus="yes">
        <source>%n mục khớp quy tắc</source>
        <translation>
            <numerusform>%n 个项目符合规则</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n thiết bị</source>
        <translation>
            <numerusform>%n 个设备</numerusform>
        </translation>
    </message>
    <message>
        <source>Markdown (*.md)</source>
        <translation>Markdown (*.md)</translation>
    </message>
    <message>
        <source>Không ghi được báo cáo: %1</source>
        <translation>无法写入报告：%1</translation>
    </message>
    <message>
        <source>Đã xuất báo cáo: %1</source>
        <translation>报告已导出：%1</translation>
    </message>
    <message>
        <source>Bỏ khỏi giỏ chờ xoá</source>
        <translation>从待删除列表中移除</translation>
    </message>
    <message>
        <source>Đã có trong giỏ chờ xoá qua %1</source>
        <translation>已通过 %1 加入待删除列表</translation>
    </message>
    <message>
        <source>Bỏ hết</source>
        <translation>全部移除</translation>
    </message>
    <message>
        <source>Gom từ Bản đồ dung lượng và Tệp lớn để xem lại một chỗ. Xoá = chuyển vào Thùng rác (lấy lại được).</source>
        <translation>从空间地图和大文件页面收集，以便集中检查。删除 = 移至回收站（可恢复）。</translation>
    </message>
    <message>
        <source>Giỏ trống — bấm biểu tượng giỏ ở Bản đồ dung lượng hoặc Tệp lớn để thêm.</source>
        <translation>待删除列表为空——在空间地图或大文件页面点击待删除列表图标即可添加项目。</translation>
    </message>
    <message>
        <source>
Vẫn lấy lại được cho tới khi bạn dọn Thùng rác.</source>
        <translation>
在清空回收站之前，您仍可以找回它们。</translation>
    </message>
    <message>
        <source>Chọn tất cả an toàn</source>
        <translation>全选安全项目</translation>
    </message>
    <message>
        <source>Đang quét…</source>
        <translation>正在扫描…</translation>
    </message>
    <message>
        <source>Cần cân nhắc khi xoá</source>
        <translation>需要检查</translation>
    </message>
    <message>
        <source>CHUYỂN VÀO THÙNG RÁC</source>
        <translation>将移至回收站</translation>
    </message>
    <message>
        <source>BỊ KHOÁ</source>
        <translation>已锁定</translation>
    </message>
    <message>
        <source>Đã chọn %1</source>
        <translation>已选择 %1</translation>
    </message>
    <message>
        <source>Có thể tạo lại: %1 · Thùng rác: %2 · Cân nhắc: %3</source>
        <translation>可重新生成：%1 · 回收站：%2 · 需检查：%3</translation>
    </message>
    <message>
        <source>Dọn dẹp ngay (%1)</source>
        <translation>立即清理（%1）</translation>
    </message>
    <message>
        <source>Mục an toàn (%1): xoá VĨNH VIỄN nội dung cache/log, không khôi phục được từ Thùng rác.</source>
        <translation>安全项目（%1）：其缓存/日志内容将被永久删除，无法从回收站恢复。</translation>
    </message>
    <message>
        <source>
Mục cần cân nhắc (%1): chuyển vào Thùng rác — dọn Thùng rác mới giải phóng ổ đĩa. Bạn đã xem lý do từng mục chưa?</source>
        <translation>
需检查的项目（%1）：移至回收站——清空回收站后才会释放磁盘空间。您是否已阅读每个项目的原因？</translation>
    </message>
    <message>
        <source>Xoá khoảng %1?</source>
        <translation>删除约 %1？</translation>
    </message>
    <message>
        <source>Xoá</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>KÍCH THƯỚC:</source>
        <translation>大小：</translation>
    </message>
    <message>
        <source>Ngưỡng quét</source>
        <translation>搜索阈值</translation>
    </message>
    <message>
        <source>MỞ CUỐI:</source>
        <translation>上次打开：</translation>
    </message>
    <message>
        <source>ĐỊNH DẠNG:</source>
        <translation>格式：</translation>
    </message>
    <message>
        <source>Định dạng</source>
        <translation>格式</translation>
    </message>
    <message>
        <source>Quét tệp lớn</source>
        <translation>查找大文件</translation>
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
        <translation>&gt; 3 个月</translation>
    </message>
    <message>
        <source>&gt; 6 tháng</source>
        <translation>&gt; 6 个月</translation>
    </message>
    <message>
        <source>&gt; 1 năm</source>
        <translation>&gt; 1 年</translation>
    </message>
    <message>
        <source>Kết quả đang xem: ngưỡng &gt; %1 MB · quét %2</source>
        <translation>显示的结果：阈值 &gt; %1 MB · 搜索于 %2</translation>
    </message>
    <message>
        <source>Ngưỡng chỉ áp dụng khi bấm Quét. Bộ lọc bên dưới áp dụng ngay trên kết quả đã có; lựa chọn của tệp còn tồn tại được giữ lại.</source>
        <translation>阈值仅在搜索时生效。下方的筛选条件会立即应用于现有结果；仍然存在的文件的选择状态会保留。</translation>
    </message>
    <message>
        <source>Đang tìm tệp lớn…</source>
        <translation>正在查找大文件…</translation>
    </message>
    <message>
        <source>Quét chưa đầy đủ. Kiểm tra quyền truy cập; kết quả bên dưới có thể thiếu.</source>
        <translation>搜索不完整。请检查访问权限；下方结果可能缺少部分文件。</translation>
    </message>
    <message>
        <source>Không có tệp nào khớp bộ lọc.</source>
        <translation>没有符合筛选条件的文件。</translation>
    </message>
    <message>
        <source>(chỉ tính tệp đang hiện theo bộ lọc)</source>
        <translation>（仅计入筛选条件显示的文件）</translation>
    </message>
    <message>
        <source>Vẫn lấy lại được cho tới khi bạn dọn Thùng rác.</source>
        <translation>在清空回收站之前，您仍可以找回它们。</translation>
    </message>
    <message>
        <source>Bản đồ chưa đọc đầy đủ. Kiểm tra quyền truy cập; thư mục chưa đọc được có thể không xuất hiện.</source>
        <translation>未能完整读取地图。请检查访问权限；无法读取的文件夹可能未显示。</translation>
    </message>
    <message>
        <source>Finder</source>
        <translation>文件管理器</translation>
    </message>
    <message>
        <source>Quét lại</source>
        <translation>重新扫描</translation>
    </message>
    <message>
        <source>Chuyển sang ổ ngoài…</source>
        <translation>移至外部磁盘…</translation>
    </message>
    <message>
        <source>Bấm ô thư mục để vào sâu · chuột phải: Finder / thêm vào giỏ · viền trắng = đã trong giỏ</source>
        <translation>点击文件夹方块可深入查看 · 右键：文件管理器/加入待删除列表 · 白色边框 = 已在待删除列表中</translation>
    </message>
    <message>
        <source>Thứ tự dung lượng</source>
        <translation>按大小</translation>
    </message>
    <message>
        <source>Trang này chưa có trong phiên bản này.</source>
        <translation>此版本暂不提供此页面。</translation>
    </message>
    <message>
        <source>THƯ MỤC</source>
        <translation>文件夹</translation>
    </message>
    <message>
        <source>Cài đặt…</source>
        <translation>设置…</translation>
    </message>
    <message>
        <source>DUNG LƯỢNG</source>
        <translation>存储</translation>
    </message>
    <message>
        <source>DỌN DẸP</source>
        <translation>清理</translation>
    </message>
    <message>
        <source>THEO DÕI</source>
        <translation>监控</translation>
    </message>
    <message>
        <source>Hiểu rõ trước khi dọn</source>
        <translation>清理前先了解</translation>
    </message>
    <message>
        <source>Ngưỡng ≥ %1 MB</source>
        <translation>阈值 ≥ %1 MB</translation>
    </message>
    <message>
        <source>Không đọc được dung lượng</source>
        <translation>无法读取容量</translation>
    </message>
    <message>
        <source>Dung lượng trống</source>
        <translation>可用空间</translation>
    </message>
    <message>
        <source>Dung lượng ổ khởi động. Màu dùng ngưỡng mặc định: cảnh báo dưới 15%, nghiêm trọng dưới 5% hoặc 10 GB. Bấm để mở Vantrel.</source>
        <translation>主文件夹所在磁盘的可用空间。颜色使用默认阈值：低于 15% 为警告，低于 5% 或 10 GB 为严重。点击打开 Vantrel。</translation>
    </message>
    <message>
        <source>Thư mục cá nhân — không có quy tắc, hãy tự kiểm tra trước khi xoá (chuyển vào Thùng rác).</source>
        <translation>个人文件夹——没有适用的规则，删除前请自行检查（移至回收站）。</translation>
    </message>
    <message>
        <source>MÔI TRƯỜNG LẬP TRÌNH</source>
        <translation>开发环境</translation>
    </message>
    <message numerus="yes">
        <source>%n mục lỗi: %1</source>
        <translation>
            <numerusform>%n 个项目失败：%1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>bỏ qua %n thư mục đang được dùng</source>
        <translation>
            <numerusform>已跳过 %n 个正在使用的文件夹</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>bỏ qua %n mục: %1</source>
        <translation>
            <numerusform>已跳过 %n 个项目：%1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source> (+%n lỗi khác)</source>
        <translation>
            <numerusform>（另有 %n 个错误）</numerusform>
        </translation>
    </message>
    <message>
        <source>Video / project (CapCut, Final Cut).</source>
        <translation>视频和视频编辑项目。</translation>
    </message>
    <message numerus="yes">
        <source>Đang chuyển %n mục vào Thùng rác…</source>
        <translation>
            <numerusform>正在将 %n 个项目移至回收站…</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n app · %1</source>
        <translation>
            <numerusform>%n 个应用 · %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 sẽ được gỡ bằng Flatpak (không qua Thùng rác; cài lại được từ kho Flatpak). %n tệp liên quan đã chọn sẽ vào Thùng rác — còn lấy lại được cho tới khi bạn dọn Thùng rác.</source>
        <translation>
            <numerusform>%1 将通过 Flatpak 卸载（不经过回收站；可从其 Flatpak 仓库重新安装）。所选的 %n 个相关文件将移至回收站——在清空回收站之前均可恢复。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Vantrel không tự gỡ gói của hệ thống. Hãy gỡ bằng lệnh %1 (cần mật khẩu của bạn). %n tệp liên quan đã chọn sẽ vào Thùng rác — còn lấy lại được cho tới khi bạn dọn Thùng rác.</source>
        <translation>
            <numerusform>Vantrel 不会自行移除系统软件包。请使用命令 %1 移除（需要您的密码）。所选的 %n 个相关文件将移至回收站——在清空回收站之前均可恢复。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>App và %n tệp liên quan đã chọn sẽ vào Thùng rác — còn lấy lại được cho tới khi bạn dọn Thùng rác.</source>
        <translation>
            <numerusform>应用和所选的 %n 个相关文件将移至回收站——在清空回收站之前均可恢复。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Đã chuyển %n mục liên quan của %1 vào Thùng rác. Gói của ứng dụng vẫn còn: hãy gỡ bằng lệnh %2 (cần mật khẩu của bạn).</source>
        <translation>
            <numerusform>已将 %1 的 %n 个相关项目移至回收站。应用的软件包仍在：请使用命令 %2 移除（需要您的密码）。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Đã gỡ %1 và chuyển %n mục liên quan vào Thùng rác.</source>
        <translation>
            <numerusform>已卸载 %1，并将 %n 个相关项目移至回收站。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Đã chuyển liên kết %1 và %n mục liên quan vào Thùng rác — chỉ liên kết được chuyển, thư mục thật %2 vẫn giữ nguyên.</source>
        <translation>
            <numerusform>已将链接 %1 和 %n 个相关项目移至回收站——只移动了链接；实际文件夹 %2 保持不变。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Đã chuyển %1 và %n mục liên quan vào Thùng rác. Chỉ giải phóng chỗ sau khi dọn Thùng rác.</source>
        <translation>
            <numerusform>已将 %1 和 %n 个相关项目移至回收站。清空回收站后才会释放空间。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source> %n mục chưa xử lý được.</source>
        <translation>
            <numerusform>有 %n 个项目无法处理。</numerusform>
        </translation>
    </message>
    <message>
        <source>Chuyển “%1” (%2) vào Thùng rác?</source>
        <translation>将“%1”（%2）移至回收站？</translation>
    </message>
    <message numerus="yes">
        <source>Chuyển %n mục (%1) vào Thùng rác?</source>
        <translation>
            <numerusform>将 %n 个项目（%1）移至回收站？</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Đã chuyển %n mục vào Thùng rác. Chỉ giải phóng chỗ sau khi dọn Thùng rác.</source>
        <translation>
            <numerusform>已将 %n 个项目移至回收站。清空回收站后才会释放空间。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source> %n mục lỗi, vẫn giữ trong danh sách.</source>
        <translation>
            <numerusform>有 %n 个项目失败，仍保留在列表中。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n bản · mỗi bản %1</source>
        <translation>
            <numerusform>%n 个副本 · 每个 %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Đã duyệt %n tệp…</source>
        <translation>
            <numerusform>已检查 %n 个文件…</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>So sánh nội dung %n tệp cùng kích thước…</source>
        <translation>
            <numerusform>正在比较 %n 个大小相同的文件的内容…</numerusform>
        </translation>
    </message>
    <message>
        <source>Chuyển bản trùng lặp “%1” vào Thùng rác?</source>
        <translation>将重复文件“%1”移至回收站？</translation>
    </message>
    <message numerus="yes">
        <source>Chuyển %n tệp trùng lặp vào Thùng rác?</source>
        <translation>
            <numerusform>将 %n 个重复文件移至回收站？</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Đã chuyển %n tệp vào Thùng rác. Chỉ giải phóng chỗ sau khi dọn Thùng rác.</source>
        <translation>
            <numerusform>已将 %n 个文件移至回收站。清空回收站后才会释放空间。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source> Bỏ qua %n tệp vì dữ liệu thay đổi, không đọc được hoặc không có quyền.</source>
        <translation>
            <numerusform>已跳过 %n 个文件，因为其数据已更改、无法读取或权限被拒绝。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n tiến trình</source>
        <translation>
            <numerusform>%n 个进程</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>

Quét chưa đầy đủ: %n thư mục không đọc được đầy đủ. Các tổng dưới đây có thể thiếu.
</source>
        <translation>
            <numerusform>

扫描不完整：有 %n 个文件夹无法完整读取。以下合计可能偏低。
</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>- %n app (không tính app Apple), tổng %1
</source>
        <translation>
            <numerusform>- %n 个应用（不含系统应用），共 %1
</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>- Chưa mở &gt; 6 tháng: %n app. App không rõ ngày mở không được tính vào nhóm này.
</source>
        <translation>
            <numerusform>- 超过 6 个月未打开：%n 个应用。上次使用时间未知的应用不计在内。
</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 · %n mục</source>
        <translation>
            <numerusform>%1 · %n 个项目</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Tiếp tục (%n mục, ~%1)</source>
        <translation>
            <numerusform>继续（%n 个项目，约 %1）</numerusform>
        </translation>
    </message>
    <message>
        <source>Chuyển “%1” (~%2) vào Thùng rác?</source>
        <translation>将“%1”（约 %2）移至回收站？</translation>
    </message>
    <message numerus="yes">
        <source>Chuyển %n mục (~%1) vào Thùng rác?</source>
        <translation>
            <numerusform>将 %n 个项目（约 %1）移至回收站？</numerusform>
        </translation>
    </message>
    <message>
        <source>Xoá vĩnh viễn “%1” (~%2)?</source>
        <translation>永久删除“%1”（约 %2）？</translation>
    </message>
    <message numerus="yes">
        <source>Xoá vĩnh viễn %n mục (~%1)?</source>
        <translation>
            <numerusform>永久删除 %n 个项目（约 %1）？</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Bỏ qua %n thư mục đang được dùng.</source>
        <translation>
            <numerusform>已跳过 %n 个正在使用的文件夹。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Bỏ qua %n mục:</source>
        <translation>
            <numerusform>已跳过 %n 个项目：</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n mục chưa xử lý được:</source>
        <translation>
            <numerusform>有 %n 个项目无法处理：</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n nhóm · có thể giải phóng %1</source>
        <translation>
            <numerusform>%n 组 · 可释放 %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n ứng dụng</source>
        <translation>
            <numerusform>%n 个应用</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n mục đã chọn đang bị ẩn và sẽ không được xử lý.</source>
        <translation>
            <numerusform>有 %n 个已选项目被隐藏，不会被处理。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n mục · %1</source>
        <translation>
            <numerusform>%n 个项目 · %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Xoá VĨNH VIỄN nội dung %n thùng rác:
</source>
        <translation>
            <numerusform>将永久删除 %n 个回收站文件夹的内容：
</numerusform>
        </translation>
    </message>
    <message>
        <source>Đã dừng quét; kết quả bên dưới chỉ gồm các tệp tìm thấy trước khi dừng.</source>
        <translation>搜索已停止；下方结果仅包含停止前找到的文件。</translation>
    </message>
    <message numerus="yes">
        <source>Đã chọn %n tệp · %1</source>
        <translation>
            <numerusform>已选择 %n 个文件 · %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Chuyển “%1” vào Thùng rác?</source>
        <translation>将“%1”移至回收站？</translation>
    </message>
    <message numerus="yes">
        <source>Chuyển %n tệp vào Thùng rác?</source>
        <translation>
            <numerusform>将 %n 个文件移至回收站？</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Có %n thư mục chưa đọc đầy đủ. Dung lượng quét có thể thiếu; kiểm tra quyền truy cập.</source>
        <translation>
            <numerusform>有 %n 个文件夹无法完整读取。扫描得到的大小可能偏低；请检查访问权限。</numerusform>
        </translation>
    </message>
    <message>
        <source>Không lưu được cài đặt vào %1 (%2); thay đổi chưa được lưu.</source>
        <translation>无法将设置保存到 %1（%2）；更改尚未保存。</translation>
    </message>
    <message>
        <source> Không biết chắc %1 có đang chạy không; hãy tự thoát ứng dụng trước khi tiếp tục.</source>
        <translation> 无法确定 %1 是否正在运行；请先自行退出该应用再继续。</translation>
    </message>
    <message>
        <source>Tên gói “%1” của %2 không hợp lệ; Vantrel không gỡ ứng dụng này và không đưa ra lệnh gỡ.</source>
        <translation>%2 的软件包名称“%1”无效；Vantrel 不会卸载此应用，也不提供卸载命令。</translation>
    </message>
    <message>
        <source>%1 đã bị dừng trước khi xong.</source>
        <translation>%1 在完成前已被停止。</translation>
    </message>
    <message>
        <source>%1 không trả lời kịp thời gian cho phép nên đã bị dừng.</source>
        <translation>%1 未在允许的时间内完成，已被停止。</translation>
    </message>
    <message>
        <source>%1 in ra quá nhiều nội dung nên đã bị dừng.</source>
        <translation>%1 输出的内容过多，已被停止。</translation>
    </message>
    <message>
        <source>Không chạy được %1.</source>
        <translation>无法运行 %1。</translation>
    </message>
    <message>
        <source>CÂN NHẮC · GỠ BẰNG FLATPAK</source>
        <translation>需检查 · 由 FLATPAK 卸载</translation>
    </message>
    <message>
        <source>GỠ BẰNG TRÌNH QUẢN LÝ GÓI</source>
        <translation>用软件包管理器卸载</translation>
    </message>
    <message>
        <source>KHÔNG GỠ ĐƯỢC</source>
        <translation>无法卸载</translation>
    </message>
    <message>
        <source>Gỡ = Flatpak gỡ app, tệp đã chọn vào Thùng rác. Tổng ~%1</source>
        <translation>卸载 = 由 Flatpak 卸载应用，所选文件移至回收站。共约 %1</translation>
    </message>
    <message>
        <source>Nút Gỡ chỉ chuyển tệp đã chọn vào Thùng rác (~%1); gói gỡ bằng lệnh ở trên.</source>
        <translation>卸载按钮只会把所选文件移至回收站（约 %1）；软件包请用上面的命令卸载。</translation>
    </message>
    <message>
        <source>Cỡ nhỏ</source>
        <translation>小尺寸</translation>
    </message>
    <message>
        <source>Cỡ vừa</source>
        <translation>中尺寸</translation>
    </message>
    <message>
        <source>TĨNH</source>
        <translation>静态</translation>
    </message>
    <message>
        <source>TỰ SINH</source>
        <translation>自动生成</translation>
    </message>
    <message>
        <source>ĐÃ CHẶN</source>
        <translation>已屏蔽</translation>
    </message>
    <message>
        <source>GIÁN TIẾP</source>
        <translation>间接</translation>
    </message>
    <message>
        <source>BÍ DANH</source>
        <translation>别名</translation>
    </message>
    <message>
        <source>TẠM THỜI</source>
        <translation>临时</translation>
    </message>
    <message>
        <source>LIÊN KẾT</source>
        <translation>已链接</translation>
    </message>
    <message>
        <source>Không có trình quản lý dịch vụ của người dùng (systemd --user) đang chạy; chỉ hiện dịch vụ hệ thống.</source>
        <translation>用户服务管理器（systemd --user）未运行；仅显示系统服务。</translation>
    </message>
    <message>
        <source>Thành phần của hệ thống; tắt có thể làm máy không khởi động hoặc không đăng nhập được.</source>
        <translation>系统组件；关闭后电脑可能无法启动或无法登录。</translation>
    </message>
    <message>
        <source>Quản lý mạng; tắt thì mất kết nối mạng và Wi-Fi.</source>
        <translation>管理网络；关闭后将失去网络和 Wi-Fi 连接。</translation>
    </message>
    <message>
        <source>Màn hình đăng nhập; tắt thì không vào được giao diện đồ hoạ.</source>
        <translation>登录界面；关闭后无法进入图形桌面。</translation>
    </message>
    <message>
        <source>Máy chủ SSH; tắt thì không đăng nhập từ xa vào máy được.</source>
        <translation>SSH 服务器；关闭后无法远程登录本机。</translation>
    </message>
    <message>
        <source>Dịch vụ in; tắt thì không in được.</source>
        <translation>打印服务；关闭后无法打印。</translation>
    </message>
    <message>
        <source>Bluetooth; tắt thì chuột, bàn phím, tai nghe Bluetooth ngừng.</source>
        <translation>蓝牙；关闭后蓝牙鼠标、键盘和耳机将停止工作。</translation>
    </message>
    <message>
        <source>Âm thanh của phiên; tắt thì mất tiếng.</source>
        <translation>会话的声音；关闭后将没有声音。</translation>
    </message>
    <message>
        <source>Đồng bộ tệp; tắt thì tệp ngừng đồng bộ.</source>
        <translation>文件同步；关闭后文件将停止同步。</translation>
    </message>
    <message>
        <source>VPN; tắt thì mất kết nối VPN.</source>
        <translation>VPN；关闭后将失去 VPN 连接。</translation>
    </message>
    <message>
        <source>Chạy gói Snap; tắt thì ứng dụng Snap không chạy.</source>
        <translation>运行 Snap 软件包；关闭后 Snap 应用无法运行。</translation>
    </message>
    <message>
        <source>Thành phần Flatpak; tắt thì ứng dụng Flatpak có thể không chạy hoặc không cập nhật.</source>
        <translation>Flatpak 组件；关闭后 Flatpak 应用可能无法运行或更新。</translation>
    </message>
    <message>
        <source>Tự kiểm tra/cài cập nhật; vẫn cập nhật tay được.</source>
        <translation>自动检查并安装更新；仍可手动更新。</translation>
    </message>
    <message>
        <source>Cần quyền quản trị, nhưng máy chưa cài pkexec — hãy sao chép lệnh và tự chạy.</source>
        <translation>需要管理员权限，但未安装 pkexec——请复制命令自行运行。</translation>
    </message>
    <message>
        <source>Không mở được cài đặt khởi động: không có công cụ cài đặt của môi trường làm việc hay trình quản lý tệp nào.</source>
        <translation>无法打开启动设置：没有桌面设置工具，也没有文件管理器。</translation>
    </message>
    <message>
        <source>Thời gian hoạt động</source>
        <translation>运行时间</translation>
    </message>
    <message>
        <source>Tổng quan nhanh</source>
        <translation>快速概览</translation>
    </message>
    <message>
        <source>Ổ chính</source>
        <translation>主文件夹磁盘</translation>
    </message>
    <message>
        <source>Ổ chính (%1)</source>
        <translation>主文件夹磁盘 (%1)</translation>
    </message>
    <message>
        <source>Bộ nhớ đệm chung của ứng dụng</source>
        <translation>共享应用缓存</translation>
    </message>
    <message>
        <source>Các dòng cộng lại %1; phần nằm trong nhau không tính hai lần</source>
        <translation>各行合计 %1；相互嵌套的部分不重复计算</translation>
    </message>
    <message>
        <source>Tổng không gồm phần tính ở nhóm khác: %1</source>
        <translation>合计不含其他组计入的部分：%1</translation>
    </message>
    <message>
        <source>gồm %1 trong Thùng rác</source>
        <translation>含回收站中的 %1</translation>
    </message>
    <message>
        <source>không tính %1 trong Thùng rác</source>
        <translation>不含回收站中的 %1</translation>
    </message>
    <message>
        <source>CHƯA CÓ QUY TẮC</source>
        <translation>无规则</translation>
    </message>
    <message>
        <source>CÁC MỤC NHỎ HƠN</source>
        <translation>较小的项目</translation>
    </message>
    <message>
        <source>Cách dùng:</source>
        <translation>用法：</translation>
    </message>
    <message>
        <source>Không có tuỳ chọn: mở Vantrel, hoặc đưa cửa sổ đang mở lên trước.</source>
        <translation>不带选项：打开 Vantrel，或将已打开的窗口置于最前。</translation>
    </message>
    <message>
        <source>Mở Vantrel và quét ổ đĩa.</source>
        <translation>打开 Vantrel 并扫描磁盘。</translation>
    </message>
    <message>
        <source>In dung lượng trống của ổ chứa thư mục nhà rồi thoát.</source>
        <translation>输出主文件夹所在磁盘的可用空间，然后退出。</translation>
    </message>
    <message>
        <source>Cùng với --free-space: hiện dung lượng trống thành thông báo trên màn hình.</source>
        <translation>与 --free-space 一起使用：同时以桌面通知显示可用空间。</translation>
    </message>
    <message>
        <source>Mở Vantrel ở một trang: %1.</source>
        <translation>在指定页面打开 Vantrel：%1。</translation>
    </message>
    <message>
        <source>In hướng dẫn này rồi thoát.</source>
        <translation>输出此帮助，然后退出。</translation>
    </message>
    <message>
        <source>In phiên bản rồi thoát.</source>
        <translation>输出版本，然后退出。</translation>
    </message>
    <message>
        <source>Không có tuỳ chọn %1.</source>
        <translation>未知选项：%1</translation>
    </message>
    <message>
        <source>Tuỳ chọn %1 chỉ dùng cùng với %2.</source>
        <translation>选项 %1 只能与 %2 一起使用。</translation>
    </message>
    <message>
        <source>Không hiện được thông báo: không có dịch vụ thông báo nào nhận nó.</source>
        <translation>无法显示通知：没有通知服务接收它。</translation>
    </message>
    <message>
        <source>Không tháo được %1: máy chưa cài %2 (gói %3).</source>
        <translation>无法弹出 %1：未安装 %2（软件包 %3）。</translation>
    </message>
    <message>
        <source>Dọn dẹp ổ đĩa</source>
        <translation>磁盘清理工具</translation>
    </message>
    <message>
        <source>Xem dung lượng ổ đĩa đi đâu và giải phóng an toàn</source>
        <translation>查看磁盘空间的去向并安全释放</translation>
    </message>
    <message>
        <source>dung lượng;ổ đĩa;dọn dẹp;bộ nhớ đệm;tệp lớn;tệp trùng lặp;gỡ ứng dụng;</source>
        <translation>磁盘空间;磁盘;清理;缓存;大文件;重复文件;卸载;</translation>
    </message>
    <message>
        <source>Quét ổ đĩa bằng Vantrel</source>
        <translation>使用 Vantrel 扫描</translation>
    </message>
    <message>
        <source>Vantrel đo bộ nhớ đệm, nhật ký, dữ liệu lập trình và các thư mục cá nhân trong thư mục nhà, xếp mỗi mục theo mức an toàn và chỉ xoá những gì bạn đã xem và xác nhận.</source>
        <translation>Vantrel 测量主文件夹中的缓存、日志、开发数据和个人文件夹，按安全级别为每个发现分级，并且只删除你已检查并确认的内容。</translation>
    </message>
    <message>
        <source>Vantrel còn có bản đồ dung lượng, tệp lớn, tệp trùng lặp, gỡ ứng dụng cùng tệp còn sót, dịch vụ khởi động, theo dõi hệ thống và lịch sử dung lượng trống. Chương trình nhỏ vantrel-widget hiện dung lượng trống trên màn hình nền.</source>
        <translation>它还提供空间地图、大文件、重复文件、连同残留文件一起卸载应用、启动服务、系统监视器和可用空间历史。小型独立程序 vantrel-widget 在桌面上显示可用空间。</translation>
    </message>
    <message>
        <source>Dung lượng trống Vantrel</source>
        <translation>Vantrel 可用空间</translation>
    </message>
    <message>
        <source>Tiện ích dung lượng trống</source>
        <translation>可用空间小组件</translation>
    </message>
    <message>
        <source>Dung lượng trống của ổ chính. Bấm để mở Vantrel.</source>
        <translation>主文件夹磁盘的可用空间。点按即可打开 Vantrel。</translation>
    </message>
    <message>
        <source>dung lượng trống;ổ đĩa;tiện ích;</source>
        <translation>可用空间;磁盘;小组件;</translation>
    </message>
    <message>
        <source>Cỡ của tiện ích: small hoặc medium (mặc định: cỡ chọn lần trước).</source>
        <translation>小组件大小：small 或 medium（默认：上次选择的大小）。</translation>
    </message>
    <message>
        <source>Máy chưa cài systemctl (gói systemd): không liệt kê được dịch vụ khởi động.</source>
        <translation>未安装 systemctl（软件包 systemd）：无法列出启动服务。</translation>
    </message>
    <message>
        <source>systemctl không trả lời kịp: danh sách chưa có dịch vụ hệ thống.</source>
        <translation>systemctl 未及时响应：列表中缺少系统服务。</translation>
    </message>
    <message>
        <source>systemctl không trả lời kịp: danh sách chưa có dịch vụ của phiên và của bạn.</source>
        <translation>systemctl 未及时响应：列表中缺少会话服务和您自己的服务。</translation>
    </message>
    <message>
        <source>Không liên lạc được với trình quản lý dịch vụ (systemd): không bật/tắt được dịch vụ ở đây, và không biết dịch vụ nào đang chạy.</source>
        <translation>无法连接服务管理器 (systemd)：无法在此开关服务，也不知道哪些服务正在运行。</translation>
    </message>
    <message>
        <source>Đang có một thao tác khác chạy; hãy thử lại khi nó xong.</source>
        <translation>另一项操作正在进行；请在其完成后重试。</translation>
    </message>
    <message numerus="yes">
        <source>Dọn sạch %n mục trong Thùng rác (~%1)?</source>
        <translation>
            <numerusform>清空回收站：%n 个项目（约 %1）？</numerusform>
        </translation>
    </message>
    <message>
        <source>Đang đo Thùng rác…</source>
        <translation>正在计算回收站大小…</translation>
    </message>
    <message>
        <source>Thùng rác đã trống.</source>
        <translation>回收站已经是空的。</translation>
    </message>
    <message>
        <source>Không đọc được danh sách gói đã cài, nên chưa biết dữ liệu nào còn sót: chỉ liệt kê dữ liệu Flatpak và snap. Hãy thử lại sau.</source>
        <translation>无法读取已安装软件包的列表，因此无法判断哪些数据是残留的：仅列出 Flatpak 和 snap 数据。请稍后重试。</translation>
    </message>
    <message numerus="yes">
        <source>Bỏ qua %n tệp siêu dữ liệu vượt giới hạn đọc: một số app có thể thiếu nhà phát hành.</source>
        <translation>
            <numerusform>已跳过超出读取上限的 %n 个元数据文件：部分应用可能缺少发布者。</numerusform>
        </translation>
    </message>
    <message>
        <source>Không đọc xong dữ liệu ứng dụng (%1).</source>
        <translation>未能读完应用数据（%1）。</translation>
    </message>
    <message>
        <source>Bản Vantrel này không có nguồn cập nhật nên không bao giờ kiểm tra cập nhật.</source>
        <translation>此 Vantrel 版本没有更新源，因此从不检查更新。</translation>
    </message>
    <message>
        <source> Lối tắt của app cũng vào Thùng rác: %1.</source>
        <translation>应用的启动器也会移至回收站：%1。</translation>
    </message>
    <message>
        <source>Không đọc được dung lượng của ổ chứa %1.</source>
        <translation>无法读取 %1 所在磁盘的空间。</translation>
    </message>
    <message>
        <source>Không nhận đối số %1.</source>
        <translation>意外的参数：%1</translation>
    </message>
    <message>
        <source>Không mở được cửa sổ: không có màn hình nào (X11 hoặc Wayland) để hiện nó.</source>
        <translation>无法打开窗口：没有可显示它的显示器（X11 或 Wayland）。</translation>
    </message>
    <message>
        <source>Thư mục nhà %1 không có: cài đặt và lịch sử sẽ không được lưu.</source>
        <translation>主文件夹 %1 不存在：设置和历史记录将不会保存。</translation>
    </message>
    <message>
        <source>Tuỳ chọn %1 nhận một trong các giá trị: %2.</source>
        <translation>选项 %1 接受以下值之一：%2</translation>
    </message>
    <message>
        <source>Buộc thoát %1?</source>
        <translation>强制退出 %1？</translation>
    </message>
    <message>
        <source>ứng dụng</source>
        <translation>应用</translation>
    </message>
    <message>
        <source>Tháo</source>
        <translation>弹出</translation>
    </message>
    <message>
        <source>thuộc một chỗ gắn kết riêng (mount): để nguyên, không đụng tới nội dung</source>
        <translation>一个单独的挂载点：保持原样，未触碰其中内容</translation>
    </message>
    <message>
        <source>Không đọc được thông tin gói đã cài, nên một số ứng dụng có thể thiếu thông tin và tệp liên quan.</source>
        <translation>无法读取已安装软件包的信息，部分应用可能缺少信息和相关文件。</translation>
    </message>
    <message>
        <source>Không đọc được danh sách Flatpak đã cài, nên ứng dụng Flatpak có thể thiếu phiên bản.</source>
        <translation>无法读取已安装 Flatpak 的列表，Flatpak 应用可能缺少版本。</translation>
    </message>
    <message>
        <source>Đã gửi lệnh thoát tới %1</source>
        <translation>已向 %1 发送退出请求</translation>
    </message>
    <message>
        <source>Đã gửi lệnh buộc thoát tới %1</source>
        <translation>已向 %1 发送强制退出请求</translation>
    </message>
    <message>
        <source>Không thoát được %1</source>
        <translation>无法退出 %1</translation>
    </message>
    <message>
        <source>Tắt %1?</source>
        <translation>停用 %1？</translation>
    </message>
    <message>
        <source>Bật lại %1?</source>
        <translation>重新启用 %1？</translation>
    </message>
    <message>
        <source>%1 dùng</source>
        <translation>已用 %1</translation>
    </message>
    <message>
        <source>%1 trống</source>
        <translation>可用 %1</translation>
    </message>
    <message>
        <source>Đang sao chép sang ổ ngoài… %1 %</source>
        <translation>正在复制到外部磁盘… %1%</translation>
    </message>
    <message>
        <source>Đang kiểm tra nội dung bản sao… %1 %</source>
        <translation>正在校验副本内容… %1%</translation>
    </message>
    <message>
        <source>Đang kiểm tra backup và bản sao… %1 %</source>
        <translation>正在校验备份和副本… %1%</translation>
    </message>
    <message>
        <source>các mục đã đếm đều đã thay đổi kể từ lúc hỏi (được lấy lại, đổi tên hoặc thay bằng tệp khác) nên được giữ nguyên</source>
        <translation>询问时统计的项目在此后都已变化（已还原、已重命名或被其他文件替换），因此均予保留</translation>
    </message>
    <message numerus="yes">
        <source>Thùng rác: xoá VĨNH VIỄN %n mục (~%1), không lấy lại được.</source>
        <translation>
            <numerusform>回收站：%n 个项目（约 %1）将被永久删除，无法恢复。</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 đã thay đổi trong lúc hỏi nên không được chuyển; hãy xem trạng thái hiện tại rồi thử lại.</source>
        <translation>%1 在询问期间已发生变化，因此未切换；请查看其当前状态后重试。</translation>
    </message>
    <message>
        <source>Người dùng %1%</source>
        <translation>用户 %1%</translation>
    </message>
    <message>
        <source>Hệ thống %1%</source>
        <translation>系统 %1%</translation>
    </message>
    <message>
        <source>Người dùng %1% · Hệ thống %2%</source>
        <translation>用户 %1% · 系统 %2%</translation>
    </message>
    <message>
        <source>ỨNG DỤNG %1</source>
        <translation>应用 %1</translation>
    </message>
    <message>
        <source>Cache simulator.</source>
        <translation>模拟器缓存。</translation>
    </message>
    <message>
        <source>Cache build React Native.</source>
        <translation>React Native 构建缓存。</translation>
    </message>
    <message>
        <source>Cache Adobe.</source>
        <translation>Adobe 缓存。</translation>
    </message>
    <message>
        <source>Cache VS Code.</source>
        <translation>VS Code 缓存。</translation>
    </message>
    <message>
        <source>Cache app Claude.</source>
        <translation>Claude 应用缓存。</translation>
    </message>
    <message>
        <source>Cache npm.</source>
        <translation>npm 缓存。</translation>
    </message>
    <message>
        <source>Cache Python uv.</source>
        <translation>Python uv 缓存。</translation>
    </message>
    <message>
        <source>Trace debug WorkBuddy.</source>
        <translation>WorkBuddy 调试跟踪记录。</translation>
    </message>
    <message>
        <source>Credentials AWS.</source>
        <translation>AWS 凭据。</translation>
    </message>
</context>
</TS>
