<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl" sourcelanguage="vi">
<context>
    <name>Vantrel</name>
    <message>
        <source>Huỷ</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Wideo</translation>
    </message>
    <message>
        <source>Video cá nhân — xem lại trước khi xoá (chuyển vào Thùng rác).</source>
        <translation>Osobiste wideo — sprawdź przed usunięciem (trafia do kosza).</translation>
    </message>
    <message>
        <source>Bộ cài đặt</source>
        <translation>Instalator</translation>
    </message>
    <message>
        <source>Bộ cài; thường xoá được sau khi đã cài, tải lại được từ nhà phát hành.</source>
        <translation>Instalator; zwykle można go bezpiecznie usunąć po instalacji, można go ponownie pobrać od wydawcy.</translation>
    </message>
    <message>
        <source>Nén</source>
        <translation>Archiwum</translation>
    </message>
    <message>
        <source>Tệp nén; kiểm tra đã giải nén/sao lưu chưa trước khi xoá.</source>
        <translation>Plik skompresowany; przed usunięciem sprawdź, czy został rozpakowany lub ma kopię zapasową.</translation>
    </message>
    <message>
        <source>Disk image</source>
        <translation>Obraz dysku</translation>
    </message>
    <message>
        <source>Ổ đĩa ảo/máy ảo; xoá là mất dữ liệu trong máy ảo — kiểm tra kỹ.</source>
        <translation>Dysk wirtualny/maszyna wirtualna; usunięcie oznacza utratę danych w maszynie wirtualnej — sprawdź dokładnie.</translation>
    </message>
    <message>
        <source>Khác</source>
        <translation>Inne</translation>
    </message>
    <message>
        <source>Tệp cá nhân — không có quy tắc, hãy tự kiểm tra trước khi xoá (chuyển vào Thùng rác).</source>
        <translation>Plik osobisty — żadna reguła nie pasuje, sprawdź go samodzielnie przed usunięciem (trafia do kosza).</translation>
    </message>
    <message>
        <source>Bộ nhớ đệm người dùng &amp; ứng dụng</source>
        <translation>Pamięć podręczna użytkownika i aplikacji</translation>
    </message>
    <message>
        <source>Dữ liệu lập trình viên &amp; Nhà phát triển</source>
        <translation>Dane programistyczne</translation>
    </message>
    <message>
        <source>Nhật ký hệ thống &amp; Báo cáo lỗi</source>
        <translation>Dzienniki systemowe i raporty awarii</translation>
    </message>
    <message>
        <source>Tệp đính kèm Mail</source>
        <translation>Załączniki poczty</translation>
    </message>
    <message>
        <source>Build Xcode trong /private/tmp</source>
        <translation>Pliki tymczasowe i dane budowania w /tmp</translation>
    </message>
    <message>
        <source>Thùng rác</source>
        <translation>Kosz</translation>
    </message>
    <message>
        <source>Có thể tạo lại</source>
        <translation>Do odtworzenia</translation>
    </message>
    <message>
        <source>CHẨN ĐOÁN</source>
        <translation>DIAGNOSTYKA</translation>
    </message>
    <message>
        <source>TẢI LẠI ĐƯỢC</source>
        <translation>DO PONOWNEGO POBRANIA</translation>
    </message>
    <message>
        <source>NẰM NGOÀI THƯ MỤC HOME (~)</source>
        <translation>POZA KATALOGIEM DOMOWYM (~)</translation>
    </message>
    <message>
        <source>TÙY CHỌN CẦN TRỌNG</source>
        <translation>OSTROŻNIE</translation>
    </message>
    <message>
        <source>Đã xoá vĩnh viễn ~%1</source>
        <translation>Trwale usunięto ~%1</translation>
    </message>
    <message>
        <source>Đã chuyển vào Thùng rác ~%1 (chỉ giải phóng chỗ khi dọn Thùng rác)</source>
        <translation>Przeniesiono ~%1 do kosza (miejsce zostanie zwolnione dopiero po opróżnieniu kosza)</translation>
    </message>
    <message>
        <source>Không có mục nào được xử lý</source>
        <translation>Nie przetworzono żadnych elementów</translation>
    </message>
    <message>
        <source>dung lượng trống đo được %1 (macOS có thể cập nhật chậm)</source>
        <translation>zmierzone wolne miejsce: %1 (system może je zaktualizować z opóźnieniem)</translation>
    </message>
    <message>
        <source>chỉ đọc (quyền %1)</source>
        <translation>tylko do odczytu (uprawnienia %1)</translation>
    </message>
    <message>
        <source>thuộc %1, không phải tài khoản của bạn</source>
        <translation>właściciel: %1, nie Twoje konto</translation>
    </message>
    <message>
        <source>tệp bị khoá (immutable)</source>
        <translation>plik jest zablokowany (immutable)</translation>
    </message>
    <message>
        <source>+%1 macOS có thể giải phóng</source>
        <translation>+%1 może zwolnić system</translation>
    </message>
    <message>
        <source>Tạm khoá vì có thể đang được dùng</source>
        <translation>Tymczasowo zablokowane, ponieważ może być używane</translation>
    </message>
    <message>
        <source>Đang xoá…</source>
        <translation>Usuwanie…</translation>
    </message>
    <message>
        <source>Chờ xoá</source>
        <translation>Czeka na usunięcie</translation>
    </message>
    <message>
        <source>Mở trong Finder</source>
        <translation>Pokaż w menedżerze plików</translation>
    </message>
    <message>
        <source>có thể cần cấp Full Disk Access</source>
        <translation>może być potrzebne uprawnienie do odczytu katalogu</translation>
    </message>
    <message>
        <source>Không tìm thấy ứng dụng có tên tương ứng trong các thư mục đã kiểm tra. Dữ liệu này vẫn có thể đang được sử dụng; hãy kiểm tra trước khi chuyển vào Thùng rác.</source>
        <translation>W sprawdzonych katalogach nie znaleziono aplikacji o pasującej nazwie. Te dane mogą być nadal używane; sprawdź je przed przeniesieniem do kosza.</translation>
    </message>
    <message>
        <source>Gói Homebrew. Dọn bằng `brew autoremove` và `brew cleanup -s`, đừng xoá tay.</source>
        <translation>Pakiety Homebrew. Wyczyść je poleceniami `brew autoremove` i `brew cleanup -s`; nie usuwaj ręcznie.</translation>
    </message>
    <message>
        <source>Có thư mục chỉ đọc (%1) nên không xoá được; dùng công cụ tạo ra cache này để dọn.</source>
        <translation>Zawiera katalog tylko do odczytu (%1), więc nie można go usunąć; wyczyść tę pamięć podręczną narzędziem, które ją utworzyło.</translation>
    </message>
    <message>
        <source>Tình trạng dung lượng</source>
        <translation>Stan pamięci masowej</translation>
    </message>
    <message>
        <source>Tổng quan ổ đĩa</source>
        <translation>Przegląd dysku</translation>
    </message>
    <message>
        <source>Bản đồ dung lượng</source>
        <translation>Mapa miejsca</translation>
    </message>
    <message>
        <source>Dọn dẹp rác hệ thống</source>
        <translation>Czyszczenie systemu</translation>
    </message>
    <message>
        <source>Tệp lớn</source>
        <translation>Duże pliki</translation>
    </message>
    <message>
        <source>Tệp trùng lặp</source>
        <translation>Duplikaty plików</translation>
    </message>
    <message>
        <source>Ứng dụng</source>
        <translation>Aplikacje</translation>
    </message>
    <message>
        <source>Tối ưu</source>
        <translation>Optymalizacja</translation>
    </message>
    <message>
        <source>Hệ thống</source>
        <translation>System</translation>
    </message>
    <message>
        <source>Giỏ chờ xoá</source>
        <translation>Lista do usunięcia</translation>
    </message>
    <message>
        <source>Chuyển “%1” sang ổ ngoài?</source>
        <translation>Przenieść „%1” na dysk zewnętrzny?</translation>
    </message>
    <message>
        <source>Dữ liệu sẽ được sao chép, kiểm tra nội dung rồi tạo liên kết tại vị trí cũ. Hãy thoát ứng dụng đang dùng thư mục trước khi tiếp tục.

Ổ ngoài phải luôn được kết nối khi sử dụng dữ liệu; một số ứng dụng không hỗ trợ liên kết này. Bản gốc được giữ làm backup, vì vậy chưa giải phóng dung lượng ổ chính. Bạn chỉ dọn backup sau khi đã kiểm tra ứng dụng hoạt động bình thường.</source>
        <translation>Dane zostaną skopiowane, ich zawartość sprawdzona, a w starym miejscu zostanie utworzone dowiązanie. Przed kontynuowaniem zakończ aplikacje używające tego katalogu.

