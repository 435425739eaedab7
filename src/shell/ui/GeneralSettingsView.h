#pragma once
#include <QWidget>

class QButtonGroup;
class QComboBox;

namespace vantrel {

class TextLabel;

// The general tab of the settings: simple or in-depth mode, the space map's style, the
// interface language with its note while a new choice waits for the next start, and
// the updates.
class GeneralSettingsView : public QWidget {
    Q_OBJECT
public:
    static const QString advancedKey;   // "advancedMode", false unless stored
    static const QString treemapKey;    // "mapTreemap", true unless stored

    explicit GeneralSettingsView(QWidget* parent = nullptr);

    QButtonGroup* modeGroup() const { return mode_; }
    QButtonGroup* mapGroup() const { return map_; }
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
