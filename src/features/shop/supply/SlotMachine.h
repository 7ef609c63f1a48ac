#pragma once
// The three-reel slot machine that reveals a supply gacha draw the server has already made: the left reel
// stops on the reward's faction, the centre reel on its kind, the right reel (the pool entries sent, face
// down, then with the faction's card back, then face up) on the drawn entry. Each reel turns in its own
// per-frame callback; the controller only asks for stops. Stops land on a panel picked at random among those
// that match; a reel with no match stops on its first panel.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "assets/ManagedImage.h"
#include "assets/ManagedPrefab.h"
#include "core/korvet/nsFlag.h"
#include "core/tree/NUIBehaviour.h"
#include "core/tree/UIBaseBehaviour.h"
#include "data/master/ShopEnums.h"
#include "data/master/SupplyRecords.h"
#include "features/shop/supply/ShopSupplyGacha.h"
#include "platform/engine/anim/Animator.h"
#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/ui/Controls.h"
#include "platform/engine/ui/Event.h"
#include "platform/engine/ui/Text.h"
#include "ui/presenter/UIPresenter.h"
#include "ui/view/AnimatorView.h"

namespace Vantor {

// ---- reel motion

struct SlotReelActor {
  float radius = 0;
  float accelerator = 0;
  float speed = 0;
  float maxSpeed = 0;
  float inAngle = 0;   // the driven angle, 0..7200 (twenty turns)
  float outAngle = 0;  // the shown angle, trailing inAngle
};

struct SlotReelActorExtension {
  static constexpr float kTurns = 7200.0f;
  static constexpr float kMaxTrail = 10.0f;
  static constexpr float kClosing = 0.4f;
  static constexpr float kStoppedGap = 1.5f;

  // One frame; true when the driven angle passed the target (strictly) in it.
  static bool Update(SlotReelActor& actor, float deltaTime, float targetDeg, bool stop);
  static bool IsStoped(const SlotReelActor& actor);
};

// ---- panels

// Marks a reel's panel: the reel counts and lays out its marked children.
class SlotReelPanelObject : public eng::ComponentT<SlotReelPanelObject, eng::Behaviour> {};

class SlotReelPanelOrg : public eng::ComponentT<SlotReelPanelOrg, eng::Behaviour> {
 public:
  void Setup(int32_t org);

  int32_t org = 0;
  eng::Ref<eng::SceneObject> m_Zuzada;
  eng::Ref<eng::SceneObject> m_Rezazuvav;
  eng::Ref<eng::SceneObject> m_Razevur;
};

class SlotReelPanelItemType : public eng::ComponentT<SlotReelPanelItemType, eng::Behaviour> {
 public:
  void Setup(int32_t rewardType);

  int32_t rewardType = 0;
  eng::Ref<eng::SceneObject> m_Avatar;
  eng::Ref<eng::SceneObject> m_Sleeve;
  eng::Ref<eng::SceneObject> m_Icon;
};

class SlotReelPanelItem : public eng::ComponentT<SlotReelPanelItem, UIBaseBehaviour> {
 public:
  // The card back of each faction.
  static std::string CardBackPath(int32_t org);

  // Face down.
  void Setup(IBehaviour* parent, std::shared_ptr<MasterData::MSupplyGachaReward> reward);
  // The faction's card back; the reward stays.
  void Setup(IBehaviour* parent, int32_t org);
  // Face up: the entry widget, the card hidden once its picture is in place.
  void Setup(IBehaviour* parent, const std::shared_ptr<SupplyGachaModel>& model);

  std::shared_ptr<MasterData::MSupplyGachaReward> reward;
  eng::Ref<eng::SceneObject> m_Card;
  ManagedImage m_SleeveImage;
  eng::Ref<ShopSupplyGachaItem> m_Item;
};

// ---- one reel

class SlotReelObject : public eng::ComponentT<SlotReelObject, eng::Behaviour> {
 public:
  enum class AnimeState : int32_t { Disabled = 0, Active = 1, Stop = 2, Highlighted = 3 };
  static const char* kAnimeHash(AnimeState state);

  void Stop(int32_t index);
  void SetAnimation(AnimeState state);
  void LayoutPanels();
  // The layout's vertical position of a panel at `angle` on a reel of `radius`.
  static float CalcPosY(float angle, float radius);

  // The marked panels in child order.
  std::vector<eng::Transform*> Panels() const;
  template <class T>
  std::vector<T*> PanelsOf() const {
    std::vector<T*> out;
    for (eng::Transform* panel : Panels()) out.push_back(panel->sceneObject().GetComponent<T>());
    return out;
  }

