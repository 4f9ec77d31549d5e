/*
 * Plays a chest's opening and then pays out its good. Open hides the old result and starts
 * AnimColoutine, which shows the animation for kOpeningTime and calls AnimEnd. AnimEnd raises the
 * stored chest count, adds the good, fills the result frame and refreshes the Home tab.
 */
#include "home/rewards/treasure_chest_dialog.h"

#include <vector>

#include "data/goods/item.h"
#include "data/master/mst_data.h"
#include "data/shared/shared_enums.h"
#include "data/user/user_data.h"
#include "engine/core/format.h"
#include "engine/core/log.h"
#include "engine/draw/image.h"
#include "engine/motion/animator.h"
#include "engine/text/text.h"
#include "frame/dialog_base.h"
#include "frame/sound_manager.h"
#include "home/scene/home_manager.h"
#include "platform/preference_store.h"
#include "server/reports/server_reports.h"

using Orbelle::Api::ServerShared::Data::CoinType;

void TreasureChestDialog::Open() {
  if (getFrame) getFrame->SetActive(false);
  if (dialog) dialog->Open();
  // Scene data puts this on the dialog's own object: leaving before the end collects nothing.
  StartRoutine(AnimColoutine());
}

engine::Task<> TreasureChestDialog::AnimColoutine() {
  SoundManager::PlaySe(kOpenSound);
  if (treasureAnim) treasureAnim->node().SetActive(true);
  co_await engine::Seconds(kOpeningTime);
  if (treasureAnim) treasureAnim->node().SetActive(false);
  AnimEnd();
}

void TreasureChestDialog::AnimEnd() {
  std::vector<Item> goods;
  {
    // The count and its good are one change: a kill between them must neither lose the good nor
    // pay the chest twice.
    platform::PreferenceStore::Scope together;
    // The raised count is also the id of the chest being opened: with 4 collected it becomes 5,
    // and the next line looks up chest 5.
    UserData::SetCollectTreasure(UserData::CollectTreasure() + 1);
    if (const MstTreasure* treasure = MstData::GetTreasure(UserData::CollectTreasure()))
      goods = Item::Create(treasure->ItemData);
    // Only the first good of the row is paid, and it is the one shown and reported below.
    if (!goods.empty()) UserData::AddItem(goods.front());
  }
  // A chest without a good remains counted, so the next opening moves on to the following chest.
  if (goods.empty()) {
    engine::log::Error("TreasureChestDialog.AnimEnd : chest {} holds no good", UserData::CollectTreasure());
  } else {
    const Item& good = goods.front();
    if (itemIcon) itemIcon->SetSprite(good.GetSpriteName(true));
    // These two life categories show no amount; any other good does, so a volume of 3 reads ×3.
    if (volumeText)
      volumeText->SetText(good.category == ItemCategory::MaxLife ||
                                  good.category == ItemCategory::UnlimitedLife
                              ? ""
                              : engine::Format("×{0}", {good.volume}));
  }
  if (getFrame) getFrame->SetActive(true);
  // Runs after the count has risen, so the chest button shows the way to the next chest.
  if (HomeManager* home = HomeManager::Instance()) home->ApplyUserData();
  if (!goods.empty() && goods.front().category == ItemCategory::Coin)
    server_reports::SendHistory(server_reports::CoinHistory(CoinType::TreasureChest, goods.front().volume),
                                "");
}
