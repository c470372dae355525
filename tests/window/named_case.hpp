// Table rows print as their name, so that test listings read as names.
#pragma once

#include <ostream>

namespace quillaro {

template <typename Case>
requires requires(const Case& row) {
    row.name;
}
void PrintTo(const Case& row, std::ostream* out) {
    *out << row.name;
}

}  // namespace quillaro
