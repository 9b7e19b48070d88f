/*
 * Marks the whole object, not only this component, on creation.
 */
#include "UtilityFramework/Components/KeepAcrossScenes.h"

#include "Platform/Engine/Scene.h"

void KeepAcrossScenes::Awake() { Engine::Scene::DontDestroyOnLoad(&sceneObject()); }
