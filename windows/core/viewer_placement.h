// Where a viewer opens beside the calculator: the first of four places around the main
// window that the screen has room for, tried in the order each viewer prefers. Plain
// arithmetic on rectangles, so the rules are tested without windows.
#pragma once

#include <optional>
#include <span>

namespace numora {

// A window rectangle; right and bottom lie just outside it.
struct ScreenRect {
  int left = 0, top = 0, right = 0, bottom = 0;
};
struct ScreenPoint {
  int x = 0, y = 0;
  bool operator==(const ScreenPoint&) const = default;
};

// Right, left, above, below the main window.
std::optional<ScreenPoint> PlaceStackViewer(const ScreenRect& main, const ScreenRect& desktop,
                                            int width, int height);
// Below, above, left, right.
std::optional<ScreenPoint> PlaceStatViewer(const ScreenRect& main, const ScreenRect& desktop,
                                           int width, int height);
// As the statistics viewer, 12 pixels further to the right or left.
std::optional<ScreenPoint> PlaceFinRegViewer(const ScreenRect& main, const ScreenRect& desktop,
                                             int width, int height);

// The paper tape: left, right, below, above (the stack viewer takes the right first),
// passing over a place that would cover one of the taken rectangles (the open viewers).
std::optional<ScreenPoint> PlaceTape(const ScreenRect& main, const ScreenRect& desktop, int width,
                                     int height, std::span<const ScreenRect> taken = {});

}  // namespace numora
