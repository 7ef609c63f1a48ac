/*
 * Collects compile-time constants, enums for screens and modes, and static getters for values that
 * need run-time work. The constants are constexpr and usable in constant expressions, while
 * addresses and tables come back as references to objects set up on first use. The class holds no
 * per-object state, so callers need just its name. DeckSelectPlace is the key of the four
 * deckSelect tables, so a new place needs an entry in each of them.
 */
#pragma once
// The client's constants, server base addresses and shared text-key tables.

#include <cstdint>
#include <map>
#include <string>
#include <string_view>

#include "core/korvet/Format.h"
#include "core/app/ActionLimitType.h"
#include "core/app/CardEnums.h"
#include "core/app/SubTutorialType.h"

namespace Vantor {

class ConstDefines {
 public:
  enum class DeckSelectPlace : int32_t {
    // UNKNOWN is -1 because 0 is already PRACTICE. A zeroed variable therefore means PRACTICE, so
    // set UNKNOWN explicitly where no place is chosen yet.
    UNKNOWN = -1, PRACTICE = 0, RANK = 1, FREE = 2, ROOM = 3, STORY = 4, DECK_EDIT = 5, DECK_COPY = 6, DECK_SHARE = 7,
    WEEKEND_CHALLENGE = 8
  };
  // The enum is nested, so the macro is prefixed with friend: what it defines then belongs to the
  // enclosing namespace and is found by argument-dependent lookup. The pairs are written by hand,
  // so a new enumerator must be added here as well.
  friend KORVET_ENUM_NAMES(DeckSelectPlace, {DeckSelectPlace::UNKNOWN, "UNKNOWN"},
                           {DeckSelectPlace::PRACTICE, "PRACTICE"}, {DeckSelectPlace::RANK, "RANK"},
                           {DeckSelectPlace::FREE, "FREE"}, {DeckSelectPlace::ROOM, "ROOM"},
                           {DeckSelectPlace::STORY, "STORY"}, {DeckSelectPlace::DECK_EDIT, "DECK_EDIT"},
                           {DeckSelectPlace::DECK_COPY, "DECK_COPY"}, {DeckSelectPlace::DECK_SHARE, "DECK_SHARE"},
                           {DeckSelectPlace::WEEKEND_CHALLENGE, "WEEKEND_CHALLENGE"})

  enum class DeckEditMode : int32_t { CREATE = 0, COPY_TO_CREATE = 1, AUTO_CREATE = 2, RECIPE_CREATE = 3, EDIT = 4 };
  // CREATE is 0, so a value-initialised DeckEditMode means CREATE.
  friend KORVET_ENUM_NAMES(DeckEditMode, {DeckEditMode::CREATE, "CREATE"},
                           {DeckEditMode::COPY_TO_CREATE, "COPY_TO_CREATE"}, {DeckEditMode::AUTO_CREATE, "AUTO_CREATE"},
                           {DeckEditMode::RECIPE_CREATE, "RECIPE_CREATE"}, {DeckEditMode::EDIT, "EDIT"})

