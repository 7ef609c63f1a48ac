#pragma once
// The pack opening: an opening timeline, then the cards of each pack face down; the player turns them one at a
// time (with the shortcut option, cards that need no attention turn by themselves), asks for the next pack, and
// closes with the result button. Skip cuts the opening short, or closes the screen once the cards are out.

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "api/gacha/GachaSpin.h"
#include "assets/ManagedResource.h"
#include "assets/ManagedVoice.h"
#include "assets/sound/SoundPlayBack.h"
#include "cards/CardDetailViewModel.h"
#include "core/app/CardEnums.h"
#include "core/korvet/nsFlag.h"
#include "features/shop/gacha/GachaCardView.h"
#include "features/shop/gacha/GachaViewModel.h"
#include "features/shop/gacha/UIGachaAnimationMaster.h"
#include "platform/engine/anim/Animator.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/ui/Event.h"
#include "ui/events/UIEvent.h"
#include "ui/presenter/ScreenAnswer.h"
#include "ui/presenter/UIPresenter.h"
#include "ui/view/ViewBase.h"
#include "ui/widgets/CommonButtonViewItem.h"

namespace kit::gesture {
class Gesture;
}

namespace Vantor {

enum class GachaAction : int32_t { Next = 0, Skip = 1, Complete = 2, TapScreen = 3 };

class GachaView : public eng::ComponentT<GachaView, ViewBase> {
 public:
  // Shows the model's cards in the first slots (the rest hidden), labels the buttons and sets up the master.
  void Setup(std::shared_ptr<GachaViewModel> viewModel);
  // The next pack's cards in the same slots.
  void Reset(std::shared_ptr<GachaViewModel> viewModel);

  void OnPressNext() { m_OnPressGacha.Invoke(GachaAction::Next); }
  void OnPressSkip() { m_OnPressGacha.Invoke(GachaAction::Skip); }
  void OnPressComplete() { m_OnPressGacha.Invoke(GachaAction::Complete); }
  void OnTapScreen(kit::gesture::Gesture&) { m_OnPressGacha.Invoke(GachaAction::TapScreen); }
  // The device's back key counts as a tap.
  void OnTapScreenBackKey() { m_OnPressGacha.Invoke(GachaAction::TapScreen); }
  void OnPointerEnterCard(GachaCardView* card) { m_OnPointerEnterCard.Invoke(card); }
  void OnPressCard(CardDetailViewModel& card) { m_OnPressCard.Invoke(card); }

  const GachaViewDataAsset& viewDataAsset() const { return m_ViewDataAsset; }
  const std::vector<eng::Ref<GachaCardView>>& gachaCardItems() const { return m_GachaCardItems; }
  UIGachaAnimationMaster* uiGachaAnimationMaster() const { return m_UIGachaAnimationMaster.get(); }

  std::shared_ptr<GachaViewModel> viewModel;
  GachaViewDataAsset m_ViewDataAsset;
  std::vector<eng::Ref<GachaCardView>> m_GachaCardItems;
  eng::Ref<UIGachaAnimationMaster> m_UIGachaAnimationMaster;
  eng::Ref<CommonButtonViewItem> m_CompleteButton;
  eng::Ref<CommonButtonViewItem> m_NextButton;
  eng::Ref<CommonButtonViewItem> m_SkipButton;
  eng::ui::Event<GachaAction> m_OnPressGacha;
  eng::ui::Event<> m_OnGachaStart;
  eng::ui::Event<> m_OnNextPack;
  eng::ui::Event<GachaCardView*> m_OnPointerEnterCard;
  eng::ui::Event<GachaCardView*> m_OnTurnCommonCard;
  eng::ui::Event<GachaCardView*> m_OnTurnUncommonCard;
  eng::ui::Event<GachaCardView*> m_OnTurnRareCard;
  eng::ui::Event<GachaCardView*> m_OnTurnLegendCard;
  UIEvent::OnPressCard m_OnPressCard;

 private:
  void ShowCards(bool setup);
};

class GachaPresenter : public UIPresenter<GachaView> {
 public:
  static constexpr const char* kDefaultViewPath = "gacha/prefab/uigacha";
  static constexpr const char* kVoiceCueSheet = "VoiceVarerid";
  static constexpr const char* kVoiceAcbFile = "VoiceVarerid.acb";
  static constexpr const char* kGachaSe = "Gacha";

  enum class Flag : int32_t {
    OnTapScreen = 0,
    OnTapNext = 1,
    OnTapComplete = 2,
    OnTapSkip = 3,
    OnTurnCardStart = 4,
    OnTurnCardWait = 5,
    OnTapCardDetail = 6,
  };
  enum class VoiceType : int32_t { Common = 0, Uncommon = 1, Rare = 2, Legend = 3, EnterNavi = 4 };
  enum class State : int32_t {
    WaitTap = 0,
    WaitAnimation = 1,
    WaitCardsOpen = 2,
    TurnLegendCard = 3,
    CardDetail = 4,
    WaitNext = 5,
    NextCards = 6,
    WaitEnd = 7,
    End = 8,
  };
  using UIPresenter::UIPresenter;

