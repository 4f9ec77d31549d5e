/*
 * The mute flags live in SoundManager::Mute; each toggle flips one there and ShowSwitches then
 * reads both back, so the faces follow the stored state. Quitting takes two steps: GameEndButton
 * opens the warning, and ClickDesicionEnd runs endAction.
 */
#include "game/pause_dialog.h"

#include "engine/core/node.h"
#include "frame/dialog.h"
#include "frame/sound_manager.h"

namespace {

// With both nodes set, exactly one face is active, picked by the flag.
void ShowFaces(engine::Node* on, engine::Node* off, bool muted) {
  if (on) on->SetActive(!muted);
  if (off) off->SetActive(muted);
}

}  // namespace

void PauseDialog::Open() {
  ShowSwitches();
  if (pauseDialog) pauseDialog->Open();
}

void PauseDialog::ShowSwitches() {
  ShowFaces(bgmOnObject, bgmOffObject, SoundManager::Mute::Bgm());
  ShowFaces(seOnObject, seOffObject, SoundManager::Mute::Se());
}

void PauseDialog::TapBGMToggle() {
  SoundManager::Mute::SetBgm(!SoundManager::Mute::Bgm());
  ShowSwitches();
}

void PauseDialog::TapSEToggle() {
  SoundManager::Mute::SetSe(!SoundManager::Mute::Se());
  ShowSwitches();
}

void PauseDialog::GameEndButton() {
  if (lifeLosCheckDialog) lifeLosCheckDialog->Open();
}

void PauseDialog::ClickDesicionEnd() {
  if (endAction) endAction();
}
