// The programs as a user meets them: bad options, folders and displays give one clear line and a
// non-zero exit; the driver answers every command with one line of JSON.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <string>

#include "support/test_env.h"

namespace {

struct Outcome {
  int exitCode = -1;
  std::string output;
};

// Runs a shell line (test-owned, with fixed arguments) and collects stdout and stderr.
Outcome Shell(const std::string& line) {
  Outcome run;
  FILE* pipe = ::popen((line + " 2>&1").c_str(), "r");
  if (!pipe) return run;
  std::array<char, 4096> buffer{};
  while (std::fgets(buffer.data(), buffer.size(), pipe)) run.output += buffer.data();
  int status = ::pclose(pipe);
  run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return run;
}

std::string Program(const char* name) { return std::string(ORBELLE_BINARY_DIR) + "/" + name; }

int Lines(const std::string& text) {
  int lines = 0;
  for (char c : text) lines += c == '\n';
  return lines;
}

TEST(Programs, BadInputGivesOneClearLineAndANonZeroExit) {
  std::string data = testenv::DataDir();
  std::string notAFolder = data + "/plain-file";
  std::FILE* f = std::fopen(notAFolder.c_str(), "w");
  ASSERT_NE(f, nullptr);
  std::fclose(f);
  // A copy of the program with no assets beside it.
  std::string lonely = data + "/lonely";
  std::filesystem::create_directories(lonely);
  std::filesystem::copy_file(Program("orbelle"), lonely + "/orbelle");
  struct Case {
    std::string args;
    std::string says;
  };
  std::vector<Case> cases{
      {"--bogus", "--bogus"},
      {"--screen 12x", "--screen"},
      {"--screen 1080x99999", "--screen"},
      {"--scene Nowhere", "--scene"},
      {"--data-dir " + notAFolder + "/inner", "can't be written"},
  };
  for (const auto& c : cases) {
    Outcome run = Shell("env -u DISPLAY SDL_VIDEODRIVER=none " + Program("orbelle") + " " + c.args);
    EXPECT_NE(run.exitCode, 0) << c.args;
    EXPECT_EQ(Lines(run.output), 1) << c.args << ": " << run.output;
    EXPECT_NE(run.output.find(c.says), std::string::npos) << c.args << ": " << run.output;
  }
  Outcome run = Shell(lonely + "/orbelle --data-dir " + data + "/lonely-data");
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_EQ(Lines(run.output), 1) << run.output;
  EXPECT_NE(run.output.find("asset folder"), std::string::npos) << run.output;
}

TEST(Programs, NoDisplayIsOneLine) {
  Outcome run = Shell("env -u DISPLAY -u WAYLAND_DISPLAY SDL_VIDEODRIVER=x11 " + Program("orbelle") +
                      " --data-dir " + testenv::DataDir() + "/nodisplay");
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_NE(run.output.find("display"), std::string::npos) << run.output;
}

TEST(Programs, WithoutADisplayTheGameSaysSoAndStops) {
  // Nothing names a video driver, so SDL would fall back to drawing off screen. The run-time folder
  // is the session's, as a desktop has one; without it the display libraries have their own say.
  std::string data = testenv::DataDir();
  std::filesystem::create_directories(data + "/runtime");
  Outcome run = Shell("env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER XDG_RUNTIME_DIR=" + data +
                      "/runtime timeout 30 " + Program("orbelle") + " --data-dir " + data + "/unseen");
  EXPECT_EQ(run.exitCode, 1) << run.output;
  EXPECT_EQ(Lines(run.output), 1) << run.output;
  EXPECT_NE(run.output.find("found no display"), std::string::npos) << run.output;
}

// The driver fed these commands (printf's escapes) on a new data folder.
Outcome Drive(const std::string& commands) {
  return Shell("printf '" + commands + "' | " + Program("orbelle-drive") + " --seed 3 --data-dir " +
               testenv::DataDir() + "/drive");
}

TEST(Programs, DriverAnswersEachCommandWithOneLineOfJson) {
  Outcome run = Drive("step 0.1\\nfrobnicate\\nstep x\\nlook\\n");
  EXPECT_EQ(run.exitCode, 0) << run.output;
  EXPECT_EQ(Lines(run.output), 4) << run.output;
  EXPECT_NE(run.output.find("\"failed\":\"unknown or malformed command: frobnicate\""), std::string::npos);
  EXPECT_NE(run.output.find("\"failed\":\"unknown or malformed command: step x\""), std::string::npos);
  EXPECT_NE(run.output.find("\"nodes\":"), std::string::npos);
}

// Bytes that are not UTF-8 in a command come back in its answer's reason; the answer is still JSON,
// with U+FFFD in their place, and the driver goes on to the next command.
TEST(Programs, DriverAnswersCommandsThatAreNotUtf8) {
  Outcome run = Drive("tap \\377\\376\\nfrob\\351\\nstep 0.1\\n");
  EXPECT_EQ(run.exitCode, 0) << run.output;
  EXPECT_EQ(Lines(run.output), 3) << run.output;
  EXPECT_NE(run.output.find("named \xEF\xBF\xBD\xEF\xBF\xBD\""), std::string::npos) << run.output;
  EXPECT_NE(run.output.find("command: frob\xEF\xBF\xBD\""), std::string::npos) << run.output;
}

}  // namespace
