/*
 * Checks how the device layer picks its language from the environment and its data folder from the
 * run or the app. Both rest on state of the whole process, so the outcome depends on what was set
 * last.
 */
#include "platform/device.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "support/test_env.h"

namespace {

using platform::device::SystemLanguage;

TEST(Device, TheSystemLanguageComesFromTheFirstLocaleVariableThatIsSet) {
  struct Case {
    const char *all, *messages, *lang;
    SystemLanguage expected;
  };
  // An empty variable counts as unset: with LC_ALL "" the "ja" of LC_MESSAGES decides. The first
  // one set wins even against a Japanese LANG, and other locales or none give English.
  for (const Case& c : std::initializer_list<Case>{
           {"ja_JP.UTF-8", nullptr, nullptr, SystemLanguage::Japanese},
           {nullptr, nullptr, "ja_JP.UTF-8", SystemLanguage::Japanese},
           {"en_GB.UTF-8", nullptr, "ja_JP.UTF-8", SystemLanguage::English},
           {"", "ja", "en_US", SystemLanguage::Japanese},
           {nullptr, nullptr, "C.UTF-8", SystemLanguage::English},
           {nullptr, nullptr, nullptr, SystemLanguage::English},
       }) {
    const char* names[] = {"LC_ALL", "LC_MESSAGES", "LANG"};
    const char* values[] = {c.all, c.messages, c.lang};
    // A null value removes the variable, so nothing is left over from the case before.
    for (int i = 0; i < 3; ++i) values[i] ? ::setenv(names[i], values[i], 1) : ::unsetenv(names[i]);
    EXPECT_EQ(platform::device::Language(), c.expected) << (c.lang ? c.lang : "-");
  }
  // The last case has cleared all three variables, so this is the name of the fallback.
  EXPECT_EQ(platform::device::LanguageName(), "English");
}

TEST(Device, TheDataFolderIsTheRunsUntilTheAppSetsOne) {
  EXPECT_EQ(platform::device::DataFolder(), testenv::DataDir());
  platform::device::SetDataFolder("/srv/player");
  EXPECT_EQ(platform::device::DataFolder(), "/srv/player");
  EXPECT_EQ(platform::device::ExternalStorageFolder(), "/srv/player");
}

}  // namespace
