/*
 * Shows a skill's offered cards as objects that can be tapped and sends the chosen one to the
 * battle server. Setup starts the view load, and OnLoaded creates one card object per id through
 * CreateSelectCard, whose callback labels the card and routes its release to OnSelectedCard. That
 * method keeps at most one id in selectedCardIDList, which Send copies into the request. Both the
 * decide button and the end of the turn lead to Send, and m_Sent lets only the first through.
 * Loads may finish late, so their callbacks check that the dialog or card still exists.
 */
#include "battle/screen/dialogs/BattleSelectCardPresenter.h"

#include <utility>

#include "assets/PathUtility.h"
#include "assets/T.h"
#include "battle/flow/BattleController.h"
#include "battle/flow/BattleMessageManager.h"
#include "battle/flow/BattleRequests.h"
#include "battle/flow/MessageHandlerID.h"
#include "battle/flow/RequestMessage.h"
#include "battle/rules/BattleEventSubscription.h"
#include "battle/screen/BattleCardSettings.h"
#include "cards/CardView.h"
#include "cards/CardViewModel.h"
#include "core/app/VM.h"
#include "core/korvet/Debug.h"
#include "data/master/MasterDataManager.h"
#include "data/master/MasterDataSet.h"
#include "platform/engine/core/Engine.h"

