// What stands in the game folder besides the game's file: symbolic links made by the
// host's ln -s at the .bak name and at the temporary names, and an empty .bak. The apply
// and the restore never delete or write what a link points at, and never trust an
// empty .bak as the original.
#include <gtest/gtest.h>
#include <windows.h>

#include <string>
#include <vector>

#include "cfg/cfg_text.h"
#include "cfg/file_actions.h"
#include "cfg/harvest.h"
#include "cfg/official_page_values.h"
#include "platform/windows_file_actions.h"
#include "platform/wine.h"
#include "tests/win/file_bytes.h"
#include "tests/win/host_link.h"
#include "tests/win/temp_folder.h"

namespace tw::test {
namespace {

const std::string kOldBytes = "[General]\r\nthe game's own settings\r\n";
const std::string kDocument = "a player's document, not the game's";
// Begins as the program's own files do: a stale temporary of that content would be removed.
const std::string kLooksLikeOurs = std::string(kCfgTextStart) + "a player's copy of a scheme";

class OddFilesTest : public testing::Test {
protected:
    void SetUp() override {
        target_ = folder_.Write(L"game\\Game\\DATA\\CFG\\defaults\\GamePermanent.cfg", kOldBytes);
        backup_ = target_ + L".bak";
        marker_ = target_ + L".tintwright-no-original";
        game_ = folder_.Path() + L"\\game";
    }
    void TearDown() override { RemoveHostTree(folder_.Path()); }
    // A document outside the game folder and a link to it at `name`.
    std::wstring LinkToDocument(const std::wstring& name, const std::string& bytes, const std::wstring& document) {
        const std::wstring path = folder_.Write(document, bytes);
        if (!MakeHostLink(path, name)) ADD_FAILURE() << "no link made at " << testing::PrintToString(name);
        return path;
    }
    FileOutcome Apply() {
        SchemeTexts texts;
        return ApplySchemeToGame(OfficialPageValues{}, texts, game_, files_);
    }
    std::string Applied() {
        SchemeTexts texts;
        HarvestScheme(OfficialPageValues{}, texts);
        return BuildCfgText(texts);
    }

