// The guided home tutorial: stored steps brought back onto the path, and the path itself, both
// when the player waits for the timers and when the player follows the finger.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/master/mst_data.h"
#include "data/user/user_data.h"
#include "frame/localization.h"
#include "home_fixture.h"
#include "server/fake_server.h"
#include "server/network/url.h"

namespace {

using hometest::Frames;
using hometest::FramesUntil;
using testserver::FakeServer;

// Drives the guided scene frame by frame against a fake server, with the cut-scenes and the puzzle
// replaced by hooks. A test stores a step and the progress, calls Enter, then lets Run pass the
// time or calls the guide's tap methods, and reads the result from UserData, the scene's objects
// and the steps reported to the server. ClearStage does the puzzle's part between two visits.
// kAutoFrames is 480 frames, eight seconds at 60 a second: the tests count on such a span ending
// one timed step but not two.
constexpr int kAutoFrames = 8 * 60;

struct Step {
  int category, id;
  bool operator==(const Step&) const = default;
};
std::ostream& operator<<(std::ostream& out, const Step& s) { return out << s.category << "-" << s.id; }
Step Stored() { return {UserData::TutorialCategory(), UserData::TutorialId()}; }
void Store(Step s) {
  UserData::SetTutorialCategory(s.category);
  UserData::SetTutorialId(s.id);
}

class Tutorial : public ::testing::Test {
 protected:
  // The skip leaves SetUp at once and the test body does not run, but TearDown still does. The url
  // has to be set before a scene loads, since the guide's reports go there.
  void SetUp() override {
    if (MstData::Stages().empty()) GTEST_SKIP() << "the game was built without its stages";
    Url::SetMain(server.Base());
    UserData::SetGenerateId("g-1");
    hometest::Register();
  }
  // Runs while the fixture's members still live, which matters because the scene's hooks capture
  // this and its reports go to server.
  void TearDown() override { engine::scenes::Shutdown(); }

  // Loads the guided scene with the story's and the puzzle's screens bound as their scene data
  // would: each cut-scene closes a second after it opens.
  hometest::Scene Enter() {
    engine::scenes::LoadNow("TutorialHome");
    hometest::Scene s = hometest::Current();
    // Holds one close at a time: a second cut-scene opened before the first has closed would
    // replace it and restart the count at 60.
    auto later = [this](HomeManager::Action close) { pending = std::move(close), pendingFrames = 60; };
    s.home->openGrowStory = later;
    s.home->openCaptureStory = later;
    s.home->openStoryMessage = [later](int, HomeManager::Action end) {
      later([end] {
        // Progress is raised before end runs, so that whatever the guide does on the close already
        // sees the new value.
        UserData::SetStoryProgress(UserData::StoryProgress() + 1);
        end();
      });
    };
    s.home->startGame = [this](int stage, bool) { started.push_back(stage); };
    Frames(1);
    return s;
  }

  void Run(int frames) {
    for (int i = 0; i < frames; ++i) {
      // The action is taken out of pending before it is called, so a close that opens the next
      // cut-scene can set pending again without losing it. Frames run through Frames instead of
      // Run do not count towards the 60.
      if (pending && --pendingFrames == 0) std::exchange(pending, nullptr)();
      hometest::Frame();
    }
  }

  // What the puzzle scene does when a tutorial stage is cleared.
  void ClearStage() {
    UserData::SetPuzzleProgress(UserData::PuzzleProgress() + 1);
    // From 4-1 this gives 5-1 and from 5-2 it gives 6-1: the id starts over, whichever one was
    // stored.
    Store({UserData::TutorialCategory() + 1, 1});
  }

  std::vector<Step> Reports() const {
    std::vector<Step> reports;
    for (const auto& hit : server.Hits()) {
      if (hit.path != "/Android/User/UpdateTutorialState") continue;
      // Starts at 0-0, so a field missing from the form shows up as a 0 in the comparison.
      Step s{};
      for (auto& [key, value] : testserver::FormOf(hit.body)) {
        if (key == "tutorial_category") s.category = std::stoi(value);
        if (key == "tutorial_id") s.id = std::stoi(value);
      }
      reports.push_back(s);
    }
    return reports;
  }