  enum class CardDetailPlace : int32_t {
    // Runs without gaps from 0 to 24. Some names also occur in other place enums with other
    // numbers: WEEKEND_CHALLENGE is 24 here but 8 in DeckSelectPlace, so never convert between
    // them by a cast.
    HOME = 0, CARD_LIST = 1, CARD_DETAIL_SCALING = 2, DECK_CONTENTS = 3, DECK_EDIT_INDECK = 4, DECK_EDIT_CARDLIST = 5,
    DECK_CARDLIST = 6, PICKUP_CARD = 7, PACK_CARDS = 8, STORY_MODE = 9, BANNED_CARD = 10, GACHA_RESULT = 11,
    BATTLE = 12, MISSION = 13, GIFT = 14, LOGIN_BONUS = 15, STORY_MAP = 16, SHOP = 17, CARD_GENERATE = 18,
    CARD_DISASSEMBLY = 19, DECK_RECIPE = 20, DECK_RECIPE_SEARCH = 21, DECK_RECIPE_SEARCHVIEW = 22, RANKING = 23,
    WEEKEND_CHALLENGE = 24
  };
  friend KORVET_ENUM_NAMES(CardDetailPlace, {CardDetailPlace::HOME, "HOME"}, {CardDetailPlace::CARD_LIST, "CARD_LIST"},
                           {CardDetailPlace::CARD_DETAIL_SCALING, "CARD_DETAIL_SCALING"},
                           {CardDetailPlace::DECK_CONTENTS, "DECK_CONTENTS"},
                           {CardDetailPlace::DECK_EDIT_INDECK, "DECK_EDIT_INDECK"},
                           {CardDetailPlace::DECK_EDIT_CARDLIST, "DECK_EDIT_CARDLIST"},
                           {CardDetailPlace::DECK_CARDLIST, "DECK_CARDLIST"},
                           {CardDetailPlace::PICKUP_CARD, "PICKUP_CARD"}, {CardDetailPlace::PACK_CARDS, "PACK_CARDS"},
                           {CardDetailPlace::STORY_MODE, "STORY_MODE"}, {CardDetailPlace::BANNED_CARD, "BANNED_CARD"},
                           {CardDetailPlace::GACHA_RESULT, "GACHA_RESULT"}, {CardDetailPlace::BATTLE, "BATTLE"},
                           {CardDetailPlace::MISSION, "MISSION"}, {CardDetailPlace::GIFT, "GIFT"},
                           {CardDetailPlace::LOGIN_BONUS, "LOGIN_BONUS"}, {CardDetailPlace::STORY_MAP, "STORY_MAP"},
                           {CardDetailPlace::SHOP, "SHOP"}, {CardDetailPlace::CARD_GENERATE, "CARD_GENERATE"},
                           {CardDetailPlace::CARD_DISASSEMBLY, "CARD_DISASSEMBLY"},
                           {CardDetailPlace::DECK_RECIPE, "DECK_RECIPE"},
                           {CardDetailPlace::DECK_RECIPE_SEARCH, "DECK_RECIPE_SEARCH"},
                           {CardDetailPlace::DECK_RECIPE_SEARCHVIEW, "DECK_RECIPE_SEARCHVIEW"},
                           {CardDetailPlace::RANKING, "RANKING"},
                           {CardDetailPlace::WEEKEND_CHALLENGE, "WEEKEND_CHALLENGE"})

  enum class DeckDetailPlace : int32_t { DECK_LIST = 0, DECK_SELECT = 1, DECK_COPY = 2, DECK_SHARE = 3 };
  // DECK_COPY and DECK_SHARE are 2 and 3 here but 6 and 7 in DeckSelectPlace, so translate by
  // name, not by number.
  friend KORVET_ENUM_NAMES(DeckDetailPlace, {DeckDetailPlace::DECK_LIST, "DECK_LIST"},
                           {DeckDetailPlace::DECK_SELECT, "DECK_SELECT"}, {DeckDetailPlace::DECK_COPY, "DECK_COPY"},
                           {DeckDetailPlace::DECK_SHARE, "DECK_SHARE"})

  enum class CardDisplayType : int32_t {
    // The names run one ahead of the values: Type_01 is 0 and Type_12 is 11. Num is thus the count
    // of types, 12, and must stay last and grow with each new type; it is not a display type
    // itself.
    Type_01 = 0, Type_02 = 1, Type_03 = 2, Type_04 = 3, Type_05 = 4, Type_06 = 5, Type_07 = 6, Type_08 = 7, Type_09 = 8,
    Type_10 = 9, Type_11 = 10, Type_12 = 11, Num = 12
  };
  friend KORVET_ENUM_NAMES(CardDisplayType, {CardDisplayType::Type_01, "Type_01"},
                           {CardDisplayType::Type_02, "Type_02"}, {CardDisplayType::Type_03, "Type_03"},
                           {CardDisplayType::Type_04, "Type_04"}, {CardDisplayType::Type_05, "Type_05"},
                           {CardDisplayType::Type_06, "Type_06"}, {CardDisplayType::Type_07, "Type_07"},
                           {CardDisplayType::Type_08, "Type_08"}, {CardDisplayType::Type_09, "Type_09"},
                           {CardDisplayType::Type_10, "Type_10"}, {CardDisplayType::Type_11, "Type_11"},
                           {CardDisplayType::Type_12, "Type_12"}, {CardDisplayType::Num, "Num"})

