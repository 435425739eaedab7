#include "shell/Translations.h"

#include <QApplication>
#include <QIcon>
#include <QLabel>
#include <QMainWindow>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Vantrel"));
    QApplication::setOrganizationName(QStringLiteral("Vantrel"));
    Q_INIT_RESOURCE(vantrel);
    installTranslator(app);
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/icons/vantrel.svg")));
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Vantrel"));
    window.resize(1240, 820);
    window.show();
    return app.exec();
}
