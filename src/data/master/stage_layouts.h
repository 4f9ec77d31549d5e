// The built-in stage layouts, one per stage in stage order, compiled in from the stages file.
#pragma once

#include <span>
#include <string_view>

std::span<const std::string_view> BuiltInStageLayouts();
