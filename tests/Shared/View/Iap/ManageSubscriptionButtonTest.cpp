/*
 * Checks which product id the manage-subscription button hands to the store when it is clicked.
 * The fixture publishes a container with the item repository and a recording store; the button
 * translates an id known to the repository and passes others through.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Platform/Engine/UI/Button.h"
#include "Shared/Core/IoC/Container.h"
#include "Shared/Core/IoC/IoCExtensions.h"
#include "Shared/Repository/Iap/IapItemRepository.h"
#include "Shared/Service/Iap/IIapService.h"
#include "Shared/View/Iap/ManageSubscriptionButton.h"
#include "Support/EngineFixture.h"

using Shared::View::Iap::ManageSubscriptionButton;

namespace {

// Keeps the product ids it is asked to manage.
class RecordingStore final : public Shared::Service::Iap::IIapService {
 public:
  static constexpr std::string_view kFullName = "Test.RecordingStore";
  std::shared_ptr<Shared::Core::Async::IAsyncOperation<>> Purchase(std::string_view) override { return nullptr; }
  std::optional<Shared::Entity::Iap::SharedProductMetadata> GetProduct(std::string_view) override {
    return std::nullopt;
  }
  bool IsNonConsumablePackageOwned(std::string_view) override { return false; }
  // The id is copied into a string because a string_view does not keep the characters it points to
  // alive.
  void RedirectingToSubscriptionManagementScreen(std::string_view productId) override {
    managed.emplace_back(productId);
  }
  std::vector<std::string> managed;
};

// The shipped catalogue and a recording store.
class ManageSubscriptionButtonTest : public TestSupport::EngineTest {
 protected:
  // Both services are bound before the container is published, so a button activated in a test can
  // find them.
  ManageSubscriptionButtonTest() {
    _container.BindInstance<Shared::Repository::Iap::IapItemRepository, Shared::Repository::Iap::IIapItemRepository>(
        std::make_shared<Shared::Repository::Iap::IapItemRepository>(), "Test.IapItemRepository");
    _container.BindInstance<RecordingStore, Shared::Service::Iap::IIapService>(store, "Test.RecordingStore");
    Shared::Core::IoC::IoCExtensions::SetInstance(&_container);
  }
  // The published container is a member of this fixture, so it is withdrawn here, before the
  // members are destroyed.
  ~ManageSubscriptionButtonTest() override { Shared::Core::IoC::IoCExtensions::Reset(); }

  std::shared_ptr<RecordingStore> store = std::make_shared<RecordingStore>();

 private:
  Shared::Core::IoC::Container _container;
};

TEST_F(ManageSubscriptionButtonTest, ACatalogueIdBecomesItsStoreProductAndAnyOtherIdPassesUnchanged) {
  const struct {
    const char* productId;
    const char* managed;
  } cases[] = {
      {"removeads", "com.lunvar.gulpora.removeads"},
      {"com.lunvar.gulpora.premium", "com.lunvar.gulpora.premium"},
      {"", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.productId);
    store->managed.clear();
    Engine::SceneObject* o = Engine::SceneObject::Create("ManageSubscription");
    // The object stays inactive until the id is set, so the component never starts with an unset
    // one.
    o->SetActive(false);
    o->AddComponent<ManageSubscriptionButton>()->productId = c.productId;
    o->SetActive(true);
    // The button is added with the component.
    Engine::Button* button = o->GetComponent<Engine::Button>();
    ASSERT_NE(button, nullptr);
    button->Click();
    // Comparing with a list of exactly one entry also fails a click that reaches the store twice
    // or not at all. The list is cleared in each round for that reason.
    EXPECT_EQ(store->managed, std::vector<std::string>{c.managed});
  }
}

}  // namespace
