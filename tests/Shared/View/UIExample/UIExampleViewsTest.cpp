/*
 * Checks that two sample views show an integer from a repository and follow it when it changes.
 * SetUp binds the repository and publishes the container as the shared instance, which has to
 * happen before a view wakes. The views and the test then work on the same repository, so a single
 * Set reaches both labels.
 */
#include <gtest/gtest.h>

#include "Platform/Engine/UI/UI.h"
#include "Shared/Core/IoC/IoCExtensions.h"
#include "Shared/Core/Repository/DefaultRepository.h"
#include "Shared/Core/View/Binding/Container/BindContainer.h"
#include "Shared/Repository/UIExample/UIExampleIntRepository.h"
#include "Shared/View/UIExample/UIExampleDialog.h"
#include "Shared/View/UIExample/UIExampleScreen.h"
#include "Support/EngineFixture.h"
#include "Support/TempFolders.h"

using namespace Shared::View::UIExample;
using Shared::Repository::UIExample::UIExampleIntRepository;

namespace {

class UIExampleViewsTest : public TestSupport::EngineTest {
 protected:
  void SetUp() override {
    // The default repositories are state outside the fixture, so they are reset before and after
    // each test; a leftover value could spoil the initial 0.
    Shared::Core::Repository::DefaultRepositoryExtensions::Reset();
    using namespace Shared::Core::View::Binding::Container;
    container.Add(Shared::Core::IoC::MakeBinding<UIExampleIntRepository, Shared::Core::Repository::IIntRepository>(
        std::string(UIExampleIntRepository::kFullName), false));
    container.Add(
        Shared::Core::IoC::MakeBinding<BindContainer, IBindContainer>(std::string(BindContainer::kFullName), false));
    Shared::Core::IoC::IoCExtensions::SetInstance(&container);
  }
  void TearDown() override {
    // Withdrawn here because the shared instance was given the address of a fixture member, which
    // is destroyed after TearDown.
    Shared::Core::IoC::IoCExtensions::Reset();
    Shared::Core::Repository::DefaultRepositoryExtensions::Reset();
  }

  // A view whose label is set before it wakes, as the editor sets it.
  template <class View>
  Engine::Text* Make() {
    auto* rect = Engine::RectTransform::Create("View");
    rect->sceneObject().SetActive(false);
    auto* label = rect->sceneObject().AddComponent<Engine::Text>();
    rect->sceneObject().AddComponent<View>()->textLabel = label;
    rect->sceneObject().SetActive(true);
    return label;
  }

  // Declared before the container and so destroyed after it, which keeps the data folder alive for
  // as long as the container.
  TestSupport::TempDataDir data;
  Shared::Core::IoC::Container container;
};

TEST_F(UIExampleViewsTest, SampleViewsShowTheSampleIntegerAndFollowIt) {
  Engine::Text* dialog = Make<UIExampleDialog>();
  Engine::Text* screen = Make<UIExampleScreen>();
  EXPECT_EQ(dialog->text(), "0");
  EXPECT_EQ(screen->text(), "0");
  // No frame is stepped before the labels are read, so the change has to reach them within Set
  // itself.
  container.Resolve<UIExampleIntRepository>()->Set(42);
  EXPECT_EQ(dialog->text(), "42");
  EXPECT_EQ(screen->text(), "42");
}

}  // namespace
