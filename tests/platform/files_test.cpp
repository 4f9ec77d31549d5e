/*
 * Checks that text files are replaced whole, appended to and read back, and that failures are
 * reported through the return value. An absent or unreadable file gives no value, which callers
 * can tell apart from an empty text.
 */
#include "platform/files.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>

#include "support/test_env.h"

namespace {

namespace files = platform::files;

TEST(Files, AReplaceIsWholeAndPrivateAndAnAppendAddsToTheEnd) {
  std::string path = testenv::DataDir() + "/dev/tools/StageData.txt";
  EXPECT_FALSE(files::ReadText(path));
  // The test has not made the folders dev/tools itself; the write has to create them.
  ASSERT_TRUE(files::WriteTextAtomic(path, "first\n"));
  ASSERT_TRUE(files::WriteTextAtomic(path, "second\n"));
  EXPECT_EQ(files::ReadText(path), "second\n");
  // No temporary file may remain beside the target once the replace is done.
  EXPECT_FALSE(files::Exists(path + ".tmp"));
  struct stat st{};
  ASSERT_EQ(::stat(path.c_str(), &st), 0);
  // Read and write for the owner, nothing for others.
  EXPECT_EQ(st.st_mode & 0777, 0600u);

  std::string log = testenv::DataDir() + "/dev/HistoryData.csv";
  ASSERT_TRUE(files::AppendText(log, "1,2\n"));
  ASSERT_TRUE(files::AppendText(log, "3,4\n"));
  EXPECT_EQ(files::ReadText(log), "1,2\n3,4\n");

  EXPECT_FALSE(files::WriteTextAtomic(path + "/below-a-file.txt", "x")) << "a file is no folder";
}

TEST(Files, AFileThatCantBeReadIsNoEmptyText) {
  std::string folder = testenv::DataDir() + "/StageData.txt";
  // A folder under a file's name is there but cannot be read as text.
  ASSERT_TRUE(files::MakeFolders(folder));
  EXPECT_EQ(files::ReadText(folder), std::nullopt);
  std::string empty = testenv::DataDir() + "/empty.txt";
  ASSERT_TRUE(files::WriteTextAtomic(empty, ""));
  EXPECT_EQ(files::ReadText(empty), "");
}

}  // namespace
