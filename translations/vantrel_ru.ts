<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="vi">
<context>
    <name>Vantrel</name>
    <message>
        <source>Huỷ</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Видео</translation>
    </message>
    <message>
        <source>Video cá nhân — xem lại trước khi xoá (chuyển vào Thùng rác).</source>
        <translation>Личное видео — проверьте перед удалением (перемещается в корзину).</translation>
    </message>
    <message>
        <source>Bộ cài đặt</source>
        <translation>Установщик</translation>
    </message>
    <message>
        <source>Bộ cài; thường xoá được sau khi đã cài, tải lại được từ nhà phát hành.</source>
        <translation>Установщик; после установки его обычно можно удалить — его можно снова скачать у издателя.</translation>
    </message>
    <message>
        <source>Nén</source>
        <translation>Архив</translation>
    </message>
    <message>
        <source>Tệp nén; kiểm tra đã giải nén/sao lưu chưa trước khi xoá.</source>
        <translation>Сжатый файл; перед удалением проверьте, что он распакован или сохранён в резервной копии.</translation>
    </message>
    <message>
        <source>Disk image</source>
        <translation>Образ диска</translation>
    </message>
    <message>
        <source>Ổ đĩa ảo/máy ảo; xoá là mất dữ liệu trong máy ảo — kiểm tra kỹ.</source>
        <translation>Виртуальный диск или виртуальная машина; при удалении теряются данные внутри виртуальной машины — проверьте внимательно.</translation>
    </message>
    <message>
        <source>Khác</source>
        <translation>Другое</translation>
    </message>
    <message>
        <source>Tệp cá nhân — không có quy tắc, hãy tự kiểm tra trước khi xoá (chuyển vào Thùng rác).</source>
        <translation>Личный файл — ни одно правило не подходит, проверьте его сами перед удалением (перемещается в корзину).</translation>
    </message>
    <message>
        <source>Bộ nhớ đệm người dùng &amp; ứng dụng</source>
        <translation>Кэш пользователя и приложений</translation>
    </message>
    <message>
        <source>Dữ liệu lập trình viên &amp; Nhà phát triển</source>
        <translation>Данные разработчика</translation>
    </message>
    <message>
        <source>Nhật ký hệ thống &amp; Báo cáo lỗi</source>
        <translation>Системные журналы и отчёты о сбоях</translation>
    </message>
    <message>
        <source>Tệp đính kèm Mail</source>
        <translation>Вложения почты</translation>
    </message>
    <message>
        <source>Build Xcode trong /private/tmp</source>
        <translation>Временные файлы и данные сборки в /tmp</translation>
    </message>
    <message>
        <source>Thùng rác</source>
        <translation>Корзина</translation>
    </message>
    <message>
        <source>Có thể tạo lại</source>
        <translation>Воссоздаётся</translation>
    </message>
    <message>
        <source>CHẨN ĐOÁN</source>
        <translation>ДИАГНОСТИКА</translation>
    </message>
    <message>
        <source>TẢI LẠI ĐƯỢC</source>
        <translation>МОЖНО СКАЧАТЬ СНОВА</translation>
    </message>
    <message>
        <source>NẰM NGOÀI THƯ MỤC HOME (~)</source>
        <translation>ВНЕ ДОМАШНЕЙ ПАПКИ (~)</translation>
    </message>
    <message>
        <source>TÙY CHỌN CẦN TRỌNG</source>
        <translation>ОБРАЩАТЬСЯ ОСТОРОЖНО</translation>
    </message>
    <message>
        <source>Đã xoá vĩnh viễn ~%1</source>
        <translation>Безвозвратно удалено ~%1</translation>
    </message>
    <message>
        <source>Đã chuyển vào Thùng rác ~%1 (chỉ giải phóng chỗ khi dọn Thùng rác)</source>
        <translation>В корзину перемещено ~%1 (место освободится только после очистки корзины)</translation>
    </message>
    <message>
        <source>Không có mục nào được xử lý</source>
        <translation>Ни один объект не обработан</translation>
    </message>
    <message>
        <source>dung lượng trống đo được %1 (macOS có thể cập nhật chậm)</source>
        <translation>измеренное свободное место: %1 (система может обновить его с задержкой)</translation>
    </message>
    <message>
        <source>chỉ đọc (quyền %1)</source>
        <translation>только для чтения (права доступа %1)</translation>
    </message>
    <message>
        <source>thuộc %1, không phải tài khoản của bạn</source>
        <translation>владелец — %1, а не ваша учётная запись</translation>
    </message>
    <message>
        <source>tệp bị khoá (immutable)</source>
        <translation>файл заблокирован (immutable)</translation>
    </message>
    <message>
        <source>+%1 macOS có thể giải phóng</source>
        <translation>+%1 может освободить система</translation>
    </message>
    <message>
        <source>Tạm khoá vì có thể đang được dùng</source>
        <translation>Временно заблокировано, так как может использоваться</translation>
    </message>
    <message>
        <source>Đang xoá…</source>
        <translation>Удаление…</translation>
    </message>
    <message>
        <source>Chờ xoá</source>
        <translation>Ожидает удаления</translation>
    </message>
    <message>
        <source>Mở trong Finder</source>
        <translation>Показать в файловом менеджере</translation>
    </message>
    <message>
        <source>có thể cần cấp Full Disk Access</source>
        <translation>может потребоваться доступ на чтение к папке</translation>
    </message>
    <message>
        <source>Không tìm thấy ứng dụng có tên tương ứng trong các thư mục đã kiểm tra. Dữ liệu này vẫn có thể đang được sử dụng; hãy kiểm tra trước khi chuyển vào Thùng rác.</source>
        <translation>В проверенных папках не найдено приложения с подходящим именем. Эти данные могут ещё использоваться; проверьте их, прежде чем перемещать в корзину.</translation>
    </message>
    <message>
        <source>Gói Homebrew. Dọn bằng `brew autoremove` và `brew cleanup -s`, đừng xoá tay.</source>
        <translation>Пакеты Homebrew. Очищайте командами `brew autoremove` и `brew cleanup -s`; не удаляйте вручную.</translation>
    </message>
    <message>
        <source>Có thư mục chỉ đọc (%1) nên không xoá được; dùng công cụ tạo ra cache này để dọn.</source>
        <translation>Содержит папку только для чтения (%1), поэтому удалить её нельзя; очистите этот кэш инструментом, который его создал.</translation>
    </message>
    <message>
        <source>Tình trạng dung lượng</source>
        <translation>Состояние хранилища</translation>
    </message>
    <message>
        <source>Tổng quan ổ đĩa</source>
        <translation>Обзор диска</translation>
    </message>
    <message>
        <source>Bản đồ dung lượng</source>
        <translation>Карта места</translation>
    </message>
    <message>
        <source>Dọn dẹp rác hệ thống</source>
        <translation>Очистка системы</translation>
    </message>
    <message>
        <source>Tệp lớn</source>
        <translation>Большие файлы</translation>
    </message>
    <message>
        <source>Tệp trùng lặp</source>
        <translation>Дубликаты файлов</translation>
    </message>
    <message>
        <source>Ứng dụng</source>
        <translation>Приложения</translation>
    </message>
    <message>
        <source>Tối ưu</source>
        <translation>Оптимизация</translation>
    </message>
    <message>
        <source>Hệ thống</source>
        <translation>Система</translation>
    </message>
    <message>
        <source>Giỏ chờ xoá</source>
        <translation>Список удаления</translation>
    </message>
    <message>
        <source>Chuyển “%1” sang ổ ngoài?</source>
        <translation>Переместить «%1» на внешний диск?</translation>
    </message>
    <message>
        <source>Dữ liệu sẽ được sao chép, kiểm tra nội dung rồi tạo liên kết tại vị trí cũ. Hãy thoát ứng dụng đang dùng thư mục trước khi tiếp tục.

Ổ ngoài phải luôn được kết nối khi sử dụng dữ liệu; một số ứng dụng không hỗ trợ liên kết này. Bản gốc được giữ làm backup, vì vậy chưa giải phóng dung lượng ổ chính. Bạn chỉ dọn backup sau khi đã kiểm tra ứng dụng hoạt động bình thường.</source>
        <translation>Данные будут скопированы, их содержимое проверено, а на старом месте будет создана ссылка. Перед продолжением закройте приложения, использующие эту папку.

