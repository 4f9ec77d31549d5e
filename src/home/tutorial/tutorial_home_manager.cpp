#include "home/tutorial/tutorial_home_manager.h"

#include <algorithm>
#include <exception>
#include <memory>
#include <string>
#include <vector>

#include "data/user/user_data.h"
#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/text/text.h"
#include "frame/dialog.h"
#include "frame/localization.h"
#include "frame/scene_names.h"
#include "frame/scene_transition.h"
#include "home/scene/home_manager.h"
#include "home/scene/home_scene_manager.h"
#include "platform/preference_store.h"
#include "server/controllers/user_controller.h"
#include "server/network/url.h"

namespace {

struct Finger {
  engine::Vec2 offset;
  float rotation;
};
constexpr Finger kStageFinger{{150, -40}, 45};
constexpr Finger kStoryFinger{{-40, -40}, -45};
constexpr Finger kTabFinger{{40, 40}, 135};

// The story progress at which step 6-1 plays the photo post itself.
constexpr int kPhotoPostStory = 2;

// The last step of each guided category; the tutorial stages in between have none here.
int LastStep(int category) {
  switch (category) {
    case 3:
    case 5:
    case 7:
      return 2;
    case 6:
      return 5;
    default:
      return 0;
  }
}

// The steps that send the player to a stage, the tutorial stage each waits for, and the step that
// the clear of that stage leads to. Only the clear of that stage moves such a step on.
struct StageStep {
  int category, id;  // id 0: any step of the category
  int stage;
  int nextCategory;
};
constexpr StageStep kStageSteps[] = {{1, 0, 2, 3}, {3, 2, 3, 5}, {5, 2, 4, 6}, {6, 5, 5, 7}};

int Category() { return UserData::TutorialCategory(); }
int Id() { return UserData::TutorialId(); }
bool At(int category, int id) { return Category() == category && Id() == id; }

// The report sent last; its flag is set when it has ended, however it ends.
std::shared_ptr<bool>& LastReport() {
  static std::shared_ptr<bool> last;
  return last;
}
struct ReportDone {
  std::shared_ptr<bool> flag = std::make_shared<bool>(false);
  ~ReportDone() { *flag = true; }
};

void SetStep(int category, int id) {
  platform::PreferenceStore::Scope together;
  UserData::SetTutorialCategory(category);
  UserData::SetTutorialId(id);
}

}  // namespace

void TutorialHomeManager::Start() {
  if (fingerObject) fingerObject->SetActive(false);
  CheckTutorialState();
  if (Category() >= kDoneCategory) {
    // Nothing is left to guide: the ordinary home takes over.
    SceneTransition::Change(kHomeScene);
    return;
  }
  InitTutorial();
}

void TutorialHomeManager::CheckTutorialState() {
  int progress = UserData::PuzzleProgress();
  int category = Category();
  int id = Id();
  if (category < 0 || category == 0 || category == 2) {
    category = 1;
    id = 1;
  } else if (category == 4) {
    category = 3;
    id = 2;
  } else if (category == 6) {
    if (progress <= 2) {
      category = 5;
      id = 1;
    } else if (id <= 4) {
      id = 1;
    }
  } else if (category == 7 && progress <= 3) {
    category = 6;
    id = 5;
  }
  // A step beyond its category's steps would show nothing and hold the player here.
  if (int last = LastStep(category); last > 0) id = std::clamp(id, 1, last);
  // A step behind the progress (a restored save can bring one) waits for the clear of a stage that
  // is cleared already: the play button would start later stages for ever. It moves on to where
  // that clear leads.
  for (const StageStep& step : kStageSteps)
    if (category == step.category && (step.id == 0 || id == step.id) && progress >= step.stage) {
      category = step.nextCategory;
      id = 1;
      break;
    }
  if (category != Category() || id != Id()) SetStep(category, id);
  if (filter) filter->SetActive(true);
}

void TutorialHomeManager::ShowMessage(const char* key) {
  if (messageText) Localization::SetLocalizationText(key, *messageText);
  if (messageDialog) messageDialog->Open();
}

