/*
 * Holds back the caller's next step at start-up until the version check is settled. CheckUpdate
 * stores the action, then either opens the prompt or runs it at once; after a prompt, NoButton
 * runs the stored action, while YesButton leaves it waiting.
 */
#include "home/update_dialog.h"

#include "data/master/mst_data.h"
#include "engine/core/log.h"
#include "engine/text/text.h"
#include "frame/dialog.h"
#include "frame/localization.h"
#include "platform/device.h"
#include "platform/open_url.h"
#include "ui/extensions/application_extensions.h"

std::string UpdateDialog::DefaultMessage() { return Localization::GetText(kDefaultMessageKey); }

void UpdateDialog::CheckUpdate(const std::string& serverAppVer, const std::string& serverMessage,
                               bool forceFlg, std::function<void()> closedAction) {
  if (serverAppVer.empty()) {
    if (closedAction) closedAction();
    return;
  }
  closedAction_ = std::move(closedAction);
  if (messageText) messageText->SetText(serverMessage.empty() ? DefaultMessage() : serverMessage);
  // The server's version is the first argument, so kNewer means the server is ahead of the
  // installed app. Swapped, the test would prompt only players whose app is ahead of the server.
  if (ApplicationExtensions::CompareVersion(serverAppVer, platform::device::AppVersion()) ==
      ApplicationExtensions::kNewer) {
    engine::log::Info("【アプリ情報】 更新あり");
    if (closeButton) closeButton->SetActive(!forceFlg);
    if (dialog) dialog->Open();
    return;
  }
  engine::log::Info("【アプリ情報】 最新版");
  if (auto action = std::exchange(closedAction_, nullptr)) action();
}

void UpdateDialog::YesButton() {
  std::string page = MstData::StoreURL();
  if (page.empty()) {
    engine::log::Warning("The settings name no store page to update from");
    return;
  }
  platform::OpenUrl(page);
}

void UpdateDialog::NoButton() {
  if (dialog) dialog->Close();
  // Once: a second tap while the prompt closes must not start the game twice.
  if (auto action = std::exchange(closedAction_, nullptr)) action();
}
