#include "windows/core/window_placement.h"

#include <algorithm>
#include <cstdlib>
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

  // The places along one side: level with the calculator, after or before each open window
  // along that side, level with the calculator's far end; the nearest to the calculator's
  // start first. A side the screen has no room on gives none unless pushed is set: its places
  // are then pushed inside the screen.
  void AlongSide(Side side, int across, bool pushed) {
    const ScreenRect& m = scene.main;
    const ScreenRect& d = scene.desktop;
    const bool vertical = side == Side::Right || side == Side::Left;
    const int acrossLength = vertical ? width : height;
    const bool room = across >= (vertical ? d.left : d.top) &&
                      across + acrossLength <= (vertical ? d.right : d.bottom);
    if (room == pushed) return;
    const int start = vertical ? m.top : m.left;
    std::vector<int> along{start};
    for (const ScreenRect& r : scene.open) {
      along.push_back(vertical ? r.bottom : r.right);
      along.push_back(vertical ? r.top - height : r.left - width);
    }
    along.push_back(vertical ? m.bottom - height : m.right - width);
    std::stable_sort(along.begin(), along.end(),
                     [start](int a, int b) { return std::abs(a - start) < std::abs(b - start); });
    for (int a : along) vertical ? Add(across, a) : Add(a, across);
  }

  // Next to the calculator on this side, then next to the windows that stand beyond it there.
  void NextTo(Side side, bool pushed) {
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
    AlongSide(side, across(m), pushed);
    const auto beyond = [&](const ScreenRect& r) {
      switch (side) {
        case Side::Right:
          return r.left >= m.right;
        case Side::Left:
          return r.right <= m.left;
        case Side::Above:
          return r.bottom <= m.top;
        case Side::Below:
          return r.top >= m.bottom;
      }
      return false;
    };
    for (const ScreenRect& r : scene.open)
      if (beyond(r)) AlongSide(side, across(r), pushed);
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
  // The sides with room, then the sides without it, pushed inside the screen, then the rest.
  for (const bool pushed : {false, true})
    for (const Side side : sides) candidates.NextTo(side, pushed);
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