Внешний диск должен оставаться подключённым, пока данные используются; некоторые приложения не поддерживают такую ссылку. Оригинал сохраняется как резервная копия, поэтому место на основном диске пока не освобождается. Удаляйте резервную копию, только убедившись, что приложения работают нормально.</translation>
    </message>
    <message>
        <source>Chọn thư mục đích…</source>
        <translation>Выбрать папку назначения…</translation>
    </message>
    <message>
        <source>Chọn nơi lưu</source>
        <translation>Выбрать</translation>
    </message>
    <message>
        <source>Bạn đã kiểm tra ứng dụng hoạt động bình thường?</source>
        <translation>Вы проверили, что приложения работают нормально?</translation>
    </message>
    <message>
        <source>Backup %1 sẽ được chuyển vào Thùng rác, vẫn lấy lại được. Chỉ giải phóng dung lượng sau khi dọn Thùng rác. Vantrel sẽ kiểm tra lại bản sao trước khi tiếp tục.</source>
        <translation>Резервная копия %1 будет перемещена в корзину, и её ещё можно будет восстановить. Место освободится только после очистки корзины. Перед продолжением Vantrel ещё раз проверит копию.</translation>
    </message>
    <message>
        <source>Chuyển backup vào Thùng rác</source>
        <translation>Переместить резервную копию в корзину</translation>
    </message>
    <message>
        <source>Thư mục này chứa một ổ đang được gắn bên trong; hãy tháo ổ đó trước khi chuyển.</source>
        <translation>В этой папке смонтирован диск; отмонтируйте его перед перемещением папки.</translation>
    </message>
    <message>
        <source>Không thể chuyển thư mục vào bên trong chính nó.</source>
        <translation>Папку нельзя переместить в неё саму.</translation>
    </message>
    <message>
        <source>Hãy chọn ổ ngoài; chuyển trong cùng ổ không giải phóng dung lượng.</source>
        <translation>Выберите внешний диск; перемещение в пределах того же диска не освобождает места.</translation>
    </message>
    <message>
        <source>Không đọc được thông tin ổ đích.</source>
        <translation>Не удалось прочитать сведения о диске назначения.</translation>
    </message>
    <message>
        <source>Chỉ hỗ trợ ổ ext4, XFS, Btrfs hoặc F2FS (ext2, ext3 cũng được) để giữ quyền truy cập và liên kết; ổ FAT, exFAT, NTFS, ổ mạng và ổ FUSE không dùng được.</source>
        <translation>Права доступа и ссылки сохраняют только диски ext4, XFS, Btrfs или F2FS (а также ext2 и ext3); диски FAT, exFAT, NTFS, сетевые и FUSE использовать нельзя.</translation>
    </message>
    <message>
        <source>Không xác minh được quyền ghi hoặc dung lượng ổ đích.</source>
        <translation>Не удалось проверить права на запись или свободное место на диске назначения.</translation>
    </message>
    <message>
        <source>Bạn không có quyền ghi vào thư mục đã chọn; hãy chọn một thư mục của bạn trên ổ ngoài.</source>
        <translation>У вас нет права записи в выбранную папку; выберите собственную папку на внешнем диске.</translation>
    </message>
    <message>
        <source>Ổ đích không đủ chỗ.</source>
        <translation>На диске назначения недостаточно места.</translation>
    </message>
    <message>
        <source>Đích đã có thư mục cùng tên; hãy chọn vị trí khác.</source>
        <translation>В месте назначения уже есть объект с таким именем; выберите другое место.</translation>
    </message>
    <message>
        <source>Sao chép thất bại; bản gốc chưa thay đổi.</source>
        <translation>Копирование не удалось; оригинал не изменён.</translation>
    </message>
    <message>
        <source>Đã dừng sao chép; bản gốc chưa thay đổi. Phần đã sao chép vẫn còn ở “%1”.</source>
        <translation>Копирование остановлено; оригинал не изменён. Уже скопированная часть осталась в «%1».</translation>
    </message>
    <message>
        <source>Bản sao không khớp hoặc dữ liệu gốc đang thay đổi. Bản gốc được giữ nguyên.</source>
        <translation>Копия не совпадает, или исходные данные изменяются. Оригинал оставлен как есть.</translation>
    </message>
    <message>
        <source>Thư mục chứa tệp đặc biệt (FIFO/socket) không sao chép được: “%1”. Bản gốc được giữ nguyên.</source>
        <translation>В папке есть специальный файл (FIFO/сокет), который нельзя скопировать: «%1». Оригинал сохранён.</translation>
    </message>
    <message>
        <source>Bản sao hoặc liên kết đã thay đổi. Giữ backup để bạn kiểm tra trong Finder.</source>
        <translation>Копия или ссылка изменились. Резервная копия сохранена, чтобы вы могли проверить её в файловом менеджере.</translation>
    </message>
    <message>
        <source>Không đọc được “%1”: %2.</source>
        <translation>Не удалось прочитать «%1»: %2.</translation>
    </message>
    <message>
        <source>Không chuyển được “%1”: %2.</source>
        <translation>Не удалось переместить «%1»: %2.</translation>
    </message>
    <message>
        <source>Đang kiểm tra nội dung bản sao…</source>
        <translation>Проверка содержимого копии…</translation>
    </message>
    <message>
        <source>Đang cập nhật liên kết và giữ backup…</source>
        <translation>Обновление ссылки с сохранением резервной копии…</translation>
    </message>
    <message>
        <source>Không tạo được liên kết tại “%1” (%2) và không đưa được thư mục về chỗ cũ (%3). Dữ liệu của bạn đang ở “%4”.</source>
        <translation>Не удалось ни создать ссылку в «%1» (%2), ни вернуть папку обратно (%3). Ваши данные находятся в «%4».</translation>
    </message>
    <message>
        <source>Không tạo được liên kết tại “%1”: %2.</source>
        <translation>Не удалось создать ссылку в «%1»: %2.</translation>
    </message>
    <message>
        <source>Không đọc được liên kết “%1”: %2.</source>
        <translation>Не удалось прочитать ссылку «%1»: %2.</translation>
    </message>
    <message>
        <source>Đang kiểm tra backup và bản sao…</source>
        <translation>Проверка резервной копии и копии…</translation>
    </message>
    <message>
        <source>Không chuyển được “%1” vào Thùng rác: %2.</source>
        <translation>Не удалось переместить «%1» в корзину: %2.</translation>
    </message>
    <message>
        <source>nằm trong vùng không bao giờ được xoá</source>
        <translation>находится в области, которая никогда не удаляется</translation>
    </message>
    <message>
        <source>đường dẫn nay dẫn ra ngoài thư mục nhà</source>
        <translation>путь теперь ведёт за пределы домашней папки</translation>
    </message>
    <message>
        <source>không còn tồn tại</source>
        <translation>больше не существует</translation>
    </message>
    <message>
        <source>đường dẫn đã trở thành liên kết tượng trưng nên không xoá nội dung</source>
        <translation>путь стал символической ссылкой, поэтому его содержимое не удалено</translation>
    </message>
    <message>
        <source>Cache build Xcode; lần build sau tự tạo lại (chậm hơn 1 lần).</source>
        <translation>Кэш сборки Xcode; следующая сборка создаст его заново (один раз медленнее).</translation>
    </message>
    <message>
        <source>Cache Interface Builder; tự sinh lại.</source>
        <translation>Кэш Interface Builder; создаётся заново автоматически.</translation>
    </message>
    <message>
        <source>Symbol debug thiết bị; Xcode tải lại khi cắm máy.</source>
        <translation>Отладочные символы устройств; Xcode скачает их снова при подключении устройства.</translation>
    </message>
    <message>
        <source>Cache pod đã tải; `pod install` sẽ tải lại.</source>
        <translation>Скачанный кэш pod; `pod install` скачает его снова.</translation>
    </message>
    <message>
        <source>Cache package Yarn; tải lại khi install.</source>
        <translation>Кэш пакетов Yarn; скачивается снова при установке.</translation>
    </message>
    <message>
        <source>Cache tải Homebrew.</source>
        <translation>Кэш загрузок Homebrew.</translation>
    </message>
    <message>
        <source>Cache binary tải về.</source>
        <translation>Кэш скачанных двоичных файлов.</translation>
    </message>
    <message>
        <source>Cache shader/editor Godot (lần mở đầu chậm).</source>
        <translation>Кэш шейдеров и редактора Godot (первый запуск будет медленнее).</translation>
    </message>
    <message>
        <source>Cache bản đồ Apple.</source>
        <translation>Кэш карт.</translation>
    </message>
    <message>
        <source>Log ứng dụng.</source>
        <translation>Журналы приложений.</translation>
    </message>
    <message>
        <source>Cache chung của app.</source>
        <translation>Общий кэш приложений.</translation>
    </message>
    <message>
        <source>Cache Gradle (tải lại khi build Android).</source>
        <translation>Кэш Gradle (скачивается снова при сборке для Android).</translation>
    </message>
    <message>
        <source>Chromium puppeteer; tải lại khi dùng.</source>
        <translation>Chromium для Puppeteer; скачивается снова при использовании.</translation>
    </message>
    <message>
        <source>Runtime Codex; tự tải lại (cần mạng, tắt Codex trước).</source>
        <translation>Среда выполнения Codex; скачивается снова автоматически (нужно подключение к сети; сначала закройте Codex).</translation>
    </message>
    <message>
        <source>Cache package Dart/Flutter; `pub get` tải lại.</source>
        <translation>Кэш пакетов Dart/Flutter; `pub get` скачает его снова.</translation>
    </message>
    <message>
        <source>Thùng rác của ổ hệ thống — xoá vĩnh viễn, kiểm tra trước nếu cần lấy lại file.</source>
        <translation>Корзина в вашей домашней папке — удаляется безвозвратно; сначала проверьте, не понадобится ли вам какой-нибудь файл.</translation>
    </message>
    <message>
        <source>Tệp đính kèm Mail đã mở; tải lại được từ máy chủ mail khi mở lại thư. Cần Full Disk Access. (Không đụng ~/Library/Mail.)</source>
        <translation>Открытые вложения почты; скачиваются снова с почтового сервера при повторном открытии письма. Нужен доступ на чтение к этой папке. (Сама папка почты не затрагивается.)</translation>
    </message>
    <message>
        <source>Bản archive để upload/symbolicate crash; giữ bản mới nhất, xoá bản cũ.</source>
        <translation>Архивы для отправки и символизации сбоев; оставьте последние, удалите старые.</translation>
    </message>
    <message>
        <source>Máy ảo iOS + dữ liệu app test; nên dùng `xcrun simctl delete unavailable`.</source>
        <translation>Симуляторы iOS и данные тестовых приложений; лучше используйте `xcrun simctl delete unavailable`.</translation>
    </message>
    <message>
        <source>VM của Claude; tải lại được nhưng nặng, mất thời gian.</source>
        <translation>Виртуальная машина Claude; её можно скачать снова, но она большая и это займёт время.</translation>
    </message>
    <message>
        <source>Dữ liệu app Claude (session, cài đặt).</source>
        <translation>Данные приложения Claude (сеансы, параметры).</translation>
    </message>
    <message>
        <source>Dữ liệu app Codex.</source>
        <translation>Данные приложения Codex.</translation>
    </message>
    <message>
        <source>Lịch sử chat Codex; xoá là mất lịch sử.</source>
        <translation>История чатов Codex; при удалении история теряется.</translation>
    </message>
    <message>
        <source>Lịch sử chat Codex đã lưu trữ.</source>
        <translation>Архивная история чатов Codex.</translation>
    </message>
    <message>
        <source>Ảnh Codex sinh ra; có thể bạn còn dùng.</source>
        <translation>Изображения, созданные Codex; возможно, вы ещё ими пользуетесь.</translation>
    </message>
    <message>
        <source>Cấu hình + lịch sử Codex.</source>
        <translation>Конфигурация и история Codex.</translation>
    </message>
    <message>
        <source>Workspace WorkBuddy; có thể chứa dữ liệu làm việc.</source>
        <translation>Рабочее пространство WorkBuddy; может содержать рабочие данные.</translation>
    </message>
    <message>
        <source>Binary công cụ; xoá thì phải cài lại.</source>
        <translation>Исполняемые файлы инструментов; после удаления их придётся установить заново.</translation>
    </message>
    <message>
        <source>Log WorkBuddy; thường xoá được, trừ khi đang debug.</source>
        <translation>Журналы WorkBuddy; обычно их можно удалить, если вы не занимаетесь отладкой.</translation>
    </message>
    <message>
        <source>Các bản Ruby; xoá sẽ hỏng CocoaPods/Fastlane nếu đang dựa vào.</source>
        <translation>Версии Ruby; их удаление сломает CocoaPods/Fastlane, если те от них зависят.</translation>
    </message>
    <message>
        <source>File tải về; tự xem lại từng file.</source>
        <translation>Скачанные файлы; проверьте каждый файл сами.</translation>
    </message>
    <message>
        <source>Dữ liệu MS Office; chỉ xoá nếu đã gỡ Office.</source>
        <translation>Данные MS Office; удаляйте, только если Office удалён.</translation>
    </message>
    <message>
        <source>Cache/media Telegram; xoá trong app Telegram gọn hơn.</source>
        <translation>Кэш и медиафайлы Telegram; аккуратнее удалять их из самого приложения Telegram.</translation>
    </message>
    <message>
        <source>Gói Dart/Flutter global (gồm tool đã `pub global activate`).</source>
        <translation>Глобальные пакеты Dart/Flutter (включая инструменты из `pub global activate`).</translation>
    </message>
    <message>
        <source>Repo spec CocoaPods; tải lại được nhưng chậm.</source>
        <translation>Репозиторий спецификаций CocoaPods; можно скачать снова, но медленно.</translation>
    </message>
    <message>
        <source>Tài liệu cá nhân.</source>
        <translation>Личные документы.</translation>
    </message>
    <message>
        <source>File trên Desktop.</source>
        <translation>Файлы на рабочем столе.</translation>
    </message>
    <message>
        <source>Ảnh / Photos Library.</source>
        <translation>Ваши изображения.</translation>
    </message>
    <message>
        <source>Thư viện nhạc.</source>
        <translation>Музыкальная медиатека.</translation>
    </message>
    <message>
        <source>Mật khẩu &amp; chứng chỉ.</source>
        <translation>Пароли и сертификаты.</translation>
    </message>
    <message>
        <source>iCloud Drive; xoá là mất dữ liệu trên cloud.</source>
        <translation>Облачное хранилище; при удалении теряются данные в облаке.</translation>
    </message>
    <message>
        <source>Hộp thư cục bộ.</source>
        <translation>Локальные почтовые ящики.</translation>
    </message>
    <message>
        <source>Tin nhắn iMessage.</source>
        <translation>Сообщения iMessage.</translation>
    </message>
    <message>
        <source>Cài đặt của mọi ứng dụng.</source>
        <translation>Параметры всех приложений.</translation>
    </message>
    <message>
        <source>Bookmark/lịch sử Safari.</source>
        <translation>Закладки и история Safari.</translation>
    </message>
    <message>
        <source>Khoá SSH.</source>
        <translation>Ключи SSH.</translation>
    </message>
    <message>
        <source>Khoá GPG.</source>
        <translation>Ключи GPG.</translation>
    </message>
    <message>
        <source>Cấu hình công cụ dòng lệnh.</source>
        <translation>Параметры всех приложений рабочего стола и инструментов командной строки.</translation>
    </message>
    <message>
        <source>Cấu hình, memory, lịch sử Claude Code.</source>
        <translation>Конфигурация, память и история Claude Code.</translation>
    </message>
    <message>
        <source>Dữ liệu build Xcode trong /private/tmp. Xcode có thể tạo lại khi build.</source>
        <translation>Данные сборки Xcode в /tmp. Xcode может создать их заново при сборке.</translation>
    </message>
    <message>
        <source>Tệp tạm của bạn trong /private/tmp (macOS dọn khi khởi động lại); kiểm tra trước — chỉ chuyển vào Thùng rác.</source>
        <translation>Ваши временные файлы в /tmp (система обычно очищает их при перезагрузке); сначала проверьте — они только перемещаются в корзину.</translation>
    </message>
    <message>
        <source> Tạm khoá vì thư mục có thể đang được dùng hoặc vừa thay đổi trong 15 phút qua.</source>
        <translation> Временно заблокировано, так как папка может использоваться или была изменена за последние 15 минут.</translation>
    </message>
    <message numerus="yes">
        <source>%n năm trước</source>
        <translation>
            <numerusform>%n год назад</numerusform>
            <numerusform>%n года назад</numerusform>
            <numerusform>%n лет назад</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n tháng trước</source>
        <translation>
            <numerusform>%n месяц назад</numerusform>
            <numerusform>%n месяца назад</numerusform>
            <numerusform>%n месяцев назад</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n tuần trước</source>
        <translation>
            <numerusform>%n неделю назад</numerusform>
            <numerusform>%n недели назад</numerusform>
            <numerusform>%n недель назад</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n ngày trước</source>
        <translation>
            <numerusform>%n день назад</numerusform>
            <numerusform>%n дня назад</numerusform>
            <numerusform>%n дней назад</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n giờ trước</source>
        <translation>
            <numerusform>%n час назад</numerusform>
            <numerusform>%n часа назад</numerusform>
            <numerusform>%n часов назад</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n phút trước</source>
        <translation>
            <numerusform>%n минуту назад</numerusform>
            <numerusform>%n минуты назад</numerusform>
            <numerusform>%n минут назад</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n giây trước</source>
        <translation>
            <numerusform>%n секунду назад</numerusform>
            <numerusform>%n секунды назад</numerusform>
            <numerusform>%n секунд назад</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>sau %n năm nữa</source>
        <translation>
            <numerusform>через %n год</numerusform>
            <numerusform>через %n года</numerusform>
            <numerusform>через %n лет</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>sau %n tháng nữa</source>
        <translation>
            <numerusform>через %n месяц</numerusform>
            <numerusform>через %n месяца</numerusform>
            <numerusform>через %n месяцев</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>sau %n tuần nữa</source>
        <translation>
            <numerusform>через %n неделю</numerusform>
            <numerusform>через %n недели</numerusform>
            <numerusform>через %n недель</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>sau %n ngày nữa</source>
        <translation>
            <numerusform>через %n день</numerusform>
            <numerusform>через %n дня</numerusform>
            <numerusform>через %n дней</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>sau %n giờ nữa</source>
        <translation>
            <numerusform>через %n час</numerusform>
            <numerusform>через %n часа</numerusform>
            <numerusform>через %n часов</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>sau %n phút nữa</source>
        <translation>
            <numerusform>через %n минуту</numerusform>
            <numerusform>через %n минуты</numerusform>
            <numerusform>через %n минут</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>sau %n giây nữa</source>
        <translation>
            <numerusform>через %n секунду</numerusform>
            <numerusform>через %n секунды</numerusform>
            <numerusform>через %n секунд</numerusform>
        </translation>
    </message>
    <message>
        <source>vừa xong</source>
        <translation>только что</translation>
    </message>
    <message>
        <source>AN TOÀN</source>
        <translation>БЕЗОПАСНО</translation>
    </message>
    <message>
        <source>CÂN NHẮC</source>
        <translation>ПРОВЕРИТЬ</translation>
    </message>
    <message>
        <source>KHÔNG XOÁ</source>
        <translation>НЕ УДАЛЯТЬ</translation>
    </message>
    <message>
        <source>KHÔNG TẮT</source>
        <translation>НЕ ОТКЛЮЧАТЬ</translation>
    </message>
    <message>
        <source>Cache build Xcode</source>
        <translation>Кэш сборки Xcode</translation>
    </message>
    <message>
        <source>Bản lưu trữ Xcode</source>
        <translation>Архивы Xcode</translation>
    </message>
    <message>
        <source>Dữ liệu máy ảo iOS</source>
        <translation>Данные симулятора iOS</translation>
    </message>
    <message>
        <source>Nhật ký ứng dụng</source>
        <translation>Журналы приложений</translation>
    </message>
    <message>
        <source>Bộ nhớ đệm</source>
        <translation>Кэш</translation>
    </message>
    <message>
        <source>Thùng rác của ổ %1 — xoá vĩnh viễn.</source>
        <translation>Корзина диска %1 — удаляется безвозвратно.</translation>
    </message>
    <message>
        <source>Không đọc được mục “%1” trong cài đặt; giá trị cũ đã được cất sang “%2”.</source>
        <translation>Не удалось прочитать «%1» в параметрах; сохранено прежнее значение «%2».</translation>
    </message>
    <message>
        <source>Không đọc được %1; tệp cũ đã được cất sang %2.</source>
        <translation>Не удалось прочитать %1; старый файл перемещён в %2.</translation>
    </message>
    <message>
        <source>Không khởi chạy được quét tệp lớn. Hãy thử lại.</source>
        <translation>Не удалось начать поиск больших файлов. Попробуйте ещё раз.</translation>
    </message>
    <message>
        <source>Đang sao chép sang ổ ngoài…</source>
        <translation>Копирование на внешний диск…</translation>
    </message>
    <message>
        <source> Nếu bản sao đã được tạo ở %1, hãy kiểm tra trong Finder; Vantrel không tự xoá bản sao đó.</source>
        <translation> Если копия была создана в %1, проверьте её в файловом менеджере; Vantrel сам эту копию не удаляет.</translation>
    </message>
    <message>
        <source>Đã chuyển. Backup còn trên ổ chính nên chưa giải phóng dung lượng. Hãy kiểm tra ứng dụng trước khi dọn backup bên dưới.</source>
        <translation>Перемещено. Резервная копия всё ещё на основном диске, поэтому место пока не освобождено. Проверьте приложения, прежде чем удалять резервную копию ниже.</translation>
    </message>
    <message>
        <source>Đã chuyển backup vào Thùng rác. Dọn Thùng rác khi bạn muốn giải phóng dung lượng.</source>
        <translation>Резервная копия перемещена в корзину. Очистите корзину, когда захотите освободить место.</translation>
    </message>
    <message>
        <source>Đang dọn Thùng rác…</source>
        <translation>Очистка корзины…</translation>
    </message>
    <message>
        <source>Đang có một thay đổi tệp khác chạy; hãy thử lại khi nó xong.</source>
        <translation>Выполняется другое изменение файлов; повторите попытку, когда оно завершится.</translation>
    </message>
    <message>
        <source>Khác (%1)</source>
        <translation>Другое (%1)</translation>
    </message>
    <message>
        <source>Đã trong giỏ</source>
        <translation>В списке удаления</translation>
    </message>
    <message>
        <source>Thư mục</source>
        <translation>Папка</translation>
    </message>
    <message>
        <source>Gói</source>
        <translation>Пакет</translation>
    </message>
    <message>
        <source>Tệp AppImage: gỡ = chuyển tệp vào Thùng rác.</source>
        <translation>Файл AppImage: при удалении файл перемещается в корзину.</translation>
    </message>
    <message>
        <source>Thư mục ứng dụng: gỡ = chuyển cả thư mục vào Thùng rác.</source>
        <translation>Папка приложения: при удалении вся папка перемещается в корзину.</translation>
    </message>
    <message>
        <source>Flatpak %1: gỡ bằng Flatpak (không qua Thùng rác).</source>
        <translation>Flatpak %1: удаляется через Flatpak (не через корзину).</translation>
    </message>
    <message>
        <source>Gói %1 của hệ thống: Vantrel không tự gỡ. Lệnh gỡ: %2</source>
        <translation>Системный пакет %1: Vantrel его не удаляет. Команда для удаления: %2</translation>
    </message>
    <message>
        <source>Snap %1: Vantrel không tự gỡ. Lệnh gỡ: %2</source>
        <translation>Snap %1: Vantrel его не удаляет. Команда для удаления: %2</translation>
    </message>
    <message>
        <source>Không rõ cách cài: Vantrel không gỡ ứng dụng này.</source>
        <translation>Неизвестный способ установки: Vantrel не удаляет это приложение.</translation>
    </message>
    <message>
        <source>Ổ NGOÀI · %1</source>
        <translation>ВНЕШНИЙ · %1</translation>
    </message>
    <message>
        <source>Mở cuối: </source>
        <translation>Последний запуск: </translation>
    </message>
    <message>
        <source>Chưa đo đầy đủ</source>
        <translation>Измерено не полностью</translation>
    </message>
    <message>
        <source>Tất cả</source>
        <translation>Все</translation>
    </message>
    <message>
        <source>Chưa dùng (&gt;6 tháng)</source>
        <translation>Не используются (&gt;6 месяцев)</translation>
    </message>
    <message>
        <source>Còn sót</source>
        <translation>Остатки</translation>
    </message>
    <message>
        <source>Theo nhà phát hành</source>
        <translation>По издателю</translation>
    </message>
    <message>
        <source>Chưa yêu cầu ứng dụng thoát được. Hãy lưu tài liệu, thoát app rồi thử lại.</source>
        <translation>Не удалось попросить приложение завершиться. Сохраните документы, закройте приложение и попробуйте снова.</translation>
    </message>
    <message>
        <source>Đang chờ %1 đóng. Nếu app hỏi lưu tài liệu, hãy hoàn tất trong app đó.</source>
        <translation>Ожидание закрытия %1. Если приложение предложит сохранить документы, сделайте это в приложении.</translation>
    </message>
    <message>
        <source>Đã yêu cầu %1 dừng; ứng dụng không thể hỏi lưu tài liệu nên dữ liệu chưa lưu có thể mất. Đang chờ ứng dụng đóng…</source>
        <translation>Приложению %1 отправлен запрос на остановку; оно не может предложить сохранить документы, поэтому несохранённая работа может быть потеряна. Ожидание закрытия приложения…</translation>
    </message>
    <message>
        <source>Chưa tiếp tục gỡ. Ứng dụng có thể vẫn đang chờ lưu tài liệu; hãy kiểm tra rồi thử lại.</source>
        <translation>Удаление не продолжено. Возможно, приложение ещё ждёт сохранения документов; проверьте его и попробуйте снова.</translation>
    </message>
    <message>
        <source>Đã dừng chờ. Ứng dụng chưa bị gỡ; yêu cầu thoát đã gửi không thể thu hồi.</source>
        <translation>Ожидание прекращено. Приложение не удалено; уже отправленный запрос на завершение отменить нельзя.</translation>
    </message>
    <message>
        <source>%1 đang chạy</source>
        <translation>%1 работает</translation>
    </message>
    <message>
        <source>Cần thoát ứng dụng trước khi gỡ. Thoát ngay? (dữ liệu chưa lưu trong ứng dụng có thể mất)</source>
        <translation>Перед удалением приложение нужно закрыть. Закрыть сейчас? (несохранённые данные в приложении могут быть потеряны)</translation>
    </message>
    <message>
        <source>Thoát và tiếp tục…</source>
        <translation>Закрыть и продолжить…</translation>
    </message>
    <message>
        <source>Gỡ %1?</source>
        <translation>Удалить %1?</translation>
    </message>
    <message>
        <source>Gỡ</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Chuyển tệp liên quan</source>
        <translation>Переместить связанные файлы</translation>
    </message>
    <message>
        <source> %1 là một liên kết: chỉ liên kết vào Thùng rác, còn thư mục thật %2 vẫn giữ nguyên và không giải phóng chỗ.</source>
        <translation> %1 — это ссылка: в корзину перемещается только ссылка; настоящая папка %2 остаётся на месте, и место не освобождается.</translation>
    </message>
    <message>
        <source>Đang gỡ %1…</source>
        <translation>Удаление %1…</translation>
    </message>
    <message>
        <source>Đang chuyển %1 vào Thùng rác…</source>
        <translation>Перемещение %1 в корзину…</translation>
    </message>
    <message>
        <source>Không gỡ được %1 bằng Flatpak. Dữ liệu liên quan chưa bị thay đổi. %2</source>
        <translation>Не удалось удалить %1 через Flatpak. Связанные данные не изменены. %2</translation>
    </message>
    <message>
        <source>Không gỡ được %1. Dữ liệu liên quan chưa bị thay đổi. Hãy mở ứng dụng trong Finder và kiểm tra quyền truy cập. %2</source>
        <translation>Не удалось удалить %1. Связанные данные не изменены. Откройте папку приложения в файловом менеджере и проверьте права доступа. %2</translation>
    </message>
    <message>
        <source>Đây là dữ liệu đoán là còn sót — bạn đã xem lý do từng mục chưa? Vẫn lấy lại được từ Thùng rác.</source>
        <translation>Эти данные лишь предположительно остались после удаления — вы прочитали причину для каждого объекта? Их ещё можно восстановить из корзины.</translation>
    </message>
    <message>
        <source>Chuyển</source>
        <translation>Переместить</translation>
    </message>
    <message>
        <source>Đang chuyển dữ liệu còn sót vào Thùng rác…</source>
        <translation>Перемещение остаточных данных в корзину…</translation>
    </message>
    <message>
        <source>CÒN SÓT?</source>
        <translation>ОСТАТКИ?</translation>
    </message>
    <message>
        <source>Application Support không khớp app nào đã cài — có thể còn sót sau khi gỡ.</source>
        <translation>Данные приложения, не соответствующие ни одному установленному приложению — возможно, остались после удаления.</translation>
    </message>
    <message>
        <source>Cache của app không còn cài.</source>
        <translation>Кэш приложения, которое больше не установлено.</translation>
    </message>
    <message>
        <source>Tệp cài đặt của app không còn cài.</source>
        <translation>Параметры приложения, которое больше не установлено.</translation>
    </message>
    <message>
        <source>Dữ liệu sandbox của app không còn cài — kiểm tra nếu app từng lưu tài liệu.</source>
        <translation>Данные песочницы приложения, которое больше не установлено — проверьте их, если приложение сохраняло документы.</translation>
    </message>
    <message>
        <source>Trạng thái cửa sổ của app không còn cài.</source>
        <translation>Состояние окон приложения, которое больше не установлено.</translation>
    </message>
    <message>
        <source>Dữ liệu &amp; cài đặt của app; mất khi gỡ (cài lại sẽ như mới).</source>
        <translation>Данные и параметры приложения; теряются при удалении (после переустановки всё начнётся с нуля).</translation>
    </message>
    <message>
        <source>Cache của app; xoá được khi đã gỡ app.</source>
        <translation>Кэш приложения; его можно удалить, если приложение уже удалено.</translation>
    </message>
    <message>
        <source>Log của app.</source>
        <translation>Журналы приложения.</translation>
    </message>
    <message>
        <source>Dữ liệu sandbox của app — có thể chứa tài liệu tạo trong app, hãy kiểm tra.</source>
        <translation>Данные песочницы приложения — могут содержать созданные в нём документы; проверьте их.</translation>
    </message>
    <message>
        <source>Tiến trình nền tự chạy khi đăng nhập của app; nên gỡ cùng app.</source>
        <translation>Фоновый процесс приложения, запускаемый при входе в систему; лучше удалить вместе с приложением.</translation>
    </message>
    <message>
        <source>Tệp cài đặt của app; chỉ có ích nếu cài lại.</source>
        <translation>Файл параметров приложения; полезен, только если вы будете переустанавливать.</translation>
    </message>
    <message>
        <source>Cài đặt theo máy của app.</source>
        <translation>Параметры приложения для этого компьютера.</translation>
    </message>
    <message>
        <source>Dữ liệu dùng chung giữa các app cùng hãng; bỏ chọn nếu còn app khác của hãng này.</source>
        <translation>Данные, общие для приложений одного производителя; снимите отметку, если остаётся другое приложение этого производителя.</translation>
    </message>
    <message>
        <source>Trạng thái cửa sổ đã lưu.</source>
        <translation>Сохранённое состояние окон.</translation>
    </message>
    <message>
        <source>Cookie/dữ liệu web của app.</source>
        <translation>Cookie и веб-данные приложения.</translation>
    </message>
    <message>
        <source>Dữ liệu WebKit của app.</source>
        <translation>Данные WebKit приложения.</translation>
    </message>
    <message>
        <source>Cookie của app.</source>
        <translation>Cookie приложения.</translation>
    </message>
    <message>
        <source>Vị trí của ứng dụng đã thay đổi.</source>
        <translation>Расположение приложения изменилось.</translation>
    </message>
    <message>
        <source>Flatpak vẫn còn thấy ứng dụng sau khi gỡ.</source>
        <translation>Flatpak всё ещё находит приложение после его удаления.</translation>
    </message>
    <message>
        <source>Không rõ ứng dụng được cài bằng cách nào.</source>
        <translation>Неизвестно, как было установлено приложение.</translation>
    </message>
    <message>
        <source>Không rõ</source>
        <translation>Неизвестно</translation>
    </message>
    <message>
        <source>Chọn</source>
        <translation>Выбрать</translation>
    </message>
    <message>
        <source>Đã dừng tìm trùng lặp.</source>
        <translation>Поиск дубликатов остановлен.</translation>
    </message>
    <message>
        <source>Không duyệt hết được thư mục (quá sâu hoặc thiếu tài nguyên); có thể còn bản trùng chưa tìm thấy.</source>
        <translation>Не удалось просмотреть папку целиком (слишком глубокая вложенность или не хватило ресурсов); некоторые дубликаты могли остаться ненайденными.</translation>
    </message>
    <message>
        <source>Mỗi nhóm cần giữ ít nhất một bản.</source>
        <translation>В каждой группе должна остаться хотя бы одна копия.</translation>
    </message>
    <message>
        <source>Chuyển khoảng %1 vào Thùng rác. Kiểm tra lại bản giữ trước khi xử lý. Chỉ giải phóng chỗ sau khi dọn Thùng rác.</source>
        <translation>В корзину будет перемещено около %1. Проверьте оставляемые копии, прежде чем продолжить. Место освободится только после очистки корзины.</translation>
    </message>
    <message>
        <source>Chuyển vào Thùng rác</source>
        <translation>Переместить в корзину</translation>
    </message>
    <message>
        <source>Đang kiểm tra lại nội dung trước khi chuyển vào Thùng rác…</source>
        <translation>Повторная проверка содержимого перед перемещением в корзину…</translation>
    </message>
    <message>
        <source>hệ thống</source>
        <translation>система</translation>
    </message>
    <message>
        <source>PID %1 · không phản hồi</source>
        <translation>PID %1 · не отвечает</translation>
    </message>
    <message>
        <source>

