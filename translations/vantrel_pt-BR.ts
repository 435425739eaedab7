<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR" sourcelanguage="vi">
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
        <translation>Vídeo pessoal — revise antes de excluir (vai para a lixeira).</translation>
    </message>
    <message>
        <source>Bộ cài đặt</source>
        <translation>Instalador</translation>
    </message>
    <message>
        <source>Bộ cài; thường xoá được sau khi đã cài, tải lại được từ nhà phát hành.</source>
        <translation>Instalador; normalmente pode ser excluído depois de instalado e baixado novamente do fornecedor.</translation>
    </message>
    <message>
        <source>Nén</source>
        <translation>Arquivo compactado</translation>
    </message>
    <message>
        <source>Tệp nén; kiểm tra đã giải nén/sao lưu chưa trước khi xoá.</source>
        <translation>Arquivo compactado; verifique se já foi extraído/copiado antes de excluir.</translation>
    </message>
    <message>
        <source>Disk image</source>
        <translation>Imagem de disco</translation>
    </message>
    <message>
        <source>Ổ đĩa ảo/máy ảo; xoá là mất dữ liệu trong máy ảo — kiểm tra kỹ.</source>
        <translation>Disco virtual/máquina virtual; excluí-lo apaga os dados da máquina virtual — verifique com cuidado.</translation>
    </message>
    <message>
        <source>Khác</source>
        <translation>Outros</translation>
    </message>
    <message>
        <source>Tệp cá nhân — không có quy tắc, hãy tự kiểm tra trước khi xoá (chuyển vào Thùng rác).</source>
        <translation>Arquivo pessoal — nenhuma regra se aplica, verifique você mesmo antes de excluir (vai para a lixeira).</translation>
    </message>
    <message>
        <source>Bộ nhớ đệm người dùng &amp; ứng dụng</source>
        <translation>Caches do usuário e de aplicativos</translation>
    </message>
    <message>
        <source>Dữ liệu lập trình viên &amp; Nhà phát triển</source>
        <translation>Dados de desenvolvimento</translation>
    </message>
    <message>
        <source>Nhật ký hệ thống &amp; Báo cáo lỗi</source>
        <translation>Logs do sistema e relatórios de falhas</translation>
    </message>
    <message>
        <source>Tệp đính kèm Mail</source>
        <translation>Anexos de e-mail</translation>
    </message>
    <message>
        <source>Build Xcode trong /private/tmp</source>
        <translation>Arquivos temporários e dados de compilação em /tmp</translation>
    </message>
    <message>
        <source>Thùng rác</source>
        <translation>Lixeira</translation>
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
        <translation>PODE SER BAIXADO DE NOVO</translation>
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
        <translation>~%1 excluídos permanentemente</translation>
    </message>
    <message>
        <source>Đã chuyển vào Thùng rác ~%1 (chỉ giải phóng chỗ khi dọn Thùng rác)</source>
        <translation>~%1 movidos para a lixeira (o espaço só é liberado quando a lixeira for esvaziada)</translation>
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
        <translation>somente leitura (permissões %1)</translation>
    </message>
    <message>
        <source>thuộc %1, không phải tài khoản của bạn</source>
        <translation>pertence a %1, não à sua conta</translation>
    </message>
    <message>
        <source>tệp bị khoá (immutable)</source>
        <translation>o arquivo está bloqueado (imutável)</translation>
    </message>
    <message>
        <source>+%1 macOS có thể giải phóng</source>
        <translation>+%1 que o sistema pode liberar</translation>
    </message>
    <message>
        <source>Tạm khoá vì có thể đang được dùng</source>
        <translation>Bloqueado por enquanto porque pode estar em uso</translation>
    </message>
    <message>
        <source>Đang xoá…</source>
        <translation>Excluindo…</translation>
    </message>
    <message>
        <source>Chờ xoá</source>
        <translation>Aguardando exclusão</translation>
    </message>
    <message>
        <source>Mở trong Finder</source>
        <translation>Mostrar no gerenciador de arquivos</translation>
    </message>
    <message>
        <source>có thể cần cấp Full Disk Access</source>
        <translation>pode ser necessário acesso de leitura à pasta</translation>
    </message>
    <message>
        <source>Không tìm thấy ứng dụng có tên tương ứng trong các thư mục đã kiểm tra. Dữ liệu này vẫn có thể đang được sử dụng; hãy kiểm tra trước khi chuyển vào Thùng rác.</source>
        <translation>Nenhum aplicativo com nome correspondente foi encontrado nas pastas verificadas. Estes dados ainda podem estar em uso; verifique-os antes de movê-los para a lixeira.</translation>
    </message>
    <message>
        <source>Gói Homebrew. Dọn bằng `brew autoremove` và `brew cleanup -s`, đừng xoá tay.</source>
        <translation>Pacotes do Homebrew. Limpe com `brew autoremove` e `brew cleanup -s`; não exclua manualmente.</translation>
    </message>
    <message>
        <source>Có thư mục chỉ đọc (%1) nên không xoá được; dùng công cụ tạo ra cache này để dọn.</source>
        <translation>Contém uma pasta somente leitura (%1), por isso não pode ser excluído; use a ferramenta que criou este cache para limpá-lo.</translation>
    </message>
    <message>
        <source>Tình trạng dung lượng</source>
        <translation>Estado do armazenamento</translation>
    </message>
    <message>
        <source>Tổng quan ổ đĩa</source>
        <translation>Visão geral do disco</translation>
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
        <translation>Arquivos grandes</translation>
    </message>
    <message>
        <source>Tệp trùng lặp</source>
        <translation>Arquivos duplicados</translation>
    </message>
    <message>
        <source>Ứng dụng</source>
        <translation>Aplicativos</translation>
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
        <translation>Cesta de exclusão</translation>
    </message>
    <message>
        <source>Chuyển “%1” sang ổ ngoài?</source>
        <translation>Mover “%1” para uma unidade externa?</translation>
    </message>
    <message>
        <source>Dữ liệu sẽ được sao chép, kiểm tra nội dung rồi tạo liên kết tại vị trí cũ. Hãy thoát ứng dụng đang dùng thư mục trước khi tiếp tục.

Ổ ngoài phải luôn được kết nối khi sử dụng dữ liệu; một số ứng dụng không hỗ trợ liên kết này. Bản gốc được giữ làm backup, vì vậy chưa giải phóng dung lượng ổ chính. Bạn chỉ dọn backup sau khi đã kiểm tra ứng dụng hoạt động bình thường.</source>
        <translation>Os dados serão copiados, o conteúdo será verificado e um link será criado no local antigo. Feche os aplicativos que usam a pasta antes de continuar.

