/*
 * Checks playback as bookkeeping of time: a clip is a name with a length, a test starts it on a
 * source, runs the runtime for a chosen number of seconds, and reads whether the source is playing
 * and where it stands. Durations are multiples of the frame length, which lets the tests compare
 * times for equality. The listener's pause and volume, the time scale and the recorder's list of
 * plays are reached through static calls and so are shared by all sources in a test.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Platform/Engine/Audio/AudioClip.h"
#include "Platform/Engine/Audio/AudioSource.h"
#include "Platform/Engine/Resources.h"
#include "Support/EngineFixture.h"
#include "Support/TempFolders.h"

using namespace Engine;

namespace {

// Frames of 1/16 s, so that playback times add up exactly.
constexpr float kDt = 1.0f / 16.0f;

class AudioTest : public TestSupport::EngineTest {
 protected:
  // The clip is set only after the component sits on an active object. The recorder test relies on
  // this starting no playback by itself, since it expects exactly the two plays it asks for. Tests
  // that use only one-shots leave the clip out.
  AudioSource* MakeSource(const std::string& name, std::shared_ptr<AudioClip> clip = nullptr) {
    auto* source = SceneObject::Create(name)->AddComponent<AudioSource>();
    source->SetClip(std::move(clip));
    return source;
  }
  // Advances in frames of kDt, so 0.25 s is four frames.
  void Run(float seconds) { runtime().RunFor(seconds, kDt); }

  // One second long, so a playback time reads directly as the fraction of the clip that has been
  // played.
  std::shared_ptr<AudioClip> second = std::make_shared<AudioClip>("Second", 1.0f);
};

// Plays a one-shot in its Start, which runs in the frame before the audio step.
class StartsASound : public Behaviour {
  ENGINE_COMPONENT("Test.StartsASound")
 public:
  std::shared_ptr<AudioClip> clip;

 private:
  // Needs an AudioSource on the same object and the clip set before the first frame.
  void Start() override { GetComponent<AudioSource>()->PlayOneShot(clip); }
};

TEST_F(AudioTest, ClipsLoadByPathFromTheClipList) {
  TestSupport::TempResources resources;
  // The list maps a path to a length in seconds. Two entries are good, one has text for its length
  // and one has a negative length.
  resources.Write("Audio/Clips.json", R"({"Audio/Sfx/Click": 0.25, "Audio/Music/Home": 92.5,
                                          "Audio/Sfx/Wordy": "long", "Audio/Sfx/Backwards": -1})");
  std::shared_ptr<AudioClip> click = AudioClips::Load("Audio/Sfx/Click");
  ASSERT_NE(click, nullptr);
  EXPECT_EQ(click->name(), "Click");
  EXPECT_EQ(click->length(), 0.25f);
  // A repeated load returns the same clip object, not an equal copy.
  EXPECT_EQ(AudioClips::Load("Audio/Sfx/Click"), click);
  EXPECT_EQ(AudioClips::Load("Audio/Music/Home")->length(), 92.5f);
  // Bad entries are left out, each named once in the log.
  EXPECT_EQ(AudioClips::Load("Audio/Sfx/Wordy"), nullptr);
  EXPECT_EQ(AudioClips::Load("Audio/Sfx/Backwards"), nullptr);
  EXPECT_EQ(log().CountContaining(LogType::Error, "Audio/Sfx/Wordy"), 1u);
  EXPECT_EQ(log().CountContaining(LogType::Error, "Audio/Sfx/Backwards"), 1u);
  // A path the list does not have gives a warning, while a malformed entry gives an error.
  EXPECT_EQ(AudioClips::Load("Audio/Sfx/Missing"), nullptr);
  EXPECT_EQ(log().CountContaining(LogType::Warning, "Audio/Sfx/Missing"), 1u);
  // All the loads above, failed ones included, share a single read of the list.
  EXPECT_EQ(Resources::LoadCount(AudioClips::kIndexPath), 1);
}

TEST_F(AudioTest, OneShotsOccupyTheirSourceForTheClipLengthOverThePitch) {
  auto clip = std::make_shared<AudioClip>("Hit", 1.5f);
  struct Case {
    float pitch;
    float busy;
  };
  // The busy time is the length over the absolute pitch: 1.5 / 2 = 0.75 and 1.5 / 0.5 = 3, and a
  // pitch of -2 takes as long as 2.
  for (Case c : {Case{1.0f, 1.5f}, Case{2.0f, 0.75f}, Case{0.5f, 3.0f}, Case{-2.0f, 0.75f}}) {
    SCOPED_TRACE(c.pitch);
    AudioSource* source = MakeSource("sfx");
    source->SetPitch(c.pitch);
    source->PlayOneShot(clip);
    EXPECT_TRUE(source->isPlaying());
    // Stops one frame short of the end, where the source must still be busy, so an ending that
    // comes a frame early or late is caught. At pitch 2 that is 11 frames, and the twelfth ends
    // it.
    Run(c.busy - kDt);
    EXPECT_TRUE(source->isPlaying());
    Run(kDt);
    EXPECT_FALSE(source->isPlaying());
  }

  // Overlapping one-shots: the source is busy until the last one ends.
  AudioSource* source = MakeSource("overlap");
  source->PlayOneShot(clip);
  Run(0.5f);
  // Starts at 0.5 s and so ends at 2.0 s, half a second after the first, which ends at 1.5 s.
  source->PlayOneShot(clip);
  Run(1.0f);  // the first has ended
  EXPECT_TRUE(source->isPlaying());
  Run(0.5f);
  EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioTest, SoundStartedEarlyInAFrameBeginsToAdvanceInTheNext) {
  SceneObject* o = SceneObject::Create("starter");
  auto* source = o->AddComponent<AudioSource>();
  // The clip lasts two frames. Start plays it during frame one, which does not count towards it,
  // so it is still playing after two frames and over after three.
  o->AddComponent<StartsASound>()->clip = std::make_shared<AudioClip>("Blip", 2 * kDt);
  Step(2, kDt);
  EXPECT_TRUE(source->isPlaying());
  Step(1, kDt);
  EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioTest, PlayPauseUnPauseStopAndLoop) {
  AudioSource* source = MakeSource("music", second);
  source->SetPlayOnAwake(false);
  source->Play();
  Run(0.5f);
  EXPECT_EQ(source->time(), 0.5f);
  source->Pause();
  EXPECT_FALSE(source->isPlaying());
  // A full second passes while paused without moving the time, so the half second after UnPause is
  // exactly what finishes the clip. Ending on its own puts the time back to 0.
  Run(1.0f);
  EXPECT_EQ(source->time(), 0.5f);
  source->UnPause();
  EXPECT_TRUE(source->isPlaying());
  Run(0.5f);
  EXPECT_FALSE(source->isPlaying());
  EXPECT_EQ(source->time(), 0.0f);

  source->SetLoop(true);
  source->Play();
  // Two full rounds of the one-second clip and a quarter of the third leave the time at 0.25.
  Run(2.25f);
  EXPECT_TRUE(source->isPlaying());
  EXPECT_EQ(source->time(), 0.25f);
  source->PlayOneShot(second);
  // Stop has to end the looping clip and the one-shot together. The extra frame afterwards shows
  // that neither resumes.
  source->Stop();
  EXPECT_FALSE(source->isPlaying());
  EXPECT_EQ(source->time(), 0.0f);
  Run(kDt);
  EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioTest, ListenerPauseHoldsEverySourceButThoseThatIgnoreIt) {
  AudioSource* effects = MakeSource("effects", second);
  AudioSource* menu = MakeSource("menu", second);
  menu->SetIgnoreListenerPause(true);
  effects->Play();
  menu->Play();
  effects->PlayOneShot(second);
  Run(0.25f);

  AudioListener::SetPause(true);
  // Long enough for the menu's one-second clip to run out, while the effects source stays at 0.25.
  Run(2.0f);
  EXPECT_FALSE(menu->isPlaying());
  // Held where it was, not ended.
  EXPECT_TRUE(effects->isPlaying());
  EXPECT_EQ(effects->time(), 0.25f);
  // A sound started under the pause waits for its end as well.
  effects->PlayOneShot(std::make_shared<AudioClip>("Long", 1.5f));
  Run(1.0f);
  EXPECT_EQ(effects->time(), 0.25f);

  AudioListener::SetPause(false);
  // The held clip goes from 0.25 to 1.0 and ends, so its time returns to 0. The 1.5 s one-shot is
  // then only halfway and keeps the source busy for another 0.75 s.
  Run(0.75f);
  EXPECT_EQ(effects->time(), 0.0f);
  EXPECT_TRUE(effects->isPlaying());  // the one-shot started under the pause
  Run(0.75f);
  EXPECT_FALSE(effects->isPlaying());
}

TEST_F(AudioTest, AudioPlaysOnRealTimeWhateverTheTimeScale) {
  AudioSource* source = MakeSource("sfx");
  source->PlayOneShot(second);
  // Scaled time stands still from here on, yet the one-shot must still end after one second.
  Time::SetTimeScale(0.0f);
  Run(1.0f);
  EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioTest, PlayOnAwakeDisableAndDisabledSources) {
  SceneObject* o = SceneObject::Create("ambience");
  // Deactivated before the component is added, so that clip and loop are in place when activation
  // triggers play on awake.
  o->SetActive(false);
  auto* source = o->AddComponent<AudioSource>();
  source->SetClip(second);
  source->SetLoop(true);
  EXPECT_FALSE(source->isPlaying());
  o->SetActive(true);
  EXPECT_TRUE(source->isPlaying());
  source->SetEnabled(false);
  EXPECT_FALSE(source->isPlaying());

  // Both calls on the disabled source are refused with a warning each. The recorder therefore
  // holds a single play, the one made on activation.
  source->Play();
  source->PlayOneShot(second);
  EXPECT_FALSE(source->isPlaying());
  EXPECT_EQ(log().CountContaining(LogType::Warning, "disabled audio source"), 2u);
  EXPECT_EQ(AudioRecorder::plays().size(), 1u);
}

TEST_F(AudioTest, CopiesTakeTheSettingsNotThePlayback) {
  AudioSource* source = MakeSource("original", second);
  source->SetVolume(0.5f);
  source->SetLoop(true);
  source->Play();
  source->PlayOneShot(second);
  auto* copy = SceneObject::Create("copy")->CopyComponent(*source);
  EXPECT_EQ(copy->clip(), second);
  EXPECT_EQ(copy->volume(), 0.5f);
  EXPECT_TRUE(copy->loop());
  EXPECT_FALSE(copy->isPlaying());
  // The copy has loop set, so if it had also taken over the running playback it would still be
  // busy after this one-second one-shot ends.
  copy->PlayOneShot(second);
  Run(1.0f);
  EXPECT_FALSE(copy->isPlaying());
  EXPECT_TRUE(source->isPlaying());
}

TEST_F(AudioTest, RecorderListsWhatPlayed) {
  auto hit = std::make_shared<AudioClip>("Hit", 0.5f);
  AudioSource* source = MakeSource("player", second);
  source->SetVolume(0.5f);
  source->SetPitch(1.5f);
  source->SetLoop(true);
  source->Play();
  Run(0.25f);
  source->SetMute(true);
  // The one-shot's own volume multiplies the source's, so 0.5 * 0.5 is recorded as 0.25. A muted
  // source still has its play recorded, marked as muted.
  source->PlayOneShot(hit, 0.5f);

  const auto& plays = AudioRecorder::plays();
  ASSERT_EQ(plays.size(), 2u);
  EXPECT_EQ(plays[0].clip, second);
  EXPECT_EQ(plays[0].source, "player");
  EXPECT_EQ(plays[0].volume, 0.5f);
  EXPECT_EQ(plays[0].pitch, 1.5f);
  EXPECT_TRUE(plays[0].loop);
  EXPECT_FALSE(plays[0].oneShot);
  EXPECT_FALSE(plays[0].mute);
  EXPECT_EQ(plays[0].time, 0.0);
  EXPECT_EQ(plays[1].clip, hit);
  EXPECT_EQ(plays[1].volume, 0.25f);
  EXPECT_FALSE(plays[1].loop);
  EXPECT_TRUE(plays[1].oneShot);
  EXPECT_TRUE(plays[1].mute);
  // The recorded time is when the play began, a quarter second into the run, not a position in the
  // clip.
  EXPECT_EQ(plays[1].time, 0.25);
  AudioRecorder::Clear();
  EXPECT_TRUE(AudioRecorder::plays().empty());

  // Settings stay in range.
  source->SetVolume(2.0f);
  // Values out of range are clamped to the nearest limit and not rejected: pitch -9 becomes -3,
  // and a volume of 2 becomes 1.
  source->SetPitch(-9.0f);
  AudioListener::SetVolume(-1.0f);
  EXPECT_EQ(source->volume(), 1.0f);
  EXPECT_EQ(source->pitch(), -3.0f);
  EXPECT_EQ(AudioListener::volume(), 0.0f);
}

}  // namespace
