// Saving and applying GamePermanent.cfg against real files in a temporary folder.
#include <gtest/gtest.h>
#include <windows.h>

#include <atomic>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "cfg/cfg_text.h"
#include "cfg/file_actions.h"
#include "cfg/harvest.h"
#include "cfg/official_page_values.h"
#include "platform/file_fault.h"
#include "platform/message_box.h"
#include "platform/windows_file_actions.h"
#include "ui/app/file_action_messages.h"
#include "tests/win/file_bytes.h"
#include "tests/win/small_drive.h"

namespace tw {
namespace {

// Both paths are relative to a game folder. Cases join them to a game folder when arranging files,
// and join them to the root's snapshot keys when stating what an apply changed.
const std::wstring kDefaults = L"Game\\DATA\\CFG\\defaults";
const std::wstring kTarget = kDefaults + L"\\GamePermanent.cfg";
// Differs from the generated cfg, so Label can tell the game's old file from the new one in any
// snapshot.
const std::string kOldBytes = "[General]\r\nold game settings\r\n";

// The official scheme with one GBK font name, so the file shows bytes pass unconverted.
class SongtiReader : public OfficialPageValues {
public:
    // Only page 7's font name is replaced; every other page and field comes from the official
    // values, so the harvested scheme differs from the official one in exactly that field.
    Bytes Text(int page, StyleField field) const override {
        if (page == 7 && field == StyleField::FontName) return "\xCB\xCE\xCC\xE5";  // 宋体
        return OfficialPageValues::Text(page, field);
    }
};

const std::string& ExpectedFile() {
    // Built once, on the first call, through the same harvest-and-build path the program uses.
    // Every comparison in this file against "<new cfg>" depends on this matching what a save or
    // apply writes.
    static const std::string file = [] {
        SchemeTexts texts;
        HarvestScheme(SongtiReader{}, texts);
        return BuildCfgText(texts);
    }();
    return file;
}

void WriteBytes(const std::wstring& path, const std::string& bytes) {
    // CREATE_ALWAYS truncates an existing file. If creation fails, the ASSERT ends this helper,
    // not the calling test, which goes on without the file.
    HANDLE h = CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
    ASSERT_NE(h, INVALID_HANDLE_VALUE) << "cannot create a fixture file";
    DWORD written = 0;
    WriteFile(h, bytes.data(), DWORD(bytes.size()), &written, nullptr);
    CloseHandle(h);
}

// CreateDirectoryW makes one level at a time, so each prefix is created in turn. For relative
// "game\\Game\\DATA" it makes root\\game, then root\\game\\Game, then root\\game\\Game\\DATA.
// After the last segment, find gives npos, min clamps it to size(), and from becomes size()+1,
// which ends the loop. Levels that already exist make CreateDirectoryW fail, and that result is
// ignored.
void MakeFolders(const std::wstring& root, const std::wstring& relative) {
    std::wstring path = root;
    std::size_t from = 0;
    while (from <= relative.size()) {
        const std::size_t to = std::min(relative.find(L'\\', from), relative.size());
        path += L"\\" + relative.substr(from, to - from);
        CreateDirectoryW(path.c_str(), nullptr);
        from = to + 1;
    }
}

// Every entry under `root`: folders as "<folder>", files by what they hold.
using Snapshot = std::map<std::wstring, std::string>;

// Names the two known contents, so a failure prints a line and not the whole file.
std::string Label(const std::optional<std::string>& bytes) {
    // A file that cannot be opened, for example one held with no sharing, shows as "<unreadable>"
    // rather than failing the snapshot.
    if (!bytes) return "<unreadable>";
    if (*bytes == ExpectedFile()) return "<new cfg>";
    if (*bytes == kOldBytes) return "<old file>";
    if (*bytes == kNoOriginalText) return "<marker>";
    // Any other content shows its size and first 40 bytes, enough to tell stale temporary files
    // and the "kept" .bak apart.
    return "<" + std::to_string(bytes->size()) + " other bytes: " + bytes->substr(0, 40) + ">";
}

// Keys are paths below root that begin with a backslash, such as "\\game\\Game". Folders are
// recorded as "<folder>" and then walked. If root is missing, the search fails and nothing is
// added.
void Collect(const std::wstring& root, const std::wstring& relative, Snapshot& out) {
    WIN32_FIND_DATAW found;
    HANDLE search = FindFirstFileW((root + relative + L"\\*").c_str(), &found);
    if (search == INVALID_HANDLE_VALUE) return;
    do {
        const std::wstring name = found.cFileName;
        // Skipping these entries keeps the recursion from walking the folder itself or its parent.
        if (name == L"." || name == L"..") continue;
        const std::wstring entry = relative + L"\\" + name;
        if (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) {
            out[entry] = "<folder>";
            Collect(root, entry, out);
        } else {
            out[entry] = Label(test::ReadFileBytes(root + entry));
            // The read-only flag is part of the label, so a file left read-only, or made writable,
            // counts as a change between two snapshots.
            if (found.dwFileAttributes & FILE_ATTRIBUTE_READONLY) out[entry] += " read-only";
        }
    } while (FindNextFileW(search, &found));
    FindClose(search);
}

Snapshot Take(const std::wstring& root) {
    Snapshot s;
    // An empty relative path makes every key start with "\\", which is the form the apply test
    // builds for its expected changes.
    Collect(root, L"", s);
    return s;
}

// Deletes a tree depth first. A missing path makes both the search and RemoveDirectoryW fail
// without effect.
void RemoveTree(const std::wstring& path) {
    WIN32_FIND_DATAW found;
    HANDLE search = FindFirstFileW((path + L"\\*").c_str(), &found);
    if (search != INVALID_HANDLE_VALUE) {
        do {
            const std::wstring name = found.cFileName;
            if (name == L"." || name == L"..") continue;
            const std::wstring entry = path + L"\\" + name;
            // DeleteFileW refuses read-only files, so the attribute is cleared first. The
            // read-only fixtures and stale temporary files depend on this.
            SetFileAttributesW(entry.c_str(), FILE_ATTRIBUTE_NORMAL);
            if (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) RemoveTree(entry);
            else
                DeleteFileW(entry.c_str());
        } while (FindNextFileW(search, &found));
        FindClose(search);
    }
    RemoveDirectoryW(path.c_str());
}

// Outcomes by name in failure messages.
const char* OutcomeName(FileOutcome outcome) {
    // Indexed by the enum's underlying value, so the names must stay in FileOutcome's declared
    // order, one for each of its 14 values.
    static const char* const kNames[] = {"Saved",        "Applied",       "Restored", "RemovedProgramFile",
                                         "GameFileHeld", "FolderMissing", "DiskFull", "ReadOnly",
                                         "AccessDenied", "BackupFailed",  "NoBackup", "BackupUnreadable",
                                         "NoTempName",   "WriteFailed"};
    return kNames[int(outcome)];
}

}  // namespace

// Declared in tw and outside the anonymous namespace, so googletest finds it through
// argument-dependent lookup when it prints a FileOutcome in a failed expectation.
void PrintTo(FileOutcome outcome, std::ostream* os) { *os << OutcomeName(outcome); }
namespace ui {
// Prints both strings of a MessageText, so a failed comparison shows which of the two differed.
void PrintTo(const MessageText& m, std::ostream* os) {
    *os << "{" << testing::PrintToString(std::wstring(m.text)) << ", " << testing::PrintToString(std::wstring(m.title))
        << "}";
}
}  // namespace ui

namespace {

// The Windows platform with its program folder moved into the test's folder.
class ProgramIn : public WindowsFileActions {
public:
    explicit ProgramIn(std::wstring folder) : folder_(std::move(folder)) {}
    // Saves, and any program-folder work an apply does, land inside the test's root, where the
    // snapshots can see them.
    std::wstring ProgramFolder() override { return folder_; }

private:
    std::wstring folder_;
};

class FileActionsTest : public testing::Test {
protected:
    void SetUp() override {
        wchar_t temp[MAX_PATH];
        GetTempPathW(MAX_PATH, temp);
        // The process id keeps concurrent test processes apart. Removing the tree first clears
        // whatever a killed earlier run left behind, and the ASSERT stops the test if the root
        // cannot be made fresh.
        root_ = std::wstring(temp) + L"tw_file_actions_" + std::to_wstring(GetCurrentProcessId());
        RemoveTree(root_);
        ASSERT_TRUE(CreateDirectoryW(root_.c_str(), nullptr));
    }
    void TearDown() override { RemoveTree(root_); }

