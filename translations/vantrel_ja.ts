<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja" sourcelanguage="vi">
<context>
    <name>Vantrel</name>
    <message>
        <source>Huỷ</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>動画</translation>
    </message>
    <message>
        <source>Video cá nhân — xem lại trước khi xoá (chuyển vào Thùng rác).</source>
        <translation>個人の動画 — 削除する前に確認してください（ゴミ箱に移動します）。</translation>
    </message>
    <message>
        <source>Bộ cài đặt</source>
        <translation>インストーラー</translation>
    </message>
    <message>
        <source>Bộ cài; thường xoá được sau khi đã cài, tải lại được từ nhà phát hành.</source>
        <translation>インストーラー。インストール済みなら通常は削除しても安全で、配布元から再ダウンロードできます。</translation>
    </message>
    <message>
        <source>Nén</source>
        <translation>アーカイブ</translation>
    </message>
    <message>
        <source>Tệp nén; kiểm tra đã giải nén/sao lưu chưa trước khi xoá.</source>
        <translation>圧縮ファイル。削除する前に展開済み・バックアップ済みか確認してください。</translation>
    </message>
    <message>
        <source>Disk image</source>
        <translation>ディスクイメージ</translation>
    </message>
    <message>
        <source>Ổ đĩa ảo/máy ảo; xoá là mất dữ liệu trong máy ảo — kiểm tra kỹ.</source>
        <translation>仮想ディスク／仮想マシン。削除すると仮想マシン内のデータが失われます — よく確認してください。</translation>
    </message>
    <message>
        <source>Khác</source>
        <translation>その他</translation>
    </message>
    <message>
        <source>Tệp cá nhân — không có quy tắc, hãy tự kiểm tra trước khi xoá (chuyển vào Thùng rác).</source>
        <translation>個人のファイル — 該当するルールがありません。削除する前にご自身で確認してください（ゴミ箱に移動します）。</translation>
    </message>
    <message>
        <source>Bộ nhớ đệm người dùng &amp; ứng dụng</source>
        <translation>ユーザーとアプリのキャッシュ</translation>
    </message>
    <message>
        <source>Dữ liệu lập trình viên &amp; Nhà phát triển</source>
        <translation>開発者データ</translation>
    </message>
    <message>
        <source>Nhật ký hệ thống &amp; Báo cáo lỗi</source>
        <translation>システムログとクラッシュレポート</translation>
    </message>
    <message>
        <source>Tệp đính kèm Mail</source>
        <translation>メールの添付ファイル</translation>
    </message>
    <message>
        <source>Build Xcode trong /private/tmp</source>
        <translation>/tmp 内の一時ファイルとビルドデータ</translation>
    </message>
    <message>
        <source>Thùng rác</source>
        <translation>ゴミ箱</translation>
    </message>
    <message>
        <source>Có thể tạo lại</source>
        <translation>再作成可能</translation>
    </message>
    <message>
        <source>CHẨN ĐOÁN</source>
        <translation>診断</translation>
    </message>
    <message>
        <source>TẢI LẠI ĐƯỢC</source>
        <translation>再ダウンロード可能</translation>
    </message>
    <message>
        <source>NẰM NGOÀI THƯ MỤC HOME (~)</source>
        <translation>ホームフォルダー (~) の外</translation>
    </message>
    <message>
        <source>TÙY CHỌN CẦN TRỌNG</source>
        <translation>取り扱い注意</translation>
    </message>
    <message>
        <source>Đã xoá vĩnh viễn ~%1</source>
        <translation>約 %1 を完全に削除しました</translation>
    </message>
    <message>
        <source>Đã chuyển vào Thùng rác ~%1 (chỉ giải phóng chỗ khi dọn Thùng rác)</source>
        <translation>約 %1 をゴミ箱に移動しました（容量はゴミ箱を空にしたときに解放されます）</translation>
    </message>
    <message>
        <source>Không có mục nào được xử lý</source>
        <translation>処理された項目はありません</translation>
    </message>
    <message>
        <source>dung lượng trống đo được %1 (macOS có thể cập nhật chậm)</source>
        <translation>測定した空き容量 %1（システムの反映が遅れる場合があります）</translation>
    </message>
    <message>
        <source>chỉ đọc (quyền %1)</source>
        <translation>読み取り専用（アクセス権 %1）</translation>
    </message>
    <message>
        <source>thuộc %1, không phải tài khoản của bạn</source>
        <translation>所有者が %1 で、あなたのアカウントではありません</translation>
    </message>
    <message>
        <source>tệp bị khoá (immutable)</source>
        <translation>ファイルがロックされています（変更不可属性）</translation>
    </message>
    <message>
        <source>+%1 macOS có thể giải phóng</source>
        <translation>+%1 をシステムが解放可能</translation>
    </message>
    <message>
        <source>Tạm khoá vì có thể đang được dùng</source>
        <translation>使用中の可能性があるため一時的にロック中</translation>
    </message>
    <message>
        <source>Đang xoá…</source>
        <translation>削除中…</translation>
    </message>
    <message>
        <source>Chờ xoá</source>
        <translation>削除待ち</translation>
    </message>
    <message>
        <source>Mở trong Finder</source>
        <translation>ファイルマネージャーで表示</translation>
    </message>
    <message>
        <source>có thể cần cấp Full Disk Access</source>
        <translation>フォルダーの読み取りアクセスが必要な場合があります</translation>
    </message>
    <message>
        <source>Không tìm thấy ứng dụng có tên tương ứng trong các thư mục đã kiểm tra. Dữ liệu này vẫn có thể đang được sử dụng; hãy kiểm tra trước khi chuyển vào Thùng rác.</source>
        <translation>確認したフォルダー内に名前が一致するアプリは見つかりませんでした。このデータはまだ使用中の可能性があります。ゴミ箱に移動する前に確認してください。</translation>
    </message>
    <message>
        <source>Gói Homebrew. Dọn bằng `brew autoremove` và `brew cleanup -s`, đừng xoá tay.</source>
        <translation>Homebrew のパッケージです。`brew autoremove` と `brew cleanup -s` で整理してください。手動で削除しないでください。</translation>
    </message>
    <message>
        <source>Có thư mục chỉ đọc (%1) nên không xoá được; dùng công cụ tạo ra cache này để dọn.</source>
        <translation>読み取り専用のフォルダー (%1) を含むため削除できません。このキャッシュを作成したツールで整理してください。</translation>
    </message>
    <message>
        <source>Tình trạng dung lượng</source>
        <translation>ストレージの状態</translation>
    </message>
    <message>
        <source>Tổng quan ổ đĩa</source>
        <translation>ディスクの概要</translation>
    </message>
    <message>
        <source>Bản đồ dung lượng</source>
        <translation>容量マップ</translation>
    </message>
    <message>
        <source>Dọn dẹp rác hệ thống</source>
        <translation>不要ファイルの整理</translation>
    </message>
    <message>
        <source>Tệp lớn</source>
        <translation>大きなファイル</translation>
    </message>
    <message>
        <source>Tệp trùng lặp</source>
        <translation>重複ファイル</translation>
    </message>
    <message>
        <source>Ứng dụng</source>
        <translation>アプリ</translation>
    </message>
    <message>
        <source>Tối ưu</source>
        <translation>最適化</translation>
    </message>
    <message>
        <source>Hệ thống</source>
        <translation>システム</translation>
    </message>
    <message>
        <source>Giỏ chờ xoá</source>
        <translation>削除バスケット</translation>
    </message>
    <message>
        <source>Chuyển “%1” sang ổ ngoài?</source>
        <translation>「%1」を外部ドライブに移動しますか？</translation>
    </message>
    <message>
        <source>Dữ liệu sẽ được sao chép, kiểm tra nội dung rồi tạo liên kết tại vị trí cũ. Hãy thoát ứng dụng đang dùng thư mục trước khi tiếp tục.

Ổ ngoài phải luôn được kết nối khi sử dụng dữ liệu; một số ứng dụng không hỗ trợ liên kết này. Bản gốc được giữ làm backup, vì vậy chưa giải phóng dung lượng ổ chính. Bạn chỉ dọn backup sau khi đã kiểm tra ứng dụng hoạt động bình thường.</source>
        <translation>データをコピーし、内容を検証してから、元の場所にリンクを作成します。続行する前に、このフォルダーを使っているアプリを終了してください。

