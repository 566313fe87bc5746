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
    static const char* const kNames[] = {"Saved",        "Applied",      "Restored", "GameFileHeld",
                                         "FolderMissing", "DiskFull",    "ReadOnly", "AccessDenied",
                                         "BackupFailed", "NoBackup",     "BackupUnreadable", "WriteFailed",
                                         "NameIsFolder"};
    *os << kNames[int(outcome)];
}

namespace {

class MemoryFiles : public FileActionsPlatform {
public:
    std::wstring ProgramFolder() override { return L"C:\\Tools"; }
    FileFault WriteNewFile(const std::wstring& path, std::string_view bytes) override {
        if (refuseCreate != FileFault::None) return refuseCreate;
        if (Exists(path)) return FileFault::NameTaken;
        if (bytes.size() > roomLeft) return FileFault::DiskFull;  // the part written is removed again
        roomLeft -= bytes.size();
        files[path] = std::string(bytes);
        return FileFault::None;
    }
    FileFault ReadWholeFile(const std::wstring& path, Bytes& bytes) override {
        if (held.count(path)) return FileFault::Held;
        if (!files.count(path)) return FileFault::Other;
        bytes = files[path];
        return FileFault::None;
    }
    FileFault MoveReplacing(const std::wstring& from, const std::wstring& to) override {
        if (!files.count(from) || folders.count(to)) return FileFault::Other;
        if (held.count(to) || heldButReadable.count(to)) return FileFault::Held;
        files[to] = std::move(files[from]);
        files.erase(from);
        readOnly.erase(to);
        return FileFault::None;
    }
    FileFault MoveToFreeName(const std::wstring& from, const std::wstring& to) override {
        if (Exists(to)) return FileFault::NameTaken;
        return MoveReplacing(from, to);
    }
    bool RemoveFile(const std::wstring& path) override {
        if (held.count(path) || readOnly.count(path) || !files.count(path)) return false;
        roomLeft += files[path].size();
        files.erase(path);
        return true;
    }
    EntryState Inspect(const std::wstring& path) override {
        if (folders.count(path)) return EntryState::Folder;
        if (!files.count(path)) return EntryState::Missing;
        return readOnly.count(path) ? EntryState::ReadOnlyFile : EntryState::File;
    }

    bool Exists(const std::wstring& path) const { return files.count(path) || folders.count(path); }

