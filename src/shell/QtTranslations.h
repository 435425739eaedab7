#pragma once

#include <QString>

class QCoreApplication;

namespace vantrel {

// Qt's own texts (the file dialogs' labels, the standard buttons) follow the interface
// language through Qt's translation files ("qtbase_<name>.qm" in Qt's translations folder).

// The name Qt's files give a language of the program, as the language table gives it
// ("zh_CN" for zh-Hans, "pt_BR" for pt-BR, "pt" for pt-PT); for another code, the code with
// "_" for "-".
QString qtTranslationName(const QString& language);

// Loads Qt's texts in `language` from `folder` (Qt's own translations folder when empty)
// into `app`. A language Qt has no file for keeps Qt's English texts: no error. Returns
// whether a file was loaded.
bool installQtTranslator(QCoreApplication& app, const QString& language, const QString& folder = {});

}  // namespace vantrel
