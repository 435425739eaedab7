<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_PT" sourcelanguage="vi">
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
        <translation>Vídeo pessoal — reveja antes de eliminar (vai para o Lixo).</translation>
    </message>
    <message>
        <source>Bộ cài đặt</source>
        <translation>Instalador</translation>
    </message>
    <message>
        <source>Bộ cài; thường xoá được sau khi đã cài, tải lại được từ nhà phát hành.</source>
        <translation>Instalador; normalmente pode ser eliminado depois de instalado e transferido de novo a partir do editor.</translation>
    </message>
    <message>
        <source>Nén</source>
        <translation>Arquivo comprimido</translation>
    </message>
    <message>
        <source>Tệp nén; kiểm tra đã giải nén/sao lưu chưa trước khi xoá.</source>
        <translation>Ficheiro comprimido; verifique se já foi extraído/copiado antes de eliminar.</translation>
    </message>
    <message>
        <source>Disk image</source>
        <translation>Imagem de disco</translation>
    </message>
    <message>
        <source>Ổ đĩa ảo/máy ảo; xoá là mất dữ liệu trong máy ảo — kiểm tra kỹ.</source>
        <translation>Disco virtual/máquina virtual; eliminá-lo apaga os dados da máquina virtual — verifique com cuidado.</translation>
    </message>
    <message>
        <source>Khác</source>
        <translation>Outros</translation>
    </message>
    <message>
        <source>Tệp cá nhân — không có quy tắc, hãy tự kiểm tra trước khi xoá (chuyển vào Thùng rác).</source>
        <translation>Ficheiro pessoal — nenhuma regra se aplica, verifique-o antes de eliminar (vai para o Lixo).</translation>
    </message>
    <message>
        <source>Bộ nhớ đệm người dùng &amp; ứng dụng</source>
        <translation>Caches do utilizador e de aplicações</translation>
    </message>
    <message>
        <source>Dữ liệu lập trình viên &amp; Nhà phát triển</source>
        <translation>Dados de desenvolvimento</translation>
    </message>
    <message>
        <source>Nhật ký hệ thống &amp; Báo cáo lỗi</source>
        <translation>Registos do sistema e relatórios de falhas</translation>
    </message>
    <message>
        <source>Tệp đính kèm Mail</source>
        <translation>Anexos de correio</translation>
    </message>
    <message>
        <source>Build Xcode trong /private/tmp</source>
        <translation>Ficheiros temporários e dados de compilação em /tmp</translation>
    </message>
    <message>
        <source>Thùng rác</source>
        <translation>Lixo</translation>
    </message>
    <message>
        <source>Có thể tạo lại</source>
        <translation>Recriável</translation>
    </message>
    <message>
        <source>CHẨN ĐOÁN</source>
        <translation>DIAGNÓSTICO</translation>
    </message>
    <message>
        <source>TẢI LẠI ĐƯỢC</source>
        <translation>PODE SER TRANSFERIDO DE NOVO</translation>
    </message>
    <message>
        <source>NẰM NGOÀI THƯ MỤC HOME (~)</source>
        <translation>FORA DA PASTA PESSOAL (~)</translation>
    </message>
    <message>
        <source>TÙY CHỌN CẦN TRỌNG</source>
        <translation>MANUSEAR COM CUIDADO</translation>
    </message>
    <message>
        <source>Đã xoá vĩnh viễn ~%1</source>
        <translation>~%1 eliminados permanentemente</translation>
    </message>
    <message>
        <source>Đã chuyển vào Thùng rác ~%1 (chỉ giải phóng chỗ khi dọn Thùng rác)</source>
        <translation>~%1 movidos para o Lixo (o espaço só é libertado quando o Lixo for esvaziado)</translation>
    </message>
    <message>
        <source>Không có mục nào được xử lý</source>
        <translation>Nenhum item foi processado</translation>
    </message>
    <message>
        <source>dung lượng trống đo được %1 (macOS có thể cập nhật chậm)</source>
        <translation>espaço livre medido: %1 (o sistema pode atualizá-lo com atraso)</translation>
    </message>
    <message>
        <source>chỉ đọc (quyền %1)</source>
        <translation>só de leitura (permissões %1)</translation>
    </message>
    <message>
        <source>thuộc %1, không phải tài khoản của bạn</source>
        <translation>pertence a %1, não à sua conta</translation>
    </message>
    <message>
        <source>tệp bị khoá (immutable)</source>
        <translation>o ficheiro está bloqueado (imutável)</translation>
    </message>
    <message>
        <source>+%1 macOS có thể giải phóng</source>
        <translation>+%1 que o sistema pode libertar</translation>
    </message>
    <message>
        <source>Tạm khoá vì có thể đang được dùng</source>
        <translation>Bloqueado por agora porque pode estar em utilização</translation>
    </message>
    <message>
        <source>Đang xoá…</source>
        <translation>A eliminar…</translation>
    </message>
    <message>
        <source>Chờ xoá</source>
        <translation>A aguardar eliminação</translation>
    </message>
    <message>
        <source>Mở trong Finder</source>
        <translation>Mostrar no gestor de ficheiros</translation>
    </message>
    <message>
        <source>có thể cần cấp Full Disk Access</source>
        <translation>pode ser necessário acesso de leitura à pasta</translation>
    </message>
    <message>
        <source>Không tìm thấy ứng dụng có tên tương ứng trong các thư mục đã kiểm tra. Dữ liệu này vẫn có thể đang được sử dụng; hãy kiểm tra trước khi chuyển vào Thùng rác.</source>
        <translation>Não foi encontrada nenhuma aplicação com nome correspondente nas pastas verificadas. Estes dados podem ainda estar em utilização; verifique-os antes de os mover para o Lixo.</translation>
    </message>
    <message>
        <source>Gói Homebrew. Dọn bằng `brew autoremove` và `brew cleanup -s`, đừng xoá tay.</source>
        <translation>Pacotes do Homebrew. Limpe com `brew autoremove` e `brew cleanup -s`; não elimine manualmente.</translation>
    </message>
    <message>
        <source>Có thư mục chỉ đọc (%1) nên không xoá được; dùng công cụ tạo ra cache này để dọn.</source>
        <translation>Contém uma pasta só de leitura (%1), por isso não pode ser eliminada; utilize a ferramenta que criou esta cache para a limpar.</translation>
    </message>
    <message>
        <source>Tình trạng dung lượng</source>
        <translation>Estado do armazenamento</translation>
    </message>
    <message>
        <source>Tổng quan ổ đĩa</source>
        <translation>Vista geral do disco</translation>
    </message>
    <message>
        <source>Bản đồ dung lượng</source>
        <translation>Mapa de espaço</translation>
    </message>
    <message>
        <source>Dọn dẹp rác hệ thống</source>
        <translation>Limpeza do sistema</translation>
    </message>
    <message>
        <source>Tệp lớn</source>
        <translation>Ficheiros grandes</translation>
    </message>
    <message>
        <source>Tệp trùng lặp</source>
        <translation>Ficheiros duplicados</translation>
    </message>
    <message>
        <source>Ứng dụng</source>
        <translation>Aplicações</translation>
    </message>
    <message>
        <source>Tối ưu</source>
        <translation>Otimizar</translation>
    </message>
    <message>
        <source>Hệ thống</source>
        <translation>Sistema</translation>
    </message>
    <message>
        <source>Giỏ chờ xoá</source>
        <translation>Cesto de eliminação</translation>
    </message>
    <message>
        <source>Chuyển “%1” sang ổ ngoài?</source>
        <translation>Mover “%1” para uma unidade externa?</translation>
    </message>
    <message>
        <source>Dữ liệu sẽ được sao chép, kiểm tra nội dung rồi tạo liên kết tại vị trí cũ. Hãy thoát ứng dụng đang dùng thư mục trước khi tiếp tục.

Ổ ngoài phải luôn được kết nối khi sử dụng dữ liệu; một số ứng dụng không hỗ trợ liên kết này. Bản gốc được giữ làm backup, vì vậy chưa giải phóng dung lượng ổ chính. Bạn chỉ dọn backup sau khi đã kiểm tra ứng dụng hoạt động bình thường.</source>
        <translation>Os dados serão copiados, o conteúdo será verificado e será criada uma ligação no local antigo. Feche as aplicações que utilizam a pasta antes de continuar.

