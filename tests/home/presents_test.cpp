// The presents box against a server that the test plays: what is listed, what a receipt grants and
// when, and odd answers.
#include <gtest/gtest.h>

#include "data/user/user_data.h"
#include "home/presents/present_claims.h"
#include "home/presents/present_manager.h"
#include "platform/msgpack_record.h"
#include "platform/preference_store.h"
#include "server/fake_server.h"
#include "story_fixture.h"

namespace {

using std::chrono::milliseconds;
using storytest::screens;
using testserver::FakeServer;
namespace Present = Orbelle::Api::ServerShared::Present;

// Plays the server's side of the presents box and taps the real rows, so each receipt travels over
// HTTP and back. The box is loaded when Home opens, a tap asks for one present, and the answer is
// the box that remains, which becomes the new list while the good goes to UserData. An asked-for
// present is also kept as a claim in the preferences until its outcome is known; the next load
// settles it by looking whether the present is still listed. The fake server's answers must be set
// before the action that asks for them.
constexpr const char* kLoad = "/Android/Present/LoadPresents";
constexpr const char* kGet = "/Android/Present/GetPresent";

// The goods are written as "category_volume", with commas between several: "3_2,1_50" is two
// shuffles and then 50 coins.
struct Gift {
  int id;
  std::string goods;
  std::string text = "A present";
};

// Encodes the gifts the way the server would send them. An empty optional becomes a null entry in
// the list, to test that the screen skips it.
std::string Box(const std::vector<std::optional<Gift>>& gifts) {
  Present::PresentsMpo box;
  // Creates the list even when there are no gifts. An empty list and an absent one are different
  // answers, and the screen treats them differently.
  box.presents.emplace();
  for (const auto& gift : gifts) {
    if (!gift) {
      box.presents->push_back(std::nullopt);
      continue;
    }
    Present::PresentMpo present;
    present.id = gift->id;
    present.description = gift->text;
    present.item_data = gift->goods;
    present.insert_datetime = {storytest::kNoonTicks};
    box.presents->push_back(present);
  }
  platform::msgpack::Bytes bytes = platform::msgpack::EncodeAs(box);
  return {bytes.begin(), bytes.end()};
}

class Presents : public storytest::HomeScreensTest {
 protected:
  void SetUp() override {
    HomeScreensTest::SetUp();
    UserData::SetGenerateId("player-1");
    Url::SetMain(server.Base());
  }
  // Opens the home scene with this box on the server, and waits for it to be listed.
  void OpenWith(const std::string& box) {
    server.Answer(kLoad, {.body = box});
    OpenHome();
    // The marks start shown: a box with presents makes rows, an empty one hides them.
    ASSERT_TRUE(
        FramesUntil([] { return !screens.giftBadge->ActiveSelf() || !Manager().presentList.empty(); }));
  }
  // Counts all requests to the path since the test began, including those made before a later
  // OpenWith.
  int Hits(const std::string& path) const {
    int n = 0;
    for (const auto& hit : server.Hits()) n += hit.path == path;
    return n;
  }
  static PresentManager& Manager() { return screens.presents->manager; }
  // Rows are hidden and kept for reuse, so the size of presentList says nothing about how many
  // presents the player sees.
  static std::vector<PresentBase*> Shown() {
    std::vector<PresentBase*> rows;
    for (PresentBase* row : Manager().presentList)
      if (row->node().ActiveSelf()) rows.push_back(row);
    return rows;
  }
  static std::string Amount(ItemCategory category, int volume) {
    return PresentBase::VolumeText(Item(category, volume));
  }

