/*
 * Turns ids, names and enum values into asset strings, mostly by filling a fixed template; nothing
 * here loads an asset or looks whether it exists. The builders keep no state, and apart from
 * GetCardImagePath, which reads the changeable definition setting, their results depend on the
 * arguments alone. Small helpers do the shared work: Lower folds case, EntryOrName reads the enum
 * tables, and ParseInt32 serves the text form of GetBattleBg. IsPlainAssetName is a separate
 * yes-or-no test that the builders do not call.
 */
#include "assets/PathUtility.h"

#include <limits>
#include <stdexcept>

namespace Vantor {

// Walks the name one '/'-separated segment at a time and rejects it at the first bad segment.
// "story/ch_01.txt" passes; "a//b", "a/../b", "a b" and "a\b" do not.
bool PathUtility::IsPlainAssetName(std::string_view name) {
  if (name.empty() || name.front() == '/') return false;
  size_t start = 0;
  // The bound is <= so that a trailing slash is caught: for "ab/" the second round starts at 3,
  // equal to the size, and finds an empty segment. After a last segment that is not empty, start
  // becomes size + 1 and the loop ends.
  while (start <= name.size()) {
    size_t end = name.find('/', start);
    if (end == std::string_view::npos) end = name.size();
    std::string_view segment = name.substr(start, end - start);
    // Whole segments are compared, so dots inside a longer segment are allowed: "a..b" passes
    // while ".." fails.
    if (segment.empty() || segment == "." || segment == "..") return false;
    for (char c : segment) {
      // Explicit ranges instead of the <cctype> functions keep the answer independent of the
      // locale and reject every byte outside ASCII.
      const bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
                      c == '-' || c == '.';
      if (!ok) return false;
    }
    start = end + 1;
  }
  return true;
}

namespace {

using Korvet::Format;

// Takes its argument by value and edits that copy, so the caller's string is untouched. Only A to
// Z change; digits, separators and non-ASCII bytes stay as they are.
std::string Lower(std::string s) {
  for (char& c : s)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return s;
}

// Scoped enums do not convert to integers implicitly, so this cast supplies both the table keys
// and the digits written into a path.
int32_t Number(auto value) { return static_cast<int32_t>(value); }

// A table entry, else the member's name (its digits when it has none), so a lookup never fails.
template <class E>
std::string EntryOrName(const std::map<int32_t, std::string>& table, E value) {
  auto it = table.find(Number(value));
  if (it != table.end()) return it->second;
  std::string_view name = Korvet::EnumMemberName(value);
  // The digits are the last resort for a value that has neither a table entry nor a member name,
  // so the result is never empty because of an unknown value.
  return name.empty() ? std::to_string(Number(value)) : std::string(name);
}

// A decimal integer as the platform's number parser reads it: white space around, one optional sign.
int32_t ParseInt32(std::string_view text) {
  // A fixed ASCII set, independent of the locale. It is trimmed only at the two ends: " -42 "
  // reads as -42, but "- 42" fails because the space after the sign is not a digit.
  auto space = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; };
  while (!text.empty() && space(text.front())) text.remove_prefix(1);
  while (!text.empty() && space(text.back())) text.remove_suffix(1);
  bool negative = false;
  if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
    negative = text.front() == '-';
    text.remove_prefix(1);
  }
  // Reached with nothing left for an empty text, for white space alone and for a lone sign;
  // without this test they would all read as 0.
  if (text.empty()) throw std::invalid_argument("Input string was not in a correct format.");
  int64_t value = 0;
  for (char c : text) {
    if (c < '0' || c > '9') throw std::invalid_argument("Input string was not in a correct format.");
    value = value * 10 + (c - '0');
    // Testing after every digit keeps the 64-bit value from overflowing however long the text is.
    // The limit is one above the largest int32, 2147483648, because that magnitude is still valid
    // with a minus sign. A number that passes the limit throws here, before any later characters
    // are looked at.
    if (value > int64_t{std::numeric_limits<int32_t>::max()} + 1)
      throw std::out_of_range("Value was either too large or too small for an Int32.");
  }
  if (negative) value = -value;
  // Settles the one magnitude let through above: "-2147483648" has been negated and passes, while
  // "2147483648" throws.
  if (value > std::numeric_limits<int32_t>::max())
    throw std::out_of_range("Value was either too large or too small for an Int32.");
  return static_cast<int32_t>(value);
}

}  // namespace

