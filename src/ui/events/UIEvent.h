/*
 * Gives each kind of user action its own event type, together with the enums and small records the
 * events carry. A view holds event objects as members and invokes them with the arguments of the
 * event's signature, as the download views do with OnPressDecide; a listener has to accept the
 * same arguments. Enums, ids and strings go by value, records and models by reference. The order
 * matters: outside types are declared first, then come the enums, then the records that use them,
 * and last the macro that turns a name and an argument list into a class.
 */
#pragma once
// The vocabulary of view events: views raise them, presenters listen (added in OnLoaded). Records of
// other features are only declared here and travel by reference, so this header needs none of them.

#include <cstdint>
#include <memory>
#include <string>

#include "platform/engine/core/Ref.h"
#include "platform/engine/ui/Event.h"

namespace eng {
class Transform;
}

namespace MasterData {
// A declaration is enough for a reference argument. Code that reads a member of one of these has
// to include its definition.
struct MBannerItem;
struct MCard;
struct MCardSkill;
struct MItem;
}  // namespace MasterData

namespace PlayerData {
struct TDeck;
}

namespace Vantor {

// These names must stay in the namespace of their definitions; declared one level deeper, they
// would be new, unrelated types that never become complete.
class CardDetailViewModel;
class DeckCardFilterViewModel;
class DeckDetailViewModel;
class DeckItemViewModel;
class DeckRecipeContentViewItemModel;
class DeckRecipeScrollViewItem;
class DeckChangeAvatarModel;
class DeckChangeSleeveModel;
class FriendModel;
class GiftModel;
class IMissionModel;
class MissionRewardData;
class BattleCemeteryScrollCellData;
// An enum declared with its underlying type is complete, so OnChangedRankingMenuType can take it
// by value without the list of entries. The definition must repeat int32_t, or the two
// declarations conflict.
enum class RankingType : int32_t;

namespace UIEvent {

// Unlike the models above, these two belong to the UIEvent namespace, so their definitions have to
// be placed there as well.
class PracticeOpponent;
class WorldInfo;

// The Type suffix keeps the argument's type apart from the event class
// OnPressAccountMailConfirmButton, which shares this namespace. The other button enums follow the
// same pattern.
enum class OnPressAccountMailConfirmButtonType : int32_t { SendMail = 0 };
// Each Cooperate entry has an even value and its Cancel counterpart the next odd one, such as 2
// and 3. The last entry, 6, stands outside the pairs.
enum class OnPressAccountConfigButtonType : int32_t {
  CooperateTwitter = 0,
  CancelCooperateTwitter = 1,
  CooperateLine = 2,
  CancelCooperateLine = 3,
  CooperateHarwickId = 4,
  CancelCooperateHarwickId = 5,
  WhatIsHarwickId = 6,
};
enum class OnPressAccountLoginConfirmButtonType : int32_t { Login = 0 };
enum class OnPressAccountLogoutAlertButtonType : int32_t { SwitchAccount = 0 };
enum class OnPressAccountReleaseAlertButtonType : int32_t { AccountRelease = 0 };
// Numbered independently of the account config buttons: LineLogin is 1 here, while CooperateLine
// is 2 there. Convert between the two sets by name, not by casting.
enum class OnPressAccountSwitchButtonType : int32_t { TwitterLogin = 0, LineLogin = 1, HarwickIdLogin = 2, WhatIsHarwickId = 3 };
// Has the same single entry as the sleeve enum below, but as scoped enums the two do not convert
// into each other, so an avatar action cannot be passed as a sleeve action.
enum class DeckChangeAvatarActionDataType : int32_t { Select = 0 };
enum class DeckChangeSleeveActionDataType : int32_t { Select = 0 };
// Several names recur in OnPressMenuProfileButtonType with other numbers: Setting is 1 here and 6
// there, BackToTitle 12 here and 9 there. A number is meaningful only together with its enum.
enum class OnPressUIMenuButtonType : int32_t {
  Profile = 0,
  Setting = 1,
  Ranking = 2,
  Entertainment = 3,
  Guide = 4,
  AccountSetting = 5,
  AccountSwitch = 6,
  Help = 7,
  Termsofservice = 8,
  PrivacyPolicy = 9,
  VariousNotation = 10,
  ContactUs = 11,
  BackToTitle = 12,
  Reacquisition = 13,
  ItemList = 14,
};
// The numbers are written out, so inserting or moving an entry leaves the others unchanged. Add
// new entries with an unused number.
enum class OnPressMenuProfileButtonType : int32_t {
  ChangeUserIcon = 0,
  ChangeUserTitle = 1,
  ChangeUserName = 2,
  Guide = 3,
  ItemList = 4,
  Reacquisition = 5,
  Setting = 6,
  CopyUserId = 7,
  RankingList = 8,
  BackToTitle = 9,
  GiftPackage = 10,
  Share = 11,
  Privacy = 12,
  AccountCancel = 13,
};
// There is no None entry: a zero-initialised value means Prev, so a variable of this type cannot
// express that no action was chosen.
enum class PageAction : int32_t { Prev = 0, Next = 1, First = 2, Last = 3 };
// Zero means no selection. The six values after it stand in the order of the six tabs in the
// footer layout, with Multi in the place of the battle tab.
enum class FooterSelectType : int32_t { None = 0, Home = 1, Single = 2, Multi = 3, Deck = 4, Shop = 5, Other = 6 };
enum class UIBattleType : int32_t { None = 0, Rank = 1, Free = 2, Room = 3 };
enum class UIBattleRoomType : int32_t { Create = 0, Enter = 1, Invite = 2, Cancel = 3 };
// Receive is zero and therefore the action of a MissionActionData whose actionType nobody has set.
enum class MissionActionType : int32_t { Receive = 0, Sequence = 1, Change = 2 };
// Request is zero and therefore the default action of FriendActionData.
enum class FriendActionType : int32_t { Request = 0, Approval = 1, Rejection = 2, Cancel = 3, Remove = 4 };
// Practice and Puzzle are 2 and 3 here but 0 and 1 in PracticeType below, because this enum
// reserves zero for None and lists Story first.
enum class SingleType : int32_t { None = 0, Story = 1, Practice = 2, Puzzle = 3, Event = 4 };
enum class PracticeType : int32_t { Practice = 0, Puzzle = 1, Cancel = 2 };
enum class BattleLobbyOpponentAction : int32_t { InviteFriend = 0, CancelInvite = 1, RequestFriend = 2, KickFriend = 3 };
enum class BattleLobbyDeckAction : int32_t { Select = 0, Change = 1, Check = 2 };
enum class BattleLobbyAction : int32_t { Ready = 0, Cancel = 1, Dismiss = 2 };
enum class ShopType : int32_t { None = 0, Left = 1, Center = 2, Right = 3 };
// Cancel travels through the same event as the product kinds, so a listener that maps values to
// products has to handle 5 separately.
enum class ShopProductType : int32_t { Pack = 0, PreConstructedDeck = 1, Supply = 2, Passport = 3, OneTime = 4, Cancel = 5 };
enum class PackSelectType : int32_t { Display = 0, Rate = 1, Pickup = 2 };
enum class DeckBuildDetailSelectType : int32_t { DeckCheck = 0, CopyDeckId = 1 };
// The entries are the choices offered after a battle, not its outcome; nothing here tells who won.
enum class BattleResult : int32_t { SelectDeck = 0, Retry = 1, GoHome = 2 };
enum class BattleUIAction : int32_t { Menu = 0, Rule = 1, Log = 2, Cemetery = 3, Tutorial = 4 };
// Retry is 4 here and 1 in BattleResult, so the two events need separate handling even where the
// reaction is the same.
enum class BattleMenuAction : int32_t {
  Retire = 0,
  Setting = 1,
  ReturnBattle = 2,
  Help = 3,
  Retry = 4,
  Reconnection = 5,
  CancelReplay = 6,
};
enum class RenderSetting : int32_t { Low = 0, Middle = 1, High = 2, Custom = 3 };
// High is 1 here but 2 in RenderSetting, which has a Middle step between. One setting's number
// cannot be reused for the other.
enum class PowerSetting : int32_t { Low = 0, High = 1 };
enum class DefinitionSetting : int32_t { SD = 0, HD = 1 };
// Sent by OnChangedConfigToggle with a bool, so one event serves all the switches: (Sound, false)
// reports the Sound switch with the value false.
enum class ConfigToggleType : int32_t {
  AutoAttack = 0,
  DispGuide = 1,
  HighFrameRate = 2,
  UseHD = 3,
  PremiumCardEffect = 4,
  InviteLobby = 5,
  EventNotification = 6,
  PreloadBattleMemory = 7,
  OtherNotification = 8,
  Sound = 9,
  GachaShortcut = 10,
  CombatSpeed = 11,
};
// Sent by OnChangedConfigValue with one int32_t. Volumes and the DPI target share that argument,
// so a listener must look at the type before it can interpret the number.
enum class ConfigValueType : int32_t { MasterVolume = 0, BGMVolume = 1, SEVolume = 2, VoiceVolume = 3, TargetDPI = 4 };
enum class GachaAction : int32_t { Next = 0, Skip = 1, Complete = 2, TapScreen = 3 };
enum class FlickDirection : int32_t { Left = 0, Right = 1, Up = 2, Down = 3 };
enum class StoryTalkEvent : int32_t { Next = 0, Skip = 1, Log = 2, Auto = 3 };
enum class GuideAction : int32_t { BattleTutorial = 0, Tips = 1, SubTutorial = 2 };

// Payload records. Models of other features are shared, as the views and presenters both hold them.
class DeckChangeAvatarActionData {
 public:
  ::Vantor::UIEvent::DeckChangeAvatarActionDataType DeckChangeAvatarActionDataType{};
  // Both members bear the names of their types. The types are therefore written out from the
  // global scope; a plain name would change its meaning inside the class, which compilers may
  // reject.
  std::shared_ptr<::Vantor::DeckChangeAvatarModel> DeckChangeAvatarModel;
};
class DeckChangeSleeveActionData {
 public:
  ::Vantor::UIEvent::DeckChangeSleeveActionDataType DeckChangeSleeveActionDataType{};
  // A shared_ptr may point to a type that is only declared, because the deleter is fixed where the
  // pointer is first made from the complete type.
  std::shared_ptr<::Vantor::DeckChangeSleeveModel> DeckChangeSleeveModel;
};
class MissionActionData {
 public:
  // Null until the sender fills it in. The record itself is passed by reference, so a listener
  // that needs the mission later should copy this pointer rather than keep the record's address.
  std::shared_ptr<IMissionModel> mission;
  // The empty braces give Receive, a real action, so a sender must set this for the other two
  // kinds.
  MissionActionType actionType{};
};
class FriendActionData {
 public:
  // Null in a default-made record; set it before the event is invoked.
  std::shared_ptr<FriendModel> friendModel;
  FriendActionType actionType{};
};
// Carries ids only, so the listener has to look up what they refer to. All three start at 0.
class SupplyPaymentData {
 public:
  int32_t supplyId = 0;
  int32_t consumptionId = 0;
  int32_t itemId = 0;
};
class DeckBuildPaymentData {
 public:
  int32_t deckBuildId = 0;
  int32_t paymentId = 0;
};
// A type of its own although it holds a single id: OnPressDeckBuild then cannot be given a
// DeckBuildPaymentData by mistake.
class DeckBuildData {
 public:
  int32_t deckBuildId = 0;
};
// Shaped like PassportPaymentData but unrelated to it, so the compiler keeps the two purchases
// apart.
class OneTimePaymentData {
 public:
  int32_t oneTimeId = 0;
  int32_t consumptionId = 0;
};
class PassportPaymentData {
 public:
  int32_t passportId = 0;
  int32_t consumptionId = 0;
};
class DeckRecipeScrollViewItemActionData {
 public:
  eng::Ref<DeckRecipeScrollViewItem> item;  // the list item it came from; gone once the list drops it
  // Shared, so the model stays usable even after the list item above is gone.
  std::shared_ptr<DeckRecipeContentViewItemModel> model;
};

// Each use defines a separate class, so two events with equal arguments still differ in type.
// OnCheckNotShowAgain with int32_t and bool becomes a class derived from eng::ui::Event<int32_t,
// bool>; a name alone gives Event<>. The variadic part lets commas between argument types through.
// The closing semicolon is part of the macro, so uses have none. The #undef at the end keeps the
// macro from leaking into files that include this header.
#define VANTOR_UI_EVENT(Name, ...)          \
  class Name : public eng::ui::Event<__VA_ARGS__> { \
   public:                                  \
    Name() = default;                       \
  };

// No argument.
VANTOR_UI_EVENT(OnPressAccountConfigCheckTakeOverInfoButton)
VANTOR_UI_EVENT(OnPressDecide)
VANTOR_UI_EVENT(OnPressClose)
VANTOR_UI_EVENT(OnPressCancel)
VANTOR_UI_EVENT(OnPressSkip)
VANTOR_UI_EVENT(OnPressScreen)
VANTOR_UI_EVENT(OnPressLogout)  // created in code by its owner, not stored in a layout
VANTOR_UI_EVENT(OnPressSupport)
VANTOR_UI_EVENT(OnPressAge12)
VANTOR_UI_EVENT(OnPressResetAuthData)
VANTOR_UI_EVENT(OnPressTwitter)
VANTOR_UI_EVENT(OnPressReset)
VANTOR_UI_EVENT(OnPressAvatarIcon)
VANTOR_UI_EVENT(OnPressBuyCrystal)
VANTOR_UI_EVENT(OnPressLobbyCheckReward)
VANTOR_UI_EVENT(OnKickOpponent)
VANTOR_UI_EVENT(OnPressAddPack)
VANTOR_UI_EVENT(OnPressSubPack)
VANTOR_UI_EVENT(OnPressMaxPack)
VANTOR_UI_EVENT(OnDragEndOpenArea)
VANTOR_UI_EVENT(OnDragEndCloseArea)
VANTOR_UI_EVENT(OnPressBannedCards)
VANTOR_UI_EVENT(OnPressDeckSelect)
VANTOR_UI_EVENT(OnTapWaitTextPlayer)
VANTOR_UI_EVENT(OnCompleteTextPlayer)
VANTOR_UI_EVENT(OnPressLatest)
VANTOR_UI_EVENT(OnPressSubTutorial)
VANTOR_UI_EVENT(OnPressWecReady)
VANTOR_UI_EVENT(OnPressWecCheckReward)

// One plain value.
VANTOR_UI_EVENT(OnChangedPolicyToggle, bool)
VANTOR_UI_EVENT(OnValueChangedScrollItem, bool)
VANTOR_UI_EVENT(OnPressDeckChangeAvatarButton, int32_t)
VANTOR_UI_EVENT(OnPressDeckChangeSleeveButton, int32_t)
VANTOR_UI_EVENT(OnSelectIndex, int32_t)
VANTOR_UI_EVENT(OnPressEnterRoom, int32_t)
VANTOR_UI_EVENT(OnPressExpansionIcon, int32_t)
VANTOR_UI_EVENT(OnPressBuyPack, int32_t)
VANTOR_UI_EVENT(OnPressSpecialIcon, int32_t)
VANTOR_UI_EVENT(OnSelectStage, int32_t)
VANTOR_UI_EVENT(OnPressDeckCheck, int64_t)
VANTOR_UI_EVENT(OnPressRankingUser, int64_t)
VANTOR_UI_EVENT(OnPressAccountConfigSendTakeOverInfoButton, std::string)
VANTOR_UI_EVENT(OnEndEditUserName, std::string)
VANTOR_UI_EVENT(OnPressSearchUserByIdButton, std::string)
VANTOR_UI_EVENT(OnPressCopyUserId, std::string)
VANTOR_UI_EVENT(OnPressSarchCard, std::string)
VANTOR_UI_EVENT(OnPressCopyRoomId, std::string)

// One enumeration or record.
VANTOR_UI_EVENT(OnPressBattleLobby, BattleLobbyAction)
VANTOR_UI_EVENT(OnPressBattleLobbyDeck, BattleLobbyDeckAction)
VANTOR_UI_EVENT(OnPressBattleLobbyOpponent, BattleLobbyOpponentAction)
VANTOR_UI_EVENT(OnPressBattleMenu, BattleMenuAction)
VANTOR_UI_EVENT(OnPressBattleResult, BattleResult)
VANTOR_UI_EVENT(OnPressBattleUI, BattleUIAction)
VANTOR_UI_EVENT(OnPressCard, CardDetailViewModel&)
VANTOR_UI_EVENT(OnDragStart, CardDetailViewModel&)
VANTOR_UI_EVENT(OnDragEnd, CardDetailViewModel&)
VANTOR_UI_EVENT(OnChangeCard, CardDetailViewModel&)
VANTOR_UI_EVENT(OnPressDeckBuild, DeckBuildData&)
VANTOR_UI_EVENT(OnPressDeckBuildDetailSelect, DeckBuildDetailSelectType)
VANTOR_UI_EVENT(OnPressBuyDeckBuild, DeckBuildPaymentData&)
VANTOR_UI_EVENT(OnPressDeckCardFilter, DeckCardFilterViewModel&)
VANTOR_UI_EVENT(OnPressDeckChangeAvatarScrollViewItemButton, DeckChangeAvatarActionData&)  // created in code
VANTOR_UI_EVENT(OnPressDeckChangeSleeveScrollViewItemButton, DeckChangeSleeveActionData&)  // created in code
VANTOR_UI_EVENT(OnChangeDeck, DeckDetailViewModel&)
VANTOR_UI_EVENT(OnPressDeckItem, DeckItemViewModel&)
VANTOR_UI_EVENT(OnPressDeckRecipeItem, DeckRecipeContentViewItemModel&)
VANTOR_UI_EVENT(OnPressDeckRecipeScrollViewItem, DeckRecipeScrollViewItemActionData&)
VANTOR_UI_EVENT(OnSelectDefinitionSetting, DefinitionSetting)
VANTOR_UI_EVENT(OnFlick, FlickDirection)
VANTOR_UI_EVENT(OnSelectFooterMenu, FooterSelectType)
VANTOR_UI_EVENT(OnPressUIFriendButton, FriendActionData&)
VANTOR_UI_EVENT(OnPressInviteFriend, FriendModel&)
VANTOR_UI_EVENT(OnPressGachaView, GachaAction)
VANTOR_UI_EVENT(OnPressGift, GiftModel&)
VANTOR_UI_EVENT(OnPressGuideAction, GuideAction)
VANTOR_UI_EVENT(OnPressBanner, MasterData::MBannerItem&)
VANTOR_UI_EVENT(OnPressCardDetail, MasterData::MCard&)
VANTOR_UI_EVENT(OnPressCardSkill, MasterData::MCardSkill&)
VANTOR_UI_EVENT(OnPressSequence, MasterData::MItem&)
VANTOR_UI_EVENT(OnPressMission, MissionActionData&)
VANTOR_UI_EVENT(OnPressMissionReward, MissionRewardData&)
VANTOR_UI_EVENT(OnPressAccountConfigButton, OnPressAccountConfigButtonType)
VANTOR_UI_EVENT(OnPressAccountLoginConfirmButton, OnPressAccountLoginConfirmButtonType)
VANTOR_UI_EVENT(OnPressAccountLogoutAlertButton, OnPressAccountLogoutAlertButtonType)
VANTOR_UI_EVENT(OnPressAccountMailConfirmButton, OnPressAccountMailConfirmButtonType)
VANTOR_UI_EVENT(OnPressAccountReleaseAlertButton, OnPressAccountReleaseAlertButtonType)
VANTOR_UI_EVENT(OnPressAccountSwitchButton, OnPressAccountSwitchButtonType)
VANTOR_UI_EVENT(OnPressMenuProfileButton, OnPressMenuProfileButtonType)
VANTOR_UI_EVENT(OnPressUIMenuButton, OnPressUIMenuButtonType)
VANTOR_UI_EVENT(OnPressBuyOneTime, OneTimePaymentData&)
VANTOR_UI_EVENT(OnPressPackSelect, PackSelectType)
VANTOR_UI_EVENT(OnPagerAction, PageAction)
VANTOR_UI_EVENT(OnPressBuyPassport, PassportPaymentData&)
VANTOR_UI_EVENT(OnSelectPowerSetting, PowerSetting)
VANTOR_UI_EVENT(OnPressDecidePracticeOpponent, PracticeOpponent&)
VANTOR_UI_EVENT(OnPressPracticeMode, PracticeType)
VANTOR_UI_EVENT(OnChangedRankingMenuType, RankingType)
VANTOR_UI_EVENT(OnSelectRenderSetting, RenderSetting)
VANTOR_UI_EVENT(OnPressShopProduct, ShopProductType)
VANTOR_UI_EVENT(OnPressShopSelect, ShopType)
VANTOR_UI_EVENT(OnPressSingleMode, SingleType)
VANTOR_UI_EVENT(OnStoryTalkEvent, StoryTalkEvent)
VANTOR_UI_EVENT(OnPressBuySupply, SupplyPaymentData&)
VANTOR_UI_EVENT(OnSelectDeck, PlayerData::TDeck&)
VANTOR_UI_EVENT(OnPressBattleRoomSelectButton, UIBattleRoomType)
VANTOR_UI_EVENT(OnPressUIBattleButton, UIBattleType)
VANTOR_UI_EVENT(OnSelectWorld, WorldInfo&)

// Two arguments.
VANTOR_UI_EVENT(OnPressCemeteryCard, BattleCemeteryScrollCellData&, CardDetailViewModel&)
VANTOR_UI_EVENT(OnLongPressCard, CardDetailViewModel&, eng::Transform&)
VANTOR_UI_EVENT(OnChangedConfigToggle, ConfigToggleType, bool)
VANTOR_UI_EVENT(OnChangedConfigValue, ConfigValueType, int32_t)
VANTOR_UI_EVENT(OnPressDeckRecipeKeyCard, DeckRecipeContentViewItemModel&, CardDetailViewModel&)
VANTOR_UI_EVENT(OnCheckNotShowAgain, int32_t, bool)
VANTOR_UI_EVENT(OnGenerateCard, int32_t, int32_t)
VANTOR_UI_EVENT(OnDisassemblyCard, int32_t, int32_t)
VANTOR_UI_EVENT(OnPressTakeOverIdAccountSwitchButton, std::string, std::string)
VANTOR_UI_EVENT(OnPressCooperateHarwickIdInputButton, std::string, std::string)

#undef VANTOR_UI_EVENT

}  // namespace UIEvent
}  // namespace Vantor
