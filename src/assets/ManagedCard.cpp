#include "assets/ManagedCard.h"

#include <utility>

#include "core/tree/IBehaviour.h"
#include "core/tree/IManagedResourceUser.h"
#include "data/master/ICard.h"
#include "features/deck/CardView.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/core/World.h"

namespace Vantor {

ManagedCard::ManagedCard(IBehaviour* parent, bool dummy, eng::Transform* overwriteTrans)
    : parent_(parent), dummy_(dummy), overwriteTrans_(overwriteTrans) {}

ManagedCard::~ManagedCard() {
  // The user's list drops expired entries itself; only the face is ours to destroy.
  if (entity_) eng::Destroy(entity_->sceneObject());
}

void ManagedCard::LoadAsync(IManagedResourceUser& user, std::shared_ptr<const ICard> card,
                            std::function<void()> onLoad) {
  if (entity_ && card_ && card && card_->GetId() == card->GetId()) {
    card_ = std::move(card);
    if (onLoad) onLoad();
    return;
  }
  Release();
  card_ = std::move(card);
  user_ = &user;
  user.Add(*this);
  eng::Transform* under = overwriteTrans_ ? overwriteTrans_.get() : (parent_ ? parent_->refTransform() : nullptr);
  eng::SceneObject& face = eng::CreateObject(dummy_ ? "DummyCardView" : "CardView", under, true);
  entity_ = &face.AddComponent<CardView>();
  if (onLoad) onLoad();
}

bool ManagedCard::IsLoadingDone() { return static_cast<bool>(entity_); }

CardView* ManagedCard::entity() const { return entity_.get(); }

void ManagedCard::Release() {
  if (entity_) eng::Destroy(entity_->sceneObject());
  entity_ = {};
  if (user_) {
    IManagedResourceUser* user = std::exchange(user_, nullptr);
    user->Remove(*this);
  }
  card_.reset();
}

}  // namespace Vantor