namespace Vantor {

// ---- card object

const std::map<SelectCardFrom, std::string>& BattleSelectCard::iconImages() {
  // Sources missing here, such as SelectCardFrom::Other, have no icon; SetCardType then leaves the
  // image as it is.
  static const std::map<SelectCardFrom, std::string> icons{
      {SelectCardFrom::Hand, "ui_common_btn_roundicon_handcard"},
      {SelectCardFrom::Deck, "ui_common_btn_roundicon_deck"},
      {SelectCardFrom::Cemetary, "ui_common_btn_roundicon_cemetery"},
  };
  return icons;
}

void BattleSelectCard::Setup(IBehaviour* parent, std::shared_ptr<const MasterData::MCard> card) {
  Attach(parent);
  mCard = std::move(card);
  pressGesture = sceneObject().GetComponent<kit::gesture::PressGesture>();
  releaseGesture = sceneObject().GetComponent<kit::gesture::ReleaseGesture>();
  // Runs before the early return below, so a card without an anchor still answers to taps, only
  // without a face.
  SetEvent();
  if (!m_CardAnchor || !mCard) return;
  const auto master = MasterDataManager::MasterDataSet();
  std::shared_ptr<const ICard> face = master ? master->GetCard(mCard->id) : nullptr;
  // The card passed in serves as the face when the master data is absent or does not know the id.
  if (!face) face = mCard;
  CardViewModel model;
  model.card = face;
  model.num = 0;
  model.size = BattleCardSettings::Size::skillSelectCard;
  model.ignoreCardBack = true;
  // The handle is created on the first call only; a later Setup loads through the same one.
  if (!*m_CardPrefab) *m_CardPrefab = std::make_unique<ManagedCard>(this, false, m_CardAnchor.get());
  ManagedCard* handle = m_CardPrefab->get();
  eng::Ref<BattleSelectCard> self(this);
  handle->LoadAsync(*this, face, [self, handle, model] {
    BattleSelectCard* item = self.get();
    // The card object may have been destroyed while its face was loading. This check comes before
    // handle is touched, since the handle belongs to the card object.
    if (!item) return;
    item->m_CardView = handle->entity();
    if (CardView* view = item->m_CardView.get()) view->Setup(ConstDefines::CardDetailPlace::BATTLE, model);
  });
}

// Adds listeners on each call without removing earlier ones, so it must run once per object: a
// second call would report each release twice. A gesture component that is not on the object is
// skipped.
void BattleSelectCard::SetEvent() {
  eng::Ref<BattleSelectCard> self(this);
  if (kit::gesture::PressGesture* press = pressGesture.get())
    press->pressed.AddListener([self](kit::gesture::Gesture& g, const kit::gesture::GestureEventArgs& a) {
      if (self) self->OnPressed(g, a);
    });
  if (kit::gesture::ReleaseGesture* release = releaseGesture.get())
    release->released.AddListener([self](kit::gesture::Gesture& g, const kit::gesture::GestureEventArgs& a) {
      if (self) self->OnReleased(g, a);
    });
}

void BattleSelectCard::OnPressed(kit::gesture::Gesture& /*sender*/, const kit::gesture::GestureEventArgs& /*args*/) {
  Debug::Log("BattleSelectCard OnPressed");
}

void BattleSelectCard::OnReleased(kit::gesture::Gesture& /*sender*/, const kit::gesture::GestureEventArgs& /*args*/) {
  Debug::Log("BattleSelectCard OnReleased");
  // The release makes the choice; the press is only logged. The callback is set by the dialog
  // after Setup and may still be empty.
  if (OnSelectedCardCallback) OnSelectedCardCallback(cardID());
}

void BattleSelectCard::SetCardType(bool isOpponent, SelectCardFrom cardFrom) {
  const auto& icons = iconImages();
  if (auto found = icons.find(cardFrom); found != icons.end())
    m_placeIcon.LoadAsync(*this, kIconAtlas, found->second, false);
  // Exactly one of the two labels ends up shown, whichever side owns the card.
  if (eng::SceneObject* own = playerText.get()) own->SetActive(!isOpponent);
  if (eng::SceneObject* theirs = enemyText.get()) theirs->SetActive(isOpponent);
}

// ---- view

void BattleSelectCardView::Setup(int32_t listCount) {
  if (eng::ui::Text* title = titleText.get()) title->SetText(UI::T::_("Battle_SelectCard"));
  // The notice is only ever switched on here, so a list with cards relies on the asset having it
  // hidden.
  if (listCount != 0) return;
  if (eng::ui::Text* message = listMessageText.get()) {
    message->sceneObject().SetActive(true);
    message->SetText(UI::T::_("Battle_SelectCardZero"));
  }
}

void BattleSelectCardView::RemoveCardAll() {
  eng::Transform* content = m_ContentAnchor.get();
  if (!content) return;
  // Walks from the last child to the first, so that a child leaving the list does not shift the
  // ones still to be visited.
  for (int i = content->childCount() - 1; i >= 0; --i) eng::Destroy(content->GetChild(i).sceneObject());
}

// ---- presenter

void BattleSelectCardPresenter::Setup(BattleController* battleController, std::shared_ptr<ISelectCard> choice) {
  // Both are stored before the load, because OnLoaded reads the card ids and the turn events from
  // them.
  controller = battleController;
  selectCard = std::move(choice);
  LoadViewAsync(PathUtility::GetUIPrefabPath(BattleSelectCardView::kViewAsset));
  Open(false);
}

void BattleSelectCardPresenter::OnLoaded(BattleSelectCardView& view) {
  const std::vector<int32_t> ids = selectCard && selectCard->cardIds() ? *selectCard->cardIds() : std::vector<int32_t>{};
  view.Setup(static_cast<int32_t>(ids.size()));
  NodeRef<BattleSelectCardPresenter> self(this);
  view.onPressDecide().AddListener([self] {
    // The button does nothing until a card is chosen. The end of the turn has no such condition
    // and can send an empty list.
    if (self && !self->selectedCardIDList.empty()) self->Send();
  });
  const auto master = MasterDataManager::MasterDataSet();
  const bool isOpponent = selectCard && selectCard->isOpponent();
  const SelectCardFrom from = selectCard ? selectCard->from() : SelectCardFrom::Other;
  for (int32_t id : ids) {
    std::shared_ptr<const MasterData::MCard> card = master ? master->GetCard(id) : nullptr;
    if (!card) {
      // An id without master data is skipped and the remaining cards are still offered.
      Debug::LogWarningFormat("BattleSelectCard: no master card {0}", id);
      continue;
    }
    CreateSelectCard(0, card, view.contentAnchor(), [self, isOpponent, from](BattleSelectCard& made) {
      BattleSelectCardPresenter* dialog = self.get();
      if (!dialog) return;
      made.SetCardType(isOpponent, from);
      // The dialog is captured by reference object, not by pointer, because the card's callback
      // can be called after the dialog has gone.
      made.OnSelectedCardCallback = [self](int32_t cardID) {
        if (self) self->OnSelectedCard(cardID);
      };
      dialog->cardList.emplace_back(&made);
    });
  }
  BattleEventSubscription* hub = controller ? controller->subscription : nullptr;
  if (hub)
    Using("TurnEnd", hub->OnEndPhaseAsObservable().Subscribe([self](rx::Unit) {
      if (self) self->Send();
    }));
}

void BattleSelectCardPresenter::CreateSelectCard(int32_t /*uid*/, std::shared_ptr<const MasterData::MCard> mCard,
                                                 eng::Transform* parent, std::function<void(BattleSelectCard&)> onMade) {
  auto handle = std::make_unique<ManagedPrefab<BattleSelectCard>>(this, false, parent);
  ManagedPrefab<BattleSelectCard>* held = handle.get();
  // Stored before the load starts, since the callback may run inside LoadAsync. The handle lives
  // on the heap, so the raw pointer stays valid when the vector grows and moves its entries.
  m_CardHandles.push_back(std::move(handle));
  NodeRef<BattleSelectCardPresenter> self(this);
  // Preloaded for every battle, so this normally completes at once; a late load is set up when it lands.
  held->LoadAsync(*this, PathUtility::GetUIPrefabPath(BattleSelectCard::kAsset), [self, held, mCard, onMade] {
    BattleSelectCardPresenter* dialog = self.get();
    // held belongs to the dialog, so it is only used once the dialog is known to exist. A load
    // that produced no object ends here as well.
    BattleSelectCard* made = dialog ? held->entity() : nullptr;
    if (!made) return;
    // Setup comes before onMade, so the card already knows its id when the caller labels it and
    // puts it in cardList.
    made->Setup(dialog, mCard);
    if (onMade) onMade(*made);
  });
}

BattleSelectCard* BattleSelectCardPresenter::FindCard(int32_t cardID) const {
  // Entries whose object has been destroyed are skipped; if several cards share an id, the first
  // one is returned.
  for (const eng::Ref<BattleSelectCard>& card : cardList)
    if (card && card->cardID() == cardID) return card.get();
  return nullptr;
}

void BattleSelectCardPresenter::OnSelectedCard(int32_t cardID) {
  Debug::NsLogFormat("## カード選択 cardId={0}", cardID);
  // The old choice is cleared before the new one is added, so the list holds one id at most. After
  // tapping 101 and then 205 it is {205}.
  if (!selectedCardIDList.empty()) {
    if (BattleSelectCard* chosen = FindCard(selectedCardIDList.front())) chosen->Selected(false);
    selectedCardIDList.clear();
  }
  if (BattleSelectCard* card = FindCard(cardID)) card->Selected(true);
  selectedCardIDList.push_back(cardID);
}

void BattleSelectCardPresenter::Send() {
  // The decide button and the turn's end can both come before the dialog has gone: one answer only.
  if (m_Sent) return;
  m_Sent = true;
  SkillTargetRequest request;
  // Copied into the request before the lists are cleared below.
  request.Uids = selectedCardIDList;
  VM* owner = vm();
  if (BattleMessageManager* connection = owner ? owner->battleMessageManager().get() : nullptr)
    connection->Send(RequestMessage::Create(MessageHandlerID::SkillTarget), request);
  cardList.clear();
  selectedCardIDList.clear();
  // Closes even when there was no connection to send through, so the dialog does not stay open
  // after the turn.
  Close(UIAnswerPtr(), false);
}

}  // namespace Vantor
