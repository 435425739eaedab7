<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="vi">
<context>
    <name>Vantrel</name>
    <message>
        <source>Huỷ</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Vídeo</translation>
    </message>
    <message>
        <source>Video cá nhân — xem lại trước khi xoá (chuyển vào Thùng rác).</source>
        <translation>Vídeo personal: revíselo antes de eliminarlo (se mueve a la papelera).</translation>
    </message>
    <message>
        <source>Bộ cài đặt</source>
        <translation>Instalador</translation>
    </message>
    <message>
        <source>Bộ cài; thường xoá được sau khi đã cài, tải lại được từ nhà phát hành.</source>
        <translation>Instalador; normalmente se puede eliminar sin riesgo una vez instalado y puede volver a descargarse del editor.</translation>
    </message>
    <message>
        <source>Nén</source>
        <translation>Archivo comprimido</translation>
    </message>
    <message>
        <source>Tệp nén; kiểm tra đã giải nén/sao lưu chưa trước khi xoá.</source>
        <translation>Archivo comprimido; compruebe que se ha extraído o respaldado antes de eliminarlo.</translation>
    </message>
    <message>
        <source>Disk image</source>
        <translation>Imagen de disco</translation>
    </message>
    <message>
        <source>Ổ đĩa ảo/máy ảo; xoá là mất dữ liệu trong máy ảo — kiểm tra kỹ.</source>
        <translation>Disco virtual/máquina virtual; al eliminarlo se pierden los datos de la máquina virtual: compruébelo con cuidado.</translation>
    </message>
    <message>
        <source>Khác</source>
        <translation>Otros</translation>
    </message>
    <message>
        <source>Tệp cá nhân — không có quy tắc, hãy tự kiểm tra trước khi xoá (chuyển vào Thùng rác).</source>
        <translation>Archivo personal: no se aplica ninguna regla, compruébelo usted mismo antes de eliminarlo (se mueve a la papelera).</translation>
    </message>
    <message>
        <source>Bộ nhớ đệm người dùng &amp; ứng dụng</source>
        <translation>Cachés del usuario y de aplicaciones</translation>
    </message>
    <message>
        <source>Dữ liệu lập trình viên &amp; Nhà phát triển</source>
        <translation>Datos de desarrollo</translation>
    </message>
    <message>
        <source>Nhật ký hệ thống &amp; Báo cáo lỗi</source>
        <translation>Registros del sistema e informes de fallos</translation>
    </message>
    <message>
        <source>Tệp đính kèm Mail</source>
        <translation>Adjuntos de correo</translation>
    </message>
    <message>
        <source>Build Xcode trong /private/tmp</source>
        <translation>Archivos temporales y datos de compilación en /tmp</translation>
    </message>
    <message>
        <source>Thùng rác</source>
        <translation>Papelera</translation>
    </message>
    <message>
        <source>Có thể tạo lại</source>
        <translation>Recreable</translation>
    </message>
    <message>
        <source>CHẨN ĐOÁN</source>
        <translation>DIAGNÓSTICO</translation>
    </message>
    <message>
        <source>TẢI LẠI ĐƯỢC</source>
        <translation>SE PUEDE VOLVER A DESCARGAR</translation>
    </message>
    <message>
        <source>NẰM NGOÀI THƯ MỤC HOME (~)</source>
        <translation>FUERA DE LA CARPETA PERSONAL (~)</translation>
    </message>
    <message>
        <source>TÙY CHỌN CẦN TRỌNG</source>
        <translation>MANEJAR CON CUIDADO</translation>
    </message>
    <message>
        <source>Đã xoá vĩnh viễn ~%1</source>
        <translation>Se eliminaron permanentemente ~%1</translation>
    </message>
    <message>
        <source>Đã chuyển vào Thùng rác ~%1 (chỉ giải phóng chỗ khi dọn Thùng rác)</source>
        <translation>Se movieron ~%1 a la papelera (el espacio solo se libera al vaciar la papelera)</translation>
    </message>
    <message>
        <source>Không có mục nào được xử lý</source>
        <translation>No se procesó ningún elemento</translation>
    </message>
    <message>
        <source>dung lượng trống đo được %1 (macOS có thể cập nhật chậm)</source>
        <translation>espacio libre medido %1 (el sistema puede actualizarlo con retraso)</translation>
    </message>
    <message>
        <source>chỉ đọc (quyền %1)</source>
        <translation>solo lectura (permisos %1)</translation>
    </message>
    <message>
        <source>thuộc %1, không phải tài khoản của bạn</source>
        <translation>pertenece a %1, no a su cuenta</translation>
    </message>
    <message>
        <source>tệp bị khoá (immutable)</source>
        <translation>el archivo está bloqueado (inmutable)</translation>
    </message>
    <message>
        <source>+%1 macOS có thể giải phóng</source>
        <translation>+%1 que el sistema puede liberar</translation>
    </message>
    <message>
        <source>Tạm khoá vì có thể đang được dùng</source>
        <translation>Bloqueado por ahora porque puede estar en uso</translation>
    </message>
    <message>
        <source>Đang xoá…</source>
        <translation>Eliminando…</translation>
    </message>
    <message>
        <source>Chờ xoá</source>
        <translation>Pendiente de eliminar</translation>
    </message>
    <message>
        <source>Mở trong Finder</source>
        <translation>Mostrar en el gestor de archivos</translation>
    </message>
    <message>
        <source>có thể cần cấp Full Disk Access</source>
        <translation>puede necesitarse acceso de lectura a la carpeta</translation>
    </message>
    <message>
        <source>Không tìm thấy ứng dụng có tên tương ứng trong các thư mục đã kiểm tra. Dữ liệu này vẫn có thể đang được sử dụng; hãy kiểm tra trước khi chuyển vào Thùng rác.</source>
        <translation>No se encontró ninguna aplicación con un nombre coincidente en las carpetas comprobadas. Puede que estos datos sigan en uso; revíselos antes de moverlos a la papelera.</translation>
    </message>
    <message>
        <source>Gói Homebrew. Dọn bằng `brew autoremove` và `brew cleanup -s`, đừng xoá tay.</source>
        <translation>Paquetes de Homebrew. Limpie con `brew autoremove` y `brew cleanup -s`; no los elimine a mano.</translation>
    </message>
    <message>
        <source>Có thư mục chỉ đọc (%1) nên không xoá được; dùng công cụ tạo ra cache này để dọn.</source>
        <translation>Contiene una carpeta de solo lectura (%1), por lo que no se puede eliminar; use la herramienta que creó esta caché para limpiarla.</translation>
    </message>
    <message>
        <source>Tình trạng dung lượng</source>
        <translation>Estado del almacenamiento</translation>
    </message>
    <message>
        <source>Tổng quan ổ đĩa</source>
        <translation>Resumen del disco</translation>
    </message>
    <message>
        <source>Bản đồ dung lượng</source>
        <translation>Mapa de espacio</translation>
    </message>
    <message>
        <source>Dọn dẹp rác hệ thống</source>
        <translation>Limpieza del sistema</translation>
    </message>
    <message>
        <source>Tệp lớn</source>
        <translation>Archivos grandes</translation>
    </message>
    <message>
        <source>Tệp trùng lặp</source>
        <translation>Archivos duplicados</translation>
    </message>
    <message>
        <source>Ứng dụng</source>
        <translation>Aplicaciones</translation>
    </message>
    <message>
        <source>Tối ưu</source>
        <translation>Optimizar</translation>
    </message>
    <message>
        <source>Hệ thống</source>
        <translation>Sistema</translation>
    </message>
    <message>
        <source>Giỏ chờ xoá</source>
        <translation>Cesta de borrado</translation>
    </message>
    <message>
        <source>Chuyển “%1” sang ổ ngoài?</source>
        <translation>¿Mover «%1» a una unidad externa?</translation>
    </message>
    <message>
        <source>Dữ liệu sẽ được sao chép, kiểm tra nội dung rồi tạo liên kết tại vị trí cũ. Hãy thoát ứng dụng đang dùng thư mục trước khi tiếp tục.

Ổ ngoài phải luôn được kết nối khi sử dụng dữ liệu; một số ứng dụng không hỗ trợ liên kết này. Bản gốc được giữ làm backup, vì vậy chưa giải phóng dung lượng ổ chính. Bạn chỉ dọn backup sau khi đã kiểm tra ứng dụng hoạt động bình thường.</source>
        <translation>Los datos se copiarán, se comprobará su contenido y se creará un enlace en la ubicación anterior. Cierre las aplicaciones que usan la carpeta antes de continuar.

