/*
 * Runs the dialogs for registering a transfer password, changing it and loading an account. An
 * Open method empties its fields and disables its button, an Update method enables the button once
 * the input fits, and a Click method checks again and starts a detached flow. The flows are static
 * and take their values as copies, because the panel may be gone when the server answers; they
 * check self before touching it. Each LoadingShow needs its LoadingClose on every way out of a
 * flow.
 */
#include "home/takeover/takeover_panel.h"

#include <exception>
#include <optional>

#include "data/user/user_data.h"
#include "engine/core/log.h"
#include "frame/loading_effect.h"
#include "frame/localization.h"
#include "frame/scene_transition.h"
#include "home/presents/present_claims.h"
#include "platform/preference_store.h"
#include "server/controllers/takeover_controller.h"
#include "server/controllers/user_controller.h"
#include "server/network/url.h"
#include "server/reports/server_reports.h"

namespace {

using Orbelle::Controllers::TakeoverController;

// Sends no change event, so the button does not follow by itself: the methods that open a dialog
// disable it themselves.
void Clear(engine::InputField* field) {
  if (field) field->SetTextWithoutNotify("");
}

void Enable(engine::Button* button, bool on) {
  if (button) button->SetInteractable(on);
}

// Called as ::Open inside the panel, where the member Open hides this one.
void Open(DialogBase* dialog) {
  if (dialog) dialog->Open();
}

void Close(DialogBase* dialog) {
  if (dialog) dialog->Close();
}

std::string TextOf(const engine::InputField* field) { return field ? field->GetText() : std::string(); }

}  // namespace

void TakeoverPanel::Open() {
  // A stored transfer id is what marks the player as registered; it decides which of the two mode
  // buttons shows.
  bool registered = !UserData::TakeoverId().empty();
  if (registerModeButton) registerModeButton->SetActive(!registered);
  if (changePasswordModeButton) changePasswordModeButton->SetActive(registered);
  if (publicIdText) {
    std::string id = UserData::PublicId();
    publicIdText->SetText(id.empty() ? kNoPublicId : id);
  }
  ::Open(modeDialog);
}

void TakeoverPanel::OpenRegister() {
  Clear(passwordInputField);
  Enable(registerButton, false);
  ::Open(registerDialog);
}

void TakeoverPanel::UpdateRegister() { Enable(registerButton, CheckInputField(passwordInputField)); }

void TakeoverPanel::ClickRegister() {
  // Checked again at the tap, so that sending does not depend on the button's state.
  if (!CheckInputField(passwordInputField)) return;
  LoadingEffect::LoadingShow();
  engine::Detach(
      RegisterFlow(this, UserData::GenerateId(), TextOf(passwordInputField), UserData::GetSaveData()));
}

engine::Task<> TakeoverPanel::RegisterFlow(engine::Ref<TakeoverPanel> self, std::string generateId,
                                           std::string password, std::string saveData) {
  // Stays empty when the call throws, so the code below tests one thing for every kind of failure.
  std::optional<Orbelle::Api::ServerShared::Takeover::TakeoverMpo> answer;
  try {
    answer = co_await TakeoverController(Url::Main()).Register(generateId, password, saveData);
  } catch (const std::exception& e) {
    engine::log::Error("TakeoverPanel.ClickRegister : Failed TakeoverController.Register() {}", e.what());
  }
  if (answer && answer->takeover_id.empty()) {
    // Nothing the player could use later: no transfer id to show or to change the password of.
    engine::log::Error(
        "TakeoverPanel.ClickRegister : Failed TakeoverController.Register() the answer names no "
        "transfer id");
    answer.reset();
  }
  // Comes before the check of self, so the loading effect ends even when the panel is gone.
  LoadingEffect::LoadingClose();
  if (answer) UserData::SetTakeoverId(answer->takeover_id);
  if (!self) co_return;
  if (!answer) {
    self->OpenNotice(kRegisterFailed);
    co_return;
  }
  Close(self->registerDialog);
  Clear(self->passwordInputField);
  if (self->takeoverIdText) self->takeoverIdText->SetText(answer->takeover_id);
  if (self->passwordText) self->passwordText->SetText(answer->password);
  ::Open(self->registerCompleteDialog);
  // Reads the stored id again, so the mode dialog now offers the password change in place of the
  // registration.
  self->Open();
}

void TakeoverPanel::ForgetShownPassword() {
  if (passwordText) passwordText->SetText("");
}

void TakeoverPanel::OpenChangePassword() {
  if (takeoverIdCheckText) takeoverIdCheckText->SetText(UserData::TakeoverId());
  Clear(oldPasswordInputField);
  Clear(newPasswordInputField);
  Enable(changePasswordButton, false);
  ::Open(changePasswordDialog);
}

void TakeoverPanel::UpdateChangePassword() {
  Enable(changePasswordButton,
         CheckInputField(oldPasswordInputField) && CheckInputField(newPasswordInputField));
}

void TakeoverPanel::ClickChangePassword() {
  if (!CheckInputField(oldPasswordInputField) || !CheckInputField(newPasswordInputField)) return;
  LoadingEffect::LoadingShow();
  // The transfer id comes from the store, not from a field: the player types just the two
  // passwords.
  engine::Detach(ChangePasswordFlow(this, UserData::GenerateId(), UserData::TakeoverId(),
                                    TextOf(oldPasswordInputField), TextOf(newPasswordInputField),
                                    UserData::GetSaveData()));
}

