<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr" sourcelanguage="vi">
<context>
    <name>Vantrel</name>
    <message>
        <source>Huỷ</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>Video cá nhân — xem lại trước khi xoá (chuyển vào Thùng rác).</source>
        <translation>Kişisel video — silmeden önce gözden geçirin (Çöp Kutusuna taşınır).</translation>
    </message>
    <message>
        <source>Bộ cài đặt</source>
        <translation>Yükleyici</translation>
    </message>
    <message>
        <source>Bộ cài; thường xoá được sau khi đã cài, tải lại được từ nhà phát hành.</source>
        <translation>Yükleyici; kurulumdan sonra genellikle güvenle silinebilir, yayıncıdan yeniden indirilebilir.</translation>
    </message>
    <message>
        <source>Nén</source>
        <translation>Arşiv</translation>
    </message>
    <message>
        <source>Tệp nén; kiểm tra đã giải nén/sao lưu chưa trước khi xoá.</source>
        <translation>Sıkıştırılmış dosya; silmeden önce açıldığını/yedeklendiğini kontrol edin.</translation>
    </message>
    <message>
        <source>Disk image</source>
        <translation>Disk kalıbı</translation>
    </message>
    <message>
        <source>Ổ đĩa ảo/máy ảo; xoá là mất dữ liệu trong máy ảo — kiểm tra kỹ.</source>
        <translation>Sanal disk/sanal makine; silinirse sanal makinedeki veriler kaybolur — dikkatle kontrol edin.</translation>
    </message>
    <message>
        <source>Khác</source>
        <translation>Diğer</translation>
    </message>
    <message>
        <source>Tệp cá nhân — không có quy tắc, hãy tự kiểm tra trước khi xoá (chuyển vào Thùng rác).</source>
        <translation>Kişisel dosya — hiçbir kural uymuyor, silmeden önce kendiniz kontrol edin (Çöp Kutusuna taşınır).</translation>
    </message>
    <message>
        <source>Bộ nhớ đệm người dùng &amp; ứng dụng</source>
        <translation>Kullanıcı ve uygulama önbellekleri</translation>
    </message>
    <message>
        <source>Dữ liệu lập trình viên &amp; Nhà phát triển</source>
        <translation>Geliştirici verileri</translation>
    </message>
    <message>
        <source>Nhật ký hệ thống &amp; Báo cáo lỗi</source>
        <translation>Sistem günlükleri ve çökme raporları</translation>
    </message>
    <message>
        <source>Tệp đính kèm Mail</source>
        <translation>E-posta ekleri</translation>
    </message>
    <message>
        <source>Build Xcode trong /private/tmp</source>
        <translation>/tmp içindeki geçici dosyalar ve derleme verileri</translation>
    </message>
    <message>
        <source>Thùng rác</source>
        <translation>Çöp Kutusu</translation>
    </message>
    <message>
        <source>Có thể tạo lại</source>
        <translation>Yeniden oluşturulabilir</translation>
    </message>
    <message>
        <source>CHẨN ĐOÁN</source>
        <translation>TANILAMA</translation>
    </message>
    <message>
        <source>TẢI LẠI ĐƯỢC</source>
        <translation>YENİDEN İNDİRİLEBİLİR</translation>
    </message>
    <message>
        <source>NẰM NGOÀI THƯ MỤC HOME (~)</source>
        <translation>EV KLASÖRÜ (~) DIŞINDA</translation>
    </message>
    <message>
        <source>TÙY CHỌN CẦN TRỌNG</source>
        <translation>DİKKATLİ KULLANIN</translation>
    </message>
    <message>
        <source>Đã xoá vĩnh viễn ~%1</source>
        <translation>~%1 kalıcı olarak silindi</translation>
    </message>
    <message>
        <source>Đã chuyển vào Thùng rác ~%1 (chỉ giải phóng chỗ khi dọn Thùng rác)</source>
        <translation>~%1 Çöp Kutusuna taşındı (alan yalnızca Çöp Kutusu boşaltıldığında boşalır)</translation>
    </message>
    <message>
        <source>Không có mục nào được xử lý</source>
        <translation>Hiçbir öğe işlenmedi</translation>
    </message>
    <message>
        <source>dung lượng trống đo được %1 (macOS có thể cập nhật chậm)</source>
        <translation>ölçülen boş alan %1 (sistem bunu geç güncelleyebilir)</translation>
    </message>
    <message>
        <source>chỉ đọc (quyền %1)</source>
        <translation>salt okunur (izinler %1)</translation>
    </message>
    <message>
        <source>thuộc %1, không phải tài khoản của bạn</source>
        <translation>sahibi %1, sizin hesabınız değil</translation>
    </message>
    <message>
        <source>tệp bị khoá (immutable)</source>
        <translation>dosya kilitli (immutable)</translation>
    </message>
    <message>
        <source>+%1 macOS có thể giải phóng</source>
        <translation>+%1 sistem tarafından boşaltılabilir</translation>
    </message>
    <message>
        <source>Tạm khoá vì có thể đang được dùng</source>
        <translation>Kullanımda olabileceği için şimdilik kilitli</translation>
    </message>
    <message>
        <source>Đang xoá…</source>
        <translation>Siliniyor…</translation>
    </message>
    <message>
        <source>Chờ xoá</source>
        <translation>Silinmeyi bekliyor</translation>
    </message>
    <message>
        <source>Mở trong Finder</source>
        <translation>Dosya yöneticisinde göster</translation>
    </message>
    <message>
        <source>có thể cần cấp Full Disk Access</source>
        <translation>klasör için okuma erişimi gerekebilir</translation>
    </message>
    <message>
        <source>Không tìm thấy ứng dụng có tên tương ứng trong các thư mục đã kiểm tra. Dữ liệu này vẫn có thể đang được sử dụng; hãy kiểm tra trước khi chuyển vào Thùng rác.</source>
        <translation>Denetlenen klasörlerde adı eşleşen bir uygulama bulunamadı. Bu veriler hâlâ kullanılıyor olabilir; Çöp Kutusuna taşımadan önce kontrol edin.</translation>
    </message>
    <message>
        <source>Gói Homebrew. Dọn bằng `brew autoremove` và `brew cleanup -s`, đừng xoá tay.</source>
        <translation>Homebrew paketleri. `brew autoremove` ve `brew cleanup -s` ile temizleyin; elle silmeyin.</translation>
    </message>
    <message>
        <source>Có thư mục chỉ đọc (%1) nên không xoá được; dùng công cụ tạo ra cache này để dọn.</source>
        <translation>Salt okunur bir klasör (%1) içerdiği için silinemez; temizlemek için bu önbelleği oluşturan aracı kullanın.</translation>
    </message>
    <message>
        <source>Tình trạng dung lượng</source>
        <translation>Depolama durumu</translation>
    </message>
    <message>
        <source>Tổng quan ổ đĩa</source>
        <translation>Diske genel bakış</translation>
    </message>
    <message>
        <source>Bản đồ dung lượng</source>
        <translation>Alan haritası</translation>
    </message>
    <message>
        <source>Dọn dẹp rác hệ thống</source>
        <translation>Sistem temizliği</translation>
    </message>
    <message>
        <source>Tệp lớn</source>
        <translation>Büyük dosyalar</translation>
    </message>
    <message>
        <source>Tệp trùng lặp</source>
        <translation>Yinelenen dosyalar</translation>
    </message>
    <message>
        <source>Ứng dụng</source>
        <translation>Uygulamalar</translation>
    </message>
    <message>
        <source>Tối ưu</source>
        <translation>İyileştirme</translation>
    </message>
    <message>
        <source>Hệ thống</source>
        <translation>Sistem</translation>
    </message>
    <message>
        <source>Giỏ chờ xoá</source>
        <translation>Silme sepeti</translation>
    </message>
    <message>
        <source>Chuyển “%1” sang ổ ngoài?</source>
        <translation>“%1” harici sürücüye taşınsın mı?</translation>
    </message>
    <message>
        <source>Dữ liệu sẽ được sao chép, kiểm tra nội dung rồi tạo liên kết tại vị trí cũ. Hãy thoát ứng dụng đang dùng thư mục trước khi tiếp tục.

Ổ ngoài phải luôn được kết nối khi sử dụng dữ liệu; một số ứng dụng không hỗ trợ liên kết này. Bản gốc được giữ làm backup, vì vậy chưa giải phóng dung lượng ổ chính. Bạn chỉ dọn backup sau khi đã kiểm tra ứng dụng hoạt động bình thường.</source>
        <translation>Veriler kopyalanacak, içeriği doğrulanacak ve eski konumda bir bağlantı oluşturulacak. Devam etmeden önce klasörü kullanan uygulamaları kapatın.

