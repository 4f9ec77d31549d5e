// A new player's way from stage 1 through the guided home tutorial to the ordinary Home, played
// through the driver: once left to the guide's timers, once following its finger with a quit and a
// restart on the way.
#include <optional>
#include <string>

#include "data/user/user_data.h"
#include "frame/localization.h"
#include "play/play_fixture.h"

namespace {

using playtest::PlayTest;
using playtest::Seen;

class GuidedHome : public PlayTest {
 protected:
  std::string Text(const char* key) { return Localization::GetText(key); }
  // The first line of a key's text, which is what a wrapped label shows whole.
  std::string Line(const char* key) {
    std::string text = Text(key);
    return text.substr(0, text.find('\n'));
  }
  bool ShowsKey(const char* key) { return Shows(Line(key)); }
  // The tab bar's button is back in the bar, where it was built.
  bool InBar(const std::string& button) {
    for (const Seen& s : Look())
      if (s.path.ends_with("tabBar/" + button)) return s.y > 1100 && s.y + s.h <= 1280;
    return false;
  }

  // Plays a tutorial stage to its clear: the marked pair or the lifted item where the tutorial
  // points, its messages tapped away, then free pairs.
  bool ClearStage() {
    for (int i = 0; i < 400; ++i) {
      if (Shows("Clear!")) return true;
      // A greedy order can leave the board stuck; a tutorial stage is tried again for nothing.
      for (const char* button : {"shuffleImpossibleDialog/window/okButton", "retryButton"})
        if (CanTap(button)) {
          Tap(button);
          Step(3);
        }
      if (CanTap("tutorialDialog/window/closeButton")) {
        Tap("tutorialDialog/window/closeButton");
        Step(0.6);
        continue;
      }
      // From stage 5 on an interstitial may come before the clear's result.
      bool ad = false;
      for (const Seen& s : Look())
        if (s.tappable && s.path.find("adScreens") != std::string::npos && s.EndsWith("closeButton")) {
          TapSeen(s);
          ad = true;
          break;
        }
      if (ad) {
        Step(1);
        continue;
      }
      bool lifted = false;
      for (const Seen& s : Look())
        if (s.EndsWith("itemButton/pointer") && s.sprite == "hand_point") {
          std::string button = s.path.substr(0, s.path.size() - std::string("/pointer").size());
          for (const Seen& b : Look())
            if (b.path == button && b.tappable) {
              TapSeen(b);
              lifted = true;
              break;
            }
          break;
        }
      if (lifted) {
        Step(2);
        continue;
      }
      if (TakePair()) continue;
      TapAt(360, 640);
      Step(0.5);
    }
    return false;
  }
  // From a stage's clear back to the home scene it leads to.
  void BackHome() {
    ASSERT_TRUE(Until([&] { return CanTap("nextButton"); }, 20));
    Tap("nextButton");
    ASSERT_TRUE(Until([&] { return Scene() != "Game"; }, 20));
  }
  void PlayStage() {
    ASSERT_TRUE(Until([&] { return Scene() == "Game"; }, 20));
    ASSERT_TRUE(ClearStage());
    BackHome();
  }
  // The guide's tap on a button that it has lifted above its filter.
  void TapGuided(const std::string& button) {
    ASSERT_TRUE(Until([&] { return CanTap("filter/" + button); }, 15)) << button;
    Tap("filter/" + button);
  }
  std::pair<int, int> Stored() { return {UserData::TutorialCategory(), UserData::TutorialId()}; }
  // The first photo, lifted by the guide or back in its grid, lies in the grid's place below the
  // profile's card, whole.
  void ExpectPhotoBelowTheCard(const char* under) {
    std::optional<Seen> card = Find("profileObje/card");
    std::optional<Seen> photo = Find(std::string(under) + "/photoButton");
    ASSERT_TRUE(card && photo) << under;
    EXPECT_GE(photo->y, card->y + card->h) << under;
    EXPECT_LT(photo->y, card->y + card->h + 60) << under;
  }
};

TEST_F(GuidedHome, LeftToItsTimersTheGuideLeadsFromTheFirstClearToTheOrdinaryHome) {
  Launch();
  PlayStage();
  EXPECT_EQ(Scene(), "TutorialHome") << "Home hands an unfinished tutorial to its guided twin";
  ASSERT_TRUE(Until([&] { return ShowsKey("tr1_1"); }));
  TapGuided("playButton");
  PlayStage();

  ASSERT_TRUE(Until([&] { return ShowsKey("tr3_1"); }));
  Step(9);  // the seed is planted by itself
  ASSERT_TRUE(Until([&] { return UserData::StoryProgress() == 1 && CanTap("filter/playButton"); }, 20));
  TapGuided("playButton");
  PlayStage();

  ASSERT_TRUE(Until([&] { return ShowsKey("tr5_1"); }));
  ASSERT_TRUE(Until([&] { return UserData::StoryProgress() == 2 && CanTap("filter/playButton"); }, 25));
  TapGuided("playButton");
  PlayStage();

  // The flower's photo is posted, then the social network, the photo and the profile are shown.
  ASSERT_TRUE(Until([&] { return ShowsKey("tr6_1"); }));
  ASSERT_TRUE(Until([&] { return ShowsKey("tr6_2"); }, 30));
  EXPECT_EQ(UserData::StoryProgress(), 3);
  Step(1);
  ExpectPhotoBelowTheCard("filter");
  ASSERT_TRUE(Until([&] { return ShowsKey("tr6_3"); }, 12));
  Step(1);
  ExpectPhotoBelowTheCard("content");
  ASSERT_TRUE(Until([&] { return Stored() == std::pair{6, 5}; }, 25));
  TapGuided("playButton");
  PlayStage();

  ASSERT_TRUE(Until([&] { return ShowsKey("tr7_1"); }));
  ASSERT_TRUE(Until([&] { return ShowsKey("tr7_2"); }, 60)) << "the story chat plays by itself";
  EXPECT_EQ(Stored(), (std::pair{8, 1}));
  Step(10);
  EXPECT_EQ(Scene(), "TutorialHome") << "only the next button leaves";
  ASSERT_TRUE(Until([&] { return CanTap("nextStepButton"); }, 5));
  Tap("nextStepButton");
  ASSERT_TRUE(Until([&] { return Scene() == "Home"; }, 10));
  EXPECT_TRUE(Until([&] { return ShowsKey("bonus_title"); }, 20)) << "the ordinary arrival: the login bonus";
  EXPECT_EQ(UserData::PuzzleProgress(), 5);
  // The likes and followers of the photo wait unread: the tab bar marks them, as the sub-tab does.
  ASSERT_TRUE(Until([&] { return Find("tabBar/chatButton/snsBadge/count").has_value(); }, 5));
  EXPECT_EQ(TextOf("tabBar/chatButton/snsBadge/count"), "!");
  EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(GuidedHome, FollowingTheFingerWithAQuitOnTheWayEndsInTheOrdinaryHome) {
  Launch();
  PlayStage();
  TapGuided("playButton");
  PlayStage();
  ASSERT_TRUE(Until([&] { return ShowsKey("tr3_1"); }));
  TapGuided("storyButton");
  ASSERT_TRUE(Until([&] { return CanTap("filter/playButton"); }, 20));
  // A quit at 3-2 comes back at 3-2.
  Launch();
  ASSERT_TRUE(Until([&] { return Scene() == "TutorialHome"; }));
  EXPECT_EQ(Stored(), (std::pair{3, 2}));
  TapGuided("playButton");
  PlayStage();
  ASSERT_TRUE(Until([&] { return ShowsKey("tr5_1"); }));
  TapGuided("storyButton");
  ASSERT_TRUE(Until([&] { return CanTap("filter/playButton"); }, 20));
  TapGuided("playButton");
  PlayStage();

  ASSERT_TRUE(Until([&] { return ShowsKey("tr6_1"); }));
  TapGuided("storyButton");
  ASSERT_TRUE(Until([&] { return ShowsKey("tr6_2"); }, 30));
  // A quit while the photo is shown comes back to the social network's button.
  Launch();
  ASSERT_TRUE(Until([&] { return Scene() == "TutorialHome"; }));
  EXPECT_EQ(Stored(), (std::pair{6, 1}));
  TapGuided("chatButton");
  ASSERT_TRUE(Until([&] { return ShowsKey("tr6_2") && CanTap("nextStepButton"); }, 10));
  Tap("nextStepButton");
  ASSERT_TRUE(Until([&] { return ShowsKey("tr6_3") && CanTap("nextStepButton"); }, 5));
  Tap("nextStepButton");
  TapGuided("homeButton");
  ASSERT_TRUE(Until([&] { return Stored() == std::pair{6, 5}; }, 5));
  Step(1);
  EXPECT_TRUE(InBar("chatButton")) << "a tapped guided button goes back to its place";
  EXPECT_TRUE(InBar("homeButton"));
  TapGuided("playButton");
  PlayStage();

  ASSERT_TRUE(Until([&] { return ShowsKey("tr7_1"); }));
  TapGuided("storyButton");
  ASSERT_TRUE(Until([&] { return ShowsKey("tr7_2") && CanTap("nextStepButton"); }, 60));
  Tap("nextStepButton");
  ASSERT_TRUE(Until([&] { return Scene() == "Home"; }, 10));
  // And the ordinary Home stays so across a restart.
  Launch();
  ASSERT_TRUE(Until([&] { return Scene() == "Home" && ShowsKey("bonus_title"); }, 20));
  EXPECT_TRUE(errors.empty()) << errors.front();
}

// A restored save can hold a step behind the progress: the one that sends the player to stage 4
// with stage 5 cleared. The guide moves on to where stage 4's clear leads instead of starting
// stage after stage under its finger.
TEST_F(GuidedHome, AStepBehindTheProgressMovesOnToTheOrdinaryHome) {
  Arrange({{UserData::TutorialCategoryKey, 6},
           {UserData::TutorialIdKey, 5},
           {UserData::PuzzleProgressKey, 5},
           {UserData::StoryProgressKey, 3}});
  Launch();
  ASSERT_TRUE(Until([&] { return Scene() == "TutorialHome"; }));
  ASSERT_TRUE(Until([&] { return ShowsKey("tr7_1"); }, 10));
  EXPECT_EQ(Stored(), (std::pair{7, 1}));
  ASSERT_TRUE(Until([&] { return ShowsKey("tr7_2") && CanTap("nextStepButton"); }, 60));
  Tap("nextStepButton");
  ASSERT_TRUE(Until([&] { return Scene() == "Home"; }, 10));
  EXPECT_EQ(UserData::PuzzleProgress(), 5);
  EXPECT_TRUE(errors.empty()) << errors.front();
}

}  // namespace
