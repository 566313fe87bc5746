#pragma once
// One value for every field of every page, in the form its control holds it: texts
// as ANSI bytes, flags as on/off, colours. What a file read back gives the window.

#include <array>

#include "cfg/page_values.h"

namespace tw {

class FilePageValues : public PageValues {
public:
    // The official scheme, as the window shows it after a restore.
    static FilePageValues Official();

    Bytes Text(int page, StyleField field) const override;
    bool Checked(int page, StyleField field) const override;
    Colour ColourOf(int page, StyleField field) const override;

    void SetText(int page, StyleField field, Bytes text);
    void SetChecked(int page, StyleField field, bool on);
    void SetColour(int page, StyleField field, Colour colour);

private:
    struct Value {
        Bytes text;
        bool on = false;
        Colour colour = 0;
    };
    const Value& At(int page, StyleField field) const;
    Value& At(int page, StyleField field);

    std::array<std::array<Value, kStyleFieldCount>, kPageCount> values_{};
};

}  // namespace tw
