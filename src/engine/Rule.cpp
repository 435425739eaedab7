/*
 * Holds the table of known home locations, each with a level and a reason, and answers from it how
 * a path may be treated. rules() turns the constant rows into Qt values once, joining a row with
 * its Linux place where it has one. ruleFor and tableFormOf walk that table the same way, keeping
 * the longest location that covers the path, while canBasket also looks the other way, for never
 * locations below the path. The reasons are translated during that single build, so the translator
 * has to be installed before anything here is first asked.
 */
#include "engine/Rule.h"
#include "engine/Texts.h"

#include "core/Home.h"
#include "core/Nesting.h"
#include "core/Tr.h"

namespace vantrel {

namespace {

// Plain C strings keep the table constant data. The text in `why` is only marked for translation
// here; the lookup happens when rules() runs.
struct RawRule {
    // Home-relative, without a leading "/": the lookups put home() and "/" in front of it.
    const char* rel;
    Level level;
    // The source text is also the key of its translation, so rewording it here loses the
    // translation until the catalogue has the new wording.
    const char* why;
};

// The well-known Linux places where a row's program keeps the same data.
const struct {
    // Has to equal the `rel` of a row in rawRules character for character. An entry that matches
    // no row has no effect and raises no error.
    const char* rel;
    // Home-relative like `rel`; it becomes a second location of the same row, with that row's
    // level and reason.
    const char* linuxRel;
} linuxPlaces[] = {
    {"Library/Caches/Yarn", ".cache/yarn"},
    {"Library/Caches/Homebrew", ".cache/Homebrew"},
    {"Library/Caches/dotslash", ".cache/dotslash"},
    {"Library/Caches/Godot", ".cache/godot"},
    {"Library/Application Support/Code/CachedData", ".config/Code/CachedData"},
    {"Library/Application Support/Claude/Cache", ".config/Claude/Cache"},
    // The desktop's shared cache folder holds only data that can be made again.
    {"Library/Application Support/Caches", ".cache"},
};

// clang-format off
const RawRule rawRules[] = {
        {"Library/Developer/Xcode/DerivedData", Level::safe, QT_TRANSLATE_NOOP("Vantrel", "Cache build Xcode; lần build sau tự tạo lại (chậm hơn 1 lần).")},  // 1
        {"Library/Developer/Xcode/UserData/IB Support", Level::safe, QT_TRANSLATE_NOOP("Vantrel", "Cache Interface Builder; tự sinh lại.")},  // 2
        {"Library/Developer/Xcode/iOS DeviceSupport", Level::safe, QT_TRANSLATE_NOOP("Vantrel", "Symbol debug thiết bị; Xcode tải lại khi cắm máy.")},  // 3
        {"Library/Developer/CoreSimulator/Caches", Level::safe, QT_TRANSLATE_NOOP("Vantrel", "Cache simulator.")},  // 4
        {"Library/Caches/CocoaPods", Level::safe, QT_TRANSLATE_NOOP("Vantrel", "Cache pod đã tải; `pod install` sẽ tải lại.")},  // 5
        {"Library/Caches/Yarn", Level::safe, QT_TRANSLATE_NOOP("Vantrel", "Cache package Yarn; tải lại khi install.")},  // 6
        {"Library/Caches/Homebrew", Level::safe, QT_TRANSLATE_NOOP("Vantrel", "Cache tải Homebrew.")},  // 7
        {"Library/Caches/dotslash", Level::safe, QT_TRANSLATE_NOOP("Vantrel", "Cache binary tải về.")},  // 8
        {"Library/Caches/sentry-react-native", Level::safe, QT_TRANSLATE_NOOP("Vantrel", "Cache build React Native.")},  // 9
        {"Library/Caches/ReactNative", Level::safe, QT_TRANSLATE_NOOP("Vantrel", "Cache build React Native.")},  // 10
        {"Library/Caches/Adobe", Level::safe, QT_TRANSLATE_NOOP("Vantrel", "Cache Adobe.")},  // 11
        {"Library/Caches/Godot", Level::safe, QT_TRANSLATE_NOOP("Vantrel", "Cache shader/editor Godot (lần mở đầu chậm).")},  // 12
        {"Library/Caches/GeoServices", Level::safe, QT_TRANSLATE_NOOP("Vantrel", "Cache bản đồ Apple.")},  // 13
        {"Library/Logs", Level::safe, QT_TRANSLATE_NOOP("Vantrel", "Log ứng dụng.")},  // 14
        {"Library/Application Support/Caches", Level::safe, QT_TRANSLATE_NOOP("Vantrel", "Cache chung của app.")},  // 15
        {"Library/Application Support/Code/CachedData", Level::safe, QT_TRANSLATE_NOOP("Vantrel", "Cache VS Code.")},  // 16
        {"Library/Application Support/Claude/Cache", Level::safe, QT_TRANSLATE_NOOP("Vantrel", "Cache app Claude.")},  // 17
        {".npm/_cacache", Level::safe, QT_TRANSLATE_NOOP("Vantrel", "Cache npm.")},  // 18
        {".gradle/caches", Level::safe, QT_TRANSLATE_NOOP("Vantrel", "Cache Gradle (tải lại khi build Android).")},  // 19
        {".cache/puppeteer", Level::safe, QT_TRANSLATE_NOOP("Vantrel", "Chromium puppeteer; tải lại khi dùng.")},  // 20
        {".cache/uv", Level::safe, QT_TRANSLATE_NOOP("Vantrel", "Cache Python uv.")},  // 21
        {".cache/codex-runtimes", Level::safe, QT_TRANSLATE_NOOP("Vantrel", "Runtime Codex; tự tải lại (cần mạng, tắt Codex trước).")},  // 22
        {".pub-cache/hosted", Level::safe, QT_TRANSLATE_NOOP("Vantrel", "Cache package Dart/Flutter; `pub get` tải lại.")},  // 23
        {".Trash", Level::safe, QT_TRANSLATE_NOOP("Vantrel", "Thùng rác của ổ hệ thống — xoá vĩnh viễn, kiểm tra trước nếu cần lấy lại file.")},  // 24
        {"Library/Containers/com.apple.mail/Data/Library/Mail Downloads", Level::safe, QT_TRANSLATE_NOOP("Vantrel", "Tệp đính kèm Mail đã mở; tải lại được từ máy chủ mail khi mở lại thư. Cần Full Disk Access. (Không đụng ~/Library/Mail.)")},  // 25
        {"Library/Developer/Xcode/Archives", Level::caution, QT_TRANSLATE_NOOP("Vantrel", "Bản archive để upload/symbolicate crash; giữ bản mới nhất, xoá bản cũ.")},  // 26
        {"Library/Developer/CoreSimulator/Devices", Level::caution, QT_TRANSLATE_NOOP("Vantrel", "Máy ảo iOS + dữ liệu app test; nên dùng `xcrun simctl delete unavailable`.")},  // 27
        {"Library/Application Support/Claude/vm_bundles", Level::caution, QT_TRANSLATE_NOOP("Vantrel", "VM của Claude; tải lại được nhưng nặng, mất thời gian.")},  // 28
        {"Library/Application Support/Claude", Level::caution, QT_TRANSLATE_NOOP("Vantrel", "Dữ liệu app Claude (session, cài đặt).")},  // 29
        {"Library/Application Support/Codex", Level::caution, QT_TRANSLATE_NOOP("Vantrel", "Dữ liệu app Codex.")},  // 30
        {".codex/sessions", Level::caution, QT_TRANSLATE_NOOP("Vantrel", "Lịch sử chat Codex; xoá là mất lịch sử.")},  // 31
        {".codex/archived_sessions", Level::caution, QT_TRANSLATE_NOOP("Vantrel", "Lịch sử chat Codex đã lưu trữ.")},  // 32
        {".codex/generated_images", Level::caution, QT_TRANSLATE_NOOP("Vantrel", "Ảnh Codex sinh ra; có thể bạn còn dùng.")},  // 33
        {".codex", Level::caution, QT_TRANSLATE_NOOP("Vantrel", "Cấu hình + lịch sử Codex.")},  // 34
        {".workbuddy-ai/workspace", Level::caution, QT_TRANSLATE_NOOP("Vantrel", "Workspace WorkBuddy; có thể chứa dữ liệu làm việc.")},  // 35
        {".workbuddy-ai/binaries", Level::caution, QT_TRANSLATE_NOOP("Vantrel", "Binary công cụ; xoá thì phải cài lại.")},  // 36
        {".workbuddy-ai/logs", Level::caution, QT_TRANSLATE_NOOP("Vantrel", "Log WorkBuddy; thường xoá được, trừ khi đang debug.")},  // 37
        {".workbuddy-ai/traces", Level::caution, QT_TRANSLATE_NOOP("Vantrel", "Trace debug WorkBuddy.")},  // 38
        {".rbenv", Level::caution, QT_TRANSLATE_NOOP("Vantrel", "Các bản Ruby; xoá sẽ hỏng CocoaPods/Fastlane nếu đang dựa vào.")},  // 39
        {"Downloads", Level::caution, QT_TRANSLATE_NOOP("Vantrel", "File tải về; tự xem lại từng file.")},  // 40
        {"Movies", Level::caution, QT_TRANSLATE_NOOP("Vantrel", "Video / project (CapCut, Final Cut).")},  // 41
        {"Library/Group Containers/UBF8T346G9.Office", Level::caution, QT_TRANSLATE_NOOP("Vantrel", "Dữ liệu MS Office; chỉ xoá nếu đã gỡ Office.")},  // 42
        {"Library/Group Containers/6N38VWS5BX.ru.keepcoder.Telegram", Level::caution, QT_TRANSLATE_NOOP("Vantrel", "Cache/media Telegram; xoá trong app Telegram gọn hơn.")},  // 43
        {".pub-cache", Level::caution, QT_TRANSLATE_NOOP("Vantrel", "Gói Dart/Flutter global (gồm tool đã `pub global activate`).")},  // 44
        {".cocoapods", Level::caution, QT_TRANSLATE_NOOP("Vantrel", "Repo spec CocoaPods; tải lại được nhưng chậm.")},  // 45
        {"Documents", Level::never, QT_TRANSLATE_NOOP("Vantrel", "Tài liệu cá nhân.")},  // 46
        {"Desktop", Level::never, QT_TRANSLATE_NOOP("Vantrel", "File trên Desktop.")},  // 47
        {"Pictures", Level::never, QT_TRANSLATE_NOOP("Vantrel", "Ảnh / Photos Library.")},  // 48
        {"Music", Level::never, QT_TRANSLATE_NOOP("Vantrel", "Thư viện nhạc.")},  // 49
        {"Library/Keychains", Level::never, QT_TRANSLATE_NOOP("Vantrel", "Mật khẩu & chứng chỉ.")},  // 50
        {"Library/Mobile Documents", Level::never, QT_TRANSLATE_NOOP("Vantrel", "iCloud Drive; xoá là mất dữ liệu trên cloud.")},  // 51
        {"Library/Mail", Level::never, QT_TRANSLATE_NOOP("Vantrel", "Hộp thư cục bộ.")},  // 52
        {"Library/Messages", Level::never, QT_TRANSLATE_NOOP("Vantrel", "Tin nhắn iMessage.")},  // 53
        {"Library/Preferences", Level::never, QT_TRANSLATE_NOOP("Vantrel", "Cài đặt của mọi ứng dụng.")},  // 54
        {"Library/Safari", Level::never, QT_TRANSLATE_NOOP("Vantrel", "Bookmark/lịch sử Safari.")},  // 55
        {".ssh", Level::never, QT_TRANSLATE_NOOP("Vantrel", "Khoá SSH.")},  // 56
        {".gnupg", Level::never, QT_TRANSLATE_NOOP("Vantrel", "Khoá GPG.")},  // 57
        {".aws", Level::never, QT_TRANSLATE_NOOP("Vantrel", "Credentials AWS.")},  // 58
        {".config", Level::never, QT_TRANSLATE_NOOP("Vantrel", "Cấu hình công cụ dòng lệnh.")},  // 59
        {".claude", Level::never, QT_TRANSLATE_NOOP("Vantrel", "Cấu hình, memory, lịch sử Claude Code.")},  // 60
};
// clang-format on

}  // namespace

// The lambda runs on the first call only, and C++ makes that initialisation thread-safe. The table
// is never changed afterwards, so the row pointers that ruleFor and tableFormOf hold while they
// search stay valid.
const QVector<Rule>& rules() {
    // Built once, in the language the program started in.
    static const QVector<Rule> table = [] {
        // Filled in the order of rawRules, which groups rows by level and not by depth. A lookup
        // therefore cannot stop at the first row that covers a path.
        QVector<Rule> t;
        // The number of rows in rawRules. It only spares regrowth while filling, so a table of
        // another length would still be built in full.
        t.reserve(60);
        for (const RawRule& r : rawRules) {
            // Translated first, so shownReason works on the text in the user's language rather
            // than on the source text.
            const QString why = shownReason(Vantrel::tr(r.why));
            // Stays empty for a row without a Linux place, which rels() and tableFormOf read as
            // "none".
            QString linuxRel;
            // Compares whole strings, so the place of "Library/Application Support/Claude/Cache"
            // is not given to the row "Library/Application Support/Claude". The loop runs on after
            // a hit: with two entries for one row, the later would win.
            for (const auto& place : linuxPlaces)
                if (qstrcmp(place.rel, r.rel) == 0) linuxRel = QString::fromUtf8(place.linuxRel);
            // The values go by position in the order of Rule's fields; `false` is noDelete. A
            // field added to Rule before linuxRel would shift them.
            t.push_back(Rule{QString::fromUtf8(r.rel), r.level, why, false, linuxRel});
        }
        // Returned into the static `table`, which lives until the program ends.
        return t;
    }();
    return table;
}

// The Yarn row gives two entries, "Library/Caches/Yarn" and ".cache/yarn"; the ".ssh" row gives
// one. An empty linuxRel has to be left out, because the callers would turn it into home() plus
// "/", a location standing for the whole home folder.
QStringList Rule::rels() const {
    QStringList out{rel};
    if (!linuxRel.isEmpty()) out << linuxRel;
    return out;
}

// Bare folder names, not paths. A set lookup is exact and case-sensitive, so "Corel" is found and
// "corel" is not. Some of the names, such as "Claude", "Codex" and "Caches", have rows of their
// own in the table above.
const QSet<QString>& skipAppSupport() {
    static const QSet<QString> names{QStringLiteral("Corel"),
                                     QStringLiteral("UnityHub"),
                                     QStringLiteral("Adobe"),
                                     QStringLiteral("com.adobe.dunamis"),
                                     QStringLiteral("CEF"),
                                     QStringLiteral("Apple"),
                                     QStringLiteral("AddressBook"),
                                     QStringLiteral("CloudDocs"),
                                     QStringLiteral("Knowledge"),
                                     QStringLiteral("MobileSync"),
                                     QStringLiteral("CallHistoryDB"),
                                     QStringLiteral("CrashReporter"),
                                     QStringLiteral("SyncServices"),
                                     QStringLiteral("Animoji"),
                                     QStringLiteral("Caches"),
                                     QStringLiteral("Claude"),
                                     QStringLiteral("Codex"),
                                     QStringLiteral("Code"),
                                     QStringLiteral("Google"),
                                     QStringLiteral("Firefox"),
                                     QStringLiteral("Microsoft"),
                                     QStringLiteral("iCloud"),
                                     QStringLiteral("FileProvider"),
                                     QStringLiteral("DifferentialPrivacy"),
                                     QStringLiteral("networkserviceproxy"),
                                     QStringLiteral("AppStore"),
                                     QStringLiteral("Dock"),
                                     QStringLiteral("Mail"),
                                     QStringLiteral("Safari"),
                                     QStringLiteral("Siri"),
                                     QStringLiteral("SpeechSynthesis"),
                                     QStringLiteral("icdd"),
                                     QStringLiteral("identityservicesd"),
                                     QStringLiteral("homeenergyd"),
                                     QStringLiteral("locationaccessstored"),
                                     QStringLiteral("accountsd"),
                                     QStringLiteral("audiomxd"),
                                     QStringLiteral("tipsd"),
                                     QStringLiteral("AvatarCache"),
                                     QStringLiteral("videosubscriptionsd"),
                                     QStringLiteral("CallHistoryTransactions")};
    return names;
}

// Tries every location of every row and keeps the longest that covers the path. With home
// "/home/u", the path ~/.codex/sessions/a is covered by ~/.codex/sessions (23 characters) and by
// ~/.codex (14), so the sessions row decides.
std::optional<RuleMatch> ruleFor(const QString& path) {
    const Rule* best = nullptr;
    // Below any real length, so the first covering location is taken whatever its size.
    qsizetype bestLength = -1;
    for (const Rule& r : rules()) {
        // Both locations are tried on every platform; nothing here asks which system is running.
        for (const QString& rel : r.rels()) {
            const QString full = home() + QLatin1Char('/') + rel;
            // On equal length the earlier row (or the table path) stays.
            if (isAtOrInside(path, full) && full.size() > bestLength) {
                // Row and length have to change together, or a later, shorter location could
                // replace a closer one.
                best = &r;
                bestLength = full.size();
            }
        }
    }
    // No value means that no row covers the path. That is not a level: canBasket, for one, lets
    // such a path go on to its next check.
    if (!best) return std::nullopt;
    return RuleMatch{best->level, best->why};
}

// Runs the same search as ruleFor but also remembers through which of the row's two locations the
// path was reached, since only a path reached through the Linux place is rewritten.
QString tableFormOf(const QString& path) {
    // The closest location decides, as in ruleFor: a row of its own inside a Linux place
    // (~/.cache/uv inside ~/.cache) keeps its path, and the deepest Linux place is used.
    const Rule* closest = nullptr;
    // Serves twice: to compare candidates, and at the end as the point where the path is cut.
    qsizetype closestLength = -1;
    bool viaLinuxPlace = false;
    for (const Rule& r : rules()) {
        for (const QString& rel : r.rels()) {
            const QString full = home() + QLatin1Char('/') + rel;
            if (isAtOrInside(path, full) && full.size() > closestLength) {
                closest = &r;
                closestLength = full.size();
                // Set anew at each better hit, so a closer table path switches it off again. For
                // ~/.cache/uv/x the shared cache row comes first and sets it to true through
                // ~/.cache; the later uv row is longer and sets it to false, so the path stays as
                // it is.
                viaLinuxPlace = !r.linuxRel.isEmpty() && rel == r.linuxRel;
            }
        }
    }
    // Covers paths that no row knows as well as paths already in table form.
    if (!closest || !viaLinuxPlace) return path;
    // The remainder keeps its leading "/". With home "/home/u", the location /home/u/.cache/yarn
    // has 19 characters, so /home/u/.cache/yarn/v6 leaves "/v6" to put after
    // /home/u/Library/Caches/Yarn. For the location itself the remainder is empty and the bare
    // table path results.
    return home() + QLatin1Char('/') + closest->rel + path.mid(closestLength);
}

// Looks in both directions: upwards through ruleFor, for a never location that covers the path,
// then downwards through the table, for a never location inside it. Either one refuses the path.
bool canBasket(const QString& path) {
    // The checks below use the resolved path. Judged by its own name, a link ~/docs that leads to
    // ~/Documents would match no row and pass.
    const QString r = resolveInHomeForm(path);
    const QString& h = home();
    // The table speaks only of places in the home folder, so nothing outside it can be judged.
    // Home itself could not pass the loop below either, as ~/Documents lies in it.
    if (!isInside(r, h)) return false;
    // The closest row decides here, so ~/.config/git is refused while ~/.config/Code/CachedData,
    // which has a safe row of its own, goes on.
    if (auto m = ruleFor(r); m && m->level == Level::never) return false;
    // ruleFor sees only locations at or above the path. ~/Library has no row and would pass it,
    // yet it holds ~/Library/Keychains, so it is refused here.
    for (const Rule& rule : rules()) {
        // Holding safe or caution locations is no obstacle: ~/Library/Developer holds several of
        // them and no never location, so it may be collected.
        if (rule.level != Level::never) continue;
        for (const QString& rel : rule.rels())
            if (isInside(h + QLatin1Char('/') + rel, r)) return false;
    }
    // A path that no row mentions ends here too: the table only forbids, it does not have to know
    // a path to allow it.
    return true;
}

}  // namespace vantrel
