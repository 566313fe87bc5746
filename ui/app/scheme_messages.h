#pragma once
// The words of the boxes shown after a scheme file was opened.

#include <optional>
#include <string>

#include "cfg/cfg_reader.h"
#include "platform/file_read.h"
#include "platform/message_box.h"

namespace tw::ui {

struct SchemeMessage {
    std::wstring text;
    std::wstring title;
    BoxIcon icon;
};

// The file could not be read, or is no scheme: names the file and the reason; the
// pages stay as they were.
SchemeMessage RefusedMessage(const std::wstring& path, FileReadFailure failure);
SchemeMessage RefusedMessage(const std::wstring& path, CfgRefusal refusal);

// After a read that was not refused: how many of the 192 values were read and the
// first keys that were missing or not understood; nothing when every value was read.
std::optional<SchemeMessage> ReadMessage(const std::wstring& path, const CfgReading& reading);

// The box after `path` was opened from a drop of several files, `notOpened` of them left
// unread: only one scheme opens at a time. Added to the box of the read, if there is one.
SchemeMessage WithOthersNotOpened(std::optional<SchemeMessage> box, const std::wstring& path, std::size_t notOpened);

}  // namespace tw::ui
