/*
 * Exercises list helpers for null and empty tests, index ranges, random picks and removals,
 * shuffling and swapping. Tests that draw numbers seed the engine's global generator first, and
 * mostly assert properties that hold for whatever order comes out. Empty lists and bad indices are
 * expected to end in std::out_of_range.
 */
#include "UtilityFramework/Extensions/IListExtension.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "Platform/Engine/Random.h"

namespace {

TEST(IListExtensionTest, NullEmptyAndIndexTests) {
  const std::vector<int> empty, three{1, 2, 3};
  const std::vector<int>* none = nullptr;
  EXPECT_TRUE(IListExtension::IsNull(none));
  EXPECT_FALSE(IListExtension::IsNull(&empty));
  EXPECT_TRUE(IListExtension::IsNullOrEmpty(none));
  EXPECT_TRUE(IListExtension::IsNullOrEmpty(&empty));
  EXPECT_FALSE(IListExtension::IsNullOrEmpty(&three));
  EXPECT_TRUE(IListExtension::IsEmpty(empty));
  EXPECT_FALSE(IListExtension::IsEmpty(three));

  struct Case {
    // A reference, so the cases share the vectors above, which must outlive the table.
    const std::vector<int>& list;
    int index;
    bool valid;
  };
  // The last index is the smallest int, written as a subtraction because the literal 2147483648
  // does not fit an int before the minus applies.
  const Case cases[] = {{empty, 0, false}, {empty, -1, false}, {three, -1, false}, {three, 0, true},
                        {three, 2, true},  {three, 3, false},  {three, -2147483647 - 1, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.list.size()) + " items, index " + std::to_string(c.index));
    EXPECT_EQ(IListExtension::IsIndexValid(c.list, c.index), c.valid);
    EXPECT_EQ(IListExtension::IsIndexOutOfList(c.list, c.index), !c.valid);
  }
}

TEST(IListExtensionTest, RandomItemAndRemoveRandom) {
  Engine::Random::InitState(11);
  std::vector<std::string> one{"only"};
  for (int i = 0; i < 5; ++i) EXPECT_EQ(IListExtension::RandomItem(one), "only");
  EXPECT_EQ(IListExtension::RemoveRandom(one), "only");
  EXPECT_TRUE(one.empty());

  std::vector<int> items{1, 2, 3, 4, 5, 6, 7};
  // A multiset keeps duplicates, so an item returned twice or lost would show up in the comparison
  // with the seven originals.
  std::multiset<int> drawn;
  while (!items.empty()) drawn.insert(IListExtension::RemoveRandom(items));
  EXPECT_EQ(drawn, (std::multiset<int>{1, 2, 3, 4, 5, 6, 7}));
}

TEST(IListExtensionTest, EmptyListsRaiseOutOfRangeWithTheirTexts) {
  std::vector<int> empty;
  try {
    IListExtension::RandomItem(empty);
    // Reached only when the call returns, so a missing exception fails the test.
    ADD_FAILURE() << "no exception";
  } catch (const std::out_of_range& e) {
    EXPECT_STREQ(e.what(), "Cannot select a random item from an empty list");
  }
  try {
    IListExtension::RemoveRandom(empty);
    ADD_FAILURE() << "no exception";
  } catch (const std::out_of_range& e) {
    EXPECT_STREQ(e.what(), "Cannot remove a random item from an empty list");
  }
  EXPECT_TRUE(empty.empty());
}

TEST(IListExtensionTest, ShuffleAndSwap) {
  Engine::Random::InitState(5);
  std::vector<int> empty, one{4};
  IListExtension::Shuffle(empty);
  IListExtension::Shuffle(one);
  EXPECT_TRUE(empty.empty());
  EXPECT_EQ(one, std::vector<int>{4});

  std::vector<int> list{1, 2, 3, 4, 5, 6, 7, 8};
  std::vector<int> shuffled = list;
  IListExtension::Shuffle(shuffled);
  EXPECT_TRUE(std::is_permutation(list.begin(), list.end(), shuffled.begin()));

  // Same seed, same order.
  Engine::Random::InitState(5);
  // The two trivial shuffles are repeated as well, so whatever they draw from the generator is the
  // same in both runs before the eight items are shuffled.
  IListExtension::Shuffle(empty);
  IListExtension::Shuffle(one);
  std::vector<int> again = list;
  IListExtension::Shuffle(again);
  EXPECT_EQ(again, shuffled);

  // std::vector<bool> hands out proxy objects instead of bool references, so a swap that binds
  // elements to bool& would not compile for it.
  std::vector<bool> flags{true, false};
  IListExtension::Swap(flags, 0, 1);
  EXPECT_EQ(flags, (std::vector<bool>{false, true}));
  EXPECT_THROW(IListExtension::Swap(list, 0, 8), std::out_of_range);
}

}  // namespace