A unidade externa precisa ficar conectada enquanto os dados estiverem em uso; alguns aplicativos não aceitam esse link. O original é mantido como backup, então ainda não é liberado espaço no disco principal. Limpe o backup somente depois de verificar que seus aplicativos funcionam normalmente.</translation>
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
        <translation>Você verificou que seus aplicativos funcionam normalmente?</translation>
    </message>
    <message>
        <source>Backup %1 sẽ được chuyển vào Thùng rác, vẫn lấy lại được. Chỉ giải phóng dung lượng sau khi dọn Thùng rác. Vantrel sẽ kiểm tra lại bản sao trước khi tiếp tục.</source>
        <translation>O backup %1 será movido para a lixeira e ainda poderá ser recuperado. O espaço só é liberado depois que a lixeira for esvaziada. O Vantrel verificará a cópia novamente antes de continuar.</translation>
    </message>
    <message>
        <source>Chuyển backup vào Thùng rác</source>
        <translation>Mover backup para a lixeira</translation>
    </message>
    <message>
        <source>Thư mục này chứa một ổ đang được gắn bên trong; hãy tháo ổ đó trước khi chuyển.</source>
        <translation>Esta pasta contém uma unidade montada; desmonte-a antes de mover a pasta.</translation>
    </message>
    <message>
        <source>Không thể chuyển thư mục vào bên trong chính nó.</source>
        <translation>Uma pasta não pode ser movida para dentro dela mesma.</translation>
    </message>
    <message>
        <source>Hãy chọn ổ ngoài; chuyển trong cùng ổ không giải phóng dung lượng.</source>
        <translation>Escolha uma unidade externa; mover dentro do mesmo disco não libera espaço.</translation>
    </message>
    <message>
        <source>Không đọc được thông tin ổ đích.</source>
        <translation>Não foi possível ler as informações da unidade de destino.</translation>
    </message>
    <message>
        <source>Chỉ hỗ trợ ổ ext4, XFS, Btrfs hoặc F2FS (ext2, ext3 cũng được) để giữ quyền truy cập và liên kết; ổ FAT, exFAT, NTFS, ổ mạng và ổ FUSE không dùng được.</source>
        <translation>Somente unidades ext4, XFS, Btrfs ou F2FS (e também ext2 e ext3) preservam permissões e links; unidades FAT, exFAT, NTFS, de rede e FUSE não podem ser usadas.</translation>
    </message>
    <message>
        <source>Không xác minh được quyền ghi hoặc dung lượng ổ đích.</source>
        <translation>Não foi possível verificar o acesso de gravação nem o espaço livre na unidade de destino.</translation>
    </message>
    <message>
        <source>Bạn không có quyền ghi vào thư mục đã chọn; hãy chọn một thư mục của bạn trên ổ ngoài.</source>
        <translation>Você não pode gravar na pasta escolhida; escolha uma pasta sua na unidade externa.</translation>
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
        <translation>A cópia não confere ou os dados originais estão mudando. O original é mantido como está.</translation>
    </message>
    <message>
        <source>Thư mục chứa tệp đặc biệt (FIFO/socket) không sao chép được: “%1”. Bản gốc được giữ nguyên.</source>
        <translation>A pasta contém um arquivo especial (FIFO/socket) que não pode ser copiado: “%1”. O original foi mantido.</translation>
    </message>
    <message>
        <source>Bản sao hoặc liên kết đã thay đổi. Giữ backup để bạn kiểm tra trong Finder.</source>
        <translation>A cópia ou o link mudou. O backup é mantido para que você possa verificá-lo no gerenciador de arquivos.</translation>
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
        <translation>Verificando o conteúdo da cópia…</translation>
    </message>
    <message>
        <source>Đang cập nhật liên kết và giữ backup…</source>
        <translation>Atualizando o link e mantendo o backup…</translation>
    </message>
    <message>
        <source>Không tạo được liên kết tại “%1” (%2) và không đưa được thư mục về chỗ cũ (%3). Dữ liệu của bạn đang ở “%4”.</source>
        <translation>Não foi possível criar o link em “%1” (%2) nem devolver a pasta ao lugar (%3). Seus dados estão em “%4”.</translation>
    </message>
    <message>
        <source>Không tạo được liên kết tại “%1”: %2.</source>
        <translation>Não foi possível criar o link em “%1”: %2.</translation>
    </message>
    <message>
        <source>Không đọc được liên kết “%1”: %2.</source>
        <translation>Não foi possível ler o link “%1”: %2.</translation>
    </message>
    <message>
        <source>Đang kiểm tra backup và bản sao…</source>
        <translation>Verificando o backup e a cópia…</translation>
    </message>
    <message>
        <source>Không chuyển được “%1” vào Thùng rác: %2.</source>
        <translation>Não foi possível mover “%1” para a lixeira: %2.</translation>
    </message>
    <message>
        <source>nằm trong vùng không bao giờ được xoá</source>
        <translation>está em uma área que nunca é excluída</translation>
    </message>
    <message>
        <source>đường dẫn nay dẫn ra ngoài thư mục nhà</source>
        <translation>o caminho agora leva para fora da pasta pessoal</translation>
    </message>
    <message>
        <source>không còn tồn tại</source>
        <translation>não existe mais</translation>
    </message>
    <message>
        <source>đường dẫn đã trở thành liên kết tượng trưng nên không xoá nội dung</source>
        <translation>o caminho virou um link simbólico, por isso o conteúdo não foi excluído</translation>
    </message>
    <message>
        <source>Cache build Xcode; lần build sau tự tạo lại (chậm hơn 1 lần).</source>
        <translation>Cache de compilação do Xcode; a próxima compilação o recria (só essa fica mais lenta).</translation>
    </message>
    <message>
        <source>Cache Interface Builder; tự sinh lại.</source>
        <translation>Cache do Interface Builder; regenerado automaticamente.</translation>
    </message>
    <message>
        <source>Symbol debug thiết bị; Xcode tải lại khi cắm máy.</source>
        <translation>Símbolos de depuração de dispositivos; o Xcode os baixa novamente quando o dispositivo é conectado.</translation>
    </message>
    <message>
        <source>Cache pod đã tải; `pod install` sẽ tải lại.</source>
        <translation>Cache de pods baixados; `pod install` o baixa novamente.</translation>
    </message>
    <message>
        <source>Cache package Yarn; tải lại khi install.</source>
        <translation>Cache de pacotes do Yarn; baixado novamente ao instalar.</translation>
    </message>
    <message>
        <source>Cache tải Homebrew.</source>
        <translation>Cache de downloads do Homebrew.</translation>
    </message>
    <message>
        <source>Cache binary tải về.</source>
        <translation>Cache de binários baixados.</translation>
    </message>
    <message>
        <source>Cache shader/editor Godot (lần mở đầu chậm).</source>
        <translation>Cache de shaders/do editor do Godot (a primeira abertura fica mais lenta).</translation>
    </message>
    <message>
        <source>Cache bản đồ Apple.</source>
        <translation>Cache de mapas.</translation>
    </message>
    <message>
        <source>Log ứng dụng.</source>
        <translation>Logs de aplicativos.</translation>
    </message>
    <message>
        <source>Cache chung của app.</source>
        <translation>Cache compartilhado de aplicativos.</translation>
    </message>
    <message>
        <source>Cache Gradle (tải lại khi build Android).</source>
        <translation>Cache do Gradle (baixado novamente ao compilar para Android).</translation>
    </message>
    <message>
        <source>Chromium puppeteer; tải lại khi dùng.</source>
        <translation>Chromium do Puppeteer; baixado novamente quando usado.</translation>
    </message>
    <message>
        <source>Runtime Codex; tự tải lại (cần mạng, tắt Codex trước).</source>
        <translation>Ambiente de execução do Codex; baixado novamente de forma automática (requer conexão de rede; feche o Codex antes).</translation>
    </message>
    <message>
        <source>Cache package Dart/Flutter; `pub get` tải lại.</source>
        <translation>Cache de pacotes do Dart/Flutter; `pub get` o baixa novamente.</translation>
    </message>
    <message>
        <source>Thùng rác của ổ hệ thống — xoá vĩnh viễn, kiểm tra trước nếu cần lấy lại file.</source>
        <translation>Lixeira da sua pasta pessoal — excluída permanentemente; verifique antes se você pode precisar recuperar algum arquivo.</translation>
    </message>
    <message>
        <source>Tệp đính kèm Mail đã mở; tải lại được từ máy chủ mail khi mở lại thư. Cần Full Disk Access. (Không đụng ~/Library/Mail.)</source>
        <translation>Anexos de e-mail abertos; baixados novamente do servidor de e-mail quando a mensagem é reaberta. Requer acesso de leitura a esta pasta. (A pasta de e-mail em si não é tocada.)</translation>
    </message>
    <message>
        <source>Bản archive để upload/symbolicate crash; giữ bản mới nhất, xoá bản cũ.</source>
        <translation>Pacotes arquivados para enviar/simbolizar falhas; mantenha o mais recente e exclua os antigos.</translation>
    </message>
    <message>
        <source>Máy ảo iOS + dữ liệu app test; nên dùng `xcrun simctl delete unavailable`.</source>
        <translation>Simuladores iOS + dados de aplicativos de teste; é melhor usar `xcrun simctl delete unavailable`.</translation>
    </message>
    <message>
        <source>VM của Claude; tải lại được nhưng nặng, mất thời gian.</source>
        <translation>Máquina virtual do Claude; pode ser baixada novamente, mas é grande e demora.</translation>
    </message>
    <message>
        <source>Dữ liệu app Claude (session, cài đặt).</source>
        <translation>Dados do aplicativo Claude (sessões, configurações).</translation>
    </message>
    <message>
        <source>Dữ liệu app Codex.</source>
        <translation>Dados do aplicativo Codex.</translation>
    </message>
    <message>
        <source>Lịch sử chat Codex; xoá là mất lịch sử.</source>
        <translation>Histórico de conversas do Codex; excluí-lo apaga o histórico.</translation>
    </message>
    <message>
        <source>Lịch sử chat Codex đã lưu trữ.</source>
        <translation>Histórico de conversas arquivado do Codex.</translation>
    </message>
    <message>
        <source>Ảnh Codex sinh ra; có thể bạn còn dùng.</source>
        <translation>Imagens geradas pelo Codex; você ainda pode estar usando-as.</translation>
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
        <translation>Binários de ferramentas; excluí-los obriga a reinstalar.</translation>
    </message>
    <message>
        <source>Log WorkBuddy; thường xoá được, trừ khi đang debug.</source>
        <translation>Logs do WorkBuddy; normalmente podem ser excluídos, a menos que você esteja depurando.</translation>
    </message>
    <message>
        <source>Các bản Ruby; xoá sẽ hỏng CocoaPods/Fastlane nếu đang dựa vào.</source>
        <translation>Versões do Ruby; excluí-las quebra o CocoaPods/Fastlane se eles dependerem delas.</translation>
    </message>
    <message>
        <source>File tải về; tự xem lại từng file.</source>
        <translation>Arquivos baixados; revise cada arquivo você mesmo.</translation>
    </message>
    <message>
        <source>Dữ liệu MS Office; chỉ xoá nếu đã gỡ Office.</source>
        <translation>Dados do MS Office; exclua somente se o Office tiver sido desinstalado.</translation>
    </message>
    <message>
        <source>Cache/media Telegram; xoá trong app Telegram gọn hơn.</source>
        <translation>Cache/mídia do Telegram; é mais limpo excluir pelo próprio aplicativo Telegram.</translation>
    </message>
    <message>
        <source>Gói Dart/Flutter global (gồm tool đã `pub global activate`).</source>
        <translation>Pacotes globais do Dart/Flutter (incluindo ferramentas do `pub global activate`).</translation>
    </message>
    <message>
        <source>Repo spec CocoaPods; tải lại được nhưng chậm.</source>
        <translation>Repositório de specs do CocoaPods; pode ser baixado novamente, mas devagar.</translation>
    </message>
    <message>
        <source>Tài liệu cá nhân.</source>
        <translation>Documentos pessoais.</translation>
    </message>
    <message>
        <source>File trên Desktop.</source>
        <translation>Arquivos na área de trabalho.</translation>
    </message>
    <message>
        <source>Ảnh / Photos Library.</source>
        <translation>Suas imagens.</translation>
    </message>
    <message>
        <source>Thư viện nhạc.</source>
        <translation>Biblioteca de músicas.</translation>
    </message>
    <message>
        <source>Mật khẩu &amp; chứng chỉ.</source>
        <translation>Senhas e certificados.</translation>
    </message>
    <message>
        <source>iCloud Drive; xoá là mất dữ liệu trên cloud.</source>
        <translation>Armazenamento na nuvem; excluí-lo apaga dados na nuvem.</translation>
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
        <translation>Configurações de todos os aplicativos.</translation>
    </message>
    <message>
        <source>Bookmark/lịch sử Safari.</source>
        <translation>Favoritos/histórico do Safari.</translation>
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
        <translation>Configurações de todos os aplicativos de desktop e ferramentas de linha de comando.</translation>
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
        <translation>Seus arquivos temporários em /tmp (o sistema costuma limpá-los ao reiniciar); verifique antes — apenas vão para a lixeira.</translation>
    </message>
    <message>
        <source> Tạm khoá vì thư mục có thể đang được dùng hoặc vừa thay đổi trong 15 phút qua.</source>
        <translation> Bloqueado por enquanto porque a pasta pode estar em uso ou foi alterada nos últimos 15 minutos.</translation>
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
            <numerusform>em %n ano</numerusform>
            <numerusform>em %n anos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>sau %n tháng nữa</source>
        <translation>
            <numerusform>em %n mês</numerusform>
            <numerusform>em %n meses</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>sau %n tuần nữa</source>
        <translation>
            <numerusform>em %n semana</numerusform>
            <numerusform>em %n semanas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>sau %n ngày nữa</source>
        <translation>
            <numerusform>em %n dia</numerusform>
            <numerusform>em %n dias</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>sau %n giờ nữa</source>
        <translation>
            <numerusform>em %n hora</numerusform>
            <numerusform>em %n horas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>sau %n phút nữa</source>
        <translation>
            <numerusform>em %n minuto</numerusform>
            <numerusform>em %n minutos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>sau %n giây nữa</source>
        <translation>
            <numerusform>em %n segundo</numerusform>
            <numerusform>em %n segundos</numerusform>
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
        <translation>REVISAR</translation>
    </message>
    <message>
        <source>KHÔNG XOÁ</source>
        <translation>NÃO EXCLUIR</translation>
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
        <translation>Logs de aplicativos</translation>
    </message>
    <message>
        <source>Bộ nhớ đệm</source>
        <translation>Cache</translation>
    </message>
    <message>
        <source>Thùng rác của ổ %1 — xoá vĩnh viễn.</source>
        <translation>Lixeira da unidade %1 — excluída permanentemente.</translation>
    </message>
    <message>
        <source>Không đọc được mục “%1” trong cài đặt; giá trị cũ đã được cất sang “%2”.</source>
        <translation>Não foi possível ler “%1” nas configurações; o valor anterior foi mantido como “%2”.</translation>
    </message>
    <message>
        <source>Không đọc được %1; tệp cũ đã được cất sang %2.</source>
        <translation>Não foi possível ler %1; o arquivo antigo foi movido para %2.</translation>
    </message>
    <message>
        <source>Không khởi chạy được quét tệp lớn. Hãy thử lại.</source>
        <translation>Não foi possível iniciar a busca por arquivos grandes. Tente novamente.</translation>
    </message>
    <message>
        <source>Đang sao chép sang ổ ngoài…</source>
        <translation>Copiando para a unidade externa…</translation>
    </message>
    <message>
        <source> Nếu bản sao đã được tạo ở %1, hãy kiểm tra trong Finder; Vantrel không tự xoá bản sao đó.</source>
        <translation> Se uma cópia foi criada em %1, verifique-a no gerenciador de arquivos; o Vantrel não exclui essa cópia por conta própria.</translation>
    </message>
    <message>
        <source>Đã chuyển. Backup còn trên ổ chính nên chưa giải phóng dung lượng. Hãy kiểm tra ứng dụng trước khi dọn backup bên dưới.</source>
        <translation>Movido. O backup ainda está no disco principal, então nenhum espaço foi liberado ainda. Verifique seus aplicativos antes de limpar o backup abaixo.</translation>
    </message>
    <message>
        <source>Đã chuyển backup vào Thùng rác. Dọn Thùng rác khi bạn muốn giải phóng dung lượng.</source>
        <translation>O backup foi movido para a lixeira. Esvazie a lixeira quando quiser liberar o espaço.</translation>
    </message>
    <message>
        <source>Đang dọn Thùng rác…</source>
        <translation>Esvaziando a lixeira…</translation>
    </message>
    <message>
        <source>Đang có một thay đổi tệp khác chạy; hãy thử lại khi nó xong.</source>
        <translation>Outra alteração de arquivos está em andamento; tente de novo quando ela terminar.</translation>
    </message>
    <message>
        <source>Khác (%1)</source>
        <translation>Outros (%1)</translation>
    </message>
    <message>
        <source>Đã trong giỏ</source>
        <translation>Na cesta</translation>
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
        <translation>Arquivo AppImage: desinstalar move o arquivo para a lixeira.</translation>
    </message>
    <message>
        <source>Thư mục ứng dụng: gỡ = chuyển cả thư mục vào Thùng rác.</source>
        <translation>Pasta de aplicativo: desinstalar move a pasta inteira para a lixeira.</translation>
    </message>
    <message>
        <source>Flatpak %1: gỡ bằng Flatpak (không qua Thùng rác).</source>
        <translation>Flatpak %1: removido com o Flatpak (não passa pela lixeira).</translation>
    </message>
    <message>
        <source>Gói %1 của hệ thống: Vantrel không tự gỡ. Lệnh gỡ: %2</source>
        <translation>Pacote do sistema %1: o Vantrel não o remove. Comando para removê-lo: %2</translation>
    </message>
    <message>
        <source>Snap %1: Vantrel không tự gỡ. Lệnh gỡ: %2</source>
        <translation>Snap %1: o Vantrel não o remove. Comando para removê-lo: %2</translation>
    </message>
    <message>
        <source>Không rõ cách cài: Vantrel không gỡ ứng dụng này.</source>
        <translation>Instalação desconhecida: o Vantrel não desinstala este aplicativo.</translation>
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
        <translation>Sem uso (&gt;6 meses)</translation>
    </message>
    <message>
        <source>Còn sót</source>
        <translation>Restos</translation>
    </message>
    <message>
        <source>Theo nhà phát hành</source>
        <translation>Por fornecedor</translation>
    </message>
    <message>
        <source>Chưa yêu cầu ứng dụng thoát được. Hãy lưu tài liệu, thoát app rồi thử lại.</source>
        <translation>Não foi possível pedir ao aplicativo que encerre. Salve seus documentos, encerre o aplicativo e tente novamente.</translation>
    </message>
    <message>
        <source>Đang chờ %1 đóng. Nếu app hỏi lưu tài liệu, hãy hoàn tất trong app đó.</source>
        <translation>Aguardando %1 fechar. Se o aplicativo pedir para salvar documentos, conclua isso no aplicativo.</translation>
    </message>
    <message>
        <source>Đã yêu cầu %1 dừng; ứng dụng không thể hỏi lưu tài liệu nên dữ liệu chưa lưu có thể mất. Đang chờ ứng dụng đóng…</source>
        <translation>Foi pedido a %1 que parasse; o aplicativo não pode pedir para salvar documentos, então trabalho não salvo pode ser perdido. Aguardando o aplicativo fechar…</translation>
    </message>
    <message>
        <source>Chưa tiếp tục gỡ. Ứng dụng có thể vẫn đang chờ lưu tài liệu; hãy kiểm tra rồi thử lại.</source>
        <translation>A desinstalação não continuou. O aplicativo ainda pode estar aguardando para salvar documentos; verifique-o e tente novamente.</translation>
    </message>
    <message>
        <source>Đã dừng chờ. Ứng dụng chưa bị gỡ; yêu cầu thoát đã gửi không thể thu hồi.</source>
        <translation>Espera interrompida. O aplicativo não foi desinstalado; o pedido de encerramento já enviado não pode ser retirado.</translation>
    </message>
    <message>
        <source>%1 đang chạy</source>
        <translation>%1 está em execução</translation>
    </message>
    <message>
        <source>Cần thoát ứng dụng trước khi gỡ. Thoát ngay? (dữ liệu chưa lưu trong ứng dụng có thể mất)</source>
        <translation>O aplicativo precisa ser encerrado antes de ser desinstalado. Encerrar agora? (dados não salvos no aplicativo podem ser perdidos)</translation>
    </message>
    <message>
        <source>Thoát và tiếp tục…</source>
        <translation>Encerrar e continuar…</translation>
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
        <translation>Mover arquivos relacionados</translation>
    </message>
    <message>
        <source> %1 là một liên kết: chỉ liên kết vào Thùng rác, còn thư mục thật %2 vẫn giữ nguyên và không giải phóng chỗ.</source>
        <translation> %1 é um link: somente o link vai para a lixeira; a pasta real %2 fica como está e nenhum espaço é liberado.</translation>
    </message>
    <message>
        <source>Đang gỡ %1…</source>
        <translation>Desinstalando %1…</translation>
    </message>
    <message>
        <source>Đang chuyển %1 vào Thùng rác…</source>
        <translation>Movendo %1 para a lixeira…</translation>
    </message>
    <message>
        <source>Không gỡ được %1 bằng Flatpak. Dữ liệu liên quan chưa bị thay đổi. %2</source>
        <translation>Não foi possível desinstalar %1 com o Flatpak. Os dados relacionados não foram alterados. %2</translation>
    </message>
    <message>
        <source>Không gỡ được %1. Dữ liệu liên quan chưa bị thay đổi. Hãy mở ứng dụng trong Finder và kiểm tra quyền truy cập. %2</source>
        <translation>Não foi possível desinstalar %1. Os dados relacionados não foram alterados. Abra a pasta do aplicativo no gerenciador de arquivos e verifique as permissões. %2</translation>
    </message>
    <message>
        <source>Đây là dữ liệu đoán là còn sót — bạn đã xem lý do từng mục chưa? Vẫn lấy lại được từ Thùng rác.</source>
        <translation>Estes dados são apenas supostos restos — você leu o motivo de cada item? Eles ainda podem ser recuperados da lixeira.</translation>
    </message>
    <message>
        <source>Chuyển</source>
        <translation>Mover</translation>
    </message>
    <message>
        <source>Đang chuyển dữ liệu còn sót vào Thùng rác…</source>
        <translation>Movendo restos para a lixeira…</translation>
    </message>
    <message>
        <source>CÒN SÓT?</source>
        <translation>RESTO?</translation>
    </message>
    <message>
        <source>Application Support không khớp app nào đã cài — có thể còn sót sau khi gỡ.</source>
        <translation>Dados de aplicativo que não correspondem a nenhum aplicativo instalado — podem ser restos de uma desinstalação.</translation>
    </message>
    <message>
        <source>Cache của app không còn cài.</source>
        <translation>Cache de um aplicativo que não está mais instalado.</translation>
    </message>
    <message>
        <source>Tệp cài đặt của app không còn cài.</source>
        <translation>Configurações de um aplicativo que não está mais instalado.</translation>
    </message>
    <message>
        <source>Dữ liệu sandbox của app không còn cài — kiểm tra nếu app từng lưu tài liệu.</source>
        <translation>Dados de sandbox de um aplicativo que não está mais instalado — verifique-os se o aplicativo salvava documentos.</translation>
    </message>
    <message>
        <source>Trạng thái cửa sổ của app không còn cài.</source>
        <translation>Estado de janelas de um aplicativo que não está mais instalado.</translation>
    </message>
    <message>
        <source>Dữ liệu &amp; cài đặt của app; mất khi gỡ (cài lại sẽ như mới).</source>
        <translation>Dados e configurações do aplicativo; perdidos ao remover (uma reinstalação começa do zero).</translation>
    </message>
    <message>
        <source>Cache của app; xoá được khi đã gỡ app.</source>
        <translation>Cache do aplicativo; pode ser excluído depois que o aplicativo for desinstalado.</translation>
    </message>
    <message>
        <source>Log của app.</source>
        <translation>Logs do aplicativo.</translation>
    </message>
    <message>
        <source>Dữ liệu sandbox của app — có thể chứa tài liệu tạo trong app, hãy kiểm tra.</source>
        <translation>Dados de sandbox do aplicativo — podem conter documentos criados nele; verifique-os.</translation>
    </message>
    <message>
        <source>Tiến trình nền tự chạy khi đăng nhập của app; nên gỡ cùng app.</source>
        <translation>Processo em segundo plano do aplicativo iniciado no login; é melhor removê-lo junto com o aplicativo.</translation>
    </message>
    <message>
        <source>Tệp cài đặt của app; chỉ có ích nếu cài lại.</source>
        <translation>Arquivo de configurações do aplicativo; só é útil se você reinstalar.</translation>
    </message>
    <message>
        <source>Cài đặt theo máy của app.</source>
        <translation>Configurações do aplicativo específicas deste computador.</translation>
    </message>
    <message>
        <source>Dữ liệu dùng chung giữa các app cùng hãng; bỏ chọn nếu còn app khác của hãng này.</source>
        <translation>Dados compartilhados por aplicativos de um mesmo fabricante; desmarque-os se restar outro aplicativo desse fabricante.</translation>
    </message>
    <message>
        <source>Trạng thái cửa sổ đã lưu.</source>
        <translation>Estado de janelas salvo.</translation>
    </message>
    <message>
        <source>Cookie/dữ liệu web của app.</source>
        <translation>Cookies/dados da web do aplicativo.</translation>
    </message>
    <message>
        <source>Dữ liệu WebKit của app.</source>
        <translation>Dados do WebKit do aplicativo.</translation>
    </message>
    <message>
        <source>Cookie của app.</source>
        <translation>Cookies do aplicativo.</translation>
    </message>
    <message>
        <source>Vị trí của ứng dụng đã thay đổi.</source>
        <translation>O local do aplicativo mudou.</translation>
    </message>
    <message>
        <source>Flatpak vẫn còn thấy ứng dụng sau khi gỡ.</source>
        <translation>O Flatpak ainda encontra o aplicativo depois de desinstalá-lo.</translation>
    </message>
    <message>
        <source>Không rõ ứng dụng được cài bằng cách nào.</source>
        <translation>Não se sabe como o aplicativo foi instalado.</translation>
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
        <translation>Busca de duplicados interrompida.</translation>
    </message>
    <message>
        <source>Không duyệt hết được thư mục (quá sâu hoặc thiếu tài nguyên); có thể còn bản trùng chưa tìm thấy.</source>
        <translation>Não foi possível percorrer a pasta inteira (profunda demais ou sem recursos); alguns duplicados podem não ter sido encontrados.</translation>
    </message>
    <message>
        <source>Mỗi nhóm cần giữ ít nhất một bản.</source>
        <translation>Cada grupo precisa manter pelo menos uma cópia.</translation>
    </message>
    <message>
        <source>Chuyển khoảng %1 vào Thùng rác. Kiểm tra lại bản giữ trước khi xử lý. Chỉ giải phóng chỗ sau khi dọn Thùng rác.</source>
        <translation>Move cerca de %1 para a lixeira. Verifique as cópias que você mantém antes de prosseguir. O espaço só é liberado quando a lixeira for esvaziada.</translation>
    </message>
    <message>
        <source>Chuyển vào Thùng rác</source>
        <translation>Mover para a lixeira</translation>
    </message>
    <message>
        <source>Đang kiểm tra lại nội dung trước khi chuyển vào Thùng rác…</source>
        <translation>Verificando o conteúdo novamente antes de mover para a lixeira…</translation>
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

