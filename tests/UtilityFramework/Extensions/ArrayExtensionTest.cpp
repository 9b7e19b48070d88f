/*
 * Checks the array helpers on vectors of int: resizing, comparison, in-place edits and random
 * choice. The edits change the vector passed in, and a rejected call throws out_of_range. Only the
 * random choice needs the engine fixture, because it reports an empty array through the log.
 */
#include "UtilityFramework/Extensions/ArrayExtension.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "Support/EngineFixture.h"

namespace {

using V = std::vector<int>;

TEST(ArrayExtensionTest, ResizeCompareAndEdits) {
  // Growing pads with the given value, shrinking cuts from the end, and a negative size throws.
  EXPECT_EQ(ArrayExtension::ResizeArray(V{1, 2, 3}, 5, 9), (V{1, 2, 3, 9, 9}));
  EXPECT_EQ(ArrayExtension::ResizeArray(V{1, 2, 3}, 2, 9), (V{1, 2}));
  EXPECT_EQ(ArrayExtension::ResizeArray(V{}, 0, 9), V{});
  EXPECT_THROW(ArrayExtension::ResizeArray(V{1}, -1, 9), std::out_of_range);

  EXPECT_TRUE(ArrayExtension::CompareArray(V{}, V{}));
  EXPECT_TRUE(ArrayExtension::CompareArray(V{1, 2}, V{1, 2}));
  EXPECT_FALSE(ArrayExtension::CompareArray(V{1, 2}, V{1, 2, 3}));
  EXPECT_FALSE(ArrayExtension::CompareArray(V{1, 2}, V{2, 1}));

  V values{1, 2, 3};
  ArrayExtension::Add(values, 4);
  EXPECT_EQ(values, (V{1, 2, 3, 4}));
  // The number is how many slots to add, not a position: 4 + 3 = 7 elements, and the slot left
  // over by two values stays 0. One slot for two values throws.
  ArrayExtension::AddRange(values, 3, V{5, 6});
  EXPECT_EQ(values, (V{1, 2, 3, 4, 5, 6, 0}));
  EXPECT_THROW(ArrayExtension::AddRange(values, 1, V{7, 8}), std::out_of_range);
  EXPECT_EQ(values.size(), 7u);  // unchanged by the failed call

  V removeAt{1, 2, 3};
  ArrayExtension::RemoveAt(removeAt, 2);
  EXPECT_EQ(removeAt, (V{1, 2}));
  ArrayExtension::RemoveAt(removeAt, 0);
  EXPECT_EQ(removeAt, (V{2}));
  EXPECT_THROW(ArrayExtension::RemoveAt(removeAt, 1), std::out_of_range);
  EXPECT_THROW(ArrayExtension::RemoveAt(removeAt, -1), std::out_of_range);

  V remove{4, 5, 4};
  // Removes only the first match; a missing value throws instead of being ignored.
  ArrayExtension::Remove(remove, 4);
  EXPECT_EQ(remove, (V{5, 4}));
  EXPECT_THROW(ArrayExtension::Remove(remove, 9), std::out_of_range);
  EXPECT_EQ(remove, (V{5, 4}));
}

class ArrayExtensionLogTest : public TestSupport::EngineTest {};

TEST_F(ArrayExtensionLogTest, RandomInArrayLogsAnEmptyArrayAndGivesTheDefault) {
  EXPECT_EQ(ArrayExtension::RandomInArray(std::vector<std::string>{}), "");
  EXPECT_EQ(log().Count(Engine::LogType::Error), 1u);
  EXPECT_EQ(ArrayExtension::RandomInArray(V{8}), 8);
  // The count stays at 1, so a non-empty array logs nothing.
  EXPECT_EQ(log().Count(Engine::LogType::Error), 1u);
}

}  // namespace
