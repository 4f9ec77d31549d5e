// The client of the server area Puzzle: the report of one finished play.
#pragma once

#include <string>

#include "server/controllers/controller_base.h"
#include "server/records/server_contracts.h"

namespace Orbelle::Controllers {

class PuzzleController : public ControllerBase, public Api::ServerShared::Puzzle::IPuzzleController {
 public:
  // result: 0 cleared, 1 failed, 2 quit.
  enum Result { Clear = 0, Failure = 1, Quit = 2 };

  explicit PuzzleController(std::string url) : ControllerBase(std::move(url), "PuzzleController") {}

  // time is whole seconds of the attempt; the answer is not read.
  engine::Task<> FinishStage(const std::string& generate_id, int stage_id, int result, int time,
                             int continue_num, int bomb, int shuffle, int release_barrier, int break_block,
                             const std::string& save_data, const std::string& app_ver) const override;
};

}  // namespace Orbelle::Controllers
