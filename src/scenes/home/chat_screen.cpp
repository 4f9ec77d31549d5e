/*
 * Builds the chat screen of the home scene: a profile with a photo grid, a friend list with a chat
 * laid over it, and a notice list, under a row of three sub-tabs. AddChatScreen makes the popup
 * and a ChatManager, has a helper build each view, and gives the manager pointers to the results.
 * Repeated items come from hidden templates that carry their own builder function. The enlarged
 * photo dialog is built before the profile, because the photo cells point into it. At the end the
 * screen is tied to the home scene's managers through callbacks, each set up only if that manager
 * was passed in.
 */
#include "scenes/home/chat_screen.h"

#include <string>

#include "engine/controls/button.h"
#include "engine/controls/scroll_rect.h"
#include "engine/draw/canvas.h"
#include "engine/draw/image.h"
#include "engine/draw/sprite.h"
#include "engine/layout/content_size_fitter.h"
#include "engine/layout/grid_layout_group.h"
#include "engine/layout/layout_element.h"
#include "engine/layout/linear_layout_group.h"
#include "home/scene/home_manager.h"
#include "home/scene/home_scene_manager.h"
#include "home/social/chat_friend.h"
#include "home/social/chat_manager.h"
#include "home/social/chat_message.h"
#include "home/social/chat_notice.h"
#include "home/social/chat_profile.h"
#include "home/social/message_node.h"
#include "home/social/photo_button.h"
#include "home/tutorial/tutorial_home_manager.h"
#include "scenes/kit/kit.h"
#include "ui/components/ui_collider.h"

