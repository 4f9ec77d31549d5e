/*
 * Drives the tab bar as a small state machine. A tap goes through BeginChange, which notes the old
 * and new tab and locks the bar, and then OpenTab, which raises the new tab's root and opens it.
 * The new tab later raises OpenComplete, which closes the old one, and the old one raises
 * CloseComplete, which unlocks the bar. Both signals have to arrive in that order, since a change
 * is refused for as long as the lock is held.
 */
#include "home/scene/home_scene_manager.h"

#include "data/master/mst_data.h"
#include "data/user/user_data.h"
#include "engine/controls/button.h"
#include "engine/core/log.h"
#include "engine/draw/image.h"
#include "engine/draw/sprite.h"
#include "engine/text/text.h"
#include "frame/dialog_base.h"
#include "frame/sound_manager.h"
#include "home/prompts/stage_shortage_dialog.h"
#include "home/scene/home_manager.h"
#include "platform/device.h"

namespace {

// Held in a function-local static, so it is built on first use whatever the order of static
// initialisation. It is empty until the first Awake, so callers of Instance must be ready for
// null.
engine::Ref<HomeSceneManager>& Registered() {
  static engine::Ref<HomeSceneManager> instance;
  return instance;
}

constexpr const char* kMusic = "bgm_1";
// The social network's button is tinted grey while it is locked.
constexpr engine::Color kLockedTint{0.5f, 0.5f, 0.5f, 1};

struct TabSprites {
  const char* off;
  const char* on;
};
// Indexed by the numeric value of TabType, so the rows must keep the order Home, Shop, SNS, Help.
constexpr TabSprites kTabSprites[] = {{"bt_home_off", "bt_home_on"},
                                      {"bt_shop_off", "bt_shop_on"},
                                      {"bt_sns_off", "bt_sns_on"},
                                      {"bt_help_off", "bt_help_on"}};

}  // namespace

void HelpManager::Start() { SetIdentity(); }

void HelpManager::Open() {
  SetIdentity();
  if (helpDialog) helpDialog->Open();
}

// Runs at Start and again at each Open, so an id that arrives after the scene has started still
// shows up. An empty id is shown as kNoId.
void HelpManager::SetIdentity() {
  std::string id = UserData::PublicId();
  if (publicIdText) publicIdText->SetText(id.empty() ? kNoId : id);
  if (versionText) versionText->SetText(platform::device::AppVersion());
}

void HelpManager::Close() {
  if (helpDialog) helpDialog->Close();
}

HomeSceneManager* HomeSceneManager::Instance() { return Registered().get(); }

void HomeSceneManager::Awake() { Registered() = this; }

void HomeSceneManager::Start() {
  SoundManager::PlayBgm(kMusic);
  SetSNSButtonImage();
  SetButtonImage(nowTab_);
}

// Compares the Id of the story row, not the progress number itself: Id 2 is still locked, Id 3 is
// unlocked. Progress without a row in the table counts as locked.
bool HomeSceneManager::IsSNSUnlocked() {
  const MstStory* story = MstData::GetStory(UserData::StoryProgress());
  return story && story->Id >= TutorialPostId;
}

// All refusals come before the first write, so a refused tap leaves the tab state untouched. Going
// from Home to Shop leaves prevTab_ at Home and nowTab_ at Shop.
bool HomeSceneManager::BeginChange(TabType tab) {
  if (isChanging_ || nowTab_ == tab) return false;
  if (!HasTab(tab)) {
    // Starting a change that no opening would end would lock the bar.
    engine::log::Error("HomeSceneManager : the scene has no tab {}", static_cast<int>(tab));
    return false;
  }
  isChanging_ = true;
  prevTab_ = nowTab_;
  nowTab_ = tab;
  return true;
}

// OpenTab uses these pointers and callbacks unchecked and relies on this test. The shop is judged
// by openShop, not shop.open, because openShop is what OpenTab calls.
bool HomeSceneManager::HasTab(TabType tab) const {
  switch (tab) {
    case TabType::Home:
      return home != nullptr;
    case TabType::Shop:
      return static_cast<bool>(openShop);
    case TabType::SNS:
      return static_cast<bool>(chat.open);
    case TabType::Help:
      return help != nullptr;
  }
  return false;
}

