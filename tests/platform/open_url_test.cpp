/*
 * Runs platform::OpenUrl against a fake xdg-open placed first on PATH, so what is checked is the
 * argument that reaches the opener. FakeOpener's script leaves a record file and Arguments() waits
 * for it; in the last test a handler set by SetUrlHandler gets the link instead.
 */
#include "platform/open_url.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

#include "platform/files.h"
#include "support/test_env.h"

namespace {

// An opener in place of the system's, which writes down the arguments it was given.
class FakeOpener {
 public:
  FakeOpener() {
    std::string bin = testenv::DataDir() + "/bin";
    std::filesystem::create_directories(bin);
    // The record is written under another name and then renamed, so Arguments() cannot read half
    // of it. A single argument x is recorded as 1|x|.
    std::ofstream(bin + "/xdg-open") << "#!/bin/sh\nprintf '%s|' \"$#\" \"$@\" > " << record_ << ".part\nmv "
                                     << record_ << ".part " << record_ << "\n";
    std::filesystem::permissions(bin + "/xdg-open", std::filesystem::perms::owner_all);
    ::setenv("PATH", (bin + ":" + std::getenv("PATH")).c_str(), 1);
  }

  // What the opener was given, once it has run.
  std::string Arguments() const {
    for (auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
         !platform::files::Exists(record_) && std::chrono::steady_clock::now() < until;)
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    return platform::files::ReadText(record_).value_or("(not run)");
  }

 private:
  std::string record_ = testenv::DataDir() + "/opened";
};

TEST(OpenUrl, HandsTheLinkOverAsOneArgumentWithoutAShell) {
  FakeOpener opener;
  // A shell would split this at the space and the semicolon and run touch; the file it would make
  // is looked for below.
  const std::string link = "https://shop.invalid/app?id=1&x=a b;$(touch " + testenv::DataDir() + "/pwned)";
  ASSERT_TRUE(platform::OpenUrl(link));
  EXPECT_EQ(opener.Arguments(), "1|" + link + "|");
  EXPECT_FALSE(platform::files::Exists(testenv::DataDir() + "/pwned"));
}

TEST(OpenUrl, RefusesEverythingButWebAndMailLinks) {
  FakeOpener opener;
  for (const char* link : {"file:///etc/passwd", "javascript:alert(1)", "ftp://files.invalid/", "-h",
                           "https://shop.invalid/\n--help", ""})
    EXPECT_FALSE(platform::OpenUrl(link)) << link;
  ASSERT_TRUE(platform::OpenUrl("MAILTO:help@support.invalid?subject=%E3%81%82"));
  EXPECT_EQ(opener.Arguments(), "1|MAILTO:help@support.invalid?subject=%E3%81%82|")
      << "only the last one ran";
}

TEST(OpenUrl, AHandlerTakesTheLinksWhileSet) {
  std::string seen;
  platform::SetUrlHandler([&](const std::string& link) { seen = link; });
  EXPECT_TRUE(platform::OpenUrl("https://shop.invalid/"));
  EXPECT_FALSE(platform::OpenUrl("file:///x"));
  // The handler holds seen by reference, so it must be cleared before this function returns.
  platform::SetUrlHandler(nullptr);
  EXPECT_EQ(seen, "https://shop.invalid/");
}

}  // namespace
