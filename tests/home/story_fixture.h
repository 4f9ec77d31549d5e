// The story, social-network, presents and transfer screens in a home scene of the tests' own: the
// scene shell, a stand-in SNS tab button and gift badge, and the screens as the home scene builds
// them. The wall clock moves with the frames, from noon of a fixed day.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/audio/audio.h"
#include "engine/controls/input.h"
#include "engine/core/clock.h"
#include "engine/core/runtime.h"
#include "engine/core/scene.h"
#include "engine/draw/canvas.h"
#include "engine/draw/image.h"
#include "engine/draw/render.h"
#include "engine/draw/screen.h"
#include "engine/draw/sprite.h"
#include "engine/text/text.h"
#include "frame/asset_folder.h"
#include "frame/localization.h"
#include "frame/scene_transition.h"
#include "platform/http.h"
#include "platform/preference_store.h"
#include "scenes/home/chat_screen.h"
#include "scenes/home/presents_dialog.h"
#include "scenes/home/story_dialogs.h"
#include "scenes/home/takeover_screens.h"
#include "scenes/kit/kit.h"
#include "server/network/url.h"
#include "support/log_lines.h"
#include "support/test_env.h"

namespace storytest {

using engine::Node;

// 2024-05-01 12:00:00 UTC.
inline constexpr std::int64_t kNoonTicks = 638'501'616'000'000'000;
inline constexpr double kFrame = 1.0 / 60;

struct Screens {
  std::optional<scenes::StoryDialogs> story;
  std::optional<scenes::ChatScreen> chat;
  std::optional<scenes::PresentsDialog> presents;
  TakeoverPanel* takeover = nullptr;
  DebugStoryDialog* debugStory = nullptr;
  Node* snsButton = nullptr;
  Node* tabBadge = nullptr;
  Node* giftBadge = nullptr;
};
inline Screens screens;

inline void BuildHome(engine::Scene& scene) {
  kit::Shell shell = kit::MakeShell(scene);
  screens.story.reset();
  screens.chat.reset();
  screens.presents.reset();
  engine::Image& sns =
      kit::Image(shell.safe, "snsTabButton",
                 {.sprite = "bt_sns_on", .at = {90, 80}, .size = {120, 120}, .anchor = kit::kBottom});
  screens.snsButton = &sns.node();
  screens.tabBadge = &kit::MakeBadge(sns.node(), "tabBadge", {-8, -8}).node;
  screens.tabBadge->SetActive(false);
  screens.giftBadge = &kit::MakeBadge(shell.safe, "giftBadge", {-60, -200}, kit::kTopRight).node;
  screens.chat.emplace(scenes::AddChatScreen(shell.safe, shell.popups, {.badges = {screens.tabBadge}}));
  screens.story.emplace(scenes::AddStoryDialogs(shell.popups, {.snsButton = screens.snsButton}));
  screens.debugStory = &scenes::AddDebugStoryDialog(shell.popups, *screens.story);
  screens.presents.emplace(scenes::AddPresentsDialog(shell.popups, {.badges = {screens.giftBadge}}));
  screens.takeover = &scenes::AddTakeoverPanel(shell.popups);
}

class HomeScreensTest : public ::testing::Test {
 protected:
  void SetUp() override {
    frame::SetAssetFolder(testenv::AssetsDir());
    engine::sprites::LoadFolder(testenv::AssetsDir() + "/atlases", 1);
    engine::audio::LoadFolder(testenv::AssetsDir() + "/sounds");
    engine::clock::SetOffset(std::chrono::seconds(0));
    engine::clock::SetManual(engine::clock::FromTicks(kNoonTicks));
    engine::render::SetRecording(true);
    engine::scenes::Register("Home", BuildHome);
    engine::scenes::Register("Elsewhere", [](engine::Scene& scene) { kit::MakeShell(scene); });
  }
  void TearDown() override {
    engine::scenes::Shutdown();
    engine::screen::SetSize(720, 1280);
    Url::SetMain("");
  }

  // Loads the scene and lifts its overlay, as the home scene does when it is ready.
  static void OpenHome() {
    engine::scenes::LoadNow("Home");
    Frames(1);
    engine::Detach(SceneTransition::FadeOut());
    Frames(30);
    engine::audio::TakePlayed();
  }

  // Frames of 1/60 s; the wall clock moves with them.
  static void Frames(int count) {
    for (int i = 0; i < count; ++i) {
      platform::http::Poll();
      engine::clock::Advance(std::chrono::nanoseconds(16'666'667));
      engine::runtime::Frame(kFrame);
    }
  }
  static void Seconds(double seconds) { Frames(static_cast<int>(seconds * 60 + 0.5)); }
  // Frames until the condition holds, in real time too, for answers from a server thread.
  template <class F>
  static bool FramesUntil(F done, int limit = 1200) {
    for (int i = 0; i < limit; ++i) {
      if (done()) return true;
      Frames(1);
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return done();
  }
  // Moves the wall clock without running frames.
  static void Later(std::chrono::seconds delta) { engine::clock::Advance(delta); }

  static engine::Vec2 ScreenPoint(Node& node) {
    auto* canvas = node.GetInParent<engine::Canvas>();
    return canvas->RootCanvas().WorldToScreen(node.rect().TransformPoint(node.rect().LocalRect().Center()));
  }
  // A finger's tap on the middle of the node; false when the tap would not reach it.
  static bool Tap(Node& node) {
    engine::Vec2 at = ScreenPoint(node);
    if (!engine::input::Reaches(at, node)) return false;
    engine::input::PointerDown(at);
    Frames(1);
    engine::input::PointerUp(at);
    Frames(1);
    return true;
  }

  static std::vector<std::string> Played() { return engine::audio::TakePlayed(); }
  static int Count(const std::vector<std::string>& clips, const std::string& clip) {
    return static_cast<int>(std::count(clips.begin(), clips.end(), clip));
  }
  static std::string SpriteOf(const engine::Image* image) {
    return image && image->GetSprite() ? image->GetSprite()->name : "";
  }
  static std::int64_t Commits() { return platform::Prefs().Commits(); }

  testenv::LogLines log;
};

}  // namespace storytest
