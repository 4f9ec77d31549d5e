/*
 * Answers the game's named requests from the player store and the fixed server content. Call joins
 * area and function into one key, finds the method in a table and runs it; the result is encoded
 * bytes or an empty string. A writing method checks its other fields, opens a transaction, looks
 * up the player by generate_id and commits last, so a Refusal on the way leaves before Commit;
 * Register creates its player instead. LoadTakeover, Login and FinishRestore share the restore
 * flag, which decides whether the stored save or the device's one wins.
 */
#include "local_server/game_functions.h"

#include <algorithm>
#include <limits>
#include <vector>

#include "data/shared/save_data_formatter.h"
#include "engine/core/clock.h"
#include "engine/core/int_text.h"
#include "local_server/secrets.h"
#include "platform/local_time.h"
#include "platform/msgpack_record.h"
#include "server/records/login_bonus_mpo.h"
#include "server/records/present_mpo.h"
#include "server/records/takeover_mpo.h"
#include "server/records/user_mpo.h"

namespace local_server {
namespace {

namespace shared = Orbelle::Api::ServerShared;
using shared::Data::SaveDataFormatter;

// The longest field of each kind that the server takes.
constexpr std::size_t kIdBytes = 64;
// Also the limit for versions, device models, languages and the referrer's date texts, which are
// kept as plain text.
constexpr std::size_t kNameBytes = 128;
constexpr std::size_t kPasswordBytes = 64;
constexpr std::size_t kSaveDataBytes = std::size_t{64} * 1024;
constexpr std::size_t kHistoryBytes = std::size_t{512} * 1024;
constexpr std::size_t kReferrerBytes = 1024;
constexpr std::size_t kErrorLogBytes = std::size_t{16} * 1024;
constexpr std::size_t kMinPassword = 8;
constexpr std::size_t kMaxPassword = 16;
// The fields are joined by '&', so a whole save holds 25 separators.
constexpr std::size_t kSaveDataFields = 26;
constexpr int kLastCoinType = 8;
constexpr int kLastRewardType = 3;
constexpr int kLastStage = 100000;
constexpr int kLastPlayResult = 2;
constexpr int kLargest = std::numeric_limits<int>::max();
constexpr int kDayDigits = 100;

// The string is only a container for binary data: it can hold zero bytes, so its size counts and
// it must not be handled as a C string.
template <class T>
std::string Encode(const T& record) {
  platform::msgpack::Bytes bytes = platform::msgpack::EncodeAs(record);
  return std::string(bytes.begin(), bytes.end());
}

// Keeps empty parts: "a,,b" gives "a", "" and "b", and an empty text gives one empty part, which
// is why the history parsers test for empty text first. The parts are views into the text and are
// valid only as long as it is.
std::vector<std::string_view> Split(std::string_view text, char separator) {
  std::vector<std::string_view> parts;
  for (std::size_t start = 0;;) {
    std::size_t end = text.find(separator, start);
    parts.push_back(text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
    if (end == std::string_view::npos) return parts;
    start = end + 1;
  }
}

// Two tests must pass: the separator count, then a trial conversion whose result is dropped. The
// stored text is thus one that converted when it came in, which matters because Login and
// LoadTakeover convert it again later. A FormatError becomes a Refusal here, so callers have one
// kind of failure to expect.
const std::string& SaveData(const RequestForm& form) {
  const std::string& text = form.Text("save_data", kSaveDataBytes);
  bool whole = static_cast<std::size_t>(std::count(text.begin(), text.end(), '&')) == kSaveDataFields - 1;
  try {
    if (whole) SaveDataFormatter::ConvertToMpo(text);
  } catch (const SaveDataFormatter::FormatError&) {
    whole = false;
  }
  if (!whole) throw Refusal(kBadRequest, "the field save_data holds no save data");
  return text;
}

// Length is counted in UTF-16 units, not bytes. Sixteen units take at most 48 bytes in UTF-8, so
// the 64-byte limit on the field does not cut off a password that the length rule allows. Used
// where a password is chosen; passwords that are only compared are read without this rule.
const std::string& Password(const RequestForm& form, const std::string& name) {
  const std::string& password = form.Text(name, kPasswordBytes);
  std::size_t length = Utf16Length(password);
  if (length < kMinPassword || length > kMaxPassword)
    throw Refusal(kBadRequest, "a password has 8 to 16 characters");
  return password;
}

struct CoinEntry {
  int type = 0, change = 0, balance = 0;
};

// Entries look like type_change_balance, joined by commas: "1_50_150,3_20_170" gives two. One bad
// entry refuses the whole text, and so does a trailing comma, since it leaves an empty last entry
// with one part instead of three. Only the type has a range, 1 to 8; change and balance need only
// be readable as int.
std::vector<CoinEntry> CoinHistory(const std::string& text) {
  std::vector<CoinEntry> entries;
  if (text.empty()) return entries;
  for (std::string_view entry : Split(text, ',')) {
    auto parts = Split(entry, '_');
    std::optional<int> type, change, balance;
    if (parts.size() == 3) {
      type = engine::ParseInt<int>(parts[0]);
      change = engine::ParseInt<int>(parts[1]);
      balance = engine::ParseInt<int>(parts[2]);
    }
    if (!type || !change || !balance || *type < 1 || *type > kLastCoinType)
      throw Refusal(kBadRequest, "the field coin_hst is no coin history");
    entries.push_back({*type, *change, *balance});
  }
  return entries;
}

// A comma-separated list of types from 1 to 3: "1,3" gives two entries, "1,4" is refused whole.
// Empty text is a valid, empty history.
std::vector<int> RewardHistory(const std::string& text) {
  std::vector<int> entries;
  if (text.empty()) return entries;
  for (std::string_view entry : Split(text, ',')) {
    std::optional<int> type = engine::ParseInt<int>(entry);
    if (!type || *type < 1 || *type > kLastRewardType)
      throw Refusal(kBadRequest, "the field reward_hst is no reward history");
    entries.push_back(*type);
  }
  return entries;
}

// One refusal for an unknown transfer id, a missing password and a wrong password, so the answer
// does not tell which of them failed. Keep the callers on this one text.
Refusal Refused() { return Refusal(kForbidden, "the transfer id and password do not match an account"); }

}  // namespace

// The store and the content are held by reference and must outlive this object. The clock is
// passed in, so every time and day used here comes from one source.
GameFunctions::GameFunctions(ServerStore& store, const ServerContent& content, Clock clock)
    : store_(store), content_(content), clock_(std::move(clock)) {}

// Built once, on the first call. A new request needs its method entered here under
// "area/function", or Call reports it as unknown.
const std::map<std::string, GameFunctions::Function, std::less<>>& GameFunctions::Table() {
  static const std::map<std::string, Function, std::less<>> table{
      {"User/Register", &GameFunctions::Register},
      {"User/Login", &GameFunctions::Login},
      {"User/Save", &GameFunctions::Save},
      {"User/FinishRestore", &GameFunctions::FinishRestore},
      {"User/CheckLoginBonus", &GameFunctions::CheckLoginBonus},
      {"User/GetLoginBonus", &GameFunctions::GetLoginBonus},
      {"User/ErrorLogHistory", &GameFunctions::ErrorLogHistory},
      {"User/UpdateTutorialState", &GameFunctions::UpdateTutorialState},
      {"User/InsertHistory", &GameFunctions::InsertHistory},
      {"General/GetGeneral", &GameFunctions::GetGeneral},
      {"Present/LoadPresents", &GameFunctions::LoadPresents},
      {"Present/GetPresent", &GameFunctions::GetPresent},
      {"Puzzle/FinishStage", &GameFunctions::FinishStage},
      {"Takeover/Register", &GameFunctions::RegisterTakeover},
      {"Takeover/ChangePassword", &GameFunctions::ChangePassword},
      {"Takeover/Load", &GameFunctions::LoadTakeover},
      {"Purchase/GetProducts", &GameFunctions::GetProducts},
      {"Purchase/GetProductList", &GameFunctions::GetProductList},
      {"Ad/GetAdList", &GameFunctions::GetAdList},
      {"InstallReferrer/InsertInstallReferrerHistory", &GameFunctions::InsertInstallReferrerHistory},
  };
  return table;
}

// The match is exact, including case: "User" and "Save" become "User/Save". No value means an
// unknown name, while an empty string is the success of a function with nothing to return, so the
// caller must keep the two apart. A Refusal passes through to the caller.
std::optional<std::string> GameFunctions::Call(std::string_view area, std::string_view function,
                                               const RequestForm& form) {
  std::string name = std::string(area) + "/" + std::string(function);
  auto it = Table().find(name);
  if (it == Table().end()) return std::nullopt;
  return (this->*(it->second))(form);
}

std::int64_t GameFunctions::NowTicks() const { return engine::clock::ToTicks(clock_()); }

// Packs the local date into one number: 5 March 2024 gives (2024 * 100 + 3) * 100 + 5 = 20240305.
// The day changes at local midnight, not at UTC midnight. The numbers suit comparing, but their
// difference is not a count of days.
int GameFunctions::Today() const {
  platform::LocalDateTime now = platform::LocalTime(clock_());
  return (now.year * kDayDigits + now.month) * kDayDigits + now.day;
}

// Writing methods call this inside their transaction, so the row they decide on and the change
// they make belong together. The row is a copy and does not follow later writes; GetLoginBonus
// relies on that.
PlayerRow GameFunctions::Player(const RequestForm& form) {
  std::optional<PlayerRow> player = store_.FindPlayer(form.Text("generate_id", kIdBytes));
  if (!player) throw Refusal(kForbidden, "no player has this id");
  return *player;
}

std::string GameFunctions::Box(std::int64_t player) {
  shared::Present::PresentsMpo box;
  // Creates the list before the loop, so a player without presents gets an empty list and not an
  // absent one.
  box.presents.emplace();
  for (const PresentRow& row : store_.Presents(player)) {
    shared::Present::PresentMpo present;
    present.id = row.id;
    present.description = row.description;
    present.item_data = row.itemData;
    present.insert_datetime = {row.insertTicks};
    box.presents->push_back(present);
  }
  return Encode(box);
}

// The searches for free ids and the insert share one transaction, so the ids found free are the
// ones used and the player is not stored without the welcome present. The present is in Japanese
// only for the exact language text "Japanese"; any other value gets the English one.
std::string GameFunctions::Register(const RequestForm& form) {
  const std::string& language = form.Text("language", kNameBytes);
  const std::string& appVer = form.Text("app_ver", kNameBytes);
  const std::string& model = form.Text("model", kNameBytes);
  ServerStore::Transaction transaction(store_);
  shared::User::UserMpo user;
  // Draws again until no player has the id; the public id below is drawn in the same way.
  do user.generate_id = NewGenerateId();
  while (store_.FindPlayer(user.generate_id));
  do user.public_id = NewPublicId();
  while (store_.PublicIdTaken(user.public_id));
  std::int64_t now = NowTicks();
  std::int64_t player = store_.AddPlayer(user.generate_id, user.public_id, language, appVer, model, now);
  const WelcomePresent& welcome = content_.welcome;
  store_.AddPresent(player, language == "Japanese" ? welcome.descriptionJp : welcome.descriptionEn,
                    welcome.itemData, now);
  transaction.Commit();
  return Encode(user);
}

// Normally the device's save replaces the stored one and the answer carries no save. After
// LoadTakeover has set the restore flag, the direction turns: the stored save goes out and the
// device's is ignored, at each login until FinishRestore clears the flag. Without a stored save
// the flag has no effect. The device's version and model are recorded either way.
std::string GameFunctions::Login(const RequestForm& form) {
  const std::string& appVer = form.Text("app_ver", kNameBytes);
  const std::string& model = form.Text("model", kNameBytes);
  const std::string& saveData = SaveData(form);
  ServerStore::Transaction transaction(store_);
  PlayerRow player = Player(form);
  shared::User::UserMpo user{.generate_id = player.generateId, .public_id = player.publicId};
  // While a transferred save waits to be taken over, it stays and goes out again.
  if (player.restorePending && player.saveData)
    user.save_data = SaveDataFormatter::ConvertToMpo(*player.saveData);
  else
    store_.SetSaveData(player.id, saveData);
  store_.SetDevice(player.id, appVer, model);
  transaction.Commit();
  return Encode(user);
}

std::string GameFunctions::Save(const RequestForm& form) {
  const std::string& saveData = SaveData(form);
  ServerStore::Transaction transaction(store_);
  store_.SetSaveData(Player(form).id, saveData);
  transaction.Commit();
  return {};
}

// Ends the state that LoadTakeover began. From here on Login stores the device's save again, so
// this must come only after the game has taken over the transferred one.
std::string GameFunctions::FinishRestore(const RequestForm& form) {
  ServerStore::Transaction transaction(store_);
  store_.SetRestorePending(Player(form).id, false);
  transaction.Commit();
  return {};
}

// Only looks, and needs no transaction. Flag 0 means today's bonus is still open, 1 that it has
// been taken. The day count is the one the bonus would reach: with 4 days stored, an open bonus
// shows 5 and a taken one 4.
std::string GameFunctions::CheckLoginBonus(const RequestForm& form) {
  PlayerRow player = Player(form);
  bool due = player.bonusDay != Today();
  shared::User::LoginBonusMpo bonus{.loginBonusFlag = due ? 0 : 1,
                                    .lastLoginBonusDatetime = {player.bonusTicks},
                                    .loginBonusDays = due ? player.bonusDays + 1 : player.bonusDays};
  return Encode(bonus);
}

// Here flag 1 means the bonus was granted by this very call, and 0 that it was not, unlike the
// flag of CheckLoginBonus.
std::string GameFunctions::GetLoginBonus(const RequestForm& form) {
  // This field and the version are read only for their limits; the values are not used.
  form.Int("video", 0, 1);
  form.Text("app_ver", kNameBytes);
  ServerStore::Transaction transaction(store_);
  // Read before the grant, so bonusDays is still the old count and the answer adds one itself: 4
  // stored gives 5. Reading the row after the grant would call for different sums below.
  PlayerRow player = Player(form);
  std::int64_t now = NowTicks();
  bool granted = store_.GrantLoginBonus(player.id, Today(), now);
  transaction.Commit();
  shared::User::LoginBonusMpo bonus{.loginBonusFlag = granted ? 1 : 0,
                                    .lastLoginBonusDatetime = {granted ? now : player.bonusTicks},
                                    .loginBonusDays = granted ? player.bonusDays + 1 : player.bonusDays};
  return Encode(bonus);
}

std::string GameFunctions::ErrorLogHistory(const RequestForm& form) {
  const std::string& description = form.Text("error_des", kErrorLogBytes);
  const std::string& appVer = form.Text("app_ver", kNameBytes);
  ServerStore::Transaction transaction(store_);
  store_.AddErrorLog(Player(form).id, description, appVer, NowTicks());
  transaction.Commit();
  return {};
}

// Stores the step as sent. Only the range is checked, not whether the step follows the stored one,
// so a player can also be set back.
std::string GameFunctions::UpdateTutorialState(const RequestForm& form) {
  int category = form.Int("tutorial_category", 0, kLargest);
  int id = form.Int("tutorial_id", 0, kLargest);
  ServerStore::Transaction transaction(store_);
  store_.SetTutorial(Player(form).id, category, id);
  transaction.Commit();
  return {};
}

// Both histories are parsed before the first row is written, so a bad reward entry also keeps the
// coin entries out. All rows of one request get the same time.
std::string GameFunctions::InsertHistory(const RequestForm& form) {
  std::vector<CoinEntry> coins = CoinHistory(form.Text("coin_hst", kHistoryBytes));
  std::vector<int> rewards = RewardHistory(form.Text("reward_hst", kHistoryBytes));
  form.Text("app_ver", kNameBytes);
  ServerStore::Transaction transaction(store_);
  PlayerRow player = Player(form);
  std::int64_t now = NowTicks();
  for (const CoinEntry& entry : coins)
    store_.AddCoinHistory(player.id, entry.type, entry.change, entry.balance, now);
  for (int reward : rewards) store_.AddRewardHistory(player.id, reward, now);
  transaction.Commit();
  return {};
}

// Needs no player id, so it can answer before registration.
std::string GameFunctions::GetGeneral(const RequestForm&) { return Encode(content_.general); }

std::string GameFunctions::LoadPresents(const RequestForm& form) { return Box(Player(form).id); }

// The id must belong to a present in this player's box; otherwise the conflict is thrown before
// Commit. The answer is the box as it stands after the hand-over, so the game needs no second
// request to refresh it.
std::string GameFunctions::GetPresent(const RequestForm& form) {
  int id = form.Int("id", 1, kLargest);
  ServerStore::Transaction transaction(store_);
  PlayerRow player = Player(form);
  if (!store_.HandOver(player.id, id, NowTicks())) throw Refusal(kConflict, "the box holds no such present");
  transaction.Commit();
  return Box(player.id);
}

// The row's fields are read in the order written, so the first bad one decides the refusal. The
// result and the save are committed together, so neither is stored without the other.
std::string GameFunctions::FinishStage(const RequestForm& form) {
  StageResultRow row{.stageId = form.Int("stage_id", 1, kLastStage),
                     .result = form.Int("result", 0, kLastPlayResult),
                     .time = form.Int("time", 0, kLargest),
                     .continueNum = form.Int("continue_num", 0, kLargest),
                     .bomb = form.Int("bomb", 0, kLargest),
                     .shuffle = form.Int("shuffle", 0, kLargest),
                     .releaseBarrier = form.Int("release_barrier", 0, kLargest),
                     .breakBlock = form.Int("break_block", 0, kLargest),
                     .appVer = form.Text("app_ver", kNameBytes)};
  const std::string& saveData = SaveData(form);
  ServerStore::Transaction transaction(store_);
  PlayerRow player = Player(form);
  store_.AddStageResult(player.id, row, NowTicks());
  store_.SetSaveData(player.id, saveData);
  transaction.Commit();
  return {};
}

// Also serves a repeated registration: the id stays the same and only the password is replaced, so
// the old password stops working. The save is stored along with it, as it is what LoadTakeover
// will hand out.
std::string GameFunctions::RegisterTakeover(const RequestForm& form) {
  const std::string& password = Password(form, "password");
  const std::string& saveData = SaveData(form);
  ServerStore::Transaction transaction(store_);
  PlayerRow player = Player(form);
  std::string takeoverId;
  if (player.takeoverId)
    takeoverId = *player.takeoverId;  // a new password for the id the player already has
  else
    do takeoverId = NewTakeoverId();
    while (store_.TakeoverIdTaken(takeoverId));
  store_.SetTakeover(player.id, takeoverId, HashPassword(password));
  store_.SetSaveData(player.id, saveData);
  transaction.Commit();
  // The player is shown the password they chose; the server keeps only its hash.
  return Encode(shared::Takeover::TakeoverMpo{.takeover_id = takeoverId, .password = password});
}

// The old password is not held to the 8 to 16 rule: one of the wrong length gets the same refusal
// as any other wrong one. The save is replaced only once the old password has been verified.
std::string GameFunctions::ChangePassword(const RequestForm& form) {
  std::string takeoverId = NormalTakeoverId(form.Text("takeover_id", kIdBytes));
  const std::string& oldPassword = form.Text("old_password", kPasswordBytes);
  const std::string& newPassword = Password(form, "new_password");
  const std::string& saveData = SaveData(form);
  ServerStore::Transaction transaction(store_);
  PlayerRow player = Player(form);
  // The id must be the asking player's own. An empty takeoverId differs from every string, so a
  // player who never registered one is refused here too.
  if (player.takeoverId != takeoverId || !player.passwordHash) {
    VerifyNothing(oldPassword);
    throw Refused();
  }
  if (!VerifyPassword(*player.passwordHash, oldPassword)) throw Refused();
  store_.SetTakeover(player.id, takeoverId, HashPassword(newPassword));
  store_.SetSaveData(player.id, saveData);
  transaction.Commit();
  return Encode(shared::Takeover::TakeoverMpo{.takeover_id = takeoverId, .password = newPassword});
}

// Two players are involved: the one asking, who only has to exist, and the account found by
// transfer id, whose ids and save go into the answer. The transfer id and password are left as
// they are.
std::string GameFunctions::LoadTakeover(const RequestForm& form) {
  std::string takeoverId = NormalTakeoverId(form.Text("takeover_id", kIdBytes));
  const std::string& password = form.Text("password", kPasswordBytes);
  ServerStore::Transaction transaction(store_);
  Player(form);  // the device asking must be a player itself
  std::optional<PlayerRow> account = store_.FindPlayerByTakeoverId(takeoverId);
  if (!account || !account->passwordHash) {
    VerifyNothing(password);
    throw Refused();
  }
  if (!VerifyPassword(*account->passwordHash, password)) throw Refused();
  shared::User::UserMpo user{.generate_id = account->generateId, .public_id = account->publicId};
  // The flag is set on the account, not on the asking player, and only when there is a save to
  // protect. It keeps the next Login under the account's id from overwriting that save with the
  // device's own.
  if (account->saveData) {
    user.save_data = SaveDataFormatter::ConvertToMpo(*account->saveData);
    store_.SetRestorePending(account->id, true);
  }
  transaction.Commit();
  return Encode(user);
}

// The lookup only turns away unknown ids; the catalogue is the same for each player.
std::string GameFunctions::GetProducts(const RequestForm& form) {
  Player(form);
  return Encode(content_.catalogue);
}

// The catalogue for no player in particular; the library's own product form reads its first four
// elements of each product.
std::string GameFunctions::GetProductList(const RequestForm&) { return Encode(content_.catalogue); }

// The fields are checked but do not affect the answer: each version and language gets the same
// table.
std::string GameFunctions::GetAdList(const RequestForm& form) {
  form.Int("ver", 0, kLargest);
  form.Text("app_ver", kNameBytes);
  form.Text("language", kNameBytes);
  return Encode(content_.adTable);
}

std::string GameFunctions::InsertInstallReferrerHistory(const RequestForm& form) {
  const std::string& referrer = form.Text("referrer", kReferrerBytes);
  const std::string& click = form.Text("click_datetime", kNameBytes);
  const std::string& installBegin = form.Text("install_begin_datetime", kNameBytes);
  ServerStore::Transaction transaction(store_);
  store_.SetReferrer(Player(form).id, referrer, click, installBegin, NowTicks());
  transaction.Commit();
  return {};
}

}  // namespace local_server
