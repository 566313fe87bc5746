/*
 * Walks the reported family names backwards, skipping empty and over-long ones, so A, A, B becomes
 * B, A.
 */
#include "cfg/font_list.h"

#include "cfg/font_size_text.h"

namespace tw {

std::vector<std::string> OrderFontList(const std::vector<std::string>& reported) {
    std::vector<std::string> names;
    const std::string* previous = nullptr;
    for (auto it = reported.rbegin(); it != reported.rend(); ++it) {
        if (it->empty() || it->size() > kMaxFaceNameBytes) continue;
        if (!previous || *it != *previous) names.push_back(*it);
        // Skipped names never reset previous, so A, empty, A keeps one A.
        previous = &*it;
    }
    return names;
}

}  // namespace tw
