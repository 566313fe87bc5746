/*
 * Turns the text of a configuration file into page values. ReadCfgText has FindCfgValues locate
 * each slot's raw value. It then walks CfgSlots in order, pairing slot i with found value i: text
 * values are stored as they are, flags go through ReadFlag and colours through ReadColour. A slot
 * counts as understood only when it was found and its text parsed. Otherwise its key goes to
 * missing or notUnderstood, and the official value stays. A refusal returns before any slot is
 * looked at.
 */
#include "cfg/cfg_reader.h"

namespace tw {
namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

// One leading sign is allowed and then only digits, with no blanks. "0", "+0", "-0" and "000" read
// as off; "12" and "-3" read as on; "", "+", " 1" and "1.0" give nothing. Only whether a digit is
// non-zero is checked, so a 30-digit number reads as on without overflowing.
std::optional<bool> ReadFlag(std::string_view text) {
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) text.remove_prefix(1);
    if (text.empty()) return std::nullopt;
    bool nonZero = false;
    for (char c : text) {
        if (!IsDigit(c)) return std::nullopt;
        nonZero = nonZero || c != '0';
    }
    return nonZero;
}

// Each part is checked against 255 digit by digit, so a long run such as "99999999999" stops early
// instead of overflowing. Leading zeros pass: "007 45 0" gives 7, 45, 0. "0 0 0 " with a trailing
// blank and " 0 0 0" with a leading one both give nothing.
std::optional<Colour> ReadColour(std::string_view text) {
    unsigned rgb[3];
    std::size_t i = 0;
    for (int part = 0; part < 3; ++part) {
        // Before the second and third part, at least one space or tab is required; any number of
        // them is skipped.
        if (part > 0) {
            const std::size_t start = i;
            while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
            if (i == start) return std::nullopt;
        }
        const std::size_t start = i;
        unsigned value = 0;
        for (; i < text.size() && IsDigit(text[i]); ++i) {
            value = value * 10 + unsigned(text[i] - '0');
            if (value > 255) return std::nullopt;
        }
        if (i == start) return std::nullopt;
        rgb[part] = value;
    }
    // Anything left after the third number, even a single blank, rejects the whole colour.
    if (i != text.size()) return std::nullopt;
    return MakeColour(rgb[0], rgb[1], rgb[2]);
}

CfgReading ReadCfgText(std::string_view file, const AnsiCodePage& ansi) {
    CfgReading reading;
    FoundValues found = FindCfgValues(file, ansi);
    reading.refusal = found.refusal;
    if (found.refusal != CfgRefusal::None) return reading;

    const auto slots = CfgSlots();
    for (std::size_t i = 0; i < slots.size(); ++i) {
        const CfgSlot& slot = slots[i];
        FoundValue& value = found.values[i];
        // A missing key counts neither as understood nor as not understood; it is only listed.
        if (value.state == FoundValue::State::Missing) {
            reading.missing.push_back(slot.key);
            continue;
        }
        // Any state other than Found and Missing skips parsing and lands in notUnderstood below.
        bool understood = value.state == FoundValue::State::Found;
        if (understood) {
            switch (KindOf(slot.field)) {
                // The text is moved out because found is discarded when the function returns.
                case ValueKind::Text: reading.values.SetText(slot.page, slot.field, std::move(value.text)); break;
                case ValueKind::Flag:
                    if (auto on = ReadFlag(value.text)) reading.values.SetChecked(slot.page, slot.field, *on);
                    else
                        understood = false;
                    break;
                case ValueKind::Colour:
                    if (auto colour = ReadColour(value.text)) reading.values.SetColour(slot.page, slot.field, *colour);
                    else
                        understood = false;
                    break;
            }
        }
        if (understood) ++reading.understood;
        else
            reading.notUnderstood.push_back(slot.key);
    }
    return reading;
}

}  // namespace tw
