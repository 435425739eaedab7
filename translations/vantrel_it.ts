<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="vi">
<context>
    <name>Vantrel</name>
    <message>
        <source>Huỷ</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>Video cá nhân — xem lại trước khi xoá (chuyển vào Thùng rác).</source>
        <translation>Video personale: controllalo prima di eliminarlo (viene spostato nel cestino).</translation>
    </message>
    <message>
        <source>Bộ cài đặt</source>
        <translation>Programma di installazione</translation>
    </message>
    <message>
        <source>Bộ cài; thường xoá được sau khi đã cài, tải lại được từ nhà phát hành.</source>
        <translation>Programma di installazione; di solito si può eliminare senza rischi dopo l&apos;installazione e si può scaricare di nuovo dall&apos;editore.</translation>
    </message>
    <message>
        <source>Nén</source>
        <translation>Archivio</translation>
    </message>
    <message>
        <source>Tệp nén; kiểm tra đã giải nén/sao lưu chưa trước khi xoá.</source>
        <translation>File compresso; prima di eliminarlo verifica che sia stato estratto o salvato in un backup.</translation>
    </message>
    <message>
        <source>Disk image</source>
        <translation>Immagine disco</translation>
    </message>
    <message>
        <source>Ổ đĩa ảo/máy ảo; xoá là mất dữ liệu trong máy ảo — kiểm tra kỹ.</source>
        <translation>Disco virtuale/macchina virtuale; eliminandolo si perdono i dati al suo interno: controlla con attenzione.</translation>
    </message>
    <message>
        <source>Khác</source>
        <translation>Altro</translation>
    </message>
    <message>
        <source>Tệp cá nhân — không có quy tắc, hãy tự kiểm tra trước khi xoá (chuyển vào Thùng rác).</source>
        <translation>File personale: nessuna regola applicabile, controllalo tu prima di eliminarlo (viene spostato nel cestino).</translation>
    </message>
    <message>
        <source>Bộ nhớ đệm người dùng &amp; ứng dụng</source>
        <translation>Cache dell&apos;utente e delle applicazioni</translation>
    </message>
    <message>
        <source>Dữ liệu lập trình viên &amp; Nhà phát triển</source>
        <translation>Dati di sviluppo</translation>
    </message>
    <message>
        <source>Nhật ký hệ thống &amp; Báo cáo lỗi</source>
        <translation>Log di sistema e rapporti di arresto anomalo</translation>
    </message>
    <message>
        <source>Tệp đính kèm Mail</source>
        <translation>Allegati di posta</translation>
    </message>
    <message>
        <source>Build Xcode trong /private/tmp</source>
        <translation>File temporanei e dati di compilazione in /tmp</translation>
    </message>
    <message>
        <source>Thùng rác</source>
        <translation>Cestino</translation>
    </message>
    <message>
        <source>Có thể tạo lại</source>
        <translation>Ricreabile</translation>
    </message>
    <message>
        <source>CHẨN ĐOÁN</source>
        <translation>DIAGNOSTICA</translation>
    </message>
    <message>
        <source>TẢI LẠI ĐƯỢC</source>
        <translation>SCARICABILE DI NUOVO</translation>
    </message>
    <message>
        <source>NẰM NGOÀI THƯ MỤC HOME (~)</source>
        <translation>FUORI DALLA CARTELLA HOME (~)</translation>
    </message>
    <message>
        <source>TÙY CHỌN CẦN TRỌNG</source>
        <translation>DA MANEGGIARE CON CURA</translation>
    </message>
    <message>
        <source>Đã xoá vĩnh viễn ~%1</source>
        <translation>Eliminati definitivamente ~%1</translation>
    </message>
    <message>
        <source>Đã chuyển vào Thùng rác ~%1 (chỉ giải phóng chỗ khi dọn Thùng rác)</source>
        <translation>Spostati ~%1 nel cestino (lo spazio si libera solo quando il cestino viene svuotato)</translation>
    </message>
    <message>
        <source>Không có mục nào được xử lý</source>
        <translation>Nessun elemento elaborato</translation>
    </message>
    <message>
        <source>dung lượng trống đo được %1 (macOS có thể cập nhật chậm)</source>
        <translation>spazio libero misurato %1 (il sistema potrebbe aggiornarlo in ritardo)</translation>
    </message>
    <message>
        <source>chỉ đọc (quyền %1)</source>
        <translation>sola lettura (permessi %1)</translation>
    </message>
    <message>
        <source>thuộc %1, không phải tài khoản của bạn</source>
        <translation>appartiene a %1, non al tuo account</translation>
    </message>
    <message>
        <source>tệp bị khoá (immutable)</source>
        <translation>il file è bloccato (immutabile)</translation>
    </message>
    <message>
        <source>+%1 macOS có thể giải phóng</source>
        <translation>+%1 che il sistema può liberare</translation>
    </message>
    <message>
        <source>Tạm khoá vì có thể đang được dùng</source>
        <translation>Bloccato per ora perché potrebbe essere in uso</translation>
    </message>
    <message>
        <source>Đang xoá…</source>
        <translation>Eliminazione…</translation>
    </message>
    <message>
        <source>Chờ xoá</source>
        <translation>In attesa di eliminazione</translation>
    </message>
    <message>
        <source>Mở trong Finder</source>
        <translation>Mostra nel gestore di file</translation>
    </message>
    <message>
        <source>có thể cần cấp Full Disk Access</source>
        <translation>potrebbe servire l&apos;accesso in lettura alla cartella</translation>
    </message>
    <message>
        <source>Không tìm thấy ứng dụng có tên tương ứng trong các thư mục đã kiểm tra. Dữ liệu này vẫn có thể đang được sử dụng; hãy kiểm tra trước khi chuyển vào Thùng rác.</source>
        <translation>Nelle cartelle controllate non è stata trovata alcuna applicazione con un nome corrispondente. Questi dati potrebbero essere ancora in uso; controllali prima di spostarli nel cestino.</translation>
    </message>
    <message>
        <source>Gói Homebrew. Dọn bằng `brew autoremove` và `brew cleanup -s`, đừng xoá tay.</source>
        <translation>Pacchetti Homebrew. Pulisci con `brew autoremove` e `brew cleanup -s`; non eliminarli a mano.</translation>
    </message>
    <message>
        <source>Có thư mục chỉ đọc (%1) nên không xoá được; dùng công cụ tạo ra cache này để dọn.</source>
        <translation>Contiene una cartella di sola lettura (%1), quindi non si può eliminare; per pulirla usa lo strumento che ha creato questa cache.</translation>
    </message>
    <message>
        <source>Tình trạng dung lượng</source>
        <translation>Stato dell&apos;archiviazione</translation>
    </message>
    <message>
        <source>Tổng quan ổ đĩa</source>
        <translation>Panoramica del disco</translation>
    </message>
    <message>
        <source>Bản đồ dung lượng</source>
        <translation>Mappa dello spazio</translation>
    </message>
    <message>
        <source>Dọn dẹp rác hệ thống</source>
        <translation>Pulizia del sistema</translation>
    </message>
    <message>
        <source>Tệp lớn</source>
        <translation>File grandi</translation>
    </message>
    <message>
        <source>Tệp trùng lặp</source>
        <translation>File duplicati</translation>
    </message>
    <message>
        <source>Ứng dụng</source>
        <translation>Applicazioni</translation>
    </message>
    <message>
        <source>Tối ưu</source>
        <translation>Ottimizza</translation>
    </message>
    <message>
        <source>Hệ thống</source>
        <translation>Sistema</translation>
    </message>
    <message>
        <source>Giỏ chờ xoá</source>
        <translation>Cesta di eliminazione</translation>
    </message>
    <message>
        <source>Chuyển “%1” sang ổ ngoài?</source>
        <translation>Spostare «%1» su un&apos;unità esterna?</translation>
    </message>
    <message>
        <source>Dữ liệu sẽ được sao chép, kiểm tra nội dung rồi tạo liên kết tại vị trí cũ. Hãy thoát ứng dụng đang dùng thư mục trước khi tiếp tục.

Ổ ngoài phải luôn được kết nối khi sử dụng dữ liệu; một số ứng dụng không hỗ trợ liên kết này. Bản gốc được giữ làm backup, vì vậy chưa giải phóng dung lượng ổ chính. Bạn chỉ dọn backup sau khi đã kiểm tra ứng dụng hoạt động bình thường.</source>
        <translation>I dati verranno copiati, il loro contenuto verificato e nella posizione originale verrà creato un collegamento. Chiudi le applicazioni che usano la cartella prima di continuare.

