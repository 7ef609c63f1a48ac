/*
 * Shows the full-screen wait for an opponent, with a picture drawn by weight and a cancel button
 * that becomes usable after a delay. The layout builder at the end puts the weights, the anchor
 * and the button on the view; the view's Setup reads them once the presenter has loaded it. The
 * presenter then counts down, enables the button, and answers a press by closing with a Cancel
 * answer. Registration ties the screen type to the presenter and the asset path to the builder,
 * and both sides take that path from kViewName.
 */
#include "features/entry/BattleMatchPresenter.h"

#include "assets/PathUtility.h"
#include "assets/T.h"
#include "platform/engine/anim/Animator.h"
#include "platform/engine/assets/Prefab.h"
#include "platform/engine/core/Engine.h"
#include "platform/engine/core/Random.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"
#include "ui/common/StandInFrames.h"
#include "ui/layouts/ReadableLayouts.h"
#include "ui/layouts/WindowLayouts.h"
#include "ui/presenter/UIAnswer.h"
#include "ui/screens/UIPresenterFactory.h"

namespace Vantor {

// ---- view

int32_t BattleMatchView::TotalRate(const std::vector<BattleMatchLoadInfo>& rates) {
  int64_t total = 0;
  for (const auto& info : rates) total += info.m_Rate;
  return total > INT32_MAX ? INT32_MAX : static_cast<int32_t>(total);
}

// Walks the list, taking each weight off r until nothing is left; r is expected in 1..total. With
// weights 40, 40, 15, 5, r = 40 leaves 0 at the first entry and picks it, r = 41 leaves 1 and then
// -39 and picks the second, and r = 96 reaches the fourth. An entry of weight 0 is not picked for
// such an r, and an r above the total gives nullopt.
std::optional<BattleMatchLoadInfo> BattleMatchView::Pick(const std::vector<BattleMatchLoadInfo>& rates, int32_t r) {
  int64_t rest = r;
  for (const auto& info : rates) {
    rest -= info.m_Rate;
    if (rest < 1) return info;
  }
  return std::nullopt;
}

void BattleMatchView::Setup() {
  if (m_CancelLabel) m_CancelLabel->SetText(UI::T::_("Common_Cancel"));
  const int32_t total = TotalRate(m_RateList);
  // A list without a positive weight has nothing to draw from.
  if (total <= 0) return;
  // Range's upper end is excluded: total + 1 gives 1..total.
  const std::optional<BattleMatchLoadInfo> pick = Pick(m_RateList, eng::Random::Range(1, total + 1));
  if (pick) LoadPicture(pick->m_Id);
}

void BattleMatchView::LoadPicture(int32_t id) {
  // The holder is made on the first call and reused by later ones.
  if (!m_Loading) m_Loading = std::make_unique<ManagedPrefab<>>(this, false, m_LoadingAnchor.get());
  // The load may finish after the view is gone, so the callback holds a Ref and tests it, as well
  // as the holder and its instance, before touching the page.
  eng::Ref<BattleMatchView> self(this);
  m_Loading->LoadAsync(*this, PathUtility::GetUIPrefabLoadPath(id), [self] {
    // The page comes after the screen took its art: its ground takes the plain art now.
    if (eng::SceneObject* page = self && self->m_Loading ? self->m_Loading->instance() : nullptr)
      DressPlainImagesOfNewPart(*page);
  });
}

// ---- presenter

void BattleMatchPresenter::Setup() {
  LoadViewAsync(PathUtility::GetUIPrefabPath(kViewName));
  Open(false);
}

void BattleMatchPresenter::OnLoaded(BattleMatchView& view) {
  view.Setup();
  // Disabled from the start; OnUpdateSelect enables it when the delay is over.
  if (view.m_CancelButton) view.m_CancelButton->SetInteractable(false);
  NodeRef<BattleMatchPresenter> self(this);
  view.m_OnPressCancel.AddListener([self] {
    BattleMatchPresenter* presenter = self.get();
    if (!presenter) return;
    // Cancelling is reported as a system dialog's Cancel, so whoever awaits this screen must read
    // the answer as that type.
    auto answer = std::make_shared<UIAnswer::SystemDialog>();
    answer->answerType = UIAnswer::SystemDialog::AnswerType::Cancel;
    presenter->Close(answer, false);
  });
}

// State 0 waits out cancelButtonEnabledTime and state 1 enables the button once, on entry. Nothing
// leads back to state 0, and closing comes from the press listener, not from here.
void BattleMatchPresenter::OnUpdateSelect(SubState& state) {
  if (state.IsState(0)) {
    if (state.WaitTime(cancelButtonEnabledTime)) state.SetState(1, true);
    return;
  }
  if (state.IsState(1) && state.IsOnEnter()) {
    if (BattleMatchView* v = view(); v && v->m_CancelButton) v->m_CancelButton->SetInteractable(true);
  }
}

// ---- template

namespace {

// The loading pictures and their weights: the two common pictures shown most, the rarer two less often.
const std::vector<BattleMatchLoadInfo>& BattleMatchRates() {
  // The weights add up to 100, so each reads as a percentage. Setup sums the list itself, so a
  // changed list need not keep that total.
  static const std::vector<BattleMatchLoadInfo> rates = {{1, 40}, {2, 40}, {3, 15}, {4, 5}};
  return rates;
}

void BuildBattleFullLoading(eng::PrefabBuilder& b) {
  eng::PrefabNode root = layouts::WindowRoot(b, BattleMatchPresenter::kViewName);
  root.Add<eng::anim::Animator>().SetController(layouts::StandardWindowAnimator());
  auto& view = root.Add<BattleMatchView>();
  view.m_RateList = BattleMatchRates();
  eng::PrefabNode back = root.Child("Back");
  back.Rect(eng::Anchor::StretchAll);
  back.Add<eng::ui::Image>().SetColor(eng::Color(0, 0, 0, 1));

  eng::PrefabNode anchor = root.Child("LoadingAnchor");
  // The tips page inside the portrait canvas's width (its text ran off both edges of a 1200-unit page).
  anchor.Rect(eng::Anchor::MiddleCenter, {0, 60}, {660, 700});
  view.m_LoadingAnchor = &anchor.transform();
  // What the screen is doing while the picture (when there is one) loads: looking for the opponent.
  layouts::ReadableText(root, "MatchingText", eng::Anchor::MiddleCenter, {0, -320}, {640, 60}, 34,
                        eng::ui::TextAnchor::MiddleCenter, "BattleMatch_Searching");

  eng::PrefabNode cancel = root.Child("CancelButton");
  cancel.Rect(eng::Anchor::BottomCenter, {0, 120}, {360, 110});
  cancel.Add<eng::ui::Image>().SetColor(layouts::kButtonColor);
  auto& button = cancel.Add<eng::ui::Button>();
  // The press goes to the view, whose event the presenter listens to in OnLoaded; the layout
  // itself knows nothing of the presenter.
  button.onClick.AddPersistentListener(view, &BattleMatchView::OnPressCancel);
  view.m_CancelButton = &button;
  eng::PrefabNode label = cancel.Child("Label");
  label.Rect(eng::Anchor::StretchAll);
  // No text is set here: the view's Setup writes the localized label after loading.
  view.m_CancelLabel = &label.Add<eng::ui::Text>();
  view.m_CancelLabel->SetFontSize(30);
  view.m_CancelLabel->SetAlignment(eng::ui::TextAnchor::MiddleCenter);
  // The label stretches over the whole button, so it is kept out of hit testing and leaves presses
  // to the button.
  view.m_CancelLabel->raycastTarget = false;
}

}  // namespace

void RegisterBattleMatchLayouts(eng::PrefabRegistry& registry) {
  registry.Add(PathUtility::GetUIPrefabPath(BattleMatchPresenter::kViewName), BuildBattleFullLoading);
}

void RegisterBattleMatchScreens() {
  UIPresenterFactory::Register<BattleMatchPresenter>(UIType::Battle_Match);
  // The presenter is registered even with no engine running, but the layout needs the engine's
  // prefab registry. The Contains test keeps a layout already stored under this path, so calling
  // this again does not add it twice.
  if (eng::Engine::HasCurrent()) {
    auto& registry = eng::Engine::Current().Service<eng::PrefabRegistry>();
    if (!registry.Contains(PathUtility::GetUIPrefabPath(BattleMatchPresenter::kViewName)))
      RegisterBattleMatchLayouts(registry);
  }
}

}  // namespace Vantor
