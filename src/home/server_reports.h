// The reports that the home screens send without waiting for them: each is a task of the run, so
// leaving the scene never drops one, and a missing server address is logged instead of sent.
#pragma once

#include <optional>
#include <string>

#include "server/controllers/user_controller.h"

namespace home_reports {

// A controller for the run's server, or none (logged with the caller's name) when no address is set.
std::optional<Orbelle::Controllers::UserController> UserControllerFor(const char* caller);

// Coin and reward history, with the app's version; either text may be empty.
void SendHistory(const std::string& coinHst, const std::string& rewardHst);
// The save-data text, as it stands once this frame's changes are in.
void SendSave();

}  // namespace home_reports
