/*
 * Fills the requests of the shared-deck calls, tidies their replies and carries a like or
 * favourite through to the deck on screen. A fetch writes its criteria in ModifyParameter and
 * receives its parsed `data` in OnReply, where missing lists become empty ones. For likes and
 * favourites, Start picks the call from the deck's present flag, and Update polls it until it
 * ends. The deck is changed on success alone, before the redraw callback sees it.
 */
#include "features/deck/recipe/DeckRecipeConnectionStates.h"

#include <utility>

#include "assets/T.h"
#include "core/korvet/Debug.h"
#include "features/deck/recipe/DeckRecipeContentViewItemModel.h"
#include "net/ReadReply.h"
#include "ui/connection/ConnectionHookSteps.h"

namespace Vantor {

// ---- fetches ------------------------------------------------------------------------------------------------

FetchDeckSharedData::FetchDeckSharedData(IBehaviour* parent, std::shared_ptr<DeckRecipeSearchData> _searchData)
    : ReplyState(parent, "deck/shared_list", {}), searchData(std::move(_searchData)) {}

void FetchDeckSharedData::ModifyParameter(ConnectionBase& record) {
  // The criteria as they are now; the keyword stays on the client.
  auto request = std::make_shared<DeckSharedList::RequestData>();
  // Works on a copy, so the request is filled from one consistent set of criteria; a null
  // searchData gives the default criteria.
  const DeckRecipeSearchData search = searchData ? *searchData : DeckRecipeSearchData{};
  request->sort_type = search.sortType;
  request->order = 0;
  request->org_list = search.orgs;
  request->arch_type_list = search.archTypes;
  request->display_deck_types = search.displayDeckTypes;
  request->expansion_id_list = search.expansions;
  request->is_favorite = search.isFavorite;
  request->card_id = search.searchCardId();
  request->player_id = search.searchUserId();
  record.Request = std::move(request);
}

void FetchDeckSharedData::OnReply(ResponseStatus) {
  if (!data) return;
  // A reply without a list becomes an empty list, so the size below and later readers can use it
  // without testing for absence.
  if (!data->deck_list) data->deck_list.emplace();
  Debug::Log("共有デッキリスト取得");
  Debug::Log(Korvet::Format("共有デッキ数:{0}", data->deck_list->size()));
}

FetchDeckMySharedData::FetchDeckMySharedData(IBehaviour* parent)
    : ReplyState(parent, "deck/my_shared_list", {"Download_GetDeckSharedListFailed"}) {}

void FetchDeckMySharedData::OnReply(ResponseStatus) {
  if (!data) return;
  // As in the shared list, an absent list turns into an empty one before its size is read.
  if (!data->data_list) data->data_list.emplace();
  Debug::Log("自分の共有デッキリスト取得");
  Debug::Log(Korvet::Format("共有デッキ数:{0}", data->data_list->size()));
}

FetchDeckSharedDataByCode::FetchDeckSharedDataByCode(IBehaviour* parent, std::string _deckCode)
    : ReplyState(parent, "deck/get_by_code", {"DeckSelect_Code_NotExist"}), deckCode(std::move(_deckCode)) {}

void FetchDeckSharedDataByCode::ModifyParameter(ConnectionBase& record) {
  auto request = std::make_shared<DeckSharedGetByCode::RequestData>();
  request->deck_code = deckCode;
  record.Request = std::move(request);
}

void FetchDeckSharedDataByCode::OnReply(ResponseStatus) {
  if (readable()) Debug::Log("共有デッキ取得");
}

// Turns a successful status into an error when the deck, its card list or the cards themselves are
// missing. The order matters: each test makes the next access valid.
bool FetchDeckSharedDataByCode::HasErrorOnSuccess(WWWKit::HKWWW&, ResponseStatus) {
  return !data || !data->deck || !data->deck_cards || data->deck_cards->empty();
}

// ---- likes and favourites -----------------------------------------------------------------------------------

DeckRecipeCallStateBase::DeckRecipeCallStateBase(IBehaviour* parent, std::shared_ptr<ConnectionBase> record,
                                                 int64_t deckId)
    : ConnectionStateBase(parent, std::move(record), true), deck_id(deckId) {}

// The subclass supplies the toast's type and texts; the status plays no part in the choice.
bool DeckRecipeCallStateBase::ErrorAction(SubState& child, ResponseStatus) {
  const ToastContent toast = GetErrorToastData();
  return ConnectionHookSteps::Toast(*this, child, toast.type, toast.titleText, toast.subText);
}

// The two keys are the title and text of the failure toast. The request and the reading of the
// reply come from the DeckRecipeCall template.
DeckLikeState::DeckLikeState(IBehaviour* parent, int64_t deck_id)
    : DeckRecipeCall(parent, deck_id, "DeckRecipe_Like_Title", "DeckRecipe_Like_Failed") {}

DeckLikeCancelState::DeckLikeCancelState(IBehaviour* parent, int64_t deck_id)
    : DeckRecipeCall(parent, deck_id, "DeckRecipe_LikeCancel_Title", "DeckRecipe_LikeCancel_Failed") {}

DeckFavoriteState::DeckFavoriteState(IBehaviour* parent, int64_t deck_id)
    : DeckRecipeCall(parent, deck_id, "DeckRecipe_Favorite_Title", "DeckRecipe_Favorite_Failed") {}

DeckFavoriteCancelState::DeckFavoriteCancelState(IBehaviour* parent, int64_t deck_id)
    : DeckRecipeCall(parent, deck_id, "DeckRecipe_FavoriteCancel_Title", "DeckRecipe_FavoriteCancel_Failed") {}

// ---- the exchange ---------------------------------------------------------------------------------------------

void DeckRecipeExchange::Start(IBehaviour& owner, Kind kind, std::shared_ptr<DeckRecipeContentViewItemModel> deck,
                               std::function<void(const DeckRecipeContentViewItemModel&)> redraw) {
  kind_ = kind;
  deck_ = std::move(deck);
  redraw_ = std::move(redraw);
  call_.Reset();
  // Without a deck no call is made, and Update answers true on its first poll.
  if (!deck_) return;
  const int64_t id = deck_->tdeckId;
  if (kind_ == Kind::Like) {
    // The flag at this moment decides the direction: a liked deck sends the cancel call, any other
    // the like call.
    if (deck_->isLiked)
      call_ = MakeNode<DeckLikeCancelState>(owner, id);
    else
      call_ = MakeNode<DeckLikeState>(owner, id);
  } else {
    if (deck_->isFavorited)
      call_ = MakeNode<DeckFavoriteCancelState>(owner, id);
    else
      call_ = MakeNode<DeckFavoriteState>(owner, id);
  }
}

bool DeckRecipeExchange::Update() {
  ConnectionStateBase* call = call_.get();
  // No call counts as finished, which covers a start without a deck as well as polls after the
  // end.
  if (!call) return true;
  if (call->IsSucceed()) {
    if (kind_ == Kind::Like) {
      // The flag flips, but the count comes from the reply instead of being stepped by one, since
      // other players may have liked the deck meanwhile. A deck with 12 likes whose reply says 15
      // becomes liked with 15.
      deck_->isLiked = !deck_->isLiked;
      if (auto* like = dynamic_cast<DeckLikeStateBase*>(call)) deck_->likeNum = like->likeNum;
    } else {
      deck_->isFavorited = !deck_->isFavorited;
    }
    if (redraw_) redraw_(*deck_);
  } else if (!call->IsFailed() && !call->IsCanceled()) {
    // Neither succeeded, failed nor cancelled: still running, so the caller polls again next
    // frame.
    return false;
  }
  // Reached after success, failure and cancelling alike; the last two leave the deck's flag and
  // count as they were.
  call->Kill();
  call_.Reset();
  return true;
}

}  // namespace Vantor