  FakeServer server;
};

TEST_F(Presents, OnlyPresentsWithAKnownFirstGoodAreListedAndThatGoodIsGiven) {
  OpenWith(Box({Gift{1, "1_100"}, Gift{2, "9_1"}, Gift{3, "3_2,1_50"}, std::nullopt, Gift{4, ""},
                Gift{5, "8_86400", std::string(5000, 'x')}}));
  std::vector<PresentBase*> rows = Shown();
  // Of the six entries, the unknown category 9, the null entry and the empty goods drop out, which
  // leaves 1, 3 and 5 in their order. The 5000-character description does not keep its present off
  // the list.
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(rows[0]->volumeText->GetText(), Item(ItemCategory::Coin, 100).GetItemName() + "×100");
  EXPECT_EQ(rows[0]->dateText->GetText(), "2024/05/01");
  EXPECT_EQ(SpriteOf(rows[0]->icon), "icon_coin_s");
  EXPECT_EQ(rows[1]->volumeText->GetText(), Amount(ItemCategory::Shuffle, 2));
  // A volume of 86400 is shown as one, but the grant at the end of the test still adds the full
  // 86400.
  EXPECT_EQ(rows[2]->volumeText->GetText(), Item(ItemCategory::UnlimitedLife, 1).GetItemName() + "×1");
  EXPECT_TRUE(screens.giftBadge->ActiveSelf());
  EXPECT_FALSE(Manager().nothingObj->ActiveSelf());

  server.Answer(kGet, {.body = Box({Gift{1, "1_100"}, Gift{5, "8_86400"}})});
  rows[1]->TapGetPresent();
  ASSERT_TRUE(FramesUntil([&] { return Shown().size() == 2; }));
  EXPECT_EQ(UserData::Shuffle(), 2);
  // The present also named 50 coins as its second good; only the first is given, so the coins stay
  // at zero.
  EXPECT_EQ(UserData::Coin(), 0);
  auto form = testserver::FormOf(server.Hits().back().body);
  EXPECT_EQ(form, (decltype(form){{"generate_id", "player-1"}, {"id", "3"}}));
  // The list follows the answer; the rows stay, hidden, for later.
  EXPECT_EQ(Manager().presentList.size(), 3u);

  server.Answer(kGet, {.body = Box({Gift{1, "1_100"}})});
  // The second row now shows present 5, since the last answer took 3 out of the list.
  Shown()[1]->TapGetPresent();
  ASSERT_TRUE(FramesUntil([&] { return Shown().size() == 1; }));
  EXPECT_EQ(UserData::GetUnlimitedLifeTime(), 86400);
}

TEST_F(Presents, ReceivingTheLastPresentEmptiesTheBoxAndItsButtonWaitsForTheAnswer) {
  OpenWith(Box({Gift{7, "1_100"}}));
  // The delay holds the answer back long enough for the checks after two frames to see the request
  // still under way.
  server.Answer(kGet, {.body = Box({}), .delay = milliseconds(300)});
  PresentBase& row = *Shown().front();
  row.TapGetPresent();
  Frames(2);
  EXPECT_FALSE(row.getButton->Interactable());
  row.TapGetPresent();  // a second tap while the first is out sends nothing
  ASSERT_TRUE(FramesUntil([&] { return Shown().empty(); }));
  EXPECT_EQ(Hits(kGet), 1);
  EXPECT_EQ(UserData::Coin(), 100);
  EXPECT_FALSE(screens.giftBadge->ActiveSelf());
  EXPECT_TRUE(Manager().nothingObj->ActiveSelf());
}

TEST_F(Presents, AGoodTheServerHandedOverIsKeptWhenThePlayerHasLeft) {
  OpenWith(Box({Gift{7, "1_100"}}));
  server.Answer(kGet, {.body = Box({}), .delay = milliseconds(300)});
  Shown().front()->TapGetPresent();
  Frames(1);
  // Leaves Home while the answer is outstanding, so the grant must not depend on the row or the
  // screen that asked.
  engine::scenes::LoadNow("Elsewhere");
  ASSERT_TRUE(FramesUntil([] { return UserData::Coin() == 100; }));
}

TEST_F(Presents, AFailedReceiptGivesNothingAndCanBeTriedAgain) {
  OpenWith(Box({Gift{7, "1_100"}}));
  // The answers are used in turn: the first receipt fails and the second one succeeds.
  server.Answer(kGet, {{.status = 500}, {.body = Box({})}});
  PresentBase& row = *Shown().front();
  row.TapGetPresent();
  ASSERT_TRUE(FramesUntil([&] { return log.Mentions("PresentManager.GetPresent : Failed"); }));
  Frames(2);
  EXPECT_EQ(UserData::Coin(), 0);
  EXPECT_EQ(Shown().size(), 1u);
  EXPECT_TRUE(row.getButton->Interactable());
  row.TapGetPresent();
  ASSERT_TRUE(FramesUntil([] { return UserData::Coin() == 100; }));
}

TEST_F(Presents, APresentHandedOverWhoseAnswerWasLostIsGrantedAtTheNextLoadOfTheBox) {
  OpenWith(Box({Gift{7, "1_100"}, Gift{8, "3_2"}}));
  server.Answer(kGet, {.status = 500});
  Shown()[0]->TapGetPresent();
  Shown()[1]->TapGetPresent();
  ASSERT_TRUE(
      FramesUntil([&] { return Hits(kGet) == 2 && !Manager().IsWaiting(7) && !Manager().IsWaiting(8); }));
  EXPECT_EQ(UserData::Coin(), 0);
  // The server had handed 7 over; 8 is still in the box.
  OpenWith(Box({Gift{8, "3_2"}}));
  // Present 7 is missing from the new box, so it counts as handed over and its 100 coins are
  // granted. Present 8 is still listed, so it was not, and it can be asked for again.
  EXPECT_EQ(UserData::Coin(), 100);
  EXPECT_EQ(UserData::Shuffle(), 0);
  // Each claim is settled once: a later box grants nothing more.
  OpenWith(Box({}));
  EXPECT_EQ(UserData::Coin(), 100);
  // Present 8 has now left the box too, but its claim was already dropped when the previous load
  // listed it.
  EXPECT_EQ(UserData::Shuffle(), 0);
}

TEST_F(Presents, APresentAskedForByARunThatEndedBeforeItsAnswerIsGrantedOnce) {
  // "id_category_volume", as the run left it just before it asked.
  platform::Prefs().SetString(present_claims::kStoreKey, "7_1_100,9_4_2");
  platform::Prefs().Save();
  OpenWith(Box({Gift{9, "4_2"}}));
  // "7_1_100" is present 7 with 100 coins, and it is no longer in the box. Present 9 is, so its
  // two bombs are not granted.
  EXPECT_EQ(UserData::Coin(), 100);
  EXPECT_EQ(UserData::Bomb(), 0);
  // The key goes once no claim is left, whether a claim was granted or dropped.
  EXPECT_FALSE(platform::Prefs().HasKey(present_claims::kStoreKey));
}

TEST_F(Presents, AnAnswerWithoutAListHidesTheRowsAndKeepsTheMarks) {
  OpenWith(Box({Gift{7, "1_100"}}));
  // This message has no list at all, unlike Box({}). It says nothing about what remains, so the
  // badge stays on although the rows are hidden.
  platform::msgpack::Bytes bytes = platform::msgpack::EncodeAs(Present::PresentsMpo{});
  server.Answer(kGet, {.body = std::string(bytes.begin(), bytes.end())});
  Shown().front()->TapGetPresent();
  ASSERT_TRUE(FramesUntil([&] { return log.Mentions("PresentManager.GetPresent : Failed"); }));
  EXPECT_TRUE(Shown().empty());
  EXPECT_EQ(UserData::Coin(), 100);  // the hand-over itself went through
  EXPECT_TRUE(screens.giftBadge->ActiveSelf());
}

TEST_F(Presents, AnEmptyBoxOrNoServerShowsThePlaceholder) {
  OpenWith(Box({}));
  EXPECT_TRUE(Shown().empty());
  EXPECT_FALSE(screens.giftBadge->ActiveSelf());
  EXPECT_TRUE(Manager().nothingObj->ActiveSelf());

  // Nothing is expected to listen on this port, so the load fails; the reloaded scene then has no
  // rows from the earlier box.
  Url::SetMain("http://127.0.0.1:1");
  engine::scenes::LoadNow("Home");
  ASSERT_TRUE(FramesUntil([&] { return log.Mentions("PresentManager.LoadPresentList : Failed"); }));
  EXPECT_TRUE(Manager().presentList.empty());
}

}  // namespace
