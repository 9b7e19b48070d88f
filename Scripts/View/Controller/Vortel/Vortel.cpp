/*
 * Runs a vortel: its score, level, size, skins, chaos mode, death and the props it pulls in.
 * AddScore counts points towards the next level, and SetLevel hands a new level to the size,
 * trigger, power-ups, crown and skin. For the main player SetLevel also asks the chaos service
 * whether to enter chaos, which Update then counts down and ends. Props being eaten sit in
 * _eatingObjects together with the token of their disable event, and AttractEatingObjects pulls
 * them towards the centre.
 */
#include "Scripts/View/Controller/Vortel/Vortel.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdint>
#include <limits>

#include "Platform/Engine/Addressables.h"
#include "Platform/Engine/Physics/Collider.h"
#include "Platform/Engine/Physics/LayerMask.h"
#include "Platform/Engine/Templates.h"
#include "Platform/Engine/Time.h"
#include "Platform/Engine/Tween.h"
#include "Scripts/Define/Define.h"
#include "Scripts/Service/AIBot/IAIBotService.h"
#include "Scripts/Service/Game/ChaosStateService.h"
#include "Scripts/View/Config/SheetConfigManager.h"
#include "Scripts/View/Controller/FallingObjects/FallingObject.h"
#include "Scripts/View/Controller/Vortel/VortelController.h"
#include "Scripts/View/Manager/LevelManager.h"
#include "Scripts/View/Manager/SkinManager.h"
#include "Scripts/View/Manager/TimersManager.h"
#include "Scripts/View/SaveGame/SkinSaveData.h"
#include "Scripts/View/UI/IPlayerScoreView.h"
#include "Shared/Core/IoC/IoCExtensions.h"
#include "Shared/Service/Tracking/TrackingEvent/SizeUpGameParams.h"
#include "Shared/Service/Tracking/TrackingUtility.h"
#include "UtilityFramework/Audio/AudioManager.h"
#include "UtilityFramework/Haptics/VibrateManager.h"

