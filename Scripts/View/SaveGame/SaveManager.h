// Ties the four profile records to the save store: registers them and loads the save file when
// it wakes, and writes the file every `timeAutoSave` seconds of scaled time (so not while the
// game is paused at time scale 0), when the app loses focus, is paused or quits, and whenever
// game code calls Save() after a change that must survive a crash.
//
// It must wake before anything reads the profile: the app brings it up right after the device
// facts are set (the save files are scrambled with the device identifier) and before the
// installer creates any service.
#pragma once

#include "Platform/Engine/Event.h"
#include "Platform/Engine/Routine.h"
#include "UtilityFramework/Singleton/SingletonBehaviour.h"

class SaveManager : public SingletonBehaviour<SaveManager> {
  ENGINE_COMPONENT("SaveManager")

 public:
  // Raised before each automatic save.
  static Engine::Event<>& OnAutoSave();

  bool isAutoSave = true;
  float timeAutoSave = 10.0f;

  // CommonSaveData, TutorialSaveData, PowerupsSaveData, SkinSaveData, in this order, under their
  // class names in the mandatory registry.
  static void RegisterAllSaveData();
  // Writes the mandatory file (the game never writes the optional one).
  void Save();
  // Reads both files again.
  void RefeshManual();
  // A fresh default CommonSaveData, saved at once.
  static void ResetDataSave();

 private:
  void Awake() override;
  void Start() override;
  void OnApplicationFocus(bool focused) override;
  void OnApplicationPause(bool paused) override;
  void OnApplicationQuit() override;
  Engine::Routine AutoSave();
};
