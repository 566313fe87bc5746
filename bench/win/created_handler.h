#pragma once
// A main-window handler for the benchmarks: runs one function in the created event and
// ignores every other request.

#include <utility>

#include "tests/win/quiet_handler.h"

template <class Fn>
class CreatedHandler final : public tw::test::QuietHandler {
public:
    explicit CreatedHandler(Fn onCreated) : onCreated_(std::move(onCreated)) {}
    void OnCreated(tw::ui::MainWindow& window) override { onCreated_(window); }

private:
    Fn onCreated_;
};
