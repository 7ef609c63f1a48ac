#pragma once
// The matching screen ("BattleFullLoading"): a loading picture drawn by weight from the view's rate list and
// a cancel button.

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "assets/ManagedPrefab.h"
#include "platform/engine/core/Component.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/ui/Controls.h"
#include "platform/engine/ui/Event.h"
#include "platform/engine/ui/Text.h"
#include "ui/view/AnimatorView.h"

namespace Vantor {

struct BattleMatchLoadInfo {
  int32_t m_Id = 0;    // the loading picture
  int32_t m_Rate = 0;  // its weight
};

class BattleMatchView : public eng::ComponentT<BattleMatchView, AnimatorView> {
 public:
  BattleMatchView() = default;
  BattleMatchView(const BattleMatchView& other)
      : ComponentT(other), m_RateList(other.m_RateList), m_LoadingAnchor(other.m_LoadingAnchor),
        m_CancelButton(other.m_CancelButton), m_CancelLabel(other.m_CancelLabel) {}

  // Draws the loading picture and loads it under the anchor; labels the cancel button.
  void Setup();
  void OnPressCancel() { m_OnPressCancel.Invoke(); }

  // The entry picked for r in 1..the sum of the weights: the first after whose weight r falls below 1;
  // none for an r beyond the sum.
  static std::optional<BattleMatchLoadInfo> Pick(const std::vector<BattleMatchLoadInfo>& rates, int32_t r);
  static int32_t TotalRate(const std::vector<BattleMatchLoadInfo>& rates);

  ManagedPrefab<>* loading() const { return m_Loading.get(); }

  std::vector<BattleMatchLoadInfo> m_RateList;
  eng::Ref<eng::Transform> m_LoadingAnchor;
  eng::ui::Event<> m_OnPressCancel;
  eng::Ref<eng::ui::Button> m_CancelButton;
  eng::Ref<eng::ui::Text> m_CancelLabel;

 protected:
  // Loads the picture of `id` into the slot under the anchor, in place of the one shown.
  void LoadPicture(int32_t id);

 private:
  std::unique_ptr<ManagedPrefab<>> m_Loading;
};

}  // namespace Vantor
