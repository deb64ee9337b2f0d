// The boxes the program talks to the player with. Every box goes through the
// message service (message_service.h), so tests script the answers and read the texts.
#pragma once

#include <string>

namespace kel {

// The standard information box, OK only: every refusal or error that has a text.
void ShowInfo(const std::string& text);

} // namespace kel
