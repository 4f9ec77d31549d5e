// The friend list and the chats: friends met so far and strangers, a friend's exchanges, and a story
// step's new exchange played bubble by bubble.
#include <gtest/gtest.h>

#include "data/user/user_data.h"
#include "home/social/chat_friend.h"
#include "home/social/chat_manager.h"
#include "home/social/chat_message.h"
#include "story_fixture.h"
#include "support/text_lines.h"

namespace {

using engine::Node;
using storytest::screens;

// Each test drives the chat screens through ChatManager, as the story and the friend list would,
// and reads the result back from the widgets. The helpers are static and go through the shared
// screens on every call, so they need the Home that SetUp opens after the base set-up.
class Chat : public storytest::HomeScreensTest {
 protected:
  void SetUp() override {
    HomeScreensTest::SetUp();
    OpenHome();
  }
  static ChatManager& Sns() { return screens.chat->manager; }
  static ChatFriend& Friends() { return *Sns().chatFriend; }
  static ChatMessage& Messages() { return *Sns().chatMessage; }
  // Ids in the order of the rows, with 0 for a friend not met yet, so one comparison checks the
  // order, the number of rows and who is still a stranger.
  static std::vector<int> ListedFriends() {
    std::vector<int> ids;
    for (ChatFriendNode* row : Friends().nodeList) ids.push_back(row->friendId);
    return ids;
  }
  // This lists hidden bubbles too: a story chat creates its bubbles before it shows them. What the
  // player can see is asked of Visible.
  static std::vector<std::string> Bubbles() {
    std::vector<std::string> texts;
    for (MessageNode* bubble : Messages().nodes) texts.push_back(bubble->text->GetText());
    return texts;
  }
  static std::vector<std::string> Texts(std::initializer_list<const char*> keys) {
    std::vector<std::string> texts;
    for (const char* key : keys) texts.push_back(Localization::GetText(key));
    return texts;
  }
  // A bubble counts once its node is active and its fade has reached full opacity, so one that is
  // still fading in is not yet visible.
  static bool Visible(MessageNode* bubble) {
    return bubble->node().ActiveSelf() && bubble->canvasGroup->Alpha() == 1;
  }
};

TEST_F(Chat, FriendsNotMetYetAreStrangersThatOpenNothing) {
  // One step short of the first exchange: at progress 4, in the next test, the first row becomes
  // friend 1.
  UserData::SetStoryProgress(3);
  Sns().Open();
  Sns().OpenFriend();
  Frames(2);
  EXPECT_EQ(ListedFriends(), (std::vector<int>{0, 0, 0, 0, 0, 0}));
  ChatFriendNode& stranger = *Friends().nodeList.front();
  EXPECT_EQ(stranger.nameText->GetText(), "?");
  EXPECT_EQ(SpriteOf(stranger.iconImage), "icon_mob");
  Seconds(1);
  // The tap has to land, or the closed chat checked below would prove nothing about how a
  // stranger's row answers it.
  EXPECT_TRUE(Tap(stranger.node()));
  Frames(2);
  EXPECT_FALSE(Messages().IsShown());
}

TEST_F(Chat, AFriendsChatHoldsTheExchangesPlayedSoFar) {
  UserData::SetStoryProgress(4);
  Sns().Open();
  Sns().OpenFriend();
  Seconds(1);
  EXPECT_EQ(ListedFriends(), (std::vector<int>{1, 0, 0, 0, 0, 0}));
  ChatFriendNode& mina = *Friends().nodeList.front();
  EXPECT_EQ(mina.nameText->GetText(), Localization::GetText("friend1"));
  EXPECT_EQ(SpriteOf(mina.iconImage), "icon_ch_01");
  EXPECT_TRUE(Tap(mina.node()));
  Frames(2);
  EXPECT_TRUE(Messages().IsShown());
  EXPECT_EQ(Messages().friendNameText->GetText(), Localization::GetText("friend1"));
  // An exchange is two texts, so message n holds msg(2n-1) and msg(2n): message 1 gives msg1 and
  // msg2, message 4 gives msg7 and msg8.
  EXPECT_EQ(Bubbles(), Texts({"msg1", "msg2"}));
  EXPECT_TRUE(Visible(Messages().nodes[0]) && Visible(Messages().nodes[1]));
  EXPECT_EQ(SpriteOf(Messages().nodes[0]->icon), "icon_ch_01");
  // The second bubble of an exchange is the player's own and has no icon at all, so code that
  // walks the bubbles must expect null here.
  EXPECT_EQ(Messages().nodes[1]->icon, nullptr);

  Messages().Close();
  // Opened with no friend given, the chat falls back to the stranger's name and must not keep the
  // two bubbles of the chat just closed.
  Friends().OpenMessage();
  Frames(2);
  EXPECT_EQ(Messages().friendNameText->GetText(), "?");
  EXPECT_TRUE(Bubbles().empty());
}

TEST_F(Chat, AStoryChatPlaysBubbleByBubbleThenCountsTheStep) {
  UserData::SetStoryProgress(15);  // step 16: message 4, the first of friend 2
  Sns().Open();
  Frames(2);
  bool ended = false;
  Sns().OpenStoryMessage(4, [&] { ended = true; });
  // The collider covers the screen from the call until the step is counted, which keeps the player
  // from leaving a chat half played.
  EXPECT_TRUE(Sns().disableTapCollider->ActiveSelf());
  Node& profileTab = *Sns().profileTabImage->node().parent();  // the sub-tab button
  EXPECT_FALSE(engine::input::Reaches(ScreenPoint(profileTab), profileTab)) << "no tap gets through the chat";
  EXPECT_EQ(Messages().friendNameText->GetText(), Localization::GetText("friend2"));
  Frames(1);  // the history has been shown
  ASSERT_EQ(Messages().nodes.size(), 2u);
  MessageNode* theirs = Messages().nodes[0];
  MessageNode* mine = Messages().nodes[1];
  EXPECT_EQ(Bubbles(), Texts({"msg7", "msg8"}));
  EXPECT_FALSE(theirs->node().ActiveSelf());

  // The pause before the first bubble is held from both sides: not yet visible after two seconds,
  // fully visible three frames later.
  Seconds(2);
  EXPECT_FALSE(Visible(theirs));
  Frames(3);
  EXPECT_TRUE(Visible(theirs));
  EXPECT_FALSE(Visible(mine));
  EXPECT_EQ(Count(Played(), "message"), 1);
  Seconds(2);
  Frames(2);
  EXPECT_TRUE(Visible(mine));
  // Both bubbles are up, yet the step is not counted: a last pause of two seconds comes first, and
  // then the callback, the new progress and the lifted collider arrive together.
  EXPECT_EQ(UserData::StoryProgress(), 15);
  EXPECT_TRUE(Sns().disableTapCollider->ActiveSelf());
  Seconds(2);
  Frames(1);
  EXPECT_TRUE(ended);
  EXPECT_EQ(UserData::StoryProgress(), 16);
  EXPECT_FALSE(Sns().disableTapCollider->ActiveSelf());
  EXPECT_TRUE(engine::input::Reaches(ScreenPoint(profileTab), profileTab));
  // Counting step 16 also refreshes the list behind the chat, so friend 2 takes the second row
  // without the list being opened again.
  EXPECT_EQ(ListedFriends(), (std::vector<int>{1, 2, 0, 0, 0, 0}));
}

TEST_F(Chat, AStoryChatPlaysBelowTheFriendsEarlierExchanges) {
  UserData::SetStoryProgress(7);  // step 8: message 2 of friend 1
  Sns().Open();
  // A caller with nothing to do at the end may pass a null callback; the step must be counted all
  // the same.
  Sns().OpenStoryMessage(2, nullptr);
  Frames(2);
  EXPECT_EQ(Bubbles(), Texts({"msg1", "msg2", "msg3", "msg4"}));
  ASSERT_TRUE(FramesUntil([] { return UserData::StoryProgress() == 8; }, 600));
  // Index 3 is the second bubble of the new exchange, after the two of message 1 and the first of
  // message 2.
  EXPECT_TRUE(Visible(Messages().nodes[3]));
}

TEST_F(Chat, AStoryChatWithoutAMessageLeavesTheScreenUsable) {
  UserData::SetStoryProgress(88);
  Sns().Open();
  bool ended = false;
  Sns().OpenStoryMessage(23, [&] { ended = true; });
  // The collider is lifted at the end of a playback, so with nothing to play it must not be
  // raised, or the screen would stay blocked.
  EXPECT_FALSE(Sns().disableTapCollider->ActiveSelf());
  // Longer than the six seconds or so that an exchange of two bubbles takes, so a callback or a
  // count that came late would still be caught.
  Seconds(8);
  EXPECT_FALSE(ended);
  EXPECT_EQ(UserData::StoryProgress(), 88);
  EXPECT_TRUE(log.Mentions("ChatManager.OpenStoryMessage"));
}

TEST_F(Chat, BubblesAreAsNarrowAsTheirTextUpToTheirWidest) {
  UserData::SetStoryProgress(4);
  Sns().Open();
  Sns().OpenMessage(1);
  Frames(2);
  MessageNode& bubble = *Messages().nodes[0];
  // Texts of no key come back as they are.
  for (std::string text : {std::string("Hi!"), std::string("Lovely tulips you have there, friend"),
                           std::string(3, ' ') + std::string(120, 'x')}) {
    bubble.SetMessage(text);
    float wanted = bubble.text->PreferredWidth();
    float width = bubble.textRect->rect().Size().x;
    if (wanted <= MessageNode::MaxTextWidth)
      EXPECT_FLOAT_EQ(width, wanted) << text;
    else
      EXPECT_FLOAT_EQ(width, MessageNode::MaxTextWidth) << text;
    // SetMessage has narrowed the text, so it is widened again to give the next text the same
    // starting width.
    bubble.textRect->rect().SetSizeWithCurrentAnchors(0, MessageNode::MaxTextWidth);
  }
}

// Every message of the story in a bubble, in both languages: none leaves a word or a syllable
// alone on its last line.
TEST_F(Chat, NoMessageLeavesAWordAloneInItsBubble) {
  UserData::SetStoryProgress(4);
  Sns().Open();
  Sns().OpenMessage(1);
  Frames(2);
  MessageNode& bubble = *Messages().nodes[0];
  for (int language : {0, 1}) {
    Localization::Initialize(language);
    for (const std::string& key : Localization::Keys()) {
      if (key.rfind("msg", 0) != 0) continue;
      bubble.textRect->rect().SetSizeWithCurrentAnchors(0, MessageNode::MaxTextWidth);
      // SetMessage takes the key and looks it up in the language just loaded, so the same bubble
      // serves for both languages.
      bubble.SetMessage(key);
      EXPECT_EQ(testenv::StrandedTail(*bubble.text), "") << key << ": " << bubble.text->GetText();
    }
  }
}

}  // namespace
