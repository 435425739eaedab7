#include "shell/FreeSpaceCommand.h"

#include "menubar/FreeSpaceAnswer.h"
#include "shell/Translations.h"

#include <QCoreApplication>
#include <cstdio>
#include <cstring>

namespace vantrel {

bool asksFreeSpace(int argc, char** argv) {
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], "--free-space") == 0) return true;
    return false;
}

int answerFreeSpace(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("Vantrel"));
    QCoreApplication::setOrganizationName(QStringLiteral("Vantrel"));
    installTranslator(app);
    const FreeSpaceAnswer answer = freeSpaceAnswer();
    const QByteArray line = answer.text.toUtf8() + '\n';
    std::FILE* out = answer.ok ? stdout : stderr;
    std::fwrite(line.constData(), 1, size_t(line.size()), out);
    std::fflush(out);
    return answer.ok ? 0 : 1;
}

}  // namespace vantrel