A unidade externa tem de permanecer ligada enquanto os dados estiverem em utilização; algumas aplicações não suportam esta ligação. O original é mantido como cópia de segurança, por isso ainda não é libertado espaço no disco principal. Limpe a cópia de segurança só depois de verificar que as suas aplicações funcionam normalmente.</translation>
    </message>
    <message>
        <source>Chọn thư mục đích…</source>
        <translation>Escolher pasta de destino…</translation>
    </message>
    <message>
        <source>Chọn nơi lưu</source>
        <translation>Escolher</translation>
    </message>
    <message>
        <source>Bạn đã kiểm tra ứng dụng hoạt động bình thường?</source>
        <translation>Verificou que as suas aplicações funcionam normalmente?</translation>
    </message>
    <message>
        <source>Backup %1 sẽ được chuyển vào Thùng rác, vẫn lấy lại được. Chỉ giải phóng dung lượng sau khi dọn Thùng rác. Vantrel sẽ kiểm tra lại bản sao trước khi tiếp tục.</source>
        <translation>A cópia de segurança %1 será movida para o Lixo e ainda poderá ser recuperada. O espaço só é libertado depois de o Lixo ser esvaziado. O Vantrel voltará a verificar a cópia antes de continuar.</translation>
    </message>
    <message>
        <source>Chuyển backup vào Thùng rác</source>
        <translation>Mover cópia de segurança para o Lixo</translation>
    </message>
    <message>
        <source>Thư mục này chứa một ổ đang được gắn bên trong; hãy tháo ổ đó trước khi chuyển.</source>
        <translation>Esta pasta contém uma unidade montada; desmonte-a antes de mover a pasta.</translation>
    </message>
    <message>
        <source>Không thể chuyển thư mục vào bên trong chính nó.</source>
        <translation>Uma pasta não pode ser movida para dentro de si própria.</translation>
    </message>
    <message>
        <source>Hãy chọn ổ ngoài; chuyển trong cùng ổ không giải phóng dung lượng.</source>
        <translation>Escolha uma unidade externa; mover dentro do mesmo disco não liberta espaço.</translation>
    </message>
    <message>
        <source>Không đọc được thông tin ổ đích.</source>
        <translation>Não foi possível ler as informações da unidade de destino.</translation>
    </message>
    <message>
        <source>Chỉ hỗ trợ ổ ext4, XFS, Btrfs hoặc F2FS (ext2, ext3 cũng được) để giữ quyền truy cập và liên kết; ổ FAT, exFAT, NTFS, ổ mạng và ổ FUSE không dùng được.</source>
        <translation>Só as unidades ext4, XFS, Btrfs ou F2FS (e também ext2 e ext3) preservam permissões e ligações; não é possível utilizar unidades FAT, exFAT, NTFS, de rede nem FUSE.</translation>
    </message>
    <message>
        <source>Không xác minh được quyền ghi hoặc dung lượng ổ đích.</source>
        <translation>Não foi possível verificar o acesso de escrita nem o espaço livre na unidade de destino.</translation>
    </message>
    <message>
        <source>Bạn không có quyền ghi vào thư mục đã chọn; hãy chọn một thư mục của bạn trên ổ ngoài.</source>
        <translation>Não pode escrever na pasta escolhida; escolha uma pasta sua na unidade externa.</translation>
    </message>
    <message>
        <source>Ổ đích không đủ chỗ.</source>
        <translation>A unidade de destino não tem espaço suficiente.</translation>
    </message>
    <message>
        <source>Đích đã có thư mục cùng tên; hãy chọn vị trí khác.</source>
        <translation>O destino já contém um item com este nome; escolha outro local.</translation>
    </message>
    <message>
        <source>Sao chép thất bại; bản gốc chưa thay đổi.</source>
        <translation>A cópia falhou; o original não foi alterado.</translation>
    </message>
    <message>
        <source>Đã dừng sao chép; bản gốc chưa thay đổi. Phần đã sao chép vẫn còn ở “%1”.</source>
        <translation>Cópia interrompida; o original não foi alterado. A parte já copiada continua em “%1”.</translation>
    </message>
    <message>
        <source>Bản sao không khớp hoặc dữ liệu gốc đang thay đổi. Bản gốc được giữ nguyên.</source>
        <translation>A cópia não corresponde ou os dados originais estão a mudar. O original é mantido tal como está.</translation>
    </message>
    <message>
        <source>Thư mục chứa tệp đặc biệt (FIFO/socket) không sao chép được: “%1”. Bản gốc được giữ nguyên.</source>
        <translation>A pasta contém um ficheiro especial (FIFO/socket) que não pode ser copiado: “%1”. O original foi mantido.</translation>
    </message>
    <message>
        <source>Bản sao hoặc liên kết đã thay đổi. Giữ backup để bạn kiểm tra trong Finder.</source>
        <translation>A cópia ou a ligação mudou. A cópia de segurança é mantida para que a possa verificar no gestor de ficheiros.</translation>
    </message>
    <message>
        <source>Không đọc được “%1”: %2.</source>
        <translation>Não foi possível ler “%1”: %2.</translation>
    </message>
    <message>
        <source>Không chuyển được “%1”: %2.</source>
        <translation>Não foi possível mover “%1”: %2.</translation>
    </message>
    <message>
        <source>Đang kiểm tra nội dung bản sao…</source>
        <translation>A verificar o conteúdo da cópia…</translation>
    </message>
    <message>
        <source>Đang cập nhật liên kết và giữ backup…</source>
        <translation>A atualizar a ligação e a manter a cópia de segurança…</translation>
    </message>
    <message>
        <source>Không tạo được liên kết tại “%1” (%2) và không đưa được thư mục về chỗ cũ (%3). Dữ liệu của bạn đang ở “%4”.</source>
        <translation>Não foi possível criar a ligação em “%1” (%2) nem repor a pasta no lugar (%3). Os seus dados estão em “%4”.</translation>
    </message>
    <message>
        <source>Không tạo được liên kết tại “%1”: %2.</source>
        <translation>Não foi possível criar a ligação em “%1”: %2.</translation>
    </message>
    <message>
        <source>Không đọc được liên kết “%1”: %2.</source>
        <translation>Não foi possível ler a ligação “%1”: %2.</translation>
    </message>
    <message>
        <source>Đang kiểm tra backup và bản sao…</source>
        <translation>A verificar a cópia de segurança e a cópia…</translation>
    </message>
    <message>
        <source>Không chuyển được “%1” vào Thùng rác: %2.</source>
        <translation>Não foi possível mover “%1” para o Lixo: %2.</translation>
    </message>
    <message>
        <source>nằm trong vùng không bao giờ được xoá</source>
        <translation>está numa área que nunca é eliminada</translation>
    </message>
    <message>
        <source>đường dẫn nay dẫn ra ngoài thư mục nhà</source>
        <translation>o caminho leva agora para fora da pasta pessoal</translation>
    </message>
    <message>
        <source>không còn tồn tại</source>
        <translation>já não existe</translation>
    </message>
    <message>
        <source>đường dẫn đã trở thành liên kết tượng trưng nên không xoá nội dung</source>
        <translation>o caminho tornou-se uma ligação simbólica, por isso o conteúdo não foi eliminado</translation>
    </message>
    <message>
        <source>Cache build Xcode; lần build sau tự tạo lại (chậm hơn 1 lần).</source>
        <translation>Cache de compilação do Xcode; a próxima compilação recria-a (só essa fica mais lenta).</translation>
    </message>
    <message>
        <source>Cache Interface Builder; tự sinh lại.</source>
        <translation>Cache do Interface Builder; regenerada automaticamente.</translation>
    </message>
    <message>
        <source>Symbol debug thiết bị; Xcode tải lại khi cắm máy.</source>
        <translation>Símbolos de depuração de dispositivos; o Xcode transfere-os de novo quando o dispositivo é ligado.</translation>
    </message>
    <message>
        <source>Cache pod đã tải; `pod install` sẽ tải lại.</source>
        <translation>Cache de pods transferidos; `pod install` transfere-a de novo.</translation>
    </message>
    <message>
        <source>Cache package Yarn; tải lại khi install.</source>
        <translation>Cache de pacotes do Yarn; transferida de novo ao instalar.</translation>
    </message>
    <message>
        <source>Cache tải Homebrew.</source>
        <translation>Cache de transferências do Homebrew.</translation>
    </message>
    <message>
        <source>Cache binary tải về.</source>
        <translation>Cache de binários transferidos.</translation>
    </message>
    <message>
        <source>Cache shader/editor Godot (lần mở đầu chậm).</source>
        <translation>Cache de shaders/do editor do Godot (o primeiro arranque é mais lento).</translation>
    </message>
    <message>
        <source>Cache bản đồ Apple.</source>
        <translation>Cache de mapas.</translation>
    </message>
    <message>
        <source>Log ứng dụng.</source>
        <translation>Registos de aplicações.</translation>
    </message>
    <message>
        <source>Cache chung của app.</source>
        <translation>Cache partilhada de aplicações.</translation>
    </message>
    <message>
        <source>Cache Gradle (tải lại khi build Android).</source>
        <translation>Cache do Gradle (transferida de novo ao compilar para Android).</translation>
    </message>
    <message>
        <source>Chromium puppeteer; tải lại khi dùng.</source>
        <translation>Chromium do Puppeteer; transferido de novo quando utilizado.</translation>
    </message>
    <message>
        <source>Runtime Codex; tự tải lại (cần mạng, tắt Codex trước).</source>
        <translation>Ambiente de execução do Codex; transferido de novo automaticamente (requer ligação à rede; feche primeiro o Codex).</translation>
    </message>
    <message>
        <source>Cache package Dart/Flutter; `pub get` tải lại.</source>
        <translation>Cache de pacotes do Dart/Flutter; `pub get` transfere-a de novo.</translation>
    </message>
    <message>
        <source>Thùng rác của ổ hệ thống — xoá vĩnh viễn, kiểm tra trước nếu cần lấy lại file.</source>
        <translation>Lixo da sua pasta pessoal — eliminado permanentemente; verifique primeiro se poderá precisar de recuperar algum ficheiro.</translation>
    </message>
    <message>
        <source>Tệp đính kèm Mail đã mở; tải lại được từ máy chủ mail khi mở lại thư. Cần Full Disk Access. (Không đụng ~/Library/Mail.)</source>
        <translation>Anexos de correio abertos; transferidos de novo do servidor de correio quando a mensagem é reaberta. Requer acesso de leitura a esta pasta. (A pasta de correio em si não é alterada.)</translation>
    </message>
    <message>
        <source>Bản archive để upload/symbolicate crash; giữ bản mới nhất, xoá bản cũ.</source>
        <translation>Pacotes arquivados para enviar/simbolizar falhas; mantenha o mais recente e elimine os antigos.</translation>
    </message>
    <message>
        <source>Máy ảo iOS + dữ liệu app test; nên dùng `xcrun simctl delete unavailable`.</source>
        <translation>Simuladores iOS + dados de aplicações de teste; é preferível usar `xcrun simctl delete unavailable`.</translation>
    </message>
    <message>
        <source>VM của Claude; tải lại được nhưng nặng, mất thời gian.</source>
        <translation>Máquina virtual do Claude; pode ser transferida de novo, mas é grande e demora.</translation>
    </message>
    <message>
        <source>Dữ liệu app Claude (session, cài đặt).</source>
        <translation>Dados da aplicação Claude (sessões, definições).</translation>
    </message>
    <message>
        <source>Dữ liệu app Codex.</source>
        <translation>Dados da aplicação Codex.</translation>
    </message>
    <message>
        <source>Lịch sử chat Codex; xoá là mất lịch sử.</source>
        <translation>Histórico de conversas do Codex; eliminá-lo apaga o histórico.</translation>
    </message>
    <message>
        <source>Lịch sử chat Codex đã lưu trữ.</source>
        <translation>Histórico de conversas arquivado do Codex.</translation>
    </message>
    <message>
        <source>Ảnh Codex sinh ra; có thể bạn còn dùng.</source>
        <translation>Imagens geradas pelo Codex; pode ainda estar a utilizá-las.</translation>
    </message>
    <message>
        <source>Cấu hình + lịch sử Codex.</source>
        <translation>Configuração + histórico do Codex.</translation>
    </message>
    <message>
        <source>Workspace WorkBuddy; có thể chứa dữ liệu làm việc.</source>
        <translation>Espaço de trabalho do WorkBuddy; pode conter dados de trabalho.</translation>
    </message>
    <message>
        <source>Binary công cụ; xoá thì phải cài lại.</source>
        <translation>Binários de ferramentas; eliminá-los obriga a reinstalar.</translation>
    </message>
    <message>
        <source>Log WorkBuddy; thường xoá được, trừ khi đang debug.</source>
        <translation>Registos do WorkBuddy; normalmente podem ser eliminados, a menos que esteja a depurar.</translation>
    </message>
    <message>
        <source>Các bản Ruby; xoá sẽ hỏng CocoaPods/Fastlane nếu đang dựa vào.</source>
        <translation>Versões do Ruby; eliminá-las estraga o CocoaPods/Fastlane se estes dependerem delas.</translation>
    </message>
    <message>
        <source>File tải về; tự xem lại từng file.</source>
        <translation>Ficheiros transferidos; reveja cada ficheiro por si.</translation>
    </message>
    <message>
        <source>Dữ liệu MS Office; chỉ xoá nếu đã gỡ Office.</source>
        <translation>Dados do MS Office; elimine só se o Office tiver sido desinstalado.</translation>
    </message>
    <message>
        <source>Cache/media Telegram; xoá trong app Telegram gọn hơn.</source>
        <translation>Cache/multimédia do Telegram; é mais limpo eliminar a partir da própria aplicação Telegram.</translation>
    </message>
    <message>
        <source>Gói Dart/Flutter global (gồm tool đã `pub global activate`).</source>
        <translation>Pacotes globais do Dart/Flutter (incluindo ferramentas de `pub global activate`).</translation>
    </message>
    <message>
        <source>Repo spec CocoaPods; tải lại được nhưng chậm.</source>
        <translation>Repositório de specs do CocoaPods; pode ser transferido de novo, mas lentamente.</translation>
    </message>
    <message>
        <source>Tài liệu cá nhân.</source>
        <translation>Documentos pessoais.</translation>
    </message>
    <message>
        <source>File trên Desktop.</source>
        <translation>Ficheiros na área de trabalho.</translation>
    </message>
    <message>
        <source>Ảnh / Photos Library.</source>
        <translation>As suas imagens.</translation>
    </message>
    <message>
        <source>Thư viện nhạc.</source>
        <translation>Biblioteca de música.</translation>
    </message>
    <message>
        <source>Mật khẩu &amp; chứng chỉ.</source>
        <translation>Palavras-passe e certificados.</translation>
    </message>
    <message>
        <source>iCloud Drive; xoá là mất dữ liệu trên cloud.</source>
        <translation>Armazenamento na nuvem; eliminá-lo apaga dados na nuvem.</translation>
    </message>
    <message>
        <source>Hộp thư cục bộ.</source>
        <translation>Caixas de correio locais.</translation>
    </message>
    <message>
        <source>Tin nhắn iMessage.</source>
        <translation>Mensagens do iMessage.</translation>
    </message>
    <message>
        <source>Cài đặt của mọi ứng dụng.</source>
        <translation>Definições de todas as aplicações.</translation>
    </message>
    <message>
        <source>Bookmark/lịch sử Safari.</source>
        <translation>Marcadores/histórico do Safari.</translation>
    </message>
    <message>
        <source>Khoá SSH.</source>
        <translation>Chaves SSH.</translation>
    </message>
    <message>
        <source>Khoá GPG.</source>
        <translation>Chaves GPG.</translation>
    </message>
    <message>
        <source>Cấu hình công cụ dòng lệnh.</source>
        <translation>Definições de todas as aplicações de ambiente de trabalho e ferramentas de linha de comandos.</translation>
    </message>
    <message>
        <source>Cấu hình, memory, lịch sử Claude Code.</source>
        <translation>Configuração, memória e histórico do Claude Code.</translation>
    </message>
    <message>
        <source>Dữ liệu build Xcode trong /private/tmp. Xcode có thể tạo lại khi build.</source>
        <translation>Dados de compilação do Xcode em /tmp. O Xcode pode recriá-los ao compilar.</translation>
    </message>
    <message>
        <source>Tệp tạm của bạn trong /private/tmp (macOS dọn khi khởi động lại); kiểm tra trước — chỉ chuyển vào Thùng rác.</source>
        <translation>Os seus ficheiros temporários em /tmp (o sistema costuma limpá-los ao reiniciar); verifique primeiro — só vão para o Lixo.</translation>
    </message>
    <message>
        <source> Tạm khoá vì thư mục có thể đang được dùng hoặc vừa thay đổi trong 15 phút qua.</source>
        <translation> Bloqueado por agora porque a pasta pode estar em utilização ou foi alterada nos últimos 15 minutos.</translation>
    </message>
    <message numerus="yes">
        <source>%n năm trước</source>
        <translation>
            <numerusform>há %n ano</numerusform>
            <numerusform>há %n anos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n tháng trước</source>
        <translation>
            <numerusform>há %n mês</numerusform>
            <numerusform>há %n meses</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n tuần trước</source>
        <translation>
            <numerusform>há %n semana</numerusform>
            <numerusform>há %n semanas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n ngày trước</source>
        <translation>
            <numerusform>há %n dia</numerusform>
            <numerusform>há %n dias</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n giờ trước</source>
        <translation>
            <numerusform>há %n hora</numerusform>
            <numerusform>há %n horas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n phút trước</source>
        <translation>
            <numerusform>há %n minuto</numerusform>
            <numerusform>há %n minutos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n giây trước</source>
        <translation>
            <numerusform>há %n segundo</numerusform>
            <numerusform>há %n segundos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>sau %n năm nữa</source>
        <translation>
            <numerusform>dentro de %n ano</numerusform>
            <numerusform>dentro de %n anos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>sau %n tháng nữa</source>
        <translation>
            <numerusform>dentro de %n mês</numerusform>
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
            <numerusform>dentro de %n dia</numerusform>
            <numerusform>dentro de %n dias</numerusform>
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
        <translation>agora mesmo</translation>
    </message>
    <message>
        <source>AN TOÀN</source>
        <translation>SEGURO</translation>
    </message>
    <message>
        <source>CÂN NHẮC</source>
        <translation>REVER</translation>
    </message>
    <message>
        <source>KHÔNG XOÁ</source>
        <translation>NÃO ELIMINAR</translation>
    </message>
    <message>
        <source>KHÔNG TẮT</source>
        <translation>NÃO DESATIVAR</translation>
    </message>
    <message>
        <source>Cache build Xcode</source>
        <translation>Cache de compilação do Xcode</translation>
    </message>
    <message>
        <source>Bản lưu trữ Xcode</source>
        <translation>Pacotes arquivados do Xcode</translation>
    </message>
    <message>
        <source>Dữ liệu máy ảo iOS</source>
        <translation>Dados do simulador iOS</translation>
    </message>
    <message>
        <source>Nhật ký ứng dụng</source>
        <translation>Registos de aplicações</translation>
    </message>
    <message>
        <source>Bộ nhớ đệm</source>
        <translation>Cache</translation>
    </message>
    <message>
        <source>Thùng rác của ổ %1 — xoá vĩnh viễn.</source>
        <translation>Lixo da unidade %1 — eliminado permanentemente.</translation>
    </message>
    <message>
        <source>Không đọc được mục “%1” trong cài đặt; giá trị cũ đã được cất sang “%2”.</source>
        <translation>Não foi possível ler “%1” nas definições; o valor anterior foi mantido como “%2”.</translation>
    </message>
    <message>
        <source>Không đọc được %1; tệp cũ đã được cất sang %2.</source>
        <translation>Não foi possível ler %1; o ficheiro antigo foi movido para %2.</translation>
    </message>
    <message>
        <source>Không khởi chạy được quét tệp lớn. Hãy thử lại.</source>
        <translation>Não foi possível iniciar a procura de ficheiros grandes. Tente novamente.</translation>
    </message>
    <message>
        <source>Đang sao chép sang ổ ngoài…</source>
        <translation>A copiar para a unidade externa…</translation>
    </message>
    <message>
        <source> Nếu bản sao đã được tạo ở %1, hãy kiểm tra trong Finder; Vantrel không tự xoá bản sao đó.</source>
        <translation> Se foi criada uma cópia em %1, verifique-a no gestor de ficheiros; o Vantrel não elimina essa cópia por si próprio.</translation>
    </message>
    <message>
        <source>Đã chuyển. Backup còn trên ổ chính nên chưa giải phóng dung lượng. Hãy kiểm tra ứng dụng trước khi dọn backup bên dưới.</source>
        <translation>Movido. A cópia de segurança continua no disco principal, por isso ainda não foi libertado espaço. Verifique as suas aplicações antes de limpar a cópia de segurança abaixo.</translation>
    </message>
    <message>
        <source>Đã chuyển backup vào Thùng rác. Dọn Thùng rác khi bạn muốn giải phóng dung lượng.</source>
        <translation>A cópia de segurança foi movida para o Lixo. Esvazie o Lixo quando quiser libertar o espaço.</translation>
    </message>
    <message>
        <source>Đang dọn Thùng rác…</source>
        <translation>A esvaziar o Lixo…</translation>
    </message>
    <message>
        <source>Đang có một thay đổi tệp khác chạy; hãy thử lại khi nó xong.</source>
        <translation>Está em curso outra alteração de ficheiros; tente novamente quando terminar.</translation>
    </message>
    <message>
        <source>Khác (%1)</source>
        <translation>Outros (%1)</translation>
    </message>
    <message>
        <source>Đã trong giỏ</source>
        <translation>No cesto</translation>
    </message>
    <message>
        <source>Thư mục</source>
        <translation>Pasta</translation>
    </message>
    <message>
        <source>Gói</source>
        <translation>Pacote</translation>
    </message>
    <message>
        <source>Tệp AppImage: gỡ = chuyển tệp vào Thùng rác.</source>
        <translation>Ficheiro AppImage: desinstalar move o ficheiro para o Lixo.</translation>
    </message>
    <message>
        <source>Thư mục ứng dụng: gỡ = chuyển cả thư mục vào Thùng rác.</source>
        <translation>Pasta de aplicação: desinstalar move a pasta inteira para o Lixo.</translation>
    </message>
    <message>
        <source>Flatpak %1: gỡ bằng Flatpak (không qua Thùng rác).</source>
        <translation>Flatpak %1: removido com o Flatpak (não passa pelo Lixo).</translation>
    </message>
    <message>
        <source>Gói %1 của hệ thống: Vantrel không tự gỡ. Lệnh gỡ: %2</source>
        <translation>Pacote do sistema %1: o Vantrel não o remove. Comando para o remover: %2</translation>
    </message>
    <message>
        <source>Snap %1: Vantrel không tự gỡ. Lệnh gỡ: %2</source>
        <translation>Snap %1: o Vantrel não o remove. Comando para o remover: %2</translation>
    </message>
    <message>
        <source>Không rõ cách cài: Vantrel không gỡ ứng dụng này.</source>
        <translation>Instalação desconhecida: o Vantrel não desinstala esta aplicação.</translation>
    </message>
    <message>
        <source>Ổ NGOÀI · %1</source>
        <translation>EXTERNA · %1</translation>
    </message>
    <message>
        <source>Mở cuối: </source>
        <translation>Última abertura: </translation>
    </message>
    <message>
        <source>Chưa đo đầy đủ</source>
        <translation>Medição incompleta</translation>
    </message>
    <message>
        <source>Tất cả</source>
        <translation>Todos</translation>
    </message>
    <message>
        <source>Chưa dùng (&gt;6 tháng)</source>
        <translation>Sem utilização (&gt;6 meses)</translation>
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
        <translation>Não foi possível pedir à aplicação que fechasse. Guarde os seus documentos, feche a aplicação e tente novamente.</translation>
    </message>
    <message>
        <source>Đang chờ %1 đóng. Nếu app hỏi lưu tài liệu, hãy hoàn tất trong app đó.</source>
        <translation>A aguardar que %1 feche. Se a aplicação pedir para guardar documentos, conclua isso na aplicação.</translation>
    </message>
    <message>
        <source>Đã yêu cầu %1 dừng; ứng dụng không thể hỏi lưu tài liệu nên dữ liệu chưa lưu có thể mất. Đang chờ ứng dụng đóng…</source>
        <translation>Foi pedido a %1 que parasse; a aplicação não pode pedir para guardar documentos, por isso o trabalho não guardado pode perder-se. A aguardar que a aplicação feche…</translation>
    </message>
    <message>
        <source>Chưa tiếp tục gỡ. Ứng dụng có thể vẫn đang chờ lưu tài liệu; hãy kiểm tra rồi thử lại.</source>
        <translation>A desinstalação não prosseguiu. A aplicação pode ainda estar à espera de guardar documentos; verifique-a e tente novamente.</translation>
    </message>
    <message>
        <source>Đã dừng chờ. Ứng dụng chưa bị gỡ; yêu cầu thoát đã gửi không thể thu hồi.</source>
        <translation>Espera interrompida. A aplicação não foi desinstalada; o pedido de fecho já enviado não pode ser retirado.</translation>
    </message>
    <message>
        <source>%1 đang chạy</source>
        <translation>%1 está em execução</translation>
    </message>
    <message>
        <source>Cần thoát ứng dụng trước khi gỡ. Thoát ngay? (dữ liệu chưa lưu trong ứng dụng có thể mất)</source>
        <translation>A aplicação tem de fechar antes de ser desinstalada. Fechar agora? (os dados não guardados na aplicação podem perder-se)</translation>
    </message>
    <message>
        <source>Thoát và tiếp tục…</source>
        <translation>Fechar e continuar…</translation>
    </message>
    <message>
        <source>Gỡ %1?</source>
        <translation>Desinstalar %1?</translation>
    </message>
    <message>
        <source>Gỡ</source>
        <translation>Desinstalar</translation>
    </message>
    <message>
        <source>Chuyển tệp liên quan</source>
        <translation>Mover ficheiros relacionados</translation>
    </message>
    <message>
        <source> %1 là một liên kết: chỉ liên kết vào Thùng rác, còn thư mục thật %2 vẫn giữ nguyên và không giải phóng chỗ.</source>
        <translation> %1 é uma ligação: só a ligação vai para o Lixo; a pasta real %2 fica como está e não é libertado espaço.</translation>
    </message>
    <message>
        <source>Đang gỡ %1…</source>
        <translation>A desinstalar %1…</translation>
    </message>
    <message>
        <source>Đang chuyển %1 vào Thùng rác…</source>
        <translation>A mover %1 para o Lixo…</translation>
    </message>
    <message>
        <source>Không gỡ được %1 bằng Flatpak. Dữ liệu liên quan chưa bị thay đổi. %2</source>
        <translation>Não foi possível desinstalar %1 com o Flatpak. Os dados relacionados não foram alterados. %2</translation>
    </message>
    <message>
        <source>Không gỡ được %1. Dữ liệu liên quan chưa bị thay đổi. Hãy mở ứng dụng trong Finder và kiểm tra quyền truy cập. %2</source>
        <translation>Não foi possível desinstalar %1. Os dados relacionados não foram alterados. Abra a pasta da aplicação no gestor de ficheiros e verifique as permissões. %2</translation>
    </message>
    <message>
        <source>Đây là dữ liệu đoán là còn sót — bạn đã xem lý do từng mục chưa? Vẫn lấy lại được từ Thùng rác.</source>
        <translation>Presume-se apenas que estes dados são restos — leu o motivo de cada item? Ainda podem ser recuperados do Lixo.</translation>
    </message>
    <message>
        <source>Chuyển</source>
        <translation>Mover</translation>
    </message>
    <message>
        <source>Đang chuyển dữ liệu còn sót vào Thùng rác…</source>
        <translation>A mover restos para o Lixo…</translation>
    </message>
    <message>
        <source>CÒN SÓT?</source>
        <translation>RESTO?</translation>
    </message>
    <message>
        <source>Application Support không khớp app nào đã cài — có thể còn sót sau khi gỡ.</source>
        <translation>Dados de aplicação que não correspondem a nenhuma aplicação instalada — podem ser restos de uma desinstalação.</translation>
    </message>
    <message>
        <source>Cache của app không còn cài.</source>
        <translation>Cache de uma aplicação que já não está instalada.</translation>
    </message>
    <message>
        <source>Tệp cài đặt của app không còn cài.</source>
        <translation>Definições de uma aplicação que já não está instalada.</translation>
    </message>
    <message>
        <source>Dữ liệu sandbox của app không còn cài — kiểm tra nếu app từng lưu tài liệu.</source>
        <translation>Dados de sandbox de uma aplicação que já não está instalada — verifique-os se a aplicação guardava documentos.</translation>
    </message>
    <message>
        <source>Trạng thái cửa sổ của app không còn cài.</source>
        <translation>Estado das janelas de uma aplicação que já não está instalada.</translation>
    </message>
    <message>
        <source>Dữ liệu &amp; cài đặt của app; mất khi gỡ (cài lại sẽ như mới).</source>
        <translation>Dados e definições da aplicação; perdem-se ao remover (uma reinstalação começa do zero).</translation>
    </message>
    <message>
        <source>Cache của app; xoá được khi đã gỡ app.</source>
        <translation>Cache da aplicação; pode ser eliminada depois de a aplicação ser desinstalada.</translation>
    </message>
    <message>
        <source>Log của app.</source>
        <translation>Registos da aplicação.</translation>
    </message>
    <message>
        <source>Dữ liệu sandbox của app — có thể chứa tài liệu tạo trong app, hãy kiểm tra.</source>
        <translation>Dados de sandbox da aplicação — podem conter documentos criados nela; verifique-os.</translation>
    </message>
    <message>
        <source>Tiến trình nền tự chạy khi đăng nhập của app; nên gỡ cùng app.</source>
        <translation>Processo em segundo plano da aplicação que arranca ao iniciar sessão; é melhor removê-lo juntamente com a aplicação.</translation>
    </message>
    <message>
        <source>Tệp cài đặt của app; chỉ có ích nếu cài lại.</source>
        <translation>Ficheiro de definições da aplicação; só é útil se reinstalar.</translation>
    </message>
    <message>
        <source>Cài đặt theo máy của app.</source>
        <translation>Definições da aplicação específicas deste computador.</translation>
    </message>
    <message>
        <source>Dữ liệu dùng chung giữa các app cùng hãng; bỏ chọn nếu còn app khác của hãng này.</source>
        <translation>Dados partilhados por aplicações de um mesmo fabricante; desmarque-os se ficar outra aplicação desse fabricante.</translation>
    </message>
    <message>
        <source>Trạng thái cửa sổ đã lưu.</source>
        <translation>Estado das janelas guardado.</translation>
    </message>
    <message>
        <source>Cookie/dữ liệu web của app.</source>
        <translation>Cookies/dados web da aplicação.</translation>
    </message>
    <message>
        <source>Dữ liệu WebKit của app.</source>
        <translation>Dados WebKit da aplicação.</translation>
    </message>
    <message>
        <source>Cookie của app.</source>
        <translation>Cookies da aplicação.</translation>
    </message>
    <message>
        <source>Vị trí của ứng dụng đã thay đổi.</source>
        <translation>A localização da aplicação mudou.</translation>
    </message>
    <message>
        <source>Flatpak vẫn còn thấy ứng dụng sau khi gỡ.</source>
        <translation>O Flatpak ainda encontra a aplicação depois de a desinstalar.</translation>
    </message>
    <message>
        <source>Không rõ ứng dụng được cài bằng cách nào.</source>
        <translation>Não se sabe como a aplicação foi instalada.</translation>
    </message>
    <message>
        <source>Không rõ</source>
        <translation>Desconhecido</translation>
    </message>
    <message>
        <source>Chọn</source>
        <translation>Escolher</translation>
    </message>
    <message>
        <source>Đã dừng tìm trùng lặp.</source>
        <translation>Procura de duplicados interrompida.</translation>
    </message>
    <message>
        <source>Không duyệt hết được thư mục (quá sâu hoặc thiếu tài nguyên); có thể còn bản trùng chưa tìm thấy.</source>
        <translation>Não foi possível percorrer a pasta inteira (demasiado profunda ou sem recursos); alguns duplicados podem não ter sido encontrados.</translation>
    </message>
    <message>
        <source>Mỗi nhóm cần giữ ít nhất một bản.</source>
        <translation>Cada grupo tem de manter pelo menos uma cópia.</translation>
    </message>
    <message>
        <source>Chuyển khoảng %1 vào Thùng rác. Kiểm tra lại bản giữ trước khi xử lý. Chỉ giải phóng chỗ sau khi dọn Thùng rác.</source>
        <translation>Move cerca de %1 para o Lixo. Verifique as cópias que mantém antes de prosseguir. O espaço só é libertado quando o Lixo for esvaziado.</translation>
    </message>
    <message>
        <source>Chuyển vào Thùng rác</source>
        <translation>Mover para o Lixo</translation>
    </message>
    <message>
        <source>Đang kiểm tra lại nội dung trước khi chuyển vào Thùng rác…</source>
        <translation>A verificar novamente o conteúdo antes de mover para o Lixo…</translation>
    </message>
    <message>
        <source>hệ thống</source>
        <translation>sistema</translation>
    </message>
    <message>
        <source>PID %1 · không phản hồi</source>
        <translation>PID %1 · não responde</translation>
    </message>
    <message>
        <source>

