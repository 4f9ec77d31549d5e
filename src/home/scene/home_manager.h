// The Home tab: the counters on the way to the next chest, story step and stage, the coin deposit
// and the free-coin offer, the garden that grows with the story, the play, story and chest buttons,
// and the arrival sequence that runs when the scene starts.
#pragma once

#include <functional>
#include <vector>

#include "data/user/user_data.h"
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "frame/scene_names.h"

class DialogBase;
class LoginBonusDialog;
class RateDialog;
class StageShortageDialog;
class TreasureChestDialog;
namespace engine {
class Image;
class SpriteAtlas;
class Text;
}  // namespace engine

class HomeManager : public engine::Component {
 public:
  using Action = std::function<void()>;

  // The reference screen that the background is fitted against.
  static constexpr engine::Vec2 screenSize{720, 1280};
  // From this deposit on, the deposit button shines (it can be bought).
  static constexpr int kDepositEffectFrom = 250;
  // The tutorial category at which the guided home tutorial is over.
  static constexpr int kTutorialDoneCategory = 8;

  // The Home tab of the scene that started last, while it lives.
  static HomeManager* Instance();

  DialogBase* homeDialog = nullptr;
  engine::Node* treasureChestButton = nullptr;
  engine::Text* treasureProgressText = nullptr;
  engine::Node* treasureEffect = nullptr;
  engine::Node* storyButton = nullptr;
  engine::Image* storyIcon = nullptr;
  engine::Text* storyProgressText = nullptr;
  engine::Node* storyEffect = nullptr;
  engine::Text* depositNumText = nullptr;
  engine::Node* depositEffect = nullptr;
  engine::Node* freeCoinButton = nullptr;
  engine::Text* stageNumText = nullptr;
  engine::Image* backGroundImage = nullptr;
  // The home backgrounds, and the story's icons.
  engine::SpriteAtlas* atlas = nullptr;
  engine::SpriteAtlas* storyAtlas = nullptr;
  TreasureChestDialog* treasureChestDialog = nullptr;
  DialogBase* lastStageDialog = nullptr;
  RateDialog* rateDialog = nullptr;
  StageShortageDialog* stageShortageDialog = nullptr;
  LoginBonusDialog* loginBonusDialog = nullptr;

  // What the Home tab asks of the screens that the story, the social network, the shop and the
  // puzzle add to the scene; their scene data binds these. An unbound one is logged when needed.
  // The cut-scene of a SeedPlant or Watering step (the grow dialog) and of a PostSNS step (the
  // capture dialog); each runs its action once it has closed.
  std::function<void(Action closeAction)> openGrowStory;
  std::function<void(Action closeAction)> openCaptureStory;
  // The social network plays a story chat, raises the story progress itself and then runs the action.
  std::function<void(int messageId, Action endAction)> openStoryMessage;
  // The social network's pending like and follower notices.
  std::function<void(std::vector<PostNotice> notices)> setNoticeList;
  std::function<void()> openLifeDialog;
  std::function<void()> openDepositDialog;
  // Starts a stage in the puzzle scene: its id, and whether it costs a life.
  std::function<void(int stageId, bool useLife)> startGame;

  void Awake() override;
  void Start() override;

  void Initialize() { ApplyUserData(); }
  // Every counter of the tab from the player's state.
  void ApplyUserData();
  void Open();
  void Close();

  bool CanOpenTreasureChest() const;
  bool CanContinueStory() const;

  void TapTreasureChestButton();
  void TapStoryButton();
  void TapDepositButton();
  void TapPlayButton();

  // Plays the next story step; storyEndAction (when given) runs once it has finished.
  void PlayStory(Action storyEndAction);
  void PostSNS();
  void ProgressStory();

  void CheckLastStage();
  void CheckAppRateShow();
  // Lets the background cover the safe area, keeping its shape.
  void AdjustBg();

  // The arrival sequence: refresh, overlay away, login bonus, last-stage notice, review prompt.
  engine::Task<> Arrive();

 private:
  const MstStory* NextStory() const;
};
