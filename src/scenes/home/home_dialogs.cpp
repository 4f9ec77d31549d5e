/*
 * Builds the home scene's popups for a stage shortage, the rating request, the last stage, the
 * login bonus and the treasure chest. Each function makes the frame with the kit, usually adds the
 * component that runs the dialog to the popup's root, then gives it pointers to the parts it has
 * to change and binds the buttons to its methods. Texts and sprites set here are often just
 * starting values. Parts that depend on progress, such as day marks or the chest's two views,
 * start inactive. The login bonus also builds three follow-up popups and keeps pointers to them.
 */
#include <string>

#include "ads/video_check_dialog.h"
#include "data/master/login_bonus_cycle.h"
#include "engine/controls/button.h"
#include "engine/core/format.h"
#include "engine/draw/image.h"
#include "engine/draw/sprite.h"
#include "engine/motion/animation_clip.h"
#include "engine/motion/animator.h"
#include "frame/dialog.h"
#include "frame/localization_image.h"
#include "home/prompts/rate_dialog.h"
#include "home/prompts/stage_shortage_dialog.h"
#include "home/rewards/login_bonus_dialog.h"
#include "home/rewards/treasure_chest_dialog.h"
#include "scenes/home/home_screens.h"
#include "scenes/kit/kit.h"
#include "ui/widgets/alignment_layout_group.h"

