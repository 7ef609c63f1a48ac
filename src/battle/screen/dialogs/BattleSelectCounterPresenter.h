#pragma once
// The counter offer of the battle server (Battle_SelectCounter): the provoking card in the card detail, the
// player's mana, a row of the units and hand cards that may answer with a skill, and a time gauge with its
// countdown sound. The counter button answers with the chosen candidate (the one last pressed or centred,
// at first the first), the cancel button declines; either answer closes the window.

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "assets/ManagedAtlasSprite.h"
#include "assets/ManagedCard.h"
#include "assets/sound/SoundPlayBack.h"
#include "battle/rules/SelectTarget.h"
#include "battle/screen/dialogs/BattleSelectCardPresenter.h"
#include "core/korvet/MaskFlag.h"
#include "data/master/ICard.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"
#include "ui/events/UIEvent.h"
#include "ui/presenter/UIPresenter.h"
#include "ui/view/AnimatorView.h"
#include "ui/widgets/CommonFooterScrollItem.h"
#include "ui/widgets/CommonFooterScrollItemContext.h"
#include "ui/widgets/CommonFooterScrollView.h"

namespace eng {
class PrefabRegistry;
}

namespace Vantor {

class BattleCardDetailModel;
class BattleController;
class CardView;
struct SkillTargetRequest;

struct BattleSelectCounterCard {
  std::shared_ptr<const ICard> mcard;
  int32_t cost = 0;
  SelectSkill selectSkill;
};

struct BattleSelectCounterViewModel {
  // Field candidates first, in the offer's order, then hand candidates; those that cannot be found on the
  // field or in the hand are left out.
  static BattleSelectCounterViewModel Build(BattleController* controller, const SelectCounter& selectCounter);

  float timeLimit = 0;
  int32_t manaNum = 0;
  int32_t manaMax = 0;
  std::vector<std::shared_ptr<const BattleSelectCounterCard>> counterCards;
};

// One candidate of the row; candidates are told apart by their record, so two alike stay two.
struct BattleSelectCounterScrollItemData {
  std::shared_ptr<const BattleSelectCounterCard> counterCard;
  bool operator==(const BattleSelectCounterScrollItemData& other) const { return counterCard == other.counterCard; }
};

using BattleSelectCounterScrollItemContext = CommonFooterScrollItemContext<BattleSelectCounterScrollItemData>;

class BattleSelectCounterScrollItem
    : public eng::ComponentT<BattleSelectCounterScrollItem,
                             CommonFooterScrollItem<BattleSelectCounterScrollItemData, BattleSelectCounterScrollItemContext>> {
 public:
  BattleSelectCounterScrollItem() = default;
  BattleSelectCounterScrollItem(const BattleSelectCounterScrollItem& other)
      : ComponentT(other), m_CardAnchor(other.m_CardAnchor), m_ManaCost(other.m_ManaCost), m_CardTypeImage(other.m_CardTypeImage) {}

  // The candidate's face (Type_12, no card back), its cost and its type-and-rarity icon.
  void OnSetup() override;
  std::string GetPrefabPath() override { return std::string(); }

  ManagedCard* cardPrefab() const { return m_CardPrefab->get(); }
  CardView* cardView() const;

  eng::Ref<eng::Transform> m_CardAnchor;
  eng::Ref<eng::ui::Text> m_ManaCost;
  ManagedAtlasSprite m_CardTypeImage;

 private:
  // Made on first use with the cell as owner and the anchor as parent; a copy makes its own.
  eng::Transient<std::unique_ptr<ManagedCard>> m_CardPrefab;
};

// The row: a pressed candidate scrolls to the centre, the pager moves one either way and wraps; the first
// centring after set-up is silent. The events carry the candidate's index.
class BattleSelectCounterScrollView
    : public eng::ComponentT<BattleSelectCounterScrollView,
                             CommonFooterScrollView<BattleSelectCounterScrollItemData, BattleSelectCounterScrollItemContext>> {
 public:
  UIEvent::OnSelectIndex& onPressCard() { return m_OnPressCard; }
  UIEvent::OnSelectIndex& onActiveCard() { return m_OnActiveCard; }

 protected:
  void OnWake() override;

 private:
  int32_t IndexOf(const BattleSelectCounterScrollItemData& item) const;

  UIEvent::OnSelectIndex m_OnPressCard;
  UIEvent::OnSelectIndex m_OnActiveCard;
};

class BattleSelectCounterView : public eng::ComponentT<BattleSelectCounterView, AnimatorView> {
 public:
  static constexpr const char* kViewAsset = "battle_uiselectcounterwindow";