const std::map<int32_t, std::string>& PathUtility::backgroundPrefabTypeDist() {
  // Built once, on the first call, and kept for the rest of the program, so the returned reference
  // stays valid. The keys are the numeric values of BackgroundPrefabType and must follow that
  // enum.
  static const std::map<int32_t, std::string> table = {
      {0, "Default"}, {1, "None"}, {2, "Home"}, {3, "Gacha"}, {4, "Lobby"},
      {5, "Deck"},    {6, "DeckEdit"}, {7, "Single"}, {8, "Shop"}, {9, "Common"}};
  return table;
}

const std::map<int32_t, std::string>& PathUtility::maintenancePrefabTypeDist() {
  static const std::map<int32_t, std::string> table = {{0, "UIMaintenance"}, {1, "UIMaintenance_OBT"}};
  return table;
}

const std::map<int32_t, std::string>& PathUtility::rankingIconTypeDist() {
  // Keys start at 1; a ranking type outside 1 to 5 gets its text from the fallback in EntryOrName.
  static const std::map<int32_t, std::string> table = {{1, "UIRanking_MenuItem_RP"},
                                                       {2, "UIRanking_MenuItem_PP"},
                                                       {3, "UIRanking_MenuItem_Card"},
                                                       {4, "UIRanking_MenuItem_Deck"},
                                                       {5, "UIRanking_MenuItem_Power"}};
  return table;
}

// ---- interface objects and roots

std::string PathUtility::GetLocalUIPrefabPath(const std::string& name) { return Format(LocalUIPrefabPath, name); }
// The three Local builders insert the name with its case unchanged, unlike the two UIPrefab
// builders that follow them.
std::string PathUtility::GetLocalUIPrefabTutorialPath(const std::string& name) {
  return Format(LocalUIPrefabTutorialPath, name);
}
std::string PathUtility::GetLocalUIPrefabKVTNPath(const std::string& name) {
  return Format(LocalUIPrefabKVTNPath, name);
}
// Only the name needs folding, since the template is already lower case: "HomeMenu" gives
// "appinterface/prefab/homemenu".
std::string PathUtility::GetUIPrefabPath(const std::string& name) { return Format(UIPrefabPath, Lower(name)); }
std::string PathUtility::GetUIPrefabPartsPath(const std::string& name) {
  return Format(UIPrefabPartsPath, Lower(name));
}
// Here the template itself has capitals, so the finished string is folded: title 5 gives
// "interface/prefab/itemtitlename5".
std::string PathUtility::GetTitlePrefabPath(int32_t title) {
  return Lower(Format("interface/prefab/ItemTitleName{0}", title));
}
std::string PathUtility::GetUserIconPrefabPath(int32_t id) { return Format("character/icon/prefab/usericon{0}", id); }
// D3 pads with zeros to at least three digits, so id 7 gives "itemiconskill007" and id 1234 keeps
// all four digits. The width differs between builders (D2, D3, D4 or none) and is part of the
// asset name.
std::string PathUtility::GetUIPrefabSkillIconPath(int32_t id) {
  return Format("interface/prefab/itemiconskill{0:D3}", id);
}
std::string PathUtility::GetUIPrefabSpecialIconPath(int32_t id) {
  return Format("interface/prefab/itemiconsp{0:D4}", id);
}
// Returned with its capitals, because the result does not go through Lower: id 12 gives
// "interface/prefab/ItemSkillManual0012".
std::string PathUtility::GetUIPrefabLoadPath(int32_t id) { return Format("interface/prefab/ItemSkillManual{0:D4}", id); }
std::string PathUtility::GetUIPrefabSkillMapPath(int32_t id) { return Format("skillMap/prefabs/skillmap{0:D3}", id); }
// Gives a bare prefab name without a folder: value 0 becomes "UIMaintenance".
std::string PathUtility::GetMaintenancePrefab(MaintenanceWindowType type) {
  return EntryOrName(maintenancePrefabTypeDist(), type);
}
std::string PathUtility::GetRankingIconPath(RankingType type) { return EntryOrName(rankingIconTypeDist(), type); }
// Banner 12 gives "banner/0012/prefabs/uihomebanner"; the number names a folder, and the prefab
// name is the same for every banner.
std::string PathUtility::GetBannerPrefab(int32_t bannerId) {
  return Lower(Format("Banner/{0:D4}/Prefabs/UIHomeBanner", bannerId));
}

