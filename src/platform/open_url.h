// Opens a link with the system's own handler (the browser, the mail composer).
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace platform {

// Only http, https and mailto links, without control characters, are opened; anything else is
// logged and refused. The link goes to xdg-open as one argument, never through a shell.
bool OpenUrl(std::string_view url);

// Sends links here instead of to the system while set (the test driver records them). Empty
// restores the system.
void SetUrlHandler(std::function<void(const std::string&)> handler);

}  // namespace platform
