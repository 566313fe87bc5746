#include "cfg/file_actions.h"

#include <optional>

#include "cfg/cfg_text.h"
#include "cfg/harvest.h"

namespace tw {
namespace {

// A file that can be read, whether or not it may be written.
bool HoldsFile(EntryState state) { return state == EntryState::File || state == EntryState::ReadOnlyFile; }

FileOutcome OutcomeOf(FileFault fault) {
    switch (fault) {
    case FileFault::Held: return FileOutcome::GameFileHeld;
    case FileFault::FolderMissing: return FileOutcome::FolderMissing;
    case FileFault::DiskFull: return FileOutcome::DiskFull;
    case FileFault::AccessDenied: return FileOutcome::AccessDenied;
    default: return FileOutcome::WriteFailed;
    }
}

// Clears what a killed run may have left under the temporary names of `finalName`.
// Only plain files go: a read-only file or a folder of such a name is not ours to
// take over, and the next name is used instead.
void RemoveStaleTemps(const std::wstring& finalName, FileActionsPlatform& platform) {
    auto removeIfPlainFile = [&](const std::wstring& name) {
        if (platform.Inspect(name) == EntryState::File) platform.RemoveFile(name);
    };
    for (int n = 1; n <= kTempNameCount; ++n) removeIfPlainFile(TempFileName(finalName, n));
    removeIfPlainFile(finalName + std::wstring(kOldTempSuffix));
}

// Writes `bytes` whole to a temporary file created new beside `finalName` and hands
// it to `place`, which gives it the final name. The temporary file never outlives a
// failure; nothing under `finalName` changes unless `place` succeeds.
template <typename Place>
FileFault WriteThenPlace(const std::wstring& finalName, std::string_view bytes, FileActionsPlatform& platform,
                         Place place) {
    RemoveStaleTemps(finalName, platform);
    for (int n = 1; n <= kTempNameCount; ++n) {
        const std::wstring temp = TempFileName(finalName, n);
        const FileFault written = platform.WriteNewFile(temp, bytes);
        if (written == FileFault::NameTaken) continue;  // someone else's entry: leave it be
        if (written != FileFault::None) return written;
        const FileFault placed = place(temp);
        if (placed != FileFault::None) platform.RemoveFile(temp);
        return placed;
    }
    return FileFault::NameTaken;
}

FileFault WriteByReplace(const std::wstring& target, std::string_view bytes, FileActionsPlatform& platform) {
    return WriteThenPlace(target, bytes, platform,
                          [&](const std::wstring& temp) { return platform.MoveReplacing(temp, target); });
}

// A folder or a read-only file at the target must not be replaced. The replace would
// refuse a folder anyway; a read-only file is refused on Windows but Wine's rename
// replaces it, so it is caught here for both alike.
std::optional<FileOutcome> RefusalToReplace(EntryState state) {
    switch (state) {
    case EntryState::Missing:
    case EntryState::File: return std::nullopt;
    case EntryState::ReadOnlyFile: return FileOutcome::ReadOnly;
    default: return FileOutcome::GameFileHeld;  // a folder or device cannot be removed
    }
}

// Keeps the game's current file as the .bak, unless a .bak is already there: that one
// holds the file as it was before the program first changed it. The copy is complete
// and on disk under a temporary name before it takes the .bak name, and it takes that
// name only if it is still free, so a .bak is never half-written and never replaced.
// Nothing when the original is kept; otherwise why the apply must stop.
//
// ReplaceFileW's backup parameter is not used for this. It moves the replaced file to
// the backup name on every call it is given; Windows documents no promise to keep a
// backup already there, and Wine 8 replaces it (measured: an existing backup came back
// holding the file just replaced), so it cannot keep the first original only. On
// Windows it can also fail half-way (ERROR_UNABLE_TO_MOVE_REPLACEMENT_2), leaving the
// game's file under the backup name and none under its own. The copy below never
// moves the game's file at all.
std::optional<FileOutcome> KeepOriginal(const std::wstring& target, FileActionsPlatform& platform) {
    const std::wstring backup = target + std::wstring(kBackupSuffix);
    switch (platform.Inspect(backup)) {
    case EntryState::File:
    case EntryState::ReadOnlyFile: return std::nullopt;  // the first original is kept already
    case EntryState::Missing: break;
    default: return FileOutcome::BackupFailed;  // a folder or device stands at the name
    }
    Bytes original;
    const FileFault read = platform.ReadWholeFile(target, original);
    if (read == FileFault::Held) return FileOutcome::GameFileHeld;
    if (read != FileFault::None) return FileOutcome::BackupFailed;
    const FileFault kept = WriteThenPlace(backup, original, platform, [&](const std::wstring& temp) {
        return platform.MoveToFreeName(temp, backup);
    });
    if (kept != FileFault::None) return FileOutcome::BackupFailed;
    return std::nullopt;
}

}  // namespace

std::wstring TempFileName(const std::wstring& finalName, int n) {
    return finalName + L".~tw" + std::to_wstring(n) + L".tmp";
}

std::wstring GameCfgPath(std::wstring_view gamePathBoxText) {
    return std::wstring(gamePathBoxText) + std::wstring(kGameCfgSuffix);
}

std::wstring GameBackupPath(std::wstring_view gamePathBoxText) {
    return GameCfgPath(gamePathBoxText) + std::wstring(kBackupSuffix);
}

FileOutcome SaveSchemeFile(const PageValues& controls, SchemeTexts& texts, FileActionsPlatform& platform) {
    return SaveSchemeAs(controls, texts, platform.ProgramFolder() + L"/" + std::wstring(kCfgFileName), platform);
}

FileOutcome SaveSchemeAs(const PageValues& controls, SchemeTexts& texts, const std::wstring& target,
                         FileActionsPlatform& platform) {
    HarvestScheme(controls, texts);
    const Bytes text = BuildCfgText(texts);
    const EntryState state = platform.Inspect(target);
    if (state == EntryState::Folder) return FileOutcome::NameIsFolder;
    if (const auto refused = RefusalToReplace(state)) return *refused;
    const FileFault fault = WriteByReplace(target, text, platform);
    return fault == FileFault::None ? FileOutcome::Saved : OutcomeOf(fault);
}

FileOutcome ApplySchemeToGame(const PageValues& controls, SchemeTexts& texts, std::wstring_view gamePathBoxText,
                              FileActionsPlatform& platform) {
    const std::wstring target = GameCfgPath(gamePathBoxText);
    const EntryState state = platform.Inspect(target);
    if (const auto refused = RefusalToReplace(state)) return *refused;
    HarvestScheme(controls, texts);
    const Bytes text = BuildCfgText(texts);
    if (state == EntryState::File) {  // with no file there, there is nothing to keep
        if (const auto notKept = KeepOriginal(target, platform)) return *notKept;
    }
    const FileFault fault = WriteByReplace(target, text, platform);
    return fault == FileFault::None ? FileOutcome::Applied : OutcomeOf(fault);
}

FileOutcome RestoreGameOriginal(std::wstring_view gamePathBoxText, FileActionsPlatform& platform) {
    const std::wstring target = GameCfgPath(gamePathBoxText);
    const std::wstring backup = GameBackupPath(gamePathBoxText);
    if (!HoldsFile(platform.Inspect(backup))) return FileOutcome::NoBackup;
    Bytes original;
    if (platform.ReadWholeFile(backup, original) != FileFault::None) return FileOutcome::BackupUnreadable;
    if (const auto refused = RefusalToReplace(platform.Inspect(target))) return *refused;
    const FileFault fault = WriteByReplace(target, original, platform);
    return fault == FileFault::None ? FileOutcome::Restored : OutcomeOf(fault);
}

bool GameBackupExists(std::wstring_view gamePathBoxText, FileActionsPlatform& platform) {
    if (gamePathBoxText.empty()) return false;  // the box names no folder
    return HoldsFile(platform.Inspect(GameBackupPath(gamePathBoxText)));
}

}  // namespace tw
