/*
 * Routes the engine's life-cycle hooks to the save store: Awake registers the records and then
 * loads, Start launches the timed loop, and focus loss, pause and quit all write through Save.
 */
#include "Scripts/View/SaveGame/SaveManager.h"

#include "Scripts/View/SaveGame/CommonSaveData.h"
#include "Scripts/View/SaveGame/PowerupsSaveData.h"
#include "Scripts/View/SaveGame/SkinSaveData.h"
#include "Scripts/View/SaveGame/TutorialSaveData.h"
#include "UtilityFramework/SaveGame/SaveIO.h"

Engine::Event<>& SaveManager::OnAutoSave() {
  static Engine::Event<> event;
  return event;
}

void SaveManager::RegisterAllSaveData() {
  CommonSaveData::I()->RegisterSaveData();
  TutorialSaveData::I()->RegisterSaveData();
  PowerupsSaveData::I()->RegisterSaveData();
  SkinSaveData::I()->RegisterSaveData();
}

void SaveManager::Save() { SaveIO::I().Save(true, false); }

void SaveManager::RefeshManual() { SaveIO::I().Load(true, true); }

void SaveManager::ResetDataSave() {
  CommonSaveData::NewInstance();
  SaveIO::I().Save(true, false);
}

void SaveManager::Awake() {
  RegisterAllSaveData();
  SaveIO::I().Load(true, true);
}

// The flag is read only here, so clearing it later does not end a running loop.
void SaveManager::Start() {
  if (isAutoSave) StartRoutine(AutoSave());
}

void SaveManager::OnApplicationFocus(bool focused) {
  if (!focused) Save();
}

void SaveManager::OnApplicationPause(bool paused) {
  if (paused) Save();
}

void SaveManager::OnApplicationQuit() { Save(); }

Engine::Routine SaveManager::AutoSave() {
  // One wait serves every pass, so a later change of the interval does not reach a running loop.
  const Engine::WaitSeconds wait{timeAutoSave};
  for (;;) {
    co_await wait;
    // Handlers run before the write, so what they change in the profile goes into this save.
    OnAutoSave().Invoke();
    Save();
  }
}
