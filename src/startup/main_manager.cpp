/*
 * Brings the app up from launch to its first scene, on one root object that outlives scene
 * changes. Start makes the first instance the owner and detaches StartUp, which runs ads, user,
 * store and general settings one after another and then shows the release notice or changes scene.
 * A step that throws is logged and the next one follows. Settings, ad manager and user controller
 * live in function statics and not in the object, so they stay when the root goes.
 */
#include "startup/main_manager.h"

#include <atomic>
#include <chrono>
#include <exception>

#include "ads/ad_interstitial.h"
#include "ads/ad_manager.h"
#include "ads/ad_video.h"
#include "analytics/continuous_measurement.h"
#include "analytics/install_referrer.h"
#include "data/user/user_data.h"
#include "engine/core/clock.h"
#include "engine/core/format.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "home/update_dialog.h"
#include "platform/ad_network.h"
#include "platform/analytics_service.h"
#include "platform/device.h"
#include "server/controllers/user_controller.h"
#include "server/network/url.h"
#include "shop/purchase_manager.h"

using Trevik::Ad::AdManager;
using Trevik::Ad::AdType;
using Trevik::Ad::Mpo::AdInfoMpo;

engine::Ref<MainManager> MainManager::instance_;

namespace {

constexpr int kReleaseNoticeRow = 1;
constexpr int kLanguageJapanese = 0;

// Built at first use, so SetSettings can be called before a MainManager exists.
MainManager::Settings& TheSettings() {
  static MainManager::Settings settings;
  return settings;
}

std::unique_ptr<AdManager>& TheAd() {
  static std::unique_ptr<AdManager> ad;
  return ad;
}

std::unique_ptr<Orbelle::Controllers::UserController>& TheUser() {
  static std::unique_ptr<Orbelle::Controllers::UserController> user;
  return user;
}

AdInfoMpo Entry(int spot, AdType type, int percent) {
  return AdInfoMpo(spot, static_cast<int>(type), percent);
}

// Logs the failure of a step with its full text; the sequence goes on with the next.
template <class Step>
engine::Task<> Guarded(Step step) {
  try {
    // A throw ends the rest of that step only: a failed registration skips the referrer and the
    // analytics, and the store step still follows.
    co_await step;
  } catch (const std::exception& e) {
    engine::log::Error("{}", e.what());
  }
}

}  // namespace

MainManager::MainManager() : generalManager(std::make_shared<Orbelle::GeneralManager>()) {}
MainManager::~MainManager() = default;

void MainManager::SetSettings(Settings settings) { TheSettings() = std::move(settings); }
const MainManager::Settings& MainManager::StartupSettings() { return TheSettings(); }

const AdManager* MainManager::Ad() { return TheAd().get(); }
// Replacing the manager destroys the old one, and pointers that Ad() gave out before then dangle.
// Ad() is null until a manager has been set.
void MainManager::SetAd(std::unique_ptr<AdManager> ad) { TheAd() = std::move(ad); }
Orbelle::Controllers::UserController* MainManager::User() { return TheUser().get(); }
void MainManager::SetUser(std::unique_ptr<Orbelle::Controllers::UserController> user) {
  TheUser() = std::move(user);
}

std::vector<AdInfoMpo> MainManager::DefaultAdInfoes() {
  // Each row is a Network one with a nonzero percent, so while these defaults are in force
  // InitializeAd waits for the network.
  return {Entry(1, AdType::Network, 40), Entry(2, AdType::Network, 100), Entry(3, AdType::Network, 40)};
}

void MainManager::Start() {
  // A second root removes itself and starts nothing.
  if (instance_ && instance_.get() != this) {
    node().Destroy();
    return;
  }
  instance_ = this;
  node().DontDestroyOnLoad();
  engine::Detach(StartUp(engine::Ref<MainManager>(this)));
}

void MainManager::Update() {
  // Checked because a second root could still get an update before it is gone, and would advance
  // the time twice.
  if (instance_.get() == this) UserData::Update(engine::Time::DeltaTime());
}

engine::Task<> MainManager::StartUp(engine::Ref<MainManager> self) {
  co_await Guarded(InitializeAd(self));
  // Any wait may outlast the root, so self is tested again after each one before it is used.
  if (!self) co_return;
  co_await Guarded(InitializeUser(self));
  if (!self) co_return;
  if (PurchaseManager* purchase = self->purchaseManager) co_await Guarded(purchase->Initialize());
  if (!self) co_return;
  {
    // Kept by this frame, so that the settings outlive the wait whatever becomes of the root.
    auto general = self->generalManager;
    co_await Guarded(general->GetGeneral());
  }
  if (!self) co_return;

  // Points into the list held by generalManager; it is read before any further wait.
  const Orbelle::Api::ServerShared::General::GeneralDto* release = nullptr;
  for (const auto& row : self->generalManager->GeneralList())
    if (row && row->id == kReleaseNoticeRow) {
      release = &*row;
      break;
    }
  if (release && self->updateDialog) {
    // string2 is the text for language 0, string3 for every other.
    const std::string& message =
        UserData::Language() == kLanguageJapanese ? release->string2 : release->string3;
    self->updateDialog->CheckUpdate(release->string1, message, release->int1 == 1, [self] {
      if (self) self->SceneChange();
    });
  } else {
    self->SceneChange();
  }
}

