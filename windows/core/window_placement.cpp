#include "windows/core/window_placement.h"

#include <algorithm>
#include <tuple>
#include <vector>

namespace numora {
namespace {

long long Overlap(const ScreenRect& a, const ScreenRect& b) {
  const long long w = std::min(a.right, b.right) - std::max(a.left, b.left);
  const long long h = std::min(a.bottom, b.bottom) - std::max(a.top, b.top);
  return w > 0 && h > 0 ? w * h : 0;
}

// The start of a span of this length moved inside [low, high) when it fits there, else at low.
int Inside(int start, int length, int low, int high) {
  return std::max(low, std::min(start, high - length));
}

struct Candidates {
  const PlacementScene& scene;
  int width, height;
  std::vector<ScreenPoint> points;

  void Add(int x, int y) {
    const ScreenRect& d = scene.desktop;
    points.push_back({Inside(x, width, d.left, d.right), Inside(y, height, d.top, d.bottom)});
  }

  // The places along one side: level with the calculator, then after or before each open
  // window along that side, then level with the calculator's far end.
  void AlongSide(Side side, int across) {
    const ScreenRect& m = scene.main;
    const bool vertical = side == Side::Right || side == Side::Left;
    const auto add = [&](int along) { vertical ? Add(across, along) : Add(along, across); };
    add(vertical ? m.top : m.left);
    for (const ScreenRect& r : scene.open) {
      add(vertical ? r.bottom : r.right);
      add(vertical ? r.top - height : r.left - width);
    }
    add(vertical ? m.bottom - height : m.right - width);
  }

  // Next to the calculator on this side, then next to the windows that stand out from it.
  void NextTo(Side side) {
    const ScreenRect& m = scene.main;
    const auto across = [&](const ScreenRect& r) {
      switch (side) {
        case Side::Right:
          return r.right;
        case Side::Left:
          return r.left - width;
        case Side::Above:
          return r.top - height;
        case Side::Below:
          return r.bottom;
      }
      return r.right;
    };
    AlongSide(side, across(m));
    for (const ScreenRect& r : scene.open) AlongSide(side, across(r));
  }

  // Every corner the edges of the screen, the calculator and the open windows make.
  void Grid() {
    const ScreenRect& d = scene.desktop;
    const ScreenRect& m = scene.main;
    std::vector<int> xs{d.left, d.right - width, m.left, m.right, m.left - width, m.right - width};
    std::vector<int> ys{d.top,    d.bottom - height, m.top,
                        m.bottom, m.top - height,    m.bottom - height};
    for (const ScreenRect& r : scene.open) {
      xs.insert(xs.end(), {r.left, r.right, r.left - width, r.right - width});
      ys.insert(ys.end(), {r.top, r.bottom, r.top - height, r.bottom - height});
    }
    for (int y : ys)
      for (int x : xs) Add(x, y);
  }
};

}  // namespace

ScreenPoint PlaceNewWindow(const PlacementScene& scene, int width, int height,
                           const SideOrder& sides) {
  Candidates candidates{scene, width, height, {}};
  for (const Side side : sides) candidates.NextTo(side);
  candidates.Grid();
  // Covering the keys weighs before any other covering; the first of equal places wins.
  ScreenPoint best = candidates.points.front();
  std::tuple<long long, long long> bestCost{-1, -1};
  for (const ScreenPoint& at : candidates.points) {
    const ScreenRect r{at.x, at.y, at.x + width, at.y + height};
    long long covered = Overlap(r, scene.main);
    for (const ScreenRect& open : scene.open) covered += Overlap(r, open);
    const std::tuple<long long, long long> cost{Overlap(r, scene.keypad), covered};
    if (std::get<0>(bestCost) < 0 || cost < bestCost) {
      best = at;
      bestCost = cost;
    }
  }
  return best;
}

}  // namespace numora
