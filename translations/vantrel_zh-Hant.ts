<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW" sourcelanguage="vi">
<context>
    <name>Vantrel</name>
    <message>
        <source>Huỷ</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>影片</translation>
    </message>
    <message>
        <source>Video cá nhân — xem lại trước khi xoá (chuyển vào Thùng rác).</source>
        <translation>個人影片——刪除前請先檢查（會移至垃圾桶）。</translation>
    </message>
    <message>
        <source>Bộ cài đặt</source>
        <translation>安裝程式</translation>
    </message>
    <message>
        <source>Bộ cài; thường xoá được sau khi đã cài, tải lại được từ nhà phát hành.</source>
        <translation>安裝程式；安裝完成後通常可以安全刪除，可從發行者重新下載。</translation>
    </message>
    <message>
        <source>Nén</source>
        <translation>壓縮檔</translation>
    </message>
    <message>
        <source>Tệp nén; kiểm tra đã giải nén/sao lưu chưa trước khi xoá.</source>
        <translation>壓縮檔案；刪除前請確認已解壓縮或已備份。</translation>
    </message>
    <message>
        <source>Disk image</source>
        <translation>磁碟映像檔</translation>
    </message>
    <message>
        <source>Ổ đĩa ảo/máy ảo; xoá là mất dữ liệu trong máy ảo — kiểm tra kỹ.</source>
        <translation>虛擬磁碟／虛擬機器；刪除會遺失虛擬機器內的資料——請仔細檢查。</translation>
    </message>
    <message>
        <source>Khác</source>
        <translation>其他</translation>
    </message>
    <message>
        <source>Tệp cá nhân — không có quy tắc, hãy tự kiểm tra trước khi xoá (chuyển vào Thùng rác).</source>
        <translation>個人檔案——沒有適用的規則，刪除前請自行檢查（會移至垃圾桶）。</translation>
    </message>
    <message>
        <source>Bộ nhớ đệm người dùng &amp; ứng dụng</source>
        <translation>使用者與應用程式快取</translation>
    </message>
    <message>
        <source>Dữ liệu lập trình viên &amp; Nhà phát triển</source>
        <translation>開發者資料</translation>
    </message>
    <message>
        <source>Nhật ký hệ thống &amp; Báo cáo lỗi</source>
        <translation>系統記錄檔與當機報告</translation>
    </message>
    <message>
        <source>Tệp đính kèm Mail</source>
        <translation>郵件附件</translation>
    </message>
    <message>
        <source>Build Xcode trong /private/tmp</source>
        <translation>/tmp 中的暫存檔與建置資料</translation>
    </message>
    <message>
        <source>Thùng rác</source>
        <translation>垃圾桶</translation>
    </message>
    <message>
        <source>Có thể tạo lại</source>
        <translation>可重新產生</translation>
    </message>
    <message>
        <source>CHẨN ĐOÁN</source>
        <translation>診斷</translation>
    </message>
    <message>
        <source>TẢI LẠI ĐƯỢC</source>
        <translation>可重新下載</translation>
    </message>
    <message>
        <source>NẰM NGOÀI THƯ MỤC HOME (~)</source>
        <translation>家目錄（~）以外</translation>
    </message>
    <message>
        <source>TÙY CHỌN CẦN TRỌNG</source>
        <translation>請謹慎處理</translation>
    </message>
    <message>
        <source>Đã xoá vĩnh viễn ~%1</source>
        <translation>已永久刪除約 %1</translation>
    </message>
    <message>
        <source>Đã chuyển vào Thùng rác ~%1 (chỉ giải phóng chỗ khi dọn Thùng rác)</source>
        <translation>已將約 %1 移至垃圾桶（清空垃圾桶後才會釋放空間）</translation>
    </message>
    <message>
        <source>Không có mục nào được xử lý</source>
        <translation>未處理任何項目</translation>
    </message>
    <message>
        <source>dung lượng trống đo được %1 (macOS có thể cập nhật chậm)</source>
        <translation>測得可用空間 %1（系統可能稍後才更新）</translation>
    </message>
    <message>
        <source>chỉ đọc (quyền %1)</source>
        <translation>唯讀（權限 %1）</translation>
    </message>
    <message>
        <source>thuộc %1, không phải tài khoản của bạn</source>
        <translation>擁有者為 %1，而非您的帳號</translation>
    </message>
    <message>
        <source>tệp bị khoá (immutable)</source>
        <translation>檔案已鎖定（immutable）</translation>
    </message>
    <message>
        <source>+%1 macOS có thể giải phóng</source>
        <translation>系統可釋放 +%1</translation>
    </message>
    <message>
        <source>Tạm khoá vì có thể đang được dùng</source>
        <translation>可能正在使用中，暫時鎖定</translation>
    </message>
    <message>
        <source>Đang xoá…</source>
        <translation>正在刪除…</translation>
    </message>
    <message>
        <source>Chờ xoá</source>
        <translation>等待刪除</translation>
    </message>
    <message>
        <source>Mở trong Finder</source>
        <translation>在檔案管理員中顯示</translation>
    </message>
    <message>
        <source>có thể cần cấp Full Disk Access</source>
        <translation>可能需要資料夾的讀取權限</translation>
    </message>
    <message>
        <source>Không tìm thấy ứng dụng có tên tương ứng trong các thư mục đã kiểm tra. Dữ liệu này vẫn có thể đang được sử dụng; hãy kiểm tra trước khi chuyển vào Thùng rác.</source>
        <translation>在已檢查的資料夾中找不到名稱相符的應用程式。這些資料可能仍在使用中；移至垃圾桶前請先檢查。</translation>
    </message>
    <message>
        <source>Gói Homebrew. Dọn bằng `brew autoremove` và `brew cleanup -s`, đừng xoá tay.</source>
        <translation>Homebrew 套件。請使用 `brew autoremove` 和 `brew cleanup -s` 清理；請勿手動刪除。</translation>
    </message>
    <message>
        <source>Có thư mục chỉ đọc (%1) nên không xoá được; dùng công cụ tạo ra cache này để dọn.</source>
        <translation>包含唯讀資料夾（%1），因此無法刪除；請使用建立此快取的工具來清理。</translation>
    </message>
    <message>
        <source>Tình trạng dung lượng</source>
        <translation>儲存空間狀態</translation>
    </message>
    <message>
        <source>Tổng quan ổ đĩa</source>
        <translation>磁碟概覽</translation>
    </message>
    <message>
        <source>Bản đồ dung lượng</source>
        <translation>空間地圖</translation>
    </message>
    <message>
        <source>Dọn dẹp rác hệ thống</source>
        <translation>系統垃圾清理</translation>
    </message>
    <message>
        <source>Tệp lớn</source>
        <translation>大型檔案</translation>
    </message>
    <message>
        <source>Tệp trùng lặp</source>
        <translation>重複檔案</translation>
    </message>
    <message>
        <source>Ứng dụng</source>
        <translation>應用程式</translation>
    </message>
    <message>
        <source>Tối ưu</source>
        <translation>最佳化</translation>
    </message>
    <message>
        <source>Hệ thống</source>
        <translation>系統</translation>
    </message>
    <message>
        <source>Giỏ chờ xoá</source>
        <translation>待刪除清單</translation>
    </message>
    <message>
        <source>Chuyển “%1” sang ổ ngoài?</source>
        <translation>要將「%1」移至外接磁碟嗎？</translation>
    </message>
    <message>
        <source>Dữ liệu sẽ được sao chép, kiểm tra nội dung rồi tạo liên kết tại vị trí cũ. Hãy thoát ứng dụng đang dùng thư mục trước khi tiếp tục.

Ổ ngoài phải luôn được kết nối khi sử dụng dữ liệu; một số ứng dụng không hỗ trợ liên kết này. Bản gốc được giữ làm backup, vì vậy chưa giải phóng dung lượng ổ chính. Bạn chỉ dọn backup sau khi đã kiểm tra ứng dụng hoạt động bình thường.</source>
        <translation>資料將會被複製並檢查內容，然後在原位置建立連結。繼續之前，請先結束正在使用此資料夾的應用程式。

