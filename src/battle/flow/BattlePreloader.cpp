/*
 * Builds the list of battle assets and hands it to a child Preloader node, which is given the work
 * and a concurrency limit. The list is built on the first Load and kept in m_Works for later ones.
 * The preloadBattleMemory setting decides how long a preloader lives: when on, Load and Clear
 * leave an existing one alone; when off, Load replaces it and Clear kills it.
 */
#include "battle/flow/BattlePreloader.h"

#include <string>
#include <string_view>

#include "assets/PathUtility.h"
#include "cards/CardSkillViewItem.h"
#include "core/app/VM.h"
#include "data/master/MasterDataManager.h"
#include "data/master/MasterDataSet.h"
#include "data/player/PlayerLocalDataManager.h"
#include "platform/engine/assets/Resources.h"

namespace Vantor {

namespace {

void Push(std::vector<PreloadData>& list, PreloadAssetType type, std::string path) {
  list.push_back(PreloadData{type, std::move(path)});
}

}  // namespace

bool BattlePreloader::KeepsMemory() const {
  VM* owner = vm();
  if (owner && owner->playerLocalData && owner->playerLocalData->m_SystemConfig)
    return owner->playerLocalData->m_SystemConfig->preloadBattleMemory;
  // With no VM, local data or config to read, the answer is the default of a fresh SystemConfig,
  // so that default is defined in one place.
  return PlayerLocalData::SystemConfig{}.preloadBattleMemory;
}

void BattlePreloader::Load() {
  if (Preloader* running = m_Preloader.get()) {
    // The existing preloader may be finished or still loading; either way a repeated Load starts
    // nothing new.
    if (KeepsMemory()) return;
    running->Kill();
    m_Preloader.Reset();
  }
  // The list is cached as first built, so master data has to be available before the first Load;
  // otherwise the special effects are left out of later loads too.
  if (!m_Works) m_Works = CreatePreloadList();
  m_Preloader = MakeNode<Preloader>(*this);
  m_Preloader->Setup(*m_Works, concurrency);
}

// Also false when there is no preloader, as before the first Load or after a Clear that dropped
// it.
bool BattlePreloader::IsDone() const {
  Preloader* running = m_Preloader.get();
  return running && running->IsDone();
}

void BattlePreloader::Clear() {
  if (KeepsMemory()) return;
  if (Preloader* running = m_Preloader.get()) running->Kill();
  // m_Works is kept, so the next Load creates a new node without rebuilding the list.
  m_Preloader.Reset();
}

std::vector<PreloadData> BattlePreloader::CreatePreloadList() {
  constexpr PreloadAssetType kTemplate = PreloadAssetType::Prefab;
  constexpr PreloadAssetType kSettings = PreloadAssetType::SettingsAsset;
  std::vector<PreloadData> list;
  // Both ends are inclusive: 21 paths here and 10 from the next loop.
  for (int32_t id = 10001; id <= 10021; ++id) Push(list, kTemplate, PathUtility::GetAttckEffectPath(id));
  for (int32_t id = 20001; id <= 20010; ++id) Push(list, kTemplate, PathUtility::GetAttckEffectPath(id));

  static const char* const effects[] = {
      "TargetEffectAppearMinion",      "TargetEffectAppearRelic",         "TargetEffectAttackIdlingLoop",
      "TargetEffectBreakMinion",       "TargetEffectBreakRelic",          "TargetEffectBuff",
      "TargetEffectChange",            "TargetEffectDeBuff",              "TargetEffectEyeTargetLoop",
      "TargetEffectHidingLoop",        "TargetEffectNegative",            "TargetEffectNegativeLoop",
      "TargetEffectPanicLoop",         "TargetEffectPlayTerritoryMinion", "TargetEffectPlayTerritoryRelic",
      "TargetEffectPositive",          "TargetEffectPositiveLoop",        "TargetEffectProtectionLoop",
      "TargetEffectProvokeLoop",       "TargetEffectRecovery",            "TargetEffectTerritoryMinionLoop",
      "TargetEffectTerritoryRelicLoop", "TargetEffectUnTargetLoop",       "appearminionard",
      "appearminioncaol",              "appearminionport",                "targeteffectappearminion",
      "appearrelicard",                "appearreliccaol",                 "appearrelicport",
      "targeteffectappearrelic",
  };
  // Lowercasing makes "TargetEffectAppearMinion" and "targeteffectappearminion" the same path, so
  // the list may hold a path more than once and its size is not a count of distinct assets.
  for (const char* name : effects) Push(list, kTemplate, PathUtility::GetEffectPath(eng::ToLowerAscii(name)));

  for (const char* screen : {"battle_uiactiveskillwindow", "battle_uimenu", "battle_uilog", "battle_uicemetery",
                             "battle_carddetail", "battle_cardold", "battle_selectcard"})
    Push(list, kTemplate, PathUtility::GetUIPrefabPath(screen));
  for (std::string_view part : CardSkillSet::All)
    Push(list, kTemplate, PathUtility::GetUIPrefabPartsPath(std::string(part)));

  if (std::shared_ptr<MasterData::MasterDataSet> master = MasterDataManager::MasterDataSet())
    for (const auto& special : master->GetSpecialList())
      if (special) Push(list, kTemplate, PathUtility::GetSpecialEffectPath(special->asset_id));

  for (const char* name :
       {"BattleCardDrawActionDataAsset", "BattleCardDrawDestroyActionDataAsset", "BattleCardMinionActionDataAsset",
        "BattleCardSpellActionDataAsset", "BattleCardDestroyActionDataAsset", "BattleCardBounceActionDataAsset",
        "BattleCardGoBoneyardActionDataAsset", "BattleCardAppendDrawActionDataAsset",
        "BattleCardCounterBoneyardActionDataAsset", "BattleCardCemeteryDrawActionDataAsset",
        "BattleCardSkillMinionActionDataAsset"}) {
    // Each of these names is requested with the flag both true and false, so 11 names give 22
    // entries.
    Push(list, kSettings, PathUtility::GetBattleCardActionDataAssetPath(name, true));
    Push(list, kSettings, PathUtility::GetBattleCardActionDataAssetPath(name, false));
  }
  // These names are requested with false alone, and the one after the loop with true alone. A new
  // asset belongs in the group that matches the variants it is loaded with.
  for (const char* name :
       {"BattleCardMulliganDrawActionDataAsset", "BattleCardMulliganReturnActionDataAsset",
        "BattleCardPickupDeckDrawActionDataAsset", "BattleCardPickupDeckReturnActionDataAsset",
        "BattleCardPickupDeckSelectActionDataAsset", "BattleCardPickupHandReturnActionDataAsset",
        "BattleCardReplaySpellActionDataAsset", "BattleCardReplayMinionActionDataAsset",
        "BattleCardCemeteryDrawActionDataAsset"})
    Push(list, kSettings, PathUtility::GetBattleCardActionDataAssetPath(name, false));
  Push(list, kSettings, PathUtility::GetBattleCardActionDataAssetPath("BattleCardSecretActionDataAsset", true));
  return list;
}

}  // namespace Vantor