  virtual void Setup(int32_t gachaId, std::shared_ptr<GachaSpin::Result> result);
  // The model of the pack on screen (packCount); the chances are rolled again for every pack.
  virtual std::shared_ptr<GachaViewModel> CreateGachaViewModel(GachaView& view);
  void PreloadLegendCard(const std::vector<GachaSpin::GachaSpinResult>& results, bool force);
  void PreloadSleeve(const std::vector<GachaSpin::GachaSpinResult>& results, int32_t legendSleeveId,
                     int32_t rareSleeveId, int32_t uncommonSleeveId, int32_t commonSleeveId);
  void PreloadPrefabResource(const std::string& path);
  ManagedVoice& vareridVoice();

  void OnLoaded(GachaView& view) override;
  void OnUpdateSelect(SubState& state) override;
  void OnKill() override;

  // The master sleeves behind the cards of a draw, by rarity.
  struct CardBacks {
    int32_t legend = 0;
    int32_t rare = 0;
    int32_t normal = 0;
  };
  // The voice bank, the legend cut-ins (every one with `forceLegend`, else the new ones) and the card backs
  // preloaded, then the view at `path` loaded and the screen opened.
  void PreloadAndOpen(const std::string& path, bool forceLegend, std::optional<CardBacks> backs);
  // The master sleeve behind a card of `rare`; 0 for none.
  virtual int32_t SleeveIdOf(RareType rare) const;
  // A drawn card that turns without a touch.
  virtual bool TurnsByItself(RareType rare, const GachaSpin::GachaSpinResult& drawn) const;
  // The navigator's cut-in plays before the cards.
  virtual bool NaviCutIn(bool legend, const GachaViewDataAsset& rates) const;

  // A chance in percent: truncated to a whole percent and rolled on 0..99.
  static bool Roll(float rate);

  int32_t gachaId = 0;
  std::shared_ptr<GachaSpin::Result> result;
  int32_t cardNum = 0;
  int32_t packCount = 0;
  int32_t packCountMax = 0;
  eng::Ref<GachaCardView> cardView;
  bool shortcut = false;
  std::shared_ptr<CardDetailViewModel> cardDetailViewModel;
  std::shared_ptr<GachaViewModel> model;
  bool autoStart = false;
  std::shared_ptr<SoundPlayBack> gachaSe;
  Korvet::nsFlag<Flag> flag;
  std::map<VoiceType, std::string> voiceNameDic = {{VoiceType::Common, "Varerid010"},
                                                   {VoiceType::Uncommon, "Varerid011"},
                                                   {VoiceType::Rare, "Varerid012"},
                                                   {VoiceType::Legend, "Varerid013"},
                                                   {VoiceType::EnterNavi, "Varerid006"}};
  std::unique_ptr<ManagedVoice> m_VareridVoice;
  std::map<std::string, std::unique_ptr<ManagedResource>> preloadResources;

 private:
  void OnPressGacha(GachaAction action);
  void OnPointerEnterCard(GachaCardView* card);
  void OnPressCard(const CardDetailViewModel& card);
  // Turns the touched card by its rarity; a card of no known rarity is dropped.
  void TurnCard();
  // A touched legendary card whose cut-in was preloaded (and loaded) shows that cut-in (Shop_GachaLegendCard)
  // before it turns; false, and nothing opened, for any other card.
  bool OpenLegendCutIn();
  void OpenCardDetail();
  bool AllCardsOpen() const;
  void RunSkip(SubState& state);
  void StopGachaSe();
  void End();
  bool m_Ended = false;
  // The legend cut-in standing over the cards; the touched card turns once it has closed.
  ScreenAnswer m_LegendCutIn;
  bool m_LegendCutInOpen = false;
};

// The cut-in of a legendary card; it closes itself once its animation has played.
class GachaLegendCardView : public eng::ComponentT<GachaLegendCardView, ViewBase> {
 public:
  enum class State : int32_t { Wait = 0, End = 1 };
  void Setup() {}
  void OnUpdateState() override;

  eng::Ref<eng::anim::Animator> m_Animator;
  eng::ui::Event<> m_OnAnimEnd;
};

class GachaLegendCardPresenter : public UIPresenter<GachaLegendCardView> {
 public:
  using UIPresenter::UIPresenter;
  void Setup(int32_t imageId);
  void OnLoaded(GachaLegendCardView& view) override;
};

}  // namespace Vantor
