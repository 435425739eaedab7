<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko" sourcelanguage="vi">
<context>
    <name>Vantrel</name>
    <message>
        <source>Huỷ</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>동영상</translation>
    </message>
    <message>
        <source>Video cá nhân — xem lại trước khi xoá (chuyển vào Thùng rác).</source>
        <translation>개인 동영상 — 삭제하기 전에 확인하십시오(휴지통으로 이동됩니다).</translation>
    </message>
    <message>
        <source>Bộ cài đặt</source>
        <translation>설치 파일</translation>
    </message>
    <message>
        <source>Bộ cài; thường xoá được sau khi đã cài, tải lại được từ nhà phát hành.</source>
        <translation>설치 파일입니다. 설치를 마쳤다면 보통 삭제해도 안전하며, 배포처에서 다시 다운로드할 수 있습니다.</translation>
    </message>
    <message>
        <source>Nén</source>
        <translation>압축 파일</translation>
    </message>
    <message>
        <source>Tệp nén; kiểm tra đã giải nén/sao lưu chưa trước khi xoá.</source>
        <translation>압축 파일입니다. 삭제하기 전에 압축을 풀었거나 백업했는지 확인하십시오.</translation>
    </message>
    <message>
        <source>Disk image</source>
        <translation>디스크 이미지</translation>
    </message>
    <message>
        <source>Ổ đĩa ảo/máy ảo; xoá là mất dữ liệu trong máy ảo — kiểm tra kỹ.</source>
        <translation>가상 디스크/가상 머신입니다. 삭제하면 가상 머신 안의 데이터가 사라집니다 — 신중히 확인하십시오.</translation>
    </message>
    <message>
        <source>Khác</source>
        <translation>기타</translation>
    </message>
    <message>
        <source>Tệp cá nhân — không có quy tắc, hãy tự kiểm tra trước khi xoá (chuyển vào Thùng rác).</source>
        <translation>개인 파일 — 적용되는 규칙이 없으니 삭제하기 전에 직접 확인하십시오(휴지통으로 이동됩니다).</translation>
    </message>
    <message>
        <source>Bộ nhớ đệm người dùng &amp; ứng dụng</source>
        <translation>사용자 및 앱 캐시</translation>
    </message>
    <message>
        <source>Dữ liệu lập trình viên &amp; Nhà phát triển</source>
        <translation>개발자 데이터</translation>
    </message>
    <message>
        <source>Nhật ký hệ thống &amp; Báo cáo lỗi</source>
        <translation>시스템 로그 및 오류 보고서</translation>
    </message>
    <message>
        <source>Tệp đính kèm Mail</source>
        <translation>메일 첨부 파일</translation>
    </message>
    <message>
        <source>Build Xcode trong /private/tmp</source>
        <translation>/tmp의 임시 파일 및 빌드 데이터</translation>
    </message>
    <message>
        <source>Thùng rác</source>
        <translation>휴지통</translation>
    </message>
    <message>
        <source>Có thể tạo lại</source>
        <translation>다시 생성 가능</translation>
    </message>
    <message>
        <source>CHẨN ĐOÁN</source>
        <translation>진단</translation>
    </message>
    <message>
        <source>TẢI LẠI ĐƯỢC</source>
        <translation>다시 다운로드 가능</translation>
    </message>
    <message>
        <source>NẰM NGOÀI THƯ MỤC HOME (~)</source>
        <translation>홈 폴더(~) 밖</translation>
    </message>
    <message>
        <source>TÙY CHỌN CẦN TRỌNG</source>
        <translation>취급 주의</translation>
    </message>
    <message>
        <source>Đã xoá vĩnh viễn ~%1</source>
        <translation>약 %1을(를) 영구 삭제했습니다</translation>
    </message>
    <message>
        <source>Đã chuyển vào Thùng rác ~%1 (chỉ giải phóng chỗ khi dọn Thùng rác)</source>
        <translation>약 %1을(를) 휴지통으로 옮겼습니다(휴지통을 비워야 공간이 확보됩니다)</translation>
    </message>
    <message>
        <source>Không có mục nào được xử lý</source>
        <translation>처리된 항목이 없습니다</translation>
    </message>
    <message>
        <source>dung lượng trống đo được %1 (macOS có thể cập nhật chậm)</source>
        <translation>측정한 여유 공간 %1(시스템에 늦게 반영될 수 있음)</translation>
    </message>
    <message>
        <source>chỉ đọc (quyền %1)</source>
        <translation>읽기 전용(권한 %1)</translation>
    </message>
    <message>
        <source>thuộc %1, không phải tài khoản của bạn</source>
        <translation>소유자: %1(내 계정이 아님)</translation>
    </message>
    <message>
        <source>tệp bị khoá (immutable)</source>
        <translation>파일이 잠겨 있음(변경 불가)</translation>
    </message>
    <message>
        <source>+%1 macOS có thể giải phóng</source>
        <translation>시스템이 확보할 수 있는 공간 +%1</translation>
    </message>
    <message>
        <source>Tạm khoá vì có thể đang được dùng</source>
        <translation>사용 중일 수 있어 잠시 잠겨 있음</translation>
    </message>
    <message>
        <source>Đang xoá…</source>
        <translation>삭제하는 중…</translation>
    </message>
    <message>
        <source>Chờ xoá</source>
        <translation>삭제 대기 중</translation>
    </message>
    <message>
        <source>Mở trong Finder</source>
        <translation>파일 관리자에서 보기</translation>
    </message>
    <message>
        <source>có thể cần cấp Full Disk Access</source>
        <translation>폴더 읽기 권한이 필요할 수 있음</translation>
    </message>
    <message>
        <source>Không tìm thấy ứng dụng có tên tương ứng trong các thư mục đã kiểm tra. Dữ liệu này vẫn có thể đang được sử dụng; hãy kiểm tra trước khi chuyển vào Thùng rác.</source>
        <translation>확인한 폴더에서 이름이 일치하는 앱을 찾지 못했습니다. 이 데이터는 아직 사용 중일 수 있으니 휴지통으로 옮기기 전에 확인하십시오.</translation>
    </message>
    <message>
        <source>Gói Homebrew. Dọn bằng `brew autoremove` và `brew cleanup -s`, đừng xoá tay.</source>
        <translation>Homebrew 패키지입니다. `brew autoremove` 및 `brew cleanup -s`로 정리하고, 직접 삭제하지 마십시오.</translation>
    </message>
    <message>
        <source>Có thư mục chỉ đọc (%1) nên không xoá được; dùng công cụ tạo ra cache này để dọn.</source>
        <translation>읽기 전용 폴더(%1)가 있어 삭제할 수 없습니다. 이 캐시를 만든 도구로 정리하십시오.</translation>
    </message>
    <message>
        <source>Tình trạng dung lượng</source>
        <translation>저장 공간 상태</translation>
    </message>
    <message>
        <source>Tổng quan ổ đĩa</source>
        <translation>디스크 개요</translation>
    </message>
    <message>
        <source>Bản đồ dung lượng</source>
        <translation>공간 맵</translation>
    </message>
    <message>
        <source>Dọn dẹp rác hệ thống</source>
        <translation>시스템 정크 정리</translation>
    </message>
    <message>
        <source>Tệp lớn</source>
        <translation>큰 파일</translation>
    </message>
    <message>
        <source>Tệp trùng lặp</source>
        <translation>중복 파일</translation>
    </message>
    <message>
        <source>Ứng dụng</source>
        <translation>앱</translation>
    </message>
    <message>
        <source>Tối ưu</source>
        <translation>최적화</translation>
    </message>
    <message>
        <source>Hệ thống</source>
        <translation>시스템</translation>
    </message>
    <message>
        <source>Giỏ chờ xoá</source>
        <translation>삭제 바구니</translation>
    </message>
    <message>
        <source>Chuyển “%1” sang ổ ngoài?</source>
        <translation>“%1”을(를) 외장 드라이브로 옮기시겠습니까?</translation>
    </message>
    <message>
        <source>Dữ liệu sẽ được sao chép, kiểm tra nội dung rồi tạo liên kết tại vị trí cũ. Hãy thoát ứng dụng đang dùng thư mục trước khi tiếp tục.

Ổ ngoài phải luôn được kết nối khi sử dụng dữ liệu; một số ứng dụng không hỗ trợ liên kết này. Bản gốc được giữ làm backup, vì vậy chưa giải phóng dung lượng ổ chính. Bạn chỉ dọn backup sau khi đã kiểm tra ứng dụng hoạt động bình thường.</source>
        <translation>데이터를 복사하고 내용을 확인한 다음 원래 위치에 링크를 만듭니다. 계속하기 전에 이 폴더를 사용하는 앱을 종료하십시오.

