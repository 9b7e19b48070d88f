// The project's layer table and collision matrix, as the engine's project settings would hold
// them. The app and every test fixture that builds game objects call Setup() on a fresh runtime
// before the first scene object exists (the table belongs to the runtime's physics world).
//
// Names: 3 "X4Map", 6 "CarBody", 7 "Mask", 8 "OnGround", 9 + 3i "Vortel{i}",
// 10 + 3i "AlternateVortel{i}", 11 + 3i "InVortel{i}" (i = 0 to 6), 30 "InGameAds",
// 31 "InvisibleWall"; 0, 1, 2, 4 and 5 keep the engine's names.
//
// Who stands on which layer: the ground and the map's fixed colliders on world layers (0 to 7, 30);
// props at rest on 8; vortel i's triggers (swallow trigger, core, scoring triggers) and the props
// it is swallowing on Vortel{i}; the solid colliders that shape its opening (its pipe) on
// AlternateVortel{i}; InVortel{i} is free for parts inside vortel i's pipe.
//
// Collision matrix ("yes": colliders meet, triggers report; "i = j": only within one vortel):
//
//                        | world | 8 OnGround | Vortel{j} | AlternateVortel{j} | InVortel{j} | 31 wall
//   world (0-7, 30)      |  yes  |    yes     |    no     |        no          |     no      |   yes
//   8 OnGround           |  yes  |    yes     |    yes    |        no          |     no      |   yes
//   Vortel{i}            |  no   |    yes     |    yes    |       i = j        |    i = j    |   no
//   AlternateVortel{i}   |  no   |    no      |   i = j   |        no          |     no      |   no
//   InVortel{i}          |  no   |    no      |   i = j   |        no          |     no      |   no
//   31 InvisibleWall     |  yes  |    yes     |    no     |        no          |     no      |   yes
//
// What it gives: a prop at rest stands on the ground and on other props, and every vortel's
// swallow trigger sees it. A prop moved to Vortel{i} falls through the ground, stays inside vortel
// i's swallow trigger while it falls (were Vortel{i} blind to itself, the trigger would let it go
// and put it back on 8), is held by vortel i's pipe down to vortel i's scoring triggers, and meets
// no solid collider of another vortel. Each vortel's core trigger sees the other vortels' triggers.
// The invisible walls are for the steering's ray casts; they also keep resting props on the map.
#pragma once

namespace Content {

class ProjectLayers {
 public:
  // Names the layers and sets the whole collision matrix of the current runtime.
  static void Setup();
  // Whether the matrix lets layers a and b meet (symmetric).
  static bool Collide(int a, int b);
};

}  // namespace Content
