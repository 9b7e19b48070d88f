/*
 * Exercises three repositories that read JSON resources by path: one record per resource, one
 * keyed member of a resource, and a dictionary answered by id. The tests write files into a
 * temporary resource folder, read through a repository, then rewrite the file or ask for another
 * key to see what is kept. Nothing is read when a repository is constructed; the first read does
 * the loading.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <tuple>

#include "Platform/Engine/Resources.h"
#include "Shared/Core/Repository/JsonResourceRepository.h"
#include "Support/EngineFixture.h"
#include "Support/TempFolders.h"

using namespace Shared::Core::Repository;

namespace {

struct Item {
  static constexpr std::string_view kFullName = "Shared.Entity.Shop.Item";
  std::string id;
  int price = 0;
  static constexpr auto JsonFields() {
    return std::tuple{Engine::Json::Field("id", &Item::id), Engine::Json::Field("price", &Item::price)};
  }
};

class JsonResourceRepositoryTest : public TestSupport::EngineTest {
 protected:
  TestSupport::TempResources resources;
};

TEST_F(JsonResourceRepositoryTest, AMissingResourceIsTriedAgainUntilItLoadsThenKept) {
  JsonResourceRepository<Item> catalogue("Shop/Item");
  EXPECT_EQ(catalogue.Get(), nullptr);
  // An empty file counts as not loaded, just like an absent one, so the next Get tries again.
  resources.Write("Shop/Item.json", "");
  EXPECT_EQ(catalogue.Get(), nullptr);
  EXPECT_FALSE(catalogue.IsLoaded());
  resources.Write("Shop/Item.json", R"({"id": "removeads", "price": 3})");
  const Item* item = catalogue.Get();
  ASSERT_NE(item, nullptr);
  EXPECT_EQ(item->price, 3);
  resources.Write("Shop/Item.json", R"({"id": "other"})");
  EXPECT_EQ(catalogue.Get(), item) << "loaded once";
  // The three loads are the absent, the empty and the valid file; the fourth Get is answered from
  // the kept object.
  EXPECT_EQ(Engine::Resources::LoadCount("Shop/Item"), 3);
}

TEST_F(JsonResourceRepositoryTest, AMalformedResourceIsLoggedAndStaysUnloaded) {
  // Well-formed JSON, but id is a number where the record holds a string, so the conversion fails.
  resources.Write("Shop/Item.json", R"({"id": 5})");
  JsonResourceRepository<Item> catalogue("Shop/Item");
  EXPECT_EQ(catalogue.Get(), nullptr);
  EXPECT_EQ(log().Count(Engine::LogType::Error), 1u);
}

TEST_F(JsonResourceRepositoryTest, TheTwoLevelFormTakesTheKeyedMember) {
  // At the entity path of the record: its full name without "Entity.".
  resources.Write("Shared/Shop/Item.json", R"({"a": {"id": "x", "price": 1}, "b": {"id": "y", "price": 2}})");
  TwoLevelJsonResourceRepository<Item> b("b");
  ASSERT_NE(b.Get(), nullptr);
  EXPECT_EQ(b.Get()->id, "y");
  TwoLevelJsonResourceRepository<Item> missing("Shared/Shop/Item", "c");
  // The resource exists but has no "c". An absent key throws on Load and on Get alike, where an
  // absent resource would only give null.
  EXPECT_THROW(missing.Load(), std::out_of_range);
  EXPECT_THROW(missing.Get(), std::out_of_range);
  EXPECT_FALSE(missing.IsLoaded());
}

TEST_F(JsonResourceRepositoryTest, TheDictionaryFormAnswersByIdOrTheGivenDefault) {
  DictionaryResourceRepository<int> prices("Shop/Prices");
  EXPECT_EQ(prices.Get("a", -1), -1);
  resources.Write("Shop/Prices.json", R"({"a": 10, "b": 20})");
  EXPECT_EQ(prices.Get("b", -1), 20);
  EXPECT_EQ(prices.Get("c", -1), -1);
  EXPECT_TRUE(prices.IsLoaded());
  resources.Write("Shared/Shop/Item.json", R"({"removeads": {"id": "removeads", "price": 4}})");
  // Without a path, the dictionary also derives it from the record type, here "Shared/Shop/Item".
  DictionaryResourceRepository<Item> items;
  EXPECT_EQ(items.Get("removeads").price, 4);
}

}  // namespace
