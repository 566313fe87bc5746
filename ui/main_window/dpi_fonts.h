#pragma once
// The program's fonts at a DPI. Each font's size is given at 96 DPI and scaled here, in one
// place per font, so every window and every DPI change gets the same fonts.

#include <windows.h>

#include "ui/widgets/gdi_object.h"

namespace tw::ui {

// The field labels' and check boxes' font: 黑体, 14 pixels at 96 DPI, bold, GB2312.
UniqueFont CreateFieldFont(int dpi);

// The usage window's statement: 微软雅黑, 12 pixels at 96 DPI, bold, GB2312.
UniqueFont CreateStatementFont(int dpi);

// The system's default GUI font (push buttons, edit and combo boxes, tabs, links, the usage
// instructions) at its point size for `dpi`. Where the stock font already has that size it
// is used as it is and nothing is owned.
class GuiFont {
public:
    explicit GuiFont(int dpi);
    HFONT get() const { return own_ ? own_.get() : stock_; }

private:
    HFONT stock_;
    UniqueFont own_;
};

// The two fonts the main window's controls are made with, for one DPI.
struct ControlFonts {
    HFONT field;  // labels, check boxes and group boxes
    HFONT gui;    // everything else
};

class WindowFonts {
public:
    explicit WindowFonts(int dpi) : field_(CreateFieldFont(dpi)), gui_(dpi) {}
    ControlFonts View() const { return {field_.get(), gui_.get()}; }

private:
    UniqueFont field_;
    GuiFont gui_;
};

}  // namespace tw::ui