La unidad externa debe permanecer conectada mientras se usen los datos; algunas aplicaciones no admiten este enlace. El original se conserva como copia de seguridad, así que todavía no se libera espacio en el disco principal. Limpie la copia de seguridad solo después de comprobar que sus aplicaciones funcionan con normalidad.</translation>
    </message>
    <message>
        <source>Chọn thư mục đích…</source>
        <translation>Elegir carpeta de destino…</translation>
    </message>
    <message>
        <source>Chọn nơi lưu</source>
        <translation>Elegir</translation>
    </message>
    <message>
        <source>Bạn đã kiểm tra ứng dụng hoạt động bình thường?</source>
        <translation>¿Ha comprobado que sus aplicaciones funcionan con normalidad?</translation>
    </message>
    <message>
        <source>Backup %1 sẽ được chuyển vào Thùng rác, vẫn lấy lại được. Chỉ giải phóng dung lượng sau khi dọn Thùng rác. Vantrel sẽ kiểm tra lại bản sao trước khi tiếp tục.</source>
        <translation>La copia de seguridad %1 se moverá a la papelera y aún podrá recuperarse. El espacio solo se libera al vaciar la papelera. Vantrel volverá a comprobar la copia antes de continuar.</translation>
    </message>
    <message>
        <source>Chuyển backup vào Thùng rác</source>
        <translation>Mover copia de seguridad a la papelera</translation>
    </message>
    <message>
        <source>Thư mục này chứa một ổ đang được gắn bên trong; hãy tháo ổ đó trước khi chuyển.</source>
        <translation>Esta carpeta contiene una unidad montada; desmóntela antes de mover la carpeta.</translation>
    </message>
    <message>
        <source>Không thể chuyển thư mục vào bên trong chính nó.</source>
        <translation>Una carpeta no se puede mover dentro de sí misma.</translation>
    </message>
    <message>
        <source>Hãy chọn ổ ngoài; chuyển trong cùng ổ không giải phóng dung lượng.</source>
        <translation>Elija una unidad externa; mover dentro del mismo disco no libera espacio.</translation>
    </message>
    <message>
        <source>Không đọc được thông tin ổ đích.</source>
        <translation>No se pudo leer la información de la unidad de destino.</translation>
    </message>
    <message>
        <source>Chỉ hỗ trợ ổ ext4, XFS, Btrfs hoặc F2FS (ext2, ext3 cũng được) để giữ quyền truy cập và liên kết; ổ FAT, exFAT, NTFS, ổ mạng và ổ FUSE không dùng được.</source>
        <translation>Solo las unidades ext4, XFS, Btrfs o F2FS (también ext2 y ext3) conservan permisos y enlaces; no se pueden usar unidades FAT, exFAT, NTFS, de red ni FUSE.</translation>
    </message>
    <message>
        <source>Không xác minh được quyền ghi hoặc dung lượng ổ đích.</source>
        <translation>No se pudo comprobar el acceso de escritura ni el espacio libre en la unidad de destino.</translation>
    </message>
    <message>
        <source>Bạn không có quyền ghi vào thư mục đã chọn; hãy chọn một thư mục của bạn trên ổ ngoài.</source>
        <translation>No puede escribir en la carpeta elegida; elija una carpeta propia en la unidad externa.</translation>
    </message>
    <message>
        <source>Ổ đích không đủ chỗ.</source>
        <translation>La unidad de destino no tiene espacio suficiente.</translation>
    </message>
    <message>
        <source>Đích đã có thư mục cùng tên; hãy chọn vị trí khác.</source>
        <translation>El destino ya contiene un elemento con este nombre; elija otro lugar.</translation>
    </message>
    <message>
        <source>Sao chép thất bại; bản gốc chưa thay đổi.</source>
        <translation>Falló la copia; el original no ha cambiado.</translation>
    </message>
    <message>
        <source>Đã dừng sao chép; bản gốc chưa thay đổi. Phần đã sao chép vẫn còn ở “%1”.</source>
        <translation>Copia detenida; el original no ha cambiado. La parte ya copiada sigue en «%1».</translation>
    </message>
    <message>
        <source>Bản sao không khớp hoặc dữ liệu gốc đang thay đổi. Bản gốc được giữ nguyên.</source>
        <translation>La copia no coincide o los datos originales están cambiando. El original se conserva tal cual.</translation>
    </message>
    <message>
        <source>Thư mục chứa tệp đặc biệt (FIFO/socket) không sao chép được: “%1”. Bản gốc được giữ nguyên.</source>
        <translation>La carpeta contiene un archivo especial (FIFO/socket) que no se puede copiar: «%1». Se ha conservado el original.</translation>
    </message>
    <message>
        <source>Bản sao hoặc liên kết đã thay đổi. Giữ backup để bạn kiểm tra trong Finder.</source>
        <translation>La copia o el enlace han cambiado. Se conserva la copia de seguridad para que pueda revisarla en el gestor de archivos.</translation>
    </message>
    <message>
        <source>Không đọc được “%1”: %2.</source>
        <translation>No se pudo leer «%1»: %2.</translation>
    </message>
    <message>
        <source>Không chuyển được “%1”: %2.</source>
        <translation>No se pudo mover «%1»: %2.</translation>
    </message>
    <message>
        <source>Đang kiểm tra nội dung bản sao…</source>
        <translation>Comprobando el contenido de la copia…</translation>
    </message>
    <message>
        <source>Đang cập nhật liên kết và giữ backup…</source>
        <translation>Actualizando el enlace y conservando la copia de seguridad…</translation>
    </message>
    <message>
        <source>Không tạo được liên kết tại “%1” (%2) và không đưa được thư mục về chỗ cũ (%3). Dữ liệu của bạn đang ở “%4”.</source>
        <translation>No se pudo crear el enlace en «%1» (%2) ni devolver la carpeta a su sitio (%3). Sus datos están en «%4».</translation>
    </message>
    <message>
        <source>Không tạo được liên kết tại “%1”: %2.</source>
        <translation>No se pudo crear el enlace en «%1»: %2.</translation>
    </message>
    <message>
        <source>Không đọc được liên kết “%1”: %2.</source>
        <translation>No se pudo leer el enlace «%1»: %2.</translation>
    </message>
    <message>
        <source>Đang kiểm tra backup và bản sao…</source>
        <translation>Comprobando la copia de seguridad y la copia…</translation>
    </message>
    <message>
        <source>Không chuyển được “%1” vào Thùng rác: %2.</source>
        <translation>No se pudo mover «%1» a la papelera: %2.</translation>
    </message>
    <message>
        <source>nằm trong vùng không bao giờ được xoá</source>
        <translation>está en una zona que nunca se elimina</translation>
    </message>
    <message>
        <source>đường dẫn nay dẫn ra ngoài thư mục nhà</source>
        <translation>la ruta ahora sale de la carpeta personal</translation>
    </message>
    <message>
        <source>không còn tồn tại</source>
        <translation>ya no existe</translation>
    </message>
    <message>
        <source>đường dẫn đã trở thành liên kết tượng trưng nên không xoá nội dung</source>
        <translation>la ruta se ha convertido en un enlace simbólico, por lo que su contenido no se eliminó</translation>
    </message>
    <message>
        <source>Cache build Xcode; lần build sau tự tạo lại (chậm hơn 1 lần).</source>
        <translation>Caché de compilación de Xcode; la próxima compilación la vuelve a crear (esa vez será más lenta).</translation>
    </message>
    <message>
        <source>Cache Interface Builder; tự sinh lại.</source>
        <translation>Caché de Interface Builder; se regenera automáticamente.</translation>
    </message>
    <message>
        <source>Symbol debug thiết bị; Xcode tải lại khi cắm máy.</source>
        <translation>Símbolos de depuración de dispositivos; Xcode los vuelve a descargar al conectar el dispositivo.</translation>
    </message>
    <message>
        <source>Cache pod đã tải; `pod install` sẽ tải lại.</source>
        <translation>Caché de pods descargados; `pod install` la vuelve a descargar.</translation>
    </message>
    <message>
        <source>Cache package Yarn; tải lại khi install.</source>
        <translation>Caché de paquetes de Yarn; se vuelve a descargar al instalar.</translation>
    </message>
    <message>
        <source>Cache tải Homebrew.</source>
        <translation>Caché de descargas de Homebrew.</translation>
    </message>
    <message>
        <source>Cache binary tải về.</source>
        <translation>Caché de binarios descargados.</translation>
    </message>
    <message>
        <source>Cache shader/editor Godot (lần mở đầu chậm).</source>
        <translation>Caché de shaders/del editor de Godot (el primer inicio es más lento).</translation>
    </message>
    <message>
        <source>Cache bản đồ Apple.</source>
        <translation>Caché de mapas.</translation>
    </message>
    <message>
        <source>Log ứng dụng.</source>
        <translation>Registros de aplicaciones.</translation>
    </message>
    <message>
        <source>Cache chung của app.</source>
        <translation>Caché compartida de aplicaciones.</translation>
    </message>
    <message>
        <source>Cache Gradle (tải lại khi build Android).</source>
        <translation>Caché de Gradle (se vuelve a descargar al compilar para Android).</translation>
    </message>
    <message>
        <source>Chromium puppeteer; tải lại khi dùng.</source>
        <translation>Chromium de Puppeteer; se vuelve a descargar cuando se usa.</translation>
    </message>
    <message>
        <source>Runtime Codex; tự tải lại (cần mạng, tắt Codex trước).</source>
        <translation>Entorno de ejecución de Codex; se vuelve a descargar automáticamente (necesita conexión de red; cierre Codex primero).</translation>
    </message>
    <message>
        <source>Cache package Dart/Flutter; `pub get` tải lại.</source>
        <translation>Caché de paquetes de Dart/Flutter; `pub get` la vuelve a descargar.</translation>
    </message>
    <message>
        <source>Thùng rác của ổ hệ thống — xoá vĩnh viễn, kiểm tra trước nếu cần lấy lại file.</source>
        <translation>La papelera de su carpeta personal: se vacía permanentemente; compruebe antes si podría necesitar recuperar algún archivo.</translation>
    </message>
    <message>
        <source>Tệp đính kèm Mail đã mở; tải lại được từ máy chủ mail khi mở lại thư. Cần Full Disk Access. (Không đụng ~/Library/Mail.)</source>
        <translation>Adjuntos de correo abiertos; se vuelven a descargar del servidor de correo al reabrir el mensaje. Necesita acceso de lectura a esta carpeta. (La carpeta de correo en sí no se toca.)</translation>
    </message>
    <message>
        <source>Bản archive để upload/symbolicate crash; giữ bản mới nhất, xoá bản cũ.</source>
        <translation>Paquetes archivados para subir/simbolizar fallos; conserve el más reciente y elimine los antiguos.</translation>
    </message>
    <message>
        <source>Máy ảo iOS + dữ liệu app test; nên dùng `xcrun simctl delete unavailable`.</source>
        <translation>Simuladores de iOS + datos de aplicaciones de prueba; mejor use `xcrun simctl delete unavailable`.</translation>
    </message>
    <message>
        <source>VM của Claude; tải lại được nhưng nặng, mất thời gian.</source>
        <translation>Máquina virtual de Claude; se puede volver a descargar, pero es grande y tarda.</translation>
    </message>
    <message>
        <source>Dữ liệu app Claude (session, cài đặt).</source>
        <translation>Datos de la aplicación Claude (sesiones, configuración).</translation>
    </message>
    <message>
        <source>Dữ liệu app Codex.</source>
        <translation>Datos de la aplicación Codex.</translation>
    </message>
    <message>
        <source>Lịch sử chat Codex; xoá là mất lịch sử.</source>
        <translation>Historial de chat de Codex; al eliminarlo se pierde el historial.</translation>
    </message>
    <message>
        <source>Lịch sử chat Codex đã lưu trữ.</source>
        <translation>Historial de chat archivado de Codex.</translation>
    </message>
    <message>
        <source>Ảnh Codex sinh ra; có thể bạn còn dùng.</source>
        <translation>Imágenes generadas por Codex; puede que aún las esté usando.</translation>
    </message>
    <message>
        <source>Cấu hình + lịch sử Codex.</source>
        <translation>Configuración e historial de Codex.</translation>
    </message>
    <message>
        <source>Workspace WorkBuddy; có thể chứa dữ liệu làm việc.</source>
        <translation>Espacio de trabajo de WorkBuddy; puede contener datos de trabajo.</translation>
    </message>
    <message>
        <source>Binary công cụ; xoá thì phải cài lại.</source>
        <translation>Binarios de herramientas; eliminarlos obliga a reinstalarlas.</translation>
    </message>
    <message>
        <source>Log WorkBuddy; thường xoá được, trừ khi đang debug.</source>
        <translation>Registros de WorkBuddy; normalmente se pueden eliminar sin riesgo, salvo que esté depurando.</translation>
    </message>
    <message>
        <source>Các bản Ruby; xoá sẽ hỏng CocoaPods/Fastlane nếu đang dựa vào.</source>
        <translation>Versiones de Ruby; eliminarlas rompe CocoaPods/Fastlane si dependen de ellas.</translation>
    </message>
    <message>
        <source>File tải về; tự xem lại từng file.</source>
        <translation>Archivos descargados; revise cada archivo usted mismo.</translation>
    </message>
    <message>
        <source>Dữ liệu MS Office; chỉ xoá nếu đã gỡ Office.</source>
        <translation>Datos de MS Office; elimínelos solo si Office se ha desinstalado.</translation>
    </message>
    <message>
        <source>Cache/media Telegram; xoá trong app Telegram gọn hơn.</source>
        <translation>Caché/multimedia de Telegram; es más limpio eliminarlos desde la propia aplicación Telegram.</translation>
    </message>
    <message>
        <source>Gói Dart/Flutter global (gồm tool đã `pub global activate`).</source>
        <translation>Paquetes globales de Dart/Flutter (incluidas las herramientas de `pub global activate`).</translation>
    </message>
    <message>
        <source>Repo spec CocoaPods; tải lại được nhưng chậm.</source>
        <translation>Repositorio de specs de CocoaPods; se puede volver a descargar, pero despacio.</translation>
    </message>
    <message>
        <source>Tài liệu cá nhân.</source>
        <translation>Documentos personales.</translation>
    </message>
    <message>
        <source>File trên Desktop.</source>
        <translation>Archivos del escritorio.</translation>
    </message>
    <message>
        <source>Ảnh / Photos Library.</source>
        <translation>Sus imágenes.</translation>
    </message>
    <message>
        <source>Thư viện nhạc.</source>
        <translation>Biblioteca de música.</translation>
    </message>
    <message>
        <source>Mật khẩu &amp; chứng chỉ.</source>
        <translation>Contraseñas y certificados.</translation>
    </message>
    <message>
        <source>iCloud Drive; xoá là mất dữ liệu trên cloud.</source>
        <translation>Almacenamiento en la nube; al eliminarlo se pierden datos en la nube.</translation>
    </message>
    <message>
        <source>Hộp thư cục bộ.</source>
        <translation>Buzones de correo locales.</translation>
    </message>
    <message>
        <source>Tin nhắn iMessage.</source>
        <translation>Mensajes de iMessage.</translation>
    </message>
    <message>
        <source>Cài đặt của mọi ứng dụng.</source>
        <translation>Configuración de todas las aplicaciones.</translation>
    </message>
    <message>
        <source>Bookmark/lịch sử Safari.</source>
        <translation>Marcadores/historial de Safari.</translation>
    </message>
    <message>
        <source>Khoá SSH.</source>
        <translation>Claves SSH.</translation>
    </message>
    <message>
        <source>Khoá GPG.</source>
        <translation>Claves GPG.</translation>
    </message>
    <message>
        <source>Cấu hình công cụ dòng lệnh.</source>
        <translation>Configuración de todas las aplicaciones de escritorio y herramientas de línea de órdenes.</translation>
    </message>
    <message>
        <source>Cấu hình, memory, lịch sử Claude Code.</source>
        <translation>Configuración, memoria e historial de Claude Code.</translation>
    </message>
    <message>
        <source>Dữ liệu build Xcode trong /private/tmp. Xcode có thể tạo lại khi build.</source>
        <translation>Datos de compilación de Xcode en /tmp. Xcode puede volver a crearlos al compilar.</translation>
    </message>
    <message>
        <source>Tệp tạm của bạn trong /private/tmp (macOS dọn khi khởi động lại); kiểm tra trước — chỉ chuyển vào Thùng rác.</source>
        <translation>Sus archivos temporales en /tmp (el sistema suele borrarlos al reiniciar); compruébelos primero: solo se mueven a la papelera.</translation>
    </message>
    <message>
        <source> Tạm khoá vì thư mục có thể đang được dùng hoặc vừa thay đổi trong 15 phút qua.</source>
        <translation> Bloqueado por ahora porque la carpeta puede estar en uso o ha cambiado en los últimos 15 minutos.</translation>
    </message>
    <message numerus="yes">
        <source>%n năm trước</source>
        <translation>
            <numerusform>hace %n año</numerusform>
            <numerusform>hace %n años</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n tháng trước</source>
        <translation>
            <numerusform>hace %n mes</numerusform>
            <numerusform>hace %n meses</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n tuần trước</source>
        <translation>
            <numerusform>hace %n semana</numerusform>
            <numerusform>hace %n semanas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n ngày trước</source>
        <translation>
            <numerusform>hace %n día</numerusform>
            <numerusform>hace %n días</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n giờ trước</source>
        <translation>
            <numerusform>hace %n hora</numerusform>
            <numerusform>hace %n horas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n phút trước</source>
        <translation>
            <numerusform>hace %n minuto</numerusform>
            <numerusform>hace %n minutos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n giây trước</source>
        <translation>
            <numerusform>hace %n segundo</numerusform>
            <numerusform>hace %n segundos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>sau %n năm nữa</source>
        <translation>
            <numerusform>dentro de %n año</numerusform>
            <numerusform>dentro de %n años</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>sau %n tháng nữa</source>
        <translation>
            <numerusform>dentro de %n mes</numerusform>
            <numerusform>dentro de %n meses</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>sau %n tuần nữa</source>
        <translation>
            <numerusform>dentro de %n semana</numerusform>
            <numerusform>dentro de %n semanas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>sau %n ngày nữa</source>
        <translation>
            <numerusform>dentro de %n día</numerusform>
            <numerusform>dentro de %n días</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>sau %n giờ nữa</source>
        <translation>
            <numerusform>dentro de %n hora</numerusform>
            <numerusform>dentro de %n horas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>sau %n phút nữa</source>
        <translation>
            <numerusform>dentro de %n minuto</numerusform>
            <numerusform>dentro de %n minutos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>sau %n giây nữa</source>
        <translation>
            <numerusform>dentro de %n segundo</numerusform>
            <numerusform>dentro de %n segundos</numerusform>
        </translation>
    </message>
    <message>
        <source>vừa xong</source>
        <translation>ahora mismo</translation>
    </message>
    <message>
        <source>AN TOÀN</source>
        <translation>SEGURO</translation>
    </message>
    <message>
        <source>CÂN NHẮC</source>
        <translation>REVISAR</translation>
    </message>
    <message>
        <source>KHÔNG XOÁ</source>
        <translation>NO ELIMINAR</translation>
    </message>
    <message>
        <source>KHÔNG TẮT</source>
        <translation>NO DESACTIVAR</translation>
    </message>
    <message>
        <source>Cache build Xcode</source>
        <translation>Caché de compilación de Xcode</translation>
    </message>
    <message>
        <source>Bản lưu trữ Xcode</source>
        <translation>Paquetes archivados de Xcode</translation>
    </message>
    <message>
        <source>Dữ liệu máy ảo iOS</source>
        <translation>Datos de simuladores de iOS</translation>
    </message>
    <message>
        <source>Nhật ký ứng dụng</source>
        <translation>Registros de aplicaciones</translation>
    </message>
    <message>
        <source>Bộ nhớ đệm</source>
        <translation>Caché</translation>
    </message>
    <message>
        <source>Thùng rác của ổ %1 — xoá vĩnh viễn.</source>
        <translation>Papelera de la unidad %1: se elimina permanentemente.</translation>
    </message>
    <message>
        <source>Không đọc được mục “%1” trong cài đặt; giá trị cũ đã được cất sang “%2”.</source>
        <translation>No se pudo leer «%1» en la configuración; se ha conservado el valor anterior «%2».</translation>
    </message>
    <message>
        <source>Không đọc được %1; tệp cũ đã được cất sang %2.</source>
        <translation>No se pudo leer %1; el archivo anterior se movió a %2.</translation>
    </message>
    <message>
        <source>Không khởi chạy được quét tệp lớn. Hãy thử lại.</source>
        <translation>No se pudo iniciar la búsqueda de archivos grandes. Inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>Đang sao chép sang ổ ngoài…</source>
        <translation>Copiando a la unidad externa…</translation>
    </message>
    <message>
        <source> Nếu bản sao đã được tạo ở %1, hãy kiểm tra trong Finder; Vantrel không tự xoá bản sao đó.</source>
        <translation> Si se creó una copia en %1, revísela en el gestor de archivos; Vantrel no elimina esa copia por sí mismo.</translation>
    </message>
    <message>
        <source>Đã chuyển. Backup còn trên ổ chính nên chưa giải phóng dung lượng. Hãy kiểm tra ứng dụng trước khi dọn backup bên dưới.</source>
        <translation>Movido. La copia de seguridad sigue en el disco principal, así que aún no se ha liberado espacio. Compruebe sus aplicaciones antes de limpiar la copia de seguridad más abajo.</translation>
    </message>
    <message>
        <source>Đã chuyển backup vào Thùng rác. Dọn Thùng rác khi bạn muốn giải phóng dung lượng.</source>
        <translation>La copia de seguridad se movió a la papelera. Vacíe la papelera cuando quiera liberar el espacio.</translation>
    </message>
    <message>
        <source>Đang dọn Thùng rác…</source>
        <translation>Vaciando la papelera…</translation>
    </message>
    <message>
        <source>Đang có một thay đổi tệp khác chạy; hãy thử lại khi nó xong.</source>
        <translation>Hay otro cambio de archivos en curso; inténtelo de nuevo cuando termine.</translation>
    </message>
    <message>
        <source>Khác (%1)</source>
        <translation>Otros (%1)</translation>
    </message>
    <message>
        <source>Đã trong giỏ</source>
        <translation>En la cesta</translation>
    </message>
    <message>
        <source>Thư mục</source>
        <translation>Carpeta</translation>
    </message>
    <message>
        <source>Gói</source>
        <translation>Paquete</translation>
    </message>
    <message>
        <source>Tệp AppImage: gỡ = chuyển tệp vào Thùng rác.</source>
        <translation>Archivo AppImage: al desinstalar, el archivo se mueve a la papelera.</translation>
    </message>
    <message>
        <source>Thư mục ứng dụng: gỡ = chuyển cả thư mục vào Thùng rác.</source>
        <translation>Carpeta de aplicación: al desinstalar, toda la carpeta se mueve a la papelera.</translation>
    </message>
    <message>
        <source>Flatpak %1: gỡ bằng Flatpak (không qua Thùng rác).</source>
        <translation>Flatpak %1: se elimina con Flatpak (no pasa por la papelera).</translation>
    </message>
    <message>
        <source>Gói %1 của hệ thống: Vantrel không tự gỡ. Lệnh gỡ: %2</source>
        <translation>Paquete del sistema %1: Vantrel no lo elimina. Orden para eliminarlo: %2</translation>
    </message>
    <message>
        <source>Snap %1: Vantrel không tự gỡ. Lệnh gỡ: %2</source>
        <translation>Snap %1: Vantrel no lo elimina. Orden para eliminarlo: %2</translation>
    </message>
    <message>
        <source>Không rõ cách cài: Vantrel không gỡ ứng dụng này.</source>
        <translation>Instalación desconocida: Vantrel no desinstala esta aplicación.</translation>
    </message>
    <message>
        <source>Ổ NGOÀI · %1</source>
        <translation>EXTERNA · %1</translation>
    </message>
    <message>
        <source>Mở cuối: </source>
        <translation>Última apertura: </translation>
    </message>
    <message>
        <source>Chưa đo đầy đủ</source>
        <translation>Medición incompleta</translation>
    </message>
    <message>
        <source>Tất cả</source>
        <translation>Todas</translation>
    </message>
    <message>
        <source>Chưa dùng (&gt;6 tháng)</source>
        <translation>Sin usar (&gt;6 meses)</translation>
    </message>
    <message>
        <source>Còn sót</source>
        <translation>Restos</translation>
    </message>
    <message>
        <source>Theo nhà phát hành</source>
        <translation>Por editor</translation>
    </message>
    <message>
        <source>Chưa yêu cầu ứng dụng thoát được. Hãy lưu tài liệu, thoát app rồi thử lại.</source>
        <translation>No se pudo pedir a la aplicación que se cierre. Guarde sus documentos, cierre la aplicación y vuelva a intentarlo.</translation>
    </message>
    <message>
        <source>Đang chờ %1 đóng. Nếu app hỏi lưu tài liệu, hãy hoàn tất trong app đó.</source>
        <translation>Esperando a que %1 se cierre. Si la aplicación pide guardar documentos, hágalo en la aplicación.</translation>
    </message>
    <message>
        <source>Đã yêu cầu %1 dừng; ứng dụng không thể hỏi lưu tài liệu nên dữ liệu chưa lưu có thể mất. Đang chờ ứng dụng đóng…</source>
        <translation>Se pidió a %1 que se detuviera; la aplicación no puede pedir que se guarden los documentos, así que el trabajo no guardado puede perderse. Esperando a que la aplicación se cierre…</translation>
    </message>
    <message>
        <source>Chưa tiếp tục gỡ. Ứng dụng có thể vẫn đang chờ lưu tài liệu; hãy kiểm tra rồi thử lại.</source>
        <translation>No se continuó con la desinstalación. Puede que la aplicación siga esperando para guardar documentos; compruébela y vuelva a intentarlo.</translation>
    </message>
    <message>
        <source>Đã dừng chờ. Ứng dụng chưa bị gỡ; yêu cầu thoát đã gửi không thể thu hồi.</source>
        <translation>Se dejó de esperar. La aplicación no se desinstaló; la solicitud de cierre ya enviada no se puede retirar.</translation>
    </message>
    <message>
        <source>%1 đang chạy</source>
        <translation>%1 se está ejecutando</translation>
    </message>
    <message>
        <source>Cần thoát ứng dụng trước khi gỡ. Thoát ngay? (dữ liệu chưa lưu trong ứng dụng có thể mất)</source>
        <translation>La aplicación debe cerrarse antes de desinstalarla. ¿Cerrarla ahora? (pueden perderse los datos no guardados en la aplicación)</translation>
    </message>
    <message>
        <source>Thoát và tiếp tục…</source>
        <translation>Cerrar y continuar…</translation>
    </message>
    <message>
        <source>Gỡ %1?</source>
        <translation>¿Desinstalar %1?</translation>
    </message>
    <message>
        <source>Gỡ</source>
        <translation>Desinstalar</translation>
    </message>
    <message>
        <source>Chuyển tệp liên quan</source>
        <translation>Mover archivos relacionados</translation>
    </message>
    <message>
        <source> %1 là một liên kết: chỉ liên kết vào Thùng rác, còn thư mục thật %2 vẫn giữ nguyên và không giải phóng chỗ.</source>
        <translation> %1 es un enlace: solo el enlace va a la papelera; la carpeta real %2 se queda como está y no se libera espacio.</translation>
    </message>
    <message>
        <source>Đang gỡ %1…</source>
        <translation>Desinstalando %1…</translation>
    </message>
    <message>
        <source>Đang chuyển %1 vào Thùng rác…</source>
        <translation>Moviendo %1 a la papelera…</translation>
    </message>
    <message>
        <source>Không gỡ được %1 bằng Flatpak. Dữ liệu liên quan chưa bị thay đổi. %2</source>
        <translation>No se pudo desinstalar %1 con Flatpak. Los datos relacionados no se modificaron. %2</translation>
    </message>
    <message>
        <source>Không gỡ được %1. Dữ liệu liên quan chưa bị thay đổi. Hãy mở ứng dụng trong Finder và kiểm tra quyền truy cập. %2</source>
        <translation>No se pudo desinstalar %1. Los datos relacionados no se modificaron. Abra la carpeta de la aplicación en el gestor de archivos y compruebe sus permisos. %2</translation>
    </message>
    <message>
        <source>Đây là dữ liệu đoán là còn sót — bạn đã xem lý do từng mục chưa? Vẫn lấy lại được từ Thùng rác.</source>
        <translation>Solo se supone que estos datos son restos: ¿ha leído el motivo de cada elemento? Aún pueden recuperarse de la papelera.</translation>
    </message>
    <message>
        <source>Chuyển</source>
        <translation>Mover</translation>
    </message>
    <message>
        <source>Đang chuyển dữ liệu còn sót vào Thùng rác…</source>
        <translation>Moviendo restos a la papelera…</translation>
    </message>
    <message>
        <source>CÒN SÓT?</source>
        <translation>¿RESTO?</translation>
    </message>
    <message>
        <source>Application Support không khớp app nào đã cài — có thể còn sót sau khi gỡ.</source>
        <translation>Datos de aplicación que no corresponden a ninguna aplicación instalada: pueden ser restos de una desinstalación.</translation>
    </message>
    <message>
        <source>Cache của app không còn cài.</source>
        <translation>Caché de una aplicación que ya no está instalada.</translation>
    </message>
    <message>
        <source>Tệp cài đặt của app không còn cài.</source>
        <translation>Configuración de una aplicación que ya no está instalada.</translation>
    </message>
    <message>
        <source>Dữ liệu sandbox của app không còn cài — kiểm tra nếu app từng lưu tài liệu.</source>
        <translation>Datos del entorno aislado de una aplicación que ya no está instalada: revíselos si la aplicación guardaba documentos.</translation>
    </message>
    <message>
        <source>Trạng thái cửa sổ của app không còn cài.</source>
        <translation>Estado de ventanas de una aplicación que ya no está instalada.</translation>
    </message>
    <message>
        <source>Dữ liệu &amp; cài đặt của app; mất khi gỡ (cài lại sẽ như mới).</source>
        <translation>Datos y configuración de la aplicación; se pierden al eliminarlos (una reinstalación empieza de cero).</translation>
    </message>
    <message>
        <source>Cache của app; xoá được khi đã gỡ app.</source>
        <translation>Caché de la aplicación; puede eliminarse una vez desinstalada la aplicación.</translation>
    </message>
    <message>
        <source>Log của app.</source>
        <translation>Registros de la aplicación.</translation>
    </message>
    <message>
        <source>Dữ liệu sandbox của app — có thể chứa tài liệu tạo trong app, hãy kiểm tra.</source>
        <translation>Datos del entorno aislado de la aplicación: pueden contener documentos creados en ella; revíselos.</translation>
    </message>
    <message>
        <source>Tiến trình nền tự chạy khi đăng nhập của app; nên gỡ cùng app.</source>
        <translation>Proceso en segundo plano de la aplicación que se inicia al iniciar sesión; conviene eliminarlo junto con la aplicación.</translation>
    </message>
    <message>
        <source>Tệp cài đặt của app; chỉ có ích nếu cài lại.</source>
        <translation>Archivo de configuración de la aplicación; solo es útil si la reinstala.</translation>
    </message>
    <message>
        <source>Cài đặt theo máy của app.</source>
        <translation>Configuración de la aplicación propia de este equipo.</translation>
    </message>
    <message>
        <source>Dữ liệu dùng chung giữa các app cùng hãng; bỏ chọn nếu còn app khác của hãng này.</source>
        <translation>Datos compartidos por las aplicaciones de un mismo fabricante; desmárquelos si queda otra aplicación de ese fabricante.</translation>
    </message>
    <message>
        <source>Trạng thái cửa sổ đã lưu.</source>
        <translation>Estado de ventanas guardado.</translation>
    </message>
    <message>
        <source>Cookie/dữ liệu web của app.</source>
        <translation>Cookies/datos web de la aplicación.</translation>
    </message>
    <message>
        <source>Dữ liệu WebKit của app.</source>
        <translation>Datos de WebKit de la aplicación.</translation>
    </message>
    <message>
        <source>Cookie của app.</source>
        <translation>Cookies de la aplicación.</translation>
    </message>
    <message>
        <source>Vị trí của ứng dụng đã thay đổi.</source>
        <translation>La ubicación de la aplicación ha cambiado.</translation>
    </message>
    <message>
        <source>Flatpak vẫn còn thấy ứng dụng sau khi gỡ.</source>
        <translation>Flatpak sigue encontrando la aplicación después de desinstalarla.</translation>
    </message>
    <message>
        <source>Không rõ ứng dụng được cài bằng cách nào.</source>
        <translation>No se sabe cómo se instaló la aplicación.</translation>
    </message>
    <message>
        <source>Không rõ</source>
        <translation>Desconocido</translation>
    </message>
    <message>
        <source>Chọn</source>
        <translation>Elegir</translation>
    </message>
    <message>
        <source>Đã dừng tìm trùng lặp.</source>
        <translation>Búsqueda de duplicados detenida.</translation>
    </message>
    <message>
        <source>Không duyệt hết được thư mục (quá sâu hoặc thiếu tài nguyên); có thể còn bản trùng chưa tìm thấy.</source>
        <translation>No se pudo recorrer la carpeta completa (demasiado profunda o sin recursos); puede que no se hayan encontrado algunos duplicados.</translation>
    </message>
    <message>
        <source>Mỗi nhóm cần giữ ít nhất một bản.</source>
        <translation>Cada grupo debe conservar al menos una copia.</translation>
    </message>
    <message>
        <source>Chuyển khoảng %1 vào Thùng rác. Kiểm tra lại bản giữ trước khi xử lý. Chỉ giải phóng chỗ sau khi dọn Thùng rác.</source>
        <translation>Mueve unos %1 a la papelera. Revise las copias que conserva antes de continuar. El espacio solo se libera al vaciar la papelera.</translation>
    </message>
    <message>
        <source>Chuyển vào Thùng rác</source>
        <translation>Mover a la papelera</translation>
    </message>
    <message>
        <source>Đang kiểm tra lại nội dung trước khi chuyển vào Thùng rác…</source>
        <translation>Volviendo a comprobar el contenido antes de mover a la papelera…</translation>
    </message>
    <message>
        <source>hệ thống</source>
        <translation>sistema</translation>
    </message>
    <message>
        <source>PID %1 · không phản hồi</source>
        <translation>PID %1 · no responde</translation>
    </message>
    <message>
        <source>

