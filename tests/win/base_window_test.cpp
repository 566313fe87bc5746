// The one window base: state bound on creation, found only through windows of its own
// class, freed (or let go, when the creator owns it) with the window.
#include <gtest/gtest.h>
#include <windows.h>

#include "ui/widgets/base_window.h"
#include "ui/widgets/window_subclass.h"

namespace tw::ui {
namespace {

// The test executable's own module serves both to register the probe classes and to create their
// windows.
HINSTANCE Instance() { return GetModuleHandleW(nullptr); }

// The state object is built by the base from the CREATESTRUCTW passed at creation. The alive
// counter shows exactly when the base constructs and deletes it.
struct OwnedProbe : BaseWindow<OwnedProbe> {
    static constexpr const wchar_t* kClassName = L"TwBaseWindowOwnedProbe";
    static inline int alive = 0;
    explicit OwnedProbe(const CREATESTRUCTW& create) : param(create.lpCreateParams) { ++alive; }
    ~OwnedProbe() { --alive; }
    LRESULT HandleMessage(UINT msg, WPARAM wp, LPARAM lp) {
        // Answering WM_USER with its own address lets a test confirm that messages reach the same
        // object that From returns.
        if (msg == WM_USER) return LRESULT(this);
        return Default(msg, wp, lp);
    }
    void* param;
};

// With the caller as owner, the window only points at a HeldProbe passed in as the create
// parameter and never deletes it.
struct HeldProbe : BaseWindow<HeldProbe, StateOwner::Caller> {
    static constexpr const wchar_t* kClassName = L"TwBaseWindowHeldProbe";
    LRESULT HandleMessage(UINT msg, WPARAM wp, LPARAM lp) {
        // This is recorded so the test can see that the held state still received the window's
        // final message before being let go.
        if (msg == WM_NCDESTROY) sawLastMessage = true;
        return Default(msg, wp, lp);
    }
    bool sawLastMessage = false;
};

// Unlike the two probes above, this state is attached to a control that already exists, through
// Attach, rather than made by a registered class.
struct SubclassProbe : WindowSubclass<SubclassProbe> {
    static inline int alive = 0;
    SubclassProbe() { ++alive; }
    ~SubclassProbe() { --alive; }
    LRESULT HandleMessage(UINT msg, WPARAM wp, LPARAM lp) {
        // Returning 7 makes the reply tell-tale: it can only come from this handler, not from the
        // control's default processing.
        if (msg == WM_USER) return 7;
        return Default(msg, wp, lp);
    }
};

// Message-only windows: no display work, so they come and go quickly.
HWND Make(const wchar_t* cls, void* param) {
    // The HWND_MESSAGE parent makes a message-only window. The last argument reaches the class as
    // lpCreateParams.
    return CreateWindowExW(0, cls, L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, Instance(), param);
}

TEST(BaseWindow, TheWindowMakesItsStateAndDeletesItWithTheWindow) {
    ASSERT_TRUE(OwnedProbe::Register(Instance()));
    // Registering the same class a second time must still report success.
    ASSERT_TRUE(OwnedProbe::Register(Instance()));  // once registered, asking again is fine
    int marker = 0;
    // The first window carries a pointer in its create parameter and the second carries null. Both
    // must still get a state object, which makes alive reach 2.
    HWND a = Make(OwnedProbe::kClassName, &marker);
    HWND b = Make(OwnedProbe::kClassName, nullptr);
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(OwnedProbe::alive, 2);
    OwnedProbe* state = OwnedProbe::From(a);
    ASSERT_NE(state, nullptr);
    EXPECT_NE(state, OwnedProbe::From(b));
    // The constructor stored lpCreateParams, so this proves the create parameter reached the right
    // window's state.
    EXPECT_EQ(state->param, &marker);
    EXPECT_EQ(state->Hwnd(), a);
    EXPECT_EQ(SendMessageW(a, WM_USER, 0, 0), LRESULT(state));
    DestroyWindow(a);
    EXPECT_EQ(OwnedProbe::alive, 1);
    // Once the window is destroyed, its old handle no longer leads to any state.
    EXPECT_EQ(OwnedProbe::From(a), nullptr);
    DestroyWindow(b);
    EXPECT_EQ(OwnedProbe::alive, 0);
}

TEST(BaseWindow, StateHandedInStaysTheCreatorsAndIsLetGo) {
    ASSERT_TRUE(HeldProbe::Register(Instance()));
    HeldProbe held;
    // The stack object itself is passed as the create parameter, so it outlives the window and
    // stays the test's to free.
    HWND hwnd = Make(HeldProbe::kClassName, &held);
    ASSERT_NE(hwnd, nullptr);
    EXPECT_EQ(held.Hwnd(), hwnd);
    EXPECT_EQ(HeldProbe::From(hwnd), &held);
    DestroyWindow(hwnd);
    EXPECT_TRUE(held.sawLastMessage);
    // After destruction the base has cleared the held object's handle instead of deleting the
    // object.
    EXPECT_EQ(held.Hwnd(), nullptr);
}

TEST(BaseWindow, OtherWindowsHaveNoStateOfTheClass) {
    ASSERT_TRUE(OwnedProbe::Register(Instance()));
    ASSERT_TRUE(HeldProbe::Register(Instance()));
    HeldProbe held;
    HWND other = Make(HeldProbe::kClassName, &held);
    // A system STATIC window has no probe state at all; a window of a different probe class is
    // another case that must give null.
    HWND plain = Make(L"STATIC", nullptr);
    EXPECT_EQ(OwnedProbe::From(other), nullptr);
    EXPECT_EQ(OwnedProbe::From(plain), nullptr);
    // A null handle is answered with null rather than being looked up.
    EXPECT_EQ(OwnedProbe::From(nullptr), nullptr);
    DestroyWindow(other);
    DestroyWindow(plain);
}

TEST(WindowSubclass, StateLivesAsLongAsTheControl) {
    HWND plain = Make(L"STATIC", nullptr);
    HWND other = Make(L"STATIC", nullptr);
    // Attach creates the state for an existing STATIC control. The counter then shows the state is
    // freed when that control is destroyed.
    SubclassProbe* state = SubclassProbe::Attach(plain);
    ASSERT_NE(state, nullptr);
    EXPECT_EQ(SubclassProbe::alive, 1);
    EXPECT_EQ(SubclassProbe::From(plain), state);
    // Only the control that was attached has state; a second STATIC of the same class has none.
    EXPECT_EQ(SubclassProbe::From(other), nullptr);
    EXPECT_EQ(SendMessageW(plain, WM_USER, 0, 0), 7);
    DestroyWindow(plain);
    EXPECT_EQ(SubclassProbe::alive, 0);
    DestroyWindow(other);
}

}  // namespace
}  // namespace tw::ui
