/*
 * Turns the master rank rows into a model with lower bounds, the player's own row and rows grouped
 * by grade, then shows it. RankView draws the player's icon, plate and bar, and hands each grade
 * block its rows. The block clones one item per row from a template.
 */
#include "features/entry/RankView.h"

#include <algorithm>
#include <string>

#include "assets/PathUtility.h"
#include "assets/T.h"
#include "features/entry/SeasonRankingView.h"
#include "platform/engine/assets/Instantiate.h"

namespace Vantor {

RankViewModel RankViewModel::Build(const std::vector<std::shared_ptr<MasterData::MRank>>& ranks, int32_t rank,
                                   int32_t ratingPoint) {
  RankViewModel model;
  model.ratingPoint = ratingPoint;
  std::vector<std::shared_ptr<RankViewItemModel>> rows;
  for (const auto& data : ranks) {
    if (!data) continue;
    auto row = std::make_shared<RankViewItemModel>();
    row->data = data;
    // The table has no lower bound, so it follows from the row before: maxima of 99 and 199 give 0
    // to 99 and 100 to 199. This needs the rows in rising order.
    row->rangeMin = rows.empty() ? 0 : rows.back()->data->range_max + 1;
    rows.push_back(row);
  }
  for (const auto& row : rows)
    if (!model.rank && row->data->id == rank) model.rank = row;
  // Walked backwards so that within each grade the last rows of the table, the higher ranks, come
  // first.
  for (auto it = rows.rbegin(); it != rows.rend(); ++it) model.grade[(*it)->data->grade].push_back(*it);
  return model;
}

void RankViewItem::Setup(IManagedResourceUser& owner, const RankViewItemModel& model) {
  if (ManagedAtlasSpriteExtension::IsEnable(&m_RankName))
    m_RankName.LoadAsync(owner, rank_view::kRankAtlas, rank_view::RankLabelSprite(model.data->id), false);
  // The upper bound is the first argument.
  if (m_Range) m_Range->SetText(UI::T::_("Ranking_Range", {model.data->range_max, model.rangeMin}));
}

void RankGradeView::Setup(IManagedResourceUser& owner, const std::vector<std::shared_ptr<RankViewItemModel>>& ranks) {
  if (ranks.empty()) {
    if (m_Icon.m_Image) m_Icon.m_Image->sceneObject().SetActive(false);
  } else if (m_RankViewItemPrefab && m_Content) {
    for (const auto& row : ranks) {
      auto& item = eng::Instantiate(*m_RankViewItemPrefab, m_Content.get());
      // The template is switched off after the loop, and a clone may copy an inactive state, so
      // clones are switched on explicitly.
      item.sceneObject().SetActive(true);
      item.Setup(owner, *row);
    }
  }
  if (m_RankViewItemPrefab) m_RankViewItemPrefab->sceneObject().SetActive(false);
}

void RankView::Setup(const RankViewModel& model) {
  const RankViewItemModel* rank = model.rank.get();
  if (m_Point) m_Point->SetText(std::to_string(model.ratingPoint));
  // A rank the table lacks: no icon or plate, and the bar empty.
  if (!ManagedImageExtension::IsNullOrEmpty(&m_RankIcon)) {
    m_RankIcon.m_Image->sceneObject().SetActive(rank != nullptr);
    if (rank) m_RankIcon.LoadAsync(*this, PathUtility::GetRankImagePath(rank->data->asset_id), false);
  }
  if (ManagedAtlasSpriteExtension::IsEnable(&m_RankName)) {
    m_RankName.m_Image->sceneObject().SetActive(rank != nullptr);
    if (rank) m_RankName.LoadAsync(*this, rank_view::kRankAtlas, rank_view::RankLabelSprite(rank->data->id), false);
  }
  if (Korvet::nsGuageSlider* bar = m_Slider.get()) {
    bar->Setup();
    if (rank) {
      const float low = static_cast<float>(rank->rangeMin);
      // Keeps the upper bound from falling below the lower one, which std::clamp further down does
      // not allow.
      const float high = static_cast<float>(std::max(rank->rangeMin, rank->data->range_max));
      bar->SetMinValue(low);
      bar->SetMaxValue(high);
      // Starts the bar at the bottom before it goes to the rating. The rating is clamped: 250 in a
      // rank of 100 to 199 fills the bar to 199.
      bar->SetValue(low);
      bar->SetValue(std::clamp(static_cast<float>(model.ratingPoint), low, high), 0.5f, {});
    } else {
      bar->SetMinValue(0);
      bar->SetMaxValue(0);
      bar->SetValue(0);
    }
  }
  for (const auto& block : m_GradeList) {
    if (!block) continue;
    // Uses find, because indexing would need a mutable map and would add empty grades.
    auto found = model.grade.find(block->m_Grade);
    if (found != model.grade.end()) block->Setup(*this, found->second);
  }
}

}  // namespace Vantor