Dịch vụ hệ thống: macOS sẽ hỏi mật khẩu quản trị (Vantrel không thấy mật khẩu).
Lệnh sẽ chạy:
</source>
        <translation>

Servicio del sistema: polkit pedirá una contraseña de administrador (Vantrel nunca la ve).
Orden que se ejecutará:
</translation>
    </message>
    <message>
        <source>Tắt</source>
        <translation>Desactivar</translation>
    </message>
    <message>
        <source>
Dịch vụ sẽ dừng ngay và không tự chạy khi đăng nhập; bật lại được bất cứ lúc nào.</source>
        <translation>
El servicio se detiene ahora y ya no se inicia al iniciar sesión; puede volver a activarlo en cualquier momento.</translation>
    </message>
    <message>
        <source>Bật</source>
        <translation>Activar</translation>
    </message>
    <message>
        <source>Gỡ %1 khỏi Login Items?</source>
        <translation>¿Quitar %1 de las aplicaciones de inicio?</translation>
    </message>
    <message>
        <source>App không bị xoá, chỉ không tự mở khi đăng nhập. macOS có thể hỏi quyền Automation lần đầu.</source>
        <translation>La aplicación no se elimina, solo deja de abrirse al iniciar sesión: la entrada queda oculta por una copia en ~/.config/autostart.</translation>
    </message>
    <message>
        <source>Buộc thoát</source>
        <translation>Forzar cierre</translation>
    </message>
    <message>
        <source>Thoát</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Buộc thoát ngay — dữ liệu chưa lưu sẽ mất.</source>
        <translation>Forzar el cierre ahora: se perderán los datos no guardados.</translation>
    </message>
    <message>
        <source>App sẽ được yêu cầu thoát (có thể hỏi lưu tài liệu).</source>
        <translation>Se pedirá a la aplicación que se cierre (puede preguntar si guardar los documentos).</translation>
    </message>
    <message>
        <source>Login Items</source>
        <translation>Aplicaciones de inicio</translation>
    </message>
    <message>
        <source>Launch Agents</source>
        <translation>Servicios en segundo plano</translation>
    </message>
    <message>
        <source>Ứng dụng treo</source>
        <translation>Aplicaciones que no responden</translation>
    </message>
    <message>
        <source>Tiêu tốn tài nguyên</source>
        <translation>Mayores consumidores de recursos</translation>
    </message>
    <message>
        <source>Đã huỷ — không thay đổi gì.</source>
        <translation>Cancelado: no se cambió nada.</translation>
    </message>
    <message>
        <source>Đã tắt %1 (không tự chạy lại khi khởi động).</source>
        <translation>Se desactivó %1 (no volverá a iniciarse con el sistema).</translation>
    </message>
    <message>
        <source>Đã tắt %1.</source>
        <translation>Se desactivó %1.</translation>
    </message>
    <message>
        <source>Đã bật lại %1.</source>
        <translation>Se volvió a activar %1.</translation>
    </message>
    <message>
        <source>Không thực hiện được %1: %2. Có thể sao chép lệnh và tự chạy trong Terminal.</source>
        <translation>No se pudo cambiar %1: %2. Puede copiar la orden y ejecutarla usted mismo en una terminal.</translation>
    </message>
    <message>
        <source>Chưa hoàn tất thay đổi %1. Một phần cài đặt có thể đã được áp dụng; hãy kiểm tra trạng thái vừa tải lại.</source>
        <translation>El cambio en %1 no se completó. Puede que se haya aplicado en parte; compruebe el estado que se acaba de recargar.</translation>
    </message>
    <message>
        <source>Gỡ lỗi: %1 — dùng System Settings → Login Items.</source>
        <translation>Falló la eliminación: %1. Use la configuración de aplicaciones de inicio de su escritorio.</translation>
    </message>
    <message>
        <source>Đã gỡ %1 khỏi Login Items (app vẫn còn).</source>
        <translation>Se quitó %1 de las aplicaciones de inicio (la aplicación sigue instalada).</translation>
    </message>
    <message>
        <source>Đã yêu cầu %1 dừng; ứng dụng không thể hỏi lưu tài liệu nên dữ liệu chưa lưu có thể mất.</source>
        <translation>Se pidió a %1 que se detuviera; no puede pedir que se guarden sus documentos, así que el trabajo no guardado puede perderse.</translation>
    </message>
    <message>
        <source>Đã chép lệnh</source>
        <translation>Orden copiada</translation>
    </message>
    <message>
        <source>Sao chép lệnh sudo</source>
        <translation>Copiar orden sudo</translation>
    </message>
    <message>
        <source>SSH agent — git/ssh cần để dùng khoá.</source>
        <translation>Agente SSH: git/ssh lo necesitan para usar sus claves.</translation>
    </message>
    <message>
        <source>Cho phép truy cập không giám sát; tắt nếu không cần người khác điều khiển máy.</source>
        <translation>Permite el acceso desatendido; desactívelo salvo que otras personas necesiten controlar este equipo.</translation>
    </message>
    <message>
        <source>Chưa phân loại — tra tên trước khi tắt.</source>
        <translation>Sin clasificar: busque información sobre el nombre antes de desactivarlo.</translation>
    </message>
    <message>
        <source>Chip</source>
        <translation>Procesador</translation>
    </message>
    <message>
        <source>%1 (%2 hiệu năng + %3 tiết kiệm)</source>
        <translation>%1 (%2 de rendimiento + %3 de eficiencia)</translation>
    </message>
    <message>
        <source>Nhân CPU</source>
        <translation>Núcleos de CPU</translation>
    </message>
    <message>
        <source>Bộ nhớ</source>
        <translation>Memoria</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Modelo</translation>
    </message>
    <message>
        <source>Hệ điều hành</source>
        <translation>Sistema operativo</translation>
    </message>
    <message>
        <source>Màn hình</source>
        <translation>Pantalla</translation>
    </message>
    <message>
        <source>Đang sạc</source>
        <translation>Cargando</translation>
    </message>
    <message>
        <source>Cắm sạc, không sạc</source>
        <translation>Conectado, sin cargar</translation>
    </message>
    <message>
        <source>Dùng pin</source>
        <translation>Con batería</translation>
    </message>
    <message>
        <source>Trạng thái</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>Số lần sạc</source>
        <translation>Ciclos de carga</translation>
    </message>
    <message>
        <source>Dung lượng tối đa</source>
        <translation>Capacidad máxima</translation>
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
        <translation>Templada</translation>
    </message>
    <message>
        <source>Nóng</source>
        <translation>Caliente</translation>
    </message>
    <message>
        <source>Rất nóng</source>
        <translation>Muy caliente</translation>
    </message>
    <message>
        <source>Nguy cấp</source>
        <translation>Crítica</translation>
    </message>
    <message>
        <source>Cảnh báo</source>
        <translation>Advertencia</translation>
    </message>
    <message>
        <source>Đã hơn 1 tuần chưa khởi động lại — nên restart để giải phóng bộ nhớ và áp dụng cập nhật.</source>
        <translation>No se ha reiniciado desde hace más de una semana: reinicie para liberar memoria y aplicar actualizaciones.</translation>
    </message>
    <message>
        <source>Ổn — không cần khởi động lại.</source>
        <translation>Todo bien: no hace falta reiniciar.</translation>
    </message>
    <message>
        <source> Restart cũng giải phóng %1 swap trên ổ.</source>
        <translation> Reiniciar también libera %1 de memoria de intercambio en el disco.</translation>
    </message>
    <message>
        <source>Swap đang chiếm %1 trên ổ — khởi động lại để giải phóng.</source>
        <translation>La memoria de intercambio ocupa %1 en el disco: reinicie para liberarla.</translation>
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
        <translation>libre / %1</translation>
    </message>
    <message>
        <source>ÁP LỰC: %1</source>
        <translation>PRESIÓN: %1</translation>
    </message>
    <message>
        <source>Swap: %1 trên ổ · đang dùng %2</source>
        <translation>Memoria de intercambio: %1 en el disco · %2 en uso</translation>
    </message>
    <message>
        <source>Swap lớn: RAM thiếu nên macOS ghi ra ổ. Không xoá tay được — khởi động lại máy để giải phóng, hoặc thoát ứng dụng nặng ở %1 → %2.</source>
        <translation>Mucha memoria de intercambio: faltó memoria, así que Linux la escribió en el disco. No se puede eliminar a mano: reinicie el equipo para liberarla o cierre aplicaciones pesadas en %1 → %2.</translation>
    </message>
    <message>
        <source>Cần giải phóng RAM: thoát ứng dụng ở trang %1 → %2.</source>
        <translation>Para liberar memoria, cierre aplicaciones en la página %1 → %2.</translation>
    </message>
    <message>
        <source>Rảnh %1%</source>
        <translation>Inactivo %1 %</translation>
    </message>
    <message>
        <source>Load trung bình: %1 · %2 · %3 (1/5/15 phút, %4 lõi)</source>
        <translation>Carga media: %1 · %2 · %3 (1/5/15 minutos, %4 núcleos)</translation>
    </message>
    <message>
        <source>NHIỆT: %1</source>
        <translation>TEMPERATURA: %1</translation>
    </message>
    <message>
        <source>Không đọc được cảm biến — hiện trạng thái nhiệt của macOS.</source>
        <translation>No se pudo leer ningún sensor: se muestra el estado térmico del sistema.</translation>
    </message>
    <message>
        <source>Nhiệt độ = cao nhất các cảm biến lõi CPU. Xanh &lt;80°C · vàng 80–90 · đỏ ≥90. macOS: %1.</source>
        <translation>Temperatura = el sensor de núcleo de CPU más alto. Verde &lt;80 °C · amarillo 80–90 · rojo ≥90. Sistema: %1.</translation>
    </message>
    <message>
        <source>Đang dọn…</source>
        <translation>Vaciando…</translation>
    </message>
    <message>
        <source>Chưa đọc đầy đủ</source>
        <translation>Lectura incompleta</translation>
    </message>
    <message>
        <source>Đang tính…</source>
        <translation>Midiendo…</translation>
    </message>
    <message>
        <source>Trống</source>
        <translation>Vacía</translation>
    </message>
    <message>
        <source>%1 dùng · %2 trống</source>
        <translation>%1 usados · %2 libres</translation>
    </message>
    <message>
        <source>Không tháo được %1: %2 (có app đang dùng ổ?)</source>
        <translation>No se pudo expulsar %1: %2 (¿alguna aplicación está usando la unidad?)</translation>
    </message>
    <message>
        <source>Đã tháo %1.</source>
        <translation>Se expulsó %1.</translation>
    </message>
    <message>
        <source>Ổ đĩa sắp đầy</source>
        <translation>Disco casi lleno</translation>
    </message>
    <message>
        <source>Ổ đĩa còn ít chỗ</source>
        <translation>Queda poco espacio en el disco</translation>
    </message>
    <message>
        <source>%1 còn %2 trống (%3%). Bấm để mở Dọn dẹp.</source>
        <translation>%1 tiene %2 libres (%3 %). Pulse para abrir Limpieza.</translation>
    </message>
    <message>
        <source>Đã đến lúc dọn Thùng rác!</source>
        <translation>¡Es hora de vaciar la papelera!</translation>
    </message>
    <message>
        <source>Thùng rác đang chiếm %1, vượt giới hạn %2 GB bạn đặt.</source>
        <translation>La papelera ocupa %1, por encima del límite de %2 GB que estableció.</translation>
    </message>
    <message>
        <source>Đã lâu chưa kiểm tra ổ đĩa</source>
        <translation>Disco sin revisar desde hace tiempo</translation>
    </message>
    <message>
        <source>Lần quét gần nhất cách đây %1 ngày. Bấm để xem dung lượng tăng ở đâu.</source>
        <translation>El último análisis fue hace %1 días. Pulse para ver dónde ha crecido el espacio ocupado.</translation>
    </message>
    <message>
        <source>CPU rất nóng</source>
        <translation>CPU muy caliente</translation>
    </message>
    <message>
        <source>CPU nóng</source>
        <translation>CPU caliente</translation>
    </message>
    <message>
        <source>Nhiệt độ CPU %1°C. Bấm để xem ứng dụng dùng nhiều tài nguyên.</source>
        <translation>Temperatura de la CPU: %1 °C. Pulse para ver las aplicaciones que más recursos usan.</translation>
    </message>
    <message>
        <source>%1 còn %2 trống / %3.</source>
        <translation>%1 tiene %2 libres de %3.</translation>
    </message>
    <message>
        <source>Thoát %1?</source>
        <translation>¿Cerrar %1?</translation>
    </message>
    <message>
        <source>Xoá VĨNH VIỄN nội dung:
</source>
        <translation>Eliminar PERMANENTEMENTE el contenido de:
</translation>
    </message>
    <message>
        <source>
Không lấy lại được.</source>
        <translation>
