/*
 * Runs the login bonus from the daily check to the reception of the goods. CheckLoginBonus stores
 * the server's day count and opens the calendar, which Set draws from that count. Both buttons
 * lead to Receive, the plain one directly and the video one through GetReward. Receive looks the
 * goods up by the same stored count, adds them, opens a result dialog and sends the history. It
 * holds the dialog by a reference that may be empty after any wait, and so touches the dialog only
 * after testing it.
 */
#include "home/rewards/login_bonus_dialog.h"

#include <exception>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "ads/video_check_dialog.h"
#include "data/goods/item.h"
#include "data/shared/shared_enums.h"
#include "data/user/user_data.h"
#include "engine/core/format.h"
#include "engine/core/log.h"
#include "engine/text/text.h"
#include "frame/dialog_base.h"
#include "frame/localization.h"
#include "home/scene/home_manager.h"
#include "platform/device.h"
#include "platform/preference_store.h"
#include "server/controllers/user_controller.h"
#include "server/network/url.h"

namespace {

using Orbelle::Api::ServerShared::Data::CoinType;
using Orbelle::Api::ServerShared::Data::RewardType;
using Orbelle::Controllers::UserController;

constexpr int kDueToday = 0;  // the check's flag: today's bonus has not been taken
constexpr int kGranted = 1;   // the reception's flag: the server has handed it over
constexpr const char* kAnotherAccount = "another account was loaded before the answer came";

// Today's place in the calendar. A count below 1 (no login counted) shows the first week unmarked.
struct CalendarDay {
  int week = 0;
  // No cell has index -1, so the comparisons in Set mark neither a taken day nor today.
  int cell = -1;
};
CalendarDay Today() {
  std::optional<int> day = LoginBonusCycle::DayOf(UserData::TotalLogin());
  if (!day) return {};
  // Taking 1 off keeps the last day of a week in that week: count 7 gives 6 / 7 = week 0, and
  // count 8 gives week 1.
  return {(UserData::TotalLogin() - 1) / LoginBonusCycle::kDays, *day};
}

}  // namespace

engine::Task<> LoginBonusDialog::CheckLoginBonus() {
  try {
    UserController controller(Url::Main());
    std::string generateId = UserData::GenerateId();
    auto answer = co_await controller.CheckLoginBonus(generateId);
    if (!answer) throw std::runtime_error("the answer holds no record");
    // An account loaded meanwhile is not the one whose day this is.
    if (UserData::GenerateId() != generateId) throw std::runtime_error(kAnotherAccount);
    if (answer->loginBonusFlag == kDueToday) {
      // The count must be stored before Open, since Set reads it back through Today.
      UserData::SetTotalLogin(answer->loginBonusDays);
      Open();
      // The day's free-coin videos come back with its bonus, once however often the calendar is
      // closed and Home is reached again.
      UserData::DailyReset();
      // The daily reset changes what the Home tab shows, such as the free-coin button, so the tab
      // is drawn again.
      if (HomeManager* home = HomeManager::Instance()) home->ApplyUserData();
    }
  } catch (const std::exception& e) {
    engine::log::Error("LoginBonusDialog.CheckLoginBonus : Failed UserController.CheckLoginBonus() ({})",
                       e.what());
  }
}

bool LoginBonusDialog::IsOpened() const { return dialog && dialog->IsOpened(); }

void LoginBonusDialog::Open() {
  Set();
  if (dialog) dialog->Open();
}

void LoginBonusDialog::Set() {
  CalendarDay today = Today();
  for (int i = 0; i < kDays; ++i) {
    auto cell = static_cast<std::size_t>(i);
    // The numbering runs on over the weeks: in week 1 the first cell reads 1 * 7 + 0 + 1 = 8 and
    // the last reads 14.
    if (dayTexts[cell])
      dayTexts[cell]->SetText(
          engine::Format(Localization::GetText(kDayKey), {std::int64_t{today.week} * kDays + i + 1}));
    if (i < today.cell && alreadyGetObject[cell]) alreadyGetObject[cell]->SetActive(true);
    if (i == today.cell && todayObject[cell]) todayObject[cell]->SetActive(true);
  }
}

