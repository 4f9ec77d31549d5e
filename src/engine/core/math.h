// Small value types of the engine's 2D space: vectors, colours, rectangles and affine matrices.
#pragma once

#include <algorithm>
#include <cmath>

namespace engine {

// A point, offset or size. Equality compares the floats exactly, so values that were computed
// differently may not match.
struct Vec2 {
  float x = 0, y = 0;
  constexpr Vec2() = default;
  constexpr Vec2(float x_, float y_) : x(x_), y(y_) {}
  constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
  constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
  constexpr Vec2 operator-() const { return {-x, -y}; }
  constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
  constexpr Vec2 operator/(float s) const { return {x / s, y / s}; }
  // Component by component, as for scaling by a size; this is not a dot product.
  constexpr Vec2 operator*(Vec2 o) const { return {x * o.x, y * o.y}; }
  constexpr Vec2& operator+=(Vec2 o) { return *this = *this + o; }
  constexpr Vec2& operator-=(Vec2 o) { return *this = *this - o; }
  constexpr Vec2& operator*=(float s) { return *this = *this * s; }
  constexpr bool operator==(const Vec2&) const = default;
  float Length() const { return std::sqrt(x * x + y * y); }
  // t is not clamped: 0 gives a, 0.5 the middle, and 2 runs past b by the whole distance.
  static constexpr Vec2 Lerp(Vec2 a, Vec2 b, float t) { return a + (b - a) * t; }
};

// Channels normally run from 0 to 1, but nothing here clamps them. The default is opaque white,
// which leaves another colour unchanged when multiplied.
struct Color {
  float r = 1, g = 1, b = 1, a = 1;
  constexpr bool operator==(const Color&) const = default;
  constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
  constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
  // From 0xRRGGBB and an alpha in 0..1.
  static constexpr Color Hex(unsigned rgb, float alpha = 1) {
    // 0xFF8000 gives r = 1, g = 128/255 (about 0.5) and b = 0. Bits above the lowest 24 are
    // ignored.
    return {((rgb >> 16) & 0xff) / 255.0f, ((rgb >> 8) & 0xff) / 255.0f, (rgb & 0xff) / 255.0f, alpha};
  }
  static constexpr Color Lerp(Color a, Color b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
  }
  static constexpr Color White() { return {1, 1, 1, 1}; }
  // White with zero alpha, not black, so a Lerp between White and Clear changes the alpha alone.
  static constexpr Color Clear() { return {1, 1, 1, 0}; }
  static constexpr Color Black() { return {0, 0, 0, 1}; }
};

// An axis-aligned rectangle: x, y is the bottom-left corner (y grows upwards).
struct Rect {
  float x = 0, y = 0, width = 0, height = 0;
  constexpr Rect() = default;
  constexpr Rect(float x_, float y_, float w_, float h_) : x(x_), y(y_), width(w_), height(h_) {}
  constexpr bool operator==(const Rect&) const = default;
  constexpr float XMax() const { return x + width; }
  constexpr float YMax() const { return y + height; }
  constexpr Vec2 Min() const { return {x, y}; }
  constexpr Vec2 Max() const { return {x + width, y + height}; }
  constexpr Vec2 Size() const { return {width, height}; }
  constexpr Vec2 Center() const { return {x + width / 2, y + height / 2}; }
  // All four edges count as inside, so a point on the border of two touching rectangles is in
  // both.
  constexpr bool Contains(Vec2 p) const {
    return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height;
  }
  // The corners are not sorted: a hi below lo gives a negative size.
  static constexpr Rect MinMax(Vec2 lo, Vec2 hi) { return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y}; }
  constexpr Rect Intersect(const Rect& o) const {
    float lx = std::max(x, o.x), ly = std::max(y, o.y);
    float hx = std::min(XMax(), o.XMax()), hy = std::min(YMax(), o.YMax());
    // Rectangles that do not meet give a zero size instead of a negative one: x from 0 to 2
    // against x from 5 to 7 yields x = 5, width 0.
    return {lx, ly, std::max(0.0f, hx - lx), std::max(0.0f, hy - ly)};
  }
};

// A 2D affine transform: [a c tx; b d ty].
struct Matrix {
  float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;
  constexpr Vec2 Apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
  // Leaves out the translation, as suits directions and distances, which have no position.
  constexpr Vec2 ApplyVector(Vec2 v) const { return {a * v.x + c * v.y, b * v.x + d * v.y}; }
  // The right-hand matrix acts first. Translate({10, 0}) * Scale({2, 2}) takes (1, 1) to (12, 2);
  // the other order takes it to (22, 2).
  constexpr Matrix operator*(const Matrix& o) const {
    return {a * o.a + c * o.b, b * o.a + d * o.b,        a * o.c + c * o.d,
            b * o.c + d * o.d, a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
  }
  constexpr float Determinant() const { return a * d - b * c; }
  constexpr Matrix Inverse() const {
    float det = Determinant();
    // A matrix that flattens the plane has no inverse and yields the identity; callers that must
    // tell the two apart need to test Determinant themselves.
    if (det == 0) return {};
    float ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
    // The inverse linear part applied to the negated translation: scale 2 with tx = 10 inverts to
    // scale 0.5 with tx = -5, so 12 goes back to 1.
    return {ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty)};
  }
  static constexpr Matrix Translate(Vec2 t) { return {1, 0, 0, 1, t.x, t.y}; }
  static constexpr Matrix Scale(Vec2 s) { return {s.x, 0, 0, s.y, 0, 0}; }
  // Counter-clockwise for positive degrees, as y grows upwards: 90 takes (1, 0) to (0, 1), apart
  // from rounding.
  static Matrix Rotate(float degrees) {
    float r = degrees * 3.14159265358979f / 180.0f;
    float cs = std::cos(r), sn = std::sin(r);
    return {cs, sn, -sn, cs, 0, 0};
  }
  // Translate * Rotate * Scale.
  static Matrix Trs(Vec2 t, float degrees, Vec2 s) {
    // The same product written out for no rotation, which avoids the sine and cosine.
    if (degrees == 0) return {s.x, 0, 0, s.y, t.x, t.y};
    return Translate(t) * Rotate(degrees) * Scale(s);
  }
};

inline float Clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }
inline float Lerp(float a, float b, float t) { return a + (b - a) * t; }

}  // namespace engine