Dysk zewnętrzny musi pozostać podłączony, dopóki dane są używane; niektóre aplikacje nie obsługują takiego dowiązania. Oryginał jest zachowywany jako kopia zapasowa, więc na dysku głównym nie zostanie jeszcze zwolnione miejsce. Usuń kopię zapasową dopiero po sprawdzeniu, że aplikacje działają normalnie.</translation>
    </message>
    <message>
        <source>Chọn thư mục đích…</source>
        <translation>Wybierz katalog docelowy…</translation>
    </message>
    <message>
        <source>Chọn nơi lưu</source>
        <translation>Wybierz</translation>
    </message>
    <message>
        <source>Bạn đã kiểm tra ứng dụng hoạt động bình thường?</source>
        <translation>Czy sprawdzono, że aplikacje działają normalnie?</translation>
    </message>
    <message>
        <source>Backup %1 sẽ được chuyển vào Thùng rác, vẫn lấy lại được. Chỉ giải phóng dung lượng sau khi dọn Thùng rác. Vantrel sẽ kiểm tra lại bản sao trước khi tiếp tục.</source>
        <translation>Kopia zapasowa %1 zostanie przeniesiona do kosza i nadal będzie można ją odzyskać. Miejsce zostanie zwolnione dopiero po opróżnieniu kosza. Przed kontynuowaniem Vantrel ponownie sprawdzi kopię.</translation>
    </message>
    <message>
        <source>Chuyển backup vào Thùng rác</source>
        <translation>Przenieś kopię zapasową do kosza</translation>
    </message>
    <message>
        <source>Thư mục này chứa một ổ đang được gắn bên trong; hãy tháo ổ đó trước khi chuyển.</source>
        <translation>Ten katalog zawiera zamontowany dysk; odmontuj go przed przeniesieniem katalogu.</translation>
    </message>
    <message>
        <source>Không thể chuyển thư mục vào bên trong chính nó.</source>
        <translation>Nie można przenieść katalogu do niego samego.</translation>
    </message>
    <message>
        <source>Hãy chọn ổ ngoài; chuyển trong cùng ổ không giải phóng dung lượng.</source>
        <translation>Wybierz dysk zewnętrzny; przenoszenie w obrębie tego samego dysku nie zwalnia miejsca.</translation>
    </message>
    <message>
        <source>Không đọc được thông tin ổ đích.</source>
        <translation>Nie można odczytać informacji o dysku docelowym.</translation>
    </message>
    <message>
        <source>Chỉ hỗ trợ ổ ext4, XFS, Btrfs hoặc F2FS (ext2, ext3 cũng được) để giữ quyền truy cập và liên kết; ổ FAT, exFAT, NTFS, ổ mạng và ổ FUSE không dùng được.</source>
        <translation>Uprawnienia i dowiązania zachowują tylko dyski ext4, XFS, Btrfs lub F2FS (także ext2 i ext3); dysków FAT, exFAT, NTFS, sieciowych i FUSE nie można użyć.</translation>
    </message>
    <message>
        <source>Không xác minh được quyền ghi hoặc dung lượng ổ đích.</source>
        <translation>Nie można sprawdzić uprawnień do zapisu ani wolnego miejsca na dysku docelowym.</translation>
    </message>
    <message>
        <source>Bạn không có quyền ghi vào thư mục đã chọn; hãy chọn một thư mục của bạn trên ổ ngoài.</source>
        <translation>Nie masz uprawnień do zapisu w wybranym katalogu; wybierz własny katalog na dysku zewnętrznym.</translation>
    </message>
    <message>
        <source>Ổ đích không đủ chỗ.</source>
        <translation>Na dysku docelowym brakuje miejsca.</translation>
    </message>
    <message>
        <source>Đích đã có thư mục cùng tên; hãy chọn vị trí khác.</source>
        <translation>W miejscu docelowym istnieje już element o tej nazwie; wybierz inne miejsce.</translation>
    </message>
    <message>
        <source>Sao chép thất bại; bản gốc chưa thay đổi.</source>
        <translation>Kopiowanie nie powiodło się; oryginał pozostał bez zmian.</translation>
    </message>
    <message>
        <source>Đã dừng sao chép; bản gốc chưa thay đổi. Phần đã sao chép vẫn còn ở “%1”.</source>
        <translation>Kopiowanie zatrzymane; oryginał pozostał bez zmian. Już skopiowana część nadal znajduje się w „%1”.</translation>
    </message>
    <message>
        <source>Bản sao không khớp hoặc dữ liệu gốc đang thay đổi. Bản gốc được giữ nguyên.</source>
        <translation>Kopia się nie zgadza albo oryginalne dane się zmieniają. Oryginał pozostaje bez zmian.</translation>
    </message>
    <message>
        <source>Thư mục chứa tệp đặc biệt (FIFO/socket) không sao chép được: “%1”. Bản gốc được giữ nguyên.</source>
        <translation>Katalog zawiera plik specjalny (FIFO/gniazdo), którego nie można skopiować: „%1”. Oryginał został zachowany.</translation>
    </message>
    <message>
        <source>Bản sao hoặc liên kết đã thay đổi. Giữ backup để bạn kiểm tra trong Finder.</source>
        <translation>Kopia lub dowiązanie uległy zmianie. Kopia zapasowa została zachowana, aby można ją było sprawdzić w menedżerze plików.</translation>
    </message>
    <message>
        <source>Không đọc được “%1”: %2.</source>
        <translation>Nie można odczytać „%1”: %2.</translation>
    </message>
    <message>
        <source>Không chuyển được “%1”: %2.</source>
        <translation>Nie można przenieść „%1”: %2.</translation>
    </message>
    <message>
        <source>Đang kiểm tra nội dung bản sao…</source>
        <translation>Sprawdzanie zawartości kopii…</translation>
    </message>
    <message>
        <source>Đang cập nhật liên kết và giữ backup…</source>
        <translation>Aktualizowanie dowiązania z zachowaniem kopii zapasowej…</translation>
    </message>
    <message>
        <source>Không tạo được liên kết tại “%1” (%2) và không đưa được thư mục về chỗ cũ (%3). Dữ liệu của bạn đang ở “%4”.</source>
        <translation>Nie można utworzyć dowiązania w „%1” (%2) ani przenieść katalogu z powrotem (%3). Twoje dane są w „%4”.</translation>
    </message>
    <message>
        <source>Không tạo được liên kết tại “%1”: %2.</source>
        <translation>Nie można utworzyć dowiązania w „%1”: %2.</translation>
    </message>
    <message>
        <source>Không đọc được liên kết “%1”: %2.</source>
        <translation>Nie można odczytać dowiązania „%1”: %2.</translation>
    </message>
    <message>
        <source>Đang kiểm tra backup và bản sao…</source>
        <translation>Sprawdzanie kopii zapasowej i kopii…</translation>
    </message>
    <message>
        <source>Không chuyển được “%1” vào Thùng rác: %2.</source>
        <translation>Nie można przenieść „%1” do kosza: %2.</translation>
    </message>
    <message>
        <source>nằm trong vùng không bao giờ được xoá</source>
        <translation>znajduje się w obszarze, który nigdy nie jest usuwany</translation>
    </message>
    <message>
        <source>đường dẫn nay dẫn ra ngoài thư mục nhà</source>
        <translation>ścieżka prowadzi teraz poza katalog domowy</translation>
    </message>
    <message>
        <source>không còn tồn tại</source>
        <translation>już nie istnieje</translation>
    </message>
    <message>
        <source>đường dẫn đã trở thành liên kết tượng trưng nên không xoá nội dung</source>
        <translation>ścieżka stała się dowiązaniem symbolicznym, więc jej zawartość nie została usunięta</translation>
    </message>
    <message>
        <source>Cache build Xcode; lần build sau tự tạo lại (chậm hơn 1 lần).</source>
        <translation>Pamięć podręczna budowania Xcode; następne budowanie utworzy ją ponownie (raz wolniej).</translation>
    </message>
    <message>
        <source>Cache Interface Builder; tự sinh lại.</source>
        <translation>Pamięć podręczna Interface Builder; tworzona ponownie automatycznie.</translation>
    </message>
    <message>
        <source>Symbol debug thiết bị; Xcode tải lại khi cắm máy.</source>
        <translation>Symbole debugowania urządzeń; Xcode pobierze je ponownie po podłączeniu urządzenia.</translation>
    </message>
    <message>
        <source>Cache pod đã tải; `pod install` sẽ tải lại.</source>
        <translation>Pobrana pamięć podręczna pod; `pod install` pobierze ją ponownie.</translation>
    </message>
    <message>
        <source>Cache package Yarn; tải lại khi install.</source>
        <translation>Pamięć podręczna pakietów Yarn; pobierana ponownie przy instalacji.</translation>
    </message>
    <message>
        <source>Cache tải Homebrew.</source>
        <translation>Pamięć podręczna pobrań Homebrew.</translation>
    </message>
    <message>
        <source>Cache binary tải về.</source>
        <translation>Pamięć podręczna pobranych plików binarnych.</translation>
    </message>
    <message>
        <source>Cache shader/editor Godot (lần mở đầu chậm).</source>
        <translation>Pamięć podręczna shaderów/edytora Godot (pierwsze uruchomienie będzie wolniejsze).</translation>
    </message>
    <message>
        <source>Cache bản đồ Apple.</source>
        <translation>Pamięć podręczna map.</translation>
    </message>
    <message>
        <source>Log ứng dụng.</source>
        <translation>Dzienniki aplikacji.</translation>
    </message>
    <message>
        <source>Cache chung của app.</source>
        <translation>Wspólna pamięć podręczna aplikacji.</translation>
    </message>
    <message>
        <source>Cache Gradle (tải lại khi build Android).</source>
        <translation>Pamięć podręczna Gradle (pobierana ponownie przy budowaniu dla Androida).</translation>
    </message>
    <message>
        <source>Chromium puppeteer; tải lại khi dùng.</source>
        <translation>Chromium dla Puppeteer; pobierany ponownie przy użyciu.</translation>
    </message>
    <message>
        <source>Runtime Codex; tự tải lại (cần mạng, tắt Codex trước).</source>
        <translation>Środowisko uruchomieniowe Codex; pobierane ponownie automatycznie (wymaga połączenia z siecią; najpierw zakończ Codex).</translation>
    </message>
    <message>
        <source>Cache package Dart/Flutter; `pub get` tải lại.</source>
        <translation>Pamięć podręczna pakietów Dart/Flutter; `pub get` pobierze ją ponownie.</translation>
    </message>
    <message>
        <source>Thùng rác của ổ hệ thống — xoá vĩnh viễn, kiểm tra trước nếu cần lấy lại file.</source>
        <translation>Kosz w katalogu domowym — usuwany trwale; najpierw sprawdź, czy nie będziesz potrzebować jakiegoś pliku.</translation>
    </message>
    <message>
        <source>Tệp đính kèm Mail đã mở; tải lại được từ máy chủ mail khi mở lại thư. Cần Full Disk Access. (Không đụng ~/Library/Mail.)</source>
        <translation>Otwarte załączniki poczty; pobierane ponownie z serwera poczty po ponownym otwarciu wiadomości. Wymaga uprawnień do odczytu tego katalogu. (Sam katalog poczty nie jest zmieniany).</translation>
    </message>
    <message>
        <source>Bản archive để upload/symbolicate crash; giữ bản mới nhất, xoá bản cũ.</source>
        <translation>Archiwa do wysyłania/symbolizacji awarii; zachowaj najnowsze, usuń stare.</translation>
    </message>
    <message>
        <source>Máy ảo iOS + dữ liệu app test; nên dùng `xcrun simctl delete unavailable`.</source>
        <translation>Symulatory iOS i dane aplikacji testowych; lepiej użyj `xcrun simctl delete unavailable`.</translation>
    </message>
    <message>
        <source>VM của Claude; tải lại được nhưng nặng, mất thời gian.</source>
        <translation>Maszyna wirtualna Claude; można ją pobrać ponownie, ale jest duża i zajmuje to czas.</translation>
    </message>
    <message>
        <source>Dữ liệu app Claude (session, cài đặt).</source>
        <translation>Dane aplikacji Claude (sesje, ustawienia).</translation>
    </message>
    <message>
        <source>Dữ liệu app Codex.</source>
        <translation>Dane aplikacji Codex.</translation>
    </message>
    <message>
        <source>Lịch sử chat Codex; xoá là mất lịch sử.</source>
        <translation>Historia czatów Codex; usunięcie oznacza utratę historii.</translation>
    </message>
    <message>
        <source>Lịch sử chat Codex đã lưu trữ.</source>
        <translation>Zarchiwizowana historia czatów Codex.</translation>
    </message>
    <message>
        <source>Ảnh Codex sinh ra; có thể bạn còn dùng.</source>
        <translation>Obrazy wygenerowane przez Codex; być może nadal ich używasz.</translation>
    </message>
    <message>
        <source>Cấu hình + lịch sử Codex.</source>
        <translation>Konfiguracja i historia Codex.</translation>
    </message>
    <message>
        <source>Workspace WorkBuddy; có thể chứa dữ liệu làm việc.</source>
        <translation>Obszar roboczy WorkBuddy; może zawierać dane służbowe.</translation>
    </message>
    <message>
        <source>Binary công cụ; xoá thì phải cài lại.</source>
        <translation>Pliki binarne narzędzi; usunięcie oznacza ponowną instalację.</translation>
    </message>
    <message>
        <source>Log WorkBuddy; thường xoá được, trừ khi đang debug.</source>
        <translation>Dzienniki WorkBuddy; zwykle można je bezpiecznie usunąć, jeśli nie debugujesz.</translation>
    </message>
    <message>
        <source>Các bản Ruby; xoá sẽ hỏng CocoaPods/Fastlane nếu đang dựa vào.</source>
        <translation>Wersje Ruby; ich usunięcie zepsuje CocoaPods/Fastlane, jeśli od nich zależą.</translation>
    </message>
    <message>
        <source>File tải về; tự xem lại từng file.</source>
        <translation>Pobrane pliki; sprawdź każdy plik samodzielnie.</translation>
    </message>
    <message>
        <source>Dữ liệu MS Office; chỉ xoá nếu đã gỡ Office.</source>
        <translation>Dane MS Office; usuń tylko wtedy, gdy Office został odinstalowany.</translation>
    </message>
    <message>
        <source>Cache/media Telegram; xoá trong app Telegram gọn hơn.</source>
        <translation>Pamięć podręczna/multimedia Telegrama; lepiej usunąć je z poziomu aplikacji Telegram.</translation>
    </message>
    <message>
        <source>Gói Dart/Flutter global (gồm tool đã `pub global activate`).</source>
        <translation>Globalne pakiety Dart/Flutter (w tym narzędzia z `pub global activate`).</translation>
    </message>
    <message>
        <source>Repo spec CocoaPods; tải lại được nhưng chậm.</source>
        <translation>Repozytorium specyfikacji CocoaPods; można pobrać ponownie, ale powoli.</translation>
    </message>
    <message>
        <source>Tài liệu cá nhân.</source>
        <translation>Dokumenty osobiste.</translation>
    </message>
    <message>
        <source>File trên Desktop.</source>
        <translation>Pliki na pulpicie.</translation>
    </message>
    <message>
        <source>Ảnh / Photos Library.</source>
        <translation>Twoje obrazy.</translation>
    </message>
    <message>
        <source>Thư viện nhạc.</source>
        <translation>Biblioteka muzyki.</translation>
    </message>
    <message>
        <source>Mật khẩu &amp; chứng chỉ.</source>
        <translation>Hasła i certyfikaty.</translation>
    </message>
    <message>
        <source>iCloud Drive; xoá là mất dữ liệu trên cloud.</source>
        <translation>Magazyn w chmurze; usunięcie oznacza utratę danych w chmurze.</translation>
    </message>
    <message>
        <source>Hộp thư cục bộ.</source>
        <translation>Lokalne skrzynki pocztowe.</translation>
    </message>
    <message>
        <source>Tin nhắn iMessage.</source>
        <translation>Wiadomości iMessage.</translation>
    </message>
    <message>
        <source>Cài đặt của mọi ứng dụng.</source>
        <translation>Ustawienia wszystkich aplikacji.</translation>
    </message>
    <message>
        <source>Bookmark/lịch sử Safari.</source>
        <translation>Zakładki/historia Safari.</translation>
    </message>
    <message>
        <source>Khoá SSH.</source>
        <translation>Klucze SSH.</translation>
    </message>
    <message>
        <source>Khoá GPG.</source>
        <translation>Klucze GPG.</translation>
    </message>
    <message>
        <source>Cấu hình công cụ dòng lệnh.</source>
        <translation>Ustawienia wszystkich aplikacji pulpitu i narzędzi wiersza poleceń.</translation>
    </message>
    <message>
        <source>Cấu hình, memory, lịch sử Claude Code.</source>
        <translation>Konfiguracja, pamięć i historia Claude Code.</translation>
    </message>
    <message>
        <source>Dữ liệu build Xcode trong /private/tmp. Xcode có thể tạo lại khi build.</source>
        <translation>Dane budowania Xcode w /tmp. Xcode może je ponownie utworzyć podczas budowania.</translation>
    </message>
    <message>
        <source>Tệp tạm của bạn trong /private/tmp (macOS dọn khi khởi động lại); kiểm tra trước — chỉ chuyển vào Thùng rác.</source>
        <translation>Twoje pliki tymczasowe w /tmp (system zwykle czyści je przy ponownym uruchomieniu); najpierw sprawdź — są tylko przenoszone do kosza.</translation>
    </message>
    <message>
        <source> Tạm khoá vì thư mục có thể đang được dùng hoặc vừa thay đổi trong 15 phút qua.</source>
        <translation> Tymczasowo zablokowane, ponieważ katalog może być używany lub został zmieniony w ciągu ostatnich 15 minut.</translation>
    </message>
    <message numerus="yes">
        <source>%n năm trước</source>
        <translation>
            <numerusform>%n rok temu</numerusform>
            <numerusform>%n lata temu</numerusform>
            <numerusform>%n lat temu</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n tháng trước</source>
        <translation>
            <numerusform>%n miesiąc temu</numerusform>
            <numerusform>%n miesiące temu</numerusform>
            <numerusform>%n miesięcy temu</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n tuần trước</source>
        <translation>
            <numerusform>%n tydzień temu</numerusform>
            <numerusform>%n tygodnie temu</numerusform>
            <numerusform>%n tygodni temu</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n ngày trước</source>
        <translation>
            <numerusform>%n dzień temu</numerusform>
            <numerusform>%n dni temu</numerusform>
            <numerusform>%n dni temu</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n giờ trước</source>
        <translation>
            <numerusform>%n godzinę temu</numerusform>
            <numerusform>%n godziny temu</numerusform>
            <numerusform>%n godzin temu</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n phút trước</source>
        <translation>
            <numerusform>%n minutę temu</numerusform>
            <numerusform>%n minuty temu</numerusform>
            <numerusform>%n minut temu</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n giây trước</source>
        <translation>
            <numerusform>%n sekundę temu</numerusform>
            <numerusform>%n sekundy temu</numerusform>
            <numerusform>%n sekund temu</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>sau %n năm nữa</source>
        <translation>
            <numerusform>za %n rok</numerusform>
            <numerusform>za %n lata</numerusform>
            <numerusform>za %n lat</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>sau %n tháng nữa</source>
        <translation>
            <numerusform>za %n miesiąc</numerusform>
            <numerusform>za %n miesiące</numerusform>
            <numerusform>za %n miesięcy</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>sau %n tuần nữa</source>
        <translation>
            <numerusform>za %n tydzień</numerusform>
            <numerusform>za %n tygodnie</numerusform>
            <numerusform>za %n tygodni</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>sau %n ngày nữa</source>
        <translation>
            <numerusform>za %n dzień</numerusform>
            <numerusform>za %n dni</numerusform>
            <numerusform>za %n dni</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>sau %n giờ nữa</source>
        <translation>
            <numerusform>za %n godzinę</numerusform>
            <numerusform>za %n godziny</numerusform>
            <numerusform>za %n godzin</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>sau %n phút nữa</source>
        <translation>
            <numerusform>za %n minutę</numerusform>
            <numerusform>za %n minuty</numerusform>
            <numerusform>za %n minut</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>sau %n giây nữa</source>
        <translation>
            <numerusform>za %n sekundę</numerusform>
            <numerusform>za %n sekundy</numerusform>
            <numerusform>za %n sekund</numerusform>
        </translation>
    </message>
    <message>
        <source>vừa xong</source>
        <translation>przed chwilą</translation>
    </message>
    <message>
        <source>AN TOÀN</source>
        <translation>BEZPIECZNE</translation>
    </message>
    <message>
        <source>CÂN NHẮC</source>
        <translation>DO SPRAWDZENIA</translation>
    </message>
    <message>
        <source>KHÔNG XOÁ</source>
        <translation>NIE USUWAĆ</translation>
    </message>
    <message>
        <source>KHÔNG TẮT</source>
        <translation>NIE WYŁĄCZAĆ</translation>
    </message>
    <message>
        <source>Cache build Xcode</source>
        <translation>Pamięć podręczna budowania Xcode</translation>
    </message>
    <message>
        <source>Bản lưu trữ Xcode</source>
        <translation>Archiwa Xcode</translation>
    </message>
    <message>
        <source>Dữ liệu máy ảo iOS</source>
        <translation>Dane symulatora iOS</translation>
    </message>
    <message>
        <source>Nhật ký ứng dụng</source>
        <translation>Dzienniki aplikacji</translation>
    </message>
    <message>
        <source>Bộ nhớ đệm</source>
        <translation>Pamięć podręczna</translation>
    </message>
    <message>
        <source>Thùng rác của ổ %1 — xoá vĩnh viễn.</source>
        <translation>Kosz dysku %1 — usuwany trwale.</translation>
    </message>
    <message>
        <source>Không đọc được mục “%1” trong cài đặt; giá trị cũ đã được cất sang “%2”.</source>
        <translation>Nie można odczytać „%1” w ustawieniach; zachowano poprzednią wartość „%2”.</translation>
    </message>
    <message>
        <source>Không đọc được %1; tệp cũ đã được cất sang %2.</source>
        <translation>Nie można odczytać %1; stary plik przeniesiono do %2.</translation>
    </message>
    <message>
        <source>Không khởi chạy được quét tệp lớn. Hãy thử lại.</source>
        <translation>Nie można rozpocząć wyszukiwania dużych plików. Spróbuj ponownie.</translation>
    </message>
    <message>
        <source>Đang sao chép sang ổ ngoài…</source>
        <translation>Kopiowanie na dysk zewnętrzny…</translation>
    </message>
    <message>
        <source> Nếu bản sao đã được tạo ở %1, hãy kiểm tra trong Finder; Vantrel không tự xoá bản sao đó.</source>
        <translation> Jeśli kopia została utworzona w %1, sprawdź ją w menedżerze plików; Vantrel sam nie usuwa tej kopii.</translation>
    </message>
    <message>
        <source>Đã chuyển. Backup còn trên ổ chính nên chưa giải phóng dung lượng. Hãy kiểm tra ứng dụng trước khi dọn backup bên dưới.</source>
        <translation>Przeniesiono. Kopia zapasowa nadal znajduje się na dysku głównym, więc miejsce nie zostało jeszcze zwolnione. Sprawdź aplikacje przed usunięciem kopii zapasowej poniżej.</translation>
    </message>
    <message>
        <source>Đã chuyển backup vào Thùng rác. Dọn Thùng rác khi bạn muốn giải phóng dung lượng.</source>
        <translation>Kopię zapasową przeniesiono do kosza. Opróżnij kosz, gdy zechcesz zwolnić miejsce.</translation>
    </message>
    <message>
        <source>Đang dọn Thùng rác…</source>
        <translation>Opróżnianie kosza…</translation>
    </message>
    <message>
        <source>Đang có một thay đổi tệp khác chạy; hãy thử lại khi nó xong.</source>
        <translation>Trwa inna zmiana plików; spróbuj ponownie, gdy się zakończy.</translation>
    </message>
    <message>
        <source>Khác (%1)</source>
        <translation>Inne (%1)</translation>
    </message>
    <message>
        <source>Đã trong giỏ</source>
        <translation>Na liście do usunięcia</translation>
    </message>
    <message>
        <source>Thư mục</source>
        <translation>Katalog</translation>
    </message>
    <message>
        <source>Gói</source>
        <translation>Pakiet</translation>
    </message>
    <message>
        <source>Tệp AppImage: gỡ = chuyển tệp vào Thùng rác.</source>
        <translation>Plik AppImage: odinstalowanie przenosi plik do kosza.</translation>
    </message>
    <message>
        <source>Thư mục ứng dụng: gỡ = chuyển cả thư mục vào Thùng rác.</source>
        <translation>Katalog aplikacji: odinstalowanie przenosi cały katalog do kosza.</translation>
    </message>
    <message>
        <source>Flatpak %1: gỡ bằng Flatpak (không qua Thùng rác).</source>
        <translation>Flatpak %1: usuwany przez Flatpak (nie przez kosz).</translation>
    </message>
    <message>
        <source>Gói %1 của hệ thống: Vantrel không tự gỡ. Lệnh gỡ: %2</source>
        <translation>Pakiet systemowy %1: Vantrel go nie usuwa. Polecenie usunięcia: %2</translation>
    </message>
    <message>
        <source>Snap %1: Vantrel không tự gỡ. Lệnh gỡ: %2</source>
        <translation>Snap %1: Vantrel go nie usuwa. Polecenie usunięcia: %2</translation>
    </message>
    <message>
        <source>Không rõ cách cài: Vantrel không gỡ ứng dụng này.</source>
        <translation>Nieznany sposób instalacji: Vantrel nie odinstalowuje tej aplikacji.</translation>
    </message>
    <message>
        <source>Ổ NGOÀI · %1</source>
        <translation>ZEWNĘTRZNY · %1</translation>
    </message>
    <message>
        <source>Mở cuối: </source>
        <translation>Ostatnio otwarto: </translation>
    </message>
    <message>
        <source>Chưa đo đầy đủ</source>
        <translation>Nie w pełni zmierzone</translation>
    </message>
    <message>
        <source>Tất cả</source>
        <translation>Wszystkie</translation>
    </message>
    <message>
        <source>Chưa dùng (&gt;6 tháng)</source>
        <translation>Nieużywane (&gt;6 miesięcy)</translation>
    </message>
    <message>
        <source>Còn sót</source>
        <translation>Pozostałości</translation>
    </message>
    <message>
        <source>Theo nhà phát hành</source>
        <translation>Według wydawcy</translation>
    </message>
    <message>
        <source>Chưa yêu cầu ứng dụng thoát được. Hãy lưu tài liệu, thoát app rồi thử lại.</source>
        <translation>Nie można poprosić aplikacji o zakończenie. Zapisz dokumenty, zakończ aplikację i spróbuj ponownie.</translation>
    </message>
    <message>
        <source>Đang chờ %1 đóng. Nếu app hỏi lưu tài liệu, hãy hoàn tất trong app đó.</source>
        <translation>Oczekiwanie na zamknięcie aplikacji %1. Jeśli aplikacja poprosi o zapisanie dokumentów, zrób to w aplikacji.</translation>
    </message>
    <message>
        <source>Đã yêu cầu %1 dừng; ứng dụng không thể hỏi lưu tài liệu nên dữ liệu chưa lưu có thể mất. Đang chờ ứng dụng đóng…</source>
        <translation>Poproszono aplikację %1 o zatrzymanie; aplikacja nie może poprosić o zapisanie dokumentów, więc niezapisana praca może zostać utracona. Oczekiwanie na zamknięcie aplikacji…</translation>
    </message>
    <message>
        <source>Chưa tiếp tục gỡ. Ứng dụng có thể vẫn đang chờ lưu tài liệu; hãy kiểm tra rồi thử lại.</source>
        <translation>Odinstalowywanie nie zostało kontynuowane. Aplikacja może nadal czekać na zapisanie dokumentów; sprawdź ją i spróbuj ponownie.</translation>
    </message>
    <message>
        <source>Đã dừng chờ. Ứng dụng chưa bị gỡ; yêu cầu thoát đã gửi không thể thu hồi.</source>
        <translation>Przerwano oczekiwanie. Aplikacja nie została odinstalowana; wysłanego już żądania zakończenia nie można wycofać.</translation>
    </message>
    <message>
        <source>%1 đang chạy</source>
        <translation>Aplikacja %1 jest uruchomiona</translation>
    </message>
    <message>
        <source>Cần thoát ứng dụng trước khi gỡ. Thoát ngay? (dữ liệu chưa lưu trong ứng dụng có thể mất)</source>
        <translation>Aplikację trzeba zakończyć przed odinstalowaniem. Zakończyć teraz? (niezapisane dane w aplikacji mogą zostać utracone)</translation>
    </message>
    <message>
        <source>Thoát và tiếp tục…</source>
        <translation>Zakończ i kontynuuj…</translation>
    </message>
    <message>
        <source>Gỡ %1?</source>
        <translation>Odinstalować %1?</translation>
    </message>
    <message>
        <source>Gỡ</source>
        <translation>Odinstaluj</translation>
    </message>
    <message>
        <source>Chuyển tệp liên quan</source>
        <translation>Przenieś powiązane pliki</translation>
    </message>
    <message>
        <source> %1 là một liên kết: chỉ liên kết vào Thùng rác, còn thư mục thật %2 vẫn giữ nguyên và không giải phóng chỗ.</source>
        <translation> %1 to dowiązanie: do kosza trafia tylko dowiązanie; rzeczywisty katalog %2 pozostaje bez zmian i miejsce nie zostaje zwolnione.</translation>
    </message>
    <message>
        <source>Đang gỡ %1…</source>
        <translation>Odinstalowywanie aplikacji %1…</translation>
    </message>
    <message>
        <source>Đang chuyển %1 vào Thùng rác…</source>
        <translation>Przenoszenie %1 do kosza…</translation>
    </message>
    <message>
        <source>Không gỡ được %1 bằng Flatpak. Dữ liệu liên quan chưa bị thay đổi. %2</source>
        <translation>Nie można odinstalować %1 przez Flatpak. Powiązane dane nie zostały zmienione. %2</translation>
    </message>
    <message>
        <source>Không gỡ được %1. Dữ liệu liên quan chưa bị thay đổi. Hãy mở ứng dụng trong Finder và kiểm tra quyền truy cập. %2</source>
        <translation>Nie można odinstalować %1. Powiązane dane nie zostały zmienione. Otwórz katalog aplikacji w menedżerze plików i sprawdź jego uprawnienia. %2</translation>
    </message>
    <message>
        <source>Đây là dữ liệu đoán là còn sót — bạn đã xem lý do từng mục chưa? Vẫn lấy lại được từ Thùng rác.</source>
        <translation>Te dane są tylko uznane za pozostałości — czy przeczytano powód przy każdym elemencie? Nadal można je odzyskać z kosza.</translation>
    </message>
    <message>
        <source>Chuyển</source>
        <translation>Przenieś</translation>
    </message>
    <message>
        <source>Đang chuyển dữ liệu còn sót vào Thùng rác…</source>
        <translation>Przenoszenie pozostałości do kosza…</translation>
    </message>
    <message>
        <source>CÒN SÓT?</source>
        <translation>POZOSTAŁOŚĆ?</translation>
    </message>
    <message>
        <source>Application Support không khớp app nào đã cài — có thể còn sót sau khi gỡ.</source>
        <translation>Dane aplikacji niepasujące do żadnej zainstalowanej aplikacji — mogą być pozostałością po odinstalowaniu.</translation>
    </message>
    <message>
        <source>Cache của app không còn cài.</source>
        <translation>Pamięć podręczna aplikacji, która nie jest już zainstalowana.</translation>
    </message>
    <message>
        <source>Tệp cài đặt của app không còn cài.</source>
        <translation>Ustawienia aplikacji, która nie jest już zainstalowana.</translation>
    </message>
    <message>
        <source>Dữ liệu sandbox của app không còn cài — kiểm tra nếu app từng lưu tài liệu.</source>
        <translation>Dane piaskownicy aplikacji, która nie jest już zainstalowana — sprawdź je, jeśli aplikacja zapisywała dokumenty.</translation>
    </message>
    <message>
        <source>Trạng thái cửa sổ của app không còn cài.</source>
        <translation>Stan okien aplikacji, która nie jest już zainstalowana.</translation>
    </message>
    <message>
        <source>Dữ liệu &amp; cài đặt của app; mất khi gỡ (cài lại sẽ như mới).</source>
        <translation>Dane i ustawienia aplikacji; tracone po usunięciu (ponowna instalacja zaczyna od zera).</translation>
    </message>
    <message>
        <source>Cache của app; xoá được khi đã gỡ app.</source>
        <translation>Pamięć podręczna aplikacji; można ją usunąć po odinstalowaniu aplikacji.</translation>
    </message>
    <message>
        <source>Log của app.</source>
        <translation>Dzienniki aplikacji.</translation>
    </message>
    <message>
        <source>Dữ liệu sandbox của app — có thể chứa tài liệu tạo trong app, hãy kiểm tra.</source>
        <translation>Dane piaskownicy aplikacji — mogą zawierać dokumenty utworzone w aplikacji; sprawdź je.</translation>
    </message>
    <message>
        <source>Tiến trình nền tự chạy khi đăng nhập của app; nên gỡ cùng app.</source>
        <translation>Proces aplikacji działający w tle, uruchamiany przy logowaniu; najlepiej usunąć go razem z aplikacją.</translation>
    </message>
    <message>
        <source>Tệp cài đặt của app; chỉ có ích nếu cài lại.</source>
        <translation>Plik ustawień aplikacji; przydatny tylko przy ponownej instalacji.</translation>
    </message>
    <message>
        <source>Cài đặt theo máy của app.</source>
        <translation>Ustawienia aplikacji dla tego komputera.</translation>
    </message>
    <message>
        <source>Dữ liệu dùng chung giữa các app cùng hãng; bỏ chọn nếu còn app khác của hãng này.</source>
        <translation>Dane wspólne dla aplikacji jednego producenta; odznacz je, jeśli pozostaje inna aplikacja tego producenta.</translation>
    </message>
    <message>
        <source>Trạng thái cửa sổ đã lưu.</source>
        <translation>Zapisany stan okien.</translation>
    </message>
    <message>
        <source>Cookie/dữ liệu web của app.</source>
        <translation>Ciasteczka/dane internetowe aplikacji.</translation>
    </message>
    <message>
        <source>Dữ liệu WebKit của app.</source>
        <translation>Dane WebKit aplikacji.</translation>
    </message>
    <message>
        <source>Cookie của app.</source>
        <translation>Ciasteczka aplikacji.</translation>
    </message>
    <message>
        <source>Vị trí của ứng dụng đã thay đổi.</source>
        <translation>Położenie aplikacji uległo zmianie.</translation>
    </message>
    <message>
        <source>Flatpak vẫn còn thấy ứng dụng sau khi gỡ.</source>
        <translation>Flatpak nadal znajduje aplikację po jej odinstalowaniu.</translation>
    </message>
    <message>
        <source>Không rõ ứng dụng được cài bằng cách nào.</source>
        <translation>Nie wiadomo, jak aplikacja została zainstalowana.</translation>
    </message>
    <message>
        <source>Không rõ</source>
        <translation>Nieznane</translation>
    </message>
    <message>
        <source>Chọn</source>
        <translation>Wybierz</translation>
    </message>
    <message>
        <source>Đã dừng tìm trùng lặp.</source>
        <translation>Zatrzymano wyszukiwanie duplikatów.</translation>
    </message>
    <message>
        <source>Không duyệt hết được thư mục (quá sâu hoặc thiếu tài nguyên); có thể còn bản trùng chưa tìm thấy.</source>
        <translation>Nie można przeszukać całego katalogu (zbyt głęboka struktura lub brak zasobów); niektóre duplikaty mogły nie zostać znalezione.</translation>
    </message>
    <message>
        <source>Mỗi nhóm cần giữ ít nhất một bản.</source>
        <translation>W każdej grupie musi pozostać co najmniej jedna kopia.</translation>
    </message>
    <message>
        <source>Chuyển khoảng %1 vào Thùng rác. Kiểm tra lại bản giữ trước khi xử lý. Chỉ giải phóng chỗ sau khi dọn Thùng rác.</source>
        <translation>Do kosza zostanie przeniesione około %1. Przed kontynuowaniem sprawdź zachowywane kopie. Miejsce zostanie zwolnione dopiero po opróżnieniu kosza.</translation>
    </message>
    <message>
        <source>Chuyển vào Thùng rác</source>
        <translation>Przenieś do kosza</translation>
    </message>
    <message>
        <source>Đang kiểm tra lại nội dung trước khi chuyển vào Thùng rác…</source>
        <translation>Ponowne sprawdzanie zawartości przed przeniesieniem do kosza…</translation>
    </message>
    <message>
        <source>hệ thống</source>
        <translation>system</translation>
    </message>
    <message>
        <source>PID %1 · không phản hồi</source>
        <translation>PID %1 · nie odpowiada</translation>
    </message>
    <message>
        <source>

