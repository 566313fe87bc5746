/*
 * Holds one value per page and field in three maps. The constructor fills them from
 * OfficialPageValues for every field each page has, sorted by KindOf into texts, flags and
 * colours. Tests change map entries before building, and the overrides read them back. The
 * overrides use at(), so asking for a field a page lacks throws std::out_of_range rather than
 * giving a default.
 */
#pragma once
// A window stand-in: holds a value per (page, field), starting from the official scheme.

#include <map>
#include <utility>

#include "cfg/official_page_values.h"

namespace tw::test {

class FakeControls : public PageValues {
public:
    FakeControls() {
        OfficialPageValues official;
        for (const FloatTextPage& p : Pages())
            for (StyleField f : kAllFields) {
                if (!p.Has(f)) continue;
                switch (KindOf(f)) {
                    case ValueKind::Text: texts[{p.number, f}] = official.Text(p.number, f); break;
                    case ValueKind::Flag: flags[{p.number, f}] = official.Checked(p.number, f); break;
                    case ValueKind::Colour: colours[{p.number, f}] = official.ColourOf(p.number, f); break;
                }
            }
    }
    Bytes Text(int page, StyleField f) const override { return texts.at({page, f}); }
    bool Checked(int page, StyleField f) const override { return flags.at({page, f}); }
    Colour ColourOf(int page, StyleField f) const override { return colours.at({page, f}); }

    std::map<std::pair<int, StyleField>, Bytes> texts;
    std::map<std::pair<int, StyleField>, bool> flags;
    std::map<std::pair<int, StyleField>, Colour> colours;
};

}  // namespace tw::test
