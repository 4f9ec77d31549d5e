// The guided home tutorial: over the Home tab a dimming filter, a pointing finger, a message and
// timers lead a new player through the first story steps and the social network and back to the
// next stage. Its progress is the stored tutorial category and id, and every step is reported to
// the game server.
#pragma once

#include <functional>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"

class Dialog;
namespace engine {
class Text;
}

class TutorialHomeManager : public engine::Component {
 public:
  // Seconds after which an armed step acts by itself.
  static constexpr float AutoTime = 8;
  static constexpr float kStopped = -1;
  // The category at which the home tutorial is over.
  static constexpr int kDoneCategory = 8;

  engine::Node* filter = nullptr;
  engine::Node* nextStepButton = nullptr;
  engine::Node* storyButton = nullptr;
  engine::Node* stageButton = nullptr;
  engine::Node* homeButton = nullptr;
  engine::Node* snsButton = nullptr;
  // The profile page of the social network: its first photo is lifted above the filter (the node
  // given) and put back. The social network's scene data binds these.
  std::function<void(engine::Node& newParent)> setTutorialPhoto;
  std::function<void()> backTutorialPhoto;
  engine::Node* profileObject = nullptr;
  Dialog* messageDialog = nullptr;
  engine::Text* messageText = nullptr;
  engine::Node* fingerObject = nullptr;
  float messageDialogDefaultPosY = 0;
  float messageDialogUpperPosY = 0;
  float messageDialogLowerPosY = -300;

  void Start() override;
  void Update() override;

  // Stored steps that the path does not lead to are brought back onto it.
  void CheckTutorialState();
  void InitTutorial();

  void TapTutorialPlayButton();
  void TapTutorialStoryButton();
  void TapTutorialSNSButton();
  void TapTutorialHomeButton();
  void UpdateTutorialId();
  void StopTime() { time_ = kStopped; }
  // Reports the stored step, as it is at the call, to the server; a failure is logged.
  static engine::Task<> SendTutorialState();

  void GuideStageButton();
  void GuideStoryButton();
  void GuideSNSButton();
  void GuideHomeButton();
  void SetFront(engine::Node* object);
  void SetOriginalParent();

 private:
  // Where a node sat before it was lifted above the filter.
  struct Place {
    engine::Ref<engine::Node> node;
    engine::Ref<engine::Node> parent;
    int sibling = 0;
    engine::Vec2 anchoredPosition;
    engine::Vec2 sizeDelta;
  };

  void ShowMessage(const char* key);
  void ArmTimer() { time_ = AutoTime; }
  void MoveMessage(float y);
  void Guide(engine::Node* button, engine::Vec2 offset, float rotation);
  void Lift(engine::Node* object);
  void PutBack(engine::Node* object);
  void RunPendingAction();

  std::vector<Place> places_;
  float time_ = kStopped;
};
