#pragma once
#include <QList>
#include <QObject>
#include <QString>
#include <functional>
#include <optional>

namespace vantrel {

class LanguageState;

// What the sidebar's language menu shows and does: a label, an entry for following the
// system and one per offered language with a check on the current one, and the note
// while the chosen language waits for the next start. The view draws it; the choice
// runs here. It follows changes of the stored choice made elsewhere.
class LanguageMenu : public QObject {
    Q_OBJECT
public:
    struct Entry {
        std::optional<QString> code;  // none: follow the system
        QString title;
        bool checked = false;
    };

    // `offerRelaunch` runs after a real change (the desktop side asks the question).
    LanguageMenu(LanguageState& state, std::optional<QString> current, std::function<void()> offerRelaunch,
                 QObject* parent = nullptr);

    const std::optional<QString>& current() const { return current_; }
    // The native name of the current language, else "Ngôn ngữ".
    QString label() const;
    // "Theo hệ thống" first (a divider follows it), then the languages in table order.
    QList<Entry> entries() const;
    bool showsPendingNote() const;
    static QString pendingNote();

    // Stores `code` and offers to relaunch, unless it is the current choice already.
    void pick(const std::optional<QString>& code);

Q_SIGNALS:
    void changed();

private:
    LanguageState& state_;
    std::optional<QString> current_;
    std::function<void()> offerRelaunch_;
};

}  // namespace vantrel