void TutorialHomeManager::MoveMessage(float y) {
  if (!messageDialog) return;
  engine::Node& window = messageDialog->window ? *messageDialog->window : messageDialog->node();
  window.rect().SetLocalPosition({0, y});
}

void TutorialHomeManager::InitTutorial() {
  if (Category() == 1) {
    ShowMessage("tr1_1");
    GuideStageButton();
  } else if (At(3, 1)) {
    ShowMessage("tr3_1");
    ArmTimer();
    GuideStoryButton();
  } else if (At(3, 2) || At(5, 2) || At(6, 5)) {
    // Each of these steps ends a lesson on the Home tab: back to the stages.
    GuideStageButton();
  } else if (At(5, 1)) {
    ShowMessage("tr5_1");
    ArmTimer();
    GuideStoryButton();
  } else if (At(6, 1)) {
    ArmTimer();
    if (UserData::StoryProgress() == kPhotoPostStory) {
      ShowMessage("tr6_1");
      GuideStoryButton();
    } else {
      GuideSNSButton();
    }
  } else if (At(6, 2)) {
    ShowMessage("tr6_2");
    MoveMessage(messageDialogLowerPosY);
    ArmTimer();
    if (setTutorialPhoto && filter) setTutorialPhoto(*filter);
    if (nextStepButton) nextStepButton->SetActive(true);
  } else if (At(6, 3)) {
    if (messageText) Localization::SetLocalizationText("tr6_3", *messageText);
    MoveMessage(messageDialogDefaultPosY);
    ArmTimer();
    if (backTutorialPhoto) backTutorialPhoto();
    Lift(profileObject);
  } else if (At(6, 4)) {
    if (messageDialog) messageDialog->Close();
    if (nextStepButton) nextStepButton->SetActive(false);
    ArmTimer();
    PutBack(profileObject);
    GuideHomeButton();
  } else if (At(7, 1)) {
    ShowMessage("tr7_1");
    ArmTimer();
    GuideStoryButton();
  } else if (At(7, 2)) {
    ShowMessage("tr7_2");
    MoveMessage(messageDialogLowerPosY);
    if (nextStepButton) nextStepButton->SetActive(true);
    SetStep(kDoneCategory, 1);
    engine::Detach(SendTutorialState());
  }
}

void TutorialHomeManager::Update() {
  if (time_ <= 0) return;
  time_ -= engine::Time::DeltaTime();
  if (time_ <= 0) RunPendingAction();
}

void TutorialHomeManager::RunPendingAction() {
  if (At(3, 1) || At(5, 1) || At(7, 1)) {
    TapTutorialStoryButton();
  } else if (At(6, 1)) {
    if (UserData::StoryProgress() == kPhotoPostStory)
      TapTutorialStoryButton();
    else
      TapTutorialSNSButton();
  } else if (At(6, 2) || At(6, 3)) {
    UpdateTutorialId();
  } else if (At(6, 4)) {
    TapTutorialHomeButton();
  }
}

void TutorialHomeManager::TapTutorialPlayButton() {
  HomeManager* home = HomeManager::Instance();
  if (!home || !home->startGame) {
    engine::log::Error("TutorialHomeManager.TapTutorialPlayButton : the scene cannot start a stage");
    return;
  }
  home->startGame(UserData::NextPuzzleStage(), !UserData::IsUnlimitedLife());
  // The puzzle scene raises categories 5 to 7 itself when their stage is cleared.
  if (Category() <= 4) SetStep(Category() + 1, 1);
}

void TutorialHomeManager::TapTutorialStoryButton() {
  if (filter) filter->SetActive(false);
  if (fingerObject) fingerObject->SetActive(false);
  SetOriginalParent();
  StopTime();
  if (messageDialog) messageDialog->Close();
  engine::Ref<TutorialHomeManager> self(this);
  auto storyEnd = [self] {
    TutorialHomeManager* tutorial = self.get();
    if (!tutorial) return;
    tutorial->UpdateTutorialId();
    if (tutorial->filter) tutorial->filter->SetActive(true);
  };
  if (HomeManager* home = HomeManager::Instance())
    home->PlayStory(storyEnd);
  else
    storyEnd();
}