데이터를 사용하는 동안에는 외장 드라이브가 연결되어 있어야 하며, 일부 앱은 이 링크를 지원하지 않습니다. 원본은 백업으로 보관되므로 아직 주 디스크의 공간은 확보되지 않습니다. 앱이 정상적으로 작동하는지 확인한 뒤에 백업을 정리하십시오.</translation>
    </message>
    <message>
        <source>Chọn thư mục đích…</source>
        <translation>대상 폴더 선택…</translation>
    </message>
    <message>
        <source>Chọn nơi lưu</source>
        <translation>선택</translation>
    </message>
    <message>
        <source>Bạn đã kiểm tra ứng dụng hoạt động bình thường?</source>
        <translation>앱이 정상적으로 작동하는지 확인하셨습니까?</translation>
    </message>
    <message>
        <source>Backup %1 sẽ được chuyển vào Thùng rác, vẫn lấy lại được. Chỉ giải phóng dung lượng sau khi dọn Thùng rác. Vantrel sẽ kiểm tra lại bản sao trước khi tiếp tục.</source>
        <translation>백업 %1은(는) 휴지통으로 이동되며 아직 복구할 수 있습니다. 휴지통을 비운 후에야 공간이 확보됩니다. 계속하기 전에 Vantrel이 사본을 다시 확인합니다.</translation>
    </message>
    <message>
        <source>Chuyển backup vào Thùng rác</source>
        <translation>백업을 휴지통으로 이동</translation>
    </message>
    <message>
        <source>Thư mục này chứa một ổ đang được gắn bên trong; hãy tháo ổ đó trước khi chuyển.</source>
        <translation>이 폴더에 마운트된 드라이브가 있습니다. 폴더를 옮기기 전에 마운트를 해제하십시오.</translation>
    </message>
    <message>
        <source>Không thể chuyển thư mục vào bên trong chính nó.</source>
        <translation>폴더를 자기 자신 안으로 옮길 수 없습니다.</translation>
    </message>
    <message>
        <source>Hãy chọn ổ ngoài; chuyển trong cùng ổ không giải phóng dung lượng.</source>
        <translation>외장 드라이브를 선택하십시오. 같은 디스크 안에서 옮기면 공간이 확보되지 않습니다.</translation>
    </message>
    <message>
        <source>Không đọc được thông tin ổ đích.</source>
        <translation>대상 드라이브의 정보를 읽을 수 없습니다.</translation>
    </message>
    <message>
        <source>Chỉ hỗ trợ ổ ext4, XFS, Btrfs hoặc F2FS (ext2, ext3 cũng được) để giữ quyền truy cập và liên kết; ổ FAT, exFAT, NTFS, ổ mạng và ổ FUSE không dùng được.</source>
        <translation>권한과 링크를 유지하는 것은 ext4, XFS, Btrfs, F2FS(ext2, ext3 포함) 드라이브뿐입니다. FAT, exFAT, NTFS, 네트워크, FUSE 드라이브는 사용할 수 없습니다.</translation>
    </message>
    <message>
        <source>Không xác minh được quyền ghi hoặc dung lượng ổ đích.</source>
        <translation>대상 드라이브의 쓰기 권한이나 여유 공간을 확인할 수 없습니다.</translation>
    </message>
    <message>
        <source>Bạn không có quyền ghi vào thư mục đã chọn; hãy chọn một thư mục của bạn trên ổ ngoài.</source>
        <translation>선택한 폴더에 쓸 수 없습니다. 외장 드라이브에서 본인 소유의 폴더를 선택하십시오.</translation>
    </message>
    <message>
        <source>Ổ đích không đủ chỗ.</source>
        <translation>대상 드라이브의 공간이 부족합니다.</translation>
    </message>
    <message>
        <source>Đích đã có thư mục cùng tên; hãy chọn vị trí khác.</source>
        <translation>대상 위치에 같은 이름의 항목이 이미 있습니다. 다른 위치를 선택하십시오.</translation>
    </message>
    <message>
        <source>Sao chép thất bại; bản gốc chưa thay đổi.</source>
        <translation>복사하지 못했습니다. 원본은 변경되지 않았습니다.</translation>
    </message>
    <message>
        <source>Đã dừng sao chép; bản gốc chưa thay đổi. Phần đã sao chép vẫn còn ở “%1”.</source>
        <translation>복사를 중단했습니다. 원본은 변경되지 않았습니다. 이미 복사된 부분은 “%1”에 남아 있습니다.</translation>
    </message>
    <message>
        <source>Bản sao không khớp hoặc dữ liệu gốc đang thay đổi. Bản gốc được giữ nguyên.</source>
        <translation>사본이 일치하지 않거나 원본 데이터가 변경되고 있습니다. 원본은 그대로 보관했습니다.</translation>
    </message>
    <message>
        <source>Thư mục chứa tệp đặc biệt (FIFO/socket) không sao chép được: “%1”. Bản gốc được giữ nguyên.</source>
        <translation>폴더에 복사할 수 없는 특수 파일(FIFO/소켓)이 있습니다: “%1”. 원본은 보관했습니다.</translation>
    </message>
    <message>
        <source>Bản sao hoặc liên kết đã thay đổi. Giữ backup để bạn kiểm tra trong Finder.</source>
        <translation>사본이나 링크가 변경되었습니다. 파일 관리자에서 확인할 수 있도록 백업을 보관했습니다.</translation>
    </message>
    <message>
        <source>Không đọc được “%1”: %2.</source>
        <translation>“%1”을(를) 읽을 수 없습니다: %2.</translation>
    </message>
    <message>
        <source>Không chuyển được “%1”: %2.</source>
        <translation>“%1”을(를) 옮길 수 없습니다: %2.</translation>
    </message>
    <message>
        <source>Đang kiểm tra nội dung bản sao…</source>
        <translation>사본의 내용을 확인하는 중…</translation>
    </message>
    <message>
        <source>Đang cập nhật liên kết và giữ backup…</source>
        <translation>링크를 업데이트하고 백업을 보관하는 중…</translation>
    </message>
    <message>
        <source>Không tạo được liên kết tại “%1” (%2) và không đưa được thư mục về chỗ cũ (%3). Dữ liệu của bạn đang ở “%4”.</source>
        <translation>“%1”에 링크를 만들 수 없었고(%2) 폴더를 원래대로 되돌릴 수도 없었습니다(%3). 데이터는 “%4”에 있습니다.</translation>
    </message>
    <message>
        <source>Không tạo được liên kết tại “%1”: %2.</source>
        <translation>“%1”에 링크를 만들 수 없습니다: %2.</translation>
    </message>
    <message>
        <source>Không đọc được liên kết “%1”: %2.</source>
        <translation>링크 “%1”을(를) 읽을 수 없습니다: %2.</translation>
    </message>
    <message>
        <source>Đang kiểm tra backup và bản sao…</source>
        <translation>백업과 사본을 확인하는 중…</translation>
    </message>
    <message>
        <source>Không chuyển được “%1” vào Thùng rác: %2.</source>
        <translation>“%1”을(를) 휴지통으로 옮길 수 없습니다: %2.</translation>
    </message>
    <message>
        <source>nằm trong vùng không bao giờ được xoá</source>
        <translation>삭제하지 않는 영역에 있음</translation>
    </message>
    <message>
        <source>đường dẫn nay dẫn ra ngoài thư mục nhà</source>
        <translation>경로가 이제 홈 폴더 밖을 가리킴</translation>
    </message>
    <message>
        <source>không còn tồn tại</source>
        <translation>더 이상 존재하지 않음</translation>
    </message>
    <message>
        <source>đường dẫn đã trở thành liên kết tượng trưng nên không xoá nội dung</source>
        <translation>경로가 심볼릭 링크로 바뀌어 내용을 삭제하지 않았음</translation>
    </message>
    <message>
        <source>Cache build Xcode; lần build sau tự tạo lại (chậm hơn 1 lần).</source>
        <translation>Xcode 빌드 캐시입니다. 다음 빌드 때 다시 생성됩니다(한 번은 느려짐).</translation>
    </message>
    <message>
        <source>Cache Interface Builder; tự sinh lại.</source>
        <translation>Interface Builder 캐시입니다. 자동으로 다시 생성됩니다.</translation>
    </message>
    <message>
        <source>Symbol debug thiết bị; Xcode tải lại khi cắm máy.</source>
        <translation>기기 디버그 심볼입니다. 기기를 연결하면 Xcode가 다시 다운로드합니다.</translation>
    </message>
    <message>
        <source>Cache pod đã tải; `pod install` sẽ tải lại.</source>
        <translation>다운로드한 pod 캐시입니다. `pod install`이 다시 다운로드합니다.</translation>
    </message>
    <message>
        <source>Cache package Yarn; tải lại khi install.</source>
        <translation>Yarn 패키지 캐시입니다. 설치할 때 다시 다운로드합니다.</translation>
    </message>
    <message>
        <source>Cache tải Homebrew.</source>
        <translation>Homebrew 다운로드 캐시입니다.</translation>
    </message>
    <message>
        <source>Cache binary tải về.</source>
        <translation>다운로드한 바이너리 캐시입니다.</translation>
    </message>
    <message>
        <source>Cache shader/editor Godot (lần mở đầu chậm).</source>
        <translation>Godot 셰이더/편집기 캐시입니다(첫 실행이 느려짐).</translation>
    </message>
    <message>
        <source>Cache bản đồ Apple.</source>
        <translation>지도 캐시입니다.</translation>
    </message>
    <message>
        <source>Log ứng dụng.</source>
        <translation>앱 로그입니다.</translation>
    </message>
    <message>
        <source>Cache chung của app.</source>
        <translation>앱 공유 캐시입니다.</translation>
    </message>
    <message>
        <source>Cache Gradle (tải lại khi build Android).</source>
        <translation>Gradle 캐시입니다(Android 빌드 때 다시 다운로드함).</translation>
    </message>
    <message>
        <source>Chromium puppeteer; tải lại khi dùng.</source>
        <translation>Puppeteer Chromium입니다. 사용할 때 다시 다운로드합니다.</translation>
    </message>
    <message>
        <source>Runtime Codex; tự tải lại (cần mạng, tắt Codex trước).</source>
        <translation>Codex 런타임입니다. 자동으로 다시 다운로드합니다(네트워크 연결이 필요하며, 먼저 Codex를 종료하십시오).</translation>
    </message>
    <message>
        <source>Cache package Dart/Flutter; `pub get` tải lại.</source>
        <translation>Dart/Flutter 패키지 캐시입니다. `pub get`이 다시 다운로드합니다.</translation>
    </message>
    <message>
        <source>Thùng rác của ổ hệ thống — xoá vĩnh viễn, kiểm tra trước nếu cần lấy lại file.</source>
        <translation>홈 폴더의 휴지통 — 영구 삭제됩니다. 다시 필요할 수 있는 파일이 있는지 먼저 확인하십시오.</translation>
    </message>
    <message>
        <source>Tệp đính kèm Mail đã mở; tải lại được từ máy chủ mail khi mở lại thư. Cần Full Disk Access. (Không đụng ~/Library/Mail.)</source>
        <translation>열어 본 메일 첨부 파일입니다. 메시지를 다시 열면 메일 서버에서 다시 다운로드합니다. 이 폴더의 읽기 권한이 필요합니다. (메일 폴더 자체는 건드리지 않습니다.)</translation>
    </message>
    <message>
        <source>Bản archive để upload/symbolicate crash; giữ bản mới nhất, xoá bản cũ.</source>
        <translation>오류 보고서 업로드/심볼화용 아카이브입니다. 최신 것은 남기고 오래된 것을 삭제하십시오.</translation>
    </message>
    <message>
        <source>Máy ảo iOS + dữ liệu app test; nên dùng `xcrun simctl delete unavailable`.</source>
        <translation>iOS 시뮬레이터 및 테스트 앱 데이터입니다. `xcrun simctl delete unavailable`을 사용하는 것이 좋습니다.</translation>
    </message>
    <message>
        <source>VM của Claude; tải lại được nhưng nặng, mất thời gian.</source>
        <translation>Claude의 가상 머신입니다. 다시 다운로드할 수 있지만 용량이 크고 시간이 걸립니다.</translation>
    </message>
    <message>
        <source>Dữ liệu app Claude (session, cài đặt).</source>
        <translation>Claude 앱 데이터(세션, 설정)입니다.</translation>
    </message>
    <message>
        <source>Dữ liệu app Codex.</source>
        <translation>Codex 앱 데이터입니다.</translation>
    </message>
    <message>
        <source>Lịch sử chat Codex; xoá là mất lịch sử.</source>
        <translation>Codex 채팅 기록입니다. 삭제하면 기록이 사라집니다.</translation>
    </message>
    <message>
        <source>Lịch sử chat Codex đã lưu trữ.</source>
        <translation>보관된 Codex 채팅 기록입니다.</translation>
    </message>
    <message>
        <source>Ảnh Codex sinh ra; có thể bạn còn dùng.</source>
        <translation>Codex가 생성한 이미지입니다. 아직 사용 중일 수 있습니다.</translation>
    </message>
    <message>
        <source>Cấu hình + lịch sử Codex.</source>
        <translation>Codex 구성 및 기록입니다.</translation>
    </message>
    <message>
        <source>Workspace WorkBuddy; có thể chứa dữ liệu làm việc.</source>
        <translation>WorkBuddy 작업 공간입니다. 업무 데이터가 들어 있을 수 있습니다.</translation>
    </message>
    <message>
        <source>Binary công cụ; xoá thì phải cài lại.</source>
        <translation>도구 바이너리입니다. 삭제하면 다시 설치해야 합니다.</translation>
    </message>
    <message>
        <source>Log WorkBuddy; thường xoá được, trừ khi đang debug.</source>
        <translation>WorkBuddy 로그입니다. 디버깅 중이 아니라면 보통 삭제해도 안전합니다.</translation>
    </message>
    <message>
        <source>Các bản Ruby; xoá sẽ hỏng CocoaPods/Fastlane nếu đang dựa vào.</source>
        <translation>Ruby 버전들입니다. CocoaPods/Fastlane이 이에 의존하면 삭제 시 작동하지 않습니다.</translation>
    </message>
    <message>
        <source>File tải về; tự xem lại từng file.</source>
        <translation>다운로드한 파일입니다. 파일마다 직접 확인하십시오.</translation>
    </message>
    <message>
        <source>Dữ liệu MS Office; chỉ xoá nếu đã gỡ Office.</source>
        <translation>MS Office 데이터입니다. Office를 제거한 경우에만 삭제하십시오.</translation>
    </message>
    <message>
        <source>Cache/media Telegram; xoá trong app Telegram gọn hơn.</source>
        <translation>Telegram 캐시/미디어입니다. Telegram 앱 안에서 삭제하는 것이 더 깔끔합니다.</translation>
    </message>
    <message>
        <source>Gói Dart/Flutter global (gồm tool đã `pub global activate`).</source>
        <translation>전역 Dart/Flutter 패키지입니다(`pub global activate`로 설치한 도구 포함).</translation>
    </message>
    <message>
        <source>Repo spec CocoaPods; tải lại được nhưng chậm.</source>
        <translation>CocoaPods spec 저장소입니다. 다시 다운로드할 수 있지만 느립니다.</translation>
    </message>
    <message>
        <source>Tài liệu cá nhân.</source>
        <translation>개인 문서입니다.</translation>
    </message>
    <message>
        <source>File trên Desktop.</source>
        <translation>바탕 화면의 파일입니다.</translation>
    </message>
    <message>
        <source>Ảnh / Photos Library.</source>
        <translation>개인 사진입니다.</translation>
    </message>
    <message>
        <source>Thư viện nhạc.</source>
        <translation>음악 보관함입니다.</translation>
    </message>
    <message>
        <source>Mật khẩu &amp; chứng chỉ.</source>
        <translation>암호 및 인증서입니다.</translation>
    </message>
    <message>
        <source>iCloud Drive; xoá là mất dữ liệu trên cloud.</source>
        <translation>클라우드 저장소입니다. 삭제하면 클라우드의 데이터가 사라집니다.</translation>
    </message>
    <message>
        <source>Hộp thư cục bộ.</source>
        <translation>로컬 메일함입니다.</translation>
    </message>
    <message>
        <source>Tin nhắn iMessage.</source>
        <translation>iMessage 메시지입니다.</translation>
    </message>
    <message>
        <source>Cài đặt của mọi ứng dụng.</source>
        <translation>모든 앱의 설정입니다.</translation>
    </message>
    <message>
        <source>Bookmark/lịch sử Safari.</source>
        <translation>Safari 책갈피/기록입니다.</translation>
    </message>
    <message>
        <source>Khoá SSH.</source>
        <translation>SSH 키입니다.</translation>
    </message>
    <message>
        <source>Khoá GPG.</source>
        <translation>GPG 키입니다.</translation>
    </message>
    <message>
        <source>Cấu hình công cụ dòng lệnh.</source>
        <translation>모든 데스크톱 앱과 명령줄 도구의 설정입니다.</translation>
    </message>
    <message>
        <source>Cấu hình, memory, lịch sử Claude Code.</source>
        <translation>Claude Code 구성, 메모리 및 기록입니다.</translation>
    </message>
    <message>
        <source>Dữ liệu build Xcode trong /private/tmp. Xcode có thể tạo lại khi build.</source>
        <translation>/tmp의 Xcode 빌드 데이터입니다. 빌드할 때 Xcode가 다시 생성할 수 있습니다.</translation>
    </message>
    <message>
        <source>Tệp tạm của bạn trong /private/tmp (macOS dọn khi khởi động lại); kiểm tra trước — chỉ chuyển vào Thùng rác.</source>
        <translation>/tmp에 있는 사용자의 임시 파일입니다(보통 다시 시작할 때 시스템이 지웁니다). 먼저 확인하십시오 — 휴지통으로 옮기기만 합니다.</translation>
    </message>
    <message>
        <source> Tạm khoá vì thư mục có thể đang được dùng hoặc vừa thay đổi trong 15 phút qua.</source>
        <translation> 폴더가 사용 중이거나 최근 15분 안에 변경되었을 수 있어 잠시 잠겨 있습니다.</translation>
    </message>
    <message numerus="yes">
        <source>%n năm trước</source>
        <translation>
            <numerusform>%n년 전</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n tháng trước</source>
        <translation>
            <numerusform>%n개월 전</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n tuần trước</source>
        <translation>
            <numerusform>%n주 전</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n ngày trước</source>
        <translation>
            <numerusform>%n일 전</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n giờ trước</source>
        <translation>
            <numerusform>%n시간 전</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n phút trước</source>
        <translation>
            <numerusform>%n분 전</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n giây trước</source>
        <translation>
            <numerusform>%n초 전</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>sau %n năm nữa</source>
        <translation>
            <numerusform>%n년 후</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>sau %n tháng nữa</source>
        <translation>
            <numerusform>%n개월 후</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>sau %n tuần nữa</source>
        <translation>
            <numerusform>%n주 후</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>sau %n ngày nữa</source>
        <translation>
            <numerusform>%n일 후</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>sau %n giờ nữa</source>
        <translation>
            <numerusform>%n시간 후</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>sau %n phút nữa</source>
        <translation>
            <numerusform>%n분 후</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>sau %n giây nữa</source>
        <translation>
            <numerusform>%n초 후</numerusform>
        </translation>
    </message>
    <message>
        <source>vừa xong</source>
        <translation>방금</translation>
    </message>
    <message>
        <source>AN TOÀN</source>
        <translation>안전</translation>
    </message>
    <message>
        <source>CÂN NHẮC</source>
        <translation>검토 필요</translation>
    </message>
    <message>
        <source>KHÔNG XOÁ</source>
        <translation>삭제 금지</translation>
    </message>
    <message>
        <source>KHÔNG TẮT</source>
        <translation>비활성화 금지</translation>
    </message>
    <message>
        <source>Cache build Xcode</source>
        <translation>Xcode 빌드 캐시</translation>
    </message>
    <message>
        <source>Bản lưu trữ Xcode</source>
        <translation>Xcode 아카이브</translation>
    </message>
    <message>
        <source>Dữ liệu máy ảo iOS</source>
        <translation>iOS 시뮬레이터 데이터</translation>
    </message>
    <message>
        <source>Nhật ký ứng dụng</source>
        <translation>앱 로그</translation>
    </message>
    <message>
        <source>Bộ nhớ đệm</source>
        <translation>캐시</translation>
    </message>
    <message>
        <source>Thùng rác của ổ %1 — xoá vĩnh viễn.</source>
        <translation>드라이브 %1의 휴지통 — 영구 삭제됩니다.</translation>
    </message>
    <message>
        <source>Không đọc được mục “%1” trong cài đặt; giá trị cũ đã được cất sang “%2”.</source>
        <translation>설정에서 “%1”을(를) 읽을 수 없어 이전 값 “%2”을(를) 유지했습니다.</translation>
    </message>
    <message>
        <source>Không đọc được %1; tệp cũ đã được cất sang %2.</source>
        <translation>%1을(를) 읽을 수 없습니다. 이전 파일은 %2(으)로 옮겼습니다.</translation>
    </message>
    <message>
        <source>Không khởi chạy được quét tệp lớn. Hãy thử lại.</source>
        <translation>큰 파일 검색을 시작할 수 없습니다. 다시 시도하십시오.</translation>
    </message>
    <message>
        <source>Đang sao chép sang ổ ngoài…</source>
        <translation>외장 드라이브로 복사하는 중…</translation>
    </message>
    <message>
        <source> Nếu bản sao đã được tạo ở %1, hãy kiểm tra trong Finder; Vantrel không tự xoá bản sao đó.</source>
        <translation> %1에 사본이 만들어졌다면 파일 관리자에서 확인하십시오. Vantrel은 그 사본을 직접 삭제하지 않습니다.</translation>
    </message>
    <message>
        <source>Đã chuyển. Backup còn trên ổ chính nên chưa giải phóng dung lượng. Hãy kiểm tra ứng dụng trước khi dọn backup bên dưới.</source>
        <translation>옮겼습니다. 백업이 아직 주 디스크에 있으므로 공간은 아직 확보되지 않았습니다. 아래 백업을 정리하기 전에 앱을 확인하십시오.</translation>
    </message>
    <message>
        <source>Đã chuyển backup vào Thùng rác. Dọn Thùng rác khi bạn muốn giải phóng dung lượng.</source>
        <translation>백업을 휴지통으로 옮겼습니다. 공간을 확보하려면 휴지통을 비우십시오.</translation>
    </message>
    <message>
        <source>Đang dọn Thùng rác…</source>
        <translation>휴지통을 비우는 중…</translation>
    </message>
    <message>
        <source>Đang có một thay đổi tệp khác chạy; hãy thử lại khi nó xong.</source>
        <translation>다른 파일 변경이 진행 중입니다. 끝난 뒤 다시 시도하십시오.</translation>
    </message>
    <message>
        <source>Khác (%1)</source>
        <translation>기타(%1)</translation>
    </message>
    <message>
        <source>Đã trong giỏ</source>
        <translation>바구니에 있음</translation>
    </message>
    <message>
        <source>Thư mục</source>
        <translation>폴더</translation>
    </message>
    <message>
        <source>Gói</source>
        <translation>패키지</translation>
    </message>
    <message>
        <source>Tệp AppImage: gỡ = chuyển tệp vào Thùng rác.</source>
        <translation>AppImage 파일: 제거하면 파일이 휴지통으로 이동됩니다.</translation>
    </message>
    <message>
        <source>Thư mục ứng dụng: gỡ = chuyển cả thư mục vào Thùng rác.</source>
        <translation>앱 폴더: 제거하면 폴더 전체가 휴지통으로 이동됩니다.</translation>
    </message>
    <message>
        <source>Flatpak %1: gỡ bằng Flatpak (không qua Thùng rác).</source>
        <translation>Flatpak %1: Flatpak으로 제거됩니다(휴지통을 거치지 않음).</translation>
    </message>
    <message>
        <source>Gói %1 của hệ thống: Vantrel không tự gỡ. Lệnh gỡ: %2</source>
        <translation>시스템 패키지 %1: Vantrel은 제거하지 않습니다. 제거 명령: %2</translation>
    </message>
    <message>
        <source>Snap %1: Vantrel không tự gỡ. Lệnh gỡ: %2</source>
        <translation>Snap %1: Vantrel은 제거하지 않습니다. 제거 명령: %2</translation>
    </message>
    <message>
        <source>Không rõ cách cài: Vantrel không gỡ ứng dụng này.</source>
        <translation>알 수 없는 설치 방식: Vantrel은 이 앱을 제거하지 않습니다.</translation>
    </message>
    <message>
        <source>Ổ NGOÀI · %1</source>
        <translation>외장 · %1</translation>
    </message>
    <message>
        <source>Mở cuối: </source>
        <translation>마지막 사용: </translation>
    </message>
    <message>
        <source>Chưa đo đầy đủ</source>
        <translation>전부 측정되지 않음</translation>
    </message>
    <message>
        <source>Tất cả</source>
        <translation>전체</translation>
    </message>
    <message>
        <source>Chưa dùng (&gt;6 tháng)</source>
        <translation>사용 안 함(6개월 이상)</translation>
    </message>
    <message>
        <source>Còn sót</source>
        <translation>잔여 데이터</translation>
    </message>
    <message>
        <source>Theo nhà phát hành</source>
        <translation>제작사별</translation>
    </message>
    <message>
        <source>Chưa yêu cầu ứng dụng thoát được. Hãy lưu tài liệu, thoát app rồi thử lại.</source>
        <translation>앱에 종료를 요청할 수 없습니다. 문서를 저장하고 앱을 종료한 다음 다시 시도하십시오.</translation>
    </message>
    <message>
        <source>Đang chờ %1 đóng. Nếu app hỏi lưu tài liệu, hãy hoàn tất trong app đó.</source>
        <translation>%1이(가) 닫히기를 기다리는 중입니다. 앱이 문서 저장을 요청하면 앱에서 마무리하십시오.</translation>
    </message>
    <message>
        <source>Đã yêu cầu %1 dừng; ứng dụng không thể hỏi lưu tài liệu nên dữ liệu chưa lưu có thể mất. Đang chờ ứng dụng đóng…</source>
        <translation>%1에 중지를 요청했습니다. 이 앱은 문서 저장을 물어볼 수 없으므로 저장하지 않은 작업이 사라질 수 있습니다. 앱이 닫히기를 기다리는 중…</translation>
    </message>
    <message>
        <source>Chưa tiếp tục gỡ. Ứng dụng có thể vẫn đang chờ lưu tài liệu; hãy kiểm tra rồi thử lại.</source>
        <translation>제거를 계속하지 않았습니다. 앱이 아직 문서 저장을 기다리고 있을 수 있습니다. 확인한 다음 다시 시도하십시오.</translation>
    </message>
    <message>
        <source>Đã dừng chờ. Ứng dụng chưa bị gỡ; yêu cầu thoát đã gửi không thể thu hồi.</source>
        <translation>기다리기를 중단했습니다. 앱은 제거되지 않았으며, 이미 보낸 종료 요청은 취소할 수 없습니다.</translation>
    </message>
    <message>
        <source>%1 đang chạy</source>
        <translation>%1 실행 중</translation>
    </message>
    <message>
        <source>Cần thoát ứng dụng trước khi gỡ. Thoát ngay? (dữ liệu chưa lưu trong ứng dụng có thể mất)</source>
        <translation>제거하기 전에 앱을 종료해야 합니다. 지금 종료하시겠습니까? (앱에서 저장하지 않은 데이터가 사라질 수 있습니다)</translation>
    </message>
    <message>
        <source>Thoát và tiếp tục…</source>
        <translation>종료하고 계속…</translation>
    </message>
    <message>
        <source>Gỡ %1?</source>
        <translation>%1을(를) 제거하시겠습니까?</translation>
    </message>
    <message>
        <source>Gỡ</source>
        <translation>제거</translation>
    </message>
    <message>
        <source>Chuyển tệp liên quan</source>
        <translation>관련 파일 이동</translation>
    </message>
    <message>
        <source> %1 là một liên kết: chỉ liên kết vào Thùng rác, còn thư mục thật %2 vẫn giữ nguyên và không giải phóng chỗ.</source>
        <translation> %1은(는) 링크입니다. 링크만 휴지통으로 이동되고 실제 폴더 %2은(는) 그대로 남으므로 공간이 확보되지 않습니다.</translation>
    </message>
    <message>
        <source>Đang gỡ %1…</source>
        <translation>%1 제거 중…</translation>
    </message>
    <message>
        <source>Đang chuyển %1 vào Thùng rác…</source>
        <translation>%1을(를) 휴지통으로 옮기는 중…</translation>
    </message>
    <message>
        <source>Không gỡ được %1 bằng Flatpak. Dữ liệu liên quan chưa bị thay đổi. %2</source>
        <translation>Flatpak으로 %1을(를) 제거할 수 없습니다. 관련 데이터는 변경되지 않았습니다. %2</translation>
    </message>
    <message>
        <source>Không gỡ được %1. Dữ liệu liên quan chưa bị thay đổi. Hãy mở ứng dụng trong Finder và kiểm tra quyền truy cập. %2</source>
        <translation>%1을(를) 제거할 수 없습니다. 관련 데이터는 변경되지 않았습니다. 파일 관리자에서 앱 폴더를 열어 권한을 확인하십시오. %2</translation>
    </message>
    <message>
        <source>Đây là dữ liệu đoán là còn sót — bạn đã xem lý do từng mục chưa? Vẫn lấy lại được từ Thùng rác.</source>
        <translation>이 데이터는 잔여 데이터로 추정될 뿐입니다 — 항목마다 이유를 읽어 보셨습니까? 휴지통에서 아직 복구할 수 있습니다.</translation>
    </message>
    <message>
        <source>Chuyển</source>
        <translation>이동</translation>
    </message>
    <message>
        <source>Đang chuyển dữ liệu còn sót vào Thùng rác…</source>
        <translation>잔여 데이터를 휴지통으로 옮기는 중…</translation>
    </message>
    <message>
        <source>CÒN SÓT?</source>
        <translation>잔여 데이터?</translation>
    </message>
    <message>
        <source>Application Support không khớp app nào đã cài — có thể còn sót sau khi gỡ.</source>
        <translation>설치된 어떤 앱과도 일치하지 않는 앱 데이터 — 제거 후 남은 것일 수 있습니다.</translation>
    </message>
    <message>
        <source>Cache của app không còn cài.</source>
        <translation>더 이상 설치되어 있지 않은 앱의 캐시입니다.</translation>
    </message>
    <message>
        <source>Tệp cài đặt của app không còn cài.</source>
        <translation>더 이상 설치되어 있지 않은 앱의 설정입니다.</translation>
    </message>
    <message>
        <source>Dữ liệu sandbox của app không còn cài — kiểm tra nếu app từng lưu tài liệu.</source>
        <translation>더 이상 설치되어 있지 않은 앱의 샌드박스 데이터 — 앱에서 문서를 저장했다면 확인하십시오.</translation>
    </message>
    <message>
        <source>Trạng thái cửa sổ của app không còn cài.</source>
        <translation>더 이상 설치되어 있지 않은 앱의 창 상태입니다.</translation>
    </message>
    <message>
        <source>Dữ liệu &amp; cài đặt của app; mất khi gỡ (cài lại sẽ như mới).</source>
        <translation>앱 데이터 및 설정입니다. 제거하면 사라집니다(다시 설치하면 처음부터 시작).</translation>
    </message>
    <message>
        <source>Cache của app; xoá được khi đã gỡ app.</source>
        <translation>앱 캐시입니다. 앱을 제거했다면 삭제해도 됩니다.</translation>
    </message>
    <message>
        <source>Log của app.</source>
        <translation>앱 로그입니다.</translation>
    </message>
    <message>
        <source>Dữ liệu sandbox của app — có thể chứa tài liệu tạo trong app, hãy kiểm tra.</source>
        <translation>앱 샌드박스 데이터 — 앱에서 만든 문서가 들어 있을 수 있으니 확인하십시오.</translation>
    </message>
    <message>
        <source>Tiến trình nền tự chạy khi đăng nhập của app; nên gỡ cùng app.</source>
        <translation>로그인 시 시작되는 앱의 백그라운드 프로세스입니다. 앱과 함께 제거하는 것이 좋습니다.</translation>
    </message>
    <message>
        <source>Tệp cài đặt của app; chỉ có ích nếu cài lại.</source>
        <translation>앱 설정 파일입니다. 다시 설치할 때만 쓸모가 있습니다.</translation>
    </message>
    <message>
        <source>Cài đặt theo máy của app.</source>
        <translation>컴퓨터별 앱 설정입니다.</translation>
    </message>
    <message>
        <source>Dữ liệu dùng chung giữa các app cùng hãng; bỏ chọn nếu còn app khác của hãng này.</source>
        <translation>한 제작사의 앱들이 공유하는 데이터입니다. 이 제작사의 다른 앱이 남아 있다면 선택을 해제하십시오.</translation>
    </message>
    <message>
        <source>Trạng thái cửa sổ đã lưu.</source>
        <translation>저장된 창 상태입니다.</translation>
    </message>
    <message>
        <source>Cookie/dữ liệu web của app.</source>
        <translation>앱의 쿠키/웹 데이터입니다.</translation>
    </message>
    <message>
        <source>Dữ liệu WebKit của app.</source>
        <translation>앱의 WebKit 데이터입니다.</translation>
    </message>
    <message>
        <source>Cookie của app.</source>
        <translation>앱의 쿠키입니다.</translation>
    </message>
    <message>
        <source>Vị trí của ứng dụng đã thay đổi.</source>
        <translation>앱의 위치가 변경되었습니다.</translation>
    </message>
    <message>
        <source>Flatpak vẫn còn thấy ứng dụng sau khi gỡ.</source>
        <translation>제거한 후에도 Flatpak이 앱을 찾고 있습니다.</translation>
    </message>
    <message>
        <source>Không rõ ứng dụng được cài bằng cách nào.</source>
        <translation>앱이 어떻게 설치되었는지 알 수 없습니다.</translation>
    </message>
    <message>
        <source>Không rõ</source>
        <translation>알 수 없음</translation>
    </message>
    <message>
        <source>Chọn</source>
        <translation>선택</translation>
    </message>
    <message>
        <source>Đã dừng tìm trùng lặp.</source>
        <translation>중복 파일 검색을 중지했습니다.</translation>
    </message>
    <message>
        <source>Không duyệt hết được thư mục (quá sâu hoặc thiếu tài nguyên); có thể còn bản trùng chưa tìm thấy.</source>
        <translation>폴더 전체를 검색하지 못했습니다(너무 깊거나 리소스 부족). 일부 중복 파일을 찾지 못했을 수 있습니다.</translation>
    </message>
    <message>
        <source>Mỗi nhóm cần giữ ít nhất một bản.</source>
        <translation>각 그룹에 사본을 하나 이상 남겨야 합니다.</translation>
    </message>
    <message>
        <source>Chuyển khoảng %1 vào Thùng rác. Kiểm tra lại bản giữ trước khi xử lý. Chỉ giải phóng chỗ sau khi dọn Thùng rác.</source>
        <translation>약 %1을(를) 휴지통으로 옮깁니다. 진행하기 전에 남길 사본을 확인하십시오. 휴지통을 비워야 공간이 확보됩니다.</translation>
    </message>
    <message>
        <source>Chuyển vào Thùng rác</source>
        <translation>휴지통으로 이동</translation>
    </message>
    <message>
        <source>Đang kiểm tra lại nội dung trước khi chuyển vào Thùng rác…</source>
        <translation>휴지통으로 옮기기 전에 내용을 다시 확인하는 중…</translation>
    </message>
    <message>
        <source>hệ thống</source>
        <translation>시스템</translation>
    </message>
    <message>
        <source>PID %1 · không phản hồi</source>
        <translation>PID %1 · 응답 없음</translation>
    </message>
    <message>
        <source>