// ---- cards, sleeves and card faces

std::string PathUtility::GetUIPrefabCardPath(int32_t) { return "character/card/prefab/HD/char_card"; }
// Depends on the current definition as well as the id: image 1001 gives
// "character/card/texture512/char_card_1001" under "hd" and the texture256 folder under "sd". A
// path kept from before a change of definition still points to the old size.
std::string PathUtility::GetCardImagePath(int32_t imageId) {
  // Only "hd" and "sd" are ever set; anything else has no size folder.
  auto it = definitionToCardSize.find(definition);
  const std::string size = it == definitionToCardSize.end() ? std::string() : it->second;
  return Format("character/card/texture{0}/char_card_{1}", size, imageId);
}
std::string PathUtility::GetCharacterCardImagePath(int32_t id) { return Format("Character/Card/Texture1024/{0}", id); }
std::string PathUtility::GetUIPrefabSleevePath(int32_t sleeveId) {
  return Format("interface/prefab/itemsleeve{0:D4}", sleeveId);
}
std::string PathUtility::GetUIPrefabRareSleevePath(CardListScrollViewItemDataType type) {
  switch (type) {
    case CardListScrollViewItemDataType::Legend: return "interface/prefab/itemsleevelegend";
    case CardListScrollViewItemDataType::Rare: return "interface/prefab/itemsleeverare";
    case CardListScrollViewItemDataType::Uncommon: return "interface/prefab/itemsleeveuncommon";
    case CardListScrollViewItemDataType::Common: return "interface/prefab/itemsleevecommon";
    // Card rows, and values outside the enum, fall back to the numbered sleeve
    // "interface/prefab/itemsleeve6001" instead of an empty path.
    default: return GetUIPrefabSleevePath(6001);
  }
}
std::string PathUtility::GetUIPrefabSignPath(int32_t id) { return Format("character/sign/prefab/char_sign_{0:D6}", id); }
// The card type picks the icon family and the numeric value of the rarity ends the name, so
// renumbering RareType would change which sprite is asked for. Another card type gives the empty
// string.
std::string PathUtility::GeUIRareIconName(CardType cardType, RareType rareType) {
  switch (cardType) {
    case CardType::MINION: return Format("ui_common_icon_card_rare_minion_{0}", Number(rareType));
    case CardType::SPELL: return Format("ui_common_icon_card_rare_spell_{0}", Number(rareType));
    case CardType::RELIC: return Format("ui_common_icon_card_rare_relic_{0}", Number(rareType));
    default: return {};
  }
}
std::string PathUtility::GeUICardIconName(CardType cardType) {
  switch (cardType) {
    case CardType::MINION: return "ui_common_img_type_minion";
    case CardType::SPELL: return "ui_common_img_type_spell";
    case CardType::RELIC: return "ui_common_img_type_relic";
    default: return {};
  }
}
std::string PathUtility::GetUICommonCardNationalEmblemImageName(int32_t org) {
  return Format("ui_common_icon_card_symbol_{0}", org);
}
// The suffixes are written out here and not derived from the enum member names, so renaming a
// member leaves the sprite name alone. An unlisted value gives the empty string.
std::string PathUtility::GetOrgImagePath(Org org) {
  switch (org) {
    case Org::ZUZADA: return "ui_common_img_influence_zuzada";
    case Org::REZA_ZUVAV: return "ui_common_img_influence_rezazuvav";
    case Org::RAZEVUR: return "ui_common_img_influence_viduva";
    case Org::NEUTRAL: return "ui_common_img_influence_neutral";
    default: return {};
  }
}
// Builds the part name first and lets GetUIPrefabPartsPath add the folder: an org numbered 2 gives
// "appinterface/prefabparts/commoninfluencebgsizes2". The detail cover below differs only in the
// final letter before the number, "l" for "s".
std::string PathUtility::GetDeckItemCoverPrefabPath(Org org) {
  return GetUIPrefabPartsPath(Format("commoninfluencebgsizes{0}", Number(org)));
}
std::string PathUtility::GetDeckDetailCoverPrefabPath(Org org) {
  return GetUIPrefabPartsPath(Format("commoninfluencebgsizel{0}", Number(org)));
}
// The single argument fills both places, so folder and file always carry the same id: 1001 gives
// "shaderweaver/special/1001/card_special_1001".
std::string PathUtility::GetPremiumCardMaterialPath(int32_t id) {
  return Format("shaderweaver/special/{0}/card_special_{0}", id);
}
std::string PathUtility::GetGachaLegendCardPrefabPath(int32_t imageId) {
  return Format("gacha/card/prefab/gachalegendcard_{0}", imageId);
}
std::string PathUtility::GetMinionModelPath(int32_t imageId) { return Format("skelconvert/{0}/skel{0}", imageId); }
// Shares its folder with GetMinionModelPath: for image 1001 the model is
// "skelconvert/1001/skel1001" and the data asset "skelconvert/1001/1001_skeletondata".
std::string PathUtility::GetMinionModelSkeletonDataAssetPath(int32_t imageId) {
  return Format("skelconvert/{0}/{0}_skeletondata", imageId);
}
// A bare name with no folder, padded to four digits: 12 gives "item_icon_0012".
std::string PathUtility::GetItemIconPath(int32_t imageId) { return Format("item_icon_{0:D4}", imageId); }