Dịch vụ hệ thống: macOS sẽ hỏi mật khẩu quản trị (Vantrel không thấy mật khẩu).
Lệnh sẽ chạy:
</source>
        <translation>

Usługa systemowa: polkit poprosi o hasło administratora (Vantrel go nie widzi).
Polecenie do wykonania:
</translation>
    </message>
    <message>
        <source>Tắt</source>
        <translation>Wyłącz</translation>
    </message>
    <message>
        <source>
Dịch vụ sẽ dừng ngay và không tự chạy khi đăng nhập; bật lại được bất cứ lúc nào.</source>
        <translation>
Usługa zostanie teraz zatrzymana i nie będzie już uruchamiana przy logowaniu; można ją ponownie włączyć w dowolnym momencie.</translation>
    </message>
    <message>
        <source>Bật</source>
        <translation>Włącz</translation>
    </message>
    <message>
        <source>Gỡ %1 khỏi Login Items?</source>
        <translation>Usunąć %1 z programów startowych?</translation>
    </message>
    <message>
        <source>App không bị xoá, chỉ không tự mở khi đăng nhập. macOS có thể hỏi quyền Automation lần đầu.</source>
        <translation>Aplikacja nie zostanie usunięta, tylko przestanie się otwierać przy logowaniu: wpis zostanie ukryty przez kopię w ~/.config/autostart.</translation>
    </message>
    <message>
        <source>Buộc thoát</source>
        <translation>Wymuś zakończenie</translation>
    </message>
    <message>
        <source>Thoát</source>
        <translation>Zakończ</translation>
    </message>
    <message>
        <source>Buộc thoát ngay — dữ liệu chưa lưu sẽ mất.</source>
        <translation>Wymuś zakończenie teraz — niezapisane dane zostaną utracone.</translation>
    </message>
    <message>
        <source>App sẽ được yêu cầu thoát (có thể hỏi lưu tài liệu).</source>
        <translation>Aplikacja zostanie poproszona o zakończenie (może poprosić o zapisanie dokumentów).</translation>
    </message>
    <message>
        <source>Login Items</source>
        <translation>Programy startowe</translation>
    </message>
    <message>
        <source>Launch Agents</source>
        <translation>Usługi w tle</translation>
    </message>
    <message>
        <source>Ứng dụng treo</source>
        <translation>Nieodpowiadające aplikacje</translation>
    </message>
    <message>
        <source>Tiêu tốn tài nguyên</source>
        <translation>Największe zużycie zasobów</translation>
    </message>
    <message>
        <source>Đã huỷ — không thay đổi gì.</source>
        <translation>Anulowano — nic nie zostało zmienione.</translation>
    </message>
    <message>
        <source>Đã tắt %1 (không tự chạy lại khi khởi động).</source>
        <translation>Wyłączono %1 (nie będzie uruchamiane przy starcie systemu).</translation>
    </message>
    <message>
        <source>Đã tắt %1.</source>
        <translation>Wyłączono %1.</translation>
    </message>
    <message>
        <source>Đã bật lại %1.</source>
        <translation>Ponownie włączono %1.</translation>
    </message>
    <message>
        <source>Không thực hiện được %1: %2. Có thể sao chép lệnh và tự chạy trong Terminal.</source>
        <translation>Nie można zmienić %1: %2. Możesz skopiować polecenie i samodzielnie wykonać je w terminalu.</translation>
    </message>
    <message>
        <source>Chưa hoàn tất thay đổi %1. Một phần cài đặt có thể đã được áp dụng; hãy kiểm tra trạng thái vừa tải lại.</source>
        <translation>Zmiana %1 nie została ukończona. Część mogła zostać zastosowana; sprawdź właśnie wczytany stan.</translation>
    </message>
    <message>
        <source>Gỡ lỗi: %1 — dùng System Settings → Login Items.</source>
        <translation>Usuwanie nie powiodło się: %1 — użyj ustawień programów startowych swojego środowiska.</translation>
    </message>
    <message>
        <source>Đã gỡ %1 khỏi Login Items (app vẫn còn).</source>
        <translation>Usunięto %1 z programów startowych (aplikacja jest nadal zainstalowana).</translation>
    </message>
    <message>
        <source>Đã yêu cầu %1 dừng; ứng dụng không thể hỏi lưu tài liệu nên dữ liệu chưa lưu có thể mất.</source>
        <translation>Poproszono aplikację %1 o zatrzymanie; aplikacja nie może poprosić o zapisanie dokumentów, więc niezapisana praca może zostać utracona.</translation>
    </message>
    <message>
        <source>Đã chép lệnh</source>
        <translation>Skopiowano polecenie</translation>
    </message>
    <message>
        <source>Sao chép lệnh sudo</source>
        <translation>Skopiuj polecenie sudo</translation>
    </message>
    <message>
        <source>SSH agent — git/ssh cần để dùng khoá.</source>
        <translation>Agent SSH — git/ssh potrzebują go do używania Twoich kluczy.</translation>
    </message>
    <message>
        <source>Cho phép truy cập không giám sát; tắt nếu không cần người khác điều khiển máy.</source>
        <translation>Umożliwia dostęp nienadzorowany; wyłącz, chyba że inni muszą sterować tym komputerem.</translation>
    </message>
    <message>
        <source>Chưa phân loại — tra tên trước khi tắt.</source>
        <translation>Niesklasyfikowane — sprawdź tę nazwę przed wyłączeniem.</translation>
    </message>
    <message>
        <source>Chip</source>
        <translation>Układ</translation>
    </message>
    <message>
        <source>%1 (%2 hiệu năng + %3 tiết kiệm)</source>
        <translation>%1 (%2 wydajnych + %3 energooszczędnych)</translation>
    </message>
    <message>
        <source>Nhân CPU</source>
        <translation>Rdzenie procesora</translation>
    </message>
    <message>
        <source>Bộ nhớ</source>
        <translation>Pamięć</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Model</translation>
    </message>
    <message>
        <source>Hệ điều hành</source>
        <translation>System operacyjny</translation>
    </message>
    <message>
        <source>Màn hình</source>
        <translation>Ekran</translation>
    </message>
    <message>
        <source>Đang sạc</source>
        <translation>Ładowanie</translation>
    </message>
    <message>
        <source>Cắm sạc, không sạc</source>
        <translation>Podłączono, nie ładuje</translation>
    </message>
    <message>
        <source>Dùng pin</source>
        <translation>Na baterii</translation>
    </message>
    <message>
        <source>Trạng thái</source>
        <translation>Stan</translation>
    </message>
    <message>
        <source>Số lần sạc</source>
        <translation>Cykle ładowania</translation>
    </message>
    <message>
        <source>Dung lượng tối đa</source>
        <translation>Maksymalna pojemność</translation>
    </message>
    <message>
        <source>%1%</source>
        <translation>%1%</translation>
    </message>
    <message>
        <source>Bình thường</source>
        <translation>Normalna</translation>
    </message>
    <message>
        <source>Hơi nóng</source>
        <translation>Ciepło</translation>
    </message>
    <message>
        <source>Nóng</source>
        <translation>Gorąco</translation>
    </message>
    <message>
        <source>Rất nóng</source>
        <translation>Bardzo gorąco</translation>
    </message>
    <message>
        <source>Nguy cấp</source>
        <translation>Krytyczna</translation>
    </message>
    <message>
        <source>Cảnh báo</source>
        <translation>Ostrzeżenie</translation>
    </message>
    <message>
        <source>Đã hơn 1 tuần chưa khởi động lại — nên restart để giải phóng bộ nhớ và áp dụng cập nhật.</source>
        <translation>Brak ponownego uruchomienia od ponad tygodnia — uruchom ponownie, aby zwolnić pamięć i zastosować aktualizacje.</translation>
    </message>
    <message>
        <source>Ổn — không cần khởi động lại.</source>
        <translation>W porządku — ponowne uruchomienie nie jest potrzebne.</translation>
    </message>
    <message>
        <source> Restart cũng giải phóng %1 swap trên ổ.</source>
        <translation> Ponowne uruchomienie zwolni też %1 przestrzeni wymiany na dysku.</translation>
    </message>
    <message>
        <source>Swap đang chiếm %1 trên ổ — khởi động lại để giải phóng.</source>
        <translation>Przestrzeń wymiany zajmuje %1 na dysku — uruchom ponownie, aby ją zwolnić.</translation>
    </message>
    <message>
        <source>%1 ngày %2 giờ</source>
        <translation>%1 d %2 godz.</translation>
    </message>
    <message>
        <source>%1 giờ %2 phút</source>
        <translation>%1 godz. %2 min</translation>
    </message>
    <message>
        <source>%1 phút</source>
        <translation>%1 min</translation>
    </message>
    <message>
        <source>trống / %1</source>
        <translation>wolne / %1</translation>
    </message>
    <message>
        <source>ÁP LỰC: %1</source>
        <translation>PRESJA PAMIĘCI: %1</translation>
    </message>
    <message>
        <source>Swap: %1 trên ổ · đang dùng %2</source>
        <translation>Przestrzeń wymiany: %1 na dysku · %2 w użyciu</translation>
    </message>
    <message>
        <source>Swap lớn: RAM thiếu nên macOS ghi ra ổ. Không xoá tay được — khởi động lại máy để giải phóng, hoặc thoát ứng dụng nặng ở %1 → %2.</source>
        <translation>Duża przestrzeń wymiany: zabrakło pamięci, więc Linux zapisał jej część na dysku. Nie można jej usunąć ręcznie — uruchom komputer ponownie, aby ją zwolnić, lub zakończ obciążające aplikacje w %1 → %2.</translation>
    </message>
    <message>
        <source>Cần giải phóng RAM: thoát ứng dụng ở trang %1 → %2.</source>
        <translation>Aby zwolnić pamięć, zakończ aplikacje na stronie %1 → %2.</translation>
    </message>
    <message>
        <source>Rảnh %1%</source>
        <translation>Bezczynność %1%</translation>
    </message>
    <message>
        <source>Load trung bình: %1 · %2 · %3 (1/5/15 phút, %4 lõi)</source>
        <translation>Średnie obciążenie: %1 · %2 · %3 (1/5/15 minut, rdzenie: %4)</translation>
    </message>
    <message>
        <source>NHIỆT: %1</source>
        <translation>TEMPERATURA: %1</translation>
    </message>
    <message>
        <source>Không đọc được cảm biến — hiện trạng thái nhiệt của macOS.</source>
        <translation>Nie można odczytać żadnego czujnika — wyświetlany jest stan termiczny systemu.</translation>
    </message>
    <message>
        <source>Nhiệt độ = cao nhất các cảm biến lõi CPU. Xanh &lt;80°C · vàng 80–90 · đỏ ≥90. macOS: %1.</source>
        <translation>Temperatura = najwyższy odczyt czujników rdzeni procesora. Zielony &lt;80°C · żółty 80–90 · czerwony ≥90. System: %1.</translation>
    </message>
    <message>
        <source>Đang dọn…</source>
        <translation>Opróżnianie…</translation>
    </message>
    <message>
        <source>Chưa đọc đầy đủ</source>
        <translation>Nie w pełni odczytane</translation>
    </message>
    <message>
        <source>Đang tính…</source>
        <translation>Mierzenie…</translation>
    </message>
    <message>
        <source>Trống</source>
        <translation>Pusty</translation>
    </message>
    <message>
        <source>%1 dùng · %2 trống</source>
        <translation>Zajęte: %1 · wolne: %2</translation>
    </message>
    <message>
        <source>Không tháo được %1: %2 (có app đang dùng ổ?)</source>
        <translation>Nie można wysunąć %1: %2 (czy jakaś aplikacja używa dysku?)</translation>
    </message>
    <message>
        <source>Đã tháo %1.</source>
        <translation>Wysunięto %1.</translation>
    </message>
    <message>
        <source>Ổ đĩa sắp đầy</source>
        <translation>Dysk prawie pełny</translation>
    </message>
    <message>
        <source>Ổ đĩa còn ít chỗ</source>
        <translation>Kończy się miejsce na dysku</translation>
    </message>
    <message>
        <source>%1 còn %2 trống (%3%). Bấm để mở Dọn dẹp.</source>
        <translation>%1: wolne %2 (%3%). Kliknij, aby otworzyć czyszczenie.</translation>
    </message>
    <message>
        <source>Đã đến lúc dọn Thùng rác!</source>
        <translation>Czas opróżnić kosz!</translation>
    </message>
    <message>
        <source>Thùng rác đang chiếm %1, vượt giới hạn %2 GB bạn đặt.</source>
        <translation>Kosz zajmuje %1, ponad ustawiony limit %2 GB.</translation>
    </message>
    <message>
        <source>Đã lâu chưa kiểm tra ổ đĩa</source>
        <translation>Dysk dawno niesprawdzany</translation>
    </message>
    <message>
        <source>Lần quét gần nhất cách đây %1 ngày. Bấm để xem dung lượng tăng ở đâu.</source>
        <translation>Ostatnie skanowanie było %1 dni temu. Kliknij, aby zobaczyć, gdzie przybyło danych.</translation>
    </message>
    <message>
        <source>CPU rất nóng</source>
        <translation>Procesor bardzo gorący</translation>
    </message>
    <message>
        <source>CPU nóng</source>
        <translation>Procesor gorący</translation>
    </message>
    <message>
        <source>Nhiệt độ CPU %1°C. Bấm để xem ứng dụng dùng nhiều tài nguyên.</source>
        <translation>Temperatura procesora %1°C. Kliknij, aby zobaczyć aplikacje zużywające najwięcej zasobów.</translation>
    </message>
    <message>
        <source>%1 còn %2 trống / %3.</source>
        <translation>%1: wolne %2 z %3.</translation>
    </message>
    <message>
        <source>Thoát %1?</source>
        <translation>Zakończyć %1?</translation>
    </message>
    <message>
        <source>Xoá VĨNH VIỄN nội dung:
</source>
        <translation>TRWALE usunąć zawartość:
</translation>
    </message>
    <message>
        <source>
Không lấy lại được.</source>
        <translation>
Tej operacji nie można cofnąć.</translation>
    </message>
    <message>
        <source>Xoá vĩnh viễn</source>
        <translation>Usuń trwale</translation>
    </message>
    <message>
        <source>Tháo %1?</source>
        <translation>Wysunąć %1?</translation>
    </message>
    <message>
        <source>%1 trống / %2</source>
        <translation>%1 wolne / %2</translation>
    </message>
    <message>
        <source>%1 trống · áp lực %2</source>
        <translation>%1 wolne · presja pamięci %2</translation>
    </message>
    <message>
        <source>Swap %1 trên ổ — restart để giải phóng</source>
        <translation>Przestrzeń wymiany %1 na dysku — uruchom ponownie, aby zwolnić</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>%1% tải</source>
        <translation>Obciążenie %1%</translation>
    </message>
    <message>
        <source> — nên khởi động lại</source>
        <translation> — zalecane ponowne uruchomienie</translation>
    </message>
    <message>
        <source>↓ %1   ↑ %2</source>
        <translation>↓ %1   ↑ %2</translation>
    </message>
    <message>
        <source>Chưa quét rác</source>
        <translation>Jeszcze nie skanowano</translation>
    </message>
    <message>
        <source>Dọn tới %1 rác an toàn</source>
        <translation>Do wyczyszczenia do %1 bezpiecznych śmieci</translation>
    </message>
    <message>
        <source>
