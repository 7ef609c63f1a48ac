/*
 * Shows the coming practice match and, at the player's choice, opens the deck contents or starts
 * the battle. Setup keeps the deck and opponent and requests the view; OnLoaded then builds one
 * view model, hands it to the view and connects the buttons. Decide and deck check are recorded as
 * flags, which OnUpdateSelect consumes while waiting, so the next step runs in the update rather
 * than inside the button event. The same model later supplies the rows for the deck contents and
 * the opponent's id for the battle.
 */
#include "features/story/single/PracticeDetailPresenter.h"

#include <string>
#include <utility>

#include "assets/PathUtility.h"
#include "battle/flow/BattleMatchCache.h"
#include "battle/rules/BattleConstDefines.h"
#include "data/player/DeckOrgData.h"
#include "core/app/VM.h"
#include "core/korvet/CacheManager.h"
#include "core/korvet/Debug.h"
#include "sequence/SequenceManager.h"
#include "data/master/MasterDataManager.h"
#include "data/master/MasterDataSet.h"
#include "data/player/PlayerDataManager.h"
#include "data/player/PlayerDataSet.h"
#include "features/deck/decks/DeckContentsPresenter.h"
#include "features/deck/model/DeckDetailViewModel.h"
#include "platform/engine/core/WeakListener.h"
#include "ui/screens/CreateScreen.h"
#include "ui/presenter/WeakClose.h"

