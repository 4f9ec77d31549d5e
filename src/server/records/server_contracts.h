// The server's calls as the game and the server agree on them, one interface a server area; the
// controllers of server/controllers implement them.
#pragma once

#include <optional>
#include <string>

#include "engine/core/task.h"
#include "server/records/general_mpo.h"
#include "server/records/present_mpo.h"
#include "server/records/takeover_mpo.h"
#include "server/records/user_mpo.h"

namespace Orbelle::Api::ServerShared::User {

// Register and Login answer with a player that may be empty and must be checked before use. The
// other three calls carry no value, so a failure can reach the caller only as an exception;
// server_reports catches std::exception around Save for that reason.
class IUserController {
 public:
  virtual ~IUserController() = default;
  // Takes no generate_id: the answer is what supplies it, so this comes before the calls below
  // that need one.
  virtual engine::Task<std::optional<UserMpo>> Register(const std::string& language,
                                                        const std::string& app_ver,
                                                        const std::string& model) const = 0;
  // State goes both ways: save_data carries the device's state up, including one whose Save
  // failed, and the answer's save_data, when present, has to be taken over by the device.
  virtual engine::Task<std::optional<UserMpo>> Login(const std::string& generate_id,
                                                     const std::string& app_ver, const std::string& model,
                                                     const std::string& save_data) const = 0;
  // Sends the whole state, not a change, so the last one to arrive wins. Await one Save before
  // starting the next, as SaveInTurn does.
  virtual engine::Task<> Save(const std::string& generate_id, const std::string& save_data) const = 0;
  virtual engine::Task<> FinishRestore(const std::string& generate_id) const = 0;
  virtual engine::Task<> ErrorLogHistory(const std::string& generate_id, const std::string& error_des,
                                         const std::string& app_ver) const = 0;
};

}  // namespace Orbelle::Api::ServerShared::User

namespace Orbelle::Api::ServerShared::General {

class IGeneralController {
 public:
  virtual ~IGeneralController() = default;
  // Needs no generate_id, so it can be asked for before a player is registered.
  virtual engine::Task<std::optional<GeneralMpo>> GetGeneral() const = 0;
};

}  // namespace Orbelle::Api::ServerShared::General

namespace Orbelle::Api::ServerShared::Takeover {

// The user_id in a TakeoverMpo answer is not among its decoded fields, so it stays 0 on the
// device.
class ITakeoverController {
 public:
  virtual ~ITakeoverController() = default;
  virtual engine::Task<std::optional<TakeoverMpo>> Register(const std::string& generate_id,
                                                            const std::string& password,
                                                            const std::string& save_data) const = 0;
  virtual engine::Task<std::optional<TakeoverMpo>> ChangePassword(const std::string& generate_id,
                                                                  const std::string& takeover_id,
                                                                  const std::string& old_password,
                                                                  const std::string& new_password,
                                                                  const std::string& save_data) const = 0;
  virtual engine::Task<std::optional<User::UserMpo>> Load(const std::string& generate_id,
                                                          const std::string& takeover_id,
                                                          const std::string& password) const = 0;
};

}  // namespace Orbelle::Api::ServerShared::Takeover

namespace Orbelle::Api::ServerShared::Present {

class IPresentController {
 public:
  virtual ~IPresentController() = default;
  virtual engine::Task<std::optional<PresentsMpo>> LoadPresents(const std::string& generate_id) const = 0;
  // The id is a PresentMpo::id from the loaded list, not a position in that list.
  virtual engine::Task<std::optional<PresentsMpo>> GetPresent(const std::string& generate_id,
                                                              int id) const = 0;
};

}  // namespace Orbelle::Api::ServerShared::Present

namespace Orbelle::Api::ServerShared::Puzzle {

class IPuzzleController {
 public:
  virtual ~IPuzzleController() = default;
  // Eight ints stand in a row, so the compiler cannot notice two that are swapped; keep them in
  // the order of StageReport's fields. A stage cleared in 95 seconds passes result 0 and time 95.
  virtual engine::Task<> FinishStage(const std::string& generate_id, int stage_id, int result, int time,
                                     int continue_num, int bomb, int shuffle, int release_barrier,
                                     int break_block, const std::string& save_data,
                                     const std::string& app_ver) const = 0;
};

}  // namespace Orbelle::Api::ServerShared::Puzzle
