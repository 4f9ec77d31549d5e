/*
 * Decides whether the prompt is due and stores the player's answer. IsDue reads two stored values
 * that the other methods write: the progress of the last showing, set by Open, and the rated flag,
 * set by Rate and No alike.
 */
#include "home/prompts/rate_dialog.h"

#include <string>

#include "data/master/mst_data.h"
#include "data/user/user_data.h"
#include "engine/core/log.h"
#include "frame/dialog_base.h"
#include "platform/open_url.h"
#include "server/general/server_config.h"

namespace {

void OpenStorePage() {
  std::string url = MstData::StoreURL();
  if (url.empty()) {
    engine::log::Warning("The settings name no store page to open");
    return;
  }
  platform::OpenUrl(url);
}

}  // namespace

bool RateDialog::IsDue(int puzzleProgress) {
  if (UserData::IsAppRated() || UserData::AppRateShowedStageId() == puzzleProgress) return false;
  int first = Orbelle::ServerConfig::RateDialogFirstOpenStageNum();
  int interval = Orbelle::ServerConfig::RateDialogInterval();
  if (puzzleProgress < first) return false;
  if (interval < 1) return puzzleProgress == first;
  // With a first stage of 10 and an interval of 5, progress 10, 15 and 20 leave no remainder,
  // while 12 leaves 2. The wider type keeps the subtraction from overflowing.
  return (static_cast<long long>(puzzleProgress) - first) % interval == 0;
}

bool RateDialog::IsOpened() const { return dialog && dialog->IsOpened(); }

void RateDialog::Open() {
  UserData::SetAppRateShowedStageId(UserData::PuzzleProgress());
  if (dialog) dialog->Open();
}

void RateDialog::Rate() {
  UserData::SetIsAppRated(true);
  if (dialog) dialog->Close();
  OpenStorePage();
}

void RateDialog::No() {
  UserData::SetIsAppRated(true);
  if (dialog) dialog->Close();
}

// Stores nothing, so the prompt returns at the next due progress, but not at this one, which Open
// has recorded.
void RateDialog::Later() {
  if (dialog) dialog->Close();
}