// ---- characters, skills and specials

std::string PathUtility::GetCharaStandImagePath(int32_t imageId) {
  return Format("character/stand/texture/char_stand_{0}", imageId);
}
std::string PathUtility::GetCharaStandPrefabPath(int32_t imageId) {
  return Format("character/stand/prefab/charstand{0}", imageId);
}
std::string PathUtility::GetCharaStoryPrefabPath(int32_t imageId) {
  return Format("character/stand/storyprefab/storystand{0}", imageId);
}
// Same template as GetCharaStoryPrefabPath, for names that are not plain numbers; the name is
// appended directly after "storystand" with its case kept.
std::string PathUtility::GetCharaStoryPrefabPathByAssetName(const std::string& assetName) {
  return Format("character/stand/storyprefab/storystand{0}", assetName);
}
std::string PathUtility::GetRankImagePath(int32_t rank) { return Format("interface/textures/item_icon_rank_{0}", rank); }
std::string PathUtility::GetSkillIconImagePath(int32_t id) {
  return Format("interface/textures/item_icon_skill_{0}", id);
}
std::string PathUtility::GetExpansionToggleImagePath(int32_t expansionId) {
  return Format("interface/textures/item_img_expansion_{0:D3}", expansionId);
}
// Passive and Counter share one icon; every other kind, including one added to the enum later,
// shows as active.
std::string PathUtility::GetUITextureSkillTypePath(MasterData::SkillType kind) {
  if (kind == MasterData::SkillType::Passive || kind == MasterData::SkillType::Counter)
    return "ui_common_icon_skill_passive";
  return "ui_common_icon_skill_active";
}
std::string PathUtility::GetUIPrefabSpecialBgSpriteName(int32_t id) { return Format("specialskill_deco{0}", id); }
// Folder and file both use the id padded to three digits: 7 gives
// "special_bg_007/battle_specialskill_007" under the common folder.
std::string PathUtility::GetUIPrefabSpecialBgMaterialName(int32_t id) {
  return Format("shaderweaver/battle/special/special_bg_{0:D3}/battle_specialskill_{0:D3}", id);
}

