// A list inside a server record: the wire has nil for no list and nil for an entry that is none,
// and the readers tell both apart from an empty list.
#pragma once

#include <optional>
#include <vector>

namespace Trevik::Network {

template <class T>
using MpoList = std::optional<std::vector<std::optional<T>>>;

}  // namespace Trevik::Network
