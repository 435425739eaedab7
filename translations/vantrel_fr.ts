<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="vi">
<context>
    <name>Vantrel</name>
    <message>
        <source>Huỷ</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Vidéo</translation>
    </message>
    <message>
        <source>Video cá nhân — xem lại trước khi xoá (chuyển vào Thùng rác).</source>
        <translation>Vidéo personnelle — à vérifier avant de supprimer (mise à la corbeille).</translation>
    </message>
    <message>
        <source>Bộ cài đặt</source>
        <translation>Programme d&apos;installation</translation>
    </message>
    <message>
        <source>Bộ cài; thường xoá được sau khi đã cài, tải lại được từ nhà phát hành.</source>
        <translation>Programme d&apos;installation&#xa0;; généralement sans risque à supprimer une fois installé, peut être téléchargé à nouveau auprès de l&apos;éditeur.</translation>
    </message>
    <message>
        <source>Nén</source>
        <translation>Archive</translation>
    </message>
    <message>
        <source>Tệp nén; kiểm tra đã giải nén/sao lưu chưa trước khi xoá.</source>
        <translation>Fichier compressé&#xa0;; vérifiez qu&apos;il a été extrait ou sauvegardé avant de le supprimer.</translation>
    </message>
    <message>
        <source>Disk image</source>
        <translation>Image disque</translation>
    </message>
    <message>
        <source>Ổ đĩa ảo/máy ảo; xoá là mất dữ liệu trong máy ảo — kiểm tra kỹ.</source>
        <translation>Disque virtuel/machine virtuelle&#xa0;; le supprimer fait perdre les données de la machine virtuelle — vérifiez attentivement.</translation>
    </message>
    <message>
        <source>Khác</source>
        <translation>Autre</translation>
    </message>
    <message>
        <source>Tệp cá nhân — không có quy tắc, hãy tự kiểm tra trước khi xoá (chuyển vào Thùng rác).</source>
        <translation>Fichier personnel — aucune règle ne s&apos;applique, vérifiez-le vous-même avant de le supprimer (mise à la corbeille).</translation>
    </message>
    <message>
        <source>Bộ nhớ đệm người dùng &amp; ứng dụng</source>
        <translation>Caches de l&apos;utilisateur et des applications</translation>
    </message>
    <message>
        <source>Dữ liệu lập trình viên &amp; Nhà phát triển</source>
        <translation>Données de développement</translation>
    </message>
    <message>
        <source>Nhật ký hệ thống &amp; Báo cáo lỗi</source>
        <translation>Journaux système et rapports de plantage</translation>
    </message>
    <message>
        <source>Tệp đính kèm Mail</source>
        <translation>Pièces jointes de courriels</translation>
    </message>
    <message>
        <source>Build Xcode trong /private/tmp</source>
        <translation>Fichiers temporaires et données de compilation dans /tmp</translation>
    </message>
    <message>
        <source>Thùng rác</source>
        <translation>Corbeille</translation>
    </message>
    <message>
        <source>Có thể tạo lại</source>
        <translation>Peut être recréé</translation>
    </message>
    <message>
        <source>CHẨN ĐOÁN</source>
        <translation>DIAGNOSTIC</translation>
    </message>
    <message>
        <source>TẢI LẠI ĐƯỢC</source>
        <translation>TÉLÉCHARGEABLE À NOUVEAU</translation>
    </message>
    <message>
        <source>NẰM NGOÀI THƯ MỤC HOME (~)</source>
        <translation>HORS DU DOSSIER PERSONNEL (~)</translation>
    </message>
    <message>
        <source>TÙY CHỌN CẦN TRỌNG</source>
        <translation>À MANIER AVEC PRÉCAUTION</translation>
    </message>
    <message>
        <source>Đã xoá vĩnh viễn ~%1</source>
        <translation>~%1 supprimés définitivement</translation>
    </message>
    <message>
        <source>Đã chuyển vào Thùng rác ~%1 (chỉ giải phóng chỗ khi dọn Thùng rác)</source>
        <translation>~%1 mis à la corbeille (l&apos;espace n&apos;est libéré qu&apos;une fois la corbeille vidée)</translation>
    </message>
    <message>
        <source>Không có mục nào được xử lý</source>
        <translation>Aucun élément n&apos;a été traité</translation>
    </message>
    <message>
        <source>dung lượng trống đo được %1 (macOS có thể cập nhật chậm)</source>
        <translation>espace libre mesuré %1 (le système peut le mettre à jour avec retard)</translation>
    </message>
    <message>
        <source>chỉ đọc (quyền %1)</source>
        <translation>lecture seule (droits d&apos;accès %1)</translation>
    </message>
    <message>
        <source>thuộc %1, không phải tài khoản của bạn</source>
        <translation>appartient à %1, pas à votre compte</translation>
    </message>
    <message>
        <source>tệp bị khoá (immutable)</source>
        <translation>le fichier est verrouillé (immuable)</translation>
    </message>
    <message>
        <source>+%1 macOS có thể giải phóng</source>
        <translation>+%1 que le système peut libérer</translation>
    </message>
    <message>
        <source>Tạm khoá vì có thể đang được dùng</source>
        <translation>Verrouillé pour l&apos;instant car peut-être en cours d&apos;utilisation</translation>
    </message>
    <message>
        <source>Đang xoá…</source>
        <translation>Suppression…</translation>
    </message>
    <message>
        <source>Chờ xoá</source>
        <translation>En attente de suppression</translation>
    </message>
    <message>
        <source>Mở trong Finder</source>
        <translation>Afficher dans le gestionnaire de fichiers</translation>
    </message>
    <message>
        <source>có thể cần cấp Full Disk Access</source>
        <translation>l&apos;accès en lecture au dossier peut être nécessaire</translation>
    </message>
    <message>
        <source>Không tìm thấy ứng dụng có tên tương ứng trong các thư mục đã kiểm tra. Dữ liệu này vẫn có thể đang được sử dụng; hãy kiểm tra trước khi chuyển vào Thùng rác.</source>
        <translation>Aucune application portant un nom correspondant n&apos;a été trouvée dans les dossiers vérifiés. Ces données sont peut-être encore utilisées&#xa0;; vérifiez-les avant de les mettre à la corbeille.</translation>
    </message>
    <message>
        <source>Gói Homebrew. Dọn bằng `brew autoremove` và `brew cleanup -s`, đừng xoá tay.</source>
        <translation>Paquets Homebrew. Nettoyez avec `brew autoremove` et `brew cleanup -s`&#xa0;; ne supprimez pas à la main.</translation>
    </message>
    <message>
        <source>Có thư mục chỉ đọc (%1) nên không xoá được; dùng công cụ tạo ra cache này để dọn.</source>
        <translation>Contient un dossier en lecture seule (%1) et ne peut donc pas être supprimé&#xa0;; nettoyez ce cache avec l&apos;outil qui l&apos;a créé.</translation>
    </message>
    <message>
        <source>Tình trạng dung lượng</source>
        <translation>État du stockage</translation>
    </message>
    <message>
        <source>Tổng quan ổ đĩa</source>
        <translation>Vue d&apos;ensemble du disque</translation>
    </message>
    <message>
        <source>Bản đồ dung lượng</source>
        <translation>Carte de l&apos;espace</translation>
    </message>
    <message>
        <source>Dọn dẹp rác hệ thống</source>
        <translation>Nettoyage du système</translation>
    </message>
    <message>
        <source>Tệp lớn</source>
        <translation>Fichiers volumineux</translation>
    </message>
    <message>
        <source>Tệp trùng lặp</source>
        <translation>Fichiers en double</translation>
    </message>
    <message>
        <source>Ứng dụng</source>
        <translation>Applications</translation>
    </message>
    <message>
        <source>Tối ưu</source>
        <translation>Optimiser</translation>
    </message>
    <message>
        <source>Hệ thống</source>
        <translation>Système</translation>
    </message>
    <message>
        <source>Giỏ chờ xoá</source>
        <translation>Panier de suppression</translation>
    </message>
    <message>
        <source>Chuyển “%1” sang ổ ngoài?</source>
        <translation>Déplacer «&#xa0;%1&#xa0;» vers un disque externe&#xa0;?</translation>
    </message>
    <message>
        <source>Dữ liệu sẽ được sao chép, kiểm tra nội dung rồi tạo liên kết tại vị trí cũ. Hãy thoát ứng dụng đang dùng thư mục trước khi tiếp tục.

Ổ ngoài phải luôn được kết nối khi sử dụng dữ liệu; một số ứng dụng không hỗ trợ liên kết này. Bản gốc được giữ làm backup, vì vậy chưa giải phóng dung lượng ổ chính. Bạn chỉ dọn backup sau khi đã kiểm tra ứng dụng hoạt động bình thường.</source>
        <translation>Les données seront copiées, leur contenu vérifié et un lien créé à l&apos;ancien emplacement. Quittez les applications qui utilisent le dossier avant de continuer.

