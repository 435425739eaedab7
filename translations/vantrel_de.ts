<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="vi">
<context>
    <name>Vantrel</name>
    <message>
        <source>Huỷ</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>Video cá nhân — xem lại trước khi xoá (chuyển vào Thùng rác).</source>
        <translation>Persönliches Video – vor dem Löschen prüfen (wird in den Papierkorb verschoben).</translation>
    </message>
    <message>
        <source>Bộ cài đặt</source>
        <translation>Installationsprogramm</translation>
    </message>
    <message>
        <source>Bộ cài; thường xoá được sau khi đã cài, tải lại được từ nhà phát hành.</source>
        <translation>Installationsprogramm; nach der Installation meist sicher zu löschen, kann beim Herausgeber erneut heruntergeladen werden.</translation>
    </message>
    <message>
        <source>Nén</source>
        <translation>Archiv</translation>
    </message>
    <message>
        <source>Tệp nén; kiểm tra đã giải nén/sao lưu chưa trước khi xoá.</source>
        <translation>Komprimierte Datei; prüfen Sie vor dem Löschen, ob sie entpackt bzw. gesichert wurde.</translation>
    </message>
    <message>
        <source>Disk image</source>
        <translation>Datenträgerabbild</translation>
    </message>
    <message>
        <source>Ổ đĩa ảo/máy ảo; xoá là mất dữ liệu trong máy ảo — kiểm tra kỹ.</source>
        <translation>Virtuelle Festplatte/virtuelle Maschine; beim Löschen gehen die Daten in der virtuellen Maschine verloren – sorgfältig prüfen.</translation>
    </message>
    <message>
        <source>Khác</source>
        <translation>Sonstiges</translation>
    </message>
    <message>
        <source>Tệp cá nhân — không có quy tắc, hãy tự kiểm tra trước khi xoá (chuyển vào Thùng rác).</source>
        <translation>Persönliche Datei – keine Regel trifft zu, prüfen Sie sie vor dem Löschen selbst (wird in den Papierkorb verschoben).</translation>
    </message>
    <message>
        <source>Bộ nhớ đệm người dùng &amp; ứng dụng</source>
        <translation>Benutzer- und Anwendungs-Caches</translation>
    </message>
    <message>
        <source>Dữ liệu lập trình viên &amp; Nhà phát triển</source>
        <translation>Entwicklerdaten</translation>
    </message>
    <message>
        <source>Nhật ký hệ thống &amp; Báo cáo lỗi</source>
        <translation>Systemprotokolle und Absturzberichte</translation>
    </message>
    <message>
        <source>Tệp đính kèm Mail</source>
        <translation>E-Mail-Anhänge</translation>
    </message>
    <message>
        <source>Build Xcode trong /private/tmp</source>
        <translation>Temporäre Dateien und Build-Daten in /tmp</translation>
    </message>
    <message>
        <source>Thùng rác</source>
        <translation>Papierkorb</translation>
    </message>
    <message>
        <source>Có thể tạo lại</source>
        <translation>Neu erstellbar</translation>
    </message>
    <message>
        <source>CHẨN ĐOÁN</source>
        <translation>DIAGNOSE</translation>
    </message>
    <message>
        <source>TẢI LẠI ĐƯỢC</source>
        <translation>ERNEUT HERUNTERLADBAR</translation>
    </message>
    <message>
        <source>NẰM NGOÀI THƯ MỤC HOME (~)</source>
        <translation>AUSSERHALB DES PERSÖNLICHEN ORDNERS (~)</translation>
    </message>
    <message>
        <source>TÙY CHỌN CẦN TRỌNG</source>
        <translation>MIT VORSICHT BEHANDELN</translation>
    </message>
    <message>
        <source>Đã xoá vĩnh viễn ~%1</source>
        <translation>~%1 endgültig gelöscht</translation>
    </message>
    <message>
        <source>Đã chuyển vào Thùng rác ~%1 (chỉ giải phóng chỗ khi dọn Thùng rác)</source>
        <translation>~%1 in den Papierkorb verschoben (der Speicherplatz wird erst beim Leeren des Papierkorbs frei)</translation>
    </message>
    <message>
        <source>Không có mục nào được xử lý</source>
        <translation>Es wurden keine Elemente verarbeitet</translation>
    </message>
    <message>
        <source>dung lượng trống đo được %1 (macOS có thể cập nhật chậm)</source>
        <translation>gemessener freier Speicherplatz %1 (das System aktualisiert ihn eventuell verzögert)</translation>
    </message>
    <message>
        <source>chỉ đọc (quyền %1)</source>
        <translation>schreibgeschützt (Zugriffsrechte %1)</translation>
    </message>
    <message>
        <source>thuộc %1, không phải tài khoản của bạn</source>
        <translation>gehört %1, nicht Ihrem Konto</translation>
    </message>
    <message>
        <source>tệp bị khoá (immutable)</source>
        <translation>Datei ist gesperrt (immutable)</translation>
    </message>
    <message>
        <source>+%1 macOS có thể giải phóng</source>
        <translation>+%1, die das System freigeben kann</translation>
    </message>
    <message>
        <source>Tạm khoá vì có thể đang được dùng</source>
        <translation>Vorerst gesperrt, da möglicherweise in Verwendung</translation>
    </message>
    <message>
        <source>Đang xoá…</source>
        <translation>Wird gelöscht …</translation>
    </message>
    <message>
        <source>Chờ xoá</source>
        <translation>Wartet auf Löschung</translation>
    </message>
    <message>
        <source>Mở trong Finder</source>
        <translation>Im Dateimanager anzeigen</translation>
    </message>
    <message>
        <source>có thể cần cấp Full Disk Access</source>
        <translation>Lesezugriff auf den Ordner ist eventuell nötig</translation>
    </message>
    <message>
        <source>Không tìm thấy ứng dụng có tên tương ứng trong các thư mục đã kiểm tra. Dữ liệu này vẫn có thể đang được sử dụng; hãy kiểm tra trước khi chuyển vào Thùng rác.</source>
        <translation>In den geprüften Ordnern wurde keine Anwendung mit passendem Namen gefunden. Diese Daten könnten noch verwendet werden; prüfen Sie sie, bevor Sie sie in den Papierkorb verschieben.</translation>
    </message>
    <message>
        <source>Gói Homebrew. Dọn bằng `brew autoremove` và `brew cleanup -s`, đừng xoá tay.</source>
        <translation>Homebrew-Pakete. Mit `brew autoremove` und `brew cleanup -s` aufräumen; nicht von Hand löschen.</translation>
    </message>
    <message>
        <source>Có thư mục chỉ đọc (%1) nên không xoá được; dùng công cụ tạo ra cache này để dọn.</source>
        <translation>Enthält einen schreibgeschützten Ordner (%1) und kann daher nicht gelöscht werden; bereinigen Sie diesen Cache mit dem Werkzeug, das ihn angelegt hat.</translation>
    </message>
    <message>
        <source>Tình trạng dung lượng</source>
        <translation>Speicherstatus</translation>
    </message>
    <message>
        <source>Tổng quan ổ đĩa</source>
        <translation>Laufwerksübersicht</translation>
    </message>
    <message>
        <source>Bản đồ dung lượng</source>
        <translation>Belegungskarte</translation>
    </message>
    <message>
        <source>Dọn dẹp rác hệ thống</source>
        <translation>Systemmüll bereinigen</translation>
    </message>
    <message>
        <source>Tệp lớn</source>
        <translation>Große Dateien</translation>
    </message>
    <message>
        <source>Tệp trùng lặp</source>
        <translation>Doppelte Dateien</translation>
    </message>
    <message>
        <source>Ứng dụng</source>
        <translation>Anwendungen</translation>
    </message>
    <message>
        <source>Tối ưu</source>
        <translation>Optimieren</translation>
    </message>
    <message>
        <source>Hệ thống</source>
        <translation>System</translation>
    </message>
    <message>
        <source>Giỏ chờ xoá</source>
        <translation>Löschkorb</translation>
    </message>
    <message>
        <source>Chuyển “%1” sang ổ ngoài?</source>
        <translation>„%1“ auf ein externes Laufwerk verschieben?</translation>
    </message>
    <message>
        <source>Dữ liệu sẽ được sao chép, kiểm tra nội dung rồi tạo liên kết tại vị trí cũ. Hãy thoát ứng dụng đang dùng thư mục trước khi tiếp tục.

Ổ ngoài phải luôn được kết nối khi sử dụng dữ liệu; một số ứng dụng không hỗ trợ liên kết này. Bản gốc được giữ làm backup, vì vậy chưa giải phóng dung lượng ổ chính. Bạn chỉ dọn backup sau khi đã kiểm tra ứng dụng hoạt động bình thường.</source>
        <translation>Die Daten werden kopiert, ihr Inhalt wird geprüft und am alten Ort wird eine Verknüpfung angelegt. Beenden Sie die Anwendungen, die den Ordner verwenden, bevor Sie fortfahren.

