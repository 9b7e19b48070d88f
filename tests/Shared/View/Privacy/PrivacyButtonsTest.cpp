/*
 * Checks that the privacy, terms and learn-more buttons open the right addresses, as recorded in
 * the application's list of opened URLs. Configure has to run before Show: it writes the file with
 * the two configured addresses, then installs the services.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Platform/Engine/Application.h"
#include "Platform/Engine/UI/Button.h"
#include "Shared/Service/Tracking/TrackingFixture.h"
#include "Shared/View/Privacy/PrivacyButton.h"
#include "Shared/View/Privacy/TermOfUseButton.h"
#include "Shared/View/SharedBright/BrightLearnMoreView.h"

using Strings = std::vector<std::string>;

namespace {

class PrivacyButtonsTest : public TrackingTest::TrackingFixture {
 protected:
  void Configure(const std::string& privacy, const std::string& terms) {
    resources.Write("Config/Config.json", R"({"privacy_url": {"android": ")" + privacy +
                                              R"("}, "tos_url": {"android": ")" + terms + R"("}})");
    Install({});
  }
  // A button with the view beside it, as its template builds it.
  template <class View>
  Engine::Button* Show() {
    Engine::SceneObject* o = Engine::SceneObject::Create(std::string(View::kFullName));
    auto* button = o->AddComponent<Engine::Button>();
    o->AddComponent<View>();
    // Gives the view a frame to start before the caller clicks the button.
    Step();
    return button;
  }
};

TEST_F(PrivacyButtonsTest, EachButtonOpensItsAddress) {
  Configure("https://gulpora.example/privacy", "https://gulpora.example/terms");
  // The order of the clicks sets the order expected below. The last address is a constant of its
  // view and does not depend on the configuration.
  Show<Shared::View::Privacy::TermOfUseButton>()->Click();
  Show<Shared::View::Privacy::PrivacyButton>()->Click();
  Show<Shared::View::SharedBright::BrightLearnMoreView>()->Click();
  EXPECT_EQ(Engine::Application::openedURLs(),
            (Strings{"https://gulpora.example/terms", "https://gulpora.example/privacy",
                     std::string(Shared::View::SharedBright::BrightLearnMoreView::LearnMoreURL)}));
}

TEST_F(PrivacyButtonsTest, AnAddressTheConfigurationLacksOpensNothing) {
  // The terms address stays filled in, so the result depends on the privacy entry alone.
  Configure("", "https://gulpora.example/terms");
  Show<Shared::View::Privacy::PrivacyButton>()->Click();
  EXPECT_TRUE(Engine::Application::openedURLs().empty());
  // A single click leaves a single warning, so the missing address can be noticed although no page
  // opens.
  EXPECT_EQ(log().CountContaining(Engine::LogType::Warning, "PrivacyButton: the app configuration holds no address"),
            1u);
}

}  // namespace
