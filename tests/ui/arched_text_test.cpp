/*
 * Compares the mesh of a label as it is laid out with the same mesh after it was bent along a
 * curve. Each test sets text and alignment on one shared label, takes a copy of the vertices in
 * either state and checks how they moved: not at all, turned along the arch, or shifted as a
 * whole. The quads of the layout tell which four vertices belong to which character, so both
 * meshes must have the same size and order.
 */
#include <cmath>

#include "engine/text/text_layout.h"
#include "ui/widgets/arched_text.h"
#include "ui_fixture.h"

namespace {

using engine::Vec2;

class Arched : public uitest::UiTest {
 protected:
  // Wrapping is off, so lines break only where the text says so and the box width does not change
  // the layout.
  void SetUp() override {
    UiTest::SetUp();
    engine::Node& canvas = OpenCanvas();
    engine::Node& node = canvas.AddChild("title");
    node.rect().SetSizeDelta({600, 200});
    label = &node.Add<engine::Text>();
    label->SetWrap(false);
    label->SetAlignment(engine::Text::HAlign::Left, engine::Text::VAlign::Middle);
    arch = &node.Add<ArchedText>();
  }
  // The mesh as the label lays it out, and as it is bent.
  std::vector<engine::MeshVertex> Straight() {
    // The arch is switched off and the mesh marked dirty, so that the label lays it out afresh and
    // not in its bent form. The vertices are copied because a later Bent changes the label's mesh.
    arch->SetEnabled(false);
    label->SetVerticesDirty();
    auto vertices = label->CurrentMesh().vertices;
    arch->SetEnabled(true);
    return vertices;
  }
  // Bends at once, without waiting for a frame, using whatever curve and alignment are set at the
  // time.
  std::vector<engine::MeshVertex> Bent() {
    arch->UpdateCurveMesh();
    return label->CurrentMesh().vertices;
  }
  engine::Text* label = nullptr;
  ArchedText* arch = nullptr;
};

TEST_F(Arched, FlatCurveLeavesEveryCharacterWhereItWas) {
  label->SetText("Flowers");
  // The curve has the same height everywhere, so no character is turned, and the Top alignment
  // takes the common lift out again.
  arch->vertexCurve = engine::AnimationCurve::Constant(0, 1, 0.3f);
  for (auto h : {engine::Text::HAlign::Left, engine::Text::HAlign::Center, engine::Text::HAlign::Right}) {
    arch->hAlignment = h;
    arch->vAlignment = ArchedText::TextVAlignment::Top;
    auto straight = Straight(), bent = Bent();
    ASSERT_EQ(straight.size(), bent.size());
    for (std::size_t i = 0; i < bent.size(); ++i) {
      EXPECT_NEAR(bent[i].position.x, straight[i].position.x, 1e-3);
      EXPECT_NEAR(bent[i].position.y, straight[i].position.y, 1e-3);
    }
  }
}

TEST_F(Arched, ArchTurnsCharactersUpThenDownAndKeepsTheirDistancesAcrossLines) {
  label->SetText("Garden\nParty");
  const engine::text::TextLayout* layout = nullptr;
  auto straight = Straight();
  // Taken after Straight, which has made the label lay out the current text.
  layout = label->Layout();
  ASSERT_NE(layout, nullptr);
  auto bent = Bent();
  ASSERT_EQ(straight.size(), bent.size());
  float boxY = label->rect().LocalRect().y;

  // For each fill quad: where its reference point went, from the bent bottom edge.
  struct Placed {
    Vec2 reference, place;
    float angle;
  };
  std::vector<Placed> placed;
  for (std::size_t q = 0; q < layout->quads.size(); ++q) {
    // Quads of other layers are skipped but still counted in q, since the vertices of quad q start
    // at q * 4 in both meshes.
    if (layout->quads[q].layer != engine::text::GlyphLayer::Fill) continue;
    const auto* s = &straight[q * 4];
    const auto* b = &bent[q * 4];
    // Vertices 0 and 2 are opposite corners, so their mean x is the middle of the quad. The
    // baseline is measured from the bottom of the box, hence boxY.
    Vec2 reference{(s[0].position.x + s[2].position.x) / 2, boxY + layout->quads[q].baseline};
    // Vertices 0 and 3 are the ends of the bottom edge, so its slope is the character's turn.
    float angle = std::atan2(b[3].position.y - b[0].position.y, b[3].position.x - b[0].position.x);
    Vec2 offset = s[0].position - reference;
    // Turns the way from the reference point to corner 0 by the character's angle; taking that
    // from the bent corner gives the place the reference point moved to. With a quarter turn, an
    // offset of (-5, -2) becomes (2, -5).
    Vec2 turned{offset.x * std::cos(angle) - offset.y * std::sin(angle),
                offset.x * std::sin(angle) + offset.y * std::cos(angle)};
    placed.push_back({reference, b[0].position - turned, angle});
  }
  // Six letters and five; the line break has no quad.
  ASSERT_EQ(placed.size(), 11u);
  EXPECT_GT(placed.front().angle, 0.1f);  // rising at the start
  EXPECT_LT(placed.back().angle, -0.1f);  // falling at the end
  EXPECT_NEAR(placed.front().place.x, placed.front().reference.x, 1e-3);
  for (std::size_t i = 1; i < placed.size(); ++i) {
    float laidOut = (placed[i].reference - placed[i - 1].reference).Length();
    float now = (placed[i].place - placed[i - 1].place).Length();
    EXPECT_NEAR(now, laidOut, 0.05f) << i;  // "P" of the second line follows "n" of the first
  }
}

TEST_F(Arched, TopPutsTheHighestBaselineOnTheFirstOneAndRightKeepsTheEnd) {
  label->SetText("Treasure");
  arch->vAlignment = ArchedText::TextVAlignment::Base;
  auto base = Bent();
  arch->vAlignment = ArchedText::TextVAlignment::Top;
  auto top = Bent();
  // Both alignments bend alike and differ only in height, so the shift of one vertex must hold for
  // all of them. It is negative because Top moves the arch down.
  float dy = top[0].position.y - base[0].position.y;
  EXPECT_LT(dy, -1);
  for (std::size_t i = 0; i < top.size(); ++i) {
    EXPECT_NEAR(top[i].position.x, base[i].position.x, 1e-3);
    EXPECT_NEAR(top[i].position.y - base[i].position.y, dy, 1e-3);
  }
  arch->vAlignment = ArchedText::TextVAlignment::Base;
  arch->hAlignment = engine::Text::HAlign::Right;
  auto right = Bent();
  // Distances are kept along the arch, so the text spans less width. With its end held in place,
  // its start moves to the right.
  EXPECT_GT(right[0].position.x, base[0].position.x + 0.5f);  // the bent text is shorter
}

TEST_F(Arched, EmptyOrBlankTextIsLeftAsLaidOut) {
  label->SetText("");
  EXPECT_TRUE(Bent().empty());
  label->SetText("   ");
  EXPECT_EQ(Bent().size(), Straight().size());
}

}  // namespace
