/*
 * Opens the pause dialog and runs the action handed to Initialize; until one is set, a click does
 * nothing.
 */
#include "tools/test_play/pause_panel.h"

#include "frame/dialog.h"

namespace Orbelle::Tool::TestPlay {

void PausePanel::Open() {
  if (pauseDialog) pauseDialog->Open();
}

void PausePanel::ClickReturn() {
  if (endAction_) endAction_();
}

}  // namespace Orbelle::Tool::TestPlay
