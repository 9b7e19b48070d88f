/*
 * Keeps the parameter values and layer progress of one animator on top of a shared, constant
 * controller. `_values` and `_layers` run parallel to the controller's parameters and layers, so
 * an index found in the controller is used directly in them. Parameter writes and Play check their
 * target first and append to the history only when it is accepted. Update moves time forward but
 * leaves each layer in its state.
 */
#include "Platform/Engine/Rendering/Animator.h"

#include <string>

#include "Platform/Engine/Log.h"
#include "Platform/Engine/Time.h"

namespace Engine {

namespace {
const std::vector<AnimatorControllerParameter> kNoParameters;

std::string Label(int id, std::string_view name) {
  return name.empty() ? "hash " + std::to_string(id) : "'" + std::string(name) + "'";
}
}  // namespace

bool AnimatorStateInfo::IsName(std::string_view name) const {
  const int hash = Detail::HashName(name);
  return hash == shortNameHash || hash == fullPathHash;
}

void Animator::SetRuntimeAnimatorController(std::shared_ptr<const RuntimeAnimatorController> controller) {
  // The history and the speed survive a change of controller. A null controller leaves no values
  // and no layers, which the other methods rely on.
  _controller = std::move(controller);
  _values.clear();
  _layers.clear();
  if (!_controller) return;
  for (const auto& p : _controller->parameters) {
    // A double holds any float or 32-bit int exactly, so one vector serves all types. Each
    // parameter must push exactly one value, or later indices no longer match.
    switch (p.type) {
      case kFloat: _values.push_back(p.defaultFloat); break;
      case kInt: _values.push_back(p.defaultInt); break;
      case kBool:
      case kTrigger: _values.push_back(p.defaultBool ? 1.0 : 0.0); break;
    }
  }
  // New entries mean state 0 at time 0, even for a layer without states, so code that indexes the
  // states checks for an empty list first.
  _layers.resize(_controller->layers.size());
}

const std::vector<AnimatorControllerParameter>& Animator::parameters() const {
  return _controller ? _controller->parameters : kNoParameters;
}

int Animator::layerCount() const { return static_cast<int>(_layers.size()); }

int Animator::Find(int id, std::string_view name, AnimatorControllerParameterType type, bool read) const {
  if (!_controller) {
    Log::Warning("Animator on '" + this->name() + "' has no controller: parameter " + Label(id, name) + " ignored");
    return -1;
  }
  const auto& all = _controller->parameters;
  for (std::size_t i = 0; i < all.size(); ++i) {
    if (all[i].nameHash() != id) continue;
    // The first parameter with this hash decides; a wrong type ends the search. Set passes `read`
    // as false, so a trigger can be read as a bool but not written as one.
    if (all[i].type == type || (read && type == kBool && all[i].type == kTrigger)) return static_cast<int>(i);
    Log::Warning("Animator on '" + this->name() + "': parameter '" + all[i].name + "' is of type " +
                 Enum<AnimatorControllerParameterType>::Name(all[i].type) + ", not " +
                 Enum<AnimatorControllerParameterType>::Name(type));
    return -1;
  }
  Log::Warning("Animator on '" + this->name() + "': parameter " + Label(id, name) + " does not exist");
  return -1;
}

void Animator::Set(int id, std::string_view name, AnimatorControllerParameterType type, AnimatorCommand command,
                   double value) {
  const int index = Find(id, name, type, false);
  if (index < 0) return;
  _values[static_cast<std::size_t>(index)] = value;
  // The name comes from the controller, so a call made by hash is recorded under its readable name
  // too.
  _history.push_back({command, _controller->parameters[static_cast<std::size_t>(index)].name, value, -1});
}

double Animator::Get(int id, std::string_view name, AnimatorControllerParameterType type) const {
  const int index = Find(id, name, type, true);
  return index < 0 ? 0.0 : _values[static_cast<std::size_t>(index)];
}

// Needs a controller; callers make sure of one. The first clip with the name wins, and a state
// without a matching clip has length 0.
float Animator::LengthOf(const AnimatorState& state) const {
  for (const auto& clip : _controller->animationClips)
    if (clip.name == state.clip) return clip.length;
  return 0.0f;
}

void Animator::PlayState(int stateNameHash, std::string_view stateName, int layer, float normalizedTime) {
  if (_controller && layer >= -1 && layer < layerCount()) {
    // Layer -1 widens to the whole range. Without layers `last` is -1, the loop is skipped and the
    // warning follows.
    const int first = layer < 0 ? 0 : layer, last = layer < 0 ? layerCount() - 1 : layer;
    for (int l = first; l <= last; ++l) {
      const auto& states = _controller->layers[static_cast<std::size_t>(l)].states;
      for (std::size_t s = 0; s < states.size(); ++s) {
        if (Detail::HashName(states[s].name) != stateNameHash) continue;
        // Progress is kept in seconds: 0.5 into a state with a 2 second clip is stored as 1.0.
        // With length 0, any normalised time starts at 0.
        _layers[static_cast<std::size_t>(l)] = {s, static_cast<double>(normalizedTime) * LengthOf(states[s])};
        _history.push_back({AnimatorCommand::Play, states[s].name, normalizedTime, l});
        return;
      }
    }
  }
  Log::Warning("Animator on '" + name() + "': state " + Label(stateNameHash, stateName) + " not found in layer " +
               std::to_string(layer));
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int layer) const {
  // Also covers a missing controller, since there are no layers then and every index is refused
  // before `_controller` is read.
  if (layer < 0 || layer >= layerCount()) {
    Log::Error("Animator on '" + name() + "': layer " + std::to_string(layer) + " does not exist");
    return {};
  }
  const auto& controllerLayer = _controller->layers[static_cast<std::size_t>(layer)];
  const LayerState& current = _layers[static_cast<std::size_t>(layer)];
  if (controllerLayer.states.empty()) return {};
  const AnimatorState& state = controllerLayer.states[current.state];
  AnimatorStateInfo info;
  info.shortNameHash = Detail::HashName(state.name);
  info.fullPathHash = Detail::HashName(controllerLayer.name + "." + state.name);
  info.length = LengthOf(state);
  // Not wrapped at the clip's end: 5 seconds into a 2 second clip reads as 2.5. The length test
  // avoids dividing by zero.
  info.normalizedTime = info.length > 0.0f ? static_cast<float>(current.time / info.length) : 0.0f;
  info.speed = state.speed;
  return info;
}

void Animator::Update() {
  if (!_controller) return;
  const double dt = static_cast<double>(Time::deltaTime()) * _speed;
  for (std::size_t l = 0; l < _layers.size(); ++l) {
    const auto& states = _controller->layers[l].states;
    // Time is neither wrapped nor clamped, so a negative speed can take it below 0.
    if (!states.empty()) _layers[l].time += dt * states[_layers[l].state].speed;
  }
}

}  // namespace Engine
