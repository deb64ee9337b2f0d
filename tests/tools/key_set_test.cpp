// The flat set of position keys the players' searches keep: it tells a key met before from
// a new one as a standard set does, through its growth, for the key of a free slot too,
// and a copy goes its own way.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <limits>
#include <unordered_set>
#include <vector>

#include "tools/kel_table/key_set.h"

namespace kel::testing {
namespace {

// Keys as the players make them (hashes), keys that differ in their high bits only, and
// the small keys that a free slot and its neighbours might be taken for.
std::vector<std::size_t> SampleKeys() {
    std::vector<std::size_t> keys;
    std::uint64_t x = 88172645463325252ULL; // a fixed sequence, the same every run
    for (int i = 0; i < 5000; ++i) {
        x ^= x << 13;
        x ^= x >> 7;
        x ^= x << 17;
        keys.push_back(static_cast<std::size_t>(x));
    }
    for (std::size_t i = 0; i < 300; ++i)
        keys.push_back(i << 40);
    for (std::size_t i = 0; i < 300; ++i)
        keys.push_back(i);
    keys.push_back(std::numeric_limits<std::size_t>::max());
    return keys;
}

TEST(KeySetTest, TellsKeysMetFromNewOnesAsAStandardSetDoes) {
    table::KeySet set;
    std::unordered_set<std::size_t> model;
    const std::vector<std::size_t> keys = SampleKeys();
    // Each key twice, the second round in another order: the set grows many times on the way.
    for (int round = 0; round < 2; ++round) {
        for (std::size_t i = 0; i < keys.size(); ++i) {
            const std::size_t key = round == 0 ? keys[i] : keys[keys.size() - 1 - i];
            const bool fresh = model.insert(key).second;
            ASSERT_EQ(set.Insert(key), fresh) << "key " << key << " round " << round;
            ASSERT_TRUE(set.Contains(key)) << key;
        }
    }
    EXPECT_EQ(set.Size(), model.size());
    for (std::size_t key : {std::size_t{12345}, std::size_t{1} << 63, std::size_t{301}})
        EXPECT_EQ(set.Contains(key), model.count(key) != 0) << key;
}

TEST(KeySetTest, AnEmptySetHoldsNothingAndACopyGoesItsOwnWay) {
    table::KeySet deal;
    EXPECT_FALSE(deal.Contains(0));
    EXPECT_FALSE(deal.Contains(7));
    EXPECT_EQ(deal.Size(), 0U);
    EXPECT_TRUE(deal.Insert(0));
    EXPECT_FALSE(deal.Insert(0));
    EXPECT_TRUE(deal.Insert(7));

    table::KeySet search = deal;
    EXPECT_TRUE(search.Insert(8));
    EXPECT_FALSE(search.Insert(7));
    EXPECT_TRUE(search.Contains(0));
    EXPECT_FALSE(deal.Contains(8));
    EXPECT_EQ(deal.Size(), 2U);
    EXPECT_EQ(search.Size(), 3U);
}

} // namespace
} // namespace kel::testing
