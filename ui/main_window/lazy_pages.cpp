#include "ui/main_window/lazy_pages.h"

#include <span>
#include <utility>

#include "cfg/official_page_values.h"
#include "platform/startup_timeline.h"
#include "ui/main_window/font_lists.h"

namespace tw::ui {

LazyPages::LazyPages(const ControlDirectory& controls, CreatePage create, WritePage write)
    : controls_(controls), create_(std::move(create)), write_(std::move(write)) {}

bool LazyPages::Built(int page) const { return page >= 1 && page <= kPageCount && built_[std::size_t(page)]; }

void LazyPages::Ensure(int page) {
    if (page < 1 || page > kPageCount || built_[std::size_t(page)]) return;
    built_[std::size_t(page)] = true;
    ++builtCount_;
    create_(page);
    if (unbuiltPagesOfficial_) write_(page, OfficialPageValues{});
    if (!pendingFonts_.empty()) {
        const HWND box = controls_.FieldControl(page, StyleField::FontName);
        ui::AddFontNames(std::span<const HWND>(&box, 1), pendingFonts_);
    }
    if (AllBuilt()) std::vector<std::string>().swap(pendingFonts_);
}

void LazyPages::EnsureAll() {
    for (int page = 1; page <= kPageCount; ++page) Ensure(page);
}

void LazyPages::PutOfficialValues() {
    for (int page = 1; page <= kPageCount; ++page)
        if (Built(page)) write_(page, OfficialPageValues{});
    unbuiltPagesOfficial_ = true;
}

void LazyPages::AddFontNames(std::vector<std::string> names) {
    std::vector<HWND> boxes;
    for (int page = 1; page <= kPageCount; ++page) boxes.push_back(controls_.FieldControl(page, StyleField::FontName));
    ui::AddFontNames(boxes, names);
    if (!AllBuilt()) pendingFonts_.insert(pendingFonts_.end(), names.begin(), names.end());
}

void LazyPages::BuildWhenIdle(HWND window) { PostMessageW(window, kBuildNextMessage, 0, 0); }

bool LazyPages::OnMessage(HWND window, UINT msg, WPARAM wp) {
    if (msg == kBuildNextMessage) {
        BuildNextWhenIdle(window);
        return true;
    }
    if (msg == WM_TIMER && wp == kBuildLaterTimer) {
        KillTimer(window, kBuildLaterTimer);
        PostMessageW(window, kBuildNextMessage, 0, 0);
        return true;
    }
    return false;
}

// One page per turn of the message loop, and only while nothing waits. A message sent from
// another thread is answered as soon as the loop looks at the queue again, so the next turn is
// simply posted; input and painting come after posted messages, so while they wait the next
// turn waits for a timer, which comes after both.
void LazyPages::BuildNextWhenIdle(HWND window) {
    int next = 1;
    while (next <= kPageCount && built_[std::size_t(next)]) ++next;
    if (next > kPageCount) return;
    // Windows names what is in the queue now in the low word; Wine names a key that waits
    // there only in the high word, among what arrived since the last look. Either will do.
    const DWORD status = GetQueueStatus(QS_INPUT | QS_PAINT | QS_SENDMESSAGE);
    const DWORD waiting = LOWORD(status) | HIWORD(status);
    if (waiting & (QS_INPUT | QS_PAINT)) {
        SetTimer(window, kBuildLaterTimer, USER_TIMER_MINIMUM, nullptr);
        return;
    }
    if (!(waiting & QS_SENDMESSAGE)) {
        Ensure(next);
        MarkStartupPhase("idle: page", next);
    }
    if (!AllBuilt()) PostMessageW(window, kBuildNextMessage, 0, 0);
}

}  // namespace tw::ui