Dịch vụ hệ thống: macOS sẽ hỏi mật khẩu quản trị (Vantrel không thấy mật khẩu).
Lệnh sẽ chạy:
</source>
        <translation>

Serviço do sistema: o polkit pedirá uma palavra-passe de administrador (o Vantrel nunca a vê).
Comando a executar:
</translation>
    </message>
    <message>
        <source>Tắt</source>
        <translation>Desativar</translation>
    </message>
    <message>
        <source>
Dịch vụ sẽ dừng ngay và không tự chạy khi đăng nhập; bật lại được bất cứ lúc nào.</source>
        <translation>
O serviço para agora e deixa de arrancar ao iniciar sessão; pode voltar a ativá-lo a qualquer momento.</translation>
    </message>
    <message>
        <source>Bật</source>
        <translation>Ativar</translation>
    </message>
    <message>
        <source>Gỡ %1 khỏi Login Items?</source>
        <translation>Remover %1 das aplicações de arranque?</translation>
    </message>
    <message>
        <source>App không bị xoá, chỉ không tự mở khi đăng nhập. macOS có thể hỏi quyền Automation lần đầu.</source>
        <translation>A aplicação não é eliminada, apenas deixa de abrir ao iniciar sessão: a entrada é ocultada por uma cópia em ~/.config/autostart.</translation>
    </message>
    <message>
        <source>Buộc thoát</source>
        <translation>Forçar fecho</translation>
    </message>
    <message>
        <source>Thoát</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Buộc thoát ngay — dữ liệu chưa lưu sẽ mất.</source>
        <translation>Forçar o fecho agora — os dados não guardados perder-se-ão.</translation>
    </message>
    <message>
        <source>App sẽ được yêu cầu thoát (có thể hỏi lưu tài liệu).</source>
        <translation>Será pedido à aplicação que feche (pode pedir para guardar documentos).</translation>
    </message>
    <message>
        <source>Login Items</source>
        <translation>Aplicações de arranque</translation>
    </message>
    <message>
        <source>Launch Agents</source>
        <translation>Serviços em segundo plano</translation>
    </message>
    <message>
        <source>Ứng dụng treo</source>
        <translation>Aplicações que não respondem</translation>
    </message>
    <message>
        <source>Tiêu tốn tài nguyên</source>
        <translation>Maiores consumidores de recursos</translation>
    </message>
    <message>
        <source>Đã huỷ — không thay đổi gì.</source>
        <translation>Cancelado — nada foi alterado.</translation>
    </message>
    <message>
        <source>Đã tắt %1 (không tự chạy lại khi khởi động).</source>
        <translation>%1 desativado (não voltará a iniciar no arranque).</translation>
    </message>
    <message>
        <source>Đã tắt %1.</source>
        <translation>%1 desativado.</translation>
    </message>
    <message>
        <source>Đã bật lại %1.</source>
        <translation>%1 reativado.</translation>
    </message>
    <message>
        <source>Không thực hiện được %1: %2. Có thể sao chép lệnh và tự chạy trong Terminal.</source>
        <translation>Não foi possível alterar %1: %2. Pode copiar o comando e executá-lo num terminal.</translation>
    </message>
    <message>
        <source>Chưa hoàn tất thay đổi %1. Một phần cài đặt có thể đã được áp dụng; hãy kiểm tra trạng thái vừa tải lại.</source>
        <translation>A alteração de %1 não foi concluída. Parte dela pode ter sido aplicada; verifique o estado acabado de recarregar.</translation>
    </message>
    <message>
        <source>Gỡ lỗi: %1 — dùng System Settings → Login Items.</source>
        <translation>A remoção falhou: %1 — utilize as definições de aplicações de arranque do seu ambiente de trabalho.</translation>
    </message>
    <message>
        <source>Đã gỡ %1 khỏi Login Items (app vẫn còn).</source>
        <translation>%1 removido das aplicações de arranque (a aplicação continua instalada).</translation>
    </message>
    <message>
        <source>Đã yêu cầu %1 dừng; ứng dụng không thể hỏi lưu tài liệu nên dữ liệu chưa lưu có thể mất.</source>
        <translation>Foi pedido a %1 que parasse; não pode pedir para guardar os documentos, por isso o trabalho não guardado pode perder-se.</translation>
    </message>
    <message>
        <source>Đã chép lệnh</source>
        <translation>Comando copiado</translation>
    </message>
    <message>
        <source>Sao chép lệnh sudo</source>
        <translation>Copiar comando sudo</translation>
    </message>
    <message>
        <source>SSH agent — git/ssh cần để dùng khoá.</source>
        <translation>Agente SSH — o git/ssh precisam dele para usar as suas chaves.</translation>
    </message>
    <message>
        <source>Cho phép truy cập không giám sát; tắt nếu không cần người khác điều khiển máy.</source>
        <translation>Permite acesso não assistido; desative, a menos que outras pessoas precisem de controlar este computador.</translation>
    </message>
    <message>
        <source>Chưa phân loại — tra tên trước khi tắt.</source>
        <translation>Não classificado — pesquise o nome antes de o desativar.</translation>
    </message>
    <message>
        <source>Chip</source>
        <translation>Chip</translation>
    </message>
    <message>
        <source>%1 (%2 hiệu năng + %3 tiết kiệm)</source>
        <translation>%1 (%2 de desempenho + %3 de eficiência)</translation>
    </message>
    <message>
        <source>Nhân CPU</source>
        <translation>Núcleos da CPU</translation>
    </message>
    <message>
        <source>Bộ nhớ</source>
        <translation>Memória</translation>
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
        <translation>Ecrã</translation>
    </message>
    <message>
        <source>Đang sạc</source>
        <translation>A carregar</translation>
    </message>
    <message>
        <source>Cắm sạc, không sạc</source>
        <translation>Ligado à corrente, sem carregar</translation>
    </message>
    <message>
        <source>Dùng pin</source>
        <translation>Com bateria</translation>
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
        <translation>Capacidade máxima</translation>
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
        <translation>Morno</translation>
    </message>
    <message>
        <source>Nóng</source>
        <translation>Quente</translation>
    </message>
    <message>
        <source>Rất nóng</source>
        <translation>Muito quente</translation>
    </message>
    <message>
        <source>Nguy cấp</source>
        <translation>Crítico</translation>
    </message>
    <message>
        <source>Cảnh báo</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>Đã hơn 1 tuần chưa khởi động lại — nên restart để giải phóng bộ nhớ và áp dụng cập nhật.</source>
        <translation>Sem reiniciar há mais de uma semana — reinicie para libertar memória e aplicar atualizações.</translation>
    </message>
    <message>
        <source>Ổn — không cần khởi động lại.</source>
        <translation>Tudo bem — não é preciso reiniciar.</translation>
    </message>
    <message>
        <source> Restart cũng giải phóng %1 swap trên ổ.</source>
        <translation> Reiniciar também liberta %1 de swap no disco.</translation>
    </message>
    <message>
        <source>Swap đang chiếm %1 trên ổ — khởi động lại để giải phóng.</source>
        <translation>O swap ocupa %1 no disco — reinicie para o libertar.</translation>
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
        <translation>livre / %1</translation>
    </message>
    <message>
        <source>ÁP LỰC: %1</source>
        <translation>PRESSÃO: %1</translation>
    </message>
    <message>
        <source>Swap: %1 trên ổ · đang dùng %2</source>
        <translation>Swap: %1 no disco · %2 em utilização</translation>
    </message>
    <message>
        <source>Swap lớn: RAM thiếu nên macOS ghi ra ổ. Không xoá tay được — khởi động lại máy để giải phóng, hoặc thoát ứng dụng nặng ở %1 → %2.</source>
        <translation>Swap grande: a memória ficou insuficiente, por isso o Linux escreveu-a no disco. Não pode ser eliminado manualmente — reinicie o computador para o libertar ou feche aplicações pesadas em %1 → %2.</translation>
    </message>
    <message>
        <source>Cần giải phóng RAM: thoát ứng dụng ở trang %1 → %2.</source>
        <translation>Para libertar memória, feche aplicações na página %1 → %2.</translation>
    </message>
    <message>
        <source>Rảnh %1%</source>
        <translation>Inativa %1%</translation>
    </message>
    <message>
        <source>Load trung bình: %1 · %2 · %3 (1/5/15 phút, %4 lõi)</source>
        <translation>Carga média: %1 · %2 · %3 (1/5/15 minutos, %4 núcleos)</translation>
    </message>
    <message>
        <source>NHIỆT: %1</source>
        <translation>TÉRMICO: %1</translation>
    </message>
    <message>
        <source>Không đọc được cảm biến — hiện trạng thái nhiệt của macOS.</source>
        <translation>Não foi possível ler nenhum sensor — a mostrar o estado térmico do sistema.</translation>
    </message>
    <message>
        <source>Nhiệt độ = cao nhất các cảm biến lõi CPU. Xanh &lt;80°C · vàng 80–90 · đỏ ≥90. macOS: %1.</source>
        <translation>Temperatura = o sensor de núcleo da CPU mais alto. Verde &lt;80°C · amarelo 80–90 · vermelho ≥90. Sistema: %1.</translation>
    </message>
    <message>
        <source>Đang dọn…</source>
        <translation>A esvaziar…</translation>
    </message>
    <message>
        <source>Chưa đọc đầy đủ</source>
        <translation>Leitura incompleta</translation>
    </message>
    <message>
        <source>Đang tính…</source>
        <translation>A medir…</translation>
    </message>
    <message>
        <source>Trống</source>
        <translation>Vazio</translation>
    </message>
    <message>
        <source>%1 dùng · %2 trống</source>
        <translation>%1 usados · %2 livres</translation>
    </message>
    <message>
        <source>Không tháo được %1: %2 (có app đang dùng ổ?)</source>
        <translation>Não foi possível ejetar %1: %2 (alguma aplicação está a utilizar a unidade?)</translation>
    </message>
    <message>
        <source>Đã tháo %1.</source>
        <translation>%1 ejetado.</translation>
    </message>
    <message>
        <source>Ổ đĩa sắp đầy</source>
        <translation>Disco quase cheio</translation>
    </message>
    <message>
        <source>Ổ đĩa còn ít chỗ</source>
        <translation>Pouco espaço em disco</translation>
    </message>
    <message>
        <source>%1 còn %2 trống (%3%). Bấm để mở Dọn dẹp.</source>
        <translation>%1 tem %2 livres (%3%). Clique para abrir a Limpeza.</translation>
    </message>
    <message>
        <source>Đã đến lúc dọn Thùng rác!</source>
        <translation>Está na hora de esvaziar o Lixo!</translation>
    </message>
    <message>
        <source>Thùng rác đang chiếm %1, vượt giới hạn %2 GB bạn đặt.</source>
        <translation>O Lixo ocupa %1, acima do limite de %2 GB que definiu.</translation>
    </message>
    <message>
        <source>Đã lâu chưa kiểm tra ổ đĩa</source>
        <translation>Disco não verificado há algum tempo</translation>
    </message>
    <message>
        <source>Lần quét gần nhất cách đây %1 ngày. Bấm để xem dung lượng tăng ở đâu.</source>
        <translation>A última análise foi há %1 dias. Clique para ver onde o espaço aumentou.</translation>
    </message>
    <message>
        <source>CPU rất nóng</source>
        <translation>CPU muito quente</translation>
    </message>
    <message>
        <source>CPU nóng</source>
        <translation>CPU quente</translation>
    </message>
    <message>
        <source>Nhiệt độ CPU %1°C. Bấm để xem ứng dụng dùng nhiều tài nguyên.</source>
        <translation>Temperatura da CPU: %1°C. Clique para ver as aplicações que mais utilizam recursos.</translation>
    </message>
    <message>
        <source>%1 còn %2 trống / %3.</source>
        <translation>%1 tem %2 livres de %3.</translation>
    </message>
    <message>
        <source>Thoát %1?</source>
        <translation>Fechar %1?</translation>
    </message>
    <message>
        <source>Xoá VĨNH VIỄN nội dung:
</source>
        <translation>Eliminar PERMANENTEMENTE o conteúdo de:
</translation>
    </message>
    <message>
        <source>
Không lấy lại được.</source>
        <translation>
Esta ação não pode ser anulada.</translation>
    </message>
    <message>
        <source>Xoá vĩnh viễn</source>
        <translation>Eliminar permanentemente</translation>
    </message>
    <message>
        <source>Tháo %1?</source>
        <translation>Ejetar %1?</translation>
    </message>
    <message>
        <source>%1 trống / %2</source>
        <translation>%1 livres / %2</translation>
    </message>
    <message>
        <source>%1 trống · áp lực %2</source>
        <translation>%1 livre · pressão %2</translation>
    </message>
    <message>
        <source>Swap %1 trên ổ — restart để giải phóng</source>
        <translation>Swap de %1 no disco — reinicie para o libertar</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>%1% tải</source>
        <translation>%1% de carga</translation>
    </message>
    <message>
        <source> — nên khởi động lại</source>
        <translation> — reinício recomendado</translation>
    </message>
    <message>
        <source>↓ %1   ↑ %2</source>
        <translation>↓ %1   ↑ %2</translation>
    </message>
    <message>
        <source>Chưa quét rác</source>
        <translation>Ainda sem análise</translation>
    </message>
    <message>
        <source>Dọn tới %1 rác an toàn</source>
        <translation>Até %1 de lixo seguro para limpar</translation>
    </message>
    <message>
        <source>
