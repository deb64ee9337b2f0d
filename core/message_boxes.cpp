#include "core/message_boxes.h"

#include "core/message_service.h"

namespace kel {

void ShowInfo(const std::string& text) { Messages().Info(text); }

} // namespace kel
