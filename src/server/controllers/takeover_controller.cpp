/*
 * Posts the three steps of an account transfer, each with the caller's generate_id in the form.
 * Register and ChangePassword send the saved state along and pass the answer on as it comes, so it
 * can be empty. Load sends no state and has its answer checked by NamingAPlayer before the caller
 * sees it.
 */
#include "server/controllers/takeover_controller.h"

#include "server/controllers/player_answer.h"

namespace Orbelle::Controllers {

using Api::ServerShared::Takeover::TakeoverMpo;
using Api::ServerShared::User::UserMpo;
using Trevik::Network::FormFields;

engine::Task<std::optional<TakeoverMpo>> TakeoverController::Register(const std::string& generate_id,
                                                                      const std::string& password,
                                                                      const std::string& save_data) const {
  FormFields form{{"generate_id", generate_id}, {"password", password}, {"save_data", save_data}};
  return PostAsync<TakeoverMpo>("Register", &form);
}

// Both passwords go in one form, next to the transfer id they belong to.
engine::Task<std::optional<TakeoverMpo>> TakeoverController::ChangePassword(
    const std::string& generate_id, const std::string& takeover_id, const std::string& old_password,
    const std::string& new_password, const std::string& save_data) const {
  FormFields form{{"generate_id", generate_id},
                  {"takeover_id", takeover_id},
                  {"old_password", old_password},
                  {"new_password", new_password},
                  {"save_data", save_data}};
  return PostAsync<TakeoverMpo>("ChangePassword", &form);
}

engine::Task<std::optional<UserMpo>> TakeoverController::Load(const std::string& generate_id,
                                                              const std::string& takeover_id,
                                                              const std::string& password) const {
  FormFields form{{"generate_id", generate_id}, {"takeover_id", takeover_id}, {"password", password}};
  // The function name is given twice, for the call and for the address in the error text, and the
  // two must stay the same. The form is turned into text here, while it still exists.
  return NamingAPlayer(PostAsync<UserMpo>("Load", &form), FunctionAddress("Load"),
                       Trevik::Network::WebRequest::ToString(&form));
}

}  // namespace Orbelle::Controllers