---
Tạo bởi Vantrel. Mức AN TOÀN: xoá nội dung vĩnh viễn; CÂN NHẮC: chỉ chuyển vào Thùng rác; KHÔNG XOÁ: khoá.
</source>
        <translation>
---
Utworzone przez Vantrel. Poziom BEZPIECZNE: zawartość usuwana trwale; DO SPRAWDZENIA: tylko przenoszone do kosza; NIE USUWAĆ: zablokowane.
</translation>
    </message>
    <message>
        <source># Báo cáo Vantrel — %1

</source>
        <translation># Raport Vantrel — %1

</translation>
    </message>
    <message>
        <source>## Ổ đĩa

- %1: %2 dùng / %3, trống %4
</source>
        <translation>## Dysk

- %1: zajęte %2 / %3, wolne %4
</translation>
    </message>
    <message>
        <source>- Cập nhật dung lượng: %1
</source>
        <translation>- Miejsce zaktualizowano: %1
</translation>
    </message>
    <message>
        <source>Chưa đo</source>
        <translation>Nie zmierzono</translation>
    </message>
    <message>
        <source>- Các phần dưới được thu thập ở những thời điểm riêng, không phải một ảnh chụp đồng thời.
</source>
        <translation>- Poniższe sekcje zebrano w różnym czasie, a nie w jednej migawce.
</translation>
    </message>
    <message>
        <source>- Thay đổi dung lượng trống %1 ngày: %2%3
</source>
        <translation>- Zmiana wolnego miejsca w ciągu %1 dni: %2%3
</translation>
    </message>
    <message>
        <source>- %1 (%2): trống %3 / %4
</source>
        <translation>- %1 (%2): wolne %3 / %4
</translation>
    </message>
    <message>
        <source>
## Phân loại theo quy tắc</source>
        <translation>
## Klasyfikacja według reguł</translation>
    </message>
    <message>
        <source> (chưa quét)</source>
        <translation> (nie skanowano)</translation>
    </message>
    <message>
        <source> (quét %1, ngưỡng ≥ %2 MB)</source>
        <translation> (skanowanie %1, próg ≥ %2 MB)</translation>
    </message>
    <message>
        <source>

| Mức | Tổng |
|---|---|
</source>
        <translation>

| Poziom | Razem |
|---|---|
</translation>
    </message>
    <message>
        <source>Chưa quét</source>
        <translation>Nie skanowano</translation>
    </message>
    <message>
        <source>
### %1

| Đường dẫn | Dung lượng | Lý do |
|---|---|---|
</source>
        <translation>
### %1

| Ścieżka | Rozmiar | Powód |
|---|---|---|
</translation>
    </message>
    <message>
        <source> (còn sót?)</source>
        <translation> (pozostałość?)</translation>
    </message>
    <message>
        <source>
## Tệp lớn
</source>
        <translation>
## Duże pliki
</translation>
    </message>
    <message>
        <source>Đang quét lại; phần dưới là kết quả trước đó nếu có.
</source>
        <translation>Ponowne skanowanie; poniżej poprzedni wynik, jeśli jest.
</translation>
    </message>
    <message>
        <source>Quét thất bại, chưa có kết quả mới.
</source>
        <translation>Skanowanie nie powiodło się; brak nowego wyniku.
</translation>
    </message>
    <message>
        <source>Chưa quét.
</source>
        <translation>Nie skanowano.
</translation>
    </message>
    <message>
        <source>Quét: %1 · ngưỡng ≥ %2 MB · trong thư mục cá nhân, bỏ ~/Library.
</source>
        <translation>Skanowanie: %1 · próg ≥ %2 MB · w katalogu domowym, bez kosza.
</translation>
    </message>
    <message>
        <source>Quét chưa đầy đủ; một số thư mục có thể thiếu quyền đọc.
</source>
        <translation>Niepełne skanowanie; do niektórych katalogów może brakować uprawnień do odczytu.
</translation>
    </message>
    <message>
        <source>Không tìm thấy tệp trong phạm vi quét này.
</source>
        <translation>W tym skanowaniu nie znaleziono plików.
</translation>
    </message>
    <message>
        <source>Top 20 của kết quả quét, không áp dụng bộ lọc đang xem.

| Tệp | Dung lượng | Mở cuối |
|---|---|---|
</source>
        <translation>Pierwsze 20 wyników skanowania, bez filtrów z widoku.

| Plik | Rozmiar | Ostatnio otwarto |
|---|---|---|
</translation>
    </message>
    <message>
        <source>
## Ứng dụng
</source>
        <translation>
## Aplikacje
</translation>
    </message>
    <message>
        <source>Đang đọc lại; phần dưới là kết quả trước đó nếu có.
</source>
        <translation>Ponowne odczytywanie; poniżej poprzedni wynik, jeśli jest.
</translation>
    </message>
    <message>
        <source>Chưa đọc danh sách.
</source>
        <translation>Lista nie została odczytana.
</translation>
    </message>
    <message>
        <source>Đọc danh sách: %1. Bao gồm kết quả trên mọi ổ đã đọc, không áp dụng bộ lọc giao diện.
</source>
        <translation>Odczytano listę: %1. Obejmuje wyniki ze wszystkich odczytanych dysków, bez filtrów z widoku.
</translation>
    </message>
    <message>
        <source>- Một số dung lượng chưa đo đầy đủ; tổng có thể thiếu.
</source>
        <translation>- Niektóre rozmiary nie są w pełni zmierzone; suma może być zaniżona.
</translation>
    </message>
    <message>
        <source>
## Giỏ chờ xoá (%1)

</source>
        <translation>
## Lista do usunięcia (%1)

</translation>
    </message>
    <message>
        <source>Đọc được</source>
        <translation>Do odczytu</translation>
    </message>
    <message>
        <source>Chưa đọc được hoặc không tồn tại</source>
        <translation>Jeszcze nie do odczytu lub nie istnieje</translation>
    </message>
    <message>
        <source>Xem Thùng rác…</source>
        <translation>Pokaż kosz…</translation>
    </message>
    <message>
        <source>Bỏ qua</source>
        <translation>Ignoruj</translation>
    </message>
    <message>
        <source>Đang xử lý dữ liệu</source>
        <translation>Przetwarzanie danych</translation>
    </message>
    <message>
        <source>Hãy đợi tác vụ hoàn tất trước khi thoát Vantrel.</source>
        <translation>Zaczekaj na zakończenie zadania przed zamknięciem Vantrel.</translation>
    </message>
    <message>
        <source>Ngôn ngữ</source>
        <translation>Język</translation>
    </message>
    <message>
        <source>Theo hệ thống</source>
        <translation>Jak w systemie</translation>
    </message>
    <message>
        <source>Áp dụng khi mở lại app</source>
        <translation>Zostanie zastosowany po ponownym otwarciu aplikacji</translation>
    </message>
    <message>
        <source>Thư mục cha</source>
        <translation>Katalog nadrzędny</translation>
    </message>
    <message>
        <source>Làm mới</source>
        <translation>Odśwież</translation>
    </message>
    <message>
        <source>Không có trình quản lý tệp nào mở được %1.</source>
        <translation>Żaden menedżer plików nie mógł pokazać %1.</translation>
    </message>
    <message>
        <source>Cảnh báo nền (menu bar)</source>
        <translation>Alerty w tle (zasobnik systemowy)</translation>
    </message>
    <message>
        <source>Kiểm tra 60 giây/lần</source>
        <translation>Sprawdzanie co 60 sekund</translation>
    </message>
    <message>
        <source>Thông báo đang bị macOS chặn</source>
        <translation>Powiadomienia są zablokowane przez środowisko</translation>
    </message>
    <message>
        <source>Các tuỳ chọn bên dưới vẫn được lưu. Cho phép Vantrel gửi thông báo trong Cài đặt hệ thống để nhận cảnh báo.</source>
        <translation>Poniższe opcje są nadal zapisywane. Aby otrzymywać alerty, zezwól Vantrel na wysyłanie powiadomień w ustawieniach powiadomień swojego środowiska.</translation>
    </message>
    <message>
        <source>Cho phép thông báo để nhận cảnh báo ổ đầy và lời nhắc bạn đã bật. Bạn có thể đổi lựa chọn bất cứ lúc nào.</source>
        <translation>Zezwól na powiadomienia, aby otrzymywać włączone alerty o pełnym dysku i przypomnienia. Można to zmienić w dowolnym momencie.</translation>
    </message>
    <message>
        <source>Cho phép thông báo…</source>
        <translation>Zezwól na powiadomienia…</translation>
    </message>
    <message>
        <source>Đã cho phép thông báo</source>
        <translation>Powiadomienia dozwolone</translation>
    </message>
    <message>
        <source>Ổ đĩa đã đầy</source>
        <translation>Dysk jest pełny</translation>
    </message>
    <message>
        <source>Cảnh báo khi trống &lt; %1%</source>
        <translation>Ostrzegaj, gdy wolne &lt; %1%</translation>
    </message>
    <message>
        <source>Nghiêm trọng khi &lt; %1%</source>
        <translation>Krytycznie, gdy &lt; %1%</translation>
    </message>
    <message>
        <source>hoặc &lt; %1 GB</source>
        <translation>lub &lt; %1 GB</translation>
    </message>
    <message>
        <source>Nhắc quét lại khi đã lâu chưa kiểm tra</source>
        <translation>Przypominaj o ponownym skanowaniu po dłuższym czasie</translation>
    </message>
    <message>
        <source>Sau %1 ngày</source>
        <translation>Po %1 dniach</translation>
    </message>
    <message>
        <source>Thùng rác quá đầy (kiểm tra 5 phút/lần)</source>
        <translation>Kosz zbyt pełny (sprawdzanie co 5 minut)</translation>
    </message>
    <message>
        <source>Báo khi Thùng rác &gt; %1 GB</source>
        <translation>Alert, gdy kosz &gt; %1 GB</translation>
    </message>
    <message>
        <source>Nhiệt độ CPU (báo khi 3 lần đọc liên tiếp vượt ngưỡng, im 30 phút trừ khi lên đỏ)</source>
        <translation>Temperatura procesora (alert po 3 kolejnych odczytach powyżej progu, potem cisza przez 30 minut, chyba że zrobi się czerwona)</translation>
    </message>
    <message>
        <source>Cảnh báo ≥ %1°C</source>
        <translation>Ostrzeżenie ≥ %1°C</translation>
    </message>
    <message>
        <source>Nghiêm trọng ≥ %1°C</source>
        <translation>Krytycznie ≥ %1°C</translation>
    </message>
    <message>
        <source>Mở cùng máy</source>
        <translation>Otwieraj przy logowaniu</translation>
    </message>
    <message>
        <source>Không đặt được (app ký ad-hoc có thể bị chặn): %1</source>
        <translation>Nie można zmienić (aplikacja podpisana ad hoc może być blokowana): %1</translation>
    </message>
    <message>
        <source>Đã bật mở cùng máy.</source>
        <translation>Otwieranie przy logowaniu jest włączone.</translation>
    </message>
    <message>
        <source>Đã tắt (hoặc chờ duyệt trong System Settings → Login Items).</source>
        <translation>Wyłączone (lub jeszcze nie na liście autostartu).</translation>
    </message>
    <message>
        <source>Chế độ:</source>
        <translation>Tryb:</translation>
    </message>
    <message>
        <source>Đơn giản</source>
        <translation>Prosty</translation>
    </message>
    <message>
        <source>Chuyên sâu</source>
        <translation>Szczegółowy</translation>
    </message>
    <message>
        <source>Đơn giản: không tự quét khi mở app. Chuyên sâu: quét toàn bộ lần đầu và hiện đủ công cụ.</source>
        <translation>Prosty: bez automatycznego skanowania po otwarciu aplikacji. Szczegółowy: pełne skanowanie przy pierwszym uruchomieniu i wszystkie narzędzia widoczne.</translation>
    </message>
    <message>
        <source>Bản đồ dung lượng:</source>
        <translation>Mapa miejsca:</translation>
    </message>
    <message>
        <source>Biểu đồ vòng</source>
        <translation>Wykres pierścieniowy</translation>
    </message>
    <message>
        <source>Dạng ô (treemap)</source>
        <translation>Mapa drzewa</translation>
    </message>
    <message>
        <source>Ngôn ngữ:</source>
        <translation>Język:</translation>
    </message>
    <message>
        <source>Ngôn ngữ đã chọn sẽ áp dụng khi mở lại Vantrel.</source>
        <translation>Wybrany język zostanie zastosowany po ponownym otwarciu Vantrel.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Ngôn ngữ sẽ áp dụng khi mở lại app</source>
        <translation>Język zostanie zastosowany po ponownym otwarciu aplikacji</translation>
    </message>
    <message>
        <source>Đang xử lý dữ liệu. Hãy đợi tác vụ hoàn tất trước khi khởi động lại Vantrel.</source>
        <translation>Przetwarzanie danych. Zaczekaj na zakończenie zadania przed ponownym uruchomieniem Vantrel.</translation>
    </message>
    <message>
        <source>Khởi động lại Vantrel để đổi ngôn ngữ?</source>
        <translation>Uruchomić ponownie Vantrel, aby zmienić język?</translation>
    </message>
    <message>
        <source>Khởi động lại</source>
        <translation>Uruchom ponownie</translation>
    </message>
    <message>
        <source>Kiểm tra quyền truy cập</source>
        <translation>Sprawdzanie dostępu</translation>
    </message>
    <message>
        <source>Kết quả dưới đây chỉ áp dụng cho các thư mục được thử đọc. macOS có thể bảo vệ riêng Mail, Safari và dữ liệu ứng dụng khác.</source>
        <translation>Poniższe wyniki dotyczą tylko sprawdzonych katalogów: katalogu domowego, wspólnej pamięci podręcznej (~/.cache) i kosza (~/.local/share/Trash). Inne katalogi mogą mieć własne uprawnienia.</translation>
    </message>
    <message>
        <source>Đang kiểm tra…</source>
        <translation>Sprawdzanie…</translation>
    </message>
    <message>
        <source>Kiểm tra lại</source>
        <translation>Sprawdź ponownie</translation>
    </message>
    <message>
        <source>Cấp quyền chỉ cho phép kiểm tra; không tự xoá tệp. Sau khi đổi quyền trong macOS, có thể cần mở lại ứng dụng.</source>
        <translation>Sprawdzanie tylko odczytuje dane i niczego nie usuwa. Po zmianie uprawnień katalogu kliknij Sprawdź ponownie.</translation>
    </message>
    <message>
        <source>Vantrel không thu thập, không lưu trữ ngoài máy và không chia sẻ dữ liệu cá nhân của bạn.

• Ứng dụng chỉ dùng Internet để kiểm tra bản cập nhật mới. Bạn có thể tắt trong Cài đặt → Chung; khi tắt, ứng dụng không kết nối Internet. Không có phân tích (analytics), quảng cáo hay SDK bên thứ ba.
• Việc quét thư mục, tính dung lượng và gợi ý dọn dẹp chạy hoàn toàn trên máy của bạn, chỉ trong thư mục bạn đã cấp quyền.
• Dữ liệu duy nhất app lưu là lịch sử dung lượng trống của ổ đĩa (thời điểm, dung lượng trống/tổng) và tuỳ chọn giao diện, lưu cục bộ trong vùng dữ liệu riêng của app. Gỡ app sẽ xoá các dữ liệu này.
• Tệp chỉ bị xoá hoặc chuyển vào Thùng rác khi bạn xác nhận. Quyền truy cập thư mục có thể thu hồi bất cứ lúc nào trong System Settings.</source>
        <translation>Vantrel nie zbiera Twoich danych osobowych, nie przechowuje ich poza Twoim komputerem ani ich nie udostępnia.