namespace Vantor::UI {

namespace {

constexpr int32_t kFallbackSleeveId = 1;

void SetText(const eng::Ref<eng::ui::Text>& label, const std::string& text) {
  if (label) label->SetText(text);
}

// The sum of the rows' copies whose master card passes `kind`.
template <class Kind>
int32_t CountCards(const std::vector<std::shared_ptr<PlayerData::TDeckCard>>& rows, const MasterData::MasterDataSet& master,
                   Kind kind) {
  // Copies are summed, not rows: two matching rows with num 3 and 2 give 5. A null row or a card
  // without a master record adds nothing.
  int32_t count = 0;
  for (const auto& row : rows) {
    if (!row) continue;
    const auto card = master.GetCard(row->m_card_id);
    if (card && kind(*card)) count += row->num;
  }
  return count;
}

}  // namespace

// ---- view

void PracticeDetailView::Load(Picture which, const eng::Ref<eng::Transform>& anchor, const std::string& path) {
  if (!anchor) return;
  auto& slot = (*m_Pictures)[Index(which)];
  // The handle is made on the picture's first load and reused afterwards with the new path. The
  // anchor is passed only here, so a later call does not hand a new one to an existing handle.
  if (!slot) slot = std::make_unique<ManagedPrefab<eng::SceneObject>>(this, false, anchor.get());
  slot->LoadAsync(*this, path, nullptr);
}

void PracticeDetailView::Setup(std::shared_ptr<PracticeDetailViewModel> value) {
  // Stored before the null test, so a null value also clears the old model. The widgets then keep
  // what they showed, and a deck check press sends deck id 0.
  model = std::move(value);
  if (!model) return;
  SetupOpponent(*model);
  SetupPlayer(*model);
  SetupDeck(*model);
  SetupCardback(*model);
}

void PracticeDetailView::SetupOpponent(const PracticeDetailViewModel& m) {
  if (!m.opponent) return;
  const auto master = MasterDataManager::MasterDataSet();
  SetText(m_OpponentName, m.opponent->name.value_or(""));
  // The opponent's record carries its own asset id, so the avatar loads even without master data;
  // the title below needs a lookup.
  Load(Picture::OpponentAvatar, m_OpponentAvatarAnchor, PathUtility::GetCharaStandPrefabPath(m.opponent->asset_id));
  if (const auto title = master ? master->GetTitle(m.opponent->m_title_id) : nullptr)
    Load(Picture::OpponentTitle, m_OpponentTitleAnchor, PathUtility::GetTitlePrefabPath(title->asset_id));
}

void PracticeDetailView::SetupPlayer(const PracticeDetailViewModel& m) {
  if (!m.player) return;
  const auto master = MasterDataManager::MasterDataSet();
  SetText(m_PlayerName, m.player->name.value_or(""));
  if (const auto icon = master ? master->GetIcon(m.player->m_icon_id) : nullptr)
    Load(Picture::PlayerAvatar, m_PlayerAvatarAnchor, PathUtility::GetUserIconPrefabPath(icon->icon_id));
  if (const auto title = master ? master->GetTitle(m.player->m_title_id) : nullptr)
    Load(Picture::PlayerTitle, m_PlayerTitleAnchor, PathUtility::GetTitlePrefabPath(title->asset_id));
}

void PracticeDetailView::SetupDeck(const PracticeDetailViewModel& m) {
  const auto master = MasterDataManager::MasterDataSet();
  if (m.useDeck) {
    SetText(m_DeckName, m.useDeck->name.value_or(""));
    // A deck whose avatar has no record shows no picture.
    const auto avatar = master ? master->GetAvatar(m.useDeck->avatar_id) : nullptr;
    if (m_DeckAvatarAnchor) m_DeckAvatarAnchor->sceneObject().SetActive(avatar != nullptr);
    if (avatar) Load(Picture::DeckAvatar, m_DeckAvatarAnchor, PathUtility::GetCharaStandPrefabPath(avatar->asset_id));
    if (m_DeckOrg)
      m_DeckOrg->Setup(this, DeckOrgData(static_cast<Org>(m.useDeck->org1), static_cast<Org>(m.useDeck->org2),
                                         static_cast<Org>(m.useDeck->org3)));
  }
  // The counts stand outside the deck test. Without a deck OnLoaded leaves the row list empty, so
  // the three labels read 0 instead of keeping the asset's text.
  const auto count = [&](auto kind) {
    return std::to_string(master ? CountCards(m.deckCardList, *master, kind) : 0);
  };
  SetText(m_MisionNum, count([](const MasterData::MCard& c) { return c.IsMinion(); }));
  SetText(m_SpellNum, count([](const MasterData::MCard& c) { return c.IsSpell(); }));
  SetText(m_RelicNum, count([](const MasterData::MCard& c) { return c.IsRelic(); }));
}

void PracticeDetailView::SetupCardback(const PracticeDetailViewModel& m) {
  if (!m_CardbackAnchor || !m.useDeck) return;
  const auto master = MasterDataManager::MasterDataSet();
  auto sleeve = master ? master->GetSleeve(m.useDeck->sleeve_id) : nullptr;
  // A sleeve id without a record falls back to kFallbackSleeveId. If that has no record either, or
  // master data is absent, the anchor is hidden and nothing is loaded.
  if (!sleeve && master) sleeve = master->GetSleeve(kFallbackSleeveId);
  m_CardbackAnchor->sceneObject().SetActive(sleeve != nullptr);
  if (sleeve) Load(Picture::Sleeve, m_CardbackAnchor, PathUtility::GetUIPrefabSleevePath(sleeve->asset_id));
}

// ---- presenter

void PracticeDetailPresenter::Setup(std::shared_ptr<PlayerData::TDeck> deck,
                                    std::shared_ptr<UIEvent::PracticeOpponent> opponent) {
  useDeck = std::move(deck);
  m_SelectOpponent = std::move(opponent);
  LoadViewAsync(PathUtility::GetUIPrefabPath(kViewAsset));
  Open(false);
  // Tested after Open, so a missing deck ends the screen by an ordinary Close.
  if (!useDeck) {
    Debug::LogWarning("The practice deck is no longer among the player's decks");
    Close(nullptr, false);
  }
}

void PracticeDetailPresenter::OnLoaded(PracticeDetailView& view) {
  auto built = std::make_shared<PracticeDetailViewModel>();
  const auto player = PlayerDataManager::GetPlayerDataSet();
  built->player = player ? player->GetPlayer() : nullptr;
  built->useDeck = useDeck;
  if (player && useDeck) built->deckCardList = player->GetDeckCardList(useDeck->id);
  // Stays null when no opponent was handed over or the pair has no master record; the view then
  // skips the opponent part and StartBattle refuses to start.
  if (m_SelectOpponent) built->opponent = UIEvent::FindPractice(m_SelectOpponent->org(), m_SelectOpponent->difficulty());
  model = built;
  view.Setup(model);
  NodeRef<PracticeDetailPresenter> self(this);
  view.m_OnPressDecide.AddListener(eng::WeakRelay(self, &PracticeDetailPresenter::flags, Flag::OnPressDecide));
  view.m_OnPressDeckCheck.AddListener(eng::WeakRelay(self, &PracticeDetailPresenter::flags, Flag::OnPressDeckCheck));
  view.m_OnPressClose.AddListener(WeakClose(self));
}

// One flag is taken per pass, decide first. If both are up, deck check stays set but is not acted
// on, because StartBattle ends the substate and later passes return at the top. A flag raised
// during DeckCheck waits until WaitSelect is back.
void PracticeDetailPresenter::OnUpdateSelect(SubState& state) {
  if (state.IsTerm()) return;
  switch (static_cast<State>(state.GetState())) {
    case State::WaitSelect:
      if (flags.OneTimeFlag(Flag::OnPressDecide))
        state.SetState(static_cast<int>(State::Battle), true);
      else if (flags.OneTimeFlag(Flag::OnPressDeckCheck))
        state.SetState(static_cast<int>(State::DeckCheck), true);
      break;
    case State::DeckCheck: OpenDeckContents(state); break;
    case State::Battle: StartBattle(state); break;
  }
}

void PracticeDetailPresenter::OpenDeckContents(SubState& state) {
  // The screen is created on the state's first pass only; later passes just poll Take below until
  // the answer arrives and then return to WaitSelect.
  if (state.IsOnEnter()) {
    IUIPresenter* screen = CreateScreen(vm(), UIType::Deck_Contents);
    m_DeckContents.Await(screen);
    // A screen of another type, or none, is left without Setup. The rows come from the model, or
    // are empty when OnLoaded has not built one yet.
    if (auto* contents = dynamic_cast<DeckContentsPresenter*>(screen))
      contents->Setup(DeckDetailViewModel::Build(useDeck, model ? model->deckCardList : DeckDetailViewModel::Rows{}));
  }
  if (m_DeckContents.Take()) state.SetState(static_cast<int>(State::WaitSelect), true);
}

void PracticeDetailPresenter::StartBattle(SubState& state) {
  // Ended first, so the early return below also leaves the substate finished and this method is
  // not entered again.
  state.Term();
  // Without the deck or the opponent's record there is nothing to start.
  if (!useDeck || !model || !model->opponent) {
    Debug::LogWarning("The practice battle has no deck or no opponent record");
    Close(nullptr, false);
    return;
  }
  if (const auto player = PlayerDataManager::GetPlayerDataSet()) {
    player->SetSelDeckId(useDeck->id);
    player->SetIsPractiseMode(true);
  }
  // The match entry goes into the cache before the sequence change is requested, so it is in place
  // for the BattleMatch sequence. practiceId is the id of the opponent's master record, not its
  // faction or difficulty.
  VM* owner = vm();
  if (owner && owner->cache) {
    auto entry = std::make_shared<BattleMatchCache>();
    entry->battleType = BattleConstDefines::BattleType::Practice;
    entry->deckId = useDeck->id;
    entry->practiceId = model->opponent->id;
    owner->cache->Set(CacheKey::BattleMatch, entry);
  }
  if (SequenceManager* manager = owner ? owner->sequence.get() : nullptr)
    manager->ChangeSequence(SequenceType::BattleMatch,
                            BattleConstDefines::ToChangeScreenEffectType(BattleConstDefines::BattleType::Practice), false);
}

}  // namespace Vantor::UI
