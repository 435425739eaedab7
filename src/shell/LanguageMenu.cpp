/*
 * Keeps the menu's copy of the chosen language in step with the stored one. A choice arrives
 * either through pick(), which stores it, or through the settings' change signal, and both paths
 * end in changed(), after which a view reads label(), entries() and the note again.
 */
#include "shell/LanguageMenu.h"

#include "core/Tr.h"
#include "platform/files/Defaults.h"
#include "shell/LanguageState.h"
#include "shell/Translations.h"

namespace vantrel {

LanguageMenu::LanguageMenu(LanguageState& state, std::optional<QString> current, std::function<void()> offerRelaunch,
                           QObject* parent)
    : QObject(parent), state_(state), current_(std::move(current)), offerRelaunch_(std::move(offerRelaunch)) {
    connect(&platform::Defaults::shared(), &platform::Defaults::changed, this, [this] {
        const auto chosen = chosenLanguage();
        // Stops notifications that leave the language as it was, such as one arriving after pick()
        // has updated current_.
        if (chosen == current_) return;
        current_ = chosen;
        Q_EMIT changed();
    });
    // The pending note depends on state_ alone, so it can change while current_ stays the same.
    connect(&state_, &LanguageState::changed, this, &LanguageMenu::changed);
}

QString LanguageMenu::label() const {
    if (current_) {
        for (const AppLanguage& l : appLanguages())
            if (l.code == *current_) return l.nativeName;
    }
    // Also reached by a stored code the table lacks; entries() then checks no entry.
    return Vantrel::tr("Ngôn ngữ");
}

QList<LanguageMenu::Entry> LanguageMenu::entries() const {
    QList<Entry> list;
    list << Entry{std::nullopt, Vantrel::tr("Theo hệ thống"), !current_.has_value()};
    for (const AppLanguage& l : appLanguages()) list << Entry{l.code, l.nativeName, current_ == l.code};
    return list;
}

bool LanguageMenu::showsPendingNote() const { return state_.pending(); }

QString LanguageMenu::pendingNote() { return Vantrel::tr("Áp dụng khi mở lại app"); }

void LanguageMenu::pick(const std::optional<QString>& code) {
    if (code == current_) return;
    setLanguage(code);
    current_ = code;
    Q_EMIT changed();
    if (offerRelaunch_) offerRelaunch_();
}

}  // namespace vantrel
