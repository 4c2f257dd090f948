// The picture the share commands attach: the running scene as drawn now.
#pragma once

#include <string>

namespace glintvale {

// The picture's file name in the writable directory.
inline constexpr const char* kScreenshotFile = "screenshot.jpg";

// Draws the running scene at window size and saves it as a JPEG in the
// writable directory. Returns the full path, or "" (with a log line) when
// there is nothing to draw or it cannot be saved.
std::string saveScreenShot();

}  // namespace glintvale