void HomeSceneManager::OpenTab(TabType tab, ShopCategory category, bool coinShortage) {
  if (engine::Node* root = TabRoot(tab)) root->SetAsLastSibling();
  switch (tab) {
    case TabType::Home:
      home->Open();
      break;
    case TabType::Shop:
      openShop(category, coinShortage);
      break;
    case TabType::SNS:
      chat.open();
      break;
    case TabType::Help:
      help->Open();
      break;
  }
  // BeginChange has already moved nowTab_, so the new button lights up when the opening starts,
  // not when its animation ends.
  SetButtonImage(nowTab_);
}

engine::Node* HomeSceneManager::TabRoot(TabType tab) const {
  switch (tab) {
    case TabType::Home:
      return home ? &home->node() : nullptr;
    case TabType::Shop:
      return shop.root;
    case TabType::SNS:
      return chat.root;
    case TabType::Help:
      return help ? &help->node() : nullptr;
  }
  return nullptr;
}

void HomeSceneManager::TapHomeButton() {
  if (BeginChange(TabType::Home)) OpenTab(TabType::Home, ShopCategory::Package, false);
}

void HomeSceneManager::TapShopButton() {
  if (BeginChange(TabType::Shop)) OpenTab(TabType::Shop, ShopCategory::Package, false);
}

// The story lock is tested before BeginChange, so a tap on the locked tab only brings up the
// dialog and never locks the bar.
void HomeSceneManager::TapSNSButton() {
  if (!IsSNSUnlocked()) {
    if (stageShortageDialog) stageShortageDialog->Open(StageShortageDialog::kSnsKey);
    return;
  }
  if (BeginChange(TabType::SNS)) OpenTab(TabType::SNS, ShopCategory::Package, false);
}

void HomeSceneManager::TapHelpButton() {
  if (BeginChange(TabType::Help)) OpenTab(TabType::Help, ShopCategory::Package, false);
}

// A request made during a tab change is dropped, not queued. With the shop already in front,
// openShop is called directly, because BeginChange would refuse the current tab; no lock is taken
// then.
void HomeSceneManager::OpenShop(ShopCategory category, bool coinShortage) {
  if (isChanging_) return;
  if (nowTab_ == TabType::Shop) {
    if (openShop) openShop(category, coinShortage);
    return;
  }
  if (BeginChange(TabType::Shop)) OpenTab(TabType::Shop, category, coinShortage);
}

void HomeSceneManager::TapLifeAddButton() { OpenShop(ShopCategory::Life, false); }
void HomeSceneManager::TapCoinAddButton() { OpenShop(ShopCategory::Coin, false); }

// prevTab_ still names the tab being left, because BeginChange cannot overwrite it while the lock
// is held.
void HomeSceneManager::OpenComplete() { ClosePrevTab(prevTab_); }

void HomeSceneManager::ClosePrevTab(TabType prevTab) {
  switch (prevTab) {
    case TabType::Home:
      if (home) home->Close();
      break;
    case TabType::Shop:
      if (shop.close) shop.close();
      break;
    case TabType::SNS:
      if (chat.close) chat.close();
      break;
    case TabType::Help:
      if (help) help->Close();
      break;
  }
}

void HomeSceneManager::CloseComplete() { isChanging_ = false; }

// Buttons, pictures, labels and kTabSprites share one index, the TabType value. For Shop (1),
// entry 1 gets its "on" sprite and labelOnColor, and the other three get their "off" look.
void HomeSceneManager::SetButtonImage(TabType tab) {
  std::array<engine::Button*, 4> buttons{homeButton, shopButton, chatButton, helpButton};
  for (std::size_t i = 0; i < buttons.size(); ++i) {
    bool on = static_cast<int>(i) == static_cast<int>(tab);
    engine::Image* image = buttonImages[i];
    if (!image && buttons[i]) image = buttons[i]->node().Get<engine::Image>();
    if (image && atlas) image->SetSprite(atlas->GetSprite(on ? kTabSprites[i].on : kTabSprites[i].off));
    if (buttonLabels[i]) buttonLabels[i]->SetColor(on ? labelOnColor : labelOffColor);
  }
}

void HomeSceneManager::SetSNSButtonImage() {
  if (snsButtonImage) snsButtonImage->SetColor(IsSNSUnlocked() ? engine::Color::White() : kLockedTint);
}
