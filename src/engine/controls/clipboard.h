// Text on the clipboard: the system's while a window is open, else one kept by the run itself.
#pragma once

#include <string>
#include <string_view>

namespace engine::clipboard {

std::string Text();
void SetText(std::string_view utf8);

}  // namespace engine::clipboard
