#pragma once
// The banned card list (Banned_Cards): the cards that may not be used in a story stage or the current weekend
// challenge, the stage's banned-group texts, and the card detail of a tapped card paging through the list. It
// closes with no answer.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "cards/CardDetailViewModel.h"
#include "core/korvet/nsFlag.h"
#include "features/deck/card/CardListScrollView.h"
#include "platform/engine/core/Component.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/ui/Event.h"
#include "platform/engine/ui/Text.h"
#include "ui/events/UIEvent.h"
#include "ui/presenter/UIPresenter.h"
#include "ui/view/ViewBase.h"
#include "ui/widgets/CommonButtonViewItem.h"

namespace eng {
class PrefabRegistry;
}

namespace Vantor::UI {
struct StageViewModel;
}

namespace Vantor {

class WeekEndChallengeViewModel;
using UI::StageViewModel;

struct BannedCardViewModel {
  std::vector<CardListScrollViewItemData> cards;
  // The stage's group texts in stage order; none for a stage without groups.
  std::optional<std::vector<std::string>> bannedGroups;

  // One cell per distinct banned card, the first kept.
  static BannedCardViewModel FromStage(const StageViewModel& stage);
  // One cell per basic card (groups in order of first appearance), the variant of the lowest id.
  static BannedCardViewModel FromWeekEndChallenge(const WeekEndChallengeViewModel& viewModel);
};

class BannedCardView : public eng::ComponentT<BannedCardView, ViewBase> {
 public:
  void Setup(const BannedCardViewModel& viewModel);
  void OnPressCardDetail(CardDetailViewModel& model) { m_OnPressCardDetail.Invoke(model); }
  // Bound to the close button.
  void OnPressClose() { m_OnPressClose.Invoke(); }

  eng::Ref<eng::ui::Text> m_Title;
  eng::Ref<eng::ui::Text> m_SubTitle;
  std::vector<eng::Ref<eng::ui::Text>> m_BannedGroupTexts;
  eng::Ref<CardListScrollView> m_CardListScrollView;
  eng::Ref<CommonButtonViewItem> m_CloseButton;
  UIEvent::OnPressCard m_OnPressCardDetail;
  eng::ui::Event<> m_OnPressClose;

 private:
  eng::Transient<bool> listening_;
};

class BannedCardPresenter : public UIPresenter<BannedCardView> {
 public:
  static constexpr const char* kViewAsset = "UIBannedCards_FullScreen";
  enum class Flag : int32_t { OnPressCardDetail = 0 };
  enum class State : int32_t { WaitSelect = 0, CardDetail = 1 };

  using UIPresenter::UIPresenter;

  void Setup(const StageViewModel& stage);
  void Setup(const WeekEndChallengeViewModel& viewModel);
  void OnLoaded(BannedCardView& view) override;
  void OnUpdateSelect(SubState& state) override;

  BannedCardViewModel bannedCardViewModel;
  std::shared_ptr<CardDetailViewModel> cardDetailViewModel;
  Korvet::nsFlag<Flag> flag;

 private:
  void SetupWith(BannedCardViewModel model);
  void OpenCardDetail();
};

// "UIBannedCards_FullScreen" under the UI asset path, with two group texts.
void RegisterBannedCardLayout(eng::PrefabRegistry& registry);

}  // namespace Vantor