Das externe Laufwerk muss angeschlossen bleiben, solange die Daten verwendet werden; manche Anwendungen unterstützen diese Verknüpfung nicht. Das Original bleibt als Sicherung erhalten, daher wird auf dem Hauptlaufwerk noch kein Speicherplatz frei. Bereinigen Sie die Sicherung erst, nachdem Sie geprüft haben, dass Ihre Anwendungen normal funktionieren.</translation>
    </message>
    <message>
        <source>Chọn thư mục đích…</source>
        <translation>Zielordner wählen …</translation>
    </message>
    <message>
        <source>Chọn nơi lưu</source>
        <translation>Auswählen</translation>
    </message>
    <message>
        <source>Bạn đã kiểm tra ứng dụng hoạt động bình thường?</source>
        <translation>Haben Sie geprüft, dass Ihre Anwendungen normal funktionieren?</translation>
    </message>
    <message>
        <source>Backup %1 sẽ được chuyển vào Thùng rác, vẫn lấy lại được. Chỉ giải phóng dung lượng sau khi dọn Thùng rác. Vantrel sẽ kiểm tra lại bản sao trước khi tiếp tục.</source>
        <translation>Die Sicherung %1 wird in den Papierkorb verschoben und kann weiterhin wiederhergestellt werden. Der Speicherplatz wird erst beim Leeren des Papierkorbs frei. Vantrel prüft die Kopie vor dem Fortfahren erneut.</translation>
    </message>
    <message>
        <source>Chuyển backup vào Thùng rác</source>
        <translation>Sicherung in den Papierkorb verschieben</translation>
    </message>
    <message>
        <source>Thư mục này chứa một ổ đang được gắn bên trong; hãy tháo ổ đó trước khi chuyển.</source>
        <translation>Dieser Ordner enthält ein eingehängtes Laufwerk; hängen Sie es aus, bevor Sie den Ordner verschieben.</translation>
    </message>
    <message>
        <source>Không thể chuyển thư mục vào bên trong chính nó.</source>
        <translation>Ein Ordner kann nicht in sich selbst verschoben werden.</translation>
    </message>
    <message>
        <source>Hãy chọn ổ ngoài; chuyển trong cùng ổ không giải phóng dung lượng.</source>
        <translation>Wählen Sie ein externes Laufwerk; ein Verschieben auf demselben Laufwerk gibt keinen Speicherplatz frei.</translation>
    </message>
    <message>
        <source>Không đọc được thông tin ổ đích.</source>
        <translation>Die Informationen des Ziellaufwerks konnten nicht gelesen werden.</translation>
    </message>
    <message>
        <source>Chỉ hỗ trợ ổ ext4, XFS, Btrfs hoặc F2FS (ext2, ext3 cũng được) để giữ quyền truy cập và liên kết; ổ FAT, exFAT, NTFS, ổ mạng và ổ FUSE không dùng được.</source>
        <translation>Nur Laufwerke mit ext4, XFS, Btrfs oder F2FS (auch ext2 und ext3) bewahren Zugriffsrechte und Verknüpfungen; FAT-, exFAT-, NTFS-, Netzwerk- und FUSE-Laufwerke können nicht verwendet werden.</translation>
    </message>
    <message>
        <source>Không xác minh được quyền ghi hoặc dung lượng ổ đích.</source>
        <translation>Schreibzugriff oder freier Speicherplatz auf dem Ziellaufwerk konnten nicht geprüft werden.</translation>
    </message>
    <message>
        <source>Bạn không có quyền ghi vào thư mục đã chọn; hãy chọn một thư mục của bạn trên ổ ngoài.</source>
        <translation>Sie können nicht in den gewählten Ordner schreiben; wählen Sie einen eigenen Ordner auf dem externen Laufwerk.</translation>
    </message>
    <message>
        <source>Ổ đích không đủ chỗ.</source>
        <translation>Auf dem Ziellaufwerk ist nicht genug Speicherplatz frei.</translation>
    </message>
    <message>
        <source>Đích đã có thư mục cùng tên; hãy chọn vị trí khác.</source>
        <translation>Am Ziel gibt es bereits ein Element mit diesem Namen; wählen Sie einen anderen Ort.</translation>
    </message>
    <message>
        <source>Sao chép thất bại; bản gốc chưa thay đổi.</source>
        <translation>Kopieren fehlgeschlagen; das Original ist unverändert.</translation>
    </message>
    <message>
        <source>Đã dừng sao chép; bản gốc chưa thay đổi. Phần đã sao chép vẫn còn ở “%1”.</source>
        <translation>Kopieren angehalten; das Original ist unverändert. Der bereits kopierte Teil liegt noch unter „%1“.</translation>
    </message>
    <message>
        <source>Bản sao không khớp hoặc dữ liệu gốc đang thay đổi. Bản gốc được giữ nguyên.</source>
        <translation>Die Kopie stimmt nicht überein oder die Originaldaten ändern sich gerade. Das Original bleibt unverändert.</translation>
    </message>
    <message>
        <source>Thư mục chứa tệp đặc biệt (FIFO/socket) không sao chép được: “%1”. Bản gốc được giữ nguyên.</source>
        <translation>Der Ordner enthält eine Spezialdatei (FIFO/Socket), die nicht kopiert werden kann: „%1“. Das Original wurde beibehalten.</translation>
    </message>
    <message>
        <source>Bản sao hoặc liên kết đã thay đổi. Giữ backup để bạn kiểm tra trong Finder.</source>
        <translation>Die Kopie oder die Verknüpfung hat sich geändert. Die Sicherung bleibt erhalten, damit Sie sie im Dateimanager prüfen können.</translation>
    </message>
    <message>
        <source>Không đọc được “%1”: %2.</source>
        <translation>„%1“ konnte nicht gelesen werden: %2.</translation>
    </message>
    <message>
        <source>Không chuyển được “%1”: %2.</source>
        <translation>„%1“ konnte nicht verschoben werden: %2.</translation>
    </message>
    <message>
        <source>Đang kiểm tra nội dung bản sao…</source>
        <translation>Inhalt der Kopie wird geprüft …</translation>
    </message>
    <message>
        <source>Đang cập nhật liên kết và giữ backup…</source>
        <translation>Verknüpfung wird aktualisiert, Sicherung bleibt erhalten …</translation>
    </message>
    <message>
        <source>Không tạo được liên kết tại “%1” (%2) và không đưa được thư mục về chỗ cũ (%3). Dữ liệu của bạn đang ở “%4”.</source>
        <translation>Die Verknüpfung unter „%1“ konnte nicht angelegt (%2) und der Ordner nicht zurückverschoben werden (%3). Ihre Daten befinden sich unter „%4“.</translation>
    </message>
    <message>
        <source>Không tạo được liên kết tại “%1”: %2.</source>
        <translation>Die Verknüpfung unter „%1“ konnte nicht angelegt werden: %2.</translation>
    </message>
    <message>
        <source>Không đọc được liên kết “%1”: %2.</source>
        <translation>Die Verknüpfung „%1“ konnte nicht gelesen werden: %2.</translation>
    </message>
    <message>
        <source>Đang kiểm tra backup và bản sao…</source>
        <translation>Sicherung und Kopie werden geprüft …</translation>
    </message>
    <message>
        <source>Không chuyển được “%1” vào Thùng rác: %2.</source>
        <translation>„%1“ konnte nicht in den Papierkorb verschoben werden: %2.</translation>
    </message>
    <message>
        <source>nằm trong vùng không bao giờ được xoá</source>
        <translation>liegt in einem Bereich, der nie gelöscht wird</translation>
    </message>
    <message>
        <source>đường dẫn nay dẫn ra ngoài thư mục nhà</source>
        <translation>der Pfad führt jetzt aus dem persönlichen Ordner hinaus</translation>
    </message>
    <message>
        <source>không còn tồn tại</source>
        <translation>existiert nicht mehr</translation>
    </message>
    <message>
        <source>đường dẫn đã trở thành liên kết tượng trưng nên không xoá nội dung</source>
        <translation>der Pfad ist zu einer symbolischen Verknüpfung geworden, daher wurde sein Inhalt nicht gelöscht</translation>
    </message>
    <message>
        <source>Cache build Xcode; lần build sau tự tạo lại (chậm hơn 1 lần).</source>
        <translation>Xcode-Build-Cache; der nächste Build erstellt ihn neu (einmalig langsamer).</translation>
    </message>
    <message>
        <source>Cache Interface Builder; tự sinh lại.</source>
        <translation>Interface-Builder-Cache; wird automatisch neu erzeugt.</translation>
    </message>
    <message>
        <source>Symbol debug thiết bị; Xcode tải lại khi cắm máy.</source>
        <translation>Debug-Symbole von Geräten; Xcode lädt sie erneut herunter, wenn das Gerät angeschlossen wird.</translation>
    </message>
    <message>
        <source>Cache pod đã tải; `pod install` sẽ tải lại.</source>
        <translation>Cache heruntergeladener Pods; `pod install` lädt ihn erneut herunter.</translation>
    </message>
    <message>
        <source>Cache package Yarn; tải lại khi install.</source>
        <translation>Yarn-Paket-Cache; wird bei der Installation erneut heruntergeladen.</translation>
    </message>
    <message>
        <source>Cache tải Homebrew.</source>
        <translation>Homebrew-Download-Cache.</translation>
    </message>
    <message>
        <source>Cache binary tải về.</source>
        <translation>Cache heruntergeladener Binärdateien.</translation>
    </message>
    <message>
        <source>Cache shader/editor Godot (lần mở đầu chậm).</source>
        <translation>Godot-Shader-/Editor-Cache (der erste Start ist langsamer).</translation>
    </message>
    <message>
        <source>Cache bản đồ Apple.</source>
        <translation>Karten-Cache.</translation>
    </message>
    <message>
        <source>Log ứng dụng.</source>
        <translation>Anwendungsprotokolle.</translation>
    </message>
    <message>
        <source>Cache chung của app.</source>
        <translation>Gemeinsamer Anwendungs-Cache.</translation>
    </message>
    <message>
        <source>Cache Gradle (tải lại khi build Android).</source>
        <translation>Gradle-Cache (wird beim Android-Build erneut heruntergeladen).</translation>
    </message>
    <message>
        <source>Chromium puppeteer; tải lại khi dùng.</source>
        <translation>Puppeteer-Chromium; wird bei Bedarf erneut heruntergeladen.</translation>
    </message>
    <message>
        <source>Runtime Codex; tự tải lại (cần mạng, tắt Codex trước).</source>
        <translation>Codex-Laufzeitumgebung; wird automatisch erneut heruntergeladen (benötigt eine Netzwerkverbindung; beenden Sie Codex zuerst).</translation>
    </message>
    <message>
        <source>Cache package Dart/Flutter; `pub get` tải lại.</source>
        <translation>Dart-/Flutter-Paket-Cache; `pub get` lädt ihn erneut herunter.</translation>
    </message>
    <message>
        <source>Thùng rác của ổ hệ thống — xoá vĩnh viễn, kiểm tra trước nếu cần lấy lại file.</source>
        <translation>Der Papierkorb in Ihrem persönlichen Ordner – wird endgültig geleert; prüfen Sie vorher, ob Sie eine Datei noch brauchen könnten.</translation>
    </message>
    <message>
        <source>Tệp đính kèm Mail đã mở; tải lại được từ máy chủ mail khi mở lại thư. Cần Full Disk Access. (Không đụng ~/Library/Mail.)</source>
        <translation>Geöffnete E-Mail-Anhänge; werden beim erneuten Öffnen der Nachricht wieder vom Mailserver geladen. Benötigt Lesezugriff auf diesen Ordner. (Der Mail-Ordner selbst bleibt unberührt.)</translation>
    </message>
    <message>
        <source>Bản archive để upload/symbolicate crash; giữ bản mới nhất, xoá bản cũ.</source>
        <translation>Archive zum Hochladen/Symbolisieren von Abstürzen; das neueste behalten, die alten löschen.</translation>
    </message>
    <message>
        <source>Máy ảo iOS + dữ liệu app test; nên dùng `xcrun simctl delete unavailable`.</source>
        <translation>iOS-Simulatoren und Testanwendungsdaten; besser `xcrun simctl delete unavailable` verwenden.</translation>
    </message>
    <message>
        <source>VM của Claude; tải lại được nhưng nặng, mất thời gian.</source>
        <translation>Virtuelle Maschine von Claude; kann erneut heruntergeladen werden, ist aber groß und braucht Zeit.</translation>
    </message>
    <message>
        <source>Dữ liệu app Claude (session, cài đặt).</source>
        <translation>Anwendungsdaten von Claude (Sitzungen, Einstellungen).</translation>
    </message>
    <message>
        <source>Dữ liệu app Codex.</source>
        <translation>Anwendungsdaten von Codex.</translation>
    </message>
    <message>
        <source>Lịch sử chat Codex; xoá là mất lịch sử.</source>
        <translation>Codex-Chatverlauf; beim Löschen geht der Verlauf verloren.</translation>
    </message>
    <message>
        <source>Lịch sử chat Codex đã lưu trữ.</source>
        <translation>Archivierter Codex-Chatverlauf.</translation>
    </message>
    <message>
        <source>Ảnh Codex sinh ra; có thể bạn còn dùng.</source>
        <translation>Von Codex erzeugte Bilder; Sie verwenden sie möglicherweise noch.</translation>
    </message>
    <message>
        <source>Cấu hình + lịch sử Codex.</source>
        <translation>Codex-Konfiguration und -Verlauf.</translation>
    </message>
    <message>
        <source>Workspace WorkBuddy; có thể chứa dữ liệu làm việc.</source>
        <translation>WorkBuddy-Arbeitsbereich; kann Arbeitsdaten enthalten.</translation>
    </message>
    <message>
        <source>Binary công cụ; xoá thì phải cài lại.</source>
        <translation>Binärdateien von Werkzeugen; nach dem Löschen müssen sie neu installiert werden.</translation>
    </message>
    <message>
        <source>Log WorkBuddy; thường xoá được, trừ khi đang debug.</source>
        <translation>WorkBuddy-Protokolle; meist sicher zu löschen, außer Sie sind gerade bei der Fehlersuche.</translation>
    </message>
    <message>
        <source>Các bản Ruby; xoá sẽ hỏng CocoaPods/Fastlane nếu đang dựa vào.</source>
        <translation>Ruby-Versionen; durch das Löschen funktionieren CocoaPods/Fastlane nicht mehr, falls sie darauf angewiesen sind.</translation>
    </message>
    <message>
        <source>File tải về; tự xem lại từng file.</source>
        <translation>Heruntergeladene Dateien; prüfen Sie jede Datei selbst.</translation>
    </message>
    <message>
        <source>Dữ liệu MS Office; chỉ xoá nếu đã gỡ Office.</source>
        <translation>MS-Office-Daten; nur löschen, wenn Office deinstalliert wurde.</translation>
    </message>
    <message>
        <source>Cache/media Telegram; xoá trong app Telegram gọn hơn.</source>
        <translation>Telegram-Cache/-Medien; sauberer ist das Löschen in der Telegram-Anwendung selbst.</translation>
    </message>
    <message>
        <source>Gói Dart/Flutter global (gồm tool đã `pub global activate`).</source>
        <translation>Globale Dart-/Flutter-Pakete (einschließlich Werkzeugen aus `pub global activate`).</translation>
    </message>
    <message>
        <source>Repo spec CocoaPods; tải lại được nhưng chậm.</source>
        <translation>CocoaPods-Spec-Repository; kann erneut heruntergeladen werden, aber langsam.</translation>
    </message>
    <message>
        <source>Tài liệu cá nhân.</source>
        <translation>Persönliche Dokumente.</translation>
    </message>
    <message>
        <source>File trên Desktop.</source>
        <translation>Dateien auf dem Schreibtisch.</translation>
    </message>
    <message>
        <source>Ảnh / Photos Library.</source>
        <translation>Ihre Bilder.</translation>
    </message>
    <message>
        <source>Thư viện nhạc.</source>
        <translation>Musiksammlung.</translation>
    </message>
    <message>
        <source>Mật khẩu &amp; chứng chỉ.</source>
        <translation>Passwörter und Zertifikate.</translation>
    </message>
    <message>
        <source>iCloud Drive; xoá là mất dữ liệu trên cloud.</source>
        <translation>Cloud-Speicher; beim Löschen gehen Daten in der Cloud verloren.</translation>
    </message>
    <message>
        <source>Hộp thư cục bộ.</source>
        <translation>Lokale Postfächer.</translation>
    </message>
    <message>
        <source>Tin nhắn iMessage.</source>
        <translation>iMessage-Nachrichten.</translation>
    </message>
    <message>
        <source>Cài đặt của mọi ứng dụng.</source>
        <translation>Einstellungen aller Anwendungen.</translation>
    </message>
    <message>
        <source>Bookmark/lịch sử Safari.</source>
        <translation>Safari-Lesezeichen/-Verlauf.</translation>
    </message>
    <message>
        <source>Khoá SSH.</source>
        <translation>SSH-Schlüssel.</translation>
    </message>
    <message>
        <source>Khoá GPG.</source>
        <translation>GPG-Schlüssel.</translation>
    </message>
    <message>
        <source>Cấu hình công cụ dòng lệnh.</source>
        <translation>Einstellungen aller Desktop-Anwendungen und Befehlszeilenwerkzeuge.</translation>
    </message>
    <message>
        <source>Cấu hình, memory, lịch sử Claude Code.</source>
        <translation>Konfiguration, Gedächtnis und Verlauf von Claude Code.</translation>
    </message>
    <message>
        <source>Dữ liệu build Xcode trong /private/tmp. Xcode có thể tạo lại khi build.</source>
        <translation>Xcode-Build-Daten in /tmp. Xcode kann sie beim Build neu erstellen.</translation>
    </message>
    <message>
        <source>Tệp tạm của bạn trong /private/tmp (macOS dọn khi khởi động lại); kiểm tra trước — chỉ chuyển vào Thùng rác.</source>
        <translation>Ihre temporären Dateien in /tmp (das System leert sie meist beim Neustart); vorher prüfen – wird nur in den Papierkorb verschoben.</translation>
    </message>
    <message>
        <source> Tạm khoá vì thư mục có thể đang được dùng hoặc vừa thay đổi trong 15 phút qua.</source>
        <translation> Vorerst gesperrt, da der Ordner möglicherweise verwendet wird oder in den letzten 15 Minuten geändert wurde.</translation>
    </message>
    <message numerus="yes">
        <source>%n năm trước</source>
        <translation>
            <numerusform>vor %n Jahr</numerusform>
            <numerusform>vor %n Jahren</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n tháng trước</source>
        <translation>
            <numerusform>vor %n Monat</numerusform>
            <numerusform>vor %n Monaten</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n tuần trước</source>
        <translation>
            <numerusform>vor %n Woche</numerusform>
            <numerusform>vor %n Wochen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n ngày trước</source>
        <translation>
            <numerusform>vor %n Tag</numerusform>
            <numerusform>vor %n Tagen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n giờ trước</source>
        <translation>
            <numerusform>vor %n Stunde</numerusform>
            <numerusform>vor %n Stunden</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n phút trước</source>
        <translation>
            <numerusform>vor %n Minute</numerusform>
            <numerusform>vor %n Minuten</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n giây trước</source>
        <translation>
            <numerusform>vor %n Sekunde</numerusform>
            <numerusform>vor %n Sekunden</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>sau %n năm nữa</source>
        <translation>
            <numerusform>in %n Jahr</numerusform>
            <numerusform>in %n Jahren</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>sau %n tháng nữa</source>
        <translation>
            <numerusform>in %n Monat</numerusform>
            <numerusform>in %n Monaten</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>sau %n tuần nữa</source>
        <translation>
            <numerusform>in %n Woche</numerusform>
            <numerusform>in %n Wochen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>sau %n ngày nữa</source>
        <translation>
            <numerusform>in %n Tag</numerusform>
            <numerusform>in %n Tagen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>sau %n giờ nữa</source>
        <translation>
            <numerusform>in %n Stunde</numerusform>
            <numerusform>in %n Stunden</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>sau %n phút nữa</source>
        <translation>
            <numerusform>in %n Minute</numerusform>
            <numerusform>in %n Minuten</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>sau %n giây nữa</source>
        <translation>
            <numerusform>in %n Sekunde</numerusform>
            <numerusform>in %n Sekunden</numerusform>
        </translation>
    </message>
    <message>
        <source>vừa xong</source>
        <translation>gerade eben</translation>
    </message>
    <message>
        <source>AN TOÀN</source>
        <translation>SICHER</translation>
    </message>
    <message>
        <source>CÂN NHẮC</source>
        <translation>PRÜFEN</translation>
    </message>
    <message>
        <source>KHÔNG XOÁ</source>
        <translation>NICHT LÖSCHEN</translation>
    </message>
    <message>
        <source>KHÔNG TẮT</source>
        <translation>NICHT DEAKTIVIEREN</translation>
    </message>
    <message>
        <source>Cache build Xcode</source>
        <translation>Xcode-Build-Cache</translation>
    </message>
    <message>
        <source>Bản lưu trữ Xcode</source>
        <translation>Xcode-Archive</translation>
    </message>
    <message>
        <source>Dữ liệu máy ảo iOS</source>
        <translation>iOS-Simulatordaten</translation>
    </message>
    <message>
        <source>Nhật ký ứng dụng</source>
        <translation>Anwendungsprotokolle</translation>
    </message>
    <message>
        <source>Bộ nhớ đệm</source>
        <translation>Cache</translation>
    </message>
    <message>
        <source>Thùng rác của ổ %1 — xoá vĩnh viễn.</source>
        <translation>Papierkorb des Laufwerks %1 – wird endgültig gelöscht.</translation>
    </message>
    <message>
        <source>Không đọc được mục “%1” trong cài đặt; giá trị cũ đã được cất sang “%2”.</source>
        <translation>„%1“ in den Einstellungen konnte nicht gelesen werden; der alte Wert „%2“ wurde beibehalten.</translation>
    </message>
    <message>
        <source>Không đọc được %1; tệp cũ đã được cất sang %2.</source>
        <translation>%1 konnte nicht gelesen werden; die alte Datei wurde nach %2 verschoben.</translation>
    </message>
    <message>
        <source>Không khởi chạy được quét tệp lớn. Hãy thử lại.</source>
        <translation>Die Suche nach großen Dateien konnte nicht gestartet werden. Bitte versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>Đang sao chép sang ổ ngoài…</source>
        <translation>Wird auf das externe Laufwerk kopiert …</translation>
    </message>
    <message>
        <source> Nếu bản sao đã được tạo ở %1, hãy kiểm tra trong Finder; Vantrel không tự xoá bản sao đó.</source>
        <translation> Falls unter %1 eine Kopie angelegt wurde, prüfen Sie sie im Dateimanager; Vantrel löscht diese Kopie nicht selbst.</translation>
    </message>
    <message>
        <source>Đã chuyển. Backup còn trên ổ chính nên chưa giải phóng dung lượng. Hãy kiểm tra ứng dụng trước khi dọn backup bên dưới.</source>
        <translation>Verschoben. Die Sicherung liegt noch auf dem Hauptlaufwerk, daher wurde noch kein Speicherplatz frei. Prüfen Sie Ihre Anwendungen, bevor Sie unten die Sicherung bereinigen.</translation>
    </message>
    <message>
        <source>Đã chuyển backup vào Thùng rác. Dọn Thùng rác khi bạn muốn giải phóng dung lượng.</source>
        <translation>Die Sicherung wurde in den Papierkorb verschoben. Leeren Sie den Papierkorb, wenn Sie den Speicherplatz freigeben möchten.</translation>
    </message>
    <message>
        <source>Đang dọn Thùng rác…</source>
        <translation>Papierkorb wird geleert …</translation>
    </message>
    <message>
        <source>Đang có một thay đổi tệp khác chạy; hãy thử lại khi nó xong.</source>
        <translation>Eine andere Änderung an Dateien läuft gerade; versuchen Sie es erneut, wenn sie beendet ist.</translation>
    </message>
    <message>
        <source>Khác (%1)</source>
        <translation>Sonstiges (%1)</translation>
    </message>
    <message>
        <source>Đã trong giỏ</source>
        <translation>Im Löschkorb</translation>
    </message>
    <message>
        <source>Thư mục</source>
        <translation>Ordner</translation>
    </message>
    <message>
        <source>Gói</source>
        <translation>Paket</translation>
    </message>
    <message>
        <source>Tệp AppImage: gỡ = chuyển tệp vào Thùng rác.</source>
        <translation>AppImage-Datei: Beim Deinstallieren wird die Datei in den Papierkorb verschoben.</translation>
    </message>
    <message>
        <source>Thư mục ứng dụng: gỡ = chuyển cả thư mục vào Thùng rác.</source>
        <translation>Anwendungsordner: Beim Deinstallieren wird der ganze Ordner in den Papierkorb verschoben.</translation>
    </message>
    <message>
        <source>Flatpak %1: gỡ bằng Flatpak (không qua Thùng rác).</source>
        <translation>Flatpak %1: wird mit Flatpak entfernt (nicht über den Papierkorb).</translation>
    </message>
    <message>
        <source>Gói %1 của hệ thống: Vantrel không tự gỡ. Lệnh gỡ: %2</source>
        <translation>Systempaket %1: Vantrel entfernt es nicht. Befehl zum Entfernen: %2</translation>
    </message>
    <message>
        <source>Snap %1: Vantrel không tự gỡ. Lệnh gỡ: %2</source>
        <translation>Snap %1: Vantrel entfernt es nicht. Befehl zum Entfernen: %2</translation>
    </message>
    <message>
        <source>Không rõ cách cài: Vantrel không gỡ ứng dụng này.</source>
        <translation>Unbekannte Installation: Vantrel deinstalliert diese Anwendung nicht.</translation>
    </message>
    <message>
        <source>Ổ NGOÀI · %1</source>
        <translation>EXTERN · %1</translation>
    </message>
    <message>
        <source>Mở cuối: </source>
        <translation>Zuletzt geöffnet: </translation>
    </message>
    <message>
        <source>Chưa đo đầy đủ</source>
        <translation>Nicht vollständig gemessen</translation>
    </message>
    <message>
        <source>Tất cả</source>
        <translation>Alle</translation>
    </message>
    <message>
        <source>Chưa dùng (&gt;6 tháng)</source>
        <translation>Unbenutzt (&gt;6 Monate)</translation>
    </message>
    <message>
        <source>Còn sót</source>
        <translation>Überreste</translation>
    </message>
    <message>
        <source>Theo nhà phát hành</source>
        <translation>Nach Herausgeber</translation>
    </message>
    <message>
        <source>Chưa yêu cầu ứng dụng thoát được. Hãy lưu tài liệu, thoát app rồi thử lại.</source>
        <translation>Die Anwendung konnte nicht zum Beenden aufgefordert werden. Speichern Sie Ihre Dokumente, beenden Sie die Anwendung und versuchen Sie es dann erneut.</translation>
    </message>
    <message>
        <source>Đang chờ %1 đóng. Nếu app hỏi lưu tài liệu, hãy hoàn tất trong app đó.</source>
        <translation>Warten, bis %1 geschlossen ist. Falls die Anwendung zum Speichern von Dokumenten auffordert, erledigen Sie das in der Anwendung.</translation>
    </message>
    <message>
        <source>Đã yêu cầu %1 dừng; ứng dụng không thể hỏi lưu tài liệu nên dữ liệu chưa lưu có thể mất. Đang chờ ứng dụng đóng…</source>
        <translation>%1 wurde zum Beenden aufgefordert; die Anwendung kann nicht zum Speichern von Dokumenten auffordern, daher können ungesicherte Änderungen verloren gehen. Warten, bis die Anwendung geschlossen ist …</translation>
    </message>
    <message>
        <source>Chưa tiếp tục gỡ. Ứng dụng có thể vẫn đang chờ lưu tài liệu; hãy kiểm tra rồi thử lại.</source>
        <translation>Deinstallation nicht fortgesetzt. Die Anwendung wartet möglicherweise noch auf das Speichern von Dokumenten; prüfen Sie das und versuchen Sie es dann erneut.</translation>
    </message>
    <message>
        <source>Đã dừng chờ. Ứng dụng chưa bị gỡ; yêu cầu thoát đã gửi không thể thu hồi.</source>
        <translation>Warten beendet. Die Anwendung wurde nicht deinstalliert; die bereits gesendete Beenden-Anforderung kann nicht zurückgenommen werden.</translation>
    </message>
    <message>
        <source>%1 đang chạy</source>
        <translation>%1 läuft</translation>
    </message>
    <message>
        <source>Cần thoát ứng dụng trước khi gỡ. Thoát ngay? (dữ liệu chưa lưu trong ứng dụng có thể mất)</source>
        <translation>Die Anwendung muss vor der Deinstallation beendet werden. Jetzt beenden? (ungesicherte Daten in der Anwendung können verloren gehen)</translation>
    </message>
    <message>
        <source>Thoát và tiếp tục…</source>
        <translation>Beenden und fortfahren …</translation>
    </message>
    <message>
        <source>Gỡ %1?</source>
        <translation>%1 deinstallieren?</translation>
    </message>
    <message>
        <source>Gỡ</source>
        <translation>Deinstallieren</translation>
    </message>
    <message>
        <source>Chuyển tệp liên quan</source>
        <translation>Zugehörige Dateien verschieben</translation>
    </message>
    <message>
        <source> %1 là một liên kết: chỉ liên kết vào Thùng rác, còn thư mục thật %2 vẫn giữ nguyên và không giải phóng chỗ.</source>
        <translation> %1 ist eine Verknüpfung: Nur die Verknüpfung kommt in den Papierkorb; der eigentliche Ordner %2 bleibt unverändert und es wird kein Speicherplatz frei.</translation>
    </message>
    <message>
        <source>Đang gỡ %1…</source>
        <translation>%1 wird deinstalliert …</translation>
    </message>
    <message>
        <source>Đang chuyển %1 vào Thùng rác…</source>
        <translation>%1 wird in den Papierkorb verschoben …</translation>
    </message>
    <message>
        <source>Không gỡ được %1 bằng Flatpak. Dữ liệu liên quan chưa bị thay đổi. %2</source>
        <translation>%1 konnte nicht mit Flatpak deinstalliert werden. Zugehörige Daten wurden nicht verändert. %2</translation>
    </message>
    <message>
        <source>Không gỡ được %1. Dữ liệu liên quan chưa bị thay đổi. Hãy mở ứng dụng trong Finder và kiểm tra quyền truy cập. %2</source>
        <translation>%1 konnte nicht deinstalliert werden. Zugehörige Daten wurden nicht verändert. Öffnen Sie den Ordner der Anwendung im Dateimanager und prüfen Sie seine Zugriffsrechte. %2</translation>
    </message>
    <message>
        <source>Đây là dữ liệu đoán là còn sót — bạn đã xem lý do từng mục chưa? Vẫn lấy lại được từ Thùng rác.</source>
        <translation>Bei diesen Daten wird nur vermutet, dass es Überreste sind – haben Sie die Begründung zu jedem Element gelesen? Sie lassen sich weiterhin aus dem Papierkorb wiederherstellen.</translation>
    </message>
    <message>
        <source>Chuyển</source>
        <translation>Verschieben</translation>
    </message>
    <message>
        <source>Đang chuyển dữ liệu còn sót vào Thùng rác…</source>
        <translation>Überreste werden in den Papierkorb verschoben …</translation>
    </message>
    <message>
        <source>CÒN SÓT?</source>
        <translation>ÜBERREST?</translation>
    </message>
    <message>
        <source>Application Support không khớp app nào đã cài — có thể còn sót sau khi gỡ.</source>
        <translation>Anwendungsdaten, die zu keiner installierten Anwendung passen – womöglich Überreste einer Deinstallation.</translation>
    </message>
    <message>
        <source>Cache của app không còn cài.</source>
        <translation>Cache einer Anwendung, die nicht mehr installiert ist.</translation>
    </message>
    <message>
        <source>Tệp cài đặt của app không còn cài.</source>
        <translation>Einstellungen einer Anwendung, die nicht mehr installiert ist.</translation>
    </message>
    <message>
        <source>Dữ liệu sandbox của app không còn cài — kiểm tra nếu app từng lưu tài liệu.</source>
        <translation>Sandbox-Daten einer Anwendung, die nicht mehr installiert ist – prüfen Sie sie, falls die Anwendung Dokumente gespeichert hat.</translation>
    </message>
    <message>
        <source>Trạng thái cửa sổ của app không còn cài.</source>
        <translation>Fensterzustand einer Anwendung, die nicht mehr installiert ist.</translation>
    </message>
    <message>
        <source>Dữ liệu &amp; cài đặt của app; mất khi gỡ (cài lại sẽ như mới).</source>
        <translation>Anwendungsdaten und Einstellungen; gehen beim Entfernen verloren (eine Neuinstallation beginnt von vorn).</translation>
    </message>
    <message>
        <source>Cache của app; xoá được khi đã gỡ app.</source>
        <translation>Anwendungs-Cache; kann nach der Deinstallation der Anwendung gelöscht werden.</translation>
    </message>
    <message>
        <source>Log của app.</source>
        <translation>Anwendungsprotokolle.</translation>
    </message>
    <message>
        <source>Dữ liệu sandbox của app — có thể chứa tài liệu tạo trong app, hãy kiểm tra.</source>
        <translation>Sandbox-Daten der Anwendung – können in der Anwendung erstellte Dokumente enthalten; bitte prüfen.</translation>
    </message>
    <message>
        <source>Tiến trình nền tự chạy khi đăng nhập của app; nên gỡ cùng app.</source>
        <translation>Hintergrundprozess der Anwendung, der bei der Anmeldung startet; am besten zusammen mit der Anwendung entfernen.</translation>
    </message>
    <message>
        <source>Tệp cài đặt của app; chỉ có ích nếu cài lại.</source>
        <translation>Einstellungsdatei der Anwendung; nur bei einer Neuinstallation nützlich.</translation>
    </message>
    <message>
        <source>Cài đặt theo máy của app.</source>
        <translation>Rechnerspezifische Einstellungen der Anwendung.</translation>
    </message>
    <message>
        <source>Dữ liệu dùng chung giữa các app cùng hãng; bỏ chọn nếu còn app khác của hãng này.</source>
        <translation>Gemeinsame Daten der Anwendungen eines Herstellers; abwählen, falls eine andere Anwendung dieses Herstellers installiert bleibt.</translation>
    </message>
    <message>
        <source>Trạng thái cửa sổ đã lưu.</source>
        <translation>Gespeicherter Fensterzustand.</translation>
    </message>
    <message>
        <source>Cookie/dữ liệu web của app.</source>
        <translation>Cookies/Webdaten der Anwendung.</translation>
    </message>
    <message>
        <source>Dữ liệu WebKit của app.</source>
        <translation>WebKit-Daten der Anwendung.</translation>
    </message>
    <message>
        <source>Cookie của app.</source>
        <translation>Cookies der Anwendung.</translation>
    </message>
    <message>
        <source>Vị trí của ứng dụng đã thay đổi.</source>
        <translation>Der Speicherort der Anwendung hat sich geändert.</translation>
    </message>
    <message>
        <source>Flatpak vẫn còn thấy ứng dụng sau khi gỡ.</source>
        <translation>Flatpak findet die Anwendung nach der Deinstallation noch.</translation>
    </message>
    <message>
        <source>Không rõ ứng dụng được cài bằng cách nào.</source>
        <translation>Es ist nicht bekannt, wie die Anwendung installiert wurde.</translation>
    </message>
    <message>
        <source>Không rõ</source>
        <translation>Unbekannt</translation>
    </message>
    <message>
        <source>Chọn</source>
        <translation>Auswählen</translation>
    </message>
    <message>
        <source>Đã dừng tìm trùng lặp.</source>
        <translation>Suche nach Duplikaten angehalten.</translation>
    </message>
    <message>
        <source>Không duyệt hết được thư mục (quá sâu hoặc thiếu tài nguyên); có thể còn bản trùng chưa tìm thấy.</source>
        <translation>Der Ordner konnte nicht vollständig durchsucht werden (zu tief verschachtelt oder keine Ressourcen mehr); einige Duplikate wurden eventuell nicht gefunden.</translation>
    </message>
    <message>
        <source>Mỗi nhóm cần giữ ít nhất một bản.</source>
        <translation>In jeder Gruppe muss mindestens eine Kopie bleiben.</translation>
    </message>
    <message>
        <source>Chuyển khoảng %1 vào Thùng rác. Kiểm tra lại bản giữ trước khi xử lý. Chỉ giải phóng chỗ sau khi dọn Thùng rác.</source>
        <translation>Verschiebt etwa %1 in den Papierkorb. Prüfen Sie die behaltenen Kopien, bevor Sie fortfahren. Der Speicherplatz wird erst beim Leeren des Papierkorbs frei.</translation>
    </message>
    <message>
        <source>Chuyển vào Thùng rác</source>
        <translation>In den Papierkorb verschieben</translation>
    </message>
    <message>
        <source>Đang kiểm tra lại nội dung trước khi chuyển vào Thùng rác…</source>
        <translation>Inhalt wird vor dem Verschieben in den Papierkorb erneut geprüft …</translation>
    </message>
    <message>
        <source>hệ thống</source>
        <translation>System</translation>
    </message>
    <message>
        <source>PID %1 · không phản hồi</source>
        <translation>PID %1 · reagiert nicht</translation>
    </message>
    <message>
        <source>