void TutorialHomeManager::TapTutorialSNSButton() {
  if (fingerObject) fingerObject->SetActive(false);
  if (HomeSceneManager* tabs = HomeSceneManager::Instance()) tabs->TapSNSButton();
  SetOriginalParent();
  UpdateTutorialId();
}

void TutorialHomeManager::TapTutorialHomeButton() {
  if (fingerObject) fingerObject->SetActive(false);
  if (HomeSceneManager* tabs = HomeSceneManager::Instance()) tabs->TapHomeButton();
  SetOriginalParent();
  UpdateTutorialId();
}

void TutorialHomeManager::UpdateTutorialId() {
  if (Category() >= kDoneCategory) {
    SceneTransition::Change(kHomeScene);
    return;
  }
  // Reports the step being left.
  engine::Detach(SendTutorialState());
  UserData::SetTutorialId(Id() + 1);
  StopTime();
  InitTutorial();
}

engine::Task<> TutorialHomeManager::SendTutorialState() {
  int category = Category();
  int id = Id();
  std::string generateId = UserData::GenerateId();
  // Reports go out one after the other, so that the server ends on the step the player is on
  // however quickly the steps follow each other.
  std::shared_ptr<bool> previous = LastReport();
  ReportDone done;
  LastReport() = done.flag;
  if (previous) co_await engine::Until([previous] { return *previous; });
  try {
    Orbelle::Controllers::UserController controller(Url::Main());
    co_await controller.UpdateTutorialState(generateId, category, id);
  } catch (const std::exception& e) {
    engine::log::Error(
        "TutorialHomeManager.SendTutorialState : Failed UserController.UpdateTutorialState() ({})", e.what());
  }
}

void TutorialHomeManager::Guide(engine::Node* button, engine::Vec2 offset, float rotation) {
  if (!button || !fingerObject) return;
  if (engine::Node* parent = fingerObject->parent()) {
    engine::Vec2 at = parent->rect().InverseTransformPoint(button->rect().Position());
    fingerObject->rect().SetLocalPosition(at + offset);
  }
  fingerObject->rect().SetLocalRotation(rotation);
  fingerObject->SetActive(true);
  SetFront(button);
  // The finger stays above the lifted button.
  if (fingerObject->parent() == filter) fingerObject->SetAsLastSibling();
}

void TutorialHomeManager::GuideStageButton() {
  Guide(stageButton, kStageFinger.offset, kStageFinger.rotation);
}
void TutorialHomeManager::GuideStoryButton() {
  Guide(storyButton, kStoryFinger.offset, kStoryFinger.rotation);
}
void TutorialHomeManager::GuideSNSButton() { Guide(snsButton, kTabFinger.offset, kTabFinger.rotation); }
void TutorialHomeManager::GuideHomeButton() { Guide(homeButton, kTabFinger.offset, kTabFinger.rotation); }

void TutorialHomeManager::SetFront(engine::Node* object) {
  SetOriginalParent();
  Lift(object);
}

void TutorialHomeManager::SetOriginalParent() {
  for (engine::Node* button : {storyButton, stageButton, homeButton, snsButton}) PutBack(button);
}

void TutorialHomeManager::Lift(engine::Node* object) {
  if (!object || !filter || object->parent() == filter) return;
  engine::Node* parent = object->parent();
  if (!parent) return;
  places_.push_back({object, parent, object->SiblingIndex(), object->rect().AnchoredPosition(),
                     object->rect().SizeDelta()});
  // Lifted where it stands, at the size it has.
  engine::Vec2 world = object->rect().Position();
  engine::Vec2 size = object->rect().Size();
  object->SetParent(*filter);
  object->rect().SetSize(size);
  object->rect().SetPosition(world);
}

void TutorialHomeManager::PutBack(engine::Node* object) {
  if (!object) return;
  auto it = std::find_if(places_.begin(), places_.end(),
                         [object](const Place& p) { return p.node.get() == object; });
  if (it == places_.end()) return;
  if (engine::Node* parent = it->parent.get()) {
    object->SetParent(*parent);
    object->SetSiblingIndex(it->sibling);
    object->rect().SetAnchoredPosition(it->anchoredPosition);
    object->rect().SetSizeDelta(it->sizeDelta);
  }
  places_.erase(it);
}
