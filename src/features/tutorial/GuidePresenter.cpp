/*
 * Presses on the guide menu only raise flags; the update loop turns them into opened screens.
 * State 0 waits for a flag, states 1 to 3 open one entry each on enter and stay until its close is
 * seen, then 0 reads the flags again. The tips pager swaps pages inside one holder, and the help
 * list is laid out with its rows in place. The registration half builds the layouts under the same
 * asset paths the screens load, so a path changed on one side must change on the other.
 */
#include "features/tutorial/GuidePresenter.h"

#include <string>

#include "assets/PathUtility.h"
#include "core/app/VM.h"
#include "core/korvet/CacheManager.h"
#include "features/home/menu/MenuCache.h"
#include "features/tutorial/BattleTutorialOverlays.h"
#include "platform/engine/anim/Animator.h"
#include "platform/engine/assets/Prefab.h"
#include "platform/engine/core/Engine.h"
#include "platform/engine/core/WeakListener.h"
#include "platform/engine/ui/Image.h"
#include "ui/common/StandInFrames.h"
#include "ui/layouts/HelpLayouts.h"
#include "ui/layouts/ReadableLayouts.h"
#include "ui/layouts/WindowLayouts.h"
#include "ui/screens/UIPresenterFactory.h"
#include "ui/presenter/WeakClose.h"