Dịch vụ hệ thống: macOS sẽ hỏi mật khẩu quản trị (Vantrel không thấy mật khẩu).
Lệnh sẽ chạy:
</source>
        <translation>

Системная служба: polkit запросит пароль администратора (Vantrel его не видит).
Будет выполнена команда:
</translation>
    </message>
    <message>
        <source>Tắt</source>
        <translation>Отключить</translation>
    </message>
    <message>
        <source>
Dịch vụ sẽ dừng ngay và không tự chạy khi đăng nhập; bật lại được bất cứ lúc nào.</source>
        <translation>
Служба остановится сейчас и больше не будет запускаться при входе; её можно снова включить в любое время.</translation>
    </message>
    <message>
        <source>Bật</source>
        <translation>Включить</translation>
    </message>
    <message>
        <source>Gỡ %1 khỏi Login Items?</source>
        <translation>Убрать %1 из автозапуска?</translation>
    </message>
    <message>
        <source>App không bị xoá, chỉ không tự mở khi đăng nhập. macOS có thể hỏi quyền Automation lần đầu.</source>
        <translation>Приложение не удаляется, оно просто больше не открывается при входе: запись скрывается копией в ~/.config/autostart.</translation>
    </message>
    <message>
        <source>Buộc thoát</source>
        <translation>Завершить принудительно</translation>
    </message>
    <message>
        <source>Thoát</source>
        <translation>Завершить</translation>
    </message>
    <message>
        <source>Buộc thoát ngay — dữ liệu chưa lưu sẽ mất.</source>
        <translation>Принудительно завершить сейчас — несохранённые данные будут потеряны.</translation>
    </message>
    <message>
        <source>App sẽ được yêu cầu thoát (có thể hỏi lưu tài liệu).</source>
        <translation>Приложению будет отправлен запрос на завершение (оно может предложить сохранить документы).</translation>
    </message>
    <message>
        <source>Login Items</source>
        <translation>Автозапуск приложений</translation>
    </message>
    <message>
        <source>Launch Agents</source>
        <translation>Фоновые службы</translation>
    </message>
    <message>
        <source>Ứng dụng treo</source>
        <translation>Не отвечающие приложения</translation>
    </message>
    <message>
        <source>Tiêu tốn tài nguyên</source>
        <translation>Самые ресурсоёмкие приложения</translation>
    </message>
    <message>
        <source>Đã huỷ — không thay đổi gì.</source>
        <translation>Отменено — ничего не изменено.</translation>
    </message>
    <message>
        <source>Đã tắt %1 (không tự chạy lại khi khởi động).</source>
        <translation>%1 отключено (не будет запускаться при загрузке).</translation>
    </message>
    <message>
        <source>Đã tắt %1.</source>
        <translation>%1 отключено.</translation>
    </message>
    <message>
        <source>Đã bật lại %1.</source>
        <translation>%1 снова включено.</translation>
    </message>
    <message>
        <source>Không thực hiện được %1: %2. Có thể sao chép lệnh và tự chạy trong Terminal.</source>
        <translation>Не удалось изменить %1: %2. Вы можете скопировать команду и выполнить её в терминале сами.</translation>
    </message>
    <message>
        <source>Chưa hoàn tất thay đổi %1. Một phần cài đặt có thể đã được áp dụng; hãy kiểm tra trạng thái vừa tải lại.</source>
        <translation>Изменение %1 не завершилось. Часть его могла быть применена; проверьте только что обновлённое состояние.</translation>
    </message>
    <message>
        <source>Gỡ lỗi: %1 — dùng System Settings → Login Items.</source>
        <translation>Не удалось убрать: %1 — воспользуйтесь параметрами автозапуска вашего окружения рабочего стола.</translation>
    </message>
    <message>
        <source>Đã gỡ %1 khỏi Login Items (app vẫn còn).</source>
        <translation>%1 убрано из автозапуска (приложение по-прежнему установлено).</translation>
    </message>
    <message>
        <source>Đã yêu cầu %1 dừng; ứng dụng không thể hỏi lưu tài liệu nên dữ liệu chưa lưu có thể mất.</source>
        <translation>Приложению %1 отправлен запрос на остановку; оно не может предложить сохранить документы, поэтому несохранённая работа может быть потеряна.</translation>
    </message>
    <message>
        <source>Đã chép lệnh</source>
        <translation>Команда скопирована</translation>
    </message>
    <message>
        <source>Sao chép lệnh sudo</source>
        <translation>Копировать команду sudo</translation>
    </message>
    <message>
        <source>SSH agent — git/ssh cần để dùng khoá.</source>
        <translation>Агент SSH — он нужен git/ssh для использования ваших ключей.</translation>
    </message>
    <message>
        <source>Cho phép truy cập không giám sát; tắt nếu không cần người khác điều khiển máy.</source>
        <translation>Разрешает доступ без присмотра; отключите, если другим не нужно управлять этим компьютером.</translation>
    </message>
    <message>
        <source>Chưa phân loại — tra tên trước khi tắt.</source>
        <translation>Не классифицировано — поищите сведения об этом имени, прежде чем отключать.</translation>
    </message>
    <message>
        <source>Chip</source>
        <translation>Чип</translation>
    </message>
    <message>
        <source>%1 (%2 hiệu năng + %3 tiết kiệm)</source>
        <translation>%1 (%2 производительных + %3 энергоэффективных)</translation>
    </message>
    <message>
        <source>Nhân CPU</source>
        <translation>Ядра процессора</translation>
    </message>
    <message>
        <source>Bộ nhớ</source>
        <translation>Память</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Модель</translation>
    </message>
    <message>
        <source>Hệ điều hành</source>
        <translation>Операционная система</translation>
    </message>
    <message>
        <source>Màn hình</source>
        <translation>Экран</translation>
    </message>
    <message>
        <source>Đang sạc</source>
        <translation>Заряжается</translation>
    </message>
    <message>
        <source>Cắm sạc, không sạc</source>
        <translation>Подключено, не заряжается</translation>
    </message>
    <message>
        <source>Dùng pin</source>
        <translation>От батареи</translation>
    </message>
    <message>
        <source>Trạng thái</source>
        <translation>Состояние</translation>
    </message>
    <message>
        <source>Số lần sạc</source>
        <translation>Циклы зарядки</translation>
    </message>
    <message>
        <source>Dung lượng tối đa</source>
        <translation>Максимальная ёмкость</translation>
    </message>
    <message>
        <source>%1%</source>
        <translation>%1%</translation>
    </message>
    <message>
        <source>Bình thường</source>
        <translation>Норма</translation>
    </message>
    <message>
        <source>Hơi nóng</source>
        <translation>Тепло</translation>
    </message>
    <message>
        <source>Nóng</source>
        <translation>Горячо</translation>
    </message>
    <message>
        <source>Rất nóng</source>
        <translation>Очень горячо</translation>
    </message>
    <message>
        <source>Nguy cấp</source>
        <translation>Критично</translation>
    </message>
    <message>
        <source>Cảnh báo</source>
        <translation>Предупреждение</translation>
    </message>
    <message>
        <source>Đã hơn 1 tuần chưa khởi động lại — nên restart để giải phóng bộ nhớ và áp dụng cập nhật.</source>
        <translation>Перезагрузки не было больше недели — перезагрузите компьютер, чтобы освободить память и применить обновления.</translation>
    </message>
    <message>
        <source>Ổn — không cần khởi động lại.</source>
        <translation>Всё в порядке — перезагрузка не нужна.</translation>
    </message>
    <message>
        <source> Restart cũng giải phóng %1 swap trên ổ.</source>
        <translation> Перезагрузка также освободит %1 подкачки на диске.</translation>
    </message>
    <message>
        <source>Swap đang chiếm %1 trên ổ — khởi động lại để giải phóng.</source>
        <translation>Подкачка занимает на диске %1 — перезагрузите компьютер, чтобы освободить место.</translation>
    </message>
    <message>
        <source>%1 ngày %2 giờ</source>
        <translation>%1 д %2 ч</translation>
    </message>
    <message>
        <source>%1 giờ %2 phút</source>
        <translation>%1 ч %2 мин</translation>
    </message>
    <message>
        <source>%1 phút</source>
        <translation>%1 мин</translation>
    </message>
    <message>
        <source>trống / %1</source>
        <translation>свободно / %1</translation>
    </message>
    <message>
        <source>ÁP LỰC: %1</source>
        <translation>НАГРУЗКА НА ПАМЯТЬ: %1</translation>
    </message>
    <message>
        <source>Swap: %1 trên ổ · đang dùng %2</source>
        <translation>Подкачка: %1 на диске · %2 используется</translation>
    </message>
    <message>
        <source>Swap lớn: RAM thiếu nên macOS ghi ra ổ. Không xoá tay được — khởi động lại máy để giải phóng, hoặc thoát ứng dụng nặng ở %1 → %2.</source>
        <translation>Большая подкачка: памяти не хватило, и Linux записал её часть на диск. Удалить её вручную нельзя — перезагрузите компьютер, чтобы освободить место, или закройте тяжёлые приложения в разделе %1 → %2.</translation>
    </message>
    <message>
        <source>Cần giải phóng RAM: thoát ứng dụng ở trang %1 → %2.</source>
        <translation>Чтобы освободить память, закройте приложения на странице %1 → %2.</translation>
    </message>
    <message>
        <source>Rảnh %1%</source>
        <translation>Простой %1%</translation>
    </message>
    <message>
        <source>Load trung bình: %1 · %2 · %3 (1/5/15 phút, %4 lõi)</source>
        <translation>Средняя нагрузка: %1 · %2 · %3 (1/5/15 минут, ядер: %4)</translation>
    </message>
    <message>
        <source>NHIỆT: %1</source>
        <translation>ТЕМПЕРАТУРА: %1</translation>
    </message>
    <message>
        <source>Không đọc được cảm biến — hiện trạng thái nhiệt của macOS.</source>
        <translation>Не удалось прочитать ни один датчик — показано тепловое состояние системы.</translation>
    </message>
    <message>
        <source>Nhiệt độ = cao nhất các cảm biến lõi CPU. Xanh &lt;80°C · vàng 80–90 · đỏ ≥90. macOS: %1.</source>
        <translation>Температура = максимальное значение датчиков ядер процессора. Зелёный &lt;80°C · жёлтый 80–90 · красный ≥90. Система: %1.</translation>
    </message>
    <message>
        <source>Đang dọn…</source>
        <translation>Очистка…</translation>
    </message>
    <message>
        <source>Chưa đọc đầy đủ</source>
        <translation>Прочитано не полностью</translation>
    </message>
    <message>
        <source>Đang tính…</source>
        <translation>Измерение…</translation>
    </message>
    <message>
        <source>Trống</source>
        <translation>Пусто</translation>
    </message>
    <message>
        <source>%1 dùng · %2 trống</source>
        <translation>Занято %1 · свободно %2</translation>
    </message>
    <message>
        <source>Không tháo được %1: %2 (có app đang dùng ổ?)</source>
        <translation>Не удалось извлечь %1: %2 (может быть, диск использует какое-то приложение?)</translation>
    </message>
    <message>
        <source>Đã tháo %1.</source>
        <translation>%1 извлечён.</translation>
    </message>
    <message>
        <source>Ổ đĩa sắp đầy</source>
        <translation>Диск почти заполнен</translation>
    </message>
    <message>
        <source>Ổ đĩa còn ít chỗ</source>
        <translation>На диске заканчивается место</translation>
    </message>
    <message>
        <source>%1 còn %2 trống (%3%). Bấm để mở Dọn dẹp.</source>
        <translation>%1: свободно %2 (%3%). Нажмите, чтобы открыть очистку.</translation>
    </message>
    <message>
        <source>Đã đến lúc dọn Thùng rác!</source>
        <translation>Пора очистить корзину!</translation>
    </message>
    <message>
        <source>Thùng rác đang chiếm %1, vượt giới hạn %2 GB bạn đặt.</source>
        <translation>Корзина занимает %1 — больше заданного вами предела %2 GB.</translation>
    </message>
    <message>
        <source>Đã lâu chưa kiểm tra ổ đĩa</source>
        <translation>Диск давно не проверялся</translation>
    </message>
    <message>
        <source>Lần quét gần nhất cách đây %1 ngày. Bấm để xem dung lượng tăng ở đâu.</source>
        <translation>Последнее сканирование было %1 дн. назад. Нажмите, чтобы увидеть, где выросло занятое место.</translation>
    </message>
    <message>
        <source>CPU rất nóng</source>
        <translation>Процессор очень горячий</translation>
    </message>
    <message>
        <source>CPU nóng</source>
        <translation>Процессор горячий</translation>
    </message>
    <message>
        <source>Nhiệt độ CPU %1°C. Bấm để xem ứng dụng dùng nhiều tài nguyên.</source>
        <translation>Температура процессора %1°C. Нажмите, чтобы увидеть приложения, потребляющие больше всего ресурсов.</translation>
    </message>
    <message>
        <source>%1 còn %2 trống / %3.</source>
        <translation>%1: свободно %2 из %3.</translation>
    </message>
    <message>
        <source>Thoát %1?</source>
        <translation>Завершить %1?</translation>
    </message>
    <message>
        <source>Xoá VĨNH VIỄN nội dung:
</source>
        <translation>БЕЗВОЗВРАТНО удалить содержимое:
</translation>
    </message>
    <message>
        <source>
Không lấy lại được.</source>
        <translation>
Это действие нельзя отменить.</translation>
    </message>
    <message>
        <source>Xoá vĩnh viễn</source>
        <translation>Удалить безвозвратно</translation>
    </message>
    <message>
        <source>Tháo %1?</source>
        <translation>Извлечь %1?</translation>
    </message>
    <message>
        <source>%1 trống / %2</source>
        <translation>%1 свободно / %2</translation>
    </message>
    <message>
        <source>%1 trống · áp lực %2</source>
        <translation>%1 свободно · нагрузка %2</translation>
    </message>
    <message>
        <source>Swap %1 trên ổ — restart để giải phóng</source>
        <translation>Подкачка %1 на диске — перезагрузите, чтобы освободить</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>%1% tải</source>
        <translation>Нагрузка %1%</translation>
    </message>
    <message>
        <source> — nên khởi động lại</source>
        <translation> — рекомендуется перезагрузка</translation>
    </message>
    <message>
        <source>↓ %1   ↑ %2</source>
        <translation>↓ %1   ↑ %2</translation>
    </message>
    <message>
        <source>Chưa quét rác</source>
        <translation>Сканирования ещё не было</translation>
    </message>
    <message>
        <source>Dọn tới %1 rác an toàn</source>
        <translation>Можно очистить до %1 безопасного мусора</translation>
    </message>
    <message>
        <source>
