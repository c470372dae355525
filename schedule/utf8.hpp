// UTF-8 as the core accepts it: well-formed sequences only, so no overlong
// forms, no surrogates and nothing past U+10FFFF. Texts from outside (an
// entry, a locale's settings) are checked here before they are written out.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace quillaro {

// The length of the well-formed sequence that text starts with (1 for an
// ASCII byte), or 0 when it starts with none, or is empty.
std::size_t Utf8SequenceLength(std::string_view text);

// The number of code points, or nothing when text is not well-formed UTF-8.
std::optional<std::size_t> CountCodePoints(std::string_view text);

bool IsValidUtf8(std::string_view text);

// The number of UTF-16 units that well-formed text decodes to (JavaScript's
// string length): one per code point, two beyond U+FFFF.
std::size_t Utf16Length(std::string_view text);

// A text from outside (an option's argument, a batch line) made safe to
// write where a person or a spreadsheet reads it: well-formed UTF-8 with no
// control character. A byte that starts no well-formed sequence becomes
// U+FFFD, as the JSON writer does; a control character is shown as its
// escape: "\x1b" for C0 and DEL, "\u009b" for C1, "\u202e" for a
// bidirectional control.
std::string PrintableText(std::string_view text);

}  // namespace quillaro
