#include "cfg/file_actions.h"

#include <algorithm>
#include <optional>

#include "cfg/cfg_text.h"
#include "cfg/harvest.h"

namespace tw {
namespace {

// A regular file standing at its own name, whether or not it may be written.
bool IsRegularFile(EntryState state) { return state == EntryState::File || state == EntryState::ReadOnlyFile; }

FileOutcome OutcomeOf(FileFault fault) {
    switch (fault) {
        case FileFault::Held: return FileOutcome::GameFileHeld;
        case FileFault::FolderMissing: return FileOutcome::FolderMissing;
        case FileFault::DiskFull: return FileOutcome::DiskFull;
        case FileFault::AccessDenied: return FileOutcome::AccessDenied;
        case FileFault::NoTempName: return FileOutcome::NoTempName;
        default: return FileOutcome::WriteFailed;
    }
}

// Bytes that the program could have written: its built text, or the start of it that a
// killed run left, or nothing at all.
bool BeginsLikeOwnFile(std::string_view bytes) {
    const std::size_t n = std::min(bytes.size(), kCfgTextStart.size());
    return bytes.substr(0, n) == kCfgTextStart.substr(0, n);
}

// Clears what a killed run may have left under the temporary names of `finalName`.
// Only a regular file that begins as the program's files do goes: a read-only file,
// a folder, a link or a file of other content is not ours to take over, and the next
// name is used instead.
void RemoveStaleTemps(const std::wstring& finalName, FileActionsPlatform& platform) {
    auto removeIfOurs = [&](const std::wstring& name) {
        if (platform.Inspect(name) != EntryState::File) return;
        Bytes bytes;
        if (platform.ReadWholeFile(name, bytes) == FileFault::None && BeginsLikeOwnFile(bytes))
            platform.RemoveFile(name);
    };
    for (int n = 1; n <= kTempNameCount; ++n) removeIfOurs(TempFileName(finalName, n));
    removeIfOurs(finalName + std::wstring(kOldTempSuffix));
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
        if (written == FileFault::NameTaken) continue;  // someone else's entry, or a link: leave it be
        if (written != FileFault::None) return written;
        const FileFault placed = place(temp);
        if (placed != FileFault::None) platform.RemoveFile(temp);
        return placed;
    }
    return FileFault::NoTempName;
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
        default: return FileOutcome::GameFileHeld;  // a folder, link or device is not the game's file to replace
    }
}

// What stands at the .bak name, for keeping and restoring.
enum class BackupState { Missing, Kept, Empty, NotAFile };

// A .bak counts only as a regular file at its own name. The program never writes an
// empty one, so an empty .bak holds no original. One that cannot be read counts as
// kept: the restore says it cannot be read.
BackupState BackupAt(const std::wstring& backup, FileActionsPlatform& platform) {
    const EntryState state = platform.Inspect(backup);
    if (state == EntryState::Missing) return BackupState::Missing;
    if (!IsRegularFile(state)) return BackupState::NotAFile;
    Bytes bytes;
    if (platform.ReadWholeFile(backup, bytes) == FileFault::None && bytes.empty())
        return state == EntryState::File ? BackupState::Empty
                                         : BackupState::NotAFile;  // read-only: not ours to replace
    return BackupState::Kept;
}

bool NoOriginalRecorded(const std::wstring& target, FileActionsPlatform& platform) {
    return IsRegularFile(platform.Inspect(target + std::wstring(kNoOriginalSuffix)));
}

// Records that the game had no file of its own; a marker that another copy of the
// program made at the same moment does as well. The marker is the first file an apply
// writes into an empty place, so a failure to write it says why the folder takes no file.
std::optional<FileOutcome> RecordNoOriginal(const std::wstring& target, FileActionsPlatform& platform) {
    const FileFault made = platform.WriteNewFile(target + std::wstring(kNoOriginalSuffix), kNoOriginalText);
    if (made == FileFault::None) return std::nullopt;
    if (made != FileFault::NameTaken) return OutcomeOf(made);
    if (NoOriginalRecorded(target, platform)) return std::nullopt;
    return FileOutcome::BackupFailed;  // a folder or link at the marker's name
}

