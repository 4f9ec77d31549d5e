/*
 * Turns one finished play into a form and posts it, giving the caller a task that ends with the
 * call but carries no value.
 */
#include "server/controllers/puzzle_controller.h"

namespace Orbelle::Controllers {

// Seven int parameters follow each other, so swapped arguments still compile; keep to this order.
// A player who quits after 95 seconds is sent as result "2" and time "95".
engine::Task<> PuzzleController::FinishStage(const std::string& generate_id, int stage_id, int result,
                                             int time, int continue_num, int bomb, int shuffle,
                                             int release_barrier, int break_block,
                                             const std::string& save_data, const std::string& app_ver) const {
  // The keys are the names on the wire: renaming a parameter must leave its key alone.
  Trevik::Network::FormFields form{{"generate_id", generate_id},
                                   {"stage_id", std::to_string(stage_id)},
                                   {"result", std::to_string(result)},
                                   {"time", std::to_string(time)},
                                   {"continue_num", std::to_string(continue_num)},
                                   {"bomb", std::to_string(bomb)},
                                   {"shuffle", std::to_string(shuffle)},
                                   {"release_barrier", std::to_string(release_barrier)},
                                   {"break_block", std::to_string(break_block)},
                                   {"save_data", save_data},
                                   {"app_ver", app_ver}};
  return engine::Discard(PostAsync("FinishStage", &form));
}

}  // namespace Orbelle::Controllers
