#pragma once
#include "core/Questions.h"

namespace vantrel {

// The question port as the user meets it: the kit's confirmation sheet (with its one
// button for a message), its folder chooser and its save-file chooser, each modal over the window the user works in. The
// window installs it once (Questions::install).
class DialogQuestions : public QuestionPort {
public:
    void confirm(const ConfirmQuestion& question, std::function<void(bool)> answer) override;
    void informAlert(const InfoQuestion& question, std::function<void()> acknowledged) override;
    void chooseFolder(const FolderQuestion& question, std::function<void(std::optional<QString>)> answer) override;
    void chooseSaveFile(const SaveQuestion& question, std::function<void(std::optional<QString>)> answer) override;
};

}  // namespace vantrel
