// The common base of the two ad players: it hears the events of the clients it loads, holds the
// player's client list and picks a client for an ad spot by the run's advertising table.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "ads/ad_client_base.h"
#include "ads/ad_event.h"
#include "engine/core/component.h"

namespace Trevik::Ad {

class AdManager;

class AdInvoker : public engine::Component, public IAdEvent {
 public:
  AdInvoker() : receiver_(*this) {}
  ~AdInvoker() override;

  // The player's clients; a table entry's network is an index into this list. Scene data sets them.
  std::vector<std::shared_ptr<AdClientBase>> androidClients;
  std::vector<std::shared_ptr<AdClientBase>> iosClients;  // for the other phone family; not read here
  // The run's advertising table, none until start-up has built it. Scene data wires it.
  std::function<const AdManager*()> adManager;

  const std::vector<std::shared_ptr<AdClientBase>>& adClients() const { return androidClients; }

  // The client for one occasion of the spot, by one draw of the table; none for no ad.
  std::shared_ptr<AdClientBase> GetAdClient(int spot) const;
  // The same with a draw that gives a client whenever the spot has entries.
  std::shared_ptr<AdClientBase> ForceGetAdClient(int spot) const;
  // Whether an ad is to run for the spot now, by one draw.
  bool CheckDispAd(int spot) const;

  // Each logs one line; the players' own handlers call these first.
  void OnAdLoaded(const std::string& clientName) override;
  void OnAdFailedToLoad() override;
  void OnAdOpening() override;
  void OnAdClosed() override;
  void OnAdRewarded() override;

  // The player's class name, as its log lines begin.
  virtual std::string_view ClassName() const = 0;

 protected:
  // What the clients hold in place of this player.
  const AdEventHandle& receiver() const { return receiver_; }
  // Runs body on the main thread: at once when called there, else at the start of the next frame,
  // and then only while this player lives.
  void OnMainThread(std::function<void()> body);
  void OnDestroy() override;

 private:
  const AdManager* Manager() const;
  std::shared_ptr<AdClientBase> ClientOf(int type) const;

  AdEventHandle receiver_;
};

}  // namespace Trevik::Ad
