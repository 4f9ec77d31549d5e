// The tab bar of the home scenes: Home, Shop, SNS and Help. A tab change opens the new tab in
// front, and closes the old one once the new one has finished opening; taps on the bar wait until
// the old tab has finished closing.
#pragma once

#include <array>
#include <functional>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "shop/purchase_manager.h"

class DialogBase;
class HomeManager;
class StageShortageDialog;
namespace engine {
class Button;
class Image;
class SpriteAtlas;
class Text;
}  // namespace engine

// The Help tab, which also shows who the player is to support: the public id and the version.
class HelpManager : public engine::Component {
 public:
  static constexpr const char* kNoId = "-";

  DialogBase* helpDialog = nullptr;
  engine::Text* publicIdText = nullptr;
  engine::Text* versionText = nullptr;

  void Start() override;
  void Open();
  void Close();
  void SetIdentity();
};

class HomeSceneManager : public engine::Component {
 public:
  enum class TabType { Home = 0, Shop = 1, SNS = 2, Help = 3 };

  // The first story step from which the social network can be opened.
  static constexpr int TutorialPostId = 3;

  // The tab bar of the scene that started last, while it lives.
  static HomeSceneManager* Instance();

  // A tab that another screen provides (the shop, the social network): its root is brought to the
  // front when it opens; its scene data binds the rest and raises OpenComplete and CloseComplete
  // at the end of its animations.
  struct Tab {
    engine::Node* root = nullptr;
    std::function<void()> open;
    std::function<void()> close;
  };

  HomeManager* home = nullptr;
  HelpManager* help = nullptr;
  Tab chat;
  Tab shop;
  // Opens the shop on a section, with or without the not-enough-coins notice; also how the Shop
  // tab opens (on Package, without it). Scrolls an open shop.
  std::function<void(ShopCategory category, bool coinShortage)> openShop;

  engine::Button* homeButton = nullptr;
  engine::Button* shopButton = nullptr;
  engine::Button* chatButton = nullptr;
  engine::Button* helpButton = nullptr;
  engine::SpriteAtlas* atlas = nullptr;
  // The pictures and names of the four buttons, in tab order; a button without a picture set here
  // shows its sprite on its own node.
  std::array<engine::Image*, 4> buttonImages{};
  std::array<engine::Text*, 4> buttonLabels{};
  engine::Color labelOnColor = engine::Color::White();
  engine::Color labelOffColor = engine::Color::Black();
  engine::Image* snsButtonImage = nullptr;
  StageShortageDialog* stageShortageDialog = nullptr;

  TabType NowTab() const { return nowTab_; }
  bool IsChanging() const { return isChanging_; }

  void Awake() override;
  void Start() override;

  void TapHomeButton();
  void TapShopButton();
  void TapSNSButton();
  void TapHelpButton();
  void OpenShop(ShopCategory category, bool coinShortage);
  void TapLifeAddButton();
  void TapCoinAddButton();

  // The new tab has finished opening: the old one closes.
  void OpenComplete();
  void ClosePrevTab(TabType prevTab);
  // The old tab has finished closing: the bar takes taps again.
  void CloseComplete();

  void SetButtonImage(TabType tab);
  void SetSNSButtonImage();
  // Whether the story has made the first post, which the social network needs.
  static bool IsSNSUnlocked();

 private:
  bool BeginChange(TabType tab);
  bool HasTab(TabType tab) const;
  void OpenTab(TabType tab, ShopCategory category, bool coinShortage);
  engine::Node* TabRoot(TabType tab) const;

  TabType nowTab_ = TabType::Home;
  TabType prevTab_ = TabType::Home;
  bool isChanging_ = false;
};