Veriler kullanıldığı sürece harici sürücü bağlı kalmalıdır; bazı uygulamalar bu bağlantıyı desteklemez. Özgün veriler yedek olarak saklanır, bu yüzden ana diskte henüz alan boşalmaz. Yedeği ancak uygulamalarınızın normal çalıştığını kontrol ettikten sonra temizleyin.</translation>
    </message>
    <message>
        <source>Chọn thư mục đích…</source>
        <translation>Hedef klasörü seç…</translation>
    </message>
    <message>
        <source>Chọn nơi lưu</source>
        <translation>Seç</translation>
    </message>
    <message>
        <source>Bạn đã kiểm tra ứng dụng hoạt động bình thường?</source>
        <translation>Uygulamalarınızın normal çalıştığını kontrol ettiniz mi?</translation>
    </message>
    <message>
        <source>Backup %1 sẽ được chuyển vào Thùng rác, vẫn lấy lại được. Chỉ giải phóng dung lượng sau khi dọn Thùng rác. Vantrel sẽ kiểm tra lại bản sao trước khi tiếp tục.</source>
        <translation>%1 yedeği Çöp Kutusuna taşınacak ve hâlâ kurtarılabilecek. Alan yalnızca Çöp Kutusu boşaltıldıktan sonra boşalır. Vantrel devam etmeden önce kopyayı yeniden denetleyecek.</translation>
    </message>
    <message>
        <source>Chuyển backup vào Thùng rác</source>
        <translation>Yedeği Çöp Kutusuna taşı</translation>
    </message>
    <message>
        <source>Thư mục này chứa một ổ đang được gắn bên trong; hãy tháo ổ đó trước khi chuyển.</source>
        <translation>Bu klasörde bağlı bir sürücü var; klasörü taşımadan önce sürücüyü ayırın.</translation>
    </message>
    <message>
        <source>Không thể chuyển thư mục vào bên trong chính nó.</source>
        <translation>Bir klasör kendi içine taşınamaz.</translation>
    </message>
    <message>
        <source>Hãy chọn ổ ngoài; chuyển trong cùng ổ không giải phóng dung lượng.</source>
        <translation>Harici bir sürücü seçin; aynı disk içinde taşımak alan boşaltmaz.</translation>
    </message>
    <message>
        <source>Không đọc được thông tin ổ đích.</source>
        <translation>Hedef sürücünün bilgileri okunamadı.</translation>
    </message>
    <message>
        <source>Chỉ hỗ trợ ổ ext4, XFS, Btrfs hoặc F2FS (ext2, ext3 cũng được) để giữ quyền truy cập và liên kết; ổ FAT, exFAT, NTFS, ổ mạng và ổ FUSE không dùng được.</source>
        <translation>İzinleri ve bağlantıları yalnızca ext4, XFS, Btrfs veya F2FS (ayrıca ext2 ve ext3) sürücüler korur; FAT, exFAT, NTFS, ağ ve FUSE sürücüleri kullanılamaz.</translation>
    </message>
    <message>
        <source>Không xác minh được quyền ghi hoặc dung lượng ổ đích.</source>
        <translation>Hedef sürücüde yazma erişimi veya boş alan doğrulanamadı.</translation>
    </message>
    <message>
        <source>Bạn không có quyền ghi vào thư mục đã chọn; hãy chọn một thư mục của bạn trên ổ ngoài.</source>
        <translation>Seçilen klasöre yazamazsınız; harici sürücüde size ait bir klasör seçin.</translation>
    </message>
    <message>
        <source>Ổ đích không đủ chỗ.</source>
        <translation>Hedef sürücüde yeterli alan yok.</translation>
    </message>
    <message>
        <source>Đích đã có thư mục cùng tên; hãy chọn vị trí khác.</source>
        <translation>Hedefte bu adda bir öğe zaten var; başka bir yer seçin.</translation>
    </message>
    <message>
        <source>Sao chép thất bại; bản gốc chưa thay đổi.</source>
        <translation>Kopyalama başarısız oldu; özgün veriler değişmedi.</translation>
    </message>
    <message>
        <source>Đã dừng sao chép; bản gốc chưa thay đổi. Phần đã sao chép vẫn còn ở “%1”.</source>
        <translation>Kopyalama durduruldu; özgün veriler değişmedi. Kopyalanmış kısım hâlâ “%1” konumunda.</translation>
    </message>
    <message>
        <source>Bản sao không khớp hoặc dữ liệu gốc đang thay đổi. Bản gốc được giữ nguyên.</source>
        <translation>Kopya eşleşmiyor veya özgün veriler değişiyor. Özgün veriler olduğu gibi korundu.</translation>
    </message>
    <message>
        <source>Thư mục chứa tệp đặc biệt (FIFO/socket) không sao chép được: “%1”. Bản gốc được giữ nguyên.</source>
        <translation>Klasörde kopyalanamayan özel bir dosya (FIFO/soket) var: “%1”. Özgün veriler korundu.</translation>
    </message>
    <message>
        <source>Bản sao hoặc liên kết đã thay đổi. Giữ backup để bạn kiểm tra trong Finder.</source>
        <translation>Kopya veya bağlantı değişti. Dosya yöneticisinde kontrol edebilmeniz için yedek korundu.</translation>
    </message>
    <message>
        <source>Không đọc được “%1”: %2.</source>
        <translation>“%1” okunamadı: %2.</translation>
    </message>
    <message>
        <source>Không chuyển được “%1”: %2.</source>
        <translation>“%1” taşınamadı: %2.</translation>
    </message>
    <message>
        <source>Đang kiểm tra nội dung bản sao…</source>
        <translation>Kopyanın içeriği denetleniyor…</translation>
    </message>
    <message>
        <source>Đang cập nhật liên kết và giữ backup…</source>
        <translation>Bağlantı güncelleniyor ve yedek korunuyor…</translation>
    </message>
    <message>
        <source>Không tạo được liên kết tại “%1” (%2) và không đưa được thư mục về chỗ cũ (%3). Dữ liệu của bạn đang ở “%4”.</source>
        <translation>“%1” konumunda bağlantı oluşturulamadı (%2) ve klasör geri taşınamadı (%3). Verileriniz “%4” konumunda.</translation>
    </message>
    <message>
        <source>Không tạo được liên kết tại “%1”: %2.</source>
        <translation>“%1” konumunda bağlantı oluşturulamadı: %2.</translation>
    </message>
    <message>
        <source>Không đọc được liên kết “%1”: %2.</source>
        <translation>“%1” bağlantısı okunamadı: %2.</translation>
    </message>
    <message>
        <source>Đang kiểm tra backup và bản sao…</source>
        <translation>Yedek ve kopya denetleniyor…</translation>
    </message>
    <message>
        <source>Không chuyển được “%1” vào Thùng rác: %2.</source>
        <translation>“%1” Çöp Kutusuna taşınamadı: %2.</translation>
    </message>
    <message>
        <source>nằm trong vùng không bao giờ được xoá</source>
        <translation>asla silinmeyen bir alanda bulunuyor</translation>
    </message>
    <message>
        <source>đường dẫn nay dẫn ra ngoài thư mục nhà</source>
        <translation>yol artık ev klasörünün dışına çıkıyor</translation>
    </message>
    <message>
        <source>không còn tồn tại</source>
        <translation>artık mevcut değil</translation>
    </message>
    <message>
        <source>đường dẫn đã trở thành liên kết tượng trưng nên không xoá nội dung</source>
        <translation>yol sembolik bağlantıya dönüştü, bu yüzden içeriği silinmedi</translation>
    </message>
    <message>
        <source>Cache build Xcode; lần build sau tự tạo lại (chậm hơn 1 lần).</source>
        <translation>Xcode derleme önbelleği; sonraki derleme onu yeniden oluşturur (bir kereliğine daha yavaş).</translation>
    </message>
    <message>
        <source>Cache Interface Builder; tự sinh lại.</source>
        <translation>Interface Builder önbelleği; otomatik olarak yeniden oluşturulur.</translation>
    </message>
    <message>
        <source>Symbol debug thiết bị; Xcode tải lại khi cắm máy.</source>
        <translation>Aygıt hata ayıklama sembolleri; aygıt bağlandığında Xcode bunları yeniden indirir.</translation>
    </message>
    <message>
        <source>Cache pod đã tải; `pod install` sẽ tải lại.</source>
        <translation>İndirilmiş pod önbelleği; `pod install` onu yeniden indirir.</translation>
    </message>
    <message>
        <source>Cache package Yarn; tải lại khi install.</source>
        <translation>Yarn paket önbelleği; kurulumda yeniden indirilir.</translation>
    </message>
    <message>
        <source>Cache tải Homebrew.</source>
        <translation>Homebrew indirme önbelleği.</translation>
    </message>
    <message>
        <source>Cache binary tải về.</source>
        <translation>İndirilmiş ikili dosya önbelleği.</translation>
    </message>
    <message>
        <source>Cache shader/editor Godot (lần mở đầu chậm).</source>
        <translation>Godot gölgelendirici/düzenleyici önbelleği (ilk açılış daha yavaş olur).</translation>
    </message>
    <message>
        <source>Cache bản đồ Apple.</source>
        <translation>Harita önbelleği.</translation>
    </message>
    <message>
        <source>Log ứng dụng.</source>
        <translation>Uygulama günlükleri.</translation>
    </message>
    <message>
        <source>Cache chung của app.</source>
        <translation>Paylaşılan uygulama önbelleği.</translation>
    </message>
    <message>
        <source>Cache Gradle (tải lại khi build Android).</source>
        <translation>Gradle önbelleği (Android için derlerken yeniden indirilir).</translation>
    </message>
    <message>
        <source>Chromium puppeteer; tải lại khi dùng.</source>
        <translation>Puppeteer Chromium; kullanıldığında yeniden indirilir.</translation>
    </message>
    <message>
        <source>Runtime Codex; tự tải lại (cần mạng, tắt Codex trước).</source>
        <translation>Codex çalışma ortamı; otomatik olarak yeniden indirilir (ağ bağlantısı gerekir; önce Codex’ten çıkın).</translation>
    </message>
    <message>
        <source>Cache package Dart/Flutter; `pub get` tải lại.</source>
        <translation>Dart/Flutter paket önbelleği; `pub get` onu yeniden indirir.</translation>
    </message>
    <message>
        <source>Thùng rác của ổ hệ thống — xoá vĩnh viễn, kiểm tra trước nếu cần lấy lại file.</source>
        <translation>Ev klasörünüzdeki Çöp Kutusu — kalıcı olarak silinir; bir dosyaya yeniden ihtiyacınız olabilir mi, önce kontrol edin.</translation>
    </message>
    <message>
        <source>Tệp đính kèm Mail đã mở; tải lại được từ máy chủ mail khi mở lại thư. Cần Full Disk Access. (Không đụng ~/Library/Mail.)</source>
        <translation>Açılmış e-posta ekleri; ileti yeniden açıldığında e-posta sunucusundan yeniden indirilir. Bu klasöre okuma erişimi gerekir. (E-posta klasörünün kendisine dokunulmaz.)</translation>
    </message>
    <message>
        <source>Bản archive để upload/symbolicate crash; giữ bản mới nhất, xoá bản cũ.</source>
        <translation>Çökmeleri yüklemek/sembolleştirmek için arşivler; en yenisini tutun, eskileri silin.</translation>
    </message>
    <message>
        <source>Máy ảo iOS + dữ liệu app test; nên dùng `xcrun simctl delete unavailable`.</source>
        <translation>iOS simülatörleri + test uygulaması verileri; `xcrun simctl delete unavailable` kullanmak daha iyidir.</translation>
    </message>
    <message>
        <source>VM của Claude; tải lại được nhưng nặng, mất thời gian.</source>
        <translation>Claude sanal makinesi; yeniden indirilebilir ama büyüktür ve zaman alır.</translation>
    </message>
    <message>
        <source>Dữ liệu app Claude (session, cài đặt).</source>
        <translation>Claude uygulama verileri (oturumlar, ayarlar).</translation>
    </message>
    <message>
        <source>Dữ liệu app Codex.</source>
        <translation>Codex uygulama verileri.</translation>
    </message>
    <message>
        <source>Lịch sử chat Codex; xoá là mất lịch sử.</source>
        <translation>Codex sohbet geçmişi; silinirse geçmiş kaybolur.</translation>
    </message>
    <message>
        <source>Lịch sử chat Codex đã lưu trữ.</source>
        <translation>Arşivlenmiş Codex sohbet geçmişi.</translation>
    </message>
    <message>
        <source>Ảnh Codex sinh ra; có thể bạn còn dùng.</source>
        <translation>Codex tarafından üretilen görseller; hâlâ kullanıyor olabilirsiniz.</translation>
    </message>
    <message>
        <source>Cấu hình + lịch sử Codex.</source>
        <translation>Codex yapılandırması + geçmişi.</translation>
    </message>
    <message>
        <source>Workspace WorkBuddy; có thể chứa dữ liệu làm việc.</source>
        <translation>WorkBuddy çalışma alanı; iş verileri içerebilir.</translation>
    </message>
    <message>
        <source>Binary công cụ; xoá thì phải cài lại.</source>
        <translation>Araç ikili dosyaları; silinirse yeniden kurulum gerekir.</translation>
    </message>
    <message>
        <source>Log WorkBuddy; thường xoá được, trừ khi đang debug.</source>
        <translation>WorkBuddy günlükleri; hata ayıklamıyorsanız genellikle güvenle silinebilir.</translation>
    </message>
    <message>
        <source>Các bản Ruby; xoá sẽ hỏng CocoaPods/Fastlane nếu đang dựa vào.</source>
        <translation>Ruby sürümleri; CocoaPods/Fastlane bunlara dayanıyorsa silmek onları bozar.</translation>
    </message>
    <message>
        <source>File tải về; tự xem lại từng file.</source>
        <translation>İndirilen dosyalar; her dosyayı kendiniz gözden geçirin.</translation>
    </message>
    <message>
        <source>Dữ liệu MS Office; chỉ xoá nếu đã gỡ Office.</source>
        <translation>MS Office verileri; yalnızca Office kaldırıldıysa silin.</translation>
    </message>
    <message>
        <source>Cache/media Telegram; xoá trong app Telegram gọn hơn.</source>
        <translation>Telegram önbelleği/medyası; Telegram uygulamasının içinden silmek daha temizdir.</translation>
    </message>
    <message>
        <source>Gói Dart/Flutter global (gồm tool đã `pub global activate`).</source>
        <translation>Genel Dart/Flutter paketleri (`pub global activate` ile kurulan araçlar dahil).</translation>
    </message>
    <message>
        <source>Repo spec CocoaPods; tải lại được nhưng chậm.</source>
        <translation>CocoaPods spec deposu; yeniden indirilebilir ama yavaştır.</translation>
    </message>
    <message>
        <source>Tài liệu cá nhân.</source>
        <translation>Kişisel belgeler.</translation>
    </message>
    <message>
        <source>File trên Desktop.</source>
        <translation>Masaüstündeki dosyalar.</translation>
    </message>
    <message>
        <source>Ảnh / Photos Library.</source>
        <translation>Resimleriniz.</translation>
    </message>
    <message>
        <source>Thư viện nhạc.</source>
        <translation>Müzik arşivi.</translation>
    </message>
    <message>
        <source>Mật khẩu &amp; chứng chỉ.</source>
        <translation>Parolalar ve sertifikalar.</translation>
    </message>
    <message>
        <source>iCloud Drive; xoá là mất dữ liệu trên cloud.</source>
        <translation>Bulut depolama; silinirse buluttaki veriler kaybolur.</translation>
    </message>
    <message>
        <source>Hộp thư cục bộ.</source>
        <translation>Yerel posta kutuları.</translation>
    </message>
    <message>
        <source>Tin nhắn iMessage.</source>
        <translation>iMessage iletileri.</translation>
    </message>
    <message>
        <source>Cài đặt của mọi ứng dụng.</source>
        <translation>Tüm uygulamaların ayarları.</translation>
    </message>
    <message>
        <source>Bookmark/lịch sử Safari.</source>
        <translation>Safari yer imleri/geçmişi.</translation>
    </message>
    <message>
        <source>Khoá SSH.</source>
        <translation>SSH anahtarları.</translation>
    </message>
    <message>
        <source>Khoá GPG.</source>
        <translation>GPG anahtarları.</translation>
    </message>
    <message>
        <source>Cấu hình công cụ dòng lệnh.</source>
        <translation>Tüm masaüstü uygulamalarının ve komut satırı araçlarının ayarları.</translation>
    </message>
    <message>
        <source>Cấu hình, memory, lịch sử Claude Code.</source>
        <translation>Claude Code yapılandırması, belleği ve geçmişi.</translation>
    </message>
    <message>
        <source>Dữ liệu build Xcode trong /private/tmp. Xcode có thể tạo lại khi build.</source>
        <translation>/tmp içindeki Xcode derleme verileri. Xcode derleme sırasında bunları yeniden oluşturabilir.</translation>
    </message>
    <message>
        <source>Tệp tạm của bạn trong /private/tmp (macOS dọn khi khởi động lại); kiểm tra trước — chỉ chuyển vào Thùng rác.</source>
        <translation>/tmp içindeki geçici dosyalarınız (sistem bunları genellikle yeniden başlatmada temizler); önce kontrol edin — yalnızca Çöp Kutusuna taşınır.</translation>
    </message>
    <message>
        <source> Tạm khoá vì thư mục có thể đang được dùng hoặc vừa thay đổi trong 15 phút qua.</source>
        <translation> Klasör kullanımda olabileceği veya son 15 dakika içinde değiştiği için şimdilik kilitli.</translation>
    </message>
    <message numerus="yes">
        <source>%n năm trước</source>
        <translation>
            <numerusform>%n yıl önce</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n tháng trước</source>
        <translation>
            <numerusform>%n ay önce</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n tuần trước</source>
        <translation>
            <numerusform>%n hafta önce</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n ngày trước</source>
        <translation>
            <numerusform>%n gün önce</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n giờ trước</source>
        <translation>
            <numerusform>%n saat önce</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n phút trước</source>
        <translation>
            <numerusform>%n dakika önce</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n giây trước</source>
        <translation>
            <numerusform>%n saniye önce</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>sau %n năm nữa</source>
        <translation>
            <numerusform>%n yıl içinde</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>sau %n tháng nữa</source>
        <translation>
            <numerusform>%n ay içinde</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>sau %n tuần nữa</source>
        <translation>
            <numerusform>%n hafta içinde</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>sau %n ngày nữa</source>
        <translation>
            <numerusform>%n gün içinde</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>sau %n giờ nữa</source>
        <translation>
            <numerusform>%n saat içinde</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>sau %n phút nữa</source>
        <translation>
            <numerusform>%n dakika içinde</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>sau %n giây nữa</source>
        <translation>
            <numerusform>%n saniye içinde</numerusform>
        </translation>
    </message>
    <message>
        <source>vừa xong</source>
        <translation>az önce</translation>
    </message>
    <message>
        <source>AN TOÀN</source>
        <translation>GÜVENLİ</translation>
    </message>
    <message>
        <source>CÂN NHẮC</source>
        <translation>GÖZDEN GEÇİR</translation>
    </message>
    <message>
        <source>KHÔNG XOÁ</source>
        <translation>SİLMEYİN</translation>
    </message>
    <message>
        <source>KHÔNG TẮT</source>
        <translation>DEVRE DIŞI BIRAKMAYIN</translation>
    </message>
    <message>
        <source>Cache build Xcode</source>
        <translation>Xcode derleme önbelleği</translation>
    </message>
    <message>
        <source>Bản lưu trữ Xcode</source>
        <translation>Xcode arşivleri</translation>
    </message>
    <message>
        <source>Dữ liệu máy ảo iOS</source>
        <translation>iOS simülatörü verileri</translation>
    </message>
    <message>
        <source>Nhật ký ứng dụng</source>
        <translation>Uygulama günlükleri</translation>
    </message>
    <message>
        <source>Bộ nhớ đệm</source>
        <translation>Önbellek</translation>
    </message>
    <message>
        <source>Thùng rác của ổ %1 — xoá vĩnh viễn.</source>
        <translation>%1 sürücüsünün çöp kutusu — kalıcı olarak silinir.</translation>
    </message>
    <message>
        <source>Không đọc được mục “%1” trong cài đặt; giá trị cũ đã được cất sang “%2”.</source>
        <translation>Ayarlardaki “%1” okunamadı; eski değer “%2” olarak korundu.</translation>
    </message>
    <message>
        <source>Không đọc được %1; tệp cũ đã được cất sang %2.</source>
        <translation>%1 okunamadı; eski dosya %2 konumuna taşındı.</translation>
    </message>
    <message>
        <source>Không khởi chạy được quét tệp lớn. Hãy thử lại.</source>
        <translation>Büyük dosya araması başlatılamadı. Lütfen yeniden deneyin.</translation>
    </message>
    <message>
        <source>Đang sao chép sang ổ ngoài…</source>
        <translation>Harici sürücüye kopyalanıyor…</translation>
    </message>
    <message>
        <source> Nếu bản sao đã được tạo ở %1, hãy kiểm tra trong Finder; Vantrel không tự xoá bản sao đó.</source>
        <translation> %1 konumunda bir kopya oluşturulduysa dosya yöneticisinde kontrol edin; Vantrel bu kopyayı kendisi silmez.</translation>
    </message>
    <message>
        <source>Đã chuyển. Backup còn trên ổ chính nên chưa giải phóng dung lượng. Hãy kiểm tra ứng dụng trước khi dọn backup bên dưới.</source>
        <translation>Taşındı. Yedek hâlâ ana diskte, bu yüzden henüz alan boşalmadı. Aşağıdaki yedeği temizlemeden önce uygulamalarınızı kontrol edin.</translation>
    </message>
    <message>
        <source>Đã chuyển backup vào Thùng rác. Dọn Thùng rác khi bạn muốn giải phóng dung lượng.</source>
        <translation>Yedek Çöp Kutusuna taşındı. Alanı boşaltmak istediğinizde Çöp Kutusunu boşaltın.</translation>
    </message>
    <message>
        <source>Đang dọn Thùng rác…</source>
        <translation>Çöp Kutusu boşaltılıyor…</translation>
    </message>
    <message>
        <source>Đang có một thay đổi tệp khác chạy; hãy thử lại khi nó xong.</source>
        <translation>Dosyalarda başka bir değişiklik sürüyor; bittiğinde yeniden deneyin.</translation>
    </message>
    <message>
        <source>Khác (%1)</source>
        <translation>Diğer (%1)</translation>
    </message>
    <message>
        <source>Đã trong giỏ</source>
        <translation>Sepette</translation>
    </message>
    <message>
        <source>Thư mục</source>
        <translation>Klasör</translation>
    </message>
    <message>
        <source>Gói</source>
        <translation>Paket</translation>
    </message>
    <message>
        <source>Tệp AppImage: gỡ = chuyển tệp vào Thùng rác.</source>
        <translation>AppImage dosyası: kaldırma işlemi dosyayı Çöp Kutusuna taşır.</translation>
    </message>
    <message>
        <source>Thư mục ứng dụng: gỡ = chuyển cả thư mục vào Thùng rác.</source>
        <translation>Uygulama klasörü: kaldırma işlemi tüm klasörü Çöp Kutusuna taşır.</translation>
    </message>
    <message>
        <source>Flatpak %1: gỡ bằng Flatpak (không qua Thùng rác).</source>
        <translation>Flatpak %1: Flatpak ile kaldırılır (Çöp Kutusu üzerinden değil).</translation>
    </message>
    <message>
        <source>Gói %1 của hệ thống: Vantrel không tự gỡ. Lệnh gỡ: %2</source>
        <translation>Sistem paketi %1: Vantrel bunu kaldırmaz. Kaldırma komutu: %2</translation>
    </message>
    <message>
        <source>Snap %1: Vantrel không tự gỡ. Lệnh gỡ: %2</source>
        <translation>Snap %1: Vantrel bunu kaldırmaz. Kaldırma komutu: %2</translation>
    </message>
    <message>
        <source>Không rõ cách cài: Vantrel không gỡ ứng dụng này.</source>
        <translation>Bilinmeyen kurulum: Vantrel bu uygulamayı kaldırmaz.</translation>
    </message>
    <message>
        <source>Ổ NGOÀI · %1</source>
        <translation>HARİCİ · %1</translation>
    </message>
    <message>
        <source>Mở cuối: </source>
        <translation>Son açılış: </translation>
    </message>
    <message>
        <source>Chưa đo đầy đủ</source>
        <translation>Tam ölçülmedi</translation>
    </message>
    <message>
        <source>Tất cả</source>
        <translation>Tümü</translation>
    </message>
    <message>
        <source>Chưa dùng (&gt;6 tháng)</source>
        <translation>Kullanılmayan (&gt;6 ay)</translation>
    </message>
    <message>
        <source>Còn sót</source>
        <translation>Artıklar</translation>
    </message>
    <message>
        <source>Theo nhà phát hành</source>
        <translation>Yayıncıya göre</translation>
    </message>
    <message>
        <source>Chưa yêu cầu ứng dụng thoát được. Hãy lưu tài liệu, thoát app rồi thử lại.</source>
        <translation>Uygulamadan çıkması istenemedi. Belgelerinizi kaydedin, uygulamadan çıkın ve yeniden deneyin.</translation>
    </message>
    <message>
        <source>Đang chờ %1 đóng. Nếu app hỏi lưu tài liệu, hãy hoàn tất trong app đó.</source>
        <translation>%1 uygulamasının kapanması bekleniyor. Uygulama belgeleri kaydetmeyi sorarsa bunu uygulamada tamamlayın.</translation>
    </message>
    <message>
        <source>Đã yêu cầu %1 dừng; ứng dụng không thể hỏi lưu tài liệu nên dữ liệu chưa lưu có thể mất. Đang chờ ứng dụng đóng…</source>
        <translation>%1 uygulamasından durması istendi; uygulama belgeleri kaydetmeyi soramaz, bu yüzden kaydedilmemiş çalışmalar kaybolabilir. Uygulamanın kapanması bekleniyor…</translation>
    </message>
    <message>
        <source>Chưa tiếp tục gỡ. Ứng dụng có thể vẫn đang chờ lưu tài liệu; hãy kiểm tra rồi thử lại.</source>
        <translation>Kaldırma işlemine devam edilmedi. Uygulama hâlâ belgeleri kaydetmeyi bekliyor olabilir; kontrol edip yeniden deneyin.</translation>
    </message>
    <message>
        <source>Đã dừng chờ. Ứng dụng chưa bị gỡ; yêu cầu thoát đã gửi không thể thu hồi.</source>
        <translation>Beklemeye son verildi. Uygulama kaldırılmadı; gönderilmiş olan çıkış isteği geri alınamaz.</translation>
    </message>
    <message>
        <source>%1 đang chạy</source>
        <translation>%1 çalışıyor</translation>
    </message>
    <message>
        <source>Cần thoát ứng dụng trước khi gỡ. Thoát ngay? (dữ liệu chưa lưu trong ứng dụng có thể mất)</source>
        <translation>Uygulama kaldırılmadan önce kapatılmalıdır. Şimdi çıkılsın mı? (uygulamadaki kaydedilmemiş veriler kaybolabilir)</translation>
    </message>
    <message>
        <source>Thoát và tiếp tục…</source>
        <translation>Çık ve devam et…</translation>
    </message>
    <message>
        <source>Gỡ %1?</source>
        <translation>%1 kaldırılsın mı?</translation>
    </message>
    <message>
        <source>Gỡ</source>
        <translation>Kaldır</translation>
    </message>
    <message>
        <source>Chuyển tệp liên quan</source>
        <translation>İlgili dosyaları taşı</translation>
    </message>
    <message>
        <source> %1 là một liên kết: chỉ liên kết vào Thùng rác, còn thư mục thật %2 vẫn giữ nguyên và không giải phóng chỗ.</source>
        <translation> %1 bir bağlantıdır: Çöp Kutusuna yalnızca bağlantı gider; asıl klasör %2 olduğu gibi kalır ve alan boşalmaz.</translation>
    </message>
    <message>
        <source>Đang gỡ %1…</source>
        <translation>%1 kaldırılıyor…</translation>
    </message>
    <message>
        <source>Đang chuyển %1 vào Thùng rác…</source>
        <translation>%1 Çöp Kutusuna taşınıyor…</translation>
    </message>
    <message>
        <source>Không gỡ được %1 bằng Flatpak. Dữ liệu liên quan chưa bị thay đổi. %2</source>
        <translation>%1 Flatpak ile kaldırılamadı. İlgili veriler değiştirilmedi. %2</translation>
    </message>
    <message>
        <source>Không gỡ được %1. Dữ liệu liên quan chưa bị thay đổi. Hãy mở ứng dụng trong Finder và kiểm tra quyền truy cập. %2</source>
        <translation>%1 kaldırılamadı. İlgili veriler değiştirilmedi. Uygulamanın klasörünü dosya yöneticisinde açıp izinlerini kontrol edin. %2</translation>
    </message>
    <message>
        <source>Đây là dữ liệu đoán là còn sót — bạn đã xem lý do từng mục chưa? Vẫn lấy lại được từ Thùng rác.</source>
        <translation>Bu verilerin artık olduğu yalnızca tahmin ediliyor — her öğenin nedenini okudunuz mu? Çöp Kutusundan hâlâ kurtarılabilir.</translation>
    </message>
    <message>
        <source>Chuyển</source>
        <translation>Taşı</translation>
    </message>
    <message>
        <source>Đang chuyển dữ liệu còn sót vào Thùng rác…</source>
        <translation>Artık veriler Çöp Kutusuna taşınıyor…</translation>
    </message>
    <message>
        <source>CÒN SÓT?</source>
        <translation>ARTIK MI?</translation>
    </message>
    <message>
        <source>Application Support không khớp app nào đã cài — có thể còn sót sau khi gỡ.</source>
        <translation>Kurulu hiçbir uygulamayla eşleşmeyen uygulama verileri — bir kaldırma işleminden artmış olabilir.</translation>
    </message>
    <message>
        <source>Cache của app không còn cài.</source>
        <translation>Artık kurulu olmayan bir uygulamanın önbelleği.</translation>
    </message>
    <message>
        <source>Tệp cài đặt của app không còn cài.</source>
        <translation>Artık kurulu olmayan bir uygulamanın ayarları.</translation>
    </message>
    <message>
        <source>Dữ liệu sandbox của app không còn cài — kiểm tra nếu app từng lưu tài liệu.</source>
        <translation>Artık kurulu olmayan bir uygulamanın korumalı alan verileri — uygulama belge kaydettiyse kontrol edin.</translation>
    </message>
    <message>
        <source>Trạng thái cửa sổ của app không còn cài.</source>
        <translation>Artık kurulu olmayan bir uygulamanın pencere durumu.</translation>
    </message>
    <message>
        <source>Dữ liệu &amp; cài đặt của app; mất khi gỡ (cài lại sẽ như mới).</source>
        <translation>Uygulama verileri ve ayarları; kaldırılınca kaybolur (yeniden kurulum sıfırdan başlar).</translation>
    </message>
    <message>
        <source>Cache của app; xoá được khi đã gỡ app.</source>
        <translation>Uygulama önbelleği; uygulama kaldırıldıktan sonra silinebilir.</translation>
    </message>
    <message>
        <source>Log của app.</source>
        <translation>Uygulama günlükleri.</translation>
    </message>
    <message>
        <source>Dữ liệu sandbox của app — có thể chứa tài liệu tạo trong app, hãy kiểm tra.</source>
        <translation>Uygulamanın korumalı alan verileri — uygulamada oluşturulan belgeleri içerebilir; kontrol edin.</translation>
    </message>
    <message>
        <source>Tiến trình nền tự chạy khi đăng nhập của app; nên gỡ cùng app.</source>
        <translation>Uygulamanın oturum açılışında başlayan arka plan işlemi; en iyisi uygulamayla birlikte kaldırmaktır.</translation>
    </message>
    <message>
        <source>Tệp cài đặt của app; chỉ có ích nếu cài lại.</source>
        <translation>Uygulama ayar dosyası; yalnızca yeniden kurarsanız işe yarar.</translation>
    </message>
    <message>
        <source>Cài đặt theo máy của app.</source>
        <translation>Uygulamanın bilgisayara özel ayarları.</translation>
    </message>
    <message>
        <source>Dữ liệu dùng chung giữa các app cùng hãng; bỏ chọn nếu còn app khác của hãng này.</source>
        <translation>Bir üreticinin uygulamalarınca paylaşılan veriler; bu üreticinin başka bir uygulaması kalıyorsa seçimi kaldırın.</translation>
    </message>
    <message>
        <source>Trạng thái cửa sổ đã lưu.</source>
        <translation>Kaydedilmiş pencere durumu.</translation>
    </message>
    <message>
        <source>Cookie/dữ liệu web của app.</source>
        <translation>Uygulamanın çerezleri/web verileri.</translation>
    </message>
    <message>
        <source>Dữ liệu WebKit của app.</source>
        <translation>Uygulamanın WebKit verileri.</translation>
    </message>
    <message>
        <source>Cookie của app.</source>
        <translation>Uygulamanın çerezleri.</translation>
    </message>
    <message>
        <source>Vị trí của ứng dụng đã thay đổi.</source>
        <translation>Uygulamanın konumu değişti.</translation>
    </message>
    <message>
        <source>Flatpak vẫn còn thấy ứng dụng sau khi gỡ.</source>
        <translation>Flatpak, kaldırıldıktan sonra da uygulamayı hâlâ buluyor.</translation>
    </message>
    <message>
        <source>Không rõ ứng dụng được cài bằng cách nào.</source>
        <translation>Uygulamanın nasıl kurulduğu bilinmiyor.</translation>
    </message>
    <message>
        <source>Không rõ</source>
        <translation>Bilinmiyor</translation>
    </message>
    <message>
        <source>Chọn</source>
        <translation>Seç</translation>
    </message>
    <message>
        <source>Đã dừng tìm trùng lặp.</source>
        <translation>Yinelenen dosya araması durduruldu.</translation>
    </message>
    <message>
        <source>Không duyệt hết được thư mục (quá sâu hoặc thiếu tài nguyên); có thể còn bản trùng chưa tìm thấy.</source>
        <translation>Klasörün tamamı aranamadı (çok derin veya kaynaklar yetersiz); bazı yinelenen dosyalar bulunamamış olabilir.</translation>
    </message>
    <message>
        <source>Mỗi nhóm cần giữ ít nhất một bản.</source>
        <translation>Her grupta en az bir kopya kalmalıdır.</translation>
    </message>
    <message>
        <source>Chuyển khoảng %1 vào Thùng rác. Kiểm tra lại bản giữ trước khi xử lý. Chỉ giải phóng chỗ sau khi dọn Thùng rác.</source>
        <translation>Yaklaşık %1 Çöp Kutusuna taşınır. Devam etmeden önce saklayacağınız kopyaları kontrol edin. Alan yalnızca Çöp Kutusu boşaltıldığında boşalır.</translation>
    </message>
    <message>
        <source>Chuyển vào Thùng rác</source>
        <translation>Çöp Kutusuna taşı</translation>
    </message>
    <message>
        <source>Đang kiểm tra lại nội dung trước khi chuyển vào Thùng rác…</source>
        <translation>Çöp Kutusuna taşımadan önce içerik yeniden denetleniyor…</translation>
    </message>
    <message>
        <source>hệ thống</source>
        <translation>sistem</translation>
    </message>
    <message>
        <source>PID %1 · không phản hồi</source>
        <translation>PID %1 · yanıt vermiyor</translation>
    </message>
    <message>
        <source>

