// Every screen of the story, the social network, the presents box and the transfer, opened in both
// languages at the end of the story: each finds all its pictures and texts, and no text of ours
// leaves a word alone on its last line. With ORBELLE_SAVE_PICTURES set, each is saved as a picture
// to be looked at.
#include <gtest/gtest.h>

#include "data/master/mst_data.h"
#include "data/user/user_data.h"
#include "home/presents/present_manager.h"
#include "home/social/chat_manager.h"
#include "home/social/chat_message.h"
#include "home/social/chat_profile.h"
#include "home/story/story_dialog.h"
#include "home/takeover/takeover_panel.h"
#include "story_fixture.h"
#include "support/text_lines.h"

namespace {

using storytest::screens;
namespace Present = Orbelle::Api::ServerShared::Present;

class Looks : public storytest::HomeScreensTest {
 protected:
  // The screen as it stands: its picture kept, and its wrapped texts read for stranded words.
  static void Look(const std::string& name) {
    testenv::SavePicture(name);
    for (const std::string& stranded : testenv::StrandedTails(engine::scenes::Active()->root(), true))
      ADD_FAILURE() << name << ": " << stranded;
  }
};

PresentManager::PresentsMpo SomePresents() {
  PresentManager::PresentsMpo box;
  box.presents.emplace();
  auto add = [&](int id, std::string text, std::string goods) {
    Present::PresentMpo present;
    present.id = id;
    present.description = std::move(text);
    present.item_data = std::move(goods);
    present.insert_datetime = {storytest::kNoonTicks};
    box.presents->push_back(present);
  };
  add(1, "Welcome to the garden! A little something to start with.", "1_100");
  add(2, "Sorry for the wait during the maintenance. Thank you for playing!", "8_86400");
  add(3, std::string(40, 'W') + " a very long text that goes on and on and on " + std::string(40, 'w'),
      "3_2,1_50");
  return box;
}

TEST_F(Looks, EveryScreenFindsItsPicturesAndTextsInBothLanguages) {
  for (int language : {0, 1}) {
    std::string suffix = language ? "-en" : "-ja";
    UserData::SetLanguage(language);
    Localization::Initialize(language);

    // A new player: the first photo just posted, nobody met, an empty box, no transfer id.
    UserData::SetStoryProgress(3);
    UserData::CreatePost(*MstData::GetPost(1));
    OpenHome();
    screens.chat->manager.Open();
    Seconds(1);
    Look("new-sns-profile" + suffix);
    screens.chat->manager.OpenFriend();
    Seconds(1);
    Look("new-sns-friends" + suffix);
    screens.chat->manager.OpenNotice();
    Seconds(1);
    Look("new-sns-notices" + suffix);
    screens.chat->manager.Close();
    screens.presents->manager.SuccessLoad(PresentManager::PresentsMpo{.presents = {{}}});
    screens.presents->dialog.Open();
    Seconds(1);
    Look("new-presents" + suffix);
    screens.presents->dialog.Close();
    screens.takeover->Open();
    Seconds(1);
    Look("new-takeover-mode" + suffix);
    screens.takeover->modeDialog->Close();
    Seconds(1);

    // At the end of the story.
    UserData::SetStoryProgress(38);
    UserData::SetPostSaveData("");
    for (int post = 1; post <= 9; ++post) UserData::CreatePost(*MstData::GetPost(post));
    OpenHome();

    // The cut-scenes, at their moments.
    UserData::SetStoryProgress(36);
    screens.story->grow.Open(nullptr, false);
    Seconds(1.2);
    Look("story-seed" + suffix);
    Seconds(3.2);
    Look("story-sprout" + suffix);
    ASSERT_TRUE(FramesUntil([] { return !screens.story->grow.dialog->IsOpened(); }, 900));
    UserData::SetStoryProgress(37);
    screens.story->grow.Open(nullptr, false);
    Seconds(1.9);
    Look("story-water" + suffix);
    Seconds(2.6);
    Look("story-bloom" + suffix);
    ASSERT_TRUE(FramesUntil([] { return !screens.story->grow.dialog->IsOpened(); }, 900));
    UserData::SetStoryProgress(38);
    screens.story->capture.Open(nullptr, false);
    Seconds(0.43);
    Look("story-flash" + suffix);
    Seconds(1.8);
    Look("story-photo" + suffix);
    Seconds(1.5);
    Look("story-flight" + suffix);
    ASSERT_TRUE(FramesUntil([] { return !screens.story->capture.dialog->IsOpened(); }, 900));

    // The social network, with a day of notices come due.
    UserData::SetStoryProgress(36);
    Later(std::chrono::hours(2));
    ChatManager& sns = screens.chat->manager;
    sns.Open();
    Seconds(1);
    Look("sns-profile" + suffix);
    screens.chat->profile.photoList[8]->TapPhotoButton();
    Seconds(1);
    Look("sns-photo" + suffix);
    sns.photoBigDialog->Close();
    sns.OpenFriend();
    Seconds(1);
    Look("sns-friends" + suffix);
    sns.OpenMessage(1);
    Seconds(1);
    Look("sns-chat" + suffix);
    sns.OpenNotice();
    Seconds(1);
    Look("sns-notices" + suffix);
    sns.Close();
    Seconds(1);

    // The presents box.
    screens.presents->manager.SuccessLoad(SomePresents());
    screens.presents->dialog.Open();
    Seconds(1);
    Look("presents" + suffix);
    screens.presents->dialog.Close();
    Seconds(1);

    // The transfer's dialogs.
    TakeoverPanel& panel = *screens.takeover;
    panel.Open();
    Seconds(1);
    Look("takeover-mode" + suffix);
    panel.OpenRegister();
    panel.passwordInputField->SetText("flowers123");
    Seconds(1);
    Look("takeover-register" + suffix);
    panel.registerDialog->Close();
    panel.OpenLoad();
    Seconds(1);
    Look("takeover-load" + suffix);
    panel.loadDialog->Close();
    panel.takeoverIdText->SetText("K7Q2M9XW4P");
    panel.passwordText->SetText("flowers123");
    panel.registerCompleteDialog->Open();
    Seconds(1);
    Look("takeover-complete" + suffix);
    panel.registerCompleteDialog->Close();
    UserData::SetTakeoverId("K7Q2M9XW4P");
    panel.OpenChangePassword();
    Seconds(1);
    Look("takeover-change" + suffix);
    panel.changePasswordDialog->Close();
    panel.OpenNotice(TakeoverPanel::kLoaded, true);
    Seconds(1);
    Look("takeover-notice" + suffix);
  }
  for (const std::string& line : log.At(engine::LogLevel::Warning)) {
    EXPECT_EQ(line.find("sprite"), std::string::npos) << line;
    EXPECT_EQ(line.find("UndefinedKey"), std::string::npos) << line;
  }
  // Without a server the box cannot load; nothing else may fail.
  for (const std::string& line : log.At(engine::LogLevel::Error))
    EXPECT_NE(line.find("PresentManager.LoadPresentList"), std::string::npos) << line;
}

}  // namespace
