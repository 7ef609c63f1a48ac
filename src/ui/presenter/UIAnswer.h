/*
 * Gives a closing screen typed records for telling its opener what was chosen or done. A screen
 * fills one and passes it to UIPresenterBase::Close, which stores it and hands it to the close
 * listeners and later to the kill listeners. The outer class holds no data of its own and serves
 * as a scope for the records. Fields start at defaults, so a record sent without being filled
 * still reads as a definite result.
 */
#pragma once
// The answer records of the screens; listeners receive them as IUIAnswer and test the class.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/app/ConstDefines.h"
#include "core/screen/IUIAnswer.h"
#include "data/player/DeckOrgData.h"

namespace Vantor {

// Declarations are enough here because the records hold these types through shared_ptr, which
// accepts an incomplete type.
class DeckDetailViewModel;
class DeckRecipeFilterViewModel;
struct BattleCardControll;

class UIAnswer {
 public:
  class Default : public IUIAnswer {};
  class CloseOneSelf : public IUIAnswer {};

  class SystemDialog : public IUIAnswer {
   public:
    // OK shares the value 0 with Select01, so the two compare equal and cannot both be case labels
    // in one switch.
    enum class AnswerType : int32_t { Select01 = 0, Select02 = 1, Cancel = 2, OK = 0 };
    AnswerType answerType = AnswerType::Select01;
  };
  class SelectDeck : public IUIAnswer {
   public:
    std::shared_ptr<DeckDetailViewModel> viewModel;
  };
  class EditDeck : public IUIAnswer {
   public:
    // The default mode CREATE does not bring a model with it; the pointer below is null until the
    // screen sets it.
    ConstDefines::DeckEditMode editMode = ConstDefines::DeckEditMode::CREATE;
    std::shared_ptr<DeckDetailViewModel> viewModel;
  };
  class SelectInfluence : public IUIAnswer {
   public:
    DeckOrgData deckOrgData;
  };
  class SaveDeck : public IUIAnswer {
   public:
    std::string deckName;
  };
  class ShopSelect : public IUIAnswer {
   public:
    enum class ShopType : int32_t { Supply = 0, Crystal = 1 };
    ShopType shopType = ShopType::Supply;
  };
  class LoginOrRegister : public IUIAnswer {
   public:
    enum class Action : int32_t { Login = 0, Register = 1 };
    Action action = Action::Login;
  };
  class SuccessOrCancel : public IUIAnswer {
   public:
    enum class Action : int32_t { Success = 0, Cancel = 1 };
    // Starts as Success, so a screen that was cancelled has to set Cancel itself.
    Action action = Action::Success;
  };
  class BuyPack : public IUIAnswer {
   public:
    int32_t expansionId = 0;
    int32_t num = 0;
  };
  class BuySupply : public IUIAnswer {
   public:
    int32_t supplyId = 0;
  };
  class BuyCrystal : public IUIAnswer {
   public:
    std::string productId;
  };
  class BuyDeckBuild : public IUIAnswer {
   public:
    int32_t deckBuildId = 0;
  };
  class BuyOneTime : public IUIAnswer {
   public:
    int32_t oneTimeId = 0;
  };
  class BuyPassport : public IUIAnswer {
   public:
    int32_t passportId = 0;
  };
  class WorldSelect : public IUIAnswer {
   public:
    int32_t worldId = 0;
  };
  class ChangeAccountCooperationInfo : public IUIAnswer {
   public:
    bool hasChange = false;
  };
  class AccountSwitched : public IUIAnswer {
   public:
    bool isSwitched = false;
  };
  class GiftCount : public IUIAnswer {
   public:
    int32_t count = 0;
  };
  class MissionCount : public IUIAnswer {
   public:
    int32_t count = 0;
  };
  class SelectMulliganCards : public IUIAnswer {
   public:
    // The cards are shared with whoever else holds them, so a listener sees the live objects
    // rather than copies.
    std::vector<std::shared_ptr<BattleCardControll>> selected;
  };
  class CardGenerateCount : public IUIAnswer {
   public:
    int32_t count = 0;
  };
  class CardDisassemblyCount : public IUIAnswer {
   public:
    int32_t count = 0;
  };
  class DeckRecipeFilter : public IUIAnswer {
   public:
    std::shared_ptr<DeckRecipeFilterViewModel> viewModel;
  };
  class DeckRecipeSort : public IUIAnswer {
   public:
    int32_t sortType = 0;
  };
  class DeckRecipeDetail : public IUIAnswer {
   public:
    bool isUpdate = false;
    int64_t searchUserId = 0;
  };
  class CardDetail : public IUIAnswer {
   public:
    int32_t searchCardId = 0;
  };
  // Same field as CardDetail but a class of its own, so a listener's class test can tell the two
  // answers apart.
  class CardList : public IUIAnswer {
   public:
    int32_t searchCardId = 0;
  };
  class DeckCode : public IUIAnswer {
   public:
    std::shared_ptr<DeckDetailViewModel> viewModel;
  };
  class ProfileSwitched : public IUIAnswer {
   public:
    bool isSwitched = false;
  };
  class WeekEndChallengeRestarted : public IUIAnswer {
   public:
    bool restartSuccess = false;
  };
  class FirstPurchaseDone : public IUIAnswer {
   public:
    bool received = false;
    bool allFinished = false;
  };

  // The answer of every screen closed without one; shared, so never modified.
  static const std::shared_ptr<CloseOneSelf> closeOneSelf;
};

}  // namespace Vantor
