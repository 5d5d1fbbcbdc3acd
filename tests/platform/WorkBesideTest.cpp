#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <new>
#include <thread>

#include "platform/render/Model.h"
#include "platform/scenefile/ReadAhead.h"
#include "platform/shell/Engine.h"
#include "platform/ui/detail/Drawing.h"
#include "support/EngineTest.h"

// Memory that runs out on the threads that work beside the frames, as under a limit of the process's memory: each
// ends the game on the main thread, where the program's own handler says why, rather than ending the program at once.

namespace {

const std::thread::id mainThread = std::this_thread::get_id();
/// Allocations still to be refused, on threads other than the main one.
std::atomic<int> refusals = 0;

}  // namespace

// Every allocation by `new` in this program passes here, on its way to the C library's allocator; the forms that
// do not throw too, so that each block is freed by the allocator that made it (the sanitizer's own `new` otherwise).
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    if (std::this_thread::get_id() != mainThread && refusals.load() > 0 && refusals.fetch_sub(1) > 0) return nullptr;
    return std::malloc(size == 0 ? 1 : size);
}

void* operator new(std::size_t size) {
    if (void* block = operator new(size, std::nothrow)) return block;
    throw std::bad_alloc();
}

void operator delete(void* block, const std::nothrow_t&) noexcept {
    std::free(block);
}

void operator delete(void* block) noexcept {
    std::free(block);
}

void operator delete(void* block, std::size_t) noexcept {
    std::free(block);
}

namespace {

using WorkBesideTest = EngineTest;

int ThreadsOfTheProcess() {
    const std::filesystem::directory_iterator threads("/proc/self/task");
    return static_cast<int>(std::distance(begin(threads), end(threads)));
}

// Each way out: the engine's end, which a quit, a signal or an error that unwinds reaches, and the end without a
// display, which does not unwind.
TEST_F(WorkBesideTest, EveryEndWaitsForEveryThreadBesideTheFrames) {
    for (const bool unwinds : {true, false}) {
        const int before = ThreadsOfTheProcess();
        const ui::Drawing badge("Interface/Kit/badge-red.svg");
        ReadAhead::Start({"Scenes", "JSON"});
        Model::Prefetch("World");
        Model::Prefetch("Houses", Model::Turn::InTurn);
        ui::Drawing::RenderAhead([&] { badge.Rendered(10); });
        // Entering a scene frees the last one's reading on a thread.
        WriteResource("Scenes/blank.xml", "<scene/>");
        Enter("blank");
        if (unwinds) engine.reset();
        if (!unwinds) engine->QuitWithoutDisplay();
        EXPECT_LE(ThreadsOfTheProcess(), before) << (unwinds ? "at the engine's end" : "without a display");
        Restart();
    }
}

TEST_F(WorkBesideTest, WhatTheReadingAheadRanOutOfIsThrownByTheNextFrame) {
    refusals = 1;
    ReadAhead::Start({"Scenes"});
    ReadAhead::Finish();
    EXPECT_EQ(refusals, 0);
    EXPECT_THROW(Step(), std::bad_alloc);
    // Once: a frame after it runs as any other.
    EXPECT_NO_THROW(Step());
}

TEST_F(WorkBesideTest, ARenderingAheadThatRanOutIsThrownWhereItIsTaken) {
    const ui::Drawing badge("Interface/Kit/badge-red.svg");
    constexpr float kScale = 10;
    refusals = 1;
    ui::Drawing::RenderAhead([&] { badge.Rendered(kScale); });
    EXPECT_THROW(badge.Rendered(kScale), std::bad_alloc);
    EXPECT_EQ(refusals, 0);
    ui::Drawing::ForgetRenderedAhead();
    EXPECT_TRUE(badge.Rendered(kScale).texture);
}

}  // namespace
