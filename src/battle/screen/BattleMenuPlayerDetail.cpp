/*
 * Fills a participant's profile block from their battle data and builds the widget tree that the
 * block writes to. The builder creates the nodes and stores them in the component's references;
 * Setup later reads the room record, the master data and the battle's card figures and writes into
 * the references that are set. The avatar and title prefabs are not part of the built tree: only
 * their anchors are, and the slots are made when first asked for. The win streak comes last and
 * also depends on the cached battle request, not on the player data alone.
 */
#include "battle/screen/BattleMenuPlayerDetail.h"

#include <string>
#include <vector>

#include "assets/PathUtility.h"
#include "assets/T.h"
#include "battle/flow/BattleMatchCache.h"
#include "battle/rules/BattleData.h"
#include "battle/rules/BattleDataManager.h"
#include "core/app/Core.h"
#include "core/app/VM.h"
#include "core/korvet/CacheManager.h"
#include "core/korvet/Format.h"
#include "data/master/MasterDataManager.h"
#include "data/master/MasterDataSet.h"
#include "data/master/ProfileRecords.h"
#include "platform/engine/assets/Prefab.h"
#include "platform/engine/ui/Image.h"
#include "ui/RichText.h"
#include "ui/layouts/ReadableLayouts.h"
#include "ui/widgets/CommonPlayerViewItem.h"

