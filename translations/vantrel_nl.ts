<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl" sourcelanguage="vi">
<context>
    <name>Vantrel</name>
    <message>
        <source>Huỷ</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>Video cá nhân — xem lại trước khi xoá (chuyển vào Thùng rác).</source>
        <translation>Persoonlijke video — controleer vóór het verwijderen (gaat naar de prullenbak).</translation>
    </message>
    <message>
        <source>Bộ cài đặt</source>
        <translation>Installatieprogramma</translation>
    </message>
    <message>
        <source>Bộ cài; thường xoá được sau khi đã cài, tải lại được từ nhà phát hành.</source>
        <translation>Installatieprogramma; meestal veilig te verwijderen na installatie, kan opnieuw worden gedownload bij de uitgever.</translation>
    </message>
    <message>
        <source>Nén</source>
        <translation>Archief</translation>
    </message>
    <message>
        <source>Tệp nén; kiểm tra đã giải nén/sao lưu chưa trước khi xoá.</source>
        <translation>Gecomprimeerd bestand; controleer vóór het verwijderen of het is uitgepakt of geback-upt.</translation>
    </message>
    <message>
        <source>Disk image</source>
        <translation>Schijfkopie</translation>
    </message>
    <message>
        <source>Ổ đĩa ảo/máy ảo; xoá là mất dữ liệu trong máy ảo — kiểm tra kỹ.</source>
        <translation>Virtuele schijf/virtuele machine; verwijderen wist de gegevens in de virtuele machine — controleer zorgvuldig.</translation>
    </message>
    <message>
        <source>Khác</source>
        <translation>Overig</translation>
    </message>
    <message>
        <source>Tệp cá nhân — không có quy tắc, hãy tự kiểm tra trước khi xoá (chuyển vào Thùng rác).</source>
        <translation>Persoonlijk bestand — er geldt geen regel, controleer het zelf vóór het verwijderen (gaat naar de prullenbak).</translation>
    </message>
    <message>
        <source>Bộ nhớ đệm người dùng &amp; ứng dụng</source>
        <translation>Gebruikers- en toepassingscaches</translation>
    </message>
    <message>
        <source>Dữ liệu lập trình viên &amp; Nhà phát triển</source>
        <translation>Ontwikkelaarsgegevens</translation>
    </message>
    <message>
        <source>Nhật ký hệ thống &amp; Báo cáo lỗi</source>
        <translation>Systeemlogboeken en crashrapporten</translation>
    </message>
    <message>
        <source>Tệp đính kèm Mail</source>
        <translation>E-mailbijlagen</translation>
    </message>
    <message>
        <source>Build Xcode trong /private/tmp</source>
        <translation>Tijdelijke bestanden en buildgegevens in /tmp</translation>
    </message>
    <message>
        <source>Thùng rác</source>
        <translation>Prullenbak</translation>
    </message>
    <message>
        <source>Có thể tạo lại</source>
        <translation>Opnieuw aan te maken</translation>
    </message>
    <message>
        <source>CHẨN ĐOÁN</source>
        <translation>DIAGNOSE</translation>
    </message>
    <message>
        <source>TẢI LẠI ĐƯỢC</source>
        <translation>OPNIEUW TE DOWNLOADEN</translation>
    </message>
    <message>
        <source>NẰM NGOÀI THƯ MỤC HOME (~)</source>
        <translation>BUITEN DE PERSOONLIJKE MAP (~)</translation>
    </message>
    <message>
        <source>TÙY CHỌN CẦN TRỌNG</source>
        <translation>VOORZICHTIG BEHANDELEN</translation>
    </message>
    <message>
        <source>Đã xoá vĩnh viễn ~%1</source>
        <translation>~%1 definitief verwijderd</translation>
    </message>
    <message>
        <source>Đã chuyển vào Thùng rác ~%1 (chỉ giải phóng chỗ khi dọn Thùng rác)</source>
        <translation>~%1 naar de prullenbak verplaatst (de ruimte komt pas vrij wanneer de prullenbak wordt geleegd)</translation>
    </message>
    <message>
        <source>Không có mục nào được xử lý</source>
        <translation>Er zijn geen items verwerkt</translation>
    </message>
    <message>
        <source>dung lượng trống đo được %1 (macOS có thể cập nhật chậm)</source>
        <translation>gemeten vrije ruimte %1 (het systeem kan die vertraagd bijwerken)</translation>
    </message>
    <message>
        <source>chỉ đọc (quyền %1)</source>
        <translation>alleen-lezen (rechten %1)</translation>
    </message>
    <message>
        <source>thuộc %1, không phải tài khoản của bạn</source>
        <translation>eigendom van %1, niet van uw account</translation>
    </message>
    <message>
        <source>tệp bị khoá (immutable)</source>
        <translation>bestand is vergrendeld (onveranderbaar)</translation>
    </message>
    <message>
        <source>+%1 macOS có thể giải phóng</source>
        <translation>+%1 die het systeem kan vrijmaken</translation>
    </message>
    <message>
        <source>Tạm khoá vì có thể đang được dùng</source>
        <translation>Voorlopig vergrendeld omdat het in gebruik kan zijn</translation>
    </message>
    <message>
        <source>Đang xoá…</source>
        <translation>Verwijderen…</translation>
    </message>
    <message>
        <source>Chờ xoá</source>
        <translation>Wacht op verwijdering</translation>
    </message>
    <message>
        <source>Mở trong Finder</source>
        <translation>Tonen in bestandsbeheerder</translation>
    </message>
    <message>
        <source>có thể cần cấp Full Disk Access</source>
        <translation>leestoegang tot de map is mogelijk nodig</translation>
    </message>
    <message>
        <source>Không tìm thấy ứng dụng có tên tương ứng trong các thư mục đã kiểm tra. Dữ liệu này vẫn có thể đang được sử dụng; hãy kiểm tra trước khi chuyển vào Thùng rác.</source>
        <translation>In de gecontroleerde mappen is geen toepassing met een overeenkomende naam gevonden. Deze gegevens kunnen nog in gebruik zijn; controleer ze voordat u ze naar de prullenbak verplaatst.</translation>
    </message>
    <message>
        <source>Gói Homebrew. Dọn bằng `brew autoremove` và `brew cleanup -s`, đừng xoá tay.</source>
        <translation>Homebrew-pakketten. Ruim op met `brew autoremove` en `brew cleanup -s`; niet handmatig verwijderen.</translation>
    </message>
    <message>
        <source>Có thư mục chỉ đọc (%1) nên không xoá được; dùng công cụ tạo ra cache này để dọn.</source>
        <translation>Bevat een alleen-lezen map (%1) en kan daarom niet worden verwijderd; gebruik het programma dat deze cache heeft aangemaakt om hem op te ruimen.</translation>
    </message>
    <message>
        <source>Tình trạng dung lượng</source>
        <translation>Opslagstatus</translation>
    </message>
    <message>
        <source>Tổng quan ổ đĩa</source>
        <translation>Schijfoverzicht</translation>
    </message>
    <message>
        <source>Bản đồ dung lượng</source>
        <translation>Ruimtekaart</translation>
    </message>
    <message>
        <source>Dọn dẹp rác hệ thống</source>
        <translation>Systeem opschonen</translation>
    </message>
    <message>
        <source>Tệp lớn</source>
        <translation>Grote bestanden</translation>
    </message>
    <message>
        <source>Tệp trùng lặp</source>
        <translation>Dubbele bestanden</translation>
    </message>
    <message>
        <source>Ứng dụng</source>
        <translation>Toepassingen</translation>
    </message>
    <message>
        <source>Tối ưu</source>
        <translation>Optimaliseren</translation>
    </message>
    <message>
        <source>Hệ thống</source>
        <translation>Systeem</translation>
    </message>
    <message>
        <source>Giỏ chờ xoá</source>
        <translation>Verwijdermand</translation>
    </message>
    <message>
        <source>Chuyển “%1” sang ổ ngoài?</source>
        <translation>“%1” naar een externe schijf verplaatsen?</translation>
    </message>
    <message>
        <source>Dữ liệu sẽ được sao chép, kiểm tra nội dung rồi tạo liên kết tại vị trí cũ. Hãy thoát ứng dụng đang dùng thư mục trước khi tiếp tục.

Ổ ngoài phải luôn được kết nối khi sử dụng dữ liệu; một số ứng dụng không hỗ trợ liên kết này. Bản gốc được giữ làm backup, vì vậy chưa giải phóng dung lượng ổ chính. Bạn chỉ dọn backup sau khi đã kiểm tra ứng dụng hoạt động bình thường.</source>
        <translation>De gegevens worden gekopieerd, de inhoud wordt gecontroleerd en op de oude plek wordt een koppeling gemaakt. Sluit de toepassingen die de map gebruiken voordat u verdergaat.