Le disque externe doit rester branché tant que les données sont utilisées&#xa0;; certaines applications ne prennent pas en charge ce lien. L&apos;original est conservé comme sauvegarde, aucun espace n&apos;est donc encore libéré sur le disque principal. Ne nettoyez la sauvegarde qu&apos;après avoir vérifié que vos applications fonctionnent normalement.</translation>
    </message>
    <message>
        <source>Chọn thư mục đích…</source>
        <translation>Choisir le dossier de destination…</translation>
    </message>
    <message>
        <source>Chọn nơi lưu</source>
        <translation>Choisir</translation>
    </message>
    <message>
        <source>Bạn đã kiểm tra ứng dụng hoạt động bình thường?</source>
        <translation>Avez-vous vérifié que vos applications fonctionnent normalement&#xa0;?</translation>
    </message>
    <message>
        <source>Backup %1 sẽ được chuyển vào Thùng rác, vẫn lấy lại được. Chỉ giải phóng dung lượng sau khi dọn Thùng rác. Vantrel sẽ kiểm tra lại bản sao trước khi tiếp tục.</source>
        <translation>La sauvegarde %1 sera mise à la corbeille et pourra encore être récupérée. L&apos;espace n&apos;est libéré qu&apos;une fois la corbeille vidée. Vantrel vérifiera de nouveau la copie avant de continuer.</translation>
    </message>
    <message>
        <source>Chuyển backup vào Thùng rác</source>
        <translation>Mettre la sauvegarde à la corbeille</translation>
    </message>
    <message>
        <source>Thư mục này chứa một ổ đang được gắn bên trong; hãy tháo ổ đó trước khi chuyển.</source>
        <translation>Ce dossier contient un disque monté&#xa0;; démontez-le avant de déplacer le dossier.</translation>
    </message>
    <message>
        <source>Không thể chuyển thư mục vào bên trong chính nó.</source>
        <translation>Un dossier ne peut pas être déplacé dans lui-même.</translation>
    </message>
    <message>
        <source>Hãy chọn ổ ngoài; chuyển trong cùng ổ không giải phóng dung lượng.</source>
        <translation>Choisissez un disque externe&#xa0;; un déplacement sur le même disque ne libère aucun espace.</translation>
    </message>
    <message>
        <source>Không đọc được thông tin ổ đích.</source>
        <translation>Impossible de lire les informations du disque de destination.</translation>
    </message>
    <message>
        <source>Chỉ hỗ trợ ổ ext4, XFS, Btrfs hoặc F2FS (ext2, ext3 cũng được) để giữ quyền truy cập và liên kết; ổ FAT, exFAT, NTFS, ổ mạng và ổ FUSE không dùng được.</source>
        <translation>Seuls les disques ext4, XFS, Btrfs ou F2FS (ainsi que ext2 et ext3) conservent les droits d&apos;accès et les liens&#xa0;; les disques FAT, exFAT, NTFS, réseau et FUSE ne peuvent pas être utilisés.</translation>
    </message>
    <message>
        <source>Không xác minh được quyền ghi hoặc dung lượng ổ đích.</source>
        <translation>Impossible de vérifier l&apos;accès en écriture ou l&apos;espace libre sur le disque de destination.</translation>
    </message>
    <message>
        <source>Bạn không có quyền ghi vào thư mục đã chọn; hãy chọn một thư mục của bạn trên ổ ngoài.</source>
        <translation>Vous ne pouvez pas écrire dans le dossier choisi&#xa0;; choisissez un dossier qui vous appartient sur le disque externe.</translation>
    </message>
    <message>
        <source>Ổ đích không đủ chỗ.</source>
        <translation>Le disque de destination n&apos;a pas assez d&apos;espace.</translation>
    </message>
    <message>
        <source>Đích đã có thư mục cùng tên; hãy chọn vị trí khác.</source>
        <translation>La destination contient déjà un élément portant ce nom&#xa0;; choisissez un autre emplacement.</translation>
    </message>
    <message>
        <source>Sao chép thất bại; bản gốc chưa thay đổi.</source>
        <translation>La copie a échoué&#xa0;; l&apos;original est inchangé.</translation>
    </message>
    <message>
        <source>Đã dừng sao chép; bản gốc chưa thay đổi. Phần đã sao chép vẫn còn ở “%1”.</source>
        <translation>Copie arrêtée ; l&apos;original est inchangé. La partie déjà copiée se trouve toujours dans « %1 ».</translation>
    </message>
    <message>
        <source>Bản sao không khớp hoặc dữ liệu gốc đang thay đổi. Bản gốc được giữ nguyên.</source>
        <translation>La copie ne correspond pas, ou les données d&apos;origine sont en train de changer. L&apos;original est conservé tel quel.</translation>
    </message>
    <message>
        <source>Thư mục chứa tệp đặc biệt (FIFO/socket) không sao chép được: “%1”. Bản gốc được giữ nguyên.</source>
        <translation>Le dossier contient un fichier spécial (FIFO/socket) qui ne peut pas être copié&#xa0;: «&#xa0;%1&#xa0;». L&apos;original a été conservé.</translation>
    </message>
    <message>
        <source>Bản sao hoặc liên kết đã thay đổi. Giữ backup để bạn kiểm tra trong Finder.</source>
        <translation>La copie ou le lien a changé. La sauvegarde est conservée pour que vous puissiez la vérifier dans le gestionnaire de fichiers.</translation>
    </message>
    <message>
        <source>Không đọc được “%1”: %2.</source>
        <translation>Impossible de lire «&#xa0;%1&#xa0;»&#xa0;: %2.</translation>
    </message>
    <message>
        <source>Không chuyển được “%1”: %2.</source>
        <translation>Impossible de déplacer «&#xa0;%1&#xa0;»&#xa0;: %2.</translation>
    </message>
    <message>
        <source>Đang kiểm tra nội dung bản sao…</source>
        <translation>Vérification du contenu de la copie…</translation>
    </message>
    <message>
        <source>Đang cập nhật liên kết và giữ backup…</source>
        <translation>Mise à jour du lien, sauvegarde conservée…</translation>
    </message>
    <message>
        <source>Không tạo được liên kết tại “%1” (%2) và không đưa được thư mục về chỗ cũ (%3). Dữ liệu của bạn đang ở “%4”.</source>
        <translation>Impossible de créer le lien à «&#xa0;%1&#xa0;» (%2) ou de remettre le dossier en place (%3). Vos données se trouvent à «&#xa0;%4&#xa0;».</translation>
    </message>
    <message>
        <source>Không tạo được liên kết tại “%1”: %2.</source>
        <translation>Impossible de créer le lien à «&#xa0;%1&#xa0;»&#xa0;: %2.</translation>
    </message>
    <message>
        <source>Không đọc được liên kết “%1”: %2.</source>
        <translation>Impossible de lire le lien «&#xa0;%1&#xa0;»&#xa0;: %2.</translation>
    </message>
    <message>
        <source>Đang kiểm tra backup và bản sao…</source>
        <translation>Vérification de la sauvegarde et de la copie…</translation>
    </message>
    <message>
        <source>Không chuyển được “%1” vào Thùng rác: %2.</source>
        <translation>Impossible de mettre «&#xa0;%1&#xa0;» à la corbeille&#xa0;: %2.</translation>
    </message>
    <message>
        <source>nằm trong vùng không bao giờ được xoá</source>
        <translation>se trouve dans une zone qui n&apos;est jamais supprimée</translation>
    </message>
    <message>
        <source>đường dẫn nay dẫn ra ngoài thư mục nhà</source>
        <translation>le chemin mène désormais hors du dossier personnel</translation>
    </message>
    <message>
        <source>không còn tồn tại</source>
        <translation>n&apos;existe plus</translation>
    </message>
    <message>
        <source>đường dẫn đã trở thành liên kết tượng trưng nên không xoá nội dung</source>
        <translation>le chemin est devenu un lien symbolique, son contenu n&apos;a donc pas été supprimé</translation>
    </message>
    <message>
        <source>Cache build Xcode; lần build sau tự tạo lại (chậm hơn 1 lần).</source>
        <translation>Cache de compilation Xcode&#xa0;; la prochaine compilation le recrée (plus lente une fois).</translation>
    </message>
    <message>
        <source>Cache Interface Builder; tự sinh lại.</source>
        <translation>Cache d&apos;Interface Builder&#xa0;; régénéré automatiquement.</translation>
    </message>
    <message>
        <source>Symbol debug thiết bị; Xcode tải lại khi cắm máy.</source>
        <translation>Symboles de débogage des appareils&#xa0;; Xcode les télécharge à nouveau quand l&apos;appareil est connecté.</translation>
    </message>
    <message>
        <source>Cache pod đã tải; `pod install` sẽ tải lại.</source>
        <translation>Cache des pods téléchargés&#xa0;; `pod install` le télécharge à nouveau.</translation>
    </message>
    <message>
        <source>Cache package Yarn; tải lại khi install.</source>
        <translation>Cache des paquets Yarn&#xa0;; téléchargé à nouveau lors de l&apos;installation.</translation>
    </message>
    <message>
        <source>Cache tải Homebrew.</source>
        <translation>Cache des téléchargements Homebrew.</translation>
    </message>
    <message>
        <source>Cache binary tải về.</source>
        <translation>Cache de binaires téléchargés.</translation>
    </message>
    <message>
        <source>Cache shader/editor Godot (lần mở đầu chậm).</source>
        <translation>Cache de shaders/de l&apos;éditeur Godot (le premier lancement est plus lent).</translation>
    </message>
    <message>
        <source>Cache bản đồ Apple.</source>
        <translation>Cache des cartes.</translation>
    </message>
    <message>
        <source>Log ứng dụng.</source>
        <translation>Journaux des applications.</translation>
    </message>
    <message>
        <source>Cache chung của app.</source>
        <translation>Cache partagé des applications.</translation>
    </message>
    <message>
        <source>Cache Gradle (tải lại khi build Android).</source>
        <translation>Cache Gradle (téléchargé à nouveau lors d&apos;une compilation Android).</translation>
    </message>
    <message>
        <source>Chromium puppeteer; tải lại khi dùng.</source>
        <translation>Chromium de Puppeteer&#xa0;; téléchargé à nouveau à l&apos;utilisation.</translation>
    </message>
    <message>
        <source>Runtime Codex; tự tải lại (cần mạng, tắt Codex trước).</source>
        <translation>Environnement d&apos;exécution de Codex&#xa0;; téléchargé à nouveau automatiquement (nécessite une connexion réseau&#xa0;; quittez d&apos;abord Codex).</translation>
    </message>
    <message>
        <source>Cache package Dart/Flutter; `pub get` tải lại.</source>
        <translation>Cache des paquets Dart/Flutter&#xa0;; `pub get` le télécharge à nouveau.</translation>
    </message>
    <message>
        <source>Thùng rác của ổ hệ thống — xoá vĩnh viễn, kiểm tra trước nếu cần lấy lại file.</source>
        <translation>La corbeille de votre dossier personnel — son contenu est supprimé définitivement&#xa0;; vérifiez d&apos;abord si vous pourriez avoir besoin de récupérer un fichier.</translation>
    </message>
    <message>
        <source>Tệp đính kèm Mail đã mở; tải lại được từ máy chủ mail khi mở lại thư. Cần Full Disk Access. (Không đụng ~/Library/Mail.)</source>
        <translation>Pièces jointes ouvertes&#xa0;; téléchargées à nouveau depuis le serveur de messagerie lorsque le message est rouvert. Nécessite l&apos;accès en lecture à ce dossier. (Le dossier de messagerie lui-même n&apos;est pas modifié.)</translation>
    </message>
    <message>
        <source>Bản archive để upload/symbolicate crash; giữ bản mới nhất, xoá bản cũ.</source>
        <translation>Archives servant à envoyer/symboliser les plantages&#xa0;; gardez la plus récente, supprimez les anciennes.</translation>
    </message>
    <message>
        <source>Máy ảo iOS + dữ liệu app test; nên dùng `xcrun simctl delete unavailable`.</source>
        <translation>Simulateurs iOS + données des applications de test&#xa0;; utilisez plutôt `xcrun simctl delete unavailable`.</translation>
    </message>
    <message>
        <source>VM của Claude; tải lại được nhưng nặng, mất thời gian.</source>
        <translation>Machine virtuelle de Claude&#xa0;; peut être téléchargée à nouveau, mais elle est volumineuse et cela prend du temps.</translation>
    </message>
    <message>
        <source>Dữ liệu app Claude (session, cài đặt).</source>
        <translation>Données de l&apos;application Claude (sessions, paramètres).</translation>
    </message>
    <message>
        <source>Dữ liệu app Codex.</source>
        <translation>Données de l&apos;application Codex.</translation>
    </message>
    <message>
        <source>Lịch sử chat Codex; xoá là mất lịch sử.</source>
        <translation>Historique des conversations Codex&#xa0;; le supprimer fait perdre l&apos;historique.</translation>
    </message>
    <message>
        <source>Lịch sử chat Codex đã lưu trữ.</source>
        <translation>Historique archivé des conversations Codex.</translation>
    </message>
    <message>
        <source>Ảnh Codex sinh ra; có thể bạn còn dùng.</source>
        <translation>Images générées par Codex&#xa0;; vous les utilisez peut-être encore.</translation>
    </message>
    <message>
        <source>Cấu hình + lịch sử Codex.</source>
        <translation>Configuration et historique de Codex.</translation>
    </message>
    <message>
        <source>Workspace WorkBuddy; có thể chứa dữ liệu làm việc.</source>
        <translation>Espace de travail WorkBuddy&#xa0;; peut contenir des données de travail.</translation>
    </message>
    <message>
        <source>Binary công cụ; xoá thì phải cài lại.</source>
        <translation>Binaires d&apos;outils&#xa0;; les supprimer oblige à les réinstaller.</translation>
    </message>
    <message>
        <source>Log WorkBuddy; thường xoá được, trừ khi đang debug.</source>
        <translation>Journaux WorkBuddy&#xa0;; généralement sans risque à supprimer, sauf si vous êtes en train de déboguer.</translation>
    </message>
    <message>
        <source>Các bản Ruby; xoá sẽ hỏng CocoaPods/Fastlane nếu đang dựa vào.</source>
        <translation>Versions de Ruby&#xa0;; les supprimer casse CocoaPods/Fastlane s&apos;ils en dépendent.</translation>
    </message>
    <message>
        <source>File tải về; tự xem lại từng file.</source>
        <translation>Fichiers téléchargés&#xa0;; vérifiez chaque fichier vous-même.</translation>
    </message>
    <message>
        <source>Dữ liệu MS Office; chỉ xoá nếu đã gỡ Office.</source>
        <translation>Données MS Office&#xa0;; à supprimer uniquement si Office a été désinstallé.</translation>
    </message>
    <message>
        <source>Cache/media Telegram; xoá trong app Telegram gọn hơn.</source>
        <translation>Cache/médias de Telegram&#xa0;; il est plus propre de les supprimer depuis l&apos;application Telegram.</translation>
    </message>
    <message>
        <source>Gói Dart/Flutter global (gồm tool đã `pub global activate`).</source>
        <translation>Paquets Dart/Flutter globaux (y compris les outils de `pub global activate`).</translation>
    </message>
    <message>
        <source>Repo spec CocoaPods; tải lại được nhưng chậm.</source>
        <translation>Dépôt de specs CocoaPods&#xa0;; peut être téléchargé à nouveau, mais lentement.</translation>
    </message>
    <message>
        <source>Tài liệu cá nhân.</source>
        <translation>Documents personnels.</translation>
    </message>
    <message>
        <source>File trên Desktop.</source>
        <translation>Fichiers du bureau.</translation>
    </message>
    <message>
        <source>Ảnh / Photos Library.</source>
        <translation>Vos images.</translation>
    </message>
    <message>
        <source>Thư viện nhạc.</source>
        <translation>Bibliothèque musicale.</translation>
    </message>
    <message>
        <source>Mật khẩu &amp; chứng chỉ.</source>
        <translation>Mots de passe et certificats.</translation>
    </message>
    <message>
        <source>iCloud Drive; xoá là mất dữ liệu trên cloud.</source>
        <translation>Stockage en ligne&#xa0;; le supprimer fait perdre des données dans le cloud.</translation>
    </message>
    <message>
        <source>Hộp thư cục bộ.</source>
        <translation>Boîtes aux lettres locales.</translation>
    </message>
    <message>
        <source>Tin nhắn iMessage.</source>
        <translation>Messages iMessage.</translation>
    </message>
    <message>
        <source>Cài đặt của mọi ứng dụng.</source>
        <translation>Paramètres de toutes les applications.</translation>
    </message>
    <message>
        <source>Bookmark/lịch sử Safari.</source>
        <translation>Signets/historique de Safari.</translation>
    </message>
    <message>
        <source>Khoá SSH.</source>
        <translation>Clés SSH.</translation>
    </message>
    <message>
        <source>Khoá GPG.</source>
        <translation>Clés GPG.</translation>
    </message>
    <message>
        <source>Cấu hình công cụ dòng lệnh.</source>
        <translation>Paramètres de toutes les applications de bureau et des outils en ligne de commande.</translation>
    </message>
    <message>
        <source>Cấu hình, memory, lịch sử Claude Code.</source>
        <translation>Configuration, mémoire et historique de Claude Code.</translation>
    </message>
    <message>
        <source>Dữ liệu build Xcode trong /private/tmp. Xcode có thể tạo lại khi build.</source>
        <translation>Données de compilation Xcode dans /tmp. Xcode peut les recréer lors de la compilation.</translation>
    </message>
    <message>
        <source>Tệp tạm của bạn trong /private/tmp (macOS dọn khi khởi động lại); kiểm tra trước — chỉ chuyển vào Thùng rác.</source>
        <translation>Vos fichiers temporaires dans /tmp (le système les efface généralement au redémarrage)&#xa0;; vérifiez d&apos;abord — uniquement mis à la corbeille.</translation>
    </message>
    <message>
        <source> Tạm khoá vì thư mục có thể đang được dùng hoặc vừa thay đổi trong 15 phút qua.</source>
        <translation> Verrouillé pour l&apos;instant car le dossier est peut-être utilisé ou a été modifié au cours des 15 dernières minutes.</translation>
    </message>
    <message numerus="yes">
        <source>%n năm trước</source>
        <translation>
            <numerusform>il y a %n an</numerusform>
            <numerusform>il y a %n ans</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n tháng trước</source>
        <translation>
            <numerusform>il y a %n mois</numerusform>
            <numerusform>il y a %n mois</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n tuần trước</source>
        <translation>
            <numerusform>il y a %n semaine</numerusform>
            <numerusform>il y a %n semaines</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n ngày trước</source>
        <translation>
            <numerusform>il y a %n jour</numerusform>
            <numerusform>il y a %n jours</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n giờ trước</source>
        <translation>
            <numerusform>il y a %n heure</numerusform>
            <numerusform>il y a %n heures</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n phút trước</source>
        <translation>
            <numerusform>il y a %n minute</numerusform>
            <numerusform>il y a %n minutes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n giây trước</source>
        <translation>
            <numerusform>il y a %n seconde</numerusform>
            <numerusform>il y a %n secondes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>sau %n năm nữa</source>
        <translation>
            <numerusform>dans %n an</numerusform>
            <numerusform>dans %n ans</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>sau %n tháng nữa</source>
        <translation>
            <numerusform>dans %n mois</numerusform>
            <numerusform>dans %n mois</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>sau %n tuần nữa</source>
        <translation>
            <numerusform>dans %n semaine</numerusform>
            <numerusform>dans %n semaines</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>sau %n ngày nữa</source>
        <translation>
            <numerusform>dans %n jour</numerusform>
            <numerusform>dans %n jours</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>sau %n giờ nữa</source>
        <translation>
            <numerusform>dans %n heure</numerusform>
            <numerusform>dans %n heures</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>sau %n phút nữa</source>
        <translation>
            <numerusform>dans %n minute</numerusform>
            <numerusform>dans %n minutes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>sau %n giây nữa</source>
        <translation>
            <numerusform>dans %n seconde</numerusform>
            <numerusform>dans %n secondes</numerusform>
        </translation>
    </message>
    <message>
        <source>vừa xong</source>
        <translation>à l&apos;instant</translation>
    </message>
    <message>
        <source>AN TOÀN</source>
        <translation>SÛR</translation>
    </message>
    <message>
        <source>CÂN NHẮC</source>
        <translation>À VÉRIFIER</translation>
    </message>
    <message>
        <source>KHÔNG XOÁ</source>
        <translation>NE PAS SUPPRIMER</translation>
    </message>
    <message>
        <source>KHÔNG TẮT</source>
        <translation>NE PAS DÉSACTIVER</translation>
    </message>
    <message>
        <source>Cache build Xcode</source>
        <translation>Cache de compilation Xcode</translation>
    </message>
    <message>
        <source>Bản lưu trữ Xcode</source>
        <translation>Archives Xcode</translation>
    </message>
    <message>
        <source>Dữ liệu máy ảo iOS</source>
        <translation>Données des simulateurs iOS</translation>
    </message>
    <message>
        <source>Nhật ký ứng dụng</source>
        <translation>Journaux des applications</translation>
    </message>
    <message>
        <source>Bộ nhớ đệm</source>
        <translation>Cache</translation>
    </message>
    <message>
        <source>Thùng rác của ổ %1 — xoá vĩnh viễn.</source>
        <translation>Corbeille du disque %1 — supprimée définitivement.</translation>
    </message>
    <message>
        <source>Không đọc được mục “%1” trong cài đặt; giá trị cũ đã được cất sang “%2”.</source>
        <translation>Impossible de lire «&#xa0;%1&#xa0;» dans les paramètres&#xa0;; l&apos;ancienne valeur «&#xa0;%2&#xa0;» a été conservée.</translation>
    </message>
    <message>
        <source>Không đọc được %1; tệp cũ đã được cất sang %2.</source>
        <translation>Impossible de lire %1&#xa0;; l&apos;ancien fichier a été déplacé vers %2.</translation>
    </message>
    <message>
        <source>Không khởi chạy được quét tệp lớn. Hãy thử lại.</source>
        <translation>Impossible de lancer la recherche de fichiers volumineux. Veuillez réessayer.</translation>
    </message>
    <message>
        <source>Đang sao chép sang ổ ngoài…</source>
        <translation>Copie vers le disque externe…</translation>
    </message>
    <message>
        <source> Nếu bản sao đã được tạo ở %1, hãy kiểm tra trong Finder; Vantrel không tự xoá bản sao đó.</source>
        <translation> Si une copie a été créée à %1, vérifiez-la dans le gestionnaire de fichiers&#xa0;; Vantrel ne supprime pas cette copie lui-même.</translation>
    </message>
    <message>
        <source>Đã chuyển. Backup còn trên ổ chính nên chưa giải phóng dung lượng. Hãy kiểm tra ứng dụng trước khi dọn backup bên dưới.</source>
        <translation>Déplacé. La sauvegarde est toujours sur le disque principal, aucun espace n&apos;a donc encore été libéré. Vérifiez vos applications avant de nettoyer la sauvegarde ci-dessous.</translation>
    </message>
    <message>
        <source>Đã chuyển backup vào Thùng rác. Dọn Thùng rác khi bạn muốn giải phóng dung lượng.</source>
        <translation>La sauvegarde a été mise à la corbeille. Videz la corbeille quand vous voulez libérer l&apos;espace.</translation>
    </message>
    <message>
        <source>Đang dọn Thùng rác…</source>
        <translation>Vidage de la corbeille…</translation>
    </message>
    <message>
        <source>Đang có một thay đổi tệp khác chạy; hãy thử lại khi nó xong.</source>
        <translation>Une autre modification de fichiers est en cours ; réessayez quand elle sera terminée.</translation>
    </message>
    <message>
        <source>Khác (%1)</source>
        <translation>Autre (%1)</translation>
    </message>
    <message>
        <source>Đã trong giỏ</source>
        <translation>Dans le panier</translation>
    </message>
    <message>
        <source>Thư mục</source>
        <translation>Dossier</translation>
    </message>
    <message>
        <source>Gói</source>
        <translation>Paquet</translation>
    </message>
    <message>
        <source>Tệp AppImage: gỡ = chuyển tệp vào Thùng rác.</source>
        <translation>Fichier AppImage&#xa0;: la désinstallation met le fichier à la corbeille.</translation>
    </message>
    <message>
        <source>Thư mục ứng dụng: gỡ = chuyển cả thư mục vào Thùng rác.</source>
        <translation>Dossier d&apos;application&#xa0;: la désinstallation met tout le dossier à la corbeille.</translation>
    </message>
    <message>
        <source>Flatpak %1: gỡ bằng Flatpak (không qua Thùng rác).</source>
        <translation>Flatpak %1&#xa0;: supprimé avec Flatpak (sans passer par la corbeille).</translation>
    </message>
    <message>
        <source>Gói %1 của hệ thống: Vantrel không tự gỡ. Lệnh gỡ: %2</source>
        <translation>Paquet système %1&#xa0;: Vantrel ne le supprime pas. Commande pour le supprimer&#xa0;: %2</translation>
    </message>
    <message>
        <source>Snap %1: Vantrel không tự gỡ. Lệnh gỡ: %2</source>
        <translation>Snap %1&#xa0;: Vantrel ne le supprime pas. Commande pour le supprimer&#xa0;: %2</translation>
    </message>
    <message>
        <source>Không rõ cách cài: Vantrel không gỡ ứng dụng này.</source>
        <translation>Installation inconnue&#xa0;: Vantrel ne désinstalle pas cette application.</translation>
    </message>
    <message>
        <source>Ổ NGOÀI · %1</source>
        <translation>EXTERNE · %1</translation>
    </message>
    <message>
        <source>Mở cuối: </source>
        <translation>Dernière ouverture&#xa0;: </translation>
    </message>
    <message>
        <source>Chưa đo đầy đủ</source>
        <translation>Mesure incomplète</translation>
    </message>
    <message>
        <source>Tất cả</source>
        <translation>Toutes</translation>
    </message>
    <message>
        <source>Chưa dùng (&gt;6 tháng)</source>
        <translation>Inutilisées (&gt; 6 mois)</translation>
    </message>
    <message>
        <source>Còn sót</source>
        <translation>Restes</translation>
    </message>
    <message>
        <source>Theo nhà phát hành</source>
        <translation>Par éditeur</translation>
    </message>
    <message>
        <source>Chưa yêu cầu ứng dụng thoát được. Hãy lưu tài liệu, thoát app rồi thử lại.</source>
        <translation>Impossible de demander à l&apos;application de quitter. Enregistrez vos documents, quittez l&apos;application, puis réessayez.</translation>
    </message>
    <message>
        <source>Đang chờ %1 đóng. Nếu app hỏi lưu tài liệu, hãy hoàn tất trong app đó.</source>
        <translation>En attente de la fermeture de %1. Si l&apos;application demande d&apos;enregistrer des documents, terminez cela dans l&apos;application.</translation>
    </message>
    <message>
        <source>Đã yêu cầu %1 dừng; ứng dụng không thể hỏi lưu tài liệu nên dữ liệu chưa lưu có thể mất. Đang chờ ứng dụng đóng…</source>
        <translation>Arrêt demandé à %1&#xa0;; l&apos;application ne peut pas proposer d&apos;enregistrer les documents, le travail non enregistré peut donc être perdu. En attente de la fermeture de l&apos;application…</translation>
    </message>
    <message>
        <source>Chưa tiếp tục gỡ. Ứng dụng có thể vẫn đang chờ lưu tài liệu; hãy kiểm tra rồi thử lại.</source>
        <translation>Désinstallation interrompue. L&apos;application attend peut-être encore l&apos;enregistrement de documents&#xa0;; vérifiez-la, puis réessayez.</translation>
    </message>
    <message>
        <source>Đã dừng chờ. Ứng dụng chưa bị gỡ; yêu cầu thoát đã gửi không thể thu hồi.</source>
        <translation>Attente arrêtée. L&apos;application n&apos;a pas été désinstallée&#xa0;; la demande de fermeture déjà envoyée ne peut pas être annulée.</translation>
    </message>
    <message>
        <source>%1 đang chạy</source>
        <translation>%1 est en cours d&apos;exécution</translation>
    </message>
    <message>
        <source>Cần thoát ứng dụng trước khi gỡ. Thoát ngay? (dữ liệu chưa lưu trong ứng dụng có thể mất)</source>
        <translation>L&apos;application doit être quittée avant d&apos;être désinstallée. Quitter maintenant&#xa0;? (les données non enregistrées dans l&apos;application peuvent être perdues)</translation>
    </message>
    <message>
        <source>Thoát và tiếp tục…</source>
        <translation>Quitter et continuer…</translation>
    </message>
    <message>
        <source>Gỡ %1?</source>
        <translation>Désinstaller %1&#xa0;?</translation>
    </message>
    <message>
        <source>Gỡ</source>
        <translation>Désinstaller</translation>
    </message>
    <message>
        <source>Chuyển tệp liên quan</source>
        <translation>Déplacer les fichiers associés</translation>
    </message>
    <message>
        <source> %1 là một liên kết: chỉ liên kết vào Thùng rác, còn thư mục thật %2 vẫn giữ nguyên và không giải phóng chỗ.</source>
        <translation> %1 est un lien&#xa0;: seul le lien va à la corbeille&#xa0;; le vrai dossier %2 reste tel quel et aucun espace n&apos;est libéré.</translation>
    </message>
    <message>
        <source>Đang gỡ %1…</source>
        <translation>Désinstallation de %1…</translation>
    </message>
    <message>
        <source>Đang chuyển %1 vào Thùng rác…</source>
        <translation>Mise à la corbeille de %1…</translation>
    </message>
    <message>
        <source>Không gỡ được %1 bằng Flatpak. Dữ liệu liên quan chưa bị thay đổi. %2</source>
        <translation>Impossible de désinstaller %1 avec Flatpak. Les données associées n&apos;ont pas été modifiées. %2</translation>
    </message>
    <message>
        <source>Không gỡ được %1. Dữ liệu liên quan chưa bị thay đổi. Hãy mở ứng dụng trong Finder và kiểm tra quyền truy cập. %2</source>
        <translation>Impossible de désinstaller %1. Les données associées n&apos;ont pas été modifiées. Ouvrez le dossier de l&apos;application dans le gestionnaire de fichiers et vérifiez ses droits d&apos;accès. %2</translation>
    </message>
    <message>
        <source>Đây là dữ liệu đoán là còn sót — bạn đã xem lý do từng mục chưa? Vẫn lấy lại được từ Thùng rác.</source>
        <translation>On suppose seulement que ces données sont des restes — avez-vous lu la raison donnée pour chaque élément&#xa0;? Elles peuvent encore être récupérées depuis la corbeille.</translation>
    </message>
    <message>
        <source>Chuyển</source>
        <translation>Déplacer</translation>
    </message>
    <message>
        <source>Đang chuyển dữ liệu còn sót vào Thùng rác…</source>
        <translation>Mise à la corbeille des données résiduelles…</translation>
    </message>
    <message>
        <source>CÒN SÓT?</source>
        <translation>RESTE&#xa0;?</translation>
    </message>
    <message>
        <source>Application Support không khớp app nào đã cài — có thể còn sót sau khi gỡ.</source>
        <translation>Données d&apos;application ne correspondant à aucune application installée — peut-être un reste de désinstallation.</translation>
    </message>
    <message>
        <source>Cache của app không còn cài.</source>
        <translation>Cache d&apos;une application qui n&apos;est plus installée.</translation>
    </message>
    <message>
        <source>Tệp cài đặt của app không còn cài.</source>
        <translation>Paramètres d&apos;une application qui n&apos;est plus installée.</translation>
    </message>
    <message>
        <source>Dữ liệu sandbox của app không còn cài — kiểm tra nếu app từng lưu tài liệu.</source>
        <translation>Données de bac à sable d&apos;une application qui n&apos;est plus installée — vérifiez-les si l&apos;application enregistrait des documents.</translation>
    </message>
    <message>
        <source>Trạng thái cửa sổ của app không còn cài.</source>
        <translation>État des fenêtres d&apos;une application qui n&apos;est plus installée.</translation>
    </message>
    <message>
        <source>Dữ liệu &amp; cài đặt của app; mất khi gỡ (cài lại sẽ như mới).</source>
        <translation>Données et paramètres de l&apos;application&#xa0;; perdus à la suppression (une réinstallation repart de zéro).</translation>
    </message>
    <message>
        <source>Cache của app; xoá được khi đã gỡ app.</source>
        <translation>Cache de l&apos;application&#xa0;; peut être supprimé une fois l&apos;application désinstallée.</translation>
    </message>
    <message>
        <source>Log của app.</source>
        <translation>Journaux de l&apos;application.</translation>
    </message>
    <message>
        <source>Dữ liệu sandbox của app — có thể chứa tài liệu tạo trong app, hãy kiểm tra.</source>
        <translation>Données de bac à sable de l&apos;application — peuvent contenir des documents créés dans l&apos;application&#xa0;; vérifiez-les.</translation>
    </message>
    <message>
        <source>Tiến trình nền tự chạy khi đăng nhập của app; nên gỡ cùng app.</source>
        <translation>Processus d&apos;arrière-plan de l&apos;application lancé à la connexion&#xa0;; à supprimer de préférence avec l&apos;application.</translation>
    </message>
    <message>
        <source>Tệp cài đặt của app; chỉ có ích nếu cài lại.</source>
        <translation>Fichier de paramètres de l&apos;application&#xa0;; utile seulement en cas de réinstallation.</translation>
    </message>
    <message>
        <source>Cài đặt theo máy của app.</source>
        <translation>Paramètres de l&apos;application propres à cet ordinateur.</translation>
    </message>
    <message>
        <source>Dữ liệu dùng chung giữa các app cùng hãng; bỏ chọn nếu còn app khác của hãng này.</source>
        <translation>Données partagées par les applications d&apos;un même éditeur&#xa0;; désélectionnez-les si une autre application de cet éditeur reste installée.</translation>
    </message>
    <message>
        <source>Trạng thái cửa sổ đã lưu.</source>
        <translation>État des fenêtres enregistré.</translation>
    </message>
    <message>
        <source>Cookie/dữ liệu web của app.</source>
        <translation>Cookies/données web de l&apos;application.</translation>
    </message>
    <message>
        <source>Dữ liệu WebKit của app.</source>
        <translation>Données WebKit de l&apos;application.</translation>
    </message>
    <message>
        <source>Cookie của app.</source>
        <translation>Cookies de l&apos;application.</translation>
    </message>
    <message>
        <source>Vị trí của ứng dụng đã thay đổi.</source>
        <translation>L&apos;emplacement de l&apos;application a changé.</translation>
    </message>
    <message>
        <source>Flatpak vẫn còn thấy ứng dụng sau khi gỡ.</source>
        <translation>Flatpak trouve encore l&apos;application après sa désinstallation.</translation>
    </message>
    <message>
        <source>Không rõ ứng dụng được cài bằng cách nào.</source>
        <translation>On ne sait pas comment l&apos;application a été installée.</translation>
    </message>
    <message>
        <source>Không rõ</source>
        <translation>Inconnu</translation>
    </message>
    <message>
        <source>Chọn</source>
        <translation>Choisir</translation>
    </message>
    <message>
        <source>Đã dừng tìm trùng lặp.</source>
        <translation>Recherche de doublons arrêtée.</translation>
    </message>
    <message>
        <source>Không duyệt hết được thư mục (quá sâu hoặc thiếu tài nguyên); có thể còn bản trùng chưa tìm thấy.</source>
        <translation>Le dossier n&apos;a pas pu être parcouru entièrement (trop profond ou ressources insuffisantes)&#xa0;; certains doublons n&apos;ont peut-être pas été trouvés.</translation>
    </message>
    <message>
        <source>Mỗi nhóm cần giữ ít nhất một bản.</source>
        <translation>Chaque groupe doit conserver au moins une copie.</translation>
    </message>
    <message>
        <source>Chuyển khoảng %1 vào Thùng rác. Kiểm tra lại bản giữ trước khi xử lý. Chỉ giải phóng chỗ sau khi dọn Thùng rác.</source>
        <translation>Met environ %1 à la corbeille. Vérifiez les copies que vous conservez avant de continuer. L&apos;espace n&apos;est libéré qu&apos;une fois la corbeille vidée.</translation>
    </message>
    <message>
        <source>Chuyển vào Thùng rác</source>
        <translation>Mettre à la corbeille</translation>
    </message>
    <message>
        <source>Đang kiểm tra lại nội dung trước khi chuyển vào Thùng rác…</source>
        <translation>Nouvelle vérification du contenu avant la mise à la corbeille…</translation>
    </message>
    <message>
        <source>hệ thống</source>
        <translation>système</translation>
    </message>
    <message>
        <source>PID %1 · không phản hồi</source>
        <translation>PID %1 · ne répond pas</translation>
    </message>
    <message>
        <source>