Serviço do sistema: o polkit pedirá uma senha de administrador (o Vantrel nunca a vê).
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
O serviço para agora e não inicia mais no login; você pode reativá-lo a qualquer momento.</translation>
    </message>
    <message>
        <source>Bật</source>
        <translation>Ativar</translation>
    </message>
    <message>
        <source>Gỡ %1 khỏi Login Items?</source>
        <translation>Remover %1 dos aplicativos de inicialização?</translation>
    </message>
    <message>
        <source>App không bị xoá, chỉ không tự mở khi đăng nhập. macOS có thể hỏi quyền Automation lần đầu.</source>
        <translation>O aplicativo não é excluído, apenas deixa de abrir no login: a entrada é ocultada por uma cópia em ~/.config/autostart.</translation>
    </message>
    <message>
        <source>Buộc thoát</source>
        <translation>Forçar encerramento</translation>
    </message>
    <message>
        <source>Thoát</source>
        <translation>Encerrar</translation>
    </message>
    <message>
        <source>Buộc thoát ngay — dữ liệu chưa lưu sẽ mất.</source>
        <translation>Forçar o encerramento agora — dados não salvos serão perdidos.</translation>
    </message>
    <message>
        <source>App sẽ được yêu cầu thoát (có thể hỏi lưu tài liệu).</source>
        <translation>Será pedido ao aplicativo que encerre (ele pode pedir para salvar documentos).</translation>
    </message>
    <message>
        <source>Login Items</source>
        <translation>Aplicativos de inicialização</translation>
    </message>
    <message>
        <source>Launch Agents</source>
        <translation>Serviços em segundo plano</translation>
    </message>
    <message>
        <source>Ứng dụng treo</source>
        <translation>Aplicativos que não respondem</translation>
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
        <translation>%1 desativado (não será iniciado novamente na inicialização).</translation>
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
        <translation>Não foi possível alterar %1: %2. Você pode copiar o comando e executá-lo em um terminal.</translation>
    </message>
    <message>
        <source>Chưa hoàn tất thay đổi %1. Một phần cài đặt có thể đã được áp dụng; hãy kiểm tra trạng thái vừa tải lại.</source>
        <translation>A alteração de %1 não foi concluída. Parte dela pode ter sido aplicada; verifique o estado recém-recarregado.</translation>
    </message>
    <message>
        <source>Gỡ lỗi: %1 — dùng System Settings → Login Items.</source>
        <translation>A remoção falhou: %1 — use as configurações de aplicativos de inicialização do seu ambiente de trabalho.</translation>
    </message>
    <message>
        <source>Đã gỡ %1 khỏi Login Items (app vẫn còn).</source>
        <translation>%1 removido dos aplicativos de inicialização (o aplicativo continua instalado).</translation>
    </message>
    <message>
        <source>Đã yêu cầu %1 dừng; ứng dụng không thể hỏi lưu tài liệu nên dữ liệu chưa lưu có thể mất.</source>
        <translation>Foi pedido a %1 que parasse; ele não pode pedir para salvar seus documentos, então trabalho não salvo pode ser perdido.</translation>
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
        <translation>Agente SSH — o git/ssh precisam dele para usar suas chaves.</translation>
    </message>
    <message>
        <source>Cho phép truy cập không giám sát; tắt nếu không cần người khác điều khiển máy.</source>
        <translation>Permite acesso não assistido; desative, a menos que outras pessoas precisem controlar este computador.</translation>
    </message>
    <message>
        <source>Chưa phân loại — tra tên trước khi tắt.</source>
        <translation>Não classificado — pesquise o nome antes de desativá-lo.</translation>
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
        <translation>Sistema operacional</translation>
    </message>
    <message>
        <source>Màn hình</source>
        <translation>Tela</translation>
    </message>
    <message>
        <source>Đang sạc</source>
        <translation>Carregando</translation>
    </message>
    <message>
        <source>Cắm sạc, không sạc</source>
        <translation>Conectado, sem carregar</translation>
    </message>
    <message>
        <source>Dùng pin</source>
        <translation>Na bateria</translation>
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
        <translation>Sem reiniciar há mais de uma semana — reinicie para liberar memória e aplicar atualizações.</translation>
    </message>
    <message>
        <source>Ổn — không cần khởi động lại.</source>
        <translation>Tudo certo — não é preciso reiniciar.</translation>
    </message>
    <message>
        <source> Restart cũng giải phóng %1 swap trên ổ.</source>
        <translation> Reiniciar também libera %1 de swap no disco.</translation>
    </message>
    <message>
        <source>Swap đang chiếm %1 trên ổ — khởi động lại để giải phóng.</source>
        <translation>O swap ocupa %1 no disco — reinicie para liberá-lo.</translation>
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
        <translation>Swap: %1 no disco · %2 em uso</translation>
    </message>
    <message>
        <source>Swap lớn: RAM thiếu nên macOS ghi ra ổ. Không xoá tay được — khởi động lại máy để giải phóng, hoặc thoát ứng dụng nặng ở %1 → %2.</source>
        <translation>Swap grande: a memória ficou insuficiente, então o Linux a gravou no disco. Não pode ser excluído manualmente — reinicie o computador para liberá-lo ou encerre aplicativos pesados em %1 → %2.</translation>
    </message>
    <message>
        <source>Cần giải phóng RAM: thoát ứng dụng ở trang %1 → %2.</source>
        <translation>Para liberar memória, encerre aplicativos na página %1 → %2.</translation>
    </message>
    <message>
        <source>Rảnh %1%</source>
        <translation>Ociosa %1%</translation>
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
        <translation>Nenhum sensor pôde ser lido — mostrando o estado térmico do sistema.</translation>
    </message>
    <message>
        <source>Nhiệt độ = cao nhất các cảm biến lõi CPU. Xanh &lt;80°C · vàng 80–90 · đỏ ≥90. macOS: %1.</source>
        <translation>Temperatura = o sensor de núcleo da CPU mais alto. Verde &lt;80°C · amarelo 80–90 · vermelho ≥90. Sistema: %1.</translation>
    </message>
    <message>
        <source>Đang dọn…</source>
        <translation>Esvaziando…</translation>
    </message>
    <message>
        <source>Chưa đọc đầy đủ</source>
        <translation>Leitura incompleta</translation>
    </message>
    <message>
        <source>Đang tính…</source>
        <translation>Medindo…</translation>
    </message>
    <message>
        <source>Trống</source>
        <translation>Vazia</translation>
    </message>
    <message>
        <source>%1 dùng · %2 trống</source>
        <translation>%1 usados · %2 livres</translation>
    </message>
    <message>
        <source>Không tháo được %1: %2 (có app đang dùng ổ?)</source>
        <translation>Não foi possível ejetar %1: %2 (algum aplicativo está usando a unidade?)</translation>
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
        <translation>Hora de esvaziar a lixeira!</translation>
    </message>
    <message>
        <source>Thùng rác đang chiếm %1, vượt giới hạn %2 GB bạn đặt.</source>
        <translation>A lixeira ocupa %1, acima do limite de %2 GB que você definiu.</translation>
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
        <translation>Temperatura da CPU: %1°C. Clique para ver os aplicativos que mais usam recursos.</translation>
    </message>
    <message>
        <source>%1 còn %2 trống / %3.</source>
        <translation>%1 tem %2 livres de %3.</translation>
    </message>
    <message>
        <source>Thoát %1?</source>
        <translation>Encerrar %1?</translation>
    </message>
    <message>
        <source>Xoá VĨNH VIỄN nội dung:
