/*
 * Shows the player's settings and changes them tap by tap. A tap writes the new value to its store
 * and then redraws the control by reading that store again, so the dialog keeps no copy that could
 * differ. Open redraws the controls before the dialog appears.
 */
#include "home/support/setting_dialog.h"

#include "data/user/user_data.h"
#include "engine/text/text.h"
#include "frame/dialog_base.h"
#include "frame/localization.h"
#include "frame/sound_manager.h"

namespace {

void Show(const SettingDialog::Switch& pair, bool on) {
  if (pair[0]) pair[0]->SetActive(on);
  if (pair[1]) pair[1]->SetActive(!on);
}

}  // namespace

void SettingDialog::Open() {
  SetBGMButton();
  SetSEButton();
  SetNotificationButton();
  SetTileDesignText();
  if (dialog) dialog->Open();
}

void SettingDialog::TapBGM() {
  SoundManager::Mute::SetBgm(!SoundManager::Mute::Bgm());
  SetBGMButton();
}

void SettingDialog::TapSE() {
  SoundManager::Mute::SetSe(!SoundManager::Mute::Se());
  SetSEButton();
}

void SettingDialog::TapNotification() {
  UserData::SetNotice(!UserData::Notice());
  SetNotificationButton();
}

void SettingDialog::TapLanguage() {
  int count = static_cast<int>(Localization::Languages().size());
  // With 3 languages, a stored 1 gives 2 and a stored 2 gives 3, which wraps to 0. A negative
  // result also becomes 0, so a bad stored value ends at the first language.
  int next = UserData::Language() + 1;
  if (next >= count || next < 0) next = 0;
  UserData::SetLanguage(next);
  Localization::Initialize(next);
  SetTileDesignText();
}

void SettingDialog::TapTileDesign() {
  // Any value but 0 goes to 0, so one tap also leads an unknown design back to a known one.
  UserData::SetTileDesign(UserData::TileDesign() == 0 ? 1 : 0);
  SetTileDesignText();
}

// The store holds "muted" while the switch shows "on", hence the negation here and for sound
// effects; the reminder setting is already stored as "on".
void SettingDialog::SetBGMButton() { Show(BGMSwitch, !SoundManager::Mute::Bgm()); }
void SettingDialog::SetSEButton() { Show(SESwitch, !SoundManager::Mute::Se()); }
void SettingDialog::SetNotificationButton() { Show(NotificationSwitch, UserData::Notice()); }

void SettingDialog::SetTileDesignText() {
  if (!tileDesignText) return;
  switch (UserData::TileDesign()) {
    case 0:
      Localization::SetLocalizationText(kGardenDesignKey, *tileDesignText);
      return;
    case 1:
      Localization::SetLocalizationText(kSeasideDesignKey, *tileDesignText);
      return;
    default:
      tileDesignText->SetText("");
  }
}
