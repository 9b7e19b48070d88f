/*
 * Answers questions about an animator by searching its parameters, its controller's clips or the
 * current state of a layer. Clip names are compared through LowerInvariant, which folds ASCII
 * capitals itself and hands two-byte characters to LowerTwoByte. Without a controller, the clip
 * queries answer false.
 */
#include "UtilityFramework/Extensions/AnimatorExtension.h"

#include <algorithm>
#include <string>

using Engine::AnimationClip;
using Engine::Animator;

namespace {

// The lower-case form of a capital with a two-byte UTF-8 encoding (U+0080..U+07FF); the same code
// point when it has none there. Dotted capital I (U+0130) is left alone: its lower case differs by
// culture.
char32_t LowerTwoByte(char32_t c) {
  // U+00D7 is the multiplication sign, which has no lower case although it sits among the
  // capitals.
  if ((c >= 0xC0 && c <= 0xDE && c != 0xD7)) return c + 0x20;
  // Capitals are even here and their lower case is the next odd number, such as U+0100 to U+0101.
  if ((c >= 0x100 && c <= 0x12F) || (c >= 0x132 && c <= 0x137) || (c >= 0x14A && c <= 0x177))
    return c % 2 == 0 ? c + 1 : c;
  // U+0138 and U+0149 are small letters without a paired capital, so after each the parity flips
  // and capitals are odd, as in U+0139 to U+013A.
  if ((c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E)) return c % 2 == 1 ? c + 1 : c;
  if (c == 0x178) return 0xFF;
  if (c == 0x386) return 0x3AC;
  if (c >= 0x388 && c <= 0x38A) return c + 0x25;
  if (c == 0x38C) return 0x3CC;
  if (c == 0x38E || c == 0x38F) return c + 0x3F;
  // The gap at U+03A2 is an unassigned code point.
  if ((c >= 0x391 && c <= 0x3A1) || (c >= 0x3A3 && c <= 0x3AB)) return c + 0x20;
  if (c >= 0x400 && c <= 0x40F) return c + 0x50;
  if (c >= 0x410 && c <= 0x42F) return c + 0x20;
  if ((c >= 0x460 && c <= 0x481) || (c >= 0x48A && c <= 0x4BF) || (c >= 0x4D0 && c <= 0x52F))
    return c % 2 == 0 ? c + 1 : c;
  if (c >= 0x4C1 && c <= 0x4CE) return c % 2 == 1 ? c + 1 : c;
  // This capital's small form lies at the end of the block, which is why the pairs after it start
  // on an odd number.
  if (c == 0x4C0) return 0x4CF;
  return c;
}

std::string LowerInvariant(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    const auto b0 = static_cast<unsigned char>(text[i]);
    if (b0 >= 'A' && b0 <= 'Z') {
      out.push_back(static_cast<char>(b0 + ('a' - 'A')));
      continue;
    }
    // Every mapped capital and its lower case encode in two bytes: the pair is rewritten in place.
    if (b0 >= 0xC2 && b0 <= 0xDF && i + 1 < text.size()) {
      const auto b1 = static_cast<unsigned char>(text[i + 1]);
      if ((b1 & 0xC0) == 0x80) {
        // Joins five bits of the lead byte with six of the second: C3 89 gives U+00C9, which
        // becomes U+00E9 and is written back as C3 A9.
        const char32_t lower = LowerTwoByte((static_cast<char32_t>(b0 & 0x1F) << 6) | (b1 & 0x3F));
        out.push_back(static_cast<char>(0xC0 | (lower >> 6)));
        out.push_back(static_cast<char>(0x80 | (lower & 0x3F)));
        // Skips the second byte, which has already been written.
        ++i;
        continue;
      }
    }
    // Digits, small ASCII letters, bytes of longer sequences and broken pairs pass through
    // unchanged.
    out.push_back(static_cast<char>(b0));
  }
  return out;
}

}  // namespace

bool AnimatorExtension::HasParameterOfType(const Animator& animator, std::string_view paramName,
                                           Engine::AnimatorControllerParameterType paramType) {
  if (paramName.empty()) return false;
  const auto& parameters = animator.parameters();
  return std::any_of(parameters.begin(), parameters.end(),
                     [&](const auto& p) { return p.name == paramName && p.type == paramType; });
}

bool AnimatorExtension::ContainsAnimation(const Animator& animator, std::string_view animationName) {
  const AnimationClip* clip = nullptr;
  return TryGetAnimation(animator, animationName, clip);
}

bool AnimatorExtension::ContainsAnimation(const Animator& animator, const AnimationClip& animationClip) {
  const auto& controller = animator.runtimeAnimatorController();
  if (!controller) return false;
  const auto& clips = controller->animationClips;
  // Compares addresses, so a different clip with an equal name does not count.
  return std::any_of(clips.begin(), clips.end(), [&](const AnimationClip& c) { return &c == &animationClip; });
}

bool AnimatorExtension::TryGetAnimation(const Animator& animator, std::string_view animationName,
                                        const AnimationClip*& animationClip) {
  // Cleared first so that every failing path leaves the caller with null rather than an old
  // pointer.
  animationClip = nullptr;
  const auto& controller = animator.runtimeAnimatorController();
  if (!controller) return false;
  const std::string wanted = LowerInvariant(animationName);
  for (const AnimationClip& clip : controller->animationClips)
    if (LowerInvariant(clip.name) == wanted) {
      // Points at the controller's own element, so it is usable only while that clip list stays
      // alive and unchanged.
      animationClip = &clip;
      return true;
    }
  return false;
}

bool AnimatorExtension::IsPlaying(const Animator& anim, std::string_view stateName, int animLayer) {
  // Checked before the state is read, so the query below only gets an existing layer.
  if (animLayer < 0 || animLayer >= anim.layerCount()) return false;
  const Engine::AnimatorStateInfo info = anim.GetCurrentAnimatorStateInfo(animLayer);
  return info.IsName(stateName) && info.normalizedTime < 1.0f;
}
