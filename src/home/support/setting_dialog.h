// The settings: music, sound effects and come-back reminders on or off, the language, and the
// design of the tile faces.
#pragma once

#include <array>

#include "engine/core/component.h"

class DialogBase;
namespace engine {
class Text;
}

class SettingDialog : public engine::Component {
 public:
  static constexpr const char* kGardenDesignKey = "131";
  static constexpr const char* kSeasideDesignKey = "103";

  // A switch is two nodes: [0] shown while on, [1] while off.
  using Switch = std::array<engine::Node*, 2>;

  DialogBase* dialog = nullptr;
  Switch BGMSwitch{};
  Switch SESwitch{};
  Switch NotificationSwitch{};
  engine::Text* tileDesignText = nullptr;

  void Open();

  void TapBGM();
  void TapSE();
  // Off only stops reminders from being set; those already set stay until the game returns.
  void TapNotification();
  // The next language of the text table, after the last one the first again; every text on the
  // screen follows at once.
  void TapLanguage();
  // The next stage deals its faces in the chosen design.
  void TapTileDesign();

  void SetBGMButton();
  void SetSEButton();
  void SetNotificationButton();
  void SetTileDesignText();
};