Dịch vụ hệ thống: macOS sẽ hỏi mật khẩu quản trị (Vantrel không thấy mật khẩu).
Lệnh sẽ chạy:
</source>
        <translation>

Sistem hizmeti: polkit bir yönetici parolası soracak (Vantrel parolayı asla görmez).
Çalıştırılacak komut:
</translation>
    </message>
    <message>
        <source>Tắt</source>
        <translation>Kapat</translation>
    </message>
    <message>
        <source>
Dịch vụ sẽ dừng ngay và không tự chạy khi đăng nhập; bật lại được bất cứ lúc nào.</source>
        <translation>
Hizmet şimdi durur ve oturum açılışında artık başlamaz; istediğiniz zaman yeniden açabilirsiniz.</translation>
    </message>
    <message>
        <source>Bật</source>
        <translation>Aç</translation>
    </message>
    <message>
        <source>Gỡ %1 khỏi Login Items?</source>
        <translation>%1 başlangıç uygulamalarından kaldırılsın mı?</translation>
    </message>
    <message>
        <source>App không bị xoá, chỉ không tự mở khi đăng nhập. macOS có thể hỏi quyền Automation lần đầu.</source>
        <translation>Uygulama silinmez, yalnızca oturum açılışında artık açılmaz: kayıt, ~/.config/autostart içindeki bir kopyayla gizlenir.</translation>
    </message>
    <message>
        <source>Buộc thoát</source>
        <translation>Zorla kapat</translation>
    </message>
    <message>
        <source>Thoát</source>
        <translation>Çık</translation>
    </message>
    <message>
        <source>Buộc thoát ngay — dữ liệu chưa lưu sẽ mất.</source>
        <translation>Şimdi zorla kapat — kaydedilmemiş veriler kaybolacak.</translation>
    </message>
    <message>
        <source>App sẽ được yêu cầu thoát (có thể hỏi lưu tài liệu).</source>
        <translation>Uygulamadan çıkması istenecek (belgeleri kaydetmeyi sorabilir).</translation>
    </message>
    <message>
        <source>Login Items</source>
        <translation>Başlangıç uygulamaları</translation>
    </message>
    <message>
        <source>Launch Agents</source>
        <translation>Arka plan hizmetleri</translation>
    </message>
    <message>
        <source>Ứng dụng treo</source>
        <translation>Yanıt vermeyen uygulamalar</translation>
    </message>
    <message>
        <source>Tiêu tốn tài nguyên</source>
        <translation>En çok kaynak kullananlar</translation>
    </message>
    <message>
        <source>Đã huỷ — không thay đổi gì.</source>
        <translation>İptal edildi — hiçbir şey değiştirilmedi.</translation>
    </message>
    <message>
        <source>Đã tắt %1 (không tự chạy lại khi khởi động).</source>
        <translation>%1 kapatıldı (açılışta yeniden başlamayacak).</translation>
    </message>
    <message>
        <source>Đã tắt %1.</source>
        <translation>%1 kapatıldı.</translation>
    </message>
    <message>
        <source>Đã bật lại %1.</source>
        <translation>%1 yeniden açıldı.</translation>
    </message>
    <message>
        <source>Không thực hiện được %1: %2. Có thể sao chép lệnh và tự chạy trong Terminal.</source>
        <translation>%1 değiştirilemedi: %2. Komutu kopyalayıp bir uçbirimde kendiniz çalıştırabilirsiniz.</translation>
    </message>
    <message>
        <source>Chưa hoàn tất thay đổi %1. Một phần cài đặt có thể đã được áp dụng; hãy kiểm tra trạng thái vừa tải lại.</source>
        <translation>%1 üzerindeki değişiklik tamamlanmadı. Bir kısmı uygulanmış olabilir; az önce yeniden yüklenen durumu kontrol edin.</translation>
    </message>
    <message>
        <source>Gỡ lỗi: %1 — dùng System Settings → Login Items.</source>
        <translation>Kaldırma başarısız: %1 — masaüstünüzün başlangıç uygulamaları ayarlarını kullanın.</translation>
    </message>
    <message>
        <source>Đã gỡ %1 khỏi Login Items (app vẫn còn).</source>
        <translation>%1 başlangıç uygulamalarından kaldırıldı (uygulama hâlâ kurulu).</translation>
    </message>
    <message>
        <source>Đã yêu cầu %1 dừng; ứng dụng không thể hỏi lưu tài liệu nên dữ liệu chưa lưu có thể mất.</source>
        <translation>%1 uygulamasından durması istendi; belgelerini kaydetmeyi soramaz, bu yüzden kaydedilmemiş çalışmalar kaybolabilir.</translation>
    </message>
    <message>
        <source>Đã chép lệnh</source>
        <translation>Komut kopyalandı</translation>
    </message>
    <message>
        <source>Sao chép lệnh sudo</source>
        <translation>sudo komutunu kopyala</translation>
    </message>
    <message>
        <source>SSH agent — git/ssh cần để dùng khoá.</source>
        <translation>SSH aracısı — git/ssh anahtarlarınızı kullanmak için buna ihtiyaç duyar.</translation>
    </message>
    <message>
        <source>Cho phép truy cập không giám sát; tắt nếu không cần người khác điều khiển máy.</source>
        <translation>Gözetimsiz erişime izin verir; başkalarının bu bilgisayarı denetlemesi gerekmiyorsa kapatın.</translation>
    </message>
    <message>
        <source>Chưa phân loại — tra tên trước khi tắt.</source>
        <translation>Sınıflandırılmamış — kapatmadan önce bu adı araştırın.</translation>
    </message>
    <message>
        <source>Chip</source>
        <translation>Yonga</translation>
    </message>
    <message>
        <source>%1 (%2 hiệu năng + %3 tiết kiệm)</source>
        <translation>%1 (%2 performans + %3 verimlilik)</translation>
    </message>
    <message>
        <source>Nhân CPU</source>
        <translation>İşlemci çekirdekleri</translation>
    </message>
    <message>
        <source>Bộ nhớ</source>
        <translation>Bellek</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Model</translation>
    </message>
    <message>
        <source>Hệ điều hành</source>
        <translation>İşletim sistemi</translation>
    </message>
    <message>
        <source>Màn hình</source>
        <translation>Ekran</translation>
    </message>
    <message>
        <source>Đang sạc</source>
        <translation>Şarj oluyor</translation>
    </message>
    <message>
        <source>Cắm sạc, không sạc</source>
        <translation>Takılı, şarj olmuyor</translation>
    </message>
    <message>
        <source>Dùng pin</source>
        <translation>Pilde</translation>
    </message>
    <message>
        <source>Trạng thái</source>
        <translation>Durum</translation>
    </message>
    <message>
        <source>Số lần sạc</source>
        <translation>Şarj döngüsü</translation>
    </message>
    <message>
        <source>Dung lượng tối đa</source>
        <translation>En yüksek kapasite</translation>
    </message>
    <message>
        <source>%1%</source>
        <translation>%%1</translation>
    </message>
    <message>
        <source>Bình thường</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Hơi nóng</source>
        <translation>Ilık</translation>
    </message>
    <message>
        <source>Nóng</source>
        <translation>Sıcak</translation>
    </message>
    <message>
        <source>Rất nóng</source>
        <translation>Çok sıcak</translation>
    </message>
    <message>
        <source>Nguy cấp</source>
        <translation>Kritik</translation>
    </message>
    <message>
        <source>Cảnh báo</source>
        <translation>Uyarı</translation>
    </message>
    <message>
        <source>Đã hơn 1 tuần chưa khởi động lại — nên restart để giải phóng bộ nhớ và áp dụng cập nhật.</source>
        <translation>Bir haftadan uzun süredir yeniden başlatılmadı — belleği boşaltmak ve güncellemeleri uygulamak için yeniden başlatın.</translation>
    </message>
    <message>
        <source>Ổn — không cần khởi động lại.</source>
        <translation>Sorun yok — yeniden başlatma gerekmiyor.</translation>
    </message>
    <message>
        <source> Restart cũng giải phóng %1 swap trên ổ.</source>
        <translation> Yeniden başlatma ayrıca diskteki %1 takas alanını da boşaltır.</translation>
    </message>
    <message>
        <source>Swap đang chiếm %1 trên ổ — khởi động lại để giải phóng.</source>
        <translation>Takas alanı diskte %1 kaplıyor — boşaltmak için yeniden başlatın.</translation>
    </message>
    <message>
        <source>%1 ngày %2 giờ</source>
        <translation>%1 g %2 sa</translation>
    </message>
    <message>
        <source>%1 giờ %2 phút</source>
        <translation>%1 sa %2 dk</translation>
    </message>
    <message>
        <source>%1 phút</source>
        <translation>%1 dk</translation>
    </message>
    <message>
        <source>trống / %1</source>
        <translation>boş / %1</translation>
    </message>
    <message>
        <source>ÁP LỰC: %1</source>
        <translation>BELLEK BASKISI: %1</translation>
    </message>
    <message>
        <source>Swap: %1 trên ổ · đang dùng %2</source>
        <translation>Takas: diskte %1 · %2 kullanımda</translation>
    </message>
    <message>
        <source>Swap lớn: RAM thiếu nên macOS ghi ra ổ. Không xoá tay được — khởi động lại máy để giải phóng, hoặc thoát ứng dụng nặng ở %1 → %2.</source>
        <translation>Büyük takas alanı: bellek yetmediği için Linux onu diske yazdı. Elle silinemez — boşaltmak için bilgisayarı yeniden başlatın ya da %1 → %2 bölümünden ağır uygulamaları kapatın.</translation>
    </message>
    <message>
        <source>Cần giải phóng RAM: thoát ứng dụng ở trang %1 → %2.</source>
        <translation>Belleği boşaltmak için %1 sayfası → %2 bölümünden uygulamaları kapatın.</translation>
    </message>
    <message>
        <source>Rảnh %1%</source>
        <translation>Boşta %%1</translation>
    </message>
    <message>
        <source>Load trung bình: %1 · %2 · %3 (1/5/15 phút, %4 lõi)</source>
        <translation>Yük ortalaması: %1 · %2 · %3 (1/5/15 dakika, %4 çekirdek)</translation>
    </message>
    <message>
        <source>NHIỆT: %1</source>
        <translation>ISIL DURUM: %1</translation>
    </message>
    <message>
        <source>Không đọc được cảm biến — hiện trạng thái nhiệt của macOS.</source>
        <translation>Hiçbir algılayıcı okunamadı — sistemin ısıl durumu gösteriliyor.</translation>
    </message>
    <message>
        <source>Nhiệt độ = cao nhất các cảm biến lõi CPU. Xanh &lt;80°C · vàng 80–90 · đỏ ≥90. macOS: %1.</source>
        <translation>Sıcaklık = en yüksek işlemci çekirdeği algılayıcısı. Yeşil &lt;80°C · sarı 80–90 · kırmızı ≥90. Sistem: %1.</translation>
    </message>
    <message>
        <source>Đang dọn…</source>
        <translation>Boşaltılıyor…</translation>
    </message>
    <message>
        <source>Chưa đọc đầy đủ</source>
        <translation>Tam okunmadı</translation>
    </message>
    <message>
        <source>Đang tính…</source>
        <translation>Ölçülüyor…</translation>
    </message>
    <message>
        <source>Trống</source>
        <translation>Boş</translation>
    </message>
    <message>
        <source>%1 dùng · %2 trống</source>
        <translation>%1 kullanılan · %2 boş</translation>
    </message>
    <message>
        <source>Không tháo được %1: %2 (có app đang dùng ổ?)</source>
        <translation>%1 çıkarılamadı: %2 (sürücüyü bir uygulama mı kullanıyor?)</translation>
    </message>
    <message>
        <source>Đã tháo %1.</source>
        <translation>%1 çıkarıldı.</translation>
    </message>
    <message>
        <source>Ổ đĩa sắp đầy</source>
        <translation>Disk neredeyse dolu</translation>
    </message>
    <message>
        <source>Ổ đĩa còn ít chỗ</source>
        <translation>Disk alanı azalıyor</translation>
    </message>
    <message>
        <source>%1 còn %2 trống (%3%). Bấm để mở Dọn dẹp.</source>
        <translation>%1 üzerinde %2 boş (%%3). Temizliği açmak için tıklayın.</translation>
    </message>
    <message>
        <source>Đã đến lúc dọn Thùng rác!</source>
        <translation>Çöp Kutusunu boşaltma zamanı!</translation>
    </message>
    <message>
        <source>Thùng rác đang chiếm %1, vượt giới hạn %2 GB bạn đặt.</source>
        <translation>Çöp Kutusu %1 kaplıyor; ayarladığınız %2 GB sınırının üzerinde.</translation>
    </message>
    <message>
        <source>Đã lâu chưa kiểm tra ổ đĩa</source>
        <translation>Disk bir süredir denetlenmedi</translation>
    </message>
    <message>
        <source>Lần quét gần nhất cách đây %1 ngày. Bấm để xem dung lượng tăng ở đâu.</source>
        <translation>Son tarama %1 gün önceydi. Alanın nerede büyüdüğünü görmek için tıklayın.</translation>
    </message>
    <message>
        <source>CPU rất nóng</source>
        <translation>İşlemci çok sıcak</translation>
    </message>
    <message>
        <source>CPU nóng</source>
        <translation>İşlemci sıcak</translation>
    </message>
    <message>
        <source>Nhiệt độ CPU %1°C. Bấm để xem ứng dụng dùng nhiều tài nguyên.</source>
        <translation>İşlemci sıcaklığı %1°C. En çok kaynak kullanan uygulamaları görmek için tıklayın.</translation>
    </message>
    <message>
        <source>%1 còn %2 trống / %3.</source>
        <translation>%1 üzerinde %3 alanın %2 kadarı boş.</translation>
    </message>
    <message>
        <source>Thoát %1?</source>
        <translation>%1 uygulamasından çıkılsın mı?</translation>
    </message>
    <message>
        <source>Xoá VĨNH VIỄN nội dung:
</source>
        <translation>Şunların içeriği KALICI olarak silinsin:
</translation>
    </message>
    <message>
        <source>
Không lấy lại được.</source>
        <translation>
Bu işlem geri alınamaz.</translation>
    </message>
    <message>
        <source>Xoá vĩnh viễn</source>
        <translation>Kalıcı olarak sil</translation>
    </message>
    <message>
        <source>Tháo %1?</source>
        <translation>%1 çıkarılsın mı?</translation>
    </message>
    <message>
        <source>%1 trống / %2</source>
        <translation>%1 boş / %2</translation>
    </message>
    <message>
        <source>%1 trống · áp lực %2</source>
        <translation>%1 boş · baskı %2</translation>
    </message>
    <message>
        <source>Swap %1 trên ổ — restart để giải phóng</source>
        <translation>Diskte %1 takas alanı — boşaltmak için yeniden başlatın</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>%1% tải</source>
        <translation>%%1 yük</translation>
    </message>
    <message>
        <source> — nên khởi động lại</source>
        <translation> — yeniden başlatma önerilir</translation>
    </message>
    <message>
        <source>↓ %1   ↑ %2</source>
        <translation>↓ %1   ↑ %2</translation>
    </message>
    <message>
        <source>Chưa quét rác</source>
        <translation>Henüz tarama yok</translation>
    </message>
    <message>
        <source>Dọn tới %1 rác an toàn</source>
        <translation>Temizlenebilecek en fazla %1 güvenli artık</translation>
    </message>
    <message>
        <source>
---
Tạo bởi Vantrel. Mức AN TOÀN: xoá nội dung vĩnh viễn; CÂN NHẮC: chỉ chuyển vào Thùng rác; KHÔNG XOÁ: khoá.
</source>
        <translation>
---
Vantrel tarafından oluşturuldu. GÜVENLİ düzey: içerik kalıcı olarak silinir; GÖZDEN GEÇİR: yalnızca Çöp Kutusuna taşınır; SİLMEYİN: kilitli.
</translation>
    </message>
    <message>
        <source># Báo cáo Vantrel — %1

</source>
        <translation># Vantrel raporu — %1

</translation>
    </message>
    <message>
        <source>## Ổ đĩa

- %1: %2 dùng / %3, trống %4
</source>
        <translation>## Disk

- %1: %2 kullanılan / %3, %4 boş
</translation>
    </message>
    <message>
        <source>- Cập nhật dung lượng: %1
</source>
        <translation>- Alan güncellendi: %1
</translation>
    </message>
    <message>
        <source>Chưa đo</source>
        <translation>Ölçülmedi</translation>
    </message>
    <message>
        <source>- Các phần dưới được thu thập ở những thời điểm riêng, không phải một ảnh chụp đồng thời.
</source>
        <translation>- Aşağıdaki bölümler tek bir anlık görüntü olarak değil, farklı zamanlarda toplandı.
</translation>
    </message>
    <message>
        <source>- Thay đổi dung lượng trống %1 ngày: %2%3
</source>
        <translation>- %1 gün içinde boş alandaki değişim: %2%3
</translation>
    </message>
    <message>
        <source>- %1 (%2): trống %3 / %4
</source>
        <translation>- %1 (%2): %3 boş / %4
</translation>
    </message>
    <message>
        <source>
## Phân loại theo quy tắc</source>
        <translation>
## Kurala göre sınıflandırma</translation>
    </message>
    <message>
        <source> (chưa quét)</source>
        <translation> (taranmadı)</translation>
    </message>
    <message>
        <source> (quét %1, ngưỡng ≥ %2 MB)</source>
        <translation> (tarandı %1, eşik ≥ %2 MB)</translation>
    </message>
    <message>
        <source>

| Mức | Tổng |
|---|---|
</source>
        <translation>

| Düzey | Toplam |
|---|---|
</translation>
    </message>
    <message>
        <source>Chưa quét</source>
        <translation>Taranmadı</translation>
    </message>
    <message>
        <source>
### %1

| Đường dẫn | Dung lượng | Lý do |
|---|---|---|
</source>
        <translation>
### %1

| Yol | Boyut | Neden |
|---|---|---|
</translation>
    </message>
    <message>
        <source> (còn sót?)</source>
        <translation> (artık mı?)</translation>
    </message>
    <message>
        <source>
## Tệp lớn
</source>
        <translation>
## Büyük dosyalar
</translation>
    </message>
    <message>
        <source>Đang quét lại; phần dưới là kết quả trước đó nếu có.
</source>
        <translation>Yeniden taranıyor; varsa önceki sonuç aşağıdadır.
</translation>
    </message>
    <message>
        <source>Quét thất bại, chưa có kết quả mới.
</source>
        <translation>Tarama başarısız oldu; henüz yeni sonuç yok.
</translation>
    </message>
    <message>
        <source>Chưa quét.
</source>
        <translation>Taranmadı.
</translation>
    </message>
    <message>
        <source>Quét: %1 · ngưỡng ≥ %2 MB · trong thư mục cá nhân, bỏ ~/Library.
</source>
        <translation>Tarandı: %1 · eşik ≥ %2 MB · ev klasöründe, Çöp Kutusu hariç.
</translation>
    </message>
    <message>
        <source>Quét chưa đầy đủ; một số thư mục có thể thiếu quyền đọc.
</source>
        <translation>Eksik tarama; bazı klasörler için okuma izni olmayabilir.
</translation>
    </message>
    <message>
        <source>Không tìm thấy tệp trong phạm vi quét này.
</source>
        <translation>Bu taramada dosya bulunamadı.
</translation>
    </message>
    <message>
        <source>Top 20 của kết quả quét, không áp dụng bộ lọc đang xem.

| Tệp | Dung lượng | Mở cuối |
|---|---|---|
</source>
        <translation>Tarama sonucunun ilk 20’si, görünümdeki süzgeçler olmadan.

| Dosya | Boyut | Son açılış |
|---|---|---|
</translation>
    </message>
    <message>
        <source>
## Ứng dụng
</source>
        <translation>
## Uygulamalar
</translation>
    </message>
    <message>
        <source>Đang đọc lại; phần dưới là kết quả trước đó nếu có.
</source>
        <translation>Yeniden okunuyor; varsa önceki sonuç aşağıdadır.
</translation>
    </message>
    <message>
        <source>Chưa đọc danh sách.
</source>
        <translation>Liste okunmadı.
</translation>
    </message>
    <message>
        <source>Đọc danh sách: %1. Bao gồm kết quả trên mọi ổ đã đọc, không áp dụng bộ lọc giao diện.
</source>
        <translation>Liste okundu: %1. Okunan tüm sürücülerin sonuçlarını içerir, görünümdeki süzgeçler olmadan.
</translation>
    </message>
    <message>
        <source>- Một số dung lượng chưa đo đầy đủ; tổng có thể thiếu.
</source>
        <translation>- Bazı boyutlar tam ölçülmedi; toplam düşük olabilir.
</translation>
    </message>
    <message>
        <source>
## Giỏ chờ xoá (%1)

</source>
        <translation>
## Silme sepeti (%1)

</translation>
    </message>
    <message>
        <source>Đọc được</source>
        <translation>Okunabilir</translation>
    </message>
    <message>
        <source>Chưa đọc được hoặc không tồn tại</source>
        <translation>Henüz okunamıyor veya mevcut değil</translation>
    </message>
    <message>
        <source>Xem Thùng rác…</source>
        <translation>Çöp Kutusunu görüntüle…</translation>
    </message>
    <message>
        <source>Bỏ qua</source>
        <translation>Yok say</translation>
    </message>
    <message>
        <source>Đang xử lý dữ liệu</source>
        <translation>Veriler işleniyor</translation>
    </message>
    <message>
        <source>Hãy đợi tác vụ hoàn tất trước khi thoát Vantrel.</source>
        <translation>Vantrel’den çıkmadan önce lütfen görevin bitmesini bekleyin.</translation>
    </message>
    <message>
        <source>Ngôn ngữ</source>
        <translation>Dil</translation>
    </message>
    <message>
        <source>Theo hệ thống</source>
        <translation>Sistemi izle</translation>
    </message>
    <message>
        <source>Áp dụng khi mở lại app</source>
        <translation>Uygulama yeniden açıldığında uygulanır</translation>
    </message>
    <message>
        <source>Thư mục cha</source>
        <translation>Üst klasör</translation>
    </message>
    <message>
        <source>Làm mới</source>
        <translation>Yenile</translation>
    </message>
    <message>
        <source>Không có trình quản lý tệp nào mở được %1.</source>
        <translation>Hiçbir dosya yöneticisi %1 öğesini gösteremedi.</translation>
    </message>
    <message>
        <source>Cảnh báo nền (menu bar)</source>
        <translation>Arka plan uyarıları (sistem tepsisi)</translation>
    </message>
    <message>
        <source>Kiểm tra 60 giây/lần</source>
        <translation>60 saniyede bir denetler</translation>
    </message>
    <message>
        <source>Thông báo đang bị macOS chặn</source>
        <translation>Bildirimler masaüstü tarafından engellendi</translation>
    </message>
    <message>
        <source>Các tuỳ chọn bên dưới vẫn được lưu. Cho phép Vantrel gửi thông báo trong Cài đặt hệ thống để nhận cảnh báo.</source>
        <translation>Aşağıdaki seçenekler yine de kaydedilir. Uyarı almak için masaüstünüzün bildirim ayarlarında Vantrel’in bildirim göndermesine izin verin.</translation>
    </message>
    <message>
        <source>Cho phép thông báo để nhận cảnh báo ổ đầy và lời nhắc bạn đã bật. Bạn có thể đổi lựa chọn bất cứ lúc nào.</source>
        <translation>Açtığınız dolu disk uyarılarını ve hatırlatıcıları almak için bildirimlere izin verin. Bunu istediğiniz zaman değiştirebilirsiniz.</translation>
    </message>
    <message>
        <source>Cho phép thông báo…</source>
        <translation>Bildirimlere izin ver…</translation>
    </message>
    <message>
        <source>Đã cho phép thông báo</source>
        <translation>Bildirimlere izin verildi</translation>
    </message>
    <message>
        <source>Ổ đĩa đã đầy</source>
        <translation>Disk dolu</translation>
    </message>
    <message>
        <source>Cảnh báo khi trống &lt; %1%</source>
        <translation>Boş alan &lt; %%1 olduğunda uyar</translation>
    </message>
    <message>
        <source>Nghiêm trọng khi &lt; %1%</source>
        <translation>&lt; %%1 olduğunda kritik</translation>
    </message>
    <message>
        <source>hoặc &lt; %1 GB</source>
        <translation>veya &lt; %1 GB</translation>
    </message>
    <message>
        <source>Nhắc quét lại khi đã lâu chưa kiểm tra</source>
        <translation>Uzun süre geçtiğinde yeniden taramayı hatırlat</translation>
    </message>
    <message>
        <source>Sau %1 ngày</source>
        <translation>%1 gün sonra</translation>
    </message>
    <message>
        <source>Thùng rác quá đầy (kiểm tra 5 phút/lần)</source>
        <translation>Çöp Kutusu çok dolu (5 dakikada bir denetlenir)</translation>
    </message>
    <message>
        <source>Báo khi Thùng rác &gt; %1 GB</source>
        <translation>Çöp Kutusu &gt; %1 GB olduğunda uyar</translation>
    </message>
    <message>
        <source>Nhiệt độ CPU (báo khi 3 lần đọc liên tiếp vượt ngưỡng, im 30 phút trừ khi lên đỏ)</source>
        <translation>İşlemci sıcaklığı (eşiğin üzerinde art arda 3 ölçümden sonra uyarır, ardından kırmızıya dönmedikçe 30 dakika sessiz kalır)</translation>
    </message>
    <message>
        <source>Cảnh báo ≥ %1°C</source>
        <translation>Uyarı ≥ %1°C</translation>
    </message>
    <message>
        <source>Nghiêm trọng ≥ %1°C</source>
        <translation>Kritik ≥ %1°C</translation>
    </message>
    <message>
        <source>Mở cùng máy</source>
        <translation>Oturum açılışında aç</translation>
    </message>
    <message>
        <source>Không đặt được (app ký ad-hoc có thể bị chặn): %1</source>
        <translation>Değiştirilemedi (ad-hoc imzalı bir uygulama engellenmiş olabilir): %1</translation>
    </message>
    <message>
        <source>Đã bật mở cùng máy.</source>
        <translation>Oturum açılışında açma etkin.</translation>
    </message>
    <message>
        <source>Đã tắt (hoặc chờ duyệt trong System Settings → Login Items).</source>
        <translation>Kapatıldı (veya henüz otomatik başlatma listesinde değil).</translation>
    </message>
    <message>
        <source>Chế độ:</source>
        <translation>Kip:</translation>
    </message>
    <message>
        <source>Đơn giản</source>
        <translation>Basit</translation>
    </message>
    <message>
        <source>Chuyên sâu</source>
        <translation>Ayrıntılı</translation>
    </message>
    <message>
        <source>Đơn giản: không tự quét khi mở app. Chuyên sâu: quét toàn bộ lần đầu và hiện đủ công cụ.</source>
        <translation>Basit: uygulama açıldığında otomatik tarama yok. Ayrıntılı: ilk seferde tam tarama, tüm araçlar gösterilir.</translation>
    </message>
    <message>
        <source>Bản đồ dung lượng:</source>
        <translation>Alan haritası:</translation>
    </message>
    <message>
        <source>Biểu đồ vòng</source>
        <translation>Halka grafik</translation>
    </message>
    <message>
        <source>Dạng ô (treemap)</source>
        <translation>Ağaç haritası</translation>
    </message>
    <message>
        <source>Ngôn ngữ:</source>
        <translation>Dil:</translation>
    </message>
    <message>
        <source>Ngôn ngữ đã chọn sẽ áp dụng khi mở lại Vantrel.</source>
        <translation>Seçilen dil, Vantrel yeniden açıldığında uygulanır.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Tamam</translation>
    </message>
    <message>
        <source>Ngôn ngữ sẽ áp dụng khi mở lại app</source>
        <translation>Dil, uygulama yeniden açıldığında uygulanacak</translation>
    </message>
    <message>
        <source>Đang xử lý dữ liệu. Hãy đợi tác vụ hoàn tất trước khi khởi động lại Vantrel.</source>
        <translation>Veriler işleniyor. Vantrel’i yeniden başlatmadan önce lütfen görevin bitmesini bekleyin.</translation>
    </message>
    <message>
        <source>Khởi động lại Vantrel để đổi ngôn ngữ?</source>
        <translation>Dili değiştirmek için Vantrel yeniden başlatılsın mı?</translation>
    </message>
    <message>
        <source>Khởi động lại</source>
        <translation>Yeniden başlat</translation>
    </message>
    <message>
        <source>Kiểm tra quyền truy cập</source>
        <translation>Erişim denetimi</translation>
    </message>
    <message>
        <source>Kết quả dưới đây chỉ áp dụng cho các thư mục được thử đọc. macOS có thể bảo vệ riêng Mail, Safari và dữ liệu ứng dụng khác.</source>
        <translation>Aşağıdaki sonuçlar yalnızca denenen klasörler için geçerlidir: ev klasörü, paylaşılan önbellek (~/.cache) ve Çöp Kutusu (~/.local/share/Trash). Diğer klasörlerin kendi izinleri olabilir.</translation>
    </message>
    <message>
        <source>Đang kiểm tra…</source>
        <translation>Denetleniyor…</translation>
    </message>
    <message>
        <source>Kiểm tra lại</source>
        <translation>Yeniden denetle</translation>
    </message>
    <message>
        <source>Cấp quyền chỉ cho phép kiểm tra; không tự xoá tệp. Sau khi đổi quyền trong macOS, có thể cần mở lại ứng dụng.</source>
        <translation>Denetim yalnızca okur; hiçbir şey silmez. Bir klasörün izinlerini değiştirdikten sonra “Yeniden denetle” düğmesine basın.</translation>
    </message>
    <message>
        <source>Vantrel không thu thập, không lưu trữ ngoài máy và không chia sẻ dữ liệu cá nhân của bạn.

• Ứng dụng chỉ dùng Internet để kiểm tra bản cập nhật mới. Bạn có thể tắt trong Cài đặt → Chung; khi tắt, ứng dụng không kết nối Internet. Không có phân tích (analytics), quảng cáo hay SDK bên thứ ba.
• Việc quét thư mục, tính dung lượng và gợi ý dọn dẹp chạy hoàn toàn trên máy của bạn, chỉ trong thư mục bạn đã cấp quyền.
• Dữ liệu duy nhất app lưu là lịch sử dung lượng trống của ổ đĩa (thời điểm, dung lượng trống/tổng) và tuỳ chọn giao diện, lưu cục bộ trong vùng dữ liệu riêng của app. Gỡ app sẽ xoá các dữ liệu này.
• Tệp chỉ bị xoá hoặc chuyển vào Thùng rác khi bạn xác nhận. Quyền truy cập thư mục có thể thu hồi bất cứ lúc nào trong System Settings.</source>
        <translation>Vantrel kişisel verilerinizi toplamaz, bilgisayarınızın dışında saklamaz veya paylaşmaz.