Esta acción no se puede deshacer.</translation>
    </message>
    <message>
        <source>Xoá vĩnh viễn</source>
        <translation>Eliminar permanentemente</translation>
    </message>
    <message>
        <source>Tháo %1?</source>
        <translation>¿Expulsar %1?</translation>
    </message>
    <message>
        <source>%1 trống / %2</source>
        <translation>%1 libres / %2</translation>
    </message>
    <message>
        <source>%1 trống · áp lực %2</source>
        <translation>%1 libres · presión %2</translation>
    </message>
    <message>
        <source>Swap %1 trên ổ — restart để giải phóng</source>
        <translation>Memoria de intercambio: %1 en el disco; reinicie para liberarla</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>%1% tải</source>
        <translation>Carga %1 %</translation>
    </message>
    <message>
        <source> — nên khởi động lại</source>
        <translation> — se recomienda reiniciar</translation>
    </message>
    <message>
        <source>↓ %1   ↑ %2</source>
        <translation>↓ %1   ↑ %2</translation>
    </message>
    <message>
        <source>Chưa quét rác</source>
        <translation>Aún sin analizar</translation>
    </message>
    <message>
        <source>Dọn tới %1 rác an toàn</source>
        <translation>Hasta %1 de archivos innecesarios seguros para limpiar</translation>
    </message>
    <message>
        <source>
---
Tạo bởi Vantrel. Mức AN TOÀN: xoá nội dung vĩnh viễn; CÂN NHẮC: chỉ chuyển vào Thùng rác; KHÔNG XOÁ: khoá.
</source>
        <translation>
---
Creado por Vantrel. Nivel SEGURO: contenido eliminado permanentemente; REVISAR: solo se mueve a la papelera; NO ELIMINAR: bloqueado.
</translation>
    </message>
    <message>
        <source># Báo cáo Vantrel — %1

</source>
        <translation># Informe de Vantrel — %1

</translation>
    </message>
    <message>
        <source>## Ổ đĩa

- %1: %2 dùng / %3, trống %4
</source>
        <translation>## Disco

- %1: %2 usados / %3, %4 libres
</translation>
    </message>
    <message>
        <source>- Cập nhật dung lượng: %1
</source>
        <translation>- Espacio actualizado: %1
</translation>
    </message>
    <message>
        <source>Chưa đo</source>
        <translation>Sin medir</translation>
    </message>
    <message>
        <source>- Các phần dưới được thu thập ở những thời điểm riêng, không phải một ảnh chụp đồng thời.
</source>
        <translation>- Las secciones siguientes se recopilaron en momentos distintos, no en una sola instantánea.
</translation>
    </message>
    <message>
        <source>- Thay đổi dung lượng trống %1 ngày: %2%3
</source>
        <translation>- Cambio del espacio libre en %1 días: %2%3
</translation>
    </message>
    <message>
        <source>- %1 (%2): trống %3 / %4
</source>
        <translation>- %1 (%2): %3 libres / %4
</translation>
    </message>
    <message>
        <source>
## Phân loại theo quy tắc</source>
        <translation>
## Clasificación por reglas</translation>
    </message>
    <message>
        <source> (chưa quét)</source>
        <translation> (sin analizar)</translation>
    </message>
    <message>
        <source> (quét %1, ngưỡng ≥ %2 MB)</source>
        <translation> (analizado %1, umbral ≥ %2 MB)</translation>
    </message>
    <message>
        <source>

| Mức | Tổng |
|---|---|
</source>
        <translation>

| Nivel | Total |
|---|---|
</translation>
    </message>
    <message>
        <source>Chưa quét</source>
        <translation>Sin analizar</translation>
    </message>
    <message>
        <source>
### %1

| Đường dẫn | Dung lượng | Lý do |
|---|---|---|
</source>
        <translation>
### %1

| Ruta | Tamaño | Motivo |
|---|---|---|
</translation>
    </message>
    <message>
        <source> (còn sót?)</source>
        <translation> (¿resto?)</translation>
    </message>
    <message>
        <source>
## Tệp lớn
</source>
        <translation>
## Archivos grandes
</translation>
    </message>
    <message>
        <source>Đang quét lại; phần dưới là kết quả trước đó nếu có.
</source>
        <translation>Analizando de nuevo; debajo está el resultado anterior, si lo hay.
</translation>
    </message>
    <message>
        <source>Quét thất bại, chưa có kết quả mới.
</source>
        <translation>El análisis falló; aún no hay un resultado nuevo.
</translation>
    </message>
    <message>
        <source>Chưa quét.
</source>
        <translation>Sin analizar.
</translation>
    </message>
    <message>
        <source>Quét: %1 · ngưỡng ≥ %2 MB · trong thư mục cá nhân, bỏ ~/Library.
</source>
        <translation>Analizado: %1 · umbral ≥ %2 MB · en la carpeta personal, sin la papelera.
</translation>
    </message>
    <message>
        <source>Quét chưa đầy đủ; một số thư mục có thể thiếu quyền đọc.
</source>
        <translation>Análisis incompleto; puede que falte permiso de lectura en algunas carpetas.
</translation>
    </message>
    <message>
        <source>Không tìm thấy tệp trong phạm vi quét này.
</source>
        <translation>No se encontraron archivos en este análisis.
</translation>
    </message>
    <message>
        <source>Top 20 của kết quả quét, không áp dụng bộ lọc đang xem.

| Tệp | Dung lượng | Mở cuối |
|---|---|---|
</source>
        <translation>Los 20 primeros del resultado del análisis, sin los filtros de la vista.

| Archivo | Tamaño | Última apertura |
|---|---|---|
</translation>
    </message>
    <message>
        <source>
## Ứng dụng
</source>
        <translation>
## Aplicaciones
</translation>
    </message>
    <message>
        <source>Đang đọc lại; phần dưới là kết quả trước đó nếu có.
</source>
        <translation>Leyendo de nuevo; debajo está el resultado anterior, si lo hay.
</translation>
    </message>
    <message>
        <source>Chưa đọc danh sách.
</source>
        <translation>La lista no se ha leído.
</translation>
    </message>
    <message>
        <source>Đọc danh sách: %1. Bao gồm kết quả trên mọi ổ đã đọc, không áp dụng bộ lọc giao diện.
</source>
        <translation>Lista leída: %1. Incluye resultados de todas las unidades leídas, sin los filtros de la vista.
</translation>
    </message>
    <message>
        <source>- Một số dung lượng chưa đo đầy đủ; tổng có thể thiếu.
</source>
        <translation>- Algunos tamaños no están medidos por completo; el total puede quedarse corto.
</translation>
    </message>
    <message>
        <source>
## Giỏ chờ xoá (%1)

</source>
        <translation>
## Cesta de borrado (%1)

</translation>
    </message>
    <message>
        <source>Đọc được</source>
        <translation>Legible</translation>
    </message>
    <message>
        <source>Chưa đọc được hoặc không tồn tại</source>
        <translation>Aún no legible, o no existe</translation>
    </message>
    <message>
        <source>Xem Thùng rác…</source>
        <translation>Ver la papelera…</translation>
    </message>
    <message>
        <source>Bỏ qua</source>
        <translation>Ignorar</translation>
    </message>
    <message>
        <source>Đang xử lý dữ liệu</source>
        <translation>Procesando datos</translation>
    </message>
    <message>
        <source>Hãy đợi tác vụ hoàn tất trước khi thoát Vantrel.</source>
        <translation>Espere a que termine la tarea antes de salir de Vantrel.</translation>
    </message>
    <message>
        <source>Ngôn ngữ</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>Theo hệ thống</source>
        <translation>Usar el del sistema</translation>
    </message>
    <message>
        <source>Áp dụng khi mở lại app</source>
        <translation>Se aplica al volver a abrir la aplicación</translation>
    </message>
    <message>
        <source>Thư mục cha</source>
        <translation>Carpeta superior</translation>
    </message>
    <message>
        <source>Làm mới</source>
        <translation>Actualizar</translation>
    </message>
    <message>
        <source>Không có trình quản lý tệp nào mở được %1.</source>
        <translation>Ningún gestor de archivos pudo mostrar %1.</translation>
    </message>
    <message>
        <source>Cảnh báo nền (menu bar)</source>
        <translation>Alertas en segundo plano (bandeja del sistema)</translation>
    </message>
    <message>
        <source>Kiểm tra 60 giây/lần</source>
        <translation>Comprueba cada 60 segundos</translation>
    </message>
    <message>
        <source>Thông báo đang bị macOS chặn</source>
        <translation>El escritorio bloquea las notificaciones</translation>
    </message>
    <message>
        <source>Các tuỳ chọn bên dưới vẫn được lưu. Cho phép Vantrel gửi thông báo trong Cài đặt hệ thống để nhận cảnh báo.</source>
        <translation>Las opciones siguientes se siguen guardando. Permita que Vantrel envíe notificaciones en la configuración de notificaciones de su escritorio para recibir alertas.</translation>
    </message>
    <message>
        <source>Cho phép thông báo để nhận cảnh báo ổ đầy và lời nhắc bạn đã bật. Bạn có thể đổi lựa chọn bất cứ lúc nào.</source>
        <translation>Permita las notificaciones para recibir las alertas de disco lleno y los recordatorios que ha activado. Puede cambiarlo en cualquier momento.</translation>
    </message>
    <message>
        <source>Cho phép thông báo…</source>
        <translation>Permitir notificaciones…</translation>
    </message>
    <message>
        <source>Đã cho phép thông báo</source>
        <translation>Notificaciones permitidas</translation>
    </message>
    <message>
        <source>Ổ đĩa đã đầy</source>
        <translation>El disco está lleno</translation>
    </message>
    <message>
        <source>Cảnh báo khi trống &lt; %1%</source>
        <translation>Avisar si el espacio libre &lt; %1 %</translation>
    </message>
    <message>
        <source>Nghiêm trọng khi &lt; %1%</source>
        <translation>Crítico si &lt; %1 %</translation>
    </message>
    <message>
        <source>hoặc &lt; %1 GB</source>
        <translation>o &lt; %1 GB</translation>
    </message>
    <message>
        <source>Nhắc quét lại khi đã lâu chưa kiểm tra</source>
        <translation>Recordarme volver a analizar cuando haya pasado un tiempo</translation>
    </message>
    <message>
        <source>Sau %1 ngày</source>
        <translation>Tras %1 días</translation>
    </message>
    <message>
        <source>Thùng rác quá đầy (kiểm tra 5 phút/lần)</source>
        <translation>Papelera demasiado llena (se comprueba cada 5 minutos)</translation>
    </message>
    <message>
        <source>Báo khi Thùng rác &gt; %1 GB</source>
        <translation>Alertar si la papelera &gt; %1 GB</translation>
    </message>
    <message>
        <source>Nhiệt độ CPU (báo khi 3 lần đọc liên tiếp vượt ngưỡng, im 30 phút trừ khi lên đỏ)</source>
        <translation>Temperatura de la CPU (alerta tras 3 lecturas seguidas por encima del umbral y luego silencio durante 30 minutos, salvo que pase a rojo)</translation>
    </message>
    <message>
        <source>Cảnh báo ≥ %1°C</source>
        <translation>Advertencia ≥ %1 °C</translation>
    </message>
    <message>
        <source>Nghiêm trọng ≥ %1°C</source>
        <translation>Crítico ≥ %1 °C</translation>
    </message>
    <message>
        <source>Mở cùng máy</source>
        <translation>Abrir al iniciar sesión</translation>
    </message>
    <message>
        <source>Không đặt được (app ký ad-hoc có thể bị chặn): %1</source>
        <translation>No se pudo cambiar (una aplicación con firma ad hoc puede estar bloqueada): %1</translation>
    </message>
    <message>
        <source>Đã bật mở cùng máy.</source>
        <translation>Abrir al iniciar sesión está activado.</translation>
    </message>
    <message>
        <source>Đã tắt (hoặc chờ duyệt trong System Settings → Login Items).</source>
        <translation>Desactivado (o aún no está en la lista de inicio automático).</translation>
    </message>
    <message>
        <source>Chế độ:</source>
        <translation>Modo:</translation>
    </message>
    <message>
        <source>Đơn giản</source>
        <translation>Sencillo</translation>
    </message>
    <message>
        <source>Chuyên sâu</source>
        <translation>Detallado</translation>
    </message>
    <message>
        <source>Đơn giản: không tự quét khi mở app. Chuyên sâu: quét toàn bộ lần đầu và hiện đủ công cụ.</source>
        <translation>Sencillo: sin análisis automático al abrir la aplicación. Detallado: un análisis completo la primera vez, con todas las herramientas visibles.</translation>
    </message>
    <message>
        <source>Bản đồ dung lượng:</source>
        <translation>Mapa de espacio:</translation>
    </message>
    <message>
        <source>Biểu đồ vòng</source>
        <translation>Gráfico de anillo</translation>
    </message>
    <message>
        <source>Dạng ô (treemap)</source>
        <translation>Gráfico de rectángulos</translation>
    </message>
    <message>
        <source>Ngôn ngữ:</source>
        <translation>Idioma:</translation>
    </message>
    <message>
        <source>Ngôn ngữ đã chọn sẽ áp dụng khi mở lại Vantrel.</source>
        <translation>El idioma elegido se aplica cuando Vantrel se vuelve a abrir.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Ngôn ngữ sẽ áp dụng khi mở lại app</source>
        <translation>El idioma se aplicará al volver a abrir la aplicación</translation>
    </message>
    <message>
        <source>Đang xử lý dữ liệu. Hãy đợi tác vụ hoàn tất trước khi khởi động lại Vantrel.</source>
        <translation>Procesando datos. Espere a que termine la tarea antes de reiniciar Vantrel.</translation>
    </message>
    <message>
        <source>Khởi động lại Vantrel để đổi ngôn ngữ?</source>
        <translation>¿Reiniciar Vantrel para cambiar el idioma?</translation>
    </message>
    <message>
        <source>Khởi động lại</source>
        <translation>Reiniciar</translation>
    </message>
    <message>
        <source>Kiểm tra quyền truy cập</source>
        <translation>Comprobación de acceso</translation>
    </message>
    <message>
        <source>Kết quả dưới đây chỉ áp dụng cho các thư mục được thử đọc. macOS có thể bảo vệ riêng Mail, Safari và dữ liệu ứng dụng khác.</source>
        <translation>Los resultados siguientes solo se aplican a las carpetas probadas: la carpeta personal, la caché compartida (~/.cache) y la papelera (~/.local/share/Trash). Otras carpetas pueden tener sus propios permisos.</translation>
    </message>
    <message>
        <source>Đang kiểm tra…</source>
        <translation>Comprobando…</translation>
    </message>
    <message>
        <source>Kiểm tra lại</source>
        <translation>Volver a comprobar</translation>
    </message>
    <message>
        <source>Cấp quyền chỉ cho phép kiểm tra; không tự xoá tệp. Sau khi đổi quyền trong macOS, có thể cần mở lại ứng dụng.</source>
        <translation>La comprobación solo lee; no elimina nada. Después de cambiar los permisos de una carpeta, pulse «Volver a comprobar».</translation>
    </message>
    <message>
        <source>Vantrel không thu thập, không lưu trữ ngoài máy và không chia sẻ dữ liệu cá nhân của bạn.

• Ứng dụng chỉ dùng Internet để kiểm tra bản cập nhật mới. Bạn có thể tắt trong Cài đặt → Chung; khi tắt, ứng dụng không kết nối Internet. Không có phân tích (analytics), quảng cáo hay SDK bên thứ ba.
• Việc quét thư mục, tính dung lượng và gợi ý dọn dẹp chạy hoàn toàn trên máy của bạn, chỉ trong thư mục bạn đã cấp quyền.
• Dữ liệu duy nhất app lưu là lịch sử dung lượng trống của ổ đĩa (thời điểm, dung lượng trống/tổng) và tuỳ chọn giao diện, lưu cục bộ trong vùng dữ liệu riêng của app. Gỡ app sẽ xoá các dữ liệu này.
• Tệp chỉ bị xoá hoặc chuyển vào Thùng rác khi bạn xác nhận. Quyền truy cập thư mục có thể thu hồi bất cứ lúc nào trong System Settings.</source>
        <translation>Vantrel no recopila sus datos personales, no los guarda fuera de su equipo ni los comparte.

