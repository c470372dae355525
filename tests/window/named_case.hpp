// Table rows print as their name, so that test listings read as names.
#pragma once

#include <ostream>

namespace quillaro {
// The same unnamed namespace as the including test file's tables, so that
// argument-dependent lookup finds it.
namespace {

template <typename Case>
requires requires(const Case& row) {
    row.name;
}
void PrintTo(const Case& row, std::ostream* out) {
    *out << row.name;
}

}  // namespace
}  // namespace quillaro