namespace Vantor {

// ---- the guide menu

void GuidePresenter::Setup() {
  LoadViewAsync(PathUtility::GetUIPrefabPath(kViewAsset));
  Open(false);
}

void GuidePresenter::OnLoaded(GuideView& v) {
  v.Setup();
  VM* owner = vm();
  // Taken whether or not it asks for the replays, so that it does not outlive this opening.
  auto menu = owner && owner->cache ? owner->cache->GetOnce<MenuCache>(CacheKey::Menu) : nullptr;
  // Raises the same flag as a press, so the first update in state 0 opens the replays with no
  // input from the player.
  if (menu && menu->isGuideTutorialBattle) flags.AddFlag(Flag::OnPressBattleTutorial);
  NodeRef<GuidePresenter> self(this);
  // The listener only records the press, and does nothing once the presenter behind `self` is
  // gone. Opening waits for OnUpdateSelect, which alone decides when an entry may come up.
  v.m_OnPressGuideAction.AddListener([self](GuideAction action) {
    GuidePresenter* p = self.get();
    if (!p) return;
    switch (action) {
      case GuideAction::BattleTutorial: p->flags.AddFlag(Flag::OnPressBattleTutorial); break;
      case GuideAction::Tips: p->flags.AddFlag(Flag::OnPressTips); break;
      case GuideAction::SubTutorial: p->flags.AddFlag(Flag::OnPressSubTutorial); break;
    }
  });
  v.m_OnPressClose.AddListener(WeakClose(self));
}

void GuidePresenter::OnUpdateSelect(SubState& state) {
  if (state.IsState(0)) {
    // One entry per update, in this order; the others stay pending.
    if (flags.OneTimeFlag(Flag::OnPressBattleTutorial))
      state.SetState(1, true);
    else if (flags.OneTimeFlag(Flag::OnPressTips))
      state.SetState(2, true);
    else if (flags.OneTimeFlag(Flag::OnPressSubTutorial))
      state.SetState(3, true);
    return;
  }
  // The entry is opened on the enter pass alone; later passes in states 1 to 3 fall through to the
  // close check. Flags raised meanwhile are not read until state 0 returns, so they are kept, and
  // repeated presses of one button count once.
  if (state.IsOnEnter()) {
    OpenEntry(state);
    return;
  }
  if (m_Entry.TakeClosed()) state.SetState(0, true);
}

void GuidePresenter::OpenEntry(SubState& state) {
  switch (state.GetState()) {
    case 1: {
      auto* replays = dynamic_cast<GuideTutorialBattlePresenter*>(m_Entry.Open(*this, UIType::Menu_Guide_TutorialBattle));
      // A null here means that no screen of the expected type came up; nothing is set up or
      // listened to, and the state is left only through TakeClosed.
      if (!replays) return;
      replays->Setup();
      NodeRef<GuidePresenter> self(this);
      // Passes the replay screen's start event on as the guide's own, so whoever opened the guide
      // can listen to the guide alone.
      replays->onGuideTutorialBattle().AddListener(eng::WeakRelay(self, &GuidePresenter::m_OnGuideTutorialBattle));
      return;
    }
    case 2:
      if (auto* tips = dynamic_cast<GuideTipsPresenter*>(m_Entry.Open(*this, UIType::Menu_Guide_Tips))) tips->Setup();
      return;
    case 3:
      if (auto* list = dynamic_cast<GuideSubTutorialPresenter*>(m_Entry.Open(*this, UIType::Menu_Guide_SubTutorial)))
        list->Setup();
      return;
    default: return;
  }
}

// ---- the pages

template <class View>
void GuidePagePresenter<View>::LoadAndOpen(const char* asset) {
  this->LoadViewAsync(PathUtility::GetUIPrefabPath(asset));
  this->Open(false);
}

// LoadAndOpen is defined here while the header's inline Setup methods call it, so each page view
// needs its instantiation in this place; a new one without it fails to link.
template class GuidePagePresenter<GuideTipsView>;
template class GuidePagePresenter<GuideSubTutorialView>;

void GuideTipsView::OnPressDecide() {
  if (m_ItemSkillManualIdList.empty()) return;
  // With four pages the index runs 0, 1, 2, 3 and then (3 + 1) % 4 = 0. The empty check above also
  // keeps the modulo from dividing by zero.
  currentIndex = (currentIndex + 1) % static_cast<int32_t>(m_ItemSkillManualIdList.size());
  LoadCurrent();
}

void GuideTipsView::LoadCurrent() {
  // Covers the empty list too: index 0 is already not below size 0.
  if (currentIndex < 0 || currentIndex >= static_cast<int32_t>(m_ItemSkillManualIdList.size())) return;
  // Made on the first load and reused for each later page, with the anchor as it stands at that
  // moment; changing m_ItemAnchor afterwards does not reach the holder.
  if (!m_itemSkillManual) m_itemSkillManual = std::make_unique<ManagedPrefab<>>(this, false, m_ItemAnchor.get());
  eng::Ref<GuideTipsView> self(this);
  m_itemSkillManual->LoadAsync(
      *this, PathUtility::GetUIPrefabLoadPath(m_ItemSkillManualIdList[static_cast<size_t>(currentIndex)]), [self] {
        // Loading ends later, so the view, its holder and the page instance are each checked
        // before the page is dressed.
        if (eng::SceneObject* page = self && self->m_itemSkillManual ? self->m_itemSkillManual->instance() : nullptr)
          DressPlainImagesOfNewPart(*page);
      });
}

// ---- registration

namespace {

// The tips pages, in reading order.
const std::vector<int32_t>& TipsPages() {
  // Feeds both the pager's list and the page layouts registered below, so an id added here gets
  // both; it also needs its "Guide_Tips_<id>_Title" and "_Text" phrases.
  static const std::vector<int32_t> pages = {1, 2, 3, 4};
  return pages;
}

template <class View>
struct GuideRootParts {
  eng::PrefabNode panel;
  View& view;
};

// The window with its animator and the view: a titled panel (the phrase "<name>_Title") with a close button at
// its foot.
template <class View>
GuideRootParts<View> GuideRoot(eng::PrefabBuilder& b, const char* name) {
  eng::PrefabNode root = layouts::WindowRoot(b, name);
  root.Add<eng::anim::Animator>().SetController(layouts::StandardWindowAnimator());
  auto& view = root.Add<View>();
  constexpr eng::Vector2 kPanel = {660, 1040};
  eng::PrefabNode panel = layouts::TitledPanel(root, std::string(name) + "_Title", kPanel);
  // For the panel height of 1040 the button's y is -520 + 70 = -450; content placed from the
  // centre has to end above that.
  layouts::CaptionedButton(panel, "CloseButton", {0, -kPanel.y / 2 + 70}, {280, 84}, view, &View::OnPressClose,
                           "Common_Close");
  return {panel, view};
}

// A guide entry: its captioned button and, below it, what it opens.
void GuideEntry(eng::PrefabNode panel, GuideView& view, const char* name, float y, void (GuideView::*press)()) {
  // The entries stand 210 apart to leave room for the text 95 below each button: the button at 230
  // has its text at 135, and the next button is at 20.
  layouts::CaptionedButton(panel, name, {0, y}, {520, 100}, view, press, std::string("UIMenu_Guide_") + name);
  layouts::ReadableText(panel, std::string(name) + "Explanation", eng::Anchor::MiddleCenter, {0, y - 95}, {560, 70},
                        22, eng::ui::TextAnchor::UpperCenter, std::string("UIMenu_Guide_") + name + "_Text");
}

// A tips page: its title and explanation on a lighter card.
void BuildTipsPage(eng::PrefabBuilder& b, int32_t id) {
  const std::string key = "Guide_Tips_" + std::to_string(id);
  eng::PrefabNode page = b.Root("ItemSkillManual" + std::to_string(id));
  page.Rect(eng::Anchor::StretchAll);
  // A ground of its own, which takes the plain art once its screen dresses the loaded page (the page's own
  // image stood as a box naming "ItemSkillManual<id>").
  layouts::Ground(page, "Ground", layouts::kRowColor);
  layouts::ReadableText(page, "Title", eng::Anchor::StretchTop, {0, -50}, {-40, 80}, 30,
                        eng::ui::TextAnchor::MiddleCenter, key + "_Title");
  layouts::Explanation(page, "Explanation", 110, 560, key + "_Text");
}

}  // namespace

void RegisterGuideLayouts(eng::PrefabRegistry& registry) {
  const auto add = [&registry](const char* name, auto build) {
    const std::string path = PathUtility::GetUIPrefabPath(name);
    // A path already in the registry keeps its layout, so the first registration wins and a
    // repeated call adds nothing.
    if (!registry.Contains(path)) registry.Add(path, build);
  };
  add(GuidePresenter::kViewAsset, [](eng::PrefabBuilder& b) {
    auto [panel, view] = GuideRoot<GuideView>(b, GuidePresenter::kViewAsset);
    layouts::Explanation(panel, "Explanation", 120, 90, "UIMenu_Guide_Text");
    GuideEntry(panel, view, "BattleTutorialButton", 230, &GuideView::OnPressBattleTutorial);
    GuideEntry(panel, view, "TipsButton", 20, &GuideView::OnPressTips);
    GuideEntry(panel, view, "SubTutorialButton", -190, &GuideView::OnPressSubTutorial);
  });
  add(GuideTipsPresenter::kViewAsset, [](eng::PrefabBuilder& b) {
    auto [panel, view] = GuideRoot<GuideTipsView>(b, GuideTipsPresenter::kViewAsset);
    // The list and the anchor are what the view's copy constructor carries over; the page index
    // and the loaded page start fresh in a copy.
    view.m_ItemSkillManualIdList = TipsPages();
    eng::PrefabNode anchor = panel.Child("ItemAnchor");
    anchor.Rect(eng::Anchor::MiddleCenter, {0, 60}, {600, 700});
    view.m_ItemAnchor = &anchor.transform();
    layouts::CaptionedButton(panel, "NextButton", {0, -340}, {280, 84}, view, &GuideTipsView::OnPressDecide,
                             "UIMenu_Guide_Tips_Next");
  });
  add(GuideSubTutorialPresenter::kViewAsset, [](eng::PrefabBuilder& b) {
    auto [panel, view] = GuideRoot<GuideSubTutorialView>(b, GuideSubTutorialPresenter::kViewAsset);
    // The help pages there are, one row each: the feature and what its page explains.
    const char* const pages[] = {"Story", "DeckEdit", "CardList", "Shop", "DeckRecipe", "Ranking", "Replay"};
    // Seven rows take `top` from 110 to 830 in steps of 120. Each name also forms its phrase keys,
    // as in "UISubTutorial_Shop_Title" and "UISubTutorial_Shop_Row".
    float top = 110;
    for (const char* page : pages) {
      const std::string key = std::string("UISubTutorial_") + page;
      layouts::ExplainedRow(panel, page, top, key + "_Title", key + "_Row");
      top += 120;
    }
  });
  for (int32_t id : TipsPages()) {
    // Must be the same path function that LoadCurrent uses, or the pager would ask for pages under
    // paths not registered here.
    const std::string path = PathUtility::GetUIPrefabLoadPath(id);
    if (!registry.Contains(path)) registry.Add(path, [id](eng::PrefabBuilder& b) { BuildTipsPage(b, id); });
  }
}

void RegisterGuideScreens() {
  UIPresenterFactory::Register<GuidePresenter>(UIType::Menu_Guide);
  UIPresenterFactory::Register<GuideTipsPresenter>(UIType::Menu_Guide_Tips);
  UIPresenterFactory::Register<GuideSubTutorialPresenter>(UIType::Menu_Guide_SubTutorial);
  // Without a current engine the screens are still registered but their layouts are not;
  // RegisterGuideLayouts can then be called with a registry directly.
  if (eng::Engine::HasCurrent()) RegisterGuideLayouts(eng::Engine::Current().Service<eng::PrefabRegistry>());
}

}  // namespace Vantor