// ---- effects

std::string PathUtility::GetEffectPath(const std::string& name) { return Format("effect/prefab/{0}", name); }
std::string PathUtility::GetAttckEffectPath(int32_t id) { return Format("effect/prefab/attackeffect{0}", id); }
// Padded to two digits, unlike the attack effect above: 7 gives "ultimateeffect07", and 123 stays
// "ultimateeffect123".
std::string PathUtility::GetSpecialEffectPath(int32_t id) { return Format("effect/prefab/ultimateeffect{0:D2}", id); }
std::string PathUtility::GetEffectTargetDestroy(CardType cardType) {
  switch (cardType) {
    case CardType::MINION: return "effect/prefab/targeteffectdestroyminion";
    case CardType::RELIC: return "effect/prefab/targeteffectdestroyrelic";
    // Spells end up here as well, so a caller has to expect an empty path for them.
    default: return {};
  }
}

// ---- story

std::string PathUtility::GetStoryScriptPath(Korvet::nsLanguageType language, const std::string& fileName) {
  // Japanese scripts lie directly in the script folder, and every other language has a subfolder.
  // Only the file name is lower-cased; the language folder is inserted as GetLocalizeDirName
  // returns it.
  if (language == Korvet::nsLanguageType::JAPANESE) return Format("story/script/{0}", Lower(fileName));
  return Format("story/script/{0}/{1}", Korvet::nsLanguageTypeExtension::GetLocalizeDirName(language),
                Lower(fileName));
}
std::string PathUtility::GetStoryEffectPath(const std::string& name) {
  return Format("story/talkeffect/prefabs/talkeffect{0}", name);
}
std::string PathUtility::GetStoryBackGroundPrefabPath(const std::string& assetName) {
  return Format("story/bg/prefabs/itemstorybg{0}", assetName);
}
std::string PathUtility::GetBubblePrefabPath(const std::string& name) {
  return Format("story/talkbubble/prefabs/{0}", name);
}

// ---- battle

std::string PathUtility::GetBattleScriptPath(const std::string& fileName) { return Format("battle/{0}", fileName); }
std::string PathUtility::GetSkillScriptPath(const std::string& fileName) {
  return Format("battle/skill/{0}", fileName);
}
std::string PathUtility::GetSummonScriptPath(const std::string& fileName) {
  return Format("battle/summon/{0}", fileName);
}
std::string PathUtility::GetBattleBg(int32_t fieldId) {
  return Format("battle/field/background/prefabs/background{0:D3}", fieldId);
}
// Parses the text and passes the number to the integer overload, so "7", "007" and " 7 " all give
// "background007". The exceptions of ParseInt32 reach the caller.
std::string PathUtility::GetBattleBg(std::string_view fieldId) { return GetBattleBg(ParseInt32(fieldId)); }
std::string PathUtility::GetBattlePermanent(int32_t imageId) {
  return Format("battle/field/permanent/prefabs/{0}", imageId);
}
std::string PathUtility::GetRericTile(int32_t id) { return Format("battle/field/rerictile/prefabs/{0}", id); }
std::string PathUtility::GetFieldBuff(const std::string& name) { return Format("battle/field/buff/prefabs/{0}", name); }
std::string PathUtility::GetFieldPermanentUtility(const std::string& name) {
  return Format("battle/field/utility/prefabs/{0}", name);
}
std::string PathUtility::GetCutInPrefabPath(const std::string& name) { return Format("battle/cutin/prefabs/{0}", name); }
std::string PathUtility::GetUltimatePrefabPath(const std::string& name) {
  return Format("battle/ultimate/prefabs/{0}", name);
}
std::string PathUtility::GetFieldAvatar(bool isOpponent) {
  return isOpponent ? "battle/field/face/prefabs/faceopponent" : "battle/field/face/prefabs/faceplayer";
}
std::string PathUtility::GetBattleCardActionDataAssetPath(const std::string& name, bool isOpponent) {
  // Folding happens after formatting, so the name is lowered along with the folders: "Attack" for
  // the opponent gives "battle/ui/actiondata/enemy/attack".
  return Lower(Format(isOpponent ? "Battle/UI/ActionData/Enemy/{0}" : "Battle/UI/ActionData/Player/{0}", name));
}

