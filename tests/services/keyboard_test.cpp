// The key queue and the --keys lists.
#include <gtest/gtest.h>

#include "platform/runtime/keyboard.h"

namespace talvenik {
namespace {

// Pops until the queue is empty, one int per pop, so an extended key fills two places in the
// result.
std::vector<int> drain(KeyQueue& q) {
  std::vector<int> out;
  while (!q.empty()) out.push_back(q.pop());
  return out;
}

TEST(KeyQueue, GivesKeysInOrderExtendedOnesAsZeroThenScanCode) {
  KeyQueue q;
  q.push({'a', false});
  q.push({kScanUp, true});
  q.push({kKeyReturn, false});
  q.push({kScanRight, true});
  q.push({kKeyEscape, false});
  EXPECT_EQ(drain(q), (std::vector<int>{97, 0, 72, 13, 0, 77, 27}));
}

TEST(KeyQueue, AFullQueueDropsNewKeysWhole) {
  KeyQueue q;
  // Stops one short of kCapacity, so exactly one place is free for the pushes below.
  for (std::size_t i = 0; i + 1 < KeyQueue::kCapacity; ++i) q.push({'x', false});
  q.push({kScanDown, true});  // needs two bytes, one is left: dropped, no lone 0
  q.push({'y', false});       // fits
  q.push({'z', false});       // full
  std::vector<int> want(KeyQueue::kCapacity - 1, 'x');
  want.push_back('y');
  EXPECT_EQ(drain(q), want);
}

TEST(KeyQueue, APlainZeroIsNotQueued) {
  KeyQueue q;
  q.push({0, false});  // would read as the start of an extended key
  q.push({'a', false});
  EXPECT_EQ(drain(q), (std::vector<int>{'a'}));
}

TEST(KeyList, ParsesNamesCharactersCodesAndTimes) {
  std::string error;
  // An @ item sets the time for the keys after it, until the next one. It is absolute and may go
  // back: left gets 100, not 350. The empty item between the two commas adds no key, so twelve
  // items give nine keys.
  const auto keys = parse_key_list("return,down,@250,up,space,esc,q,#7,,comma,@100,left", &error);
  ASSERT_TRUE(keys) << error;
  struct Want {
    std::int64_t at;
    int code;
    bool extended;
  };
  const Want want[] = {{0, 13, false}, {0, 80, true}, {250, 72, true}, {250, ' ', false}, {250, 27, false},
                       {250, 'q', false}, {250, 7, false}, {250, ',', false}, {100, 75, true}};
  // Must stop the test on a mismatch, as the loop indexes want by the size of keys.
  ASSERT_EQ(keys->size(), std::size(want));
  for (std::size_t i = 0; i < keys->size(); ++i) {
    EXPECT_EQ((*keys)[i].at_ms, want[i].at) << i;
    EXPECT_EQ((*keys)[i].key.code, want[i].code) << i;
    EXPECT_EQ((*keys)[i].key.extended, want[i].extended) << i;
  }
  // An empty list is valid: a result holding no keys, unlike the refusals below.
  ASSERT_TRUE(parse_key_list("", &error));
  EXPECT_TRUE(parse_key_list("", &error)->empty());
}

TEST(KeyList, RefusesWhatItCannotRead) {
  // One bad item refuses the whole list, as in "up,dwon", where up alone would parse.
  for (const char* bad : {"retrun", "@x", "@-5", "@", "#0", "#256", "#x", "up,dwon"}) {
    std::string error;
    EXPECT_FALSE(parse_key_list(bad, &error)) << bad;
    EXPECT_FALSE(error.empty()) << bad;
  }
}

}  // namespace
}  // namespace talvenik