• Vantrel’in bu sürümü İnternet’e hiçbir zaman bağlanmaz: güncellemeleri denetlemez; analiz, reklam veya üçüncü taraf SDK yoktur.
• Klasör tarama, boyut ölçme ve temizlik önerileri tamamen bilgisayarınızda, yalnızca hesabınızın okuyabildiği klasörlerde çalışır.
• Uygulamanın bilgisayarınızda sakladıkları: diskin boş alan geçmişi (zaman, boş/toplam alan) ve tarama geçmişi (her taramadan sonra birkaç kişisel klasörün boyutları) ~/.local/share/Vantrel içinde; tercihler ile silme sepetindeki öğelerin ve bir klasör harici sürücüye taşındığında saklanan yedeklerin yolları ~/.config/Vantrel/Vantrel.ini dosyasında. Uygulamayı kaldırmak bu dosyaları silmez; bunları kendiniz silebilirsiniz.
• Dosyalar yalnızca siz onayladığınızda silinir veya Çöp Kutusuna taşınır. Klasörlerin okunması dosya izinlerine bağlıdır; bu izinleri istediğiniz zaman değiştirebilirsiniz.</translation>
    </message>
    <message>
        <source>Chính sách riêng tư</source>
        <translation>Gizlilik politikası</translation>
    </message>
    <message>
        <source>Mở trang web</source>
        <translation>Web sitesini aç</translation>
    </message>
    <message>
        <source>Đóng</source>
        <translation>Kapat</translation>
    </message>
    <message>
        <source>Cài đặt</source>
        <translation>Ayarlar</translation>
    </message>
    <message>
        <source>Chung</source>
        <translation>Genel</translation>
    </message>
    <message>
        <source>Thông báo</source>
        <translation>Bildirimler</translation>
    </message>
    <message>
        <source>Quyền truy cập</source>
        <translation>Erişim</translation>
    </message>
    <message>
        <source>Riêng tư</source>
        <translation>Gizlilik</translation>
    </message>
    <message>
        <source>Mạng</source>
        <translation>Ağ</translation>
    </message>
    <message>
        <source>Dọn Thùng rác</source>
        <translation>Çöp Kutusunu boşalt</translation>
    </message>
    <message>
        <source>Thiết bị kết nối</source>
        <translation>Bağlı aygıtlar</translation>
    </message>
    <message>
        <source>Mở Vantrel</source>
        <translation>Vantrel’i aç</translation>
    </message>
    <message>
        <source>Cài đặt cảnh báo</source>
        <translation>Uyarı ayarları</translation>
    </message>
    <message>
        <source>Thoát hẳn</source>
        <translation>Tamamen çık</translation>
    </message>
    <message>
        <source>Tự động kiểm tra cập nhật</source>
        <translation>Güncellemeleri otomatik denetle</translation>
    </message>
    <message>
        <source>Vantrel chỉ dùng Internet để kiểm tra bản cập nhật mới. Tắt tuỳ chọn này, ứng dụng sẽ không kết nối Internet.</source>
        <translation>Vantrel İnternet’i yalnızca yeni güncellemeleri denetlemek için kullanır. Bu seçenek kapalıyken uygulama İnternet’e bağlanmaz.</translation>
    </message>
    <message>
        <source>Kiểm tra cập nhật…</source>
        <translation>Güncellemeleri denetle…</translation>
    </message>
    <message>
        <source>Quay lại</source>
        <translation>Geri</translation>
    </message>
    <message>
        <source>CHƯA XÁC ĐỊNH</source>
        <translation>TANIMLANMADI</translation>
    </message>
    <message>
        <source>TẠM KHOÁ</source>
        <translation>ŞİMDİLİK KİLİTLİ</translation>
    </message>
    <message>
        <source>Đang được dùng — chưa thể chọn.</source>
        <translation>Kullanımda — henüz seçilemez.</translation>
    </message>
    <message>
        <source>Vì sao nhóm này được xếp như vậy:</source>
        <translation>Bu grubun neden böyle sınıflandırıldığı:</translation>
    </message>
    <message>
        <source>Backup đang giữ trên ổ chính</source>
        <translation>Ana diskte tutulan yedekler</translation>
    </message>
    <message>
        <source>Chưa giải phóng dung lượng; giữ backup cho tới khi đã dùng thử ứng dụng.</source>
        <translation>Henüz alan boşalmadı; uygulamalarınızı deneyene kadar yedeği saklayın.</translation>
    </message>
    <message>
        <source>Mở backup</source>
        <translation>Yedeği göster</translation>
    </message>
    <message>
        <source>Mở bản sao</source>
        <translation>Kopyayı göster</translation>
    </message>
    <message>
        <source>Dọn backup…</source>
        <translation>Yedeği temizle…</translation>
    </message>
    <message>
        <source>Kết quả</source>
        <translation>Sonuç</translation>
    </message>
    <message>
        <source>Không có thông tin kết quả.</source>
        <translation>Sonuç bilgisi yok.</translation>
    </message>
    <message>
        <source>Xong</source>
        <translation>Bitti</translation>
    </message>
    <message>
        <source>Chọn tất cả được phép</source>
        <translation>İzin verilenlerin tümünü seç</translation>
    </message>
    <message>
        <source>Bỏ chọn</source>
        <translation>Seçimi kaldır</translation>
    </message>
    <message>
        <source>Chưa có gì bị xoá. Trước khi xoá luôn có danh sách chính xác các mục để xem lại và xác nhận.</source>
        <translation>Hiçbir şey silinmedi. Herhangi bir şey silinmeden önce gözden geçirip onaylamanız için her zaman öğelerin tam listesi gösterilir.</translation>
    </message>
    <message>
        <source>Xoá vĩnh viễn các mục bạn đã bỏ vào Thùng rác; không thể tạo lại hoặc khôi phục từ Thùng rác.</source>
        <translation>Çöp Kutusuna koyduğunuz öğeleri kalıcı olarak siler; yeniden oluşturulamaz veya Çöp Kutusundan geri yüklenemezler.</translation>
    </message>
    <message>
        <source>Xem và chọn</source>
        <translation>Gözden geçir ve seç</translation>
    </message>
    <message>
        <source>Dữ liệu được bảo vệ</source>
        <translation>Korunan veriler</translation>
    </message>
    <message>
        <source>Chưa kiểm tra được</source>
        <translation>Henüz denetlenemedi</translation>
    </message>
    <message>
        <source>Lần tìm này không thấy mục nào. Điều đó chưa đủ để kết luận máy sạch, vì có thể một số thư mục chưa được cấp quyền đọc.</source>
        <translation>Bu arama hiçbir öğe bulmadı. Bu, bilgisayarın temiz olduğu sonucuna varmak için yeterli değildir; bazı klasörlere okuma erişimi verilmemiş olabilir.</translation>
    </message>
    <message>
        <source>Không có mục nào</source>
        <translation>Öğe yok</translation>
    </message>
    <message>
        <source>• %1 (%2) — %3</source>
        <translation>• %1 (%2) — %3</translation>
    </message>
    <message>
        <source>Bộ nhớ đệm, nhật ký và dữ liệu tạm mà macOS hoặc ứng dụng tự tạo lại khi cần.</source>
        <translation>Sistemin veya uygulamaların gerektiğinde kendiliğinden yeniden oluşturduğu önbellekler, günlükler ve geçici veriler.</translation>
    </message>
    <message>
        <source>Xoá xong không mất tài liệu cá nhân, nhưng ứng dụng có thể chậm hơn một lần đầu khi tạo lại. Nội dung bị xoá vĩnh viễn, không lấy lại từ Thùng rác.</source>
        <translation>Bunları silmek kişisel belgelerin kaybına yol açmaz, ancak uygulamalar bunları yeniden oluştururken bir kereliğine daha yavaş olabilir. İçerik kalıcı olarak silinir ve Çöp Kutusundan geri yüklenemez.</translation>
    </message>
    <message>
        <source>Cần xem lại</source>
        <translation>Gözden geçirilmeli</translation>
    </message>
    <message>
        <source>Dữ liệu có thể còn hữu ích, ví dụ bản sao lưu thiết bị hoặc dữ liệu công cụ lập trình.</source>
        <translation>Aygıt yedekleri veya geliştirici aracı verileri gibi hâlâ işe yarayabilecek veriler.</translation>
    </message>
    <message>
        <source>Chỉ chuyển vào Thùng rác, có thể lấy lại. Nên xem từng mục trước khi quyết định.</source>
        <translation>Yalnızca Çöp Kutusuna taşınır, bu yüzden geri yüklenebilir. Karar vermeden önce her öğeyi gözden geçirin.</translation>
    </message>
    <message>
        <source>Được bảo vệ</source>
        <translation>Korumalı</translation>
    </message>
    <message>
        <source>Dữ liệu hệ thống hoặc ứng dụng cần để hoạt động.</source>
        <translation>Sistemin veya uygulamaların çalışması için gereken veriler.</translation>
    </message>
    <message>
        <source>Vantrel không cho xoá các mục này.</source>
        <translation>Vantrel bu öğelerin silinmesine izin vermez.</translation>
    </message>
    <message>
        <source>Xem danh sách</source>
        <translation>Listeyi görüntüle</translation>
    </message>
    <message>
        <source>Ẩn lý do</source>
        <translation>Nedenleri gizle</translation>
    </message>
    <message>
        <source>Vì sao?</source>
        <translation>Neden?</translation>
    </message>
    <message>
        <source>Ổ đĩa còn %1 trống</source>
        <translation>Diskte %1 boş</translation>
    </message>
    <message>
        <source>Đã dùng %1 trên tổng %2.</source>
        <translation>%2 alanın %1 kadarı kullanılıyor.</translation>
    </message>
    <message>
        <source>Đang tìm…</source>
        <translation>Aranıyor…</translation>
    </message>
    <message>
        <source>Tìm lại</source>
        <translation>Yeniden ara</translation>
    </message>
    <message>
        <source>Tìm những gì đang chiếm chỗ</source>
        <translation>Alanı neyin kapladığını bulun</translation>
    </message>
    <message>
        <source>Đã thấy %1 có thể tạo lại, đang tìm tiếp…</source>
        <translation>Yeniden oluşturulabilecek %1 bulundu, arama sürüyor…</translation>
    </message>
    <message>
        <source>Việc này chỉ đọc dung lượng, chưa xoá gì.</source>
        <translation>Bu işlem yalnızca boyutları okur; hiçbir şey silinmez.</translation>
    </message>
    <message>
        <source>Chỉ để xem. Vantrel không cho xoá các mục này.</source>
        <translation>Yalnızca görüntülemek için. Vantrel bu öğelerin silinmesine izin vermez.</translation>
    </message>
    <message>
        <source>Chọn các mục muốn xử lý. Chưa mục nào được chọn sẵn.</source>
        <translation>İşlenecek öğeleri seçin. Önceden hiçbir şey seçilmemiştir.</translation>
    </message>
    <message>
        <source>Chọn mục để tiếp tục</source>
        <translation>Devam etmek için öğe seçin</translation>
    </message>
    <message>
        <source>Các mục dưới đây được chuyển vào Thùng rác và có thể lấy lại. Dung lượng chỉ được giải phóng khi dọn Thùng rác.</source>
        <translation>Aşağıdaki öğeler Çöp Kutusuna taşınır ve geri yüklenebilir. Alan yalnızca Çöp Kutusu boşaltıldığında boşalır.</translation>
    </message>
    <message>
        <source>Nội dung Thùng rác đã chọn sẽ bị xoá vĩnh viễn. Không khôi phục được từ Thùng rác.</source>
        <translation>Seçilen çöp kutusunun içeriği kalıcı olarak silinecek. Çöp Kutusundan geri yüklenemez.</translation>
    </message>
    <message>
        <source>Nội dung các mục dưới đây sẽ bị xoá vĩnh viễn và không lấy lại được từ Thùng rác. Chính các thư mục này vẫn được giữ, ứng dụng sẽ tạo lại nội dung khi cần.</source>
        <translation>Aşağıdaki öğelerin içeriği kalıcı olarak silinecek ve Çöp Kutusundan geri yüklenemez. Klasörlerin kendisi korunur; uygulamalar gerektiğinde içeriklerini yeniden oluşturur.</translation>
    </message>
    <message>
        <source>Đã xoá vĩnh viễn ~%1 (đo lại sau khi xoá).</source>
        <translation>~%1 kalıcı olarak silindi (silme sonrasında yeniden ölçüldü).</translation>
    </message>
    <message>
        <source>Đã chuyển vào Thùng rác ~%1. Chỗ chỉ được giải phóng khi dọn Thùng rác.</source>
        <translation>~%1 Çöp Kutusuna taşındı. Alan yalnızca Çöp Kutusu boşaltıldığında boşalır.</translation>
    </message>
    <message>
        <source>Không có mục nào được xử lý.</source>
        <translation>Hiçbir öğe işlenmedi.</translation>
    </message>
    <message>
        <source>• %1</source>
        <translation>• %1</translation>
    </message>
    <message>
        <source>Dung lượng trống: %1 → %2 (%3). macOS có thể cập nhật chậm vài giây.</source>
        <translation>Boş alan: %1 → %2 (%3). Sistemin bunu güncellemesi birkaç saniye sürebilir.</translation>
    </message>
    <message>
        <source>Đang xoá %1…</source>
        <translation>%1 siliniyor…</translation>
    </message>
    <message>
        <source>Hiện trong Finder</source>
        <translation>Dosya yöneticisinde göster</translation>
    </message>
    <message>
        <source>Đã có trong giỏ</source>
        <translation>Zaten sepette</translation>
    </message>
    <message>
        <source>Thêm vào giỏ chờ xoá</source>
        <translation>Sepete ekle</translation>
    </message>
    <message>
        <source>Xem nhanh</source>
        <translation>Önizleme</translation>
    </message>
    <message>
        <source>Giữ lại</source>
        <translation>Sakla</translation>
    </message>
    <message>
        <source>Đổi thư mục…</source>
        <translation>Klasörü değiştir…</translation>
    </message>
    <message>
        <source>Tệp ≥ %1 MB</source>
        <translation>≥ %1 MB dosyalar</translation>
    </message>
    <message>
        <source>Dừng tìm</source>
        <translation>Durdur</translation>
    </message>
    <message>
        <source>Chỉ nhóm các tệp giống hệt nhau từng byte (so bằng SHA-256). Bỏ qua ~/Library, tệp ẩn và nội dung bên trong gói (.app, thư viện Ảnh).</source>
        <translation>Yalnızca bayt bayt aynı olan dosyalar gruplanır (SHA-256 ile karşılaştırılır). Gizli dosya ve klasörler atlanır.</translation>
    </message>
    <message>
        <source>Chọn hết, giữ bản mới nhất</source>
        <translation>Tümünü seç, en yeniyi sakla</translation>
    </message>
    <message>
        <source>Không tìm thấy tệp trùng lặp nào.</source>
        <translation>Yinelenen dosya bulunamadı.</translation>
    </message>
    <message>
        <source>Tìm trùng lặp</source>
        <translation>Yinelenenleri bul</translation>
    </message>
    <message>
        <source>Chuyển vào Thùng rác (%1)</source>
        <translation>Çöp Kutusuna taşı (%1)</translation>
    </message>
    <message>
        <source>Chọn một ứng dụng để xem tệp liên quan và gỡ sạch.</source>
        <translation>İlgili dosyalarını görmek ve temiz biçimde kaldırmak için bir uygulama seçin.</translation>
    </message>
    <message>
        <source>App của Apple được ẩn (không gỡ được).</source>
        <translation>Sistem uygulamaları gizlidir (kaldırılamazlar).</translation>
    </message>
    <message>
        <source>CÂN NHẮC · VÀO THÙNG RÁC</source>
        <translation>GÖZDEN GEÇİR · ÇÖP KUTUSUNA</translation>
    </message>
    <message>
        <source>Một số dung lượng chưa đo đầy đủ. Tổng hiển thị có thể thiếu.</source>
        <translation>Bazı boyutlar tam ölçülmedi. Gösterilen toplamlar eksik olabilir.</translation>
    </message>
    <message>
        <source>Dữ liệu liên quan — tuỳ chọn</source>
        <translation>İlgili veriler — isteğe bağlı</translation>
    </message>
    <message>
        <source>Mặc định chỉ gỡ ứng dụng. Chọn thêm dữ liệu nếu bạn muốn bỏ cả cài đặt hoặc tài liệu trong app; có thể để lại để dùng khi cài lại.</source>
        <translation>Varsayılan olarak yalnızca uygulama kaldırılır. Ayarlarını veya belgelerini de silmek istiyorsanız verileri de seçin; yeniden kurulum için saklayabilirsiniz.</translation>
    </message>
    <message>
        <source>Không tìm thấy tệp liên quan.</source>
        <translation>İlgili dosya bulunamadı.</translation>
    </message>
    <message>
        <source>Gỡ ứng dụng</source>
        <translation>Kaldır</translation>
    </message>
    <message>
        <source>%1 · v%2</source>
        <translation>%1 · v%2</translation>
    </message>
    <message>
        <source>Ổ ngoài: %1 — gỡ app giải phóng ổ ngoài; tệp liên quan ~/Library vẫn nằm ở ổ chính</source>
        <translation>Harici sürücü: %1 — kaldırma harici sürücüde alan boşaltır; ev klasöründeki ilgili dosyalar ana sürücüde kalır</translation>
    </message>
    <message>
        <source>Ổ chính: %1</source>
        <translation>Ana sürücü: %1</translation>
    </message>
    <message>
        <source>TỆP LIÊN QUAN %1</source>
        <translation>İLGİLİ DOSYALAR %1</translation>
    </message>
    <message>
        <source>Gỡ = app + tệp đã chọn vào Thùng rác. Tổng ~%1</source>
        <translation>Kaldır = uygulama + seçilen dosyalar Çöp Kutusuna. Toplam ~%1</translation>
    </message>
    <message>
        <source>Đang đọc ứng dụng…</source>
        <translation>Uygulamalar okunuyor…</translation>
    </message>
    <message>
        <source>Không có app nào quá 6 tháng chưa mở.</source>
        <translation>6 aydan uzun süredir açılmamış uygulama yok.</translation>
    </message>
    <message>
        <source>Không tìm thấy ứng dụng khớp bộ lọc. Hãy thử tên khác hoặc chọn tất cả ổ đĩa.</source>
        <translation>Süzgeçle eşleşen uygulama yok. Başka bir ad deneyin veya tüm sürücüleri seçin.</translation>
    </message>
    <message>
        <source>ÍT DÙNG</source>
        <translation>NADİREN KULLANILAN</translation>
    </message>
    <message>
        <source>Tìm theo tên / bundle id</source>
        <translation>Ada / uygulama kimliğine göre ara</translation>
    </message>
    <message>
        <source>Đang xử lý…</source>
        <translation>Çalışıyor…</translation>
    </message>
    <message>
        <source>Dừng chờ</source>
        <translation>Beklemeyi bırak</translation>
    </message>
    <message>
        <source>Ổ:</source>
        <translation>Sürücü:</translation>
    </message>
    <message>
        <source>Dữ liệu còn sót của app đã gỡ</source>
        <translation>Kaldırılan uygulamalardan kalan veriler</translation>
    </message>
    <message>
        <source>Đoán theo tên/bundle id không khớp app nào đã cài — CÂN NHẮC, chỉ chuyển vào Thùng rác.</source>
        <translation>Kurulu hiçbir uygulamayla eşleşmeyen adlardan/uygulama kimliklerinden tahmin edildi — GÖZDEN GEÇİR, yalnızca Çöp Kutusuna taşınır.</translation>
    </message>
    <message>
        <source>Hiện mục &lt; 1 MB</source>
        <translation>&lt; 1 MB öğeleri göster</translation>
    </message>
    <message>
        <source>Một số mục chưa đọc đầy đủ; dung lượng bằng 0 không được dùng để kết luận chúng rỗng.</source>
        <translation>Bazı öğeler tam okunamadı; 0 boyutu boş oldukları anlamına gelmez.</translation>
    </message>
    <message>
        <source>Hiện lựa chọn</source>
        <translation>Seçilenleri göster</translation>
    </message>
    <message>
        <source>Bỏ chọn tất cả</source>
        <translation>Tüm seçimleri kaldır</translation>
    </message>
    <message>
        <source>Đang tìm dữ liệu còn sót…</source>
        <translation>Artık veriler aranıyor…</translation>
    </message>
    <message>
        <source>Không có mục nào.</source>
        <translation>Öğe yok.</translation>
    </message>
    <message>
        <source>Phần cứng</source>
        <translation>Donanım</translation>
    </message>
    <message>
        <source>Pin</source>
        <translation>Pil</translation>
    </message>
    <message>
        <source>tải</source>
        <translation>yük</translation>
    </message>
    <message>
        <source>3 phút gần nhất</source>
        <translation>Son 3 dakika</translation>
    </message>
    <message>
        <source>Dùng nhiều CPU nhất</source>
        <translation>En çok işlemci kullananlar</translation>
    </message>
    <message>
        <source>Ứng dụng / tiến trình</source>
        <translation>Uygulama / işlem</translation>
    </message>
    <message>
        <source>% CPU</source>
        <translation>% İşlemci</translation>
    </message>
    <message>
        <source>Đang đọc…</source>
        <translation>Okunuyor…</translation>
    </message>
    <message>
        <source>% tính trên 1 lõi (có thể &gt;100% khi dùng nhiều lõi), gom helper theo app. Cập nhật 6 giây/lần.</source>
        <translation>Bir çekirdeğin yüzdesi (birkaç çekirdek kullanıldığında yüzde 100’ü aşabilir), yardımcı işlemler uygulamalarıyla gruplanır. 6 saniyede bir güncellenir.</translation>
    </message>
    <message>
        <source>Bộ nhớ (RAM)</source>
        <translation>Bellek (RAM)</translation>
    </message>
    <message>
        <source>Top app</source>
        <translation>En çok kullanan uygulamalar</translation>
    </message>
    <message>
        <source>Tải xuống</source>
        <translation>İndirme</translation>
    </message>
    <message>
        <source>Tải lên</source>
        <translation>Yükleme</translation>
    </message>
    <message>
        <source>Tính từ `netstat -ib` mỗi 2 giây, mọi giao diện trừ loopback. Không gọi mạng ra ngoài.</source>
        <translation>Çekirdeğin arayüz sayaçlarından (/sys/class/net) 2 saniyede bir, loopback dışındaki tüm arayüzler için hesaplanır. Dışarıya ağ çağrısı yapılmaz.</translation>
    </message>
    <message>
        <source>Đo lại mỗi 30 giây khi trang đang mở</source>
        <translation>Sayfa açıkken 30 saniyede bir yeniden ölçülür</translation>
    </message>
    <message>
        <source>Khởi động lại: menu Apple → Restart. App không tự restart máy.</source>
        <translation>Yeniden başlatmak için: masaüstünüzün güç menüsü → Yeniden başlat. Uygulama bilgisayarı asla kendisi yeniden başlatmaz.</translation>
    </message>
    <message>
        <source>Không có ổ tháo được nào.</source>
        <translation>Çıkarılabilir sürücü yok.</translation>
    </message>
    <message>
        <source>Đóng các tệp đang mở trên ổ trước. Không tháo được nếu app còn dùng ổ.</source>
        <translation>Önce sürücüde açık olan dosyaları kapatın. Bir uygulama onu kullandığı sürece çıkarılamaz.</translation>
    </message>
    <message>
        <source>CHƯA PHÂN LOẠI</source>
        <translation>SINIFLANDIRILMAMIŞ</translation>
    </message>
    <message>
        <source>ĐANG CHẠY</source>
        <translation>ÇALIŞIYOR</translation>
    </message>
    <message>
        <source>BẬT</source>
        <translation>AÇIK</translation>
    </message>
    <message>
        <source>ĐÃ TẮT</source>
        <translation>KAPALI</translation>
    </message>
    <message>
        <source>Cần quyền quản trị — macOS sẽ hỏi mật khẩu</source>
        <translation>Yönetici hakları gerekir — polkit parola soracak</translation>
    </message>
    <message>
        <source>Gỡ khỏi danh sách</source>
        <translation>Listeden kaldır</translation>
    </message>
    <message>
        <source>Tự mở khi đăng nhập; gỡ khỏi danh sách không gỡ app, mở tay vẫn chạy.</source>
        <translation>Oturum açılışında açılır; listeden kaldırmak uygulamayı kaldırmaz, elle açıldığında yine çalışır.</translation>
    </message>
    <message>
        <source>Dịch vụ nền (launchd)</source>
        <translation>Arka plan hizmetleri (systemd)</translation>
    </message>
    <message>
        <source>Bỏ qua com.apple.*. Mục ~/Library tắt/bật ngay; mục /Library/* cần quyền quản trị: macOS sẽ hỏi mật khẩu rồi app chạy giúp (có sẵn nút sao chép lệnh nếu bạn muốn tự chạy).</source>
        <translation>Kendi systemd birimleriniz (~/.config/systemd/user) hemen değişir; /etc/systemd içindeki birimler yönetici hakları gerektirir: polkit parola sorar ve uygulama komutu sizin için çalıştırır (kendiniz çalıştırmayı tercih ederseniz bir düğme komutu kopyalar).</translation>
    </message>
    <message>
        <source>Mở cùng máy (Login Items)</source>
        <translation>Oturum açılışında aç (başlangıç uygulamaları)</translation>
    </message>
    <message>
        <source>Danh sách từ System Events. App đăng ký qua SMAppService (macOS 13+) có thể không hiện ở đây — xem trong System Settings.</source>
        <translation>Otomatik başlatma kayıtlarından listelenir (~/.config/autostart ve /etc/xdg/autostart). systemd hizmeti olarak başlatılan uygulamalar burada gösterilmez — hizmetler sekmesine bakın.</translation>
    </message>
    <message>
        <source>Mở System Settings</source>
        <translation>Başlangıç ayarlarını aç</translation>
    </message>
    <message>
        <source>Ứng dụng không phản hồi</source>
        <translation>Yanıt vermeyen uygulamalar</translation>
    </message>
    <message>
        <source>Kiểm tra lại mỗi 3 giây khi tab đang mở. Thử Thoát trước; chỉ Buộc thoát khi app treo hẳn.</source>
        <translation>Bu sekme açıkken 3 saniyede bir yeniden denetlenir. Önce Çık’ı deneyin; yalnızca uygulama gerçekten takıldığında zorla kapatın.</translation>
    </message>
    <message>
        <source>Tiêu tốn tài nguyên nhất</source>
        <translation>En çok kaynak kullananlar</translation>
    </message>
    <message>
        <source>Gom tiến trình con theo app. Cập nhật mỗi 3 giây khi tab đang mở. Thoát ứng dụng: dữ liệu chưa lưu có thể mất.</source>
        <translation>Alt işlemler uygulamaya göre gruplanır. Bu sekme açıkken 3 saniyede bir güncellenir. Uygulamadan çıkarken kaydedilmemiş veriler kaybolabilir.</translation>
    </message>
    <message>
        <source>Sắp xếp theo</source>
        <translation>Sırala</translation>
    </message>
    <message>
        <source>CPU của ứng dụng cộng theo các lõi nên có thể vượt 100%; CPU tổng ở trang Hệ thống được chuẩn hoá về 100%.</source>
        <translation>Bir uygulamanın işlemci kullanımı çekirdekler üzerinden toplanır, bu yüzden yüzde 100’ü aşabilir; Sistem sayfasındaki toplam işlemci kullanımı yüzde 100’e ölçeklenir.</translation>
    </message>
    <message>
        <source>Không đọc được (cần quyền Automation cho System Events): %1</source>
        <translation>Başlangıç uygulamaları okunamadı: %1</translation>
    </message>
    <message>
        <source>Không kiểm tra được app treo trên hệ thống này. Xem Activity Monitor.</source>
        <translation>Bu sistemde yanıt vermeyen uygulamalar denetlenemiyor (X11 oturumu gerekir). Sistemin görev yöneticisine bakın.</translation>
    </message>
    <message>
        <source>Không có app nào bị treo.</source>
        <translation>Yanıt vermeyen uygulama yok.</translation>
    </message>
    <message>
        <source>Vùng tăng nhiều nhất</source>
        <translation>En çok büyüyen alanlar</translation>
    </message>
    <message>
        <source>Cần ít nhất 2 lần quét toàn diện cách nhau trên 1 giờ để so sánh. Mỗi lần quét, Vantrel ghi lại kích thước từng vùng (chỉ lưu trên máy này).</source>
        <translation>Karşılaştırma için aralarında 1 saatten fazla olan en az 2 tam tarama gerekir. Vantrel her taramada her alanın boyutunu kaydeder (yalnızca bu bilgisayarda tutulur).</translation>
    </message>
    <message>
        <source>Chỉ so sánh vùng đo được ở cả hai lần. Vùng thiếu dữ liệu không được tính là 0.</source>
        <translation>Yalnızca iki taramada da ölçülen alanlar karşılaştırılır. Verisi olmayan bir alan 0 sayılmaz.</translation>
    </message>
    <message>
        <source>Không vùng nào thay đổi quá 50 MB.</source>
        <translation>Hiçbir alan 50 MB’tan fazla değişmedi.</translation>
    </message>
    <message>
        <source>Lịch sử dung lượng trống</source>
        <translation>Boş alan geçmişi</translation>
    </message>
    <message>
        <source>Xuất báo cáo</source>
        <translation>Raporu dışa aktar</translation>
    </message>
    <message>
        <source>Di chuột lên điểm để xem thời gian và dung lượng. Khoảng trống là lúc không có dữ liệu.</source>
        <translation>Zamanını ve boş alanını görmek için bir noktanın üzerine gelin. Boşluklar verisi olmayan zamanlardır.</translation>
    </message>
    <message>
        <source>Chưa có dữ liệu trong khoảng này. App ghi tối đa một điểm mỗi giờ khi đang chạy.</source>
        <translation>Bu aralıkta henüz veri yok. Uygulama çalışırken saatte en fazla bir nokta kaydeder.</translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <translation>%1 · %2</translation>
    </message>
    <message>
        <source>7 ngày</source>
        <translation>7 gün</translation>
    </message>
    <message>
        <source>30 ngày</source>
        <translation>30 gün</translation>
    </message>
    <message>
        <source>180 ngày</source>
        <translation>180 gün</translation>
    </message>
    <message>
        <source>24 giờ</source>
        <translation>24 saat</translation>
    </message>
    <message>
        <source>%1 ngày</source>
        <translation>%1 gün</translation>
    </message>
    <message>
        <source>Chưa đủ dữ liệu</source>
        <translation>Yeterli veri yok</translation>
    </message>
    <message numerus="yes">
        <source>%n điểm trong khoảng đã chọn</source>
        <translation>
            <numerusform>Seçilen aralıkta %n nokta</numerusform>
        </translation>
    </message>
    <message>
        <source>So với lần quét %1</source>
        <translation>%1 taramasıyla karşılaştırıldı</translation>
    </message>
    <message>
        <source>Quét dung lượng</source>
        <translation>Depolamayı tara</translation>
    </message>
    <message>
        <source>Phân loại theo quy tắc an toàn</source>
        <translation>Güvenlik kurallarına göre sınıflandırıldı</translation>
    </message>
    <message>
        <source>Bắt đầu quét</source>
        <translation>Taramayı başlat</translation>
    </message>
    <message>
        <source>Giải phóng nhanh</source>
        <translation>Hızlı boşaltma</translation>
    </message>
    <message>
        <source>Cache &amp; log an toàn</source>
        <translation>Güvenli önbellekler ve günlükler</translation>
    </message>
    <message>
        <source>KHUYÊN DÙNG</source>
        <translation>ÖNERİLEN</translation>
    </message>
    <message>
        <source>có thể xem xét dọn</source>
        <translation>temizlemek için gözden geçirmeye değer</translation>
    </message>
    <message>
        <source>Xem &amp; dọn ngay</source>
        <translation>Gözden geçir ve şimdi temizle</translation>
    </message>
    <message>
        <source>Ổ đĩa &amp; phân vùng đang kết nối</source>
        <translation>Bağlı sürücüler ve bölümler</translation>
    </message>
    <message>
        <source>Quét ổ này</source>
        <translation>Bu sürücüyü tara</translation>
    </message>
    <message>
        <source>Rác an toàn xoá được</source>
        <translation>Silmesi güvenli</translation>
    </message>
    <message>
        <source>Cần cân nhắc</source>
        <translation>Gözden geçirilmeli</translation>
    </message>
    <message>
        <source>Không được xoá</source>
        <translation>Silinmemeli</translation>
    </message>
    <message>
        <source>Swap (hết khi restart)</source>
        <translation>Diskte kullanılan takas alanı</translation>
    </message>
    <message>
        <source>Hệ thống &amp; dữ liệu khác</source>
        <translation>Sistem ve diğer veriler</translation>
    </message>
    <message>
        <source>đã dùng / %1 tổng</source>
        <translation>kullanılan / toplam %1</translation>
    </message>
    <message>
        <source>%1 khả dụng (%2%)</source>
        <translation>%1 kullanılabilir (%%2)</translation>
    </message>
    <message>
        <source>Lần quét cuối: </source>
        <translation>Son tarama: </translation>
    </message>
    <message>
        <source>chưa quét</source>
        <translation>taranmadı</translation>
    </message>
    <message numerus="yes">
        <source>%n mục khớp quy tắc</source>
        <translation>
            <numerusform>%n öğe kurallarla eşleşiyor</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n thiết bị</source>
        <translation>
            <numerusform>%n aygıt</numerusform>
        </translation>
    </message>
    <message>
        <source>Markdown (*.md)</source>
        <translation>Markdown (*.md)</translation>
    </message>
    <message>
        <source>Không ghi được báo cáo: %1</source>
        <translation>Rapor yazılamadı: %1</translation>
    </message>
    <message>
        <source>Đã xuất báo cáo: %1</source>
        <translation>Rapor dışa aktarıldı: %1</translation>
    </message>
    <message>
        <source>Bỏ khỏi giỏ chờ xoá</source>
        <translation>Sepetten çıkar</translation>
    </message>
    <message>
        <source>Đã có trong giỏ chờ xoá qua %1</source>
        <translation>%1 üzerinden zaten sepette</translation>
    </message>
    <message>
        <source>Bỏ hết</source>
        <translation>Tümünü çıkar</translation>
    </message>
    <message>
        <source>Gom từ Bản đồ dung lượng và Tệp lớn để xem lại một chỗ. Xoá = chuyển vào Thùng rác (lấy lại được).</source>
        <translation>Tek yerde gözden geçirmek için Alan haritası ve Büyük dosyalar sayfalarından toplandı. Silmek = Çöp Kutusuna taşımak (kurtarılabilir).</translation>
    </message>
    <message>
        <source>Giỏ trống — bấm biểu tượng giỏ ở Bản đồ dung lượng hoặc Tệp lớn để thêm.</source>
        <translation>Sepet boş — öğe eklemek için Alan haritası veya Büyük dosyalar sayfasındaki sepet simgesine tıklayın.</translation>
    </message>
    <message>
        <source>
Vẫn lấy lại được cho tới khi bạn dọn Thùng rác.</source>
        <translation>
Çöp Kutusunu boşaltana kadar bunları hâlâ geri alabilirsiniz.</translation>
    </message>
    <message>
        <source>Chọn tất cả an toàn</source>
        <translation>Tüm güvenlileri seç</translation>
    </message>
    <message>
        <source>Đang quét…</source>
        <translation>Taranıyor…</translation>
    </message>
    <message>
        <source>Cần cân nhắc khi xoá</source>
        <translation>Gözden geçirilmeli</translation>
    </message>
    <message>
        <source>CHUYỂN VÀO THÙNG RÁC</source>
        <translation>ÇÖP KUTUSUNA GİDER</translation>
    </message>
    <message>
        <source>BỊ KHOÁ</source>
        <translation>KİLİTLİ</translation>
    </message>
    <message>
        <source>Đã chọn %1</source>
        <translation>%1 seçildi</translation>
    </message>
    <message>
        <source>Có thể tạo lại: %1 · Thùng rác: %2 · Cân nhắc: %3</source>
        <translation>Yeniden oluşturulabilir: %1 · Çöp Kutusu: %2 · Gözden geçir: %3</translation>
    </message>
    <message>
        <source>Dọn dẹp ngay (%1)</source>
        <translation>Şimdi temizle (%1)</translation>
    </message>
    <message>
        <source>Mục an toàn (%1): xoá VĨNH VIỄN nội dung cache/log, không khôi phục được từ Thùng rác.</source>
        <translation>Güvenli öğeler (%1): önbellek/günlük içerikleri KALICI olarak silinir ve Çöp Kutusundan geri yüklenemez.</translation>
    </message>
    <message>
        <source>
Mục cần cân nhắc (%1): chuyển vào Thùng rác — dọn Thùng rác mới giải phóng ổ đĩa. Bạn đã xem lý do từng mục chưa?</source>
        <translation>
Gözden geçirilmesi gereken öğeler (%1): Çöp Kutusuna taşınır — disk alanı yalnızca Çöp Kutusu boşaltıldığında boşalır. Her öğenin nedenini okudunuz mu?</translation>
    </message>
    <message>
        <source>Xoá khoảng %1?</source>
        <translation>Yaklaşık %1 silinsin mi?</translation>
    </message>
    <message>
        <source>Xoá</source>
        <translation>Sil</translation>
    </message>
    <message>
        <source>KÍCH THƯỚC:</source>
        <translation>BOYUT:</translation>
    </message>
    <message>
        <source>Ngưỡng quét</source>
        <translation>Arama eşiği</translation>
    </message>
    <message>
        <source>MỞ CUỐI:</source>
        <translation>SON AÇILIŞ:</translation>
    </message>
    <message>
        <source>ĐỊNH DẠNG:</source>
        <translation>BİÇİM:</translation>
    </message>
    <message>
        <source>Định dạng</source>
        <translation>Biçim</translation>
    </message>
    <message>
        <source>Quét tệp lớn</source>
        <translation>Büyük dosyaları bul</translation>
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
        <translation>&gt; 3 ay</translation>
    </message>
    <message>
        <source>&gt; 6 tháng</source>
        <translation>&gt; 6 ay</translation>
    </message>
    <message>
        <source>&gt; 1 năm</source>
        <translation>&gt; 1 yıl</translation>
    </message>
    <message>
        <source>Kết quả đang xem: ngưỡng &gt; %1 MB · quét %2</source>
        <translation>Gösterilen sonuçlar: eşik &gt; %1 MB · arandı %2</translation>
    </message>
    <message>
        <source>Ngưỡng chỉ áp dụng khi bấm Quét. Bộ lọc bên dưới áp dụng ngay trên kết quả đã có; lựa chọn của tệp còn tồn tại được giữ lại.</source>
        <translation>Eşik yalnızca arama yaptığınızda uygulanır. Aşağıdaki süzgeçler eldeki sonuçlara hemen uygulanır; hâlâ var olan dosyaların seçimi korunur.</translation>
    </message>
    <message>
        <source>Đang tìm tệp lớn…</source>
        <translation>Büyük dosyalar aranıyor…</translation>
    </message>
    <message>
        <source>Quét chưa đầy đủ. Kiểm tra quyền truy cập; kết quả bên dưới có thể thiếu.</source>
        <translation>Arama eksik kaldı. Erişim izinlerini kontrol edin; aşağıdaki sonuçlarda bazı dosyalar eksik olabilir.</translation>
    </message>
    <message>
        <source>Không có tệp nào khớp bộ lọc.</source>
        <translation>Süzgeçlerle eşleşen dosya yok.</translation>
    </message>
    <message>
        <source>(chỉ tính tệp đang hiện theo bộ lọc)</source>
        <translation>(yalnızca süzgeçlerin gösterdiği dosyalar sayılır)</translation>
    </message>
    <message>
        <source>Vẫn lấy lại được cho tới khi bạn dọn Thùng rác.</source>
        <translation>Çöp Kutusunu boşaltana kadar bunları hâlâ geri alabilirsiniz.</translation>
    </message>
    <message>
        <source>Bản đồ chưa đọc đầy đủ. Kiểm tra quyền truy cập; thư mục chưa đọc được có thể không xuất hiện.</source>
        <translation>Harita tam okunamadı. Erişim izinlerini kontrol edin; okunamayan klasörler eksik olabilir.</translation>
    </message>
    <message>
        <source>Finder</source>
        <translation>Dosya yöneticisi</translation>
    </message>
    <message>
        <source>Quét lại</source>
        <translation>Yeniden tara</translation>
    </message>
    <message>
        <source>Chuyển sang ổ ngoài…</source>
        <translation>Harici sürücüye taşı…</translation>
    </message>
    <message>
        <source>Bấm ô thư mục để vào sâu · chuột phải: Finder / thêm vào giỏ · viền trắng = đã trong giỏ</source>
        <translation>Daha derine inmek için bir klasör kutucuğuna tıklayın · sağ tık: dosya yöneticisi / sepete ekle · beyaz kenarlık = sepette</translation>
    </message>
    <message>
        <source>Thứ tự dung lượng</source>
        <translation>Boyuta göre</translation>
    </message>
    <message>
        <source>Trang này chưa có trong phiên bản này.</source>
        <translation>Bu sayfa bu sürümde henüz kullanılamıyor.</translation>
    </message>
    <message>
        <source>THƯ MỤC</source>
        <translation>KLASÖR</translation>
    </message>
    <message>
        <source>Cài đặt…</source>
        <translation>Ayarlar…</translation>
    </message>
    <message>
        <source>DUNG LƯỢNG</source>
        <translation>DEPOLAMA</translation>
    </message>
    <message>
        <source>DỌN DẸP</source>
        <translation>TEMİZLİK</translation>
    </message>
    <message>
        <source>THEO DÕI</source>
        <translation>İZLEME</translation>
    </message>
    <message>
        <source>Hiểu rõ trước khi dọn</source>
        <translation>Temizlemeden önce anlayın</translation>
    </message>
    <message>
        <source>Ngưỡng ≥ %1 MB</source>
        <translation>Eşik ≥ %1 MB</translation>
    </message>
    <message>
        <source>Không đọc được dung lượng</source>
        <translation>Kapasite okunamıyor</translation>
    </message>
    <message>
        <source>Dung lượng trống</source>
        <translation>Boş alan</translation>
    </message>
    <message>
        <source>Dung lượng ổ khởi động. Màu dùng ngưỡng mặc định: cảnh báo dưới 15%, nghiêm trọng dưới 5% hoặc 10 GB. Bấm để mở Vantrel.</source>
        <translation>Ev klasörünün bulunduğu diskin boş alanı. Renkler varsayılan eşikleri kullanır: yüzde 15’in altında uyarı, yüzde 5’in veya 10 GB’ın altında kritik. Vantrel’i açmak için tıklayın.</translation>
    </message>
    <message>
        <source>Thư mục cá nhân — không có quy tắc, hãy tự kiểm tra trước khi xoá (chuyển vào Thùng rác).</source>
        <translation>Kişisel klasör — hiçbir kural uymuyor, silmeden önce kendiniz kontrol edin (Çöp Kutusuna taşınır).</translation>
    </message>
    <message>
        <source>MÔI TRƯỜNG LẬP TRÌNH</source>
        <translation>GELİŞTİRME ORTAMLARI</translation>
    </message>
    <message numerus="yes">
        <source>%n mục lỗi: %1</source>
        <translation>
            <numerusform>%n öğe başarısız: %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>bỏ qua %n thư mục đang được dùng</source>
        <translation>
            <numerusform>kullanımdaki %n klasör atlandı</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>bỏ qua %n mục: %1</source>
        <translation>
            <numerusform>%n öğe atlandı: %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source> (+%n lỗi khác)</source>
        <translation>
            <numerusform> (+%n hata daha)</numerusform>
        </translation>
    </message>
    <message>
        <source>Video / project (CapCut, Final Cut).</source>
        <translation>Videolar ve video düzenleme projeleri.</translation>
    </message>
    <message numerus="yes">
        <source>Đang chuyển %n mục vào Thùng rác…</source>
        <translation>
            <numerusform>%n öğe Çöp Kutusuna taşınıyor…</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n app · %1</source>
        <translation>
            <numerusform>%n uygulama · %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 sẽ được gỡ bằng Flatpak (không qua Thùng rác; cài lại được từ kho Flatpak). %n tệp liên quan đã chọn sẽ vào Thùng rác — còn lấy lại được cho tới khi bạn dọn Thùng rác.</source>
        <translation>
            <numerusform>%1 Flatpak ile kaldırılacak (Çöp Kutusu üzerinden değil; Flatpak deposundan yeniden kurulabilir). Seçilen %n ilgili dosya Çöp Kutusuna gidecek — Çöp Kutusunu boşaltana kadar kurtarılabilir.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Vantrel không tự gỡ gói của hệ thống. Hãy gỡ bằng lệnh %1 (cần mật khẩu của bạn). %n tệp liên quan đã chọn sẽ vào Thùng rác — còn lấy lại được cho tới khi bạn dọn Thùng rác.</source>
        <translation>
            <numerusform>Vantrel sistem paketlerini kendisi kaldırmaz. %1 komutuyla kaldırın (parolanız gerekir). Seçilen %n ilgili dosya Çöp Kutusuna gidecek — Çöp Kutusunu boşaltana kadar kurtarılabilir.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>App và %n tệp liên quan đã chọn sẽ vào Thùng rác — còn lấy lại được cho tới khi bạn dọn Thùng rác.</source>
        <translation>
            <numerusform>Uygulama ve seçilen %n ilgili dosya Çöp Kutusuna gidecek — Çöp Kutusunu boşaltana kadar kurtarılabilir.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Đã chuyển %n mục liên quan của %1 vào Thùng rác. Gói của ứng dụng vẫn còn: hãy gỡ bằng lệnh %2 (cần mật khẩu của bạn).</source>
        <translation>
            <numerusform>%1 uygulamasının %n ilgili öğesi Çöp Kutusuna taşındı. Uygulamanın paketi duruyor: %2 komutuyla kaldırın (parolanız gerekir).</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Đã gỡ %1 và chuyển %n mục liên quan vào Thùng rác.</source>
        <translation>
            <numerusform>%1 kaldırıldı ve %n ilgili öğe Çöp Kutusuna taşındı.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Đã chuyển liên kết %1 và %n mục liên quan vào Thùng rác — chỉ liên kết được chuyển, thư mục thật %2 vẫn giữ nguyên.</source>
        <translation>
            <numerusform>%1 bağlantısı ve %n ilgili öğe Çöp Kutusuna taşındı — yalnızca bağlantı taşındı; asıl klasör %2 olduğu gibi kalıyor.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Đã chuyển %1 và %n mục liên quan vào Thùng rác. Chỉ giải phóng chỗ sau khi dọn Thùng rác.</source>
        <translation>
            <numerusform>%1 ve %n ilgili öğe Çöp Kutusuna taşındı. Alan yalnızca Çöp Kutusu boşaltıldıktan sonra boşalır.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source> %n mục chưa xử lý được.</source>
        <translation>
            <numerusform> %n öğe işlenemedi.</numerusform>
        </translation>
    </message>
    <message>
        <source>Chuyển “%1” (%2) vào Thùng rác?</source>
        <translation>“%1” (%2) Çöp Kutusuna taşınsın mı?</translation>
    </message>
    <message numerus="yes">
        <source>Chuyển %n mục (%1) vào Thùng rác?</source>
        <translation>
            <numerusform>%n öğe (%1) Çöp Kutusuna taşınsın mı?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Đã chuyển %n mục vào Thùng rác. Chỉ giải phóng chỗ sau khi dọn Thùng rác.</source>
        <translation>
            <numerusform>%n öğe Çöp Kutusuna taşındı. Alan yalnızca Çöp Kutusu boşaltıldıktan sonra boşalır.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source> %n mục lỗi, vẫn giữ trong danh sách.</source>
        <translation>
            <numerusform> %n öğe başarısız oldu ve listede kalıyor.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n bản · mỗi bản %1</source>
        <translation>
            <numerusform>%n kopya · her biri %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Đã duyệt %n tệp…</source>
        <translation>
            <numerusform>%n dosya denetlendi…</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>So sánh nội dung %n tệp cùng kích thước…</source>
        <translation>
            <numerusform>Aynı boyuttaki %n dosyanın içeriği karşılaştırılıyor…</numerusform>
        </translation>
    </message>
    <message>
        <source>Chuyển bản trùng lặp “%1” vào Thùng rác?</source>
        <translation>Yinelenen “%1” dosyası Çöp Kutusuna taşınsın mı?</translation>
    </message>
    <message numerus="yes">
        <source>Chuyển %n tệp trùng lặp vào Thùng rác?</source>
        <translation>
            <numerusform>%n yinelenen dosya Çöp Kutusuna taşınsın mı?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Đã chuyển %n tệp vào Thùng rác. Chỉ giải phóng chỗ sau khi dọn Thùng rác.</source>
        <translation>
            <numerusform>%n dosya Çöp Kutusuna taşındı. Alan yalnızca Çöp Kutusu boşaltıldığında boşalır.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source> Bỏ qua %n tệp vì dữ liệu thay đổi, không đọc được hoặc không có quyền.</source>
        <translation>
            <numerusform> Verileri değiştiği, okunamadığı veya izin reddedildiği için %n dosya atlandı.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n tiến trình</source>
        <translation>
            <numerusform>%n işlem</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>

Quét chưa đầy đủ: %n thư mục không đọc được đầy đủ. Các tổng dưới đây có thể thiếu.
</source>
        <translation>
            <numerusform>

Eksik tarama: %n klasör tam okunamadı. Aşağıdaki toplamlar düşük olabilir.
</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>- %n app (không tính app Apple), tổng %1
</source>
        <translation>
            <numerusform>- %n uygulama (sistem uygulamaları sayılmadı), toplam %1
</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>- Chưa mở &gt; 6 tháng: %n app. App không rõ ngày mở không được tính vào nhóm này.
</source>
        <translation>
            <numerusform>- 6 aydan uzun süredir açılmayan: %n uygulama. Son kullanımı bilinmeyen uygulamalar burada sayılmaz.
</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 · %n mục</source>
        <translation>
            <numerusform>%1 · %n öğe</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Tiếp tục (%n mục, ~%1)</source>
        <translation>
            <numerusform>Devam et (%n öğe, ~%1)</numerusform>
        </translation>
    </message>
    <message>
        <source>Chuyển “%1” (~%2) vào Thùng rác?</source>
        <translation>“%1” (~%2) Çöp Kutusuna taşınsın mı?</translation>
    </message>
    <message numerus="yes">
        <source>Chuyển %n mục (~%1) vào Thùng rác?</source>
        <translation>
            <numerusform>%n öğe (~%1) Çöp Kutusuna taşınsın mı?</numerusform>
        </translation>
    </message>
    <message>
        <source>Xoá vĩnh viễn “%1” (~%2)?</source>
        <translation>“%1” (~%2) kalıcı olarak silinsin mi?</translation>
    </message>
    <message numerus="yes">
        <source>Xoá vĩnh viễn %n mục (~%1)?</source>
        <translation>
            <numerusform>%n öğe (~%1) kalıcı olarak silinsin mi?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Bỏ qua %n thư mục đang được dùng.</source>
        <translation>
            <numerusform>Kullanımdaki %n klasör atlandı.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Bỏ qua %n mục:</source>
        <translation>
            <numerusform>%n öğe atlandı:</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n mục chưa xử lý được:</source>
        <translation>
            <numerusform>%n öğe işlenemedi:</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n nhóm · có thể giải phóng %1</source>
        <translation>
            <numerusform>%n grup · %1 boşaltılabilir</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n ứng dụng</source>
        <translation>
            <numerusform>%n uygulama</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n mục đã chọn đang bị ẩn và sẽ không được xử lý.</source>
        <translation>
            <numerusform>Seçilen %n öğe gizli ve işlenmeyecek.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n mục · %1</source>
        <translation>
            <numerusform>%n öğe · %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Xoá VĨNH VIỄN nội dung %n thùng rác:
</source>
        <translation>
            <numerusform>%n çöp kutusu klasörünün içeriği KALICI olarak silinsin:
</numerusform>
        </translation>
    </message>
    <message>
        <source>Đã dừng quét; kết quả bên dưới chỉ gồm các tệp tìm thấy trước khi dừng.</source>
        <translation>Arama durduruldu; aşağıdaki sonuçlar yalnızca durdurulmadan önce bulunan dosyaları içeriyor.</translation>
    </message>
    <message numerus="yes">
        <source>Đã chọn %n tệp · %1</source>
        <translation>
            <numerusform>%n dosya seçildi · %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Chuyển “%1” vào Thùng rác?</source>
        <translation>“%1” Çöp Kutusuna taşınsın mı?</translation>
    </message>
    <message numerus="yes">
        <source>Chuyển %n tệp vào Thùng rác?</source>
        <translation>
            <numerusform>%n dosya Çöp Kutusuna taşınsın mı?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Có %n thư mục chưa đọc đầy đủ. Dung lượng quét có thể thiếu; kiểm tra quyền truy cập.</source>
        <translation>
            <numerusform>%n klasör tam okunamadı. Taranan boyutlar düşük olabilir; erişim izinlerini kontrol edin.</numerusform>
        </translation>
    </message>
    <message>
        <source>Không lưu được cài đặt vào %1 (%2); thay đổi chưa được lưu.</source>
        <translation>Ayarlar %1 konumuna kaydedilemedi (%2); değişiklikler kaydedilmedi.</translation>
    </message>
    <message>
        <source> Không biết chắc %1 có đang chạy không; hãy tự thoát ứng dụng trước khi tiếp tục.</source>
        <translation> %1 uygulamasının çalışıp çalışmadığı anlaşılamıyor; devam etmeden önce uygulamayı kendiniz kapatın.</translation>
    </message>
    <message>
        <source>Tên gói “%1” của %2 không hợp lệ; Vantrel không gỡ ứng dụng này và không đưa ra lệnh gỡ.</source>
        <translation>%2 uygulamasının “%1” paket adı geçersiz; Vantrel bu uygulamayı kaldırmaz ve kaldırma komutu vermez.</translation>
    </message>
    <message>
        <source>%1 đã bị dừng trước khi xong.</source>
        <translation>%1 bitmeden durduruldu.</translation>
    </message>
    <message>
        <source>%1 không trả lời kịp thời gian cho phép nên đã bị dừng.</source>
        <translation>%1 izin verilen sürede bitmediği için durduruldu.</translation>
    </message>
    <message>
        <source>%1 in ra quá nhiều nội dung nên đã bị dừng.</source>
        <translation>%1 çok fazla çıktı verdiği için durduruldu.</translation>
    </message>
    <message>
        <source>Không chạy được %1.</source>
        <translation>%1 çalıştırılamadı.</translation>
    </message>
    <message>
        <source>CÂN NHẮC · GỠ BẰNG FLATPAK</source>
        <translation>GÖZDEN GEÇİR · FLATPAK İLE KALDIRILIR</translation>
    </message>
    <message>
        <source>GỠ BẰNG TRÌNH QUẢN LÝ GÓI</source>
        <translation>PAKET YÖNETİCİSİYLE KALDIRILIR</translation>
    </message>
    <message>
        <source>KHÔNG GỠ ĐƯỢC</source>
        <translation>KALDIRILAMAZ</translation>
    </message>
    <message>
        <source>Gỡ = Flatpak gỡ app, tệp đã chọn vào Thùng rác. Tổng ~%1</source>
        <translation>Kaldır = Flatpak uygulamayı kaldırır, seçilen dosyalar Çöp Kutusuna. Toplam ~%1</translation>
    </message>
    <message>
        <source>Nút Gỡ chỉ chuyển tệp đã chọn vào Thùng rác (~%1); gói gỡ bằng lệnh ở trên.</source>
        <translation>Kaldır düğmesi yalnızca seçilen dosyaları Çöp Kutusuna taşır (~%1); paketi yukarıdaki komutla kaldırın.</translation>
    </message>
    <message>
        <source>Cỡ nhỏ</source>
        <translation>Küçük</translation>
    </message>
    <message>
        <source>Cỡ vừa</source>
        <translation>Orta</translation>
    </message>
    <message>
        <source>TĨNH</source>
        <translation>STATİK</translation>
    </message>
    <message>
        <source>TỰ SINH</source>
        <translation>ÜRETİLMİŞ</translation>
    </message>
    <message>
        <source>ĐÃ CHẶN</source>
        <translation>MASKELENMİŞ</translation>
    </message>
    <message>
        <source>GIÁN TIẾP</source>
        <translation>DOLAYLI</translation>
    </message>
    <message>
        <source>BÍ DANH</source>
        <translation>TAKMA AD</translation>
    </message>
    <message>
        <source>TẠM THỜI</source>
        <translation>GEÇİCİ</translation>
    </message>
    <message>
        <source>LIÊN KẾT</source>
        <translation>BAĞLI</translation>
    </message>
    <message>
        <source>Không có trình quản lý dịch vụ của người dùng (systemd --user) đang chạy; chỉ hiện dịch vụ hệ thống.</source>
        <translation>Kullanıcı hizmet yöneticisi (systemd --user) çalışmıyor; yalnızca sistem hizmetleri gösteriliyor.</translation>
    </message>
    <message>
        <source>Thành phần của hệ thống; tắt có thể làm máy không khởi động hoặc không đăng nhập được.</source>
        <translation>Sistemin bir parçası; kapatılırsa bilgisayar açılmayabilir veya oturum açılamayabilir.</translation>
    </message>
    <message>
        <source>Quản lý mạng; tắt thì mất kết nối mạng và Wi-Fi.</source>
        <translation>Ağı yönetir; kapatılırsa ağ ve Wi-Fi bağlantısı kesilir.</translation>
    </message>
    <message>
        <source>Màn hình đăng nhập; tắt thì không vào được giao diện đồ hoạ.</source>
        <translation>Giriş ekranı; kapatılırsa grafik masaüstüne girilemez.</translation>
    </message>
    <message>
        <source>Máy chủ SSH; tắt thì không đăng nhập từ xa vào máy được.</source>
        <translation>SSH sunucusu; kapatılırsa bu bilgisayara uzaktan oturum açılamaz.</translation>
    </message>
    <message>
        <source>Dịch vụ in; tắt thì không in được.</source>
        <translation>Yazdırma hizmeti; kapatılırsa yazdırılamaz.</translation>
    </message>
    <message>
        <source>Bluetooth; tắt thì chuột, bàn phím, tai nghe Bluetooth ngừng.</source>
        <translation>Bluetooth; kapatılırsa Bluetooth fare, klavye ve kulaklıklar çalışmaz.</translation>
    </message>
    <message>
        <source>Âm thanh của phiên; tắt thì mất tiếng.</source>
        <translation>Oturumun sesi; kapatılırsa ses gelmez.</translation>
    </message>
    <message>
        <source>Đồng bộ tệp; tắt thì tệp ngừng đồng bộ.</source>
        <translation>Dosya eşitleme; kapatılırsa dosyalar eşitlenmez.</translation>
    </message>
    <message>
        <source>VPN; tắt thì mất kết nối VPN.</source>
        <translation>VPN; kapatılırsa VPN bağlantısı kesilir.</translation>
    </message>
    <message>
        <source>Chạy gói Snap; tắt thì ứng dụng Snap không chạy.</source>
        <translation>Snap paketlerini çalıştırır; kapatılırsa Snap uygulamaları çalışmaz.</translation>
    </message>
    <message>
        <source>Thành phần Flatpak; tắt thì ứng dụng Flatpak có thể không chạy hoặc không cập nhật.</source>
        <translation>Flatpak bileşeni; kapatılırsa Flatpak uygulamaları çalışmayabilir veya güncellenmeyebilir.</translation>
    </message>
    <message>
        <source>Tự kiểm tra/cài cập nhật; vẫn cập nhật tay được.</source>
        <translation>Güncellemeleri kendisi denetler ve kurar; elle güncelleme yine yapılabilir.</translation>
    </message>
    <message>
        <source>Cần quyền quản trị, nhưng máy chưa cài pkexec — hãy sao chép lệnh và tự chạy.</source>
        <translation>Yönetici yetkisi gerekiyor ama pkexec kurulu değil — komutu kopyalayıp kendiniz çalıştırın.</translation>
    </message>
    <message>
        <source>Không mở được cài đặt khởi động: không có công cụ cài đặt của môi trường làm việc hay trình quản lý tệp nào.</source>
        <translation>Başlangıç ayarları açılamıyor: masaüstü ayar aracı da dosya yöneticisi de yok.</translation>
    </message>
    <message>
        <source>Thời gian hoạt động</source>
        <translation>Çalışma süresi</translation>
    </message>
    <message>
        <source>Tổng quan nhanh</source>
        <translation>Hızlı bakış</translation>
    </message>
    <message>
        <source>Ổ chính</source>
        <translation>Ev diski</translation>
    </message>
    <message>
        <source>Ổ chính (%1)</source>
        <translation>Ev diski (%1)</translation>
    </message>
    <message>
        <source>Bộ nhớ đệm chung của ứng dụng</source>
        <translation>Paylaşılan uygulama önbelleği</translation>
    </message>
    <message>
        <source>Các dòng cộng lại %1; phần nằm trong nhau không tính hai lần</source>
        <translation>Satırların toplamı %1; iç içe konumlar bir kez sayılır</translation>
    </message>
    <message>
        <source>Tổng không gồm phần tính ở nhóm khác: %1</source>
        <translation>Toplama başka bir grubun saydıkları girmez: %1</translation>
    </message>
    <message>
        <source>gồm %1 trong Thùng rác</source>
        <translation>Çöp Kutusu&apos;ndaki %1 dahil</translation>
    </message>
    <message>
        <source>không tính %1 trong Thùng rác</source>
        <translation>Çöp Kutusu&apos;ndaki %1 hariç</translation>
    </message>
    <message>
        <source>CHƯA CÓ QUY TẮC</source>
        <translation>KURAL YOK</translation>
    </message>
    <message>
        <source>CÁC MỤC NHỎ HƠN</source>
        <translation>DAHA KÜÇÜK ÖĞELER</translation>
    </message>
    <message>
        <source>Cách dùng:</source>
        <translation>Kullanım:</translation>
    </message>
    <message>
        <source>Không có tuỳ chọn: mở Vantrel, hoặc đưa cửa sổ đang mở lên trước.</source>
        <translation>Seçenek olmadan: Vantrel&apos;i açar ya da açık penceresini öne getirir.</translation>
    </message>
    <message>
        <source>Mở Vantrel và quét ổ đĩa.</source>
        <translation>Vantrel&apos;i açar ve diski tarar.</translation>
    </message>
    <message>
        <source>In dung lượng trống của ổ chứa thư mục nhà rồi thoát.</source>
        <translation>Ev klasörünün bulunduğu diskteki boş alanı yazdırır ve çıkar.</translation>
    </message>
    <message>
        <source>Cùng với --free-space: hiện dung lượng trống thành thông báo trên màn hình.</source>
        <translation>--free-space ile: boş alanı masaüstü bildirimi olarak da gösterir.</translation>
    </message>
    <message>
        <source>Mở Vantrel ở một trang: %1.</source>
        <translation>Vantrel&apos;i bir sayfada açar: %1.</translation>
    </message>
    <message>
        <source>In hướng dẫn này rồi thoát.</source>
        <translation>Bu yardımı yazdırır ve çıkar.</translation>
    </message>
    <message>
        <source>In phiên bản rồi thoát.</source>
        <translation>Sürümü yazdırır ve çıkar.</translation>
    </message>
    <message>
        <source>Không có tuỳ chọn %1.</source>
        <translation>Bilinmeyen seçenek: %1.</translation>
    </message>
    <message>
        <source>Tuỳ chọn %1 chỉ dùng cùng với %2.</source>
        <translation>%1 seçeneği yalnızca %2 ile birlikte çalışır.</translation>
    </message>
    <message>
        <source>Không hiện được thông báo: không có dịch vụ thông báo nào nhận nó.</source>
        <translation>Bildirim gösterilemedi: hiçbir bildirim hizmeti onu kabul etmedi.</translation>
    </message>
    <message>
        <source>Không tháo được %1: máy chưa cài %2 (gói %3).</source>
        <translation>%1 çıkarılamadı: %2 kurulu değil (%3 paketi).</translation>
    </message>
    <message>
        <source>Dọn dẹp ổ đĩa</source>
        <translation>Disk Temizleyici</translation>
    </message>
    <message>
        <source>Xem dung lượng ổ đĩa đi đâu và giải phóng an toàn</source>
        <translation>Disk alanının nereye gittiğini görün ve güvenle boşaltın</translation>
    </message>
    <message>
        <source>dung lượng;ổ đĩa;dọn dẹp;bộ nhớ đệm;tệp lớn;tệp trùng lặp;gỡ ứng dụng;</source>
        <translation>disk alanı;disk;temizlik;önbellek;büyük dosyalar;yinelenen dosyalar;kaldırma;</translation>
    </message>
    <message>
        <source>Quét ổ đĩa bằng Vantrel</source>
        <translation>Vantrel ile tara</translation>
    </message>
    <message>
        <source>Vantrel đo bộ nhớ đệm, nhật ký, dữ liệu lập trình và các thư mục cá nhân trong thư mục nhà, xếp mỗi mục theo mức an toàn và chỉ xoá những gì bạn đã xem và xác nhận.</source>
        <translation>Vantrel ev klasörünüzdeki önbellekleri, günlükleri, geliştirici verilerini ve kişisel klasörleri ölçer, her bulguyu güvenlik düzeyine göre derecelendirir ve yalnızca incelediğiniz ve onayladığınız öğeleri kaldırır.</translation>
    </message>
    <message>
        <source>Vantrel còn có bản đồ dung lượng, tệp lớn, tệp trùng lặp, gỡ ứng dụng cùng tệp còn sót, dịch vụ khởi động, theo dõi hệ thống và lịch sử dung lượng trống. Chương trình nhỏ vantrel-widget hiện dung lượng trống trên màn hình nền.</source>
        <translation>Ayrıca alan haritası, büyük dosyalar, yinelenen dosyalar, uygulamaları artıklarıyla birlikte kaldırma, başlangıç hizmetleri, sistem izleyicisi ve boş alan geçmişi sunar. Ayrı küçük bir program olan vantrel-widget, boş alanı masaüstünde gösterir.</translation>
    </message>
    <message>
        <source>Dung lượng trống Vantrel</source>
        <translation>Vantrel Boş Alan</translation>
    </message>
    <message>
        <source>Tiện ích dung lượng trống</source>
        <translation>Boş alan widget&apos;ı</translation>
    </message>
    <message>
        <source>Dung lượng trống của ổ chính. Bấm để mở Vantrel.</source>
        <translation>Ev diskindeki boş alan. Vantrel&apos;i açmak için tıklayın.</translation>
    </message>
    <message>
        <source>dung lượng trống;ổ đĩa;tiện ích;</source>
        <translation>boş alan;disk;widget;</translation>
    </message>
    <message>
        <source>Cỡ của tiện ích: small hoặc medium (mặc định: cỡ chọn lần trước).</source>
        <translation>Widget boyutu: small veya medium (varsayılan: en son seçilen boyut).</translation>
    </message>
    <message>
        <source>Máy chưa cài systemctl (gói systemd): không liệt kê được dịch vụ khởi động.</source>
        <translation>systemctl kurulu değil (systemd paketi): başlangıç hizmetleri listelenemiyor.</translation>
    </message>
    <message>
        <source>systemctl không trả lời kịp: danh sách chưa có dịch vụ hệ thống.</source>
        <translation>systemctl zamanında yanıt vermedi: sistem hizmetleri listede yok.</translation>
    </message>
    <message>
        <source>systemctl không trả lời kịp: danh sách chưa có dịch vụ của phiên và của bạn.</source>
        <translation>systemctl zamanında yanıt vermedi: oturum hizmetleri ve sizin hizmetleriniz listede yok.</translation>
    </message>
    <message>
        <source>Không liên lạc được với trình quản lý dịch vụ (systemd): không bật/tắt được dịch vụ ở đây, và không biết dịch vụ nào đang chạy.</source>
        <translation>Hizmet yöneticisine (systemd) ulaşılamıyor: hizmetler burada açılıp kapatılamaz ve hangilerinin çalıştığı bilinmiyor.</translation>
    </message>
    <message>
        <source>Đang có một thao tác khác chạy; hãy thử lại khi nó xong.</source>
        <translation>Başka bir işlem sürüyor; bittiğinde yeniden deneyin.</translation>
    </message>
    <message numerus="yes">
        <source>Dọn sạch %n mục trong Thùng rác (~%1)?</source>
        <translation>
            <numerusform>Çöp Kutusu boşaltılsın mı: %n öğe (~%1)?</numerusform>
        </translation>
    </message>
    <message>
        <source>Đang đo Thùng rác…</source>
        <translation>Çöp Kutusu ölçülüyor…</translation>
    </message>
    <message>
        <source>Thùng rác đã trống.</source>
        <translation>Çöp Kutusu zaten boş.</translation>
    </message>
    <message>
        <source>Không đọc được danh sách gói đã cài, nên chưa biết dữ liệu nào còn sót: chỉ liệt kê dữ liệu Flatpak và snap. Hãy thử lại sau.</source>
        <translation>Kurulu paketlerin listesi okunamadı, bu yüzden hangi verilerin artık kaldığı bilinmiyor: yalnızca Flatpak ve snap verileri listeleniyor. Daha sonra yeniden deneyin.</translation>
    </message>
    <message numerus="yes">
        <source>Bỏ qua %n tệp siêu dữ liệu vượt giới hạn đọc: một số app có thể thiếu nhà phát hành.</source>
        <translation>
            <numerusform>Okuma sınırını aşan %n meta veri dosyası atlandı: bazı uygulamaların yayıncısı eksik olabilir.</numerusform>
        </translation>
    </message>
    <message>
        <source>Không đọc xong dữ liệu ứng dụng (%1).</source>
        <translation>Uygulama verileri tamamen okunamadı (%1).</translation>
    </message>
    <message>
        <source>Bản Vantrel này không có nguồn cập nhật nên không bao giờ kiểm tra cập nhật.</source>
        <translation>Bu Vantrel derlemesinin güncelleme kaynağı yok, bu yüzden hiçbir zaman güncelleme denetlemez.</translation>
    </message>
    <message>
        <source> Lối tắt của app cũng vào Thùng rác: %1.</source>
        <translation> Uygulamanın kısayolu da Çöp Kutusuna taşınır: %1.</translation>
    </message>
    <message>
        <source>Không đọc được dung lượng của ổ chứa %1.</source>
        <translation>%1 konumunu barındıran diskin alanı okunamadı.</translation>
    </message>
    <message>
        <source>Không nhận đối số %1.</source>
        <translation>Beklenmeyen argüman: %1.</translation>
    </message>
    <message>
        <source>Không mở được cửa sổ: không có màn hình nào (X11 hoặc Wayland) để hiện nó.</source>
        <translation>Pencere açılamıyor: onu gösterecek bir ekran (X11 veya Wayland) yok.</translation>
    </message>
    <message>
        <source>Thư mục nhà %1 không có: cài đặt và lịch sử sẽ không được lưu.</source>
        <translation>Ev klasörü %1 yok: ayarlar ve geçmiş kaydedilmeyecek.</translation>
    </message>
    <message>
        <source>Tuỳ chọn %1 nhận một trong các giá trị: %2.</source>
        <translation>%1 seçeneği şu değerlerden birini alır: %2.</translation>
    </message>
    <message>
        <source>Buộc thoát %1?</source>
        <translation>%1 uygulaması zorla kapatılsın mı?</translation>
    </message>
    <message>
        <source>ứng dụng</source>
        <translation>uygulama</translation>
    </message>
    <message>
        <source>Tháo</source>
        <translation>Çıkar</translation>
    </message>
    <message>
        <source>thuộc một chỗ gắn kết riêng (mount): để nguyên, không đụng tới nội dung</source>
        <translation>ayrı bir bağlama noktası: olduğu gibi bırakıldı, içindekilere dokunulmadı</translation>
    </message>
    <message>
        <source>Không đọc được thông tin gói đã cài, nên một số ứng dụng có thể thiếu thông tin và tệp liên quan.</source>
        <translation>Kurulu paketler okunamadı; bu nedenle bazı uygulamaların bilgileri ve ilgili dosyaları eksik olabilir.</translation>
    </message>
    <message>
        <source>Không đọc được danh sách Flatpak đã cài, nên ứng dụng Flatpak có thể thiếu phiên bản.</source>
        <translation>Kurulu Flatpak listesi okunamadı; bu nedenle Flatpak uygulamalarının sürümü eksik olabilir.</translation>
    </message>
    <message>
        <source>Đã gửi lệnh thoát tới %1</source>
        <translation>%1 uygulamasına çıkış isteği gönderildi</translation>
    </message>
    <message>
        <source>Đã gửi lệnh buộc thoát tới %1</source>
        <translation>%1 uygulamasına zorla kapatma isteği gönderildi</translation>
    </message>
    <message>
        <source>Không thoát được %1</source>
        <translation>%1 uygulamasından çıkılamadı</translation>
    </message>
    <message>
        <source>Tắt %1?</source>
        <translation>%1 kapatılsın mı?</translation>
    </message>
    <message>
        <source>Bật lại %1?</source>
        <translation>%1 yeniden açılsın mı?</translation>
    </message>
    <message>
        <source>%1 dùng</source>
        <translation>%1 kullanılan</translation>
    </message>
    <message>
        <source>%1 trống</source>
        <translation>%1 boş</translation>
    </message>
    <message>
        <source>Đang sao chép sang ổ ngoài… %1 %</source>
        <translation>Harici sürücüye kopyalanıyor… %%1</translation>
    </message>
    <message>
        <source>Đang kiểm tra nội dung bản sao… %1 %</source>
        <translation>Kopyanın içeriği denetleniyor… %%1</translation>
    </message>
    <message>
        <source>Đang kiểm tra backup và bản sao… %1 %</source>
        <translation>Yedek ve kopya denetleniyor… %%1</translation>
    </message>
    <message>
        <source>các mục đã đếm đều đã thay đổi kể từ lúc hỏi (được lấy lại, đổi tên hoặc thay bằng tệp khác) nên được giữ nguyên</source>
        <translation>sayılan öğelerin tümü sorudan bu yana değişti (geri yüklendi, yeniden adlandırıldı ya da başka bir dosyayla değiştirildi), bu yüzden olduğu gibi bırakıldı</translation>
    </message>
    <message numerus="yes">
        <source>Thùng rác: xoá VĨNH VIỄN %n mục (~%1), không lấy lại được.</source>
        <translation>
            <numerusform>Çöp Kutusu: %n öğe (~%1) KALICI olarak silinir ve geri alınamaz.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 đã thay đổi trong lúc hỏi nên không được chuyển; hãy xem trạng thái hiện tại rồi thử lại.</source>
        <translation>%1 soru açıkken değişti, bu yüzden değiştirilmedi; geçerli durumunu denetleyip yeniden deneyin.</translation>
    </message>
    <message>
        <source>Người dùng %1%</source>
        <translation>Kullanıcı %%1</translation>
    </message>
    <message>
        <source>Hệ thống %1%</source>
        <translation>Sistem %%1</translation>
    </message>
    <message>
        <source>Người dùng %1% · Hệ thống %2%</source>
        <translation>Kullanıcı %%1 · Sistem %%2</translation>
    </message>
    <message>
        <source>ỨNG DỤNG %1</source>
        <translation>UYGULAMA %1</translation>
    </message>
    <message>
        <source>Cache simulator.</source>
        <translation>Simülatör önbelleği.</translation>
    </message>
    <message>
        <source>Cache build React Native.</source>
        <translation>React Native derleme önbelleği.</translation>
    </message>
    <message>
        <source>Cache Adobe.</source>
        <translation>Adobe önbelleği.</translation>
    </message>
    <message>
        <source>Cache VS Code.</source>
        <translation>VS Code önbelleği.</translation>
    </message>
    <message>
        <source>Cache app Claude.</source>
        <translation>Claude uygulaması önbelleği.</translation>
    </message>
    <message>
        <source>Cache npm.</source>
        <translation>npm önbelleği.</translation>
    </message>
    <message>
        <source>Cache Python uv.</source>
        <translation>Python uv önbelleği.</translation>
    </message>
    <message>
        <source>Trace debug WorkBuddy.</source>
        <translation>WorkBuddy hata ayıklama izleri.</translation>
    </message>
    <message>
        <source>Credentials AWS.</source>
        <translation>AWS kimlik bilgileri.</translation>
    </message>
</context>
</TS>
