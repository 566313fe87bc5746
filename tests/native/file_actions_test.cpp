// The file actions over an in-memory file system, for failures real files cannot
// be made to show on demand: a disk that fills up halfway through a write.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <utility>
#include <vector>

#include "cfg/cfg_text.h"
#include "cfg/file_actions.h"
#include "cfg/harvest.h"
#include "cfg/official_reader.h"

namespace tw {
namespace {

class MemoryFiles : public FileActionsPlatform {
public:
    std::wstring ProgramFolder() override { return L"C:\\Tools"; }
    bool WriteWholeFile(const std::wstring& path, std::string_view bytes) override {
        if (folders.count(path)) return false;
        if (bytes.size() > roomLeft) {  // the disk fills up: part of the file is there
            files[path] = std::string(bytes.substr(0, roomLeft));
            return false;
        }
        files[path] = std::string(bytes);
        return true;
    }
    bool MoveReplacing(const std::wstring& from, const std::wstring& to) override {
        if (!files.count(from) || folders.count(to) || held.count(to)) return false;
        files[to] = std::move(files[from]);
        files.erase(from);
        return true;
    }
    void RemoveFile(const std::wstring& path) override {
        if (!held.count(path)) files.erase(path);
    }
    EntryState Inspect(const std::wstring& path) override {
        if (folders.count(path)) return EntryState::Folder;
        if (readOnly.count(path)) return EntryState::ReadOnlyFile;
        return files.count(path) ? EntryState::File : EntryState::Missing;
    }
    void ShowMessage(std::wstring_view text, std::wstring_view title) override {
        boxes.emplace_back(text, title);
    }

    std::size_t roomLeft = std::size_t(-1);
    std::map<std::wstring, std::string> files;
    std::set<std::wstring> folders, held, readOnly;
    std::vector<std::pair<std::wstring, std::wstring>> boxes;
};

const std::wstring kGame = L"D:\\英雄联盟";
const std::wstring kGameFile = kGame + L"/Game/DATA/CFG/defaults/GamePermanent.cfg";
const std::wstring kSavedFile = L"C:\\Tools/GamePermanent.cfg";

std::string NewFile() {
    SchemeTexts texts;
    HarvestScheme(OfficialReader{}, texts);
    return BuildCfgText(texts);
}

TEST(FileActionsInMemory, DiskFullKeepsTheOldFileAndLeavesNoPartialFile) {
    for (bool apply : {true, false}) {
        SCOPED_TRACE(apply ? "apply" : "save");
        const std::wstring target = apply ? kGameFile : kSavedFile;
        MemoryFiles fs;
        fs.files[target] = "old";
        fs.roomLeft = 100;
        SchemeTexts texts;
        if (apply) ApplySchemeToGame(OfficialReader{}, texts, kGame, fs);
        else SaveSchemeFile(OfficialReader{}, texts, fs);

        EXPECT_EQ(fs.files, (std::map<std::wstring, std::string>{{target, "old"}}));
        const std::wstring_view text = apply ? kGameWriteFailedText : kSaveFailedText;
        EXPECT_EQ(fs.boxes, (std::vector<std::pair<std::wstring, std::wstring>>{{std::wstring(text), L"失败了"}}));
    }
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
        SchemeTexts texts;
        ApplySchemeToGame(OfficialReader{}, texts, c.box, fs);
        EXPECT_EQ(fs.files, (std::map<std::wstring, std::string>{{c.target, NewFile()}}));
        EXPECT_EQ(fs.boxes, (std::vector<std::pair<std::wstring, std::wstring>>{
                                {L"修改成功,快进游戏看效果吧", L"Oh ye 成功了"}}));
    }
    MemoryFiles fs;
    SchemeTexts texts;
    SaveSchemeFile(OfficialReader{}, texts, fs);
    EXPECT_EQ(fs.files, (std::map<std::wstring, std::string>{{kSavedFile, NewFile()}}));
    EXPECT_TRUE(fs.boxes.empty());
}

}  // namespace
}  // namespace tw
