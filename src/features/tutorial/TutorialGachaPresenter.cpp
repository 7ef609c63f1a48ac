/*
 * Shows the tutorial draw in two screens, an opening and a card list, and lets the player keep the
 * cards or draw again. Both screens convert the tutorial result into the paid draw's record, so
 * that the shop's gacha code can work on it. In the list, presses only raise flags, and
 * OnUpdateSelect acts on them later as a state machine. Keeping reports the End step and closes
 * the screen once that has succeeded; drawing again leaves a cache entry and starts the
 * TutorialGacha sequence anew.
 */
#include "features/tutorial/TutorialGachaPresenter.h"

#include <string>
#include <utility>

#include "api/PlayerActionType.h"
#include "api/PlayerNotifyActionAuth.h"
#include "assets/PathUtility.h"
#include "assets/T.h"
#include "core/app/VM.h"
#include "core/korvet/CacheManager.h"
#include "sequence/SequenceManager.h"
#include "data/player/PlayerDataSet.h"
#include "features/deck/detail/CardDetailPresenter.h"
#include "features/sdk/SDKManager.h"
#include "features/shop/GachaCaches.h"
#include "features/shop/GachaResultPresenter.h"
#include "features/shop/StoreScreenStep.h"
#include "features/shop/gacha/GachaLayouts.h"
#include "features/tutorial/TutorialConnectionStates.h"
#include "features/tutorial/TutorialGachaSequence.h"
#include "features/tutorial/TutorialManager.h"
#include "net/HttpManager.h"
#include "platform/engine/anim/Animator.h"
#include "platform/engine/assets/Prefab.h"
#include "platform/engine/core/Engine.h"
#include "platform/engine/core/WeakListener.h"
#include "platform/engine/ui/Image.h"
#include "ui/dialog/SystemDialogPresenter.h"
#include "ui/dialog/SystemDialogViewModel.h"
#include "ui/layouts/DialogLayouts.h"
#include "ui/layouts/WidgetLayouts.h"
#include "ui/layouts/WindowLayouts.h"
#include "ui/presenter/UIAnswer.h"
#include "ui/screens/UIPresenterFactory.h"

