/*
 * Trades a watched video for coins and keeps the remaining count on screen. A tap starts the video
 * behind the loading overlay, and the reward callback goes through GrantFreeCoin, which checks the
 * count, stores the reward and reports it. The dialog is refreshed only when that succeeds.
 */
#include "shop/coins/free_coin_dialog.h"

#include <cstdint>

#include "data/user/counts.h"
#include "data/user/user_data.h"
#include "engine/controls/button.h"
#include "engine/core/format.h"
#include "engine/text/text.h"
#include "frame/dialog.h"
#include "frame/loading_effect.h"
#include "frame/localization.h"
#include "platform/preference_store.h"
#include "server/reports/server_reports.h"

using Orbelle::Api::ServerShared::Data::CoinType;
using Orbelle::Api::ServerShared::Data::RewardType;

void FreeCoinDialog::Open() {
  ShowCount();
  if (dialog) dialog->Open();
}

void FreeCoinDialog::ShowCount() {
  int left = UserData::FreeCoinCount();
  if (limitNumText)
    limitNumText->SetText(engine::Format(Localization::GetText("138"), {static_cast<std::int64_t>(left)}));
  if (videoButton) videoButton->SetInteractable(left > 0);
}

void FreeCoinDialog::TapVideoShowButton() {
  if (video_.Playing() || UserData::FreeCoinCount() <= 0) return;
  LoadingEffect::LoadingShow();
  // The last callback captures nothing, so the reward it grants does not depend on this dialog.
  video_.Show([this] { FinishVideo(); }, [this] { GetFreeCoin(); }, [] { GrantFreeCoin(); });
}

void FreeCoinDialog::FinishVideo() { LoadingEffect::LoadingClose(); }

bool FreeCoinDialog::GrantFreeCoin() {
  // The count is read again because it may have run out while the video played.
  if (UserData::FreeCoinCount() <= 0) return false;
  {
    // Coins and count change in one commit: 100 coins with 3 videos left become 105 and 2.
    // CoinHistory reads the balance, so it must come afterwards.
    platform::PreferenceStore::Scope commit;
    UserData::SetCoin(counts::Add(UserData::Coin(), kCoinsPerVideo));
    UserData::SetFreeCoinCount(UserData::FreeCoinCount() - 1);
  }
  server_reports::SendHistory(server_reports::CoinHistory(CoinType::FreeCoin, kCoinsPerVideo),
                              server_reports::RewardHistory(RewardType::FreeCoin));
  return true;
}

void FreeCoinDialog::GetFreeCoin() {
  if (!GrantFreeCoin()) return;
  if (applyUserData) applyUserData();
  ShowCount();
  if (bonusGetDialog) bonusGetDialog->Open();
}

void FreeCoinDialog::CloseAll() {
  if (bonusGetDialog) bonusGetDialog->Close();
  if (dialog) dialog->Close();
}
