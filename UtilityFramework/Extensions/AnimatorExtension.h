// Queries on an animator: its parameters by name and type, its controller's clips by name or by
// identity, and whether a state is playing.
#pragma once

#include <string_view>

#include "Platform/Engine/Rendering/Animator.h"

class AnimatorExtension {
 public:
  // Exactly that name and type; false for an empty name.
  static bool HasParameterOfType(const Engine::Animator& animator, std::string_view paramName,
                                 Engine::AnimatorControllerParameterType paramType);
  // Names match after both are lower-cased by culture-independent rules (the capitals of ASCII,
  // Latin-1, Latin Extended-A, Greek and Cyrillic; other text is compared as it is).
  static bool ContainsAnimation(const Engine::Animator& animator, std::string_view animationName);
  // Whether that very clip belongs to the animator's controller.
  static bool ContainsAnimation(const Engine::Animator& animator, const Engine::AnimationClip& animationClip);
  // The first clip whose name matches as above; null and false when none does.
  static bool TryGetAnimation(const Engine::Animator& animator, std::string_view animationName,
                              const Engine::AnimationClip*& animationClip);
  // Whether the layer's current state has that name and has not reached its end (normalised time
  // below 1). False for a layer that does not exist.
  static bool IsPlaying(const Engine::Animator& anim, std::string_view stateName, int animLayer = 0);
};
