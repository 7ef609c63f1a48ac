#pragma once
// A handle on a card face placed under a transform; released with its user.

#include <functional>
#include <memory>

#include "assets/IManagedResource.h"
#include "platform/engine/core/Ref.h"

namespace eng {
class Transform;
}

namespace Vantor {

class CardView;
class ICard;
class IBehaviour;
class IManagedResourceUser;

class ManagedCard : public IManagedResource {
 public:
  ManagedCard(IBehaviour* parent, bool dummy, eng::Transform* overwriteTrans);
  ManagedCard(const ManagedCard&) = delete;
  ManagedCard& operator=(const ManagedCard&) = delete;
  ~ManagedCard() override;

  // Holding a face of the same card: `onLoad` at once. Otherwise the old face goes and a new one is made.
  void LoadAsync(IManagedResourceUser& user, std::shared_ptr<const ICard> card, std::function<void()> onLoad);
  bool IsLoadingDone() override;
  void Release() override;

  // None before the load completes.
  CardView* entity() const;
  const std::shared_ptr<const ICard>& card() const { return card_; }

 private:
  IBehaviour* parent_;
  bool dummy_;
  eng::Ref<eng::Transform> overwriteTrans_;
  IManagedResourceUser* user_ = nullptr;
  std::shared_ptr<const ICard> card_;
  eng::Ref<CardView> entity_;
};

}  // namespace Vantor
