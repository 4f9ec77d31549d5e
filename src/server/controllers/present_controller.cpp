/*
 * Both calls name the player by generate_id and give back the same record, so a caller can handle
 * a loaded box and the box after a hand-over alike.
 */
#include "server/controllers/present_controller.h"

namespace Orbelle::Controllers {

using Api::ServerShared::Present::PresentsMpo;

engine::Task<std::optional<PresentsMpo>> PresentController::LoadPresents(
    const std::string& generate_id) const {
  Trevik::Network::FormFields form{{"generate_id", generate_id}};
  return PostAsync<PresentsMpo>("LoadPresents", &form);
}

// The id is sent as decimal text, 12 as "12".
engine::Task<std::optional<PresentsMpo>> PresentController::GetPresent(const std::string& generate_id,
                                                                       int id) const {
  Trevik::Network::FormFields form{{"generate_id", generate_id}, {"id", std::to_string(id)}};
  return PostAsync<PresentsMpo>("GetPresent", &form);
}

}  // namespace Orbelle::Controllers
