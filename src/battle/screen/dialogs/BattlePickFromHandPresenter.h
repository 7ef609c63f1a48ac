#pragma once
// The skill dialog that picks cards from a hand (Battle_PickFromHand): the skill text, the count of cards
// still to pick and a centred row of the cards; a card dragged into the pick area flies into the discard
// anchor and vanishes. After the last pick the view plays "Trash" and the dialog closes with the picks.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "battle/screen/BattleCardControll.h"
#include "battle/screen/dialogs/BattleCardChoice.h"
#include "platform/engine/anim/Animator.h"
#include "platform/engine/core/Math.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/ui/Event.h"
#include "platform/engine/ui/Text.h"
#include "platform/tween/Tween.h"
#include "ui/presenter/UIPresenter.h"
#include "ui/view/AnimatorView.h"
#include "ui/widgets/CommonButtonViewItem.h"

namespace Vantor {

class BattleCardActionManager;
class BattleCardDropArea;
class BattleUIPresenter;
class ISelectCard;

class BattlePickFromHandView : public eng::ComponentT<BattlePickFromHandView, AnimatorView> {
 public:
  static constexpr const char* kViewAsset = "battle_uiselecthandcard";

  // Each part only when the asset has it; the cancel button shows exactly when cancelling is allowed.
  void Setup(const std::string& skillText, int32_t selectCount, bool enableCancel);
  // Bound to the full-screen touch area.
  void OnPressScreen();

  eng::ui::Text* skillText() const { return m_SkillText.get(); }
  eng::ui::Text* selectCount() const { return m_SelectCount.get(); }
  BattleCardDropArea* keepDrop() const { return m_KeepDrop.get(); }
  BattleCardDropArea* changeDrop() const { return m_ChangeDrop.get(); }
  eng::RectTransform* cardAnchor() const { return m_CardAnchor.get(); }
  float width() const { return m_Width; }
  eng::RectTransform* destroyAnchor() const { return m_DestroyAnchor.get(); }
  CommonButtonViewItem* cancelButton() const { return m_CancelButton.get(); }
  eng::anim::Animator* animator() const { return m_Animator.get(); }
  eng::ui::Event<>& onPressScreen() { return m_OnPressScreen; }

  eng::Ref<eng::ui::Text> m_SkillText;
  eng::Ref<eng::ui::Text> m_SelectCount;
  eng::Ref<BattleCardDropArea> m_KeepDrop;
  eng::Ref<BattleCardDropArea> m_ChangeDrop;
  eng::Ref<eng::RectTransform> m_CardAnchor;
  float m_Width = 780.0f;
  eng::Ref<eng::RectTransform> m_DestroyAnchor;
  eng::Ref<CommonButtonViewItem> m_CancelButton;
  eng::Ref<eng::anim::Animator> m_Animator;

 private:
  eng::ui::Event<> m_OnPressScreen;
};

class BattlePickFromHandPresenter : public BattleCardChoicePresenter<BattlePickFromHandView> {
 public:
  static constexpr float kMoveSeconds = 0.3f;
  static constexpr float kTrashSeconds = 0.75f;
  static constexpr float kSpacing = 80.0f;
  static constexpr const char* kPickedSe = "magic_dark03";
  static int32_t animationHash();

  using BattleCardChoicePresenter::BattleCardChoicePresenter;

  // Keeps everything, loads the view and opens without auto-run.
  void Setup(BattleCardActionManager* manager, eng::Transform* uiAnchor, std::vector<BattleCardControllPtr> cards,
             std::shared_ptr<ISelectCard> selectCard);

  void OnLoaded(BattlePickFromHandView& view) override;
  void OnKill() override;

  // How many cards the player must pick: the choice's count, at most the cards offered.
  int32_t RequiredCount() const;
  // The world position of each card's slot in the row.
  const std::vector<eng::Vector3>& slotPositions() const { return m_SlotPositions; }

  std::shared_ptr<ISelectCard> selectCard;

 private:
  std::string SkillText() const;
  void LayoutRow(BattlePickFromHandView& view);
  bool AcceptsGestures(size_t index) const override;
  void OnDrop(size_t index) override;
  void OnPicked(size_t index);
  int32_t PickedCount() const;

  std::vector<eng::Vector3> m_SlotPositions;
  std::string m_SkillText;
  tw::Sequence m_TrashSequence;
  bool m_Trashing = false;
};

}  // namespace Vantor
