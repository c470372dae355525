// The process's floating-point settings that the money arithmetic relies on:
// every operation rounded to nearest, ties to even, and on the x87 unit to
// the full 64-bit significand; on ARM64 with subnormals kept (no flush to
// zero).
#pragma once

namespace quillaro {

// Puts the settings in place. Called once at start-up, before any number is
// converted or computed; glibc starts a process with them, but a library
// loaded on the way may have changed them.
void EstablishFloatingPointSettings();

// Whether the settings are in place now.
bool FloatingPointSettingsInPlace();

}  // namespace quillaro