De externe schijf moet aangesloten blijven zolang de gegevens in gebruik zijn; sommige toepassingen ondersteunen deze koppeling niet. Het origineel blijft bewaard als back-up, dus er komt nog geen ruimte vrij op de hoofdschijf. Ruim de back-up pas op nadat u hebt gecontroleerd dat uw toepassingen normaal werken.</translation>
    </message>
    <message>
        <source>Chọn thư mục đích…</source>
        <translation>Doelmap kiezen…</translation>
    </message>
    <message>
        <source>Chọn nơi lưu</source>
        <translation>Kiezen</translation>
    </message>
    <message>
        <source>Bạn đã kiểm tra ứng dụng hoạt động bình thường?</source>
        <translation>Hebt u gecontroleerd dat uw toepassingen normaal werken?</translation>
    </message>
    <message>
        <source>Backup %1 sẽ được chuyển vào Thùng rác, vẫn lấy lại được. Chỉ giải phóng dung lượng sau khi dọn Thùng rác. Vantrel sẽ kiểm tra lại bản sao trước khi tiếp tục.</source>
        <translation>De back-up %1 wordt naar de prullenbak verplaatst en kan nog worden teruggehaald. De ruimte komt pas vrij nadat de prullenbak is geleegd. Vantrel controleert de kopie opnieuw voordat het verdergaat.</translation>
    </message>
    <message>
        <source>Chuyển backup vào Thùng rác</source>
        <translation>Back-up naar prullenbak verplaatsen</translation>
    </message>
    <message>
        <source>Thư mục này chứa một ổ đang được gắn bên trong; hãy tháo ổ đó trước khi chuyển.</source>
        <translation>Deze map bevat een aangekoppelde schijf; ontkoppel die voordat u de map verplaatst.</translation>
    </message>
    <message>
        <source>Không thể chuyển thư mục vào bên trong chính nó.</source>
        <translation>Een map kan niet in zichzelf worden verplaatst.</translation>
    </message>
    <message>
        <source>Hãy chọn ổ ngoài; chuyển trong cùng ổ không giải phóng dung lượng.</source>
        <translation>Kies een externe schijf; verplaatsen binnen dezelfde schijf maakt geen ruimte vrij.</translation>
    </message>
    <message>
        <source>Không đọc được thông tin ổ đích.</source>
        <translation>Kan de gegevens van de doelschijf niet lezen.</translation>
    </message>
    <message>
        <source>Chỉ hỗ trợ ổ ext4, XFS, Btrfs hoặc F2FS (ext2, ext3 cũng được) để giữ quyền truy cập và liên kết; ổ FAT, exFAT, NTFS, ổ mạng và ổ FUSE không dùng được.</source>
        <translation>Alleen ext4-, XFS-, Btrfs- of F2FS-schijven (ook ext2 en ext3) behouden rechten en koppelingen; FAT-, exFAT-, NTFS-, netwerk- en FUSE-schijven kunnen niet worden gebruikt.</translation>
    </message>
    <message>
        <source>Không xác minh được quyền ghi hoặc dung lượng ổ đích.</source>
        <translation>Kan schrijftoegang of vrije ruimte op de doelschijf niet controleren.</translation>
    </message>
    <message>
        <source>Bạn không có quyền ghi vào thư mục đã chọn; hãy chọn một thư mục của bạn trên ổ ngoài.</source>
        <translation>U kunt niet schrijven in de gekozen map; kies een eigen map op de externe schijf.</translation>
    </message>
    <message>
        <source>Ổ đích không đủ chỗ.</source>
        <translation>De doelschijf heeft niet genoeg ruimte.</translation>
    </message>
    <message>
        <source>Đích đã có thư mục cùng tên; hãy chọn vị trí khác.</source>
        <translation>Op de bestemming staat al een item met deze naam; kies een andere plek.</translation>
    </message>
    <message>
        <source>Sao chép thất bại; bản gốc chưa thay đổi.</source>
        <translation>Kopiëren mislukt; het origineel is ongewijzigd.</translation>
    </message>
    <message>
        <source>Đã dừng sao chép; bản gốc chưa thay đổi. Phần đã sao chép vẫn còn ở “%1”.</source>
        <translation>Kopiëren gestopt; het origineel is ongewijzigd. Het al gekopieerde deel staat nog in “%1”.</translation>
    </message>
    <message>
        <source>Bản sao không khớp hoặc dữ liệu gốc đang thay đổi. Bản gốc được giữ nguyên.</source>
        <translation>De kopie komt niet overeen, of de oorspronkelijke gegevens veranderen. Het origineel blijft ongewijzigd bewaard.</translation>
    </message>
    <message>
        <source>Thư mục chứa tệp đặc biệt (FIFO/socket) không sao chép được: “%1”. Bản gốc được giữ nguyên.</source>
        <translation>De map bevat een speciaal bestand (FIFO/socket) dat niet kan worden gekopieerd: “%1”. Het origineel is bewaard.</translation>
    </message>
    <message>
        <source>Bản sao hoặc liên kết đã thay đổi. Giữ backup để bạn kiểm tra trong Finder.</source>
        <translation>De kopie of de koppeling is gewijzigd. De back-up blijft bewaard zodat u die in de bestandsbeheerder kunt controleren.</translation>
    </message>
    <message>
        <source>Không đọc được “%1”: %2.</source>
        <translation>Kan “%1” niet lezen: %2.</translation>
    </message>
    <message>
        <source>Không chuyển được “%1”: %2.</source>
        <translation>Kan “%1” niet verplaatsen: %2.</translation>
    </message>
    <message>
        <source>Đang kiểm tra nội dung bản sao…</source>
        <translation>Inhoud van de kopie controleren…</translation>
    </message>
    <message>
        <source>Đang cập nhật liên kết và giữ backup…</source>
        <translation>Koppeling bijwerken en back-up bewaren…</translation>
    </message>
    <message>
        <source>Không tạo được liên kết tại “%1” (%2) và không đưa được thư mục về chỗ cũ (%3). Dữ liệu của bạn đang ở “%4”.</source>
        <translation>Kan de koppeling op “%1” niet maken (%2) en de map ook niet terugzetten (%3). Uw gegevens staan in “%4”.</translation>
    </message>
    <message>
        <source>Không tạo được liên kết tại “%1”: %2.</source>
        <translation>Kan de koppeling op “%1” niet maken: %2.</translation>
    </message>
    <message>
        <source>Không đọc được liên kết “%1”: %2.</source>
        <translation>Kan de koppeling “%1” niet lezen: %2.</translation>
    </message>
    <message>
        <source>Đang kiểm tra backup và bản sao…</source>
        <translation>Back-up en kopie controleren…</translation>
    </message>
    <message>
        <source>Không chuyển được “%1” vào Thùng rác: %2.</source>
        <translation>Kan “%1” niet naar de prullenbak verplaatsen: %2.</translation>
    </message>
    <message>
        <source>nằm trong vùng không bao giờ được xoá</source>
        <translation>ligt in een gebied dat nooit wordt verwijderd</translation>
    </message>
    <message>
        <source>đường dẫn nay dẫn ra ngoài thư mục nhà</source>
        <translation>het pad leidt nu buiten de persoonlijke map</translation>
    </message>
    <message>
        <source>không còn tồn tại</source>
        <translation>bestaat niet meer</translation>
    </message>
    <message>
        <source>đường dẫn đã trở thành liên kết tượng trưng nên không xoá nội dung</source>
        <translation>het pad is een symbolische koppeling geworden, dus de inhoud is niet verwijderd</translation>
    </message>
    <message>
        <source>Cache build Xcode; lần build sau tự tạo lại (chậm hơn 1 lần).</source>
        <translation>Xcode-buildcache; de volgende build maakt hem opnieuw aan (eenmalig trager).</translation>
    </message>
    <message>
        <source>Cache Interface Builder; tự sinh lại.</source>
        <translation>Interface Builder-cache; wordt automatisch opnieuw aangemaakt.</translation>
    </message>
    <message>
        <source>Symbol debug thiết bị; Xcode tải lại khi cắm máy.</source>
        <translation>Foutopsporingssymbolen van apparaten; Xcode downloadt ze opnieuw wanneer het apparaat wordt aangesloten.</translation>
    </message>
    <message>
        <source>Cache pod đã tải; `pod install` sẽ tải lại.</source>
        <translation>Cache van gedownloade pods; `pod install` downloadt hem opnieuw.</translation>
    </message>
    <message>
        <source>Cache package Yarn; tải lại khi install.</source>
        <translation>Yarn-pakketcache; wordt bij installatie opnieuw gedownload.</translation>
    </message>
    <message>
        <source>Cache tải Homebrew.</source>
        <translation>Homebrew-downloadcache.</translation>
    </message>
    <message>
        <source>Cache binary tải về.</source>
        <translation>Cache van gedownloade binaire bestanden.</translation>
    </message>
    <message>
        <source>Cache shader/editor Godot (lần mở đầu chậm).</source>
        <translation>Godot-shader-/editorcache (de eerste start is trager).</translation>
    </message>
    <message>
        <source>Cache bản đồ Apple.</source>
        <translation>Kaartencache.</translation>
    </message>
    <message>
        <source>Log ứng dụng.</source>
        <translation>Toepassingslogboeken.</translation>
    </message>
    <message>
        <source>Cache chung của app.</source>
        <translation>Gedeelde toepassingscache.</translation>
    </message>
    <message>
        <source>Cache Gradle (tải lại khi build Android).</source>
        <translation>Gradle-cache (wordt opnieuw gedownload bij het bouwen voor Android).</translation>
    </message>
    <message>
        <source>Chromium puppeteer; tải lại khi dùng.</source>
        <translation>Puppeteer-Chromium; wordt opnieuw gedownload wanneer het wordt gebruikt.</translation>
    </message>
    <message>
        <source>Runtime Codex; tự tải lại (cần mạng, tắt Codex trước).</source>
        <translation>Codex-runtime; wordt automatisch opnieuw gedownload (netwerkverbinding nodig; sluit Codex eerst af).</translation>
    </message>
    <message>
        <source>Cache package Dart/Flutter; `pub get` tải lại.</source>
        <translation>Dart/Flutter-pakketcache; `pub get` downloadt hem opnieuw.</translation>
    </message>
    <message>
        <source>Thùng rác của ổ hệ thống — xoá vĩnh viễn, kiểm tra trước nếu cần lấy lại file.</source>
        <translation>De prullenbak in uw persoonlijke map — wordt definitief geleegd; controleer eerst of u nog een bestand terug nodig kunt hebben.</translation>
    </message>
    <message>
        <source>Tệp đính kèm Mail đã mở; tải lại được từ máy chủ mail khi mở lại thư. Cần Full Disk Access. (Không đụng ~/Library/Mail.)</source>
        <translation>Geopende e-mailbijlagen; worden opnieuw gedownload van de mailserver wanneer het bericht weer wordt geopend. Leestoegang tot deze map is nodig. (De e-mailmap zelf wordt niet aangeraakt.)</translation>
    </message>
    <message>
        <source>Bản archive để upload/symbolicate crash; giữ bản mới nhất, xoá bản cũ.</source>
        <translation>Archieven voor het uploaden/symboliseren van crashes; bewaar de nieuwste, verwijder de oude.</translation>
    </message>
    <message>
        <source>Máy ảo iOS + dữ liệu app test; nên dùng `xcrun simctl delete unavailable`.</source>
        <translation>iOS-simulators + gegevens van testtoepassingen; gebruik liever `xcrun simctl delete unavailable`.</translation>
    </message>
    <message>
        <source>VM của Claude; tải lại được nhưng nặng, mất thời gian.</source>
        <translation>Virtuele machine van Claude; kan opnieuw worden gedownload, maar is groot en kost tijd.</translation>
    </message>
    <message>
        <source>Dữ liệu app Claude (session, cài đặt).</source>
        <translation>Gegevens van de Claude-toepassing (sessies, instellingen).</translation>
    </message>
    <message>
        <source>Dữ liệu app Codex.</source>
        <translation>Gegevens van de Codex-toepassing.</translation>
    </message>
    <message>
        <source>Lịch sử chat Codex; xoá là mất lịch sử.</source>
        <translation>Chatgeschiedenis van Codex; verwijderen wist de geschiedenis.</translation>
    </message>
    <message>
        <source>Lịch sử chat Codex đã lưu trữ.</source>
        <translation>Gearchiveerde chatgeschiedenis van Codex.</translation>
    </message>
    <message>
        <source>Ảnh Codex sinh ra; có thể bạn còn dùng.</source>
        <translation>Afbeeldingen gemaakt door Codex; u gebruikt ze misschien nog.</translation>
    </message>
    <message>
        <source>Cấu hình + lịch sử Codex.</source>
        <translation>Codex-configuratie + geschiedenis.</translation>
    </message>
    <message>
        <source>Workspace WorkBuddy; có thể chứa dữ liệu làm việc.</source>
        <translation>WorkBuddy-werkruimte; kan werkgegevens bevatten.</translation>
    </message>
    <message>
        <source>Binary công cụ; xoá thì phải cài lại.</source>
        <translation>Binaire bestanden van hulpprogramma&apos;s; na verwijderen moet u ze opnieuw installeren.</translation>
    </message>
    <message>
        <source>Log WorkBuddy; thường xoá được, trừ khi đang debug.</source>
        <translation>WorkBuddy-logboeken; meestal veilig te verwijderen, tenzij u aan het debuggen bent.</translation>
    </message>
    <message>
        <source>Các bản Ruby; xoá sẽ hỏng CocoaPods/Fastlane nếu đang dựa vào.</source>
        <translation>Ruby-versies; verwijderen breekt CocoaPods/Fastlane als die ervan afhankelijk zijn.</translation>
    </message>
    <message>
        <source>File tải về; tự xem lại từng file.</source>
        <translation>Gedownloade bestanden; controleer elk bestand zelf.</translation>
    </message>
    <message>
        <source>Dữ liệu MS Office; chỉ xoá nếu đã gỡ Office.</source>
        <translation>MS Office-gegevens; alleen verwijderen als Office is gede-installeerd.</translation>
    </message>
    <message>
        <source>Cache/media Telegram; xoá trong app Telegram gọn hơn.</source>
        <translation>Telegram-cache/media; netter om vanuit de Telegram-toepassing zelf te verwijderen.</translation>
    </message>
    <message>
        <source>Gói Dart/Flutter global (gồm tool đã `pub global activate`).</source>
        <translation>Globale Dart/Flutter-pakketten (inclusief hulpprogramma&apos;s van `pub global activate`).</translation>
    </message>
    <message>
        <source>Repo spec CocoaPods; tải lại được nhưng chậm.</source>
        <translation>CocoaPods-specrepository; kan opnieuw worden gedownload, maar dat gaat langzaam.</translation>
    </message>
    <message>
        <source>Tài liệu cá nhân.</source>
        <translation>Persoonlijke documenten.</translation>
    </message>
    <message>
        <source>File trên Desktop.</source>
        <translation>Bestanden op het bureaublad.</translation>
    </message>
    <message>
        <source>Ảnh / Photos Library.</source>
        <translation>Uw afbeeldingen.</translation>
    </message>
    <message>
        <source>Thư viện nhạc.</source>
        <translation>Muziekbibliotheek.</translation>
    </message>
    <message>
        <source>Mật khẩu &amp; chứng chỉ.</source>
        <translation>Wachtwoorden en certificaten.</translation>
    </message>
    <message>
        <source>iCloud Drive; xoá là mất dữ liệu trên cloud.</source>
        <translation>Cloudopslag; verwijderen wist gegevens in de cloud.</translation>
    </message>
    <message>
        <source>Hộp thư cục bộ.</source>
        <translation>Lokale postvakken.</translation>
    </message>
    <message>
        <source>Tin nhắn iMessage.</source>
        <translation>iMessage-berichten.</translation>
    </message>
    <message>
        <source>Cài đặt của mọi ứng dụng.</source>
        <translation>Instellingen van alle toepassingen.</translation>
    </message>
    <message>
        <source>Bookmark/lịch sử Safari.</source>
        <translation>Safari-bladwijzers/-geschiedenis.</translation>
    </message>
    <message>
        <source>Khoá SSH.</source>
        <translation>SSH-sleutels.</translation>
    </message>
    <message>
        <source>Khoá GPG.</source>
        <translation>GPG-sleutels.</translation>
    </message>
    <message>
        <source>Cấu hình công cụ dòng lệnh.</source>
        <translation>Instellingen van alle desktoptoepassingen en opdrachtregelprogramma&apos;s.</translation>
    </message>
    <message>
        <source>Cấu hình, memory, lịch sử Claude Code.</source>
        <translation>Configuratie, geheugen en geschiedenis van Claude Code.</translation>
    </message>
    <message>
        <source>Dữ liệu build Xcode trong /private/tmp. Xcode có thể tạo lại khi build.</source>
        <translation>Xcode-buildgegevens in /tmp. Xcode kan ze bij het bouwen opnieuw aanmaken.</translation>
    </message>
    <message>
        <source>Tệp tạm của bạn trong /private/tmp (macOS dọn khi khởi động lại); kiểm tra trước — chỉ chuyển vào Thùng rác.</source>
        <translation>Uw tijdelijke bestanden in /tmp (het systeem wist ze meestal bij een herstart); controleer eerst — ze worden alleen naar de prullenbak verplaatst.</translation>
    </message>
    <message>
        <source> Tạm khoá vì thư mục có thể đang được dùng hoặc vừa thay đổi trong 15 phút qua.</source>
        <translation> Voorlopig vergrendeld omdat de map in gebruik kan zijn of in de afgelopen 15 minuten is gewijzigd.</translation>
    </message>
    <message numerus="yes">
        <source>%n năm trước</source>
        <translation>
            <numerusform>%n jaar geleden</numerusform>
            <numerusform>%n jaar geleden</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n tháng trước</source>
        <translation>
            <numerusform>%n maand geleden</numerusform>
            <numerusform>%n maanden geleden</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n tuần trước</source>
        <translation>
            <numerusform>%n week geleden</numerusform>
            <numerusform>%n weken geleden</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n ngày trước</source>
        <translation>
            <numerusform>%n dag geleden</numerusform>
            <numerusform>%n dagen geleden</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n giờ trước</source>
        <translation>
            <numerusform>%n uur geleden</numerusform>
            <numerusform>%n uur geleden</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n phút trước</source>
        <translation>
            <numerusform>%n minuut geleden</numerusform>
            <numerusform>%n minuten geleden</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n giây trước</source>
        <translation>
            <numerusform>%n seconde geleden</numerusform>
            <numerusform>%n seconden geleden</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>sau %n năm nữa</source>
        <translation>
            <numerusform>over %n jaar</numerusform>
            <numerusform>over %n jaar</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>sau %n tháng nữa</source>
        <translation>
            <numerusform>over %n maand</numerusform>
            <numerusform>over %n maanden</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>sau %n tuần nữa</source>
        <translation>
            <numerusform>over %n week</numerusform>
            <numerusform>over %n weken</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>sau %n ngày nữa</source>
        <translation>
            <numerusform>over %n dag</numerusform>
            <numerusform>over %n dagen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>sau %n giờ nữa</source>
        <translation>
            <numerusform>over %n uur</numerusform>
            <numerusform>over %n uur</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>sau %n phút nữa</source>
        <translation>
            <numerusform>over %n minuut</numerusform>
            <numerusform>over %n minuten</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>sau %n giây nữa</source>
        <translation>
            <numerusform>over %n seconde</numerusform>
            <numerusform>over %n seconden</numerusform>
        </translation>
    </message>
    <message>
        <source>vừa xong</source>
        <translation>zojuist</translation>
    </message>
    <message>
        <source>AN TOÀN</source>
        <translation>VEILIG</translation>
    </message>
    <message>
        <source>CÂN NHẮC</source>
        <translation>CONTROLEREN</translation>
    </message>
    <message>
        <source>KHÔNG XOÁ</source>
        <translation>NIET VERWIJDEREN</translation>
    </message>
    <message>
        <source>KHÔNG TẮT</source>
        <translation>NIET UITSCHAKELEN</translation>
    </message>
    <message>
        <source>Cache build Xcode</source>
        <translation>Xcode-buildcache</translation>
    </message>
    <message>
        <source>Bản lưu trữ Xcode</source>
        <translation>Xcode-archieven</translation>
    </message>
    <message>
        <source>Dữ liệu máy ảo iOS</source>
        <translation>iOS-simulatorgegevens</translation>
    </message>
    <message>
        <source>Nhật ký ứng dụng</source>
        <translation>Toepassingslogboeken</translation>
    </message>
    <message>
        <source>Bộ nhớ đệm</source>
        <translation>Cache</translation>
    </message>
    <message>
        <source>Thùng rác của ổ %1 — xoá vĩnh viễn.</source>
        <translation>Prullenbak van schijf %1 — wordt definitief verwijderd.</translation>
    </message>
    <message>
        <source>Không đọc được mục “%1” trong cài đặt; giá trị cũ đã được cất sang “%2”.</source>
        <translation>Kan “%1” niet lezen in de instellingen; de oude waarde is behouden als “%2”.</translation>
    </message>
    <message>
        <source>Không đọc được %1; tệp cũ đã được cất sang %2.</source>
        <translation>Kan %1 niet lezen; het oude bestand is verplaatst naar %2.</translation>
    </message>
    <message>
        <source>Không khởi chạy được quét tệp lớn. Hãy thử lại.</source>
        <translation>Kan het zoeken naar grote bestanden niet starten. Probeer het opnieuw.</translation>
    </message>
    <message>
        <source>Đang sao chép sang ổ ngoài…</source>
        <translation>Kopiëren naar de externe schijf…</translation>
    </message>
    <message>
        <source> Nếu bản sao đã được tạo ở %1, hãy kiểm tra trong Finder; Vantrel không tự xoá bản sao đó.</source>
        <translation> Als er een kopie is gemaakt in %1, controleer die dan in de bestandsbeheerder; Vantrel verwijdert die kopie niet zelf.</translation>
    </message>
    <message>
        <source>Đã chuyển. Backup còn trên ổ chính nên chưa giải phóng dung lượng. Hãy kiểm tra ứng dụng trước khi dọn backup bên dưới.</source>
        <translation>Verplaatst. De back-up staat nog op de hoofdschijf, dus er is nog geen ruimte vrijgemaakt. Controleer uw toepassingen voordat u de back-up hieronder opruimt.</translation>
    </message>
    <message>
        <source>Đã chuyển backup vào Thùng rác. Dọn Thùng rác khi bạn muốn giải phóng dung lượng.</source>
        <translation>De back-up is naar de prullenbak verplaatst. Leeg de prullenbak wanneer u de ruimte wilt vrijmaken.</translation>
    </message>
    <message>
        <source>Đang dọn Thùng rác…</source>
        <translation>Prullenbak legen…</translation>
    </message>
    <message>
        <source>Đang có một thay đổi tệp khác chạy; hãy thử lại khi nó xong.</source>
        <translation>Er loopt al een andere wijziging aan bestanden; probeer het opnieuw wanneer die klaar is.</translation>
    </message>
    <message>
        <source>Khác (%1)</source>
        <translation>Overig (%1)</translation>
    </message>
    <message>
        <source>Đã trong giỏ</source>
        <translation>In de mand</translation>
    </message>
    <message>
        <source>Thư mục</source>
        <translation>Map</translation>
    </message>
    <message>
        <source>Gói</source>
        <translation>Pakket</translation>
    </message>
    <message>
        <source>Tệp AppImage: gỡ = chuyển tệp vào Thùng rác.</source>
        <translation>AppImage-bestand: de-installeren verplaatst het bestand naar de prullenbak.</translation>
    </message>
    <message>
        <source>Thư mục ứng dụng: gỡ = chuyển cả thư mục vào Thùng rác.</source>
        <translation>Toepassingsmap: de-installeren verplaatst de hele map naar de prullenbak.</translation>
    </message>
    <message>
        <source>Flatpak %1: gỡ bằng Flatpak (không qua Thùng rác).</source>
        <translation>Flatpak %1: wordt verwijderd met Flatpak (niet via de prullenbak).</translation>
    </message>
    <message>
        <source>Gói %1 của hệ thống: Vantrel không tự gỡ. Lệnh gỡ: %2</source>
        <translation>Systeempakket %1: Vantrel verwijdert het niet. Opdracht om het te verwijderen: %2</translation>
    </message>
    <message>
        <source>Snap %1: Vantrel không tự gỡ. Lệnh gỡ: %2</source>
        <translation>Snap %1: Vantrel verwijdert het niet. Opdracht om het te verwijderen: %2</translation>
    </message>
    <message>
        <source>Không rõ cách cài: Vantrel không gỡ ứng dụng này.</source>
        <translation>Onbekende installatie: Vantrel de-installeert deze toepassing niet.</translation>
    </message>
    <message>
        <source>Ổ NGOÀI · %1</source>
        <translation>EXTERN · %1</translation>
    </message>
    <message>
        <source>Mở cuối: </source>
        <translation>Laatst geopend: </translation>
    </message>
    <message>
        <source>Chưa đo đầy đủ</source>
        <translation>Niet volledig gemeten</translation>
    </message>
    <message>
        <source>Tất cả</source>
        <translation>Alle</translation>
    </message>
    <message>
        <source>Chưa dùng (&gt;6 tháng)</source>
        <translation>Ongebruikt (&gt;6 maanden)</translation>
    </message>
    <message>
        <source>Còn sót</source>
        <translation>Restanten</translation>
    </message>
    <message>
        <source>Theo nhà phát hành</source>
        <translation>Per uitgever</translation>
    </message>
    <message>
        <source>Chưa yêu cầu ứng dụng thoát được. Hãy lưu tài liệu, thoát app rồi thử lại.</source>
        <translation>Kan de toepassing niet vragen af te sluiten. Sla uw documenten op, sluit de toepassing af en probeer het opnieuw.</translation>
    </message>
    <message>
        <source>Đang chờ %1 đóng. Nếu app hỏi lưu tài liệu, hãy hoàn tất trong app đó.</source>
        <translation>Wachten tot %1 is afgesloten. Als de toepassing vraagt om documenten op te slaan, rond dat dan af in de toepassing.</translation>
    </message>
    <message>
        <source>Đã yêu cầu %1 dừng; ứng dụng không thể hỏi lưu tài liệu nên dữ liệu chưa lưu có thể mất. Đang chờ ứng dụng đóng…</source>
        <translation>%1 is gevraagd te stoppen; de toepassing kan niet vragen om documenten op te slaan, dus niet-opgeslagen werk kan verloren gaan. Wachten tot de toepassing is afgesloten…</translation>
    </message>
    <message>
        <source>Chưa tiếp tục gỡ. Ứng dụng có thể vẫn đang chờ lưu tài liệu; hãy kiểm tra rồi thử lại.</source>
        <translation>De-installatie niet voortgezet. De toepassing wacht mogelijk nog op het opslaan van documenten; controleer dit en probeer het opnieuw.</translation>
    </message>
    <message>
        <source>Đã dừng chờ. Ứng dụng chưa bị gỡ; yêu cầu thoát đã gửi không thể thu hồi.</source>
        <translation>Wachten gestopt. De toepassing is niet gede-installeerd; het al verstuurde verzoek om af te sluiten kan niet worden ingetrokken.</translation>
    </message>
    <message>
        <source>%1 đang chạy</source>
        <translation>%1 is actief</translation>
    </message>
    <message>
        <source>Cần thoát ứng dụng trước khi gỡ. Thoát ngay? (dữ liệu chưa lưu trong ứng dụng có thể mất)</source>
        <translation>De toepassing moet worden afgesloten voordat ze wordt gede-installeerd. Nu afsluiten? (niet-opgeslagen gegevens in de toepassing kunnen verloren gaan)</translation>
    </message>
    <message>
        <source>Thoát và tiếp tục…</source>
        <translation>Afsluiten en doorgaan…</translation>
    </message>
    <message>
        <source>Gỡ %1?</source>
        <translation>%1 de-installeren?</translation>
    </message>
    <message>
        <source>Gỡ</source>
        <translation>De-installeren</translation>
    </message>
    <message>
        <source>Chuyển tệp liên quan</source>
        <translation>Gerelateerde bestanden verplaatsen</translation>
    </message>
    <message>
        <source> %1 là một liên kết: chỉ liên kết vào Thùng rác, còn thư mục thật %2 vẫn giữ nguyên và không giải phóng chỗ.</source>
        <translation> %1 is een koppeling: alleen de koppeling gaat naar de prullenbak; de echte map %2 blijft zoals die is en er komt geen ruimte vrij.</translation>
    </message>
    <message>
        <source>Đang gỡ %1…</source>
        <translation>%1 de-installeren…</translation>
    </message>
    <message>
        <source>Đang chuyển %1 vào Thùng rác…</source>
        <translation>%1 naar de prullenbak verplaatsen…</translation>
    </message>
    <message>
        <source>Không gỡ được %1 bằng Flatpak. Dữ liệu liên quan chưa bị thay đổi. %2</source>
        <translation>Kan %1 niet de-installeren met Flatpak. Gerelateerde gegevens zijn niet gewijzigd. %2</translation>
    </message>
    <message>
        <source>Không gỡ được %1. Dữ liệu liên quan chưa bị thay đổi. Hãy mở ứng dụng trong Finder và kiểm tra quyền truy cập. %2</source>
        <translation>Kan %1 niet de-installeren. Gerelateerde gegevens zijn niet gewijzigd. Open de map van de toepassing in de bestandsbeheerder en controleer de rechten. %2</translation>
    </message>
    <message>
        <source>Đây là dữ liệu đoán là còn sót — bạn đã xem lý do từng mục chưa? Vẫn lấy lại được từ Thùng rác.</source>
        <translation>Van deze gegevens wordt alleen vermoed dat het restanten zijn — hebt u de reden bij elk item gelezen? Ze kunnen nog uit de prullenbak worden teruggehaald.</translation>
    </message>
    <message>
        <source>Chuyển</source>
        <translation>Verplaatsen</translation>
    </message>
    <message>
        <source>Đang chuyển dữ liệu còn sót vào Thùng rác…</source>
        <translation>Restanten naar de prullenbak verplaatsen…</translation>
    </message>
    <message>
        <source>CÒN SÓT?</source>
        <translation>RESTANT?</translation>
    </message>
    <message>
        <source>Application Support không khớp app nào đã cài — có thể còn sót sau khi gỡ.</source>
        <translation>Toepassingsgegevens die bij geen enkele geïnstalleerde toepassing horen — mogelijk restanten van een de-installatie.</translation>
    </message>
    <message>
        <source>Cache của app không còn cài.</source>
        <translation>Cache van een toepassing die niet meer is geïnstalleerd.</translation>
    </message>
    <message>
        <source>Tệp cài đặt của app không còn cài.</source>
        <translation>Instellingen van een toepassing die niet meer is geïnstalleerd.</translation>
    </message>
    <message>
        <source>Dữ liệu sandbox của app không còn cài — kiểm tra nếu app từng lưu tài liệu.</source>
        <translation>Sandboxgegevens van een toepassing die niet meer is geïnstalleerd — controleer ze als de toepassing documenten opsloeg.</translation>
    </message>
    <message>
        <source>Trạng thái cửa sổ của app không còn cài.</source>
        <translation>Vensterstatus van een toepassing die niet meer is geïnstalleerd.</translation>
    </message>
    <message>
        <source>Dữ liệu &amp; cài đặt của app; mất khi gỡ (cài lại sẽ như mới).</source>
        <translation>Toepassingsgegevens en -instellingen; gaan verloren bij verwijderen (een herinstallatie begint opnieuw).</translation>
    </message>
    <message>
        <source>Cache của app; xoá được khi đã gỡ app.</source>
        <translation>Toepassingscache; kan worden verwijderd zodra de toepassing is gede-installeerd.</translation>
    </message>
    <message>
        <source>Log của app.</source>
        <translation>Toepassingslogboeken.</translation>
    </message>
    <message>
        <source>Dữ liệu sandbox của app — có thể chứa tài liệu tạo trong app, hãy kiểm tra.</source>
        <translation>Sandboxgegevens van de toepassing — kunnen documenten bevatten die in de toepassing zijn gemaakt; controleer ze.</translation>
    </message>
    <message>
        <source>Tiến trình nền tự chạy khi đăng nhập của app; nên gỡ cùng app.</source>
        <translation>Achtergrondproces van de toepassing dat bij het aanmelden start; het best samen met de toepassing verwijderen.</translation>
    </message>
    <message>
        <source>Tệp cài đặt của app; chỉ có ích nếu cài lại.</source>
        <translation>Instellingenbestand van de toepassing; alleen nuttig als u opnieuw installeert.</translation>
    </message>
    <message>
        <source>Cài đặt theo máy của app.</source>
        <translation>Computerspecifieke instellingen van de toepassing.</translation>
    </message>
    <message>
        <source>Dữ liệu dùng chung giữa các app cùng hãng; bỏ chọn nếu còn app khác của hãng này.</source>
        <translation>Gegevens die worden gedeeld door toepassingen van één maker; deselecteer ze als er nog een andere toepassing van deze maker overblijft.</translation>
    </message>
    <message>
        <source>Trạng thái cửa sổ đã lưu.</source>
        <translation>Opgeslagen vensterstatus.</translation>
    </message>
    <message>
        <source>Cookie/dữ liệu web của app.</source>
        <translation>Cookies/webgegevens van de toepassing.</translation>
    </message>
    <message>
        <source>Dữ liệu WebKit của app.</source>
        <translation>WebKit-gegevens van de toepassing.</translation>
    </message>
    <message>
        <source>Cookie của app.</source>
        <translation>Cookies van de toepassing.</translation>
    </message>
    <message>
        <source>Vị trí của ứng dụng đã thay đổi.</source>
        <translation>De locatie van de toepassing is gewijzigd.</translation>
    </message>
    <message>
        <source>Flatpak vẫn còn thấy ứng dụng sau khi gỡ.</source>
        <translation>Flatpak vindt de toepassing nog na de de-installatie.</translation>
    </message>
    <message>
        <source>Không rõ ứng dụng được cài bằng cách nào.</source>
        <translation>Het is niet bekend hoe de toepassing is geïnstalleerd.</translation>
    </message>
    <message>
        <source>Không rõ</source>
        <translation>Onbekend</translation>
    </message>
    <message>
        <source>Chọn</source>
        <translation>Kiezen</translation>
    </message>
    <message>
        <source>Đã dừng tìm trùng lặp.</source>
        <translation>Zoeken naar duplicaten gestopt.</translation>
    </message>
    <message>
        <source>Không duyệt hết được thư mục (quá sâu hoặc thiếu tài nguyên); có thể còn bản trùng chưa tìm thấy.</source>
        <translation>De map kon niet volledig worden doorzocht (te diep, of onvoldoende middelen); sommige duplicaten zijn mogelijk niet gevonden.</translation>
    </message>
    <message>
        <source>Mỗi nhóm cần giữ ít nhất một bản.</source>
        <translation>Elke groep moet minstens één kopie behouden.</translation>
    </message>
    <message>
        <source>Chuyển khoảng %1 vào Thùng rác. Kiểm tra lại bản giữ trước khi xử lý. Chỉ giải phóng chỗ sau khi dọn Thùng rác.</source>
        <translation>Verplaatst ongeveer %1 naar de prullenbak. Controleer de kopieën die u behoudt voordat u verdergaat. De ruimte komt pas vrij wanneer de prullenbak wordt geleegd.</translation>
    </message>
    <message>
        <source>Chuyển vào Thùng rác</source>
        <translation>Naar prullenbak verplaatsen</translation>
    </message>
    <message>
        <source>Đang kiểm tra lại nội dung trước khi chuyển vào Thùng rác…</source>
        <translation>Inhoud opnieuw controleren voordat deze naar de prullenbak gaat…</translation>
    </message>
    <message>
        <source>hệ thống</source>
        <translation>systeem</translation>
    </message>
    <message>
        <source>PID %1 · không phản hồi</source>
        <translation>PID %1 · reageert niet</translation>
    </message>
    <message>
        <source>