L&apos;unità esterna deve restare collegata finché i dati sono in uso; alcune applicazioni non supportano questo collegamento. L&apos;originale viene conservato come backup, quindi sul disco principale non si libera ancora spazio. Pulisci il backup solo dopo aver verificato che le applicazioni funzionano normalmente.</translation>
    </message>
    <message>
        <source>Chọn thư mục đích…</source>
        <translation>Scegli la cartella di destinazione…</translation>
    </message>
    <message>
        <source>Chọn nơi lưu</source>
        <translation>Scegli</translation>
    </message>
    <message>
        <source>Bạn đã kiểm tra ứng dụng hoạt động bình thường?</source>
        <translation>Hai verificato che le applicazioni funzionano normalmente?</translation>
    </message>
    <message>
        <source>Backup %1 sẽ được chuyển vào Thùng rác, vẫn lấy lại được. Chỉ giải phóng dung lượng sau khi dọn Thùng rác. Vantrel sẽ kiểm tra lại bản sao trước khi tiếp tục.</source>
        <translation>Il backup %1 verrà spostato nel cestino e potrà ancora essere recuperato. Lo spazio si libera solo dopo aver svuotato il cestino. Vantrel verificherà di nuovo la copia prima di continuare.</translation>
    </message>
    <message>
        <source>Chuyển backup vào Thùng rác</source>
        <translation>Sposta il backup nel cestino</translation>
    </message>
    <message>
        <source>Thư mục này chứa một ổ đang được gắn bên trong; hãy tháo ổ đó trước khi chuyển.</source>
        <translation>Questa cartella contiene un&apos;unità montata; smontala prima di spostare la cartella.</translation>
    </message>
    <message>
        <source>Không thể chuyển thư mục vào bên trong chính nó.</source>
        <translation>Una cartella non può essere spostata dentro se stessa.</translation>
    </message>
    <message>
        <source>Hãy chọn ổ ngoài; chuyển trong cùng ổ không giải phóng dung lượng.</source>
        <translation>Scegli un&apos;unità esterna; uno spostamento sullo stesso disco non libera spazio.</translation>
    </message>
    <message>
        <source>Không đọc được thông tin ổ đích.</source>
        <translation>Impossibile leggere le informazioni dell&apos;unità di destinazione.</translation>
    </message>
    <message>
        <source>Chỉ hỗ trợ ổ ext4, XFS, Btrfs hoặc F2FS (ext2, ext3 cũng được) để giữ quyền truy cập và liên kết; ổ FAT, exFAT, NTFS, ổ mạng và ổ FUSE không dùng được.</source>
        <translation>Solo le unità ext4, XFS, Btrfs o F2FS (anche ext2 ed ext3) conservano permessi e collegamenti; le unità FAT, exFAT, NTFS, di rete e FUSE non possono essere usate.</translation>
    </message>
    <message>
        <source>Không xác minh được quyền ghi hoặc dung lượng ổ đích.</source>
        <translation>Impossibile verificare l&apos;accesso in scrittura o lo spazio libero sull&apos;unità di destinazione.</translation>
    </message>
    <message>
        <source>Bạn không có quyền ghi vào thư mục đã chọn; hãy chọn một thư mục của bạn trên ổ ngoài.</source>
        <translation>Non puoi scrivere nella cartella scelta; scegli una tua cartella sull&apos;unità esterna.</translation>
    </message>
    <message>
        <source>Ổ đích không đủ chỗ.</source>
        <translation>L&apos;unità di destinazione non ha abbastanza spazio.</translation>
    </message>
    <message>
        <source>Đích đã có thư mục cùng tên; hãy chọn vị trí khác.</source>
        <translation>La destinazione contiene già un elemento con questo nome; scegli un&apos;altra posizione.</translation>
    </message>
    <message>
        <source>Sao chép thất bại; bản gốc chưa thay đổi.</source>
        <translation>Copia non riuscita; l&apos;originale non è stato modificato.</translation>
    </message>
    <message>
        <source>Đã dừng sao chép; bản gốc chưa thay đổi. Phần đã sao chép vẫn còn ở “%1”.</source>
        <translation>Copia interrotta; l&apos;originale non è stato modificato. La parte già copiata si trova ancora in «%1».</translation>
    </message>
    <message>
        <source>Bản sao không khớp hoặc dữ liệu gốc đang thay đổi. Bản gốc được giữ nguyên.</source>
        <translation>La copia non corrisponde, oppure i dati originali stanno cambiando. L&apos;originale viene mantenuto così com&apos;è.</translation>
    </message>
    <message>
        <source>Thư mục chứa tệp đặc biệt (FIFO/socket) không sao chép được: “%1”. Bản gốc được giữ nguyên.</source>
        <translation>La cartella contiene un file speciale (FIFO/socket) che non può essere copiato: «%1». L&apos;originale è stato mantenuto.</translation>
    </message>
    <message>
        <source>Bản sao hoặc liên kết đã thay đổi. Giữ backup để bạn kiểm tra trong Finder.</source>
        <translation>La copia o il collegamento sono cambiati. Il backup viene mantenuto così puoi controllarlo nel gestore di file.</translation>
    </message>
    <message>
        <source>Không đọc được “%1”: %2.</source>
        <translation>Impossibile leggere «%1»: %2.</translation>
    </message>
    <message>
        <source>Không chuyển được “%1”: %2.</source>
        <translation>Impossibile spostare «%1»: %2.</translation>
    </message>
    <message>
        <source>Đang kiểm tra nội dung bản sao…</source>
        <translation>Verifica del contenuto della copia…</translation>
    </message>
    <message>
        <source>Đang cập nhật liên kết và giữ backup…</source>
        <translation>Aggiornamento del collegamento, il backup viene mantenuto…</translation>
    </message>
    <message>
        <source>Không tạo được liên kết tại “%1” (%2) và không đưa được thư mục về chỗ cũ (%3). Dữ liệu của bạn đang ở “%4”.</source>
        <translation>Impossibile creare il collegamento in «%1» (%2) o riportare indietro la cartella (%3). I tuoi dati si trovano in «%4».</translation>
    </message>
    <message>
        <source>Không tạo được liên kết tại “%1”: %2.</source>
        <translation>Impossibile creare il collegamento in «%1»: %2.</translation>
    </message>
    <message>
        <source>Không đọc được liên kết “%1”: %2.</source>
        <translation>Impossibile leggere il collegamento «%1»: %2.</translation>
    </message>
    <message>
        <source>Đang kiểm tra backup và bản sao…</source>
        <translation>Verifica del backup e della copia…</translation>
    </message>
    <message>
        <source>Không chuyển được “%1” vào Thùng rác: %2.</source>
        <translation>Impossibile spostare «%1» nel cestino: %2.</translation>
    </message>
    <message>
        <source>nằm trong vùng không bao giờ được xoá</source>
        <translation>si trova in un&apos;area che non viene mai eliminata</translation>
    </message>
    <message>
        <source>đường dẫn nay dẫn ra ngoài thư mục nhà</source>
        <translation>il percorso ora porta fuori dalla cartella home</translation>
    </message>
    <message>
        <source>không còn tồn tại</source>
        <translation>non esiste più</translation>
    </message>
    <message>
        <source>đường dẫn đã trở thành liên kết tượng trưng nên không xoá nội dung</source>
        <translation>il percorso è diventato un collegamento simbolico, quindi il suo contenuto non è stato eliminato</translation>
    </message>
    <message>
        <source>Cache build Xcode; lần build sau tự tạo lại (chậm hơn 1 lần).</source>
        <translation>Cache di compilazione di Xcode; la compilazione successiva la ricrea (la prima volta sarà più lenta).</translation>
    </message>
    <message>
        <source>Cache Interface Builder; tự sinh lại.</source>
        <translation>Cache di Interface Builder; rigenerata automaticamente.</translation>
    </message>
    <message>
        <source>Symbol debug thiết bị; Xcode tải lại khi cắm máy.</source>
        <translation>Simboli di debug dei dispositivi; Xcode li scarica di nuovo quando il dispositivo viene collegato.</translation>
    </message>
    <message>
        <source>Cache pod đã tải; `pod install` sẽ tải lại.</source>
        <translation>Cache dei pod scaricati; `pod install` la scarica di nuovo.</translation>
    </message>
    <message>
        <source>Cache package Yarn; tải lại khi install.</source>
        <translation>Cache dei pacchetti Yarn; scaricata di nuovo durante l&apos;installazione.</translation>
    </message>
    <message>
        <source>Cache tải Homebrew.</source>
        <translation>Cache dei download di Homebrew.</translation>
    </message>
    <message>
        <source>Cache binary tải về.</source>
        <translation>Cache di binari scaricati.</translation>
    </message>
    <message>
        <source>Cache shader/editor Godot (lần mở đầu chậm).</source>
        <translation>Cache degli shader/dell&apos;editor di Godot (il primo avvio è più lento).</translation>
    </message>
    <message>
        <source>Cache bản đồ Apple.</source>
        <translation>Cache delle mappe.</translation>
    </message>
    <message>
        <source>Log ứng dụng.</source>
        <translation>Log delle applicazioni.</translation>
    </message>
    <message>
        <source>Cache chung của app.</source>
        <translation>Cache condivisa delle applicazioni.</translation>
    </message>
    <message>
        <source>Cache Gradle (tải lại khi build Android).</source>
        <translation>Cache di Gradle (scaricata di nuovo quando si compila per Android).</translation>
    </message>
    <message>
        <source>Chromium puppeteer; tải lại khi dùng.</source>
        <translation>Chromium di Puppeteer; scaricato di nuovo quando serve.</translation>
    </message>
    <message>
        <source>Runtime Codex; tự tải lại (cần mạng, tắt Codex trước).</source>
        <translation>Runtime di Codex; scaricato di nuovo automaticamente (serve una connessione di rete; chiudi prima Codex).</translation>
    </message>
    <message>
        <source>Cache package Dart/Flutter; `pub get` tải lại.</source>
        <translation>Cache dei pacchetti Dart/Flutter; `pub get` la scarica di nuovo.</translation>
    </message>
    <message>
        <source>Thùng rác của ổ hệ thống — xoá vĩnh viễn, kiểm tra trước nếu cần lấy lại file.</source>
        <translation>Il cestino nella tua cartella home: viene svuotato definitivamente; controlla prima se potresti aver bisogno di recuperare un file.</translation>
    </message>
    <message>
        <source>Tệp đính kèm Mail đã mở; tải lại được từ máy chủ mail khi mở lại thư. Cần Full Disk Access. (Không đụng ~/Library/Mail.)</source>
        <translation>Allegati di posta aperti; vengono riscaricati dal server di posta quando il messaggio viene riaperto. Serve l&apos;accesso in lettura a questa cartella. (La cartella della posta in sé non viene toccata.)</translation>
    </message>
    <message>
        <source>Bản archive để upload/symbolicate crash; giữ bản mới nhất, xoá bản cũ.</source>
        <translation>Archivi per caricare/simbolizzare gli arresti anomali; tieni il più recente ed elimina quelli vecchi.</translation>
    </message>
    <message>
        <source>Máy ảo iOS + dữ liệu app test; nên dùng `xcrun simctl delete unavailable`.</source>
        <translation>Simulatori iOS + dati delle applicazioni di test; meglio usare `xcrun simctl delete unavailable`.</translation>
    </message>
    <message>
        <source>VM của Claude; tải lại được nhưng nặng, mất thời gian.</source>
        <translation>Macchina virtuale di Claude; si può scaricare di nuovo, ma è grande e richiede tempo.</translation>
    </message>
    <message>
        <source>Dữ liệu app Claude (session, cài đặt).</source>
        <translation>Dati dell&apos;applicazione Claude (sessioni, impostazioni).</translation>
    </message>
    <message>
        <source>Dữ liệu app Codex.</source>
        <translation>Dati dell&apos;applicazione Codex.</translation>
    </message>
    <message>
        <source>Lịch sử chat Codex; xoá là mất lịch sử.</source>
        <translation>Cronologia delle chat di Codex; eliminandola si perde la cronologia.</translation>
    </message>
    <message>
        <source>Lịch sử chat Codex đã lưu trữ.</source>
        <translation>Cronologia archiviata delle chat di Codex.</translation>
    </message>
    <message>
        <source>Ảnh Codex sinh ra; có thể bạn còn dùng.</source>
        <translation>Immagini generate da Codex; potresti ancora usarle.</translation>
    </message>
    <message>
        <source>Cấu hình + lịch sử Codex.</source>
        <translation>Configurazione e cronologia di Codex.</translation>
    </message>
    <message>
        <source>Workspace WorkBuddy; có thể chứa dữ liệu làm việc.</source>
        <translation>Spazio di lavoro di WorkBuddy; può contenere dati di lavoro.</translation>
    </message>
    <message>
        <source>Binary công cụ; xoá thì phải cài lại.</source>
        <translation>Binari degli strumenti; eliminandoli dovrai reinstallarli.</translation>
    </message>
    <message>
        <source>Log WorkBuddy; thường xoá được, trừ khi đang debug.</source>
        <translation>Log di WorkBuddy; di solito si possono eliminare senza rischi, a meno che tu non stia facendo debug.</translation>
    </message>
    <message>
        <source>Các bản Ruby; xoá sẽ hỏng CocoaPods/Fastlane nếu đang dựa vào.</source>
        <translation>Versioni di Ruby; eliminarle rompe CocoaPods/Fastlane se dipendono da esse.</translation>
    </message>
    <message>
        <source>File tải về; tự xem lại từng file.</source>
        <translation>File scaricati; controlla tu ogni file.</translation>
    </message>
    <message>
        <source>Dữ liệu MS Office; chỉ xoá nếu đã gỡ Office.</source>
        <translation>Dati di MS Office; eliminali solo se Office è stato disinstallato.</translation>
    </message>
    <message>
        <source>Cache/media Telegram; xoá trong app Telegram gọn hơn.</source>
        <translation>Cache/media di Telegram; è più pulito eliminarli dall&apos;interno dell&apos;applicazione Telegram.</translation>
    </message>
    <message>
        <source>Gói Dart/Flutter global (gồm tool đã `pub global activate`).</source>
        <translation>Pacchetti Dart/Flutter globali (inclusi gli strumenti di `pub global activate`).</translation>
    </message>
    <message>
        <source>Repo spec CocoaPods; tải lại được nhưng chậm.</source>
        <translation>Repository delle spec di CocoaPods; si può scaricare di nuovo, ma lentamente.</translation>
    </message>
    <message>
        <source>Tài liệu cá nhân.</source>
        <translation>Documenti personali.</translation>
    </message>
    <message>
        <source>File trên Desktop.</source>
        <translation>File sulla scrivania.</translation>
    </message>
    <message>
        <source>Ảnh / Photos Library.</source>
        <translation>Le tue immagini.</translation>
    </message>
    <message>
        <source>Thư viện nhạc.</source>
        <translation>Libreria musicale.</translation>
    </message>
    <message>
        <source>Mật khẩu &amp; chứng chỉ.</source>
        <translation>Password e certificati.</translation>
    </message>
    <message>
        <source>iCloud Drive; xoá là mất dữ liệu trên cloud.</source>
        <translation>Archivio cloud; eliminandolo si perdono dati nel cloud.</translation>
    </message>
    <message>
        <source>Hộp thư cục bộ.</source>
        <translation>Caselle di posta locali.</translation>
    </message>
    <message>
        <source>Tin nhắn iMessage.</source>
        <translation>Messaggi di iMessage.</translation>
    </message>
    <message>
        <source>Cài đặt của mọi ứng dụng.</source>
        <translation>Impostazioni di tutte le applicazioni.</translation>
    </message>
    <message>
        <source>Bookmark/lịch sử Safari.</source>
        <translation>Segnalibri/cronologia di Safari.</translation>
    </message>
    <message>
        <source>Khoá SSH.</source>
        <translation>Chiavi SSH.</translation>
    </message>
    <message>
        <source>Khoá GPG.</source>
        <translation>Chiavi GPG.</translation>
    </message>
    <message>
        <source>Cấu hình công cụ dòng lệnh.</source>
        <translation>Impostazioni di tutte le applicazioni desktop e degli strumenti a riga di comando.</translation>
    </message>
    <message>
        <source>Cấu hình, memory, lịch sử Claude Code.</source>
        <translation>Configurazione, memoria e cronologia di Claude Code.</translation>
    </message>
    <message>
        <source>Dữ liệu build Xcode trong /private/tmp. Xcode có thể tạo lại khi build.</source>
        <translation>Dati di compilazione di Xcode in /tmp. Xcode può ricrearli durante la compilazione.</translation>
    </message>
    <message>
        <source>Tệp tạm của bạn trong /private/tmp (macOS dọn khi khởi động lại); kiểm tra trước — chỉ chuyển vào Thùng rác.</source>
        <translation>I tuoi file temporanei in /tmp (di solito il sistema li cancella al riavvio); controlla prima: vengono solo spostati nel cestino.</translation>
    </message>
    <message>
        <source> Tạm khoá vì thư mục có thể đang được dùng hoặc vừa thay đổi trong 15 phút qua.</source>
        <translation> Bloccato per ora perché la cartella potrebbe essere in uso o è stata modificata negli ultimi 15 minuti.</translation>
    </message>
    <message numerus="yes">
        <source>%n năm trước</source>
        <translation>
            <numerusform>%n anno fa</numerusform>
            <numerusform>%n anni fa</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n tháng trước</source>
        <translation>
            <numerusform>%n mese fa</numerusform>
            <numerusform>%n mesi fa</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n tuần trước</source>
        <translation>
            <numerusform>%n settimana fa</numerusform>
            <numerusform>%n settimane fa</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n ngày trước</source>
        <translation>
            <numerusform>%n giorno fa</numerusform>
            <numerusform>%n giorni fa</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n giờ trước</source>
        <translation>
            <numerusform>%n ora fa</numerusform>
            <numerusform>%n ore fa</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n phút trước</source>
        <translation>
            <numerusform>%n minuto fa</numerusform>
            <numerusform>%n minuti fa</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n giây trước</source>
        <translation>
            <numerusform>%n secondo fa</numerusform>
            <numerusform>%n secondi fa</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>sau %n năm nữa</source>
        <translation>
            <numerusform>tra %n anno</numerusform>
            <numerusform>tra %n anni</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>sau %n tháng nữa</source>
        <translation>
            <numerusform>tra %n mese</numerusform>
            <numerusform>tra %n mesi</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>sau %n tuần nữa</source>
        <translation>
            <numerusform>tra %n settimana</numerusform>
            <numerusform>tra %n settimane</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>sau %n ngày nữa</source>
        <translation>
            <numerusform>tra %n giorno</numerusform>
            <numerusform>tra %n giorni</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>sau %n giờ nữa</source>
        <translation>
            <numerusform>tra %n ora</numerusform>
            <numerusform>tra %n ore</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>sau %n phút nữa</source>
        <translation>
            <numerusform>tra %n minuto</numerusform>
            <numerusform>tra %n minuti</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>sau %n giây nữa</source>
        <translation>
            <numerusform>tra %n secondo</numerusform>
            <numerusform>tra %n secondi</numerusform>
        </translation>
    </message>
    <message>
        <source>vừa xong</source>
        <translation>poco fa</translation>
    </message>
    <message>
        <source>AN TOÀN</source>
        <translation>SICURO</translation>
    </message>
    <message>
        <source>CÂN NHẮC</source>
        <translation>DA VERIFICARE</translation>
    </message>
    <message>
        <source>KHÔNG XOÁ</source>
        <translation>NON ELIMINARE</translation>
    </message>
    <message>
        <source>KHÔNG TẮT</source>
        <translation>NON DISATTIVARE</translation>
    </message>
    <message>
        <source>Cache build Xcode</source>
        <translation>Cache di compilazione di Xcode</translation>
    </message>
    <message>
        <source>Bản lưu trữ Xcode</source>
        <translation>Archivi di Xcode</translation>
    </message>
    <message>
        <source>Dữ liệu máy ảo iOS</source>
        <translation>Dati dei simulatori iOS</translation>
    </message>
    <message>
        <source>Nhật ký ứng dụng</source>
        <translation>Log delle applicazioni</translation>
    </message>
    <message>
        <source>Bộ nhớ đệm</source>
        <translation>Cache</translation>
    </message>
    <message>
        <source>Thùng rác của ổ %1 — xoá vĩnh viễn.</source>
        <translation>Cestino dell&apos;unità %1: viene eliminato definitivamente.</translation>
    </message>
    <message>
        <source>Không đọc được mục “%1” trong cài đặt; giá trị cũ đã được cất sang “%2”.</source>
        <translation>Impossibile leggere «%1» nelle impostazioni; è stato mantenuto il valore precedente «%2».</translation>
    </message>
    <message>
        <source>Không đọc được %1; tệp cũ đã được cất sang %2.</source>
        <translation>Impossibile leggere %1; il vecchio file è stato spostato in %2.</translation>
    </message>
    <message>
        <source>Không khởi chạy được quét tệp lớn. Hãy thử lại.</source>
        <translation>Impossibile avviare la ricerca dei file grandi. Riprova.</translation>
    </message>
    <message>
        <source>Đang sao chép sang ổ ngoài…</source>
        <translation>Copia sull&apos;unità esterna…</translation>
    </message>
    <message>
        <source> Nếu bản sao đã được tạo ở %1, hãy kiểm tra trong Finder; Vantrel không tự xoá bản sao đó.</source>
        <translation> Se è stata creata una copia in %1, controllala nel gestore di file; Vantrel non elimina quella copia da solo.</translation>
    </message>
    <message>
        <source>Đã chuyển. Backup còn trên ổ chính nên chưa giải phóng dung lượng. Hãy kiểm tra ứng dụng trước khi dọn backup bên dưới.</source>
        <translation>Spostato. Il backup è ancora sul disco principale, quindi non è stato ancora liberato spazio. Controlla le applicazioni prima di pulire il backup qui sotto.</translation>
    </message>
    <message>
        <source>Đã chuyển backup vào Thùng rác. Dọn Thùng rác khi bạn muốn giải phóng dung lượng.</source>
        <translation>Il backup è stato spostato nel cestino. Svuota il cestino quando vuoi liberare lo spazio.</translation>
    </message>
    <message>
        <source>Đang dọn Thùng rác…</source>
        <translation>Svuotamento del cestino…</translation>
    </message>
    <message>
        <source>Đang có một thay đổi tệp khác chạy; hãy thử lại khi nó xong.</source>
        <translation>È in corso un&apos;altra modifica ai file; riprova quando sarà terminata.</translation>
    </message>
    <message>
        <source>Khác (%1)</source>
        <translation>Altro (%1)</translation>
    </message>
    <message>
        <source>Đã trong giỏ</source>
        <translation>Nella cesta</translation>
    </message>
    <message>
        <source>Thư mục</source>
        <translation>Cartella</translation>
    </message>
    <message>
        <source>Gói</source>
        <translation>Pacchetto</translation>
    </message>
    <message>
        <source>Tệp AppImage: gỡ = chuyển tệp vào Thùng rác.</source>
        <translation>File AppImage: la disinstallazione sposta il file nel cestino.</translation>
    </message>
    <message>
        <source>Thư mục ứng dụng: gỡ = chuyển cả thư mục vào Thùng rác.</source>
        <translation>Cartella dell&apos;applicazione: la disinstallazione sposta l&apos;intera cartella nel cestino.</translation>
    </message>
    <message>
        <source>Flatpak %1: gỡ bằng Flatpak (không qua Thùng rác).</source>
        <translation>Flatpak %1: rimosso con Flatpak (non tramite il cestino).</translation>
    </message>
    <message>
        <source>Gói %1 của hệ thống: Vantrel không tự gỡ. Lệnh gỡ: %2</source>
        <translation>Pacchetto di sistema %1: Vantrel non lo rimuove. Comando per rimuoverlo: %2</translation>
    </message>
    <message>
        <source>Snap %1: Vantrel không tự gỡ. Lệnh gỡ: %2</source>
        <translation>Snap %1: Vantrel non lo rimuove. Comando per rimuoverlo: %2</translation>
    </message>
    <message>
        <source>Không rõ cách cài: Vantrel không gỡ ứng dụng này.</source>
        <translation>Installazione sconosciuta: Vantrel non disinstalla questa applicazione.</translation>
    </message>
    <message>
        <source>Ổ NGOÀI · %1</source>
        <translation>ESTERNA · %1</translation>
    </message>
    <message>
        <source>Mở cuối: </source>
        <translation>Ultima apertura: </translation>
    </message>
    <message>
        <source>Chưa đo đầy đủ</source>
        <translation>Misurazione incompleta</translation>
    </message>
    <message>
        <source>Tất cả</source>
        <translation>Tutte</translation>
    </message>
    <message>
        <source>Chưa dùng (&gt;6 tháng)</source>
        <translation>Inutilizzate (&gt;6 mesi)</translation>
    </message>
    <message>
        <source>Còn sót</source>
        <translation>Residui</translation>
    </message>
    <message>
        <source>Theo nhà phát hành</source>
        <translation>Per editore</translation>
    </message>
    <message>
        <source>Chưa yêu cầu ứng dụng thoát được. Hãy lưu tài liệu, thoát app rồi thử lại.</source>
        <translation>Impossibile chiedere all&apos;applicazione di chiudersi. Salva i documenti, chiudi l&apos;applicazione e riprova.</translation>
    </message>
    <message>
        <source>Đang chờ %1 đóng. Nếu app hỏi lưu tài liệu, hãy hoàn tất trong app đó.</source>
        <translation>In attesa della chiusura di %1. Se l&apos;applicazione chiede di salvare i documenti, completa l&apos;operazione nell&apos;applicazione.</translation>
    </message>
    <message>
        <source>Đã yêu cầu %1 dừng; ứng dụng không thể hỏi lưu tài liệu nên dữ liệu chưa lưu có thể mất. Đang chờ ứng dụng đóng…</source>
        <translation>È stato chiesto a %1 di fermarsi; l&apos;applicazione non può chiedere di salvare i documenti, quindi il lavoro non salvato potrebbe andare perso. In attesa della chiusura dell&apos;applicazione…</translation>
    </message>
    <message>
        <source>Chưa tiếp tục gỡ. Ứng dụng có thể vẫn đang chờ lưu tài liệu; hãy kiểm tra rồi thử lại.</source>
        <translation>La disinstallazione non è proseguita. L&apos;applicazione potrebbe essere ancora in attesa di salvare documenti; controllala e riprova.</translation>
    </message>
    <message>
        <source>Đã dừng chờ. Ứng dụng chưa bị gỡ; yêu cầu thoát đã gửi không thể thu hồi.</source>
        <translation>Attesa interrotta. L&apos;applicazione non è stata disinstallata; la richiesta di chiusura già inviata non può essere ritirata.</translation>
    </message>
    <message>
        <source>%1 đang chạy</source>
        <translation>%1 è in esecuzione</translation>
    </message>
    <message>
        <source>Cần thoát ứng dụng trước khi gỡ. Thoát ngay? (dữ liệu chưa lưu trong ứng dụng có thể mất)</source>
        <translation>L&apos;applicazione deve essere chiusa prima di disinstallarla. Chiuderla ora? (i dati non salvati nell&apos;applicazione potrebbero andare persi)</translation>
    </message>
    <message>
        <source>Thoát và tiếp tục…</source>
        <translation>Chiudi e continua…</translation>
    </message>
    <message>
        <source>Gỡ %1?</source>
        <translation>Disinstallare %1?</translation>
    </message>
    <message>
        <source>Gỡ</source>
        <translation>Disinstalla</translation>
    </message>
    <message>
        <source>Chuyển tệp liên quan</source>
        <translation>Sposta i file correlati</translation>
    </message>
    <message>
        <source> %1 là một liên kết: chỉ liên kết vào Thùng rác, còn thư mục thật %2 vẫn giữ nguyên và không giải phóng chỗ.</source>
        <translation> %1 è un collegamento: solo il collegamento finisce nel cestino; la cartella reale %2 resta com&apos;è e non si libera spazio.</translation>
    </message>
    <message>
        <source>Đang gỡ %1…</source>
        <translation>Disinstallazione di %1…</translation>
    </message>
    <message>
        <source>Đang chuyển %1 vào Thùng rác…</source>
        <translation>Spostamento di %1 nel cestino…</translation>
    </message>
    <message>
        <source>Không gỡ được %1 bằng Flatpak. Dữ liệu liên quan chưa bị thay đổi. %2</source>
        <translation>Impossibile disinstallare %1 con Flatpak. I dati correlati non sono stati modificati. %2</translation>
    </message>
    <message>
        <source>Không gỡ được %1. Dữ liệu liên quan chưa bị thay đổi. Hãy mở ứng dụng trong Finder và kiểm tra quyền truy cập. %2</source>
        <translation>Impossibile disinstallare %1. I dati correlati non sono stati modificati. Apri la cartella dell&apos;applicazione nel gestore di file e controllane i permessi. %2</translation>
    </message>
    <message>
        <source>Đây là dữ liệu đoán là còn sót — bạn đã xem lý do từng mục chưa? Vẫn lấy lại được từ Thùng rác.</source>
        <translation>Si suppone soltanto che questi dati siano residui: hai letto il motivo di ogni elemento? Si possono ancora recuperare dal cestino.</translation>
    </message>
    <message>
        <source>Chuyển</source>
        <translation>Sposta</translation>
    </message>
    <message>
        <source>Đang chuyển dữ liệu còn sót vào Thùng rác…</source>
        <translation>Spostamento dei residui nel cestino…</translation>
    </message>
    <message>
        <source>CÒN SÓT?</source>
        <translation>RESIDUO?</translation>
    </message>
    <message>
        <source>Application Support không khớp app nào đã cài — có thể còn sót sau khi gỡ.</source>
        <translation>Dati di applicazione che non corrispondono a nessuna applicazione installata: potrebbero essere residui di una disinstallazione.</translation>
    </message>
    <message>
        <source>Cache của app không còn cài.</source>
        <translation>Cache di un&apos;applicazione non più installata.</translation>
    </message>
    <message>
        <source>Tệp cài đặt của app không còn cài.</source>
        <translation>Impostazioni di un&apos;applicazione non più installata.</translation>
    </message>
    <message>
        <source>Dữ liệu sandbox của app không còn cài — kiểm tra nếu app từng lưu tài liệu.</source>
        <translation>Dati sandbox di un&apos;applicazione non più installata: controllali se l&apos;applicazione salvava documenti.</translation>
    </message>
    <message>
        <source>Trạng thái cửa sổ của app không còn cài.</source>
        <translation>Stato delle finestre di un&apos;applicazione non più installata.</translation>
    </message>
    <message>
        <source>Dữ liệu &amp; cài đặt của app; mất khi gỡ (cài lại sẽ như mới).</source>
        <translation>Dati e impostazioni dell&apos;applicazione; persi con la rimozione (una reinstallazione riparte da zero).</translation>
    </message>
    <message>
        <source>Cache của app; xoá được khi đã gỡ app.</source>
        <translation>Cache dell&apos;applicazione; si può eliminare una volta disinstallata l&apos;applicazione.</translation>
    </message>
    <message>
        <source>Log của app.</source>
        <translation>Log dell&apos;applicazione.</translation>
    </message>
    <message>
        <source>Dữ liệu sandbox của app — có thể chứa tài liệu tạo trong app, hãy kiểm tra.</source>
        <translation>Dati sandbox dell&apos;applicazione: possono contenere documenti creati con essa; controllali.</translation>
    </message>
    <message>
        <source>Tiến trình nền tự chạy khi đăng nhập của app; nên gỡ cùng app.</source>
        <translation>Processo in background dell&apos;applicazione avviato all&apos;accesso; meglio rimuoverlo insieme all&apos;applicazione.</translation>
    </message>
    <message>
        <source>Tệp cài đặt của app; chỉ có ích nếu cài lại.</source>
        <translation>File di impostazioni dell&apos;applicazione; utile solo in caso di reinstallazione.</translation>
    </message>
    <message>
        <source>Cài đặt theo máy của app.</source>
        <translation>Impostazioni dell&apos;applicazione specifiche di questo computer.</translation>
    </message>
    <message>
        <source>Dữ liệu dùng chung giữa các app cùng hãng; bỏ chọn nếu còn app khác của hãng này.</source>
        <translation>Dati condivisi dalle applicazioni di uno stesso produttore; deselezionali se resta installata un&apos;altra applicazione di questo produttore.</translation>
    </message>
    <message>
        <source>Trạng thái cửa sổ đã lưu.</source>
        <translation>Stato delle finestre salvato.</translation>
    </message>
    <message>
        <source>Cookie/dữ liệu web của app.</source>
        <translation>Cookie/dati web dell&apos;applicazione.</translation>
    </message>
    <message>
        <source>Dữ liệu WebKit của app.</source>
        <translation>Dati WebKit dell&apos;applicazione.</translation>
    </message>
    <message>
        <source>Cookie của app.</source>
        <translation>Cookie dell&apos;applicazione.</translation>
    </message>
    <message>
        <source>Vị trí của ứng dụng đã thay đổi.</source>
        <translation>La posizione dell&apos;applicazione è cambiata.</translation>
    </message>
    <message>
        <source>Flatpak vẫn còn thấy ứng dụng sau khi gỡ.</source>
        <translation>Flatpak trova ancora l&apos;applicazione dopo la disinstallazione.</translation>
    </message>
    <message>
        <source>Không rõ ứng dụng được cài bằng cách nào.</source>
        <translation>Non si sa come sia stata installata l&apos;applicazione.</translation>
    </message>
    <message>
        <source>Không rõ</source>
        <translation>Sconosciuto</translation>
    </message>
    <message>
        <source>Chọn</source>
        <translation>Scegli</translation>
    </message>
    <message>
        <source>Đã dừng tìm trùng lặp.</source>
        <translation>Ricerca dei duplicati interrotta.</translation>
    </message>
    <message>
        <source>Không duyệt hết được thư mục (quá sâu hoặc thiếu tài nguyên); có thể còn bản trùng chưa tìm thấy.</source>
        <translation>Non è stato possibile esaminare l&apos;intera cartella (troppo profonda o risorse esaurite); alcuni duplicati potrebbero non essere stati trovati.</translation>
    </message>
    <message>
        <source>Mỗi nhóm cần giữ ít nhất một bản.</source>
        <translation>Ogni gruppo deve conservare almeno una copia.</translation>
    </message>
    <message>
        <source>Chuyển khoảng %1 vào Thùng rác. Kiểm tra lại bản giữ trước khi xử lý. Chỉ giải phóng chỗ sau khi dọn Thùng rác.</source>
        <translation>Sposta circa %1 nel cestino. Controlla le copie che tieni prima di procedere. Lo spazio si libera solo quando il cestino viene svuotato.</translation>
    </message>
    <message>
        <source>Chuyển vào Thùng rác</source>
        <translation>Sposta nel cestino</translation>
    </message>
    <message>
        <source>Đang kiểm tra lại nội dung trước khi chuyển vào Thùng rác…</source>
        <translation>Nuova verifica del contenuto prima dello spostamento nel cestino…</translation>
    </message>
    <message>
        <source>hệ thống</source>
        <translation>sistema</translation>
    </message>
    <message>
        <source>PID %1 · không phản hồi</source>
        <translation>PID %1 · non risponde</translation>
    </message>
    <message>
        <source>