Dịch vụ hệ thống: macOS sẽ hỏi mật khẩu quản trị (Vantrel không thấy mật khẩu).
Lệnh sẽ chạy:
</source>
        <translation>

Service système&#xa0;: polkit demandera un mot de passe administrateur (Vantrel ne le voit jamais).
Commande à exécuter&#xa0;:
</translation>
    </message>
    <message>
        <source>Tắt</source>
        <translation>Désactiver</translation>
    </message>
    <message>
        <source>
Dịch vụ sẽ dừng ngay và không tự chạy khi đăng nhập; bật lại được bất cứ lúc nào.</source>
        <translation>
Le service s&apos;arrête maintenant et ne démarre plus à la connexion&#xa0;; vous pouvez le réactiver à tout moment.</translation>
    </message>
    <message>
        <source>Bật</source>
        <translation>Activer</translation>
    </message>
    <message>
        <source>Gỡ %1 khỏi Login Items?</source>
        <translation>Retirer %1 des applications au démarrage&#xa0;?</translation>
    </message>
    <message>
        <source>App không bị xoá, chỉ không tự mở khi đăng nhập. macOS có thể hỏi quyền Automation lần đầu.</source>
        <translation>L&apos;application n&apos;est pas supprimée, elle ne s&apos;ouvre simplement plus à la connexion&#xa0;: l&apos;entrée est masquée par une copie dans ~/.config/autostart.</translation>
    </message>
    <message>
        <source>Buộc thoát</source>
        <translation>Forcer à quitter</translation>
    </message>
    <message>
        <source>Thoát</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Buộc thoát ngay — dữ liệu chưa lưu sẽ mất.</source>
        <translation>Forcer à quitter maintenant — les données non enregistrées seront perdues.</translation>
    </message>
    <message>
        <source>App sẽ được yêu cầu thoát (có thể hỏi lưu tài liệu).</source>
        <translation>L&apos;application sera invitée à quitter (elle peut proposer d&apos;enregistrer les documents).</translation>
    </message>
    <message>
        <source>Login Items</source>
        <translation>Applications au démarrage</translation>
    </message>
    <message>
        <source>Launch Agents</source>
        <translation>Services d&apos;arrière-plan</translation>
    </message>
    <message>
        <source>Ứng dụng treo</source>
        <translation>Applications qui ne répondent pas</translation>
    </message>
    <message>
        <source>Tiêu tốn tài nguyên</source>
        <translation>Plus gros consommateurs de ressources</translation>
    </message>
    <message>
        <source>Đã huỷ — không thay đổi gì.</source>
        <translation>Annulé — rien n&apos;a été modifié.</translation>
    </message>
    <message>
        <source>Đã tắt %1 (không tự chạy lại khi khởi động).</source>
        <translation>%1 désactivé (il ne se lancera plus au démarrage).</translation>
    </message>
    <message>
        <source>Đã tắt %1.</source>
        <translation>%1 désactivé.</translation>
    </message>
    <message>
        <source>Đã bật lại %1.</source>
        <translation>%1 réactivé.</translation>
    </message>
    <message>
        <source>Không thực hiện được %1: %2. Có thể sao chép lệnh và tự chạy trong Terminal.</source>
        <translation>Impossible de modifier %1&#xa0;: %2. Vous pouvez copier la commande et l&apos;exécuter vous-même dans un terminal.</translation>
    </message>
    <message>
        <source>Chưa hoàn tất thay đổi %1. Một phần cài đặt có thể đã được áp dụng; hãy kiểm tra trạng thái vừa tải lại.</source>
        <translation>La modification de %1 n&apos;a pas abouti. Elle a peut-être été appliquée en partie&#xa0;; vérifiez l&apos;état qui vient d&apos;être rechargé.</translation>
    </message>
    <message>
        <source>Gỡ lỗi: %1 — dùng System Settings → Login Items.</source>
        <translation>Échec du retrait&#xa0;: %1 — utilisez les paramètres des applications au démarrage de votre bureau.</translation>
    </message>
    <message>
        <source>Đã gỡ %1 khỏi Login Items (app vẫn còn).</source>
        <translation>%1 a été retiré des applications au démarrage (l&apos;application reste installée).</translation>
    </message>
    <message>
        <source>Đã yêu cầu %1 dừng; ứng dụng không thể hỏi lưu tài liệu nên dữ liệu chưa lưu có thể mất.</source>
        <translation>Arrêt demandé à %1&#xa0;; l&apos;application ne peut pas proposer d&apos;enregistrer ses documents, le travail non enregistré peut donc être perdu.</translation>
    </message>
    <message>
        <source>Đã chép lệnh</source>
        <translation>Commande copiée</translation>
    </message>
    <message>
        <source>Sao chép lệnh sudo</source>
        <translation>Copier la commande sudo</translation>
    </message>
    <message>
        <source>SSH agent — git/ssh cần để dùng khoá.</source>
        <translation>Agent SSH — git/ssh en ont besoin pour utiliser vos clés.</translation>
    </message>
    <message>
        <source>Cho phép truy cập không giám sát; tắt nếu không cần người khác điều khiển máy.</source>
        <translation>Permet l&apos;accès sans surveillance&#xa0;; désactivez-le sauf si d&apos;autres personnes doivent contrôler cet ordinateur.</translation>
    </message>
    <message>
        <source>Chưa phân loại — tra tên trước khi tắt.</source>
        <translation>Non classé — renseignez-vous sur ce nom avant de le désactiver.</translation>
    </message>
    <message>
        <source>Chip</source>
        <translation>Processeur</translation>
    </message>
    <message>
        <source>%1 (%2 hiệu năng + %3 tiết kiệm)</source>
        <translation>%1 (%2 cœurs de performance + %3 cœurs à haute efficacité)</translation>
    </message>
    <message>
        <source>Nhân CPU</source>
        <translation>Cœurs CPU</translation>
    </message>
    <message>
        <source>Bộ nhớ</source>
        <translation>Mémoire</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Modèle</translation>
    </message>
    <message>
        <source>Hệ điều hành</source>
        <translation>Système d&apos;exploitation</translation>
    </message>
    <message>
        <source>Màn hình</source>
        <translation>Écran</translation>
    </message>
    <message>
        <source>Đang sạc</source>
        <translation>En charge</translation>
    </message>
    <message>
        <source>Cắm sạc, không sạc</source>
        <translation>Branché, pas en charge</translation>
    </message>
    <message>
        <source>Dùng pin</source>
        <translation>Sur batterie</translation>
    </message>
    <message>
        <source>Trạng thái</source>
        <translation>État</translation>
    </message>
    <message>
        <source>Số lần sạc</source>
        <translation>Cycles de charge</translation>
    </message>
    <message>
        <source>Dung lượng tối đa</source>
        <translation>Capacité maximale</translation>
    </message>
    <message>
        <source>%1%</source>
        <translation>%1&#xa0;%</translation>
    </message>
    <message>
        <source>Bình thường</source>
        <translation>Normale</translation>
    </message>
    <message>
        <source>Hơi nóng</source>
        <translation>Tiède</translation>
    </message>
    <message>
        <source>Nóng</source>
        <translation>Chaude</translation>
    </message>
    <message>
        <source>Rất nóng</source>
        <translation>Très chaude</translation>
    </message>
    <message>
        <source>Nguy cấp</source>
        <translation>Critique</translation>
    </message>
    <message>
        <source>Cảnh báo</source>
        <translation>Avertissement</translation>
    </message>
    <message>
        <source>Đã hơn 1 tuần chưa khởi động lại — nên restart để giải phóng bộ nhớ và áp dụng cập nhật.</source>
        <translation>Pas redémarré depuis plus d&apos;une semaine — redémarrez pour libérer de la mémoire et appliquer les mises à jour.</translation>
    </message>
    <message>
        <source>Ổn — không cần khởi động lại.</source>
        <translation>Tout va bien — aucun redémarrage nécessaire.</translation>
    </message>
    <message>
        <source> Restart cũng giải phóng %1 swap trên ổ.</source>
        <translation> Un redémarrage libère aussi %1 de mémoire d&apos;échange sur le disque.</translation>
    </message>
    <message>
        <source>Swap đang chiếm %1 trên ổ — khởi động lại để giải phóng.</source>
        <translation>La mémoire d&apos;échange occupe %1 sur le disque — redémarrez pour la libérer.</translation>
    </message>
    <message>
        <source>%1 ngày %2 giờ</source>
        <translation>%1 j %2 h</translation>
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
        <translation>libre / %1</translation>
    </message>
    <message>
        <source>ÁP LỰC: %1</source>
        <translation>PRESSION&#xa0;: %1</translation>
    </message>
    <message>
        <source>Swap: %1 trên ổ · đang dùng %2</source>
        <translation>Mémoire d&apos;échange&#xa0;: %1 sur le disque · %2 utilisés</translation>
    </message>
    <message>
        <source>Swap lớn: RAM thiếu nên macOS ghi ra ổ. Không xoá tay được — khởi động lại máy để giải phóng, hoặc thoát ứng dụng nặng ở %1 → %2.</source>
        <translation>Mémoire d&apos;échange importante&#xa0;: la mémoire a manqué, Linux l&apos;a donc écrite sur le disque. Elle ne peut pas être supprimée à la main — redémarrez l&apos;ordinateur pour la libérer, ou quittez les applications gourmandes dans %1 → %2.</translation>
    </message>
    <message>
        <source>Cần giải phóng RAM: thoát ứng dụng ở trang %1 → %2.</source>
        <translation>Pour libérer de la mémoire, quittez des applications dans la page %1 → %2.</translation>
    </message>
    <message>
        <source>Rảnh %1%</source>
        <translation>Inactif %1&#xa0;%</translation>
    </message>
    <message>
        <source>Load trung bình: %1 · %2 · %3 (1/5/15 phút, %4 lõi)</source>
        <translation>Charge moyenne&#xa0;: %1 · %2 · %3 (1/5/15 minutes, %4 cœurs)</translation>
    </message>
    <message>
        <source>NHIỆT: %1</source>
        <translation>TEMPÉRATURE&#xa0;: %1</translation>
    </message>
    <message>
        <source>Không đọc được cảm biến — hiện trạng thái nhiệt của macOS.</source>
        <translation>Aucun capteur n&apos;a pu être lu — affichage de l&apos;état thermique du système.</translation>
    </message>
    <message>
        <source>Nhiệt độ = cao nhất các cảm biến lõi CPU. Xanh &lt;80°C · vàng 80–90 · đỏ ≥90. macOS: %1.</source>
        <translation>Température = le capteur de cœur CPU le plus élevé. Vert &lt; 80 °C · jaune 80–90 · rouge ≥ 90. Système&#xa0;: %1.</translation>
    </message>
    <message>
        <source>Đang dọn…</source>
        <translation>Vidage…</translation>
    </message>
    <message>
        <source>Chưa đọc đầy đủ</source>
        <translation>Lecture incomplète</translation>
    </message>
    <message>
        <source>Đang tính…</source>
        <translation>Mesure…</translation>
    </message>
    <message>
        <source>Trống</source>
        <translation>Vide</translation>
    </message>
    <message>
        <source>%1 dùng · %2 trống</source>
        <translation>%1 utilisés · %2 libres</translation>
    </message>
    <message>
        <source>Không tháo được %1: %2 (có app đang dùng ổ?)</source>
        <translation>Impossible d&apos;éjecter %1&#xa0;: %2 (une application utilise-t-elle le disque&#xa0;?)</translation>
    </message>
    <message>
        <source>Đã tháo %1.</source>
        <translation>%1 éjecté.</translation>
    </message>
    <message>
        <source>Ổ đĩa sắp đầy</source>
        <translation>Disque presque plein</translation>
    </message>
    <message>
        <source>Ổ đĩa còn ít chỗ</source>
        <translation>Espace disque bientôt insuffisant</translation>
    </message>
    <message>
        <source>%1 còn %2 trống (%3%). Bấm để mở Dọn dẹp.</source>
        <translation>%1 a %2 d&apos;espace libre (%3&#xa0;%). Cliquez pour ouvrir Nettoyage.</translation>
    </message>
    <message>
        <source>Đã đến lúc dọn Thùng rác!</source>
        <translation>Il est temps de vider la corbeille&#xa0;!</translation>
    </message>
    <message>
        <source>Thùng rác đang chiếm %1, vượt giới hạn %2 GB bạn đặt.</source>
        <translation>La corbeille occupe %1, au-delà de la limite de %2 GB que vous avez fixée.</translation>
    </message>
    <message>
        <source>Đã lâu chưa kiểm tra ổ đĩa</source>
        <translation>Disque non vérifié depuis un moment</translation>
    </message>
    <message>
        <source>Lần quét gần nhất cách đây %1 ngày. Bấm để xem dung lượng tăng ở đâu.</source>
        <translation>La dernière analyse remonte à %1 jours. Cliquez pour voir où l&apos;espace occupé a augmenté.</translation>
    </message>
    <message>
        <source>CPU rất nóng</source>
        <translation>CPU très chaud</translation>
    </message>
    <message>
        <source>CPU nóng</source>
        <translation>CPU chaud</translation>
    </message>
    <message>
        <source>Nhiệt độ CPU %1°C. Bấm để xem ứng dụng dùng nhiều tài nguyên.</source>
        <translation>Température du CPU&#xa0;: %1 °C. Cliquez pour voir les applications qui utilisent le plus de ressources.</translation>
    </message>
    <message>
        <source>%1 còn %2 trống / %3.</source>
        <translation>%1 a %2 d&apos;espace libre sur %3.</translation>
    </message>
    <message>
        <source>Thoát %1?</source>
        <translation>Quitter %1&#xa0;?</translation>
    </message>
    <message>
        <source>Xoá VĨNH VIỄN nội dung:
</source>
        <translation>Supprimer DÉFINITIVEMENT le contenu de&#xa0;:
</translation>
    </message>
    <message>
        <source>
Không lấy lại được.</source>
        <translation>
Cette action est irréversible.</translation>
    </message>
    <message>
        <source>Xoá vĩnh viễn</source>
        <translation>Supprimer définitivement</translation>
    </message>
    <message>
        <source>Tháo %1?</source>
        <translation>Éjecter %1&#xa0;?</translation>
    </message>
    <message>
        <source>%1 trống / %2</source>
        <translation>%1 libres / %2</translation>
    </message>
    <message>
        <source>%1 trống · áp lực %2</source>
        <translation>%1 libres · pression %2</translation>
    </message>
    <message>
        <source>Swap %1 trên ổ — restart để giải phóng</source>
        <translation>Mémoire d&apos;échange&#xa0;: %1 sur le disque — redémarrez pour la libérer</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>%1% tải</source>
        <translation>Charge %1&#xa0;%</translation>
    </message>
    <message>
        <source> — nên khởi động lại</source>
        <translation> — redémarrage conseillé</translation>
    </message>
    <message>
        <source>↓ %1   ↑ %2</source>
        <translation>↓ %1   ↑ %2</translation>
    </message>
    <message>
        <source>Chưa quét rác</source>
        <translation>Aucune analyse pour l&apos;instant</translation>
    </message>
    <message>
        <source>Dọn tới %1 rác an toàn</source>
        <translation>Jusqu&apos;à %1 de fichiers inutiles sûrs à nettoyer</translation>
    </message>
    <message>
        <source>
---
Tạo bởi Vantrel. Mức AN TOÀN: xoá nội dung vĩnh viễn; CÂN NHẮC: chỉ chuyển vào Thùng rác; KHÔNG XOÁ: khoá.
</source>
        <translation>
---
Créé par Vantrel. Niveau SÛR&#xa0;: contenu supprimé définitivement&#xa0;; À VÉRIFIER&#xa0;: uniquement mis à la corbeille&#xa0;; NE PAS SUPPRIMER&#xa0;: verrouillé.
</translation>
    </message>
    <message>
        <source># Báo cáo Vantrel — %1

</source>
        <translation># Rapport Vantrel — %1

</translation>
    </message>
    <message>
        <source>## Ổ đĩa

- %1: %2 dùng / %3, trống %4
</source>
        <translation>## Disque

- %1&#xa0;: %2 utilisés / %3, %4 libres
</translation>
    </message>
    <message>
        <source>- Cập nhật dung lượng: %1
</source>
        <translation>- Espace mis à jour&#xa0;: %1
</translation>
    </message>
    <message>
        <source>Chưa đo</source>
        <translation>Non mesuré</translation>
    </message>
    <message>
        <source>- Các phần dưới được thu thập ở những thời điểm riêng, không phải một ảnh chụp đồng thời.
</source>
        <translation>- Les sections ci-dessous ont été relevées à des moments différents, pas en un seul instantané.
</translation>
    </message>
    <message>
        <source>- Thay đổi dung lượng trống %1 ngày: %2%3
</source>
        <translation>- Variation de l&apos;espace libre sur %1 jours&#xa0;: %2%3
</translation>
    </message>
    <message>
        <source>- %1 (%2): trống %3 / %4
</source>
        <translation>- %1 (%2)&#xa0;: %3 libres / %4
</translation>
    </message>
    <message>
        <source>
## Phân loại theo quy tắc</source>
        <translation>
## Classement par règle</translation>
    </message>
    <message>
        <source> (chưa quét)</source>
        <translation> (non analysé)</translation>
    </message>
    <message>
        <source> (quét %1, ngưỡng ≥ %2 MB)</source>
        <translation> (analysé %1, seuil ≥ %2 MB)</translation>
    </message>
    <message>
        <source>

| Mức | Tổng |
|---|---|
</source>
        <translation>

| Niveau | Total |
|---|---|
</translation>
    </message>
    <message>
        <source>Chưa quét</source>
        <translation>Non analysé</translation>
    </message>
    <message>
        <source>
### %1

| Đường dẫn | Dung lượng | Lý do |
|---|---|---|
</source>
        <translation>
### %1

| Chemin | Taille | Raison |
|---|---|---|
</translation>
    </message>
    <message>
        <source> (còn sót?)</source>
        <translation> (reste&#xa0;?)</translation>
    </message>
    <message>
        <source>
## Tệp lớn
</source>
        <translation>
## Fichiers volumineux
</translation>
    </message>
    <message>
        <source>Đang quét lại; phần dưới là kết quả trước đó nếu có.
</source>
        <translation>Nouvelle analyse en cours&#xa0;; ci-dessous le résultat précédent, s&apos;il existe.
</translation>
    </message>
    <message>
        <source>Quét thất bại, chưa có kết quả mới.
</source>
        <translation>L&apos;analyse a échoué&#xa0;; pas encore de nouveau résultat.
</translation>
    </message>
    <message>
        <source>Chưa quét.
</source>
        <translation>Non analysé.
</translation>
    </message>
    <message>
        <source>Quét: %1 · ngưỡng ≥ %2 MB · trong thư mục cá nhân, bỏ ~/Library.
</source>
        <translation>Analysé&#xa0;: %1 · seuil ≥ %2 MB · dans le dossier personnel, hors corbeille.
</translation>
    </message>
    <message>
        <source>Quét chưa đầy đủ; một số thư mục có thể thiếu quyền đọc.
</source>
        <translation>Analyse incomplète&#xa0;; certains dossiers ne sont peut-être pas accessibles en lecture.
</translation>
    </message>
    <message>
        <source>Không tìm thấy tệp trong phạm vi quét này.
</source>
        <translation>Aucun fichier trouvé dans cette analyse.
</translation>
    </message>
    <message>
        <source>Top 20 của kết quả quét, không áp dụng bộ lọc đang xem.

| Tệp | Dung lượng | Mở cuối |
|---|---|---|
</source>
        <translation>Les 20 premiers du résultat de l&apos;analyse, sans les filtres affichés.

| Fichier | Taille | Dernière ouverture |
|---|---|---|
</translation>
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
        <translation>Nouvelle lecture en cours&#xa0;; ci-dessous le résultat précédent, s&apos;il existe.
</translation>
    </message>
    <message>
        <source>Chưa đọc danh sách.
</source>
        <translation>La liste n&apos;a pas été lue.
</translation>
    </message>
    <message>
        <source>Đọc danh sách: %1. Bao gồm kết quả trên mọi ổ đã đọc, không áp dụng bộ lọc giao diện.
</source>
        <translation>Liste lue&#xa0;: %1. Comprend les résultats de tous les disques lus, sans les filtres affichés.
</translation>
    </message>
    <message>
        <source>- Một số dung lượng chưa đo đầy đủ; tổng có thể thiếu.
</source>
        <translation>- Certaines tailles ne sont pas entièrement mesurées&#xa0;; le total peut être sous-estimé.
</translation>
    </message>
    <message>
        <source>
## Giỏ chờ xoá (%1)

</source>
        <translation>
## Panier de suppression (%1)

</translation>
    </message>
    <message>
        <source>Đọc được</source>
        <translation>Lisible</translation>
    </message>
    <message>
        <source>Chưa đọc được hoặc không tồn tại</source>
        <translation>Pas encore lisible, ou n&apos;existe pas</translation>
    </message>
    <message>
        <source>Xem Thùng rác…</source>
        <translation>Afficher la corbeille…</translation>
    </message>
    <message>
        <source>Bỏ qua</source>
        <translation>Ignorer</translation>
    </message>
    <message>
        <source>Đang xử lý dữ liệu</source>
        <translation>Traitement des données</translation>
    </message>
    <message>
        <source>Hãy đợi tác vụ hoàn tất trước khi thoát Vantrel.</source>
        <translation>Veuillez attendre la fin de la tâche avant de quitter Vantrel.</translation>
    </message>
    <message>
        <source>Ngôn ngữ</source>
        <translation>Langue</translation>
    </message>
    <message>
        <source>Theo hệ thống</source>
        <translation>Suivre le système</translation>
    </message>
    <message>
        <source>Áp dụng khi mở lại app</source>
        <translation>S&apos;applique à la prochaine ouverture de l&apos;application</translation>
    </message>
    <message>
        <source>Thư mục cha</source>
        <translation>Dossier parent</translation>
    </message>
    <message>
        <source>Làm mới</source>
        <translation>Actualiser</translation>
    </message>
    <message>
        <source>Không có trình quản lý tệp nào mở được %1.</source>
        <translation>Aucun gestionnaire de fichiers n&apos;a pu afficher %1.</translation>
    </message>
    <message>
        <source>Cảnh báo nền (menu bar)</source>
        <translation>Alertes en arrière-plan (zone de notification)</translation>
    </message>
    <message>
        <source>Kiểm tra 60 giây/lần</source>
        <translation>Vérifie toutes les 60 secondes</translation>
    </message>
    <message>
        <source>Thông báo đang bị macOS chặn</source>
        <translation>Les notifications sont bloquées par le bureau</translation>
    </message>
    <message>
        <source>Các tuỳ chọn bên dưới vẫn được lưu. Cho phép Vantrel gửi thông báo trong Cài đặt hệ thống để nhận cảnh báo.</source>
        <translation>Les options ci-dessous restent enregistrées. Autorisez Vantrel à envoyer des notifications dans les paramètres de notification de votre bureau pour recevoir les alertes.</translation>
    </message>
    <message>
        <source>Cho phép thông báo để nhận cảnh báo ổ đầy và lời nhắc bạn đã bật. Bạn có thể đổi lựa chọn bất cứ lúc nào.</source>
        <translation>Autorisez les notifications pour recevoir les alertes de disque plein et les rappels que vous avez activés. Vous pouvez changer cela à tout moment.</translation>
    </message>
    <message>
        <source>Cho phép thông báo…</source>
        <translation>Autoriser les notifications…</translation>
    </message>
    <message>
        <source>Đã cho phép thông báo</source>
        <translation>Notifications autorisées</translation>
    </message>
    <message>
        <source>Ổ đĩa đã đầy</source>
        <translation>Disque plein</translation>
    </message>
    <message>
        <source>Cảnh báo khi trống &lt; %1%</source>
        <translation>Avertir si l&apos;espace libre &lt; %1&#xa0;%</translation>
    </message>
    <message>
        <source>Nghiêm trọng khi &lt; %1%</source>
        <translation>Critique si &lt; %1&#xa0;%</translation>
    </message>
    <message>
        <source>hoặc &lt; %1 GB</source>
        <translation>ou &lt; %1 GB</translation>
    </message>
    <message>
        <source>Nhắc quét lại khi đã lâu chưa kiểm tra</source>
        <translation>Me rappeler de relancer l&apos;analyse après un certain temps</translation>
    </message>
    <message>
        <source>Sau %1 ngày</source>
        <translation>Après %1 jours</translation>
    </message>
    <message>
        <source>Thùng rác quá đầy (kiểm tra 5 phút/lần)</source>
        <translation>Corbeille trop pleine (vérifiée toutes les 5 minutes)</translation>
    </message>
    <message>
        <source>Báo khi Thùng rác &gt; %1 GB</source>
        <translation>Alerter si la corbeille &gt; %1 GB</translation>
    </message>
    <message>
        <source>Nhiệt độ CPU (báo khi 3 lần đọc liên tiếp vượt ngưỡng, im 30 phút trừ khi lên đỏ)</source>
        <translation>Température du CPU (alerte après 3 mesures consécutives au-dessus du seuil, puis silence pendant 30 minutes sauf si elle passe au rouge)</translation>
    </message>
    <message>
        <source>Cảnh báo ≥ %1°C</source>
        <translation>Avertissement ≥ %1 °C</translation>
    </message>
    <message>
        <source>Nghiêm trọng ≥ %1°C</source>
        <translation>Critique ≥ %1 °C</translation>
    </message>
    <message>
        <source>Mở cùng máy</source>
        <translation>Ouvrir à la connexion</translation>
    </message>
    <message>
        <source>Không đặt được (app ký ad-hoc có thể bị chặn): %1</source>
        <translation>Impossible de modifier ce réglage (une application signée ad hoc peut être bloquée)&#xa0;: %1</translation>
    </message>
    <message>
        <source>Đã bật mở cùng máy.</source>
        <translation>L&apos;ouverture à la connexion est activée.</translation>
    </message>
    <message>
        <source>Đã tắt (hoặc chờ duyệt trong System Settings → Login Items).</source>
        <translation>Désactivée (ou pas encore dans la liste de démarrage automatique).</translation>
    </message>
    <message>
        <source>Chế độ:</source>
        <translation>Mode&#xa0;:</translation>
    </message>
    <message>
        <source>Đơn giản</source>
        <translation>Simple</translation>
    </message>
    <message>
        <source>Chuyên sâu</source>
        <translation>Approfondi</translation>
    </message>
    <message>
        <source>Đơn giản: không tự quét khi mở app. Chuyên sâu: quét toàn bộ lần đầu và hiện đủ công cụ.</source>
        <translation>Simple&#xa0;: pas d&apos;analyse automatique à l&apos;ouverture de l&apos;application. Approfondi&#xa0;: une analyse complète la première fois, avec tous les outils affichés.</translation>
    </message>
    <message>
        <source>Bản đồ dung lượng:</source>
        <translation>Carte de l&apos;espace&#xa0;:</translation>
    </message>
    <message>
        <source>Biểu đồ vòng</source>
        <translation>Graphique en anneau</translation>
    </message>
    <message>
        <source>Dạng ô (treemap)</source>
        <translation>Carte proportionnelle</translation>
    </message>
    <message>
        <source>Ngôn ngữ:</source>
        <translation>Langue&#xa0;:</translation>
    </message>
    <message>
        <source>Ngôn ngữ đã chọn sẽ áp dụng khi mở lại Vantrel.</source>
        <translation>La langue choisie s&apos;applique à la prochaine ouverture de Vantrel.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Ngôn ngữ sẽ áp dụng khi mở lại app</source>
        <translation>La langue s&apos;appliquera à la prochaine ouverture de l&apos;application</translation>
    </message>
    <message>
        <source>Đang xử lý dữ liệu. Hãy đợi tác vụ hoàn tất trước khi khởi động lại Vantrel.</source>
        <translation>Traitement des données. Veuillez attendre la fin de la tâche avant de redémarrer Vantrel.</translation>
    </message>
    <message>
        <source>Khởi động lại Vantrel để đổi ngôn ngữ?</source>
        <translation>Redémarrer Vantrel pour changer de langue&#xa0;?</translation>
    </message>
    <message>
        <source>Khởi động lại</source>
        <translation>Redémarrer</translation>
    </message>
    <message>
        <source>Kiểm tra quyền truy cập</source>
        <translation>Vérification des accès</translation>
    </message>
    <message>
        <source>Kết quả dưới đây chỉ áp dụng cho các thư mục được thử đọc. macOS có thể bảo vệ riêng Mail, Safari và dữ liệu ứng dụng khác.</source>
        <translation>Les résultats ci-dessous ne concernent que les dossiers testés&#xa0;: le dossier personnel, le cache partagé (~/.cache) et la corbeille (~/.local/share/Trash). D&apos;autres dossiers peuvent avoir leurs propres droits d&apos;accès.</translation>
    </message>
    <message>
        <source>Đang kiểm tra…</source>
        <translation>Vérification…</translation>
    </message>
    <message>
        <source>Kiểm tra lại</source>
        <translation>Vérifier à nouveau</translation>
    </message>
    <message>
        <source>Cấp quyền chỉ cho phép kiểm tra; không tự xoá tệp. Sau khi đổi quyền trong macOS, có thể cần mở lại ứng dụng.</source>
        <translation>La vérification ne fait que lire&#xa0;; elle ne supprime rien. Après avoir modifié les droits d&apos;accès d&apos;un dossier, cliquez sur «&#xa0;Vérifier à nouveau&#xa0;».</translation>
    </message>
    <message>
        <source>Vantrel không thu thập, không lưu trữ ngoài máy và không chia sẻ dữ liệu cá nhân của bạn.

• Ứng dụng chỉ dùng Internet để kiểm tra bản cập nhật mới. Bạn có thể tắt trong Cài đặt → Chung; khi tắt, ứng dụng không kết nối Internet. Không có phân tích (analytics), quảng cáo hay SDK bên thứ ba.
• Việc quét thư mục, tính dung lượng và gợi ý dọn dẹp chạy hoàn toàn trên máy của bạn, chỉ trong thư mục bạn đã cấp quyền.
• Dữ liệu duy nhất app lưu là lịch sử dung lượng trống của ổ đĩa (thời điểm, dung lượng trống/tổng) và tuỳ chọn giao diện, lưu cục bộ trong vùng dữ liệu riêng của app. Gỡ app sẽ xoá các dữ liệu này.
• Tệp chỉ bị xoá hoặc chuyển vào Thùng rác khi bạn xác nhận. Quyền truy cập thư mục có thể thu hồi bất cứ lúc nào trong System Settings.</source>
        <translation>Vantrel ne collecte pas vos données personnelles, ne les stocke pas hors de votre ordinateur et ne les partage pas.

• Cette version de Vantrel ne se connecte jamais à Internet&#xa0;: elle ne recherche pas de mises à jour, et il n&apos;y a ni statistiques d&apos;utilisation, ni publicité, ni SDK tiers.
• L&apos;analyse des dossiers, la mesure des tailles et les suggestions de nettoyage s&apos;effectuent entièrement sur votre ordinateur, uniquement dans les dossiers que votre compte peut lire.
• Ce que l&apos;application enregistre sur votre ordinateur&#xa0;: l&apos;historique de l&apos;espace libre du disque (heure, espace libre/total) et l&apos;historique des analyses (la taille de quelques dossiers personnels après chaque analyse) dans ~/.local/share/Vantrel&#xa0;; les préférences, ainsi que les chemins des éléments du panier de suppression et des sauvegardes conservées lors du déplacement d&apos;un dossier vers un disque externe, dans ~/.config/Vantrel/Vantrel.ini. La désinstallation de l&apos;application ne supprime pas ces fichiers&#xa0;; vous pouvez les supprimer vous-même.
• Les fichiers ne sont supprimés ou mis à la corbeille qu&apos;après votre confirmation. La lecture des dossiers respecte leurs droits d&apos;accès, que vous pouvez modifier à tout moment.</translation>
    </message>
    <message>
        <source>Chính sách riêng tư</source>
        <translation>Confidentialité</translation>
    </message>
    <message>
        <source>Mở trang web</source>
        <translation>Ouvrir le site web</translation>
    </message>
    <message>
        <source>Đóng</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Cài đặt</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>Chung</source>
        <translation>Général</translation>
    </message>
    <message>
        <source>Thông báo</source>
        <translation>Notifications</translation>
    </message>
    <message>
        <source>Quyền truy cập</source>
        <translation>Accès</translation>
    </message>
    <message>
        <source>Riêng tư</source>
        <translation>Confidentialité</translation>
    </message>
    <message>
        <source>Mạng</source>
        <translation>Réseau</translation>
    </message>
    <message>
        <source>Dọn Thùng rác</source>
        <translation>Vider la corbeille</translation>
    </message>
    <message>
        <source>Thiết bị kết nối</source>
        <translation>Périphériques connectés</translation>
    </message>
    <message>
        <source>Mở Vantrel</source>
        <translation>Ouvrir Vantrel</translation>
    </message>
    <message>
        <source>Cài đặt cảnh báo</source>
        <translation>Paramètres des alertes</translation>
    </message>
    <message>
        <source>Thoát hẳn</source>
        <translation>Quitter complètement</translation>
    </message>
    <message>
        <source>Tự động kiểm tra cập nhật</source>
        <translation>Rechercher automatiquement les mises à jour</translation>
    </message>
    <message>
        <source>Vantrel chỉ dùng Internet để kiểm tra bản cập nhật mới. Tắt tuỳ chọn này, ứng dụng sẽ không kết nối Internet.</source>
        <translation>Vantrel utilise Internet uniquement pour rechercher des mises à jour. Lorsque cette option est désactivée, l&apos;application ne se connecte pas à Internet.</translation>
    </message>
    <message>
        <source>Kiểm tra cập nhật…</source>
        <translation>Rechercher des mises à jour…</translation>
    </message>
    <message>
        <source>Quay lại</source>
        <translation>Retour</translation>
    </message>
    <message>
        <source>CHƯA XÁC ĐỊNH</source>
        <translation>NON IDENTIFIÉ</translation>
    </message>
    <message>
        <source>TẠM KHOÁ</source>
        <translation>VERROUILLÉ POUR L&apos;INSTANT</translation>
    </message>
    <message>
        <source>Đang được dùng — chưa thể chọn.</source>
        <translation>En cours d&apos;utilisation — ne peut pas encore être sélectionné.</translation>
    </message>
    <message>
        <source>Vì sao nhóm này được xếp như vậy:</source>
        <translation>Pourquoi ce groupe est classé ainsi&#xa0;:</translation>
    </message>
    <message>
        <source>Backup đang giữ trên ổ chính</source>
        <translation>Sauvegardes conservées sur le disque principal</translation>
    </message>
    <message>
        <source>Chưa giải phóng dung lượng; giữ backup cho tới khi đã dùng thử ứng dụng.</source>
        <translation>Aucun espace libéré pour l&apos;instant&#xa0;; gardez la sauvegarde jusqu&apos;à ce que vous ayez essayé vos applications.</translation>
    </message>
    <message>
        <source>Mở backup</source>
        <translation>Afficher la sauvegarde</translation>
    </message>
    <message>
        <source>Mở bản sao</source>
        <translation>Afficher la copie</translation>
    </message>
    <message>
        <source>Dọn backup…</source>
        <translation>Nettoyer la sauvegarde…</translation>
    </message>
    <message>
        <source>Kết quả</source>
        <translation>Résultat</translation>
    </message>
    <message>
        <source>Không có thông tin kết quả.</source>
        <translation>Aucune information sur le résultat.</translation>
    </message>
    <message>
        <source>Xong</source>
        <translation>Terminé</translation>
    </message>
    <message>
        <source>Chọn tất cả được phép</source>
        <translation>Tout sélectionner (autorisés)</translation>
    </message>
    <message>
        <source>Bỏ chọn</source>
        <translation>Désélectionner</translation>
    </message>
    <message>
        <source>Chưa có gì bị xoá. Trước khi xoá luôn có danh sách chính xác các mục để xem lại và xác nhận.</source>
        <translation>Rien n&apos;a été supprimé. Avant toute suppression, une liste exacte des éléments vous est toujours présentée pour vérification et confirmation.</translation>
    </message>
    <message>
        <source>Xoá vĩnh viễn các mục bạn đã bỏ vào Thùng rác; không thể tạo lại hoặc khôi phục từ Thùng rác.</source>
        <translation>Supprime définitivement les éléments que vous avez mis à la corbeille&#xa0;; ils ne pourront être ni recréés ni restaurés depuis la corbeille.</translation>
    </message>
    <message>
        <source>Xem và chọn</source>
        <translation>Vérifier et sélectionner</translation>
    </message>
    <message>
        <source>Dữ liệu được bảo vệ</source>
        <translation>Données protégées</translation>
    </message>
    <message>
        <source>Chưa kiểm tra được</source>
        <translation>N&apos;a pas encore pu être vérifié</translation>
    </message>
    <message>
        <source>Lần tìm này không thấy mục nào. Điều đó chưa đủ để kết luận máy sạch, vì có thể một số thư mục chưa được cấp quyền đọc.</source>
        <translation>Cette recherche n&apos;a trouvé aucun élément. Cela ne suffit pas pour conclure que l&apos;ordinateur est propre, car l&apos;accès en lecture n&apos;a peut-être pas été accordé pour certains dossiers.</translation>
    </message>
    <message>
        <source>Không có mục nào</source>
        <translation>Aucun élément</translation>
    </message>
    <message>
        <source>• %1 (%2) — %3</source>
        <translation>• %1 (%2) — %3</translation>
    </message>
    <message>
        <source>Bộ nhớ đệm, nhật ký và dữ liệu tạm mà macOS hoặc ứng dụng tự tạo lại khi cần.</source>
        <translation>Caches, journaux et données temporaires que le système ou les applications recréent eux-mêmes au besoin.</translation>
    </message>
    <message>
        <source>Xoá xong không mất tài liệu cá nhân, nhưng ứng dụng có thể chậm hơn một lần đầu khi tạo lại. Nội dung bị xoá vĩnh viễn, không lấy lại từ Thùng rác.</source>
        <translation>Leur suppression ne fait perdre aucun document personnel, mais les applications peuvent être plus lentes une fois, le temps de les recréer. Le contenu est supprimé définitivement et ne peut pas être restauré depuis la corbeille.</translation>
    </message>
    <message>
        <source>Cần xem lại</source>
        <translation>À vérifier</translation>
    </message>
    <message>
        <source>Dữ liệu có thể còn hữu ích, ví dụ bản sao lưu thiết bị hoặc dữ liệu công cụ lập trình.</source>
        <translation>Données qui peuvent encore être utiles, comme les sauvegardes d&apos;appareils ou les données d&apos;outils de développement.</translation>
    </message>
    <message>
        <source>Chỉ chuyển vào Thùng rác, có thể lấy lại. Nên xem từng mục trước khi quyết định.</source>
        <translation>Uniquement mis à la corbeille, donc restaurable. Vérifiez chaque élément avant de décider.</translation>
    </message>
    <message>
        <source>Được bảo vệ</source>
        <translation>Protégé</translation>
    </message>
    <message>
        <source>Dữ liệu hệ thống hoặc ứng dụng cần để hoạt động.</source>
        <translation>Données nécessaires au fonctionnement du système ou des applications.</translation>
    </message>
    <message>
        <source>Vantrel không cho xoá các mục này.</source>
        <translation>Vantrel ne permet pas de supprimer ces éléments.</translation>
    </message>
    <message>
        <source>Xem danh sách</source>
        <translation>Voir la liste</translation>
    </message>
    <message>
        <source>Ẩn lý do</source>
        <translation>Masquer les raisons</translation>
    </message>
    <message>
        <source>Vì sao?</source>
        <translation>Pourquoi&#xa0;?</translation>
    </message>
    <message>
        <source>Ổ đĩa còn %1 trống</source>
        <translation>%1 libres sur le disque</translation>
    </message>
    <message>
        <source>Đã dùng %1 trên tổng %2.</source>
        <translation>%1 utilisés sur %2.</translation>
    </message>
    <message>
        <source>Đang tìm…</source>
        <translation>Recherche…</translation>
    </message>
    <message>
        <source>Tìm lại</source>
        <translation>Rechercher à nouveau</translation>
    </message>
    <message>
        <source>Tìm những gì đang chiếm chỗ</source>
        <translation>Trouver ce qui occupe de l&apos;espace</translation>
    </message>
    <message>
        <source>Đã thấy %1 có thể tạo lại, đang tìm tiếp…</source>
        <translation>Déjà %1 de données pouvant être recréées, recherche en cours…</translation>
    </message>
    <message>
        <source>Việc này chỉ đọc dung lượng, chưa xoá gì.</source>
        <translation>Seules les tailles sont lues&#xa0;; rien n&apos;est supprimé.</translation>
    </message>
    <message>
        <source>Chỉ để xem. Vantrel không cho xoá các mục này.</source>
        <translation>Pour consultation uniquement. Vantrel ne permet pas de supprimer ces éléments.</translation>
    </message>
    <message>
        <source>Chọn các mục muốn xử lý. Chưa mục nào được chọn sẵn.</source>
        <translation>Sélectionnez les éléments à traiter. Rien n&apos;est sélectionné à l&apos;avance.</translation>
    </message>
    <message>
        <source>Chọn mục để tiếp tục</source>
        <translation>Sélectionnez des éléments pour continuer</translation>
    </message>
    <message>
        <source>Các mục dưới đây được chuyển vào Thùng rác và có thể lấy lại. Dung lượng chỉ được giải phóng khi dọn Thùng rác.</source>
        <translation>Les éléments ci-dessous sont mis à la corbeille et peuvent être restaurés. L&apos;espace n&apos;est libéré qu&apos;une fois la corbeille vidée.</translation>
    </message>
    <message>
        <source>Nội dung Thùng rác đã chọn sẽ bị xoá vĩnh viễn. Không khôi phục được từ Thùng rác.</source>
        <translation>Le contenu de la corbeille sélectionnée sera supprimé définitivement. Il ne pourra pas être restauré depuis la corbeille.</translation>
    </message>
    <message>
        <source>Nội dung các mục dưới đây sẽ bị xoá vĩnh viễn và không lấy lại được từ Thùng rác. Chính các thư mục này vẫn được giữ, ứng dụng sẽ tạo lại nội dung khi cần.</source>
        <translation>Le contenu des éléments ci-dessous sera supprimé définitivement et ne pourra pas être restauré depuis la corbeille. Les dossiers eux-mêmes sont conservés&#xa0;; les applications recréent leur contenu au besoin.</translation>
    </message>
    <message>
        <source>Đã xoá vĩnh viễn ~%1 (đo lại sau khi xoá).</source>
        <translation>~%1 supprimés définitivement (mesuré à nouveau après la suppression).</translation>
    </message>
    <message>
        <source>Đã chuyển vào Thùng rác ~%1. Chỗ chỉ được giải phóng khi dọn Thùng rác.</source>
        <translation>~%1 mis à la corbeille. L&apos;espace n&apos;est libéré qu&apos;une fois la corbeille vidée.</translation>
    </message>
    <message>
        <source>Không có mục nào được xử lý.</source>
        <translation>Aucun élément n&apos;a été traité.</translation>
    </message>
    <message>
        <source>• %1</source>
        <translation>• %1</translation>
    </message>
    <message>
        <source>Dung lượng trống: %1 → %2 (%3). macOS có thể cập nhật chậm vài giây.</source>
        <translation>Espace libre&#xa0;: %1 → %2 (%3). Le système peut mettre quelques secondes à l&apos;actualiser.</translation>
    </message>
    <message>
        <source>Đang xoá %1…</source>
        <translation>Suppression de %1…</translation>
    </message>
    <message>
        <source>Hiện trong Finder</source>
        <translation>Afficher dans le gestionnaire de fichiers</translation>
    </message>
    <message>
        <source>Đã có trong giỏ</source>
        <translation>Déjà dans le panier</translation>
    </message>
    <message>
        <source>Thêm vào giỏ chờ xoá</source>
        <translation>Ajouter au panier</translation>
    </message>
    <message>
        <source>Xem nhanh</source>
        <translation>Aperçu</translation>
    </message>
    <message>
        <source>Giữ lại</source>
        <translation>Garder</translation>
    </message>
    <message>
        <source>Đổi thư mục…</source>
        <translation>Changer de dossier…</translation>
    </message>
    <message>
        <source>Tệp ≥ %1 MB</source>
        <translation>Fichiers ≥ %1 MB</translation>
    </message>
    <message>
        <source>Dừng tìm</source>
        <translation>Arrêter</translation>
    </message>
    <message>
        <source>Chỉ nhóm các tệp giống hệt nhau từng byte (so bằng SHA-256). Bỏ qua ~/Library, tệp ẩn và nội dung bên trong gói (.app, thư viện Ảnh).</source>
        <translation>Seuls les fichiers identiques octet par octet sont regroupés (comparaison par SHA-256). Les fichiers et dossiers cachés sont ignorés.</translation>
    </message>
    <message>
        <source>Chọn hết, giữ bản mới nhất</source>
        <translation>Tout sélectionner, garder le plus récent</translation>
    </message>
    <message>
        <source>Không tìm thấy tệp trùng lặp nào.</source>
        <translation>Aucun fichier en double trouvé.</translation>
    </message>
    <message>
        <source>Tìm trùng lặp</source>
        <translation>Rechercher les doublons</translation>
    </message>
    <message>
        <source>Chuyển vào Thùng rác (%1)</source>
        <translation>Mettre à la corbeille (%1)</translation>
    </message>
    <message>
        <source>Chọn một ứng dụng để xem tệp liên quan và gỡ sạch.</source>
        <translation>Choisissez une application pour voir ses fichiers associés et la désinstaller proprement.</translation>
    </message>
    <message>
        <source>App của Apple được ẩn (không gỡ được).</source>
        <translation>Les applications système sont masquées (elles ne peuvent pas être désinstallées).</translation>
    </message>
    <message>
        <source>CÂN NHẮC · VÀO THÙNG RÁC</source>
        <translation>À VÉRIFIER · VERS LA CORBEILLE</translation>
    </message>
    <message>
        <source>Một số dung lượng chưa đo đầy đủ. Tổng hiển thị có thể thiếu.</source>
        <translation>Certaines tailles n&apos;ont pas été entièrement mesurées. Les totaux affichés peuvent être sous-estimés.</translation>
    </message>
    <message>
        <source>Dữ liệu liên quan — tuỳ chọn</source>
        <translation>Données associées — facultatif</translation>
    </message>
    <message>
        <source>Mặc định chỉ gỡ ứng dụng. Chọn thêm dữ liệu nếu bạn muốn bỏ cả cài đặt hoặc tài liệu trong app; có thể để lại để dùng khi cài lại.</source>
        <translation>Par défaut, seule l&apos;application est désinstallée. Choisissez aussi des données si vous voulez supprimer ses paramètres ou ses documents&#xa0;; vous pouvez les garder pour une réinstallation.</translation>
    </message>
    <message>
        <source>Không tìm thấy tệp liên quan.</source>
        <translation>Aucun fichier associé trouvé.</translation>
    </message>
    <message>
        <source>Gỡ ứng dụng</source>
        <translation>Désinstaller</translation>
    </message>
    <message>
        <source>%1 · v%2</source>
        <translation>%1 · v%2</translation>
    </message>
    <message>
        <source>Ổ ngoài: %1 — gỡ app giải phóng ổ ngoài; tệp liên quan ~/Library vẫn nằm ở ổ chính</source>
        <translation>Disque externe&#xa0;: %1 — la désinstallation libère de l&apos;espace sur le disque externe&#xa0;; les fichiers associés du dossier personnel restent sur le disque principal</translation>
    </message>
    <message>
        <source>Ổ chính: %1</source>
        <translation>Disque principal&#xa0;: %1</translation>
    </message>
    <message>
        <source>TỆP LIÊN QUAN %1</source>
        <translation>FICHIERS ASSOCIÉS %1</translation>
    </message>
    <message>
        <source>Gỡ = app + tệp đã chọn vào Thùng rác. Tổng ~%1</source>
        <translation>Désinstaller = application + fichiers choisis vers la corbeille. Total ~%1</translation>
    </message>
    <message>
        <source>Đang đọc ứng dụng…</source>
        <translation>Lecture des applications…</translation>
    </message>
    <message>
        <source>Không có app nào quá 6 tháng chưa mở.</source>
        <translation>Aucune application n&apos;est restée sans être ouverte depuis plus de 6 mois.</translation>
    </message>
    <message>
        <source>Không tìm thấy ứng dụng khớp bộ lọc. Hãy thử tên khác hoặc chọn tất cả ổ đĩa.</source>
        <translation>Aucune application ne correspond au filtre. Essayez un autre nom ou choisissez tous les disques.</translation>
    </message>
    <message>
        <source>ÍT DÙNG</source>
        <translation>PEU UTILISÉES</translation>
    </message>
    <message>
        <source>Tìm theo tên / bundle id</source>
        <translation>Rechercher par nom / identifiant d&apos;application</translation>
    </message>
    <message>
        <source>Đang xử lý…</source>
        <translation>En cours…</translation>
    </message>
    <message>
        <source>Dừng chờ</source>
        <translation>Ne plus attendre</translation>
    </message>
    <message>
        <source>Ổ:</source>
        <translation>Disque&#xa0;:</translation>
    </message>
    <message>
        <source>Dữ liệu còn sót của app đã gỡ</source>
        <translation>Données laissées par des applications supprimées</translation>
    </message>
    <message>
        <source>Đoán theo tên/bundle id không khớp app nào đã cài — CÂN NHẮC, chỉ chuyển vào Thùng rác.</source>
        <translation>Déduit de noms/identifiants d&apos;application ne correspondant à aucune application installée — À VÉRIFIER, uniquement mis à la corbeille.</translation>
    </message>
    <message>
        <source>Hiện mục &lt; 1 MB</source>
        <translation>Afficher les éléments &lt; 1 MB</translation>
    </message>
    <message>
        <source>Một số mục chưa đọc đầy đủ; dung lượng bằng 0 không được dùng để kết luận chúng rỗng.</source>
        <translation>Certains éléments n&apos;ont pas pu être lus entièrement&#xa0;; une taille de 0 ne signifie pas qu&apos;ils sont vides.</translation>
    </message>
    <message>
        <source>Hiện lựa chọn</source>
        <translation>Afficher la sélection</translation>
    </message>
    <message>
        <source>Bỏ chọn tất cả</source>
        <translation>Tout désélectionner</translation>
    </message>
    <message>
        <source>Đang tìm dữ liệu còn sót…</source>
        <translation>Recherche de données résiduelles…</translation>
    </message>
    <message>
        <source>Không có mục nào.</source>
        <translation>Aucun élément.</translation>
    </message>
    <message>
        <source>Phần cứng</source>
        <translation>Matériel</translation>
    </message>
    <message>
        <source>Pin</source>
        <translation>Batterie</translation>
    </message>
    <message>
        <source>tải</source>
        <translation>charge</translation>
    </message>
    <message>
        <source>3 phút gần nhất</source>
        <translation>3 dernières minutes</translation>
    </message>
    <message>
        <source>Dùng nhiều CPU nhất</source>
        <translation>Plus gros consommateurs de CPU</translation>
    </message>
    <message>
        <source>Ứng dụng / tiến trình</source>
        <translation>Application / processus</translation>
    </message>
    <message>
        <source>% CPU</source>
        <translation>% CPU</translation>
    </message>
    <message>
        <source>Đang đọc…</source>
        <translation>Lecture…</translation>
    </message>
    <message>
        <source>% tính trên 1 lõi (có thể &gt;100% khi dùng nhiều lõi), gom helper theo app. Cập nhật 6 giây/lần.</source>
        <translation>% d&apos;un cœur (peut dépasser 100&#xa0;% quand plusieurs cœurs sont utilisés), processus auxiliaires regroupés avec leur application. Actualisé toutes les 6 secondes.</translation>
    </message>
    <message>
        <source>Bộ nhớ (RAM)</source>
        <translation>Mémoire (RAM)</translation>
    </message>
    <message>
        <source>Top app</source>
        <translation>Principales applications</translation>
    </message>
    <message>
        <source>Tải xuống</source>
        <translation>Réception</translation>
    </message>
    <message>
        <source>Tải lên</source>
        <translation>Envoi</translation>
    </message>
    <message>
        <source>Tính từ `netstat -ib` mỗi 2 giây, mọi giao diện trừ loopback. Không gọi mạng ra ngoài.</source>
        <translation>Calculé à partir des compteurs d&apos;interface du noyau (/sys/class/net) toutes les 2 secondes, toutes interfaces sauf loopback. Aucun appel réseau externe.</translation>
    </message>
    <message>
        <source>Đo lại mỗi 30 giây khi trang đang mở</source>
        <translation>Mesuré à nouveau toutes les 30 secondes tant que la page est ouverte</translation>
    </message>
    <message>
        <source>Khởi động lại: menu Apple → Restart. App không tự restart máy.</source>
        <translation>Pour redémarrer&#xa0;: menu d&apos;alimentation de votre bureau → Redémarrer. L&apos;application ne redémarre jamais l&apos;ordinateur elle-même.</translation>
    </message>
    <message>
        <source>Không có ổ tháo được nào.</source>
        <translation>Aucun disque amovible.</translation>
    </message>
    <message>
        <source>Đóng các tệp đang mở trên ổ trước. Không tháo được nếu app còn dùng ổ.</source>
        <translation>Fermez d&apos;abord les fichiers ouverts sur le disque. Il ne peut pas être éjecté tant qu&apos;une application l&apos;utilise.</translation>
    </message>
    <message>
        <source>CHƯA PHÂN LOẠI</source>
        <translation>NON CLASSÉ</translation>
    </message>
    <message>
        <source>ĐANG CHẠY</source>
        <translation>EN COURS</translation>
    </message>
    <message>
        <source>BẬT</source>
        <translation>ACTIVÉ</translation>
    </message>
    <message>
        <source>ĐÃ TẮT</source>
        <translation>DÉSACTIVÉ</translation>
    </message>
    <message>
        <source>Cần quyền quản trị — macOS sẽ hỏi mật khẩu</source>
        <translation>Nécessite les droits d&apos;administrateur — polkit demandera un mot de passe</translation>
    </message>
    <message>
        <source>Gỡ khỏi danh sách</source>
        <translation>Retirer de la liste</translation>
    </message>
    <message>
        <source>Tự mở khi đăng nhập; gỡ khỏi danh sách không gỡ app, mở tay vẫn chạy.</source>
        <translation>S&apos;ouvre à la connexion&#xa0;; le retirer de la liste ne désinstalle pas l&apos;application, qui fonctionne toujours si on l&apos;ouvre à la main.</translation>
    </message>
    <message>
        <source>Dịch vụ nền (launchd)</source>
        <translation>Services d&apos;arrière-plan (systemd)</translation>
    </message>
    <message>
        <source>Bỏ qua com.apple.*. Mục ~/Library tắt/bật ngay; mục /Library/* cần quyền quản trị: macOS sẽ hỏi mật khẩu rồi app chạy giúp (có sẵn nút sao chép lệnh nếu bạn muốn tự chạy).</source>
        <translation>Vos propres unités systemd (~/.config/systemd/user) changent immédiatement&#xa0;; les unités de /etc/systemd nécessitent les droits d&apos;administrateur&#xa0;: polkit demande un mot de passe et l&apos;application exécute la commande pour vous (un bouton copie la commande si vous préférez l&apos;exécuter vous-même).</translation>
    </message>
    <message>
        <source>Mở cùng máy (Login Items)</source>
        <translation>Ouvrir à la connexion (applications au démarrage)</translation>
    </message>
    <message>
        <source>Danh sách từ System Events. App đăng ký qua SMAppService (macOS 13+) có thể không hiện ở đây — xem trong System Settings.</source>
        <translation>Liste tirée des entrées de démarrage automatique (~/.config/autostart et /etc/xdg/autostart). Les applications lancées comme services systemd n&apos;apparaissent pas ici — voir l&apos;onglet des services.</translation>
    </message>
    <message>
        <source>Mở System Settings</source>
        <translation>Ouvrir les paramètres de démarrage</translation>
    </message>
    <message>
        <source>Ứng dụng không phản hồi</source>
        <translation>Applications qui ne répondent pas</translation>
    </message>
    <message>
        <source>Kiểm tra lại mỗi 3 giây khi tab đang mở. Thử Thoát trước; chỉ Buộc thoát khi app treo hẳn.</source>
        <translation>Vérifié toutes les 3 secondes tant que cet onglet est ouvert. Essayez d&apos;abord Quitter&#xa0;; ne forcez à quitter que si l&apos;application est vraiment bloquée.</translation>
    </message>
    <message>
        <source>Tiêu tốn tài nguyên nhất</source>
        <translation>Plus gros consommateurs de ressources</translation>
    </message>
    <message>
        <source>Gom tiến trình con theo app. Cập nhật mỗi 3 giây khi tab đang mở. Thoát ứng dụng: dữ liệu chưa lưu có thể mất.</source>
        <translation>Les processus enfants sont regroupés par application. Actualisé toutes les 3 secondes tant que cet onglet est ouvert. Quitter une application peut faire perdre les données non enregistrées.</translation>
    </message>
    <message>
        <source>Sắp xếp theo</source>
        <translation>Trier par</translation>
    </message>
    <message>
        <source>CPU của ứng dụng cộng theo các lõi nên có thể vượt 100%; CPU tổng ở trang Hệ thống được chuẩn hoá về 100%.</source>
        <translation>Le CPU d&apos;une application est additionné sur tous les cœurs et peut donc dépasser 100&#xa0;%&#xa0;; le CPU total de la page Système est ramené à 100&#xa0;%.</translation>
    </message>
    <message>
        <source>Không đọc được (cần quyền Automation cho System Events): %1</source>
        <translation>Impossible de lire les applications au démarrage&#xa0;: %1</translation>
    </message>
    <message>
        <source>Không kiểm tra được app treo trên hệ thống này. Xem Activity Monitor.</source>
        <translation>Les applications qui ne répondent pas ne peuvent pas être vérifiées sur ce système (une session X11 est nécessaire). Consultez le gestionnaire de tâches du système.</translation>
    </message>
    <message>
        <source>Không có app nào bị treo.</source>
        <translation>Aucune application n&apos;est bloquée.</translation>
    </message>
    <message>
        <source>Vùng tăng nhiều nhất</source>
        <translation>Zones qui ont le plus grandi</translation>
    </message>
    <message>
        <source>Cần ít nhất 2 lần quét toàn diện cách nhau trên 1 giờ để so sánh. Mỗi lần quét, Vantrel ghi lại kích thước từng vùng (chỉ lưu trên máy này).</source>
        <translation>Il faut au moins 2 analyses complètes à plus d&apos;une heure d&apos;intervalle pour comparer. À chaque analyse, Vantrel enregistre la taille de chaque zone (conservée uniquement sur cet ordinateur).</translation>
    </message>
    <message>
        <source>Chỉ so sánh vùng đo được ở cả hai lần. Vùng thiếu dữ liệu không được tính là 0.</source>
        <translation>Seules les zones mesurées les deux fois sont comparées. Une zone sans données n&apos;est pas comptée comme 0.</translation>
    </message>
    <message>
        <source>Không vùng nào thay đổi quá 50 MB.</source>
        <translation>Aucune zone n&apos;a varié de plus de 50 MB.</translation>
    </message>
    <message>
        <source>Lịch sử dung lượng trống</source>
        <translation>Historique de l&apos;espace libre</translation>
    </message>
    <message>
        <source>Xuất báo cáo</source>
        <translation>Exporter le rapport</translation>
    </message>
    <message>
        <source>Di chuột lên điểm để xem thời gian và dung lượng. Khoảng trống là lúc không có dữ liệu.</source>
        <translation>Survolez un point pour voir son heure et l&apos;espace libre. Les trous sont des périodes sans données.</translation>
    </message>
    <message>
        <source>Chưa có dữ liệu trong khoảng này. App ghi tối đa một điểm mỗi giờ khi đang chạy.</source>
        <translation>Pas encore de données sur cette période. L&apos;application enregistre au plus un point par heure pendant son fonctionnement.</translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <translation>%1 · %2</translation>
    </message>
    <message>
        <source>7 ngày</source>
        <translation>7 jours</translation>
    </message>
    <message>
        <source>30 ngày</source>
        <translation>30 jours</translation>
    </message>
    <message>
        <source>180 ngày</source>
        <translation>180 jours</translation>
    </message>
    <message>
        <source>24 giờ</source>
        <translation>24 heures</translation>
    </message>
    <message>
        <source>%1 ngày</source>
        <translation>%1 jours</translation>
    </message>
    <message>
        <source>Chưa đủ dữ liệu</source>
        <translation>Pas assez de données</translation>
    </message>
    <message numerus="yes">
        <source>%n điểm trong khoảng đã chọn</source>
        <translation>
            <numerusform>%n point sur la période choisie</numerusform>
            <numerusform>%n points sur la période choisie</numerusform>
        </translation>
    </message>
    <message>
        <source>So với lần quét %1</source>
        <translation>Comparé à l&apos;analyse effectuée %1</translation>
    </message>
    <message>
        <source>Quét dung lượng</source>
        <translation>Analyser le stockage</translation>
    </message>
    <message>
        <source>Phân loại theo quy tắc an toàn</source>
        <translation>Classé selon des règles de sécurité</translation>
    </message>
    <message>
        <source>Bắt đầu quét</source>
        <translation>Lancer l&apos;analyse</translation>
    </message>
    <message>
        <source>Giải phóng nhanh</source>
        <translation>Libération rapide</translation>
    </message>
    <message>
        <source>Cache &amp; log an toàn</source>
        <translation>Caches et journaux sûrs</translation>
    </message>
    <message>
        <source>KHUYÊN DÙNG</source>
        <translation>RECOMMANDÉ</translation>
    </message>
    <message>
        <source>có thể xem xét dọn</source>
        <translation>à examiner pour nettoyer</translation>
    </message>
    <message>
        <source>Xem &amp; dọn ngay</source>
        <translation>Vérifier et nettoyer</translation>
    </message>
    <message>
        <source>Ổ đĩa &amp; phân vùng đang kết nối</source>
        <translation>Disques et partitions connectés</translation>
    </message>
    <message>
        <source>Quét ổ này</source>
        <translation>Analyser ce disque</translation>
    </message>
    <message>
        <source>Rác an toàn xoá được</source>
        <translation>Sûr à supprimer</translation>
    </message>
    <message>
        <source>Cần cân nhắc</source>
        <translation>À vérifier</translation>
    </message>
    <message>
        <source>Không được xoá</source>
        <translation>Ne doit pas être supprimé</translation>
    </message>
    <message>
        <source>Swap (hết khi restart)</source>
        <translation>Mémoire d&apos;échange utilisée sur le disque</translation>
    </message>
    <message>
        <source>Hệ thống &amp; dữ liệu khác</source>
        <translation>Système et autres données</translation>
    </message>
    <message>
        <source>đã dùng / %1 tổng</source>
        <translation>utilisés / %1 au total</translation>
    </message>
    <message>
        <source>%1 khả dụng (%2%)</source>
        <translation>%1 disponibles (%2&#xa0;%)</translation>
    </message>
    <message>
        <source>Lần quét cuối: </source>
        <translation>Dernière analyse&#xa0;: </translation>
    </message>
    <message>
        <source>chưa quét</source>
        <translation>non analysé</translation>
    </message>
    <message numerus="yes">
        <source>%n mục khớp quy tắc</source>
        <translation>
            <numerusform>%n élément correspond aux règles</numerusform>
            <numerusform>%n éléments correspondent aux règles</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n thiết bị</source>
        <translation>
            <numerusform>%n périphérique</numerusform>
            <numerusform>%n périphériques</numerusform>
        </translation>
    </message>
    <message>
        <source>Markdown (*.md)</source>
        <translation>Markdown (*.md)</translation>
    </message>
    <message>
        <source>Không ghi được báo cáo: %1</source>
        <translation>Impossible d&apos;écrire le rapport&#xa0;: %1</translation>
    </message>
    <message>
        <source>Đã xuất báo cáo: %1</source>
        <translation>Rapport exporté&#xa0;: %1</translation>
    </message>
    <message>
        <source>Bỏ khỏi giỏ chờ xoá</source>
        <translation>Retirer du panier</translation>
    </message>
    <message>
        <source>Đã có trong giỏ chờ xoá qua %1</source>
        <translation>Déjà dans le panier via %1</translation>
    </message>
    <message>
        <source>Bỏ hết</source>
        <translation>Tout retirer</translation>
    </message>
    <message>
        <source>Gom từ Bản đồ dung lượng và Tệp lớn để xem lại một chỗ. Xoá = chuyển vào Thùng rác (lấy lại được).</source>
        <translation>Rassemblés depuis les pages Carte de l&apos;espace et Fichiers volumineux pour être vérifiés au même endroit. Supprimer = mettre à la corbeille (récupérable).</translation>
    </message>
    <message>
        <source>Giỏ trống — bấm biểu tượng giỏ ở Bản đồ dung lượng hoặc Tệp lớn để thêm.</source>
        <translation>Le panier est vide — cliquez sur l&apos;icône du panier dans la page Carte de l&apos;espace ou Fichiers volumineux pour ajouter des éléments.</translation>
    </message>
    <message>
        <source>
Vẫn lấy lại được cho tới khi bạn dọn Thùng rác.</source>
        <translation>
Vous pouvez encore les récupérer tant que vous n&apos;avez pas vidé la corbeille.</translation>
    </message>
    <message>
        <source>Chọn tất cả an toàn</source>
        <translation>Sélectionner tous les éléments sûrs</translation>
    </message>
    <message>
        <source>Đang quét…</source>
        <translation>Analyse…</translation>
    </message>
    <message>
        <source>Cần cân nhắc khi xoá</source>
        <translation>À vérifier</translation>
    </message>
    <message>
        <source>CHUYỂN VÀO THÙNG RÁC</source>
        <translation>VA À LA CORBEILLE</translation>
    </message>
    <message>
        <source>BỊ KHOÁ</source>
        <translation>VERROUILLÉ</translation>
    </message>
    <message>
        <source>Đã chọn %1</source>
        <translation>%1 sélectionnés</translation>
    </message>
    <message>
        <source>Có thể tạo lại: %1 · Thùng rác: %2 · Cân nhắc: %3</source>
        <translation>Peut être recréé&#xa0;: %1 · Corbeille&#xa0;: %2 · À vérifier&#xa0;: %3</translation>
    </message>
    <message>
        <source>Dọn dẹp ngay (%1)</source>
        <translation>Nettoyer maintenant (%1)</translation>
    </message>
    <message>
        <source>Mục an toàn (%1): xoá VĨNH VIỄN nội dung cache/log, không khôi phục được từ Thùng rác.</source>
        <translation>Éléments sûrs (%1)&#xa0;: le contenu de leurs caches/journaux est supprimé DÉFINITIVEMENT et ne peut pas être restauré depuis la corbeille.</translation>
    </message>
    <message>
        <source>
Mục cần cân nhắc (%1): chuyển vào Thùng rác — dọn Thùng rác mới giải phóng ổ đĩa. Bạn đã xem lý do từng mục chưa?</source>
        <translation>
Éléments à vérifier (%1)&#xa0;: mis à la corbeille — l&apos;espace disque n&apos;est libéré qu&apos;une fois la corbeille vidée. Avez-vous lu la raison donnée pour chaque élément&#xa0;?</translation>
    </message>
    <message>
        <source>Xoá khoảng %1?</source>
        <translation>Supprimer environ %1&#xa0;?</translation>
    </message>
    <message>
        <source>Xoá</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>KÍCH THƯỚC:</source>
        <translation>TAILLE&#xa0;:</translation>
    </message>
    <message>
        <source>Ngưỡng quét</source>
        <translation>Seuil de recherche</translation>
    </message>
    <message>
        <source>MỞ CUỐI:</source>
        <translation>DERNIÈRE OUVERTURE&#xa0;:</translation>
    </message>
    <message>
        <source>ĐỊNH DẠNG:</source>
        <translation>FORMAT&#xa0;:</translation>
    </message>
    <message>
        <source>Định dạng</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>Quét tệp lớn</source>
        <translation>Rechercher les fichiers volumineux</translation>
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
        <translation>&gt; 3 mois</translation>
    </message>
    <message>
        <source>&gt; 6 tháng</source>
        <translation>&gt; 6 mois</translation>
    </message>
    <message>
        <source>&gt; 1 năm</source>
        <translation>&gt; 1 an</translation>
    </message>
    <message>
        <source>Kết quả đang xem: ngưỡng &gt; %1 MB · quét %2</source>
        <translation>Résultats affichés&#xa0;: seuil &gt; %1 MB · recherché %2</translation>
    </message>
    <message>
        <source>Ngưỡng chỉ áp dụng khi bấm Quét. Bộ lọc bên dưới áp dụng ngay trên kết quả đã có; lựa chọn của tệp còn tồn tại được giữ lại.</source>
        <translation>Le seuil ne s&apos;applique qu&apos;au moment de la recherche. Les filtres ci-dessous s&apos;appliquent immédiatement aux résultats obtenus&#xa0;; la sélection des fichiers qui existent encore est conservée.</translation>
    </message>
    <message>
        <source>Đang tìm tệp lớn…</source>
        <translation>Recherche de fichiers volumineux…</translation>
    </message>
    <message>
        <source>Quét chưa đầy đủ. Kiểm tra quyền truy cập; kết quả bên dưới có thể thiếu.</source>
        <translation>La recherche est incomplète. Vérifiez les droits d&apos;accès&#xa0;; il manque peut-être des fichiers dans les résultats ci-dessous.</translation>
    </message>
    <message>
        <source>Không có tệp nào khớp bộ lọc.</source>
        <translation>Aucun fichier ne correspond aux filtres.</translation>
    </message>
    <message>
        <source>(chỉ tính tệp đang hiện theo bộ lọc)</source>
        <translation>(seuls les fichiers affichés par les filtres comptent)</translation>
    </message>
    <message>
        <source>Vẫn lấy lại được cho tới khi bạn dọn Thùng rác.</source>
        <translation>Vous pouvez encore les récupérer tant que vous n&apos;avez pas vidé la corbeille.</translation>
    </message>
    <message>
        <source>Bản đồ chưa đọc đầy đủ. Kiểm tra quyền truy cập; thư mục chưa đọc được có thể không xuất hiện.</source>
        <translation>La carte n&apos;a pas été lue entièrement. Vérifiez les droits d&apos;accès&#xa0;; des dossiers illisibles peuvent manquer.</translation>
    </message>
    <message>
        <source>Finder</source>
        <translation>Gestionnaire de fichiers</translation>
    </message>
    <message>
        <source>Quét lại</source>
        <translation>Réanalyser</translation>
    </message>
    <message>
        <source>Chuyển sang ổ ngoài…</source>
        <translation>Déplacer vers un disque externe…</translation>
    </message>
    <message>
        <source>Bấm ô thư mục để vào sâu · chuột phải: Finder / thêm vào giỏ · viền trắng = đã trong giỏ</source>
        <translation>Cliquez sur une tuile de dossier pour descendre · clic droit&#xa0;: gestionnaire de fichiers / ajouter au panier · bordure blanche = dans le panier</translation>
    </message>
    <message>
        <source>Thứ tự dung lượng</source>
        <translation>Par taille</translation>
    </message>
    <message>
        <source>Trang này chưa có trong phiên bản này.</source>
        <translation>Cette page n&apos;est pas encore disponible dans cette version.</translation>
    </message>
    <message>
        <source>THƯ MỤC</source>
        <translation>DOSSIER</translation>
    </message>
    <message>
        <source>Cài đặt…</source>
        <translation>Paramètres…</translation>
    </message>
    <message>
        <source>DUNG LƯỢNG</source>
        <translation>STOCKAGE</translation>
    </message>
    <message>
        <source>DỌN DẸP</source>
        <translation>NETTOYAGE</translation>
    </message>
    <message>
        <source>THEO DÕI</source>
        <translation>SURVEILLANCE</translation>
    </message>
    <message>
        <source>Hiểu rõ trước khi dọn</source>
        <translation>Comprendre avant de nettoyer</translation>
    </message>
    <message>
        <source>Ngưỡng ≥ %1 MB</source>
        <translation>Seuil ≥ %1 MB</translation>
    </message>
    <message>
        <source>Không đọc được dung lượng</source>
        <translation>Capacité illisible</translation>
    </message>
    <message>
        <source>Dung lượng trống</source>
        <translation>Espace libre</translation>
    </message>
    <message>
        <source>Dung lượng ổ khởi động. Màu dùng ngưỡng mặc định: cảnh báo dưới 15%, nghiêm trọng dưới 5% hoặc 10 GB. Bấm để mở Vantrel.</source>
        <translation>Espace libre du disque qui contient le dossier personnel. Les couleurs utilisent les seuils par défaut&#xa0;: avertissement sous 15&#xa0;%, critique sous 5&#xa0;% ou 10 GB. Cliquez pour ouvrir Vantrel.</translation>
    </message>
    <message>
        <source>Thư mục cá nhân — không có quy tắc, hãy tự kiểm tra trước khi xoá (chuyển vào Thùng rác).</source>
        <translation>Dossier personnel — aucune règle ne s&apos;applique, vérifiez-le vous-même avant de le supprimer (mise à la corbeille).</translation>
    </message>
    <message>
        <source>MÔI TRƯỜNG LẬP TRÌNH</source>
        <translation>ENVIRONNEMENTS DE DÉVELOPPEMENT</translation>
    </message>
    <message numerus="yes">
        <source>%n mục lỗi: %1</source>
        <translation>
            <numerusform>Échec de %n élément&#xa0;: %1</numerusform>
            <numerusform>Échec de %n éléments&#xa0;: %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>bỏ qua %n thư mục đang được dùng</source>
        <translation>
            <numerusform>%n dossier en cours d&apos;utilisation ignoré</numerusform>
            <numerusform>%n dossiers en cours d&apos;utilisation ignorés</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>bỏ qua %n mục: %1</source>
        <translation>
            <numerusform>%n élément ignoré&#xa0;: %1</numerusform>
            <numerusform>%n éléments ignorés&#xa0;: %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source> (+%n lỗi khác)</source>
        <translation>
            <numerusform> (+%n autre erreur)</numerusform>
            <numerusform> (+%n autres erreurs)</numerusform>
        </translation>
    </message>
    <message>
        <source>Video / project (CapCut, Final Cut).</source>
        <translation>Vidéos et projets de montage vidéo.</translation>
    </message>
    <message numerus="yes">
        <source>Đang chuyển %n mục vào Thùng rác…</source>
        <translation>
            <numerusform>Mise à la corbeille de %n élément…</numerusform>
            <numerusform>Mise à la corbeille de %n éléments…</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n app · %1</source>
        <translation>
            <numerusform>%n application · %1</numerusform>
            <numerusform>%n applications · %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 sẽ được gỡ bằng Flatpak (không qua Thùng rác; cài lại được từ kho Flatpak). %n tệp liên quan đã chọn sẽ vào Thùng rác — còn lấy lại được cho tới khi bạn dọn Thùng rác.</source>
        <translation>
            <numerusform>%1 sera désinstallé avec Flatpak (sans passer par la corbeille&#xa0;; il peut être réinstallé depuis son dépôt Flatpak). %n fichier associé sélectionné ira à la corbeille — récupérable jusqu&apos;à ce que vous vidiez la corbeille.</numerusform>
            <numerusform>%1 sera désinstallé avec Flatpak (sans passer par la corbeille&#xa0;; il peut être réinstallé depuis son dépôt Flatpak). %n fichiers associés sélectionnés iront à la corbeille — récupérables jusqu&apos;à ce que vous vidiez la corbeille.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Vantrel không tự gỡ gói của hệ thống. Hãy gỡ bằng lệnh %1 (cần mật khẩu của bạn). %n tệp liên quan đã chọn sẽ vào Thùng rác — còn lấy lại được cho tới khi bạn dọn Thùng rác.</source>
        <translation>
            <numerusform>Vantrel ne supprime pas lui-même les paquets système. Supprimez-le avec la commande %1 (votre mot de passe est nécessaire). %n fichier associé sélectionné ira à la corbeille — récupérable jusqu&apos;à ce que vous vidiez la corbeille.</numerusform>
            <numerusform>Vantrel ne supprime pas lui-même les paquets système. Supprimez-le avec la commande %1 (votre mot de passe est nécessaire). %n fichiers associés sélectionnés iront à la corbeille — récupérables jusqu&apos;à ce que vous vidiez la corbeille.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>App và %n tệp liên quan đã chọn sẽ vào Thùng rác — còn lấy lại được cho tới khi bạn dọn Thùng rác.</source>
        <translation>
            <numerusform>L&apos;application et %n fichier associé sélectionné iront à la corbeille — récupérables jusqu&apos;à ce que vous vidiez la corbeille.</numerusform>
            <numerusform>L&apos;application et %n fichiers associés sélectionnés iront à la corbeille — récupérables jusqu&apos;à ce que vous vidiez la corbeille.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Đã chuyển %n mục liên quan của %1 vào Thùng rác. Gói của ứng dụng vẫn còn: hãy gỡ bằng lệnh %2 (cần mật khẩu của bạn).</source>
        <translation>
            <numerusform>%n élément associé de %1 a été mis à la corbeille. Le paquet de l&apos;application reste installé&#xa0;: supprimez-le avec la commande %2 (votre mot de passe est nécessaire).</numerusform>
            <numerusform>%n éléments associés de %1 ont été mis à la corbeille. Le paquet de l&apos;application reste installé&#xa0;: supprimez-le avec la commande %2 (votre mot de passe est nécessaire).</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Đã gỡ %1 và chuyển %n mục liên quan vào Thùng rác.</source>
        <translation>
            <numerusform>%1 a été désinstallé et %n élément associé a été mis à la corbeille.</numerusform>
            <numerusform>%1 a été désinstallé et %n éléments associés ont été mis à la corbeille.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Đã chuyển liên kết %1 và %n mục liên quan vào Thùng rác — chỉ liên kết được chuyển, thư mục thật %2 vẫn giữ nguyên.</source>
        <translation>
            <numerusform>Le lien %1 et %n élément associé ont été mis à la corbeille — seul le lien a été déplacé&#xa0;; le vrai dossier %2 reste tel quel.</numerusform>
            <numerusform>Le lien %1 et %n éléments associés ont été mis à la corbeille — seul le lien a été déplacé&#xa0;; le vrai dossier %2 reste tel quel.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Đã chuyển %1 và %n mục liên quan vào Thùng rác. Chỉ giải phóng chỗ sau khi dọn Thùng rác.</source>
        <translation>
            <numerusform>%1 et %n élément associé ont été mis à la corbeille. L&apos;espace n&apos;est libéré qu&apos;une fois la corbeille vidée.</numerusform>
            <numerusform>%1 et %n éléments associés ont été mis à la corbeille. L&apos;espace n&apos;est libéré qu&apos;une fois la corbeille vidée.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source> %n mục chưa xử lý được.</source>
        <translation>
            <numerusform> %n élément n&apos;a pas pu être traité.</numerusform>
            <numerusform> %n éléments n&apos;ont pas pu être traités.</numerusform>
        </translation>
    </message>
    <message>
        <source>Chuyển “%1” (%2) vào Thùng rác?</source>
        <translation>Mettre «&#xa0;%1&#xa0;» (%2) à la corbeille&#xa0;?</translation>
    </message>
    <message numerus="yes">
        <source>Chuyển %n mục (%1) vào Thùng rác?</source>
        <translation>
            <numerusform>Mettre %n élément (%1) à la corbeille&#xa0;?</numerusform>
            <numerusform>Mettre %n éléments (%1) à la corbeille&#xa0;?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Đã chuyển %n mục vào Thùng rác. Chỉ giải phóng chỗ sau khi dọn Thùng rác.</source>
        <translation>
            <numerusform>%n élément a été mis à la corbeille. L&apos;espace n&apos;est libéré qu&apos;une fois la corbeille vidée.</numerusform>
            <numerusform>%n éléments ont été mis à la corbeille. L&apos;espace n&apos;est libéré qu&apos;une fois la corbeille vidée.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source> %n mục lỗi, vẫn giữ trong danh sách.</source>
        <translation>
            <numerusform> %n élément a échoué et reste dans la liste.</numerusform>
            <numerusform> %n éléments ont échoué et restent dans la liste.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n bản · mỗi bản %1</source>
        <translation>
            <numerusform>%n copie · %1 chacune</numerusform>
            <numerusform>%n copies · %1 chacune</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Đã duyệt %n tệp…</source>
        <translation>
            <numerusform>%n fichier vérifié…</numerusform>
            <numerusform>%n fichiers vérifiés…</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>So sánh nội dung %n tệp cùng kích thước…</source>
        <translation>
            <numerusform>Comparaison du contenu de %n fichier de même taille…</numerusform>
            <numerusform>Comparaison du contenu de %n fichiers de même taille…</numerusform>
        </translation>
    </message>
    <message>
        <source>Chuyển bản trùng lặp “%1” vào Thùng rác?</source>
        <translation>Mettre le doublon «&#xa0;%1&#xa0;» à la corbeille&#xa0;?</translation>
    </message>
    <message numerus="yes">
        <source>Chuyển %n tệp trùng lặp vào Thùng rác?</source>
        <translation>
            <numerusform>Mettre %n fichier en double à la corbeille&#xa0;?</numerusform>
            <numerusform>Mettre %n fichiers en double à la corbeille&#xa0;?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Đã chuyển %n tệp vào Thùng rác. Chỉ giải phóng chỗ sau khi dọn Thùng rác.</source>
        <translation>
            <numerusform>%n fichier a été mis à la corbeille. L&apos;espace n&apos;est libéré qu&apos;une fois la corbeille vidée.</numerusform>
            <numerusform>%n fichiers ont été mis à la corbeille. L&apos;espace n&apos;est libéré qu&apos;une fois la corbeille vidée.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source> Bỏ qua %n tệp vì dữ liệu thay đổi, không đọc được hoặc không có quyền.</source>
        <translation>
            <numerusform> %n fichier ignoré car ses données ont changé, il n&apos;a pas pu être lu ou l&apos;accès a été refusé.</numerusform>
            <numerusform> %n fichiers ignorés car leurs données ont changé, n&apos;ont pas pu être lues ou l&apos;accès a été refusé.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n tiến trình</source>
        <translation>
            <numerusform>%n processus</numerusform>
            <numerusform>%n processus</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>

Quét chưa đầy đủ: %n thư mục không đọc được đầy đủ. Các tổng dưới đây có thể thiếu.
</source>
        <translation>
            <numerusform>

Analyse incomplète&#xa0;: %n dossier n&apos;a pas pu être lu entièrement. Les totaux ci-dessous peuvent être sous-estimés.
</numerusform>
            <numerusform>

Analyse incomplète&#xa0;: %n dossiers n&apos;ont pas pu être lus entièrement. Les totaux ci-dessous peuvent être sous-estimés.
</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>- %n app (không tính app Apple), tổng %1
</source>
        <translation>
            <numerusform>- %n application (applications système non comptées), total %1
</numerusform>
            <numerusform>- %n applications (applications système non comptées), total %1
</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>- Chưa mở &gt; 6 tháng: %n app. App không rõ ngày mở không được tính vào nhóm này.
</source>
        <translation>
            <numerusform>- Non ouverte depuis plus de 6 mois&#xa0;: %n application. Les applications dont la dernière utilisation est inconnue ne sont pas comptées ici.
</numerusform>
            <numerusform>- Non ouvertes depuis plus de 6 mois&#xa0;: %n applications. Les applications dont la dernière utilisation est inconnue ne sont pas comptées ici.
</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 · %n mục</source>
        <translation>
            <numerusform>%1 · %n élément</numerusform>
            <numerusform>%1 · %n éléments</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Tiếp tục (%n mục, ~%1)</source>
        <translation>
            <numerusform>Continuer (%n élément, ~%1)</numerusform>
            <numerusform>Continuer (%n éléments, ~%1)</numerusform>
        </translation>
    </message>
    <message>
        <source>Chuyển “%1” (~%2) vào Thùng rác?</source>
        <translation>Mettre «&#xa0;%1&#xa0;» (~%2) à la corbeille&#xa0;?</translation>
    </message>
    <message numerus="yes">
        <source>Chuyển %n mục (~%1) vào Thùng rác?</source>
        <translation>
            <numerusform>Mettre %n élément (~%1) à la corbeille&#xa0;?</numerusform>
            <numerusform>Mettre %n éléments (~%1) à la corbeille&#xa0;?</numerusform>
        </translation>
    </message>
    <message>
        <source>Xoá vĩnh viễn “%1” (~%2)?</source>
        <translation>Supprimer définitivement «&#xa0;%1&#xa0;» (~%2)&#xa0;?</translation>
    </message>
    <message numerus="yes">
        <source>Xoá vĩnh viễn %n mục (~%1)?</source>
        <translation>
            <numerusform>Supprimer définitivement %n élément (~%1)&#xa0;?</numerusform>
            <numerusform>Supprimer définitivement %n éléments (~%1)&#xa0;?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Bỏ qua %n thư mục đang được dùng.</source>
        <translation>
            <numerusform>%n dossier en cours d&apos;utilisation ignoré.</numerusform>
            <numerusform>%n dossiers en cours d&apos;utilisation ignorés.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Bỏ qua %n mục:</source>
        <translation>
            <numerusform>%n élément ignoré&#xa0;:</numerusform>
            <numerusform>%n éléments ignorés&#xa0;:</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n mục chưa xử lý được:</source>
        <translation>
            <numerusform>%n élément n&apos;a pas pu être traité&#xa0;:</numerusform>
            <numerusform>%n éléments n&apos;ont pas pu être traités&#xa0;:</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n nhóm · có thể giải phóng %1</source>
        <translation>
            <numerusform>%n groupe · %1 à libérer</numerusform>
            <numerusform>%n groupes · %1 à libérer</numerusform>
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
            <numerusform>%n élément choisi est masqué et ne sera pas traité.</numerusform>
            <numerusform>%n éléments choisis sont masqués et ne seront pas traités.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n mục · %1</source>
        <translation>
            <numerusform>%n élément · %1</numerusform>
            <numerusform>%n éléments · %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Xoá VĨNH VIỄN nội dung %n thùng rác:
</source>
        <translation>
            <numerusform>Supprimer DÉFINITIVEMENT le contenu de %n dossier de corbeille&#xa0;:
</numerusform>
            <numerusform>Supprimer DÉFINITIVEMENT le contenu de %n dossiers de corbeille&#xa0;:
</numerusform>
        </translation>
    </message>
    <message>
        <source>Đã dừng quét; kết quả bên dưới chỉ gồm các tệp tìm thấy trước khi dừng.</source>
        <translation>Recherche arrêtée&#xa0;; les résultats ci-dessous ne contiennent que les fichiers trouvés avant l&apos;arrêt.</translation>
    </message>
    <message numerus="yes">
        <source>Đã chọn %n tệp · %1</source>
        <translation>
            <numerusform>%n fichier sélectionné · %1</numerusform>
            <numerusform>%n fichiers sélectionnés · %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Chuyển “%1” vào Thùng rác?</source>
        <translation>Mettre «&#xa0;%1&#xa0;» à la corbeille&#xa0;?</translation>
    </message>
    <message numerus="yes">
        <source>Chuyển %n tệp vào Thùng rác?</source>
        <translation>
            <numerusform>Mettre %n fichier à la corbeille&#xa0;?</numerusform>
            <numerusform>Mettre %n fichiers à la corbeille&#xa0;?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Có %n thư mục chưa đọc đầy đủ. Dung lượng quét có thể thiếu; kiểm tra quyền truy cập.</source>
        <translation>
            <numerusform>%n dossier n&apos;a pas pu être lu entièrement. Les tailles analysées peuvent être sous-estimées&#xa0;; vérifiez les droits d&apos;accès.</numerusform>
            <numerusform>%n dossiers n&apos;ont pas pu être lus entièrement. Les tailles analysées peuvent être sous-estimées&#xa0;; vérifiez les droits d&apos;accès.</numerusform>
        </translation>
    </message>
    <message>
        <source>Không lưu được cài đặt vào %1 (%2); thay đổi chưa được lưu.</source>
        <translation>Impossible d&apos;enregistrer les paramètres dans %1 (%2) ; les modifications ne sont pas enregistrées.</translation>
    </message>
    <message>
        <source> Không biết chắc %1 có đang chạy không; hãy tự thoát ứng dụng trước khi tiếp tục.</source>
        <translation> Impossible de savoir si %1 est en cours d&apos;exécution ; quittez vous-même l&apos;application avant de continuer.</translation>
    </message>
    <message>
        <source>Tên gói “%1” của %2 không hợp lệ; Vantrel không gỡ ứng dụng này và không đưa ra lệnh gỡ.</source>
        <translation>Le nom de paquet « %1 » de %2 n&apos;est pas valide ; Vantrel ne désinstalle pas cette application et ne propose aucune commande de suppression.</translation>
    </message>
    <message>
        <source>%1 đã bị dừng trước khi xong.</source>
        <translation>%1 a été arrêté avant d’avoir terminé.</translation>
    </message>
    <message>
        <source>%1 không trả lời kịp thời gian cho phép nên đã bị dừng.</source>
        <translation>%1 n&apos;a pas terminé dans le temps permis et a été arrêté.</translation>
    </message>
    <message>
        <source>%1 in ra quá nhiều nội dung nên đã bị dừng.</source>
        <translation>%1 a produit trop de sortie et a été arrêté.</translation>
    </message>
    <message>
        <source>Không chạy được %1.</source>
        <translation>Impossible d&apos;exécuter %1.</translation>
    </message>
    <message>
        <source>CÂN NHẮC · GỠ BẰNG FLATPAK</source>
        <translation>À VÉRIFIER · SUPPRIMÉ PAR FLATPAK</translation>
    </message>
    <message>
        <source>GỠ BẰNG TRÌNH QUẢN LÝ GÓI</source>
        <translation>À SUPPRIMER AVEC LE GESTIONNAIRE DE PAQUETS</translation>
    </message>
    <message>
        <source>KHÔNG GỠ ĐƯỢC</source>
        <translation>DÉSINSTALLATION IMPOSSIBLE</translation>
    </message>
    <message>
        <source>Gỡ = Flatpak gỡ app, tệp đã chọn vào Thùng rác. Tổng ~%1</source>
        <translation>Désinstaller = Flatpak supprime l&apos;application, les fichiers choisis vont à la corbeille. Total ~%1</translation>
    </message>
    <message>
        <source>Nút Gỡ chỉ chuyển tệp đã chọn vào Thùng rác (~%1); gói gỡ bằng lệnh ở trên.</source>
        <translation>Le bouton Désinstaller ne déplace que les fichiers choisis vers la corbeille (~%1) ; supprimez le paquet avec la commande ci-dessus.</translation>
    </message>
    <message>
        <source>Cỡ nhỏ</source>
        <translation>Petit</translation>
    </message>
    <message>
        <source>Cỡ vừa</source>
        <translation>Moyen</translation>
    </message>
    <message>
        <source>TĨNH</source>
        <translation>STATIQUE</translation>
    </message>
    <message>
        <source>TỰ SINH</source>
        <translation>GÉNÉRÉ</translation>
    </message>
    <message>
        <source>ĐÃ CHẶN</source>
        <translation>MASQUÉ</translation>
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
        <translation>TRANSITOIRE</translation>
    </message>
    <message>
        <source>LIÊN KẾT</source>
        <translation>LIÉ</translation>
    </message>
    <message>
        <source>Không có trình quản lý dịch vụ của người dùng (systemd --user) đang chạy; chỉ hiện dịch vụ hệ thống.</source>
        <translation>Aucun gestionnaire de services utilisateur (systemd --user) ne fonctionne ; seuls les services système sont affichés.</translation>
    </message>
    <message>
        <source>Thành phần của hệ thống; tắt có thể làm máy không khởi động hoặc không đăng nhập được.</source>
        <translation>Composant du système ; le désactiver peut empêcher l&apos;ordinateur de démarrer ou toute connexion.</translation>
    </message>
    <message>
        <source>Quản lý mạng; tắt thì mất kết nối mạng và Wi-Fi.</source>
        <translation>Gère le réseau ; désactivé, les connexions réseau et Wi-Fi sont perdues.</translation>
    </message>
    <message>
        <source>Màn hình đăng nhập; tắt thì không vào được giao diện đồ hoạ.</source>
        <translation>L&apos;écran de connexion ; désactivé, le bureau graphique devient inaccessible.</translation>
    </message>
    <message>
        <source>Máy chủ SSH; tắt thì không đăng nhập từ xa vào máy được.</source>
        <translation>Serveur SSH ; désactivé, plus personne ne peut se connecter à distance à cet ordinateur.</translation>
    </message>
    <message>
        <source>Dịch vụ in; tắt thì không in được.</source>
        <translation>Service d&apos;impression ; désactivé, plus rien ne peut être imprimé.</translation>
    </message>
    <message>
        <source>Bluetooth; tắt thì chuột, bàn phím, tai nghe Bluetooth ngừng.</source>
        <translation>Bluetooth ; désactivé, les souris, claviers et casques Bluetooth cessent de fonctionner.</translation>
    </message>
    <message>
        <source>Âm thanh của phiên; tắt thì mất tiếng.</source>
        <translation>Le son de la session ; désactivé, plus aucun son.</translation>
    </message>
    <message>
        <source>Đồng bộ tệp; tắt thì tệp ngừng đồng bộ.</source>
        <translation>Synchronisation de fichiers ; désactivée, les fichiers ne sont plus synchronisés.</translation>
    </message>
    <message>
        <source>VPN; tắt thì mất kết nối VPN.</source>
        <translation>VPN ; désactivé, la connexion VPN est perdue.</translation>
    </message>
    <message>
        <source>Chạy gói Snap; tắt thì ứng dụng Snap không chạy.</source>
        <translation>Exécute les paquets Snap ; désactivé, les applications Snap ne fonctionnent pas.</translation>
    </message>
    <message>
        <source>Thành phần Flatpak; tắt thì ứng dụng Flatpak có thể không chạy hoặc không cập nhật.</source>
        <translation>Composant de Flatpak ; désactivé, les applications Flatpak risquent de ne plus fonctionner ni se mettre à jour.</translation>
    </message>
    <message>
        <source>Tự kiểm tra/cài cập nhật; vẫn cập nhật tay được.</source>
        <translation>Recherche et installe les mises à jour tout seul ; la mise à jour manuelle reste possible.</translation>
    </message>
    <message>
        <source>Cần quyền quản trị, nhưng máy chưa cài pkexec — hãy sao chép lệnh và tự chạy.</source>
        <translation>Nécessite les droits d&apos;administrateur, mais pkexec n&apos;est pas installé — copiez la commande et exécutez-la vous-même.</translation>
    </message>
    <message>
        <source>Không mở được cài đặt khởi động: không có công cụ cài đặt của môi trường làm việc hay trình quản lý tệp nào.</source>
        <translation>Impossible d&apos;ouvrir les paramètres de démarrage : aucun outil de paramètres du bureau ni gestionnaire de fichiers.</translation>
    </message>
    <message>
        <source>Thời gian hoạt động</source>
        <translation>Temps d&apos;activité</translation>
    </message>
    <message>
        <source>Tổng quan nhanh</source>
        <translation>Aperçu rapide</translation>
    </message>
    <message>
        <source>Ổ chính</source>
        <translation>Disque personnel</translation>
    </message>
    <message>
        <source>Ổ chính (%1)</source>
        <translation>Disque personnel (%1)</translation>
    </message>
    <message>
        <source>Bộ nhớ đệm chung của ứng dụng</source>
        <translation>Cache partagé des applications</translation>
    </message>
    <message>
        <source>Các dòng cộng lại %1; phần nằm trong nhau không tính hai lần</source>
        <translation>Les lignes totalisent %1 ; les emplacements imbriqués ne sont comptés qu’une fois</translation>
    </message>
    <message>
        <source>Tổng không gồm phần tính ở nhóm khác: %1</source>
        <translation>Le total exclut ce qu’un autre groupe compte : %1</translation>
    </message>
    <message>
        <source>gồm %1 trong Thùng rác</source>
        <translation>dont %1 dans la Corbeille</translation>
    </message>
    <message>
        <source>không tính %1 trong Thùng rác</source>
        <translation>sans les %1 de la Corbeille</translation>
    </message>
    <message>
        <source>CHƯA CÓ QUY TẮC</source>
        <translation>AUCUNE RÈGLE</translation>
    </message>
    <message>
        <source>CÁC MỤC NHỎ HƠN</source>
        <translation>ÉLÉMENTS PLUS PETITS</translation>
    </message>
    <message>
        <source>Cách dùng:</source>
        <translation>Utilisation :</translation>
    </message>
    <message>
        <source>Không có tuỳ chọn: mở Vantrel, hoặc đưa cửa sổ đang mở lên trước.</source>
        <translation>Sans option : ouvre Vantrel, ou amène au premier plan sa fenêtre déjà ouverte.</translation>
    </message>
    <message>
        <source>Mở Vantrel và quét ổ đĩa.</source>
        <translation>Ouvre Vantrel et analyse le disque.</translation>
    </message>
    <message>
        <source>In dung lượng trống của ổ chứa thư mục nhà rồi thoát.</source>
        <translation>Affiche l&apos;espace libre du disque qui contient le dossier personnel, puis quitte.</translation>
    </message>
    <message>
        <source>Cùng với --free-space: hiện dung lượng trống thành thông báo trên màn hình.</source>
        <translation>Avec --free-space : affiche aussi l&apos;espace libre dans une notification du bureau.</translation>
    </message>
    <message>
        <source>Mở Vantrel ở một trang: %1.</source>
        <translation>Ouvre Vantrel sur une page : %1.</translation>
    </message>
    <message>
        <source>In hướng dẫn này rồi thoát.</source>
        <translation>Affiche cette aide, puis quitte.</translation>
    </message>
    <message>
        <source>In phiên bản rồi thoát.</source>
        <translation>Affiche la version, puis quitte.</translation>
    </message>
    <message>
        <source>Không có tuỳ chọn %1.</source>
        <translation>Option inconnue : %1.</translation>
    </message>
    <message>
        <source>Tuỳ chọn %1 chỉ dùng cùng với %2.</source>
        <translation>L&apos;option %1 ne s&apos;utilise qu&apos;avec %2.</translation>
    </message>
    <message>
        <source>Không hiện được thông báo: không có dịch vụ thông báo nào nhận nó.</source>
        <translation>Impossible d&apos;afficher la notification : aucun service de notifications ne l&apos;a acceptée.</translation>
    </message>
    <message>
        <source>Không tháo được %1: máy chưa cài %2 (gói %3).</source>
        <translation>Impossible d&apos;éjecter %1 : %2 n&apos;est pas installé (paquet %3).</translation>
    </message>
    <message>
        <source>Dọn dẹp ổ đĩa</source>
        <translation>Nettoyeur de disque</translation>
    </message>
    <message>
        <source>Xem dung lượng ổ đĩa đi đâu và giải phóng an toàn</source>
        <translation>Voir où part l&apos;espace disque et le libérer en toute sécurité</translation>
    </message>
    <message>
        <source>dung lượng;ổ đĩa;dọn dẹp;bộ nhớ đệm;tệp lớn;tệp trùng lặp;gỡ ứng dụng;</source>
        <translation>espace disque;disque;nettoyage;cache;gros fichiers;doublons;désinstaller;</translation>
    </message>
    <message>
        <source>Quét ổ đĩa bằng Vantrel</source>
        <translation>Analyser avec Vantrel</translation>
    </message>
    <message>
        <source>Vantrel đo bộ nhớ đệm, nhật ký, dữ liệu lập trình và các thư mục cá nhân trong thư mục nhà, xếp mỗi mục theo mức an toàn và chỉ xoá những gì bạn đã xem và xác nhận.</source>
        <translation>Vantrel mesure les caches, journaux, données de développement et dossiers personnels de votre dossier personnel, classe chaque élément par niveau de sécurité et ne supprime que ce que vous avez examiné et confirmé.</translation>
    </message>
    <message>
        <source>Vantrel còn có bản đồ dung lượng, tệp lớn, tệp trùng lặp, gỡ ứng dụng cùng tệp còn sót, dịch vụ khởi động, theo dõi hệ thống và lịch sử dung lượng trống. Chương trình nhỏ vantrel-widget hiện dung lượng trống trên màn hình nền.</source>
        <translation>Il propose aussi une carte de l&apos;espace, les gros fichiers, les doublons, la désinstallation des applications avec leurs restes, les services de démarrage, un moniteur système et un historique de l&apos;espace libre. Un petit programme à part, vantrel-widget, affiche l&apos;espace libre sur le bureau.</translation>
    </message>
    <message>
        <source>Dung lượng trống Vantrel</source>
        <translation>Vantrel Espace libre</translation>
    </message>
    <message>
        <source>Tiện ích dung lượng trống</source>
        <translation>Widget d&apos;espace libre</translation>
    </message>
    <message>
        <source>Dung lượng trống của ổ chính. Bấm để mở Vantrel.</source>
        <translation>Espace libre du disque personnel. Cliquez pour ouvrir Vantrel.</translation>
    </message>
    <message>
        <source>dung lượng trống;ổ đĩa;tiện ích;</source>
        <translation>espace libre;disque;widget;</translation>
    </message>
    <message>
        <source>Cỡ của tiện ích: small hoặc medium (mặc định: cỡ chọn lần trước).</source>
        <translation>Taille du widget : small ou medium (par défaut : la dernière taille choisie).</translation>
    </message>
    <message>
        <source>Máy chưa cài systemctl (gói systemd): không liệt kê được dịch vụ khởi động.</source>
        <translation>systemctl n&apos;est pas installé (paquet systemd) : impossible de lister les services de démarrage.</translation>
    </message>
    <message>
        <source>systemctl không trả lời kịp: danh sách chưa có dịch vụ hệ thống.</source>
        <translation>systemctl n&apos;a pas répondu à temps : les services du système ne sont pas listés.</translation>
    </message>
    <message>
        <source>systemctl không trả lời kịp: danh sách chưa có dịch vụ của phiên và của bạn.</source>
        <translation>systemctl n&apos;a pas répondu à temps : les services de la session et les vôtres ne sont pas listés.</translation>
    </message>
    <message>
        <source>Không liên lạc được với trình quản lý dịch vụ (systemd): không bật/tắt được dịch vụ ở đây, và không biết dịch vụ nào đang chạy.</source>
        <translation>Le gestionnaire de services (systemd) est injoignable : les services ne peuvent pas être activés ou désactivés ici, et on ignore lesquels sont en cours d&apos;exécution.</translation>
    </message>
    <message>
        <source>Đang có một thao tác khác chạy; hãy thử lại khi nó xong.</source>
        <translation>Une autre action est en cours ; réessayez quand elle sera terminée.</translation>
    </message>
    <message numerus="yes">
        <source>Dọn sạch %n mục trong Thùng rác (~%1)?</source>
        <translation>
            <numerusform>Vider la corbeille : %n élément (~%1) ?</numerusform>
            <numerusform>Vider la corbeille : %n éléments (~%1) ?</numerusform>
        </translation>
    </message>
    <message>
        <source>Đang đo Thùng rác…</source>
        <translation>Mesure de la corbeille…</translation>
    </message>
    <message>
        <source>Thùng rác đã trống.</source>
        <translation>La corbeille est déjà vide.</translation>
    </message>
    <message>
        <source>Không đọc được danh sách gói đã cài, nên chưa biết dữ liệu nào còn sót: chỉ liệt kê dữ liệu Flatpak và snap. Hãy thử lại sau.</source>
        <translation>La liste des paquets installés n’a pas pu être lue ; on ne sait donc pas quelles données sont des restes : seules les données Flatpak et snap sont listées. Réessayez plus tard.</translation>
    </message>
    <message numerus="yes">
        <source>Bỏ qua %n tệp siêu dữ liệu vượt giới hạn đọc: một số app có thể thiếu nhà phát hành.</source>
        <translation>
            <numerusform>%n fichier de métadonnées ignoré (limite de lecture atteinte) : l’éditeur de certaines apps peut manquer.</numerusform>
            <numerusform>%n fichiers de métadonnées ignorés (limite de lecture atteinte) : l’éditeur de certaines apps peut manquer.</numerusform>
        </translation>
    </message>
    <message>
        <source>Không đọc xong dữ liệu ứng dụng (%1).</source>
        <translation>Impossible de lire entièrement les données des applications (%1).</translation>
    </message>
    <message>
        <source>Bản Vantrel này không có nguồn cập nhật nên không bao giờ kiểm tra cập nhật.</source>
        <translation>Cette version de Vantrel n&apos;a pas de source de mises à jour : elle ne recherche donc jamais de mises à jour.</translation>
    </message>
    <message>
        <source> Lối tắt của app cũng vào Thùng rác: %1.</source>
        <translation> Le lanceur de l&apos;application va aussi à la corbeille&#xa0;: %1.</translation>
    </message>
    <message>
        <source>Không đọc được dung lượng của ổ chứa %1.</source>
        <translation>Impossible de lire l&apos;espace du disque qui contient %1.</translation>
    </message>
    <message>
        <source>Không nhận đối số %1.</source>
        <translation>Argument inattendu : %1.</translation>
    </message>
    <message>
        <source>Không mở được cửa sổ: không có màn hình nào (X11 hoặc Wayland) để hiện nó.</source>
        <translation>Impossible d&apos;ouvrir une fenêtre : aucun affichage (X11 ou Wayland) ne peut la montrer.</translation>
    </message>
    <message>
        <source>Thư mục nhà %1 không có: cài đặt và lịch sử sẽ không được lưu.</source>
        <translation>Le dossier personnel %1 n&apos;existe pas : les réglages et l&apos;historique ne seront pas enregistrés.</translation>
    </message>
    <message>
        <source>Tuỳ chọn %1 nhận một trong các giá trị: %2.</source>
        <translation>L&apos;option %1 accepte l&apos;une de ces valeurs : %2.</translation>
    </message>
    <message>
        <source>Buộc thoát %1?</source>
        <translation>Forcer %1 à quitter&#xa0;?</translation>
    </message>
    <message>
        <source>ứng dụng</source>
        <translation>l’application</translation>
    </message>
    <message>
        <source>Tháo</source>
        <translation>Éjecter</translation>
    </message>
    <message>
        <source>thuộc một chỗ gắn kết riêng (mount): để nguyên, không đụng tới nội dung</source>
        <translation>un point de montage à part : laissé tel quel, rien à l&apos;intérieur n&apos;a été touché</translation>
    </message>
    <message>
        <source>Không đọc được thông tin gói đã cài, nên một số ứng dụng có thể thiếu thông tin và tệp liên quan.</source>
        <translation>Les paquets installés n’ont pas pu être lus : il peut manquer des informations et des fichiers associés pour certaines apps.</translation>
    </message>
    <message>
        <source>Không đọc được danh sách Flatpak đã cài, nên ứng dụng Flatpak có thể thiếu phiên bản.</source>
        <translation>La liste des Flatpak installés n’a pas pu être lue : la version des apps Flatpak peut manquer.</translation>
    </message>
    <message>
        <source>Đã gửi lệnh thoát tới %1</source>
        <translation>Demande de fermeture envoyée à %1</translation>
    </message>
    <message>
        <source>Đã gửi lệnh buộc thoát tới %1</source>
        <translation>Demande de fermeture forcée envoyée à %1</translation>
    </message>
    <message>
        <source>Không thoát được %1</source>
        <translation>Impossible de quitter %1</translation>
    </message>
    <message>
        <source>Tắt %1?</source>
        <translation>Désactiver %1&#xa0;?</translation>
    </message>
    <message>
        <source>Bật lại %1?</source>
        <translation>Réactiver %1&#xa0;?</translation>
    </message>
    <message>
        <source>%1 dùng</source>
        <translation>%1 utilisés</translation>
    </message>
    <message>
        <source>%1 trống</source>
        <translation>%1 libres</translation>
    </message>
    <message>
        <source>Đang sao chép sang ổ ngoài… %1 %</source>
        <translation>Copie vers le disque externe… %1&#xa0;%</translation>
    </message>
    <message>
        <source>Đang kiểm tra nội dung bản sao… %1 %</source>
        <translation>Vérification du contenu de la copie… %1&#xa0;%</translation>
    </message>
    <message>
        <source>Đang kiểm tra backup và bản sao… %1 %</source>
        <translation>Vérification de la sauvegarde et de la copie… %1&#xa0;%</translation>
    </message>
    <message>
        <source>các mục đã đếm đều đã thay đổi kể từ lúc hỏi (được lấy lại, đổi tên hoặc thay bằng tệp khác) nên được giữ nguyên</source>
        <translation>tous les éléments comptés ont changé depuis la question (restaurés, renommés ou remplacés par un autre fichier) et ont donc été conservés</translation>
    </message>
    <message numerus="yes">
        <source>Thùng rác: xoá VĨNH VIỄN %n mục (~%1), không lấy lại được.</source>
        <translation>
            <numerusform>Corbeille&#xa0;: %n élément (~%1) est supprimé DÉFINITIVEMENT et ne peut pas être récupéré.</numerusform>
            <numerusform>Corbeille&#xa0;: %n éléments (~%1) sont supprimés DÉFINITIVEMENT et ne peuvent pas être récupérés.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 đã thay đổi trong lúc hỏi nên không được chuyển; hãy xem trạng thái hiện tại rồi thử lại.</source>
        <translation>%1 a changé pendant la question, il n&apos;a donc pas été basculé&#xa0;; vérifiez son état actuel et réessayez.</translation>
    </message>
    <message>
        <source>Người dùng %1%</source>
        <translation>Utilisateur %1&#xa0;%</translation>
    </message>
    <message>
        <source>Hệ thống %1%</source>
        <translation>Système %1&#xa0;%</translation>
    </message>
    <message>
        <source>Người dùng %1% · Hệ thống %2%</source>
        <translation>Utilisateur %1&#xa0;% · Système %2&#xa0;%</translation>
    </message>
    <message>
        <source>ỨNG DỤNG %1</source>
        <translation>APP %1</translation>
    </message>
    <message>
        <source>Cache simulator.</source>
        <translation>Cache du simulateur.</translation>
    </message>
    <message>
        <source>Cache build React Native.</source>
        <translation>Cache de compilation React Native.</translation>
    </message>
    <message>
        <source>Cache Adobe.</source>
        <translation>Cache Adobe.</translation>
    </message>
    <message>
        <source>Cache VS Code.</source>
        <translation>Cache de VS Code.</translation>
    </message>
    <message>
        <source>Cache app Claude.</source>
        <translation>Cache de l’app Claude.</translation>
    </message>
    <message>
        <source>Cache npm.</source>
        <translation>Cache npm.</translation>
    </message>
    <message>
        <source>Cache Python uv.</source>
        <translation>Cache de Python uv.</translation>
    </message>
    <message>
        <source>Trace debug WorkBuddy.</source>
        <translation>Traces de débogage de WorkBuddy.</translation>
    </message>
    <message>
        <source>Credentials AWS.</source>
        <translation>Identifiants AWS.</translation>
    </message>
</context>
</TS>
