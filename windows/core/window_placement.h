// Where a new window of the calculator opens: the one rule for the viewers, the paper tape,
// the help window and every other modeless window that opens beside the calculator. Plain
// arithmetic on rectangles, so the rule is tested without windows.
//
// The rule: a place that covers neither the calculator nor another open window when the
// screen has one; else the place that covers least; the keys of the calculator only when
// no place without them is left. Among equal places the window takes the first side of its
// own order (right, left, above or below the calculator), next to the calculator first, then
// next to the windows already there. Rectangles are in the screen's device-independent
// pixels, as the window system reports them at any scale.
//
// From a Qt window, call PlaceNewWindow of windows/window_placement.h: it gathers the
// screen, the calculator, its keys and the open windows, and moves the window.
#pragma once

#include <array>
#include <span>

namespace numora {

// A window rectangle; right and bottom lie just outside it.
struct ScreenRect {
  int left = 0, top = 0, right = 0, bottom = 0;
  int Width() const { return right - left; }
  int Height() const { return bottom - top; }
  bool operator==(const ScreenRect&) const = default;
};
struct ScreenPoint {
  int x = 0, y = 0;
  bool operator==(const ScreenPoint&) const = default;
};

// The sides of the calculator a window tries, in its order of preference.
enum class Side { Right, Left, Above, Below };
using SideOrder = std::array<Side, 4>;

// The stack viewer: right, left, above, below.
inline constexpr SideOrder kStackViewerSides{Side::Right, Side::Left, Side::Above, Side::Below};
// The financial-register and statistics viewers: below, above, left, right.
inline constexpr SideOrder kStatViewerSides{Side::Below, Side::Above, Side::Left, Side::Right};
// The paper tape: left (the stack viewer takes the right first), right, below, above.
inline constexpr SideOrder kTapeSides{Side::Left, Side::Right, Side::Below, Side::Above};
// The help window: right, left, below, above.
inline constexpr SideOrder kHelpSides{Side::Right, Side::Left, Side::Below, Side::Above};

// What is on the screen when a window opens.
struct PlacementScene {
  ScreenRect desktop;                // the screen's room for windows
  ScreenRect main;                   // the calculator's window, frame included
  ScreenRect keypad;                 // the calculator's keys (empty when unknown)
  std::span<const ScreenRect> open;  // the other open windows
};

// The top-left corner for a window of this size (frame included). The window lies inside the
// desktop whenever it fits there.
ScreenPoint PlaceNewWindow(const PlacementScene& scene, int width, int height,
                           const SideOrder& sides);

}  // namespace numora
