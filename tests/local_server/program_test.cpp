// orbelle-server by itself: it says where it listens, serves the game, and stops on a signal.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <filesystem>
#include <string>

#include "server/controllers/user_controller.h"
#include "server/network/url.h"
#include "support/frames.h"
#include "support/server_program.h"
#include "support/test_env.h"

namespace {

TEST(ServerProgram, ServesTheGameUntilItIsToldToStop) {
  ASSERT_TRUE(std::filesystem::exists(testenv::ServerProgram::Path())) << testenv::ServerProgram::Path();
  std::string dataDir = testenv::DataDir() + "/alone";
  testenv::ServerProgram server(dataDir);
  // Base() is empty when no address could be had from the program, so the failure message shows
  // the first line it printed instead.
  ASSERT_FALSE(server.Base().empty()) << server.FirstLine();
  std::string base = server.Base();

  auto outcome =
      testenv::Run(Orbelle::Controllers::UserController(base).Register("English", "1.0.0", "Desk"));
  // Two things are checked in turn: that the call ended with a value, and that this value holds a
  // user.
  ASSERT_TRUE(outcome.value && *outcome.value) << outcome.error.value_or("");
  EXPECT_EQ((*outcome.value)->public_id.size(), 10u);

  // Stop gives a wait status, not an exit code. A program killed by the signal fails WIFEXITED, so
  // only a regular exit with 0 passes.
  int status = server.Stop();
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
  EXPECT_TRUE(std::filesystem::exists(dataDir + "/server.sqlite"));
}

}  // namespace