Dịch vụ hệ thống: macOS sẽ hỏi mật khẩu quản trị (Vantrel không thấy mật khẩu).
Lệnh sẽ chạy:
</source>
        <translation>

Systemdienst: polkit fragt nach einem Administratorpasswort (Vantrel sieht es nie).
Auszuführender Befehl:
</translation>
    </message>
    <message>
        <source>Tắt</source>
        <translation>Ausschalten</translation>
    </message>
    <message>
        <source>
Dịch vụ sẽ dừng ngay và không tự chạy khi đăng nhập; bật lại được bất cứ lúc nào.</source>
        <translation>
Der Dienst wird jetzt beendet und startet nicht mehr bei der Anmeldung; Sie können ihn jederzeit wieder einschalten.</translation>
    </message>
    <message>
        <source>Bật</source>
        <translation>Einschalten</translation>
    </message>
    <message>
        <source>Gỡ %1 khỏi Login Items?</source>
        <translation>%1 aus den Autostart-Anwendungen entfernen?</translation>
    </message>
    <message>
        <source>App không bị xoá, chỉ không tự mở khi đăng nhập. macOS có thể hỏi quyền Automation lần đầu.</source>
        <translation>Die Anwendung wird nicht gelöscht, sie öffnet sich nur nicht mehr bei der Anmeldung: Der Eintrag wird durch eine Kopie in ~/.config/autostart ausgeblendet.</translation>
    </message>
    <message>
        <source>Buộc thoát</source>
        <translation>Sofort beenden</translation>
    </message>
    <message>
        <source>Thoát</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Buộc thoát ngay — dữ liệu chưa lưu sẽ mất.</source>
        <translation>Jetzt sofort beenden – ungesicherte Daten gehen verloren.</translation>
    </message>
    <message>
        <source>App sẽ được yêu cầu thoát (có thể hỏi lưu tài liệu).</source>
        <translation>Die Anwendung wird zum Beenden aufgefordert (sie fragt eventuell, ob Dokumente gespeichert werden sollen).</translation>
    </message>
    <message>
        <source>Login Items</source>
        <translation>Autostart-Anwendungen</translation>
    </message>
    <message>
        <source>Launch Agents</source>
        <translation>Hintergrunddienste</translation>
    </message>
    <message>
        <source>Ứng dụng treo</source>
        <translation>Nicht reagierende Anwendungen</translation>
    </message>
    <message>
        <source>Tiêu tốn tài nguyên</source>
        <translation>Größte Ressourcenverbraucher</translation>
    </message>
    <message>
        <source>Đã huỷ — không thay đổi gì.</source>
        <translation>Abgebrochen – nichts wurde geändert.</translation>
    </message>
    <message>
        <source>Đã tắt %1 (không tự chạy lại khi khởi động).</source>
        <translation>%1 ausgeschaltet (startet beim Hochfahren nicht mehr).</translation>
    </message>
    <message>
        <source>Đã tắt %1.</source>
        <translation>%1 ausgeschaltet.</translation>
    </message>
    <message>
        <source>Đã bật lại %1.</source>
        <translation>%1 wieder eingeschaltet.</translation>
    </message>
    <message>
        <source>Không thực hiện được %1: %2. Có thể sao chép lệnh và tự chạy trong Terminal.</source>
        <translation>%1 konnte nicht geändert werden: %2. Sie können den Befehl kopieren und selbst in einem Terminal ausführen.</translation>
    </message>
    <message>
        <source>Chưa hoàn tất thay đổi %1. Một phần cài đặt có thể đã được áp dụng; hãy kiểm tra trạng thái vừa tải lại.</source>
        <translation>Die Änderung an %1 wurde nicht abgeschlossen. Ein Teil davon wurde eventuell übernommen; prüfen Sie den soeben neu geladenen Zustand.</translation>
    </message>
    <message>
        <source>Gỡ lỗi: %1 — dùng System Settings → Login Items.</source>
        <translation>Entfernen fehlgeschlagen: %1 – verwenden Sie die Einstellungen für Autostart-Anwendungen Ihrer Arbeitsumgebung.</translation>
    </message>
    <message>
        <source>Đã gỡ %1 khỏi Login Items (app vẫn còn).</source>
        <translation>%1 wurde aus den Autostart-Anwendungen entfernt (die Anwendung bleibt installiert).</translation>
    </message>
    <message>
        <source>Đã yêu cầu %1 dừng; ứng dụng không thể hỏi lưu tài liệu nên dữ liệu chưa lưu có thể mất.</source>
        <translation>%1 wurde zum Beenden aufgefordert; die Anwendung kann nicht zum Speichern ihrer Dokumente auffordern, daher können ungesicherte Änderungen verloren gehen.</translation>
    </message>
    <message>
        <source>Đã chép lệnh</source>
        <translation>Befehl kopiert</translation>
    </message>
    <message>
        <source>Sao chép lệnh sudo</source>
        <translation>sudo-Befehl kopieren</translation>
    </message>
    <message>
        <source>SSH agent — git/ssh cần để dùng khoá.</source>
        <translation>SSH-Agent – git/ssh brauchen ihn, um Ihre Schlüssel zu verwenden.</translation>
    </message>
    <message>
        <source>Cho phép truy cập không giám sát; tắt nếu không cần người khác điều khiển máy.</source>
        <translation>Erlaubt unbeaufsichtigten Zugriff; ausschalten, sofern niemand sonst diesen Rechner steuern muss.</translation>
    </message>
    <message>
        <source>Chưa phân loại — tra tên trước khi tắt.</source>
        <translation>Nicht eingestuft – schlagen Sie den Namen nach, bevor Sie ihn ausschalten.</translation>
    </message>
    <message>
        <source>Chip</source>
        <translation>Prozessor</translation>
    </message>
    <message>
        <source>%1 (%2 hiệu năng + %3 tiết kiệm)</source>
        <translation>%1 (%2 Leistungs- + %3 Effizienzkerne)</translation>
    </message>
    <message>
        <source>Nhân CPU</source>
        <translation>CPU-Kerne</translation>
    </message>
    <message>
        <source>Bộ nhớ</source>
        <translation>Arbeitsspeicher</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Modell</translation>
    </message>
    <message>
        <source>Hệ điều hành</source>
        <translation>Betriebssystem</translation>
    </message>
    <message>
        <source>Màn hình</source>
        <translation>Bildschirm</translation>
    </message>
    <message>
        <source>Đang sạc</source>
        <translation>Wird geladen</translation>
    </message>
    <message>
        <source>Cắm sạc, không sạc</source>
        <translation>Angeschlossen, lädt nicht</translation>
    </message>
    <message>
        <source>Dùng pin</source>
        <translation>Akkubetrieb</translation>
    </message>
    <message>
        <source>Trạng thái</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Số lần sạc</source>
        <translation>Ladezyklen</translation>
    </message>
    <message>
        <source>Dung lượng tối đa</source>
        <translation>Maximale Kapazität</translation>
    </message>
    <message>
        <source>%1%</source>
        <translation>%1 %</translation>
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
        <translation>Heiß</translation>
    </message>
    <message>
        <source>Rất nóng</source>
        <translation>Sehr heiß</translation>
    </message>
    <message>
        <source>Nguy cấp</source>
        <translation>Kritisch</translation>
    </message>
    <message>
        <source>Cảnh báo</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>Đã hơn 1 tuần chưa khởi động lại — nên restart để giải phóng bộ nhớ và áp dụng cập nhật.</source>
        <translation>Seit über einer Woche nicht neu gestartet – starten Sie neu, um Arbeitsspeicher freizugeben und Aktualisierungen anzuwenden.</translation>
    </message>
    <message>
        <source>Ổn — không cần khởi động lại.</source>
        <translation>Alles in Ordnung – kein Neustart nötig.</translation>
    </message>
    <message>
        <source> Restart cũng giải phóng %1 swap trên ổ.</source>
        <translation> Ein Neustart gibt außerdem %1 Auslagerungsspeicher auf dem Laufwerk frei.</translation>
    </message>
    <message>
        <source>Swap đang chiếm %1 trên ổ — khởi động lại để giải phóng.</source>
        <translation>Der Auslagerungsspeicher belegt %1 auf dem Laufwerk – starten Sie neu, um ihn freizugeben.</translation>
    </message>
    <message>
        <source>%1 ngày %2 giờ</source>
        <translation>%1 T %2 Std.</translation>
    </message>
    <message>
        <source>%1 giờ %2 phút</source>
        <translation>%1 Std. %2 Min.</translation>
    </message>
    <message>
        <source>%1 phút</source>
        <translation>%1 Min.</translation>
    </message>
    <message>
        <source>trống / %1</source>
        <translation>frei / %1</translation>
    </message>
    <message>
        <source>ÁP LỰC: %1</source>
        <translation>SPEICHERDRUCK: %1</translation>
    </message>
    <message>
        <source>Swap: %1 trên ổ · đang dùng %2</source>
        <translation>Auslagerungsspeicher: %1 auf dem Laufwerk · %2 belegt</translation>
    </message>
    <message>
        <source>Swap lớn: RAM thiếu nên macOS ghi ra ổ. Không xoá tay được — khởi động lại máy để giải phóng, hoặc thoát ứng dụng nặng ở %1 → %2.</source>
        <translation>Großer Auslagerungsspeicher: Der Arbeitsspeicher wurde knapp, daher hat Linux Daten auf das Laufwerk ausgelagert. Er kann nicht von Hand gelöscht werden – starten Sie den Rechner neu, um ihn freizugeben, oder beenden Sie speicherhungrige Anwendungen unter %1 → %2.</translation>
    </message>
    <message>
        <source>Cần giải phóng RAM: thoát ứng dụng ở trang %1 → %2.</source>
        <translation>Um Arbeitsspeicher freizugeben, beenden Sie Anwendungen auf der Seite %1 → %2.</translation>
    </message>
    <message>
        <source>Rảnh %1%</source>
        <translation>Leerlauf %1 %</translation>
    </message>
    <message>
        <source>Load trung bình: %1 · %2 · %3 (1/5/15 phút, %4 lõi)</source>
        <translation>Durchschnittslast: %1 · %2 · %3 (1/5/15 Minuten, %4 Kerne)</translation>
    </message>
    <message>
        <source>NHIỆT: %1</source>
        <translation>TEMPERATUR: %1</translation>
    </message>
    <message>
        <source>Không đọc được cảm biến — hiện trạng thái nhiệt của macOS.</source>
        <translation>Kein Sensor lesbar – der thermische Zustand des Systems wird angezeigt.</translation>
    </message>
    <message>
        <source>Nhiệt độ = cao nhất các cảm biến lõi CPU. Xanh &lt;80°C · vàng 80–90 · đỏ ≥90. macOS: %1.</source>
        <translation>Temperatur = höchster Sensorwert der CPU-Kerne. Grün &lt;80 °C · Gelb 80–90 · Rot ≥90. System: %1.</translation>
    </message>
    <message>
        <source>Đang dọn…</source>
        <translation>Wird geleert …</translation>
    </message>
    <message>
        <source>Chưa đọc đầy đủ</source>
        <translation>Nicht vollständig gelesen</translation>
    </message>
    <message>
        <source>Đang tính…</source>
        <translation>Wird gemessen …</translation>
    </message>
    <message>
        <source>Trống</source>
        <translation>Leer</translation>
    </message>
    <message>
        <source>%1 dùng · %2 trống</source>
        <translation>%1 belegt · %2 frei</translation>
    </message>
    <message>
        <source>Không tháo được %1: %2 (có app đang dùng ổ?)</source>
        <translation>%1 konnte nicht ausgeworfen werden: %2 (verwendet eine Anwendung das Laufwerk?)</translation>
    </message>
    <message>
        <source>Đã tháo %1.</source>
        <translation>%1 ausgeworfen.</translation>
    </message>
    <message>
        <source>Ổ đĩa sắp đầy</source>
        <translation>Laufwerk fast voll</translation>
    </message>
    <message>
        <source>Ổ đĩa còn ít chỗ</source>
        <translation>Speicherplatz wird knapp</translation>
    </message>
    <message>
        <source>%1 còn %2 trống (%3%). Bấm để mở Dọn dẹp.</source>
        <translation>%1 hat %2 frei (%3 %). Klicken, um „Bereinigen“ zu öffnen.</translation>
    </message>
    <message>
        <source>Đã đến lúc dọn Thùng rác!</source>
        <translation>Zeit, den Papierkorb zu leeren!</translation>
    </message>
    <message>
        <source>Thùng rác đang chiếm %1, vượt giới hạn %2 GB bạn đặt.</source>
        <translation>Der Papierkorb belegt %1 und überschreitet damit die von Ihnen festgelegte Grenze von %2 GB.</translation>
    </message>
    <message>
        <source>Đã lâu chưa kiểm tra ổ đĩa</source>
        <translation>Laufwerk länger nicht geprüft</translation>
    </message>
    <message>
        <source>Lần quét gần nhất cách đây %1 ngày. Bấm để xem dung lượng tăng ở đâu.</source>
        <translation>Der letzte Scan ist %1 Tage her. Klicken, um zu sehen, wo der belegte Platz gewachsen ist.</translation>
    </message>
    <message>
        <source>CPU rất nóng</source>
        <translation>CPU sehr heiß</translation>
    </message>
    <message>
        <source>CPU nóng</source>
        <translation>CPU heiß</translation>
    </message>
    <message>
        <source>Nhiệt độ CPU %1°C. Bấm để xem ứng dụng dùng nhiều tài nguyên.</source>
        <translation>CPU-Temperatur %1 °C. Klicken, um die Anwendungen mit dem höchsten Ressourcenverbrauch zu sehen.</translation>
    </message>
    <message>
        <source>%1 còn %2 trống / %3.</source>
        <translation>%1 hat %2 von %3 frei.</translation>
    </message>
    <message>
        <source>Thoát %1?</source>
        <translation>%1 beenden?</translation>
    </message>
    <message>
        <source>Xoá VĨNH VIỄN nội dung:
