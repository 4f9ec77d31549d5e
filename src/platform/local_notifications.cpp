/*
 * Keeps channels and pending notifications in one JSON file in the data folder. Each call loads
 * the whole state, and those that change it write the whole back, so nothing stays in memory
 * between calls. Send accepts a notification only on a channel that RegisterChannel has stored.
 * Entries stay pending, even past their fire time, until CancelAll.
 */
#include "platform/local_notifications.h"

#include <nlohmann/json.hpp>

#include <exception>

#include "engine/core/log.h"
#include "platform/device.h"
#include "platform/files.h"

namespace platform::notifications {
namespace {

using nlohmann::json;

std::string FilePath() { return device::DataFolder() + "/" + std::string(kFileName); }

// What the service holds. A damaged file is logged and read as empty, like a service that lost its
// state: the worst outcome is a reminder that does not come.
json Load() {
  json state = json::object();
  if (auto text = files::ReadText(FilePath())) {
    try {
      state = json::parse(*text);
    } catch (const std::exception& e) {
      engine::log::Warning("The notifications file {} cannot be read ({}); starting empty", FilePath(),
                           e.what());
    }
  }
  // Each part is checked on its own, so a damaged channel list does not cost the pending one.
  // After this, callers can use the three keys without checking them.
  if (!state.is_object()) state = json::object();
  if (!state.contains("channels") || !state["channels"].is_array()) state["channels"] = json::array();
  if (!state.contains("pending") || !state["pending"].is_array()) state["pending"] = json::array();
  if (!state.contains("next_id") || !state["next_id"].is_number_integer()) state["next_id"] = 1;
  return state;
}

void Store(const json& state) {
  if (!files::WriteTextAtomic(FilePath(), state.dump(2)))
    engine::log::Error("The notifications could not be written to {}", FilePath());
}

// Reads one field; a missing key or a value of the wrong type gives the fallback, so a damaged
// field does not spoil its entry. In an entry that is no object, find meets nothing and the
// fallback is used too.
template <class T>
T Value(const json& object, const char* key, T fallback) {
  auto it = object.find(key);
  if (it == object.end()) return fallback;
  try {
    return it->get<T>();
  } catch (const std::exception&) {
    return fallback;
  }
}

Channel ChannelOf(const json& entry) {
  return {.id = Value<std::string>(entry, "id", ""),
          .name = Value<std::string>(entry, "name", ""),
          .description = Value<std::string>(entry, "description", ""),
          .importance = static_cast<Importance>(Value<int>(entry, "importance", 3)),
          .showBadge = Value<bool>(entry, "show_badge", true)};
}

// The keys must match those that Send writes, or a field silently comes back as its fallback.
Notification NotificationOf(const json& entry) {
  return {.channelId = Value<std::string>(entry, "channel", ""),
          .title = Value<std::string>(entry, "title", ""),
          .text = Value<std::string>(entry, "text", ""),
          .smallIcon = Value<std::string>(entry, "small_icon", ""),
          .largeIcon = Value<std::string>(entry, "large_icon", ""),
          .fireTime = std::chrono::system_clock::time_point(
              std::chrono::seconds(Value<std::int64_t>(entry, "fire_time", 0))),
          .number = Value<int>(entry, "number", 0),
          .id = Value<int>(entry, "id", 0)};
}

}  // namespace

void RegisterChannel(const Channel& channel) {
  json state = Load();
  json entry = {{"id", channel.id},
                {"name", channel.name},
                {"description", channel.description},
                {"importance", static_cast<int>(channel.importance)},
                {"show_badge", channel.showBadge}};
  json& channels = state["channels"];
  for (json& existing : channels)
    if (Value<std::string>(existing, "id", "") == channel.id) {
      // Replaced in place, so an id stays unique and the channel keeps its position.
      existing = entry;
      Store(state);
      return;
    }
  channels.push_back(entry);
  Store(state);
}

std::optional<Channel> GetChannel(std::string_view id) {
  json state = Load();
  for (const json& entry : state["channels"])
    if (Value<std::string>(entry, "id", "") == id) return ChannelOf(entry);
  return std::nullopt;
}

int Send(Notification notification) {
  json state = Load();
  bool known = false;
  for (const json& entry : state["channels"])
    known = known || Value<std::string>(entry, "id", "") == notification.channelId;
  // Refused before a number is taken, so the file stays untouched.
  if (!known) {
    engine::log::Error("A notification was sent on the channel \"{}\", which is not registered",
                       notification.channelId);
    return -1;
  }
  int id = state["next_id"].get<int>();
  // Saved in the same write as the notification, so numbers go on rising after a restart. The id
  // the caller put in the notification is not used.
  state["next_id"] = id + 1;
  // Whole seconds are stored: a fire time of 12:00:05.9 comes back as 12:00:05.
  auto seconds = std::chrono::duration_cast<std::chrono::seconds>(notification.fireTime.time_since_epoch());
  state["pending"].push_back({{"id", id},
                              {"channel", notification.channelId},
                              {"title", notification.title},
                              {"text", notification.text},
                              {"small_icon", notification.smallIcon},
                              {"large_icon", notification.largeIcon},
                              {"fire_time", seconds.count()},
                              {"number", notification.number}});
  Store(state);
  return id;
}

void CancelAll() {
  json state = Load();
  // With nothing pending the write is skipped. Otherwise just this list is emptied; channels and
  // next_id stay, so old ids are not given out again.
  if (state["pending"].empty()) return;
  state["pending"] = json::array();
  Store(state);
}

// Returns copies in the order they were sent; changing them does not touch the file.
std::vector<Notification> Pending() {
  std::vector<Notification> pending;
  json state = Load();
  for (const json& entry : state["pending"]) pending.push_back(NotificationOf(entry));
  return pending;
}

}  // namespace platform::notifications