Dịch vụ hệ thống: macOS sẽ hỏi mật khẩu quản trị (Vantrel không thấy mật khẩu).
Lệnh sẽ chạy:
</source>
        <translation>

시스템 서비스: polkit이 관리자 암호를 묻습니다(Vantrel은 암호를 볼 수 없습니다).
실행할 명령:
</translation>
    </message>
    <message>
        <source>Tắt</source>
        <translation>끄기</translation>
    </message>
    <message>
        <source>
Dịch vụ sẽ dừng ngay và không tự chạy khi đăng nhập; bật lại được bất cứ lúc nào.</source>
        <translation>
서비스가 지금 중지되며 로그인 시에도 더 이상 시작되지 않습니다. 언제든지 다시 켤 수 있습니다.</translation>
    </message>
    <message>
        <source>Bật</source>
        <translation>켜기</translation>
    </message>
    <message>
        <source>Gỡ %1 khỏi Login Items?</source>
        <translation>%1을(를) 시작 프로그램에서 제거하시겠습니까?</translation>
    </message>
    <message>
        <source>App không bị xoá, chỉ không tự mở khi đăng nhập. macOS có thể hỏi quyền Automation lần đầu.</source>
        <translation>앱은 삭제되지 않고 로그인 시 열리지 않을 뿐입니다. ~/.config/autostart의 사본으로 항목을 숨깁니다.</translation>
    </message>
    <message>
        <source>Buộc thoát</source>
        <translation>강제 종료</translation>
    </message>
    <message>
        <source>Thoát</source>
        <translation>종료</translation>
    </message>
    <message>
        <source>Buộc thoát ngay — dữ liệu chưa lưu sẽ mất.</source>
        <translation>지금 강제 종료합니다 — 저장하지 않은 데이터는 사라집니다.</translation>
    </message>
    <message>
        <source>App sẽ được yêu cầu thoát (có thể hỏi lưu tài liệu).</source>
        <translation>앱에 종료를 요청합니다(문서 저장을 물어볼 수 있습니다).</translation>
    </message>
    <message>
        <source>Login Items</source>
        <translation>시작 프로그램</translation>
    </message>
    <message>
        <source>Launch Agents</source>
        <translation>백그라운드 서비스</translation>
    </message>
    <message>
        <source>Ứng dụng treo</source>
        <translation>응답 없는 앱</translation>
    </message>
    <message>
        <source>Tiêu tốn tài nguyên</source>
        <translation>리소스를 가장 많이 쓰는 앱</translation>
    </message>
    <message>
        <source>Đã huỷ — không thay đổi gì.</source>
        <translation>취소됨 — 아무것도 변경되지 않았습니다.</translation>
    </message>
    <message>
        <source>Đã tắt %1 (không tự chạy lại khi khởi động).</source>
        <translation>%1을(를) 껐습니다(부팅 시 다시 시작되지 않습니다).</translation>
    </message>
    <message>
        <source>Đã tắt %1.</source>
        <translation>%1을(를) 껐습니다.</translation>
    </message>
    <message>
        <source>Đã bật lại %1.</source>
        <translation>%1을(를) 다시 켰습니다.</translation>
    </message>
    <message>
        <source>Không thực hiện được %1: %2. Có thể sao chép lệnh và tự chạy trong Terminal.</source>
        <translation>%1을(를) 변경할 수 없습니다: %2. 명령을 복사하여 터미널에서 직접 실행할 수 있습니다.</translation>
    </message>
    <message>
        <source>Chưa hoàn tất thay đổi %1. Một phần cài đặt có thể đã được áp dụng; hãy kiểm tra trạng thái vừa tải lại.</source>
        <translation>%1 변경이 완료되지 않았습니다. 일부가 적용되었을 수 있으니 방금 다시 불러온 상태를 확인하십시오.</translation>
    </message>
    <message>
        <source>Gỡ lỗi: %1 — dùng System Settings → Login Items.</source>
        <translation>제거 실패: %1 — 데스크톱의 시작 프로그램 설정을 사용하십시오.</translation>
    </message>
    <message>
        <source>Đã gỡ %1 khỏi Login Items (app vẫn còn).</source>
        <translation>%1을(를) 시작 프로그램에서 제거했습니다(앱은 여전히 설치되어 있습니다).</translation>
    </message>
    <message>
        <source>Đã yêu cầu %1 dừng; ứng dụng không thể hỏi lưu tài liệu nên dữ liệu chưa lưu có thể mất.</source>
        <translation>%1에 중지를 요청했습니다. 이 앱은 문서 저장을 물어볼 수 없으므로 저장하지 않은 작업이 사라질 수 있습니다.</translation>
    </message>
    <message>
        <source>Đã chép lệnh</source>
        <translation>명령을 복사했습니다</translation>
    </message>
    <message>
        <source>Sao chép lệnh sudo</source>
        <translation>sudo 명령 복사</translation>
    </message>
    <message>
        <source>SSH agent — git/ssh cần để dùng khoá.</source>
        <translation>SSH 에이전트 — git/ssh가 키를 사용하려면 필요합니다.</translation>
    </message>
    <message>
        <source>Cho phép truy cập không giám sát; tắt nếu không cần người khác điều khiển máy.</source>
        <translation>무인 접속을 허용합니다. 다른 사람이 이 컴퓨터를 제어할 필요가 없다면 끄십시오.</translation>
    </message>
    <message>
        <source>Chưa phân loại — tra tên trước khi tắt.</source>
        <translation>분류되지 않음 — 끄기 전에 이름을 찾아보십시오.</translation>
    </message>
    <message>
        <source>Chip</source>
        <translation>칩</translation>
    </message>
    <message>
        <source>%1 (%2 hiệu năng + %3 tiết kiệm)</source>
        <translation>%1(성능 %2 + 효율 %3)</translation>
    </message>
    <message>
        <source>Nhân CPU</source>
        <translation>CPU 코어</translation>
    </message>
    <message>
        <source>Bộ nhớ</source>
        <translation>메모리</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>모델</translation>
    </message>
    <message>
        <source>Hệ điều hành</source>
        <translation>운영 체제</translation>
    </message>
    <message>
        <source>Màn hình</source>
        <translation>디스플레이</translation>
    </message>
    <message>
        <source>Đang sạc</source>
        <translation>충전 중</translation>
    </message>
    <message>
        <source>Cắm sạc, không sạc</source>
        <translation>전원 연결됨, 충전 안 함</translation>
    </message>
    <message>
        <source>Dùng pin</source>
        <translation>배터리 사용 중</translation>
    </message>
    <message>
        <source>Trạng thái</source>
        <translation>상태</translation>
    </message>
    <message>
        <source>Số lần sạc</source>
        <translation>충전 횟수</translation>
    </message>
    <message>
        <source>Dung lượng tối đa</source>
        <translation>최대 용량</translation>
    </message>
    <message>
        <source>%1%</source>
        <translation>%1%</translation>
    </message>
    <message>
        <source>Bình thường</source>
        <translation>정상</translation>
    </message>
    <message>
        <source>Hơi nóng</source>
        <translation>따뜻함</translation>
    </message>
    <message>
        <source>Nóng</source>
        <translation>뜨거움</translation>
    </message>
    <message>
        <source>Rất nóng</source>
        <translation>매우 뜨거움</translation>
    </message>
    <message>
        <source>Nguy cấp</source>
        <translation>위험</translation>
    </message>
    <message>
        <source>Cảnh báo</source>
        <translation>경고</translation>
    </message>
    <message>
        <source>Đã hơn 1 tuần chưa khởi động lại — nên restart để giải phóng bộ nhớ và áp dụng cập nhật.</source>
        <translation>일주일 넘게 다시 시작하지 않았습니다 — 다시 시작하여 메모리를 확보하고 업데이트를 적용하십시오.</translation>
    </message>
    <message>
        <source>Ổn — không cần khởi động lại.</source>
        <translation>양호 — 다시 시작할 필요가 없습니다.</translation>
    </message>
    <message>
        <source> Restart cũng giải phóng %1 swap trên ổ.</source>
        <translation> 다시 시작하면 디스크의 스왑 %1도 확보됩니다.</translation>
    </message>
    <message>
        <source>Swap đang chiếm %1 trên ổ — khởi động lại để giải phóng.</source>
        <translation>스왑이 디스크에서 %1을(를) 차지합니다 — 다시 시작하면 확보됩니다.</translation>
    </message>
    <message>
        <source>%1 ngày %2 giờ</source>
        <translation>%1일 %2시간</translation>
    </message>
    <message>
        <source>%1 giờ %2 phút</source>
        <translation>%1시간 %2분</translation>
    </message>
    <message>
        <source>%1 phút</source>
        <translation>%1분</translation>
    </message>
    <message>
        <source>trống / %1</source>
        <translation>여유 / %1</translation>
    </message>
    <message>
        <source>ÁP LỰC: %1</source>
        <translation>압박: %1</translation>
    </message>
    <message>
        <source>Swap: %1 trên ổ · đang dùng %2</source>
        <translation>스왑: 디스크 %1 · 사용 중 %2</translation>
    </message>
    <message>
        <source>Swap lớn: RAM thiếu nên macOS ghi ra ổ. Không xoá tay được — khởi động lại máy để giải phóng, hoặc thoát ứng dụng nặng ở %1 → %2.</source>
        <translation>스왑이 큽니다: 메모리가 부족하여 Linux가 디스크에 기록했습니다. 직접 삭제할 수 없습니다 — 컴퓨터를 다시 시작하여 확보하거나, %1 → %2에서 무거운 앱을 종료하십시오.</translation>
    </message>
    <message>
        <source>Cần giải phóng RAM: thoát ứng dụng ở trang %1 → %2.</source>
        <translation>메모리를 확보하려면 %1 페이지 → %2에서 앱을 종료하십시오.</translation>
    </message>
    <message>
        <source>Rảnh %1%</source>
        <translation>유휴 %1%</translation>
    </message>
    <message>
        <source>Load trung bình: %1 · %2 · %3 (1/5/15 phút, %4 lõi)</source>
        <translation>평균 부하: %1 · %2 · %3(1/5/15분, 코어 %4개)</translation>
    </message>
    <message>
        <source>NHIỆT: %1</source>
        <translation>온도: %1</translation>
    </message>
    <message>
        <source>Không đọc được cảm biến — hiện trạng thái nhiệt của macOS.</source>
        <translation>센서를 읽을 수 없습니다 — 시스템의 온도 상태를 표시합니다.</translation>
    </message>
    <message>
        <source>Nhiệt độ = cao nhất các cảm biến lõi CPU. Xanh &lt;80°C · vàng 80–90 · đỏ ≥90. macOS: %1.</source>
        <translation>온도 = CPU 코어 센서 중 가장 높은 값. 녹색 &lt;80°C · 노란색 80–90 · 빨간색 ≥90. 시스템: %1.</translation>
    </message>
    <message>
        <source>Đang dọn…</source>
        <translation>비우는 중…</translation>
    </message>
    <message>
        <source>Chưa đọc đầy đủ</source>
        <translation>전부 읽지 못함</translation>
    </message>
    <message>
        <source>Đang tính…</source>
        <translation>측정하는 중…</translation>
    </message>
    <message>
        <source>Trống</source>
        <translation>비어 있음</translation>
    </message>
    <message>
        <source>%1 dùng · %2 trống</source>
        <translation>사용 %1 · 여유 %2</translation>
    </message>
    <message>
        <source>Không tháo được %1: %2 (có app đang dùng ổ?)</source>
        <translation>%1을(를) 꺼낼 수 없습니다: %2(앱이 드라이브를 사용하고 있지 않습니까?)</translation>
    </message>
    <message>
        <source>Đã tháo %1.</source>
        <translation>%1을(를) 꺼냈습니다.</translation>
    </message>
    <message>
        <source>Ổ đĩa sắp đầy</source>
        <translation>디스크가 거의 가득 참</translation>
    </message>
    <message>
        <source>Ổ đĩa còn ít chỗ</source>
        <translation>디스크 공간 부족</translation>
    </message>
    <message>
        <source>%1 còn %2 trống (%3%). Bấm để mở Dọn dẹp.</source>
        <translation>%1의 여유 공간이 %2(%3%) 남았습니다. 클릭하면 정리를 엽니다.</translation>
    </message>
    <message>
        <source>Đã đến lúc dọn Thùng rác!</source>
        <translation>휴지통을 비울 때입니다!</translation>
    </message>
    <message>
        <source>Thùng rác đang chiếm %1, vượt giới hạn %2 GB bạn đặt.</source>
        <translation>휴지통이 %1을(를) 차지하여 설정한 한도 %2 GB를 넘었습니다.</translation>
    </message>
    <message>
        <source>Đã lâu chưa kiểm tra ổ đĩa</source>
        <translation>한동안 디스크를 확인하지 않음</translation>
    </message>
    <message>
        <source>Lần quét gần nhất cách đây %1 ngày. Bấm để xem dung lượng tăng ở đâu.</source>
        <translation>마지막 검사는 %1일 전입니다. 클릭하면 어디에서 공간이 늘었는지 볼 수 있습니다.</translation>
    </message>
    <message>
        <source>CPU rất nóng</source>
        <translation>CPU가 매우 뜨거움</translation>
    </message>
    <message>
        <source>CPU nóng</source>
        <translation>CPU가 뜨거움</translation>
    </message>
    <message>
        <source>Nhiệt độ CPU %1°C. Bấm để xem ứng dụng dùng nhiều tài nguyên.</source>
        <translation>CPU 온도 %1°C. 클릭하면 리소스를 가장 많이 쓰는 앱을 볼 수 있습니다.</translation>
    </message>
    <message>
        <source>%1 còn %2 trống / %3.</source>
        <translation>%1의 여유 공간: %3 중 %2.</translation>
    </message>
    <message>
        <source>Thoát %1?</source>
        <translation>%1을(를) 종료하시겠습니까?</translation>
    </message>
    <message>
        <source>Xoá VĨNH VIỄN nội dung:
