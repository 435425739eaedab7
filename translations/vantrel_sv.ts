<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sv" sourcelanguage="vi">
<context>
    <name>Vantrel</name>
    <message>
        <source>Huỷ</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>Video cá nhân — xem lại trước khi xoá (chuyển vào Thùng rác).</source>
        <translation>Personlig video — granska innan du tar bort (flyttas till papperskorgen).</translation>
    </message>
    <message>
        <source>Bộ cài đặt</source>
        <translation>Installationsprogram</translation>
    </message>
    <message>
        <source>Bộ cài; thường xoá được sau khi đã cài, tải lại được từ nhà phát hành.</source>
        <translation>Installationsprogram; kan oftast tas bort efter installationen och hämtas igen från utgivaren.</translation>
    </message>
    <message>
        <source>Nén</source>
        <translation>Arkiv</translation>
    </message>
    <message>
        <source>Tệp nén; kiểm tra đã giải nén/sao lưu chưa trước khi xoá.</source>
        <translation>Komprimerad fil; kontrollera att den har packats upp/säkerhetskopierats innan du tar bort den.</translation>
    </message>
    <message>
        <source>Disk image</source>
        <translation>Diskavbild</translation>
    </message>
    <message>
        <source>Ổ đĩa ảo/máy ảo; xoá là mất dữ liệu trong máy ảo — kiểm tra kỹ.</source>
        <translation>Virtuell disk/virtuell maskin; tas den bort försvinner data i den virtuella maskinen — kontrollera noga.</translation>
    </message>
    <message>
        <source>Khác</source>
        <translation>Övrigt</translation>
    </message>
    <message>
        <source>Tệp cá nhân — không có quy tắc, hãy tự kiểm tra trước khi xoá (chuyển vào Thùng rác).</source>
        <translation>Personlig fil — ingen regel gäller, kontrollera den själv innan du tar bort den (flyttas till papperskorgen).</translation>
    </message>
    <message>
        <source>Bộ nhớ đệm người dùng &amp; ứng dụng</source>
        <translation>Användar- och programcachar</translation>
    </message>
    <message>
        <source>Dữ liệu lập trình viên &amp; Nhà phát triển</source>
        <translation>Utvecklardata</translation>
    </message>
    <message>
        <source>Nhật ký hệ thống &amp; Báo cáo lỗi</source>
        <translation>Systemloggar och kraschrapporter</translation>
    </message>
    <message>
        <source>Tệp đính kèm Mail</source>
        <translation>E-postbilagor</translation>
    </message>
    <message>
        <source>Build Xcode trong /private/tmp</source>
        <translation>Temporära filer och byggdata i /tmp</translation>
    </message>
    <message>
        <source>Thùng rác</source>
        <translation>Papperskorgen</translation>
    </message>
    <message>
        <source>Có thể tạo lại</source>
        <translation>Kan återskapas</translation>
    </message>
    <message>
        <source>CHẨN ĐOÁN</source>
        <translation>DIAGNOSTIK</translation>
    </message>
    <message>
        <source>TẢI LẠI ĐƯỢC</source>
        <translation>KAN HÄMTAS IGEN</translation>
    </message>
    <message>
        <source>NẰM NGOÀI THƯ MỤC HOME (~)</source>
        <translation>UTANFÖR HEMMAPPEN (~)</translation>
    </message>
    <message>
        <source>TÙY CHỌN CẦN TRỌNG</source>
        <translation>HANTERA VARSAMT</translation>
    </message>
    <message>
        <source>Đã xoá vĩnh viễn ~%1</source>
        <translation>Tog bort ~%1 permanent</translation>
    </message>
    <message>
        <source>Đã chuyển vào Thùng rác ~%1 (chỉ giải phóng chỗ khi dọn Thùng rác)</source>
        <translation>Flyttade ~%1 till papperskorgen (utrymmet frigörs först när papperskorgen töms)</translation>
    </message>
    <message>
        <source>Không có mục nào được xử lý</source>
        <translation>Inga objekt behandlades</translation>
    </message>
    <message>
        <source>dung lượng trống đo được %1 (macOS có thể cập nhật chậm)</source>
        <translation>uppmätt ledigt utrymme %1 (systemet kan uppdatera det med fördröjning)</translation>
    </message>
    <message>
        <source>chỉ đọc (quyền %1)</source>
        <translation>skrivskyddad (behörigheter %1)</translation>
    </message>
    <message>
        <source>thuộc %1, không phải tài khoản của bạn</source>
        <translation>ägs av %1, inte av ditt konto</translation>
    </message>
    <message>
        <source>tệp bị khoá (immutable)</source>
        <translation>filen är låst (oföränderlig)</translation>
    </message>
    <message>
        <source>+%1 macOS có thể giải phóng</source>
        <translation>+%1 som systemet kan frigöra</translation>
    </message>
    <message>
        <source>Tạm khoá vì có thể đang được dùng</source>
        <translation>Låst tills vidare eftersom den kan vara i bruk</translation>
    </message>
    <message>
        <source>Đang xoá…</source>
        <translation>Tar bort…</translation>
    </message>
    <message>
        <source>Chờ xoá</source>
        <translation>Väntar på att tas bort</translation>
    </message>
    <message>
        <source>Mở trong Finder</source>
        <translation>Visa i filhanteraren</translation>
    </message>
    <message>
        <source>có thể cần cấp Full Disk Access</source>
        <translation>läsbehörighet till mappen kan behövas</translation>
    </message>
    <message>
        <source>Không tìm thấy ứng dụng có tên tương ứng trong các thư mục đã kiểm tra. Dữ liệu này vẫn có thể đang được sử dụng; hãy kiểm tra trước khi chuyển vào Thùng rác.</source>
        <translation>Inget program med matchande namn hittades i de kontrollerade mapparna. Dessa data kan fortfarande vara i bruk; kontrollera dem innan du flyttar dem till papperskorgen.</translation>
    </message>
    <message>
        <source>Gói Homebrew. Dọn bằng `brew autoremove` và `brew cleanup -s`, đừng xoá tay.</source>
        <translation>Homebrew-paket. Rensa med `brew autoremove` och `brew cleanup -s`; ta inte bort för hand.</translation>
    </message>
    <message>
        <source>Có thư mục chỉ đọc (%1) nên không xoá được; dùng công cụ tạo ra cache này để dọn.</source>
        <translation>Innehåller en skrivskyddad mapp (%1) och kan därför inte tas bort; använd verktyget som skapade cachen för att rensa den.</translation>
    </message>
    <message>
        <source>Tình trạng dung lượng</source>
        <translation>Lagringsstatus</translation>
    </message>
    <message>
        <source>Tổng quan ổ đĩa</source>
        <translation>Disköversikt</translation>
    </message>
    <message>
        <source>Bản đồ dung lượng</source>
        <translation>Utrymmeskarta</translation>
    </message>
    <message>
        <source>Dọn dẹp rác hệ thống</source>
        <translation>Systemrensning</translation>
    </message>
    <message>
        <source>Tệp lớn</source>
        <translation>Stora filer</translation>
    </message>
    <message>
        <source>Tệp trùng lặp</source>
        <translation>Dubblettfiler</translation>
    </message>
    <message>
        <source>Ứng dụng</source>
        <translation>Program</translation>
    </message>
    <message>
        <source>Tối ưu</source>
        <translation>Optimera</translation>
    </message>
    <message>
        <source>Hệ thống</source>
        <translation>System</translation>
    </message>
    <message>
        <source>Giỏ chờ xoá</source>
        <translation>Raderingskorg</translation>
    </message>
    <message>
        <source>Chuyển “%1” sang ổ ngoài?</source>
        <translation>Flytta ”%1” till en extern enhet?</translation>
    </message>
    <message>
        <source>Dữ liệu sẽ được sao chép, kiểm tra nội dung rồi tạo liên kết tại vị trí cũ. Hãy thoát ứng dụng đang dùng thư mục trước khi tiếp tục.

Ổ ngoài phải luôn được kết nối khi sử dụng dữ liệu; một số ứng dụng không hỗ trợ liên kết này. Bản gốc được giữ làm backup, vì vậy chưa giải phóng dung lượng ổ chính. Bạn chỉ dọn backup sau khi đã kiểm tra ứng dụng hoạt động bình thường.</source>
        <translation>Data kopieras, innehållet kontrolleras och en länk skapas på den gamla platsen. Avsluta programmen som använder mappen innan du fortsätter.

