/*
 * Holds the widgets of the screen and passes its button presses on as events, without deciding
 * anything itself. Setup stores the view model and fills the widgets, and UpdateDeck changes the
 * deck in both the model and its widget. Listeners attach to the event members, which the press
 * methods invoke.
 */
#pragma once
// The stage select screen's view: a battle stage's number, title, opponent, reward, missions, rules, the
// story deck and the stamina it costs.

#include <memory>
#include <vector>

#include "assets/ManagedPrefab.h"
#include "features/entry/BattleLobbyDeckViewItem.h"
#include "features/story/map/StageSelectViewModel.h"
#include "platform/engine/core/Component.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/ui/Text.h"
#include "ui/events/UIEvent.h"
#include "ui/view/AnimatorView.h"
#include "ui/widgets/CommonButtonViewItem.h"
#include "ui/widgets/CommonRewardViewItem.h"
#include "ui/widgets/CommonToggleViewItem.h"

namespace Vantor::UI {

class StageSelectView : public eng::ComponentT<StageSelectView, AnimatorView> {
 public:
  void Setup(std::shared_ptr<StageSelectViewModel> model);
  // The view model's deck replaced and shown.
  void UpdateDeck(std::shared_ptr<DeckDetailViewModel> deck);
  // Made on first use under the opponent's anchor.
  ManagedPrefab<eng::SceneObject>& enemyImage();

  // Bound to the buttons on the asset.
  void OnPressBannedCard() { m_OnPressBannedCards.Invoke(); }
  void OnPressDeckSelect() { m_OnPressDeckSelect.Invoke(); }
  void OnPressDeckCheck() { m_OnPressDeckCheck.Invoke(); }
  void OnPressDecide() { m_OnPressDecide.Invoke(); }
  void OnPressBack() { m_OnPressCancel.Invoke(); }

  // Null until Setup has been given a model. UpdateDeck writes into this shared object, so other
  // holders of the model see the new deck as well.
  std::shared_ptr<StageSelectViewModel> viewModel;
  // Without this anchor Setup loads no opponent picture.
  eng::Ref<eng::Transform> m_EnemyImageAnchor;
  eng::Ref<eng::ui::Text> m_StageIndex;
  eng::Ref<eng::ui::Text> m_StageName;
  eng::Ref<eng::ui::Text> m_StageRewardTitle;
  eng::Ref<CommonRewardViewItem> m_RewardViewItem;
  // Shown only when the stage is already cleared.
  eng::Ref<eng::SceneObject> m_RewardGetIcon;
  eng::Ref<eng::ui::Text> m_BattleEventTitle;
  // One toggle per mission, in list order; the number of toggles limits how many missions can be
  // seen.
  std::vector<eng::Ref<CommonToggleViewItem>> m_BattleEventToggles;
  eng::Ref<eng::ui::Text> m_SpecialRuleTitle;
  eng::Ref<eng::ui::Text> m_SpecialRule;
  eng::Ref<CommonButtonViewItem> m_BannedCardListButton;
  eng::Ref<eng::ui::Text> m_VictoryConditionTitle;
  eng::Ref<eng::ui::Text> m_VictoryCondition;
  eng::Ref<eng::ui::Text> m_DefeatConditionTitle;
  eng::Ref<eng::ui::Text> m_DefeatCondition;
  eng::Ref<BattleLobbyDeckViewItem> m_DeckViewItem;
  eng::Ref<CommonButtonViewItem> m_EditDeckButton;
  // Follows the model's hasNotes, while the text below is set either way.
  eng::Ref<eng::SceneObject> m_Notes;
  eng::Ref<eng::ui::Text> m_NotesText;
  eng::Ref<eng::ui::Text> m_StaminaText;
  eng::Ref<CommonButtonViewItem> m_DecideButton;
  eng::Ref<CommonButtonViewItem> m_BackButton;
  UIEvent::OnPressDecide m_OnPressDecide;
  UIEvent::OnPressCancel m_OnPressCancel;
  UIEvent::OnPressBannedCards m_OnPressBannedCards;
  UIEvent::OnPressDeckSelect m_OnPressDeckSelect;
  // Has the same event type as the deck selection but is an object of its own, so listeners of the
  // two buttons don't mix.
  UIEvent::OnPressDeckSelect m_OnPressDeckCheck;

 private:
  // Empty until enemyImage() is first called; go through that method, since reading this directly
  // may give a null pointer.
  eng::Transient<std::unique_ptr<ManagedPrefab<eng::SceneObject>>> m_EnemyImage;
};

}  // namespace Vantor::UI
