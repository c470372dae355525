// The validated terms of an entry that a test knows to be valid.
#pragma once

#include <stdexcept>
#include <string>
#include <variant>

#include "entry.hpp"

namespace quillaro {

inline LoanTerms TermsOf(const LoanEntry& entry) {
    const auto validated = ValidateLoanEntry(entry, ".");
    if (const auto* failure = std::get_if<ValidationFailure>(&validated))
        throw std::runtime_error("entry rejected: " + failure->Message);
    return std::get<LoanTerms>(validated);
}

}  // namespace quillaro