Den externa enheten måste vara ansluten medan data används; vissa program stöder inte den här länken. Originalet behålls som säkerhetskopia, så inget utrymme frigörs ännu på huvuddisken. Rensa säkerhetskopian först när du har kontrollerat att dina program fungerar normalt.</translation>
    </message>
    <message>
        <source>Chọn thư mục đích…</source>
        <translation>Välj målmapp…</translation>
    </message>
    <message>
        <source>Chọn nơi lưu</source>
        <translation>Välj</translation>
    </message>
    <message>
        <source>Bạn đã kiểm tra ứng dụng hoạt động bình thường?</source>
        <translation>Har du kontrollerat att dina program fungerar normalt?</translation>
    </message>
    <message>
        <source>Backup %1 sẽ được chuyển vào Thùng rác, vẫn lấy lại được. Chỉ giải phóng dung lượng sau khi dọn Thùng rác. Vantrel sẽ kiểm tra lại bản sao trước khi tiếp tục.</source>
        <translation>Säkerhetskopian %1 flyttas till papperskorgen och kan fortfarande återställas. Utrymmet frigörs först när papperskorgen har tömts. Vantrel kontrollerar kopian igen innan det fortsätter.</translation>
    </message>
    <message>
        <source>Chuyển backup vào Thùng rác</source>
        <translation>Flytta säkerhetskopian till papperskorgen</translation>
    </message>
    <message>
        <source>Thư mục này chứa một ổ đang được gắn bên trong; hãy tháo ổ đó trước khi chuyển.</source>
        <translation>Den här mappen innehåller en monterad enhet; avmontera den innan du flyttar mappen.</translation>
    </message>
    <message>
        <source>Không thể chuyển thư mục vào bên trong chính nó.</source>
        <translation>En mapp kan inte flyttas in i sig själv.</translation>
    </message>
    <message>
        <source>Hãy chọn ổ ngoài; chuyển trong cùng ổ không giải phóng dung lượng.</source>
        <translation>Välj en extern enhet; att flytta inom samma disk frigör inget utrymme.</translation>
    </message>
    <message>
        <source>Không đọc được thông tin ổ đích.</source>
        <translation>Det gick inte att läsa informationen om målenheten.</translation>
    </message>
    <message>
        <source>Chỉ hỗ trợ ổ ext4, XFS, Btrfs hoặc F2FS (ext2, ext3 cũng được) để giữ quyền truy cập và liên kết; ổ FAT, exFAT, NTFS, ổ mạng và ổ FUSE không dùng được.</source>
        <translation>Endast ext4-, XFS-, Btrfs- eller F2FS-enheter (även ext2 och ext3) behåller behörigheter och länkar; FAT-, exFAT-, NTFS-, nätverks- och FUSE-enheter kan inte användas.</translation>
    </message>
    <message>
        <source>Không xác minh được quyền ghi hoặc dung lượng ổ đích.</source>
        <translation>Det gick inte att kontrollera skrivbehörighet eller ledigt utrymme på målenheten.</translation>
    </message>
    <message>
        <source>Bạn không có quyền ghi vào thư mục đã chọn; hãy chọn một thư mục của bạn trên ổ ngoài.</source>
        <translation>Du kan inte skriva till den valda mappen; välj en egen mapp på den externa enheten.</translation>
    </message>
    <message>
        <source>Ổ đích không đủ chỗ.</source>
        <translation>Målenheten har inte tillräckligt med utrymme.</translation>
    </message>
    <message>
        <source>Đích đã có thư mục cùng tên; hãy chọn vị trí khác.</source>
        <translation>Målet innehåller redan ett objekt med det här namnet; välj en annan plats.</translation>
    </message>
    <message>
        <source>Sao chép thất bại; bản gốc chưa thay đổi.</source>
        <translation>Kopieringen misslyckades; originalet är oförändrat.</translation>
    </message>
    <message>
        <source>Đã dừng sao chép; bản gốc chưa thay đổi. Phần đã sao chép vẫn còn ở “%1”.</source>
        <translation>Kopieringen stoppades; originalet är oförändrat. Den del som redan kopierats finns kvar i ”%1”.</translation>
    </message>
    <message>
        <source>Bản sao không khớp hoặc dữ liệu gốc đang thay đổi. Bản gốc được giữ nguyên.</source>
        <translation>Kopian stämmer inte, eller så ändras originaldata. Originalet behålls som det är.</translation>
    </message>
    <message>
        <source>Thư mục chứa tệp đặc biệt (FIFO/socket) không sao chép được: “%1”. Bản gốc được giữ nguyên.</source>
        <translation>Mappen innehåller en specialfil (FIFO/socket) som inte kan kopieras: ”%1”. Originalet behölls.</translation>
    </message>
    <message>
        <source>Bản sao hoặc liên kết đã thay đổi. Giữ backup để bạn kiểm tra trong Finder.</source>
        <translation>Kopian eller länken har ändrats. Säkerhetskopian behålls så att du kan kontrollera den i filhanteraren.</translation>
    </message>
    <message>
        <source>Không đọc được “%1”: %2.</source>
        <translation>Det gick inte att läsa ”%1”: %2.</translation>
    </message>
    <message>
        <source>Không chuyển được “%1”: %2.</source>
        <translation>Det gick inte att flytta ”%1”: %2.</translation>
    </message>
    <message>
        <source>Đang kiểm tra nội dung bản sao…</source>
        <translation>Kontrollerar kopians innehåll…</translation>
    </message>
    <message>
        <source>Đang cập nhật liên kết và giữ backup…</source>
        <translation>Uppdaterar länken och behåller säkerhetskopian…</translation>
    </message>
    <message>
        <source>Không tạo được liên kết tại “%1” (%2) và không đưa được thư mục về chỗ cũ (%3). Dữ liệu của bạn đang ở “%4”.</source>
        <translation>Det gick inte att skapa länken vid ”%1” (%2) eller flytta tillbaka mappen (%3). Dina data finns i ”%4”.</translation>
    </message>
    <message>
        <source>Không tạo được liên kết tại “%1”: %2.</source>
        <translation>Det gick inte att skapa länken vid ”%1”: %2.</translation>
    </message>
    <message>
        <source>Không đọc được liên kết “%1”: %2.</source>
        <translation>Det gick inte att läsa länken ”%1”: %2.</translation>
    </message>
    <message>
        <source>Đang kiểm tra backup và bản sao…</source>
        <translation>Kontrollerar säkerhetskopian och kopian…</translation>
    </message>
    <message>
        <source>Không chuyển được “%1” vào Thùng rác: %2.</source>
        <translation>Det gick inte att flytta ”%1” till papperskorgen: %2.</translation>
    </message>
    <message>
        <source>nằm trong vùng không bao giờ được xoá</source>
        <translation>ligger i ett område som aldrig tas bort</translation>
    </message>
    <message>
        <source>đường dẫn nay dẫn ra ngoài thư mục nhà</source>
        <translation>sökvägen leder nu utanför hemmappen</translation>
    </message>
    <message>
        <source>không còn tồn tại</source>
        <translation>finns inte längre</translation>
    </message>
    <message>
        <source>đường dẫn đã trở thành liên kết tượng trưng nên không xoá nội dung</source>
        <translation>sökvägen har blivit en symbolisk länk, så dess innehåll togs inte bort</translation>
    </message>
    <message>
        <source>Cache build Xcode; lần build sau tự tạo lại (chậm hơn 1 lần).</source>
        <translation>Xcodes byggcache; nästa bygge återskapar den (långsammare en gång).</translation>
    </message>
    <message>
        <source>Cache Interface Builder; tự sinh lại.</source>
        <translation>Interface Builder-cache; återskapas automatiskt.</translation>
    </message>
    <message>
        <source>Symbol debug thiết bị; Xcode tải lại khi cắm máy.</source>
        <translation>Felsökningssymboler för enheter; Xcode hämtar dem igen när enheten ansluts.</translation>
    </message>
    <message>
        <source>Cache pod đã tải; `pod install` sẽ tải lại.</source>
        <translation>Cache för hämtade pods; `pod install` hämtar den igen.</translation>
    </message>
    <message>
        <source>Cache package Yarn; tải lại khi install.</source>
        <translation>Yarns paketcache; hämtas igen vid installation.</translation>
    </message>
    <message>
        <source>Cache tải Homebrew.</source>
        <translation>Homebrews hämtningscache.</translation>
    </message>
    <message>
        <source>Cache binary tải về.</source>
        <translation>Cache för hämtade binärfiler.</translation>
    </message>
    <message>
        <source>Cache shader/editor Godot (lần mở đầu chậm).</source>
        <translation>Godots shader-/redigerarcache (första starten blir långsammare).</translation>
    </message>
    <message>
        <source>Cache bản đồ Apple.</source>
        <translation>Kartcache.</translation>
    </message>
    <message>
        <source>Log ứng dụng.</source>
        <translation>Programloggar.</translation>
    </message>
    <message>
        <source>Cache chung của app.</source>
        <translation>Delad programcache.</translation>
    </message>
    <message>
        <source>Cache Gradle (tải lại khi build Android).</source>
        <translation>Gradle-cache (hämtas igen vid bygge för Android).</translation>
    </message>
    <message>
        <source>Chromium puppeteer; tải lại khi dùng.</source>
        <translation>Puppeteers Chromium; hämtas igen när det används.</translation>
    </message>
    <message>
        <source>Runtime Codex; tự tải lại (cần mạng, tắt Codex trước).</source>
        <translation>Codex körmiljö; hämtas igen automatiskt (kräver nätverksanslutning; avsluta Codex först).</translation>
    </message>
    <message>
        <source>Cache package Dart/Flutter; `pub get` tải lại.</source>
        <translation>Dart/Flutter-paketcache; `pub get` hämtar den igen.</translation>
    </message>
    <message>
        <source>Thùng rác của ổ hệ thống — xoá vĩnh viễn, kiểm tra trước nếu cần lấy lại file.</source>
        <translation>Papperskorgen i din hemmapp — töms permanent; kontrollera först om du kan behöva få tillbaka någon fil.</translation>
    </message>
    <message>
        <source>Tệp đính kèm Mail đã mở; tải lại được từ máy chủ mail khi mở lại thư. Cần Full Disk Access. (Không đụng ~/Library/Mail.)</source>
        <translation>Öppnade e-postbilagor; hämtas igen från e-postservern när meddelandet öppnas på nytt. Kräver läsbehörighet till den här mappen. (Själva e-postmappen rörs inte.)</translation>
    </message>
    <message>
        <source>Bản archive để upload/symbolicate crash; giữ bản mới nhất, xoá bản cũ.</source>
        <translation>Arkiv för att ladda upp/symbolisera krascher; behåll det senaste, ta bort de gamla.</translation>
    </message>
    <message>
        <source>Máy ảo iOS + dữ liệu app test; nên dùng `xcrun simctl delete unavailable`.</source>
        <translation>iOS-simulatorer + data för testprogram; använd hellre `xcrun simctl delete unavailable`.</translation>
    </message>
    <message>
        <source>VM của Claude; tải lại được nhưng nặng, mất thời gian.</source>
        <translation>Claudes virtuella maskin; kan hämtas igen men är stor och tar tid.</translation>
    </message>
    <message>
        <source>Dữ liệu app Claude (session, cài đặt).</source>
        <translation>Data för programmet Claude (sessioner, inställningar).</translation>
    </message>
    <message>
        <source>Dữ liệu app Codex.</source>
        <translation>Data för programmet Codex.</translation>
    </message>
    <message>
        <source>Lịch sử chat Codex; xoá là mất lịch sử.</source>
        <translation>Codex chatthistorik; tas den bort försvinner historiken.</translation>
    </message>
    <message>
        <source>Lịch sử chat Codex đã lưu trữ.</source>
        <translation>Arkiverad chatthistorik för Codex.</translation>
    </message>
    <message>
        <source>Ảnh Codex sinh ra; có thể bạn còn dùng.</source>
        <translation>Bilder som genererats av Codex; du kanske fortfarande använder dem.</translation>
    </message>
    <message>
        <source>Cấu hình + lịch sử Codex.</source>
        <translation>Codex konfiguration + historik.</translation>
    </message>
    <message>
        <source>Workspace WorkBuddy; có thể chứa dữ liệu làm việc.</source>
        <translation>WorkBuddys arbetsyta; kan innehålla arbetsdata.</translation>
    </message>
    <message>
        <source>Binary công cụ; xoá thì phải cài lại.</source>
        <translation>Verktygens binärfiler; tas de bort måste verktygen installeras om.</translation>
    </message>
    <message>
        <source>Log WorkBuddy; thường xoá được, trừ khi đang debug.</source>
        <translation>WorkBuddys loggar; kan oftast tas bort om du inte felsöker.</translation>
    </message>
    <message>
        <source>Các bản Ruby; xoá sẽ hỏng CocoaPods/Fastlane nếu đang dựa vào.</source>
        <translation>Ruby-versioner; tas de bort slutar CocoaPods/Fastlane att fungera om de är beroende av dem.</translation>
    </message>
    <message>
        <source>File tải về; tự xem lại từng file.</source>
        <translation>Hämtade filer; granska varje fil själv.</translation>
    </message>
    <message>
        <source>Dữ liệu MS Office; chỉ xoá nếu đã gỡ Office.</source>
        <translation>MS Office-data; ta bara bort om Office har avinstallerats.</translation>
    </message>
    <message>
        <source>Cache/media Telegram; xoá trong app Telegram gọn hơn.</source>
        <translation>Telegrams cache/media; renare att ta bort inifrån programmet Telegram.</translation>
    </message>
    <message>
        <source>Gói Dart/Flutter global (gồm tool đã `pub global activate`).</source>
        <translation>Globala Dart/Flutter-paket (inklusive verktyg från `pub global activate`).</translation>
    </message>
    <message>
        <source>Repo spec CocoaPods; tải lại được nhưng chậm.</source>
        <translation>CocoaPods spec-förråd; kan hämtas igen, men långsamt.</translation>
    </message>
    <message>
        <source>Tài liệu cá nhân.</source>
        <translation>Personliga dokument.</translation>
    </message>
    <message>
        <source>File trên Desktop.</source>
        <translation>Filer på skrivbordet.</translation>
    </message>
    <message>
        <source>Ảnh / Photos Library.</source>
        <translation>Dina bilder.</translation>
    </message>
    <message>
        <source>Thư viện nhạc.</source>
        <translation>Musikbibliotek.</translation>
    </message>
    <message>
        <source>Mật khẩu &amp; chứng chỉ.</source>
        <translation>Lösenord och certifikat.</translation>
    </message>
    <message>
        <source>iCloud Drive; xoá là mất dữ liệu trên cloud.</source>
        <translation>Molnlagring; tas den bort försvinner data i molnet.</translation>
    </message>
    <message>
        <source>Hộp thư cục bộ.</source>
        <translation>Lokala brevlådor.</translation>
    </message>
    <message>
        <source>Tin nhắn iMessage.</source>
        <translation>iMessage-meddelanden.</translation>
    </message>
    <message>
        <source>Cài đặt của mọi ứng dụng.</source>
        <translation>Inställningar för alla program.</translation>
    </message>
    <message>
        <source>Bookmark/lịch sử Safari.</source>
        <translation>Safari-bokmärken/historik.</translation>
    </message>
    <message>
        <source>Khoá SSH.</source>
        <translation>SSH-nycklar.</translation>
    </message>
    <message>
        <source>Khoá GPG.</source>
        <translation>GPG-nycklar.</translation>
    </message>
    <message>
        <source>Cấu hình công cụ dòng lệnh.</source>
        <translation>Inställningar för alla skrivbordsprogram och kommandoradsverktyg.</translation>
    </message>
    <message>
        <source>Cấu hình, memory, lịch sử Claude Code.</source>
        <translation>Claude Codes konfiguration, minne och historik.</translation>
    </message>
    <message>
        <source>Dữ liệu build Xcode trong /private/tmp. Xcode có thể tạo lại khi build.</source>
        <translation>Xcodes byggdata i /tmp. Xcode kan återskapa dem vid bygge.</translation>
    </message>
    <message>
        <source>Tệp tạm của bạn trong /private/tmp (macOS dọn khi khởi động lại); kiểm tra trước — chỉ chuyển vào Thùng rác.</source>
        <translation>Dina temporära filer i /tmp (systemet rensar dem oftast vid omstart); kontrollera först — flyttas bara till papperskorgen.</translation>
    </message>
    <message>
        <source> Tạm khoá vì thư mục có thể đang được dùng hoặc vừa thay đổi trong 15 phút qua.</source>
        <translation> Låst tills vidare eftersom mappen kan vara i bruk eller har ändrats under de senaste 15 minuterna.</translation>
    </message>
    <message numerus="yes">
        <source>%n năm trước</source>
        <translation>
            <numerusform>för %n år sedan</numerusform>
            <numerusform>för %n år sedan</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n tháng trước</source>
        <translation>
            <numerusform>för %n månad sedan</numerusform>
            <numerusform>för %n månader sedan</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n tuần trước</source>
        <translation>
            <numerusform>för %n vecka sedan</numerusform>
            <numerusform>för %n veckor sedan</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n ngày trước</source>
        <translation>
            <numerusform>för %n dag sedan</numerusform>
            <numerusform>för %n dagar sedan</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n giờ trước</source>
        <translation>
            <numerusform>för %n timme sedan</numerusform>
            <numerusform>för %n timmar sedan</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n phút trước</source>
        <translation>
            <numerusform>för %n minut sedan</numerusform>
            <numerusform>för %n minuter sedan</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n giây trước</source>
        <translation>
            <numerusform>för %n sekund sedan</numerusform>
            <numerusform>för %n sekunder sedan</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>sau %n năm nữa</source>
        <translation>
            <numerusform>om %n år</numerusform>
            <numerusform>om %n år</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>sau %n tháng nữa</source>
        <translation>
            <numerusform>om %n månad</numerusform>
            <numerusform>om %n månader</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>sau %n tuần nữa</source>
        <translation>
            <numerusform>om %n vecka</numerusform>
            <numerusform>om %n veckor</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>sau %n ngày nữa</source>
        <translation>
            <numerusform>om %n dag</numerusform>
            <numerusform>om %n dagar</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>sau %n giờ nữa</source>
        <translation>
            <numerusform>om %n timme</numerusform>
            <numerusform>om %n timmar</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>sau %n phút nữa</source>
        <translation>
            <numerusform>om %n minut</numerusform>
            <numerusform>om %n minuter</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>sau %n giây nữa</source>
        <translation>
            <numerusform>om %n sekund</numerusform>
            <numerusform>om %n sekunder</numerusform>
        </translation>
    </message>
    <message>
        <source>vừa xong</source>
        <translation>just nu</translation>
    </message>
    <message>
        <source>AN TOÀN</source>
        <translation>SÄKER</translation>
    </message>
    <message>
        <source>CÂN NHẮC</source>
        <translation>GRANSKA</translation>
    </message>
    <message>
        <source>KHÔNG XOÁ</source>
        <translation>TA INTE BORT</translation>
    </message>
    <message>
        <source>KHÔNG TẮT</source>
        <translation>INAKTIVERA INTE</translation>
    </message>
    <message>
        <source>Cache build Xcode</source>
        <translation>Xcodes byggcache</translation>
    </message>
    <message>
        <source>Bản lưu trữ Xcode</source>
        <translation>Xcode-arkiv</translation>
    </message>
    <message>
        <source>Dữ liệu máy ảo iOS</source>
        <translation>Data för iOS-simulatorn</translation>
    </message>
    <message>
        <source>Nhật ký ứng dụng</source>
        <translation>Programloggar</translation>
    </message>
    <message>
        <source>Bộ nhớ đệm</source>
        <translation>Cache</translation>
    </message>
    <message>
        <source>Thùng rác của ổ %1 — xoá vĩnh viễn.</source>
        <translation>Papperskorgen på enheten %1 — töms permanent.</translation>
    </message>
    <message>
        <source>Không đọc được mục “%1” trong cài đặt; giá trị cũ đã được cất sang “%2”.</source>
        <translation>Det gick inte att läsa ”%1” i inställningarna; det gamla värdet behölls som ”%2”.</translation>
    </message>
    <message>
        <source>Không đọc được %1; tệp cũ đã được cất sang %2.</source>
        <translation>Det gick inte att läsa %1; den gamla filen flyttades till %2.</translation>
    </message>
    <message>
        <source>Không khởi chạy được quét tệp lớn. Hãy thử lại.</source>
        <translation>Det gick inte att starta sökningen efter stora filer. Försök igen.</translation>
    </message>
    <message>
        <source>Đang sao chép sang ổ ngoài…</source>
        <translation>Kopierar till den externa enheten…</translation>
    </message>
    <message>
        <source> Nếu bản sao đã được tạo ở %1, hãy kiểm tra trong Finder; Vantrel không tự xoá bản sao đó.</source>
        <translation> Om en kopia skapades i %1, kontrollera den i filhanteraren; Vantrel tar inte bort den kopian själv.</translation>
    </message>
    <message>
        <source>Đã chuyển. Backup còn trên ổ chính nên chưa giải phóng dung lượng. Hãy kiểm tra ứng dụng trước khi dọn backup bên dưới.</source>
        <translation>Flyttad. Säkerhetskopian finns kvar på huvuddisken, så inget utrymme har frigjorts ännu. Kontrollera dina program innan du rensar säkerhetskopian nedan.</translation>
    </message>
    <message>
        <source>Đã chuyển backup vào Thùng rác. Dọn Thùng rác khi bạn muốn giải phóng dung lượng.</source>
        <translation>Säkerhetskopian flyttades till papperskorgen. Töm papperskorgen när du vill frigöra utrymmet.</translation>
    </message>
    <message>
        <source>Đang dọn Thùng rác…</source>
        <translation>Tömmer papperskorgen…</translation>
    </message>
    <message>
        <source>Đang có một thay đổi tệp khác chạy; hãy thử lại khi nó xong.</source>
        <translation>En annan ändring av filer pågår; försök igen när den är klar.</translation>
    </message>
    <message>
        <source>Khác (%1)</source>
        <translation>Övrigt (%1)</translation>
    </message>
    <message>
        <source>Đã trong giỏ</source>
        <translation>I korgen</translation>
    </message>
    <message>
        <source>Thư mục</source>
        <translation>Mapp</translation>
    </message>
    <message>
        <source>Gói</source>
        <translation>Paket</translation>
    </message>
    <message>
        <source>Tệp AppImage: gỡ = chuyển tệp vào Thùng rác.</source>
        <translation>AppImage-fil: avinstallation flyttar filen till papperskorgen.</translation>
    </message>
    <message>
        <source>Thư mục ứng dụng: gỡ = chuyển cả thư mục vào Thùng rác.</source>
        <translation>Programmapp: avinstallation flyttar hela mappen till papperskorgen.</translation>
    </message>
    <message>
        <source>Flatpak %1: gỡ bằng Flatpak (không qua Thùng rác).</source>
        <translation>Flatpak %1: tas bort med Flatpak (inte via papperskorgen).</translation>
    </message>
    <message>
        <source>Gói %1 của hệ thống: Vantrel không tự gỡ. Lệnh gỡ: %2</source>
        <translation>Systempaket %1: Vantrel tar inte bort det. Kommando för att ta bort det: %2</translation>
    </message>
    <message>
        <source>Snap %1: Vantrel không tự gỡ. Lệnh gỡ: %2</source>
        <translation>Snap %1: Vantrel tar inte bort det. Kommando för att ta bort det: %2</translation>
    </message>
    <message>
        <source>Không rõ cách cài: Vantrel không gỡ ứng dụng này.</source>
        <translation>Okänd installation: Vantrel avinstallerar inte det här programmet.</translation>
    </message>
    <message>
        <source>Ổ NGOÀI · %1</source>
        <translation>EXTERN · %1</translation>
    </message>
    <message>
        <source>Mở cuối: </source>
        <translation>Senast öppnad: </translation>
    </message>
    <message>
        <source>Chưa đo đầy đủ</source>
        <translation>Inte helt uppmätt</translation>
    </message>
    <message>
        <source>Tất cả</source>
        <translation>Alla</translation>
    </message>
    <message>
        <source>Chưa dùng (&gt;6 tháng)</source>
        <translation>Oanvända (&gt;6 månader)</translation>
    </message>
    <message>
        <source>Còn sót</source>
        <translation>Rester</translation>
    </message>
    <message>
        <source>Theo nhà phát hành</source>
        <translation>Efter utgivare</translation>
    </message>
    <message>
        <source>Chưa yêu cầu ứng dụng thoát được. Hãy lưu tài liệu, thoát app rồi thử lại.</source>
        <translation>Det gick inte att be programmet avsluta. Spara dina dokument, avsluta programmet och försök sedan igen.</translation>
    </message>
    <message>
        <source>Đang chờ %1 đóng. Nếu app hỏi lưu tài liệu, hãy hoàn tất trong app đó.</source>
        <translation>Väntar på att %1 ska stängas. Om programmet ber dig spara dokument, gör klart det i programmet.</translation>
    </message>
    <message>
        <source>Đã yêu cầu %1 dừng; ứng dụng không thể hỏi lưu tài liệu nên dữ liệu chưa lưu có thể mất. Đang chờ ứng dụng đóng…</source>
        <translation>Bad %1 att stoppa; programmet kan inte be om att spara dokument, så osparat arbete kan gå förlorat. Väntar på att programmet ska stängas…</translation>
    </message>
    <message>
        <source>Chưa tiếp tục gỡ. Ứng dụng có thể vẫn đang chờ lưu tài liệu; hãy kiểm tra rồi thử lại.</source>
        <translation>Avinstallationen fortsatte inte. Programmet kanske fortfarande väntar på att spara dokument; kontrollera det och försök sedan igen.</translation>
    </message>
    <message>
        <source>Đã dừng chờ. Ứng dụng chưa bị gỡ; yêu cầu thoát đã gửi không thể thu hồi.</source>
        <translation>Slutade vänta. Programmet avinstallerades inte; den avslutsbegäran som redan skickats kan inte dras tillbaka.</translation>
    </message>
    <message>
        <source>%1 đang chạy</source>
        <translation>%1 körs</translation>
    </message>
    <message>
        <source>Cần thoát ứng dụng trước khi gỡ. Thoát ngay? (dữ liệu chưa lưu trong ứng dụng có thể mất)</source>
        <translation>Programmet måste avslutas innan det avinstalleras. Avsluta nu? (osparade data i programmet kan gå förlorade)</translation>
    </message>
    <message>
        <source>Thoát và tiếp tục…</source>
        <translation>Avsluta och fortsätt…</translation>
    </message>
    <message>
        <source>Gỡ %1?</source>
        <translation>Avinstallera %1?</translation>
    </message>
    <message>
        <source>Gỡ</source>
        <translation>Avinstallera</translation>
    </message>
    <message>
        <source>Chuyển tệp liên quan</source>
        <translation>Flytta relaterade filer</translation>
    </message>
    <message>
        <source> %1 là một liên kết: chỉ liên kết vào Thùng rác, còn thư mục thật %2 vẫn giữ nguyên và không giải phóng chỗ.</source>
        <translation> %1 är en länk: bara länken flyttas till papperskorgen; den verkliga mappen %2 förblir som den är och inget utrymme frigörs.</translation>
    </message>
    <message>
        <source>Đang gỡ %1…</source>
        <translation>Avinstallerar %1…</translation>
    </message>
    <message>
        <source>Đang chuyển %1 vào Thùng rác…</source>
        <translation>Flyttar %1 till papperskorgen…</translation>
    </message>
    <message>
        <source>Không gỡ được %1 bằng Flatpak. Dữ liệu liên quan chưa bị thay đổi. %2</source>
        <translation>Det gick inte att avinstallera %1 med Flatpak. Relaterade data ändrades inte. %2</translation>
    </message>
    <message>
        <source>Không gỡ được %1. Dữ liệu liên quan chưa bị thay đổi. Hãy mở ứng dụng trong Finder và kiểm tra quyền truy cập. %2</source>
        <translation>Det gick inte att avinstallera %1. Relaterade data ändrades inte. Öppna programmets mapp i filhanteraren och kontrollera dess behörigheter. %2</translation>
    </message>
    <message>
        <source>Đây là dữ liệu đoán là còn sót — bạn đã xem lý do từng mục chưa? Vẫn lấy lại được từ Thùng rác.</source>
        <translation>Dessa data antas bara vara rester — har du läst skälet för varje objekt? De kan fortfarande återställas från papperskorgen.</translation>
    </message>
    <message>
        <source>Chuyển</source>
        <translation>Flytta</translation>
    </message>
    <message>
        <source>Đang chuyển dữ liệu còn sót vào Thùng rác…</source>
        <translation>Flyttar rester till papperskorgen…</translation>
    </message>
    <message>
        <source>CÒN SÓT?</source>
        <translation>REST?</translation>
    </message>
    <message>
        <source>Application Support không khớp app nào đã cài — có thể còn sót sau khi gỡ.</source>
        <translation>Programdata som inte matchar något installerat program — kan vara rester från en avinstallation.</translation>
    </message>
    <message>
        <source>Cache của app không còn cài.</source>
        <translation>Cache för ett program som inte längre är installerat.</translation>
    </message>
    <message>
        <source>Tệp cài đặt của app không còn cài.</source>
        <translation>Inställningar för ett program som inte längre är installerat.</translation>
    </message>
    <message>
        <source>Dữ liệu sandbox của app không còn cài — kiểm tra nếu app từng lưu tài liệu.</source>
        <translation>Sandlådedata för ett program som inte längre är installerat — kontrollera dem om programmet sparade dokument.</translation>
    </message>
    <message>
        <source>Trạng thái cửa sổ của app không còn cài.</source>
        <translation>Fönsterläge för ett program som inte längre är installerat.</translation>
    </message>
    <message>
        <source>Dữ liệu &amp; cài đặt của app; mất khi gỡ (cài lại sẽ như mới).</source>
        <translation>Programdata och inställningar; försvinner vid borttagning (en ominstallation börjar från början).</translation>
    </message>
    <message>
        <source>Cache của app; xoá được khi đã gỡ app.</source>
        <translation>Programcache; kan tas bort när programmet har avinstallerats.</translation>
    </message>
    <message>
        <source>Log của app.</source>
        <translation>Programloggar.</translation>
    </message>
    <message>
        <source>Dữ liệu sandbox của app — có thể chứa tài liệu tạo trong app, hãy kiểm tra.</source>
        <translation>Programmets sandlådedata — kan innehålla dokument som skapats i programmet; kontrollera dem.</translation>
    </message>
    <message>
        <source>Tiến trình nền tự chạy khi đăng nhập của app; nên gỡ cùng app.</source>
        <translation>Programmets bakgrundsprocess som startas vid inloggning; tas helst bort tillsammans med programmet.</translation>
    </message>
    <message>
        <source>Tệp cài đặt của app; chỉ có ích nếu cài lại.</source>
        <translation>Programmets inställningsfil; bara användbar om du installerar om.</translation>
    </message>
    <message>
        <source>Cài đặt theo máy của app.</source>
        <translation>Programmets datorspecifika inställningar.</translation>
    </message>
    <message>
        <source>Dữ liệu dùng chung giữa các app cùng hãng; bỏ chọn nếu còn app khác của hãng này.</source>
        <translation>Data som delas av program från samma tillverkare; avmarkera dem om ett annat program från tillverkaren finns kvar.</translation>
    </message>
    <message>
        <source>Trạng thái cửa sổ đã lưu.</source>
        <translation>Sparat fönsterläge.</translation>
    </message>
    <message>
        <source>Cookie/dữ liệu web của app.</source>
        <translation>Programmets kakor/webbdata.</translation>
    </message>
    <message>
        <source>Dữ liệu WebKit của app.</source>
        <translation>Programmets WebKit-data.</translation>
    </message>
    <message>
        <source>Cookie của app.</source>
        <translation>Programmets kakor.</translation>
    </message>
    <message>
        <source>Vị trí của ứng dụng đã thay đổi.</source>
        <translation>Programmets plats har ändrats.</translation>
    </message>
    <message>
        <source>Flatpak vẫn còn thấy ứng dụng sau khi gỡ.</source>
        <translation>Flatpak hittar fortfarande programmet efter avinstallationen.</translation>
    </message>
    <message>
        <source>Không rõ ứng dụng được cài bằng cách nào.</source>
        <translation>Det är okänt hur programmet installerades.</translation>
    </message>
    <message>
        <source>Không rõ</source>
        <translation>Okänd</translation>
    </message>
    <message>
        <source>Chọn</source>
        <translation>Välj</translation>
    </message>
    <message>
        <source>Đã dừng tìm trùng lặp.</source>
        <translation>Dubblettsökningen stoppades.</translation>
    </message>
    <message>
        <source>Không duyệt hết được thư mục (quá sâu hoặc thiếu tài nguyên); có thể còn bản trùng chưa tìm thấy.</source>
        <translation>Mappen kunde inte genomsökas helt (för djup, eller slut på resurser); vissa dubbletter kanske inte hittades.</translation>
    </message>
    <message>
        <source>Mỗi nhóm cần giữ ít nhất một bản.</source>
        <translation>Varje grupp måste behålla minst en kopia.</translation>
    </message>
    <message>
        <source>Chuyển khoảng %1 vào Thùng rác. Kiểm tra lại bản giữ trước khi xử lý. Chỉ giải phóng chỗ sau khi dọn Thùng rác.</source>
        <translation>Flyttar omkring %1 till papperskorgen. Kontrollera kopiorna du behåller innan du fortsätter. Utrymmet frigörs först när papperskorgen töms.</translation>
    </message>
    <message>
        <source>Chuyển vào Thùng rác</source>
        <translation>Flytta till papperskorgen</translation>
    </message>
    <message>
        <source>Đang kiểm tra lại nội dung trước khi chuyển vào Thùng rác…</source>
        <translation>Kontrollerar innehållet igen innan det flyttas till papperskorgen…</translation>
    </message>
    <message>
        <source>hệ thống</source>
        <translation>system</translation>
    </message>
    <message>
        <source>PID %1 · không phản hồi</source>
        <translation>PID %1 · svarar inte</translation>
    </message>
    <message>
        <source>

