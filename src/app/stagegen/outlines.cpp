/*
 * Holds the catalogue of outlines, each a name, a region, the styles for its upper layers and
 * sometimes a feature region. Entries are put together from the shared region functions, from
 * three local curve helpers, or from a lambda where a formula is shorter. The whole list is built
 * once, on first request, and then shared read-only. Coordinates have y growing upwards and one
 * unit equal to 9 cells, so a detail of 0.11 is about one cell wide at full size.
 */
#include <cmath>

#include "app/stagegen/outline.h"

namespace stagegen {
namespace {

using S = Style;

// Uses the implicit heart curve, in which the sign of one polynomial separates inside from
// outside. The size is roughly the half-width and exactly the drop from cy to the tip: at y = cy -
// size, v is -1.15 + 0.15 = -1, which on the axis makes a zero and lies on the edge.
Region HeartShape(double cx, double cy, double size) {
  return [=](double x, double y) {
    double u = (x - cx) / size * 1.15, v = (y - cy) / size * 1.15 + 0.15;
    double a = u * u + v * v - 1;
    return a * a * a - u * u * v * v * v <= 0;
  };
}

Region Petals(int count, double inner, double outer, double cy = 0) {
  return [=](double x, double y) {
    // The angle is measured from straight up, so the first petal points to the top.
    double dy = y - cy, r = std::hypot(x, dy), t = std::atan2(dy, x) - 3.14159265 / 2;
    // The radius swings between outer at a petal's tip and inner in the notch beside it. With 5
    // petals the tips are 72 degrees apart, and 36 degrees from a tip the cosine is zero, leaving
    // inner. Taking the absolute value also keeps an odd count continuous where atan2 jumps by a
    // full turn.
    return r <= inner + (outer - inner) * std::abs(std::cos(count * t / 2));
  };
}

// Gives a lens with pointed ends at top and bottom. It needs 0 < halfWidth <= halfHeight: a wider
// lens makes d negative, and the overlap no longer has the width asked for.
Region Vesica(double cx, double cy, double halfWidth, double halfHeight) {
  // Two discs through the top and bottom points, their centres beside the axis.
  double d = (halfHeight * halfHeight - halfWidth * halfWidth) / (2 * halfWidth);
  // This radius makes each disc pass through the far side point as well as both tips. For
  // half-sizes 0.72 and 0.92, d is about 0.228 and r about 0.948.
  double r = d + halfWidth;
  return Both(Disc(cx - d, cy, r), Disc(cx + d, cy, r));
}

// In the entries below, S::Twin is a style for an upper layer, while plain Twin(...) mirrors a
// region. An entry that lists S::Feature also has to pass a feature region.
std::vector<Outline> Build() {
  std::vector<Outline> o;
  // The feature comes last here so that it can be left out, although it precedes the styles in
  // Outline. Left out, it is an empty function, and calling that throws, so test it before use.
  auto add = [&](const char* name, Region region, std::vector<Style> styles, Region feature = {}) {
    o.push_back({name, std::move(region), std::move(feature), std::move(styles)});
  };

  // The discs stop at x = 0.04 on either side of the axis, and the triangle closes that gap only
  // up to y = 0.3. The open strip above it is the notch.
  add("heart",
      Any({Disc(0.52, 0.45, 0.48), Disc(-0.52, 0.45, 0.48), Mirrored({{0, -1.08}, {0.96, 0.3}, {0, 0.3}})}),
      {S::Echo, S::Echo, S::Echo}, HeartShape(0, 0.05, 0.45));
  // The wings begin at x = 0.08 and the body box reaches 0.11, so the overlap ties both pairs of
  // wings together.
  add("butterfly",
      Any({Twin(Oval(0.53, 0.45, 0.45, 0.5)), Twin(Oval(0.42, -0.52, 0.34, 0.38)),
           Box(-0.11, -0.85, 0.11, 0.75)}),
      {S::Echo, S::Spine, S::Feature},
      Any({Disc(0.5, 0.42, 0.2), Disc(-0.5, 0.42, 0.2), Box(-0.12, -0.7, 0.12, 0.6)}));
  // The oval cuts the arch up to y = -0.05, leaving a deck 0.35 thick at its middle.
  add("bridge",
      Any({Minus(Box(-1, -0.55, 1, 0.3), Oval(0, -0.6, 0.55, 0.55)), Box(-1, 0.3, -0.7, 0.75),
           Box(0.7, 0.3, 1, 0.75), Box(-1, -0.95, -0.62, -0.55), Box(0.62, -0.95, 1, -0.55)}),
      {S::Echo, S::Crown, S::Twin});
  add("fish",
      Any({Oval(0, 0.3, 0.5, 0.72),
           Mirrored({{0, -0.3}, {0.16, -0.5}, {0.7, -1.05}, {0.32, -1.05}, {0, -0.78}})}),
      {S::Echo, S::Spine, S::Feature},
      Any({Disc(0.22, 0.6, 0.14), Disc(-0.22, 0.6, 0.14), Box(-0.1, -0.3, 0.1, 0.3)}));
  add("crown", Any({Box(-0.95, -0.6, 0.95, 0.2), Box(-0.2, 0.2, 0.2, 0.92), Twin(Box(0.6, 0.2, 0.95, 0.85))}),
      {S::Echo, S::Base, S::Feature},
      Any({Disc(0, 0.05, 0.16), Disc(0.48, 0.05, 0.14), Disc(-0.48, 0.05, 0.14)}));
  // The crossbar shares its side edges with the towers. Box includes its edges, so no seam opens
  // between them.
  add("twin towers", Any({Box(-0.9, -1, -0.32, 0.95), Box(0.32, -1, 0.9, 0.95), Box(-0.32, 0.05, 0.32, 0.4)}),
      {S::Echo, S::Twin, S::Twin});
  // Each ring reaches 0.06 past the axis, which links them, yet stays clear of the other's hole,
  // which starts 0.22 from the axis. Any fills a hole wherever another part covers it, so moving
  // the rings closer would close the holes.
  add("rings", Any({Ring(-0.47, 0, 0.53, 0.25), Ring(0.47, 0, 0.53, 0.25)}), {S::Echo, S::Rings, S::Twin});
  add("steps",
      Any({Box(-1, -0.95, 1, -0.5), Box(-0.78, -0.5, 0.78, -0.05), Box(-0.55, -0.05, 0.55, 0.4),
           Box(-0.32, 0.4, 0.32, 0.85)}),
      {S::Base, S::Base, S::Base});
  // The two fractions add up to 1 on the edge, which puts the corners at x = 0.9 and y = 1.08. The
  // point (0.45, 0.5) gives 0.5 + 0.46 and is inside.
  add("diamond", [](double x, double y) { return std::abs(x) / 0.9 + std::abs(y) / 1.08 <= 1; },
      {S::Echo, S::Echo, S::Cross});
  // A five-pointed star reaches further up than down, 1.1 against about 0.89. Lowering it by 0.06
  // brings it nearer the middle, spanning 1.04 to -0.95.
  add("star", Star(5, 1.1, 0.58, -0.06), {S::Echo, S::Echo, S::Echo});
  add("plus", Any({Box(-0.34, -1, 0.34, 1), Box(-1, -0.3, 1, 0.38)}), {S::Echo, S::Cross, S::Cross});
  // The short upright stretch at half-width 0.2 keeps the waist open; running the sides to the
  // axis would pinch the halves apart.
  add("hourglass",
      Mirrored(
          {{0, 1}, {0.85, 1}, {0.85, 0.82}, {0.2, 0.05}, {0.2, -0.05}, {0.85, -0.82}, {0.85, -1}, {0, -1}}),
      {S::Echo, S::Base, S::Crown});
  add("arrow", Mirrored({{0, 1.05}, {0.92, 0.15}, {0.36, 0.15}, {0.36, -1}, {0, -1}}),
      {S::Echo, S::Spine, S::Crown});
  add("fir tree",
      Any({Mirrored(
               {{0, 1.05}, {0.45, 0.5}, {0.28, 0.5}, {0.7, -0.1}, {0.45, -0.1}, {0.95, -0.7}, {0, -0.7}}),
           Box(-0.2, -1.05, 0.2, -0.7)}),
      {S::Echo, S::Spine, S::Crown});
  // The doorway box starts at -1.05, below the wall's foot at -1, so the cut runs out through the
  // bottom edge instead of leaving a sill.
  add("house",
      Minus(Any({Box(-0.62, -1, 0.62, 0.12), Mirrored({{0, 1.0}, {1.0, 0.1}, {0, 0.1}})}),
            Box(-0.17, -1.05, 0.17, -0.45)),
      {S::Echo, S::Feature, S::Crown},
      Any({Box(-0.55, -0.3, -0.2, 0), Box(0.2, -0.3, 0.55, 0), Box(-0.16, -1, 0.16, -0.45)}));
  // Intersecting with a box keeps just the oval's upper half, a cap with a flat underside at y =
  // 0.05. The stem rises to 0.1 to overlap it.
  add("mushroom", Any({Both(Oval(0, 0.05, 1.0, 0.85), Box(-1, 0.05, 1, 1)), Box(-0.32, -1, 0.32, 0.1)}),
      {S::Echo, S::Feature, S::Crown},
      Any({Disc(0, 0.55, 0.16), Disc(0.55, 0.3, 0.15), Disc(-0.55, 0.3, 0.15)}));
  add("bell",
      Any({Oval(0, 0.3, 0.55, 0.62), Mirrored({{0, 0.3}, {0.55, 0.3}, {0.92, -0.72}, {0, -0.72}}),
           Disc(0, -0.82, 0.2)}),
      {S::Echo, S::Echo, S::Crown});
  // The box trims the cup flat at 0.95, where the oval alone would rise to 1.17. The cup also
  // covers the inner part of each handle's hole, so what stays open at y = 0.55 runs from x = 0.72
  // to 0.87.
  add("trophy",
      Any({Both(Oval(0, 0.55, 0.72, 0.62), Box(-1, -0.2, 1, 0.95)), Box(-0.14, -0.6, 0.14, 0),
           Box(-0.52, -1, 0.52, -0.6), Ring(0.75, 0.55, 0.3, 0.12), Ring(-0.75, 0.55, 0.3, 0.12)}),
      {S::Echo, S::Crown, S::Crown});
  add("bottle", Any({Box(-0.2, 0.45, 0.2, 1.05), Oval(0, 0.3, 0.55, 0.3), Box(-0.55, -1, 0.55, 0.3)}),
      {S::Echo, S::Bands, S::Spine});
  add("shield", Mirrored({{0, 0.98}, {0.88, 0.82}, {0.88, 0.05}, {0.55, -0.6}, {0, -1.02}}),
      {S::Echo, S::Cross, S::Echo});
  // The feature's radius of 0.35 is just under the petals' inner radius of 0.36 about the same
  // centre, so it stays inside the flower even at the notches.
  add("flower", Any({Petals(5, 0.36, 1.0, 0.05)}), {S::Echo, S::Echo, S::Echo}, Disc(0, 0.05, 0.35));
  add("clover",
      Any({Disc(0, 0.55, 0.4), Disc(0.5, -0.05, 0.4), Disc(-0.5, -0.05, 0.4), Box(-0.12, -1, 0.12, 0)}),
      {S::Echo, S::Feature, S::Echo},
      Any({Disc(0, 0.5, 0.2), Disc(0.44, -0.05, 0.2), Disc(-0.44, -0.05, 0.2)}));
  // The box thickens the knot, where the wings alone would narrow to a half-height of 0.25 on the
  // axis.
  add("bow tie",
      Any({Mirrored({{0, 0.25}, {0.95, 0.75}, {0.95, -0.75}, {0, -0.25}}), Box(-0.22, -0.35, 0.22, 0.35)}),
      {S::Echo, S::Wings, S::Spine});
  // Scaling y by -1 turns the heart over about y = 0, not about its own centre, so the centre
  // moves from 0.05 to -0.05 and the tip from -0.87 to 0.87.
  add("spade",
      Any({Scaled(HeartShape(0, 0.05, 0.92), 1, -1), Mirrored({{0, -0.2}, {0.4, -1.02}, {0, -1.02}})}),
      {S::Echo, S::Echo, S::Echo});
  // The box fills the space between the three discs, which would otherwise leave a gap around the
  // axis.
  add("club",
      Any({Disc(0, 0.5, 0.38), Disc(0.42, -0.1, 0.38), Disc(-0.42, -0.1, 0.38), Box(-0.2, -0.3, 0.2, 0.3),
           Mirrored({{0, -0.2}, {0.38, -1.02}, {0, -1.02}})}),
      {S::Echo, S::Feature, S::Echo},
      Any({Disc(0, 0.5, 0.18), Disc(0.42, -0.1, 0.18), Disc(-0.42, -0.1, 0.18)}));
  add("gem", Mirrored({{0, 0.72}, {0.6, 0.72}, {0.98, 0.2}, {0, -1.02}}), {S::Echo, S::Crown, S::Echo});
  add("castle",
      Minus(Any({Box(-0.9, -1, 0.9, 0.15), Box(-0.3, 0.15, 0.3, 0.62), Box(-0.9, 0.15, -0.6, 0.55),
                 Box(0.6, 0.15, 0.9, 0.55), Box(-0.3, 0.62, -0.1, 0.85), Box(0.1, 0.62, 0.3, 0.85)}),
            Both(Oval(0, -1.0, 0.22, 0.55), Box(-1, -1.1, 1, 1))),
      {S::Echo, S::Feature, S::Crown},
      Any({Box(-0.2, -1, 0.2, -0.55), Box(-0.7, -0.4, -0.4, -0.1), Box(0.4, -0.4, 0.7, -0.1)}));
  add("rocket",
      Any({Oval(0, 0.1, 0.4, 0.95), Mirrored({{0, -0.3}, {0.8, -0.8}, {0.8, -1.05}, {0, -0.7}}),
           Box(-0.25, -1.05, 0.25, -0.6)}),
      {S::Echo, S::Spine, S::Crown}, Disc(0, 0.25, 0.18));
  // The hat's brim starts at 0.78, just under the head's top at 0.8, and the two discs overlap
  // between -0.04 and 0.1, so the figure holds together.
  add("snowman",
      Any({Disc(0, -0.48, 0.58), Disc(0, 0.38, 0.42), Box(-0.4, 0.78, 0.4, 0.88),
           Box(-0.25, 0.88, 0.25, 1.1)}),
      {S::Echo, S::Feature, S::Echo}, Any({Disc(0, -0.48, 0.25), Disc(0, 0.38, 0.18)}));
  add("bear face", Any({Disc(0, -0.15, 0.74), Disc(0.64, 0.7, 0.28), Disc(-0.64, 0.7, 0.28)}),
      {S::Echo, S::Feature, S::Feature},
      Any({Disc(0.32, 0.05, 0.16), Disc(-0.32, 0.05, 0.16), Oval(0, -0.42, 0.32, 0.22)}));
  add("vase",
      [](double x, double y) {
        // The body's curve has no end of its own, so the height has to be limited here.
        if (y > 1.02 || y < -1.02) return false;
        // The body is widest at y = -0.25, with half-width 0.86. It narrows to about 0.38 at y =
        // 0.6, where the straight neck takes over at 0.42, so the lip steps outwards slightly.
        double w = y > 0.6 ? 0.42 : 0.36 + 0.5 * std::exp(-((y + 0.25) * (y + 0.25)) / 0.22);
        return std::abs(x) <= w;
      },
      {S::Echo, S::Bands, S::Echo});
  add("candle", Any({Box(-0.4, -1.02, 0.4, 0.45), Oval(0, 0.78, 0.2, 0.3), Box(-0.75, -1.02, 0.75, -0.78)}),
      {S::Echo, S::Spine, S::Spine});
  // The hook is the lower half of a ring set left of the axis. Its right-hand band runs from -0.22
  // + 0.1 to -0.22 + 0.34, that is -0.12 to 0.12, exactly the shaft's width. Change the ring and
  // the shaft together. The hook also makes this outline uneven about the axis.
  add("umbrella",
      Any({Both(Oval(0, 0.1, 1.0, 0.85), Box(-1, 0.1, 1, 1)), Box(-0.12, -0.85, 0.12, 0.1),
           Both(Ring(-0.22, -0.85, 0.34, 0.1), Box(-1, -1.2, 1, -0.85))}),
      {S::Echo, S::Crown, S::Rim});
  add("balloon",
      Any({Disc(0, 0.3, 0.72), Mirrored({{0, -0.5}, {0.3, -0.3}, {0.12, -0.62}, {0, -0.62}}),
           Box(-0.28, -1.02, 0.28, -0.72)}),
      {S::Echo, S::Bands, S::Echo});
  add("kite", Mirrored({{0, 1.02}, {0.75, 0.35}, {0, -0.95}}), {S::Echo, S::Cross, S::Echo});
  // The cutting disc is smaller but sits higher, leaving a crescent 0.63 thick at the bottom, from
  // -0.88 to -0.25.
  add("bowl", Minus(Disc(0, 0.1, 0.98), Disc(0, 0.6, 0.85)), {S::Rim, S::Base, S::Base});
  // The hollow band and the disc are joined, so the band's opening shows only beyond the disc: at
  // y = 0 from x = 0.55 to 0.78.
  add("planet", Any({Disc(0, 0, 0.55), Minus(Oval(0, 0, 1.02, 0.3), Oval(0, 0, 0.78, 0.16))}),
      {S::Echo, S::Echo, S::Echo});
  add("lighthouse",
      Any({Mirrored({{0, 0.45}, {0.32, 0.45}, {0.5, -0.85}, {0, -0.85}}), Box(-0.42, 0.45, 0.42, 0.75),
           Oval(0, 0.82, 0.25, 0.22), Box(-0.85, -1.02, 0.85, -0.85)}),
      {S::Echo, S::Bands, S::Spine});
  add("pagoda",
      Any({Mirrored({{0, 1.02},
                     {0.35, 0.75},
                     {0.6, 0.5},
                     {0.25, 0.5},
                     {0.25, 0.3},
                     {0.8, 0.05},
                     {0.45, 0.05},
                     {0.45, -0.2},
                     {1.0, -0.5},
                     {0.6, -0.5},
                     {0.6, -1.02},
                     {0, -1.02}})}),
      {S::Echo, S::Bands, S::Crown});
  add("gate",
      Any({Box(-1, 0.62, 1, 0.95), Box(-0.78, 0.2, 0.78, 0.42), Box(-0.75, -1.02, -0.42, 0.62),
           Box(0.42, -1.02, 0.75, 0.62)}),
      {S::Echo, S::Crown, S::Twin});
  add("jellyfish",
      Any({Both(Oval(0, 0.2, 0.95, 0.85), Box(-1, 0.2, 1, 1.1)), Box(-0.95, -0.05, 0.95, 0.2),
           Box(-0.75, -1, -0.55, -0.05), Box(-0.3, -0.85, -0.1, -0.05), Box(0.1, -0.85, 0.3, -0.05),
           Box(0.55, -1, 0.75, -0.05)}),
      {S::Echo, S::Crown, S::Crown});
  // Each arm box overlaps both the body and the claw's ring, whose lowest point is y = 0.28.
  // Shorten the arm and the claw comes loose.
  add("crab",
      Any({Oval(0, -0.15, 0.65, 0.45), Twin(Ring(0.7, 0.6, 0.32, 0.1)), Twin(Box(0.45, 0.1, 0.62, 0.38)),
           Twin(Box(0.55, -0.75, 0.9, -0.5))}),
      {S::Echo, S::Twin, S::Echo});
  add("beetle",
      Any({Oval(0, -0.2, 0.65, 0.8), Oval(0, 0.72, 0.35, 0.25), Twin(Box(0.6, -0.55, 0.92, -0.35)),
           Twin(Box(0.6, 0.05, 0.95, 0.25))}),
      {S::Echo, S::Spine, S::Echo});
  add("frog", Any({Oval(0, -0.25, 0.98, 0.65), Disc(0.56, 0.55, 0.28), Disc(-0.56, 0.55, 0.28)}),
      {S::Echo, S::Feature, S::Twin}, Any({Disc(0.56, 0.55, 0.16), Disc(-0.56, 0.55, 0.16)}));
  add("rabbit", Any({Disc(0, -0.35, 0.65), Twin(Oval(0.36, 0.58, 0.2, 0.48))}),
      {S::Echo, S::Twin, S::Feature}, Any({Disc(0.28, -0.2, 0.15), Disc(-0.28, -0.2, 0.15)}));
  add("fox", Mirrored({{0, -1.0}, {0.3, -0.75}, {0.95, 0.15}, {0.9, 1.0}, {0.5, 0.5}, {0, 0.5}}),
      {S::Echo, S::Echo, S::Feature}, Any({Disc(0.35, 0.05, 0.14), Disc(-0.35, 0.05, 0.14)}));
  add("pear", Any({Disc(0, -0.4, 0.62), Disc(0, 0.3, 0.4), Box(-0.1, 0.65, 0.1, 1.02)}),
      {S::Echo, S::Echo, S::Spine});
  // The stalks end at y = -0.1, inside the fruit, whose tops are at -0.03.
  add("cherries",
      Any({Disc(0.45, -0.48, 0.45), Disc(-0.45, -0.48, 0.45),
           Mirrored({{0, 0.98}, {0.15, 0.98}, {0.55, -0.1}, {0.38, -0.1}, {0, 0.7}})}),
      {S::Echo, S::Twin, S::Twin});
  add("strawberry",
      Any({[](double x, double y) {
             // The half-width grows as a square root from a point at y = -1 to about 0.81 at y =
             // 0.35, then a second root rounds it off to nothing at 0.7. It is worked out before
             // the height is tested, so max keeps negative values out of the roots.
             double w = 0.9 * std::sqrt(std::max(0.0, (y + 1.0) / 1.65)) *
                        (y > 0.35 ? std::sqrt(std::max(0.0, 1 - (y - 0.35) / 0.35)) : 1);
             return y <= 0.7 && y >= -1.0 && std::abs(x) <= w;
           },
           Mirrored({{0, 1.0}, {0.2, 0.6}, {0.6, 0.75}, {0.5, 0.5}, {0, 0.5}})}),
      {S::Echo, S::Checker, S::Echo});
  add("acorn",
      Any({Both(Oval(0, 0.15, 0.82, 0.6), Box(-1, 0.15, 1, 1)), Oval(0, -0.3, 0.62, 0.72),
           Box(-0.1, 0.7, 0.1, 1.02)}),
      {S::Echo, S::Crown, S::Echo});
  // The stem begins at -0.7, above the lens's lower tip at -0.82, so it meets the leaf where there
  // is still width to join.
  add("leaf", Any({Vesica(0, 0.1, 0.72, 0.92), Box(-0.1, -1.02, 0.1, -0.7)}), {S::Echo, S::Spine, S::Spine});
  add("cactus",
      Any({Box(-0.3, -1.02, 0.3, 0.85), Oval(0, 0.85, 0.3, 0.18), Twin(Box(0.3, -0.35, 0.75, -0.1)),
           Twin(Box(0.55, -0.35, 0.8, 0.45))}),
      {S::Echo, S::Spine, S::Spine});
  add("goblet",
      Any({Both(Oval(0, 0.65, 0.75, 0.7), Box(-1, -0.05, 1, 0.95)), Box(-0.14, -0.7, 0.14, 0),
           Oval(0, -0.85, 0.6, 0.18)}),
      {S::Echo, S::Crown, S::Rim});
  add("ice cream", Any({Disc(0, 0.45, 0.58), Mirrored({{0, 0.2}, {0.58, 0.2}, {0, -1.02}})}),
      {S::Echo, S::Crown, S::Echo});
  add("cake",
      Any({Box(-0.95, -1, 0.95, -0.4), Box(-0.7, -0.4, 0.7, 0.15), Box(-0.45, 0.15, 0.45, 0.6),
           Box(-0.1, 0.6, 0.1, 0.95)}),
      {S::Bands, S::Base, S::Base});
  add("gift", Any({Box(-0.8, -1, 0.8, 0.35), Box(-0.9, 0.35, 0.9, 0.55), Twin(Ring(0.28, 0.75, 0.26, 0.08))}),
      {S::Echo, S::Cross, S::Cross});
  add("lollipop", Any({Disc(0, 0.38, 0.68), Box(-0.12, -1.02, 0.12, -0.3)}), {S::Echo, S::Rings, S::Echo});
  // The tails' point list starts at x = 0.1 rather than on the axis, so the polygon closes with a
  // level edge from -0.1 to 0.1.
  add("ribbon",
      Any({Twin(Oval(0.5, 0.2, 0.48, 0.35)),
           Twin(Mirrored({{0.1, 0}, {0.65, -0.95}, {0.35, -0.95}, {0, -0.2}})), Disc(0, 0.15, 0.25)}),
      {S::Echo, S::Twin, S::Spine});
  add("infinity", Any({Ring(0.48, 0.05, 0.52, 0.2), Ring(-0.48, 0.05, 0.52, 0.2)}),
      {S::Rim, S::Twin, S::Twin});
  // Close to a regular hexagon standing on a corner: 0.88 is about 1.02 times cos 30 degrees, and
  // the side corners sit at half height.
  add("hexagon", Mirrored({{0, 1.02}, {0.88, 0.51}, {0.88, -0.51}, {0, -1.02}}), {S::Echo, S::Echo, S::Echo});
  add("octagon", Mirrored({{0, 0.95}, {0.4, 0.95}, {0.95, 0.4}, {0.95, -0.4}, {0.4, -0.95}, {0, -0.95}}),
      {S::Echo, S::Rings, S::Echo});
  add("donut", Ring(0, 0, 1.0, 0.46), {S::Rim, S::Rings, S::Rim});
  add("target", Any({Ring(0, 0, 1.0, 0.68), Disc(0, 0, 0.38)}), {S::Rings, S::Rings, S::Echo});
  add("letter H", Any({Box(-0.9, -1, -0.4, 1), Box(0.4, -1, 0.9, 1), Box(-0.4, -0.22, 0.4, 0.22)}),
      {S::Echo, S::Twin, S::Twin});
  // The outline runs back up inside the legs to y = 0.5, opening the space between them; the
  // crossbar then divides it.
  add("letter A",
      Any({Mirrored({{0, 1.02}, {0.3, 1.02}, {0.95, -1.02}, {0.5, -1.02}, {0.05, 0.5}, {0, 0.5}}),
           Box(-0.5, -0.45, 0.5, -0.15)}),
      {S::Echo, S::Crown, S::Echo});
  add("letter M",
      Any({Box(-0.95, -1, -0.55, 1), Box(0.55, -1, 0.95, 1),
           Mirrored({{0, 0.2}, {0.6, 1.0}, {0.6, 0.45}, {0, -0.35}})}),
      {S::Echo, S::Twin, S::Crown});
  add("letter X",
      [](double x, double y) {
        // Folding both axes lets one test describe four arms, each 0.68 wide measured across. At y
        // = 0.5 the arm covers x from 0.1 to 0.78; nearer the middle than about y = 0.39 the arms
        // merge over the axis.
        return std::abs(std::abs(x) - std::abs(y) * 0.88) <= 0.34 && std::abs(y) <= 1.02;
      },
      {S::Echo, S::Saltire, S::Echo});
  add("temple",
      Any({Mirrored({{0, 1.0}, {0.98, 0.55}, {0, 0.55}}), Box(-0.98, 0.35, 0.98, 0.55),
           Box(-0.82, -0.85, -0.58, 0.35), Box(-0.34, -0.85, -0.1, 0.35), Box(0.1, -0.85, 0.34, 0.35),
           Box(0.58, -0.85, 0.82, 0.35), Box(-1, -1.02, 1, -0.85)}),
      {S::Echo, S::Crown, S::Base});
  add("pyramid", Mirrored({{0, 1.02}, {1.0, -1.0}, {0, -1.0}}), {S::Echo, S::Echo, S::Echo});
  // The crater's cutter starts at y = 1, above the summit at 0.75, so the opening breaks through
  // the top.
  add("volcano",
      Minus(Mirrored({{0, 0.75}, {0.38, 0.75}, {1.0, -1.0}, {0, -1.0}}),
            Mirrored({{0, 1}, {0.2, 1}, {0.12, 0.45}, {0, 0.45}})),
      {S::Echo, S::Rim, S::Base});
  add("igloo", Minus(Both(Oval(0, -0.9, 1.0, 1.75), Box(-1, -0.95, 1, 1.0)), Oval(0, -0.95, 0.3, 0.55)),
      {S::Echo, S::Bands, S::Echo});
  add("tent",
      Minus(Mirrored({{0, 1.02}, {1.0, -0.95}, {0, -0.95}}),
            Mirrored({{0, -0.1}, {0.35, -0.95}, {0, -0.95}})),
      {S::Echo, S::Spine, S::Echo});
  add("swallow",
      Any({Mirrored(
               {{0, 0.55}, {0.45, 0.3}, {1.0, 0.65}, {0.75, 0.0}, {0.2, -0.2}, {0.32, -1.0}, {0, -0.55}}),
           Disc(0, 0.55, 0.25)}),
      {S::Echo, S::Wings, S::Spine});
  add("whale tail",
      Any({Mirrored(
          {{0, 0.25}, {0.45, 0.7}, {1.0, 0.8}, {0.75, 0.3}, {0.25, -0.1}, {0.25, -1.02}, {0, -1.02}})}),
      {S::Echo, S::Wings, S::Spine});
  // The wedge gives the straight sides, and the disc, centred near the wedge's point, gives the
  // curved top at y = 1.
  add("shell", Both(Disc(0, -0.95, 1.95), Mirrored({{0, -1.0}, {1.0, 0.55}, {1.0, 1.05}, {0, 1.05}})),
      {S::Echo, S::Spine, S::Echo});
  // Centring the ring on the wedge's point makes both arcs follow the fan's opening, from y = -0.4
  // to 1 on the axis.
  add("fan", Both(Ring(0, -1.0, 2.0, 0.6), Mirrored({{0, -1.0}, {1.05, 0.5}, {1.05, 1.2}, {0, 1.2}})),
      {S::Rim, S::Echo, S::Rim});
  add("rook",
      Any({Box(-0.5, -0.7, 0.5, 0.55), Box(-0.8, -1.02, 0.8, -0.7), Box(-0.75, 0.55, 0.75, 0.75),
           Box(-0.75, 0.75, -0.45, 1.0), Box(-0.15, 0.75, 0.15, 1.0), Box(0.45, 0.75, 0.75, 1.0)}),
      {S::Echo, S::Crown, S::Spine});
  add("pawn",
      Any({Disc(0, 0.62, 0.35), Mirrored({{0, 0.3}, {0.3, 0.3}, {0.55, -0.7}, {0, -0.7}}),
           Box(-0.8, -1.02, 0.8, -0.7)}),
      {S::Echo, S::Echo, S::Crown});
  add("teddy",
      Any({Oval(0, -0.48, 0.62, 0.55), Disc(0, 0.42, 0.42), Disc(0.38, 0.78, 0.18), Disc(-0.38, 0.78, 0.18),
           Twin(Oval(0.62, -0.25, 0.25, 0.18)), Twin(Disc(0.42, -0.92, 0.2))}),
      {S::Echo, S::Feature, S::Echo}, Any({Disc(0, -0.5, 0.28), Disc(0, 0.4, 0.18)}));
  add("ghost",
      Minus(Any({Both(Oval(0, 0.25, 0.8, 0.8), Box(-1, 0.25, 1, 1.1)), Box(-0.8, -0.8, 0.8, 0.25)}),
            Any({Disc(-0.4, -0.95, 0.2), Disc(0.4, -0.95, 0.2), Disc(0, -0.95, 0.2)})),
      {S::Echo, S::Feature, S::Echo}, Any({Oval(0.3, 0.3, 0.14, 0.2), Oval(-0.3, 0.3, 0.14, 0.2)}));
  add("bat",
      Any({Mirrored({{0, 0.35},
                     {0.35, 0.15},
                     {1.0, 0.6},
                     {0.85, 0.05},
                     {0.75, -0.3},
                     {0.5, -0.15},
                     {0.3, -0.45},
                     {0, -0.25}}),
           Twin(Box(0.05, 0.3, 0.2, 0.55))}),
      {S::Echo, S::Wings, S::Spine});
  add("dragonfly",
      Any({Twin(Oval(0.48, 0.45, 0.5, 0.2)), Twin(Oval(0.42, 0.02, 0.45, 0.18)),
           Box(-0.12, -1.02, 0.12, 0.75), Disc(0, 0.8, 0.2)}),
      {S::Echo, S::Spine, S::Wings});
  add("robot",
      Any({Box(-0.55, 0.1, 0.55, 0.85), Box(-0.7, -0.85, 0.7, 0.05), Box(-0.1, 0.85, 0.1, 1.02),
           Twin(Box(0.7, -0.6, 0.95, 0.0)), Twin(Box(0.2, -1.02, 0.5, -0.85))}),
      {S::Echo, S::Feature, S::Bands}, Any({Box(0.18, 0.4, 0.42, 0.65), Box(-0.42, 0.4, -0.18, 0.65)}));
  add("windmill",
      Any({Mirrored({{0, 0.2}, {0.3, 0.2}, {0.5, -1.02}, {0, -1.02}}),
           [](double x, double y) {
             // Two crossing diagonals centred on (0, 0.45). The point (0.4, 0.7) gives 0.4 - 0.25
             // = 0.15 and lies on a sail; the limit on x ends the sails.
             return std::abs(std::abs(x) - std::abs(y - 0.45)) <= 0.18 && std::abs(x) <= 0.6;
           }}),
      {S::Echo, S::Saltire, S::Spine});
  // The sail's list starts and ends at x = 0.05, so mirroring joins both halves across the axis
  // with no slit between them.
  add("sailboat",
      Any({Mirrored({{0, -0.5}, {0.95, -0.5}, {0.7, -0.95}, {0, -0.95}}),
           Mirrored({{0.05, 1.02}, {0.8, -0.35}, {0.05, -0.35}})}),
      {S::Echo, S::Spine, S::Base});
  add("moth",
      Any({Twin(Mirrored({{0, 0.3}, {0.95, 0.85}, {0.85, -0.2}, {0, -0.2}})), Twin(Oval(0.3, -0.5, 0.3, 0.4)),
           Box(-0.12, -0.85, 0.12, 0.6)}),
      {S::Echo, S::Wings, S::Spine});
  add("totem",
      Any({Box(-0.5, -1.02, 0.5, 0.95), Twin(Box(0.5, 0.2, 0.95, 0.42)), Twin(Box(0.5, -0.55, 0.8, -0.35))}),
      {S::Bands, S::Bands, S::Spine});
  add("honeycomb",
      [](double x, double y) {
        // Seven hexagon cells: one in the middle and six around it.
        const double cells[7][2] = {{0, 0},        {0, 0.62},     {0, -0.62},    {0.54, 0.31},
                                    {-0.54, 0.31}, {0.54, -0.31}, {-0.54, -0.31}};
        for (auto& c : cells) {
          // Folding about the cell's centre lets one level edge and one slanted edge stand for all
          // six sides.
          double u = std::abs(x - c[0]), v = std::abs(y - c[1]);
          if (v <= 0.3 && u * 0.5 + v * 0.866 <= 0.3 * 0.866 + 0.02) return true;
        }
        return false;
      },
      {S::Echo, S::Checker, S::Echo});
  // With four points the tips lie on the axes and the inner corners on the diagonals, at about
  // (0.3, 0.3).
  add("compass", Star(4, 1.08, 0.42), {S::Echo, S::Saltire, S::Cross});
  add("keyhole",
      Minus(Box(-0.9, -1, 0.9, 1),
            Any({Disc(0, 0.3, 0.3), Mirrored({{0, 0.3}, {0.2, 0.3}, {0.32, -0.55}, {0, -0.55}})})),
      {S::Rim, S::Rings, S::Rim});
  // The panes leave a frame 0.28 thick all round, an upright bar of 0.28 and a crossbar of 0.24.
  add("window",
      Minus(Box(-0.9, -1, 0.9, 1), Any({Box(-0.62, 0.12, -0.14, 0.72), Box(0.14, 0.12, 0.62, 0.72),
                                        Box(-0.62, -0.72, -0.14, -0.12), Box(0.14, -0.72, 0.62, -0.12)})),
      {S::Rim, S::Cross, S::Cross});
  add("chalice",
      Any({Mirrored(
          {{0, 0.95}, {0.8, 0.95}, {0.5, 0.1}, {0.12, -0.1}, {0.12, -0.65}, {0.55, -1.0}, {0, -1.0}})}),
      {S::Echo, S::Crown, S::Crown});
  add("shooting star",
      Any({Star(5, 0.72, 0.32, 0.3), Mirrored({{0.0, -0.1}, {0.25, -0.3}, {0.12, -1.02}, {0, -1.02}})}),
      {S::Echo, S::Echo, S::Spine});
  add("owl eyes",
      Any({Disc(0.45, 0.2, 0.5), Disc(-0.45, 0.2, 0.5), Mirrored({{0, -0.2}, {0.2, -0.2}, {0, -0.75}}),
           Box(-0.95, -1.0, 0.95, -0.75)}),
      {S::Echo, S::Twin, S::Twin});
  // Both ovals are centred on the base line, so the legs meet the ground upright. They are 0.48
  // thick there, against 0.65 at the top of the arch.
  add("arch",
      Minus(Both(Oval(0, -1.0, 1.0, 2.0), Box(-1, -1.0, 1, 1.0)),
            Both(Oval(0, -1.0, 0.52, 1.35), Box(-1, -1.1, 1, 1))),
      {S::Echo, S::Crown, S::Echo});
  add("lamp",
      Any({Mirrored({{0, 0.95}, {0.45, 0.95}, {0.9, 0.2}, {0, 0.2}}), Box(-0.12, -0.8, 0.12, 0.2),
           Oval(0, -0.9, 0.6, 0.14)}),
      {S::Echo, S::Base, S::Echo});
  return o;
}

}  // namespace

// The static is built on the first call, and the language makes that safe across threads. The
// reference stays valid until the program ends.
const std::vector<Outline>& Outlines() {
  static const std::vector<Outline> outlines = Build();
  return outlines;
}

}  // namespace stagegen