engine::Task<> TakeoverPanel::ChangePasswordFlow(engine::Ref<TakeoverPanel> self, std::string generateId,
                                                 std::string takeoverId, std::string oldPassword,
                                                 std::string newPassword, std::string saveData) {
  std::optional<Orbelle::Api::ServerShared::Takeover::TakeoverMpo> answer;
  try {
    answer = co_await TakeoverController(Url::Main())
                 .ChangePassword(generateId, takeoverId, oldPassword, newPassword, saveData);
  } catch (const std::exception& e) {
    engine::log::Error("TakeoverPanel.ClickChangePassword : Failed TakeoverController.ChangePassword() {}",
                       e.what());
  }
  LoadingEffect::LoadingClose();
  if (!self) co_return;
  // After a failure the dialog and both fields stay as they are, ready for another try. After a
  // success the answer's contents are not used, and the stored transfer id does not change.
  if (!answer) {
    self->OpenNotice(kChangeFailed);
    co_return;
  }
  Close(self->changePasswordDialog);
  Clear(self->oldPasswordInputField);
  Clear(self->newPasswordInputField);
  self->OpenNotice(kChanged);
}

void TakeoverPanel::OpenLoad() {
  Clear(loadTakeoverIdInputField);
  Clear(loadPasswordInputField);
  Enable(loadButton, false);
  ::Open(loadDialog);
}

void TakeoverPanel::UpdateLoad() {
  Enable(loadButton, CheckInputField(loadTakeoverIdInputField) && CheckInputField(loadPasswordInputField));
}

void TakeoverPanel::ClickLoad() {
  if (!CheckInputField(loadTakeoverIdInputField) || !CheckInputField(loadPasswordInputField)) return;
  LoadingEffect::LoadingShow();
  engine::Detach(LoadFlow(this, UserData::GenerateId(), TextOf(loadTakeoverIdInputField),
                          TextOf(loadPasswordInputField)));
}

// generateId is the id this device had at the tap. It is kept as a copy because the store is
// switched to the loaded account half-way, and the history handed over afterwards still belongs to
// the old id.
engine::Task<> TakeoverPanel::LoadFlow(engine::Ref<TakeoverPanel> self, std::string generateId,
                                       std::string takeoverId, std::string password) {
  std::optional<Orbelle::Api::ServerShared::User::UserMpo> answer;
  try {
    answer = co_await TakeoverController(Url::Main()).Load(generateId, takeoverId, password);
  } catch (const std::exception& e) {
    engine::log::Error("TakeoverPanel.ClickLoad : Failed TakeoverController.Load() {}", e.what());
  }
  LoadingEffect::LoadingClose();
  if (!answer) {
    if (self) self->OpenNotice(kLoadFailed);
    co_return;
  }

  // Shown a second time for the storing and the last server call; both ways on from here close it
  // once.
  LoadingEffect::LoadingShow();
  try {
    // The account's save and its ids belong together: a run that ends half-way keeps neither.
    platform::PreferenceStore::Scope together;
    UserData::SetSaveData(answer->save_data);
    // The daily reset is forgotten just when a save came with the answer.
    if (answer->save_data) UserData::ForgetDailyReset();
    present_claims::DropAll();
    UserData::SetGenerateId(answer->generate_id);
    UserData::SetPublicId(answer->public_id);
    // The device now holds the loaded account, so its transfer id is the one just typed: the id this
    // device registered before belongs to the account it left.
    UserData::SetTakeoverId(takeoverId);
  } catch (const std::exception& e) {
    engine::log::Error("TakeoverPanel.ClickLoad : the account could not be stored {}", e.what());
    LoadingEffect::LoadingClose();
    if (self) self->OpenNotice(kLoadFailed);
    // Leaves before the history is handed over and before FinishRestore, so the server is not told
    // of a restore that this device does not hold.
    co_return;
  }
  // Coins and rewards earned here by the account that left are its own, not the loaded one's.
  server_reports::HandOverHistory(generateId);
  try {
    // Reads the id anew: it is now the loaded account's, unlike the generateId parameter.
    co_await Orbelle::Controllers::UserController(Url::Main()).FinishRestore(UserData::GenerateId());
  } catch (const std::exception& e) {
    // A failure here is logged and the flow goes on, since the account is already stored.
    engine::log::Error("TakeoverPanel.ClickLoad : Failed UserController.FinishRestore() {}", e.what());
  }
  LoadingEffect::LoadingClose();
  if (!self) co_return;
  Close(self->loadDialog);
  Clear(self->loadPasswordInputField);
  // The notice has no close button, because the scene is about to be replaced.
  self->OpenNotice(kLoaded, true);
  co_await engine::Seconds(kReloadDelay);
  // Uses nothing of self, so it also works when the panel went away during the wait.
  SceneTransition::Change(kReloadScene);
}

// A missing field counts as invalid input, so its button stays disabled and a click sends nothing.
bool TakeoverPanel::CheckInputField(const engine::InputField* inputField) {
  return inputField && CheckInput(inputField->GetText());
}

bool TakeoverPanel::CheckInput(std::string_view text) {
  // UTF-16 units: one per character, two for one beyond the basic plane (a four-byte sequence).
  int units = 0;
  // The bytes must be read as unsigned: as a negative char, a lead byte would fail the comparison
  // with 0xF0.
  for (unsigned char c : text) {
    // Continuation bytes are skipped, so a character is counted once, at its lead byte.
    if ((c & 0xC0) == 0x80) continue;
    units += c >= 0xF0 ? 2 : 1;
  }
  // Both limits are included. Four characters of four bytes count 4 x 2 = 8 units and pass; six of
  // three bytes count 6 and fail, though they take 18 bytes.
  return units >= kMinInput && units <= kMaxInput;
}

void TakeoverPanel::OpenNotice(std::string_view textKey, bool hideClose) {
  if (noticeText) noticeText->SetText(Localization::GetText(textKey));
  // Set at each notice, so a button hidden for one notice is back for the next.
  if (noticeCloseButton) noticeCloseButton->SetActive(!hideClose);
  ::Open(noticeDialog);
}
