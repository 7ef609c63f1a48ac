#pragma once
// The rank list screen's model and view: the player's rank with its rating and a bar of the rating within
// the rank's range, and every rank grouped by grade with its rating range.

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "assets/ManagedAtlasSprite.h"
#include "assets/ManagedImage.h"
#include "core/korvet/nsGuageSlider.h"
#include "core/tree/UIBaseBehaviour.h"
#include "data/master/ProfileRecords.h"
#include "platform/engine/core/Component.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/ui/Event.h"
#include "platform/engine/ui/Text.h"
#include "ui/view/AnimatorView.h"

namespace Vantor {

class IManagedResourceUser;

struct RankViewItemModel {
  std::shared_ptr<MasterData::MRank> data;
  int32_t rangeMin = 0;  // 0 for the first rank, else the previous rank's range_max + 1
};

struct RankViewModel {
  // Row models in the given order; `rank` is the first of the rank id, none when the table lacks it.
  static RankViewModel Build(const std::vector<std::shared_ptr<MasterData::MRank>>& ranks, int32_t rank,
                             int32_t ratingPoint);

  std::shared_ptr<RankViewItemModel> rank;
  int32_t ratingPoint = 0;
  std::map<int32_t, std::vector<std::shared_ptr<RankViewItemModel>>> grade;  // highest rank first
};

class RankViewItem : public eng::ComponentT<RankViewItem, UIBaseBehaviour> {
 public:
  void Setup(IManagedResourceUser& owner, const RankViewItemModel& model);

  ManagedAtlasSprite m_RankName;
  eng::Ref<eng::ui::Text> m_Range;
};

class RankGradeView : public eng::ComponentT<RankGradeView, UIBaseBehaviour> {
 public:
  void Setup(IManagedResourceUser& owner, const std::vector<std::shared_ptr<RankViewItemModel>>& ranks);

  int32_t m_Grade = 0;
  ManagedImage m_Icon;
  eng::Ref<eng::Transform> m_Content;
  eng::Ref<RankViewItem> m_RankViewItemPrefab;
};

class RankView : public eng::ComponentT<RankView, AnimatorView> {
 public:
  void Setup(const RankViewModel& model);
  void OnPressClose() { m_OnPressClose.Invoke(); }

  eng::Ref<eng::ui::Text> m_Point;
  ManagedImage m_RankIcon;
  ManagedAtlasSprite m_RankName;
  eng::Ref<Korvet::nsGuageSlider> m_Slider;
  std::vector<eng::Ref<RankGradeView>> m_GradeList;
  eng::ui::Event<> m_OnPressClose;
};

}  // namespace Vantor
