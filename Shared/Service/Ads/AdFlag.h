// Process-wide ad start-up flags: the mediation SDK started, and the MREC service after it. Only
// the SDK's start sets them; tests reset them.
#pragma once

namespace Shared::Service::Ads {

class AdFlag {
 public:
  static bool IsInitialized() { return Flags().initialized; }
  static void SetIsInitialized(bool value) { Flags().initialized = value; }
  static bool IsMrecInitialized() { return Flags().mrecInitialized; }
  static void SetIsMrecInitialized(bool value) { Flags().mrecInitialized = value; }
  static void ResetForTests() { Flags() = {}; }

 private:
  struct State {
    bool initialized = false;
    bool mrecInitialized = false;
  };
  static State& Flags() {
    static State state;
    return state;
  }
};

}  // namespace Shared::Service::Ads
