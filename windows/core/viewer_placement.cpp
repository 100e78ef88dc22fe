/*
 * Picks the top-left point for a window beside the main one. Places works out the four candidate
 * points, each with a test along its own side only, and the Place functions differ in the order
 * they try them, in the margin and, for the tape, in avoiding other windows. An empty result means
 * that no candidate passed, and the caller has to decide what to do then.
 */
#include "windows/core/viewer_placement.h"

namespace numora {
namespace {

// Moves the viewer in x only: above and below it starts at m.left + 12, on the right at m.right +
// 12, on the left it ends 12 before m.left.
constexpr int kFinRegMargin = 12;

// The four places around the main window and whether each has room; margin shifts them
// sideways.
struct Places {
  // Held by reference, so a Places must not outlive the rectangles it was built from; here each
  // lives for one call.
  const ScreenRect& m;
  const ScreenRect& d;
  int w, h, margin;

  std::optional<ScreenPoint> Right() const {
    // The room must exceed the width: with the main window ending at 1500 on a desktop ending at
    // 1920, a width of 419 fits and 420 does not.
    if (d.right - m.right > w) return ScreenPoint{m.right + margin, m.top};
    return std::nullopt;
  }
  std::optional<ScreenPoint> Left() const {
    if (m.left > w) return ScreenPoint{m.left - w - margin, m.top};
    return std::nullopt;
  }
  std::optional<ScreenPoint> Above() const {
    if (d.top + h < m.top) return ScreenPoint{m.left + margin, m.top - h};
    return std::nullopt;
  }
  std::optional<ScreenPoint> Below() const {
    if (d.bottom - m.bottom > h) return ScreenPoint{m.left + margin, m.bottom};
    return std::nullopt;
  }
};

std::optional<ScreenPoint> BelowAboveLeftRight(const Places& p) {
  if (auto place = p.Below()) return place;
  if (auto place = p.Above()) return place;
  if (auto place = p.Left()) return place;
  return p.Right();
}

}  // namespace

std::optional<ScreenPoint> PlaceStackViewer(const ScreenRect& main, const ScreenRect& desktop,
                                            int width, int height) {
  const Places p{main, desktop, width, height, 0};
  if (auto place = p.Right()) return place;
  if (auto place = p.Left()) return place;
  if (auto place = p.Above()) return place;
  return p.Below();
}

std::optional<ScreenPoint> PlaceStatViewer(const ScreenRect& main, const ScreenRect& desktop,
                                           int width, int height) {
  return BelowAboveLeftRight(Places{main, desktop, width, height, 0});
}

std::optional<ScreenPoint> PlaceFinRegViewer(const ScreenRect& main, const ScreenRect& desktop,
                                             int width, int height) {
  return BelowAboveLeftRight(Places{main, desktop, width, height, kFinRegMargin});
}

std::optional<ScreenPoint> PlaceTape(const ScreenRect& main, const ScreenRect& desktop, int width,
                                     int height, std::span<const ScreenRect> taken) {
  const Places p{main, desktop, width, height, 0};
  const auto isFree = [&](const ScreenPoint& at) {
    for (const ScreenRect& r : taken) {
      // Two rectangles overlap when they do so on both axes. Edges that merely touch are free: a
      // tape at x = 400 does not cover a window whose right is 400.
      if (at.x < r.right && r.left < at.x + width && at.y < r.bottom && r.top < at.y + height) {
        return false;
      }
    }
    return true;
  };
  // The list order is the order of preference. A place without room and a place already covered
  // are passed over alike.
  for (const std::optional<ScreenPoint> place : {p.Left(), p.Right(), p.Below(), p.Above()}) {
    if (place && isFree(*place)) return place;
  }
  return std::nullopt;
}

}  // namespace numora
