// Where ad SDKs and their mediation adapters tell their versions on Android: a Java class and a
// static method or static field of it. Nothing reads the table; AndroidVersionUtils::GetVersion
// reads an entry.
#pragma once

#include <string_view>

namespace Shared::SharedReport {

// Names the version sources as compile-time constants in pairs: the ad SDK under its plain name
// and its mediation adapter under the same name plus LevelPlayAdapter. An entry holds a class, a
// member and the member's kind, which tells a reader whether to call a method or read a field. The
// adapter entries all read the VERSION_NAME field of the adapter's BuildConfig class, while the
// SDK entries mostly call a method.
class AndroidConstants {
 public:
  struct StaticJavaFunction {
    enum class Type { EnginePlugin = 0, Adapter = 1, Native = 2 };
    enum class Kind { Method, Field };

    // Both views only point at their text. The entries below use string literals, which live as
    // long as the program; an entry built from a temporary string would dangle.
    std::string_view ClassName;
    // The bare name, without parentheses or signature even for a method.
    std::string_view MemberName;
    // Method is the default, so a field entry has to say Kind::Field, or its name would be taken
    // for a method's.
    Kind MemberKind = Kind::Method;
  };
  using Kind = StaticJavaFunction::Kind;

  // The C++ compiler cannot check these names against the Java side. A class or member that an SDK
  // update or code shrinking renames or removes shows up only when the entry is read at run time.
  static constexpr StaticJavaFunction AppLovin{"com.applovin.sdk.AppLovinSdk", "getVersion", Kind::Method};
  static constexpr StaticJavaFunction AppLovinLevelPlayAdapter{"com.ironsource.adapters.applovin.BuildConfig",
                                                               "VERSION_NAME", Kind::Field};
  static constexpr StaticJavaFunction Aps{"com.amazon.aps.ads.Aps", "getSdkVersion", Kind::Method};
  static constexpr StaticJavaFunction ApsLevelPlayAdapter{"com.ironsource.adapters.aps.BuildConfig", "VERSION_NAME",
                                                          Kind::Field};
  // The one SDK entry that reads a field, from the SDK's own BuildConfig, where the others call a
  // method.
  static constexpr StaticJavaFunction BidMachine{"io.bidmachine.BuildConfig", "VERSION_NAME", Kind::Field};
  static constexpr StaticJavaFunction BidMachineLevelPlayAdapter{"com.ironsource.adapters.bidmachine.BuildConfig",
                                                                 "VERSION_NAME", Kind::Field};
  static constexpr StaticJavaFunction Bigo{"sg.bigo.ads.BigoAdSdk", "getSDKVersionName", Kind::Method};
  static constexpr StaticJavaFunction BigoLevelPlayAdapter{"com.ironsource.adapters.bigo.BuildConfig", "VERSION_NAME",
                                                           Kind::Field};
  static constexpr StaticJavaFunction Chartboost{"com.chartboost.sdk.Chartboost", "getSDKVersion", Kind::Method};
  static constexpr StaticJavaFunction ChartboostLevelPlayAdapter{"com.ironsource.adapters.chartboost.BuildConfig",
                                                                 "VERSION_NAME", Kind::Field};
  // The Java packages of this pair say fyber, so search for that name when checking either entry.
  static constexpr StaticJavaFunction DigitalTurbine{"com.fyber.inneractive.sdk.external.InneractiveAdManager",
                                                     "getVersion", Kind::Method};
  static constexpr StaticJavaFunction DigitalTurbineLevelPlayAdapter{"com.ironsource.adapters.fyber.BuildConfig",
                                                                     "VERSION_NAME", Kind::Field};
  // Asks the mediation adapter's class and not one of the AdMob SDK itself, so this entry can be
  // read only when the adapter is in the app.
  static constexpr StaticJavaFunction Admob{"com.ironsource.adapters.admob.AdMobAdapter", "getAdapterSDKVersion",
                                            Kind::Method};
  static constexpr StaticJavaFunction AdmobLevelPlayAdapter{"com.ironsource.adapters.admob.BuildConfig", "VERSION_NAME",
                                                            Kind::Field};
};

}  // namespace Shared::SharedReport
