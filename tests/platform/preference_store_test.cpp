/*
 * Tests PreferenceStore on a real file in the test's data folder, and DataFolderLock beside it.
 * Set and Delete calls change what the store reads back at once, but the file changes only with
 * Save(), and a Save() inside a Scope waits for the end of the outermost one. The tests therefore
 * open another store on the same path to see what was written, count Commits() to see how often,
 * and kill a child process or limit file sizes to see what survives.
 */
#include "platform/preference_store.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "platform/data_folder_lock.h"
#include "support/test_env.h"

namespace {

using platform::PreferenceStore;

std::string StorePath() { return testenv::DataDir() + "/prefs.sqlite"; }

// Collects the error lines written while it lives.
struct ErrorLines {
  std::vector<std::string> lines;
  int id;
  ErrorLines() {
    // The callback keeps this object's address, so it must stay where it is until the destructor
    // removes the listener.
    id = engine::log::AddListener([this](engine::LogLevel level, std::string_view line) {
      if (level == engine::LogLevel::Error) lines.emplace_back(line);
    });
  }
  ~ErrorLines() { engine::log::RemoveListener(id); }
};

TEST(PreferenceStore, KeepsTypedValuesAcrossRunsAndDeletesOnlyWhenFlushed) {
  {
    PreferenceStore store(StorePath());
    ASSERT_TRUE(store.HasFile());
    store.SetInt("coin", -42);
    store.SetFloat("volume", 0.25f);
    store.SetString("name", "はな & co");
    store.SetString("gone", "x");
    EXPECT_EQ(store.GetInt("coin"), -42);
    EXPECT_EQ(store.GetInt("volume", 7), 7) << "another kind reads as the fallback";
    ASSERT_TRUE(store.Save());
    // Leaving the block must not flush: the destructor drops this deletion, and the next block
    // still finds the key.
    store.DeleteKey("gone");
    EXPECT_FALSE(store.HasKey("gone"));
  }
  {
    PreferenceStore store(StorePath());
    EXPECT_EQ(store.GetInt("coin"), -42);
    EXPECT_EQ(store.GetFloat("volume"), 0.25f);
    EXPECT_EQ(store.GetString("name"), "はな & co");
    EXPECT_TRUE(store.HasKey("gone")) << "the deletion was never flushed";
    EXPECT_EQ(store.GetString("missing", "none"), "none");
    store.DeleteKey("gone");
    ASSERT_TRUE(store.Save());
  }
  PreferenceStore store(StorePath());
  EXPECT_FALSE(store.HasKey("gone"));
}

TEST(PreferenceStore, AValueThatIsAlreadyStoredCostsNoCommit) {
  PreferenceStore store(StorePath());
  store.SetInt("life", 5);
  ASSERT_TRUE(store.Save());
  EXPECT_EQ(store.Commits(), 1);

  store.SetInt("life", 5);
  EXPECT_TRUE(store.Save());
  store.SetInt("life", 4);
  store.SetInt("life", 5);  // back to what the file holds
  EXPECT_TRUE(store.Save());
  EXPECT_EQ(store.Commits(), 1);

  store.SetFloat("life", 5);  // the same number of another kind is a change
  store.SetInt("coin", 1);
  EXPECT_TRUE(store.Save());
  EXPECT_EQ(store.Commits(), 2) << "all changed values go in one commit";
}

TEST(PreferenceStore, ScopesJoinTheirFlushesIntoOneCommit) {
  PreferenceStore store(StorePath());
  {
    PreferenceStore::Scope outer(store);
    store.SetInt("coin", 100);
    store.Save();
    {
      PreferenceStore::Scope inner(store);
      store.SetInt("bomb", 3);
      store.Save();
    }
    EXPECT_EQ(store.Commits(), 0) << "an inner scope waits for the outer one";
  }
  EXPECT_EQ(store.Commits(), 1);
  PreferenceStore reopened(StorePath());
  EXPECT_EQ(reopened.GetInt("coin"), 100);
  EXPECT_EQ(reopened.GetInt("bomb"), 3);
}

// SIGKILL cannot be caught, so no destructor gets to flush the store or close a scope. The _exit
// is not reached and only keeps the [[noreturn]] promise.
[[noreturn]] void Die() {
  ::raise(SIGKILL);
  ::_exit(0);
}

// A child process writes and kills itself (Die); the parent opens the store afterwards.
void RunAndKill(void (*work)(PreferenceStore&)) {
  // The child opens its own store after the fork, so no handle is shared with the parent. work is
  // a plain function pointer, so the lambdas passed in cannot capture.
  pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    PreferenceStore store(StorePath());
    work(store);
    ::_exit(0);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  // A child that gets through work exits with 0 and fails here, so a test cannot pass without the
  // kill.
  ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
}

TEST(PreferenceStore, AKillInsideAScopeStoresNoneOfItsValues) {
  RunAndKill([](PreferenceStore& store) {
    store.SetInt("coin", 500);
    store.Save();
    // From here on the flushes wait for the scope, which never ends: coin stays 500 in the file
    // although 380 was set and saved.
    PreferenceStore::Scope payment(store);
    store.SetInt("coin", 380);
    store.Save();
    store.SetInt("bomb", 1);
    store.Save();
    Die();
  });
  PreferenceStore store(StorePath());
  EXPECT_EQ(store.GetInt("coin"), 500) << "the flush before the scope survives the kill";
  EXPECT_FALSE(store.HasKey("bomb"));
}

TEST(PreferenceStore, AKillAfterAFlushKeepsTheFlushedValues) {
  RunAndKill([](PreferenceStore& store) {
    store.SetInt("coin", 380);
    store.SetInt("bomb", 1);
    store.Save();
    store.SetInt("mute", 1);  // set, never flushed
    Die();
  });
  PreferenceStore store(StorePath());
  EXPECT_EQ(store.GetInt("coin"), 380);
  EXPECT_EQ(store.GetInt("bomb"), 1);
  EXPECT_FALSE(store.HasKey("mute"));
}

TEST(PreferenceStore, ADamagedFileIsMovedAsideAndTheGameStartsFresh) {
  const std::string garbage(4096, 'x');
  std::ofstream(StorePath()) << garbage;
  // Set up before the store, because opening it may already log the damage.
  ErrorLines errors;

  PreferenceStore store(StorePath());
  EXPECT_TRUE(store.HasFile());
  EXPECT_FALSE(store.HasKey("coin"));
  store.SetInt("coin", 1);
  EXPECT_TRUE(store.Save());

  std::vector<std::filesystem::path> aside;
  for (const auto& entry : std::filesystem::directory_iterator(testenv::DataDir()))
    if (entry.path().filename().string().starts_with("prefs.sqlite.damaged-")) aside.push_back(entry.path());
  ASSERT_EQ(aside.size(), 1u);
  std::ifstream in(aside[0]);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), garbage) << "moved, not changed";
  ASSERT_EQ(errors.lines.size(), 1u);
  EXPECT_NE(errors.lines[0].find(aside[0].filename().string()), std::string::npos);
}