  // The mana, the row (cells under this view's node) and a full gauge.
  void Setup(const BattleSelectCounterViewModel& model);
  // The gauge's fill (clamped by the image).
  void Progress(float progress);

  // Bound to the buttons, the row's events and the pagers.
  void OnPressDecide() { m_OnPressDecide.Invoke(); }
  void OnPressCancel() { m_OnPressCancel.Invoke(); }
  void OnSelectItem(int32_t id) { m_OnPressItem.Invoke(id); }
  void OnActiveItem(int32_t id) { m_OnActiveItem.Invoke(id); }
  void OnPrevItem() { m_OnPagerActionItem.Invoke(UIEvent::PageAction::Prev); }
  void OnNextItem() { m_OnPagerActionItem.Invoke(UIEvent::PageAction::Next); }

  eng::ui::Text* manaNum() const { return m_ManaNum.get(); }
  eng::ui::Text* manaMax() const { return m_ManaMax.get(); }
  BattleSelectCounterScrollView* scrollView() const { return m_ScrollView.get(); }
  eng::ui::Image* limitGuageImage() const { return m_LimitGuageImage.get(); }
  eng::Transform* counterButtonAnchor() const { return m_CounterButtonAnchor.get(); }
  UIEvent::OnPressDecide& onPressDecide() { return m_OnPressDecide; }
  UIEvent::OnPressCancel& onPressCancel() { return m_OnPressCancel; }
  UIEvent::OnSelectIndex& onPressItem() { return m_OnPressItem; }
  UIEvent::OnSelectIndex& onActiveItem() { return m_OnActiveItem; }
  UIEvent::OnPagerAction& onPagerActionItem() { return m_OnPagerActionItem; }

  eng::Ref<eng::ui::Text> m_ManaNum;
  eng::Ref<eng::ui::Text> m_ManaMax;
  eng::Ref<BattleSelectCounterScrollView> m_ScrollView;
  eng::Ref<eng::ui::Image> m_LimitGuageImage;
  eng::Ref<eng::Transform> m_CounterButtonAnchor;

 private:
  UIEvent::OnPressDecide m_OnPressDecide;
  UIEvent::OnPressCancel m_OnPressCancel;
  UIEvent::OnSelectIndex m_OnPressItem;
  UIEvent::OnSelectIndex m_OnActiveItem;
  UIEvent::OnPagerAction m_OnPagerActionItem;
};

enum class BattleSelectCounterPresenterFlagBits : uint32_t { None = 0, OnPressActive = 1, OnPressCancel = 2, OnPressItem = 4 };
using BattleSelectCounterPresenterFlag = Korvet::MaskFlag<BattleSelectCounterPresenterFlagBits>;

class BattleSelectCounterPresenter : public UIPresenter<BattleSelectCounterView> {
 public:
  enum class State : int32_t { Wait = 0, Active = 1, Cancel = 2 };
  using Flag = BattleSelectCounterPresenterFlagBits;

  using UIPresenter::UIPresenter;
  ~BattleSelectCounterPresenter() override;

  // Keeps both, loads the view and opens without auto-run.
  void Setup(BattleController* battleController, std::shared_ptr<SelectCounter> offer);

  void OnKill() override;
  void OnLoaded(BattleSelectCounterView& view) override;
  void OnUpdateSelect(SubState& state) override;
  void OnClose() override;

  // 1 at the start, empty one second before the limit; always empty for a limit of a second or less.
  float Gauge() const;

  BattleController* controller = nullptr;
  std::shared_ptr<SelectCounter> selectCounter;
  // None when the offer has no candidate that can be shown: only declining is left.
  std::optional<SelectSkill> selectedSkill;
  BattleSelectCounterViewModel model;
  float timer = 0;
  // Never filled: the candidates' faces live in the row's cells, not as picked-card objects of their own.
  std::vector<eng::Ref<BattleSelectCard>> cardList;
  std::shared_ptr<BattleCardDetailModel> enemyCardDetailViewModel;
  std::shared_ptr<SoundPlayBack> se;
  BattleSelectCounterPresenterFlag flag;

 private:
  void OnPressActive();
  void OnPressCancel();
  void OnPressItem(int32_t index);
  void OnActiveItem(int32_t index);
  void OnPagerAction(UIEvent::PageAction action);
  void Choose(const BattleSelectCounterCard& candidate);
  bool IsSelected(const BattleSelectCounterCard& candidate) const;
  const BattleSelectCounterCard* Candidate(int32_t index) const;
  void Answer(const SkillTargetRequest& request);
  // Stops the countdown and closes the card detail.
  void StopAndCloseDetail();
};

void RegisterBattleSelectCounterLayouts(eng::PrefabRegistry& registry);

}  // namespace Vantor
