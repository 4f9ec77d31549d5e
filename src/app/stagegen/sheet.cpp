/*
 * Draws stages and their clear rates as SVG text and returns it as a string, without writing a
 * file. ContactSheet lays out a grid and has Thumbnail decode and paint each layout in its cell,
 * while RatePlot draws one chart of rate against stage number. SVG paints in document order, so
 * what is appended later covers what came before, and both drawings rely on that.
 */
#include "app/stagegen/sheet.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "app/stagegen/design.h"

namespace stagegen {
namespace {

constexpr double kCell = 7;     // pixels per cell
constexpr double kLift = 0.22;  // how far each layer is drawn up and left, in cells
// Room below each board for the caption, whose baseline lies 18 pixels under the board.
constexpr double kLabelHeight = 30;
constexpr double kPad = 10;

struct Paint {
  const char* fill;
  const char* edge;
};

// For plain 'A' tiles only the edge colour is used, as Thumbnail takes their fill from LayerFill.
Paint PaintOf(char kind) {
  switch (kind) {
    case 'C':
      return {"#f2c230", "#a67c00"};
    case 'B':
      return {"#a0673d", "#5b3418"};
    case 'I':
      return {"#8a5530", "#4a2a12"};
    case 'D':
      return {"#c4493a", "#6e1f15"};
    case 'E':
      return {"#3aa39a", "#14524c"};
    case 'F':
      return {"#f4a8c0", "#b0466a"};
    case 'G':
      return {"#9fb4cc", "#3d5470"};
    case 'H':
      return {"#8d8d8d", "#4a4a4a"};
    default:
      return {"#fbf3df", "#8f7a52"};
  }
}

// Plain tiles take their layer's colour, lower layers darker, so the stack reads from above.
const char* LayerFill(int z) {
  static const char* kFills[] = {"#d9c29a", "#e9d8b0", "#f4e9cc", "#fdf7e8", "#ffffff"};
  // The fifth shade serves layer 4 and any layer above it.
  return kFills[std::min(z, 4)];
}

std::string Thumbnail(const SheetEntry& e, double ox, double oy) {
  Design d = Design::FromLayout(e.layout);
  std::string svg;
  double w = kColumns * kCell, h = kRows * kCell;
  // The backdrop reaches 4 pixels past the board at the left and top and 8 at the right and
  // bottom.
  svg += fmt::format(R"(<rect x="{}" y="{}" width="{}" height="{}" rx="6" fill="#e9f2e4" stroke="#c3d3bb"/>)",
                     ox - 4, oy - 4, w + 12, h + 12);
  int layers = static_cast<int>(d.layers.size());
  // Layers go from the bottom up, so higher pieces cover lower ones. Each is shifted by 0.22 * 7 =
  // 1.54 pixels more than the last, which lets the edges below show.
  for (int z = 0; z < layers; ++z) {
    double lift = kLift * kCell * z;
    for (const Piece& p : d.layers[static_cast<std::size_t>(z)]) {
      Paint paint = PaintOf(p.kind);
      const char* fill = p.kind == 'A' ? LayerFill(z) : paint.fill;
      // Insetting by 0.3 on each side leaves a gap of 0.6 pixels between neighbours; a width of
      // two cells becomes 13.4 instead of 14.
      double x = ox + p.x * kCell - lift + 0.3, y = oy + p.y * kCell - lift + 0.3;
      double pw = PieceWidth(p.kind) * kCell - 0.6, ph = PieceHeight(p.kind) * kCell - 0.6;
      // The shadow has to come before its piece, which then hides all but the offset rim.
      svg += fmt::format(
          R"(<rect x="{:.1f}" y="{:.1f}" width="{:.1f}" height="{:.1f}" rx="2" fill="#5a4526" opacity="0.55"/>)",
          x + 1.0, y + 1.4, pw, ph);
      svg += fmt::format(
          R"(<rect x="{:.1f}" y="{:.1f}" width="{:.1f}" height="{:.1f}" rx="2" fill="{}" stroke="{}" stroke-width="0.8"/>)",
          x, y, pw, ph, fill, paint.edge);
    }
  }
  std::string caption = fmt::format("{}", e.id);
  if (!e.label.empty()) caption += " " + e.label;
  svg += fmt::format(R"(<text x="{}" y="{}" font-family="sans-serif" font-size="11" fill="#333">{}</text>)",
                     ox, oy + h + 18, caption);
  // A negative rate means there is none to show, while 0 is printed as 0%.
  if (e.rate >= 0)
    svg += fmt::format(
        R"(<text x="{}" y="{}" font-family="sans-serif" font-size="10" fill="#777" text-anchor="end">{:.0f}%</text>)",
        ox + w + 6, oy + h + 18, 100 * e.rate);
  return svg;
}

}  // namespace

std::string ContactSheet(const std::vector<SheetEntry>& stages, const std::string& title, int columns) {
  double cellW = kColumns * kCell + 2 * kPad + 8, cellH = kRows * kCell + kLabelHeight + 2 * kPad;
  // Rounds up, so 10 stages in 4 columns take (10 + 3) / 4 = 3 rows. columns must be at least 1.
  int rows = (static_cast<int>(stages.size()) + columns - 1) / columns;
  double width = columns * cellW + 2 * kPad, height = rows * cellH + 50;
  std::string svg = fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" width="{:.0f}" height="{:.0f}">)",
                                width, height);
  svg += fmt::format(R"(<rect width="100%" height="100%" fill="#fdfcf7"/>)");
  svg += fmt::format(R"(<text x="{}" y="30" font-family="sans-serif" font-size="20" fill="#333">{}</text>)",
                     kPad + 6, title);
  for (std::size_t i = 0; i < stages.size(); ++i) {
    int row = static_cast<int>(i) / columns, column = static_cast<int>(i) % columns;
    // The 50 is the title strip, and it has to match the 50 in the height above.
    double ox = kPad + column * cellW + kPad, oy = 50 + row * cellH + kPad;
    svg += Thumbnail(stages[i], ox, oy);
  }
  return svg + "</svg>\n";
}

std::string RatePlot(const std::vector<RatePoint>& rates, const std::string& title) {
  constexpr double kWidth = 1400, kHeight = 520, kLeft = 60, kRight = 20, kTop = 50, kBottom = 50;
  // These starting values keep the scales usable for an empty list and keep the 10% line inside
  // the plot.
  double maxId = 1, maxRate = 0.1;
  for (auto& r : rates) maxId = std::max<double>(maxId, r.id), maxRate = std::max(maxRate, r.rate);
  // The axis ends on the next full tenth, at most 1: a highest rate of 0.86 gives 0.9.
  maxRate = std::min(1.0, std::ceil(maxRate * 10) / 10);
  auto px = [&](double id) {
    // Stage 1 lies at x = 60 and the highest stage at 1380. The inner max avoids dividing by zero
    // when no stage is above 1.
    return kLeft + (id - 1) / std::max(1.0, maxId - 1) * (kWidth - kLeft - kRight);
  };
  // SVG's y grows downward, so rate 0 lies at 470 and maxRate at 50.
  auto py = [&](double rate) { return kHeight - kBottom - rate / maxRate * (kHeight - kTop - kBottom); };
  std::string svg =
      fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" width="{}" height="{}">)", kWidth, kHeight);
  svg += R"(<rect width="100%" height="100%" fill="#fdfcf7"/>)";
  svg += fmt::format(R"(<text x="{}" y="30" font-family="sans-serif" font-size="18" fill="#333">{}</text>)",
                     kLeft, title);
  // Rounding rather than truncating keeps the top line if the product falls just short of a whole
  // number.
  const int tenths = static_cast<int>(std::lround(maxRate * 10));
  for (int k = 0; k <= tenths; ++k) {
    double rate = k / 10.0, y = py(rate);
    svg += fmt::format(R"(<line x1="{}" y1="{:.1f}" x2="{}" y2="{:.1f}" stroke="#ddd"/>)", kLeft, y,
                       kWidth - kRight, y);
    svg += fmt::format(
        R"(<text x="{}" y="{:.1f}" font-family="sans-serif" font-size="11" fill="#666" text-anchor="end">{:.0f}%</text>)",
        kLeft - 6, y + 4, rate * 100);
  }
  for (int id = 50; id <= maxId; id += 50) {
    double x = px(id);
    svg += fmt::format(R"(<line x1="{:.1f}" y1="{}" x2="{:.1f}" y2="{}" stroke="#eee"/>)", x, kTop, x,
                       kHeight - kBottom);
    svg += fmt::format(
        R"(<text x="{:.1f}" y="{}" font-family="sans-serif" font-size="11" fill="#666" text-anchor="middle">{}</text>)",
        x, kHeight - kBottom + 18, id);
  }
  double floorY = py(0.1);
  svg +=
      fmt::format(R"(<line x1="{}" y1="{:.1f}" x2="{}" y2="{:.1f}" stroke="#d66" stroke-dasharray="6 4"/>)",
                  kLeft, floorY, kWidth - kRight, floorY);
  std::string path;
  // Points are joined in the order given, so the list should be sorted by stage; otherwise the
  // line doubles back.
  for (auto& r : rates)
    path += fmt::format("{}{:.1f},{:.1f} ", path.empty() ? "M" : "L", px(r.id), py(r.rate));
  svg += fmt::format(R"(<path d="{}" fill="none" stroke="#4a8a5a" stroke-width="1.2"/>)", path);
  for (auto& r : rates)
    svg += fmt::format(R"(<circle cx="{:.1f}" cy="{:.1f}" r="1.8" fill="#2f6b3f"/>)", px(r.id), py(r.rate));
  svg += fmt::format(
      R"(<text x="{}" y="{}" font-family="sans-serif" font-size="12" fill="#555" text-anchor="middle">stage</text>)",
      (kWidth + kLeft) / 2, kHeight - 12);
  return svg + "</svg>\n";
}

}  // namespace stagegen