• Ta wersja Vantrel nigdy nie łączy się z Internetem: nie sprawdza aktualizacji, nie ma analityki, reklam ani zewnętrznych SDK.
• Skanowanie katalogów, mierzenie rozmiarów i sugestie czyszczenia odbywają się wyłącznie na Twoim komputerze, tylko w katalogach, które może odczytać Twoje konto.
• Co aplikacja przechowuje na Twoim komputerze: historię wolnego miejsca na dysku (czas, wolne/całkowite miejsce) i historię skanowania (rozmiary kilku katalogów osobistych po każdym skanowaniu) w ~/.local/share/Vantrel; preferencje oraz ścieżki elementów z listy do usunięcia i kopii zapasowych zachowanych po przeniesieniu katalogu na dysk zewnętrzny — w ~/.config/Vantrel/Vantrel.ini. Odinstalowanie aplikacji nie usuwa tych plików; można je usunąć samodzielnie.
• Pliki są usuwane lub przenoszone do kosza tylko po Twoim potwierdzeniu. Odczyt katalogów podlega ich uprawnieniom plików, które można zmienić w dowolnej chwili.</translation>
    </message>
    <message>
        <source>Chính sách riêng tư</source>
        <translation>Polityka prywatności</translation>
    </message>
    <message>
        <source>Mở trang web</source>
        <translation>Otwórz stronę internetową</translation>
    </message>
    <message>
        <source>Đóng</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>Cài đặt</source>
        <translation>Ustawienia</translation>
    </message>
    <message>
        <source>Chung</source>
        <translation>Ogólne</translation>
    </message>
    <message>
        <source>Thông báo</source>
        <translation>Powiadomienia</translation>
    </message>
    <message>
        <source>Quyền truy cập</source>
        <translation>Dostęp</translation>
    </message>
    <message>
        <source>Riêng tư</source>
        <translation>Prywatność</translation>
    </message>
    <message>
        <source>Mạng</source>
        <translation>Sieć</translation>
    </message>
    <message>
        <source>Dọn Thùng rác</source>
        <translation>Opróżnij kosz</translation>
    </message>
    <message>
        <source>Thiết bị kết nối</source>
        <translation>Podłączone urządzenia</translation>
    </message>
    <message>
        <source>Mở Vantrel</source>
        <translation>Otwórz Vantrel</translation>
    </message>
    <message>
        <source>Cài đặt cảnh báo</source>
        <translation>Ustawienia alertów</translation>
    </message>
    <message>
        <source>Thoát hẳn</source>
        <translation>Zakończ całkowicie</translation>
    </message>
    <message>
        <source>Tự động kiểm tra cập nhật</source>
        <translation>Automatycznie sprawdzaj aktualizacje</translation>
    </message>
    <message>
        <source>Vantrel chỉ dùng Internet để kiểm tra bản cập nhật mới. Tắt tuỳ chọn này, ứng dụng sẽ không kết nối Internet.</source>
        <translation>Vantrel łączy się z Internetem tylko w celu sprawdzenia aktualizacji. Po wyłączeniu tej opcji aplikacja nie łączy się z Internetem.</translation>
    </message>
    <message>
        <source>Kiểm tra cập nhật…</source>
        <translation>Sprawdź aktualizacje…</translation>
    </message>
    <message>
        <source>Quay lại</source>
        <translation>Wstecz</translation>
    </message>
    <message>
        <source>CHƯA XÁC ĐỊNH</source>
        <translation>NIEZIDENTYFIKOWANE</translation>
    </message>
    <message>
        <source>TẠM KHOÁ</source>
        <translation>TYMCZASOWO ZABLOKOWANE</translation>
    </message>
    <message>
        <source>Đang được dùng — chưa thể chọn.</source>
        <translation>W użyciu — nie można jeszcze zaznaczyć.</translation>
    </message>
    <message>
        <source>Vì sao nhóm này được xếp như vậy:</source>
        <translation>Dlaczego ta grupa jest tak sklasyfikowana:</translation>
    </message>
    <message>
        <source>Backup đang giữ trên ổ chính</source>
        <translation>Kopie zapasowe na dysku głównym</translation>
    </message>
    <message>
        <source>Chưa giải phóng dung lượng; giữ backup cho tới khi đã dùng thử ứng dụng.</source>
        <translation>Miejsce nie zostało jeszcze zwolnione; zachowaj kopię zapasową, dopóki nie wypróbujesz aplikacji.</translation>
    </message>
    <message>
        <source>Mở backup</source>
        <translation>Pokaż kopię zapasową</translation>
    </message>
    <message>
        <source>Mở bản sao</source>
        <translation>Pokaż kopię</translation>
    </message>
    <message>
        <source>Dọn backup…</source>
        <translation>Usuń kopię zapasową…</translation>
    </message>
    <message>
        <source>Kết quả</source>
        <translation>Wynik</translation>
    </message>
    <message>
        <source>Không có thông tin kết quả.</source>
        <translation>Brak informacji o wyniku.</translation>
    </message>
    <message>
        <source>Xong</source>
        <translation>Gotowe</translation>
    </message>
    <message>
        <source>Chọn tất cả được phép</source>
        <translation>Zaznacz wszystkie dozwolone</translation>
    </message>
    <message>
        <source>Bỏ chọn</source>
        <translation>Odznacz</translation>
    </message>
    <message>
        <source>Chưa có gì bị xoá. Trước khi xoá luôn có danh sách chính xác các mục để xem lại và xác nhận.</source>
        <translation>Nic nie zostało usunięte. Przed każdym usunięciem zawsze wyświetlana jest dokładna lista elementów do sprawdzenia i potwierdzenia.</translation>
    </message>
    <message>
        <source>Xoá vĩnh viễn các mục bạn đã bỏ vào Thùng rác; không thể tạo lại hoặc khôi phục từ Thùng rác.</source>
        <translation>Trwale usuwa elementy umieszczone w koszu; nie można ich odtworzyć ani przywrócić z kosza.</translation>
    </message>
    <message>
        <source>Xem và chọn</source>
        <translation>Przejrzyj i zaznacz</translation>
    </message>
    <message>
        <source>Dữ liệu được bảo vệ</source>
        <translation>Dane chronione</translation>
    </message>
    <message>
        <source>Chưa kiểm tra được</source>
        <translation>Jeszcze nie można sprawdzić</translation>
    </message>
    <message>
        <source>Lần tìm này không thấy mục nào. Điều đó chưa đủ để kết luận máy sạch, vì có thể một số thư mục chưa được cấp quyền đọc.</source>
        <translation>To wyszukiwanie nie znalazło żadnych elementów. To za mało, aby uznać komputer za czysty, ponieważ do niektórych katalogów mogło nie zostać przyznane uprawnienie do odczytu.</translation>
    </message>
    <message>
        <source>Không có mục nào</source>
        <translation>Brak elementów</translation>
    </message>
    <message>
        <source>• %1 (%2) — %3</source>
        <translation>• %1 (%2) — %3</translation>
    </message>
    <message>
        <source>Bộ nhớ đệm, nhật ký và dữ liệu tạm mà macOS hoặc ứng dụng tự tạo lại khi cần.</source>
        <translation>Pamięć podręczna, dzienniki i dane tymczasowe, które system lub aplikacje same odtwarzają w razie potrzeby.</translation>
    </message>
    <message>
        <source>Xoá xong không mất tài liệu cá nhân, nhưng ứng dụng có thể chậm hơn một lần đầu khi tạo lại. Nội dung bị xoá vĩnh viễn, không lấy lại từ Thùng rác.</source>
        <translation>Ich usunięcie nie powoduje utraty dokumentów osobistych, ale aplikacje mogą raz działać wolniej, odtwarzając je. Zawartość jest usuwana trwale i nie można jej przywrócić z kosza.</translation>
    </message>
    <message>
        <source>Cần xem lại</source>
        <translation>Do sprawdzenia</translation>
    </message>
    <message>
        <source>Dữ liệu có thể còn hữu ích, ví dụ bản sao lưu thiết bị hoặc dữ liệu công cụ lập trình.</source>
        <translation>Dane, które mogą być jeszcze przydatne, np. kopie zapasowe urządzeń lub dane narzędzi programistycznych.</translation>
    </message>
    <message>
        <source>Chỉ chuyển vào Thùng rác, có thể lấy lại. Nên xem từng mục trước khi quyết định.</source>
        <translation>Tylko przenoszone do kosza, więc można je przywrócić. Sprawdź każdy element przed podjęciem decyzji.</translation>
    </message>
    <message>
        <source>Được bảo vệ</source>
        <translation>Chronione</translation>
    </message>
    <message>
        <source>Dữ liệu hệ thống hoặc ứng dụng cần để hoạt động.</source>
        <translation>Dane potrzebne systemowi lub aplikacjom do działania.</translation>
    </message>
    <message>
        <source>Vantrel không cho xoá các mục này.</source>
        <translation>Vantrel nie pozwala usuwać tych elementów.</translation>
    </message>
    <message>
        <source>Xem danh sách</source>
        <translation>Pokaż listę</translation>
    </message>
    <message>
        <source>Ẩn lý do</source>
        <translation>Ukryj powody</translation>
    </message>
    <message>
        <source>Vì sao?</source>
        <translation>Dlaczego?</translation>
    </message>
    <message>
        <source>Ổ đĩa còn %1 trống</source>
        <translation>%1 wolnego miejsca na dysku</translation>
    </message>
    <message>
        <source>Đã dùng %1 trên tổng %2.</source>
        <translation>Zajęte %1 z %2.</translation>
    </message>
    <message>
        <source>Đang tìm…</source>
        <translation>Wyszukiwanie…</translation>
    </message>
    <message>
        <source>Tìm lại</source>
        <translation>Szukaj ponownie</translation>
    </message>
    <message>
        <source>Tìm những gì đang chiếm chỗ</source>
        <translation>Znajdź, co zajmuje miejsce</translation>
    </message>
    <message>
        <source>Đã thấy %1 có thể tạo lại, đang tìm tiếp…</source>
        <translation>Znaleziono %1 do odtworzenia, wyszukiwanie trwa…</translation>
    </message>
    <message>
        <source>Việc này chỉ đọc dung lượng, chưa xoá gì.</source>
        <translation>Odczytywane są tylko rozmiary; nic nie jest usuwane.</translation>
    </message>
    <message>
        <source>Chỉ để xem. Vantrel không cho xoá các mục này.</source>
        <translation>Tylko do podglądu. Vantrel nie pozwala usuwać tych elementów.</translation>
    </message>
    <message>
        <source>Chọn các mục muốn xử lý. Chưa mục nào được chọn sẵn.</source>
        <translation>Zaznacz elementy do przetworzenia. Nic nie jest zaznaczone z góry.</translation>
    </message>
    <message>
        <source>Chọn mục để tiếp tục</source>
        <translation>Zaznacz elementy, aby kontynuować</translation>
    </message>
    <message>
        <source>Các mục dưới đây được chuyển vào Thùng rác và có thể lấy lại. Dung lượng chỉ được giải phóng khi dọn Thùng rác.</source>
        <translation>Poniższe elementy zostaną przeniesione do kosza i można je przywrócić. Miejsce zostanie zwolnione dopiero po opróżnieniu kosza.</translation>
    </message>
    <message>
        <source>Nội dung Thùng rác đã chọn sẽ bị xoá vĩnh viễn. Không khôi phục được từ Thùng rác.</source>
        <translation>Zawartość wybranego kosza zostanie trwale usunięta. Nie można jej przywrócić z kosza.</translation>
    </message>
    <message>
        <source>Nội dung các mục dưới đây sẽ bị xoá vĩnh viễn và không lấy lại được từ Thùng rác. Chính các thư mục này vẫn được giữ, ứng dụng sẽ tạo lại nội dung khi cần.</source>
        <translation>Zawartość poniższych elementów zostanie trwale usunięta i nie można jej przywrócić z kosza. Same katalogi zostają zachowane; aplikacje odtworzą ich zawartość w razie potrzeby.</translation>
    </message>
    <message>
        <source>Đã xoá vĩnh viễn ~%1 (đo lại sau khi xoá).</source>
        <translation>Trwale usunięto ~%1 (zmierzono ponownie po usunięciu).</translation>
    </message>
    <message>
        <source>Đã chuyển vào Thùng rác ~%1. Chỗ chỉ được giải phóng khi dọn Thùng rác.</source>
        <translation>Przeniesiono ~%1 do kosza. Miejsce zostanie zwolnione dopiero po opróżnieniu kosza.</translation>
    </message>
    <message>
        <source>Không có mục nào được xử lý.</source>
        <translation>Nie przetworzono żadnych elementów.</translation>
    </message>
    <message>
        <source>• %1</source>
        <translation>• %1</translation>
    </message>
    <message>
        <source>Dung lượng trống: %1 → %2 (%3). macOS có thể cập nhật chậm vài giây.</source>
        <translation>Wolne miejsce: %1 → %2 (%3). Aktualizacja przez system może potrwać kilka sekund.</translation>
    </message>
    <message>
        <source>Đang xoá %1…</source>
        <translation>Usuwanie %1…</translation>
    </message>
    <message>
        <source>Hiện trong Finder</source>
        <translation>Pokaż w menedżerze plików</translation>
    </message>
    <message>
        <source>Đã có trong giỏ</source>
        <translation>Już na liście do usunięcia</translation>
    </message>
    <message>
        <source>Thêm vào giỏ chờ xoá</source>
        <translation>Dodaj do listy do usunięcia</translation>
    </message>
    <message>
        <source>Xem nhanh</source>
        <translation>Podgląd</translation>
    </message>
    <message>
        <source>Giữ lại</source>
        <translation>Zachowaj</translation>
    </message>
    <message>
        <source>Đổi thư mục…</source>
        <translation>Zmień katalog…</translation>
    </message>
    <message>
        <source>Tệp ≥ %1 MB</source>
        <translation>Pliki ≥ %1 MB</translation>
    </message>
    <message>
        <source>Dừng tìm</source>
        <translation>Zatrzymaj</translation>
    </message>
    <message>
        <source>Chỉ nhóm các tệp giống hệt nhau từng byte (so bằng SHA-256). Bỏ qua ~/Library, tệp ẩn và nội dung bên trong gói (.app, thư viện Ảnh).</source>
        <translation>Grupowane są tylko pliki identyczne bajt po bajcie (porównanie SHA-256). Ukryte pliki i katalogi są pomijane.</translation>
    </message>
    <message>
        <source>Chọn hết, giữ bản mới nhất</source>
        <translation>Zaznacz wszystkie, zachowaj najnowsze</translation>
    </message>
    <message>
        <source>Không tìm thấy tệp trùng lặp nào.</source>
        <translation>Nie znaleziono duplikatów plików.</translation>
    </message>
    <message>
        <source>Tìm trùng lặp</source>
        <translation>Znajdź duplikaty</translation>
    </message>
    <message>
        <source>Chuyển vào Thùng rác (%1)</source>
        <translation>Przenieś do kosza (%1)</translation>
    </message>
    <message>
        <source>Chọn một ứng dụng để xem tệp liên quan và gỡ sạch.</source>
        <translation>Wybierz aplikację, aby zobaczyć powiązane z nią pliki i czysto ją odinstalować.</translation>
    </message>
    <message>
        <source>App của Apple được ẩn (không gỡ được).</source>
        <translation>Aplikacje systemowe są ukryte (nie można ich odinstalować).</translation>
    </message>
    <message>
        <source>CÂN NHẮC · VÀO THÙNG RÁC</source>
        <translation>DO SPRAWDZENIA · DO KOSZA</translation>
    </message>
    <message>
        <source>Một số dung lượng chưa đo đầy đủ. Tổng hiển thị có thể thiếu.</source>
        <translation>Niektóre rozmiary nie zostały w pełni zmierzone. Wyświetlane sumy mogą być zaniżone.</translation>
    </message>
    <message>
        <source>Dữ liệu liên quan — tuỳ chọn</source>
        <translation>Powiązane dane — opcjonalne</translation>
    </message>
    <message>
        <source>Mặc định chỉ gỡ ứng dụng. Chọn thêm dữ liệu nếu bạn muốn bỏ cả cài đặt hoặc tài liệu trong app; có thể để lại để dùng khi cài lại.</source>
        <translation>Domyślnie odinstalowywana jest tylko aplikacja. Zaznacz także dane, jeśli chcesz usunąć jej ustawienia lub dokumenty; możesz je zachować na wypadek ponownej instalacji.</translation>
    </message>
    <message>
        <source>Không tìm thấy tệp liên quan.</source>
        <translation>Nie znaleziono powiązanych plików.</translation>
    </message>
    <message>
        <source>Gỡ ứng dụng</source>
        <translation>Odinstaluj</translation>
    </message>
    <message>
        <source>%1 · v%2</source>
        <translation>%1 · v%2</translation>
    </message>
    <message>
        <source>Ổ ngoài: %1 — gỡ app giải phóng ổ ngoài; tệp liên quan ~/Library vẫn nằm ở ổ chính</source>
        <translation>Dysk zewnętrzny: %1 — odinstalowanie zwalnia miejsce na dysku zewnętrznym; powiązane pliki w katalogu domowym pozostają na dysku głównym</translation>
    </message>
    <message>
        <source>Ổ chính: %1</source>
        <translation>Dysk główny: %1</translation>
    </message>
    <message>
        <source>TỆP LIÊN QUAN %1</source>
        <translation>POWIĄZANE PLIKI %1</translation>
    </message>
    <message>
        <source>Gỡ = app + tệp đã chọn vào Thùng rác. Tổng ~%1</source>
        <translation>Odinstalowanie = aplikacja + wybrane pliki do kosza. Razem ~%1</translation>
    </message>
    <message>
        <source>Đang đọc ứng dụng…</source>
        <translation>Odczytywanie aplikacji…</translation>
    </message>
    <message>
        <source>Không có app nào quá 6 tháng chưa mở.</source>
        <translation>Nie ma aplikacji nieotwieranych od ponad 6 miesięcy.</translation>
    </message>
    <message>
        <source>Không tìm thấy ứng dụng khớp bộ lọc. Hãy thử tên khác hoặc chọn tất cả ổ đĩa.</source>
        <translation>Żadna aplikacja nie pasuje do filtra. Spróbuj innej nazwy lub wybierz wszystkie dyski.</translation>
    </message>
    <message>
        <source>ÍT DÙNG</source>
        <translation>RZADKO UŻYWANE</translation>
    </message>
    <message>
        <source>Tìm theo tên / bundle id</source>
        <translation>Szukaj według nazwy / identyfikatora aplikacji</translation>
    </message>
    <message>
        <source>Đang xử lý…</source>
        <translation>Przetwarzanie…</translation>
    </message>
    <message>
        <source>Dừng chờ</source>
        <translation>Przestań czekać</translation>
    </message>
    <message>
        <source>Ổ:</source>
        <translation>Dysk:</translation>
    </message>
    <message>
        <source>Dữ liệu còn sót của app đã gỡ</source>
        <translation>Dane pozostawione przez usunięte aplikacje</translation>
    </message>
    <message>
        <source>Đoán theo tên/bundle id không khớp app nào đã cài — CÂN NHẮC, chỉ chuyển vào Thùng rác.</source>
        <translation>Ustalone na podstawie nazw/identyfikatorów aplikacji niepasujących do żadnej zainstalowanej aplikacji — DO SPRAWDZENIA, tylko przenoszone do kosza.</translation>
    </message>
    <message>
        <source>Hiện mục &lt; 1 MB</source>
        <translation>Pokaż elementy &lt; 1 MB</translation>
    </message>
    <message>
        <source>Một số mục chưa đọc đầy đủ; dung lượng bằng 0 không được dùng để kết luận chúng rỗng.</source>
        <translation>Niektórych elementów nie można było w pełni odczytać; rozmiar 0 nie oznacza, że są puste.</translation>
    </message>
    <message>
        <source>Hiện lựa chọn</source>
        <translation>Pokaż wybrane</translation>
    </message>
    <message>
        <source>Bỏ chọn tất cả</source>
        <translation>Odznacz wszystkie</translation>
    </message>
    <message>
        <source>Đang tìm dữ liệu còn sót…</source>
        <translation>Wyszukiwanie pozostałości…</translation>
    </message>
    <message>
        <source>Không có mục nào.</source>
        <translation>Brak elementów.</translation>
    </message>
    <message>
        <source>Phần cứng</source>
        <translation>Sprzęt</translation>
    </message>
    <message>
        <source>Pin</source>
        <translation>Bateria</translation>
    </message>
    <message>
        <source>tải</source>
        <translation>obciążenie</translation>
    </message>
    <message>
        <source>3 phút gần nhất</source>
        <translation>Ostatnie 3 minuty</translation>
    </message>
    <message>
        <source>Dùng nhiều CPU nhất</source>
        <translation>Największe użycie procesora</translation>
    </message>
    <message>
        <source>Ứng dụng / tiến trình</source>
        <translation>Aplikacja / proces</translation>
    </message>
    <message>
        <source>% CPU</source>
        <translation>% CPU</translation>
    </message>
    <message>
        <source>Đang đọc…</source>
        <translation>Odczytywanie…</translation>
    </message>
    <message>
        <source>% tính trên 1 lõi (có thể &gt;100% khi dùng nhiều lõi), gom helper theo app. Cập nhật 6 giây/lần.</source>
        <translation>% jednego rdzenia (może przekroczyć 100%, gdy używanych jest kilka rdzeni), procesy pomocnicze zgrupowane z aplikacją. Aktualizowane co 6 sekund.</translation>
    </message>
    <message>
        <source>Bộ nhớ (RAM)</source>
        <translation>Pamięć (RAM)</translation>
    </message>
    <message>
        <source>Top app</source>
        <translation>Najwięcej zużywają</translation>
    </message>
    <message>
        <source>Tải xuống</source>
        <translation>Pobieranie</translation>
    </message>
    <message>
        <source>Tải lên</source>
        <translation>Wysyłanie</translation>
    </message>
    <message>
        <source>Tính từ `netstat -ib` mỗi 2 giây, mọi giao diện trừ loopback. Không gọi mạng ra ngoài.</source>
        <translation>Obliczane na podstawie liczników interfejsów jądra (/sys/class/net) co 2 sekundy, wszystkie interfejsy oprócz loopback. Bez zewnętrznych połączeń sieciowych.</translation>
    </message>
    <message>
        <source>Đo lại mỗi 30 giây khi trang đang mở</source>
        <translation>Mierzone ponownie co 30 sekund, gdy strona jest otwarta</translation>
    </message>
    <message>
        <source>Khởi động lại: menu Apple → Restart. App không tự restart máy.</source>
        <translation>Aby uruchomić ponownie: menu zasilania środowiska → Uruchom ponownie. Aplikacja nigdy sama nie uruchamia ponownie komputera.</translation>
    </message>
    <message>
        <source>Không có ổ tháo được nào.</source>
        <translation>Brak dysków wymiennych.</translation>
    </message>
    <message>
        <source>Đóng các tệp đang mở trên ổ trước. Không tháo được nếu app còn dùng ổ.</source>
        <translation>Najpierw zamknij pliki otwarte na dysku. Nie można go wysunąć, dopóki używa go jakaś aplikacja.</translation>
    </message>
    <message>
        <source>CHƯA PHÂN LOẠI</source>
        <translation>NIESKLASYFIKOWANE</translation>
    </message>
    <message>
        <source>ĐANG CHẠY</source>
        <translation>DZIAŁA</translation>
    </message>
    <message>
        <source>BẬT</source>
        <translation>WŁ.</translation>
    </message>
    <message>
        <source>ĐÃ TẮT</source>
        <translation>WYŁ.</translation>
    </message>
    <message>
        <source>Cần quyền quản trị — macOS sẽ hỏi mật khẩu</source>
        <translation>Wymaga uprawnień administratora — polkit poprosi o hasło</translation>
    </message>
    <message>
        <source>Gỡ khỏi danh sách</source>
        <translation>Usuń z listy</translation>
    </message>
    <message>
        <source>Tự mở khi đăng nhập; gỡ khỏi danh sách không gỡ app, mở tay vẫn chạy.</source>
        <translation>Otwiera się przy logowaniu; usunięcie z listy nie odinstalowuje aplikacji, która nadal działa po ręcznym otwarciu.</translation>
    </message>
    <message>
        <source>Dịch vụ nền (launchd)</source>
        <translation>Usługi w tle (systemd)</translation>
    </message>
    <message>
        <source>Bỏ qua com.apple.*. Mục ~/Library tắt/bật ngay; mục /Library/* cần quyền quản trị: macOS sẽ hỏi mật khẩu rồi app chạy giúp (có sẵn nút sao chép lệnh nếu bạn muốn tự chạy).</source>
        <translation>Twoje własne jednostki systemd (~/.config/systemd/user) przełączają się od razu; jednostki w /etc/systemd wymagają uprawnień administratora: polkit poprosi o hasło, a aplikacja wykona polecenie za Ciebie (przycisk kopiuje polecenie, jeśli wolisz wykonać je samodzielnie).</translation>
    </message>
    <message>
        <source>Mở cùng máy (Login Items)</source>
        <translation>Otwieraj przy logowaniu (programy startowe)</translation>
    </message>
    <message>
        <source>Danh sách từ System Events. App đăng ký qua SMAppService (macOS 13+) có thể không hiện ở đây — xem trong System Settings.</source>
        <translation>Lista z wpisów autostartu (~/.config/autostart i /etc/xdg/autostart). Aplikacje uruchamiane jako usługi systemd nie są tu wyświetlane — zobacz kartę Usługi w tle.</translation>
    </message>
    <message>
        <source>Mở System Settings</source>
        <translation>Otwórz ustawienia programów startowych</translation>
    </message>
    <message>
        <source>Ứng dụng không phản hồi</source>
        <translation>Nieodpowiadające aplikacje</translation>
    </message>
    <message>
        <source>Kiểm tra lại mỗi 3 giây khi tab đang mở. Thử Thoát trước; chỉ Buộc thoát khi app treo hẳn.</source>
        <translation>Sprawdzane ponownie co 3 sekundy, gdy ta karta jest otwarta. Najpierw spróbuj opcji Zakończ; wymuszaj zakończenie tylko wtedy, gdy aplikacja naprawdę się zawiesiła.</translation>
    </message>
    <message>
        <source>Tiêu tốn tài nguyên nhất</source>
        <translation>Największe zużycie zasobów</translation>
    </message>
    <message>
        <source>Gom tiến trình con theo app. Cập nhật mỗi 3 giây khi tab đang mở. Thoát ứng dụng: dữ liệu chưa lưu có thể mất.</source>
        <translation>Procesy potomne są zgrupowane według aplikacji. Aktualizowane co 3 sekundy, gdy ta karta jest otwarta. Zakończenie aplikacji: niezapisane dane mogą zostać utracone.</translation>
    </message>
    <message>
        <source>Sắp xếp theo</source>
        <translation>Sortuj według</translation>
    </message>
    <message>
        <source>CPU của ứng dụng cộng theo các lõi nên có thể vượt 100%; CPU tổng ở trang Hệ thống được chuẩn hoá về 100%.</source>
        <translation>Użycie procesora przez aplikację jest sumowane po rdzeniach, więc może przekroczyć 100%; całkowite użycie procesora na stronie System jest przeskalowane do 100%.</translation>
    </message>
    <message>
        <source>Không đọc được (cần quyền Automation cho System Events): %1</source>
        <translation>Nie można odczytać programów startowych: %1</translation>
    </message>
    <message>
        <source>Không kiểm tra được app treo trên hệ thống này. Xem Activity Monitor.</source>
        <translation>W tym systemie nie można sprawdzić nieodpowiadających aplikacji (wymaga sesji X11). Użyj systemowego menedżera zadań.</translation>
    </message>
    <message>
        <source>Không có app nào bị treo.</source>
        <translation>Żadna aplikacja się nie zawiesiła.</translation>
    </message>
    <message>
        <source>Vùng tăng nhiều nhất</source>
        <translation>Obszary, które urosły najbardziej</translation>
    </message>
    <message>
        <source>Cần ít nhất 2 lần quét toàn diện cách nhau trên 1 giờ để so sánh. Mỗi lần quét, Vantrel ghi lại kích thước từng vùng (chỉ lưu trên máy này).</source>
        <translation>Do porównania potrzebne są co najmniej 2 pełne skanowania w odstępie ponad 1 godziny. Przy każdym skanowaniu Vantrel zapisuje rozmiar każdego obszaru (przechowywany tylko na tym komputerze).</translation>
    </message>
    <message>
        <source>Chỉ so sánh vùng đo được ở cả hai lần. Vùng thiếu dữ liệu không được tính là 0.</source>
        <translation>Porównywane są tylko obszary zmierzone w obu skanowaniach. Obszar bez danych nie jest liczony jako 0.</translation>
    </message>
    <message>
        <source>Không vùng nào thay đổi quá 50 MB.</source>
        <translation>Żaden obszar nie zmienił się o więcej niż 50 MB.</translation>
    </message>
    <message>
        <source>Lịch sử dung lượng trống</source>
        <translation>Historia wolnego miejsca</translation>
    </message>
    <message>
        <source>Xuất báo cáo</source>
        <translation>Eksportuj raport</translation>
    </message>
    <message>
        <source>Di chuột lên điểm để xem thời gian và dung lượng. Khoảng trống là lúc không có dữ liệu.</source>
        <translation>Najedź na punkt, aby zobaczyć jego czas i wolne miejsce. Przerwy oznaczają okresy bez danych.</translation>
    </message>
    <message>
        <source>Chưa có dữ liệu trong khoảng này. App ghi tối đa một điểm mỗi giờ khi đang chạy.</source>
        <translation>Brak danych w tym zakresie. Aplikacja zapisuje co najwyżej jeden punkt na godzinę, gdy działa.</translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <translation>%1 · %2</translation>
    </message>
    <message>
        <source>7 ngày</source>
        <translation>7 dni</translation>
    </message>
    <message>
        <source>30 ngày</source>
        <translation>30 dni</translation>
    </message>
    <message>
        <source>180 ngày</source>
        <translation>180 dni</translation>
    </message>
    <message>
        <source>24 giờ</source>
        <translation>24 godziny</translation>
    </message>
    <message>
        <source>%1 ngày</source>
        <translation>%1 dni</translation>
    </message>
    <message>
        <source>Chưa đủ dữ liệu</source>
        <translation>Za mało danych</translation>
    </message>
    <message numerus="yes">
        <source>%n điểm trong khoảng đã chọn</source>
        <translation>
            <numerusform>%n punkt w wybranym zakresie</numerusform>
            <numerusform>%n punkty w wybranym zakresie</numerusform>
            <numerusform>%n punktów w wybranym zakresie</numerusform>
        </translation>
    </message>
    <message>
        <source>So với lần quét %1</source>
        <translation>W porównaniu ze skanowaniem %1</translation>
    </message>
    <message>
        <source>Quét dung lượng</source>
        <translation>Skanuj pamięć masową</translation>
    </message>
    <message>
        <source>Phân loại theo quy tắc an toàn</source>
        <translation>Sklasyfikowane według reguł bezpieczeństwa</translation>
    </message>
    <message>
        <source>Bắt đầu quét</source>
        <translation>Rozpocznij skanowanie</translation>
    </message>
    <message>
        <source>Giải phóng nhanh</source>
        <translation>Szybkie zwalnianie miejsca</translation>
    </message>
    <message>
        <source>Cache &amp; log an toàn</source>
        <translation>Bezpieczna pamięć podręczna i dzienniki</translation>
    </message>
    <message>
        <source>KHUYÊN DÙNG</source>
        <translation>ZALECANE</translation>
    </message>
    <message>
        <source>có thể xem xét dọn</source>
        <translation>warte przejrzenia przed czyszczeniem</translation>
    </message>
    <message>
        <source>Xem &amp; dọn ngay</source>
        <translation>Przejrzyj i wyczyść teraz</translation>
    </message>
    <message>
        <source>Ổ đĩa &amp; phân vùng đang kết nối</source>
        <translation>Podłączone dyski i partycje</translation>
    </message>
    <message>
        <source>Quét ổ này</source>
        <translation>Skanuj ten dysk</translation>
    </message>
    <message>
        <source>Rác an toàn xoá được</source>
        <translation>Bezpieczne do usunięcia</translation>
    </message>
    <message>
        <source>Cần cân nhắc</source>
        <translation>Do sprawdzenia</translation>
    </message>
    <message>
        <source>Không được xoá</source>
        <translation>Nie wolno usuwać</translation>
    </message>
    <message>
        <source>Swap (hết khi restart)</source>
        <translation>Używana przestrzeń wymiany na dysku</translation>
    </message>
    <message>
        <source>Hệ thống &amp; dữ liệu khác</source>
        <translation>System i inne dane</translation>
    </message>
    <message>
        <source>đã dùng / %1 tổng</source>
        <translation>zajęte / razem %1</translation>
    </message>
    <message>
        <source>%1 khả dụng (%2%)</source>
        <translation>%1 dostępne (%2%)</translation>
    </message>
    <message>
        <source>Lần quét cuối: </source>
        <translation>Ostatnie skanowanie: </translation>
    </message>
    <message>
        <source>chưa quét</source>
        <translation>nie skanowano</translation>
    </message>
    <message numerus="yes">
        <source>%n mục khớp quy tắc</source>
        <translation>
            <numerusform>%n element pasuje do reguł</numerusform>
            <numerusform>%n elementy pasują do reguł</numerusform>
            <numerusform>%n elementów pasuje do reguł</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n thiết bị</source>
        <translation>
            <numerusform>%n urządzenie</numerusform>
            <numerusform>%n urządzenia</numerusform>
            <numerusform>%n urządzeń</numerusform>
        </translation>
    </message>
    <message>
        <source>Markdown (*.md)</source>
        <translation>Markdown (*.md)</translation>
    </message>
    <message>
        <source>Không ghi được báo cáo: %1</source>
        <translation>Nie można zapisać raportu: %1</translation>
    </message>
    <message>
        <source>Đã xuất báo cáo: %1</source>
        <translation>Wyeksportowano raport: %1</translation>
    </message>
    <message>
        <source>Bỏ khỏi giỏ chờ xoá</source>
        <translation>Usuń z listy do usunięcia</translation>
    </message>
    <message>
        <source>Đã có trong giỏ chờ xoá qua %1</source>
        <translation>Już na liście do usunięcia przez %1</translation>
    </message>
    <message>
        <source>Bỏ hết</source>
        <translation>Usuń wszystkie</translation>
    </message>
    <message>
        <source>Gom từ Bản đồ dung lượng và Tệp lớn để xem lại một chỗ. Xoá = chuyển vào Thùng rác (lấy lại được).</source>
        <translation>Zebrane ze stron Mapa miejsca i Duże pliki, aby przejrzeć je w jednym miejscu. Usunięcie = przeniesienie do kosza (do odzyskania).</translation>
    </message>
    <message>
        <source>Giỏ trống — bấm biểu tượng giỏ ở Bản đồ dung lượng hoặc Tệp lớn để thêm.</source>
        <translation>Lista do usunięcia jest pusta — kliknij ikonę listy na stronie Mapa miejsca lub Duże pliki, aby dodać elementy.</translation>
    </message>
    <message>
        <source>
Vẫn lấy lại được cho tới khi bạn dọn Thùng rác.</source>
        <translation>
Można je odzyskać, dopóki nie opróżnisz kosza.</translation>
    </message>
    <message>
        <source>Chọn tất cả an toàn</source>
        <translation>Zaznacz wszystkie bezpieczne</translation>
    </message>
    <message>
        <source>Đang quét…</source>
        <translation>Skanowanie…</translation>
    </message>
    <message>
        <source>Cần cân nhắc khi xoá</source>
        <translation>Do sprawdzenia</translation>
    </message>
    <message>
        <source>CHUYỂN VÀO THÙNG RÁC</source>
        <translation>TRAFI DO KOSZA</translation>
    </message>
    <message>
        <source>BỊ KHOÁ</source>
        <translation>ZABLOKOWANE</translation>
    </message>
    <message>
        <source>Đã chọn %1</source>
        <translation>Zaznaczono %1</translation>
    </message>
    <message>
        <source>Có thể tạo lại: %1 · Thùng rác: %2 · Cân nhắc: %3</source>
        <translation>Do odtworzenia: %1 · Kosz: %2 · Do sprawdzenia: %3</translation>
    </message>
    <message>
        <source>Dọn dẹp ngay (%1)</source>
        <translation>Wyczyść teraz (%1)</translation>
    </message>
    <message>
        <source>Mục an toàn (%1): xoá VĨNH VIỄN nội dung cache/log, không khôi phục được từ Thùng rác.</source>
        <translation>Bezpieczne elementy (%1): zawartość ich pamięci podręcznej/dzienników zostanie usunięta TRWALE i nie można jej przywrócić z kosza.</translation>
    </message>
    <message>
        <source>
Mục cần cân nhắc (%1): chuyển vào Thùng rác — dọn Thùng rác mới giải phóng ổ đĩa. Bạn đã xem lý do từng mục chưa?</source>
        <translation>
Elementy do sprawdzenia (%1): przenoszone do kosza — miejsce na dysku zostanie zwolnione dopiero po opróżnieniu kosza. Czy przeczytano powód przy każdym elemencie?</translation>
    </message>
    <message>
        <source>Xoá khoảng %1?</source>
        <translation>Usunąć około %1?</translation>
    </message>
    <message>
        <source>Xoá</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>KÍCH THƯỚC:</source>
        <translation>ROZMIAR:</translation>
    </message>
    <message>
        <source>Ngưỡng quét</source>
        <translation>Próg wyszukiwania</translation>
    </message>
    <message>
        <source>MỞ CUỐI:</source>
        <translation>OSTATNIO OTWARTO:</translation>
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
        <translation>Znajdź duże pliki</translation>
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
        <translation>&gt; 3 miesiące</translation>
    </message>
    <message>
        <source>&gt; 6 tháng</source>
        <translation>&gt; 6 miesięcy</translation>
    </message>
    <message>
        <source>&gt; 1 năm</source>
        <translation>&gt; 1 rok</translation>
    </message>
    <message>
        <source>Kết quả đang xem: ngưỡng &gt; %1 MB · quét %2</source>
        <translation>Wyświetlane wyniki: próg &gt; %1 MB · wyszukano %2</translation>
    </message>
    <message>
        <source>Ngưỡng chỉ áp dụng khi bấm Quét. Bộ lọc bên dưới áp dụng ngay trên kết quả đã có; lựa chọn của tệp còn tồn tại được giữ lại.</source>
        <translation>Próg obowiązuje tylko podczas wyszukiwania. Poniższe filtry działają od razu na posiadane wyniki; zaznaczenie plików, które nadal istnieją, zostaje zachowane.</translation>
    </message>
    <message>
        <source>Đang tìm tệp lớn…</source>
        <translation>Wyszukiwanie dużych plików…</translation>
    </message>
    <message>
        <source>Quét chưa đầy đủ. Kiểm tra quyền truy cập; kết quả bên dưới có thể thiếu.</source>
        <translation>Wyszukiwanie było niepełne. Sprawdź uprawnienia dostępu; poniższym wynikom może brakować niektórych plików.</translation>
    </message>
    <message>
        <source>Không có tệp nào khớp bộ lọc.</source>
        <translation>Żadne pliki nie pasują do filtrów.</translation>
    </message>
    <message>
        <source>(chỉ tính tệp đang hiện theo bộ lọc)</source>
        <translation>(liczą się tylko pliki pokazane przez filtry)</translation>
    </message>
    <message>
        <source>Vẫn lấy lại được cho tới khi bạn dọn Thùng rác.</source>
        <translation>Można je odzyskać, dopóki nie opróżnisz kosza.</translation>
    </message>
    <message>
        <source>Bản đồ chưa đọc đầy đủ. Kiểm tra quyền truy cập; thư mục chưa đọc được có thể không xuất hiện.</source>
        <translation>Mapa nie została w pełni odczytana. Sprawdź uprawnienia dostępu; może brakować katalogów, których nie można było odczytać.</translation>
    </message>
    <message>
        <source>Finder</source>
        <translation>Menedżer plików</translation>
    </message>
    <message>
        <source>Quét lại</source>
        <translation>Skanuj ponownie</translation>
    </message>
    <message>
        <source>Chuyển sang ổ ngoài…</source>
        <translation>Przenieś na dysk zewnętrzny…</translation>
    </message>
    <message>
        <source>Bấm ô thư mục để vào sâu · chuột phải: Finder / thêm vào giỏ · viền trắng = đã trong giỏ</source>
        <translation>Kliknij kafelek katalogu, aby wejść głębiej · prawy przycisk: menedżer plików / dodaj do listy · biała ramka = na liście do usunięcia</translation>
    </message>
    <message>
        <source>Thứ tự dung lượng</source>
        <translation>Według rozmiaru</translation>
    </message>
    <message>
        <source>Trang này chưa có trong phiên bản này.</source>
        <translation>Ta strona nie jest jeszcze dostępna w tej wersji.</translation>
    </message>
    <message>
        <source>THƯ MỤC</source>
        <translation>KATALOG</translation>
    </message>
    <message>
        <source>Cài đặt…</source>
        <translation>Ustawienia…</translation>
    </message>
    <message>
        <source>DUNG LƯỢNG</source>
        <translation>PAMIĘĆ MASOWA</translation>
    </message>
    <message>
        <source>DỌN DẸP</source>
        <translation>CZYSZCZENIE</translation>
    </message>
    <message>
        <source>THEO DÕI</source>
        <translation>MONITOROWANIE</translation>
    </message>
    <message>
        <source>Hiểu rõ trước khi dọn</source>
        <translation>Zrozum, zanim wyczyścisz</translation>
    </message>
    <message>
        <source>Ngưỡng ≥ %1 MB</source>
        <translation>Próg ≥ %1 MB</translation>
    </message>
    <message>
        <source>Không đọc được dung lượng</source>
        <translation>Nie można odczytać pojemności</translation>
    </message>
    <message>
        <source>Dung lượng trống</source>
        <translation>Wolne miejsce</translation>
    </message>
    <message>
        <source>Dung lượng ổ khởi động. Màu dùng ngưỡng mặc định: cảnh báo dưới 15%, nghiêm trọng dưới 5% hoặc 10 GB. Bấm để mở Vantrel.</source>
        <translation>Wolne miejsce na dysku z katalogiem domowym. Kolory odpowiadają domyślnym progom: ostrzeżenie poniżej 15%, stan krytyczny poniżej 5% lub 10 GB. Kliknij, aby otworzyć Vantrel.</translation>
    </message>
    <message>
        <source>Thư mục cá nhân — không có quy tắc, hãy tự kiểm tra trước khi xoá (chuyển vào Thùng rác).</source>
        <translation>Katalog osobisty — żadna reguła nie pasuje, sprawdź go samodzielnie przed usunięciem (trafia do kosza).</translation>
    </message>
    <message>
        <source>MÔI TRƯỜNG LẬP TRÌNH</source>
        <translation>ŚRODOWISKA PROGRAMISTYCZNE</translation>
    </message>
    <message numerus="yes">
        <source>%n mục lỗi: %1</source>
        <translation>
            <numerusform>Niepowodzenie dla %n elementu: %1</numerusform>
            <numerusform>Niepowodzenie dla %n elementów: %1</numerusform>
            <numerusform>Niepowodzenie dla %n elementów: %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>bỏ qua %n thư mục đang được dùng</source>
        <translation>
            <numerusform>pominięto %n używany katalog</numerusform>
            <numerusform>pominięto %n używane katalogi</numerusform>
            <numerusform>pominięto %n używanych katalogów</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>bỏ qua %n mục: %1</source>
        <translation>
            <numerusform>pominięto %n element: %1</numerusform>
            <numerusform>pominięto %n elementy: %1</numerusform>
            <numerusform>pominięto %n elementów: %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source> (+%n lỗi khác)</source>
        <translation>
            <numerusform> (+%n inny błąd)</numerusform>
            <numerusform> (+%n inne błędy)</numerusform>
            <numerusform> (+%n innych błędów)</numerusform>
        </translation>
    </message>
    <message>
        <source>Video / project (CapCut, Final Cut).</source>
        <translation>Pliki wideo i projekty montażu wideo.</translation>
    </message>
    <message numerus="yes">
        <source>Đang chuyển %n mục vào Thùng rác…</source>
        <translation>
            <numerusform>Przenoszenie %n elementu do kosza…</numerusform>
            <numerusform>Przenoszenie %n elementów do kosza…</numerusform>
            <numerusform>Przenoszenie %n elementów do kosza…</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n app · %1</source>
        <translation>
            <numerusform>%n aplikacja · %1</numerusform>
            <numerusform>%n aplikacje · %1</numerusform>
            <numerusform>%n aplikacji · %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 sẽ được gỡ bằng Flatpak (không qua Thùng rác; cài lại được từ kho Flatpak). %n tệp liên quan đã chọn sẽ vào Thùng rác — còn lấy lại được cho tới khi bạn dọn Thùng rác.</source>
        <translation>
            <numerusform>Aplikacja %1 zostanie odinstalowana przez Flatpak (nie przez kosz; można ją ponownie zainstalować z repozytorium Flatpak). %n wybrany powiązany plik trafi do kosza — można go odzyskać, dopóki nie opróżnisz kosza.</numerusform>
            <numerusform>Aplikacja %1 zostanie odinstalowana przez Flatpak (nie przez kosz; można ją ponownie zainstalować z repozytorium Flatpak). %n wybrane powiązane pliki trafią do kosza — można je odzyskać, dopóki nie opróżnisz kosza.</numerusform>
            <numerusform>Aplikacja %1 zostanie odinstalowana przez Flatpak (nie przez kosz; można ją ponownie zainstalować z repozytorium Flatpak). %n wybranych powiązanych plików trafi do kosza — można je odzyskać, dopóki nie opróżnisz kosza.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Vantrel không tự gỡ gói của hệ thống. Hãy gỡ bằng lệnh %1 (cần mật khẩu của bạn). %n tệp liên quan đã chọn sẽ vào Thùng rác — còn lấy lại được cho tới khi bạn dọn Thùng rác.</source>
        <translation>
            <numerusform>Vantrel sam nie usuwa pakietów systemowych. Usuń pakiet poleceniem %1 (wymaga hasła). %n wybrany powiązany plik trafi do kosza — można go odzyskać, dopóki nie opróżnisz kosza.</numerusform>
            <numerusform>Vantrel sam nie usuwa pakietów systemowych. Usuń pakiet poleceniem %1 (wymaga hasła). %n wybrane powiązane pliki trafią do kosza — można je odzyskać, dopóki nie opróżnisz kosza.</numerusform>
            <numerusform>Vantrel sam nie usuwa pakietów systemowych. Usuń pakiet poleceniem %1 (wymaga hasła). %n wybranych powiązanych plików trafi do kosza — można je odzyskać, dopóki nie opróżnisz kosza.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>App và %n tệp liên quan đã chọn sẽ vào Thùng rác — còn lấy lại được cho tới khi bạn dọn Thùng rác.</source>
        <translation>
            <numerusform>Aplikacja i %n wybrany powiązany plik trafią do kosza — można je odzyskać, dopóki nie opróżnisz kosza.</numerusform>
            <numerusform>Aplikacja i %n wybrane powiązane pliki trafią do kosza — można je odzyskać, dopóki nie opróżnisz kosza.</numerusform>
            <numerusform>Aplikacja i %n wybranych powiązanych plików trafią do kosza — można je odzyskać, dopóki nie opróżnisz kosza.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Đã chuyển %n mục liên quan của %1 vào Thùng rác. Gói của ứng dụng vẫn còn: hãy gỡ bằng lệnh %2 (cần mật khẩu của bạn).</source>
        <translation>
            <numerusform>Przeniesiono do kosza %n powiązany element aplikacji %1. Pakiet aplikacji pozostał: usuń go poleceniem %2 (wymaga hasła).</numerusform>
            <numerusform>Przeniesiono do kosza %n powiązane elementy aplikacji %1. Pakiet aplikacji pozostał: usuń go poleceniem %2 (wymaga hasła).</numerusform>
            <numerusform>Przeniesiono do kosza %n powiązanych elementów aplikacji %1. Pakiet aplikacji pozostał: usuń go poleceniem %2 (wymaga hasła).</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Đã gỡ %1 và chuyển %n mục liên quan vào Thùng rác.</source>
        <translation>
            <numerusform>Odinstalowano %1 i przeniesiono do kosza %n powiązany element.</numerusform>
            <numerusform>Odinstalowano %1 i przeniesiono do kosza %n powiązane elementy.</numerusform>
            <numerusform>Odinstalowano %1 i przeniesiono do kosza %n powiązanych elementów.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Đã chuyển liên kết %1 và %n mục liên quan vào Thùng rác — chỉ liên kết được chuyển, thư mục thật %2 vẫn giữ nguyên.</source>
        <translation>
            <numerusform>Przeniesiono do kosza dowiązanie %1 i %n powiązany element — przeniesiono tylko dowiązanie; rzeczywisty katalog %2 pozostaje bez zmian.</numerusform>
            <numerusform>Przeniesiono do kosza dowiązanie %1 i %n powiązane elementy — przeniesiono tylko dowiązanie; rzeczywisty katalog %2 pozostaje bez zmian.</numerusform>
            <numerusform>Przeniesiono do kosza dowiązanie %1 i %n powiązanych elementów — przeniesiono tylko dowiązanie; rzeczywisty katalog %2 pozostaje bez zmian.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Đã chuyển %1 và %n mục liên quan vào Thùng rác. Chỉ giải phóng chỗ sau khi dọn Thùng rác.</source>
        <translation>
            <numerusform>Przeniesiono do kosza %1 i %n powiązany element. Miejsce zostanie zwolnione dopiero po opróżnieniu kosza.</numerusform>
            <numerusform>Przeniesiono do kosza %1 i %n powiązane elementy. Miejsce zostanie zwolnione dopiero po opróżnieniu kosza.</numerusform>
            <numerusform>Przeniesiono do kosza %1 i %n powiązanych elementów. Miejsce zostanie zwolnione dopiero po opróżnieniu kosza.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source> %n mục chưa xử lý được.</source>
        <translation>
            <numerusform> Nie można przetworzyć %n elementu.</numerusform>
            <numerusform> Nie można przetworzyć %n elementów.</numerusform>
            <numerusform> Nie można przetworzyć %n elementów.</numerusform>
        </translation>
    </message>
    <message>
        <source>Chuyển “%1” (%2) vào Thùng rác?</source>
        <translation>Przenieść „%1” (%2) do kosza?</translation>
    </message>
    <message numerus="yes">
        <source>Chuyển %n mục (%1) vào Thùng rác?</source>
        <translation>
            <numerusform>Przenieść %n element (%1) do kosza?</numerusform>
            <numerusform>Przenieść %n elementy (%1) do kosza?</numerusform>
            <numerusform>Przenieść %n elementów (%1) do kosza?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Đã chuyển %n mục vào Thùng rác. Chỉ giải phóng chỗ sau khi dọn Thùng rác.</source>
        <translation>
            <numerusform>Przeniesiono %n element do kosza. Miejsce zostanie zwolnione dopiero po opróżnieniu kosza.</numerusform>
            <numerusform>Przeniesiono %n elementy do kosza. Miejsce zostanie zwolnione dopiero po opróżnieniu kosza.</numerusform>
            <numerusform>Przeniesiono %n elementów do kosza. Miejsce zostanie zwolnione dopiero po opróżnieniu kosza.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source> %n mục lỗi, vẫn giữ trong danh sách.</source>
        <translation>
            <numerusform> Niepowodzenie dla %n elementu; pozostaje na liście.</numerusform>
            <numerusform> Niepowodzenie dla %n elementów; pozostają na liście.</numerusform>
            <numerusform> Niepowodzenie dla %n elementów; pozostają na liście.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n bản · mỗi bản %1</source>
        <translation>
            <numerusform>%n kopia · po %1</numerusform>
            <numerusform>%n kopie · po %1</numerusform>
            <numerusform>%n kopii · po %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Đã duyệt %n tệp…</source>
        <translation>
            <numerusform>Sprawdzono %n plik…</numerusform>
            <numerusform>Sprawdzono %n pliki…</numerusform>
            <numerusform>Sprawdzono %n plików…</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>So sánh nội dung %n tệp cùng kích thước…</source>
        <translation>
            <numerusform>Porównywanie zawartości %n pliku o równym rozmiarze…</numerusform>
            <numerusform>Porównywanie zawartości %n plików o równym rozmiarze…</numerusform>
            <numerusform>Porównywanie zawartości %n plików o równym rozmiarze…</numerusform>
        </translation>
    </message>
    <message>
        <source>Chuyển bản trùng lặp “%1” vào Thùng rác?</source>
        <translation>Przenieść duplikat „%1” do kosza?</translation>
    </message>
    <message numerus="yes">
        <source>Chuyển %n tệp trùng lặp vào Thùng rác?</source>
        <translation>
            <numerusform>Przenieść %n duplikat pliku do kosza?</numerusform>
            <numerusform>Przenieść %n duplikaty plików do kosza?</numerusform>
            <numerusform>Przenieść %n duplikatów plików do kosza?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Đã chuyển %n tệp vào Thùng rác. Chỉ giải phóng chỗ sau khi dọn Thùng rác.</source>
        <translation>
            <numerusform>Przeniesiono %n plik do kosza. Miejsce zostanie zwolnione dopiero po opróżnieniu kosza.</numerusform>
            <numerusform>Przeniesiono %n pliki do kosza. Miejsce zostanie zwolnione dopiero po opróżnieniu kosza.</numerusform>
            <numerusform>Przeniesiono %n plików do kosza. Miejsce zostanie zwolnione dopiero po opróżnieniu kosza.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source> Bỏ qua %n tệp vì dữ liệu thay đổi, không đọc được hoặc không có quyền.</source>
        <translation>
            <numerusform> Pominięto %n plik, ponieważ jego dane się zmieniły, nie można go odczytać lub odmówiono dostępu.</numerusform>
            <numerusform> Pominięto %n pliki, ponieważ ich dane się zmieniły, nie można ich odczytać lub odmówiono dostępu.</numerusform>
            <numerusform> Pominięto %n plików, ponieważ ich dane się zmieniły, nie można ich odczytać lub odmówiono dostępu.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n tiến trình</source>
        <translation>
            <numerusform>%n proces</numerusform>
            <numerusform>%n procesy</numerusform>
            <numerusform>%n procesów</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>

Quét chưa đầy đủ: %n thư mục không đọc được đầy đủ. Các tổng dưới đây có thể thiếu.
</source>
        <translation>
            <numerusform>

Niepełne skanowanie: nie można w pełni odczytać %n katalogu. Poniższe sumy mogą być zaniżone.
</numerusform>
            <numerusform>

Niepełne skanowanie: nie można w pełni odczytać %n katalogów. Poniższe sumy mogą być zaniżone.
</numerusform>
            <numerusform>

Niepełne skanowanie: nie można w pełni odczytać %n katalogów. Poniższe sumy mogą być zaniżone.
</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>- %n app (không tính app Apple), tổng %1
</source>
        <translation>
            <numerusform>- %n aplikacja (bez systemowych), razem %1
</numerusform>
            <numerusform>- %n aplikacje (bez systemowych), razem %1
</numerusform>
            <numerusform>- %n aplikacji (bez systemowych), razem %1
</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>- Chưa mở &gt; 6 tháng: %n app. App không rõ ngày mở không được tính vào nhóm này.
</source>
        <translation>
            <numerusform>- Nieotwierane od ponad 6 miesięcy: %n aplikacja. Aplikacje o nieznanym ostatnim użyciu nie są tu liczone.
</numerusform>
            <numerusform>- Nieotwierane od ponad 6 miesięcy: %n aplikacje. Aplikacje o nieznanym ostatnim użyciu nie są tu liczone.
</numerusform>
            <numerusform>- Nieotwierane od ponad 6 miesięcy: %n aplikacji. Aplikacje o nieznanym ostatnim użyciu nie są tu liczone.
</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 · %n mục</source>
        <translation>
            <numerusform>%1 · %n element</numerusform>
            <numerusform>%1 · %n elementy</numerusform>
            <numerusform>%1 · %n elementów</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Tiếp tục (%n mục, ~%1)</source>
        <translation>
            <numerusform>Kontynuuj (%n element, ~%1)</numerusform>
            <numerusform>Kontynuuj (%n elementy, ~%1)</numerusform>
            <numerusform>Kontynuuj (%n elementów, ~%1)</numerusform>
        </translation>
    </message>
    <message>
        <source>Chuyển “%1” (~%2) vào Thùng rác?</source>
        <translation>Przenieść „%1” (~%2) do kosza?</translation>
    </message>
    <message numerus="yes">
        <source>Chuyển %n mục (~%1) vào Thùng rác?</source>
        <translation>
            <numerusform>Przenieść %n element (~%1) do kosza?</numerusform>
            <numerusform>Przenieść %n elementy (~%1) do kosza?</numerusform>
            <numerusform>Przenieść %n elementów (~%1) do kosza?</numerusform>
        </translation>
    </message>
    <message>
        <source>Xoá vĩnh viễn “%1” (~%2)?</source>
        <translation>Trwale usunąć „%1” (~%2)?</translation>
    </message>
    <message numerus="yes">
        <source>Xoá vĩnh viễn %n mục (~%1)?</source>
        <translation>
            <numerusform>Trwale usunąć %n element (~%1)?</numerusform>
            <numerusform>Trwale usunąć %n elementy (~%1)?</numerusform>
            <numerusform>Trwale usunąć %n elementów (~%1)?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Bỏ qua %n thư mục đang được dùng.</source>
        <translation>
            <numerusform>Pominięto %n używany katalog.</numerusform>
            <numerusform>Pominięto %n używane katalogi.</numerusform>
            <numerusform>Pominięto %n używanych katalogów.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Bỏ qua %n mục:</source>
        <translation>
            <numerusform>Pominięto %n element:</numerusform>
            <numerusform>Pominięto %n elementy:</numerusform>
            <numerusform>Pominięto %n elementów:</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n mục chưa xử lý được:</source>
        <translation>
            <numerusform>Nie można przetworzyć %n elementu:</numerusform>
            <numerusform>Nie można przetworzyć %n elementów:</numerusform>
            <numerusform>Nie można przetworzyć %n elementów:</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n nhóm · có thể giải phóng %1</source>
        <translation>
            <numerusform>%n grupa · do zwolnienia %1</numerusform>
            <numerusform>%n grupy · do zwolnienia %1</numerusform>
            <numerusform>%n grup · do zwolnienia %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n ứng dụng</source>
        <translation>
            <numerusform>%n aplikacja</numerusform>
            <numerusform>%n aplikacje</numerusform>
            <numerusform>%n aplikacji</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n mục đã chọn đang bị ẩn và sẽ không được xử lý.</source>
        <translation>
            <numerusform>%n wybrany element jest ukryty i nie zostanie przetworzony.</numerusform>
            <numerusform>%n wybrane elementy są ukryte i nie zostaną przetworzone.</numerusform>
            <numerusform>%n wybranych elementów jest ukrytych i nie zostanie przetworzonych.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n mục · %1</source>
        <translation>
            <numerusform>%n element · %1</numerusform>
            <numerusform>%n elementy · %1</numerusform>
            <numerusform>%n elementów · %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Xoá VĨNH VIỄN nội dung %n thùng rác:
</source>
        <translation>
            <numerusform>TRWALE usunąć zawartość %n katalogu kosza:
</numerusform>
            <numerusform>TRWALE usunąć zawartość %n katalogów kosza:
</numerusform>
            <numerusform>TRWALE usunąć zawartość %n katalogów kosza:
</numerusform>
        </translation>
    </message>
    <message>
        <source>Đã dừng quét; kết quả bên dưới chỉ gồm các tệp tìm thấy trước khi dừng.</source>
        <translation>Zatrzymano wyszukiwanie; poniższe wyniki obejmują tylko pliki znalezione przed zatrzymaniem.</translation>
    </message>
    <message numerus="yes">
        <source>Đã chọn %n tệp · %1</source>
        <translation>
            <numerusform>Zaznaczono %n plik · %1</numerusform>
            <numerusform>Zaznaczono %n pliki · %1</numerusform>
            <numerusform>Zaznaczono %n plików · %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Chuyển “%1” vào Thùng rác?</source>
        <translation>Przenieść „%1” do kosza?</translation>
    </message>
    <message numerus="yes">
        <source>Chuyển %n tệp vào Thùng rác?</source>
        <translation>
            <numerusform>Przenieść %n plik do kosza?</numerusform>
            <numerusform>Przenieść %n pliki do kosza?</numerusform>
            <numerusform>Przenieść %n plików do kosza?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Có %n thư mục chưa đọc đầy đủ. Dung lượng quét có thể thiếu; kiểm tra quyền truy cập.</source>
        <translation>
            <numerusform>Nie można w pełni odczytać %n katalogu. Zeskanowane rozmiary mogą być zaniżone; sprawdź uprawnienia dostępu.</numerusform>
            <numerusform>Nie można w pełni odczytać %n katalogów. Zeskanowane rozmiary mogą być zaniżone; sprawdź uprawnienia dostępu.</numerusform>
            <numerusform>Nie można w pełni odczytać %n katalogów. Zeskanowane rozmiary mogą być zaniżone; sprawdź uprawnienia dostępu.</numerusform>
        </translation>
    </message>
    <message>
        <source>Không lưu được cài đặt vào %1 (%2); thay đổi chưa được lưu.</source>
        <translation>Nie udało się zapisać ustawień w %1 (%2); zmiany nie zostały zapisane.</translation>
    </message>
    <message>
        <source> Không biết chắc %1 có đang chạy không; hãy tự thoát ứng dụng trước khi tiếp tục.</source>
        <translation> Nie można ustalić, czy aplikacja %1 jest uruchomiona; zamknij aplikację samodzielnie, zanim przejdziesz dalej.</translation>
    </message>
    <message>
        <source>Tên gói “%1” của %2 không hợp lệ; Vantrel không gỡ ứng dụng này và không đưa ra lệnh gỡ.</source>
        <translation>Nazwa pakietu „%1” aplikacji %2 jest nieprawidłowa; Vantrel nie odinstalowuje tej aplikacji i nie podaje polecenia usunięcia.</translation>
    </message>
    <message>
        <source>%1 đã bị dừng trước khi xong.</source>
        <translation>%1 zatrzymano przed zakończeniem.</translation>
    </message>
    <message>
        <source>%1 không trả lời kịp thời gian cho phép nên đã bị dừng.</source>
        <translation>Program %1 nie zakończył działania w dozwolonym czasie i został zatrzymany.</translation>
    </message>
    <message>
        <source>%1 in ra quá nhiều nội dung nên đã bị dừng.</source>
        <translation>Program %1 wypisał zbyt dużo danych i został zatrzymany.</translation>
    </message>
    <message>
        <source>Không chạy được %1.</source>
        <translation>Nie udało się uruchomić %1.</translation>
    </message>
    <message>
        <source>CÂN NHẮC · GỠ BẰNG FLATPAK</source>
        <translation>DO SPRAWDZENIA · USUWA FLATPAK</translation>
    </message>
    <message>
        <source>GỠ BẰNG TRÌNH QUẢN LÝ GÓI</source>
        <translation>USUWANE MENEDŻEREM PAKIETÓW</translation>
    </message>
    <message>
        <source>KHÔNG GỠ ĐƯỢC</source>
        <translation>NIE MOŻNA ODINSTALOWAĆ</translation>
    </message>
    <message>
        <source>Gỡ = Flatpak gỡ app, tệp đã chọn vào Thùng rác. Tổng ~%1</source>
        <translation>Odinstaluj = Flatpak usuwa aplikację, wybrane pliki trafiają do kosza. Razem ~%1</translation>
    </message>
    <message>
        <source>Nút Gỡ chỉ chuyển tệp đã chọn vào Thùng rác (~%1); gói gỡ bằng lệnh ở trên.</source>
        <translation>Przycisk Odinstaluj przenosi do kosza tylko wybrane pliki (~%1); pakiet usuń poleceniem powyżej.</translation>
    </message>
    <message>
        <source>Cỡ nhỏ</source>
        <translation>Mały</translation>
    </message>
    <message>
        <source>Cỡ vừa</source>
        <translation>Średni</translation>
    </message>
    <message>
        <source>TĨNH</source>
        <translation>STATYCZNA</translation>
    </message>
    <message>
        <source>TỰ SINH</source>
        <translation>WYGENEROWANA</translation>
    </message>
    <message>
        <source>ĐÃ CHẶN</source>
        <translation>ZAMASKOWANA</translation>
    </message>
    <message>
        <source>GIÁN TIẾP</source>
        <translation>POŚREDNIA</translation>
    </message>
    <message>
        <source>BÍ DANH</source>
        <translation>ALIAS</translation>
    </message>
    <message>
        <source>TẠM THỜI</source>
        <translation>TYMCZASOWA</translation>
    </message>
    <message>
        <source>LIÊN KẾT</source>
        <translation>POŁĄCZONA</translation>
    </message>
    <message>
        <source>Không có trình quản lý dịch vụ của người dùng (systemd --user) đang chạy; chỉ hiện dịch vụ hệ thống.</source>
        <translation>Menedżer usług użytkownika (systemd --user) nie działa; wyświetlane są tylko usługi systemowe.</translation>
    </message>
    <message>
        <source>Thành phần của hệ thống; tắt có thể làm máy không khởi động hoặc không đăng nhập được.</source>
        <translation>Część systemu; wyłączenie może uniemożliwić uruchomienie komputera lub zalogowanie się.</translation>
    </message>
    <message>
        <source>Quản lý mạng; tắt thì mất kết nối mạng và Wi-Fi.</source>
        <translation>Zarządza siecią; po wyłączeniu znika połączenie sieciowe i Wi-Fi.</translation>
    </message>
    <message>
        <source>Màn hình đăng nhập; tắt thì không vào được giao diện đồ hoạ.</source>
        <translation>Ekran logowania; po wyłączeniu nie da się wejść do pulpitu graficznego.</translation>
    </message>
    <message>
        <source>Máy chủ SSH; tắt thì không đăng nhập từ xa vào máy được.</source>
        <translation>Serwer SSH; po wyłączeniu nie można zdalnie zalogować się do tego komputera.</translation>
    </message>
    <message>
        <source>Dịch vụ in; tắt thì không in được.</source>
        <translation>Usługa drukowania; po wyłączeniu nie da się drukować.</translation>
    </message>
    <message>
        <source>Bluetooth; tắt thì chuột, bàn phím, tai nghe Bluetooth ngừng.</source>
        <translation>Bluetooth; po wyłączeniu myszy, klawiatury i słuchawki Bluetooth przestają działać.</translation>
    </message>
    <message>
        <source>Âm thanh của phiên; tắt thì mất tiếng.</source>
        <translation>Dźwięk sesji; po wyłączeniu nie ma dźwięku.</translation>
    </message>
    <message>
        <source>Đồng bộ tệp; tắt thì tệp ngừng đồng bộ.</source>
        <translation>Synchronizacja plików; po wyłączeniu pliki przestają się synchronizować.</translation>
    </message>
    <message>
        <source>VPN; tắt thì mất kết nối VPN.</source>
        <translation>VPN; po wyłączeniu połączenie VPN zostaje utracone.</translation>
    </message>
    <message>
        <source>Chạy gói Snap; tắt thì ứng dụng Snap không chạy.</source>
        <translation>Uruchamia pakiety Snap; po wyłączeniu aplikacje Snap nie działają.</translation>
    </message>
    <message>
        <source>Thành phần Flatpak; tắt thì ứng dụng Flatpak có thể không chạy hoặc không cập nhật.</source>
        <translation>Składnik Flatpak; po wyłączeniu aplikacje Flatpak mogą nie działać lub się nie aktualizować.</translation>
    </message>
    <message>
        <source>Tự kiểm tra/cài cập nhật; vẫn cập nhật tay được.</source>
        <translation>Samo sprawdza i instaluje aktualizacje; nadal można aktualizować ręcznie.</translation>
    </message>
    <message>
        <source>Cần quyền quản trị, nhưng máy chưa cài pkexec — hãy sao chép lệnh và tự chạy.</source>
        <translation>Wymaga uprawnień administratora, ale pkexec nie jest zainstalowany — skopiuj polecenie i uruchom je samodzielnie.</translation>
    </message>
    <message>
        <source>Không mở được cài đặt khởi động: không có công cụ cài đặt của môi trường làm việc hay trình quản lý tệp nào.</source>
        <translation>Nie można otworzyć ustawień autostartu: brak narzędzia ustawień środowiska i menedżera plików.</translation>
    </message>
    <message>
        <source>Thời gian hoạt động</source>
        <translation>Czas pracy</translation>
    </message>
    <message>
        <source>Tổng quan nhanh</source>
        <translation>Szybki przegląd</translation>
    </message>
    <message>
        <source>Ổ chính</source>
        <translation>Dysk domowy</translation>
    </message>
    <message>
        <source>Ổ chính (%1)</source>
        <translation>Dysk domowy (%1)</translation>
    </message>
    <message>
        <source>Bộ nhớ đệm chung của ứng dụng</source>
        <translation>Wspólna pamięć podręczna aplikacji</translation>
    </message>
    <message>
        <source>Các dòng cộng lại %1; phần nằm trong nhau không tính hai lần</source>
        <translation>Wiersze sumują się do %1; zagnieżdżone lokalizacje liczone są raz</translation>
    </message>
    <message>
        <source>Tổng không gồm phần tính ở nhóm khác: %1</source>
        <translation>Suma pomija to, co liczy inna grupa: %1</translation>
    </message>
    <message>
        <source>gồm %1 trong Thùng rác</source>
        <translation>w tym %1 w Koszu</translation>
    </message>
    <message>
        <source>không tính %1 trong Thùng rác</source>
        <translation>bez %1 w Koszu</translation>
    </message>
    <message>
        <source>CHƯA CÓ QUY TẮC</source>
        <translation>BEZ REGUŁY</translation>
    </message>
    <message>
        <source>CÁC MỤC NHỎ HƠN</source>
        <translation>MNIEJSZE ELEMENTY</translation>
    </message>
    <message>
        <source>Cách dùng:</source>
        <translation>Użycie:</translation>
    </message>
    <message>
        <source>Không có tuỳ chọn: mở Vantrel, hoặc đưa cửa sổ đang mở lên trước.</source>
        <translation>Bez opcji: otwiera Vantrel lub przenosi otwarte okno na wierzch.</translation>
    </message>
    <message>
        <source>Mở Vantrel và quét ổ đĩa.</source>
        <translation>Otwiera Vantrel i skanuje dysk.</translation>
    </message>
    <message>
        <source>In dung lượng trống của ổ chứa thư mục nhà rồi thoát.</source>
        <translation>Wypisuje wolne miejsce na dysku z katalogiem domowym i kończy działanie.</translation>
    </message>
    <message>
        <source>Cùng với --free-space: hiện dung lượng trống thành thông báo trên màn hình.</source>
        <translation>Z --free-space: pokazuje wolne miejsce także jako powiadomienie na pulpicie.</translation>
    </message>
    <message>
        <source>Mở Vantrel ở một trang: %1.</source>
        <translation>Otwiera Vantrel na stronie: %1.</translation>
    </message>
    <message>
        <source>In hướng dẫn này rồi thoát.</source>
        <translation>Wypisuje tę pomoc i kończy działanie.</translation>
    </message>
    <message>
        <source>In phiên bản rồi thoát.</source>
        <translation>Wypisuje wersję i kończy działanie.</translation>
    </message>
    <message>
        <source>Không có tuỳ chọn %1.</source>
        <translation>Nieznana opcja %1.</translation>
    </message>
    <message>
        <source>Tuỳ chọn %1 chỉ dùng cùng với %2.</source>
        <translation>Opcja %1 działa tylko razem z %2.</translation>
    </message>
    <message>
        <source>Không hiện được thông báo: không có dịch vụ thông báo nào nhận nó.</source>
        <translation>Nie udało się pokazać powiadomienia: żadna usługa powiadomień go nie przyjęła.</translation>
    </message>
    <message>
        <source>Không tháo được %1: máy chưa cài %2 (gói %3).</source>
        <translation>Nie udało się wysunąć %1: %2 nie jest zainstalowany (pakiet %3).</translation>
    </message>
    <message>
        <source>Dọn dẹp ổ đĩa</source>
        <translation>Czyszczenie dysku</translation>
    </message>
    <message>
        <source>Xem dung lượng ổ đĩa đi đâu và giải phóng an toàn</source>
        <translation>Zobacz, gdzie znika miejsce na dysku, i bezpiecznie je zwolnij</translation>
    </message>
    <message>
        <source>dung lượng;ổ đĩa;dọn dẹp;bộ nhớ đệm;tệp lớn;tệp trùng lặp;gỡ ứng dụng;</source>
        <translation>miejsce na dysku;dysk;czyszczenie;pamięć podręczna;duże pliki;duplikaty;odinstalowanie;</translation>
    </message>
    <message>
        <source>Quét ổ đĩa bằng Vantrel</source>
        <translation>Skanuj za pomocą Vantrel</translation>
    </message>
    <message>
        <source>Vantrel đo bộ nhớ đệm, nhật ký, dữ liệu lập trình và các thư mục cá nhân trong thư mục nhà, xếp mỗi mục theo mức an toàn và chỉ xoá những gì bạn đã xem và xác nhận.</source>
        <translation>Vantrel mierzy pamięci podręczne, dzienniki, dane programistyczne i foldery osobiste w katalogu domowym, ocenia każde znalezisko według poziomu bezpieczeństwa i usuwa tylko to, co przejrzałeś i potwierdziłeś.</translation>
    </message>
    <message>
        <source>Vantrel còn có bản đồ dung lượng, tệp lớn, tệp trùng lặp, gỡ ứng dụng cùng tệp còn sót, dịch vụ khởi động, theo dõi hệ thống và lịch sử dung lượng trống. Chương trình nhỏ vantrel-widget hiện dung lượng trống trên màn hình nền.</source>
        <translation>Oferuje też mapę miejsca, duże pliki, duplikaty, odinstalowywanie aplikacji wraz z pozostałościami, usługi startowe, monitor systemu i historię wolnego miejsca. Mały osobny program vantrel-widget pokazuje wolne miejsce na pulpicie.</translation>
    </message>
    <message>
        <source>Dung lượng trống Vantrel</source>
        <translation>Vantrel: wolne miejsce</translation>
    </message>
    <message>
        <source>Tiện ích dung lượng trống</source>
        <translation>Widżet wolnego miejsca</translation>
    </message>
    <message>
        <source>Dung lượng trống của ổ chính. Bấm để mở Vantrel.</source>
        <translation>Wolne miejsce na dysku domowym. Kliknij, aby otworzyć Vantrel.</translation>
    </message>
    <message>
        <source>dung lượng trống;ổ đĩa;tiện ích;</source>
        <translation>wolne miejsce;dysk;widżet;</translation>
    </message>
    <message>
        <source>Cỡ của tiện ích: small hoặc medium (mặc định: cỡ chọn lần trước).</source>
        <translation>Rozmiar widżetu: small lub medium (domyślnie: ostatnio wybrany rozmiar).</translation>
    </message>
    <message>
        <source>Máy chưa cài systemctl (gói systemd): không liệt kê được dịch vụ khởi động.</source>
        <translation>systemctl nie jest zainstalowany (pakiet systemd): nie można wyświetlić usług startowych.</translation>
    </message>
    <message>
        <source>systemctl không trả lời kịp: danh sách chưa có dịch vụ hệ thống.</source>
        <translation>systemctl nie odpowiedział na czas: brak usług systemowych na liście.</translation>
    </message>
    <message>
        <source>systemctl không trả lời kịp: danh sách chưa có dịch vụ của phiên và của bạn.</source>
        <translation>systemctl nie odpowiedział na czas: brak na liście usług sesji i Twoich własnych.</translation>
    </message>
    <message>
        <source>Không liên lạc được với trình quản lý dịch vụ (systemd): không bật/tắt được dịch vụ ở đây, và không biết dịch vụ nào đang chạy.</source>
        <translation>Nie można połączyć się z menedżerem usług (systemd): tutaj nie da się włączać ani wyłączać usług i nie wiadomo, które z nich działają.</translation>
    </message>
    <message>
        <source>Đang có một thao tác khác chạy; hãy thử lại khi nó xong.</source>
        <translation>Trwa inna czynność; spróbuj ponownie, gdy się zakończy.</translation>
    </message>
    <message numerus="yes">
        <source>Dọn sạch %n mục trong Thùng rác (~%1)?</source>
        <translation>
            <numerusform>Opróżnić kosz: %n element (~%1)?</numerusform>
            <numerusform>Opróżnić kosz: %n elementy (~%1)?</numerusform>
            <numerusform>Opróżnić kosz: %n elementów (~%1)?</numerusform>
        </translation>
    </message>
    <message>
        <source>Đang đo Thùng rác…</source>
        <translation>Mierzenie kosza…</translation>
    </message>
    <message>
        <source>Thùng rác đã trống.</source>
        <translation>Kosz jest już pusty.</translation>
    </message>
    <message>
        <source>Không đọc được danh sách gói đã cài, nên chưa biết dữ liệu nào còn sót: chỉ liệt kê dữ liệu Flatpak và snap. Hãy thử lại sau.</source>
        <translation>Nie udało się odczytać listy zainstalowanych pakietów, więc nie wiadomo, które dane pozostały: wyświetlane są tylko dane Flatpak i snap. Spróbuj ponownie później.</translation>
    </message>
    <message numerus="yes">
        <source>Bỏ qua %n tệp siêu dữ liệu vượt giới hạn đọc: một số app có thể thiếu nhà phát hành.</source>
        <translation>
            <numerusform>Pominięto %n plik metadanych powyżej limitu odczytu: niektórym aplikacjom może brakować wydawcy.</numerusform>
            <numerusform>Pominięto %n pliki metadanych powyżej limitu odczytu: niektórym aplikacjom może brakować wydawcy.</numerusform>
            <numerusform>Pominięto %n plików metadanych powyżej limitu odczytu: niektórym aplikacjom może brakować wydawcy.</numerusform>
        </translation>
    </message>
    <message>
        <source>Không đọc xong dữ liệu ứng dụng (%1).</source>
        <translation>Nie udało się w pełni odczytać danych aplikacji (%1).</translation>
    </message>
    <message>
        <source>Bản Vantrel này không có nguồn cập nhật nên không bao giờ kiểm tra cập nhật.</source>
        <translation>Ta kompilacja Vantrel nie ma źródła aktualizacji, więc nigdy nie sprawdza aktualizacji.</translation>
    </message>
    <message>
        <source> Lối tắt của app cũng vào Thùng rác: %1.</source>
        <translation> Skrót aplikacji również trafi do kosza: %1.</translation>
    </message>
    <message>
        <source>Không đọc được dung lượng của ổ chứa %1.</source>
        <translation>Nie można odczytać miejsca na dysku zawierającym %1.</translation>
    </message>
    <message>
        <source>Không nhận đối số %1.</source>
        <translation>Nieoczekiwany argument %1.</translation>
    </message>
    <message>
        <source>Không mở được cửa sổ: không có màn hình nào (X11 hoặc Wayland) để hiện nó.</source>
        <translation>Nie można otworzyć okna: brak ekranu (X11 ani Wayland), na którym można je pokazać.</translation>
    </message>
    <message>
        <source>Thư mục nhà %1 không có: cài đặt và lịch sử sẽ không được lưu.</source>
        <translation>Katalog domowy %1 nie istnieje: ustawienia i historia nie zostaną zapisane.</translation>
    </message>
    <message>
        <source>Tuỳ chọn %1 nhận một trong các giá trị: %2.</source>
        <translation>Opcja %1 przyjmuje jedną z wartości: %2.</translation>
    </message>
    <message>
        <source>Buộc thoát %1?</source>
        <translation>Wymusić zakończenie %1?</translation>
    </message>
    <message>
        <source>ứng dụng</source>
        <translation>aplikacja</translation>
    </message>
    <message>
        <source>Tháo</source>
        <translation>Wysuń</translation>
    </message>
    <message>
        <source>thuộc một chỗ gắn kết riêng (mount): để nguyên, không đụng tới nội dung</source>
        <translation>osobny punkt montowania: pozostawiony bez zmian, niczego w środku nie ruszono</translation>
    </message>
    <message>
        <source>Không đọc được thông tin gói đã cài, nên một số ứng dụng có thể thiếu thông tin và tệp liên quan.</source>
        <translation>Nie udało się odczytać zainstalowanych pakietów, więc w przypadku niektórych aplikacji może brakować informacji i powiązanych plików.</translation>
    </message>
    <message>
        <source>Không đọc được danh sách Flatpak đã cài, nên ứng dụng Flatpak có thể thiếu phiên bản.</source>
        <translation>Nie udało się odczytać listy zainstalowanych Flatpaków, więc w przypadku aplikacji Flatpak może brakować wersji.</translation>
    </message>
    <message>
        <source>Đã gửi lệnh thoát tới %1</source>
        <translation>Wysłano do %1 polecenie zakończenia</translation>
    </message>
    <message>
        <source>Đã gửi lệnh buộc thoát tới %1</source>
        <translation>Wysłano do %1 polecenie wymuszonego zakończenia</translation>
    </message>
    <message>
        <source>Không thoát được %1</source>
        <translation>Nie można zakończyć %1</translation>
    </message>
    <message>
        <source>Tắt %1?</source>
        <translation>Wyłączyć %1?</translation>
    </message>
    <message>
        <source>Bật lại %1?</source>
        <translation>Włączyć ponownie %1?</translation>
    </message>
    <message>
        <source>%1 dùng</source>
        <translation>%1 zajęte</translation>
    </message>
    <message>
        <source>%1 trống</source>
        <translation>%1 wolne</translation>
    </message>
    <message>
        <source>Đang sao chép sang ổ ngoài… %1 %</source>
        <translation>Kopiowanie na dysk zewnętrzny… %1%</translation>
    </message>
    <message>
        <source>Đang kiểm tra nội dung bản sao… %1 %</source>
        <translation>Sprawdzanie zawartości kopii… %1%</translation>
    </message>
    <message>
        <source>Đang kiểm tra backup và bản sao… %1 %</source>
        <translation>Sprawdzanie kopii zapasowej i kopii… %1%</translation>
    </message>
    <message>
        <source>các mục đã đếm đều đã thay đổi kể từ lúc hỏi (được lấy lại, đổi tên hoặc thay bằng tệp khác) nên được giữ nguyên</source>
        <translation>wszystkie policzone elementy zmieniły się od pytania (przywrócone, przemianowane lub zastąpione innym plikiem), więc zostały zachowane</translation>
    </message>
    <message numerus="yes">
        <source>Thùng rác: xoá VĨNH VIỄN %n mục (~%1), không lấy lại được.</source>
        <translation>
            <numerusform>Kosz: %n element (~%1) zostanie usunięty TRWALE, bez możliwości odzyskania.</numerusform>
            <numerusform>Kosz: %n elementy (~%1) zostaną usunięte TRWALE, bez możliwości odzyskania.</numerusform>
            <numerusform>Kosz: %n elementów (~%1) zostanie usuniętych TRWALE, bez możliwości odzyskania.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 đã thay đổi trong lúc hỏi nên không được chuyển; hãy xem trạng thái hiện tại rồi thử lại.</source>
        <translation>%1 zmienił się w trakcie pytania, więc nie został przełączony; sprawdź jego obecny stan i spróbuj ponownie.</translation>
    </message>
    <message>
        <source>Người dùng %1%</source>
        <translation>Użytkownik %1%</translation>
    </message>
    <message>
        <source>Hệ thống %1%</source>
        <translation>System %1%</translation>
    </message>
    <message>
        <source>Người dùng %1% · Hệ thống %2%</source>
        <translation>Użytkownik %1% · System %2%</translation>
    </message>
    <message>
        <source>ỨNG DỤNG %1</source>
        <translation>APLIKACJA %1</translation>
    </message>
    <message>
        <source>Cache simulator.</source>
        <translation>Pamięć podręczna symulatora.</translation>
    </message>
    <message>
        <source>Cache build React Native.</source>
        <translation>Pamięć podręczna kompilacji React Native.</translation>
    </message>
    <message>
        <source>Cache Adobe.</source>
        <translation>Pamięć podręczna Adobe.</translation>
    </message>
    <message>
        <source>Cache VS Code.</source>
        <translation>Pamięć podręczna VS Code.</translation>
    </message>
    <message>
        <source>Cache app Claude.</source>
        <translation>Pamięć podręczna aplikacji Claude.</translation>
    </message>
    <message>
        <source>Cache npm.</source>
        <translation>Pamięć podręczna npm.</translation>
    </message>
    <message>
        <source>Cache Python uv.</source>
        <translation>Pamięć podręczna Python uv.</translation>
    </message>
    <message>
        <source>Trace debug WorkBuddy.</source>
        <translation>Ślady debugowania WorkBuddy.</translation>
    </message>
    <message>
        <source>Credentials AWS.</source>
        <translation>Poświadczenia AWS.</translation>
    </message>
</context>
</TS>
