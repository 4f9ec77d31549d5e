// The help pages that open where a new kind of piece first appears: a little picture of the board
// and a line of text a page.
#include <string>
#include <vector>

#include "engine/controls/button.h"
#include "engine/draw/canvas.h"
#include "engine/draw/image.h"
#include "engine/text/text.h"
#include "game/tutorial_dialog.h"
#include "scenes/game/game_screens.h"
#include "scenes/kit/kit.h"
#include "ui/components/ui_collider.h"
#include "ui/widgets/snap_scroll_rect.h"

namespace scenes::game {
namespace {

using engine::Color;
using engine::Node;
using engine::Vec2;
using Orbelle::Game::TutorialDialog;
namespace theme = kit::theme;

constexpr Vec2 kWindow{620, 840};
constexpr Vec2 kPicture{540, 380};
constexpr float kPictureY = 90;
constexpr float kTile = 96;
constexpr int kMostPages = 3;  // of any help

// The centre of a page's slot on the strip, from the strip's left edge.
Vec2 SlotCentre(int slot) { return {kPicture.x * (static_cast<float>(slot) + 0.5f), 0}; }

struct Piece {
  const char* sprite;
  Vec2 at;
  float size = kTile;
  const char* overlay = nullptr;  // a wrap or a lock drawn over the face
  bool dim = false;               // blocked: drawn grey as on the board
};

// The pages lie side by side on a strip that a swipe turns one page at a time; each slot is a
// board-green card, and a page's pieces sit on the card of its slot.
struct Pager {
  SnapScrollRect& snap;
  Node& strip;
};

Pager MakePager(Node& window) {
  Node& view = kit::Group(window, "pages", {0, kPictureY}, kPicture);
  view.Add<engine::RectMask2D>();
  view.Add<UICollider>();  // a drag anywhere on the picture turns the page
  Node& strip = view.AddChild("content");
  strip.rect().SetAnchors({0, 0}, {0, 1});
  strip.rect().SetPivot({0, 0.5f});
  strip.rect().SetSizeDelta({kPicture.x * kMostPages, 0});
  for (int slot = 0; slot < kMostPages; ++slot)
    kit::Image(strip, "card" + std::to_string(slot + 1),
               {.sprite = "bg_board", .at = SlotCentre(slot), .size = kPicture, .anchor = kit::kLeft});
  auto& snap = view.Add<SnapScrollRect>();
  snap.SetContent(&strip);
  snap.SetViewport(&view);
  snap.SetHorizontal(true);
  snap.SetVertical(false);
  snap.SetInertia(false);
  return {snap, strip};
}

// One page's pieces, on the card of its slot.
Node& Picture(Node& strip, const std::string& name, int slot, const std::vector<Piece>& pieces) {
  Node& page = kit::Group(strip, name, SlotCentre(slot), kPicture, kit::kLeft);
  for (const Piece& p : pieces) {
    Color tint = p.dim ? Color{0.55f, 0.55f, 0.55f, 1} : Color::White();
    engine::Image& face = kit::Image(
        page, p.sprite,
        {.sprite = p.sprite, .at = p.at, .size = {p.size, p.size}, .color = tint, .preserveAspect = true});
    if (p.overlay)
      kit::Image(face.node(), p.overlay,
                 {.sprite = p.overlay, .size = {p.size, p.size}, .preserveAspect = true});
  }
  page.SetActive(false);
  return page;
}

TutorialDialog::HelpObject Help(Node& strip, int stageId,
                                const std::vector<std::pair<const char*, std::vector<Piece>>>& pages) {
  TutorialDialog::HelpObject help{.id = stageId};
  int slot = 0;
  for (auto& [key, pieces] : pages) {
    std::string name = "help" + std::to_string(stageId) + "_" + std::to_string(slot + 1);
    help.pageObjects.push_back({&Picture(strip, name, slot, pieces), key});
    ++slot;
  }
  return help;
}

std::vector<TutorialDialog::HelpObject> AllHelp(Node& w) {
  const float t = kTile;
  return {
      Help(w, 3,
           {{"help3_1",
             {{"tile_gold", {-t * 1.4f, 20}}, {"sparkle_star", {0, 20}, 60}, {"tile_gold", {t * 1.4f, 20}}}},
            {"help3_2",
             {{"tile_05", {-t * 1.5f, 0}},
              {"tile_gold", {-t * 0.5f, 0}},
              {"tile_gold", {t * 0.5f, 0}},
              {"tile_05", {t * 1.5f, 0}}}}}),
      Help(w, 12,
           {{"help12_1",
             {{"tile_03", {-t, 40}},
              {"object_l", {0, 40}},
              {"tile_07", {t, 40}},
              {"tile_11", {0, 40 + t * 0.55f}, kTile}}},
            {"help12_2",
             {{"object_l", {0, 0}}, {"tile_07", {t, 0}}, {"hand_point", {-t * 0.6f, -t * 0.7f}, 90}}},
            {"help12_3",
             {{"object_l", {-t * 1.1f, 0}},
              {"object_l", {t * 1.1f, 0}},
              {"sparkle_star", {0, t * 0.6f}, 60}}}}),
      Help(w, 14,
           {{"help14_1",
             {{"tile_02", {-t * 1.9f, 0}}, {"object_l", {0, 0}, kTile * 2}, {"tile_09", {t * 1.9f, 0}}}}}),
      Help(w, 21,
           {{"help21_1",
             {{"tile_04", {-t, 0}}, {"tile_12", {0, 0}, kTile, "ef_tile_lock1"}, {"tile_04", {t, 0}}}},
            {"help21_2", {{"tile_12", {0, 0}}, {"sparkle_star", {t * 0.7f, t * 0.5f}, 50}}}}),
      Help(w, 28,
           {{"help28_1",
             {{"tile_06", {-t, 0}},
              {"tile_18", {0, 0}, kTile, "ef_tile_lock2"},
              {"tile_06", {t, 0}},
              {"tile_10", {0, t * 0.9f}}}},
            {"help28_2", {{"tile_18", {0, 0}}, {"sparkle_star", {t * 0.7f, t * 0.5f}, 50}}}}),
      Help(w, 50,
           {{"help50_1",
             {{"tile_block", {0, 0}},
              {"tile_08", {-t, 0}, kTile, nullptr, true},
              {"tile_08", {t, 0}, kTile, nullptr, true}}},
            {"help50_2",
             {{"item_puzzle_4", {-t * 0.9f, t * 0.4f}, 110}, {"tile_block", {t * 0.5f, -t * 0.2f}}}}}),
      Help(w, 61,
           {{"help61_1",
             {{"case_1", {t * 0.7f, -20}, 200},
              {"object_s1", {-t * 1.6f, t * 0.8f}, 80},
              {"object_s2", {-t * 1.9f, -t * 0.3f}, 80}}},
            {"help61_2", {{"case_2", {0, 0}, 220}, {"sparkle_star", {t * 1.2f, t * 0.8f}, 60}}}}),
  };
}

}  // namespace

TutorialDialog& AddHelpPages(Node& popups) {
  kit::Popup popup = kit::MakePopup(popups, "tutorialDialog", {.title = "game_help_title", .size = kWindow});
  auto& help = popup.root.Add<TutorialDialog>();
  help.dialog = &popup.dialog;
  Pager pager = MakePager(popup.window);
  help.helpObjects = AllHelp(pager.strip);
  help.helpText = &kit::Label(
      popup.window, "helpText",
      {.at = {0, 230}, .size = {kWindow.x - 56, 150}, .anchor = kit::kBottom, .fontSize = 26, .wrap = true});

  Node& paging = kit::Group(popup.window, "buttonObject", {0, 100}, {kWindow.x, 110}, kit::kBottom);
  help.buttonObject = &paging;
  engine::Button& left =
      kit::Button(paging, "leftButton",
                  {.style = kit::ButtonStyle::Round, .icon = "icon_back", .at = {-200, 0}, .size = {96, 96}});
  left.onClick.Add(help, &TutorialDialog::ClickLeft);
  help.leftButtonObject = &left.node();
  engine::Button& right =
      kit::Button(paging, "rightButton",
                  {.style = kit::ButtonStyle::Round, .icon = "icon_back", .at = {200, 0}, .size = {96, 96}});
  right.node().Find("face/icon")->rect().SetLocalScale({-1, 1});
  right.onClick.Add(help, &TutorialDialog::ClickRight);
  help.rightButtonObject = &right.node();

  // The strip is as long as the help's pages. It jumps to the page drawn while the window is still
  // closed, and glides to a page that the buttons turned to.
  SnapScrollRect& snap = pager.snap;
  Node& strip = pager.strip;
  Dialog& window = popup.dialog;
  help.pageDrawn.Add([&snap, &strip, &window](int page, int count) {
    snap.hPageNum = count;
    strip.rect().SetSizeDelta({kPicture.x * static_cast<float>(count), 0});
    if (window.IsOpened())
      snap.ScrollTo(page, 0);
    else
      snap.ScrollImmediately(page, 0);
  });
  // A swipe that ends on another page turns to it, one page at a time.
  snap.onIndexChanged.Add([&help](int page, int, int, int) {
    if (page > help.Page())
      help.ClickRight();
    else if (page < help.Page())
      help.ClickLeft();
  });
  return help;
}

}  // namespace scenes::game
