// The state of an ad client and the ad networks that a table entry may name.
#pragma once

#include <string_view>

namespace Trevik::Ad {

enum class AdStatus { None = 0, Loading = 1, Loaded = 2, FailedLoaded = 3, Show = 4, Closed = 5 };

// The status's own name, as the log writes it.
std::string_view AdStatusName(AdStatus status);

// A table entry's network; it is also the index of the client in a player's client list.
enum class AdType { Network = 0 };

}  // namespace Trevik::Ad
