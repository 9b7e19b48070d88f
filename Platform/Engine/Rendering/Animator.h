// An animator as its controller's state: parameters set by game code, the current state of each
// layer and its progress, and a history of every change made through it. Nothing is animated and
// there are no transitions: states change by Play, triggers stay set until reset. Names are
// addressed by their hash (Animator::StringToHash) or by name. State time advances in Update on
// scaled time, times the animator's speed and the state's.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Platform/Engine/Behaviour.h"
#include "Platform/Engine/Rendering/NameHash.h"
#include "Platform/Engine/TypeName.h"

namespace Engine {

enum class AnimatorControllerParameterType { Float, Int, Bool, Trigger };

struct AnimatorControllerParameter {
  std::string name;
  AnimatorControllerParameterType type = AnimatorControllerParameterType::Float;
  float defaultFloat = 0.0f;
  int defaultInt = 0;
  bool defaultBool = false;
  int nameHash() const { return Detail::HashName(name); }
};

struct AnimationClip {
  std::string name;
  float length = 0.0f;  // seconds
};

struct AnimatorState {
  std::string name;
  std::string clip;  // the name of one of the controller's clips, or empty
  float speed = 1.0f;
};

struct AnimatorControllerLayer {
  std::string name;
  std::vector<AnimatorState> states;  // the first is the layer's default state
};

// The controller asset: what an animator's parameters, layers and clips are. Shared and fixed once
// in use: animators hold it by std::shared_ptr to const.
struct RuntimeAnimatorController {
  std::string name;
  std::vector<AnimatorControllerParameter> parameters;
  std::vector<AnimatorControllerLayer> layers;
  std::vector<AnimationClip> animationClips;
};

struct AnimatorStateInfo {
  int shortNameHash = 0;
  int fullPathHash = 0;  // of "<layer>.<state>"
  float normalizedTime = 0.0f;  // whole loops plus the fraction of the current one
  float length = 0.0f;  // of the state's clip, in seconds
  float speed = 1.0f;
  // By the state's own name or its full path.
  bool IsName(std::string_view name) const;
};

enum class AnimatorCommand { SetFloat, SetInteger, SetBool, SetTrigger, ResetTrigger, Play };

// One change made through the animator: a parameter set (value: the number, 1 or 0 for bools and
// triggers) or a Play (name: the state, value: the normalised time, layer).
struct AnimatorRecord {
  AnimatorCommand command = AnimatorCommand::SetFloat;
  std::string name;
  double value = 0.0;
  int layer = -1;
};

class Animator : public Behaviour {
  ENGINE_COMPONENT("Engine.Animator")

 public:
  static constexpr int StringToHash(std::string_view name) { return Detail::HashName(name); }

  const std::shared_ptr<const RuntimeAnimatorController>& runtimeAnimatorController() const { return _controller; }
  // Resets every parameter to its default and every layer to its default state.
  void SetRuntimeAnimatorController(std::shared_ptr<const RuntimeAnimatorController> controller);

  float speed() const { return _speed; }
  void SetSpeed(float speed) { _speed = speed; }

  // The controller's parameters (none without a controller).
  const std::vector<AnimatorControllerParameter>& parameters() const;
  int parameterCount() const { return static_cast<int>(parameters().size()); }
  int layerCount() const;

  // Unknown names and values of the wrong type are refused with a warning in the log; reads then
  // give 0 or false.
  void SetFloat(std::string_view name, float value) { Set(StringToHash(name), name, kFloat, AnimatorCommand::SetFloat, value); }
  void SetFloat(int id, float value) { Set(id, {}, kFloat, AnimatorCommand::SetFloat, value); }
  float GetFloat(std::string_view name) const { return static_cast<float>(Get(StringToHash(name), name, kFloat)); }
  float GetFloat(int id) const { return static_cast<float>(Get(id, {}, kFloat)); }
  void SetInteger(std::string_view name, int value) { Set(StringToHash(name), name, kInt, AnimatorCommand::SetInteger, value); }
  void SetInteger(int id, int value) { Set(id, {}, kInt, AnimatorCommand::SetInteger, value); }
  int GetInteger(std::string_view name) const { return static_cast<int>(Get(StringToHash(name), name, kInt)); }
  int GetInteger(int id) const { return static_cast<int>(Get(id, {}, kInt)); }
  void SetBool(std::string_view name, bool value) { Set(StringToHash(name), name, kBool, AnimatorCommand::SetBool, value); }
  void SetBool(int id, bool value) { Set(id, {}, kBool, AnimatorCommand::SetBool, value); }
  // Also reads a trigger.
  bool GetBool(std::string_view name) const { return Get(StringToHash(name), name, kBool) != 0.0; }
  bool GetBool(int id) const { return Get(id, {}, kBool) != 0.0; }
  void SetTrigger(std::string_view name) { Set(StringToHash(name), name, kTrigger, AnimatorCommand::SetTrigger, 1.0); }
  void SetTrigger(int id) { Set(id, {}, kTrigger, AnimatorCommand::SetTrigger, 1.0); }
  void ResetTrigger(std::string_view name) { Set(StringToHash(name), name, kTrigger, AnimatorCommand::ResetTrigger, 0.0); }
  void ResetTrigger(int id) { Set(id, {}, kTrigger, AnimatorCommand::ResetTrigger, 0.0); }

  // Enters the state at `normalizedTime`; layer -1 finds the first layer that has it. An unknown
  // state is refused with a warning.
  void Play(std::string_view stateName, int layer = -1, float normalizedTime = 0.0f) {
    PlayState(StringToHash(stateName), stateName, layer, normalizedTime);
  }
  void Play(int stateNameHash, int layer = -1, float normalizedTime = 0.0f) {
    PlayState(stateNameHash, {}, layer, normalizedTime);
  }
  // An empty info (with an error in the log) for a layer that does not exist.
  AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer) const;

  // Every change made through this animator, in order.
  const std::vector<AnimatorRecord>& history() const { return _history; }
  void ClearHistory() { _history.clear(); }

 private:
  struct LayerState {
    std::size_t state = 0;
    double time = 0.0;  // seconds in the state
  };

  static constexpr auto kFloat = AnimatorControllerParameterType::Float;
  static constexpr auto kInt = AnimatorControllerParameterType::Int;
  static constexpr auto kBool = AnimatorControllerParameterType::Bool;
  static constexpr auto kTrigger = AnimatorControllerParameterType::Trigger;

  void Update() override;
  // The index of parameter `id` of `type` (a Bool read also takes a trigger), or -1 after a
  // warning naming `name` (or the hash when the caller gave none).
  int Find(int id, std::string_view name, AnimatorControllerParameterType type, bool read) const;
  void Set(int id, std::string_view name, AnimatorControllerParameterType type, AnimatorCommand command, double value);
  double Get(int id, std::string_view name, AnimatorControllerParameterType type) const;
  void PlayState(int hash, std::string_view name, int layer, float normalizedTime);
  float LengthOf(const AnimatorState& state) const;

  std::shared_ptr<const RuntimeAnimatorController> _controller;
  std::vector<double> _values;  // per parameter
  std::vector<LayerState> _layers;
  float _speed = 1.0f;
  std::vector<AnimatorRecord> _history;
};

}  // namespace Engine

ENGINE_ENUM_NAMES(Engine::AnimatorControllerParameterType, Float, Int, Bool, Trigger)
ENGINE_ENUM_NAMES(Engine::AnimatorCommand, SetFloat, SetInteger, SetBool, SetTrigger, ResetTrigger, Play)
