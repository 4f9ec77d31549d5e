// The seven-day login bonus: the server says whether today's bonus is due and counts the days; the
// calendar marks today, and the player takes today's coins plainly or, after a video, twice.
#pragma once

#include <array>

#include "data/master/login_bonus_cycle.h"
#include "engine/core/component.h"

class DialogBase;
class VideoCheckDialog;
namespace engine {
class Text;
}

class LoginBonusDialog : public engine::Component {
 public:
  static constexpr int kDays = LoginBonusCycle::kDays;
  static constexpr const char* kDayKey = "161";

  DialogBase* dialog = nullptr;
  std::array<engine::Text*, kDays> dayTexts{};
  std::array<engine::Node*, kDays> alreadyGetObject{};
  std::array<engine::Node*, kDays> todayObject{};
  // The question before the video that doubles the bonus.
  VideoCheckDialog* videoCheckDialog = nullptr;
  // The result of a plain reception, and of one with the video (double goods).
  DialogBase* getDialog = nullptr;
  DialogBase* bonusGetDialog = nullptr;

  // Asks the server and opens the calendar when today's bonus is due.
  engine::Task<> CheckLoginBonus();
  bool IsOpened() const;
  void Open();
  // Fills the calendar from the stored login-day count.
  void Set();
  void TapGetButton();
  void TapMovieButton();
  // The video's reward.
  void GetReward();
  // Receives today's bonus. The server's grant is kept even when the scene is left meanwhile.
  engine::Task<> GetLoginBonus(bool movie);
  void CloseAll();

  // A plain reception is under way.
  bool Connect() const { return connect_; }

 private:
  static engine::Task<> Receive(engine::Ref<LoginBonusDialog> self, bool movie);

  bool connect_ = false;
};
