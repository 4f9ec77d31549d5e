// The save-data console as scene data: its canvas over every screen, the floating button in the safe
// area, the list window with one row per stored value, the notice, and which values it lists.
#include <functional>
#include <memory>
#include <optional>

#include "data/user/user_data.h"
#include "engine/controls/button.h"
#include "engine/controls/input_field.h"
#include "engine/core/scene.h"
#include "engine/draw/canvas.h"
#include "engine/draw/image.h"
#include "engine/text/text.h"
#include "platform/preference_store.h"
#include "scenes/kit/kit.h"
#include "scenes/tools/debug_panels.h"
#include "tools/save_data/safe_area_padding.h"
#include "tools/save_data/save_data_console.h"
#include "tools/save_data/save_data_node.h"
#include "tools/save_data/save_data_open_button.h"
#include "tools/save_data/save_data_setting.h"

namespace scenes::tools {
namespace {

using engine::Node;
using kit::Vec2;
namespace theme = kit::theme;
namespace SaveData = Develop::Tools::SaveData;
using SaveData::DataType;

// Over the screens and their overlays, under the tap effect.
constexpr int kConsoleOrder = 960;
// Half of this size, 52, goes into kButtonStart, which comes out as {308, -388}: the button's
// centre, with its right side touching x = 360. A change of size moves the start place with it.
constexpr Vec2 kButtonSize{104, 104};
constexpr Vec2 kRowSize{640, 136};
// From the centre, as the glide to an edge measures it: at the right edge, above the bottom bar.
constexpr Vec2 kButtonStart{360 - kButtonSize.x / 2, -640 + kButtonSize.y / 2 + 200};

// The player's stored values, as the console lists them. The private player id is left out: it is
// the player's login and is not shown.
std::shared_ptr<SaveData::SaveDataSettingObject> PlayerValues() {
  // The entries hold keys and not values, so a row has to go to the store for what it shows.
  auto values = std::make_shared<SaveData::SaveDataSettingObject>();
  // Copies the key into a std::string, so an entry does not depend on the view it was given. Rows
  // that pass no takeUp get an empty function, which must be tested before it is called.
  auto add = [&](std::string name, DataType type, std::string_view key, bool readOnly = false,
                 std::function<bool()> takeUp = nullptr) {
    values->settings.push_back({std::move(name), type, std::string(key), readOnly, {}, std::move(takeUp)});
  };
  add("コイン", DataType::Int, UserData::CoinKey);
  add("ライフ", DataType::Int, UserData::LifeKey);
  // The game counts lives from its own copy of the base time and the unlimited seconds down in
  // memory: each takes the stored value up, or the next life count or save would undo the edit.
  add("ライフ回復の基準時刻 (UTC tick)", DataType::String, UserData::LifeDateTimeKey, false, [] {
    // Reads the text back from the store, so the edited value has to be written there before this
    // runs. Text that does not parse leaves the time in memory as it was and returns false; the
    // stored text is not put back here.
    std::optional<UtcTime> base = UtcTime::Parse(platform::Prefs().GetString(UserData::LifeDateTimeKey));
    if (base) UserData::SetLifeDateTime(*base);
    return base.has_value();
  });
  add("無制限ライフの残り秒", DataType::Int, UserData::UnlimitedLifeTimeLeftKey, false, [] {
    // Handing the getter's value to the setter is the take-up itself, so it must not be dropped as
    // a repeat.
    UserData::SetUnlimitedLifeTimeLeft(UserData::UnlimitedLifeTimeLeft());
    // The seconds and their date are set as a pair. With an older date, time that passed before
    // the edit could be taken off the new seconds.
    UserData::SetUnlimitedLifeDateTime(UtcTime::Now());
    return true;
  });
  add("パズル進行度", DataType::Int, UserData::PuzzleProgressKey);
  add("ストーリー進行度", DataType::Int, UserData::StoryProgressKey);
  add("貯金箱", DataType::Int, UserData::DepositKey);
  add("無料コイン残り回数", DataType::Int, UserData::FreeCoinCountKey);
  add("シャッフル", DataType::Int, UserData::ShuffleKey);
  add("爆弾", DataType::Int, UserData::BombKey);
  add("包まれた牌解除", DataType::Int, UserData::ReleaseBarrierKey);
  add("ブロック解除", DataType::Int, UserData::BreakBlockKey);
  add("宝箱の獲得数", DataType::Int, UserData::CollectTreasureKey);
  add("ログイン日数", DataType::Int, UserData::TotalLoginKey);
  add("チュートリアル段階", DataType::Int, UserData::TutorialCategoryKey);
  add("チュートリアルID", DataType::Int, UserData::TutorialIdKey);
  add("最終ステージ告知", DataType::Int, UserData::LastStageIdKey);
  add("フォロワー数", DataType::Int, UserData::FollowerCountKey);
  add("いいね数", DataType::Int, UserData::LikeCountKey);
  add("言語 (0 日本語 / 1 英語)", DataType::Int, UserData::LanguageKey);
  add("牌デザイン", DataType::Int, UserData::TileDesignKey);
  add("通知 (1 オン)", DataType::Int, UserData::NoticeKey);
  add("購入済み (1)", DataType::Int, UserData::IsPurchasedKey);
  add("評価済み (1)", DataType::Int, UserData::IsAppRatedKey);
  add("評価を聞いたステージ", DataType::Int, UserData::AppRateShowedStageIdKey);
  // From here on the rows pass true for readOnly. That leaves the life base time as the only
  // String row open to editing, and it is the one that checks its text.
  add("公開ID", DataType::String, UserData::PublicIdKey, true);
  add("引き継ぎID", DataType::String, UserData::TakeoverIdKey, true);
  add("投稿", DataType::String, UserData::PostSaveDataKey, true);
  add("過去の投稿", DataType::String, UserData::PastPostSaveDataKey, true);
  return values;
}

// Builds one complete row and returns its root. MakeList gets this function as its row builder, so
// whatever a row needs must be wired in here: the SaveDataNode holds pointers to the row's own
// label, field and button, and the button calls back to that same node.
Node& Row(Node& parent) {
  engine::Image& back =
      kit::Image(parent, "saveDataNode", {.sprite = "panel_row", .size = kRowSize, .sliced = true});
  auto& row = back.node().Add<SaveData::SaveDataNode>();
  row.nameText = &kit::Label(back.node(), "nameText",
                             {.at = {24, -30},
                              .size = {kRowSize.x - 48, 40},
                              .anchor = kit::kTopLeft,
                              .pivot = kit::kLeft,
                              .fontSize = theme::kSmall,
                              .weight = engine::Text::Weight::Bold,
                              .align = engine::Text::HAlign::Left});
  Node& line = kit::Place(back.node().AddChild("inputLine"), {0, 44}, {kRowSize.x - 16, 64}, kit::kBottom);
  line.rect().SetAnchors({0, 0}, {1, 0});
  // With the anchors spread over the row's full width, x is a difference from that width and no
  // longer a width: 640 - 16 = 624. A value of 624 here would mean 1264.
  line.rect().SetSizeDelta({-16, 64});
  engine::InputField& field = kit::Input(line, "inputField", {.size = {400, 64}, .fontSize = theme::kSmall});
  field.rect().SetAnchors({0, 0.5f}, {1, 0.5f});
  // Replaces the 400 given above, which no longer counts as a width once the anchors are spread.
  // The number comes from SaveDataNode's own writable layout, so a new row starts in that state
  // and the two cannot drift apart.
  field.rect().SetSizeDelta({SaveData::SaveDataNode::writableTransformInfo.sizeDeltaX, 64});
  row.inputField = &field;
  row.inputFieldTransform = &field.rect();
  // The centre is 42 from the right end and the button is 80 wide, so it covers 2 to 82 from that
  // end. The writable field width has to leave this strip free.
  row.updateButton = &kit::Button(
      line, "updateButton",
      {.text = "更新", .at = {-42, 0}, .size = {80, 64}, .anchor = kit::kRight, .fontSize = theme::kSmall});
  row.updateButton->onClick.Add(row, &SaveData::SaveDataNode::ClickUpdate);
  return back.node();
}

}  // namespace

// Leaves before a node is made when the run has no developer panels, so callers need no check of
// their own.
void AddSaveDataConsole(engine::Scene& scene) {
  if (!DebugMode()) return;
  Node& root = kit::Fill(scene.root(), "SaveDataConsole");
  auto& canvas = root.Add<engine::Canvas>();
  // The sorting order below counts for this nested canvas only while it overrides the order it
  // would take from its parent.
  canvas.SetOverrideSorting(true);
  canvas.SetSortingOrder(kConsoleOrder);
  auto& console = root.Add<SaveData::SaveDataConsole>();
  console.settingObject = PlayerValues();

  // The button area, the list and the notice all hang under this node, so the backs that stretch
  // below fill the padded area and not the full canvas.
  Node& safe = kit::Fill(root, "safeArea");
  safe.Add<SaveData::SafeAreaPadding>();

  // The button moves in the whole safe area but takes no tap beyond itself.
  Node& area = kit::Fill(safe, "buttonArea");
  engine::Button& button = kit::Button(area, "saveDataOpenButton",
                                       {.text = "DEV",
                                        .style = kit::ButtonStyle::RoundPink,
                                        .at = kButtonStart,
                                        .size = kButtonSize,
                                        .fontSize = theme::kSmall});
  // The button is a direct child of the area, so both rects handed over here are measured in the
  // same space, from the area's centre.
  auto& open = button.node().Add<SaveData::SaveDataOpenButton>();
  open.rect = &button.rect();
  open.parentRect = &area.rect();
  console.openButton = &open;

  // Built after the button area and before the notice, which puts the notice last in sibling
  // order, over the list.
  Node& list = kit::Fill(safe, "listWindow");
  // Takes taps over the whole window, so they do not reach the screen below through the gaps
  // between rows.
  kit::Image(list, "back", {.color = theme::kCream, .raycast = true}).node().rect().Stretch();
  kit::Label(list, "title",
             {.text = "セーブデータ",
              .at = {0, -60},
              .anchor = kit::kTop,
              .fontSize = theme::kHeading,
              .weight = engine::Text::Weight::ExtraBold});
  kit::Button(list, "closeButton",
              {.style = kit::ButtonStyle::Close, .at = {-56, -60}, .anchor = kit::kTopRight})
      .onClick.Add(console, &SaveData::SaveDataConsole::Close);
  // The list is 680 wide for rows of 640, which leaves 40 for the margins.
  kit::List rows = kit::MakeList(list, "rows", {.at = {0, -40}, .size = {680, 1120}}, Row);
  // The console gets the template's SaveDataNode, not its root node. Row must therefore go on
  // adding that component to the node it returns, or this finds none.
  console.nodeBase = rows.rowTemplate->Get<SaveData::SaveDataNode>();
  console.listWindow = &list;
  // Hidden only after its parts are wired; at the start just the floating button shows.
  list.SetActive(false);

  Node& notice = kit::Fill(safe, "noticeWindow");
  // Lets the list show through but takes its taps, so a row cannot be edited while a notice is
  // open.
  kit::Image(notice, "dim", {.color = theme::kShade.WithAlpha(0.55f), .raycast = true})
      .node()
      .rect()
      .Stretch();
  engine::Image& card =
      kit::Image(notice, "card", {.sprite = "panel_popup", .size = {600, 520}, .sliced = true});
  // Has no text of its own: the console has to fill it in before it shows the window.
  console.noticeText =
      &kit::Label(card.node(), "noticeText", {.at = {0, 50}, .size = {520, 300}, .wrap = true});
  kit::Button(card.node(), "okButton", {.text = "OK", .at = {0, 90}, .anchor = kit::kBottom})
      .onClick.Add(console, &SaveData::SaveDataConsole::CloseNotice);
  console.noticeWindow = &notice;
  notice.SetActive(false);
}

}  // namespace scenes::tools
