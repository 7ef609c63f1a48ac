#pragma once
// The names under which the client asks for assets: paths inside the asset bundles, paths of assets shipped
// with the application, sprite names inside atlases and material paths. These strings are the naming scheme
// of the asset content, so every one is kept exactly as the content uses it.

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "core/app/CardEnums.h"
#include "core/app/ConstDefines.h"
#include "core/app/MaintenanceWindowType.h"
#include "core/app/RankingTypes.h"
#include "core/app/SkillType.h"
#include "core/korvet/Format.h"
#include "core/korvet/nsLanguageType.h"

namespace Vantor {

}  // namespace Vantor
namespace MasterData {
class MasterDataSet;
}  // namespace MasterData
namespace Vantor {

// The kinds of rows of the card list.
enum class CardListScrollViewItemDataType : int32_t { Card = 0, Legend = 1, Rare = 2, Uncommon = 3, Common = 4 };
KORVET_ENUM_NAMES(CardListScrollViewItemDataType, {CardListScrollViewItemDataType::Card, "Card"},
                  {CardListScrollViewItemDataType::Legend, "Legend"}, {CardListScrollViewItemDataType::Rare, "Rare"},
                  {CardListScrollViewItemDataType::Uncommon, "Uncommon"},
                  {CardListScrollViewItemDataType::Common, "Common"})

class PathUtility {
 public:
  static inline const std::string LocalUIPrefabPath = "Local/AppInterFace/Prefab/{0}";
  static inline const std::string LocalUIPrefabTutorialPath = "Local/Tutorial/Prefabs/{0}";
  static inline const std::string LocalUIPrefabKVTNPath = "Local/KVTN/Prefab/{0}";
  static inline const std::string UIPrefabPath = "appinterface/prefab/{0}";
  static inline const std::string UIPrefabPartsPath = "appinterface/prefabparts/{0}";
  static inline const std::string UIAtlasCardPartsPath = "atlas/uicardparts/uicardparts";
  static inline const std::string UIAtlasPartsItemPath = "atlas/uipartsitem/uipartsitem";
  static inline const std::string UIAtlasBattlePath = "atlas/uibattle/uibattle";
  static inline const std::string UIAtlasBeginnerMissionPath = "atlas/uibeginnermission/uibeginnermission";
  static inline const std::string uiCommonAtlas = "Atlas/UICommon/UICommon";
  static inline const std::string uiRankAtlas = "Atlas/UIRank/UIRank";

  // The card definition folder, "hd" or "sd"; the system settings choose it.
  static inline std::string definition = "hd";
  // The texture size folder of each definition folder.
  static inline const std::map<std::string, std::string, std::less<>> definitionToCardSize = {{"hd", "512"},
                                                                                             {"sd", "256"}};

  // Where the card id form of GetUIPrefabCardPath finds the master data; null reads as no master data.
  static inline const MasterData::MasterDataSet* (*masterDataSource)() = nullptr;

  enum class BackgroundPrefabType : int32_t {
    Default = 0,
    None = 1,
    Home = 2,
    Gacha = 3,
    Lobby = 4,
    Deck = 5,
    DeckEdit = 6,
    Single = 7,
    Shop = 8,
    Common = 9,
  };
  friend KORVET_ENUM_NAMES(BackgroundPrefabType, {BackgroundPrefabType::Default, "Default"},
                           {BackgroundPrefabType::None, "None"}, {BackgroundPrefabType::Home, "Home"},
                           {BackgroundPrefabType::Gacha, "Gacha"}, {BackgroundPrefabType::Lobby, "Lobby"},
                           {BackgroundPrefabType::Deck, "Deck"}, {BackgroundPrefabType::DeckEdit, "DeckEdit"},
                           {BackgroundPrefabType::Single, "Single"}, {BackgroundPrefabType::Shop, "Shop"},
                           {BackgroundPrefabType::Common, "Common"})

  // Lookup tables, filled on first use.
  static const std::map<int32_t, std::string>& backgroundPrefabTypeDist();
  static const std::map<int32_t, std::string>& maintenancePrefabTypeDist();
  static const std::map<int32_t, std::string>& rankingIconTypeDist();

  // ---- interface objects and roots
  // A name from a server or the master data is joined onto an asset folder, so only a plain asset name may
  // pass: '/'-separated segments of letters, digits, '_', '-' and '.', none empty, "." or "..".
  static bool IsPlainAssetName(std::string_view name);
  static std::string GetLocalUIPrefabPath(const std::string& name);
  static std::string GetLocalUIPrefabTutorialPath(const std::string& name);
  static std::string GetLocalUIPrefabKVTNPath(const std::string& name);
  static std::string GetUIPrefabPath(const std::string& name);       // name lower-cased
  static std::string GetUIPrefabPartsPath(const std::string& name);  // name lower-cased
  static std::string GeUIAtlasCardPartsPath() { return UIAtlasCardPartsPath; }
  static std::string GeUIAtlasPartsItemPath() { return UIAtlasPartsItemPath; }
  static std::string GetUIAtlasBattlePath() { return UIAtlasBattlePath; }
  static std::string GetUIAtlasBeginnerMissionPath() { return UIAtlasBeginnerMissionPath; }
  static std::string GetTitlePrefabPath(int32_t title);
  static std::string GetUserIconPrefabPath(int32_t id);
  static std::string GetUIPrefabSkillIconPath(int32_t id);
  static std::string GetUIPrefabSpecialIconPath(int32_t id);
  static std::string GetUIPrefabLoadPath(int32_t id);
  static std::string GetUIPrefabSkillMapPath(int32_t id);
  static std::string GetMaintenancePrefab(MaintenanceWindowType type);
  static std::string GetRankingIconPath(RankingType type);
  static std::string GetBannerPrefab(int32_t bannerId);

