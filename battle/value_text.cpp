/*
 * Parses box text into a NumberRead. Spaces and tabs are trimmed, one leading sign is split off,
 * and the rest must hold only digits (and one point for decimals) before from_chars converts it.
 * Signed turns a minus on a non-zero magnitude into Negative.
 */
#include "battle/value_text.h"

#include <charconv>
#include <limits>
#include <string>

namespace tw::battle {
namespace {

using Outcome = NumberRead::Outcome;

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

std::string_view Trimmed(std::string_view text) {
    const auto blank = [](char c) { return c == ' ' || c == '\t'; };
    while (!text.empty() && blank(text.front())) text.remove_prefix(1);
    while (!text.empty() && blank(text.back())) text.remove_suffix(1);
    return text;
}

// Splits off a leading sign; true when it was a minus.
bool TakeSign(std::string_view& text) {
    if (text.empty() || (text.front() != '+' && text.front() != '-')) return false;
    const bool minus = text.front() == '-';
    text.remove_prefix(1);
    return minus;
}

NumberRead Signed(bool minus, double magnitude) {
    // "-0" or "-.0" comes back as the Number 0, not Negative.
    if (minus && magnitude > 0) return {Outcome::Negative, 0};
    return {Outcome::Number, magnitude};
}

}  // namespace

NumberRead ReadDecimal(std::string_view text) {
    text = Trimmed(text);
    if (text.empty()) return {Outcome::Empty, 0};
    const bool minus = TakeSign(text);
    int digits = 0, points = 0;
    for (char c : text) {
        if (IsDigit(c)) ++digits;
        else if (c == '.')
            ++points;
        else
            return {Outcome::NotANumber, 0};
    }
    // Rejects a bare "." as well as "1.2.3".
    if (digits == 0 || points > 1) return {Outcome::NotANumber, 0};
    // from_chars wants a digit before the point.
    std::string plain;
    plain.reserve(text.size() + 1);
    // ".5" is converted as "0.5".
    if (text.front() == '.') plain += '0';
    plain += text;
    double magnitude = 0;
    const auto [end, error] =
        std::from_chars(plain.data(), plain.data() + plain.size(), magnitude, std::chars_format::fixed);
    // A run of digits too large for a double reads as the largest double, so a caller's cap still
    // applies.
    if (error == std::errc::result_out_of_range) magnitude = std::numeric_limits<double>::max();
    else if (error != std::errc() || end != plain.data() + plain.size())
        return {Outcome::NotANumber, 0};
    return Signed(minus, magnitude);
}

NumberRead ReadWhole(std::string_view text) {
    text = Trimmed(text);
    if (text.empty()) return {Outcome::Empty, 0};
    const bool minus = TakeSign(text);
    // A bare "+" or "-" lands here; ReadDecimal catches the same case through its digit count.
    if (text.empty()) return {Outcome::NotANumber, 0};
    for (char c : text)
        if (!IsDigit(c)) return {Outcome::NotANumber, 0};
    int magnitude = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), magnitude);
    // Unlike ReadDecimal, a value too large for an int is NotANumber, not saturated.
    if (error != std::errc() || end != text.data() + text.size()) return {Outcome::NotANumber, 0};
    return Signed(minus, magnitude);
}

}  // namespace tw::battle