void LoginBonusDialog::TapGetButton() {
  // A second tap during a plain reception is ignored; Receive lifts this guard when it ends.
  if (connect_) return;
  connect_ = true;
  engine::Detach(GetLoginBonus(false));
}

void LoginBonusDialog::GetReward() { engine::Detach(GetLoginBonus(true)); }

engine::Task<> LoginBonusDialog::GetLoginBonus(bool movie) {
  // The member only wraps itself in a reference and returns the static coroutine's task, so
  // nothing after a wait depends on this.
  return Receive(engine::Ref<LoginBonusDialog>(this), movie);
}

engine::Task<> LoginBonusDialog::Receive(engine::Ref<LoginBonusDialog> self, bool movie) {
  try {
    UserController controller(Url::Main());
    std::string generateId = UserData::GenerateId();
    std::string version = platform::device::AppVersion();
    auto answer = co_await controller.GetLoginBonus(generateId, movie ? 1 : 0, version);
    if (!answer) throw std::runtime_error("the answer holds no record");
    // An account loaded meanwhile is not the one that asked: the day's goods are not its to have.
    if (UserData::GenerateId() != generateId) throw std::runtime_error(kAnotherAccount);
    if (answer->loginBonusFlag == kGranted) {
      std::optional<int> day = LoginBonusCycle::DayOf(UserData::TotalLogin());
      // Both lookups are finished before anything is added, so a missing day or table row throws
      // with the player's goods unchanged.
      if (!day) throw std::runtime_error("no login day is counted, so no day's goods are known");
      std::optional<std::vector<Item>> goods = LoginBonusCycle::Goods(*day);
      if (!goods) throw std::runtime_error("the bonus table has no day " + std::to_string(*day + 1));
      const std::vector<Item>& items = *goods;
      int coins = LoginBonusCycle::Coins(items);
      {
        // With a video the goods are added twice; the shared scope makes both additions one change
        // in the store.
        platform::PreferenceStore::Scope together;
        UserData::AddItem(items);
        if (movie) UserData::AddItem(items);
      }
      // The history must report what was really added: 50 coins become 100 with the video.
      if (movie) coins *= 2;
      // The goods are already added here, so a dialog that is gone costs the player only the
      // result display.
      if (self) {
        DialogBase* result = movie ? self->bonusGetDialog : self->getDialog;
        if (result) result->Open();
      }
      engine::log::Info("Login bonus of day {} received{}", UserData::TotalLogin(),
                        movie ? " with the video" : "");
      // The balance is read after the goods were added. A bonus without coins gets no coin entry,
      // and only a video gets a reward entry.
      std::string coinHst =
          coins > 0 ? UserController::CoinHistory(CoinType::LoginBonus, coins, UserData::Coin()) : "";
      std::string rewardHst = movie ? UserController::RewardHistory(RewardType::LoginBonus) : "";
      // A failure here is caught and logged below; the goods stay with the player.
      co_await controller.InsertHistory(generateId, coinHst, rewardHst, version);
    }
  } catch (const std::exception& e) {
    engine::log::Error("LoginBonusDialog.GetLoginBonus : Failed UserController.GetLoginBonus() ({})",
                       e.what());
  }
  // Reached after a grant, an answer without one and a caught failure alike, so the button works
  // again.
  if (self) self->connect_ = false;
}

void LoginBonusDialog::TapMovieButton() {
  if (!videoCheckDialog) return;
  engine::Ref<LoginBonusDialog> self(this);
  // The reward path leaves a plain reception's guard alone.
  videoCheckDialog->VideoShowCheck(
      nullptr,
      [self] {
        if (LoginBonusDialog* bonus = self.get()) bonus->GetReward();
      },
      nullptr, true);
}

void LoginBonusDialog::CloseAll() {
  if (getDialog) getDialog->Close();
  if (bonusGetDialog) bonusGetDialog->Close();
  // HomeManager::Arrive waits for this dialog to close before it goes on to its next check.
  if (dialog) dialog->Close();
}