資料使用期間外接磁碟必須保持連接；部分應用程式不支援這種連結。原始資料會保留為備份，因此主磁碟暫時不會釋放空間。請確認應用程式運作正常後再清理備份。</translation>
    </message>
    <message>
        <source>Chọn thư mục đích…</source>
        <translation>選擇目的地資料夾…</translation>
    </message>
    <message>
        <source>Chọn nơi lưu</source>
        <translation>選擇</translation>
    </message>
    <message>
        <source>Bạn đã kiểm tra ứng dụng hoạt động bình thường?</source>
        <translation>您是否已確認應用程式運作正常？</translation>
    </message>
    <message>
        <source>Backup %1 sẽ được chuyển vào Thùng rác, vẫn lấy lại được. Chỉ giải phóng dung lượng sau khi dọn Thùng rác. Vantrel sẽ kiểm tra lại bản sao trước khi tiếp tục.</source>
        <translation>備份 %1 將移至垃圾桶，仍可復原。清空垃圾桶後才會釋放空間。繼續之前，Vantrel 會再次檢查複本。</translation>
    </message>
    <message>
        <source>Chuyển backup vào Thùng rác</source>
        <translation>將備份移至垃圾桶</translation>
    </message>
    <message>
        <source>Thư mục này chứa một ổ đang được gắn bên trong; hãy tháo ổ đó trước khi chuyển.</source>
        <translation>此資料夾中掛載了一個磁碟；移動資料夾前請先卸載它。</translation>
    </message>
    <message>
        <source>Không thể chuyển thư mục vào bên trong chính nó.</source>
        <translation>無法將資料夾移至其自身內部。</translation>
    </message>
    <message>
        <source>Hãy chọn ổ ngoài; chuyển trong cùng ổ không giải phóng dung lượng.</source>
        <translation>請選擇外接磁碟；在同一磁碟內移動不會釋放空間。</translation>
    </message>
    <message>
        <source>Không đọc được thông tin ổ đích.</source>
        <translation>無法讀取目的地磁碟的資訊。</translation>
    </message>
    <message>
        <source>Chỉ hỗ trợ ổ ext4, XFS, Btrfs hoặc F2FS (ext2, ext3 cũng được) để giữ quyền truy cập và liên kết; ổ FAT, exFAT, NTFS, ổ mạng và ổ FUSE không dùng được.</source>
        <translation>只有 ext4、XFS、Btrfs 或 F2FS 磁碟（以及 ext2 和 ext3）能保留權限與連結；無法使用 FAT、exFAT、NTFS、網路及 FUSE 磁碟。</translation>
    </message>
    <message>
        <source>Không xác minh được quyền ghi hoặc dung lượng ổ đích.</source>
        <translation>無法驗證目的地磁碟的寫入權限或可用空間。</translation>
    </message>
    <message>
        <source>Bạn không có quyền ghi vào thư mục đã chọn; hãy chọn một thư mục của bạn trên ổ ngoài.</source>
        <translation>您無法寫入所選資料夾；請在外接磁碟上選擇您自己的資料夾。</translation>
    </message>
    <message>
        <source>Ổ đích không đủ chỗ.</source>
        <translation>目的地磁碟空間不足。</translation>
    </message>
    <message>
        <source>Đích đã có thư mục cùng tên; hãy chọn vị trí khác.</source>
        <translation>目的地已有同名的項目；請選擇其他位置。</translation>
    </message>
    <message>
        <source>Sao chép thất bại; bản gốc chưa thay đổi.</source>
        <translation>複製失敗；原始資料未變更。</translation>
    </message>
    <message>
        <source>Đã dừng sao chép; bản gốc chưa thay đổi. Phần đã sao chép vẫn còn ở “%1”.</source>
        <translation>複製已停止；原始資料未變更。已複製的部分仍在「%1」。</translation>
    </message>
    <message>
        <source>Bản sao không khớp hoặc dữ liệu gốc đang thay đổi. Bản gốc được giữ nguyên.</source>
        <translation>複本不一致，或原始資料正在變動。原始資料保持原樣。</translation>
    </message>
    <message>
        <source>Thư mục chứa tệp đặc biệt (FIFO/socket) không sao chép được: “%1”. Bản gốc được giữ nguyên.</source>
        <translation>資料夾中有無法複製的特殊檔案（FIFO／socket）：「%1」。已保留原始資料。</translation>
    </message>
    <message>
        <source>Bản sao hoặc liên kết đã thay đổi. Giữ backup để bạn kiểm tra trong Finder.</source>
        <translation>複本或連結已變更。備份已保留，您可以在檔案管理員中檢查。</translation>
    </message>
    <message>
        <source>Không đọc được “%1”: %2.</source>
        <translation>無法讀取「%1」：%2。</translation>
    </message>
    <message>
        <source>Không chuyển được “%1”: %2.</source>
        <translation>無法移動「%1」：%2。</translation>
    </message>
    <message>
        <source>Đang kiểm tra nội dung bản sao…</source>
        <translation>正在檢查複本內容…</translation>
    </message>
    <message>
        <source>Đang cập nhật liên kết và giữ backup…</source>
        <translation>正在更新連結並保留備份…</translation>
    </message>
    <message>
        <source>Không tạo được liên kết tại “%1” (%2) và không đưa được thư mục về chỗ cũ (%3). Dữ liệu của bạn đang ở “%4”.</source>
        <translation>無法在「%1」建立連結（%2），也無法將資料夾移回（%3）。您的資料位於「%4」。</translation>
    </message>
    <message>
        <source>Không tạo được liên kết tại “%1”: %2.</source>
        <translation>無法在「%1」建立連結：%2。</translation>
    </message>
    <message>
        <source>Không đọc được liên kết “%1”: %2.</source>
        <translation>無法讀取連結「%1」：%2。</translation>
    </message>
    <message>
        <source>Đang kiểm tra backup và bản sao…</source>
        <translation>正在檢查備份與複本…</translation>
    </message>
    <message>
        <source>Không chuyển được “%1” vào Thùng rác: %2.</source>
        <translation>無法將「%1」移至垃圾桶：%2。</translation>
    </message>
    <message>
        <source>nằm trong vùng không bao giờ được xoá</source>
        <translation>位於永不刪除的區域</translation>
    </message>
    <message>
        <source>đường dẫn nay dẫn ra ngoài thư mục nhà</source>
        <translation>路徑現在指向家目錄以外</translation>
    </message>
    <message>
        <source>không còn tồn tại</source>
        <translation>已不存在</translation>
    </message>
    <message>
        <source>đường dẫn đã trở thành liên kết tượng trưng nên không xoá nội dung</source>
        <translation>路徑已變成符號連結，因此未刪除其內容</translation>
    </message>
    <message>
        <source>Cache build Xcode; lần build sau tự tạo lại (chậm hơn 1 lần).</source>
        <translation>Xcode 建置快取；下次建置時會重新產生（僅一次會較慢）。</translation>
    </message>
    <message>
        <source>Cache Interface Builder; tự sinh lại.</source>
        <translation>Interface Builder 快取；會自動重新產生。</translation>
    </message>
    <message>
        <source>Symbol debug thiết bị; Xcode tải lại khi cắm máy.</source>
        <translation>裝置除錯符號；連接裝置時 Xcode 會重新下載。</translation>
    </message>
    <message>
        <source>Cache pod đã tải; `pod install` sẽ tải lại.</source>
        <translation>已下載的 pod 快取；`pod install` 會重新下載。</translation>
    </message>
    <message>
        <source>Cache package Yarn; tải lại khi install.</source>
        <translation>Yarn 套件快取；安裝時會重新下載。</translation>
    </message>
    <message>
        <source>Cache tải Homebrew.</source>
        <translation>Homebrew 下載快取。</translation>
    </message>
    <message>
        <source>Cache binary tải về.</source>
        <translation>已下載的二進位檔快取。</translation>
    </message>
    <message>
        <source>Cache shader/editor Godot (lần mở đầu chậm).</source>
        <translation>Godot 著色器／編輯器快取（第一次啟動會較慢）。</translation>
    </message>
    <message>
        <source>Cache bản đồ Apple.</source>
        <translation>地圖快取。</translation>
    </message>
    <message>
        <source>Log ứng dụng.</source>
        <translation>應用程式記錄檔。</translation>
    </message>
    <message>
        <source>Cache chung của app.</source>
        <translation>共用的應用程式快取。</translation>
    </message>
    <message>
        <source>Cache Gradle (tải lại khi build Android).</source>
        <translation>Gradle 快取（建置 Android 時會重新下載）。</translation>
    </message>
    <message>
        <source>Chromium puppeteer; tải lại khi dùng.</source>
        <translation>Puppeteer Chromium；使用時會重新下載。</translation>
    </message>
    <message>
        <source>Runtime Codex; tự tải lại (cần mạng, tắt Codex trước).</source>
        <translation>Codex 執行環境；會自動重新下載（需要網路連線；請先結束 Codex）。</translation>
    </message>
    <message>
        <source>Cache package Dart/Flutter; `pub get` tải lại.</source>
        <translation>Dart/Flutter 套件快取；`pub get` 會重新下載。</translation>
    </message>
    <message>
        <source>Thùng rác của ổ hệ thống — xoá vĩnh viễn, kiểm tra trước nếu cần lấy lại file.</source>
        <translation>家目錄中的垃圾桶——會永久刪除；若可能還需要某個檔案，請先檢查。</translation>
    </message>
    <message>
        <source>Tệp đính kèm Mail đã mở; tải lại được từ máy chủ mail khi mở lại thư. Cần Full Disk Access. (Không đụng ~/Library/Mail.)</source>
        <translation>已開啟的郵件附件；重新開啟郵件時會從郵件伺服器重新下載。需要此資料夾的讀取權限。（不會變動郵件資料夾本身。）</translation>
    </message>
    <message>
        <source>Bản archive để upload/symbolicate crash; giữ bản mới nhất, xoá bản cũ.</source>
        <translation>用於上傳／符號化當機資訊的封存；保留最新的，刪除舊的。</translation>
    </message>
    <message>
        <source>Máy ảo iOS + dữ liệu app test; nên dùng `xcrun simctl delete unavailable`.</source>
        <translation>iOS 模擬器與測試應用程式資料；建議使用 `xcrun simctl delete unavailable`。</translation>
    </message>
    <message>
        <source>VM của Claude; tải lại được nhưng nặng, mất thời gian.</source>
        <translation>Claude 的虛擬機器；可以重新下載，但檔案很大且費時。</translation>
    </message>
    <message>
        <source>Dữ liệu app Claude (session, cài đặt).</source>
        <translation>Claude 應用程式資料（工作階段、設定）。</translation>
    </message>
    <message>
        <source>Dữ liệu app Codex.</source>
        <translation>Codex 應用程式資料。</translation>
    </message>
    <message>
        <source>Lịch sử chat Codex; xoá là mất lịch sử.</source>
        <translation>Codex 聊天紀錄；刪除後紀錄將會遺失。</translation>
    </message>
    <message>
        <source>Lịch sử chat Codex đã lưu trữ.</source>
        <translation>已封存的 Codex 聊天紀錄。</translation>
    </message>
    <message>
        <source>Ảnh Codex sinh ra; có thể bạn còn dùng.</source>
        <translation>Codex 產生的圖片；您可能仍在使用。</translation>
    </message>
    <message>
        <source>Cấu hình + lịch sử Codex.</source>
        <translation>Codex 組態與紀錄。</translation>
    </message>
    <message>
        <source>Workspace WorkBuddy; có thể chứa dữ liệu làm việc.</source>
        <translation>WorkBuddy 工作區；可能包含工作資料。</translation>
    </message>
    <message>
        <source>Binary công cụ; xoá thì phải cài lại.</source>
        <translation>工具的執行檔；刪除後需要重新安裝。</translation>
    </message>
    <message>
        <source>Log WorkBuddy; thường xoá được, trừ khi đang debug.</source>
        <translation>WorkBuddy 記錄檔；除非您正在除錯，否則通常可以安全刪除。</translation>
    </message>
    <message>
        <source>Các bản Ruby; xoá sẽ hỏng CocoaPods/Fastlane nếu đang dựa vào.</source>
        <translation>Ruby 版本；若 CocoaPods／Fastlane 依賴它們，刪除後會使其無法運作。</translation>
    </message>
    <message>
        <source>File tải về; tự xem lại từng file.</source>
        <translation>下載的檔案；請自行逐一檢查。</translation>
    </message>
    <message>
        <source>Dữ liệu MS Office; chỉ xoá nếu đã gỡ Office.</source>
        <translation>MS Office 資料；僅在已解除安裝 Office 時刪除。</translation>
    </message>
    <message>
        <source>Cache/media Telegram; xoá trong app Telegram gọn hơn.</source>
        <translation>Telegram 快取／媒體；在 Telegram 應用程式內刪除較為乾淨。</translation>
    </message>
    <message>
        <source>Gói Dart/Flutter global (gồm tool đã `pub global activate`).</source>
        <translation>全域 Dart/Flutter 套件（包括透過 `pub global activate` 安裝的工具）。</translation>
    </message>
    <message>
        <source>Repo spec CocoaPods; tải lại được nhưng chậm.</source>
        <translation>CocoaPods spec 存放庫；可以重新下載，但速度較慢。</translation>
    </message>
    <message>
        <source>Tài liệu cá nhân.</source>
        <translation>個人文件。</translation>
    </message>
    <message>
        <source>File trên Desktop.</source>
        <translation>桌面上的檔案。</translation>
    </message>
    <message>
        <source>Ảnh / Photos Library.</source>
        <translation>個人圖片。</translation>
    </message>
    <message>
        <source>Thư viện nhạc.</source>
        <translation>音樂資料庫。</translation>
    </message>
    <message>
        <source>Mật khẩu &amp; chứng chỉ.</source>
        <translation>密碼與憑證。</translation>
    </message>
    <message>
        <source>iCloud Drive; xoá là mất dữ liệu trên cloud.</source>
        <translation>雲端儲存空間；刪除會遺失雲端上的資料。</translation>
    </message>
    <message>
        <source>Hộp thư cục bộ.</source>
        <translation>本機信箱。</translation>
    </message>
    <message>
        <source>Tin nhắn iMessage.</source>
        <translation>iMessage 訊息。</translation>
    </message>
    <message>
        <source>Cài đặt của mọi ứng dụng.</source>
        <translation>所有應用程式的設定。</translation>
    </message>
    <message>
        <source>Bookmark/lịch sử Safari.</source>
        <translation>Safari 書籤／瀏覽紀錄。</translation>
    </message>
    <message>
        <source>Khoá SSH.</source>
        <translation>SSH 金鑰。</translation>
    </message>
    <message>
        <source>Khoá GPG.</source>
        <translation>GPG 金鑰。</translation>
    </message>
    <message>
        <source>Cấu hình công cụ dòng lệnh.</source>
        <translation>所有桌面應用程式與命令列工具的設定。</translation>
    </message>
    <message>
        <source>Cấu hình, memory, lịch sử Claude Code.</source>
        <translation>Claude Code 的組態、記憶與紀錄。</translation>
    </message>
    <message>
        <source>Dữ liệu build Xcode trong /private/tmp. Xcode có thể tạo lại khi build.</source>
        <translation>/tmp 中的 Xcode 建置資料。Xcode 建置時可以重新產生。</translation>
    </message>
    <message>
        <source>Tệp tạm của bạn trong /private/tmp (macOS dọn khi khởi động lại); kiểm tra trước — chỉ chuyển vào Thùng rác.</source>
        <translation>您在 /tmp 中的暫存檔（系統通常會在重新開機時清除）；請先檢查——只會移至垃圾桶。</translation>
    </message>
    <message>
        <source> Tạm khoá vì thư mục có thể đang được dùng hoặc vừa thay đổi trong 15 phút qua.</source>
        <translation>資料夾可能正在使用中，或在過去 15 分鐘內有變更，因此暫時鎖定。</translation>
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
            <numerusform>%n 個月前</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n tuần trước</source>
        <translation>
            <numerusform>%n 週前</numerusform>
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
            <numerusform>%n 小時前</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n phút trước</source>
        <translation>
            <numerusform>%n 分鐘前</numerusform>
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
            <numerusform>%n 年後</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>sau %n tháng nữa</source>
        <translation>
            <numerusform>%n 個月後</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>sau %n tuần nữa</source>
        <translation>
            <numerusform>%n 週後</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>sau %n ngày nữa</source>
        <translation>
            <numerusform>%n 天後</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>sau %n giờ nữa</source>
        <translation>
            <numerusform>%n 小時後</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>sau %n phút nữa</source>
        <translation>
            <numerusform>%n 分鐘後</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>sau %n giây nữa</source>
        <translation>
            <numerusform>%n 秒後</numerusform>
        </translation>
    </message>
    <message>
        <source>vừa xong</source>
        <translation>剛剛</translation>
    </message>
    <message>
        <source>AN TOÀN</source>
        <translation>安全</translation>
    </message>
    <message>
        <source>CÂN NHẮC</source>
        <translation>需檢查</translation>
    </message>
    <message>
        <source>KHÔNG XOÁ</source>
        <translation>請勿刪除</translation>
    </message>
    <message>
        <source>KHÔNG TẮT</source>
        <translation>請勿停用</translation>
    </message>
    <message>
        <source>Cache build Xcode</source>
        <translation>Xcode 建置快取</translation>
    </message>
    <message>
        <source>Bản lưu trữ Xcode</source>
        <translation>Xcode 封存</translation>
    </message>
    <message>
        <source>Dữ liệu máy ảo iOS</source>
        <translation>iOS 模擬器資料</translation>
    </message>
    <message>
        <source>Nhật ký ứng dụng</source>
        <translation>應用程式記錄檔</translation>
    </message>
    <message>
        <source>Bộ nhớ đệm</source>
        <translation>快取</translation>
    </message>
    <message>
        <source>Thùng rác của ổ %1 — xoá vĩnh viễn.</source>
        <translation>磁碟 %1 的垃圾桶——會永久刪除。</translation>
    </message>
    <message>
        <source>Không đọc được mục “%1” trong cài đặt; giá trị cũ đã được cất sang “%2”.</source>
        <translation>無法讀取設定中的「%1」；已保留舊值「%2」。</translation>
    </message>
    <message>
        <source>Không đọc được %1; tệp cũ đã được cất sang %2.</source>
        <translation>無法讀取 %1；舊檔案已移至 %2。</translation>
    </message>
    <message>
        <source>Không khởi chạy được quét tệp lớn. Hãy thử lại.</source>
        <translation>無法開始搜尋大型檔案。請再試一次。</translation>
    </message>
    <message>
        <source>Đang sao chép sang ổ ngoài…</source>
        <translation>正在複製到外接磁碟…</translation>
    </message>
    <message>
        <source> Nếu bản sao đã được tạo ở %1, hãy kiểm tra trong Finder; Vantrel không tự xoá bản sao đó.</source>
        <translation>若已在 %1 建立複本，請在檔案管理員中檢查；Vantrel 不會自行刪除該複本。</translation>
    </message>
    <message>
        <source>Đã chuyển. Backup còn trên ổ chính nên chưa giải phóng dung lượng. Hãy kiểm tra ứng dụng trước khi dọn backup bên dưới.</source>
        <translation>已移動。備份仍在主磁碟上，因此尚未釋放空間。清理下方的備份前，請先檢查您的應用程式。</translation>
    </message>
    <message>
        <source>Đã chuyển backup vào Thùng rác. Dọn Thùng rác khi bạn muốn giải phóng dung lượng.</source>
        <translation>備份已移至垃圾桶。想釋放空間時，請清空垃圾桶。</translation>
    </message>
    <message>
        <source>Đang dọn Thùng rác…</source>
        <translation>正在清空垃圾桶…</translation>
    </message>
    <message>
        <source>Đang có một thay đổi tệp khác chạy; hãy thử lại khi nó xong.</source>
        <translation>另一項檔案變更正在進行；請在它結束後再試一次。</translation>
    </message>
    <message>
        <source>Khác (%1)</source>
        <translation>其他（%1）</translation>
    </message>
    <message>
        <source>Đã trong giỏ</source>
        <translation>已在待刪除清單中</translation>
    </message>
    <message>
        <source>Thư mục</source>
        <translation>資料夾</translation>
    </message>
    <message>
        <source>Gói</source>
        <translation>套件</translation>
    </message>
    <message>
        <source>Tệp AppImage: gỡ = chuyển tệp vào Thùng rác.</source>
        <translation>AppImage 檔案：解除安裝會將該檔案移至垃圾桶。</translation>
    </message>
    <message>
        <source>Thư mục ứng dụng: gỡ = chuyển cả thư mục vào Thùng rác.</source>
        <translation>應用程式資料夾：解除安裝會將整個資料夾移至垃圾桶。</translation>
    </message>
    <message>
        <source>Flatpak %1: gỡ bằng Flatpak (không qua Thùng rác).</source>
        <translation>Flatpak %1：透過 Flatpak 移除（不經過垃圾桶）。</translation>
    </message>
    <message>
        <source>Gói %1 của hệ thống: Vantrel không tự gỡ. Lệnh gỡ: %2</source>
        <translation>系統套件 %1：Vantrel 不會移除它。移除指令：%2</translation>
    </message>
    <message>
        <source>Snap %1: Vantrel không tự gỡ. Lệnh gỡ: %2</source>
        <translation>Snap %1：Vantrel 不會移除它。移除指令：%2</translation>
    </message>
    <message>
        <source>Không rõ cách cài: Vantrel không gỡ ứng dụng này.</source>
        <translation>未知的安裝方式：Vantrel 不會解除安裝此應用程式。</translation>
    </message>
    <message>
        <source>Ổ NGOÀI · %1</source>
        <translation>外接 · %1</translation>
    </message>
    <message>
        <source>Mở cuối: </source>
        <translation>上次開啟：</translation>
    </message>
    <message>
        <source>Chưa đo đầy đủ</source>
        <translation>未完整測量</translation>
    </message>
    <message>
        <source>Tất cả</source>
        <translation>全部</translation>
    </message>
    <message>
        <source>Chưa dùng (&gt;6 tháng)</source>
        <translation>未使用（&gt;6 個月）</translation>
    </message>
    <message>
        <source>Còn sót</source>
        <translation>殘留</translation>
    </message>
    <message>
        <source>Theo nhà phát hành</source>
        <translation>依發行者</translation>
    </message>
    <message>
        <source>Chưa yêu cầu ứng dụng thoát được. Hãy lưu tài liệu, thoát app rồi thử lại.</source>
        <translation>無法要求應用程式結束。請儲存文件並結束應用程式，然後再試一次。</translation>
    </message>
    <message>
        <source>Đang chờ %1 đóng. Nếu app hỏi lưu tài liệu, hãy hoàn tất trong app đó.</source>
        <translation>正在等待 %1 關閉。若應用程式詢問是否儲存文件，請在應用程式中完成。</translation>
    </message>
    <message>
        <source>Đã yêu cầu %1 dừng; ứng dụng không thể hỏi lưu tài liệu nên dữ liệu chưa lưu có thể mất. Đang chờ ứng dụng đóng…</source>
        <translation>已要求 %1 停止；此應用程式無法詢問是否儲存文件，未儲存的工作可能會遺失。正在等待應用程式關閉…</translation>
    </message>
    <message>
        <source>Chưa tiếp tục gỡ. Ứng dụng có thể vẫn đang chờ lưu tài liệu; hãy kiểm tra rồi thử lại.</source>
        <translation>未繼續解除安裝。應用程式可能仍在等待儲存文件；請檢查後再試一次。</translation>
    </message>
    <message>
        <source>Đã dừng chờ. Ứng dụng chưa bị gỡ; yêu cầu thoát đã gửi không thể thu hồi.</source>
        <translation>已停止等待。應用程式未解除安裝；已送出的結束要求無法撤回。</translation>
    </message>
    <message>
        <source>%1 đang chạy</source>
        <translation>%1 正在執行</translation>
    </message>
    <message>
        <source>Cần thoát ứng dụng trước khi gỡ. Thoát ngay? (dữ liệu chưa lưu trong ứng dụng có thể mất)</source>
        <translation>解除安裝前必須先結束此應用程式。要立即結束嗎？（應用程式中未儲存的資料可能會遺失）</translation>
    </message>
    <message>
        <source>Thoát và tiếp tục…</source>
        <translation>結束並繼續…</translation>
    </message>
    <message>
        <source>Gỡ %1?</source>
        <translation>要解除安裝 %1 嗎？</translation>
    </message>
    <message>
        <source>Gỡ</source>
        <translation>解除安裝</translation>
    </message>
    <message>
        <source>Chuyển tệp liên quan</source>
        <translation>移動相關檔案</translation>
    </message>
    <message>
        <source> %1 là một liên kết: chỉ liên kết vào Thùng rác, còn thư mục thật %2 vẫn giữ nguyên và không giải phóng chỗ.</source>
        <translation>%1 是連結：只有連結會移至垃圾桶；實際的資料夾 %2 保持原樣，不會釋放空間。</translation>
    </message>
    <message>
        <source>Đang gỡ %1…</source>
        <translation>正在解除安裝 %1…</translation>
    </message>
    <message>
        <source>Đang chuyển %1 vào Thùng rác…</source>
        <translation>正在將 %1 移至垃圾桶…</translation>
    </message>
    <message>
        <source>Không gỡ được %1 bằng Flatpak. Dữ liệu liên quan chưa bị thay đổi. %2</source>
        <translation>無法透過 Flatpak 解除安裝 %1。相關資料未變更。%2</translation>
    </message>
    <message>
        <source>Không gỡ được %1. Dữ liệu liên quan chưa bị thay đổi. Hãy mở ứng dụng trong Finder và kiểm tra quyền truy cập. %2</source>
        <translation>無法解除安裝 %1。相關資料未變更。請在檔案管理員中開啟應用程式的資料夾並檢查其權限。%2</translation>
    </message>
    <message>
        <source>Đây là dữ liệu đoán là còn sót — bạn đã xem lý do từng mục chưa? Vẫn lấy lại được từ Thùng rác.</source>
        <translation>這些資料只是被推測為殘留——您是否已閱讀每個項目的原因？它們仍可從垃圾桶復原。</translation>
    </message>
    <message>
        <source>Chuyển</source>
        <translation>移動</translation>
    </message>
    <message>
        <source>Đang chuyển dữ liệu còn sót vào Thùng rác…</source>
        <translation>正在將殘留資料移至垃圾桶…</translation>
    </message>
    <message>
        <source>CÒN SÓT?</source>
        <translation>殘留？</translation>
    </message>
    <message>
        <source>Application Support không khớp app nào đã cài — có thể còn sót sau khi gỡ.</source>
        <translation>與任何已安裝應用程式都不相符的應用程式資料——可能是解除安裝後留下的。</translation>
    </message>
    <message>
        <source>Cache của app không còn cài.</source>
        <translation>已不再安裝的應用程式的快取。</translation>
    </message>
    <message>
        <source>Tệp cài đặt của app không còn cài.</source>
        <translation>已不再安裝的應用程式的設定。</translation>
    </message>
    <message>
        <source>Dữ liệu sandbox của app không còn cài — kiểm tra nếu app từng lưu tài liệu.</source>
        <translation>已不再安裝的應用程式的沙盒資料——若該應用程式曾儲存文件，請檢查。</translation>
    </message>
    <message>
        <source>Trạng thái cửa sổ của app không còn cài.</source>
        <translation>已不再安裝的應用程式的視窗狀態。</translation>
    </message>
    <message>
        <source>Dữ liệu &amp; cài đặt của app; mất khi gỡ (cài lại sẽ như mới).</source>
        <translation>應用程式資料與設定；移除後會遺失（重新安裝將從頭開始）。</translation>
    </message>
    <message>
        <source>Cache của app; xoá được khi đã gỡ app.</source>
        <translation>應用程式快取；解除安裝應用程式後即可刪除。</translation>
    </message>
    <message>
        <source>Log của app.</source>
        <translation>應用程式記錄檔。</translation>
    </message>
    <message>
        <source>Dữ liệu sandbox của app — có thể chứa tài liệu tạo trong app, hãy kiểm tra.</source>
        <translation>應用程式沙盒資料——可能包含在該應用程式中建立的文件；請檢查。</translation>
    </message>
    <message>
        <source>Tiến trình nền tự chạy khi đăng nhập của app; nên gỡ cùng app.</source>
        <translation>此應用程式在登入時啟動的背景程序；最好與應用程式一併移除。</translation>
    </message>
    <message>
        <source>Tệp cài đặt của app; chỉ có ích nếu cài lại.</source>
        <translation>應用程式設定檔；僅在重新安裝時有用。</translation>
    </message>
    <message>
        <source>Cài đặt theo máy của app.</source>
        <translation>此應用程式在這部電腦上的設定。</translation>
    </message>
    <message>
        <source>Dữ liệu dùng chung giữa các app cùng hãng; bỏ chọn nếu còn app khác của hãng này.</source>
        <translation>同一開發商的應用程式共用的資料；若仍保留該開發商的其他應用程式，請取消選取。</translation>
    </message>
    <message>
        <source>Trạng thái cửa sổ đã lưu.</source>
        <translation>已儲存的視窗狀態。</translation>
    </message>
    <message>
        <source>Cookie/dữ liệu web của app.</source>
        <translation>此應用程式的 Cookie／網頁資料。</translation>
    </message>
    <message>
        <source>Dữ liệu WebKit của app.</source>
        <translation>此應用程式的 WebKit 資料。</translation>
    </message>
    <message>
        <source>Cookie của app.</source>
        <translation>此應用程式的 Cookie。</translation>
    </message>
    <message>
        <source>Vị trí của ứng dụng đã thay đổi.</source>
        <translation>應用程式的位置已變更。</translation>
    </message>
    <message>
        <source>Flatpak vẫn còn thấy ứng dụng sau khi gỡ.</source>
        <translation>解除安裝後 Flatpak 仍能找到此應用程式。</translation>
    </message>
    <message>
        <source>Không rõ ứng dụng được cài bằng cách nào.</source>
        <translation>不清楚此應用程式的安裝方式。</translation>
    </message>
    <message>
        <source>Không rõ</source>
        <translation>未知</translation>
    </message>
    <message>
        <source>Chọn</source>
        <translation>選擇</translation>
    </message>
    <message>
        <source>Đã dừng tìm trùng lặp.</source>
        <translation>已停止搜尋重複檔案。</translation>
    </message>
    <message>
        <source>Không duyệt hết được thư mục (quá sâu hoặc thiếu tài nguyên); có thể còn bản trùng chưa tìm thấy.</source>
        <translation>無法完整搜尋此資料夾（層級太深或資源不足）；可能有部分重複檔案未被找到。</translation>
    </message>
    <message>
        <source>Mỗi nhóm cần giữ ít nhất một bản.</source>
        <translation>每個群組至少必須保留一個複本。</translation>
    </message>
    <message>
        <source>Chuyển khoảng %1 vào Thùng rác. Kiểm tra lại bản giữ trước khi xử lý. Chỉ giải phóng chỗ sau khi dọn Thùng rác.</source>
        <translation>約 %1 將移至垃圾桶。繼續之前，請檢查您要保留的複本。清空垃圾桶後才會釋放空間。</translation>
    </message>
    <message>
        <source>Chuyển vào Thùng rác</source>
        <translation>移至垃圾桶</translation>
    </message>
    <message>
        <source>Đang kiểm tra lại nội dung trước khi chuyển vào Thùng rác…</source>
        <translation>移至垃圾桶前正在重新檢查內容…</translation>
    </message>
    <message>
        <source>hệ thống</source>
        <translation>系統</translation>
    </message>
    <message>
        <source>PID %1 · không phản hồi</source>
        <translation>PID %1 · 沒有回應</translation>
    </message>
    <message>
        <source>

