#pragma once
// The two file buttons: write GamePermanent.cfg next to the program, or put it in
// place of the game's own copy. A file is always written whole to a temporary file
// first and then swapped in by one atomic replace, so no old file is lost and no
// half-written file is ever left under the real name.

#include <string>
#include <string_view>

#include "cfg/control_reader.h"
#include "cfg/scheme_texts.h"

namespace tw {

// What an entry of the file system is, as far as replacing it matters.
enum class EntryState { Missing, File, ReadOnlyFile, Folder };

// The file system and the message box, as the two actions use them. Paths are
// wide strings used as given: no separator is added, removed or converted.
class FileActionsPlatform {
public:
    virtual ~FileActionsPlatform() = default;

    // Folder of the running executable, without a trailing separator.
    virtual std::wstring ProgramFolder() = 0;

    // Creates `path` or truncates it, with no sharing, writes all of `bytes`
    // and flushes them to disk. Folders are never created. False on any failure;
    // a partly written file may then remain and is the caller's to remove.
    virtual bool WriteWholeFile(const std::wstring& path, std::string_view bytes) = 0;

    // Puts file `from` in place of `to` in one step, replacing an existing file.
    // False when refused (for instance while another program holds `to` open).
    virtual bool MoveReplacing(const std::wstring& from, const std::wstring& to) = 0;

    // Removes the file if it is there; the outcome is of no interest.
    virtual void RemoveFile(const std::wstring& path) = 0;

    virtual EntryState Inspect(const std::wstring& path) = 0;

    // A task-modal box with one OK button and no icon; returns when it is closed.
    virtual void ShowMessage(std::wstring_view text, std::wstring_view title) = 0;
};

inline constexpr std::wstring_view kCfgFileName = L"GamePermanent.cfg";
// Appended to the game-path box's text, forward slashes and all.
inline constexpr std::wstring_view kGameCfgSuffix = L"/Game/DATA/CFG/defaults/GamePermanent.cfg";
// Appended to a final path to name its temporary file in the same folder.
inline constexpr std::wstring_view kTempSuffix = L".tw-new";

inline constexpr std::wstring_view kFailureTitle = L"失败了";
inline constexpr std::wstring_view kGameRunningText = L"修改失败,是不是你游戏正在运行?";
inline constexpr std::wstring_view kAppliedTitle = L"Oh ye 成功了";
inline constexpr std::wstring_view kAppliedText = L"修改成功,快进游戏看效果吧";
inline constexpr std::wstring_view kGameWriteFailedText =
    L"修改失败,无法把文件写入游戏文件夹,请检查游戏路径是否正确";
inline constexpr std::wstring_view kSaveFailedText =
    L"生成失败,无法把GamePermanent.cfg写入软件所在文件夹,请检查该文件夹能否写入";

// Harvests the controls into `texts`, builds the file's text and writes it as
// <program folder>/GamePermanent.cfg. Silent on success; a failure box otherwise.
void SaveSchemeFile(const ControlReader& controls, SchemeTexts& texts, FileActionsPlatform& platform);

// Replaces <gamePathBoxText>/Game/DATA/CFG/defaults/GamePermanent.cfg with the
// file built from the controls. Shows the success box, or a failure box with the
// old file left byte for byte as it was.
void ApplySchemeToGame(const ControlReader& controls, SchemeTexts& texts, std::wstring_view gamePathBoxText,
                       FileActionsPlatform& platform);

}  // namespace tw
