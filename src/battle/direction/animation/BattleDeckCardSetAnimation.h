#pragma once
// The deck stack: copies of a card back piled under "DeckSpace", flying in one after another; Play sends
// the top card still in the deck away.

#include <memory>
#include <vector>

#include "platform/engine/assets/Settings.h"
#include "platform/engine/core/Component.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Transform.h"
#include "ui/animation/AnimationBase.h"
#include "ui/widgets/CommonCardSizeDataAsset.h"

namespace Vantor {

class BattleDeckCardSetAnimation : public eng::ComponentT<BattleDeckCardSetAnimation, AnimationBase> {
 public:
  // Makes the copies, copy i at (0, 30 − 10·i) in the layout size of the card size entry 3.
  void Initialize() override;
  // Hides the cards already played and slides the next one away (index cardSetNum − cardPlayNum − 1); a
  // count without such a card is refused with an error. No completion is reported.
  void SetupPlayAnimation(Callback onComplete) override;
  // Copy i flies in from (random x, −3000) starting 0.001·i·(i + 1) s in. No completion is reported.
  void SetupInAnimation(Callback onComplete) override;

  eng::Ref<eng::SceneObject> cardBack;
  int cardPlayNum = 0;
  int cardSetNum = 30;
  std::shared_ptr<eng::Settings<CommonCardSizeDataAsset>> commonCardSizeDataAsset;
  std::vector<eng::Ref<eng::SceneObject>> cardList;
  eng::Ref<eng::Transform> deckSet;
};

}  // namespace Vantor
