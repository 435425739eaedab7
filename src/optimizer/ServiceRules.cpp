/*
 * Holds the table of known services and finds the advice for one of them. The table is a flat list
 * of lower-case name fragments, built once in a fixed order, and serviceRule scans it from the top
 * and stops at the first fragment found anywhere in the key. Position therefore decides between
 * overlapping fragments: the never rows come first, then caution, then safe, so the stricter level
 * wins.
 */
#include "optimizer/ServiceRules.h"

#include "core/Tr.h"

namespace vantrel {

namespace {

// Makes one table row per fragment, in the order given, all sharing the level and advice.
QList<ServiceRule> rows(const QStringList& matches, Level level, const QString& why) {
    QList<ServiceRule> list;
    for (const QString& match : matches) list << ServiceRule{match, level, why};
    return list;
}

}  // namespace

const QList<ServiceRule>& serviceRules() {
    // A local static is initialised once even when several threads call at the same time, and the
    // returned reference stays valid afterwards.
    static const QList<ServiceRule> rules = [] {
        QList<ServiceRule> r;
        // The system's own: switching them off can keep the machine from starting, from
        // letting anyone log in, or from reaching the network.
        r << rows({"systemd-", "dbus", "polkit", "udisks2", "accounts-daemon", "getty", "user@", "apparmor", "ufw",
                   "rsyslog", "cron"},
                  Level::never,
                  Vantrel::tr("Thành phần của hệ thống; tắt có thể làm máy không khởi động hoặc không đăng nhập được."));
        // Lower case is enough for "NetworkManager.service", since both sides are lowered before
        // they are compared.
        r << rows({"networkmanager", "wpa_supplicant"}, Level::never,
                  Vantrel::tr("Quản lý mạng; tắt thì mất kết nối mạng và Wi-Fi."));
        r << rows({"gdm", "lightdm", "sddm"}, Level::never,
                  Vantrel::tr("Màn hình đăng nhập; tắt thì không vào được giao diện đồ hoạ."));
        r << rows({"ssh-agent"}, Level::never, Vantrel::tr("SSH agent — git/ssh cần để dùng khoá."));
        // "ssh.service" is spelled out because a bare "ssh" would also match names that merely
        // contain it.
        r << rows({"ssh.service", "sshd"}, Level::never,
                  Vantrel::tr("Máy chủ SSH; tắt thì không đăng nhập từ xa vào máy được."));
        // Features someone may rely on: they can go, knowing what stops.
        r << rows({"cups"}, Level::caution, Vantrel::tr("Dịch vụ in; tắt thì không in được."));
        r << rows({"bluetooth"}, Level::caution,
                  Vantrel::tr("Bluetooth; tắt thì chuột, bàn phím, tai nghe Bluetooth ngừng."));
        r << rows({"pipewire", "wireplumber", "pulseaudio"}, Level::caution,
                  Vantrel::tr("Âm thanh của phiên; tắt thì mất tiếng."));
        r << rows({"syncthing", "nextcloud", "dropbox", "onedrive"}, Level::caution,
                  Vantrel::tr("Đồng bộ tệp; tắt thì tệp ngừng đồng bộ."));
        r << rows({"openvpn", "wg-quick", "tailscale", "zerotier"}, Level::caution,
                  Vantrel::tr("VPN; tắt thì mất kết nối VPN."));
        // "snapd.apparmor.service" contains this fragment too, but "apparmor" stands earlier in
        // the table, so that unit gets the never level.
        r << rows({"snapd"}, Level::caution, Vantrel::tr("Chạy gói Snap; tắt thì ứng dụng Snap không chạy."));
        r << rows({"flatpak"}, Level::caution,
                  Vantrel::tr("Thành phần Flatpak; tắt thì ứng dụng Flatpak có thể không chạy hoặc không cập nhật."));
        // Updaters and helpers of other programs: nothing needs them running.
        r << rows({"packagekit", "unattended-upgrades", "apt-daily", "fwupd"}, Level::safe,
                  Vantrel::tr("Tự kiểm tra/cài cập nhật; vẫn cập nhật tay được."));
        r << rows({"anydesk", "teamviewer"}, Level::safe,
                  Vantrel::tr("Cho phép truy cập không giám sát; tắt nếu không cần người khác điều khiển máy."));
        return r;
    }();
    return rules;
}

// The key holds both label and file name, so a match in either is enough.
ServiceAdvice serviceRule(const QString& key) {
    const QString lower = key.toLower();
    for (const ServiceRule& rule : serviceRules())
        if (lower.contains(rule.match.toLower())) return {rule.level, rule.why, true};
    // An unlisted service, or an empty key, lands here. Caution is not never, so serviceSwitch can
    // still offer it a switch.
    return {Level::caution, Vantrel::tr("Chưa phân loại — tra tên trước khi tắt."), false};
}

}  // namespace vantrel
