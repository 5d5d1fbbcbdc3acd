/*
 * Checks that scratch vectors lent at the same time do not share memory, and that one given back
 * is lent again empty but with its capacity kept.
 */
#include "platform/base/Scratch.h"
#include "support/EngineTest.h"

namespace {

TEST(Scratch, LendsEachCallerAVectorOfItsOwnAndKeepsItsRoom) {
    const int* room = nullptr;
    {
        Scratch<int> outer;
        outer->assign(100, 1);
        room = outer->data();
        Scratch<int> inner;
        EXPECT_TRUE(inner->empty());
        EXPECT_NE(inner->data(), room);
    }
    Scratch<int> again;  // the outer one, given back last, is lent first
    EXPECT_TRUE(again->empty());
    EXPECT_EQ(again->data(), room);
    EXPECT_GE(again->capacity(), 100u);
}

}  // namespace
