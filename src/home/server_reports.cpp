#include "home/server_reports.h"

#include <exception>

#include "data/user/user_data.h"
#include "engine/core/log.h"
#include "engine/core/task.h"
#include "platform/device.h"
#include "server/network/url.h"

namespace home_reports {
namespace {

using Orbelle::Controllers::UserController;

engine::Task<> Save(UserController controller, std::string generateId) {
  // Read a frame later, so that a change stored in parts (a post and the story step that made it)
  // travels whole.
  co_await engine::NextFrame();
  try {
    co_await controller.Save(generateId, UserData::GetSaveData());
  } catch (const std::exception& e) {
    // The state stays as stored here; the next login or save carries it.
    engine::log::Warning("UserController.Save : Failed {}", e.what());
  }
}

}  // namespace

std::optional<UserController> UserControllerFor(const char* caller) {
  try {
    return UserController(Url::Main());
  } catch (const std::exception& e) {
    engine::log::Error("{} : Failed {}", caller, e.what());
    return std::nullopt;
  }
}

void SendHistory(const std::string& coinHst, const std::string& rewardHst) {
  if (auto controller = UserControllerFor("UserController.InsertHistory"))
    engine::Detach(controller->InsertHistory(UserData::GenerateId(), coinHst, rewardHst,
                                             platform::device::AppVersion()));
}

void SendSave() {
  if (auto controller = UserControllerFor("UserController.Save"))
    engine::Detach(Save(*controller, UserData::GenerateId()));
}

}  // namespace home_reports
