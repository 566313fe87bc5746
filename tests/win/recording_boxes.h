/*
 * This records each box and question the program would show as a Shown value, so tests can compare
 * whole sequences with ==. Questions get whatever answerYes holds, which defaults to No. PrintTo
 * lets gtest print a failing Shown with its kind, owner, title and text.
 */
#pragma once
// Message boxes that are recorded and answered instead of shown.

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "platform/message_box.h"

namespace tw::test {

struct Shown {
    HWND owner;
    std::wstring text, title;
    bool question;
    bool operator==(const Shown&) const = default;
};

inline void PrintTo(const Shown& s, std::ostream* os) {
    *os << (s.question ? "question" : "box") << " owner=" << s.owner << " " << testing::PrintToString(s.title) << " "
        << testing::PrintToString(s.text);
}

class RecordingBoxes final : public MessageBoxes {
public:
    void Inform(HWND owner, std::wstring_view text, std::wstring_view title, BoxIcon) override {
        shown.push_back({owner, std::wstring(text), std::wstring(title), false});
    }
    bool AskYesNo(HWND owner, std::wstring_view text, std::wstring_view title) override {
        shown.push_back({owner, std::wstring(text), std::wstring(title), true});
        return answerYes;
    }
    std::vector<Shown> shown;
    bool answerYes = false;
};

}  // namespace tw::test