// ---- shop and home

std::string PathUtility::GetExpansionSelectIcon(int32_t expansionId) {
  // Pack, supply and deck-build icons differ only in the folder after "shop": expansion 3 gives
  // "shop/pack/expansion003/icon/select_icon" here.
  return Lower(Format("Shop/Pack/Expansion{0:D3}/Icon/select_icon", expansionId));
}
std::string PathUtility::GetExpansionPrefab(int32_t expansionId) {
  return Lower(Format("Shop/Pack/Expansion{0:D3}/Prefabs/Item", expansionId));
}
std::string PathUtility::GetSupplyExpansionSelectIcon(int32_t expansionId) {
  return Lower(Format("Shop/Supply/Expansion{0:D3}/Icon/select_icon", expansionId));
}
std::string PathUtility::GetDeckBuildExpansionSelectIcon(int32_t expansionId) {
  return Lower(Format("Shop/DeckBuild/Expansion{0:D3}/Icon/select_icon", expansionId));
}
// The asset id is text and is lower-cased with the rest of the path, so ids that differ only in
// case give the same icon.
std::string PathUtility::GetPassportIcon(const std::string& assetId) {
  return Lower(Format("Shop/Passport/{0}/Images/Icon", assetId));
}
std::string PathUtility::GetPassportBanner(const std::string& assetId) {
  return Lower(Format("Shop/Passport/{0}/Images/Banner", assetId));
}

// ---- backgrounds

std::string PathUtility::GetBackgroundPrefabPath(BackgroundPrefabType type) {
  // The switch has no default case, so this initial value is what a number outside the enum
  // returns.
  const char* path = "";
  switch (type) {
    case BackgroundPrefabType::Default:
    case BackgroundPrefabType::None: path = ""; break;
    case BackgroundPrefabType::Home: path = "Bg/Prefab/HomeBg"; break;
    case BackgroundPrefabType::Gacha: path = "Bg/Prefab/GachaBg"; break;
    case BackgroundPrefabType::Lobby: path = "Bg/Prefab/RoomBg"; break;
    case BackgroundPrefabType::Deck: path = "Bg/Prefab/DeckBg"; break;
    case BackgroundPrefabType::DeckEdit: path = "Bg/Prefab/DeckCustomBg"; break;
    case BackgroundPrefabType::Single: path = "Bg/Prefab/SingleBg"; break;
    case BackgroundPrefabType::Shop: path = "Bg/Prefab/ShopBg"; break;
    case BackgroundPrefabType::Common: path = "Bg/Prefab/CommonBg"; break;
  }
  return Lower(path);
}

// Returns the label from the table, such as "Lobby" for 4, and not a path; a value missing there
// still gets text through the fallback.
std::string PathUtility::GetName(BackgroundPrefabType type) { return EntryOrName(backgroundPrefabTypeDist(), type); }

}  // namespace Vantor
