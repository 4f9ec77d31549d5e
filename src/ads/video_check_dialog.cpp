/*
 * Keeps the caller's three actions and passes AdVideo lambdas that run them, wrapped in the
 * overlay's and the dialog's own steps. VideoShowCheck must come before the video button, since it
 * stores what that button will run. The actions stay stored after a run, so the button works again
 * after a failure.
 */
#include "ads/video_check_dialog.h"

#include "ads/ad_video.h"
#include "data/master/login_bonus_cycle.h"
#include "data/user/user_data.h"
#include "engine/core/format.h"
#include "engine/text/text.h"
#include "frame/dialog.h"
#include "frame/loading_effect.h"

namespace {

constexpr const char* kTimesText = "×{0}";

void Run(const VideoCheckDialog::Action& action) {
  if (action) action();
}

}  // namespace

int VideoCheckDialog::TodaysBonusCoins() {
  // The count of logins picks a day of the bonus cycle, and that day sets the coins.
  return LoginBonusCycle::DayCoins(LoginBonusCycle::DayOf(UserData::TotalLogin()));
}

void VideoCheckDialog::VideoShowCheck(Action closeAction, Action rewardAction, Action failedAction,
                                      bool isLoginBonus) {
  closeAction_ = std::move(closeAction);
  rewardAction_ = std::move(rewardAction);
  failedAction_ = std::move(failedAction);
  if (!rewardAction_) return;
  if (isLoginBonus) {
    std::int64_t coins = TodaysBonusCoins();
    if (defaultBonusNumText) defaultBonusNumText->SetText(engine::Format(kTimesText, {coins}));
    // With 50 coins the two texts read ×50 and ×100.
    if (doubleBonusNumText) doubleBonusNumText->SetText(engine::Format(kTimesText, {coins * 2}));
  }
  if (checkDialog) checkDialog->Open();
}

void VideoCheckDialog::TapVideoShowButton() {
  // Shown before the request, because AdVideo may run the close action before Show returns, as it
  // does without a network; in the other order the overlay would stay up.
  LoadingEffect::LoadingShow();
  // The video can outlast this component. The Ref then tests false and the kept actions are
  // skipped, but the overlay is closed regardless.
  engine::Ref<VideoCheckDialog> self(this);
  AdVideo::Show(
      [self] {
        LoadingEffect::LoadingClose();
        if (self) Run(self->closeAction_);
      },
      [self] {
        if (!self) return;
        Run(self->rewardAction_);
        if (self->checkDialog) self->checkDialog->Close();
      },
      [self] {
        LoadingEffect::LoadingClose();
        if (self) Run(self->failedAction_);
      });
}

void VideoCheckDialog::TapCancel() {
  if (checkDialog) checkDialog->Close();
}
