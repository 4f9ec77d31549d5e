// Come-back reminders: set on the way out, taken back on the way in, kept by the device's service.
#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "data/user/user_data.h"
#include "engine/core/clock.h"
#include "engine/core/runtime.h"
#include "engine/core/scene.h"
#include "frame/localization.h"
#include "home/notification/local_notification.h"
#include "home/notification/local_notification_controller.h"
#include "platform/files.h"
#include "platform/local_notifications.h"
#include "support/test_env.h"

namespace {

using Orbelle::LocalNotification::LocalNotification;
using Orbelle::LocalNotification::LocalNotificationController;
namespace notifications = platform::notifications;

// Sends pause, resume, quit and start events to a reminder controller in an otherwise bare scene,
// and reads back what the notification service holds. Leaving the game sets three reminders unless
// they are already set or notices are switched off, and coming back, by resume or by a new start,
// clears them. The service keeps its list in a file in the data folder, apart from the scene, so
// the reminders outlast the controller that set them.
constexpr double kFrame = 1.0 / 60;
constexpr auto kDay = std::chrono::hours(24);

// Registers its own small "Home" that holds only the controller. The builder runs again at each
// load and points the field at the new controller.
class Reminders : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::scenes::Register("Home", [this](engine::Scene& scene) {
      controller = &scene.root().AddChild("notifications").Add<LocalNotificationController>();
    });
    engine::scenes::LoadNow("Home");
    // The controller needs a frame after the load to start; the tests rely on its channel and on
    // the clearing of old reminders from here on.
    engine::runtime::Frame(kFrame);
  }
  void TearDown() override { engine::scenes::Shutdown(); }

  LocalNotificationController* controller = nullptr;
};

TEST_F(Reminders, PauseSetsThreeOnTheChannelAndResumeTakesThemBack) {
  auto channel = notifications::GetChannel(LocalNotification::ChannelId);
  ASSERT_TRUE(channel);
  EXPECT_EQ(channel->name, Localization::GetText("lnt"));
  EXPECT_EQ(channel->description, Localization::GetText("lnd"));

  // Taken before the pause, so the measured delays can only come out slightly long, by the time
  // the pause itself takes.
  auto before = engine::clock::Now();
  engine::runtime::Pause(true);
  auto pending = notifications::Pending();
  ASSERT_EQ(pending.size(), 3u);
  const char* keys[] = {"162", "163", "164"};
  const int days[] = {1, 3, 7};
  for (std::size_t i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(pending[i].channelId, "Notice");
    EXPECT_EQ(pending[i].title, Localization::GetText("165"));
    EXPECT_EQ(pending[i].text, Localization::GetText(keys[i]));
    EXPECT_EQ(pending[i].number, 1);
    EXPECT_EQ(pending[i].smallIcon, "icon_1");
    auto delay = pending[i].fireTime - before;
    // The window runs from one second early to two seconds late: the second reminder must fire
    // between 71:59:59 and 72:00:02 after the pause.
    EXPECT_GE(delay, days[i] * kDay - std::chrono::seconds(1));
    EXPECT_LE(delay, days[i] * kDay + std::chrono::seconds(2));
  }
  // The service keeps them in the data folder, where a later run finds them.
  EXPECT_TRUE(platform::files::Exists(testenv::DataDir() + "/" + std::string(notifications::kFileName)));

  engine::runtime::Pause(true);  // a second pause while they are set adds none
  EXPECT_EQ(notifications::Pending().size(), 3u);
  engine::runtime::Pause(false);
  EXPECT_TRUE(notifications::Pending().empty());
  engine::runtime::Pause(true);
  EXPECT_EQ(notifications::Pending().size(), 3u);
  engine::runtime::Quit();  // a quit after a pause sets nothing more
  EXPECT_EQ(notifications::Pending().size(), 3u);
}

TEST_F(Reminders, SwitchedOffSetsNoneAndLeavesTheSetOnesUntilTheGameReturns) {
  engine::runtime::Pause(true);
  // Switching notices off does not touch what is already set. The resume below still clears it,
  // and only later pauses and quits set nothing.
  UserData::SetNotice(false);
  EXPECT_EQ(notifications::Pending().size(), 3u);
  engine::runtime::Pause(false);
  EXPECT_TRUE(notifications::Pending().empty());
  engine::runtime::Pause(true);
  engine::runtime::Quit();
  EXPECT_TRUE(notifications::Pending().empty());
}

TEST_F(Reminders, QuitWithoutPauseSetsThemAndTheNextStartTakesThemBack) {
  engine::runtime::Quit();
  EXPECT_EQ(notifications::Pending().size(), 3u);
  // Stands for the next start of the game: a new controller is built and its first frame clears
  // what the quit left behind.
  engine::scenes::LoadNow("Home");
  engine::runtime::Frame(kFrame);
  EXPECT_TRUE(notifications::Pending().empty());
}

TEST(NotificationService, ADamagedFileReadsAsEmptyAndAnUnknownChannelIsRefused) {
  ASSERT_TRUE(platform::files::WriteTextAtomic(
      testenv::DataDir() + "/" + std::string(notifications::kFileName), "{not json"));
  EXPECT_TRUE(notifications::Pending().empty());
  EXPECT_EQ(notifications::Send({.channelId = "Elsewhere", .title = "t"}), -1);
  notifications::RegisterChannel({.id = "Elsewhere", .name = "n"});
  // Once its channel is registered, the same notification gets a positive id, and the list is
  // readable again with this one entry in place of the damaged text.
  EXPECT_GT(notifications::Send({.channelId = "Elsewhere", .title = "t"}), 0);
  EXPECT_EQ(notifications::Pending().size(), 1u);
}

}  // namespace