engine::Task<> MainManager::InitializeAd(engine::Ref<MainManager> self) {
  SetAd(std::make_unique<AdManager>(Url::Main(), DefaultAdInfoes(), kAdCacheKey));
  // Caught here and not left to Guarded, so that the network is still initialised when the ad list
  // fails to load.
  try {
    co_await TheAd()->LoadAd();
  } catch (const std::exception&) {
    engine::log::Error("MainManager.InitializeAd : Failed Ad.LoadAd()");
  }

  // The network reports its start on a thread of its own; this wait reads the flag once a frame.
  auto waiting = std::make_shared<std::atomic<bool>>(false);
  // Raised before Initialize is called: a start reported at once would otherwise be overwritten,
  // and the wait would run to the deadline. Without a Network row of nonzero percent the flag
  // stays false and there is no wait.
  if (const auto& rows = Ad()->AdInfoMpoes().AdInfoes)
    for (const auto& row : *rows)
      if (row && row->type == static_cast<int>(AdType::Network) && row->percent != 0) waiting->store(true);
  platform::ads::Initialize([waiting](const std::vector<platform::ads::AdapterStatus>& adapters) {
    for (const auto& adapter : adapters)
      engine::log::Info("Adapter: {} {}", adapter.name, adapter.ready ? "is initialized." : "not ready.");
    waiting->store(false);
  });
  // Reaching the deadline is logged and the step goes on. The callback can still come later, and
  // its own share of the flag keeps that write valid after this coroutine has ended.
  auto deadline = engine::clock::Now() + std::chrono::seconds(kAdInitializeSeconds);
  while (waiting->load()) {
    co_await engine::NextFrame();
    if (deadline <= engine::clock::Now()) {
      engine::log::Error("{}", engine::Format("広告の初期化が{0}秒以内に終わりませんでした。",
                                              {std::int64_t{kAdInitializeSeconds}}));
      break;
    }
  }
  if (!self) co_return;
  if (self->adInterstitial) self->adInterstitial->Initialize();
  if (self->adVideo) self->adVideo->Initialize();
}

engine::Task<> MainManager::InitializeUser(engine::Ref<MainManager> self) {
  SetUser(std::make_unique<Orbelle::Controllers::UserController>(Url::Main()));
  auto* user = User();
  if (UserData::GenerateId().empty()) {
    // An answer that names no player fails here, so the referrer is never reported without an id.
    auto registered = co_await user->Register(platform::device::LanguageName(),
                                              platform::device::AppVersion(), platform::device::Model());
    // Stored before the referrer is asked for, so a failure there does not lose the ids.
    UserData::SetGenerateId(registered->generate_id);
    UserData::SetPublicId(registered->public_id);
    Trevik::InstallReferrer::InstallReferrerManager referrers(Url::Main());
    auto referrer = co_await referrers.GetInstallReferrer(kInstallReferrerSeconds);
    if (referrer.referrer && !referrer.referrer->empty())
      co_await referrers.InsertInstallReferrer(UserData::GenerateId(), *referrer.referrer, referrer.clickTime,
                                               referrer.installBeginTime);
  } else {
    // A login answer that names no player fails here and ends the step: no analytics in this run.
    auto answer = co_await user->Login(UserData::GenerateId(), platform::device::AppVersion(),
                                       platform::device::Model(), UserData::GetSaveData());
    if (answer->save_data) {
      // The save is taken over first and the restore confirmed only then, so a failure in between
      // leaves it unconfirmed.
      UserData::SetSaveData(answer->save_data);
      co_await user->FinishRestore(UserData::GenerateId());
    }
  }
  if (!self) co_return;
  if (std::string id = UserData::GenerateId(); !id.empty()) co_await InitializeAnalytics(id);
}

engine::Task<> MainManager::InitializeAnalytics(std::string userId) {
  namespace analytics = platform::analytics;
  auto status = analytics::CheckDependencies();
  if (status != analytics::DependencyStatus::Available) {
    engine::log::Error("Could not resolve all analytics dependencies: {}",
                       analytics::DependencyStatusName(status));
    co_return;
  }
  // The user property and id are set before the login event is logged.
  analytics::SetCollectionEnabled(true);
  analytics::SetUserProperty(analytics::kSignUpMethodProperty, kSignUpMethod);
  analytics::SetUserId(userId);
  analytics::LogEvent(analytics::kLoginEvent);
  Orbelle::Analytics::ContinuousMeasurement::FromHours(kRetentionNextHours, kRetentionPeriodHours,
                                                       kRetentionEvent, std::nullopt)
      .Measure();
}

void MainManager::SceneChange() {
  const std::string& chosen = StartupSettings().firstScene;
  // A configured scene wins; without one, progress 0 opens the game scene and any other value the
  // home scene.
  std::string scene = !chosen.empty() ? chosen : UserData::PuzzleProgress() != 0 ? kHomeScene : kGameScene;
  engine::log::Info("MainManager.SceneChange : {}", scene);
  if (!engine::scenes::Load(scene)) engine::log::Error("The first scene '{}' is missing", scene);
}