</source>
        <translation>Excluir PERMANENTEMENTE o conteúdo de:
</translation>
    </message>
    <message>
        <source>
Không lấy lại được.</source>
        <translation>
Isso não pode ser desfeito.</translation>
    </message>
    <message>
        <source>Xoá vĩnh viễn</source>
        <translation>Excluir permanentemente</translation>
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
        <translation>%1 livres · pressão %2</translation>
    </message>
    <message>
        <source>Swap %1 trên ổ — restart để giải phóng</source>
        <translation>Swap de %1 no disco — reinicie para liberá-lo</translation>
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
        <translation>Nenhuma análise ainda</translation>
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
Criado pelo Vantrel. Nível SEGURO: conteúdo excluído permanentemente; REVISAR: apenas movido para a lixeira; NÃO EXCLUIR: bloqueado.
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
        <translation>- As seções abaixo foram coletadas em momentos diferentes, não como um único instantâneo.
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
## Arquivos grandes
</translation>
    </message>
    <message>
        <source>Đang quét lại; phần dưới là kết quả trước đó nếu có.
</source>
        <translation>Analisando novamente; abaixo está o resultado anterior, se houver.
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
        <translation>Analisado: %1 · limite ≥ %2 MB · na pasta pessoal, sem a lixeira.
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
        <translation>Nenhum arquivo encontrado nesta análise.
</translation>
    </message>
    <message>
        <source>Top 20 của kết quả quét, không áp dụng bộ lọc đang xem.

| Tệp | Dung lượng | Mở cuối |
|---|---|---|
</source>
        <translation>Os 20 maiores do resultado da análise, sem os filtros da tela.

| Arquivo | Tamanho | Última abertura |
|---|---|---|
</translation>
    </message>
    <message>
        <source>
## Ứng dụng
</source>
        <translation>
## Aplicativos
</translation>
    </message>
    <message>
        <source>Đang đọc lại; phần dưới là kết quả trước đó nếu có.
</source>
        <translation>Lendo novamente; abaixo está o resultado anterior, se houver.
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
        <translation>Lista lida: %1. Inclui resultados de todas as unidades lidas, sem os filtros da tela.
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
## Cesta de exclusão (%1)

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
        <translation>Ver lixeira…</translation>
    </message>
    <message>
        <source>Bỏ qua</source>
        <translation>Ignorar</translation>
    </message>
    <message>
        <source>Đang xử lý dữ liệu</source>
        <translation>Processando dados</translation>
    </message>
    <message>
        <source>Hãy đợi tác vụ hoàn tất trước khi thoát Vantrel.</source>
        <translation>Aguarde a tarefa terminar antes de sair do Vantrel.</translation>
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
        <translation>Aplica-se quando o aplicativo for reaberto</translation>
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
        <translation>Nenhum gerenciador de arquivos conseguiu mostrar %1.</translation>
    </message>
    <message>
        <source>Cảnh báo nền (menu bar)</source>
        <translation>Alertas em segundo plano (bandeja do sistema)</translation>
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
        <translation>As opções abaixo continuam salvas. Permita que o Vantrel envie notificações nas configurações de notificações do seu ambiente de trabalho para receber alertas.</translation>
    </message>
    <message>
        <source>Cho phép thông báo để nhận cảnh báo ổ đầy và lời nhắc bạn đã bật. Bạn có thể đổi lựa chọn bất cứ lúc nào.</source>
        <translation>Permita notificações para receber os alertas de disco cheio e os lembretes que você ativou. Você pode mudar isso a qualquer momento.</translation>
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
        <translation>Lembrar de analisar novamente após algum tempo</translation>
    </message>
    <message>
        <source>Sau %1 ngày</source>
        <translation>Após %1 dias</translation>
    </message>
    <message>
        <source>Thùng rác quá đầy (kiểm tra 5 phút/lần)</source>
        <translation>Lixeira cheia demais (verificada a cada 5 minutos)</translation>
    </message>
    <message>
        <source>Báo khi Thùng rác &gt; %1 GB</source>
        <translation>Alertar quando a lixeira &gt; %1 GB</translation>
    </message>
    <message>
        <source>Nhiệt độ CPU (báo khi 3 lần đọc liên tiếp vượt ngưỡng, im 30 phút trừ khi lên đỏ)</source>
        <translation>Temperatura da CPU (alerta após 3 leituras seguidas acima do limite, depois silêncio por 30 minutos, a menos que fique vermelha)</translation>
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
        <translation>Abrir no login</translation>
    </message>
    <message>
        <source>Không đặt được (app ký ad-hoc có thể bị chặn): %1</source>
        <translation>Não foi possível alterar (um aplicativo com assinatura ad hoc pode estar bloqueado): %1</translation>
    </message>
    <message>
        <source>Đã bật mở cùng máy.</source>
        <translation>Abrir no login está ativado.</translation>
    </message>
    <message>
        <source>Đã tắt (hoặc chờ duyệt trong System Settings → Login Items).</source>
        <translation>Desativado (ou ainda não está na lista de início automático).</translation>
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
        <translation>Simples: nenhuma análise automática ao abrir o aplicativo. Detalhado: uma análise completa na primeira vez, com todas as ferramentas visíveis.</translation>
    </message>
    <message>
        <source>Bản đồ dung lượng:</source>
        <translation>Mapa de espaço:</translation>
    </message>
    <message>
        <source>Biểu đồ vòng</source>
        <translation>Gráfico de anel</translation>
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
        <translation>O idioma escolhido se aplica quando o Vantrel for aberto novamente.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Ngôn ngữ sẽ áp dụng khi mở lại app</source>
        <translation>O idioma será aplicado quando o aplicativo for reaberto</translation>
    </message>
    <message>
        <source>Đang xử lý dữ liệu. Hãy đợi tác vụ hoàn tất trước khi khởi động lại Vantrel.</source>
        <translation>Processando dados. Aguarde a tarefa terminar antes de reiniciar o Vantrel.</translation>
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
        <translation>Os resultados abaixo valem apenas para as pastas testadas: a pasta pessoal, o cache compartilhado (~/.cache) e a lixeira (~/.local/share/Trash). Outras pastas podem ter permissões próprias.</translation>
    </message>
    <message>
        <source>Đang kiểm tra…</source>
        <translation>Verificando…</translation>
    </message>
    <message>
        <source>Kiểm tra lại</source>
        <translation>Verificar novamente</translation>
    </message>
    <message>
        <source>Cấp quyền chỉ cho phép kiểm tra; không tự xoá tệp. Sau khi đổi quyền trong macOS, có thể cần mở lại ứng dụng.</source>
        <translation>A verificação apenas lê; não exclui nada. Depois de alterar as permissões de uma pasta, clique em Verificar novamente.</translation>
    </message>
    <message>
        <source>Vantrel không thu thập, không lưu trữ ngoài máy và không chia sẻ dữ liệu cá nhân của bạn.

• Ứng dụng chỉ dùng Internet để kiểm tra bản cập nhật mới. Bạn có thể tắt trong Cài đặt → Chung; khi tắt, ứng dụng không kết nối Internet. Không có phân tích (analytics), quảng cáo hay SDK bên thứ ba.
• Việc quét thư mục, tính dung lượng và gợi ý dọn dẹp chạy hoàn toàn trên máy của bạn, chỉ trong thư mục bạn đã cấp quyền.
• Dữ liệu duy nhất app lưu là lịch sử dung lượng trống của ổ đĩa (thời điểm, dung lượng trống/tổng) và tuỳ chọn giao diện, lưu cục bộ trong vùng dữ liệu riêng của app. Gỡ app sẽ xoá các dữ liệu này.
• Tệp chỉ bị xoá hoặc chuyển vào Thùng rác khi bạn xác nhận. Quyền truy cập thư mục có thể thu hồi bất cứ lúc nào trong System Settings.</source>
        <translation>O Vantrel não coleta, não armazena fora do seu computador nem compartilha seus dados pessoais.