データを使う間は外部ドライブを接続したままにする必要があります。このリンクに対応していないアプリもあります。元のデータはバックアップとして残るため、メインディスクの容量はまだ解放されません。アプリが正常に動作することを確認してから、バックアップを整理してください。</translation>
    </message>
    <message>
        <source>Chọn thư mục đích…</source>
        <translation>移動先フォルダーを選択…</translation>
    </message>
    <message>
        <source>Chọn nơi lưu</source>
        <translation>選択</translation>
    </message>
    <message>
        <source>Bạn đã kiểm tra ứng dụng hoạt động bình thường?</source>
        <translation>アプリが正常に動作することを確認しましたか？</translation>
    </message>
    <message>
        <source>Backup %1 sẽ được chuyển vào Thùng rác, vẫn lấy lại được. Chỉ giải phóng dung lượng sau khi dọn Thùng rác. Vantrel sẽ kiểm tra lại bản sao trước khi tiếp tục.</source>
        <translation>バックアップ %1 はゴミ箱に移動され、まだ復元できます。容量はゴミ箱を空にした後に解放されます。続行する前に Vantrel がコピーをもう一度確認します。</translation>
    </message>
    <message>
        <source>Chuyển backup vào Thùng rác</source>
        <translation>バックアップをゴミ箱に移動</translation>
    </message>
    <message>
        <source>Thư mục này chứa một ổ đang được gắn bên trong; hãy tháo ổ đó trước khi chuyển.</source>
        <translation>このフォルダーにはマウントされたドライブがあります。フォルダーを移動する前にアンマウントしてください。</translation>
    </message>
    <message>
        <source>Không thể chuyển thư mục vào bên trong chính nó.</source>
        <translation>フォルダーをそれ自身の中に移動することはできません。</translation>
    </message>
    <message>
        <source>Hãy chọn ổ ngoài; chuyển trong cùng ổ không giải phóng dung lượng.</source>
        <translation>外部ドライブを選択してください。同じディスク内で移動しても容量は解放されません。</translation>
    </message>
    <message>
        <source>Không đọc được thông tin ổ đích.</source>
        <translation>移動先ドライブの情報を読み取れませんでした。</translation>
    </message>
    <message>
        <source>Chỉ hỗ trợ ổ ext4, XFS, Btrfs hoặc F2FS (ext2, ext3 cũng được) để giữ quyền truy cập và liên kết; ổ FAT, exFAT, NTFS, ổ mạng và ổ FUSE không dùng được.</source>
        <translation>アクセス権とリンクを保持できるのは ext4、XFS、Btrfs、F2FS（および ext2、ext3）のドライブだけです。FAT、exFAT、NTFS、ネットワーク、FUSE のドライブは使用できません。</translation>
    </message>
    <message>
        <source>Không xác minh được quyền ghi hoặc dung lượng ổ đích.</source>
        <translation>移動先ドライブの書き込み権限または空き容量を確認できませんでした。</translation>
    </message>
    <message>
        <source>Bạn không có quyền ghi vào thư mục đã chọn; hãy chọn một thư mục của bạn trên ổ ngoài.</source>
        <translation>選択したフォルダーには書き込めません。外部ドライブ上の自分のフォルダーを選択してください。</translation>
    </message>
    <message>
        <source>Ổ đích không đủ chỗ.</source>
        <translation>移動先ドライブの空き容量が足りません。</translation>
    </message>
    <message>
        <source>Đích đã có thư mục cùng tên; hãy chọn vị trí khác.</source>
        <translation>移動先に同じ名前の項目がすでにあります。別の場所を選択してください。</translation>
    </message>
    <message>
        <source>Sao chép thất bại; bản gốc chưa thay đổi.</source>
        <translation>コピーに失敗しました。元のデータは変更されていません。</translation>
    </message>
    <message>
        <source>Đã dừng sao chép; bản gốc chưa thay đổi. Phần đã sao chép vẫn còn ở “%1”.</source>
        <translation>コピーを中止しました。元のデータは変更されていません。コピー済みの部分は「%1」に残っています。</translation>
    </message>
    <message>
        <source>Bản sao không khớp hoặc dữ liệu gốc đang thay đổi. Bản gốc được giữ nguyên.</source>
        <translation>コピーが一致しないか、元のデータが変更されています。元のデータはそのまま残しました。</translation>
    </message>
    <message>
        <source>Thư mục chứa tệp đặc biệt (FIFO/socket) không sao chép được: “%1”. Bản gốc được giữ nguyên.</source>
        <translation>フォルダーにコピーできない特殊ファイル（FIFO／ソケット）があります: 「%1」。元のデータは残しました。</translation>
    </message>
    <message>
        <source>Bản sao hoặc liên kết đã thay đổi. Giữ backup để bạn kiểm tra trong Finder.</source>
        <translation>コピーまたはリンクが変更されました。ファイルマネージャーで確認できるよう、バックアップは残してあります。</translation>
    </message>
    <message>
        <source>Không đọc được “%1”: %2.</source>
        <translation>「%1」を読み取れませんでした: %2。</translation>
    </message>
    <message>
        <source>Không chuyển được “%1”: %2.</source>
        <translation>「%1」を移動できませんでした: %2。</translation>
    </message>
    <message>
        <source>Đang kiểm tra nội dung bản sao…</source>
        <translation>コピーの内容を確認中…</translation>
    </message>
    <message>
        <source>Đang cập nhật liên kết và giữ backup…</source>
        <translation>リンクを更新し、バックアップを保持しています…</translation>
    </message>
    <message>
        <source>Không tạo được liên kết tại “%1” (%2) và không đưa được thư mục về chỗ cũ (%3). Dữ liệu của bạn đang ở “%4”.</source>
        <translation>「%1」にリンクを作成できず (%2)、フォルダーを元に戻すこともできませんでした (%3)。データは「%4」にあります。</translation>
    </message>
    <message>
        <source>Không tạo được liên kết tại “%1”: %2.</source>
        <translation>「%1」にリンクを作成できませんでした: %2。</translation>
    </message>
    <message>
        <source>Không đọc được liên kết “%1”: %2.</source>
        <translation>リンク「%1」を読み取れませんでした: %2。</translation>
    </message>
    <message>
        <source>Đang kiểm tra backup và bản sao…</source>
        <translation>バックアップとコピーを確認中…</translation>
    </message>
    <message>
        <source>Không chuyển được “%1” vào Thùng rác: %2.</source>
        <translation>「%1」をゴミ箱に移動できませんでした: %2。</translation>
    </message>
    <message>
        <source>nằm trong vùng không bao giờ được xoá</source>
        <translation>削除しない領域にあります</translation>
    </message>
    <message>
        <source>đường dẫn nay dẫn ra ngoài thư mục nhà</source>
        <translation>パスがホームフォルダーの外を指すようになりました</translation>
    </message>
    <message>
        <source>không còn tồn tại</source>
        <translation>存在しなくなりました</translation>
    </message>
    <message>
        <source>đường dẫn đã trở thành liên kết tượng trưng nên không xoá nội dung</source>
        <translation>パスがシンボリックリンクになったため、中身は削除されませんでした</translation>
    </message>
    <message>
        <source>Cache build Xcode; lần build sau tự tạo lại (chậm hơn 1 lần).</source>
        <translation>Xcode のビルドキャッシュ。次回のビルドで再作成されます（一度だけ遅くなります）。</translation>
    </message>
    <message>
        <source>Cache Interface Builder; tự sinh lại.</source>
        <translation>Interface Builder のキャッシュ。自動的に再生成されます。</translation>
    </message>
    <message>
        <source>Symbol debug thiết bị; Xcode tải lại khi cắm máy.</source>
        <translation>デバイスのデバッグシンボル。デバイスを接続すると Xcode が再ダウンロードします。</translation>
    </message>
    <message>
        <source>Cache pod đã tải; `pod install` sẽ tải lại.</source>
        <translation>ダウンロードされた pod のキャッシュ。`pod install` で再ダウンロードされます。</translation>
    </message>
    <message>
        <source>Cache package Yarn; tải lại khi install.</source>
        <translation>Yarn のパッケージキャッシュ。インストール時に再ダウンロードされます。</translation>
    </message>
    <message>
        <source>Cache tải Homebrew.</source>
        <translation>Homebrew のダウンロードキャッシュ。</translation>
    </message>
    <message>
        <source>Cache binary tải về.</source>
        <translation>ダウンロードされたバイナリのキャッシュ。</translation>
    </message>
    <message>
        <source>Cache shader/editor Godot (lần mở đầu chậm).</source>
        <translation>Godot のシェーダー／エディターのキャッシュ（初回の起動が遅くなります）。</translation>
    </message>
    <message>
        <source>Cache bản đồ Apple.</source>
        <translation>マップのキャッシュ。</translation>
    </message>
    <message>
        <source>Log ứng dụng.</source>
        <translation>アプリのログ。</translation>
    </message>
    <message>
        <source>Cache chung của app.</source>
        <translation>アプリ共有のキャッシュ。</translation>
    </message>
    <message>
        <source>Cache Gradle (tải lại khi build Android).</source>
        <translation>Gradle のキャッシュ（Android のビルド時に再ダウンロードされます）。</translation>
    </message>
    <message>
        <source>Chromium puppeteer; tải lại khi dùng.</source>
        <translation>Puppeteer の Chromium。使用時に再ダウンロードされます。</translation>
    </message>
    <message>
        <source>Runtime Codex; tự tải lại (cần mạng, tắt Codex trước).</source>
        <translation>Codex のランタイム。自動的に再ダウンロードされます（ネットワーク接続が必要です。先に Codex を終了してください）。</translation>
    </message>
    <message>
        <source>Cache package Dart/Flutter; `pub get` tải lại.</source>
        <translation>Dart／Flutter のパッケージキャッシュ。`pub get` で再ダウンロードされます。</translation>
    </message>
    <message>
        <source>Thùng rác của ổ hệ thống — xoá vĩnh viễn, kiểm tra trước nếu cần lấy lại file.</source>
        <translation>ホームフォルダー内のゴミ箱 — 完全に削除されます。必要になるかもしれないファイルがないか先に確認してください。</translation>
    </message>
    <message>
        <source>Tệp đính kèm Mail đã mở; tải lại được từ máy chủ mail khi mở lại thư. Cần Full Disk Access. (Không đụng ~/Library/Mail.)</source>
        <translation>開いたことのあるメールの添付ファイル。メッセージを再度開くとメールサーバーから再ダウンロードされます。このフォルダーの読み取りアクセスが必要です。（メールフォルダー自体には手を触れません。）</translation>
    </message>
    <message>
        <source>Bản archive để upload/symbolicate crash; giữ bản mới nhất, xoá bản cũ.</source>
        <translation>クラッシュのアップロード／シンボル化用のアーカイブ。最新のものは残し、古いものを削除してください。</translation>
    </message>
    <message>
        <source>Máy ảo iOS + dữ liệu app test; nên dùng `xcrun simctl delete unavailable`.</source>
        <translation>iOS シミュレーターとテストアプリのデータ。`xcrun simctl delete unavailable` の使用をおすすめします。</translation>
    </message>
    <message>
        <source>VM của Claude; tải lại được nhưng nặng, mất thời gian.</source>
        <translation>Claude の仮想マシン。再ダウンロードできますが、サイズが大きく時間がかかります。</translation>
    </message>
    <message>
        <source>Dữ liệu app Claude (session, cài đặt).</source>
        <translation>Claude アプリのデータ（セッション、設定）。</translation>
    </message>
    <message>
        <source>Dữ liệu app Codex.</source>
        <translation>Codex アプリのデータ。</translation>
    </message>
    <message>
        <source>Lịch sử chat Codex; xoá là mất lịch sử.</source>
        <translation>Codex のチャット履歴。削除すると履歴が失われます。</translation>
    </message>
    <message>
        <source>Lịch sử chat Codex đã lưu trữ.</source>
        <translation>アーカイブ済みの Codex チャット履歴。</translation>
    </message>
    <message>
        <source>Ảnh Codex sinh ra; có thể bạn còn dùng.</source>
        <translation>Codex が生成した画像。まだ使っている可能性があります。</translation>
    </message>
    <message>
        <source>Cấu hình + lịch sử Codex.</source>
        <translation>Codex の設定と履歴。</translation>
    </message>
    <message>
        <source>Workspace WorkBuddy; có thể chứa dữ liệu làm việc.</source>
        <translation>WorkBuddy のワークスペース。作業データが含まれている可能性があります。</translation>
    </message>
    <message>
        <source>Binary công cụ; xoá thì phải cài lại.</source>
        <translation>ツールのバイナリ。削除すると再インストールが必要です。</translation>
    </message>
    <message>
        <source>Log WorkBuddy; thường xoá được, trừ khi đang debug.</source>
        <translation>WorkBuddy のログ。デバッグ中でなければ通常は削除しても安全です。</translation>
    </message>
    <message>
        <source>Các bản Ruby; xoá sẽ hỏng CocoaPods/Fastlane nếu đang dựa vào.</source>
        <translation>Ruby の各バージョン。CocoaPods／Fastlane が依存している場合、削除すると動かなくなります。</translation>
    </message>
    <message>
        <source>File tải về; tự xem lại từng file.</source>
        <translation>ダウンロードしたファイル。ファイルごとにご自身で確認してください。</translation>
    </message>
    <message>
        <source>Dữ liệu MS Office; chỉ xoá nếu đã gỡ Office.</source>
        <translation>MS Office のデータ。Office をアンインストール済みの場合のみ削除してください。</translation>
    </message>
    <message>
        <source>Cache/media Telegram; xoá trong app Telegram gọn hơn.</source>
        <translation>Telegram のキャッシュ／メディア。Telegram アプリ内から削除するほうが確実です。</translation>
    </message>
    <message>
        <source>Gói Dart/Flutter global (gồm tool đã `pub global activate`).</source>
        <translation>グローバルな Dart／Flutter パッケージ（`pub global activate` のツールを含む）。</translation>
    </message>
    <message>
        <source>Repo spec CocoaPods; tải lại được nhưng chậm.</source>
        <translation>CocoaPods の spec リポジトリ。再ダウンロードできますが、時間がかかります。</translation>
    </message>
    <message>
        <source>Tài liệu cá nhân.</source>
        <translation>個人のドキュメント。</translation>
    </message>
    <message>
        <source>File trên Desktop.</source>
        <translation>デスクトップ上のファイル。</translation>
    </message>
    <message>
        <source>Ảnh / Photos Library.</source>
        <translation>個人の画像。</translation>
    </message>
    <message>
        <source>Thư viện nhạc.</source>
        <translation>ミュージックライブラリ。</translation>
    </message>
    <message>
        <source>Mật khẩu &amp; chứng chỉ.</source>
        <translation>パスワードと証明書。</translation>
    </message>
    <message>
        <source>iCloud Drive; xoá là mất dữ liệu trên cloud.</source>
        <translation>クラウドストレージ。削除するとクラウド上のデータが失われます。</translation>
    </message>
    <message>
        <source>Hộp thư cục bộ.</source>
        <translation>ローカルのメールボックス。</translation>
    </message>
    <message>
        <source>Tin nhắn iMessage.</source>
        <translation>iMessage のメッセージ。</translation>
    </message>
    <message>
        <source>Cài đặt của mọi ứng dụng.</source>
        <translation>すべてのアプリの設定。</translation>
    </message>
    <message>
        <source>Bookmark/lịch sử Safari.</source>
        <translation>Safari のブックマーク／履歴。</translation>
    </message>
    <message>
        <source>Khoá SSH.</source>
        <translation>SSH 鍵。</translation>
    </message>
    <message>
        <source>Khoá GPG.</source>
        <translation>GPG 鍵。</translation>
    </message>
    <message>
        <source>Cấu hình công cụ dòng lệnh.</source>
        <translation>すべてのデスクトップアプリとコマンドラインツールの設定。</translation>
    </message>
    <message>
        <source>Cấu hình, memory, lịch sử Claude Code.</source>
        <translation>Claude Code の設定、メモリ、履歴。</translation>
    </message>
    <message>
        <source>Dữ liệu build Xcode trong /private/tmp. Xcode có thể tạo lại khi build.</source>
        <translation>/tmp 内の Xcode ビルドデータ。ビルド時に Xcode が再作成できます。</translation>
    </message>
    <message>
        <source>Tệp tạm của bạn trong /private/tmp (macOS dọn khi khởi động lại); kiểm tra trước — chỉ chuyển vào Thùng rác.</source>
        <translation>/tmp 内のあなたの一時ファイル（通常は再起動時にシステムが消去します）。先に確認してください — ゴミ箱に移動するだけです。</translation>
    </message>
    <message>
        <source> Tạm khoá vì thư mục có thể đang được dùng hoặc vừa thay đổi trong 15 phút qua.</source>
        <translation>フォルダーが使用中か、過去 15 分以内に変更された可能性があるため、一時的にロックしています。</translation>
    </message>
    <message numerus="yes">
        <source>%n năm trước</source>
        <translation>
            <numerusform>%n 年前</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n tháng trước</source>
        <translation>
            <numerusform>%n か月前</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n tuần trước</source>
        <translation>
            <numerusform>%n 週間前</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n ngày trước</source>
        <translation>
            <numerusform>%n 日前</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n giờ trước</source>
        <translation>
            <numerusform>%n 時間前</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n phút trước</source>
        <translation>
            <numerusform>%n 分前</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n giây trước</source>
        <translation>
            <numerusform>%n 秒前</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>sau %n năm nữa</source>
        <translation>
            <numerusform>%n 年後</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>sau %n tháng nữa</source>
        <translation>
            <numerusform>%n か月後</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>sau %n tuần nữa</source>
        <translation>
            <numerusform>%n 週間後</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>sau %n ngày nữa</source>
        <translation>
            <numerusform>%n 日後</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>sau %n giờ nữa</source>
        <translation>
            <numerusform>%n 時間後</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>sau %n phút nữa</source>
        <translation>
            <numerusform>%n 分後</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>sau %n giây nữa</source>
        <translation>
            <numerusform>%n 秒後</numerusform>
        </translation>
    </message>
    <message>
        <source>vừa xong</source>
        <translation>たった今</translation>
    </message>
    <message>
        <source>AN TOÀN</source>
        <translation>安全</translation>
    </message>
    <message>
        <source>CÂN NHẮC</source>
        <translation>要確認</translation>
    </message>
    <message>
        <source>KHÔNG XOÁ</source>
        <translation>削除不可</translation>
    </message>
    <message>
        <source>KHÔNG TẮT</source>
        <translation>無効化不可</translation>
    </message>
    <message>
        <source>Cache build Xcode</source>
        <translation>Xcode ビルドキャッシュ</translation>
    </message>
    <message>
        <source>Bản lưu trữ Xcode</source>
        <translation>Xcode アーカイブ</translation>
    </message>
    <message>
        <source>Dữ liệu máy ảo iOS</source>
        <translation>iOS シミュレーターのデータ</translation>
    </message>
    <message>
        <source>Nhật ký ứng dụng</source>
        <translation>アプリのログ</translation>
    </message>
    <message>
        <source>Bộ nhớ đệm</source>
        <translation>キャッシュ</translation>
    </message>
    <message>
        <source>Thùng rác của ổ %1 — xoá vĩnh viễn.</source>
        <translation>ドライブ %1 のゴミ箱 — 完全に削除されます。</translation>
    </message>
    <message>
        <source>Không đọc được mục “%1” trong cài đặt; giá trị cũ đã được cất sang “%2”.</source>
        <translation>設定の「%1」を読み取れませんでした。以前の値「%2」をそのまま使用します。</translation>
    </message>
    <message>
        <source>Không đọc được %1; tệp cũ đã được cất sang %2.</source>
        <translation>%1 を読み取れませんでした。古いファイルは %2 に移動しました。</translation>
    </message>
    <message>
        <source>Không khởi chạy được quét tệp lớn. Hãy thử lại.</source>
        <translation>大きなファイルの検索を開始できませんでした。もう一度お試しください。</translation>
    </message>
    <message>
        <source>Đang sao chép sang ổ ngoài…</source>
        <translation>外部ドライブにコピー中…</translation>
    </message>
    <message>
        <source> Nếu bản sao đã được tạo ở %1, hãy kiểm tra trong Finder; Vantrel không tự xoá bản sao đó.</source>
        <translation>%1 にコピーが作成されている場合は、ファイルマネージャーで確認してください。Vantrel はそのコピーを自動では削除しません。</translation>
    </message>
    <message>
        <source>Đã chuyển. Backup còn trên ổ chính nên chưa giải phóng dung lượng. Hãy kiểm tra ứng dụng trước khi dọn backup bên dưới.</source>
        <translation>移動しました。バックアップがまだメインディスクにあるため、容量はまだ解放されていません。下のバックアップを整理する前に、アプリの動作を確認してください。</translation>
    </message>
    <message>
        <source>Đã chuyển backup vào Thùng rác. Dọn Thùng rác khi bạn muốn giải phóng dung lượng.</source>
        <translation>バックアップをゴミ箱に移動しました。容量を解放したいときにゴミ箱を空にしてください。</translation>
    </message>
    <message>
        <source>Đang dọn Thùng rác…</source>
        <translation>ゴミ箱を空にしています…</translation>
    </message>
    <message>
        <source>Đang có một thay đổi tệp khác chạy; hãy thử lại khi nó xong.</source>
        <translation>別のファイル変更を実行中です。終わってからもう一度お試しください。</translation>
    </message>
    <message>
        <source>Khác (%1)</source>
        <translation>その他 (%1)</translation>
    </message>
    <message>
        <source>Đã trong giỏ</source>
        <translation>バスケット内</translation>
    </message>
    <message>
        <source>Thư mục</source>
        <translation>フォルダー</translation>
    </message>
    <message>
        <source>Gói</source>
        <translation>パッケージ</translation>
    </message>
    <message>
        <source>Tệp AppImage: gỡ = chuyển tệp vào Thùng rác.</source>
        <translation>AppImage ファイル: アンインストールするとファイルがゴミ箱に移動されます。</translation>
    </message>
    <message>
        <source>Thư mục ứng dụng: gỡ = chuyển cả thư mục vào Thùng rác.</source>
        <translation>アプリのフォルダー: アンインストールするとフォルダー全体がゴミ箱に移動されます。</translation>
    </message>
    <message>
        <source>Flatpak %1: gỡ bằng Flatpak (không qua Thùng rác).</source>
        <translation>Flatpak %1: Flatpak で削除します（ゴミ箱は経由しません）。</translation>
    </message>
    <message>
        <source>Gói %1 của hệ thống: Vantrel không tự gỡ. Lệnh gỡ: %2</source>
        <translation>システムパッケージ %1: Vantrel では削除しません。削除するコマンド: %2</translation>
    </message>
    <message>
        <source>Snap %1: Vantrel không tự gỡ. Lệnh gỡ: %2</source>
        <translation>Snap %1: Vantrel では削除しません。削除するコマンド: %2</translation>
    </message>
    <message>
        <source>Không rõ cách cài: Vantrel không gỡ ứng dụng này.</source>
        <translation>インストール方法が不明: Vantrel はこのアプリをアンインストールしません。</translation>
    </message>
    <message>
        <source>Ổ NGOÀI · %1</source>
        <translation>外部 · %1</translation>
    </message>
    <message>
        <source>Mở cuối: </source>
        <translation>最終使用: </translation>
    </message>
    <message>
        <source>Chưa đo đầy đủ</source>
        <translation>完全には測定できていません</translation>
    </message>
    <message>
        <source>Tất cả</source>
        <translation>すべて</translation>
    </message>
    <message>
        <source>Chưa dùng (&gt;6 tháng)</source>
        <translation>未使用（6 か月以上）</translation>
    </message>
    <message>
        <source>Còn sót</source>
        <translation>残存データ</translation>
    </message>
    <message>
        <source>Theo nhà phát hành</source>
        <translation>発行元別</translation>
    </message>
    <message>
        <source>Chưa yêu cầu ứng dụng thoát được. Hãy lưu tài liệu, thoát app rồi thử lại.</source>
        <translation>アプリに終了を要求できませんでした。ドキュメントを保存してアプリを終了してから、もう一度お試しください。</translation>
    </message>
    <message>
        <source>Đang chờ %1 đóng. Nếu app hỏi lưu tài liệu, hãy hoàn tất trong app đó.</source>
        <translation>%1 が閉じるのを待っています。アプリがドキュメントの保存を求めた場合は、アプリ側で済ませてください。</translation>
    </message>
    <message>
        <source>Đã yêu cầu %1 dừng; ứng dụng không thể hỏi lưu tài liệu nên dữ liệu chưa lưu có thể mất. Đang chờ ứng dụng đóng…</source>
        <translation>%1 に停止を要求しました。このアプリはドキュメントの保存を確認できないため、保存していない作業は失われる可能性があります。アプリが閉じるのを待っています…</translation>
    </message>
    <message>
        <source>Chưa tiếp tục gỡ. Ứng dụng có thể vẫn đang chờ lưu tài liệu; hãy kiểm tra rồi thử lại.</source>
        <translation>アンインストールを続行しませんでした。アプリがドキュメントの保存を待っている可能性があります。確認してから、もう一度お試しください。</translation>
    </message>
    <message>
        <source>Đã dừng chờ. Ứng dụng chưa bị gỡ; yêu cầu thoát đã gửi không thể thu hồi.</source>
        <translation>待機を中止しました。アプリはアンインストールされていません。送信済みの終了要求は取り消せません。</translation>
    </message>
    <message>
        <source>%1 đang chạy</source>
        <translation>%1 は実行中です</translation>
    </message>
    <message>
        <source>Cần thoát ứng dụng trước khi gỡ. Thoát ngay? (dữ liệu chưa lưu trong ứng dụng có thể mất)</source>
        <translation>アンインストールする前にアプリを終了する必要があります。今すぐ終了しますか？（アプリ内の保存していないデータは失われる可能性があります）</translation>
    </message>
    <message>
        <source>Thoát và tiếp tục…</source>
        <translation>終了して続行…</translation>
    </message>
    <message>
        <source>Gỡ %1?</source>
        <translation>%1 をアンインストールしますか？</translation>
    </message>
    <message>
        <source>Gỡ</source>
        <translation>アンインストール</translation>
    </message>
    <message>
        <source>Chuyển tệp liên quan</source>
        <translation>関連ファイルを移動</translation>
    </message>
    <message>
        <source> %1 là một liên kết: chỉ liên kết vào Thùng rác, còn thư mục thật %2 vẫn giữ nguyên và không giải phóng chỗ.</source>
        <translation>%1 はリンクです。ゴミ箱に移動されるのはリンクだけで、実際のフォルダー %2 はそのまま残り、容量は解放されません。</translation>
    </message>
    <message>
        <source>Đang gỡ %1…</source>
        <translation>%1 をアンインストール中…</translation>
    </message>
    <message>
        <source>Đang chuyển %1 vào Thùng rác…</source>
        <translation>%1 をゴミ箱に移動中…</translation>
    </message>
    <message>
        <source>Không gỡ được %1 bằng Flatpak. Dữ liệu liên quan chưa bị thay đổi. %2</source>
        <translation>%1 を Flatpak でアンインストールできませんでした。関連データは変更されていません。%2</translation>
    </message>
    <message>
        <source>Không gỡ được %1. Dữ liệu liên quan chưa bị thay đổi. Hãy mở ứng dụng trong Finder và kiểm tra quyền truy cập. %2</source>
        <translation>%1 をアンインストールできませんでした。関連データは変更されていません。ファイルマネージャーでアプリのフォルダーを開き、アクセス権を確認してください。%2</translation>
    </message>
    <message>
        <source>Đây là dữ liệu đoán là còn sót — bạn đã xem lý do từng mục chưa? Vẫn lấy lại được từ Thùng rác.</source>
        <translation>このデータは残存データと推測されたものにすぎません — 各項目の理由を読みましたか？ゴミ箱からはまだ復元できます。</translation>
    </message>
    <message>
        <source>Chuyển</source>
        <translation>移動</translation>
    </message>
    <message>
        <source>Đang chuyển dữ liệu còn sót vào Thùng rác…</source>
        <translation>残存データをゴミ箱に移動中…</translation>
    </message>
    <message>
        <source>CÒN SÓT?</source>
        <translation>残存データ？</translation>
    </message>
    <message>
        <source>Application Support không khớp app nào đã cài — có thể còn sót sau khi gỡ.</source>
        <translation>インストール済みのどのアプリにも一致しないアプリデータ — アンインストール後に残ったものかもしれません。</translation>
    </message>
    <message>
        <source>Cache của app không còn cài.</source>
        <translation>インストールされていないアプリのキャッシュ。</translation>
    </message>
    <message>
        <source>Tệp cài đặt của app không còn cài.</source>
        <translation>インストールされていないアプリの設定。</translation>
    </message>
    <message>
        <source>Dữ liệu sandbox của app không còn cài — kiểm tra nếu app từng lưu tài liệu.</source>
        <translation>インストールされていないアプリのサンドボックスデータ — アプリでドキュメントを保存していた場合は確認してください。</translation>
    </message>
    <message>
        <source>Trạng thái cửa sổ của app không còn cài.</source>
        <translation>インストールされていないアプリのウィンドウ状態。</translation>
    </message>
    <message>
        <source>Dữ liệu &amp; cài đặt của app; mất khi gỡ (cài lại sẽ như mới).</source>
        <translation>アプリのデータと設定。削除すると失われます（再インストール時は初期状態から始まります）。</translation>
    </message>
    <message>
        <source>Cache của app; xoá được khi đã gỡ app.</source>
        <translation>アプリのキャッシュ。アプリをアンインストールしたら削除できます。</translation>
    </message>
    <message>
        <source>Log của app.</source>
        <translation>アプリのログ。</translation>
    </message>
    <message>
        <source>Dữ liệu sandbox của app — có thể chứa tài liệu tạo trong app, hãy kiểm tra.</source>
        <translation>アプリのサンドボックスデータ — アプリで作成したドキュメントが含まれている可能性があります。確認してください。</translation>
    </message>
    <message>
        <source>Tiến trình nền tự chạy khi đăng nhập của app; nên gỡ cùng app.</source>
        <translation>ログイン時に起動するアプリのバックグラウンドプロセス。アプリと一緒に削除するのがおすすめです。</translation>
    </message>
    <message>
        <source>Tệp cài đặt của app; chỉ có ích nếu cài lại.</source>
        <translation>アプリの設定ファイル。再インストールする場合にのみ役立ちます。</translation>
    </message>
    <message>
        <source>Cài đặt theo máy của app.</source>
        <translation>アプリのコンピューターごとの設定。</translation>
    </message>
    <message>
        <source>Dữ liệu dùng chung giữa các app cùng hãng; bỏ chọn nếu còn app khác của hãng này.</source>
        <translation>同じメーカーのアプリが共有するデータ。このメーカーの別のアプリが残る場合は選択を外してください。</translation>
    </message>
    <message>
        <source>Trạng thái cửa sổ đã lưu.</source>
        <translation>保存されたウィンドウ状態。</translation>
    </message>
    <message>
        <source>Cookie/dữ liệu web của app.</source>
        <translation>アプリの Cookie／Web データ。</translation>
    </message>
    <message>
        <source>Dữ liệu WebKit của app.</source>
        <translation>アプリの WebKit データ。</translation>
    </message>
    <message>
        <source>Cookie của app.</source>
        <translation>アプリの Cookie。</translation>
    </message>
    <message>
        <source>Vị trí của ứng dụng đã thay đổi.</source>
        <translation>アプリの場所が変更されました。</translation>
    </message>
    <message>
        <source>Flatpak vẫn còn thấy ứng dụng sau khi gỡ.</source>
        <translation>アンインストール後も Flatpak がアプリを検出しています。</translation>
    </message>
    <message>
        <source>Không rõ ứng dụng được cài bằng cách nào.</source>
        <translation>アプリのインストール方法が不明です。</translation>
    </message>
    <message>
        <source>Không rõ</source>
        <translation>不明</translation>
    </message>
    <message>
        <source>Chọn</source>
        <translation>選択</translation>
    </message>
    <message>
        <source>Đã dừng tìm trùng lặp.</source>
        <translation>重複ファイルの検索を停止しました。</translation>
    </message>
    <message>
        <source>Không duyệt hết được thư mục (quá sâu hoặc thiếu tài nguyên); có thể còn bản trùng chưa tìm thấy.</source>
        <translation>フォルダー全体を検索できませんでした（階層が深すぎるか、リソース不足）。見つかっていない重複ファイルがあるかもしれません。</translation>
    </message>
    <message>
        <source>Mỗi nhóm cần giữ ít nhất một bản.</source>
        <translation>各グループで少なくとも 1 つのコピーを残す必要があります。</translation>
    </message>
    <message>
        <source>Chuyển khoảng %1 vào Thùng rác. Kiểm tra lại bản giữ trước khi xử lý. Chỉ giải phóng chỗ sau khi dọn Thùng rác.</source>
        <translation>約 %1 をゴミ箱に移動します。続行する前に、残すコピーを確認してください。容量はゴミ箱を空にしたときに解放されます。</translation>
    </message>
    <message>
        <source>Chuyển vào Thùng rác</source>
        <translation>ゴミ箱に移動</translation>
    </message>
    <message>
        <source>Đang kiểm tra lại nội dung trước khi chuyển vào Thùng rác…</source>
        <translation>ゴミ箱に移動する前に内容を再確認中…</translation>
    </message>
    <message>
        <source>hệ thống</source>
        <translation>システム</translation>
    </message>
    <message>
        <source>PID %1 · không phản hồi</source>
        <translation>PID %1 · 応答なし</translation>
    </message>
    <message>
        <source>

