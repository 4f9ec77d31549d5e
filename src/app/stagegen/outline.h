// The drawn outlines that stages take their shapes from, as regions in design units: the board's
// centre is (0, 0), x grows right, y grows up, and one unit is half the board's width (9 cells).
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace stagegen {

using Region = std::function<bool(double x, double y)>;

struct Point {
  double x, y;
};

Region Disc(double cx, double cy, double r);
Region Oval(double cx, double cy, double rx, double ry);
Region Box(double x0, double y0, double x1, double y1);
Region Polygon(std::vector<Point> points);
// A polygon mirrored about x = 0: the points run down the right half from the axis to the axis.
Region Mirrored(std::vector<Point> rightHalf);
Region Ring(double cx, double cy, double outer, double inner);
Region Star(int points, double outer, double inner, double cy = 0);
Region Any(std::vector<Region> parts);
Region Minus(Region a, Region b);
Region Both(Region a, Region b);
// The region and its mirror image.
Region Twin(Region half);
Region Moved(Region r, double dx, double dy);
Region Scaled(Region r, double sx, double sy);

// What an upper layer looks for on an outline: where the rule of its style puts pieces first.
enum class Style {
  Echo,     // a smaller copy of the outline
  Rim,      // along the edge
  Spine,    // down the middle
  Wings,    // out to the sides
  Bands,    // in stripes across
  Twin,     // two mounds
  Cross,    // a plus through the centre
  Saltire,  // the two diagonals
  Checker,  // every other piece
  Rings,    // a ring inside the edge
  Crown,    // the top first
  Base,     // the bottom first
  Feature,  // the outline's own detail (eyes, spots, windows)
};

struct Outline {
  std::string name;
  Region region;
  Region feature;             // may be empty
  std::vector<Style> styles;  // the builds that suit it, upper layers bottom first
};

const std::vector<Outline>& Outlines();

}  // namespace stagegen