Dịch vụ hệ thống: macOS sẽ hỏi mật khẩu quản trị (Vantrel không thấy mật khẩu).
Lệnh sẽ chạy:
</source>
        <translation>

系統服務：polkit 會要求輸入管理員密碼（Vantrel 不會看到密碼）。
將執行的指令：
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
此服務會立即停止，登入時也不再啟動；您可以隨時重新啟用。</translation>
    </message>
    <message>
        <source>Bật</source>
        <translation>啟用</translation>
    </message>
    <message>
        <source>Gỡ %1 khỏi Login Items?</source>
        <translation>要將 %1 從自動啟動程式中移除嗎？</translation>
    </message>
    <message>
        <source>App không bị xoá, chỉ không tự mở khi đăng nhập. macOS có thể hỏi quyền Automation lần đầu.</source>
        <translation>應用程式不會被刪除，只是登入時不再開啟：該項目會被 ~/.config/autostart 中的一份複本隱藏。</translation>
    </message>
    <message>
        <source>Buộc thoát</source>
        <translation>強制結束</translation>
    </message>
    <message>
        <source>Thoát</source>
        <translation>結束</translation>
    </message>
    <message>
        <source>Buộc thoát ngay — dữ liệu chưa lưu sẽ mất.</source>
        <translation>立即強制結束——未儲存的資料將會遺失。</translation>
    </message>
    <message>
        <source>App sẽ được yêu cầu thoát (có thể hỏi lưu tài liệu).</source>
        <translation>將要求應用程式結束（它可能會詢問是否儲存文件）。</translation>
    </message>
    <message>
        <source>Login Items</source>
        <translation>自動啟動程式</translation>
    </message>
    <message>
        <source>Launch Agents</source>
        <translation>背景服務</translation>
    </message>
    <message>
        <source>Ứng dụng treo</source>
        <translation>沒有回應的應用程式</translation>
    </message>
    <message>
        <source>Tiêu tốn tài nguyên</source>
        <translation>資源用量最高的應用程式</translation>
    </message>
    <message>
        <source>Đã huỷ — không thay đổi gì.</source>
        <translation>已取消——未做任何變更。</translation>
    </message>
    <message>
        <source>Đã tắt %1 (không tự chạy lại khi khởi động).</source>
        <translation>已停用 %1（開機時不會再啟動）。</translation>
    </message>
    <message>
        <source>Đã tắt %1.</source>
        <translation>已停用 %1。</translation>
    </message>
    <message>
        <source>Đã bật lại %1.</source>
        <translation>已重新啟用 %1。</translation>
    </message>
    <message>
        <source>Không thực hiện được %1: %2. Có thể sao chép lệnh và tự chạy trong Terminal.</source>
        <translation>無法變更 %1：%2。您可以複製指令，自行在終端機中執行。</translation>
    </message>
    <message>
        <source>Chưa hoàn tất thay đổi %1. Một phần cài đặt có thể đã được áp dụng; hãy kiểm tra trạng thái vừa tải lại.</source>
        <translation>對 %1 的變更未完成。可能已部分套用；請檢查剛重新載入的狀態。</translation>
    </message>
    <message>
        <source>Gỡ lỗi: %1 — dùng System Settings → Login Items.</source>
        <translation>移除失敗：%1——請使用桌面環境的自動啟動程式設定。</translation>
    </message>
    <message>
        <source>Đã gỡ %1 khỏi Login Items (app vẫn còn).</source>
        <translation>已將 %1 從自動啟動程式中移除（應用程式仍然安裝著）。</translation>
    </message>
    <message>
        <source>Đã yêu cầu %1 dừng; ứng dụng không thể hỏi lưu tài liệu nên dữ liệu chưa lưu có thể mất.</source>
        <translation>已要求 %1 停止；它無法詢問是否儲存文件，未儲存的工作可能會遺失。</translation>
    </message>
    <message>
        <source>Đã chép lệnh</source>
        <translation>已複製指令</translation>
    </message>
    <message>
        <source>Sao chép lệnh sudo</source>
        <translation>複製 sudo 指令</translation>
    </message>
    <message>
        <source>SSH agent — git/ssh cần để dùng khoá.</source>
        <translation>SSH 代理程式——git／ssh 需要它來使用您的金鑰。</translation>
    </message>
    <message>
        <source>Cho phép truy cập không giám sát; tắt nếu không cần người khác điều khiển máy.</source>
        <translation>允許無人看管的存取；除非需要他人控制這部電腦，否則請停用。</translation>
    </message>
    <message>
        <source>Chưa phân loại — tra tên trước khi tắt.</source>
        <translation>未分類——停用前請先查一下這個名稱。</translation>
    </message>
    <message>
        <source>Chip</source>
        <translation>晶片</translation>
    </message>
    <message>
        <source>%1 (%2 hiệu năng + %3 tiết kiệm)</source>
        <translation>%1（%2 個效能核心 + %3 個節能核心）</translation>
    </message>
    <message>
        <source>Nhân CPU</source>
        <translation>處理器核心</translation>
    </message>
    <message>
        <source>Bộ nhớ</source>
        <translation>記憶體</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>型號</translation>
    </message>
    <message>
        <source>Hệ điều hành</source>
        <translation>作業系統</translation>
    </message>
    <message>
        <source>Màn hình</source>
        <translation>顯示器</translation>
    </message>
    <message>
        <source>Đang sạc</source>
        <translation>充電中</translation>
    </message>
    <message>
        <source>Cắm sạc, không sạc</source>
        <translation>已接上電源，未充電</translation>
    </message>
    <message>
        <source>Dùng pin</source>
        <translation>使用電池</translation>
    </message>
    <message>
        <source>Trạng thái</source>
        <translation>狀態</translation>
    </message>
    <message>
        <source>Số lần sạc</source>
        <translation>充電循環次數</translation>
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
        <translation>溫熱</translation>
    </message>
    <message>
        <source>Nóng</source>
        <translation>熱</translation>
    </message>
    <message>
        <source>Rất nóng</source>
        <translation>很熱</translation>
    </message>
    <message>
        <source>Nguy cấp</source>
        <translation>嚴重</translation>
    </message>
    <message>
        <source>Cảnh báo</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Đã hơn 1 tuần chưa khởi động lại — nên restart để giải phóng bộ nhớ và áp dụng cập nhật.</source>
        <translation>已超過一週未重新開機——重新開機以釋放記憶體並套用更新。</translation>
    </message>
    <message>
        <source>Ổn — không cần khởi động lại.</source>
        <translation>良好——不需要重新開機。</translation>
    </message>
    <message>
        <source> Restart cũng giải phóng %1 swap trên ổ.</source>
        <translation>重新開機也會釋放磁碟上 %1 的置換空間。</translation>
    </message>
    <message>
        <source>Swap đang chiếm %1 trên ổ — khởi động lại để giải phóng.</source>
        <translation>置換空間佔用磁碟 %1——重新開機即可釋放。</translation>
    </message>
    <message>
        <source>%1 ngày %2 giờ</source>
        <translation>%1 天 %2 小時</translation>
    </message>
    <message>
        <source>%1 giờ %2 phút</source>
        <translation>%1 小時 %2 分鐘</translation>
    </message>
    <message>
        <source>%1 phút</source>
        <translation>%1 分鐘</translation>
    </message>
    <message>
        <source>trống / %1</source>
        <translation>可用 / %1</translation>
    </message>
    <message>
        <source>ÁP LỰC: %1</source>
        <translation>記憶體壓力：%1</translation>
    </message>
    <message>
        <source>Swap: %1 trên ổ · đang dùng %2</source>
        <translation>置換空間：磁碟上 %1 · 使用中 %2</translation>
    </message>
    <message>
        <source>Swap lớn: RAM thiếu nên macOS ghi ra ổ. Không xoá tay được — khởi động lại máy để giải phóng, hoặc thoát ứng dụng nặng ở %1 → %2.</source>
        <translation>置換空間過大：記憶體不足，Linux 已將部分資料寫入磁碟。它無法手動刪除——請重新開機以釋放，或在「%1 → %2」中結束耗用大量資源的應用程式。</translation>
    </message>
    <message>
        <source>Cần giải phóng RAM: thoát ứng dụng ở trang %1 → %2.</source>
        <translation>若要釋放記憶體，請在「%1」頁面 →「%2」中結束應用程式。</translation>
    </message>
    <message>
        <source>Rảnh %1%</source>
        <translation>閒置 %1%</translation>
    </message>
    <message>
        <source>Load trung bình: %1 · %2 · %3 (1/5/15 phút, %4 lõi)</source>
        <translation>平均負載：%1 · %2 · %3（1／5／15 分鐘，%4 個核心）</translation>
    </message>
    <message>
        <source>NHIỆT: %1</source>
        <translation>溫度狀態：%1</translation>
    </message>
    <message>
        <source>Không đọc được cảm biến — hiện trạng thái nhiệt của macOS.</source>
        <translation>無法讀取任何感測器——顯示系統的溫度狀態。</translation>
    </message>
    <message>
        <source>Nhiệt độ = cao nhất các cảm biến lõi CPU. Xanh &lt;80°C · vàng 80–90 · đỏ ≥90. macOS: %1.</source>
        <translation>溫度 = 處理器核心感測器的最高值。綠色 &lt;80°C · 黃色 80–90 · 紅色 ≥90。系統：%1。</translation>
    </message>
    <message>
        <source>Đang dọn…</source>
        <translation>正在清空…</translation>
    </message>
    <message>
        <source>Chưa đọc đầy đủ</source>
        <translation>未完整讀取</translation>
    </message>
    <message>
        <source>Đang tính…</source>
        <translation>正在測量…</translation>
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
        <translation>無法退出 %1：%2（是否有應用程式正在使用此磁碟？）</translation>
    </message>
    <message>
        <source>Đã tháo %1.</source>
        <translation>已退出 %1。</translation>
    </message>
    <message>
        <source>Ổ đĩa sắp đầy</source>
        <translation>磁碟即將滿載</translation>
    </message>
    <message>
        <source>Ổ đĩa còn ít chỗ</source>
        <translation>磁碟空間不足</translation>
    </message>
    <message>
        <source>%1 còn %2 trống (%3%). Bấm để mở Dọn dẹp.</source>
        <translation>%1 的可用空間為 %2（%3%）。按一下以開啟清理。</translation>
    </message>
    <message>
        <source>Đã đến lúc dọn Thùng rác!</source>
        <translation>該清空垃圾桶了！</translation>
    </message>
    <message>
        <source>Thùng rác đang chiếm %1, vượt giới hạn %2 GB bạn đặt.</source>
        <translation>垃圾桶佔用 %1，超過您設定的 %2 GB 上限。</translation>
    </message>
    <message>
        <source>Đã lâu chưa kiểm tra ổ đĩa</source>
        <translation>磁碟已有一段時間未檢查</translation>
    </message>
    <message>
        <source>Lần quét gần nhất cách đây %1 ngày. Bấm để xem dung lượng tăng ở đâu.</source>
        <translation>上次掃描是在 %1 天前。按一下查看空間在哪裡增加了。</translation>
    </message>
    <message>
        <source>CPU rất nóng</source>
        <translation>處理器溫度很高</translation>
    </message>
    <message>
        <source>CPU nóng</source>
        <translation>處理器溫度偏高</translation>
    </message>
    <message>
        <source>Nhiệt độ CPU %1°C. Bấm để xem ứng dụng dùng nhiều tài nguyên.</source>
        <translation>處理器溫度 %1°C。按一下查看耗用最多資源的應用程式。</translation>
    </message>
    <message>
        <source>%1 còn %2 trống / %3.</source>
        <translation>%1 可用 %2，共 %3。</translation>
    </message>
    <message>
        <source>Thoát %1?</source>
        <translation>要結束 %1 嗎？</translation>
    </message>
    <message>
        <source>Xoá VĨNH VIỄN nội dung:
</source>
        <translation>將永久刪除以下內容：
</translation>
    </message>
    <message>
        <source>
Không lấy lại được.</source>
        <translation>
此動作無法復原。</translation>
    </message>
    <message>
        <source>Xoá vĩnh viễn</source>
        <translation>永久刪除</translation>
    </message>
    <message>
        <source>Tháo %1?</source>
        <translation>要退出 %1 嗎？</translation>
    </message>
    <message>
        <source>%1 trống / %2</source>
        <translation>可用 %1 / %2</translation>
    </message>
    <message>
        <source>%1 trống · áp lực %2</source>
        <translation>可用 %1 · 壓力 %2</translation>
    </message>
    <message>
        <source>Swap %1 trên ổ — restart để giải phóng</source>
        <translation>置換空間佔用磁碟 %1——重新開機即可釋放</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>%1% tải</source>
        <translation>負載 %1%</translation>
    </message>
    <message>
        <source> — nên khởi động lại</source>
        <translation>——建議重新開機</translation>
    </message>
    <message>
        <source>↓ %1   ↑ %2</source>
        <translation>↓ %1   ↑ %2</translation>
    </message>
    <message>
        <source>Chưa quét rác</source>
        <translation>尚未掃描</translation>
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
由 Vantrel 建立。「安全」等級：內容會永久刪除；「需檢查」：僅移至垃圾桶；「請勿刪除」：已鎖定。
</translation>
    </message>
    <message>
        <source># Báo cáo Vantrel — %1

</source>
        <translation># Vantrel 報告 — %1

</translation>
    </message>
    <message>
        <source>## Ổ đĩa

- %1: %2 dùng / %3, trống %4
</source>
        <translation>## 磁碟

- %1：已用 %2 / %3，可用 %4
</translation>
    </message>
    <message>
        <source>- Cập nhật dung lượng: %1
</source>
        <translation>- 空間更新時間：%1
</translation>
    </message>
    <message>
        <source>Chưa đo</source>
        <translation>未測量</translation>
    </message>
    <message>
        <source>- Các phần dưới được thu thập ở những thời điểm riêng, không phải một ảnh chụp đồng thời.
</source>
        <translation>- 以下各節是在不同時間收集的，並非同一份快照。
</translation>
    </message>
    <message>
        <source>- Thay đổi dung lượng trống %1 ngày: %2%3
</source>
        <translation>- %1 天內可用空間的變化：%2%3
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
## 依規則分類</translation>
    </message>
    <message>
        <source> (chưa quét)</source>
        <translation>（未掃描）</translation>
    </message>
    <message>
        <source> (quét %1, ngưỡng ≥ %2 MB)</source>
        <translation>（掃描於 %1，門檻 ≥ %2 MB）</translation>
    </message>
    <message>
        <source>

| Mức | Tổng |
|---|---|
</source>
        <translation>

| 等級 | 總計 |
|---|---|
</translation>
    </message>
    <message>
        <source>Chưa quét</source>
        <translation>未掃描</translation>
    </message>
    <message>
        <source>
### %1

| Đường dẫn | Dung lượng | Lý do |
|---|---|---|
</source>
        <translation>
### %1

| 路徑 | 大小 | 原因 |
|---|---|---|
</translation>
    </message>
    <message>
        <source> (còn sót?)</source>
        <translation>（殘留？）</translation>
    </message>
    <message>
        <source>
## Tệp lớn
</source>
        <translation>
## 大型檔案
</translation>
    </message>
    <message>
        <source>Đang quét lại; phần dưới là kết quả trước đó nếu có.
</source>
        <translation>正在重新掃描；下方為上次的結果（若有）。
</translation>
    </message>
    <message>
        <source>Quét thất bại, chưa có kết quả mới.
</source>
        <translation>掃描失敗；尚無新結果。
</translation>
    </message>
    <message>
        <source>Chưa quét.
</source>
        <translation>未掃描。
</translation>
    </message>
    <message>
        <source>Quét: %1 · ngưỡng ≥ %2 MB · trong thư mục cá nhân, bỏ ~/Library.
</source>
        <translation>掃描於：%1 · 門檻 ≥ %2 MB · 於家目錄中，不含垃圾桶。
</translation>
    </message>
    <message>
        <source>Quét chưa đầy đủ; một số thư mục có thể thiếu quyền đọc.
</source>
        <translation>掃描不完整；部分資料夾可能缺少讀取權限。
</translation>
    </message>
    <message>
        <source>Không tìm thấy tệp trong phạm vi quét này.
</source>
        <translation>本次掃描未找到檔案。
</translation>
    </message>
    <message>
        <source>Top 20 của kết quả quét, không áp dụng bộ lọc đang xem.

| Tệp | Dung lượng | Mở cuối |
|---|---|---|
</source>
        <translation>掃描結果的前 20 項，不含畫面上的篩選條件。

| 檔案 | 大小 | 上次開啟 |
|---|---|---|
</translation>
    </message>
    <message>
        <source>
## Ứng dụng
</source>
        <translation>
## 應用程式
</translation>
    </message>
    <message>
        <source>Đang đọc lại; phần dưới là kết quả trước đó nếu có.
</source>
        <translation>正在重新讀取；下方為上次的結果（若有）。
</translation>
    </message>
    <message>
        <source>Chưa đọc danh sách.
</source>
        <translation>尚未讀取清單。
</translation>
    </message>
    <message>
        <source>Đọc danh sách: %1. Bao gồm kết quả trên mọi ổ đã đọc, không áp dụng bộ lọc giao diện.
</source>
        <translation>清單讀取於：%1。包含所有已讀取磁碟的結果，不含畫面上的篩選條件。
</translation>
    </message>
    <message>
        <source>- Một số dung lượng chưa đo đầy đủ; tổng có thể thiếu.
</source>
        <translation>- 部分大小未完整測量；總計可能偏低。
</translation>
    </message>
    <message>
        <source>
## Giỏ chờ xoá (%1)

</source>
        <translation>
## 待刪除清單（%1）

</translation>
    </message>
    <message>
        <source>Đọc được</source>
        <translation>可讀取</translation>
    </message>
    <message>
        <source>Chưa đọc được hoặc không tồn tại</source>
        <translation>尚無法讀取或不存在</translation>
    </message>
    <message>
        <source>Xem Thùng rác…</source>
        <translation>檢視垃圾桶…</translation>
    </message>
    <message>
        <source>Bỏ qua</source>
        <translation>忽略</translation>
    </message>
    <message>
        <source>Đang xử lý dữ liệu</source>
        <translation>正在處理資料</translation>
    </message>
    <message>
        <source>Hãy đợi tác vụ hoàn tất trước khi thoát Vantrel.</source>
        <translation>請等待工作完成後再結束 Vantrel。</translation>
    </message>
    <message>
        <source>Ngôn ngữ</source>
        <translation>語言</translation>
    </message>
    <message>
        <source>Theo hệ thống</source>
        <translation>跟隨系統</translation>
    </message>
    <message>
        <source>Áp dụng khi mở lại app</source>
        <translation>重新開啟應用程式後生效</translation>
    </message>
    <message>
        <source>Thư mục cha</source>
        <translation>上層資料夾</translation>
    </message>
    <message>
        <source>Làm mới</source>
        <translation>重新整理</translation>
    </message>
    <message>
        <source>Không có trình quản lý tệp nào mở được %1.</source>
        <translation>沒有檔案管理員能夠顯示 %1。</translation>
    </message>
    <message>
        <source>Cảnh báo nền (menu bar)</source>
        <translation>背景警示（系統匣）</translation>
    </message>
    <message>
        <source>Kiểm tra 60 giây/lần</source>
        <translation>每 60 秒檢查一次</translation>
    </message>
    <message>
        <source>Thông báo đang bị macOS chặn</source>
        <translation>通知已被桌面環境封鎖</translation>
    </message>
    <message>
        <source>Các tuỳ chọn bên dưới vẫn được lưu. Cho phép Vantrel gửi thông báo trong Cài đặt hệ thống để nhận cảnh báo.</source>
        <translation>以下選項仍會儲存。若要接收警示，請在桌面環境的通知設定中允許 Vantrel 傳送通知。</translation>
    </message>
    <message>
        <source>Cho phép thông báo để nhận cảnh báo ổ đầy và lời nhắc bạn đã bật. Bạn có thể đổi lựa chọn bất cứ lúc nào.</source>
        <translation>允許通知，以接收您已開啟的磁碟已滿警示與提醒。您可以隨時變更。</translation>
    </message>
    <message>
        <source>Cho phép thông báo…</source>
        <translation>允許通知…</translation>
    </message>
    <message>
        <source>Đã cho phép thông báo</source>
        <translation>已允許通知</translation>
    </message>
    <message>
        <source>Ổ đĩa đã đầy</source>
        <translation>磁碟已滿</translation>
    </message>
    <message>
        <source>Cảnh báo khi trống &lt; %1%</source>
        <translation>可用空間 &lt; %1% 時警告</translation>
    </message>
    <message>
        <source>Nghiêm trọng khi &lt; %1%</source>
        <translation>&lt; %1% 時為嚴重</translation>
    </message>
    <message>
        <source>hoặc &lt; %1 GB</source>
        <translation>或 &lt; %1 GB</translation>
    </message>
    <message>
        <source>Nhắc quét lại khi đã lâu chưa kiểm tra</source>
        <translation>間隔一段時間後提醒我重新掃描</translation>
    </message>
    <message>
        <source>Sau %1 ngày</source>
        <translation>%1 天後</translation>
    </message>
    <message>
        <source>Thùng rác quá đầy (kiểm tra 5 phút/lần)</source>
        <translation>垃圾桶過滿（每 5 分鐘檢查一次）</translation>
    </message>
    <message>
        <source>Báo khi Thùng rác &gt; %1 GB</source>
        <translation>垃圾桶 &gt; %1 GB 時警示</translation>
    </message>
    <message>
        <source>Nhiệt độ CPU (báo khi 3 lần đọc liên tiếp vượt ngưỡng, im 30 phút trừ khi lên đỏ)</source>
        <translation>處理器溫度（連續 3 次讀數超過門檻後警示，之後 30 分鐘內不再警示，除非變成紅色）</translation>
    </message>
    <message>
        <source>Cảnh báo ≥ %1°C</source>
        <translation>警告 ≥ %1°C</translation>
    </message>
    <message>
        <source>Nghiêm trọng ≥ %1°C</source>
        <translation>嚴重 ≥ %1°C</translation>
    </message>
    <message>
        <source>Mở cùng máy</source>
        <translation>登入時開啟</translation>
    </message>
    <message>
        <source>Không đặt được (app ký ad-hoc có thể bị chặn): %1</source>
        <translation>無法變更（ad-hoc 簽署的應用程式可能遭到封鎖）：%1</translation>
    </message>
    <message>
        <source>Đã bật mở cùng máy.</source>
        <translation>登入時開啟已啟用。</translation>
    </message>
    <message>
        <source>Đã tắt (hoặc chờ duyệt trong System Settings → Login Items).</source>
        <translation>已停用（或尚未加入自動啟動清單）。</translation>
    </message>
    <message>
        <source>Chế độ:</source>
        <translation>模式：</translation>
    </message>
    <message>
        <source>Đơn giản</source>
        <translation>簡易</translation>
    </message>
    <message>
        <source>Chuyên sâu</source>
        <translation>進階</translation>
    </message>
    <message>
        <source>Đơn giản: không tự quét khi mở app. Chuyên sâu: quét toàn bộ lần đầu và hiện đủ công cụ.</source>
        <translation>簡易：開啟應用程式時不自動掃描。進階：第一次執行時完整掃描，並顯示所有工具。</translation>
    </message>
    <message>
        <source>Bản đồ dung lượng:</source>
        <translation>空間地圖：</translation>
    </message>
    <message>
        <source>Biểu đồ vòng</source>
        <translation>環形圖</translation>
    </message>
    <message>
        <source>Dạng ô (treemap)</source>
        <translation>矩形樹狀圖</translation>
    </message>
    <message>
        <source>Ngôn ngữ:</source>
        <translation>語言：</translation>
    </message>
    <message>
        <source>Ngôn ngữ đã chọn sẽ áp dụng khi mở lại Vantrel.</source>
        <translation>所選語言會在再次開啟 Vantrel 時生效。</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>Ngôn ngữ sẽ áp dụng khi mở lại app</source>
        <translation>語言將在重新開啟應用程式後生效</translation>
    </message>
    <message>
        <source>Đang xử lý dữ liệu. Hãy đợi tác vụ hoàn tất trước khi khởi động lại Vantrel.</source>
        <translation>正在處理資料。請等待工作完成後再重新啟動 Vantrel。</translation>
    </message>
    <message>
        <source>Khởi động lại Vantrel để đổi ngôn ngữ?</source>
        <translation>要重新啟動 Vantrel 以變更語言嗎？</translation>
    </message>
    <message>
        <source>Khởi động lại</source>
        <translation>重新啟動</translation>
    </message>
    <message>
        <source>Kiểm tra quyền truy cập</source>
        <translation>存取權檢查</translation>
    </message>
    <message>
        <source>Kết quả dưới đây chỉ áp dụng cho các thư mục được thử đọc. macOS có thể bảo vệ riêng Mail, Safari và dữ liệu ứng dụng khác.</source>
        <translation>以下結果僅適用於已嘗試的資料夾：家目錄、共用快取（~/.cache）與垃圾桶（~/.local/share/Trash）。其他資料夾可能有各自的權限。</translation>
    </message>
    <message>
        <source>Đang kiểm tra…</source>
        <translation>正在檢查…</translation>
    </message>
    <message>
        <source>Kiểm tra lại</source>
        <translation>重新檢查</translation>
    </message>
    <message>
        <source>Cấp quyền chỉ cho phép kiểm tra; không tự xoá tệp. Sau khi đổi quyền trong macOS, có thể cần mở lại ứng dụng.</source>
        <translation>檢查只會讀取，不會刪除任何內容。變更資料夾的權限後，請按「重新檢查」。</translation>
    </message>
    <message>
        <source>Vantrel không thu thập, không lưu trữ ngoài máy và không chia sẻ dữ liệu cá nhân của bạn.

• Ứng dụng chỉ dùng Internet để kiểm tra bản cập nhật mới. Bạn có thể tắt trong Cài đặt → Chung; khi tắt, ứng dụng không kết nối Internet. Không có phân tích (analytics), quảng cáo hay SDK bên thứ ba.
• Việc quét thư mục, tính dung lượng và gợi ý dọn dẹp chạy hoàn toàn trên máy của bạn, chỉ trong thư mục bạn đã cấp quyền.
• Dữ liệu duy nhất app lưu là lịch sử dung lượng trống của ổ đĩa (thời điểm, dung lượng trống/tổng) và tuỳ chọn giao diện, lưu cục bộ trong vùng dữ liệu riêng của app. Gỡ app sẽ xoá các dữ liệu này.
• Tệp chỉ bị xoá hoặc chuyển vào Thùng rác khi bạn xác nhận. Quyền truy cập thư mục có thể thu hồi bất cứ lúc nào trong System Settings.</source>
        <translation>Vantrel 不會收集您的個人資料，不會將其儲存在您的電腦以外，也不會分享。