---
Tạo bởi Vantrel. Mức AN TOÀN: xoá nội dung vĩnh viễn; CÂN NHẮC: chỉ chuyển vào Thùng rác; KHÔNG XOÁ: khoá.
</source>
        <translation>
---
Criado pelo Vantrel. Nível SEGURO: conteúdo eliminado permanentemente; REVER: apenas movido para o Lixo; NÃO ELIMINAR: bloqueado.
</translation>
    </message>
    <message>
        <source># Báo cáo Vantrel — %1

</source>
        <translation># Relatório do Vantrel — %1

</translation>
    </message>
    <message>
        <source>## Ổ đĩa

- %1: %2 dùng / %3, trống %4
</source>
        <translation>## Disco

- %1: %2 usados / %3, %4 livres
</translation>
    </message>
    <message>
        <source>- Cập nhật dung lượng: %1
</source>
        <translation>- Espaço atualizado: %1
</translation>
    </message>
    <message>
        <source>Chưa đo</source>
        <translation>Não medido</translation>
    </message>
    <message>
        <source>- Các phần dưới được thu thập ở những thời điểm riêng, không phải một ảnh chụp đồng thời.
</source>
        <translation>- As secções abaixo foram recolhidas em momentos diferentes, não como um único instantâneo.
</translation>
    </message>
    <message>
        <source>- Thay đổi dung lượng trống %1 ngày: %2%3
</source>
        <translation>- Variação do espaço livre em %1 dias: %2%3
</translation>
    </message>
    <message>
        <source>- %1 (%2): trống %3 / %4
</source>
        <translation>- %1 (%2): %3 livres / %4
</translation>
    </message>
    <message>
        <source>
## Phân loại theo quy tắc</source>
        <translation>
## Classificação por regra</translation>
    </message>
    <message>
        <source> (chưa quét)</source>
        <translation> (não analisado)</translation>
    </message>
    <message>
        <source> (quét %1, ngưỡng ≥ %2 MB)</source>
        <translation> (analisado %1, limite ≥ %2 MB)</translation>
    </message>
    <message>
        <source>

| Mức | Tổng |
|---|---|
</source>
        <translation>

| Nível | Total |
|---|---|
</translation>
    </message>
    <message>
        <source>Chưa quét</source>
        <translation>Não analisado</translation>
    </message>
    <message>
        <source>
### %1

| Đường dẫn | Dung lượng | Lý do |
|---|---|---|
</source>
        <translation>
### %1

| Caminho | Tamanho | Motivo |
|---|---|---|
</translation>
    </message>
    <message>
        <source> (còn sót?)</source>
        <translation> (resto?)</translation>
    </message>
    <message>
        <source>
## Tệp lớn
</source>
        <translation>
## Ficheiros grandes
</translation>
    </message>
    <message>
        <source>Đang quét lại; phần dưới là kết quả trước đó nếu có.
</source>
        <translation>A analisar novamente; abaixo está o resultado anterior, se existir.
</translation>
    </message>
    <message>
        <source>Quét thất bại, chưa có kết quả mới.
</source>
        <translation>A análise falhou; ainda não há resultado novo.
</translation>
    </message>
    <message>
        <source>Chưa quét.
</source>
        <translation>Não analisado.
</translation>
    </message>
    <message>
        <source>Quét: %1 · ngưỡng ≥ %2 MB · trong thư mục cá nhân, bỏ ~/Library.
</source>
        <translation>Analisado: %1 · limite ≥ %2 MB · na pasta pessoal, sem o Lixo.
</translation>
    </message>
    <message>
        <source>Quét chưa đầy đủ; một số thư mục có thể thiếu quyền đọc.
</source>
        <translation>Análise incompleta; algumas pastas podem não ter permissão de leitura.
</translation>
    </message>
    <message>
        <source>Không tìm thấy tệp trong phạm vi quét này.
</source>
        <translation>Nenhum ficheiro encontrado nesta análise.
</translation>
    </message>
    <message>
        <source>Top 20 của kết quả quét, không áp dụng bộ lọc đang xem.

| Tệp | Dung lượng | Mở cuối |
|---|---|---|
</source>
        <translation>Os 20 maiores do resultado da análise, sem os filtros do ecrã.

| Ficheiro | Tamanho | Última abertura |
|---|---|---|
</translation>
    </message>
    <message>
        <source>
## Ứng dụng
</source>
        <translation>
## Aplicações
</translation>
    </message>
    <message>
        <source>Đang đọc lại; phần dưới là kết quả trước đó nếu có.
</source>
        <translation>A ler novamente; abaixo está o resultado anterior, se existir.
</translation>
    </message>
    <message>
        <source>Chưa đọc danh sách.
</source>
        <translation>A lista não foi lida.
</translation>
    </message>
    <message>
        <source>Đọc danh sách: %1. Bao gồm kết quả trên mọi ổ đã đọc, không áp dụng bộ lọc giao diện.
</source>
        <translation>Lista lida: %1. Inclui resultados de todas as unidades lidas, sem os filtros do ecrã.
</translation>
    </message>
    <message>
        <source>- Một số dung lượng chưa đo đầy đủ; tổng có thể thiếu.
</source>
        <translation>- Alguns tamanhos não foram totalmente medidos; o total pode estar subestimado.
</translation>
    </message>
    <message>
        <source>
## Giỏ chờ xoá (%1)

</source>
        <translation>
## Cesto de eliminação (%1)

</translation>
    </message>
    <message>
        <source>Đọc được</source>
        <translation>Legível</translation>
    </message>
    <message>
        <source>Chưa đọc được hoặc không tồn tại</source>
        <translation>Ainda não legível ou não existe</translation>
    </message>
    <message>
        <source>Xem Thùng rác…</source>
        <translation>Ver Lixo…</translation>
    </message>
    <message>
        <source>Bỏ qua</source>
        <translation>Ignorar</translation>
    </message>
    <message>
        <source>Đang xử lý dữ liệu</source>
        <translation>A processar dados</translation>
    </message>
    <message>
        <source>Hãy đợi tác vụ hoàn tất trước khi thoát Vantrel.</source>
        <translation>Aguarde que a tarefa termine antes de sair do Vantrel.</translation>
    </message>
    <message>
        <source>Ngôn ngữ</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>Theo hệ thống</source>
        <translation>Seguir o sistema</translation>
    </message>
    <message>
        <source>Áp dụng khi mở lại app</source>
        <translation>Aplica-se quando a aplicação for reaberta</translation>
    </message>
    <message>
        <source>Thư mục cha</source>
        <translation>Pasta superior</translation>
    </message>
    <message>
        <source>Làm mới</source>
        <translation>Atualizar</translation>
    </message>
    <message>
        <source>Không có trình quản lý tệp nào mở được %1.</source>
        <translation>Nenhum gestor de ficheiros conseguiu mostrar %1.</translation>
    </message>
    <message>
        <source>Cảnh báo nền (menu bar)</source>
        <translation>Alertas em segundo plano (área de notificação)</translation>
    </message>
    <message>
        <source>Kiểm tra 60 giây/lần</source>
        <translation>Verifica a cada 60 segundos</translation>
    </message>
    <message>
        <source>Thông báo đang bị macOS chặn</source>
        <translation>As notificações estão bloqueadas pelo ambiente de trabalho</translation>
    </message>
    <message>
        <source>Các tuỳ chọn bên dưới vẫn được lưu. Cho phép Vantrel gửi thông báo trong Cài đặt hệ thống để nhận cảnh báo.</source>
        <translation>As opções abaixo continuam guardadas. Permita que o Vantrel envie notificações nas definições de notificações do seu ambiente de trabalho para receber alertas.</translation>
    </message>
    <message>
        <source>Cho phép thông báo để nhận cảnh báo ổ đầy và lời nhắc bạn đã bật. Bạn có thể đổi lựa chọn bất cứ lúc nào.</source>
        <translation>Permita notificações para receber os alertas de disco cheio e os lembretes que ativou. Pode alterar isto a qualquer momento.</translation>
    </message>
    <message>
        <source>Cho phép thông báo…</source>
        <translation>Permitir notificações…</translation>
    </message>
    <message>
        <source>Đã cho phép thông báo</source>
        <translation>Notificações permitidas</translation>
    </message>
    <message>
        <source>Ổ đĩa đã đầy</source>
        <translation>Disco cheio</translation>
    </message>
    <message>
        <source>Cảnh báo khi trống &lt; %1%</source>
        <translation>Avisar quando livre &lt; %1%</translation>
    </message>
    <message>
        <source>Nghiêm trọng khi &lt; %1%</source>
        <translation>Crítico quando &lt; %1%</translation>
    </message>
    <message>
        <source>hoặc &lt; %1 GB</source>
        <translation>ou &lt; %1 GB</translation>
    </message>
    <message>
        <source>Nhắc quét lại khi đã lâu chưa kiểm tra</source>
        <translation>Lembrar de analisar novamente ao fim de algum tempo</translation>
    </message>
    <message>
        <source>Sau %1 ngày</source>
        <translation>Após %1 dias</translation>
    </message>
    <message>
        <source>Thùng rác quá đầy (kiểm tra 5 phút/lần)</source>
        <translation>Lixo demasiado cheio (verificado a cada 5 minutos)</translation>
    </message>
    <message>
        <source>Báo khi Thùng rác &gt; %1 GB</source>
        <translation>Alertar quando o Lixo &gt; %1 GB</translation>
    </message>
    <message>
        <source>Nhiệt độ CPU (báo khi 3 lần đọc liên tiếp vượt ngưỡng, im 30 phút trừ khi lên đỏ)</source>
        <translation>Temperatura da CPU (alerta após 3 leituras seguidas acima do limite, depois silêncio durante 30 minutos, a menos que fique vermelha)</translation>
    </message>
    <message>
        <source>Cảnh báo ≥ %1°C</source>
        <translation>Aviso ≥ %1°C</translation>
    </message>
    <message>
        <source>Nghiêm trọng ≥ %1°C</source>
        <translation>Crítico ≥ %1°C</translation>
    </message>
    <message>
        <source>Mở cùng máy</source>
        <translation>Abrir ao iniciar sessão</translation>
    </message>
    <message>
        <source>Không đặt được (app ký ad-hoc có thể bị chặn): %1</source>
        <translation>Não foi possível alterar (uma aplicação com assinatura ad hoc pode estar bloqueada): %1</translation>
    </message>
    <message>
        <source>Đã bật mở cùng máy.</source>
        <translation>Abrir ao iniciar sessão está ativado.</translation>
    </message>
    <message>
        <source>Đã tắt (hoặc chờ duyệt trong System Settings → Login Items).</source>
        <translation>Desativado (ou ainda não está na lista de arranque automático).</translation>
    </message>
    <message>
        <source>Chế độ:</source>
        <translation>Modo:</translation>
    </message>
    <message>
        <source>Đơn giản</source>
        <translation>Simples</translation>
    </message>
    <message>
        <source>Chuyên sâu</source>
        <translation>Detalhado</translation>
    </message>
    <message>
        <source>Đơn giản: không tự quét khi mở app. Chuyên sâu: quét toàn bộ lần đầu và hiện đủ công cụ.</source>
        <translation>Simples: nenhuma análise automática ao abrir a aplicação. Detalhado: uma análise completa na primeira vez, com todas as ferramentas visíveis.</translation>
    </message>
    <message>
        <source>Bản đồ dung lượng:</source>
        <translation>Mapa de espaço:</translation>
    </message>
    <message>
        <source>Biểu đồ vòng</source>
        <translation>Gráfico em anel</translation>
    </message>
    <message>
        <source>Dạng ô (treemap)</source>
        <translation>Mapa de árvore</translation>
    </message>
    <message>
        <source>Ngôn ngữ:</source>
        <translation>Idioma:</translation>
    </message>
    <message>
        <source>Ngôn ngữ đã chọn sẽ áp dụng khi mở lại Vantrel.</source>
        <translation>O idioma escolhido aplica-se quando o Vantrel for aberto novamente.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Ngôn ngữ sẽ áp dụng khi mở lại app</source>
        <translation>O idioma será aplicado quando a aplicação for reaberta</translation>
    </message>
    <message>
        <source>Đang xử lý dữ liệu. Hãy đợi tác vụ hoàn tất trước khi khởi động lại Vantrel.</source>
        <translation>A processar dados. Aguarde que a tarefa termine antes de reiniciar o Vantrel.</translation>
    </message>
    <message>
        <source>Khởi động lại Vantrel để đổi ngôn ngữ?</source>
        <translation>Reiniciar o Vantrel para mudar o idioma?</translation>
    </message>
    <message>
        <source>Khởi động lại</source>
        <translation>Reiniciar</translation>
    </message>
    <message>
        <source>Kiểm tra quyền truy cập</source>
        <translation>Verificação de acesso</translation>
    </message>
    <message>
        <source>Kết quả dưới đây chỉ áp dụng cho các thư mục được thử đọc. macOS có thể bảo vệ riêng Mail, Safari và dữ liệu ứng dụng khác.</source>
        <translation>Os resultados abaixo aplicam-se apenas às pastas testadas: a pasta pessoal, a cache partilhada (~/.cache) e o Lixo (~/.local/share/Trash). Outras pastas podem ter permissões próprias.</translation>
    </message>
    <message>
        <source>Đang kiểm tra…</source>
        <translation>A verificar…</translation>
    </message>
    <message>
        <source>Kiểm tra lại</source>
        <translation>Verificar novamente</translation>
    </message>
    <message>
        <source>Cấp quyền chỉ cho phép kiểm tra; không tự xoá tệp. Sau khi đổi quyền trong macOS, có thể cần mở lại ứng dụng.</source>
        <translation>A verificação apenas lê; não elimina nada. Depois de alterar as permissões de uma pasta, clique em Verificar novamente.</translation>
    </message>
    <message>
        <source>Vantrel không thu thập, không lưu trữ ngoài máy và không chia sẻ dữ liệu cá nhân của bạn.

• Ứng dụng chỉ dùng Internet để kiểm tra bản cập nhật mới. Bạn có thể tắt trong Cài đặt → Chung; khi tắt, ứng dụng không kết nối Internet. Không có phân tích (analytics), quảng cáo hay SDK bên thứ ba.
• Việc quét thư mục, tính dung lượng và gợi ý dọn dẹp chạy hoàn toàn trên máy của bạn, chỉ trong thư mục bạn đã cấp quyền.
• Dữ liệu duy nhất app lưu là lịch sử dung lượng trống của ổ đĩa (thời điểm, dung lượng trống/tổng) và tuỳ chọn giao diện, lưu cục bộ trong vùng dữ liệu riêng của app. Gỡ app sẽ xoá các dữ liệu này.
• Tệp chỉ bị xoá hoặc chuyển vào Thùng rác khi bạn xác nhận. Quyền truy cập thư mục có thể thu hồi bất cứ lúc nào trong System Settings.</source>
        <translation>O Vantrel não recolhe, não armazena fora do seu computador nem partilha os seus dados pessoais.