</source>
        <translation>다음 항목의 내용을 영구 삭제합니다:
</translation>
    </message>
    <message>
        <source>
Không lấy lại được.</source>
        <translation>
이 작업은 되돌릴 수 없습니다.</translation>
    </message>
    <message>
        <source>Xoá vĩnh viễn</source>
        <translation>영구 삭제</translation>
    </message>
    <message>
        <source>Tháo %1?</source>
        <translation>%1을(를) 꺼내시겠습니까?</translation>
    </message>
    <message>
        <source>%1 trống / %2</source>
        <translation>여유 %1 / %2</translation>
    </message>
    <message>
        <source>%1 trống · áp lực %2</source>
        <translation>여유 %1 · 압박 %2</translation>
    </message>
    <message>
        <source>Swap %1 trên ổ — restart để giải phóng</source>
        <translation>디스크의 스왑 %1 — 다시 시작하면 확보됨</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>%1% tải</source>
        <translation>부하 %1%</translation>
    </message>
    <message>
        <source> — nên khởi động lại</source>
        <translation> — 다시 시작 권장</translation>
    </message>
    <message>
        <source>↓ %1   ↑ %2</source>
        <translation>↓ %1   ↑ %2</translation>
    </message>
    <message>
        <source>Chưa quét rác</source>
        <translation>아직 검사하지 않음</translation>
    </message>
    <message>
        <source>Dọn tới %1 rác an toàn</source>
        <translation>정리할 수 있는 안전한 정크 최대 %1</translation>
    </message>
    <message>
        <source>
---
Tạo bởi Vantrel. Mức AN TOÀN: xoá nội dung vĩnh viễn; CÂN NHẮC: chỉ chuyển vào Thùng rác; KHÔNG XOÁ: khoá.
</source>
        <translation>
---
Vantrel에서 만듦. 안전 수준: 내용을 영구 삭제, 검토 필요: 휴지통으로 이동만, 삭제 금지: 잠김.
</translation>
    </message>
    <message>
        <source># Báo cáo Vantrel — %1

</source>
        <translation># Vantrel 보고서 — %1

</translation>
    </message>
    <message>
        <source>## Ổ đĩa

- %1: %2 dùng / %3, trống %4
</source>
        <translation>## 디스크

- %1: 사용 %2 / %3, 여유 %4
</translation>
    </message>
    <message>
        <source>- Cập nhật dung lượng: %1
</source>
        <translation>- 공간 업데이트: %1
</translation>
    </message>
    <message>
        <source>Chưa đo</source>
        <translation>측정 안 함</translation>
    </message>
    <message>
        <source>- Các phần dưới được thu thập ở những thời điểm riêng, không phải một ảnh chụp đồng thời.
</source>
        <translation>- 아래 섹션은 한 번의 스냅숏이 아니라 서로 다른 시점에 수집되었습니다.
</translation>
    </message>
    <message>
        <source>- Thay đổi dung lượng trống %1 ngày: %2%3
</source>
        <translation>- %1일 동안의 여유 공간 변화: %2%3
</translation>
    </message>
    <message>
        <source>- %1 (%2): trống %3 / %4
</source>
        <translation>- %1(%2): 여유 %3 / %4
</translation>
    </message>
    <message>
        <source>
## Phân loại theo quy tắc</source>
        <translation>
## 규칙별 분류</translation>
    </message>
    <message>
        <source> (chưa quét)</source>
        <translation> (검사 안 함)</translation>
    </message>
    <message>
        <source> (quét %1, ngưỡng ≥ %2 MB)</source>
        <translation> (%1 검사, 기준값 ≥ %2 MB)</translation>
    </message>
    <message>
        <source>

| Mức | Tổng |
|---|---|
</source>
        <translation>

| 수준 | 합계 |
|---|---|
</translation>
    </message>
    <message>
        <source>Chưa quét</source>
        <translation>검사 안 함</translation>
    </message>
    <message>
        <source>
### %1

| Đường dẫn | Dung lượng | Lý do |
|---|---|---|
</source>
        <translation>
### %1

| 경로 | 크기 | 이유 |
|---|---|---|
</translation>
    </message>
    <message>
        <source> (còn sót?)</source>
        <translation> (잔여 데이터?)</translation>
    </message>
    <message>
        <source>
## Tệp lớn
</source>
        <translation>
## 큰 파일
</translation>
    </message>
    <message>
        <source>Đang quét lại; phần dưới là kết quả trước đó nếu có.
</source>
        <translation>다시 검사하는 중입니다. 아래는 이전 결과입니다(있는 경우).
</translation>
    </message>
    <message>
        <source>Quét thất bại, chưa có kết quả mới.
</source>
        <translation>검사에 실패했습니다. 아직 새 결과가 없습니다.
</translation>
    </message>
    <message>
        <source>Chưa quét.
</source>
        <translation>검사 안 함.
</translation>
    </message>
    <message>
        <source>Quét: %1 · ngưỡng ≥ %2 MB · trong thư mục cá nhân, bỏ ~/Library.
</source>
        <translation>검사: %1 · 기준값 ≥ %2 MB · 홈 폴더 안, 휴지통 제외.
</translation>
    </message>
    <message>
        <source>Quét chưa đầy đủ; một số thư mục có thể thiếu quyền đọc.
</source>
        <translation>불완전한 검사입니다. 일부 폴더에 읽기 권한이 없을 수 있습니다.
</translation>
    </message>
    <message>
        <source>Không tìm thấy tệp trong phạm vi quét này.
</source>
        <translation>이 검사에서 찾은 파일이 없습니다.
</translation>
    </message>
    <message>
        <source>Top 20 của kết quả quét, không áp dụng bộ lọc đang xem.

| Tệp | Dung lượng | Mở cuối |
|---|---|---|
</source>
        <translation>검사 결과 상위 20개(보기 필터는 적용하지 않음).

| 파일 | 크기 | 마지막 사용 |
|---|---|---|
</translation>
    </message>
    <message>
        <source>
## Ứng dụng
</source>
        <translation>
## 앱
</translation>
    </message>
    <message>
        <source>Đang đọc lại; phần dưới là kết quả trước đó nếu có.
</source>
        <translation>다시 읽는 중입니다. 아래는 이전 결과입니다(있는 경우).
</translation>
    </message>
    <message>
        <source>Chưa đọc danh sách.
</source>
        <translation>목록을 아직 읽지 않았습니다.
</translation>
    </message>
    <message>
        <source>Đọc danh sách: %1. Bao gồm kết quả trên mọi ổ đã đọc, không áp dụng bộ lọc giao diện.
</source>
        <translation>목록 읽음: %1. 읽은 모든 드라이브의 결과를 포함하며, 보기 필터는 적용하지 않았습니다.
</translation>
    </message>
    <message>
        <source>- Một số dung lượng chưa đo đầy đủ; tổng có thể thiếu.
</source>
        <translation>- 일부 크기는 전부 측정되지 않아 합계가 실제보다 작을 수 있습니다.
</translation>
    </message>
    <message>
        <source>
## Giỏ chờ xoá (%1)

</source>
        <translation>
## 삭제 바구니(%1)

</translation>
    </message>
    <message>
        <source>Đọc được</source>
        <translation>읽을 수 있음</translation>
    </message>
    <message>
        <source>Chưa đọc được hoặc không tồn tại</source>
        <translation>아직 읽을 수 없거나 존재하지 않음</translation>
    </message>
    <message>
        <source>Xem Thùng rác…</source>
        <translation>휴지통 보기…</translation>
    </message>
    <message>
        <source>Bỏ qua</source>
        <translation>무시</translation>
    </message>
    <message>
        <source>Đang xử lý dữ liệu</source>
        <translation>데이터 처리 중</translation>
    </message>
    <message>
        <source>Hãy đợi tác vụ hoàn tất trước khi thoát Vantrel.</source>
        <translation>Vantrel을 종료하기 전에 작업이 끝날 때까지 기다리십시오.</translation>
    </message>
    <message>
        <source>Ngôn ngữ</source>
        <translation>언어</translation>
    </message>
    <message>
        <source>Theo hệ thống</source>
        <translation>시스템 설정 따르기</translation>
    </message>
    <message>
        <source>Áp dụng khi mở lại app</source>
        <translation>앱을 다시 열면 적용됩니다</translation>
    </message>
    <message>
        <source>Thư mục cha</source>
        <translation>상위 폴더</translation>
    </message>
    <message>
        <source>Làm mới</source>
        <translation>새로 고침</translation>
    </message>
    <message>
        <source>Không có trình quản lý tệp nào mở được %1.</source>
        <translation>%1을(를) 표시할 수 있는 파일 관리자가 없습니다.</translation>
    </message>
    <message>
        <source>Cảnh báo nền (menu bar)</source>
        <translation>백그라운드 알림(시스템 트레이)</translation>
    </message>
    <message>
        <source>Kiểm tra 60 giây/lần</source>
        <translation>60초마다 확인</translation>
    </message>
    <message>
        <source>Thông báo đang bị macOS chặn</source>
        <translation>데스크톱에서 알림을 차단했습니다</translation>
    </message>
    <message>
        <source>Các tuỳ chọn bên dưới vẫn được lưu. Cho phép Vantrel gửi thông báo trong Cài đặt hệ thống để nhận cảnh báo.</source>
        <translation>아래 옵션은 계속 저장됩니다. 알림을 받으려면 데스크톱의 알림 설정에서 Vantrel의 알림을 허용하십시오.</translation>
    </message>
    <message>
        <source>Cho phép thông báo để nhận cảnh báo ổ đầy và lời nhắc bạn đã bật. Bạn có thể đổi lựa chọn bất cứ lúc nào.</source>
        <translation>켜 둔 디스크 가득 참 알림과 미리 알림을 받으려면 알림을 허용하십시오. 언제든지 변경할 수 있습니다.</translation>
    </message>
    <message>
        <source>Cho phép thông báo…</source>
        <translation>알림 허용…</translation>
    </message>
    <message>
        <source>Đã cho phép thông báo</source>
        <translation>알림 허용됨</translation>
    </message>
    <message>
        <source>Ổ đĩa đã đầy</source>
        <translation>디스크 가득 참</translation>
    </message>
    <message>
        <source>Cảnh báo khi trống &lt; %1%</source>
        <translation>여유 공간 &lt; %1%이면 경고</translation>
    </message>
    <message>
        <source>Nghiêm trọng khi &lt; %1%</source>
        <translation>&lt; %1%이면 위험</translation>
    </message>
    <message>
        <source>hoặc &lt; %1 GB</source>
        <translation>또는 &lt; %1 GB</translation>
    </message>
    <message>
        <source>Nhắc quét lại khi đã lâu chưa kiểm tra</source>
        <translation>한동안 검사하지 않으면 다시 검사하도록 알림</translation>
    </message>
    <message>
        <source>Sau %1 ngày</source>
        <translation>%1일 후</translation>
    </message>
    <message>
        <source>Thùng rác quá đầy (kiểm tra 5 phút/lần)</source>
        <translation>휴지통이 너무 큼(5분마다 확인)</translation>
    </message>
    <message>
        <source>Báo khi Thùng rác &gt; %1 GB</source>
        <translation>휴지통 &gt; %1 GB이면 알림</translation>
    </message>
    <message>
        <source>Nhiệt độ CPU (báo khi 3 lần đọc liên tiếp vượt ngưỡng, im 30 phút trừ khi lên đỏ)</source>
        <translation>CPU 온도(기준값을 넘는 측정이 3번 연속되면 알리고, 빨간색이 되지 않는 한 30분 동안 조용히 있음)</translation>
    </message>
    <message>
        <source>Cảnh báo ≥ %1°C</source>
        <translation>경고 ≥ %1°C</translation>
    </message>
    <message>
        <source>Nghiêm trọng ≥ %1°C</source>
        <translation>위험 ≥ %1°C</translation>
    </message>
    <message>
        <source>Mở cùng máy</source>
        <translation>로그인 시 열기</translation>
    </message>
    <message>
        <source>Không đặt được (app ký ad-hoc có thể bị chặn): %1</source>
        <translation>변경할 수 없습니다(임시 서명된 앱은 차단될 수 있음): %1</translation>
    </message>
    <message>
        <source>Đã bật mở cùng máy.</source>
        <translation>로그인 시 열기가 켜져 있습니다.</translation>
    </message>
    <message>
        <source>Đã tắt (hoặc chờ duyệt trong System Settings → Login Items).</source>
        <translation>꺼져 있습니다(또는 아직 자동 시작 목록에 없음).</translation>
    </message>
    <message>
        <source>Chế độ:</source>
        <translation>모드:</translation>
    </message>
    <message>
        <source>Đơn giản</source>
        <translation>간단</translation>
    </message>
    <message>
        <source>Chuyên sâu</source>
        <translation>상세</translation>
    </message>
    <message>
        <source>Đơn giản: không tự quét khi mở app. Chuyên sâu: quét toàn bộ lần đầu và hiện đủ công cụ.</source>
        <translation>간단: 앱을 열 때 자동으로 검사하지 않습니다. 상세: 처음에 전체 검사를 하고 모든 도구를 표시합니다.</translation>
    </message>
    <message>
        <source>Bản đồ dung lượng:</source>
        <translation>공간 맵:</translation>
    </message>
    <message>
        <source>Biểu đồ vòng</source>
        <translation>링 차트</translation>
    </message>
    <message>
        <source>Dạng ô (treemap)</source>
        <translation>트리맵</translation>
    </message>
    <message>
        <source>Ngôn ngữ:</source>
        <translation>언어:</translation>
    </message>
    <message>
        <source>Ngôn ngữ đã chọn sẽ áp dụng khi mở lại Vantrel.</source>
        <translation>선택한 언어는 Vantrel을 다시 열면 적용됩니다.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Ngôn ngữ sẽ áp dụng khi mở lại app</source>
        <translation>앱을 다시 열면 언어가 적용됩니다</translation>
    </message>
    <message>
        <source>Đang xử lý dữ liệu. Hãy đợi tác vụ hoàn tất trước khi khởi động lại Vantrel.</source>
        <translation>데이터를 처리하는 중입니다. Vantrel을 다시 시작하기 전에 작업이 끝날 때까지 기다리십시오.</translation>
    </message>
    <message>
        <source>Khởi động lại Vantrel để đổi ngôn ngữ?</source>
        <translation>언어를 바꾸기 위해 Vantrel을 다시 시작하시겠습니까?</translation>
    </message>
    <message>
        <source>Khởi động lại</source>
        <translation>다시 시작</translation>
    </message>
    <message>
        <source>Kiểm tra quyền truy cập</source>
        <translation>접근 권한 확인</translation>
    </message>
    <message>
        <source>Kết quả dưới đây chỉ áp dụng cho các thư mục được thử đọc. macOS có thể bảo vệ riêng Mail, Safari và dữ liệu ứng dụng khác.</source>
        <translation>아래 결과는 시도한 폴더, 즉 홈 폴더, 공유 캐시(~/.cache), 휴지통(~/.local/share/Trash)에만 해당합니다. 다른 폴더에는 별도의 권한이 설정되어 있을 수 있습니다.</translation>
    </message>
    <message>
        <source>Đang kiểm tra…</source>
        <translation>확인하는 중…</translation>
    </message>
    <message>
        <source>Kiểm tra lại</source>
        <translation>다시 확인</translation>
    </message>
    <message>
        <source>Cấp quyền chỉ cho phép kiểm tra; không tự xoá tệp. Sau khi đổi quyền trong macOS, có thể cần mở lại ứng dụng.</source>
        <translation>확인은 읽기만 하며 아무것도 삭제하지 않습니다. 폴더 권한을 변경한 후에는 ‘다시 확인’을 누르십시오.</translation>
    </message>
    <message>
        <source>Vantrel không thu thập, không lưu trữ ngoài máy và không chia sẻ dữ liệu cá nhân của bạn.

• Ứng dụng chỉ dùng Internet để kiểm tra bản cập nhật mới. Bạn có thể tắt trong Cài đặt → Chung; khi tắt, ứng dụng không kết nối Internet. Không có phân tích (analytics), quảng cáo hay SDK bên thứ ba.
• Việc quét thư mục, tính dung lượng và gợi ý dọn dẹp chạy hoàn toàn trên máy của bạn, chỉ trong thư mục bạn đã cấp quyền.
• Dữ liệu duy nhất app lưu là lịch sử dung lượng trống của ổ đĩa (thời điểm, dung lượng trống/tổng) và tuỳ chọn giao diện, lưu cục bộ trong vùng dữ liệu riêng của app. Gỡ app sẽ xoá các dữ liệu này.
• Tệp chỉ bị xoá hoặc chuyển vào Thùng rác khi bạn xác nhận. Quyền truy cập thư mục có thể thu hồi bất cứ lúc nào trong System Settings.</source>
        <translation>Vantrel은 개인 데이터를 수집하거나, 컴퓨터 밖에 저장하거나, 공유하지 않습니다.

