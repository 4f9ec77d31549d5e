// The item bar's button template with its one-time flourish, and the goal counters' template.
#include "engine/controls/button.h"
#include "engine/draw/image.h"
#include "engine/draw/sprite.h"
#include "engine/layout/content_size_fitter.h"
#include "engine/layout/linear_layout_group.h"
#include "engine/motion/animation_clip.h"
#include "engine/motion/animator.h"
#include "engine/text/text.h"
#include "puzzle/board/puzzle_manager.h"
#include "puzzle/views/mission_node.h"
#include "puzzle/views/puzzle_item_button.h"
#include "scenes/board/board.h"
#include "scenes/board/board_parts.h"
#include "scenes/kit/kit.h"
#include "ui/widgets/graphic_group.h"

namespace scenes::board {
namespace {

using engine::AnimationClip;
using engine::Node;
using engine::Prop;
using Orbelle::Game::MissionNode;
using Orbelle::Game::PuzzleItemButton;

// The frame is smaller than the button, which leaves a margin of 5 at the sides and 4 above and
// below.
constexpr Vec2 kButton{140, 140};
constexpr Vec2 kFrame{130, 132};
constexpr float kIcon = 92;
constexpr float kButtonGap = 24;
constexpr Vec2 kCounter{128, 76};
constexpr float kCounterGap = 6;

// The face bounces and settles at 0.55 s while the glow spreads and fades out by 0.6 s, before it
// is switched off at 0.7 s. Tracks find their nodes by name below the animator, so "face" and
// "glow" must match the names used in BuildItemButton.
AnimationClip Available() {
  AnimationClip c("AvailableEffect");
  c.Track("face", Prop::Scale).Key(0, 1).Key(0.12f, 1.2f).Key(0.26f, 0.94f).Key(0.4f, 1.06f).Key(0.55f, 1);
  c.Track("glow", Prop::Active).Key(0, 1).Key(0.69f, 1).Key(0.7f, 0);
  c.Track("glow", Prop::Scale).Key(0, 0.4f).Key(0.5f, 1.8f);
  c.Track("glow", Prop::Alpha).Key(0, 0.9f).Key(0.6f, 0);
  return c;
}

// Builds one button that carries the parts for every state of an item: a count badge, a price
// label and a lock. PuzzleItemButton receives pointers to them and so can switch between them
// without building anything.
Node& BuildItemButton(Node& parent) {
  engine::Button& button =
      kit::Button(parent, "itemButton", {.style = kit::ButtonStyle::Icon, .size = kButton});
  Node& root = button.node();
  // The kit's icon button has to supply a child called "face"; the result is dereferenced
  // unchecked. Parts placed under it scale with it during the flourish.
  Node& face = *root.Find("face");
  auto& item = root.Add<PuzzleItemButton>();
  item.itemButton = &button;
  item.spriteAtlas = engine::sprites::Atlas("game");
  item.frameImage =
      &kit::Image(face, "frame", {.sprite = PuzzleItemButton::kFrameOff, .size = kFrame, .sliced = true});
  item.iconImages = {
      &kit::Image(face, "icon", {.at = {0, 6}, .size = {kIcon, kIcon}, .preserveAspect = true})};

  kit::Badge volume = kit::MakeBadge(face, "volume", {-12, -12});
  item.volumeObject = &volume.node;
  item.volumeText = &volume.count;

  engine::Image& buy = kit::Image(
      face, "buy",
      {.sprite = "badge_label", .at = {0, 2}, .size = {108, 40}, .anchor = kit::kBottom, .sliced = true});
  kit::Image(buy.node(), "coin",
             {.sprite = "icon_coin_s", .at = {18, 0}, .size = {30, 30}, .anchor = kit::kLeft});
  item.priceText = &kit::Label(buy.node(), "price",
                               {.text = "0",
                                .at = {14, 1},
                                .size = {64, 34},
                                .fontSize = kit::theme::kSmall,
                                .weight = engine::Text::Weight::ExtraBold,
                                .color = kit::theme::kWhite});
  item.buyButtonObject = &buy.node();

  engine::Image& unusable = kit::Image(
      face, "unusable", {.sprite = "icon_lock", .at = {-14, 14}, .size = {40, 40}, .anchor = {1, 0}});
  // The node is stored, not the image, so the lock is shown or hidden as a whole. It starts
  // hidden.
  item.unusableObject = &unusable.node();
  unusable.node().SetActive(false);

  // The glow and the pointer hang from the root, not the face, so the bounce does not scale them.
  // The glow starts switched off, and the clip's first key turns it on.
  engine::Image& glow = kit::Image(root, "glow", {.sprite = "sparkle_glow", .size = {150, 150}});
  glow.node().SetActive(false);
  item.tutorialObject = &detail::AddPointer(root, {34, -36}, 80);

  auto& animator = root.Add<engine::Animator>();
  // Idle has no tracks, so nothing moves in that state. The flourish is registered under the
  // constant that PuzzleItemButton itself declares, which keeps the two names in step.
  animator.AddState("Idle", AnimationClip("Idle")).AddState(PuzzleItemButton::kAvailableState, Available());
  item.animator = &animator;

  // The parts added here take the button's pressed and disabled tints too.
  face.Get<GraphicGroup>()->SetCanvasRenderer();
  button.onClick.Add(item, &PuzzleItemButton::Click);
  return root;
}

// The icon and the count share the 128 wide counter: the icon is centred at -32 with width 62, the
// count at 32 with width 64.
Node& BuildMissionNode(Node& parent) {
  Node& node = kit::Group(parent, "missionNode", {}, kCounter);
  auto& mission = node.Add<MissionNode>();
  mission.spriteAtlas = engine::sprites::Atlas("tile");
  mission.conditionImage =
      &kit::Image(node, "icon", {.at = {-32, 0}, .size = {62, 62}, .preserveAspect = true});
  mission.numText = &kit::Label(node, "num",
                                {.text = "0",
                                 .at = {32, 0},
                                 .size = {64, 48},
                                 .fontSize = 34,
                                 .weight = engine::Text::Weight::ExtraBold});
  // The check mark has the same position as the number, so it can stand in its place once the goal
  // is met.
  mission.clearObject =
      &kit::Image(node, "clear", {.sprite = "badge_check", .at = {32, 0}, .size = {44, 44}}).node();
  mission.clearObject->SetActive(false);
  return node;
}

}  // namespace

Node& AddItemBar(Node& screen, Orbelle::Game::PuzzleManager& board) {
  Node& bar = kit::Place(screen.AddChild("itemBar"), {}, {720, kItemBarHeight}, kit::kBottom, kit::kBottom);
  kit::Image(bar, "back", {.sprite = "panel_bar", .sliced = true, .raycast = true}).node().rect().Stretch();
  // Wide enough for four buttons and the three gaps between them: 4 x 140 + 3 x 24 = 632 of the
  // bar's 720. A fifth button would need a new width here.
  Node& row = kit::Place(bar.AddChild("items"), {0, -4}, {4 * kButton.x + 3 * kButtonGap, kButton.y});
  auto& layout = row.Add<engine::HorizontalLayoutGroup>();
  layout.SetSpacing(kButtonGap);
  layout.SetChildAlignment(engine::LayoutGroup::Alignment::MiddleCenter);
  // The layout only places the buttons. It neither resizes them nor spreads spare room among them,
  // so they keep their own 140 x 140 and the gap stays at 24.
  layout.SetChildControlWidth(false);
  layout.SetChildControlHeight(false);
  layout.SetChildForceExpandWidth(false);
  layout.SetChildForceExpandHeight(false);
  Node& templ = detail::Template(row, BuildItemButton);
  // The template stays in the row but hidden; the board gets its component, not the node.
  templ.SetActive(false);
  board.itemButtonBase = templ.Get<PuzzleItemButton>();
  return bar;
}

// The counters decide the pill's width, so it suits any number of goals. Its height stays fixed at
// 92, which is the counter's 76 plus 8 above and below.
Node& AddGoalCounters(Node& parent, Orbelle::Game::PuzzleManager& board, Vec2 at) {
  engine::Image& pill =
      kit::Image(parent, "goals", {.sprite = "panel_pill", .at = at, .size = {200, 92}, .sliced = true});
  auto& layout = pill.node().Add<engine::HorizontalLayoutGroup>();
  layout.SetPadding({18, 18, 8, 8});
  layout.SetSpacing(kCounterGap);
  layout.SetChildAlignment(engine::LayoutGroup::Alignment::MiddleCenter);
  layout.SetChildControlWidth(false);
  layout.SetChildControlHeight(false);
  layout.SetChildForceExpandWidth(false);
  layout.SetChildForceExpandHeight(false);
  // Replaces the starting width of 200 with what the layout asks for. Three counters need 3 x 128
  // + 2 x 6 + 2 x 18 = 432.
  pill.node().Add<engine::ContentSizeFitter>().SetHorizontalFit(
      engine::ContentSizeFitter::Fit::PreferredSize);
  Node& templ = detail::Template(pill.node(), BuildMissionNode);
  templ.SetActive(false);
  board.missionNodeBase = templ.Get<MissionNode>();
  return pill.node();
}

}  // namespace scenes::board
