#pragma once
// The shared-deck calls: the three fetches (the shared list, the player's own shared decks, one deck by its
// code), the like and favourite calls with their cancels, and the exchange that runs one of them on a deck
// and changes the deck's flags and count only after the server has agreed.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>

#include "api/deck/DeckCancelFavorite.h"
#include "api/deck/DeckCancelLike.h"
#include "api/deck/DeckFavorite.h"
#include "api/deck/DeckLike.h"
#include "api/deck/DeckMySharedList.h"
#include "api/deck/DeckSharedGetByCode.h"
#include "api/deck/DeckSharedList.h"
#include "assets/T.h"
#include "api/ReplyState.h"
#include "core/tree/NUIBehaviour.h"
#include "net/ReadReply.h"
#include "features/deck/recipe/DeckRecipeSearchData.h"
#include "data/connection/ConnectionStateBase.h"
#include "data/connection/FetchDataState.h"
#include "ui/toast/ToastType.h"

namespace Vantor {

class DeckRecipeContentViewItemModel;

// "deck/shared_list" with the criteria of `searchData` as they stand when the request is sent. Statuses other
// than success go to the sequence's handlers. Once succeeded `data` is never null, its list never absent.
class FetchDeckSharedData : public ReplyState<DeckSharedList, ReplyPart::ResultOrEmpty> {
 public:
  FetchDeckSharedData(IBehaviour* parent, std::shared_ptr<DeckRecipeSearchData> searchData);
  void ModifyParameter(ConnectionBase& record) override;

  std::shared_ptr<DeckRecipeSearchData> searchData;

 protected:
  void OnReply(ResponseStatus status) override;
};

// "deck/my_shared_list"; an unhandled error or a time-out shows "Download_GetDeckSharedListFailed".
class FetchDeckMySharedData : public ReplyState<DeckMySharedList, ReplyPart::ResultOrEmpty> {
 public:
  explicit FetchDeckMySharedData(IBehaviour* parent);

 protected:
  void OnReply(ResponseStatus status) override;
};

// "deck/get_by_code"; a reply without a deck or without cards fails with "DeckSelect_Code_NotExist".
class FetchDeckSharedDataByCode : public ReplyState<DeckSharedGetByCode> {
 public:
  FetchDeckSharedDataByCode(IBehaviour* parent, std::string deckCode);
  void ModifyParameter(ConnectionBase& record) override;
  bool HasErrorOnSuccess(WWWKit::HKWWW&, ResponseStatus) override;

  std::string deckCode;

 protected:
  void OnReply(ResponseStatus status) override;
};

// A like or favourite call on one shared deck, with the loading indicator; an unreadable reply ends in its
// failure toast.
class DeckRecipeCallStateBase : public ConnectionStateBase {
 public:
  struct ToastContent {
    ToastType type = ToastType::CommonFailed;
    std::string titleText;
    std::string subText;
  };

  DeckRecipeCallStateBase(IBehaviour* parent, std::shared_ptr<ConnectionBase> record, int64_t deckId);
  bool HasErrorOnSuccess(WWWKit::HKWWW&, ResponseStatus) override { return !readable; }
  bool ErrorAction(SubState& child, ResponseStatus status) override;
  virtual ToastContent GetErrorToastData() = 0;

  int64_t deck_id = 0;

 protected:
  bool readable = false;
};

class DeckLikeStateBase : public DeckRecipeCallStateBase {
 public:
  using DeckRecipeCallStateBase::DeckRecipeCallStateBase;
  // The deck's like count after the change, once succeeded.
  int32_t likeNum = 0;
};

class DeckFavoriteStateBase : public DeckRecipeCallStateBase {
 public:
  using DeckRecipeCallStateBase::DeckRecipeCallStateBase;
};

// The call of `Record` over the state base `Base`, failing with the toast of its two text keys. A like call
// needs the reply's count; a favourite call only a readable reply.
template <class Base, class Record>
class DeckRecipeCall : public Base {
 public:
  DeckRecipeCall(IBehaviour* parent, int64_t deckId, const char* titleKey, const char* failedKey)
      : Base(parent, std::make_shared<Record>(), deckId), titleKey_(titleKey), failedKey_(failedKey) {}
  void ModifyParameter(ConnectionStateBase::ConnectionBase& record) override {
    record.Request = std::make_shared<typename Record::RequestData>(this->deck_id);
  }
  void OnSuccess(WWWKit::HKWWW& reply, ResponseStatus) override {
    const auto response = ReadReply<typename Record::ResponseData>(reply, Record().Method().c_str());
    if constexpr (std::is_base_of_v<DeckLikeStateBase, Base>) {
      this->readable = response && response->result;
      if (this->readable) this->likeNum = response->result->likes;
    } else {
      this->readable = response != nullptr;
    }
  }
  DeckRecipeCallStateBase::ToastContent GetErrorToastData() override {
    return {ToastType::CommonFailed, UI::T::_(titleKey_), UI::T::_(failedKey_)};
  }

 private:
  const char* titleKey_;
  const char* failedKey_;
};

class DeckLikeState : public DeckRecipeCall<DeckLikeStateBase, DeckLike> {
 public:
  DeckLikeState(IBehaviour* parent, int64_t deck_id);
};

class DeckLikeCancelState : public DeckRecipeCall<DeckLikeStateBase, DeckCancelLike> {
 public:
  DeckLikeCancelState(IBehaviour* parent, int64_t deck_id);
};

class DeckFavoriteState : public DeckRecipeCall<DeckFavoriteStateBase, DeckFavorite> {
 public:
  DeckFavoriteState(IBehaviour* parent, int64_t deck_id);
};

class DeckFavoriteCancelState : public DeckRecipeCall<DeckFavoriteStateBase, DeckCancelFavorite> {
 public:
  DeckFavoriteCancelState(IBehaviour* parent, int64_t deck_id);
};

// The like or favourite exchange on one deck, run by a screen from its like or favourite state: Start on the
// state's entry, Update every frame until it answers true. Only a success inverts the flag (and, for a like,
// takes the reply's count), then calls `redraw`.
class DeckRecipeExchange {
 public:
  enum class Kind : int32_t { Like = 0, Favorite = 1 };

  void Start(IBehaviour& owner, Kind kind, std::shared_ptr<DeckRecipeContentViewItemModel> deck,
             std::function<void(const DeckRecipeContentViewItemModel&)> redraw);
  // True once the call has ended (or could not start); the call is killed then.
  bool Update();
  bool IsRunning() const { return call_.get() != nullptr; }
  ConnectionStateBase* call() const { return call_.get(); }

 private:
  Kind kind_ = Kind::Like;
  std::shared_ptr<DeckRecipeContentViewItemModel> deck_;
  std::function<void(const DeckRecipeContentViewItemModel&)> redraw_;
  NodeRef<ConnectionStateBase> call_;
};

}  // namespace Vantor
