#include "ui/main_window/dpi_fonts.h"

#include "platform/dpi.h"
#include "ui/widgets/gb_font.h"

namespace tw::ui {

UniqueFont CreateFieldFont(int dpi) { return CreateBoldGbFont(L"黑体", ScaleToDpi(14, dpi)); }

UniqueFont CreateStatementFont(int dpi) { return CreateBoldGbFont(L"微软雅黑", ScaleToDpi(12, dpi)); }

GuiFont::GuiFont(int dpi) : stock_(static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT))) {
    // The stock font is made for the system's DPI; its height in pixels stands for its point size there.
    const int system = SystemDpi();
    if (dpi == system) return;
    LOGFONTW font{};
    if (!GetObjectW(stock_, sizeof(font), &font)) return;
    font.lfHeight = MulDiv(font.lfHeight, dpi, system);
    own_.reset(CreateFontIndirectW(&font));  // null: the stock font stays in use
}

}  // namespace tw::ui