• 이 Vantrel 빌드는 인터넷에 전혀 연결하지 않습니다. 업데이트를 확인하지 않으며 분석, 광고, 타사 SDK도 없습니다.
• 폴더 검사, 크기 측정, 정리 제안은 모두 컴퓨터 안에서, 사용자 계정이 읽을 수 있는 폴더에서만 이루어집니다.
• 앱이 컴퓨터에 저장하는 내용: 디스크 여유 공간 기록(시간, 여유/전체 공간)과 검사 기록(검사할 때마다 몇몇 개인 폴더의 크기)은 ~/.local/share/Vantrel에, 기본 설정과 삭제 바구니 항목의 경로, 폴더를 외장 드라이브로 옮길 때 남겨 둔 백업의 경로는 ~/.config/Vantrel/Vantrel.ini에 저장됩니다. 앱을 제거해도 이 파일들은 삭제되지 않으며, 직접 삭제할 수 있습니다.
• 파일은 사용자가 확인할 때만 삭제되거나 휴지통으로 이동됩니다. 폴더 읽기는 파일 권한을 따르며, 권한은 언제든지 변경할 수 있습니다.</translation>
    </message>
    <message>
        <source>Chính sách riêng tư</source>
        <translation>개인정보 처리방침</translation>
    </message>
    <message>
        <source>Mở trang web</source>
        <translation>웹사이트 열기</translation>
    </message>
    <message>
        <source>Đóng</source>
        <translation>닫기</translation>
    </message>
    <message>
        <source>Cài đặt</source>
        <translation>설정</translation>
    </message>
    <message>
        <source>Chung</source>
        <translation>일반</translation>
    </message>
    <message>
        <source>Thông báo</source>
        <translation>알림</translation>
    </message>
    <message>
        <source>Quyền truy cập</source>
        <translation>접근 권한</translation>
    </message>
    <message>
        <source>Riêng tư</source>
        <translation>개인정보</translation>
    </message>
    <message>
        <source>Mạng</source>
        <translation>네트워크</translation>
    </message>
    <message>
        <source>Dọn Thùng rác</source>
        <translation>휴지통 비우기</translation>
    </message>
    <message>
        <source>Thiết bị kết nối</source>
        <translation>연결된 장치</translation>
    </message>
    <message>
        <source>Mở Vantrel</source>
        <translation>Vantrel 열기</translation>
    </message>
    <message>
        <source>Cài đặt cảnh báo</source>
        <translation>알림 설정</translation>
    </message>
    <message>
        <source>Thoát hẳn</source>
        <translation>완전히 종료</translation>
    </message>
    <message>
        <source>Tự động kiểm tra cập nhật</source>
        <translation>자동으로 업데이트 확인</translation>
    </message>
    <message>
        <source>Vantrel chỉ dùng Internet để kiểm tra bản cập nhật mới. Tắt tuỳ chọn này, ứng dụng sẽ không kết nối Internet.</source>
        <translation>Vantrel은 새 업데이트를 확인할 때만 인터넷을 사용합니다. 이 옵션을 끄면 앱이 인터넷에 연결하지 않습니다.</translation>
    </message>
    <message>
        <source>Kiểm tra cập nhật…</source>
        <translation>업데이트 확인…</translation>
    </message>
    <message>
        <source>Quay lại</source>
        <translation>뒤로</translation>
    </message>
    <message>
        <source>CHƯA XÁC ĐỊNH</source>
        <translation>미확인</translation>
    </message>
    <message>
        <source>TẠM KHOÁ</source>
        <translation>잠시 잠김</translation>
    </message>
    <message>
        <source>Đang được dùng — chưa thể chọn.</source>
        <translation>사용 중 — 아직 선택할 수 없습니다.</translation>
    </message>
    <message>
        <source>Vì sao nhóm này được xếp như vậy:</source>
        <translation>이 그룹이 이렇게 분류된 이유:</translation>
    </message>
    <message>
        <source>Backup đang giữ trên ổ chính</source>
        <translation>주 디스크에 보관한 백업</translation>
    </message>
    <message>
        <source>Chưa giải phóng dung lượng; giữ backup cho tới khi đã dùng thử ứng dụng.</source>
        <translation>아직 공간이 확보되지 않았습니다. 앱을 사용해 볼 때까지 백업을 보관하십시오.</translation>
    </message>
    <message>
        <source>Mở backup</source>
        <translation>백업 보기</translation>
    </message>
    <message>
        <source>Mở bản sao</source>
        <translation>사본 보기</translation>
    </message>
    <message>
        <source>Dọn backup…</source>
        <translation>백업 정리…</translation>
    </message>
    <message>
        <source>Kết quả</source>
        <translation>결과</translation>
    </message>
    <message>
        <source>Không có thông tin kết quả.</source>
        <translation>결과 정보가 없습니다.</translation>
    </message>
    <message>
        <source>Xong</source>
        <translation>완료</translation>
    </message>
    <message>
        <source>Chọn tất cả được phép</source>
        <translation>허용된 항목 모두 선택</translation>
    </message>
    <message>
        <source>Bỏ chọn</source>
        <translation>선택 해제</translation>
    </message>
    <message>
        <source>Chưa có gì bị xoá. Trước khi xoá luôn có danh sách chính xác các mục để xem lại và xác nhận.</source>
        <translation>아무것도 삭제하지 않았습니다. 삭제하기 전에는 항상 검토하고 확인할 정확한 항목 목록이 표시됩니다.</translation>
    </message>
    <message>
        <source>Xoá vĩnh viễn các mục bạn đã bỏ vào Thùng rác; không thể tạo lại hoặc khôi phục từ Thùng rác.</source>
        <translation>휴지통에 넣은 항목을 영구 삭제합니다. 다시 생성하거나 휴지통에서 복원할 수 없습니다.</translation>
    </message>
    <message>
        <source>Xem và chọn</source>
        <translation>검토 후 선택</translation>
    </message>
    <message>
        <source>Dữ liệu được bảo vệ</source>
        <translation>보호된 데이터</translation>
    </message>
    <message>
        <source>Chưa kiểm tra được</source>
        <translation>아직 확인할 수 없음</translation>
    </message>
    <message>
        <source>Lần tìm này không thấy mục nào. Điều đó chưa đủ để kết luận máy sạch, vì có thể một số thư mục chưa được cấp quyền đọc.</source>
        <translation>이번 검색에서 찾은 항목이 없습니다. 일부 폴더에 읽기 권한이 허용되지 않았을 수 있으므로 컴퓨터가 깨끗하다고 단정할 수는 없습니다.</translation>
    </message>
    <message>
        <source>Không có mục nào</source>
        <translation>항목 없음</translation>
    </message>
    <message>
        <source>• %1 (%2) — %3</source>
        <translation>• %1(%2) — %3</translation>
    </message>
    <message>
        <source>Bộ nhớ đệm, nhật ký và dữ liệu tạm mà macOS hoặc ứng dụng tự tạo lại khi cần.</source>
        <translation>필요할 때 시스템이나 앱이 스스로 다시 만드는 캐시, 로그, 임시 데이터입니다.</translation>
    </message>
    <message>
        <source>Xoá xong không mất tài liệu cá nhân, nhưng ứng dụng có thể chậm hơn một lần đầu khi tạo lại. Nội dung bị xoá vĩnh viễn, không lấy lại từ Thùng rác.</source>
        <translation>삭제해도 개인 문서는 사라지지 않지만, 다시 만드는 동안 앱이 한 번 느려질 수 있습니다. 내용은 영구 삭제되며 휴지통에서 복원할 수 없습니다.</translation>
    </message>
    <message>
        <source>Cần xem lại</source>
        <translation>검토 필요</translation>
    </message>
    <message>
        <source>Dữ liệu có thể còn hữu ích, ví dụ bản sao lưu thiết bị hoặc dữ liệu công cụ lập trình.</source>
        <translation>기기 백업이나 개발 도구 데이터처럼 아직 쓸모가 있을 수 있는 데이터입니다.</translation>
    </message>
    <message>
        <source>Chỉ chuyển vào Thùng rác, có thể lấy lại. Nên xem từng mục trước khi quyết định.</source>
        <translation>휴지통으로 옮기기만 하므로 복원할 수 있습니다. 결정하기 전에 항목마다 검토하십시오.</translation>
    </message>
    <message>
        <source>Được bảo vệ</source>
        <translation>보호됨</translation>
    </message>
    <message>
        <source>Dữ liệu hệ thống hoặc ứng dụng cần để hoạt động.</source>
        <translation>시스템이나 앱이 작동하는 데 필요한 데이터입니다.</translation>
    </message>
    <message>
        <source>Vantrel không cho xoá các mục này.</source>
        <translation>Vantrel은 이 항목들의 삭제를 허용하지 않습니다.</translation>
    </message>
    <message>
        <source>Xem danh sách</source>
        <translation>목록 보기</translation>
    </message>
    <message>
        <source>Ẩn lý do</source>
        <translation>이유 숨기기</translation>
    </message>
    <message>
        <source>Vì sao?</source>
        <translation>이유는?</translation>
    </message>
    <message>
        <source>Ổ đĩa còn %1 trống</source>
        <translation>디스크 여유 공간 %1</translation>
    </message>
    <message>
        <source>Đã dùng %1 trên tổng %2.</source>
        <translation>%2 중 %1 사용.</translation>
    </message>
    <message>
        <source>Đang tìm…</source>
        <translation>검색하는 중…</translation>
    </message>
    <message>
        <source>Tìm lại</source>
        <translation>다시 검색</translation>
    </message>
    <message>
        <source>Tìm những gì đang chiếm chỗ</source>
        <translation>공간을 차지하는 항목 찾기</translation>
    </message>
    <message>
        <source>Đã thấy %1 có thể tạo lại, đang tìm tiếp…</source>
        <translation>다시 생성 가능한 %1을(를) 찾았습니다. 계속 검색하는 중…</translation>
    </message>
    <message>
        <source>Việc này chỉ đọc dung lượng, chưa xoá gì.</source>
        <translation>크기만 읽으며, 아무것도 삭제하지 않습니다.</translation>
    </message>
    <message>
        <source>Chỉ để xem. Vantrel không cho xoá các mục này.</source>
        <translation>보기 전용입니다. Vantrel은 이 항목들의 삭제를 허용하지 않습니다.</translation>
    </message>
    <message>
        <source>Chọn các mục muốn xử lý. Chưa mục nào được chọn sẵn.</source>
        <translation>처리할 항목을 선택하십시오. 미리 선택된 항목은 없습니다.</translation>
    </message>
    <message>
        <source>Chọn mục để tiếp tục</source>
        <translation>계속하려면 항목을 선택하십시오</translation>
    </message>
    <message>
        <source>Các mục dưới đây được chuyển vào Thùng rác và có thể lấy lại. Dung lượng chỉ được giải phóng khi dọn Thùng rác.</source>
        <translation>아래 항목은 휴지통으로 이동되며 복원할 수 있습니다. 휴지통을 비워야 공간이 확보됩니다.</translation>
    </message>
    <message>
        <source>Nội dung Thùng rác đã chọn sẽ bị xoá vĩnh viễn. Không khôi phục được từ Thùng rác.</source>
        <translation>선택한 휴지통의 내용이 영구 삭제됩니다. 휴지통에서 복원할 수 없습니다.</translation>
    </message>
    <message>
        <source>Nội dung các mục dưới đây sẽ bị xoá vĩnh viễn và không lấy lại được từ Thùng rác. Chính các thư mục này vẫn được giữ, ứng dụng sẽ tạo lại nội dung khi cần.</source>
        <translation>아래 항목의 내용은 영구 삭제되며 휴지통에서 복원할 수 없습니다. 폴더 자체는 남아 있으며, 필요할 때 앱이 내용을 다시 만듭니다.</translation>
    </message>
    <message>
        <source>Đã xoá vĩnh viễn ~%1 (đo lại sau khi xoá).</source>
        <translation>약 %1을(를) 영구 삭제했습니다(삭제 후 다시 측정).</translation>
    </message>
    <message>
        <source>Đã chuyển vào Thùng rác ~%1. Chỗ chỉ được giải phóng khi dọn Thùng rác.</source>
        <translation>약 %1을(를) 휴지통으로 옮겼습니다. 휴지통을 비워야 공간이 확보됩니다.</translation>
    </message>
    <message>
        <source>Không có mục nào được xử lý.</source>
        <translation>처리된 항목이 없습니다.</translation>
    </message>
    <message>
        <source>• %1</source>
        <translation>• %1</translation>
    </message>
    <message>
        <source>Dung lượng trống: %1 → %2 (%3). macOS có thể cập nhật chậm vài giây.</source>
        <translation>여유 공간: %1 → %2(%3). 시스템에 반영되기까지 몇 초 걸릴 수 있습니다.</translation>
    </message>
    <message>
        <source>Đang xoá %1…</source>
        <translation>%1 삭제 중…</translation>
    </message>
    <message>
        <source>Hiện trong Finder</source>
        <translation>파일 관리자에서 보기</translation>
    </message>
    <message>
        <source>Đã có trong giỏ</source>
        <translation>이미 바구니에 있음</translation>
    </message>
    <message>
        <source>Thêm vào giỏ chờ xoá</source>
        <translation>바구니에 추가</translation>
    </message>
    <message>
        <source>Xem nhanh</source>
        <translation>미리 보기</translation>
    </message>
    <message>
        <source>Giữ lại</source>
        <translation>남기기</translation>
    </message>
    <message>
        <source>Đổi thư mục…</source>
        <translation>폴더 변경…</translation>
    </message>
    <message>
        <source>Tệp ≥ %1 MB</source>
        <translation>%1 MB 이상인 파일</translation>
    </message>
    <message>
        <source>Dừng tìm</source>
        <translation>중지</translation>
    </message>
    <message>
        <source>Chỉ nhóm các tệp giống hệt nhau từng byte (so bằng SHA-256). Bỏ qua ~/Library, tệp ẩn và nội dung bên trong gói (.app, thư viện Ảnh).</source>
        <translation>바이트 단위로 완전히 같은 파일만 묶습니다(SHA-256으로 비교). 숨김 파일과 숨김 폴더는 건너뜁니다.</translation>
    </message>
    <message>
        <source>Chọn hết, giữ bản mới nhất</source>
        <translation>모두 선택, 최신 파일 남기기</translation>
    </message>
    <message>
        <source>Không tìm thấy tệp trùng lặp nào.</source>
        <translation>중복 파일을 찾지 못했습니다.</translation>
    </message>
    <message>
        <source>Tìm trùng lặp</source>
        <translation>중복 파일 찾기</translation>
    </message>
    <message>
        <source>Chuyển vào Thùng rác (%1)</source>
        <translation>휴지통으로 이동(%1)</translation>
    </message>
    <message>
        <source>Chọn một ứng dụng để xem tệp liên quan và gỡ sạch.</source>
        <translation>앱을 선택하면 관련 파일을 보고 깔끔하게 제거할 수 있습니다.</translation>
    </message>
    <message>
        <source>App của Apple được ẩn (không gỡ được).</source>
        <translation>시스템 앱은 숨겨져 있습니다(제거할 수 없음).</translation>
    </message>
    <message>
        <source>CÂN NHẮC · VÀO THÙNG RÁC</source>
        <translation>검토 필요 · 휴지통으로</translation>
    </message>
    <message>
        <source>Một số dung lượng chưa đo đầy đủ. Tổng hiển thị có thể thiếu.</source>
        <translation>일부 크기는 전부 측정되지 않았습니다. 표시된 합계가 실제보다 작을 수 있습니다.</translation>
    </message>
    <message>
        <source>Dữ liệu liên quan — tuỳ chọn</source>
        <translation>관련 데이터 — 선택 사항</translation>
    </message>
    <message>
        <source>Mặc định chỉ gỡ ứng dụng. Chọn thêm dữ liệu nếu bạn muốn bỏ cả cài đặt hoặc tài liệu trong app; có thể để lại để dùng khi cài lại.</source>
        <translation>기본적으로 앱만 제거합니다. 설정이나 문서도 지우려면 데이터도 선택하십시오. 다시 설치할 때를 위해 남겨 둘 수도 있습니다.</translation>
    </message>
    <message>
        <source>Không tìm thấy tệp liên quan.</source>
        <translation>관련 파일을 찾지 못했습니다.</translation>
    </message>
    <message>
        <source>Gỡ ứng dụng</source>
        <translation>제거</translation>
    </message>
    <message>
        <source>%1 · v%2</source>
        <translation>%1 · v%2</translation>
    </message>
    <message>
        <source>Ổ ngoài: %1 — gỡ app giải phóng ổ ngoài; tệp liên quan ~/Library vẫn nằm ở ổ chính</source>
        <translation>외장 드라이브: %1 — 제거하면 외장 드라이브의 공간이 확보되며, 홈 폴더의 관련 파일은 주 드라이브에 남습니다</translation>
    </message>
    <message>
        <source>Ổ chính: %1</source>
        <translation>주 드라이브: %1</translation>
    </message>
    <message>
        <source>TỆP LIÊN QUAN %1</source>
        <translation>관련 파일 %1</translation>
    </message>
    <message>
        <source>Gỡ = app + tệp đã chọn vào Thùng rác. Tổng ~%1</source>
        <translation>제거 = 앱 + 선택한 파일을 휴지통으로. 합계 약 %1</translation>
    </message>
    <message>
        <source>Đang đọc ứng dụng…</source>
        <translation>앱을 읽는 중…</translation>
    </message>
    <message>
        <source>Không có app nào quá 6 tháng chưa mở.</source>
        <translation>6개월 넘게 열지 않은 앱이 없습니다.</translation>
    </message>
    <message>
        <source>Không tìm thấy ứng dụng khớp bộ lọc. Hãy thử tên khác hoặc chọn tất cả ổ đĩa.</source>
        <translation>필터와 일치하는 앱이 없습니다. 다른 이름을 입력하거나 모든 드라이브를 선택하십시오.</translation>
    </message>
    <message>
        <source>ÍT DÙNG</source>
        <translation>거의 사용 안 함</translation>
    </message>
    <message>
        <source>Tìm theo tên / bundle id</source>
        <translation>이름 / 애플리케이션 ID로 검색</translation>
    </message>
    <message>
        <source>Đang xử lý…</source>
        <translation>작업 중…</translation>
    </message>
    <message>
        <source>Dừng chờ</source>
        <translation>기다리기 중단</translation>
    </message>
    <message>
        <source>Ổ:</source>
        <translation>드라이브:</translation>
    </message>
    <message>
        <source>Dữ liệu còn sót của app đã gỡ</source>
        <translation>제거한 앱이 남긴 데이터</translation>
    </message>
    <message>
        <source>Đoán theo tên/bundle id không khớp app nào đã cài — CÂN NHẮC, chỉ chuyển vào Thùng rác.</source>
        <translation>설치된 어떤 앱과도 일치하지 않는 이름/애플리케이션 ID로 추정했습니다 — 검토 필요, 휴지통으로 옮기기만 합니다.</translation>
    </message>
    <message>
        <source>Hiện mục &lt; 1 MB</source>
        <translation>1 MB 미만 항목 표시</translation>
    </message>
    <message>
        <source>Một số mục chưa đọc đầy đủ; dung lượng bằng 0 không được dùng để kết luận chúng rỗng.</source>
        <translation>일부 항목을 전부 읽지 못했습니다. 크기가 0이라고 해서 비어 있는 것은 아닙니다.</translation>
    </message>
    <message>
        <source>Hiện lựa chọn</source>
        <translation>선택한 항목 보기</translation>
    </message>
    <message>
        <source>Bỏ chọn tất cả</source>
        <translation>모두 선택 해제</translation>
    </message>
    <message>
        <source>Đang tìm dữ liệu còn sót…</source>
        <translation>잔여 데이터를 찾는 중…</translation>
    </message>
    <message>
        <source>Không có mục nào.</source>
        <translation>항목이 없습니다.</translation>
    </message>
    <message>
        <source>Phần cứng</source>
        <translation>하드웨어</translation>
    </message>
    <message>
        <source>Pin</source>
        <translation>배터리</translation>
    </message>
    <message>
        <source>tải</source>
        <translation>부하</translation>
    </message>
    <message>
        <source>3 phút gần nhất</source>
        <translation>최근 3분</translation>
    </message>
    <message>
        <source>Dùng nhiều CPU nhất</source>
        <translation>CPU 사용 상위</translation>
    </message>
    <message>
        <source>Ứng dụng / tiến trình</source>
        <translation>앱 / 프로세스</translation>
    </message>
    <message>
        <source>% CPU</source>
        <translation>% CPU</translation>
    </message>
    <message>
        <source>Đang đọc…</source>
        <translation>읽는 중…</translation>
    </message>
    <message>
        <source>% tính trên 1 lõi (có thể &gt;100% khi dùng nhiều lõi), gom helper theo app. Cập nhật 6 giây/lần.</source>
        <translation>코어 하나 기준 %(여러 코어를 쓰면 100%를 넘을 수 있음), 도우미 프로세스는 해당 앱으로 묶음. 6초마다 업데이트.</translation>
    </message>
    <message>
        <source>Bộ nhớ (RAM)</source>
        <translation>메모리(RAM)</translation>
    </message>
    <message>
        <source>Top app</source>
        <translation>상위 앱</translation>
    </message>
    <message>
        <source>Tải xuống</source>
        <translation>다운로드</translation>
    </message>
    <message>
        <source>Tải lên</source>
        <translation>업로드</translation>
    </message>
    <message>
        <source>Tính từ `netstat -ib` mỗi 2 giây, mọi giao diện trừ loopback. Không gọi mạng ra ngoài.</source>
        <translation>커널의 인터페이스 카운터(/sys/class/net)로 2초마다 계산하며, 루프백을 제외한 모든 인터페이스가 대상입니다. 외부 네트워크 호출은 없습니다.</translation>
    </message>
    <message>
        <source>Đo lại mỗi 30 giây khi trang đang mở</source>
        <translation>페이지가 열려 있는 동안 30초마다 다시 측정</translation>
    </message>
    <message>
        <source>Khởi động lại: menu Apple → Restart. App không tự restart máy.</source>
        <translation>다시 시작하려면: 데스크톱의 전원 메뉴 → 다시 시작. 앱이 컴퓨터를 직접 다시 시작하는 일은 없습니다.</translation>
    </message>
    <message>
        <source>Không có ổ tháo được nào.</source>
        <translation>이동식 드라이브가 없습니다.</translation>
    </message>
    <message>
        <source>Đóng các tệp đang mở trên ổ trước. Không tháo được nếu app còn dùng ổ.</source>
        <translation>먼저 드라이브에서 열려 있는 파일을 닫으십시오. 앱이 아직 사용 중이면 꺼낼 수 없습니다.</translation>
    </message>
    <message>
        <source>CHƯA PHÂN LOẠI</source>
        <translation>분류되지 않음</translation>
    </message>
    <message>
        <source>ĐANG CHẠY</source>
        <translation>실행 중</translation>
    </message>
    <message>
        <source>BẬT</source>
        <translation>켜짐</translation>
    </message>
    <message>
        <source>ĐÃ TẮT</source>
        <translation>꺼짐</translation>
    </message>
    <message>
        <source>Cần quyền quản trị — macOS sẽ hỏi mật khẩu</source>
        <translation>관리자 권한 필요 — polkit이 암호를 묻습니다</translation>
    </message>
    <message>
        <source>Gỡ khỏi danh sách</source>
        <translation>목록에서 제거</translation>
    </message>
    <message>
        <source>Tự mở khi đăng nhập; gỡ khỏi danh sách không gỡ app, mở tay vẫn chạy.</source>
        <translation>로그인 시 열립니다. 목록에서 제거해도 앱은 제거되지 않으며, 직접 열면 계속 실행됩니다.</translation>
    </message>
    <message>
        <source>Dịch vụ nền (launchd)</source>
        <translation>백그라운드 서비스(systemd)</translation>
    </message>
    <message>
        <source>Bỏ qua com.apple.*. Mục ~/Library tắt/bật ngay; mục /Library/* cần quyền quản trị: macOS sẽ hỏi mật khẩu rồi app chạy giúp (có sẵn nút sao chép lệnh nếu bạn muốn tự chạy).</source>
        <translation>본인의 systemd 유닛(~/.config/systemd/user)은 바로 전환됩니다. /etc/systemd의 유닛은 관리자 권한이 필요합니다. polkit이 암호를 묻고 앱이 명령을 대신 실행합니다(직접 실행하려면 버튼으로 명령을 복사할 수 있습니다).</translation>
    </message>
    <message>
        <source>Mở cùng máy (Login Items)</source>
        <translation>로그인 시 열기(시작 프로그램)</translation>
    </message>
    <message>
        <source>Danh sách từ System Events. App đăng ký qua SMAppService (macOS 13+) có thể không hiện ở đây — xem trong System Settings.</source>
        <translation>자동 시작 항목(~/.config/autostart 및 /etc/xdg/autostart)에서 가져온 목록입니다. systemd 서비스로 시작되는 앱은 여기에 표시되지 않으니 서비스 탭을 확인하십시오.</translation>
    </message>
    <message>
        <source>Mở System Settings</source>
        <translation>시작 프로그램 설정 열기</translation>
    </message>
    <message>
        <source>Ứng dụng không phản hồi</source>
        <translation>응답 없는 앱</translation>
    </message>
    <message>
        <source>Kiểm tra lại mỗi 3 giây khi tab đang mở. Thử Thoát trước; chỉ Buộc thoát khi app treo hẳn.</source>
        <translation>이 탭이 열려 있는 동안 3초마다 다시 확인합니다. 먼저 종료를 시도하고, 앱이 정말로 멈췄을 때만 강제 종료하십시오.</translation>
    </message>
    <message>
        <source>Tiêu tốn tài nguyên nhất</source>
        <translation>리소스를 가장 많이 쓰는 앱</translation>
    </message>
    <message>
        <source>Gom tiến trình con theo app. Cập nhật mỗi 3 giây khi tab đang mở. Thoát ứng dụng: dữ liệu chưa lưu có thể mất.</source>
        <translation>하위 프로세스는 앱별로 묶습니다. 이 탭이 열려 있는 동안 3초마다 업데이트합니다. 앱을 종료하면 저장하지 않은 데이터가 사라질 수 있습니다.</translation>
    </message>
    <message>
        <source>Sắp xếp theo</source>
        <translation>정렬 기준</translation>
    </message>
    <message>
        <source>CPU của ứng dụng cộng theo các lõi nên có thể vượt 100%; CPU tổng ở trang Hệ thống được chuẩn hoá về 100%.</source>
        <translation>앱의 CPU는 코어별 값을 합산하므로 100%를 넘을 수 있습니다. 시스템 페이지의 전체 CPU는 100% 기준으로 환산됩니다.</translation>
    </message>
    <message>
        <source>Không đọc được (cần quyền Automation cho System Events): %1</source>
        <translation>시작 프로그램을 읽을 수 없습니다: %1</translation>
    </message>
    <message>
        <source>Không kiểm tra được app treo trên hệ thống này. Xem Activity Monitor.</source>
        <translation>이 시스템에서는 응답 없는 앱을 확인할 수 없습니다(X11 세션 필요). 시스템의 작업 관리자를 확인하십시오.</translation>
    </message>
    <message>
        <source>Không có app nào bị treo.</source>
        <translation>멈춘 앱이 없습니다.</translation>
    </message>
    <message>
        <source>Vùng tăng nhiều nhất</source>
        <translation>가장 많이 늘어난 영역</translation>
    </message>
    <message>
        <source>Cần ít nhất 2 lần quét toàn diện cách nhau trên 1 giờ để so sánh. Mỗi lần quét, Vantrel ghi lại kích thước từng vùng (chỉ lưu trên máy này).</source>
        <translation>비교하려면 1시간 이상 간격을 둔 전체 검사가 2번 이상 필요합니다. 검사할 때마다 Vantrel은 각 영역의 크기를 기록합니다(이 컴퓨터에만 보관).</translation>
    </message>
    <message>
        <source>Chỉ so sánh vùng đo được ở cả hai lần. Vùng thiếu dữ liệu không được tính là 0.</source>
        <translation>두 번 모두 측정된 영역만 비교합니다. 데이터가 없는 영역은 0으로 계산하지 않습니다.</translation>
    </message>
    <message>
        <source>Không vùng nào thay đổi quá 50 MB.</source>
        <translation>50 MB 넘게 변한 영역이 없습니다.</translation>
    </message>
    <message>
        <source>Lịch sử dung lượng trống</source>
        <translation>여유 공간 기록</translation>
    </message>
    <message>
        <source>Xuất báo cáo</source>
        <translation>보고서 내보내기</translation>
    </message>
    <message>
        <source>Di chuột lên điểm để xem thời gian và dung lượng. Khoảng trống là lúc không có dữ liệu.</source>
        <translation>점 위에 포인터를 올리면 시간과 여유 공간이 표시됩니다. 끊긴 구간은 데이터가 없는 시간입니다.</translation>
    </message>
    <message>
        <source>Chưa có dữ liệu trong khoảng này. App ghi tối đa một điểm mỗi giờ khi đang chạy.</source>
        <translation>이 범위에는 아직 데이터가 없습니다. 앱은 실행 중일 때 1시간에 최대 한 번 기록합니다.</translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <translation>%1 · %2</translation>
    </message>
    <message>
        <source>7 ngày</source>
        <translation>7일</translation>
    </message>
    <message>
        <source>30 ngày</source>
        <translation>30일</translation>
    </message>
    <message>
        <source>180 ngày</source>
        <translation>180일</translation>
    </message>
    <message>
        <source>24 giờ</source>
        <translation>24시간</translation>
    </message>
    <message>
        <source>%1 ngày</source>
        <translation>%1일</translation>
    </message>
    <message>
        <source>Chưa đủ dữ liệu</source>
        <translation>데이터 부족</translation>
    </message>
    <message numerus="yes">
        <source>%n điểm trong khoảng đã chọn</source>
        <translation>
            <numerusform>선택한 범위의 점 %n개</numerusform>
        </translation>
    </message>
    <message>
        <source>So với lần quét %1</source>
        <translation>%1 검사와 비교</translation>
    </message>
    <message>
        <source>Quét dung lượng</source>
        <translation>저장 공간 검사</translation>
    </message>
    <message>
        <source>Phân loại theo quy tắc an toàn</source>
        <translation>안전 규칙별 분류</translation>
    </message>
    <message>
        <source>Bắt đầu quét</source>
        <translation>검사 시작</translation>
    </message>
    <message>
        <source>Giải phóng nhanh</source>
        <translation>빠른 공간 확보</translation>
    </message>
    <message>
        <source>Cache &amp; log an toàn</source>
        <translation>안전한 캐시 및 로그</translation>
    </message>
    <message>
        <source>KHUYÊN DÙNG</source>
        <translation>권장</translation>
    </message>
    <message>
        <source>có thể xem xét dọn</source>
        <translation>검토 후 정리 가능</translation>
    </message>
    <message>
        <source>Xem &amp; dọn ngay</source>
        <translation>검토하고 지금 정리</translation>
    </message>
    <message>
        <source>Ổ đĩa &amp; phân vùng đang kết nối</source>
        <translation>연결된 드라이브 및 파티션</translation>
    </message>
    <message>
        <source>Quét ổ này</source>
        <translation>이 드라이브 검사</translation>
    </message>
    <message>
        <source>Rác an toàn xoá được</source>
        <translation>삭제해도 안전</translation>
    </message>
    <message>
        <source>Cần cân nhắc</source>
        <translation>검토 필요</translation>
    </message>
    <message>
        <source>Không được xoá</source>
        <translation>삭제하면 안 됨</translation>
    </message>
    <message>
        <source>Swap (hết khi restart)</source>
        <translation>디스크에서 사용 중인 스왑</translation>
    </message>
    <message>
        <source>Hệ thống &amp; dữ liệu khác</source>
        <translation>시스템 및 기타 데이터</translation>
    </message>
    <message>
        <source>đã dùng / %1 tổng</source>
        <translation>사용 / 전체 %1</translation>
    </message>
    <message>
        <source>%1 khả dụng (%2%)</source>
        <translation>사용 가능 %1(%2%)</translation>
    </message>
    <message>
        <source>Lần quét cuối: </source>
        <translation>마지막 검사: </translation>
    </message>
    <message>
        <source>chưa quét</source>
        <translation>검사 안 함</translation>
    </message>
    <message numerus="yes">
        <source>%n mục khớp quy tắc</source>
        <translation>
            <numerusform>규칙과 일치하는 항목 %n개</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n thiết bị</source>
        <translation>
            <numerusform>장치 %n개</numerusform>
        </translation>
    </message>
    <message>
        <source>Markdown (*.md)</source>
        <translation>Markdown (*.md)</translation>
    </message>
    <message>
        <source>Không ghi được báo cáo: %1</source>
        <translation>보고서를 쓸 수 없습니다: %1</translation>
    </message>
    <message>
        <source>Đã xuất báo cáo: %1</source>
        <translation>보고서를 내보냈습니다: %1</translation>
    </message>
    <message>
        <source>Bỏ khỏi giỏ chờ xoá</source>
        <translation>바구니에서 빼기</translation>
    </message>
    <message>
        <source>Đã có trong giỏ chờ xoá qua %1</source>
        <translation>%1을(를) 통해 이미 바구니에 있음</translation>
    </message>
    <message>
        <source>Bỏ hết</source>
        <translation>모두 빼기</translation>
    </message>
    <message>
        <source>Gom từ Bản đồ dung lượng và Tệp lớn để xem lại một chỗ. Xoá = chuyển vào Thùng rác (lấy lại được).</source>
        <translation>공간 맵과 큰 파일 페이지에서 모아 한곳에서 검토합니다. 삭제 = 휴지통으로 이동(복구 가능).</translation>
    </message>
    <message>
        <source>Giỏ trống — bấm biểu tượng giỏ ở Bản đồ dung lượng hoặc Tệp lớn để thêm.</source>
        <translation>바구니가 비어 있습니다 — 공간 맵이나 큰 파일 페이지에서 바구니 아이콘을 클릭하여 항목을 추가하십시오.</translation>
    </message>
    <message>
        <source>
Vẫn lấy lại được cho tới khi bạn dọn Thùng rác.</source>
        <translation>
휴지통을 비우기 전까지는 되돌릴 수 있습니다.</translation>
    </message>
    <message>
        <source>Chọn tất cả an toàn</source>
        <translation>안전한 항목 모두 선택</translation>
    </message>
    <message>
        <source>Đang quét…</source>
        <translation>검사하는 중…</translation>
    </message>
    <message>
        <source>Cần cân nhắc khi xoá</source>
        <translation>검토 필요</translation>
    </message>
    <message>
        <source>CHUYỂN VÀO THÙNG RÁC</source>
        <translation>휴지통으로 이동</translation>
    </message>
    <message>
        <source>BỊ KHOÁ</source>
        <translation>잠김</translation>
    </message>
    <message>
        <source>Đã chọn %1</source>
        <translation>선택됨 %1</translation>
    </message>
    <message>
        <source>Có thể tạo lại: %1 · Thùng rác: %2 · Cân nhắc: %3</source>
        <translation>다시 생성 가능: %1 · 휴지통: %2 · 검토 필요: %3</translation>
    </message>
    <message>
        <source>Dọn dẹp ngay (%1)</source>
        <translation>지금 정리(%1)</translation>
    </message>
    <message>
        <source>Mục an toàn (%1): xoá VĨNH VIỄN nội dung cache/log, không khôi phục được từ Thùng rác.</source>
        <translation>안전한 항목(%1): 캐시/로그 내용이 영구 삭제되며 휴지통에서 복원할 수 없습니다.</translation>
    </message>
    <message>
        <source>
Mục cần cân nhắc (%1): chuyển vào Thùng rác — dọn Thùng rác mới giải phóng ổ đĩa. Bạn đã xem lý do từng mục chưa?</source>
        <translation>
검토할 항목(%1): 휴지통으로 이동됩니다 — 휴지통을 비워야 디스크 공간이 확보됩니다. 항목마다 이유를 읽어 보셨습니까?</translation>
    </message>
    <message>
        <source>Xoá khoảng %1?</source>
        <translation>약 %1을(를) 삭제하시겠습니까?</translation>
    </message>
    <message>
        <source>Xoá</source>
        <translation>삭제</translation>
    </message>
    <message>
        <source>KÍCH THƯỚC:</source>
        <translation>크기:</translation>
    </message>
    <message>
        <source>Ngưỡng quét</source>
        <translation>검색 기준값</translation>
    </message>
    <message>
        <source>MỞ CUỐI:</source>
        <translation>마지막 사용:</translation>
    </message>
    <message>
        <source>ĐỊNH DẠNG:</source>
        <translation>형식:</translation>
    </message>
    <message>
        <source>Định dạng</source>
        <translation>형식</translation>
    </message>
    <message>
        <source>Quét tệp lớn</source>
        <translation>큰 파일 찾기</translation>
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
        <translation>&gt; 3개월</translation>
    </message>
    <message>
        <source>&gt; 6 tháng</source>
        <translation>&gt; 6개월</translation>
    </message>
    <message>
        <source>&gt; 1 năm</source>
        <translation>&gt; 1년</translation>
    </message>
    <message>
        <source>Kết quả đang xem: ngưỡng &gt; %1 MB · quét %2</source>
        <translation>표시된 결과: 기준값 &gt; %1 MB · %2 검색</translation>
    </message>
    <message>
        <source>Ngưỡng chỉ áp dụng khi bấm Quét. Bộ lọc bên dưới áp dụng ngay trên kết quả đã có; lựa chọn của tệp còn tồn tại được giữ lại.</source>
        <translation>기준값은 검색할 때만 적용됩니다. 아래 필터는 현재 결과에 바로 적용되며, 아직 존재하는 파일의 선택은 유지됩니다.</translation>
    </message>
    <message>
        <source>Đang tìm tệp lớn…</source>
        <translation>큰 파일을 찾는 중…</translation>
    </message>
    <message>
        <source>Quét chưa đầy đủ. Kiểm tra quyền truy cập; kết quả bên dưới có thể thiếu.</source>
        <translation>검색이 완전하지 않았습니다. 접근 권한을 확인하십시오. 아래 결과에서 일부 파일이 빠졌을 수 있습니다.</translation>
    </message>
    <message>
        <source>Không có tệp nào khớp bộ lọc.</source>
        <translation>필터와 일치하는 파일이 없습니다.</translation>
    </message>
    <message>
        <source>(chỉ tính tệp đang hiện theo bộ lọc)</source>
        <translation>(필터로 표시된 파일만 계산)</translation>
    </message>
    <message>
        <source>Vẫn lấy lại được cho tới khi bạn dọn Thùng rác.</source>
        <translation>휴지통을 비우기 전까지는 되돌릴 수 있습니다.</translation>
    </message>
    <message>
        <source>Bản đồ chưa đọc đầy đủ. Kiểm tra quyền truy cập; thư mục chưa đọc được có thể không xuất hiện.</source>
        <translation>맵을 전부 읽지 못했습니다. 접근 권한을 확인하십시오. 읽을 수 없던 폴더가 빠졌을 수 있습니다.</translation>
    </message>
    <message>
        <source>Finder</source>
        <translation>파일 관리자</translation>
    </message>
    <message>
        <source>Quét lại</source>
        <translation>다시 검사</translation>
    </message>
    <message>
        <source>Chuyển sang ổ ngoài…</source>
        <translation>외장 드라이브로 이동…</translation>
    </message>
    <message>
        <source>Bấm ô thư mục để vào sâu · chuột phải: Finder / thêm vào giỏ · viền trắng = đã trong giỏ</source>
        <translation>폴더 타일을 클릭하여 하위로 이동 · 오른쪽 클릭: 파일 관리자 / 바구니에 추가 · 흰색 테두리 = 바구니에 있음</translation>
    </message>
    <message>
        <source>Thứ tự dung lượng</source>
        <translation>크기순</translation>
    </message>
    <message>
        <source>Trang này chưa có trong phiên bản này.</source>
        <translation>이 버전에서는 아직 이 페이지를 사용할 수 없습니다.</translation>
    </message>
    <message>
        <source>THƯ MỤC</source>
        <translation>폴더</translation>
    </message>
    <message>
        <source>Cài đặt…</source>
        <translation>설정…</translation>
    </message>
    <message>
        <source>DUNG LƯỢNG</source>
        <translation>저장 공간</translation>
    </message>
    <message>
        <source>DỌN DẸP</source>
        <translation>정리</translation>
    </message>
    <message>
        <source>THEO DÕI</source>
        <translation>모니터</translation>
    </message>
    <message>
        <source>Hiểu rõ trước khi dọn</source>
        <translation>정리하기 전에 이해하기</translation>
    </message>
    <message>
        <source>Ngưỡng ≥ %1 MB</source>
        <translation>기준값 ≥ %1 MB</translation>
    </message>
    <message>
        <source>Không đọc được dung lượng</source>
        <translation>용량을 읽을 수 없음</translation>
    </message>
    <message>
        <source>Dung lượng trống</source>
        <translation>여유 공간</translation>
    </message>
    <message>
        <source>Dung lượng ổ khởi động. Màu dùng ngưỡng mặc định: cảnh báo dưới 15%, nghiêm trọng dưới 5% hoặc 10 GB. Bấm để mở Vantrel.</source>
        <translation>홈 폴더가 있는 디스크의 여유 공간입니다. 색상은 기본 기준값을 따릅니다: 15% 미만이면 경고, 5% 또는 10 GB 미만이면 위험. 클릭하면 Vantrel을 엽니다.</translation>
    </message>
    <message>
        <source>Thư mục cá nhân — không có quy tắc, hãy tự kiểm tra trước khi xoá (chuyển vào Thùng rác).</source>
        <translation>개인 폴더 — 적용되는 규칙이 없으니 삭제하기 전에 직접 확인하십시오(휴지통으로 이동됩니다).</translation>
    </message>
    <message>
        <source>MÔI TRƯỜNG LẬP TRÌNH</source>
        <translation>개발 환경</translation>
    </message>
    <message numerus="yes">
        <source>%n mục lỗi: %1</source>
        <translation>
            <numerusform>항목 %n개 실패: %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>bỏ qua %n thư mục đang được dùng</source>
        <translation>
            <numerusform>사용 중인 폴더 %n개를 건너뜀</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>bỏ qua %n mục: %1</source>
        <translation>
            <numerusform>항목 %n개를 건너뜀: %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source> (+%n lỗi khác)</source>
        <translation>
            <numerusform> (그 외 오류 %n개)</numerusform>
        </translation>
    </message>
    <message>
        <source>Video / project (CapCut, Final Cut).</source>
        <translation>동영상 및 동영상 편집 프로젝트입니다.</translation>
    </message>
    <message numerus="yes">
        <source>Đang chuyển %n mục vào Thùng rác…</source>
        <translation>
            <numerusform>항목 %n개를 휴지통으로 옮기는 중…</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n app · %1</source>
        <translation>
            <numerusform>앱 %n개 · %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 sẽ được gỡ bằng Flatpak (không qua Thùng rác; cài lại được từ kho Flatpak). %n tệp liên quan đã chọn sẽ vào Thùng rác — còn lấy lại được cho tới khi bạn dọn Thùng rác.</source>
        <translation>
            <numerusform>%1은(는) Flatpak으로 제거됩니다(휴지통을 거치지 않으며, Flatpak 저장소에서 다시 설치할 수 있습니다). 선택한 관련 파일 %n개는 휴지통으로 이동되며, 휴지통을 비우기 전까지 복구할 수 있습니다.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Vantrel không tự gỡ gói của hệ thống. Hãy gỡ bằng lệnh %1 (cần mật khẩu của bạn). %n tệp liên quan đã chọn sẽ vào Thùng rác — còn lấy lại được cho tới khi bạn dọn Thùng rác.</source>
        <translation>
            <numerusform>Vantrel은 시스템 패키지를 직접 제거하지 않습니다. %1 명령으로 제거하십시오(암호가 필요합니다). 선택한 관련 파일 %n개는 휴지통으로 이동되며, 휴지통을 비우기 전까지 복구할 수 있습니다.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>App và %n tệp liên quan đã chọn sẽ vào Thùng rác — còn lấy lại được cho tới khi bạn dọn Thùng rác.</source>
        <translation>
            <numerusform>앱과 선택한 관련 파일 %n개가 휴지통으로 이동되며, 휴지통을 비우기 전까지 복구할 수 있습니다.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Đã chuyển %n mục liên quan của %1 vào Thùng rác. Gói của ứng dụng vẫn còn: hãy gỡ bằng lệnh %2 (cần mật khẩu của bạn).</source>
        <translation>
            <numerusform>%1의 관련 항목 %n개를 휴지통으로 옮겼습니다. 앱 패키지는 남아 있으니 %2 명령으로 제거하십시오(암호가 필요합니다).</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Đã gỡ %1 và chuyển %n mục liên quan vào Thùng rác.</source>
        <translation>
            <numerusform>%1을(를) 제거하고 관련 항목 %n개를 휴지통으로 옮겼습니다.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Đã chuyển liên kết %1 và %n mục liên quan vào Thùng rác — chỉ liên kết được chuyển, thư mục thật %2 vẫn giữ nguyên.</source>
        <translation>
            <numerusform>링크 %1과(와) 관련 항목 %n개를 휴지통으로 옮겼습니다 — 링크만 옮겼으며 실제 폴더 %2은(는) 그대로 있습니다.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Đã chuyển %1 và %n mục liên quan vào Thùng rác. Chỉ giải phóng chỗ sau khi dọn Thùng rác.</source>
        <translation>
            <numerusform>%1과(와) 관련 항목 %n개를 휴지통으로 옮겼습니다. 휴지통을 비운 후에야 공간이 확보됩니다.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source> %n mục chưa xử lý được.</source>
        <translation>
            <numerusform> 항목 %n개를 처리하지 못했습니다.</numerusform>
        </translation>
    </message>
    <message>
        <source>Chuyển “%1” (%2) vào Thùng rác?</source>
        <translation>“%1”(%2)을(를) 휴지통으로 옮기시겠습니까?</translation>
    </message>
    <message numerus="yes">
        <source>Chuyển %n mục (%1) vào Thùng rác?</source>
        <translation>
            <numerusform>항목 %n개(%1)를 휴지통으로 옮기시겠습니까?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Đã chuyển %n mục vào Thùng rác. Chỉ giải phóng chỗ sau khi dọn Thùng rác.</source>
        <translation>
            <numerusform>항목 %n개를 휴지통으로 옮겼습니다. 휴지통을 비운 후에야 공간이 확보됩니다.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source> %n mục lỗi, vẫn giữ trong danh sách.</source>
        <translation>
            <numerusform> 항목 %n개가 실패하여 목록에 남아 있습니다.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n bản · mỗi bản %1</source>
        <translation>
            <numerusform>사본 %n개 · 각 %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Đã duyệt %n tệp…</source>
        <translation>
            <numerusform>파일 %n개 확인함…</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>So sánh nội dung %n tệp cùng kích thước…</source>
        <translation>
            <numerusform>크기가 같은 파일 %n개의 내용을 비교하는 중…</numerusform>
        </translation>
    </message>
    <message>
        <source>Chuyển bản trùng lặp “%1” vào Thùng rác?</source>
        <translation>중복 파일 “%1”을(를) 휴지통으로 옮기시겠습니까?</translation>
    </message>
    <message numerus="yes">
        <source>Chuyển %n tệp trùng lặp vào Thùng rác?</source>
        <translation>
            <numerusform>중복 파일 %n개를 휴지통으로 옮기시겠습니까?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Đã chuyển %n tệp vào Thùng rác. Chỉ giải phóng chỗ sau khi dọn Thùng rác.</source>
        <translation>
            <numerusform>파일 %n개를 휴지통으로 옮겼습니다. 휴지통을 비워야 공간이 확보됩니다.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source> Bỏ qua %n tệp vì dữ liệu thay đổi, không đọc được hoặc không có quyền.</source>
        <translation>
            <numerusform> 데이터가 변경되었거나 읽을 수 없거나 권한이 없어 파일 %n개를 건너뛰었습니다.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n tiến trình</source>
        <translation>
            <numerusform>프로세스 %n개</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>

Quét chưa đầy đủ: %n thư mục không đọc được đầy đủ. Các tổng dưới đây có thể thiếu.
</source>
        <translation>
            <numerusform>

불완전한 검사: 폴더 %n개를 완전히 읽지 못했습니다. 아래 합계가 실제보다 작을 수 있습니다.
</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>- %n app (không tính app Apple), tổng %1
</source>
        <translation>
            <numerusform>- 앱 %n개(시스템 앱 제외), 합계 %1
</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>- Chưa mở &gt; 6 tháng: %n app. App không rõ ngày mở không được tính vào nhóm này.
</source>
        <translation>
            <numerusform>- 6개월 넘게 열지 않은 앱: %n개. 마지막 사용 시기를 알 수 없는 앱은 여기에 포함되지 않습니다.
</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 · %n mục</source>
        <translation>
            <numerusform>%1 · 항목 %n개</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Tiếp tục (%n mục, ~%1)</source>
        <translation>
            <numerusform>계속(항목 %n개, 약 %1)</numerusform>
        </translation>
    </message>
    <message>
        <source>Chuyển “%1” (~%2) vào Thùng rác?</source>
        <translation>“%1”(약 %2)을(를) 휴지통으로 옮기시겠습니까?</translation>
    </message>
    <message numerus="yes">
        <source>Chuyển %n mục (~%1) vào Thùng rác?</source>
        <translation>
            <numerusform>항목 %n개(약 %1)를 휴지통으로 옮기시겠습니까?</numerusform>
        </translation>
    </message>
    <message>
        <source>Xoá vĩnh viễn “%1” (~%2)?</source>
        <translation>“%1”(약 %2)을(를) 영구 삭제하시겠습니까?</translation>
    </message>
    <message numerus="yes">
        <source>Xoá vĩnh viễn %n mục (~%1)?</source>
        <translation>
            <numerusform>항목 %n개(약 %1)를 영구 삭제하시겠습니까?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Bỏ qua %n thư mục đang được dùng.</source>
        <translation>
            <numerusform>사용 중인 폴더 %n개를 건너뛰었습니다.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Bỏ qua %n mục:</source>
        <translation>
            <numerusform>항목 %n개를 건너뛰었습니다:</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n mục chưa xử lý được:</source>
        <translation>
            <numerusform>항목 %n개를 처리하지 못했습니다:</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n nhóm · có thể giải phóng %1</source>
        <translation>
            <numerusform>그룹 %n개 · %1 확보 가능</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n ứng dụng</source>
        <translation>
            <numerusform>앱 %n개</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n mục đã chọn đang bị ẩn và sẽ không được xử lý.</source>
        <translation>
            <numerusform>선택한 항목 %n개가 숨겨져 있어 처리되지 않습니다.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n mục · %1</source>
        <translation>
            <numerusform>항목 %n개 · %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Xoá VĨNH VIỄN nội dung %n thùng rác:
</source>
        <translation>
            <numerusform>휴지통 폴더 %n개의 내용을 영구 삭제합니다:
</numerusform>
        </translation>
    </message>
    <message>
        <source>Đã dừng quét; kết quả bên dưới chỉ gồm các tệp tìm thấy trước khi dừng.</source>
        <translation>검색을 중지했습니다. 아래 결과에는 중지하기 전에 찾은 파일만 포함됩니다.</translation>
    </message>
    <message numerus="yes">
        <source>Đã chọn %n tệp · %1</source>
        <translation>
            <numerusform>파일 %n개 선택됨 · %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Chuyển “%1” vào Thùng rác?</source>
        <translation>“%1”을(를) 휴지통으로 옮기시겠습니까?</translation>
    </message>
    <message numerus="yes">
        <source>Chuyển %n tệp vào Thùng rác?</source>
        <translation>
            <numerusform>파일 %n개를 휴지통으로 옮기시겠습니까?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Có %n thư mục chưa đọc đầy đủ. Dung lượng quét có thể thiếu; kiểm tra quyền truy cập.</source>
        <translation>
            <numerusform>폴더 %n개를 전부 읽지 못했습니다. 검사한 크기가 실제보다 작을 수 있으니 접근 권한을 확인하십시오.</numerusform>
        </translation>
    </message>
    <message>
        <source>Không lưu được cài đặt vào %1 (%2); thay đổi chưa được lưu.</source>
        <translation>설정을 %1에 저장하지 못했습니다(%2). 변경 사항이 저장되지 않았습니다.</translation>
    </message>
    <message>
        <source> Không biết chắc %1 có đang chạy không; hãy tự thoát ứng dụng trước khi tiếp tục.</source>
        <translation> %1이(가) 실행 중인지 알 수 없습니다. 계속하기 전에 앱을 직접 종료하십시오.</translation>
    </message>
    <message>
        <source>Tên gói “%1” của %2 không hợp lệ; Vantrel không gỡ ứng dụng này và không đưa ra lệnh gỡ.</source>
        <translation>%2의 패키지 이름 “%1”이(가) 올바르지 않습니다. Vantrel은 이 앱을 제거하지 않으며 제거 명령도 제시하지 않습니다.</translation>
    </message>
    <message>
        <source>%1 đã bị dừng trước khi xong.</source>
        <translation>%1이(가) 끝나기 전에 중지되었습니다.</translation>
    </message>
    <message>
        <source>%1 không trả lời kịp thời gian cho phép nên đã bị dừng.</source>
        <translation>%1이(가) 허용 시간 안에 끝나지 않아 중지되었습니다.</translation>
    </message>
    <message>
        <source>%1 in ra quá nhiều nội dung nên đã bị dừng.</source>
        <translation>%1의 출력이 너무 많아 중지되었습니다.</translation>
    </message>
    <message>
        <source>Không chạy được %1.</source>
        <translation>%1을(를) 실행할 수 없습니다.</translation>
    </message>
    <message>
        <source>CÂN NHẮC · GỠ BẰNG FLATPAK</source>
        <translation>검토 필요 · FLATPAK으로 제거</translation>
    </message>
    <message>
        <source>GỠ BẰNG TRÌNH QUẢN LÝ GÓI</source>
        <translation>패키지 관리자로 제거</translation>
    </message>
    <message>
        <source>KHÔNG GỠ ĐƯỢC</source>
        <translation>제거할 수 없음</translation>
    </message>
    <message>
        <source>Gỡ = Flatpak gỡ app, tệp đã chọn vào Thùng rác. Tổng ~%1</source>
        <translation>제거 = Flatpak이 앱을 제거하고 선택한 파일은 휴지통으로. 합계 약 %1</translation>
    </message>
    <message>
        <source>Nút Gỡ chỉ chuyển tệp đã chọn vào Thùng rác (~%1); gói gỡ bằng lệnh ở trên.</source>
        <translation>제거 버튼은 선택한 파일만 휴지통으로 옮깁니다(약 %1). 패키지는 위의 명령으로 제거하십시오.</translation>
    </message>
    <message>
        <source>Cỡ nhỏ</source>
        <translation>작은 크기</translation>
    </message>
    <message>
        <source>Cỡ vừa</source>
        <translation>중간 크기</translation>
    </message>
    <message>
        <source>TĨNH</source>
        <translation>정적</translation>
    </message>
    <message>
        <source>TỰ SINH</source>
        <translation>자동 생성</translation>
    </message>
    <message>
        <source>ĐÃ CHẶN</source>
        <translation>마스크됨</translation>
    </message>
    <message>
        <source>GIÁN TIẾP</source>
        <translation>간접</translation>
    </message>
    <message>
        <source>BÍ DANH</source>
        <translation>별칭</translation>
    </message>
    <message>
        <source>TẠM THỜI</source>
        <translation>임시</translation>
    </message>
    <message>
        <source>LIÊN KẾT</source>
        <translation>링크됨</translation>
    </message>
    <message>
        <source>Không có trình quản lý dịch vụ của người dùng (systemd --user) đang chạy; chỉ hiện dịch vụ hệ thống.</source>
        <translation>사용자 서비스 관리자(systemd --user)가 실행 중이 아닙니다. 시스템 서비스만 표시합니다.</translation>
    </message>
    <message>
        <source>Thành phần của hệ thống; tắt có thể làm máy không khởi động hoặc không đăng nhập được.</source>
        <translation>시스템 구성 요소입니다. 끄면 컴퓨터가 시작되지 않거나 로그인할 수 없게 될 수 있습니다.</translation>
    </message>
    <message>
        <source>Quản lý mạng; tắt thì mất kết nối mạng và Wi-Fi.</source>
        <translation>네트워크를 관리합니다. 끄면 네트워크와 Wi-Fi 연결이 끊깁니다.</translation>
    </message>
    <message>
        <source>Màn hình đăng nhập; tắt thì không vào được giao diện đồ hoạ.</source>
        <translation>로그인 화면입니다. 끄면 그래픽 데스크톱에 들어갈 수 없습니다.</translation>
    </message>
    <message>
        <source>Máy chủ SSH; tắt thì không đăng nhập từ xa vào máy được.</source>
        <translation>SSH 서버입니다. 끄면 이 컴퓨터에 원격으로 로그인할 수 없습니다.</translation>
    </message>
    <message>
        <source>Dịch vụ in; tắt thì không in được.</source>
        <translation>인쇄 서비스입니다. 끄면 인쇄할 수 없습니다.</translation>
    </message>
    <message>
        <source>Bluetooth; tắt thì chuột, bàn phím, tai nghe Bluetooth ngừng.</source>
        <translation>Bluetooth입니다. 끄면 Bluetooth 마우스, 키보드, 헤드폰이 작동하지 않습니다.</translation>
    </message>
    <message>
        <source>Âm thanh của phiên; tắt thì mất tiếng.</source>
        <translation>세션의 사운드입니다. 끄면 소리가 나지 않습니다.</translation>
    </message>
    <message>
        <source>Đồng bộ tệp; tắt thì tệp ngừng đồng bộ.</source>
        <translation>파일 동기화입니다. 끄면 파일 동기화가 멈춥니다.</translation>
    </message>
    <message>
        <source>VPN; tắt thì mất kết nối VPN.</source>
        <translation>VPN입니다. 끄면 VPN 연결이 끊깁니다.</translation>
    </message>
    <message>
        <source>Chạy gói Snap; tắt thì ứng dụng Snap không chạy.</source>
        <translation>Snap 패키지를 실행합니다. 끄면 Snap 앱이 실행되지 않습니다.</translation>
    </message>
    <message>
        <source>Thành phần Flatpak; tắt thì ứng dụng Flatpak có thể không chạy hoặc không cập nhật.</source>
        <translation>Flatpak 구성 요소입니다. 끄면 Flatpak 앱이 실행되지 않거나 업데이트되지 않을 수 있습니다.</translation>
    </message>
    <message>
        <source>Tự kiểm tra/cài cập nhật; vẫn cập nhật tay được.</source>
        <translation>업데이트를 자동으로 확인하고 설치합니다. 직접 업데이트할 수도 있습니다.</translation>
    </message>
    <message>
        <source>Cần quyền quản trị, nhưng máy chưa cài pkexec — hãy sao chép lệnh và tự chạy.</source>
        <translation>관리자 권한이 필요하지만 pkexec가 설치되어 있지 않습니다. 명령을 복사해 직접 실행하십시오.</translation>
    </message>
    <message>
        <source>Không mở được cài đặt khởi động: không có công cụ cài đặt của môi trường làm việc hay trình quản lý tệp nào.</source>
        <translation>시작 설정을 열 수 없습니다. 데스크톱 설정 도구도 파일 관리자도 없습니다.</translation>
    </message>
    <message>
        <source>Thời gian hoạt động</source>
        <translation>가동 시간</translation>
    </message>
    <message>
        <source>Tổng quan nhanh</source>
        <translation>빠른 개요</translation>
    </message>
    <message>
        <source>Ổ chính</source>
        <translation>홈 디스크</translation>
    </message>
    <message>
        <source>Ổ chính (%1)</source>
        <translation>홈 디스크 (%1)</translation>
    </message>
    <message>
        <source>Bộ nhớ đệm chung của ứng dụng</source>
        <translation>앱 공유 캐시</translation>
    </message>
    <message>
        <source>Các dòng cộng lại %1; phần nằm trong nhau không tính hai lần</source>
        <translation>행을 더하면 %1입니다. 서로 포함된 위치는 한 번만 셉니다</translation>
    </message>
    <message>
        <source>Tổng không gồm phần tính ở nhóm khác: %1</source>
        <translation>합계에는 다른 그룹에서 세는 위치가 빠져 있습니다: %1</translation>
    </message>
    <message>
        <source>gồm %1 trong Thùng rác</source>
        <translation>휴지통의 %1 포함</translation>
    </message>
    <message>
        <source>không tính %1 trong Thùng rác</source>
        <translation>휴지통의 %1 제외</translation>
    </message>
    <message>
        <source>CHƯA CÓ QUY TẮC</source>
        <translation>규칙 없음</translation>
    </message>
    <message>
        <source>CÁC MỤC NHỎ HƠN</source>
        <translation>더 작은 항목</translation>
    </message>
    <message>
        <source>Cách dùng:</source>
        <translation>사용법:</translation>
    </message>
    <message>
        <source>Không có tuỳ chọn: mở Vantrel, hoặc đưa cửa sổ đang mở lên trước.</source>
        <translation>옵션 없이: Vantrel을 열거나, 이미 열려 있는 창을 앞으로 가져옵니다.</translation>
    </message>
    <message>
        <source>Mở Vantrel và quét ổ đĩa.</source>
        <translation>Vantrel을 열고 디스크를 스캔합니다.</translation>
    </message>
    <message>
        <source>In dung lượng trống của ổ chứa thư mục nhà rồi thoát.</source>
        <translation>홈 폴더가 있는 디스크의 여유 공간을 출력하고 종료합니다.</translation>
    </message>
    <message>
        <source>Cùng với --free-space: hiện dung lượng trống thành thông báo trên màn hình.</source>
        <translation>--free-space와 함께: 여유 공간을 데스크톱 알림으로도 표시합니다.</translation>
    </message>
    <message>
        <source>Mở Vantrel ở một trang: %1.</source>
        <translation>Vantrel을 지정한 페이지로 엽니다: %1.</translation>
    </message>
    <message>
        <source>In hướng dẫn này rồi thoát.</source>
        <translation>이 도움말을 출력하고 종료합니다.</translation>
    </message>
    <message>
        <source>In phiên bản rồi thoát.</source>
        <translation>버전을 출력하고 종료합니다.</translation>
    </message>
    <message>
        <source>Không có tuỳ chọn %1.</source>
        <translation>알 수 없는 옵션입니다: %1</translation>
    </message>
    <message>
        <source>Tuỳ chọn %1 chỉ dùng cùng với %2.</source>
        <translation>%1 옵션은 %2와 함께만 쓸 수 있습니다.</translation>
    </message>
    <message>
        <source>Không hiện được thông báo: không có dịch vụ thông báo nào nhận nó.</source>
        <translation>알림을 표시하지 못했습니다: 알림을 받은 알림 서비스가 없습니다.</translation>
    </message>
    <message>
        <source>Không tháo được %1: máy chưa cài %2 (gói %3).</source>
        <translation>%1을(를) 꺼낼 수 없습니다: %2이(가) 설치되어 있지 않습니다(패키지 %3).</translation>
    </message>
    <message>
        <source>Dọn dẹp ổ đĩa</source>
        <translation>디스크 정리 도구</translation>
    </message>
    <message>
        <source>Xem dung lượng ổ đĩa đi đâu và giải phóng an toàn</source>
        <translation>디스크 공간이 어디에 쓰이는지 보고 안전하게 확보하기</translation>
    </message>
    <message>
        <source>dung lượng;ổ đĩa;dọn dẹp;bộ nhớ đệm;tệp lớn;tệp trùng lặp;gỡ ứng dụng;</source>
        <translation>디스크 공간;디스크;정리;캐시;큰 파일;중복 파일;제거;</translation>
    </message>
    <message>
        <source>Quét ổ đĩa bằng Vantrel</source>
        <translation>Vantrel로 스캔</translation>
    </message>
    <message>
        <source>Vantrel đo bộ nhớ đệm, nhật ký, dữ liệu lập trình và các thư mục cá nhân trong thư mục nhà, xếp mỗi mục theo mức an toàn và chỉ xoá những gì bạn đã xem và xác nhận.</source>
        <translation>Vantrel은 홈 폴더의 캐시, 로그, 개발 데이터, 개인 폴더를 측정하고, 찾은 항목마다 안전 수준을 매기며, 사용자가 검토하고 확인한 항목만 삭제합니다.</translation>
    </message>
    <message>
        <source>Vantrel còn có bản đồ dung lượng, tệp lớn, tệp trùng lặp, gỡ ứng dụng cùng tệp còn sót, dịch vụ khởi động, theo dõi hệ thống và lịch sử dung lượng trống. Chương trình nhỏ vantrel-widget hiện dung lượng trống trên màn hình nền.</source>
        <translation>공간 지도, 큰 파일, 중복 파일, 남은 파일까지 함께 지우는 앱 제거, 시작 서비스, 시스템 모니터, 여유 공간 기록도 제공합니다. 작은 별도 프로그램 vantrel-widget은 바탕 화면에 여유 공간을 표시합니다.</translation>
    </message>
    <message>
        <source>Dung lượng trống Vantrel</source>
        <translation>Vantrel 여유 공간</translation>
    </message>
    <message>
        <source>Tiện ích dung lượng trống</source>
        <translation>여유 공간 위젯</translation>
    </message>
    <message>
        <source>Dung lượng trống của ổ chính. Bấm để mở Vantrel.</source>
        <translation>홈 디스크의 여유 공간. 클릭하면 Vantrel이 열립니다.</translation>
    </message>
    <message>
        <source>dung lượng trống;ổ đĩa;tiện ích;</source>
        <translation>여유 공간;디스크;위젯;</translation>
    </message>
    <message>
        <source>Cỡ của tiện ích: small hoặc medium (mặc định: cỡ chọn lần trước).</source>
        <translation>위젯 크기: small 또는 medium(기본값: 마지막으로 고른 크기).</translation>
    </message>
    <message>
        <source>Máy chưa cài systemctl (gói systemd): không liệt kê được dịch vụ khởi động.</source>
        <translation>systemctl이 설치되어 있지 않습니다(패키지 systemd). 시작 서비스를 나열할 수 없습니다.</translation>
    </message>
    <message>
        <source>systemctl không trả lời kịp: danh sách chưa có dịch vụ hệ thống.</source>
        <translation>systemctl이 제때 응답하지 않았습니다: 시스템 서비스가 목록에 없습니다.</translation>
    </message>
    <message>
        <source>systemctl không trả lời kịp: danh sách chưa có dịch vụ của phiên và của bạn.</source>
        <translation>systemctl이 제때 응답하지 않았습니다: 세션 서비스와 사용자 서비스가 목록에 없습니다.</translation>
    </message>
    <message>
        <source>Không liên lạc được với trình quản lý dịch vụ (systemd): không bật/tắt được dịch vụ ở đây, và không biết dịch vụ nào đang chạy.</source>
        <translation>서비스 관리자(systemd)에 연결할 수 없습니다: 여기서 서비스를 켜거나 끌 수 없으며, 어떤 서비스가 실행 중인지 알 수 없습니다.</translation>
    </message>
    <message>
        <source>Đang có một thao tác khác chạy; hãy thử lại khi nó xong.</source>
        <translation>다른 작업이 실행 중입니다. 끝난 뒤 다시 시도하세요.</translation>
    </message>
    <message numerus="yes">
        <source>Dọn sạch %n mục trong Thùng rác (~%1)?</source>
        <translation>
            <numerusform>휴지통을 비우시겠습니까: 항목 %n개(약 %1)?</numerusform>
        </translation>
    </message>
    <message>
        <source>Đang đo Thùng rác…</source>
        <translation>휴지통 크기를 재는 중…</translation>
    </message>
    <message>
        <source>Thùng rác đã trống.</source>
        <translation>휴지통이 이미 비어 있습니다.</translation>
    </message>
    <message>
        <source>Không đọc được danh sách gói đã cài, nên chưa biết dữ liệu nào còn sót: chỉ liệt kê dữ liệu Flatpak và snap. Hãy thử lại sau.</source>
        <translation>설치된 패키지 목록을 읽지 못해 어떤 데이터가 남은 것인지 알 수 없습니다. Flatpak 및 snap 데이터만 표시합니다. 나중에 다시 시도하세요.</translation>
    </message>
    <message numerus="yes">
        <source>Bỏ qua %n tệp siêu dữ liệu vượt giới hạn đọc: một số app có thể thiếu nhà phát hành.</source>
        <translation>
            <numerusform>읽기 한도를 넘은 메타데이터 파일 %n개를 건너뛰었습니다. 일부 앱의 게시자가 표시되지 않을 수 있습니다.</numerusform>
        </translation>
    </message>
    <message>
        <source>Không đọc xong dữ liệu ứng dụng (%1).</source>
        <translation>앱 데이터를 끝까지 읽지 못했습니다(%1).</translation>
    </message>
    <message>
        <source>Bản Vantrel này không có nguồn cập nhật nên không bao giờ kiểm tra cập nhật.</source>
        <translation>이 Vantrel 빌드에는 업데이트 소스가 없으므로 업데이트를 확인하지 않습니다.</translation>
    </message>
    <message>
        <source> Lối tắt của app cũng vào Thùng rác: %1.</source>
        <translation> 앱의 실행 아이콘도 휴지통으로 이동합니다: %1.</translation>
    </message>
    <message>
        <source>Không đọc được dung lượng của ổ chứa %1.</source>
        <translation>%1이(가) 있는 디스크의 공간을 읽을 수 없습니다.</translation>
    </message>
    <message>
        <source>Không nhận đối số %1.</source>
        <translation>예상하지 못한 인수입니다: %1</translation>
    </message>
    <message>
        <source>Không mở được cửa sổ: không có màn hình nào (X11 hoặc Wayland) để hiện nó.</source>
        <translation>창을 열 수 없습니다: 창을 표시할 디스플레이(X11 또는 Wayland)가 없습니다.</translation>
    </message>
    <message>
        <source>Thư mục nhà %1 không có: cài đặt và lịch sử sẽ không được lưu.</source>
        <translation>홈 폴더 %1이(가) 없습니다: 설정과 기록이 저장되지 않습니다.</translation>
    </message>
    <message>
        <source>Tuỳ chọn %1 nhận một trong các giá trị: %2.</source>
        <translation>옵션 %1에는 다음 값 중 하나를 지정합니다: %2</translation>
    </message>
    <message>
        <source>Buộc thoát %1?</source>
        <translation>%1을(를) 강제 종료하시겠습니까?</translation>
    </message>
    <message>
        <source>ứng dụng</source>
        <translation>앱</translation>
    </message>
    <message>
        <source>Tháo</source>
        <translation>꺼내기</translation>
    </message>
    <message>
        <source>thuộc một chỗ gắn kết riêng (mount): để nguyên, không đụng tới nội dung</source>
        <translation>별도의 마운트입니다: 그대로 두었고 안의 내용은 건드리지 않았습니다</translation>
    </message>
    <message>
        <source>Không đọc được thông tin gói đã cài, nên một số ứng dụng có thể thiếu thông tin và tệp liên quan.</source>
        <translation>설치된 패키지 정보를 읽지 못해 일부 앱의 정보와 관련 파일이 빠져 있을 수 있습니다.</translation>
    </message>
    <message>
        <source>Không đọc được danh sách Flatpak đã cài, nên ứng dụng Flatpak có thể thiếu phiên bản.</source>
        <translation>설치된 Flatpak 목록을 읽지 못해 Flatpak 앱의 버전이 빠져 있을 수 있습니다.</translation>
    </message>
    <message>
        <source>Đã gửi lệnh thoát tới %1</source>
        <translation>%1에 종료 요청을 보냈습니다</translation>
    </message>
    <message>
        <source>Đã gửi lệnh buộc thoát tới %1</source>
        <translation>%1에 강제 종료 요청을 보냈습니다</translation>
    </message>
    <message>
        <source>Không thoát được %1</source>
        <translation>%1을(를) 종료하지 못했습니다</translation>
    </message>
    <message>
        <source>Tắt %1?</source>
        <translation>%1을(를) 끄시겠습니까?</translation>
    </message>
    <message>
        <source>Bật lại %1?</source>
        <translation>%1을(를) 다시 켜시겠습니까?</translation>
    </message>
    <message>
        <source>%1 dùng</source>
        <translation>%1 사용</translation>
    </message>
    <message>
        <source>%1 trống</source>
        <translation>%1 여유</translation>
    </message>
    <message>
        <source>Đang sao chép sang ổ ngoài… %1 %</source>
        <translation>외장 드라이브로 복사하는 중… %1%</translation>
    </message>
    <message>
        <source>Đang kiểm tra nội dung bản sao… %1 %</source>
        <translation>사본의 내용을 확인하는 중… %1%</translation>
    </message>
    <message>
        <source>Đang kiểm tra backup và bản sao… %1 %</source>
        <translation>백업과 사본을 확인하는 중… %1%</translation>
    </message>
    <message>
        <source>các mục đã đếm đều đã thay đổi kể từ lúc hỏi (được lấy lại, đổi tên hoặc thay bằng tệp khác) nên được giữ nguyên</source>
        <translation>확인할 때 센 항목이 모두 그 뒤에 바뀌어(복원, 이름 변경, 다른 파일로 교체) 그대로 두었습니다</translation>
    </message>
    <message numerus="yes">
        <source>Thùng rác: xoá VĨNH VIỄN %n mục (~%1), không lấy lại được.</source>
        <translation>
            <numerusform>휴지통: 항목 %n개(약 %1)를 영구 삭제하며 되돌릴 수 없습니다.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 đã thay đổi trong lúc hỏi nên không được chuyển; hãy xem trạng thái hiện tại rồi thử lại.</source>
        <translation>%1의 상태가 확인하는 동안 바뀌어 전환하지 않았습니다. 현재 상태를 확인한 뒤 다시 시도하세요.</translation>
    </message>
    <message>
        <source>Người dùng %1%</source>
        <translation>사용자 %1%</translation>
    </message>
    <message>
        <source>Hệ thống %1%</source>
        <translation>시스템 %1%</translation>
    </message>
    <message>
        <source>Người dùng %1% · Hệ thống %2%</source>
        <translation>사용자 %1% · 시스템 %2%</translation>
    </message>
    <message>
        <source>ỨNG DỤNG %1</source>
        <translation>앱 %1</translation>
    </message>
    <message>
        <source>Cache simulator.</source>
        <translation>시뮬레이터 캐시입니다.</translation>
    </message>
    <message>
        <source>Cache build React Native.</source>
        <translation>React Native 빌드 캐시입니다.</translation>
    </message>
    <message>
        <source>Cache Adobe.</source>
        <translation>Adobe 캐시입니다.</translation>
    </message>
    <message>
        <source>Cache VS Code.</source>
        <translation>VS Code 캐시입니다.</translation>
    </message>
    <message>
        <source>Cache app Claude.</source>
        <translation>Claude 앱 캐시입니다.</translation>
    </message>
    <message>
        <source>Cache npm.</source>
        <translation>npm 캐시입니다.</translation>
    </message>
    <message>
        <source>Cache Python uv.</source>
        <translation>Python uv 캐시입니다.</translation>
    </message>
    <message>
        <source>Trace debug WorkBuddy.</source>
        <translation>WorkBuddy 디버그 추적 기록입니다.</translation>
    </message>
    <message>
        <source>Credentials AWS.</source>
        <translation>AWS 자격 증명입니다.</translation>
    </message>
</context>
</TS>
