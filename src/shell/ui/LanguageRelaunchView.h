#pragma once

namespace vantrel {

// After the interface language was changed: asks whether to restart now (and restarts
// when the user agrees), or, while files are being changed, says that the language
// applies at the next start.
void offerLanguageRelaunch();

}  // namespace vantrel