  // ---- cards, sleeves and card faces
  // The card's image id from the master data; the empty string when the master data lacks the card.
  static std::string GetUIPrefabCardPath(int32_t cardId, ConstDefines::CardDisplayType size);
  static std::string GetUIPrefabCardPath(int32_t imageId);
  static std::string GetCardImagePath(int32_t imageId);
  static std::string GetCharacterCardImagePath(int32_t id);
  static std::string GetUIPrefabSleevePath(int32_t sleeveId);
  static std::string GetUIPrefabRareSleevePath(CardListScrollViewItemDataType type);
  static std::string GetUIPrefabSignPath(int32_t id);
  static std::string GeUIRareIconName(CardType cardType, RareType rareType);
  static std::string GeUICardIconName(CardType cardType);
  static std::string GetUICommonCardNationalEmblemImageName(int32_t org);
  static std::string GetOrgImagePath(Org org);
  static std::string GetDeckItemCoverPrefabPath(Org org);
  static std::string GetDeckDetailCoverPrefabPath(Org org);
  static std::string GetPremiumCardMaterialPath(int32_t id);
  static std::string GetGachaLegendCardPrefabPath(int32_t imageId);
  static std::string GetMinionModelPath(int32_t imageId);
  static std::string GetMinionModelSkeletonDataAssetPath(int32_t imageId);
  // Every sleeve and every title share one picture.
  static std::string GetSleeveIconPath(int32_t) { return "item_icon_6999"; }
  static std::string GetTitleIconPath(int32_t) { return "item_icon_1999001"; }
  static std::string GetItemIconPath(int32_t imageId);

  // ---- characters, skills and specials
  static std::string GetCharaStandImagePath(int32_t imageId);
  static std::string GetCharaStandPrefabPath(int32_t imageId);
  static std::string GetCharaStoryPrefabPath(int32_t imageId);
  static std::string GetCharaStoryPrefabPathByAssetName(const std::string& assetName);
  static std::string GetRankImagePath(int32_t rank);
  static std::string GetSkillIconImagePath(int32_t id);
  static std::string GetExpansionToggleImagePath(int32_t expansionId);
  static std::string GetUITextureSkillTypePath(MasterData::SkillType kind);
  static std::string GetUIPrefabSpecialBgSpriteName(int32_t id);
  static std::string GetUIPrefabSpecialBgMaterialName(int32_t id);

  // ---- effects
  static std::string GetEffectPath(const std::string& name);
  static std::string GetAttckEffectPath(int32_t id);
  static std::string GetSpecialEffectPath(int32_t id);
  static std::string GetEffectTargetDestroy(CardType cardType);
  static std::string GetBattleCutInCrushMaterialPath() { return "shaderweaver/battlecutin/battlecutincrush"; }
  static std::string GetBattleCutInSleeveMaterialPath() { return "shaderweaver/battlecutin/battlecutinsleeve"; }

  // ---- story
  static std::string GetStoryScriptPath(Korvet::nsLanguageType language, const std::string& fileName);
  static std::string GetStoryEffectPath(const std::string& name);
  static std::string GetStoryBackGroundPrefabPath(const std::string& assetName);
  static std::string GetBubblePrefabPath(const std::string& name);

  // ---- battle
  static std::string GetBattleScriptPath(const std::string& fileName);
  static std::string GetSkillScriptPath(const std::string& fileName);
  static std::string GetSummonScriptPath(const std::string& fileName);
  static std::string GetBattleBg(int32_t fieldId);
  // Throws std::invalid_argument when the text is not a decimal integer, std::out_of_range when it does not
  // fit 32 bits.
  static std::string GetBattleBg(std::string_view fieldId);
  static std::string GetBattleBg(const char* fieldId) { return GetBattleBg(std::string_view(fieldId)); }
  static std::string GetBattleBg(const std::string& fieldId) { return GetBattleBg(std::string_view(fieldId)); }
  static std::string GetBattlePermanent(int32_t imageId);
  static std::string GetRericTile(int32_t id);
  static std::string GetFieldBuff(const std::string& name);
  static std::string GetFieldPermanentUtility(const std::string& name);
  static std::string GetCutInPrefabPath(const std::string& name);
  static std::string GetUltimatePrefabPath(const std::string& name);
  static std::string GetFieldAvatar(bool isOpponent);
  static std::string GetBattleCardActionDataAssetPath(const std::string& name, bool isOpponent);

  // ---- shop and home
  static std::string GetExpansionSelectIcon(int32_t expansionId);
  static std::string GetExpansionPrefab(int32_t expansionId);
  static std::string GetSupplyExpansionSelectIcon(int32_t expansionId);
  static std::string GetDeckBuildExpansionSelectIcon(int32_t expansionId);
  static std::string GetPassportIcon(const std::string& assetId);
  static std::string GetPassportBanner(const std::string& assetId);

  // ---- backgrounds
  // Lower-cased; the empty string for Default and None.
  static std::string GetBackgroundPrefabPath(BackgroundPrefabType type);
  static std::string GetName(BackgroundPrefabType type);
};

}  // namespace Vantor
