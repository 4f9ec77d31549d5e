/*
 * Fills the box from the server's list and sends claims for single presents, keeping the ids under
 * way in waiting_. A load passes the answer to present_claims::Settle and then to SuccessLoad,
 * which refills the rows by position. A claim goes from GetPresent into the detached Receive,
 * which clears the waiting mark through Received and, if the row can still be found, hands the
 * answer to SuccessGet. Since an answer replaces the whole list, a row's id can change while a
 * claim waits, so claims are tracked by id and not by row.
 */
#include "home/presents/present_manager.h"

#include <exception>
#include <stdexcept>

#include "data/user/user_data.h"
#include "engine/core/log.h"
#include "home/presents/present_claims.h"
#include "server/controllers/present_controller.h"
#include "server/network/url.h"
#include "ui/ui_utility.h"

void PresentManager::Start() { StartTask(LoadPresentList()); }

engine::Task<> PresentManager::LoadPresentList() {
  try {
    Orbelle::Controllers::PresentController controller(Url::Main());
    std::optional<PresentsMpo> answer = co_await controller.LoadPresents(UserData::GenerateId());
    if (answer && answer->presents) present_claims::Settle(*answer->presents);
    SuccessLoad(answer);
  } catch (const std::exception& e) {
    engine::log::Error("PresentManager.LoadPresentList : Failed PresentController.LoadPresents() {}",
                       e.what());
  }
}

void PresentManager::GetPresent(int id) {
  if (waiting_.contains(id)) return;
  PresentBase* row = RowOf(id);
  // A hidden row keeps the id it last showed, so finding a row is not enough to claim its present.
  if (!row || !row->node().ActiveSelf()) return;
  waiting_.insert(id);
  row->SetWaiting(true);
  present_claims::Open(id, row->item);
  // The item travels by value, so the good is still known after its row has been refilled or
  // destroyed.
  engine::Detach(Receive(this, id, row->item));
}

engine::Task<> PresentManager::Receive(engine::Ref<PresentManager> manager, int id, Item item) {
  std::optional<PresentsMpo> answer;
  std::string generateId = UserData::GenerateId();
  bool failed = false;
  try {
    Orbelle::Controllers::PresentController controller(Url::Main());
    answer = co_await controller.GetPresent(generateId, id);
  } catch (const std::exception& e) {
    engine::log::Error("PresentManager.GetPresent : Failed PresentController.GetPresent() {}", e.what());
    failed = true;
  }
  // An account loaded meanwhile is not the one that asked: the present is not its to have.
  if (UserData::GenerateId() != generateId) {
    present_claims::Drop(id);
    if (manager) manager->Received(id);
    co_return;
  }
  // The account is checked before this, so a failed call after a change of account is dropped
  // rather than marked as failed.
  if (failed) {
    present_claims::Fail(id);
    if (manager) manager->Received(id);
    co_return;
  }
  // Handed over: the good is the player's, whether or not the box is still on the screen.
  if (!manager || !manager->RowOf(id)) {
    present_claims::Grant(id, item);
    if (manager) manager->Received(id);
    co_return;
  }
  // The mark goes before the list is refilled, because SuccessLoad reads waiting_ for each row it
  // fills.
  manager->Received(id);
  try {
    manager->SuccessGet(answer, id);
  } catch (const std::exception& e) {
    engine::log::Error("PresentManager.GetPresent : Failed PresentController.GetPresent() {}", e.what());
  }
}

PresentBase* PresentManager::RowOf(int id) const {
  // The shown rows come first, so the first of an id is the one on the screen.
  for (PresentBase* row : presentList)
    if (row->id == id) return row;
  return nullptr;
}

void PresentManager::SuccessGet(const std::optional<PresentsMpo>& mpo, int id) {
  // The good is taken first: SuccessLoad refills the rows, after which this id may belong to no
  // row.
  if (PresentBase* row = RowOf(id)) row->ReflectItem();
  SuccessLoad(mpo);
}

void PresentManager::Received(int id) {
  waiting_.erase(id);
  for (PresentBase* row : presentList)
    if (row->id == id) row->SetWaiting(false);
}

void PresentManager::SuccessLoad(const std::optional<PresentsMpo>& mpo) {
  for (PresentBase* row : presentList) row->node().SetActive(false);
  if (!mpo || !mpo->presents) throw std::runtime_error("the answer holds no presents list");
  if (!presentBase) return;

  std::size_t count = 0;
  for (const auto& present : *mpo->presents) {
    if (!present) continue;
    std::vector<Item> goods = Item::Create(present->item_data);
    if (goods.empty() || !goods.front().CheckValid()) continue;
    const Item& good = goods.front();
    // Skipped presents take no position: of three presents whose second has no valid good, the
    // first and third fill rows 0 and 1. Rows from count on stay hidden.
    PresentBase* row = nullptr;
    if (count < presentList.size()) {
      row = presentList[count];
      row->node().SetActive(true);
    } else {
      row = UiUtility::Clone(presentBase, 1).front();
      presentList.push_back(row);
    }
    row->SetPresent(*present, good, atlas ? atlas->GetSprite(good.GetSpriteName(false)) : nullptr);
    // A reload during a claim may put the present in another row, so the mark is set again from
    // waiting_.
    row->SetWaiting(waiting_.contains(present->id));
    ++count;
  }
  UiUtility::SetActive(noticeIconList, count > 0);
  if (nothingObj) nothingObj->SetActive(count == 0);
  presentBase->node().SetActive(false);
}
