// A Qt Widgets application for the unresponsive-window test: one ordinary window, which
// answers the window manager's pings through Qt's own X11 code. Runs until it is killed.
#include <QApplication>
#include <QLabel>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QLabel window(QStringLiteral("ping qt"));
    window.resize(160, 60);
    window.show();
    return app.exec();
}