Dịch vụ hệ thống: macOS sẽ hỏi mật khẩu quản trị (Vantrel không thấy mật khẩu).
Lệnh sẽ chạy:
</source>
        <translation>

Systemtjänst: polkit frågar efter ett administratörslösenord (Vantrel ser det aldrig).
Kommando som körs:
</translation>
    </message>
    <message>
        <source>Tắt</source>
        <translation>Stäng av</translation>
    </message>
    <message>
        <source>
Dịch vụ sẽ dừng ngay và không tự chạy khi đăng nhập; bật lại được bất cứ lúc nào.</source>
        <translation>
Tjänsten stoppas nu och startar inte längre vid inloggning; du kan slå på den igen när som helst.</translation>
    </message>
    <message>
        <source>Bật</source>
        <translation>Slå på</translation>
    </message>
    <message>
        <source>Gỡ %1 khỏi Login Items?</source>
        <translation>Ta bort %1 från uppstartsprogrammen?</translation>
    </message>
    <message>
        <source>App không bị xoá, chỉ không tự mở khi đăng nhập. macOS có thể hỏi quyền Automation lần đầu.</source>
        <translation>Programmet tas inte bort, det öppnas bara inte längre vid inloggning: posten döljs av en kopia i ~/.config/autostart.</translation>
    </message>
    <message>
        <source>Buộc thoát</source>
        <translation>Tvinga avslut</translation>
    </message>
    <message>
        <source>Thoát</source>
        <translation>Avsluta</translation>
    </message>
    <message>
        <source>Buộc thoát ngay — dữ liệu chưa lưu sẽ mất.</source>
        <translation>Tvinga avslut nu — osparade data går förlorade.</translation>
    </message>
    <message>
        <source>App sẽ được yêu cầu thoát (có thể hỏi lưu tài liệu).</source>
        <translation>Programmet ombeds avsluta (det kan be dig spara dokument).</translation>
    </message>
    <message>
        <source>Login Items</source>
        <translation>Uppstartsprogram</translation>
    </message>
    <message>
        <source>Launch Agents</source>
        <translation>Bakgrundstjänster</translation>
    </message>
    <message>
        <source>Ứng dụng treo</source>
        <translation>Program som inte svarar</translation>
    </message>
    <message>
        <source>Tiêu tốn tài nguyên</source>
        <translation>Största resursanvändare</translation>
    </message>
    <message>
        <source>Đã huỷ — không thay đổi gì.</source>
        <translation>Avbrutet — inget ändrades.</translation>
    </message>
    <message>
        <source>Đã tắt %1 (không tự chạy lại khi khởi động).</source>
        <translation>Stängde av %1 (startar inte igen vid systemstart).</translation>
    </message>
    <message>
        <source>Đã tắt %1.</source>
        <translation>Stängde av %1.</translation>
    </message>
    <message>
        <source>Đã bật lại %1.</source>
        <translation>Slog på %1 igen.</translation>
    </message>
    <message>
        <source>Không thực hiện được %1: %2. Có thể sao chép lệnh và tự chạy trong Terminal.</source>
        <translation>Det gick inte att ändra %1: %2. Du kan kopiera kommandot och köra det själv i en terminal.</translation>
    </message>
    <message>
        <source>Chưa hoàn tất thay đổi %1. Một phần cài đặt có thể đã được áp dụng; hãy kiểm tra trạng thái vừa tải lại.</source>
        <translation>Ändringen av %1 slutfördes inte. En del av den kan ha tillämpats; kontrollera läget som just lästes in igen.</translation>
    </message>
    <message>
        <source>Gỡ lỗi: %1 — dùng System Settings → Login Items.</source>
        <translation>Borttagningen misslyckades: %1 — använd skrivbordsmiljöns inställningar för uppstartsprogram.</translation>
    </message>
    <message>
        <source>Đã gỡ %1 khỏi Login Items (app vẫn còn).</source>
        <translation>Tog bort %1 från uppstartsprogrammen (programmet är fortfarande installerat).</translation>
    </message>
    <message>
        <source>Đã yêu cầu %1 dừng; ứng dụng không thể hỏi lưu tài liệu nên dữ liệu chưa lưu có thể mất.</source>
        <translation>Bad %1 att stoppa; det kan inte be om att spara sina dokument, så osparat arbete kan gå förlorat.</translation>
    </message>
    <message>
        <source>Đã chép lệnh</source>
        <translation>Kommandot kopierat</translation>
    </message>
    <message>
        <source>Sao chép lệnh sudo</source>
        <translation>Kopiera sudo-kommando</translation>
    </message>
    <message>
        <source>SSH agent — git/ssh cần để dùng khoá.</source>
        <translation>SSH-agent — git/ssh behöver den för att använda dina nycklar.</translation>
    </message>
    <message>
        <source>Cho phép truy cập không giám sát; tắt nếu không cần người khác điều khiển máy.</source>
        <translation>Tillåter obevakad åtkomst; stäng av om inte andra behöver styra den här datorn.</translation>
    </message>
    <message>
        <source>Chưa phân loại — tra tên trước khi tắt.</source>
        <translation>Inte klassificerad — slå upp namnet innan du stänger av den.</translation>
    </message>
    <message>
        <source>Chip</source>
        <translation>Chip</translation>
    </message>
    <message>
        <source>%1 (%2 hiệu năng + %3 tiết kiệm)</source>
        <translation>%1 (%2 prestanda + %3 effektivitet)</translation>
    </message>
    <message>
        <source>Nhân CPU</source>
        <translation>CPU-kärnor</translation>
    </message>
    <message>
        <source>Bộ nhớ</source>
        <translation>Minne</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Modell</translation>
    </message>
    <message>
        <source>Hệ điều hành</source>
        <translation>Operativsystem</translation>
    </message>
    <message>
        <source>Màn hình</source>
        <translation>Skärm</translation>
    </message>
    <message>
        <source>Đang sạc</source>
        <translation>Laddar</translation>
    </message>
    <message>
        <source>Cắm sạc, không sạc</source>
        <translation>Ansluten, laddar inte</translation>
    </message>
    <message>
        <source>Dùng pin</source>
        <translation>På batteri</translation>
    </message>
    <message>
        <source>Trạng thái</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Số lần sạc</source>
        <translation>Laddningscykler</translation>
    </message>
    <message>
        <source>Dung lượng tối đa</source>
        <translation>Maximal kapacitet</translation>
    </message>
    <message>
        <source>%1%</source>
        <translation>%1%</translation>
    </message>
    <message>
        <source>Bình thường</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Hơi nóng</source>
        <translation>Varm</translation>
    </message>
    <message>
        <source>Nóng</source>
        <translation>Het</translation>
    </message>
    <message>
        <source>Rất nóng</source>
        <translation>Mycket het</translation>
    </message>
    <message>
        <source>Nguy cấp</source>
        <translation>Kritisk</translation>
    </message>
    <message>
        <source>Cảnh báo</source>
        <translation>Varning</translation>
    </message>
    <message>
        <source>Đã hơn 1 tuần chưa khởi động lại — nên restart để giải phóng bộ nhớ và áp dụng cập nhật.</source>
        <translation>Inte omstartad på över en vecka — starta om för att frigöra minne och tillämpa uppdateringar.</translation>
    </message>
    <message>
        <source>Ổn — không cần khởi động lại.</source>
        <translation>Bra — ingen omstart behövs.</translation>
    </message>
    <message>
        <source> Restart cũng giải phóng %1 swap trên ổ.</source>
        <translation> En omstart frigör också %1 växlingsutrymme på disken.</translation>
    </message>
    <message>
        <source>Swap đang chiếm %1 trên ổ — khởi động lại để giải phóng.</source>
        <translation>Växlingsutrymmet tar %1 på disken — starta om för att frigöra det.</translation>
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
        <source>trống / %1</source>
        <translation>ledigt / %1</translation>
    </message>
    <message>
        <source>ÁP LỰC: %1</source>
        <translation>TRYCK: %1</translation>
    </message>
    <message>
        <source>Swap: %1 trên ổ · đang dùng %2</source>
        <translation>Växlingsutrymme: %1 på disken · %2 används</translation>
    </message>
    <message>
        <source>Swap lớn: RAM thiếu nên macOS ghi ra ổ. Không xoá tay được — khởi động lại máy để giải phóng, hoặc thoát ứng dụng nặng ở %1 → %2.</source>
        <translation>Stort växlingsutrymme: minnet räckte inte, så Linux skrev det till disken. Det kan inte tas bort för hand — starta om datorn för att frigöra det, eller avsluta tunga program under %1 → %2.</translation>
    </message>
    <message>
        <source>Cần giải phóng RAM: thoát ứng dụng ở trang %1 → %2.</source>
        <translation>Avsluta program på sidan %1 → %2 för att frigöra minne.</translation>
    </message>
    <message>
        <source>Rảnh %1%</source>
        <translation>Vilande %1%</translation>
    </message>
    <message>
        <source>Load trung bình: %1 · %2 · %3 (1/5/15 phút, %4 lõi)</source>
        <translation>Medelbelastning: %1 · %2 · %3 (1/5/15 minuter, %4 kärnor)</translation>
    </message>
    <message>
        <source>NHIỆT: %1</source>
        <translation>TEMPERATUR: %1</translation>
    </message>
    <message>
        <source>Không đọc được cảm biến — hiện trạng thái nhiệt của macOS.</source>
        <translation>Ingen sensor kunde läsas — visar systemets termiska läge.</translation>
    </message>
    <message>
        <source>Nhiệt độ = cao nhất các cảm biến lõi CPU. Xanh &lt;80°C · vàng 80–90 · đỏ ≥90. macOS: %1.</source>
        <translation>Temperatur = den högsta sensorn bland CPU-kärnorna. Grön &lt;80°C · gul 80–90 · röd ≥90. System: %1.</translation>
    </message>
    <message>
        <source>Đang dọn…</source>
        <translation>Tömmer…</translation>
    </message>
    <message>
        <source>Chưa đọc đầy đủ</source>
        <translation>Inte helt läst</translation>
    </message>
    <message>
        <source>Đang tính…</source>
        <translation>Mäter…</translation>
    </message>
    <message>
        <source>Trống</source>
        <translation>Tom</translation>
    </message>
    <message>
        <source>%1 dùng · %2 trống</source>
        <translation>%1 använt · %2 ledigt</translation>
    </message>
    <message>
        <source>Không tháo được %1: %2 (có app đang dùng ổ?)</source>
        <translation>Det gick inte att mata ut %1: %2 (använder något program enheten?)</translation>
    </message>
    <message>
        <source>Đã tháo %1.</source>
        <translation>Matade ut %1.</translation>
    </message>
    <message>
        <source>Ổ đĩa sắp đầy</source>
        <translation>Disken är nästan full</translation>
    </message>
    <message>
        <source>Ổ đĩa còn ít chỗ</source>
        <translation>Diskutrymmet börjar ta slut</translation>
    </message>
    <message>
        <source>%1 còn %2 trống (%3%). Bấm để mở Dọn dẹp.</source>
        <translation>%1 har %2 ledigt (%3%). Klicka för att öppna Rensa.</translation>
    </message>
    <message>
        <source>Đã đến lúc dọn Thùng rác!</source>
        <translation>Dags att tömma papperskorgen!</translation>
    </message>
    <message>
        <source>Thùng rác đang chiếm %1, vượt giới hạn %2 GB bạn đặt.</source>
        <translation>Papperskorgen tar %1, över gränsen på %2 GB som du har angett.</translation>
    </message>
    <message>
        <source>Đã lâu chưa kiểm tra ổ đĩa</source>
        <translation>Disken har inte kontrollerats på ett tag</translation>
    </message>
    <message>
        <source>Lần quét gần nhất cách đây %1 ngày. Bấm để xem dung lượng tăng ở đâu.</source>
        <translation>Senaste skanningen var för %1 dagar sedan. Klicka för att se var utrymmet har vuxit.</translation>
    </message>
    <message>
        <source>CPU rất nóng</source>
        <translation>CPU:n är mycket het</translation>
    </message>
    <message>
        <source>CPU nóng</source>
        <translation>CPU:n är het</translation>
    </message>
    <message>
        <source>Nhiệt độ CPU %1°C. Bấm để xem ứng dụng dùng nhiều tài nguyên.</source>
        <translation>CPU-temperatur %1°C. Klicka för att se programmen som använder mest resurser.</translation>
    </message>
    <message>
        <source>%1 còn %2 trống / %3.</source>
        <translation>%1 har %2 ledigt av %3.</translation>
    </message>
    <message>
        <source>Thoát %1?</source>
        <translation>Avsluta %1?</translation>
    </message>
    <message>
        <source>Xoá VĨNH VIỄN nội dung:
</source>
        <translation>Ta PERMANENT bort innehållet i:
</translation>
    </message>
    <message>
        <source>
Không lấy lại được.</source>
        <translation>
