// The file actions over an in-memory file system, for what real files cannot be
// made to show on demand: a disk that fills up halfway, a folder without rights, a
// game that holds its file but lets it be read.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <set>
#include <utility>
#include <vector>

#include "cfg/cfg_text.h"
#include "cfg/file_actions.h"
#include "cfg/harvest.h"
#include "cfg/official_page_values.h"

namespace tw {

// Outcomes by name in failure messages.
void PrintTo(FileOutcome outcome, std::ostream* os) {
    // gtest finds this PrintTo by argument-dependent lookup in tw. The names are indexed by the
    // enum's value, so they must follow the enum's order and cover every enumerator.
    static const char* const kNames[] = {"Saved",        "Applied",       "Restored",    "RemovedProgramFile",
                                         "GameFileHeld", "FolderMissing", "DiskFull",    "ReadOnly",
                                         "AccessDenied", "BackupFailed",  "NoBackup",    "BackupUnreadable",
                                         "NoTempName",   "WriteFailed",   "NameIsFolder"};
    *os << kNames[int(outcome)];
}

namespace {

// Symbolic links behave as Wine's do: reading, and removing, reach what they point at.
class MemoryFiles : public FileActionsPlatform {
public:
    // Fixed program folder. kSavedFile is this joined with "/GamePermanent.cfg".
    std::wstring ProgramFolder() override { return L"C:\\Tools"; }
    // Checks run in order: a forced refusal first, then any existing name (file, folder or link)
    // as NameTaken, so a new file never overwrites, then free space. A failed write stores nothing
    // and leaves roomLeft unchanged.
    FileFault WriteNewFile(const std::wstring& path, std::string_view bytes) override {
        if (refuseCreate != FileFault::None) return refuseCreate;
        if (Exists(path)) return FileFault::NameTaken;
        if (bytes.size() > roomLeft) return FileFault::DiskFull;  // the part written is removed again
        roomLeft -= bytes.size();
        files[path] = std::string(bytes);
        return FileFault::None;
    }
    // Follows a link to its target, recursively. Held files refuse even reading. heldButReadable
    // is not checked here, so those files read normally.
    FileFault ReadWholeFile(const std::wstring& path, Bytes& bytes) override {
        if (links.count(path)) return ReadWholeFile(links[path], bytes);
        if (held.count(path)) return FileFault::Held;
        if (!files.count(path)) return FileFault::Other;
        bytes = files[path];
        return FileFault::None;
    }
    // Fails when the source is missing or the target is a folder, and refuses held or
    // held-but-readable targets. Replacing clears the target's read-only mark, so a read-only
    // target does not stop the move; ReadOnly outcomes in the tests come from Inspect instead.
    FileFault MoveReplacing(const std::wstring& from, const std::wstring& to) override {
        if (!files.count(from) || folders.count(to)) return FileFault::Other;
        if (held.count(to) || heldButReadable.count(to)) return FileFault::Held;
        files[to] = std::move(files[from]);
        files.erase(from);
        readOnly.erase(to);
        links.erase(to);  // a rename replaces the link itself
        return FileFault::None;
    }
    FileFault MoveToFreeName(const std::wstring& from, const std::wstring& to) override {
        // The hook runs before the check, so another copy can claim the name in that gap.
        if (beforeMoveToFreeName) beforeMoveToFreeName();
        if (Exists(to)) return FileFault::NameTaken;
        return MoveReplacing(from, to);
    }
    // Removing a link removes its target. Held, read-only and absent files fail; held-but-readable
    // ones can be removed. Removed bytes go back to roomLeft.
    bool RemoveFile(const std::wstring& path) override {
        if (links.count(path)) return RemoveFile(links[path]);
        if (held.count(path) || readOnly.count(path) || !files.count(path)) return false;
        roomLeft += files[path].size();
        files.erase(path);
        return true;
    }
    // Links report Other without being followed, so a link at a name never passes for a file or a
    // folder.
    EntryState Inspect(const std::wstring& path) override {
        if (links.count(path)) return EntryState::Other;
        if (folders.count(path)) return EntryState::Folder;
        if (!files.count(path)) return EntryState::Missing;
        return readOnly.count(path) ? EntryState::ReadOnlyFile : EntryState::File;
    }

