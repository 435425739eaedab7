#pragma once
#include "DiskEntry.h"
#include "WidgetFamily.h"

#include <QWidget>

namespace vantrel::widget {

// Draws one entry: the volume's name, the free size in large type, the free-of-total line,
// the usage bar and, in the medium size, the space the system could free. A click anywhere
// on it is reported as activated().
class DiskWidgetView : public QWidget {
    Q_OBJECT
public:
    explicit DiskWidgetView(Family family, QWidget* parent = nullptr);

    void setEntry(const DiskEntry& entry);
    const DiskEntry& entry() const { return entry_; }
    Family family() const { return family_; }
    // Draws the entry in the other size (the window's size is its holder's to set).
    void setFamily(Family family);

    // The pixel size the large figure is drawn in: the family's size, shrunk (to 0.6 of it
    // at most) until the text fits the width.
    int valuePixelSize() const;

    QSize sizeHint() const override;

Q_SIGNALS:
    void activated();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QRect contentRect() const;
    QFont valueFont(int pixelSize) const;

    Family family_;
    DiskEntry entry_;
};

}  // namespace vantrel::widget
