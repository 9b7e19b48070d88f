/*
 * Checks the map helpers for null, emptiness, index range and lookup of keys by value. Null checks
 * take a pointer, while the others take the map itself, ordered or unordered.
 */
#include "UtilityFramework/Extensions/IDictionaryExtension.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <unordered_map>

namespace {

TEST(IDictionaryExtensionTest, NullEmptyAndIndexTests) {
  const std::map<std::string, int> empty, two{{"a", 1}, {"b", 2}};
  const std::map<std::string, int>* none = nullptr;
  EXPECT_TRUE(IDictionaryExtension::IsNull(none));
  EXPECT_TRUE(IDictionaryExtension::IsNullOrEmpty(none));
  EXPECT_TRUE(IDictionaryExtension::IsNullOrEmpty(&empty));
  EXPECT_FALSE(IDictionaryExtension::IsNullOrEmpty(&two));
  EXPECT_TRUE(IDictionaryExtension::IsEmpty(empty));
  EXPECT_FALSE(IDictionaryExtension::IsEmpty(two));
  EXPECT_TRUE(IDictionaryExtension::IsEmpty(std::unordered_map<int, int>{}));
  // A valid index runs from 0 to size - 1, so an empty map has none; with two entries 1 is valid,
  // while 2 and -1 are not.
  EXPECT_FALSE(IDictionaryExtension::IsIndexValid(empty, 0));
  EXPECT_TRUE(IDictionaryExtension::IsIndexValid(two, 1));
  EXPECT_FALSE(IDictionaryExtension::IsIndexValid(two, 2));
  EXPECT_TRUE(IDictionaryExtension::IsIndexOutOfList(two, -1));
}

TEST(IDictionaryExtensionTest, KeysByValueInEnumerationOrder) {
  const std::map<std::string, int> dict{{"b", 1}, {"a", 1}, {"c", 2}};
  std::string key = "unchanged";
  EXPECT_TRUE(IDictionaryExtension::TryGetKeyByValue(dict, 1, key));
  EXPECT_EQ(key, "a");  // the first met in the map's order
  // A failed lookup overwrites the output with an empty key, so a caller cannot keep a default in
  // that variable.
  EXPECT_FALSE(IDictionaryExtension::TryGetKeyByValue(dict, 3, key));
  EXPECT_EQ(key, "");
  // Both keys holding 1 are returned in the map's sorted order, not in the order they were
  // inserted.
  EXPECT_EQ(IDictionaryExtension::GetKeysByValue(dict, 1), (std::vector<std::string>{"a", "b"}));
  EXPECT_TRUE(IDictionaryExtension::GetKeysByValue(dict, 5).empty());
}

}  // namespace
