// What the server refuses: each gets a 4xx and leaves the state as it was.
#include <gtest/gtest.h>

#include "local_server/local_server_fixture.h"
#include "server/controllers/user_controller.h"

namespace {

using localtest::Escaped;
using localtest::SaveText;

// Posts a table of faulty forms to a running local server, then reads the server's store directly.
// One registered player with a valid save is the baseline, and most forms are a good request with
// one thing wrong, so that the status belongs to that one check. The state is compared once, after
// the last request, so a difference there does not tell which case made it.
class BadRequests : public localtest::LocalServerTest {};

TEST_F(BadRequests, AreRefusedAndChangeNothing) {
  auto user = Await(Orbelle::Controllers::UserController(Url::Main()).Register("English", "1.0.0", "Desk"));
  const std::string id = user->generate_id;
  Await(Orbelle::Controllers::UserController(Url::Main()).Save(id, SaveText(40)));
  // Holds 99 coins against the 40 stored above, so that a save let through would show. Escaping
  // keeps its & signs from splitting the form into more fields.
  const std::string save = Escaped(SaveText(99));
  const std::string stage =
      "&stage_id=3&result=0&time=20&continue_num=0&bomb=0&shuffle=0&release_barrier=0"
      "&break_block=0&app_ver=1.0.0&save_data=" +
      save;
  struct Case {
    const char* what;
    std::string path;
    std::string body;
    int status;
  };
  // 404 answers a wrong path, 403 an unknown player, 409 a present that cannot be had, 413 the
  // size of the whole request and 400 a form's content. 1%262%263 decodes to three save fields
  // instead of 26, while the save with the x has all 26, so only the x is wrong. Each replace
  // works on a copy of stage and gives stage_id=3x or result=7.
  const Case cases[] = {
      {"a function the server does not have", "/Android/User/Withdraw", "generate_id=" + id, 404},
      {"another platform", "/iOS/User/Save", "generate_id=" + id + "&save_data=" + save, 404},
      {"an unknown area", "/Android/Shop/Save", "generate_id=" + id + "&save_data=" + save, 404},
      {"an unknown player", "/Android/User/Save", "generate_id=nobody&save_data=" + save, 403},
      {"a missing field", "/Android/User/Save", "generate_id=" + id, 400},
      {"no save data", "/Android/User/Save", "generate_id=" + id + "&save_data=1%262%263", 400},
      {"a save field that is no number", "/Android/User/Save",
       "generate_id=" + id + "&save_data=" + Escaped("1&0&0&x&0&0&0&99&0&2&0&0&0&0&0&0&0&0&&&1&0&0&1&0&0"),
       400},
      {"an oversized field", "/Android/User/Save",
       "generate_id=" + id + "&save_data=" + std::string(70000, '1'), 400},
      {"an oversized request", "/Android/User/Save",
       "generate_id=" + id + "&save_data=" + save + "&note=" + std::string(std::size_t{1} << 20, 'x'), 413},
      {"a field named twice", "/Android/User/Save",
       "generate_id=" + id + "&save_data=" + save + "&save_data=" + save, 400},
      {"a broken escape", "/Android/User/Save", "generate_id=" + id + "&save_data=%zz", 400},
      {"a stage that is no number", "/Android/Puzzle/FinishStage",
       "generate_id=" + id + std::string(stage).replace(stage.find("=3"), 2, "=3x"), 400},
      {"a result out of range", "/Android/Puzzle/FinishStage",
       "generate_id=" + id + std::string(stage).replace(stage.find("result=0"), 8, "result=7"), 400},
      {"a stage result of an unknown player", "/Android/Puzzle/FinishStage", "generate_id=x" + stage, 403},
      {"a broken coin history", "/Android/User/InsertHistory",
       "generate_id=" + id + "&coin_hst=1_5&reward_hst=&app_ver=1.0.0", 400},
      {"an unknown reward", "/Android/User/InsertHistory",
       "generate_id=" + id + "&coin_hst=1_5_45&reward_hst=9&app_ver=1.0.0", 400},
      {"an unknown present", "/Android/Present/GetPresent", "generate_id=" + id + "&id=999", 409},
      {"a present id below one", "/Android/Present/GetPresent", "generate_id=" + id + "&id=-1", 400},
      {"a video flag that is neither 0 nor 1", "/Android/User/GetLoginBonus",
       "generate_id=" + id + "&video=2&app_ver=1.0.0", 400},
      {"text that is no UTF-8", "/Android/User/Register", "language=%FF&app_ver=1.0.0&model=Desk", 400},
  };
  for (const Case& c : cases) {
    // A request that gets no answer comes back with status 0 and fails the check, and the
    // remaining cases still run.
    auto answer = Post(c.path, c.body);
    EXPECT_EQ(answer.status, c.status) << c.what << ": " << answer.body;
  }

  auto lock = server_->Lock();
  auto& store = server_->Store();
  auto player = store.FindPlayer(id);
  EXPECT_EQ(player->saveData, SaveText(40));
  EXPECT_EQ(player->bonusDays, 0);
  EXPECT_TRUE(store.StageResults(player->id).empty());
  EXPECT_TRUE(store.CoinHistory(player->id).empty());
  // The one present comes from registration; the requests for ids 999 and -1 must leave it there.
  EXPECT_EQ(store.Presents(player->id).size(), 1u);
  EXPECT_FALSE(store.FindPlayer("nobody"));
}

}  // namespace