  FakeServer server;
  HomeManager::Action pending;
  int pendingFrames = 0;
  std::vector<int> started;
};

TEST_F(Tutorial, StoredStepsOffThePathAreBroughtBackOntoIt) {
  struct Case {
    Step stored;
    int progress;
    Step resumed;
  };
  // Progress decides how a stored step is read. 2-1 with one stage cleared goes back to 1-1, as
  // stage 2 is still to be played, while with two cleared it goes on to 3-1. Surplus progress does
  // not skip further: 1-1 at 30 also gives 3-1.
  const Case cases[] = {
      {{0, 0}, 0, {1, 1}},
      {{2, 1}, 1, {1, 1}},
      {{4, 1}, 2, {3, 2}},
      {{6, 3}, 5, {6, 1}},
      {{6, 2}, 2, {5, 1}},
      {{6, 5}, 2, {5, 1}},
      {{6, 5}, 4, {6, 5}},
      {{7, 1}, 3, {6, 5}},
      {{7, 2}, 9, {8, 1}},
      {{1, 9}, 1, {1, 9}},
      // A step that sends the player to a stage already cleared moves on to where its clear leads.
      {{2, 1}, 2, {3, 1}},
      {{1, 1}, 30, {3, 1}},
      {{4, 1}, 3, {5, 1}},
      {{5, 1}, 5, {5, 1}},
      {{5, 2}, 3, {5, 2}},
      {{5, 2}, 4, {6, 1}},
      {{6, 5}, 5, {7, 1}},
      {{6, 5}, 12, {7, 1}},
      // Steps that no path gives would leave the player in front of nothing.
      {{3, 7}, 2, {3, 2}},
      {{5, 0}, 3, {5, 1}},
      {{6, 9}, 4, {6, 5}},
      {{-3, 2}, 0, {1, 1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.stored << " at " << c.progress);
    Store(c.stored);
    UserData::SetPuzzleProgress(c.progress);
    hometest::Scene s = Enter();
    EXPECT_EQ(Stored(), c.resumed);
    EXPECT_TRUE(s.tutorial->filter->ActiveSelf());
  }
}

TEST_F(Tutorial, LeftToItsTimersTheGuideRunsFromTheFirstStoryStepToTheOrdinaryHome) {
  Store({3, 1});
  UserData::SetPuzzleProgress(2);
  hometest::Scene s = Enter();
  EXPECT_EQ(s.tutorial->messageText->GetText(), Localization::GetText("tr3_1"));
  EXPECT_TRUE(s.tutorial->fingerObject->ActiveSelf());
  EXPECT_EQ(s.home->storyButton->parent(), s.tutorial->filter)
      << "the story button is lifted above the filter";
  // 480 frames for the timer, 60 for the cut-scene to close and 10 to spare.
  Run(kAutoFrames + 70);
  EXPECT_EQ(UserData::StoryProgress(), 1);
  EXPECT_EQ(Stored(), (Step{3, 2}));
  EXPECT_NE(s.home->storyButton->parent(), s.tutorial->filter);
  EXPECT_EQ(s.tutorial->stageButton->parent(), s.tutorial->filter);
  Run(kAutoFrames);
  EXPECT_EQ(Stored(), (Step{3, 2})) << "the play button waits for the player";
  s.tutorial->TapTutorialPlayButton();
  EXPECT_EQ(Stored(), (Step{4, 1}));
  ClearStage();

  s = Enter();
  EXPECT_EQ(Stored(), (Step{5, 1}));
  Run(kAutoFrames + 70);
  EXPECT_EQ(Stored(), (Step{5, 2}));
  s.tutorial->TapTutorialPlayButton();
  EXPECT_EQ(Stored(), (Step{5, 2})) << "the puzzle scene moves this category on";
  ClearStage();

  s = Enter();
  EXPECT_EQ(Stored(), (Step{6, 1}));
  EXPECT_EQ(s.tutorial->messageText->GetText(), Localization::GetText("tr6_1"));
  Run(kAutoFrames + 70);
  EXPECT_EQ(UserData::StoryProgress(), 3);
  EXPECT_EQ(s.tabs->NowTab(), HomeSceneManager::TabType::SNS);
  EXPECT_EQ(Stored(), (Step{6, 2}));
  EXPECT_TRUE(s.tutorial->nextStepButton->ActiveSelf());
  Run(kAutoFrames + 2);
  EXPECT_EQ(Stored(), (Step{6, 3}));
  EXPECT_EQ(s.tutorial->profileObject->parent(), s.tutorial->filter);
  Run(kAutoFrames + 2);
  EXPECT_EQ(Stored(), (Step{6, 4}));
  EXPECT_NE(s.tutorial->profileObject->parent(), s.tutorial->filter);
  EXPECT_FALSE(s.tutorial->messageDialog->IsOpened());
  Run(kAutoFrames + 2);
  EXPECT_EQ(s.tabs->NowTab(), HomeSceneManager::TabType::Home);
  EXPECT_EQ(Stored(), (Step{6, 5}));
  s.tutorial->TapTutorialPlayButton();
  ClearStage();

  s = Enter();
  EXPECT_EQ(Stored(), (Step{7, 1}));
  Run(kAutoFrames + 70);
  EXPECT_EQ(UserData::StoryProgress(), 4);
  EXPECT_EQ(Stored(), (Step{8, 1}));
  EXPECT_EQ(s.tutorial->messageText->GetText(), Localization::GetText("tr7_2"));
  Run(kAutoFrames);
  EXPECT_EQ(engine::scenes::ActiveName(), "TutorialHome") << "only the next button leaves";
  s.tutorial->UpdateTutorialId();
  Frames(2);
  EXPECT_EQ(engine::scenes::ActiveName(), "Home");

  // Reports can arrive later than the frames that sent them. After the eighth, 20 more frames give
  // a surplus one time to show up in the comparison.
  ASSERT_TRUE(FramesUntil([&] { return Reports().size() >= 8; }));
  Frames(20);
  // The steps that wait for the play button, 3-2, 5-2 and 6-5, are not reported, nor is 4-1, which
  // the tap itself stores.
  EXPECT_EQ(Reports(), (std::vector<Step>{{3, 1}, {5, 1}, {6, 1}, {6, 2}, {6, 3}, {6, 4}, {7, 1}, {8, 1}}));
  EXPECT_EQ(started, (std::vector<int>{3, 4, 5}));
}

TEST_F(Tutorial, FollowingTheFingerBeatsTheTimers) {
  Store({6, 1});
  UserData::SetPuzzleProgress(4);
  // The story of 6-1 brings the progress from 2 to 3, so with 3 stored it counts as told and the
  // guide lifts the social network's button at once.
  UserData::SetStoryProgress(3);
  hometest::Scene s = Enter();
  EXPECT_EQ(s.tutorial->snsButton->parent(), s.tutorial->filter);
  Run(60);
  s.tutorial->TapTutorialSNSButton();
  EXPECT_EQ(s.tabs->NowTab(), HomeSceneManager::TabType::SNS);
  EXPECT_EQ(Stored(), (Step{6, 2}));
  s.tutorial->UpdateTutorialId();
  s.tutorial->UpdateTutorialId();
  EXPECT_EQ(Stored(), (Step{6, 4}));
  s.tutorial->TapTutorialHomeButton();
  EXPECT_EQ(Stored(), (Step{6, 5}));
  Run(kAutoFrames + 2);
  EXPECT_EQ(Stored(), (Step{6, 5}));
  ASSERT_TRUE(FramesUntil([&] { return Reports().size() == 4; }));
  EXPECT_EQ(Reports(), (std::vector<Step>{{6, 1}, {6, 2}, {6, 3}, {6, 4}}));
}

TEST_F(Tutorial, AFailingServerChangesNothingHere) {
  // Has to come after SetUp, which chose the fake server, and before Enter, so that the scene's
  // reports find no server.
  Url::SetMain("http://127.0.0.1:9");
  Store({5, 1});
  UserData::SetPuzzleProgress(3);
  UserData::SetStoryProgress(1);
  Enter();
  Run(kAutoFrames + 70);
  EXPECT_EQ(Stored(), (Step{5, 2}));
  EXPECT_EQ(UserData::StoryProgress(), 2);
}

}  // namespace
