/*
 * Runs a pack opening from the drawn result to the closing of the screen. Setup picks the view's
 * path and starts the preloads; once the view is loaded, its events are turned into flags, and
 * OnUpdateSelect takes those flags in the states that can act on them. packCount selects the pack
 * whose view model is built, and the states from WaitCardsOpen to NextCards repeat for each
 * further pack. A legendary card may first open a second presenter, whose closing lets the turn go
 * on.
 */
#include "features/shop/gacha/GachaPresenter.h"

#include <algorithm>
#include <utility>

#include "api/PlayerActionType.h"
#include "api/PlayerNotifyActionAuth.h"
#include "assets/PathUtility.h"
#include "assets/SoundManager.h"
#include "assets/T.h"
#include "core/app/VM.h"
#include "core/korvet/Debug.h"
#include "core/korvet/ext/nsUtility.h"
#include "data/master/MasterDataManager.h"
#include "data/master/MasterDataSet.h"
#include "data/player/PlayerLocalDataConfig.h"
#include "data/player/PlayerLocalDataManager.h"
#include "data/player/SystemConfig.h"
#include "features/deck/detail/CardDetailPresenter.h"
#include "features/shop/GachaCaches.h"
#include "net/HttpManager.h"
#include "platform/engine/assets/Prefab.h"
#include "ui/screens/UIController.h"
#include "ui/screens/UIPresenterFactory.h"
#include "ui/presenter/WeakClose.h"
#include "platform/engine/core/WeakListener.h"