---
Tạo bởi Vantrel. Mức AN TOÀN: xoá nội dung vĩnh viễn; CÂN NHẮC: chỉ chuyển vào Thùng rác; KHÔNG XOÁ: khoá.
</source>
        <translation>
---
Создано Vantrel. Уровень БЕЗОПАСНО: содержимое удаляется безвозвратно; ПРОВЕРИТЬ: только перемещается в корзину; НЕ УДАЛЯТЬ: заблокировано.
</translation>
    </message>
    <message>
        <source># Báo cáo Vantrel — %1

</source>
        <translation># Отчёт Vantrel — %1

</translation>
    </message>
    <message>
        <source>## Ổ đĩa

- %1: %2 dùng / %3, trống %4
</source>
        <translation>## Диск

- %1: занято %2 / %3, свободно %4
</translation>
    </message>
    <message>
        <source>- Cập nhật dung lượng: %1
</source>
        <translation>- Место обновлено: %1
</translation>
    </message>
    <message>
        <source>Chưa đo</source>
        <translation>Не измерено</translation>
    </message>
    <message>
        <source>- Các phần dưới được thu thập ở những thời điểm riêng, không phải một ảnh chụp đồng thời.
</source>
        <translation>- Разделы ниже собраны в разное время, а не одним снимком.
</translation>
    </message>
    <message>
        <source>- Thay đổi dung lượng trống %1 ngày: %2%3
</source>
        <translation>- Изменение свободного места за %1 дн.: %2%3
</translation>
    </message>
    <message>
        <source>- %1 (%2): trống %3 / %4
</source>
        <translation>- %1 (%2): свободно %3 / %4
</translation>
    </message>
    <message>
        <source>
## Phân loại theo quy tắc</source>
        <translation>
## Классификация по правилам</translation>
    </message>
    <message>
        <source> (chưa quét)</source>
        <translation> (не сканировалось)</translation>
    </message>
    <message>
        <source> (quét %1, ngưỡng ≥ %2 MB)</source>
        <translation> (сканирование %1, порог ≥ %2 MB)</translation>
    </message>
    <message>
        <source>

| Mức | Tổng |
|---|---|
</source>
        <translation>

| Уровень | Всего |
|---|---|
</translation>
    </message>
    <message>
        <source>Chưa quét</source>
        <translation>Не сканировалось</translation>
    </message>
    <message>
        <source>
### %1

| Đường dẫn | Dung lượng | Lý do |
|---|---|---|
</source>
        <translation>
### %1

| Путь | Размер | Причина |
|---|---|---|
</translation>
    </message>
    <message>
        <source> (còn sót?)</source>
        <translation> (остатки?)</translation>
    </message>
    <message>
        <source>
## Tệp lớn
</source>
        <translation>
## Большие файлы
</translation>
    </message>
    <message>
        <source>Đang quét lại; phần dưới là kết quả trước đó nếu có.
</source>
        <translation>Идёт повторное сканирование; ниже — предыдущий результат, если он есть.
</translation>
    </message>
    <message>
        <source>Quét thất bại, chưa có kết quả mới.
</source>
        <translation>Сканирование не удалось; нового результата пока нет.
</translation>
    </message>
    <message>
        <source>Chưa quét.
</source>
        <translation>Не сканировалось.
</translation>
    </message>
    <message>
        <source>Quét: %1 · ngưỡng ≥ %2 MB · trong thư mục cá nhân, bỏ ~/Library.
</source>
        <translation>Сканирование: %1 · порог ≥ %2 MB · в домашней папке, без корзины.
</translation>
    </message>
    <message>
        <source>Quét chưa đầy đủ; một số thư mục có thể thiếu quyền đọc.
</source>
        <translation>Неполное сканирование; к некоторым папкам может не быть доступа на чтение.
</translation>
    </message>
    <message>
        <source>Không tìm thấy tệp trong phạm vi quét này.
</source>
        <translation>В этом сканировании файлы не найдены.
</translation>
    </message>
    <message>
        <source>Top 20 của kết quả quét, không áp dụng bộ lọc đang xem.

| Tệp | Dung lượng | Mở cuối |
|---|---|---|
</source>
        <translation>Первые 20 результатов сканирования, без фильтров на экране.

| Файл | Размер | Последнее открытие |
|---|---|---|
</translation>
    </message>
    <message>
        <source>
## Ứng dụng
</source>
        <translation>
## Приложения
</translation>
    </message>
    <message>
        <source>Đang đọc lại; phần dưới là kết quả trước đó nếu có.
</source>
        <translation>Идёт повторное чтение; ниже — предыдущий результат, если он есть.
</translation>
    </message>
    <message>
        <source>Chưa đọc danh sách.
</source>
        <translation>Список не прочитан.
</translation>
    </message>
    <message>
        <source>Đọc danh sách: %1. Bao gồm kết quả trên mọi ổ đã đọc, không áp dụng bộ lọc giao diện.
</source>
        <translation>Список прочитан: %1. Включает результаты со всех прочитанных дисков, без фильтров на экране.
</translation>
    </message>
    <message>
        <source>- Một số dung lượng chưa đo đầy đủ; tổng có thể thiếu.
</source>
        <translation>- Некоторые размеры измерены не полностью; итог может быть занижен.
</translation>
    </message>
    <message>
        <source>
## Giỏ chờ xoá (%1)

</source>
        <translation>
## Список удаления (%1)

</translation>
    </message>
    <message>
        <source>Đọc được</source>
        <translation>Доступно для чтения</translation>
    </message>
    <message>
        <source>Chưa đọc được hoặc không tồn tại</source>
        <translation>Пока не читается или не существует</translation>
    </message>
    <message>
        <source>Xem Thùng rác…</source>
        <translation>Открыть корзину…</translation>
    </message>
    <message>
        <source>Bỏ qua</source>
        <translation>Игнорировать</translation>
    </message>
    <message>
        <source>Đang xử lý dữ liệu</source>
        <translation>Обработка данных</translation>
    </message>
    <message>
        <source>Hãy đợi tác vụ hoàn tất trước khi thoát Vantrel.</source>
        <translation>Дождитесь завершения задачи, прежде чем закрывать Vantrel.</translation>
    </message>
    <message>
        <source>Ngôn ngữ</source>
        <translation>Язык</translation>
    </message>
    <message>
        <source>Theo hệ thống</source>
        <translation>Как в системе</translation>
    </message>
    <message>
        <source>Áp dụng khi mở lại app</source>
        <translation>Применится после повторного открытия приложения</translation>
    </message>
    <message>
        <source>Thư mục cha</source>
        <translation>Родительская папка</translation>
    </message>
    <message>
        <source>Làm mới</source>
        <translation>Обновить</translation>
    </message>
    <message>
        <source>Không có trình quản lý tệp nào mở được %1.</source>
        <translation>Ни один файловый менеджер не смог показать %1.</translation>
    </message>
    <message>
        <source>Cảnh báo nền (menu bar)</source>
        <translation>Фоновые оповещения (системный лоток)</translation>
    </message>
    <message>
        <source>Kiểm tra 60 giây/lần</source>
        <translation>Проверка каждые 60 секунд</translation>
    </message>
    <message>
        <source>Thông báo đang bị macOS chặn</source>
        <translation>Уведомления заблокированы окружением рабочего стола</translation>
    </message>
    <message>
        <source>Các tuỳ chọn bên dưới vẫn được lưu. Cho phép Vantrel gửi thông báo trong Cài đặt hệ thống để nhận cảnh báo.</source>
        <translation>Параметры ниже всё равно сохраняются. Чтобы получать оповещения, разрешите Vantrel отправлять уведомления в параметрах уведомлений вашего окружения рабочего стола.</translation>
    </message>
    <message>
        <source>Cho phép thông báo để nhận cảnh báo ổ đầy và lời nhắc bạn đã bật. Bạn có thể đổi lựa chọn bất cứ lúc nào.</source>
        <translation>Разрешите уведомления, чтобы получать включённые вами оповещения о заполнении диска и напоминания. Это можно изменить в любое время.</translation>
    </message>
    <message>
        <source>Cho phép thông báo…</source>
        <translation>Разрешить уведомления…</translation>
    </message>
    <message>
        <source>Đã cho phép thông báo</source>
        <translation>Уведомления разрешены</translation>
    </message>
    <message>
        <source>Ổ đĩa đã đầy</source>
        <translation>Диск заполнен</translation>
    </message>
    <message>
        <source>Cảnh báo khi trống &lt; %1%</source>
        <translation>Предупреждать, если свободно &lt; %1%</translation>
    </message>
    <message>
        <source>Nghiêm trọng khi &lt; %1%</source>
        <translation>Критично, если &lt; %1%</translation>
    </message>
    <message>
        <source>hoặc &lt; %1 GB</source>
        <translation>или &lt; %1 GB</translation>
    </message>
    <message>
        <source>Nhắc quét lại khi đã lâu chưa kiểm tra</source>
        <translation>Напоминать о повторном сканировании, если прошло много времени</translation>
    </message>
    <message>
        <source>Sau %1 ngày</source>
        <translation>Через %1 дн.</translation>
    </message>
    <message>
        <source>Thùng rác quá đầy (kiểm tra 5 phút/lần)</source>
        <translation>Корзина переполнена (проверка каждые 5 минут)</translation>
    </message>
    <message>
        <source>Báo khi Thùng rác &gt; %1 GB</source>
        <translation>Оповещать, если корзина &gt; %1 GB</translation>
    </message>
    <message>
        <source>Nhiệt độ CPU (báo khi 3 lần đọc liên tiếp vượt ngưỡng, im 30 phút trừ khi lên đỏ)</source>
        <translation>Температура процессора (оповещение после 3 показаний подряд выше порога, затем тишина 30 минут, если не станет красной)</translation>
    </message>
    <message>
        <source>Cảnh báo ≥ %1°C</source>
        <translation>Предупреждение ≥ %1°C</translation>
    </message>
    <message>
        <source>Nghiêm trọng ≥ %1°C</source>
        <translation>Критично ≥ %1°C</translation>
    </message>
    <message>
        <source>Mở cùng máy</source>
        <translation>Открывать при входе</translation>
    </message>
    <message>
        <source>Không đặt được (app ký ad-hoc có thể bị chặn): %1</source>
        <translation>Не удалось изменить (приложение с подписью ad-hoc может блокироваться): %1</translation>
    </message>
    <message>
        <source>Đã bật mở cùng máy.</source>
        <translation>Открытие при входе включено.</translation>
    </message>
    <message>
        <source>Đã tắt (hoặc chờ duyệt trong System Settings → Login Items).</source>
        <translation>Отключено (или ещё не добавлено в автозапуск).</translation>
    </message>
    <message>
        <source>Chế độ:</source>
        <translation>Режим:</translation>
    </message>
    <message>
        <source>Đơn giản</source>
        <translation>Простой</translation>
    </message>
    <message>
        <source>Chuyên sâu</source>
        <translation>Подробный</translation>
    </message>
    <message>
        <source>Đơn giản: không tự quét khi mở app. Chuyên sâu: quét toàn bộ lần đầu và hiện đủ công cụ.</source>
        <translation>Простой: без автоматического сканирования при открытии приложения. Подробный: полное сканирование при первом запуске и показ всех инструментов.</translation>
    </message>
    <message>
        <source>Bản đồ dung lượng:</source>
        <translation>Карта места:</translation>
    </message>
    <message>
        <source>Biểu đồ vòng</source>
        <translation>Кольцевая диаграмма</translation>
    </message>
    <message>
        <source>Dạng ô (treemap)</source>
        <translation>Древовидная карта</translation>
    </message>
    <message>
        <source>Ngôn ngữ:</source>
        <translation>Язык:</translation>
    </message>
    <message>
        <source>Ngôn ngữ đã chọn sẽ áp dụng khi mở lại Vantrel.</source>
        <translation>Выбранный язык применится при следующем открытии Vantrel.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Ngôn ngữ sẽ áp dụng khi mở lại app</source>
        <translation>Язык применится после повторного открытия приложения</translation>
    </message>
    <message>
        <source>Đang xử lý dữ liệu. Hãy đợi tác vụ hoàn tất trước khi khởi động lại Vantrel.</source>
        <translation>Идёт обработка данных. Дождитесь завершения задачи, прежде чем перезапускать Vantrel.</translation>
    </message>
    <message>
        <source>Khởi động lại Vantrel để đổi ngôn ngữ?</source>
        <translation>Перезапустить Vantrel, чтобы сменить язык?</translation>
    </message>
    <message>
        <source>Khởi động lại</source>
        <translation>Перезапустить</translation>
    </message>
    <message>
        <source>Kiểm tra quyền truy cập</source>
        <translation>Проверка доступа</translation>
    </message>
    <message>
        <source>Kết quả dưới đây chỉ áp dụng cho các thư mục được thử đọc. macOS có thể bảo vệ riêng Mail, Safari và dữ liệu ứng dụng khác.</source>
        <translation>Результаты ниже относятся только к проверенным папкам: домашней папке, общему кэшу (~/.cache) и корзине (~/.local/share/Trash). У других папок могут быть свои права доступа.</translation>
    </message>
    <message>
        <source>Đang kiểm tra…</source>
        <translation>Проверка…</translation>
    </message>
    <message>
        <source>Kiểm tra lại</source>
        <translation>Проверить снова</translation>
    </message>
    <message>
        <source>Cấp quyền chỉ cho phép kiểm tra; không tự xoá tệp. Sau khi đổi quyền trong macOS, có thể cần mở lại ứng dụng.</source>
        <translation>Проверка только читает данные и ничего не удаляет. После изменения прав доступа к папке нажмите «Проверить снова».</translation>
    </message>
    <message>
        <source>Vantrel không thu thập, không lưu trữ ngoài máy và không chia sẻ dữ liệu cá nhân của bạn.

• Ứng dụng chỉ dùng Internet để kiểm tra bản cập nhật mới. Bạn có thể tắt trong Cài đặt → Chung; khi tắt, ứng dụng không kết nối Internet. Không có phân tích (analytics), quảng cáo hay SDK bên thứ ba.
• Việc quét thư mục, tính dung lượng và gợi ý dọn dẹp chạy hoàn toàn trên máy của bạn, chỉ trong thư mục bạn đã cấp quyền.
• Dữ liệu duy nhất app lưu là lịch sử dung lượng trống của ổ đĩa (thời điểm, dung lượng trống/tổng) và tuỳ chọn giao diện, lưu cục bộ trong vùng dữ liệu riêng của app. Gỡ app sẽ xoá các dữ liệu này.
• Tệp chỉ bị xoá hoặc chuyển vào Thùng rác khi bạn xác nhận. Quyền truy cập thư mục có thể thu hồi bất cứ lúc nào trong System Settings.</source>
        <translation>Vantrel не собирает ваши личные данные, не хранит их вне вашего компьютера и не передаёт их.

