#pragma once
#include <QWidget>

class QButtonGroup;
class QComboBox;

namespace vantrel {

class TextLabel;

// The general tab of the settings: simple or in-depth mode (settings::advancedMode), the
// space map's style (settings::mapTreemap), the interface language with its note while a
// new choice waits for the next start, and the updates.
class GeneralSettingsView : public QWidget {
    Q_OBJECT
public:
    explicit GeneralSettingsView(QWidget* parent = nullptr);

    QButtonGroup* modeGroup() const { return mode_; }
    QButtonGroup* mapGroup() const { return map_; }
    // Reacts only to a row chosen from its list (never to the wheel or a stepping key).
    QComboBox* languagePicker() const { return language_; }
    bool showsPendingNote() const;

private:
    void reload();
    void languagePicked();

    QButtonGroup* mode_;
    QButtonGroup* map_;
    QComboBox* language_;
    TextLabel* pending_;
    bool reloading_ = false;
};

}  // namespace vantrel
