// ValidateLoanEntry against its own rules spelled out with the single
// conversions, and an accepted entry's schedule against its terms.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <variant>

#include "computation.hpp"
#include "entry.hpp"
#include "soft_extended.hpp"

namespace {

bool WholeNumberUpTo100(const std::string& text) {
    try {
        const std::int32_t value = quillaro::ParseIntegerText(text);
        return value >= 0 && value <= 100;
    } catch (const quillaro::ConversionFailure&) {
        // A text that does not convert fails the rule just as one out of range does.
        return false;
    }
}

bool AmountPasses(const std::string& text, std::string_view mark) {
    try {
        // The sign is judged after rounding to ten-thousandths, so "-0.00001" becomes zero and
        // passes. There is no upper limit but the conversion's own.
        return quillaro::ParseCurrencyText(text, mark) >= 0;
    } catch (const quillaro::ConversionFailure&) {
        return false;
    }
}

}  // namespace

// Input: two bytes (periodicity, start month), then the amount, length and
// interest texts separated by newlines.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 2) return 0;
    quillaro::LoanEntry entry;
    // The indexes stay within the lists' choices and the year is constant, so only the three texts
    // can cause a refusal.
    entry.PeriodIndex = data[0] % 2;
    entry.StartMonthIndex = data[1] % 12;
    entry.StartYearText = "2024";
    const std::string rest(reinterpret_cast<const char*>(data + 2), size - 2);
    const auto firstBreak = rest.find('\n');
    const auto secondBreak = firstBreak == std::string::npos ? std::string::npos : rest.find('\n', firstBreak + 1);
    // "1000\n5\n7" gives amount 1000, length 5 and interest 7. Without a newline everything is the
    // amount, and the other texts keep what LoanEntry starts with.
    entry.AmountText = rest.substr(0, firstBreak);
    if (firstBreak != std::string::npos) entry.LengthText = rest.substr(firstBreak + 1, secondBreak - firstBreak - 1);
    if (secondBreak != std::string::npos) entry.InterestText = rest.substr(secondBreak + 1);
    const std::string_view mark = ".";

    const auto result = quillaro::ValidateLoanEntry(entry, mark);
    const bool amountOk = AmountPasses(entry.AmountText, mark);
    const bool lengthOk = WholeNumberUpTo100(entry.LengthText);
    const bool interestOk = WholeNumberUpTo100(entry.InterestText);
    if (const auto* failure = std::get_if<quillaro::ValidationFailure>(&result)) {
        // The first failing field in the order amount, length, interest is the one to be reported.
        // The last branch also covers the case where nothing failed, so the condition below tests
        // that separately.
        const quillaro::LoanField expected = !amountOk   ? quillaro::LoanField::Amount
                                             : !lengthOk ? quillaro::LoanField::Length
                                                         : quillaro::LoanField::Interest;
        if ((amountOk && lengthOk && interestOk) || failure->Field != expected ||
            failure->Message != quillaro::ValidationMessage(expected))
            std::abort();
        return 0;
    }
    if (!(amountOk && lengthOk && interestOk)) std::abort();
    const auto& terms = std::get<quillaro::LoanTerms>(result);
    const quillaro::SoftExtended amount(terms.Amount);
    // The amount in the terms must be the floating-point reading of the text, bit for bit, not the
    // rounded currency value that decided whether it passed.
    if (!amount.SameBits(quillaro::SoftExtended(quillaro::ParseFloatText(entry.AmountText, mark))) ||
        terms.LengthYears != quillaro::ParseIntegerText(entry.LengthText) ||
        terms.InterestPercent != quillaro::ParseIntegerText(entry.InterestText) ||
        terms.PaymentsPerYear != (entry.PeriodIndex == 0 ? 12 : 1) || terms.StartCalendarMonth != entry.StartMonthIndex + 1 ||
        terms.StartCalendarYear != 2024)
        std::abort();

    // Only a rate or a length of zero stops the computation.
    try {
        // Accepted terms may still hold a zero rate or length, for which ComputeSchedule has to
        // throw; returning a schedule then is an error.
        const quillaro::AmortizationSchedule schedule = quillaro::ComputeSchedule(terms);
        // The order matters: back() is reached only once the length is known to be non-zero and
        // the row count to match, so Rows is not empty. Ten years of monthly payments need 120
        // rows.
        if (terms.LengthYears == 0 || terms.InterestPercent == 0 ||
            schedule.Rows.size() != static_cast<std::size_t>(terms.LengthYears * terms.PaymentsPerYear) ||
            !(schedule.Rows.back().PaymentDate == schedule.PayOffDate))
            std::abort();
    } catch (const quillaro::ArithmeticFailure&) {
        // With both numbers non-zero the computation has no reason to throw.
        if (terms.LengthYears != 0 && terms.InterestPercent != 0) std::abort();
    }
    return 0;
}