• Esta versão do Vantrel nunca se liga à Internet: não procura atualizações, e não há análises de utilização, anúncios nem SDK de terceiros.
• A análise de pastas, a medição de tamanhos e as sugestões de limpeza são feitas inteiramente no seu computador, apenas nas pastas que a sua conta pode ler.
• O que a aplicação guarda no seu computador: o histórico do espaço livre do disco (hora, espaço livre/total) e o histórico de análises (os tamanhos de algumas pastas pessoais após cada análise) em ~/.local/share/Vantrel; as preferências e os caminhos dos itens do cesto de eliminação e das cópias de segurança mantidas quando uma pasta foi movida para uma unidade externa, em ~/.config/Vantrel/Vantrel.ini. Desinstalar a aplicação não remove estes ficheiros; pode eliminá-los manualmente.
• Os ficheiros só são eliminados ou movidos para o Lixo quando confirma. A leitura das pastas segue as respetivas permissões de ficheiros, que pode alterar a qualquer momento.</translation>
    </message>
    <message>
        <source>Chính sách riêng tư</source>
        <translation>Privacidade</translation>
    </message>
    <message>
        <source>Mở trang web</source>
        <translation>Abrir sítio web</translation>
    </message>
    <message>
        <source>Đóng</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Cài đặt</source>
        <translation>Definições</translation>
    </message>
    <message>
        <source>Chung</source>
        <translation>Geral</translation>
    </message>
    <message>
        <source>Thông báo</source>
        <translation>Notificações</translation>
    </message>
    <message>
        <source>Quyền truy cập</source>
        <translation>Acesso</translation>
    </message>
    <message>
        <source>Riêng tư</source>
        <translation>Privacidade</translation>
    </message>
    <message>
        <source>Mạng</source>
        <translation>Rede</translation>
    </message>
    <message>
        <source>Dọn Thùng rác</source>
        <translation>Esvaziar Lixo</translation>
    </message>
    <message>
        <source>Thiết bị kết nối</source>
        <translation>Dispositivos ligados</translation>
    </message>
    <message>
        <source>Mở Vantrel</source>
        <translation>Abrir o Vantrel</translation>
    </message>
    <message>
        <source>Cài đặt cảnh báo</source>
        <translation>Definições de alertas</translation>
    </message>
    <message>
        <source>Thoát hẳn</source>
        <translation>Sair completamente</translation>
    </message>
    <message>
        <source>Tự động kiểm tra cập nhật</source>
        <translation>Procurar atualizações automaticamente</translation>
    </message>
    <message>
        <source>Vantrel chỉ dùng Internet để kiểm tra bản cập nhật mới. Tắt tuỳ chọn này, ứng dụng sẽ không kết nối Internet.</source>
        <translation>O Vantrel utiliza a Internet apenas para procurar novas atualizações. Com esta opção desativada, a aplicação não se liga à Internet.</translation>
    </message>
    <message>
        <source>Kiểm tra cập nhật…</source>
        <translation>Procurar atualizações…</translation>
    </message>
    <message>
        <source>Quay lại</source>
        <translation>Voltar</translation>
    </message>
    <message>
        <source>CHƯA XÁC ĐỊNH</source>
        <translation>NÃO IDENTIFICADO</translation>
    </message>
    <message>
        <source>TẠM KHOÁ</source>
        <translation>BLOQUEADO POR AGORA</translation>
    </message>
    <message>
        <source>Đang được dùng — chưa thể chọn.</source>
        <translation>Em utilização — ainda não pode ser selecionado.</translation>
    </message>
    <message>
        <source>Vì sao nhóm này được xếp như vậy:</source>
        <translation>Porque é que este grupo está classificado assim:</translation>
    </message>
    <message>
        <source>Backup đang giữ trên ổ chính</source>
        <translation>Cópias de segurança mantidas no disco principal</translation>
    </message>
    <message>
        <source>Chưa giải phóng dung lượng; giữ backup cho tới khi đã dùng thử ứng dụng.</source>
        <translation>Ainda não foi libertado espaço; mantenha a cópia de segurança até experimentar as suas aplicações.</translation>
    </message>
    <message>
        <source>Mở backup</source>
        <translation>Ver cópia de segurança</translation>
    </message>
    <message>
        <source>Mở bản sao</source>
        <translation>Ver cópia</translation>
    </message>
    <message>
        <source>Dọn backup…</source>
        <translation>Limpar cópia de segurança…</translation>
    </message>
    <message>
        <source>Kết quả</source>
        <translation>Resultado</translation>
    </message>
    <message>
        <source>Không có thông tin kết quả.</source>
        <translation>Sem informações de resultado.</translation>
    </message>
    <message>
        <source>Xong</source>
        <translation>Concluído</translation>
    </message>
    <message>
        <source>Chọn tất cả được phép</source>
        <translation>Selecionar todos os permitidos</translation>
    </message>
    <message>
        <source>Bỏ chọn</source>
        <translation>Desmarcar</translation>
    </message>
    <message>
        <source>Chưa có gì bị xoá. Trước khi xoá luôn có danh sách chính xác các mục để xem lại và xác nhận.</source>
        <translation>Nada foi eliminado. Antes de qualquer eliminação, há sempre uma lista exata dos itens para rever e confirmar.</translation>
    </message>
    <message>
        <source>Xoá vĩnh viễn các mục bạn đã bỏ vào Thùng rác; không thể tạo lại hoặc khôi phục từ Thùng rác.</source>
        <translation>Elimina permanentemente os itens que colocou no Lixo; não podem ser recriados nem restaurados a partir do Lixo.</translation>
    </message>
    <message>
        <source>Xem và chọn</source>
        <translation>Rever e selecionar</translation>
    </message>
    <message>
        <source>Dữ liệu được bảo vệ</source>
        <translation>Dados protegidos</translation>
    </message>
    <message>
        <source>Chưa kiểm tra được</source>
        <translation>Ainda não foi possível verificar</translation>
    </message>
    <message>
        <source>Lần tìm này không thấy mục nào. Điều đó chưa đủ để kết luận máy sạch, vì có thể một số thư mục chưa được cấp quyền đọc.</source>
        <translation>Esta procura não encontrou itens. Isso não basta para concluir que o computador está limpo, pois algumas pastas podem não ter recebido acesso de leitura.</translation>
    </message>
    <message>
        <source>Không có mục nào</source>
        <translation>Nenhum item</translation>
    </message>
    <message>
        <source>• %1 (%2) — %3</source>
        <translation>• %1 (%2) — %3</translation>
    </message>
    <message>
        <source>Bộ nhớ đệm, nhật ký và dữ liệu tạm mà macOS hoặc ứng dụng tự tạo lại khi cần.</source>
        <translation>Caches, registos e dados temporários que o sistema ou as aplicações recriam sozinhos quando necessário.</translation>
    </message>
    <message>
        <source>Xoá xong không mất tài liệu cá nhân, nhưng ứng dụng có thể chậm hơn một lần đầu khi tạo lại. Nội dung bị xoá vĩnh viễn, không lấy lại từ Thùng rác.</source>
        <translation>Eliminá-los não apaga documentos pessoais, mas as aplicações podem ficar mais lentas na primeira vez enquanto os recriam. O conteúdo é eliminado permanentemente e não pode ser restaurado a partir do Lixo.</translation>
    </message>
    <message>
        <source>Cần xem lại</source>
        <translation>Requer revisão</translation>
    </message>
    <message>
        <source>Dữ liệu có thể còn hữu ích, ví dụ bản sao lưu thiết bị hoặc dữ liệu công cụ lập trình.</source>
        <translation>Dados que ainda podem ser úteis, como cópias de segurança de dispositivos ou dados de ferramentas de desenvolvimento.</translation>
    </message>
    <message>
        <source>Chỉ chuyển vào Thùng rác, có thể lấy lại. Nên xem từng mục trước khi quyết định.</source>
        <translation>Apenas movidos para o Lixo, por isso podem ser restaurados. Reveja cada item antes de decidir.</translation>
    </message>
    <message>
        <source>Được bảo vệ</source>
        <translation>Protegido</translation>
    </message>
    <message>
        <source>Dữ liệu hệ thống hoặc ứng dụng cần để hoạt động.</source>
        <translation>Dados de que o sistema ou as aplicações precisam para funcionar.</translation>
    </message>
    <message>
        <source>Vantrel không cho xoá các mục này.</source>
        <translation>O Vantrel não permite eliminar estes itens.</translation>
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
        <translation>Porquê?</translation>
    </message>
    <message>
        <source>Ổ đĩa còn %1 trống</source>
        <translation>%1 livres no disco</translation>
    </message>
    <message>
        <source>Đã dùng %1 trên tổng %2.</source>
        <translation>%1 usados de %2.</translation>
    </message>
    <message>
        <source>Đang tìm…</source>
        <translation>A procurar…</translation>
    </message>
    <message>
        <source>Tìm lại</source>
        <translation>Procurar novamente</translation>
    </message>
    <message>
        <source>Tìm những gì đang chiếm chỗ</source>
        <translation>Descobrir o que ocupa espaço</translation>
    </message>
    <message>
        <source>Đã thấy %1 có thể tạo lại, đang tìm tiếp…</source>
        <translation>Já há %1 de dados recriáveis; ainda a procurar…</translation>
    </message>
    <message>
        <source>Việc này chỉ đọc dung lượng, chưa xoá gì.</source>
        <translation>Isto apenas lê tamanhos; nada é eliminado.</translation>
    </message>
    <message>
        <source>Chỉ để xem. Vantrel không cho xoá các mục này.</source>
        <translation>Apenas para visualização. O Vantrel não permite eliminar estes itens.</translation>
    </message>
    <message>
        <source>Chọn các mục muốn xử lý. Chưa mục nào được chọn sẵn.</source>
        <translation>Selecione os itens a processar. Nada está selecionado de antemão.</translation>
    </message>
    <message>
        <source>Chọn mục để tiếp tục</source>
        <translation>Selecione itens para continuar</translation>
    </message>
    <message>
        <source>Các mục dưới đây được chuyển vào Thùng rác và có thể lấy lại. Dung lượng chỉ được giải phóng khi dọn Thùng rác.</source>
        <translation>Os itens abaixo são movidos para o Lixo e podem ser restaurados. O espaço só é libertado quando o Lixo for esvaziado.</translation>
    </message>
    <message>
        <source>Nội dung Thùng rác đã chọn sẽ bị xoá vĩnh viễn. Không khôi phục được từ Thùng rác.</source>
        <translation>O conteúdo do Lixo selecionado será eliminado permanentemente. Não poderá ser restaurado a partir do Lixo.</translation>
    </message>
    <message>
        <source>Nội dung các mục dưới đây sẽ bị xoá vĩnh viễn và không lấy lại được từ Thùng rác. Chính các thư mục này vẫn được giữ, ứng dụng sẽ tạo lại nội dung khi cần.</source>
        <translation>O conteúdo dos itens abaixo será eliminado permanentemente e não poderá ser restaurado a partir do Lixo. As pastas em si são mantidas; as aplicações recriam o conteúdo quando necessário.</translation>
    </message>
    <message>
        <source>Đã xoá vĩnh viễn ~%1 (đo lại sau khi xoá).</source>
        <translation>~%1 eliminados permanentemente (medido novamente após a eliminação).</translation>
    </message>
    <message>
        <source>Đã chuyển vào Thùng rác ~%1. Chỗ chỉ được giải phóng khi dọn Thùng rác.</source>
        <translation>~%1 movidos para o Lixo. O espaço só é libertado quando o Lixo for esvaziado.</translation>
    </message>
    <message>
        <source>Không có mục nào được xử lý.</source>
        <translation>Nenhum item foi processado.</translation>
    </message>
    <message>
        <source>• %1</source>
        <translation>• %1</translation>
    </message>
    <message>
        <source>Dung lượng trống: %1 → %2 (%3). macOS có thể cập nhật chậm vài giây.</source>
        <translation>Espaço livre: %1 → %2 (%3). O sistema pode demorar alguns segundos a atualizá-lo.</translation>
    </message>
    <message>
        <source>Đang xoá %1…</source>
        <translation>A eliminar %1…</translation>
    </message>
    <message>
        <source>Hiện trong Finder</source>
        <translation>Mostrar no gestor de ficheiros</translation>
    </message>
    <message>
        <source>Đã có trong giỏ</source>
        <translation>Já está no cesto</translation>
    </message>
    <message>
        <source>Thêm vào giỏ chờ xoá</source>
        <translation>Adicionar ao cesto</translation>
    </message>
    <message>
        <source>Xem nhanh</source>
        <translation>Pré-visualizar</translation>
    </message>
    <message>
        <source>Giữ lại</source>
        <translation>Manter</translation>
    </message>
    <message>
        <source>Đổi thư mục…</source>
        <translation>Mudar de pasta…</translation>
    </message>
    <message>
        <source>Tệp ≥ %1 MB</source>
        <translation>Ficheiros ≥ %1 MB</translation>
    </message>
    <message>
        <source>Dừng tìm</source>
        <translation>Parar</translation>
    </message>
    <message>
        <source>Chỉ nhóm các tệp giống hệt nhau từng byte (so bằng SHA-256). Bỏ qua ~/Library, tệp ẩn và nội dung bên trong gói (.app, thư viện Ảnh).</source>
        <translation>Só são agrupados ficheiros idênticos byte a byte (comparados por SHA-256). Os ficheiros e pastas ocultos são ignorados.</translation>
    </message>
    <message>
        <source>Chọn hết, giữ bản mới nhất</source>
        <translation>Selecionar tudo, manter o mais recente</translation>
    </message>
    <message>
        <source>Không tìm thấy tệp trùng lặp nào.</source>
        <translation>Nenhum ficheiro duplicado encontrado.</translation>
    </message>
    <message>
        <source>Tìm trùng lặp</source>
        <translation>Procurar duplicados</translation>
    </message>
    <message>
        <source>Chuyển vào Thùng rác (%1)</source>
        <translation>Mover para o Lixo (%1)</translation>
    </message>
    <message>
        <source>Chọn một ứng dụng để xem tệp liên quan và gỡ sạch.</source>
        <translation>Escolha uma aplicação para ver os ficheiros relacionados e desinstalá-la de forma limpa.</translation>
    </message>
    <message>
        <source>App của Apple được ẩn (không gỡ được).</source>
        <translation>As aplicações do sistema estão ocultas (não podem ser desinstaladas).</translation>
    </message>
    <message>
        <source>CÂN NHẮC · VÀO THÙNG RÁC</source>
        <translation>REVER · PARA O LIXO</translation>
    </message>
    <message>
        <source>Một số dung lượng chưa đo đầy đủ. Tổng hiển thị có thể thiếu.</source>
        <translation>Alguns tamanhos não foram totalmente medidos. Os totais apresentados podem estar abaixo do real.</translation>
    </message>
    <message>
        <source>Dữ liệu liên quan — tuỳ chọn</source>
        <translation>Dados relacionados — opcional</translation>
    </message>
    <message>
        <source>Mặc định chỉ gỡ ứng dụng. Chọn thêm dữ liệu nếu bạn muốn bỏ cả cài đặt hoặc tài liệu trong app; có thể để lại để dùng khi cài lại.</source>
        <translation>Por predefinição, apenas a aplicação é desinstalada. Escolha também os dados se quiser remover as definições ou os documentos dela; pode mantê-los para uma reinstalação.</translation>
    </message>
    <message>
        <source>Không tìm thấy tệp liên quan.</source>
        <translation>Nenhum ficheiro relacionado encontrado.</translation>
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
        <translation>Unidade externa: %1 — desinstalar liberta espaço na unidade externa; os ficheiros relacionados na pasta pessoal ficam na unidade principal</translation>
    </message>
    <message>
        <source>Ổ chính: %1</source>
        <translation>Unidade principal: %1</translation>
    </message>
    <message>
        <source>TỆP LIÊN QUAN %1</source>
        <translation>FICHEIROS RELACIONADOS %1</translation>
    </message>
    <message>
        <source>Gỡ = app + tệp đã chọn vào Thùng rác. Tổng ~%1</source>
        <translation>Desinstalar = aplicação + ficheiros escolhidos para o Lixo. Total ~%1</translation>
    </message>
    <message>
        <source>Đang đọc ứng dụng…</source>
        <translation>A ler as aplicações…</translation>
    </message>
    <message>
        <source>Không có app nào quá 6 tháng chưa mở.</source>
        <translation>Nenhuma aplicação ficou mais de 6 meses sem ser aberta.</translation>
    </message>
    <message>
        <source>Không tìm thấy ứng dụng khớp bộ lọc. Hãy thử tên khác hoặc chọn tất cả ổ đĩa.</source>
        <translation>Nenhuma aplicação corresponde ao filtro. Experimente outro nome ou escolha todas as unidades.</translation>
    </message>
    <message>
        <source>ÍT DÙNG</source>
        <translation>POUCO UTILIZADAS</translation>
    </message>
    <message>
        <source>Tìm theo tên / bundle id</source>
        <translation>Procurar por nome / ID da aplicação</translation>
    </message>
    <message>
        <source>Đang xử lý…</source>
        <translation>A trabalhar…</translation>
    </message>
    <message>
        <source>Dừng chờ</source>
        <translation>Deixar de aguardar</translation>
    </message>
    <message>
        <source>Ổ:</source>
        <translation>Unidade:</translation>
    </message>
    <message>
        <source>Dữ liệu còn sót của app đã gỡ</source>
        <translation>Dados deixados por aplicações removidas</translation>
    </message>
    <message>
        <source>Đoán theo tên/bundle id không khớp app nào đã cài — CÂN NHẮC, chỉ chuyển vào Thùng rác.</source>
        <translation>Deduzido de nomes/IDs de aplicações que não correspondem a nenhuma aplicação instalada — REVER, apenas movido para o Lixo.</translation>
    </message>
    <message>
        <source>Hiện mục &lt; 1 MB</source>
        <translation>Mostrar itens &lt; 1 MB</translation>
    </message>
    <message>
        <source>Một số mục chưa đọc đầy đủ; dung lượng bằng 0 không được dùng để kết luận chúng rỗng.</source>
        <translation>Não foi possível ler completamente alguns itens; um tamanho de 0 não significa que estejam vazios.</translation>
    </message>
    <message>
        <source>Hiện lựa chọn</source>
        <translation>Mostrar escolhidos</translation>
    </message>
    <message>
        <source>Bỏ chọn tất cả</source>
        <translation>Desmarcar tudo</translation>
    </message>
    <message>
        <source>Đang tìm dữ liệu còn sót…</source>
        <translation>A procurar restos…</translation>
    </message>
    <message>
        <source>Không có mục nào.</source>
        <translation>Nenhum item.</translation>
    </message>
    <message>
        <source>Phần cứng</source>
        <translation>Hardware</translation>
    </message>
    <message>
        <source>Pin</source>
        <translation>Bateria</translation>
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
        <translation>Maiores utilizadores de CPU</translation>
    </message>
    <message>
        <source>Ứng dụng / tiến trình</source>
        <translation>Aplicação / processo</translation>
    </message>
    <message>
        <source>% CPU</source>
        <translation>% CPU</translation>
    </message>
    <message>
        <source>Đang đọc…</source>
        <translation>A ler…</translation>
    </message>
    <message>
        <source>% tính trên 1 lõi (có thể &gt;100% khi dùng nhiều lõi), gom helper theo app. Cập nhật 6 giây/lần.</source>
        <translation>% de um núcleo (pode passar de 100% quando são usados vários núcleos), auxiliares agrupados com a respetiva aplicação. Atualizado a cada 6 segundos.</translation>
    </message>
    <message>
        <source>Bộ nhớ (RAM)</source>
        <translation>Memória (RAM)</translation>
    </message>
    <message>
        <source>Top app</source>
        <translation>Principais aplicações</translation>
    </message>
    <message>
        <source>Tải xuống</source>
        <translation>Transferência</translation>
    </message>
    <message>
        <source>Tải lên</source>
        <translation>Envio</translation>
    </message>
    <message>
        <source>Tính từ `netstat -ib` mỗi 2 giây, mọi giao diện trừ loopback. Không gọi mạng ra ngoài.</source>
        <translation>Calculado a partir dos contadores de interface do kernel (/sys/class/net) a cada 2 segundos, todas as interfaces exceto loopback. Sem chamadas de rede externas.</translation>
    </message>
    <message>
        <source>Đo lại mỗi 30 giây khi trang đang mở</source>
        <translation>Medido novamente a cada 30 segundos enquanto a página estiver aberta</translation>
    </message>
    <message>
        <source>Khởi động lại: menu Apple → Restart. App không tự restart máy.</source>
        <translation>Para reiniciar: menu de energia do seu ambiente de trabalho → Reiniciar. A aplicação nunca reinicia o computador por si própria.</translation>
    </message>
    <message>
        <source>Không có ổ tháo được nào.</source>
        <translation>Nenhuma unidade amovível.</translation>
    </message>
    <message>
        <source>Đóng các tệp đang mở trên ổ trước. Không tháo được nếu app còn dùng ổ.</source>
        <translation>Feche primeiro os ficheiros abertos na unidade. Não pode ser ejetada enquanto alguma aplicação ainda a estiver a utilizar.</translation>
    </message>
    <message>
        <source>CHƯA PHÂN LOẠI</source>
        <translation>NÃO CLASSIFICADO</translation>
    </message>
    <message>
        <source>ĐANG CHẠY</source>
        <translation>EM EXECUÇÃO</translation>
    </message>
    <message>
        <source>BẬT</source>
        <translation>ATIVO</translation>
    </message>
    <message>
        <source>ĐÃ TẮT</source>
        <translation>INATIVO</translation>
    </message>
    <message>
        <source>Cần quyền quản trị — macOS sẽ hỏi mật khẩu</source>
        <translation>Requer privilégios de administrador — o polkit pedirá uma palavra-passe</translation>
    </message>
    <message>
        <source>Gỡ khỏi danh sách</source>
        <translation>Remover da lista</translation>
    </message>
    <message>
        <source>Tự mở khi đăng nhập; gỡ khỏi danh sách không gỡ app, mở tay vẫn chạy.</source>
        <translation>Abre ao iniciar sessão; removê-la da lista não desinstala a aplicação, que continua a funcionar quando aberta manualmente.</translation>
    </message>
    <message>
        <source>Dịch vụ nền (launchd)</source>
        <translation>Serviços em segundo plano (systemd)</translation>
    </message>
    <message>
        <source>Bỏ qua com.apple.*. Mục ~/Library tắt/bật ngay; mục /Library/* cần quyền quản trị: macOS sẽ hỏi mật khẩu rồi app chạy giúp (có sẵn nút sao chép lệnh nếu bạn muốn tự chạy).</source>
        <translation>As suas próprias unidades systemd (~/.config/systemd/user) mudam de imediato; as unidades em /etc/systemd requerem privilégios de administrador: o polkit pede uma palavra-passe e a aplicação executa o comando por si (um botão copia o comando se preferir executá-lo manualmente).</translation>
    </message>
    <message>
        <source>Mở cùng máy (Login Items)</source>
        <translation>Abrir ao iniciar sessão (aplicações de arranque)</translation>
    </message>
    <message>
        <source>Danh sách từ System Events. App đăng ký qua SMAppService (macOS 13+) có thể không hiện ở đây — xem trong System Settings.</source>
        <translation>Listadas a partir das entradas de arranque automático (~/.config/autostart e /etc/xdg/autostart). As aplicações iniciadas como serviços systemd não aparecem aqui — consulte o separador Serviços em segundo plano.</translation>
    </message>
    <message>
        <source>Mở System Settings</source>
        <translation>Abrir definições de arranque</translation>
    </message>
    <message>
        <source>Ứng dụng không phản hồi</source>
        <translation>Aplicações que não respondem</translation>
    </message>
    <message>
        <source>Kiểm tra lại mỗi 3 giây khi tab đang mở. Thử Thoát trước; chỉ Buộc thoát khi app treo hẳn.</source>
        <translation>Verificado novamente a cada 3 segundos enquanto este separador estiver aberto. Experimente primeiro Fechar; force o fecho só quando a aplicação estiver realmente sem resposta.</translation>
    </message>
    <message>
        <source>Tiêu tốn tài nguyên nhất</source>
        <translation>Maiores consumidores de recursos</translation>
    </message>
    <message>
        <source>Gom tiến trình con theo app. Cập nhật mỗi 3 giây khi tab đang mở. Thoát ứng dụng: dữ liệu chưa lưu có thể mất.</source>
        <translation>Os processos filhos são agrupados por aplicação. Atualizado a cada 3 segundos enquanto este separador estiver aberto. Ao fechar uma aplicação, os dados não guardados podem perder-se.</translation>
    </message>
    <message>
        <source>Sắp xếp theo</source>
        <translation>Ordenar por</translation>
    </message>
    <message>
        <source>CPU của ứng dụng cộng theo các lõi nên có thể vượt 100%; CPU tổng ở trang Hệ thống được chuẩn hoá về 100%.</source>
        <translation>A CPU de uma aplicação é somada entre os núcleos, por isso pode passar de 100%; o total de CPU na página Sistema é ajustado a 100%.</translation>
    </message>
    <message>
        <source>Không đọc được (cần quyền Automation cho System Events): %1</source>
        <translation>Não foi possível ler as aplicações de arranque: %1</translation>
    </message>
    <message>
        <source>Không kiểm tra được app treo trên hệ thống này. Xem Activity Monitor.</source>
        <translation>Não é possível verificar aplicações que não respondem neste sistema (requer uma sessão X11). Consulte o gestor de tarefas do sistema.</translation>
    </message>
    <message>
        <source>Không có app nào bị treo.</source>
        <translation>Nenhuma aplicação está sem resposta.</translation>
    </message>
    <message>
        <source>Vùng tăng nhiều nhất</source>
        <translation>Áreas que mais cresceram</translation>
    </message>
    <message>
        <source>Cần ít nhất 2 lần quét toàn diện cách nhau trên 1 giờ để so sánh. Mỗi lần quét, Vantrel ghi lại kích thước từng vùng (chỉ lưu trên máy này).</source>
        <translation>São necessárias pelo menos 2 análises completas com mais de 1 hora de intervalo para comparar. Em cada análise, o Vantrel regista o tamanho de cada área (guardado apenas neste computador).</translation>
    </message>
    <message>
        <source>Chỉ so sánh vùng đo được ở cả hai lần. Vùng thiếu dữ liệu không được tính là 0.</source>
        <translation>Só são comparadas as áreas medidas nas duas vezes. Uma área sem dados não é contada como 0.</translation>
    </message>
    <message>
        <source>Không vùng nào thay đổi quá 50 MB.</source>
        <translation>Nenhuma área mudou mais de 50 MB.</translation>
    </message>
    <message>
        <source>Lịch sử dung lượng trống</source>
        <translation>Histórico do espaço livre</translation>
    </message>
    <message>
        <source>Xuất báo cáo</source>
        <translation>Exportar relatório</translation>
    </message>
    <message>
        <source>Di chuột lên điểm để xem thời gian và dung lượng. Khoảng trống là lúc không có dữ liệu.</source>
        <translation>Passe o ponteiro sobre um ponto para ver a hora e o espaço livre. As falhas são períodos sem dados.</translation>
    </message>
    <message>
        <source>Chưa có dữ liệu trong khoảng này. App ghi tối đa một điểm mỗi giờ khi đang chạy.</source>
        <translation>Ainda não há dados neste período. A aplicação regista no máximo um ponto por hora enquanto está em execução.</translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <translation>%1 · %2</translation>
    </message>
    <message>
        <source>7 ngày</source>
        <translation>7 dias</translation>
    </message>
    <message>
        <source>30 ngày</source>
        <translation>30 dias</translation>
    </message>
    <message>
        <source>180 ngày</source>
        <translation>180 dias</translation>
    </message>
    <message>
        <source>24 giờ</source>
        <translation>24 horas</translation>
    </message>
    <message>
        <source>%1 ngày</source>
        <translation>%1 dias</translation>
    </message>
    <message>
        <source>Chưa đủ dữ liệu</source>
        <translation>Dados insuficientes</translation>
    </message>
    <message numerus="yes">
        <source>%n điểm trong khoảng đã chọn</source>
        <translation>
            <numerusform>%n ponto no período escolhido</numerusform>
            <numerusform>%n pontos no período escolhido</numerusform>
        </translation>
    </message>
    <message>
        <source>So với lần quét %1</source>
        <translation>Comparado com a análise feita %1</translation>
    </message>
    <message>
        <source>Quét dung lượng</source>
        <translation>Analisar armazenamento</translation>
    </message>
    <message>
        <source>Phân loại theo quy tắc an toàn</source>
        <translation>Classificado por regras de segurança</translation>
    </message>
    <message>
        <source>Bắt đầu quét</source>
        <translation>Iniciar análise</translation>
    </message>
    <message>
        <source>Giải phóng nhanh</source>
        <translation>Libertação rápida</translation>
    </message>
    <message>
        <source>Cache &amp; log an toàn</source>
        <translation>Caches e registos seguros</translation>
    </message>
    <message>
        <source>KHUYÊN DÙNG</source>
        <translation>RECOMENDADO</translation>
    </message>
    <message>
        <source>có thể xem xét dọn</source>
        <translation>vale a pena rever para limpar</translation>
    </message>
    <message>
        <source>Xem &amp; dọn ngay</source>
        <translation>Rever e limpar agora</translation>
    </message>
    <message>
        <source>Ổ đĩa &amp; phân vùng đang kết nối</source>
        <translation>Unidades e partições ligadas</translation>
    </message>
    <message>
        <source>Quét ổ này</source>
        <translation>Analisar esta unidade</translation>
    </message>
    <message>
        <source>Rác an toàn xoá được</source>
        <translation>Pode ser eliminado</translation>
    </message>
    <message>
        <source>Cần cân nhắc</source>
        <translation>Requer revisão</translation>
    </message>
    <message>
        <source>Không được xoá</source>
        <translation>Não deve ser eliminado</translation>
    </message>
    <message>
        <source>Swap (hết khi restart)</source>
        <translation>Swap em uso no disco</translation>
    </message>
    <message>
        <source>Hệ thống &amp; dữ liệu khác</source>
        <translation>Sistema e outros dados</translation>
    </message>
    <message>
        <source>đã dùng / %1 tổng</source>
        <translation>usados / %1 no total</translation>
    </message>
    <message>
        <source>%1 khả dụng (%2%)</source>
        <translation>%1 disponíveis (%2%)</translation>
    </message>
    <message>
        <source>Lần quét cuối: </source>
        <translation>Última análise: </translation>
    </message>
    <message>
        <source>chưa quét</source>
        <translation>não analisado</translation>
    </message>
    <message numerus="yes">
        <source>%n mục khớp quy tắc</source>
        <translation>
            <numerusform>%n item corresponde às regras</numerusform>
            <numerusform>%n itens correspondem às regras</numerusform>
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
        <translation>Não foi possível escrever o relatório: %1</translation>
    </message>
    <message>
        <source>Đã xuất báo cáo: %1</source>
        <translation>Relatório exportado: %1</translation>
    </message>
    <message>
        <source>Bỏ khỏi giỏ chờ xoá</source>
        <translation>Remover do cesto</translation>
    </message>
    <message>
        <source>Đã có trong giỏ chờ xoá qua %1</source>
        <translation>Já está no cesto através de %1</translation>
    </message>
    <message>
        <source>Bỏ hết</source>
        <translation>Remover tudo</translation>
    </message>
    <message>
        <source>Gom từ Bản đồ dung lượng và Tệp lớn để xem lại một chỗ. Xoá = chuyển vào Thùng rác (lấy lại được).</source>
        <translation>Reunidos a partir das páginas Mapa de espaço e Ficheiros grandes para rever num só lugar. Eliminar = mover para o Lixo (recuperável).</translation>
    </message>
    <message>
        <source>Giỏ trống — bấm biểu tượng giỏ ở Bản đồ dung lượng hoặc Tệp lớn để thêm.</source>
        <translation>O cesto está vazio — clique no ícone do cesto na página Mapa de espaço ou Ficheiros grandes para adicionar itens.</translation>
    </message>
    <message>
        <source>
Vẫn lấy lại được cho tới khi bạn dọn Thùng rác.</source>
        <translation>
Ainda os pode recuperar até esvaziar o Lixo.</translation>
    </message>
    <message>
        <source>Chọn tất cả an toàn</source>
        <translation>Selecionar todos os seguros</translation>
    </message>
    <message>
        <source>Đang quét…</source>
        <translation>A analisar…</translation>
    </message>
    <message>
        <source>Cần cân nhắc khi xoá</source>
        <translation>Requer revisão</translation>
    </message>
    <message>
        <source>CHUYỂN VÀO THÙNG RÁC</source>
        <translation>VAI PARA O LIXO</translation>
    </message>
    <message>
        <source>BỊ KHOÁ</source>
        <translation>BLOQUEADO</translation>
    </message>
    <message>
        <source>Đã chọn %1</source>
        <translation>%1 selecionados</translation>
    </message>
    <message>
        <source>Có thể tạo lại: %1 · Thùng rác: %2 · Cân nhắc: %3</source>
        <translation>Recriável: %1 · Lixo: %2 · Rever: %3</translation>
    </message>
    <message>
        <source>Dọn dẹp ngay (%1)</source>
        <translation>Limpar agora (%1)</translation>
    </message>
    <message>
        <source>Mục an toàn (%1): xoá VĨNH VIỄN nội dung cache/log, không khôi phục được từ Thùng rác.</source>
        <translation>Itens seguros (%1): o conteúdo de cache/registos é eliminado PERMANENTEMENTE e não pode ser restaurado a partir do Lixo.</translation>
    </message>
    <message>
        <source>
Mục cần cân nhắc (%1): chuyển vào Thùng rác — dọn Thùng rác mới giải phóng ổ đĩa. Bạn đã xem lý do từng mục chưa?</source>
        <translation>
Itens a rever (%1): movidos para o Lixo — o espaço em disco só é libertado quando o Lixo for esvaziado. Leu o motivo de cada item?</translation>
    </message>
    <message>
        <source>Xoá khoảng %1?</source>
        <translation>Eliminar cerca de %1?</translation>
    </message>
    <message>
        <source>Xoá</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>KÍCH THƯỚC:</source>
        <translation>TAMANHO:</translation>
    </message>
    <message>
        <source>Ngưỡng quét</source>
        <translation>Limite de procura</translation>
    </message>
    <message>
        <source>MỞ CUỐI:</source>
        <translation>ÚLTIMA ABERTURA:</translation>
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
        <translation>Procurar ficheiros grandes</translation>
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
        <translation>&gt; 1 ano</translation>
    </message>
    <message>
        <source>Kết quả đang xem: ngưỡng &gt; %1 MB · quét %2</source>
        <translation>Resultados apresentados: limite &gt; %1 MB · procura feita %2</translation>
    </message>
    <message>
        <source>Ngưỡng chỉ áp dụng khi bấm Quét. Bộ lọc bên dưới áp dụng ngay trên kết quả đã có; lựa chọn của tệp còn tồn tại được giữ lại.</source>
        <translation>O limite só se aplica quando faz a procura. Os filtros abaixo aplicam-se de imediato aos resultados que tem; a seleção dos ficheiros que ainda existem é mantida.</translation>
    </message>
    <message>
        <source>Đang tìm tệp lớn…</source>
        <translation>A procurar ficheiros grandes…</translation>
    </message>
    <message>
        <source>Quét chưa đầy đủ. Kiểm tra quyền truy cập; kết quả bên dưới có thể thiếu.</source>
        <translation>A procura ficou incompleta. Verifique as permissões de acesso; podem faltar alguns ficheiros nos resultados abaixo.</translation>
    </message>
    <message>
        <source>Không có tệp nào khớp bộ lọc.</source>
        <translation>Nenhum ficheiro corresponde aos filtros.</translation>
    </message>
    <message>
        <source>(chỉ tính tệp đang hiện theo bộ lọc)</source>
        <translation>(só contam os ficheiros apresentados pelos filtros)</translation>
    </message>
    <message>
        <source>Vẫn lấy lại được cho tới khi bạn dọn Thùng rác.</source>
        <translation>Ainda os pode recuperar até esvaziar o Lixo.</translation>
    </message>
    <message>
        <source>Bản đồ chưa đọc đầy đủ. Kiểm tra quyền truy cập; thư mục chưa đọc được có thể không xuất hiện.</source>
        <translation>O mapa não foi lido por completo. Verifique as permissões de acesso; podem faltar pastas que não puderam ser lidas.</translation>
    </message>
    <message>
        <source>Finder</source>
        <translation>Gestor de ficheiros</translation>
    </message>
    <message>
        <source>Quét lại</source>
        <translation>Reanalisar</translation>
    </message>
    <message>
        <source>Chuyển sang ổ ngoài…</source>
        <translation>Mover para unidade externa…</translation>
    </message>
    <message>
        <source>Bấm ô thư mục để vào sâu · chuột phải: Finder / thêm vào giỏ · viền trắng = đã trong giỏ</source>
        <translation>Clique num bloco de pasta para entrar · botão direito: gestor de ficheiros / adicionar ao cesto · contorno branco = no cesto</translation>
    </message>
    <message>
        <source>Thứ tự dung lượng</source>
        <translation>Por tamanho</translation>
    </message>
    <message>
        <source>Trang này chưa có trong phiên bản này.</source>
        <translation>Esta página ainda não está disponível nesta versão.</translation>
    </message>
    <message>
        <source>THƯ MỤC</source>
        <translation>PASTA</translation>
    </message>
    <message>
        <source>Cài đặt…</source>
        <translation>Definições…</translation>
    </message>
    <message>
        <source>DUNG LƯỢNG</source>
        <translation>ARMAZENAMENTO</translation>
    </message>
    <message>
        <source>DỌN DẸP</source>
        <translation>LIMPEZA</translation>
    </message>
    <message>
        <source>THEO DÕI</source>
        <translation>MONITOR</translation>
    </message>
    <message>
        <source>Hiểu rõ trước khi dọn</source>
        <translation>Perceba antes de limpar</translation>
    </message>
    <message>
        <source>Ngưỡng ≥ %1 MB</source>
        <translation>Limite ≥ %1 MB</translation>
    </message>
    <message>
        <source>Không đọc được dung lượng</source>
        <translation>Capacidade ilegível</translation>
    </message>
    <message>
        <source>Dung lượng trống</source>
        <translation>Espaço livre</translation>
    </message>
    <message>
        <source>Dung lượng ổ khởi động. Màu dùng ngưỡng mặc định: cảnh báo dưới 15%, nghiêm trọng dưới 5% hoặc 10 GB. Bấm để mở Vantrel.</source>
        <translation>Espaço livre do disco que contém a pasta pessoal. As cores usam os limites predefinidos: aviso abaixo de 15%, crítico abaixo de 5% ou 10 GB. Clique para abrir o Vantrel.</translation>
    </message>
    <message>
        <source>Thư mục cá nhân — không có quy tắc, hãy tự kiểm tra trước khi xoá (chuyển vào Thùng rác).</source>
        <translation>Pasta pessoal — nenhuma regra se aplica, verifique-a antes de eliminar (vai para o Lixo).</translation>
    </message>
    <message>
        <source>MÔI TRƯỜNG LẬP TRÌNH</source>
        <translation>AMBIENTES DE DESENVOLVIMENTO</translation>
    </message>
    <message numerus="yes">
        <source>%n mục lỗi: %1</source>
        <translation>
            <numerusform>%n item falhou: %1</numerusform>
            <numerusform>%n itens falharam: %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>bỏ qua %n thư mục đang được dùng</source>
        <translation>
            <numerusform>%n pasta em utilização ignorada</numerusform>
            <numerusform>%n pastas em utilização ignoradas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>bỏ qua %n mục: %1</source>
        <translation>
            <numerusform>%n item ignorado: %1</numerusform>
            <numerusform>%n itens ignorados: %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source> (+%n lỗi khác)</source>
        <translation>
            <numerusform> (+%n erro adicional)</numerusform>
            <numerusform> (+%n erros adicionais)</numerusform>
        </translation>
    </message>
    <message>
        <source>Video / project (CapCut, Final Cut).</source>
        <translation>Vídeos e projetos de edição de vídeo.</translation>
    </message>
    <message numerus="yes">
        <source>Đang chuyển %n mục vào Thùng rác…</source>
        <translation>
            <numerusform>A mover %n item para o Lixo…</numerusform>
            <numerusform>A mover %n itens para o Lixo…</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n app · %1</source>
        <translation>
            <numerusform>%n aplicação · %1</numerusform>
            <numerusform>%n aplicações · %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 sẽ được gỡ bằng Flatpak (không qua Thùng rác; cài lại được từ kho Flatpak). %n tệp liên quan đã chọn sẽ vào Thùng rác — còn lấy lại được cho tới khi bạn dọn Thùng rác.</source>
        <translation>
            <numerusform>A aplicação %1 será desinstalada com o Flatpak (não passa pelo Lixo; pode ser instalada de novo a partir do repositório Flatpak). %n ficheiro relacionado selecionado irá para o Lixo — recuperável até esvaziar o Lixo.</numerusform>
            <numerusform>A aplicação %1 será desinstalada com o Flatpak (não passa pelo Lixo; pode ser instalada de novo a partir do repositório Flatpak). %n ficheiros relacionados selecionados irão para o Lixo — recuperáveis até esvaziar o Lixo.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Vantrel không tự gỡ gói của hệ thống. Hãy gỡ bằng lệnh %1 (cần mật khẩu của bạn). %n tệp liên quan đã chọn sẽ vào Thùng rác — còn lấy lại được cho tới khi bạn dọn Thùng rác.</source>
        <translation>
            <numerusform>O Vantrel não remove pacotes do sistema por si próprio. Remova o pacote com o comando %1 (requer a sua palavra-passe). %n ficheiro relacionado selecionado irá para o Lixo — recuperável até esvaziar o Lixo.</numerusform>
            <numerusform>O Vantrel não remove pacotes do sistema por si próprio. Remova o pacote com o comando %1 (requer a sua palavra-passe). %n ficheiros relacionados selecionados irão para o Lixo — recuperáveis até esvaziar o Lixo.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>App và %n tệp liên quan đã chọn sẽ vào Thùng rác — còn lấy lại được cho tới khi bạn dọn Thùng rác.</source>
        <translation>
            <numerusform>A aplicação e %n ficheiro relacionado selecionado irão para o Lixo — recuperáveis até esvaziar o Lixo.</numerusform>
            <numerusform>A aplicação e %n ficheiros relacionados selecionados irão para o Lixo — recuperáveis até esvaziar o Lixo.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Đã chuyển %n mục liên quan của %1 vào Thùng rác. Gói của ứng dụng vẫn còn: hãy gỡ bằng lệnh %2 (cần mật khẩu của bạn).</source>
        <translation>
            <numerusform>%n item relacionado de %1 movido para o Lixo. O pacote da aplicação continua instalado: remova-o com o comando %2 (requer a sua palavra-passe).</numerusform>
            <numerusform>%n itens relacionados de %1 movidos para o Lixo. O pacote da aplicação continua instalado: remova-o com o comando %2 (requer a sua palavra-passe).</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Đã gỡ %1 và chuyển %n mục liên quan vào Thùng rác.</source>
        <translation>
            <numerusform>Aplicação %1 desinstalada e %n item relacionado movido para o Lixo.</numerusform>
            <numerusform>Aplicação %1 desinstalada e %n itens relacionados movidos para o Lixo.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Đã chuyển liên kết %1 và %n mục liên quan vào Thùng rác — chỉ liên kết được chuyển, thư mục thật %2 vẫn giữ nguyên.</source>
        <translation>
            <numerusform>A ligação %1 e %n item relacionado foram movidos para o Lixo — só a ligação foi movida; a pasta real %2 fica como está.</numerusform>
            <numerusform>A ligação %1 e %n itens relacionados foram movidos para o Lixo — só a ligação foi movida; a pasta real %2 fica como está.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Đã chuyển %1 và %n mục liên quan vào Thùng rác. Chỉ giải phóng chỗ sau khi dọn Thùng rác.</source>
        <translation>
            <numerusform>%1 e %n item relacionado movidos para o Lixo. O espaço só é libertado depois de o Lixo ser esvaziado.</numerusform>
            <numerusform>%1 e %n itens relacionados movidos para o Lixo. O espaço só é libertado depois de o Lixo ser esvaziado.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source> %n mục chưa xử lý được.</source>
        <translation>
            <numerusform> Não foi possível processar %n item.</numerusform>
            <numerusform> Não foi possível processar %n itens.</numerusform>
        </translation>
    </message>
    <message>
        <source>Chuyển “%1” (%2) vào Thùng rác?</source>
        <translation>Mover “%1” (%2) para o Lixo?</translation>
    </message>
    <message numerus="yes">
        <source>Chuyển %n mục (%1) vào Thùng rác?</source>
        <translation>
            <numerusform>Mover %n item (%1) para o Lixo?</numerusform>
            <numerusform>Mover %n itens (%1) para o Lixo?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Đã chuyển %n mục vào Thùng rác. Chỉ giải phóng chỗ sau khi dọn Thùng rác.</source>
        <translation>
            <numerusform>%n item movido para o Lixo. O espaço só é libertado depois de o Lixo ser esvaziado.</numerusform>
            <numerusform>%n itens movidos para o Lixo. O espaço só é libertado depois de o Lixo ser esvaziado.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source> %n mục lỗi, vẫn giữ trong danh sách.</source>
        <translation>
            <numerusform> %n item falhou e permanece na lista.</numerusform>
            <numerusform> %n itens falharam e permanecem na lista.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n bản · mỗi bản %1</source>
        <translation>
            <numerusform>%n cópia · %1 cada</numerusform>
            <numerusform>%n cópias · %1 cada</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Đã duyệt %n tệp…</source>
        <translation>
            <numerusform>%n ficheiro verificado…</numerusform>
            <numerusform>%n ficheiros verificados…</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>So sánh nội dung %n tệp cùng kích thước…</source>
        <translation>
            <numerusform>A comparar o conteúdo de %n ficheiro do mesmo tamanho…</numerusform>
            <numerusform>A comparar o conteúdo de %n ficheiros do mesmo tamanho…</numerusform>
        </translation>
    </message>
    <message>
        <source>Chuyển bản trùng lặp “%1” vào Thùng rác?</source>
        <translation>Mover o duplicado “%1” para o Lixo?</translation>
    </message>
    <message numerus="yes">
        <source>Chuyển %n tệp trùng lặp vào Thùng rác?</source>
        <translation>
            <numerusform>Mover %n ficheiro duplicado para o Lixo?</numerusform>
            <numerusform>Mover %n ficheiros duplicados para o Lixo?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Đã chuyển %n tệp vào Thùng rác. Chỉ giải phóng chỗ sau khi dọn Thùng rác.</source>
        <translation>
            <numerusform>%n ficheiro movido para o Lixo. O espaço só é libertado quando o Lixo for esvaziado.</numerusform>
            <numerusform>%n ficheiros movidos para o Lixo. O espaço só é libertado quando o Lixo for esvaziado.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source> Bỏ qua %n tệp vì dữ liệu thay đổi, không đọc được hoặc không có quyền.</source>
        <translation>
            <numerusform> %n ficheiro ignorado porque os dados mudaram, não puderam ser lidos ou a permissão foi negada.</numerusform>
            <numerusform> %n ficheiros ignorados porque os dados mudaram, não puderam ser lidos ou a permissão foi negada.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n tiến trình</source>
        <translation>
            <numerusform>%n processo</numerusform>
            <numerusform>%n processos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>

Quét chưa đầy đủ: %n thư mục không đọc được đầy đủ. Các tổng dưới đây có thể thiếu.
</source>
        <translation>
            <numerusform>

Análise incompleta: não foi possível ler completamente %n pasta. Os totais abaixo podem estar subestimados.
</numerusform>
            <numerusform>

Análise incompleta: não foi possível ler completamente %n pastas. Os totais abaixo podem estar subestimados.
</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>- %n app (không tính app Apple), tổng %1
</source>
        <translation>
            <numerusform>- %n aplicação (sem contar as aplicações do sistema), total %1
</numerusform>
            <numerusform>- %n aplicações (sem contar as aplicações do sistema), total %1
</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>- Chưa mở &gt; 6 tháng: %n app. App không rõ ngày mở không được tính vào nhóm này.
</source>
        <translation>
            <numerusform>- Não abertas há mais de 6 meses: %n aplicação. As aplicações com última utilização desconhecida não são contadas aqui.
</numerusform>
            <numerusform>- Não abertas há mais de 6 meses: %n aplicações. As aplicações com última utilização desconhecida não são contadas aqui.
</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 · %n mục</source>
        <translation>
            <numerusform>%1 · %n item</numerusform>
            <numerusform>%1 · %n itens</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Tiếp tục (%n mục, ~%1)</source>
        <translation>
            <numerusform>Continuar (%n item, ~%1)</numerusform>
            <numerusform>Continuar (%n itens, ~%1)</numerusform>
        </translation>
    </message>
    <message>
        <source>Chuyển “%1” (~%2) vào Thùng rác?</source>
        <translation>Mover “%1” (~%2) para o Lixo?</translation>
    </message>
    <message numerus="yes">
        <source>Chuyển %n mục (~%1) vào Thùng rác?</source>
        <translation>
            <numerusform>Mover %n item (~%1) para o Lixo?</numerusform>
            <numerusform>Mover %n itens (~%1) para o Lixo?</numerusform>
        </translation>
    </message>
    <message>
        <source>Xoá vĩnh viễn “%1” (~%2)?</source>
        <translation>Eliminar permanentemente “%1” (~%2)?</translation>
    </message>
    <message numerus="yes">
        <source>Xoá vĩnh viễn %n mục (~%1)?</source>
        <translation>
            <numerusform>Eliminar permanentemente %n item (~%1)?</numerusform>
            <numerusform>Eliminar permanentemente %n itens (~%1)?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Bỏ qua %n thư mục đang được dùng.</source>
        <translation>
            <numerusform>%n pasta em utilização ignorada.</numerusform>
            <numerusform>%n pastas em utilização ignoradas.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Bỏ qua %n mục:</source>
        <translation>
            <numerusform>%n item ignorado:</numerusform>
            <numerusform>%n itens ignorados:</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n mục chưa xử lý được:</source>
        <translation>
            <numerusform>Não foi possível processar %n item:</numerusform>
            <numerusform>Não foi possível processar %n itens:</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n nhóm · có thể giải phóng %1</source>
        <translation>
            <numerusform>%n grupo · %1 podem ser libertados</numerusform>
            <numerusform>%n grupos · %1 podem ser libertados</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n ứng dụng</source>
        <translation>
            <numerusform>%n aplicação</numerusform>
            <numerusform>%n aplicações</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n mục đã chọn đang bị ẩn và sẽ không được xử lý.</source>
        <translation>
            <numerusform>%n item escolhido está oculto e não será processado.</numerusform>
            <numerusform>%n itens escolhidos estão ocultos e não serão processados.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n mục · %1</source>
        <translation>
            <numerusform>%n item · %1</numerusform>
            <numerusform>%n itens · %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Xoá VĨNH VIỄN nội dung %n thùng rác:
</source>
        <translation>
            <numerusform>Eliminar PERMANENTEMENTE o conteúdo de %n pasta do Lixo:
</numerusform>
            <numerusform>Eliminar PERMANENTEMENTE o conteúdo de %n pastas do Lixo:
</numerusform>
        </translation>
    </message>
    <message>
        <source>Đã dừng quét; kết quả bên dưới chỉ gồm các tệp tìm thấy trước khi dừng.</source>
        <translation>Procura interrompida; os resultados abaixo incluem apenas os ficheiros encontrados antes da interrupção.</translation>
    </message>
    <message numerus="yes">
        <source>Đã chọn %n tệp · %1</source>
        <translation>
            <numerusform>%n ficheiro selecionado · %1</numerusform>
            <numerusform>%n ficheiros selecionados · %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Chuyển “%1” vào Thùng rác?</source>
        <translation>Mover “%1” para o Lixo?</translation>
    </message>
    <message numerus="yes">
        <source>Chuyển %n tệp vào Thùng rác?</source>
        <translation>
            <numerusform>Mover %n ficheiro para o Lixo?</numerusform>
            <numerusform>Mover %n ficheiros para o Lixo?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Có %n thư mục chưa đọc đầy đủ. Dung lượng quét có thể thiếu; kiểm tra quyền truy cập.</source>
        <translation>
            <numerusform>Não foi possível ler completamente %n pasta. Os tamanhos analisados podem estar subestimados; verifique as permissões de acesso.</numerusform>
            <numerusform>Não foi possível ler completamente %n pastas. Os tamanhos analisados podem estar subestimados; verifique as permissões de acesso.</numerusform>
        </translation>
    </message>
    <message>
        <source>Không lưu được cài đặt vào %1 (%2); thay đổi chưa được lưu.</source>
        <translation>Não foi possível guardar as definições em %1 (%2); as alterações não foram guardadas.</translation>
    </message>
    <message>
        <source> Không biết chắc %1 có đang chạy không; hãy tự thoát ứng dụng trước khi tiếp tục.</source>
        <translation> Não é possível saber se %1 está em execução; feche a aplicação antes de continuar.</translation>
    </message>
    <message>
        <source>Tên gói “%1” của %2 không hợp lệ; Vantrel không gỡ ứng dụng này và không đưa ra lệnh gỡ.</source>
        <translation>O nome de pacote “%1” de %2 não é válido; o Vantrel não desinstala esta aplicação nem indica um comando de remoção.</translation>
    </message>
    <message>
        <source>%1 đã bị dừng trước khi xong.</source>
        <translation>%1 foi interrompido antes de terminar.</translation>
    </message>
    <message>
        <source>%1 không trả lời kịp thời gian cho phép nên đã bị dừng.</source>
        <translation>%1 não terminou no tempo permitido e foi interrompido.</translation>
    </message>
    <message>
        <source>%1 in ra quá nhiều nội dung nên đã bị dừng.</source>
        <translation>%1 produziu demasiada saída e foi interrompido.</translation>
    </message>
    <message>
        <source>Không chạy được %1.</source>
        <translation>Não foi possível executar %1.</translation>
    </message>
    <message>
        <source>CÂN NHẮC · GỠ BẰNG FLATPAK</source>
        <translation>REVER · REMOVIDO PELO FLATPAK</translation>
    </message>
    <message>
        <source>GỠ BẰNG TRÌNH QUẢN LÝ GÓI</source>
        <translation>REMOVER COM O GESTOR DE PACOTES</translation>
    </message>
    <message>
        <source>KHÔNG GỠ ĐƯỢC</source>
        <translation>NÃO PODE SER DESINSTALADO</translation>
    </message>
    <message>
        <source>Gỡ = Flatpak gỡ app, tệp đã chọn vào Thùng rác. Tổng ~%1</source>
        <translation>Desinstalar = o Flatpak remove a aplicação, os ficheiros escolhidos vão para o Lixo. Total ~%1</translation>
    </message>
    <message>
        <source>Nút Gỡ chỉ chuyển tệp đã chọn vào Thùng rác (~%1); gói gỡ bằng lệnh ở trên.</source>
        <translation>O botão Desinstalar só move os ficheiros escolhidos para o Lixo (~%1); remova o pacote com o comando acima.</translation>
    </message>
    <message>
        <source>Cỡ nhỏ</source>
        <translation>Pequeno</translation>
    </message>
    <message>
        <source>Cỡ vừa</source>
        <translation>Médio</translation>
    </message>
    <message>
        <source>TĨNH</source>
        <translation>ESTÁTICO</translation>
    </message>
    <message>
        <source>TỰ SINH</source>
        <translation>GERADO</translation>
    </message>
    <message>
        <source>ĐÃ CHẶN</source>
        <translation>MASCARADO</translation>
    </message>
    <message>
        <source>GIÁN TIẾP</source>
        <translation>INDIRETO</translation>
    </message>
    <message>
        <source>BÍ DANH</source>
        <translation>ALIAS</translation>
    </message>
    <message>
        <source>TẠM THỜI</source>
        <translation>TRANSITÓRIO</translation>
    </message>
    <message>
        <source>LIÊN KẾT</source>
        <translation>VINCULADO</translation>
    </message>
    <message>
        <source>Không có trình quản lý dịch vụ của người dùng (systemd --user) đang chạy; chỉ hiện dịch vụ hệ thống.</source>
        <translation>Nenhum gestor de serviços do utilizador (systemd --user) está em execução; apenas os serviços do sistema são mostrados.</translation>
    </message>
    <message>
        <source>Thành phần của hệ thống; tắt có thể làm máy không khởi động hoặc không đăng nhập được.</source>
        <translation>Componente do sistema; desativá-lo pode impedir o computador de arrancar ou o início de sessão.</translation>
    </message>
    <message>
        <source>Quản lý mạng; tắt thì mất kết nối mạng và Wi-Fi.</source>
        <translation>Gere a rede; desativado, as ligações de rede e Wi-Fi perdem-se.</translation>
    </message>
    <message>
        <source>Màn hình đăng nhập; tắt thì không vào được giao diện đồ hoạ.</source>
        <translation>O ecrã de início de sessão; desativado, não é possível entrar no ambiente gráfico.</translation>
    </message>
    <message>
        <source>Máy chủ SSH; tắt thì không đăng nhập từ xa vào máy được.</source>
        <translation>Servidor SSH; desativado, ninguém consegue iniciar sessão remotamente neste computador.</translation>
    </message>
    <message>
        <source>Dịch vụ in; tắt thì không in được.</source>
        <translation>Serviço de impressão; desativado, não é possível imprimir.</translation>
    </message>
    <message>
        <source>Bluetooth; tắt thì chuột, bàn phím, tai nghe Bluetooth ngừng.</source>
        <translation>Bluetooth; desativado, ratos, teclados e auscultadores Bluetooth deixam de funcionar.</translation>
    </message>
    <message>
        <source>Âm thanh của phiên; tắt thì mất tiếng.</source>
        <translation>O som da sessão; desativado, deixa de haver som.</translation>
    </message>
    <message>
        <source>Đồng bộ tệp; tắt thì tệp ngừng đồng bộ.</source>
        <translation>Sincronização de ficheiros; desativada, os ficheiros deixam de sincronizar.</translation>
    </message>
    <message>
        <source>VPN; tắt thì mất kết nối VPN.</source>
        <translation>VPN; desativada, a ligação VPN perde-se.</translation>
    </message>
    <message>
        <source>Chạy gói Snap; tắt thì ứng dụng Snap không chạy.</source>
        <translation>Executa pacotes Snap; desativado, as aplicações Snap não funcionam.</translation>
    </message>
    <message>
        <source>Thành phần Flatpak; tắt thì ứng dụng Flatpak có thể không chạy hoặc không cập nhật.</source>
        <translation>Componente do Flatpak; desativado, as aplicações Flatpak podem não funcionar nem atualizar.</translation>
    </message>
    <message>
        <source>Tự kiểm tra/cài cập nhật; vẫn cập nhật tay được.</source>
        <translation>Procura e instala atualizações sozinho; ainda é possível atualizar manualmente.</translation>
    </message>
    <message>
        <source>Cần quyền quản trị, nhưng máy chưa cài pkexec — hãy sao chép lệnh và tự chạy.</source>
        <translation>Requer privilégios de administrador, mas o pkexec não está instalado — copie o comando e execute-o manualmente.</translation>
    </message>
    <message>
        <source>Không mở được cài đặt khởi động: không có công cụ cài đặt của môi trường làm việc hay trình quản lý tệp nào.</source>
        <translation>Não é possível abrir as definições de arranque: não existe ferramenta de definições do ambiente de trabalho nem gestor de ficheiros.</translation>
    </message>
    <message>
        <source>Thời gian hoạt động</source>
        <translation>Tempo ativo</translation>
    </message>
    <message>
        <source>Tổng quan nhanh</source>
        <translation>Visão rápida</translation>
    </message>
    <message>
        <source>Ổ chính</source>
        <translation>Disco pessoal</translation>
    </message>
    <message>
        <source>Ổ chính (%1)</source>
        <translation>Disco pessoal (%1)</translation>
    </message>
    <message>
        <source>Bộ nhớ đệm chung của ứng dụng</source>
        <translation>Cache partilhada de aplicações</translation>
    </message>
    <message>
        <source>Các dòng cộng lại %1; phần nằm trong nhau không tính hai lần</source>
        <translation>As linhas somam %1; locais aninhados são contados uma só vez</translation>
    </message>
    <message>
        <source>Tổng không gồm phần tính ở nhóm khác: %1</source>
        <translation>O total não inclui o que outro grupo conta: %1</translation>
    </message>
    <message>
        <source>gồm %1 trong Thùng rác</source>
        <translation>inclui %1 no Lixo</translation>
    </message>
    <message>
        <source>không tính %1 trong Thùng rác</source>
        <translation>sem contar %1 no Lixo</translation>
    </message>
    <message>
        <source>CHƯA CÓ QUY TẮC</source>
        <translation>SEM REGRA</translation>
    </message>
    <message>
        <source>CÁC MỤC NHỎ HƠN</source>
        <translation>ITENS MAIS PEQUENOS</translation>
    </message>
    <message>
        <source>Cách dùng:</source>
        <translation>Utilização:</translation>
    </message>
    <message>
        <source>Không có tuỳ chọn: mở Vantrel, hoặc đưa cửa sổ đang mở lên trước.</source>
        <translation>Sem opção: abre o Vantrel ou traz para a frente a janela já aberta.</translation>
    </message>
    <message>
        <source>Mở Vantrel và quét ổ đĩa.</source>
        <translation>Abre o Vantrel e analisa o disco.</translation>
    </message>
    <message>
        <source>In dung lượng trống của ổ chứa thư mục nhà rồi thoát.</source>
        <translation>Mostra o espaço livre do disco que contém a pasta pessoal e termina.</translation>
    </message>
    <message>
        <source>Cùng với --free-space: hiện dung lượng trống thành thông báo trên màn hình.</source>
        <translation>Com --free-space: mostra também o espaço livre como notificação do ambiente de trabalho.</translation>
    </message>
    <message>
        <source>Mở Vantrel ở một trang: %1.</source>
        <translation>Abre o Vantrel numa página: %1.</translation>
    </message>
    <message>
        <source>In hướng dẫn này rồi thoát.</source>
        <translation>Mostra esta ajuda e termina.</translation>
    </message>
    <message>
        <source>In phiên bản rồi thoát.</source>
        <translation>Mostra a versão e termina.</translation>
    </message>
    <message>
        <source>Không có tuỳ chọn %1.</source>
        <translation>Opção desconhecida: %1.</translation>
    </message>
    <message>
        <source>Tuỳ chọn %1 chỉ dùng cùng với %2.</source>
        <translation>A opção %1 só funciona em conjunto com %2.</translation>
    </message>
    <message>
        <source>Không hiện được thông báo: không có dịch vụ thông báo nào nhận nó.</source>
        <translation>Não foi possível mostrar a notificação: nenhum serviço de notificações a aceitou.</translation>
    </message>
    <message>
        <source>Không tháo được %1: máy chưa cài %2 (gói %3).</source>
        <translation>Não foi possível ejetar %1: %2 não está instalado (pacote %3).</translation>
    </message>
    <message>
        <source>Dọn dẹp ổ đĩa</source>
        <translation>Limpeza de disco</translation>
    </message>
    <message>
        <source>Xem dung lượng ổ đĩa đi đâu và giải phóng an toàn</source>
        <translation>Veja para onde vai o espaço em disco e liberte-o em segurança</translation>
    </message>
    <message>
        <source>dung lượng;ổ đĩa;dọn dẹp;bộ nhớ đệm;tệp lớn;tệp trùng lặp;gỡ ứng dụng;</source>
        <translation>espaço em disco;disco;limpeza;cache;ficheiros grandes;ficheiros duplicados;desinstalar;</translation>
    </message>
    <message>
        <source>Quét ổ đĩa bằng Vantrel</source>
        <translation>Analisar com o Vantrel</translation>
    </message>
    <message>
        <source>Vantrel đo bộ nhớ đệm, nhật ký, dữ liệu lập trình và các thư mục cá nhân trong thư mục nhà, xếp mỗi mục theo mức an toàn và chỉ xoá những gì bạn đã xem và xác nhận.</source>
        <translation>O Vantrel mede caches, registos, dados de desenvolvimento e pastas pessoais na sua pasta pessoal, classifica cada item por nível de segurança e remove apenas o que reviu e confirmou.</translation>
    </message>
    <message>
        <source>Vantrel còn có bản đồ dung lượng, tệp lớn, tệp trùng lặp, gỡ ứng dụng cùng tệp còn sót, dịch vụ khởi động, theo dõi hệ thống và lịch sử dung lượng trống. Chương trình nhỏ vantrel-widget hiện dung lượng trống trên màn hình nền.</source>
        <translation>Também oferece um mapa do espaço, ficheiros grandes, ficheiros duplicados, desinstalação de aplicações com os seus restos, serviços de arranque, um monitor do sistema e um histórico do espaço livre. Um pequeno programa à parte, vantrel-widget, mostra o espaço livre no ambiente de trabalho.</translation>
    </message>
    <message>
        <source>Dung lượng trống Vantrel</source>
        <translation>Vantrel Espaço livre</translation>
    </message>
    <message>
        <source>Tiện ích dung lượng trống</source>
        <translation>Widget de espaço livre</translation>
    </message>
    <message>
        <source>Dung lượng trống của ổ chính. Bấm để mở Vantrel.</source>
        <translation>Espaço livre do disco pessoal. Clique para abrir o Vantrel.</translation>
    </message>
    <message>
        <source>dung lượng trống;ổ đĩa;tiện ích;</source>
        <translation>espaço livre;disco;widget;</translation>
    </message>
    <message>
        <source>Cỡ của tiện ích: small hoặc medium (mặc định: cỡ chọn lần trước).</source>
        <translation>Tamanho do widget: small ou medium (predefinição: o último tamanho escolhido).</translation>
    </message>
    <message>
        <source>Máy chưa cài systemctl (gói systemd): không liệt kê được dịch vụ khởi động.</source>
        <translation>O systemctl não está instalado (pacote systemd): não é possível listar os serviços de arranque.</translation>
    </message>
    <message>
        <source>systemctl không trả lời kịp: danh sách chưa có dịch vụ hệ thống.</source>
        <translation>O systemctl não respondeu a tempo: os serviços do sistema não estão na lista.</translation>
    </message>
    <message>
        <source>systemctl không trả lời kịp: danh sách chưa có dịch vụ của phiên và của bạn.</source>
        <translation>O systemctl não respondeu a tempo: os serviços da sessão e os seus não estão na lista.</translation>
    </message>
    <message>
        <source>Không liên lạc được với trình quản lý dịch vụ (systemd): không bật/tắt được dịch vụ ở đây, và không biết dịch vụ nào đang chạy.</source>
        <translation>Não foi possível contactar o gestor de serviços (systemd): os serviços não podem ser ligados ou desligados aqui, e não se sabe quais estão em execução.</translation>
    </message>
    <message>
        <source>Đang có một thao tác khác chạy; hãy thử lại khi nó xong.</source>
        <translation>Está em curso outra ação; tente novamente quando terminar.</translation>
    </message>
    <message numerus="yes">
        <source>Dọn sạch %n mục trong Thùng rác (~%1)?</source>
        <translation>
            <numerusform>Esvaziar o Lixo: %n item (~%1)?</numerusform>
            <numerusform>Esvaziar o Lixo: %n itens (~%1)?</numerusform>
        </translation>
    </message>
    <message>
        <source>Đang đo Thùng rác…</source>
        <translation>A medir o Lixo…</translation>
    </message>
    <message>
        <source>Thùng rác đã trống.</source>
        <translation>O Lixo já está vazio.</translation>
    </message>
    <message>
        <source>Không đọc được danh sách gói đã cài, nên chưa biết dữ liệu nào còn sót: chỉ liệt kê dữ liệu Flatpak và snap. Hãy thử lại sau.</source>
        <translation>Não foi possível ler a lista de pacotes instalados, pelo que não se sabe que dados restaram: só são listados dados de Flatpak e snap. Tente novamente mais tarde.</translation>
    </message>
    <message numerus="yes">
        <source>Bỏ qua %n tệp siêu dữ liệu vượt giới hạn đọc: một số app có thể thiếu nhà phát hành.</source>
        <translation>
            <numerusform>%n ficheiro de metadados ignorado além do limite de leitura: algumas apps podem ficar sem editor.</numerusform>
            <numerusform>%n ficheiros de metadados ignorados além do limite de leitura: algumas apps podem ficar sem editor.</numerusform>
        </translation>
    </message>
    <message>
        <source>Không đọc xong dữ liệu ứng dụng (%1).</source>
        <translation>Não foi possível ler totalmente os dados das aplicações (%1).</translation>
    </message>
    <message>
        <source>Bản Vantrel này không có nguồn cập nhật nên không bao giờ kiểm tra cập nhật.</source>
        <translation>Esta versão do Vantrel não tem origem de atualizações, pelo que nunca procura atualizações.</translation>
    </message>
    <message>
        <source> Lối tắt của app cũng vào Thùng rác: %1.</source>
        <translation> O atalho da aplicação também vai para o Lixo: %1.</translation>
    </message>
    <message>
        <source>Không đọc được dung lượng của ổ chứa %1.</source>
        <translation>Não foi possível ler o espaço do disco que contém %1.</translation>
    </message>
    <message>
        <source>Không nhận đối số %1.</source>
        <translation>Argumento inesperado: %1.</translation>
    </message>
    <message>
        <source>Không mở được cửa sổ: không có màn hình nào (X11 hoặc Wayland) để hiện nó.</source>
        <translation>Não é possível abrir uma janela: não há nenhum ecrã (X11 ou Wayland) para a mostrar.</translation>
    </message>
    <message>
        <source>Thư mục nhà %1 không có: cài đặt và lịch sử sẽ không được lưu.</source>
        <translation>A pasta pessoal %1 não existe: as definições e o histórico não serão guardados.</translation>
    </message>
    <message>
        <source>Tuỳ chọn %1 nhận một trong các giá trị: %2.</source>
        <translation>A opção %1 aceita um destes valores: %2.</translation>
    </message>
    <message>
        <source>Buộc thoát %1?</source>
        <translation>Forçar o fecho de %1?</translation>
    </message>
    <message>
        <source>ứng dụng</source>
        <translation>a aplicação</translation>
    </message>
    <message>
        <source>Tháo</source>
        <translation>Ejetar</translation>
    </message>
    <message>
        <source>thuộc một chỗ gắn kết riêng (mount): để nguyên, không đụng tới nội dung</source>
        <translation>um ponto de montagem próprio: deixado como está, nada no interior foi tocado</translation>
    </message>
    <message>
        <source>Không đọc được thông tin gói đã cài, nên một số ứng dụng có thể thiếu thông tin và tệp liên quan.</source>
        <translation>Não foi possível ler os pacotes instalados, pelo que algumas apps podem não ter informações e ficheiros relacionados.</translation>
    </message>
    <message>
        <source>Không đọc được danh sách Flatpak đã cài, nên ứng dụng Flatpak có thể thiếu phiên bản.</source>
        <translation>Não foi possível ler a lista de Flatpaks instalados, pelo que as apps Flatpak podem não ter a versão.</translation>
    </message>
    <message>
        <source>Đã gửi lệnh thoát tới %1</source>
        <translation>Pedido de fecho enviado para %1</translation>
    </message>
    <message>
        <source>Đã gửi lệnh buộc thoát tới %1</source>
        <translation>Pedido de fecho forçado enviado para %1</translation>
    </message>
    <message>
        <source>Không thoát được %1</source>
        <translation>Não foi possível fechar %1</translation>
    </message>
    <message>
        <source>Tắt %1?</source>
        <translation>Desativar %1?</translation>
    </message>
    <message>
        <source>Bật lại %1?</source>
        <translation>Reativar %1?</translation>
    </message>
    <message>
        <source>%1 dùng</source>
        <translation>%1 usados</translation>
    </message>
    <message>
        <source>%1 trống</source>
        <translation>%1 livres</translation>
    </message>
    <message>
        <source>Đang sao chép sang ổ ngoài… %1 %</source>
        <translation>A copiar para a unidade externa… %1%</translation>
    </message>
    <message>
        <source>Đang kiểm tra nội dung bản sao… %1 %</source>
        <translation>A verificar o conteúdo da cópia… %1%</translation>
    </message>
    <message>
        <source>Đang kiểm tra backup và bản sao… %1 %</source>
        <translation>A verificar a cópia de segurança e a cópia… %1%</translation>
    </message>
    <message>
        <source>các mục đã đếm đều đã thay đổi kể từ lúc hỏi (được lấy lại, đổi tên hoặc thay bằng tệp khác) nên được giữ nguyên</source>
        <translation>todos os itens contados mudaram desde a pergunta (restaurados, renomeados ou substituídos por outro ficheiro), por isso foram mantidos</translation>
    </message>
    <message numerus="yes">
        <source>Thùng rác: xoá VĨNH VIỄN %n mục (~%1), không lấy lại được.</source>
        <translation>
            <numerusform>Lixo: %n item (~%1) é eliminado PERMANENTEMENTE e não pode ser recuperado.</numerusform>
            <numerusform>Lixo: %n itens (~%1) são eliminados PERMANENTEMENTE e não podem ser recuperados.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 đã thay đổi trong lúc hỏi nên không được chuyển; hãy xem trạng thái hiện tại rồi thử lại.</source>
        <translation>%1 mudou enquanto a pergunta estava aberta, por isso não foi alternado; verifique o estado atual e tente novamente.</translation>
    </message>
    <message>
        <source>Người dùng %1%</source>
        <translation>Utilizador %1%</translation>
    </message>
    <message>
        <source>Hệ thống %1%</source>
        <translation>Sistema %1%</translation>
    </message>
    <message>
        <source>Người dùng %1% · Hệ thống %2%</source>
        <translation>Utilizador %1% · Sistema %2%</translation>
    </message>
    <message>
        <source>ỨNG DỤNG %1</source>
        <translation>APP %1</translation>
    </message>
    <message>
        <source>Cache simulator.</source>
        <translation>Cache do simulador.</translation>
    </message>
    <message>
        <source>Cache build React Native.</source>
        <translation>Cache de compilação do React Native.</translation>
    </message>
    <message>
        <source>Cache Adobe.</source>
        <translation>Cache do Adobe.</translation>
    </message>
    <message>
        <source>Cache VS Code.</source>
        <translation>Cache do VS Code.</translation>
    </message>
    <message>
        <source>Cache app Claude.</source>
        <translation>Cache da aplicação Claude.</translation>
    </message>
    <message>
        <source>Cache npm.</source>
        <translation>Cache do npm.</translation>
    </message>
    <message>
        <source>Cache Python uv.</source>
        <translation>Cache do Python uv.</translation>
    </message>
    <message>
        <source>Trace debug WorkBuddy.</source>
        <translation>Rastos de depuração do WorkBuddy.</translation>
    </message>
    <message>
        <source>Credentials AWS.</source>
        <translation>Credenciais da AWS.</translation>
    </message>
</context>
</TS>
