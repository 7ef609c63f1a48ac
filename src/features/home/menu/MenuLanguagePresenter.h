#pragma once
// The language menu (Menu_Language): one row per language, the current one marked; deciding switches the
// client's texts, the language sent to the server and the stored language when another one is marked.

#include <cstdint>
#include <memory>
#include <vector>

#include "core/korvet/nsFlag.h"
#include "core/korvet/nsLanguageType.h"
#include "platform/engine/core/Component.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/ui/Event.h"
#include "platform/engine/ui/Text.h"
#include "ui/presenter/UIPresenter.h"
#include "ui/view/AnimatorView.h"
#include "ui/widgets/ScrollItemBase.h"
#include "ui/widgets/ScrollViewBase.h"

namespace Vantor {

struct MenuLanguageScrollCellData {
  Korvet::nsLanguageType languageType = Korvet::nsLanguageType::NONE;
  bool selected = false;
  // The row's language comes from the row placed in the asset rather than from the record.
  bool useInspector = false;
};
using MenuLanguageCell = std::shared_ptr<MenuLanguageScrollCellData>;

class MenuLanguageScrollViewItem
    : public eng::ComponentT<MenuLanguageScrollViewItem, ScrollItemBase<MenuLanguageCell>> {
 public:
  void OnSetup(const MenuLanguageCell& cell) override;

  Korvet::nsLanguageType m_LanguageType = Korvet::nsLanguageType::NONE;
  eng::Ref<eng::ui::Text> m_LanguageName;
  eng::Ref<eng::SceneObject> m_SelectObject;
};

class MenuLanguageScrollView
    : public eng::ComponentT<MenuLanguageScrollView, ScrollViewBase<MenuLanguageScrollViewItem, MenuLanguageCell>> {};

class MenuLanguageView : public eng::ComponentT<MenuLanguageView, AnimatorView> {
 public:
  MenuLanguageView() = default;
  MenuLanguageView(const MenuLanguageView&) = default;

  // The offered languages (every one but NONE, in order), `current` marked, in the list and the placed rows.
  void Setup(Korvet::nsLanguageType current);
  static const std::vector<Korvet::nsLanguageType>& OfferedLanguages();

  void OnPressDecide() { m_OnPressDecide.Invoke(); }
  void OnPressClose() { m_OnPressClose.Invoke(); }

  eng::Ref<MenuLanguageScrollView> m_ScrollView;
  std::vector<eng::Ref<MenuLanguageScrollViewItem>> m_Items;
  eng::ui::Event<Korvet::nsLanguageType> m_OnPressLanguage;
  eng::ui::Event<> m_OnPressDecide;
  eng::ui::Event<> m_OnPressClose;

 private:
  void OnPressListRow(const MenuLanguageCell& cell);
  void OnPressPlacedRow(MenuLanguageScrollViewItem& row);
  eng::Transient<MenuLanguageCell> m_MarkedCell;
  eng::Transient<eng::Ref<MenuLanguageScrollViewItem>> m_MarkedItem;
  eng::Transient<bool> m_Listening;
};

class MenuLanguagePresenter : public UIPresenter<MenuLanguageView> {
 public:
  enum class Flag : int32_t { OnPressDecide = 0 };
  enum class State : int32_t { Wait = 0, ChangeLanguage = 1 };
  static constexpr const char* kViewAsset = "UIMenu_Language";

  using UIPresenter::UIPresenter;

  virtual void Setup();
  void OnLoaded(MenuLanguageView& view) override;
  void OnUpdateSelect(SubState& state) override;

  Korvet::nsFlag<Flag> m_Flag;
  Korvet::nsLanguageType selectLanguageType = Korvet::nsLanguageType::NONE;

 private:
  Korvet::nsLanguageType CurrentLanguage() const;
};

}  // namespace Vantor
