#pragma once
// The file actions: write GamePermanent.cfg next to the program, put it in place of
// the game's own copy, and put the game's original copy back. A file is always
// written whole to a temporary file of its own first and then swapped in by one
// atomic replace, so no old file is lost and no half-written file is ever left
// under a real name. Each action returns what came of it; the words shown for
// that are the window's business.

#include <string>
#include <string_view>

#include "cfg/page_values.h"
#include "cfg/scheme_texts.h"

namespace tw {

// What an entry of the file system is, as far as replacing it matters. File and
// ReadOnlyFile are regular files standing at exactly that name; a symbolic link or a
// junction at the name is Other whatever it points at, and so is a device.
enum class EntryState { Missing, File, ReadOnlyFile, Folder, Other };

// Why one step on the file system failed.
enum class FileFault {
    None,           // the step worked
    Held,           // another program holds the file, or it cannot be removed
    FolderMissing,  // the folder of the name is not there
    DiskFull,
    AccessDenied,  // no rights to write there
    NameTaken,     // a create-new or move-to-new found an entry at the name
    NoTempName,    // every temporary name beside the file is taken
    Other,
};

// The file system as the actions use it. Paths are wide strings used as given: no
// separator is added, removed or converted.
class FileActionsPlatform {
public:
    virtual ~FileActionsPlatform() = default;

    // Folder of the running executable, without a trailing separator.
    virtual std::wstring ProgramFolder() = 0;

    // Creates `path` as a new file, never opening an entry that is already there
    // (NameTaken then), with no sharing; writes all of `bytes` and flushes them to
    // disk. Folders are never created. On a failure after the create, the file it
    // created is removed again.
    virtual FileFault WriteNewFile(const std::wstring& path, std::string_view bytes) = 0;

    // The whole content of the file at `path`.
    virtual FileFault ReadWholeFile(const std::wstring& path, Bytes& bytes) = 0;

    // Puts file `from` in place of `to` in one step, replacing a file at `to`.
    virtual FileFault MoveReplacing(const std::wstring& from, const std::wstring& to) = 0;

    // Gives file `from` the name `to` only when no entry has that name (NameTaken then).
    virtual FileFault MoveToFreeName(const std::wstring& from, const std::wstring& to) = 0;

    // Removes the file if it is there and can be removed; false otherwise. The actions
    // call it only for a regular file (Inspect), never for a link: removing a link can
    // remove what it points at (Wine does).
    virtual bool RemoveFile(const std::wstring& path) = 0;

    virtual EntryState Inspect(const std::wstring& path) = 0;
};

// What came of a file action.
enum class FileOutcome {
    Saved,
    Applied,
    Restored,
    RemovedProgramFile,  // restore: the game had no file before, and the program's file is gone again
    GameFileHeld,        // the file is held by the game, or cannot be removed (a folder there)
    FolderMissing,       // the folder to write into is not there
    DiskFull,
    ReadOnly,          // the file to replace is read-only
    AccessDenied,      // no rights to write into the folder
    BackupFailed,      // the game's original could not be kept; nothing was replaced
    NoBackup,          // restore: no kept original beside the game's file, and no record of none
    BackupUnreadable,  // restore: the kept original could not be read
    NoTempName,        // every temporary name beside the file is taken
    WriteFailed,       // any other failure of the write
    NameIsFolder,      // save: a folder stands at the name to write
};

inline constexpr std::wstring_view kCfgFileName = L"GamePermanent.cfg";
// Appended to the game-path box's text, forward slashes and all.
inline constexpr std::wstring_view kGameCfgSuffix = L"/Game/DATA/CFG/defaults/GamePermanent.cfg";
// Appended to the game's file to name the kept original beside it.
inline constexpr std::wstring_view kBackupSuffix = L".bak";
// Appended to the game's file to name the marker that says the game had no file (or
// an empty one) there before the program first wrote it, and its content.
inline constexpr std::wstring_view kNoOriginalSuffix = L".tintwright-no-original";
inline constexpr std::string_view kNoOriginalText =
    "Tintwright wrote GamePermanent.cfg into this folder, where the game had none before.\r\n"
    "Tintwright's restore item removes that file and this one.\r\n";

// The temporary files of a final name: "<name>.~tw<n>.tmp" for n from 1 to
// kTempNameCount. Only regular files of these names whose content begins as the
// program's own files do are ever removed as stale.
inline constexpr int kTempNameCount = 64;
std::wstring TempFileName(const std::wstring& finalName, int n);
// The one temporary name that earlier builds used, also cleared when it can be.
inline constexpr std::wstring_view kOldTempSuffix = L".tw-new";

// <gamePathBoxText>/Game/DATA/CFG/defaults/GamePermanent.cfg, its kept original and
// the marker that records there was none.
std::wstring GameCfgPath(std::wstring_view gamePathBoxText);
std::wstring GameBackupPath(std::wstring_view gamePathBoxText);
std::wstring GameNoOriginalPath(std::wstring_view gamePathBoxText);

// Harvests the controls into `texts`, builds the file's text and writes it as
// <program folder>/GamePermanent.cfg.
FileOutcome SaveSchemeFile(const PageValues& controls, SchemeTexts& texts, FileActionsPlatform& platform);

// The same file, written as `target`: the save dialog's choice. The same bytes and the
// same safe write; on a failure a file already at `target` stays as it was.
FileOutcome SaveSchemeAs(const PageValues& controls, SchemeTexts& texts, const std::wstring& target,
                         FileActionsPlatform& platform);

// Replaces the game's GamePermanent.cfg with the file built from the controls.
// Before the game's file is first replaced, its bytes are kept as GamePermanent.cfg.bak
// beside it; a .bak with content is never touched, an empty one holds no original and
// is replaced by a real copy. When the game had no file there (or an empty one), the
// marker records that instead, and no .bak is ever made of the program's own file. On
// any failure the game's file is left byte for byte as it was.
FileOutcome ApplySchemeToGame(const PageValues& controls, SchemeTexts& texts, std::wstring_view gamePathBoxText,
                              FileActionsPlatform& platform);

// Puts the .bak's bytes back as the game's GamePermanent.cfg; the .bak stays. With
// the marker instead, removes the program's GamePermanent.cfg and the marker, so the
// folder is as it was before the first apply.
FileOutcome RestoreGameOriginal(std::wstring_view gamePathBoxText, FileActionsPlatform& platform);

// What the game folder named by the box records of the game's own file.
enum class GameOriginal {
    NotRecorded,   // no kept original and no marker (or no folder named)
    Kept,          // a .bak with content
    NoFileBefore,  // the marker: the game had no file before the program wrote one
};
GameOriginal GameOriginalOf(std::wstring_view gamePathBoxText, FileActionsPlatform& platform);

}  // namespace tw
