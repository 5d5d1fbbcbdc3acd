/*
 * Compares the stable sort and stable partition with the standard library's on the same shuffled
 * entries, at sizes from none to 257, and checks how scratch vectors are lent and reused. Each
 * entry has a serial number that the ordering ignores but equality compares, so equal keys that
 * change places make a test fail.
 */
#include <random>

#include "platform/base/Scratch.h"
#include "platform/base/Sorting.h"
#include "support/EngineTest.h"

namespace {

struct Entry {
    int key = 0;
    int serial = 0;
    bool operator==(const Entry&) const = default;
};

/// Many equal keys, so that the order of equals shows.
std::vector<Entry> Shuffled(std::size_t count, unsigned seed) {
    std::mt19937 random(seed);
    std::vector<Entry> entries;
    for (int serial = 0; serial < static_cast<int>(count); ++serial) entries.push_back({int(random() % 7), serial});
    return entries;
}

TEST(Sorting, GivesTheStandardLibrarysStableOrderAtEverySize) {
    const auto less = [](const Entry& a, const Entry& b) { return a.key < b.key; };
    const auto even = [](const Entry& entry) { return entry.key % 2 == 0; };
    // One buffer serves every round, so what an earlier size left in it must not affect a later
    // result.
    std::vector<Entry> buffer;
    for (const std::size_t count : {0, 1, 2, 3, 8, 13, 100, 257}) {
        // The copy is made before sorting, so both start from the same order.
        std::vector<Entry> sorted = Shuffled(count, count), expected = sorted;
        StableSort(std::span(sorted), buffer, less);
        std::ranges::stable_sort(expected, less);
        EXPECT_EQ(sorted, expected) << count;

        std::vector<Entry> parted = Shuffled(count, count + 1), expectedParts = parted;
        const auto split = StablePartition(std::span(parted), buffer, even);
        const auto expectedSplit = std::ranges::stable_partition(expectedParts, even).begin();
        EXPECT_EQ(parted, expectedParts) << count;
        // The split points belong to different sequences, so they are compared as distances from
        // each beginning.
        EXPECT_EQ(split - std::span(parted).begin(), expectedSplit - expectedParts.begin()) << count;
    }
}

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