Dịch vụ hệ thống: macOS sẽ hỏi mật khẩu quản trị (Vantrel không thấy mật khẩu).
Lệnh sẽ chạy:
</source>
        <translation>

Servizio di sistema: polkit chiederà una password di amministratore (Vantrel non la vede mai).
Comando da eseguire:
</translation>
    </message>
    <message>
        <source>Tắt</source>
        <translation>Disattiva</translation>
    </message>
    <message>
        <source>
Dịch vụ sẽ dừng ngay và không tự chạy khi đăng nhập; bật lại được bất cứ lúc nào.</source>
        <translation>
Il servizio si ferma subito e non si avvia più all&apos;accesso; puoi riattivarlo in qualsiasi momento.</translation>
    </message>
    <message>
        <source>Bật</source>
        <translation>Attiva</translation>
    </message>
    <message>
        <source>Gỡ %1 khỏi Login Items?</source>
        <translation>Rimuovere %1 dalle applicazioni d&apos;avvio?</translation>
    </message>
    <message>
        <source>App không bị xoá, chỉ không tự mở khi đăng nhập. macOS có thể hỏi quyền Automation lần đầu.</source>
        <translation>L&apos;applicazione non viene eliminata, semplicemente non si apre più all&apos;accesso: la voce viene nascosta da una copia in ~/.config/autostart.</translation>
    </message>
    <message>
        <source>Buộc thoát</source>
        <translation>Forza chiusura</translation>
    </message>
    <message>
        <source>Thoát</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Buộc thoát ngay — dữ liệu chưa lưu sẽ mất.</source>
        <translation>Forza la chiusura ora: i dati non salvati andranno persi.</translation>
    </message>
    <message>
        <source>App sẽ được yêu cầu thoát (có thể hỏi lưu tài liệu).</source>
        <translation>All&apos;applicazione verrà chiesto di chiudersi (potrebbe chiedere di salvare i documenti).</translation>
    </message>
    <message>
        <source>Login Items</source>
        <translation>Applicazioni d&apos;avvio</translation>
    </message>
    <message>
        <source>Launch Agents</source>
        <translation>Servizi in background</translation>
    </message>
    <message>
        <source>Ứng dụng treo</source>
        <translation>Applicazioni che non rispondono</translation>
    </message>
    <message>
        <source>Tiêu tốn tài nguyên</source>
        <translation>Maggiori consumatori di risorse</translation>
    </message>
    <message>
        <source>Đã huỷ — không thay đổi gì.</source>
        <translation>Annullato: non è stato modificato nulla.</translation>
    </message>
    <message>
        <source>Đã tắt %1 (không tự chạy lại khi khởi động).</source>
        <translation>%1 disattivato (non si avvierà più all&apos;avvio del sistema).</translation>
    </message>
    <message>
        <source>Đã tắt %1.</source>
        <translation>%1 disattivato.</translation>
    </message>
    <message>
        <source>Đã bật lại %1.</source>
        <translation>%1 riattivato.</translation>
    </message>
    <message>
        <source>Không thực hiện được %1: %2. Có thể sao chép lệnh và tự chạy trong Terminal.</source>
        <translation>Impossibile modificare %1: %2. Puoi copiare il comando ed eseguirlo tu stesso in un terminale.</translation>
    </message>
    <message>
        <source>Chưa hoàn tất thay đổi %1. Một phần cài đặt có thể đã được áp dụng; hãy kiểm tra trạng thái vừa tải lại.</source>
        <translation>La modifica a %1 non è stata completata. Potrebbe essere stata applicata in parte; controlla lo stato appena ricaricato.</translation>
    </message>
    <message>
        <source>Gỡ lỗi: %1 — dùng System Settings → Login Items.</source>
        <translation>Rimozione non riuscita: %1. Usa le impostazioni delle applicazioni d&apos;avvio del tuo desktop.</translation>
    </message>
    <message>
        <source>Đã gỡ %1 khỏi Login Items (app vẫn còn).</source>
        <translation>%1 rimosso dalle applicazioni d&apos;avvio (l&apos;applicazione resta installata).</translation>
    </message>
    <message>
        <source>Đã yêu cầu %1 dừng; ứng dụng không thể hỏi lưu tài liệu nên dữ liệu chưa lưu có thể mất.</source>
        <translation>È stato chiesto a %1 di fermarsi; l&apos;applicazione non può chiedere di salvare i propri documenti, quindi il lavoro non salvato potrebbe andare perso.</translation>
    </message>
    <message>
        <source>Đã chép lệnh</source>
        <translation>Comando copiato</translation>
    </message>
    <message>
        <source>Sao chép lệnh sudo</source>
        <translation>Copia il comando sudo</translation>
    </message>
    <message>
        <source>SSH agent — git/ssh cần để dùng khoá.</source>
        <translation>Agente SSH: git/ssh ne hanno bisogno per usare le tue chiavi.</translation>
    </message>
    <message>
        <source>Cho phép truy cập không giám sát; tắt nếu không cần người khác điều khiển máy.</source>
        <translation>Consente l&apos;accesso non presidiato; disattivalo a meno che altre persone debbano controllare questo computer.</translation>
    </message>
    <message>
        <source>Chưa phân loại — tra tên trước khi tắt.</source>
        <translation>Non classificato: cerca informazioni sul nome prima di disattivarlo.</translation>
    </message>
    <message>
        <source>Chip</source>
        <translation>Processore</translation>
    </message>
    <message>
        <source>%1 (%2 hiệu năng + %3 tiết kiệm)</source>
        <translation>%1 (%2 prestazioni + %3 efficienza)</translation>
    </message>
    <message>
        <source>Nhân CPU</source>
        <translation>Core della CPU</translation>
    </message>
    <message>
        <source>Bộ nhớ</source>
        <translation>Memoria</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Modello</translation>
    </message>
    <message>
        <source>Hệ điều hành</source>
        <translation>Sistema operativo</translation>
    </message>
    <message>
        <source>Màn hình</source>
        <translation>Schermo</translation>
    </message>
    <message>
        <source>Đang sạc</source>
        <translation>In carica</translation>
    </message>
    <message>
        <source>Cắm sạc, không sạc</source>
        <translation>Collegato, non in carica</translation>
    </message>
    <message>
        <source>Dùng pin</source>
        <translation>A batteria</translation>
    </message>
    <message>
        <source>Trạng thái</source>
        <translation>Stato</translation>
    </message>
    <message>
        <source>Số lần sạc</source>
        <translation>Cicli di carica</translation>
    </message>
    <message>
        <source>Dung lượng tối đa</source>
        <translation>Capacità massima</translation>
    </message>
    <message>
        <source>%1%</source>
        <translation>%1%</translation>
    </message>
    <message>
        <source>Bình thường</source>
        <translation>Normale</translation>
    </message>
    <message>
        <source>Hơi nóng</source>
        <translation>Tiepida</translation>
    </message>
    <message>
        <source>Nóng</source>
        <translation>Calda</translation>
    </message>
    <message>
        <source>Rất nóng</source>
        <translation>Molto calda</translation>
    </message>
    <message>
        <source>Nguy cấp</source>
        <translation>Critica</translation>
    </message>
    <message>
        <source>Cảnh báo</source>
        <translation>Avviso</translation>
    </message>
    <message>
        <source>Đã hơn 1 tuần chưa khởi động lại — nên restart để giải phóng bộ nhớ và áp dụng cập nhật.</source>
        <translation>Non riavviato da più di una settimana: riavvia per liberare memoria e applicare gli aggiornamenti.</translation>
    </message>
    <message>
        <source>Ổn — không cần khởi động lại.</source>
        <translation>Tutto a posto: non serve riavviare.</translation>
    </message>
    <message>
        <source> Restart cũng giải phóng %1 swap trên ổ.</source>
        <translation> Un riavvio libera anche %1 di memoria di swap sul disco.</translation>
    </message>
    <message>
        <source>Swap đang chiếm %1 trên ổ — khởi động lại để giải phóng.</source>
        <translation>La memoria di swap occupa %1 sul disco: riavvia per liberarla.</translation>
    </message>
    <message>
        <source>%1 ngày %2 giờ</source>
        <translation>%1 g %2 h</translation>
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
        <translation>libera / %1</translation>
    </message>
    <message>
        <source>ÁP LỰC: %1</source>
        <translation>PRESSIONE: %1</translation>
    </message>
    <message>
        <source>Swap: %1 trên ổ · đang dùng %2</source>
        <translation>Memoria di swap: %1 sul disco · %2 in uso</translation>
    </message>
    <message>
        <source>Swap lớn: RAM thiếu nên macOS ghi ra ổ. Không xoá tay được — khởi động lại máy để giải phóng, hoặc thoát ứng dụng nặng ở %1 → %2.</source>
        <translation>Memoria di swap elevata: la memoria non bastava, quindi Linux l&apos;ha scritta sul disco. Non si può eliminare a mano: riavvia il computer per liberarla, oppure chiudi le applicazioni pesanti in %1 → %2.</translation>
    </message>
    <message>
        <source>Cần giải phóng RAM: thoát ứng dụng ở trang %1 → %2.</source>
        <translation>Per liberare memoria, chiudi le applicazioni nella pagina %1 → %2.</translation>
    </message>
    <message>
        <source>Rảnh %1%</source>
        <translation>Inattiva %1%</translation>
    </message>
    <message>
        <source>Load trung bình: %1 · %2 · %3 (1/5/15 phút, %4 lõi)</source>
        <translation>Carico medio: %1 · %2 · %3 (1/5/15 minuti, %4 core)</translation>
    </message>
    <message>
        <source>NHIỆT: %1</source>
        <translation>TEMPERATURA: %1</translation>
    </message>
    <message>
        <source>Không đọc được cảm biến — hiện trạng thái nhiệt của macOS.</source>
        <translation>Impossibile leggere i sensori: viene mostrato lo stato termico del sistema.</translation>
    </message>
    <message>
        <source>Nhiệt độ = cao nhất các cảm biến lõi CPU. Xanh &lt;80°C · vàng 80–90 · đỏ ≥90. macOS: %1.</source>
        <translation>Temperatura = il sensore più alto dei core della CPU. Verde &lt;80 °C · giallo 80–90 · rosso ≥90. Sistema: %1.</translation>
    </message>
    <message>
        <source>Đang dọn…</source>
        <translation>Svuotamento…</translation>
    </message>
    <message>
        <source>Chưa đọc đầy đủ</source>
        <translation>Lettura incompleta</translation>
    </message>
    <message>
        <source>Đang tính…</source>
        <translation>Misurazione…</translation>
    </message>
    <message>
        <source>Trống</source>
        <translation>Vuoto</translation>
    </message>
    <message>
        <source>%1 dùng · %2 trống</source>
        <translation>%1 usati · %2 liberi</translation>
    </message>
    <message>
        <source>Không tháo được %1: %2 (có app đang dùng ổ?)</source>
        <translation>Impossibile espellere %1: %2 (un&apos;applicazione sta usando l&apos;unità?)</translation>
    </message>
    <message>
        <source>Đã tháo %1.</source>
        <translation>%1 espulso.</translation>
    </message>
    <message>
        <source>Ổ đĩa sắp đầy</source>
        <translation>Disco quasi pieno</translation>
    </message>
    <message>
        <source>Ổ đĩa còn ít chỗ</source>
        <translation>Spazio su disco in esaurimento</translation>
    </message>
    <message>
        <source>%1 còn %2 trống (%3%). Bấm để mở Dọn dẹp.</source>
        <translation>%1 ha %2 liberi (%3%). Fai clic per aprire Pulizia.</translation>
    </message>
    <message>
        <source>Đã đến lúc dọn Thùng rác!</source>
        <translation>È ora di svuotare il cestino!</translation>
    </message>
    <message>
        <source>Thùng rác đang chiếm %1, vượt giới hạn %2 GB bạn đặt.</source>
        <translation>Il cestino occupa %1, oltre il limite di %2 GB che hai impostato.</translation>
    </message>
    <message>
        <source>Đã lâu chưa kiểm tra ổ đĩa</source>
        <translation>Disco non controllato da tempo</translation>
    </message>
    <message>
        <source>Lần quét gần nhất cách đây %1 ngày. Bấm để xem dung lượng tăng ở đâu.</source>
        <translation>L&apos;ultima scansione risale a %1 giorni fa. Fai clic per vedere dove è cresciuto lo spazio occupato.</translation>
    </message>
    <message>
        <source>CPU rất nóng</source>
        <translation>CPU molto calda</translation>
    </message>
    <message>
        <source>CPU nóng</source>
        <translation>CPU calda</translation>
    </message>
    <message>
        <source>Nhiệt độ CPU %1°C. Bấm để xem ứng dụng dùng nhiều tài nguyên.</source>
        <translation>Temperatura della CPU: %1 °C. Fai clic per vedere le applicazioni che usano più risorse.</translation>
    </message>
    <message>
        <source>%1 còn %2 trống / %3.</source>
        <translation>%1 ha %2 liberi su %3.</translation>
    </message>
    <message>
        <source>Thoát %1?</source>
        <translation>Chiudere %1?</translation>
    </message>
    <message>
        <source>Xoá VĨNH VIỄN nội dung:
</source>
        <translation>Eliminare DEFINITIVAMENTE il contenuto di:
</translation>
    </message>
    <message>
        <source>
Không lấy lại được.</source>
        <translation>
L&apos;operazione non può essere annullata.</translation>
    </message>
    <message>
        <source>Xoá vĩnh viễn</source>
        <translation>Elimina definitivamente</translation>
    </message>
    <message>
        <source>Tháo %1?</source>
        <translation>Espellere %1?</translation>
    </message>
    <message>
        <source>%1 trống / %2</source>
        <translation>%1 liberi / %2</translation>
    </message>
    <message>
        <source>%1 trống · áp lực %2</source>
        <translation>%1 liberi · pressione %2</translation>
    </message>
    <message>
        <source>Swap %1 trên ổ — restart để giải phóng</source>
        <translation>Memoria di swap: %1 sul disco, riavvia per liberarla</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>%1% tải</source>
        <translation>Carico %1%</translation>
    </message>
    <message>
        <source> — nên khởi động lại</source>
        <translation> — riavvio consigliato</translation>
    </message>
    <message>
        <source>↓ %1   ↑ %2</source>
        <translation>↓ %1   ↑ %2</translation>
    </message>
    <message>
        <source>Chưa quét rác</source>
        <translation>Nessuna scansione finora</translation>
    </message>
    <message>
        <source>Dọn tới %1 rác an toàn</source>
        <translation>Fino a %1 di file inutili sicuri da pulire</translation>
    </message>
    <message>
        <source>
---
Tạo bởi Vantrel. Mức AN TOÀN: xoá nội dung vĩnh viễn; CÂN NHẮC: chỉ chuyển vào Thùng rác; KHÔNG XOÁ: khoá.
</source>
        <translation>
---
Creato da Vantrel. Livello SICURO: contenuto eliminato definitivamente; DA VERIFICARE: solo spostato nel cestino; NON ELIMINARE: bloccato.
</translation>
    </message>
    <message>
        <source># Báo cáo Vantrel — %1

</source>
        <translation># Rapporto di Vantrel — %1

</translation>
    </message>
    <message>
        <source>## Ổ đĩa

- %1: %2 dùng / %3, trống %4
</source>
        <translation>## Disco

- %1: %2 usati / %3, %4 liberi
</translation>
    </message>
    <message>
        <source>- Cập nhật dung lượng: %1
</source>
        <translation>- Spazio aggiornato: %1
</translation>
    </message>
    <message>
        <source>Chưa đo</source>
        <translation>Non misurato</translation>
    </message>
    <message>
        <source>- Các phần dưới được thu thập ở những thời điểm riêng, không phải một ảnh chụp đồng thời.
</source>
        <translation>- Le sezioni seguenti sono state raccolte in momenti diversi, non come un&apos;unica istantanea.
</translation>
    </message>
    <message>
        <source>- Thay đổi dung lượng trống %1 ngày: %2%3
</source>
        <translation>- Variazione dello spazio libero in %1 giorni: %2%3
</translation>
    </message>
    <message>
        <source>- %1 (%2): trống %3 / %4
</source>
        <translation>- %1 (%2): %3 liberi / %4
</translation>
    </message>
    <message>
        <source>
## Phân loại theo quy tắc</source>
        <translation>
## Classificazione per regola</translation>
    </message>
    <message>
        <source> (chưa quét)</source>
        <translation> (nessuna scansione)</translation>
    </message>
    <message>
        <source> (quét %1, ngưỡng ≥ %2 MB)</source>
        <translation> (scansione di %1, soglia ≥ %2 MB)</translation>
    </message>
    <message>
        <source>

| Mức | Tổng |
|---|---|
</source>
        <translation>

| Livello | Totale |
|---|---|
</translation>
    </message>
    <message>
        <source>Chưa quét</source>
        <translation>Nessuna scansione</translation>
    </message>
    <message>
        <source>
### %1

| Đường dẫn | Dung lượng | Lý do |
|---|---|---|
</source>
        <translation>
### %1

| Percorso | Dimensione | Motivo |
|---|---|---|
</translation>
    </message>
    <message>
        <source> (còn sót?)</source>
        <translation> (residuo?)</translation>
    </message>
    <message>
        <source>
## Tệp lớn
</source>
        <translation>
## File grandi
</translation>
    </message>
    <message>
        <source>Đang quét lại; phần dưới là kết quả trước đó nếu có.
</source>
        <translation>Nuova scansione in corso; qui sotto il risultato precedente, se presente.
</translation>
    </message>
    <message>
        <source>Quét thất bại, chưa có kết quả mới.
</source>
        <translation>La scansione non è riuscita; nessun nuovo risultato per ora.
</translation>
    </message>
    <message>
        <source>Chưa quét.
</source>
        <translation>Nessuna scansione.
</translation>
    </message>
    <message>
        <source>Quét: %1 · ngưỡng ≥ %2 MB · trong thư mục cá nhân, bỏ ~/Library.
</source>
        <translation>Scansione: %1 · soglia ≥ %2 MB · nella cartella home, escluso il cestino.
</translation>
    </message>
    <message>
        <source>Quét chưa đầy đủ; một số thư mục có thể thiếu quyền đọc.
</source>
        <translation>Scansione incompleta; alcune cartelle potrebbero non avere il permesso di lettura.
</translation>
    </message>
    <message>
        <source>Không tìm thấy tệp trong phạm vi quét này.
</source>
        <translation>Nessun file trovato in questa scansione.
</translation>
    </message>
    <message>
        <source>Top 20 của kết quả quét, không áp dụng bộ lọc đang xem.

| Tệp | Dung lượng | Mở cuối |
|---|---|---|
</source>
        <translation>I primi 20 del risultato della scansione, senza i filtri della vista.

| File | Dimensione | Ultima apertura |
|---|---|---|
</translation>
    </message>
    <message>
        <source>
## Ứng dụng
</source>
        <translation>
## Applicazioni
</translation>
    </message>
    <message>
        <source>Đang đọc lại; phần dưới là kết quả trước đó nếu có.
</source>
        <translation>Nuova lettura in corso; qui sotto il risultato precedente, se presente.
</translation>
    </message>
    <message>
        <source>Chưa đọc danh sách.
</source>
        <translation>L&apos;elenco non è stato letto.
</translation>
    </message>
    <message>
        <source>Đọc danh sách: %1. Bao gồm kết quả trên mọi ổ đã đọc, không áp dụng bộ lọc giao diện.
</source>
        <translation>Elenco letto: %1. Include i risultati di tutte le unità lette, senza i filtri della vista.
</translation>
    </message>
    <message>
        <source>- Một số dung lượng chưa đo đầy đủ; tổng có thể thiếu.
</source>
        <translation>- Alcune dimensioni non sono misurate completamente; il totale potrebbe essere inferiore al reale.
</translation>
    </message>
    <message>
        <source>
## Giỏ chờ xoá (%1)

</source>
        <translation>
## Cesta di eliminazione (%1)

</translation>
    </message>
    <message>
        <source>Đọc được</source>
        <translation>Leggibile</translation>
    </message>
    <message>
        <source>Chưa đọc được hoặc không tồn tại</source>
        <translation>Non ancora leggibile, o non esiste</translation>
    </message>
    <message>
        <source>Xem Thùng rác…</source>
        <translation>Mostra il cestino…</translation>
    </message>
    <message>
        <source>Bỏ qua</source>
        <translation>Ignora</translation>
    </message>
    <message>
        <source>Đang xử lý dữ liệu</source>
        <translation>Elaborazione dei dati</translation>
    </message>
    <message>
        <source>Hãy đợi tác vụ hoàn tất trước khi thoát Vantrel.</source>
        <translation>Attendi il termine dell&apos;operazione prima di chiudere Vantrel.</translation>
    </message>
    <message>
        <source>Ngôn ngữ</source>
        <translation>Lingua</translation>
    </message>
    <message>
        <source>Theo hệ thống</source>
        <translation>Come il sistema</translation>
    </message>
    <message>
        <source>Áp dụng khi mở lại app</source>
        <translation>Si applica alla riapertura dell&apos;applicazione</translation>
    </message>
    <message>
        <source>Thư mục cha</source>
        <translation>Cartella superiore</translation>
    </message>
    <message>
        <source>Làm mới</source>
        <translation>Aggiorna</translation>
    </message>
    <message>
        <source>Không có trình quản lý tệp nào mở được %1.</source>
        <translation>Nessun gestore di file è riuscito a mostrare %1.</translation>
    </message>
    <message>
        <source>Cảnh báo nền (menu bar)</source>
        <translation>Avvisi in background (area di notifica)</translation>
    </message>
    <message>
        <source>Kiểm tra 60 giây/lần</source>
        <translation>Controlla ogni 60 secondi</translation>
    </message>
    <message>
        <source>Thông báo đang bị macOS chặn</source>
        <translation>Le notifiche sono bloccate dal desktop</translation>
    </message>
    <message>
        <source>Các tuỳ chọn bên dưới vẫn được lưu. Cho phép Vantrel gửi thông báo trong Cài đặt hệ thống để nhận cảnh báo.</source>
        <translation>Le opzioni seguenti restano salvate. Consenti a Vantrel di inviare notifiche nelle impostazioni delle notifiche del tuo desktop per ricevere gli avvisi.</translation>
    </message>
    <message>
        <source>Cho phép thông báo để nhận cảnh báo ổ đầy và lời nhắc bạn đã bật. Bạn có thể đổi lựa chọn bất cứ lúc nào.</source>
        <translation>Consenti le notifiche per ricevere gli avvisi di disco pieno e i promemoria che hai attivato. Puoi cambiare questa scelta in qualsiasi momento.</translation>
    </message>
    <message>
        <source>Cho phép thông báo…</source>
        <translation>Consenti le notifiche…</translation>
    </message>
    <message>
        <source>Đã cho phép thông báo</source>
        <translation>Notifiche consentite</translation>
    </message>
    <message>
        <source>Ổ đĩa đã đầy</source>
        <translation>Il disco è pieno</translation>
    </message>
    <message>
        <source>Cảnh báo khi trống &lt; %1%</source>
        <translation>Avvisa se lo spazio libero &lt; %1%</translation>
    </message>
    <message>
        <source>Nghiêm trọng khi &lt; %1%</source>
        <translation>Critico se &lt; %1%</translation>
    </message>
    <message>
        <source>hoặc &lt; %1 GB</source>
        <translation>o &lt; %1 GB</translation>
    </message>
    <message>
        <source>Nhắc quét lại khi đã lâu chưa kiểm tra</source>
        <translation>Ricordami di ripetere la scansione dopo un po&apos; di tempo</translation>
    </message>
    <message>
        <source>Sau %1 ngày</source>
        <translation>Dopo %1 giorni</translation>
    </message>
    <message>
        <source>Thùng rác quá đầy (kiểm tra 5 phút/lần)</source>
        <translation>Cestino troppo pieno (controllato ogni 5 minuti)</translation>
    </message>
    <message>
        <source>Báo khi Thùng rác &gt; %1 GB</source>
        <translation>Avvisa quando il cestino &gt; %1 GB</translation>
    </message>
    <message>
        <source>Nhiệt độ CPU (báo khi 3 lần đọc liên tiếp vượt ngưỡng, im 30 phút trừ khi lên đỏ)</source>
        <translation>Temperatura della CPU (avvisa dopo 3 letture consecutive sopra la soglia, poi silenzio per 30 minuti a meno che non diventi rossa)</translation>
    </message>
    <message>
        <source>Cảnh báo ≥ %1°C</source>
        <translation>Avviso ≥ %1 °C</translation>
    </message>
    <message>
        <source>Nghiêm trọng ≥ %1°C</source>
        <translation>Critico ≥ %1 °C</translation>
    </message>
    <message>
        <source>Mở cùng máy</source>
        <translation>Apri all&apos;accesso</translation>
    </message>
    <message>
        <source>Không đặt được (app ký ad-hoc có thể bị chặn): %1</source>
        <translation>Impossibile modificare (un&apos;applicazione con firma ad hoc potrebbe essere bloccata): %1</translation>
    </message>
    <message>
        <source>Đã bật mở cùng máy.</source>
        <translation>L&apos;apertura all&apos;accesso è attiva.</translation>
    </message>
    <message>
        <source>Đã tắt (hoặc chờ duyệt trong System Settings → Login Items).</source>
        <translation>Disattivata (o non ancora nell&apos;elenco di avvio automatico).</translation>
    </message>
    <message>
        <source>Chế độ:</source>
        <translation>Modalità:</translation>
    </message>
    <message>
        <source>Đơn giản</source>
        <translation>Semplice</translation>
    </message>
    <message>
        <source>Chuyên sâu</source>
        <translation>Approfondita</translation>
    </message>
    <message>
        <source>Đơn giản: không tự quét khi mở app. Chuyên sâu: quét toàn bộ lần đầu và hiện đủ công cụ.</source>
        <translation>Semplice: nessuna scansione automatica all&apos;apertura dell&apos;applicazione. Approfondita: una scansione completa la prima volta, con tutti gli strumenti visibili.</translation>
    </message>
    <message>
        <source>Bản đồ dung lượng:</source>
        <translation>Mappa dello spazio:</translation>
    </message>
    <message>
        <source>Biểu đồ vòng</source>
        <translation>Grafico ad anello</translation>
    </message>
    <message>
        <source>Dạng ô (treemap)</source>
        <translation>Grafico a riquadri</translation>
    </message>
    <message>
        <source>Ngôn ngữ:</source>
        <translation>Lingua:</translation>
    </message>
    <message>
        <source>Ngôn ngữ đã chọn sẽ áp dụng khi mở lại Vantrel.</source>
        <translation>La lingua scelta si applica alla prossima apertura di Vantrel.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Ngôn ngữ sẽ áp dụng khi mở lại app</source>
        <translation>La lingua verrà applicata alla riapertura dell&apos;applicazione</translation>
    </message>
    <message>
        <source>Đang xử lý dữ liệu. Hãy đợi tác vụ hoàn tất trước khi khởi động lại Vantrel.</source>
        <translation>Elaborazione dei dati. Attendi il termine dell&apos;operazione prima di riavviare Vantrel.</translation>
    </message>
    <message>
        <source>Khởi động lại Vantrel để đổi ngôn ngữ?</source>
        <translation>Riavviare Vantrel per cambiare lingua?</translation>
    </message>
    <message>
        <source>Khởi động lại</source>
        <translation>Riavvia</translation>
    </message>
    <message>
        <source>Kiểm tra quyền truy cập</source>
        <translation>Verifica degli accessi</translation>
    </message>
    <message>
        <source>Kết quả dưới đây chỉ áp dụng cho các thư mục được thử đọc. macOS có thể bảo vệ riêng Mail, Safari và dữ liệu ứng dụng khác.</source>
        <translation>I risultati seguenti valgono solo per le cartelle provate: la cartella home, la cache condivisa (~/.cache) e il cestino (~/.local/share/Trash). Altre cartelle possono avere permessi propri.</translation>
    </message>
    <message>
        <source>Đang kiểm tra…</source>
        <translation>Verifica…</translation>
    </message>
    <message>
        <source>Kiểm tra lại</source>
        <translation>Verifica di nuovo</translation>
    </message>
    <message>
        <source>Cấp quyền chỉ cho phép kiểm tra; không tự xoá tệp. Sau khi đổi quyền trong macOS, có thể cần mở lại ứng dụng.</source>
        <translation>La verifica si limita a leggere; non elimina nulla. Dopo aver modificato i permessi di una cartella, fai clic su «Verifica di nuovo».</translation>
    </message>
    <message>
        <source>Vantrel không thu thập, không lưu trữ ngoài máy và không chia sẻ dữ liệu cá nhân của bạn.

• Ứng dụng chỉ dùng Internet để kiểm tra bản cập nhật mới. Bạn có thể tắt trong Cài đặt → Chung; khi tắt, ứng dụng không kết nối Internet. Không có phân tích (analytics), quảng cáo hay SDK bên thứ ba.
• Việc quét thư mục, tính dung lượng và gợi ý dọn dẹp chạy hoàn toàn trên máy của bạn, chỉ trong thư mục bạn đã cấp quyền.
• Dữ liệu duy nhất app lưu là lịch sử dung lượng trống của ổ đĩa (thời điểm, dung lượng trống/tổng) và tuỳ chọn giao diện, lưu cục bộ trong vùng dữ liệu riêng của app. Gỡ app sẽ xoá các dữ liệu này.
• Tệp chỉ bị xoá hoặc chuyển vào Thùng rác khi bạn xác nhận. Quyền truy cập thư mục có thể thu hồi bất cứ lúc nào trong System Settings.</source>
        <translation>Vantrel non raccoglie i tuoi dati personali, non li conserva fuori dal tuo computer e non li condivide.