    FileFault refuseCreate = FileFault::None;  // every create fails so: no rights, no folder
    std::size_t roomLeft = std::size_t(1) << 40;
    std::map<std::wstring, std::string> files;
    std::set<std::wstring> folders, readOnly;
    std::set<std::wstring> held;             // open with no sharing: not even read
    std::set<std::wstring> heldButReadable;  // open with read sharing: read, never replaced
};

using Files = std::map<std::wstring, std::string>;

const std::wstring kGame = L"D:\\英雄联盟";
const std::wstring kGameFile = kGame + L"/Game/DATA/CFG/defaults/GamePermanent.cfg";
const std::wstring kBackup = kGameFile + L".bak";
const std::wstring kSavedFile = L"C:\\Tools/GamePermanent.cfg";

std::string NewFile() {
    SchemeTexts texts;
    HarvestScheme(OfficialPageValues{}, texts);
    return BuildCfgText(texts);
}

// The files with the new cfg shown as "<new cfg>", so a failure prints a line, not the file.
Files Labelled(Files files) {
    for (auto& [name, bytes] : files)
        if (bytes == NewFile()) bytes = "<new cfg>";
    return files;
}

FileOutcome Apply(MemoryFiles& fs, const std::wstring& box = kGame) {
    SchemeTexts texts;
    return ApplySchemeToGame(OfficialPageValues{}, texts, box, fs);
}

TEST(FileActionsInMemory, TempNamesArePrefixedByTheFinalNameAndNumbered) {
    EXPECT_EQ(TempFileName(L"C:/a/GamePermanent.cfg", 1), L"C:/a/GamePermanent.cfg.~tw1.tmp");
    EXPECT_EQ(TempFileName(L"x.bak", kTempNameCount), L"x.bak.~tw" + std::to_wstring(kTempNameCount) + L".tmp");
}

TEST(FileActionsInMemory, ApplyKeepsTheFirstOriginalAndNeverReplacesWhatItCannotKeep) {
    struct Case {
        const char* what;
        std::function<void(MemoryFiles&)> arrange;
        FileOutcome outcome;
        Files after;  // every file there afterwards, temporary ones included
    };
    const std::string fresh = "<new cfg>";
    const Case cases[] = {
        {"no old file: nothing to keep", [](MemoryFiles&) {}, FileOutcome::Applied, {{kGameFile, fresh}}},
        {"first apply keeps the old bytes", [](MemoryFiles& fs) { fs.files[kGameFile] = "old"; },
         FileOutcome::Applied, {{kGameFile, fresh}, {kBackup, "old"}}},
        {"a kept original is never replaced",
         [](MemoryFiles& fs) {
             fs.files[kGameFile] = "applied before";
             fs.files[kBackup] = "first original";
         },
         FileOutcome::Applied, {{kGameFile, fresh}, {kBackup, "first original"}}},
        {"a read-only kept original counts as kept",
         [](MemoryFiles& fs) {
             fs.files[kGameFile] = "old";
             fs.files[kBackup] = "first";
             fs.readOnly.insert(kBackup);
         },
         FileOutcome::Applied, {{kGameFile, fresh}, {kBackup, "first"}}},
        {"game holds its file, not even readable", [](MemoryFiles& fs) {
             fs.files[kGameFile] = "old";
             fs.held.insert(kGameFile);
         },
         FileOutcome::GameFileHeld, {{kGameFile, "old"}}},
        {"game holds its file but lets it be read: kept, not replaced", [](MemoryFiles& fs) {
             fs.files[kGameFile] = "old";
             fs.heldButReadable.insert(kGameFile);
         },
         FileOutcome::GameFileHeld, {{kGameFile, "old"}, {kBackup, "old"}}},
        {"folder at the game file's name", [](MemoryFiles& fs) { fs.folders.insert(kGameFile); },
         FileOutcome::GameFileHeld, {}},
        {"read-only game file", [](MemoryFiles& fs) {
             fs.files[kGameFile] = "old";
             fs.readOnly.insert(kGameFile);
         },
         FileOutcome::ReadOnly, {{kGameFile, "old"}}},
        {"folder at the kept original's name", [](MemoryFiles& fs) {
             fs.files[kGameFile] = "old";
             fs.folders.insert(kBackup);
         },
         FileOutcome::BackupFailed, {{kGameFile, "old"}}},
        {"disk full before the copy", [](MemoryFiles& fs) {
             fs.files[kGameFile] = "old";
             fs.roomLeft = 2;
         },
         FileOutcome::BackupFailed, {{kGameFile, "old"}}},
        {"disk full after the copy", [](MemoryFiles& fs) {
             fs.files[kGameFile] = "old";
             fs.roomLeft = 100;
         },
         FileOutcome::DiskFull, {{kGameFile, "old"}, {kBackup, "old"}}},
        {"no rights, no old file", [](MemoryFiles& fs) { fs.refuseCreate = FileFault::AccessDenied; },
         FileOutcome::AccessDenied, {}},
        {"no rights beside an old file: the copy is refused first", [](MemoryFiles& fs) {
             fs.files[kGameFile] = "old";
             fs.refuseCreate = FileFault::AccessDenied;
         },
         FileOutcome::BackupFailed, {{kGameFile, "old"}}},
        {"folder missing", [](MemoryFiles& fs) { fs.refuseCreate = FileFault::FolderMissing; },
         FileOutcome::FolderMissing, {}},
        {"cause unknown", [](MemoryFiles& fs) { fs.refuseCreate = FileFault::Other; }, FileOutcome::WriteFailed, {}},
        {"stale temporary files go, what is not ours stays",
         [](MemoryFiles& fs) {
             fs.files[TempFileName(kGameFile, 1)] = "stale, read-only";
             fs.readOnly.insert(TempFileName(kGameFile, 1));
             fs.folders.insert(TempFileName(kGameFile, 2));
             fs.files[TempFileName(kGameFile, 3)] = "stale";
             fs.files[kGameFile + L".tw-new"] = "stale, older name";
         },
         FileOutcome::Applied, {{kGameFile, fresh}, {TempFileName(kGameFile, 1), "stale, read-only"}}},
        {"every temporary name taken: the copy is made, the game's file stays",
         [](MemoryFiles& fs) {
             fs.files[kGameFile] = "old";
             for (int n = 1; n <= kTempNameCount; ++n) fs.folders.insert(TempFileName(kGameFile, n));
         },
         FileOutcome::WriteFailed, {{kGameFile, "old"}, {kBackup, "old"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        MemoryFiles fs;
        c.arrange(fs);
        const auto readOnlyBefore = fs.readOnly;
        EXPECT_EQ(Apply(fs), c.outcome);
        EXPECT_EQ(Labelled(fs.files), c.after);
        if (c.outcome == FileOutcome::Applied) EXPECT_FALSE(fs.readOnly.count(kGameFile));
        else EXPECT_EQ(fs.readOnly, readOnlyBefore);
    }
}

TEST(FileActionsInMemory, SecondApplyLeavesTheKeptOriginalAlone) {
    MemoryFiles fs;
    fs.files[kGameFile] = "old";
    ASSERT_EQ(Apply(fs), FileOutcome::Applied);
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
        {"kept original goes back and stays kept", [](MemoryFiles&) {}, FileOutcome::Restored,
         {{kGameFile, "original"}, {kBackup, "original"}}},
        {"game file gone meanwhile", [](MemoryFiles& fs) { fs.files.erase(kGameFile); }, FileOutcome::Restored,
         {{kGameFile, "original"}, {kBackup, "original"}}},
        {"no kept original", [](MemoryFiles& fs) { fs.files.erase(kBackup); }, FileOutcome::NoBackup,
         {{kGameFile, "applied"}}},
        {"a folder at the kept original's name", [](MemoryFiles& fs) {
             fs.files.erase(kBackup);
             fs.folders.insert(kBackup);
         },
         FileOutcome::NoBackup, {{kGameFile, "applied"}}},
        {"kept original unreadable", [](MemoryFiles& fs) { fs.held.insert(kBackup); }, FileOutcome::BackupUnreadable,
         {{kGameFile, "applied"}, {kBackup, "original"}}},
        {"game holds its file", [](MemoryFiles& fs) { fs.held.insert(kGameFile); }, FileOutcome::GameFileHeld,
         {{kGameFile, "applied"}, {kBackup, "original"}}},
        {"read-only game file", [](MemoryFiles& fs) { fs.readOnly.insert(kGameFile); }, FileOutcome::ReadOnly,
         {{kGameFile, "applied"}, {kBackup, "original"}}},
        {"disk full", [](MemoryFiles& fs) { fs.roomLeft = 3; }, FileOutcome::DiskFull,
         {{kGameFile, "applied"}, {kBackup, "original"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        MemoryFiles fs;
        fs.files = {{kGameFile, "applied"}, {kBackup, "original"}};
        c.arrange(fs);
        EXPECT_EQ(RestoreGameOriginal(kGame, fs), c.outcome);
        EXPECT_EQ(fs.files, c.after);
    }
}

TEST(FileActionsInMemory, BackupExistsOnlyForAKeptFileUnderANamedFolder) {
    MemoryFiles fs;
    EXPECT_FALSE(GameBackupExists(kGame, fs));
    fs.folders.insert(kBackup);
    EXPECT_FALSE(GameBackupExists(kGame, fs));
    fs.folders.clear();
    fs.files[kBackup] = "original";
    EXPECT_TRUE(GameBackupExists(kGame, fs));
    fs.readOnly.insert(kBackup);
    EXPECT_TRUE(GameBackupExists(kGame, fs));
    // An empty box names no folder, even where the drive's root would hold a kept file.
    fs.files[L"/Game/DATA/CFG/defaults/GamePermanent.cfg.bak"] = "x";
    EXPECT_FALSE(GameBackupExists(L"", fs));
}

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
        EXPECT_EQ(Labelled(fs.files), (Files{{c.target, "<new cfg>"}}));
    }
    MemoryFiles fs;
    SchemeTexts texts;
    EXPECT_EQ(SaveSchemeFile(OfficialPageValues{}, texts, fs), FileOutcome::Saved);
    EXPECT_EQ(Labelled(fs.files), (Files{{kSavedFile, "<new cfg>"}}));
}

}  // namespace
}  // namespace tw