• Esta versão do Vantrel nunca se conecta à Internet: não procura atualizações, e não há análises de uso, anúncios nem SDKs de terceiros.
• A análise de pastas, a medição de tamanhos e as sugestões de limpeza são feitas inteiramente no seu computador, apenas nas pastas que a sua conta pode ler.
• O que o aplicativo armazena no seu computador: o histórico do espaço livre do disco (hora, espaço livre/total) e o histórico de análises (os tamanhos de algumas pastas pessoais após cada análise) em ~/.local/share/Vantrel; as preferências e os caminhos dos itens da cesta de exclusão e dos backups mantidos quando uma pasta foi movida para uma unidade externa, em ~/.config/Vantrel/Vantrel.ini. Desinstalar o aplicativo não remove esses arquivos; você mesmo pode excluí-los.
• Os arquivos são excluídos ou movidos para a lixeira somente quando você confirma. A leitura das pastas segue as permissões de arquivos delas, que você pode alterar a qualquer momento.</translation>
    </message>
    <message>
        <source>Chính sách riêng tư</source>
        <translation>Privacidade</translation>
    </message>
    <message>
        <source>Mở trang web</source>
        <translation>Abrir site</translation>
    </message>
    <message>
        <source>Đóng</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Cài đặt</source>
        <translation>Configurações</translation>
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
        <translation>Esvaziar lixeira</translation>
    </message>
    <message>
        <source>Thiết bị kết nối</source>
        <translation>Dispositivos conectados</translation>
    </message>
    <message>
        <source>Mở Vantrel</source>
        <translation>Abrir o Vantrel</translation>
    </message>
    <message>
        <source>Cài đặt cảnh báo</source>
        <translation>Configurações de alertas</translation>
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
        <translation>O Vantrel usa a Internet apenas para procurar novas atualizações. Com esta opção desativada, o aplicativo não se conecta à Internet.</translation>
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
        <translation>BLOQUEADO POR ENQUANTO</translation>
    </message>
    <message>
        <source>Đang được dùng — chưa thể chọn.</source>
        <translation>Em uso — ainda não pode ser selecionado.</translation>
    </message>
    <message>
        <source>Vì sao nhóm này được xếp như vậy:</source>
        <translation>Por que este grupo está classificado assim:</translation>
    </message>
    <message>
        <source>Backup đang giữ trên ổ chính</source>
        <translation>Backups mantidos no disco principal</translation>
    </message>
    <message>
        <source>Chưa giải phóng dung lượng; giữ backup cho tới khi đã dùng thử ứng dụng.</source>
        <translation>Nenhum espaço liberado ainda; mantenha o backup até testar seus aplicativos.</translation>
    </message>
    <message>
        <source>Mở backup</source>
        <translation>Mostrar backup</translation>
    </message>
    <message>
        <source>Mở bản sao</source>
        <translation>Mostrar cópia</translation>
    </message>
    <message>
        <source>Dọn backup…</source>
        <translation>Limpar backup…</translation>
    </message>
    <message>
        <source>Kết quả</source>
        <translation>Resultado</translation>
    </message>
    <message>
        <source>Không có thông tin kết quả.</source>
        <translation>Nenhuma informação de resultado.</translation>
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
        <translation>Nada foi excluído. Antes de qualquer exclusão, há sempre uma lista exata dos itens para revisar e confirmar.</translation>
    </message>
    <message>
        <source>Xoá vĩnh viễn các mục bạn đã bỏ vào Thùng rác; không thể tạo lại hoặc khôi phục từ Thùng rác.</source>
        <translation>Exclui permanentemente os itens que você colocou na lixeira; eles não podem ser recriados nem restaurados da lixeira.</translation>
    </message>
    <message>
        <source>Xem và chọn</source>
        <translation>Revisar e selecionar</translation>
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
        <translation>Esta busca não encontrou itens. Isso não basta para concluir que o computador está limpo, pois algumas pastas podem não ter recebido acesso de leitura.</translation>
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
        <translation>Caches, logs e dados temporários que o sistema ou os aplicativos recriam sozinhos quando necessário.</translation>
    </message>
    <message>
        <source>Xoá xong không mất tài liệu cá nhân, nhưng ứng dụng có thể chậm hơn một lần đầu khi tạo lại. Nội dung bị xoá vĩnh viễn, không lấy lại từ Thùng rác.</source>
        <translation>Excluí-los não apaga documentos pessoais, mas os aplicativos podem ficar mais lentos na primeira vez enquanto os recriam. O conteúdo é excluído permanentemente e não pode ser restaurado da lixeira.</translation>
    </message>
    <message>
        <source>Cần xem lại</source>
        <translation>Requer revisão</translation>
    </message>
    <message>
        <source>Dữ liệu có thể còn hữu ích, ví dụ bản sao lưu thiết bị hoặc dữ liệu công cụ lập trình.</source>
        <translation>Dados que ainda podem ser úteis, como backups de dispositivos ou dados de ferramentas de desenvolvimento.</translation>
    </message>
    <message>
        <source>Chỉ chuyển vào Thùng rác, có thể lấy lại. Nên xem từng mục trước khi quyết định.</source>
        <translation>Apenas movidos para a lixeira, então podem ser restaurados. Revise cada item antes de decidir.</translation>
    </message>
    <message>
        <source>Được bảo vệ</source>
        <translation>Protegido</translation>
    </message>
    <message>
        <source>Dữ liệu hệ thống hoặc ứng dụng cần để hoạt động.</source>
        <translation>Dados de que o sistema ou os aplicativos precisam para funcionar.</translation>
    </message>
    <message>
        <source>Vantrel không cho xoá các mục này.</source>
        <translation>O Vantrel não permite excluir estes itens.</translation>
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
        <translation>Por quê?</translation>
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
        <translation>Buscando…</translation>
    </message>
    <message>
        <source>Tìm lại</source>
        <translation>Buscar novamente</translation>
    </message>
    <message>
        <source>Tìm những gì đang chiếm chỗ</source>
        <translation>Descobrir o que ocupa espaço</translation>
    </message>
    <message>
        <source>Đã thấy %1 có thể tạo lại, đang tìm tiếp…</source>
        <translation>Já há %1 de dados recriáveis; ainda buscando…</translation>
    </message>
    <message>
        <source>Việc này chỉ đọc dung lượng, chưa xoá gì.</source>
        <translation>Isto apenas lê tamanhos; nada é excluído.</translation>
    </message>
    <message>
        <source>Chỉ để xem. Vantrel không cho xoá các mục này.</source>
        <translation>Somente para visualização. O Vantrel não permite excluir estes itens.</translation>
    </message>
    <message>
        <source>Chọn các mục muốn xử lý. Chưa mục nào được chọn sẵn.</source>
        <translation>Selecione os itens a processar. Nada vem selecionado de antemão.</translation>
    </message>
    <message>
        <source>Chọn mục để tiếp tục</source>
        <translation>Selecione itens para continuar</translation>
    </message>
    <message>
        <source>Các mục dưới đây được chuyển vào Thùng rác và có thể lấy lại. Dung lượng chỉ được giải phóng khi dọn Thùng rác.</source>
        <translation>Os itens abaixo são movidos para a lixeira e podem ser restaurados. O espaço só é liberado quando a lixeira for esvaziada.</translation>
    </message>
    <message>
        <source>Nội dung Thùng rác đã chọn sẽ bị xoá vĩnh viễn. Không khôi phục được từ Thùng rác.</source>
        <translation>O conteúdo da lixeira selecionada será excluído permanentemente. Ele não poderá ser restaurado da lixeira.</translation>
    </message>
    <message>
        <source>Nội dung các mục dưới đây sẽ bị xoá vĩnh viễn và không lấy lại được từ Thùng rác. Chính các thư mục này vẫn được giữ, ứng dụng sẽ tạo lại nội dung khi cần.</source>
        <translation>O conteúdo dos itens abaixo será excluído permanentemente e não poderá ser restaurado da lixeira. As pastas em si são mantidas; os aplicativos recriam o conteúdo quando necessário.</translation>
    </message>
    <message>
        <source>Đã xoá vĩnh viễn ~%1 (đo lại sau khi xoá).</source>
        <translation>~%1 excluídos permanentemente (medido novamente após a exclusão).</translation>
    </message>
    <message>
        <source>Đã chuyển vào Thùng rác ~%1. Chỗ chỉ được giải phóng khi dọn Thùng rác.</source>
        <translation>~%1 movidos para a lixeira. O espaço só é liberado quando a lixeira for esvaziada.</translation>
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
        <translation>Espaço livre: %1 → %2 (%3). O sistema pode levar alguns segundos para atualizá-lo.</translation>
    </message>
    <message>
        <source>Đang xoá %1…</source>
        <translation>Excluindo %1…</translation>
    </message>
    <message>
        <source>Hiện trong Finder</source>
        <translation>Mostrar no gerenciador de arquivos</translation>
    </message>
    <message>
        <source>Đã có trong giỏ</source>
        <translation>Já está na cesta</translation>
    </message>
    <message>
        <source>Thêm vào giỏ chờ xoá</source>
        <translation>Adicionar à cesta</translation>
    </message>
    <message>
        <source>Xem nhanh</source>
        <translation>Visualizar</translation>
    </message>
    <message>
        <source>Giữ lại</source>
        <translation>Manter</translation>
    </message>
    <message>
        <source>Đổi thư mục…</source>
        <translation>Mudar pasta…</translation>
    </message>
    <message>
        <source>Tệp ≥ %1 MB</source>
        <translation>Arquivos ≥ %1 MB</translation>
    </message>
    <message>
        <source>Dừng tìm</source>
        <translation>Parar</translation>
    </message>
    <message>
        <source>Chỉ nhóm các tệp giống hệt nhau từng byte (so bằng SHA-256). Bỏ qua ~/Library, tệp ẩn và nội dung bên trong gói (.app, thư viện Ảnh).</source>
        <translation>Somente arquivos idênticos byte a byte são agrupados (comparados por SHA-256). Arquivos e pastas ocultos são ignorados.</translation>
    </message>
    <message>
        <source>Chọn hết, giữ bản mới nhất</source>
        <translation>Selecionar tudo, manter o mais novo</translation>
    </message>
    <message>
        <source>Không tìm thấy tệp trùng lặp nào.</source>
        <translation>Nenhum arquivo duplicado encontrado.</translation>
    </message>
    <message>
        <source>Tìm trùng lặp</source>
        <translation>Procurar duplicados</translation>
    </message>
    <message>
        <source>Chuyển vào Thùng rác (%1)</source>
        <translation>Mover para a lixeira (%1)</translation>
    </message>
    <message>
        <source>Chọn một ứng dụng để xem tệp liên quan và gỡ sạch.</source>
        <translation>Escolha um aplicativo para ver os arquivos relacionados e desinstalá-lo de forma limpa.</translation>
    </message>
    <message>
        <source>App của Apple được ẩn (không gỡ được).</source>
        <translation>Os aplicativos do sistema ficam ocultos (não podem ser desinstalados).</translation>
    </message>
    <message>
        <source>CÂN NHẮC · VÀO THÙNG RÁC</source>
        <translation>REVISAR · PARA A LIXEIRA</translation>
    </message>
    <message>
        <source>Một số dung lượng chưa đo đầy đủ. Tổng hiển thị có thể thiếu.</source>
        <translation>Alguns tamanhos não foram totalmente medidos. Os totais exibidos podem estar abaixo do real.</translation>
    </message>
    <message>
        <source>Dữ liệu liên quan — tuỳ chọn</source>
        <translation>Dados relacionados — opcional</translation>
    </message>
    <message>
        <source>Mặc định chỉ gỡ ứng dụng. Chọn thêm dữ liệu nếu bạn muốn bỏ cả cài đặt hoặc tài liệu trong app; có thể để lại để dùng khi cài lại.</source>
        <translation>Por padrão, apenas o aplicativo é desinstalado. Escolha também os dados se quiser remover as configurações ou os documentos dele; você pode mantê-los para uma reinstalação.</translation>
    </message>
    <message>
        <source>Không tìm thấy tệp liên quan.</source>
        <translation>Nenhum arquivo relacionado encontrado.</translation>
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
        <translation>Unidade externa: %1 — desinstalar libera espaço na unidade externa; os arquivos relacionados na pasta pessoal ficam na unidade principal</translation>
    </message>
    <message>
        <source>Ổ chính: %1</source>
        <translation>Unidade principal: %1</translation>
    </message>
    <message>
        <source>TỆP LIÊN QUAN %1</source>
        <translation>ARQUIVOS RELACIONADOS %1</translation>
    </message>
    <message>
        <source>Gỡ = app + tệp đã chọn vào Thùng rác. Tổng ~%1</source>
        <translation>Desinstalar = aplicativo + arquivos escolhidos para a lixeira. Total ~%1</translation>
    </message>
    <message>
        <source>Đang đọc ứng dụng…</source>
        <translation>Lendo aplicativos…</translation>
    </message>
    <message>
        <source>Không có app nào quá 6 tháng chưa mở.</source>
        <translation>Nenhum aplicativo ficou mais de 6 meses sem ser aberto.</translation>
    </message>
    <message>
        <source>Không tìm thấy ứng dụng khớp bộ lọc. Hãy thử tên khác hoặc chọn tất cả ổ đĩa.</source>
        <translation>Nenhum aplicativo corresponde ao filtro. Tente outro nome ou escolha todas as unidades.</translation>
    </message>
    <message>
        <source>ÍT DÙNG</source>
        <translation>POUCO USADOS</translation>
    </message>
    <message>
        <source>Tìm theo tên / bundle id</source>
        <translation>Buscar por nome / ID do aplicativo</translation>
    </message>
    <message>
        <source>Đang xử lý…</source>
        <translation>Trabalhando…</translation>
    </message>
    <message>
        <source>Dừng chờ</source>
        <translation>Parar de aguardar</translation>
    </message>
    <message>
        <source>Ổ:</source>
        <translation>Unidade:</translation>
    </message>
    <message>
        <source>Dữ liệu còn sót của app đã gỡ</source>
        <translation>Dados deixados por aplicativos removidos</translation>
    </message>
    <message>
        <source>Đoán theo tên/bundle id không khớp app nào đã cài — CÂN NHẮC, chỉ chuyển vào Thùng rác.</source>
        <translation>Deduzido de nomes/IDs de aplicativos que não correspondem a nenhum aplicativo instalado — REVISAR, apenas movido para a lixeira.</translation>
    </message>
    <message>
        <source>Hiện mục &lt; 1 MB</source>
        <translation>Mostrar itens &lt; 1 MB</translation>
    </message>
    <message>
        <source>Một số mục chưa đọc đầy đủ; dung lượng bằng 0 không được dùng để kết luận chúng rỗng.</source>
        <translation>Alguns itens não puderam ser lidos por completo; um tamanho 0 não significa que estejam vazios.</translation>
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
        <translation>Procurando restos…</translation>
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
        <translation>Maiores usuários de CPU</translation>
    </message>
    <message>
        <source>Ứng dụng / tiến trình</source>
        <translation>Aplicativo / processo</translation>
    </message>
    <message>
        <source>% CPU</source>
        <translation>% CPU</translation>
    </message>
    <message>
        <source>Đang đọc…</source>
        <translation>Lendo…</translation>
    </message>
    <message>
        <source>% tính trên 1 lõi (có thể &gt;100% khi dùng nhiều lõi), gom helper theo app. Cập nhật 6 giây/lần.</source>
        <translation>% de um núcleo (pode passar de 100% quando vários núcleos são usados), auxiliares agrupados com o aplicativo. Atualizado a cada 6 segundos.</translation>
    </message>
    <message>
        <source>Bộ nhớ (RAM)</source>
        <translation>Memória (RAM)</translation>
    </message>
    <message>
        <source>Top app</source>
        <translation>Principais aplicativos</translation>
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
        <translation>Calculado a partir dos contadores de interface do kernel (/sys/class/net) a cada 2 segundos, todas as interfaces exceto loopback. Sem chamadas de rede externas.</translation>
    </message>
    <message>
        <source>Đo lại mỗi 30 giây khi trang đang mở</source>
        <translation>Medido novamente a cada 30 segundos enquanto a página estiver aberta</translation>
    </message>
    <message>
        <source>Khởi động lại: menu Apple → Restart. App không tự restart máy.</source>
        <translation>Para reiniciar: menu de energia do seu ambiente de trabalho → Reiniciar. O aplicativo nunca reinicia o computador por conta própria.</translation>
    </message>
    <message>
        <source>Không có ổ tháo được nào.</source>
        <translation>Nenhuma unidade removível.</translation>
    </message>
    <message>
        <source>Đóng các tệp đang mở trên ổ trước. Không tháo được nếu app còn dùng ổ.</source>
        <translation>Feche antes os arquivos abertos na unidade. Ela não pode ser ejetada enquanto algum aplicativo ainda a usa.</translation>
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
        <translation>Requer privilégios de administrador — o polkit pedirá uma senha</translation>
    </message>
    <message>
        <source>Gỡ khỏi danh sách</source>
        <translation>Remover da lista</translation>
    </message>
    <message>
        <source>Tự mở khi đăng nhập; gỡ khỏi danh sách không gỡ app, mở tay vẫn chạy.</source>
        <translation>Abre no login; removê-lo da lista não desinstala o aplicativo, que continua funcionando quando aberto manualmente.</translation>
    </message>
    <message>
        <source>Dịch vụ nền (launchd)</source>
        <translation>Serviços em segundo plano (systemd)</translation>
    </message>
    <message>
        <source>Bỏ qua com.apple.*. Mục ~/Library tắt/bật ngay; mục /Library/* cần quyền quản trị: macOS sẽ hỏi mật khẩu rồi app chạy giúp (có sẵn nút sao chép lệnh nếu bạn muốn tự chạy).</source>
        <translation>Suas próprias unidades systemd (~/.config/systemd/user) mudam na hora; unidades em /etc/systemd requerem privilégios de administrador: o polkit pede uma senha e o aplicativo executa o comando por você (um botão copia o comando se você preferir executá-lo você mesmo).</translation>
    </message>
    <message>
        <source>Mở cùng máy (Login Items)</source>
        <translation>Abrir no login (aplicativos de inicialização)</translation>
    </message>
    <message>
        <source>Danh sách từ System Events. App đăng ký qua SMAppService (macOS 13+) có thể không hiện ở đây — xem trong System Settings.</source>
        <translation>Listados a partir das entradas de início automático (~/.config/autostart e /etc/xdg/autostart). Aplicativos iniciados como serviços systemd não aparecem aqui — veja a aba Serviços em segundo plano.</translation>
    </message>
    <message>
        <source>Mở System Settings</source>
        <translation>Abrir configurações de inicialização</translation>
    </message>
    <message>
        <source>Ứng dụng không phản hồi</source>
        <translation>Aplicativos que não respondem</translation>
    </message>
    <message>
        <source>Kiểm tra lại mỗi 3 giây khi tab đang mở. Thử Thoát trước; chỉ Buộc thoát khi app treo hẳn.</source>
        <translation>Verificado novamente a cada 3 segundos enquanto esta aba estiver aberta. Tente Encerrar primeiro; force o encerramento somente quando o aplicativo estiver realmente travado.</translation>
    </message>
    <message>
        <source>Tiêu tốn tài nguyên nhất</source>
        <translation>Maiores consumidores de recursos</translation>
    </message>
    <message>
        <source>Gom tiến trình con theo app. Cập nhật mỗi 3 giây khi tab đang mở. Thoát ứng dụng: dữ liệu chưa lưu có thể mất.</source>
        <translation>Os processos filhos são agrupados por aplicativo. Atualizado a cada 3 segundos enquanto esta aba estiver aberta. Ao encerrar um aplicativo, dados não salvos podem ser perdidos.</translation>
    </message>
    <message>
        <source>Sắp xếp theo</source>
        <translation>Ordenar por</translation>
    </message>
    <message>
        <source>CPU của ứng dụng cộng theo các lõi nên có thể vượt 100%; CPU tổng ở trang Hệ thống được chuẩn hoá về 100%.</source>
        <translation>O uso de CPU de um aplicativo é somado entre os núcleos, então pode passar de 100%; o total de CPU na página Sistema é ajustado para 100%.</translation>
    </message>
    <message>
        <source>Không đọc được (cần quyền Automation cho System Events): %1</source>
        <translation>Não foi possível ler os aplicativos de inicialização: %1</translation>
    </message>
    <message>
        <source>Không kiểm tra được app treo trên hệ thống này. Xem Activity Monitor.</source>
        <translation>Não é possível verificar aplicativos que não respondem neste sistema (é preciso uma sessão X11). Consulte o gerenciador de tarefas do sistema.</translation>
    </message>
    <message>
        <source>Không có app nào bị treo.</source>
        <translation>Nenhum aplicativo está travado.</translation>
    </message>
    <message>
        <source>Vùng tăng nhiều nhất</source>
        <translation>Áreas que mais cresceram</translation>
    </message>
    <message>
        <source>Cần ít nhất 2 lần quét toàn diện cách nhau trên 1 giờ để so sánh. Mỗi lần quét, Vantrel ghi lại kích thước từng vùng (chỉ lưu trên máy này).</source>
        <translation>São necessárias pelo menos 2 análises completas com mais de 1 hora de intervalo para comparar. A cada análise, o Vantrel registra o tamanho de cada área (guardado somente neste computador).</translation>
    </message>
    <message>
        <source>Chỉ so sánh vùng đo được ở cả hai lần. Vùng thiếu dữ liệu không được tính là 0.</source>
        <translation>Somente as áreas medidas nas duas vezes são comparadas. Uma área sem dados não é contada como 0.</translation>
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
        <translation>Passe o mouse sobre um ponto para ver a hora e o espaço livre. Lacunas são períodos sem dados.</translation>
    </message>
    <message>
        <source>Chưa có dữ liệu trong khoảng này. App ghi tối đa một điểm mỗi giờ khi đang chạy.</source>
        <translation>Ainda não há dados neste período. O aplicativo registra no máximo um ponto por hora enquanto está em execução.</translation>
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
        <translation>Liberação rápida</translation>
    </message>
    <message>
        <source>Cache &amp; log an toàn</source>
        <translation>Caches e logs seguros</translation>
    </message>
    <message>
        <source>KHUYÊN DÙNG</source>
        <translation>RECOMENDADO</translation>
    </message>
    <message>
        <source>có thể xem xét dọn</source>
        <translation>vale a pena revisar para limpar</translation>
    </message>
    <message>
        <source>Xem &amp; dọn ngay</source>
        <translation>Revisar e limpar agora</translation>
    </message>
    <message>
        <source>Ổ đĩa &amp; phân vùng đang kết nối</source>
        <translation>Unidades e partições conectadas</translation>
    </message>
    <message>
        <source>Quét ổ này</source>
        <translation>Analisar esta unidade</translation>
    </message>
    <message>
        <source>Rác an toàn xoá được</source>
        <translation>Pode ser excluído</translation>
    </message>
    <message>
        <source>Cần cân nhắc</source>
        <translation>Requer revisão</translation>
    </message>
    <message>
        <source>Không được xoá</source>
        <translation>Não deve ser excluído</translation>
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
        <translation>Não foi possível gravar o relatório: %1</translation>
    </message>
    <message>
        <source>Đã xuất báo cáo: %1</source>
        <translation>Relatório exportado: %1</translation>
    </message>
    <message>
        <source>Bỏ khỏi giỏ chờ xoá</source>
        <translation>Remover da cesta</translation>
    </message>
    <message>
        <source>Đã có trong giỏ chờ xoá qua %1</source>
        <translation>Já está na cesta por meio de %1</translation>
    </message>
    <message>
        <source>Bỏ hết</source>
        <translation>Remover tudo</translation>
    </message>
    <message>
        <source>Gom từ Bản đồ dung lượng và Tệp lớn để xem lại một chỗ. Xoá = chuyển vào Thùng rác (lấy lại được).</source>
        <translation>Reunidos a partir das páginas Mapa de espaço e Arquivos grandes para revisar em um só lugar. Excluir = mover para a lixeira (recuperável).</translation>
    </message>
    <message>
        <source>Giỏ trống — bấm biểu tượng giỏ ở Bản đồ dung lượng hoặc Tệp lớn để thêm.</source>
        <translation>A cesta está vazia — clique no ícone da cesta na página Mapa de espaço ou Arquivos grandes para adicionar itens.</translation>
    </message>
    <message>
        <source>
Vẫn lấy lại được cho tới khi bạn dọn Thùng rác.</source>
        <translation>
Você ainda pode recuperá-los até esvaziar a lixeira.</translation>
    </message>
    <message>
        <source>Chọn tất cả an toàn</source>
        <translation>Selecionar todos os seguros</translation>
    </message>
    <message>
        <source>Đang quét…</source>
        <translation>Analisando…</translation>
    </message>
    <message>
        <source>Cần cân nhắc khi xoá</source>
        <translation>Requer revisão</translation>
    </message>
    <message>
        <source>CHUYỂN VÀO THÙNG RÁC</source>
        <translation>VAI PARA A LIXEIRA</translation>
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
        <translation>Recriável: %1 · Lixeira: %2 · Revisar: %3</translation>
    </message>
    <message>
        <source>Dọn dẹp ngay (%1)</source>
        <translation>Limpar agora (%1)</translation>
    </message>
    <message>
        <source>Mục an toàn (%1): xoá VĨNH VIỄN nội dung cache/log, không khôi phục được từ Thùng rác.</source>
        <translation>Itens seguros (%1): o conteúdo de cache/log é excluído PERMANENTEMENTE e não pode ser restaurado da lixeira.</translation>
    </message>
    <message>
        <source>
Mục cần cân nhắc (%1): chuyển vào Thùng rác — dọn Thùng rác mới giải phóng ổ đĩa. Bạn đã xem lý do từng mục chưa?</source>
        <translation>
Itens a revisar (%1): movidos para a lixeira — o espaço em disco só é liberado quando a lixeira for esvaziada. Você leu o motivo de cada item?</translation>
    </message>
    <message>
        <source>Xoá khoảng %1?</source>
        <translation>Excluir cerca de %1?</translation>
    </message>
    <message>
        <source>Xoá</source>
        <translation>Excluir</translation>
    </message>
    <message>
        <source>KÍCH THƯỚC:</source>
        <translation>TAMANHO:</translation>
    </message>
    <message>
        <source>Ngưỡng quét</source>
        <translation>Limite de busca</translation>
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
        <translation>Procurar arquivos grandes</translation>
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
        <translation>Resultados exibidos: limite &gt; %1 MB · busca feita %2</translation>
    </message>
    <message>
        <source>Ngưỡng chỉ áp dụng khi bấm Quét. Bộ lọc bên dưới áp dụng ngay trên kết quả đã có; lựa chọn của tệp còn tồn tại được giữ lại.</source>
        <translation>O limite só se aplica quando você faz a busca. Os filtros abaixo se aplicam na hora aos resultados que você tem; a seleção dos arquivos que ainda existem é mantida.</translation>
    </message>
    <message>
        <source>Đang tìm tệp lớn…</source>
        <translation>Procurando arquivos grandes…</translation>
    </message>
    <message>
        <source>Quét chưa đầy đủ. Kiểm tra quyền truy cập; kết quả bên dưới có thể thiếu.</source>
        <translation>A busca ficou incompleta. Verifique as permissões de acesso; podem faltar alguns arquivos nos resultados abaixo.</translation>
    </message>
    <message>
        <source>Không có tệp nào khớp bộ lọc.</source>
        <translation>Nenhum arquivo corresponde aos filtros.</translation>
    </message>
    <message>
        <source>(chỉ tính tệp đang hiện theo bộ lọc)</source>
        <translation>(só contam os arquivos exibidos pelos filtros)</translation>
    </message>
    <message>
        <source>Vẫn lấy lại được cho tới khi bạn dọn Thùng rác.</source>
        <translation>Você ainda pode recuperá-los até esvaziar a lixeira.</translation>
    </message>
    <message>
        <source>Bản đồ chưa đọc đầy đủ. Kiểm tra quyền truy cập; thư mục chưa đọc được có thể không xuất hiện.</source>
        <translation>O mapa não foi lido por completo. Verifique as permissões de acesso; podem faltar pastas que não puderam ser lidas.</translation>
    </message>
    <message>
        <source>Finder</source>
        <translation>Gerenciador de arquivos</translation>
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
        <translation>Clique em um bloco de pasta para entrar · botão direito: gerenciador de arquivos / adicionar à cesta · borda branca = na cesta</translation>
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
        <translation>Configurações…</translation>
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
        <translation>Entenda antes de limpar</translation>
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
        <translation>Espaço livre do disco que contém a pasta pessoal. As cores usam os limites padrão: aviso abaixo de 15%, crítico abaixo de 5% ou 10 GB. Clique para abrir o Vantrel.</translation>
    </message>
    <message>
        <source>Thư mục cá nhân — không có quy tắc, hãy tự kiểm tra trước khi xoá (chuyển vào Thùng rác).</source>
        <translation>Pasta pessoal — nenhuma regra se aplica, verifique você mesmo antes de excluir (vai para a lixeira).</translation>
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
            <numerusform>%n pasta em uso ignorada</numerusform>
            <numerusform>%n pastas em uso ignoradas</numerusform>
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
            <numerusform> (+%n erro a mais)</numerusform>
            <numerusform> (+%n erros a mais)</numerusform>
        </translation>
    </message>
    <message>
        <source>Video / project (CapCut, Final Cut).</source>
        <translation>Vídeos e projetos de edição de vídeo.</translation>
    </message>
    <message numerus="yes">
        <source>Đang chuyển %n mục vào Thùng rác…</source>
        <translation>
            <numerusform>Movendo %n item para a lixeira…</numerusform>
            <numerusform>Movendo %n itens para a lixeira…</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n app · %1</source>
        <translation>
            <numerusform>%n aplicativo · %1</numerusform>
            <numerusform>%n aplicativos · %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 sẽ được gỡ bằng Flatpak (không qua Thùng rác; cài lại được từ kho Flatpak). %n tệp liên quan đã chọn sẽ vào Thùng rác — còn lấy lại được cho tới khi bạn dọn Thùng rác.</source>
        <translation>
            <numerusform>%1 será desinstalado com o Flatpak (não passa pela lixeira; pode ser instalado de novo a partir do repositório Flatpak). %n arquivo relacionado selecionado irá para a lixeira — recuperável até você esvaziar a lixeira.</numerusform>
            <numerusform>%1 será desinstalado com o Flatpak (não passa pela lixeira; pode ser instalado de novo a partir do repositório Flatpak). %n arquivos relacionados selecionados irão para a lixeira — recuperáveis até você esvaziar a lixeira.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Vantrel không tự gỡ gói của hệ thống. Hãy gỡ bằng lệnh %1 (cần mật khẩu của bạn). %n tệp liên quan đã chọn sẽ vào Thùng rác — còn lấy lại được cho tới khi bạn dọn Thùng rác.</source>
        <translation>
            <numerusform>O Vantrel não remove pacotes do sistema por conta própria. Remova o pacote com o comando %1 (requer sua senha). %n arquivo relacionado selecionado irá para a lixeira — recuperável até você esvaziar a lixeira.</numerusform>
            <numerusform>O Vantrel não remove pacotes do sistema por conta própria. Remova o pacote com o comando %1 (requer sua senha). %n arquivos relacionados selecionados irão para a lixeira — recuperáveis até você esvaziar a lixeira.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>App và %n tệp liên quan đã chọn sẽ vào Thùng rác — còn lấy lại được cho tới khi bạn dọn Thùng rác.</source>
        <translation>
            <numerusform>O aplicativo e %n arquivo relacionado selecionado irão para a lixeira — recuperáveis até você esvaziar a lixeira.</numerusform>
            <numerusform>O aplicativo e %n arquivos relacionados selecionados irão para a lixeira — recuperáveis até você esvaziar a lixeira.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Đã chuyển %n mục liên quan của %1 vào Thùng rác. Gói của ứng dụng vẫn còn: hãy gỡ bằng lệnh %2 (cần mật khẩu của bạn).</source>
        <translation>
            <numerusform>%n item relacionado de %1 movido para a lixeira. O pacote do aplicativo continua instalado: remova-o com o comando %2 (requer sua senha).</numerusform>
            <numerusform>%n itens relacionados de %1 movidos para a lixeira. O pacote do aplicativo continua instalado: remova-o com o comando %2 (requer sua senha).</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Đã gỡ %1 và chuyển %n mục liên quan vào Thùng rác.</source>
        <translation>
            <numerusform>%1 desinstalado e %n item relacionado movido para a lixeira.</numerusform>
            <numerusform>%1 desinstalado e %n itens relacionados movidos para a lixeira.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Đã chuyển liên kết %1 và %n mục liên quan vào Thùng rác — chỉ liên kết được chuyển, thư mục thật %2 vẫn giữ nguyên.</source>
        <translation>
            <numerusform>O link %1 e %n item relacionado foram movidos para a lixeira — somente o link foi movido; a pasta real %2 fica como está.</numerusform>
            <numerusform>O link %1 e %n itens relacionados foram movidos para a lixeira — somente o link foi movido; a pasta real %2 fica como está.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Đã chuyển %1 và %n mục liên quan vào Thùng rác. Chỉ giải phóng chỗ sau khi dọn Thùng rác.</source>
        <translation>
            <numerusform>%1 e %n item relacionado movidos para a lixeira. O espaço só é liberado depois que a lixeira for esvaziada.</numerusform>
            <numerusform>%1 e %n itens relacionados movidos para a lixeira. O espaço só é liberado depois que a lixeira for esvaziada.</numerusform>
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
        <translation>Mover “%1” (%2) para a lixeira?</translation>
    </message>
    <message numerus="yes">
        <source>Chuyển %n mục (%1) vào Thùng rác?</source>
        <translation>
            <numerusform>Mover %n item (%1) para a lixeira?</numerusform>
            <numerusform>Mover %n itens (%1) para a lixeira?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Đã chuyển %n mục vào Thùng rác. Chỉ giải phóng chỗ sau khi dọn Thùng rác.</source>
        <translation>
            <numerusform>%n item movido para a lixeira. O espaço só é liberado depois que a lixeira for esvaziada.</numerusform>
            <numerusform>%n itens movidos para a lixeira. O espaço só é liberado depois que a lixeira for esvaziada.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source> %n mục lỗi, vẫn giữ trong danh sách.</source>
        <translation>
            <numerusform> %n item falhou e continua na lista.</numerusform>
            <numerusform> %n itens falharam e continuam na lista.</numerusform>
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
            <numerusform>%n arquivo verificado…</numerusform>
            <numerusform>%n arquivos verificados…</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>So sánh nội dung %n tệp cùng kích thước…</source>
        <translation>
            <numerusform>Comparando o conteúdo de %n arquivo do mesmo tamanho…</numerusform>
            <numerusform>Comparando o conteúdo de %n arquivos do mesmo tamanho…</numerusform>
        </translation>
    </message>
    <message>
        <source>Chuyển bản trùng lặp “%1” vào Thùng rác?</source>
        <translation>Mover o duplicado “%1” para a lixeira?</translation>
    </message>
    <message numerus="yes">
        <source>Chuyển %n tệp trùng lặp vào Thùng rác?</source>
        <translation>
            <numerusform>Mover %n arquivo duplicado para a lixeira?</numerusform>
            <numerusform>Mover %n arquivos duplicados para a lixeira?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Đã chuyển %n tệp vào Thùng rác. Chỉ giải phóng chỗ sau khi dọn Thùng rác.</source>
        <translation>
            <numerusform>%n arquivo movido para a lixeira. O espaço só é liberado quando a lixeira for esvaziada.</numerusform>
            <numerusform>%n arquivos movidos para a lixeira. O espaço só é liberado quando a lixeira for esvaziada.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source> Bỏ qua %n tệp vì dữ liệu thay đổi, không đọc được hoặc không có quyền.</source>
        <translation>
            <numerusform> %n arquivo foi ignorado porque os dados mudaram, não puderam ser lidos ou a permissão foi negada.</numerusform>
            <numerusform> %n arquivos foram ignorados porque os dados mudaram, não puderam ser lidos ou a permissão foi negada.</numerusform>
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

Análise incompleta: %n pasta não pôde ser lida por completo. Os totais abaixo podem estar subestimados.
</numerusform>
            <numerusform>

Análise incompleta: %n pastas não puderam ser lidas por completo. Os totais abaixo podem estar subestimados.
</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>- %n app (không tính app Apple), tổng %1
</source>
        <translation>
            <numerusform>- %n aplicativo (aplicativos do sistema não contados), total %1
</numerusform>
            <numerusform>- %n aplicativos (aplicativos do sistema não contados), total %1
</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>- Chưa mở &gt; 6 tháng: %n app. App không rõ ngày mở không được tính vào nhóm này.
</source>
        <translation>
            <numerusform>- Não abertos há mais de 6 meses: %n aplicativo. Aplicativos com último uso desconhecido não são contados aqui.
</numerusform>
            <numerusform>- Não abertos há mais de 6 meses: %n aplicativos. Aplicativos com último uso desconhecido não são contados aqui.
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
        <translation>Mover “%1” (~%2) para a lixeira?</translation>
    </message>
    <message numerus="yes">
        <source>Chuyển %n mục (~%1) vào Thùng rác?</source>
        <translation>
            <numerusform>Mover %n item (~%1) para a lixeira?</numerusform>
            <numerusform>Mover %n itens (~%1) para a lixeira?</numerusform>
        </translation>
    </message>
    <message>
        <source>Xoá vĩnh viễn “%1” (~%2)?</source>
        <translation>Excluir permanentemente “%1” (~%2)?</translation>
    </message>
    <message numerus="yes">
        <source>Xoá vĩnh viễn %n mục (~%1)?</source>
        <translation>
            <numerusform>Excluir permanentemente %n item (~%1)?</numerusform>
            <numerusform>Excluir permanentemente %n itens (~%1)?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Bỏ qua %n thư mục đang được dùng.</source>
        <translation>
            <numerusform>%n pasta em uso ignorada.</numerusform>
            <numerusform>%n pastas em uso ignoradas.</numerusform>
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
            <numerusform>%n grupo · %1 podem ser liberados</numerusform>
            <numerusform>%n grupos · %1 podem ser liberados</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n ứng dụng</source>
        <translation>
            <numerusform>%n aplicativo</numerusform>
            <numerusform>%n aplicativos</numerusform>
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
            <numerusform>Excluir PERMANENTEMENTE o conteúdo de %n pasta de lixeira:
</numerusform>
            <numerusform>Excluir PERMANENTEMENTE o conteúdo de %n pastas de lixeira:
</numerusform>
        </translation>
    </message>
    <message>
        <source>Đã dừng quét; kết quả bên dưới chỉ gồm các tệp tìm thấy trước khi dừng.</source>
        <translation>Busca interrompida; os resultados abaixo incluem apenas os arquivos encontrados antes da interrupção.</translation>
    </message>
    <message numerus="yes">
        <source>Đã chọn %n tệp · %1</source>
        <translation>
            <numerusform>%n arquivo selecionado · %1</numerusform>
            <numerusform>%n arquivos selecionados · %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Chuyển “%1” vào Thùng rác?</source>
        <translation>Mover “%1” para a lixeira?</translation>
    </message>
    <message numerus="yes">
        <source>Chuyển %n tệp vào Thùng rác?</source>
        <translation>
            <numerusform>Mover %n arquivo para a lixeira?</numerusform>
            <numerusform>Mover %n arquivos para a lixeira?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Có %n thư mục chưa đọc đầy đủ. Dung lượng quét có thể thiếu; kiểm tra quyền truy cập.</source>
        <translation>
            <numerusform>%n pasta não pôde ser lida por completo. Os tamanhos analisados podem estar subestimados; verifique as permissões de acesso.</numerusform>
            <numerusform>%n pastas não puderam ser lidas por completo. Os tamanhos analisados podem estar subestimados; verifique as permissões de acesso.</numerusform>
        </translation>
    </message>
    <message>
        <source>Không lưu được cài đặt vào %1 (%2); thay đổi chưa được lưu.</source>
        <translation>Não foi possível salvar as configurações em %1 (%2); as alterações não foram salvas.</translation>
    </message>
    <message>
        <source> Không biết chắc %1 có đang chạy không; hãy tự thoát ứng dụng trước khi tiếp tục.</source>
        <translation> Não é possível saber se %1 está em execução; feche você mesmo o aplicativo antes de continuar.</translation>
    </message>
    <message>
        <source>Tên gói “%1” của %2 không hợp lệ; Vantrel không gỡ ứng dụng này và không đưa ra lệnh gỡ.</source>
        <translation>O nome de pacote “%1” de %2 não é válido; o Vantrel não desinstala este aplicativo nem oferece um comando de remoção.</translation>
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
        <translation>%1 produziu saída demais e foi interrompido.</translation>
    </message>
    <message>
        <source>Không chạy được %1.</source>
        <translation>Não foi possível executar %1.</translation>
    </message>
    <message>
        <source>CÂN NHẮC · GỠ BẰNG FLATPAK</source>
        <translation>REVISAR · REMOVIDO PELO FLATPAK</translation>
    </message>
    <message>
        <source>GỠ BẰNG TRÌNH QUẢN LÝ GÓI</source>
        <translation>REMOVER COM O GERENCIADOR DE PACOTES</translation>
    </message>
    <message>
        <source>KHÔNG GỠ ĐƯỢC</source>
        <translation>NÃO PODE SER DESINSTALADO</translation>
    </message>
    <message>
        <source>Gỡ = Flatpak gỡ app, tệp đã chọn vào Thùng rác. Tổng ~%1</source>
        <translation>Desinstalar = o Flatpak remove o aplicativo, os arquivos escolhidos vão para a lixeira. Total ~%1</translation>
    </message>
    <message>
        <source>Nút Gỡ chỉ chuyển tệp đã chọn vào Thùng rác (~%1); gói gỡ bằng lệnh ở trên.</source>
        <translation>O botão Desinstalar só move os arquivos escolhidos para a lixeira (~%1); remova o pacote com o comando acima.</translation>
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
        <translation>Nenhum gerenciador de serviços do usuário (systemd --user) está em execução; apenas os serviços do sistema são mostrados.</translation>
    </message>
    <message>
        <source>Thành phần của hệ thống; tắt có thể làm máy không khởi động hoặc không đăng nhập được.</source>
        <translation>Componente do sistema; desativá-lo pode impedir o computador de iniciar ou o login.</translation>
    </message>
    <message>
        <source>Quản lý mạng; tắt thì mất kết nối mạng và Wi-Fi.</source>
        <translation>Gerencia a rede; desativado, as conexões de rede e Wi-Fi são perdidas.</translation>
    </message>
    <message>
        <source>Màn hình đăng nhập; tắt thì không vào được giao diện đồ hoạ.</source>
        <translation>A tela de login; desativada, não é possível entrar na área de trabalho gráfica.</translation>
    </message>
    <message>
        <source>Máy chủ SSH; tắt thì không đăng nhập từ xa vào máy được.</source>
        <translation>Servidor SSH; desativado, ninguém consegue entrar remotamente neste computador.</translation>
    </message>
    <message>
        <source>Dịch vụ in; tắt thì không in được.</source>
        <translation>Serviço de impressão; desativado, não é possível imprimir.</translation>
    </message>
    <message>
        <source>Bluetooth; tắt thì chuột, bàn phím, tai nghe Bluetooth ngừng.</source>
        <translation>Bluetooth; desativado, mouses, teclados e fones Bluetooth param de funcionar.</translation>
    </message>
    <message>
        <source>Âm thanh của phiên; tắt thì mất tiếng.</source>
        <translation>O som da sessão; desativado, não há som.</translation>
    </message>
    <message>
        <source>Đồng bộ tệp; tắt thì tệp ngừng đồng bộ.</source>
        <translation>Sincronização de arquivos; desativada, os arquivos param de sincronizar.</translation>
    </message>
    <message>
        <source>VPN; tắt thì mất kết nối VPN.</source>
        <translation>VPN; desativada, a conexão VPN é perdida.</translation>
    </message>
    <message>
        <source>Chạy gói Snap; tắt thì ứng dụng Snap không chạy.</source>
        <translation>Executa pacotes Snap; desativado, os aplicativos Snap não rodam.</translation>
    </message>
    <message>
        <source>Thành phần Flatpak; tắt thì ứng dụng Flatpak có thể không chạy hoặc không cập nhật.</source>
        <translation>Componente do Flatpak; desativado, os aplicativos Flatpak podem não rodar nem atualizar.</translation>
    </message>
    <message>
        <source>Tự kiểm tra/cài cập nhật; vẫn cập nhật tay được.</source>
        <translation>Procura e instala atualizações sozinho; ainda dá para atualizar manualmente.</translation>
    </message>
    <message>
        <source>Cần quyền quản trị, nhưng máy chưa cài pkexec — hãy sao chép lệnh và tự chạy.</source>
        <translation>Requer privilégios de administrador, mas o pkexec não está instalado — copie o comando e execute-o você mesmo.</translation>
    </message>
    <message>
        <source>Không mở được cài đặt khởi động: không có công cụ cài đặt của môi trường làm việc hay trình quản lý tệp nào.</source>
        <translation>Não é possível abrir as configurações de inicialização: não há ferramenta de configurações do ambiente de trabalho nem gerenciador de arquivos.</translation>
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
        <translation>Cache compartilhado de aplicativos</translation>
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
        <translation>inclui %1 na Lixeira</translation>
    </message>
    <message>
        <source>không tính %1 trong Thùng rác</source>
        <translation>sem contar %1 na Lixeira</translation>
    </message>
    <message>
        <source>CHƯA CÓ QUY TẮC</source>
        <translation>SEM REGRA</translation>
    </message>
    <message>
        <source>CÁC MỤC NHỎ HƠN</source>
        <translation>ITENS MENORES</translation>
    </message>
    <message>
        <source>Cách dùng:</source>
        <translation>Uso:</translation>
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
        <translation>Mostra o espaço livre do disco que contém a pasta pessoal e sai.</translation>
    </message>
    <message>
        <source>Cùng với --free-space: hiện dung lượng trống thành thông báo trên màn hình.</source>
        <translation>Com --free-space: mostra também o espaço livre como notificação da área de trabalho.</translation>
    </message>
    <message>
        <source>Mở Vantrel ở một trang: %1.</source>
        <translation>Abre o Vantrel em uma página: %1.</translation>
    </message>
    <message>
        <source>In hướng dẫn này rồi thoát.</source>
        <translation>Mostra esta ajuda e sai.</translation>
    </message>
    <message>
        <source>In phiên bản rồi thoát.</source>
        <translation>Mostra a versão e sai.</translation>
    </message>
    <message>
        <source>Không có tuỳ chọn %1.</source>
        <translation>Opção desconhecida: %1.</translation>
    </message>
    <message>
        <source>Tuỳ chọn %1 chỉ dùng cùng với %2.</source>
        <translation>A opção %1 só funciona junto com %2.</translation>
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
        <translation>Limpador de disco</translation>
    </message>
    <message>
        <source>Xem dung lượng ổ đĩa đi đâu và giải phóng an toàn</source>
        <translation>Veja para onde vai o espaço em disco e libere-o com segurança</translation>
    </message>
    <message>
        <source>dung lượng;ổ đĩa;dọn dẹp;bộ nhớ đệm;tệp lớn;tệp trùng lặp;gỡ ứng dụng;</source>
        <translation>espaço em disco;disco;limpeza;cache;arquivos grandes;arquivos duplicados;desinstalar;</translation>
    </message>
    <message>
        <source>Quét ổ đĩa bằng Vantrel</source>
        <translation>Analisar com o Vantrel</translation>
    </message>
    <message>
        <source>Vantrel đo bộ nhớ đệm, nhật ký, dữ liệu lập trình và các thư mục cá nhân trong thư mục nhà, xếp mỗi mục theo mức an toàn và chỉ xoá những gì bạn đã xem và xác nhận.</source>
        <translation>O Vantrel mede caches, logs, dados de desenvolvimento e pastas pessoais na sua pasta pessoal, classifica cada item por nível de segurança e remove apenas o que você revisou e confirmou.</translation>
    </message>
    <message>
        <source>Vantrel còn có bản đồ dung lượng, tệp lớn, tệp trùng lặp, gỡ ứng dụng cùng tệp còn sót, dịch vụ khởi động, theo dõi hệ thống và lịch sử dung lượng trống. Chương trình nhỏ vantrel-widget hiện dung lượng trống trên màn hình nền.</source>
        <translation>Também oferece um mapa do espaço, arquivos grandes, arquivos duplicados, desinstalação de aplicativos com seus restos, serviços de inicialização, um monitor do sistema e um histórico do espaço livre. Um pequeno programa separado, vantrel-widget, mostra o espaço livre na área de trabalho.</translation>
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
        <translation>Tamanho do widget: small ou medium (padrão: o último tamanho escolhido).</translation>
    </message>
    <message>
        <source>Máy chưa cài systemctl (gói systemd): không liệt kê được dịch vụ khởi động.</source>
        <translation>O systemctl não está instalado (pacote systemd): não é possível listar os serviços de inicialização.</translation>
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
        <translation>Não foi possível contatar o gerenciador de serviços (systemd): os serviços não podem ser ligados ou desligados aqui, e não se sabe quais estão em execução.</translation>
    </message>
    <message>
        <source>Đang có một thao tác khác chạy; hãy thử lại khi nó xong.</source>
        <translation>Outra ação está em andamento; tente de novo quando ela terminar.</translation>
    </message>
    <message numerus="yes">
        <source>Dọn sạch %n mục trong Thùng rác (~%1)?</source>
        <translation>
            <numerusform>Esvaziar a lixeira: %n item (~%1)?</numerusform>
            <numerusform>Esvaziar a lixeira: %n itens (~%1)?</numerusform>
        </translation>
    </message>
    <message>
        <source>Đang đo Thùng rác…</source>
        <translation>Medindo a lixeira…</translation>
    </message>
    <message>
        <source>Thùng rác đã trống.</source>
        <translation>A lixeira já está vazia.</translation>
    </message>
    <message>
        <source>Không đọc được danh sách gói đã cài, nên chưa biết dữ liệu nào còn sót: chỉ liệt kê dữ liệu Flatpak và snap. Hãy thử lại sau.</source>
        <translation>Não foi possível ler a lista de pacotes instalados, então não se sabe quais dados sobraram: apenas dados de Flatpak e snap são listados. Tente novamente mais tarde.</translation>
    </message>
    <message numerus="yes">
        <source>Bỏ qua %n tệp siêu dữ liệu vượt giới hạn đọc: một số app có thể thiếu nhà phát hành.</source>
        <translation>
            <numerusform>%n arquivo de metadados ignorado além do limite de leitura: alguns apps podem ficar sem editor.</numerusform>
            <numerusform>%n arquivos de metadados ignorados além do limite de leitura: alguns apps podem ficar sem editor.</numerusform>
        </translation>
    </message>
    <message>
        <source>Không đọc xong dữ liệu ứng dụng (%1).</source>
        <translation>Não foi possível ler totalmente os dados dos aplicativos (%1).</translation>
    </message>
    <message>
        <source>Bản Vantrel này không có nguồn cập nhật nên không bao giờ kiểm tra cập nhật.</source>
        <translation>Esta versão do Vantrel não tem fonte de atualizações, por isso nunca procura atualizações.</translation>
    </message>
    <message>
        <source> Lối tắt của app cũng vào Thùng rác: %1.</source>
        <translation> O atalho do app também vai para a lixeira: %1.</translation>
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
        <translation>Não é possível abrir uma janela: não há nenhuma tela (X11 ou Wayland) para mostrá-la.</translation>
    </message>
    <message>
        <source>Thư mục nhà %1 không có: cài đặt và lịch sử sẽ không được lưu.</source>
        <translation>A pasta pessoal %1 não existe: as configurações e o histórico não serão salvos.</translation>
    </message>
    <message>
        <source>Tuỳ chọn %1 nhận một trong các giá trị: %2.</source>
        <translation>A opção %1 aceita um destes valores: %2.</translation>
    </message>
    <message>
        <source>Buộc thoát %1?</source>
        <translation>Forçar o encerramento de %1?</translation>
    </message>
    <message>
        <source>ứng dụng</source>
        <translation>o aplicativo</translation>
    </message>
    <message>
        <source>Tháo</source>
        <translation>Ejetar</translation>
    </message>
    <message>
        <source>thuộc một chỗ gắn kết riêng (mount): để nguyên, không đụng tới nội dung</source>
        <translation>um ponto de montagem próprio: deixado como está, nada dentro foi tocado</translation>
    </message>
    <message>
        <source>Không đọc được thông tin gói đã cài, nên một số ứng dụng có thể thiếu thông tin và tệp liên quan.</source>
        <translation>Não foi possível ler os pacotes instalados, então alguns apps podem estar sem informações e arquivos relacionados.</translation>
    </message>
    <message>
        <source>Không đọc được danh sách Flatpak đã cài, nên ứng dụng Flatpak có thể thiếu phiên bản.</source>
        <translation>Não foi possível ler a lista de Flatpaks instalados, então os apps Flatpak podem estar sem a versão.</translation>
    </message>
    <message>
        <source>Đã gửi lệnh thoát tới %1</source>
        <translation>Pedido de encerramento enviado para %1</translation>
    </message>
    <message>
        <source>Đã gửi lệnh buộc thoát tới %1</source>
        <translation>Pedido de encerramento forçado enviado para %1</translation>
    </message>
    <message>
        <source>Không thoát được %1</source>
        <translation>Não foi possível encerrar %1</translation>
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
        <translation>Copiando para a unidade externa… %1%</translation>
    </message>
    <message>
        <source>Đang kiểm tra nội dung bản sao… %1 %</source>
        <translation>Verificando o conteúdo da cópia… %1%</translation>
    </message>
    <message>
        <source>Đang kiểm tra backup và bản sao… %1 %</source>
        <translation>Verificando o backup e a cópia… %1%</translation>
    </message>
    <message>
        <source>các mục đã đếm đều đã thay đổi kể từ lúc hỏi (được lấy lại, đổi tên hoặc thay bằng tệp khác) nên được giữ nguyên</source>
        <translation>todos os itens contados mudaram desde a pergunta (restaurados, renomeados ou substituídos por outro arquivo), por isso foram mantidos</translation>
    </message>
    <message numerus="yes">
        <source>Thùng rác: xoá VĨNH VIỄN %n mục (~%1), không lấy lại được.</source>
        <translation>
            <numerusform>Lixeira: %n item (~%1) é excluído PERMANENTEMENTE e não pode ser recuperado.</numerusform>
            <numerusform>Lixeira: %n itens (~%1) são excluídos PERMANENTEMENTE e não podem ser recuperados.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 đã thay đổi trong lúc hỏi nên không được chuyển; hãy xem trạng thái hiện tại rồi thử lại.</source>
        <translation>%1 mudou enquanto a pergunta estava aberta, por isso não foi alternado; verifique o estado atual e tente de novo.</translation>
    </message>
    <message>
        <source>Người dùng %1%</source>
        <translation>Usuário %1%</translation>
    </message>
    <message>
        <source>Hệ thống %1%</source>
        <translation>Sistema %1%</translation>
    </message>
    <message>
        <source>Người dùng %1% · Hệ thống %2%</source>
        <translation>Usuário %1% · Sistema %2%</translation>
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
        <translation>Cache de build do React Native.</translation>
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
        <translation>Cache do app Claude.</translation>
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
        <translation>Rastros de depuração do WorkBuddy.</translation>
    </message>
    <message>
        <source>Credentials AWS.</source>
        <translation>Credenciais da AWS.</translation>
    </message>
</context>
</TS>
