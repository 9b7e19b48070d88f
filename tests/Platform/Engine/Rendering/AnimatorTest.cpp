/*
 * Tests the Animator's parameters, states and playback time without drawing anything. Every test
 * starts from one controller with four parameters and two layers, then sets values or plays states
 * by name or hash. Successful calls are kept in a history with their resolved name and layer,
 * while bad ones leave just a log message.
 */
#include <gtest/gtest.h>

#include <memory>

#include "Platform/Engine/Rendering/Animator.h"
#include "Support/EngineFixture.h"

using namespace Engine;

namespace {

using Type = AnimatorControllerParameterType;

class AnimatorTest : public TestSupport::EngineTest {
 protected:
  void SetUp() override {
    auto controller = std::make_shared<RuntimeAnimatorController>();
    controller->name = "Player";
    // The values after the type are the float, int and bool defaults, in that order; each
    // parameter uses the one of its own type.
    controller->parameters = {{"Speed", Type::Float, 1.5f}, {"Coins", Type::Int, 0.0f, 3},
                              {"Grounded", Type::Bool, 0.0f, 0, true}, {"Jump", Type::Trigger}};
    // The first state of a layer is its default. "Run" has a speed of 2, the others keep the
    // default speed.
    controller->layers = {{"Base", {{"Idle", "idle"}, {"Run", "run", 2.0f}}}, {"Face", {{"Blink", "blink"}}}};
    controller->animationClips = {{"idle", 2.0f}, {"run", 1.0f}, {"blink", 0.5f}};
    animator = SceneObject::Create("player")->AddComponent<Animator>();
    animator->SetRuntimeAnimatorController(controller);
  }
  Animator* animator = nullptr;
};

TEST_F(AnimatorTest, ParametersBySetNameOrHashAndTheHistoryOfChanges) {
  EXPECT_EQ(animator->parameterCount(), 4);
  EXPECT_EQ(animator->parameters()[3].nameHash(), Animator::StringToHash("Jump"));
  EXPECT_EQ(animator->GetFloat("Speed"), 1.5f);
  EXPECT_EQ(animator->GetInteger("Coins"), 3);
  EXPECT_TRUE(animator->GetBool("Grounded"));

  animator->SetFloat(Animator::StringToHash("Speed"), 4.0f);
  animator->SetInteger("Coins", 7);
  animator->SetBool("Grounded", false);
  animator->SetTrigger(Animator::StringToHash("Jump"));
  EXPECT_EQ(animator->GetFloat("Speed"), 4.0f);
  EXPECT_EQ(animator->GetInteger("Coins"), 7);
  EXPECT_FALSE(animator->GetBool("Grounded"));
  EXPECT_TRUE(animator->GetBool("Jump"));  // no transition takes it
  animator->ResetTrigger("Jump");
  EXPECT_FALSE(animator->GetBool("Jump"));

  // Unknown names and wrong types change nothing and are not in the history.
  animator->SetFloat("Sped", 1.0f);
  // "Coins" exists but is an Int, so the call is refused with a warning and the 7 stays.
  animator->SetFloat("Coins", 1.0f);
  animator->SetTrigger("Grounded");
  EXPECT_EQ(animator->GetInteger("Coins"), 7);
  EXPECT_EQ(log().CountContaining(LogType::Warning, "'Sped' does not exist"), 1u);
  EXPECT_EQ(log().CountContaining(LogType::Warning, "is of type Int, not Float"), 1u);
  EXPECT_EQ(log().CountContaining(LogType::Warning, "is of type Bool, not Trigger"), 1u);

  const auto& history = animator->history();
  // Three sets, the trigger and its reset. The three refused calls are missing.
  ASSERT_EQ(history.size(), 5u);
  EXPECT_EQ(history[0].command, AnimatorCommand::SetFloat);
  // Set by hash, yet recorded under the parameter's name.
  EXPECT_EQ(history[0].name, "Speed");
  EXPECT_EQ(history[0].value, 4.0);
  EXPECT_EQ(history[1].value, 7.0);
  // Values are kept as numbers whatever the type, so false is stored as 0.
  EXPECT_EQ(history[2].value, 0.0);
  EXPECT_EQ(history[3].command, AnimatorCommand::SetTrigger);
  EXPECT_EQ(history[3].name, "Jump");
  EXPECT_EQ(history[4].command, AnimatorCommand::ResetTrigger);
}

TEST_F(AnimatorTest, LayersStartInTheirDefaultStateAndAdvanceWithSpeed) {
  EXPECT_EQ(animator->layerCount(), 2);
  EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Idle"));
  EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(1).IsName("Face.Blink"));

  // Layer -1 searches the layers for the state; 0.25 starts it a quarter of the way through the
  // clip.
  animator->Play("Run", -1, 0.25f);
  // A snapshot held by value, so it does not follow later steps.
  AnimatorStateInfo run = animator->GetCurrentAnimatorStateInfo(0);
  EXPECT_TRUE(run.IsName("Run"));
  // The layer-qualified name matches as well, but only with the layer the state is in.
  EXPECT_TRUE(run.IsName("Base.Run"));
  EXPECT_FALSE(run.IsName("Face.Run"));
  EXPECT_EQ(run.length, 1.0f);
  EXPECT_EQ(run.normalizedTime, 0.25f);

  // The state's speed (2) times the animator's (0.5): a quarter second plays a quarter of the clip.
  animator->SetSpeed(0.5f);
  Step(2, 0.125f);
  EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.5f);
  // "Blink" has speed 1: 0.25 s * 0.5 plays 0.125 s of a 0.5 s clip, a quarter.
  EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo(1).normalizedTime, 0.25f);

  // Without a layer, the hash is looked up across layers and found in layer 1, which is also what
  // the history records.
  animator->Play(Animator::StringToHash("Blink"));
  EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(1).IsName("Blink"));
  // Naming layer 0 limits the search to it, so the state is not found and nothing is added to the
  // history.
  animator->Play("Blink", 0);
  // Asking for a layer that is not there logs an error instead of failing.
  animator->GetCurrentAnimatorStateInfo(2);
  EXPECT_EQ(log().CountContaining(LogType::Warning, "state 'Blink' not found in layer 0"), 1u);
  EXPECT_EQ(log().CountContaining(LogType::Error, "layer 2 does not exist"), 1u);
  ASSERT_EQ(animator->history().size(), 2u);
  EXPECT_EQ(animator->history()[1].command, AnimatorCommand::Play);
  EXPECT_EQ(animator->history()[1].layer, 1);
}

}  // namespace
