/*
 * Pairs views, which hold widget references and raise press events, with presenters, which name
 * their prefab in kViewAsset, take their data through Setup and are handed the loaded view in
 * OnLoaded. The confirmations, the help and the name dialog build on DeckScreenModalView and its
 * decide and cancel events, while the faction choice has a view of its own with toggles and more
 * buttons. The deck editor creates such a screen, calls Setup with its current values and waits
 * for the answer, so a choice comes back in the answer object and the editor applies it itself.
 */
#pragma once
// The deck editor's modals: the faction choice with its change confirmation and its help, the deck name dialog,
// the incomplete-deck warning and the auto fill confirmation. Each closes with its answer; none changes a deck.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "cards/DeckDetailWidgets.h"
#include "core/app/CardEnums.h"
#include "core/app/ConstDefines.h"
#include "core/korvet/MaskFlag.h"
#include "core/korvet/nsInputFieldView.h"
#include "data/player/DeckOrgData.h"
#include "features/deck/model/DeckDetailViewModel.h"
#include "platform/engine/core/Component.h"
#include "platform/engine/core/Fresh.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/ui/Event.h"
#include "platform/engine/ui/Text.h"
#include "ui/events/UIEvent.h"
#include "ui/presenter/UIPresenter.h"
#include "ui/screens/UIController.h"
#include "ui/view/ViewBase.h"
#include "ui/widgets/CommonButtonViewItem.h"
#include "ui/widgets/CommonScreenModalViewItem.h"
#include "ui/widgets/CommonToggleViewItem.h"

namespace eng {
class PrefabRegistry;
}

namespace Vantor {

// The frame every small modal here shares: the common modal block, decide and cancel.
class DeckScreenModalView : public eng::ComponentT<DeckScreenModalView, ViewBase> {
 public:
  DeckScreenModalView() = default;
  // Members missing from this initialiser list are default constructed, so a copy takes over the
  // frame reference but starts with new press events instead of the source's. A widget reference
  // added to this class has to be added here too, or copies will lack it.
  DeckScreenModalView(const DeckScreenModalView& other)
      : ComponentT(other), m_commonScreenModalViewItem(other.m_commonScreenModalViewItem) {}

  void SetupFrame(const CommonScreenModalViewModel& frame);
  void OnPressDecide() { m_OnPressDecide.Invoke(); }
  void OnPressCancel() { m_OnPressCancel.Invoke(); }

  eng::Ref<CommonScreenModalViewItem> m_commonScreenModalViewItem;
  UIEvent::OnPressDecide m_OnPressDecide;
  UIEvent::OnPressCancel m_OnPressCancel;
};

// ---- faction choice --------------------------------------------------------------------------------------------

class DeckInfluenceSelectView : public eng::ComponentT<DeckInfluenceSelectView, ViewBase> {
 public:
  // One set of values serves the menu, help and faction events, so a listener can tell from the
  // value which widget was pressed. The faction entries are a type apart from Org and have to be
  // translated, not mixed with it.
  enum class InfluenceSelectMenuEvent : int32_t {
    ResetDeck = 0,
    InfluenceZuzada = 1,
    InfluenceRezaZuvav = 2,
    InfluenceRazevur = 3,
    CreateDeck = 4,
    DestroyEdit = 5,
    ConfirmDeck = 6,
    Help = 7,
  };
  using MenuEvent = eng::ui::Event<InfluenceSelectMenuEvent>;

  DeckInfluenceSelectView() = default;
  DeckInfluenceSelectView(const DeckInfluenceSelectView& other);

  void Setup();
  // The emblems of the factions.
  void SetupOrg(const DeckOrgData& deckOrgData);
  // The faction's toggle, or null for a value that is none of the three.
  CommonToggleViewItem* ToggleOf(Org org) const;

