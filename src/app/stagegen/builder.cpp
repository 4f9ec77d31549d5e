#include "app/stagegen/builder.h"

#include <algorithm>
#include <array>
#include <bitset>
#include <cmath>
#include <limits>
#include <map>

namespace stagegen {
namespace {

constexpr int kAnchorColumns = kColumns - 1;  // a 2 x 2 piece starts on columns 0..16
constexpr int kAnchorRows = kRows - 1;
constexpr double kNever = std::numeric_limits<double>::infinity();
constexpr int kReservedCell = 1 << 20;

constexpr double kScaleStep = 0.02, kScaleMin = 0.06;
constexpr int kScales = 130;
constexpr double kCellsPerUnit = 9.0;
constexpr int kEdgePieces = 6;  // pieces the bottom layer may add outside its outline

// For each place a piece may start: whether the outline drawn at each scale holds it (half its
// footprint inside), and the smallest scale that does. Sorting by the latter grows the outline from
// its heart outwards; the former keeps holes, notches and gaps open at every scale.
constexpr std::size_t kAnchors = std::size_t{kAnchorColumns} * kAnchorRows;

std::size_t AnchorIndex(int x, int y) {
  return static_cast<std::size_t>(y) * kAnchorColumns + static_cast<std::size_t>(x);
}

struct ScaleTable {
  std::array<double, kAnchors> scale;
  std::array<std::bitset<kScales>, kAnchors> inside;
  double At(int x, int y) const {
    if (x < 0 || y < 0 || x >= kAnchorColumns || y >= kAnchorRows) return kNever;
    return scale[AnchorIndex(x, y)];
  }
  bool Inside(int x, int y, double s) const {
    if (x < 0 || y < 0 || x >= kAnchorColumns || y >= kAnchorRows) return false;
    int k = static_cast<int>(std::lround((s - kScaleMin) / kScaleStep));
    return k >= 0 && k < kScales && inside[AnchorIndex(x, y)][static_cast<std::size_t>(k)];
  }
};

// Where the outline's drawing reaches, in design units.
struct Extent {
  double left = 0, right = 0, bottom = 0, top = 0;
};

Extent ExtentOf(const Region& region) {
  constexpr int kSteps = 240;
  constexpr double kReach = 2.4;
  Extent e{kReach, -kReach, kReach, -kReach};
  for (int j = 0; j <= kSteps; ++j)
    for (int i = 0; i <= kSteps; ++i) {
      double x = -kReach + 2 * kReach * i / kSteps, y = -kReach + 2 * kReach * j / kSteps;
      if (!region(x, y)) continue;
      e.left = std::min(e.left, x), e.right = std::max(e.right, x);
      e.bottom = std::min(e.bottom, y), e.top = std::max(e.top, y);
    }
  return e;
}

// The largest scale at which the whole drawing, centred, stays on the grid: beyond it the grid's edge
// would cut the outline's own features off.
double FullScale(const Extent& e) {
  double halfWidth = std::max(std::abs(e.left), std::abs(e.right));
  double height = e.top - e.bottom;
  return std::min(kColumns / 2.0 / (kCellsPerUnit * halfWidth), kRows / (kCellsPerUnit * height));
}

// A piece belongs to the outline once this many of its 16 sample points are inside: half of it.
constexpr int kInside = 8;

ScaleTable MakeTable(const Region& region, double lift) {
  // Each cell is sampled at four points, each point at every scale.
  constexpr int kSamples = 2;
  constexpr int kPointColumns = kColumns * kSamples;
  std::vector<std::bitset<kScales>> point(static_cast<std::size_t>(kPointColumns * kRows * kSamples));
  auto pointAt = [](int i, int j) {
    return static_cast<std::size_t>(j) * kPointColumns + static_cast<std::size_t>(i);
  };
  for (int j = 0; j < kRows * kSamples; ++j)
    for (int i = 0; i < kPointColumns; ++i) {
      double px = (i + 0.5) / kSamples, py = (j + 0.5) / kSamples;
      for (int k = 0; k < kScales; ++k) {
        double s = kScaleMin + k * kScaleStep;
        if (region((px - kColumns / 2.0) / (kCellsPerUnit * s),
                   (kRows / 2.0 - py) / (kCellsPerUnit * s) + lift))
          point[pointAt(i, j)].set(static_cast<std::size_t>(k));
      }
    }
  ScaleTable table;
  for (int y = 0; y < kAnchorRows; ++y)
    for (int x = 0; x < kAnchorColumns; ++x) {
      std::size_t at = AnchorIndex(x, y);
      table.inside[at].reset();
      table.scale[at] = kNever;
      for (int k = 0; k < kScales; ++k) {
        int n = 0;
        for (int j = 0; j < 4; ++j)
          for (int i = 0; i < 4; ++i) n += point[pointAt(2 * x + i, 2 * y + j)][static_cast<std::size_t>(k)];
        if (n < kInside) continue;
        table.inside[at].set(static_cast<std::size_t>(k));
        if (table.scale[at] == kNever) table.scale[at] = kScaleMin + k * kScaleStep;
      }
    }
  return table;
}

struct Tables {
  ScaleTable outline, feature;
  bool hasFeature = false;
  double fullScale = 1;
};

// The outline drawn about its own middle, so that centring it on the grid cuts nothing off.
const Tables& TablesOf(const Outline& o) {
  static std::map<const Outline*, Tables> cache;
  auto it = cache.find(&o);
  if (it != cache.end()) return it->second;
  Extent e = ExtentOf(o.region);
  double lift = (e.top + e.bottom) / 2;
  Tables t;
  t.outline = MakeTable(o.region, lift);
  t.fullScale = FullScale(e);
  if (o.feature) t.feature = MakeTable(o.feature, lift), t.hasFeature = true;
  return cache.emplace(&o, t).first->second;
}

int Mirror(int x) { return kMirror - 2 - x; }

// The cells a layer's pieces may not use: the pieces already on it and its reserved rows.
Cover Blocked(const std::vector<Piece>& layer, const std::vector<int>& reservedRows) {
  Cover cover(layer);
  for (int y : reservedRows)
    for (int x = 0; x < kColumns; ++x)
      if (!cover.Filled(x, y)) cover.Mark(x, y, kReservedCell);
  return cover;
}

struct Candidate {
  int x, y;
  double score;
  int order = 0;
};

// Takes candidates best first, each with its mirror image, until the layer holds target pieces.
void TakeBest(std::vector<Candidate> candidates, std::vector<Piece>& layer, int target,
              const std::vector<int>& reserved) {
  // Equal scores keep their order: top rows, left columns first.
  for (std::size_t i = 0; i < candidates.size(); ++i) candidates[i].order = static_cast<int>(i);
  std::sort(candidates.begin(), candidates.end(),
            [](auto& a, auto& b) { return a.score != b.score ? a.score > b.score : a.order < b.order; });
  Cover cover = Blocked(layer, reserved);
  auto take = [&](int x, int y) {
    layer.push_back({x, y, 'A'});
    cover.Add(layer.back(), 0);
  };
  for (const Candidate& c : candidates) {
    int left = target - static_cast<int>(layer.size());
    if (left <= 0) break;
    int m = Mirror(c.x);
    if (m == c.x) {
      if (cover.Fits(c.x, c.y, 'A')) take(c.x, c.y);
      continue;
    }
    if (left < 2 || (c.x < m + 2 && m < c.x + 2)) continue;
    if (!cover.Fits(c.x, c.y, 'A') || !cover.Fits(m, c.y, 'A')) continue;
    take(c.x, c.y);
    take(m, c.y);
  }
}

// Removes the worst plain pieces (with their mirror images) until the layer holds target.
void DropWorst(std::vector<Piece>& layer, int target, const ScaleTable& t) {
  std::vector<int> order;
  for (std::size_t i = 0; i < layer.size(); ++i)
    if (!layer[i].pinned) order.push_back(static_cast<int>(i));
  auto score = [&](int i) { return t.At(layer[i].x, layer[i].y); };
  std::sort(order.begin(), order.end(),
            [&](int a, int b) { return score(a) != score(b) ? score(a) > score(b) : a < b; });
  std::vector<bool> gone(layer.size());
  int count = static_cast<int>(layer.size());
  for (int i : order) {
    if (count <= target || gone[i]) continue;
    const Piece& p = layer[i];
    int m = Mirror(p.x);
    if (m == p.x) {
      gone[i] = true, --count;
      continue;
    }
    if (count - 2 < target) continue;
    for (std::size_t k = 0; k < layer.size(); ++k)
      if (!gone[k] && !layer[k].pinned && layer[k].x == m && layer[k].y == p.y && static_cast<int>(k) != i) {
        gone[k] = gone[i] = true;
        count -= 2;
        break;
      }
  }
  std::vector<Piece> kept;
  for (std::size_t i = 0; i < layer.size(); ++i)
    if (!gone[i]) kept.push_back(layer[i]);
  layer = kept;
}

// One row of pieces: each run of open places takes the start that holds the most pieces, so that a
// slanted or curved edge follows the outline to the cell; on a tie the run keeps the start of the row
// above, so that straight edges stay straight. The left half decides and the right mirrors it.
void FillRow(const ScaleTable& t, double s, int y, const Cover& blocked, std::vector<int>& above,
             std::vector<Piece>& layer) {
  constexpr int kAxis = kAnchorColumns / 2;  // a piece starting here straddles the middle
  auto open = [&](int x) { return t.Inside(x, y, s) && blocked.Fits(x, y, 'A'); };
  std::vector<int> row;
  for (int x = 0; x <= kAxis;) {
    if (!open(x)) {
      ++x;
      continue;
    }
    int end = x;
    while (end + 1 <= kAxis && open(end + 1)) ++end;
    bool central = end == kAxis;
    int last = central ? kAnchorColumns - 1 - x : end;
    auto count = [&](int start) { return start > last ? 0 : (last - start) / 2 + 1; };
    int start = x;
    if (count(x + 1) == count(x)) {
      int fromAbove = 0, plain = 0;
      for (int k = x; k <= last; ++k)
        if (std::find(above.begin(), above.end(), k) != above.end()) (k % 2 == x % 2 ? plain : fromAbove)++;
      if (fromAbove > plain) start = x + 1;
    }
    for (int k = start; k <= (central ? kAxis : last); k += 2) row.push_back(k);
    x = last + 2;
  }
  std::vector<int> all = row;
  for (int x : row)
    if (kAnchorColumns - 1 - x != x && kAnchorColumns - 1 - x > kAxis) all.push_back(kAnchorColumns - 1 - x);
  for (int x : all)
    if (blocked.Fits(x, y, 'A')) layer.push_back({x, y, 'A'});
  if (!all.empty()) above = all;
}

std::vector<Piece> FillAtScale(const ScaleTable& t, double s, int phase, const Cover& blocked) {
  std::vector<Piece> layer;
  std::vector<int> above;
  for (int y = phase; y < kAnchorRows; y += 2) FillRow(t, s, y, blocked, above, layer);
  return layer;
}

std::vector<Piece> FillBottom(const ScaleTable& t, double fullScale, int target, int phase,
                              const std::vector<Piece>& fixed, const std::vector<int>& reserved,
                              double& scale) {
  Cover blocked = Blocked(fixed, reserved);
  std::vector<Piece> best;
  int bestGap = std::numeric_limits<int>::max();
  for (int k = 0; k < kScales && kScaleMin + k * kScaleStep <= fullScale + 1e-9; ++k) {
    double s = kScaleMin + k * kScaleStep;
    std::vector<Piece> layer = fixed;
    for (const Piece& p : FillAtScale(t, s, phase, blocked)) layer.push_back(p);
    int gap = std::abs(static_cast<int>(layer.size()) - target);
    if (gap < bestGap) bestGap = gap, best = layer, scale = s;
  }
  // Settle the last few pieces at the edge of the outline; a bigger shortfall goes to the layers above
  // rather than blur the outline.
  int shortfall = target - static_cast<int>(best.size());
  if (shortfall > 0 && shortfall <= kEdgePieces) {
    std::vector<Candidate> more;
    Cover placed(best);
    for (int y = phase; y < kAnchorRows; y += 2)
      for (int x = 0; x < kAnchorColumns; ++x)
        if (placed.Filled(x - 1, y) || placed.Filled(x + 2, y) || placed.Filled(x, y - 1) ||
            placed.Filled(x, y + 2))
          more.push_back({x, y, -t.At(x, y)});
    TakeBest(more, best, target, reserved);
  } else if (static_cast<int>(best.size()) > target) {
    DropWorst(best, target, t);
  }
  return best;
}

int Majority(const std::vector<int>& parities) {
  int odd = 0;
  for (int p : parities) odd += p;
  return 2 * odd > static_cast<int>(parities.size()) ? 1 : 0;
}

struct Frame {
  double centreX = 9, centreY = 10, halfWidth = 9, top = 0, bottom = 20;
};

Frame FrameOf(const std::vector<Piece>& layer) {
  Frame f;
  if (layer.empty()) return f;
  double sx = 0, sy = 0, minX = 99, maxX = -99, minY = 99, maxY = -99;
  for (const Piece& p : layer) {
    sx += p.x + 1, sy += p.y + 1;
    minX = std::min<double>(minX, p.x), maxX = std::max<double>(maxX, p.x + 2);
    minY = std::min<double>(minY, p.y), maxY = std::max<double>(maxY, p.y + 2);
  }
  f.centreX = sx / static_cast<double>(layer.size()), f.centreY = sy / static_cast<double>(layer.size());
  f.halfWidth = (maxX - minX) / 2, f.top = minY, f.bottom = maxY;
  return f;
}

double Score(Style style, int x, int y, const ScaleTable& outline, const ScaleTable* feature, double scale,
             const Frame& below) {
  double s = outline.At(x, y);
  double cx = x + 1, cy = y + 1;
  double u = (cx - below.centreX) / 9, v = (below.centreY - cy) / 9;
  switch (style) {
    case Style::Echo:
      return -s;
    case Style::Rim:
      return s;
    case Style::Spine:
      return -std::abs(u) - 0.1 * s;
    case Style::Wings:
      return std::abs(u) - 0.1 * s;
    case Style::Bands:
      return (static_cast<int>((cy - below.top) / 4) % 2 == 0 ? 10 : 0) - s;
    case Style::Twin: {
      double d = 0.45 * below.halfWidth / 9;
      return -std::min(std::hypot(u - d, v), std::hypot(u + d, v));
    }
    case Style::Cross:
      return -std::min(std::abs(u), std::abs(v)) - 0.05 * s;
    case Style::Saltire:
      return -std::min(std::abs(std::abs(u) - std::abs(v)), 1.0) - 0.05 * s;
    case Style::Checker:
      return ((x / 2 + y / 2) % 2 == 0 ? 10 : 0) - s;
    case Style::Rings:
      return -std::abs(s - 0.7 * scale);
    case Style::Crown:
      return v - 0.3 * s;
    case Style::Base:
      return -v - 0.3 * s;
    case Style::Feature:
      return (feature && feature->Inside(x, y, scale) ? 10 : 0) - s;
  }
  return -s;
}

// What an upper layer stands on: the layer directly below, the bottom layer, and everything under the
// layer below.
struct Ground {
  const std::vector<Piece>& below;
  Cover support, bottom, deeper;
  Ground(const Design& d, std::size_t z) : below(d.layers[z - 1]), support(below), bottom(d.layers[0]) {
    for (std::size_t k = 0; k + 1 < z; ++k)
      for (const Piece& p : d.layers[k]) deeper.Add(p, 0);
  }
};

// Whether an upper piece at (x, y) may stand there: on the layer below with at least half its cells,
// and with every cell over the bottom layer, so that no upper piece bridges a gap of the outline. A
// stage whose upper layer outgrows the one below lets it reach past the bottom's edge. No cell may lie
// over a lower layer with nothing on the layer between: only the layer directly above covers a piece,
// so a piece two layers down would be free while drawn under this one. Nothing rests on the suitcase,
// which leaves the board with whatever lies on it.
bool CanRest(const Ground& g, int x, int y, bool overhang) {
  if (2 * g.support.Support(x, y, 'A') < 4 || (!overhang && g.bottom.Support(x, y, 'A') != 4)) return false;
  for (int dy = 0; dy < PieceHeight('A'); ++dy)
    for (int dx = 0; dx < PieceWidth('A'); ++dx) {
      int at = g.support.At(x + dx, y + dy);
      if (at < 0 && g.deeper.Filled(x + dx, y + dy)) return false;
      if (at >= 0 && g.below[static_cast<std::size_t>(at)].kind == 'D') return false;
    }
  return true;
}

std::vector<Candidate> UpperCandidates(const Design& d, std::size_t z, Lattice lattice, Style style,
                                       const ScaleTable& outline, const ScaleTable* feature, double scale,
                                       bool overhang) {
  Ground ground(d, z);
  const std::vector<Piece>& below = ground.below;
  std::vector<int> rows;
  for (const Piece& p : below)
    if (PieceWidth(p.kind) == 2) rows.push_back(p.y % 2);
  int phase = Majority(rows);
  bool shifted = lattice == Lattice::Shingle || lattice == Lattice::Offset;
  bool across = lattice == Lattice::Brick || lattice == Lattice::Offset;
  if (shifted) phase = 1 - phase;
  Frame frame = FrameOf(below);
  std::vector<Candidate> out;
  for (int y = phase; y < kAnchorRows; y += 2) {
    std::vector<int> parities;
    for (const Piece& p : below)
      if (PieceWidth(p.kind) == 2 && std::abs(p.y - y) <= (shifted ? 1 : 0)) parities.push_back(p.x % 2);
    if (parities.empty()) {
      // Rows over big pieces only: any family.
      for (int x = 0; x < kAnchorColumns; ++x)
        if (CanRest(ground, x, y, overhang))
          out.push_back({x, y, Score(style, x, y, outline, feature, scale, frame)});
      continue;
    }
    int family = Majority(parities);
    if (across) family = 1 - family;
    for (int x = family; x < kAnchorColumns; x += 2)
      if (CanRest(ground, x, y, overhang))
        out.push_back({x, y, Score(style, x, y, outline, feature, scale, frame)});
  }
  // Piece on piece also over the rows and runs that start off the lattice.
  if (lattice == Lattice::Stack)
    for (const Piece& p : below)
      if (PieceWidth(p.kind) == 2 && CanRest(ground, p.x, p.y, overhang))
        out.push_back({p.x, p.y, Score(style, p.x, p.y, outline, feature, scale, frame)});
  return out;
}

bool HasBlock(const Cover& cover, const std::vector<Piece>& layer, int x, int y, int columns, int rows) {
  for (int r = 0; r < rows; ++r)
    for (int c = 0; c < columns; ++c) {
      int at = cover.At(x + 2 * c, y + 2 * r);
      if (at < 0 || at >= static_cast<int>(layer.size())) return false;
      const Piece& p = layer[static_cast<std::size_t>(at)];
      if (p.kind != 'A' || p.pinned || p.x != x + 2 * c || p.y != y + 2 * r) return false;
    }
  return true;
}

void MergeBlock(std::vector<Piece>& layer, int x, int y, int columns, int rows, char kind) {
  std::vector<Piece> kept;
  for (const Piece& p : layer) {
    bool inside = p.x >= x && p.x < x + 2 * columns && p.y >= y && p.y < y + 2 * rows;
    if (!inside) kept.push_back(p);
  }
  kept.push_back({x, y, kind});
  layer = kept;
}

// Whether a piece on layer z is covered from above or held on both sides.
bool Held(const Design& d, std::size_t z, const Piece& p) {
  int w = PieceWidth(p.kind), h = PieceHeight(p.kind);
  if (z + 1 < d.layers.size()) {
    Cover above(d.layers[z + 1]);
    for (int dy = 0; dy < h; ++dy)
      for (int dx = 0; dx < w; ++dx)
        if (above.Filled(p.x + dx, p.y + dy)) return true;
  }
  Cover same(d.layers[z]);
  bool left = false, right = false;
  for (int dy = 0; dy < h; ++dy)
    left |= same.Filled(p.x - 1, p.y + dy), right |= same.Filled(p.x + w, p.y + dy);
  return left && right;
}

// Places `count` big pieces of a kind on layer z in mirrored pairs, or one on the axis.
bool PlaceBig(Design& d, std::size_t z, int count, char kind, int columns, std::mt19937_64& random,
              bool mustBeHeld) {
  constexpr int rows = 2;
  int width = 2 * columns;
  // The suitcase leaves the board with whatever lies on it, so nothing may.
  Cover above = kind == 'D' && z + 1 < d.layers.size() ? Cover(d.layers[z + 1]) : Cover();
  while (count > 0) {
    std::vector<Piece>& layer = d.layers[z];
    Cover cover(layer);
    std::vector<std::pair<int, int>> axis, pairs;
    for (int y = 0; y + 2 * rows <= kRows; ++y)
      for (int x = 0; x + width <= kColumns; ++x) {
        if (!HasBlock(cover, layer, x, y, columns, rows) || above.Support(x, y, kind) > 0) continue;
        if (mustBeHeld) {
          Design trial = d;
          MergeBlock(trial.layers[z], x, y, columns, rows, kind);
          if (!Held(trial, z, {x, y, kind})) continue;
        }
        int m = kMirror - width - x;
        if (m == x)
          axis.emplace_back(x, y);
        else if (x + width <= m && HasBlock(cover, layer, m, y, columns, rows))
          pairs.emplace_back(x, y);
      }
    bool single = count % 2 == 1 && !axis.empty();
    std::vector<std::pair<int, int>>& pool = single || pairs.empty() ? axis : pairs;
    if (pool.empty()) return false;
    auto [x, y] = pool[std::uniform_int_distribution<std::size_t>(0, pool.size() - 1)(random)];
    MergeBlock(layer, x, y, columns, rows, kind);
    --count;
    int m = kMirror - width - x;
    if (m != x && count > 0) {
      MergeBlock(layer, m, y, columns, rows, kind);
      --count;
    }
  }
  return true;
}

std::vector<int> Sides(const std::vector<Piece>& layer, const Cover& cover, const Piece& p) {
  std::vector<int> out;
  for (int dy = 0; dy < PieceHeight(p.kind); ++dy)
    for (int x : {p.x - 1, p.x + PieceWidth(p.kind)}) {
      int at = cover.At(x, p.y + dy);
      if (at < 0 || std::find(out.begin(), out.end(), at) != out.end()) continue;
      const Piece& q = layer[static_cast<std::size_t>(at)];
      if (q.x + PieceWidth(q.kind) == p.x || q.x == p.x + PieceWidth(p.kind)) out.push_back(at);
    }
  return out;
}

std::vector<int> Verticals(const Cover& cover, const Piece& p) {
  std::vector<int> out;
  for (int dx = 0; dx < PieceWidth(p.kind); ++dx)
    for (int y : {p.y - 1, p.y + PieceHeight(p.kind)}) {
      int at = cover.At(p.x + dx, y);
      if (at >= 0 && std::find(out.begin(), out.end(), at) == out.end()) out.push_back(at);
    }
  return out;
}

bool Strict(char k) { return k == 'F' || k == 'G'; }

// Whether the layer can be emptied (stones aside) by its side rules alone, as if nothing lay above it:
// a run of tiles shut in by stones, or a wrapped tile against one, never comes free.
bool Peelable(const std::vector<Piece>& layer) {
  std::vector<bool> gone(layer.size());
  Cover cover(layer);
  bool moved = true;
  while (moved) {
    moved = false;
    std::vector<std::size_t> freed;
    for (std::size_t i = 0; i < layer.size(); ++i) {
      const Piece& p = layer[i];
      if (gone[i] || p.kind == 'H') continue;
      bool left = false, right = false, vertical = false;
      for (int q : Sides(layer, cover, p)) {
        if (gone[static_cast<std::size_t>(q)]) continue;
        (layer[static_cast<std::size_t>(q)].x < p.x ? left : right) = true;
      }
      if (p.kind == 'G')
        for (int q : Verticals(cover, p)) vertical |= !gone[static_cast<std::size_t>(q)];
      bool blocked = Strict(p.kind) ? left || right || vertical : left && right;
      if (p.kind == 'D') blocked = false;
      if (!blocked) freed.push_back(i);
    }
    for (std::size_t i : freed) gone[i] = true, moved = true;
  }
  for (std::size_t i = 0; i < layer.size(); ++i)
    if (!gone[i] && layer[i].kind != 'H') return false;
  return true;
}

// Whether turning the plain tile at (z, i) into kind keeps the board clearable by the local rules.
bool Allowed(const Design& d, std::size_t z, std::size_t i, char kind) {
  const std::vector<Piece>& layer = d.layers[z];
  const Piece& p = layer[i];
  if (p.kind != 'A' || p.pinned) return false;
  if (kind == 'H' || kind == 'F' || kind == 'G') {
    std::vector<Piece> trial = layer;
    trial[i].kind = kind;
    if (!Peelable(trial)) return false;
  }
  Cover cover(layer);
  std::vector<int> sides = Sides(layer, cover, p);
  switch (kind) {
    case 'H':
      if (z != 0) return false;
      // No tile may end up between two stones, and no strict tile beside one.
      for (int q : sides) {
        char k = layer[static_cast<std::size_t>(q)].kind;
        if (Strict(k) || k == 'H' || k == 'B' || k == 'E') return false;
        for (int r : Sides(layer, cover, layer[static_cast<std::size_t>(q)]))
          if (r != static_cast<int>(i) && layer[static_cast<std::size_t>(r)].kind == 'H') return false;
      }
      for (int q : Verticals(cover, p))
        if (layer[static_cast<std::size_t>(q)].kind == 'G') return false;
      return true;
    case 'F':
    case 'G':
      for (int q : sides) {
        char k = layer[static_cast<std::size_t>(q)].kind;
        if (k == 'H' || Strict(k)) return false;
      }
      if (kind == 'G')
        for (int q : Verticals(cover, p)) {
          char k = layer[static_cast<std::size_t>(q)].kind;
          if (k == 'H' || Strict(k)) return false;
        }
      return true;
    case 'B':
    case 'E':
      for (int q : sides)
        if (layer[static_cast<std::size_t>(q)].kind == 'H') return false;
      return Held(d, z, p);
    default:
      return true;
  }
}

// Turns count plain tiles into kind, in mirrored pairs where it can, on the given layers.
bool PlaceSmall(Design& d, int count, char kind, const std::vector<std::size_t>& layers,
                std::mt19937_64& random) {
  while (count > 0) {
    struct At {
      std::size_t z, i;
      int mirror;  // index of the mirror piece, or -1
    };
    std::vector<At> axis, pairs, singles;
    for (std::size_t z : layers)
      for (std::size_t i = 0; i < d.layers[z].size(); ++i) {
        if (!Allowed(d, z, i, kind)) continue;
        const Piece& p = d.layers[z][i];
        singles.push_back({z, i, -1});
        int m = MirrorX(p);
        if (m == p.x) {
          axis.push_back({z, i, -1});
          continue;
        }
        if (m < p.x) continue;
        for (std::size_t k = 0; k < d.layers[z].size(); ++k)
          if (d.layers[z][k].x == m && d.layers[z][k].y == p.y) {
            Design trial = d;
            trial.layers[z][i].kind = kind;
            if (Allowed(trial, z, k, kind)) pairs.push_back({z, i, static_cast<int>(k)});
          }
      }
    std::vector<At>* pool = nullptr;
    if (count >= 2 && !pairs.empty())
      pool = &pairs;
    else if (!axis.empty())
      pool = &axis;
    else if (!singles.empty())
      pool = &singles;
    else
      return false;
    At at = (*pool)[std::uniform_int_distribution<std::size_t>(0, pool->size() - 1)(random)];
    d.layers[at.z][at.i].kind = kind;
    --count;
    if (at.mirror >= 0) {
      d.layers[at.z][static_cast<std::size_t>(at.mirror)].kind = kind;
      --count;
    }
  }
  return true;
}

std::vector<std::size_t> LayersFrom(const Design& d, std::size_t from) {
  std::vector<std::size_t> out;
  for (std::size_t z = from; z < d.layers.size(); ++z) out.push_back(z);
  return out;
}

int CountOn(const Design& d, char kind, std::size_t from, std::size_t to) {
  int n = 0;
  for (std::size_t z = from; z < to && z < d.layers.size(); ++z)
    for (const Piece& p : d.layers[z]) n += p.kind == kind;
  return n;
}

// Adds or removes plain tiles on the upper layers until the design holds total pieces.
bool SettleCount(Design& d, int total, const ScaleTable& outline,
                 const std::vector<std::vector<int>>& reserved, bool inverted, const std::vector<int>& caps) {
  auto rows = [&](std::size_t z) { return z < reserved.size() ? reserved[z] : std::vector<int>{}; };
  for (int guard = 0; guard < 300 && d.Pieces() != total; ++guard) {
    int diff = total - d.Pieces();
    bool done = false;
    if (diff < 0) {
      // From the top down: a piece that nothing rests on, outermost first.
      for (std::size_t z = d.layers.size(); z-- > 1 && !done;) {
        std::vector<Piece>& layer = d.layers[z];
        Cover above = z + 1 < d.layers.size() ? Cover(d.layers[z + 1]) : Cover();
        int best = -1;
        double worst = -kNever;
        for (std::size_t i = 0; i < layer.size(); ++i) {
          const Piece& p = layer[i];
          if (p.kind != 'A' || p.pinned || layer.size() <= 2 || above.Support(p.x, p.y, p.kind) > 0) continue;
          bool single = MirrorX(p) == p.x;
          if (!single) {
            if (diff > -2) continue;
            auto mate = std::find_if(layer.begin(), layer.end(),
                                     [&](const Piece& q) { return q.x == MirrorX(p) && q.y == p.y; });
            if (mate == layer.end() || mate->pinned || mate->kind != 'A' ||
                above.Support(mate->x, mate->y, 'A') > 0)
              continue;
          }
          double s = outline.At(p.x, p.y);
          if (s > worst) worst = s, best = static_cast<int>(i);
        }
        if (best < 0) continue;
        Piece p = layer[static_cast<std::size_t>(best)];
        int m = MirrorX(p);
        std::erase_if(layer, [&](const Piece& q) {
          return q.y == p.y && (q.x == p.x || q.x == m) && q.kind == 'A' && !q.pinned;
        });
        done = true;
      }
    } else {
      // From the second layer up: what the bottom could not hold goes where a stage has most room.
      for (std::size_t z = 1; z < d.layers.size() && !done; ++z) {
        int room = static_cast<int>(d.layers[z - 1].size()) - static_cast<int>(d.layers[z].size());
        if (inverted) room = 99;
        if (z < caps.size()) room = std::min(room, caps[z] - static_cast<int>(d.layers[z].size()));
        if (room < 1) continue;
        Ground ground(d, z);
        Cover here = Blocked(d.layers[z], rows(z));
        int bx = -1, by = -1;
        double best = kNever;
        for (int y = 0; y < kAnchorRows; ++y)
          for (int x = 0; x < kAnchorColumns; ++x) {
            int m = Mirror(x);
            bool single = m == x;
            if (!single && (diff < 2 || (x < m + 2 && m < x + 2) || room < 2)) continue;
            if (!here.Fits(x, y, 'A') || !CanRest(ground, x, y, inverted)) continue;
            if (!single && (!here.Fits(m, y, 'A') || !CanRest(ground, m, y, inverted))) continue;
            double s = outline.At(x, y);
            if (s < best) best = s, bx = x, by = y;
          }
        if (bx < 0) continue;
        d.layers[z].push_back({bx, by, 'A'});
        if (Mirror(bx) != bx) d.layers[z].push_back({Mirror(bx), by, 'A'});
        done = true;
      }
    }
    if (!done) return false;
  }
  return d.Pieces() == total;
}

}  // namespace

int Capacity(const Outline& outline) {
  const Tables& t = TablesOf(outline);
  int most = 0;
  for (int phase : {0, 1})
    most = std::max(most, static_cast<int>(FillAtScale(t.outline, t.fullScale, phase, Cover()).size()));
  return most;
}

void Centre(Design& design) {
  int top = kRows, bottom = 0;
  for (auto& layer : design.layers)
    for (const Piece& p : layer)
      top = std::min(top, p.y), bottom = std::max(bottom, p.y + PieceHeight(p.kind));
  int shift = (kRows - bottom - top) / 2;
  for (auto& layer : design.layers)
    for (Piece& p : layer) p.y += shift;
}

bool PlaceSpecials(Design& d, const Specials& sp, std::mt19937_64& random) {
  std::size_t layers = d.layers.size();
  auto need = [&](int want, char kind, std::size_t from, std::size_t to) {
    return want - CountOn(d, kind, from, to);
  };
  // Stones first: they decide where strict tiles may not go.
  if (!PlaceSmall(d, need(sp.stones, 'H', 0, layers), 'H', {0}, random)) return false;
  if (!PlaceSmall(d, need(sp.bearsOnBottom, 'B', 0, 1), 'B', {0}, random)) return false;
  if (!PlaceSmall(d, need(sp.bears - sp.bearsOnBottom, 'B', 1, layers), 'B', LayersFrom(d, 1), random))
    return false;
  if (!PlaceSmall(d, need(sp.locked, 'G', 0, layers), 'G', LayersFrom(d, 0), random)) return false;
  if (!PlaceSmall(d, need(sp.wrapped, 'F', 0, layers), 'F', LayersFrom(d, 0), random)) return false;
  if (sp.suitcase && !PlaceSmall(d, need(6, 'E', 0, layers), 'E', LayersFrom(d, 0), random)) return false;
  if (!PlaceSmall(d, need(sp.gold, 'C', 0, layers), 'C', LayersFrom(d, 0), random)) return false;
  return true;
}

Design Build(const Recipe& r, std::mt19937_64& random, std::string* failure) {
  auto fail = [&](const char* why) {
    if (failure) *failure = why;
    return Design{};
  };
  const Outline& outline = *r.outline;
  const Tables& tables = TablesOf(outline);
  const ScaleTable& table = tables.outline;
  const ScaleTable* feature = tables.hasFeature ? &tables.feature : nullptr;
  auto fixed = [&](std::size_t z) { return z < r.fixed.size() ? r.fixed[z] : std::vector<Piece>{}; };
  auto reserved = [&](std::size_t z) { return z < r.reserved.size() ? r.reserved[z] : std::vector<int>{}; };
  bool pinned = !r.fixed.empty();

  const Specials& sp = r.specials;
  // The suitcase goes on its layer before the layers above are laid, which then keep off it.
  std::size_t suitcaseAt =
      sp.suitcaseLayer < 0 ? r.targets.size() - 1 : static_cast<std::size_t>(sp.suitcaseLayer);
  auto placeSuitcase = [&](Design& d, std::size_t z) {
    return !sp.suitcase || z != suitcaseAt || d.Count('D') > 0 || PlaceBig(d, z, 1, 'D', 3, random, false);
  };
  Design d;
  d.strays = r.strays;
  double scale = 1;
  d.layers.push_back(
      FillBottom(table, tables.fullScale, r.targets[0], r.bottomPhase, fixed(0), reserved(0), scale));
  if (!d.layers[0].empty() && !placeSuitcase(d, 0)) return fail("no room for the suitcase");
  for (std::size_t z = 1; z < r.targets.size(); ++z) {
    Style style = r.styles[(z - 1) % r.styles.size()];
    Lattice lattice = r.lattices[(z - 1) % r.lattices.size()];
    std::vector<Piece> layer = fixed(z);
    int target = r.targets[z];
    if (!r.inverted && !r.exact) target = std::min(target, static_cast<int>(d.layers[z - 1].size()));
    TakeBest(UpperCandidates(d, z, lattice, style, table, feature, scale, r.inverted), layer, target,
             reserved(z));
    if (layer.empty()) return fail("an upper layer found no place");
    d.layers.push_back(layer);
    if (!placeSuitcase(d, z)) return fail("no room for the suitcase");
  }
  if (d.layers[0].empty()) return fail("the bottom layer is empty");
  if (r.exact)
    for (std::size_t z = 0; z < d.layers.size(); ++z)
      if (static_cast<int>(d.layers[z].size()) +
              5 * static_cast<int>(
                      std::count_if(d.layers[z].begin(), d.layers[z].end(),
                                    [](const Piece& p) { return p.kind == 'D' && !p.pinned; })) !=
          r.targets[z])
        return fail("a layer missed its exact count");

  std::size_t top = d.layers.size() - 1;
  std::size_t upperBears = std::min<std::size_t>(1, top);
  int bigBottom = sp.largeBearsOnBottom - CountOn(d, 'I', 0, 1);
  int bigUpper = sp.largeBears - sp.largeBearsOnBottom - CountOn(d, 'I', 1, top + 1);
  if (bigBottom > 0 && !PlaceBig(d, 0, bigBottom, 'I', 2, random, true))
    return fail("no room for large bears");
  if (bigUpper > 0 && !PlaceBig(d, upperBears, bigUpper, 'I', 2, random, true))
    return fail("no room for upper large bears");
  if (!r.exact && !SettleCount(d, r.totalPieces, table, r.reserved, r.inverted, r.caps))
    return fail("the count did not settle");
  if (d.Pieces() != r.totalPieces) return fail("the count is off");
  if (!PlaceSpecials(d, sp, random)) return fail("no room for the special pieces");
  if (!pinned) Centre(d);
  return d;
}

}  // namespace stagegen