namespace Vantor {

namespace {

// An unset reference is skipped, so a layout that leaves out one text still gets the others
// filled.
void PlayerDetailText(const eng::Ref<eng::ui::Text>& text, const std::string& value) {
  if (eng::ui::Text* t = text.get()) t->SetText(value);
}

// The cached battle request is a rank battle.
bool PlayerDetailInRankBattle() {
  // With no running core, VM, cache or cached match the answer is false, and Setup then leaves the
  // streak as the layout made it.
  if (!Core::IsEnable()) return false;
  VM* vm = Core::vm();
  std::shared_ptr<BattleMatchCache> match =
      vm && vm->cache ? vm->cache->Get<BattleMatchCache>(CacheKey::BattleMatch) : nullptr;
  return match && match->battleType == BattleConstDefines::BattleType::Rank;
}

}  // namespace

BattleMenuPlayerDetail::BattleMenuPlayerDetail(const BattleMenuPlayerDetail&) = default;

ManagedPrefab<>& BattleMenuPlayerDetail::avatar() { return PrefabOnAnchor(*m_Avatar, this, avatarAnchor.get()); }
ManagedPrefab<>& BattleMenuPlayerDetail::title() { return PrefabOnAnchor(*m_Title, this, titleAnchor.get()); }

void BattleMenuPlayerDetail::Setup(IBehaviour* parent, const BattleData& playerData,
                                   const BattleDataManager& battleDataManager) {
  Attach(parent);
  const Player& room = playerData.roomPlayer();
  PlayerAssetParts parts;
  parts.avatarAnchor = avatarAnchor.get();
  // A callable is handed over instead of the slot itself, so avatar() does not run on this line.
  // The same holds for the title.
  parts.avatar = [this]() -> ManagedPrefab<>& { return avatar(); };
  parts.titleAnchor = titleAnchor.get();
  parts.title = [this]() -> ManagedPrefab<>& { return title(); };
  ShowPlayerAssets(*this, parts, room.IconId, room.RankId, room.TitleId);

  // A rank missing from the master data is the placeholder: emblem of asset 0 and no label.
  const auto master = MasterDataManager::MasterDataSet();
  std::shared_ptr<MasterData::MRank> rankRow = master ? master->GetRank(room.RankId) : nullptr;
  // The id is taken from the row that was found, not from the room record: a RankId with no row
  // gives 0, which hides the label below, and so does absent master data.
  const int32_t rankId = rankRow ? rankRow->id : 0;
  if (eng::ui::Image* emblem = m_Rank.image()) {
    emblem->sceneObject().SetActive(true);
    m_Rank.LoadAsync(*this, PathUtility::GetRankImagePath(rankRow ? rankRow->asset_id : 0), false);
  }
  if (eng::ui::Image* label = m_RankName.image()) {
    label->sceneObject().SetActive(rankId >= 1);
    // D2 pads to two digits, so rank 7 loads the sprite "ui_rank_lbl_07" from the rank atlas.
    if (rankId >= 1) m_RankName.LoadAsync(*this, kRankAtlas, Korvet::Format("ui_rank_lbl_{0:D2}", rankId), true);
  }

  if (eng::ui::Text* name = playerNameText.get()) {
    const std::string value = playerData.GetPlayerName().value_or("");
    // A player chooses this name, so tags in it must show as plain characters where the text
    // understands rich text. Elsewhere the escapes themselves would show, hence the raw value.
    name->SetText(name->supportRichText() ? UI::EscapeRichText(value) : value);
  }
  PlayerDetailText(battlePoint, std::to_string(room.RatingPoint));

  if (DeckDetailOrgViewItem* orgs = m_OrgViewItem.get()) {
    std::vector<Org> list;
    // A room record without factions still reaches Setup below, as an empty list.
    if (room.Orgs)
      for (int32_t org : *room.Orgs) list.push_back(static_cast<Org>(org));
    orgs->Setup(this, DeckOrgData(list));
  }
  const int32_t playerId = playerData.GetPlayerID();
  // The cost model is chosen by side, not by id: the flag is true when IsPlayer denies this id.
  // The card counts below take the id directly.
  if (DeckDetailCostGaugeCollection* curve = m_CostGraf.get())
    curve->Setup(battleDataManager.CreateDeckDetailCostGaugeModel(!battleDataManager.IsPlayer(playerId)));
  const DeckCardTypeNumModel counts = battleDataManager.GetCardTypeNumModel(playerId);
  PlayerDetailText(m_MinionNumText, std::to_string(counts.minionNum));
  PlayerDetailText(m_SpellNumText, std::to_string(counts.spellNum));
  PlayerDetailText(m_RelicNumText, std::to_string(counts.relicNum));

  if (PlayerDetailInRankBattle() && room.RankMatchWinStreakCount > 0)
    if (eng::ui::Text* streak = m_Win_streak_count.get()) {
      streak->sceneObject().SetActive(true);
      streak->SetText(std::to_string(room.RankMatchWinStreakCount) + UI::T::_("Battle_WinStreakNow"));
    }
}

namespace layouts {

namespace {

// One caption above a card count. Its x repeats that of the matching count in the builder (10,
// 150, 290), so a column has to be moved in both places.
struct CardTypeCaption {
  const char* name;
  const char* phrase;
  const char* english;
  float x;
};
constexpr CardTypeCaption kCardTypeCaptions[] = {{"MinionCaption", "Card_Type_Minion", "Minion", 10},
                                                 {"SpellCaption", "Card_Type_Spell", "Spell", 150},
                                                 {"RelicCaption", "Card_Type_Relic", "Relic", 290}};

}  // namespace

BattleMenuPlayerDetail& BuildBattleMenuPlayerDetail(eng::PrefabNode node) {
  auto& detail = node.Add<BattleMenuPlayerDetail>();
  // Makes a 240 by 40 text box placed from the node's top left corner; a more negative y lies
  // further down.
  auto text = [&node](const char* name, eng::Vector2 at) -> eng::ui::Text& {
    eng::PrefabNode child = node.Child(name);
    child.Rect(eng::Anchor::TopLeft, at, {240, 40});
    return child.Add<eng::ui::Text>();
  };
  auto anchor = [&node](const char* name, eng::Vector2 at, eng::Vector2 size) -> eng::Transform& {
    eng::PrefabNode child = node.Child(name);
    child.Rect(eng::Anchor::TopLeft, at, size);
    return child.transform();
  };
  detail.avatarAnchor = &anchor("AvatarAnchor", {10, -10}, {96, 96});
  detail.playerNameText = &text("PlayerName", {120, -10});
  eng::PrefabNode rank = node.Child("Rank");
  rank.Rect(eng::Anchor::TopLeft, {120, -56}, {48, 48});
  detail.m_Rank.m_Image = &rank.Add<eng::ui::Image>();
  eng::PrefabNode rankName = node.Child("RankName");
  rankName.Rect(eng::Anchor::TopLeft, {176, -60}, {120, 40});
  detail.m_RankName.m_Image = &rankName.Add<eng::ui::Image>();
  detail.titleAnchor = &anchor("TitleAnchor", {120, -104}, {240, 40});
  detail.battlePoint = &text("BattlePoint", {300, -10});
  eng::PrefabNode orgs = node.Child("Orgs");
  orgs.Rect(eng::Anchor::TopLeft, {10, -150}, {200, 60});
  detail.m_OrgViewItem = &BuildOrgEmblems(orgs);
  eng::PrefabNode curve = node.Child("CostGraf");
  curve.Rect(eng::Anchor::TopLeft, {10, -220}, {420, 120});
  detail.m_CostGraf = &BuildCostGauge(curve);
  detail.m_MinionNumText = &text("MinionNum", {10, -350});
  detail.m_SpellNumText = &text("SpellNum", {150, -350});
  detail.m_RelicNumText = &text("RelicNum", {290, -350});
  // Each count under the word of its card type (three bare numbers told nothing).
  for (const auto& [name, phrase, english, x] : kCardTypeCaptions) {
    // The counts sit at y -350, so -322 puts each caption 28 units above its number.
    eng::ui::Text& caption = text(name, {x, -322});
    caption.SetFontSize(16);
    Phrased(caption, phrase, english);
  }
  eng::ui::Text& streak = text("WinStreak", {10, -400});
  // Shown only with a rank battle's streak.
  streak.sceneObject().SetActive(false);
  detail.m_Win_streak_count = &streak;
  return detail;
}

}  // namespace layouts

}  // namespace Vantor
