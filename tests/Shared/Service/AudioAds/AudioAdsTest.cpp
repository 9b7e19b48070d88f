/*
 * Checks the placement registry and three audio-ad sources placed over it. Enabling a placement's
 * scene object puts it on the static stack and disabling it takes it off, each with an event that
 * the fixture turns into text. The sources are then asked to play at a placement, to show when
 * their operation completes, which placement name they keep and where their banner goes. A last
 * test reads the Petal Ads texts with no bridge present.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Platform/Engine/SceneObject.h"
#include "Platform/Engine/UI/RectTransform.h"
#include "Shared/Service/AudioAds/AudioAdPlacement.h"
#include "Shared/Service/AudioAds/AudioAdRegistry.h"
#include "Shared/Service/AudioAds/AudioMobAd.h"
#include "Shared/Service/AudioAds/GadsmeAudioAd300x250.h"
#include "Shared/Service/AudioAds/OdeeoAudioAd.h"
#include "Shared/Service/PetalAds/SharedPetalAdsImpl.h"
#include "Support/EngineFixture.h"

namespace {

using namespace Shared::Service::AudioAds;
using Strings = std::vector<std::string>;

class AudioAdsTest : public TestSupport::EngineTest {
 protected:
  // The registry is cleared before subscribing, so leftovers from another test cannot appear in
  // the event list.
  void SetUp() override {
    AudioAdRegistry::Clear();
    _added = AudioAdRegistry::OnNewPlacementAddedEvent().Subscribe(
        [this](AudioAdPlacement& p) { events.push_back("added " + p.Name()); });
    _removed = AudioAdRegistry::OnPlacementRemovedEvent().Subscribe(
        [this](AudioAdPlacement& p) { events.push_back("removed " + p.Name()); });
  }
  // The callbacks capture this fixture while the events are static, so they have to be
  // unsubscribed before it is destroyed. Doing so before Clear also keeps the cleanup out of the
  // list.
  void TearDown() override {
    AudioAdRegistry::OnNewPlacementAddedEvent().Unsubscribe(_added);
    AudioAdRegistry::OnPlacementRemovedEvent().Unsubscribe(_removed);
    AudioAdRegistry::Clear();
  }

  // The object is inactive while the component is added and named, because enabling is what
  // registers a placement. Were it active, the "added" event would be raised before the name was
  // set.
  AudioAdPlacement* MakePlacement(const std::string& name, Engine::Vector3 at = {}) {
    auto* object = Engine::SceneObject::Create("placement " + name);
    object->SetActive(false);
    object->transform().SetPosition(at);
    auto* placement = object->AddComponent<AudioAdPlacement>();
    placement->placementName = name;
    object->SetActive(true);
    return placement;
  }
  static Strings Names(const std::vector<AudioAdPlacement*>& stack) {
    Strings out;
    for (const auto* p : stack) out.push_back(p->Name());
    return out;
  }

  Strings events;

 private:
  Engine::EventToken _added{}, _removed{};
};

TEST_F(AudioAdsTest, TheStackHoldsEnabledPlacementsNewestFirstEachOnce) {
  AudioAdPlacement* a = MakePlacement("A");
  MakePlacement("B");
  // Adding A then B gives {B, A}; disabling A leaves {B}; enabling it again puts it in front, {A,
  // B}, with no second entry.
  a->sceneObject().SetActive(false);
  a->sceneObject().SetActive(true);
  EXPECT_EQ(Names(AudioAdRegistry::PlacementStack()), (Strings{"A", "B"}));
  a->sceneObject().SetActive(false);
  EXPECT_EQ(Names(AudioAdRegistry::PlacementStack()), Strings{"B"});
  EXPECT_EQ(events, (Strings{"added A", "added B", "removed A", "added A", "removed A"}));
}

TEST_F(AudioAdsTest, RemovingAPlacementThatIsNotInTheStackStillRaisesTheEvent) {
  AudioAdPlacement* a = MakePlacement("A");
  a->sceneObject().SetActive(false);
  events.clear();
  // Disabling has already taken A off, so this call finds nothing to remove, yet listeners still
  // hear of it. A listener must not take the event as proof that the stack changed.
  AudioAdRegistry::Remove(*a);
  EXPECT_EQ(events, Strings{"removed A"});
  EXPECT_TRUE(AudioAdRegistry::PlacementStack().empty());
}

TEST_F(AudioAdsTest, ASecondPlayReturnsTheSamePendingOperation) {
  AudioAdPlacement* first = MakePlacement("first", {10, 20, 5});
  AudioAdPlacement* second = MakePlacement("second", {30, 40, 5});

  auto* odeeo = Engine::SceneObject::Create("odeeo")->AddComponent<OdeeoAudioAd>();
  auto op = odeeo->Play(*first);
  // The second Play joins the pending operation and leaves the name alone. AudioMob below also
  // returns its pending operation, but takes over the new placement's name and position.
  EXPECT_EQ(odeeo->Play(*second), op);
  EXPECT_FALSE(op->IsComplete());
  EXPECT_EQ(odeeo->PlacementName(), "first") << "the Odeeo source keeps the first name";
  EXPECT_FALSE(odeeo->IsReadyToPlay());

  auto* banner = Engine::RectTransform::Create("banner");
  banner->SetPosition({0, 0, -3});
  auto* audioMob = Engine::SceneObject::Create("audiomob")->AddComponent<AudioMobAd>();
  audioMob->banner = banner;
  EXPECT_FALSE(audioMob->IsPlaying());
  auto mobOp = audioMob->Play(*first);
  EXPECT_EQ(audioMob->Play(*second), mobOp);
  EXPECT_FALSE(mobOp->IsComplete());
  EXPECT_TRUE(audioMob->IsPlaying());
  EXPECT_EQ(audioMob->PlacementName(), "second");
  // x and y come from the second placement, z from the banner: (30, 40, 5) over (0, 0, -3) gives
  // (30, 40, -3).
  EXPECT_EQ(banner->position(), Engine::Vector3(30, 40, -3)) << "moved to the new placement, keeping its depth";
}

TEST_F(AudioAdsTest, TheGadsmeSourcePlaysAtOnceAndWithoutItsServiceIsNeverReady) {
  AudioAdPlacement* placement = MakePlacement("spot", {7, 8, 9});
  auto* banner = Engine::SceneObject::Create("gadsme banner");
  banner->transform().SetPosition({0, 0, 2});
  auto* gadsme = Engine::SceneObject::Create("gadsme")->AddComponent<GadsmeAudioAd300x250>();
  gadsme->banner = banner;
  // Play succeeds at once even though the source reports it is not ready, so its success does not
  // tell whether an ad was available. The banner is moved all the same, to (7, 8) at its own depth
  // 2.
  auto op = gadsme->Play(*placement);
  EXPECT_TRUE(op->IsComplete() && op->IsSuccess());
  EXPECT_EQ(banner->transform().position(), Engine::Vector3(7, 8, 2));
  EXPECT_FALSE(gadsme->IsReadyToPlay());
  // With no service present, Stop and Pause have to pass without an exception in the log.
  gadsme->Stop();
  gadsme->Pause();
  EXPECT_EQ(log().Count(Engine::LogType::Exception), 0u);
}

TEST(SharedPetalAdsImplTest, WithoutABridgeBothTextsSayNotImplemented) {
  using Shared::Service::PetalAds::SharedPetalAdsImpl;
  EXPECT_EQ(SharedPetalAdsImpl::Consent(), "Consent: Not Implemented");
  EXPECT_EQ(SharedPetalAdsImpl::SdkVersion(), "SdkVersion: Not Implemented");
  const auto values = SharedPetalAdsImpl::Debug();
  EXPECT_EQ(values.at("Consent"), "Consent: Not Implemented");
  EXPECT_EQ(values.at("SdkVersion"), "SdkVersion: Not Implemented");
}

}  // namespace
