// What the window test programs' main shares with the build.
#pragma once

namespace numora::test {

// The exit status of a test program that cannot run here, which ctest reports as skipped
// (the SKIP_RETURN_CODE of the X11 tests).
inline constexpr int kSkippedStatus = 77;

}  // namespace numora::test
