/*
 * Connects a player with its clients and the advertising table: a spot is turned into a type by
 * one draw, and the type indexes androidClients. Client events can arrive on another thread, so
 * handlers that change player state pass their work through OnMainThread. Destruction and
 * OnDestroy both detach the receiver handle.
 */
#include "ads/ad_invoker.h"

#include "ads/ad_manager.h"
#include "engine/core/log.h"
#include "engine/core/task.h"

namespace Trevik::Ad {

AdInvoker::~AdInvoker() { receiver_.Detach(); }

void AdInvoker::OnDestroy() { receiver_.Detach(); }

const AdManager* AdInvoker::Manager() const { return adManager ? adManager() : nullptr; }

std::shared_ptr<AdClientBase> AdInvoker::ClientOf(int type) const {
  // With two clients, types 0 and 1 give a client, while -1 (no ad) and 2 give null.
  if (type < 0 || static_cast<std::size_t>(type) >= androidClients.size()) return nullptr;
  return androidClients[static_cast<std::size_t>(type)];
}

std::shared_ptr<AdClientBase> AdInvoker::GetAdClient(int spot) const {
  const AdManager* manager = Manager();
  if (!manager) return nullptr;
  return ClientOf(manager->GetAdType(spot));
}

std::shared_ptr<AdClientBase> AdInvoker::ForceGetAdClient(int spot) const {
  const AdManager* manager = Manager();
  if (!manager) return nullptr;
  return ClientOf(manager->ForceGetAdType(spot));
}

bool AdInvoker::CheckDispAd(int spot) const {
  const AdManager* manager = Manager();
  if (!manager) return false;
  // This is a draw of its own, so a later GetAdClient for the same spot may come out differently.
  int type = manager->GetAdType(spot);
  return type >= 0 && !androidClients.empty() && androidClients.front() != nullptr;
}

void AdInvoker::OnAdLoaded(const std::string& clientName) {
  engine::log::Info("{} : OnAdLoaded {}", ClassName(), clientName);
}
void AdInvoker::OnAdFailedToLoad() { engine::log::Info("{} : OnAdFailedToLoad", ClassName()); }
void AdInvoker::OnAdOpening() { engine::log::Info("{} : OnAdOpening", ClassName()); }
void AdInvoker::OnAdClosed() { engine::log::Info("{} : OnAdClosed", ClassName()); }
void AdInvoker::OnAdRewarded() { engine::log::Info("{} : OnAdRewarded", ClassName()); }

void AdInvoker::OnMainThread(std::function<void()> body) {
  if (engine::IsMainThread()) {
    body();
    return;
  }
  // Called through the receiver handle, which keeps this player alive for the length of the call.
  engine::Ref<AdInvoker> self(this);
  // The reference is tested when the posted body runs, because the player can be destroyed before
  // the next frame.
  engine::PostToMain([self, body = std::move(body)] {
    if (self) body();
  });
}

}  // namespace Trevik::Ad
