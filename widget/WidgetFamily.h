#pragma once
#include <QSize>
#include <QString>
#include <optional>
#include <string_view>

namespace vantrel::widget {

// The two sizes the widget comes in, chosen with --family small|medium.
enum class Family { small, medium };

// Their names on the command line and in the settings, in the order of the sizes.
inline constexpr std::string_view familyNames[] = {"small", "medium"};

// "small" or "medium"; nothing for any other name.
std::optional<Family> familyNamed(const QString& name);

// The widget's size in device-independent pixels: a square, or twice as wide.
QSize familySize(Family family);

}  // namespace vantrel::widget
