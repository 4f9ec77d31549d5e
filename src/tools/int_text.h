// Reads a whole number as a developer types it into a field: blanks around it and a sign allowed,
// nothing else.
#pragma once

#include <optional>
#include <string_view>

namespace Orbelle::Tool {

std::optional<int> ParseInt(std::string_view text);

}  // namespace Orbelle::Tool
