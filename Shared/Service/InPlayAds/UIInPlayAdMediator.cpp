/*
 * Update drives everything: it rereads the priority list now and then, which starts a load per
 * name, and alternates between a mediation pass and an idle wait. Mediation picks a loaded ad and
 * shows it at the mediator; the idle state moves it to the placement once it reports ready. Loaded
 * ads stay in the dictionary when they stop being current, hidden and ready for reuse. The
 * registry calls in from outside when the placement goes or a provider is set, so the current ad
 * can vanish between two Updates.
 */
#include "Shared/Service/InPlayAds/UIInPlayAdMediator.h"

#include <algorithm>
#include <optional>

#include "Platform/Engine/Rendering/SpriteRenderer.h"
#include "Platform/Engine/Resources.h"
#include "Platform/Engine/Templates.h"
#include "Platform/Engine/Time.h"
#include "Platform/Engine/UI/RectTransform.h"
#include "Shared/Service/InPlayAds/InPlayAdRegistry.h"
#include "Shared/Service/InPlayAds/UIInPlayAdPlacement.h"
#include "Shared/Utilities/ListExtension.h"
#include "Shared/Utilities/SharedUtilities.h"

namespace Shared::Service::InPlayAds {

using Utilities::SharedUtilities;

namespace {
bool Contains(const std::string& text, std::string_view word) { return text.find(word) != std::string::npos; }

// The word of the provider a change away from `provider` removes.
std::string_view RemovedProviderWord(InPlayAdProvider provider) {
  return provider == InPlayAdProvider::Adverty ? "Gadsme" : "Adverty";
}
}  // namespace

bool UIInPlayAdMediator::IsUIAd(const std::string& name) {
  return Contains(name, "UI") || Contains(name, "Canvas") || Contains(name, "InMenu");
}

std::string UIInPlayAdMediator::DefaultTemplatePath(const std::string& className) {
  if (Contains(className, "Gadsme")) return "Shared/Gadsme/" + className;
  // Must be tested before the shorter word, which it contains: "AdvertyFiveX" gives
  // "Shared/Adverty5/AdvertyFiveX", not the "Shared/Adverty/" folder.
  if (Contains(className, "AdvertyFive")) return "Shared/Adverty5/" + className;
  if (Contains(className, "Adverty")) return "Shared/Adverty/" + className;
  return {};
}

void UIInPlayAdMediator::Inject(Core::IoC::Resolver& resolver) {
  _configRepository = resolver.TryResolve<Repository::InPlayAds::InPlayAdsConfigRepository>();
  _service = resolver.TryResolve<IInPlayAdService>();
  _adapter = resolver.TryResolve<IInPlayAdAdapter>();
}

void UIInPlayAdMediator::OnEnable() { InPlayAdRegistry::Register(*this); }
// From here on provider changes and placement removals no longer reach this mediator; its loaded
// ads stay.
void UIInPlayAdMediator::OnDisable() { InPlayAdRegistry::Remove(*this); }

AbstractInPlayAd* UIInPlayAdMediator::LoadedAd(const std::string& className) const {
  auto it = _adDict.find(className);
  return it == _adDict.end() ? nullptr : it->second.ad.Get();
}

void UIInPlayAdMediator::Update() {
  if (!_service || !_service->IsInitialized()) return;
  // The divisor starts at 1, so the first Update with a ready service always reads the list. After
  // that only multiples of 300 do: ready at frame 470, it reads at 470, 600 and 900.
  if (Engine::Time::frameCount() % _updatePriorityListFrameCount == 0) {
    _updatePriorityListFrameCount = PriorityListFrameInterval;
    UpdatePriorityList();
  }
  // A refusal takes the ad away at once but leaves state and timer as they are, so the idle wait
  // resumes where it stopped.
  if (!_service->ValidateByValidators(placementName)) {
    RemoveCurrentAdIfExisted();
    return;
  }
  if (!_isEnabled) return;
  _timeCount -= Engine::Time::deltaTime();
  if (_currentState == StateMediation) {
    Mediation();
    _currentState = StateIdle;
    _timeCount = TimeIdle;
  } else if (_currentState == StateIdle) {
    // Expiry only switches the state; the mediation itself runs in the next Update, and the
    // current ad can still be moved in this one.
    if (_timeCount <= 0.0f) _currentState = StateMediation;
    AbstractInPlayAd* current = _currentAd.Get();
    if (!current) return;
    UIInPlayAdPlacement* placement = InPlayAdRegistry::GetPlacement(*this);
    if (placement && placement->IsOverLapOtherUis() == false && current->IsReady())
      MoveAdToPlacement(current, placement);
  }
}

void UIInPlayAdMediator::UpdatePriorityList() {
  auto config = _configRepository ? _configRepository->Get() : nullptr;
  if (!config) return;
  // Set before the placement checks, so the lock follows the config even when the config holds no
  // placements and the old list is kept.
  _isEnabled = config->Unlocked;
  if (!config->Placements) return;
  auto it = config->Placements->find(placementName);
  _priorityList = it == config->Placements->end() ? std::vector<std::string>{} : it->second;
  if (Utilities::ListExtension::IsEmpty(_priorityList)) return;
  FilterByProvider();
  if (_priorityList.empty()) return;
  // Names that already have an entry are dropped inside CreateAd, so repeating this at each read
  // only loads new names and retries failed ones.
  for (const std::string& name : _priorityList) StartRoutine(CreateAd(Engine::Ref<UIInPlayAdMediator>(this), name));
}

// Narrows the stored list itself; names filtered out come back only with the next read of the
// config. Mediation filters again because a provider may be set between two reads.
void UIInPlayAdMediator::FilterByProvider() {
  switch (InPlayAdRegistry::Provider()) {
    case InPlayAdProvider::Gadsme:
      _priorityList = SharedUtilities::FilterByContains(_priorityList, "Gadsme");
      break;
    case InPlayAdProvider::Adverty:
      _priorityList = SharedUtilities::FilterByContains(_priorityList, "Adverty");
      break;
    case InPlayAdProvider::None:
      break;
  }
}

void UIInPlayAdMediator::Mediation() {
  FilterByProvider();
  if (_priorityList.empty()) {
    RemoveCurrentAdIfExisted();
    return;
  }
  if (AbstractInPlayAd* current = _currentAd.Get(); current && current->IsReady()) return;
  // Takes turns, starting after the ad shown last. With A, B, C and an unready B, i is 1, so C is
  // tried, then A, but not B. The name is cleared, so if neither is loaded the next pass searches
  // from the front and can pick B again. Being loaded is enough here; readiness is awaited in
  // Update.
  const auto found = _currentAdClassName.empty()
                         ? _priorityList.end()
                         : std::find(_priorityList.begin(), _priorityList.end(), _currentAdClassName);
  const long i = found == _priorityList.end() ? -1 : static_cast<long>(found - _priorityList.begin());
  _currentAdClassName.clear();
  RemoveCurrentAdIfExisted();
  const long count = static_cast<long>(_priorityList.size());
  auto loaded = [&](long index) { return LoadedAd(_priorityList[static_cast<std::size_t>(index)]) != nullptr; };
  std::optional<long> chosen;
  if (i < 0) {
    for (long k = 0; k < count && !chosen; ++k)
      if (loaded(k)) chosen = k;
  } else {
    for (long k = i + 1; k < count && !chosen; ++k)
      if (loaded(k)) chosen = k;
    for (long k = 0; k < i && !chosen; ++k)
      if (loaded(k)) chosen = k;
  }
  if (chosen) SetUpCurrentAd(_priorityList[static_cast<std::size_t>(*chosen)]);
}

void UIInPlayAdMediator::MoveAdToPlacement(AbstractInPlayAd* ad, UIInPlayAdPlacement* placement) {
  if (!ad || !placement || !placement->sceneObject().activeInHierarchy()) return;
  Engine::Transform& adTransform = ad->MyTransform();
  Engine::Transform& target = placement->transform();
  // Only UI ads are parented to the placement, so they are set up once. Other ads normally pass
  // this test and are repositioned at each idle Update, which keeps them on a moving placement.
  if (adTransform.parent() == &target) return;
  if (IsUIAd(ad->ClassName())) {
    adTransform.SetParent(&target, false);
    adTransform.SetLocalPosition(Engine::Vector3::zero());
    adTransform.SetLocalScale(Engine::Vector3::one());
    ad->SetActive(true);
    auto* adRect = dynamic_cast<Engine::RectTransform*>(&adTransform);
    auto* placementRect = dynamic_cast<Engine::RectTransform*>(&target);
    if (adRect && placementRect) SharedUtilities::FullFillHeightByScale(*adRect, *placementRect);
    return;
  }
  const Engine::Vector3 to = target.position();
  adTransform.SetPosition({to.x, to.y, adTransform.position().z});
  // A sprite is fitted to the placement's height; the adapter's scale is asked for only when there
  // is no sprite.
  if (auto* sprite = adTransform.sceneObject().GetComponent<Engine::SpriteRenderer>())
    SharedUtilities::FullFillRectHeightByScale(sprite, dynamic_cast<Engine::RectTransform*>(&target));
  else if (_adapter && _adapter->ContainsScale(placementName, ad->ClassName()))
    adTransform.SetLocalScale(_adapter->GetScale(placementName, ad->ClassName()));
  ad->SetActive(true);
}

void UIInPlayAdMediator::MoveAdBackToMediator(AbstractInPlayAd* ad, bool active) {
  if (!ad) return;
  Engine::Transform& adTransform = ad->MyTransform();
  // CreateAd names the copied object after its class name, which is why the object name can be
  // tested here.
  if (IsUIAd(ad->sceneObject().name())) {
    adTransform.SetParent(&transform(), false);
    adTransform.SetLocalPosition(Engine::Vector3::zero());
  } else {
    const Engine::Vector3 to = transform().position();
    adTransform.SetPosition({to.x, to.y, adTransform.position().z});
  }
  adTransform.SetLocalScale(Engine::Vector3::one());
  ad->SetActive(active);
}

void UIInPlayAdMediator::SetUpCurrentAd(const std::string& name) {
  MoveAdBackToMediator(_currentAd.Get(), false);
  _currentAdClassName = name;
  _currentAd = LoadedAd(name);
  MoveAdBackToMediator(_currentAd.Get(), true);
}

// Keeps the class name, so the next mediation moves on to the ad after this one instead of
// starting from the front.
void UIInPlayAdMediator::RemoveCurrentAdIfExisted() {
  AbstractInPlayAd* current = _currentAd.Get();
  if (!current) return;
  MoveAdBackToMediator(current, false);
  _currentAd.Reset();
}

void UIInPlayAdMediator::OnPotentialProviderChanged(InPlayAdProvider provider) {
  if (provider == InPlayAdProvider::None) return;
  AbstractInPlayAd* current = _currentAd.Get();
  if (!current) return;
  const std::string_view word = RemovedProviderWord(provider);
  // Without a current ad of the other provider nothing is destroyed; FilterByProvider keeps such
  // loaded ads from being chosen.
  if (!Contains(current->ClassName(), word)) return;
  RemoveCurrentAdIfExisted();
  for (auto it = _adDict.begin(); it != _adDict.end();) {
    if (!Contains(it->first, word)) {
      ++it;
      continue;
    }
    // An entry still loading goes as well: its load finds the entry gone and drops what it brings.
    if (AbstractInPlayAd* ad = it->second.ad.Get()) Engine::Destroy(&ad->sceneObject());
    it = _adDict.erase(it);
  }
}

// Static, with a reference and a name held by value, because the mediator may be destroyed while
// the routine waits; the pointer is fetched again after each wait. The entry check follows the
// first wait, so of two routines for one name the later one ends there.
Engine::Routine UIInPlayAdMediator::CreateAd(Engine::Ref<UIInPlayAdMediator> self, std::string className) {
  Engine::NextFrame nextFrame;
  co_await nextFrame;
  UIInPlayAdMediator* mediator = self.Get();
  if (!mediator || mediator->_adDict.contains(className)) co_return;
  std::string path = DefaultTemplatePath(className);
  if (mediator->_adapter) {
    std::string custom = mediator->_adapter->GetPrefabPath(mediator->placementName, className);
    if (!custom.empty()) path = std::move(custom);
  }
  if (path.empty()) co_return;
  // The token tells this load from a later one of the same name. If load 1 loses its entry and
  // load 2 makes a new one, load 1 finds token 2 on waking and stops.
  const std::uint64_t token = mediator->_nextLoadToken++;
  mediator->_adDict[className] = Entry{{}, token};
  auto request = Engine::Resources::LoadTemplateAsync(path);
  Engine::WaitUntil loaded{[request] { return request->isDone(); }};
  co_await loaded;
  mediator = self.Get();
  if (!mediator) co_return;
  auto entry = mediator->_adDict.find(className);
  if (entry == mediator->_adDict.end() || entry->second.loading != token) co_return;
  // Removed before the checks below, so a failed load leaves no entry behind and a later list read
  // can try again.
  mediator->_adDict.erase(entry);
  Engine::SceneObject* prototype = request->asset();
  if (!prototype) co_return;
  Engine::SceneObject* copy = Engine::Instantiate(prototype);
  if (!copy) co_return;
  copy->SetName(className);
  auto* ad = copy->GetComponent<AbstractInPlayAd>();
  if (!ad) {
    Engine::Destroy(copy);
    co_return;
  }
  ad->SetForPlacementName(mediator->placementName);
  ad->MyTransform().sceneObject().SetActive(false);
  // Token 0 marks the entry as loaded; from now on LoadedAd returns the ad and mediation can
  // choose it.
  mediator->_adDict[className] = Entry{Engine::Ref<AbstractInPlayAd>(ad), 0};
  mediator->MoveAdBackToMediator(ad, false);
}

}  // namespace Shared::Service::InPlayAds
