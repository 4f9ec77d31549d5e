/*
 * Assembles popups and pages around a Dialog: each is a root node with a canvas and a window, and
 * the builder hands the dialog pointers to these parts. MakeNotice and MakeQuestion go through
 * MakeMessage, which calls MakePopup without the corner close button and adds the body text, and
 * then put their own buttons along the bottom. Pages take a shorter path, with a fade and no
 * shield.
 */
#include "engine/controls/button.h"
#include "engine/draw/canvas.h"
#include "engine/draw/image.h"
#include "scenes/kit/kit.h"
#include "ui/components/ui_collider.h"

namespace kit {
namespace {
// Dialog::Close has several forms; a button closes with the configured one.
constexpr void (DialogBase::*kClose)() = &DialogBase::Close;

// A popup with a message: the text of key, below the title where there is one, clear of the buttons
// along the bottom.
struct Message {
  Popup popup;
  engine::Text& body;
};
// The body keeps the lowest 170 units free. A titled 560 x 480 notice has a text area 480 - 110 -
// 170 = 200 high, and its button, centred 90 above the edge and 104 high, ends at 142.
Message MakeMessage(Node& parent, std::string name, const std::string& title, const std::string& key,
                    Vec2 size) {
  Popup popup = MakePopup(parent, std::move(name), {.title = title, .size = size, .close = false});
  float top = title.empty() ? 40.0f : 110.0f;
  engine::Text& body = Label(popup.window, "body",
                             {.key = key,
                              .at = {0, -top},
                              .size = {size.x - 2 * theme::kPad - 24, size.y - top - 170},
                              .anchor = kTop,
                              .pivot = kTop,
                              .wrap = true});
  return {popup, body};
}
}  // namespace

Popup MakePopup(Node& parent, std::string name, const PopupOptions& o) {
  Node& root = Fill(parent, std::move(name));
  auto& canvas = root.Add<engine::Canvas>();
  canvas.SetOverrideSorting(true);
  canvas.SetSortingOrder(theme::kPopupOrder);
  canvas.SetEnabled(false);
  auto& group = root.Add<engine::CanvasGroup>();

  // The back dims the screen and keeps every tap from what lies beneath.
  Node& backNode = Fill(root, "back");
  // AddTutorialGuide finds this image through the name "back" to let taps through, so the name has
  // to stay.
  auto& back = backNode.Add<engine::Image>();
  back.SetColor(theme::kShade.WithAlpha(0));

  Node& window = Place(root.AddChild("window"), o.at, o.size);
  auto& panel = window.Add<engine::Image>();
  panel.SetSprite(o.panel);
  panel.SetType(engine::Image::Type::Sliced);

  // While the window animates, nothing under it takes a tap.
  Node& shield = Fill(root, "shield");
  auto& collider = shield.Add<UICollider>();
  collider.SetEnabled(false);

  auto& dialog = root.Add<Dialog>();
  dialog.canvas = &canvas;
  dialog.window = &window;
  dialog.background = &back;
  dialog.canvasGroup = &group;
  dialog.uiCollider = &collider;
  dialog.showTop = o.showTop;
  dialog.openAnimType = o.openAnim;
  dialog.closeAnimType = o.closeAnim;

  // The title and close pointers stay null unless the options ask for them, so callers must check.
  Popup popup{root, window, dialog};
  // The title leaves 90 units free on each side; the 72-unit close button, centred 20 in from the
  // corner, reaches 56 into the window and so stays clear of it.
  if (!o.title.empty()) {
    popup.title = &Label(window, "title",
                         {.key = o.title,
                          .at = {0, -56},
                          .size = {o.size.x - 180, 64},
                          .anchor = kTop,
                          .fontSize = theme::kHeading,
                          .weight = engine::Text::Weight::ExtraBold});
  }
  if (o.close) {
    popup.close =
        &Button(window, "closeButton", {.style = ButtonStyle::Close, .at = {-20, -20}, .anchor = kTopRight});
    popup.close->onClick.Add(dialog, kClose);
  }
  return popup;
}

Notice MakeNotice(Node& parent, std::string name, const NoticeOptions& o) {
  auto [popup, body] = MakeMessage(parent, std::move(name), o.title, o.body, o.size);
  engine::Button& ok =
      Button(popup.window, "okButton", {.label = o.button, .at = {0, 90}, .anchor = kBottom});
  ok.onClick.Add(popup.dialog, kClose);
  return {popup, body, ok};
}

Question MakeQuestion(Node& parent, std::string name, const QuestionOptions& o) {
  auto [popup, body] = MakeMessage(parent, std::move(name), o.title, o.body, o.size);
  // Two halves and three pads make up the width: a button's outer edge lies at half + pad / 2 from
  // the centre, which leaves one pad to the window's side and one between the buttons.
  float half = (o.size.x - 3 * theme::kPad) / 2;
  engine::Button& no = Button(popup.window, "noButton",
                              {.label = o.no,
                               .style = ButtonStyle::Secondary,
                               .at = {-(half + theme::kPad) / 2, 90},
                               .size = {half, 92},
                               .anchor = kBottom});
  // Nothing is bound to yes here: the caller adds the answer, and the dialog stays open unless
  // that closes it.
  engine::Button& yes =
      Button(popup.window, "yesButton",
             {.label = o.yes, .at = {(half + theme::kPad) / 2, 90}, .size = {half, 96}, .anchor = kBottom});
  no.onClick.Add(popup.dialog, kClose);
  return {popup, body, yes, no};
}

Page MakePage(Node& screens, std::string name, PageOptions o) {
  constexpr float kFade = 0.2f;
  Node& root = Fill(screens, std::move(name));
  auto& canvas = root.Add<engine::Canvas>();
  // Sorting is not overridden, unlike a popup's, and a page that starts open is visible at once,
  // without the fade.
  canvas.SetEnabled(o.open);
  auto& group = root.Add<engine::CanvasGroup>();
  if (o.opaque) Image(root, "back", {.color = theme::kCream, .raycast = true}).node().rect().Stretch();
  Node& window = Fill(root, "window");
  auto& dialog = root.Add<Dialog>();
  dialog.canvas = &canvas;
  dialog.window = &window;
  dialog.canvasGroup = &group;
  dialog.openAnimType = Dialog::AnimType::Alpha;
  dialog.closeAnimType = Dialog::AnimType::Alpha;
  dialog.openAnimTime = kFade;
  dialog.closeAnimTime = kFade;
  dialog.maxAlpha = 0;
  return {root, window, dialog};
}

}  // namespace kit
