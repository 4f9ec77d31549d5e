/*
 * Opens dropdowns by tapping, picks from the list and checks the value, the caption and the
 * events. BuildList and BuildItem make the template: a scrolling list holding one sample item,
 * from which the open list gets a row for each option. While the list is open a blocker lies
 * behind it and takes the taps that miss the list. Once it closes, both the list and the blocker
 * are gone from the tree, so the tests find them by name to tell whether it is open.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "controls_fixture.h"
#include "engine/controls/button.h"
#include "engine/controls/dropdown.h"
#include "engine/controls/scroll_rect.h"
#include "engine/controls/toggle.h"
#include "engine/core/node.h"
#include "engine/draw/canvas.h"
#include "engine/draw/image.h"
#include "engine/text/text.h"

namespace {

using engine::Dropdown;
using engine::Node;
using engine::Vec2;

constexpr float kItemHeight = 50;

// One option: a row with a mark and a label, stacked from the top of the list's content.
Node& BuildItem(Node& parent) {
  Node& item = parent.AddChild("item");
  // Anchored along the parent's top edge with a width delta of 0, the row is as wide as the
  // content and hangs down from its pivot.
  item.rect().SetAnchors({0, 1}, {1, 1});
  item.rect().SetPivot({0.5f, 1});
  item.rect().SetSizeDelta({0, kItemHeight});
  item.Add<engine::Image>();
  Node& mark = uitest::Ui::Box(item, "mark", {20, 20}, {-120, 0});
  Node& label = item.AddChild("label");
  label.rect().Stretch();
  label.Add<engine::Text>();
  item.Add<engine::Toggle>().SetGraphic(mark.Get<engine::Image>());
  return item;
}

// A list as wide as its dropdown and up to 400 high, hanging from the dropdown's bottom edge.
Node& BuildList(Node& parent) {
  Node& list = uitest::Ui::Box(parent, "template", {0, 400});
  list.rect().SetAnchors({0, 0}, {1, 0});
  list.rect().SetPivot({0.5f, 1});
  auto& scroll = list.Add<engine::ScrollRect>();
  Node& viewport = list.AddChild("viewport");
  viewport.rect().Stretch();
  viewport.Add<engine::RectMask2D>();
  Node& content = viewport.AddChild("content");
  content.rect().SetAnchors({0, 1}, {1, 1});
  content.rect().SetPivot({0.5f, 1});
  content.rect().SetSizeDelta({0, kItemHeight});
  scroll.SetContent(&content);
  scroll.SetViewport(&viewport);
  scroll.SetHorizontal(false);
  // The sample item carries the function that builds it, just as MakeDropdown gives the template
  // BuildList.
  BuildItem(content).SetBuilder(BuildItem);
  return list;
}

class Dropdowns : public uitest::Ui {
 protected:
  void SetUp() override {
    Ui::SetUp();
    // The frame after building lets the tree settle before the first tap.
    dropdown = &MakeDropdown({0, 300});
    Frame();
  }
  Dropdown& MakeDropdown(Vec2 at) {
    Node& node = Box(Canvas(), "dropdown", {300, 60}, at);
    auto& d = node.Add<Dropdown>();
    d.SetCaptionText(&node.AddChild("caption").Add<engine::Text>());
    Node& templ = BuildList(node);
    templ.SetBuilder(BuildList);
    d.SetTemplate(&templ);
    return d;
  }
  // The template has another name, so this is null whenever the list is closed.
  Node* List() const { return dropdown->node().Find("list"); }
  // The centre of option i in the open list below the dropdown at y 300.
  static Vec2 Option(int i) { return {0, 300 - 30 - kItemHeight / 2 - kItemHeight * static_cast<float>(i)}; }

  Dropdown* dropdown = nullptr;
  std::vector<int> picks;
};

TEST_F(Dropdowns, TappingAnOptionPicksItAndCloses) {
  dropdown->SetOptions({"spring", "summer", "autumn"});
  dropdown->onValueChanged.Add([this](int v) { picks.push_back(v); });
  EXPECT_EQ(dropdown->CaptionText()->GetText(), "spring");
  int shown = 0;
  dropdown->onShow.Add([&] { ++shown; });
  Tap({0, 300});
  ASSERT_TRUE(dropdown->IsExpanded());
  EXPECT_EQ(shown, 1);
  Node* list = List();
  ASSERT_NE(list, nullptr);
  EXPECT_TRUE(list->ActiveInHierarchy());
  // What opens is a node apart from the template, which stays inactive throughout.
  EXPECT_FALSE(dropdown->Template()->ActiveSelf());
  std::vector<engine::Toggle*> items;
  list->GetAllInChildren(items);
  ASSERT_EQ(items.size(), 3u);
  EXPECT_TRUE(items[0]->IsOn());
  EXPECT_EQ(items[2]->node().GetInChildren<engine::Text>()->GetText(), "autumn");
  EXPECT_FLOAT_EQ(list->rect().Size().y, 3 * kItemHeight);  // shrunk to its items

  // Option(2) lies at y 300 - 30 - 25 - 100 = 145: half the dropdown, half a row and two whole
  // rows below its centre.
  Tap(Option(2));
  EXPECT_EQ(dropdown->Value(), 2);
  EXPECT_EQ(picks, (std::vector<int>{2}));
  EXPECT_EQ(dropdown->CaptionText()->GetText(), "autumn");
  EXPECT_FALSE(dropdown->IsExpanded());
  EXPECT_EQ(List(), nullptr);
  EXPECT_EQ(Canvas().Find("blocker"), nullptr);

  // Picking the option that is shown closes the list and reports nothing.
  Tap({0, 300});
  Tap(Option(2));
  EXPECT_FALSE(dropdown->IsExpanded());
  EXPECT_EQ(picks.size(), 1u);
}

TEST_F(Dropdowns, TheOpenListLiesOverEverythingAndATapBesideItOnlyClosesIt) {
  dropdown->SetOptions({"a", "b", "c"});
  dropdown->onValueChanged.Add([this](int v) { picks.push_back(v); });
  int behind = 0;
  // Spans y -50 to 250, so it covers Option(1) at 195 and the point (0, 0) but leaves the dropdown
  // itself, from 270 to 330, free to be tapped. Being added later, it would lie over an ordinary
  // child of the dropdown.
  Box(Canvas(), "later", {720, 300}, {0, 100}).Add<engine::Button>().onClick.Add([&] { ++behind; });
  Frame();
  Tap({0, 300});
  ASSERT_TRUE(dropdown->IsExpanded());
  Tap(Option(1));  // over the later full-screen button
  EXPECT_EQ(dropdown->Value(), 1);
  EXPECT_EQ(behind, 0);

  Tap({0, 300});
  Tap({0, 0});  // beside the list, on the later button: the blocker takes it
  EXPECT_FALSE(dropdown->IsExpanded());
  EXPECT_EQ(behind, 0);
  EXPECT_EQ(picks, (std::vector<int>{1}));
  // With the blocker gone the same tap now reaches the button.
  Tap({0, 0});
  EXPECT_EQ(behind, 1);
}

TEST_F(Dropdowns, ValuesStayWithinTheOptionsAndTextsCanChangeInPlace) {
  dropdown->SetOptions({"a", "b"});
  // An index past the end is held to the last option, here 1 of two.
  dropdown->SetValue(7);
  EXPECT_EQ(dropdown->Value(), 1);
  dropdown->CaptionText()->SetText("choose");
  // Changing an option in place doesn't touch the caption; only RefreshShownValue copies the new
  // text into it.
  dropdown->Options()[1] = "bee";
  EXPECT_EQ(dropdown->CaptionText()->GetText(), "choose");
  dropdown->RefreshShownValue();
  EXPECT_EQ(dropdown->CaptionText()->GetText(), "bee");
  dropdown->SetInteractable(false);
  Tap({0, 300});
  EXPECT_FALSE(dropdown->IsExpanded());
}

TEST_F(Dropdowns, AListThatWouldLeaveTheScreenOpensAbove) {
  // The bottom edge is at -580 and the screen ends at -640, so 60 units are left for a list that
  // needs 150.
  Dropdown& low = MakeDropdown({0, -550});
  low.SetOptions({"a", "b", "c"});
  Frame();
  Tap({0, -550});
  ASSERT_TRUE(low.IsExpanded());
  engine::Rect bounds = low.node().Find("list")->rect().WorldBounds();
  // With y growing up, bounds.y is the lower edge: the list stands on the dropdown's top at -520.
  EXPECT_NEAR(bounds.y, -550 + 30, 0.01);
  EXPECT_NEAR(bounds.height, 3 * kItemHeight, 0.01);
}

}  // namespace