• Esta versión de Vantrel nunca se conecta a Internet: no busca actualizaciones y no hay analíticas, publicidad ni SDK de terceros.
• El análisis de carpetas, la medición de tamaños y las sugerencias de limpieza se realizan por completo en su equipo, solo en las carpetas que su cuenta puede leer.
• Lo que la aplicación guarda en su equipo: el historial del espacio libre del disco (hora, espacio libre/total) y el historial de análisis (los tamaños de algunas carpetas personales tras cada análisis) en ~/.local/share/Vantrel; las preferencias, así como las rutas de los elementos de la cesta de borrado y de las copias de seguridad que se conservan al mover una carpeta a una unidad externa, en ~/.config/Vantrel/Vantrel.ini. Al desinstalar la aplicación no se eliminan estos archivos; puede eliminarlos usted mismo.
• Los archivos solo se eliminan o se mueven a la papelera cuando usted lo confirma. La lectura de carpetas se rige por sus permisos de archivo, que puede cambiar en cualquier momento.</translation>
    </message>
    <message>
        <source>Chính sách riêng tư</source>
        <translation>Privacidad</translation>
    </message>
    <message>
        <source>Mở trang web</source>
        <translation>Abrir sitio web</translation>
    </message>
    <message>
        <source>Đóng</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Cài đặt</source>
        <translation>Configuración</translation>
    </message>
    <message>
        <source>Chung</source>
        <translation>General</translation>
    </message>
    <message>
        <source>Thông báo</source>
        <translation>Notificaciones</translation>
    </message>
    <message>
        <source>Quyền truy cập</source>
        <translation>Acceso</translation>
    </message>
    <message>
        <source>Riêng tư</source>
        <translation>Privacidad</translation>
    </message>
    <message>
        <source>Mạng</source>
        <translation>Red</translation>
    </message>
    <message>
        <source>Dọn Thùng rác</source>
        <translation>Vaciar la papelera</translation>
    </message>
    <message>
        <source>Thiết bị kết nối</source>
        <translation>Dispositivos conectados</translation>
    </message>
    <message>
        <source>Mở Vantrel</source>
        <translation>Abrir Vantrel</translation>
    </message>
    <message>
        <source>Cài đặt cảnh báo</source>
        <translation>Configuración de alertas</translation>
    </message>
    <message>
        <source>Thoát hẳn</source>
        <translation>Salir por completo</translation>
    </message>
    <message>
        <source>Tự động kiểm tra cập nhật</source>
        <translation>Buscar actualizaciones automáticamente</translation>
    </message>
    <message>
        <source>Vantrel chỉ dùng Internet để kiểm tra bản cập nhật mới. Tắt tuỳ chọn này, ứng dụng sẽ không kết nối Internet.</source>
        <translation>Vantrel usa Internet solo para buscar actualizaciones. Con esta opción desactivada, la aplicación no se conecta a Internet.</translation>
    </message>
    <message>
        <source>Kiểm tra cập nhật…</source>
        <translation>Buscar actualizaciones…</translation>
    </message>
    <message>
        <source>Quay lại</source>
        <translation>Atrás</translation>
    </message>
    <message>
        <source>CHƯA XÁC ĐỊNH</source>
        <translation>SIN IDENTIFICAR</translation>
    </message>
    <message>
        <source>TẠM KHOÁ</source>
        <translation>BLOQUEADO POR AHORA</translation>
    </message>
    <message>
        <source>Đang được dùng — chưa thể chọn.</source>
        <translation>En uso: aún no se puede seleccionar.</translation>
    </message>
    <message>
        <source>Vì sao nhóm này được xếp như vậy:</source>
        <translation>Por qué este grupo se clasifica así:</translation>
    </message>
    <message>
        <source>Backup đang giữ trên ổ chính</source>
        <translation>Copias de seguridad guardadas en el disco principal</translation>
    </message>
    <message>
        <source>Chưa giải phóng dung lượng; giữ backup cho tới khi đã dùng thử ứng dụng.</source>
        <translation>Aún no se ha liberado espacio; conserve la copia de seguridad hasta que haya probado sus aplicaciones.</translation>
    </message>
    <message>
        <source>Mở backup</source>
        <translation>Mostrar copia de seguridad</translation>
    </message>
    <message>
        <source>Mở bản sao</source>
        <translation>Mostrar copia</translation>
    </message>
    <message>
        <source>Dọn backup…</source>
        <translation>Limpiar copia de seguridad…</translation>
    </message>
    <message>
        <source>Kết quả</source>
        <translation>Resultado</translation>
    </message>
    <message>
        <source>Không có thông tin kết quả.</source>
        <translation>No hay información del resultado.</translation>
    </message>
    <message>
        <source>Xong</source>
        <translation>Hecho</translation>
    </message>
    <message>
        <source>Chọn tất cả được phép</source>
        <translation>Seleccionar todos los permitidos</translation>
    </message>
    <message>
        <source>Bỏ chọn</source>
        <translation>Desmarcar</translation>
    </message>
    <message>
        <source>Chưa có gì bị xoá. Trước khi xoá luôn có danh sách chính xác các mục để xem lại và xác nhận.</source>
        <translation>No se ha eliminado nada. Antes de eliminar cualquier cosa siempre hay una lista exacta de los elementos para revisar y confirmar.</translation>
    </message>
    <message>
        <source>Xoá vĩnh viễn các mục bạn đã bỏ vào Thùng rác; không thể tạo lại hoặc khôi phục từ Thùng rác.</source>
        <translation>Elimina permanentemente los elementos que puso en la papelera; no se pueden recrear ni restaurar desde la papelera.</translation>
    </message>
    <message>
        <source>Xem và chọn</source>
        <translation>Revisar y seleccionar</translation>
    </message>
    <message>
        <source>Dữ liệu được bảo vệ</source>
        <translation>Datos protegidos</translation>
    </message>
    <message>
        <source>Chưa kiểm tra được</source>
        <translation>Aún no se pudo comprobar</translation>
    </message>
    <message>
        <source>Lần tìm này không thấy mục nào. Điều đó chưa đủ để kết luận máy sạch, vì có thể một số thư mục chưa được cấp quyền đọc.</source>
        <translation>Esta búsqueda no encontró elementos. Eso no basta para concluir que el equipo está limpio, ya que puede que algunas carpetas no tengan concedido el acceso de lectura.</translation>
    </message>
    <message>
        <source>Không có mục nào</source>
        <translation>No hay elementos</translation>
    </message>
    <message>
        <source>• %1 (%2) — %3</source>
        <translation>• %1 (%2) — %3</translation>
    </message>
    <message>
        <source>Bộ nhớ đệm, nhật ký và dữ liệu tạm mà macOS hoặc ứng dụng tự tạo lại khi cần.</source>
        <translation>Cachés, registros y datos temporales que el sistema o las aplicaciones vuelven a crear por sí solos cuando los necesitan.</translation>
    </message>
    <message>
        <source>Xoá xong không mất tài liệu cá nhân, nhưng ứng dụng có thể chậm hơn một lần đầu khi tạo lại. Nội dung bị xoá vĩnh viễn, không lấy lại từ Thùng rác.</source>
        <translation>Eliminarlos no hace perder ningún documento personal, pero las aplicaciones pueden ir más lentas la primera vez mientras los vuelven a crear. El contenido se elimina permanentemente y no se puede restaurar desde la papelera.</translation>
    </message>
    <message>
        <source>Cần xem lại</source>
        <translation>Requiere revisión</translation>
    </message>
    <message>
        <source>Dữ liệu có thể còn hữu ích, ví dụ bản sao lưu thiết bị hoặc dữ liệu công cụ lập trình.</source>
        <translation>Datos que aún pueden ser útiles, como copias de seguridad de dispositivos o datos de herramientas de desarrollo.</translation>
    </message>
    <message>
        <source>Chỉ chuyển vào Thùng rác, có thể lấy lại. Nên xem từng mục trước khi quyết định.</source>
        <translation>Solo se mueve a la papelera, por lo que se puede restaurar. Revise cada elemento antes de decidir.</translation>
    </message>
    <message>
        <source>Được bảo vệ</source>
        <translation>Protegido</translation>
    </message>
    <message>
        <source>Dữ liệu hệ thống hoặc ứng dụng cần để hoạt động.</source>
        <translation>Datos que el sistema o las aplicaciones necesitan para funcionar.</translation>
    </message>
    <message>
        <source>Vantrel không cho xoá các mục này.</source>
        <translation>Vantrel no permite eliminar estos elementos.</translation>
    </message>
    <message>
        <source>Xem danh sách</source>
        <translation>Ver lista</translation>
    </message>
    <message>
        <source>Ẩn lý do</source>
        <translation>Ocultar motivos</translation>
    </message>
    <message>
        <source>Vì sao?</source>
        <translation>¿Por qué?</translation>
    </message>
    <message>
        <source>Ổ đĩa còn %1 trống</source>
        <translation>%1 libres en el disco</translation>
    </message>
    <message>
        <source>Đã dùng %1 trên tổng %2.</source>
        <translation>%1 usados de %2.</translation>
    </message>
    <message>
        <source>Đang tìm…</source>
        <translation>Buscando…</translation>
    </message>
    <message>
        <source>Tìm lại</source>
        <translation>Buscar de nuevo</translation>
    </message>
    <message>
        <source>Tìm những gì đang chiếm chỗ</source>
        <translation>Descubrir qué ocupa espacio</translation>
    </message>
    <message>
        <source>Đã thấy %1 có thể tạo lại, đang tìm tiếp…</source>
        <translation>Ya hay %1 que se pueden volver a crear; se sigue buscando…</translation>
    </message>
    <message>
        <source>Việc này chỉ đọc dung lượng, chưa xoá gì.</source>
        <translation>Solo se leen tamaños; no se elimina nada.</translation>
    </message>
    <message>
        <source>Chỉ để xem. Vantrel không cho xoá các mục này.</source>
        <translation>Solo para consulta. Vantrel no permite eliminar estos elementos.</translation>
    </message>
    <message>
        <source>Chọn các mục muốn xử lý. Chưa mục nào được chọn sẵn.</source>
        <translation>Seleccione los elementos que desea procesar. No hay nada seleccionado de antemano.</translation>
    </message>
    <message>
        <source>Chọn mục để tiếp tục</source>
        <translation>Seleccione elementos para continuar</translation>
    </message>
    <message>
        <source>Các mục dưới đây được chuyển vào Thùng rác và có thể lấy lại. Dung lượng chỉ được giải phóng khi dọn Thùng rác.</source>
        <translation>Los elementos siguientes se mueven a la papelera y se pueden restaurar. El espacio solo se libera al vaciar la papelera.</translation>
    </message>
    <message>
        <source>Nội dung Thùng rác đã chọn sẽ bị xoá vĩnh viễn. Không khôi phục được từ Thùng rác.</source>
        <translation>El contenido de la papelera seleccionada se eliminará permanentemente. No se podrá restaurar desde la papelera.</translation>
    </message>
    <message>
        <source>Nội dung các mục dưới đây sẽ bị xoá vĩnh viễn và không lấy lại được từ Thùng rác. Chính các thư mục này vẫn được giữ, ứng dụng sẽ tạo lại nội dung khi cần.</source>
        <translation>El contenido de los elementos siguientes se eliminará permanentemente y no se podrá restaurar desde la papelera. Las carpetas en sí se conservan; las aplicaciones vuelven a crear su contenido cuando lo necesitan.</translation>
    </message>
    <message>
        <source>Đã xoá vĩnh viễn ~%1 (đo lại sau khi xoá).</source>
        <translation>Se eliminaron permanentemente ~%1 (medido de nuevo tras eliminar).</translation>
    </message>
    <message>
        <source>Đã chuyển vào Thùng rác ~%1. Chỗ chỉ được giải phóng khi dọn Thùng rác.</source>
        <translation>Se movieron ~%1 a la papelera. El espacio solo se libera al vaciar la papelera.</translation>
    </message>
    <message>
        <source>Không có mục nào được xử lý.</source>
        <translation>No se procesó ningún elemento.</translation>
    </message>
    <message>
        <source>• %1</source>
        <translation>• %1</translation>
    </message>
    <message>
        <source>Dung lượng trống: %1 → %2 (%3). macOS có thể cập nhật chậm vài giây.</source>
        <translation>Espacio libre: %1 → %2 (%3). El sistema puede tardar unos segundos en actualizarlo.</translation>
    </message>
    <message>
        <source>Đang xoá %1…</source>
        <translation>Eliminando %1…</translation>
    </message>
    <message>
        <source>Hiện trong Finder</source>
        <translation>Mostrar en el gestor de archivos</translation>
    </message>
    <message>
        <source>Đã có trong giỏ</source>
        <translation>Ya está en la cesta</translation>
    </message>
    <message>
        <source>Thêm vào giỏ chờ xoá</source>
        <translation>Añadir a la cesta</translation>
    </message>
    <message>
        <source>Xem nhanh</source>
        <translation>Vista previa</translation>
    </message>
    <message>
        <source>Giữ lại</source>
        <translation>Conservar</translation>
    </message>
    <message>
        <source>Đổi thư mục…</source>
        <translation>Cambiar carpeta…</translation>
    </message>
    <message>
        <source>Tệp ≥ %1 MB</source>
        <translation>Archivos ≥ %1 MB</translation>
    </message>
    <message>
        <source>Dừng tìm</source>
        <translation>Detener</translation>
    </message>
    <message>
        <source>Chỉ nhóm các tệp giống hệt nhau từng byte (so bằng SHA-256). Bỏ qua ~/Library, tệp ẩn và nội dung bên trong gói (.app, thư viện Ảnh).</source>
        <translation>Solo se agrupan archivos idénticos byte a byte (comparados con SHA-256). Se omiten los archivos y carpetas ocultos.</translation>
    </message>
    <message>
        <source>Chọn hết, giữ bản mới nhất</source>
        <translation>Seleccionar todo, conservar el más reciente</translation>
    </message>
    <message>
        <source>Không tìm thấy tệp trùng lặp nào.</source>
        <translation>No se encontraron archivos duplicados.</translation>
    </message>
    <message>
        <source>Tìm trùng lặp</source>
        <translation>Buscar duplicados</translation>
    </message>
    <message>
        <source>Chuyển vào Thùng rác (%1)</source>
        <translation>Mover a la papelera (%1)</translation>
    </message>
    <message>
        <source>Chọn một ứng dụng để xem tệp liên quan và gỡ sạch.</source>
        <translation>Elija una aplicación para ver sus archivos relacionados y desinstalarla de forma limpia.</translation>
    </message>
    <message>
        <source>App của Apple được ẩn (không gỡ được).</source>
        <translation>Las aplicaciones del sistema están ocultas (no se pueden desinstalar).</translation>
    </message>
    <message>
        <source>CÂN NHẮC · VÀO THÙNG RÁC</source>
        <translation>REVISAR · A LA PAPELERA</translation>
    </message>
    <message>
        <source>Một số dung lượng chưa đo đầy đủ. Tổng hiển thị có thể thiếu.</source>
        <translation>Algunos tamaños no se midieron por completo. Los totales mostrados pueden quedarse cortos.</translation>
    </message>
    <message>
        <source>Dữ liệu liên quan — tuỳ chọn</source>
        <translation>Datos relacionados (opcional)</translation>
    </message>
    <message>
        <source>Mặc định chỉ gỡ ứng dụng. Chọn thêm dữ liệu nếu bạn muốn bỏ cả cài đặt hoặc tài liệu trong app; có thể để lại để dùng khi cài lại.</source>
        <translation>De forma predeterminada solo se desinstala la aplicación. Elija también datos si quiere eliminar su configuración o sus documentos; puede conservarlos para una reinstalación.</translation>
    </message>
    <message>
        <source>Không tìm thấy tệp liên quan.</source>
        <translation>No se encontraron archivos relacionados.</translation>
    </message>
    <message>
        <source>Gỡ ứng dụng</source>
        <translation>Desinstalar</translation>
    </message>
    <message>
        <source>%1 · v%2</source>
        <translation>%1 · v%2</translation>
    </message>
    <message>
        <source>Ổ ngoài: %1 — gỡ app giải phóng ổ ngoài; tệp liên quan ~/Library vẫn nằm ở ổ chính</source>
        <translation>Unidad externa: %1. Desinstalar libera espacio en la unidad externa; los archivos relacionados de la carpeta personal permanecen en la unidad principal</translation>
    </message>
    <message>
        <source>Ổ chính: %1</source>
        <translation>Unidad principal: %1</translation>
    </message>
    <message>
        <source>TỆP LIÊN QUAN %1</source>
        <translation>ARCHIVOS RELACIONADOS %1</translation>
    </message>
    <message>
        <source>Gỡ = app + tệp đã chọn vào Thùng rác. Tổng ~%1</source>
        <translation>Desinstalar = aplicación + archivos elegidos a la papelera. Total ~%1</translation>
    </message>
    <message>
        <source>Đang đọc ứng dụng…</source>
        <translation>Leyendo aplicaciones…</translation>
    </message>
    <message>
        <source>Không có app nào quá 6 tháng chưa mở.</source>
        <translation>No hay ninguna aplicación sin abrir desde hace más de 6 meses.</translation>
    </message>
    <message>
        <source>Không tìm thấy ứng dụng khớp bộ lọc. Hãy thử tên khác hoặc chọn tất cả ổ đĩa.</source>
        <translation>Ninguna aplicación coincide con el filtro. Pruebe otro nombre o elija todas las unidades.</translation>
    </message>
    <message>
        <source>ÍT DÙNG</source>
        <translation>POCO USADAS</translation>
    </message>
    <message>
        <source>Tìm theo tên / bundle id</source>
        <translation>Buscar por nombre / ID de aplicación</translation>
    </message>
    <message>
        <source>Đang xử lý…</source>
        <translation>Trabajando…</translation>
    </message>
    <message>
        <source>Dừng chờ</source>
        <translation>Dejar de esperar</translation>
    </message>
    <message>
        <source>Ổ:</source>
        <translation>Unidad:</translation>
    </message>
    <message>
        <source>Dữ liệu còn sót của app đã gỡ</source>
        <translation>Datos que dejaron aplicaciones eliminadas</translation>
    </message>
    <message>
        <source>Đoán theo tên/bundle id không khớp app nào đã cài — CÂN NHẮC, chỉ chuyển vào Thùng rác.</source>
        <translation>Deducido de nombres/ID de aplicación que no corresponden a ninguna aplicación instalada: REVISAR, solo se mueve a la papelera.</translation>
    </message>
    <message>
        <source>Hiện mục &lt; 1 MB</source>
        <translation>Mostrar elementos &lt; 1 MB</translation>
    </message>
    <message>
        <source>Một số mục chưa đọc đầy đủ; dung lượng bằng 0 không được dùng để kết luận chúng rỗng.</source>
        <translation>Algunos elementos no se pudieron leer por completo; un tamaño de 0 no significa que estén vacíos.</translation>
    </message>
    <message>
        <source>Hiện lựa chọn</source>
        <translation>Mostrar elegidos</translation>
    </message>
    <message>
        <source>Bỏ chọn tất cả</source>
        <translation>Desmarcar todo</translation>
    </message>
    <message>
        <source>Đang tìm dữ liệu còn sót…</source>
        <translation>Buscando restos…</translation>
    </message>
    <message>
        <source>Không có mục nào.</source>
        <translation>No hay elementos.</translation>
    </message>
    <message>
        <source>Phần cứng</source>
        <translation>Hardware</translation>
    </message>
    <message>
        <source>Pin</source>
        <translation>Batería</translation>
    </message>
    <message>
        <source>tải</source>
        <translation>carga</translation>
    </message>
    <message>
        <source>3 phút gần nhất</source>
        <translation>Últimos 3 minutos</translation>
    </message>
    <message>
        <source>Dùng nhiều CPU nhất</source>
        <translation>Mayor uso de CPU</translation>
    </message>
    <message>
        <source>Ứng dụng / tiến trình</source>
        <translation>Aplicación / proceso</translation>
    </message>
    <message>
        <source>% CPU</source>
        <translation>% CPU</translation>
    </message>
    <message>
        <source>Đang đọc…</source>
        <translation>Leyendo…</translation>
    </message>
    <message>
        <source>% tính trên 1 lõi (có thể &gt;100% khi dùng nhiều lõi), gom helper theo app. Cập nhật 6 giây/lần.</source>
        <translation>% de un núcleo (puede superar el 100 % cuando se usan varios núcleos), procesos auxiliares agrupados con su aplicación. Se actualiza cada 6 segundos.</translation>
    </message>
    <message>
        <source>Bộ nhớ (RAM)</source>
        <translation>Memoria (RAM)</translation>
    </message>
    <message>
        <source>Top app</source>
        <translation>Aplicaciones principales</translation>
    </message>
    <message>
        <source>Tải xuống</source>
        <translation>Descarga</translation>
    </message>
    <message>
        <source>Tải lên</source>
        <translation>Subida</translation>
    </message>
    <message>
        <source>Tính từ `netstat -ib` mỗi 2 giây, mọi giao diện trừ loopback. Không gọi mạng ra ngoài.</source>
        <translation>Calculado a partir de los contadores de interfaz del núcleo (/sys/class/net) cada 2 segundos, todas las interfaces excepto loopback. Sin llamadas a redes externas.</translation>
    </message>
    <message>
        <source>Đo lại mỗi 30 giây khi trang đang mở</source>
        <translation>Se vuelve a medir cada 30 segundos mientras la página está abierta</translation>
    </message>
    <message>
        <source>Khởi động lại: menu Apple → Restart. App không tự restart máy.</source>
        <translation>Para reiniciar: menú de apagado de su escritorio → Reiniciar. La aplicación nunca reinicia el equipo por sí misma.</translation>
    </message>
    <message>
        <source>Không có ổ tháo được nào.</source>
        <translation>No hay unidades extraíbles.</translation>
    </message>
    <message>
        <source>Đóng các tệp đang mở trên ổ trước. Không tháo được nếu app còn dùng ổ.</source>
        <translation>Cierre primero los archivos abiertos en la unidad. No se puede expulsar mientras una aplicación la esté usando.</translation>
    </message>
    <message>
        <source>CHƯA PHÂN LOẠI</source>
        <translation>SIN CLASIFICAR</translation>
    </message>
    <message>
        <source>ĐANG CHẠY</source>
        <translation>EN EJECUCIÓN</translation>
    </message>
    <message>
        <source>BẬT</source>
        <translation>ACTIVADO</translation>
    </message>
    <message>
        <source>ĐÃ TẮT</source>
        <translation>DESACTIVADO</translation>
    </message>
    <message>
        <source>Cần quyền quản trị — macOS sẽ hỏi mật khẩu</source>
        <translation>Requiere permisos de administrador: polkit pedirá una contraseña</translation>
    </message>
    <message>
        <source>Gỡ khỏi danh sách</source>
        <translation>Quitar de la lista</translation>
    </message>
    <message>
        <source>Tự mở khi đăng nhập; gỡ khỏi danh sách không gỡ app, mở tay vẫn chạy.</source>
        <translation>Se abre al iniciar sesión; quitarla de la lista no desinstala la aplicación, que sigue funcionando si se abre a mano.</translation>
    </message>
    <message>
        <source>Dịch vụ nền (launchd)</source>
        <translation>Servicios en segundo plano (systemd)</translation>
    </message>
    <message>
        <source>Bỏ qua com.apple.*. Mục ~/Library tắt/bật ngay; mục /Library/* cần quyền quản trị: macOS sẽ hỏi mật khẩu rồi app chạy giúp (có sẵn nút sao chép lệnh nếu bạn muốn tự chạy).</source>
        <translation>Sus propias unidades de systemd (~/.config/systemd/user) cambian al instante; las unidades de /etc/systemd requieren permisos de administrador: polkit pide una contraseña y la aplicación ejecuta la orden por usted (un botón copia la orden si prefiere ejecutarla usted mismo).</translation>
    </message>
    <message>
        <source>Mở cùng máy (Login Items)</source>
        <translation>Abrir al iniciar sesión (aplicaciones de inicio)</translation>
    </message>
    <message>
        <source>Danh sách từ System Events. App đăng ký qua SMAppService (macOS 13+) có thể không hiện ở đây — xem trong System Settings.</source>
        <translation>Lista obtenida de las entradas de inicio automático (~/.config/autostart y /etc/xdg/autostart). Las aplicaciones iniciadas como servicios de systemd no se muestran aquí: consulte la pestaña de servicios.</translation>
    </message>
    <message>
        <source>Mở System Settings</source>
        <translation>Abrir configuración de inicio</translation>
    </message>
    <message>
        <source>Ứng dụng không phản hồi</source>
        <translation>Aplicaciones que no responden</translation>
    </message>
    <message>
        <source>Kiểm tra lại mỗi 3 giây khi tab đang mở. Thử Thoát trước; chỉ Buộc thoát khi app treo hẳn.</source>
        <translation>Se comprueba cada 3 segundos mientras esta pestaña está abierta. Pruebe primero Cerrar; fuerce el cierre solo cuando la aplicación esté realmente bloqueada.</translation>
    </message>
    <message>
        <source>Tiêu tốn tài nguyên nhất</source>
        <translation>Mayores consumidores de recursos</translation>
    </message>
    <message>
        <source>Gom tiến trình con theo app. Cập nhật mỗi 3 giây khi tab đang mở. Thoát ứng dụng: dữ liệu chưa lưu có thể mất.</source>
        <translation>Los procesos hijos se agrupan por aplicación. Se actualiza cada 3 segundos mientras esta pestaña está abierta. Al cerrar una aplicación pueden perderse los datos no guardados.</translation>
    </message>
    <message>
        <source>Sắp xếp theo</source>
        <translation>Ordenar por</translation>
    </message>
    <message>
        <source>CPU của ứng dụng cộng theo các lõi nên có thể vượt 100%; CPU tổng ở trang Hệ thống được chuẩn hoá về 100%.</source>
        <translation>La CPU de una aplicación se suma entre los núcleos, por lo que puede superar el 100 %; la CPU total de la página Sistema está escalada al 100 %.</translation>
    </message>
    <message>
        <source>Không đọc được (cần quyền Automation cho System Events): %1</source>
        <translation>No se pudieron leer las aplicaciones de inicio: %1</translation>
    </message>
    <message>
        <source>Không kiểm tra được app treo trên hệ thống này. Xem Activity Monitor.</source>
        <translation>En este sistema no se pueden comprobar las aplicaciones que no responden (se necesita una sesión X11). Consulte el gestor de tareas del sistema.</translation>
    </message>
    <message>
        <source>Không có app nào bị treo.</source>
        <translation>No hay ninguna aplicación colgada.</translation>
    </message>
    <message>
        <source>Vùng tăng nhiều nhất</source>
        <translation>Zonas que más han crecido</translation>
    </message>
    <message>
        <source>Cần ít nhất 2 lần quét toàn diện cách nhau trên 1 giờ để so sánh. Mỗi lần quét, Vantrel ghi lại kích thước từng vùng (chỉ lưu trên máy này).</source>
        <translation>Para comparar se necesitan al menos 2 análisis completos con más de 1 hora de diferencia. En cada análisis, Vantrel registra el tamaño de cada zona (guardado solo en este equipo).</translation>
    </message>
    <message>
        <source>Chỉ so sánh vùng đo được ở cả hai lần. Vùng thiếu dữ liệu không được tính là 0.</source>
        <translation>Solo se comparan las zonas medidas ambas veces. Una zona sin datos no cuenta como 0.</translation>
    </message>
    <message>
        <source>Không vùng nào thay đổi quá 50 MB.</source>
        <translation>Ninguna zona ha cambiado más de 50 MB.</translation>
    </message>
    <message>
        <source>Lịch sử dung lượng trống</source>
        <translation>Historial del espacio libre</translation>
    </message>
    <message>
        <source>Xuất báo cáo</source>
        <translation>Exportar informe</translation>
    </message>
    <message>
        <source>Di chuột lên điểm để xem thời gian và dung lượng. Khoảng trống là lúc không có dữ liệu.</source>
        <translation>Pase el puntero sobre un punto para ver su hora y el espacio libre. Los huecos son periodos sin datos.</translation>
    </message>
    <message>
        <source>Chưa có dữ liệu trong khoảng này. App ghi tối đa một điểm mỗi giờ khi đang chạy.</source>
        <translation>Aún no hay datos en este intervalo. La aplicación registra como mucho un punto por hora mientras se ejecuta.</translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <translation>%1 · %2</translation>
    </message>
    <message>
        <source>7 ngày</source>
        <translation>7 días</translation>
    </message>
    <message>
        <source>30 ngày</source>
        <translation>30 días</translation>
    </message>
    <message>
        <source>180 ngày</source>
        <translation>180 días</translation>
    </message>
    <message>
        <source>24 giờ</source>
        <translation>24 horas</translation>
    </message>
    <message>
        <source>%1 ngày</source>
        <translation>%1 días</translation>
    </message>
    <message>
        <source>Chưa đủ dữ liệu</source>
        <translation>No hay datos suficientes</translation>
    </message>
    <message numerus="yes">
        <source>%n điểm trong khoảng đã chọn</source>
        <translation>
            <numerusform>%n punto en el intervalo elegido</numerusform>
            <numerusform>%n puntos en el intervalo elegido</numerusform>
        </translation>
    </message>
    <message>
        <source>So với lần quét %1</source>
        <translation>Comparado con el análisis realizado %1</translation>
    </message>
    <message>
        <source>Quét dung lượng</source>
        <translation>Analizar almacenamiento</translation>
    </message>
    <message>
        <source>Phân loại theo quy tắc an toàn</source>
        <translation>Clasificado según reglas de seguridad</translation>
    </message>
    <message>
        <source>Bắt đầu quét</source>
        <translation>Iniciar análisis</translation>
    </message>
    <message>
        <source>Giải phóng nhanh</source>
        <translation>Liberación rápida</translation>
    </message>
    <message>
        <source>Cache &amp; log an toàn</source>
        <translation>Cachés y registros seguros</translation>
    </message>
    <message>
        <source>KHUYÊN DÙNG</source>
        <translation>RECOMENDADO</translation>
    </message>
    <message>
        <source>có thể xem xét dọn</source>
        <translation>que conviene revisar para limpiar</translation>
    </message>
    <message>
        <source>Xem &amp; dọn ngay</source>
        <translation>Revisar y limpiar ahora</translation>
    </message>
    <message>
        <source>Ổ đĩa &amp; phân vùng đang kết nối</source>
        <translation>Unidades y particiones conectadas</translation>
    </message>
    <message>
        <source>Quét ổ này</source>
        <translation>Analizar esta unidad</translation>
    </message>
    <message>
        <source>Rác an toàn xoá được</source>
        <translation>Se puede eliminar</translation>
    </message>
    <message>
        <source>Cần cân nhắc</source>
        <translation>Requiere revisión</translation>
    </message>
    <message>
        <source>Không được xoá</source>
        <translation>No debe eliminarse</translation>
    </message>
    <message>
        <source>Swap (hết khi restart)</source>
        <translation>Memoria de intercambio en uso en el disco</translation>
    </message>
    <message>
        <source>Hệ thống &amp; dữ liệu khác</source>
        <translation>Sistema y otros datos</translation>
    </message>
    <message>
        <source>đã dùng / %1 tổng</source>
        <translation>usados / %1 en total</translation>
    </message>
    <message>
        <source>%1 khả dụng (%2%)</source>
        <translation>%1 disponibles (%2 %)</translation>
    </message>
    <message>
        <source>Lần quét cuối: </source>
        <translation>Último análisis: </translation>
    </message>
    <message>
        <source>chưa quét</source>
        <translation>sin analizar</translation>
    </message>
    <message numerus="yes">
        <source>%n mục khớp quy tắc</source>
        <translation>
            <numerusform>%n elemento coincide con las reglas</numerusform>
            <numerusform>%n elementos coinciden con las reglas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n thiết bị</source>
        <translation>
            <numerusform>%n dispositivo</numerusform>
            <numerusform>%n dispositivos</numerusform>
        </translation>
    </message>
    <message>
        <source>Markdown (*.md)</source>
        <translation>Markdown (*.md)</translation>
    </message>
    <message>
        <source>Không ghi được báo cáo: %1</source>
        <translation>No se pudo escribir el informe: %1</translation>
    </message>
    <message>
        <source>Đã xuất báo cáo: %1</source>
        <translation>Informe exportado: %1</translation>
    </message>
    <message>
        <source>Bỏ khỏi giỏ chờ xoá</source>
        <translation>Quitar de la cesta</translation>
    </message>
    <message>
        <source>Đã có trong giỏ chờ xoá qua %1</source>
        <translation>Ya está en la cesta a través de %1</translation>
    </message>
    <message>
        <source>Bỏ hết</source>
        <translation>Quitar todo</translation>
    </message>
    <message>
        <source>Gom từ Bản đồ dung lượng và Tệp lớn để xem lại một chỗ. Xoá = chuyển vào Thùng rác (lấy lại được).</source>
        <translation>Reunidos desde las páginas Mapa de espacio y Archivos grandes para revisarlos en un solo lugar. Eliminar = mover a la papelera (recuperable).</translation>
    </message>
    <message>
        <source>Giỏ trống — bấm biểu tượng giỏ ở Bản đồ dung lượng hoặc Tệp lớn để thêm.</source>
        <translation>La cesta está vacía: pulse el icono de la cesta en la página Mapa de espacio o Archivos grandes para añadir elementos.</translation>
    </message>
    <message>
        <source>
Vẫn lấy lại được cho tới khi bạn dọn Thùng rác.</source>
        <translation>
Aún puede recuperarlos hasta que vacíe la papelera.</translation>
    </message>
    <message>
        <source>Chọn tất cả an toàn</source>
        <translation>Seleccionar todos los seguros</translation>
    </message>
    <message>
        <source>Đang quét…</source>
        <translation>Analizando…</translation>
    </message>
    <message>
        <source>Cần cân nhắc khi xoá</source>
        <translation>Requiere revisión</translation>
    </message>
    <message>
        <source>CHUYỂN VÀO THÙNG RÁC</source>
        <translation>VA A LA PAPELERA</translation>
    </message>
    <message>
        <source>BỊ KHOÁ</source>
        <translation>BLOQUEADO</translation>
    </message>
    <message>
        <source>Đã chọn %1</source>
        <translation>%1 seleccionados</translation>
    </message>
    <message>
        <source>Có thể tạo lại: %1 · Thùng rác: %2 · Cân nhắc: %3</source>
        <translation>Recreable: %1 · Papelera: %2 · Revisar: %3</translation>
    </message>
    <message>
        <source>Dọn dẹp ngay (%1)</source>
        <translation>Limpiar ahora (%1)</translation>
    </message>
    <message>
        <source>Mục an toàn (%1): xoá VĨNH VIỄN nội dung cache/log, không khôi phục được từ Thùng rác.</source>
        <translation>Elementos seguros (%1): el contenido de sus cachés/registros se elimina PERMANENTEMENTE y no se puede restaurar desde la papelera.</translation>
    </message>
    <message>
        <source>
Mục cần cân nhắc (%1): chuyển vào Thùng rác — dọn Thùng rác mới giải phóng ổ đĩa. Bạn đã xem lý do từng mục chưa?</source>
        <translation>
Elementos que revisar (%1): se mueven a la papelera; el espacio en disco solo se libera al vaciar la papelera. ¿Ha leído el motivo de cada elemento?</translation>
    </message>
    <message>
        <source>Xoá khoảng %1?</source>
        <translation>¿Eliminar unos %1?</translation>
    </message>
    <message>
        <source>Xoá</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>KÍCH THƯỚC:</source>
        <translation>TAMAÑO:</translation>
    </message>
    <message>
        <source>Ngưỡng quét</source>
        <translation>Umbral de búsqueda</translation>
    </message>
    <message>
        <source>MỞ CUỐI:</source>
        <translation>ÚLTIMA APERTURA:</translation>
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
        <translation>Buscar archivos grandes</translation>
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
        <translation>&gt; 3 meses</translation>
    </message>
    <message>
        <source>&gt; 6 tháng</source>
        <translation>&gt; 6 meses</translation>
    </message>
    <message>
        <source>&gt; 1 năm</source>
        <translation>&gt; 1 año</translation>
    </message>
    <message>
        <source>Kết quả đang xem: ngưỡng &gt; %1 MB · quét %2</source>
        <translation>Resultados mostrados: umbral &gt; %1 MB · buscado %2</translation>
    </message>
    <message>
        <source>Ngưỡng chỉ áp dụng khi bấm Quét. Bộ lọc bên dưới áp dụng ngay trên kết quả đã có; lựa chọn của tệp còn tồn tại được giữ lại.</source>
        <translation>El umbral solo se aplica al buscar. Los filtros siguientes se aplican al instante a los resultados que tiene; se conserva la selección de los archivos que aún existen.</translation>
    </message>
    <message>
        <source>Đang tìm tệp lớn…</source>
        <translation>Buscando archivos grandes…</translation>
    </message>
    <message>
        <source>Quét chưa đầy đủ. Kiểm tra quyền truy cập; kết quả bên dưới có thể thiếu.</source>
        <translation>La búsqueda fue incompleta. Compruebe los permisos de acceso; puede que falten algunos archivos en los resultados siguientes.</translation>
    </message>
    <message>
        <source>Không có tệp nào khớp bộ lọc.</source>
        <translation>Ningún archivo coincide con los filtros.</translation>
    </message>
    <message>
        <source>(chỉ tính tệp đang hiện theo bộ lọc)</source>
        <translation>(solo cuentan los archivos que muestran los filtros)</translation>
    </message>
    <message>
        <source>Vẫn lấy lại được cho tới khi bạn dọn Thùng rác.</source>
        <translation>Aún puede recuperarlos hasta que vacíe la papelera.</translation>
    </message>
    <message>
        <source>Bản đồ chưa đọc đầy đủ. Kiểm tra quyền truy cập; thư mục chưa đọc được có thể không xuất hiện.</source>
        <translation>El mapa no se leyó por completo. Compruebe los permisos de acceso; pueden faltar carpetas que no se pudieron leer.</translation>
    </message>
    <message>
        <source>Finder</source>
        <translation>Gestor de archivos</translation>
    </message>
    <message>
        <source>Quét lại</source>
        <translation>Reanalizar</translation>
    </message>
    <message>
        <source>Chuyển sang ổ ngoài…</source>
        <translation>Mover a una unidad externa…</translation>
    </message>
    <message>
        <source>Bấm ô thư mục để vào sâu · chuột phải: Finder / thêm vào giỏ · viền trắng = đã trong giỏ</source>
        <translation>Pulse en un recuadro de carpeta para entrar · clic derecho: gestor de archivos / añadir a la cesta · borde blanco = en la cesta</translation>
    </message>
    <message>
        <source>Thứ tự dung lượng</source>
        <translation>Por tamaño</translation>
    </message>
    <message>
        <source>Trang này chưa có trong phiên bản này.</source>
        <translation>Esta página aún no está disponible en esta versión.</translation>
    </message>
    <message>
        <source>THƯ MỤC</source>
        <translation>CARPETA</translation>
    </message>
    <message>
        <source>Cài đặt…</source>
        <translation>Configuración…</translation>
    </message>
    <message>
        <source>DUNG LƯỢNG</source>
        <translation>ALMACENAMIENTO</translation>
    </message>
    <message>
        <source>DỌN DẸP</source>
        <translation>LIMPIEZA</translation>
    </message>
    <message>
        <source>THEO DÕI</source>
        <translation>SUPERVISIÓN</translation>
    </message>
    <message>
        <source>Hiểu rõ trước khi dọn</source>
        <translation>Entender antes de limpiar</translation>
    </message>
    <message>
        <source>Ngưỡng ≥ %1 MB</source>
        <translation>Umbral ≥ %1 MB</translation>
    </message>
    <message>
        <source>Không đọc được dung lượng</source>
        <translation>Capacidad ilegible</translation>
    </message>
    <message>
        <source>Dung lượng trống</source>
        <translation>Espacio libre</translation>
    </message>
    <message>
        <source>Dung lượng ổ khởi động. Màu dùng ngưỡng mặc định: cảnh báo dưới 15%, nghiêm trọng dưới 5% hoặc 10 GB. Bấm để mở Vantrel.</source>
        <translation>Espacio libre del disco que contiene la carpeta personal. Los colores usan los umbrales predeterminados: advertencia por debajo del 15 %, crítico por debajo del 5 % o 10 GB. Pulse para abrir Vantrel.</translation>
    </message>
    <message>
        <source>Thư mục cá nhân — không có quy tắc, hãy tự kiểm tra trước khi xoá (chuyển vào Thùng rác).</source>
        <translation>Carpeta personal: no se aplica ninguna regla, compruébela usted mismo antes de eliminarla (se mueve a la papelera).</translation>
    </message>
    <message>
        <source>MÔI TRƯỜNG LẬP TRÌNH</source>
        <translation>ENTORNOS DE DESARROLLO</translation>
    </message>
    <message numerus="yes">
        <source>%n mục lỗi: %1</source>
        <translation>
            <numerusform>Falló %n elemento: %1</numerusform>
            <numerusform>Fallaron %n elementos: %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>bỏ qua %n thư mục đang được dùng</source>
        <translation>
            <numerusform>se omitió %n carpeta en uso</numerusform>
            <numerusform>se omitieron %n carpetas en uso</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>bỏ qua %n mục: %1</source>
        <translation>
            <numerusform>se omitió %n elemento: %1</numerusform>
            <numerusform>se omitieron %n elementos: %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source> (+%n lỗi khác)</source>
        <translation>
            <numerusform> (+%n error más)</numerusform>
            <numerusform> (+%n errores más)</numerusform>
        </translation>
    </message>
    <message>
        <source>Video / project (CapCut, Final Cut).</source>
        <translation>Vídeos y proyectos de edición de vídeo.</translation>
    </message>
    <message numerus="yes">
        <source>Đang chuyển %n mục vào Thùng rác…</source>
        <translation>
            <numerusform>Moviendo %n elemento a la papelera…</numerusform>
            <numerusform>Moviendo %n elementos a la papelera…</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n app · %1</source>
        <translation>
            <numerusform>%n aplicación · %1</numerusform>
            <numerusform>%n aplicaciones · %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 sẽ được gỡ bằng Flatpak (không qua Thùng rác; cài lại được từ kho Flatpak). %n tệp liên quan đã chọn sẽ vào Thùng rác — còn lấy lại được cho tới khi bạn dọn Thùng rác.</source>
        <translation>
            <numerusform>%1 se desinstalará con Flatpak (no pasa por la papelera; puede volver a instalarse desde su repositorio de Flatpak). %n archivo relacionado seleccionado irá a la papelera: recuperable hasta que vacíe la papelera.</numerusform>
            <numerusform>%1 se desinstalará con Flatpak (no pasa por la papelera; puede volver a instalarse desde su repositorio de Flatpak). %n archivos relacionados seleccionados irán a la papelera: recuperables hasta que vacíe la papelera.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Vantrel không tự gỡ gói của hệ thống. Hãy gỡ bằng lệnh %1 (cần mật khẩu của bạn). %n tệp liên quan đã chọn sẽ vào Thùng rác — còn lấy lại được cho tới khi bạn dọn Thùng rác.</source>
        <translation>
            <numerusform>Vantrel no elimina por sí mismo los paquetes del sistema. Elimine el paquete con la orden %1 (necesita su contraseña). %n archivo relacionado seleccionado irá a la papelera: recuperable hasta que vacíe la papelera.</numerusform>
            <numerusform>Vantrel no elimina por sí mismo los paquetes del sistema. Elimine el paquete con la orden %1 (necesita su contraseña). %n archivos relacionados seleccionados irán a la papelera: recuperables hasta que vacíe la papelera.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>App và %n tệp liên quan đã chọn sẽ vào Thùng rác — còn lấy lại được cho tới khi bạn dọn Thùng rác.</source>
        <translation>
            <numerusform>La aplicación y %n archivo relacionado seleccionado irán a la papelera: recuperables hasta que vacíe la papelera.</numerusform>
            <numerusform>La aplicación y %n archivos relacionados seleccionados irán a la papelera: recuperables hasta que vacíe la papelera.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Đã chuyển %n mục liên quan của %1 vào Thùng rác. Gói của ứng dụng vẫn còn: hãy gỡ bằng lệnh %2 (cần mật khẩu của bạn).</source>
        <translation>
            <numerusform>Se movió %n elemento relacionado de %1 a la papelera. El paquete de la aplicación sigue instalado: elimínelo con la orden %2 (necesita su contraseña).</numerusform>
            <numerusform>Se movieron %n elementos relacionados de %1 a la papelera. El paquete de la aplicación sigue instalado: elimínelo con la orden %2 (necesita su contraseña).</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Đã gỡ %1 và chuyển %n mục liên quan vào Thùng rác.</source>
        <translation>
            <numerusform>Se desinstaló %1 y se movió %n elemento relacionado a la papelera.</numerusform>
            <numerusform>Se desinstaló %1 y se movieron %n elementos relacionados a la papelera.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Đã chuyển liên kết %1 và %n mục liên quan vào Thùng rác — chỉ liên kết được chuyển, thư mục thật %2 vẫn giữ nguyên.</source>
        <translation>
            <numerusform>Se movieron a la papelera el enlace %1 y %n elemento relacionado; solo se movió el enlace, la carpeta real %2 se queda como está.</numerusform>
            <numerusform>Se movieron a la papelera el enlace %1 y %n elementos relacionados; solo se movió el enlace, la carpeta real %2 se queda como está.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Đã chuyển %1 và %n mục liên quan vào Thùng rác. Chỉ giải phóng chỗ sau khi dọn Thùng rác.</source>
        <translation>
            <numerusform>Se movieron %1 y %n elemento relacionado a la papelera. El espacio solo se libera al vaciar la papelera.</numerusform>
            <numerusform>Se movieron %1 y %n elementos relacionados a la papelera. El espacio solo se libera al vaciar la papelera.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source> %n mục chưa xử lý được.</source>
        <translation>
            <numerusform> No se pudo procesar %n elemento.</numerusform>
            <numerusform> No se pudieron procesar %n elementos.</numerusform>
        </translation>
    </message>
    <message>
        <source>Chuyển “%1” (%2) vào Thùng rác?</source>
        <translation>¿Mover «%1» (%2) a la papelera?</translation>
    </message>
    <message numerus="yes">
        <source>Chuyển %n mục (%1) vào Thùng rác?</source>
        <translation>
            <numerusform>¿Mover %n elemento (%1) a la papelera?</numerusform>
            <numerusform>¿Mover %n elementos (%1) a la papelera?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Đã chuyển %n mục vào Thùng rác. Chỉ giải phóng chỗ sau khi dọn Thùng rác.</source>
        <translation>
            <numerusform>Se movió %n elemento a la papelera. El espacio solo se libera al vaciar la papelera.</numerusform>
            <numerusform>Se movieron %n elementos a la papelera. El espacio solo se libera al vaciar la papelera.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source> %n mục lỗi, vẫn giữ trong danh sách.</source>
        <translation>
            <numerusform> %n elemento falló y permanece en la lista.</numerusform>
            <numerusform> %n elementos fallaron y permanecen en la lista.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n bản · mỗi bản %1</source>
        <translation>
            <numerusform>%n copia · %1 cada una</numerusform>
            <numerusform>%n copias · %1 cada una</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Đã duyệt %n tệp…</source>
        <translation>
            <numerusform>%n archivo comprobado…</numerusform>
            <numerusform>%n archivos comprobados…</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>So sánh nội dung %n tệp cùng kích thước…</source>
        <translation>
            <numerusform>Comparando el contenido de %n archivo del mismo tamaño…</numerusform>
            <numerusform>Comparando el contenido de %n archivos del mismo tamaño…</numerusform>
        </translation>
    </message>
    <message>
        <source>Chuyển bản trùng lặp “%1” vào Thùng rác?</source>
        <translation>¿Mover el duplicado «%1» a la papelera?</translation>
    </message>
    <message numerus="yes">
        <source>Chuyển %n tệp trùng lặp vào Thùng rác?</source>
        <translation>
            <numerusform>¿Mover %n archivo duplicado a la papelera?</numerusform>
            <numerusform>¿Mover %n archivos duplicados a la papelera?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Đã chuyển %n tệp vào Thùng rác. Chỉ giải phóng chỗ sau khi dọn Thùng rác.</source>
        <translation>
            <numerusform>Se movió %n archivo a la papelera. El espacio solo se libera al vaciar la papelera.</numerusform>
            <numerusform>Se movieron %n archivos a la papelera. El espacio solo se libera al vaciar la papelera.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source> Bỏ qua %n tệp vì dữ liệu thay đổi, không đọc được hoặc không có quyền.</source>
        <translation>
            <numerusform> Se omitió %n archivo porque sus datos cambiaron, no se pudo leer o se denegó el permiso.</numerusform>
            <numerusform> Se omitieron %n archivos porque sus datos cambiaron, no se pudieron leer o se denegó el permiso.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n tiến trình</source>
        <translation>
            <numerusform>%n proceso</numerusform>
            <numerusform>%n procesos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>

Quét chưa đầy đủ: %n thư mục không đọc được đầy đủ. Các tổng dưới đây có thể thiếu.
</source>
        <translation>
            <numerusform>

Análisis incompleto: %n carpeta no se pudo leer por completo. Los totales siguientes pueden quedarse cortos.
</numerusform>
            <numerusform>

Análisis incompleto: %n carpetas no se pudieron leer por completo. Los totales siguientes pueden quedarse cortos.
</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>- %n app (không tính app Apple), tổng %1
</source>
        <translation>
            <numerusform>- %n aplicación (sin contar las del sistema), total %1
</numerusform>
            <numerusform>- %n aplicaciones (sin contar las del sistema), total %1
</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>- Chưa mở &gt; 6 tháng: %n app. App không rõ ngày mở không được tính vào nhóm này.
</source>
        <translation>
            <numerusform>- Sin abrir desde hace más de 6 meses: %n aplicación. Las aplicaciones cuyo último uso se desconoce no se cuentan aquí.
</numerusform>
            <numerusform>- Sin abrir desde hace más de 6 meses: %n aplicaciones. Las aplicaciones cuyo último uso se desconoce no se cuentan aquí.
</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 · %n mục</source>
        <translation>
            <numerusform>%1 · %n elemento</numerusform>
            <numerusform>%1 · %n elementos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Tiếp tục (%n mục, ~%1)</source>
        <translation>
            <numerusform>Continuar (%n elemento, ~%1)</numerusform>
            <numerusform>Continuar (%n elementos, ~%1)</numerusform>
        </translation>
    </message>
    <message>
        <source>Chuyển “%1” (~%2) vào Thùng rác?</source>
        <translation>¿Mover «%1» (~%2) a la papelera?</translation>
    </message>
    <message numerus="yes">
        <source>Chuyển %n mục (~%1) vào Thùng rác?</source>
        <translation>
            <numerusform>¿Mover %n elemento (~%1) a la papelera?</numerusform>
            <numerusform>¿Mover %n elementos (~%1) a la papelera?</numerusform>
        </translation>
    </message>
    <message>
        <source>Xoá vĩnh viễn “%1” (~%2)?</source>
        <translation>¿Eliminar permanentemente «%1» (~%2)?</translation>
    </message>
    <message numerus="yes">
        <source>Xoá vĩnh viễn %n mục (~%1)?</source>
        <translation>
            <numerusform>¿Eliminar permanentemente %n elemento (~%1)?</numerusform>
            <numerusform>¿Eliminar permanentemente %n elementos (~%1)?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Bỏ qua %n thư mục đang được dùng.</source>
        <translation>
            <numerusform>Se omitió %n carpeta en uso.</numerusform>
            <numerusform>Se omitieron %n carpetas en uso.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Bỏ qua %n mục:</source>
        <translation>
            <numerusform>Se omitió %n elemento:</numerusform>
            <numerusform>Se omitieron %n elementos:</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n mục chưa xử lý được:</source>
        <translation>
            <numerusform>No se pudo procesar %n elemento:</numerusform>
            <numerusform>No se pudieron procesar %n elementos:</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n nhóm · có thể giải phóng %1</source>
        <translation>
            <numerusform>%n grupo · %1 liberables</numerusform>
            <numerusform>%n grupos · %1 liberables</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n ứng dụng</source>
        <translation>
            <numerusform>%n aplicación</numerusform>
            <numerusform>%n aplicaciones</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n mục đã chọn đang bị ẩn và sẽ không được xử lý.</source>
        <translation>
            <numerusform>%n elemento elegido está oculto y no se procesará.</numerusform>
            <numerusform>%n elementos elegidos están ocultos y no se procesarán.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n mục · %1</source>
        <translation>
            <numerusform>%n elemento · %1</numerusform>
            <numerusform>%n elementos · %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Xoá VĨNH VIỄN nội dung %n thùng rác:
</source>
        <translation>
            <numerusform>Eliminar PERMANENTEMENTE el contenido de %n carpeta de papelera:
</numerusform>
            <numerusform>Eliminar PERMANENTEMENTE el contenido de %n carpetas de papelera:
</numerusform>
        </translation>
    </message>
    <message>
        <source>Đã dừng quét; kết quả bên dưới chỉ gồm các tệp tìm thấy trước khi dừng.</source>
        <translation>Búsqueda detenida; los resultados siguientes solo incluyen los archivos encontrados antes de detenerla.</translation>
    </message>
    <message numerus="yes">
        <source>Đã chọn %n tệp · %1</source>
        <translation>
            <numerusform>%n archivo seleccionado · %1</numerusform>
            <numerusform>%n archivos seleccionados · %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Chuyển “%1” vào Thùng rác?</source>
        <translation>¿Mover «%1» a la papelera?</translation>
    </message>
    <message numerus="yes">
        <source>Chuyển %n tệp vào Thùng rác?</source>
        <translation>
            <numerusform>¿Mover %n archivo a la papelera?</numerusform>
            <numerusform>¿Mover %n archivos a la papelera?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Có %n thư mục chưa đọc đầy đủ. Dung lượng quét có thể thiếu; kiểm tra quyền truy cập.</source>
        <translation>
            <numerusform>No se pudo leer por completo %n carpeta. Los tamaños analizados pueden quedarse cortos; compruebe los permisos de acceso.</numerusform>
            <numerusform>No se pudieron leer por completo %n carpetas. Los tamaños analizados pueden quedarse cortos; compruebe los permisos de acceso.</numerusform>
        </translation>
    </message>
    <message>
        <source>Không lưu được cài đặt vào %1 (%2); thay đổi chưa được lưu.</source>
        <translation>No se pudo guardar la configuración en %1 (%2); los cambios no se han guardado.</translation>
    </message>
    <message>
        <source> Không biết chắc %1 có đang chạy không; hãy tự thoát ứng dụng trước khi tiếp tục.</source>
        <translation> No se puede saber si %1 se está ejecutando; cierre usted mismo la aplicación antes de continuar.</translation>
    </message>
    <message>
        <source>Tên gói “%1” của %2 không hợp lệ; Vantrel không gỡ ứng dụng này và không đưa ra lệnh gỡ.</source>
        <translation>El nombre de paquete «%1» de %2 no es válido; Vantrel no desinstala esta aplicación ni ofrece una orden para eliminarla.</translation>
    </message>
    <message>
        <source>%1 đã bị dừng trước khi xong.</source>
        <translation>%1 se detuvo antes de terminar.</translation>
    </message>
    <message>
        <source>%1 không trả lời kịp thời gian cho phép nên đã bị dừng.</source>
        <translation>%1 no terminó en el tiempo permitido y se detuvo.</translation>
    </message>
    <message>
        <source>%1 in ra quá nhiều nội dung nên đã bị dừng.</source>
        <translation>%1 produjo demasiada salida y se detuvo.</translation>
    </message>
    <message>
        <source>Không chạy được %1.</source>
        <translation>No se pudo ejecutar %1.</translation>
    </message>
    <message>
        <source>CÂN NHẮC · GỠ BẰNG FLATPAK</source>
        <translation>REVISAR · LO ELIMINA FLATPAK</translation>
    </message>
    <message>
        <source>GỠ BẰNG TRÌNH QUẢN LÝ GÓI</source>
        <translation>SE ELIMINA CON EL GESTOR DE PAQUETES</translation>
    </message>
    <message>
        <source>KHÔNG GỠ ĐƯỢC</source>
        <translation>NO SE PUEDE DESINSTALAR</translation>
    </message>
    <message>
        <source>Gỡ = Flatpak gỡ app, tệp đã chọn vào Thùng rác. Tổng ~%1</source>
        <translation>Desinstalar = Flatpak elimina la aplicación, los archivos elegidos van a la papelera. Total ~%1</translation>
    </message>
    <message>
        <source>Nút Gỡ chỉ chuyển tệp đã chọn vào Thùng rác (~%1); gói gỡ bằng lệnh ở trên.</source>
        <translation>El botón Desinstalar solo mueve los archivos elegidos a la papelera (~%1); elimine el paquete con la orden de arriba.</translation>
    </message>
    <message>
        <source>Cỡ nhỏ</source>
        <translation>Pequeño</translation>
    </message>
    <message>
        <source>Cỡ vừa</source>
        <translation>Mediano</translation>
    </message>
    <message>
        <source>TĨNH</source>
        <translation>ESTÁTICO</translation>
    </message>
    <message>
        <source>TỰ SINH</source>
        <translation>GENERADO</translation>
    </message>
    <message>
        <source>ĐÃ CHẶN</source>
        <translation>ENMASCARADO</translation>
    </message>
    <message>
        <source>GIÁN TIẾP</source>
        <translation>INDIRECTO</translation>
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
        <translation>ENLAZADO</translation>
    </message>
    <message>
        <source>Không có trình quản lý dịch vụ của người dùng (systemd --user) đang chạy; chỉ hiện dịch vụ hệ thống.</source>
        <translation>No hay ningún gestor de servicios de usuario (systemd --user) en ejecución; solo se muestran los servicios del sistema.</translation>
    </message>
    <message>
        <source>Thành phần của hệ thống; tắt có thể làm máy không khởi động hoặc không đăng nhập được.</source>
        <translation>Componente del sistema; desactivarlo puede impedir que el equipo arranque o que se pueda iniciar sesión.</translation>
    </message>
    <message>
        <source>Quản lý mạng; tắt thì mất kết nối mạng và Wi-Fi.</source>
        <translation>Gestiona la red; desactivado, se pierden las conexiones de red y Wi-Fi.</translation>
    </message>
    <message>
        <source>Màn hình đăng nhập; tắt thì không vào được giao diện đồ hoạ.</source>
        <translation>La pantalla de inicio de sesión; desactivada, no se puede entrar al escritorio gráfico.</translation>
    </message>
    <message>
        <source>Máy chủ SSH; tắt thì không đăng nhập từ xa vào máy được.</source>
        <translation>Servidor SSH; desactivado, nadie puede iniciar sesión de forma remota en este equipo.</translation>
    </message>
    <message>
        <source>Dịch vụ in; tắt thì không in được.</source>
        <translation>Servicio de impresión; desactivado, no se puede imprimir.</translation>
    </message>
    <message>
        <source>Bluetooth; tắt thì chuột, bàn phím, tai nghe Bluetooth ngừng.</source>
        <translation>Bluetooth; desactivado, los ratones, teclados y auriculares Bluetooth dejan de funcionar.</translation>
    </message>
    <message>
        <source>Âm thanh của phiên; tắt thì mất tiếng.</source>
        <translation>El sonido de la sesión; desactivado, no hay sonido.</translation>
    </message>
    <message>
        <source>Đồng bộ tệp; tắt thì tệp ngừng đồng bộ.</source>
        <translation>Sincronización de archivos; desactivada, los archivos dejan de sincronizarse.</translation>
    </message>
    <message>
        <source>VPN; tắt thì mất kết nối VPN.</source>
        <translation>VPN; desactivada, se pierde la conexión VPN.</translation>
    </message>
    <message>
        <source>Chạy gói Snap; tắt thì ứng dụng Snap không chạy.</source>
        <translation>Ejecuta paquetes Snap; desactivado, las aplicaciones Snap no funcionan.</translation>
    </message>
    <message>
        <source>Thành phần Flatpak; tắt thì ứng dụng Flatpak có thể không chạy hoặc không cập nhật.</source>
        <translation>Componente de Flatpak; desactivado, las aplicaciones Flatpak podrían no funcionar ni actualizarse.</translation>
    </message>
    <message>
        <source>Tự kiểm tra/cài cập nhật; vẫn cập nhật tay được.</source>
        <translation>Busca e instala actualizaciones por sí solo; aún se puede actualizar a mano.</translation>
    </message>
    <message>
        <source>Cần quyền quản trị, nhưng máy chưa cài pkexec — hãy sao chép lệnh và tự chạy.</source>
        <translation>Requiere permisos de administrador, pero pkexec no está instalado: copie la orden y ejecútela usted mismo.</translation>
    </message>
    <message>
        <source>Không mở được cài đặt khởi động: không có công cụ cài đặt của môi trường làm việc hay trình quản lý tệp nào.</source>
        <translation>No se puede abrir la configuración de inicio: no hay herramienta de configuración del escritorio ni gestor de archivos.</translation>
    </message>
    <message>
        <source>Thời gian hoạt động</source>
        <translation>Tiempo activo</translation>
    </message>
    <message>
        <source>Tổng quan nhanh</source>
        <translation>Vista rápida</translation>
    </message>
    <message>
        <source>Ổ chính</source>
        <translation>Disco personal</translation>
    </message>
    <message>
        <source>Ổ chính (%1)</source>
        <translation>Disco personal (%1)</translation>
    </message>
    <message>
        <source>Bộ nhớ đệm chung của ứng dụng</source>
        <translation>Caché compartida de aplicaciones</translation>
    </message>
    <message>
        <source>Các dòng cộng lại %1; phần nằm trong nhau không tính hai lần</source>
        <translation>Las filas suman %1; las ubicaciones anidadas se cuentan una sola vez</translation>
    </message>
    <message>
        <source>Tổng không gồm phần tính ở nhóm khác: %1</source>
        <translation>El total no incluye lo que cuenta otro grupo: %1</translation>
    </message>
    <message>
        <source>gồm %1 trong Thùng rác</source>
        <translation>incluye %1 en la Papelera</translation>
    </message>
    <message>
        <source>không tính %1 trong Thùng rác</source>
        <translation>sin contar %1 en la Papelera</translation>
    </message>
    <message>
        <source>CHƯA CÓ QUY TẮC</source>
        <translation>SIN REGLA</translation>
    </message>
    <message>
        <source>CÁC MỤC NHỎ HƠN</source>
        <translation>ELEMENTOS MÁS PEQUEÑOS</translation>
    </message>
    <message>
        <source>Cách dùng:</source>
        <translation>Uso:</translation>
    </message>
    <message>
        <source>Không có tuỳ chọn: mở Vantrel, hoặc đưa cửa sổ đang mở lên trước.</source>
        <translation>Sin opciones: abre Vantrel o trae al frente su ventana abierta.</translation>
    </message>
    <message>
        <source>Mở Vantrel và quét ổ đĩa.</source>
        <translation>Abre Vantrel y analiza el disco.</translation>
    </message>
    <message>
        <source>In dung lượng trống của ổ chứa thư mục nhà rồi thoát.</source>
        <translation>Muestra el espacio libre del disco que contiene la carpeta personal y sale.</translation>
    </message>
    <message>
        <source>Cùng với --free-space: hiện dung lượng trống thành thông báo trên màn hình.</source>
        <translation>Con --free-space: muestra también el espacio libre como notificación del escritorio.</translation>
    </message>
    <message>
        <source>Mở Vantrel ở một trang: %1.</source>
        <translation>Abre Vantrel en una página: %1.</translation>
    </message>
    <message>
        <source>In hướng dẫn này rồi thoát.</source>
        <translation>Muestra esta ayuda y sale.</translation>
    </message>
    <message>
        <source>In phiên bản rồi thoát.</source>
        <translation>Muestra la versión y sale.</translation>
    </message>
    <message>
        <source>Không có tuỳ chọn %1.</source>
        <translation>Opción desconocida: %1.</translation>
    </message>
    <message>
        <source>Tuỳ chọn %1 chỉ dùng cùng với %2.</source>
        <translation>La opción %1 solo funciona junto con %2.</translation>
    </message>
    <message>
        <source>Không hiện được thông báo: không có dịch vụ thông báo nào nhận nó.</source>
        <translation>No se pudo mostrar la notificación: ningún servicio de notificaciones la aceptó.</translation>
    </message>
    <message>
        <source>Không tháo được %1: máy chưa cài %2 (gói %3).</source>
        <translation>No se pudo expulsar %1: %2 no está instalado (paquete %3).</translation>
    </message>
    <message>
        <source>Dọn dẹp ổ đĩa</source>
        <translation>Limpiador de disco</translation>
    </message>
    <message>
        <source>Xem dung lượng ổ đĩa đi đâu và giải phóng an toàn</source>
        <translation>Ver a dónde va el espacio en disco y liberarlo con seguridad</translation>
    </message>
    <message>
        <source>dung lượng;ổ đĩa;dọn dẹp;bộ nhớ đệm;tệp lớn;tệp trùng lặp;gỡ ứng dụng;</source>
        <translation>espacio en disco;disco;limpieza;caché;archivos grandes;archivos duplicados;desinstalar;</translation>
    </message>
    <message>
        <source>Quét ổ đĩa bằng Vantrel</source>
        <translation>Analizar con Vantrel</translation>
    </message>
    <message>
        <source>Vantrel đo bộ nhớ đệm, nhật ký, dữ liệu lập trình và các thư mục cá nhân trong thư mục nhà, xếp mỗi mục theo mức an toàn và chỉ xoá những gì bạn đã xem và xác nhận.</source>
        <translation>Vantrel mide las cachés, los registros, los datos de desarrollo y las carpetas personales de su carpeta personal, clasifica cada hallazgo por nivel de seguridad y elimina solo lo que usted ha revisado y confirmado.</translation>
    </message>
    <message>
        <source>Vantrel còn có bản đồ dung lượng, tệp lớn, tệp trùng lặp, gỡ ứng dụng cùng tệp còn sót, dịch vụ khởi động, theo dõi hệ thống và lịch sử dung lượng trống. Chương trình nhỏ vantrel-widget hiện dung lượng trống trên màn hình nền.</source>
        <translation>También ofrece un mapa del espacio, archivos grandes, archivos duplicados, desinstalación de aplicaciones con sus restos, servicios de inicio, un monitor del sistema y un historial del espacio libre. Un pequeño programa aparte, vantrel-widget, muestra el espacio libre en el escritorio.</translation>
    </message>
    <message>
        <source>Dung lượng trống Vantrel</source>
        <translation>Vantrel Espacio libre</translation>
    </message>
    <message>
        <source>Tiện ích dung lượng trống</source>
        <translation>Widget de espacio libre</translation>
    </message>
    <message>
        <source>Dung lượng trống của ổ chính. Bấm để mở Vantrel.</source>
        <translation>Espacio libre del disco personal. Haga clic para abrir Vantrel.</translation>
    </message>
    <message>
        <source>dung lượng trống;ổ đĩa;tiện ích;</source>
        <translation>espacio libre;disco;widget;</translation>
    </message>
    <message>
        <source>Cỡ của tiện ích: small hoặc medium (mặc định: cỡ chọn lần trước).</source>
        <translation>Tamaño del widget: small o medium (por defecto: el último tamaño elegido).</translation>
    </message>
    <message>
        <source>Máy chưa cài systemctl (gói systemd): không liệt kê được dịch vụ khởi động.</source>
        <translation>systemctl no está instalado (paquete systemd): no se pueden mostrar los servicios de inicio.</translation>
    </message>
    <message>
        <source>systemctl không trả lời kịp: danh sách chưa có dịch vụ hệ thống.</source>
        <translation>systemctl no respondió a tiempo: faltan los servicios del sistema en la lista.</translation>
    </message>
    <message>
        <source>systemctl không trả lời kịp: danh sách chưa có dịch vụ của phiên và của bạn.</source>
        <translation>systemctl no respondió a tiempo: faltan en la lista los servicios de la sesión y los suyos.</translation>
    </message>
    <message>
        <source>Không liên lạc được với trình quản lý dịch vụ (systemd): không bật/tắt được dịch vụ ở đây, và không biết dịch vụ nào đang chạy.</source>
        <translation>No se puede contactar con el gestor de servicios (systemd): aquí no se pueden activar ni desactivar servicios, y no se sabe cuáles están en ejecución.</translation>
    </message>
    <message>
        <source>Đang có một thao tác khác chạy; hãy thử lại khi nó xong.</source>
        <translation>Hay otra acción en curso; vuelva a intentarlo cuando termine.</translation>
    </message>
    <message numerus="yes">
        <source>Dọn sạch %n mục trong Thùng rác (~%1)?</source>
        <translation>
            <numerusform>¿Vaciar la papelera: %n elemento (~%1)?</numerusform>
            <numerusform>¿Vaciar la papelera: %n elementos (~%1)?</numerusform>
        </translation>
    </message>
    <message>
        <source>Đang đo Thùng rác…</source>
        <translation>Midiendo la papelera…</translation>
    </message>
    <message>
        <source>Thùng rác đã trống.</source>
        <translation>La papelera ya está vacía.</translation>
    </message>
    <message>
        <source>Không đọc được danh sách gói đã cài, nên chưa biết dữ liệu nào còn sót: chỉ liệt kê dữ liệu Flatpak và snap. Hãy thử lại sau.</source>
        <translation>No se pudo leer la lista de paquetes instalados, así que no se sabe qué datos han quedado: solo se muestran datos de Flatpak y snap. Inténtelo de nuevo más tarde.</translation>
    </message>
    <message numerus="yes">
        <source>Bỏ qua %n tệp siêu dữ liệu vượt giới hạn đọc: một số app có thể thiếu nhà phát hành.</source>
        <translation>
            <numerusform>Se omitió %n archivo de metadatos por superar el límite de lectura: puede faltar el editor de algunas apps.</numerusform>
            <numerusform>Se omitieron %n archivos de metadatos por superar el límite de lectura: puede faltar el editor de algunas apps.</numerusform>
        </translation>
    </message>
    <message>
        <source>Không đọc xong dữ liệu ứng dụng (%1).</source>
        <translation>No se pudieron leer por completo los datos de las aplicaciones (%1).</translation>
    </message>
    <message>
        <source>Bản Vantrel này không có nguồn cập nhật nên không bao giờ kiểm tra cập nhật.</source>
        <translation>Esta compilación de Vantrel no tiene fuente de actualizaciones, así que nunca busca actualizaciones.</translation>
    </message>
    <message>
        <source> Lối tắt của app cũng vào Thùng rác: %1.</source>
        <translation> El lanzador de la aplicación también va a la papelera: %1.</translation>
    </message>
    <message>
        <source>Không đọc được dung lượng của ổ chứa %1.</source>
        <translation>No se pudo leer el espacio del disco que contiene %1.</translation>
    </message>
    <message>
        <source>Không nhận đối số %1.</source>
        <translation>Argumento inesperado: %1.</translation>
    </message>
    <message>
        <source>Không mở được cửa sổ: không có màn hình nào (X11 hoặc Wayland) để hiện nó.</source>
        <translation>No se puede abrir una ventana: no hay ninguna pantalla (X11 o Wayland) donde mostrarla.</translation>
    </message>
    <message>
        <source>Thư mục nhà %1 không có: cài đặt và lịch sử sẽ không được lưu.</source>
        <translation>La carpeta personal %1 no existe: no se guardarán los ajustes ni el historial.</translation>
    </message>
    <message>
        <source>Tuỳ chọn %1 nhận một trong các giá trị: %2.</source>
        <translation>La opción %1 acepta uno de estos valores: %2.</translation>
    </message>
    <message>
        <source>Buộc thoát %1?</source>
        <translation>¿Forzar el cierre de %1?</translation>
    </message>
    <message>
        <source>ứng dụng</source>
        <translation>la aplicación</translation>
    </message>
    <message>
        <source>Tháo</source>
        <translation>Expulsar</translation>
    </message>
    <message>
        <source>thuộc một chỗ gắn kết riêng (mount): để nguyên, không đụng tới nội dung</source>
        <translation>un punto de montaje propio: se deja como está, sin tocar nada de su interior</translation>
    </message>
    <message>
        <source>Không đọc được thông tin gói đã cài, nên một số ứng dụng có thể thiếu thông tin và tệp liên quan.</source>
        <translation>No se pudo leer la información de los paquetes instalados, así que a algunas apps les pueden faltar datos y archivos relacionados.</translation>
    </message>
    <message>
        <source>Không đọc được danh sách Flatpak đã cài, nên ứng dụng Flatpak có thể thiếu phiên bản.</source>
        <translation>No se pudo leer la lista de Flatpak instalados, así que a las apps Flatpak les puede faltar la versión.</translation>
    </message>
    <message>
        <source>Đã gửi lệnh thoát tới %1</source>
        <translation>Se envió la orden de cerrar a %1</translation>
    </message>
    <message>
        <source>Đã gửi lệnh buộc thoát tới %1</source>
        <translation>Se envió la orden de forzar el cierre a %1</translation>
    </message>
    <message>
        <source>Không thoát được %1</source>
        <translation>No se pudo cerrar %1</translation>
    </message>
    <message>
        <source>Tắt %1?</source>
        <translation>¿Desactivar %1?</translation>
    </message>
    <message>
        <source>Bật lại %1?</source>
        <translation>¿Volver a activar %1?</translation>
    </message>
    <message>
        <source>%1 dùng</source>
        <translation>%1 usados</translation>
    </message>
    <message>
        <source>%1 trống</source>
        <translation>%1 libres</translation>
    </message>
    <message>
        <source>Đang sao chép sang ổ ngoài… %1 %</source>
        <translation>Copiando a la unidad externa… %1 %</translation>
    </message>
    <message>
        <source>Đang kiểm tra nội dung bản sao… %1 %</source>
        <translation>Comprobando el contenido de la copia… %1 %</translation>
    </message>
    <message>
        <source>Đang kiểm tra backup và bản sao… %1 %</source>
        <translation>Comprobando la copia de seguridad y la copia… %1 %</translation>
    </message>
    <message>
        <source>các mục đã đếm đều đã thay đổi kể từ lúc hỏi (được lấy lại, đổi tên hoặc thay bằng tệp khác) nên được giữ nguyên</source>
        <translation>todos los elementos contados cambiaron desde la pregunta (restaurados, renombrados o sustituidos por otro archivo), así que se conservaron</translation>
    </message>
    <message numerus="yes">
        <source>Thùng rác: xoá VĨNH VIỄN %n mục (~%1), không lấy lại được.</source>
        <translation>
            <numerusform>Papelera: %n elemento (~%1) se elimina PERMANENTEMENTE y no se puede recuperar.</numerusform>
            <numerusform>Papelera: %n elementos (~%1) se eliminan PERMANENTEMENTE y no se pueden recuperar.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 đã thay đổi trong lúc hỏi nên không được chuyển; hãy xem trạng thái hiện tại rồi thử lại.</source>
        <translation>%1 cambió mientras se le preguntaba, así que no se cambió; revise su estado actual y vuelva a intentarlo.</translation>
    </message>
    <message>
        <source>Người dùng %1%</source>
        <translation>Usuario %1 %</translation>
    </message>
    <message>
        <source>Hệ thống %1%</source>
        <translation>Sistema %1 %</translation>
    </message>
    <message>
        <source>Người dùng %1% · Hệ thống %2%</source>
        <translation>Usuario %1 % · Sistema %2 %</translation>
    </message>
    <message>
        <source>ỨNG DỤNG %1</source>
        <translation>APP %1</translation>
    </message>
    <message>
        <source>Cache simulator.</source>
        <translation>Caché del simulador.</translation>
    </message>
    <message>
        <source>Cache build React Native.</source>
        <translation>Caché de compilación de React Native.</translation>
    </message>
    <message>
        <source>Cache Adobe.</source>
        <translation>Caché de Adobe.</translation>
    </message>
    <message>
        <source>Cache VS Code.</source>
        <translation>Caché de VS Code.</translation>
    </message>
    <message>
        <source>Cache app Claude.</source>
        <translation>Caché de la app Claude.</translation>
    </message>
    <message>
        <source>Cache npm.</source>
        <translation>Caché de npm.</translation>
    </message>
    <message>
        <source>Cache Python uv.</source>
        <translation>Caché de Python uv.</translation>
    </message>
    <message>
        <source>Trace debug WorkBuddy.</source>
        <translation>Trazas de depuración de WorkBuddy.</translation>
    </message>
    <message>
        <source>Credentials AWS.</source>
        <translation>Credenciales de AWS.</translation>
    </message>
</context>
</TS>
