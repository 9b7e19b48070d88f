/*
 * Exercises the purchase catalogue from its JSON resource up to the lookups, conversions and
 * reward parsing built on it. The repository loads on first use and then keeps its items, so a
 * test writes its catalogue before the first lookup. Some helpers find the repository through the
 * global container, others work on items passed to them. The closing tests use the application's
 * own catalogue or items made by hand, without a written resource.
 */
#include <gtest/gtest.h>

#include <clocale>
#include <locale>
#include <memory>
#include <stdexcept>
#include <string>
#include <tuple>
#include <vector>

#include "Shared/Core/IoC/Container.h"
#include "Shared/Core/IoC/IoCExtensions.h"
#include "Shared/Entity/Iap/IapItemType.h"
#include "Shared/Repository/Iap/IapExtensions.h"
#include "Shared/Repository/Iap/IapItemExtensions.h"
#include "Shared/Repository/Iap/IapItemRepository.h"
#include "Support/EngineFixture.h"
#include "Support/TempFolders.h"

using Shared::Entity::Iap::IapItem;
using Shared::Entity::Iap::IapRawItem;
using Shared::Repository::Iap::IapExtensions;
using Shared::Repository::Iap::IapItemExtensions;
using Shared::Repository::Iap::IapItemRepository;
using Shared::Repository::Iap::IIapItemRepository;

namespace {

// Builds the JSON of one item. The arguments are inserted without escaping, so they must not hold
// quotes or backslashes.
std::string Item(const std::string& id, const std::string& googlePlay, const std::string& type,
                 const std::string& price = "0.99") {
  return R"({"id":")" + id + R"(","googleplay":")" + googlePlay + R"(","type":")" + type +
         R"(","default_usd_price":")" + price + R"(","reward":"","en":"Title of )" + id + R"("})";
}

// The catalogue of a test: its own resource, and the repository bound in a container as the app
// binds it, so that ToIapProductId finds it.
class IapItemRepositoryTest : public TestSupport::EngineTest {
 protected:
  // The repository is bound while no catalogue exists yet, which works because nothing is read
  // until the first lookup.
  IapItemRepositoryTest() {
    _container.BindInstance<IapItemRepository, IIapItemRepository>(_repository, "Test.IapItemRepository");
    Shared::Core::IoC::IoCExtensions::SetInstance(&_container);
  }
  // Runs before the members are destroyed, so the global pointer is cleared while the container
  // still exists.
  ~IapItemRepositoryTest() override { Shared::Core::IoC::IoCExtensions::Reset(); }

  // Has to be called before the first lookup; the repository does not read the resource again
  // afterwards.
  void Catalogue(const std::string& json) { _resources.Write("Iap/IapItem.json", json); }
  IapItemRepository& repository() { return *_repository; }

 private:
  TestSupport::TempResources _resources;
  std::shared_ptr<IapItemRepository> _repository = std::make_shared<IapItemRepository>();
  Shared::Core::IoC::Container _container;
};

TEST_F(IapItemRepositoryTest, ItemsAreKeyedByTheirOwnIdInFileOrder) {
  // The first item's member name differs from its id, and two items share one product id. This
  // shows which name is used as the key and which item wins.
  Catalogue("{\"listed_as\":" + Item("gems", "store.gems", "consumable") + ",\"b\":" +
            Item("vip", "store.vip", "subscription") + ",\"c\":" + Item("pack", "store.gems", "consumable") + "}");
  EXPECT_EQ(repository().GetById("listed_as"), nullptr);
  ASSERT_NE(repository().GetById("gems"), nullptr);
  EXPECT_EQ(repository().GetById("gems")->ProductId, "store.gems");
  EXPECT_EQ(repository().GetByProductId("store.gems")->Id, "gems") << "the first in load order";
  std::vector<std::string> consumables;
  for (const IapItem& item : repository().GetConsumableItems()) consumables.push_back(item.Id);
  EXPECT_EQ(consumables, (std::vector<std::string>{"gems", "pack"}));
  EXPECT_TRUE(repository().IsSubscriptionProductId("store.vip"));
  EXPECT_FALSE(repository().IsConsumableProductId("store.vip"));
  // A product that is not in the catalogue belongs to no type, so the question is answered with
  // false and without an error.
  EXPECT_FALSE(repository().IsNonConsumableProductId("store.unknown"));
  EXPECT_FALSE(repository().IsItemId("GEMS")) << "comparisons are exact";
  EXPECT_EQ(log().Count(Engine::LogType::Error), 0u);
}