• Questa versione di Vantrel non si connette mai a Internet: non cerca aggiornamenti e non ci sono statistiche d&apos;uso, pubblicità né SDK di terze parti.
• La scansione delle cartelle, la misurazione delle dimensioni e i suggerimenti di pulizia avvengono interamente sul tuo computer, solo nelle cartelle che il tuo account può leggere.
• Cosa salva l&apos;applicazione sul tuo computer: la cronologia dello spazio libero del disco (ora, spazio libero/totale) e la cronologia delle scansioni (le dimensioni di alcune cartelle personali dopo ogni scansione) in ~/.local/share/Vantrel; le preferenze, oltre ai percorsi degli elementi della cesta di eliminazione e dei backup conservati quando una cartella è stata spostata su un&apos;unità esterna, in ~/.config/Vantrel/Vantrel.ini. Disinstallando l&apos;applicazione questi file non vengono rimossi; puoi eliminarli tu.
• I file vengono eliminati o spostati nel cestino solo dopo la tua conferma. La lettura delle cartelle segue i loro permessi, che puoi modificare in qualsiasi momento.</translation>
    </message>
    <message>
        <source>Chính sách riêng tư</source>
        <translation>Privacy</translation>
    </message>
    <message>
        <source>Mở trang web</source>
        <translation>Apri il sito web</translation>
    </message>
    <message>
        <source>Đóng</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Cài đặt</source>
        <translation>Impostazioni</translation>
    </message>
    <message>
        <source>Chung</source>
        <translation>Generali</translation>
    </message>
    <message>
        <source>Thông báo</source>
        <translation>Notifiche</translation>
    </message>
    <message>
        <source>Quyền truy cập</source>
        <translation>Accesso</translation>
    </message>
    <message>
        <source>Riêng tư</source>
        <translation>Privacy</translation>
    </message>
    <message>
        <source>Mạng</source>
        <translation>Rete</translation>
    </message>
    <message>
        <source>Dọn Thùng rác</source>
        <translation>Svuota il cestino</translation>
    </message>
    <message>
        <source>Thiết bị kết nối</source>
        <translation>Dispositivi collegati</translation>
    </message>
    <message>
        <source>Mở Vantrel</source>
        <translation>Apri Vantrel</translation>
    </message>
    <message>
        <source>Cài đặt cảnh báo</source>
        <translation>Impostazioni degli avvisi</translation>
    </message>
    <message>
        <source>Thoát hẳn</source>
        <translation>Esci completamente</translation>
    </message>
    <message>
        <source>Tự động kiểm tra cập nhật</source>
        <translation>Cerca aggiornamenti automaticamente</translation>
    </message>
    <message>
        <source>Vantrel chỉ dùng Internet để kiểm tra bản cập nhật mới. Tắt tuỳ chọn này, ứng dụng sẽ không kết nối Internet.</source>
        <translation>Vantrel usa Internet solo per cercare aggiornamenti. Con questa opzione disattivata, l&apos;applicazione non si connette a Internet.</translation>
    </message>
    <message>
        <source>Kiểm tra cập nhật…</source>
        <translation>Cerca aggiornamenti…</translation>
    </message>
    <message>
        <source>Quay lại</source>
        <translation>Indietro</translation>
    </message>
    <message>
        <source>CHƯA XÁC ĐỊNH</source>
        <translation>NON IDENTIFICATO</translation>
    </message>
    <message>
        <source>TẠM KHOÁ</source>
        <translation>BLOCCATO PER ORA</translation>
    </message>
    <message>
        <source>Đang được dùng — chưa thể chọn.</source>
        <translation>In uso: non ancora selezionabile.</translation>
    </message>
    <message>
        <source>Vì sao nhóm này được xếp như vậy:</source>
        <translation>Perché questo gruppo è classificato così:</translation>
    </message>
    <message>
        <source>Backup đang giữ trên ổ chính</source>
        <translation>Backup conservati sul disco principale</translation>
    </message>
    <message>
        <source>Chưa giải phóng dung lượng; giữ backup cho tới khi đã dùng thử ứng dụng.</source>
        <translation>Nessuno spazio ancora liberato; conserva il backup finché non hai provato le applicazioni.</translation>
    </message>
    <message>
        <source>Mở backup</source>
        <translation>Mostra il backup</translation>
    </message>
    <message>
        <source>Mở bản sao</source>
        <translation>Mostra la copia</translation>
    </message>
    <message>
        <source>Dọn backup…</source>
        <translation>Pulisci il backup…</translation>
    </message>
    <message>
        <source>Kết quả</source>
        <translation>Risultato</translation>
    </message>
    <message>
        <source>Không có thông tin kết quả.</source>
        <translation>Nessuna informazione sul risultato.</translation>
    </message>
    <message>
        <source>Xong</source>
        <translation>Fatto</translation>
    </message>
    <message>
        <source>Chọn tất cả được phép</source>
        <translation>Seleziona tutti i consentiti</translation>
    </message>
    <message>
        <source>Bỏ chọn</source>
        <translation>Deseleziona</translation>
    </message>
    <message>
        <source>Chưa có gì bị xoá. Trước khi xoá luôn có danh sách chính xác các mục để xem lại và xác nhận.</source>
        <translation>Non è stato eliminato nulla. Prima di qualsiasi eliminazione c&apos;è sempre un elenco esatto degli elementi da controllare e confermare.</translation>
    </message>
    <message>
        <source>Xoá vĩnh viễn các mục bạn đã bỏ vào Thùng rác; không thể tạo lại hoặc khôi phục từ Thùng rác.</source>
        <translation>Elimina definitivamente gli elementi che hai messo nel cestino; non potranno essere ricreati né ripristinati dal cestino.</translation>
    </message>
    <message>
        <source>Xem và chọn</source>
        <translation>Controlla e seleziona</translation>
    </message>
    <message>
        <source>Dữ liệu được bảo vệ</source>
        <translation>Dati protetti</translation>
    </message>
    <message>
        <source>Chưa kiểm tra được</source>
        <translation>Non ancora verificabile</translation>
    </message>
    <message>
        <source>Lần tìm này không thấy mục nào. Điều đó chưa đủ để kết luận máy sạch, vì có thể một số thư mục chưa được cấp quyền đọc.</source>
        <translation>Questa ricerca non ha trovato elementi. Non basta per concludere che il computer è pulito, perché ad alcune cartelle potrebbe non essere stato concesso l&apos;accesso in lettura.</translation>
    </message>
    <message>
        <source>Không có mục nào</source>
        <translation>Nessun elemento</translation>
    </message>
    <message>
        <source>• %1 (%2) — %3</source>
        <translation>• %1 (%2) — %3</translation>
    </message>
    <message>
        <source>Bộ nhớ đệm, nhật ký và dữ liệu tạm mà macOS hoặc ứng dụng tự tạo lại khi cần.</source>
        <translation>Cache, log e dati temporanei che il sistema o le applicazioni ricreano da soli quando servono.</translation>
    </message>
    <message>
        <source>Xoá xong không mất tài liệu cá nhân, nhưng ứng dụng có thể chậm hơn một lần đầu khi tạo lại. Nội dung bị xoá vĩnh viễn, không lấy lại từ Thùng rác.</source>
        <translation>Eliminarli non fa perdere documenti personali, ma le applicazioni potrebbero essere più lente la prima volta mentre li ricreano. Il contenuto viene eliminato definitivamente e non può essere ripristinato dal cestino.</translation>
    </message>
    <message>
        <source>Cần xem lại</source>
        <translation>Da verificare</translation>
    </message>
    <message>
        <source>Dữ liệu có thể còn hữu ích, ví dụ bản sao lưu thiết bị hoặc dữ liệu công cụ lập trình.</source>
        <translation>Dati che potrebbero essere ancora utili, come backup di dispositivi o dati degli strumenti di sviluppo.</translation>
    </message>
    <message>
        <source>Chỉ chuyển vào Thùng rác, có thể lấy lại. Nên xem từng mục trước khi quyết định.</source>
        <translation>Solo spostato nel cestino, quindi ripristinabile. Controlla ogni elemento prima di decidere.</translation>
    </message>
    <message>
        <source>Được bảo vệ</source>
        <translation>Protetto</translation>
    </message>
    <message>
        <source>Dữ liệu hệ thống hoặc ứng dụng cần để hoạt động.</source>
        <translation>Dati di cui il sistema o le applicazioni hanno bisogno per funzionare.</translation>
    </message>
    <message>
        <source>Vantrel không cho xoá các mục này.</source>
        <translation>Vantrel non consente di eliminare questi elementi.</translation>
    </message>
    <message>
        <source>Xem danh sách</source>
        <translation>Mostra l&apos;elenco</translation>
    </message>
    <message>
        <source>Ẩn lý do</source>
        <translation>Nascondi i motivi</translation>
    </message>
    <message>
        <source>Vì sao?</source>
        <translation>Perché?</translation>
    </message>
    <message>
        <source>Ổ đĩa còn %1 trống</source>
        <translation>%1 liberi sul disco</translation>
    </message>
    <message>
        <source>Đã dùng %1 trên tổng %2.</source>
        <translation>%1 usati su %2.</translation>
    </message>
    <message>
        <source>Đang tìm…</source>
        <translation>Ricerca…</translation>
    </message>
    <message>
        <source>Tìm lại</source>
        <translation>Cerca di nuovo</translation>
    </message>
    <message>
        <source>Tìm những gì đang chiếm chỗ</source>
        <translation>Scopri cosa occupa spazio</translation>
    </message>
    <message>
        <source>Đã thấy %1 có thể tạo lại, đang tìm tiếp…</source>
        <translation>Già %1 di dati ricreabili, ricerca ancora in corso…</translation>
    </message>
    <message>
        <source>Việc này chỉ đọc dung lượng, chưa xoá gì.</source>
        <translation>Vengono lette solo le dimensioni; non viene eliminato nulla.</translation>
    </message>
    <message>
        <source>Chỉ để xem. Vantrel không cho xoá các mục này.</source>
        <translation>Solo in visualizzazione. Vantrel non consente di eliminare questi elementi.</translation>
    </message>
    <message>
        <source>Chọn các mục muốn xử lý. Chưa mục nào được chọn sẵn.</source>
        <translation>Seleziona gli elementi da elaborare. Nulla è preselezionato.</translation>
    </message>
    <message>
        <source>Chọn mục để tiếp tục</source>
        <translation>Seleziona degli elementi per continuare</translation>
    </message>
    <message>
        <source>Các mục dưới đây được chuyển vào Thùng rác và có thể lấy lại. Dung lượng chỉ được giải phóng khi dọn Thùng rác.</source>
        <translation>Gli elementi seguenti vengono spostati nel cestino e possono essere ripristinati. Lo spazio si libera solo quando il cestino viene svuotato.</translation>
    </message>
    <message>
        <source>Nội dung Thùng rác đã chọn sẽ bị xoá vĩnh viễn. Không khôi phục được từ Thùng rác.</source>
        <translation>Il contenuto del cestino selezionato verrà eliminato definitivamente. Non potrà essere ripristinato dal cestino.</translation>
    </message>
    <message>
        <source>Nội dung các mục dưới đây sẽ bị xoá vĩnh viễn và không lấy lại được từ Thùng rác. Chính các thư mục này vẫn được giữ, ứng dụng sẽ tạo lại nội dung khi cần.</source>
        <translation>Il contenuto degli elementi seguenti verrà eliminato definitivamente e non potrà essere ripristinato dal cestino. Le cartelle stesse vengono mantenute; le applicazioni ne ricreano il contenuto quando serve.</translation>
    </message>
    <message>
        <source>Đã xoá vĩnh viễn ~%1 (đo lại sau khi xoá).</source>
        <translation>Eliminati definitivamente ~%1 (misurati di nuovo dopo l&apos;eliminazione).</translation>
    </message>
    <message>
        <source>Đã chuyển vào Thùng rác ~%1. Chỗ chỉ được giải phóng khi dọn Thùng rác.</source>
        <translation>Spostati ~%1 nel cestino. Lo spazio si libera solo quando il cestino viene svuotato.</translation>
    </message>
    <message>
        <source>Không có mục nào được xử lý.</source>
        <translation>Nessun elemento elaborato.</translation>
    </message>
    <message>
        <source>• %1</source>
        <translation>• %1</translation>
    </message>
    <message>
        <source>Dung lượng trống: %1 → %2 (%3). macOS có thể cập nhật chậm vài giây.</source>
        <translation>Spazio libero: %1 → %2 (%3). Il sistema potrebbe impiegare qualche secondo ad aggiornarlo.</translation>
    </message>
    <message>
        <source>Đang xoá %1…</source>
        <translation>Eliminazione di %1…</translation>
    </message>
    <message>
        <source>Hiện trong Finder</source>
        <translation>Mostra nel gestore di file</translation>
    </message>
    <message>
        <source>Đã có trong giỏ</source>
        <translation>Già nella cesta</translation>
    </message>
    <message>
        <source>Thêm vào giỏ chờ xoá</source>
        <translation>Aggiungi alla cesta</translation>
    </message>
    <message>
        <source>Xem nhanh</source>
        <translation>Anteprima</translation>
    </message>
    <message>
        <source>Giữ lại</source>
        <translation>Tieni</translation>
    </message>
    <message>
        <source>Đổi thư mục…</source>
        <translation>Cambia cartella…</translation>
    </message>
    <message>
        <source>Tệp ≥ %1 MB</source>
        <translation>File ≥ %1 MB</translation>
    </message>
    <message>
        <source>Dừng tìm</source>
        <translation>Ferma</translation>
    </message>
    <message>
        <source>Chỉ nhóm các tệp giống hệt nhau từng byte (so bằng SHA-256). Bỏ qua ~/Library, tệp ẩn và nội dung bên trong gói (.app, thư viện Ảnh).</source>
        <translation>Vengono raggruppati solo i file identici byte per byte (confrontati con SHA-256). I file e le cartelle nascosti vengono saltati.</translation>
    </message>
    <message>
        <source>Chọn hết, giữ bản mới nhất</source>
        <translation>Seleziona tutto, tieni il più recente</translation>
    </message>
    <message>
        <source>Không tìm thấy tệp trùng lặp nào.</source>
        <translation>Nessun file duplicato trovato.</translation>
    </message>
    <message>
        <source>Tìm trùng lặp</source>
        <translation>Trova duplicati</translation>
    </message>
    <message>
        <source>Chuyển vào Thùng rác (%1)</source>
        <translation>Sposta nel cestino (%1)</translation>
    </message>
    <message>
        <source>Chọn một ứng dụng để xem tệp liên quan và gỡ sạch.</source>
        <translation>Scegli un&apos;applicazione per vederne i file correlati e disinstallarla in modo pulito.</translation>
    </message>
    <message>
        <source>App của Apple được ẩn (không gỡ được).</source>
        <translation>Le applicazioni di sistema sono nascoste (non possono essere disinstallate).</translation>
    </message>
    <message>
        <source>CÂN NHẮC · VÀO THÙNG RÁC</source>
        <translation>DA VERIFICARE · NEL CESTINO</translation>
    </message>
    <message>
        <source>Một số dung lượng chưa đo đầy đủ. Tổng hiển thị có thể thiếu.</source>
        <translation>Alcune dimensioni non sono state misurate completamente. I totali mostrati potrebbero essere inferiori al reale.</translation>
    </message>
    <message>
        <source>Dữ liệu liên quan — tuỳ chọn</source>
        <translation>Dati correlati (facoltativi)</translation>
    </message>
    <message>
        <source>Mặc định chỉ gỡ ứng dụng. Chọn thêm dữ liệu nếu bạn muốn bỏ cả cài đặt hoặc tài liệu trong app; có thể để lại để dùng khi cài lại.</source>
        <translation>Per impostazione predefinita viene disinstallata solo l&apos;applicazione. Scegli anche i dati se vuoi rimuoverne le impostazioni o i documenti; puoi tenerli per una reinstallazione.</translation>
    </message>
    <message>
        <source>Không tìm thấy tệp liên quan.</source>
        <translation>Nessun file correlato trovato.</translation>
    </message>
    <message>
        <source>Gỡ ứng dụng</source>
        <translation>Disinstalla</translation>
    </message>
    <message>
        <source>%1 · v%2</source>
        <translation>%1 · v%2</translation>
    </message>
    <message>
        <source>Ổ ngoài: %1 — gỡ app giải phóng ổ ngoài; tệp liên quan ~/Library vẫn nằm ở ổ chính</source>
        <translation>Unità esterna: %1. La disinstallazione libera spazio sull&apos;unità esterna; i file correlati nella cartella home restano sull&apos;unità principale</translation>
    </message>
    <message>
        <source>Ổ chính: %1</source>
        <translation>Unità principale: %1</translation>
    </message>
    <message>
        <source>TỆP LIÊN QUAN %1</source>
        <translation>FILE CORRELATI %1</translation>
    </message>
    <message>
        <source>Gỡ = app + tệp đã chọn vào Thùng rác. Tổng ~%1</source>
        <translation>Disinstalla = applicazione + file scelti nel cestino. Totale ~%1</translation>
    </message>
    <message>
        <source>Đang đọc ứng dụng…</source>
        <translation>Lettura delle applicazioni…</translation>
    </message>
    <message>
        <source>Không có app nào quá 6 tháng chưa mở.</source>
        <translation>Nessuna applicazione è rimasta inutilizzata per più di 6 mesi.</translation>
    </message>
    <message>
        <source>Không tìm thấy ứng dụng khớp bộ lọc. Hãy thử tên khác hoặc chọn tất cả ổ đĩa.</source>
        <translation>Nessuna applicazione corrisponde al filtro. Prova un altro nome o scegli tutte le unità.</translation>
    </message>
    <message>
        <source>ÍT DÙNG</source>
        <translation>POCO USATE</translation>
    </message>
    <message>
        <source>Tìm theo tên / bundle id</source>
        <translation>Cerca per nome / ID applicazione</translation>
    </message>
    <message>
        <source>Đang xử lý…</source>
        <translation>In corso…</translation>
    </message>
    <message>
        <source>Dừng chờ</source>
        <translation>Smetti di attendere</translation>
    </message>
    <message>
        <source>Ổ:</source>
        <translation>Unità:</translation>
    </message>
    <message>
        <source>Dữ liệu còn sót của app đã gỡ</source>
        <translation>Dati lasciati da applicazioni rimosse</translation>
    </message>
    <message>
        <source>Đoán theo tên/bundle id không khớp app nào đã cài — CÂN NHẮC, chỉ chuyển vào Thùng rác.</source>
        <translation>Dedotti da nomi/ID applicazione che non corrispondono a nessuna applicazione installata: DA VERIFICARE, solo spostati nel cestino.</translation>
    </message>
    <message>
        <source>Hiện mục &lt; 1 MB</source>
        <translation>Mostra elementi &lt; 1 MB</translation>
    </message>
    <message>
        <source>Một số mục chưa đọc đầy đủ; dung lượng bằng 0 không được dùng để kết luận chúng rỗng.</source>
        <translation>Alcuni elementi non sono stati letti completamente; una dimensione di 0 non significa che siano vuoti.</translation>
    </message>
    <message>
        <source>Hiện lựa chọn</source>
        <translation>Mostra i selezionati</translation>
    </message>
    <message>
        <source>Bỏ chọn tất cả</source>
        <translation>Deseleziona tutto</translation>
    </message>
    <message>
        <source>Đang tìm dữ liệu còn sót…</source>
        <translation>Ricerca dei residui…</translation>
    </message>
    <message>
        <source>Không có mục nào.</source>
        <translation>Nessun elemento.</translation>
    </message>
    <message>
        <source>Phần cứng</source>
        <translation>Hardware</translation>
    </message>
    <message>
        <source>Pin</source>
        <translation>Batteria</translation>
    </message>
    <message>
        <source>tải</source>
        <translation>carico</translation>
    </message>
    <message>
        <source>3 phút gần nhất</source>
        <translation>Ultimi 3 minuti</translation>
    </message>
    <message>
        <source>Dùng nhiều CPU nhất</source>
        <translation>Maggior uso della CPU</translation>
    </message>
    <message>
        <source>Ứng dụng / tiến trình</source>
        <translation>Applicazione / processo</translation>
    </message>
    <message>
        <source>% CPU</source>
        <translation>% CPU</translation>
    </message>
    <message>
        <source>Đang đọc…</source>
        <translation>Lettura…</translation>
    </message>
    <message>
        <source>% tính trên 1 lõi (có thể &gt;100% khi dùng nhiều lõi), gom helper theo app. Cập nhật 6 giây/lần.</source>
        <translation>% di un core (può superare il 100% quando si usano più core), processi ausiliari raggruppati con la loro applicazione. Aggiornato ogni 6 secondi.</translation>
    </message>
    <message>
        <source>Bộ nhớ (RAM)</source>
        <translation>Memoria (RAM)</translation>
    </message>
    <message>
        <source>Top app</source>
        <translation>Applicazioni principali</translation>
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
        <translation>Calcolato dai contatori delle interfacce del kernel (/sys/class/net) ogni 2 secondi, tutte le interfacce tranne loopback. Nessuna chiamata di rete verso l&apos;esterno.</translation>
    </message>
    <message>
        <source>Đo lại mỗi 30 giây khi trang đang mở</source>
        <translation>Misurato di nuovo ogni 30 secondi mentre la pagina è aperta</translation>
    </message>
    <message>
        <source>Khởi động lại: menu Apple → Restart. App không tự restart máy.</source>
        <translation>Per riavviare: menu di spegnimento del tuo desktop → Riavvia. L&apos;applicazione non riavvia mai il computer da sola.</translation>
    </message>
    <message>
        <source>Không có ổ tháo được nào.</source>
        <translation>Nessuna unità rimovibile.</translation>
    </message>
    <message>
        <source>Đóng các tệp đang mở trên ổ trước. Không tháo được nếu app còn dùng ổ.</source>
        <translation>Chiudi prima i file aperti sull&apos;unità. Non può essere espulsa finché un&apos;applicazione la sta ancora usando.</translation>
    </message>
    <message>
        <source>CHƯA PHÂN LOẠI</source>
        <translation>NON CLASSIFICATO</translation>
    </message>
    <message>
        <source>ĐANG CHẠY</source>
        <translation>IN ESECUZIONE</translation>
    </message>
    <message>
        <source>BẬT</source>
        <translation>ATTIVO</translation>
    </message>
    <message>
        <source>ĐÃ TẮT</source>
        <translation>DISATTIVATO</translation>
    </message>
    <message>
        <source>Cần quyền quản trị — macOS sẽ hỏi mật khẩu</source>
        <translation>Richiede privilegi di amministratore: polkit chiederà una password</translation>
    </message>
    <message>
        <source>Gỡ khỏi danh sách</source>
        <translation>Rimuovi dall&apos;elenco</translation>
    </message>
    <message>
        <source>Tự mở khi đăng nhập; gỡ khỏi danh sách không gỡ app, mở tay vẫn chạy.</source>
        <translation>Si apre all&apos;accesso; rimuoverla dall&apos;elenco non disinstalla l&apos;applicazione, che continua a funzionare se aperta a mano.</translation>
    </message>
    <message>
        <source>Dịch vụ nền (launchd)</source>
        <translation>Servizi in background (systemd)</translation>
    </message>
    <message>
        <source>Bỏ qua com.apple.*. Mục ~/Library tắt/bật ngay; mục /Library/* cần quyền quản trị: macOS sẽ hỏi mật khẩu rồi app chạy giúp (có sẵn nút sao chép lệnh nếu bạn muốn tự chạy).</source>
        <translation>Le tue unità systemd (~/.config/systemd/user) cambiano subito; le unità in /etc/systemd richiedono privilegi di amministratore: polkit chiede una password e l&apos;applicazione esegue il comando per te (un pulsante copia il comando se preferisci eseguirlo tu stesso).</translation>
    </message>
    <message>
        <source>Mở cùng máy (Login Items)</source>
        <translation>Apri all&apos;accesso (applicazioni d&apos;avvio)</translation>
    </message>
    <message>
        <source>Danh sách từ System Events. App đăng ký qua SMAppService (macOS 13+) có thể không hiện ở đây — xem trong System Settings.</source>
        <translation>Elencate dalle voci di avvio automatico (~/.config/autostart e /etc/xdg/autostart). Le applicazioni avviate come servizi systemd non compaiono qui: vedi la scheda dei servizi.</translation>
    </message>
    <message>
        <source>Mở System Settings</source>
        <translation>Apri le impostazioni di avvio</translation>
    </message>
    <message>
        <source>Ứng dụng không phản hồi</source>
        <translation>Applicazioni che non rispondono</translation>
    </message>
    <message>
        <source>Kiểm tra lại mỗi 3 giây khi tab đang mở. Thử Thoát trước; chỉ Buộc thoát khi app treo hẳn.</source>
        <translation>Controllato ogni 3 secondi mentre questa scheda è aperta. Prova prima Chiudi; forza la chiusura solo quando l&apos;applicazione è davvero bloccata.</translation>
    </message>
    <message>
        <source>Tiêu tốn tài nguyên nhất</source>
        <translation>Maggiori consumatori di risorse</translation>
    </message>
    <message>
        <source>Gom tiến trình con theo app. Cập nhật mỗi 3 giây khi tab đang mở. Thoát ứng dụng: dữ liệu chưa lưu có thể mất.</source>
        <translation>I processi figli sono raggruppati per applicazione. Aggiornato ogni 3 secondi mentre questa scheda è aperta. Chiudendo un&apos;applicazione i dati non salvati potrebbero andare persi.</translation>
    </message>
    <message>
        <source>Sắp xếp theo</source>
        <translation>Ordina per</translation>
    </message>
    <message>
        <source>CPU của ứng dụng cộng theo các lõi nên có thể vượt 100%; CPU tổng ở trang Hệ thống được chuẩn hoá về 100%.</source>
        <translation>La CPU di un&apos;applicazione è sommata su tutti i core, quindi può superare il 100%; la CPU totale nella pagina Sistema è scalata al 100%.</translation>
    </message>
    <message>
        <source>Không đọc được (cần quyền Automation cho System Events): %1</source>
        <translation>Impossibile leggere le applicazioni d&apos;avvio: %1</translation>
    </message>
    <message>
        <source>Không kiểm tra được app treo trên hệ thống này. Xem Activity Monitor.</source>
        <translation>Su questo sistema non è possibile controllare le applicazioni che non rispondono (serve una sessione X11). Consulta il gestore delle attività del sistema.</translation>
    </message>
    <message>
        <source>Không có app nào bị treo.</source>
        <translation>Nessuna applicazione è bloccata.</translation>
    </message>
    <message>
        <source>Vùng tăng nhiều nhất</source>
        <translation>Aree cresciute di più</translation>
    </message>
    <message>
        <source>Cần ít nhất 2 lần quét toàn diện cách nhau trên 1 giờ để so sánh. Mỗi lần quét, Vantrel ghi lại kích thước từng vùng (chỉ lưu trên máy này).</source>
        <translation>Per confrontare servono almeno 2 scansioni complete a più di 1 ora di distanza. A ogni scansione, Vantrel registra la dimensione di ogni area (conservata solo su questo computer).</translation>
    </message>
    <message>
        <source>Chỉ so sánh vùng đo được ở cả hai lần. Vùng thiếu dữ liệu không được tính là 0.</source>
        <translation>Vengono confrontate solo le aree misurate entrambe le volte. Un&apos;area senza dati non viene contata come 0.</translation>
    </message>
    <message>
        <source>Không vùng nào thay đổi quá 50 MB.</source>
        <translation>Nessuna area è cambiata di più di 50 MB.</translation>
    </message>
    <message>
        <source>Lịch sử dung lượng trống</source>
        <translation>Cronologia dello spazio libero</translation>
    </message>
    <message>
        <source>Xuất báo cáo</source>
        <translation>Esporta rapporto</translation>
    </message>
    <message>
        <source>Di chuột lên điểm để xem thời gian và dung lượng. Khoảng trống là lúc không có dữ liệu.</source>
        <translation>Passa il puntatore su un punto per vederne l&apos;ora e lo spazio libero. I vuoti sono periodi senza dati.</translation>
    </message>
    <message>
        <source>Chưa có dữ liệu trong khoảng này. App ghi tối đa một điểm mỗi giờ khi đang chạy.</source>
        <translation>Ancora nessun dato in questo intervallo. L&apos;applicazione registra al massimo un punto all&apos;ora mentre è in esecuzione.</translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <translation>%1 · %2</translation>
    </message>
    <message>
        <source>7 ngày</source>
        <translation>7 giorni</translation>
    </message>
    <message>
        <source>30 ngày</source>
        <translation>30 giorni</translation>
    </message>
    <message>
        <source>180 ngày</source>
        <translation>180 giorni</translation>
    </message>
    <message>
        <source>24 giờ</source>
        <translation>24 ore</translation>
    </message>
    <message>
        <source>%1 ngày</source>
        <translation>%1 giorni</translation>
    </message>
    <message>
        <source>Chưa đủ dữ liệu</source>
        <translation>Dati insufficienti</translation>
    </message>
    <message numerus="yes">
        <source>%n điểm trong khoảng đã chọn</source>
        <translation>
            <numerusform>%n punto nell&apos;intervallo scelto</numerusform>
            <numerusform>%n punti nell&apos;intervallo scelto</numerusform>
        </translation>
    </message>
    <message>
        <source>So với lần quét %1</source>
        <translation>Rispetto alla scansione di %1</translation>
    </message>
    <message>
        <source>Quét dung lượng</source>
        <translation>Scansiona l&apos;archiviazione</translation>
    </message>
    <message>
        <source>Phân loại theo quy tắc an toàn</source>
        <translation>Classificato secondo regole di sicurezza</translation>
    </message>
    <message>
        <source>Bắt đầu quét</source>
        <translation>Avvia scansione</translation>
    </message>
    <message>
        <source>Giải phóng nhanh</source>
        <translation>Liberazione rapida</translation>
    </message>
    <message>
        <source>Cache &amp; log an toàn</source>
        <translation>Cache e log sicuri</translation>
    </message>
    <message>
        <source>KHUYÊN DÙNG</source>
        <translation>CONSIGLIATO</translation>
    </message>
    <message>
        <source>có thể xem xét dọn</source>
        <translation>da valutare per la pulizia</translation>
    </message>
    <message>
        <source>Xem &amp; dọn ngay</source>
        <translation>Controlla e pulisci ora</translation>
    </message>
    <message>
        <source>Ổ đĩa &amp; phân vùng đang kết nối</source>
        <translation>Unità e partizioni collegate</translation>
    </message>
    <message>
        <source>Quét ổ này</source>
        <translation>Scansiona questa unità</translation>
    </message>
    <message>
        <source>Rác an toàn xoá được</source>
        <translation>Eliminabile senza rischi</translation>
    </message>
    <message>
        <source>Cần cân nhắc</source>
        <translation>Da verificare</translation>
    </message>
    <message>
        <source>Không được xoá</source>
        <translation>Da non eliminare</translation>
    </message>
    <message>
        <source>Swap (hết khi restart)</source>
        <translation>Memoria di swap in uso sul disco</translation>
    </message>
    <message>
        <source>Hệ thống &amp; dữ liệu khác</source>
        <translation>Sistema e altri dati</translation>
    </message>
    <message>
        <source>đã dùng / %1 tổng</source>
        <translation>usati / %1 totali</translation>
    </message>
    <message>
        <source>%1 khả dụng (%2%)</source>
        <translation>%1 disponibili (%2%)</translation>
    </message>
    <message>
        <source>Lần quét cuối: </source>
        <translation>Ultima scansione: </translation>
    </message>
    <message>
        <source>chưa quét</source>
        <translation>nessuna scansione</translation>
    </message>
    <message numerus="yes">
        <source>%n mục khớp quy tắc</source>
        <translation>
            <numerusform>%n elemento corrisponde alle regole</numerusform>
            <numerusform>%n elementi corrispondono alle regole</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n thiết bị</source>
        <translation>
            <numerusform>%n dispositivo</numerusform>
            <numerusform>%n dispositivi</numerusform>
        </translation>
    </message>
    <message>
        <source>Markdown (*.md)</source>
        <translation>Markdown (*.md)</translation>
    </message>
    <message>
        <source>Không ghi được báo cáo: %1</source>
        <translation>Impossibile scrivere il rapporto: %1</translation>
    </message>
    <message>
        <source>Đã xuất báo cáo: %1</source>
        <translation>Rapporto esportato: %1</translation>
    </message>
    <message>
        <source>Bỏ khỏi giỏ chờ xoá</source>
        <translation>Rimuovi dalla cesta</translation>
    </message>
    <message>
        <source>Đã có trong giỏ chờ xoá qua %1</source>
        <translation>Già nella cesta tramite %1</translation>
    </message>
    <message>
        <source>Bỏ hết</source>
        <translation>Rimuovi tutto</translation>
    </message>
    <message>
        <source>Gom từ Bản đồ dung lượng và Tệp lớn để xem lại một chỗ. Xoá = chuyển vào Thùng rác (lấy lại được).</source>
        <translation>Raccolti dalle pagine Mappa dello spazio e File grandi per controllarli in un unico posto. Eliminare = spostare nel cestino (recuperabile).</translation>
    </message>
    <message>
        <source>Giỏ trống — bấm biểu tượng giỏ ở Bản đồ dung lượng hoặc Tệp lớn để thêm.</source>
        <translation>La cesta è vuota: fai clic sull&apos;icona della cesta nella pagina Mappa dello spazio o File grandi per aggiungere elementi.</translation>
    </message>
    <message>
        <source>
Vẫn lấy lại được cho tới khi bạn dọn Thùng rác.</source>
        <translation>
Puoi ancora recuperarli finché non svuoti il cestino.</translation>
    </message>
    <message>
        <source>Chọn tất cả an toàn</source>
        <translation>Seleziona tutti i sicuri</translation>
    </message>
    <message>
        <source>Đang quét…</source>
        <translation>Scansione…</translation>
    </message>
    <message>
        <source>Cần cân nhắc khi xoá</source>
        <translation>Da verificare</translation>
    </message>
    <message>
        <source>CHUYỂN VÀO THÙNG RÁC</source>
        <translation>FINISCE NEL CESTINO</translation>
    </message>
    <message>
        <source>BỊ KHOÁ</source>
        <translation>BLOCCATO</translation>
    </message>
    <message>
        <source>Đã chọn %1</source>
        <translation>%1 selezionati</translation>
    </message>
    <message>
        <source>Có thể tạo lại: %1 · Thùng rác: %2 · Cân nhắc: %3</source>
        <translation>Ricreabile: %1 · Cestino: %2 · Da verificare: %3</translation>
    </message>
    <message>
        <source>Dọn dẹp ngay (%1)</source>
        <translation>Pulisci ora (%1)</translation>
    </message>
    <message>
        <source>Mục an toàn (%1): xoá VĨNH VIỄN nội dung cache/log, không khôi phục được từ Thùng rác.</source>
        <translation>Elementi sicuri (%1): il contenuto di cache/log viene eliminato DEFINITIVAMENTE e non può essere ripristinato dal cestino.</translation>
    </message>
    <message>
        <source>
Mục cần cân nhắc (%1): chuyển vào Thùng rác — dọn Thùng rác mới giải phóng ổ đĩa. Bạn đã xem lý do từng mục chưa?</source>
        <translation>
Elementi da verificare (%1): spostati nel cestino; lo spazio su disco si libera solo quando il cestino viene svuotato. Hai letto il motivo di ogni elemento?</translation>
    </message>
    <message>
        <source>Xoá khoảng %1?</source>
        <translation>Eliminare circa %1?</translation>
    </message>
    <message>
        <source>Xoá</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>KÍCH THƯỚC:</source>
        <translation>DIMENSIONE:</translation>
    </message>
    <message>
        <source>Ngưỡng quét</source>
        <translation>Soglia di ricerca</translation>
    </message>
    <message>
        <source>MỞ CUỐI:</source>
        <translation>ULTIMA APERTURA:</translation>
    </message>
    <message>
        <source>ĐỊNH DẠNG:</source>
        <translation>FORMATO:</translation>
    </message>
    <message>
        <source>Định dạng</source>
        <translation>Formato</translation>
    </message>
    <message>
        <source>Quét tệp lớn</source>
        <translation>Trova file grandi</translation>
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
        <translation>&gt; 3 mesi</translation>
    </message>
    <message>
        <source>&gt; 6 tháng</source>
        <translation>&gt; 6 mesi</translation>
    </message>
    <message>
        <source>&gt; 1 năm</source>
        <translation>&gt; 1 anno</translation>
    </message>
    <message>
        <source>Kết quả đang xem: ngưỡng &gt; %1 MB · quét %2</source>
        <translation>Risultati mostrati: soglia &gt; %1 MB · ultima ricerca %2</translation>
    </message>
    <message>
        <source>Ngưỡng chỉ áp dụng khi bấm Quét. Bộ lọc bên dưới áp dụng ngay trên kết quả đã có; lựa chọn của tệp còn tồn tại được giữ lại.</source>
        <translation>La soglia si applica solo durante la ricerca. I filtri seguenti si applicano subito ai risultati che hai; la selezione dei file ancora esistenti viene mantenuta.</translation>
    </message>
    <message>
        <source>Đang tìm tệp lớn…</source>
        <translation>Ricerca dei file grandi…</translation>
    </message>
    <message>
        <source>Quét chưa đầy đủ. Kiểm tra quyền truy cập; kết quả bên dưới có thể thiếu.</source>
        <translation>La ricerca è incompleta. Controlla i permessi di accesso; nei risultati seguenti potrebbero mancare alcuni file.</translation>
    </message>
    <message>
        <source>Không có tệp nào khớp bộ lọc.</source>
        <translation>Nessun file corrisponde ai filtri.</translation>
    </message>
    <message>
        <source>(chỉ tính tệp đang hiện theo bộ lọc)</source>
        <translation>(contano solo i file mostrati dai filtri)</translation>
    </message>
    <message>
        <source>Vẫn lấy lại được cho tới khi bạn dọn Thùng rác.</source>
        <translation>Puoi ancora recuperarli finché non svuoti il cestino.</translation>
    </message>
    <message>
        <source>Bản đồ chưa đọc đầy đủ. Kiểm tra quyền truy cập; thư mục chưa đọc được có thể không xuất hiện.</source>
        <translation>La mappa non è stata letta completamente. Controlla i permessi di accesso; potrebbero mancare le cartelle che non è stato possibile leggere.</translation>
    </message>
    <message>
        <source>Finder</source>
        <translation>Gestore di file</translation>
    </message>
    <message>
        <source>Quét lại</source>
        <translation>Ripeti scansione</translation>
    </message>
    <message>
        <source>Chuyển sang ổ ngoài…</source>
        <translation>Sposta su un&apos;unità esterna…</translation>
    </message>
    <message>
        <source>Bấm ô thư mục để vào sâu · chuột phải: Finder / thêm vào giỏ · viền trắng = đã trong giỏ</source>
        <translation>Fai clic su un riquadro di cartella per entrare · clic destro: gestore di file / aggiungi alla cesta · bordo bianco = nella cesta</translation>
    </message>
    <message>
        <source>Thứ tự dung lượng</source>
        <translation>Per dimensione</translation>
    </message>
    <message>
        <source>Trang này chưa có trong phiên bản này.</source>
        <translation>Questa pagina non è ancora disponibile in questa versione.</translation>
    </message>
    <message>
        <source>THƯ MỤC</source>
        <translation>CARTELLA</translation>
    </message>
    <message>
        <source>Cài đặt…</source>
        <translation>Impostazioni…</translation>
    </message>
    <message>
        <source>DUNG LƯỢNG</source>
        <translation>ARCHIVIAZIONE</translation>
    </message>
    <message>
        <source>DỌN DẸP</source>
        <translation>PULIZIA</translation>
    </message>
    <message>
        <source>THEO DÕI</source>
        <translation>MONITORAGGIO</translation>
    </message>
    <message>
        <source>Hiểu rõ trước khi dọn</source>
        <translation>Capire prima di pulire</translation>
    </message>
    <message>
        <source>Ngưỡng ≥ %1 MB</source>
        <translation>Soglia ≥ %1 MB</translation>
    </message>
    <message>
        <source>Không đọc được dung lượng</source>
        <translation>Capacità non leggibile</translation>
    </message>
    <message>
        <source>Dung lượng trống</source>
        <translation>Spazio libero</translation>
    </message>
    <message>
        <source>Dung lượng ổ khởi động. Màu dùng ngưỡng mặc định: cảnh báo dưới 15%, nghiêm trọng dưới 5% hoặc 10 GB. Bấm để mở Vantrel.</source>
        <translation>Spazio libero del disco che contiene la cartella home. I colori usano le soglie predefinite: avviso sotto il 15%, critico sotto il 5% o 10 GB. Fai clic per aprire Vantrel.</translation>
    </message>
    <message>
        <source>Thư mục cá nhân — không có quy tắc, hãy tự kiểm tra trước khi xoá (chuyển vào Thùng rác).</source>
        <translation>Cartella personale: nessuna regola applicabile, controllala tu prima di eliminarla (viene spostata nel cestino).</translation>
    </message>
    <message>
        <source>MÔI TRƯỜNG LẬP TRÌNH</source>
        <translation>AMBIENTI DI SVILUPPO</translation>
    </message>
    <message numerus="yes">
        <source>%n mục lỗi: %1</source>
        <translation>
            <numerusform>%n elemento non riuscito: %1</numerusform>
            <numerusform>%n elementi non riusciti: %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>bỏ qua %n thư mục đang được dùng</source>
        <translation>
            <numerusform>saltata %n cartella in uso</numerusform>
            <numerusform>saltate %n cartelle in uso</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>bỏ qua %n mục: %1</source>
        <translation>
            <numerusform>saltato %n elemento: %1</numerusform>
            <numerusform>saltati %n elementi: %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source> (+%n lỗi khác)</source>
        <translation>
            <numerusform> (+%n altro errore)</numerusform>
            <numerusform> (+%n altri errori)</numerusform>
        </translation>
    </message>
    <message>
        <source>Video / project (CapCut, Final Cut).</source>
        <translation>Video e progetti di montaggio video.</translation>
    </message>
    <message numerus="yes">
        <source>Đang chuyển %n mục vào Thùng rác…</source>
        <translation>
            <numerusform>Spostamento di %n elemento nel cestino…</numerusform>
            <numerusform>Spostamento di %n elementi nel cestino…</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n app · %1</source>
        <translation>
            <numerusform>%n applicazione · %1</numerusform>
            <numerusform>%n applicazioni · %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 sẽ được gỡ bằng Flatpak (không qua Thùng rác; cài lại được từ kho Flatpak). %n tệp liên quan đã chọn sẽ vào Thùng rác — còn lấy lại được cho tới khi bạn dọn Thùng rác.</source>
        <translation>
            <numerusform>%1 verrà disinstallato con Flatpak (non tramite il cestino; si può reinstallare dal suo repository Flatpak). %n file correlato selezionato finirà nel cestino, recuperabile finché non svuoti il cestino.</numerusform>
            <numerusform>%1 verrà disinstallato con Flatpak (non tramite il cestino; si può reinstallare dal suo repository Flatpak). %n file correlati selezionati finiranno nel cestino, recuperabili finché non svuoti il cestino.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Vantrel không tự gỡ gói của hệ thống. Hãy gỡ bằng lệnh %1 (cần mật khẩu của bạn). %n tệp liên quan đã chọn sẽ vào Thùng rác — còn lấy lại được cho tới khi bạn dọn Thùng rác.</source>
        <translation>
            <numerusform>Vantrel non rimuove da solo i pacchetti di sistema. Rimuovi il pacchetto con il comando %1 (richiede la tua password). %n file correlato selezionato finirà nel cestino, recuperabile finché non svuoti il cestino.</numerusform>
            <numerusform>Vantrel non rimuove da solo i pacchetti di sistema. Rimuovi il pacchetto con il comando %1 (richiede la tua password). %n file correlati selezionati finiranno nel cestino, recuperabili finché non svuoti il cestino.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>App và %n tệp liên quan đã chọn sẽ vào Thùng rác — còn lấy lại được cho tới khi bạn dọn Thùng rác.</source>
        <translation>
            <numerusform>L&apos;applicazione e %n file correlato selezionato finiranno nel cestino, recuperabili finché non svuoti il cestino.</numerusform>
            <numerusform>L&apos;applicazione e %n file correlati selezionati finiranno nel cestino, recuperabili finché non svuoti il cestino.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Đã chuyển %n mục liên quan của %1 vào Thùng rác. Gói của ứng dụng vẫn còn: hãy gỡ bằng lệnh %2 (cần mật khẩu của bạn).</source>
        <translation>
            <numerusform>Spostato nel cestino %n elemento correlato di %1. Il pacchetto dell&apos;applicazione resta installato: rimuovilo con il comando %2 (richiede la tua password).</numerusform>
            <numerusform>Spostati nel cestino %n elementi correlati di %1. Il pacchetto dell&apos;applicazione resta installato: rimuovilo con il comando %2 (richiede la tua password).</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Đã gỡ %1 và chuyển %n mục liên quan vào Thùng rác.</source>
        <translation>
            <numerusform>%1 disinstallato e %n elemento correlato spostato nel cestino.</numerusform>
            <numerusform>%1 disinstallato e %n elementi correlati spostati nel cestino.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Đã chuyển liên kết %1 và %n mục liên quan vào Thùng rác — chỉ liên kết được chuyển, thư mục thật %2 vẫn giữ nguyên.</source>
        <translation>
            <numerusform>Spostati nel cestino il collegamento %1 e %n elemento correlato: è stato spostato solo il collegamento; la cartella reale %2 resta com&apos;è.</numerusform>
            <numerusform>Spostati nel cestino il collegamento %1 e %n elementi correlati: è stato spostato solo il collegamento; la cartella reale %2 resta com&apos;è.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Đã chuyển %1 và %n mục liên quan vào Thùng rác. Chỉ giải phóng chỗ sau khi dọn Thùng rác.</source>
        <translation>
            <numerusform>Spostati nel cestino %1 e %n elemento correlato. Lo spazio si libera solo dopo aver svuotato il cestino.</numerusform>
            <numerusform>Spostati nel cestino %1 e %n elementi correlati. Lo spazio si libera solo dopo aver svuotato il cestino.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source> %n mục chưa xử lý được.</source>
        <translation>
            <numerusform> Impossibile elaborare %n elemento.</numerusform>
            <numerusform> Impossibile elaborare %n elementi.</numerusform>
        </translation>
    </message>
    <message>
        <source>Chuyển “%1” (%2) vào Thùng rác?</source>
        <translation>Spostare «%1» (%2) nel cestino?</translation>
    </message>
    <message numerus="yes">
        <source>Chuyển %n mục (%1) vào Thùng rác?</source>
        <translation>
            <numerusform>Spostare %n elemento (%1) nel cestino?</numerusform>
            <numerusform>Spostare %n elementi (%1) nel cestino?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Đã chuyển %n mục vào Thùng rác. Chỉ giải phóng chỗ sau khi dọn Thùng rác.</source>
        <translation>
            <numerusform>Spostato %n elemento nel cestino. Lo spazio si libera solo dopo aver svuotato il cestino.</numerusform>
            <numerusform>Spostati %n elementi nel cestino. Lo spazio si libera solo dopo aver svuotato il cestino.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source> %n mục lỗi, vẫn giữ trong danh sách.</source>
        <translation>
            <numerusform> %n elemento non riuscito resta nell&apos;elenco.</numerusform>
            <numerusform> %n elementi non riusciti restano nell&apos;elenco.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n bản · mỗi bản %1</source>
        <translation>
            <numerusform>%n copia · %1 ciascuna</numerusform>
            <numerusform>%n copie · %1 ciascuna</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Đã duyệt %n tệp…</source>
        <translation>
            <numerusform>Controllato %n file…</numerusform>
            <numerusform>Controllati %n file…</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>So sánh nội dung %n tệp cùng kích thước…</source>
        <translation>
            <numerusform>Confronto del contenuto di %n file di uguale dimensione…</numerusform>
            <numerusform>Confronto del contenuto di %n file di uguale dimensione…</numerusform>
        </translation>
    </message>
    <message>
        <source>Chuyển bản trùng lặp “%1” vào Thùng rác?</source>
        <translation>Spostare il duplicato «%1» nel cestino?</translation>
    </message>
    <message numerus="yes">
        <source>Chuyển %n tệp trùng lặp vào Thùng rác?</source>
        <translation>
            <numerusform>Spostare %n file duplicato nel cestino?</numerusform>
            <numerusform>Spostare %n file duplicati nel cestino?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Đã chuyển %n tệp vào Thùng rác. Chỉ giải phóng chỗ sau khi dọn Thùng rác.</source>
        <translation>
            <numerusform>Spostato %n file nel cestino. Lo spazio si libera solo quando il cestino viene svuotato.</numerusform>
            <numerusform>Spostati %n file nel cestino. Lo spazio si libera solo quando il cestino viene svuotato.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source> Bỏ qua %n tệp vì dữ liệu thay đổi, không đọc được hoặc không có quyền.</source>
        <translation>
            <numerusform> Saltato %n file perché i suoi dati sono cambiati, non è stato possibile leggerlo o l&apos;accesso è stato negato.</numerusform>
            <numerusform> Saltati %n file perché i loro dati sono cambiati, non è stato possibile leggerli o l&apos;accesso è stato negato.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n tiến trình</source>
        <translation>
            <numerusform>%n processo</numerusform>
            <numerusform>%n processi</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>

Quét chưa đầy đủ: %n thư mục không đọc được đầy đủ. Các tổng dưới đây có thể thiếu.
</source>
        <translation>
            <numerusform>

Scansione incompleta: non è stato possibile leggere completamente %n cartella. I totali seguenti potrebbero essere inferiori al reale.
</numerusform>
            <numerusform>

Scansione incompleta: non è stato possibile leggere completamente %n cartelle. I totali seguenti potrebbero essere inferiori al reale.
</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>- %n app (không tính app Apple), tổng %1
</source>
        <translation>
            <numerusform>- %n applicazione (escluse quelle di sistema), totale %1
</numerusform>
            <numerusform>- %n applicazioni (escluse quelle di sistema), totale %1
</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>- Chưa mở &gt; 6 tháng: %n app. App không rõ ngày mở không được tính vào nhóm này.
</source>
        <translation>
            <numerusform>- Non aperta da più di 6 mesi: %n applicazione. Le applicazioni con ultimo utilizzo sconosciuto non sono contate qui.
</numerusform>
            <numerusform>- Non aperte da più di 6 mesi: %n applicazioni. Le applicazioni con ultimo utilizzo sconosciuto non sono contate qui.
</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 · %n mục</source>
        <translation>
            <numerusform>%1 · %n elemento</numerusform>
            <numerusform>%1 · %n elementi</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Tiếp tục (%n mục, ~%1)</source>
        <translation>
            <numerusform>Continua (%n elemento, ~%1)</numerusform>
            <numerusform>Continua (%n elementi, ~%1)</numerusform>
        </translation>
    </message>
    <message>
        <source>Chuyển “%1” (~%2) vào Thùng rác?</source>
        <translation>Spostare «%1» (~%2) nel cestino?</translation>
    </message>
    <message numerus="yes">
        <source>Chuyển %n mục (~%1) vào Thùng rác?</source>
        <translation>
            <numerusform>Spostare %n elemento (~%1) nel cestino?</numerusform>
            <numerusform>Spostare %n elementi (~%1) nel cestino?</numerusform>
        </translation>
    </message>
    <message>
        <source>Xoá vĩnh viễn “%1” (~%2)?</source>
        <translation>Eliminare definitivamente «%1» (~%2)?</translation>
    </message>
    <message numerus="yes">
        <source>Xoá vĩnh viễn %n mục (~%1)?</source>
        <translation>
            <numerusform>Eliminare definitivamente %n elemento (~%1)?</numerusform>
            <numerusform>Eliminare definitivamente %n elementi (~%1)?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Bỏ qua %n thư mục đang được dùng.</source>
        <translation>
            <numerusform>Saltata %n cartella in uso.</numerusform>
            <numerusform>Saltate %n cartelle in uso.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Bỏ qua %n mục:</source>
        <translation>
            <numerusform>Saltato %n elemento:</numerusform>
            <numerusform>Saltati %n elementi:</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n mục chưa xử lý được:</source>
        <translation>
            <numerusform>Impossibile elaborare %n elemento:</numerusform>
            <numerusform>Impossibile elaborare %n elementi:</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n nhóm · có thể giải phóng %1</source>
        <translation>
            <numerusform>%n gruppo · %1 liberabili</numerusform>
            <numerusform>%n gruppi · %1 liberabili</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n ứng dụng</source>
        <translation>
            <numerusform>%n applicazione</numerusform>
            <numerusform>%n applicazioni</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n mục đã chọn đang bị ẩn và sẽ không được xử lý.</source>
        <translation>
            <numerusform>%n elemento scelto è nascosto e non verrà elaborato.</numerusform>
            <numerusform>%n elementi scelti sono nascosti e non verranno elaborati.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n mục · %1</source>
        <translation>
            <numerusform>%n elemento · %1</numerusform>
            <numerusform>%n elementi · %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Xoá VĨNH VIỄN nội dung %n thùng rác:
</source>
        <translation>
            <numerusform>Eliminare DEFINITIVAMENTE il contenuto di %n cartella del cestino:
</numerusform>
            <numerusform>Eliminare DEFINITIVAMENTE il contenuto di %n cartelle del cestino:
</numerusform>
        </translation>
    </message>
    <message>
        <source>Đã dừng quét; kết quả bên dưới chỉ gồm các tệp tìm thấy trước khi dừng.</source>
        <translation>Ricerca interrotta; i risultati seguenti comprendono solo i file trovati prima dell&apos;interruzione.</translation>
    </message>
    <message numerus="yes">
        <source>Đã chọn %n tệp · %1</source>
        <translation>
            <numerusform>%n file selezionato · %1</numerusform>
            <numerusform>%n file selezionati · %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Chuyển “%1” vào Thùng rác?</source>
        <translation>Spostare «%1» nel cestino?</translation>
    </message>
    <message numerus="yes">
        <source>Chuyển %n tệp vào Thùng rác?</source>
        <translation>
            <numerusform>Spostare %n file nel cestino?</numerusform>
            <numerusform>Spostare %n file nel cestino?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Có %n thư mục chưa đọc đầy đủ. Dung lượng quét có thể thiếu; kiểm tra quyền truy cập.</source>
        <translation>
            <numerusform>Non è stato possibile leggere completamente %n cartella. Le dimensioni rilevate potrebbero essere inferiori al reale; controlla i permessi di accesso.</numerusform>
            <numerusform>Non è stato possibile leggere completamente %n cartelle. Le dimensioni rilevate potrebbero essere inferiori al reale; controlla i permessi di accesso.</numerusform>
        </translation>
    </message>
    <message>
        <source>Không lưu được cài đặt vào %1 (%2); thay đổi chưa được lưu.</source>
        <translation>Impossibile salvare le impostazioni in %1 (%2); le modifiche non sono state salvate.</translation>
    </message>
    <message>
        <source> Không biết chắc %1 có đang chạy không; hãy tự thoát ứng dụng trước khi tiếp tục.</source>
        <translation> Non è possibile sapere se %1 è in esecuzione; chiudi tu stesso l&apos;applicazione prima di continuare.</translation>
    </message>
    <message>
        <source>Tên gói “%1” của %2 không hợp lệ; Vantrel không gỡ ứng dụng này và không đưa ra lệnh gỡ.</source>
        <translation>Il nome del pacchetto «%1» di %2 non è valido; Vantrel non disinstalla questa applicazione e non fornisce alcun comando di rimozione.</translation>
    </message>
    <message>
        <source>%1 đã bị dừng trước khi xong.</source>
        <translation>%1 è stato interrotto prima di finire.</translation>
    </message>
    <message>
        <source>%1 không trả lời kịp thời gian cho phép nên đã bị dừng.</source>
        <translation>%1 non ha finito nel tempo consentito ed è stato interrotto.</translation>
    </message>
    <message>
        <source>%1 in ra quá nhiều nội dung nên đã bị dừng.</source>
        <translation>%1 ha prodotto troppo output ed è stato interrotto.</translation>
    </message>
    <message>
        <source>Không chạy được %1.</source>
        <translation>Impossibile eseguire %1.</translation>
    </message>
    <message>
        <source>CÂN NHẮC · GỠ BẰNG FLATPAK</source>
        <translation>DA VERIFICARE · RIMOSSA DA FLATPAK</translation>
    </message>
    <message>
        <source>GỠ BẰNG TRÌNH QUẢN LÝ GÓI</source>
        <translation>DA RIMUOVERE CON IL GESTORE DEI PACCHETTI</translation>
    </message>
    <message>
        <source>KHÔNG GỠ ĐƯỢC</source>
        <translation>NON DISINSTALLABILE</translation>
    </message>
    <message>
        <source>Gỡ = Flatpak gỡ app, tệp đã chọn vào Thùng rác. Tổng ~%1</source>
        <translation>Disinstalla = Flatpak rimuove l&apos;applicazione, i file scelti vanno nel cestino. Totale ~%1</translation>
    </message>
    <message>
        <source>Nút Gỡ chỉ chuyển tệp đã chọn vào Thùng rác (~%1); gói gỡ bằng lệnh ở trên.</source>
        <translation>Il pulsante Disinstalla sposta solo i file scelti nel cestino (~%1); rimuovi il pacchetto con il comando sopra.</translation>
    </message>
    <message>
        <source>Cỡ nhỏ</source>
        <translation>Piccolo</translation>
    </message>
    <message>
        <source>Cỡ vừa</source>
        <translation>Medio</translation>
    </message>
    <message>
        <source>TĨNH</source>
        <translation>STATICO</translation>
    </message>
    <message>
        <source>TỰ SINH</source>
        <translation>GENERATO</translation>
    </message>
    <message>
        <source>ĐÃ CHẶN</source>
        <translation>MASCHERATO</translation>
    </message>
    <message>
        <source>GIÁN TIẾP</source>
        <translation>INDIRETTO</translation>
    </message>
    <message>
        <source>BÍ DANH</source>
        <translation>ALIAS</translation>
    </message>
    <message>
        <source>TẠM THỜI</source>
        <translation>TRANSITORIO</translation>
    </message>
    <message>
        <source>LIÊN KẾT</source>
        <translation>COLLEGATO</translation>
    </message>
    <message>
        <source>Không có trình quản lý dịch vụ của người dùng (systemd --user) đang chạy; chỉ hiện dịch vụ hệ thống.</source>
        <translation>Nessun gestore dei servizi utente (systemd --user) è in esecuzione; vengono mostrati solo i servizi di sistema.</translation>
    </message>
    <message>
        <source>Thành phần của hệ thống; tắt có thể làm máy không khởi động hoặc không đăng nhập được.</source>
        <translation>Componente del sistema; disattivarlo può impedire l&apos;avvio del computer o l&apos;accesso.</translation>
    </message>
    <message>
        <source>Quản lý mạng; tắt thì mất kết nối mạng và Wi-Fi.</source>
        <translation>Gestisce la rete; disattivato, si perdono le connessioni di rete e Wi-Fi.</translation>
    </message>
    <message>
        <source>Màn hình đăng nhập; tắt thì không vào được giao diện đồ hoạ.</source>
        <translation>La schermata di accesso; disattivata, non si accede al desktop grafico.</translation>
    </message>
    <message>
        <source>Máy chủ SSH; tắt thì không đăng nhập từ xa vào máy được.</source>
        <translation>Server SSH; disattivato, nessuno può accedere da remoto a questo computer.</translation>
    </message>
    <message>
        <source>Dịch vụ in; tắt thì không in được.</source>
        <translation>Servizio di stampa; disattivato, non si può stampare.</translation>
    </message>
    <message>
        <source>Bluetooth; tắt thì chuột, bàn phím, tai nghe Bluetooth ngừng.</source>
        <translation>Bluetooth; disattivato, mouse, tastiere e cuffie Bluetooth smettono di funzionare.</translation>
    </message>
    <message>
        <source>Âm thanh của phiên; tắt thì mất tiếng.</source>
        <translation>L&apos;audio della sessione; disattivato, non c&apos;è suono.</translation>
    </message>
    <message>
        <source>Đồng bộ tệp; tắt thì tệp ngừng đồng bộ.</source>
        <translation>Sincronizzazione dei file; disattivata, i file non vengono più sincronizzati.</translation>
    </message>
    <message>
        <source>VPN; tắt thì mất kết nối VPN.</source>
        <translation>VPN; disattivata, si perde la connessione VPN.</translation>
    </message>
    <message>
        <source>Chạy gói Snap; tắt thì ứng dụng Snap không chạy.</source>
        <translation>Esegue i pacchetti Snap; disattivato, le applicazioni Snap non funzionano.</translation>
    </message>
    <message>
        <source>Thành phần Flatpak; tắt thì ứng dụng Flatpak có thể không chạy hoặc không cập nhật.</source>
        <translation>Componente di Flatpak; disattivato, le applicazioni Flatpak potrebbero non funzionare o aggiornarsi.</translation>
    </message>
    <message>
        <source>Tự kiểm tra/cài cập nhật; vẫn cập nhật tay được.</source>
        <translation>Cerca e installa gli aggiornamenti da solo; si può ancora aggiornare a mano.</translation>
    </message>
    <message>
        <source>Cần quyền quản trị, nhưng máy chưa cài pkexec — hãy sao chép lệnh và tự chạy.</source>
        <translation>Richiede privilegi di amministratore, ma pkexec non è installato: copia il comando ed eseguilo tu.</translation>
    </message>
    <message>
        <source>Không mở được cài đặt khởi động: không có công cụ cài đặt của môi trường làm việc hay trình quản lý tệp nào.</source>
        <translation>Impossibile aprire le impostazioni di avvio: non c&apos;è uno strumento di impostazioni del desktop né un gestore di file.</translation>
    </message>
    <message>
        <source>Thời gian hoạt động</source>
        <translation>Tempo di attività</translation>
    </message>
    <message>
        <source>Tổng quan nhanh</source>
        <translation>Panoramica rapida</translation>
    </message>
    <message>
        <source>Ổ chính</source>
        <translation>Disco home</translation>
    </message>
    <message>
        <source>Ổ chính (%1)</source>
        <translation>Disco home (%1)</translation>
    </message>
    <message>
        <source>Bộ nhớ đệm chung của ứng dụng</source>
        <translation>Cache condivisa delle applicazioni</translation>
    </message>
    <message>
        <source>Các dòng cộng lại %1; phần nằm trong nhau không tính hai lần</source>
        <translation>Le righe sommano %1; le posizioni annidate sono contate una sola volta</translation>
    </message>
    <message>
        <source>Tổng không gồm phần tính ở nhóm khác: %1</source>
        <translation>Il totale esclude ciò che conta un altro gruppo: %1</translation>
    </message>
    <message>
        <source>gồm %1 trong Thùng rác</source>
        <translation>di cui %1 nel Cestino</translation>
    </message>
    <message>
        <source>không tính %1 trong Thùng rác</source>
        <translation>esclusi %1 nel Cestino</translation>
    </message>
    <message>
        <source>CHƯA CÓ QUY TẮC</source>
        <translation>NESSUNA REGOLA</translation>
    </message>
    <message>
        <source>CÁC MỤC NHỎ HƠN</source>
        <translation>ELEMENTI PIÙ PICCOLI</translation>
    </message>
    <message>
        <source>Cách dùng:</source>
        <translation>Uso:</translation>
    </message>
    <message>
        <source>Không có tuỳ chọn: mở Vantrel, hoặc đưa cửa sổ đang mở lên trước.</source>
        <translation>Senza opzioni: apre Vantrel o porta in primo piano la finestra già aperta.</translation>
    </message>
    <message>
        <source>Mở Vantrel và quét ổ đĩa.</source>
        <translation>Apre Vantrel e analizza il disco.</translation>
    </message>
    <message>
        <source>In dung lượng trống của ổ chứa thư mục nhà rồi thoát.</source>
        <translation>Stampa lo spazio libero del disco che contiene la cartella home, poi esce.</translation>
    </message>
    <message>
        <source>Cùng với --free-space: hiện dung lượng trống thành thông báo trên màn hình.</source>
        <translation>Con --free-space: mostra lo spazio libero anche come notifica del desktop.</translation>
    </message>
    <message>
        <source>Mở Vantrel ở một trang: %1.</source>
        <translation>Apre Vantrel su una pagina: %1.</translation>
    </message>
    <message>
        <source>In hướng dẫn này rồi thoát.</source>
        <translation>Stampa questo aiuto, poi esce.</translation>
    </message>
    <message>
        <source>In phiên bản rồi thoát.</source>
        <translation>Stampa la versione, poi esce.</translation>
    </message>
    <message>
        <source>Không có tuỳ chọn %1.</source>
        <translation>Opzione sconosciuta: %1.</translation>
    </message>
    <message>
        <source>Tuỳ chọn %1 chỉ dùng cùng với %2.</source>
        <translation>L&apos;opzione %1 funziona solo insieme a %2.</translation>
    </message>
    <message>
        <source>Không hiện được thông báo: không có dịch vụ thông báo nào nhận nó.</source>
        <translation>Impossibile mostrare la notifica: nessun servizio di notifica l&apos;ha accettata.</translation>
    </message>
    <message>
        <source>Không tháo được %1: máy chưa cài %2 (gói %3).</source>
        <translation>Impossibile espellere %1: %2 non è installato (pacchetto %3).</translation>
    </message>
    <message>
        <source>Dọn dẹp ổ đĩa</source>
        <translation>Pulizia disco</translation>
    </message>
    <message>
        <source>Xem dung lượng ổ đĩa đi đâu và giải phóng an toàn</source>
        <translation>Scopri dove finisce lo spazio su disco e liberalo in sicurezza</translation>
    </message>
    <message>
        <source>dung lượng;ổ đĩa;dọn dẹp;bộ nhớ đệm;tệp lớn;tệp trùng lặp;gỡ ứng dụng;</source>
        <translation>spazio su disco;disco;pulizia;cache;file grandi;file duplicati;disinstallare;</translation>
    </message>
    <message>
        <source>Quét ổ đĩa bằng Vantrel</source>
        <translation>Analizza con Vantrel</translation>
    </message>
    <message>
        <source>Vantrel đo bộ nhớ đệm, nhật ký, dữ liệu lập trình và các thư mục cá nhân trong thư mục nhà, xếp mỗi mục theo mức an toàn và chỉ xoá những gì bạn đã xem và xác nhận.</source>
        <translation>Vantrel misura cache, log, dati di sviluppo e cartelle personali nella tua cartella home, classifica ogni elemento per livello di sicurezza e rimuove solo ciò che hai esaminato e confermato.</translation>
    </message>
    <message>
        <source>Vantrel còn có bản đồ dung lượng, tệp lớn, tệp trùng lặp, gỡ ứng dụng cùng tệp còn sót, dịch vụ khởi động, theo dõi hệ thống và lịch sử dung lượng trống. Chương trình nhỏ vantrel-widget hiện dung lượng trống trên màn hình nền.</source>
        <translation>Offre anche una mappa dello spazio, file grandi, file duplicati, la disinstallazione delle applicazioni con i loro residui, i servizi di avvio, un monitor di sistema e una cronologia dello spazio libero. Un piccolo programma separato, vantrel-widget, mostra lo spazio libero sul desktop.</translation>
    </message>
    <message>
        <source>Dung lượng trống Vantrel</source>
        <translation>Vantrel Spazio libero</translation>
    </message>
    <message>
        <source>Tiện ích dung lượng trống</source>
        <translation>Widget dello spazio libero</translation>
    </message>
    <message>
        <source>Dung lượng trống của ổ chính. Bấm để mở Vantrel.</source>
        <translation>Spazio libero del disco home. Fai clic per aprire Vantrel.</translation>
    </message>
    <message>
        <source>dung lượng trống;ổ đĩa;tiện ích;</source>
        <translation>spazio libero;disco;widget;</translation>
    </message>
    <message>
        <source>Cỡ của tiện ích: small hoặc medium (mặc định: cỡ chọn lần trước).</source>
        <translation>Dimensione del widget: small o medium (predefinita: l&apos;ultima dimensione scelta).</translation>
    </message>
    <message>
        <source>Máy chưa cài systemctl (gói systemd): không liệt kê được dịch vụ khởi động.</source>
        <translation>systemctl non è installato (pacchetto systemd): impossibile elencare i servizi di avvio.</translation>
    </message>
    <message>
        <source>systemctl không trả lời kịp: danh sách chưa có dịch vụ hệ thống.</source>
        <translation>systemctl non ha risposto in tempo: i servizi di sistema non sono elencati.</translation>
    </message>
    <message>
        <source>systemctl không trả lời kịp: danh sách chưa có dịch vụ của phiên và của bạn.</source>
        <translation>systemctl non ha risposto in tempo: i servizi della sessione e i tuoi non sono elencati.</translation>
    </message>
    <message>
        <source>Không liên lạc được với trình quản lý dịch vụ (systemd): không bật/tắt được dịch vụ ở đây, và không biết dịch vụ nào đang chạy.</source>
        <translation>Il gestore dei servizi (systemd) non è raggiungibile: qui non si possono attivare o disattivare i servizi, e non si sa quali siano in esecuzione.</translation>
    </message>
    <message>
        <source>Đang có một thao tác khác chạy; hãy thử lại khi nó xong.</source>
        <translation>È in corso un&apos;altra azione; riprova quando sarà terminata.</translation>
    </message>
    <message numerus="yes">
        <source>Dọn sạch %n mục trong Thùng rác (~%1)?</source>
        <translation>
            <numerusform>Svuotare il cestino: %n elemento (~%1)?</numerusform>
            <numerusform>Svuotare il cestino: %n elementi (~%1)?</numerusform>
        </translation>
    </message>
    <message>
        <source>Đang đo Thùng rác…</source>
        <translation>Misurazione del cestino…</translation>
    </message>
    <message>
        <source>Thùng rác đã trống.</source>
        <translation>Il cestino è già vuoto.</translation>
    </message>
    <message>
        <source>Không đọc được danh sách gói đã cài, nên chưa biết dữ liệu nào còn sót: chỉ liệt kê dữ liệu Flatpak và snap. Hãy thử lại sau.</source>
        <translation>Non è stato possibile leggere l’elenco dei pacchetti installati, quindi non si sa quali dati siano rimasti: sono elencati solo i dati Flatpak e snap. Riprova più tardi.</translation>
    </message>
    <message numerus="yes">
        <source>Bỏ qua %n tệp siêu dữ liệu vượt giới hạn đọc: một số app có thể thiếu nhà phát hành.</source>
        <translation>
            <numerusform>%n file di metadati saltato oltre il limite di lettura: per alcune app l’editore potrebbe mancare.</numerusform>
            <numerusform>%n file di metadati saltati oltre il limite di lettura: per alcune app l’editore potrebbe mancare.</numerusform>
        </translation>
    </message>
    <message>
        <source>Không đọc xong dữ liệu ứng dụng (%1).</source>
        <translation>Impossibile leggere completamente i dati delle applicazioni (%1).</translation>
    </message>
    <message>
        <source>Bản Vantrel này không có nguồn cập nhật nên không bao giờ kiểm tra cập nhật.</source>
        <translation>Questa build di Vantrel non ha una fonte di aggiornamenti, quindi non cerca mai aggiornamenti.</translation>
    </message>
    <message>
        <source> Lối tắt của app cũng vào Thùng rác: %1.</source>
        <translation> Anche il collegamento dell&apos;app va nel cestino: %1.</translation>
    </message>
    <message>
        <source>Không đọc được dung lượng của ổ chứa %1.</source>
        <translation>Impossibile leggere lo spazio del disco che contiene %1.</translation>
    </message>
    <message>
        <source>Không nhận đối số %1.</source>
        <translation>Argomento inatteso: %1.</translation>
    </message>
    <message>
        <source>Không mở được cửa sổ: không có màn hình nào (X11 hoặc Wayland) để hiện nó.</source>
        <translation>Impossibile aprire una finestra: non c&apos;è nessuno schermo (X11 o Wayland) su cui mostrarla.</translation>
    </message>
    <message>
        <source>Thư mục nhà %1 không có: cài đặt và lịch sử sẽ không được lưu.</source>
        <translation>La cartella home %1 non esiste: impostazioni e cronologia non verranno salvate.</translation>
    </message>
    <message>
        <source>Tuỳ chọn %1 nhận một trong các giá trị: %2.</source>
        <translation>L&apos;opzione %1 accetta uno di questi valori: %2.</translation>
    </message>
    <message>
        <source>Buộc thoát %1?</source>
        <translation>Forzare la chiusura di %1?</translation>
    </message>
    <message>
        <source>ứng dụng</source>
        <translation>l’applicazione</translation>
    </message>
    <message>
        <source>Tháo</source>
        <translation>Espelli</translation>
    </message>
    <message>
        <source>thuộc một chỗ gắn kết riêng (mount): để nguyên, không đụng tới nội dung</source>
        <translation>un punto di montaggio a sé: lasciato com&apos;è, nulla al suo interno è stato toccato</translation>
    </message>
    <message>
        <source>Không đọc được thông tin gói đã cài, nên một số ứng dụng có thể thiếu thông tin và tệp liên quan.</source>
        <translation>Impossibile leggere i pacchetti installati: ad alcune app potrebbero mancare informazioni e file correlati.</translation>
    </message>
    <message>
        <source>Không đọc được danh sách Flatpak đã cài, nên ứng dụng Flatpak có thể thiếu phiên bản.</source>
        <translation>Impossibile leggere l’elenco dei Flatpak installati: alle app Flatpak potrebbe mancare la versione.</translation>
    </message>
    <message>
        <source>Đã gửi lệnh thoát tới %1</source>
        <translation>Richiesta di chiusura inviata a %1</translation>
    </message>
    <message>
        <source>Đã gửi lệnh buộc thoát tới %1</source>
        <translation>Richiesta di chiusura forzata inviata a %1</translation>
    </message>
    <message>
        <source>Không thoát được %1</source>
        <translation>Impossibile chiudere %1</translation>
    </message>
    <message>
        <source>Tắt %1?</source>
        <translation>Disattivare %1?</translation>
    </message>
    <message>
        <source>Bật lại %1?</source>
        <translation>Riattivare %1?</translation>
    </message>
    <message>
        <source>%1 dùng</source>
        <translation>%1 usati</translation>
    </message>
    <message>
        <source>%1 trống</source>
        <translation>%1 liberi</translation>
    </message>
    <message>
        <source>Đang sao chép sang ổ ngoài… %1 %</source>
        <translation>Copia sull&apos;unità esterna… %1%</translation>
    </message>
    <message>
        <source>Đang kiểm tra nội dung bản sao… %1 %</source>
        <translation>Verifica del contenuto della copia… %1%</translation>
    </message>
    <message>
        <source>Đang kiểm tra backup và bản sao… %1 %</source>
        <translation>Verifica del backup e della copia… %1%</translation>
    </message>
    <message>
        <source>các mục đã đếm đều đã thay đổi kể từ lúc hỏi (được lấy lại, đổi tên hoặc thay bằng tệp khác) nên được giữ nguyên</source>
        <translation>tutti gli elementi contati sono cambiati dalla domanda (ripristinati, rinominati o sostituiti da un altro file), quindi sono stati mantenuti</translation>
    </message>
    <message numerus="yes">
        <source>Thùng rác: xoá VĨNH VIỄN %n mục (~%1), không lấy lại được.</source>
        <translation>
            <numerusform>Cestino: %n elemento (~%1) viene eliminato DEFINITIVAMENTE e non può essere recuperato.</numerusform>
            <numerusform>Cestino: %n elementi (~%1) vengono eliminati DEFINITIVAMENTE e non possono essere recuperati.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 đã thay đổi trong lúc hỏi nên không được chuyển; hãy xem trạng thái hiện tại rồi thử lại.</source>
        <translation>%1 è cambiato durante la domanda, quindi non è stato commutato; controlla lo stato attuale e riprova.</translation>
    </message>
    <message>
        <source>Người dùng %1%</source>
        <translation>Utente %1%</translation>
    </message>
    <message>
        <source>Hệ thống %1%</source>
        <translation>Sistema %1%</translation>
    </message>
    <message>
        <source>Người dùng %1% · Hệ thống %2%</source>
        <translation>Utente %1% · Sistema %2%</translation>
    </message>
    <message>
        <source>ỨNG DỤNG %1</source>
        <translation>APP %1</translation>
    </message>
    <message>
        <source>Cache simulator.</source>
        <translation>Cache del simulatore.</translation>
    </message>
    <message>
        <source>Cache build React Native.</source>
        <translation>Cache di build di React Native.</translation>
    </message>
    <message>
        <source>Cache Adobe.</source>
        <translation>Cache di Adobe.</translation>
    </message>
    <message>
        <source>Cache VS Code.</source>
        <translation>Cache di VS Code.</translation>
    </message>
    <message>
        <source>Cache app Claude.</source>
        <translation>Cache dell’app Claude.</translation>
    </message>
    <message>
        <source>Cache npm.</source>
        <translation>Cache di npm.</translation>
    </message>
    <message>
        <source>Cache Python uv.</source>
        <translation>Cache di Python uv.</translation>
    </message>
    <message>
        <source>Trace debug WorkBuddy.</source>
        <translation>Tracce di debug di WorkBuddy.</translation>
    </message>
    <message>
        <source>Credentials AWS.</source>
        <translation>Credenziali AWS.</translation>
    </message>
</context>
</TS>
