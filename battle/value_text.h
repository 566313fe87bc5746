#pragma once
// Reads the numbers a player types into the decay, scroll-speed and priority boxes. The
// boxes hold any text, so every read says why it failed as well as what it found.

#include <string_view>

namespace tw::battle {

struct NumberRead {
    enum class Outcome { Number, Empty, NotANumber, Negative } outcome;
    double value;  // the number read; 0 unless outcome is Number
};

// A decimal number with a '.' point ("2.2", ".5", "45", "3."), blanks around it allowed.
// A comma, an exponent or any other character makes it NotANumber.
NumberRead ReadDecimal(std::string_view text);

// A whole number ("6", "+2", " 0 "), blanks around it allowed.
NumberRead ReadWhole(std::string_view text);

}  // namespace tw::battle
