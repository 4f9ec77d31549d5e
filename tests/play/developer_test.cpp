// The developer panels that --debug adds to the player screens, used as a developer would: the
// stage picker starts the last stage without touching lives or progress, the ad panel shows both
// kinds of ad, the cut-scene viewer and the SNS screen's buttons are there, and a value changed in
// the save-data console is stored. Without --debug none of them is on any screen.
#include <algorithm>

#include "play_fixture.h"

namespace playtest {
namespace {

constexpr const char* kDeveloperButtons[] = {"debugPuzzleButton",  "debugAdButton",   "debugStoryButton",
                                             "saveDataOpenButton", "debugPostButton", "debugMessageButton"};

// The story's first photo is posted: the SNS screen opens.
constexpr int kPhotoPosted = 4;

class Developer : public PlayTest {
 protected:
  bool AnyDeveloperButton() {
    for (const Seen& s : Look())
      for (const char* name : kDeveloperButtons)
        if (s.path.find(name) != std::string::npos) return true;
    return false;
  }
  // Home, past whatever its arrival opens.
  bool AtHome() {
    return Until(
        [&] {
          if (Scene() != "Home") return false;
          if (CanTap("playButton") && !CanTap("okButton") && !CanTap("getButton")) return true;
          TapPastArrival();
          return false;
        },
        30, 0.5);
  }
  // A drawn text whose path runs through within, whole.
  std::optional<Seen> TextIn(std::string_view within, std::string_view text) {
    for (const Seen& s : Look())
      if (s.text == text && s.path.find(within) != std::string::npos) return s;
    return std::nullopt;
  }
  // The row button that a tap on the label's middle reaches.
  std::optional<Seen> RowUnder(const Seen& label) {
    float x = label.x + label.w / 2, y = label.y + label.h / 2;
    for (const Seen& s : Look())
      if (s.tappable &&
          s.path.find("debugPuzzlePanel/window/stageList/viewport/content/") != std::string::npos &&
          s.x <= x && x <= s.x + s.w && s.y <= y && y <= s.y + s.h) {
        Seen at = s;
        at.tapX = x, at.tapY = y;
        return at;
      }
    return std::nullopt;
  }
  // The first tappable node named name that lies below the text, as a row's field or button does.
  std::optional<Seen> Below(const Seen& label, std::string_view name) {
    std::optional<Seen> best;
    for (const Seen& s : Look())
      if (s.tappable && s.EndsWith(name) && s.y > label.y && (!best || s.y < best->y)) best = s;
    return best;
  }
  // Opens the save-data console, types after what the row holds and taps its update button;
  // returns the text that the row held.
  std::string AppendInConsole(std::string_view row, std::string_view typed) {
    Tap("saveDataOpenButton");
    Step(0.5);
    std::optional<Seen> label = TextIn("SaveDataConsole", row);
    std::optional<Seen> field = label ? Below(*label, "inputField") : std::nullopt;
    std::optional<Seen> update = label ? Below(*label, "updateButton") : std::nullopt;
    if (!field || !update) {
      ADD_FAILURE() << "no row " << row;
      return {};
    }
    std::string held;
    for (const Seen& s : Look())
      if (s.path.starts_with(field->path + "/") && !s.text.empty() && s.y >= field->y &&
          s.y + s.h <= field->y + field->h + 1)
        held = s.text;
    TapSeen(*field);
    Do("type " + std::string(typed));
    TapSeen(*update);
    return held;
  }
};

TEST_F(Developer, WithoutDebugNoScreenHasADeveloperPanel) {
  ArrangeReturning(7, {{UserData::StoryProgressKey, kPhotoPosted}});
  Launch();
  ASSERT_TRUE(AtHome());
  EXPECT_FALSE(AnyDeveloperButton());
  Tap("chatButton/face/image");
  Step(1.5);
  EXPECT_FALSE(AnyDeveloperButton()) << "the SNS screen";
  Tap("homeButton/face/image");
  Step(1.5);
  ASSERT_TRUE(Play());
  EXPECT_FALSE(AnyDeveloperButton()) << "the puzzle";
}

TEST_F(Developer, ThePickerStartsTheLastStageWithoutTouchingLivesOrProgress) {
  ArrangeReturning(7, {{UserData::LifeKey, 2}});
  Launch(1, true);
  ASSERT_TRUE(AtHome());
  EXPECT_EQ(Lives(), "2");
  std::string nextStage = TextOf("playButton/label");
  Tap("debugPuzzleButton");
  Step(1);
  ASSERT_TRUE(TextIn("debugPuzzlePanel", "1")) << "the list starts at stage 1";
  // Swipe up through the list, as a finger would, until a tap reaches the last stage's row.
  std::optional<Seen> last;
  for (int swipe = 0; swipe < 60 && !last; ++swipe) {
    if (auto label = TextIn("debugPuzzlePanel", "500")) last = RowUnder(*label);
    if (!last) {
      Do("drag 360 1000 360 300");
      Step(0.5);
    }
  }
  ASSERT_TRUE(last) << "stage 500 is never in reach";
  EXPECT_FALSE(TextIn("debugPuzzlePanel", "501")) << "nothing past the last stage";
  TapSeen(*last);
  ASSERT_TRUE(Until([&] { return Scene() == "Game" && TextOf("levelText") == "500"; }));
  Step(6);  // the start presentation, after which a play takes its life
  Settle();
  Quit();
  ASSERT_TRUE(AtHome());
  EXPECT_EQ(Lives(), "2") << "no life taken, none lost";
  EXPECT_EQ(TextOf("playButton/label"), nextStage) << "the progress stands";
}

TEST_F(Developer, TheAdPanelShowsAnInterstitialAndAVideo) {
  ArrangeReturning(7);
  Launch(1, true);
  ASSERT_TRUE(AtHome());
  for (const char* kind : {"interstitial", "video"}) {
    Tap("debugAdButton");
    Step(1);
    Tap(std::string(kind) + "Button");
    Step(1);
    ASSERT_TRUE(Shows("Client : Network")) << kind;
    Tap("debugAdNode");
    std::string close = kind == std::string("video") ? "video/closeButton" : "interstitial/panel/closeButton";
    ASSERT_TRUE(Until([&] { return CanTap(close); }, 40)) << kind;
    Step(kind == std::string("video") ? 6 : 1);
    Tap(close);
    ASSERT_TRUE(Until([&] { return !Find(close); }, 5)) << kind;
    Step(1);
    Tap("debugAdClients/window/closeButton");
    Step(1);
    Tap("debugAdMenu/window/closeButton");
    Step(1);
  }
  EXPECT_TRUE(CanTap("playButton"));
}

TEST_F(Developer, TheCutSceneViewerAndTheSNSButtonsAreThere) {
  ArrangeReturning(7, {{UserData::StoryProgressKey, kPhotoPosted}});
  Launch(1, true);
  ASSERT_TRUE(AtHome());
  std::string story = TextOf("storyProgressText");
  Tap("debugStoryButton");
  Step(1);
  Tap("nextButton");
  Tap("nextButton");
  EXPECT_EQ(TextOf("debugStoryDialog/window/idText"), "3");
  Tap("seedButton");
  EXPECT_TRUE(Until([&] { return !CanTap("seedButton"); }, 3)) << "the viewer gives way to the cut-scene";
  // The cut-scene plays to its end or is closed, and the viewer comes back.
  EXPECT_TRUE(Until(
      [&] {
        if (CanTap("seedButton")) return true;
        if (CanTap("growStoryDialog/window/closeButton")) Tap("growStoryDialog/window/closeButton");
        return false;
      },
      30));
  Tap("debugStoryDialog/window/closeButton");
  Step(1);
  EXPECT_EQ(TextOf("storyProgressText"), story) << "the story stands";
  Tap("chatButton/face/image");
  Step(1.5);
  EXPECT_TRUE(CanTap("debugPostButton"));
  EXPECT_TRUE(CanTap("debugMessageButton"));
}

TEST_F(Developer, AValueChangedInTheConsoleIsStored) {
  ArrangeReturning(7);
  Launch(1, true);
  ASSERT_TRUE(AtHome());
  std::string before = Coins();
  ASSERT_FALSE(before.empty());
  EXPECT_EQ(AppendInConsole("コイン", "5"), before);
  EXPECT_TRUE(Shows(before + " → " + before + "5"));
  Tap("noticeWindow/card/okButton");
  Tap("listWindow/closeButton");
  Step(12);  // the player state's next flush takes it to storage

  Launch(1, true);
  ASSERT_TRUE(AtHome());
  EXPECT_EQ(Coins(), before + "5");
}

// The unlimited-life seconds count down in memory and a save loop writes them every ten seconds:
// an edit in the console must reach that countdown, or the next save writes the old one back.
TEST_F(Developer, TheUnlimitedLifeSecondsChangedInTheConsoleStay) {
  ArrangeReturning(7, {{UserData::UnlimitedLifeTimeLeftKey, 100}});
  Launch(1, true);
  ASSERT_TRUE(AtHome());
  // After what the field holds: a hundred times as many seconds.
  std::string held = AppendInConsole("無制限ライフの残り秒", "00");
  ASSERT_FALSE(held.empty());
  EXPECT_TRUE(Shows(held + " → " + held + "00"));
  Tap("noticeWindow/card/okButton");
  Tap("listWindow/closeButton");
  Step(12);  // past the next save
  EXPECT_GT(UserData::UnlimitedLifeTimeLeft(), std::stoi(held) * 100 - 20);
  EXPECT_TRUE(errors.empty()) << errors.front();
}

}  // namespace
}  // namespace playtest
