// How long a window test waits for what the window does in answer to it (a
// menu that opens, a dialog that closes, a window that becomes active): long
// enough for a busy two-core machine running the sanitized build beside other
// builds. A test that passes never waits that long; one that fails says so
// then rather than hanging.
#pragma once

namespace quillaro::testing_support {

inline constexpr int kEventTimeoutMs = 30000;

}  // namespace quillaro::testing_support
