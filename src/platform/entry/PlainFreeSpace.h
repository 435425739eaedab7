#pragma once
#include <cstdint>
#include <string>

namespace vantrel::platform::plain {

// `vantrel --free-space` answered in plain C++, so that the program's entry loads no Qt
// library: the same text the model code's freeSpaceAnswer() gives in the same language.

// A size as core's bytes() writes it: decimal KB / MB / GB / TB, C-locale decimals.
std::string sizeText(std::int64_t count);

struct PlainAnswer {
    bool ok = false;
    std::string text;  // UTF-8
};
// The answer in `language` for these figures: the error text naming the home folder `home`
// when the total is not above 0, else "<volume> còn <free> trống / <total>." with the
// translated "Ổ chính" standing in for an empty `volumeName`.
PlainAnswer freeSpaceAnswerIn(const std::string& language, std::int64_t available, std::int64_t total,
                              const std::string& volumeName, const std::string& home);

// The answer for the home volume now, in the interface language.
PlainAnswer freeSpaceAnswerNow();

// Prints the answer (standard output, or standard error for the error text) and returns the
// command's status: 0, or 1 for an error.
int answerFreeSpaceCommand();

}  // namespace vantrel::platform::plain
