/*
 * Draws the Home tab from the player's stored state and runs its arrival sequence and buttons.
 * ApplyUserData is the one place that works out the counters, glows and background, so code that
 * changes the stored state calls it afterwards. Arrive awaits one dialog after another, so that
 * they do not overlap. Chests and story steps follow one pattern: the stored count names the last
 * one done, the row after it is next, and that row's ReleasePuzzle is the progress it needs.
 * PlayStory hands a step to a bound cut-scene, whose closing action advances the story.
 */
#include "home/scene/home_manager.h"

#include <algorithm>
#include <exception>
#include <string>

#include "data/master/mst_data.h"
#include "engine/core/format.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/draw/image.h"
#include "engine/draw/screen.h"
#include "engine/draw/sprite.h"
#include "engine/text/text.h"
#include "frame/dialog_base.h"
#include "frame/scene_names.h"
#include "frame/scene_transition.h"
#include "home/prompts/rate_dialog.h"
#include "home/prompts/stage_shortage_dialog.h"
#include "home/rewards/login_bonus_dialog.h"
#include "home/rewards/treasure_chest_dialog.h"
#include "home/scene/home_scene_manager.h"
#include "platform/preference_store.h"
#include "server/reports/server_reports.h"

namespace {

// Each Awake overwrites this reference, so the scene that started last is the one Instance
// returns.
engine::Ref<HomeManager>& Registered() {
  static engine::Ref<HomeManager> instance;
  return instance;
}

void ShowIf(engine::Node* node, bool shown) {
  if (node) node->SetActive(shown);
}

// "done/span" on the way from the previous row's threshold to the next one's; a progress behind the
// previous threshold (a restored save) counts as none done.
std::string ProgressText(int progress, int previous, int next) {
  int span = next - previous;
  // With thresholds 10 and 25, progress 18 gives 8/15, progress 5 gives 0/15 and progress 30 gives
  // 15/15. The inner max keeps the upper bound from falling below 0, which std::clamp does not
  // allow.
  int done = std::clamp(progress - previous, 0, std::max(span, 0));
  return engine::Format("{0}/{1}", {std::int64_t{done}, std::int64_t{span}});
}

std::string StoryIconName(const MstStory& story) {
  switch (story.Type) {
    case StoryType::SeedPlant:
      return "icon_sprite03";
    case StoryType::Watering:
      return "icon_sprite" + engine::TwoDigits(story.TypeId);
    case StoryType::PostSNS:
      return "icon_flower" + engine::TwoDigits(story.TypeId);
    case StoryType::Message:
      return "icon_message_1";
    default:
      // An empty name tells ApplyUserData to leave the icon as it is.
      return {};
  }
}

}  // namespace

HomeManager* HomeManager::Instance() { return Registered().get(); }

void HomeManager::Awake() { Registered() = this; }

void HomeManager::Start() { StartTask(Arrive()); }

engine::Task<> HomeManager::Arrive() {
  try {
    // The tab is filled while the overlay still covers it, so the player does not see it change.
    Initialize();
    if (engine::scenes::ActiveName() == kHomeScene && UserData::TutorialCategory() < kTutorialDoneCategory) {
      // The overlay still covers the screen: the guided twin of this scene takes over behind it.
      engine::scenes::Load(kTutorialHomeScene);
      co_return;
    }
    co_await SceneTransition::FadeOut();
    // The tutorial scene runs this same sequence but ends here, without bonus, notice or prompt.
    if (engine::scenes::ActiveName() == kTutorialHomeScene) co_return;
    if (loginBonusDialog) {
      // The check catches its own exceptions, so after a failed request the calendar is simply not
      // open and the wait below ends at once.
      co_await loginBonusDialog->CheckLoginBonus();
      co_await engine::NextFrame();
      co_await engine::Until([this] { return !loginBonusDialog->IsOpened(); });
    }
    CheckLastStage();
    co_await engine::NextFrame();
    // A dialog that is not bound counts as closed; otherwise this wait would have no end.
    co_await engine::Until([this] { return !lastStageDialog || !lastStageDialog->IsOpened(); });
    CheckAppRateShow();
    co_await engine::NextFrame();
    co_await engine::Until([this] { return !rateDialog || !rateDialog->IsOpened(); });
  } catch (const std::exception& e) {
    // The later checks wait for the next visit; the tab stays usable.
    engine::log::Error("HomeManager.Arrive : {}", e.what());
  }
}

// Null once the last story step is done, which callers must test.
const MstStory* HomeManager::NextStory() const { return MstData::GetStory(UserData::StoryProgress() + 1); }

