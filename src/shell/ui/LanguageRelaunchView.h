#pragma once

class QObject;

namespace vantrel {

// After the interface language was changed: asks through the question port whether to
// restart now (and restarts when the user agrees and no file change started meanwhile),
// or, while files are being changed, says (through the same port) that the language
// applies at the next start. The answer is dropped when `context` has gone.
void offerLanguageRelaunch(QObject* context);

}  // namespace vantrel
