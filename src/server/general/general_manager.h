// The server's general settings for this run: fetched once at start-up, with rows 2 and 3 kept in
// ServerConfig for later runs and row 1 left for the version check.
#pragma once

#include <optional>
#include <vector>

#include "engine/core/task.h"
#include "server/records/general_mpo.h"

namespace Orbelle {

class GeneralManager {
 public:
  using Rows = std::vector<std::optional<Api::ServerShared::General::GeneralDto>>;

  // Completes once the fetch has ended, well or badly, a missing server address included; a failure
  // is logged, and the rows keep what they held (ServerConfig keeps the rows applied before an
  // empty one).
  engine::Task<> GetGeneral();

  const Rows& GeneralList() const { return generalList_; }

  // Row 2 sets the review prompt's first stage and interval, row 3 the first stage with
  // interstitials; the last of several rows with one id wins. Throws on an empty row, after
  // applying the rows before it.
  static void CheckGeneralInfo(const Rows& generalList);

 private:
  Rows generalList_;
};

}  // namespace Orbelle
