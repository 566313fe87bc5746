#pragma once
// Conversions between the program's text kinds: UTF-8 source texts, the system's
// ANSI (GBK) bytes that the scheme holds, and the wide strings of the window system.

#include <string>
#include <string_view>

namespace tw {

std::wstring WidenUtf8(std::string_view utf8);
std::string NarrowUtf8(std::wstring_view wide);

// ANSI code page (CP_ACP) <-> wide. Bytes that do not map are replaced by the system's default.
std::wstring WidenAnsi(std::string_view ansi);
std::string NarrowAnsi(std::wstring_view wide);

}  // namespace tw
