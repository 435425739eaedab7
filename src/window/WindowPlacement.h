#pragma once
#include <QMargins>
#include <QRect>
#include <QSize>

namespace vantrel {

// The size the main window asks for inside its frame where the screen has room for it.
inline constexpr QSize preferredWindowSize{1240, 820};

// The frame taken around the main window until the desktop has framed it and tells how
// wide its title bar and borders are (on X11 only once the window is on show): a tall title
// bar and thin borders, so that a first size taken with it fits under the frames of the
// common desktops.
inline constexpr QMargins assumedWindowFrame{8, 48, 8, 8};

// Where the main window first opens, as the rectangle inside its frame in screen
// coordinates: `wanted`, made smaller where the available area (the screen without its
// panels) cannot hold it together with `frame`, placed so that the frame is centred in
// that area. Where the area cannot hold even the frame, the frame starts at the area's
// top left corner and the inside has no height or width left.
QRect firstWindowPlacement(const QRect& available, const QMargins& frame, QSize wanted = preferredWindowSize);

}  // namespace vantrel
