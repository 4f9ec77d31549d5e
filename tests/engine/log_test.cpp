/*
 * Writes lines through the engine's log and checks the two places they reach, the file and the
 * listeners. A file opened with a size limit moves older lines to a second file ending in ".1" and
 * can be read by its owner alone. Text is repaired to valid UTF-8 before either place receives it.
 */
#include "engine/core/log.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "support/test_env.h"

namespace {

TEST(Log, FileIsPrivateBoundedAndListenersHearEveryLine) {
  std::string path = testenv::DataDir() + "/log.txt";
  ASSERT_TRUE(engine::log::OpenFile(path, 400));
  std::vector<std::string> heard;
  int id = engine::log::AddListener([&](engine::LogLevel, std::string_view m) { heard.emplace_back(m); });
  for (int i = 0; i < 20; ++i) engine::log::Info("line {}", i);
  engine::log::Once(engine::LogLevel::Warning, "k", "once");
  // The key was used just above, so this call adds no line and the listener hears 20 + 1 = 21.
  engine::log::Once(engine::LogLevel::Warning, "k", "once");
  engine::log::RemoveListener(id);
  // Logged after the listener has gone but before the file is closed, so it must show up in the
  // file alone.
  engine::log::Error("unheard");
  engine::log::CloseFile();

  EXPECT_EQ(heard.size(), 21u);
  struct stat st{};
  ASSERT_EQ(::stat(path.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0600u);
  EXPECT_LE(st.st_size, 400);
  EXPECT_TRUE(std::filesystem::exists(path + ".1"));
  std::ifstream in(path);
  std::string all((std::istreambuf_iterator<char>(in)), {});
  EXPECT_NE(all.find("unheard"), std::string::npos);
}

TEST(Log, ALineThatIsNotUtf8IsWrittenAndHeardWithReplacements) {
  std::string path = testenv::DataDir() + "/log.txt";
  ASSERT_TRUE(engine::log::OpenFile(path));
  std::vector<std::string> heard;
  int id = engine::log::AddListener([&](engine::LogLevel, std::string_view m) { heard.emplace_back(m); });
  // The bytes FF and FE become one replacement character each. The cut-off sequence E6 97 becomes
  // a single one, not two.
  engine::log::Error("answer: {}", std::string_view("\xff\xfe ok \xe6\x97"));
  engine::log::RemoveListener(id);
  engine::log::CloseFile();
  const std::string expected = "answer: \xEF\xBF\xBD\xEF\xBF\xBD ok \xEF\xBF\xBD";
  ASSERT_EQ(heard.size(), 1u);
  EXPECT_EQ(heard[0], expected);
  std::ifstream in(path);
  std::string all((std::istreambuf_iterator<char>(in)), {});
  EXPECT_NE(all.find(expected + "\n"), std::string::npos) << all;
}

}  // namespace
