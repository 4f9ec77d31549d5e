// Moving the game to another device: on the old one the player registers a password and is given a
// transfer id; on the new one the id and the password bring the account's ids and save, and the
// home scene starts again. A player with a transfer id can also change its password.
//
// What the server hands over (a transfer id, an account) is stored even when the player has left
// the panel in the meantime; an account's save and ids are stored in one commit.
#pragma once

#include <string>
#include <string_view>

#include "engine/controls/button.h"
#include "engine/controls/input_field.h"
#include "engine/core/component.h"
#include "engine/text/text.h"
#include "frame/dialog_base.h"
#include "frame/scene_names.h"

class TakeoverPanel : public engine::Component {
 public:
  // A password (and a transfer id) is this many UTF-16 units long.
  static constexpr int kMinInput = 8;
  static constexpr int kMaxInput = 16;
  // Seconds that the notice of a finished load stays before the home scene starts again.
  static constexpr float kReloadDelay = 3;
  static constexpr const char* kReloadScene = kHomeScene;
  // Shown for the public id before the server has given one.
  static constexpr const char* kNoPublicId = "-";

  // Notices.
  static constexpr const char* kRegisterFailed = "69";
  static constexpr const char* kChangeFailed = "144";
  static constexpr const char* kChanged = "145";
  static constexpr const char* kLoadFailed = "146";
  static constexpr const char* kLoaded = "147";

  // Set by scene data.
  DialogBase* modeDialog = nullptr;
  engine::Node* registerModeButton = nullptr;
  engine::Node* changePasswordModeButton = nullptr;

  DialogBase* registerDialog = nullptr;
  engine::InputField* passwordInputField = nullptr;
  engine::Button* registerButton = nullptr;

  DialogBase* changePasswordDialog = nullptr;
  engine::Text* takeoverIdCheckText = nullptr;
  engine::InputField* oldPasswordInputField = nullptr;
  engine::InputField* newPasswordInputField = nullptr;
  engine::Button* changePasswordButton = nullptr;

  DialogBase* loadDialog = nullptr;
  engine::InputField* loadTakeoverIdInputField = nullptr;
  engine::InputField* loadPasswordInputField = nullptr;
  engine::Button* loadButton = nullptr;

  DialogBase* registerCompleteDialog = nullptr;
  engine::Text* takeoverIdText = nullptr;
  engine::Text* passwordText = nullptr;

  DialogBase* noticeDialog = nullptr;
  engine::Text* noticeText = nullptr;
  engine::Node* noticeCloseButton = nullptr;

  // The player's public id, shown on the mode dialog; may be absent.
  engine::Text* publicIdText = nullptr;

  void Open();
  void OpenRegister();
  void UpdateRegister();
  void ClickRegister();
  void OpenChangePassword();
  void UpdateChangePassword();
  void ClickChangePassword();
  void OpenLoad();
  void UpdateLoad();
  void ClickLoad();
  // The password shown once after a registration is not kept on the screen.
  void ForgetShownPassword();

  static bool CheckInputField(const engine::InputField* inputField);
  static bool CheckInput(std::string_view text);
  void OpenNotice(std::string_view textKey, bool hideClose = false);

 private:
  static engine::Task<> RegisterFlow(engine::Ref<TakeoverPanel> self, std::string generateId,
                                     std::string password, std::string saveData);
  static engine::Task<> ChangePasswordFlow(engine::Ref<TakeoverPanel> self, std::string generateId,
                                           std::string takeoverId, std::string oldPassword,
                                           std::string newPassword, std::string saveData);
  static engine::Task<> LoadFlow(engine::Ref<TakeoverPanel> self, std::string generateId,
                                 std::string takeoverId, std::string password);
};
