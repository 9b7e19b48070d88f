// A remote-config value as a server may send it, read as each record type the app reads from
// remote configuration, the way its repositories read one: the first byte picks the type, the
// rest is the text. A text that is not the record must end in a JSON error, nothing worse.
#include <optional>
#include <string>

#include "FuzzSupport.h"
#include "Platform/Engine/Json.h"
#include "Scripts/Repository/AIBot/AIBotConfigRepository.h"
#include "Scripts/Repository/Boosters/BoostersConfigRepository.h"
#include "Scripts/Repository/Halftime/HalftimeConfigRepository.h"
#include "Scripts/Repository/HalloweenSkin/HalloweenSkinConfigRepository.h"
#include "Scripts/Repository/IAP/RemoveAdsConfigRepository.h"
#include "Scripts/Repository/LevelReward/LevelRewardConfigRepository.h"
#include "Scripts/Repository/RemoveAdsOffer/RemoveAdsOfferConfigRepository.h"
#include "Shared/Repository/Ads/AdsBreakConfigRepository.h"
#include "Shared/Repository/Ads/BannerConfigRepository.h"
#include "Shared/Repository/Ads/InterstitialConfigRepository.h"
#include "Shared/Repository/Ads/MultipleBannerAdsConfigRepository.h"
#include "Shared/Repository/Ads/MultipleInterstitialAdsConfigRepository.h"
#include "Shared/Repository/Ads/MultipleRewardedAdsConfigRepository.h"
#include "Shared/Repository/AudioAds/AudioAdsConfigRepository.h"
#include "Shared/Repository/Game/ChaosStateConfigRepository.h"
#include "Shared/Repository/InAppUpdate/InAppUpdateConfigRepository.h"
#include "Shared/Repository/InPlayAds/InPlayAdsConfigRepository.h"
#include "Shared/Repository/Loading/LoadingToGameConfigRepository.h"
#include "Shared/Repository/Mmp/MmpConfigRepository.h"
#include "Shared/Repository/ParentControl/ParentControlConfigRepository.h"
#include "Shared/Repository/Premium/PremiumConfigRepository.h"
#include "Shared/Repository/Session/SessionConfigRepository.h"
#include "Shared/Repository/SharedBright/BrightSdkConfigRepository.h"
#include "Shared/Repository/SkinReward/SkinRewardConfigRepository.h"
#include "Shared/Repository/StoreRating/StoreRatingConfigRepository.h"
#include "Shared/Repository/Ump/UmpConfigRepository.h"

namespace {

// Parses the text into the repository's own ValueType, so one template serves the whole table and
// each instantiation has the plain signature that Reader needs. The parsed record is thrown away:
// what matters is how the parsing ends.
template <class Repository>
void Read(const std::string& text) {
  // Local and empty at the start, so nothing from an earlier input can leak into this one and a
  // failing input can be replayed alone.
  std::optional<typename Repository::ValueType> value;
  // Only the JSON error counts as a proper refusal. An exception of another type passes through
  // here and out of the fuzz entry point, where it ends the process and is reported as a crash.
  try {
    Engine::Json::Populate(text, value);
  } catch (const Engine::JsonError&) {
  }
}

using Reader = void (*)(const std::string&);
// Every remote-config repository of the app, in the binding table's order.
constexpr Reader kReaders[] = {
    &Read<::Repository::RemoveAdsOffer::RemoveAdsOfferConfigRepository>,
    &Read<::Repository::LevelReward::LevelRewardConfigRepository>,
    &Read<::Repository::IAP::RemoveAdsConfigRepository>,
    &Read<::Repository::HalloweenSkin::HalloweenSkinConfigRepository>,
    &Read<::Repository::Halftime::HalftimeConfigRepository>,
    &Read<::Repository::Boosters::BoostersConfigRepository>,
    &Read<::Repository::AIBot::AIBotConfigRepository>,
    &Read<Shared::Repository::Ump::UmpConfigRepository>,
    &Read<Shared::Repository::StoreRating::StoreRatingConfigRepository>,
    &Read<Shared::Repository::SharedBright::BrightSdkConfigRepository>,
    &Read<Shared::Repository::Session::SessionConfigRepository>,
    &Read<Shared::Repository::Premium::PremiumConfigRepository>,
    &Read<Shared::Repository::ParentControl::ParentControlConfigRepository>,
    &Read<Shared::Repository::Mmp::MmpConfigRepository>,
    &Read<Shared::Repository::InPlayAds::InPlayAdsConfigRepository>,
    &Read<Shared::Repository::InAppUpdate::InAppUpdateConfigRepository>,
    &Read<Shared::Repository::AudioAds::AudioAdsConfigRepository>,
    &Read<Shared::Repository::SkinReward::SkinRewardConfigRepository>,
    &Read<Shared::Repository::Loading::LoadingToGameConfigRepository>,
    &Read<Shared::Repository::Game::ChaosStateConfigRepository>,
    &Read<Shared::Repository::Ads::BannerConfigRepository>,
    &Read<Shared::Repository::Ads::AdsBreakConfigRepository>,
    &Read<Shared::Repository::Ads::InterstitialConfigRepository>,
    &Read<Shared::Repository::Ads::MultipleBannerAdsConfigRepository>,
    &Read<Shared::Repository::Ads::MultipleInterstitialAdsConfigRepository>,
    &Read<Shared::Repository::Ads::MultipleRewardedAdsConfigRepository>,
};

}  // namespace

// libFuzzer calls this once, before the first input; the command line is left untouched.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
  Fuzz::Start();
  return 0;
}

// Runs once per input in the same process. The runtime from Fuzz::Start() is kept between inputs,
// not rebuilt.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // Without a first byte there is no type to pick, and size - 1 below would wrap round to a huge
  // length.
  if (size == 0) return 0;
  // The modulo keeps the index inside the table whatever the byte: with 26 readers, byte 27 gives
  // 1, the level reward record. A one-byte input passes an empty text. Adding or reordering
  // readers changes which type a saved input reaches, so an old corpus may then exercise other
  // records.
  kReaders[data[0] % std::size(kReaders)](Fuzz::Text(data + 1, size - 1));
  // Refused and accepted texts both return 0, which leaves libFuzzer free to keep either in its
  // corpus when it reaches new code.
  return 0;
}
