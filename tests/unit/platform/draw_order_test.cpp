// The draw order: items keep their order wherever they overlap, and gather into as few groups
// as that allows.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "platform/draw_order.h"

namespace orvo::platform {
namespace {

// Keys: textures are only compared, so any distinct addresses do.
const char kTextures[3] = {};
// Only 'a' to 'c' name a key: each maps to one element of kTextures, whose distinct addresses are
// the texture identities.
DrawKey Key(char name) { return {&kTextures[name - 'a'], 0}; }

struct Drawn {
    char key;
    ScreenBox box;
};

// The group of each item, as a string of group numbers.
std::string GroupsOf(const std::vector<Drawn>& items)
{
    DrawOrder order;
    std::string groups;
    // Add returns the item's group number; '0' + n makes one digit per item, so cases stay under
    // ten groups.
    for (const Drawn& d : items) groups += static_cast<char>('0' + order.Add(Key(d.key), d.box));
    return groups;
}

TEST(DrawOrder, ItemsGatherByKeyUnlessAnOverlapKeepsThemApart)
{
    const ScreenBox left{0, 0, 10, 10}, right{20, 0, 30, 10}, overLeft{5, 5, 15, 15}, touchingLeft{10, 0, 20, 10};
    const ScreenBox below{0, 20, 10, 30}, belowRight{20, 20, 30, 30};
    // Trace of "0121": a left goes in 0; b left covers it, so 1; a left covers b, so 2; b right
    // covers nothing and joins b's first group, 1.
    const struct {
        const char* what;
        std::vector<Drawn> items;
        const char* groups;
    } cases[] = {
        {"apart: one group per key", {{'a', left}, {'b', right}, {'a', below}, {'b', belowRight}}, "0101"},
        {"text over its backdrop, then the next backdrop elsewhere", {{'a', left}, {'b', left}, {'a', right}}, "010"},
        {"a backdrop over text stays over it", {{'a', left}, {'b', left}, {'a', overLeft}}, "012"},
        {"the same key overlapping keeps one group", {{'a', left}, {'a', overLeft}, {'a', left}}, "000"},
        {"boxes that only touch do not overlap", {{'a', left}, {'b', touchingLeft}, {'a', left}}, "010"},
        {"an item joins the first group after what it covers", {{'a', left}, {'b', left}, {'a', left}, {'b', right}}, "0121"},
        {"an empty box overlaps nothing", {{'a', left}, {'b', left}, {'a', ScreenBox{5, 5, 5, 5}}}, "010"},
    };
    for (const auto& c : cases) EXPECT_EQ(GroupsOf(c.items), c.groups) << c.what;
}

TEST(DrawOrder, ManyItemsKeepTheOrderOfEveryOverlappingPair)
{
    // Fixed seed: the same 300 boxes and keys each run.
    std::mt19937 random(19);
    std::uniform_real_distribution<float> place(0.0f, 100.0f), size(1.0f, 30.0f);
    std::uniform_int_distribution<int> key(0, 2);
    DrawOrder order;
    std::vector<ScreenBox> boxes;
    std::vector<uint32_t> groups;
    for (int i = 0; i < 300; ++i) {
        const float x = place(random), y = place(random);
        const ScreenBox box{x, y, x + size(random), y + size(random)};
        const DrawKey k = Key(static_cast<char>('a' + key(random)));
        boxes.push_back(box);
        groups.push_back(order.Add(k, box));
        // Every group keeps the key of the items in it.
        EXPECT_EQ(order.GroupKey(groups.back()), k);
    }
    // For every pair where an earlier item overlaps a later one, the earlier must be in the same
    // or an earlier group.
    for (size_t j = 0; j < boxes.size(); ++j)
        for (size_t i = 0; i < j; ++i)
            ASSERT_TRUE(!Overlap(boxes[i], boxes[j]) || groups[i] <= groups[j]) << i << " is drawn before " << j;
    // No two neighbouring groups share a key, since they could have been one group.
    for (uint32_t g = 1; g < order.GroupCount(); ++g)
        EXPECT_FALSE(order.GroupKey(g) == order.GroupKey(g - 1)) << "neighbouring groups of one key would be one";
}

TEST(DrawOrder, ClearStartsAFrameAfresh)
{
    DrawOrder order;
    order.Add(Key('a'), {0, 0, 1, 1});
    order.Add(Key('b'), {0, 0, 1, 1});
    // After Clear the count is 0 and numbering restarts, so 'b' gets group 0.
    order.Clear();
    EXPECT_EQ(order.GroupCount(), 0u);
    EXPECT_EQ(order.Add(Key('b'), {0, 0, 1, 1}), 0u);
}

}  // namespace
}  // namespace orvo::platform
