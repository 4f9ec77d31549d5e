/*
 * Builds the popups for moving an account between devices and connects them to one TakeoverPanel,
 * which sits on a node of its own beside them. The opener leads to the mode dialog's choices,
 * whose buttons call the panel's Open methods for registering, changing the password or loading.
 * In those steps each edit of a field calls the step's Update method, and the step's button calls
 * its Click method. The completion dialog and the notice are filled through pointers that the
 * panel holds, so those pointers must all be set before the panel is used.
 */
#include "scenes/home/takeover_screens.h"

#include <string>

#include "engine/controls/button.h"
#include "engine/controls/input_field.h"
#include "home/takeover/takeover_panel.h"
#include "scenes/kit/kit.h"

namespace scenes {
namespace {

using engine::Node;
using engine::Vec2;
namespace theme = kit::theme;

// The captions and the id and password labels of the steps use this width too, so their edges line
// up with the fields; change them together through this value.
constexpr Vec2 kField{500, 84};
constexpr float kWindowWidth = 620;
// One size for every step, so that each covers the one it was opened from.
constexpr Vec2 kWindow{kWindowWidth, 760};
// Wide enough for the longest choice in either language, with room at its ends.
constexpr Vec2 kModeButton{500, 100};

// The pivot is the top, so y is the note's upper edge: at -120 with the default height it ends at
// -240. A taller note needs what follows it moved down by the same amount.
engine::Text& Note(Node& window, std::string key, float y, float height = 120) {
  return kit::Label(window, "note",
                    {.key = std::move(key),
                     .at = {0, y},
                     .size = {kWindowWidth - 80, height},
                     .anchor = kit::kTop,
                     .pivot = kit::kTop,
                     .fontSize = theme::kSmall,
                     .color = theme::kBrownSoft,
                     .wrap = true});
}

// As wide as a field and left-aligned, so the caption begins at the field's left edge. Unlike in
// Note, no pivot is given, so y is not the top edge here.
engine::Text& Caption(Node& window, std::string name, std::string key, float y) {
  return kit::Label(window, std::move(name),
                    {.key = std::move(key),
                     .at = {0, y},
                     .size = {kField.x, 40},
                     .anchor = kit::kTop,
                     .fontSize = theme::kSmall,
                     .weight = engine::Text::Weight::Bold,
                     .align = engine::Text::HAlign::Left});
}

// The placeholder is a text key, like the captions' keys. Password entries pass true; the transfer
// id passes false, so it stays an ordinary field.
engine::InputField& Field(Node& window, std::string name, std::string placeholder, float y, bool password) {
  return kit::Input(window, std::move(name),
                    {.placeholder = std::move(placeholder),
                     .at = {0, y},
                     .size = kField,
                     .anchor = kit::kTop,
                     .password = password});
}

// The field's changes ask the panel to look at the button again.
void Watch(engine::InputField& field, TakeoverPanel& panel, void (TakeoverPanel::*update)()) {
  // The method pointer is captured by value because the parameter ends with this call, while the
  // panel is captured by reference and must live as long as the field can change. The new text is
  // ignored: the panel holds pointers to its fields and can read them itself.
  field.onValueChanged.Add([&panel, update](const std::string&) { (panel.*update)(); });
}

}  // namespace

// The opener may be null; then no button is connected here, and the caller has to open the panel
// through the returned reference. The panel's node is made first, because the connections below
// need the component.
TakeoverPanel& AddTakeoverPanel(Node& popups, engine::Button* opener) {
  Node& root = popups.AddChild("takeoverPanel");
  auto& panel = root.Add<TakeoverPanel>();
  if (opener) opener->onClick.Add(panel, &TakeoverPanel::Open);

  // What to do: register (or change the password of) this account, or load another.
  kit::Popup mode = kit::MakePopup(popups, "modeDialog", {.title = "takeover_title", .size = kWindow});
  panel.modeDialog = &mode.dialog;
  Note(mode.window, "takeover_mode_note", -120);
  kit::Label(mode.window, "publicIdCaption",
             {.key = "takeover_public_id",
              .at = {0, -270},
              .size = {480, 40},
              .anchor = kit::kTop,
              .fontSize = theme::kSmall,
              .color = theme::kBrownSoft});
  // Has no key, because the id is known only at run time; the panel writes it through this
  // pointer.
  panel.publicIdText = &kit::Label(mode.window, "publicIdText",
                                   {.at = {0, -316},
                                    .size = {480, 52},
                                    .anchor = kit::kTop,
                                    .fontSize = theme::kHeading,
                                    .weight = engine::Text::Weight::Bold});
  // This button and changePasswordModeButton have the same place and size, so only one of them may
  // show at a time. Both are left active here, and the panel keeps their nodes to choose between
  // them.
  engine::Button& registerMode = kit::Button(mode.window, "registerModeButton",
                                             {.label = "takeover_register_mode",
                                              .at = {0, 270},
                                              .size = kModeButton,
                                              .anchor = kit::kBottom,
                                              .fontSize = theme::kBody});
  registerMode.onClick.Add(panel, &TakeoverPanel::OpenRegister);
  panel.registerModeButton = &registerMode.node();
  engine::Button& changeMode = kit::Button(mode.window, "changePasswordModeButton",
                                           {.label = "takeover_change_mode",
                                            .at = {0, 270},
                                            .size = kModeButton,
                                            .anchor = kit::kBottom,
                                            .fontSize = theme::kBody});
  changeMode.onClick.Add(panel, &TakeoverPanel::OpenChangePassword);
  panel.changePasswordModeButton = &changeMode.node();
  // The centre is 140 below the buttons above, which leaves a gap of 40 between buttons 100 high.
  // The panel keeps no pointer to this one, as it needs only the click.
  kit::Button(mode.window, "loadModeButton",
              {.label = "takeover_load_mode",
               .style = kit::ButtonStyle::Pink,
               .at = {0, 130},
               .size = kModeButton,
               .anchor = kit::kBottom,
               .fontSize = theme::kBody})
      .onClick.Add(panel, &TakeoverPanel::OpenLoad);

  // A password for this account.
  kit::Popup registering =
      kit::MakePopup(popups, "registerDialog", {.title = "takeover_register_title", .size = kWindow});
  panel.registerDialog = &registering.dialog;
  Note(registering.window, "takeover_register_note", -120);
  Caption(registering.window, "passwordCaption", "takeover_password", -270);
  panel.passwordInputField =
      &Field(registering.window, "passwordInputField", "takeover_password_hint", -330, true);
  panel.registerButton =
      &kit::Button(registering.window, "registerButton",
                   {.label = "takeover_register_button", .at = {0, 100}, .anchor = kit::kBottom});
  panel.registerButton->onClick.Add(panel, &TakeoverPanel::ClickRegister);
  // Connected after the button and the field are stored in the panel, so an update that follows an
  // edit finds both.
  Watch(*panel.passwordInputField, panel, &TakeoverPanel::UpdateRegister);

  // A new password for the transfer id.
  kit::Popup changing =
      kit::MakePopup(popups, "changePasswordDialog", {.title = "takeover_change_title", .size = kWindow});
  panel.changePasswordDialog = &changing.dialog;
  Caption(changing.window, "idCaption", "takeover_id", -120);
  // A label, not a field: the player sees which id the new password is for but cannot edit it.
  panel.takeoverIdCheckText = &kit::Label(changing.window, "takeoverIdCheckText",
                                          {.at = {0, -170},
                                           .size = {kField.x, 52},
                                           .anchor = kit::kTop,
                                           .fontSize = theme::kHeading,
                                           .weight = engine::Text::Weight::Bold});
  Caption(changing.window, "oldCaption", "takeover_old_password", -240);
  // The old and new pairs follow one rhythm: each field is 60 below its caption, and the second
  // pair is 140 below the first, from -240 and -300 to -380 and -440.
  panel.oldPasswordInputField =
      &Field(changing.window, "oldPasswordInputField", "takeover_password_hint", -300, true);
  Caption(changing.window, "newCaption", "takeover_new_password", -380);
  panel.newPasswordInputField =
      &Field(changing.window, "newPasswordInputField", "takeover_password_hint", -440, true);
  panel.changePasswordButton =
      &kit::Button(changing.window, "changePasswordButton",
                   {.label = "takeover_change_button", .at = {0, 100}, .anchor = kit::kBottom});
  panel.changePasswordButton->onClick.Add(panel, &TakeoverPanel::ClickChangePassword);
  // Both fields lead to the same update, so the button can be judged on the pair, whichever field
  // was edited last.
  Watch(*panel.oldPasswordInputField, panel, &TakeoverPanel::UpdateChangePassword);
  Watch(*panel.newPasswordInputField, panel, &TakeoverPanel::UpdateChangePassword);

  // Another account onto this device.
  kit::Popup loading =
      kit::MakePopup(popups, "loadDialog", {.title = "takeover_load_title", .size = kWindow});
  panel.loadDialog = &loading.dialog;
  // The taller note ends at -250 rather than -240, so the caption below starts from -280 instead
  // of the register step's -270, which keeps the same distance of 30.
  Note(loading.window, "takeover_load_note", -120, 130);
  Caption(loading.window, "idCaption", "takeover_id", -280);
  panel.loadTakeoverIdInputField =
      &Field(loading.window, "loadTakeoverIdInputField", "takeover_id_hint", -340, false);
  Caption(loading.window, "passwordCaption", "takeover_password", -420);
  panel.loadPasswordInputField =
      &Field(loading.window, "loadPasswordInputField", "takeover_password_hint", -480, true);
  panel.loadButton = &kit::Button(loading.window, "loadButton",
                                  {.label = "takeover_load_button",
                                   .style = kit::ButtonStyle::Pink,
                                   .at = {0, 100},
                                   .anchor = kit::kBottom});
  panel.loadButton->onClick.Add(panel, &TakeoverPanel::ClickLoad);
  // The id and the password are needed together, so a change in either one makes the panel look at
  // the load button again.
  Watch(*panel.loadTakeoverIdInputField, panel, &TakeoverPanel::UpdateLoad);
  Watch(*panel.loadPasswordInputField, panel, &TakeoverPanel::UpdateLoad);

  // The transfer id, and the password once, to write down.
  kit::Popup complete = kit::MakePopup(popups, "registerCompleteDialog",
                                       {.title = "takeover_complete_title", .size = kWindow, .close = false});
  // The popup is made with close = false, so the ok button below is the way out that this code
  // provides; without its connection the dialog would have no such exit.
  panel.registerCompleteDialog = &complete.dialog;
  Note(complete.window, "takeover_complete_note", -120);
  Caption(complete.window, "idCaption", "takeover_id", -280);
  panel.takeoverIdText = &kit::Label(complete.window, "takeoverIdText",
                                     {.at = {0, -336},
                                      .size = {kField.x, 60},
                                      .anchor = kit::kTop,
                                      .fontSize = theme::kTitle,
                                      .weight = engine::Text::Weight::ExtraBold,
                                      .color = theme::kPinkDark});
  Caption(complete.window, "passwordCaption", "takeover_password", -410);
  // Filled by the panel at run time, and only meant to hold the password while this dialog is up;
  // see the close event below.
  panel.passwordText = &kit::Label(complete.window, "passwordText",
                                   {.at = {0, -460},
                                    .size = {kField.x, 56},
                                    .anchor = kit::kTop,
                                    .fontSize = theme::kHeading,
                                    .weight = engine::Text::Weight::Bold});
  engine::Button& done =
      kit::Button(complete.window, "okButton", {.label = "ok", .at = {0, 100}, .anchor = kit::kBottom});
  // The capture binds to the dialog itself. Capturing the local popup struct by reference would
  // leave the click with a dangling reference once this function returns.
  done.onClick.Add([&dialog = complete.dialog] { dialog.Close(); });
  // Hooked to the dialog's close event rather than to the ok button, so the password is forgotten
  // however the dialog is closed, and only when closing is complete, not while the text can still
  // be seen.
  complete.dialog.closeCompleteEvent.Add(panel, &TakeoverPanel::ForgetShownPassword);

  // One notice serves the whole panel. It starts with default options, and the panel sets its text
  // through noticeText; the ok button is stored as a node, so the panel can show or hide it.
  kit::Notice notice = kit::MakeNotice(popups, "noticeDialog", {});
  panel.noticeDialog = &notice.popup.dialog;
  panel.noticeText = &notice.body;
  panel.noticeCloseButton = &notice.ok.node();
  return panel;
}

}  // namespace scenes
