/*
 * Builds the text, title and icon of each box shown after a scheme file is opened. A failed file
 * read and a parse refusal share one layout through Refused, with each ReasonOf overload turning
 * its enum into a sentence. A partial read gets an information box that counts the values read and
 * names up to five keys per group. A drop of several files adds a note to whatever box the read
 * produced, or makes a box of its own.
 */
#include "ui/app/scheme_messages.h"

#include "platform/text.h"

namespace tw::ui {
namespace {

constexpr std::wstring_view kRefusedTitle = L"无法打开方案";
constexpr std::wstring_view kPartialTitle = L"方案未读全";
constexpr std::wstring_view kOneSchemeTitle = L"只打开了一个方案";
constexpr std::wstring_view kPagesUnchanged = L"各页的设置没有改变。";
// FirstKeys names at most this many keys; a longer list ends with its full count.
constexpr std::size_t kKeysNamed = 5;

std::wstring_view ReasonOf(FileReadFailure failure) {
    switch (failure) {
        case FileReadFailure::Missing: return L"找不到这个文件。";
        case FileReadFailure::Folder: return L"这是一个文件夹,不是文件。";
        case FileReadFailure::NoRights: return L"没有读取这个文件的权限。";
        case FileReadFailure::Locked: return L"文件正被其他程序占用,无法读取。";
        case FileReadFailure::TooBig: return L"文件大于 1 MB,不是方案文件。";
        case FileReadFailure::Device: return L"这是 Windows 留给设备的名字(如 NUL、CON、PRN、COM1),不是文件。";
        // None and Other both reach the general read-error sentence below.
        case FileReadFailure::None:
        case FileReadFailure::Other: break;
    }
    return L"读取文件时出错。";
}

std::wstring_view ReasonOf(CfgRefusal refusal) {
    switch (refusal) {
        // Reuses the file-read sentence, so both size refusals read alike.
        case CfgRefusal::TooBig: return ReasonOf(FileReadFailure::TooBig);
        case CfgRefusal::Empty: return L"文件是空的,里面没有任何设置。";
        case CfgRefusal::NotText: return L"这不是文本文件。";
        case CfgRefusal::NoSection: return L"文件中没有 [FloatingText] 段,不是方案文件。";
        case CfgRefusal::NoKeys: return L"文件的 [FloatingText] 段中没有任何一项浮动文字设置。";
        case CfgRefusal::None: break;
    }
    return L"";
}

SchemeMessage Refused(const std::wstring& path, std::wstring_view reason) {
    std::wstring text = L"无法打开方案文件:\n";
    text += path;
    text += L"\n\n";
    text += reason;
    text += L"\n";
    text += kPagesUnchanged;
    return {std::move(text), std::wstring(kRefusedTitle), BoxIcon::Warning};
}

// "A, B, C 等 7 项" for the first few keys of a list.
std::wstring FirstKeys(const std::vector<std::string_view>& keys) {
    std::wstring text;
    for (std::size_t i = 0; i < keys.size() && i < kKeysNamed; ++i) {
        if (i > 0) text += L", ";
        text += WidenUtf8(keys[i]);
    }
    // With 7 keys, five are named and then " 等 7 项" follows: the count is the whole list, not the
    // keys left out.
    if (keys.size() > kKeysNamed) text += L" 等 " + std::to_wstring(keys.size()) + L" 项";
    return text;
}

}  // namespace

SchemeMessage RefusedMessage(const std::wstring& path, FileReadFailure failure) {
    return Refused(path, ReasonOf(failure));
}

SchemeMessage RefusedMessage(const std::wstring& path, CfgRefusal refusal) { return Refused(path, ReasonOf(refusal)); }

std::optional<SchemeMessage> ReadMessage(const std::wstring& path, const CfgReading& reading) {
    // When every value was read, no box is shown at all.
    if (reading.understood == kCfgValueCount) return std::nullopt;
    std::wstring text = L"已从方案文件:\n" + path + L"\n读取 " + std::to_wstring(kCfgValueCount) + L" 项中的 " +
                        std::to_wstring(reading.understood) + L" 项。";
    // Each list gets its own paragraph only when it is not empty.
    if (!reading.missing.empty()) text += L"\n\n文件中缺少:" + FirstKeys(reading.missing);
    if (!reading.notUnderstood.empty()) text += L"\n\n无法识别的值:" + FirstKeys(reading.notUnderstood);
    text += L"\n\n这些项保持官方值。";
    return SchemeMessage{std::move(text), std::wstring(kPartialTitle), BoxIcon::Information};
}

SchemeMessage WithOthersNotOpened(std::optional<SchemeMessage> box, const std::wstring& path, std::size_t notOpened) {
    const std::wstring note = L"一次只能打开一个方案,拖入的其余 " + std::to_wstring(notOpened) + L" 个文件没有打开。";
    // A fully read file gave no box, so the note gets a box of its own that names the opened file.
    if (!box)
        return {L"已打开方案文件:\n" + path + L"\n\n" + note, std::wstring(kOneSchemeTitle), BoxIcon::Information};
    // Otherwise the note joins the read's box, which keeps its title and icon.
    box->text += L"\n\n" + note;
    return std::move(*box);
}

}  // namespace tw::ui
