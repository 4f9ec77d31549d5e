// Whether the device has a network, as the phone would report it.
#pragma once

namespace platform::network {

// False when the program runs offline; every request then fails as having no connection.
bool Reachable();
void SetOffline(bool offline);

}  // namespace platform::network
