// The clients of the ad network: a full-screen interstitial and a rewarded video, each of one unit.
// In simulation they make no network call and report at once, on the caller's thread.
#pragma once

#include <memory>
#include <mutex>
#include <string>
#include <string_view>

#include "ads/ad_client_base.h"

namespace platform::ads {
class Ad;
}

namespace Trevik::Ad {

class NetworkInterstitial final : public AdClientBase {
 public:
  NetworkInterstitial(std::string name, AdUnit adUnit, bool isTest);
  ~NetworkInterstitial() override;

  void Load(const AdEventHandle& adEvent) override;
  void Show() override;
  std::string_view ClassName() const override { return "NetworkInterstitial"; }

  const bool isTest;

 private:
  void HandleAdLoaded();
  void HandleFailedToReceiveAd(const std::string& message);
  void HandleAdOpened();
  void HandleAdFailedToShow(const std::string& message);
  void HandleAdClosed();
  void HandleAdLeavingApplication();
  void DestroyInterstitial();

  std::mutex interstitialMutex_;
  std::unique_ptr<platform::ads::Ad> interstitial_;
};

class NetworkVideo final : public AdClientBase {
 public:
  NetworkVideo(std::string name, AdUnit adUnit, bool isTest);
  ~NetworkVideo() override;

  void Load(const AdEventHandle& adEvent) override;
  void Show() override;
  std::string_view ClassName() const override { return "NetworkVideo"; }

  // A video's start, reported as its opening. The network reports no start of its own, so no event
  // leads here.
  void OnAdStarted();

  const bool isTest;

 private:
  void HandleRewardBasedVideoLoaded();
  void HandleRewardBasedVideoFailedToLoad(const std::string& message);
  void HandleRewardBasedVideoOpened();
  void HandleRewardedAdFailedToShow(const std::string& message);
  void HandleRewardBasedVideoRewarded();
  void HandleRewardBasedVideoClosed();

  std::mutex rewardedAdMutex_;
  std::unique_ptr<platform::ads::Ad> rewardedAd_;
};

// Always loaded; a show closes at once, with no opening and no reward.
class DummyAdClient final : public AdClientBase {
 public:
  using AdClientBase::AdClientBase;
  void Load(const AdEventHandle& adEvent) override;
  void Show() override;
  std::string_view ClassName() const override { return "DummyAdClient"; }
};

// The clients as the settings describe them under key ("ads.interstitial", "ads.video").
std::shared_ptr<NetworkInterstitial> InterstitialFromSettings(std::string_view key);
std::shared_ptr<NetworkVideo> VideoFromSettings(std::string_view key);

}  // namespace Trevik::Ad
