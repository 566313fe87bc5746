#include "cfg/file_actions.h"

#include "cfg/cfg_text.h"
#include "cfg/harvest.h"

namespace tw {
namespace {

enum class WriteOutcome { Done, NotWritten, NotReplaced };

// Writes the whole text beside `target` and swaps it in; the old file changes
// only by that one replace, and no temporary file outlives a failure.
WriteOutcome WriteByReplace(const std::wstring& target, const Bytes& text, FileActionsPlatform& platform) {
    const std::wstring temp = target + std::wstring(kTempSuffix);
    if (!platform.WriteWholeFile(temp, text)) {
        platform.RemoveFile(temp);
        return WriteOutcome::NotWritten;
    }
    if (!platform.MoveReplacing(temp, target)) {
        platform.RemoveFile(temp);
        return WriteOutcome::NotReplaced;
    }
    return WriteOutcome::Done;
}

// A folder or a read-only file at the target must not be replaced. The replace
// would refuse a folder anyway; a read-only file is refused on Windows but not
// under Wine, so both are caught here alike.
bool Replaceable(const std::wstring& target, FileActionsPlatform& platform) {
    const EntryState state = platform.Inspect(target);
    return state == EntryState::Missing || state == EntryState::File;
}

}  // namespace

void SaveSchemeFile(const ControlReader& controls, SchemeTexts& texts, FileActionsPlatform& platform) {
    HarvestScheme(controls, texts);
    const std::wstring target = platform.ProgramFolder() + L"/" + std::wstring(kCfgFileName);
    const Bytes text = BuildCfgText(texts);
    if (!Replaceable(target, platform) || WriteByReplace(target, text, platform) != WriteOutcome::Done)
        platform.ShowMessage(kSaveFailedText, kFailureTitle);
}

void ApplySchemeToGame(const ControlReader& controls, SchemeTexts& texts, std::wstring_view gamePathBoxText,
                       FileActionsPlatform& platform) {
    const std::wstring target = std::wstring(gamePathBoxText) + std::wstring(kGameCfgSuffix);
    if (!Replaceable(target, platform)) {
        platform.ShowMessage(kGameRunningText, kFailureTitle);
        return;
    }
    HarvestScheme(controls, texts);
    switch (WriteByReplace(target, BuildCfgText(texts), platform)) {
    case WriteOutcome::Done: platform.ShowMessage(kAppliedText, kAppliedTitle); break;
    case WriteOutcome::NotWritten: platform.ShowMessage(kGameWriteFailedText, kFailureTitle); break;
    case WriteOutcome::NotReplaced: platform.ShowMessage(kGameRunningText, kFailureTitle); break;
    }
}

}  // namespace tw
