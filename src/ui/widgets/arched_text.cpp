#include "ui/widgets/arched_text.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/text/text_layout.h"

namespace {

using engine::Vec2;

constexpr float kSlopeStep = 0.0001f;
constexpr float kDegreesPerRadian = 57.29578f;
constexpr float kFullTurn = 360;

Vec2 Unit(Vec2 v) {
  float length = v.Length();
  return length > 0 ? v / length : Vec2{};
}

Vec2 Rotated(Vec2 p, float degrees) {
  float r = degrees / kDegreesPerRadian;
  float c = std::cos(r), s = std::sin(r);
  return {p.x * c - p.y * s, p.x * s + p.y * c};
}

// One drawn character: the mesh quads that draw it (fill and outline), its reference point as laid
// out, and where it goes.
struct Character {
  std::vector<std::size_t> quads;
  Vec2 reference;
  Vec2 place;
  Vec2 tangent;
  float angle = 0;
};

}  // namespace

void ArchedText::Awake() {
  if (!textComponent) textComponent = node().Get<engine::Text>();
}

void ArchedText::UpdateCurveMesh() {
  if (!textComponent) return;
  textComponent->SetVerticesDirty();
  textComponent->CurrentMesh();
}

void ArchedText::ModifyMesh(engine::Mesh& mesh) {
  if (!textComponent) return;
  const engine::text::TextLayout* layout = textComponent->Layout();
  if (!layout || layout->characterCount == 0) return;
  const int n = layout->characterCount;
  const float boxY = textComponent->rect().LocalRect().y;

  // Quads in the mesh follow the layout's quads, four vertices each, in the same order.
  std::vector<Character> characters(static_cast<std::size_t>(n));
  std::vector<int> fillQuad(static_cast<std::size_t>(n), -1);
  std::size_t quadCount = std::min(layout->quads.size(), mesh.vertices.size() / 4);
  for (std::size_t q = 0; q < quadCount; ++q) {
    const auto& quad = layout->quads[q];
    if (quad.character < 0 || quad.character >= n) continue;
    auto c = static_cast<std::size_t>(quad.character);
    characters[c].quads.push_back(q);
    if (fillQuad[c] < 0 || quad.layer == engine::text::GlyphLayer::Fill) fillQuad[c] = static_cast<int>(q);
  }

  bool first = true;
  Character* previous = nullptr;
  float firstBaseline = 0, highest = 0, lowest = 0;
  for (int i = 0; i < n; ++i) {
    Character& ch = characters[static_cast<std::size_t>(i)];
    if (ch.quads.empty()) continue;  // draws nothing, but counts in the text's length
    auto q = static_cast<std::size_t>(fillQuad[static_cast<std::size_t>(i)]);
    const engine::MeshVertex* v = &mesh.vertices[q * 4];
    float baseline = boxY + layout->quads[q].baseline;
    ch.reference = {(v[0].position.x + v[2].position.x) / 2, baseline};

    float t = static_cast<float>(i + 1) / static_cast<float>(n + 1);
    float y0 = vertexCurve.Evaluate(t), y1 = vertexCurve.Evaluate(t + kSlopeStep);
    ch.tangent = Unit({kSlopeStep, y1 - y0});
    float angle = std::acos(std::clamp(ch.tangent.x, -1.0f, 1.0f)) * kDegreesPerRadian;
    ch.angle = y1 > y0 ? angle : kFullTurn - angle;

    if (first) {
      ch.place = ch.reference;
      firstBaseline = baseline;
      highest = lowest = ch.place.y;
      first = false;
    } else {
      float distance = (ch.reference - previous->reference).Length();
      ch.place = previous->place + Unit(previous->tangent + ch.tangent) * distance;
    }
    highest = std::max(highest, ch.place.y);
    lowest = std::min(lowest, ch.place.y);
    for (std::size_t quad : ch.quads)
      for (std::size_t k = 0; k < 4; ++k) {
        Vec2& p = mesh.vertices[quad * 4 + k].position;
        p = Rotated(p - ch.reference, ch.angle) + ch.place;
      }
    previous = &ch;
  }
  if (!previous) return;

  Vec2 shift{};
  float endGap = previous->reference.x - previous->place.x;
  if (hAlignment == engine::Text::HAlign::Right) shift.x = endGap;
  if (hAlignment == engine::Text::HAlign::Center) shift.x = endGap / 2;
  if (vAlignment == TextVAlignment::Top) shift.y = firstBaseline - highest;
  if (vAlignment == TextVAlignment::Bottom) shift.y = firstBaseline - lowest;
  if (shift == Vec2{}) return;
  for (const Character& ch : characters)
    for (std::size_t quad : ch.quads)
      for (std::size_t k = 0; k < 4; ++k) mesh.vertices[quad * 4 + k].position += shift;
}