void HomeManager::ApplyUserData() {
  int progress = UserData::PuzzleProgress();

  const MstTreasure* nextTreasure = MstData::GetTreasure(UserData::CollectTreasure() + 1);
  ShowIf(treasureChestButton, nextTreasure != nullptr);
  if (nextTreasure) {
    // The last collected chest sets the start of the count. Without such a row, as before the
    // first chest, the count starts from 0.
    const MstTreasure* previous = MstData::GetTreasure(UserData::CollectTreasure());
    if (treasureProgressText)
      treasureProgressText->SetText(
          ProgressText(progress, previous ? previous->ReleasePuzzle : 0, nextTreasure->ReleasePuzzle));
    ShowIf(treasureEffect, CanOpenTreasureChest());
  }

  const MstStory* nextStory = NextStory();
  ShowIf(storyButton, nextStory != nullptr);
  if (nextStory) {
    const MstStory* previous = MstData::GetStory(UserData::StoryProgress());
    if (storyProgressText)
      storyProgressText->SetText(
          ProgressText(progress, previous ? previous->ReleasePuzzle : 0, nextStory->ReleasePuzzle));
    std::string icon = StoryIconName(*nextStory);
    if (storyIcon && storyAtlas && !icon.empty()) storyIcon->SetSprite(storyAtlas->GetSprite(icon));
    ShowIf(storyEffect, CanContinueStory());
  }

  if (stageNumText)
    stageNumText->SetText(engine::Format("Level {0}", {std::int64_t{UserData::NextPuzzleStage()}}));
  if (depositNumText) depositNumText->SetText(engine::Format("{0}", {std::int64_t{UserData::Deposit()}}));
  ShowIf(depositEffect, UserData::Deposit() >= kDepositEffectFrom);
  ShowIf(freeCoinButton, UserData::FreeCoinCount() > 0);

  // The garden shows the last finished step, not the next one; without a row for it, background 1
  // is used.
  const MstStory* current = MstData::GetStory(UserData::StoryProgress());
  int background = current ? current->HomeBg : 1;
  if (backGroundImage && atlas)
    backGroundImage->SetSprite(atlas->GetSprite("bg_" + engine::TwoDigits(background)));
  // Must follow the change of sprite, because the fit is worked out from the new sprite's size.
  AdjustBg();
}

void HomeManager::AdjustBg() {
  if (!backGroundImage || !backGroundImage->GetSprite()) return;
  const engine::Sprite& sprite = *backGroundImage->GetSprite();
  // Both sizes are divisors below, so an empty sprite or screen leaves the background as it is.
  if (sprite.size.x <= 0 || sprite.size.y <= 0) return;
  auto w = static_cast<float>(engine::screen::Width());
  auto h = static_cast<float>(engine::screen::Height());
  if (w <= 0 || h <= 0) return;
  float width = screenSize.x;
  float height = screenSize.y;
  // The side with the smaller ratio keeps its reference length and the other grows. A 1080 by 2400
  // screen has ratios 1.5 and 1.875, so the width stays 720 and the height becomes 2400 / 1.5 =
  // 1600.
  if (w / screenSize.x < h / screenSize.y)
    height = h / (w / screenSize.x);
  else
    width = w / (h / screenSize.y);
  engine::Rect safe = engine::screen::SafeArea();
  // Reduces the area to the safe part's share: 2280 safe pixels of 2400 turn a height of 1600 into
  // 1520.
  width *= safe.width / w;
  height *= safe.height / h;
  // The larger ratio covers both sides; the smaller would leave a gap. A 720 by 1280 sprite over
  // 720 by 1600 scales by 1.25 to 900 by 1600.
  float scale = std::max(width / sprite.size.x, height / sprite.size.y);
  backGroundImage->rect().SetSizeDelta({sprite.size.x * scale, sprite.size.y * scale});
}

void HomeManager::Open() {
  // Stored values may have changed while the tab was closed, so they are read again before it
  // shows.
  ApplyUserData();
  if (homeDialog) homeDialog->Open();
}

void HomeManager::Close() {
  if (homeDialog) homeDialog->Close();
}

bool HomeManager::CanOpenTreasureChest() const {
  const MstTreasure* next = MstData::GetTreasure(UserData::CollectTreasure() + 1);
  return next && UserData::PuzzleProgress() >= next->ReleasePuzzle;
}

bool HomeManager::CanContinueStory() const {
  const MstStory* next = NextStory();
  return next && UserData::PuzzleProgress() >= next->ReleasePuzzle;
}

void HomeManager::TapTreasureChestButton() {
  if (!CanOpenTreasureChest()) {
    if (stageShortageDialog) stageShortageDialog->Open(StageShortageDialog::kStageKey);
    return;
  }
  if (treasureChestDialog) treasureChestDialog->Open();
  // The chest is counted only when its opening ends; until then the stored state would still call
  // for the glow. AnimEnd then has it worked out anew.
  ShowIf(treasureEffect, false);
}

void HomeManager::TapStoryButton() {
  if (CanContinueStory())
    PlayStory(nullptr);
  else if (stageShortageDialog)
    stageShortageDialog->Open(StageShortageDialog::kStageKey);
}

void HomeManager::TapDepositButton() {
  if (openDepositDialog)
    openDepositDialog();
  else
    engine::log::Error("HomeManager.TapDepositButton : the scene has no deposit dialog");
}

