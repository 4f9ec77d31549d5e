// The tutorials' messages in their windows: each English message keeps the lines that its text
// breaks into, so that no word is left alone on a line of its own.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "data/user/user_data.h"
#include "engine/core/runtime.h"
#include "engine/core/scene.h"
#include "engine/draw/sprite.h"
#include "engine/text/text.h"
#include "frame/asset_folder.h"
#include "frame/localization.h"
#include "game/tutorial_manager.h"
#include "game/tutorial_stage.h"
#include "home/tutorial/tutorial_home_manager.h"
#include "scenes/game/game_screens.h"
#include "scenes/home/home_screens.h"
#include "scenes/kit/kit.h"
#include "support/test_env.h"
#include "support/text_lines.h"

namespace {

engine::Text* gameMessage = nullptr;
engine::Text* homeMessage = nullptr;

void Build(engine::Scene& scene) {
  kit::Shell shell = kit::MakeShell(scene);
  gameMessage = scenes::game::AddTutorial(shell.safe, shell.popups).messageText;
  TutorialHomeManager& guide = scenes::AddTutorialGuide(shell.safe, shell.popups);
  guide.SetEnabled(false);  // its steps are not played here, only its window is used
  homeMessage = guide.messageText;
}

// The lines the label lays the text out in, and the lines the text is written in.
std::pair<std::size_t, std::size_t> Lines(engine::Text& label, const std::string& key) {
  std::string text = Localization::GetText(key);
  label.SetText(text);
  std::size_t written = static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n')) + 1;
  return {testenv::LaidOut(label)->lines.size(), written};
}

TEST(TutorialTexts, EveryEnglishMessageKeepsTheLinesItIsWrittenIn) {
  frame::SetAssetFolder(testenv::AssetsDir());
  engine::sprites::LoadFolder(testenv::AssetsDir() + "/atlases", 1);
  UserData::SetLanguage(1);
  Localization::Initialize(1);
  engine::scenes::Register("TutorialTexts", Build);
  engine::scenes::LoadNow("TutorialTexts");
  engine::runtime::Frame(1.0 / 60);
  ASSERT_TRUE(gameMessage && homeMessage);

  std::set<std::string> gameKeys;
  for (const auto& stage : scenes::game::Tutorials().tutorialStages)
    for (const auto& phase : stage.phases)
      if (!phase.messageKey.empty()) gameKeys.insert(phase.messageKey);
  for (const std::string& key : gameKeys) {
    auto [laid, written] = Lines(*gameMessage, key);
    EXPECT_EQ(laid, written) << key << ": " << Localization::GetText(key);
  }
  for (const char* key : {"tr1_1", "tr3_1", "tr5_1", "tr6_1", "tr6_2", "tr6_3", "tr7_1", "tr7_2"}) {
    auto [laid, written] = Lines(*homeMessage, key);
    EXPECT_EQ(laid, written) << key << ": " << Localization::GetText(key);
  }
  engine::scenes::Shutdown();
}

}  // namespace