TEST(PreferenceStore, AFailedFlushKeepsTheValuesAndTheNextFlushWritesThem) {
  PreferenceStore store(StorePath());
  store.SetInt("coin", 1);
  ASSERT_TRUE(store.Save());

  // A full disk, played by a limit on the size of the files this process writes.
  rlimit before{};
  ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &before), 0);
  // Going over the limit raises SIGXFSZ, which ends a process by default; ignored, the write fails
  // with an error that Save() can report.
  auto* previous = std::signal(SIGXFSZ, SIG_IGN);
  rlimit full = before;
  // Only the soft limit drops, so it can be raised again later; 64 KiB is well short of the 512
  // KiB value below.
  full.rlim_cur = rlim_t{64} * 1024;
  ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &full), 0);
  const std::string big(std::size_t{512} * 1024, 'p');
  store.SetString("posts", big);
  store.SetInt("coin", 2);
  // Kept in a variable so that the check on it runs after the limit and the signal are restored.
  bool saved;
  {
    ErrorLines errors;
    saved = store.Save();
    EXPECT_EQ(errors.lines.size(), 1u);
  }
  ::setrlimit(RLIMIT_FSIZE, &before);
  std::signal(SIGXFSZ, previous);

  EXPECT_FALSE(saved);
  EXPECT_EQ(store.GetInt("coin"), 2);
  EXPECT_EQ(PreferenceStore(StorePath()).GetInt("coin"), 1) << "the failed commit left the file as it was";
  // Nothing is set again: the values still pending from the failed call are what this writes.
  EXPECT_TRUE(store.Save());
  PreferenceStore reopened(StorePath());
  EXPECT_EQ(reopened.GetInt("coin"), 2);
  EXPECT_EQ(reopened.GetString("posts"), big);
}

TEST(DataFolderLock, ASecondGameOnTheSameFolderIsRefused) {
  std::string folder = testenv::DataDir() + "/game";
  std::string error;
  auto first = platform::DataFolderLock::Take(folder, error);
  ASSERT_TRUE(first) << error;

  // Refused even within one process, where a plain fcntl record lock would be granted again.
  EXPECT_FALSE(platform::DataFolderLock::Take(folder, error));
  EXPECT_NE(error.find("Another game"), std::string::npos) << error;
  EXPECT_NE(error.find(folder), std::string::npos);

  first.reset();
  EXPECT_TRUE(platform::DataFolderLock::Take(folder, error)) << "the lock ends with its holder";
}

TEST(DataFolderLock, AFolderThatCannotBeMadeIsReported) {
  std::string file = testenv::DataDir() + "/plain-file";
  // A plain file stands where a parent folder is needed, so creating the folder fails whatever the
  // user's rights.
  std::ofstream(file) << "x";
  std::string error;
  EXPECT_FALSE(platform::DataFolderLock::Take(file + "/game", error));
  EXPECT_NE(error.find("can't be written"), std::string::npos) << error;
}

}  // namespace
