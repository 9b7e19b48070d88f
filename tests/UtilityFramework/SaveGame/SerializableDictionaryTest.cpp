/*
 * Checks that the dictionary keeps insertion order, writes itself as parallel key and value lists,
 * and reads that form back all or nothing. Reading relies on "_keys" and "_values" alone.
 */
#include "UtilityFramework/SaveGame/SerializableDictionary.h"

#include <gtest/gtest.h>

#include <string>

using Dictionary = SerializableDictionary<std::string, int>;

namespace {

TEST(SerializableDictionaryTest, KeepsInsertionOrderAndReplacesInPlace) {
  Dictionary d;
  d.Set("b", 1);
  d.Set("a", 2);
  d.Set("b", 3);
  // Indexing an absent key inserts zero first, so "c" becomes 4.
  d["c"] += 4;
  EXPECT_EQ(Engine::Json::Serialize(d), R"({"_keyValues":["b","a","c"],"_keys":["b","a","c"],"_values":[3,2,4]})");
  EXPECT_TRUE(d.Remove("a"));
  EXPECT_FALSE(d.Remove("a"));
  EXPECT_EQ(d.Count(), 2u);
}

TEST(SerializableDictionaryTest, ReadsKeysAndValuesPairByPair) {
  Dictionary d;
  // The second "x" overwrites the value 1 with 3 but keeps the first position.
  Engine::Json::Populate(R"({"_keyValues":["ignored"],"_keys":["x","y","x"],"_values":[1,2,3],"more":0})", d);
  EXPECT_EQ(Engine::Json::Serialize(d), R"({"_keyValues":["x","y"],"_keys":["x","y"],"_values":[3,2]})");
  Engine::Json::Populate("{}", d);
  EXPECT_TRUE(d.Empty());
}

TEST(SerializableDictionaryTest, ADamagedFormThrowsAndChangesNothing) {
  Dictionary d;
  d.Set("keep", 1);
  // The texts have unequal lengths, a wrong type for the keys, a wrong value type and a wrong
  // outer type.
  for (const char* text : {R"({"_keys":["a"],"_values":[]})", R"({"_keys":"a","_values":[1]})",
                           R"({"_keys":["a"],"_values":["one"]})", R"([1])"})
    EXPECT_THROW(Engine::Json::Populate(text, d), Engine::JsonError) << text;
  EXPECT_EQ(d.Count(), 1u);
  try {
    Engine::Json::Populate(R"({"_keys":["a","b"],"_values":[1,true]})", d);
    ADD_FAILURE() << "a boolean read as an int";
  } catch (const Engine::JsonError& e) {
    EXPECT_EQ(e.path(), "_values[1]");
  }
}

}  // namespace
