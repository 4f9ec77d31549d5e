// The pause menu and the quit confirmation.
#include "game/pause_dialog.h"
#include "engine/controls/button.h"
#include "engine/draw/image.h"
#include "engine/text/text.h"
#include "scenes/game/game_screens.h"
#include "scenes/kit/kit.h"

namespace scenes::game {
namespace {

using engine::Node;
namespace theme = kit::theme;

// A labelled sound switch: a round button showing the on face or the off face. The icons are white
// shapes, tinted so that they stand out on the cream button.
engine::Button& SoundSwitch(Node& window, const char* name, const char* label, const char* icon, float y,
                            Node*& on, Node*& off) {
  kit::Label(window, std::string(name) + "Label",
             {.key = label,
              .at = {-110, y},
              .size = {260, 60},
              .weight = engine::Text::Weight::Bold,
              .align = engine::Text::HAlign::Left});
  engine::Button& button =
      kit::Button(window, name, {.style = kit::ButtonStyle::Round, .at = {150, y}, .size = {104, 104}});
  // The images go inside the kit button's "face" child so that they move with it. The lookup is
  // dereferenced at once, so the kit has to keep that name.
  Node& face = *button.node().Find("face");
  // Written straight into the caller's field through the reference. Both images are built at the
  // same spot and left on here; choosing which one shows is up to the holder of the two pointers.
  on = &kit::Image(face, "on",
                   {.sprite = std::string(icon) + "_on",
                    .size = {64, 64},
                    .color = theme::kPink,
                    .preserveAspect = true})
            .node();
  off = &kit::Image(face, "off",
                    {.sprite = std::string(icon) + "_off",
                     .size = {64, 64},
                     .color = theme::kBrownSoft,
                     .preserveAspect = true})
             .node();
  return button;
}

}  // namespace

// One PauseDialog on a holder node drives two windows, the menu and the quit question. The
// component is added first because the switches fill its fields and the buttons bind to it.
PauseDialog& AddPauseDialog(Node& popups) {
  Node& holder = kit::Fill(popups, "pauseDialogs");
  auto& pause = holder.Add<PauseDialog>();

  kit::Popup popup = kit::MakePopup(holder, "pauseDialog", {.title = "game_pause_title", .size = {600, 660}});
  pause.pauseDialog = &popup.dialog;
  SoundSwitch(popup.window, "bgmButton", "game_bgm", "icon_bgm", 140, pause.bgmOnObject, pause.bgmOffObject)
      .onClick.Add(pause, &PauseDialog::TapBGMToggle);
  SoundSwitch(popup.window, "seButton", "game_se", "icon_se", 10, pause.seOnObject, pause.seOffObject)
      .onClick.Add(pause, &PauseDialog::TapSEToggle);
  // The spelled-out type fixes which Close is meant, the one without arguments, and lets one
  // constant serve both Resume buttons.
  constexpr void (DialogBase::*close)() = &DialogBase::Close;
  kit::Button(popup.window, "resumeButton", {.label = "game_resume", .at = {0, 190}, .anchor = kit::kBottom})
      .onClick.Add(popup.dialog, close);
  // Doesn't close the menu from here: the tap goes to PauseDialog, which also holds the question
  // window.
  kit::Button(
      popup.window, "quitButton",
      {.label = "game_quit", .style = kit::ButtonStyle::Secondary, .at = {0, 76}, .anchor = kit::kBottom})
      .onClick.Add(pause, &PauseDialog::GameEndButton);

  // Built after the menu under the same holder, so it is drawn over the menu.
  kit::Question check = kit::MakeQuestion(
      holder, "lifeLosCheckDialog",
      {.title = "game_quit_title", .body = "game_quit_body", .yes = "game_quit_yes", .no = "game_resume"});
  check.yes.onClick.Add(pause, &PauseDialog::ClickDesicionEnd);
  // Its Resume resumes the stage: the pause window closes with it.
  check.no.onClick.Add(popup.dialog, close);
  pause.lifeLosCheckDialog = &check.popup.dialog;
  return pause;
}

}  // namespace scenes::game