Dịch vụ hệ thống: macOS sẽ hỏi mật khẩu quản trị (Vantrel không thấy mật khẩu).
Lệnh sẽ chạy:
</source>
        <translation>

Systeemdienst: polkit vraagt om een beheerderswachtwoord (Vantrel ziet het nooit).
Uit te voeren opdracht:
</translation>
    </message>
    <message>
        <source>Tắt</source>
        <translation>Uitschakelen</translation>
    </message>
    <message>
        <source>
Dịch vụ sẽ dừng ngay và không tự chạy khi đăng nhập; bật lại được bất cứ lúc nào.</source>
        <translation>
De dienst stopt nu en start niet meer bij het aanmelden; u kunt hem op elk moment weer inschakelen.</translation>
    </message>
    <message>
        <source>Bật</source>
        <translation>Inschakelen</translation>
    </message>
    <message>
        <source>Gỡ %1 khỏi Login Items?</source>
        <translation>%1 uit de opstarttoepassingen verwijderen?</translation>
    </message>
    <message>
        <source>App không bị xoá, chỉ không tự mở khi đăng nhập. macOS có thể hỏi quyền Automation lần đầu.</source>
        <translation>De toepassing wordt niet verwijderd, ze opent alleen niet meer bij het aanmelden: het item wordt verborgen door een kopie in ~/.config/autostart.</translation>
    </message>
    <message>
        <source>Buộc thoát</source>
        <translation>Geforceerd afsluiten</translation>
    </message>
    <message>
        <source>Thoát</source>
        <translation>Afsluiten</translation>
    </message>
    <message>
        <source>Buộc thoát ngay — dữ liệu chưa lưu sẽ mất.</source>
        <translation>Nu geforceerd afsluiten — niet-opgeslagen gegevens gaan verloren.</translation>
    </message>
    <message>
        <source>App sẽ được yêu cầu thoát (có thể hỏi lưu tài liệu).</source>
        <translation>De toepassing wordt gevraagd af te sluiten (ze kan vragen om documenten op te slaan).</translation>
    </message>
    <message>
        <source>Login Items</source>
        <translation>Opstarttoepassingen</translation>
    </message>
    <message>
        <source>Launch Agents</source>
        <translation>Achtergronddiensten</translation>
    </message>
    <message>
        <source>Ứng dụng treo</source>
        <translation>Niet-reagerende toepassingen</translation>
    </message>
    <message>
        <source>Tiêu tốn tài nguyên</source>
        <translation>Grootste verbruikers van middelen</translation>
    </message>
    <message>
        <source>Đã huỷ — không thay đổi gì.</source>
        <translation>Geannuleerd — er is niets gewijzigd.</translation>
    </message>
    <message>
        <source>Đã tắt %1 (không tự chạy lại khi khởi động).</source>
        <translation>%1 uitgeschakeld (start niet meer bij het opstarten).</translation>
    </message>
    <message>
        <source>Đã tắt %1.</source>
        <translation>%1 uitgeschakeld.</translation>
    </message>
    <message>
        <source>Đã bật lại %1.</source>
        <translation>%1 weer ingeschakeld.</translation>
    </message>
    <message>
        <source>Không thực hiện được %1: %2. Có thể sao chép lệnh và tự chạy trong Terminal.</source>
        <translation>Kan %1 niet wijzigen: %2. U kunt de opdracht kopiëren en zelf in een terminal uitvoeren.</translation>
    </message>
    <message>
        <source>Chưa hoàn tất thay đổi %1. Một phần cài đặt có thể đã được áp dụng; hãy kiểm tra trạng thái vừa tải lại.</source>
        <translation>De wijziging van %1 is niet voltooid. Een deel ervan kan zijn toegepast; controleer de zojuist herladen status.</translation>
    </message>
    <message>
        <source>Gỡ lỗi: %1 — dùng System Settings → Login Items.</source>
        <translation>Verwijderen mislukt: %1 — gebruik de instellingen voor opstarttoepassingen van uw bureaubladomgeving.</translation>
    </message>
    <message>
        <source>Đã gỡ %1 khỏi Login Items (app vẫn còn).</source>
        <translation>%1 uit de opstarttoepassingen verwijderd (de toepassing is nog geïnstalleerd).</translation>
    </message>
    <message>
        <source>Đã yêu cầu %1 dừng; ứng dụng không thể hỏi lưu tài liệu nên dữ liệu chưa lưu có thể mất.</source>
        <translation>%1 is gevraagd te stoppen; het kan niet vragen om documenten op te slaan, dus niet-opgeslagen werk kan verloren gaan.</translation>
    </message>
    <message>
        <source>Đã chép lệnh</source>
        <translation>Opdracht gekopieerd</translation>
    </message>
    <message>
        <source>Sao chép lệnh sudo</source>
        <translation>sudo-opdracht kopiëren</translation>
    </message>
    <message>
        <source>SSH agent — git/ssh cần để dùng khoá.</source>
        <translation>SSH-agent — git/ssh hebben deze nodig om uw sleutels te gebruiken.</translation>
    </message>
    <message>
        <source>Cho phép truy cập không giám sát; tắt nếu không cần người khác điều khiển máy.</source>
        <translation>Maakt onbeheerde toegang mogelijk; schakel uit tenzij anderen deze computer moeten kunnen bedienen.</translation>
    </message>
    <message>
        <source>Chưa phân loại — tra tên trước khi tắt.</source>
        <translation>Niet geclassificeerd — zoek de naam op voordat u het uitschakelt.</translation>
    </message>
    <message>
        <source>Chip</source>
        <translation>Chip</translation>
    </message>
    <message>
        <source>%1 (%2 hiệu năng + %3 tiết kiệm)</source>
        <translation>%1 (%2 prestatie + %3 efficiëntie)</translation>
    </message>
    <message>
        <source>Nhân CPU</source>
        <translation>CPU-kernen</translation>
    </message>
    <message>
        <source>Bộ nhớ</source>
        <translation>Geheugen</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Model</translation>
    </message>
    <message>
        <source>Hệ điều hành</source>
        <translation>Besturingssysteem</translation>
    </message>
    <message>
        <source>Màn hình</source>
        <translation>Beeldscherm</translation>
    </message>
    <message>
        <source>Đang sạc</source>
        <translation>Wordt opgeladen</translation>
    </message>
    <message>
        <source>Cắm sạc, không sạc</source>
        <translation>Aangesloten, laadt niet op</translation>
    </message>
    <message>
        <source>Dùng pin</source>
        <translation>Op accu</translation>
    </message>
    <message>
        <source>Trạng thái</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Số lần sạc</source>
        <translation>Laadcycli</translation>
    </message>
    <message>
        <source>Dung lượng tối đa</source>
        <translation>Maximale capaciteit</translation>
    </message>
    <message>
        <source>%1%</source>
        <translation>%1%</translation>
    </message>
    <message>
        <source>Bình thường</source>
        <translation>Normaal</translation>
    </message>
    <message>
        <source>Hơi nóng</source>
        <translation>Warm</translation>
    </message>
    <message>
        <source>Nóng</source>
        <translation>Heet</translation>
    </message>
    <message>
        <source>Rất nóng</source>
        <translation>Zeer heet</translation>
    </message>
    <message>
        <source>Nguy cấp</source>
        <translation>Kritiek</translation>
    </message>
    <message>
        <source>Cảnh báo</source>
        <translation>Waarschuwing</translation>
    </message>
    <message>
        <source>Đã hơn 1 tuần chưa khởi động lại — nên restart để giải phóng bộ nhớ và áp dụng cập nhật.</source>
        <translation>Al meer dan een week niet herstart — herstart om geheugen vrij te maken en updates toe te passen.</translation>
    </message>
    <message>
        <source>Ổn — không cần khởi động lại.</source>
        <translation>In orde — herstarten is niet nodig.</translation>
    </message>
    <message>
        <source> Restart cũng giải phóng %1 swap trên ổ.</source>
        <translation> Een herstart maakt ook %1 wisselgeheugen op de schijf vrij.</translation>
    </message>
    <message>
        <source>Swap đang chiếm %1 trên ổ — khởi động lại để giải phóng.</source>
        <translation>Het wisselgeheugen neemt %1 op de schijf in beslag — herstart om het vrij te maken.</translation>
    </message>
    <message>
        <source>%1 ngày %2 giờ</source>
        <translation>%1 d %2 u</translation>
    </message>
    <message>
        <source>%1 giờ %2 phút</source>
        <translation>%1 u %2 min</translation>
    </message>
    <message>
        <source>%1 phút</source>
        <translation>%1 min</translation>
    </message>
    <message>
        <source>trống / %1</source>
        <translation>vrij / %1</translation>
    </message>
    <message>
        <source>ÁP LỰC: %1</source>
        <translation>DRUK: %1</translation>
    </message>
    <message>
        <source>Swap: %1 trên ổ · đang dùng %2</source>
        <translation>Wisselgeheugen: %1 op schijf · %2 in gebruik</translation>
    </message>
    <message>
        <source>Swap lớn: RAM thiếu nên macOS ghi ra ổ. Không xoá tay được — khởi động lại máy để giải phóng, hoặc thoát ứng dụng nặng ở %1 → %2.</source>
        <translation>Veel wisselgeheugen: het geheugen raakte op, dus Linux heeft het naar de schijf geschreven. Het kan niet handmatig worden verwijderd — herstart de computer om het vrij te maken, of sluit zware toepassingen af onder %1 → %2.</translation>
    </message>
    <message>
        <source>Cần giải phóng RAM: thoát ứng dụng ở trang %1 → %2.</source>
        <translation>Sluit toepassingen af op de pagina %1 → %2 om geheugen vrij te maken.</translation>
    </message>
    <message>
        <source>Rảnh %1%</source>
        <translation>Inactief %1%</translation>
    </message>
    <message>
        <source>Load trung bình: %1 · %2 · %3 (1/5/15 phút, %4 lõi)</source>
        <translation>Gemiddelde belasting: %1 · %2 · %3 (1/5/15 minuten, %4 kernen)</translation>
    </message>
    <message>
        <source>NHIỆT: %1</source>
        <translation>TEMPERATUUR: %1</translation>
    </message>
    <message>
        <source>Không đọc được cảm biến — hiện trạng thái nhiệt của macOS.</source>
        <translation>Geen enkele sensor kon worden gelezen — de thermische status van het systeem wordt getoond.</translation>
    </message>
    <message>
        <source>Nhiệt độ = cao nhất các cảm biến lõi CPU. Xanh &lt;80°C · vàng 80–90 · đỏ ≥90. macOS: %1.</source>
        <translation>Temperatuur = de hoogste sensor van de CPU-kernen. Groen &lt;80°C · geel 80–90 · rood ≥90. Systeem: %1.</translation>
    </message>
    <message>
        <source>Đang dọn…</source>
        <translation>Legen…</translation>
    </message>
    <message>
        <source>Chưa đọc đầy đủ</source>
        <translation>Niet volledig gelezen</translation>
    </message>
    <message>
        <source>Đang tính…</source>
        <translation>Meten…</translation>
    </message>
    <message>
        <source>Trống</source>
        <translation>Leeg</translation>
    </message>
    <message>
        <source>%1 dùng · %2 trống</source>
        <translation>%1 gebruikt · %2 vrij</translation>
    </message>
    <message>
        <source>Không tháo được %1: %2 (có app đang dùng ổ?)</source>
        <translation>Kan %1 niet uitwerpen: %2 (gebruikt een toepassing de schijf?)</translation>
    </message>
    <message>
        <source>Đã tháo %1.</source>
        <translation>%1 uitgeworpen.</translation>
    </message>
    <message>
        <source>Ổ đĩa sắp đầy</source>
        <translation>Schijf bijna vol</translation>
    </message>
    <message>
        <source>Ổ đĩa còn ít chỗ</source>
        <translation>Weinig schijfruimte</translation>
    </message>
    <message>
        <source>%1 còn %2 trống (%3%). Bấm để mở Dọn dẹp.</source>
        <translation>%1 heeft %2 vrij (%3%). Klik om Opschonen te openen.</translation>
    </message>
    <message>
        <source>Đã đến lúc dọn Thùng rác!</source>
        <translation>Tijd om de prullenbak te legen!</translation>
    </message>
    <message>
        <source>Thùng rác đang chiếm %1, vượt giới hạn %2 GB bạn đặt.</source>
        <translation>De prullenbak neemt %1 in beslag, meer dan de door u ingestelde limiet van %2 GB.</translation>
    </message>
    <message>
        <source>Đã lâu chưa kiểm tra ổ đĩa</source>
        <translation>Schijf al een tijd niet gecontroleerd</translation>
    </message>
    <message>
        <source>Lần quét gần nhất cách đây %1 ngày. Bấm để xem dung lượng tăng ở đâu.</source>
        <translation>De laatste scan was %1 dagen geleden. Klik om te zien waar de ruimte is gegroeid.</translation>
    </message>
    <message>
        <source>CPU rất nóng</source>
        <translation>CPU zeer heet</translation>
    </message>
    <message>
        <source>CPU nóng</source>
        <translation>CPU heet</translation>
    </message>
    <message>
        <source>Nhiệt độ CPU %1°C. Bấm để xem ứng dụng dùng nhiều tài nguyên.</source>
        <translation>CPU-temperatuur %1°C. Klik om de toepassingen te zien die de meeste middelen gebruiken.</translation>
    </message>
    <message>
        <source>%1 còn %2 trống / %3.</source>
        <translation>%1 heeft %2 vrij van %3.</translation>
    </message>
    <message>
        <source>Thoát %1?</source>
        <translation>%1 afsluiten?</translation>
    </message>
    <message>
        <source>Xoá VĨNH VIỄN nội dung:
</source>
        <translation>De inhoud DEFINITIEF verwijderen van:
</translation>
    </message>
    <message>
        <source>
Không lấy lại được.</source>
        <translation>
Dit kan niet ongedaan worden gemaakt.</translation>
    </message>
    <message>
        <source>Xoá vĩnh viễn</source>
        <translation>Definitief verwijderen</translation>
    </message>
    <message>
        <source>Tháo %1?</source>
        <translation>%1 uitwerpen?</translation>
    </message>
    <message>
        <source>%1 trống / %2</source>
        <translation>%1 vrij / %2</translation>
    </message>
    <message>
        <source>%1 trống · áp lực %2</source>
        <translation>%1 vrij · druk %2</translation>
    </message>
    <message>
        <source>Swap %1 trên ổ — restart để giải phóng</source>
        <translation>Wisselgeheugen %1 op schijf — herstart om het vrij te maken</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>%1% tải</source>
        <translation>%1% belasting</translation>
    </message>
    <message>
        <source> — nên khởi động lại</source>
        <translation> — herstart aanbevolen</translation>
    </message>
    <message>
        <source>↓ %1   ↑ %2</source>
        <translation>↓ %1   ↑ %2</translation>
    </message>
    <message>
        <source>Chưa quét rác</source>
        <translation>Nog geen scan</translation>
    </message>
    <message>
        <source>Dọn tới %1 rác an toàn</source>
        <translation>Tot %1 aan veilige rommel om op te ruimen</translation>
    </message>
    <message>
        <source>
---
Tạo bởi Vantrel. Mức AN TOÀN: xoá nội dung vĩnh viễn; CÂN NHẮC: chỉ chuyển vào Thùng rác; KHÔNG XOÁ: khoá.
</source>
        <translation>
---
Gemaakt door Vantrel. Niveau VEILIG: inhoud definitief verwijderd; CONTROLEREN: alleen naar de prullenbak verplaatst; NIET VERWIJDEREN: vergrendeld.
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
        <translation>## Schijf

- %1: %2 gebruikt / %3, %4 vrij
</translation>
    </message>
    <message>
        <source>- Cập nhật dung lượng: %1
</source>
        <translation>- Ruimte bijgewerkt: %1
</translation>
    </message>
    <message>
        <source>Chưa đo</source>
        <translation>Niet gemeten</translation>
    </message>
    <message>
        <source>- Các phần dưới được thu thập ở những thời điểm riêng, không phải một ảnh chụp đồng thời.
</source>
        <translation>- De onderstaande secties zijn op verschillende momenten verzameld, niet als één momentopname.
</translation>
    </message>
    <message>
        <source>- Thay đổi dung lượng trống %1 ngày: %2%3
</source>
        <translation>- Verandering in vrije ruimte over %1 dagen: %2%3
</translation>
    </message>
    <message>
        <source>- %1 (%2): trống %3 / %4
</source>
        <translation>- %1 (%2): %3 vrij / %4
</translation>
    </message>
    <message>
        <source>
## Phân loại theo quy tắc</source>
        <translation>
## Indeling per regel</translation>
    </message>
    <message>
        <source> (chưa quét)</source>
        <translation> (niet gescand)</translation>
    </message>
    <message>
        <source> (quét %1, ngưỡng ≥ %2 MB)</source>
        <translation> (gescand %1, drempel ≥ %2 MB)</translation>
    </message>
    <message>
        <source>

| Mức | Tổng |
|---|---|
</source>
        <translation>

| Niveau | Totaal |
|---|---|
</translation>
    </message>
    <message>
        <source>Chưa quét</source>
        <translation>Niet gescand</translation>
    </message>
    <message>
        <source>
### %1

| Đường dẫn | Dung lượng | Lý do |
|---|---|---|
</source>
        <translation>
### %1

| Pad | Grootte | Reden |
|---|---|---|
</translation>
    </message>
    <message>
        <source> (còn sót?)</source>
        <translation> (restant?)</translation>
    </message>
    <message>
        <source>
## Tệp lớn
</source>
        <translation>
## Grote bestanden
</translation>
    </message>
    <message>
        <source>Đang quét lại; phần dưới là kết quả trước đó nếu có.
</source>
        <translation>Opnieuw scannen; hieronder staat het vorige resultaat, indien aanwezig.
</translation>
    </message>
    <message>
        <source>Quét thất bại, chưa có kết quả mới.
</source>
        <translation>De scan is mislukt; nog geen nieuw resultaat.
</translation>
    </message>
    <message>
        <source>Chưa quét.
</source>
        <translation>Niet gescand.
</translation>
    </message>
    <message>
        <source>Quét: %1 · ngưỡng ≥ %2 MB · trong thư mục cá nhân, bỏ ~/Library.
</source>
        <translation>Gescand: %1 · drempel ≥ %2 MB · in de persoonlijke map, zonder de prullenbak.
</translation>
    </message>
    <message>
        <source>Quét chưa đầy đủ; một số thư mục có thể thiếu quyền đọc.
</source>
        <translation>Onvolledige scan; voor sommige mappen ontbreekt mogelijk leesrecht.
</translation>
    </message>
    <message>
        <source>Không tìm thấy tệp trong phạm vi quét này.
</source>
        <translation>Geen bestanden gevonden in deze scan.
</translation>
    </message>
    <message>
        <source>Top 20 của kết quả quét, không áp dụng bộ lọc đang xem.

| Tệp | Dung lượng | Mở cuối |
|---|---|---|
</source>
        <translation>Top 20 van het scanresultaat, zonder de weergegeven filters.

| Bestand | Grootte | Laatst geopend |
|---|---|---|
</translation>
    </message>
    <message>
        <source>
## Ứng dụng
</source>
        <translation>
## Toepassingen
</translation>
    </message>
    <message>
        <source>Đang đọc lại; phần dưới là kết quả trước đó nếu có.
</source>
        <translation>Opnieuw lezen; hieronder staat het vorige resultaat, indien aanwezig.
</translation>
    </message>
    <message>
        <source>Chưa đọc danh sách.
</source>
        <translation>De lijst is niet gelezen.
</translation>
    </message>
    <message>
        <source>Đọc danh sách: %1. Bao gồm kết quả trên mọi ổ đã đọc, không áp dụng bộ lọc giao diện.
</source>
        <translation>Lijst gelezen: %1. Bevat resultaten van alle gelezen schijven, zonder de weergegeven filters.
</translation>
    </message>
    <message>
        <source>- Một số dung lượng chưa đo đầy đủ; tổng có thể thiếu.
</source>
        <translation>- Sommige groottes zijn niet volledig gemeten; het totaal kan te laag zijn.
</translation>
    </message>
    <message>
        <source>
## Giỏ chờ xoá (%1)

</source>
        <translation>
## Verwijdermand (%1)

</translation>
    </message>
    <message>
        <source>Đọc được</source>
        <translation>Leesbaar</translation>
    </message>
    <message>
        <source>Chưa đọc được hoặc không tồn tại</source>
        <translation>Nog niet leesbaar, of bestaat niet</translation>
    </message>
    <message>
        <source>Xem Thùng rác…</source>
        <translation>Prullenbak bekijken…</translation>
    </message>
    <message>
        <source>Bỏ qua</source>
        <translation>Negeren</translation>
    </message>
    <message>
        <source>Đang xử lý dữ liệu</source>
        <translation>Gegevens verwerken</translation>
    </message>
    <message>
        <source>Hãy đợi tác vụ hoàn tất trước khi thoát Vantrel.</source>
        <translation>Wacht tot de taak is voltooid voordat u Vantrel afsluit.</translation>
    </message>
    <message>
        <source>Ngôn ngữ</source>
        <translation>Taal</translation>
    </message>
    <message>
        <source>Theo hệ thống</source>
        <translation>Systeem volgen</translation>
    </message>
    <message>
        <source>Áp dụng khi mở lại app</source>
        <translation>Wordt toegepast wanneer de toepassing opnieuw wordt geopend</translation>
    </message>
    <message>
        <source>Thư mục cha</source>
        <translation>Bovenliggende map</translation>
    </message>
    <message>
        <source>Làm mới</source>
        <translation>Vernieuwen</translation>
    </message>
    <message>
        <source>Không có trình quản lý tệp nào mở được %1.</source>
        <translation>Geen enkele bestandsbeheerder kon %1 tonen.</translation>
    </message>
    <message>
        <source>Cảnh báo nền (menu bar)</source>
        <translation>Waarschuwingen op de achtergrond (systeemvak)</translation>
    </message>
    <message>
        <source>Kiểm tra 60 giây/lần</source>
        <translation>Controleert elke 60 seconden</translation>
    </message>
    <message>
        <source>Thông báo đang bị macOS chặn</source>
        <translation>Meldingen worden geblokkeerd door de bureaubladomgeving</translation>
    </message>
    <message>
        <source>Các tuỳ chọn bên dưới vẫn được lưu. Cho phép Vantrel gửi thông báo trong Cài đặt hệ thống để nhận cảnh báo.</source>
        <translation>De onderstaande opties blijven bewaard. Sta Vantrel toe meldingen te sturen in de meldingsinstellingen van uw bureaubladomgeving om waarschuwingen te ontvangen.</translation>
    </message>
    <message>
        <source>Cho phép thông báo để nhận cảnh báo ổ đầy và lời nhắc bạn đã bật. Bạn có thể đổi lựa chọn bất cứ lúc nào.</source>
        <translation>Sta meldingen toe om de waarschuwingen bij een volle schijf en de herinneringen te ontvangen die u hebt ingeschakeld. U kunt dit op elk moment wijzigen.</translation>
    </message>
    <message>
        <source>Cho phép thông báo…</source>
        <translation>Meldingen toestaan…</translation>
    </message>
    <message>
        <source>Đã cho phép thông báo</source>
        <translation>Meldingen toegestaan</translation>
    </message>
    <message>
        <source>Ổ đĩa đã đầy</source>
        <translation>Schijf is vol</translation>
    </message>
    <message>
        <source>Cảnh báo khi trống &lt; %1%</source>
        <translation>Waarschuwen bij vrij &lt; %1%</translation>
    </message>
    <message>
        <source>Nghiêm trọng khi &lt; %1%</source>
        <translation>Kritiek bij &lt; %1%</translation>
    </message>
    <message>
        <source>hoặc &lt; %1 GB</source>
        <translation>of &lt; %1 GB</translation>
    </message>
    <message>
        <source>Nhắc quét lại khi đã lâu chưa kiểm tra</source>
        <translation>Herinneren aan opnieuw scannen na een tijdje</translation>
    </message>
    <message>
        <source>Sau %1 ngày</source>
        <translation>Na %1 dagen</translation>
    </message>
    <message>
        <source>Thùng rác quá đầy (kiểm tra 5 phút/lần)</source>
        <translation>Prullenbak te vol (elke 5 minuten gecontroleerd)</translation>
    </message>
    <message>
        <source>Báo khi Thùng rác &gt; %1 GB</source>
        <translation>Waarschuwen als prullenbak &gt; %1 GB</translation>
    </message>
    <message>
        <source>Nhiệt độ CPU (báo khi 3 lần đọc liên tiếp vượt ngưỡng, im 30 phút trừ khi lên đỏ)</source>
        <translation>CPU-temperatuur (waarschuwt na 3 opeenvolgende metingen boven de drempel, daarna 30 minuten stil tenzij het rood wordt)</translation>
    </message>
    <message>
        <source>Cảnh báo ≥ %1°C</source>
        <translation>Waarschuwing ≥ %1°C</translation>
    </message>
    <message>
        <source>Nghiêm trọng ≥ %1°C</source>
        <translation>Kritiek ≥ %1°C</translation>
    </message>
    <message>
        <source>Mở cùng máy</source>
        <translation>Openen bij aanmelden</translation>
    </message>
    <message>
        <source>Không đặt được (app ký ad-hoc có thể bị chặn): %1</source>
        <translation>Kan dit niet wijzigen (een ad-hoc ondertekende toepassing kan worden geblokkeerd): %1</translation>
    </message>
    <message>
        <source>Đã bật mở cùng máy.</source>
        <translation>Openen bij aanmelden is ingeschakeld.</translation>
    </message>
    <message>
        <source>Đã tắt (hoặc chờ duyệt trong System Settings → Login Items).</source>
        <translation>Uitgeschakeld (of nog niet in de lijst voor automatisch starten).</translation>
    </message>
    <message>
        <source>Chế độ:</source>
        <translation>Modus:</translation>
    </message>
    <message>
        <source>Đơn giản</source>
        <translation>Eenvoudig</translation>
    </message>
    <message>
        <source>Chuyên sâu</source>
        <translation>Uitgebreid</translation>
    </message>
    <message>
        <source>Đơn giản: không tự quét khi mở app. Chuyên sâu: quét toàn bộ lần đầu và hiện đủ công cụ.</source>
        <translation>Eenvoudig: geen automatische scan bij het openen van de toepassing. Uitgebreid: de eerste keer een volledige scan, met alle hulpmiddelen zichtbaar.</translation>
    </message>
    <message>
        <source>Bản đồ dung lượng:</source>
        <translation>Ruimtekaart:</translation>
    </message>
    <message>
        <source>Biểu đồ vòng</source>
        <translation>Ringdiagram</translation>
    </message>
    <message>
        <source>Dạng ô (treemap)</source>
        <translation>Tegeldiagram</translation>
    </message>
    <message>
        <source>Ngôn ngữ:</source>
        <translation>Taal:</translation>
    </message>
    <message>
        <source>Ngôn ngữ đã chọn sẽ áp dụng khi mở lại Vantrel.</source>
        <translation>De gekozen taal wordt toegepast wanneer Vantrel opnieuw wordt geopend.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Ngôn ngữ sẽ áp dụng khi mở lại app</source>
        <translation>De taal wordt toegepast wanneer de toepassing opnieuw wordt geopend</translation>
    </message>
    <message>
        <source>Đang xử lý dữ liệu. Hãy đợi tác vụ hoàn tất trước khi khởi động lại Vantrel.</source>
        <translation>Gegevens worden verwerkt. Wacht tot de taak is voltooid voordat u Vantrel herstart.</translation>
    </message>
    <message>
        <source>Khởi động lại Vantrel để đổi ngôn ngữ?</source>
        <translation>Vantrel herstarten om de taal te wijzigen?</translation>
    </message>
    <message>
        <source>Khởi động lại</source>
        <translation>Herstarten</translation>
    </message>
    <message>
        <source>Kiểm tra quyền truy cập</source>
        <translation>Toegangscontrole</translation>
    </message>
    <message>
        <source>Kết quả dưới đây chỉ áp dụng cho các thư mục được thử đọc. macOS có thể bảo vệ riêng Mail, Safari và dữ liệu ứng dụng khác.</source>
        <translation>De onderstaande resultaten gelden alleen voor de mappen die zijn geprobeerd: de persoonlijke map, de gedeelde cache (~/.cache) en de prullenbak (~/.local/share/Trash). Andere mappen kunnen eigen rechten hebben.</translation>
    </message>
    <message>
        <source>Đang kiểm tra…</source>
        <translation>Controleren…</translation>
    </message>
    <message>
        <source>Kiểm tra lại</source>
        <translation>Opnieuw controleren</translation>
    </message>
    <message>
        <source>Cấp quyền chỉ cho phép kiểm tra; không tự xoá tệp. Sau khi đổi quyền trong macOS, có thể cần mở lại ứng dụng.</source>
        <translation>De controle leest alleen; er wordt niets verwijderd. Klik na het wijzigen van de rechten van een map op “Opnieuw controleren”.</translation>
    </message>
    <message>
        <source>Vantrel không thu thập, không lưu trữ ngoài máy và không chia sẻ dữ liệu cá nhân của bạn.

• Ứng dụng chỉ dùng Internet để kiểm tra bản cập nhật mới. Bạn có thể tắt trong Cài đặt → Chung; khi tắt, ứng dụng không kết nối Internet. Không có phân tích (analytics), quảng cáo hay SDK bên thứ ba.
• Việc quét thư mục, tính dung lượng và gợi ý dọn dẹp chạy hoàn toàn trên máy của bạn, chỉ trong thư mục bạn đã cấp quyền.
• Dữ liệu duy nhất app lưu là lịch sử dung lượng trống của ổ đĩa (thời điểm, dung lượng trống/tổng) và tuỳ chọn giao diện, lưu cục bộ trong vùng dữ liệu riêng của app. Gỡ app sẽ xoá các dữ liệu này.
• Tệp chỉ bị xoá hoặc chuyển vào Thùng rác khi bạn xác nhận. Quyền truy cập thư mục có thể thu hồi bất cứ lúc nào trong System Settings.</source>
        <translation>Vantrel verzamelt uw persoonlijke gegevens niet, slaat ze niet buiten uw computer op en deelt ze niet.