• 此版本的 Vantrel 從不連線到網際網路：不檢查更新，也沒有分析統計、廣告或第三方 SDK。
• 掃描資料夾、測量大小與清理建議完全在您的電腦上執行，且僅限您的帳號可讀取的資料夾。
• 應用程式在您電腦上儲存的內容：磁碟可用空間的歷史紀錄（時間、可用／總空間）與掃描歷史紀錄（每次掃描後幾個個人資料夾的大小），儲存在 ~/.local/share/Vantrel 中；偏好設定，以及待刪除清單中項目的路徑和將資料夾移至外接磁碟時保留的備份的路徑，儲存在 ~/.config/Vantrel/Vantrel.ini 中。解除安裝應用程式不會移除這些檔案；您可以自行刪除。
• 只有在您確認後，檔案才會被刪除或移至垃圾桶。讀取資料夾時會遵循其檔案權限，您可以隨時變更這些權限。</translation>
    </message>
    <message>
        <source>Chính sách riêng tư</source>
        <translation>隱私權政策</translation>
    </message>
    <message>
        <source>Mở trang web</source>
        <translation>開啟網站</translation>
    </message>
    <message>
        <source>Đóng</source>
        <translation>關閉</translation>
    </message>
    <message>
        <source>Cài đặt</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>Chung</source>
        <translation>一般</translation>
    </message>
    <message>
        <source>Thông báo</source>
        <translation>通知</translation>
    </message>
    <message>
        <source>Quyền truy cập</source>
        <translation>存取權</translation>
    </message>
    <message>
        <source>Riêng tư</source>
        <translation>隱私權</translation>
    </message>
    <message>
        <source>Mạng</source>
        <translation>網路</translation>
    </message>
    <message>
        <source>Dọn Thùng rác</source>
        <translation>清空垃圾桶</translation>
    </message>
    <message>
        <source>Thiết bị kết nối</source>
        <translation>已連接的裝置</translation>
    </message>
    <message>
        <source>Mở Vantrel</source>
        <translation>開啟 Vantrel</translation>
    </message>
    <message>
        <source>Cài đặt cảnh báo</source>
        <translation>警示設定</translation>
    </message>
    <message>
        <source>Thoát hẳn</source>
        <translation>完全結束</translation>
    </message>
    <message>
        <source>Tự động kiểm tra cập nhật</source>
        <translation>自動檢查更新</translation>
    </message>
    <message>
        <source>Vantrel chỉ dùng Internet để kiểm tra bản cập nhật mới. Tắt tuỳ chọn này, ứng dụng sẽ không kết nối Internet.</source>
        <translation>Vantrel 僅在檢查新版更新時使用網際網路。關閉此選項後，應用程式不會連線到網際網路。</translation>
    </message>
    <message>
        <source>Kiểm tra cập nhật…</source>
        <translation>檢查更新…</translation>
    </message>
    <message>
        <source>Quay lại</source>
        <translation>返回</translation>
    </message>
    <message>
        <source>CHƯA XÁC ĐỊNH</source>
        <translation>無法辨識</translation>
    </message>
    <message>
        <source>TẠM KHOÁ</source>
        <translation>暫時鎖定</translation>
    </message>
    <message>
        <source>Đang được dùng — chưa thể chọn.</source>
        <translation>使用中——暫時無法選取。</translation>
    </message>
    <message>
        <source>Vì sao nhóm này được xếp như vậy:</source>
        <translation>此群組的分類原因：</translation>
    </message>
    <message>
        <source>Backup đang giữ trên ổ chính</source>
        <translation>保留在主磁碟上的備份</translation>
    </message>
    <message>
        <source>Chưa giải phóng dung lượng; giữ backup cho tới khi đã dùng thử ứng dụng.</source>
        <translation>尚未釋放空間；試用應用程式前請保留備份。</translation>
    </message>
    <message>
        <source>Mở backup</source>
        <translation>顯示備份</translation>
    </message>
    <message>
        <source>Mở bản sao</source>
        <translation>顯示複本</translation>
    </message>
    <message>
        <source>Dọn backup…</source>
        <translation>清理備份…</translation>
    </message>
    <message>
        <source>Kết quả</source>
        <translation>結果</translation>
    </message>
    <message>
        <source>Không có thông tin kết quả.</source>
        <translation>沒有結果資訊。</translation>
    </message>
    <message>
        <source>Xong</source>
        <translation>完成</translation>
    </message>
    <message>
        <source>Chọn tất cả được phép</source>
        <translation>全選允許的項目</translation>
    </message>
    <message>
        <source>Bỏ chọn</source>
        <translation>取消選取</translation>
    </message>
    <message>
        <source>Chưa có gì bị xoá. Trước khi xoá luôn có danh sách chính xác các mục để xem lại và xác nhận.</source>
        <translation>尚未刪除任何內容。刪除任何內容之前，一定會先列出確切的項目清單供您檢查與確認。</translation>
    </message>
    <message>
        <source>Xoá vĩnh viễn các mục bạn đã bỏ vào Thùng rác; không thể tạo lại hoặc khôi phục từ Thùng rác.</source>
        <translation>永久刪除您放入垃圾桶的項目；它們無法重新產生，也無法從垃圾桶復原。</translation>
    </message>
    <message>
        <source>Xem và chọn</source>
        <translation>檢查並選取</translation>
    </message>
    <message>
        <source>Dữ liệu được bảo vệ</source>
        <translation>受保護的資料</translation>
    </message>
    <message>
        <source>Chưa kiểm tra được</source>
        <translation>暫時無法檢查</translation>
    </message>
    <message>
        <source>Lần tìm này không thấy mục nào. Điều đó chưa đủ để kết luận máy sạch, vì có thể một số thư mục chưa được cấp quyền đọc.</source>
        <translation>此次搜尋未找到任何項目。這不足以斷定電腦已經乾淨，因為部分資料夾可能未獲得讀取權限。</translation>
    </message>
    <message>
        <source>Không có mục nào</source>
        <translation>沒有項目</translation>
    </message>
    <message>
        <source>• %1 (%2) — %3</source>
        <translation>• %1（%2）— %3</translation>
    </message>
    <message>
        <source>Bộ nhớ đệm, nhật ký và dữ liệu tạm mà macOS hoặc ứng dụng tự tạo lại khi cần.</source>
        <translation>系統或應用程式在需要時會自行重新產生的快取、記錄檔與暫存資料。</translation>
    </message>
    <message>
        <source>Xoá xong không mất tài liệu cá nhân, nhưng ứng dụng có thể chậm hơn một lần đầu khi tạo lại. Nội dung bị xoá vĩnh viễn, không lấy lại từ Thùng rác.</source>
        <translation>刪除它們不會遺失個人文件，但應用程式重新產生時可能會慢一次。內容會永久刪除，無法從垃圾桶復原。</translation>
    </message>
    <message>
        <source>Cần xem lại</source>
        <translation>需要檢查</translation>
    </message>
    <message>
        <source>Dữ liệu có thể còn hữu ích, ví dụ bản sao lưu thiết bị hoặc dữ liệu công cụ lập trình.</source>
        <translation>可能仍有用的資料，例如裝置備份或開發者工具資料。</translation>
    </message>
    <message>
        <source>Chỉ chuyển vào Thùng rác, có thể lấy lại. Nên xem từng mục trước khi quyết định.</source>
        <translation>僅移至垃圾桶，因此可以復原。決定前請逐項檢查。</translation>
    </message>
    <message>
        <source>Được bảo vệ</source>
        <translation>受保護</translation>
    </message>
    <message>
        <source>Dữ liệu hệ thống hoặc ứng dụng cần để hoạt động.</source>
        <translation>系統或應用程式運作所需的資料。</translation>
    </message>
    <message>
        <source>Vantrel không cho xoá các mục này.</source>
        <translation>Vantrel 不允許刪除這些項目。</translation>
    </message>
    <message>
        <source>Xem danh sách</source>
        <translation>檢視清單</translation>
    </message>
    <message>
        <source>Ẩn lý do</source>
        <translation>隱藏原因</translation>
    </message>
    <message>
        <source>Vì sao?</source>
        <translation>為什麼？</translation>
    </message>
    <message>
        <source>Ổ đĩa còn %1 trống</source>
        <translation>磁碟可用 %1</translation>
    </message>
    <message>
        <source>Đã dùng %1 trên tổng %2.</source>
        <translation>已用 %1，共 %2。</translation>
    </message>
    <message>
        <source>Đang tìm…</source>
        <translation>正在搜尋…</translation>
    </message>
    <message>
        <source>Tìm lại</source>
        <translation>重新搜尋</translation>
    </message>
    <message>
        <source>Tìm những gì đang chiếm chỗ</source>
        <translation>找出佔用空間的內容</translation>
    </message>
    <message>
        <source>Đã thấy %1 có thể tạo lại, đang tìm tiếp…</source>
        <translation>已找到 %1 可重新產生的資料，仍在搜尋…</translation>
    </message>
    <message>
        <source>Việc này chỉ đọc dung lượng, chưa xoá gì.</source>
        <translation>只會讀取大小；不會刪除任何內容。</translation>
    </message>
    <message>
        <source>Chỉ để xem. Vantrel không cho xoá các mục này.</source>
        <translation>僅供檢視。Vantrel 不允許刪除這些項目。</translation>
    </message>
    <message>
        <source>Chọn các mục muốn xử lý. Chưa mục nào được chọn sẵn.</source>
        <translation>請選取要處理的項目。預設不會選取任何項目。</translation>
    </message>
    <message>
        <source>Chọn mục để tiếp tục</source>
        <translation>選取項目以繼續</translation>
    </message>
    <message>
        <source>Các mục dưới đây được chuyển vào Thùng rác và có thể lấy lại. Dung lượng chỉ được giải phóng khi dọn Thùng rác.</source>
        <translation>以下項目將移至垃圾桶，可以復原。清空垃圾桶後才會釋放空間。</translation>
    </message>
    <message>
        <source>Nội dung Thùng rác đã chọn sẽ bị xoá vĩnh viễn. Không khôi phục được từ Thùng rác.</source>
        <translation>所選垃圾桶的內容將永久刪除，無法從垃圾桶復原。</translation>
    </message>
    <message>
        <source>Nội dung các mục dưới đây sẽ bị xoá vĩnh viễn và không lấy lại được từ Thùng rác. Chính các thư mục này vẫn được giữ, ứng dụng sẽ tạo lại nội dung khi cần.</source>
        <translation>以下項目的內容將永久刪除，無法從垃圾桶復原。資料夾本身會保留；應用程式需要時會重新產生其內容。</translation>
    </message>
    <message>
        <source>Đã xoá vĩnh viễn ~%1 (đo lại sau khi xoá).</source>
        <translation>已永久刪除約 %1（刪除後重新測量）。</translation>
    </message>
    <message>
        <source>Đã chuyển vào Thùng rác ~%1. Chỗ chỉ được giải phóng khi dọn Thùng rác.</source>
        <translation>已將約 %1 移至垃圾桶。清空垃圾桶後才會釋放空間。</translation>
    </message>
    <message>
        <source>Không có mục nào được xử lý.</source>
        <translation>未處理任何項目。</translation>
    </message>
    <message>
        <source>• %1</source>
        <translation>• %1</translation>
    </message>
    <message>
        <source>Dung lượng trống: %1 → %2 (%3). macOS có thể cập nhật chậm vài giây.</source>
        <translation>可用空間：%1 → %2（%3）。系統可能需要幾秒鐘才會更新。</translation>
    </message>
    <message>
        <source>Đang xoá %1…</source>
        <translation>正在刪除 %1…</translation>
    </message>
    <message>
        <source>Hiện trong Finder</source>
        <translation>在檔案管理員中顯示</translation>
    </message>
    <message>
        <source>Đã có trong giỏ</source>
        <translation>已在待刪除清單中</translation>
    </message>
    <message>
        <source>Thêm vào giỏ chờ xoá</source>
        <translation>加入待刪除清單</translation>
    </message>
    <message>
        <source>Xem nhanh</source>
        <translation>預覽</translation>
    </message>
    <message>
        <source>Giữ lại</source>
        <translation>保留</translation>
    </message>
    <message>
        <source>Đổi thư mục…</source>
        <translation>變更資料夾…</translation>
    </message>
    <message>
        <source>Tệp ≥ %1 MB</source>
        <translation>≥ %1 MB 的檔案</translation>
    </message>
    <message>
        <source>Dừng tìm</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Chỉ nhóm các tệp giống hệt nhau từng byte (so bằng SHA-256). Bỏ qua ~/Library, tệp ẩn và nội dung bên trong gói (.app, thư viện Ảnh).</source>
        <translation>只有逐位元組完全相同的檔案才會歸為一組（以 SHA-256 比對）。會略過隱藏的檔案與資料夾。</translation>
    </message>
    <message>
        <source>Chọn hết, giữ bản mới nhất</source>
        <translation>全選，保留最新的</translation>
    </message>
    <message>
        <source>Không tìm thấy tệp trùng lặp nào.</source>
        <translation>找不到重複檔案。</translation>
    </message>
    <message>
        <source>Tìm trùng lặp</source>
        <translation>尋找重複檔案</translation>
    </message>
    <message>
        <source>Chuyển vào Thùng rác (%1)</source>
        <translation>移至垃圾桶（%1）</translation>
    </message>
    <message>
        <source>Chọn một ứng dụng để xem tệp liên quan và gỡ sạch.</source>
        <translation>選擇一個應用程式以查看其相關檔案，並將其完整解除安裝。</translation>
    </message>
    <message>
        <source>App của Apple được ẩn (không gỡ được).</source>
        <translation>已隱藏系統應用程式（它們無法解除安裝）。</translation>
    </message>
    <message>
        <source>CÂN NHẮC · VÀO THÙNG RÁC</source>
        <translation>需檢查 · 移至垃圾桶</translation>
    </message>
    <message>
        <source>Một số dung lượng chưa đo đầy đủ. Tổng hiển thị có thể thiếu.</source>
        <translation>部分大小未完整測量。顯示的總計可能偏低。</translation>
    </message>
    <message>
        <source>Dữ liệu liên quan — tuỳ chọn</source>
        <translation>相關資料——選用</translation>
    </message>
    <message>
        <source>Mặc định chỉ gỡ ứng dụng. Chọn thêm dữ liệu nếu bạn muốn bỏ cả cài đặt hoặc tài liệu trong app; có thể để lại để dùng khi cài lại.</source>
        <translation>預設只會解除安裝應用程式本身。若也想移除其設定或文件，請一併選取這些資料；您也可以保留它們以便重新安裝。</translation>
    </message>
    <message>
        <source>Không tìm thấy tệp liên quan.</source>
        <translation>找不到相關檔案。</translation>
    </message>
    <message>
        <source>Gỡ ứng dụng</source>
        <translation>解除安裝</translation>
    </message>
    <message>
        <source>%1 · v%2</source>
        <translation>%1 · v%2</translation>
    </message>
    <message>
        <source>Ổ ngoài: %1 — gỡ app giải phóng ổ ngoài; tệp liên quan ~/Library vẫn nằm ở ổ chính</source>
        <translation>外接磁碟：%1——解除安裝會釋放外接磁碟的空間；家目錄中的相關檔案仍在主磁碟上</translation>
    </message>
    <message>
        <source>Ổ chính: %1</source>
        <translation>主磁碟：%1</translation>
    </message>
    <message>
        <source>TỆP LIÊN QUAN %1</source>
        <translation>相關檔案 %1</translation>
    </message>
    <message>
        <source>Gỡ = app + tệp đã chọn vào Thùng rác. Tổng ~%1</source>
        <translation>解除安裝 = 應用程式 + 所選檔案移至垃圾桶。總計約 %1</translation>
    </message>
    <message>
        <source>Đang đọc ứng dụng…</source>
        <translation>正在讀取應用程式…</translation>
    </message>
    <message>
        <source>Không có app nào quá 6 tháng chưa mở.</source>
        <translation>沒有超過 6 個月未開啟的應用程式。</translation>
    </message>
    <message>
        <source>Không tìm thấy ứng dụng khớp bộ lọc. Hãy thử tên khác hoặc chọn tất cả ổ đĩa.</source>
        <translation>沒有符合篩選條件的應用程式。請嘗試其他名稱或選擇所有磁碟。</translation>
    </message>
    <message>
        <source>ÍT DÙNG</source>
        <translation>很少使用</translation>
    </message>
    <message>
        <source>Tìm theo tên / bundle id</source>
        <translation>依名稱／應用程式 ID 搜尋</translation>
    </message>
    <message>
        <source>Đang xử lý…</source>
        <translation>正在處理…</translation>
    </message>
    <message>
        <source>Dừng chờ</source>
        <translation>停止等待</translation>
    </message>
    <message>
        <source>Ổ:</source>
        <translation>磁碟：</translation>
    </message>
    <message>
        <source>Dữ liệu còn sót của app đã gỡ</source>
        <translation>已移除的應用程式留下的資料</translation>
    </message>
    <message>
        <source>Đoán theo tên/bundle id không khớp app nào đã cài — CÂN NHẮC, chỉ chuyển vào Thùng rác.</source>
        <translation>根據與任何已安裝應用程式都不相符的名稱／應用程式 ID 推測——需檢查，僅移至垃圾桶。</translation>
    </message>
    <message>
        <source>Hiện mục &lt; 1 MB</source>
        <translation>顯示 &lt; 1 MB 的項目</translation>
    </message>
    <message>
        <source>Một số mục chưa đọc đầy đủ; dung lượng bằng 0 không được dùng để kết luận chúng rỗng.</source>
        <translation>部分項目無法完整讀取；大小為 0 並不代表它們是空的。</translation>
    </message>
    <message>
        <source>Hiện lựa chọn</source>
        <translation>顯示已選取</translation>
    </message>
    <message>
        <source>Bỏ chọn tất cả</source>
        <translation>全部取消選取</translation>
    </message>
    <message>
        <source>Đang tìm dữ liệu còn sót…</source>
        <translation>正在尋找殘留資料…</translation>
    </message>
    <message>
        <source>Không có mục nào.</source>
        <translation>沒有項目。</translation>
    </message>
    <message>
        <source>Phần cứng</source>
        <translation>硬體</translation>
    </message>
    <message>
        <source>Pin</source>
        <translation>電池</translation>
    </message>
    <message>
        <source>tải</source>
        <translation>負載</translation>
    </message>
    <message>
        <source>3 phút gần nhất</source>
        <translation>最近 3 分鐘</translation>
    </message>
    <message>
        <source>Dùng nhiều CPU nhất</source>
        <translation>處理器用量最高</translation>
    </message>
    <message>
        <source>Ứng dụng / tiến trình</source>
        <translation>應用程式／程序</translation>
    </message>
    <message>
        <source>% CPU</source>
        <translation>% CPU</translation>
    </message>
    <message>
        <source>Đang đọc…</source>
        <translation>正在讀取…</translation>
    </message>
    <message>
        <source>% tính trên 1 lõi (có thể &gt;100% khi dùng nhiều lõi), gom helper theo app. Cập nhật 6 giây/lần.</source>
        <translation>單一核心的百分比（使用多個核心時可能超過 100%），輔助程序會歸入其所屬的應用程式。每 6 秒更新一次。</translation>
    </message>
    <message>
        <source>Bộ nhớ (RAM)</source>
        <translation>記憶體（RAM）</translation>
    </message>
    <message>
        <source>Top app</source>
        <translation>用量最高的應用程式</translation>
    </message>
    <message>
        <source>Tải xuống</source>
        <translation>下載</translation>
    </message>
    <message>
        <source>Tải lên</source>
        <translation>上傳</translation>
    </message>
    <message>
        <source>Tính từ `netstat -ib` mỗi 2 giây, mọi giao diện trừ loopback. Không gọi mạng ra ngoài.</source>
        <translation>每 2 秒根據核心的網路介面計數器（/sys/class/net）計算，包含 loopback 以外的所有介面。不會進行任何對外的網路連線。</translation>
    </message>
    <message>
        <source>Đo lại mỗi 30 giây khi trang đang mở</source>
        <translation>頁面開啟期間每 30 秒重新測量一次</translation>
    </message>
    <message>
        <source>Khởi động lại: menu Apple → Restart. App không tự restart máy.</source>
        <translation>若要重新開機：桌面環境的電源選單 → 重新開機。本應用程式絕不會自行將電腦重新開機。</translation>
    </message>
    <message>
        <source>Không có ổ tháo được nào.</source>
        <translation>沒有卸除式磁碟。</translation>
    </message>
    <message>
        <source>Đóng các tệp đang mở trên ổ trước. Không tháo được nếu app còn dùng ổ.</source>
        <translation>請先關閉此磁碟上開啟的檔案。只要仍有應用程式在使用它，就無法退出。</translation>
    </message>
    <message>
        <source>CHƯA PHÂN LOẠI</source>
        <translation>未分類</translation>
    </message>
    <message>
        <source>ĐANG CHẠY</source>
        <translation>執行中</translation>
    </message>
    <message>
        <source>BẬT</source>
        <translation>開</translation>
    </message>
    <message>
        <source>ĐÃ TẮT</source>
        <translation>關</translation>
    </message>
    <message>
        <source>Cần quyền quản trị — macOS sẽ hỏi mật khẩu</source>
        <translation>需要管理員權限——polkit 會要求輸入密碼</translation>
    </message>
    <message>
        <source>Gỡ khỏi danh sách</source>
        <translation>從清單中移除</translation>
    </message>
    <message>
        <source>Tự mở khi đăng nhập; gỡ khỏi danh sách không gỡ app, mở tay vẫn chạy.</source>
        <translation>登入時開啟；從清單中移除不會解除安裝該應用程式，手動開啟時它仍會執行。</translation>
    </message>
    <message>
        <source>Dịch vụ nền (launchd)</source>
        <translation>背景服務（systemd）</translation>
    </message>
    <message>
        <source>Bỏ qua com.apple.*. Mục ~/Library tắt/bật ngay; mục /Library/* cần quyền quản trị: macOS sẽ hỏi mật khẩu rồi app chạy giúp (có sẵn nút sao chép lệnh nếu bạn muốn tự chạy).</source>
        <translation>您自己的 systemd 單元（~/.config/systemd/user）會立即切換；/etc/systemd 中的單元需要管理員權限：polkit 會要求輸入密碼，應用程式會替您執行指令（若您想自行執行，可用按鈕複製指令）。</translation>
    </message>
    <message>
        <source>Mở cùng máy (Login Items)</source>
        <translation>登入時開啟（自動啟動程式）</translation>
    </message>
    <message>
        <source>Danh sách từ System Events. App đăng ký qua SMAppService (macOS 13+) có thể không hiện ở đây — xem trong System Settings.</source>
        <translation>此清單來自自動啟動項目（~/.config/autostart 與 /etc/xdg/autostart）。以 systemd 服務啟動的應用程式不會顯示在此——請查看服務分頁。</translation>
    </message>
    <message>
        <source>Mở System Settings</source>
        <translation>開啟自動啟動設定</translation>
    </message>
    <message>
        <source>Ứng dụng không phản hồi</source>
        <translation>沒有回應的應用程式</translation>
    </message>
    <message>
        <source>Kiểm tra lại mỗi 3 giây khi tab đang mở. Thử Thoát trước; chỉ Buộc thoát khi app treo hẳn.</source>
        <translation>此分頁開啟期間每 3 秒重新檢查一次。請先嘗試「結束」；只有在應用程式確實當住時才強制結束。</translation>
    </message>
    <message>
        <source>Tiêu tốn tài nguyên nhất</source>
        <translation>資源用量最高的應用程式</translation>
    </message>
    <message>
        <source>Gom tiến trình con theo app. Cập nhật mỗi 3 giây khi tab đang mở. Thoát ứng dụng: dữ liệu chưa lưu có thể mất.</source>
        <translation>子程序會依應用程式分組。此分頁開啟期間每 3 秒更新一次。結束應用程式時，未儲存的資料可能會遺失。</translation>
    </message>
    <message>
        <source>Sắp xếp theo</source>
        <translation>排序依據</translation>
    </message>
    <message>
        <source>CPU của ứng dụng cộng theo các lõi nên có thể vượt 100%; CPU tổng ở trang Hệ thống được chuẩn hoá về 100%.</source>
        <translation>應用程式的 CPU 用量會依核心加總，因此可能超過 100%；「系統」頁面上的總 CPU 用量已換算為 100%。</translation>
    </message>
    <message>
        <source>Không đọc được (cần quyền Automation cho System Events): %1</source>
        <translation>無法讀取自動啟動程式：%1</translation>
    </message>
    <message>
        <source>Không kiểm tra được app treo trên hệ thống này. Xem Activity Monitor.</source>
        <translation>此系統無法檢查沒有回應的應用程式（需要 X11 工作階段）。請使用系統的工作管理員。</translation>
    </message>
    <message>
        <source>Không có app nào bị treo.</source>
        <translation>沒有當住的應用程式。</translation>
    </message>
    <message>
        <source>Vùng tăng nhiều nhất</source>
        <translation>成長最多的區域</translation>
    </message>
    <message>
        <source>Cần ít nhất 2 lần quét toàn diện cách nhau trên 1 giờ để so sánh. Mỗi lần quét, Vantrel ghi lại kích thước từng vùng (chỉ lưu trên máy này).</source>
        <translation>至少需要 2 次間隔超過 1 小時的完整掃描才能比較。每次掃描時，Vantrel 都會記錄各區域的大小（僅保存在這部電腦上）。</translation>
    </message>
    <message>
        <source>Chỉ so sánh vùng đo được ở cả hai lần. Vùng thiếu dữ liệu không được tính là 0.</source>
        <translation>只比較兩次都有測量的區域。沒有資料的區域不會算作 0。</translation>
    </message>
    <message>
        <source>Không vùng nào thay đổi quá 50 MB.</source>
        <translation>沒有任何區域的變化超過 50 MB。</translation>
    </message>
    <message>
        <source>Lịch sử dung lượng trống</source>
        <translation>可用空間歷史紀錄</translation>
    </message>
    <message>
        <source>Xuất báo cáo</source>
        <translation>匯出報告</translation>
    </message>
    <message>
        <source>Di chuột lên điểm để xem thời gian và dung lượng. Khoảng trống là lúc không có dữ liệu.</source>
        <translation>將滑鼠游標停在某個點上，即可查看其時間與可用空間。空白處表示沒有資料的時段。</translation>
    </message>
    <message>
        <source>Chưa có dữ liệu trong khoảng này. App ghi tối đa một điểm mỗi giờ khi đang chạy.</source>
        <translation>此範圍內尚無資料。應用程式執行時每小時最多記錄一個點。</translation>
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
        <translation>24 小時</translation>
    </message>
    <message>
        <source>%1 ngày</source>
        <translation>%1 天</translation>
    </message>
    <message>
        <source>Chưa đủ dữ liệu</source>
        <translation>資料不足</translation>
    </message>
    <message numerus="yes">
        <source>%n điểm trong khoảng đã chọn</source>
        <translation>
            <numerusform>所選範圍內有 %n 個點</numerusform>
        </translation>
    </message>
    <message>
        <source>So với lần quét %1</source>
        <translation>與 %1 的掃描相比</translation>
    </message>
    <message>
        <source>Quét dung lượng</source>
        <translation>掃描儲存空間</translation>
    </message>
    <message>
        <source>Phân loại theo quy tắc an toàn</source>
        <translation>依安全規則分類</translation>
    </message>
    <message>
        <source>Bắt đầu quét</source>
        <translation>開始掃描</translation>
    </message>
    <message>
        <source>Giải phóng nhanh</source>
        <translation>快速釋放空間</translation>
    </message>
    <message>
        <source>Cache &amp; log an toàn</source>
        <translation>安全的快取與記錄檔</translation>
    </message>
    <message>
        <source>KHUYÊN DÙNG</source>
        <translation>建議</translation>
    </message>
    <message>
        <source>có thể xem xét dọn</source>
        <translation>可檢查後清理</translation>
    </message>
    <message>
        <source>Xem &amp; dọn ngay</source>
        <translation>立即檢查並清理</translation>
    </message>
    <message>
        <source>Ổ đĩa &amp; phân vùng đang kết nối</source>
        <translation>已連接的磁碟與分割區</translation>
    </message>
    <message>
        <source>Quét ổ này</source>
        <translation>掃描此磁碟</translation>
    </message>
    <message>
        <source>Rác an toàn xoá được</source>
        <translation>可安全刪除</translation>
    </message>
    <message>
        <source>Cần cân nhắc</source>
        <translation>需要檢查</translation>
    </message>
    <message>
        <source>Không được xoá</source>
        <translation>不可刪除</translation>
    </message>
    <message>
        <source>Swap (hết khi restart)</source>
        <translation>磁碟上使用中的置換空間</translation>
    </message>
    <message>
        <source>Hệ thống &amp; dữ liệu khác</source>
        <translation>系統與其他資料</translation>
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
        <translation>上次掃描：</translation>
    </message>
    <message>
        <source>chưa quét</source>
        <translation>未掃描</translation>
    </message>
    <message numerus="yes">
        <source>%n mục khớp quy tắc</source>
        <translation>
            <numerusform>%n 個項目符合規則</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n thiết bị</source>
        <translation>
            <numerusform>%n 個裝置</numerusform>
        </translation>
    </message>
    <message>
        <source>Markdown (*.md)</source>
        <translation>Markdown (*.md)</translation>
    </message>
    <message>
        <source>Không ghi được báo cáo: %1</source>
        <translation>無法寫入報告：%1</translation>
    </message>
    <message>
        <source>Đã xuất báo cáo: %1</source>
        <translation>已匯出報告：%1</translation>
    </message>
    <message>
        <source>Bỏ khỏi giỏ chờ xoá</source>
        <translation>從待刪除清單中移除</translation>
    </message>
    <message>
        <source>Đã có trong giỏ chờ xoá qua %1</source>
        <translation>已透過 %1 加入待刪除清單</translation>
    </message>
    <message>
        <source>Bỏ hết</source>
        <translation>全部移除</translation>
    </message>
    <message>
        <source>Gom từ Bản đồ dung lượng và Tệp lớn để xem lại một chỗ. Xoá = chuyển vào Thùng rác (lấy lại được).</source>
        <translation>從空間地圖與大型檔案頁面收集而來，方便集中檢查。刪除 = 移至垃圾桶（可復原）。</translation>
    </message>
    <message>
        <source>Giỏ trống — bấm biểu tượng giỏ ở Bản đồ dung lượng hoặc Tệp lớn để thêm.</source>
        <translation>待刪除清單是空的——在空間地圖或大型檔案頁面按一下待刪除清單圖示即可加入項目。</translation>
    </message>
    <message>
        <source>
Vẫn lấy lại được cho tới khi bạn dọn Thùng rác.</source>
        <translation>
在清空垃圾桶之前，您仍可取回它們。</translation>
    </message>
    <message>
        <source>Chọn tất cả an toàn</source>
        <translation>全選安全項目</translation>
    </message>
    <message>
        <source>Đang quét…</source>
        <translation>正在掃描…</translation>
    </message>
    <message>
        <source>Cần cân nhắc khi xoá</source>
        <translation>需要檢查</translation>
    </message>
    <message>
        <source>CHUYỂN VÀO THÙNG RÁC</source>
        <translation>將移至垃圾桶</translation>
    </message>
    <message>
        <source>BỊ KHOÁ</source>
        <translation>已鎖定</translation>
    </message>
    <message>
        <source>Đã chọn %1</source>
        <translation>已選取 %1</translation>
    </message>
    <message>
        <source>Có thể tạo lại: %1 · Thùng rác: %2 · Cân nhắc: %3</source>
        <translation>可重新產生：%1 · 垃圾桶：%2 · 需檢查：%3</translation>
    </message>
    <message>
        <source>Dọn dẹp ngay (%1)</source>
        <translation>立即清理（%1）</translation>
    </message>
    <message>
        <source>Mục an toàn (%1): xoá VĨNH VIỄN nội dung cache/log, không khôi phục được từ Thùng rác.</source>
        <translation>安全項目（%1）：其快取／記錄檔內容會永久刪除，無法從垃圾桶復原。</translation>
    </message>
    <message>
        <source>
Mục cần cân nhắc (%1): chuyển vào Thùng rác — dọn Thùng rác mới giải phóng ổ đĩa. Bạn đã xem lý do từng mục chưa?</source>
        <translation>
需檢查的項目（%1）：移至垃圾桶——清空垃圾桶後才會釋放磁碟空間。您是否已閱讀每個項目的原因？</translation>
    </message>
    <message>
        <source>Xoá khoảng %1?</source>
        <translation>要刪除約 %1 嗎？</translation>
    </message>
    <message>
        <source>Xoá</source>
        <translation>刪除</translation>
    </message>
    <message>
        <source>KÍCH THƯỚC:</source>
        <translation>大小：</translation>
    </message>
    <message>
        <source>Ngưỡng quét</source>
        <translation>搜尋門檻</translation>
    </message>
    <message>
        <source>MỞ CUỐI:</source>
        <translation>上次開啟：</translation>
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
        <translation>尋找大型檔案</translation>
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
        <translation>&gt; 3 個月</translation>
    </message>
    <message>
        <source>&gt; 6 tháng</source>
        <translation>&gt; 6 個月</translation>
    </message>
    <message>
        <source>&gt; 1 năm</source>
        <translation>&gt; 1 年</translation>
    </message>
    <message>
        <source>Kết quả đang xem: ngưỡng &gt; %1 MB · quét %2</source>
        <translation>顯示的結果：門檻 &gt; %1 MB · 搜尋於 %2</translation>
    </message>
    <message>
        <source>Ngưỡng chỉ áp dụng khi bấm Quét. Bộ lọc bên dưới áp dụng ngay trên kết quả đã có; lựa chọn của tệp còn tồn tại được giữ lại.</source>
        <translation>門檻只在搜尋時生效。下方的篩選條件會立即套用到現有結果；仍存在的檔案會保留其選取狀態。</translation>
    </message>
    <message>
        <source>Đang tìm tệp lớn…</source>
        <translation>正在尋找大型檔案…</translation>
    </message>
    <message>
        <source>Quét chưa đầy đủ. Kiểm tra quyền truy cập; kết quả bên dưới có thể thiếu.</source>
        <translation>搜尋不完整。請檢查存取權限；下方結果可能缺少部分檔案。</translation>
    </message>
    <message>
        <source>Không có tệp nào khớp bộ lọc.</source>
        <translation>沒有符合篩選條件的檔案。</translation>
    </message>
    <message>
        <source>(chỉ tính tệp đang hiện theo bộ lọc)</source>
        <translation>（只計入篩選條件顯示的檔案）</translation>
    </message>
    <message>
        <source>Vẫn lấy lại được cho tới khi bạn dọn Thùng rác.</source>
        <translation>在清空垃圾桶之前，您仍可取回它們。</translation>
    </message>
    <message>
        <source>Bản đồ chưa đọc đầy đủ. Kiểm tra quyền truy cập; thư mục chưa đọc được có thể không xuất hiện.</source>
        <translation>未能完整讀取地圖。請檢查存取權限；無法讀取的資料夾可能未顯示。</translation>
    </message>
    <message>
        <source>Finder</source>
        <translation>檔案管理員</translation>
    </message>
    <message>
        <source>Quét lại</source>
        <translation>重新掃描</translation>
    </message>
    <message>
        <source>Chuyển sang ổ ngoài…</source>
        <translation>移至外接磁碟…</translation>
    </message>
    <message>
        <source>Bấm ô thư mục để vào sâu · chuột phải: Finder / thêm vào giỏ · viền trắng = đã trong giỏ</source>
        <translation>按一下資料夾方塊可深入查看 · 右鍵：檔案管理員／加入待刪除清單 · 白色邊框 = 已在待刪除清單中</translation>
    </message>
    <message>
        <source>Thứ tự dung lượng</source>
        <translation>依大小</translation>
    </message>
    <message>
        <source>Trang này chưa có trong phiên bản này.</source>
        <translation>此版本尚未提供這個頁面。</translation>
    </message>
    <message>
        <source>THƯ MỤC</source>
        <translation>資料夾</translation>
    </message>
    <message>
        <source>Cài đặt…</source>
        <translation>設定…</translation>
    </message>
    <message>
        <source>DUNG LƯỢNG</source>
        <translation>儲存空間</translation>
    </message>
    <message>
        <source>DỌN DẸP</source>
        <translation>清理</translation>
    </message>
    <message>
        <source>THEO DÕI</source>
        <translation>監控</translation>
    </message>
    <message>
        <source>Hiểu rõ trước khi dọn</source>
        <translation>清理前先了解</translation>
    </message>
    <message>
        <source>Ngưỡng ≥ %1 MB</source>
        <translation>門檻 ≥ %1 MB</translation>
    </message>
    <message>
        <source>Không đọc được dung lượng</source>
        <translation>無法讀取容量</translation>
    </message>
    <message>
        <source>Dung lượng trống</source>
        <translation>可用空間</translation>
    </message>
    <message>
        <source>Dung lượng ổ khởi động. Màu dùng ngưỡng mặc định: cảnh báo dưới 15%, nghiêm trọng dưới 5% hoặc 10 GB. Bấm để mở Vantrel.</source>
        <translation>家目錄所在磁碟的可用空間。顏色使用預設門檻：低於 15% 為警告，低於 5% 或 10 GB 為嚴重。按一下以開啟 Vantrel。</translation>
    </message>
    <message>
        <source>Thư mục cá nhân — không có quy tắc, hãy tự kiểm tra trước khi xoá (chuyển vào Thùng rác).</source>
        <translation>個人資料夾——沒有適用的規則，刪除前請自行檢查（會移至垃圾桶）。</translation>
    </message>
    <message>
        <source>MÔI TRƯỜNG LẬP TRÌNH</source>
        <translation>開發環境</translation>
    </message>
    <message numerus="yes">
        <source>%n mục lỗi: %1</source>
        <translation>
            <numerusform>%n 個項目失敗：%1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>bỏ qua %n thư mục đang được dùng</source>
        <translation>
            <numerusform>已略過 %n 個使用中的資料夾</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>bỏ qua %n mục: %1</source>
        <translation>
            <numerusform>已略過 %n 個項目：%1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source> (+%n lỗi khác)</source>
        <translation>
            <numerusform>（另有 %n 個錯誤）</numerusform>
        </translation>
    </message>
    <message>
        <source>Video / project (CapCut, Final Cut).</source>
        <translation>影片與影片剪輯專案。</translation>
    </message>
    <message numerus="yes">
        <source>Đang chuyển %n mục vào Thùng rác…</source>
        <translation>
            <numerusform>正在將 %n 個項目移至垃圾桶…</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n app · %1</source>
        <translation>
            <numerusform>%n 個應用程式 · %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 sẽ được gỡ bằng Flatpak (không qua Thùng rác; cài lại được từ kho Flatpak). %n tệp liên quan đã chọn sẽ vào Thùng rác — còn lấy lại được cho tới khi bạn dọn Thùng rác.</source>
        <translation>
            <numerusform>%1 將透過 Flatpak 解除安裝（不經過垃圾桶；可從其 Flatpak 存放庫重新安裝）。所選的 %n 個相關檔案將移至垃圾桶——清空垃圾桶前都可復原。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Vantrel không tự gỡ gói của hệ thống. Hãy gỡ bằng lệnh %1 (cần mật khẩu của bạn). %n tệp liên quan đã chọn sẽ vào Thùng rác — còn lấy lại được cho tới khi bạn dọn Thùng rác.</source>
        <translation>
            <numerusform>Vantrel 不會自行移除系統套件。請使用指令 %1 移除（需要您的密碼）。所選的 %n 個相關檔案將移至垃圾桶——清空垃圾桶前都可復原。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>App và %n tệp liên quan đã chọn sẽ vào Thùng rác — còn lấy lại được cho tới khi bạn dọn Thùng rác.</source>
        <translation>
            <numerusform>應用程式與所選的 %n 個相關檔案將移至垃圾桶——清空垃圾桶前都可復原。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Đã chuyển %n mục liên quan của %1 vào Thùng rác. Gói của ứng dụng vẫn còn: hãy gỡ bằng lệnh %2 (cần mật khẩu của bạn).</source>
        <translation>
            <numerusform>已將 %1 的 %n 個相關項目移至垃圾桶。應用程式的套件仍在：請使用指令 %2 移除（需要您的密碼）。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Đã gỡ %1 và chuyển %n mục liên quan vào Thùng rác.</source>
        <translation>
            <numerusform>已解除安裝 %1，並將 %n 個相關項目移至垃圾桶。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Đã chuyển liên kết %1 và %n mục liên quan vào Thùng rác — chỉ liên kết được chuyển, thư mục thật %2 vẫn giữ nguyên.</source>
        <translation>
            <numerusform>已將連結 %1 與 %n 個相關項目移至垃圾桶——只移動了連結；實際的資料夾 %2 保持原樣。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Đã chuyển %1 và %n mục liên quan vào Thùng rác. Chỉ giải phóng chỗ sau khi dọn Thùng rác.</source>
        <translation>
            <numerusform>已將 %1 與 %n 個相關項目移至垃圾桶。清空垃圾桶後才會釋放空間。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source> %n mục chưa xử lý được.</source>
        <translation>
            <numerusform>有 %n 個項目無法處理。</numerusform>
        </translation>
    </message>
    <message>
        <source>Chuyển “%1” (%2) vào Thùng rác?</source>
        <translation>要將「%1」（%2）移至垃圾桶嗎？</translation>
    </message>
    <message numerus="yes">
        <source>Chuyển %n mục (%1) vào Thùng rác?</source>
        <translation>
            <numerusform>要將 %n 個項目（%1）移至垃圾桶嗎？</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Đã chuyển %n mục vào Thùng rác. Chỉ giải phóng chỗ sau khi dọn Thùng rác.</source>
        <translation>
            <numerusform>已將 %n 個項目移至垃圾桶。清空垃圾桶後才會釋放空間。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source> %n mục lỗi, vẫn giữ trong danh sách.</source>
        <translation>
            <numerusform>有 %n 個項目失敗，仍保留在清單中。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n bản · mỗi bản %1</source>
        <translation>
            <numerusform>%n 個複本 · 每個 %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Đã duyệt %n tệp…</source>
        <translation>
            <numerusform>已檢查 %n 個檔案…</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>So sánh nội dung %n tệp cùng kích thước…</source>
        <translation>
            <numerusform>正在比對 %n 個大小相同的檔案內容…</numerusform>
        </translation>
    </message>
    <message>
        <source>Chuyển bản trùng lặp “%1” vào Thùng rác?</source>
        <translation>要將重複檔案「%1」移至垃圾桶嗎？</translation>
    </message>
    <message numerus="yes">
        <source>Chuyển %n tệp trùng lặp vào Thùng rác?</source>
        <translation>
            <numerusform>要將 %n 個重複檔案移至垃圾桶嗎？</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Đã chuyển %n tệp vào Thùng rác. Chỉ giải phóng chỗ sau khi dọn Thùng rác.</source>
        <translation>
            <numerusform>已將 %n 個檔案移至垃圾桶。清空垃圾桶後才會釋放空間。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source> Bỏ qua %n tệp vì dữ liệu thay đổi, không đọc được hoặc không có quyền.</source>
        <translation>
            <numerusform>已略過 %n 個檔案，因為其資料已變更、無法讀取或權限遭拒。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n tiến trình</source>
        <translation>
            <numerusform>%n 個程序</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>

Quét chưa đầy đủ: %n thư mục không đọc được đầy đủ. Các tổng dưới đây có thể thiếu.
</source>
        <translation>
            <numerusform>

掃描不完整：有 %n 個資料夾無法完整讀取。以下總計可能偏低。
</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>- %n app (không tính app Apple), tổng %1
</source>
        <translation>
            <numerusform>- %n 個應用程式（不含系統應用程式），共 %1
</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>- Chưa mở &gt; 6 tháng: %n app. App không rõ ngày mở không được tính vào nhóm này.
</source>
        <translation>
            <numerusform>- 超過 6 個月未開啟：%n 個應用程式。上次使用時間不明的應用程式不計入。
</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 · %n mục</source>
        <translation>
            <numerusform>%1 · %n 個項目</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Tiếp tục (%n mục, ~%1)</source>
        <translation>
            <numerusform>繼續（%n 個項目，約 %1）</numerusform>
        </translation>
    </message>
    <message>
        <source>Chuyển “%1” (~%2) vào Thùng rác?</source>
        <translation>要將「%1」（約 %2）移至垃圾桶嗎？</translation>
    </message>
    <message numerus="yes">
        <source>Chuyển %n mục (~%1) vào Thùng rác?</source>
        <translation>
            <numerusform>要將 %n 個項目（約 %1）移至垃圾桶嗎？</numerusform>
        </translation>
    </message>
    <message>
        <source>Xoá vĩnh viễn “%1” (~%2)?</source>
        <translation>要永久刪除「%1」（約 %2）嗎？</translation>
    </message>
    <message numerus="yes">
        <source>Xoá vĩnh viễn %n mục (~%1)?</source>
        <translation>
            <numerusform>要永久刪除 %n 個項目（約 %1）嗎？</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Bỏ qua %n thư mục đang được dùng.</source>
        <translation>
            <numerusform>已略過 %n 個使用中的資料夾。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Bỏ qua %n mục:</source>
        <translation>
            <numerusform>已略過 %n 個項目：</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n mục chưa xử lý được:</source>
        <translation>
            <numerusform>有 %n 個項目無法處理：</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n nhóm · có thể giải phóng %1</source>
        <translation>
            <numerusform>%n 個群組 · 可釋放 %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n ứng dụng</source>
        <translation>
            <numerusform>%n 個應用程式</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n mục đã chọn đang bị ẩn và sẽ không được xử lý.</source>
        <translation>
            <numerusform>有 %n 個已選取的項目被隱藏，不會被處理。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n mục · %1</source>
        <translation>
            <numerusform>%n 個項目 · %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Xoá VĨNH VIỄN nội dung %n thùng rác:
</source>
        <translation>
            <numerusform>將永久刪除 %n 個垃圾桶資料夾的內容：
</numerusform>
        </translation>
    </message>
    <message>
        <source>Đã dừng quét; kết quả bên dưới chỉ gồm các tệp tìm thấy trước khi dừng.</source>
        <translation>已停止搜尋；下方結果僅包含停止前找到的檔案。</translation>
    </message>
    <message numerus="yes">
        <source>Đã chọn %n tệp · %1</source>
        <translation>
            <numerusform>已選取 %n 個檔案 · %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Chuyển “%1” vào Thùng rác?</source>
        <translation>要將「%1」移至垃圾桶嗎？</translation>
    </message>
    <message numerus="yes">
        <source>Chuyển %n tệp vào Thùng rác?</source>
        <translation>
            <numerusform>要將 %n 個檔案移至垃圾桶嗎？</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Có %n thư mục chưa đọc đầy đủ. Dung lượng quét có thể thiếu; kiểm tra quyền truy cập.</source>
        <translation>
            <numerusform>有 %n 個資料夾無法完整讀取。掃描所得的大小可能偏低；請檢查存取權限。</numerusform>
        </translation>
    </message>
    <message>
        <source>Không lưu được cài đặt vào %1 (%2); thay đổi chưa được lưu.</source>
        <translation>無法將設定儲存到 %1（%2）；變更尚未儲存。</translation>
    </message>
    <message>
        <source> Không biết chắc %1 có đang chạy không; hãy tự thoát ứng dụng trước khi tiếp tục.</source>
        <translation> 無法確定 %1 是否正在執行；請先自行結束該應用程式再繼續。</translation>
    </message>
    <message>
        <source>Tên gói “%1” của %2 không hợp lệ; Vantrel không gỡ ứng dụng này và không đưa ra lệnh gỡ.</source>
        <translation>%2 的套件名稱「%1」無效；Vantrel 不會解除安裝此應用程式，也不提供移除指令。</translation>
    </message>
    <message>
        <source>%1 đã bị dừng trước khi xong.</source>
        <translation>%1 在完成前已被停止。</translation>
    </message>
    <message>
        <source>%1 không trả lời kịp thời gian cho phép nên đã bị dừng.</source>
        <translation>%1 未在允許的時間內完成，已被停止。</translation>
    </message>
    <message>
        <source>%1 in ra quá nhiều nội dung nên đã bị dừng.</source>
        <translation>%1 輸出的內容過多，已被停止。</translation>
    </message>
    <message>
        <source>Không chạy được %1.</source>
        <translation>無法執行 %1。</translation>
    </message>
    <message>
        <source>CÂN NHẮC · GỠ BẰNG FLATPAK</source>
        <translation>需檢查 · 由 FLATPAK 解除安裝</translation>
    </message>
    <message>
        <source>GỠ BẰNG TRÌNH QUẢN LÝ GÓI</source>
        <translation>用套件管理程式解除安裝</translation>
    </message>
    <message>
        <source>KHÔNG GỠ ĐƯỢC</source>
        <translation>無法解除安裝</translation>
    </message>
    <message>
        <source>Gỡ = Flatpak gỡ app, tệp đã chọn vào Thùng rác. Tổng ~%1</source>
        <translation>解除安裝 = 由 Flatpak 移除應用程式，所選檔案移至垃圾桶。共約 %1</translation>
    </message>
    <message>
        <source>Nút Gỡ chỉ chuyển tệp đã chọn vào Thùng rác (~%1); gói gỡ bằng lệnh ở trên.</source>
        <translation>解除安裝按鈕只會把所選檔案移至垃圾桶（約 %1）；套件請用上方的指令移除。</translation>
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
        <translation>靜態</translation>
    </message>
    <message>
        <source>TỰ SINH</source>
        <translation>自動產生</translation>
    </message>
    <message>
        <source>ĐÃ CHẶN</source>
        <translation>已遮蔽</translation>
    </message>
    <message>
        <source>GIÁN TIẾP</source>
        <translation>間接</translation>
    </message>
    <message>
        <source>BÍ DANH</source>
        <translation>別名</translation>
    </message>
    <message>
        <source>TẠM THỜI</source>
        <translation>臨時</translation>
    </message>
    <message>
        <source>LIÊN KẾT</source>
        <translation>已連結</translation>
    </message>
    <message>
        <source>Không có trình quản lý dịch vụ của người dùng (systemd --user) đang chạy; chỉ hiện dịch vụ hệ thống.</source>
        <translation>使用者服務管理員（systemd --user）未執行；僅顯示系統服務。</translation>
    </message>
    <message>
        <source>Thành phần của hệ thống; tắt có thể làm máy không khởi động hoặc không đăng nhập được.</source>
        <translation>系統元件；停用後電腦可能無法啟動或無法登入。</translation>
    </message>
    <message>
        <source>Quản lý mạng; tắt thì mất kết nối mạng và Wi-Fi.</source>
        <translation>管理網路；停用後將失去網路與 Wi-Fi 連線。</translation>
    </message>
    <message>
        <source>Màn hình đăng nhập; tắt thì không vào được giao diện đồ hoạ.</source>
        <translation>登入畫面；停用後無法進入圖形桌面。</translation>
    </message>
    <message>
        <source>Máy chủ SSH; tắt thì không đăng nhập từ xa vào máy được.</source>
        <translation>SSH 伺服器；停用後無法遠端登入本機。</translation>
    </message>
    <message>
        <source>Dịch vụ in; tắt thì không in được.</source>
        <translation>列印服務；停用後無法列印。</translation>
    </message>
    <message>
        <source>Bluetooth; tắt thì chuột, bàn phím, tai nghe Bluetooth ngừng.</source>
        <translation>藍牙；停用後藍牙滑鼠、鍵盤和耳機將停止運作。</translation>
    </message>
    <message>
        <source>Âm thanh của phiên; tắt thì mất tiếng.</source>
        <translation>工作階段的聲音；停用後將沒有聲音。</translation>
    </message>
    <message>
        <source>Đồng bộ tệp; tắt thì tệp ngừng đồng bộ.</source>
        <translation>檔案同步；停用後檔案將停止同步。</translation>
    </message>
    <message>
        <source>VPN; tắt thì mất kết nối VPN.</source>
        <translation>VPN；停用後將失去 VPN 連線。</translation>
    </message>
    <message>
        <source>Chạy gói Snap; tắt thì ứng dụng Snap không chạy.</source>
        <translation>執行 Snap 套件；停用後 Snap 應用程式無法執行。</translation>
    </message>
    <message>
        <source>Thành phần Flatpak; tắt thì ứng dụng Flatpak có thể không chạy hoặc không cập nhật.</source>
        <translation>Flatpak 元件；停用後 Flatpak 應用程式可能無法執行或更新。</translation>
    </message>
    <message>
        <source>Tự kiểm tra/cài cập nhật; vẫn cập nhật tay được.</source>
        <translation>自動檢查並安裝更新；仍可手動更新。</translation>
    </message>
    <message>
        <source>Cần quyền quản trị, nhưng máy chưa cài pkexec — hãy sao chép lệnh và tự chạy.</source>
        <translation>需要管理員權限，但未安裝 pkexec——請複製指令自行執行。</translation>
    </message>
    <message>
        <source>Không mở được cài đặt khởi động: không có công cụ cài đặt của môi trường làm việc hay trình quản lý tệp nào.</source>
        <translation>無法開啟自動啟動設定：沒有桌面設定工具，也沒有檔案管理員。</translation>
    </message>
    <message>
        <source>Thời gian hoạt động</source>
        <translation>運作時間</translation>
    </message>
    <message>
        <source>Tổng quan nhanh</source>
        <translation>快速概覽</translation>
    </message>
    <message>
        <source>Ổ chính</source>
        <translation>家目錄磁碟</translation>
    </message>
    <message>
        <source>Ổ chính (%1)</source>
        <translation>家目錄磁碟 (%1)</translation>
    </message>
    <message>
        <source>Bộ nhớ đệm chung của ứng dụng</source>
        <translation>共用的應用程式快取</translation>
    </message>
    <message>
        <source>Các dòng cộng lại %1; phần nằm trong nhau không tính hai lần</source>
        <translation>各列合計 %1；相互巢狀的部分不重複計算</translation>
    </message>
    <message>
        <source>Tổng không gồm phần tính ở nhóm khác: %1</source>
        <translation>合計不含其他群組計入的部分：%1</translation>
    </message>
    <message>
        <source>gồm %1 trong Thùng rác</source>
        <translation>含垃圾桶中的 %1</translation>
    </message>
    <message>
        <source>không tính %1 trong Thùng rác</source>
        <translation>不含垃圾桶中的 %1</translation>
    </message>
    <message>
        <source>CHƯA CÓ QUY TẮC</source>
        <translation>無規則</translation>
    </message>
    <message>
        <source>CÁC MỤC NHỎ HƠN</source>
        <translation>較小的項目</translation>
    </message>
    <message>
        <source>Cách dùng:</source>
        <translation>用法：</translation>
    </message>
    <message>
        <source>Không có tuỳ chọn: mở Vantrel, hoặc đưa cửa sổ đang mở lên trước.</source>
        <translation>不帶選項：開啟 Vantrel，或將已開啟的視窗移到最前面。</translation>
    </message>
    <message>
        <source>Mở Vantrel và quét ổ đĩa.</source>
        <translation>開啟 Vantrel 並掃描磁碟。</translation>
    </message>
    <message>
        <source>In dung lượng trống của ổ chứa thư mục nhà rồi thoát.</source>
        <translation>輸出家目錄所在磁碟的可用空間，然後結束。</translation>
    </message>
    <message>
        <source>Cùng với --free-space: hiện dung lượng trống thành thông báo trên màn hình.</source>
        <translation>與 --free-space 一起使用：同時以桌面通知顯示可用空間。</translation>
    </message>
    <message>
        <source>Mở Vantrel ở một trang: %1.</source>
        <translation>在指定頁面開啟 Vantrel：%1。</translation>
    </message>
    <message>
        <source>In hướng dẫn này rồi thoát.</source>
        <translation>輸出此說明，然後結束。</translation>
    </message>
    <message>
        <source>In phiên bản rồi thoát.</source>
        <translation>輸出版本，然後結束。</translation>
    </message>
    <message>
        <source>Không có tuỳ chọn %1.</source>
        <translation>未知的選項：%1</translation>
    </message>
    <message>
        <source>Tuỳ chọn %1 chỉ dùng cùng với %2.</source>
        <translation>選項 %1 只能與 %2 一起使用。</translation>
    </message>
    <message>
        <source>Không hiện được thông báo: không có dịch vụ thông báo nào nhận nó.</source>
        <translation>無法顯示通知：沒有通知服務接收它。</translation>
    </message>
    <message>
        <source>Không tháo được %1: máy chưa cài %2 (gói %3).</source>
        <translation>無法退出 %1：未安裝 %2（套件 %3）。</translation>
    </message>
    <message>
        <source>Dọn dẹp ổ đĩa</source>
        <translation>磁碟清理工具</translation>
    </message>
    <message>
        <source>Xem dung lượng ổ đĩa đi đâu và giải phóng an toàn</source>
        <translation>查看磁碟空間的去向並安全釋放</translation>
    </message>
    <message>
        <source>dung lượng;ổ đĩa;dọn dẹp;bộ nhớ đệm;tệp lớn;tệp trùng lặp;gỡ ứng dụng;</source>
        <translation>磁碟空間;磁碟;清理;快取;大型檔案;重複檔案;解除安裝;</translation>
    </message>
    <message>
        <source>Quét ổ đĩa bằng Vantrel</source>
        <translation>使用 Vantrel 掃描</translation>
    </message>
    <message>
        <source>Vantrel đo bộ nhớ đệm, nhật ký, dữ liệu lập trình và các thư mục cá nhân trong thư mục nhà, xếp mỗi mục theo mức an toàn và chỉ xoá những gì bạn đã xem và xác nhận.</source>
        <translation>Vantrel 測量家目錄中的快取、記錄檔、開發資料和個人資料夾，依安全等級為每個發現分級，並且只刪除你已檢查並確認的內容。</translation>
    </message>
    <message>
        <source>Vantrel còn có bản đồ dung lượng, tệp lớn, tệp trùng lặp, gỡ ứng dụng cùng tệp còn sót, dịch vụ khởi động, theo dõi hệ thống và lịch sử dung lượng trống. Chương trình nhỏ vantrel-widget hiện dung lượng trống trên màn hình nền.</source>
        <translation>它還提供空間地圖、大型檔案、重複檔案、連同殘留檔案一起解除安裝 App、啟動服務、系統監視器和可用空間歷史。小型獨立程式 vantrel-widget 在桌面上顯示可用空間。</translation>
    </message>
    <message>
        <source>Dung lượng trống Vantrel</source>
        <translation>Vantrel 可用空間</translation>
    </message>
    <message>
        <source>Tiện ích dung lượng trống</source>
        <translation>可用空間小工具</translation>
    </message>
    <message>
        <source>Dung lượng trống của ổ chính. Bấm để mở Vantrel.</source>
        <translation>家目錄磁碟的可用空間。按一下即可開啟 Vantrel。</translation>
    </message>
    <message>
        <source>dung lượng trống;ổ đĩa;tiện ích;</source>
        <translation>可用空間;磁碟;小工具;</translation>
    </message>
    <message>
        <source>Cỡ của tiện ích: small hoặc medium (mặc định: cỡ chọn lần trước).</source>
        <translation>小工具大小：small 或 medium（預設：上次選擇的大小）。</translation>
    </message>
    <message>
        <source>Máy chưa cài systemctl (gói systemd): không liệt kê được dịch vụ khởi động.</source>
        <translation>未安裝 systemctl（套件 systemd）：無法列出啟動服務。</translation>
    </message>
    <message>
        <source>systemctl không trả lời kịp: danh sách chưa có dịch vụ hệ thống.</source>
        <translation>systemctl 未及時回應：清單中缺少系統服務。</translation>
    </message>
    <message>
        <source>systemctl không trả lời kịp: danh sách chưa có dịch vụ của phiên và của bạn.</source>
        <translation>systemctl 未及時回應：清單中缺少工作階段服務和您自己的服務。</translation>
    </message>
    <message>
        <source>Không liên lạc được với trình quản lý dịch vụ (systemd): không bật/tắt được dịch vụ ở đây, và không biết dịch vụ nào đang chạy.</source>
        <translation>無法連線服務管理員 (systemd)：無法在此開關服務，也不知道哪些服務正在執行。</translation>
    </message>
    <message>
        <source>Đang có một thao tác khác chạy; hãy thử lại khi nó xong.</source>
        <translation>另一項操作正在進行；請在其完成後重試。</translation>
    </message>
    <message numerus="yes">
        <source>Dọn sạch %n mục trong Thùng rác (~%1)?</source>
        <translation>
            <numerusform>要清空垃圾桶：%n 個項目（約 %1）嗎？</numerusform>
        </translation>
    </message>
    <message>
        <source>Đang đo Thùng rác…</source>
        <translation>正在計算垃圾桶大小…</translation>
    </message>
    <message>
        <source>Thùng rác đã trống.</source>
        <translation>垃圾桶已經是空的。</translation>
    </message>
    <message>
        <source>Không đọc được danh sách gói đã cài, nên chưa biết dữ liệu nào còn sót: chỉ liệt kê dữ liệu Flatpak và snap. Hãy thử lại sau.</source>
        <translation>無法讀取已安裝套件的清單，因此無法判斷哪些資料是殘留的：僅列出 Flatpak 和 snap 資料。請稍後再試。</translation>
    </message>
    <message numerus="yes">
        <source>Bỏ qua %n tệp siêu dữ liệu vượt giới hạn đọc: một số app có thể thiếu nhà phát hành.</source>
        <translation>
            <numerusform>已略過超出讀取上限的 %n 個中繼資料檔案：部分 App 可能缺少發行者。</numerusform>
        </translation>
    </message>
    <message>
        <source>Không đọc xong dữ liệu ứng dụng (%1).</source>
        <translation>未能讀完 App 資料（%1）。</translation>
    </message>
    <message>
        <source>Bản Vantrel này không có nguồn cập nhật nên không bao giờ kiểm tra cập nhật.</source>
        <translation>此 Vantrel 版本沒有更新來源，因此從不檢查更新。</translation>
    </message>
    <message>
        <source> Lối tắt của app cũng vào Thùng rác: %1.</source>
        <translation>App 的啟動器也會移至垃圾桶：%1。</translation>
    </message>
    <message>
        <source>Không đọc được dung lượng của ổ chứa %1.</source>
        <translation>無法讀取 %1 所在磁碟的空間。</translation>
    </message>
    <message>
        <source>Không nhận đối số %1.</source>
        <translation>非預期的引數：%1</translation>
    </message>
    <message>
        <source>Không mở được cửa sổ: không có màn hình nào (X11 hoặc Wayland) để hiện nó.</source>
        <translation>無法開啟視窗：沒有可顯示它的顯示器（X11 或 Wayland）。</translation>
    </message>
    <message>
        <source>Thư mục nhà %1 không có: cài đặt và lịch sử sẽ không được lưu.</source>
        <translation>家目錄 %1 不存在：設定與歷史記錄將不會儲存。</translation>
    </message>
    <message>
        <source>Tuỳ chọn %1 nhận một trong các giá trị: %2.</source>
        <translation>選項 %1 接受下列值之一：%2</translation>
    </message>
    <message>
        <source>Buộc thoát %1?</source>
        <translation>要強制結束 %1 嗎？</translation>
    </message>
    <message>
        <source>ứng dụng</source>
        <translation>應用程式</translation>
    </message>
    <message>
        <source>Tháo</source>
        <translation>退出</translation>
    </message>
    <message>
        <source>thuộc một chỗ gắn kết riêng (mount): để nguyên, không đụng tới nội dung</source>
        <translation>一個獨立的掛載點：保持原樣，未觸碰其中內容</translation>
    </message>
    <message>
        <source>Không đọc được thông tin gói đã cài, nên một số ứng dụng có thể thiếu thông tin và tệp liên quan.</source>
        <translation>無法讀取已安裝套件的資訊，部分 App 可能缺少資訊與相關檔案。</translation>
    </message>
    <message>
        <source>Không đọc được danh sách Flatpak đã cài, nên ứng dụng Flatpak có thể thiếu phiên bản.</source>
        <translation>無法讀取已安裝 Flatpak 的清單，Flatpak App 可能缺少版本。</translation>
    </message>
    <message>
        <source>Đã gửi lệnh thoát tới %1</source>
        <translation>已向 %1 送出結束要求</translation>
    </message>
    <message>
        <source>Đã gửi lệnh buộc thoát tới %1</source>
        <translation>已向 %1 送出強制結束要求</translation>
    </message>
    <message>
        <source>Không thoát được %1</source>
        <translation>無法結束 %1</translation>
    </message>
    <message>
        <source>Tắt %1?</source>
        <translation>要停用 %1 嗎？</translation>
    </message>
    <message>
        <source>Bật lại %1?</source>
        <translation>要重新啟用 %1 嗎？</translation>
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
        <translation>正在複製到外接磁碟… %1%</translation>
    </message>
    <message>
        <source>Đang kiểm tra nội dung bản sao… %1 %</source>
        <translation>正在檢查複本內容… %1%</translation>
    </message>
    <message>
        <source>Đang kiểm tra backup và bản sao… %1 %</source>
        <translation>正在檢查備份與複本… %1%</translation>
    </message>
    <message>
        <source>các mục đã đếm đều đã thay đổi kể từ lúc hỏi (được lấy lại, đổi tên hoặc thay bằng tệp khác) nên được giữ nguyên</source>
        <translation>詢問時統計的項目在此後都已變更（已還原、已重新命名或被其他檔案取代），因此均予保留</translation>
    </message>
    <message numerus="yes">
        <source>Thùng rác: xoá VĨNH VIỄN %n mục (~%1), không lấy lại được.</source>
        <translation>
            <numerusform>垃圾桶：%n 個項目（約 %1）會永久刪除，無法復原。</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 đã thay đổi trong lúc hỏi nên không được chuyển; hãy xem trạng thái hiện tại rồi thử lại.</source>
        <translation>%1 在詢問期間已有變更，因此未切換；請查看其目前狀態後重試。</translation>
    </message>
    <message>
        <source>Người dùng %1%</source>
        <translation>使用者 %1%</translation>
    </message>
    <message>
        <source>Hệ thống %1%</source>
        <translation>系統 %1%</translation>
    </message>
    <message>
        <source>Người dùng %1% · Hệ thống %2%</source>
        <translation>使用者 %1% · 系統 %2%</translation>
    </message>
    <message>
        <source>ỨNG DỤNG %1</source>
        <translation>應用程式 %1</translation>
    </message>
    <message>
        <source>Cache simulator.</source>
        <translation>模擬器快取。</translation>
    </message>
    <message>
        <source>Cache build React Native.</source>
        <translation>React Native 建置快取。</translation>
    </message>
    <message>
        <source>Cache Adobe.</source>
        <translation>Adobe 快取。</translation>
    </message>
    <message>
        <source>Cache VS Code.</source>
        <translation>VS Code 快取。</translation>
    </message>
    <message>
        <source>Cache app Claude.</source>
        <translation>Claude 應用程式快取。</translation>
    </message>
    <message>
        <source>Cache npm.</source>
        <translation>npm 快取。</translation>
    </message>
    <message>
        <source>Cache Python uv.</source>
        <translation>Python uv 快取。</translation>
    </message>
    <message>
        <source>Trace debug WorkBuddy.</source>
        <translation>WorkBuddy 偵錯追蹤記錄。</translation>
    </message>
    <message>
        <source>Credentials AWS.</source>
        <translation>AWS 憑證。</translation>
    </message>
</context>
</TS>