Detta kan inte ångras.</translation>
    </message>
    <message>
        <source>Xoá vĩnh viễn</source>
        <translation>Ta bort permanent</translation>
    </message>
    <message>
        <source>Tháo %1?</source>
        <translation>Mata ut %1?</translation>
    </message>
    <message>
        <source>%1 trống / %2</source>
        <translation>%1 ledigt / %2</translation>
    </message>
    <message>
        <source>%1 trống · áp lực %2</source>
        <translation>%1 ledigt · tryck %2</translation>
    </message>
    <message>
        <source>Swap %1 trên ổ — restart để giải phóng</source>
        <translation>Växlingsutrymme %1 på disken — starta om för att frigöra det</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>%1% tải</source>
        <translation>%1% belastning</translation>
    </message>
    <message>
        <source> — nên khởi động lại</source>
        <translation> — omstart rekommenderas</translation>
    </message>
    <message>
        <source>↓ %1   ↑ %2</source>
        <translation>↓ %1   ↑ %2</translation>
    </message>
    <message>
        <source>Chưa quét rác</source>
        <translation>Ingen skanning än</translation>
    </message>
    <message>
        <source>Dọn tới %1 rác an toàn</source>
        <translation>Upp till %1 säkert skräp att rensa</translation>
    </message>
    <message>
        <source>
---
Tạo bởi Vantrel. Mức AN TOÀN: xoá nội dung vĩnh viễn; CÂN NHẮC: chỉ chuyển vào Thùng rác; KHÔNG XOÁ: khoá.
</source>
        <translation>
---
Skapad av Vantrel. Nivån SÄKER: innehållet tas bort permanent; GRANSKA: flyttas bara till papperskorgen; TA INTE BORT: låst.
</translation>
    </message>
    <message>
        <source># Báo cáo Vantrel — %1

</source>
        <translation># Vantrel-rapport — %1

</translation>
    </message>
    <message>
        <source>## Ổ đĩa

- %1: %2 dùng / %3, trống %4
</source>
        <translation>## Disk

- %1: %2 använt / %3, %4 ledigt
</translation>
    </message>
    <message>
        <source>- Cập nhật dung lượng: %1
</source>
        <translation>- Utrymme uppdaterat: %1
</translation>
    </message>
    <message>
        <source>Chưa đo</source>
        <translation>Inte uppmätt</translation>
    </message>
    <message>
        <source>- Các phần dưới được thu thập ở những thời điểm riêng, không phải một ảnh chụp đồng thời.
</source>
        <translation>- Avsnitten nedan samlades in vid olika tidpunkter, inte som en enda ögonblicksbild.
</translation>
    </message>
    <message>
        <source>- Thay đổi dung lượng trống %1 ngày: %2%3
</source>
        <translation>- Förändring av ledigt utrymme över %1 dagar: %2%3
</translation>
    </message>
    <message>
        <source>- %1 (%2): trống %3 / %4
</source>
        <translation>- %1 (%2): %3 ledigt / %4
</translation>
    </message>
    <message>
        <source>
## Phân loại theo quy tắc</source>
        <translation>
## Klassificering enligt regel</translation>
    </message>
    <message>
        <source> (chưa quét)</source>
        <translation> (inte skannad)</translation>
    </message>
    <message>
        <source> (quét %1, ngưỡng ≥ %2 MB)</source>
        <translation> (skannad %1, tröskel ≥ %2 MB)</translation>
    </message>
    <message>
        <source>

| Mức | Tổng |
|---|---|
</source>
        <translation>

| Nivå | Totalt |
|---|---|
</translation>
    </message>
    <message>
        <source>Chưa quét</source>
        <translation>Inte skannad</translation>
    </message>
    <message>
        <source>
### %1

| Đường dẫn | Dung lượng | Lý do |
|---|---|---|
</source>
        <translation>
### %1

| Sökväg | Storlek | Skäl |
|---|---|---|
</translation>
    </message>
    <message>
        <source> (còn sót?)</source>
        <translation> (rest?)</translation>
    </message>
    <message>
        <source>
## Tệp lớn
</source>
        <translation>
## Stora filer
</translation>
    </message>
    <message>
        <source>Đang quét lại; phần dưới là kết quả trước đó nếu có.
</source>
        <translation>Skannar igen; nedan visas föregående resultat, om det finns.
</translation>
    </message>
    <message>
        <source>Quét thất bại, chưa có kết quả mới.
</source>
        <translation>Skanningen misslyckades; inget nytt resultat än.
</translation>
    </message>
    <message>
        <source>Chưa quét.
</source>
        <translation>Inte skannad.
</translation>
    </message>
    <message>
        <source>Quét: %1 · ngưỡng ≥ %2 MB · trong thư mục cá nhân, bỏ ~/Library.
</source>
        <translation>Skannad: %1 · tröskel ≥ %2 MB · i hemmappen, utan papperskorgen.
</translation>
    </message>
    <message>
        <source>Quét chưa đầy đủ; một số thư mục có thể thiếu quyền đọc.
</source>
        <translation>Ofullständig skanning; vissa mappar kan sakna läsbehörighet.
</translation>
    </message>
    <message>
        <source>Không tìm thấy tệp trong phạm vi quét này.
</source>
        <translation>Inga filer hittades i den här skanningen.
</translation>
    </message>
    <message>
        <source>Top 20 của kết quả quét, không áp dụng bộ lọc đang xem.

| Tệp | Dung lượng | Mở cuối |
|---|---|---|
</source>
        <translation>De 20 största i skanningsresultatet, utan filtren i vyn.

| Fil | Storlek | Senast öppnad |
|---|---|---|
</translation>
    </message>
    <message>
        <source>
## Ứng dụng
</source>
        <translation>
## Program
</translation>
    </message>
    <message>
        <source>Đang đọc lại; phần dưới là kết quả trước đó nếu có.
</source>
        <translation>Läser igen; nedan visas föregående resultat, om det finns.
</translation>
    </message>
    <message>
        <source>Chưa đọc danh sách.
</source>
        <translation>Listan har inte lästs.
</translation>
    </message>
    <message>
        <source>Đọc danh sách: %1. Bao gồm kết quả trên mọi ổ đã đọc, không áp dụng bộ lọc giao diện.
</source>
        <translation>Listan lästes: %1. Innehåller resultat från alla lästa enheter, utan filtren i vyn.
</translation>
    </message>
    <message>
        <source>- Một số dung lượng chưa đo đầy đủ; tổng có thể thiếu.
</source>
        <translation>- Vissa storlekar är inte helt uppmätta; summan kan vara för låg.
</translation>
    </message>
    <message>
        <source>
## Giỏ chờ xoá (%1)

</source>
        <translation>
## Raderingskorg (%1)

</translation>
    </message>
    <message>
        <source>Đọc được</source>
        <translation>Läsbar</translation>
    </message>
    <message>
        <source>Chưa đọc được hoặc không tồn tại</source>
        <translation>Inte läsbar än, eller finns inte</translation>
    </message>
    <message>
        <source>Xem Thùng rác…</source>
        <translation>Visa papperskorgen…</translation>
    </message>
    <message>
        <source>Bỏ qua</source>
        <translation>Ignorera</translation>
    </message>
    <message>
        <source>Đang xử lý dữ liệu</source>
        <translation>Bearbetar data</translation>
    </message>
    <message>
        <source>Hãy đợi tác vụ hoàn tất trước khi thoát Vantrel.</source>
        <translation>Vänta tills uppgiften är klar innan du avslutar Vantrel.</translation>
    </message>
    <message>
        <source>Ngôn ngữ</source>
        <translation>Språk</translation>
    </message>
    <message>
        <source>Theo hệ thống</source>
        <translation>Följ systemet</translation>
    </message>
    <message>
        <source>Áp dụng khi mở lại app</source>
        <translation>Gäller när programmet öppnas igen</translation>
    </message>
    <message>
        <source>Thư mục cha</source>
        <translation>Överordnad mapp</translation>
    </message>
    <message>
        <source>Làm mới</source>
        <translation>Uppdatera</translation>
    </message>
    <message>
        <source>Không có trình quản lý tệp nào mở được %1.</source>
        <translation>Ingen filhanterare kunde visa %1.</translation>
    </message>
    <message>
        <source>Cảnh báo nền (menu bar)</source>
        <translation>Varningar i bakgrunden (systembrickan)</translation>
    </message>
    <message>
        <source>Kiểm tra 60 giây/lần</source>
        <translation>Kontrollerar var 60:e sekund</translation>
    </message>
    <message>
        <source>Thông báo đang bị macOS chặn</source>
        <translation>Aviseringar blockeras av skrivbordsmiljön</translation>
    </message>
    <message>
        <source>Các tuỳ chọn bên dưới vẫn được lưu. Cho phép Vantrel gửi thông báo trong Cài đặt hệ thống để nhận cảnh báo.</source>
        <translation>Alternativen nedan sparas ändå. Tillåt Vantrel att skicka aviseringar i skrivbordsmiljöns aviseringsinställningar för att få varningar.</translation>
    </message>
    <message>
        <source>Cho phép thông báo để nhận cảnh báo ổ đầy và lời nhắc bạn đã bật. Bạn có thể đổi lựa chọn bất cứ lúc nào.</source>
        <translation>Tillåt aviseringar för att få varningarna om full disk och påminnelserna som du har slagit på. Du kan ändra detta när som helst.</translation>
    </message>
    <message>
        <source>Cho phép thông báo…</source>
        <translation>Tillåt aviseringar…</translation>
    </message>
    <message>
        <source>Đã cho phép thông báo</source>
        <translation>Aviseringar tillåtna</translation>
    </message>
    <message>
        <source>Ổ đĩa đã đầy</source>
        <translation>Disken är full</translation>
    </message>
    <message>
        <source>Cảnh báo khi trống &lt; %1%</source>
        <translation>Varna när ledigt &lt; %1%</translation>
    </message>
    <message>
        <source>Nghiêm trọng khi &lt; %1%</source>
        <translation>Kritisk när &lt; %1%</translation>
    </message>
    <message>
        <source>hoặc &lt; %1 GB</source>
        <translation>eller &lt; %1 GB</translation>
    </message>
    <message>
        <source>Nhắc quét lại khi đã lâu chưa kiểm tra</source>
        <translation>Påminn mig om att skanna igen när det har gått ett tag</translation>
    </message>
    <message>
        <source>Sau %1 ngày</source>
        <translation>Efter %1 dagar</translation>
    </message>
    <message>
        <source>Thùng rác quá đầy (kiểm tra 5 phút/lần)</source>
        <translation>Papperskorgen för full (kontrolleras var 5:e minut)</translation>
    </message>
    <message>
        <source>Báo khi Thùng rác &gt; %1 GB</source>
        <translation>Varna när papperskorgen &gt; %1 GB</translation>
    </message>
    <message>
        <source>Nhiệt độ CPU (báo khi 3 lần đọc liên tiếp vượt ngưỡng, im 30 phút trừ khi lên đỏ)</source>
        <translation>CPU-temperatur (varnar efter 3 avläsningar i rad över tröskeln, sedan tyst i 30 minuter om den inte blir röd)</translation>
    </message>
    <message>
        <source>Cảnh báo ≥ %1°C</source>
        <translation>Varning ≥ %1°C</translation>
    </message>
    <message>
        <source>Nghiêm trọng ≥ %1°C</source>
        <translation>Kritisk ≥ %1°C</translation>
    </message>
    <message>
        <source>Mở cùng máy</source>
        <translation>Öppna vid inloggning</translation>
    </message>
    <message>
        <source>Không đặt được (app ký ad-hoc có thể bị chặn): %1</source>
        <translation>Det gick inte att ändra (ett ad hoc-signerat program kan vara blockerat): %1</translation>
    </message>
    <message>
        <source>Đã bật mở cùng máy.</source>
        <translation>Öppna vid inloggning är på.</translation>
    </message>
    <message>
        <source>Đã tắt (hoặc chờ duyệt trong System Settings → Login Items).</source>
        <translation>Avstängt (eller ännu inte i listan för automatisk start).</translation>
    </message>
    <message>
        <source>Chế độ:</source>
        <translation>Läge:</translation>
    </message>
    <message>
        <source>Đơn giản</source>
        <translation>Enkelt</translation>
    </message>
    <message>
        <source>Chuyên sâu</source>
        <translation>Djupgående</translation>
    </message>
    <message>
        <source>Đơn giản: không tự quét khi mở app. Chuyên sâu: quét toàn bộ lần đầu và hiện đủ công cụ.</source>
        <translation>Enkelt: ingen automatisk skanning när programmet öppnas. Djupgående: en fullständig skanning första gången, med alla verktyg synliga.</translation>
    </message>
    <message>
        <source>Bản đồ dung lượng:</source>
        <translation>Utrymmeskarta:</translation>
    </message>
    <message>
        <source>Biểu đồ vòng</source>
        <translation>Ringdiagram</translation>
    </message>
    <message>
        <source>Dạng ô (treemap)</source>
        <translation>Trädkarta</translation>
    </message>
    <message>
        <source>Ngôn ngữ:</source>
        <translation>Språk:</translation>
    </message>
    <message>
        <source>Ngôn ngữ đã chọn sẽ áp dụng khi mở lại Vantrel.</source>
        <translation>Det valda språket gäller när Vantrel öppnas igen.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Ngôn ngữ sẽ áp dụng khi mở lại app</source>
        <translation>Språket tillämpas när programmet öppnas igen</translation>
    </message>
    <message>
        <source>Đang xử lý dữ liệu. Hãy đợi tác vụ hoàn tất trước khi khởi động lại Vantrel.</source>
        <translation>Bearbetar data. Vänta tills uppgiften är klar innan du startar om Vantrel.</translation>
    </message>
    <message>
        <source>Khởi động lại Vantrel để đổi ngôn ngữ?</source>
        <translation>Starta om Vantrel för att byta språk?</translation>
    </message>
    <message>
        <source>Khởi động lại</source>
        <translation>Starta om</translation>
    </message>
    <message>
        <source>Kiểm tra quyền truy cập</source>
        <translation>Åtkomstkontroll</translation>
    </message>
    <message>
        <source>Kết quả dưới đây chỉ áp dụng cho các thư mục được thử đọc. macOS có thể bảo vệ riêng Mail, Safari và dữ liệu ứng dụng khác.</source>
        <translation>Resultaten nedan gäller bara mapparna som prövades: hemmappen, den delade cachen (~/.cache) och papperskorgen (~/.local/share/Trash). Andra mappar kan ha egna behörigheter.</translation>
    </message>
    <message>
        <source>Đang kiểm tra…</source>
        <translation>Kontrollerar…</translation>
    </message>
    <message>
        <source>Kiểm tra lại</source>
        <translation>Kontrollera igen</translation>
    </message>
    <message>
        <source>Cấp quyền chỉ cho phép kiểm tra; không tự xoá tệp. Sau khi đổi quyền trong macOS, có thể cần mở lại ứng dụng.</source>
        <translation>Kontrollen läser bara; den tar inte bort något. Tryck på Kontrollera igen när du har ändrat en mapps behörigheter.</translation>
    </message>
    <message>
        <source>Vantrel không thu thập, không lưu trữ ngoài máy và không chia sẻ dữ liệu cá nhân của bạn.

• Ứng dụng chỉ dùng Internet để kiểm tra bản cập nhật mới. Bạn có thể tắt trong Cài đặt → Chung; khi tắt, ứng dụng không kết nối Internet. Không có phân tích (analytics), quảng cáo hay SDK bên thứ ba.
• Việc quét thư mục, tính dung lượng và gợi ý dọn dẹp chạy hoàn toàn trên máy của bạn, chỉ trong thư mục bạn đã cấp quyền.
• Dữ liệu duy nhất app lưu là lịch sử dung lượng trống của ổ đĩa (thời điểm, dung lượng trống/tổng) và tuỳ chọn giao diện, lưu cục bộ trong vùng dữ liệu riêng của app. Gỡ app sẽ xoá các dữ liệu này.
• Tệp chỉ bị xoá hoặc chuyển vào Thùng rác khi bạn xác nhận. Quyền truy cập thư mục có thể thu hồi bất cứ lúc nào trong System Settings.</source>
        <translation>Vantrel samlar inte in, lagrar inte utanför din dator och delar inte dina personuppgifter.

