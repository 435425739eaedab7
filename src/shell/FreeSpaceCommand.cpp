#include "shell/FreeSpaceCommand.h"

#include "shell/Translations.h"

#include <QCoreApplication>
#include <cstdio>
#include <cstring>

namespace vantrel {

namespace {
bool freeSpaceArgumentGiven(int argc, char** argv, const char* wanted) {
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], wanted) == 0) return true;
    return false;
}
}  // namespace

bool asksFreeSpace(int argc, char** argv) { return freeSpaceArgumentGiven(argc, argv, "--free-space"); }

bool asksFreeSpaceNotice(int argc, char** argv) { return freeSpaceArgumentGiven(argc, argv, "--notify"); }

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