Dịch vụ hệ thống: macOS sẽ hỏi mật khẩu quản trị (Vantrel không thấy mật khẩu).
Lệnh sẽ chạy:
</source>
        <translation>

システムサービス: polkit が管理者パスワードを求めます（Vantrel がパスワードを見ることはありません）。
実行するコマンド:
</translation>
    </message>
    <message>
        <source>Tắt</source>
        <translation>オフにする</translation>
    </message>
    <message>
        <source>
Dịch vụ sẽ dừng ngay và không tự chạy khi đăng nhập; bật lại được bất cứ lúc nào.</source>
        <translation>
サービスは今すぐ停止し、ログイン時にも起動しなくなります。いつでも再びオンにできます。</translation>
    </message>
    <message>
        <source>Bật</source>
        <translation>オンにする</translation>
    </message>
    <message>
        <source>Gỡ %1 khỏi Login Items?</source>
        <translation>%1 を自動起動アプリから外しますか？</translation>
    </message>
    <message>
        <source>App không bị xoá, chỉ không tự mở khi đăng nhập. macOS có thể hỏi quyền Automation lần đầu.</source>
        <translation>アプリは削除されず、ログイン時に開かなくなるだけです: ~/.config/autostart 内のコピーでエントリを非表示にします。</translation>
    </message>
    <message>
        <source>Buộc thoát</source>
        <translation>強制終了</translation>
    </message>
    <message>
        <source>Thoát</source>
        <translation>終了</translation>
    </message>
    <message>
        <source>Buộc thoát ngay — dữ liệu chưa lưu sẽ mất.</source>
        <translation>今すぐ強制終了します — 保存していないデータは失われます。</translation>
    </message>
    <message>
        <source>App sẽ được yêu cầu thoát (có thể hỏi lưu tài liệu).</source>
        <translation>アプリに終了を要求します（ドキュメントの保存を求められる場合があります）。</translation>
    </message>
    <message>
        <source>Login Items</source>
        <translation>自動起動アプリ</translation>
    </message>
    <message>
        <source>Launch Agents</source>
        <translation>バックグラウンドサービス</translation>
    </message>
    <message>
        <source>Ứng dụng treo</source>
        <translation>応答しないアプリ</translation>
    </message>
    <message>
        <source>Tiêu tốn tài nguyên</source>
        <translation>リソース使用量の多いアプリ</translation>
    </message>
    <message>
        <source>Đã huỷ — không thay đổi gì.</source>
        <translation>キャンセルしました — 何も変更されていません。</translation>
    </message>
    <message>
        <source>Đã tắt %1 (không tự chạy lại khi khởi động).</source>
        <translation>%1 をオフにしました（起動時に再び開始しません）。</translation>
    </message>
    <message>
        <source>Đã tắt %1.</source>
        <translation>%1 をオフにしました。</translation>
    </message>
    <message>
        <source>Đã bật lại %1.</source>
        <translation>%1 を再びオンにしました。</translation>
    </message>
    <message>
        <source>Không thực hiện được %1: %2. Có thể sao chép lệnh và tự chạy trong Terminal.</source>
        <translation>%1 を変更できませんでした: %2。コマンドをコピーして、ご自身で端末から実行できます。</translation>
    </message>
    <message>
        <source>Chưa hoàn tất thay đổi %1. Một phần cài đặt có thể đã được áp dụng; hãy kiểm tra trạng thái vừa tải lại.</source>
        <translation>%1 の変更が完了しませんでした。一部が適用された可能性があります。再読み込みした状態を確認してください。</translation>
    </message>
    <message>
        <source>Gỡ lỗi: %1 — dùng System Settings → Login Items.</source>
        <translation>削除に失敗しました: %1 — デスクトップの自動起動アプリの設定を使用してください。</translation>
    </message>
    <message>
        <source>Đã gỡ %1 khỏi Login Items (app vẫn còn).</source>
        <translation>%1 を自動起動アプリから外しました（アプリはインストールされたままです）。</translation>
    </message>
    <message>
        <source>Đã yêu cầu %1 dừng; ứng dụng không thể hỏi lưu tài liệu nên dữ liệu chưa lưu có thể mất.</source>
        <translation>%1 に停止を要求しました。このアプリはドキュメントの保存を確認できないため、保存していない作業は失われる可能性があります。</translation>
    </message>
    <message>
        <source>Đã chép lệnh</source>
        <translation>コマンドをコピーしました</translation>
    </message>
    <message>
        <source>Sao chép lệnh sudo</source>
        <translation>sudo コマンドをコピー</translation>
    </message>
    <message>
        <source>SSH agent — git/ssh cần để dùng khoá.</source>
        <translation>SSH エージェント — git／ssh が鍵を使うために必要です。</translation>
    </message>
    <message>
        <source>Cho phép truy cập không giám sát; tắt nếu không cần người khác điều khiển máy.</source>
        <translation>無人アクセスを許可します。他の人がこのコンピューターを操作する必要がなければオフにしてください。</translation>
    </message>
    <message>
        <source>Chưa phân loại — tra tên trước khi tắt.</source>
        <translation>未分類 — オフにする前に名前を調べてください。</translation>
    </message>
    <message>
        <source>Chip</source>
        <translation>チップ</translation>
    </message>
    <message>
        <source>%1 (%2 hiệu năng + %3 tiết kiệm)</source>
        <translation>%1（高性能 %2 + 高効率 %3）</translation>
    </message>
    <message>
        <source>Nhân CPU</source>
        <translation>CPU コア</translation>
    </message>
    <message>
        <source>Bộ nhớ</source>
        <translation>メモリ</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>モデル</translation>
    </message>
    <message>
        <source>Hệ điều hành</source>
        <translation>オペレーティングシステム</translation>
    </message>
    <message>
        <source>Màn hình</source>
        <translation>ディスプレイ</translation>
    </message>
    <message>
        <source>Đang sạc</source>
        <translation>充電中</translation>
    </message>
    <message>
        <source>Cắm sạc, không sạc</source>
        <translation>電源接続中、充電していません</translation>
    </message>
    <message>
        <source>Dùng pin</source>
        <translation>バッテリー駆動</translation>
    </message>
    <message>
        <source>Trạng thái</source>
        <translation>状態</translation>
    </message>
    <message>
        <source>Số lần sạc</source>
        <translation>充電回数</translation>
    </message>
    <message>
        <source>Dung lượng tối đa</source>
        <translation>最大容量</translation>
    </message>
    <message>
        <source>%1%</source>
        <translation>%1%</translation>
    </message>
    <message>
        <source>Bình thường</source>
        <translation>正常</translation>
    </message>
    <message>
        <source>Hơi nóng</source>
        <translation>やや高温</translation>
    </message>
    <message>
        <source>Nóng</source>
        <translation>高温</translation>
    </message>
    <message>
        <source>Rất nóng</source>
        <translation>非常に高温</translation>
    </message>
    <message>
        <source>Nguy cấp</source>
        <translation>危険</translation>
    </message>
    <message>
        <source>Cảnh báo</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Đã hơn 1 tuần chưa khởi động lại — nên restart để giải phóng bộ nhớ và áp dụng cập nhật.</source>
        <translation>1 週間以上再起動していません — 再起動してメモリを解放し、更新を適用してください。</translation>
    </message>
    <message>
        <source>Ổn — không cần khởi động lại.</source>
        <translation>良好 — 再起動は不要です。</translation>
    </message>
    <message>
        <source> Restart cũng giải phóng %1 swap trên ổ.</source>
        <translation>再起動するとディスク上のスワップ %1 も解放されます。</translation>
    </message>
    <message>
        <source>Swap đang chiếm %1 trên ổ — khởi động lại để giải phóng.</source>
        <translation>スワップがディスク上で %1 を使用しています — 再起動すると解放されます。</translation>
    </message>
    <message>
        <source>%1 ngày %2 giờ</source>
        <translation>%1 日 %2 時間</translation>
    </message>
    <message>
        <source>%1 giờ %2 phút</source>
        <translation>%1 時間 %2 分</translation>
    </message>
    <message>
        <source>%1 phút</source>
        <translation>%1 分</translation>
    </message>
    <message>
        <source>trống / %1</source>
        <translation>空き / %1</translation>
    </message>
    <message>
        <source>ÁP LỰC: %1</source>
        <translation>圧迫: %1</translation>
    </message>
    <message>
        <source>Swap: %1 trên ổ · đang dùng %2</source>
        <translation>スワップ: ディスク上 %1 · 使用中 %2</translation>
    </message>
    <message>
        <source>Swap lớn: RAM thiếu nên macOS ghi ra ổ. Không xoá tay được — khởi động lại máy để giải phóng, hoặc thoát ứng dụng nặng ở %1 → %2.</source>
        <translation>スワップが大きくなっています: メモリが不足したため、Linux がディスクに書き出しました。手動では削除できません — コンピューターを再起動して解放するか、%1 → %2 で重いアプリを終了してください。</translation>
    </message>
    <message>
        <source>Cần giải phóng RAM: thoát ứng dụng ở trang %1 → %2.</source>
        <translation>メモリを解放するには、%1ページ → %2 でアプリを終了してください。</translation>
    </message>
    <message>
        <source>Rảnh %1%</source>
        <translation>アイドル %1%</translation>
    </message>
    <message>
        <source>Load trung bình: %1 · %2 · %3 (1/5/15 phút, %4 lõi)</source>
        <translation>ロードアベレージ: %1 · %2 · %3（1／5／15 分、%4 コア）</translation>
    </message>
    <message>
        <source>NHIỆT: %1</source>
        <translation>温度: %1</translation>
    </message>
    <message>
        <source>Không đọc được cảm biến — hiện trạng thái nhiệt của macOS.</source>
        <translation>センサーを読み取れませんでした — システムの温度状態を表示しています。</translation>
    </message>
    <message>
        <source>Nhiệt độ = cao nhất các cảm biến lõi CPU. Xanh &lt;80°C · vàng 80–90 · đỏ ≥90. macOS: %1.</source>
        <translation>温度 = CPU コアのセンサーの最高値。緑 &lt;80°C · 黄 80–90 · 赤 ≥90。システム: %1。</translation>
    </message>
    <message>
        <source>Đang dọn…</source>
        <translation>空にしています…</translation>
    </message>
    <message>
        <source>Chưa đọc đầy đủ</source>
        <translation>完全には読み取れていません</translation>
    </message>
    <message>
        <source>Đang tính…</source>
        <translation>測定中…</translation>
    </message>
    <message>
        <source>Trống</source>
        <translation>空</translation>
    </message>
    <message>
        <source>%1 dùng · %2 trống</source>
        <translation>使用 %1 · 空き %2</translation>
    </message>
    <message>
        <source>Không tháo được %1: %2 (có app đang dùng ổ?)</source>
        <translation>%1 を取り出せませんでした: %2（アプリがドライブを使用していませんか？）</translation>
    </message>
    <message>
        <source>Đã tháo %1.</source>
        <translation>%1 を取り出しました。</translation>
    </message>
    <message>
        <source>Ổ đĩa sắp đầy</source>
        <translation>ディスクがほぼいっぱいです</translation>
    </message>
    <message>
        <source>Ổ đĩa còn ít chỗ</source>
        <translation>ディスクの空き容量が少なくなっています</translation>
    </message>
    <message>
        <source>%1 còn %2 trống (%3%). Bấm để mở Dọn dẹp.</source>
        <translation>%1の空きは %2（%3%）です。クリックすると整理を開きます。</translation>
    </message>
    <message>
        <source>Đã đến lúc dọn Thùng rác!</source>
        <translation>ゴミ箱を空にしましょう！</translation>
    </message>
    <message>
        <source>Thùng rác đang chiếm %1, vượt giới hạn %2 GB bạn đặt.</source>
        <translation>ゴミ箱が %1 を使用しており、設定した上限 %2 GB を超えています。</translation>
    </message>
    <message>
        <source>Đã lâu chưa kiểm tra ổ đĩa</source>
        <translation>しばらくディスクを確認していません</translation>
    </message>
    <message>
        <source>Lần quét gần nhất cách đây %1 ngày. Bấm để xem dung lượng tăng ở đâu.</source>
        <translation>前回のスキャンは %1 日前です。クリックすると、どこで容量が増えたかを確認できます。</translation>
    </message>
    <message>
        <source>CPU rất nóng</source>
        <translation>CPU が非常に高温です</translation>
    </message>
    <message>
        <source>CPU nóng</source>
        <translation>CPU が高温です</translation>
    </message>
    <message>
        <source>Nhiệt độ CPU %1°C. Bấm để xem ứng dụng dùng nhiều tài nguyên.</source>
        <translation>CPU 温度 %1°C。クリックすると、リソースを最も多く使っているアプリを表示します。</translation>
    </message>
    <message>
        <source>%1 còn %2 trống / %3.</source>
        <translation>%1の空きは %3 中 %2 です。</translation>
    </message>
    <message>
        <source>Thoát %1?</source>
        <translation>%1 を終了しますか？</translation>
    </message>
    <message>
        <source>Xoá VĨNH VIỄN nội dung:
</source>
        <translation>次の内容を完全に削除します:
</translation>
    </message>
    <message>
        <source>
Không lấy lại được.</source>
        <translation>
この操作は元に戻せません。</translation>
    </message>
    <message>
        <source>Xoá vĩnh viễn</source>
        <translation>完全に削除</translation>
    </message>
    <message>
        <source>Tháo %1?</source>
        <translation>%1 を取り出しますか？</translation>
    </message>
    <message>
        <source>%1 trống / %2</source>
        <translation>空き %1 / %2</translation>
    </message>
    <message>
        <source>%1 trống · áp lực %2</source>
        <translation>空き %1 · 圧迫 %2</translation>
    </message>
    <message>
        <source>Swap %1 trên ổ — restart để giải phóng</source>
        <translation>ディスク上のスワップ %1 — 再起動で解放</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>%1% tải</source>
        <translation>負荷 %1%</translation>
    </message>
    <message>
        <source> — nên khởi động lại</source>
        <translation> — 再起動をおすすめします</translation>
    </message>
    <message>
        <source>↓ %1   ↑ %2</source>
        <translation>↓ %1   ↑ %2</translation>
    </message>
    <message>
        <source>Chưa quét rác</source>
        <translation>まだスキャンしていません</translation>
    </message>
    <message>
        <source>Dọn tới %1 rác an toàn</source>
        <translation>最大 %1 の安全な不要ファイルを整理できます</translation>
    </message>
    <message>
        <source>
---
Tạo bởi Vantrel. Mức AN TOÀN: xoá nội dung vĩnh viễn; CÂN NHẮC: chỉ chuyển vào Thùng rác; KHÔNG XOÁ: khoá.
</source>
        <translation>
---
Vantrel で作成。安全レベル: 内容を完全に削除。要確認: ゴミ箱に移動するのみ。削除不可: ロック。
</translation>
    </message>
    <message>
        <source># Báo cáo Vantrel — %1

</source>
        <translation># Vantrel レポート — %1

</translation>
    </message>
    <message>
        <source>## Ổ đĩa

- %1: %2 dùng / %3, trống %4
</source>
        <translation>## ディスク

- %1: 使用 %2 / %3、空き %4
</translation>
    </message>
    <message>
        <source>- Cập nhật dung lượng: %1
</source>
        <translation>- 容量の更新: %1
</translation>
    </message>
    <message>
        <source>Chưa đo</source>
        <translation>未測定</translation>
    </message>
    <message>
        <source>- Các phần dưới được thu thập ở những thời điểm riêng, không phải một ảnh chụp đồng thời.
</source>
        <translation>- 以下の各セクションは同時点のスナップショットではなく、異なる時点で収集されたものです。
</translation>
    </message>
    <message>
        <source>- Thay đổi dung lượng trống %1 ngày: %2%3
</source>
        <translation>- %1 日間の空き容量の変化: %2%3
</translation>
    </message>
    <message>
        <source>- %1 (%2): trống %3 / %4
</source>
        <translation>- %1 (%2): 空き %3 / %4
</translation>
    </message>
    <message>
        <source>
## Phân loại theo quy tắc</source>
        <translation>
## ルールによる分類</translation>
    </message>
    <message>
        <source> (chưa quét)</source>
        <translation>（未スキャン）</translation>
    </message>
    <message>
        <source> (quét %1, ngưỡng ≥ %2 MB)</source>
        <translation>（スキャン %1、しきい値 ≥ %2 MB）</translation>
    </message>
    <message>
        <source>

| Mức | Tổng |
|---|---|
</source>
        <translation>

| レベル | 合計 |
|---|---|
</translation>
    </message>
    <message>
        <source>Chưa quét</source>
        <translation>未スキャン</translation>
    </message>
    <message>
        <source>
### %1

| Đường dẫn | Dung lượng | Lý do |
|---|---|---|
</source>
        <translation>
### %1

| パス | サイズ | 理由 |
|---|---|---|
</translation>
    </message>
    <message>
        <source> (còn sót?)</source>
        <translation>（残存データ？）</translation>
    </message>
    <message>
        <source>
## Tệp lớn
</source>
        <translation>
## 大きなファイル
</translation>
    </message>
    <message>
        <source>Đang quét lại; phần dưới là kết quả trước đó nếu có.
</source>
        <translation>再スキャン中です。以下は前回の結果です（ある場合）。
</translation>
    </message>
    <message>
        <source>Quét thất bại, chưa có kết quả mới.
</source>
        <translation>スキャンに失敗しました。新しい結果はまだありません。
</translation>
    </message>
    <message>
        <source>Chưa quét.
</source>
        <translation>未スキャン。
</translation>
    </message>
    <message>
        <source>Quét: %1 · ngưỡng ≥ %2 MB · trong thư mục cá nhân, bỏ ~/Library.
</source>
        <translation>スキャン: %1 · しきい値 ≥ %2 MB · ホームフォルダー内、ゴミ箱を除く。
</translation>
    </message>
    <message>
        <source>Quét chưa đầy đủ; một số thư mục có thể thiếu quyền đọc.
</source>
        <translation>スキャンが不完全です。一部のフォルダーに読み取り権限がない可能性があります。
</translation>
    </message>
    <message>
        <source>Không tìm thấy tệp trong phạm vi quét này.
</source>
        <translation>このスキャンではファイルが見つかりませんでした。
</translation>
    </message>
    <message>
        <source>Top 20 của kết quả quét, không áp dụng bộ lọc đang xem.

| Tệp | Dung lượng | Mở cuối |
|---|---|---|
</source>
        <translation>スキャン結果の上位 20 件（表示中のフィルターは適用していません）。

| ファイル | サイズ | 最終使用 |
|---|---|---|
</translation>
    </message>
    <message>
        <source>
## Ứng dụng
</source>
        <translation>
## アプリ
</translation>
    </message>
    <message>
        <source>Đang đọc lại; phần dưới là kết quả trước đó nếu có.
</source>
        <translation>再読み込み中です。以下は前回の結果です（ある場合）。
</translation>
    </message>
    <message>
        <source>Chưa đọc danh sách.
</source>
        <translation>リストはまだ読み込まれていません。
</translation>
    </message>
    <message>
        <source>Đọc danh sách: %1. Bao gồm kết quả trên mọi ổ đã đọc, không áp dụng bộ lọc giao diện.
</source>
        <translation>リストの読み込み: %1。読み込んだすべてのドライブの結果を含みます（表示中のフィルターは適用していません）。
</translation>
    </message>
    <message>
        <source>- Một số dung lượng chưa đo đầy đủ; tổng có thể thiếu.
</source>
        <translation>- 一部のサイズは完全には測定されていないため、合計は実際より小さい可能性があります。
</translation>
    </message>
    <message>
        <source>
## Giỏ chờ xoá (%1)

</source>
        <translation>
## 削除バスケット (%1)

</translation>
    </message>
    <message>
        <source>Đọc được</source>
        <translation>読み取り可能</translation>
    </message>
    <message>
        <source>Chưa đọc được hoặc không tồn tại</source>
        <translation>まだ読み取れないか、存在しません</translation>
    </message>
    <message>
        <source>Xem Thùng rác…</source>
        <translation>ゴミ箱を表示…</translation>
    </message>
    <message>
        <source>Bỏ qua</source>
        <translation>無視</translation>
    </message>
    <message>
        <source>Đang xử lý dữ liệu</source>
        <translation>データを処理中</translation>
    </message>
    <message>
        <source>Hãy đợi tác vụ hoàn tất trước khi thoát Vantrel.</source>
        <translation>Vantrel を終了する前に、処理が完了するまでお待ちください。</translation>
    </message>
    <message>
        <source>Ngôn ngữ</source>
        <translation>言語</translation>
    </message>
    <message>
        <source>Theo hệ thống</source>
        <translation>システムに従う</translation>
    </message>
    <message>
        <source>Áp dụng khi mở lại app</source>
        <translation>アプリの再起動後に適用されます</translation>
    </message>
    <message>
        <source>Thư mục cha</source>
        <translation>親フォルダー</translation>
    </message>
    <message>
        <source>Làm mới</source>
        <translation>更新</translation>
    </message>
    <message>
        <source>Không có trình quản lý tệp nào mở được %1.</source>
        <translation>%1 を表示できるファイルマネージャーがありませんでした。</translation>
    </message>
    <message>
        <source>Cảnh báo nền (menu bar)</source>
        <translation>バックグラウンドのアラート（システムトレイ）</translation>
    </message>
    <message>
        <source>Kiểm tra 60 giây/lần</source>
        <translation>60 秒ごとに確認</translation>
    </message>
    <message>
        <source>Thông báo đang bị macOS chặn</source>
        <translation>通知がデスクトップによってブロックされています</translation>
    </message>
    <message>
        <source>Các tuỳ chọn bên dưới vẫn được lưu. Cho phép Vantrel gửi thông báo trong Cài đặt hệ thống để nhận cảnh báo.</source>
        <translation>以下のオプションは引き続き保存されます。アラートを受け取るには、デスクトップの通知設定で Vantrel の通知を許可してください。</translation>
    </message>
    <message>
        <source>Cho phép thông báo để nhận cảnh báo ổ đầy và lời nhắc bạn đã bật. Bạn có thể đổi lựa chọn bất cứ lúc nào.</source>
        <translation>有効にしたディスク容量不足のアラートとリマインダーを受け取るには、通知を許可してください。これはいつでも変更できます。</translation>
    </message>
    <message>
        <source>Cho phép thông báo…</source>
        <translation>通知を許可…</translation>
    </message>
    <message>
        <source>Đã cho phép thông báo</source>
        <translation>通知は許可されています</translation>
    </message>
    <message>
        <source>Ổ đĩa đã đầy</source>
        <translation>ディスクがいっぱい</translation>
    </message>
    <message>
        <source>Cảnh báo khi trống &lt; %1%</source>
        <translation>空き &lt; %1% で警告</translation>
    </message>
    <message>
        <source>Nghiêm trọng khi &lt; %1%</source>
        <translation>&lt; %1% で危険</translation>
    </message>
    <message>
        <source>hoặc &lt; %1 GB</source>
        <translation>または &lt; %1 GB</translation>
    </message>
    <message>
        <source>Nhắc quét lại khi đã lâu chưa kiểm tra</source>
        <translation>しばらくスキャンしていないときに再スキャンを促す</translation>
    </message>
    <message>
        <source>Sau %1 ngày</source>
        <translation>%1 日後</translation>
    </message>
    <message>
        <source>Thùng rác quá đầy (kiểm tra 5 phút/lần)</source>
        <translation>ゴミ箱が上限を超えたとき（5 分ごとに確認）</translation>
    </message>
    <message>
        <source>Báo khi Thùng rác &gt; %1 GB</source>
        <translation>ゴミ箱 &gt; %1 GB でアラート</translation>
    </message>
    <message>
        <source>Nhiệt độ CPU (báo khi 3 lần đọc liên tiếp vượt ngưỡng, im 30 phút trừ khi lên đỏ)</source>
        <translation>CPU 温度（しきい値超えが 3 回続くとアラートを出し、その後 30 分間は赤にならない限り出しません）</translation>
    </message>
    <message>
        <source>Cảnh báo ≥ %1°C</source>
        <translation>警告 ≥ %1°C</translation>
    </message>
    <message>
        <source>Nghiêm trọng ≥ %1°C</source>
        <translation>危険 ≥ %1°C</translation>
    </message>
    <message>
        <source>Mở cùng máy</source>
        <translation>ログイン時に開く</translation>
    </message>
    <message>
        <source>Không đặt được (app ký ad-hoc có thể bị chặn): %1</source>
        <translation>変更できませんでした（アドホック署名のアプリはブロックされる場合があります）: %1</translation>
    </message>
    <message>
        <source>Đã bật mở cùng máy.</source>
        <translation>ログイン時に開く設定はオンです。</translation>
    </message>
    <message>
        <source>Đã tắt (hoặc chờ duyệt trong System Settings → Login Items).</source>
        <translation>オフです（または、まだ自動起動リストにありません）。</translation>
    </message>
    <message>
        <source>Chế độ:</source>
        <translation>モード:</translation>
    </message>
    <message>
        <source>Đơn giản</source>
        <translation>シンプル</translation>
    </message>
    <message>
        <source>Chuyên sâu</source>
        <translation>詳細</translation>
    </message>
    <message>
        <source>Đơn giản: không tự quét khi mở app. Chuyên sâu: quét toàn bộ lần đầu và hiện đủ công cụ.</source>
        <translation>シンプル: アプリを開いたときに自動スキャンしません。詳細: 初回に完全スキャンを行い、すべてのツールを表示します。</translation>
    </message>
    <message>
        <source>Bản đồ dung lượng:</source>
        <translation>容量マップ:</translation>
    </message>
    <message>
        <source>Biểu đồ vòng</source>
        <translation>リングチャート</translation>
    </message>
    <message>
        <source>Dạng ô (treemap)</source>
        <translation>ツリーマップ</translation>
    </message>
    <message>
        <source>Ngôn ngữ:</source>
        <translation>言語:</translation>
    </message>
    <message>
        <source>Ngôn ngữ đã chọn sẽ áp dụng khi mở lại Vantrel.</source>
        <translation>選択した言語は、Vantrel を次に開いたときに適用されます。</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Ngôn ngữ sẽ áp dụng khi mở lại app</source>
        <translation>言語はアプリの再起動後に適用されます</translation>
    </message>
    <message>
        <source>Đang xử lý dữ liệu. Hãy đợi tác vụ hoàn tất trước khi khởi động lại Vantrel.</source>
        <translation>データを処理中です。Vantrel を再起動する前に、処理が完了するまでお待ちください。</translation>
    </message>
    <message>
        <source>Khởi động lại Vantrel để đổi ngôn ngữ?</source>
        <translation>言語を変更するために Vantrel を再起動しますか？</translation>
    </message>
    <message>
        <source>Khởi động lại</source>
        <translation>再起動</translation>
    </message>
    <message>
        <source>Kiểm tra quyền truy cập</source>
        <translation>アクセスの確認</translation>
    </message>
    <message>
        <source>Kết quả dưới đây chỉ áp dụng cho các thư mục được thử đọc. macOS có thể bảo vệ riêng Mail, Safari và dữ liệu ứng dụng khác.</source>
        <translation>以下の結果は、試したフォルダー（ホームフォルダー、共有キャッシュ ~/.cache、ゴミ箱 ~/.local/share/Trash）にのみ当てはまります。その他のフォルダーには、それぞれ独自のアクセス権が設定されている場合があります。</translation>
    </message>
    <message>
        <source>Đang kiểm tra…</source>
        <translation>確認中…</translation>
    </message>
    <message>
        <source>Kiểm tra lại</source>
        <translation>再確認</translation>
    </message>
    <message>
        <source>Cấp quyền chỉ cho phép kiểm tra; không tự xoá tệp. Sau khi đổi quyền trong macOS, có thể cần mở lại ứng dụng.</source>
        <translation>この確認は読み取るだけで、何も削除しません。フォルダーのアクセス権を変更した後は、「再確認」を押してください。</translation>
    </message>
    <message>
        <source>Vantrel không thu thập, không lưu trữ ngoài máy và không chia sẻ dữ liệu cá nhân của bạn.

• Ứng dụng chỉ dùng Internet để kiểm tra bản cập nhật mới. Bạn có thể tắt trong Cài đặt → Chung; khi tắt, ứng dụng không kết nối Internet. Không có phân tích (analytics), quảng cáo hay SDK bên thứ ba.
• Việc quét thư mục, tính dung lượng và gợi ý dọn dẹp chạy hoàn toàn trên máy của bạn, chỉ trong thư mục bạn đã cấp quyền.
• Dữ liệu duy nhất app lưu là lịch sử dung lượng trống của ổ đĩa (thời điểm, dung lượng trống/tổng) và tuỳ chọn giao diện, lưu cục bộ trong vùng dữ liệu riêng của app. Gỡ app sẽ xoá các dữ liệu này.
• Tệp chỉ bị xoá hoặc chuyển vào Thùng rác khi bạn xác nhận. Quyền truy cập thư mục có thể thu hồi bất cứ lúc nào trong System Settings.</source>
        <translation>Vantrel は個人データを収集せず、コンピューターの外に保存せず、共有もしません。

