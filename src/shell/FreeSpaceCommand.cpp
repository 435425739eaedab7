/*
 * Prints the free space as a console command: the translator goes in before the answer is built,
 * so its text can follow the interface language, and the printed answer's status becomes the
 * return value.
 */
#include "shell/FreeSpaceCommand.h"

#include "shell/Translations.h"

#include <QCoreApplication>
#include <cstdio>

namespace vantrel {

int printFreeSpaceAnswer(const FreeSpaceAnswer& answer) {
    const QByteArray line = answer.text.toUtf8() + '\n';
    std::FILE* out = answer.ok ? stdout : stderr;
    std::fwrite(line.constData(), 1, size_t(line.size()), out);
    std::fflush(out);
    return answer.ok ? 0 : 1;
}

int answerFreeSpace(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("Vantrel"));
    QCoreApplication::setOrganizationName(QStringLiteral("Vantrel"));
    installTranslator(app);
    return printFreeSpaceAnswer(freeSpaceAnswer());
}

}  // namespace vantrel
