#pragma once
// Bad saved or settings data is reported once per distinct line, so a broken table read every frame
// does not flood the log.
#include <string>

namespace game {

// Logs the line as a warning the first time it is given; later identical lines are dropped.
void LogDataErrorOnce(const std::string& line);

}  // namespace game