• Эта сборка Vantrel никогда не подключается к Интернету: она не проверяет обновления, и в ней нет аналитики, рекламы и сторонних SDK.
• Сканирование папок, измерение размеров и рекомендации по очистке выполняются полностью на вашем компьютере и только в папках, которые может читать ваша учётная запись.
• Что приложение хранит на вашем компьютере: историю свободного места на диске (время, свободное/общее место) и историю сканирования (размеры нескольких личных папок после каждого сканирования) — в ~/.local/share/Vantrel; настройки, а также пути объектов из списка удаления и резервных копий, сохранённых при перемещении папки на внешний диск, — в ~/.config/Vantrel/Vantrel.ini. При удалении приложения эти файлы не удаляются; вы можете удалить их сами.
• Файлы удаляются или перемещаются в корзину только после вашего подтверждения. Чтение папок подчиняется их правам доступа к файлам, которые можно изменить в любое время.</translation>
    </message>
    <message>
        <source>Chính sách riêng tư</source>
        <translation>Приватность</translation>
    </message>
    <message>
        <source>Mở trang web</source>
        <translation>Открыть веб-сайт</translation>
    </message>
    <message>
        <source>Đóng</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Cài đặt</source>
        <translation>Параметры</translation>
    </message>
    <message>
        <source>Chung</source>
        <translation>Общие</translation>
    </message>
    <message>
        <source>Thông báo</source>
        <translation>Уведомления</translation>
    </message>
    <message>
        <source>Quyền truy cập</source>
        <translation>Доступ</translation>
    </message>
    <message>
        <source>Riêng tư</source>
        <translation>Приватность</translation>
    </message>
    <message>
        <source>Mạng</source>
        <translation>Сеть</translation>
    </message>
    <message>
        <source>Dọn Thùng rác</source>
        <translation>Очистить корзину</translation>
    </message>
    <message>
        <source>Thiết bị kết nối</source>
        <translation>Подключённые устройства</translation>
    </message>
    <message>
        <source>Mở Vantrel</source>
        <translation>Открыть Vantrel</translation>
    </message>
    <message>
        <source>Cài đặt cảnh báo</source>
        <translation>Параметры оповещений</translation>
    </message>
    <message>
        <source>Thoát hẳn</source>
        <translation>Выйти полностью</translation>
    </message>
    <message>
        <source>Tự động kiểm tra cập nhật</source>
        <translation>Автоматически проверять обновления</translation>
    </message>
    <message>
        <source>Vantrel chỉ dùng Internet để kiểm tra bản cập nhật mới. Tắt tuỳ chọn này, ứng dụng sẽ không kết nối Internet.</source>
        <translation>Vantrel использует Интернет только для проверки обновлений. Если этот параметр отключён, приложение не подключается к Интернету.</translation>
    </message>
    <message>
        <source>Kiểm tra cập nhật…</source>
        <translation>Проверить обновления…</translation>
    </message>
    <message>
        <source>Quay lại</source>
        <translation>Назад</translation>
    </message>
    <message>
        <source>CHƯA XÁC ĐỊNH</source>
        <translation>НЕ ОПРЕДЕЛЕНО</translation>
    </message>
    <message>
        <source>TẠM KHOÁ</source>
        <translation>ВРЕМЕННО ЗАБЛОКИРОВАНО</translation>
    </message>
    <message>
        <source>Đang được dùng — chưa thể chọn.</source>
        <translation>Используется — пока нельзя выбрать.</translation>
    </message>
    <message>
        <source>Vì sao nhóm này được xếp như vậy:</source>
        <translation>Почему эта группа классифицирована так:</translation>
    </message>
    <message>
        <source>Backup đang giữ trên ổ chính</source>
        <translation>Резервные копии на основном диске</translation>
    </message>
    <message>
        <source>Chưa giải phóng dung lượng; giữ backup cho tới khi đã dùng thử ứng dụng.</source>
        <translation>Место ещё не освобождено; храните резервную копию, пока не проверите приложения.</translation>
    </message>
    <message>
        <source>Mở backup</source>
        <translation>Показать резервную копию</translation>
    </message>
    <message>
        <source>Mở bản sao</source>
        <translation>Показать копию</translation>
    </message>
    <message>
        <source>Dọn backup…</source>
        <translation>Удалить резервную копию…</translation>
    </message>
    <message>
        <source>Kết quả</source>
        <translation>Результат</translation>
    </message>
    <message>
        <source>Không có thông tin kết quả.</source>
        <translation>Нет сведений о результате.</translation>
    </message>
    <message>
        <source>Xong</source>
        <translation>Готово</translation>
    </message>
    <message>
        <source>Chọn tất cả được phép</source>
        <translation>Выбрать все допустимые</translation>
    </message>
    <message>
        <source>Bỏ chọn</source>
        <translation>Снять выбор</translation>
    </message>
    <message>
        <source>Chưa có gì bị xoá. Trước khi xoá luôn có danh sách chính xác các mục để xem lại và xác nhận.</source>
        <translation>Ничего не удалено. Перед любым удалением всегда показывается точный список объектов для проверки и подтверждения.</translation>
    </message>
    <message>
        <source>Xoá vĩnh viễn các mục bạn đã bỏ vào Thùng rác; không thể tạo lại hoặc khôi phục từ Thùng rác.</source>
        <translation>Безвозвратно удаляет объекты, которые вы поместили в корзину; их нельзя воссоздать или восстановить из корзины.</translation>
    </message>
    <message>
        <source>Xem và chọn</source>
        <translation>Проверить и выбрать</translation>
    </message>
    <message>
        <source>Dữ liệu được bảo vệ</source>
        <translation>Защищённые данные</translation>
    </message>
    <message>
        <source>Chưa kiểm tra được</source>
        <translation>Пока не удалось проверить</translation>
    </message>
    <message>
        <source>Lần tìm này không thấy mục nào. Điều đó chưa đủ để kết luận máy sạch, vì có thể một số thư mục chưa được cấp quyền đọc.</source>
        <translation>Этот поиск не нашёл объектов. Этого недостаточно, чтобы считать компьютер чистым: к некоторым папкам мог не быть предоставлен доступ на чтение.</translation>
    </message>
    <message>
        <source>Không có mục nào</source>
        <translation>Нет объектов</translation>
    </message>
    <message>
        <source>• %1 (%2) — %3</source>
        <translation>• %1 (%2) — %3</translation>
    </message>
    <message>
        <source>Bộ nhớ đệm, nhật ký và dữ liệu tạm mà macOS hoặc ứng dụng tự tạo lại khi cần.</source>
        <translation>Кэш, журналы и временные данные, которые система или приложения сами создают заново при необходимости.</translation>
    </message>
    <message>
        <source>Xoá xong không mất tài liệu cá nhân, nhưng ứng dụng có thể chậm hơn một lần đầu khi tạo lại. Nội dung bị xoá vĩnh viễn, không lấy lại từ Thùng rác.</source>
        <translation>При их удалении личные документы не теряются, но приложения могут один раз работать медленнее, пока создают их заново. Содержимое удаляется безвозвратно, восстановить его из корзины нельзя.</translation>
    </message>
    <message>
        <source>Cần xem lại</source>
        <translation>Требует проверки</translation>
    </message>
    <message>
        <source>Dữ liệu có thể còn hữu ích, ví dụ bản sao lưu thiết bị hoặc dữ liệu công cụ lập trình.</source>
        <translation>Данные, которые могут ещё пригодиться, например резервные копии устройств или данные инструментов разработчика.</translation>
    </message>
    <message>
        <source>Chỉ chuyển vào Thùng rác, có thể lấy lại. Nên xem từng mục trước khi quyết định.</source>
        <translation>Только перемещается в корзину, поэтому можно восстановить. Проверьте каждый объект, прежде чем решать.</translation>
    </message>
    <message>
        <source>Được bảo vệ</source>
        <translation>Защищено</translation>
    </message>
    <message>
        <source>Dữ liệu hệ thống hoặc ứng dụng cần để hoạt động.</source>
        <translation>Данные, необходимые системе или приложениям для работы.</translation>
    </message>
    <message>
        <source>Vantrel không cho xoá các mục này.</source>
        <translation>Vantrel не позволяет удалять эти объекты.</translation>
    </message>
    <message>
        <source>Xem danh sách</source>
        <translation>Показать список</translation>
    </message>
    <message>
        <source>Ẩn lý do</source>
        <translation>Скрыть причины</translation>
    </message>
    <message>
        <source>Vì sao?</source>
        <translation>Почему?</translation>
    </message>
    <message>
        <source>Ổ đĩa còn %1 trống</source>
        <translation>На диске свободно %1</translation>
    </message>
    <message>
        <source>Đã dùng %1 trên tổng %2.</source>
        <translation>Занято %1 из %2.</translation>
    </message>
    <message>
        <source>Đang tìm…</source>
        <translation>Поиск…</translation>
    </message>
    <message>
        <source>Tìm lại</source>
        <translation>Искать снова</translation>
    </message>
    <message>
        <source>Tìm những gì đang chiếm chỗ</source>
        <translation>Найти, что занимает место</translation>
    </message>
    <message>
        <source>Đã thấy %1 có thể tạo lại, đang tìm tiếp…</source>
        <translation>Найдено %1 воссоздаваемых данных, поиск продолжается…</translation>
    </message>
    <message>
        <source>Việc này chỉ đọc dung lượng, chưa xoá gì.</source>
        <translation>Читаются только размеры; ничего не удаляется.</translation>
    </message>
    <message>
        <source>Chỉ để xem. Vantrel không cho xoá các mục này.</source>
        <translation>Только для просмотра. Vantrel не позволяет удалять эти объекты.</translation>
    </message>
    <message>
        <source>Chọn các mục muốn xử lý. Chưa mục nào được chọn sẵn.</source>
        <translation>Выберите объекты для обработки. Заранее ничего не выбрано.</translation>
    </message>
    <message>
        <source>Chọn mục để tiếp tục</source>
        <translation>Выберите объекты, чтобы продолжить</translation>
    </message>
    <message>
        <source>Các mục dưới đây được chuyển vào Thùng rác và có thể lấy lại. Dung lượng chỉ được giải phóng khi dọn Thùng rác.</source>
        <translation>Объекты ниже перемещаются в корзину и могут быть восстановлены. Место освободится только после очистки корзины.</translation>
    </message>
    <message>
        <source>Nội dung Thùng rác đã chọn sẽ bị xoá vĩnh viễn. Không khôi phục được từ Thùng rác.</source>
        <translation>Содержимое выбранной корзины будет удалено безвозвратно. Восстановить его из корзины будет нельзя.</translation>
    </message>
    <message>
        <source>Nội dung các mục dưới đây sẽ bị xoá vĩnh viễn và không lấy lại được từ Thùng rác. Chính các thư mục này vẫn được giữ, ứng dụng sẽ tạo lại nội dung khi cần.</source>
        <translation>Содержимое объектов ниже будет удалено безвозвратно, восстановить его из корзины нельзя. Сами папки сохраняются; приложения создадут их содержимое заново при необходимости.</translation>
    </message>
    <message>
        <source>Đã xoá vĩnh viễn ~%1 (đo lại sau khi xoá).</source>
        <translation>Безвозвратно удалено ~%1 (измерено повторно после удаления).</translation>
    </message>
    <message>
        <source>Đã chuyển vào Thùng rác ~%1. Chỗ chỉ được giải phóng khi dọn Thùng rác.</source>
        <translation>В корзину перемещено ~%1. Место освободится только после очистки корзины.</translation>
    </message>
    <message>
        <source>Không có mục nào được xử lý.</source>
        <translation>Ни один объект не обработан.</translation>
    </message>
    <message>
        <source>• %1</source>
        <translation>• %1</translation>
    </message>
    <message>
        <source>Dung lượng trống: %1 → %2 (%3). macOS có thể cập nhật chậm vài giây.</source>
        <translation>Свободное место: %1 → %2 (%3). Системе может понадобиться несколько секунд, чтобы обновить его.</translation>
    </message>
    <message>
        <source>Đang xoá %1…</source>
        <translation>Удаление %1…</translation>
    </message>
    <message>
        <source>Hiện trong Finder</source>
        <translation>Показать в файловом менеджере</translation>
    </message>
    <message>
        <source>Đã có trong giỏ</source>
        <translation>Уже в списке удаления</translation>
    </message>
    <message>
        <source>Thêm vào giỏ chờ xoá</source>
        <translation>Добавить в список удаления</translation>
    </message>
    <message>
        <source>Xem nhanh</source>
        <translation>Просмотр</translation>
    </message>
    <message>
        <source>Giữ lại</source>
        <translation>Оставить</translation>
    </message>
    <message>
        <source>Đổi thư mục…</source>
        <translation>Сменить папку…</translation>
    </message>
    <message>
        <source>Tệp ≥ %1 MB</source>
        <translation>Файлы ≥ %1 MB</translation>
    </message>
    <message>
        <source>Dừng tìm</source>
        <translation>Остановить</translation>
    </message>
    <message>
        <source>Chỉ nhóm các tệp giống hệt nhau từng byte (so bằng SHA-256). Bỏ qua ~/Library, tệp ẩn và nội dung bên trong gói (.app, thư viện Ảnh).</source>
        <translation>Группируются только файлы, идентичные байт в байт (сравнение по SHA-256). Скрытые файлы и папки пропускаются.</translation>
    </message>
    <message>
        <source>Chọn hết, giữ bản mới nhất</source>
        <translation>Выбрать все, оставить новейшие</translation>
    </message>
    <message>
        <source>Không tìm thấy tệp trùng lặp nào.</source>
        <translation>Дубликаты файлов не найдены.</translation>
    </message>
    <message>
        <source>Tìm trùng lặp</source>
        <translation>Найти дубликаты</translation>
    </message>
    <message>
        <source>Chuyển vào Thùng rác (%1)</source>
        <translation>Переместить в корзину (%1)</translation>
    </message>
    <message>
        <source>Chọn một ứng dụng để xem tệp liên quan và gỡ sạch.</source>
        <translation>Выберите приложение, чтобы увидеть связанные с ним файлы и чисто удалить его.</translation>
    </message>
    <message>
        <source>App của Apple được ẩn (không gỡ được).</source>
        <translation>Системные приложения скрыты (их нельзя удалить).</translation>
    </message>
    <message>
        <source>CÂN NHẮC · VÀO THÙNG RÁC</source>
        <translation>ПРОВЕРИТЬ · В КОРЗИНУ</translation>
    </message>
    <message>
        <source>Một số dung lượng chưa đo đầy đủ. Tổng hiển thị có thể thiếu.</source>
        <translation>Некоторые размеры измерены не полностью. Показанные итоги могут быть занижены.</translation>
    </message>
    <message>
        <source>Dữ liệu liên quan — tuỳ chọn</source>
        <translation>Связанные данные — по желанию</translation>
    </message>
    <message>
        <source>Mặc định chỉ gỡ ứng dụng. Chọn thêm dữ liệu nếu bạn muốn bỏ cả cài đặt hoặc tài liệu trong app; có thể để lại để dùng khi cài lại.</source>
        <translation>По умолчанию удаляется только приложение. Выберите и данные, если хотите удалить также его параметры или документы; их можно оставить для переустановки.</translation>
    </message>
    <message>
        <source>Không tìm thấy tệp liên quan.</source>
        <translation>Связанные файлы не найдены.</translation>
    </message>
    <message>
        <source>Gỡ ứng dụng</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>%1 · v%2</source>
        <translation>%1 · v%2</translation>
    </message>
    <message>
        <source>Ổ ngoài: %1 — gỡ app giải phóng ổ ngoài; tệp liên quan ~/Library vẫn nằm ở ổ chính</source>
        <translation>Внешний диск: %1 — удаление освободит место на внешнем диске; связанные файлы в домашней папке остаются на основном диске</translation>
    </message>
    <message>
        <source>Ổ chính: %1</source>
        <translation>Основной диск: %1</translation>
    </message>
    <message>
        <source>TỆP LIÊN QUAN %1</source>
        <translation>СВЯЗАННЫЕ ФАЙЛЫ %1</translation>
    </message>
    <message>
        <source>Gỡ = app + tệp đã chọn vào Thùng rác. Tổng ~%1</source>
        <translation>Удаление = приложение + выбранные файлы в корзину. Всего ~%1</translation>
    </message>
    <message>
        <source>Đang đọc ứng dụng…</source>
        <translation>Чтение приложений…</translation>
    </message>
    <message>
        <source>Không có app nào quá 6 tháng chưa mở.</source>
        <translation>Нет приложений, которые не открывались бы более 6 месяцев.</translation>
    </message>
    <message>
        <source>Không tìm thấy ứng dụng khớp bộ lọc. Hãy thử tên khác hoặc chọn tất cả ổ đĩa.</source>
        <translation>Ни одно приложение не соответствует фильтру. Попробуйте другое имя или выберите все диски.</translation>
    </message>
    <message>
        <source>ÍT DÙNG</source>
        <translation>РЕДКО ИСПОЛЬЗУЮТСЯ</translation>
    </message>
    <message>
        <source>Tìm theo tên / bundle id</source>
        <translation>Поиск по имени / ID приложения</translation>
    </message>
    <message>
        <source>Đang xử lý…</source>
        <translation>Выполняется…</translation>
    </message>
    <message>
        <source>Dừng chờ</source>
        <translation>Не ждать</translation>
    </message>
    <message>
        <source>Ổ:</source>
        <translation>Диск:</translation>
    </message>
    <message>
        <source>Dữ liệu còn sót của app đã gỡ</source>
        <translation>Данные, оставшиеся от удалённых приложений</translation>
    </message>
    <message>
        <source>Đoán theo tên/bundle id không khớp app nào đã cài — CÂN NHẮC, chỉ chuyển vào Thùng rác.</source>
        <translation>Определено по именам/ID приложений, которые не соответствуют ни одному установленному приложению — ПРОВЕРИТЬ, только перемещается в корзину.</translation>
    </message>
    <message>
        <source>Hiện mục &lt; 1 MB</source>
        <translation>Показывать объекты &lt; 1 MB</translation>
    </message>
    <message>
        <source>Một số mục chưa đọc đầy đủ; dung lượng bằng 0 không được dùng để kết luận chúng rỗng.</source>
        <translation>Некоторые объекты не удалось прочитать полностью; размер 0 не означает, что они пусты.</translation>
    </message>
    <message>
        <source>Hiện lựa chọn</source>
        <translation>Показать выбранные</translation>
    </message>
    <message>
        <source>Bỏ chọn tất cả</source>
        <translation>Снять выбор со всех</translation>
    </message>
    <message>
        <source>Đang tìm dữ liệu còn sót…</source>
        <translation>Поиск остаточных данных…</translation>
    </message>
    <message>
        <source>Không có mục nào.</source>
        <translation>Нет объектов.</translation>
    </message>
    <message>
        <source>Phần cứng</source>
        <translation>Оборудование</translation>
    </message>
    <message>
        <source>Pin</source>
        <translation>Батарея</translation>
    </message>
    <message>
        <source>tải</source>
        <translation>нагрузка</translation>
    </message>
    <message>
        <source>3 phút gần nhất</source>
        <translation>Последние 3 минуты</translation>
    </message>
    <message>
        <source>Dùng nhiều CPU nhất</source>
        <translation>Больше всего нагружают процессор</translation>
    </message>
    <message>
        <source>Ứng dụng / tiến trình</source>
        <translation>Приложение / процесс</translation>
    </message>
    <message>
        <source>% CPU</source>
        <translation>% ЦП</translation>
    </message>
    <message>
        <source>Đang đọc…</source>
        <translation>Чтение…</translation>
    </message>
    <message>
        <source>% tính trên 1 lõi (có thể &gt;100% khi dùng nhiều lõi), gom helper theo app. Cập nhật 6 giây/lần.</source>
        <translation>% одного ядра (может превышать 100%, если используется несколько ядер), вспомогательные процессы сгруппированы с приложением. Обновляется каждые 6 секунд.</translation>
    </message>
    <message>
        <source>Bộ nhớ (RAM)</source>
        <translation>Память (ОЗУ)</translation>
    </message>
    <message>
        <source>Top app</source>
        <translation>Больше всего потребляют</translation>
    </message>
    <message>
        <source>Tải xuống</source>
        <translation>Приём</translation>
    </message>
    <message>
        <source>Tải lên</source>
        <translation>Передача</translation>
    </message>
    <message>
        <source>Tính từ `netstat -ib` mỗi 2 giây, mọi giao diện trừ loopback. Không gọi mạng ra ngoài.</source>
        <translation>Вычисляется по счётчикам сетевых интерфейсов ядра (/sys/class/net) каждые 2 секунды, по всем интерфейсам, кроме loopback. Никаких внешних сетевых запросов.</translation>
    </message>
    <message>
        <source>Đo lại mỗi 30 giây khi trang đang mở</source>
        <translation>Повторное измерение каждые 30 секунд, пока страница открыта</translation>
    </message>
    <message>
        <source>Khởi động lại: menu Apple → Restart. App không tự restart máy.</source>
        <translation>Чтобы перезагрузить: меню питания вашего окружения рабочего стола → Перезагрузить. Приложение никогда не перезагружает компьютер само.</translation>
    </message>
    <message>
        <source>Không có ổ tháo được nào.</source>
        <translation>Нет съёмных дисков.</translation>
    </message>
    <message>
        <source>Đóng các tệp đang mở trên ổ trước. Không tháo được nếu app còn dùng ổ.</source>
        <translation>Сначала закройте файлы, открытые на этом диске. Его нельзя извлечь, пока им пользуется какое-либо приложение.</translation>
    </message>
    <message>
        <source>CHƯA PHÂN LOẠI</source>
        <translation>НЕ КЛАССИФИЦИРОВАНО</translation>
    </message>
    <message>
        <source>ĐANG CHẠY</source>
        <translation>РАБОТАЕТ</translation>
    </message>
    <message>
        <source>BẬT</source>
        <translation>ВКЛ</translation>
    </message>
    <message>
        <source>ĐÃ TẮT</source>
        <translation>ВЫКЛ</translation>
    </message>
    <message>
        <source>Cần quyền quản trị — macOS sẽ hỏi mật khẩu</source>
        <translation>Нужны права администратора — polkit запросит пароль</translation>
    </message>
    <message>
        <source>Gỡ khỏi danh sách</source>
        <translation>Убрать из списка</translation>
    </message>
    <message>
        <source>Tự mở khi đăng nhập; gỡ khỏi danh sách không gỡ app, mở tay vẫn chạy.</source>
        <translation>Открывается при входе; удаление из списка не удаляет приложение, оно по-прежнему запускается, если открыть его вручную.</translation>
    </message>
    <message>
        <source>Dịch vụ nền (launchd)</source>
        <translation>Фоновые службы (systemd)</translation>
    </message>
    <message>
        <source>Bỏ qua com.apple.*. Mục ~/Library tắt/bật ngay; mục /Library/* cần quyền quản trị: macOS sẽ hỏi mật khẩu rồi app chạy giúp (có sẵn nút sao chép lệnh nếu bạn muốn tự chạy).</source>
        <translation>Ваши собственные модули systemd (~/.config/systemd/user) переключаются сразу; для модулей в /etc/systemd нужны права администратора: polkit запросит пароль, и приложение выполнит команду за вас (кнопка копирует команду, если вы предпочитаете выполнить её сами).</translation>
    </message>
    <message>
        <source>Mở cùng máy (Login Items)</source>
        <translation>Открывать при входе (автозапуск)</translation>
    </message>
    <message>
        <source>Danh sách từ System Events. App đăng ký qua SMAppService (macOS 13+) có thể không hiện ở đây — xem trong System Settings.</source>
        <translation>Список взят из записей автозапуска (~/.config/autostart и /etc/xdg/autostart). Приложения, запускаемые как службы systemd, здесь не показаны — см. вкладку «Фоновые службы».</translation>
    </message>
    <message>
        <source>Mở System Settings</source>
        <translation>Открыть параметры автозапуска</translation>
    </message>
    <message>
        <source>Ứng dụng không phản hồi</source>
        <translation>Не отвечающие приложения</translation>
    </message>
    <message>
        <source>Kiểm tra lại mỗi 3 giây khi tab đang mở. Thử Thoát trước; chỉ Buộc thoát khi app treo hẳn.</source>
        <translation>Проверяется каждые 3 секунды, пока открыта эта вкладка. Сначала попробуйте «Завершить»; завершайте принудительно, только если приложение действительно зависло.</translation>
    </message>
    <message>
        <source>Tiêu tốn tài nguyên nhất</source>
        <translation>Самые ресурсоёмкие приложения</translation>
    </message>
    <message>
        <source>Gom tiến trình con theo app. Cập nhật mỗi 3 giây khi tab đang mở. Thoát ứng dụng: dữ liệu chưa lưu có thể mất.</source>
        <translation>Дочерние процессы сгруппированы по приложениям. Обновляется каждые 3 секунды, пока открыта эта вкладка. При завершении приложения несохранённые данные могут быть потеряны.</translation>
    </message>
    <message>
        <source>Sắp xếp theo</source>
        <translation>Сортировка</translation>
    </message>
    <message>
        <source>CPU của ứng dụng cộng theo các lõi nên có thể vượt 100%; CPU tổng ở trang Hệ thống được chuẩn hoá về 100%.</source>
        <translation>Загрузка процессора приложением суммируется по ядрам, поэтому может превышать 100%; общая загрузка процессора на странице «Система» приведена к 100%.</translation>
    </message>
    <message>
        <source>Không đọc được (cần quyền Automation cho System Events): %1</source>
        <translation>Не удалось прочитать автозапуск: %1</translation>
    </message>
    <message>
        <source>Không kiểm tra được app treo trên hệ thống này. Xem Activity Monitor.</source>
        <translation>В этой системе нельзя проверить не отвечающие приложения (нужен сеанс X11). Воспользуйтесь системным диспетчером задач.</translation>
    </message>
    <message>
        <source>Không có app nào bị treo.</source>
        <translation>Зависших приложений нет.</translation>
    </message>
    <message>
        <source>Vùng tăng nhiều nhất</source>
        <translation>Области, которые выросли больше всего</translation>
    </message>
    <message>
        <source>Cần ít nhất 2 lần quét toàn diện cách nhau trên 1 giờ để so sánh. Mỗi lần quét, Vantrel ghi lại kích thước từng vùng (chỉ lưu trên máy này).</source>
        <translation>Для сравнения нужно как минимум 2 полных сканирования с интервалом более 1 часа. При каждом сканировании Vantrel записывает размер каждой области (хранится только на этом компьютере).</translation>
    </message>
    <message>
        <source>Chỉ so sánh vùng đo được ở cả hai lần. Vùng thiếu dữ liệu không được tính là 0.</source>
        <translation>Сравниваются только области, измеренные оба раза. Область без данных не считается равной 0.</translation>
    </message>
    <message>
        <source>Không vùng nào thay đổi quá 50 MB.</source>
        <translation>Ни одна область не изменилась более чем на 50 MB.</translation>
    </message>
    <message>
        <source>Lịch sử dung lượng trống</source>
        <translation>История свободного места</translation>
    </message>
    <message>
        <source>Xuất báo cáo</source>
        <translation>Экспорт отчёта</translation>
    </message>
    <message>
        <source>Di chuột lên điểm để xem thời gian và dung lượng. Khoảng trống là lúc không có dữ liệu.</source>
        <translation>Наведите указатель на точку, чтобы увидеть время и свободное место. Пропуски — периоды без данных.</translation>
    </message>
    <message>
        <source>Chưa có dữ liệu trong khoảng này. App ghi tối đa một điểm mỗi giờ khi đang chạy.</source>
        <translation>В этом диапазоне пока нет данных. Приложение записывает не более одной точки в час, пока работает.</translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <translation>%1 · %2</translation>
    </message>
    <message>
        <source>7 ngày</source>
        <translation>7 дней</translation>
    </message>
    <message>
        <source>30 ngày</source>
        <translation>30 дней</translation>
    </message>
    <message>
        <source>180 ngày</source>
        <translation>180 дней</translation>
    </message>
    <message>
        <source>24 giờ</source>
        <translation>24 часа</translation>
    </message>
    <message>
        <source>%1 ngày</source>
        <translation>%1 дн.</translation>
    </message>
    <message>
        <source>Chưa đủ dữ liệu</source>
        <translation>Недостаточно данных</translation>
    </message>
    <message numerus="yes">
        <source>%n điểm trong khoảng đã chọn</source>
        <translation>
            <numerusform>%n точка в выбранном диапазоне</numerusform>
            <numerusform>%n точки в выбранном диапазоне</numerusform>
            <numerusform>%n точек в выбранном диапазоне</numerusform>
        </translation>
    </message>
    <message>
        <source>So với lần quét %1</source>
        <translation>По сравнению со сканированием %1</translation>
    </message>
    <message>
        <source>Quét dung lượng</source>
        <translation>Сканировать хранилище</translation>
    </message>
    <message>
        <source>Phân loại theo quy tắc an toàn</source>
        <translation>Классифицировано по правилам безопасности</translation>
    </message>
    <message>
        <source>Bắt đầu quét</source>
        <translation>Начать сканирование</translation>
    </message>
    <message>
        <source>Giải phóng nhanh</source>
        <translation>Быстрое освобождение</translation>
    </message>
    <message>
        <source>Cache &amp; log an toàn</source>
        <translation>Безопасный кэш и журналы</translation>
    </message>
    <message>
        <source>KHUYÊN DÙNG</source>
        <translation>РЕКОМЕНДУЕТСЯ</translation>
    </message>
    <message>
        <source>có thể xem xét dọn</source>
        <translation>стоит проверить перед очисткой</translation>
    </message>
    <message>
        <source>Xem &amp; dọn ngay</source>
        <translation>Проверить и очистить</translation>
    </message>
    <message>
        <source>Ổ đĩa &amp; phân vùng đang kết nối</source>
        <translation>Подключённые диски и разделы</translation>
    </message>
    <message>
        <source>Quét ổ này</source>
        <translation>Сканировать этот диск</translation>
    </message>
    <message>
        <source>Rác an toàn xoá được</source>
        <translation>Можно безопасно удалить</translation>
    </message>
    <message>
        <source>Cần cân nhắc</source>
        <translation>Требует проверки</translation>
    </message>
    <message>
        <source>Không được xoá</source>
        <translation>Нельзя удалять</translation>
    </message>
    <message>
        <source>Swap (hết khi restart)</source>
        <translation>Используемая подкачка на диске</translation>
    </message>
    <message>
        <source>Hệ thống &amp; dữ liệu khác</source>
        <translation>Система и другие данные</translation>
    </message>
    <message>
        <source>đã dùng / %1 tổng</source>
        <translation>занято / всего %1</translation>
    </message>
    <message>
        <source>%1 khả dụng (%2%)</source>
        <translation>Доступно %1 (%2%)</translation>
    </message>
    <message>
        <source>Lần quét cuối: </source>
        <translation>Последнее сканирование: </translation>
    </message>
    <message>
        <source>chưa quét</source>
        <translation>не сканировалось</translation>
    </message>
    <message numerus="yes">
        <source>%n mục khớp quy tắc</source>
        <translation>
            <numerusform>%n объект соответствует правилам</numerusform>
            <numerusform>%n объекта соответствуют правилам</numerusform>
            <numerusform>%n объектов соответствуют правилам</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n thiết bị</source>
        <translation>
            <numerusform>%n устройство</numerusform>
            <numerusform>%n устройства</numerusform>
            <numerusform>%n устройств</numerusform>
        </translation>
    </message>
    <message>
        <source>Markdown (*.md)</source>
        <translation>Markdown (*.md)</translation>
    </message>
    <message>
        <source>Không ghi được báo cáo: %1</source>
        <translation>Не удалось записать отчёт: %1</translation>
    </message>
    <message>
        <source>Đã xuất báo cáo: %1</source>
        <translation>Отчёт экспортирован: %1</translation>
    </message>
    <message>
        <source>Bỏ khỏi giỏ chờ xoá</source>
        <translation>Убрать из списка удаления</translation>
    </message>
    <message>
        <source>Đã có trong giỏ chờ xoá qua %1</source>
        <translation>Уже в списке удаления через %1</translation>
    </message>
    <message>
        <source>Bỏ hết</source>
        <translation>Убрать все</translation>
    </message>
    <message>
        <source>Gom từ Bản đồ dung lượng và Tệp lớn để xem lại một chỗ. Xoá = chuyển vào Thùng rác (lấy lại được).</source>
        <translation>Собрано со страниц «Карта места» и «Большие файлы», чтобы проверить в одном месте. Удаление = перемещение в корзину (можно восстановить).</translation>
    </message>
    <message>
        <source>Giỏ trống — bấm biểu tượng giỏ ở Bản đồ dung lượng hoặc Tệp lớn để thêm.</source>
        <translation>Список удаления пуст — нажмите значок списка удаления на странице «Карта места» или «Большие файлы», чтобы добавить объекты.</translation>
    </message>
    <message>
        <source>
Vẫn lấy lại được cho tới khi bạn dọn Thùng rác.</source>
        <translation>
Их можно вернуть, пока вы не очистите корзину.</translation>
    </message>
    <message>
        <source>Chọn tất cả an toàn</source>
        <translation>Выбрать все безопасные</translation>
    </message>
    <message>
        <source>Đang quét…</source>
        <translation>Сканирование…</translation>
    </message>
    <message>
        <source>Cần cân nhắc khi xoá</source>
        <translation>Требует проверки</translation>
    </message>
    <message>
        <source>CHUYỂN VÀO THÙNG RÁC</source>
        <translation>ПОПАДЁТ В КОРЗИНУ</translation>
    </message>
    <message>
        <source>BỊ KHOÁ</source>
        <translation>ЗАБЛОКИРОВАНО</translation>
    </message>
    <message>
        <source>Đã chọn %1</source>
        <translation>Выбрано %1</translation>
    </message>
    <message>
        <source>Có thể tạo lại: %1 · Thùng rác: %2 · Cân nhắc: %3</source>
        <translation>Воссоздаётся: %1 · Корзина: %2 · Проверить: %3</translation>
    </message>
    <message>
        <source>Dọn dẹp ngay (%1)</source>
        <translation>Очистить (%1)</translation>
    </message>
    <message>
        <source>Mục an toàn (%1): xoá VĨNH VIỄN nội dung cache/log, không khôi phục được từ Thùng rác.</source>
        <translation>Безопасные объекты (%1): содержимое их кэша и журналов удаляется БЕЗВОЗВРАТНО, восстановить его из корзины нельзя.</translation>
    </message>
    <message>
        <source>
Mục cần cân nhắc (%1): chuyển vào Thùng rác — dọn Thùng rác mới giải phóng ổ đĩa. Bạn đã xem lý do từng mục chưa?</source>
        <translation>
Объекты, требующие проверки (%1): перемещаются в корзину — место на диске освободится только после очистки корзины. Вы прочитали причину для каждого объекта?</translation>
    </message>
    <message>
        <source>Xoá khoảng %1?</source>
        <translation>Удалить около %1?</translation>
    </message>
    <message>
        <source>Xoá</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>KÍCH THƯỚC:</source>
        <translation>РАЗМЕР:</translation>
    </message>
    <message>
        <source>Ngưỡng quét</source>
        <translation>Порог поиска</translation>
    </message>
    <message>
        <source>MỞ CUỐI:</source>
        <translation>ПОСЛЕДНЕЕ ОТКРЫТИЕ:</translation>
    </message>
    <message>
        <source>ĐỊNH DẠNG:</source>
        <translation>ФОРМАТ:</translation>
    </message>
    <message>
        <source>Định dạng</source>
        <translation>Формат</translation>
    </message>
    <message>
        <source>Quét tệp lớn</source>
        <translation>Найти большие файлы</translation>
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
        <translation>&gt; 3 месяцев</translation>
    </message>
    <message>
        <source>&gt; 6 tháng</source>
        <translation>&gt; 6 месяцев</translation>
    </message>
    <message>
        <source>&gt; 1 năm</source>
        <translation>&gt; 1 года</translation>
    </message>
    <message>
        <source>Kết quả đang xem: ngưỡng &gt; %1 MB · quét %2</source>
        <translation>Показаны результаты: порог &gt; %1 MB · поиск %2</translation>
    </message>
    <message>
        <source>Ngưỡng chỉ áp dụng khi bấm Quét. Bộ lọc bên dưới áp dụng ngay trên kết quả đã có; lựa chọn của tệp còn tồn tại được giữ lại.</source>
        <translation>Порог применяется только при поиске. Фильтры ниже сразу применяются к имеющимся результатам; выбор файлов, которые ещё существуют, сохраняется.</translation>
    </message>
    <message>
        <source>Đang tìm tệp lớn…</source>
        <translation>Поиск больших файлов…</translation>
    </message>
    <message>
        <source>Quét chưa đầy đủ. Kiểm tra quyền truy cập; kết quả bên dưới có thể thiếu.</source>
        <translation>Поиск выполнен не полностью. Проверьте права доступа; в результатах ниже могут отсутствовать некоторые файлы.</translation>
    </message>
    <message>
        <source>Không có tệp nào khớp bộ lọc.</source>
        <translation>Нет файлов, соответствующих фильтрам.</translation>
    </message>
    <message>
        <source>(chỉ tính tệp đang hiện theo bộ lọc)</source>
        <translation>(учитываются только файлы, показанные фильтрами)</translation>
    </message>
    <message>
        <source>Vẫn lấy lại được cho tới khi bạn dọn Thùng rác.</source>
        <translation>Их можно вернуть, пока вы не очистите корзину.</translation>
    </message>
    <message>
        <source>Bản đồ chưa đọc đầy đủ. Kiểm tra quyền truy cập; thư mục chưa đọc được có thể không xuất hiện.</source>
        <translation>Карта прочитана не полностью. Проверьте права доступа; папки, которые не удалось прочитать, могут отсутствовать.</translation>
    </message>
    <message>
        <source>Finder</source>
        <translation>Файловый менеджер</translation>
    </message>
    <message>
        <source>Quét lại</source>
        <translation>Пересканировать</translation>
    </message>
    <message>
        <source>Chuyển sang ổ ngoài…</source>
        <translation>Переместить на внешний диск…</translation>
    </message>
    <message>
        <source>Bấm ô thư mục để vào sâu · chuột phải: Finder / thêm vào giỏ · viền trắng = đã trong giỏ</source>
        <translation>Нажмите на плитку папки, чтобы перейти глубже · правый щелчок: файловый менеджер / добавить в список удаления · белая рамка = в списке удаления</translation>
    </message>
    <message>
        <source>Thứ tự dung lượng</source>
        <translation>По размеру</translation>
    </message>
    <message>
        <source>Trang này chưa có trong phiên bản này.</source>
        <translation>Эта страница пока недоступна в этой версии.</translation>
    </message>
    <message>
        <source>THƯ MỤC</source>
        <translation>ПАПКА</translation>
    </message>
    <message>
        <source>Cài đặt…</source>
        <translation>Параметры…</translation>
    </message>
    <message>
        <source>DUNG LƯỢNG</source>
        <translation>ХРАНИЛИЩЕ</translation>
    </message>
    <message>
        <source>DỌN DẸP</source>
        <translation>ОЧИСТКА</translation>
    </message>
    <message>
        <source>THEO DÕI</source>
        <translation>МОНИТОРИНГ</translation>
    </message>
    <message>
        <source>Hiểu rõ trước khi dọn</source>
        <translation>Сначала разберитесь</translation>
    </message>
    <message>
        <source>Ngưỡng ≥ %1 MB</source>
        <translation>Порог ≥ %1 MB</translation>
    </message>
    <message>
        <source>Không đọc được dung lượng</source>
        <translation>Ёмкость не читается</translation>
    </message>
    <message>
        <source>Dung lượng trống</source>
        <translation>Свободное место</translation>
    </message>
    <message>
        <source>Dung lượng ổ khởi động. Màu dùng ngưỡng mặc định: cảnh báo dưới 15%, nghiêm trọng dưới 5% hoặc 10 GB. Bấm để mở Vantrel.</source>
        <translation>Свободное место на диске с домашней папкой. Цвета соответствуют порогам по умолчанию: предупреждение, если свободно меньше 15%, критично, если меньше 5% или 10 GB. Нажмите, чтобы открыть Vantrel.</translation>
    </message>
    <message>
        <source>Thư mục cá nhân — không có quy tắc, hãy tự kiểm tra trước khi xoá (chuyển vào Thùng rác).</source>
        <translation>Личная папка — ни одно правило не подходит, проверьте её сами перед удалением (перемещается в корзину).</translation>
    </message>
    <message>
        <source>MÔI TRƯỜNG LẬP TRÌNH</source>
        <translation>СРЕДЫ РАЗРАБОТКИ</translation>
    </message>
    <message numerus="yes">
        <source>%n mục lỗi: %1</source>
        <translation>
            <numerusform>Не удалось обработать %n объект: %1</numerusform>
            <numerusform>Не удалось обработать %n объекта: %1</numerusform>
            <numerusform>Не удалось обработать %n объектов: %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>bỏ qua %n thư mục đang được dùng</source>
        <translation>
            <numerusform>пропущена %n используемая папка</numerusform>
            <numerusform>пропущены %n используемые папки</numerusform>
            <numerusform>пропущено %n используемых папок</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>bỏ qua %n mục: %1</source>
        <translation>
            <numerusform>пропущен %n объект: %1</numerusform>
            <numerusform>пропущено %n объекта: %1</numerusform>
            <numerusform>пропущено %n объектов: %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source> (+%n lỗi khác)</source>
        <translation>
            <numerusform> (и ещё %n ошибка)</numerusform>
            <numerusform> (и ещё %n ошибки)</numerusform>
            <numerusform> (и ещё %n ошибок)</numerusform>
        </translation>
    </message>
    <message>
        <source>Video / project (CapCut, Final Cut).</source>
        <translation>Видео и проекты видеомонтажа.</translation>
    </message>
    <message numerus="yes">
        <source>Đang chuyển %n mục vào Thùng rác…</source>
        <translation>
            <numerusform>Перемещение %n объекта в корзину…</numerusform>
            <numerusform>Перемещение %n объектов в корзину…</numerusform>
            <numerusform>Перемещение %n объектов в корзину…</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n app · %1</source>
        <translation>
            <numerusform>%n приложение · %1</numerusform>
            <numerusform>%n приложения · %1</numerusform>
            <numerusform>%n приложений · %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 sẽ được gỡ bằng Flatpak (không qua Thùng rác; cài lại được từ kho Flatpak). %n tệp liên quan đã chọn sẽ vào Thùng rác — còn lấy lại được cho tới khi bạn dọn Thùng rác.</source>
        <translation>
            <numerusform>%1 будет удалено через Flatpak (не через корзину; его можно снова установить из репозитория Flatpak). %n выбранный связанный файл будет перемещён в корзину — его можно восстановить, пока вы не очистите корзину.</numerusform>
            <numerusform>%1 будет удалено через Flatpak (не через корзину; его можно снова установить из репозитория Flatpak). %n выбранных связанных файла будут перемещены в корзину — их можно восстановить, пока вы не очистите корзину.</numerusform>
            <numerusform>%1 будет удалено через Flatpak (не через корзину; его можно снова установить из репозитория Flatpak). %n выбранных связанных файлов будет перемещено в корзину — их можно восстановить, пока вы не очистите корзину.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Vantrel không tự gỡ gói của hệ thống. Hãy gỡ bằng lệnh %1 (cần mật khẩu của bạn). %n tệp liên quan đã chọn sẽ vào Thùng rác — còn lấy lại được cho tới khi bạn dọn Thùng rác.</source>
        <translation>
            <numerusform>Vantrel сам не удаляет системные пакеты. Удалите пакет командой %1 (потребуется ваш пароль). %n выбранный связанный файл будет перемещён в корзину — его можно восстановить, пока вы не очистите корзину.</numerusform>
            <numerusform>Vantrel сам не удаляет системные пакеты. Удалите пакет командой %1 (потребуется ваш пароль). %n выбранных связанных файла будут перемещены в корзину — их можно восстановить, пока вы не очистите корзину.</numerusform>
            <numerusform>Vantrel сам не удаляет системные пакеты. Удалите пакет командой %1 (потребуется ваш пароль). %n выбранных связанных файлов будет перемещено в корзину — их можно восстановить, пока вы не очистите корзину.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>App và %n tệp liên quan đã chọn sẽ vào Thùng rác — còn lấy lại được cho tới khi bạn dọn Thùng rác.</source>
        <translation>
            <numerusform>Приложение и %n выбранный связанный файл будут перемещены в корзину — их можно восстановить, пока вы не очистите корзину.</numerusform>
            <numerusform>Приложение и %n выбранных связанных файла будут перемещены в корзину — их можно восстановить, пока вы не очистите корзину.</numerusform>
            <numerusform>Приложение и %n выбранных связанных файлов будут перемещены в корзину — их можно восстановить, пока вы не очистите корзину.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Đã chuyển %n mục liên quan của %1 vào Thùng rác. Gói của ứng dụng vẫn còn: hãy gỡ bằng lệnh %2 (cần mật khẩu của bạn).</source>
        <translation>
            <numerusform>%n связанный с %1 объект перемещён в корзину. Пакет приложения остался: удалите его командой %2 (потребуется ваш пароль).</numerusform>
            <numerusform>%n связанных с %1 объекта перемещены в корзину. Пакет приложения остался: удалите его командой %2 (потребуется ваш пароль).</numerusform>
            <numerusform>%n связанных с %1 объектов перемещено в корзину. Пакет приложения остался: удалите его командой %2 (потребуется ваш пароль).</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Đã gỡ %1 và chuyển %n mục liên quan vào Thùng rác.</source>
        <translation>
            <numerusform>%1 удалено, %n связанный объект перемещён в корзину.</numerusform>
            <numerusform>%1 удалено, %n связанных объекта перемещены в корзину.</numerusform>
            <numerusform>%1 удалено, %n связанных объектов перемещено в корзину.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Đã chuyển liên kết %1 và %n mục liên quan vào Thùng rác — chỉ liên kết được chuyển, thư mục thật %2 vẫn giữ nguyên.</source>
        <translation>
            <numerusform>Ссылка %1 и %n связанный объект перемещены в корзину — перемещена только ссылка; настоящая папка %2 остаётся на месте.</numerusform>
            <numerusform>Ссылка %1 и %n связанных объекта перемещены в корзину — перемещена только ссылка; настоящая папка %2 остаётся на месте.</numerusform>
            <numerusform>Ссылка %1 и %n связанных объектов перемещены в корзину — перемещена только ссылка; настоящая папка %2 остаётся на месте.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Đã chuyển %1 và %n mục liên quan vào Thùng rác. Chỉ giải phóng chỗ sau khi dọn Thùng rác.</source>
        <translation>
            <numerusform>%1 и %n связанный объект перемещены в корзину. Место освободится только после очистки корзины.</numerusform>
            <numerusform>%1 и %n связанных объекта перемещены в корзину. Место освободится только после очистки корзины.</numerusform>
            <numerusform>%1 и %n связанных объектов перемещены в корзину. Место освободится только после очистки корзины.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source> %n mục chưa xử lý được.</source>
        <translation>
            <numerusform> Не удалось обработать %n объект.</numerusform>
            <numerusform> Не удалось обработать %n объекта.</numerusform>
            <numerusform> Не удалось обработать %n объектов.</numerusform>
        </translation>
    </message>
    <message>
        <source>Chuyển “%1” (%2) vào Thùng rác?</source>
        <translation>Переместить «%1» (%2) в корзину?</translation>
    </message>
    <message numerus="yes">
        <source>Chuyển %n mục (%1) vào Thùng rác?</source>
        <translation>
            <numerusform>Переместить %n объект (%1) в корзину?</numerusform>
            <numerusform>Переместить %n объекта (%1) в корзину?</numerusform>
            <numerusform>Переместить %n объектов (%1) в корзину?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Đã chuyển %n mục vào Thùng rác. Chỉ giải phóng chỗ sau khi dọn Thùng rác.</source>
        <translation>
            <numerusform>%n объект перемещён в корзину. Место освободится только после очистки корзины.</numerusform>
            <numerusform>%n объекта перемещены в корзину. Место освободится только после очистки корзины.</numerusform>
            <numerusform>%n объектов перемещено в корзину. Место освободится только после очистки корзины.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source> %n mục lỗi, vẫn giữ trong danh sách.</source>
        <translation>
            <numerusform> Не удалось обработать %n объект, он остаётся в списке.</numerusform>
            <numerusform> Не удалось обработать %n объекта, они остаются в списке.</numerusform>
            <numerusform> Не удалось обработать %n объектов, они остаются в списке.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n bản · mỗi bản %1</source>
        <translation>
            <numerusform>%n копия · по %1</numerusform>
            <numerusform>%n копии · по %1</numerusform>
            <numerusform>%n копий · по %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Đã duyệt %n tệp…</source>
        <translation>
            <numerusform>Проверен %n файл…</numerusform>
            <numerusform>Проверено %n файла…</numerusform>
            <numerusform>Проверено %n файлов…</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>So sánh nội dung %n tệp cùng kích thước…</source>
        <translation>
            <numerusform>Сравнение содержимого %n файла одинакового размера…</numerusform>
            <numerusform>Сравнение содержимого %n файлов одинакового размера…</numerusform>
            <numerusform>Сравнение содержимого %n файлов одинакового размера…</numerusform>
        </translation>
    </message>
    <message>
        <source>Chuyển bản trùng lặp “%1” vào Thùng rác?</source>
        <translation>Переместить дубликат «%1» в корзину?</translation>
    </message>
    <message numerus="yes">
        <source>Chuyển %n tệp trùng lặp vào Thùng rác?</source>
        <translation>
            <numerusform>Переместить %n дубликат в корзину?</numerusform>
            <numerusform>Переместить %n дубликата в корзину?</numerusform>
            <numerusform>Переместить %n дубликатов в корзину?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Đã chuyển %n tệp vào Thùng rác. Chỉ giải phóng chỗ sau khi dọn Thùng rác.</source>
        <translation>
            <numerusform>%n файл перемещён в корзину. Место освободится только после очистки корзины.</numerusform>
            <numerusform>%n файла перемещены в корзину. Место освободится только после очистки корзины.</numerusform>
            <numerusform>%n файлов перемещено в корзину. Место освободится только после очистки корзины.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source> Bỏ qua %n tệp vì dữ liệu thay đổi, không đọc được hoặc không có quyền.</source>
        <translation>
            <numerusform> Пропущен %n файл — его данные изменились, он не читается или доступ запрещён.</numerusform>
            <numerusform> Пропущено %n файла — их данные изменились, они не читаются или доступ запрещён.</numerusform>
            <numerusform> Пропущено %n файлов — их данные изменились, они не читаются или доступ запрещён.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n tiến trình</source>
        <translation>
            <numerusform>%n процесс</numerusform>
            <numerusform>%n процесса</numerusform>
            <numerusform>%n процессов</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>

Quét chưa đầy đủ: %n thư mục không đọc được đầy đủ. Các tổng dưới đây có thể thiếu.
</source>
        <translation>
            <numerusform>

Неполное сканирование: не удалось полностью прочитать %n папку. Итоги ниже могут быть занижены.
</numerusform>
            <numerusform>

Неполное сканирование: не удалось полностью прочитать %n папки. Итоги ниже могут быть занижены.
</numerusform>
            <numerusform>

Неполное сканирование: не удалось полностью прочитать %n папок. Итоги ниже могут быть занижены.
</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>- %n app (không tính app Apple), tổng %1
</source>
        <translation>
            <numerusform>- %n приложение (без системных), всего %1
</numerusform>
            <numerusform>- %n приложения (без системных), всего %1
</numerusform>
            <numerusform>- %n приложений (без системных), всего %1
</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>- Chưa mở &gt; 6 tháng: %n app. App không rõ ngày mở không được tính vào nhóm này.
</source>
        <translation>
            <numerusform>- Не открывались более 6 месяцев: %n приложение. Приложения с неизвестным временем последнего использования здесь не учитываются.
</numerusform>
            <numerusform>- Не открывались более 6 месяцев: %n приложения. Приложения с неизвестным временем последнего использования здесь не учитываются.
</numerusform>
            <numerusform>- Не открывались более 6 месяцев: %n приложений. Приложения с неизвестным временем последнего использования здесь не учитываются.
</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 · %n mục</source>
        <translation>
            <numerusform>%1 · %n объект</numerusform>
            <numerusform>%1 · %n объекта</numerusform>
            <numerusform>%1 · %n объектов</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Tiếp tục (%n mục, ~%1)</source>
        <translation>
            <numerusform>Продолжить (%n объект, ~%1)</numerusform>
            <numerusform>Продолжить (%n объекта, ~%1)</numerusform>
            <numerusform>Продолжить (%n объектов, ~%1)</numerusform>
        </translation>
    </message>
    <message>
        <source>Chuyển “%1” (~%2) vào Thùng rác?</source>
        <translation>Переместить «%1» (~%2) в корзину?</translation>
    </message>
    <message numerus="yes">
        <source>Chuyển %n mục (~%1) vào Thùng rác?</source>
        <translation>
            <numerusform>Переместить %n объект (~%1) в корзину?</numerusform>
            <numerusform>Переместить %n объекта (~%1) в корзину?</numerusform>
            <numerusform>Переместить %n объектов (~%1) в корзину?</numerusform>
        </translation>
    </message>
    <message>
        <source>Xoá vĩnh viễn “%1” (~%2)?</source>
        <translation>Безвозвратно удалить «%1» (~%2)?</translation>
    </message>
    <message numerus="yes">
        <source>Xoá vĩnh viễn %n mục (~%1)?</source>
        <translation>
            <numerusform>Безвозвратно удалить %n объект (~%1)?</numerusform>
            <numerusform>Безвозвратно удалить %n объекта (~%1)?</numerusform>
            <numerusform>Безвозвратно удалить %n объектов (~%1)?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Bỏ qua %n thư mục đang được dùng.</source>
        <translation>
            <numerusform>Пропущена %n используемая папка.</numerusform>
            <numerusform>Пропущены %n используемые папки.</numerusform>
            <numerusform>Пропущено %n используемых папок.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Bỏ qua %n mục:</source>
        <translation>
            <numerusform>Пропущен %n объект:</numerusform>
            <numerusform>Пропущено %n объекта:</numerusform>
            <numerusform>Пропущено %n объектов:</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n mục chưa xử lý được:</source>
        <translation>
            <numerusform>Не удалось обработать %n объект:</numerusform>
            <numerusform>Не удалось обработать %n объекта:</numerusform>
            <numerusform>Не удалось обработать %n объектов:</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n nhóm · có thể giải phóng %1</source>
        <translation>
            <numerusform>%n группа · можно освободить %1</numerusform>
            <numerusform>%n группы · можно освободить %1</numerusform>
            <numerusform>%n групп · можно освободить %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n ứng dụng</source>
        <translation>
            <numerusform>%n приложение</numerusform>
            <numerusform>%n приложения</numerusform>
            <numerusform>%n приложений</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n mục đã chọn đang bị ẩn và sẽ không được xử lý.</source>
        <translation>
            <numerusform>%n выбранный объект скрыт и не будет обработан.</numerusform>
            <numerusform>%n выбранных объекта скрыты и не будут обработаны.</numerusform>
            <numerusform>%n выбранных объектов скрыто и не будет обработано.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n mục · %1</source>
        <translation>
            <numerusform>%n объект · %1</numerusform>
            <numerusform>%n объекта · %1</numerusform>
            <numerusform>%n объектов · %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Xoá VĨNH VIỄN nội dung %n thùng rác:
</source>
        <translation>
            <numerusform>БЕЗВОЗВРАТНО удалить содержимое %n папки корзины:
</numerusform>
            <numerusform>БЕЗВОЗВРАТНО удалить содержимое %n папок корзины:
</numerusform>
            <numerusform>БЕЗВОЗВРАТНО удалить содержимое %n папок корзины:
</numerusform>
        </translation>
    </message>
    <message>
        <source>Đã dừng quét; kết quả bên dưới chỉ gồm các tệp tìm thấy trước khi dừng.</source>
        <translation>Поиск остановлен; в результатах ниже только файлы, найденные до остановки.</translation>
    </message>
    <message numerus="yes">
        <source>Đã chọn %n tệp · %1</source>
        <translation>
            <numerusform>Выбран %n файл · %1</numerusform>
            <numerusform>Выбрано %n файла · %1</numerusform>
            <numerusform>Выбрано %n файлов · %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Chuyển “%1” vào Thùng rác?</source>
        <translation>Переместить «%1» в корзину?</translation>
    </message>
    <message numerus="yes">
        <source>Chuyển %n tệp vào Thùng rác?</source>
        <translation>
            <numerusform>Переместить %n файл в корзину?</numerusform>
            <numerusform>Переместить %n файла в корзину?</numerusform>
            <numerusform>Переместить %n файлов в корзину?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Có %n thư mục chưa đọc đầy đủ. Dung lượng quét có thể thiếu; kiểm tra quyền truy cập.</source>
        <translation>
            <numerusform>Не удалось полностью прочитать %n папку. Размеры по результатам сканирования могут быть занижены; проверьте права доступа.</numerusform>
            <numerusform>Не удалось полностью прочитать %n папки. Размеры по результатам сканирования могут быть занижены; проверьте права доступа.</numerusform>
            <numerusform>Не удалось полностью прочитать %n папок. Размеры по результатам сканирования могут быть занижены; проверьте права доступа.</numerusform>
        </translation>
    </message>
    <message>
        <source>Không lưu được cài đặt vào %1 (%2); thay đổi chưa được lưu.</source>
        <translation>Не удалось сохранить настройки в %1 (%2); изменения не сохранены.</translation>
    </message>
    <message>
        <source> Không biết chắc %1 có đang chạy không; hãy tự thoát ứng dụng trước khi tiếp tục.</source>
        <translation> Невозможно определить, запущено ли %1; закройте приложение сами, прежде чем продолжить.</translation>
    </message>
    <message>
        <source>Tên gói “%1” của %2 không hợp lệ; Vantrel không gỡ ứng dụng này và không đưa ra lệnh gỡ.</source>
        <translation>Имя пакета «%1» приложения %2 недопустимо; Vantrel не удаляет это приложение и не предлагает команду удаления.</translation>
    </message>
    <message>
        <source>%1 đã bị dừng trước khi xong.</source>
        <translation>%1 остановлен до завершения.</translation>
    </message>
    <message>
        <source>%1 không trả lời kịp thời gian cho phép nên đã bị dừng.</source>
        <translation>%1 не завершился за отведённое время и был остановлен.</translation>
    </message>
    <message>
        <source>%1 in ra quá nhiều nội dung nên đã bị dừng.</source>
        <translation>%1 вывел слишком много текста и был остановлен.</translation>
    </message>
    <message>
        <source>Không chạy được %1.</source>
        <translation>Не удалось запустить %1.</translation>
    </message>
    <message>
        <source>CÂN NHẮC · GỠ BẰNG FLATPAK</source>
        <translation>ПРОВЕРИТЬ · УДАЛЯЕТ FLATPAK</translation>
    </message>
    <message>
        <source>GỠ BẰNG TRÌNH QUẢN LÝ GÓI</source>
        <translation>УДАЛЯЕТСЯ МЕНЕДЖЕРОМ ПАКЕТОВ</translation>
    </message>
    <message>
        <source>KHÔNG GỠ ĐƯỢC</source>
        <translation>НЕЛЬЗЯ УДАЛИТЬ</translation>
    </message>
    <message>
        <source>Gỡ = Flatpak gỡ app, tệp đã chọn vào Thùng rác. Tổng ~%1</source>
        <translation>Удалить = Flatpak удаляет приложение, выбранные файлы — в корзину. Всего ~%1</translation>
    </message>
    <message>
        <source>Nút Gỡ chỉ chuyển tệp đã chọn vào Thùng rác (~%1); gói gỡ bằng lệnh ở trên.</source>
        <translation>Кнопка «Удалить» только перемещает выбранные файлы в корзину (~%1); пакет удаляется командой выше.</translation>
    </message>
    <message>
        <source>Cỡ nhỏ</source>
        <translation>Маленький</translation>
    </message>
    <message>
        <source>Cỡ vừa</source>
        <translation>Средний</translation>
    </message>
    <message>
        <source>TĨNH</source>
        <translation>СТАТИЧЕСКИЙ</translation>
    </message>
    <message>
        <source>TỰ SINH</source>
        <translation>СГЕНЕРИРОВАН</translation>
    </message>
    <message>
        <source>ĐÃ CHẶN</source>
        <translation>ЗАМАСКИРОВАН</translation>
    </message>
    <message>
        <source>GIÁN TIẾP</source>
        <translation>КОСВЕННЫЙ</translation>
    </message>
    <message>
        <source>BÍ DANH</source>
        <translation>ПСЕВДОНИМ</translation>
    </message>
    <message>
        <source>TẠM THỜI</source>
        <translation>ВРЕМЕННЫЙ</translation>
    </message>
    <message>
        <source>LIÊN KẾT</source>
        <translation>СВЯЗАН</translation>
    </message>
    <message>
        <source>Không có trình quản lý dịch vụ của người dùng (systemd --user) đang chạy; chỉ hiện dịch vụ hệ thống.</source>
        <translation>Менеджер служб пользователя (systemd --user) не запущен; показаны только системные службы.</translation>
    </message>
    <message>
        <source>Thành phần của hệ thống; tắt có thể làm máy không khởi động hoặc không đăng nhập được.</source>
        <translation>Часть системы; если её отключить, компьютер может не загрузиться или вход станет невозможен.</translation>
    </message>
    <message>
        <source>Quản lý mạng; tắt thì mất kết nối mạng và Wi-Fi.</source>
        <translation>Управляет сетью; если отключить, пропадут сеть и Wi-Fi.</translation>
    </message>
    <message>
        <source>Màn hình đăng nhập; tắt thì không vào được giao diện đồ hoạ.</source>
        <translation>Экран входа; если отключить, графический рабочий стол станет недоступен.</translation>
    </message>
    <message>
        <source>Máy chủ SSH; tắt thì không đăng nhập từ xa vào máy được.</source>
        <translation>SSH-сервер; если отключить, удалённый вход на этот компьютер станет невозможен.</translation>
    </message>
    <message>
        <source>Dịch vụ in; tắt thì không in được.</source>
        <translation>Служба печати; если отключить, печать станет невозможна.</translation>
    </message>
    <message>
        <source>Bluetooth; tắt thì chuột, bàn phím, tai nghe Bluetooth ngừng.</source>
        <translation>Bluetooth; если отключить, Bluetooth-мыши, клавиатуры и наушники перестанут работать.</translation>
    </message>
    <message>
        <source>Âm thanh của phiên; tắt thì mất tiếng.</source>
        <translation>Звук сеанса; если отключить, звука не будет.</translation>
    </message>
    <message>
        <source>Đồng bộ tệp; tắt thì tệp ngừng đồng bộ.</source>
        <translation>Синхронизация файлов; если отключить, файлы перестанут синхронизироваться.</translation>
    </message>
    <message>
        <source>VPN; tắt thì mất kết nối VPN.</source>
        <translation>VPN; если отключить, VPN-соединение пропадёт.</translation>
    </message>
    <message>
        <source>Chạy gói Snap; tắt thì ứng dụng Snap không chạy.</source>
        <translation>Запускает пакеты Snap; если отключить, приложения Snap не будут работать.</translation>
    </message>
    <message>
        <source>Thành phần Flatpak; tắt thì ứng dụng Flatpak có thể không chạy hoặc không cập nhật.</source>
        <translation>Часть Flatpak; если отключить, приложения Flatpak могут не запускаться или не обновляться.</translation>
    </message>
    <message>
        <source>Tự kiểm tra/cài cập nhật; vẫn cập nhật tay được.</source>
        <translation>Сам проверяет и устанавливает обновления; обновлять вручную по-прежнему можно.</translation>
    </message>
    <message>
        <source>Cần quyền quản trị, nhưng máy chưa cài pkexec — hãy sao chép lệnh và tự chạy.</source>
        <translation>Нужны права администратора, но pkexec не установлен — скопируйте команду и выполните её сами.</translation>
    </message>
    <message>
        <source>Không mở được cài đặt khởi động: không có công cụ cài đặt của môi trường làm việc hay trình quản lý tệp nào.</source>
        <translation>Не удалось открыть настройки автозапуска: нет ни инструмента настроек рабочего окружения, ни файлового менеджера.</translation>
    </message>
    <message>
        <source>Thời gian hoạt động</source>
        <translation>Время работы</translation>
    </message>
    <message>
        <source>Tổng quan nhanh</source>
        <translation>Краткая сводка</translation>
    </message>
    <message>
        <source>Ổ chính</source>
        <translation>Домашний диск</translation>
    </message>
    <message>
        <source>Ổ chính (%1)</source>
        <translation>Домашний диск (%1)</translation>
    </message>
    <message>
        <source>Bộ nhớ đệm chung của ứng dụng</source>
        <translation>Общий кэш приложений</translation>
    </message>
    <message>
        <source>Các dòng cộng lại %1; phần nằm trong nhau không tính hai lần</source>
        <translation>Сумма строк: %1; вложенные папки не учитываются дважды</translation>
    </message>
    <message>
        <source>Tổng không gồm phần tính ở nhóm khác: %1</source>
        <translation>В итог не входит то, что учтено в другой группе: %1</translation>
    </message>
    <message>
        <source>gồm %1 trong Thùng rác</source>
        <translation>включая %1 в Корзине</translation>
    </message>
    <message>
        <source>không tính %1 trong Thùng rác</source>
        <translation>без учёта %1 в Корзине</translation>
    </message>
    <message>
        <source>CHƯA CÓ QUY TẮC</source>
        <translation>НЕТ ПРАВИЛА</translation>
    </message>
    <message>
        <source>CÁC MỤC NHỎ HƠN</source>
        <translation>МЕНЬШИЕ ОБЪЕКТЫ</translation>
    </message>
    <message>
        <source>Cách dùng:</source>
        <translation>Использование:</translation>
    </message>
    <message>
        <source>Không có tuỳ chọn: mở Vantrel, hoặc đưa cửa sổ đang mở lên trước.</source>
        <translation>Без параметров: открывает Vantrel или выводит на передний план уже открытое окно.</translation>
    </message>
    <message>
        <source>Mở Vantrel và quét ổ đĩa.</source>
        <translation>Открывает Vantrel и сканирует диск.</translation>
    </message>
    <message>
        <source>In dung lượng trống của ổ chứa thư mục nhà rồi thoát.</source>
        <translation>Выводит свободное место на диске с домашней папкой и завершает работу.</translation>
    </message>
    <message>
        <source>Cùng với --free-space: hiện dung lượng trống thành thông báo trên màn hình.</source>
        <translation>Вместе с --free-space: также показывает свободное место в уведомлении на рабочем столе.</translation>
    </message>
    <message>
        <source>Mở Vantrel ở một trang: %1.</source>
        <translation>Открывает Vantrel на странице: %1.</translation>
    </message>
    <message>
        <source>In hướng dẫn này rồi thoát.</source>
        <translation>Выводит эту справку и завершает работу.</translation>
    </message>
    <message>
        <source>In phiên bản rồi thoát.</source>
        <translation>Выводит версию и завершает работу.</translation>
    </message>
    <message>
        <source>Không có tuỳ chọn %1.</source>
        <translation>Неизвестный параметр %1.</translation>
    </message>
    <message>
        <source>Tuỳ chọn %1 chỉ dùng cùng với %2.</source>
        <translation>Параметр %1 работает только вместе с %2.</translation>
    </message>
    <message>
        <source>Không hiện được thông báo: không có dịch vụ thông báo nào nhận nó.</source>
        <translation>Не удалось показать уведомление: ни одна служба уведомлений его не приняла.</translation>
    </message>
    <message>
        <source>Không tháo được %1: máy chưa cài %2 (gói %3).</source>
        <translation>Не удалось извлечь %1: %2 не установлен (пакет %3).</translation>
    </message>
    <message>
        <source>Dọn dẹp ổ đĩa</source>
        <translation>Очистка диска</translation>
    </message>
    <message>
        <source>Xem dung lượng ổ đĩa đi đâu và giải phóng an toàn</source>
        <translation>Узнайте, куда уходит место на диске, и безопасно освободите его</translation>
    </message>
    <message>
        <source>dung lượng;ổ đĩa;dọn dẹp;bộ nhớ đệm;tệp lớn;tệp trùng lặp;gỡ ứng dụng;</source>
        <translation>место на диске;диск;очистка;кэш;большие файлы;дубликаты;удаление программ;</translation>
    </message>
    <message>
        <source>Quét ổ đĩa bằng Vantrel</source>
        <translation>Сканировать с Vantrel</translation>
    </message>
    <message>
        <source>Vantrel đo bộ nhớ đệm, nhật ký, dữ liệu lập trình và các thư mục cá nhân trong thư mục nhà, xếp mỗi mục theo mức an toàn và chỉ xoá những gì bạn đã xem và xác nhận.</source>
        <translation>Vantrel измеряет кэши, журналы, данные разработки и личные папки в домашней папке, оценивает каждую находку по уровню безопасности и удаляет только то, что вы просмотрели и подтвердили.</translation>
    </message>
    <message>
        <source>Vantrel còn có bản đồ dung lượng, tệp lớn, tệp trùng lặp, gỡ ứng dụng cùng tệp còn sót, dịch vụ khởi động, theo dõi hệ thống và lịch sử dung lượng trống. Chương trình nhỏ vantrel-widget hiện dung lượng trống trên màn hình nền.</source>
        <translation>Также есть карта занятого места, большие файлы, дубликаты, удаление приложений вместе с остатками, службы автозапуска, системный монитор и история свободного места. Небольшая отдельная программа vantrel-widget показывает свободное место на рабочем столе.</translation>
    </message>
    <message>
        <source>Dung lượng trống Vantrel</source>
        <translation>Vantrel: свободное место</translation>
    </message>
    <message>
        <source>Tiện ích dung lượng trống</source>
        <translation>Виджет свободного места</translation>
    </message>
    <message>
        <source>Dung lượng trống của ổ chính. Bấm để mở Vantrel.</source>
        <translation>Свободное место на домашнем диске. Нажмите, чтобы открыть Vantrel.</translation>
    </message>
    <message>
        <source>dung lượng trống;ổ đĩa;tiện ích;</source>
        <translation>свободное место;диск;виджет;</translation>
    </message>
    <message>
        <source>Cỡ của tiện ích: small hoặc medium (mặc định: cỡ chọn lần trước).</source>
        <translation>Размер виджета: small или medium (по умолчанию: последний выбранный размер).</translation>
    </message>
    <message>
        <source>Máy chưa cài systemctl (gói systemd): không liệt kê được dịch vụ khởi động.</source>
        <translation>systemctl не установлен (пакет systemd): нельзя показать службы автозапуска.</translation>
    </message>
    <message>
        <source>systemctl không trả lời kịp: danh sách chưa có dịch vụ hệ thống.</source>
        <translation>systemctl не ответил вовремя: системные службы не показаны.</translation>
    </message>
    <message>
        <source>systemctl không trả lời kịp: danh sách chưa có dịch vụ của phiên và của bạn.</source>
        <translation>systemctl не ответил вовремя: службы сеанса и ваши собственные не показаны.</translation>
    </message>
    <message>
        <source>Không liên lạc được với trình quản lý dịch vụ (systemd): không bật/tắt được dịch vụ ở đây, và không biết dịch vụ nào đang chạy.</source>
        <translation>Нет связи с менеджером служб (systemd): здесь нельзя включать и выключать службы, и неизвестно, какие из них запущены.</translation>
    </message>
    <message>
        <source>Đang có một thao tác khác chạy; hãy thử lại khi nó xong.</source>
        <translation>Выполняется другое действие; повторите, когда оно завершится.</translation>
    </message>
    <message numerus="yes">
        <source>Dọn sạch %n mục trong Thùng rác (~%1)?</source>
        <translation>
            <numerusform>Очистить корзину: %n объект (~%1)?</numerusform>
            <numerusform>Очистить корзину: %n объекта (~%1)?</numerusform>
            <numerusform>Очистить корзину: %n объектов (~%1)?</numerusform>
        </translation>
    </message>
    <message>
        <source>Đang đo Thùng rác…</source>
        <translation>Измерение корзины…</translation>
    </message>
    <message>
        <source>Thùng rác đã trống.</source>
        <translation>Корзина уже пуста.</translation>
    </message>
    <message>
        <source>Không đọc được danh sách gói đã cài, nên chưa biết dữ liệu nào còn sót: chỉ liệt kê dữ liệu Flatpak và snap. Hãy thử lại sau.</source>
        <translation>Не удалось прочитать список установленных пакетов, поэтому неизвестно, какие данные остались: показаны только данные Flatpak и snap. Повторите попытку позже.</translation>
    </message>
    <message numerus="yes">
        <source>Bỏ qua %n tệp siêu dữ liệu vượt giới hạn đọc: một số app có thể thiếu nhà phát hành.</source>
        <translation>
            <numerusform>Пропущен %n файл метаданных сверх лимита чтения: у некоторых приложений может не быть издателя.</numerusform>
            <numerusform>Пропущено %n файла метаданных сверх лимита чтения: у некоторых приложений может не быть издателя.</numerusform>
            <numerusform>Пропущено %n файлов метаданных сверх лимита чтения: у некоторых приложений может не быть издателя.</numerusform>
        </translation>
    </message>
    <message>
        <source>Không đọc xong dữ liệu ứng dụng (%1).</source>
        <translation>Не удалось полностью прочитать данные приложений (%1).</translation>
    </message>
    <message>
        <source>Bản Vantrel này không có nguồn cập nhật nên không bao giờ kiểm tra cập nhật.</source>
        <translation>В этой сборке Vantrel нет источника обновлений, поэтому она никогда не проверяет обновления.</translation>
    </message>
    <message>
        <source> Lối tắt của app cũng vào Thùng rác: %1.</source>
        <translation> Ярлык приложения тоже будет перемещён в корзину: %1.</translation>
    </message>
    <message>
        <source>Không đọc được dung lượng của ổ chứa %1.</source>
        <translation>Не удалось прочитать место на диске, где находится %1.</translation>
    </message>
    <message>
        <source>Không nhận đối số %1.</source>
        <translation>Неожиданный аргумент %1.</translation>
    </message>
    <message>
        <source>Không mở được cửa sổ: không có màn hình nào (X11 hoặc Wayland) để hiện nó.</source>
        <translation>Не удаётся открыть окно: нет дисплея (X11 или Wayland), на котором его можно показать.</translation>
    </message>
    <message>
        <source>Thư mục nhà %1 không có: cài đặt và lịch sử sẽ không được lưu.</source>
        <translation>Домашней папки %1 не существует: настройки и история не будут сохранены.</translation>
    </message>
    <message>
        <source>Tuỳ chọn %1 nhận một trong các giá trị: %2.</source>
        <translation>Параметр %1 принимает одно из значений: %2.</translation>
    </message>
    <message>
        <source>Buộc thoát %1?</source>
        <translation>Завершить %1 принудительно?</translation>
    </message>
    <message>
        <source>ứng dụng</source>
        <translation>приложение</translation>
    </message>
    <message>
        <source>Tháo</source>
        <translation>Извлечь</translation>
    </message>
    <message>
        <source>thuộc một chỗ gắn kết riêng (mount): để nguyên, không đụng tới nội dung</source>
        <translation>отдельная точка монтирования: оставлена как есть, содержимое не затронуто</translation>
    </message>
    <message>
        <source>Không đọc được thông tin gói đã cài, nên một số ứng dụng có thể thiếu thông tin và tệp liên quan.</source>
        <translation>Не удалось прочитать сведения об установленных пакетах, поэтому у некоторых приложений могут отсутствовать сведения и связанные файлы.</translation>
    </message>
    <message>
        <source>Không đọc được danh sách Flatpak đã cài, nên ứng dụng Flatpak có thể thiếu phiên bản.</source>
        <translation>Не удалось прочитать список установленных Flatpak, поэтому у приложений Flatpak может отсутствовать версия.</translation>
    </message>
    <message>
        <source>Đã gửi lệnh thoát tới %1</source>
        <translation>Запрос на завершение отправлен в %1</translation>
    </message>
    <message>
        <source>Đã gửi lệnh buộc thoát tới %1</source>
        <translation>Запрос на принудительное завершение отправлен в %1</translation>
    </message>
    <message>
        <source>Không thoát được %1</source>
        <translation>Не удалось завершить %1</translation>
    </message>
    <message>
        <source>Tắt %1?</source>
        <translation>Отключить %1?</translation>
    </message>
    <message>
        <source>Bật lại %1?</source>
        <translation>Снова включить %1?</translation>
    </message>
    <message>
        <source>%1 dùng</source>
        <translation>Занято %1</translation>
    </message>
    <message>
        <source>%1 trống</source>
        <translation>Свободно %1</translation>
    </message>
    <message>
        <source>Đang sao chép sang ổ ngoài… %1 %</source>
        <translation>Копирование на внешний диск… %1%</translation>
    </message>
    <message>
        <source>Đang kiểm tra nội dung bản sao… %1 %</source>
        <translation>Проверка содержимого копии… %1%</translation>
    </message>
    <message>
        <source>Đang kiểm tra backup và bản sao… %1 %</source>
        <translation>Проверка резервной копии и копии… %1%</translation>
    </message>
    <message>
        <source>các mục đã đếm đều đã thay đổi kể từ lúc hỏi (được lấy lại, đổi tên hoặc thay bằng tệp khác) nên được giữ nguyên</source>
        <translation>все подсчитанные объекты изменились после вопроса (восстановлены, переименованы или заменены другим файлом), поэтому оставлены</translation>
    </message>
    <message numerus="yes">
        <source>Thùng rác: xoá VĨNH VIỄN %n mục (~%1), không lấy lại được.</source>
        <translation>
            <numerusform>Корзина: %n объект (~%1) удаляется БЕЗВОЗВРАТНО, восстановить его нельзя.</numerusform>
            <numerusform>Корзина: %n объекта (~%1) удаляются БЕЗВОЗВРАТНО, восстановить их нельзя.</numerusform>
            <numerusform>Корзина: %n объектов (~%1) удаляются БЕЗВОЗВРАТНО, восстановить их нельзя.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 đã thay đổi trong lúc hỏi nên không được chuyển; hãy xem trạng thái hiện tại rồi thử lại.</source>
        <translation>%1 изменился, пока был открыт вопрос, поэтому он не переключён; проверьте текущее состояние и повторите.</translation>
    </message>
    <message>
        <source>Người dùng %1%</source>
        <translation>Пользователь %1%</translation>
    </message>
    <message>
        <source>Hệ thống %1%</source>
        <translation>Система %1%</translation>
    </message>
    <message>
        <source>Người dùng %1% · Hệ thống %2%</source>
        <translation>Пользователь %1% · Система %2%</translation>
    </message>
    <message>
        <source>ỨNG DỤNG %1</source>
        <translation>ПРИЛОЖЕНИЕ %1</translation>
    </message>
    <message>
        <source>Cache simulator.</source>
        <translation>Кэш симулятора.</translation>
    </message>
    <message>
        <source>Cache build React Native.</source>
        <translation>Кэш сборки React Native.</translation>
    </message>
    <message>
        <source>Cache Adobe.</source>
        <translation>Кэш Adobe.</translation>
    </message>
    <message>
        <source>Cache VS Code.</source>
        <translation>Кэш VS Code.</translation>
    </message>
    <message>
        <source>Cache app Claude.</source>
        <translation>Кэш приложения Claude.</translation>
    </message>
    <message>
        <source>Cache npm.</source>
        <translation>Кэш npm.</translation>
    </message>
    <message>
        <source>Cache Python uv.</source>
        <translation>Кэш Python uv.</translation>
    </message>
    <message>
        <source>Trace debug WorkBuddy.</source>
        <translation>Отладочные трассировки WorkBuddy.</translation>
    </message>
    <message>
        <source>Credentials AWS.</source>
        <translation>Учётные данные AWS.</translation>
    </message>
</context>
</TS>
