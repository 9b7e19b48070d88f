/*
 * Exercises purchases through the store service against a scripted store and the item catalogue.
 * The fixture puts the catalogue in a container and makes that container the global one before a
 * test body runs. Purchase starts its request at once and the operation ends after the scripted
 * number of frames; a bought non-consumable is then owned, while a consumable or a failed purchase
 * is not.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Platform/Sdk/Store/StoreController.h"
#include "Shared/Core/IoC/Container.h"
#include "Shared/Core/IoC/IoCExtensions.h"
#include "Shared/Repository/Iap/IapItemRepository.h"
#include "Shared/Service/Iap/StoreIapService.h"
#include "Support/EngineFixture.h"

using Sdk::Store::PurchaseOutcome;
using Sdk::Store::ScriptedPurchase;
using Sdk::Store::StoreController;

namespace {

constexpr const char* kRemoveAds = "com.lunvar.gulpora.removeads";
constexpr const char* kBundle = "com.lunvar.gulpora.halloweenskin2025";

// The service as the app binds it, beside the shipped catalogue.
class StoreIapServiceTest : public TestSupport::EngineTest {
 protected:
  // The service member is declared before _container, so it is constructed first, before this
  // container is set; its constructor can resolve nothing from it.
  StoreIapServiceTest() {
    _container.BindInstance<Shared::Repository::Iap::IapItemRepository, Shared::Repository::Iap::IIapItemRepository>(
        std::make_shared<Shared::Repository::Iap::IapItemRepository>(), "Test.IapItemRepository");
    Shared::Core::IoC::IoCExtensions::SetInstance(&_container);
  }
  // Reset runs before the members are destroyed, so the global pointer does not outlive
  // _container.
  ~StoreIapServiceTest() override { Shared::Core::IoC::IoCExtensions::Reset(); }

  Shared::Service::Iap::StoreIapService service;

 private:
  Shared::Core::IoC::Container _container;
};

TEST_F(StoreIapServiceTest, APurchaseScriptedForTwoFramesCompletesOnTheSecond) {
  // The 2 is the number of frames until the outcome: one Step leaves the purchase open, the second
  // completes it.
  StoreController::Current().ScriptPurchase(kRemoveAds, {PurchaseOutcome::Bought, 2});
  auto operation = service.Purchase(kRemoveAds);
  EXPECT_EQ(StoreController::Current().calls(),
            (std::vector<std::string>{"InitiatePurchase(com.lunvar.gulpora.removeads)"}));
  Step();
  EXPECT_FALSE(operation->IsComplete());
  Step();
  EXPECT_TRUE(operation->IsComplete());
  EXPECT_TRUE(operation->IsSuccess());
  EXPECT_FALSE(service.IsNonConsumablePackageOwned(kRemoveAds)) << "a consumable is not kept";
}

TEST_F(StoreIapServiceTest, FailuresCarryTheStoresReason) {
  struct Case {
    const char* productId;
    ScriptedPurchase script;
    const char* reason;
  };
  // One Step is enough for delays of 0 and 1. The unknown product is scripted as Bought and still
  // fails with ProductUnavailable, so a script cannot make up for a product the store does not
  // know.
  const Case cases[] = {
      {kRemoveAds, {PurchaseOutcome::Cancelled, 1}, "UserCancelled"},
      {kBundle, {PurchaseOutcome::Failed, 0}, "PurchaseFailed"},
      {"com.lunvar.gulpora.unknown", {PurchaseOutcome::Bought, 1}, "ProductUnavailable"},
  };
  for (const Case& c : cases) {
    StoreController::Current().ScriptPurchase(c.productId, c.script);
    auto operation = service.Purchase(c.productId);
    Step();
    ASSERT_TRUE(operation->IsComplete()) << c.productId;
    EXPECT_FALSE(operation->IsSuccess()) << c.productId;
    EXPECT_EQ(operation->FailReason(), c.reason) << c.productId;
  }
  EXPECT_FALSE(service.IsNonConsumablePackageOwned(kBundle));
}

TEST_F(StoreIapServiceTest, ABoughtNonConsumableIsOwnedAndTheCatalogueDescribesItsProducts) {
  // Stops the test here when the product is missing, since dereferencing an empty optional below
  // would be undefined.
  ASSERT_TRUE(service.GetProduct(kBundle).has_value());
  EXPECT_EQ(service.GetProduct(kBundle)->LocalizedPriceString, "$2.99");
  EXPECT_EQ(service.GetProduct(kRemoveAds)->LocalizedPrice, 1.99);
  EXPECT_FALSE(service.GetProduct("removeads").has_value()) << "the store knows product ids, not item ids";
  auto operation = service.Purchase(kBundle);
  // The request alone gives no ownership; it comes with the completed purchase, one frame later
  // here.
  EXPECT_FALSE(service.IsNonConsumablePackageOwned(kBundle));
  Step();
  EXPECT_TRUE(operation->IsSuccess());
  EXPECT_TRUE(service.IsNonConsumablePackageOwned(kBundle));
  service.RedirectingToSubscriptionManagementScreen(kBundle);
  EXPECT_EQ(StoreController::Current().calls().back(),
            "OpenSubscriptionManagement(com.lunvar.gulpora.halloweenskin2025)");
}

}  // namespace
