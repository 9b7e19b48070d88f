// A bot that hunts smaller vortels: the farthest one first, then always the closest, moving
// straight at it at its own fixed speed until it dies.
#pragma once

#include "Scripts/View/Controller/Bot/BotVortelController.h"

namespace Game {

class BotBattleRoyale : public BotVortelController {
  ENGINE_COMPONENT("Game.BotBattleRoyale")

 public:
  // The aggressivity ratio reaches 1 after this many seconds.
  static constexpr float kAggressivitySeconds = 90.0f;
  static constexpr float kAggressiveMin = 5.0f;
  static constexpr float kAggressiveMax = 10.0f;

  BotBattleRoyale();

  Engine::Ref<Vortel> targetVortel;
  // Neither is read.
  float aggressiveTimer = 0.0f;
  // Shared by every hunter.
  static int& nbTargetPlayer();
  static void ResetNbTargetPlayer() { nbTargetPlayer() = 0; }

  void SelectNewTarget();
  // Eligible vortels in creation order: farthest by strictly greater, closest by strictly smaller
  // distance.
  Vortel* FindFurthestVortel() const;
  Vortel* FindClosestVortel() const;
  // Seconds since waking over 90, within [0, 1].
  float GetAggressivityRatio() const;
  void SetTargetVortel();

 protected:
  void Awake() override;
  void Update() override;

 private:
  bool _firstTarget = true;
  float _timeStart = 0.0f;
};

}  // namespace Game
