#pragma once
// The opponent select screen's view: rows of opponent buttons, each naming one faction and difficulty, with
// the opponent's standing picture, grey while the opponent cannot be played; the chosen one highlighted.

#include <memory>
#include <vector>

#include "assets/ManagedPrefab.h"
#include "core/korvet/BaseBehaviour.h"
#include "core/tree/UIBaseBehaviour.h"
#include "features/story/single/PracticeOpponent.h"
#include "platform/engine/core/Component.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/ui/Event.h"
#include "ui/events/UIEvent.h"
#include "ui/view/AnimatorView.h"
#include "ui/widgets/CommonButtonViewItem.h"
#include "ui/widgets/UIGrayScaleCanvasGroup.h"

namespace Vantor::UI {

// The authoring values of one opponent button.
class PracticeSelectButtonAttr : public eng::ComponentT<PracticeSelectButtonAttr, eng::Behaviour> {
 public:
  enum class Org : int32_t { ZUZADA = 0, REZA_ZUVAV = 1, RAZEVUR = 2 };
  enum class Difficulty : int32_t { Novice = 0, Intermediate = 1, Advanced = 2 };

  // The shared faction and difficulty. A value outside the enumeration logs "未実装の勢力:{0}" or
  // "未実装の難易度:{0}" and gives NONE or Unknown, which name no opponent, so the button acts locked.
  Vantor::Org org() const;
  PracticeDefine::Difficulty difficulty() const;

  Org m_Org = Org::ZUZADA;
  Difficulty m_DifficultyType = Difficulty::Novice;
};

class PracticeSelectButtonViewItem : public eng::ComponentT<PracticeSelectButtonViewItem, eng::Behaviour> {
 public:
  // The opponent's picture under the anchor, its grey rate from its availability, the group grey while the
  // opponent is missing or not available.
  void Setup(UIBaseBehaviour& parent);
  // Shows or hides the selection highlight (the button's active object).
  void SetActive(bool active);
  // False for none; else whether the opponent names this button's faction and difficulty.
  bool Equal(const UIEvent::IPracticeOpponent* opponent);
  // Bound to the button's press on the asset: the view above hears it with this button's attribute.
  void OnPress();

  // Looked up on the same object on first use when not set.
  PracticeSelectButtonAttr* attr();
  CommonButtonViewItem* button();
  eng::Transform* avatarAnchor() const { return m_AvatarAnchor.get(); }
  UIGrayScaleCanvasGroup* grayScale() const { return m_GrayScale.get(); }
  ManagedPrefab<eng::SceneObject>* avatar() const { return m_Avatar->get(); }

  eng::Ref<PracticeSelectButtonAttr> m_Attr;
  eng::Ref<CommonButtonViewItem> m_Button;
  eng::Ref<eng::Transform> m_AvatarAnchor;
  eng::Ref<UIGrayScaleCanvasGroup> m_GrayScale;

 private:
  void ShadeAvatar(bool available);

  eng::Transient<std::unique_ptr<ManagedPrefab<eng::SceneObject>>> m_Avatar;
};

// One row of opponent buttons.
class PracticeSelectViewItem : public eng::ComponentT<PracticeSelectViewItem, Korvet::BaseBehaviour> {
 public:
  void Setup(UIBaseBehaviour& parent);
  void UpdateButtons(const UIEvent::IPracticeOpponent* opponent);

  const std::vector<eng::Ref<PracticeSelectButtonViewItem>>& opponentList() const { return m_OpponentList; }

  std::vector<eng::Ref<PracticeSelectButtonViewItem>> m_OpponentList;
};

class PracticeSelectView : public eng::ComponentT<PracticeSelectView, AnimatorView> {
 public:
  // The opponent events carry the opponent, or none when decide is pressed with nothing chosen.
  using OnPressDecidePracticeOpponent = eng::ui::Event<std::shared_ptr<UIEvent::PracticeOpponent>>;

  // Keeps the selection, sets every row's buttons up again and moves the highlight to it.
  void Setup(std::shared_ptr<UIEvent::PracticeOpponent> selectOpponent);

  // The press of an opponent button, with its attribute.
  void OnPressPracticeOpponent(PracticeSelectButtonAttr& opponent);
  void OnPressDecide() { m_OnPressDecideOpponent.Invoke(selectOpponent); }
  void OnPressClose() { m_OnPressClose.Invoke(); }

  const std::vector<eng::Ref<PracticeSelectViewItem>>& itemList() const { return m_ItemList; }
  OnPressDecidePracticeOpponent& onPressDecideOpponent() { return m_OnPressDecideOpponent; }
  OnPressDecidePracticeOpponent& onPressSelectOpponent() { return m_OnPressSelectOpponent; }
  UIEvent::OnPressClose& onPressClose() { return m_OnPressClose; }

  std::shared_ptr<UIEvent::PracticeOpponent> selectOpponent;
  std::vector<eng::Ref<PracticeSelectViewItem>> m_ItemList;
  OnPressDecidePracticeOpponent m_OnPressDecideOpponent;
  OnPressDecidePracticeOpponent m_OnPressSelectOpponent;
  UIEvent::OnPressClose m_OnPressClose;
};

}  // namespace Vantor::UI
