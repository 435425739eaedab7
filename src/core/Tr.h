#pragma once
#include <QCoreApplication>

namespace vantrel {

// The one translation context of the application. Every user-visible text is looked up
// as Vantrel::tr("Vietnamese source text"); lupdate collects the calls by this name.
struct Vantrel {
    Q_DECLARE_TR_FUNCTIONS(Vantrel)
};

}  // namespace vantrel