namespace scenes {
namespace {

using engine::Color;
using engine::Node;
using engine::Vec2;
namespace theme = kit::theme;

constexpr float kWidth = 720;
// The band at the top that belongs to the sub-tabs. View keeps clear of it and SubTab centres its
// buttons in it, so changing the height moves both.
constexpr float kTabsHeight = 130;
constexpr Vec2 kTabButton{212, 84};
constexpr float kRowWidth = 660;
constexpr float kHeaderHeight = 230;
// Three cells and two gaps take 3 * 204 + 2 * 14 = 640 of the 660 wide row, which leaves 10 on
// either side. A larger cell or gap soon overruns the row.
constexpr Vec2 kPhotoCell{204, 204};
constexpr float kPhotoGap = 14;
constexpr int kPhotoColumns = 3;
constexpr float kFriendIcon = 96;
constexpr float kBubbleIcon = 84;
constexpr float kScreenFade = 0.25f;
// Over every screen and popup, under the scene overlay.
constexpr int kBlockerOrder = 800;

const engine::SpriteAtlas* StoryAtlas() { return engine::sprites::Atlas("story"); }

// Gives null when the button has no child "face" or the face has no Image, so the tab image
// pointers stored from it can be null.
engine::Image* FaceOf(engine::Button& button) {
  Node* face = button.node().Find("face");
  return face ? face->Get<engine::Image>() : nullptr;
}

// A view of the screen: it fills the area under the sub-tabs.
Node& View(Node& window, std::string name) {
  Node& view = kit::Fill(window, std::move(name));
  // Taking 130 off the height and moving the centre down by 65 lowers the top edge by 130 and
  // leaves the bottom edge where it was. The two lines only work as a pair.
  view.rect().SetSizeDelta({0, -kTabsHeight});
  view.rect().SetAnchoredPosition({0, -kTabsHeight / 2});
  view.SetActive(false);
  return view;
}

// A vertical scroll view whose content takes the height of what it holds.
struct Scroll {
  // Both members are references into the node tree, so a Scroll can be returned and copied freely,
  // but is valid only as long as those nodes live.
  engine::ScrollRect& scroll;
  Node& content;
};
// The viewport clips its content and carries the collider that takes the touches, so a drag can
// also start between two items. The caller adds a layout group to the content; the fitter reads
// the preferred height from it.
Scroll AddScroll(Node& parent, std::string name, Vec2 at, Vec2 size, Vec2 anchor = kit::kCentre) {
  Node& viewport = kit::Place(parent.AddChild(std::move(name)), at, size, anchor);
  viewport.Add<engine::RectMask2D>();
  viewport.Add<UICollider>();
  Node& content = viewport.AddChild("content");
  // The content is as wide as the viewport and hangs from its top edge. With the pivot at the top
  // too, added items make it grow downwards and the first one stays in place.
  content.rect().SetAnchors({0, 1}, {1, 1});
  content.rect().SetPivot({0.5f, 1});
  content.rect().SetSizeDelta({0, 0});
  content.Add<engine::ContentSizeFitter>().SetVerticalFit(engine::ContentSizeFitter::Fit::PreferredSize);
  auto& scroll = viewport.Add<engine::ScrollRect>();
  scroll.SetContent(&content);
  scroll.SetViewport(&viewport);
  scroll.SetHorizontal(false);
  scroll.SetMovementType(engine::ScrollRect::MovementType::Clamped);
  return {scroll, content};
}

// The enlarged photo with the time it was posted.
struct BigPhoto {
  Dialog& dialog;
  engine::Image& photo;
  engine::Image& background;
  engine::Text& time;
};
// One dialog serves the whole photo grid: every cell gets pointers to these same parts, and a tap
// goes through that cell's PhotoButton.
BigPhoto AddBigPhoto(Node& popups) {
  kit::Popup popup = kit::MakePopup(popups, "photoBigDialog", {.size = {620, 700}});
  engine::Image& frame =
      kit::Image(popup.window, "frame", {.at = {0, 40}, .size = {500, 500}, .color = theme::kWhite});
  // The sizes are nested to form borders: 500 for the white frame, 468 for the background and 420
  // for the photo, which leaves 16 and then 24 on each side.
  engine::Image& background = kit::Image(frame.node(), "photoBigBG", {.size = {468, 468}});
  engine::Image& photo =
      kit::Image(frame.node(), "photoBigImage", {.size = {420, 420}, .preserveAspect = true});
  engine::Text& time =
      kit::Label(popup.window, "postTimeText",
                 {.at = {0, 64}, .size = {520, 48}, .anchor = kit::kBottom, .color = theme::kBrownSoft});
  return {popup.dialog, photo, background, time};
}

// Builds the header card with its two counters and the photo grid below it. The view starts
// hidden, as View leaves it.
ChatProfile& AddProfile(Node& window, const BigPhoto& big) {
  Node& view = View(window, "profileObje");
  auto& profile = view.Add<ChatProfile>();
  profile.profileObje = &view;

  engine::Image& card = kit::Image(view, "card",
                                   {.sprite = "panel_card",
                                    .at = {0, -8},
                                    .size = {kRowWidth, kHeaderHeight - 20},
                                    .anchor = kit::kTop,
                                    .pivot = kit::kTop,
                                    .sliced = true});
  kit::Image(card.node(), "heroine",
             {.sprite = "image_heroine", .at = {110, 0}, .size = {150, 150}, .anchor = kit::kLeft});
  kit::Label(card.node(), "name",
             {.key = "sns_name",
              .at = {60, -50},
              .size = {380, 52},
              .anchor = kit::kTop,
              .fontSize = theme::kHeading,
              .weight = engine::Text::Weight::ExtraBold});
  // Makes a number with its caption 50 below and returns only the number, since the caption never
  // changes. The lambda holds the card by reference, which is fine because it is used only within
  // this function.
  auto counter = [&card](const char* name, const char* caption, float x) -> engine::Text& {
    engine::Text& value = kit::Label(card.node(), name,
                                     {.text = "0",
                                      .at = {x, 0},
                                      .size = {180, 56},
                                      .fontSize = theme::kTitle,
                                      .weight = engine::Text::Weight::ExtraBold,
                                      .color = theme::kPink});
    kit::Label(card.node(), std::string(name) + "Caption",
               {.key = caption,
                .at = {x, -50},
                .size = {180, 40},
                .fontSize = theme::kSmall,
                .color = theme::kBrownSoft});
    return value;
  };
  // The centres come to 20 and 220. At 180 wide the counters span -70 to 110 and 130 to 310, clear
  // of each other and inside the card, whose right edge is at 330.
  profile.followerText = &counter("followerText", "sns_followers", -40 + 60);
  profile.likeText = &counter("likeText", "sns_likes", 160 + 60);

  float top = kHeaderHeight;
  // AddScroll places the list with a height of 0; the four calls below replace that with one that
  // follows the view. Its top is 230 down, under the card that ends at 8 + 210 = 218, and its
  // height is the view's less 240, so 10 stay free at the bottom.
  Scroll photos = AddScroll(view, "photos", {0, -top}, {kRowWidth, 0}, kit::kTop);
  photos.scroll.node().rect().SetAnchors({0.5f, 0}, {0.5f, 1});
  photos.scroll.node().rect().SetPivot({0.5f, 1});
  photos.scroll.node().rect().SetSizeDelta({kRowWidth, -top - 10});
  photos.scroll.node().rect().SetAnchoredPosition({0, -top});
  auto& grid = photos.content.Add<engine::GridLayoutGroup>();
  grid.SetCellSize(kPhotoCell);
  grid.SetSpacing({kPhotoGap, kPhotoGap});
  grid.SetConstraint(engine::GridLayoutGroup::Constraint::FixedColumnCount);
  grid.SetConstraintCount(kPhotoColumns);
  grid.SetChildAlignment(engine::LayoutGroup::Alignment::UpperCenter);
  grid.SetPadding({0, 0, kPhotoGap, kPhotoGap});

  // The builder is kept on the template and runs again after this function has returned, so it
  // must capture by value. Copying a BigPhoto copies its references, which still lead to the
  // dialog's parts; capturing big by reference would leave the builder with a dead local.
  Node::Builder cell = [big](Node& parent) -> Node& {
    engine::Button& button =
        kit::Button(parent, "photoButton", {.style = kit::ButtonStyle::Icon, .size = kPhotoCell});
    Node& face = *button.node().Find("face");
    engine::Image& frame = kit::Image(face, "frame", {.size = kPhotoCell, .color = theme::kWhite});
    auto& photo = button.node().Add<PhotoButton>();
    photo.photoBG = &kit::Image(frame.node(), "photoBG", {.size = kPhotoCell - Vec2{12, 12}});
    photo.photoImage =
        &kit::Image(frame.node(), "photoImage", {.size = kPhotoCell - Vec2{30, 30}, .preserveAspect = true});
    photo.photoBigDialog = &big.dialog;
    photo.photoBigImage = &big.photo;
    photo.photoBigBG = &big.background;
    photo.postTimeText = &big.time;
    button.onClick.Add(photo, &PhotoButton::TapPhotoButton);
    return button.node();
  };
  // The builder is called once by hand to make the template, is then stored on it for later cells,
  // and the template is hidden. PhotoButton is looked up on the button's own node, so the builder
  // has to return that node and not the face.
  Node& templ = cell(photos.content);
  templ.SetBuilder(cell);
  templ.SetActive(false);
  profile.photoButton = templ.Get<PhotoButton>();
  // An empty group the size of one cell, in the same grid as the photos. It takes up a place like
  // a photo does, so its position among the siblings matters.
  profile.photoMarginObj = &kit::Group(photos.content, "photoMargin", {}, kPhotoCell);
  profile.scrollRect = &photos.scroll;
  profile.scrollContentRect = &photos.content;
  profile.photoGridLayout = &grid;
  return profile;
}

// A chat bubble: the friend's, with their face, on the left; the player's on the right.
Node::Builder BubbleRow(bool theirs) {
  // The side is captured by value, because the returned builder outlives this call.
  return [theirs](Node& parent) -> Node& {
    Node& row = parent.AddChild(theirs ? "friendNode" : "playerNode");
    auto& line = row.Add<engine::HorizontalLayoutGroup>();
    line.SetPadding({24, 24, 6, 6});
    line.SetSpacing(12);
    line.SetChildAlignment(theirs ? engine::LayoutGroup::Alignment::UpperLeft
                                  : engine::LayoutGroup::Alignment::UpperRight);
    line.SetChildForceExpandWidth(false);
    line.SetChildForceExpandHeight(false);
    auto& bubble = row.Add<MessageNode>();
    bubble.canvasGroup = &row.Add<engine::CanvasGroup>();
    bubble.atlas = StoryAtlas();
    // Only the friend's row has a face, so bubble.icon is not set for the player's. The layout
    // element asks for 84 by 84, as the row's layout group would otherwise size the picture by
    // itself.
    if (theirs) {
      bubble.icon = &kit::Image(row, "icon", {.size = {kBubbleIcon, kBubbleIcon}});
      auto& size = bubble.icon->node().Add<engine::LayoutElement>();
      size.SetPreferredWidth(kBubbleIcon);
      size.SetPreferredHeight(kBubbleIcon);
    }
    engine::Image& back =
        kit::Image(row, "bubble", {.sprite = theirs ? "bubble_friend" : "bubble_player", .sliced = true});
    auto& inside = back.node().Add<engine::VerticalLayoutGroup>();
    // The padding is 34 on the speaker's side and 24 on the other: left for the friend, right for
    // the player.
    inside.SetPadding({theirs ? 34.0f : 24.0f, theirs ? 24.0f : 34.0f, 18, 22});
    // The group leaves the width of the text alone, so the text's own rect decides it, starting at
    // MaxTextWidth. That rect is handed over as textRect, and the bubble takes its size from what
    // it holds.
    inside.SetChildControlWidth(false);
    inside.SetChildForceExpandWidth(false);
    inside.SetChildForceExpandHeight(false);
    engine::Text& text = kit::Label(back.node(), "text",
                                    {.size = {MessageNode::MaxTextWidth, 40},
                                     .color = theme::kBrown,
                                     .align = engine::Text::HAlign::Left,
                                     .valign = engine::Text::VAlign::Top,
                                     .wrap = true});
    // With best fit off, a long message wraps onto more lines at the same letter size and does not
    // shrink to fit its box.
    text.SetBestFit(false);
    bubble.text = &text;
    bubble.textRect = &text.node();
    return row;
  };
}

// The chat is laid inside the friend view, over the list, so it goes away together with that view.
// It starts hidden.
ChatMessage& AddChat(Node& friendView) {
  Node& view = kit::Fill(friendView, "messageObje");
  // The back is opaque to taps as well: without the raycast, a tap beside a bubble would reach the
  // friend list underneath.
  kit::Image(view, "back", {.color = theme::kCream, .raycast = true}).node().rect().Stretch();
  auto& chat = view.Add<ChatMessage>();
  chat.messageObje = &view;
  engine::Image& bar = kit::Image(view, "header",
                                  {.sprite = "panel_card",
                                   .at = {0, -6},
                                   .size = {kRowWidth, 96},
                                   .anchor = kit::kTop,
                                   .pivot = kit::kTop,
                                   .sliced = true});
  kit::Button(bar.node(), "backButton",
              {.style = kit::ButtonStyle::Icon,
               .icon = "icon_back",
               .at = {56, 0},
               .size = {72, 72},
               .anchor = kit::kLeft})
      .onClick.Add(chat, &ChatMessage::Close);
  chat.friendNameText = &kit::Label(
      bar.node(), "friendNameText",
      {.size = {440, 60}, .fontSize = theme::kHeading, .weight = engine::Text::Weight::ExtraBold});

  Scroll list = AddScroll(view, "messages", {}, {});
  // The list fills the view except for 120 at the top. The header ends at 6 + 96 = 102, so 18
  // remain between it and the messages.
  list.scroll.node().rect().Stretch();
  list.scroll.node().rect().SetSizeDelta({0, -120});
  list.scroll.node().rect().SetAnchoredPosition({0, -60});
  auto& column = list.content.Add<engine::VerticalLayoutGroup>();
  column.SetPadding({0, 0, 16, 24});
  column.SetSpacing(14);
  column.SetChildForceExpandHeight(false);
  // Makes one template per side, first the friend's and then the player's. The conditional at the
  // end picks the pointer itself, so the assignment goes to friendNode in the first pass and to
  // playerNode in the second.
  for (bool theirs : {true, false}) {
    Node::Builder row = BubbleRow(theirs);
    Node& templ = row(list.content);
    templ.SetBuilder(row);
    templ.SetActive(false);
    (theirs ? chat.friendNode : chat.playerNode) = templ.Get<MessageNode>();
  }
  chat.scrollRect = &list.scroll;
  chat.scrollContentRect = &list.content;
  view.SetActive(false);
  return chat;
}

ChatFriend& AddFriends(Node& window) {
  Node& view = View(window, "friendObje");
  auto& friends = view.Add<ChatFriend>();
  friends.friendObje = &view;
  // The list calls this builder for its template and hands that back as rowTemplate. The height of
  // 0 is a stand-by until the list is stretched over the view below.
  kit::List list = kit::MakeList(view, "friends", {.size = {kWidth, 0}}, [](Node& parent) -> Node& {
    engine::Button& button = kit::Button(parent, "chatFriendNode",
                                         {.style = kit::ButtonStyle::Secondary, .size = {kRowWidth, 124}});
    Node& face = *button.node().Find("face");
    auto& row = button.node().Add<ChatFriendNode>();
    row.atlas = StoryAtlas();
    row.iconImage = &kit::Image(face, "iconImage",
                                {.at = {70, 0}, .size = {kFriendIcon, kFriendIcon}, .anchor = kit::kLeft});
    row.nameText = &kit::Label(face, "nameText",
                               {.at = {140, 0},
                                .size = {440, 60},
                                .anchor = kit::kLeft,
                                .pivot = kit::kLeft,
                                .fontSize = theme::kHeading,
                                .weight = engine::Text::Weight::Bold,
                                .align = engine::Text::HAlign::Left});
    button.onClick.Add(row, &ChatFriendNode::OpenMessage);
    return button.node();
  });
  list.scroll.node().rect().Stretch();
  friends.chatFriendNode = list.rowTemplate->Get<ChatFriendNode>();
  // The list and the chat point at each other: the friend list gets the chat first, and only then
  // can the way back be set through it.
  friends.chatMessage = &AddChat(view);
  friends.chatMessage->chatFriend = &friends;
  return friends;
}

ChatNotice& AddNotices(Node& window, DialogBase& screen) {
  Node& view = View(window, "noticeObje");
  auto& notices = view.Add<ChatNotice>();
  notices.noticeObje = &view;
  notices.screen = &screen;
  // The sprite is looked up once, and the builder keeps a copy of the pointer, so the rows share
  // it.
  const engine::Sprite* heroine = engine::sprites::Find("image_heroine");
  kit::List list = kit::MakeList(view, "notices", {.size = {kWidth, 0}}, [heroine](Node& parent) -> Node& {
    engine::Image& back =
        kit::Image(parent, "node", {.sprite = "panel_row", .size = {kRowWidth, 124}, .sliced = true});
    auto& row = back.node().Add<ChatNoticeNode>();
    row.storyAtlas = StoryAtlas();
    row.heroineSprite = heroine;
    // Lies on the same centre as the icon and is added before it, so when switched on it shows as
    // a rim 4 wide around the 88 icon. It starts off.
    row.flowerIconBg =
        &kit::Image(back.node(), "flowerIconBg", {.at = {70, 0}, .size = {96, 96}, .anchor = kit::kLeft});
    row.flowerIconBg->node().SetActive(false);
    row.icon = &kit::Image(back.node(), "icon",
                           {.at = {70, 0}, .size = {88, 88}, .anchor = kit::kLeft, .preserveAspect = true});
    row.text = &kit::Label(back.node(), "text",
                           {.at = {140, 0},
                            .size = {480, 90},
                            .anchor = kit::kLeft,
                            .pivot = kit::kLeft,
                            .align = engine::Text::HAlign::Left,
                            .wrap = true});
    return back.node();
  });
  list.scroll.node().rect().Stretch();
  notices.node = list.rowTemplate->Get<ChatNoticeNode>();
  engine::Text& nothing = kit::Label(view, "nothing",
                                     {.key = "sns_no_notices",
                                      .at = {0, 120},
                                      .size = {560, 120},
                                      .color = theme::kBrownSoft,
                                      .wrap = true});
  // The label is made after the list but moved to the back, so notices are drawn over it and never
  // under it.
  nothing.node().SetAsFirstSibling();
  notices.nothingObj = &nothing.node();
  return notices;
}

// The centre is at -65, the middle of the 130 band. At 212 wide and 224 apart the three tabs leave
// gaps of 12 and span 660 in total, the same as kRowWidth.
engine::Button& SubTab(Node& window, std::string name, std::string key, float x) {
  return kit::Button(window, std::move(name),
                     {.label = std::move(key),
                      .style = kit::ButtonStyle::Pink,
                      .at = {x, -kTabsHeight / 2},
                      .size = kTabButton,
                      .anchor = kit::kTop,
                      .fontSize = theme::kBody});
}

}  // namespace

// The views go into the window before the sub-tabs, and the photo dialog and the tap blocker go
// into popups, not into the screen. o.bottom is the height kept free for the tab bar.
ChatScreen AddChatScreen(Node& screens, Node& popups, const ChatScreenOptions& o) {
  kit::Popup popup = kit::MakePopup(screens, "SNSDialog",
                                    {.size = {kWidth, 1280 - o.bottom},
                                     .close = false,
                                     .showTop = false,
                                     .openAnim = Dialog::AnimType::Alpha,
                                     .closeAnim = Dialog::AnimType::Alpha});
  // A tab screen: it covers what lies above the tab bar and dims nothing.
  popup.root.rect().SetSizeDelta({0, -o.bottom});
  // Shortening by o.bottom and lifting the centre by half of it keeps the top edge in place and
  // raises the bottom edge. With 120, the screen is 120 shorter and its centre 60 higher.
  popup.root.rect().SetAnchoredPosition({0, o.bottom / 2});
  popup.window.rect().Stretch();
  popup.dialog.maxAlpha = 0;
  popup.dialog.openAnimTime = kScreenFade;
  popup.dialog.closeAnimTime = kScreenFade;
  if (auto* panel = popup.window.Get<engine::Image>()) {
    // SetSprite also takes a sprite name, so the cast is needed to choose the pointer version.
    // Without a sprite the panel is a plain cream area.
    panel->SetSprite(static_cast<const engine::Sprite*>(nullptr));
    panel->SetColor(theme::kCream);
  }

  auto& manager = popup.root.Add<ChatManager>();
  manager.SNSDialog = &popup.dialog;

  BigPhoto big = AddBigPhoto(popups);
  manager.photoBigDialog = &big.dialog;
  manager.chatProfile = &AddProfile(popup.window, big);
  manager.chatFriend = &AddFriends(popup.window);
  // This is the same chat that AddFriends built inside the friend view, not a second one.
  manager.chatMessage = manager.chatFriend->chatMessage;
  manager.chatNotice = &AddNotices(popup.window, popup.dialog);

  engine::Button& profileTab = SubTab(popup.window, "profileTab", "sns_profile", -224);
  engine::Button& friendTab = SubTab(popup.window, "messageTab", "sns_friends", 0);
  engine::Button& noticeTab = SubTab(popup.window, "noticeTab", "sns_notices", 224);
  profileTab.onClick.Add(manager, &ChatManager::OpenProfile);
  friendTab.onClick.Add(manager, &ChatManager::OpenFriend);
  noticeTab.onClick.Add(manager, &ChatManager::OpenNotice);
  manager.profileTabImage = FaceOf(profileTab);
  manager.messageTabImage = FaceOf(friendTab);
  manager.noticeTabImage = FaceOf(noticeTab);

  // The badge shows a mark in place of a number and starts hidden. It goes into the list that the
  // manager keeps, together with the badges from the options, so they can be switched as one.
  kit::Badge badge = kit::MakeBadge(noticeTab.node(), "noticeBadge", {-10, -8});
  badge.count.SetText("!");
  badge.node.SetActive(false);
  manager.noticeBatchList.push_back(&badge.node);
  for (Node* other : o.badges) {
    // Callers may pass null entries; they are left out, so the manager's list holds only real
    // nodes. A badge without a "count" text is still added, just without the mark.
    if (!other) continue;
    // Each tells of unread notices as the sub-tab's does, not with a count.
    if (Node* count = other->Find("count"))
      if (auto* text = count->Get<engine::Text>()) text->SetText("!");
    manager.noticeBatchList.push_back(other);
  }

  // A full-screen collider on a canvas of its own, sorted at 800. While active it catches taps
  // before anything with a lower order, so whoever switches it on must switch it off again. It
  // starts off.
  Node& blocker = kit::Fill(popups, "disableTapCollider");
  auto& blockerCanvas = blocker.Add<engine::Canvas>();
  blockerCanvas.SetOverrideSorting(true);
  blockerCanvas.SetSortingOrder(kBlockerOrder);
  blocker.Add<UICollider>();
  blocker.SetActive(false);
  manager.disableTapCollider = &blocker;

  if (o.debug) {
    // Bottom left: the save-data console's button rests on the right.
    constexpr Vec2 kCorner{0, 0};
    // The two debug buttons are 170 wide and centred at 100 and 280, which leaves 10 between them.
    // They belong to the window and not to a view, so they stay visible on all three sub-tabs.
    kit::Button(popup.window, "debugMessageButton",
                {.text = "次の会話",
                 .style = kit::ButtonStyle::Grey,
                 .at = {100, 60},
                 .size = {170, 72},
                 .anchor = kCorner,
                 .fontSize = kit::theme::kSmall})
        .onClick.Add(manager, &ChatManager::DebugNextMessage);
    kit::Button(popup.window, "debugPostButton",
                {.text = "写真投稿",
                 .style = kit::ButtonStyle::Grey,
                 .at = {280, 60},
                 .size = {170, 72},
                 .anchor = kCorner,
                 .fontSize = kit::theme::kSmall})
        .onClick.Add(manager, &ChatManager::DebugPostPhoto);
  }

  ChatProfile& profile = *manager.chatProfile;
  if (o.tabs) {
    // The lambdas capture references, and these lead to the component in the node tree, not to a
    // local of this function, so they work after it returns. They must not be called once the
    // screen's nodes are gone. The same holds for the home and tutorial callbacks below.
    o.tabs->chat = {.root = &popup.root,
                    .open = [&manager] { manager.Open(); },
                    .close = [&manager] { manager.Close(); }};
    // HomeSceneManager learns from these events when the fade in or out has ended, as opening and
    // closing go on for kScreenFade after the call.
    popup.dialog.openCompleteEvent.Add(*o.tabs, &HomeSceneManager::OpenComplete);
    popup.dialog.closeCompleteEvent.Add(*o.tabs, &HomeSceneManager::CloseComplete);
  }
  if (o.home) {
    // The end action is taken by value and moved on, so its ownership passes to the manager along
    // with the call.
    o.home->openStoryMessage = [&manager](int messageId, HomeManager::Action endAction) {
      manager.OpenStoryMessage(messageId, std::move(endAction));
    };
    o.home->setNoticeList = [&manager](std::vector<PostNotice> notices) {
      manager.SetNoticeList(std::move(notices));
    };
  }
  if (o.tutorial) {
    // These two belong together: the first passes the tutorial's node to the profile as the
    // photo's parent, and the second undoes it.
    o.tutorial->setTutorialPhoto = [&profile](Node& parent) { profile.SetTutorialPhoto(&parent); };
    o.tutorial->backTutorialPhoto = [&profile] { profile.BackTutorialPhoto(); };
    o.tutorial->profileObject = profile.profileObje;
  }
  return {manager, profile, *profile.profileObje};
}

}  // namespace scenes