</source>
        <translation>Den Inhalt ENDGÜLTIG löschen von:
</translation>
    </message>
    <message>
        <source>
Không lấy lại được.</source>
        <translation>
Dies kann nicht rückgängig gemacht werden.</translation>
    </message>
    <message>
        <source>Xoá vĩnh viễn</source>
        <translation>Endgültig löschen</translation>
    </message>
    <message>
        <source>Tháo %1?</source>
        <translation>%1 auswerfen?</translation>
    </message>
    <message>
        <source>%1 trống / %2</source>
        <translation>%1 frei / %2</translation>
    </message>
    <message>
        <source>%1 trống · áp lực %2</source>
        <translation>%1 frei · Speicherdruck %2</translation>
    </message>
    <message>
        <source>Swap %1 trên ổ — restart để giải phóng</source>
        <translation>Auslagerungsspeicher %1 auf dem Laufwerk – zum Freigeben neu starten</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>%1% tải</source>
        <translation>%1 % Last</translation>
    </message>
    <message>
        <source> — nên khởi động lại</source>
        <translation> – Neustart empfohlen</translation>
    </message>
    <message>
        <source>↓ %1   ↑ %2</source>
        <translation>↓ %1   ↑ %2</translation>
    </message>
    <message>
        <source>Chưa quét rác</source>
        <translation>Noch kein Scan</translation>
    </message>
    <message>
        <source>Dọn tới %1 rác an toàn</source>
        <translation>Bis zu %1 sicherer Datenmüll zum Bereinigen</translation>
    </message>
    <message>
        <source>
---
Tạo bởi Vantrel. Mức AN TOÀN: xoá nội dung vĩnh viễn; CÂN NHẮC: chỉ chuyển vào Thùng rác; KHÔNG XOÁ: khoá.
</source>
        <translation>
---
Erstellt von Vantrel. Stufe SICHER: Inhalte endgültig gelöscht; PRÜFEN: nur in den Papierkorb verschoben; NICHT LÖSCHEN: gesperrt.
</translation>
    </message>
    <message>
        <source># Báo cáo Vantrel — %1

</source>
        <translation># Vantrel-Bericht – %1

</translation>
    </message>
    <message>
        <source>## Ổ đĩa

- %1: %2 dùng / %3, trống %4
</source>
        <translation>## Laufwerke

- %1: %2 belegt / %3, %4 frei
</translation>
    </message>
    <message>
        <source>- Cập nhật dung lượng: %1
</source>
        <translation>- Speicherplatz aktualisiert: %1
</translation>
    </message>
    <message>
        <source>Chưa đo</source>
        <translation>Nicht gemessen</translation>
    </message>
    <message>
        <source>- Các phần dưới được thu thập ở những thời điểm riêng, không phải một ảnh chụp đồng thời.
</source>
        <translation>- Die folgenden Abschnitte wurden zu verschiedenen Zeitpunkten erfasst, nicht als eine Momentaufnahme.
</translation>
    </message>
    <message>
        <source>- Thay đổi dung lượng trống %1 ngày: %2%3
</source>
        <translation>- Änderung des freien Speicherplatzes über %1 Tage: %2%3
</translation>
    </message>
    <message>
        <source>- %1 (%2): trống %3 / %4
</source>
        <translation>- %1 (%2): %3 frei / %4
</translation>
    </message>
    <message>
        <source>
## Phân loại theo quy tắc</source>
        <translation>
## Einstufung nach Regeln</translation>
    </message>
    <message>
        <source> (chưa quét)</source>
        <translation> (nicht gescannt)</translation>
    </message>
    <message>
        <source> (quét %1, ngưỡng ≥ %2 MB)</source>
        <translation> (gescannt %1, Schwellenwert ≥ %2 MB)</translation>
    </message>
    <message>
        <source>

| Mức | Tổng |
|---|---|
</source>
        <translation>

| Stufe | Gesamt |
|---|---|
</translation>
    </message>
    <message>
        <source>Chưa quét</source>
        <translation>Nicht gescannt</translation>
    </message>
    <message>
        <source>
### %1

| Đường dẫn | Dung lượng | Lý do |
|---|---|---|
</source>
        <translation>
### %1

| Pfad | Größe | Grund |
|---|---|---|
</translation>
    </message>
    <message>
        <source> (còn sót?)</source>
        <translation> (Überrest?)</translation>
    </message>
    <message>
        <source>
## Tệp lớn
</source>
        <translation>
## Große Dateien
</translation>
    </message>
    <message>
        <source>Đang quét lại; phần dưới là kết quả trước đó nếu có.
</source>
        <translation>Wird erneut gescannt; unten steht ggf. das vorherige Ergebnis.
</translation>
    </message>
    <message>
        <source>Quét thất bại, chưa có kết quả mới.
</source>
        <translation>Der Scan ist fehlgeschlagen; noch kein neues Ergebnis.
</translation>
    </message>
    <message>
        <source>Chưa quét.
</source>
        <translation>Nicht gescannt.
</translation>
    </message>
    <message>
        <source>Quét: %1 · ngưỡng ≥ %2 MB · trong thư mục cá nhân, bỏ ~/Library.
</source>
        <translation>Gescannt: %1 · Schwellenwert ≥ %2 MB · im persönlichen Ordner, ohne Papierkorb.
</translation>
    </message>
    <message>
        <source>Quét chưa đầy đủ; một số thư mục có thể thiếu quyền đọc.
</source>
        <translation>Unvollständiger Scan; für einige Ordner fehlt eventuell die Leseberechtigung.
</translation>
    </message>
    <message>
        <source>Không tìm thấy tệp trong phạm vi quét này.
</source>
        <translation>In diesem Scan wurden keine Dateien gefunden.
</translation>
    </message>
    <message>
        <source>Top 20 của kết quả quét, không áp dụng bộ lọc đang xem.

| Tệp | Dung lượng | Mở cuối |
|---|---|---|
</source>
        <translation>Die 20 größten aus dem Scan-Ergebnis, ohne die aktiven Filter.

| Datei | Größe | Zuletzt geöffnet |
|---|---|---|
</translation>
    </message>
    <message>
        <source>
## Ứng dụng
</source>
        <translation>
## Anwendungen
</translation>
    </message>
    <message>
        <source>Đang đọc lại; phần dưới là kết quả trước đó nếu có.
</source>
        <translation>Wird erneut gelesen; unten steht ggf. das vorherige Ergebnis.
</translation>
    </message>
    <message>
        <source>Chưa đọc danh sách.
</source>
        <translation>Die Liste wurde nicht gelesen.
</translation>
    </message>
    <message>
        <source>Đọc danh sách: %1. Bao gồm kết quả trên mọi ổ đã đọc, không áp dụng bộ lọc giao diện.
</source>
        <translation>Liste gelesen: %1. Enthält Ergebnisse aller gelesenen Laufwerke, ohne die aktiven Filter.
</translation>
    </message>
    <message>
        <source>- Một số dung lượng chưa đo đầy đủ; tổng có thể thiếu.
</source>
        <translation>- Einige Größen sind nicht vollständig gemessen; die Summe ist eventuell zu niedrig.
</translation>
    </message>
    <message>
        <source>
## Giỏ chờ xoá (%1)

</source>
        <translation>
## Löschkorb (%1)

</translation>
    </message>
    <message>
        <source>Đọc được</source>
        <translation>Lesbar</translation>
    </message>
    <message>
        <source>Chưa đọc được hoặc không tồn tại</source>
        <translation>Noch nicht lesbar oder nicht vorhanden</translation>
    </message>
    <message>
        <source>Xem Thùng rác…</source>
        <translation>Papierkorb anzeigen …</translation>
    </message>
    <message>
        <source>Bỏ qua</source>
        <translation>Ignorieren</translation>
    </message>
    <message>
        <source>Đang xử lý dữ liệu</source>
        <translation>Daten werden verarbeitet</translation>
    </message>
    <message>
        <source>Hãy đợi tác vụ hoàn tất trước khi thoát Vantrel.</source>
        <translation>Bitte warten Sie, bis die Aufgabe abgeschlossen ist, bevor Sie Vantrel beenden.</translation>
    </message>
    <message>
        <source>Ngôn ngữ</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>Theo hệ thống</source>
        <translation>Wie das System</translation>
    </message>
    <message>
        <source>Áp dụng khi mở lại app</source>
        <translation>Gilt nach dem erneuten Öffnen der Anwendung</translation>
    </message>
    <message>
        <source>Thư mục cha</source>
        <translation>Übergeordneter Ordner</translation>
    </message>
    <message>
        <source>Làm mới</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <source>Không có trình quản lý tệp nào mở được %1.</source>
        <translation>Kein Dateimanager konnte %1 anzeigen.</translation>
    </message>
    <message>
        <source>Cảnh báo nền (menu bar)</source>
        <translation>Warnungen im Hintergrund (Systembereich)</translation>
    </message>
    <message>
        <source>Kiểm tra 60 giây/lần</source>
        <translation>Prüft alle 60 Sekunden</translation>
    </message>
    <message>
        <source>Thông báo đang bị macOS chặn</source>
        <translation>Benachrichtigungen werden von der Arbeitsumgebung blockiert</translation>
    </message>
    <message>
        <source>Các tuỳ chọn bên dưới vẫn được lưu. Cho phép Vantrel gửi thông báo trong Cài đặt hệ thống để nhận cảnh báo.</source>
        <translation>Die folgenden Optionen bleiben gespeichert. Erlauben Sie Vantrel in den Benachrichtigungseinstellungen Ihrer Arbeitsumgebung, Benachrichtigungen zu senden, um Warnungen zu erhalten.</translation>
    </message>
    <message>
        <source>Cho phép thông báo để nhận cảnh báo ổ đầy và lời nhắc bạn đã bật. Bạn có thể đổi lựa chọn bất cứ lúc nào.</source>
        <translation>Erlauben Sie Benachrichtigungen, um die eingeschalteten Warnungen bei vollem Laufwerk und Erinnerungen zu erhalten. Sie können das jederzeit ändern.</translation>
    </message>
    <message>
        <source>Cho phép thông báo…</source>
        <translation>Benachrichtigungen erlauben …</translation>
    </message>
    <message>
        <source>Đã cho phép thông báo</source>
        <translation>Benachrichtigungen erlaubt</translation>
    </message>
    <message>
        <source>Ổ đĩa đã đầy</source>
        <translation>Laufwerk ist voll</translation>
    </message>
    <message>
        <source>Cảnh báo khi trống &lt; %1%</source>
        <translation>Warnen, wenn frei &lt; %1 %</translation>
    </message>
    <message>
        <source>Nghiêm trọng khi &lt; %1%</source>
        <translation>Kritisch bei &lt; %1 %</translation>
    </message>
    <message>
        <source>hoặc &lt; %1 GB</source>
        <translation>oder &lt; %1 GB</translation>
    </message>
    <message>
        <source>Nhắc quét lại khi đã lâu chưa kiểm tra</source>
        <translation>An einen neuen Scan erinnern, wenn der letzte länger her ist</translation>
    </message>
    <message>
        <source>Sau %1 ngày</source>
        <translation>Nach %1 Tagen</translation>
    </message>
    <message>
        <source>Thùng rác quá đầy (kiểm tra 5 phút/lần)</source>
        <translation>Papierkorb zu voll (alle 5 Minuten geprüft)</translation>
    </message>
    <message>
        <source>Báo khi Thùng rác &gt; %1 GB</source>
        <translation>Warnen, wenn der Papierkorb &gt; %1 GB</translation>
    </message>
    <message>
        <source>Nhiệt độ CPU (báo khi 3 lần đọc liên tiếp vượt ngưỡng, im 30 phút trừ khi lên đỏ)</source>
        <translation>CPU-Temperatur (warnt nach 3 Messungen in Folge über dem Schwellenwert, danach 30 Minuten Ruhe, außer es wird rot)</translation>
    </message>
    <message>
        <source>Cảnh báo ≥ %1°C</source>
        <translation>Warnung ≥ %1 °C</translation>
    </message>
    <message>
        <source>Nghiêm trọng ≥ %1°C</source>
        <translation>Kritisch ≥ %1 °C</translation>
    </message>
    <message>
        <source>Mở cùng máy</source>
        <translation>Bei der Anmeldung öffnen</translation>
    </message>
    <message>
        <source>Không đặt được (app ký ad-hoc có thể bị chặn): %1</source>
        <translation>Konnte nicht geändert werden (eine ad hoc signierte Anwendung wird eventuell blockiert): %1</translation>
    </message>
    <message>
        <source>Đã bật mở cùng máy.</source>
        <translation>„Bei der Anmeldung öffnen“ ist eingeschaltet.</translation>
    </message>
    <message>
        <source>Đã tắt (hoặc chờ duyệt trong System Settings → Login Items).</source>
        <translation>Ausgeschaltet (oder noch nicht in der Autostart-Liste).</translation>
    </message>
    <message>
        <source>Chế độ:</source>
        <translation>Modus:</translation>
    </message>
    <message>
        <source>Đơn giản</source>
        <translation>Einfach</translation>
    </message>
    <message>
        <source>Chuyên sâu</source>
        <translation>Ausführlich</translation>
    </message>
    <message>
        <source>Đơn giản: không tự quét khi mở app. Chuyên sâu: quét toàn bộ lần đầu và hiện đủ công cụ.</source>
        <translation>Einfach: kein automatischer Scan beim Öffnen der Anwendung. Ausführlich: beim ersten Mal ein vollständiger Scan, alle Werkzeuge werden angezeigt.</translation>
    </message>
    <message>
        <source>Bản đồ dung lượng:</source>
        <translation>Belegungskarte:</translation>
    </message>
    <message>
        <source>Biểu đồ vòng</source>
        <translation>Ringdiagramm</translation>
    </message>
    <message>
        <source>Dạng ô (treemap)</source>
        <translation>Kacheldiagramm</translation>
    </message>
    <message>
        <source>Ngôn ngữ:</source>
        <translation>Sprache:</translation>
    </message>
    <message>
        <source>Ngôn ngữ đã chọn sẽ áp dụng khi mở lại Vantrel.</source>
        <translation>Die gewählte Sprache gilt, wenn Vantrel erneut geöffnet wird.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Ngôn ngữ sẽ áp dụng khi mở lại app</source>
        <translation>Die Sprache gilt nach dem erneuten Öffnen der Anwendung</translation>
    </message>
    <message>
        <source>Đang xử lý dữ liệu. Hãy đợi tác vụ hoàn tất trước khi khởi động lại Vantrel.</source>
        <translation>Daten werden verarbeitet. Bitte warten Sie, bis die Aufgabe abgeschlossen ist, bevor Sie Vantrel neu starten.</translation>
    </message>
    <message>
        <source>Khởi động lại Vantrel để đổi ngôn ngữ?</source>
        <translation>Vantrel neu starten, um die Sprache zu ändern?</translation>
    </message>
    <message>
        <source>Khởi động lại</source>
        <translation>Neu starten</translation>
    </message>
    <message>
        <source>Kiểm tra quyền truy cập</source>
        <translation>Zugriffsprüfung</translation>
    </message>
    <message>
        <source>Kết quả dưới đây chỉ áp dụng cho các thư mục được thử đọc. macOS có thể bảo vệ riêng Mail, Safari và dữ liệu ứng dụng khác.</source>
        <translation>Die folgenden Ergebnisse gelten nur für die geprüften Ordner: den persönlichen Ordner, den gemeinsamen Cache (~/.cache) und den Papierkorb (~/.local/share/Trash). Andere Ordner können eigene Zugriffsrechte haben.</translation>
    </message>
    <message>
        <source>Đang kiểm tra…</source>
        <translation>Wird geprüft …</translation>
    </message>
    <message>
        <source>Kiểm tra lại</source>
        <translation>Erneut prüfen</translation>
    </message>
    <message>
        <source>Cấp quyền chỉ cho phép kiểm tra; không tự xoá tệp. Sau khi đổi quyền trong macOS, có thể cần mở lại ứng dụng.</source>
        <translation>Die Prüfung liest nur; sie löscht nichts. Klicken Sie nach dem Ändern der Zugriffsrechte eines Ordners auf „Erneut prüfen“.</translation>
    </message>
    <message>
        <source>Vantrel không thu thập, không lưu trữ ngoài máy và không chia sẻ dữ liệu cá nhân của bạn.

• Ứng dụng chỉ dùng Internet để kiểm tra bản cập nhật mới. Bạn có thể tắt trong Cài đặt → Chung; khi tắt, ứng dụng không kết nối Internet. Không có phân tích (analytics), quảng cáo hay SDK bên thứ ba.
• Việc quét thư mục, tính dung lượng và gợi ý dọn dẹp chạy hoàn toàn trên máy của bạn, chỉ trong thư mục bạn đã cấp quyền.
• Dữ liệu duy nhất app lưu là lịch sử dung lượng trống của ổ đĩa (thời điểm, dung lượng trống/tổng) và tuỳ chọn giao diện, lưu cục bộ trong vùng dữ liệu riêng của app. Gỡ app sẽ xoá các dữ liệu này.
• Tệp chỉ bị xoá hoặc chuyển vào Thùng rác khi bạn xác nhận. Quyền truy cập thư mục có thể thu hồi bất cứ lúc nào trong System Settings.</source>
        <translation>Vantrel sammelt keine persönlichen Daten, speichert sie nicht außerhalb Ihres Rechners und gibt sie nicht weiter.