namespace Game {

namespace {

using Engine::Vector3;
using Shared::Core::IoC::IoCExtensions;

// SetLevel clamps to these two bounds and GetLevelRatio measures between them.
constexpr int kMinLevel = Define::Vortel::MIN_MAX_LEVEL.x;
constexpr int kMaxLevel = Define::Vortel::MIN_MAX_LEVEL.y;

// These helpers pass over a reference that is unset or whose object is gone, so callers need no
// check for optional parts.
void SetActive(const Engine::Ref<Engine::SceneObject>& object, bool active) {
  if (Engine::SceneObject* o = object.Get()) o->SetActive(active);
}
void SetActive(const Engine::Ref<Engine::Transform>& transform, bool active) {
  if (Engine::Transform* t = transform.Get()) t->sceneObject().SetActive(active);
}
template <class T>
void SetActiveOf(const Engine::Ref<T>& component, bool active) {
  if (T* c = component.Get()) c->sceneObject().SetActive(active);
}
void Play(const Engine::Ref<Engine::ParticleSystem>& particles) {
  if (Engine::ParticleSystem* p = particles.Get()) p->Play();
}
// A scale tween of the vortel's look, with its ease.
Engine::Tween ScaleTo(Engine::Transform& transform, Vector3 to, float duration) {
  // OutBack runs a little past the target before it settles, so a growing part is briefly larger
  // than its final size.
  return Engine::DOScale(transform, to, duration).SetEase(Engine::Ease::OutBack);
}

// The score a vortel of `level` needs to reach the next, from the growth rows.
int RequiredScore(int level) {
  SheetConfigManager* sheets = SheetConfigManager::E();
  // A need of 0 counts as met in AddScore for any score not below the mark, and ShowScore draws it
  // as a full bar.
  if (!sheets || sheets->GetScoreOfVortelLevel().datas().empty()) return 0;
  // Rows count from zero, so level 1 reads row 0 and level 5 row 4; the max keeps a level of 0 on
  // row 0 too.
  return sheets->GetScoreOfVortelLevel().GetData(std::max(level - 1, 0)).score;
}

// Float text as the game prints it: shortest form, whole numbers without a point.
std::string FloatText(float value) { return fmt::format("{}", value); }

}  // namespace

// The three events are function-local statics: made on first use and shared by all vortels, so a
// listener can subscribe before any vortel exists.
Engine::Event<int>& Vortel::OnMainPlayerLevelChanged() {
  static Engine::Event<int> event;
  return event;
}
Engine::Event<>& Vortel::Respawned() {
  static Engine::Event<> event;
  return event;
}
Engine::Event<Vortel*, Vortel*>& Vortel::OnGlobalDeath() {
  static Engine::Event<Vortel*, Vortel*> event;
  return event;
}

// ---------------------------------------------------------------- wake and reads

void Vortel::Awake() {
  _cachedTransform = &transform();
  _cachedRigidbody = GetComponent<Engine::Rigidbody>();
  _cachedModels = &sceneObject();
  _vortelController = GetComponent<VortelController>();
  SetupMeshCollider();
}

void Vortel::OnDestroy() {
  // The props may outlive the vortel, so its handlers are taken off their events here. An entry
  // whose prop is already gone has nothing left to unsubscribe from.
  for (EatingEntry& entry : _eatingObjects)
    if (FallingObjectBehaviour* b = entry.behaviour.Get()) b->OnDisableCompleted().Unsubscribe(entry.token);
  _eatingObjects.clear();
}

void Vortel::SetupMeshCollider() {
  // The main player's colliders stay as they were set up. Those of other vortels become convex
  // unless the bot service is present and valid.
  if (_isMainPlayer) return;
  auto* aiBot = IoCExtensions::TryResolve<Service::AIBot::IAIBotService>();
  const bool aiBotOn = aiBot && aiBot->IsValidate();
  for (const Engine::Ref<Engine::SceneObject>& ref : references.colliderObjects) {
    Engine::SceneObject* object = ref.Get();
    if (!object) continue;
    for (Engine::MeshCollider* mesh : object->GetComponents<Engine::MeshCollider>()) mesh->SetConvex(!aiBotOn);
  }
}

Service::Game::ChaosStateService* Vortel::ChaosStateService() const {
  return IoCExtensions::TryResolve<Service::Game::ChaosStateService>();
}

Vector3 Vortel::ForwardDirection() const { return transform().forward(); }
Vector3 Vortel::CurrentPosition() const { return transform().position(); }

// Gives 0 without size data, the defined minimum for size data without a config, and otherwise the
// config's own value.
int Vortel::MinLevel() const {
  if (!_sizeData) return 0;
  const auto& config = _sizeData->Get();
  return config ? config->MinLevel() : kMinLevel;
}

int Vortel::MaxLevel() const {
  if (!_sizeData) return kMaxLevel;
  const auto& config = _sizeData->Get();
  return config ? config->MaxLevel() : kMaxLevel;
}

// Place of the level between the defined ends, from 0 to 1. If the ends were 1 and 20, level 10
// would give 9/19, about 0.47. Equal ends would divide by zero and so give 0.
float Vortel::GetLevelRatio() const {
  if (kMinLevel == kMaxLevel) return 0.0f;
  const float t = static_cast<float>(_level - kMinLevel) / static_cast<float>(kMaxLevel - kMinLevel);
  return std::clamp(t, 0.0f, 1.0f);
}

// Runs in a straight line from x at the lowest level to y at the highest; a ratio of 0.5 gives
// their mean.
float Vortel::GetSize() const {
  const Engine::Vector2 ends = Define::Vortel::MIN_MAX_SIZE;
  return ends.x + (ends.y - ends.x) * GetLevelRatio();
}

// The base speed is interpolated by level just as the size is. In chaos the configured multiplier
// comes on top, so 4 with a multiplier of 1.5 gives 6.
float Vortel::GetSpeed() const {
  const Engine::Vector2 ends = Define::Vortel::MIN_MAX_SPEED;
  const float speed = ends.x + (ends.y - ends.x) * GetLevelRatio();
  if (_vortelMode != EVortelMode::CHAOS) return speed;
  // Without a chaos record the speed stays as it is.
  float multiplier = 1.0f;
  if (Service::Game::ChaosStateService* chaos = ChaosStateService())
    if (auto* repository = chaos->configRepository())
      if (auto config = repository->Get()) multiplier = config->SpeedMultiplier();
  return speed * multiplier;
}

std::string Vortel::GetVortelModeStatus() const { return _vortelMode == EVortelMode::CHAOS ? "chaos" : "normal"; }

std::string Vortel::GetLocaltionStr() const {
  const Engine::Transform* t = _cachedTransform.Get();
  // A vortel that has not woken yet or is about to be destroyed reports the origin instead of
  // reading its transform.
  if (!t || sceneObject().IsDestroyRequested()) return "0,0";
  const Vector3 p = t->position();
  // Only the ground plane is given, x then z, as in 3.5,-2; the height is left out.
  return FloatText(p.x) + "," + FloatText(p.z);
}

// The result is a separate list without props that are gone, so it can be walked while
// _eatingObjects changes.
std::vector<FallingObjectBehaviour*> Vortel::eatingObjects() const {
  std::vector<FallingObjectBehaviour*> out;
  for (const EatingEntry& entry : _eatingObjects)
    if (FallingObjectBehaviour* b = entry.behaviour.Get()) out.push_back(b);
  return out;
}

// The argument is the hunter's level: a living vortel strictly below it qualifies, one of equal
// level does not.
bool Vortel::IsValidTarget(int level) const { return _level < level && !_isDead; }

// ---------------------------------------------------------------- score and level

void Vortel::AddScore(int extra) {
  // Held within int: a run of gains never wraps the running score.
  const long long sum = static_cast<long long>(_currentscore) + extra;
  _currentscore =
      static_cast<int>(std::clamp<long long>(sum, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
  // Progress within the level is the total less the mark, which is the total at which this level
  // began: 130 with a mark of 100 gives 30.
  _tempScore = static_cast<float>(_currentscore) - _markScore;
  const float required = static_cast<float>(RequiredScore(_level));
  // One call raises the level by one at most. Anything over stays in the progress, and the next
  // call tests it against the next row.
  const bool levelUp = _tempScore >= required && _level < kMaxLevel;
  // Other vortels only level up; the match score, tracking, sounds, haptics and score view below
  // are for the main player.
  if (!_isMainPlayer) {
    if (!levelUp) return;
    _tempScore -= required;
    // Moves the mark to where the new level began. A total of 130, a mark of 100 and a need of 25
    // leave 5 over, so the mark becomes 125.
    _markScore = static_cast<float>(_currentscore) - _tempScore;
    SetLevel(_level + 1, true, 0.0f);
    return;
  }
  if (LevelManager* match = LevelManager::I()) match->AddCore(extra);
  if (levelUp) {
    _tempScore -= required;
    _markScore = static_cast<float>(_currentscore) - _tempScore;
    SetLevel(_level + 1, true, 0.0f);
    // Tracking comes after SetLevel, so it reports the level just reached and the chaos mode that
    // level may have set off.
    const auto elapsed = static_cast<std::int64_t>(TimersManager::levelTimer().GetElapsedTime());
    Shared::Service::Tracking::TrackingUtility::Track(Shared::Service::Tracking::TrackingEvent::SizeUpGameParams(
        _level, GetVortelModeStatus(), elapsed, GetLocaltionStr()));
    if (AudioManager* audio = AudioManager::I()) audio->PlaySfx(kSizeUpSfx, 1.0f, 1.0f, false);
    VibrateManager::Haptic(EHapticType::MediumImpact);
  } else if (AudioManager* audio = AudioManager::I()) {
    audio->PlaySfx(kPointsSfx, 1.0f, 1.0f, false);
  }
  ShowScore();
}

void Vortel::ShowScore() {
  IPlayerScoreView* view = IPlayerScoreView::Find();
  if (!view) return;
  // The top level has no next row to aim for, so the bar is shown full with a fixed text.
  if (_level >= kMaxLevel) {
    view->ShowPlayerScore(_level, 1.0f, "Max");
    return;
  }
  const int next = RequiredScore(_level);
  // A row of no score counts as already full.
  const float fill = next > 0 ? _tempScore / static_cast<float>(next) : 1.0f;
  // Shows progress against the need: 5 of 40 gives the text 5/40 and a fill of 0.125.
  view->ShowPlayerScore(_level, fill, FloatText(_tempScore) + "/" + std::to_string(next));
}

void Vortel::ResetTempScore() {
  _markScore = 0.0f;
  _currentscore = 0;
}

void Vortel::SetLevel(int lv, bool animated, float animationDelay) {
  // Has to come first, as the size, the ratio and the minimum sizes below are all taken from
  // _level. A level above the maximum is held there, and the parts are still refreshed.
  _level = std::clamp(lv, kMinLevel, kMaxLevel);
  if (Engine::Text* label = references.levelText.Get()) label->SetText(fmt::format("LVL {}", _level));
  const float size = GetSize();
  SetSize(size, false, animationDelay);
  if (VortelTrigger* trigger = references.vortelTrigger.Get()) trigger->SetMinimumSize(_level);
  // The power-ups are held as plain behaviours, so the cast picks out those that follow the level;
  // an empty reference casts to null and is skipped.
  for (const Engine::Ref<Engine::Behaviour>* powerUp : {&references.powerUpMagnet, &references.powerUpShrink})
    if (auto* follower = dynamic_cast<IVortelLevelFollower*>(powerUp->Get())) follower->SetMinimumSize(_level);
  if (VortelCrown* crown = references.crown.Get()) crown->SetSize(size);
  // A vortel without a skin yet has nothing to resize.
  if (Skin* skin = _originSkin.Get()) skin->SetSize(GetLevelRatio());
  if (animated) Play(references.growthVfx);
  // Only the main player can enter chaos through its level. Its listeners are told last, when
  // size, skin and mode are already settled.
  if (!_isMainPlayer) return;
  if (Service::Game::ChaosStateService* chaos = ChaosStateService())
    if (chaos->ValidateChaosMode(_level) > 0) SetVortelMode(EVortelMode::CHAOS);
  OnMainPlayerLevelChanged().Invoke(_level);
}

void Vortel::SetSize(float size, bool /*animated*/, float animationDelay) {
  // animationDelay serves as the duration of all these tweens, and for the kill particles, buffs
  // and label as their delay too: 0.5 makes those wait half a second and then grow for half a
  // second.
  _size = size;
  if (Engine::Transform* t = references.powerUps.Get()) ScaleTo(*t, Vector3::one() * size, animationDelay);
  if (Engine::Transform* t = references.HuntSkullHolder.Get())
    ScaleTo(*t, Vector3::one() * (0.9f * size), animationDelay);
  // The flat parts grow in x and z and keep a height of 1, while the 3D parts grow on all axes.
  // The skin's anchor is passed along because its height may need other treatment.
  ResetScalesAnimated(references.sizeTransforms, references.skinTransform.Get(), {size, 1.0f, size}, animationDelay);
  ResetScalesAnimated(references.sizeTransforms3D, nullptr, {size, size, size}, animationDelay);
  for (const Engine::Ref<Engine::Transform>* ref : {&references.killParticlesTransform, &references.BuffsHolder})
    if (Engine::Transform* t = ref->Get()) ScaleTo(*t, Vector3::one() * size, animationDelay).SetDelay(animationDelay);
  if (Engine::SceneObject* label = references.pseudoObject.Get())
    ScaleTo(label->transform(), Vector3::one() * (0.53f * size), animationDelay).SetDelay(animationDelay);
}

void Vortel::ResetScalesAnimated(const std::vector<Engine::Ref<Engine::Transform>>& transforms,
                                 Engine::Transform* skinTransform, Vector3 to, float duration) {
  for (const Engine::Ref<Engine::Transform>& ref : transforms) {
    Engine::Transform* t = ref.Get();
    if (!t) continue;
    Vector3 target = to;
    // A skin with scaleVertical grows in height as well: at size 2 its anchor goes to (2, 2, 2)
    // instead of (2, 1, 2).
    if (t == skinTransform) {
      const Skin* skin = t->GetComponentInChildren<Skin>(true);
      if (skin && skin->scaleVertical) target.y = target.x;
    }
    ScaleTo(*t, target, duration);
  }
}

void Vortel::SetVortelMode(EVortelMode mode) {
  Service::Game::ChaosStateService* chaos = ChaosStateService();
  if (mode == EVortelMode::CHAOS) {
    // A repeated request restarts the countdown.
    if (chaos) chaos->InitChaosModeLifeTime();
    // When chaos is already on, the restarted countdown is all that is needed, and the skin is not
    // set again.
    if (_vortelMode == EVortelMode::CHAOS) return;
    _vortelMode = EVortelMode::CHAOS;
    if (SkinManager* skins = SkinManager::I()) SetChaosSkin(skins->GetSlimeSkinById(kSlimeSkinId));
    return;
  }
  if (mode == _vortelMode) return;
  _vortelMode = mode;
  // Any other mode is only recorded. NORMAL also ends the countdown and puts the saved player skin
  // back on.
  if (mode != EVortelMode::NORMAL) return;
  if (chaos) chaos->EndChaosModeLifeTime();
  SkinManager* skins = SkinManager::I();
  if (!skins) return;
  auto save = SkinSaveData::I();
  SkinParameters* saved = save ? skins->GetPlayerSkinById(save->currentSkinId()) : nullptr;
  // The save and the skins owned may disagree: an id no player skin has wears the default.
  if (!saved) saved = skins->GetPlayerSkinById(SkinSaveData::kDefaultSkinId);
  // If even the default is not found, SetSkin ignores the null and the look stays as it is.
  SetSkin(saved);
}

void Vortel::SetVortelLayerIndex(int index) {
  // Trigger objects and colliders go on separate layers: index 3 looks up Vortel3 for the first
  // and AlternateVortel3 for the second. The trigger is given the first as its layer on enter.
  const int enter = Engine::LayerMask::NameToLayer(fmt::format("Vortel{}", index));
  const int alternate = Engine::LayerMask::NameToLayer(fmt::format("AlternateVortel{}", index));
  if (VortelTrigger* trigger = references.vortelTrigger.Get()) trigger->SetLayerOnEnter(enter);
  for (const Engine::Ref<Engine::SceneObject>& ref : references.triggerObjects)
    if (Engine::SceneObject* o = ref.Get()) o->SetLayer(enter);
  for (const Engine::Ref<Engine::SceneObject>& ref : references.colliderObjects)
    if (Engine::SceneObject* o = ref.Get()) o->SetLayer(alternate);
}

// ---------------------------------------------------------------- each frame: chaos

void Vortel::Update() {
  const float dt = Engine::Time::deltaTime();
  // A frame time of zero, as when time is stopped, halts both the pull and the countdown.
  if (_vortelMode != EVortelMode::CHAOS || dt <= 0.0f) return;
  ChaosPull();
  Service::Game::ChaosStateService* chaos = ChaosStateService();
  if (!chaos) return;
  chaos->ReduceChaosModeLifeTime(dt);
  if (!chaos->IsEndChaosModeLifeTime()) return;
  // SetVortelMode restores the ordinary skin, and the mode change makes Update return early from
  // the next frame on.
  SetVortelMode(EVortelMode::NORMAL);
  Play(references.growthVfx);
}

// Factor applied to a prop's scale each frame, from 0.96 for size 1 down to 0.70 for size 20 and
// above, so larger props shrink faster. Size 10 gives 0.96 - 0.26 * 9/19, about 0.84.
float Vortel::GetSkinkFactor(int sizeRequired) const {
  const float t = std::clamp(static_cast<float>(sizeRequired - 1) / 19.0f, 0.0f, 1.0f);
  return 0.96f - 0.26f * t;
}

void Vortel::ChaosPull() {
  const float level = static_cast<float>(_level);
  // The box is as wide as the level and is cast forward over the same distance: level 4 gives half
  // extents of 2 and a reach of 4. Results land in a buffer that is used again each frame, so only
  // its first hits entries are current.
  const int hits =
      Engine::Physics::BoxCastNonAlloc(transform().position(), Vector3::one() * (level * 0.5f), transform().forward(),
                                       _suckDallingObjects, transform().rotation(), level, fallingObjectLayer);
  const Skin* chaosSkin = _chaosSkin.Get();
  const Engine::Transform* collect = chaosSkin ? chaosSkin->collectTriggerTransform.Get() : nullptr;
  // Share of the way to the collect point covered in this frame: 0.02 seconds gives 0.1, and a
  // frame of 0.2 seconds or more covers it all.
  const float blend = std::clamp(Engine::Time::deltaTime() * 5.0f, 0.0f, 1.0f);
  for (int i = 0; i < hits; ++i) {
    Engine::Collider* collider = _suckDallingObjects[static_cast<std::size_t>(i)].collider;
    FallingObject* prop = collider ? collider->GetComponent<FallingObject>() : nullptr;
    // Skips hits that are no prop and props that need a higher level than this vortel has.
    if (!prop || _level < prop->SizeRequired()) continue;
    Engine::Rigidbody* body = prop->GetComponent<Engine::Rigidbody>();
    if (!body) continue;
    Engine::Transform& t = prop->transform();
    // Shrinking stops once x is at or below the minimum; the last step may land a little under it.
    if (t.localScale().x > prop->minimumScale()) t.SetLocalScale(t.localScale() * GetSkinkFactor(prop->SizeRequired()));
    // Without the chaos skin's collect point the prop only shrinks.
    if (!collect) continue;
    const Vector3 from = body->position();
    const Vector3 to = collect->position();
    const Vector3 offset = to - from;
    // An offset this short has no usable direction, so the prop is then pushed only upwards.
    const Vector3 d = offset.magnitude() <= 0.00001f ? Vector3::zero() : offset.normalized();
    body->MovePosition(Vector3::Lerp(from, to, blend));
    // VelocityChange leaves the body's mass out, so the push depends on the required size alone:
    // size 6 doubles the vector.
    body->AddForce((d + Vector3::up() * 0.5f) * (static_cast<float>(prop->SizeRequired()) / 3.0f),
                   Engine::ForceMode::VelocityChange);
  }
}

// ---------------------------------------------------------------- skins

void Vortel::SetSkin(SkinParameters* parameters) {
  if (!parameters) return;
  _originSkinParameters = parameters;
  Engine::Transform* anchor = references.skinTransform.Get();
  if (!_originSkin.Get() && anchor)
    if (const Skin* prefab = parameters->skinPrefab.Get()) {
      Skin* skin = Engine::Instantiate(prefab, anchor);
      if (skin) skin->transform().SetLocalPosition({0.0f, 0.1f, 0.0f});
      _originSkin = skin;
    }
  // The ordinary and chaos skins both stay in place and are only switched on and off, so a mode
  // change can reuse them.
  SetActiveOf(_originSkin, true);
  SetActiveOf(_chaosSkin, false);
  SetActive(references.models, true);
  if (Engine::SpriteRenderer* arrow = references.directionTriangleSprite.Get()) {
    arrow->SetColor(parameters->triangleDirectionColor);
    Vector3 p = arrow->transform().localPosition();
    p.z = parameters->triangleDirectionOffset;
    arrow->transform().SetLocalPosition(p);
  }
  // Applied after the skin is in place, because ResetScalesAnimated reads scaleVertical from the
  // skin under the anchor.
  SetSize(GetSize(), false, 0.0f);
  if (_isMainPlayer) SetActive(references.pseudoObject, false);
}

void Vortel::SetChaosSkin(SkinParameters* parameters) {
  if (!parameters) return;
  _chaosSkinParameters = parameters;
  Engine::Transform* anchor = references.skinTransform.Get();
  if (!_chaosSkin.Get() && anchor)
    if (const Skin* prefab = parameters->skinPrefab.Get()) {
      Skin* skin = Engine::Instantiate(prefab, anchor);
      if (skin) {
        skin->transform().SetLocalPosition(Vector3::zero());
        Play(skin->transfigureVfx);
      }
      _chaosSkin = skin;
    }
  SetActiveOf(_chaosSkin, true);
  SetActiveOf(_originSkin, false);
  // The chaos skin replaces the ordinary models, which SetSkin turns on again.
  SetActive(references.models, false);
  if (Engine::SpriteRenderer* arrow = references.directionTriangleSprite.Get())
    arrow->SetColor(parameters->triangleDirectionColor);
  SetSize(GetSize(), false, 0.0f);
  if (_isMainPlayer) SetActive(references.pseudoObject, false);
}

void Vortel::ChangeSkin(SkinParameters* parameters) {
  // The same parameters return early, so effects already running are not cut off and restarted.
  if (parameters == _originSkinParameters) return;
  if (Skin* skin = _originSkin.Get()) skin->StopFX();
  SetSkin(parameters);
  if (Skin* skin = _originSkin.Get()) skin->PlayFX();
}

void Vortel::SetSpecialSkin(Skin* skinPrefab) {
  _specialSkinPrefab = skinPrefab;
  RespawnSpecialSkin();
}

void Vortel::RespawnSpecialSkin() {
  const Skin* prefab = _specialSkinPrefab.Get();
  Engine::Transform* anchor = references.skinTransform.Get();
  if (!prefab || !anchor) return;
  _specialSkin = Engine::Instantiate(prefab, anchor);
}

void Vortel::SetName(const std::string& name) {
  if (Engine::Text* label = references.nameText.Get()) label->SetText(name);
}

// ---------------------------------------------------------------- death

void Vortel::RepairDie() {
  // The look is hidden at once while the object sinks to kSinkDepth; Die follows only when that
  // tween completes.
  Play(references.killParticles);
  SetActive(references.pseudoObject, false);
  SetActive(references.models, false);
  SetActive(references.skinTransform, false);
  SetActive(references.directionTransform, false);
  // The tween dies with the vortel's transform, so the callback never outlives it.
  Engine::DOLocalMoveY(transform(), kSinkDepth, kSinkSeconds).OnComplete([this] { Die(false); });
}

void Vortel::Die(bool /*respawn*/) {
  _pseudoKills = 0;
  for (const auto* group : {&references.sizeTransforms, &references.sizeTransforms3D})
    for (const Engine::Ref<Engine::Transform>& ref : *group)
      if (Engine::Transform* t = ref.Get()) {
        // Running tweens are stopped first, since a growth tween still under way would work
        // against the shrink to zero.
        Engine::Tweens::Kill(t);
        Engine::DOScale(*t, Vector3::zero(), 0.2f);
      }
  if (Skin* skin = _originSkin.Get()) skin->StopFX();
  // While this is set, IsValidTarget refuses the vortel and AddXp ignores its gains; Respawn
  // clears it.
  _isDead = true;
  watchingRV = false;
  Play(references.killParticles);
  Engine::Addressables::ReleaseInstance(&sceneObject());
  SetActiveOf(references.powerUpMagnet, false);
  SetActiveOf(references.powerUpShrink, false);
  if (SkullEye* eyes = references.HuntSkullEye.Get()) eyes->Disable();
}

Engine::Routine Vortel::DeathRoutine() {
  co_await Engine::WaitSeconds{3.0f};
  Respawn();
}

void Vortel::Respawn() {
  _isDead = false;
  if (Skin* skin = _originSkin.Get()) skin->PlayFX();
  // The level is kept through death. Setting it again refreshes the label, size, trigger and skin,
  // with a tween duration of 0.
  SetLevel(_level, false, 0.0f);
  const float size = GetSize();
  for (const Engine::Ref<Engine::Transform>& ref : references.sizeTransforms)
    if (Engine::Transform* t = ref.Get()) t->SetLocalScale({size, 1.0f, size});
  for (const Engine::Ref<Engine::Transform>& ref : references.sizeTransforms3D)
    if (Engine::Transform* t = ref.Get()) Engine::DOScale(*t, Vector3::one() * size, 0.2f);
  if (Engine::Transform* t = references.powerUps.Get()) ScaleTo(*t, Vector3::one() * GetLevelRatio(), 1.0f);
}

// ---------------------------------------------------------------- the eating list

void Vortel::AddObject(FallingObjectBehaviour* behaviour) {
  if (!behaviour) return;
  // A prop above this vortel's level is refused; a behaviour without a falling object skips the
  // test.
  if (const FallingObject* prop = behaviour->fallingObject())
    if (_level < prop->GetLevel(_isMainPlayer)) return;
  // A second entry would bring a second subscription, while RemoveObject takes off only the first
  // entry it finds.
  for (const EatingEntry& entry : _eatingObjects)
    if (entry.behaviour.Get() == behaviour) return;
  // The handler captures a reference it can check instead of a bare this, so an event raised after
  // the vortel is gone does nothing.
  Engine::Ref<Vortel> self = this;
  const Engine::EventToken token = behaviour->OnDisableCompleted().Subscribe([self](FallingObjectBehaviour* b) {
    if (Vortel* vortel = self.Get()) vortel->OnEatenObjectDisableCompleted(b);
  });
  // The token is stored with the prop because RemoveObject and OnDestroy need it to unsubscribe.
  _eatingObjects.push_back({behaviour, token});
  if (_vortelMode == EVortelMode::CHAOS)
    if (Skin* skin = _chaosSkin.Get()) skin->PlayEatAnim();
}

void Vortel::RemoveObject(FallingObjectBehaviour* behaviour) {
  auto it = std::find_if(_eatingObjects.begin(), _eatingObjects.end(),
                         [behaviour](const EatingEntry& e) { return e.behaviour.Get() == behaviour; });
  if (it == _eatingObjects.end()) return;
  // A null argument matches an entry whose prop is gone; that entry is erased with nothing to
  // unsubscribe.
  if (behaviour) behaviour->OnDisableCompleted().Unsubscribe(it->token);
  _eatingObjects.erase(it);
}

void Vortel::OnEatenObjectDisableCompleted(FallingObjectBehaviour* behaviour) {
  auto it = std::find_if(_eatingObjects.begin(), _eatingObjects.end(),
                         [behaviour](const EatingEntry& e) { return e.behaviour.Get() == behaviour; });
  if (it != _eatingObjects.end()) _eatingObjects.erase(it);
}

void Vortel::FixedUpdate() {
  // OnVisible and OnInvisible switch this flag, so after them the pull in the physics step runs
  // only while the vortel is visible.
  if (_isLocalPlayer) AttractEatingObjects();
}

void Vortel::AttractEatingObjects() {
  // Entries whose prop is gone are dropped here: a destroyed prop reports nothing.
  std::erase_if(_eatingObjects, [](const EatingEntry& e) { return !e.behaviour.Get(); });
  const Vector3 centre = transform().position();
  // The pull follows the length of the last move: 0.1 with a magnitude of 20 gives 2, and a move
  // of zero gives none.
  const float speed = _lastMovementMagnitude * betterEatingData.AttractionMagnitude;
  // A copy: a prop's pull may end in its disposal, which edits the list.
  const std::vector<FallingObjectBehaviour*> entries = eatingObjects();
  for (FallingObjectBehaviour* b : entries) {
    FallingObject* prop = b->fallingObject();
    // Tested again on each pull, since the vortel's level may have changed after AddObject let the
    // prop in.
    if (!prop || _level < prop->GetLevel(_isMainPlayer)) continue;
    prop->AttractPhysics(centre, speed, betterEatingData.AttractionTorque, true);
  }
}

// ---------------------------------------------------------------- leftovers

void Vortel::AddXp(int xp, int requiredXp, int requiredXpNextLevel) {
  if (_isDead) return;
  _xp += xp;
  // A requirement of exactly 1 never raises the level. Otherwise one call gains at most one level
  // and the rest carries over: 30 against 25 leaves 5.
  if (requiredXp != 1 && _xp >= requiredXp) {
    if (_isLocalPlayer) VibrateManager::Haptic(EHapticType::LightImpact);
    if (!_blockLevelUp) SetLevel(_level + 1, false, 0.0f);
    _xp -= requiredXp;
  }
  // A next requirement below 2 is not used, and the bar is measured against the current one.
  UpdateXpBar(requiredXpNextLevel < 2 ? requiredXp : requiredXpNextLevel);
}

void Vortel::UpdateXpBar(int required) {
  Engine::Image* bar = references.xpBarImage.Get();
  if (!bar) return;
  // A requirement of zero shows a full bar instead of dividing by it; 5 of 20 fills 0.25.
  const float fill = required != 0 ? static_cast<float>(_xp) / static_cast<float>(required) : 1.0f;
  bar->SetFillAmount(std::clamp(fill, 0.0f, 1.0f));
}

void Vortel::AddPoints(int pts) {
  _points += pts;
  // Mass grows by a tenth of the points while the local flag is set: 50 points add 5.
  if (_isLocalPlayer) MassCollected += 0.1 * pts;
}

void Vortel::SetChaosSpeed(float speed) {
  // Changes only how fast the chaos skin animates; the movement speed comes from GetSpeed.
  if (_vortelMode != EVortelMode::CHAOS) return;
  if (Skin* skin = _chaosSkin.Get()) skin->SetAnimationSpeed(speed);
}

void Vortel::SetRotation(Engine::Quaternion rotation) {
  // Turning is up to the skin: before one is set, or with enableRotation off, the call does
  // nothing.
  if (_originSkinParameters && _originSkinParameters->enableRotation) transform().SetRotation(rotation);
}

void Vortel::ShowCrown(bool show) { SetActiveOf(references.crown, show); }

void Vortel::PlayHuntMode(Vortel* target) {
  SkullEye* eyes = references.HuntSkullEye.Get();
  if (eyes && target) eyes->Enable(&target->transform());
}

void Vortel::StopHuntMode() {
  if (SkullEye* eyes = references.HuntSkullEye.Get()) eyes->Disable();
}

void Vortel::OnVisible() {
  if (_isLocalPlayer) return;
  _isVisible = true;
  _isLocalPlayer = true;
}

void Vortel::OnInvisible() {
  if (!_isLocalPlayer) return;
  _isVisible = false;
  _isLocalPlayer = false;
}

void Vortel::TranslatePosition(Vector3 translation) {
  transform().SetPosition(transform().position() + translation);
  // Stored before the pull below, which takes its speed from this length.
  _lastMovementMagnitude = translation.magnitude();
  AttractEatingObjects();
  // The routine loops without end, so the check keeps further moves from starting a second one
  // beside it.
  if (!_movementVibrationRoutine.IsRunning()) _movementVibrationRoutine = StartRoutine(MovementVibration());
}

Engine::Routine Vortel::MovementVibration() {
  for (;;) {
    co_await Engine::WaitSeconds{0.5f};
    VibrateManager::Haptic(EHapticType::LightImpact);
  }
}

}  // namespace Game