TEST_F(IapItemRepositoryTest, ToIapProductIdAndResolveProductIdAgree) {
  Catalogue("{\"removeads\":" + Item("removeads", "com.lunvar.gulpora.removeads", "consumable") + "}");
  // An item id becomes its product id, and a product id stays as it is. Text that matches neither,
  // including the same word in other letter case, is returned unchanged.
  const std::tuple<const char*, const char*> cases[] = {
      {"removeads", "com.lunvar.gulpora.removeads"},
      {"com.lunvar.gulpora.removeads", "com.lunvar.gulpora.removeads"},
      {"RemoveAds", "RemoveAds"},
      {"", ""},
  };
  for (const auto& [input, productId] : cases) {
    EXPECT_EQ(IapExtensions::ToIapProductId(input), productId) << input;
    EXPECT_EQ(repository().ResolveProductId(input), productId) << input;
  }
}

// One bad entry discards the whole catalogue: item "a" is valid in the first two cases and is
// still not found. A missing resource is treated as an empty catalogue and logs nothing.
TEST_F(IapItemRepositoryTest, ABrokenCatalogueStaysEmptyWithOneError) {
  struct Case {
    const char* what;
    std::string json;
    std::size_t errors;
  };
  const Case cases[] = {
      {"a price that is no number",
       "{\"a\":" + Item("a", "p.a", "consumable") + ",\"b\":" + Item("b", "p.b", "consumable", "1.99 USD") + "}", 1},
      {"an id held twice",
       "{\"a\":" + Item("a", "p.a", "consumable") + ",\"b\":" + Item("a", "p.b", "consumable") + "}", 1},
      {"a missing resource", "", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case gets resources of its own, so the missing one does not find the file of the case
    // before.
    TestSupport::TempResources resources;
    if (!c.json.empty()) resources.Write("Iap/IapItem.json", c.json);
    IapItemRepository fresh;
    log().Clear();
    // Repeating the lookups shows that a failed load is not tried and reported again: nine calls
    // still leave one error at most.
    for (int call = 0; call < 3; ++call) {
      EXPECT_TRUE(fresh.GetAll().empty());
      EXPECT_FALSE(fresh.IsItemId("a"));
      EXPECT_EQ(fresh.ResolveProductId("a"), "a");
    }
    EXPECT_EQ(log().Count(Engine::LogType::Error), c.errors);
  }
}

// A process locale that writes "1,5", as a device set to German would.
struct CommaDecimal : std::numpunct<char> {
  // Swaps the roles of comma and dot, so a parser that followed the global locale would not read
  // "1.99" as intended.
  char do_decimal_point() const override { return ','; }
  char do_thousands_sep() const override { return '.'; }
};

TEST_F(IapItemRepositoryTest, APriceWithSpacesReadsWithADotWhateverTheLocale) {
  // The locale object takes ownership of the facet and deletes it. As this locale has no name, it
  // leaves the C library's setting alone, which is why setlocale is called separately. Where the
  // German locale is not installed, that call changes nothing.
  std::locale previous = std::locale::global(std::locale(std::locale::classic(), new CommaDecimal));
  std::setlocale(LC_NUMERIC, "de_DE.UTF-8");
  Catalogue("{\"a\":" + Item("a", "p.a", "consumable", " 1.99 ") + "}");
  // The first lookup does the parsing, so it must happen while the comma locale is still active.
  const IapItem* item = repository().GetById("a");
  // Both locales are restored before the checks, because a failed ASSERT leaves the function and
  // would carry the comma into later tests.
  std::locale::global(previous);
  std::setlocale(LC_NUMERIC, "C");
  ASSERT_NE(item, nullptr);
  EXPECT_EQ(item->DefaultUsdPrice, 1.99f);
}

// Its defaults are not zero or empty, so a field that was left alone can be told from one that was
// cleared.
struct Reward {
  int days = 7;
  std::string skin = "none";
  static constexpr auto JsonFields() {
    return std::tuple{Engine::Json::Field("days", &Reward::days), Engine::Json::Field("skin", &Reward::skin)};
  }
};

TEST_F(IapItemRepositoryTest, ParseRewardReadsJsonAndRefusesWords) {
  // Both an empty object and an empty string give the defaults. Other text has to be valid JSON,
  // or the call throws with that text in the message.
  EXPECT_EQ(IIapItemRepository::ParseReward<Reward>("{}").days, 7);
  EXPECT_EQ(IIapItemRepository::ParseReward<Reward>("").skin, "none");
  EXPECT_EQ(IIapItemRepository::ParseReward<Reward>(R"( {"days":3} )").days, 3);
  try {
    IIapItemRepository::ParseReward<Reward>("words");
    ADD_FAILURE() << "no error";
  } catch (const std::invalid_argument& e) {
    EXPECT_STREQ(e.what(), "[[iap]] IapItemRepository->ParseReward. !rewardJson.IsValidJson() words");
  }
}

// Has no temporary resources, so the repository reads the application's own catalogue.
class ShippedCatalogueTest : public TestSupport::EngineTest {};

TEST_F(ShippedCatalogueTest, HoldsTheTwoStoreItems) {
  IapItemRepository shipped;
  ASSERT_EQ(shipped.GetAll().size(), 2u);
  EXPECT_EQ(shipped.GetById("removeads")->ProductId, "com.lunvar.gulpora.removeads");
  EXPECT_EQ(shipped.GetById("removeads")->Type, Shared::Entity::Iap::IapItemType::KConsumable);
  EXPECT_EQ(shipped.GetById("halloweenskin2025")->Type, Shared::Entity::Iap::IapItemType::KNonConsumable);
  EXPECT_EQ(log().Count(Engine::LogType::Error), 0u);
}

TEST(IapItemExtensionsTest, TheCatalogueDescribesAProductInDollars) {
  IapItem item;
  item.DefaultUsdPrice = 1.99f;
  item.LocalizationTitle = "Remove Ads";
  const auto metadata = IapItemExtensions::ToProductMetadata(item);
  EXPECT_EQ(metadata.LocalizedPriceString, "$1.99");
  EXPECT_EQ(metadata.IsoCurrencyCode, "USD");
  // The float 1.99f widened to double is about 1.99000001, which is not equal to 1.99. This passes
  // only if the price is converted by its decimal digits.
  EXPECT_EQ(metadata.LocalizedPrice, 1.99);
  EXPECT_EQ(metadata.LocalizedTitle, "Remove Ads");
  // The item has one title, which is used for the description as well.
  EXPECT_EQ(metadata.LocalizedDescription, "Remove Ads");
}

TEST(IapItemExtensionsTest, DebugItemsAndDictionaries) {
  IapRawItem raw;
  raw.Id = "removeads";
  raw.GooglePlayProductId = "com.lunvar.gulpora.removeads";
  raw.DefaultUsdPrice = "1.99";
  Shared::Entity::Iap::IapRawItemMap raws;
  // The member name differs from the item's id, which shows the contrast with the repository: this
  // conversion keeps the member name as its key.
  raws.Set("listed_as", raw);
  const auto converted = IapItemExtensions::ToIapItem(raws);
  ASSERT_NE(converted.Find("listed_as"), nullptr) << "keyed by the member name";
  // Converting the map adds ".debug" to the product id, while IapItem::Of below keeps it as
  // written.
  EXPECT_EQ(converted.Find("listed_as")->ProductId, "com.lunvar.gulpora.removeads.debug");
  const IapItem item = IapItem::Of(raw);
  EXPECT_EQ(IapItemExtensions::ToProductIdDict({item}).Find("com.lunvar.gulpora.removeads")->Id, "removeads");
  // Two items with the same id are refused with an exception, so no item silently replaces
  // another.
  EXPECT_THROW(IapItemExtensions::ToIdDict({item, item}), std::invalid_argument);
}

}  // namespace
