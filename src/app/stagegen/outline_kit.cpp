/*
 * Makes regions as closures that answer whether a point is inside, and combines them by wrapping
 * one closure in another. Each closure owns its parts, so a region outlives the call that made it.
 */
#include <cmath>
#include <numbers>
#include <utility>

#include "app/stagegen/outline.h"

namespace stagegen {

Region Disc(double cx, double cy, double r) {
  return [=](double x, double y) { return (x - cx) * (x - cx) + (y - cy) * (y - cy) <= r * r; };
}

Region Oval(double cx, double cy, double rx, double ry) {
  return [=](double x, double y) {
    double u = (x - cx) / rx, v = (y - cy) / ry;
    return u * u + v * v <= 1;
  };
}

Region Box(double x0, double y0, double x1, double y1) {
  return [=](double x, double y) { return x >= x0 && x <= x1 && y >= y0 && y <= y1; };
}

Region Polygon(std::vector<Point> points) {
  return [points = std::move(points)](double x, double y) {
    bool inside = false;
    for (std::size_t i = 0, j = points.size() - 1; i < points.size(); j = i++) {
      const Point &a = points[i], &b = points[j];
      // Counts edges crossed to the right of the point; an odd count means inside. The uneven
      // height test counts a shared corner once and skips level edges, which would otherwise
      // divide by zero.
      if ((a.y > y) != (b.y > y) && x < (b.x - a.x) * (y - a.y) / (b.y - a.y) + a.x) inside = !inside;
    }
    return inside;
  };
}

Region Mirrored(std::vector<Point> rightHalf) {
  std::vector<Point> all = rightHalf;
  // Walks back up the left side in reverse order, keeping the boundary one continuous loop.
  for (auto it = rightHalf.rbegin(); it != rightHalf.rend(); ++it) all.push_back({-it->x, it->y});
  return Polygon(std::move(all));
}

Region Ring(double cx, double cy, double outer, double inner) {
  return Minus(Disc(cx, cy, outer), Disc(cx, cy, inner));
}

Region Star(int points, double outer, double inner, double cy) {
  std::vector<Point> corners;
  for (int k = 0; k < 2 * points; ++k) {
    // Starts straight up and alternates radii: 5 points give 10 corners, 36 degrees apart.
    double angle = std::numbers::pi / 2 + k * std::numbers::pi / points;
    double r = k % 2 ? inner : outer;
    corners.push_back({r * std::cos(angle), cy + r * std::sin(angle)});
  }
  return Polygon(std::move(corners));
}

Region Any(std::vector<Region> parts) {
  return [parts = std::move(parts)](double x, double y) {
    for (const Region& r : parts)
      if (r(x, y)) return true;
    return false;
  };
}

Region Minus(Region a, Region b) {
  return [a = std::move(a), b = std::move(b)](double x, double y) { return a(x, y) && !b(x, y); };
}

Region Both(Region a, Region b) {
  return [a = std::move(a), b = std::move(b)](double x, double y) { return a(x, y) && b(x, y); };
}

Region Twin(Region half) {
  return [half = std::move(half)](double x, double y) { return half(x, y) || half(-x, y); };
}

Region Moved(Region r, double dx, double dy) {
  // Shifts the sample back instead of the shape.
  return [r = std::move(r), dx, dy](double x, double y) { return r(x - dx, y - dy); };
}

Region Scaled(Region r, double sx, double sy) {
  // Neither factor may be zero; a negative one flips the shape about that axis.
  return [r = std::move(r), sx, sy](double x, double y) { return r(x / sx, y / sy); };
}

}  // namespace stagegen