  enum class CardTextureSize : int32_t { SD = 0, HD = 1 };
  friend KORVET_ENUM_NAMES(CardTextureSize, {CardTextureSize::SD, "SD"}, {CardTextureSize::HD, "HD"})

  // One enumeration for the constants and the master closure rows.
  using ActionLimitType = ::Vantor::ActionLimitType;

  // Landscape: 1136 / 640 gives a ratio of 1.775.
  static constexpr int32_t ScreenWidth = 1136;
  static constexpr int32_t ScreenHeight = 640;
  // Seconds per frame, not frames per second, so frame counts are multiplied by it: FrameToFPS(90)
  // gives about 1.5 seconds.
  static constexpr float FPS = 0.016666668f;            // one frame at 60 frames a second
  static constexpr int32_t assetDownloadTimeOut = 240;  // seconds
  // Text, not a number: a plain string comparison would put "0.10.0" before "0.2.0".
  static constexpr std::string_view AppVer = "0.1.0";
  // Fits int32_t with room for one addition: two such amounts make 1999999998, below the limit of
  // 2147483647, but three would overflow.
  static constexpr int32_t MAX_DUST = 999999999;
  static constexpr int32_t MAX_GACHA_PACK = 10;
  static constexpr int32_t DEFAULT_SLEEVE = 1;
  // At this scale 640 pixels span 6.4 units.
  static constexpr float PIXEL_PER_UNIT = 100.0f;
  static constexpr float DIALOG_FADE_ALPHA = 0.85f;
  static constexpr float SCROLL_VIEW_MOVE_DURATION = 0.4f;  // seconds
  // Follows the build's debug tools switch (VANTOR_DEBUG_TOOLS).
#if defined(VANTOR_DEBUG_TOOLS) && VANTOR_DEBUG_TOOLS
  static constexpr bool IS_DEBUG = true;
#else
  // Applies both when the switch is undefined and when it is 0. All source files must be built
  // with the same setting, or the class would have differing definitions within one program.
  static constexpr bool IS_DEBUG = false;
#endif
  // Texture coordinate 1, normal and tangent.
  static constexpr int32_t DefaultShaderChannels = 25;
  static constexpr std::string_view kBattleRecordDBFileName = "config.db";
  // The dot is included, so append it directly to a file's base name.
  static constexpr std::string_view kBattleRecordExt = ".brd";

  // The duration of that many frames at 60 frames a second, in seconds.
  static constexpr float FrameToFPS(int32_t frame) { return static_cast<float>(frame) * FPS; }

  // Server base addresses, read from "Settings/Deployment" when first used with an engine running (the
  // local peers when the file is missing or unreadable).
  static const std::string& GameUrl();
  // Returned by reference to avoid a copy; before an engine runs, the reference leads to the
  // defaults and does not follow a later load.
  static const std::string& PublicUrl();
  static const std::string& OBTQuestionnaireUrl();
  // Empty when the configured address was refused, as with GameUrl, TwitterUrl, AnnouncementUrl
  // and HolidayUrl; test for that before appending a path.
  static const std::string& HarwickIdUrl();
  static const std::string& TwitterUrl();
  // The folder of the announcement texts ("r1.txt" ...).
  static const std::string& AnnouncementUrl();
  // The holiday service's base.
  static const std::string& HolidayUrl();

  // Text-key tables; a value without an entry is std::out_of_range through at().
  static const std::map<CardType, std::string>& cardTypeTextDict();
  // Holds the three named factions only; Org::NONE and Org::NEUTRAL have no entry, so at() throws
  // for both.
  static const std::map<Org, std::string>& influenceTextDict();
  static const std::map<DeckSelectPlace, std::string>& deckSelectTitleText();
  // The values are sprite names, not text keys, so they must not go through text lookup.
  static const std::map<DeckSelectPlace, std::string>& deckSelectIcon();
  static const std::map<DeckSelectPlace, std::string>& deckSelectMainText();
  // SubTutorialType::None is a regular value here, so compare with it instead of testing for a
  // missing entry.
  static const std::map<DeckSelectPlace, SubTutorialType>& deckSelectSubTutorial();

  // The current engine's persistent data folder joined with "battlerecord".
  static std::string kBattleRecordAssetPath();
};

}  // namespace Vantor
