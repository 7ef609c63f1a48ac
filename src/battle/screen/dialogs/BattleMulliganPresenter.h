#pragma once
// The mulligan dialog (Battle_Mulligan): the opening hand in a keep row, each card dragged between the
// keep area and the change area; who moves first and the opponent's details; the decide button closes it
// with the cards to exchange. The skill dialog that picks from the deck is built on it.

#include <cstdint>
#include <memory>
#include <set>
#include <vector>

#include "assets/ManagedAtlasSprite.h"
#include "battle/screen/BattleCardControll.h"
#include "battle/screen/dialogs/BattleCardChoice.h"
#include "core/korvet/nsFlag.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/ui/Controls.h"
#include "platform/engine/ui/Event.h"
#include "platform/engine/ui/Text.h"
#include "ui/presenter/UIPresenter.h"
#include "ui/view/AnimatorView.h"

namespace eng {
class PrefabRegistry;
}

namespace Vantor {

class BattleCardActionManager;
class BattleCardDropArea;
class BattleMenuPlayerDetail;
class BattleUIPresenter;

class BattleMulliganView : public eng::ComponentT<BattleMulliganView, AnimatorView> {
 public:
  using OnPressDecide = eng::ui::Event<>;
  static constexpr const char* kViewAsset = "battle_uimulligan";
  static constexpr const char* kFirstSprite = "ui_battle_img_attack_first";
  static constexpr const char* kSecondSprite = "ui_battle_img_attack_second";

  // The order image from the battle atlas and, when the asset has the block, the opponent's details.
  void Setup(BattleCardActionManager* manager, bool isFirst);
  // Slot `index` of each row; none past the asset's anchors.
  eng::Transform* GetKeepAnchor(int32_t index) const;
  eng::Transform* GetChangeAnchor(int32_t index) const;
  // Shows or hides the change icon of the slot and makes it the last of its siblings; nothing for a slot
  // without an icon.
  void SetActiveChangeIcon(int32_t index, bool active);

  // Bound to the decide button and to the background.
  void OnPressMulliganDecide();
  void OnPressScreen();

  ManagedAtlasSprite& orderImage() { return m_OrderImage; }
  OnPressDecide& onPressMulliganDecide() { return m_OnPressMulliganDecide; }
  eng::ui::Event<>& onPressScreen() { return m_OnPressScreen; }

  eng::Ref<eng::ui::Button> buttonOK;
  eng::Ref<eng::ui::Text> m_SkillDescription;
  eng::Ref<BattleCardDropArea> m_KeepDrop;
  eng::Ref<BattleCardDropArea> m_ChangeDrop;
  std::vector<eng::Ref<eng::Transform>> keepAnchorList;
  std::vector<eng::Ref<eng::Transform>> changeAnchorList;
  std::vector<eng::Ref<eng::SceneObject>> changeIconList;
  ManagedAtlasSprite m_OrderImage;
  eng::Ref<BattleMenuPlayerDetail> m_BattleMenuPlayerDetail;

 private:
  OnPressDecide m_OnPressMulliganDecide;
  eng::ui::Event<> m_OnPressScreen;
};

class BattleMulliganPresenter : public BattleCardChoicePresenter<BattleMulliganView> {
 public:
  // Bits of `flags`: First, the player moves first; Immediate, close once a card has settled as changed.
  enum class Flag : int32_t { None = 0, First = 1, Immediate = 2 };
  static constexpr float kMoveSeconds = 0.3f;

  using BattleCardChoicePresenter::BattleCardChoicePresenter;

  // Keeps the anchor, the manager and the cards, loads the view and opens without auto-run.
  virtual void Setup(BattleCardActionManager* manager, eng::Transform* uiAnchor,
                     std::vector<BattleCardControllPtr> cards, bool isFirst);
  // Every card kept and on its way to its keep slot, with drop-area detection and the dialog's gestures.
  void SetupCards(BattleMulliganView& view);

  void OnLoaded(BattleMulliganView& view) override;

  Korvet::nsFlag<Flag> flags;

 protected:
  // Decide: the OK button off, then the answer; background: the card detail closes.
  void BindViewEvents(BattleMulliganView& view);

 private:
  // The card back to the anchor of its state after a drop.
  void OnDrop(size_t index) override;
  // A card without a slot in both rows stays where it was.
  bool CanMove(size_t index) const override { return HasSlot(index); }
  // Both rows have a slot for the card.
  bool HasSlot(size_t index) const;

};

// The view assets of the mulligan, pick-from-deck, pick-from-hand and select-a-card dialogs and the
// select-a-card card object.
void RegisterBattleCardChoiceLayouts(eng::PrefabRegistry& registry);

}  // namespace Vantor
