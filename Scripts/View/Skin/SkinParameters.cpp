#include "Scripts/View/Skin/SkinParameters.h"

namespace Game {

void SkinParameters::FillColorsFromMainColor() {
  offsetColor = mainColor * 0.8f;
  shadowColor = mainColor * 0.5f;
  rankingColor = mainColor * 1.2f;
  botRankingColor = mainColor * 0.9f;
  xpCircleColor = mainColor * 1.1f;
  triangleDirectionColor = mainColor * 1.3f;
  skinColor = mainColor;
}

}  // namespace Game