  void OnPressResetDeck() { onPressInfluenceSelectMenu.Invoke(InfluenceSelectMenuEvent::ResetDeck); }
  // The toggle's new state travels with the faction, so a listener can tell switching on from
  // switching off and must not take the call alone as a choice.
  void OnPressInfluenceZuzada(bool isOn) { onPressInfluenceType.Invoke(InfluenceSelectMenuEvent::InfluenceZuzada, isOn); }
  void OnPressInfluenceRezaZuvav(bool isOn) {
    onPressInfluenceType.Invoke(InfluenceSelectMenuEvent::InfluenceRezaZuvav, isOn);
  }
  void OnPressInfluenceRazevur(bool isOn) {
    onPressInfluenceType.Invoke(InfluenceSelectMenuEvent::InfluenceRazevur, isOn);
  }
  void OnPressCreateDeck() { onPressInfluenceSelectMenu.Invoke(InfluenceSelectMenuEvent::CreateDeck); }
  void OnPressDestroyEdit() { onPressInfluenceSelectMenu.Invoke(InfluenceSelectMenuEvent::DestroyEdit); }
  void OnPressConfirmDeck() { onPressInfluenceSelectMenu.Invoke(InfluenceSelectMenuEvent::ConfirmDeck); }
  void OnPressHelp() { onPressHelp.Invoke(InfluenceSelectMenuEvent::Help); }
  void OnPressClose() { onPressClose.Invoke(); }

  eng::Ref<eng::ui::Text> m_TitleText;
  eng::Ref<eng::ui::Text> m_MainText;
  eng::Ref<DeckDetailOrgViewItem> m_OrgViewItem;
  eng::Ref<CommonButtonViewItem> m_deckResetButton;
  eng::Ref<CommonToggleViewItem> m_deckInfluenceSelectZuzadaToggle;
  eng::Ref<CommonToggleViewItem> m_deckInfluenceSelectRezaZuvavToggle;
  eng::Ref<CommonToggleViewItem> m_deckInfluenceSelectRazevurToggle;
  eng::Ref<CommonButtonViewItem> m_deckCreateButton;
  eng::Ref<CommonButtonViewItem> m_deckHelpButton;
  eng::Ref<CommonButtonViewItem> m_CloseButton;

  eng::Fresh<MenuEvent> onPressInfluenceSelectMenu;
  eng::Fresh<MenuEvent> onPressHelp;
  eng::Fresh<eng::ui::Event<InfluenceSelectMenuEvent, bool>> onPressInfluenceType;
  eng::Fresh<eng::ui::Event<>> onPressClose;
};

// Deck_Select_Influence (58): answers UIAnswer::SelectInfluence with the chosen factions in the order chosen.
class DeckInfluenceSelectPresenter : public UIPresenter<DeckInfluenceSelectView> {
 public:
  static constexpr const char* kViewAsset = "UIDeck_DeckInfluenceSelect_HalfModal";
  enum class State : int32_t { SelectWait = 0, DecisionInfluenceDecide = 1, DestroyEdit = 2, ConfirmDeck = 3 };
  // Single bits, so that several can be raised at once: decide and destroy together are 1 | 4 = 5.
  // A further flag needs the next free bit, 8. State above is a plain sequence instead, of which
  // one value holds at a time.
  enum class Flag : uint32_t { None = 0, OnPressInfluenceDecide = 1, OnPressConfirmDeck = 2, OnPressDestroyEdit = 4 };
  using DeckInfluenceSelectPresenterFlag = Korvet::MaskFlag<Flag>;
  using MenuEvent = DeckInfluenceSelectView::InfluenceSelectMenuEvent;

  using UIPresenter::UIPresenter;

  // The editor calls this right after creating the screen. On the first choice for a new deck
  // deckOrgData is the empty set; on a later change it holds the factions in use.
  void Setup(ConstDefines::DeckEditMode mode, std::shared_ptr<DeckDetailViewModel> deckDetailViewModel,
             const DeckOrgData& deckOrgData);
  void OnLoaded(DeckInfluenceSelectView& view) override;
  void OnUpdateSelect(SubState& state) override;

  void OnPressInfluenceType(MenuEvent e, bool isOn);
  void OnPressMenu(MenuEvent e);

  // Held by value, so changing it here cannot alter the editor's factions. The deck view model
  // below is a shared pointer and can refer to the editor's live object, so a write through it
  // would show in the editor at once.
  DeckOrgData selectDeckOrgData;
  std::shared_ptr<DeckDetailViewModel> selectDeckDetailViewModel;
  ConstDefines::DeckEditMode mode = ConstDefines::DeckEditMode::CREATE;
  std::vector<Org> selectOrgList;
  DeckInfluenceSelectPresenterFlag flag;

