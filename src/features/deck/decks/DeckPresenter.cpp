/*
 * Runs the deck top menu, whose three buttons each lead to another sequence. A press travels from
 * the view's event to the presenter, which stores the target sequence and raises a flag; the
 * update loop takes that flag in WaitSelect, moves to ChangeScene and asks the sequence manager
 * for the change on entry. The handler itself never changes the sequence, so target and flag are
 * the only state the two sides share. The second half builds the view's template and registers it
 * under the same path the presenter loads from, so both go by kViewAsset.
 */
#include "features/deck/decks/DeckPresenter.h"

#include "assets/PathUtility.h"
#include "assets/T.h"
#include "core/app/VM.h"
#include "sequence/SequenceManager.h"
#include "core/app/ActionLimitType.h"
#include "features/deck/detail/CardDetailLayoutParts.h"
#include "ui/layouts/ReadableLayouts.h"
#include "platform/engine/anim/Animator.h"
#include "platform/engine/assets/Prefab.h"
#include "platform/engine/ui/Controls.h"
#include "platform/engine/ui/Image.h"
#include "ui/layouts/WindowLayouts.h"
#include "ui/widgets/ActionLimitGate.h"
#include "ui/widgets/UIGrayScaleCanvasGroup.h"
#include "platform/engine/core/WeakListener.h"

namespace Vantor {

// Only the recipe button is bound to an action limit here. The other two buttons carry the same
// limit component from the template but get no limit type.
void DeckView::Setup() {
  if (m_TitleText) m_TitleText->SetText(UI::T::_("Deck_HomeTitle"));
  if (CommonActionLimitViewItem* recipe = m_deckRecipeButton.get())
    recipe->Setup(static_cast<int>(ActionLimitType::DECK_RECIPE));
}

void DeckPresenter::Setup() {
  LoadViewAsync(PathUtility::GetUIPrefabPath(kViewAsset));
  Open(false);
}

void DeckPresenter::OnLoaded(DeckView& v) {
  v.Setup();
  NodeRef<DeckPresenter> self(this);
  v.m_OnPressDeckMenu.AddListener(eng::WeakForward(self, &DeckPresenter::OnPressDeckMenu));
}

// The target is stored before the flag goes up, because ChangeScene reads changeSequenceType once
// the flag has been taken. A limited recipe press and an unknown event value both return early,
// leaving target and flag as they were.
void DeckPresenter::OnPressDeckMenu(DeckView::DeckMenuEvent e) {
  switch (e) {
    case DeckView::DeckMenuEvent::CardList: changeSequenceType = SequenceType::CardList; break;
    case DeckView::DeckMenuEvent::DeckEdit: changeSequenceType = SequenceType::DeckEdit; break;
    case DeckView::DeckMenuEvent::DeckRecipe:
      if (ActionLimitGate::ToastIfLimited(*this, ActionLimitType::DECK_RECIPE, "ActionLimit_DeckRecipe")) return;
      changeSequenceType = SequenceType::DeckRecipe;
      break;
    default: return;
  }
  flag.AddFlag(Flag::OnPressChangeScene);
}

void DeckPresenter::OnUpdateSelect(SubState& state) {
  switch (static_cast<State>(state.GetState())) {
    case State::WaitSelect:
      if (flag.OneTimeFlag(Flag::OnPressChangeScene)) state.SetState(static_cast<int>(State::ChangeScene), true);
      break;
    case State::ChangeScene:
      // The sequence change closes the screen; later presses wait in the flag unread.
      if (!state.IsOnEnter()) break;
      // The screen effect is looked up from the target sequence, so the same changeSequenceType
      // must serve both arguments.
      if (VM* owner = vm(); owner && owner->sequence) {
        SequenceManager& manager = *owner->sequence;
        manager.ChangeSequence(changeSequenceType, manager.GetSequenceChangeScreenEffectType(changeSequenceType), false);
      }
      break;
  }
}

namespace {

// Builds one menu entry and hands back its limit component, not the button, since that is what
// DeckView keeps. The y offsets used below are 200, 0 and -200; with a height of 160 that leaves
// 40 between neighbours.
CommonActionLimitViewItem& DeckMenuButton(eng::PrefabNode parent, const char* name, float y, DeckView& view,
                                          void (DeckView::*press)(), const char* phrase) {
  CommonButtonViewItem& item = layouts::StyleLabelledButton(
      detail_layouts::Button(parent, name, eng::Anchor::MiddleCenter, {0, y}, {560, 160}, view, press), phrase);
  if (eng::ui::Text* label = item.m_Label.get()) label->SetFontSize(28);
  eng::PrefabNode node(item.sceneObject());
  // The limit component sits on the button's own object and shares its m_Button, so button and
  // limit state belong to one node.
  auto& limit = node.Add<CommonActionLimitViewItem>();
  limit.m_Button = item.m_Button;
  limit.m_GrayScaleGroup = &node.Add<UIGrayScaleCanvasGroup>();
  eng::PrefabNode text = detail_layouts::Area(node, "LimitText", eng::Anchor::BottomCenter, {0, 20}, {560, 36});
  limit.m_Text = &text.Add<eng::ui::Text>();
  limit.m_Text->SetFontSize(16);
  limit.m_Text->SetAlignment(eng::ui::TextAnchor::MiddleCenter);
  // The limit text starts hidden in the template, so a button without a limit shows none.
  text.Active(false);
  return limit;
}

void BuildDeckTop(eng::PrefabBuilder& b) {
  using namespace detail_layouts;
  eng::PrefabNode root = layouts::WindowRoot(b, DeckPresenter::kViewAsset);
  root.Add<eng::anim::Animator>().SetController(layouts::StandardWindowAnimator());
  auto& view = root.Add<DeckView>();
  view.m_TitleText = &layouts::ReadableText(root, "TitleText", eng::Anchor::TopCenter, {0, -240}, {600, 56}, 32,
                                          eng::ui::TextAnchor::MiddleCenter);
  view.m_deckRecipeButton = &DeckMenuButton(root, "DeckRecipeButton", 200, view, &DeckView::OnPressDeckRecipe,
                                            "Common_NextSequenceDeckRecipe");
  view.m_deckEditButton =
      &DeckMenuButton(root, "DeckEditButton", 0, view, &DeckView::OnPressDeckEdit, "Common_NextSequenceDeckEdit");
  view.m_cardListButton =
      &DeckMenuButton(root, "CardListButton", -200, view, &DeckView::OnPressCardList, "Common_NextSequenceCardList");
}

}  // namespace

// A second call finds the path taken and adds nothing, so the first registration stays.
void RegisterDeckTopLayout(eng::PrefabRegistry& registry) {
  const std::string path = PathUtility::GetUIPrefabPath(DeckPresenter::kViewAsset);
  if (!registry.Contains(path)) registry.Add(path, BuildDeckTop);
}

}  // namespace Vantor
