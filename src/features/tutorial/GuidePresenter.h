#pragma once
// The guide menu (from the menu and the profile menu): the tutorial battle replays, a page-by-page tips pager
// and the list of help pages. One entry opens at a time; the guide takes the next press once it has answered.

#include <cstdint>
#include <memory>
#include <vector>

#include "assets/ManagedPrefab.h"
#include "core/korvet/nsFlag.h"
#include "features/shop/PackPurchaseCheck.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/ui/Event.h"
#include "ui/presenter/UIPresenter.h"
#include "ui/view/AnimatorView.h"
#include "ui/presenter/WeakClose.h"

namespace eng {
class PrefabRegistry;
}

namespace Vantor {

enum class GuideAction : int32_t { BattleTutorial = 0, Tips = 1, SubTutorial = 2 };

class GuideView : public eng::ComponentT<GuideView, AnimatorView> {
 public:
  void Setup() {}
  // Bound to the entry buttons and the close button.
  void OnPressBattleTutorial() { m_OnPressGuideAction.Invoke(GuideAction::BattleTutorial); }
  void OnPressTips() { m_OnPressGuideAction.Invoke(GuideAction::Tips); }
  void OnPressSubTutorial() { m_OnPressGuideAction.Invoke(GuideAction::SubTutorial); }
  void OnPressClose() { m_OnPressClose.Invoke(); }

  eng::ui::Event<GuideAction> m_OnPressGuideAction;
  eng::ui::Event<> m_OnPressClose;
};

class GuidePresenter : public UIPresenter<GuideView> {
 public:
  static constexpr const char* kViewAsset = "UIMenu_Guide";
  // Nothing raises OnPressRankingList.
  enum class Flag : int32_t { OnPressBattleTutorial = 0, OnPressTips = 1, OnPressRankingList = 2, OnPressSubTutorial = 3 };

  using UIPresenter::UIPresenter;

  void Setup();
  // Takes the menu's cache entry: after a replayed tutorial battle the replays open again.
  void OnLoaded(GuideView& view) override;
  void OnUpdateSelect(SubState& state) override;
  // Raised when the replay screen starts a tutorial battle.
  eng::ui::Event<>& onGuideTutorialBattle() { return m_OnGuideTutorialBattle; }

  Korvet::nsFlag<Flag> flags;
  eng::ui::Event<> m_OnGuideTutorialBattle;

 private:
  void OpenEntry(SubState& state);
  CloseWatch m_Entry;
};

// The tips pager: one page of `m_ItemSkillManualIdList` at a time, next wrapping to the first.
class GuideTipsView : public eng::ComponentT<GuideTipsView, AnimatorView> {
 public:
  GuideTipsView() = default;
  GuideTipsView(const GuideTipsView& other)
      : ComponentT(other), m_ItemSkillManualIdList(other.m_ItemSkillManualIdList), m_ItemAnchor(other.m_ItemAnchor) {}

  // Loads page `currentIndex`; a pager without pages shows nothing.
  void Setup() { LoadCurrent(); }
  void OnPressDecide();
  void OnPressClose() { m_OnPressClose.Invoke(); }
  ManagedPrefab<>* itemSkillManual() const { return m_itemSkillManual.get(); }

  std::vector<int32_t> m_ItemSkillManualIdList;
  eng::Ref<eng::Transform> m_ItemAnchor;
  eng::ui::Event<> m_OnPressClose;
  int32_t currentIndex = 0;

 private:
  void LoadCurrent();
  std::unique_ptr<ManagedPrefab<>> m_itemSkillManual;
};

class GuideSubTutorialView : public eng::ComponentT<GuideSubTutorialView, AnimatorView> {
 public:
  void Setup() {}
  void OnPressClose() { m_OnPressClose.Invoke(); }
  eng::ui::Event<> m_OnPressClose;
};

// A guide page that sets its view up and closes on the view's close event, answering nothing.
template <class View>
class GuidePagePresenter : public UIPresenter<View> {
 public:
  using UIPresenter<View>::UIPresenter;
  void OnLoaded(View& view) override {
    view.Setup();
    NodeRef<GuidePagePresenter> self(this);
    view.m_OnPressClose.AddListener(WeakClose(self));
  }

 protected:
  void LoadAndOpen(const char* asset);
};

class GuideTipsPresenter : public GuidePagePresenter<GuideTipsView> {
 public:
  static constexpr const char* kViewAsset = "UIMenu_Guide_Tips_FullScreen";
  using GuidePagePresenter::GuidePagePresenter;
  void Setup() { LoadAndOpen(kViewAsset); }
};

class GuideSubTutorialPresenter : public GuidePagePresenter<GuideSubTutorialView> {
 public:
  static constexpr const char* kViewAsset = "UIMenu_Guide_SubTuto_FullScreen";
  using GuidePagePresenter::GuidePagePresenter;
  void Setup() { LoadAndOpen(kViewAsset); }
};

// Menu_Guide, Menu_Guide_Tips, Menu_Guide_SubTutorial and their layouts.
void RegisterGuideScreens();
void RegisterGuideLayouts(eng::PrefabRegistry& registry);

}  // namespace Vantor