    TempFolder folder_{L"tw_odd_files"};
    WindowsFileActions files_;
    std::wstring game_, target_, backup_, marker_;
};

TEST_F(OddFilesTest, ALinkAtTheBakNameRefusesTheApplyAndIsNeverRestoredFrom) {
    if (!RunningUnderWine()) GTEST_SKIP() << "links are made with the host's ln -s";
    const std::wstring document = LinkToDocument(backup_, kDocument, L"documents\\notes.txt");
    EXPECT_EQ(files_.Inspect(backup_), EntryState::Other);
    EXPECT_EQ(Apply(), FileOutcome::BackupFailed);
    EXPECT_EQ(ReadFileBytes(target_), kOldBytes);
    EXPECT_EQ(GameOriginalOf(game_, files_), GameOriginal::NotRecorded);
    EXPECT_EQ(RestoreGameOriginal(game_, files_), FileOutcome::NoBackup);
    EXPECT_EQ(ReadFileBytes(target_), kOldBytes);
    EXPECT_EQ(ReadFileBytes(document), kDocument);
    EXPECT_TRUE(EntryListed(backup_)) << "the link stays";

    // Where the game has no file either: refused all the same, nothing written anywhere.
    DeleteFileW(target_.c_str());
    EXPECT_EQ(Apply(), FileOutcome::BackupFailed);
    EXPECT_FALSE(EntryListed(target_));
    EXPECT_FALSE(EntryListed(marker_));
    EXPECT_EQ(ReadFileBytes(document), kDocument);
}

// Under Wine a link to nothing is no entry at all for the attributes and the listing,
// and a rename onto it replaces the link; on Windows it shows as a reparse point and the
// apply is refused. Either way nothing is ever written where it points.
TEST_F(OddFilesTest, ALinkToNothingAtTheBakNameLeavesNothingWrittenThroughIt) {
    if (!RunningUnderWine()) GTEST_SKIP() << "links are made with the host's ln -s";
    const std::wstring nowhere = folder_.Write(L"documents\\not there.txt", "x");
    ASSERT_TRUE(MakeHostLink(nowhere, backup_));
    DeleteFileW(nowhere.c_str());  // a regular file: the link now points at nothing
    ASSERT_FALSE(EntryListed(nowhere));
    EXPECT_EQ(Apply(), FileOutcome::Applied);
    EXPECT_FALSE(EntryListed(nowhere)) << "nothing was written through the link";
    EXPECT_EQ(ReadFileBytes(target_), Applied());
    EXPECT_EQ(ReadFileBytes(backup_), kOldBytes) << "the link gave way to a real copy";
    EXPECT_EQ(files_.Inspect(backup_), EntryState::File);
}

TEST_F(OddFilesTest, LinksAtTemporaryNamesAreSkippedAndLeftAlone) {
    if (!RunningUnderWine()) GTEST_SKIP() << "links are made with the host's ln -s";
    struct Link {
        std::wstring name, document;
    };
    const std::vector<Link> links = {
        {TempFileName(target_, 1), L"documents\\a.cfg"},
        {TempFileName(target_, 2), L"documents\\b.cfg"},
        {TempFileName(backup_, 1), L"documents\\c.cfg"},
        {target_ + std::wstring(kOldTempSuffix), L"documents\\d.cfg"},
    };
    std::vector<std::wstring> documents;
    for (const Link& link : links) documents.push_back(LinkToDocument(link.name, kLooksLikeOurs, link.document));

    EXPECT_EQ(Apply(), FileOutcome::Applied);
    EXPECT_EQ(ReadFileBytes(target_), Applied());
    EXPECT_EQ(ReadFileBytes(backup_), kOldBytes);
    EXPECT_EQ(files_.Inspect(backup_), EntryState::File);
    EXPECT_EQ(RestoreGameOriginal(game_, files_), FileOutcome::Restored);
    EXPECT_EQ(ReadFileBytes(target_), kOldBytes);
    for (std::size_t i = 0; i < links.size(); ++i) {
        SCOPED_TRACE(testing::PrintToString(links[i].name));
        EXPECT_EQ(ReadFileBytes(documents[i]), kLooksLikeOurs) << "the link's target is untouched";
        EXPECT_TRUE(EntryListed(links[i].name)) << "the link stays";
    }
}

TEST_F(OddFilesTest, AnEmptyBakIsReplacedByARealCopyAndNeverRestoredFrom) {
    folder_.Write(L"game\\Game\\DATA\\CFG\\defaults\\GamePermanent.cfg.bak", "");
    EXPECT_EQ(GameOriginalOf(game_, files_), GameOriginal::NotRecorded);
    EXPECT_EQ(RestoreGameOriginal(game_, files_), FileOutcome::NoBackup);
    EXPECT_EQ(ReadFileBytes(target_), kOldBytes) << "never emptied from an empty .bak";

    EXPECT_EQ(Apply(), FileOutcome::Applied);
    EXPECT_EQ(ReadFileBytes(backup_), kOldBytes);
    EXPECT_FALSE(EntryListed(marker_));
    EXPECT_EQ(RestoreGameOriginal(game_, files_), FileOutcome::Restored);
    EXPECT_EQ(ReadFileBytes(target_), kOldBytes);
}

TEST_F(OddFilesTest, AnEmptyBakBesideAnEmptyGameFileCountsAsNoOriginal) {
    folder_.Write(L"game\\Game\\DATA\\CFG\\defaults\\GamePermanent.cfg.bak", "");
    folder_.Write(L"game\\Game\\DATA\\CFG\\defaults\\GamePermanent.cfg", "");
    EXPECT_EQ(Apply(), FileOutcome::Applied);
    EXPECT_EQ(Apply(), FileOutcome::Applied);
    EXPECT_EQ(ReadFileBytes(backup_), "") << "never a copy of the program's own file";
    EXPECT_EQ(GameOriginalOf(game_, files_), GameOriginal::NoFileBefore);
    EXPECT_EQ(RestoreGameOriginal(game_, files_), FileOutcome::RemovedProgramFile);
    EXPECT_FALSE(EntryListed(target_));
    EXPECT_FALSE(EntryListed(marker_));
    EXPECT_EQ(ReadFileBytes(backup_), "") << "left as it was found";
}

// Folders at every temporary name: the box gives that cause, not a wrong game path.
TEST_F(OddFilesTest, EveryTemporaryNameTakenIsACauseOfItsOwn) {
    for (int n = 1; n <= kTempNameCount; ++n) CreateDirectoryW(TempFileName(target_, n).c_str(), nullptr);
    EXPECT_EQ(Apply(), FileOutcome::NoTempName);
    EXPECT_EQ(ReadFileBytes(target_), kOldBytes);
    EXPECT_EQ(ReadFileBytes(backup_), kOldBytes) << "the original is kept all the same";
    RemoveDirectoryW(TempFileName(target_, 7).c_str());
    EXPECT_EQ(Apply(), FileOutcome::Applied);
    EXPECT_EQ(ReadFileBytes(target_), Applied());
}

// Only a regular file at exactly its name counts; a folder, a device and a file reached
// through an odd spelling of the path are told apart as they should be.
TEST_F(OddFilesTest, InspectTellsRegularFilesFromEverythingElse) {
    EXPECT_EQ(files_.Inspect(target_), EntryState::File);
    std::wstring forward = target_;
    for (wchar_t& c : forward)
        if (c == L'\\') c = L'/';
    EXPECT_EQ(files_.Inspect(forward), EntryState::File);
    EXPECT_EQ(files_.Inspect(game_ + L"\\Game\\..\\Game\\DATA\\CFG\\defaults\\gamepermanent.CFG"), EntryState::File);
    EXPECT_EQ(files_.Inspect(game_), EntryState::Folder);
    EXPECT_EQ(files_.Inspect(backup_), EntryState::Missing);
    SetFileAttributesW(target_.c_str(), FILE_ATTRIBUTE_READONLY);
    EXPECT_EQ(files_.Inspect(target_), EntryState::ReadOnlyFile);
    SetFileAttributesW(target_.c_str(), FILE_ATTRIBUTE_NORMAL);
    HANDLE held = CreateFileW(target_.c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_EXISTING, 0, nullptr);
    EXPECT_EQ(files_.Inspect(target_), EntryState::File) << "held without sharing, as the game holds it";
    CloseHandle(held);
    if (RunningUnderWine()) {
        const std::wstring link = folder_.Path() + L"\\link.cfg";
        ASSERT_TRUE(MakeHostLink(target_, link));
        EXPECT_EQ(files_.Inspect(link), EntryState::Other);
        const std::wstring sibling = target_ + L".sibling";
        ASSERT_TRUE(MakeHostLink(target_, sibling));
        EXPECT_EQ(files_.Inspect(sibling), EntryState::Other) << "a link to a file in the same folder";
    }
}

}  // namespace
}  // namespace tw::test
