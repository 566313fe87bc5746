// What the executable carries besides its code: the version resource with the version set
// in the build, the icon at every size it is drawn at, and the manifest's DPI settings.
#include <gtest/gtest.h>
#include <windows.h>

#include <set>
#include <string>
#include <vector>

#include "platform/unique_handle.h"

namespace tw {
namespace {

// The strings are in Chinese (Simplified, 0804), Unicode (04B0): the program speaks only Chinese.
std::wstring VersionString(const std::vector<BYTE>& block, const wchar_t* name) {
    // The block name joins language 0804 and code page 04B0. A resource compiled under any other
    // pair finds nothing here.
    const std::wstring path = std::wstring(L"\\StringFileInfo\\080404B0\\") + name;
    void* value = nullptr;
    UINT length = 0;
    // A failed lookup or a null value both come back as an empty string. Tests compare that
    // against the text they expect, so a missing entry fails them.
    if (!VerQueryValueW(block.data(), path.c_str(), &value, &length) || !value) return L"";
    return static_cast<const wchar_t*>(value);
}

TEST(Resources, VersionResourceNamesTheProgramAndCarriesTheBuildsVersion) {
    wchar_t path[MAX_PATH] = {};
    // The test reads the version resource of its own executable: the size first, then a block of
    // that size.
    GetModuleFileNameW(nullptr, path, MAX_PATH);
    const DWORD size = GetFileVersionInfoSizeW(path, nullptr);
    ASSERT_GT(size, 0u);
    std::vector<BYTE> block(size);
    ASSERT_TRUE(GetFileVersionInfoW(path, 0, size, block.data()));

    EXPECT_EQ(VersionString(block, L"ProductName"), L"Tintwright");
    EXPECT_EQ(VersionString(block, L"OriginalFilename"), L"Tintwright.exe");
    // Read back through the code page the resource compiler was told the file is in.
    EXPECT_EQ(VersionString(block, L"FileDescription"), L"Tintwright 战斗浮动文字样式编辑器");
    EXPECT_FALSE(VersionString(block, L"CompanyName").empty());
    EXPECT_FALSE(VersionString(block, L"LegalCopyright").empty());
    // TW_EXPECTED_VERSION is supplied by the build, so the resource and this test must agree on
    // it.
    const std::wstring expected = TW_EXPECTED_VERSION;
    EXPECT_EQ(VersionString(block, L"FileVersion"), expected);
    EXPECT_EQ(VersionString(block, L"ProductVersion"), expected);

    VS_FIXEDFILEINFO* fixed = nullptr;
    UINT length = 0;
    ASSERT_TRUE(VerQueryValueW(block.data(), L"\\", reinterpret_cast<void**>(&fixed), &length));
    const std::wstring numbers =
        std::to_wstring(HIWORD(fixed->dwFileVersionMS)) + L"." + std::to_wstring(LOWORD(fixed->dwFileVersionMS)) +
        L"." + std::to_wstring(HIWORD(fixed->dwFileVersionLS)) + L"." + std::to_wstring(LOWORD(fixed->dwFileVersionLS));
    EXPECT_EQ(numbers, expected);
    EXPECT_EQ(fixed->dwProductVersionMS, fixed->dwFileVersionMS);

    // The shell's property page looks the strings up through the translation table.
    struct Translation {
        WORD language, codePage;
    }* translations = nullptr;
    ASSERT_TRUE(
        VerQueryValueW(block.data(), L"\\VarFileInfo\\Translation", reinterpret_cast<void**>(&translations), &length));
    // The table must hold exactly one language and code page pair.
    ASSERT_EQ(length, sizeof(Translation));
    EXPECT_EQ(translations->language, 0x0804);
    EXPECT_EQ(translations->codePage, 1200);
}

#pragma pack(push, 2)
// With packing set to 2, the entry is 14 bytes (four BYTEs, two WORDs, a DWORD and a WORD),
// matching a group icon resource laid out entry after entry.
struct IconDirectoryEntry {
    BYTE width, height, colours, reserved;
    WORD planes, bitCount;
    DWORD bytes;
    WORD id;
};
struct IconDirectory {
    WORD reserved, type, count;
    // Only one entry is declared. The loop reads count entries onward from it in the resource's
    // memory.
    IconDirectoryEntry entries[1];
};
#pragma pack(pop)

TEST(Resources, TheIconIsDrawnAtEverySizeWindowsAsksFor) {
    HMODULE module = GetModuleHandleW(nullptr);
    HRSRC group = FindResourceW(module, L"APP_ICON", RT_GROUP_ICON);
    ASSERT_NE(group, nullptr);
    const auto* directory = static_cast<const IconDirectory*>(LockResource(LoadResource(module, group)));
    ASSERT_NE(directory, nullptr);
    std::set<int> sizes;
    for (WORD i = 0; i < directory->count; ++i) {
        const IconDirectoryEntry& entry = directory->entries[i];
        sizes.insert(entry.width == 0 ? 256 : entry.width);  // 0 stands for 256
        EXPECT_EQ(entry.width, entry.height);
    }
    // The set of sizes must match exactly, so neither a missing size nor an extra one passes.
    EXPECT_EQ(sizes, (std::set<int>{16, 20, 24, 32, 40, 48, 64, 256}));
    for (int size : sizes) {
        // Loading each listed size checks that an image is actually usable at that size.
        const UniqueIcon icon(static_cast<HICON>(LoadImageW(module, L"APP_ICON", IMAGE_ICON, size, size, 0)));
        EXPECT_TRUE(icon) << size;
    }
}

TEST(Resources, TheManifestAsksForPerMonitorDpiAndCommonControls6) {
    HMODULE module = GetModuleHandleW(nullptr);
    HRSRC found = FindResourceW(module, MAKEINTRESOURCEW(1), RT_MANIFEST);
    ASSERT_NE(found, nullptr);
    const char* bytes = static_cast<const char*>(LockResource(LoadResource(module, found)));
    // The string is built with SizeofResource's length because the resource bytes need not end in
    // a zero.
    const std::string manifest(bytes, SizeofResource(module, found));
    for (const char* part :
         {"<dpiAwareness", "PerMonitorV2, PerMonitor", "<dpiAware", "true/pm", "Microsoft.Windows.Common-Controls",
          "version=\"6.0.0.0\"", "{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}", "{35138b9a-5d96-4fbd-8e2d-a2440225f93a}"})
        EXPECT_NE(manifest.find(part), std::string::npos) << part;
    // The manifest's assembly version must carry the same build version as the version resource.
    EXPECT_NE(manifest.find(std::string("version=\"") + TW_EXPECTED_VERSION_NARROW + "\""), std::string::npos);
}

}  // namespace
}  // namespace tw
