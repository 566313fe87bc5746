#pragma once
// Whether the file at a name is that entry itself, and not a link to one elsewhere.

#include <string>

namespace tw {

enum class NameCheck {
    Itself,     // the name's own entry: no symbolic link or junction on its last step
    Elsewhere,  // opening the name reaches another file: a link, whatever it points at
    Unknown,    // it could not be opened, or the file system gave no final path
};

// Opens the entry and compares GetFinalPathNameByHandleW with the final path of its
// folder joined with its own name. The folder's own final path is taken, not the name
// as typed, so a game folder reached through a junction, a substituted drive or a
// mapped share still counts as itself; only a link at the last step does not.
NameCheck CheckOwnName(const std::wstring& path);

}  // namespace tw
