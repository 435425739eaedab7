#pragma once
#include <QWidget>

class QToolButton;

namespace vantrel {

class LanguageMenu;

class TextLabel;

// The globe menu of the sidebar: the current language's name opens the list of
// languages; under it, while a new choice waits for the next start, a short note.
class LanguageMenuView : public QWidget {
    Q_OBJECT
public:
    LanguageMenuView(LanguageMenu& menu, QWidget* parent = nullptr);

    QToolButton* button() const { return button_; }

protected:
    void changeEvent(QEvent* event) override;

private:
    void refresh();

    LanguageMenu& menu_;
    QToolButton* button_;
    TextLabel* note_;
};

}  // namespace vantrel
