/*
 * Fills one side's panel from a room player: texts directly, factions through their own widget,
 * and rank and title through master data records whose asset ids give the paths to load. Each part
 * is skipped if the view lacks it. An asset id of 0 means there is nothing to show, so the object
 * is hidden and no load starts.
 */
#include "battle/direction/cutin/BattleCutInVSDetail.h"

#include <string>

#include "assets/PathUtility.h"
#include "battle/flow/Player.h"
#include "cards/DeckDetailWidgets.h"
#include "core/korvet/Format.h"
#include "data/master/MasterDataSet.h"
#include "data/master/ProfileRecords.h"
#include "data/player/DeckOrgData.h"
#include "platform/engine/core/SceneObject.h"
#include "ui/RichText.h"
#include "ui/widgets/ViewItemData.h"

namespace Vantor {

BattleCutInVSDetail::BattleCutInVSDetail(const BattleCutInVSDetail&) = default;

DeckDetailOrgViewItem* BattleCutInVSDetail::orgViewItem() const { return m_OrgViewItem.get(); }

ManagedPrefab<eng::SceneObject>& BattleCutInVSDetail::title() {
  if (!m_Title) m_Title = std::make_unique<ManagedPrefab<eng::SceneObject>>(this, false, titleAnchor.get());
  return *m_Title;
}

void BattleCutInVSDetail::Setup(IBehaviour* parent, const Player& roomPlayer) {
  Attach(parent);
  // A player's name is a value: under rich text its "<" must not open a tag.
  if (nameText) {
    const std::string name = roomPlayer.Name.value_or("");
    nameText->SetText(nameText->supportRichText() ? UI::EscapeRichText(name) : name);
  }
  if (battlePointText) battlePointText->SetText(Korvet::Format("{0}", roomPlayer.RatingPoint));

  if (DeckDetailOrgViewItem* orgs = m_OrgViewItem.get()) {
    const std::vector<int32_t> values = roomPlayer.Orgs.value_or(std::vector<int32_t>{});
    // Pads a short or absent list with NONE: a list holding one value yields that faction and two
    // NONE entries, without reading past the end.
    auto org = [&values](size_t i) { return i < values.size() ? static_cast<Org>(values[i]) : Org::NONE; };
    orgs->Setup(this, DeckOrgData(org(0), org(1), org(2)));
  }

  const auto master = ViewItemData::Master();
  // Without master data there is no placeholder either: asset 0 hides both.
  const std::shared_ptr<MasterData::MRank> rankRecord = master ? master->GetRank(roomPlayer.RankId) : nullptr;
  const std::shared_ptr<MasterData::MTitle> titleRecord = master ? master->GetTitle(roomPlayer.TitleId) : nullptr;

  if (eng::ui::Image* image = m_Rank.image()) {
    // An id without a record ends up as asset 0 too, the same as missing master data.
    const int32_t assetId = rankRecord ? rankRecord->asset_id : 0;
    image->sceneObject().SetActive(assetId != 0);
    if (assetId != 0) m_Rank.LoadAsync(*this, PathUtility::GetRankImagePath(assetId), false);
  }
  if (titleAnchor) {
    const int32_t assetId = titleRecord ? titleRecord->asset_id : 0;
    // The anchor is switched on again for a non-zero asset, so a panel hidden by an earlier Setup
    // reappears when it is reused.
    titleAnchor->sceneObject().SetActive(assetId != 0);
    if (assetId != 0) title().LoadAsync(*this, PathUtility::GetTitlePrefabPath(assetId), nullptr);
  }
}

}  // namespace Vantor
