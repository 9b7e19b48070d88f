/*
 * Drives the audio service through ad notifications, the player's setting and direct play calls,
 * and checks what is heard. An ad notification adds or removes a named mute request; the requests
 * and the setting together decide the temporary flag. When the flag falls, sounds stop and music
 * pauses; when it rises, music goes on. Source positions, the recorder's list of plays and the
 * count of flag changes tell a resume from a restart.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "Platform/Engine/Audio/AudioSource.h"
#include "Platform/Engine/SceneObject.h"
#include "Shared/Core/IoC/Container.h"
#include "Shared/Core/Repository/DefaultRepository.h"
#include "Shared/Service/Audio/AudioMediator.h"
#include "Shared/Service/Audio/AudioService.h"
#include "Shared/Service/NotificationCenter/NotificationId.h"
#include "Shared/Service/NotificationCenter/SharedNotificationCenter.h"
#include "Shared/Utilities/SharedUtilities.h"
#include "Support/EngineFixture.h"
#include "Support/TempFolders.h"

using namespace Shared::Core::IoC;
using Shared::Service::Audio::AudioMediator;
using Shared::Service::Audio::AudioService;
using Shared::Service::NotificationCenter::NotificationId;
using Shared::Service::NotificationCenter::SharedNotificationCenter;

namespace {

namespace AudioRepos = Shared::Repository::Audio;

// Pause and Resume as "P" and "R".
struct RecordingAudioAds : Shared::Service::AudioAds::IAudioAdsService {
  // TryPlay and Stop leave no letter, so the string shows the order of pauses and resumes alone.
  void TryPlay() override {}
  void Stop() override {}
  void Pause() override { calls += "P"; }
  void Resume() override { calls += "R"; }
  std::string calls;
};

// The audio service and the mediator (with an audio-ad facade) over the real repositories, started as the start-up
// chain starts them, with four clips: "button", the short sound "hit" and two music tracks.
class AudioServiceTest : public TestSupport::EngineTest {
 protected:
  // The order matters: configuration and clips are written before the container is built, so that
  // the repositories find their names and defaults, and the audio service is initialized before
  // the mediator that works on it.
  void SetUp() override {
    resources.Write(
        "Repository/RepositoryConfigurations.json",
        R"({"Shared.Repository.Audio.AudioEnableRepository": {"name": "audio_enable", "default_value": "true"},
                        "Shared.Repository.Audio.TemporaryAudioEnableRepository":
                          {"name": "temporary_audio_enable", "default_value": "true"}})");
    resources.Write("Audio/Clips.json", R"({"button": 0.2, "hit": 0.5, "Home": 30, "Battle": 30})");
    Shared::Core::Repository::DefaultRepositoryExtensions::Reset();
    Shared::Utilities::SharedUtilities::SetSharedHolder(Engine::SceneObject::Create("Holder"));
    namespace ClipRepo = Shared::Core::Repository::Audio;
    container.Add(MakeBinding<ClipRepo::CacheAudioClipRepository, ClipRepo::IAudioClipRepository>("Clips", false));
    container.Add(MakeBinding<AudioRepos::AudioEnableRepository>("Enable", false));
    container.Add(MakeBinding<AudioRepos::TemporaryAudioEnableRepository>("TemporaryEnable", false));
    container.Add(MakeBinding<RecordingAudioAds, Shared::Service::AudioAds::IAudioAdsService>("AudioAds", false));
    container.Add(MakeBinding<AudioMediator>("Mediator", true));
    container.Add(MakeBinding<AudioService, Shared::Service::Audio::IAudioService>("Audio", true));
    container.FinishInstall();
    audio = container.Resolve<AudioService>();
    setting = container.Resolve<AudioRepos::AudioEnableRepository>();
    flag = container.Resolve<AudioRepos::TemporaryAudioEnableRepository>();
    // Subscribed before the two Initialize calls, so a flag change raised during start-up would be
    // counted as well.
    flagChanges = flag->onValueChanged().Scoped([this](bool) { ++flagChangeCount; });
    audio->Initialize();
    container.Resolve<AudioMediator>()->Initialize();
  }
  // The holder and the repository configuration are static state; they are cleared so that the
  // next test does not start with this one's.
  void TearDown() override {
    Shared::Utilities::SharedUtilities::SetSharedHolder(nullptr);
    Shared::Core::Repository::DefaultRepositoryExtensions::Reset();
  }

  static void Post(std::string_view id) { SharedNotificationCenter::Notify(id); }
  // Probes by playing: when sound is on, this starts a real "hit", which takes a source and adds a
  // recorded play. Count plays before calling it, not after.
  bool Muted() { return audio->PlaySound("hit", 0, 1, 1) == nullptr; }

  TestSupport::TempDataDir data;
  TestSupport::TempResources resources;
  Container container;
  AudioService* audio = nullptr;
  AudioRepos::AudioEnableRepository* setting = nullptr;
  AudioRepos::TemporaryAudioEnableRepository* flag = nullptr;
  int flagChangeCount = 0;
  // Declared last and so destroyed first, before the counter its callback increments and the
  // container its repository came from.
  Engine::Event<bool>::Subscription flagChanges;
};

TEST_F(AudioServiceTest, ARewardedAdStopsSoundsAndPausesMusicWhichResumesWhereItPaused) {
  Engine::AudioSource* music = audio->PlayMusic("Home", 1, 1);
  ASSERT_EQ(music, audio->musicSource());
  // Sixty frames are about one second, so the music stands near 1.0 when its position is read; the
  // 0.9 bound leaves room for rounding.
  Step(60);
  Engine::AudioSource* sound = audio->PlaySound("hit", 0, 1, 1);
  ASSERT_NE(sound, nullptr);
  const float pausedAt = music->time();
  EXPECT_GT(pausedAt, 0.9f);

  Post(NotificationId::RewardedStarted);
  EXPECT_FALSE(flag->Get());
  EXPECT_FALSE(sound->isPlaying());
  EXPECT_FALSE(music->isPlaying());
  EXPECT_TRUE(Muted());
  // Half a second of frames passes under the ad, and the position must not move at all.
  Step(30);
  EXPECT_EQ(music->time(), pausedAt);

  // Taken after the Muted probe above and compared before the next one, so the difference can come
  // from the music alone.
  const std::size_t playsBefore = Engine::AudioRecorder::plays().size();
  Post(NotificationId::RewardedCompleted);
  EXPECT_TRUE(flag->Get());
  EXPECT_TRUE(music->isPlaying());
  EXPECT_EQ(music->time(), pausedAt);
  EXPECT_EQ(Engine::AudioRecorder::plays().size(), playsBefore) << "resumed, not started again";
  EXPECT_FALSE(Muted());
}

TEST_F(AudioServiceTest, MuteRequestsAreASetByNameAndSoundReturnsWhenAllAreGone) {
  // Two interstitial starts make one request, so a single completion removes it: {interstitial},
  // then {interstitial, rewarded}, then {rewarded}. A counter would still hold one interstitial
  // here.
  Post(NotificationId::InterstitialStarted);
  Post(NotificationId::InterstitialStarted);
  Post(NotificationId::RewardedStarted);
  Post(NotificationId::InterstitialCompleted);
  EXPECT_TRUE(Muted()) << "the rewarded request still holds";
  Post(NotificationId::AudioAdStarted);
  Post(NotificationId::RewardedCompleted);
  EXPECT_TRUE(Muted()) << "the audio-ad request still holds";
  Post(NotificationId::AudioAdCompleted);
  EXPECT_FALSE(Muted());
  // Six notifications, two changes: true to false at the first start, false to true when the last
  // request goes. The ones between leave the value as it was.
  EXPECT_EQ(flagChangeCount, 2);
  EXPECT_EQ(container.Resolve<RecordingAudioAds>()->calls, "PPPRR") << "paused under full-screen ads only";

  // Removing a request that was not made and posting an unrelated notification both leave the flag
  // alone.
  audio->RemoveMuteRequest("Unknown");
  Post("some_other_notification");
  EXPECT_EQ(flagChangeCount, 2);
  EXPECT_FALSE(Muted());
}

TEST_F(AudioServiceTest, AFreeSoundSourceIsReusedAndMovedLastButNeverALoopingOne) {
  Engine::AudioSource* first = audio->PlaySound("hit", 0, 1, 1);
  Engine::AudioSource* second = audio->PlaySound("hit", 0, 1, 1);
  Engine::AudioSource* third = audio->PlaySound("hit", 0, 1, 1);
  EXPECT_EQ(audio->cacheSources(), (std::vector<Engine::AudioSource*>{first, second, third}));
  EXPECT_NE(first, second);
  // One second outlasts the 0.5 s clip, so the three sources are free again. The front one is
  // taken and moved to the back: {first, second, third} becomes {second, third, first}.
  Step(60);
  EXPECT_EQ(audio->PlaySound("hit", 0, 1, 1), first);
  EXPECT_EQ(audio->cacheSources(), (std::vector<Engine::AudioSource*>{second, third, first}));

  second->SetLoop(true);  // stopped, but a looping source is kept for its own sound
  // From {second, third, first} the looping second is passed over and third moves last, giving
  // {second, first, third}. Both first and third are now playing, so the next sound needs a new
  // source, appended as fourth.
  EXPECT_EQ(audio->PlaySound("hit", 0, 1, 1), third);
  Engine::AudioSource* fourth = audio->PlaySound("hit", 0, 1, 1);
  EXPECT_EQ(audio->cacheSources(), (std::vector<Engine::AudioSource*>{second, first, third, fourth}));
  EXPECT_NE(fourth, audio->musicSource());
}

TEST_F(AudioServiceTest, MusicAskedForWhileMutedRestartsWhenItsClipDiffersAndResumesWhenTheSame) {
  struct Case {
    const char* asked;
    bool restarts;
  };
  // Both cases run on one fixture, so the second begins with the music left by the first.
  for (const Case& c : {Case{"Home", false}, Case{"Battle", true}}) {
    SCOPED_TRACE(c.asked);
    Engine::AudioSource* music = audio->PlayMusic("Home", 1, 1);
    Step(60);
    Post(NotificationId::InterstitialStarted);
    const float pausedAt = music->time();
    // A muted PlayMusic returns null but is remembered: "Battle" starts at 0 after the ad, while
    // "Home" goes on from pausedAt. Both play on the same source, which is why the earlier pointer
    // can still be checked.
    EXPECT_EQ(audio->PlayMusic(c.asked, 0.5f, 0.5f), nullptr);
    Post(NotificationId::InterstitialCompleted);
    EXPECT_TRUE(music->isPlaying());
    EXPECT_EQ(music->clip()->name(), c.asked);
    EXPECT_EQ(music->time(), c.restarts ? 0.0f : pausedAt);
    EXPECT_TRUE(music->loop());
  }
}

TEST_F(AudioServiceTest, TheButtonClipAndAMissingClip) {
  Engine::AudioSource* button = audio->PlayButton();
  ASSERT_NE(button, nullptr);
  const Engine::AudioPlay& play = Engine::AudioRecorder::plays().back();
  EXPECT_EQ(play.clip->name(), "button");
  EXPECT_EQ(play.pitch, 1.0f);
  EXPECT_EQ(play.volume, 1.0f);

  // Caught by hand because the message is checked too; ADD_FAILURE covers the case where nothing
  // is thrown.
  try {
    audio->PlaySound("missing", 0, 1, 1);
    ADD_FAILURE() << "a missing clip must raise";
  } catch (const std::runtime_error& e) {
    EXPECT_STREQ(e.what(), "AudioService->PlaySound: c == null for missing");
  }
  EXPECT_THROW(audio->PlayMusic("missing", 1, 1), std::runtime_error);
  // With sound off the name is not even looked up.
  setting->Set(false);
  EXPECT_EQ(audio->PlaySound("missing", 0, 1, 1), nullptr);
  EXPECT_EQ(audio->PlayMusic("missing", 1, 1), nullptr);
}

TEST_F(AudioServiceTest, TheSettingActsThroughTheFlagSoTurningItOnUnderAnAdKeepsTheMusicPaused) {
  Engine::AudioSource* music = audio->PlayMusic("Home", 1, 1);
  Engine::AudioSource* sound = audio->PlaySound("hit", 0, 1, 1);
  // The flag is true when the setting is on and no request is held. Here it falls with the
  // setting, the ad then adds its request while sound is already off, and that request keeps it
  // false after the setting returns. The completion finally raises it.
  setting->Set(false);
  EXPECT_FALSE(flag->Get());
  EXPECT_FALSE(sound->isPlaying());
  EXPECT_FALSE(music->isPlaying());

  Post(NotificationId::RewardedStarted);
  setting->Set(true);
  EXPECT_FALSE(music->isPlaying()) << "the ad still plays";
  EXPECT_TRUE(Muted());
  Post(NotificationId::RewardedCompleted);
  EXPECT_TRUE(music->isPlaying());
  EXPECT_FALSE(Muted());
}

}  // namespace