 private:
  void CloseWithChoice();
  void OpenHelp();
  UIPresenterRef m_Confirm;
  bool m_ConfirmClosed = false;
  bool m_ContentsClosed = false;
};

// Adds nothing to the frame, but gives the modal a view type of its own, which UIPresenter takes
// as its template argument.
class DeckChangeInfluenceComfirmView : public eng::ComponentT<DeckChangeInfluenceComfirmView, DeckScreenModalView> {};

// Deck_ChangeInfluence_Comfirm (68): decide only tells the opener; cancel closes it.
class DeckChangeInfluenceComfirmPresenter : public UIPresenter<DeckChangeInfluenceComfirmView> {
 public:
  static constexpr const char* kViewAsset = "UIDeck_DeckInfluenceConfirm_ScreenModal";
  using UIPresenter::UIPresenter;
  void Setup();
  void OnLoaded(DeckChangeInfluenceComfirmView& view) override;

  // The modal stays open after this fires, so closing it is left to whoever listens.
  eng::ui::Event<> onPressDecide;
};

class DeckInfluenceHelpView : public eng::ComponentT<DeckInfluenceHelpView, DeckScreenModalView> {};

// Deck_InfluenceHelp (59).
class DeckInfluenceHelpPresenter : public UIPresenter<DeckInfluenceHelpView> {
 public:
  static constexpr const char* kViewAsset = "UIDeck_DeckInfluenceHelp_ScreenModal";
  using UIPresenter::UIPresenter;
  void Setup();
  void OnLoaded(DeckInfluenceHelpView& view) override;
};

// ---- saving ----------------------------------------------------------------------------------------------------

struct DeckSaveComfirmViewModel {
  // The name the dialog starts from. The editor passes its current deck name and replaces it when
  // a SaveDeck answer comes back; with another answer the old name stays.
  std::string deckName;
};

class DeckSaveComfirmView : public eng::ComponentT<DeckSaveComfirmView, DeckScreenModalView> {
 public:
  DeckSaveComfirmView() = default;
  // The base constructor copies the frame reference and this one adds the input field. The same
  // rule holds as for the base: what is not listed starts out default constructed in the copy.
  DeckSaveComfirmView(const DeckSaveComfirmView& other)
      : ComponentT(other), m_DeckNameInputFieldView(other.m_DeckNameInputFieldView) {}

  // Hands out a raw pointer while the view keeps the reference, so callers must neither delete it
  // nor keep it beyond the view.
  Korvet::nsInputFieldView* ceckNameInputFieldView() const { return m_DeckNameInputFieldView.get(); }

  eng::Ref<Korvet::nsInputFieldView> m_DeckNameInputFieldView;
};

// Deck_Save_Confirm (56): answers UIAnswer::SaveDeck with the typed name, never an empty one.
class DeckSaveComfirmPresenter : public UIPresenter<DeckSaveComfirmView> {
 public:
  static constexpr const char* kViewAsset = "UIDeck_DeckStorageName_ScreenModal";
  using UIPresenter::UIPresenter;
  void Setup(const DeckSaveComfirmViewModel& model);
  void OnLoaded(DeckSaveComfirmView& view) override;
  std::string GetDeckName() const;

  DeckSaveComfirmViewModel model;
};

class DeckSaveAlertComfirmView : public eng::ComponentT<DeckSaveAlertComfirmView, DeckScreenModalView> {};

// Deck_Save_Alert_Confirm (57): nothing opens it; decide only logs.
class DeckSaveAlertComfirmPresenter : public UIPresenter<DeckSaveAlertComfirmView> {
 public:
  static constexpr const char* kViewAsset = "UIDeck_DeckStorageAlert_ScreenModal";
  using UIPresenter::UIPresenter;
  void Setup();
  void OnLoaded(DeckSaveAlertComfirmView& view) override;
};

// ---- auto fill -------------------------------------------------------------------------------------------------

class DeckAutoEditComformView : public eng::ComponentT<DeckAutoEditComformView, DeckScreenModalView> {};

// Deck_AutoEdit_Comfirm (55): Select01 on decide, Cancel on cancel.
class DeckAutoEditComformPresenter : public UIPresenter<DeckAutoEditComformView> {
 public:
  static constexpr const char* kViewAsset = "UIDeck_AutoEditConfirm_ScreenModal";
  using UIPresenter::UIPresenter;
  // The editor starts the fill on Select01 and treats other answers as a cancel, so a different
  // answer type on decide would leave the deck unfilled without a message.
  void Setup();
  void OnLoaded(DeckAutoEditComformView& view) override;
};

// The templates of the six modals.
void RegisterDeckEditModalLayouts(eng::PrefabRegistry& registry);

}  // namespace Vantor
