#pragma once
#include <QWidget>

namespace vantrel {

class GhostButton;

// The privacy statement, with a button to the maker's privacy page (only when its
// address is a web address) and a close button for the sheet that shows it.
class PrivacyView : public QWidget {
    Q_OBJECT
public:
    explicit PrivacyView(QWidget* parent = nullptr);

    // The whole statement, as one text.
    static QString statement();
    GhostButton* webButton() const { return web_; }

Q_SIGNALS:
    // "Đóng" was pressed: whoever presents the view closes it.
    void closeRequested();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    GhostButton* web_ = nullptr;
};

}  // namespace vantrel