  float m_Radius = 1;
  float m_Accelerator = 0;
  float m_MaxSpeed = 0;
  float m_Angle = 0;
  int32_t m_StopIndex = 0;
  bool m_Stop = false;
  eng::Ref<eng::anim::Animator> m_Animator;
  SlotReelActor actor;

 protected:
  void OnFrameUpdate() override;
};

// ---- the machine

enum class SlotButton : int32_t { Left = 0, Center = 1, Right = 2 };

class SlotObject : public eng::ComponentT<SlotObject, UIBaseBehaviour> {
 public:
  void OnPressLeft() { m_OnPressSlotButton.Invoke(SlotButton::Left); }
  void OnPressCenter() { m_OnPressSlotButton.Invoke(SlotButton::Center); }
  void OnPressRight() { m_OnPressSlotButton.Invoke(SlotButton::Right); }
  void OnPressSkip() { m_OnPressSkip.Invoke(); }

  eng::Ref<SlotReelObject> m_LeftReel;
  eng::Ref<SlotReelObject> m_CenterReel;
  eng::Ref<SlotReelObject> m_RightReel;
  eng::Ref<eng::ui::Button> m_LeftButton;
  eng::Ref<eng::ui::Button> m_CenterButton;
  eng::Ref<eng::ui::Button> m_RightButton;
  eng::ui::Event<SlotButton> m_OnPressSlotButton;
  eng::ui::Event<> m_OnPressSkip;
};

struct SlotModel {
  MasterData::SupplyShopType type = MasterData::SupplyShopType::Default;
  std::shared_ptr<MasterData::MSupplyGachaReward> reward;
  std::vector<std::shared_ptr<MasterData::MSupplyGachaReward>> slotItems;
};

class SlotController : public NUIBehaviour {
 public:
  enum class Flag : int32_t { Ready = 0, OnPressLeft = 1, OnPressCenter = 2, OnPressRight = 3, Skip = 4 };
  enum class State : int32_t { Init = 0, PressLeft = 1, PressCenter = 2, PressRight = 3, Wait = 4, Complete = 5 };
  static constexpr float kRevealSeconds = 0.5f;
  static constexpr float kWaitSeconds = 1.5f;
  // The left reel's factions and the centre reel's kinds by panel position modulo 3.
  static constexpr int32_t kLeftOrgs[3] = {1, 2, 3};
  static constexpr int32_t kCenterKinds[3] = {7, 4, 3};

  SlotController(IBehaviour* parent, eng::Transform* transform);

  void Setup(SlotModel model);
  bool IsComplete() { return state().IsState(static_cast<int>(State::Complete)); }
  void OnUpdateState() override;

  void OnPressSlotButton(SlotButton button);
  void OnPressSkip();

  SlotObject* slotObject() const { return m_Prefab ? m_Prefab->entity() : nullptr; }
  const Korvet::nsFlag<Flag>& flag() const { return m_Flag; }
  const SlotModel& slotModel() const { return m_SlotModel; }
  // The reel's entries as laid: the drawn entry alone when the server sent none.
  const std::vector<std::shared_ptr<MasterData::MSupplyGachaReward>>& reelItems() const { return m_ReelItems; }
  IUIPresenter* skipOverlay() const { return m_Skip.get(); }

 private:
  void OnLoadedMachine();
  void SetButtons(bool left, bool center, bool right);
  static void SetInteractable(const eng::Ref<eng::ui::Button>& button, bool on);
  void Toast();

  Korvet::nsFlag<Flag> m_Flag;
  SlotModel m_SlotModel;
  std::vector<std::shared_ptr<MasterData::MSupplyGachaReward>> m_ReelItems;
  std::unique_ptr<ManagedPrefab<SlotObject>> m_Prefab;
  UIPresenterRef m_Skip;
};

// ---- the skip overlay

class SlotSkipView : public eng::ComponentT<SlotSkipView, AnimatorView> {
 public:
  void Setup(const std::string& name, int32_t num);
  void OnPressSkip() { m_OnPressSkip.Invoke(); }

  eng::ui::Event<> m_OnPressSkip;
  eng::Ref<eng::ui::Text> m_Note;
};

class SlotSkipPresenter : public UIPresenter<SlotSkipView> {
 public:
  static constexpr const char* kViewPath = "shopslot/prefabs/uishopslot";

  using UIPresenter::UIPresenter;

  void Setup(std::string itemName, int32_t itemNum);
  void OnLoaded(SlotSkipView& view) override;

  std::string itemName;
  int32_t itemNum = 0;
  eng::ui::Event<> m_OnPressSkip;
};

}  // namespace Vantor