• Deze versie van Vantrel maakt nooit verbinding met internet: ze controleert niet op updates, en er zijn geen analyses, advertenties of SDK&apos;s van derden.
• Het scannen van mappen, het meten van groottes en het voorstellen van opruimacties gebeuren volledig op uw computer, alleen in de mappen die uw account mag lezen.
• Wat de toepassing op uw computer opslaat: de geschiedenis van de vrije schijfruimte (tijd, vrije/totale ruimte) en de scangeschiedenis (de groottes van enkele persoonlijke mappen na elke scan) in ~/.local/share/Vantrel; de voorkeuren, en de paden van de items in de verwijdermand en van de back-ups die worden bewaard wanneer een map naar een externe schijf is verplaatst, in ~/.config/Vantrel/Vantrel.ini. Bij het de-installeren van de toepassing worden deze bestanden niet verwijderd; u kunt ze zelf verwijderen.
• Bestanden worden alleen verwijderd of naar de prullenbak verplaatst wanneer u dat bevestigt. Het lezen van mappen volgt hun bestandsrechten, die u op elk moment kunt wijzigen.</translation>
    </message>
    <message>
        <source>Chính sách riêng tư</source>
        <translation>Privacybeleid</translation>
    </message>
    <message>
        <source>Mở trang web</source>
        <translation>Website openen</translation>
    </message>
    <message>
        <source>Đóng</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>Cài đặt</source>
        <translation>Instellingen</translation>
    </message>
    <message>
        <source>Chung</source>
        <translation>Algemeen</translation>
    </message>
    <message>
        <source>Thông báo</source>
        <translation>Meldingen</translation>
    </message>
    <message>
        <source>Quyền truy cập</source>
        <translation>Toegang</translation>
    </message>
    <message>
        <source>Riêng tư</source>
        <translation>Privacy</translation>
    </message>
    <message>
        <source>Mạng</source>
        <translation>Netwerk</translation>
    </message>
    <message>
        <source>Dọn Thùng rác</source>
        <translation>Prullenbak legen</translation>
    </message>
    <message>
        <source>Thiết bị kết nối</source>
        <translation>Aangesloten apparaten</translation>
    </message>
    <message>
        <source>Mở Vantrel</source>
        <translation>Vantrel openen</translation>
    </message>
    <message>
        <source>Cài đặt cảnh báo</source>
        <translation>Waarschuwingsinstellingen</translation>
    </message>
    <message>
        <source>Thoát hẳn</source>
        <translation>Volledig afsluiten</translation>
    </message>
    <message>
        <source>Tự động kiểm tra cập nhật</source>
        <translation>Automatisch controleren op updates</translation>
    </message>
    <message>
        <source>Vantrel chỉ dùng Internet để kiểm tra bản cập nhật mới. Tắt tuỳ chọn này, ứng dụng sẽ không kết nối Internet.</source>
        <translation>Vantrel gebruikt internet alleen om te controleren op nieuwe updates. Als deze optie is uitgeschakeld, maakt de toepassing geen verbinding met internet.</translation>
    </message>
    <message>
        <source>Kiểm tra cập nhật…</source>
        <translation>Controleren op updates…</translation>
    </message>
    <message>
        <source>Quay lại</source>
        <translation>Terug</translation>
    </message>
    <message>
        <source>CHƯA XÁC ĐỊNH</source>
        <translation>NIET GEÏDENTIFICEERD</translation>
    </message>
    <message>
        <source>TẠM KHOÁ</source>
        <translation>VOORLOPIG VERGRENDELD</translation>
    </message>
    <message>
        <source>Đang được dùng — chưa thể chọn.</source>
        <translation>In gebruik — kan nog niet worden geselecteerd.</translation>
    </message>
    <message>
        <source>Vì sao nhóm này được xếp như vậy:</source>
        <translation>Waarom deze groep zo is ingedeeld:</translation>
    </message>
    <message>
        <source>Backup đang giữ trên ổ chính</source>
        <translation>Back-ups op de hoofdschijf</translation>
    </message>
    <message>
        <source>Chưa giải phóng dung lượng; giữ backup cho tới khi đã dùng thử ứng dụng.</source>
        <translation>Nog geen ruimte vrijgemaakt; bewaar de back-up totdat u uw toepassingen hebt uitgeprobeerd.</translation>
    </message>
    <message>
        <source>Mở backup</source>
        <translation>Back-up tonen</translation>
    </message>
    <message>
        <source>Mở bản sao</source>
        <translation>Kopie tonen</translation>
    </message>
    <message>
        <source>Dọn backup…</source>
        <translation>Back-up opruimen…</translation>
    </message>
    <message>
        <source>Kết quả</source>
        <translation>Resultaat</translation>
    </message>
    <message>
        <source>Không có thông tin kết quả.</source>
        <translation>Geen resultaatinformatie.</translation>
    </message>
    <message>
        <source>Xong</source>
        <translation>Klaar</translation>
    </message>
    <message>
        <source>Chọn tất cả được phép</source>
        <translation>Alle toegestane selecteren</translation>
    </message>
    <message>
        <source>Bỏ chọn</source>
        <translation>Deselecteren</translation>
    </message>
    <message>
        <source>Chưa có gì bị xoá. Trước khi xoá luôn có danh sách chính xác các mục để xem lại và xác nhận.</source>
        <translation>Er is niets verwijderd. Voordat er iets wordt verwijderd, is er altijd een exacte lijst van de items om te controleren en te bevestigen.</translation>
    </message>
    <message>
        <source>Xoá vĩnh viễn các mục bạn đã bỏ vào Thùng rác; không thể tạo lại hoặc khôi phục từ Thùng rác.</source>
        <translation>Verwijdert de items die u in de prullenbak hebt gezet definitief; ze kunnen niet opnieuw worden aangemaakt of uit de prullenbak worden teruggezet.</translation>
    </message>
    <message>
        <source>Xem và chọn</source>
        <translation>Controleren en selecteren</translation>
    </message>
    <message>
        <source>Dữ liệu được bảo vệ</source>
        <translation>Beschermde gegevens</translation>
    </message>
    <message>
        <source>Chưa kiểm tra được</source>
        <translation>Kon nog niet worden gecontroleerd</translation>
    </message>
    <message>
        <source>Lần tìm này không thấy mục nào. Điều đó chưa đủ để kết luận máy sạch, vì có thể một số thư mục chưa được cấp quyền đọc.</source>
        <translation>Deze zoekactie heeft geen items gevonden. Dat is niet genoeg om te concluderen dat de computer schoon is, want sommige mappen hebben mogelijk geen leestoegang gekregen.</translation>
    </message>
    <message>
        <source>Không có mục nào</source>
        <translation>Geen items</translation>
    </message>
    <message>
        <source>• %1 (%2) — %3</source>
        <translation>• %1 (%2) — %3</translation>
    </message>
    <message>
        <source>Bộ nhớ đệm, nhật ký và dữ liệu tạm mà macOS hoặc ứng dụng tự tạo lại khi cần.</source>
        <translation>Caches, logboeken en tijdelijke gegevens die het systeem of toepassingen zelf opnieuw aanmaken wanneer nodig.</translation>
    </message>
    <message>
        <source>Xoá xong không mất tài liệu cá nhân, nhưng ứng dụng có thể chậm hơn một lần đầu khi tạo lại. Nội dung bị xoá vĩnh viễn, không lấy lại từ Thùng rác.</source>
        <translation>Door ze te verwijderen gaan geen persoonlijke documenten verloren, maar toepassingen kunnen eenmalig trager zijn terwijl ze alles opnieuw aanmaken. De inhoud wordt definitief verwijderd en kan niet uit de prullenbak worden teruggezet.</translation>
    </message>
    <message>
        <source>Cần xem lại</source>
        <translation>Controle nodig</translation>
    </message>
    <message>
        <source>Dữ liệu có thể còn hữu ích, ví dụ bản sao lưu thiết bị hoặc dữ liệu công cụ lập trình.</source>
        <translation>Gegevens die nog nuttig kunnen zijn, zoals back-ups van apparaten of gegevens van ontwikkelhulpmiddelen.</translation>
    </message>
    <message>
        <source>Chỉ chuyển vào Thùng rác, có thể lấy lại. Nên xem từng mục trước khi quyết định.</source>
        <translation>Alleen naar de prullenbak verplaatst, dus terug te zetten. Controleer elk item voordat u beslist.</translation>
    </message>
    <message>
        <source>Được bảo vệ</source>
        <translation>Beschermd</translation>
    </message>
    <message>
        <source>Dữ liệu hệ thống hoặc ứng dụng cần để hoạt động.</source>
        <translation>Gegevens die het systeem of toepassingen nodig hebben om te werken.</translation>
    </message>
    <message>
        <source>Vantrel không cho xoá các mục này.</source>
        <translation>Vantrel staat niet toe dat deze items worden verwijderd.</translation>
    </message>
    <message>
        <source>Xem danh sách</source>
        <translation>Lijst bekijken</translation>
    </message>
    <message>
        <source>Ẩn lý do</source>
        <translation>Redenen verbergen</translation>
    </message>
    <message>
        <source>Vì sao?</source>
        <translation>Waarom?</translation>
    </message>
    <message>
        <source>Ổ đĩa còn %1 trống</source>
        <translation>%1 vrij op de schijf</translation>
    </message>
    <message>
        <source>Đã dùng %1 trên tổng %2.</source>
        <translation>%1 gebruikt van %2.</translation>
    </message>
    <message>
        <source>Đang tìm…</source>
        <translation>Zoeken…</translation>
    </message>
    <message>
        <source>Tìm lại</source>
        <translation>Opnieuw zoeken</translation>
    </message>
    <message>
        <source>Tìm những gì đang chiếm chỗ</source>
        <translation>Zoeken wat ruimte inneemt</translation>
    </message>
    <message>
        <source>Đã thấy %1 có thể tạo lại, đang tìm tiếp…</source>
        <translation>%1 gevonden dat opnieuw kan worden aangemaakt, nog aan het zoeken…</translation>
    </message>
    <message>
        <source>Việc này chỉ đọc dung lượng, chưa xoá gì.</source>
        <translation>Dit leest alleen groottes; er wordt niets verwijderd.</translation>
    </message>
    <message>
        <source>Chỉ để xem. Vantrel không cho xoá các mục này.</source>
        <translation>Alleen ter inzage. Vantrel staat niet toe dat deze items worden verwijderd.</translation>
    </message>
    <message>
        <source>Chọn các mục muốn xử lý. Chưa mục nào được chọn sẵn.</source>
        <translation>Selecteer de items die moeten worden verwerkt. Er is niets vooraf geselecteerd.</translation>
    </message>
    <message>
        <source>Chọn mục để tiếp tục</source>
        <translation>Selecteer items om verder te gaan</translation>
    </message>
    <message>
        <source>Các mục dưới đây được chuyển vào Thùng rác và có thể lấy lại. Dung lượng chỉ được giải phóng khi dọn Thùng rác.</source>
        <translation>De onderstaande items worden naar de prullenbak verplaatst en kunnen worden teruggezet. De ruimte komt pas vrij wanneer de prullenbak wordt geleegd.</translation>
    </message>
    <message>
        <source>Nội dung Thùng rác đã chọn sẽ bị xoá vĩnh viễn. Không khôi phục được từ Thùng rác.</source>
        <translation>De inhoud van de geselecteerde prullenbak wordt definitief verwijderd. Deze kan niet uit de prullenbak worden teruggezet.</translation>
    </message>
    <message>
        <source>Nội dung các mục dưới đây sẽ bị xoá vĩnh viễn và không lấy lại được từ Thùng rác. Chính các thư mục này vẫn được giữ, ứng dụng sẽ tạo lại nội dung khi cần.</source>
        <translation>De inhoud van de onderstaande items wordt definitief verwijderd en kan niet uit de prullenbak worden teruggezet. De mappen zelf blijven bestaan; toepassingen maken de inhoud opnieuw aan wanneer nodig.</translation>
    </message>
    <message>
        <source>Đã xoá vĩnh viễn ~%1 (đo lại sau khi xoá).</source>
        <translation>~%1 definitief verwijderd (opnieuw gemeten na het verwijderen).</translation>
    </message>
    <message>
        <source>Đã chuyển vào Thùng rác ~%1. Chỗ chỉ được giải phóng khi dọn Thùng rác.</source>
        <translation>~%1 naar de prullenbak verplaatst. De ruimte komt pas vrij wanneer de prullenbak wordt geleegd.</translation>
    </message>
    <message>
        <source>Không có mục nào được xử lý.</source>
        <translation>Er zijn geen items verwerkt.</translation>
    </message>
    <message>
        <source>• %1</source>
        <translation>• %1</translation>
    </message>
    <message>
        <source>Dung lượng trống: %1 → %2 (%3). macOS có thể cập nhật chậm vài giây.</source>
        <translation>Vrije ruimte: %1 → %2 (%3). Het kan enkele seconden duren voordat het systeem dit bijwerkt.</translation>
    </message>
    <message>
        <source>Đang xoá %1…</source>
        <translation>%1 verwijderen…</translation>
    </message>
    <message>
        <source>Hiện trong Finder</source>
        <translation>Tonen in bestandsbeheerder</translation>
    </message>
    <message>
        <source>Đã có trong giỏ</source>
        <translation>Al in de mand</translation>
    </message>
    <message>
        <source>Thêm vào giỏ chờ xoá</source>
        <translation>Aan de mand toevoegen</translation>
    </message>
    <message>
        <source>Xem nhanh</source>
        <translation>Voorbeeld</translation>
    </message>
    <message>
        <source>Giữ lại</source>
        <translation>Behouden</translation>
    </message>
    <message>
        <source>Đổi thư mục…</source>
        <translation>Andere map…</translation>
    </message>
    <message>
        <source>Tệp ≥ %1 MB</source>
        <translation>Bestanden ≥ %1 MB</translation>
    </message>
    <message>
        <source>Dừng tìm</source>
        <translation>Stoppen</translation>
    </message>
    <message>
        <source>Chỉ nhóm các tệp giống hệt nhau từng byte (so bằng SHA-256). Bỏ qua ~/Library, tệp ẩn và nội dung bên trong gói (.app, thư viện Ảnh).</source>
        <translation>Alleen bestanden die byte voor byte identiek zijn, worden gegroepeerd (vergeleken met SHA-256). Verborgen bestanden en mappen worden overgeslagen.</translation>
    </message>
    <message>
        <source>Chọn hết, giữ bản mới nhất</source>
        <translation>Alles selecteren, nieuwste behouden</translation>
    </message>
    <message>
        <source>Không tìm thấy tệp trùng lặp nào.</source>
        <translation>Geen dubbele bestanden gevonden.</translation>
    </message>
    <message>
        <source>Tìm trùng lặp</source>
        <translation>Duplicaten zoeken</translation>
    </message>
    <message>
        <source>Chuyển vào Thùng rác (%1)</source>
        <translation>Naar prullenbak verplaatsen (%1)</translation>
    </message>
    <message>
        <source>Chọn một ứng dụng để xem tệp liên quan và gỡ sạch.</source>
        <translation>Kies een toepassing om de gerelateerde bestanden te zien en haar netjes te de-installeren.</translation>
    </message>
    <message>
        <source>App của Apple được ẩn (không gỡ được).</source>
        <translation>Systeemtoepassingen zijn verborgen (ze kunnen niet worden gede-installeerd).</translation>
    </message>
    <message>
        <source>CÂN NHẮC · VÀO THÙNG RÁC</source>
        <translation>CONTROLEREN · NAAR DE PRULLENBAK</translation>
    </message>
    <message>
        <source>Một số dung lượng chưa đo đầy đủ. Tổng hiển thị có thể thiếu.</source>
        <translation>Sommige groottes zijn niet volledig gemeten. De getoonde totalen kunnen te laag zijn.</translation>
    </message>
    <message>
        <source>Dữ liệu liên quan — tuỳ chọn</source>
        <translation>Gerelateerde gegevens — optioneel</translation>
    </message>
    <message>
        <source>Mặc định chỉ gỡ ứng dụng. Chọn thêm dữ liệu nếu bạn muốn bỏ cả cài đặt hoặc tài liệu trong app; có thể để lại để dùng khi cài lại.</source>
        <translation>Standaard wordt alleen de toepassing gede-installeerd. Kies ook gegevens als u de instellingen of documenten ervan wilt verwijderen; u kunt ze bewaren voor een herinstallatie.</translation>
    </message>
    <message>
        <source>Không tìm thấy tệp liên quan.</source>
        <translation>Geen gerelateerde bestanden gevonden.</translation>
    </message>
    <message>
        <source>Gỡ ứng dụng</source>
        <translation>De-installeren</translation>
    </message>
    <message>
        <source>%1 · v%2</source>
        <translation>%1 · v%2</translation>
    </message>
    <message>
        <source>Ổ ngoài: %1 — gỡ app giải phóng ổ ngoài; tệp liên quan ~/Library vẫn nằm ở ổ chính</source>
        <translation>Externe schijf: %1 — de-installeren maakt ruimte vrij op de externe schijf; gerelateerde bestanden in de persoonlijke map blijven op de hoofdschijf</translation>
    </message>
    <message>
        <source>Ổ chính: %1</source>
        <translation>Hoofdschijf: %1</translation>
    </message>
    <message>
        <source>TỆP LIÊN QUAN %1</source>
        <translation>GERELATEERDE BESTANDEN %1</translation>
    </message>
    <message>
        <source>Gỡ = app + tệp đã chọn vào Thùng rác. Tổng ~%1</source>
        <translation>De-installeren = toepassing + gekozen bestanden naar de prullenbak. Totaal ~%1</translation>
    </message>
    <message>
        <source>Đang đọc ứng dụng…</source>
        <translation>Toepassingen lezen…</translation>
    </message>
    <message>
        <source>Không có app nào quá 6 tháng chưa mở.</source>
        <translation>Er is geen toepassing die meer dan 6 maanden niet is geopend.</translation>
    </message>
    <message>
        <source>Không tìm thấy ứng dụng khớp bộ lọc. Hãy thử tên khác hoặc chọn tất cả ổ đĩa.</source>
        <translation>Geen toepassing komt overeen met het filter. Probeer een andere naam of kies alle schijven.</translation>
    </message>
    <message>
        <source>ÍT DÙNG</source>
        <translation>WEINIG GEBRUIKT</translation>
    </message>
    <message>
        <source>Tìm theo tên / bundle id</source>
        <translation>Zoeken op naam / toepassings-ID</translation>
    </message>
    <message>
        <source>Đang xử lý…</source>
        <translation>Bezig…</translation>
    </message>
    <message>
        <source>Dừng chờ</source>
        <translation>Stoppen met wachten</translation>
    </message>
    <message>
        <source>Ổ:</source>
        <translation>Schijf:</translation>
    </message>
    <message>
        <source>Dữ liệu còn sót của app đã gỡ</source>
        <translation>Achtergelaten gegevens van verwijderde toepassingen</translation>
    </message>
    <message>
        <source>Đoán theo tên/bundle id không khớp app nào đã cài — CÂN NHẮC, chỉ chuyển vào Thùng rác.</source>
        <translation>Afgeleid uit namen/toepassings-ID&apos;s die bij geen enkele geïnstalleerde toepassing horen — CONTROLEREN, alleen naar de prullenbak verplaatst.</translation>
    </message>
    <message>
        <source>Hiện mục &lt; 1 MB</source>
        <translation>Items &lt; 1 MB tonen</translation>
    </message>
    <message>
        <source>Một số mục chưa đọc đầy đủ; dung lượng bằng 0 không được dùng để kết luận chúng rỗng.</source>
        <translation>Sommige items konden niet volledig worden gelezen; een grootte van 0 betekent niet dat ze leeg zijn.</translation>
    </message>
    <message>
        <source>Hiện lựa chọn</source>
        <translation>Gekozen tonen</translation>
    </message>
    <message>
        <source>Bỏ chọn tất cả</source>
        <translation>Alles deselecteren</translation>
    </message>
    <message>
        <source>Đang tìm dữ liệu còn sót…</source>
        <translation>Zoeken naar restanten…</translation>
    </message>
    <message>
        <source>Không có mục nào.</source>
        <translation>Geen items.</translation>
    </message>
    <message>
        <source>Phần cứng</source>
        <translation>Hardware</translation>
    </message>
    <message>
        <source>Pin</source>
        <translation>Accu</translation>
    </message>
    <message>
        <source>tải</source>
        <translation>belasting</translation>
    </message>
    <message>
        <source>3 phút gần nhất</source>
        <translation>Laatste 3 minuten</translation>
    </message>
    <message>
        <source>Dùng nhiều CPU nhất</source>
        <translation>Grootste CPU-gebruikers</translation>
    </message>
    <message>
        <source>Ứng dụng / tiến trình</source>
        <translation>Toepassing / proces</translation>
    </message>
    <message>
        <source>% CPU</source>
        <translation>% CPU</translation>
    </message>
    <message>
        <source>Đang đọc…</source>
        <translation>Lezen…</translation>
    </message>
    <message>
        <source>% tính trên 1 lõi (có thể &gt;100% khi dùng nhiều lõi), gom helper theo app. Cập nhật 6 giây/lần.</source>
        <translation>% van één kern (kan boven 100% komen wanneer meerdere kernen worden gebruikt), hulpprocessen gegroepeerd bij hun toepassing. Elke 6 seconden bijgewerkt.</translation>
    </message>
    <message>
        <source>Bộ nhớ (RAM)</source>
        <translation>Geheugen (RAM)</translation>
    </message>
    <message>
        <source>Top app</source>
        <translation>Grootste toepassingen</translation>
    </message>
    <message>
        <source>Tải xuống</source>
        <translation>Downloaden</translation>
    </message>
    <message>
        <source>Tải lên</source>
        <translation>Uploaden</translation>
    </message>
    <message>
        <source>Tính từ `netstat -ib` mỗi 2 giây, mọi giao diện trừ loopback. Không gọi mạng ra ngoài.</source>
        <translation>Berekend uit de interfacetellers van de kernel (/sys/class/net) elke 2 seconden, alle interfaces behalve loopback. Geen netwerkverbindingen naar buiten.</translation>
    </message>
    <message>
        <source>Đo lại mỗi 30 giây khi trang đang mở</source>
        <translation>Elke 30 seconden opnieuw gemeten zolang de pagina open is</translation>
    </message>
    <message>
        <source>Khởi động lại: menu Apple → Restart. App không tự restart máy.</source>
        <translation>Herstarten: energiemenu van uw bureaubladomgeving → Herstarten. De toepassing herstart de computer nooit zelf.</translation>
    </message>
    <message>
        <source>Không có ổ tháo được nào.</source>
        <translation>Geen verwisselbare schijven.</translation>
    </message>
    <message>
        <source>Đóng các tệp đang mở trên ổ trước. Không tháo được nếu app còn dùng ổ.</source>
        <translation>Sluit eerst de bestanden die op de schijf zijn geopend. De schijf kan niet worden uitgeworpen zolang een toepassing haar nog gebruikt.</translation>
    </message>
    <message>
        <source>CHƯA PHÂN LOẠI</source>
        <translation>NIET GECLASSIFICEERD</translation>
    </message>
    <message>
        <source>ĐANG CHẠY</source>
        <translation>ACTIEF</translation>
    </message>
    <message>
        <source>BẬT</source>
        <translation>AAN</translation>
    </message>
    <message>
        <source>ĐÃ TẮT</source>
        <translation>UIT</translation>
    </message>
    <message>
        <source>Cần quyền quản trị — macOS sẽ hỏi mật khẩu</source>
        <translation>Beheerdersrechten nodig — polkit vraagt om een wachtwoord</translation>
    </message>
    <message>
        <source>Gỡ khỏi danh sách</source>
        <translation>Uit lijst verwijderen</translation>
    </message>
    <message>
        <source>Tự mở khi đăng nhập; gỡ khỏi danh sách không gỡ app, mở tay vẫn chạy.</source>
        <translation>Opent bij het aanmelden; verwijderen uit de lijst de-installeert de toepassing niet, die nog werkt wanneer u haar handmatig opent.</translation>
    </message>
    <message>
        <source>Dịch vụ nền (launchd)</source>
        <translation>Achtergronddiensten (systemd)</translation>
    </message>
    <message>
        <source>Bỏ qua com.apple.*. Mục ~/Library tắt/bật ngay; mục /Library/* cần quyền quản trị: macOS sẽ hỏi mật khẩu rồi app chạy giúp (có sẵn nút sao chép lệnh nếu bạn muốn tự chạy).</source>
        <translation>Uw eigen systemd-units (~/.config/systemd/user) schakelen direct om; units in /etc/systemd vereisen beheerdersrechten: polkit vraagt om een wachtwoord en de toepassing voert de opdracht voor u uit (een knop kopieert de opdracht als u die liever zelf uitvoert).</translation>
    </message>
    <message>
        <source>Mở cùng máy (Login Items)</source>
        <translation>Openen bij aanmelden (opstarttoepassingen)</translation>
    </message>
    <message>
        <source>Danh sách từ System Events. App đăng ký qua SMAppService (macOS 13+) có thể không hiện ở đây — xem trong System Settings.</source>
        <translation>Opgesomd uit de autostart-items (~/.config/autostart en /etc/xdg/autostart). Toepassingen die als systemd-dienst starten, worden hier niet getoond — zie het tabblad Diensten.</translation>
    </message>
    <message>
        <source>Mở System Settings</source>
        <translation>Opstartinstellingen openen</translation>
    </message>
    <message>
        <source>Ứng dụng không phản hồi</source>
        <translation>Niet-reagerende toepassingen</translation>
    </message>
    <message>
        <source>Kiểm tra lại mỗi 3 giây khi tab đang mở. Thử Thoát trước; chỉ Buộc thoát khi app treo hẳn.</source>
        <translation>Elke 3 seconden opnieuw gecontroleerd zolang dit tabblad open is. Probeer eerst Afsluiten; sluit alleen geforceerd af als de toepassing echt vastzit.</translation>
    </message>
    <message>
        <source>Tiêu tốn tài nguyên nhất</source>
        <translation>Grootste verbruikers van middelen</translation>
    </message>
    <message>
        <source>Gom tiến trình con theo app. Cập nhật mỗi 3 giây khi tab đang mở. Thoát ứng dụng: dữ liệu chưa lưu có thể mất.</source>
        <translation>Onderliggende processen worden per toepassing gegroepeerd. Elke 3 seconden bijgewerkt zolang dit tabblad open is. Bij het afsluiten van een toepassing kunnen niet-opgeslagen gegevens verloren gaan.</translation>
    </message>
    <message>
        <source>Sắp xếp theo</source>
        <translation>Sorteren op</translation>
    </message>
    <message>
        <source>CPU của ứng dụng cộng theo các lõi nên có thể vượt 100%; CPU tổng ở trang Hệ thống được chuẩn hoá về 100%.</source>
        <translation>Het CPU-gebruik van een toepassing wordt over de kernen opgeteld en kan dus boven 100% komen; het totale CPU-gebruik op de pagina Systeem is geschaald naar 100%.</translation>
    </message>
    <message>
        <source>Không đọc được (cần quyền Automation cho System Events): %1</source>
        <translation>Kan de opstarttoepassingen niet lezen: %1</translation>
    </message>
    <message>
        <source>Không kiểm tra được app treo trên hệ thống này. Xem Activity Monitor.</source>
        <translation>Niet-reagerende toepassingen kunnen op dit systeem niet worden gecontroleerd (er is een X11-sessie nodig). Zie het taakbeheer van het systeem.</translation>
    </message>
    <message>
        <source>Không có app nào bị treo.</source>
        <translation>Er is geen toepassing vastgelopen.</translation>
    </message>
    <message>
        <source>Vùng tăng nhiều nhất</source>
        <translation>Gebieden die het meest zijn gegroeid</translation>
    </message>
    <message>
        <source>Cần ít nhất 2 lần quét toàn diện cách nhau trên 1 giờ để so sánh. Mỗi lần quét, Vantrel ghi lại kích thước từng vùng (chỉ lưu trên máy này).</source>
        <translation>Om te vergelijken zijn minstens 2 volledige scans met meer dan 1 uur ertussen nodig. Bij elke scan legt Vantrel de grootte van elk gebied vast (alleen op deze computer bewaard).</translation>
    </message>
    <message>
        <source>Chỉ so sánh vùng đo được ở cả hai lần. Vùng thiếu dữ liệu không được tính là 0.</source>
        <translation>Alleen gebieden die beide keren zijn gemeten, worden vergeleken. Een gebied zonder gegevens telt niet als 0.</translation>
    </message>
    <message>
        <source>Không vùng nào thay đổi quá 50 MB.</source>
        <translation>Geen enkel gebied is meer dan 50 MB veranderd.</translation>
    </message>
    <message>
        <source>Lịch sử dung lượng trống</source>
        <translation>Geschiedenis van vrije ruimte</translation>
    </message>
    <message>
        <source>Xuất báo cáo</source>
        <translation>Rapport exporteren</translation>
    </message>
    <message>
        <source>Di chuột lên điểm để xem thời gian và dung lượng. Khoảng trống là lúc không có dữ liệu.</source>
        <translation>Houd de muis boven een punt om het tijdstip en de vrije ruimte te zien. Onderbrekingen zijn periodes zonder gegevens.</translation>
    </message>
    <message>
        <source>Chưa có dữ liệu trong khoảng này. App ghi tối đa một điểm mỗi giờ khi đang chạy.</source>
        <translation>Nog geen gegevens in deze periode. De toepassing registreert hoogstens één punt per uur terwijl ze draait.</translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <translation>%1 · %2</translation>
    </message>
    <message>
        <source>7 ngày</source>
        <translation>7 dagen</translation>
    </message>
    <message>
        <source>30 ngày</source>
        <translation>30 dagen</translation>
    </message>
    <message>
        <source>180 ngày</source>
        <translation>180 dagen</translation>
    </message>
    <message>
        <source>24 giờ</source>
        <translation>24 uur</translation>
    </message>
    <message>
        <source>%1 ngày</source>
        <translation>%1 dagen</translation>
    </message>
    <message>
        <source>Chưa đủ dữ liệu</source>
        <translation>Niet genoeg gegevens</translation>
    </message>
    <message numerus="yes">
        <source>%n điểm trong khoảng đã chọn</source>
        <translation>
            <numerusform>%n punt in de gekozen periode</numerusform>
            <numerusform>%n punten in de gekozen periode</numerusform>
        </translation>
    </message>
    <message>
        <source>So với lần quét %1</source>
        <translation>Vergeleken met de scan van %1</translation>
    </message>
    <message>
        <source>Quét dung lượng</source>
        <translation>Opslag scannen</translation>
    </message>
    <message>
        <source>Phân loại theo quy tắc an toàn</source>
        <translation>Ingedeeld volgens veiligheidsregels</translation>
    </message>
    <message>
        <source>Bắt đầu quét</source>
        <translation>Scan starten</translation>
    </message>
    <message>
        <source>Giải phóng nhanh</source>
        <translation>Snel ruimte vrijmaken</translation>
    </message>
    <message>
        <source>Cache &amp; log an toàn</source>
        <translation>Veilige caches en logboeken</translation>
    </message>
    <message>
        <source>KHUYÊN DÙNG</source>
        <translation>AANBEVOLEN</translation>
    </message>
    <message>
        <source>có thể xem xét dọn</source>
        <translation>de moeite waard om na te kijken</translation>
    </message>
    <message>
        <source>Xem &amp; dọn ngay</source>
        <translation>Nu controleren en opschonen</translation>
    </message>
    <message>
        <source>Ổ đĩa &amp; phân vùng đang kết nối</source>
        <translation>Aangesloten schijven en partities</translation>
    </message>
    <message>
        <source>Quét ổ này</source>
        <translation>Deze schijf scannen</translation>
    </message>
    <message>
        <source>Rác an toàn xoá được</source>
        <translation>Veilig te verwijderen</translation>
    </message>
    <message>
        <source>Cần cân nhắc</source>
        <translation>Controle nodig</translation>
    </message>
    <message>
        <source>Không được xoá</source>
        <translation>Niet verwijderen</translation>
    </message>
    <message>
        <source>Swap (hết khi restart)</source>
        <translation>Wisselgeheugen in gebruik op schijf</translation>
    </message>
    <message>
        <source>Hệ thống &amp; dữ liệu khác</source>
        <translation>Systeem en overige gegevens</translation>
    </message>
    <message>
        <source>đã dùng / %1 tổng</source>
        <translation>gebruikt / %1 totaal</translation>
    </message>
    <message>
        <source>%1 khả dụng (%2%)</source>
        <translation>%1 beschikbaar (%2%)</translation>
    </message>
    <message>
        <source>Lần quét cuối: </source>
        <translation>Laatste scan: </translation>
    </message>
    <message>
        <source>chưa quét</source>
        <translation>niet gescand</translation>
    </message>
    <message numerus="yes">
        <source>%n mục khớp quy tắc</source>
        <translation>
            <numerusform>%n item voldoet aan de regels</numerusform>
            <numerusform>%n items voldoen aan de regels</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n thiết bị</source>
        <translation>
            <numerusform>%n apparaat</numerusform>
            <numerusform>%n apparaten</numerusform>
        </translation>
    </message>
    <message>
        <source>Markdown (*.md)</source>
        <translation>Markdown (*.md)</translation>
    </message>
    <message>
        <source>Không ghi được báo cáo: %1</source>
        <translation>Kan het rapport niet schrijven: %1</translation>
    </message>
    <message>
        <source>Đã xuất báo cáo: %1</source>
        <translation>Rapport geëxporteerd: %1</translation>
    </message>
    <message>
        <source>Bỏ khỏi giỏ chờ xoá</source>
        <translation>Uit de mand halen</translation>
    </message>
    <message>
        <source>Đã có trong giỏ chờ xoá qua %1</source>
        <translation>Al in de mand via %1</translation>
    </message>
    <message>
        <source>Bỏ hết</source>
        <translation>Mand legen</translation>
    </message>
    <message>
        <source>Gom từ Bản đồ dung lượng và Tệp lớn để xem lại một chỗ. Xoá = chuyển vào Thùng rác (lấy lại được).</source>
        <translation>Verzameld uit de pagina&apos;s Ruimtekaart en Grote bestanden om op één plek te controleren. Verwijderen = naar de prullenbak verplaatsen (terug te halen).</translation>
    </message>
    <message>
        <source>Giỏ trống — bấm biểu tượng giỏ ở Bản đồ dung lượng hoặc Tệp lớn để thêm.</source>
        <translation>De mand is leeg — klik op het mandpictogram op de pagina Ruimtekaart of Grote bestanden om items toe te voegen.</translation>
    </message>
    <message>
        <source>
Vẫn lấy lại được cho tới khi bạn dọn Thùng rác.</source>
        <translation>
U kunt ze nog terughalen totdat u de prullenbak leegt.</translation>
    </message>
    <message>
        <source>Chọn tất cả an toàn</source>
        <translation>Alle veilige selecteren</translation>
    </message>
    <message>
        <source>Đang quét…</source>
        <translation>Scannen…</translation>
    </message>
    <message>
        <source>Cần cân nhắc khi xoá</source>
        <translation>Controle nodig</translation>
    </message>
    <message>
        <source>CHUYỂN VÀO THÙNG RÁC</source>
        <translation>GAAT NAAR DE PRULLENBAK</translation>
    </message>
    <message>
        <source>BỊ KHOÁ</source>
        <translation>VERGRENDELD</translation>
    </message>
    <message>
        <source>Đã chọn %1</source>
        <translation>%1 geselecteerd</translation>
    </message>
    <message>
        <source>Có thể tạo lại: %1 · Thùng rác: %2 · Cân nhắc: %3</source>
        <translation>Opnieuw aan te maken: %1 · Prullenbak: %2 · Te controleren: %3</translation>
    </message>
    <message>
        <source>Dọn dẹp ngay (%1)</source>
        <translation>Nu opschonen (%1)</translation>
    </message>
    <message>
        <source>Mục an toàn (%1): xoá VĨNH VIỄN nội dung cache/log, không khôi phục được từ Thùng rác.</source>
        <translation>Veilige items (%1): hun cache-/logboekinhoud wordt DEFINITIEF verwijderd en kan niet uit de prullenbak worden teruggezet.</translation>
    </message>
    <message>
        <source>
Mục cần cân nhắc (%1): chuyển vào Thùng rác — dọn Thùng rác mới giải phóng ổ đĩa. Bạn đã xem lý do từng mục chưa?</source>
        <translation>
Te controleren items (%1): naar de prullenbak verplaatst — de schijfruimte komt pas vrij wanneer de prullenbak wordt geleegd. Hebt u de reden bij elk item gelezen?</translation>
    </message>
    <message>
        <source>Xoá khoảng %1?</source>
        <translation>Ongeveer %1 verwijderen?</translation>
    </message>
    <message>
        <source>Xoá</source>
        <translation>Verwijderen</translation>
    </message>
    <message>
        <source>KÍCH THƯỚC:</source>
        <translation>GROOTTE:</translation>
    </message>
    <message>
        <source>Ngưỡng quét</source>
        <translation>Zoekdrempel</translation>
    </message>
    <message>
        <source>MỞ CUỐI:</source>
        <translation>LAATST GEOPEND:</translation>
    </message>
    <message>
        <source>ĐỊNH DẠNG:</source>
        <translation>INDELING:</translation>
    </message>
    <message>
        <source>Định dạng</source>
        <translation>Indeling</translation>
    </message>
    <message>
        <source>Quét tệp lớn</source>
        <translation>Grote bestanden zoeken</translation>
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
        <translation>&gt; 3 maanden</translation>
    </message>
    <message>
        <source>&gt; 6 tháng</source>
        <translation>&gt; 6 maanden</translation>
    </message>
    <message>
        <source>&gt; 1 năm</source>
        <translation>&gt; 1 jaar</translation>
    </message>
    <message>
        <source>Kết quả đang xem: ngưỡng &gt; %1 MB · quét %2</source>
        <translation>Getoonde resultaten: drempel &gt; %1 MB · gezocht %2</translation>
    </message>
    <message>
        <source>Ngưỡng chỉ áp dụng khi bấm Quét. Bộ lọc bên dưới áp dụng ngay trên kết quả đã có; lựa chọn của tệp còn tồn tại được giữ lại.</source>
        <translation>De drempel geldt alleen wanneer u zoekt. De filters hieronder gelden direct voor de resultaten die u hebt; de selectie van bestanden die nog bestaan, blijft behouden.</translation>
    </message>
    <message>
        <source>Đang tìm tệp lớn…</source>
        <translation>Grote bestanden zoeken…</translation>
    </message>
    <message>
        <source>Quét chưa đầy đủ. Kiểm tra quyền truy cập; kết quả bên dưới có thể thiếu.</source>
        <translation>Het zoeken was onvolledig. Controleer de toegangsrechten; in de resultaten hieronder kunnen bestanden ontbreken.</translation>
    </message>
    <message>
        <source>Không có tệp nào khớp bộ lọc.</source>
        <translation>Geen bestanden voldoen aan de filters.</translation>
    </message>
    <message>
        <source>(chỉ tính tệp đang hiện theo bộ lọc)</source>
        <translation>(alleen bestanden die door de filters worden getoond, tellen mee)</translation>
    </message>
    <message>
        <source>Vẫn lấy lại được cho tới khi bạn dọn Thùng rác.</source>
        <translation>U kunt ze nog terughalen totdat u de prullenbak leegt.</translation>
    </message>
    <message>
        <source>Bản đồ chưa đọc đầy đủ. Kiểm tra quyền truy cập; thư mục chưa đọc được có thể không xuất hiện.</source>
        <translation>De kaart is niet volledig gelezen. Controleer de toegangsrechten; mappen die niet konden worden gelezen, kunnen ontbreken.</translation>
    </message>
    <message>
        <source>Finder</source>
        <translation>Bestandsbeheerder</translation>
    </message>
    <message>
        <source>Quét lại</source>
        <translation>Opnieuw scannen</translation>
    </message>
    <message>
        <source>Chuyển sang ổ ngoài…</source>
        <translation>Naar externe schijf verplaatsen…</translation>
    </message>
    <message>
        <source>Bấm ô thư mục để vào sâu · chuột phải: Finder / thêm vào giỏ · viền trắng = đã trong giỏ</source>
        <translation>Klik op een maptegel om dieper te gaan · rechtsklik: bestandsbeheerder / aan mand toevoegen · witte rand = in de mand</translation>
    </message>
    <message>
        <source>Thứ tự dung lượng</source>
        <translation>Op grootte</translation>
    </message>
    <message>
        <source>Trang này chưa có trong phiên bản này.</source>
        <translation>Deze pagina is in deze versie nog niet beschikbaar.</translation>
    </message>
    <message>
        <source>THƯ MỤC</source>
        <translation>MAP</translation>
    </message>
    <message>
        <source>Cài đặt…</source>
        <translation>Instellingen…</translation>
    </message>
    <message>
        <source>DUNG LƯỢNG</source>
        <translation>OPSLAG</translation>
    </message>
    <message>
        <source>DỌN DẸP</source>
        <translation>OPSCHONEN</translation>
    </message>
    <message>
        <source>THEO DÕI</source>
        <translation>MONITOR</translation>
    </message>
    <message>
        <source>Hiểu rõ trước khi dọn</source>
        <translation>Eerst begrijpen, dan opruimen</translation>
    </message>
    <message>
        <source>Ngưỡng ≥ %1 MB</source>
        <translation>Drempel ≥ %1 MB</translation>
    </message>
    <message>
        <source>Không đọc được dung lượng</source>
        <translation>Capaciteit onleesbaar</translation>
    </message>
    <message>
        <source>Dung lượng trống</source>
        <translation>Vrije ruimte</translation>
    </message>
    <message>
        <source>Dung lượng ổ khởi động. Màu dùng ngưỡng mặc định: cảnh báo dưới 15%, nghiêm trọng dưới 5% hoặc 10 GB. Bấm để mở Vantrel.</source>
        <translation>Vrije ruimte op de schijf met de persoonlijke map. De kleuren gebruiken de standaarddrempels: waarschuwing onder 15%, kritiek onder 5% of 10 GB. Klik om Vantrel te openen.</translation>
    </message>
    <message>
        <source>Thư mục cá nhân — không có quy tắc, hãy tự kiểm tra trước khi xoá (chuyển vào Thùng rác).</source>
        <translation>Persoonlijke map — er geldt geen regel, controleer die zelf vóór het verwijderen (gaat naar de prullenbak).</translation>
    </message>
    <message>
        <source>MÔI TRƯỜNG LẬP TRÌNH</source>
        <translation>ONTWIKKELOMGEVINGEN</translation>
    </message>
    <message numerus="yes">
        <source>%n mục lỗi: %1</source>
        <translation>
            <numerusform>%n item mislukt: %1</numerusform>
            <numerusform>%n items mislukt: %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>bỏ qua %n thư mục đang được dùng</source>
        <translation>
            <numerusform>%n map in gebruik overgeslagen</numerusform>
            <numerusform>%n mappen in gebruik overgeslagen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>bỏ qua %n mục: %1</source>
        <translation>
            <numerusform>%n item overgeslagen: %1</numerusform>
            <numerusform>%n items overgeslagen: %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source> (+%n lỗi khác)</source>
        <translation>
            <numerusform> (+%n andere fout)</numerusform>
            <numerusform> (+%n andere fouten)</numerusform>
        </translation>
    </message>
    <message>
        <source>Video / project (CapCut, Final Cut).</source>
        <translation>Video&apos;s en videobewerkingsprojecten.</translation>
    </message>
    <message numerus="yes">
        <source>Đang chuyển %n mục vào Thùng rác…</source>
        <translation>
            <numerusform>%n item naar de prullenbak verplaatsen…</numerusform>
            <numerusform>%n items naar de prullenbak verplaatsen…</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n app · %1</source>
        <translation>
            <numerusform>%n toepassing · %1</numerusform>
            <numerusform>%n toepassingen · %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 sẽ được gỡ bằng Flatpak (không qua Thùng rác; cài lại được từ kho Flatpak). %n tệp liên quan đã chọn sẽ vào Thùng rác — còn lấy lại được cho tới khi bạn dọn Thùng rác.</source>
        <translation>
            <numerusform>%1 wordt gede-installeerd met Flatpak (niet via de prullenbak; het kan opnieuw worden geïnstalleerd vanuit de Flatpak-repository). %n geselecteerd gerelateerd bestand gaat naar de prullenbak — terug te halen totdat u de prullenbak leegt.</numerusform>
            <numerusform>%1 wordt gede-installeerd met Flatpak (niet via de prullenbak; het kan opnieuw worden geïnstalleerd vanuit de Flatpak-repository). %n geselecteerde gerelateerde bestanden gaan naar de prullenbak — terug te halen totdat u de prullenbak leegt.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Vantrel không tự gỡ gói của hệ thống. Hãy gỡ bằng lệnh %1 (cần mật khẩu của bạn). %n tệp liên quan đã chọn sẽ vào Thùng rác — còn lấy lại được cho tới khi bạn dọn Thùng rác.</source>
        <translation>
            <numerusform>Vantrel verwijdert systeempakketten niet zelf. Verwijder het pakket met de opdracht %1 (uw wachtwoord is nodig). %n geselecteerd gerelateerd bestand gaat naar de prullenbak — terug te halen totdat u de prullenbak leegt.</numerusform>
            <numerusform>Vantrel verwijdert systeempakketten niet zelf. Verwijder het pakket met de opdracht %1 (uw wachtwoord is nodig). %n geselecteerde gerelateerde bestanden gaan naar de prullenbak — terug te halen totdat u de prullenbak leegt.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>App và %n tệp liên quan đã chọn sẽ vào Thùng rác — còn lấy lại được cho tới khi bạn dọn Thùng rác.</source>
        <translation>
            <numerusform>De toepassing en %n geselecteerd gerelateerd bestand gaan naar de prullenbak — terug te halen totdat u de prullenbak leegt.</numerusform>
            <numerusform>De toepassing en %n geselecteerde gerelateerde bestanden gaan naar de prullenbak — terug te halen totdat u de prullenbak leegt.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Đã chuyển %n mục liên quan của %1 vào Thùng rác. Gói của ứng dụng vẫn còn: hãy gỡ bằng lệnh %2 (cần mật khẩu của bạn).</source>
        <translation>
            <numerusform>%n gerelateerd item van %1 naar de prullenbak verplaatst. Het pakket van de toepassing blijft staan: verwijder het met de opdracht %2 (uw wachtwoord is nodig).</numerusform>
            <numerusform>%n gerelateerde items van %1 naar de prullenbak verplaatst. Het pakket van de toepassing blijft staan: verwijder het met de opdracht %2 (uw wachtwoord is nodig).</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Đã gỡ %1 và chuyển %n mục liên quan vào Thùng rác.</source>
        <translation>
            <numerusform>%1 gede-installeerd en %n gerelateerd item naar de prullenbak verplaatst.</numerusform>
            <numerusform>%1 gede-installeerd en %n gerelateerde items naar de prullenbak verplaatst.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Đã chuyển liên kết %1 và %n mục liên quan vào Thùng rác — chỉ liên kết được chuyển, thư mục thật %2 vẫn giữ nguyên.</source>
        <translation>
            <numerusform>De koppeling %1 en %n gerelateerd item naar de prullenbak verplaatst — alleen de koppeling is verplaatst; de echte map %2 blijft zoals die is.</numerusform>
            <numerusform>De koppeling %1 en %n gerelateerde items naar de prullenbak verplaatst — alleen de koppeling is verplaatst; de echte map %2 blijft zoals die is.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Đã chuyển %1 và %n mục liên quan vào Thùng rác. Chỉ giải phóng chỗ sau khi dọn Thùng rác.</source>
        <translation>
            <numerusform>%1 en %n gerelateerd item naar de prullenbak verplaatst. De ruimte komt pas vrij nadat de prullenbak is geleegd.</numerusform>
            <numerusform>%1 en %n gerelateerde items naar de prullenbak verplaatst. De ruimte komt pas vrij nadat de prullenbak is geleegd.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source> %n mục chưa xử lý được.</source>
        <translation>
            <numerusform> %n item kon niet worden verwerkt.</numerusform>
            <numerusform> %n items konden niet worden verwerkt.</numerusform>
        </translation>
    </message>
    <message>
        <source>Chuyển “%1” (%2) vào Thùng rác?</source>
        <translation>“%1” (%2) naar de prullenbak verplaatsen?</translation>
    </message>
    <message numerus="yes">
        <source>Chuyển %n mục (%1) vào Thùng rác?</source>
        <translation>
            <numerusform>%n item (%1) naar de prullenbak verplaatsen?</numerusform>
            <numerusform>%n items (%1) naar de prullenbak verplaatsen?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Đã chuyển %n mục vào Thùng rác. Chỉ giải phóng chỗ sau khi dọn Thùng rác.</source>
        <translation>
            <numerusform>%n item naar de prullenbak verplaatst. De ruimte komt pas vrij nadat de prullenbak is geleegd.</numerusform>
            <numerusform>%n items naar de prullenbak verplaatst. De ruimte komt pas vrij nadat de prullenbak is geleegd.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source> %n mục lỗi, vẫn giữ trong danh sách.</source>
        <translation>
            <numerusform> %n item is mislukt en blijft in de lijst staan.</numerusform>
            <numerusform> %n items zijn mislukt en blijven in de lijst staan.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n bản · mỗi bản %1</source>
        <translation>
            <numerusform>%n kopie · elk %1</numerusform>
            <numerusform>%n kopieën · elk %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Đã duyệt %n tệp…</source>
        <translation>
            <numerusform>%n bestand gecontroleerd…</numerusform>
            <numerusform>%n bestanden gecontroleerd…</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>So sánh nội dung %n tệp cùng kích thước…</source>
        <translation>
            <numerusform>Inhoud van %n bestand van gelijke grootte vergelijken…</numerusform>
            <numerusform>Inhoud van %n bestanden van gelijke grootte vergelijken…</numerusform>
        </translation>
    </message>
    <message>
        <source>Chuyển bản trùng lặp “%1” vào Thùng rác?</source>
        <translation>Het dubbele bestand “%1” naar de prullenbak verplaatsen?</translation>
    </message>
    <message numerus="yes">
        <source>Chuyển %n tệp trùng lặp vào Thùng rác?</source>
        <translation>
            <numerusform>%n dubbel bestand naar de prullenbak verplaatsen?</numerusform>
            <numerusform>%n dubbele bestanden naar de prullenbak verplaatsen?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Đã chuyển %n tệp vào Thùng rác. Chỉ giải phóng chỗ sau khi dọn Thùng rác.</source>
        <translation>
            <numerusform>%n bestand naar de prullenbak verplaatst. De ruimte komt pas vrij wanneer de prullenbak wordt geleegd.</numerusform>
            <numerusform>%n bestanden naar de prullenbak verplaatst. De ruimte komt pas vrij wanneer de prullenbak wordt geleegd.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source> Bỏ qua %n tệp vì dữ liệu thay đổi, không đọc được hoặc không có quyền.</source>
        <translation>
            <numerusform> %n bestand overgeslagen omdat de gegevens ervan zijn gewijzigd, het niet kon worden gelezen of toegang werd geweigerd.</numerusform>
            <numerusform> %n bestanden overgeslagen omdat hun gegevens zijn gewijzigd, niet konden worden gelezen of toegang werd geweigerd.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n tiến trình</source>
        <translation>
            <numerusform>%n proces</numerusform>
            <numerusform>%n processen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>

Quét chưa đầy đủ: %n thư mục không đọc được đầy đủ. Các tổng dưới đây có thể thiếu.
</source>
        <translation>
            <numerusform>

Onvolledige scan: %n map kon niet volledig worden gelezen. De totalen hieronder kunnen te laag zijn.
</numerusform>
            <numerusform>

Onvolledige scan: %n mappen konden niet volledig worden gelezen. De totalen hieronder kunnen te laag zijn.
</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>- %n app (không tính app Apple), tổng %1
</source>
        <translation>
            <numerusform>- %n toepassing (systeemtoepassingen niet meegeteld), totaal %1
</numerusform>
            <numerusform>- %n toepassingen (systeemtoepassingen niet meegeteld), totaal %1
</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>- Chưa mở &gt; 6 tháng: %n app. App không rõ ngày mở không được tính vào nhóm này.
</source>
        <translation>
            <numerusform>- Meer dan 6 maanden niet geopend: %n toepassing. Toepassingen waarvan het laatste gebruik onbekend is, worden hier niet meegeteld.
</numerusform>
            <numerusform>- Meer dan 6 maanden niet geopend: %n toepassingen. Toepassingen waarvan het laatste gebruik onbekend is, worden hier niet meegeteld.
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
            <numerusform>Doorgaan (%n item, ~%1)</numerusform>
            <numerusform>Doorgaan (%n items, ~%1)</numerusform>
        </translation>
    </message>
    <message>
        <source>Chuyển “%1” (~%2) vào Thùng rác?</source>
        <translation>“%1” (~%2) naar de prullenbak verplaatsen?</translation>
    </message>
    <message numerus="yes">
        <source>Chuyển %n mục (~%1) vào Thùng rác?</source>
        <translation>
            <numerusform>%n item (~%1) naar de prullenbak verplaatsen?</numerusform>
            <numerusform>%n items (~%1) naar de prullenbak verplaatsen?</numerusform>
        </translation>
    </message>
    <message>
        <source>Xoá vĩnh viễn “%1” (~%2)?</source>
        <translation>“%1” (~%2) definitief verwijderen?</translation>
    </message>
    <message numerus="yes">
        <source>Xoá vĩnh viễn %n mục (~%1)?</source>
        <translation>
            <numerusform>%n item (~%1) definitief verwijderen?</numerusform>
            <numerusform>%n items (~%1) definitief verwijderen?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Bỏ qua %n thư mục đang được dùng.</source>
        <translation>
            <numerusform>%n map in gebruik overgeslagen.</numerusform>
            <numerusform>%n mappen in gebruik overgeslagen.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Bỏ qua %n mục:</source>
        <translation>
            <numerusform>%n item overgeslagen:</numerusform>
            <numerusform>%n items overgeslagen:</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n mục chưa xử lý được:</source>
        <translation>
            <numerusform>%n item kon niet worden verwerkt:</numerusform>
            <numerusform>%n items konden niet worden verwerkt:</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n nhóm · có thể giải phóng %1</source>
        <translation>
            <numerusform>%n groep · %1 kan worden vrijgemaakt</numerusform>
            <numerusform>%n groepen · %1 kan worden vrijgemaakt</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n ứng dụng</source>
        <translation>
            <numerusform>%n toepassing</numerusform>
            <numerusform>%n toepassingen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n mục đã chọn đang bị ẩn và sẽ không được xử lý.</source>
        <translation>
            <numerusform>%n gekozen item is verborgen en wordt niet verwerkt.</numerusform>
            <numerusform>%n gekozen items zijn verborgen en worden niet verwerkt.</numerusform>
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
            <numerusform>De inhoud van %n prullenbakmap DEFINITIEF verwijderen:
</numerusform>
            <numerusform>De inhoud van %n prullenbakmappen DEFINITIEF verwijderen:
</numerusform>
        </translation>
    </message>
    <message>
        <source>Đã dừng quét; kết quả bên dưới chỉ gồm các tệp tìm thấy trước khi dừng.</source>
        <translation>Zoeken gestopt; de resultaten hieronder bevatten alleen de bestanden die vóór het stoppen zijn gevonden.</translation>
    </message>
    <message numerus="yes">
        <source>Đã chọn %n tệp · %1</source>
        <translation>
            <numerusform>%n bestand geselecteerd · %1</numerusform>
            <numerusform>%n bestanden geselecteerd · %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Chuyển “%1” vào Thùng rác?</source>
        <translation>“%1” naar de prullenbak verplaatsen?</translation>
    </message>
    <message numerus="yes">
        <source>Chuyển %n tệp vào Thùng rác?</source>
        <translation>
            <numerusform>%n bestand naar de prullenbak verplaatsen?</numerusform>
            <numerusform>%n bestanden naar de prullenbak verplaatsen?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Có %n thư mục chưa đọc đầy đủ. Dung lượng quét có thể thiếu; kiểm tra quyền truy cập.</source>
        <translation>
            <numerusform>%n map kon niet volledig worden gelezen. Gescande groottes kunnen te laag zijn; controleer de toegangsrechten.</numerusform>
            <numerusform>%n mappen konden niet volledig worden gelezen. Gescande groottes kunnen te laag zijn; controleer de toegangsrechten.</numerusform>
        </translation>
    </message>
    <message>
        <source>Không lưu được cài đặt vào %1 (%2); thay đổi chưa được lưu.</source>
        <translation>De instellingen konden niet worden opgeslagen in %1 (%2); de wijzigingen zijn niet opgeslagen.</translation>
    </message>
    <message>
        <source> Không biết chắc %1 có đang chạy không; hãy tự thoát ứng dụng trước khi tiếp tục.</source>
        <translation> Niet vast te stellen of %1 actief is; sluit de toepassing zelf af voordat u doorgaat.</translation>
    </message>
    <message>
        <source>Tên gói “%1” của %2 không hợp lệ; Vantrel không gỡ ứng dụng này và không đưa ra lệnh gỡ.</source>
        <translation>De pakketnaam “%1” van %2 is ongeldig; Vantrel de-installeert deze toepassing niet en geeft geen verwijderopdracht.</translation>
    </message>
    <message>
        <source>%1 đã bị dừng trước khi xong.</source>
        <translation>%1 is gestopt voordat het klaar was.</translation>
    </message>
    <message>
        <source>%1 không trả lời kịp thời gian cho phép nên đã bị dừng.</source>
        <translation>%1 was niet binnen de toegestane tijd klaar en is gestopt.</translation>
    </message>
    <message>
        <source>%1 in ra quá nhiều nội dung nên đã bị dừng.</source>
        <translation>%1 gaf te veel uitvoer en is gestopt.</translation>
    </message>
    <message>
        <source>Không chạy được %1.</source>
        <translation>%1 kon niet worden uitgevoerd.</translation>
    </message>
    <message>
        <source>CÂN NHẮC · GỠ BẰNG FLATPAK</source>
        <translation>CONTROLEREN · VERWIJDERD DOOR FLATPAK</translation>
    </message>
    <message>
        <source>GỠ BẰNG TRÌNH QUẢN LÝ GÓI</source>
        <translation>VERWIJDERD VIA DE PAKKETBEHEERDER</translation>
    </message>
    <message>
        <source>KHÔNG GỠ ĐƯỢC</source>
        <translation>KAN NIET WORDEN GEDE-INSTALLEERD</translation>
    </message>
    <message>
        <source>Gỡ = Flatpak gỡ app, tệp đã chọn vào Thùng rác. Tổng ~%1</source>
        <translation>De-installeren = Flatpak verwijdert de toepassing, gekozen bestanden gaan naar de prullenbak. Totaal ~%1</translation>
    </message>
    <message>
        <source>Nút Gỡ chỉ chuyển tệp đã chọn vào Thùng rác (~%1); gói gỡ bằng lệnh ở trên.</source>
        <translation>De knop De-installeren verplaatst alleen de gekozen bestanden naar de prullenbak (~%1); verwijder het pakket met de opdracht hierboven.</translation>
    </message>
    <message>
        <source>Cỡ nhỏ</source>
        <translation>Klein</translation>
    </message>
    <message>
        <source>Cỡ vừa</source>
        <translation>Middel</translation>
    </message>
    <message>
        <source>TĨNH</source>
        <translation>STATISCH</translation>
    </message>
    <message>
        <source>TỰ SINH</source>
        <translation>GEGENEREERD</translation>
    </message>
    <message>
        <source>ĐÃ CHẶN</source>
        <translation>GEMASKEERD</translation>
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
        <translation>TIJDELIJK</translation>
    </message>
    <message>
        <source>LIÊN KẾT</source>
        <translation>GEKOPPELD</translation>
    </message>
    <message>
        <source>Không có trình quản lý dịch vụ của người dùng (systemd --user) đang chạy; chỉ hiện dịch vụ hệ thống.</source>
        <translation>Er draait geen dienstbeheerder van de gebruiker (systemd --user); alleen systeemdiensten worden getoond.</translation>
    </message>
    <message>
        <source>Thành phần của hệ thống; tắt có thể làm máy không khởi động hoặc không đăng nhập được.</source>
        <translation>Onderdeel van het systeem; uitschakelen kan de computer laten weigeren op te starten of aanmelden verhinderen.</translation>
    </message>
    <message>
        <source>Quản lý mạng; tắt thì mất kết nối mạng và Wi-Fi.</source>
        <translation>Beheert het netwerk; uitgeschakeld vallen netwerk- en wifi-verbindingen weg.</translation>
    </message>
    <message>
        <source>Màn hình đăng nhập; tắt thì không vào được giao diện đồ hoạ.</source>
        <translation>Het aanmeldscherm; uitgeschakeld is het grafische bureaublad onbereikbaar.</translation>
    </message>
    <message>
        <source>Máy chủ SSH; tắt thì không đăng nhập từ xa vào máy được.</source>
        <translation>SSH-server; uitgeschakeld kan niemand meer op afstand aanmelden op deze computer.</translation>
    </message>
    <message>
        <source>Dịch vụ in; tắt thì không in được.</source>
        <translation>Afdrukdienst; uitgeschakeld kan er niet worden afgedrukt.</translation>
    </message>
    <message>
        <source>Bluetooth; tắt thì chuột, bàn phím, tai nghe Bluetooth ngừng.</source>
        <translation>Bluetooth; uitgeschakeld werken Bluetooth-muizen, -toetsenborden en -koptelefoons niet meer.</translation>
    </message>
    <message>
        <source>Âm thanh của phiên; tắt thì mất tiếng.</source>
        <translation>Het geluid van de sessie; uitgeschakeld is er geen geluid.</translation>
    </message>
    <message>
        <source>Đồng bộ tệp; tắt thì tệp ngừng đồng bộ.</source>
        <translation>Bestandssynchronisatie; uitgeschakeld worden bestanden niet meer gesynchroniseerd.</translation>
    </message>
    <message>
        <source>VPN; tắt thì mất kết nối VPN.</source>
        <translation>VPN; uitgeschakeld valt de VPN-verbinding weg.</translation>
    </message>
    <message>
        <source>Chạy gói Snap; tắt thì ứng dụng Snap không chạy.</source>
        <translation>Voert Snap-pakketten uit; uitgeschakeld werken Snap-toepassingen niet.</translation>
    </message>
    <message>
        <source>Thành phần Flatpak; tắt thì ứng dụng Flatpak có thể không chạy hoặc không cập nhật.</source>
        <translation>Onderdeel van Flatpak; uitgeschakeld werken of updaten Flatpak-toepassingen mogelijk niet.</translation>
    </message>
    <message>
        <source>Tự kiểm tra/cài cập nhật; vẫn cập nhật tay được.</source>
        <translation>Zoekt en installeert zelf updates; handmatig bijwerken kan nog steeds.</translation>
    </message>
    <message>
        <source>Cần quyền quản trị, nhưng máy chưa cài pkexec — hãy sao chép lệnh và tự chạy.</source>
        <translation>Vereist beheerdersrechten, maar pkexec is niet geïnstalleerd — kopieer de opdracht en voer hem zelf uit.</translation>
    </message>
    <message>
        <source>Không mở được cài đặt khởi động: không có công cụ cài đặt của môi trường làm việc hay trình quản lý tệp nào.</source>
        <translation>De opstartinstellingen kunnen niet worden geopend: er is geen instellingenprogramma van de bureaubladomgeving en geen bestandsbeheerder.</translation>
    </message>
    <message>
        <source>Thời gian hoạt động</source>
        <translation>Bedrijfstijd</translation>
    </message>
    <message>
        <source>Tổng quan nhanh</source>
        <translation>Snel overzicht</translation>
    </message>
    <message>
        <source>Ổ chính</source>
        <translation>Thuisschijf</translation>
    </message>
    <message>
        <source>Ổ chính (%1)</source>
        <translation>Thuisschijf (%1)</translation>
    </message>
    <message>
        <source>Bộ nhớ đệm chung của ứng dụng</source>
        <translation>Gedeelde toepassingscache</translation>
    </message>
    <message>
        <source>Các dòng cộng lại %1; phần nằm trong nhau không tính hai lần</source>
        <translation>De rijen tellen op tot %1; geneste locaties tellen maar één keer</translation>
    </message>
    <message>
        <source>Tổng không gồm phần tính ở nhóm khác: %1</source>
        <translation>Het totaal laat weg wat een andere groep telt: %1</translation>
    </message>
    <message>
        <source>gồm %1 trong Thùng rác</source>
        <translation>waarvan %1 in de Prullenbak</translation>
    </message>
    <message>
        <source>không tính %1 trong Thùng rác</source>
        <translation>zonder %1 in de Prullenbak</translation>
    </message>
    <message>
        <source>CHƯA CÓ QUY TẮC</source>
        <translation>GEEN REGEL</translation>
    </message>
    <message>
        <source>CÁC MỤC NHỎ HƠN</source>
        <translation>KLEINERE ITEMS</translation>
    </message>
    <message>
        <source>Cách dùng:</source>
        <translation>Gebruik:</translation>
    </message>
    <message>
        <source>Không có tuỳ chọn: mở Vantrel, hoặc đưa cửa sổ đang mở lên trước.</source>
        <translation>Zonder optie: opent Vantrel of haalt het geopende venster naar voren.</translation>
    </message>
    <message>
        <source>Mở Vantrel và quét ổ đĩa.</source>
        <translation>Opent Vantrel en scant de schijf.</translation>
    </message>
    <message>
        <source>In dung lượng trống của ổ chứa thư mục nhà rồi thoát.</source>
        <translation>Toont de vrije ruimte van de schijf met de thuismap en sluit dan af.</translation>
    </message>
    <message>
        <source>Cùng với --free-space: hiện dung lượng trống thành thông báo trên màn hình.</source>
        <translation>Met --free-space: toont de vrije ruimte ook als bureaubladmelding.</translation>
    </message>
    <message>
        <source>Mở Vantrel ở một trang: %1.</source>
        <translation>Opent Vantrel op een pagina: %1.</translation>
    </message>
    <message>
        <source>In hướng dẫn này rồi thoát.</source>
        <translation>Toont deze hulp en sluit dan af.</translation>
    </message>
    <message>
        <source>In phiên bản rồi thoát.</source>
        <translation>Toont de versie en sluit dan af.</translation>
    </message>
    <message>
        <source>Không có tuỳ chọn %1.</source>
        <translation>Onbekende optie %1.</translation>
    </message>
    <message>
        <source>Tuỳ chọn %1 chỉ dùng cùng với %2.</source>
        <translation>De optie %1 werkt alleen samen met %2.</translation>
    </message>
    <message>
        <source>Không hiện được thông báo: không có dịch vụ thông báo nào nhận nó.</source>
        <translation>De melding kon niet worden getoond: geen meldingsdienst heeft haar aangenomen.</translation>
    </message>
    <message>
        <source>Không tháo được %1: máy chưa cài %2 (gói %3).</source>
        <translation>Kan %1 niet uitwerpen: %2 is niet geïnstalleerd (pakket %3).</translation>
    </message>
    <message>
        <source>Dọn dẹp ổ đĩa</source>
        <translation>Schijfopruimer</translation>
    </message>
    <message>
        <source>Xem dung lượng ổ đĩa đi đâu và giải phóng an toàn</source>
        <translation>Zie waar uw schijfruimte blijft en maak die veilig vrij</translation>
    </message>
    <message>
        <source>dung lượng;ổ đĩa;dọn dẹp;bộ nhớ đệm;tệp lớn;tệp trùng lặp;gỡ ứng dụng;</source>
        <translation>schijfruimte;schijf;opruimen;cache;grote bestanden;dubbele bestanden;de-installeren;</translation>
    </message>
    <message>
        <source>Quét ổ đĩa bằng Vantrel</source>
        <translation>Scannen met Vantrel</translation>
    </message>
    <message>
        <source>Vantrel đo bộ nhớ đệm, nhật ký, dữ liệu lập trình và các thư mục cá nhân trong thư mục nhà, xếp mỗi mục theo mức an toàn và chỉ xoá những gì bạn đã xem và xác nhận.</source>
        <translation>Vantrel meet caches, logboeken, ontwikkelgegevens en persoonlijke mappen in uw thuismap, geeft elke vondst een veiligheidsniveau en verwijdert alleen wat u hebt bekeken en bevestigd.</translation>
    </message>
    <message>
        <source>Vantrel còn có bản đồ dung lượng, tệp lớn, tệp trùng lặp, gỡ ứng dụng cùng tệp còn sót, dịch vụ khởi động, theo dõi hệ thống và lịch sử dung lượng trống. Chương trình nhỏ vantrel-widget hiện dung lượng trống trên màn hình nền.</source>
        <translation>Daarnaast zijn er een ruimtekaart, grote bestanden, dubbele bestanden, het de-installeren van toepassingen met hun restanten, opstartdiensten, een systeemmonitor en een geschiedenis van de vrije ruimte. Een klein los programma, vantrel-widget, toont de vrije ruimte op het bureaublad.</translation>
    </message>
    <message>
        <source>Dung lượng trống Vantrel</source>
        <translation>Vantrel Vrije ruimte</translation>
    </message>
    <message>
        <source>Tiện ích dung lượng trống</source>
        <translation>Widget voor vrije ruimte</translation>
    </message>
    <message>
        <source>Dung lượng trống của ổ chính. Bấm để mở Vantrel.</source>
        <translation>Vrije ruimte op de thuisschijf. Klik om Vantrel te openen.</translation>
    </message>
    <message>
        <source>dung lượng trống;ổ đĩa;tiện ích;</source>
        <translation>vrije ruimte;schijf;widget;</translation>
    </message>
    <message>
        <source>Cỡ của tiện ích: small hoặc medium (mặc định: cỡ chọn lần trước).</source>
        <translation>Grootte van de widget: small of medium (standaard: de laatst gekozen grootte).</translation>
    </message>
    <message>
        <source>Máy chưa cài systemctl (gói systemd): không liệt kê được dịch vụ khởi động.</source>
        <translation>systemctl is niet geïnstalleerd (pakket systemd): de opstartdiensten kunnen niet worden getoond.</translation>
    </message>
    <message>
        <source>systemctl không trả lời kịp: danh sách chưa có dịch vụ hệ thống.</source>
        <translation>systemctl antwoordde niet op tijd: de diensten van het systeem ontbreken in de lijst.</translation>
    </message>
    <message>
        <source>systemctl không trả lời kịp: danh sách chưa có dịch vụ của phiên và của bạn.</source>
        <translation>systemctl antwoordde niet op tijd: de diensten van de sessie en uw eigen diensten ontbreken in de lijst.</translation>
    </message>
    <message>
        <source>Không liên lạc được với trình quản lý dịch vụ (systemd): không bật/tắt được dịch vụ ở đây, và không biết dịch vụ nào đang chạy.</source>
        <translation>De dienstbeheerder (systemd) is niet bereikbaar: diensten kunnen hier niet aan- of uitgezet worden, en het is onbekend welke draaien.</translation>
    </message>
    <message>
        <source>Đang có một thao tác khác chạy; hãy thử lại khi nó xong.</source>
        <translation>Er loopt een andere actie; probeer het opnieuw als die klaar is.</translation>
    </message>
    <message numerus="yes">
        <source>Dọn sạch %n mục trong Thùng rác (~%1)?</source>
        <translation>
            <numerusform>Prullenbak legen: %n item (~%1)?</numerusform>
            <numerusform>Prullenbak legen: %n items (~%1)?</numerusform>
        </translation>
    </message>
    <message>
        <source>Đang đo Thùng rác…</source>
        <translation>Prullenbak meten…</translation>
    </message>
    <message>
        <source>Thùng rác đã trống.</source>
        <translation>De prullenbak is al leeg.</translation>
    </message>
    <message>
        <source>Không đọc được danh sách gói đã cài, nên chưa biết dữ liệu nào còn sót: chỉ liệt kê dữ liệu Flatpak và snap. Hãy thử lại sau.</source>
        <translation>De lijst met geïnstalleerde pakketten kon niet worden gelezen, dus het is niet bekend welke gegevens zijn achtergebleven: alleen Flatpak- en snap-gegevens worden getoond. Probeer het later opnieuw.</translation>
    </message>
    <message numerus="yes">
        <source>Bỏ qua %n tệp siêu dữ liệu vượt giới hạn đọc: một số app có thể thiếu nhà phát hành.</source>
        <translation>
            <numerusform>%n metadatabestand boven de leeslimiet overgeslagen: bij sommige apps kan de uitgever ontbreken.</numerusform>
            <numerusform>%n metadatabestanden boven de leeslimiet overgeslagen: bij sommige apps kan de uitgever ontbreken.</numerusform>
        </translation>
    </message>
    <message>
        <source>Không đọc xong dữ liệu ứng dụng (%1).</source>
        <translation>De gegevens van de apps konden niet volledig worden gelezen (%1).</translation>
    </message>
    <message>
        <source>Bản Vantrel này không có nguồn cập nhật nên không bao giờ kiểm tra cập nhật.</source>
        <translation>Deze versie van Vantrel heeft geen updatebron en controleert dus nooit op updates.</translation>
    </message>
    <message>
        <source> Lối tắt của app cũng vào Thùng rác: %1.</source>
        <translation> De starter van de app gaat ook naar de prullenbak: %1.</translation>
    </message>
    <message>
        <source>Không đọc được dung lượng của ổ chứa %1.</source>
        <translation>Kan de ruimte van de schijf met %1 niet lezen.</translation>
    </message>
    <message>
        <source>Không nhận đối số %1.</source>
        <translation>Onverwacht argument %1.</translation>
    </message>
    <message>
        <source>Không mở được cửa sổ: không có màn hình nào (X11 hoặc Wayland) để hiện nó.</source>
        <translation>Kan geen venster openen: er is geen beeldscherm (X11 of Wayland) om het te tonen.</translation>
    </message>
    <message>
        <source>Thư mục nhà %1 không có: cài đặt và lịch sử sẽ không được lưu.</source>
        <translation>De thuismap %1 bestaat niet: instellingen en geschiedenis worden niet bewaard.</translation>
    </message>
    <message>
        <source>Tuỳ chọn %1 nhận một trong các giá trị: %2.</source>
        <translation>Optie %1 neemt een van deze waarden: %2.</translation>
    </message>
    <message>
        <source>Buộc thoát %1?</source>
        <translation>%1 geforceerd afsluiten?</translation>
    </message>
    <message>
        <source>ứng dụng</source>
        <translation>de app</translation>
    </message>
    <message>
        <source>Tháo</source>
        <translation>Uitwerpen</translation>
    </message>
    <message>
        <source>thuộc một chỗ gắn kết riêng (mount): để nguyên, không đụng tới nội dung</source>
        <translation>een eigen koppelpunt: gelaten zoals het is, niets erin aangeraakt</translation>
    </message>
    <message>
        <source>Không đọc được thông tin gói đã cài, nên một số ứng dụng có thể thiếu thông tin và tệp liên quan.</source>
        <translation>De geïnstalleerde pakketten konden niet worden gelezen, dus bij sommige apps kunnen gegevens en bijbehorende bestanden ontbreken.</translation>
    </message>
    <message>
        <source>Không đọc được danh sách Flatpak đã cài, nên ứng dụng Flatpak có thể thiếu phiên bản.</source>
        <translation>De lijst met geïnstalleerde Flatpaks kon niet worden gelezen, dus bij Flatpak-apps kan de versie ontbreken.</translation>
    </message>
    <message>
        <source>Đã gửi lệnh thoát tới %1</source>
        <translation>Verzoek tot afsluiten verstuurd naar %1</translation>
    </message>
    <message>
        <source>Đã gửi lệnh buộc thoát tới %1</source>
        <translation>Verzoek tot geforceerd afsluiten verstuurd naar %1</translation>
    </message>
    <message>
        <source>Không thoát được %1</source>
        <translation>Kan %1 niet afsluiten</translation>
    </message>
    <message>
        <source>Tắt %1?</source>
        <translation>%1 uitschakelen?</translation>
    </message>
    <message>
        <source>Bật lại %1?</source>
        <translation>%1 weer inschakelen?</translation>
    </message>
    <message>
        <source>%1 dùng</source>
        <translation>%1 gebruikt</translation>
    </message>
    <message>
        <source>%1 trống</source>
        <translation>%1 vrij</translation>
    </message>
    <message>
        <source>Đang sao chép sang ổ ngoài… %1 %</source>
        <translation>Kopiëren naar de externe schijf… %1%</translation>
    </message>
    <message>
        <source>Đang kiểm tra nội dung bản sao… %1 %</source>
        <translation>Inhoud van de kopie controleren… %1%</translation>
    </message>
    <message>
        <source>Đang kiểm tra backup và bản sao… %1 %</source>
        <translation>Back-up en kopie controleren… %1%</translation>
    </message>
    <message>
        <source>các mục đã đếm đều đã thay đổi kể từ lúc hỏi (được lấy lại, đổi tên hoặc thay bằng tệp khác) nên được giữ nguyên</source>
        <translation>alle getelde items zijn sinds de vraag gewijzigd (teruggezet, hernoemd of door een ander bestand vervangen) en zijn daarom bewaard</translation>
    </message>
    <message numerus="yes">
        <source>Thùng rác: xoá VĨNH VIỄN %n mục (~%1), không lấy lại được.</source>
        <translation>
            <numerusform>Prullenbak: %n item (~%1) wordt DEFINITIEF verwijderd en kan niet worden teruggehaald.</numerusform>
            <numerusform>Prullenbak: %n items (~%1) worden DEFINITIEF verwijderd en kunnen niet worden teruggehaald.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 đã thay đổi trong lúc hỏi nên không được chuyển; hãy xem trạng thái hiện tại rồi thử lại.</source>
        <translation>%1 is tijdens de vraag gewijzigd en is daarom niet omgeschakeld; bekijk de huidige status en probeer het opnieuw.</translation>
    </message>
    <message>
        <source>Người dùng %1%</source>
        <translation>Gebruiker %1%</translation>
    </message>
    <message>
        <source>Hệ thống %1%</source>
        <translation>Systeem %1%</translation>
    </message>
    <message>
        <source>Người dùng %1% · Hệ thống %2%</source>
        <translation>Gebruiker %1% · Systeem %2%</translation>
    </message>
    <message>
        <source>ỨNG DỤNG %1</source>
        <translation>APP %1</translation>
    </message>
    <message>
        <source>Cache simulator.</source>
        <translation>Simulatorcache.</translation>
    </message>
    <message>
        <source>Cache build React Native.</source>
        <translation>Buildcache van React Native.</translation>
    </message>
    <message>
        <source>Cache Adobe.</source>
        <translation>Adobe-cache.</translation>
    </message>
    <message>
        <source>Cache VS Code.</source>
        <translation>VS Code-cache.</translation>
    </message>
    <message>
        <source>Cache app Claude.</source>
        <translation>Cache van de Claude-app.</translation>
    </message>
    <message>
        <source>Cache npm.</source>
        <translation>npm-cache.</translation>
    </message>
    <message>
        <source>Cache Python uv.</source>
        <translation>Cache van Python uv.</translation>
    </message>
    <message>
        <source>Trace debug WorkBuddy.</source>
        <translation>Debugtraces van WorkBuddy.</translation>
    </message>
    <message>
        <source>Credentials AWS.</source>
        <translation>AWS-inloggegevens.</translation>
    </message>
</context>
</TS>
