// The root of the boot scene and the start of the run: it prepares the ads, the player, the shop
// catalogue and the server's settings, checks the version, and opens the first scene. It lives for
// the whole run, and every frame passes the frame time to the player's state.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "frame/scene_names.h"
#include "server/ad/ad_info_mpo.h"
#include "server/general/general_manager.h"

class AdInterstitial;
class AdVideo;
class PurchaseManager;
class UpdateDialog;
namespace Trevik::Ad {
class AdManager;
}
namespace Orbelle::Controllers {
class UserController;
}

class MainManager : public engine::Component {
 public:
  // What the app tells start-up from its options.
  struct Settings {
    std::string firstScene;  // opened after start-up in place of the game when set
    bool debug = false;      // the developer buttons show
  };

  static constexpr const char* kAdCacheKey = "NRKJ2wHO95Kw1OQ2ipcktWpPluBIPS8h";
  static constexpr int kAdInitializeSeconds = 60;
  static constexpr float kInstallReferrerSeconds = 3;
  static constexpr const char* kRetentionEvent = "Login_8_24";
  static constexpr int kRetentionNextHours = 8;
  static constexpr int kRetentionPeriodHours = 24;
  static constexpr const char* kSignUpMethod = "Platform";

  MainManager();
  ~MainManager() override;

  static void SetSettings(Settings settings);
  static const Settings& StartupSettings();

  // The one live root; none until the first has started.
  static MainManager* instance() { return instance_.get(); }
  // The run's advertising table; none until start-up has built it, and for the run when it could not.
  static const Trevik::Ad::AdManager* Ad();
  static void SetAd(std::unique_ptr<Trevik::Ad::AdManager> ad);
  // The player's server calls, made at the start of the player step.
  static Orbelle::Controllers::UserController* User();
  static void SetUser(std::unique_ptr<Orbelle::Controllers::UserController> user);

  // The built-in table: interstitials after 40 % of clears and failures, a video whenever asked.
  static std::vector<Trevik::Ad::Mpo::AdInfoMpo> DefaultAdInfoes();

  // Set by scene data.
  AdInterstitial* adInterstitial = nullptr;
  AdVideo* adVideo = nullptr;
  PurchaseManager* purchaseManager = nullptr;
  UpdateDialog* updateDialog = nullptr;
  std::shared_ptr<Orbelle::GeneralManager> generalManager;

  void Start() override;
  void Update() override;

  // The steps, each run once by the start-up sequence. They hold the root only by Ref, and stop
  // where it is gone.
  static engine::Task<> InitializeAd(engine::Ref<MainManager> self);
  static engine::Task<> InitializeUser(engine::Ref<MainManager> self);
  static engine::Task<> InitializeAnalytics(std::string userId);
  // The first scene: Home once the player has progress, else the first stage.
  void SceneChange();

 private:
  static engine::Task<> StartUp(engine::Ref<MainManager> self);
  static engine::Ref<MainManager> instance_;
};
