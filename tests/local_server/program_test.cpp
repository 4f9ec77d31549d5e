// orbelle-server by itself: it says where it listens, serves the game, and stops on a signal.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <filesystem>
#include <string>

#include "server/controllers/user_controller.h"
#include "server/network/url.h"
#include "support/frames.h"
#include "support/test_env.h"

namespace {

TEST(ServerProgram, ServesTheGameUntilItIsToldToStop) {
  std::string program =
      (std::filesystem::path(testenv::AssetsDir()).parent_path() / "orbelle-server").string();
  ASSERT_TRUE(std::filesystem::exists(program)) << program;
  int out[2];
  ASSERT_EQ(::pipe(out), 0);
  std::string dataDir = testenv::DataDir() + "/alone";
  pid_t pid = ::fork();
  if (pid == 0) {
    ::dup2(out[1], STDOUT_FILENO);
    ::close(out[0]);
    ::execl(program.c_str(), program.c_str(), "--port", "0", "--data-dir", dataDir.c_str(), "--listen",
            "127.0.0.1", static_cast<char*>(nullptr));
    ::_exit(127);
  }
  ::close(out[1]);
  FILE* said = ::fdopen(out[0], "r");
  char line[512] = {};
  ASSERT_TRUE(std::fgets(line, sizeof(line), said));
  std::string text = line;
  auto at = text.find("http://");
  ASSERT_NE(at, std::string::npos) << text;
  std::string base = text.substr(at, text.find(',', at) - at);

  auto outcome =
      testenv::Run(Orbelle::Controllers::UserController(base).Register("English", "1.0.0", "Desk"));
  ASSERT_TRUE(outcome.value && *outcome.value) << outcome.error.value_or("");
  EXPECT_EQ((*outcome.value)->public_id.size(), 10u);

  ::kill(pid, SIGTERM);
  int status = 0;
  ::waitpid(pid, &status, 0);
  std::fclose(said);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
  EXPECT_TRUE(std::filesystem::exists(dataDir + "/server.sqlite"));
}

}  // namespace