• この Vantrel はインターネットに一切接続しません。アップデートの確認も行わず、解析、広告、サードパーティの SDK もありません。
• フォルダーのスキャン、サイズの測定、整理の提案はすべてコンピューター上で、あなたのアカウントが読み取れるフォルダー内でのみ行われます。
• アプリがコンピューターに保存するもの: ディスクの空き容量の履歴（日時、空き容量／総容量）とスキャン履歴（スキャンごとのいくつかの個人フォルダーのサイズ）は ~/.local/share/Vantrel に、設定、削除バスケット内の項目のパス、およびフォルダーを外部ドライブに移動したときに残したバックアップのパスは ~/.config/Vantrel/Vantrel.ini に保存されます。アプリをアンインストールしてもこれらのファイルは削除されません。ご自身で削除できます。
• ファイルの削除やゴミ箱への移動は、あなたが確認したときにのみ行われます。フォルダーの読み取りはファイルのアクセス権に従います。アクセス権はいつでも変更できます。</translation>
    </message>
    <message>
        <source>Chính sách riêng tư</source>
        <translation>プライバシーポリシー</translation>
    </message>
    <message>
        <source>Mở trang web</source>
        <translation>Web サイトを開く</translation>
    </message>
    <message>
        <source>Đóng</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Cài đặt</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>Chung</source>
        <translation>一般</translation>
    </message>
    <message>
        <source>Thông báo</source>
        <translation>通知</translation>
    </message>
    <message>
        <source>Quyền truy cập</source>
        <translation>アクセス</translation>
    </message>
    <message>
        <source>Riêng tư</source>
        <translation>プライバシー</translation>
    </message>
    <message>
        <source>Mạng</source>
        <translation>ネットワーク</translation>
    </message>
    <message>
        <source>Dọn Thùng rác</source>
        <translation>ゴミ箱を空にする</translation>
    </message>
    <message>
        <source>Thiết bị kết nối</source>
        <translation>接続中のデバイス</translation>
    </message>
    <message>
        <source>Mở Vantrel</source>
        <translation>Vantrel を開く</translation>
    </message>
    <message>
        <source>Cài đặt cảnh báo</source>
        <translation>アラートの設定</translation>
    </message>
    <message>
        <source>Thoát hẳn</source>
        <translation>完全に終了</translation>
    </message>
    <message>
        <source>Tự động kiểm tra cập nhật</source>
        <translation>アップデートを自動的に確認</translation>
    </message>
    <message>
        <source>Vantrel chỉ dùng Internet để kiểm tra bản cập nhật mới. Tắt tuỳ chọn này, ứng dụng sẽ không kết nối Internet.</source>
        <translation>Vantrel がインターネットを使うのは、新しいアップデートの確認のためだけです。このオプションをオフにすると、アプリはインターネットに接続しません。</translation>
    </message>
    <message>
        <source>Kiểm tra cập nhật…</source>
        <translation>アップデートを確認…</translation>
    </message>
    <message>
        <source>Quay lại</source>
        <translation>戻る</translation>
    </message>
    <message>
        <source>CHƯA XÁC ĐỊNH</source>
        <translation>未特定</translation>
    </message>
    <message>
        <source>TẠM KHOÁ</source>
        <translation>一時ロック中</translation>
    </message>
    <message>
        <source>Đang được dùng — chưa thể chọn.</source>
        <translation>使用中 — まだ選択できません。</translation>
    </message>
    <message>
        <source>Vì sao nhóm này được xếp như vậy:</source>
        <translation>このグループがこのように分類された理由:</translation>
    </message>
    <message>
        <source>Backup đang giữ trên ổ chính</source>
        <translation>メインディスクに残しているバックアップ</translation>
    </message>
    <message>
        <source>Chưa giải phóng dung lượng; giữ backup cho tới khi đã dùng thử ứng dụng.</source>
        <translation>容量はまだ解放されていません。アプリを試すまではバックアップを残しておいてください。</translation>
    </message>
    <message>
        <source>Mở backup</source>
        <translation>バックアップを表示</translation>
    </message>
    <message>
        <source>Mở bản sao</source>
        <translation>コピーを表示</translation>
    </message>
    <message>
        <source>Dọn backup…</source>
        <translation>バックアップを整理…</translation>
    </message>
    <message>
        <source>Kết quả</source>
        <translation>結果</translation>
    </message>
    <message>
        <source>Không có thông tin kết quả.</source>
        <translation>結果の情報はありません。</translation>
    </message>
    <message>
        <source>Xong</source>
        <translation>完了</translation>
    </message>
    <message>
        <source>Chọn tất cả được phép</source>
        <translation>許可された項目をすべて選択</translation>
    </message>
    <message>
        <source>Bỏ chọn</source>
        <translation>選択を解除</translation>
    </message>
    <message>
        <source>Chưa có gì bị xoá. Trước khi xoá luôn có danh sách chính xác các mục để xem lại và xác nhận.</source>
        <translation>まだ何も削除していません。削除の前には必ず、確認して承認するための正確な項目リストが表示されます。</translation>
    </message>
    <message>
        <source>Xoá vĩnh viễn các mục bạn đã bỏ vào Thùng rác; không thể tạo lại hoặc khôi phục từ Thùng rác.</source>
        <translation>ゴミ箱に入れた項目を完全に削除します。再作成することも、ゴミ箱から復元することもできません。</translation>
    </message>
    <message>
        <source>Xem và chọn</source>
        <translation>確認して選択</translation>
    </message>
    <message>
        <source>Dữ liệu được bảo vệ</source>
        <translation>保護されたデータ</translation>
    </message>
    <message>
        <source>Chưa kiểm tra được</source>
        <translation>まだ確認できていません</translation>
    </message>
    <message>
        <source>Lần tìm này không thấy mục nào. Điều đó chưa đủ để kết luận máy sạch, vì có thể một số thư mục chưa được cấp quyền đọc.</source>
        <translation>この検索では項目が見つかりませんでした。一部のフォルダーに読み取りアクセスが許可されていない可能性があるため、コンピューターがきれいだとは言い切れません。</translation>
    </message>
    <message>
        <source>Không có mục nào</source>
        <translation>項目なし</translation>
    </message>
    <message>
        <source>• %1 (%2) — %3</source>
        <translation>• %1 (%2) — %3</translation>
    </message>
    <message>
        <source>Bộ nhớ đệm, nhật ký và dữ liệu tạm mà macOS hoặc ứng dụng tự tạo lại khi cần.</source>
        <translation>必要に応じてシステムやアプリが自動で再作成するキャッシュ、ログ、一時データ。</translation>
    </message>
    <message>
        <source>Xoá xong không mất tài liệu cá nhân, nhưng ứng dụng có thể chậm hơn một lần đầu khi tạo lại. Nội dung bị xoá vĩnh viễn, không lấy lại từ Thùng rác.</source>
        <translation>削除しても個人のドキュメントは失われませんが、再作成の間、アプリが一時的に遅くなることがあります。内容は完全に削除され、ゴミ箱から復元することはできません。</translation>
    </message>
    <message>
        <source>Cần xem lại</source>
        <translation>要確認</translation>
    </message>
    <message>
        <source>Dữ liệu có thể còn hữu ích, ví dụ bản sao lưu thiết bị hoặc dữ liệu công cụ lập trình.</source>
        <translation>デバイスのバックアップや開発ツールのデータなど、まだ役に立つ可能性のあるデータ。</translation>
    </message>
    <message>
        <source>Chỉ chuyển vào Thùng rác, có thể lấy lại. Nên xem từng mục trước khi quyết định.</source>
        <translation>ゴミ箱に移動するだけなので復元できます。決める前に各項目を確認してください。</translation>
    </message>
    <message>
        <source>Được bảo vệ</source>
        <translation>保護</translation>
    </message>
    <message>
        <source>Dữ liệu hệ thống hoặc ứng dụng cần để hoạt động.</source>
        <translation>システムやアプリの動作に必要なデータ。</translation>
    </message>
    <message>
        <source>Vantrel không cho xoá các mục này.</source>
        <translation>Vantrel ではこれらの項目を削除できません。</translation>
    </message>
    <message>
        <source>Xem danh sách</source>
        <translation>リストを表示</translation>
    </message>
    <message>
        <source>Ẩn lý do</source>
        <translation>理由を隠す</translation>
    </message>
    <message>
        <source>Vì sao?</source>
        <translation>理由は？</translation>
    </message>
    <message>
        <source>Ổ đĩa còn %1 trống</source>
        <translation>ディスクの空き %1</translation>
    </message>
    <message>
        <source>Đã dùng %1 trên tổng %2.</source>
        <translation>%2 中 %1 を使用。</translation>
    </message>
    <message>
        <source>Đang tìm…</source>
        <translation>検索中…</translation>
    </message>
    <message>
        <source>Tìm lại</source>
        <translation>再検索</translation>
    </message>
    <message>
        <source>Tìm những gì đang chiếm chỗ</source>
        <translation>容量を使っているものを探す</translation>
    </message>
    <message>
        <source>Đã thấy %1 có thể tạo lại, đang tìm tiếp…</source>
        <translation>再作成可能な %1 が見つかりました。検索を続けています…</translation>
    </message>
    <message>
        <source>Việc này chỉ đọc dung lượng, chưa xoá gì.</source>
        <translation>サイズを読み取るだけで、何も削除しません。</translation>
    </message>
    <message>
        <source>Chỉ để xem. Vantrel không cho xoá các mục này.</source>
        <translation>表示のみです。Vantrel ではこれらの項目を削除できません。</translation>
    </message>
    <message>
        <source>Chọn các mục muốn xử lý. Chưa mục nào được chọn sẵn.</source>
        <translation>処理する項目を選択してください。あらかじめ選択されている項目はありません。</translation>
    </message>
    <message>
        <source>Chọn mục để tiếp tục</source>
        <translation>続行するには項目を選択してください</translation>
    </message>
    <message>
        <source>Các mục dưới đây được chuyển vào Thùng rác và có thể lấy lại. Dung lượng chỉ được giải phóng khi dọn Thùng rác.</source>
        <translation>以下の項目はゴミ箱に移動され、復元できます。容量はゴミ箱を空にしたときに解放されます。</translation>
    </message>
    <message>
        <source>Nội dung Thùng rác đã chọn sẽ bị xoá vĩnh viễn. Không khôi phục được từ Thùng rác.</source>
        <translation>選択したゴミ箱の内容は完全に削除されます。ゴミ箱から復元することはできません。</translation>
    </message>
    <message>
        <source>Nội dung các mục dưới đây sẽ bị xoá vĩnh viễn và không lấy lại được từ Thùng rác. Chính các thư mục này vẫn được giữ, ứng dụng sẽ tạo lại nội dung khi cần.</source>
        <translation>以下の項目の内容は完全に削除され、ゴミ箱から復元することはできません。フォルダー自体は残り、必要なときにアプリが内容を再作成します。</translation>
    </message>
    <message>
        <source>Đã xoá vĩnh viễn ~%1 (đo lại sau khi xoá).</source>
        <translation>約 %1 を完全に削除しました（削除後に再測定）。</translation>
    </message>
    <message>
        <source>Đã chuyển vào Thùng rác ~%1. Chỗ chỉ được giải phóng khi dọn Thùng rác.</source>
        <translation>約 %1 をゴミ箱に移動しました。容量はゴミ箱を空にしたときに解放されます。</translation>
    </message>
    <message>
        <source>Không có mục nào được xử lý.</source>
        <translation>処理された項目はありません。</translation>
    </message>
    <message>
        <source>• %1</source>
        <translation>• %1</translation>
    </message>
    <message>
        <source>Dung lượng trống: %1 → %2 (%3). macOS có thể cập nhật chậm vài giây.</source>
        <translation>空き容量: %1 → %2 (%3)。システムへの反映には数秒かかることがあります。</translation>
    </message>
    <message>
        <source>Đang xoá %1…</source>
        <translation>%1 を削除中…</translation>
    </message>
    <message>
        <source>Hiện trong Finder</source>
        <translation>ファイルマネージャーで表示</translation>
    </message>
    <message>
        <source>Đã có trong giỏ</source>
        <translation>バスケットに追加済み</translation>
    </message>
    <message>
        <source>Thêm vào giỏ chờ xoá</source>
        <translation>バスケットに追加</translation>
    </message>
    <message>
        <source>Xem nhanh</source>
        <translation>プレビュー</translation>
    </message>
    <message>
        <source>Giữ lại</source>
        <translation>残す</translation>
    </message>
    <message>
        <source>Đổi thư mục…</source>
        <translation>フォルダーを変更…</translation>
    </message>
    <message>
        <source>Tệp ≥ %1 MB</source>
        <translation>%1 MB 以上のファイル</translation>
    </message>
    <message>
        <source>Dừng tìm</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Chỉ nhóm các tệp giống hệt nhau từng byte (so bằng SHA-256). Bỏ qua ~/Library, tệp ẩn và nội dung bên trong gói (.app, thư viện Ảnh).</source>
        <translation>バイト単位で完全に同一のファイルだけをグループにします（SHA-256 で比較）。隠しファイルと隠しフォルダーは対象外です。</translation>
    </message>
    <message>
        <source>Chọn hết, giữ bản mới nhất</source>
        <translation>すべて選択し、最新を残す</translation>
    </message>
    <message>
        <source>Không tìm thấy tệp trùng lặp nào.</source>
        <translation>重複ファイルは見つかりませんでした。</translation>
    </message>
    <message>
        <source>Tìm trùng lặp</source>
        <translation>重複ファイルを検索</translation>
    </message>
    <message>
        <source>Chuyển vào Thùng rác (%1)</source>
        <translation>ゴミ箱に移動 (%1)</translation>
    </message>
    <message>
        <source>Chọn một ứng dụng để xem tệp liên quan và gỡ sạch.</source>
        <translation>アプリを選択すると、関連ファイルを表示してきれいにアンインストールできます。</translation>
    </message>
    <message>
        <source>App của Apple được ẩn (không gỡ được).</source>
        <translation>システムアプリは表示していません（アンインストールできません）。</translation>
    </message>
    <message>
        <source>CÂN NHẮC · VÀO THÙNG RÁC</source>
        <translation>要確認 · ゴミ箱へ</translation>
    </message>
    <message>
        <source>Một số dung lượng chưa đo đầy đủ. Tổng hiển thị có thể thiếu.</source>
        <translation>一部のサイズは完全には測定されていません。表示される合計は実際より小さい可能性があります。</translation>
    </message>
    <message>
        <source>Dữ liệu liên quan — tuỳ chọn</source>
        <translation>関連データ — 任意</translation>
    </message>
    <message>
        <source>Mặc định chỉ gỡ ứng dụng. Chọn thêm dữ liệu nếu bạn muốn bỏ cả cài đặt hoặc tài liệu trong app; có thể để lại để dùng khi cài lại.</source>
        <translation>既定ではアプリ本体だけをアンインストールします。設定やドキュメントも削除したい場合はデータも選択してください。再インストールに備えて残しておくこともできます。</translation>
    </message>
    <message>
        <source>Không tìm thấy tệp liên quan.</source>
        <translation>関連ファイルは見つかりませんでした。</translation>
    </message>
    <message>
        <source>Gỡ ứng dụng</source>
        <translation>アンインストール</translation>
    </message>
    <message>
        <source>%1 · v%2</source>
        <translation>%1 · v%2</translation>
    </message>
    <message>
        <source>Ổ ngoài: %1 — gỡ app giải phóng ổ ngoài; tệp liên quan ~/Library vẫn nằm ở ổ chính</source>
        <translation>外部ドライブ: %1 — アンインストールで外部ドライブの容量が解放されます。ホームフォルダー内の関連ファイルはメインドライブに残ります</translation>
    </message>
    <message>
        <source>Ổ chính: %1</source>
        <translation>メインドライブ: %1</translation>
    </message>
    <message>
        <source>TỆP LIÊN QUAN %1</source>
        <translation>関連ファイル %1</translation>
    </message>
    <message>
        <source>Gỡ = app + tệp đã chọn vào Thùng rác. Tổng ~%1</source>
        <translation>アンインストール = アプリと選択したファイルをゴミ箱へ。合計 約 %1</translation>
    </message>
    <message>
        <source>Đang đọc ứng dụng…</source>
        <translation>アプリを読み込み中…</translation>
    </message>
    <message>
        <source>Không có app nào quá 6 tháng chưa mở.</source>
        <translation>6 か月以上開いていないアプリはありません。</translation>
    </message>
    <message>
        <source>Không tìm thấy ứng dụng khớp bộ lọc. Hãy thử tên khác hoặc chọn tất cả ổ đĩa.</source>
        <translation>フィルターに一致するアプリはありません。別の名前を試すか、すべてのドライブを選択してください。</translation>
    </message>
    <message>
        <source>ÍT DÙNG</source>
        <translation>あまり使っていない</translation>
    </message>
    <message>
        <source>Tìm theo tên / bundle id</source>
        <translation>名前／アプリケーション ID で検索</translation>
    </message>
    <message>
        <source>Đang xử lý…</source>
        <translation>処理中…</translation>
    </message>
    <message>
        <source>Dừng chờ</source>
        <translation>待機を中止</translation>
    </message>
    <message>
        <source>Ổ:</source>
        <translation>ドライブ:</translation>
    </message>
    <message>
        <source>Dữ liệu còn sót của app đã gỡ</source>
        <translation>削除したアプリの残存データ</translation>
    </message>
    <message>
        <source>Đoán theo tên/bundle id không khớp app nào đã cài — CÂN NHẮC, chỉ chuyển vào Thùng rác.</source>
        <translation>インストール済みのどのアプリにも一致しない名前／アプリケーション ID から推測したものです — 要確認、ゴミ箱に移動するだけです。</translation>
    </message>
    <message>
        <source>Hiện mục &lt; 1 MB</source>
        <translation>1 MB 未満の項目を表示</translation>
    </message>
    <message>
        <source>Một số mục chưa đọc đầy đủ; dung lượng bằng 0 không được dùng để kết luận chúng rỗng.</source>
        <translation>一部の項目は完全には読み取れませんでした。サイズが 0 でも空とは限りません。</translation>
    </message>
    <message>
        <source>Hiện lựa chọn</source>
        <translation>選択した項目を表示</translation>
    </message>
    <message>
        <source>Bỏ chọn tất cả</source>
        <translation>すべて選択解除</translation>
    </message>
    <message>
        <source>Đang tìm dữ liệu còn sót…</source>
        <translation>残存データを探しています…</translation>
    </message>
    <message>
        <source>Không có mục nào.</source>
        <translation>項目はありません。</translation>
    </message>
    <message>
        <source>Phần cứng</source>
        <translation>ハードウェア</translation>
    </message>
    <message>
        <source>Pin</source>
        <translation>バッテリー</translation>
    </message>
    <message>
        <source>tải</source>
        <translation>負荷</translation>
    </message>
    <message>
        <source>3 phút gần nhất</source>
        <translation>過去 3 分間</translation>
    </message>
    <message>
        <source>Dùng nhiều CPU nhất</source>
        <translation>CPU 使用量の多いもの</translation>
    </message>
    <message>
        <source>Ứng dụng / tiến trình</source>
        <translation>アプリ／プロセス</translation>
    </message>
    <message>
        <source>% CPU</source>
        <translation>% CPU</translation>
    </message>
    <message>
        <source>Đang đọc…</source>
        <translation>読み取り中…</translation>
    </message>
    <message>
        <source>% tính trên 1 lõi (có thể &gt;100% khi dùng nhiều lõi), gom helper theo app. Cập nhật 6 giây/lần.</source>
        <translation>1 コアあたりの %（複数コアを使うと 100% を超えることがあります）。ヘルパーはアプリにまとめて表示。6 秒ごとに更新。</translation>
    </message>
    <message>
        <source>Bộ nhớ (RAM)</source>
        <translation>メモリ (RAM)</translation>
    </message>
    <message>
        <source>Top app</source>
        <translation>上位のアプリ</translation>
    </message>
    <message>
        <source>Tải xuống</source>
        <translation>ダウンロード</translation>
    </message>
    <message>
        <source>Tải lên</source>
        <translation>アップロード</translation>
    </message>
    <message>
        <source>Tính từ `netstat -ib` mỗi 2 giây, mọi giao diện trừ loopback. Không gọi mạng ra ngoài.</source>
        <translation>カーネルのインターフェースカウンター (/sys/class/net) から 2 秒ごとに計算します（ループバックを除くすべてのインターフェース）。外部へのネットワーク通信は行いません。</translation>
    </message>
    <message>
        <source>Đo lại mỗi 30 giây khi trang đang mở</source>
        <translation>このページを開いている間、30 秒ごとに再測定します</translation>
    </message>
    <message>
        <source>Khởi động lại: menu Apple → Restart. App không tự restart máy.</source>
        <translation>再起動するには: デスクトップの電源メニュー → 再起動。アプリがコンピューターを自動で再起動することはありません。</translation>
    </message>
    <message>
        <source>Không có ổ tháo được nào.</source>
        <translation>リムーバブルドライブはありません。</translation>
    </message>
    <message>
        <source>Đóng các tệp đang mở trên ổ trước. Không tháo được nếu app còn dùng ổ.</source>
        <translation>先にドライブ上で開いているファイルを閉じてください。アプリが使用している間は取り出せません。</translation>
    </message>
    <message>
        <source>CHƯA PHÂN LOẠI</source>
        <translation>未分類</translation>
    </message>
    <message>
        <source>ĐANG CHẠY</source>
        <translation>実行中</translation>
    </message>
    <message>
        <source>BẬT</source>
        <translation>オン</translation>
    </message>
    <message>
        <source>ĐÃ TẮT</source>
        <translation>オフ</translation>
    </message>
    <message>
        <source>Cần quyền quản trị — macOS sẽ hỏi mật khẩu</source>
        <translation>管理者権限が必要です — polkit がパスワードを求めます</translation>
    </message>
    <message>
        <source>Gỡ khỏi danh sách</source>
        <translation>リストから外す</translation>
    </message>
    <message>
        <source>Tự mở khi đăng nhập; gỡ khỏi danh sách không gỡ app, mở tay vẫn chạy.</source>
        <translation>ログイン時に開きます。リストから外してもアプリはアンインストールされず、手動で開けば実行されます。</translation>
    </message>
    <message>
        <source>Dịch vụ nền (launchd)</source>
        <translation>バックグラウンドサービス (systemd)</translation>
    </message>
    <message>
        <source>Bỏ qua com.apple.*. Mục ~/Library tắt/bật ngay; mục /Library/* cần quyền quản trị: macOS sẽ hỏi mật khẩu rồi app chạy giúp (có sẵn nút sao chép lệnh nếu bạn muốn tự chạy).</source>
        <translation>自分の systemd ユニット (~/.config/systemd/user) はすぐに切り替わります。/etc/systemd 内のユニットには管理者権限が必要です: polkit がパスワードを求め、アプリがコマンドを実行します（自分で実行したい場合は、ボタンでコマンドをコピーできます）。</translation>
    </message>
    <message>
        <source>Mở cùng máy (Login Items)</source>
        <translation>ログイン時に開く（自動起動アプリ）</translation>
    </message>
    <message>
        <source>Danh sách từ System Events. App đăng ký qua SMAppService (macOS 13+) có thể không hiện ở đây — xem trong System Settings.</source>
        <translation>自動起動エントリ (~/.config/autostart と /etc/xdg/autostart) から一覧表示しています。systemd サービスとして起動するアプリはここには表示されません — サービスのタブを参照してください。</translation>
    </message>
    <message>
        <source>Mở System Settings</source>
        <translation>自動起動の設定を開く</translation>
    </message>
    <message>
        <source>Ứng dụng không phản hồi</source>
        <translation>応答しないアプリ</translation>
    </message>
    <message>
        <source>Kiểm tra lại mỗi 3 giây khi tab đang mở. Thử Thoát trước; chỉ Buộc thoát khi app treo hẳn.</source>
        <translation>このタブを開いている間、3 秒ごとに再確認します。まず「終了」を試し、アプリが本当に固まっている場合にだけ強制終了してください。</translation>
    </message>
    <message>
        <source>Tiêu tốn tài nguyên nhất</source>
        <translation>リソース使用量の多いアプリ</translation>
    </message>
    <message>
        <source>Gom tiến trình con theo app. Cập nhật mỗi 3 giây khi tab đang mở. Thoát ứng dụng: dữ liệu chưa lưu có thể mất.</source>
        <translation>子プロセスはアプリごとにまとめています。このタブを開いている間、3 秒ごとに更新します。アプリを終了すると、保存していないデータが失われる可能性があります。</translation>
    </message>
    <message>
        <source>Sắp xếp theo</source>
        <translation>並べ替え</translation>
    </message>
    <message>
        <source>CPU của ứng dụng cộng theo các lõi nên có thể vượt 100%; CPU tổng ở trang Hệ thống được chuẩn hoá về 100%.</source>
        <translation>アプリの CPU 使用率はコアの合計なので 100% を超えることがあります。システムページの CPU 合計は 100% に換算されています。</translation>
    </message>
    <message>
        <source>Không đọc được (cần quyền Automation cho System Events): %1</source>
        <translation>自動起動アプリを読み取れませんでした: %1</translation>
    </message>
    <message>
        <source>Không kiểm tra được app treo trên hệ thống này. Xem Activity Monitor.</source>
        <translation>このシステムでは応答しないアプリを確認できません（X11 セッションが必要です）。システムのタスクマネージャーを使用してください。</translation>
    </message>
    <message>
        <source>Không có app nào bị treo.</source>
        <translation>固まっているアプリはありません。</translation>
    </message>
    <message>
        <source>Vùng tăng nhiều nhất</source>
        <translation>最も増えた領域</translation>
    </message>
    <message>
        <source>Cần ít nhất 2 lần quét toàn diện cách nhau trên 1 giờ để so sánh. Mỗi lần quét, Vantrel ghi lại kích thước từng vùng (chỉ lưu trên máy này).</source>
        <translation>比較するには、1 時間以上間隔をあけた完全スキャンが 2 回以上必要です。Vantrel はスキャンのたびに各領域のサイズを記録します（このコンピューター内にのみ保存）。</translation>
    </message>
    <message>
        <source>Chỉ so sánh vùng đo được ở cả hai lần. Vùng thiếu dữ liệu không được tính là 0.</source>
        <translation>両方の時点で測定された領域だけを比較します。データのない領域は 0 として扱いません。</translation>
    </message>
    <message>
        <source>Không vùng nào thay đổi quá 50 MB.</source>
        <translation>50 MB を超えて変化した領域はありません。</translation>
    </message>
    <message>
        <source>Lịch sử dung lượng trống</source>
        <translation>空き容量の履歴</translation>
    </message>
    <message>
        <source>Xuất báo cáo</source>
        <translation>レポートをエクスポート</translation>
    </message>
    <message>
        <source>Di chuột lên điểm để xem thời gian và dung lượng. Khoảng trống là lúc không có dữ liệu.</source>
        <translation>点にポインターを合わせると日時と空き容量を表示します。途切れている部分はデータのない期間です。</translation>
    </message>
    <message>
        <source>Chưa có dữ liệu trong khoảng này. App ghi tối đa một điểm mỗi giờ khi đang chạy.</source>
        <translation>この期間のデータはまだありません。アプリは起動中、最大で 1 時間に 1 回記録します。</translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <translation>%1 · %2</translation>
    </message>
    <message>
        <source>7 ngày</source>
        <translation>7 日</translation>
    </message>
    <message>
        <source>30 ngày</source>
        <translation>30 日</translation>
    </message>
    <message>
        <source>180 ngày</source>
        <translation>180 日</translation>
    </message>
    <message>
        <source>24 giờ</source>
        <translation>24 時間</translation>
    </message>
    <message>
        <source>%1 ngày</source>
        <translation>%1 日</translation>
    </message>
    <message>
        <source>Chưa đủ dữ liệu</source>
        <translation>データが足りません</translation>
    </message>
    <message numerus="yes">
        <source>%n điểm trong khoảng đã chọn</source>
        <translation>
            <numerusform>選択した期間に %n 個の点</numerusform>
        </translation>
    </message>
    <message>
        <source>So với lần quét %1</source>
        <translation>%1 のスキャンと比較</translation>
    </message>
    <message>
        <source>Quét dung lượng</source>
        <translation>ストレージをスキャン</translation>
    </message>
    <message>
        <source>Phân loại theo quy tắc an toàn</source>
        <translation>安全ルールによる分類</translation>
    </message>
    <message>
        <source>Bắt đầu quét</source>
        <translation>スキャンを開始</translation>
    </message>
    <message>
        <source>Giải phóng nhanh</source>
        <translation>クイック解放</translation>
    </message>
    <message>
        <source>Cache &amp; log an toàn</source>
        <translation>安全なキャッシュとログ</translation>
    </message>
    <message>
        <source>KHUYÊN DÙNG</source>
        <translation>おすすめ</translation>
    </message>
    <message>
        <source>có thể xem xét dọn</source>
        <translation>を確認して整理できます</translation>
    </message>
    <message>
        <source>Xem &amp; dọn ngay</source>
        <translation>確認して今すぐ整理</translation>
    </message>
    <message>
        <source>Ổ đĩa &amp; phân vùng đang kết nối</source>
        <translation>接続中のドライブとパーティション</translation>
    </message>
    <message>
        <source>Quét ổ này</source>
        <translation>このドライブをスキャン</translation>
    </message>
    <message>
        <source>Rác an toàn xoá được</source>
        <translation>削除しても安全</translation>
    </message>
    <message>
        <source>Cần cân nhắc</source>
        <translation>要確認</translation>
    </message>
    <message>
        <source>Không được xoá</source>
        <translation>削除不可</translation>
    </message>
    <message>
        <source>Swap (hết khi restart)</source>
        <translation>ディスク上で使用中のスワップ</translation>
    </message>
    <message>
        <source>Hệ thống &amp; dữ liệu khác</source>
        <translation>システムとその他のデータ</translation>
    </message>
    <message>
        <source>đã dùng / %1 tổng</source>
        <translation>使用済み / 合計 %1</translation>
    </message>
    <message>
        <source>%1 khả dụng (%2%)</source>
        <translation>利用可能 %1 (%2%)</translation>
    </message>
    <message>
        <source>Lần quét cuối: </source>
        <translation>前回のスキャン: </translation>
    </message>
    <message>
        <source>chưa quét</source>
        <translation>未スキャン</translation>
    </message>
    <message numerus="yes">
        <source>%n mục khớp quy tắc</source>
        <translation>
            <numerusform>%n 個の項目がルールに一致</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n thiết bị</source>
        <translation>
            <numerusform>%n 台のデバイス</numerusform>
        </translation>
    </message>
    <message>
        <source>Markdown (*.md)</source>
        <translation>Markdown (*.md)</translation>
    </message>
    <message>
        <source>Không ghi được báo cáo: %1</source>
        <translation>レポートを書き込めませんでした: %1</translation>
    </message>
    <message>
        <source>Đã xuất báo cáo: %1</source>
        <translation>レポートをエクスポートしました: %1</translation>
    </message>
    <message>
        <source>Bỏ khỏi giỏ chờ xoá</source>
        <translation>バスケットから外す</translation>
    </message>
    <message>
        <source>Đã có trong giỏ chờ xoá qua %1</source>
        <translation>%1 経由ですでにバスケットにあります</translation>
    </message>
    <message>
        <source>Bỏ hết</source>
        <translation>すべて外す</translation>
    </message>
    <message>
        <source>Gom từ Bản đồ dung lượng và Tệp lớn để xem lại một chỗ. Xoá = chuyển vào Thùng rác (lấy lại được).</source>
        <translation>容量マップと大きなファイルの各ページから集めた項目を、1 か所でまとめて確認できます。削除 = ゴミ箱へ移動（復元可能）。</translation>
    </message>
    <message>
        <source>Giỏ trống — bấm biểu tượng giỏ ở Bản đồ dung lượng hoặc Tệp lớn để thêm.</source>
        <translation>バスケットは空です — 容量マップまたは大きなファイルのページでバスケットのアイコンをクリックすると項目を追加できます。</translation>
    </message>
    <message>
        <source>
Vẫn lấy lại được cho tới khi bạn dọn Thùng rác.</source>
        <translation>
ゴミ箱を空にするまでは元に戻せます。</translation>
    </message>
    <message>
        <source>Chọn tất cả an toàn</source>
        <translation>安全な項目をすべて選択</translation>
    </message>
    <message>
        <source>Đang quét…</source>
        <translation>スキャン中…</translation>
    </message>
    <message>
        <source>Cần cân nhắc khi xoá</source>
        <translation>要確認</translation>
    </message>
    <message>
        <source>CHUYỂN VÀO THÙNG RÁC</source>
        <translation>ゴミ箱へ移動</translation>
    </message>
    <message>
        <source>BỊ KHOÁ</source>
        <translation>ロック</translation>
    </message>
    <message>
        <source>Đã chọn %1</source>
        <translation>選択中 %1</translation>
    </message>
    <message>
        <source>Có thể tạo lại: %1 · Thùng rác: %2 · Cân nhắc: %3</source>
        <translation>再作成可能: %1 · ゴミ箱: %2 · 要確認: %3</translation>
    </message>
    <message>
        <source>Dọn dẹp ngay (%1)</source>
        <translation>今すぐ整理 (%1)</translation>
    </message>
    <message>
        <source>Mục an toàn (%1): xoá VĨNH VIỄN nội dung cache/log, không khôi phục được từ Thùng rác.</source>
        <translation>安全な項目 (%1): キャッシュ／ログの内容は完全に削除され、ゴミ箱から復元することはできません。</translation>
    </message>
    <message>
        <source>
Mục cần cân nhắc (%1): chuyển vào Thùng rác — dọn Thùng rác mới giải phóng ổ đĩa. Bạn đã xem lý do từng mục chưa?</source>
        <translation>
確認が必要な項目 (%1): ゴミ箱に移動されます — ディスク容量はゴミ箱を空にしたときに解放されます。各項目の理由を読みましたか？</translation>
    </message>
    <message>
        <source>Xoá khoảng %1?</source>
        <translation>約 %1 を削除しますか？</translation>
    </message>
    <message>
        <source>Xoá</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>KÍCH THƯỚC:</source>
        <translation>サイズ:</translation>
    </message>
    <message>
        <source>Ngưỡng quét</source>
        <translation>検索のしきい値</translation>
    </message>
    <message>
        <source>MỞ CUỐI:</source>
        <translation>最終使用:</translation>
    </message>
    <message>
        <source>ĐỊNH DẠNG:</source>
        <translation>形式:</translation>
    </message>
    <message>
        <source>Định dạng</source>
        <translation>形式</translation>
    </message>
    <message>
        <source>Quét tệp lớn</source>
        <translation>大きなファイルを検索</translation>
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
        <translation>&gt; 3 か月</translation>
    </message>
    <message>
        <source>&gt; 6 tháng</source>
        <translation>&gt; 6 か月</translation>
    </message>
    <message>
        <source>&gt; 1 năm</source>
        <translation>&gt; 1 年</translation>
    </message>
    <message>
        <source>Kết quả đang xem: ngưỡng &gt; %1 MB · quét %2</source>
        <translation>表示中の結果: しきい値 &gt; %1 MB · 検索日時 %2</translation>
    </message>
    <message>
        <source>Ngưỡng chỉ áp dụng khi bấm Quét. Bộ lọc bên dưới áp dụng ngay trên kết quả đã có; lựa chọn của tệp còn tồn tại được giữ lại.</source>
        <translation>しきい値は検索時にのみ適用されます。以下のフィルターは現在の結果にすぐ適用され、まだ存在するファイルの選択は保持されます。</translation>
    </message>
    <message>
        <source>Đang tìm tệp lớn…</source>
        <translation>大きなファイルを探しています…</translation>
    </message>
    <message>
        <source>Quét chưa đầy đủ. Kiểm tra quyền truy cập; kết quả bên dưới có thể thiếu.</source>
        <translation>検索が不完全でした。アクセス権を確認してください。以下の結果には含まれていないファイルがある可能性があります。</translation>
    </message>
    <message>
        <source>Không có tệp nào khớp bộ lọc.</source>
        <translation>フィルターに一致するファイルはありません。</translation>
    </message>
    <message>
        <source>(chỉ tính tệp đang hiện theo bộ lọc)</source>
        <translation>（フィルターで表示されているファイルのみ対象）</translation>
    </message>
    <message>
        <source>Vẫn lấy lại được cho tới khi bạn dọn Thùng rác.</source>
        <translation>ゴミ箱を空にするまでは元に戻せます。</translation>
    </message>
    <message>
        <source>Bản đồ chưa đọc đầy đủ. Kiểm tra quyền truy cập; thư mục chưa đọc được có thể không xuất hiện.</source>
        <translation>マップを完全には読み取れませんでした。アクセス権を確認してください。読み取れなかったフォルダーが含まれていない可能性があります。</translation>
    </message>
    <message>
        <source>Finder</source>
        <translation>ファイルマネージャー</translation>
    </message>
    <message>
        <source>Quét lại</source>
        <translation>再スキャン</translation>
    </message>
    <message>
        <source>Chuyển sang ổ ngoài…</source>
        <translation>外部ドライブに移動…</translation>
    </message>
    <message>
        <source>Bấm ô thư mục để vào sâu · chuột phải: Finder / thêm vào giỏ · viền trắng = đã trong giỏ</source>
        <translation>フォルダーのタイルをクリックすると下の階層へ · 右クリック: ファイルマネージャー／バスケットに追加 · 白い枠 = バスケット内</translation>
    </message>
    <message>
        <source>Thứ tự dung lượng</source>
        <translation>サイズ順</translation>
    </message>
    <message>
        <source>Trang này chưa có trong phiên bản này.</source>
        <translation>このページはこのバージョンではまだ利用できません。</translation>
    </message>
    <message>
        <source>THƯ MỤC</source>
        <translation>フォルダー</translation>
    </message>
    <message>
        <source>Cài đặt…</source>
        <translation>設定…</translation>
    </message>
    <message>
        <source>DUNG LƯỢNG</source>
        <translation>ストレージ</translation>
    </message>
    <message>
        <source>DỌN DẸP</source>
        <translation>整理</translation>
    </message>
    <message>
        <source>THEO DÕI</source>
        <translation>モニター</translation>
    </message>
    <message>
        <source>Hiểu rõ trước khi dọn</source>
        <translation>整理する前に理解する</translation>
    </message>
    <message>
        <source>Ngưỡng ≥ %1 MB</source>
        <translation>しきい値 ≥ %1 MB</translation>
    </message>
    <message>
        <source>Không đọc được dung lượng</source>
        <translation>容量を読み取れません</translation>
    </message>
    <message>
        <source>Dung lượng trống</source>
        <translation>空き容量</translation>
    </message>
    <message>
        <source>Dung lượng ổ khởi động. Màu dùng ngưỡng mặc định: cảnh báo dưới 15%, nghiêm trọng dưới 5% hoặc 10 GB. Bấm để mở Vantrel.</source>
        <translation>ホームフォルダーがあるディスクの空き容量。色は既定のしきい値に従います: 15% 未満で警告、5% 未満または 10 GB 未満で危険。クリックすると Vantrel を開きます。</translation>
    </message>
    <message>
        <source>Thư mục cá nhân — không có quy tắc, hãy tự kiểm tra trước khi xoá (chuyển vào Thùng rác).</source>
        <translation>個人のフォルダー — 該当するルールがありません。削除する前にご自身で確認してください（ゴミ箱に移動します）。</translation>
    </message>
    <message>
        <source>MÔI TRƯỜNG LẬP TRÌNH</source>
        <translation>開発環境</translation>
    </message>
    <message numerus="yes">
        <source>%n mục lỗi: %1</source>
        <translation>
            <numerusform>%n 個の項目が失敗しました: %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>bỏ qua %n thư mục đang được dùng</source>
        <translation>
            <numerusform>使用中のフォルダー %n 個をスキップしました</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>bỏ qua %n mục: %1</source>
        <translation>
            <numerusform>%n 個の項目をスキップしました: %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source> (+%n lỗi khác)</source>
        <translation>
            <numerusform>（ほか %n 件のエラー）</numerusform>
        </translation>
    </message>
    <message>
        <source>Video / project (CapCut, Final Cut).</source>
        <translation>動画と動画編集のプロジェクト。</translation>
    </message>
    <message numerus="yes">
        <source>Đang chuyển %n mục vào Thùng rác…</source>
        <translation>
            <numerusform>%n 個の項目をゴミ箱に移動中…</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n app · %1</source>
        <translation>
            <numerusform>%n 個のアプリ · %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 sẽ được gỡ bằng Flatpak (không qua Thùng rác; cài lại được từ kho Flatpak). %n tệp liên quan đã chọn sẽ vào Thùng rác — còn lấy lại được cho tới khi bạn dọn Thùng rác.</source>
        <translation>
            <numerusform>%1 は Flatpak でアンインストールされます（ゴミ箱は経由しません。Flatpak リポジトリから再インストールできます）。選択した関連ファイル %n 個はゴミ箱に移動されます — ゴミ箱を空にするまでは復元できます。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Vantrel không tự gỡ gói của hệ thống. Hãy gỡ bằng lệnh %1 (cần mật khẩu của bạn). %n tệp liên quan đã chọn sẽ vào Thùng rác — còn lấy lại được cho tới khi bạn dọn Thùng rác.</source>
        <translation>
            <numerusform>Vantrel はシステムパッケージを自分では削除しません。コマンド %1 で削除してください（パスワードが必要です）。選択した関連ファイル %n 個はゴミ箱に移動されます — ゴミ箱を空にするまでは復元できます。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>App và %n tệp liên quan đã chọn sẽ vào Thùng rác — còn lấy lại được cho tới khi bạn dọn Thùng rác.</source>
        <translation>
            <numerusform>アプリと選択した関連ファイル %n 個はゴミ箱に移動されます — ゴミ箱を空にするまでは復元できます。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Đã chuyển %n mục liên quan của %1 vào Thùng rác. Gói của ứng dụng vẫn còn: hãy gỡ bằng lệnh %2 (cần mật khẩu của bạn).</source>
        <translation>
            <numerusform>%1 の関連項目 %n 個をゴミ箱に移動しました。アプリのパッケージは残っています。コマンド %2 で削除してください（パスワードが必要です）。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Đã gỡ %1 và chuyển %n mục liên quan vào Thùng rác.</source>
        <translation>
            <numerusform>%1 をアンインストールし、関連項目 %n 個をゴミ箱に移動しました。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Đã chuyển liên kết %1 và %n mục liên quan vào Thùng rác — chỉ liên kết được chuyển, thư mục thật %2 vẫn giữ nguyên.</source>
        <translation>
            <numerusform>リンク %1 と関連項目 %n 個をゴミ箱に移動しました — 移動したのはリンクだけで、実際のフォルダー %2 はそのまま残っています。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Đã chuyển %1 và %n mục liên quan vào Thùng rác. Chỉ giải phóng chỗ sau khi dọn Thùng rác.</source>
        <translation>
            <numerusform>%1 と関連項目 %n 個をゴミ箱に移動しました。容量はゴミ箱を空にした後に解放されます。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source> %n mục chưa xử lý được.</source>
        <translation>
            <numerusform>%n 個の項目を処理できませんでした。</numerusform>
        </translation>
    </message>
    <message>
        <source>Chuyển “%1” (%2) vào Thùng rác?</source>
        <translation>「%1」（%2）をゴミ箱に移動しますか？</translation>
    </message>
    <message numerus="yes">
        <source>Chuyển %n mục (%1) vào Thùng rác?</source>
        <translation>
            <numerusform>%n 個の項目（%1）をゴミ箱に移動しますか？</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Đã chuyển %n mục vào Thùng rác. Chỉ giải phóng chỗ sau khi dọn Thùng rác.</source>
        <translation>
            <numerusform>%n 個の項目をゴミ箱に移動しました。容量はゴミ箱を空にした後に解放されます。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source> %n mục lỗi, vẫn giữ trong danh sách.</source>
        <translation>
            <numerusform>%n 個の項目が失敗し、リストに残っています。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n bản · mỗi bản %1</source>
        <translation>
            <numerusform>%n 個のコピー · 各 %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Đã duyệt %n tệp…</source>
        <translation>
            <numerusform>%n 個のファイルを確認済み…</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>So sánh nội dung %n tệp cùng kích thước…</source>
        <translation>
            <numerusform>同じサイズのファイル %n 個の内容を比較中…</numerusform>
        </translation>
    </message>
    <message>
        <source>Chuyển bản trùng lặp “%1” vào Thùng rác?</source>
        <translation>重複ファイル「%1」をゴミ箱に移動しますか？</translation>
    </message>
    <message numerus="yes">
        <source>Chuyển %n tệp trùng lặp vào Thùng rác?</source>
        <translation>
            <numerusform>重複ファイル %n 個をゴミ箱に移動しますか？</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Đã chuyển %n tệp vào Thùng rác. Chỉ giải phóng chỗ sau khi dọn Thùng rác.</source>
        <translation>
            <numerusform>%n 個のファイルをゴミ箱に移動しました。容量はゴミ箱を空にしたときに解放されます。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source> Bỏ qua %n tệp vì dữ liệu thay đổi, không đọc được hoặc không có quyền.</source>
        <translation>
            <numerusform>データが変更された、読み取れなかった、または権限がなかったため、%n 個のファイルをスキップしました。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n tiến trình</source>
        <translation>
            <numerusform>%n 個のプロセス</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>

Quét chưa đầy đủ: %n thư mục không đọc được đầy đủ. Các tổng dưới đây có thể thiếu.
</source>
        <translation>
            <numerusform>

スキャンが不完全です: %n 個のフォルダーを完全には読み取れませんでした。以下の合計は実際より小さい可能性があります。
</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>- %n app (không tính app Apple), tổng %1
</source>
        <translation>
            <numerusform>- アプリ %n 個（システムアプリを除く）、合計 %1
</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>- Chưa mở &gt; 6 tháng: %n app. App không rõ ngày mở không được tính vào nhóm này.
</source>
        <translation>
            <numerusform>- 6 か月以上開いていないアプリ: %n 個。最終使用日が不明なアプリはここに含まれません。
</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 · %n mục</source>
        <translation>
            <numerusform>%1 · %n 個の項目</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Tiếp tục (%n mục, ~%1)</source>
        <translation>
            <numerusform>続行（%n 個、約 %1）</numerusform>
        </translation>
    </message>
    <message>
        <source>Chuyển “%1” (~%2) vào Thùng rác?</source>
        <translation>「%1」（約 %2）をゴミ箱に移動しますか？</translation>
    </message>
    <message numerus="yes">
        <source>Chuyển %n mục (~%1) vào Thùng rác?</source>
        <translation>
            <numerusform>%n 個の項目（約 %1）をゴミ箱に移動しますか？</numerusform>
        </translation>
    </message>
    <message>
        <source>Xoá vĩnh viễn “%1” (~%2)?</source>
        <translation>「%1」（約 %2）を完全に削除しますか？</translation>
    </message>
    <message numerus="yes">
        <source>Xoá vĩnh viễn %n mục (~%1)?</source>
        <translation>
            <numerusform>%n 個の項目（約 %1）を完全に削除しますか？</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Bỏ qua %n thư mục đang được dùng.</source>
        <translation>
            <numerusform>使用中のフォルダー %n 個をスキップしました。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Bỏ qua %n mục:</source>
        <translation>
            <numerusform>%n 個の項目をスキップしました:</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n mục chưa xử lý được:</source>
        <translation>
            <numerusform>%n 個の項目を処理できませんでした:</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n nhóm · có thể giải phóng %1</source>
        <translation>
            <numerusform>%n グループ · %1 を解放可能</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n ứng dụng</source>
        <translation>
            <numerusform>%n 個のアプリ</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n mục đã chọn đang bị ẩn và sẽ không được xử lý.</source>
        <translation>
            <numerusform>選択した %n 個の項目が非表示になっており、処理されません。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n mục · %1</source>
        <translation>
            <numerusform>%n 個の項目 · %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Xoá VĨNH VIỄN nội dung %n thùng rác:
</source>
        <translation>
            <numerusform>%n 個のゴミ箱フォルダーの内容を完全に削除します:
</numerusform>
        </translation>
    </message>
    <message>
        <source>Đã dừng quét; kết quả bên dưới chỉ gồm các tệp tìm thấy trước khi dừng.</source>
        <translation>検索を停止しました。以下の結果には、停止する前に見つかったファイルだけが含まれます。</translation>
    </message>
    <message numerus="yes">
        <source>Đã chọn %n tệp · %1</source>
        <translation>
            <numerusform>%n 個のファイルを選択 · %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Chuyển “%1” vào Thùng rác?</source>
        <translation>「%1」をゴミ箱に移動しますか？</translation>
    </message>
    <message numerus="yes">
        <source>Chuyển %n tệp vào Thùng rác?</source>
        <translation>
            <numerusform>%n 個のファイルをゴミ箱に移動しますか？</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Có %n thư mục chưa đọc đầy đủ. Dung lượng quét có thể thiếu; kiểm tra quyền truy cập.</source>
        <translation>
            <numerusform>%n 個のフォルダーを完全には読み取れませんでした。スキャンしたサイズは実際より小さい可能性があります。アクセス権を確認してください。</numerusform>
        </translation>
    </message>
    <message>
        <source>Không lưu được cài đặt vào %1 (%2); thay đổi chưa được lưu.</source>
        <translation>設定を %1 に保存できませんでした（%2）。変更は保存されていません。</translation>
    </message>
    <message>
        <source> Không biết chắc %1 có đang chạy không; hãy tự thoát ứng dụng trước khi tiếp tục.</source>
        <translation> %1 が実行中かどうか判別できません。続行する前にアプリを自分で終了してください。</translation>
    </message>
    <message>
        <source>Tên gói “%1” của %2 không hợp lệ; Vantrel không gỡ ứng dụng này và không đưa ra lệnh gỡ.</source>
        <translation>%2 のパッケージ名「%1」は無効です。Vantrel はこのアプリをアンインストールせず、削除コマンドも示しません。</translation>
    </message>
    <message>
        <source>%1 đã bị dừng trước khi xong.</source>
        <translation>%1 は完了する前に停止されました。</translation>
    </message>
    <message>
        <source>%1 không trả lời kịp thời gian cho phép nên đã bị dừng.</source>
        <translation>%1 が制限時間内に終わらなかったため停止しました。</translation>
    </message>
    <message>
        <source>%1 in ra quá nhiều nội dung nên đã bị dừng.</source>
        <translation>%1 の出力が多すぎたため停止しました。</translation>
    </message>
    <message>
        <source>Không chạy được %1.</source>
        <translation>%1 を実行できませんでした。</translation>
    </message>
    <message>
        <source>CÂN NHẮC · GỠ BẰNG FLATPAK</source>
        <translation>要確認 · FLATPAK で削除</translation>
    </message>
    <message>
        <source>GỠ BẰNG TRÌNH QUẢN LÝ GÓI</source>
        <translation>パッケージマネージャーで削除</translation>
    </message>
    <message>
        <source>KHÔNG GỠ ĐƯỢC</source>
        <translation>アンインストールできません</translation>
    </message>
    <message>
        <source>Gỡ = Flatpak gỡ app, tệp đã chọn vào Thùng rác. Tổng ~%1</source>
        <translation>アンインストール = Flatpak がアプリを削除し、選択したファイルはゴミ箱へ。合計 約 %1</translation>
    </message>
    <message>
        <source>Nút Gỡ chỉ chuyển tệp đã chọn vào Thùng rác (~%1); gói gỡ bằng lệnh ở trên.</source>
        <translation>アンインストールボタンは選択したファイルをゴミ箱に移すだけです（約 %1）。パッケージは上のコマンドで削除してください。</translation>
    </message>
    <message>
        <source>Cỡ nhỏ</source>
        <translation>小サイズ</translation>
    </message>
    <message>
        <source>Cỡ vừa</source>
        <translation>中サイズ</translation>
    </message>
    <message>
        <source>TĨNH</source>
        <translation>静的</translation>
    </message>
    <message>
        <source>TỰ SINH</source>
        <translation>自動生成</translation>
    </message>
    <message>
        <source>ĐÃ CHẶN</source>
        <translation>マスク済み</translation>
    </message>
    <message>
        <source>GIÁN TIẾP</source>
        <translation>間接</translation>
    </message>
    <message>
        <source>BÍ DANH</source>
        <translation>別名</translation>
    </message>
    <message>
        <source>TẠM THỜI</source>
        <translation>一時的</translation>
    </message>
    <message>
        <source>LIÊN KẾT</source>
        <translation>リンク</translation>
    </message>
    <message>
        <source>Không có trình quản lý dịch vụ của người dùng (systemd --user) đang chạy; chỉ hiện dịch vụ hệ thống.</source>
        <translation>ユーザーのサービスマネージャー（systemd --user）が動作していません。システムのサービスのみを表示しています。</translation>
    </message>
    <message>
        <source>Thành phần của hệ thống; tắt có thể làm máy không khởi động hoặc không đăng nhập được.</source>
        <translation>システムの構成要素です。オフにするとコンピューターが起動しない、またはログインできなくなる可能性があります。</translation>
    </message>
    <message>
        <source>Quản lý mạng; tắt thì mất kết nối mạng và Wi-Fi.</source>
        <translation>ネットワークを管理します。オフにするとネットワークと Wi-Fi の接続が失われます。</translation>
    </message>
    <message>
        <source>Màn hình đăng nhập; tắt thì không vào được giao diện đồ hoạ.</source>
        <translation>ログイン画面です。オフにするとグラフィカルなデスクトップに入れなくなります。</translation>
    </message>
    <message>
        <source>Máy chủ SSH; tắt thì không đăng nhập từ xa vào máy được.</source>
        <translation>SSH サーバーです。オフにするとこのコンピューターにリモートでログインできなくなります。</translation>
    </message>
    <message>
        <source>Dịch vụ in; tắt thì không in được.</source>
        <translation>印刷サービスです。オフにすると印刷できなくなります。</translation>
    </message>
    <message>
        <source>Bluetooth; tắt thì chuột, bàn phím, tai nghe Bluetooth ngừng.</source>
        <translation>Bluetooth です。オフにすると Bluetooth のマウス、キーボード、ヘッドホンが使えなくなります。</translation>
    </message>
    <message>
        <source>Âm thanh của phiên; tắt thì mất tiếng.</source>
        <translation>セッションのサウンドです。オフにすると音が出なくなります。</translation>
    </message>
    <message>
        <source>Đồng bộ tệp; tắt thì tệp ngừng đồng bộ.</source>
        <translation>ファイル同期です。オフにするとファイルの同期が止まります。</translation>
    </message>
    <message>
        <source>VPN; tắt thì mất kết nối VPN.</source>
        <translation>VPN です。オフにすると VPN 接続が失われます。</translation>
    </message>
    <message>
        <source>Chạy gói Snap; tắt thì ứng dụng Snap không chạy.</source>
        <translation>Snap パッケージを実行します。オフにすると Snap アプリが動作しません。</translation>
    </message>
    <message>
        <source>Thành phần Flatpak; tắt thì ứng dụng Flatpak có thể không chạy hoặc không cập nhật.</source>
        <translation>Flatpak の構成要素です。オフにすると Flatpak アプリが動作しない、または更新されない可能性があります。</translation>
    </message>
    <message>
        <source>Tự kiểm tra/cài cập nhật; vẫn cập nhật tay được.</source>
        <translation>更新を自動で確認・インストールします。手動でも更新できます。</translation>
    </message>
    <message>
        <source>Cần quyền quản trị, nhưng máy chưa cài pkexec — hãy sao chép lệnh và tự chạy.</source>
        <translation>管理者権限が必要ですが、pkexec がインストールされていません。コマンドをコピーしてご自身で実行してください。</translation>
    </message>
    <message>
        <source>Không mở được cài đặt khởi động: không có công cụ cài đặt của môi trường làm việc hay trình quản lý tệp nào.</source>
        <translation>起動設定を開けません。デスクトップの設定ツールもファイルマネージャーもありません。</translation>
    </message>
    <message>
        <source>Thời gian hoạt động</source>
        <translation>稼働時間</translation>
    </message>
    <message>
        <source>Tổng quan nhanh</source>
        <translation>クイック概要</translation>
    </message>
    <message>
        <source>Ổ chính</source>
        <translation>ホームディスク</translation>
    </message>
    <message>
        <source>Ổ chính (%1)</source>
        <translation>ホームディスク (%1)</translation>
    </message>
    <message>
        <source>Bộ nhớ đệm chung của ứng dụng</source>
        <translation>アプリ共有のキャッシュ</translation>
    </message>
    <message>
        <source>Các dòng cộng lại %1; phần nằm trong nhau không tính hai lần</source>
        <translation>各行の合計は %1。入れ子になった場所は二重に数えません</translation>
    </message>
    <message>
        <source>Tổng không gồm phần tính ở nhóm khác: %1</source>
        <translation>合計には別のグループで数える分を含みません: %1</translation>
    </message>
    <message>
        <source>gồm %1 trong Thùng rác</source>
        <translation>ゴミ箱の %1 を含む</translation>
    </message>
    <message>
        <source>không tính %1 trong Thùng rác</source>
        <translation>ゴミ箱の %1 を除く</translation>
    </message>
    <message>
        <source>CHƯA CÓ QUY TẮC</source>
        <translation>ルールなし</translation>
    </message>
    <message>
        <source>CÁC MỤC NHỎ HƠN</source>
        <translation>より小さい項目</translation>
    </message>
    <message>
        <source>Cách dùng:</source>
        <translation>使い方:</translation>
    </message>
    <message>
        <source>Không có tuỳ chọn: mở Vantrel, hoặc đưa cửa sổ đang mở lên trước.</source>
        <translation>オプションなし: Vantrel を開きます。すでに開いている場合はそのウインドウを前面に表示します。</translation>
    </message>
    <message>
        <source>Mở Vantrel và quét ổ đĩa.</source>
        <translation>Vantrel を開いてディスクをスキャンします。</translation>
    </message>
    <message>
        <source>In dung lượng trống của ổ chứa thư mục nhà rồi thoát.</source>
        <translation>ホームフォルダーのあるディスクの空き容量を表示して終了します。</translation>
    </message>
    <message>
        <source>Cùng với --free-space: hiện dung lượng trống thành thông báo trên màn hình.</source>
        <translation>--free-space と併用: 空き容量をデスクトップ通知でも表示します。</translation>
    </message>
    <message>
        <source>Mở Vantrel ở một trang: %1.</source>
        <translation>指定したページで Vantrel を開きます: %1。</translation>
    </message>
    <message>
        <source>In hướng dẫn này rồi thoát.</source>
        <translation>このヘルプを表示して終了します。</translation>
    </message>
    <message>
        <source>In phiên bản rồi thoát.</source>
        <translation>バージョンを表示して終了します。</translation>
    </message>
    <message>
        <source>Không có tuỳ chọn %1.</source>
        <translation>不明なオプションです: %1</translation>
    </message>
    <message>
        <source>Tuỳ chọn %1 chỉ dùng cùng với %2.</source>
        <translation>オプション %1 は %2 と一緒にのみ使えます。</translation>
    </message>
    <message>
        <source>Không hiện được thông báo: không có dịch vụ thông báo nào nhận nó.</source>
        <translation>通知を表示できませんでした: 通知を受け取る通知サービスがありません。</translation>
    </message>
    <message>
        <source>Không tháo được %1: máy chưa cài %2 (gói %3).</source>
        <translation>%1 を取り出せませんでした: %2 がインストールされていません（パッケージ %3）。</translation>
    </message>
    <message>
        <source>Dọn dẹp ổ đĩa</source>
        <translation>ディスククリーナー</translation>
    </message>
    <message>
        <source>Xem dung lượng ổ đĩa đi đâu và giải phóng an toàn</source>
        <translation>ディスク容量の使い道を確認して安全に空き容量を増やす</translation>
    </message>
    <message>
        <source>dung lượng;ổ đĩa;dọn dẹp;bộ nhớ đệm;tệp lớn;tệp trùng lặp;gỡ ứng dụng;</source>
        <translation>ディスク容量;ディスク;クリーンアップ;キャッシュ;大きなファイル;重複ファイル;アンインストール;</translation>
    </message>
    <message>
        <source>Quét ổ đĩa bằng Vantrel</source>
        <translation>Vantrel でスキャン</translation>
    </message>
    <message>
        <source>Vantrel đo bộ nhớ đệm, nhật ký, dữ liệu lập trình và các thư mục cá nhân trong thư mục nhà, xếp mỗi mục theo mức an toàn và chỉ xoá những gì bạn đã xem và xác nhận.</source>
        <translation>Vantrel はホームフォルダー内のキャッシュ、ログ、開発用データ、個人用フォルダーを測定し、見つかった項目を安全度で分類して、確認・承認したものだけを削除します。</translation>
    </message>
    <message>
        <source>Vantrel còn có bản đồ dung lượng, tệp lớn, tệp trùng lặp, gỡ ứng dụng cùng tệp còn sót, dịch vụ khởi động, theo dõi hệ thống và lịch sử dung lượng trống. Chương trình nhỏ vantrel-widget hiện dung lượng trống trên màn hình nền.</source>
        <translation>スペースマップ、大きなファイル、重複ファイル、アプリと残りファイルのアンインストール、起動サービス、システムモニター、空き容量の履歴も備えています。小さな別プログラム vantrel-widget がデスクトップに空き容量を表示します。</translation>
    </message>
    <message>
        <source>Dung lượng trống Vantrel</source>
        <translation>Vantrel 空き容量</translation>
    </message>
    <message>
        <source>Tiện ích dung lượng trống</source>
        <translation>空き容量ウィジェット</translation>
    </message>
    <message>
        <source>Dung lượng trống của ổ chính. Bấm để mở Vantrel.</source>
        <translation>ホームディスクの空き容量。クリックすると Vantrel が開きます。</translation>
    </message>
    <message>
        <source>dung lượng trống;ổ đĩa;tiện ích;</source>
        <translation>空き容量;ディスク;ウィジェット;</translation>
    </message>
    <message>
        <source>Cỡ của tiện ích: small hoặc medium (mặc định: cỡ chọn lần trước).</source>
        <translation>ウィジェットのサイズ: small または medium（既定: 前回選んだサイズ）。</translation>
    </message>
    <message>
        <source>Máy chưa cài systemctl (gói systemd): không liệt kê được dịch vụ khởi động.</source>
        <translation>systemctl がインストールされていません（パッケージ systemd）。起動サービスを一覧表示できません。</translation>
    </message>
    <message>
        <source>systemctl không trả lời kịp: danh sách chưa có dịch vụ hệ thống.</source>
        <translation>systemctl が時間内に応答しませんでした: システムのサービスは一覧にありません。</translation>
    </message>
    <message>
        <source>systemctl không trả lời kịp: danh sách chưa có dịch vụ của phiên và của bạn.</source>
        <translation>systemctl が時間内に応答しませんでした: セッションのサービスとあなたのサービスは一覧にありません。</translation>
    </message>
    <message>
        <source>Không liên lạc được với trình quản lý dịch vụ (systemd): không bật/tắt được dịch vụ ở đây, và không biết dịch vụ nào đang chạy.</source>
        <translation>サービスマネージャー (systemd) に接続できません: ここではサービスのオン/オフができず、どのサービスが実行中かもわかりません。</translation>
    </message>
    <message>
        <source>Đang có một thao tác khác chạy; hãy thử lại khi nó xong.</source>
        <translation>別の操作を実行中です。終わってからもう一度お試しください。</translation>
    </message>
    <message numerus="yes">
        <source>Dọn sạch %n mục trong Thùng rác (~%1)?</source>
        <translation>
            <numerusform>ゴミ箱を空にしますか：%n 個の項目（約 %1）？</numerusform>
        </translation>
    </message>
    <message>
        <source>Đang đo Thùng rác…</source>
        <translation>ゴミ箱を計測しています…</translation>
    </message>
    <message>
        <source>Thùng rác đã trống.</source>
        <translation>ゴミ箱はすでに空です。</translation>
    </message>
    <message>
        <source>Không đọc được danh sách gói đã cài, nên chưa biết dữ liệu nào còn sót: chỉ liệt kê dữ liệu Flatpak và snap. Hãy thử lại sau.</source>
        <translation>インストール済みパッケージの一覧を読み取れなかったため、どのデータが残りかわかりません。Flatpak と snap のデータだけを表示しています。後でもう一度お試しください。</translation>
    </message>
    <message numerus="yes">
        <source>Bỏ qua %n tệp siêu dữ liệu vượt giới hạn đọc: một số app có thể thiếu nhà phát hành.</source>
        <translation>
            <numerusform>読み取り上限を超えたメタデータファイル %n 個をスキップしました。一部のアプリで発行元が不明な場合があります。</numerusform>
        </translation>
    </message>
    <message>
        <source>Không đọc xong dữ liệu ứng dụng (%1).</source>
        <translation>アプリのデータを最後まで読み取れませんでした（%1）。</translation>
    </message>
    <message>
        <source>Bản Vantrel này không có nguồn cập nhật nên không bao giờ kiểm tra cập nhật.</source>
        <translation>この Vantrel のビルドには更新元がないため、アップデートを確認することはありません。</translation>
    </message>
    <message>
        <source> Lối tắt của app cũng vào Thùng rác: %1.</source>
        <translation>アプリのランチャーもゴミ箱に移動します: %1。</translation>
    </message>
    <message>
        <source>Không đọc được dung lượng của ổ chứa %1.</source>
        <translation>%1 のあるディスクの容量を読み取れませんでした。</translation>
    </message>
    <message>
        <source>Không nhận đối số %1.</source>
        <translation>予期しない引数です: %1</translation>
    </message>
    <message>
        <source>Không mở được cửa sổ: không có màn hình nào (X11 hoặc Wayland) để hiện nó.</source>
        <translation>ウインドウを開けません: 表示できるディスプレイ (X11 または Wayland) がありません。</translation>
    </message>
    <message>
        <source>Thư mục nhà %1 không có: cài đặt và lịch sử sẽ không được lưu.</source>
        <translation>ホームフォルダー %1 がありません: 設定と履歴は保存されません。</translation>
    </message>
    <message>
        <source>Tuỳ chọn %1 nhận một trong các giá trị: %2.</source>
        <translation>オプション %1 には次のいずれかの値を指定します: %2</translation>
    </message>
    <message>
        <source>Buộc thoát %1?</source>
        <translation>%1 を強制終了しますか？</translation>
    </message>
    <message>
        <source>ứng dụng</source>
        <translation>アプリ</translation>
    </message>
    <message>
        <source>Tháo</source>
        <translation>取り出す</translation>
    </message>
    <message>
        <source>thuộc một chỗ gắn kết riêng (mount): để nguyên, không đụng tới nội dung</source>
        <translation>別のマウントです: そのまま残し、中身には触れていません</translation>
    </message>
    <message>
        <source>Không đọc được thông tin gói đã cài, nên một số ứng dụng có thể thiếu thông tin và tệp liên quan.</source>
        <translation>インストール済みパッケージの情報を読み取れなかったため、一部のアプリの情報と関連ファイルが欠けている可能性があります。</translation>
    </message>
    <message>
        <source>Không đọc được danh sách Flatpak đã cài, nên ứng dụng Flatpak có thể thiếu phiên bản.</source>
        <translation>インストール済み Flatpak の一覧を読み取れなかったため、Flatpak アプリのバージョンが欠けている可能性があります。</translation>
    </message>
    <message>
        <source>Đã gửi lệnh thoát tới %1</source>
        <translation>%1 に終了を要求しました</translation>
    </message>
    <message>
        <source>Đã gửi lệnh buộc thoát tới %1</source>
        <translation>%1 に強制終了を要求しました</translation>
    </message>
    <message>
        <source>Không thoát được %1</source>
        <translation>%1 を終了できませんでした</translation>
    </message>
    <message>
        <source>Tắt %1?</source>
        <translation>%1 をオフにしますか？</translation>
    </message>
    <message>
        <source>Bật lại %1?</source>
        <translation>%1 を再びオンにしますか？</translation>
    </message>
    <message>
        <source>%1 dùng</source>
        <translation>使用済み %1</translation>
    </message>
    <message>
        <source>%1 trống</source>
        <translation>空き %1</translation>
    </message>
    <message>
        <source>Đang sao chép sang ổ ngoài… %1 %</source>
        <translation>外部ドライブにコピー中… %1%</translation>
    </message>
    <message>
        <source>Đang kiểm tra nội dung bản sao… %1 %</source>
        <translation>コピーの内容を確認中… %1%</translation>
    </message>
    <message>
        <source>Đang kiểm tra backup và bản sao… %1 %</source>
        <translation>バックアップとコピーを確認中… %1%</translation>
    </message>
    <message>
        <source>các mục đã đếm đều đã thay đổi kể từ lúc hỏi (được lấy lại, đổi tên hoặc thay bằng tệp khác) nên được giữ nguyên</source>
        <translation>確認時に数えた項目はすべてその後に変わった（復元、名前の変更、別のファイルへの置き換え）ため、そのまま残しました</translation>
    </message>
    <message numerus="yes">
        <source>Thùng rác: xoá VĨNH VIỄN %n mục (~%1), không lấy lại được.</source>
        <translation>
            <numerusform>ゴミ箱: %n 個の項目（約 %1）を完全に削除します。元に戻せません。</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 đã thay đổi trong lúc hỏi nên không được chuyển; hãy xem trạng thái hiện tại rồi thử lại.</source>
        <translation>%1 は確認中に状態が変わったため、切り替えていません。現在の状態を確認してからもう一度お試しください。</translation>
    </message>
    <message>
        <source>Người dùng %1%</source>
        <translation>ユーザー %1%</translation>
    </message>
    <message>
        <source>Hệ thống %1%</source>
        <translation>システム %1%</translation>
    </message>
    <message>
        <source>Người dùng %1% · Hệ thống %2%</source>
        <translation>ユーザー %1% · システム %2%</translation>
    </message>
    <message>
        <source>ỨNG DỤNG %1</source>
        <translation>アプリ %1</translation>
    </message>
    <message>
        <source>Cache simulator.</source>
        <translation>シミュレータのキャッシュ。</translation>
    </message>
    <message>
        <source>Cache build React Native.</source>
        <translation>React Native のビルドキャッシュ。</translation>
    </message>
    <message>
        <source>Cache Adobe.</source>
        <translation>Adobe のキャッシュ。</translation>
    </message>
    <message>
        <source>Cache VS Code.</source>
        <translation>VS Code のキャッシュ。</translation>
    </message>
    <message>
        <source>Cache app Claude.</source>
        <translation>Claude アプリのキャッシュ。</translation>
    </message>
    <message>
        <source>Cache npm.</source>
        <translation>npm のキャッシュ。</translation>
    </message>
    <message>
        <source>Cache Python uv.</source>
        <translation>Python uv のキャッシュ。</translation>
    </message>
    <message>
        <source>Trace debug WorkBuddy.</source>
        <translation>WorkBuddy のデバッグトレース。</translation>
    </message>
    <message>
        <source>Credentials AWS.</source>
        <translation>AWS の認証情報。</translation>
    </message>
</context>
</TS>
