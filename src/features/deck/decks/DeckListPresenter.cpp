#include "features/deck/decks/DeckListPresenter.h"

#include <algorithm>
#include <utility>

#include "assets/PathUtility.h"
#include "features/deck/detail/CardDetailLayoutParts.h"
#include "features/deck/model/DeckDetailViewModel.h"
#include "platform/engine/anim/Animator.h"
#include "platform/engine/assets/Prefab.h"
#include "ui/T.h"
#include "ui/layouts/WindowLayouts.h"
#include "ui/presenter/UIAnswer.h"

namespace Vantor {

void DeckListPresenter::Setup(ConstDefines::DeckSelectPlace _place, const Decks& _decks, const Cards& deckCards,
                              std::optional<std::vector<int32_t>> _bannedCardIds) {
  place = _place;
  decks.clear();
  for (const auto& deck : _decks)
    if (deck) decks.push_back(deck);
  std::stable_sort(decks.begin(), decks.end(), [](const auto& a, const auto& b) { return a->sort < b->sort; });
  bannedCardIds = std::move(_bannedCardIds);
  cardDict.clear();
  for (const auto& deck : decks) {
    Cards& rows = cardDict[deck->id];
    for (const auto& card : deckCards)
      if (card && card->t_deck_id == deck->id) rows.push_back(card);
  }
  LoadViewAsync(PathUtility::GetUIPrefabPath(kViewAsset));
  Open(false);
}

void DeckListPresenter::OnLoaded(DeckListView& view) {
  if (view.m_CloseButton) view.m_CloseButton->Setup(UI::T::_("Common_Close"));
  NodeRef<DeckListPresenter> self(this);
  view.m_OnPressClose.AddListener([self] {
    if (DeckListPresenter* p = self.get()) p->Close(nullptr, false);
  });
}

void DeckListPresenter::SelectDeck(int64_t deckId) {
  auto it = std::find_if(decks.begin(), decks.end(), [deckId](const auto& d) { return d->id == deckId; });
  if (it == decks.end()) return;
  auto answer = std::make_shared<UIAnswer::SelectDeck>();
  answer->viewModel = DeckDetailViewModel::Build(*it, cardDict[deckId]);
  answer->viewModel->bannedCardIds = bannedCardIds;
  Close(answer, false);
}

namespace {

void BuildDeckList(eng::PrefabBuilder& b) {
  using namespace detail_layouts;
  eng::PrefabNode root = layouts::WindowRoot(b, DeckListPresenter::kViewAsset);
  root.Add<eng::anim::Animator>().SetController(layouts::StandardWindowAnimator());
  auto& view = root.Add<DeckListView>();
  view.m_CloseButton =
      &Button(root, "CloseButton", eng::Anchor::BottomCenter, {0, 60}, {240, 80}, view, &DeckListView::OnPressClose);
}

}  // namespace

void RegisterDeckListLayout(eng::PrefabRegistry& registry) {
  const std::string path = PathUtility::GetUIPrefabPath(DeckListPresenter::kViewAsset);
  if (!registry.Contains(path)) registry.Add(path, BuildDeckList);
}

}  // namespace Vantor
