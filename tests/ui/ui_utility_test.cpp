/*
 * Checks the UiUtility helpers that copy templates, set lists of nodes, parse colours, search
 * names, pick at random and tween values. The fixture opens a canvas with a list whose first child
 * is a hidden template, and the copying tests work on that list. The tween tests hand a task to a
 * Runner, which takes the first step at once with the time of the last frame, so a Frame call
 * before Run sets how far that step goes. Further steps come from later frames.
 */
#include <stdexcept>

#include "engine/core/random.h"
#include "engine/draw/image.h"
#include "engine/text/text.h"
#include "ui/ui_utility.h"
#include "ui_fixture.h"

namespace {

using engine::Color;
using engine::Node;

// The pointers refer to nodes owned by the scene. SetUp fills them for each test, and they are
// valid until TearDown shuts the scene down.
class Utility : public uitest::UiTest {
 protected:
  void SetUp() override {
    // The base registers the log listener that TearDown removes, so an override has to call it.
    UiTest::SetUp();
    canvas = &OpenCanvas();
    list = &canvas->AddChild("list");
    // Made through Template so that the node remembers its builder; without one, a copy would lack
    // the Image.
    row = &Template(*list, "row", [](Node& n) { n.Add<engine::Image>(); });
    row->SetActive(false);
  }
  Node* canvas = nullptr;
  Node* list = nullptr;
  Node* row = nullptr;
};

TEST_F(Utility, CreateNodeReusesItsNodesAndOnlyGrowsTheList) {
  std::vector<engine::Image*> nodes;
  int made = 0;
  auto count = [&](engine::Image*) { ++made; };
  auto* base = row->Get<engine::Image>();

  // The vector passed in keeps the nodes between calls, while the returned one holds those shown
  // this time. Going from 5 to 2 hides three nodes, and going to 4 shows two of them again, so the
  // callback for new nodes stays at five calls.
  EXPECT_EQ(UiUtility::CreateNode(base, 5, &nodes, count).size(), 5u);
  std::vector<engine::Image*> first = nodes;
  EXPECT_EQ(UiUtility::CreateNode(base, 2, &nodes, count).size(), 2u);
  for (int i = 0; i < 5; ++i) EXPECT_EQ(nodes[i]->node().ActiveSelf(), i < 2) << i;
  auto shown = UiUtility::CreateNode(base, 4, &nodes, count);
  EXPECT_EQ(shown.size(), 4u);
  for (int i = 0; i < 5; ++i) EXPECT_EQ(nodes[i]->node().ActiveSelf(), i < 4) << i;
  EXPECT_EQ(made, 5);
  EXPECT_EQ(nodes, first);
  EXPECT_FALSE(row->ActiveSelf());

  EXPECT_TRUE(UiUtility::CreateNode(base, 0, &nodes).empty());
  for (auto* n : nodes) EXPECT_FALSE(n->node().ActiveSelf());
  EXPECT_EQ(list->ChildCount(), 6u);  // the template and five nodes, none destroyed

  try {
    UiUtility::CreateNode(base, 1, static_cast<std::vector<engine::Image*>*>(nullptr));
    FAIL();
  } catch (const std::invalid_argument& e) {
    // The message is compared in full, so rewording it in UiUtility breaks this test and the one
    // on missing components.
    EXPECT_STREQ(e.what(), "nullだぞ");
  }
}

TEST_F(Utility, CloneMakesShownCopiesAfterTheOtherChildrenAndHidesTheTemplate) {
  // Shown first, so that a count of 0 leaving it alone can be told from a real clone hiding it.
  row->SetActive(true);
  EXPECT_TRUE(UiUtility::Clone(row, 0).empty());
  EXPECT_TRUE(row->ActiveSelf());  // left as it was
  // A missing template throws even when no copies are asked for.
  EXPECT_THROW(UiUtility::Clone(static_cast<Node*>(nullptr), 0), std::invalid_argument);

  // The builder adds an Image but sets no position, so finding -80 on the copies shows that they
  // take over the template's placement too.
  row->rect().SetAnchoredPosition({0, -80});
  auto images = UiUtility::Clone(row->Get<engine::Image>(), 3);
  ASSERT_EQ(images.size(), 3u);
  EXPECT_FALSE(row->ActiveSelf());
  for (std::size_t i = 0; i < images.size(); ++i) {
    // Child 0 is the template, hence the offset of one.
    EXPECT_EQ(&list->Child(i + 1), &images[i]->node());
    EXPECT_TRUE(images[i]->node().ActiveSelf());
    EXPECT_EQ(images[i]->rect().AnchoredPosition(), engine::Vec2(0, -80));
  }
}

// A template without its builder copies into a bare node: the list's component is missing from
// the copy, and both helpers fail as they do on a missing template, leaving no stray copy.
TEST_F(Utility, ACopyThatLacksTheListsComponentFailsAsAMissingTemplate) {
  Node& bare = list->AddChild("bare");
  bare.Add<engine::Image>();
  auto* image = bare.Get<engine::Image>();
  std::size_t children = list->ChildCount();
  std::vector<engine::Image*> nodes;
  const std::function<void()> calls[] = {[&] { UiUtility::CreateNode(image, 2, &nodes); },
                                         [&] { UiUtility::Clone(image, 2); }};
  for (const auto& call : calls) {
    try {
      call();
      // Records the failure without leaving the test, so the second helper is still tried.
      ADD_FAILURE() << "no exception";
    } catch (const std::invalid_argument& e) {
      EXPECT_STREQ(e.what(), "nullだぞ");
    }
    EXPECT_TRUE(nodes.empty());
    // The template ends up hidden although the call threw, so it is shown again at the end of the
    // loop to give the next helper the same start.
    EXPECT_FALSE(bare.ActiveSelf());
    Frame();
    EXPECT_EQ(list->ChildCount(), children);
    bare.SetActive(true);
  }
}

TEST_F(Utility, ListSettersSkipMissingEntries) {
  auto copies = UiUtility::Clone(row, 2);
  std::vector<Node*> nodes{copies[0], nullptr, copies[1]};
  UiUtility::SetActive(nodes, false);
  EXPECT_FALSE(copies[0]->ActiveSelf());
  EXPECT_FALSE(copies[1]->ActiveSelf());
  // A null list is ignored here, whereas CreateNode throws on one.
  UiUtility::SetActive(static_cast<std::vector<Node*>*>(nullptr), true);

  std::vector<engine::Image*> images{copies[0]->Get<engine::Image>(), nullptr};
  engine::Sprite sprite;
  UiUtility::SetSprite(images, &sprite);
  EXPECT_EQ(images[0]->GetSprite(), &sprite);
}

TEST_F(Utility, ColoursAndNamesAndRandomPicks) {
  struct Case {
    const char* text;
    Color color;
  };
  // Short hex doubles its digits, so f becomes ff, and a fourth pair is alpha: 80 is 128 / 255. A
  // wrong number of digits or an unknown name gives white instead of an error.
  const Case colours[] = {{"#ff8000", {1, 128 / 255.0f, 0, 1}},
                          {"#f00", {1, 0, 0, 1}},
                          {"#00ff0080", {0, 1, 0, 128 / 255.0f}},
                          {"Red", {1, 0, 0, 1}},
                          {"#12345", Color::White()},
                          {"nocolour", Color::White()}};
  for (const auto& c : colours) EXPECT_EQ(UiUtility::ToColor(c.text), c.color) << c.text;

  Node& inner = list->AddChild("rowInner");
  inner.AddChild("hidden row").SetActive(false);
  auto found = UiUtility::FindContainsName(*row, "row", true);
  ASSERT_EQ(found.size(), 1u);
  EXPECT_EQ(found[0], row);                                                // the root itself
  EXPECT_EQ(UiUtility::FindContainsName(*list, "row", false).size(), 1u);  // the template is hidden
  // The three are the template, rowInner and its hidden child; the root's own name, list, does not
  // match.
  EXPECT_EQ(UiUtility::FindContainsName(*list, "row", true).size(), 3u);

  std::vector<int> empty;
  // An empty list yields the default value of the type, 0 for int, and does not throw.
  EXPECT_EQ(UiUtility::GetRandom(empty), 0);
  std::vector<int> one{7};
  EXPECT_EQ(UiUtility::GetRemoveRandom(one), 7);
  EXPECT_TRUE(one.empty());
  engine::random::Seed(3);
  std::vector<int> many{1, 2, 3, 4};
  int picked = UiUtility::GetRemoveRandom(many);
  EXPECT_EQ(many.size(), 3u);
  // The values are distinct, so a count of zero proves that the picked one was removed. The check
  // holds whatever the seed picks.
  EXPECT_EQ(std::count(many.begin(), many.end(), picked), 0);
}

TEST_F(Utility, CountingNumbersRoundHalvesToEvenOrCutAndEndOnTheLastValue) {
  auto& runner = canvas->AddChild("runner").Add<uitest::Runner>();
  engine::Text& label = canvas->AddChild("label").Add<engine::Text>();
  std::vector<int> toFive, toSeven;
  std::vector<std::string> texts;
  Frame(0.125);  // the first step runs at once, on this frame's time: half of the count
  runner.Run(UiUtility::UpdateValue(0, 5, 0.25f, [&](int v) { toFive.push_back(v); }));
  // Run points a task at its runner's single done flag, so counts that overlap get a runner each.
  canvas->AddChild("runner2").Add<uitest::Runner>().Run(
      UiUtility::UpdateValue(0, 7, 0.25f, [&](int v) { toSeven.push_back(v); }));
  canvas->AddChild("runner3").Add<uitest::Runner>().Run(UiUtility::UpdateTextValue(&label, 0, 7, 0.25f, "x"));
  texts.push_back(label.GetText());
  Frames(2, 0.125);
  texts.push_back(label.GetText());
  // Steps fall at 0.125 s, 0.25 s and one frame later, when the last value is sent again and the
  // task ends. Both times are exact in binary, so the halves 2.5 and 3.5 are true ties.
  EXPECT_EQ(toFive, (std::vector<int>{2, 5, 5}));            // 2.5 goes to 2
  EXPECT_EQ(toSeven, (std::vector<int>{4, 7, 7}));           // 3.5 goes to 4
  EXPECT_EQ(texts, (std::vector<std::string>{"x3", "x7"}));  // cut, not rounded
  EXPECT_TRUE(runner.done);
}

TEST_F(Utility, TweensEndOnTheirTargetAndEndAtOnceWithoutOne) {
  auto& runner = canvas->AddChild("runner").Add<uitest::Runner>();
  auto& image = canvas->AddChild("image").Add<engine::Image>();
  Frame(0.25);
  runner.Run(UiUtility::UpdateAlpha(&image, 0, 0.5f));
  // Alpha starts at 1 and has covered 0.25 of 0.5 s, which leaves 0.5.
  EXPECT_FLOAT_EQ(image.GetColor().a, 0.5f);
  Frame(0.25);
  EXPECT_FLOAT_EQ(image.GetColor().a, 0);
  // The target is reached in this frame, but the task needs one more to finish.
  EXPECT_FALSE(runner.done);
  Frame(0.25);
  EXPECT_TRUE(runner.done);

  runner.Run(UiUtility::UpdateColor(&image, {0, 0, 1, 1}, 0));
  EXPECT_EQ(image.GetColor(), (Color{0, 0, 1, 1}));  // in the first step, without a frame
  EXPECT_TRUE(runner.done);

  runner.Run(UiUtility::UpdateAlpha(static_cast<engine::Graphic*>(nullptr), 1, 1));
  EXPECT_TRUE(runner.done);

  // A target destroyed on the way ends the tween.
  runner.Run(UiUtility::UpdateLocalScale(&image, 3, 1));
  // One short frame is far from the full second, so done can become true only because the image is
  // gone. Run cleared the flag when it started this tween.
  Frame();
  Node::DestroyImmediate(image.node());
  Frame();
  EXPECT_TRUE(runner.done);
}

TEST_F(Utility, PositionTweensMoveOneAxisOrBoth) {
  auto& runner = canvas->AddChild("runner").Add<uitest::Runner>();
  auto& image = canvas->AddChild("image").Add<engine::Image>();
  image.rect().SetLocalPosition({10, 20});
  Frame(0.25);
  runner.Run(UiUtility::UpdateLocalPosY(&image, 40, 0.5f));
  // Only y moves: 20 + (40 - 20) / 2 = 30, with x kept at 10.
  EXPECT_EQ(image.rect().LocalPosition(), engine::Vec2(10, 30));
  // Lets the first tween finish at (10, 40), the start from which the next one gets halfway to
  // zero at (5, 20).
  Frames(2, 0.25);
  runner.Run(UiUtility::UpdateLocalPos(&image, {0, 0}, 0.5f));
  EXPECT_EQ(image.rect().LocalPosition(), engine::Vec2(5, 20));
}

}  // namespace