// Keeps the game's current file as the .bak, unless a .bak with content is already
// there: that one holds the file as it was before the program first changed it. When
// the game has no file, or an empty one, and nothing is recorded yet, the marker says
// so instead, and from then on the file there is the program's own and never kept.
// The copy is complete and on disk under a temporary name before it takes the .bak
// name; it takes that name only while it is free (or holds an empty .bak), so a .bak
// is never half-written and a real one never replaced. Nothing when the original is
// accounted for; otherwise why the apply must stop.
//
// ReplaceFileW's backup parameter is not used for this. It moves the replaced file to
// the backup name on every call it is given; Windows documents no promise to keep a
// backup already there, and Wine 8 replaces it (measured: an existing backup came back
// holding the file just replaced), so it cannot keep the first original only. On
// Windows it can also fail half-way (ERROR_UNABLE_TO_MOVE_REPLACEMENT_2), leaving the
// game's file under the backup name and none under its own. The copy below never
// moves the game's file at all.
std::optional<FileOutcome> KeepOriginal(const std::wstring& target, EntryState targetState,
                                        FileActionsPlatform& platform) {
    const std::wstring backup = target + std::wstring(kBackupSuffix);
    const BackupState before = BackupAt(backup, platform);
    if (before == BackupState::Kept) return std::nullopt;                   // the first original is kept already
    if (before == BackupState::NotAFile) return FileOutcome::BackupFailed;  // a folder or link stands at the name
    if (NoOriginalRecorded(target, platform)) return std::nullopt;          // the file there is the program's own

    Bytes original;
    if (targetState != EntryState::Missing) {
        const FileFault read = platform.ReadWholeFile(target, original);
        if (read == FileFault::Held) return FileOutcome::GameFileHeld;
        if (read != FileFault::None) return FileOutcome::BackupFailed;
    }
    if (original.empty()) return RecordNoOriginal(target, platform);

    const FileFault kept = WriteThenPlace(backup, original, platform, [&](const std::wstring& temp) {
        if (before == BackupState::Missing) return platform.MoveToFreeName(temp, backup);
        // An empty .bak gives way to the real copy, unless it changed meanwhile.
        return BackupAt(backup, platform) == BackupState::Empty ? platform.MoveReplacing(temp, backup)
                                                                : FileFault::NameTaken;
    });
    if (kept == FileFault::None) return std::nullopt;
    // Another copy of the program may have kept the original at the same moment.
    if (kept == FileFault::NameTaken && BackupAt(backup, platform) == BackupState::Kept) return std::nullopt;
    return kept == FileFault::NoTempName ? FileOutcome::NoTempName : FileOutcome::BackupFailed;
}

// Takes the program's file away where the game had none, then the marker.
FileOutcome RemoveProgramFile(const std::wstring& target, FileActionsPlatform& platform) {
    const EntryState state = platform.Inspect(target);
    if (const auto refused = RefusalToReplace(state)) return *refused;
    if (state == EntryState::File && !platform.RemoveFile(target) && platform.Inspect(target) != EntryState::Missing)
        return FileOutcome::GameFileHeld;
    const std::wstring marker = target + std::wstring(kNoOriginalSuffix);
    if (platform.Inspect(marker) == EntryState::File) platform.RemoveFile(marker);
    return FileOutcome::RemovedProgramFile;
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

std::wstring GameNoOriginalPath(std::wstring_view gamePathBoxText) {
    return GameCfgPath(gamePathBoxText) + std::wstring(kNoOriginalSuffix);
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
    if (const auto notKept = KeepOriginal(target, state, platform)) return *notKept;
    const FileFault fault = WriteByReplace(target, text, platform);
    return fault == FileFault::None ? FileOutcome::Applied : OutcomeOf(fault);
}

FileOutcome RestoreGameOriginal(std::wstring_view gamePathBoxText, FileActionsPlatform& platform) {
    const std::wstring target = GameCfgPath(gamePathBoxText);
    const std::wstring backup = GameBackupPath(gamePathBoxText);
    if (BackupAt(backup, platform) != BackupState::Kept) {
        return NoOriginalRecorded(target, platform) ? RemoveProgramFile(target, platform) : FileOutcome::NoBackup;
    }
    Bytes original;
    if (platform.ReadWholeFile(backup, original) != FileFault::None) return FileOutcome::BackupUnreadable;
    if (const auto refused = RefusalToReplace(platform.Inspect(target))) return *refused;
    const FileFault fault = WriteByReplace(target, original, platform);
    return fault == FileFault::None ? FileOutcome::Restored : OutcomeOf(fault);
}

GameOriginal GameOriginalOf(std::wstring_view gamePathBoxText, FileActionsPlatform& platform) {
    if (gamePathBoxText.empty()) return GameOriginal::NotRecorded;  // the box names no folder
    const std::wstring target = GameCfgPath(gamePathBoxText);
    if (BackupAt(target + std::wstring(kBackupSuffix), platform) == BackupState::Kept) return GameOriginal::Kept;
    return NoOriginalRecorded(target, platform) ? GameOriginal::NoFileBefore : GameOriginal::NotRecorded;
}

}  // namespace tw