    std::wstring root_;
    SchemeTexts texts_;
};

// How a case prepares the files before the action. The save tests reuse some values with the
// program folder in place of the game folder.
enum class Arrange {
    OldFile,
    NoOldFile,
    OnlyGameFolder,
    NoGameFolder,
    FolderAtTarget,
    OldFileHeldOpen,      // opened with no sharing, as the running game does
    OldFileHeldReadable,  // opened for reading with read sharing: it can be copied but not replaced
    OldFileReadOnly,
    BackupThere,  // a kept original from an earlier apply
    FolderAtBackup,
    StaleTemps,  // left by a killed run: read-only, a folder, a plain file, the older name
};

// Entries of the defaults folder that an apply changes: name -> label, "" for gone.
using Changes = std::map<std::wstring, std::string>;

// Each case states the full outcome as a snapshot: the entries listed in its changes are changed
// or gone, and every other entry under the root must be exactly as it was, including its read-only
// flag.
TEST_F(FileActionsTest, ApplyReplacesTheGameFileOrLeavesEverythingAsItWas) {
    struct Case {
        const char* what;
        std::wstring gameFolder;
        Arrange arrange;
        FileOutcome outcome;
        Changes changes;  // everything else under the root stays as it was
    };
    // The two usual results. The kept copy is added only when no .bak was there yet.
    const Changes applied{{L"GamePermanent.cfg", "<new cfg>"}};
    const Changes appliedAndKept{{L"GamePermanent.cfg", "<new cfg>"}, {L"GamePermanent.cfg.bak", "<old file>"}};
    // Failing cases list no changes, or only the .bak that the readable-held case could still copy
    // before its replace was refused.
    const Case cases[] = {
        {"old file is replaced and kept", L"game", Arrange::OldFile, FileOutcome::Applied, appliedAndKept},
        {"missing file is created, the marker says there was none",
         L"game",
         Arrange::NoOldFile,
         FileOutcome::Applied,
         {{L"GamePermanent.cfg", "<new cfg>"}, {L"GamePermanent.cfg.tintwright-no-original", "<marker>"}}},
        {"path with Chinese characters", L"英雄联盟 国服", Arrange::OldFile, FileOutcome::Applied, appliedAndKept},
        {"kept original stays as it was", L"game", Arrange::BackupThere, FileOutcome::Applied, applied},
        {"game folder without its sub-folders", L"game", Arrange::OnlyGameFolder, FileOutcome::FolderMissing, {}},
        {"game folder missing", L"game", Arrange::NoGameFolder, FileOutcome::FolderMissing, {}},
        {"folder standing at the target", L"game", Arrange::FolderAtTarget, FileOutcome::GameFileHeld, {}},
        {"old file held open by the game", L"game", Arrange::OldFileHeldOpen, FileOutcome::GameFileHeld, {}},
        {"old file held but readable: kept, not replaced",
         L"game",
         Arrange::OldFileHeldReadable,
         FileOutcome::GameFileHeld,
         {{L"GamePermanent.cfg.bak", "<old file>"}}},
        {"old file read-only", L"game", Arrange::OldFileReadOnly, FileOutcome::ReadOnly, {}},
        {"folder at the kept original's name", L"game", Arrange::FolderAtBackup, FileOutcome::BackupFailed, {}},
        {"stale temporary files beside the target",
         L"game",
         Arrange::StaleTemps,
         FileOutcome::Applied,
         {{L"GamePermanent.cfg", "<new cfg>"},
          {L"GamePermanent.cfg.bak", "<old file>"},
          {L"GamePermanent.cfg.~tw3.tmp", ""},
          {L"GamePermanent.cfg.bak.~tw1.tmp", ""}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The game folder is made fresh for each case and removed at its end, while root_
        // persists. A case therefore sees no files from the one before.
        const std::wstring game = root_ + L"\\" + c.gameFolder;
        const std::wstring target = game + L"\\" + kTarget;
        // Every value that reaches the default branch starts with the old file in place, then adds
        // what its case needs.
        switch (c.arrange) {
            case Arrange::NoGameFolder: break;
            case Arrange::OnlyGameFolder: CreateDirectoryW(game.c_str(), nullptr); break;
            case Arrange::NoOldFile: MakeFolders(root_, c.gameFolder + L"\\" + kDefaults); break;
            case Arrange::FolderAtTarget:
                // This creates a folder named GamePermanent.cfg at the target path. The file
                // inside keeps the folder non-empty, so an apply cannot just remove it.
                MakeFolders(root_, c.gameFolder + L"\\" + kTarget);
                WriteBytes(target + L"\\inside.txt", "kept");
                break;
            default:
                MakeFolders(root_, c.gameFolder + L"\\" + kDefaults);
                WriteBytes(target, kOldBytes);
                if (c.arrange == Arrange::OldFileReadOnly) SetFileAttributesW(target.c_str(), FILE_ATTRIBUTE_READONLY);
                if (c.arrange == Arrange::BackupThere) WriteBytes(target + L".bak", "first original");
                if (c.arrange == Arrange::FolderAtBackup) CreateDirectoryW((target + L".bak").c_str(), nullptr);
                if (c.arrange == Arrange::StaleTemps) {
                    // Read-only stale names must survive as they are, since none of them appears
                    // in this case's changes. So must the ~tw2 folder.
                    for (const wchar_t* name : {L".~tw1.tmp", L".tw-new"}) {
                        WriteBytes(target + name, "stale");
                        SetFileAttributesW((target + name).c_str(), FILE_ATTRIBUTE_READONLY);
                    }
                    CreateDirectoryW((target + L".~tw2.tmp").c_str(), nullptr);
                    // This half-written temporary file and the empty .bak temporary file are
                    // listed with "" in the changes, so the apply must remove them. The ~tw4 file
                    // holds other content and is not listed, so it must stay.
                    WriteBytes(target + L".~tw3.tmp",
                               std::string(kCfgTextStart) + "[Vision]\r\nPerc");  // cut off by a kill
                    WriteBytes(target + L".bak.~tw1.tmp", "");                    // killed before the first byte
                    WriteBytes(target + L".~tw4.tmp", "a player's own file under such a name");
                }
        }
        // The expected snapshot is taken before any handle is opened. Otherwise a file held with
        // no sharing would read back as "<unreadable>".
        Snapshot expected = Take(root_);
        for (const auto& [name, label] : c.changes) {
            const std::wstring entry = L"\\" + c.gameFolder + L"\\" + kDefaults + L"\\" + name;
            // An empty label means the apply must remove the entry. Any other label replaces or
            // adds it.
            if (label.empty()) expected.erase(entry);
            else
                expected[entry] = label;
        }

        HANDLE held = INVALID_HANDLE_VALUE;
        if (c.arrange == Arrange::OldFileHeldOpen || c.arrange == Arrange::OldFileHeldReadable) {
            // Held for reading with read sharing: it can be copied. Held for writing: not even that.
            const bool readable = c.arrange == Arrange::OldFileHeldReadable;
            // The no-share handle with write access blocks even a copy. The read-shared handle
            // lets the old file be read for the .bak but blocks replacing it.
            held = CreateFileW(target.c_str(), readable ? GENERIC_READ : GENERIC_READ | GENERIC_WRITE,
                               readable ? FILE_SHARE_READ : 0, nullptr, OPEN_EXISTING, 0, nullptr);
            ASSERT_NE(held, INVALID_HANDLE_VALUE);
        }

        ProgramIn platform(root_);
        EXPECT_EQ(ApplySchemeToGame(SongtiReader{}, texts_, game, platform), c.outcome);
        // Closed before the second snapshot, for the same reason the first one was taken before it
        // was opened.
        if (held != INVALID_HANDLE_VALUE) CloseHandle(held);

        // Also: no temporary file left, nothing created elsewhere, nothing left read-only
        // that was not read-only before.
        EXPECT_EQ(Take(root_), expected);
        RemoveTree(game);
    }
}

// A save must leave exactly one file next to the program, with no temporary or backup files. A
// second save must leave the identical snapshot, and the Saved outcome must have no message box at
// all.
TEST_F(FileActionsTest, SaveWritesNextToTheProgramSilentlyAndTheSameBytesEachTime) {
    ProgramIn platform(root_);
    EXPECT_EQ(SaveSchemeFile(SongtiReader{}, texts_, platform), FileOutcome::Saved);
    const Snapshot first = Take(root_);
    EXPECT_EQ(first, (Snapshot{{L"\\GamePermanent.cfg", "<new cfg>"}}));

    EXPECT_EQ(SaveSchemeFile(SongtiReader{}, texts_, platform), FileOutcome::Saved);
    EXPECT_EQ(Take(root_), first);
    EXPECT_EQ(ui::FileActionMessage(ui::FileAction::Save, FileOutcome::Saved), std::nullopt);
}

TEST_F(FileActionsTest, SavedAndAppliedFilesAreTheSameBytes) {
    ProgramIn platform(root_);
    MakeFolders(root_, L"game\\" + kDefaults);
    SaveSchemeFile(SongtiReader{}, texts_, platform);
    texts_.Release();
    ApplySchemeToGame(SongtiReader{}, texts_, root_ + L"\\game", platform);

    const auto saved = test::ReadFileBytes(root_ + L"\\GamePermanent.cfg");
    ASSERT_TRUE(saved.has_value());
    EXPECT_EQ(saved, test::ReadFileBytes(root_ + L"\\game\\" + kTarget));
    EXPECT_EQ(*saved, ExpectedFile());
    // Guards against a terminating NUL written after the text.
    EXPECT_NE(saved->back(), '\0');
}

// NoGameFolder here means the program folder itself is missing. Every case must fail, show the one
// save failure box, and leave the snapshot unchanged.
TEST_F(FileActionsTest, SaveThatCannotWriteSaysSoAndChangesNothing) {
    struct Case {
        const char* what;
        Arrange arrange;
    };
    const Case cases[] = {
        {"program folder gone", Arrange::NoGameFolder},
        {"read-only file there", Arrange::OldFileReadOnly},
        {"folder of that name there", Arrange::FolderAtTarget},
        {"file there held open", Arrange::OldFileHeldOpen},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::wstring program = root_ + L"\\program";
        const std::wstring target = program + L"\\GamePermanent.cfg";
        if (c.arrange != Arrange::NoGameFolder) CreateDirectoryW(program.c_str(), nullptr);
        if (c.arrange == Arrange::FolderAtTarget) CreateDirectoryW(target.c_str(), nullptr);
        if (c.arrange == Arrange::OldFileReadOnly || c.arrange == Arrange::OldFileHeldOpen)
            WriteBytes(target, kOldBytes);
        if (c.arrange == Arrange::OldFileReadOnly) SetFileAttributesW(target.c_str(), FILE_ATTRIBUTE_READONLY);
        const Snapshot before = Take(root_);
        // Opened for reading with no sharing, so the save can neither open nor replace the file.
        HANDLE held = c.arrange == Arrange::OldFileHeldOpen
                          ? CreateFileW(target.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr)
                          : INVALID_HANDLE_VALUE;

        ProgramIn platform(program);
        const FileOutcome outcome = SaveSchemeFile(SongtiReader{}, texts_, platform);
        if (held != INVALID_HANDLE_VALUE) CloseHandle(held);

        // All four causes map to the same box. The outcome is printed, so a mismatch shows which
        // cause was reached.
        EXPECT_EQ(
            ui::FileActionMessage(ui::FileAction::Save, outcome),
            (ui::MessageText{L"生成失败,无法把GamePermanent.cfg写入软件所在文件夹,请检查该文件夹能否写入", L"失败了"}))
            << OutcomeName(outcome);
        EXPECT_EQ(Take(root_), before);
        RemoveTree(program);
    }
}

TEST_F(FileActionsTest, ProgramFolderIsTheExecutablesFolderWithoutSeparator) {
    const std::wstring folder = WindowsFileActionsPlatform().ProgramFolder();
    ASSERT_FALSE(folder.empty());
    // Callers append "\\" and a file name, so a trailing separator would double it.
    EXPECT_NE(folder.back(), L'\\');
    EXPECT_NE(folder.back(), L'/');
    EXPECT_NE(GetFileAttributesW((folder + L"\\tw_win_tests.exe").c_str()), INVALID_FILE_ATTRIBUTES);
}

// Works beside the real executable, so whatever was there is put back before any expectation runs.
// A failed EXPECT still leaves the folder as it was found.
TEST_F(FileActionsTest, SaveWithTheRealPlatformLandsBesideTheExecutable) {
    FileActionsPlatform& platform = WindowsFileActionsPlatform();
    const std::wstring target = platform.ProgramFolder() + L"\\GamePermanent.cfg";
    const auto earlier = test::ReadFileBytes(target);
    const FileOutcome outcome = SaveSchemeFile(SongtiReader{}, texts_, platform);
    const auto saved = test::ReadFileBytes(target);
    if (earlier) WriteBytes(target, *earlier);
    else
        DeleteFileW(target.c_str());
    EXPECT_EQ(saved, ExpectedFile());
    EXPECT_EQ(outcome, FileOutcome::Saved);
}

TEST_F(FileActionsTest, SecondApplyLeavesTheFirstOriginalKept) {
    MakeFolders(root_, L"game\\" + kDefaults);
    const std::wstring target = root_ + L"\\game\\" + kTarget;
    WriteBytes(target, kOldBytes);
    ProgramIn platform(root_);
    ASSERT_EQ(ApplySchemeToGame(SongtiReader{}, texts_, root_ + L"\\game", platform), FileOutcome::Applied);
    EXPECT_EQ(test::ReadFileBytes(target + L".bak"), kOldBytes);
    WriteBytes(target, "the game rewrote its file since");
    // The game rewrote its file after the first apply. The .bak must still hold the first original
    // and not this newer content.
    ASSERT_EQ(ApplySchemeToGame(SongtiReader{}, texts_, root_ + L"\\game", platform), FileOutcome::Applied);
    EXPECT_EQ(test::ReadFileBytes(target + L".bak"), kOldBytes);
    EXPECT_EQ(test::ReadFileBytes(target), ExpectedFile());
}

// Each case starts from a completed apply of kOldBytes. The arrangement then changes one thing,
// and only a Restored outcome may alter the snapshot, putting the old bytes back at the target.
TEST_F(FileActionsTest, RestorePutsTheKeptOriginalBackOrChangesNothing) {
    struct Case {
        const char* what;
        Arrange arrange;  // OldFile: as an apply left it; the others add to that
        FileOutcome outcome;
    };
    const Case cases[] = {
        {"kept original goes back", Arrange::OldFile, FileOutcome::Restored},
        {"game holds its file", Arrange::OldFileHeldOpen, FileOutcome::GameFileHeld},
        {"game file read-only", Arrange::OldFileReadOnly, FileOutcome::ReadOnly},
        {"nothing kept", Arrange::NoOldFile, FileOutcome::NoBackup},
    };
    const std::wstring game = root_ + L"\\game";
    const std::wstring target = game + L"\\" + kTarget;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        MakeFolders(root_, L"game\\" + kDefaults);
        WriteBytes(target, kOldBytes);
        ProgramIn platform(root_);
        ASSERT_EQ(ApplySchemeToGame(SongtiReader{}, texts_, game, platform), FileOutcome::Applied);
        // With the .bak deleted, nothing is recorded, so the restore must report NoBackup.
        if (c.arrange == Arrange::NoOldFile) DeleteFileW((target + L".bak").c_str());
        if (c.arrange == Arrange::OldFileReadOnly) SetFileAttributesW(target.c_str(), FILE_ATTRIBUTE_READONLY);
        Snapshot expected = Take(root_);
        if (c.outcome == FileOutcome::Restored) expected[L"\\game\\" + kTarget] = "<old file>";
        HANDLE held = c.arrange == Arrange::OldFileHeldOpen
                          ? CreateFileW(target.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr)
                          : INVALID_HANDLE_VALUE;

        // The held case has its handle open already. Whether the original counts as kept depends
        // only on the .bak, not on the game file being held.
        EXPECT_EQ(GameOriginalOf(game, platform),
                  c.arrange != Arrange::NoOldFile ? GameOriginal::Kept : GameOriginal::NotRecorded);
        EXPECT_EQ(RestoreGameOriginal(game, platform), c.outcome);
        if (held != INVALID_HANDLE_VALUE) CloseHandle(held);
        EXPECT_EQ(Take(root_), expected);  // the .bak stays; no temporary file left
        RemoveTree(game);
    }
}

// Stands in for a full drive where the host cannot mount a small one (no root, or not
// under Wine): every non-empty write is refused as a full drive refuses it, on real
// files in a temporary folder.
class NoRoomLeft : public ProgramIn {
public:
    using ProgramIn::ProgramIn;
    // Empty writes go to the real file system. Only writes carrying bytes report the full-drive
    // fault, which is how the action sees a full drive.
    FileFault WriteNewFile(const std::wstring& path, std::string_view bytes) override {
        return bytes.empty() ? ProgramIn::WriteNewFile(path, bytes) : FileFault::DiskFull;
    }
};

// A drive that is really full: the copy or the new file cannot be written, the game's
// file stays as it was and no partial .bak or temporary file is left behind.
TEST(FileActionsOnAFullDrive, RefusedWithTheGameFileUnchangedAndNothingHalfWrittenLeft) {
    struct Case {
        const char* what;
        bool backupThere;
        bool restore;
        FileOutcome outcome;
    };
    const Case cases[] = {
        {"first apply: the copy does not fit", false, false, FileOutcome::BackupFailed},
        {"later apply: the new file does not fit", true, false, FileOutcome::DiskFull},
        {"restore: the kept bytes do not fit", true, true, FileOutcome::DiskFull},
    };
    // Root() ends with a separator, since names are appended to it without one. The fallback root
    // is built with a trailing backslash to match.
    test::SmallDrive drive(256);
    std::wstring root = drive.Root();
    if (!drive.Available()) {
        wchar_t temp[MAX_PATH];
        GetTempPathW(MAX_PATH, temp);
        root = std::wstring(temp) + L"tw_no_room_" + std::to_wstring(GetCurrentProcessId()) + L"\\";
        ASSERT_TRUE(CreateDirectoryW(root.c_str(), nullptr));
    }
    SCOPED_TRACE(drive.Available() ? "a full tmpfs drive" : "no room faked at the file layer");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::wstring game = root + L"game";
        ASSERT_TRUE(CreateDirectoryW(game.c_str(), nullptr));
        MakeFolders(game, kDefaults);
        const std::wstring target = game + L"\\" + kTarget;
        WriteBytes(target, kOldBytes);
        if (c.backupThere) WriteBytes(target + L".bak", kOldBytes + "kept");
        if (drive.Available()) {
            // Takes the drive's remaining space in a file beside the game folder. The file is
            // deleted at the end of each case so the next case can arrange its files.
            ASSERT_TRUE(test::SmallDrive::FillUp(root + L"filler"));
        }
        // Only the game folder is compared, because the filler lies outside it.
        const Snapshot before = Take(game);

        ProgramIn real(root);
        NoRoomLeft faked(root);
        // On a real full drive, the unchanged platform meets the real errors. Otherwise the faked
        // one refuses every write with bytes.
        ProgramIn& platform = drive.Available() ? real : faked;
        // A fresh SchemeTexts for each case, since this test has no fixture.
        SchemeTexts texts;
        const FileOutcome outcome =
            c.restore ? RestoreGameOriginal(game, platform) : ApplySchemeToGame(SongtiReader{}, texts, game, platform);
        EXPECT_EQ(outcome, c.outcome);
        EXPECT_EQ(Take(game), before);
        RemoveTree(game);
        DeleteFileW((root + L"filler").c_str());
    }
    // The trailing backslash is dropped because RemoveTree appends "\\*" and its own separators.
    if (!drive.Available()) RemoveTree(root.substr(0, root.size() - 1));
}

// The same error code can name different causes by step. ERROR_ACCESS_DENIED means the file is
// held during a replace, but means access denied when creating, moving or reading.
TEST(FileFaultTest, EachErrorCodeNamesItsCause) {
    struct Case {
        FileStep step;
        DWORD error;
        FileFault fault;
    };
    const Case cases[] = {
        {FileStep::Replace, ERROR_SHARING_VIOLATION, FileFault::Held},
        {FileStep::Read, ERROR_SHARING_VIOLATION, FileFault::Held},
        {FileStep::Replace, ERROR_LOCK_VIOLATION, FileFault::Held},
        {FileStep::Replace, ERROR_USER_MAPPED_FILE, FileFault::Held},
        {FileStep::Replace, ERROR_ACCESS_DENIED, FileFault::Held},  // the target is open elsewhere
        {FileStep::CreateNew, ERROR_ACCESS_DENIED, FileFault::AccessDenied},
        {FileStep::MoveToFree, ERROR_ACCESS_DENIED, FileFault::AccessDenied},
        {FileStep::Read, ERROR_ACCESS_DENIED, FileFault::AccessDenied},
        {FileStep::CreateNew, ERROR_WRITE_PROTECT, FileFault::AccessDenied},
        {FileStep::CreateNew, ERROR_PATH_NOT_FOUND, FileFault::FolderMissing},
        {FileStep::CreateNew, ERROR_INVALID_DRIVE, FileFault::FolderMissing},
        {FileStep::CreateNew, ERROR_NOT_READY, FileFault::FolderMissing},
        {FileStep::CreateNew, ERROR_BAD_NETPATH, FileFault::FolderMissing},
        {FileStep::CreateNew, ERROR_INVALID_NAME, FileFault::FolderMissing},
        {FileStep::Write, ERROR_DISK_FULL, FileFault::DiskFull},
        {FileStep::Write, ERROR_HANDLE_DISK_FULL, FileFault::DiskFull},
        {FileStep::Write, ERROR_NOT_ENOUGH_QUOTA, FileFault::DiskFull},
        {FileStep::CreateNew, ERROR_FILE_EXISTS, FileFault::NameTaken},
        {FileStep::MoveToFree, ERROR_ALREADY_EXISTS, FileFault::NameTaken},
        {FileStep::Write, ERROR_IO_DEVICE, FileFault::Other},
        {FileStep::Read, ERROR_FILE_NOT_FOUND, FileFault::Other},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FaultOfError(c.step, c.error), c.fault) << "step " << int(c.step) << ", error " << c.error;
}

// The same real errors from the real calls, as this system gives them.
TEST_F(FileActionsTest, RealFailuresComeBackWithTheirCause) {
    WindowsFileActions files;
    const std::wstring name = root_ + L"\\a.cfg";
    // Each call here goes to the real Windows functions, so the mapping is checked against the
    // errors this system actually returns.
    EXPECT_EQ(files.WriteNewFile(root_ + L"\\no such folder\\a.cfg", "x"), FileFault::FolderMissing);
    EXPECT_EQ(files.WriteNewFile(name, "first"), FileFault::None);
    EXPECT_EQ(files.WriteNewFile(name, "second"), FileFault::NameTaken);  // never opens what is there
    CreateDirectoryW((root_ + L"\\folder").c_str(), nullptr);
    EXPECT_EQ(files.WriteNewFile(root_ + L"\\folder", "x"), FileFault::NameTaken);
    EXPECT_EQ(test::ReadFileBytes(name), "first");

    EXPECT_EQ(files.WriteNewFile(root_ + L"\\b.cfg", "b"), FileFault::None);
    // MoveToFreeName also refuses a name already taken.
    EXPECT_EQ(files.MoveToFreeName(root_ + L"\\b.cfg", name), FileFault::NameTaken);
    // With a no-share handle open, both reading and replacing report Held. After it closes, the
    // read still finds "first", so the refused replace changed nothing.
    HANDLE held = CreateFileW(name.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr);
    ASSERT_NE(held, INVALID_HANDLE_VALUE);
    Bytes read;
    EXPECT_EQ(files.ReadWholeFile(name, read), FileFault::Held);
    EXPECT_EQ(files.MoveReplacing(root_ + L"\\b.cfg", name), FileFault::Held);
    CloseHandle(held);
    EXPECT_EQ(files.ReadWholeFile(name, read), FileFault::None);
    EXPECT_EQ(read, "first");
}

TEST(FileActionMessageTest, SpecifiedTextsForTheirCasesAndOneBoxOfPlainWordsForEachOtherCause) {
    using ui::FileAction;
    const ui::MessageText running{L"修改失败,是不是你游戏正在运行?", L"失败了"};
    const ui::MessageText folder{L"修改失败,无法把文件写入游戏文件夹,请检查游戏路径是否正确", L"失败了"};
    for (FileAction action : {FileAction::Apply, FileAction::Restore}) {
        EXPECT_EQ(ui::FileActionMessage(action, FileOutcome::GameFileHeld), running);
        EXPECT_EQ(ui::FileActionMessage(action, FileOutcome::FolderMissing), folder);
    }
    EXPECT_EQ(ui::FileActionMessage(FileAction::Apply, FileOutcome::Applied),
              (ui::MessageText{L"修改成功,快进游戏看效果吧", L"Oh ye 成功了"}));
    EXPECT_EQ(ui::FileActionMessage(FileAction::Restore, FileOutcome::Restored)->title, L"Oh ye 成功了");

    // Every other cause has a failure box of its own, not one of the two above.
    std::set<std::wstring_view> texts{running.text, folder.text};
    for (FileOutcome cause :
         {FileOutcome::DiskFull, FileOutcome::ReadOnly, FileOutcome::AccessDenied, FileOutcome::BackupFailed,
          FileOutcome::NoBackup, FileOutcome::BackupUnreadable, FileOutcome::NoTempName}) {
        const auto box = ui::FileActionMessage(FileAction::Apply, cause);
        ASSERT_TRUE(box.has_value());
        EXPECT_EQ(box->title, L"失败了");
        EXPECT_TRUE(texts.insert(box->text).second) << OutcomeName(cause) << " shares its text";
    }
    EXPECT_NE(ui::FileActionMessage(FileAction::Apply, FileOutcome::BackupFailed)->text.find(L"备份"),
              std::wstring_view::npos);
    EXPECT_NE(ui::FileActionMessage(FileAction::Save, FileOutcome::DiskFull),
              ui::FileActionMessage(FileAction::Save, FileOutcome::AccessDenied));
    // All temporary names taken: the box names the first and the last, for either folder.
    for (FileAction action : {FileAction::Apply, FileAction::Save}) {
        const auto box = ui::FileActionMessage(action, FileOutcome::NoTempName);
        ASSERT_TRUE(box.has_value());
        EXPECT_NE(box->text.find(L".~tw1.tmp"), std::wstring_view::npos);
        EXPECT_NE(box->text.find(L".~tw" + std::to_wstring(kTempNameCount) + L".tmp"), std::wstring_view::npos);
    }
    EXPECT_EQ(ui::FileActionMessage(FileAction::Restore, FileOutcome::RemovedProgramFile)->title, L"Oh ye 成功了");
}

// The real box: found on screen by its title, read, and closed by a second thread.
TEST(MessageBoxOnScreen, ShowsTextAndTitleWithOneButtonNoIconAndBlocksTheProgramsWindows) {
    // An unowned window on this same thread. The box must disable it while shown, which the closer
    // thread records.
    HWND other = CreateWindowExW(0, L"STATIC", L"other window", WS_OVERLAPPEDWINDOW, 0, 0, 200, 100, nullptr, nullptr,
                                 nullptr, nullptr);
    ASSERT_NE(other, nullptr);
    const DWORD uiThread = GetCurrentThreadId();
    std::wstring seenTitle, seenText;
    int visibleButtons = 0, shownIcons = 0;
    std::atomic<bool> otherDisabled{false}, found{false};

    // Inform blocks this thread until the box closes, so the box is found, read and closed from a
    // second thread.
    std::thread closer([&] {
        HWND box = nullptr;
        // Polls for up to 200 × 50 ms, about ten seconds.
        for (int i = 0; i < 200 && !box; ++i) {
            box = FindWindowW(L"#32770", L"Oh ye 成功了");
            if (!box) Sleep(50);
        }
        // Posting WM_CLOSE to every window of the UI thread ends Inform, so the join below returns
        // instead of hanging.
        if (!box) {  // never leave the test hanging on a box we could not find
            EnumThreadWindows(
                uiThread,
                [](HWND w, LPARAM) {
                    PostMessageW(w, WM_CLOSE, 0, 0);
                    return TRUE;
                },
                0);
            return;
        }
        found = true;
        // Read while the box is still up, because closing it re-enables the other window.
        otherDisabled = !IsWindowEnabled(other);
        wchar_t buffer[256];
        GetWindowTextW(box, buffer, 256);
        seenTitle = buffer;
        // Walks the box's direct children. Visible buttons are counted, icon statics count only if
        // an icon is set, and any other static with text is taken as the message.
        for (HWND child = GetWindow(box, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
            if (!IsWindowVisible(child)) continue;
            GetClassNameW(child, buffer, 256);
            const std::wstring cls = buffer;
            if (cls == L"Button") ++visibleButtons;
            if (cls != L"Static") continue;
            if ((GetWindowLongW(child, GWL_STYLE) & SS_TYPEMASK) == SS_ICON) {
                if (SendMessageW(child, STM_GETICON, 0, 0)) ++shownIcons;
            } else if (GetWindowTextW(child, buffer, 256) > 0) {
                seenText = buffer;
            }
        }
        // IDOK ends the box, and Inform returns on the UI thread.
        PostMessageW(box, WM_COMMAND, IDOK, 0);
    });
    SystemMessageBoxes().Inform(nullptr, L"修改成功,快进游戏看效果吧", L"Oh ye 成功了");
    // The join orders the closer's writes to the plain strings and counters before the reads
    // below.
    closer.join();
    DestroyWindow(other);

    ASSERT_TRUE(found);
    EXPECT_EQ(seenTitle, L"Oh ye 成功了");
    EXPECT_EQ(seenText, L"修改成功,快进游戏看效果吧");
    EXPECT_EQ(visibleButtons, 1);
    EXPECT_EQ(shownIcons, 0);
    EXPECT_TRUE(otherDisabled);
}

}  // namespace
}  // namespace tw
