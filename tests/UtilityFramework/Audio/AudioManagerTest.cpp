/*
 * Checks how the audio manager shares a fixed pool of ten effect sources and one music source, and
 * how both channels react to the sound settings, app focus and pause. Each test starts from fresh
 * save data, a fresh manager and a small clip table in a temporary resources root. Calls on the
 * manager or the settings are followed by checks on the sources themselves, with frames stepped
 * only where time has to pass. The last tests cover the haptics helper, which reads its own
 * setting from the same save data.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "Platform/Engine/Device.h"
#include "Platform/Engine/Haptics/Haptics.h"
#include "Scripts/View/SaveGame/CommonSaveData.h"
#include "Support/EngineFixture.h"
#include "Support/TempFolders.h"
#include "UtilityFramework/Audio/AudioManager.h"
#include "UtilityFramework/Haptics/VibrateManager.h"

using Engine::AudioSource;
using Engine::LogType;

namespace {

constexpr const char* kClick = "Audio/Sfx/Click";
constexpr const char* kEngine = "Audio/Sfx/Engine";
constexpr const char* kHome = "Audio/Music/Home";

class AudioManagerTest : public TestSupport::EngineTest {
 protected:
  AudioManagerTest() {
    // The resources member is built before this body runs, so the clip table lands in the
    // temporary root, and it is there before the manager is first asked for.
    resources.Write("Audio/Clips.json", R"({"Audio/Sfx/Click": 0.25, "Audio/Sfx/Engine": 2, "Audio/Sfx/Coin": 0.5,
                                           "Audio/Music/Home": 90, "Audio/Music/Match": 120})");
    CommonSaveData::NewInstance();
    // Dropping the old instance makes I() hand out a manager without sources still busy from an
    // earlier test.
    AudioManager::ResetInstance();
    audio = AudioManager::I();
  }

  // Counts the effect sources that are playing; music is not included, so 0 means the whole effect
  // pool is free.
  std::size_t Busy() const {
    std::size_t busy = 0;
    for (const auto& source : audio->sfxSoundSources()) busy += source->isPlaying() ? 1 : 0;
    return busy;
  }

  TestSupport::TempResources resources;
  AudioManager* audio = nullptr;
};

TEST_F(AudioManagerTest, LivesOnAPersistentObjectWithOneMusicAndTenEffectSources) {
  EXPECT_EQ(audio->sceneObject().name(), "AudioManager");
  EXPECT_TRUE(audio->sceneObject().isPersistent());
  ASSERT_NE(audio->bgmSoundSource(), nullptr);
  EXPECT_TRUE(audio->bgmSoundSource()->loop());
  EXPECT_FALSE(audio->bgmSoundSource()->playOnAwake());
  ASSERT_EQ(audio->sfxSoundSources().size(), 10u);
  for (const auto& source : audio->sfxSoundSources()) {
    EXPECT_FALSE(source->loop());
    EXPECT_FALSE(source->playOnAwake());
    EXPECT_FALSE(source->isPlaying());
  }
}

TEST_F(AudioManagerTest, TheEleventhOverlappingOneShotIsDropped) {
  // A set keeps each pointer once, so a size of 10 after ten plays proves that no busy source was
  // handed out twice.
  std::set<AudioSource*> used;
  for (int i = 0; i < 10; ++i) {
    AudioSource* source = audio->PlaySfx(kClick, 1.2f, 0.5f, false);
    ASSERT_NE(source, nullptr);
    used.insert(source);
    EXPECT_FLOAT_EQ(source->pitch(), 1.2f);
    EXPECT_FLOAT_EQ(source->volume(), 0.5f);
    EXPECT_TRUE(source->ignoreListenerPause());
    EXPECT_EQ(source->clip(), nullptr);  // a one-shot leaves the source's clip alone
  }
  EXPECT_EQ(used.size(), 10u);
  EXPECT_EQ(audio->PlaySfx(kClick), nullptr);
  // One-shots play through the listener pause and free their sources when they end.
  Engine::AudioListener::SetPause(true);
  // Enough frames for the 0.25 clicks to run out although the listener is paused; if they obeyed
  // the pause, the pool would stay full and the next play would return null.
  Step(20);
  EXPECT_EQ(Busy(), 0u);
  EXPECT_NE(audio->PlaySfx(kClick), nullptr);
}

TEST_F(AudioManagerTest, ALoopHoldsItsSourceAndIsNotStartedTwice) {
  AudioSource* loop = audio->PlayLoopSfx(kEngine);
  ASSERT_NE(loop, nullptr);
  EXPECT_TRUE(loop->loop());
  EXPECT_FALSE(loop->ignoreListenerPause());
  EXPECT_EQ(loop->clip()->name(), "Engine");
  // The second request for a running loop is refused with a warning and takes no further source,
  // which is why Busy() stays at 1.
  EXPECT_EQ(audio->PlayLoopSfx(kEngine), nullptr);
  EXPECT_EQ(log().CountContaining(LogType::Warning, "Audio name Audio/Sfx/Engine is playing => Do not play again"), 1u);
  EXPECT_EQ(Busy(), 1u);
  EXPECT_EQ(audio->PlayLoopSfx("Audio/Sfx/Missing"), nullptr);

  // The loop still owns its source after 200 frames, so nine of the ten are left: nine clicks fill
  // them and the next one gets null.
  Step(200);
  EXPECT_TRUE(loop->isPlaying());
  for (int i = 0; i < 9; ++i) EXPECT_NE(audio->PlaySfx(kClick), loop);
  EXPECT_EQ(audio->PlaySfx(kClick), nullptr);
  // Lets the nine clicks end, so that the stop below is tested on the loop alone.
  Step(20);
  audio->StopSfx(kEngine);
  EXPECT_FALSE(loop->loop());
  EXPECT_EQ(loop->clip(), nullptr);
  // The loop began on an idle pool and got the first source. Getting that same source for a click
  // shows that stopping gave it back and that the search starts at the front.
  EXPECT_EQ(audio->PlaySfx(kClick), loop);
}

TEST_F(AudioManagerTest, EffectsOffRefusesNewSoundsAndPausesThePlayingOnes) {
  AudioSource* loop = audio->PlayLoopSfx(kEngine);
  // No frame is stepped between the setter and the check: the pause has to happen inside the
  // setter, through the change event.
  CommonSaveData::I()->SetSoundSfx(false);
  EXPECT_FALSE(loop->isPlaying());
  EXPECT_EQ(audio->PlaySfx(kClick), nullptr);
  EXPECT_EQ(audio->PlayLoopSfx("Audio/Sfx/Coin"), nullptr);
  EXPECT_EQ(audio->PlayRandomSfx(std::vector<std::string>{kClick}), nullptr);
  CommonSaveData::I()->SetSoundSfx(true);
  EXPECT_TRUE(loop->isPlaying());

  // A loop stopped while effects are off does not come back when they are turned on.
  CommonSaveData::I()->SetSoundSfx(false);
  // The loop is paused at this point, so the stop must also find sources that are not playing. One
  // that was missed would start again when effects come back on.
  audio->StopSfx(kEngine);
  CommonSaveData::I()->SetSoundSfx(true);
  EXPECT_FALSE(loop->isPlaying());
  EXPECT_FALSE(loop->loop());

  AudioSource* again = audio->PlayLoopSfx(kEngine);
  CommonSaveData::I()->SetSoundSfx(false);
  // The same rule for the stop that covers the whole pool: paused sources must be released too, or
  // Busy() would be 1 after the setting returns.
  audio->StopAllSfx();
  CommonSaveData::I()->SetSoundSfx(true);
  EXPECT_EQ(Busy(), 0u);
  EXPECT_EQ(audio->PlaySfx(kClick), again);  // the first source is free again
}

TEST_F(AudioManagerTest, RandomEffectsPickOneOfTheEntries) {
  // A fixed seed makes the eight picks repeatable; the test needs both names to turn up at least
  // once.
  Engine::Random::InitState(7);
  Engine::AudioRecorder::Clear();
  const std::vector<std::string> names{kClick, "Audio/Sfx/Coin"};
  for (int i = 0; i < 8; ++i) {
    ASSERT_NE(audio->PlayRandomSfx(names), nullptr);
    Step(40);
  }
  std::set<std::string> heard;
  // Collects the distinct clip names from the recorder, which was cleared above so that only these
  // plays count.
  for (const auto& play : Engine::AudioRecorder::plays()) heard.insert(play.clip->name());
  EXPECT_EQ(heard, (std::set<std::string>{"Click", "Coin"}));
  // An empty list gives null in both overloads, by name and by clip, instead of picking from
  // nothing.
  EXPECT_EQ(audio->PlayRandomSfx(std::vector<std::string>{}), nullptr);
  EXPECT_EQ(audio->PlayRandomSfx(std::vector<AudioManager::Clip>{}), nullptr);
}

TEST_F(AudioManagerTest, MusicFollowsItsSetting) {
  AudioSource* music = audio->bgmSoundSource();
  audio->PlayBgm(kHome);
  EXPECT_TRUE(music->isPlaying());
  EXPECT_EQ(music->clip()->name(), "Home");
  // The same clip again does nothing, even once stopped.
  audio->StopBgm();
  audio->PlayBgm(kHome);
  EXPECT_FALSE(music->isPlaying());

  audio->PlayBgm("Audio/Music/Match", 1.0f, 0.4f, true);
  CommonSaveData::I()->SetSoundBgm(false);
  EXPECT_FALSE(music->isPlaying());
  // Without the final true argument a call while music is off changes nothing, so the clip is
  // still Match. With it, the next call switches to Home and runs it muted.
  audio->PlayBgm(kHome);  // music off: ignored
  EXPECT_EQ(music->clip()->name(), "Match");
  audio->PlayBgm(kHome, 1.0f, 0.8f, true);  // plays muted
  EXPECT_TRUE(music->isPlaying());
  EXPECT_TRUE(music->mute());
  EXPECT_FLOAT_EQ(music->volume(), 0.8f);
  // Turning music on only has to lift the mute, as the source is already running.
  CommonSaveData::I()->SetSoundBgm(true);
  EXPECT_FALSE(music->mute());
  EXPECT_TRUE(music->isPlaying());
}

TEST_F(AudioManagerTest, LosingFocusPausesTheChannelsThatAreOn) {
  AudioSource* music = audio->bgmSoundSource();
  audio->PlayBgm(kHome);
  AudioSource* loop = audio->PlayLoopSfx(kEngine);
  // Both settings are on here, so both channels stop on losing focus and resume when it returns.
  runtime().SetApplicationFocus(false);
  EXPECT_FALSE(music->isPlaying());
  EXPECT_FALSE(loop->isPlaying());
  runtime().SetApplicationFocus(true);
  EXPECT_TRUE(music->isPlaying());
  EXPECT_TRUE(loop->isPlaying());

  // Effects off stay paused through a pause and resume of the app.
  CommonSaveData::I()->SetSoundSfx(false);
  // Resuming must look at each channel's setting: music comes back, but the loop paused by the
  // setting stays paused.
  runtime().SetApplicationPause(true);
  runtime().SetApplicationPause(false);
  EXPECT_FALSE(loop->isPlaying());
  EXPECT_TRUE(music->isPlaying());
}

TEST_F(AudioManagerTest, AManagerDestroyedStopsListeningToTheSettings) {
  // The count is taken relative to the current one, so other listeners on the event do not matter.
  const std::size_t before = CommonSaveData::OnSfxChanged().Count();
  Engine::Destroy(&audio->sceneObject());
  // Destruction takes effect during the step, and the manager's handler must be gone after it. The
  // setter below then fires the event with no destroyed manager left to call.
  Step();
  EXPECT_EQ(CommonSaveData::OnSfxChanged().Count(), before - 1);
  CommonSaveData::I()->SetSoundSfx(false);
}

TEST_F(AudioManagerTest, HapticsFollowTheVibrationSettingAtEachCall) {
  Engine::Haptics::ClearPlays();
  CommonSaveData::I()->SetVibrate(false);
  VibrateManager::Haptic(EHapticType::LightImpact);
  EXPECT_TRUE(Engine::Haptics::plays().empty());
  EXPECT_FALSE(Engine::Haptics::enabled());
  CommonSaveData::I()->SetVibrate(true);
  // Changing the setting does not touch the haptics switch; it is copied over when Haptic runs, so
  // the flag is still false here.
  EXPECT_FALSE(Engine::Haptics::enabled());  // taken at the next call
  VibrateManager::Haptic(EHapticType::MediumImpact);
  // None plays nothing, which leaves the medium impact as the one recorded play.
  VibrateManager::Haptic(EHapticType::None);
  ASSERT_EQ(Engine::Haptics::plays().size(), 1u);
  EXPECT_EQ(Engine::Haptics::plays()[0].preset, Engine::HapticPreset::MediumImpact);
}

TEST_F(AudioManagerTest, LowRamIsBelowSixGigabytes) {
  // Memory is counted in megabytes and the limit is 6 * 1024 = 6144. The comparison is strict:
  // 6143 is low, 6144 is not.
  Engine::Device::state().systemMemorySize = 6143;
  EXPECT_TRUE(VibrateManager::IsLowRam());
  Engine::Device::state().systemMemorySize = 6144;
  EXPECT_FALSE(VibrateManager::IsLowRam());
}

}  // namespace