• Den här versionen av Vantrel ansluter aldrig till internet: den söker inte efter uppdateringar, och det finns ingen analys, inga annonser och inga tredjeparts-SDK:er.
• Skanning av mappar, mätning av storlekar och förslag på rensning sker helt på din dator, bara i de mappar som ditt konto får läsa.
• Detta sparar programmet på din dator: historiken över diskens lediga utrymme (tid, ledigt/totalt utrymme) och skanningshistoriken (storlekarna på några personliga mappar efter varje skanning) i ~/.local/share/Vantrel; inställningar samt sökvägarna till raderingskorgens objekt och till säkerhetskopiorna som behålls när en mapp har flyttats till en extern enhet, i ~/.config/Vantrel/Vantrel.ini. När programmet avinstalleras tas dessa filer inte bort; du kan ta bort dem själv.
• Filer tas bort eller flyttas till papperskorgen bara när du bekräftar. Läsning av mappar följer deras filbehörigheter, som du kan ändra när som helst.</translation>
    </message>
    <message>
        <source>Chính sách riêng tư</source>
        <translation>Integritetspolicy</translation>
    </message>
    <message>
        <source>Mở trang web</source>
        <translation>Öppna webbplatsen</translation>
    </message>
    <message>
        <source>Đóng</source>
        <translation>Stäng</translation>
    </message>
    <message>
        <source>Cài đặt</source>
        <translation>Inställningar</translation>
    </message>
    <message>
        <source>Chung</source>
        <translation>Allmänt</translation>
    </message>
    <message>
        <source>Thông báo</source>
        <translation>Aviseringar</translation>
    </message>
    <message>
        <source>Quyền truy cập</source>
        <translation>Åtkomst</translation>
    </message>
    <message>
        <source>Riêng tư</source>
        <translation>Integritet</translation>
    </message>
    <message>
        <source>Mạng</source>
        <translation>Nätverk</translation>
    </message>
    <message>
        <source>Dọn Thùng rác</source>
        <translation>Töm papperskorgen</translation>
    </message>
    <message>
        <source>Thiết bị kết nối</source>
        <translation>Anslutna enheter</translation>
    </message>
    <message>
        <source>Mở Vantrel</source>
        <translation>Öppna Vantrel</translation>
    </message>
    <message>
        <source>Cài đặt cảnh báo</source>
        <translation>Varningsinställningar</translation>
    </message>
    <message>
        <source>Thoát hẳn</source>
        <translation>Avsluta helt</translation>
    </message>
    <message>
        <source>Tự động kiểm tra cập nhật</source>
        <translation>Sök efter uppdateringar automatiskt</translation>
    </message>
    <message>
        <source>Vantrel chỉ dùng Internet để kiểm tra bản cập nhật mới. Tắt tuỳ chọn này, ứng dụng sẽ không kết nối Internet.</source>
        <translation>Vantrel använder internet bara för att söka efter nya uppdateringar. När detta alternativ är avstängt ansluter programmet inte till internet.</translation>
    </message>
    <message>
        <source>Kiểm tra cập nhật…</source>
        <translation>Sök efter uppdateringar…</translation>
    </message>
    <message>
        <source>Quay lại</source>
        <translation>Tillbaka</translation>
    </message>
    <message>
        <source>CHƯA XÁC ĐỊNH</source>
        <translation>OIDENTIFIERAD</translation>
    </message>
    <message>
        <source>TẠM KHOÁ</source>
        <translation>LÅST TILLS VIDARE</translation>
    </message>
    <message>
        <source>Đang được dùng — chưa thể chọn.</source>
        <translation>Används — kan inte markeras än.</translation>
    </message>
    <message>
        <source>Vì sao nhóm này được xếp như vậy:</source>
        <translation>Varför den här gruppen klassificeras så här:</translation>
    </message>
    <message>
        <source>Backup đang giữ trên ổ chính</source>
        <translation>Säkerhetskopior som finns kvar på huvuddisken</translation>
    </message>
    <message>
        <source>Chưa giải phóng dung lượng; giữ backup cho tới khi đã dùng thử ứng dụng.</source>
        <translation>Inget utrymme frigjort än; behåll säkerhetskopian tills du har provat dina program.</translation>
    </message>
    <message>
        <source>Mở backup</source>
        <translation>Visa säkerhetskopia</translation>
    </message>
    <message>
        <source>Mở bản sao</source>
        <translation>Visa kopia</translation>
    </message>
    <message>
        <source>Dọn backup…</source>
        <translation>Rensa säkerhetskopia…</translation>
    </message>
    <message>
        <source>Kết quả</source>
        <translation>Resultat</translation>
    </message>
    <message>
        <source>Không có thông tin kết quả.</source>
        <translation>Ingen resultatinformation.</translation>
    </message>
    <message>
        <source>Xong</source>
        <translation>Klar</translation>
    </message>
    <message>
        <source>Chọn tất cả được phép</source>
        <translation>Markera alla tillåtna</translation>
    </message>
    <message>
        <source>Bỏ chọn</source>
        <translation>Avmarkera</translation>
    </message>
    <message>
        <source>Chưa có gì bị xoá. Trước khi xoá luôn có danh sách chính xác các mục để xem lại và xác nhận.</source>
        <translation>Inget har tagits bort. Innan något tas bort finns det alltid en exakt lista över objekten att granska och bekräfta.</translation>
    </message>
    <message>
        <source>Xoá vĩnh viễn các mục bạn đã bỏ vào Thùng rác; không thể tạo lại hoặc khôi phục từ Thùng rác.</source>
        <translation>Tar permanent bort objekten som du har lagt i papperskorgen; de kan inte återskapas eller återställas från papperskorgen.</translation>
    </message>
    <message>
        <source>Xem và chọn</source>
        <translation>Granska och markera</translation>
    </message>
    <message>
        <source>Dữ liệu được bảo vệ</source>
        <translation>Skyddade data</translation>
    </message>
    <message>
        <source>Chưa kiểm tra được</source>
        <translation>Kunde inte kontrolleras än</translation>
    </message>
    <message>
        <source>Lần tìm này không thấy mục nào. Điều đó chưa đủ để kết luận máy sạch, vì có thể một số thư mục chưa được cấp quyền đọc.</source>
        <translation>Sökningen hittade inga objekt. Det räcker inte för att dra slutsatsen att datorn är ren, eftersom vissa mappar kanske inte har fått läsbehörighet.</translation>
    </message>
    <message>
        <source>Không có mục nào</source>
        <translation>Inga objekt</translation>
    </message>
    <message>
        <source>• %1 (%2) — %3</source>
        <translation>• %1 (%2) — %3</translation>
    </message>
    <message>
        <source>Bộ nhớ đệm, nhật ký và dữ liệu tạm mà macOS hoặc ứng dụng tự tạo lại khi cần.</source>
        <translation>Cachar, loggar och temporära data som systemet eller programmen återskapar själva vid behov.</translation>
    </message>
    <message>
        <source>Xoá xong không mất tài liệu cá nhân, nhưng ứng dụng có thể chậm hơn một lần đầu khi tạo lại. Nội dung bị xoá vĩnh viễn, không lấy lại từ Thùng rác.</source>
        <translation>Inga personliga dokument går förlorade, men program kan vara långsammare en gång medan de återskapar dem. Innehållet tas bort permanent och kan inte återställas från papperskorgen.</translation>
    </message>
    <message>
        <source>Cần xem lại</source>
        <translation>Behöver granskas</translation>
    </message>
    <message>
        <source>Dữ liệu có thể còn hữu ích, ví dụ bản sao lưu thiết bị hoặc dữ liệu công cụ lập trình.</source>
        <translation>Data som fortfarande kan vara användbara, till exempel säkerhetskopior av enheter eller data från utvecklarverktyg.</translation>
    </message>
    <message>
        <source>Chỉ chuyển vào Thùng rác, có thể lấy lại. Nên xem từng mục trước khi quyết định.</source>
        <translation>Flyttas bara till papperskorgen, så det kan återställas. Granska varje objekt innan du bestämmer dig.</translation>
    </message>
    <message>
        <source>Được bảo vệ</source>
        <translation>Skyddad</translation>
    </message>
    <message>
        <source>Dữ liệu hệ thống hoặc ứng dụng cần để hoạt động.</source>
        <translation>Data som systemet eller programmen behöver för att fungera.</translation>
    </message>
    <message>
        <source>Vantrel không cho xoá các mục này.</source>
        <translation>Vantrel tillåter inte att dessa objekt tas bort.</translation>
    </message>
    <message>
        <source>Xem danh sách</source>
        <translation>Visa lista</translation>
    </message>
    <message>
        <source>Ẩn lý do</source>
        <translation>Dölj skäl</translation>
    </message>
    <message>
        <source>Vì sao?</source>
        <translation>Varför?</translation>
    </message>
    <message>
        <source>Ổ đĩa còn %1 trống</source>
        <translation>%1 ledigt på disken</translation>
    </message>
    <message>
        <source>Đã dùng %1 trên tổng %2.</source>
        <translation>%1 använt av %2.</translation>
    </message>
    <message>
        <source>Đang tìm…</source>
        <translation>Söker…</translation>
    </message>
    <message>
        <source>Tìm lại</source>
        <translation>Sök igen</translation>
    </message>
    <message>
        <source>Tìm những gì đang chiếm chỗ</source>
        <translation>Ta reda på vad som tar plats</translation>
    </message>
    <message>
        <source>Đã thấy %1 có thể tạo lại, đang tìm tiếp…</source>
        <translation>Hittade %1 som kan återskapas, söker fortfarande…</translation>
    </message>
    <message>
        <source>Việc này chỉ đọc dung lượng, chưa xoá gì.</source>
        <translation>Detta läser bara storlekar; inget tas bort.</translation>
    </message>
    <message>
        <source>Chỉ để xem. Vantrel không cho xoá các mục này.</source>
        <translation>Endast för visning. Vantrel tillåter inte att dessa objekt tas bort.</translation>
    </message>
    <message>
        <source>Chọn các mục muốn xử lý. Chưa mục nào được chọn sẵn.</source>
        <translation>Markera objekten som ska behandlas. Inget är markerat i förväg.</translation>
    </message>
    <message>
        <source>Chọn mục để tiếp tục</source>
        <translation>Markera objekt för att fortsätta</translation>
    </message>
    <message>
        <source>Các mục dưới đây được chuyển vào Thùng rác và có thể lấy lại. Dung lượng chỉ được giải phóng khi dọn Thùng rác.</source>
        <translation>Objekten nedan flyttas till papperskorgen och kan återställas. Utrymmet frigörs först när papperskorgen töms.</translation>
    </message>
    <message>
        <source>Nội dung Thùng rác đã chọn sẽ bị xoá vĩnh viễn. Không khôi phục được từ Thùng rác.</source>
        <translation>Innehållet i den valda papperskorgen tas bort permanent. Det kan inte återställas från papperskorgen.</translation>
    </message>
    <message>
        <source>Nội dung các mục dưới đây sẽ bị xoá vĩnh viễn và không lấy lại được từ Thùng rác. Chính các thư mục này vẫn được giữ, ứng dụng sẽ tạo lại nội dung khi cần.</source>
        <translation>Innehållet i objekten nedan tas bort permanent och kan inte återställas från papperskorgen. Själva mapparna behålls; programmen återskapar innehållet vid behov.</translation>
    </message>
    <message>
        <source>Đã xoá vĩnh viễn ~%1 (đo lại sau khi xoá).</source>
        <translation>Tog bort ~%1 permanent (uppmätt igen efter borttagningen).</translation>
    </message>
    <message>
        <source>Đã chuyển vào Thùng rác ~%1. Chỗ chỉ được giải phóng khi dọn Thùng rác.</source>
        <translation>Flyttade ~%1 till papperskorgen. Utrymmet frigörs först när papperskorgen töms.</translation>
    </message>
    <message>
        <source>Không có mục nào được xử lý.</source>
        <translation>Inga objekt behandlades.</translation>
    </message>
    <message>
        <source>• %1</source>
        <translation>• %1</translation>
    </message>
    <message>
        <source>Dung lượng trống: %1 → %2 (%3). macOS có thể cập nhật chậm vài giây.</source>
        <translation>Ledigt utrymme: %1 → %2 (%3). Det kan ta några sekunder innan systemet uppdaterar det.</translation>
    </message>
    <message>
        <source>Đang xoá %1…</source>
        <translation>Tar bort %1…</translation>
    </message>
    <message>
        <source>Hiện trong Finder</source>
        <translation>Visa i filhanteraren</translation>
    </message>
    <message>
        <source>Đã có trong giỏ</source>
        <translation>Redan i korgen</translation>
    </message>
    <message>
        <source>Thêm vào giỏ chờ xoá</source>
        <translation>Lägg i korgen</translation>
    </message>
    <message>
        <source>Xem nhanh</source>
        <translation>Förhandsgranska</translation>
    </message>
    <message>
        <source>Giữ lại</source>
        <translation>Behåll</translation>
    </message>
    <message>
        <source>Đổi thư mục…</source>
        <translation>Byt mapp…</translation>
    </message>
    <message>
        <source>Tệp ≥ %1 MB</source>
        <translation>Filer ≥ %1 MB</translation>
    </message>
    <message>
        <source>Dừng tìm</source>
        <translation>Stoppa</translation>
    </message>
    <message>
        <source>Chỉ nhóm các tệp giống hệt nhau từng byte (so bằng SHA-256). Bỏ qua ~/Library, tệp ẩn và nội dung bên trong gói (.app, thư viện Ảnh).</source>
        <translation>Endast filer som är identiska byte för byte grupperas (jämförs med SHA-256). Dolda filer och mappar hoppas över.</translation>
    </message>
    <message>
        <source>Chọn hết, giữ bản mới nhất</source>
        <translation>Markera alla, behåll nyaste</translation>
    </message>
    <message>
        <source>Không tìm thấy tệp trùng lặp nào.</source>
        <translation>Inga dubblettfiler hittades.</translation>
    </message>
    <message>
        <source>Tìm trùng lặp</source>
        <translation>Sök dubbletter</translation>
    </message>
    <message>
        <source>Chuyển vào Thùng rác (%1)</source>
        <translation>Flytta till papperskorgen (%1)</translation>
    </message>
    <message>
        <source>Chọn một ứng dụng để xem tệp liên quan và gỡ sạch.</source>
        <translation>Välj ett program för att se dess relaterade filer och avinstallera det rent.</translation>
    </message>
    <message>
        <source>App của Apple được ẩn (không gỡ được).</source>
        <translation>Systemprogram är dolda (de kan inte avinstalleras).</translation>
    </message>
    <message>
        <source>CÂN NHẮC · VÀO THÙNG RÁC</source>
        <translation>GRANSKA · TILL PAPPERSKORGEN</translation>
    </message>
    <message>
        <source>Một số dung lượng chưa đo đầy đủ. Tổng hiển thị có thể thiếu.</source>
        <translation>Vissa storlekar är inte helt uppmätta. Summorna som visas kan vara för låga.</translation>
    </message>
    <message>
        <source>Dữ liệu liên quan — tuỳ chọn</source>
        <translation>Relaterade data — valfritt</translation>
    </message>
    <message>
        <source>Mặc định chỉ gỡ ứng dụng. Chọn thêm dữ liệu nếu bạn muốn bỏ cả cài đặt hoặc tài liệu trong app; có thể để lại để dùng khi cài lại.</source>
        <translation>Som standard avinstalleras bara programmet. Välj även data om du också vill ta bort dess inställningar eller dokument; du kan behålla dem inför en ominstallation.</translation>
    </message>
    <message>
        <source>Không tìm thấy tệp liên quan.</source>
        <translation>Inga relaterade filer hittades.</translation>
    </message>
    <message>
        <source>Gỡ ứng dụng</source>
        <translation>Avinstallera</translation>
    </message>
    <message>
        <source>%1 · v%2</source>
        <translation>%1 · v%2</translation>
    </message>
    <message>
        <source>Ổ ngoài: %1 — gỡ app giải phóng ổ ngoài; tệp liên quan ~/Library vẫn nằm ở ổ chính</source>
        <translation>Extern enhet: %1 — avinstallationen frigör utrymme på den externa enheten; relaterade filer i hemmappen finns kvar på huvudenheten</translation>
    </message>
    <message>
        <source>Ổ chính: %1</source>
        <translation>Huvudenhet: %1</translation>
    </message>
    <message>
        <source>TỆP LIÊN QUAN %1</source>
        <translation>RELATERADE FILER %1</translation>
    </message>
    <message>
        <source>Gỡ = app + tệp đã chọn vào Thùng rác. Tổng ~%1</source>
        <translation>Avinstallera = program + valda filer till papperskorgen. Totalt ~%1</translation>
    </message>
    <message>
        <source>Đang đọc ứng dụng…</source>
        <translation>Läser program…</translation>
    </message>
    <message>
        <source>Không có app nào quá 6 tháng chưa mở.</source>
        <translation>Inget program har varit oöppnat i mer än 6 månader.</translation>
    </message>
    <message>
        <source>Không tìm thấy ứng dụng khớp bộ lọc. Hãy thử tên khác hoặc chọn tất cả ổ đĩa.</source>
        <translation>Inget program matchar filtret. Prova ett annat namn eller välj alla enheter.</translation>
    </message>
    <message>
        <source>ÍT DÙNG</source>
        <translation>SÄLLAN ANVÄNDA</translation>
    </message>
    <message>
        <source>Tìm theo tên / bundle id</source>
        <translation>Sök efter namn / program-ID</translation>
    </message>
    <message>
        <source>Đang xử lý…</source>
        <translation>Arbetar…</translation>
    </message>
    <message>
        <source>Dừng chờ</source>
        <translation>Sluta vänta</translation>
    </message>
    <message>
        <source>Ổ:</source>
        <translation>Enhet:</translation>
    </message>
    <message>
        <source>Dữ liệu còn sót của app đã gỡ</source>
        <translation>Data som lämnats kvar av borttagna program</translation>
    </message>
    <message>
        <source>Đoán theo tên/bundle id không khớp app nào đã cài — CÂN NHẮC, chỉ chuyển vào Thùng rác.</source>
        <translation>Gissat utifrån namn/program-ID:n som inte matchar något installerat program — GRANSKA, flyttas bara till papperskorgen.</translation>
    </message>
    <message>
        <source>Hiện mục &lt; 1 MB</source>
        <translation>Visa objekt &lt; 1 MB</translation>
    </message>
    <message>
        <source>Một số mục chưa đọc đầy đủ; dung lượng bằng 0 không được dùng để kết luận chúng rỗng.</source>
        <translation>Vissa objekt kunde inte läsas helt; storleken 0 betyder inte att de är tomma.</translation>
    </message>
    <message>
        <source>Hiện lựa chọn</source>
        <translation>Visa valda</translation>
    </message>
    <message>
        <source>Bỏ chọn tất cả</source>
        <translation>Avmarkera alla</translation>
    </message>
    <message>
        <source>Đang tìm dữ liệu còn sót…</source>
        <translation>Letar efter rester…</translation>
    </message>
    <message>
        <source>Không có mục nào.</source>
        <translation>Inga objekt.</translation>
    </message>
    <message>
        <source>Phần cứng</source>
        <translation>Hårdvara</translation>
    </message>
    <message>
        <source>Pin</source>
        <translation>Batteri</translation>
    </message>
    <message>
        <source>tải</source>
        <translation>belastning</translation>
    </message>
    <message>
        <source>3 phút gần nhất</source>
        <translation>Senaste 3 minuterna</translation>
    </message>
    <message>
        <source>Dùng nhiều CPU nhất</source>
        <translation>Största CPU-användare</translation>
    </message>
    <message>
        <source>Ứng dụng / tiến trình</source>
        <translation>Program / process</translation>
    </message>
    <message>
        <source>% CPU</source>
        <translation>% CPU</translation>
    </message>
    <message>
        <source>Đang đọc…</source>
        <translation>Läser…</translation>
    </message>
    <message>
        <source>% tính trên 1 lõi (có thể &gt;100% khi dùng nhiều lõi), gom helper theo app. Cập nhật 6 giây/lần.</source>
        <translation>% av en kärna (kan överstiga 100% när flera kärnor används), hjälpprocesser grupperade med sitt program. Uppdateras var 6:e sekund.</translation>
    </message>
    <message>
        <source>Bộ nhớ (RAM)</source>
        <translation>Minne (RAM)</translation>
    </message>
    <message>
        <source>Top app</source>
        <translation>Största program</translation>
    </message>
    <message>
        <source>Tải xuống</source>
        <translation>Nedladdning</translation>
    </message>
    <message>
        <source>Tải lên</source>
        <translation>Uppladdning</translation>
    </message>
    <message>
        <source>Tính từ `netstat -ib` mỗi 2 giây, mọi giao diện trừ loopback. Không gọi mạng ra ngoài.</source>
        <translation>Beräknat från kärnans gränssnittsräknare (/sys/class/net) varannan sekund, alla gränssnitt utom loopback. Inga anrop till externa nätverk.</translation>
    </message>
    <message>
        <source>Đo lại mỗi 30 giây khi trang đang mở</source>
        <translation>Mäts igen var 30:e sekund medan sidan är öppen</translation>
    </message>
    <message>
        <source>Khởi động lại: menu Apple → Restart. App không tự restart máy.</source>
        <translation>Starta om: skrivbordsmiljöns strömmeny → Starta om. Programmet startar aldrig om datorn själv.</translation>
    </message>
    <message>
        <source>Không có ổ tháo được nào.</source>
        <translation>Inga flyttbara enheter.</translation>
    </message>
    <message>
        <source>Đóng các tệp đang mở trên ổ trước. Không tháo được nếu app còn dùng ổ.</source>
        <translation>Stäng först filerna som är öppna på enheten. Den kan inte matas ut medan ett program fortfarande använder den.</translation>
    </message>
    <message>
        <source>CHƯA PHÂN LOẠI</source>
        <translation>OKLASSIFICERAD</translation>
    </message>
    <message>
        <source>ĐANG CHẠY</source>
        <translation>KÖRS</translation>
    </message>
    <message>
        <source>BẬT</source>
        <translation>PÅ</translation>
    </message>
    <message>
        <source>ĐÃ TẮT</source>
        <translation>AV</translation>
    </message>
    <message>
        <source>Cần quyền quản trị — macOS sẽ hỏi mật khẩu</source>
        <translation>Kräver administratörsbehörighet — polkit frågar efter ett lösenord</translation>
    </message>
    <message>
        <source>Gỡ khỏi danh sách</source>
        <translation>Ta bort från listan</translation>
    </message>
    <message>
        <source>Tự mở khi đăng nhập; gỡ khỏi danh sách không gỡ app, mở tay vẫn chạy.</source>
        <translation>Öppnas vid inloggning; att ta bort det från listan avinstallerar inte programmet, som fortfarande körs när det öppnas för hand.</translation>
    </message>
    <message>
        <source>Dịch vụ nền (launchd)</source>
        <translation>Bakgrundstjänster (systemd)</translation>
    </message>
    <message>
        <source>Bỏ qua com.apple.*. Mục ~/Library tắt/bật ngay; mục /Library/* cần quyền quản trị: macOS sẽ hỏi mật khẩu rồi app chạy giúp (có sẵn nút sao chép lệnh nếu bạn muốn tự chạy).</source>
        <translation>Dina egna systemd-enheter (~/.config/systemd/user) växlar direkt; enheter i /etc/systemd kräver administratörsbehörighet: polkit frågar efter ett lösenord och programmet kör kommandot åt dig (en knapp kopierar kommandot om du hellre vill köra det själv).</translation>
    </message>
    <message>
        <source>Mở cùng máy (Login Items)</source>
        <translation>Öppna vid inloggning (uppstartsprogram)</translation>
    </message>
    <message>
        <source>Danh sách từ System Events. App đăng ký qua SMAppService (macOS 13+) có thể không hiện ở đây — xem trong System Settings.</source>
        <translation>Listade från posterna för automatisk start (~/.config/autostart och /etc/xdg/autostart). Program som startas som systemd-tjänster visas inte här — se fliken Bakgrundstjänster.</translation>
    </message>
    <message>
        <source>Mở System Settings</source>
        <translation>Öppna uppstartsinställningar</translation>
    </message>
    <message>
        <source>Ứng dụng không phản hồi</source>
        <translation>Program som inte svarar</translation>
    </message>
    <message>
        <source>Kiểm tra lại mỗi 3 giây khi tab đang mở. Thử Thoát trước; chỉ Buộc thoát khi app treo hẳn.</source>
        <translation>Kontrolleras igen var 3:e sekund medan fliken är öppen. Prova Avsluta först; tvinga avslut bara när programmet verkligen har hängt sig.</translation>
    </message>
    <message>
        <source>Tiêu tốn tài nguyên nhất</source>
        <translation>Största resursanvändare</translation>
    </message>
    <message>
        <source>Gom tiến trình con theo app. Cập nhật mỗi 3 giây khi tab đang mở. Thoát ứng dụng: dữ liệu chưa lưu có thể mất.</source>
        <translation>Underprocesser grupperas per program. Uppdateras var 3:e sekund medan fliken är öppen. När ett program avslutas kan osparade data gå förlorade.</translation>
    </message>
    <message>
        <source>Sắp xếp theo</source>
        <translation>Sortera efter</translation>
    </message>
    <message>
        <source>CPU của ứng dụng cộng theo các lõi nên có thể vượt 100%; CPU tổng ở trang Hệ thống được chuẩn hoá về 100%.</source>
        <translation>Ett programs CPU summeras över kärnorna och kan därför överstiga 100%; total CPU på sidan System är skalad till 100%.</translation>
    </message>
    <message>
        <source>Không đọc được (cần quyền Automation cho System Events): %1</source>
        <translation>Det gick inte att läsa uppstartsprogrammen: %1</translation>
    </message>
    <message>
        <source>Không kiểm tra được app treo trên hệ thống này. Xem Activity Monitor.</source>
        <translation>Program som inte svarar kan inte kontrolleras på det här systemet (det kräver en X11-session). Se systemets aktivitetshanterare.</translation>
    </message>
    <message>
        <source>Không có app nào bị treo.</source>
        <translation>Inget program har hängt sig.</translation>
    </message>
    <message>
        <source>Vùng tăng nhiều nhất</source>
        <translation>Områden som växt mest</translation>
    </message>
    <message>
        <source>Cần ít nhất 2 lần quét toàn diện cách nhau trên 1 giờ để so sánh. Mỗi lần quét, Vantrel ghi lại kích thước từng vùng (chỉ lưu trên máy này).</source>
        <translation>Minst 2 fullständiga skanningar med mer än 1 timmes mellanrum behövs för att jämföra. Vid varje skanning registrerar Vantrel storleken på varje område (sparas bara på den här datorn).</translation>
    </message>
    <message>
        <source>Chỉ so sánh vùng đo được ở cả hai lần. Vùng thiếu dữ liệu không được tính là 0.</source>
        <translation>Endast områden som mätts båda gångerna jämförs. Ett område utan data räknas inte som 0.</translation>
    </message>
    <message>
        <source>Không vùng nào thay đổi quá 50 MB.</source>
        <translation>Inget område har ändrats med mer än 50 MB.</translation>
    </message>
    <message>
        <source>Lịch sử dung lượng trống</source>
        <translation>Historik för ledigt utrymme</translation>
    </message>
    <message>
        <source>Xuất báo cáo</source>
        <translation>Exportera rapport</translation>
    </message>
    <message>
        <source>Di chuột lên điểm để xem thời gian và dung lượng. Khoảng trống là lúc không có dữ liệu.</source>
        <translation>Håll pekaren över en punkt för att se dess tid och lediga utrymme. Luckor är tider utan data.</translation>
    </message>
    <message>
        <source>Chưa có dữ liệu trong khoảng này. App ghi tối đa một điểm mỗi giờ khi đang chạy.</source>
        <translation>Inga data i det här intervallet än. Programmet registrerar högst en punkt i timmen medan det körs.</translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <translation>%1 · %2</translation>
    </message>
    <message>
        <source>7 ngày</source>
        <translation>7 dagar</translation>
    </message>
    <message>
        <source>30 ngày</source>
        <translation>30 dagar</translation>
    </message>
    <message>
        <source>180 ngày</source>
        <translation>180 dagar</translation>
    </message>
    <message>
        <source>24 giờ</source>
        <translation>24 timmar</translation>
    </message>
    <message>
        <source>%1 ngày</source>
        <translation>%1 dagar</translation>
    </message>
    <message>
        <source>Chưa đủ dữ liệu</source>
        <translation>Inte tillräckligt med data</translation>
    </message>
    <message numerus="yes">
        <source>%n điểm trong khoảng đã chọn</source>
        <translation>
            <numerusform>%n punkt i det valda intervallet</numerusform>
            <numerusform>%n punkter i det valda intervallet</numerusform>
        </translation>
    </message>
    <message>
        <source>So với lần quét %1</source>
        <translation>Jämfört med skanningen %1</translation>
    </message>
    <message>
        <source>Quét dung lượng</source>
        <translation>Skanna lagring</translation>
    </message>
    <message>
        <source>Phân loại theo quy tắc an toàn</source>
        <translation>Klassificerat enligt säkerhetsregler</translation>
    </message>
    <message>
        <source>Bắt đầu quét</source>
        <translation>Starta skanning</translation>
    </message>
    <message>
        <source>Giải phóng nhanh</source>
        <translation>Snabb frigöring</translation>
    </message>
    <message>
        <source>Cache &amp; log an toàn</source>
        <translation>Säkra cachar och loggar</translation>
    </message>
    <message>
        <source>KHUYÊN DÙNG</source>
        <translation>REKOMMENDERAS</translation>
    </message>
    <message>
        <source>có thể xem xét dọn</source>
        <translation>värt att granska för rensning</translation>
    </message>
    <message>
        <source>Xem &amp; dọn ngay</source>
        <translation>Granska och rensa nu</translation>
    </message>
    <message>
        <source>Ổ đĩa &amp; phân vùng đang kết nối</source>
        <translation>Anslutna enheter och partitioner</translation>
    </message>
    <message>
        <source>Quét ổ này</source>
        <translation>Skanna den här enheten</translation>
    </message>
    <message>
        <source>Rác an toàn xoá được</source>
        <translation>Säkert att ta bort</translation>
    </message>
    <message>
        <source>Cần cân nhắc</source>
        <translation>Behöver granskas</translation>
    </message>
    <message>
        <source>Không được xoá</source>
        <translation>Får inte tas bort</translation>
    </message>
    <message>
        <source>Swap (hết khi restart)</source>
        <translation>Växlingsutrymme i bruk på disk</translation>
    </message>
    <message>
        <source>Hệ thống &amp; dữ liệu khác</source>
        <translation>System och andra data</translation>
    </message>
    <message>
        <source>đã dùng / %1 tổng</source>
        <translation>använt / %1 totalt</translation>
    </message>
    <message>
        <source>%1 khả dụng (%2%)</source>
        <translation>%1 tillgängligt (%2%)</translation>
    </message>
    <message>
        <source>Lần quét cuối: </source>
        <translation>Senaste skanning: </translation>
    </message>
    <message>
        <source>chưa quét</source>
        <translation>inte skannad</translation>
    </message>
    <message numerus="yes">
        <source>%n mục khớp quy tắc</source>
        <translation>
            <numerusform>%n objekt matchar reglerna</numerusform>
            <numerusform>%n objekt matchar reglerna</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n thiết bị</source>
        <translation>
            <numerusform>%n enhet</numerusform>
            <numerusform>%n enheter</numerusform>
        </translation>
    </message>
    <message>
        <source>Markdown (*.md)</source>
        <translation>Markdown (*.md)</translation>
    </message>
    <message>
        <source>Không ghi được báo cáo: %1</source>
        <translation>Det gick inte att skriva rapporten: %1</translation>
    </message>
    <message>
        <source>Đã xuất báo cáo: %1</source>
        <translation>Rapporten exporterades: %1</translation>
    </message>
    <message>
        <source>Bỏ khỏi giỏ chờ xoá</source>
        <translation>Ta bort från korgen</translation>
    </message>
    <message>
        <source>Đã có trong giỏ chờ xoá qua %1</source>
        <translation>Redan i korgen via %1</translation>
    </message>
    <message>
        <source>Bỏ hết</source>
        <translation>Töm korgen</translation>
    </message>
    <message>
        <source>Gom từ Bản đồ dung lượng và Tệp lớn để xem lại một chỗ. Xoá = chuyển vào Thùng rác (lấy lại được).</source>
        <translation>Samlat från sidorna Utrymmeskarta och Stora filer för att granskas på ett ställe. Ta bort = flytta till papperskorgen (kan återställas).</translation>
    </message>
    <message>
        <source>Giỏ trống — bấm biểu tượng giỏ ở Bản đồ dung lượng hoặc Tệp lớn để thêm.</source>
        <translation>Korgen är tom — klicka på korgikonen på sidan Utrymmeskarta eller Stora filer för att lägga till objekt.</translation>
    </message>
    <message>
        <source>
Vẫn lấy lại được cho tới khi bạn dọn Thùng rác.</source>
        <translation>
Du kan fortfarande få tillbaka dem tills du tömmer papperskorgen.</translation>
    </message>
    <message>
        <source>Chọn tất cả an toàn</source>
        <translation>Markera alla säkra</translation>
    </message>
    <message>
        <source>Đang quét…</source>
        <translation>Skannar…</translation>
    </message>
    <message>
        <source>Cần cân nhắc khi xoá</source>
        <translation>Behöver granskas</translation>
    </message>
    <message>
        <source>CHUYỂN VÀO THÙNG RÁC</source>
        <translation>FLYTTAS TILL PAPPERSKORGEN</translation>
    </message>
    <message>
        <source>BỊ KHOÁ</source>
        <translation>LÅST</translation>
    </message>
    <message>
        <source>Đã chọn %1</source>
        <translation>%1 markerat</translation>
    </message>
    <message>
        <source>Có thể tạo lại: %1 · Thùng rác: %2 · Cân nhắc: %3</source>
        <translation>Kan återskapas: %1 · Papperskorgen: %2 · Granska: %3</translation>
    </message>
    <message>
        <source>Dọn dẹp ngay (%1)</source>
        <translation>Rensa nu (%1)</translation>
    </message>
    <message>
        <source>Mục an toàn (%1): xoá VĨNH VIỄN nội dung cache/log, không khôi phục được từ Thùng rác.</source>
        <translation>Säkra objekt (%1): deras cache-/logginnehåll tas bort PERMANENT och kan inte återställas från papperskorgen.</translation>
    </message>
    <message>
        <source>
Mục cần cân nhắc (%1): chuyển vào Thùng rác — dọn Thùng rác mới giải phóng ổ đĩa. Bạn đã xem lý do từng mục chưa?</source>
        <translation>
Objekt att granska (%1): flyttas till papperskorgen — diskutrymmet frigörs först när papperskorgen töms. Har du läst skälet för varje objekt?</translation>
    </message>
    <message>
        <source>Xoá khoảng %1?</source>
        <translation>Ta bort omkring %1?</translation>
    </message>
    <message>
        <source>Xoá</source>
        <translation>Ta bort</translation>
    </message>
    <message>
        <source>KÍCH THƯỚC:</source>
        <translation>STORLEK:</translation>
    </message>
    <message>
        <source>Ngưỡng quét</source>
        <translation>Söktröskel</translation>
    </message>
    <message>
        <source>MỞ CUỐI:</source>
        <translation>SENAST ÖPPNAD:</translation>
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
        <source>Quét tệp lớn</source>
        <translation>Hitta stora filer</translation>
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
        <translation>&gt; 3 månader</translation>
    </message>
    <message>
        <source>&gt; 6 tháng</source>
        <translation>&gt; 6 månader</translation>
    </message>
    <message>
        <source>&gt; 1 năm</source>
        <translation>&gt; 1 år</translation>
    </message>
    <message>
        <source>Kết quả đang xem: ngưỡng &gt; %1 MB · quét %2</source>
        <translation>Visade resultat: tröskel &gt; %1 MB · sökt %2</translation>
    </message>
    <message>
        <source>Ngưỡng chỉ áp dụng khi bấm Quét. Bộ lọc bên dưới áp dụng ngay trên kết quả đã có; lựa chọn của tệp còn tồn tại được giữ lại.</source>
        <translation>Tröskeln gäller bara när du söker. Filtren nedan gäller direkt för de resultat du har; markeringen av filer som fortfarande finns behålls.</translation>
    </message>
    <message>
        <source>Đang tìm tệp lớn…</source>
        <translation>Letar efter stora filer…</translation>
    </message>
    <message>
        <source>Quét chưa đầy đủ. Kiểm tra quyền truy cập; kết quả bên dưới có thể thiếu.</source>
        <translation>Sökningen var ofullständig. Kontrollera åtkomstbehörigheterna; några filer kan saknas i resultaten nedan.</translation>
    </message>
    <message>
        <source>Không có tệp nào khớp bộ lọc.</source>
        <translation>Inga filer matchar filtren.</translation>
    </message>
    <message>
        <source>(chỉ tính tệp đang hiện theo bộ lọc)</source>
        <translation>(bara filer som visas av filtren räknas)</translation>
    </message>
    <message>
        <source>Vẫn lấy lại được cho tới khi bạn dọn Thùng rác.</source>
        <translation>Du kan fortfarande få tillbaka dem tills du tömmer papperskorgen.</translation>
    </message>
    <message>
        <source>Bản đồ chưa đọc đầy đủ. Kiểm tra quyền truy cập; thư mục chưa đọc được có thể không xuất hiện.</source>
        <translation>Kartan lästes inte helt. Kontrollera åtkomstbehörigheterna; mappar som inte kunde läsas kan saknas.</translation>
    </message>
    <message>
        <source>Finder</source>
        <translation>Filhanterare</translation>
    </message>
    <message>
        <source>Quét lại</source>
        <translation>Skanna igen</translation>
    </message>
    <message>
        <source>Chuyển sang ổ ngoài…</source>
        <translation>Flytta till extern enhet…</translation>
    </message>
    <message>
        <source>Bấm ô thư mục để vào sâu · chuột phải: Finder / thêm vào giỏ · viền trắng = đã trong giỏ</source>
        <translation>Klicka på en mappruta för att gå djupare · högerklick: filhanterare / lägg i korgen · vit kant = i korgen</translation>
    </message>
    <message>
        <source>Thứ tự dung lượng</source>
        <translation>Efter storlek</translation>
    </message>
    <message>
        <source>Trang này chưa có trong phiên bản này.</source>
        <translation>Den här sidan finns inte i den här versionen än.</translation>
    </message>
    <message>
        <source>THƯ MỤC</source>
        <translation>MAPP</translation>
    </message>
    <message>
        <source>Cài đặt…</source>
        <translation>Inställningar…</translation>
    </message>
    <message>
        <source>DUNG LƯỢNG</source>
        <translation>LAGRING</translation>
    </message>
    <message>
        <source>DỌN DẸP</source>
        <translation>RENSA</translation>
    </message>
    <message>
        <source>THEO DÕI</source>
        <translation>ÖVERVAKA</translation>
    </message>
    <message>
        <source>Hiểu rõ trước khi dọn</source>
        <translation>Förstå innan du rensar</translation>
    </message>
    <message>
        <source>Ngưỡng ≥ %1 MB</source>
        <translation>Tröskel ≥ %1 MB</translation>
    </message>
    <message>
        <source>Không đọc được dung lượng</source>
        <translation>Kapaciteten kan inte läsas</translation>
    </message>
    <message>
        <source>Dung lượng trống</source>
        <translation>Ledigt utrymme</translation>
    </message>
    <message>
        <source>Dung lượng ổ khởi động. Màu dùng ngưỡng mặc định: cảnh báo dưới 15%, nghiêm trọng dưới 5% hoặc 10 GB. Bấm để mở Vantrel.</source>
        <translation>Ledigt utrymme på disken med hemmappen. Färgerna använder standardtrösklarna: varning under 15%, kritisk under 5% eller 10 GB. Klicka för att öppna Vantrel.</translation>
    </message>
    <message>
        <source>Thư mục cá nhân — không có quy tắc, hãy tự kiểm tra trước khi xoá (chuyển vào Thùng rác).</source>
        <translation>Personlig mapp — ingen regel gäller, kontrollera den själv innan du tar bort den (flyttas till papperskorgen).</translation>
    </message>
    <message>
        <source>MÔI TRƯỜNG LẬP TRÌNH</source>
        <translation>UTVECKLINGSMILJÖER</translation>
    </message>
    <message numerus="yes">
        <source>%n mục lỗi: %1</source>
        <translation>
            <numerusform>%n objekt misslyckades: %1</numerusform>
            <numerusform>%n objekt misslyckades: %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>bỏ qua %n thư mục đang được dùng</source>
        <translation>
            <numerusform>hoppade över %n mapp som används</numerusform>
            <numerusform>hoppade över %n mappar som används</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>bỏ qua %n mục: %1</source>
        <translation>
            <numerusform>hoppade över %n objekt: %1</numerusform>
            <numerusform>hoppade över %n objekt: %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source> (+%n lỗi khác)</source>
        <translation>
            <numerusform> (+%n fel till)</numerusform>
            <numerusform> (+%n fel till)</numerusform>
        </translation>
    </message>
    <message>
        <source>Video / project (CapCut, Final Cut).</source>
        <translation>Videor och videoredigeringsprojekt.</translation>
    </message>
    <message numerus="yes">
        <source>Đang chuyển %n mục vào Thùng rác…</source>
        <translation>
            <numerusform>Flyttar %n objekt till papperskorgen…</numerusform>
            <numerusform>Flyttar %n objekt till papperskorgen…</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n app · %1</source>
        <translation>
            <numerusform>%n program · %1</numerusform>
            <numerusform>%n program · %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 sẽ được gỡ bằng Flatpak (không qua Thùng rác; cài lại được từ kho Flatpak). %n tệp liên quan đã chọn sẽ vào Thùng rác — còn lấy lại được cho tới khi bạn dọn Thùng rác.</source>
        <translation>
            <numerusform>%1 avinstalleras med Flatpak (inte via papperskorgen; det kan installeras igen från Flatpak-förrådet). %n vald relaterad fil flyttas till papperskorgen — kan återställas tills du tömmer papperskorgen.</numerusform>
            <numerusform>%1 avinstalleras med Flatpak (inte via papperskorgen; det kan installeras igen från Flatpak-förrådet). %n valda relaterade filer flyttas till papperskorgen — kan återställas tills du tömmer papperskorgen.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Vantrel không tự gỡ gói của hệ thống. Hãy gỡ bằng lệnh %1 (cần mật khẩu của bạn). %n tệp liên quan đã chọn sẽ vào Thùng rác — còn lấy lại được cho tới khi bạn dọn Thùng rác.</source>
        <translation>
            <numerusform>Vantrel tar inte bort systempaket själv. Ta bort paketet med kommandot %1 (kräver ditt lösenord). %n vald relaterad fil flyttas till papperskorgen — kan återställas tills du tömmer papperskorgen.</numerusform>
            <numerusform>Vantrel tar inte bort systempaket själv. Ta bort paketet med kommandot %1 (kräver ditt lösenord). %n valda relaterade filer flyttas till papperskorgen — kan återställas tills du tömmer papperskorgen.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>App và %n tệp liên quan đã chọn sẽ vào Thùng rác — còn lấy lại được cho tới khi bạn dọn Thùng rác.</source>
        <translation>
            <numerusform>Programmet och %n vald relaterad fil flyttas till papperskorgen — kan återställas tills du tömmer papperskorgen.</numerusform>
            <numerusform>Programmet och %n valda relaterade filer flyttas till papperskorgen — kan återställas tills du tömmer papperskorgen.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Đã chuyển %n mục liên quan của %1 vào Thùng rác. Gói của ứng dụng vẫn còn: hãy gỡ bằng lệnh %2 (cần mật khẩu của bạn).</source>
        <translation>
            <numerusform>Flyttade %n relaterat objekt för %1 till papperskorgen. Programmets paket finns kvar: ta bort det med kommandot %2 (kräver ditt lösenord).</numerusform>
            <numerusform>Flyttade %n relaterade objekt för %1 till papperskorgen. Programmets paket finns kvar: ta bort det med kommandot %2 (kräver ditt lösenord).</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Đã gỡ %1 và chuyển %n mục liên quan vào Thùng rác.</source>
        <translation>
            <numerusform>Avinstallerade %1 och flyttade %n relaterat objekt till papperskorgen.</numerusform>
            <numerusform>Avinstallerade %1 och flyttade %n relaterade objekt till papperskorgen.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Đã chuyển liên kết %1 và %n mục liên quan vào Thùng rác — chỉ liên kết được chuyển, thư mục thật %2 vẫn giữ nguyên.</source>
        <translation>
            <numerusform>Flyttade länken %1 och %n relaterat objekt till papperskorgen — bara länken flyttades; den verkliga mappen %2 förblir som den är.</numerusform>
            <numerusform>Flyttade länken %1 och %n relaterade objekt till papperskorgen — bara länken flyttades; den verkliga mappen %2 förblir som den är.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Đã chuyển %1 và %n mục liên quan vào Thùng rác. Chỉ giải phóng chỗ sau khi dọn Thùng rác.</source>
        <translation>
            <numerusform>Flyttade %1 och %n relaterat objekt till papperskorgen. Utrymmet frigörs först när papperskorgen har tömts.</numerusform>
            <numerusform>Flyttade %1 och %n relaterade objekt till papperskorgen. Utrymmet frigörs först när papperskorgen har tömts.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source> %n mục chưa xử lý được.</source>
        <translation>
            <numerusform> %n objekt kunde inte behandlas.</numerusform>
            <numerusform> %n objekt kunde inte behandlas.</numerusform>
        </translation>
    </message>
    <message>
        <source>Chuyển “%1” (%2) vào Thùng rác?</source>
        <translation>Flytta ”%1” (%2) till papperskorgen?</translation>
    </message>
    <message numerus="yes">
        <source>Chuyển %n mục (%1) vào Thùng rác?</source>
        <translation>
            <numerusform>Flytta %n objekt (%1) till papperskorgen?</numerusform>
            <numerusform>Flytta %n objekt (%1) till papperskorgen?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Đã chuyển %n mục vào Thùng rác. Chỉ giải phóng chỗ sau khi dọn Thùng rác.</source>
        <translation>
            <numerusform>Flyttade %n objekt till papperskorgen. Utrymmet frigörs först när papperskorgen har tömts.</numerusform>
            <numerusform>Flyttade %n objekt till papperskorgen. Utrymmet frigörs först när papperskorgen har tömts.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source> %n mục lỗi, vẫn giữ trong danh sách.</source>
        <translation>
            <numerusform> %n objekt misslyckades och finns kvar i listan.</numerusform>
            <numerusform> %n objekt misslyckades och finns kvar i listan.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n bản · mỗi bản %1</source>
        <translation>
            <numerusform>%n kopia · %1 var</numerusform>
            <numerusform>%n kopior · %1 var</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Đã duyệt %n tệp…</source>
        <translation>
            <numerusform>%n fil kontrollerad…</numerusform>
            <numerusform>%n filer kontrollerade…</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>So sánh nội dung %n tệp cùng kích thước…</source>
        <translation>
            <numerusform>Jämför innehållet i %n fil av samma storlek…</numerusform>
            <numerusform>Jämför innehållet i %n filer av samma storlek…</numerusform>
        </translation>
    </message>
    <message>
        <source>Chuyển bản trùng lặp “%1” vào Thùng rác?</source>
        <translation>Flytta dubbletten ”%1” till papperskorgen?</translation>
    </message>
    <message numerus="yes">
        <source>Chuyển %n tệp trùng lặp vào Thùng rác?</source>
        <translation>
            <numerusform>Flytta %n dubblettfil till papperskorgen?</numerusform>
            <numerusform>Flytta %n dubblettfiler till papperskorgen?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Đã chuyển %n tệp vào Thùng rác. Chỉ giải phóng chỗ sau khi dọn Thùng rác.</source>
        <translation>
            <numerusform>Flyttade %n fil till papperskorgen. Utrymmet frigörs först när papperskorgen töms.</numerusform>
            <numerusform>Flyttade %n filer till papperskorgen. Utrymmet frigörs först när papperskorgen töms.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source> Bỏ qua %n tệp vì dữ liệu thay đổi, không đọc được hoặc không có quyền.</source>
        <translation>
            <numerusform> Hoppade över %n fil eftersom dess data ändrats, den inte kunde läsas eller behörighet nekades.</numerusform>
            <numerusform> Hoppade över %n filer eftersom deras data ändrats, de inte kunde läsas eller behörighet nekades.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n tiến trình</source>
        <translation>
            <numerusform>%n process</numerusform>
            <numerusform>%n processer</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>

Quét chưa đầy đủ: %n thư mục không đọc được đầy đủ. Các tổng dưới đây có thể thiếu.
</source>
        <translation>
            <numerusform>

Ofullständig skanning: %n mapp kunde inte läsas helt. Summorna nedan kan vara för låga.
</numerusform>
            <numerusform>

Ofullständig skanning: %n mappar kunde inte läsas helt. Summorna nedan kan vara för låga.
</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>- %n app (không tính app Apple), tổng %1
</source>
        <translation>
            <numerusform>- %n program (systemprogram inte medräknade), totalt %1
</numerusform>
            <numerusform>- %n program (systemprogram inte medräknade), totalt %1
</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>- Chưa mở &gt; 6 tháng: %n app. App không rõ ngày mở không được tính vào nhóm này.
</source>
        <translation>
            <numerusform>- Inte öppnade på mer än 6 månader: %n program. Program med okänd senaste användning räknas inte här.
</numerusform>
            <numerusform>- Inte öppnade på mer än 6 månader: %n program. Program med okänd senaste användning räknas inte här.
</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 · %n mục</source>
        <translation>
            <numerusform>%1 · %n objekt</numerusform>
            <numerusform>%1 · %n objekt</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Tiếp tục (%n mục, ~%1)</source>
        <translation>
            <numerusform>Fortsätt (%n objekt, ~%1)</numerusform>
            <numerusform>Fortsätt (%n objekt, ~%1)</numerusform>
        </translation>
    </message>
    <message>
        <source>Chuyển “%1” (~%2) vào Thùng rác?</source>
        <translation>Flytta ”%1” (~%2) till papperskorgen?</translation>
    </message>
    <message numerus="yes">
        <source>Chuyển %n mục (~%1) vào Thùng rác?</source>
        <translation>
            <numerusform>Flytta %n objekt (~%1) till papperskorgen?</numerusform>
            <numerusform>Flytta %n objekt (~%1) till papperskorgen?</numerusform>
        </translation>
    </message>
    <message>
        <source>Xoá vĩnh viễn “%1” (~%2)?</source>
        <translation>Ta bort ”%1” (~%2) permanent?</translation>
    </message>
    <message numerus="yes">
        <source>Xoá vĩnh viễn %n mục (~%1)?</source>
        <translation>
            <numerusform>Ta bort %n objekt (~%1) permanent?</numerusform>
            <numerusform>Ta bort %n objekt (~%1) permanent?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Bỏ qua %n thư mục đang được dùng.</source>
        <translation>
            <numerusform>Hoppade över %n mapp som används.</numerusform>
            <numerusform>Hoppade över %n mappar som används.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Bỏ qua %n mục:</source>
        <translation>
            <numerusform>Hoppade över %n objekt:</numerusform>
            <numerusform>Hoppade över %n objekt:</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n mục chưa xử lý được:</source>
        <translation>
            <numerusform>%n objekt kunde inte behandlas:</numerusform>
            <numerusform>%n objekt kunde inte behandlas:</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n nhóm · có thể giải phóng %1</source>
        <translation>
            <numerusform>%n grupp · %1 kan frigöras</numerusform>
            <numerusform>%n grupper · %1 kan frigöras</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n ứng dụng</source>
        <translation>
            <numerusform>%n program</numerusform>
            <numerusform>%n program</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n mục đã chọn đang bị ẩn và sẽ không được xử lý.</source>
        <translation>
            <numerusform>%n valt objekt är dolt och kommer inte att behandlas.</numerusform>
            <numerusform>%n valda objekt är dolda och kommer inte att behandlas.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n mục · %1</source>
        <translation>
            <numerusform>%n objekt · %1</numerusform>
            <numerusform>%n objekt · %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Xoá VĨNH VIỄN nội dung %n thùng rác:
</source>
        <translation>
            <numerusform>Ta PERMANENT bort innehållet i %n papperskorgsmapp:
</numerusform>
            <numerusform>Ta PERMANENT bort innehållet i %n papperskorgsmappar:
</numerusform>
        </translation>
    </message>
    <message>
        <source>Đã dừng quét; kết quả bên dưới chỉ gồm các tệp tìm thấy trước khi dừng.</source>
        <translation>Sökningen stoppades; resultaten nedan innehåller bara filer som hittades innan den stoppades.</translation>
    </message>
    <message numerus="yes">
        <source>Đã chọn %n tệp · %1</source>
        <translation>
            <numerusform>%n fil markerad · %1</numerusform>
            <numerusform>%n filer markerade · %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Chuyển “%1” vào Thùng rác?</source>
        <translation>Flytta ”%1” till papperskorgen?</translation>
    </message>
    <message numerus="yes">
        <source>Chuyển %n tệp vào Thùng rác?</source>
        <translation>
            <numerusform>Flytta %n fil till papperskorgen?</numerusform>
            <numerusform>Flytta %n filer till papperskorgen?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Có %n thư mục chưa đọc đầy đủ. Dung lượng quét có thể thiếu; kiểm tra quyền truy cập.</source>
        <translation>
            <numerusform>%n mapp kunde inte läsas helt. Skannade storlekar kan vara för låga; kontrollera åtkomstbehörigheterna.</numerusform>
            <numerusform>%n mappar kunde inte läsas helt. Skannade storlekar kan vara för låga; kontrollera åtkomstbehörigheterna.</numerusform>
        </translation>
    </message>
    <message>
        <source>Không lưu được cài đặt vào %1 (%2); thay đổi chưa được lưu.</source>
        <translation>Inställningarna kunde inte sparas i %1 (%2); ändringarna har inte sparats.</translation>
    </message>
    <message>
        <source> Không biết chắc %1 có đang chạy không; hãy tự thoát ứng dụng trước khi tiếp tục.</source>
        <translation> Det går inte att avgöra om %1 körs; avsluta programmet själv innan du fortsätter.</translation>
    </message>
    <message>
        <source>Tên gói “%1” của %2 không hợp lệ; Vantrel không gỡ ứng dụng này và không đưa ra lệnh gỡ.</source>
        <translation>Paketnamnet ”%1” för %2 är ogiltigt; Vantrel avinstallerar inte programmet och visar inget kommando för att ta bort det.</translation>
    </message>
    <message>
        <source>%1 đã bị dừng trước khi xong.</source>
        <translation>%1 stoppades innan det var klart.</translation>
    </message>
    <message>
        <source>%1 không trả lời kịp thời gian cho phép nên đã bị dừng.</source>
        <translation>%1 blev inte klart inom den tillåtna tiden och stoppades.</translation>
    </message>
    <message>
        <source>%1 in ra quá nhiều nội dung nên đã bị dừng.</source>
        <translation>%1 skrev ut för mycket och stoppades.</translation>
    </message>
    <message>
        <source>Không chạy được %1.</source>
        <translation>Det gick inte att köra %1.</translation>
    </message>
    <message>
        <source>CÂN NHẮC · GỠ BẰNG FLATPAK</source>
        <translation>GRANSKA · TAS BORT AV FLATPAK</translation>
    </message>
    <message>
        <source>GỠ BẰNG TRÌNH QUẢN LÝ GÓI</source>
        <translation>TAS BORT MED PAKETHANTERAREN</translation>
    </message>
    <message>
        <source>KHÔNG GỠ ĐƯỢC</source>
        <translation>KAN INTE AVINSTALLERAS</translation>
    </message>
    <message>
        <source>Gỡ = Flatpak gỡ app, tệp đã chọn vào Thùng rác. Tổng ~%1</source>
        <translation>Avinstallera = Flatpak tar bort programmet, valda filer flyttas till papperskorgen. Totalt ~%1</translation>
    </message>
    <message>
        <source>Nút Gỡ chỉ chuyển tệp đã chọn vào Thùng rác (~%1); gói gỡ bằng lệnh ở trên.</source>
        <translation>Knappen Avinstallera flyttar bara de valda filerna till papperskorgen (~%1); ta bort paketet med kommandot ovan.</translation>
    </message>
    <message>
        <source>Cỡ nhỏ</source>
        <translation>Liten</translation>
    </message>
    <message>
        <source>Cỡ vừa</source>
        <translation>Mellan</translation>
    </message>
    <message>
        <source>TĨNH</source>
        <translation>STATISK</translation>
    </message>
    <message>
        <source>TỰ SINH</source>
        <translation>GENERERAD</translation>
    </message>
    <message>
        <source>ĐÃ CHẶN</source>
        <translation>MASKERAD</translation>
    </message>
    <message>
        <source>GIÁN TIẾP</source>
        <translation>INDIREKT</translation>
    </message>
    <message>
        <source>BÍ DANH</source>
        <translation>ALIAS</translation>
    </message>
    <message>
        <source>TẠM THỜI</source>
        <translation>TILLFÄLLIG</translation>
    </message>
    <message>
        <source>LIÊN KẾT</source>
        <translation>LÄNKAD</translation>
    </message>
    <message>
        <source>Không có trình quản lý dịch vụ của người dùng (systemd --user) đang chạy; chỉ hiện dịch vụ hệ thống.</source>
        <translation>Ingen tjänsthanterare för användaren (systemd --user) körs; endast systemtjänster visas.</translation>
    </message>
    <message>
        <source>Thành phần của hệ thống; tắt có thể làm máy không khởi động hoặc không đăng nhập được.</source>
        <translation>En del av systemet; om den stängs av kan datorn sluta starta eller inloggning bli omöjlig.</translation>
    </message>
    <message>
        <source>Quản lý mạng; tắt thì mất kết nối mạng và Wi-Fi.</source>
        <translation>Hanterar nätverket; avstängd försvinner nätverks- och wifi-anslutningen.</translation>
    </message>
    <message>
        <source>Màn hình đăng nhập; tắt thì không vào được giao diện đồ hoạ.</source>
        <translation>Inloggningsskärmen; avstängd går det inte att nå det grafiska skrivbordet.</translation>
    </message>
    <message>
        <source>Máy chủ SSH; tắt thì không đăng nhập từ xa vào máy được.</source>
        <translation>SSH-server; avstängd kan ingen logga in på datorn på distans.</translation>
    </message>
    <message>
        <source>Dịch vụ in; tắt thì không in được.</source>
        <translation>Utskriftstjänst; avstängd går det inte att skriva ut.</translation>
    </message>
    <message>
        <source>Bluetooth; tắt thì chuột, bàn phím, tai nghe Bluetooth ngừng.</source>
        <translation>Bluetooth; avstängd slutar Bluetooth-möss, -tangentbord och -hörlurar att fungera.</translation>
    </message>
    <message>
        <source>Âm thanh của phiên; tắt thì mất tiếng.</source>
        <translation>Sessionens ljud; avstängd hörs inget ljud.</translation>
    </message>
    <message>
        <source>Đồng bộ tệp; tắt thì tệp ngừng đồng bộ.</source>
        <translation>Filsynkronisering; avstängd slutar filerna synkroniseras.</translation>
    </message>
    <message>
        <source>VPN; tắt thì mất kết nối VPN.</source>
        <translation>VPN; avstängd försvinner VPN-anslutningen.</translation>
    </message>
    <message>
        <source>Chạy gói Snap; tắt thì ứng dụng Snap không chạy.</source>
        <translation>Kör Snap-paket; avstängd körs inga Snap-program.</translation>
    </message>
    <message>
        <source>Thành phần Flatpak; tắt thì ứng dụng Flatpak có thể không chạy hoặc không cập nhật.</source>
        <translation>Del av Flatpak; avstängd kanske Flatpak-program inte körs eller uppdateras.</translation>
    </message>
    <message>
        <source>Tự kiểm tra/cài cập nhật; vẫn cập nhật tay được.</source>
        <translation>Söker och installerar uppdateringar själv; du kan fortfarande uppdatera för hand.</translation>
    </message>
    <message>
        <source>Cần quyền quản trị, nhưng máy chưa cài pkexec — hãy sao chép lệnh và tự chạy.</source>
        <translation>Kräver administratörsbehörighet, men pkexec är inte installerat — kopiera kommandot och kör det själv.</translation>
    </message>
    <message>
        <source>Không mở được cài đặt khởi động: không có công cụ cài đặt của môi trường làm việc hay trình quản lý tệp nào.</source>
        <translation>Det går inte att öppna startinställningarna: det finns varken något inställningsverktyg för skrivbordet eller någon filhanterare.</translation>
    </message>
    <message>
        <source>Thời gian hoạt động</source>
        <translation>Drifttid</translation>
    </message>
    <message>
        <source>Tổng quan nhanh</source>
        <translation>Snabböversikt</translation>
    </message>
    <message>
        <source>Ổ chính</source>
        <translation>Hemdisk</translation>
    </message>
    <message>
        <source>Ổ chính (%1)</source>
        <translation>Hemdisk (%1)</translation>
    </message>
    <message>
        <source>Bộ nhớ đệm chung của ứng dụng</source>
        <translation>Delad programcache</translation>
    </message>
    <message>
        <source>Các dòng cộng lại %1; phần nằm trong nhau không tính hai lần</source>
        <translation>Raderna blir sammanlagt %1; kapslade platser räknas bara en gång</translation>
    </message>
    <message>
        <source>Tổng không gồm phần tính ở nhóm khác: %1</source>
        <translation>Summan utelämnar det som en annan grupp räknar: %1</translation>
    </message>
    <message>
        <source>gồm %1 trong Thùng rác</source>
        <translation>varav %1 i Papperskorgen</translation>
    </message>
    <message>
        <source>không tính %1 trong Thùng rác</source>
        <translation>utan %1 i Papperskorgen</translation>
    </message>
    <message>
        <source>CHƯA CÓ QUY TẮC</source>
        <translation>INGEN REGEL</translation>
    </message>
    <message>
        <source>CÁC MỤC NHỎ HƠN</source>
        <translation>MINDRE OBJEKT</translation>
    </message>
    <message>
        <source>Cách dùng:</source>
        <translation>Användning:</translation>
    </message>
    <message>
        <source>Không có tuỳ chọn: mở Vantrel, hoặc đưa cửa sổ đang mở lên trước.</source>
        <translation>Utan flagga: öppnar Vantrel eller tar fram det öppna fönstret.</translation>
    </message>
    <message>
        <source>Mở Vantrel và quét ổ đĩa.</source>
        <translation>Öppnar Vantrel och söker igenom disken.</translation>
    </message>
    <message>
        <source>In dung lượng trống của ổ chứa thư mục nhà rồi thoát.</source>
        <translation>Skriver ut det lediga utrymmet på disken med hemmappen och avslutar.</translation>
    </message>
    <message>
        <source>Cùng với --free-space: hiện dung lượng trống thành thông báo trên màn hình.</source>
        <translation>Med --free-space: visar också det lediga utrymmet som en skrivbordsavisering.</translation>
    </message>
    <message>
        <source>Mở Vantrel ở một trang: %1.</source>
        <translation>Öppnar Vantrel på en sida: %1.</translation>
    </message>
    <message>
        <source>In hướng dẫn này rồi thoát.</source>
        <translation>Skriver ut den här hjälpen och avslutar.</translation>
    </message>
    <message>
        <source>In phiên bản rồi thoát.</source>
        <translation>Skriver ut versionen och avslutar.</translation>
    </message>
    <message>
        <source>Không có tuỳ chọn %1.</source>
        <translation>Okänd flagga %1.</translation>
    </message>
    <message>
        <source>Tuỳ chọn %1 chỉ dùng cùng với %2.</source>
        <translation>Flaggan %1 fungerar bara tillsammans med %2.</translation>
    </message>
    <message>
        <source>Không hiện được thông báo: không có dịch vụ thông báo nào nhận nó.</source>
        <translation>Aviseringen kunde inte visas: ingen aviseringstjänst tog emot den.</translation>
    </message>
    <message>
        <source>Không tháo được %1: máy chưa cài %2 (gói %3).</source>
        <translation>Det gick inte att mata ut %1: %2 är inte installerat (paketet %3).</translation>
    </message>
    <message>
        <source>Dọn dẹp ổ đĩa</source>
        <translation>Diskrensare</translation>
    </message>
    <message>
        <source>Xem dung lượng ổ đĩa đi đâu và giải phóng an toàn</source>
        <translation>Se vart diskutrymmet tar vägen och frigör det säkert</translation>
    </message>
    <message>
        <source>dung lượng;ổ đĩa;dọn dẹp;bộ nhớ đệm;tệp lớn;tệp trùng lặp;gỡ ứng dụng;</source>
        <translation>diskutrymme;disk;rensning;cache;stora filer;dubbletter;avinstallera;</translation>
    </message>
    <message>
        <source>Quét ổ đĩa bằng Vantrel</source>
        <translation>Sök igenom med Vantrel</translation>
    </message>
    <message>
        <source>Vantrel đo bộ nhớ đệm, nhật ký, dữ liệu lập trình và các thư mục cá nhân trong thư mục nhà, xếp mỗi mục theo mức an toàn và chỉ xoá những gì bạn đã xem và xác nhận.</source>
        <translation>Vantrel mäter cacheminnen, loggar, utvecklardata och personliga mappar i din hemmapp, klassar varje fynd efter säkerhetsnivå och tar bara bort det du har granskat och bekräftat.</translation>
    </message>
    <message>
        <source>Vantrel còn có bản đồ dung lượng, tệp lớn, tệp trùng lặp, gỡ ứng dụng cùng tệp còn sót, dịch vụ khởi động, theo dõi hệ thống và lịch sử dung lượng trống. Chương trình nhỏ vantrel-widget hiện dung lượng trống trên màn hình nền.</source>
        <translation>Den visar också en utrymmeskarta, stora filer, dubbletter, avinstallation av program med deras rester, starttjänster, en systemövervakare och en historik över ledigt utrymme. Ett litet separat program, vantrel-widget, visar det lediga utrymmet på skrivbordet.</translation>
    </message>
    <message>
        <source>Dung lượng trống Vantrel</source>
        <translation>Vantrel Ledigt utrymme</translation>
    </message>
    <message>
        <source>Tiện ích dung lượng trống</source>
        <translation>Widget för ledigt utrymme</translation>
    </message>
    <message>
        <source>Dung lượng trống của ổ chính. Bấm để mở Vantrel.</source>
        <translation>Ledigt utrymme på hemdisken. Klicka för att öppna Vantrel.</translation>
    </message>
    <message>
        <source>dung lượng trống;ổ đĩa;tiện ích;</source>
        <translation>ledigt utrymme;disk;widget;</translation>
    </message>
    <message>
        <source>Cỡ của tiện ích: small hoặc medium (mặc định: cỡ chọn lần trước).</source>
        <translation>Widgetens storlek: small eller medium (standard: den senast valda storleken).</translation>
    </message>
    <message>
        <source>Máy chưa cài systemctl (gói systemd): không liệt kê được dịch vụ khởi động.</source>
        <translation>systemctl är inte installerat (paketet systemd): starttjänsterna kan inte listas.</translation>
    </message>
    <message>
        <source>systemctl không trả lời kịp: danh sách chưa có dịch vụ hệ thống.</source>
        <translation>systemctl svarade inte i tid: systemets tjänster saknas i listan.</translation>
    </message>
    <message>
        <source>systemctl không trả lời kịp: danh sách chưa có dịch vụ của phiên và của bạn.</source>
        <translation>systemctl svarade inte i tid: sessionens tjänster och dina egna saknas i listan.</translation>
    </message>
    <message>
        <source>Không liên lạc được với trình quản lý dịch vụ (systemd): không bật/tắt được dịch vụ ở đây, và không biết dịch vụ nào đang chạy.</source>
        <translation>Tjänsthanteraren (systemd) går inte att nå: tjänster kan inte slås på eller av här, och det är okänt vilka som körs.</translation>
    </message>
    <message>
        <source>Đang có một thao tác khác chạy; hãy thử lại khi nó xong.</source>
        <translation>En annan åtgärd pågår; försök igen när den är klar.</translation>
    </message>
    <message numerus="yes">
        <source>Dọn sạch %n mục trong Thùng rác (~%1)?</source>
        <translation>
            <numerusform>Töm papperskorgen: %n objekt (~%1)?</numerusform>
            <numerusform>Töm papperskorgen: %n objekt (~%1)?</numerusform>
        </translation>
    </message>
    <message>
        <source>Đang đo Thùng rác…</source>
        <translation>Mäter papperskorgen…</translation>
    </message>
    <message>
        <source>Thùng rác đã trống.</source>
        <translation>Papperskorgen är redan tom.</translation>
    </message>
    <message>
        <source>Không đọc được danh sách gói đã cài, nên chưa biết dữ liệu nào còn sót: chỉ liệt kê dữ liệu Flatpak và snap. Hãy thử lại sau.</source>
        <translation>Listan över installerade paket kunde inte läsas, så det är okänt vilka data som blivit kvar: endast Flatpak- och snap-data visas. Försök igen senare.</translation>
    </message>
    <message numerus="yes">
        <source>Bỏ qua %n tệp siêu dữ liệu vượt giới hạn đọc: một số app có thể thiếu nhà phát hành.</source>
        <translation>
            <numerusform>%n metadatafil över läsgränsen hoppades över: vissa appar kan sakna utgivare.</numerusform>
            <numerusform>%n metadatafiler över läsgränsen hoppades över: vissa appar kan sakna utgivare.</numerusform>
        </translation>
    </message>
    <message>
        <source>Không đọc xong dữ liệu ứng dụng (%1).</source>
        <translation>Det gick inte att läsa klart appdata (%1).</translation>
    </message>
    <message>
        <source>Bản Vantrel này không có nguồn cập nhật nên không bao giờ kiểm tra cập nhật.</source>
        <translation>Den här versionen av Vantrel har ingen uppdateringskälla och söker därför aldrig efter uppdateringar.</translation>
    </message>
    <message>
        <source> Lối tắt của app cũng vào Thùng rác: %1.</source>
        <translation> Appens genväg flyttas också till papperskorgen: %1.</translation>
    </message>
    <message>
        <source>Không đọc được dung lượng của ổ chứa %1.</source>
        <translation>Det gick inte att läsa utrymmet på disken med %1.</translation>
    </message>
    <message>
        <source>Không nhận đối số %1.</source>
        <translation>Oväntat argument %1.</translation>
    </message>
    <message>
        <source>Không mở được cửa sổ: không có màn hình nào (X11 hoặc Wayland) để hiện nó.</source>
        <translation>Kan inte öppna något fönster: det finns ingen skärm (X11 eller Wayland) att visa det på.</translation>
    </message>
    <message>
        <source>Thư mục nhà %1 không có: cài đặt và lịch sử sẽ không được lưu.</source>
        <translation>Hemmappen %1 finns inte: inställningar och historik sparas inte.</translation>
    </message>
    <message>
        <source>Tuỳ chọn %1 nhận một trong các giá trị: %2.</source>
        <translation>Flaggan %1 tar ett av dessa värden: %2.</translation>
    </message>
    <message>
        <source>Buộc thoát %1?</source>
        <translation>Tvinga %1 att avslutas?</translation>
    </message>
    <message>
        <source>ứng dụng</source>
        <translation>appen</translation>
    </message>
    <message>
        <source>Tháo</source>
        <translation>Mata ut</translation>
    </message>
    <message>
        <source>thuộc một chỗ gắn kết riêng (mount): để nguyên, không đụng tới nội dung</source>
        <translation>en egen monteringspunkt: lämnad som den är, inget därinne har rörts</translation>
    </message>
    <message>
        <source>Không đọc được thông tin gói đã cài, nên một số ứng dụng có thể thiếu thông tin và tệp liên quan.</source>
        <translation>Det gick inte att läsa de installerade paketen, så vissa appar kan sakna uppgifter och tillhörande filer.</translation>
    </message>
    <message>
        <source>Không đọc được danh sách Flatpak đã cài, nên ứng dụng Flatpak có thể thiếu phiên bản.</source>
        <translation>Det gick inte att läsa listan över installerade Flatpak, så Flatpak-appar kan sakna version.</translation>
    </message>
    <message>
        <source>Đã gửi lệnh thoát tới %1</source>
        <translation>Skickade en begäran om att avsluta till %1</translation>
    </message>
    <message>
        <source>Đã gửi lệnh buộc thoát tới %1</source>
        <translation>Skickade en begäran om tvingat avslut till %1</translation>
    </message>
    <message>
        <source>Không thoát được %1</source>
        <translation>Det gick inte att avsluta %1</translation>
    </message>
    <message>
        <source>Tắt %1?</source>
        <translation>Stäng av %1?</translation>
    </message>
    <message>
        <source>Bật lại %1?</source>
        <translation>Slå på %1 igen?</translation>
    </message>
    <message>
        <source>%1 dùng</source>
        <translation>%1 använt</translation>
    </message>
    <message>
        <source>%1 trống</source>
        <translation>%1 ledigt</translation>
    </message>
    <message>
        <source>Đang sao chép sang ổ ngoài… %1 %</source>
        <translation>Kopierar till den externa enheten… %1 %</translation>
    </message>
    <message>
        <source>Đang kiểm tra nội dung bản sao… %1 %</source>
        <translation>Kontrollerar kopians innehåll… %1 %</translation>
    </message>
    <message>
        <source>Đang kiểm tra backup và bản sao… %1 %</source>
        <translation>Kontrollerar säkerhetskopian och kopian… %1 %</translation>
    </message>
    <message>
        <source>các mục đã đếm đều đã thay đổi kể từ lúc hỏi (được lấy lại, đổi tên hoặc thay bằng tệp khác) nên được giữ nguyên</source>
        <translation>alla räknade objekt har ändrats sedan frågan (återställda, omdöpta eller ersatta av en annan fil) och behölls därför</translation>
    </message>
    <message numerus="yes">
        <source>Thùng rác: xoá VĨNH VIỄN %n mục (~%1), không lấy lại được.</source>
        <translation>
            <numerusform>Papperskorgen: %n objekt (~%1) tas bort PERMANENT och kan inte återställas.</numerusform>
            <numerusform>Papperskorgen: %n objekt (~%1) tas bort PERMANENT och kan inte återställas.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 đã thay đổi trong lúc hỏi nên không được chuyển; hãy xem trạng thái hiện tại rồi thử lại.</source>
        <translation>%1 ändrades medan frågan var öppen och växlades därför inte; kontrollera det aktuella läget och försök igen.</translation>
    </message>
    <message>
        <source>Người dùng %1%</source>
        <translation>Användare %1%</translation>
    </message>
    <message>
        <source>Hệ thống %1%</source>
        <translation>System %1%</translation>
    </message>
    <message>
        <source>Người dùng %1% · Hệ thống %2%</source>
        <translation>Användare %1% · System %2%</translation>
    </message>
    <message>
        <source>ỨNG DỤNG %1</source>
        <translation>APP %1</translation>
    </message>
    <message>
        <source>Cache simulator.</source>
        <translation>Simulatorns cache.</translation>
    </message>
    <message>
        <source>Cache build React Native.</source>
        <translation>Byggcache för React Native.</translation>
    </message>
    <message>
        <source>Cache Adobe.</source>
        <translation>Adobes cache.</translation>
    </message>
    <message>
        <source>Cache VS Code.</source>
        <translation>Cache för VS Code.</translation>
    </message>
    <message>
        <source>Cache app Claude.</source>
        <translation>Claude-appens cache.</translation>
    </message>
    <message>
        <source>Cache npm.</source>
        <translation>Cache för npm.</translation>
    </message>
    <message>
        <source>Cache Python uv.</source>
        <translation>Cache för Python uv.</translation>
    </message>
    <message>
        <source>Trace debug WorkBuddy.</source>
        <translation>Felsökningsspår från WorkBuddy.</translation>
    </message>
    <message>
        <source>Credentials AWS.</source>
        <translation>AWS-inloggningsuppgifter.</translation>
    </message>
</context>
</TS>