    // Folders and links count as taken names too.
    bool Exists(const std::wstring& path) const {
        return files.count(path) || folders.count(path) || links.count(path);
    }

    FileFault refuseCreate = FileFault::None;  // every create fails so: no rights, no folder
    // 2^40 bytes is far more than any test writes. Each write subtracts from it, so a small value
    // makes a later write fail partway through a sequence.
    std::size_t roomLeft = std::size_t(1) << 40;
    std::map<std::wstring, std::string> files;
    std::set<std::wstring> folders, readOnly;
    std::set<std::wstring> held;                 // open with no sharing: not even read
    std::set<std::wstring> heldButReadable;      // open with read sharing: read, never replaced
    std::map<std::wstring, std::wstring> links;  // name -> what it points at
    std::function<void()> beforeMoveToFreeName;  // another copy of the program at work
};

using Files = std::map<std::wstring, std::string>;

const std::wstring kGame = L"D:\\英雄联盟";
// The game file is the box text with a forward-slash tail appended as it stands, so the separators
// are mixed.
const std::wstring kGameFile = kGame + L"/Game/DATA/CFG/defaults/GamePermanent.cfg";
const std::wstring kBackup = kGameFile + L".bak";
// The marker's presence records that the game had no file of its own before the first apply.
const std::wstring kMarker = kGameFile + L".tintwright-no-original";
const std::wstring kDocument = L"C:\\Users\\player\\Documents\\notes.txt";
// The bytes an apply writes into a new marker.
const std::string kMarkerText(kNoOriginalText);
const std::wstring kSavedFile = L"C:\\Tools/GamePermanent.cfg";

// The official scheme's bytes, the same bytes Apply writes.
std::string NewFile() {
    SchemeTexts texts;
    HarvestScheme(OfficialPageValues{}, texts);
    return BuildCfgText(texts);
}

// The files with the new cfg shown as "<new cfg>", so a failure prints a line, not the file.
Files Labelled(Files files) {
    // Compares each file's bytes with a freshly built cfg. A match is shown as "<new cfg>".
    for (auto& [name, bytes] : files)
        if (bytes == NewFile()) bytes = "<new cfg>";
    return files;
}

// The texts are scratch space. The box defaults to the game folder above.
FileOutcome Apply(MemoryFiles& fs, const std::wstring& box = kGame) {
    SchemeTexts texts;
    return ApplySchemeToGame(OfficialPageValues{}, texts, box, fs);
}

TEST(FileActionsInMemory, TempNamesArePrefixedByTheFinalNameAndNumbered) {
    // The temporary name is the final name plus ".~tw<n>.tmp", with n running from 1 to
    // kTempNameCount.
    EXPECT_EQ(TempFileName(L"C:/a/GamePermanent.cfg", 1), L"C:/a/GamePermanent.cfg.~tw1.tmp");
    EXPECT_EQ(TempFileName(L"x.bak", kTempNameCount), L"x.bak.~tw" + std::to_wstring(kTempNameCount) + L".tmp");
}

// Each case starts from an empty MemoryFiles. after lists every file left, so a stray temporary,
// an extra .bak or a lost file fails the case. Links are not in files and are not compared.
TEST(FileActionsInMemory, ApplyKeepsTheFirstOriginalAndNeverReplacesWhatItCannotKeep) {
    struct Case {
        const char* what;
        std::function<void(MemoryFiles&)> arrange;
        FileOutcome outcome;
        Files after;  // every file there afterwards, temporary ones included
    };
    const std::string fresh = "<new cfg>";
    const Case cases[] = {
        {"no old file: the marker records it",
         [](MemoryFiles&) {},
         FileOutcome::Applied,
         {{kGameFile, fresh}, {kMarker, kMarkerText}}},
        {"an empty old file counts as none",
         [](MemoryFiles& fs) { fs.files[kGameFile] = ""; },
         FileOutcome::Applied,
         {{kGameFile, fresh}, {kMarker, kMarkerText}}},
        {"with the marker there the program's own file is never kept",
         [](MemoryFiles& fs) {
             // An old file beside a marker is the program's own output. It is replaced, and no
             // .bak is made from it.
             fs.files[kGameFile] = "applied before";
             fs.files[kMarker] = "x";
         },
         FileOutcome::Applied,
         {{kGameFile, fresh}, {kMarker, "x"}}},
        {"an empty .bak holds no original: a real copy replaces it",
         [](MemoryFiles& fs) {
             // An empty .bak counts as no kept original, so the 3-byte copy of "old" takes its
             // place.
             fs.files[kGameFile] = "old";
             fs.files[kBackup] = "";
         },
         FileOutcome::Applied,
         {{kGameFile, fresh}, {kBackup, "old"}}},
        {"an empty .bak beside no file: the marker, the empty .bak left as found",
         [](MemoryFiles& fs) { fs.files[kBackup] = ""; },
         FileOutcome::Applied,
         {{kGameFile, fresh}, {kBackup, ""}, {kMarker, kMarkerText}}},
        {"a kept original wins over a marker",
         [](MemoryFiles& fs) {
             // With both present, the .bak and the marker are both left as found.
             fs.files[kGameFile] = "applied before";
             fs.files[kBackup] = "first original";
             fs.files[kMarker] = "x";
         },
         FileOutcome::Applied,
         {{kGameFile, fresh}, {kBackup, "first original"}, {kMarker, "x"}}},
        {"a link at the .bak name refuses the apply, its target untouched",
         [](MemoryFiles& fs) {
             // The link's target is never read into a backup or removed, and no temporary file is
             // left behind.
             fs.files[kGameFile] = "old";
             fs.files[kDocument] = "document";
             fs.links[kBackup] = kDocument;
         },
         FileOutcome::BackupFailed,
         {{kGameFile, "old"}, {kDocument, "document"}}},
        {"a link at the .bak name beside no file refuses too",
         [](MemoryFiles& fs) {
             fs.files[kDocument] = "document";
             fs.links[kBackup] = kDocument;
         },
         FileOutcome::BackupFailed,
         {{kDocument, "document"}}},
        {"links at temporary names are skipped, their targets untouched",
         [](MemoryFiles& fs) {
             // Following these links would show the document as a stale temporary file of the
             // program. Instead Inspect reports Other, the names are skipped and other numbers are
             // used.
             fs.files[kGameFile] = "old";
             fs.files[kDocument] = std::string(kCfgTextStart) + "looks like ours";
             fs.links[TempFileName(kGameFile, 1)] = kDocument;
             fs.links[TempFileName(kBackup, 1)] = kDocument;
         },
         FileOutcome::Applied,
         {{kGameFile, fresh}, {kBackup, "old"}, {kDocument, std::string(kCfgTextStart) + "looks like ours"}}},
        {"first apply keeps the old bytes",
         [](MemoryFiles& fs) { fs.files[kGameFile] = "old"; },
         FileOutcome::Applied,
         {{kGameFile, fresh}, {kBackup, "old"}}},
        {"a kept original is never replaced",
         [](MemoryFiles& fs) {
             // The game file has changed since the first apply, but the first original stays.
             fs.files[kGameFile] = "applied before";
             fs.files[kBackup] = "first original";
         },
         FileOutcome::Applied,
         {{kGameFile, fresh}, {kBackup, "first original"}}},
        {"a read-only kept original counts as kept",
         [](MemoryFiles& fs) {
             // A read-only .bak still counts as kept and is not rewritten.
             fs.files[kGameFile] = "old";
             fs.files[kBackup] = "first";
             fs.readOnly.insert(kBackup);
         },
         FileOutcome::Applied,
         {{kGameFile, fresh}, {kBackup, "first"}}},
        {"game holds its file, not even readable",
         [](MemoryFiles& fs) {
             // Unreadable, so no copy can be kept and nothing changes.
             fs.files[kGameFile] = "old";
             fs.held.insert(kGameFile);
         },
         FileOutcome::GameFileHeld,
         {{kGameFile, "old"}}},
        {"game holds its file but lets it be read: kept, not replaced",
         [](MemoryFiles& fs) {
             // The copy is made before the replace is refused, and the .bak stays for later.
             fs.files[kGameFile] = "old";
             fs.heldButReadable.insert(kGameFile);
         },
         FileOutcome::GameFileHeld,
         {{kGameFile, "old"}, {kBackup, "old"}}},
        {"folder at the game file's name",
         [](MemoryFiles& fs) { fs.folders.insert(kGameFile); },
         FileOutcome::GameFileHeld,
         {}},
        {"read-only game file",
         [](MemoryFiles& fs) {
             // Read-only is detected before any copy, so no .bak appears.
             fs.files[kGameFile] = "old";
             fs.readOnly.insert(kGameFile);
         },
         FileOutcome::ReadOnly,
         {{kGameFile, "old"}}},
        {"folder at the kept original's name",
         [](MemoryFiles& fs) {
             // A folder at the .bak name is not a kept original and cannot be replaced by one.
             fs.files[kGameFile] = "old";
             fs.folders.insert(kBackup);
         },
         FileOutcome::BackupFailed,
         {{kGameFile, "old"}}},
        {"disk full before the copy",
         [](MemoryFiles& fs) {
             fs.files[kGameFile] = "old";
             // Two bytes of room cannot hold the 3-byte copy of "old".
             fs.roomLeft = 2;
         },
         FileOutcome::BackupFailed,
         {{kGameFile, "old"}}},
        {"disk full after the copy",
         [](MemoryFiles& fs) {
             fs.files[kGameFile] = "old";
             // 100 bytes hold the 3-byte copy but not the new cfg, so the .bak stays and the game
             // file keeps "old".
             fs.roomLeft = 100;
         },
         FileOutcome::DiskFull,
         {{kGameFile, "old"}, {kBackup, "old"}}},
        {"no rights, no old file",
         [](MemoryFiles& fs) { fs.refuseCreate = FileFault::AccessDenied; },
         FileOutcome::AccessDenied,
         {}},
        {"a folder at the marker's name",
         [](MemoryFiles& fs) { fs.folders.insert(kMarker); },
         FileOutcome::BackupFailed,
         {}},
        {"no rights beside an old file: the copy is refused first",
         [](MemoryFiles& fs) {
             fs.files[kGameFile] = "old";
             // With an old file the backup copy is written first, so a refused create shows as
             // BackupFailed, not AccessDenied.
             fs.refuseCreate = FileFault::AccessDenied;
         },
         FileOutcome::BackupFailed,
         {{kGameFile, "old"}}},
        {"folder missing",
         [](MemoryFiles& fs) { fs.refuseCreate = FileFault::FolderMissing; },
         FileOutcome::FolderMissing,
         {}},
        {"cause unknown", [](MemoryFiles& fs) { fs.refuseCreate = FileFault::Other; }, FileOutcome::WriteFailed, {}},
        {"stale temporary files of the program go, anything else stays",
         [](MemoryFiles& fs) {
             // Read-only, so removal fails. It stays, and the apply goes on.
             fs.files[kGameFile] = "old";
             fs.files[TempFileName(kGameFile, 1)] = "[NetConfig]\r\nstale, read-only";
             fs.readOnly.insert(TempFileName(kGameFile, 1));
             // A folder at a temporary name is left alone and its number skipped.
             fs.folders.insert(TempFileName(kGameFile, 2));
             fs.files[TempFileName(kGameFile, 3)] = "[NetConfig]\r\n[Vision]";
             fs.files[TempFileName(kGameFile, 4)] = "[NetCon";  // cut short by a kill
             fs.files[TempFileName(kGameFile, 5)] = "";         // killed before the first byte
             // Contents unlike the cfg text are kept even at the program's temporary name.
             fs.files[TempFileName(kGameFile, kTempNameCount)] = "a player's own file";
             // The after list leaves this file out, so the older ".tw-new" name is cleared as
             // well.
             fs.files[kGameFile + L".tw-new"] = "[NetConfig]\r\nolder name";
         },
         FileOutcome::Applied,
         {{kGameFile, fresh},
          {kBackup, "old"},
          {TempFileName(kGameFile, 1), "[NetConfig]\r\nstale, read-only"},
          {TempFileName(kGameFile, kTempNameCount), "a player's own file"}}},
        {"every temporary name taken: says so, the copy is made, the game's file stays",
         [](MemoryFiles& fs) {
             fs.files[kGameFile] = "old";
             // The backup comes first, so it exists before the game file's temporary name is found
             // to be missing.
             for (int n = 1; n <= kTempNameCount; ++n) fs.folders.insert(TempFileName(kGameFile, n));
         },
         FileOutcome::NoTempName,
         {{kGameFile, "old"}, {kBackup, "old"}}},
        {"every temporary name of the .bak taken: says so",
         [](MemoryFiles& fs) {
             fs.files[kGameFile] = "old";
             // No .bak appears, so the .bak itself is written under a temporary name and then
             // moved to its final name.
             for (int n = 1; n <= kTempNameCount; ++n) fs.folders.insert(TempFileName(kBackup, n));
         },
         FileOutcome::NoTempName,
         {{kGameFile, "old"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        MemoryFiles fs;
        c.arrange(fs);
        // A failed apply must leave read-only marks as found. A successful one must leave the game
        // file writable.
        const auto readOnlyBefore = fs.readOnly;
        EXPECT_EQ(Apply(fs), c.outcome);
        EXPECT_EQ(Labelled(fs.files), c.after);
        if (c.outcome == FileOutcome::Applied) EXPECT_FALSE(fs.readOnly.count(kGameFile));
        else
            EXPECT_EQ(fs.readOnly, readOnlyBefore);
    }
}

TEST(FileActionsInMemory, SecondApplyLeavesTheKeptOriginalAlone) {
    MemoryFiles fs;
    fs.files[kGameFile] = "old";
    ASSERT_EQ(Apply(fs), FileOutcome::Applied);
    // The game file changes between applies, but the second apply keeps the first .bak.
    fs.files[kGameFile] = "changed in the game since";
    ASSERT_EQ(Apply(fs), FileOutcome::Applied);
    EXPECT_EQ(Labelled(fs.files), (Files{{kGameFile, "<new cfg>"}, {kBackup, "old"}}));
}

TEST(FileActionsInMemory, RestorePutsTheKeptBytesBackOrChangesNothing) {
    struct Case {
        const char* what;
        std::function<void(MemoryFiles&)> arrange;
        FileOutcome outcome;
        Files after;
    };
    const Case cases[] = {
        {"kept original goes back and stays kept",
         [](MemoryFiles&) {},
         FileOutcome::Restored,
         {{kGameFile, "original"}, {kBackup, "original"}}},
        {"game file gone meanwhile",
         [](MemoryFiles& fs) { fs.files.erase(kGameFile); },
         FileOutcome::Restored,
         {{kGameFile, "original"}, {kBackup, "original"}}},
        {"no kept original",
         [](MemoryFiles& fs) { fs.files.erase(kBackup); },
         FileOutcome::NoBackup,
         {{kGameFile, "applied"}}},
        {"a folder at the kept original's name",
         [](MemoryFiles& fs) {
             // A folder at the .bak name gives NoBackup, not BackupUnreadable.
             fs.files.erase(kBackup);
             fs.folders.insert(kBackup);
         },
         FileOutcome::NoBackup,
         {{kGameFile, "applied"}}},
        {"kept original unreadable",
         [](MemoryFiles& fs) { fs.held.insert(kBackup); },
         FileOutcome::BackupUnreadable,
         {{kGameFile, "applied"}, {kBackup, "original"}}},
        {"game holds its file",
         [](MemoryFiles& fs) { fs.held.insert(kGameFile); },
         FileOutcome::GameFileHeld,
         {{kGameFile, "applied"}, {kBackup, "original"}}},
        {"read-only game file",
         [](MemoryFiles& fs) { fs.readOnly.insert(kGameFile); },
         FileOutcome::ReadOnly,
         {{kGameFile, "applied"}, {kBackup, "original"}}},
        {"disk full",
         [](MemoryFiles& fs) { fs.roomLeft = 3; },
         FileOutcome::DiskFull,
         {{kGameFile, "applied"}, {kBackup, "original"}}},
        {"an empty .bak is never restored from",
         [](MemoryFiles& fs) { fs.files[kBackup] = ""; },
         FileOutcome::NoBackup,
         {{kGameFile, "applied"}, {kBackup, ""}}},
        {"a link at the .bak name is never restored from",
         [](MemoryFiles& fs) {
             // The link reads as the document, yet the restore neither reads nor changes it.
             fs.files.erase(kBackup);
             fs.files[kDocument] = "document";
             fs.links[kBackup] = kDocument;
         },
         FileOutcome::NoBackup,
         {{kGameFile, "applied"}, {kDocument, "document"}}},
        {"no original before: the program's file and the marker go",
         [](MemoryFiles& fs) {
             // With a marker and no .bak, the restore removes both the game file and the marker.
             fs.files.erase(kBackup);
             fs.files[kMarker] = "x";
         },
         FileOutcome::RemovedProgramFile,
         {}},
        {"no original before, the program's file gone meanwhile",
         [](MemoryFiles& fs) {
             // The game file is already gone, so only the marker needs to be removed.
             fs.files = {{kMarker, "x"}};
         },
         FileOutcome::RemovedProgramFile,
         {}},
        {"no original before, the game holds the file: nothing goes",
         [](MemoryFiles& fs) {
             fs.files.erase(kBackup);
             fs.files[kMarker] = "x";
             // The marker stays, so a later restore can still remove the file.
             fs.held.insert(kGameFile);
         },
         FileOutcome::GameFileHeld,
         {{kGameFile, "applied"}, {kMarker, "x"}}},
        {"no original before, a link at the game file's name: not removed",
         [](MemoryFiles& fs) {
             fs.files = {{kMarker, "x"}, {kDocument, "document"}};
             // Removing through the link would delete the document, so the name is reported as
             // held and nothing changes.
             fs.links[kGameFile] = kDocument;
         },
         FileOutcome::GameFileHeld,
         {{kMarker, "x"}, {kDocument, "document"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        MemoryFiles fs;
        // Base state for every case: applied bytes in the game file and the original in the .bak.
        fs.files = {{kGameFile, "applied"}, {kBackup, "original"}};
        c.arrange(fs);
        EXPECT_EQ(RestoreGameOriginal(kGame, fs), c.outcome);
        // The restore copies the .bak back and keeps it, so a second restore gives the same
        // result.
        EXPECT_EQ(fs.files, c.after);
    }
}

TEST(FileActionsInMemory, GameOriginalIsAKeptFileWithContentOrTheMarkerUnderANamedFolder) {
    MemoryFiles fs;
    EXPECT_EQ(GameOriginalOf(kGame, fs), GameOriginal::NotRecorded);
    fs.folders.insert(kBackup);
    EXPECT_EQ(GameOriginalOf(kGame, fs), GameOriginal::NotRecorded);
    fs.folders.clear();
    // An empty .bak records nothing.
    fs.files[kBackup] = "";
    EXPECT_EQ(GameOriginalOf(kGame, fs), GameOriginal::NotRecorded);
    // The marker's content is not read. An empty marker counts.
    fs.files[kMarker] = "";
    EXPECT_EQ(GameOriginalOf(kGame, fs), GameOriginal::NoFileBefore);
    fs.files[kBackup] = "original";
    EXPECT_EQ(GameOriginalOf(kGame, fs), GameOriginal::Kept);
    fs.readOnly.insert(kBackup);
    // Read-only or unreadable, a .bak with content still counts as Kept.
    EXPECT_EQ(GameOriginalOf(kGame, fs), GameOriginal::Kept);
    fs.held.insert(kBackup);  // unreadable: the restore says so
    EXPECT_EQ(GameOriginalOf(kGame, fs), GameOriginal::Kept);
    fs.files.clear();
    fs.files[kDocument] = "document";
    fs.links[kBackup] = kDocument;
    fs.links[kMarker] = kDocument;
    // Links at either name record nothing.
    EXPECT_EQ(GameOriginalOf(kGame, fs), GameOriginal::NotRecorded);
    // An empty box names no folder, even where the drive's root would hold a kept file.
    fs.files[L"/Game/DATA/CFG/defaults/GamePermanent.cfg.bak"] = "x";
    EXPECT_EQ(GameOriginalOf(L"", fs), GameOriginal::NotRecorded);
}

// Where the game had no file: apply, apply again, restore leaves the folder as it was.
TEST(FileActionsInMemory, NoOriginalSequenceNeverKeepsTheProgramsOwnFile) {
    MemoryFiles fs;
    ASSERT_EQ(Apply(fs), FileOutcome::Applied);
    EXPECT_EQ(GameOriginalOf(kGame, fs), GameOriginal::NoFileBefore);
    // Different bytes make the next apply rewrite the file. The marker still keeps it from being
    // saved as an original.
    fs.files[kGameFile] = "the program's first output";
    ASSERT_EQ(Apply(fs), FileOutcome::Applied);
    EXPECT_EQ(Labelled(fs.files), (Files{{kGameFile, "<new cfg>"}, {kMarker, kMarkerText}}));
    EXPECT_EQ(RestoreGameOriginal(kGame, fs), FileOutcome::RemovedProgramFile);
    EXPECT_EQ(fs.files, Files{});
    // The restore removed the marker, so a second restore has nothing to work from.
    EXPECT_EQ(GameOriginalOf(kGame, fs), GameOriginal::NotRecorded);
    EXPECT_EQ(RestoreGameOriginal(kGame, fs), FileOutcome::NoBackup);
}

// Two copies of the program applying at the same moment: the slower one finds the
// .bak (or the marker) the faster one made, and goes on.
TEST(FileActionsInMemory, AnOriginalKeptByAnotherCopyMeanwhileCountsAsKept) {
    {
        MemoryFiles fs;
        fs.files[kGameFile] = "old";
        // Another copy creates the .bak just before this copy moves its own there. The name is
        // taken, and the existing .bak is accepted as kept.
        fs.beforeMoveToFreeName = [&] { fs.files[kBackup] = "old"; };
        EXPECT_EQ(Apply(fs), FileOutcome::Applied);
        EXPECT_EQ(Labelled(fs.files), (Files{{kGameFile, "<new cfg>"}, {kBackup, "old"}}));
    }
    {
        MemoryFiles fs;
        fs.files[kGameFile] = "old";
        // A folder appearing at the name is no original, and the temporary copy is cleaned up.
        fs.beforeMoveToFreeName = [&] { fs.folders.insert(kBackup); };  // not a kept original
        EXPECT_EQ(Apply(fs), FileOutcome::BackupFailed);
        EXPECT_EQ(fs.files, (Files{{kGameFile, "old"}}));
    }
}

// Each case starts with an old saved file. Every failure must leave it as it was, with no
// temporary file and no .bak.
TEST(FileActionsInMemory, SaveReportsWhyItFailedAndChangesNothing) {
    struct Case {
        const char* what;
        std::function<void(MemoryFiles&)> arrange;
        FileOutcome outcome;
    };
    const Case cases[] = {
        {"disk fills up halfway", [](MemoryFiles& fs) { fs.roomLeft = 100; }, FileOutcome::DiskFull},
        {"no rights", [](MemoryFiles& fs) { fs.refuseCreate = FileFault::AccessDenied; }, FileOutcome::AccessDenied},
        {"read-only file there", [](MemoryFiles& fs) { fs.readOnly.insert(kSavedFile); }, FileOutcome::ReadOnly},
        {"file held", [](MemoryFiles& fs) { fs.held.insert(kSavedFile); }, FileOutcome::GameFileHeld},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        MemoryFiles fs;
        fs.files[kSavedFile] = "old";
        c.arrange(fs);
        SchemeTexts texts;
        EXPECT_EQ(SaveSchemeFile(OfficialPageValues{}, texts, fs), c.outcome);
        EXPECT_EQ(fs.files, (Files{{kSavedFile, "old"}}));  // no .bak beside a saved file either
    }
}

// SaveAs writes the Save button's bytes under the chosen name and replaces an existing file there.
TEST(FileActionsInMemory, SaveAsWritesTheSaveButtonsBytesUnderTheChosenNameAndRefusesAFolder) {
    const std::wstring chosen = L"D:\\Schemes\\mine.cfg";
    MemoryFiles fs;
    SchemeTexts texts;
    ASSERT_EQ(SaveSchemeFile(OfficialPageValues{}, texts, fs), FileOutcome::Saved);
    fs.files[chosen] = "old";
    ASSERT_EQ(SaveSchemeAs(OfficialPageValues{}, texts, chosen, fs), FileOutcome::Saved);
    EXPECT_EQ(fs.files.at(chosen), fs.files.at(kSavedFile));

    MemoryFiles withFolder;
    withFolder.folders.insert(chosen);
    EXPECT_EQ(SaveSchemeAs(OfficialPageValues{}, texts, chosen, withFolder), FileOutcome::NameIsFolder);
    // A folder at the chosen name stops the save before any file is written.
    EXPECT_TRUE(withFolder.files.empty());
}

TEST(FileActionsInMemory, TargetsAreTheBoxTextAndTheProgramFolderAsTheyStand) {
    struct Case {
        std::wstring box, target;
    };
    const Case cases[] = {
        {kGame, kGameFile},
        {L"", L"/Game/DATA/CFG/defaults/GamePermanent.cfg"},  // no separator added or removed
        {L" E:\\lol\\ ", L" E:\\lol\\ /Game/DATA/CFG/defaults/GamePermanent.cfg"},
    };
    for (const Case& c : cases) {
        MemoryFiles fs;
        EXPECT_EQ(Apply(fs, c.box), FileOutcome::Applied);
        EXPECT_EQ(Labelled(fs.files),
                  (Files{{c.target, "<new cfg>"}, {c.target + L".tintwright-no-original", kMarkerText}}));
    }
    MemoryFiles fs;
    SchemeTexts texts;
    // Save writes to the program folder only and makes no marker.
    EXPECT_EQ(SaveSchemeFile(OfficialPageValues{}, texts, fs), FileOutcome::Saved);
    EXPECT_EQ(Labelled(fs.files), (Files{{kSavedFile, "<new cfg>"}}));
}

}  // namespace
}  // namespace tw