namespace Vantor {

namespace tutorial_gacha {

// The tutorial draw in the paid draw's record, which the opening and the list read.
std::shared_ptr<GachaSpin::Result> AsSpin(const PlayerTutorialGacha::Result* drawn) {
  // The return value is never null: without a draw it is an empty record. Only the card list is
  // carried over, so the sleeves have to be read from the tutorial result through SleeveOf.
  auto spin = std::make_shared<GachaSpin::Result>();
  if (drawn) spin->result_list = drawn->result_list;
  return spin;
}

// Rarities other than LEGENDARY and RARE share the normal sleeve. Without a draw the id is 0.
int32_t SleeveOf(const PlayerTutorialGacha::Result* drawn, RareType rare) {
  if (!drawn) return 0;
  if (rare == RareType::LEGENDARY) return drawn->legend_sleeve_id;
  if (rare == RareType::RARE) return drawn->rare_sleeve_id;
  return drawn->normal_sleeve_id;
}

// The lambda captures the shared pointer, so the draw lives as long as the returned function, even
// if the presenter lets go of its own result.
SleeveOfRarity SleevesOf(std::shared_ptr<PlayerTutorialGacha::Result> drawn) {
  return [drawn](RareType rare) { return SleeveOf(drawn.get(), rare); };
}

// No callback is set, so the outcome of the report does not reach the caller, and without a VM or
// an HttpManager it is dropped.
void Report(const IBehaviour& owner, PlayerActionType type) {
  VM* vm = owner.vm();
  if (HttpManager* http = vm ? vm->httpManager.get() : nullptr)
    http->WWW(std::make_shared<PlayerNotifyActionAuth>(type, ""));
}


// A null answer or one of another type gives a null cast and counts as no, so only an explicit
// Select01 confirms.
bool IsSelect01(const UIAnswerPtr& answer) {
  const auto* dialog = dynamic_cast<const UIAnswer::SystemDialog*>(answer.get());
  return dialog && dialog->answerType == UIAnswer::SystemDialog::AnswerType::Select01;
}

}  // namespace tutorial_gacha

// ---- the opening

void TutorialGachaPresenter::Setup(std::shared_ptr<PlayerTutorialGacha::Result> _result, bool _autoStart) {
  // The result is stored before PreloadAndOpen, since SleeveIdOf reads it from the member.
  tutorialResult = std::move(_result);
  result = tutorial_gacha::AsSpin(tutorialResult.get());
  autoStart = _autoStart;
  shortcut = false;
  const PlayerTutorialGacha::Result* drawn = tutorialResult.get();
  CardBacks backs;
  // The order is legend, rare, normal. Without a draw the backs keep their defaults.
  if (drawn) backs = {drawn->legend_sleeve_id, drawn->rare_sleeve_id, drawn->normal_sleeve_id};
  // Every legend cut-in, new card or not: no tutorial card is turned by itself.
  PreloadAndOpen(PathUtility::GetUIPrefabPath(kViewAsset), true, backs);
}

int32_t TutorialGachaPresenter::SleeveIdOf(RareType rare) const {
  return tutorial_gacha::SleeveOf(tutorialResult.get(), rare);
}

// ---- the list

void TutorialGachaResultView::Setup(std::shared_ptr<TutorialGachaResultViewModel> _model) {
  // The widgets may be missing, so each is tested before use. Without a model or a list the title
  // and buttons still get their texts, but no cards and no press listener are set.
  model = std::move(_model);
  if (m_Title) m_Title->SetText(UI::T::_("GachaResult"));
  // The buttons say what their confirmations ask.
  if (m_ApplyButton) m_ApplyButton->Setup(UI::T::_("Tutorial_Gacha_ApplyConfirmYes"));
  if (m_RetryButton) m_RetryButton->Setup(UI::T::_("Tutorial_Gacha_RetryConfirmYes"));
  CardListScrollView* list = m_CardListScrollView.get();
  if (!model || !list) return;
  list->Setup(this, model->items);
  eng::Ref<TutorialGachaResultView> self(this);
  // The list's press is passed on as the view's own event, so the presenter listens to the view
  // and not to the list inside it.
  list->onPressCard().AddListener([self](CardDetailViewModel& card) {
    if (self) self->m_OnPressCard.Invoke(card);
  });
}

void TutorialGachaResultPresenter::Setup(std::shared_ptr<PlayerTutorialGacha::Result> _result) {
  result = std::move(_result);
  // The converted record is a temporary that is gone after this statement, so the drawn cards must
  // not point into the record itself.
  const auto drawn = GachaDrawnCards(tutorial_gacha::AsSpin(result.get()).get());
  for (const std::string& path : GachaResultPreloadPaths(drawn, tutorial_gacha::SleevesOf(result))) {
    // Several cards can need the same prefab, and each path is loaded once: of two cards with one
    // path, the second finds it in the map and is skipped.
    if (preloadResources.count(path)) continue;
    auto handle = std::make_unique<ManagedResource>();
    handle->LoadAsync<eng::Prefab>(*this, path);
    // The map owns the handle from here on and is also what the duplicate test above looks at.
    preloadResources.emplace(path, std::move(handle));
  }
  LoadViewAsync(PathUtility::GetLocalUIPrefabTutorialPath(kViewAsset));
  Open(false);
}

std::shared_ptr<TutorialGachaResultViewModel> TutorialGachaResultPresenter::CreateViewModel(
    const PlayerTutorialGacha::Result* drawn) const {
  auto model = std::make_shared<TutorialGachaResultViewModel>();
  // The cards come from the parameter but the sleeves from the member, so the caller has to pass
  // the draw held in result, as OnLoaded does.
  model->items = GachaResultRows(GachaDrawnCards(tutorial_gacha::AsSpin(drawn).get()), tutorial_gacha::SleevesOf(result));
  // Each row is switched to the portrait face to match the portrait grid the list is laid out
  // with.
  for (CardListScrollViewItemData& row : model->items) row.cardListDisplayType = layouts::kPortraitCardFace;
  return model;
}

void TutorialGachaResultPresenter::OnLoaded(TutorialGachaResultView& v) {
  viewModel = CreateViewModel(result.get());
  v.Setup(viewModel);
  NodeRef<TutorialGachaResultPresenter> self(this);
  v.m_OnPressCard.AddListener([self](CardDetailViewModel& card) {
    if (TutorialGachaResultPresenter* p = self.get()) {
      // The event only lends the card, so it is copied. This happens before the flag is raised,
      // because UpdateCardDetail reads selectCard once the flag has been taken.
      p->selectCard = std::make_shared<CardDetailViewModel>(card);
      p->flag.AddFlag(Flag::OnSelectCard);
    }
  });
  v.m_OnPressRetry.AddListener(eng::WeakRelay(self, &TutorialGachaResultPresenter::flag, Flag::OnPressRetry));
  v.m_OnPressApply.AddListener(eng::WeakRelay(self, &TutorialGachaResultPresenter::flag, Flag::OnPressApply));
}

void TutorialGachaResultPresenter::OnUpdateSelect(SubState& state) {
  switch (static_cast<State>(state.GetState())) {
    case State::WaitSelect: UpdateWaitSelect(state); break;
    case State::CardDetail: UpdateCardDetail(state); break;
    case State::ApplyConfirm: {
      bool yes = false;
      // UpdateConfirm returns false until the dialog has closed, which keeps the state here. Then
      // yes leads to Apply and anything else back to the list.
      if (UpdateConfirm(state, "Tutorial_Gacha_Apply", yes)) GoTo(state, yes ? State::Apply : State::WaitSelect);
      break;
    }
    case State::Apply: UpdateApply(state); break;
    case State::RetryConfirm: {
      bool yes = false;
      // After a yes the screen stays here until the sequence change ends it.
      if (!UpdateConfirm(state, "Tutorial_Gacha_Retry", yes)) break;
      if (yes)
        Redraw();
      else
        GoTo(state, State::WaitSelect);
      break;
    }
  }
}

void TutorialGachaResultPresenter::UpdateWaitSelect(SubState& state) {
  // One press per frame, keep first: a redraw pressed with it waits for the list's return.
  if (flag.OneTimeFlag(Flag::OnPressApply))
    GoTo(state, State::ApplyConfirm);
  else if (flag.OneTimeFlag(Flag::OnPressRetry))
    GoTo(state, State::RetryConfirm);
  else if (flag.OneTimeFlag(Flag::OnSelectCard))
    GoTo(state, State::CardDetail);
}

void TutorialGachaResultPresenter::UpdateCardDetail(SubState& state) {
  // The entry update only opens the detail screen; later updates wait for it to close and then
  // return to the list.
  if (state.IsOnEnter()) {
    IUIPresenter* detail = m_Child.Open(*this, UIType::Card_Detail);
    if (auto* typed = dynamic_cast<CardDetailPresenter*>(detail))
      typed->Setup(ConstDefines::CardDetailPlace::GACHA_RESULT, selectCard);
    return;
  }
  if (m_Child.TakeClosed()) GoTo(state, State::WaitSelect);
}

// Asks one yes or no question over several updates. The return value tells whether the dialog has
// closed, and yes is written only then, so callers must not read it after a false. The prefix
// picks the texts: "Tutorial_Gacha_Apply" gives "Tutorial_Gacha_ApplyConfirmYes", the same key the
// apply button shows.
bool TutorialGachaResultPresenter::UpdateConfirm(SubState& state, const std::string& prefix, bool& yes) {
  if (state.IsOnEnter()) {
    VM* owner = vm();
    auto model = SystemDialogViewModel::BuildYesNo(UI::T::_(prefix + "ConfirmTitle"), UI::T::_(prefix + "ConfirmMain"),
                                                   UI::T::_(prefix + "ConfirmYes"), UI::T::_("Common_Cancel"));
    m_Child.Watch(owner ? model->Presenter(*owner) : nullptr);
    return false;
  }
  if (!m_Child.TakeClosed()) return false;
  yes = tutorial_gacha::IsSelect01(m_Child.answer());
  return true;
}

void TutorialGachaResultPresenter::UpdateApply(SubState& state) {
  if (state.IsOnEnter()) {
    // The entry update only creates the report; its outcome is looked at from the next update on.
    connectionStateBase = MakeNode<TutorialUpdateStepState>(*this, TutorialStep::End);
    return;
  }
  TutorialUpdateStepState* report = connectionStateBase.get();
  if (!report) return;
  // The first_gacha event and the player action are sent only after the End step has succeeded, so
  // an attempt that failed is not counted.
  if (report->IsSucceed()) {
    SDKManager::UserAdd(DataEventType::first_gacha);
    tutorial_gacha::Report(*this, PlayerActionType::TutorialGacha);
    report->Kill();
    connectionStateBase.Reset();
    VM* owner = vm();
    // Running is cleared before Close, so that whoever handles the answer already finds the
    // tutorial ended.
    if (TutorialManager* tutorial = owner ? owner->tutorialManager.get() : nullptr)
      tutorial->flag.DelFlag(TutorialManager::Flag::Running);
    // The screen closes with the answer a dialog gives for its first choice, the one IsSelect01
    // tests for.
    auto answer = std::make_shared<UIAnswer::SystemDialog>();
    answer->answerType = UIAnswer::SystemDialog::AnswerType::Select01;
    Close(answer, false);
  } else if (report->IsFailed() || report->IsCanceled()) {
    // The end is not saved: the list stays, so that the player can keep again, rather than going home with
    // the tutorial still running.
    report->Kill();
    connectionStateBase.Reset();
    GoTo(state, State::WaitSelect);
  }
}

void TutorialGachaResultPresenter::Redraw() {
  // Only the player action is reported here, not a tutorial step, so drawing again does not mark
  // the tutorial as ended.
  tutorial_gacha::Report(*this, PlayerActionType::TutorialGachaRedraw);
  VM* owner = vm();
  if (!owner) return;
  // The cache entry has to be set before the sequence change, so that the new sequence can find
  // autoStart. Without a cache the change still takes place, but with no such entry.
  if (owner->cache) {
    auto again = std::make_shared<TutorialGachaCache>();
    again->autoStart = true;
    owner->cache->Set(CacheKey::TutorialGacha, again);
  }
  if (SequenceManager* sequences = owner->sequence.get())
    sequences->ChangeSequence(SequenceType::TutorialGacha,
                              sequences->GetSequenceChangeScreenEffectType(SequenceType::TutorialGacha), false);
}

// ---- registration

void RegisterTutorialGachaLayouts(eng::PrefabRegistry& registry) {
  // Both paths must be built as the presenters build them when loading: GetUIPrefabPath for the
  // opening and GetLocalUIPrefabTutorialPath for the list. Otherwise the layout would be
  // registered under a path that is not asked for.
  RegisterGachaLayoutAt(registry, PathUtility::GetUIPrefabPath(TutorialGachaPresenter::kViewAsset));
  const std::string list = PathUtility::GetLocalUIPrefabTutorialPath(TutorialGachaResultPresenter::kViewAsset);
  // Makes a repeated call harmless for the list, which is added only once.
  if (registry.Contains(list)) return;
  registry.Add(list, [](eng::PrefabBuilder& b) {
    eng::PrefabNode root = layouts::WindowRoot(b, TutorialGachaResultPresenter::kViewAsset);
    root.Add<eng::anim::Animator>().SetController(layouts::StandardWindowAnimator());
    auto& view = root.Add<TutorialGachaResultView>();
    // A dark ground of its own, so that the title and the cards read whatever lies under the screen.
    eng::PrefabNode ground = root.Child("Ground");
    ground.Rect(eng::Anchor::StretchAll);
    auto& groundImage = ground.Add<eng::ui::Image>();
    groundImage.SetColor({0.08f, 0.06f, 0.14f, 1});
    eng::PrefabNode title = root.Child("Title");
    title.Rect(eng::Anchor::TopCenter, {0, -70}, {640, 60});
    view.m_Title = &layouts::OutlinedLabel(title);
    view.m_Title->SetFontSize(36);
    // Ten cards and their rarity headings take four rows: 4 x 228 + 3 x 8 = 936 high.
    eng::PrefabNode cards = root.Child("CardList");
    cards.Rect(eng::Anchor::StretchAll, {0, 20}, {-40, -290});
    view.m_CardListScrollView = &layouts::CardListScrollViewLayout(cards, layouts::kPortraitCardGrid);
    // The list's hit area draws nothing.
    if (auto* hit = cards.object().GetComponent<eng::ui::Image>()) hit->SetColor({0, 0, 0, 0});
    // Side by side under the list, on dark art so that their white labels read.
    const auto button = [&](const char* name, float x, eng::Color color, void (TutorialGachaResultView::*press)()) {
      CommonButtonViewItem& item = layouts::LabelledButton(root, name, {x, -540}, {280, 88});
      item.m_ButtonImage->SetColor(color);
      item.Button()->onClick.AddPersistentListener(view, press);
      return &item;
    };
    view.m_RetryButton = button("RetryButton", -170, {0.22f, 0.27f, 0.5f, 1}, &TutorialGachaResultView::OnPressRetry);
    view.m_ApplyButton = button("ApplyButton", 170, {0.13f, 0.42f, 0.24f, 1}, &TutorialGachaResultView::OnPressApply);
  });
}

// The presenters are registered in any case, but the layouts need the engine's PrefabRegistry.
// Without a current engine they are left out, and RegisterTutorialGachaLayouts has to be called
// with a registry separately.
void RegisterTutorialGachaScreens() {
  UIPresenterFactory::Register<TutorialGachaPresenter>(UIType::Tutorial_Gacha);
  UIPresenterFactory::Register<TutorialGachaResultPresenter>(UIType::Tutorial_GachaResult);
  if (eng::Engine::HasCurrent()) RegisterTutorialGachaLayouts(eng::Engine::Current().Service<eng::PrefabRegistry>());
}

}  // namespace Vantor
