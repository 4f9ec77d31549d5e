/*
 * Turns the network's callbacks into client statuses and ad events. Load keeps the listener's
 * handle, marks the client Loading and gives a new platform ad handlers bound to a weak pointer;
 * Show puts that ad on screen. A handler that reports to the listener sets the status first, so
 * the listener finds the new state when it looks. Load and Show reach the ad pointer under the
 * client's mutex, because the network's thread may report meanwhile. Simulated clients call the
 * same handlers directly and never create an ad.
 */
#include "ads/network_clients.h"

#include <utility>

#include "engine/core/log.h"
#include "platform/ad_network.h"
#include "platform/settings.h"

namespace Trevik::Ad {
namespace {

// A network handler that reaches the client only while it lives: the network's thread may report
// after the client has gone.
template <class C, class... Args>
auto Bind(std::weak_ptr<AdClientBase> weak, void (C::*handler)(Args...)) {
  // The locked pointer keeps the client alive until the handler returns, even if its last other
  // owner lets go meanwhile. The cast needs weak to point at a C, which holds because each Load
  // binds its own class's handlers to itself.
  return [weak = std::move(weak), handler](Args... args) {
    if (auto client = weak.lock()) (static_cast<C*>(client.get())->*handler)(args...);
  };
}

// Each setting is the key plus a suffix: "ads.video" reads "ads.video.use_test", "ads.video.test"
// and so on.
AdUnit UnitFromSettings(std::string_view key) {
  std::string k(key);
  return AdUnit{platform::settings::Flag(k + ".use_test"), platform::settings::Text(k + ".test"),
                platform::settings::Text(k + ".android"), platform::settings::Text(k + ".ios")};
}

}  // namespace

// --- interstitial

NetworkInterstitial::NetworkInterstitial(std::string name, AdUnit adUnit, bool isTest)
    : AdClientBase(std::move(name), std::move(adUnit)), isTest(isTest) {}

// Defined here because the header only declares platform::ads::Ad, and unique_ptr needs the full
// type to delete it.
NetworkInterstitial::~NetworkInterstitial() = default;

void NetworkInterstitial::Load(const AdEventHandle& adEvent) {
  AdStatus status = adStatus();
  // A repeated call returns before SetAdEvent, so the handle given to the earlier load stays in
  // force.
  if (status == AdStatus::Loading || status == AdStatus::Loaded) return;
  SetAdEvent(adEvent);
  // Set before the request goes out; set later, it could overwrite a Loaded or FailedLoaded that
  // the network's thread had already reported.
  SetAdStatus(AdStatus::Loading);
  // The loaded event goes out before Load returns, so a caller must be ready for it by then.
  if (isTest) {
    HandleAdLoaded();
    return;
  }
  DestroyInterstitial();
  // This needs a client owned by a shared_ptr. For any other the weak pointer is empty and every
  // event would be dropped.
  auto weak = weak_from_this();
  auto ad = std::make_unique<platform::ads::Ad>(
      platform::ads::Format::Interstitial, adUnit.id(),
      platform::ads::Events{
          .loaded = Bind(weak, &NetworkInterstitial::HandleAdLoaded),
          .failedToLoad = Bind(weak, &NetworkInterstitial::HandleFailedToReceiveAd),
          .opening = Bind(weak, &NetworkInterstitial::HandleAdOpened),
          .failedToShow = Bind(weak, &NetworkInterstitial::HandleAdFailedToShow),
          .closed = Bind(weak, &NetworkInterstitial::HandleAdClosed),
          .leavingApplication = Bind(weak, &NetworkInterstitial::HandleAdLeavingApplication),
      });
  // Held across the ad's Load: a failure reported on the network's thread waits in
  // DestroyInterstitial and can't free the ad while this call is still using it.
  std::lock_guard lock(interstitialMutex_);
  interstitial_ = std::move(ad);
  interstitial_->Load();
}

void NetworkInterstitial::Show() {
  // Runs before the lock is taken, since HandleAdClosed destroys the ad under the same mutex, and
  // a std::mutex can't be locked twice by one thread.
  if (isTest) {
    HandleAdOpened();
    HandleAdClosed();
    return;
  }
  std::lock_guard lock(interstitialMutex_);
  if (!interstitial_) return;
  // On screen from now on, before the network's thread reports it open: a request made meanwhile
  // must find the card up and leave its request alone.
  SetAdStatus(AdStatus::Show);
  interstitial_->Show();
}

void NetworkInterstitial::DestroyInterstitial() {
  // Declared outside the locked block, so the ad's destructor runs after the mutex is released and
  // can't hold up or block another call.
  std::unique_ptr<platform::ads::Ad> old;
  {
    std::lock_guard lock(interstitialMutex_);
    old = std::move(interstitial_);
  }
}

void NetworkInterstitial::HandleAdLoaded() {
  engine::log::Info("HandleAdLoaded event received");
  SetAdStatus(AdStatus::Loaded);
  adEvent().OnAdLoaded(std::string(ClassName()));
}

void NetworkInterstitial::HandleFailedToReceiveAd(const std::string& message) {
  engine::log::Info("HandleFailedToReceiveAd event received with message: {}", message);
  // The ad goes before the event does: a listener that loads again at once would otherwise have
  // its new ad destroyed here.
  DestroyInterstitial();
  SetAdStatus(AdStatus::FailedLoaded);
  adEvent().OnAdFailedToLoad();
}

void NetworkInterstitial::HandleAdOpened() {
  engine::log::Info("HandleAdOpened event received");
  SetAdStatus(AdStatus::Show);
  adEvent().OnAdOpening();
}

// The network may refuse a show (another ad is up); the request that waits for the close must still
// end, so this is a failure like a failed load.
void NetworkInterstitial::HandleAdFailedToShow(const std::string& message) {
  engine::log::Info("HandleAdFailedToShow event received with message: {}", message);
  DestroyInterstitial();
  SetAdStatus(AdStatus::FailedLoaded);
  adEvent().OnAdFailedToLoad();
}

void NetworkInterstitial::HandleAdClosed() {
  engine::log::Info("HandleAdClosed event received");
  // As after a failure, the old ad is dropped and the status set before the listener hears of it,
  // because the listener may load the next ad from inside the event.
  DestroyInterstitial();
  SetAdStatus(AdStatus::Closed);
  adEvent().OnAdClosed();
}

// Leaving for another application changes neither the status nor the ad, and the listener isn't
// told.
void NetworkInterstitial::HandleAdLeavingApplication() {
  engine::log::Info("HandleAdLeavingApplication event received");
}

// --- rewarded video

NetworkVideo::NetworkVideo(std::string name, AdUnit adUnit, bool isTest)
    : AdClientBase(std::move(name), std::move(adUnit)), isTest(isTest) {}

NetworkVideo::~NetworkVideo() = default;

void NetworkVideo::Load(const AdEventHandle& adEvent) {
  AdStatus status = adStatus();
  if (status == AdStatus::Loading || status == AdStatus::Loaded) return;
  SetAdEvent(adEvent);
  SetAdStatus(AdStatus::Loading);
  if (isTest) {
    HandleRewardBasedVideoLoaded();
    return;
  }
  auto weak = weak_from_this();
  auto ad = std::make_unique<platform::ads::Ad>(
      platform::ads::Format::RewardedVideo, adUnit.id(),
      platform::ads::Events{
          .loaded = Bind(weak, &NetworkVideo::HandleRewardBasedVideoLoaded),
          .failedToLoad = Bind(weak, &NetworkVideo::HandleRewardBasedVideoFailedToLoad),
          .opening = Bind(weak, &NetworkVideo::HandleRewardBasedVideoOpened),
          .failedToShow = Bind(weak, &NetworkVideo::HandleRewardedAdFailedToShow),
          .earnedReward = Bind(weak, &NetworkVideo::HandleRewardBasedVideoRewarded),
          .closed = Bind(weak, &NetworkVideo::HandleRewardBasedVideoClosed),
      });
  // Declared before the lock, so it is destroyed after it: the replaced ad dies once the mutex is
  // free. The video's handlers don't drop their ad, so it stays until the next Load replaces it
  // here.
  std::unique_ptr<platform::ads::Ad> old;
  std::lock_guard lock(rewardedAdMutex_);
  old = std::exchange(rewardedAd_, std::move(ad));
  rewardedAd_->Load();
}

void NetworkVideo::Show() {
  if (isTest) {
    // The reward comes last, after the close, so a listener must still accept a reward for a video
    // that it has already seen closed.
    HandleRewardBasedVideoOpened();
    HandleRewardBasedVideoClosed();
    HandleRewardBasedVideoRewarded();
    return;
  }
  std::lock_guard lock(rewardedAdMutex_);
  if (rewardedAd_) rewardedAd_->Show();
}

void NetworkVideo::HandleRewardBasedVideoLoaded() {
  engine::log::Info("HandleRewardBasedVideoLoaded event received");
  SetAdStatus(AdStatus::Loaded);
  adEvent().OnAdLoaded(std::string(ClassName()));
}

void NetworkVideo::HandleRewardBasedVideoFailedToLoad(const std::string& message) {
  engine::log::Info("HandleRewardBasedVideoFailedToLoad event received with message: {}", message);
  SetAdStatus(AdStatus::FailedLoaded);
  adEvent().OnAdFailedToLoad();
}

void NetworkVideo::HandleRewardBasedVideoOpened() {
  engine::log::Info("HandleRewardBasedVideoOpened event received");
  SetAdStatus(AdStatus::Show);
  adEvent().OnAdOpening();
}

void NetworkVideo::OnAdStarted() {
  engine::log::Info("HandleRewardBasedVideoStarted event received");
  SetAdStatus(AdStatus::Show);
  adEvent().OnAdOpening();
}

void NetworkVideo::HandleRewardedAdFailedToShow(const std::string& message) {
  engine::log::Info("HandleRewardedAdFailedToShow event received with message: {}", message);
  SetAdStatus(AdStatus::FailedLoaded);
  adEvent().OnAdFailedToLoad();
}

void NetworkVideo::HandleRewardBasedVideoRewarded() {
  engine::log::Info("HandleRewardBasedVideoRewarded event received");
  // Names Show as the status to replace. A reward may follow the close, when the listener has
  // perhaps begun the next load, and that load's status must not be turned into Closed.
  ReplaceAdStatus(AdStatus::Show, AdStatus::Closed);
  adEvent().OnAdRewarded();
}

void NetworkVideo::HandleRewardBasedVideoClosed() {
  engine::log::Info("HandleRewardBasedVideoClosed event received");
  SetAdStatus(AdStatus::Closed);
  adEvent().OnAdClosed();
}

// --- dummy

void DummyAdClient::Load(const AdEventHandle& adEvent) {
  // No loaded event is sent; only the status tells that the client is ready.
  SetAdEvent(adEvent);
  SetAdStatus(AdStatus::Loaded);
}

void DummyAdClient::Show() {
  SetAdStatus(AdStatus::Closed);
  adEvent().OnAdClosed();
}

// --- from the settings

std::shared_ptr<NetworkInterstitial> InterstitialFromSettings(std::string_view key) {
  // The key doubles as the client's name. Two flags under it differ: ".use_test" picks the test
  // unit's id for a real request, while ".simulate" becomes isTest and avoids the network
  // altogether.
  std::string k(key);
  return std::make_shared<NetworkInterstitial>(k, UnitFromSettings(key),
                                               platform::settings::Flag(k + ".simulate"));
}

std::shared_ptr<NetworkVideo> VideoFromSettings(std::string_view key) {
  std::string k(key);
  return std::make_shared<NetworkVideo>(k, UnitFromSettings(key), platform::settings::Flag(k + ".simulate"));
}

}  // namespace Trevik::Ad