namespace Vantor {

namespace {

// A product without a card record never matches, and without master data the answer is false.
bool GachaHas(const std::vector<GachaSpin::GachaSpinResult>& results, RareType rare) {
  auto master = MasterDataManager::MasterDataSet();
  return master && std::any_of(results.begin(), results.end(), [&](const GachaSpin::GachaSpinResult& r) {
           const auto card = master->GetCard(r.product_id);
           return card && card->GetRareType() == rare;
         });
}

// Turns a sleeve's id into the id of its art; 0 stands for a sleeve that was not found.
int32_t GachaSleeveAsset(int32_t sleeveId) {
  auto master = MasterDataManager::MasterDataSet();
  const auto sleeve = master ? master->GetSleeve(sleeveId) : nullptr;
  return sleeve ? sleeve->asset_id : 0;
}

void GachaShowButton(const eng::Ref<CommonButtonViewItem>& button) {
  if (button) button->sceneObject().SetActive(true);
}

}  // namespace

// ---- view

void GachaView::ShowCards(bool setup) {
  // A named empty vector lets cards be a reference in both cases, without copying the model's
  // list. With no view model all slots are hidden.
  const std::vector<GachaCard> none;
  const std::vector<GachaCard>& cards = viewModel ? viewModel->m_GachaCards : none;
  // Slots past the pack's cards are hidden, so that the open test waits for shown cards only.
  for (size_t i = 0; i < m_GachaCardItems.size(); ++i) {
    GachaCardView* slot = m_GachaCardItems[i].get();
    if (!slot) continue;
    // With five cards, slots 0 to 4 are shown and slots 5 and 6 switched off. AllCardsOpen skips
    // inactive slots, so hiding them is what lets a small pack finish.
    if (i >= cards.size()) {
      slot->sceneObject().SetActive(false);
      continue;
    }
    slot->sceneObject().SetActive(true);
    if (setup)
      slot->Setup(this, cards[i]);
    else
      slot->Reset(cards[i]);
  }
}

void GachaView::Setup(std::shared_ptr<GachaViewModel> _viewModel) {
  // The model has to be stored first, because ShowCards reads it from the member.
  viewModel = std::move(_viewModel);
  ShowCards(true);
  if (m_NextButton) m_NextButton->Setup(UI::T::_("Gacha_NextButton"));
  if (m_SkipButton) m_SkipButton->Setup(UI::T::_("Common_Skip"));
  if (m_CompleteButton) m_CompleteButton->Setup(UI::T::_("Gacha_ResultButton"));
  // The master comes last, when the slots it is given already hold their cards.
  if (m_UIGachaAnimationMaster) m_UIGachaAnimationMaster->Setup(viewModel, m_GachaCardItems);
}

// Used for the second pack onwards: slots go back to waiting through their own Reset, and the
// button labels stay as Setup made them.
void GachaView::Reset(std::shared_ptr<GachaViewModel> _viewModel) {
  viewModel = std::move(_viewModel);
  ShowCards(false);
}

// ---- presenter

bool GachaPresenter::Roll(float rate) { return Korvet::nsUtility::Random(static_cast<int32_t>(rate), 0, 100); }

void GachaPresenter::Setup(int32_t _gachaId, std::shared_ptr<GachaSpin::Result> _result) {
  gachaId = _gachaId;
  result = std::move(_result);
  VM* owner = vm();
  const auto config = owner && owner->playerLocalData ? owner->playerLocalData->GetConfig() : nullptr;
  // Without a player config the shortcut is off, which means the full opening.
  shortcut = config && config->systemConfig() && config->systemConfig()->shortcutGacha;

  auto master = MasterDataManager::MasterDataSet();
  const auto gacha = master ? master->GetGacha(gachaId) : nullptr;
  // The default path stands unless the record exists and names a path that is not empty.
  std::string path = kDefaultViewPath;
  if (!gacha)
    Debug::LogError(Korvet::Format("no gacha record for id {0}: the default view, no card backs", gachaId));
  else if (gacha->gacha_asset_path && !gacha->gacha_asset_path->empty())
    path = *gacha->gacha_asset_path;

  // Left empty when there is no gacha record, which tells PreloadAndOpen to skip the sleeves.
  std::optional<CardBacks> backs;
  if (gacha) backs = CardBacks{gacha->legend_sleeve_id, gacha->rare_sleeve_id, gacha->normal_sleeve_id};
  // With the shortcut off, the cut-in of each drawn legendary card is preloaded; with it on, only
  // those of new cards. An owned legendary then has no preloaded cut-in, so OpenLegendCutIn
  // refuses and the card turns directly.
  PreloadAndOpen(path, !shortcut, backs);
}

void GachaPresenter::PreloadAndOpen(const std::string& path, bool forceLegend, std::optional<CardBacks> backs) {
  vareridVoice().LoadAsync(*this, kVoiceCueSheet, kVoiceAcbFile, nullptr);
  // Reads the member result, so Setup must store it before calling this.
  const std::vector<GachaSpin::GachaSpinResult> all = GachaDrawnCards(result.get());
  PreloadLegendCard(all, forceLegend);
  // The normal sleeve is passed twice, as uncommon and common cards share it.
  if (backs) PreloadSleeve(all, backs->legend, backs->rare, backs->normal, backs->normal);
  LoadViewAsync(path);
  Open(false);
}

int32_t GachaPresenter::SleeveIdOf(RareType rare) const {
  auto master = MasterDataManager::MasterDataSet();
  const auto gacha = master ? master->GetGacha(gachaId) : nullptr;
  return GachaSleeveOfRarity(gacha.get(), rare);
}

bool GachaPresenter::TurnsByItself(RareType rare, const GachaSpin::GachaSpinResult& drawn) const {
  // With the shortcut on, an owned rare card is marked as automatic, while a new common one or a
  // legendary one is not.
  return shortcut && rare != RareType::LEGENDARY && !drawn.is_new;
}

bool GachaPresenter::NaviCutIn(bool legend, const GachaViewDataAsset& rates) const {
  // The roll is made only if a legendary card was drawn, so a cut-in by the navi always means
  // there is one.
  return legend && Roll(rates.naviCharaCutInRate());
}

ManagedVoice& GachaPresenter::vareridVoice() {
  // Made on first use, so the preload and the later lines in TurnCard share one voice and its
  // loaded cue sheet.
  if (!m_VareridVoice) {
    VM* owner = vm();
    m_VareridVoice = std::make_unique<ManagedVoice>(owner ? owner->soundManager.get() : nullptr);
  }
  return *m_VareridVoice;
}

void GachaPresenter::PreloadPrefabResource(const std::string& path) {
  // The path is the key, so two copies of a card start one load. The map owns the handles, and
  // OpenLegendCutIn finds them again by the same path.
  if (preloadResources.count(path)) return;
  auto handle = std::make_unique<ManagedResource>();
  handle->LoadAsync<eng::Prefab>(*this, path);
  preloadResources.emplace(path, std::move(handle));
}

void GachaPresenter::PreloadLegendCard(const std::vector<GachaSpin::GachaSpinResult>& results, bool force) {
  auto master = MasterDataManager::MasterDataSet();
  if (!master) return;
  for (const auto& r : results) {
    const auto card = master->GetCard(r.product_id);
    // New legendary cards count in either mode; force adds the ones the player already owns.
    if (card && card->GetRareType() == RareType::LEGENDARY && (r.is_new || force))
      PreloadPrefabResource(PathUtility::GetGachaLegendCardPrefabPath(card->image_id));
  }
}

void GachaPresenter::PreloadSleeve(const std::vector<GachaSpin::GachaSpinResult>& results, int32_t legendSleeveId,
                                   int32_t rareSleeveId, int32_t uncommonSleeveId, int32_t commonSleeveId) {
  const std::pair<RareType, int32_t> sleeves[] = {{RareType::LEGENDARY, legendSleeveId},
                                                  {RareType::RARE, rareSleeveId},
                                                  {RareType::UNCOMMON, uncommonSleeveId},
                                                  {RareType::COMMON, commonSleeveId}};
  // Only rarities that were drawn are loaded. Uncommon and common usually give the same path here,
  // and PreloadPrefabResource then drops the second request.
  for (const auto& [rare, sleeveId] : sleeves)
    if (GachaHas(results, rare)) PreloadPrefabResource(PathUtility::GetUIPrefabSleevePath(GachaSleeveAsset(sleeveId)));
}

std::shared_ptr<GachaViewModel> GachaPresenter::CreateGachaViewModel(GachaView& view) {
  const auto packs = GachaDrawnPacks(result.get());
  // Called again for each pack, but the pack count and the card number always come from the whole
  // result, the latter from its first pack.
  packCountMax = static_cast<int32_t>(packs.size());
  cardNum = packs.empty() ? 0 : static_cast<int32_t>(packs.front().size());
  auto master = MasterDataManager::MasterDataSet();
  auto built = std::make_shared<GachaViewModel>();
  built->m_CardNumByPack = cardNum;
  // A pack shorter than the first is read only to its end.
  const std::vector<GachaSpin::GachaSpinResult> none;
  // A packCount outside the result selects the empty pack, giving a model without cards instead of
  // a read past the end.
  const auto& pack = packCount >= 0 && packCount < packCountMax ? packs[static_cast<size_t>(packCount)] : none;
  // If the first pack has seven cards and this one five, five are shown; if this one had eight,
  // the eighth would be left out.
  const size_t count = std::min(static_cast<size_t>(std::max(cardNum, 0)), pack.size());
  for (size_t i = 0; i < count; ++i) {
    const GachaSpin::GachaSpinResult& r = pack[i];
    const auto card = master ? master->GetCard(r.product_id) : nullptr;
    const RareType rare = card ? card->GetRareType() : RareType::UNKNOWN;
    const int32_t sleeveId = SleeveIdOf(rare);
    GachaCard shown;
    shown.m_Rare = static_cast<int32_t>(rare);
    shown.m_IsNew = r.is_new;
    shown.m_IsAuto = TurnsByItself(rare, r);
    shown.m_Card = card;
    // Without a card record the product id stands in for the card's id, and the rarity is UNKNOWN.
    shown.m_CardId = card ? card->id : r.product_id;
    shown.m_CardBackId = sleeveId ? GachaSleeveAsset(sleeveId) : 0;
    built->m_GachaCards.push_back(std::move(shown));
  }
  // These hints look at the cards of all packs, not just the current one, so a legendary card in
  // the last pack can already show itself in the first. The dice are rolled anew for every pack.
  const std::vector<GachaSpin::GachaSpinResult> all = GachaDrawnCards(result.get());
  const bool legend = GachaHas(all, RareType::LEGENDARY);
  const bool rare = GachaHas(all, RareType::RARE);
  const GachaViewDataAsset& rates = view.viewDataAsset();
  built->m_NaviCharacterCutInLegendary = NaviCutIn(legend, rates);
  built->m_DeskObjRare = rare && Roll(rates.changeDeskObjectRate());
  built->m_KeyCenterImageRare = rare && Roll(rates.changeKeyCenterRate());
  Debug::Log(Korvet::Format("レジェンド有り:{0}", legend));
  Debug::Log(Korvet::Format("レア有り:{0}", rare));
  Debug::Log(built->ToString());
  Debug::Log("-----");
  return built;
}

void GachaPresenter::OnLoaded(GachaView& v) {
  // The model is built first because the view's Setup hands it on to the slots and the animation
  // master.
  model = CreateGachaViewModel(v);
  v.Setup(model);
  NodeRef<GachaPresenter> self(this);
  v.m_OnPressGacha.AddListener(eng::WeakForward(self, &GachaPresenter::OnPressGacha));
  v.m_OnPointerEnterCard.AddListener(eng::WeakForward(self, &GachaPresenter::OnPointerEnterCard));
  v.m_OnPressCard.AddListener(eng::WeakForward(self, &GachaPresenter::OnPressCard));
  // Raises the same flag as a tap, so WaitTap moves on by itself.
  if (autoStart) flag.AddFlag(Flag::OnTapScreen);
}

// Apart from the view's next-pack event, a press only leaves a flag. The change of state happens
// in OnUpdateSelect, so a press never interrupts a step halfway.
void GachaPresenter::OnPressGacha(GachaAction action) {
  switch (action) {
    case GachaAction::Next:
      if (GachaView* v = view()) v->m_OnNextPack.Invoke();
      flag.AddFlag(Flag::OnTapNext);
      break;
    case GachaAction::Skip: flag.AddFlag(Flag::OnTapSkip); break;
    case GachaAction::Complete: flag.AddFlag(Flag::OnTapComplete); break;
    case GachaAction::TapScreen: flag.AddFlag(Flag::OnTapScreen); break;
  }
}

void GachaPresenter::OnPointerEnterCard(GachaCardView* card) {
  // One touched card waits at a time.
  if (flag.HasFlag(Flag::OnTurnCardStart) || flag.HasFlag(Flag::OnTurnCardWait)) return;
  // Kept until TurnCard takes it, also while a cut-in plays. A card touched in the meantime is
  // dropped, not queued.
  cardView = card;
  flag.AddFlag(Flag::OnTurnCardStart);
}

void GachaPresenter::OnPressCard(const CardDetailViewModel& card) {
  Debug::Log("カード詳細");
  // Works on a copy, so changing the display type does not touch the caller's model.
  cardDetailViewModel = std::make_shared<CardDetailViewModel>(card);
  cardDetailViewModel->cardDisplayType = ConstDefines::CardDisplayType::Type_11;
  flag.AddFlag(Flag::OnTapCardDetail);
}

void GachaPresenter::TurnCard() {
  GachaCardView* card = cardView.get();
  // Cleared at once, so one touch can turn its card only once, even if a later check returns
  // early.
  cardView = nullptr;
  GachaView* v = view();
  if (!card || !v) return;
  eng::ui::Event<GachaCardView*>* event = nullptr;
  const char* line = nullptr;
  // Picks the view's event for the rarity, and a voice line for rare and legendary cards only.
  switch (static_cast<RareType>(card->gachaCard.m_Rare)) {
    case RareType::COMMON: event = &v->m_OnTurnCommonCard; break;
    case RareType::UNCOMMON: event = &v->m_OnTurnUncommonCard; break;
    case RareType::RARE:
      event = &v->m_OnTurnRareCard;
      line = "Varerid012";
      break;
    case RareType::LEGENDARY:
      event = &v->m_OnTurnLegendCard;
      line = "Varerid013";
      break;
    default: return;
  }
  // The view's listeners hear of the turn first; then the slot gets its flag, and the animation
  // starts last.
  event->Invoke(card);
  card->OnTurnCard();
  if (line) vareridVoice().Play(line);
  card->PlayCardAnim();
}

// False means that no cut-in was opened and the caller should turn the card right away. True means
// that the turn has to wait until the cut-in closes.
bool GachaPresenter::OpenLegendCutIn() {
  GachaCardView* card = cardView.get();
  const auto& master = card ? card->gachaCard.m_Card : nullptr;
  if (!master || static_cast<RareType>(card->gachaCard.m_Rare) != RareType::LEGENDARY) return false;
  // Only a cut-in that is there: one that failed to load would leave the card waiting behind an empty screen.
  const auto preloaded = preloadResources.find(PathUtility::GetGachaLegendCardPrefabPath(master->image_id));
  if (preloaded == preloadResources.end() || !preloaded->second || !preloaded->second->IsLoadingDone() ||
      preloaded->second->IsLoadFailed())
    return false;
  VM* owner = vm();
  UIController* controller = owner ? owner->uiController.get() : nullptr;
  if (!controller || !UIPresenterFactory::Has(UIType::Shop_GachaLegendCard)) return false;
  auto* cutIn = dynamic_cast<GachaLegendCardPresenter*>(controller->Create(UIType::Shop_GachaLegendCard, false));
  if (!cutIn) return false;
  Debug::Log(Korvet::Format("レジェンドカード演出:{0}", master->image_id));
  // Waiting is set up before Setup opens the cut-in, so its closing cannot be missed.
  m_LegendCutIn.Await(cutIn);
  m_LegendCutInOpen = true;
  // Makes OnPointerEnterCard refuse other cards while the cut-in is up, which keeps cardView on
  // the card it belongs to.
  flag.AddFlag(Flag::OnTurnCardWait);
  cutIn->Setup(master->image_id);
  return true;
}

// The state stays as it is, so the opening goes on from the same place. If the controller or the
// presenter is missing, the cast gives null and nothing opens.
void GachaPresenter::OpenCardDetail() {
  VM* owner = vm();
  UIController* controller = owner ? owner->uiController.get() : nullptr;
  IUIPresenter* detail = controller ? controller->Create(UIType::Card_Detail, false) : nullptr;
  if (auto* typed = dynamic_cast<CardDetailPresenter*>(detail))
    typed->Setup(ConstDefines::CardDetailPlace::GACHA_RESULT, cardDetailViewModel);
}

// A shown slot without an animation counts as closed. If no slot is shown, the loop finds nothing
// to wait for and the answer is true.
bool GachaPresenter::AllCardsOpen() const {
  const GachaView* v = view();
  if (!v) return false;
  for (const auto& slot : v->m_GachaCardItems) {
    if (!slot || !slot->sceneObject().activeSelf()) continue;
    const UIGachaCardSetButtonAnimation* anim = slot->m_GachaCardAnimation.get();
    if (!anim || !anim->m_IsOpen) return false;
  }
  return true;
}

void GachaPresenter::StopGachaSe() {
  if (gachaSe && gachaSe->IsPlaying()) gachaSe->Stop();
}

void GachaPresenter::End() {
  // Set before Close, so that an update arriving while the screen closes does nothing more.
  m_Ended = true;
  Close(nullptr, false);
}

void GachaPresenter::OnUpdateSelect(SubState& state) {
  if (m_Ended) return;
  // A draw without packs has nothing to open: the results follow at once.
  if (packCountMax == 0) {
    End();
    return;
  }
  GachaView* v = view();
  UIGachaAnimationMaster* master = v ? v->uiGachaAnimationMaster() : nullptr;
  switch (static_cast<State>(state.GetState())) {
    case State::WaitTap:
      if (flag.OneTimeFlag(Flag::OnTapScreen)) state.SetState(static_cast<int>(State::WaitAnimation));
      break;
    case State::WaitAnimation:
      // The entering update only starts the sound and the animation, then leaves. The test for the
      // end begins with the next update; made at once, it could find nothing playing yet and skip
      // the opening.
      if (state.IsOnEnter()) {
        if (v) v->m_OnGachaStart.Invoke();
        VM* owner = vm();
        if (SoundManager* sound = owner ? owner->soundManager.get() : nullptr) gachaSe = sound->ExPlaySe(kGachaSe);
        Debug::Log("开始播放动画");
        if (master) master->Play(true);
        break;
      }
      // The opening is queued behind the view's own movements; it is over once nothing of it plays.
      if (!master || (!master->IsPlaying() && !(master->playableDirector() && master->playableDirector()->isPlaying())))
        state.SetState(static_cast<int>(State::WaitCardsOpen));
      break;
    case State::WaitCardsOpen:
      if (state.IsOnEnter()) {
        Debug::Log("卡片升空");
        if (master) master->SetupCardMoveTopAnimation();
      }
      // A pending cut-in comes before all else, so touches and detail presses wait until it has
      // closed. Next comes a touched card, then a detail press, and only then the test for open
      // cards. With three packs, packCount 2 is the last, as 2 + 1 == 3, and leads to WaitEnd.
      if (m_LegendCutInOpen) {
        if (!m_LegendCutIn.Take()) break;
        m_LegendCutInOpen = false;
        flag.DelFlag(Flag::OnTurnCardWait);
        TurnCard();
      } else if (flag.OneTimeFlag(Flag::OnTurnCardStart)) {
        // Either the cut-in opens and the turn follows in a later update, or the card turns now.
        if (!OpenLegendCutIn()) TurnCard();
      } else if (flag.OneTimeFlag(Flag::OnTapCardDetail))
        OpenCardDetail();
      else if (AllCardsOpen())
        state.SetState(static_cast<int>(packCount + 1 == packCountMax ? State::WaitEnd : State::WaitNext));
      break;
    case State::WaitNext:
      if (state.IsOnEnter() && v) GachaShowButton(v->m_NextButton);
      if (flag.OneTimeFlag(Flag::OnTapNext))
        state.SetState(static_cast<int>(State::NextCards));
      else if (flag.OneTimeFlag(Flag::OnTapCardDetail))
        OpenCardDetail();
      break;
    case State::NextCards:
      // Raised before the view model is built, because CreateGachaViewModel picks the pack by it.
      ++packCount;
      // The log counts packs from 1: after the first step packCount is 1 and the line reads 1→2.
      Debug::Log(Korvet::Format("次のパックへ:{0}→{1}", packCount, packCount + 1));
      if (v) v->Reset(CreateGachaViewModel(*v));
      if (master) master->Play2(true);
      state.SetState(static_cast<int>(State::WaitCardsOpen), true);
      break;
    case State::WaitEnd:
      if (state.IsOnEnter() && v) GachaShowButton(v->m_CompleteButton);
      if (flag.OneTimeFlag(Flag::OnTapComplete))
        state.SetState(static_cast<int>(State::End));
      else if (flag.OneTimeFlag(Flag::OnTapCardDetail))
        OpenCardDetail();
      break;
    case State::End:
      Debug::Log("終わり");
      End();
      break;
    case State::TurnLegendCard:
    case State::CardDetail: break;
  }
  // Tested after the switch, so a skip works in every state. The check of m_Ended keeps a skip
  // from closing the screen a second time when the switch has just ended it.
  if (!m_Ended && flag.OneTimeFlag(Flag::OnTapSkip)) RunSkip(state);
}

void GachaPresenter::RunSkip(SubState& state) {
  VM* owner = vm();
  if (HttpManager* http = owner ? owner->httpManager.get() : nullptr)
    http->WWW(std::make_shared<PlayerNotifyActionAuth>(PlayerActionType::TutorialGachaSkip, ""));
  // During the opening animation a skip only jumps ahead to the cards. In any other state it ends
  // the whole screen, so two skips are enough to get from the animation to the end.
  if (state.IsState(static_cast<int>(State::WaitAnimation))) {
    GachaView* v = view();
    UIGachaAnimationMaster* master = v ? v->uiGachaAnimationMaster() : nullptr;
    if (eng::anim::TimelinePlayer* director = master ? master->playableDirector() : nullptr) {
      // Stopping alone would leave the box in the middle of its movement. Going back to time 0 and
      // evaluating puts the animated parts into their starting pose.
      director->Stop();
      director->SetTime(0);
      director->Evaluate();
    }
    StopGachaSe();
    state.SetState(static_cast<int>(State::WaitCardsOpen));
    return;
  }
  End();
}

void GachaPresenter::OnKill() {
  // Stopped before the base class tears the presenter down, so the opening's sound does not
  // outlast the screen.
  StopGachaSe();
  UIPresenter::OnKill();
}

// ---- legend card

void GachaLegendCardView::OnUpdateState() {
  SubState& s = state();
  if (s.IsState(static_cast<int>(State::Wait))) {
    // A view without an animator counts as finished, so the cut-in cannot hold up the opening. A
    // normalized time of 1 is one full play of the clip.
    const bool done = !m_Animator || m_Animator->GetCurrentStateInfo(0).normalizedTime >= 1.0f;
    if (done) s.SetState(static_cast<int>(State::End));
    return;
  }
  // Tied to entering End, so the event is sent once and not on each further update.
  if (s.IsState(static_cast<int>(State::End)) && s.IsOnEnter()) m_OnAnimEnd.Invoke();
}

void GachaLegendCardPresenter::Setup(int32_t imageId) {
  // The same path as the preload, so the prefab asked for is the one OpenLegendCutIn has just
  // found loaded.
  LoadViewAsync(PathUtility::GetGachaLegendCardPrefabPath(imageId));
  Open(false);
}

void GachaLegendCardPresenter::OnLoaded(GachaLegendCardView& v) {
  // The template leaves m_Animator unset, so it is looked up on the view's own object; a reference
  // already there is kept.
  if (!v.m_Animator) v.m_Animator = v.GetComponent<eng::anim::Animator>();
  NodeRef<GachaLegendCardPresenter> self(this);
  // The end of the animation closes this presenter. That closing is what GachaPresenter waits for
  // in WaitCardsOpen before it turns the card.
  v.m_OnAnimEnd.AddListener(WeakClose(self));
}

}  // namespace Vantor