void HomeManager::TapPlayButton() {
  // Unlimited life passes whatever the life count is, and below it also makes the stage cost no
  // life.
  if (!UserData::IsUnlimitedLife() && UserData::GetLife() <= 0) {
    if (openLifeDialog)
      openLifeDialog();
    else
      engine::log::Error("HomeManager.TapPlayButton : the scene has no life dialog");
    return;
  }
  if (startGame)
    startGame(UserData::NextPuzzleStage(), !UserData::IsUnlimitedLife());
  else
    engine::log::Error("HomeManager.TapPlayButton : the scene cannot start a stage");
}

void HomeManager::PlayStory(Action storyEndAction) {
  // Goes off while the step plays; ApplyUserData lights it again if the following step is already
  // within reach.
  ShowIf(storyEffect, false);
  // Calling an empty std::function throws, so the wrapper lets the paths below call end without a
  // test.
  auto end = [storyEndAction = std::move(storyEndAction)] {
    if (storyEndAction) storyEndAction();
  };
  const MstStory* next = NextStory();
  if (!next) {
    // Nothing left to play; whoever waits for the end must not wait for ever.
    engine::log::Error("HomeManager.PlayStory : there is no story step {}", UserData::StoryProgress() + 1);
    end();
    return;
  }
  // A cut-scene may close after this tab is gone, so its action holds a reference and tests it,
  // while end runs either way.
  engine::Ref<HomeManager> self(this);
  switch (next->Type) {
    case StoryType::PostSNS: {
      Action closeAction = [self, end] {
        if (HomeManager* home = self.get()) {
          {
            // The post and the story step that made it are one change.
            platform::PreferenceStore::Scope together;
            // The post comes first because PostSNS finds it through NextStory. At progress 4 it
            // needs step 5; after ProgressStory it would look at step 6.
            home->PostSNS();
            home->ProgressStory();
          }
          if (HomeSceneManager* tabs = HomeSceneManager::Instance()) tabs->TapSNSButton();
        }
        end();
      };
      if (openCaptureStory) {
        openCaptureStory(closeAction);
      } else {
        engine::log::Error("HomeManager.PlayStory : the scene has no photo cut-scene");
        // Without the cut-scene its closing action runs at once, so the story still advances and
        // the waiting caller is released.
        closeAction();
      }
      return;
    }
    case StoryType::Message:
      // The tab changes before the chat starts, so the chat plays on the social network's screen.
      if (HomeSceneManager* tabs = HomeSceneManager::Instance()) tabs->TapSNSButton();
      if (openStoryMessage) {
        openStoryMessage(next->TypeId, end);
      } else {
        engine::log::Error("HomeManager.PlayStory : the scene has no story chat");
        // With no chat to raise the story progress, it is raised here; otherwise the same step
        // would come up again.
        UserData::SetStoryProgress(UserData::StoryProgress() + 1);
        end();
      }
      return;
    default: {
      Action closeAction = [self, end] {
        if (HomeManager* home = self.get()) home->ProgressStory();
        end();
      };
      if (openGrowStory) {
        openGrowStory(closeAction);
      } else {
        engine::log::Error("HomeManager.PlayStory : the scene has no growing cut-scene");
        closeAction();
      }
    }
  }
}

void HomeManager::PostSNS() {
  const MstStory* next = NextStory();
  const MstPost* post = next ? MstData::GetPost(next->TypeId) : nullptr;
  if (!post) {
    engine::log::Error("HomeManager.PostSNS : story step {} names no post", UserData::StoryProgress() + 1);
    // PlayStory's closing action still advances the story after this return, so a step without a
    // post does not block the ones behind it.
    return;
  }
  UserData::CreatePost(*post);
  if (setNoticeList) setNoticeList(UserData::GetPushNoticePostInfo());
  server_reports::SendSave();
}

void HomeManager::ProgressStory() {
  // The progress is stored first, as ApplyUserData reads it to find the next step, icon and
  // background.
  UserData::SetStoryProgress(UserData::StoryProgress() + 1);
  ApplyUserData();
  if (HomeSceneManager* tabs = HomeSceneManager::Instance()) tabs->SetSNSButtonImage();
}

void HomeManager::CheckLastStage() {
  int progress = UserData::PuzzleProgress();
  // If the last stage is 200, progress 199 is too low, and 200 opens the notice once, because it
  // is then stored. If the last stage later becomes 260, reaching 260 opens it again.
  if (progress < MstData::GetLastStage().Id || progress == UserData::LastStageId()) return;
  UserData::SetLastStageId(progress);
  if (lastStageDialog) lastStageDialog->Open();
}

void HomeManager::CheckAppRateShow() {
  // RateDialog::Open records this progress, so another arrival at the same progress does not offer
  // the prompt again.
  if (rateDialog && RateDialog::IsDue(UserData::PuzzleProgress())) rateDialog->Open();
}
