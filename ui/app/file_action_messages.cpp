/*
 * Maps a file action and its outcome to a message box's text and title, and builds the save-as
 * failure and restore questions around a shown path. A temporary-name shortage is reported first
 * for every action. Saves then get only a disk-full or a general line. Apply and restore share one
 * set of success checks and one failure table, with the game-folder line as the fallback.
 */
#include "ui/app/file_action_messages.h"

#include "ui/app/shown_path.h"

namespace tw::ui {
namespace {

constexpr std::wstring_view kApplied = L"修改成功,快进游戏看效果吧";
constexpr std::wstring_view kRestored = L"还原成功,游戏原来的GamePermanent.cfg已经放回去了";
constexpr std::wstring_view kRemovedProgramFile =
    L"还原成功,本软件写入的GamePermanent.cfg已经删除,游戏文件夹和本软件第一次修改之前一样了";
constexpr std::wstring_view kGameRunning = L"修改失败,是不是你游戏正在运行?";
constexpr std::wstring_view kGameFolder = L"修改失败,无法把文件写入游戏文件夹,请检查游戏路径是否正确";
constexpr std::wstring_view kGameDiskFull = L"修改失败,游戏所在的磁盘已满,请先清理出一些空间再试";
constexpr std::wstring_view kGameReadOnly = L"修改失败,游戏的GamePermanent.cfg是只读文件,请先去掉它的只读属性再试";
constexpr std::wstring_view kGameNoRights = L"修改失败,没有写入游戏文件夹的权限,请以管理员身份运行本软件再试";
constexpr std::wstring_view kBackupFailed = L"修改失败,无法备份游戏原来的GamePermanent.cfg,游戏文件没有改动";
constexpr std::wstring_view kNoBackup = L"还原失败,游戏文件夹里没有原文件的备份GamePermanent.cfg.bak";
constexpr std::wstring_view kBackupUnreadable = L"还原失败,无法读取原文件的备份GamePermanent.cfg.bak";
constexpr std::wstring_view kSaveFailed = L"生成失败,无法把GamePermanent.cfg写入软件所在文件夹,请检查该文件夹能否写入";
constexpr std::wstring_view kSaveDiskFull = L"生成失败,软件所在的磁盘已满,请先清理出一些空间再试";

// Names the first and the last temporary name, so the words follow the count.
std::wstring_view TempNamesTaken(FileAction action) {
    // Built once on first call, with the last name numbered from kTempNameCount so the wording
    // follows the count.
    static const std::wstring names = L"GamePermanent.cfg.~tw1.tmp到GamePermanent.cfg.~tw" +
                                      std::to_wstring(kTempNameCount) +
                                      L".tmp这些临时文件名都已被占用,请删除这些文件或文件夹再试";
    static const std::wstring game = L"修改失败,游戏文件夹里" + names;
    static const std::wstring save = L"生成失败,软件所在文件夹里" + names;
    // Apply and Restore both get the game-folder wording; only Save gets the program-folder one.
    return action == FileAction::Save ? save : game;
}

struct Row {
    FileOutcome outcome;
    std::wstring_view text;
};

// Apply and restore write the same file the same way, so they fail in the same words.
constexpr Row kGameFileFailures[] = {
    {FileOutcome::GameFileHeld, kGameRunning},  {FileOutcome::FolderMissing, kGameFolder},
    {FileOutcome::DiskFull, kGameDiskFull},     {FileOutcome::ReadOnly, kGameReadOnly},
    {FileOutcome::AccessDenied, kGameNoRights}, {FileOutcome::BackupFailed, kBackupFailed},
    {FileOutcome::NoBackup, kNoBackup},         {FileOutcome::BackupUnreadable, kBackupUnreadable},
    {FileOutcome::WriteFailed, kGameFolder},
};

// Why a save-as failed, as the line below the file's name says it.
constexpr Row kSaveAsCauses[] = {
    {FileOutcome::ReadOnly, L"这个文件是只读文件,请先去掉它的只读属性,或换一个文件名。"},
    {FileOutcome::NameIsFolder, L"这个名称已被一个文件夹占用,请换一个文件名。"},
    {FileOutcome::FolderMissing, L"文件所在的文件夹不存在。"},
    {FileOutcome::DiskFull, L"磁盘已满,请先清理出一些空间再试。"},
    {FileOutcome::AccessDenied, L"没有写入这个文件夹的权限。"},
    {FileOutcome::GameFileHeld, L"这个文件正被其他程序使用,请关闭那个程序后再试。"},
};
// The cause for any outcome without a row in kSaveAsCauses.
constexpr std::wstring_view kSaveAsOtherCause = L"写入文件时出错。";

}  // namespace

std::optional<MessageText> FileActionMessage(FileAction action, FileOutcome outcome) {
    // Checked before the action branches, so even a save names the taken temporary names.
    if (outcome == FileOutcome::NoTempName) return MessageText{TempNamesTaken(action), kFailureTitle};
    if (action == FileAction::Save) {
        // A successful save shows no box at all.
        if (outcome == FileOutcome::Saved) return std::nullopt;
        return MessageText{outcome == FileOutcome::DiskFull ? kSaveDiskFull : kSaveFailed, kFailureTitle};
    }
    if (outcome == FileOutcome::Applied) return MessageText{kApplied, kSuccessTitle};
    if (outcome == FileOutcome::Restored) return MessageText{kRestored, kSuccessTitle};
    if (outcome == FileOutcome::RemovedProgramFile) return MessageText{kRemovedProgramFile, kSuccessTitle};
    // The first matching row wins; WriteFailed and every unlisted outcome both end on kGameFolder.
    for (const Row& row : kGameFileFailures)
        if (row.outcome == outcome) return MessageText{row.text, kFailureTitle};
    return MessageText{kGameFolder, kFailureTitle};
}

std::wstring SaveAsFailure(std::wstring_view path, FileOutcome outcome) {
    std::wstring_view cause = kSaveAsOtherCause;
    // An outcome with no row, such as NoBackup, keeps the general cause.
    for (const Row& row : kSaveAsCauses)
        if (row.outcome == outcome) cause = row.text;
    // The path goes through ShownPath and sits between blank lines, with the cause last.
    return L"方案没有保存到这个文件:\n\n" + ShownPath(path) + L"\n\n" + std::wstring(cause);
}

std::wstring RestoreQuestion(std::wstring_view gameCfgPath) {
    return L"要把游戏的这个文件还原成本软件第一次修改它之前的样子吗?\n\n" + ShownPath(gameCfgPath) +
           L"\n\n原来的内容保存在同一文件夹的GamePermanent.cfg.bak里。";
}

std::wstring RemoveProgramFileQuestion(std::wstring_view gameCfgPath) {
    return L"本软件第一次修改之前,游戏文件夹里没有这个文件,它是本软件写入的:\n\n" + ShownPath(gameCfgPath) +
           L"\n\n要删除它吗?删除后游戏文件夹和本软件第一次修改之前一样。";
}

}  // namespace tw::ui