namespace scenes {

namespace theme = kit::theme;
using engine::Node;
using engine::Vec2;

namespace {

// Dialog::Close has several forms; a button closes with the configured one.
constexpr void (DialogBase::*kClose)() = &DialogBase::Close;

// Four cells with three gaps take 4 * 132 + 3 * 12 = 564 units across, and two rows take 2 * 150 +
// 14 = 314 down. Both must fit the 660 by 820 window along with the title and buttons.
constexpr float kCell = 132;
constexpr float kCellHeight = 150;
constexpr engine::Vec2 kCellGap{12, 14};
// The size of the "days" group spells out four columns and two rows itself, so it has to change
// together with this number.
constexpr int kDaysInARow = 4;
constexpr float kDaysY = 84;
// With centred boxes, the day and the amount each reach 22 + 17 = 39 units into the cell from
// their edge. That leaves 150 - 2 * 39 = 72 between them, just the height of the mark.
constexpr float kMark = 72;  // a taken day's mark

// A reward shown with rays behind it and a message under it.
Dialog& RewardNotice(Node& popups, const char* name, const char* title, const char* message,
                     const char* sprite) {
  // The popup is made with close off and gets no button here, so the caller has to add one or the
  // player has no way out of it.
  kit::Popup popup = kit::MakePopup(popups, name, {.title = title, .size = {560, 600}, .close = false});
  kit::Image(
      popup.window, "rays",
      {.sprite = "light_rays", .at = {0, 60}, .size = {360, 360}, .color = theme::kGold.WithAlpha(0.5f)});
  // Made after the rays at the same centre, so that it is drawn over them.
  kit::Image(popup.window, "picture",
             {.sprite = sprite, .at = {0, 60}, .size = {200, 200}, .preserveAspect = true});
  kit::Label(popup.window, "message", {.key = message, .at = {0, -100}, .size = {480, 80}, .wrap = true});
  return popup.dialog;
}

// The question before the video: today's coins, and twice as many after it.
VideoCheckDialog& AddVideoCheckDialog(Node& popups) {
  kit::Popup popup = kit::MakePopup(popups, "videoCheckDialog",
                                    {.title = "bonus_video", .size = {600, 560}, .close = false});
  auto& check = popup.root.Add<VideoCheckDialog>();
  check.checkDialog = &popup.dialog;
  // Makes one coin with its amount below and returns the text for the component to keep. The
  // picture's node name is derived from the text's, as in "defaultBonusNumTextCoin", so the two
  // calls need different names. Capturing popup by reference is fine because the lambda is used
  // only within this function.
  auto amount = [&popup](const char* name, float x, const char* sprite) {
    kit::Image(popup.window, std::string(name) + "Coin",
               {.sprite = sprite, .at = {x, 80}, .size = {110, 110}, .preserveAspect = true});
    return &kit::Label(popup.window, name,
                       {.text = "×0",
                        .at = {x, -10},
                        .size = {180, 56},
                        .fontSize = theme::kHeading,
                        .weight = engine::Text::Weight::ExtraBold});
  };
  // The plain amount stands at the left and the doubled one at the right of the arrow. Both read
  // "×0" until the real numbers are written.
  check.defaultBonusNumText = amount("defaultBonusNumText", -140, "icon_coin");
  kit::Label(
      popup.window, "arrow",
      {.text = "▶", .at = {0, 60}, .size = {60, 60}, .fontSize = theme::kTitle, .color = theme::kPink});
  check.doubleBonusNumText = amount("doubleBonusNumText", 140, "image_coin_3");
  kit::Button(popup.window, "cancelButton",
              {.label = "cancel",
               .style = kit::ButtonStyle::Secondary,
               .at = {-134, 90},
               .size = {240, 92},
               .anchor = kit::kBottom})
      .onClick.Add(check, &VideoCheckDialog::TapCancel);
  kit::Button(popup.window, "videoButton",
              {.label = "watch_video",
               .style = kit::ButtonStyle::Pink,
               .at = {134, 90},
               .size = {260, 96},
               .anchor = kit::kBottom})
      .onClick.Add(check, &VideoCheckDialog::TapVideoShowButton);
  return check;
}

}  // namespace

StageShortageDialog& AddStageShortageDialog(Node& popups) {
  // No title or body key is given, as the wording is not fixed here: the notice's own body text is
  // handed to the component instead.
  kit::Notice notice = kit::MakeNotice(popups, "stageShortageDialog", {.size = {560, 400}});
  auto& shortage = notice.popup.root.Add<StageShortageDialog>();
  shortage.dialog = &notice.popup.dialog;
  shortage.text = &notice.body;
  return shortage;
}

RateDialog& AddRateDialog(Node& popups) {
  // With close off, the answers offered here are the three buttons below, each bound to its own
  // method.
  kit::Popup popup = kit::MakePopup(popups, "rateDialog", {.size = {600, 760}, .close = false});
  auto& rate = popup.root.Add<RateDialog>();
  rate.dialog = &popup.dialog;
  // The title, the message and the three button labels are all handed to the component, so their
  // keys here are the opening wording and their node positions are shared by whatever text
  // replaces them.
  rate.titleText = &kit::Label(popup.window, "titleText",
                               {.key = "rate_title",
                                .at = {0, -60},
                                .size = {520, 64},
                                .anchor = kit::kTop,
                                .fontSize = theme::kHeading,
                                .weight = engine::Text::Weight::ExtraBold});
  kit::Image(popup.window, "flower",
             {.sprite = "icon_flower01", .at = {0, 150}, .size = {150, 150}, .preserveAspect = true});
  rate.messageText = &kit::Label(popup.window, "messageText",
                                 {.key = "rate_message", .at = {0, -10}, .size = {540, 160}, .wrap = true});
  engine::Button& yes =
      kit::Button(popup.window, "rateButton",
                  {.label = "rate_rate", .at = {0, 250}, .size = {380, 100}, .anchor = kit::kBottom});
  rate.rateText = kit::ButtonLabel(yes);
  yes.onClick.Add(rate, &RateDialog::Rate);
  // The two lesser answers share a line: centres 268 units apart and widths of 240 leave 28
  // between them.
  engine::Button& later = kit::Button(popup.window, "laterButton",
                                      {.label = "rate_later",
                                       .style = kit::ButtonStyle::Secondary,
                                       .at = {-134, 100},
                                       .size = {240, 88},
                                       .anchor = kit::kBottom});
  rate.laterText = kit::ButtonLabel(later);
  later.onClick.Add(rate, &RateDialog::Later);
  engine::Button& no = kit::Button(popup.window, "refuseButton",
                                   {.label = "rate_no",
                                    .style = kit::ButtonStyle::Grey,
                                    .at = {134, 100},
                                    .size = {240, 88},
                                    .anchor = kit::kBottom});
  rate.refuseText = kit::ButtonLabel(no);
  no.onClick.Add(rate, &RateDialog::No);
  return rate;
}

Dialog& AddLastStageDialog(Node& popups) {
  kit::Notice notice =
      kit::MakeNotice(popups, "lastStageDialog",
                      {.title = "last_stage_title", .body = "last_stage_body", .size = {600, 560}});
  // MakeNotice has already placed the body, so it is moved and resized afterwards to make room for
  // the flowers.
  notice.body.node().rect().SetAnchoredPosition({0, -252});
  notice.body.node().rect().SetSizeDelta({520, 116});
  kit::Image(notice.popup.window, "flowers",
             {.sprite = "icon_flower22", .at = {0, 100}, .size = {110, 110}, .preserveAspect = true});
  return notice.popup.dialog;
}

LoginBonusDialog& AddLoginBonusDialog(Node& popups) {
  kit::Popup popup = kit::MakePopup(popups, "loginBonusDialog", {.title = "bonus_title", .size = {660, 820}});
  auto& bonus = popup.root.Add<LoginBonusDialog>();
  bonus.dialog = &popup.dialog;
  // Four days above, three below, each row centred.
  Node& days = kit::Group(popup.window, "days", {0, kDaysY},
                          {4 * kCell + 3 * kCellGap.x, 2 * kCellHeight + kCellGap.y});
  // The layout group places the cells, which is why they are given no position of their own. With
  // seven days and four to a row, the lower row is 3 * 132 + 2 * 12 = 420 wide and starts (564 -
  // 420) / 2 = 72 units in.
  auto& rows = days.Add<AlignmentLayoutGroup>();
  rows.nodeSize = {kCell, kCellHeight};
  rows.spacing = kCellGap;
  rows.maxNum = kDaysInARow;
  // The index is zero-based and shared by dayTexts, alreadyGetObject and todayObject, while node
  // names count from one: index 0 is "day1". Each array entry must be filled, as the component
  // reaches the cells through them.
  for (std::size_t i = 0; i < LoginBonusDialog::kDays; ++i) {
    // The last day gets a bigger pile of coins, in a box 96 wide instead of 60 but equally high,
    // so it still fits between the two texts.
    bool last = i == LoginBonusDialog::kDays - 1;
    engine::Image& cell = kit::Image(days, "day" + std::to_string(i + 1),
                                     {.sprite = "panel_card", .size = {kCell, kCellHeight}, .sliced = true});
    bonus.dayTexts[i] = &kit::Label(cell.node(), "dayText",
                                    {.text = "1",
                                     .at = {0, -22},
                                     .size = {kCell - 12, 34},
                                     .anchor = kit::kTop,
                                     .fontSize = theme::kSmall,
                                     .weight = engine::Text::Weight::Bold,
                                     .color = theme::kPink});
    kit::Image(cell.node(), "coin",
               {.sprite = last ? "image_coin_4" : "icon_coin",
                .at = {0, 4},
                .size = {last ? 96.0f : 60.0f, 60},
                .preserveAspect = true});
    // The amount is read from LoginBonusCycle once, when the cell is built, so the calendar shows
    // the same figures as that table. DayCoins takes the zero-based index: the cell "day1" asks
    // for day 0.
    kit::Label(
        cell.node(), "amount",
        {.text = engine::Format("×{0}", {std::int64_t{LoginBonusCycle::DayCoins(static_cast<int>(i))}}),
         .at = {0, 22},
         .size = {kCell - 12, 34},
         .anchor = kit::kBottom,
         .fontSize = theme::kSmall,
         .weight = engine::Text::Weight::ExtraBold});
    // Over the coin, between the day and the amount, so that both stay readable.
    engine::Image& got =
        kit::Image(cell.node(), "alreadyGet",
                   {.sprite = "stamp_received", .size = {kMark, kMark}, .preserveAspect = true});
    // A day taken is stamped with a flower, as a Japanese stamp card is; an English calendar ticks it.
    auto& mark = got.node().Add<LocalizationImage>();
    mark.image = &got;
    // The order of the sprites is the order of the languages: the stamp for Japanese first, then
    // the tick for English.
    mark.sprites = {engine::sprites::Find("stamp_received"), engine::sprites::Find("badge_check")};
    got.node().SetActive(false);
    bonus.alreadyGetObject[i] = &got.node();
    // The frame is 12 units larger than the cell each way, so it stands out by 6 on each side.
    // That is half the gap between columns and stays clear of the next cell.
    engine::Image& today =
        kit::Image(cell.node(), "today",
                   {.sprite = "frame_today", .size = {kCell + 12, kCellHeight + 12}, .sliced = true});
    // Hidden like the mark, since the current day is not known while the scene is built.
    today.node().SetActive(false);
    bonus.todayObject[i] = &today.node();
  }
  kit::Button(popup.window, "movieButton",
              {.label = "bonus_video",
               .style = kit::ButtonStyle::Pink,
               .at = {0, 210},
               .size = {500, 100},
               .anchor = kit::kBottom,
               .fontSize = theme::kBody + 2})
      .onClick.Add(bonus, &LoginBonusDialog::TapMovieButton);
  kit::Button(popup.window, "getButton",
              {.label = "bonus_get",
               .style = kit::ButtonStyle::Secondary,
               .at = {0, 86},
               .size = {340, 92},
               .anchor = kit::kBottom})
      .onClick.Add(bonus, &LoginBonusDialog::TapGetButton);

  // The follow-up popups are separate children of the same layer, not parts of the calendar's
  // window. Closing the calendar's own dialog therefore does not by itself remove them from the
  // scene.
  bonus.videoCheckDialog = &AddVideoCheckDialog(popups);

  // Adds the OK button that RewardNotice leaves out. It is bound to CloseAll on the login bonus,
  // not to the notice's own Close, so one tap can end the whole chain of dialogs.
  auto result = [&popups, &bonus](const char* name, const char* message, const char* sprite) {
    Dialog& dialog = RewardNotice(popups, name, "bonus_title", message, sprite);
    kit::Button(*dialog.window, "okButton", {.label = "ok", .at = {0, 90}, .anchor = kit::kBottom})
        .onClick.Add(bonus, &LoginBonusDialog::CloseAll);
    return &dialog;
  };
  // The two results differ in message and picture only; the plain and the doubled bonus share
  // title, layout and button.
  bonus.getDialog = result("getDialog", "bonus_got", "image_coin_3");
  bonus.bonusGetDialog = result("bonusGetDialog", "bonus_got_double", "image_coin_5");
  return bonus;
}

TreasureChestDialog& AddTreasureChestDialog(Node& popups) {
  // Close is off, and the only button made here lies inside getFrame, which starts inactive. The
  // player thus gets no button while the chest is still opening.
  kit::Popup popup = kit::MakePopup(popups, "treasureChestDialog",
                                    {.title = "chest_title", .size = {600, 720}, .close = false});
  auto& chest = popup.root.Add<TreasureChestDialog>();
  chest.dialog = &popup.dialog;

  // The chest shakes, its lid bursts open with light, and the good rises out of it.
  Node& anim = kit::Group(popup.window, "treasureAnim", {0, 10}, {300, 300});
  // The rays and the open chest start transparent, matching the first alpha keys of the clip, so
  // the closed chest alone is seen when the group is turned on.
  kit::Image(anim, "rays", {.sprite = "light_rays", .size = {420, 420}, .color = theme::kGold.WithAlpha(0)});
  kit::Image(anim, "closed", {.sprite = "image_chest_close", .size = {240, 240}, .preserveAspect = true});
  kit::Image(anim, "open",
             {.sprite = "image_chest_open",
              .size = {240, 240},
              .color = engine::Color::White().WithAlpha(0),
              .preserveAspect = true});
  engine::AnimationClip opening("open");
  // The swings grow from 6 to 10 degrees, one each 0.3 seconds, and return to 0 at 2.0 so that the
  // chest stands straight when it is swapped for the open one.
  opening.Track("closed", engine::Prop::Rotation)
      .Key(0, 0)
      .Key(0.3f, -6)
      .Key(0.6f, 6)
      .Key(0.9f, -8)
      .Key(1.2f, 8)
      .Key(1.5f, -10)
      .Key(1.8f, 10)
      .Key(2.0f, 0);
  opening.Track("closed", engine::Prop::Scale)
      .Key(0, Vec2{1, 1})
      .Key(1.9f, Vec2{1.08f, 1.08f})
      .Key(2.0f, Vec2{1, 1});
  // The second key holds the alpha at 1 up to 2.0. Without it the chest would fade all the way
  // from 0 to 2.05 instead of vanishing in the last 0.05 seconds, while the open one appears in
  // the same span.
  opening.Track("closed", engine::Prop::Alpha).Key(0, 1).Key(2.0f, 1).Key(2.05f, 0);
  opening.Track("open", engine::Prop::Alpha).Key(0, 0).Key(2.0f, 0).Key(2.05f, 1);
  // No key is needed before 2.0, because the open chest is transparent until then. It appears at
  // 1.2 times its size and settles within 0.3 seconds.
  opening.Track("open", engine::Prop::Scale).Key(2.0f, Vec2{1.2f, 1.2f}).Key(2.3f, Vec2{1, 1});
  opening.Track("rays", engine::Prop::Alpha).Key(0, 0).Key(2.0f, 0).Key(2.3f, 0.7f).Key(3.0f, 0.5f);
  opening.Track("rays", engine::Prop::Rotation).Key(2.0f, 0).Key(3.0f, 30);
  // The length comes from the component's constant, so that the clip and the code that waits for
  // it agree. The last keys lie at 3.0, so the constant and the keys should be changed together.
  opening.SetLength(TreasureChestDialog::kOpeningTime);
  chest.treasureAnim = &anim.Add<engine::Animator>();
  // The tracks find their targets by name, so "closed", "open" and "rays" must stay the names of
  // the children of this node. The clip is moved into the state and must not be used afterwards.
  chest.treasureAnim->AddState("Open", std::move(opening));
  anim.SetActive(false);

  // The second view covers the whole window, so its button can be anchored to the window's bottom.
  // Its "rays" are a different node from the animated ones, which lie under treasureAnim.
  Node& frame = kit::Group(popup.window, "getFrame", {0, 0}, {600, 720});
  kit::Image(
      frame, "rays",
      {.sprite = "light_rays", .at = {0, 40}, .size = {380, 380}, .color = theme::kGold.WithAlpha(0.5f)});
  // The coin and the empty amount below are placeholders; the component gets both pointers to show
  // the good actually received.
  chest.itemIcon = &kit::Image(
      frame, "itemIcon", {.sprite = "icon_coin", .at = {0, 40}, .size = {200, 200}, .preserveAspect = true});
  chest.volumeText = &kit::Label(frame, "volumeText",
                                 {.text = "",
                                  .at = {0, -100},
                                  .size = {300, 64},
                                  .fontSize = theme::kTitle,
                                  .weight = engine::Text::Weight::ExtraBold});
  kit::Label(frame, "message", {.key = "chest_got", .at = {0, -170}, .size = {480, 50}});
  // The player closes the dialog once the good is shown.
  kit::Button(frame, "okButton", {.label = "ok", .at = {0, 90}, .anchor = kit::kBottom})
      .onClick.Add(popup.dialog, kClose);
  chest.getFrame = &frame;
  // Deactivated last, once its children exist; hiding the frame hides the good, the message and
  // the OK button together.
  frame.SetActive(false);
  return chest;
}

}  // namespace scenes