• Diese Version von Vantrel verbindet sich nie mit dem Internet: Sie sucht nicht nach Aktualisierungen, und es gibt keine Analysen, keine Werbung und keine SDKs von Drittanbietern.
• Das Scannen von Ordnern, das Messen von Größen und Bereinigungsvorschläge laufen vollständig auf Ihrem Rechner, nur in den Ordnern, die Ihr Benutzerkonto lesen darf.
• Was die Anwendung auf Ihrem Rechner speichert: den Verlauf des freien Speicherplatzes des Laufwerks (Zeit, freier/gesamter Speicherplatz) und den Scanverlauf (die Größen einiger persönlicher Ordner nach jedem Scan) in ~/.local/share/Vantrel; die Einstellungen sowie die Pfade der Elemente im Löschkorb und der Sicherungen, die beim Verschieben eines Ordners auf ein externes Laufwerk aufbewahrt werden, in ~/.config/Vantrel/Vantrel.ini. Beim Deinstallieren der Anwendung werden diese Dateien nicht entfernt; Sie können sie selbst löschen.
• Dateien werden nur nach Ihrer Bestätigung gelöscht oder in den Papierkorb verschoben. Das Lesen von Ordnern richtet sich nach deren Zugriffsrechten, die Sie jederzeit ändern können.</translation>
    </message>
    <message>
        <source>Chính sách riêng tư</source>
        <translation>Datenschutz</translation>
    </message>
    <message>
        <source>Mở trang web</source>
        <translation>Website öffnen</translation>
    </message>
    <message>
        <source>Đóng</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Cài đặt</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Chung</source>
        <translation>Allgemein</translation>
    </message>
    <message>
        <source>Thông báo</source>
        <translation>Benachrichtigungen</translation>
    </message>
    <message>
        <source>Quyền truy cập</source>
        <translation>Zugriff</translation>
    </message>
    <message>
        <source>Riêng tư</source>
        <translation>Datenschutz</translation>
    </message>
    <message>
        <source>Mạng</source>
        <translation>Netzwerk</translation>
    </message>
    <message>
        <source>Dọn Thùng rác</source>
        <translation>Papierkorb leeren</translation>
    </message>
    <message>
        <source>Thiết bị kết nối</source>
        <translation>Angeschlossene Geräte</translation>
    </message>
    <message>
        <source>Mở Vantrel</source>
        <translation>Vantrel öffnen</translation>
    </message>
    <message>
        <source>Cài đặt cảnh báo</source>
        <translation>Warnungseinstellungen</translation>
    </message>
    <message>
        <source>Thoát hẳn</source>
        <translation>Vollständig beenden</translation>
    </message>
    <message>
        <source>Tự động kiểm tra cập nhật</source>
        <translation>Automatisch nach Aktualisierungen suchen</translation>
    </message>
    <message>
        <source>Vantrel chỉ dùng Internet để kiểm tra bản cập nhật mới. Tắt tuỳ chọn này, ứng dụng sẽ không kết nối Internet.</source>
        <translation>Vantrel nutzt das Internet nur, um nach Aktualisierungen zu suchen. Ist diese Option aus, verbindet sich die Anwendung nicht mit dem Internet.</translation>
    </message>
    <message>
        <source>Kiểm tra cập nhật…</source>
        <translation>Nach Aktualisierungen suchen …</translation>
    </message>
    <message>
        <source>Quay lại</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>CHƯA XÁC ĐỊNH</source>
        <translation>NICHT ERKANNT</translation>
    </message>
    <message>
        <source>TẠM KHOÁ</source>
        <translation>VORERST GESPERRT</translation>
    </message>
    <message>
        <source>Đang được dùng — chưa thể chọn.</source>
        <translation>In Verwendung – noch nicht auswählbar.</translation>
    </message>
    <message>
        <source>Vì sao nhóm này được xếp như vậy:</source>
        <translation>Warum diese Gruppe so eingestuft ist:</translation>
    </message>
    <message>
        <source>Backup đang giữ trên ổ chính</source>
        <translation>Sicherungen auf dem Hauptlaufwerk</translation>
    </message>
    <message>
        <source>Chưa giải phóng dung lượng; giữ backup cho tới khi đã dùng thử ứng dụng.</source>
        <translation>Noch kein Speicherplatz frei; behalten Sie die Sicherung, bis Sie Ihre Anwendungen ausprobiert haben.</translation>
    </message>
    <message>
        <source>Mở backup</source>
        <translation>Sicherung anzeigen</translation>
    </message>
    <message>
        <source>Mở bản sao</source>
        <translation>Kopie anzeigen</translation>
    </message>
    <message>
        <source>Dọn backup…</source>
        <translation>Sicherung bereinigen …</translation>
    </message>
    <message>
        <source>Kết quả</source>
        <translation>Ergebnis</translation>
    </message>
    <message>
        <source>Không có thông tin kết quả.</source>
        <translation>Keine Informationen zum Ergebnis.</translation>
    </message>
    <message>
        <source>Xong</source>
        <translation>Fertig</translation>
    </message>
    <message>
        <source>Chọn tất cả được phép</source>
        <translation>Alle erlaubten auswählen</translation>
    </message>
    <message>
        <source>Bỏ chọn</source>
        <translation>Abwählen</translation>
    </message>
    <message>
        <source>Chưa có gì bị xoá. Trước khi xoá luôn có danh sách chính xác các mục để xem lại và xác nhận.</source>
        <translation>Es wurde nichts gelöscht. Vor jedem Löschen gibt es immer eine genaue Liste der Elemente zum Prüfen und Bestätigen.</translation>
    </message>
    <message>
        <source>Xoá vĩnh viễn các mục bạn đã bỏ vào Thùng rác; không thể tạo lại hoặc khôi phục từ Thùng rác.</source>
        <translation>Löscht die Elemente, die Sie in den Papierkorb gelegt haben, endgültig; sie können weder neu erstellt noch aus dem Papierkorb wiederhergestellt werden.</translation>
    </message>
    <message>
        <source>Xem và chọn</source>
        <translation>Prüfen und auswählen</translation>
    </message>
    <message>
        <source>Dữ liệu được bảo vệ</source>
        <translation>Geschützte Daten</translation>
    </message>
    <message>
        <source>Chưa kiểm tra được</source>
        <translation>Konnte noch nicht geprüft werden</translation>
    </message>
    <message>
        <source>Lần tìm này không thấy mục nào. Điều đó chưa đủ để kết luận máy sạch, vì có thể một số thư mục chưa được cấp quyền đọc.</source>
        <translation>Diese Suche hat keine Elemente gefunden. Das reicht nicht, um auf einen sauberen Rechner zu schließen, da für einige Ordner eventuell kein Lesezugriff gewährt wurde.</translation>
    </message>
    <message>
        <source>Không có mục nào</source>
        <translation>Keine Elemente</translation>
    </message>
    <message>
        <source>• %1 (%2) — %3</source>
        <translation>• %1 (%2) – %3</translation>
    </message>
    <message>
        <source>Bộ nhớ đệm, nhật ký và dữ liệu tạm mà macOS hoặc ứng dụng tự tạo lại khi cần.</source>
        <translation>Caches, Protokolle und temporäre Daten, die das System oder Anwendungen bei Bedarf selbst neu erstellen.</translation>
    </message>
    <message>
        <source>Xoá xong không mất tài liệu cá nhân, nhưng ứng dụng có thể chậm hơn một lần đầu khi tạo lại. Nội dung bị xoá vĩnh viễn, không lấy lại từ Thùng rác.</source>
        <translation>Beim Löschen gehen keine persönlichen Dokumente verloren, aber Anwendungen können einmalig langsamer sein, während sie diese neu erstellen. Die Inhalte werden endgültig gelöscht und können nicht aus dem Papierkorb wiederhergestellt werden.</translation>
    </message>
    <message>
        <source>Cần xem lại</source>
        <translation>Prüfung nötig</translation>
    </message>
    <message>
        <source>Dữ liệu có thể còn hữu ích, ví dụ bản sao lưu thiết bị hoặc dữ liệu công cụ lập trình.</source>
        <translation>Daten, die noch nützlich sein könnten, etwa Gerätesicherungen oder Daten von Entwicklerwerkzeugen.</translation>
    </message>
    <message>
        <source>Chỉ chuyển vào Thùng rác, có thể lấy lại. Nên xem từng mục trước khi quyết định.</source>
        <translation>Wird nur in den Papierkorb verschoben und kann daher wiederhergestellt werden. Prüfen Sie jedes Element, bevor Sie entscheiden.</translation>
    </message>
    <message>
        <source>Được bảo vệ</source>
        <translation>Geschützt</translation>
    </message>
    <message>
        <source>Dữ liệu hệ thống hoặc ứng dụng cần để hoạt động.</source>
        <translation>Daten, die das System oder Anwendungen zum Funktionieren brauchen.</translation>
    </message>
    <message>
        <source>Vantrel không cho xoá các mục này.</source>
        <translation>Vantrel erlaubt nicht, diese Elemente zu löschen.</translation>
    </message>
    <message>
        <source>Xem danh sách</source>
        <translation>Liste anzeigen</translation>
    </message>
    <message>
        <source>Ẩn lý do</source>
        <translation>Gründe ausblenden</translation>
    </message>
    <message>
        <source>Vì sao?</source>
        <translation>Warum?</translation>
    </message>
    <message>
        <source>Ổ đĩa còn %1 trống</source>
        <translation>%1 frei auf dem Laufwerk</translation>
    </message>
    <message>
        <source>Đã dùng %1 trên tổng %2.</source>
        <translation>%1 von %2 belegt.</translation>
    </message>
    <message>
        <source>Đang tìm…</source>
        <translation>Wird gesucht …</translation>
    </message>
    <message>
        <source>Tìm lại</source>
        <translation>Erneut suchen</translation>
    </message>
    <message>
        <source>Tìm những gì đang chiếm chỗ</source>
        <translation>Herausfinden, was Platz belegt</translation>
    </message>
    <message>
        <source>Đã thấy %1 có thể tạo lại, đang tìm tiếp…</source>
        <translation>%1 neu erstellbare Daten gefunden, Suche läuft noch …</translation>
    </message>
    <message>
        <source>Việc này chỉ đọc dung lượng, chưa xoá gì.</source>
        <translation>Es werden nur Größen gelesen; nichts wird gelöscht.</translation>
    </message>
    <message>
        <source>Chỉ để xem. Vantrel không cho xoá các mục này.</source>
        <translation>Nur zur Ansicht. Vantrel erlaubt nicht, diese Elemente zu löschen.</translation>
    </message>
    <message>
        <source>Chọn các mục muốn xử lý. Chưa mục nào được chọn sẵn.</source>
        <translation>Wählen Sie die zu verarbeitenden Elemente. Nichts ist vorab ausgewählt.</translation>
    </message>
    <message>
        <source>Chọn mục để tiếp tục</source>
        <translation>Elemente auswählen, um fortzufahren</translation>
    </message>
    <message>
        <source>Các mục dưới đây được chuyển vào Thùng rác và có thể lấy lại. Dung lượng chỉ được giải phóng khi dọn Thùng rác.</source>
        <translation>Die folgenden Elemente werden in den Papierkorb verschoben und können wiederhergestellt werden. Der Speicherplatz wird erst beim Leeren des Papierkorbs frei.</translation>
    </message>
    <message>
        <source>Nội dung Thùng rác đã chọn sẽ bị xoá vĩnh viễn. Không khôi phục được từ Thùng rác.</source>
        <translation>Der Inhalt des ausgewählten Papierkorbs wird endgültig gelöscht. Er kann nicht aus dem Papierkorb wiederhergestellt werden.</translation>
    </message>
    <message>
        <source>Nội dung các mục dưới đây sẽ bị xoá vĩnh viễn và không lấy lại được từ Thùng rác. Chính các thư mục này vẫn được giữ, ứng dụng sẽ tạo lại nội dung khi cần.</source>
        <translation>Der Inhalt der folgenden Elemente wird endgültig gelöscht und kann nicht aus dem Papierkorb wiederhergestellt werden. Die Ordner selbst bleiben erhalten; Anwendungen erstellen ihren Inhalt bei Bedarf neu.</translation>
    </message>
    <message>
        <source>Đã xoá vĩnh viễn ~%1 (đo lại sau khi xoá).</source>
        <translation>~%1 endgültig gelöscht (nach dem Löschen erneut gemessen).</translation>
    </message>
    <message>
        <source>Đã chuyển vào Thùng rác ~%1. Chỗ chỉ được giải phóng khi dọn Thùng rác.</source>
        <translation>~%1 in den Papierkorb verschoben. Der Speicherplatz wird erst beim Leeren des Papierkorbs frei.</translation>
    </message>
    <message>
        <source>Không có mục nào được xử lý.</source>
        <translation>Es wurden keine Elemente verarbeitet.</translation>
    </message>
    <message>
        <source>• %1</source>
        <translation>• %1</translation>
    </message>
    <message>
        <source>Dung lượng trống: %1 → %2 (%3). macOS có thể cập nhật chậm vài giây.</source>
        <translation>Freier Speicherplatz: %1 → %2 (%3). Das System braucht eventuell einige Sekunden, um ihn zu aktualisieren.</translation>
    </message>
    <message>
        <source>Đang xoá %1…</source>
        <translation>%1 wird gelöscht …</translation>
    </message>
    <message>
        <source>Hiện trong Finder</source>
        <translation>Im Dateimanager anzeigen</translation>
    </message>
    <message>
        <source>Đã có trong giỏ</source>
        <translation>Bereits im Löschkorb</translation>
    </message>
    <message>
        <source>Thêm vào giỏ chờ xoá</source>
        <translation>Zum Löschkorb hinzufügen</translation>
    </message>
    <message>
        <source>Xem nhanh</source>
        <translation>Vorschau</translation>
    </message>
    <message>
        <source>Giữ lại</source>
        <translation>Behalten</translation>
    </message>
    <message>
        <source>Đổi thư mục…</source>
        <translation>Ordner wechseln …</translation>
    </message>
    <message>
        <source>Tệp ≥ %1 MB</source>
        <translation>Dateien ≥ %1 MB</translation>
    </message>
    <message>
        <source>Dừng tìm</source>
        <translation>Anhalten</translation>
    </message>
    <message>
        <source>Chỉ nhóm các tệp giống hệt nhau từng byte (so bằng SHA-256). Bỏ qua ~/Library, tệp ẩn và nội dung bên trong gói (.app, thư viện Ảnh).</source>
        <translation>Nur byteweise identische Dateien werden gruppiert (Vergleich per SHA-256). Versteckte Dateien und Ordner werden übersprungen.</translation>
    </message>
    <message>
        <source>Chọn hết, giữ bản mới nhất</source>
        <translation>Alle auswählen, neueste behalten</translation>
    </message>
    <message>
        <source>Không tìm thấy tệp trùng lặp nào.</source>
        <translation>Keine doppelten Dateien gefunden.</translation>
    </message>
    <message>
        <source>Tìm trùng lặp</source>
        <translation>Duplikate suchen</translation>
    </message>
    <message>
        <source>Chuyển vào Thùng rác (%1)</source>
        <translation>In den Papierkorb (%1)</translation>
    </message>
    <message>
        <source>Chọn một ứng dụng để xem tệp liên quan và gỡ sạch.</source>
        <translation>Wählen Sie eine Anwendung, um ihre zugehörigen Dateien zu sehen und sie sauber zu deinstallieren.</translation>
    </message>
    <message>
        <source>App của Apple được ẩn (không gỡ được).</source>
        <translation>Systemanwendungen sind ausgeblendet (sie können nicht deinstalliert werden).</translation>
    </message>
    <message>
        <source>CÂN NHẮC · VÀO THÙNG RÁC</source>
        <translation>PRÜFEN · IN DEN PAPIERKORB</translation>
    </message>
    <message>
        <source>Một số dung lượng chưa đo đầy đủ. Tổng hiển thị có thể thiếu.</source>
        <translation>Einige Größen wurden nicht vollständig gemessen. Die angezeigten Summen sind eventuell zu niedrig.</translation>
    </message>
    <message>
        <source>Dữ liệu liên quan — tuỳ chọn</source>
        <translation>Zugehörige Daten – optional</translation>
    </message>
    <message>
        <source>Mặc định chỉ gỡ ứng dụng. Chọn thêm dữ liệu nếu bạn muốn bỏ cả cài đặt hoặc tài liệu trong app; có thể để lại để dùng khi cài lại.</source>
        <translation>Standardmäßig wird nur die Anwendung deinstalliert. Wählen Sie auch Daten aus, wenn Sie ihre Einstellungen oder Dokumente ebenfalls entfernen möchten; für eine Neuinstallation können Sie sie behalten.</translation>
    </message>
    <message>
        <source>Không tìm thấy tệp liên quan.</source>
        <translation>Keine zugehörigen Dateien gefunden.</translation>
    </message>
    <message>
        <source>Gỡ ứng dụng</source>
        <translation>Deinstallieren</translation>
    </message>
    <message>
        <source>%1 · v%2</source>
        <translation>%1 · v%2</translation>
    </message>
    <message>
        <source>Ổ ngoài: %1 — gỡ app giải phóng ổ ngoài; tệp liên quan ~/Library vẫn nằm ở ổ chính</source>
        <translation>Externes Laufwerk: %1 – das Deinstallieren gibt Platz auf dem externen Laufwerk frei; zugehörige Dateien im persönlichen Ordner bleiben auf dem Hauptlaufwerk</translation>
    </message>
    <message>
        <source>Ổ chính: %1</source>
        <translation>Hauptlaufwerk: %1</translation>
    </message>
    <message>
        <source>TỆP LIÊN QUAN %1</source>
        <translation>ZUGEHÖRIGE DATEIEN %1</translation>
    </message>
    <message>
        <source>Gỡ = app + tệp đã chọn vào Thùng rác. Tổng ~%1</source>
        <translation>Deinstallieren = Anwendung + ausgewählte Dateien in den Papierkorb. Gesamt ~%1</translation>
    </message>
    <message>
        <source>Đang đọc ứng dụng…</source>
        <translation>Anwendungen werden gelesen …</translation>
    </message>
    <message>
        <source>Không có app nào quá 6 tháng chưa mở.</source>
        <translation>Keine Anwendung ist seit über 6 Monaten ungeöffnet.</translation>
    </message>
    <message>
        <source>Không tìm thấy ứng dụng khớp bộ lọc. Hãy thử tên khác hoặc chọn tất cả ổ đĩa.</source>
        <translation>Keine Anwendung passt zum Filter. Versuchen Sie einen anderen Namen oder wählen Sie alle Laufwerke.</translation>
    </message>
    <message>
        <source>ÍT DÙNG</source>
        <translation>SELTEN VERWENDET</translation>
    </message>
    <message>
        <source>Tìm theo tên / bundle id</source>
        <translation>Nach Name / Anwendungs-ID suchen</translation>
    </message>
    <message>
        <source>Đang xử lý…</source>
        <translation>Wird ausgeführt …</translation>
    </message>
    <message>
        <source>Dừng chờ</source>
        <translation>Nicht mehr warten</translation>
    </message>
    <message>
        <source>Ổ:</source>
        <translation>Laufwerk:</translation>
    </message>
    <message>
        <source>Dữ liệu còn sót của app đã gỡ</source>
        <translation>Überreste entfernter Anwendungen</translation>
    </message>
    <message>
        <source>Đoán theo tên/bundle id không khớp app nào đã cài — CÂN NHẮC, chỉ chuyển vào Thùng rác.</source>
        <translation>Erraten anhand von Namen/Anwendungs-IDs, die zu keiner installierten Anwendung passen – PRÜFEN, wird nur in den Papierkorb verschoben.</translation>
    </message>
    <message>
        <source>Hiện mục &lt; 1 MB</source>
        <translation>Elemente &lt; 1 MB anzeigen</translation>
    </message>
    <message>
        <source>Một số mục chưa đọc đầy đủ; dung lượng bằng 0 không được dùng để kết luận chúng rỗng.</source>
        <translation>Einige Elemente konnten nicht vollständig gelesen werden; eine Größe von 0 bedeutet nicht, dass sie leer sind.</translation>
    </message>
    <message>
        <source>Hiện lựa chọn</source>
        <translation>Ausgewählte anzeigen</translation>
    </message>
    <message>
        <source>Bỏ chọn tất cả</source>
        <translation>Alle abwählen</translation>
    </message>
    <message>
        <source>Đang tìm dữ liệu còn sót…</source>
        <translation>Überreste werden gesucht …</translation>
    </message>
    <message>
        <source>Không có mục nào.</source>
        <translation>Keine Elemente.</translation>
    </message>
    <message>
        <source>Phần cứng</source>
        <translation>Hardware</translation>
    </message>
    <message>
        <source>Pin</source>
        <translation>Akku</translation>
    </message>
    <message>
        <source>tải</source>
        <translation>Last</translation>
    </message>
    <message>
        <source>3 phút gần nhất</source>
        <translation>Letzte 3 Minuten</translation>
    </message>
    <message>
        <source>Dùng nhiều CPU nhất</source>
        <translation>Höchste CPU-Nutzung</translation>
    </message>
    <message>
        <source>Ứng dụng / tiến trình</source>
        <translation>Anwendung / Prozess</translation>
    </message>
    <message>
        <source>% CPU</source>
        <translation>% CPU</translation>
    </message>
    <message>
        <source>Đang đọc…</source>
        <translation>Wird gelesen …</translation>
    </message>
    <message>
        <source>% tính trên 1 lõi (có thể &gt;100% khi dùng nhiều lõi), gom helper theo app. Cập nhật 6 giây/lần.</source>
        <translation>% eines Kerns (kann 100 % übersteigen, wenn mehrere Kerne genutzt werden), Hilfsprozesse sind ihrer Anwendung zugeordnet. Alle 6 Sekunden aktualisiert.</translation>
    </message>
    <message>
        <source>Bộ nhớ (RAM)</source>
        <translation>Arbeitsspeicher (RAM)</translation>
    </message>
    <message>
        <source>Top app</source>
        <translation>Top-Anwendungen</translation>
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
        <translation>Alle 2 Sekunden aus den Schnittstellenzählern des Kernels (/sys/class/net) berechnet, alle Schnittstellen außer Loopback. Keine Netzwerkaufrufe nach außen.</translation>
    </message>
    <message>
        <source>Đo lại mỗi 30 giây khi trang đang mở</source>
        <translation>Wird alle 30 Sekunden neu gemessen, solange die Seite geöffnet ist</translation>
    </message>
    <message>
        <source>Khởi động lại: menu Apple → Restart. App không tự restart máy.</source>
        <translation>Zum Neustarten: Ausschaltmenü Ihrer Arbeitsumgebung → Neu starten. Die Anwendung startet den Rechner nie selbst neu.</translation>
    </message>
    <message>
        <source>Không có ổ tháo được nào.</source>
        <translation>Keine Wechsellaufwerke.</translation>
    </message>
    <message>
        <source>Đóng các tệp đang mở trên ổ trước. Không tháo được nếu app còn dùng ổ.</source>
        <translation>Schließen Sie zuerst die auf dem Laufwerk geöffneten Dateien. Es kann nicht ausgeworfen werden, solange eine Anwendung es noch verwendet.</translation>
    </message>
    <message>
        <source>CHƯA PHÂN LOẠI</source>
        <translation>NICHT EINGESTUFT</translation>
    </message>
    <message>
        <source>ĐANG CHẠY</source>
        <translation>LÄUFT</translation>
    </message>
    <message>
        <source>BẬT</source>
        <translation>AN</translation>
    </message>
    <message>
        <source>ĐÃ TẮT</source>
        <translation>AUS</translation>
    </message>
    <message>
        <source>Cần quyền quản trị — macOS sẽ hỏi mật khẩu</source>
        <translation>Erfordert Administratorrechte – polkit fragt nach einem Passwort</translation>
    </message>
    <message>
        <source>Gỡ khỏi danh sách</source>
        <translation>Aus der Liste entfernen</translation>
    </message>
    <message>
        <source>Tự mở khi đăng nhập; gỡ khỏi danh sách không gỡ app, mở tay vẫn chạy.</source>
        <translation>Öffnet sich bei der Anmeldung; das Entfernen aus der Liste deinstalliert die Anwendung nicht, sie läuft weiterhin, wenn man sie von Hand öffnet.</translation>
    </message>
    <message>
        <source>Dịch vụ nền (launchd)</source>
        <translation>Hintergrunddienste (systemd)</translation>
    </message>
    <message>
        <source>Bỏ qua com.apple.*. Mục ~/Library tắt/bật ngay; mục /Library/* cần quyền quản trị: macOS sẽ hỏi mật khẩu rồi app chạy giúp (có sẵn nút sao chép lệnh nếu bạn muốn tự chạy).</source>
        <translation>Ihre eigenen systemd-Units (~/.config/systemd/user) schalten sofort um; Units in /etc/systemd erfordern Administratorrechte: polkit fragt nach einem Passwort und die Anwendung führt den Befehl für Sie aus (eine Schaltfläche kopiert den Befehl, falls Sie ihn lieber selbst ausführen).</translation>
    </message>
    <message>
        <source>Mở cùng máy (Login Items)</source>
        <translation>Bei der Anmeldung öffnen (Autostart-Anwendungen)</translation>
    </message>
    <message>
        <source>Danh sách từ System Events. App đăng ký qua SMAppService (macOS 13+) có thể không hiện ở đây — xem trong System Settings.</source>
        <translation>Aus den Autostart-Einträgen gelesen (~/.config/autostart und /etc/xdg/autostart). Als systemd-Dienste gestartete Anwendungen werden hier nicht angezeigt – siehe Reiter „Dienste“.</translation>
    </message>
    <message>
        <source>Mở System Settings</source>
        <translation>Autostart-Einstellungen öffnen</translation>
    </message>
    <message>
        <source>Ứng dụng không phản hồi</source>
        <translation>Nicht reagierende Anwendungen</translation>
    </message>
    <message>
        <source>Kiểm tra lại mỗi 3 giây khi tab đang mở. Thử Thoát trước; chỉ Buộc thoát khi app treo hẳn.</source>
        <translation>Wird alle 3 Sekunden erneut geprüft, solange dieser Reiter geöffnet ist. Versuchen Sie zuerst „Beenden“; erzwingen Sie das Beenden nur, wenn die Anwendung wirklich hängt.</translation>
    </message>
    <message>
        <source>Tiêu tốn tài nguyên nhất</source>
        <translation>Größte Ressourcenverbraucher</translation>
    </message>
    <message>
        <source>Gom tiến trình con theo app. Cập nhật mỗi 3 giây khi tab đang mở. Thoát ứng dụng: dữ liệu chưa lưu có thể mất.</source>
        <translation>Unterprozesse sind nach Anwendung gruppiert. Alle 3 Sekunden aktualisiert, solange dieser Reiter geöffnet ist. Beim Beenden einer Anwendung können ungesicherte Daten verloren gehen.</translation>
    </message>
    <message>
        <source>Sắp xếp theo</source>
        <translation>Sortieren nach</translation>
    </message>
    <message>
        <source>CPU của ứng dụng cộng theo các lõi nên có thể vượt 100%; CPU tổng ở trang Hệ thống được chuẩn hoá về 100%.</source>
        <translation>Die CPU-Nutzung einer Anwendung wird über die Kerne summiert und kann daher 100 % übersteigen; die gesamte CPU-Nutzung auf der Seite „System“ ist auf 100 % skaliert.</translation>
    </message>
    <message>
        <source>Không đọc được (cần quyền Automation cho System Events): %1</source>
        <translation>Die Autostart-Anwendungen konnten nicht gelesen werden: %1</translation>
    </message>
    <message>
        <source>Không kiểm tra được app treo trên hệ thống này. Xem Activity Monitor.</source>
        <translation>Nicht reagierende Anwendungen können auf diesem System nicht geprüft werden (dafür ist eine X11-Sitzung nötig). Verwenden Sie die Aufgabenverwaltung des Systems.</translation>
    </message>
    <message>
        <source>Không có app nào bị treo.</source>
        <translation>Keine Anwendung hängt.</translation>
    </message>
    <message>
        <source>Vùng tăng nhiều nhất</source>
        <translation>Am stärksten gewachsene Bereiche</translation>
    </message>
    <message>
        <source>Cần ít nhất 2 lần quét toàn diện cách nhau trên 1 giờ để so sánh. Mỗi lần quét, Vantrel ghi lại kích thước từng vùng (chỉ lưu trên máy này).</source>
        <translation>Für einen Vergleich sind mindestens 2 vollständige Scans im Abstand von über 1 Stunde nötig. Bei jedem Scan speichert Vantrel die Größe jedes Bereichs (nur auf diesem Rechner).</translation>
    </message>
    <message>
        <source>Chỉ so sánh vùng đo được ở cả hai lần. Vùng thiếu dữ liệu không được tính là 0.</source>
        <translation>Verglichen werden nur Bereiche, die beide Male gemessen wurden. Ein Bereich ohne Daten zählt nicht als 0.</translation>
    </message>
    <message>
        <source>Không vùng nào thay đổi quá 50 MB.</source>
        <translation>Kein Bereich hat sich um mehr als 50 MB verändert.</translation>
    </message>
    <message>
        <source>Lịch sử dung lượng trống</source>
        <translation>Verlauf des freien Speicherplatzes</translation>
    </message>
    <message>
        <source>Xuất báo cáo</source>
        <translation>Bericht exportieren</translation>
    </message>
    <message>
        <source>Di chuột lên điểm để xem thời gian và dung lượng. Khoảng trống là lúc không có dữ liệu.</source>
        <translation>Zeigen Sie auf einen Punkt, um Zeit und freien Speicherplatz zu sehen. Lücken sind Zeiten ohne Daten.</translation>
    </message>
    <message>
        <source>Chưa có dữ liệu trong khoảng này. App ghi tối đa một điểm mỗi giờ khi đang chạy.</source>
        <translation>Noch keine Daten in diesem Zeitraum. Die Anwendung erfasst höchstens einen Punkt pro Stunde, solange sie läuft.</translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <translation>%1 · %2</translation>
    </message>
    <message>
        <source>7 ngày</source>
        <translation>7 Tage</translation>
    </message>
    <message>
        <source>30 ngày</source>
        <translation>30 Tage</translation>
    </message>
    <message>
        <source>180 ngày</source>
        <translation>180 Tage</translation>
    </message>
    <message>
        <source>24 giờ</source>
        <translation>24 Stunden</translation>
    </message>
    <message>
        <source>%1 ngày</source>
        <translation>%1 Tage</translation>
    </message>
    <message>
        <source>Chưa đủ dữ liệu</source>
        <translation>Nicht genug Daten</translation>
    </message>
    <message numerus="yes">
        <source>%n điểm trong khoảng đã chọn</source>
        <translation>
            <numerusform>%n Punkt im gewählten Zeitraum</numerusform>
            <numerusform>%n Punkte im gewählten Zeitraum</numerusform>
        </translation>
    </message>
    <message>
        <source>So với lần quét %1</source>
        <translation>Verglichen mit dem Scan %1</translation>
    </message>
    <message>
        <source>Quét dung lượng</source>
        <translation>Speicher scannen</translation>
    </message>
    <message>
        <source>Phân loại theo quy tắc an toàn</source>
        <translation>Nach Sicherheitsregeln eingestuft</translation>
    </message>
    <message>
        <source>Bắt đầu quét</source>
        <translation>Scan starten</translation>
    </message>
    <message>
        <source>Giải phóng nhanh</source>
        <translation>Schnell freigeben</translation>
    </message>
    <message>
        <source>Cache &amp; log an toàn</source>
        <translation>Sichere Caches und Protokolle</translation>
    </message>
    <message>
        <source>KHUYÊN DÙNG</source>
        <translation>EMPFOHLEN</translation>
    </message>
    <message>
        <source>có thể xem xét dọn</source>
        <translation>zum Prüfen und Bereinigen</translation>
    </message>
    <message>
        <source>Xem &amp; dọn ngay</source>
        <translation>Jetzt prüfen und bereinigen</translation>
    </message>
    <message>
        <source>Ổ đĩa &amp; phân vùng đang kết nối</source>
        <translation>Angeschlossene Laufwerke und Partitionen</translation>
    </message>
    <message>
        <source>Quét ổ này</source>
        <translation>Dieses Laufwerk scannen</translation>
    </message>
    <message>
        <source>Rác an toàn xoá được</source>
        <translation>Sicher zu löschen</translation>
    </message>
    <message>
        <source>Cần cân nhắc</source>
        <translation>Prüfung nötig</translation>
    </message>
    <message>
        <source>Không được xoá</source>
        <translation>Darf nicht gelöscht werden</translation>
    </message>
    <message>
        <source>Swap (hết khi restart)</source>
        <translation>Belegter Auslagerungsspeicher auf dem Laufwerk</translation>
    </message>
    <message>
        <source>Hệ thống &amp; dữ liệu khác</source>
        <translation>System und andere Daten</translation>
    </message>
    <message>
        <source>đã dùng / %1 tổng</source>
        <translation>belegt / %1 gesamt</translation>
    </message>
    <message>
        <source>%1 khả dụng (%2%)</source>
        <translation>%1 verfügbar (%2 %)</translation>
    </message>
    <message>
        <source>Lần quét cuối: </source>
        <translation>Letzter Scan: </translation>
    </message>
    <message>
        <source>chưa quét</source>
        <translation>nicht gescannt</translation>
    </message>
    <message numerus="yes">
        <source>%n mục khớp quy tắc</source>
        <translation>
            <numerusform>%n Element entspricht den Regeln</numerusform>
            <numerusform>%n Elemente entsprechen den Regeln</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n thiết bị</source>
        <translation>
            <numerusform>%n Gerät</numerusform>
            <numerusform>%n Geräte</numerusform>
        </translation>
    </message>
    <message>
        <source>Markdown (*.md)</source>
        <translation>Markdown (*.md)</translation>
    </message>
    <message>
        <source>Không ghi được báo cáo: %1</source>
        <translation>Der Bericht konnte nicht geschrieben werden: %1</translation>
    </message>
    <message>
        <source>Đã xuất báo cáo: %1</source>
        <translation>Bericht exportiert: %1</translation>
    </message>
    <message>
        <source>Bỏ khỏi giỏ chờ xoá</source>
        <translation>Aus dem Löschkorb entfernen</translation>
    </message>
    <message>
        <source>Đã có trong giỏ chờ xoá qua %1</source>
        <translation>Bereits über %1 im Löschkorb</translation>
    </message>
    <message>
        <source>Bỏ hết</source>
        <translation>Alle entfernen</translation>
    </message>
    <message>
        <source>Gom từ Bản đồ dung lượng và Tệp lớn để xem lại một chỗ. Xoá = chuyển vào Thùng rác (lấy lại được).</source>
        <translation>Von den Seiten „Belegungskarte“ und „Große Dateien“ gesammelt, um sie an einem Ort zu prüfen. Löschen = in den Papierkorb verschieben (wiederherstellbar).</translation>
    </message>
    <message>
        <source>Giỏ trống — bấm biểu tượng giỏ ở Bản đồ dung lượng hoặc Tệp lớn để thêm.</source>
        <translation>Der Löschkorb ist leer – klicken Sie auf der Seite „Belegungskarte“ oder „Große Dateien“ auf das Korbsymbol, um Elemente hinzuzufügen.</translation>
    </message>
    <message>
        <source>
Vẫn lấy lại được cho tới khi bạn dọn Thùng rác.</source>
        <translation>
Sie können sie zurückholen, bis Sie den Papierkorb leeren.</translation>
    </message>
    <message>
        <source>Chọn tất cả an toàn</source>
        <translation>Alle sicheren auswählen</translation>
    </message>
    <message>
        <source>Đang quét…</source>
        <translation>Wird gescannt …</translation>
    </message>
    <message>
        <source>Cần cân nhắc khi xoá</source>
        <translation>Prüfung nötig</translation>
    </message>
    <message>
        <source>CHUYỂN VÀO THÙNG RÁC</source>
        <translation>KOMMT IN DEN PAPIERKORB</translation>
    </message>
    <message>
        <source>BỊ KHOÁ</source>
        <translation>GESPERRT</translation>
    </message>
    <message>
        <source>Đã chọn %1</source>
        <translation>%1 ausgewählt</translation>
    </message>
    <message>
        <source>Có thể tạo lại: %1 · Thùng rác: %2 · Cân nhắc: %3</source>
        <translation>Neu erstellbar: %1 · Papierkorb: %2 · Zu prüfen: %3</translation>
    </message>
    <message>
        <source>Dọn dẹp ngay (%1)</source>
        <translation>Jetzt bereinigen (%1)</translation>
    </message>
    <message>
        <source>Mục an toàn (%1): xoá VĨNH VIỄN nội dung cache/log, không khôi phục được từ Thùng rác.</source>
        <translation>Sichere Elemente (%1): Die Cache-/Protokollinhalte werden ENDGÜLTIG gelöscht und können nicht aus dem Papierkorb wiederhergestellt werden.</translation>
    </message>
    <message>
        <source>
Mục cần cân nhắc (%1): chuyển vào Thùng rác — dọn Thùng rác mới giải phóng ổ đĩa. Bạn đã xem lý do từng mục chưa?</source>
        <translation>
Zu prüfende Elemente (%1): werden in den Papierkorb verschoben – der Speicherplatz wird erst beim Leeren des Papierkorbs frei. Haben Sie die Begründung zu jedem Element gelesen?</translation>
    </message>
    <message>
        <source>Xoá khoảng %1?</source>
        <translation>Etwa %1 löschen?</translation>
    </message>
    <message>
        <source>Xoá</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>KÍCH THƯỚC:</source>
        <translation>GRÖSSE:</translation>
    </message>
    <message>
        <source>Ngưỡng quét</source>
        <translation>Suchschwelle</translation>
    </message>
    <message>
        <source>MỞ CUỐI:</source>
        <translation>ZULETZT GEÖFFNET:</translation>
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
        <translation>Große Dateien suchen</translation>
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
        <translation>&gt; 3 Monate</translation>
    </message>
    <message>
        <source>&gt; 6 tháng</source>
        <translation>&gt; 6 Monate</translation>
    </message>
    <message>
        <source>&gt; 1 năm</source>
        <translation>&gt; 1 Jahr</translation>
    </message>
    <message>
        <source>Kết quả đang xem: ngưỡng &gt; %1 MB · quét %2</source>
        <translation>Angezeigte Ergebnisse: Schwellenwert &gt; %1 MB · gesucht %2</translation>
    </message>
    <message>
        <source>Ngưỡng chỉ áp dụng khi bấm Quét. Bộ lọc bên dưới áp dụng ngay trên kết quả đã có; lựa chọn của tệp còn tồn tại được giữ lại.</source>
        <translation>Der Schwellenwert gilt nur beim Suchen. Die folgenden Filter wirken sofort auf die vorhandenen Ergebnisse; die Auswahl noch existierender Dateien bleibt erhalten.</translation>
    </message>
    <message>
        <source>Đang tìm tệp lớn…</source>
        <translation>Große Dateien werden gesucht …</translation>
    </message>
    <message>
        <source>Quét chưa đầy đủ. Kiểm tra quyền truy cập; kết quả bên dưới có thể thiếu.</source>
        <translation>Die Suche war unvollständig. Prüfen Sie die Zugriffsrechte; in den folgenden Ergebnissen fehlen eventuell einige Dateien.</translation>
    </message>
    <message>
        <source>Không có tệp nào khớp bộ lọc.</source>
        <translation>Keine Dateien entsprechen den Filtern.</translation>
    </message>
    <message>
        <source>(chỉ tính tệp đang hiện theo bộ lọc)</source>
        <translation>(nur von den Filtern angezeigte Dateien zählen)</translation>
    </message>
    <message>
        <source>Vẫn lấy lại được cho tới khi bạn dọn Thùng rác.</source>
        <translation>Sie können sie zurückholen, bis Sie den Papierkorb leeren.</translation>
    </message>
    <message>
        <source>Bản đồ chưa đọc đầy đủ. Kiểm tra quyền truy cập; thư mục chưa đọc được có thể không xuất hiện.</source>
        <translation>Die Karte wurde nicht vollständig gelesen. Prüfen Sie die Zugriffsrechte; nicht lesbare Ordner fehlen eventuell.</translation>
    </message>
    <message>
        <source>Finder</source>
        <translation>Dateimanager</translation>
    </message>
    <message>
        <source>Quét lại</source>
        <translation>Erneut scannen</translation>
    </message>
    <message>
        <source>Chuyển sang ổ ngoài…</source>
        <translation>Auf externes Laufwerk verschieben …</translation>
    </message>
    <message>
        <source>Bấm ô thư mục để vào sâu · chuột phải: Finder / thêm vào giỏ · viền trắng = đã trong giỏ</source>
        <translation>Auf eine Ordnerkachel klicken, um tiefer zu gehen · Rechtsklick: Dateimanager / zum Löschkorb hinzufügen · weißer Rand = im Löschkorb</translation>
    </message>
    <message>
        <source>Thứ tự dung lượng</source>
        <translation>Nach Größe</translation>
    </message>
    <message>
        <source>Trang này chưa có trong phiên bản này.</source>
        <translation>Diese Seite ist in dieser Version noch nicht verfügbar.</translation>
    </message>
    <message>
        <source>THƯ MỤC</source>
        <translation>ORDNER</translation>
    </message>
    <message>
        <source>Cài đặt…</source>
        <translation>Einstellungen …</translation>
    </message>
    <message>
        <source>DUNG LƯỢNG</source>
        <translation>SPEICHER</translation>
    </message>
    <message>
        <source>DỌN DẸP</source>
        <translation>BEREINIGEN</translation>
    </message>
    <message>
        <source>THEO DÕI</source>
        <translation>ÜBERWACHUNG</translation>
    </message>
    <message>
        <source>Hiểu rõ trước khi dọn</source>
        <translation>Erst prüfen, dann löschen</translation>
    </message>
    <message>
        <source>Ngưỡng ≥ %1 MB</source>
        <translation>Schwellenwert ≥ %1 MB</translation>
    </message>
    <message>
        <source>Không đọc được dung lượng</source>
        <translation>Kapazität nicht lesbar</translation>
    </message>
    <message>
        <source>Dung lượng trống</source>
        <translation>Freier Speicherplatz</translation>
    </message>
    <message>
        <source>Dung lượng ổ khởi động. Màu dùng ngưỡng mặc định: cảnh báo dưới 15%, nghiêm trọng dưới 5% hoặc 10 GB. Bấm để mở Vantrel.</source>
        <translation>Freier Speicherplatz des Laufwerks mit dem persönlichen Ordner. Die Farben verwenden die Standard-Schwellenwerte: Warnung unter 15 %, kritisch unter 5 % oder 10 GB. Klicken, um Vantrel zu öffnen.</translation>
    </message>
    <message>
        <source>Thư mục cá nhân — không có quy tắc, hãy tự kiểm tra trước khi xoá (chuyển vào Thùng rác).</source>
        <translation>Persönlicher Ordner – keine Regel trifft zu, prüfen Sie ihn vor dem Löschen selbst (wird in den Papierkorb verschoben).</translation>
    </message>
    <message>
        <source>MÔI TRƯỜNG LẬP TRÌNH</source>
        <translation>ENTWICKLUNGSUMGEBUNGEN</translation>
    </message>
    <message numerus="yes">
        <source>%n mục lỗi: %1</source>
        <translation>
            <numerusform>%n Element fehlgeschlagen: %1</numerusform>
            <numerusform>%n Elemente fehlgeschlagen: %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>bỏ qua %n thư mục đang được dùng</source>
        <translation>
            <numerusform>%n verwendeter Ordner übersprungen</numerusform>
            <numerusform>%n verwendete Ordner übersprungen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>bỏ qua %n mục: %1</source>
        <translation>
            <numerusform>%n Element übersprungen: %1</numerusform>
            <numerusform>%n Elemente übersprungen: %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source> (+%n lỗi khác)</source>
        <translation>
            <numerusform> (+%n weiterer Fehler)</numerusform>
            <numerusform> (+%n weitere Fehler)</numerusform>
        </translation>
    </message>
    <message>
        <source>Video / project (CapCut, Final Cut).</source>
        <translation>Videos und Videoschnitt-Projekte.</translation>
    </message>
    <message numerus="yes">
        <source>Đang chuyển %n mục vào Thùng rác…</source>
        <translation>
            <numerusform>%n Element wird in den Papierkorb verschoben …</numerusform>
            <numerusform>%n Elemente werden in den Papierkorb verschoben …</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n app · %1</source>
        <translation>
            <numerusform>%n Anwendung · %1</numerusform>
            <numerusform>%n Anwendungen · %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 sẽ được gỡ bằng Flatpak (không qua Thùng rác; cài lại được từ kho Flatpak). %n tệp liên quan đã chọn sẽ vào Thùng rác — còn lấy lại được cho tới khi bạn dọn Thùng rác.</source>
        <translation>
            <numerusform>%1 wird mit Flatpak deinstalliert (nicht über den Papierkorb; kann aus dem Flatpak-Repository erneut installiert werden). %n ausgewählte zugehörige Datei kommt in den Papierkorb – wiederherstellbar, bis Sie den Papierkorb leeren.</numerusform>
            <numerusform>%1 wird mit Flatpak deinstalliert (nicht über den Papierkorb; kann aus dem Flatpak-Repository erneut installiert werden). %n ausgewählte zugehörige Dateien kommen in den Papierkorb – wiederherstellbar, bis Sie den Papierkorb leeren.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Vantrel không tự gỡ gói của hệ thống. Hãy gỡ bằng lệnh %1 (cần mật khẩu của bạn). %n tệp liên quan đã chọn sẽ vào Thùng rác — còn lấy lại được cho tới khi bạn dọn Thùng rác.</source>
        <translation>
            <numerusform>Vantrel entfernt Systempakete nicht selbst. Entfernen Sie es mit dem Befehl %1 (erfordert Ihr Passwort). %n ausgewählte zugehörige Datei kommt in den Papierkorb – wiederherstellbar, bis Sie den Papierkorb leeren.</numerusform>
            <numerusform>Vantrel entfernt Systempakete nicht selbst. Entfernen Sie es mit dem Befehl %1 (erfordert Ihr Passwort). %n ausgewählte zugehörige Dateien kommen in den Papierkorb – wiederherstellbar, bis Sie den Papierkorb leeren.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>App và %n tệp liên quan đã chọn sẽ vào Thùng rác — còn lấy lại được cho tới khi bạn dọn Thùng rác.</source>
        <translation>
            <numerusform>Die Anwendung und %n ausgewählte zugehörige Datei kommen in den Papierkorb – wiederherstellbar, bis Sie den Papierkorb leeren.</numerusform>
            <numerusform>Die Anwendung und %n ausgewählte zugehörige Dateien kommen in den Papierkorb – wiederherstellbar, bis Sie den Papierkorb leeren.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Đã chuyển %n mục liên quan của %1 vào Thùng rác. Gói của ứng dụng vẫn còn: hãy gỡ bằng lệnh %2 (cần mật khẩu của bạn).</source>
        <translation>
            <numerusform>%n zugehöriges Element von %1 wurde in den Papierkorb verschoben. Das Paket der Anwendung bleibt bestehen: Entfernen Sie es mit dem Befehl %2 (erfordert Ihr Passwort).</numerusform>
            <numerusform>%n zugehörige Elemente von %1 wurden in den Papierkorb verschoben. Das Paket der Anwendung bleibt bestehen: Entfernen Sie es mit dem Befehl %2 (erfordert Ihr Passwort).</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Đã gỡ %1 và chuyển %n mục liên quan vào Thùng rác.</source>
        <translation>
            <numerusform>%1 wurde deinstalliert und %n zugehöriges Element wurde in den Papierkorb verschoben.</numerusform>
            <numerusform>%1 wurde deinstalliert und %n zugehörige Elemente wurden in den Papierkorb verschoben.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Đã chuyển liên kết %1 và %n mục liên quan vào Thùng rác — chỉ liên kết được chuyển, thư mục thật %2 vẫn giữ nguyên.</source>
        <translation>
            <numerusform>Die Verknüpfung %1 und %n zugehöriges Element wurden in den Papierkorb verschoben – nur die Verknüpfung wurde verschoben; der eigentliche Ordner %2 bleibt unverändert.</numerusform>
            <numerusform>Die Verknüpfung %1 und %n zugehörige Elemente wurden in den Papierkorb verschoben – nur die Verknüpfung wurde verschoben; der eigentliche Ordner %2 bleibt unverändert.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Đã chuyển %1 và %n mục liên quan vào Thùng rác. Chỉ giải phóng chỗ sau khi dọn Thùng rác.</source>
        <translation>
            <numerusform>%1 und %n zugehöriges Element wurden in den Papierkorb verschoben. Der Speicherplatz wird erst nach dem Leeren des Papierkorbs frei.</numerusform>
            <numerusform>%1 und %n zugehörige Elemente wurden in den Papierkorb verschoben. Der Speicherplatz wird erst nach dem Leeren des Papierkorbs frei.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source> %n mục chưa xử lý được.</source>
        <translation>
            <numerusform> %n Element konnte nicht verarbeitet werden.</numerusform>
            <numerusform> %n Elemente konnten nicht verarbeitet werden.</numerusform>
        </translation>
    </message>
    <message>
        <source>Chuyển “%1” (%2) vào Thùng rác?</source>
        <translation>„%1“ (%2) in den Papierkorb verschieben?</translation>
    </message>
    <message numerus="yes">
        <source>Chuyển %n mục (%1) vào Thùng rác?</source>
        <translation>
            <numerusform>%n Element (%1) in den Papierkorb verschieben?</numerusform>
            <numerusform>%n Elemente (%1) in den Papierkorb verschieben?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Đã chuyển %n mục vào Thùng rác. Chỉ giải phóng chỗ sau khi dọn Thùng rác.</source>
        <translation>
            <numerusform>%n Element wurde in den Papierkorb verschoben. Der Speicherplatz wird erst nach dem Leeren des Papierkorbs frei.</numerusform>
            <numerusform>%n Elemente wurden in den Papierkorb verschoben. Der Speicherplatz wird erst nach dem Leeren des Papierkorbs frei.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source> %n mục lỗi, vẫn giữ trong danh sách.</source>
        <translation>
            <numerusform> %n Element ist fehlgeschlagen und bleibt in der Liste.</numerusform>
            <numerusform> %n Elemente sind fehlgeschlagen und bleiben in der Liste.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n bản · mỗi bản %1</source>
        <translation>
            <numerusform>%n Kopie · je %1</numerusform>
            <numerusform>%n Kopien · je %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Đã duyệt %n tệp…</source>
        <translation>
            <numerusform>%n Datei geprüft …</numerusform>
            <numerusform>%n Dateien geprüft …</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>So sánh nội dung %n tệp cùng kích thước…</source>
        <translation>
            <numerusform>Inhalt von %n gleich großer Datei wird verglichen …</numerusform>
            <numerusform>Inhalt von %n gleich großen Dateien wird verglichen …</numerusform>
        </translation>
    </message>
    <message>
        <source>Chuyển bản trùng lặp “%1” vào Thùng rác?</source>
        <translation>Die doppelte Datei „%1“ in den Papierkorb verschieben?</translation>
    </message>
    <message numerus="yes">
        <source>Chuyển %n tệp trùng lặp vào Thùng rác?</source>
        <translation>
            <numerusform>%n doppelte Datei in den Papierkorb verschieben?</numerusform>
            <numerusform>%n doppelte Dateien in den Papierkorb verschieben?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Đã chuyển %n tệp vào Thùng rác. Chỉ giải phóng chỗ sau khi dọn Thùng rác.</source>
        <translation>
            <numerusform>%n Datei wurde in den Papierkorb verschoben. Der Speicherplatz wird erst beim Leeren des Papierkorbs frei.</numerusform>
            <numerusform>%n Dateien wurden in den Papierkorb verschoben. Der Speicherplatz wird erst beim Leeren des Papierkorbs frei.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source> Bỏ qua %n tệp vì dữ liệu thay đổi, không đọc được hoặc không có quyền.</source>
        <translation>
            <numerusform> %n Datei wurde übersprungen, da sich ihre Daten geändert haben, sie nicht gelesen werden konnte oder der Zugriff verweigert wurde.</numerusform>
            <numerusform> %n Dateien wurden übersprungen, da sich ihre Daten geändert haben, sie nicht gelesen werden konnten oder der Zugriff verweigert wurde.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n tiến trình</source>
        <translation>
            <numerusform>%n Prozess</numerusform>
            <numerusform>%n Prozesse</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>

Quét chưa đầy đủ: %n thư mục không đọc được đầy đủ. Các tổng dưới đây có thể thiếu.
</source>
        <translation>
            <numerusform>

Unvollständiger Scan: %n Ordner konnte nicht vollständig gelesen werden. Die folgenden Summen sind eventuell zu niedrig.
</numerusform>
            <numerusform>

Unvollständiger Scan: %n Ordner konnten nicht vollständig gelesen werden. Die folgenden Summen sind eventuell zu niedrig.
</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>- %n app (không tính app Apple), tổng %1
</source>
        <translation>
            <numerusform>- %n Anwendung (Systemanwendungen nicht mitgezählt), insgesamt %1
</numerusform>
            <numerusform>- %n Anwendungen (Systemanwendungen nicht mitgezählt), insgesamt %1
</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>- Chưa mở &gt; 6 tháng: %n app. App không rõ ngày mở không được tính vào nhóm này.
</source>
        <translation>
            <numerusform>- Seit über 6 Monaten nicht geöffnet: %n Anwendung. Anwendungen mit unbekannter letzter Nutzung sind hier nicht mitgezählt.
</numerusform>
            <numerusform>- Seit über 6 Monaten nicht geöffnet: %n Anwendungen. Anwendungen mit unbekannter letzter Nutzung sind hier nicht mitgezählt.
</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 · %n mục</source>
        <translation>
            <numerusform>%1 · %n Element</numerusform>
            <numerusform>%1 · %n Elemente</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Tiếp tục (%n mục, ~%1)</source>
        <translation>
            <numerusform>Fortfahren (%n Element, ~%1)</numerusform>
            <numerusform>Fortfahren (%n Elemente, ~%1)</numerusform>
        </translation>
    </message>
    <message>
        <source>Chuyển “%1” (~%2) vào Thùng rác?</source>
        <translation>„%1“ (~%2) in den Papierkorb verschieben?</translation>
    </message>
    <message numerus="yes">
        <source>Chuyển %n mục (~%1) vào Thùng rác?</source>
        <translation>
            <numerusform>%n Element (~%1) in den Papierkorb verschieben?</numerusform>
            <numerusform>%n Elemente (~%1) in den Papierkorb verschieben?</numerusform>
        </translation>
    </message>
    <message>
        <source>Xoá vĩnh viễn “%1” (~%2)?</source>
        <translation>„%1“ (~%2) endgültig löschen?</translation>
    </message>
    <message numerus="yes">
        <source>Xoá vĩnh viễn %n mục (~%1)?</source>
        <translation>
            <numerusform>%n Element (~%1) endgültig löschen?</numerusform>
            <numerusform>%n Elemente (~%1) endgültig löschen?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Bỏ qua %n thư mục đang được dùng.</source>
        <translation>
            <numerusform>%n verwendeter Ordner übersprungen.</numerusform>
            <numerusform>%n verwendete Ordner übersprungen.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Bỏ qua %n mục:</source>
        <translation>
            <numerusform>%n Element übersprungen:</numerusform>
            <numerusform>%n Elemente übersprungen:</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n mục chưa xử lý được:</source>
        <translation>
            <numerusform>%n Element konnte nicht verarbeitet werden:</numerusform>
            <numerusform>%n Elemente konnten nicht verarbeitet werden:</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n nhóm · có thể giải phóng %1</source>
        <translation>
            <numerusform>%n Gruppe · %1 freigebbar</numerusform>
            <numerusform>%n Gruppen · %1 freigebbar</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n ứng dụng</source>
        <translation>
            <numerusform>%n Anwendung</numerusform>
            <numerusform>%n Anwendungen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n mục đã chọn đang bị ẩn và sẽ không được xử lý.</source>
        <translation>
            <numerusform>%n ausgewähltes Element ist ausgeblendet und wird nicht verarbeitet.</numerusform>
            <numerusform>%n ausgewählte Elemente sind ausgeblendet und werden nicht verarbeitet.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n mục · %1</source>
        <translation>
            <numerusform>%n Element · %1</numerusform>
            <numerusform>%n Elemente · %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Xoá VĨNH VIỄN nội dung %n thùng rác:
</source>
        <translation>
            <numerusform>Den Inhalt von %n Papierkorb-Ordner ENDGÜLTIG löschen:
</numerusform>
            <numerusform>Den Inhalt von %n Papierkorb-Ordnern ENDGÜLTIG löschen:
</numerusform>
        </translation>
    </message>
    <message>
        <source>Đã dừng quét; kết quả bên dưới chỉ gồm các tệp tìm thấy trước khi dừng.</source>
        <translation>Die Suche wurde angehalten; die folgenden Ergebnisse enthalten nur die Dateien, die bis dahin gefunden wurden.</translation>
    </message>
    <message numerus="yes">
        <source>Đã chọn %n tệp · %1</source>
        <translation>
            <numerusform>%n Datei ausgewählt · %1</numerusform>
            <numerusform>%n Dateien ausgewählt · %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Chuyển “%1” vào Thùng rác?</source>
        <translation>„%1“ in den Papierkorb verschieben?</translation>
    </message>
    <message numerus="yes">
        <source>Chuyển %n tệp vào Thùng rác?</source>
        <translation>
            <numerusform>%n Datei in den Papierkorb verschieben?</numerusform>
            <numerusform>%n Dateien in den Papierkorb verschieben?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Có %n thư mục chưa đọc đầy đủ. Dung lượng quét có thể thiếu; kiểm tra quyền truy cập.</source>
        <translation>
            <numerusform>%n Ordner konnte nicht vollständig gelesen werden. Die gescannten Größen sind eventuell zu niedrig; prüfen Sie die Zugriffsrechte.</numerusform>
            <numerusform>%n Ordner konnten nicht vollständig gelesen werden. Die gescannten Größen sind eventuell zu niedrig; prüfen Sie die Zugriffsrechte.</numerusform>
        </translation>
    </message>
    <message>
        <source>Không lưu được cài đặt vào %1 (%2); thay đổi chưa được lưu.</source>
        <translation>Die Einstellungen konnten nicht in %1 gespeichert werden (%2); die Änderungen sind nicht gespeichert.</translation>
    </message>
    <message>
        <source> Không biết chắc %1 có đang chạy không; hãy tự thoát ứng dụng trước khi tiếp tục.</source>
        <translation> Ob %1 läuft, lässt sich nicht feststellen; beenden Sie die Anwendung selbst, bevor Sie fortfahren.</translation>
    </message>
    <message>
        <source>Tên gói “%1” của %2 không hợp lệ; Vantrel không gỡ ứng dụng này và không đưa ra lệnh gỡ.</source>
        <translation>Der Paketname „%1“ von %2 ist ungültig; Vantrel deinstalliert diese Anwendung nicht und nennt keinen Befehl zum Entfernen.</translation>
    </message>
    <message>
        <source>%1 đã bị dừng trước khi xong.</source>
        <translation>%1 wurde angehalten, bevor es fertig war.</translation>
    </message>
    <message>
        <source>%1 không trả lời kịp thời gian cho phép nên đã bị dừng.</source>
        <translation>%1 wurde nicht in der erlaubten Zeit fertig und wurde angehalten.</translation>
    </message>
    <message>
        <source>%1 in ra quá nhiều nội dung nên đã bị dừng.</source>
        <translation>%1 hat zu viel ausgegeben und wurde angehalten.</translation>
    </message>
    <message>
        <source>Không chạy được %1.</source>
        <translation>%1 konnte nicht ausgeführt werden.</translation>
    </message>
    <message>
        <source>CÂN NHẮC · GỠ BẰNG FLATPAK</source>
        <translation>PRÜFEN · ENTFERNT DURCH FLATPAK</translation>
    </message>
    <message>
        <source>GỠ BẰNG TRÌNH QUẢN LÝ GÓI</source>
        <translation>MIT DER PAKETVERWALTUNG ENTFERNEN</translation>
    </message>
    <message>
        <source>KHÔNG GỠ ĐƯỢC</source>
        <translation>NICHT DEINSTALLIERBAR</translation>
    </message>
    <message>
        <source>Gỡ = Flatpak gỡ app, tệp đã chọn vào Thùng rác. Tổng ~%1</source>
        <translation>Deinstallieren = Flatpak entfernt die Anwendung, gewählte Dateien kommen in den Papierkorb. Gesamt ~%1</translation>
    </message>
    <message>
        <source>Nút Gỡ chỉ chuyển tệp đã chọn vào Thùng rác (~%1); gói gỡ bằng lệnh ở trên.</source>
        <translation>Die Schaltfläche „Deinstallieren“ verschiebt nur die gewählten Dateien in den Papierkorb (~%1); das Paket entfernen Sie mit dem Befehl oben.</translation>
    </message>
    <message>
        <source>Cỡ nhỏ</source>
        <translation>Klein</translation>
    </message>
    <message>
        <source>Cỡ vừa</source>
        <translation>Mittel</translation>
    </message>
    <message>
        <source>TĨNH</source>
        <translation>STATISCH</translation>
    </message>
    <message>
        <source>TỰ SINH</source>
        <translation>GENERIERT</translation>
    </message>
    <message>
        <source>ĐÃ CHẶN</source>
        <translation>MASKIERT</translation>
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
        <translation>VORÜBERGEHEND</translation>
    </message>
    <message>
        <source>LIÊN KẾT</source>
        <translation>VERKNÜPFT</translation>
    </message>
    <message>
        <source>Không có trình quản lý dịch vụ của người dùng (systemd --user) đang chạy; chỉ hiện dịch vụ hệ thống.</source>
        <translation>Kein Dienstmanager des Benutzers (systemd --user) läuft; nur Systemdienste werden angezeigt.</translation>
    </message>
    <message>
        <source>Thành phần của hệ thống; tắt có thể làm máy không khởi động hoặc không đăng nhập được.</source>
        <translation>Teil des Systems; ausgeschaltet startet der Rechner womöglich nicht mehr oder niemand kann sich anmelden.</translation>
    </message>
    <message>
        <source>Quản lý mạng; tắt thì mất kết nối mạng và Wi-Fi.</source>
        <translation>Verwaltet das Netzwerk; ausgeschaltet gehen Netzwerk- und WLAN-Verbindung verloren.</translation>
    </message>
    <message>
        <source>Màn hình đăng nhập; tắt thì không vào được giao diện đồ hoạ.</source>
        <translation>Der Anmeldebildschirm; ausgeschaltet ist die grafische Oberfläche nicht mehr erreichbar.</translation>
    </message>
    <message>
        <source>Máy chủ SSH; tắt thì không đăng nhập từ xa vào máy được.</source>
        <translation>SSH-Server; ausgeschaltet kann sich niemand mehr aus der Ferne anmelden.</translation>
    </message>
    <message>
        <source>Dịch vụ in; tắt thì không in được.</source>
        <translation>Druckdienst; ausgeschaltet kann nicht gedruckt werden.</translation>
    </message>
    <message>
        <source>Bluetooth; tắt thì chuột, bàn phím, tai nghe Bluetooth ngừng.</source>
        <translation>Bluetooth; ausgeschaltet funktionieren Bluetooth-Mäuse, -Tastaturen und -Kopfhörer nicht mehr.</translation>
    </message>
    <message>
        <source>Âm thanh của phiên; tắt thì mất tiếng.</source>
        <translation>Der Ton der Sitzung; ausgeschaltet gibt es keinen Ton.</translation>
    </message>
    <message>
        <source>Đồng bộ tệp; tắt thì tệp ngừng đồng bộ.</source>
        <translation>Dateisynchronisierung; ausgeschaltet werden Dateien nicht mehr abgeglichen.</translation>
    </message>
    <message>
        <source>VPN; tắt thì mất kết nối VPN.</source>
        <translation>VPN; ausgeschaltet geht die VPN-Verbindung verloren.</translation>
    </message>
    <message>
        <source>Chạy gói Snap; tắt thì ứng dụng Snap không chạy.</source>
        <translation>Führt Snap-Pakete aus; ausgeschaltet laufen Snap-Anwendungen nicht.</translation>
    </message>
    <message>
        <source>Thành phần Flatpak; tắt thì ứng dụng Flatpak có thể không chạy hoặc không cập nhật.</source>
        <translation>Teil von Flatpak; ausgeschaltet laufen oder aktualisieren sich Flatpak-Anwendungen womöglich nicht.</translation>
    </message>
    <message>
        <source>Tự kiểm tra/cài cập nhật; vẫn cập nhật tay được.</source>
        <translation>Sucht und installiert Aktualisierungen selbst; manuell aktualisieren geht weiterhin.</translation>
    </message>
    <message>
        <source>Cần quyền quản trị, nhưng máy chưa cài pkexec — hãy sao chép lệnh và tự chạy.</source>
        <translation>Erfordert Administratorrechte, aber pkexec ist nicht installiert — Befehl kopieren und selbst ausführen.</translation>
    </message>
    <message>
        <source>Không mở được cài đặt khởi động: không có công cụ cài đặt của môi trường làm việc hay trình quản lý tệp nào.</source>
        <translation>Die Autostart-Einstellungen lassen sich nicht öffnen: Es gibt weder ein Einstellungswerkzeug der Arbeitsumgebung noch einen Dateimanager.</translation>
    </message>
    <message>
        <source>Thời gian hoạt động</source>
        <translation>Betriebszeit</translation>
    </message>
    <message>
        <source>Tổng quan nhanh</source>
        <translation>Schnellübersicht</translation>
    </message>
    <message>
        <source>Ổ chính</source>
        <translation>Home-Laufwerk</translation>
    </message>
    <message>
        <source>Ổ chính (%1)</source>
        <translation>Home-Laufwerk (%1)</translation>
    </message>
    <message>
        <source>Bộ nhớ đệm chung của ứng dụng</source>
        <translation>Gemeinsamer Anwendungs-Cache</translation>
    </message>
    <message>
        <source>Các dòng cộng lại %1; phần nằm trong nhau không tính hai lần</source>
        <translation>Die Zeilen ergeben zusammen %1; ineinanderliegende Orte werden nur einmal gezählt</translation>
    </message>
    <message>
        <source>Tổng không gồm phần tính ở nhóm khác: %1</source>
        <translation>Die Summe lässt aus, was eine andere Gruppe zählt: %1</translation>
    </message>
    <message>
        <source>gồm %1 trong Thùng rác</source>
        <translation>davon %1 im Papierkorb</translation>
    </message>
    <message>
        <source>không tính %1 trong Thùng rác</source>
        <translation>ohne %1 im Papierkorb</translation>
    </message>
    <message>
        <source>CHƯA CÓ QUY TẮC</source>
        <translation>KEINE REGEL</translation>
    </message>
    <message>
        <source>CÁC MỤC NHỎ HƠN</source>
        <translation>KLEINERE ELEMENTE</translation>
    </message>
    <message>
        <source>Cách dùng:</source>
        <translation>Aufruf:</translation>
    </message>
    <message>
        <source>Không có tuỳ chọn: mở Vantrel, hoặc đưa cửa sổ đang mở lên trước.</source>
        <translation>Ohne Option: öffnet Vantrel oder holt das geöffnete Fenster nach vorn.</translation>
    </message>
    <message>
        <source>Mở Vantrel và quét ổ đĩa.</source>
        <translation>Öffnet Vantrel und durchsucht das Laufwerk.</translation>
    </message>
    <message>
        <source>In dung lượng trống của ổ chứa thư mục nhà rồi thoát.</source>
        <translation>Gibt den freien Speicherplatz des Laufwerks mit dem persönlichen Ordner aus und beendet sich.</translation>
    </message>
    <message>
        <source>Cùng với --free-space: hiện dung lượng trống thành thông báo trên màn hình.</source>
        <translation>Mit --free-space: zeigt den freien Speicherplatz auch als Desktop-Benachrichtigung.</translation>
    </message>
    <message>
        <source>Mở Vantrel ở một trang: %1.</source>
        <translation>Öffnet Vantrel auf einer Seite: %1.</translation>
    </message>
    <message>
        <source>In hướng dẫn này rồi thoát.</source>
        <translation>Gibt diese Hilfe aus und beendet sich.</translation>
    </message>
    <message>
        <source>In phiên bản rồi thoát.</source>
        <translation>Gibt die Version aus und beendet sich.</translation>
    </message>
    <message>
        <source>Không có tuỳ chọn %1.</source>
        <translation>Unbekannte Option %1.</translation>
    </message>
    <message>
        <source>Tuỳ chọn %1 chỉ dùng cùng với %2.</source>
        <translation>Die Option %1 funktioniert nur zusammen mit %2.</translation>
    </message>
    <message>
        <source>Không hiện được thông báo: không có dịch vụ thông báo nào nhận nó.</source>
        <translation>Die Benachrichtigung konnte nicht angezeigt werden: Kein Benachrichtigungsdienst hat sie angenommen.</translation>
    </message>
    <message>
        <source>Không tháo được %1: máy chưa cài %2 (gói %3).</source>
        <translation>%1 konnte nicht ausgeworfen werden: %2 ist nicht installiert (Paket %3).</translation>
    </message>
    <message>
        <source>Dọn dẹp ổ đĩa</source>
        <translation>Laufwerksbereinigung</translation>
    </message>
    <message>
        <source>Xem dung lượng ổ đĩa đi đâu và giải phóng an toàn</source>
        <translation>Sehen, wohin der Speicherplatz geht, und ihn sicher freigeben</translation>
    </message>
    <message>
        <source>dung lượng;ổ đĩa;dọn dẹp;bộ nhớ đệm;tệp lớn;tệp trùng lặp;gỡ ứng dụng;</source>
        <translation>Speicherplatz;Laufwerk;Festplatte;Bereinigung;Cache;große Dateien;doppelte Dateien;deinstallieren;</translation>
    </message>
    <message>
        <source>Quét ổ đĩa bằng Vantrel</source>
        <translation>Mit Vantrel durchsuchen</translation>
    </message>
    <message>
        <source>Vantrel đo bộ nhớ đệm, nhật ký, dữ liệu lập trình và các thư mục cá nhân trong thư mục nhà, xếp mỗi mục theo mức an toàn và chỉ xoá những gì bạn đã xem và xác nhận.</source>
        <translation>Vantrel misst Caches, Protokolle, Entwicklerdaten und persönliche Ordner in Ihrem persönlichen Ordner, stuft jeden Fund nach Sicherheitsstufe ein und entfernt nur, was Sie geprüft und bestätigt haben.</translation>
    </message>
    <message>
        <source>Vantrel còn có bản đồ dung lượng, tệp lớn, tệp trùng lặp, gỡ ứng dụng cùng tệp còn sót, dịch vụ khởi động, theo dõi hệ thống và lịch sử dung lượng trống. Chương trình nhỏ vantrel-widget hiện dung lượng trống trên màn hình nền.</source>
        <translation>Dazu kommen eine Speicherkarte, große Dateien, doppelte Dateien, das Entfernen von Anwendungen samt Resten, Startdienste, eine Systemüberwachung und ein Verlauf des freien Speicherplatzes. Ein kleines eigenes Programm, vantrel-widget, zeigt den freien Speicherplatz auf dem Desktop.</translation>
    </message>
    <message>
        <source>Dung lượng trống Vantrel</source>
        <translation>Vantrel Freier Speicher</translation>
    </message>
    <message>
        <source>Tiện ích dung lượng trống</source>
        <translation>Speicherplatz-Widget</translation>
    </message>
    <message>
        <source>Dung lượng trống của ổ chính. Bấm để mở Vantrel.</source>
        <translation>Freier Speicherplatz des Home-Laufwerks. Ein Klick öffnet Vantrel.</translation>
    </message>
    <message>
        <source>dung lượng trống;ổ đĩa;tiện ích;</source>
        <translation>freier Speicherplatz;Laufwerk;Widget;</translation>
    </message>
    <message>
        <source>Cỡ của tiện ích: small hoặc medium (mặc định: cỡ chọn lần trước).</source>
        <translation>Größe des Widgets: small oder medium (Standard: die zuletzt gewählte Größe).</translation>
    </message>
    <message>
        <source>Máy chưa cài systemctl (gói systemd): không liệt kê được dịch vụ khởi động.</source>
        <translation>systemctl ist nicht installiert (Paket systemd): Die Startdienste können nicht aufgelistet werden.</translation>
    </message>
    <message>
        <source>systemctl không trả lời kịp: danh sách chưa có dịch vụ hệ thống.</source>
        <translation>systemctl hat nicht rechtzeitig geantwortet: Die Dienste des Systems fehlen in der Liste.</translation>
    </message>
    <message>
        <source>systemctl không trả lời kịp: danh sách chưa có dịch vụ của phiên và của bạn.</source>
        <translation>systemctl hat nicht rechtzeitig geantwortet: Die Dienste der Sitzung und Ihre eigenen fehlen in der Liste.</translation>
    </message>
    <message>
        <source>Không liên lạc được với trình quản lý dịch vụ (systemd): không bật/tắt được dịch vụ ở đây, và không biết dịch vụ nào đang chạy.</source>
        <translation>Der Dienstmanager (systemd) ist nicht erreichbar: Dienste können hier nicht ein- oder ausgeschaltet werden, und es ist unbekannt, welche laufen.</translation>
    </message>
    <message>
        <source>Đang có một thao tác khác chạy; hãy thử lại khi nó xong.</source>
        <translation>Eine andere Aktion läuft; versuchen Sie es erneut, wenn sie beendet ist.</translation>
    </message>
    <message numerus="yes">
        <source>Dọn sạch %n mục trong Thùng rác (~%1)?</source>
        <translation>
            <numerusform>Papierkorb leeren: %n Element (~%1)?</numerusform>
            <numerusform>Papierkorb leeren: %n Elemente (~%1)?</numerusform>
        </translation>
    </message>
    <message>
        <source>Đang đo Thùng rác…</source>
        <translation>Papierkorb wird gemessen …</translation>
    </message>
    <message>
        <source>Thùng rác đã trống.</source>
        <translation>Der Papierkorb ist bereits leer.</translation>
    </message>
    <message>
        <source>Không đọc được danh sách gói đã cài, nên chưa biết dữ liệu nào còn sót: chỉ liệt kê dữ liệu Flatpak và snap. Hãy thử lại sau.</source>
        <translation>Die Liste der installierten Pakete konnte nicht gelesen werden, daher ist nicht bekannt, welche Daten übrig sind: Nur Flatpak- und Snap-Daten werden aufgeführt. Versuchen Sie es später erneut.</translation>
    </message>
    <message numerus="yes">
        <source>Bỏ qua %n tệp siêu dữ liệu vượt giới hạn đọc: một số app có thể thiếu nhà phát hành.</source>
        <translation>
            <numerusform>%n Metadatendatei über dem Leselimit übersprungen: bei manchen Apps fehlt eventuell der Herausgeber.</numerusform>
            <numerusform>%n Metadatendateien über dem Leselimit übersprungen: bei manchen Apps fehlt eventuell der Herausgeber.</numerusform>
        </translation>
    </message>
    <message>
        <source>Không đọc xong dữ liệu ứng dụng (%1).</source>
        <translation>Anwendungsdaten konnten nicht vollständig gelesen werden (%1).</translation>
    </message>
    <message>
        <source>Bản Vantrel này không có nguồn cập nhật nên không bao giờ kiểm tra cập nhật.</source>
        <translation>Dieser Vantrel-Build hat keine Aktualisierungsquelle und sucht daher nie nach Aktualisierungen.</translation>
    </message>
    <message>
        <source> Lối tắt của app cũng vào Thùng rác: %1.</source>
        <translation> Der Starter der Anwendung kommt ebenfalls in den Papierkorb: %1.</translation>
    </message>
    <message>
        <source>Không đọc được dung lượng của ổ chứa %1.</source>
        <translation>Der Speicherplatz des Laufwerks mit %1 konnte nicht gelesen werden.</translation>
    </message>
    <message>
        <source>Không nhận đối số %1.</source>
        <translation>Unerwartetes Argument %1.</translation>
    </message>
    <message>
        <source>Không mở được cửa sổ: không có màn hình nào (X11 hoặc Wayland) để hiện nó.</source>
        <translation>Kein Fenster möglich: Es gibt keine Anzeige (X11 oder Wayland), die es zeigen könnte.</translation>
    </message>
    <message>
        <source>Thư mục nhà %1 không có: cài đặt và lịch sử sẽ không được lưu.</source>
        <translation>Der persönliche Ordner %1 existiert nicht: Einstellungen und Verlauf werden nicht gespeichert.</translation>
    </message>
    <message>
        <source>Tuỳ chọn %1 nhận một trong các giá trị: %2.</source>
        <translation>Die Option %1 nimmt einen dieser Werte: %2.</translation>
    </message>
    <message>
        <source>Buộc thoát %1?</source>
        <translation>%1 sofort beenden?</translation>
    </message>
    <message>
        <source>ứng dụng</source>
        <translation>die App</translation>
    </message>
    <message>
        <source>Tháo</source>
        <translation>Auswerfen</translation>
    </message>
    <message>
        <source>thuộc một chỗ gắn kết riêng (mount): để nguyên, không đụng tới nội dung</source>
        <translation>ein eigener Einhängepunkt: unverändert gelassen, nichts darin angerührt</translation>
    </message>
    <message>
        <source>Không đọc được thông tin gói đã cài, nên một số ứng dụng có thể thiếu thông tin và tệp liên quan.</source>
        <translation>Die installierten Pakete konnten nicht gelesen werden, daher fehlen bei manchen Apps eventuell Angaben und zugehörige Dateien.</translation>
    </message>
    <message>
        <source>Không đọc được danh sách Flatpak đã cài, nên ứng dụng Flatpak có thể thiếu phiên bản.</source>
        <translation>Die Liste der installierten Flatpaks konnte nicht gelesen werden, daher fehlt bei Flatpak-Apps eventuell die Version.</translation>
    </message>
    <message>
        <source>Đã gửi lệnh thoát tới %1</source>
        <translation>Beenden-Anforderung an %1 gesendet</translation>
    </message>
    <message>
        <source>Đã gửi lệnh buộc thoát tới %1</source>
        <translation>Anforderung zum sofortigen Beenden an %1 gesendet</translation>
    </message>
    <message>
        <source>Không thoát được %1</source>
        <translation>%1 konnte nicht beendet werden</translation>
    </message>
    <message>
        <source>Tắt %1?</source>
        <translation>%1 ausschalten?</translation>
    </message>
    <message>
        <source>Bật lại %1?</source>
        <translation>%1 wieder einschalten?</translation>
    </message>
    <message>
        <source>%1 dùng</source>
        <translation>%1 belegt</translation>
    </message>
    <message>
        <source>%1 trống</source>
        <translation>%1 frei</translation>
    </message>
    <message>
        <source>Đang sao chép sang ổ ngoài… %1 %</source>
        <translation>Wird auf das externe Laufwerk kopiert … %1 %</translation>
    </message>
    <message>
        <source>Đang kiểm tra nội dung bản sao… %1 %</source>
        <translation>Inhalt der Kopie wird geprüft … %1 %</translation>
    </message>
    <message>
        <source>Đang kiểm tra backup và bản sao… %1 %</source>
        <translation>Sicherung und Kopie werden geprüft … %1 %</translation>
    </message>
    <message>
        <source>các mục đã đếm đều đã thay đổi kể từ lúc hỏi (được lấy lại, đổi tên hoặc thay bằng tệp khác) nên được giữ nguyên</source>
        <translation>alle gezählten Elemente haben sich seit der Rückfrage geändert (wiederhergestellt, umbenannt oder durch eine andere Datei ersetzt) und wurden daher behalten</translation>
    </message>
    <message numerus="yes">
        <source>Thùng rác: xoá VĨNH VIỄN %n mục (~%1), không lấy lại được.</source>
        <translation>
            <numerusform>Papierkorb: %n Element (~%1) wird ENDGÜLTIG gelöscht und kann nicht wiederhergestellt werden.</numerusform>
            <numerusform>Papierkorb: %n Elemente (~%1) werden ENDGÜLTIG gelöscht und können nicht wiederhergestellt werden.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 đã thay đổi trong lúc hỏi nên không được chuyển; hãy xem trạng thái hiện tại rồi thử lại.</source>
        <translation>%1 hat sich während der Rückfrage geändert und wurde daher nicht umgeschaltet; prüfen Sie den aktuellen Zustand und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>Người dùng %1%</source>
        <translation>Benutzer %1 %</translation>
    </message>
    <message>
        <source>Hệ thống %1%</source>
        <translation>System %1 %</translation>
    </message>
    <message>
        <source>Người dùng %1% · Hệ thống %2%</source>
        <translation>Benutzer %1 % · System %2 %</translation>
    </message>
    <message>
        <source>ỨNG DỤNG %1</source>
        <translation>APP %1</translation>
    </message>
    <message>
        <source>Cache simulator.</source>
        <translation>Simulator-Cache.</translation>
    </message>
    <message>
        <source>Cache build React Native.</source>
        <translation>React-Native-Build-Cache.</translation>
    </message>
    <message>
        <source>Cache Adobe.</source>
        <translation>Adobe-Cache.</translation>
    </message>
    <message>
        <source>Cache VS Code.</source>
        <translation>VS-Code-Cache.</translation>
    </message>
    <message>
        <source>Cache app Claude.</source>
        <translation>Cache der Claude-App.</translation>
    </message>
    <message>
        <source>Cache npm.</source>
        <translation>npm-Cache.</translation>
    </message>
    <message>
        <source>Cache Python uv.</source>
        <translation>Cache von Python uv.</translation>
    </message>
    <message>
        <source>Trace debug WorkBuddy.</source>
        <translation>Debug-Traces von WorkBuddy.</translation>
    </message>
    <message>
        <source>Credentials AWS.</source>
        <translation>AWS-Zugangsdaten.</translation>
    </message>
</context>
</TS>
