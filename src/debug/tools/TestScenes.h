#pragma once
// Scene components of the development scenes: each opens one screen through the running application when
// its scene starts, or holds nothing but its fields.

#include <cstdint>
#include <memory>
#include <vector>

#include "core/screen/UIType.h"
#include "data/player/AccountRecords.h"
#include "features/story/map/AreaSelectScrollView.h"
#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Component.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/core/Task.h"
#include "platform/engine/ui/Controls.h"

namespace Vantor {

struct BattleResultViewModel;
class Core;

// Opens `kType` when it starts.
template <class Derived, UIType kType>
class ScreenTestBase : public eng::ComponentT<Derived, eng::Behaviour> {
 public:
  static constexpr UIType screenType = kType;

 protected:
  void OnStart() override { Open(kType); }
  static class IUIPresenter* Open(UIType type);
};

// The shop on no tab; the shop's answer is not handled here ("未実装!!").
class ShopTest : public ScreenTestBase<ShopTest, UIType::Shop> {
 protected:
  void OnStart() override;
};
class HeaderTest : public ScreenTestBase<HeaderTest, UIType::Header> {};
class PracticeSelectTest : public ScreenTestBase<PracticeSelectTest, UIType::Practice_Select> {};
class BattleTest : public ScreenTestBase<BattleTest, UIType::Multi_RoomSelect> {};

// The friend invitation list, and 100 sample players it keeps for itself.
class BattleLobbyInviteFriendTest
    : public ScreenTestBase<BattleLobbyInviteFriendTest, UIType::Lobby_InviteFriend> {
 public:
  std::vector<PlayerData::PlayerInfo> samplePlayers;

 protected:
  void OnStart() override;
};

// Starts the application core by itself (when no core runs yet), installs the debug master data, logs every
// rank record and opens the battle result screen on `result`.
class BattleResultTest : public eng::ComponentT<BattleResultTest, eng::Behaviour> {
 public:
  BattleResultTest();
  BattleResultTest(const BattleResultTest& other);
  ~BattleResultTest() override;

  // The screen's model; a default one when the scene sets none.
  std::shared_ptr<BattleResultViewModel> result;

 protected:
  void OnStart() override;

 private:
  static eng::Task Run(eng::Ref<BattleResultTest> self);

  // The core this test started; none when one was running already.
  eng::Transient<std::unique_ptr<Core>> m_Core;
};

class FooterTest : public eng::ComponentT<FooterTest, eng::Behaviour> {};

// Fills `target` with 15 cells numbered 1 to 15.
class AreaSelectScrollTest : public eng::ComponentT<AreaSelectScrollTest, eng::Behaviour> {
 public:
  eng::Ref<UI::AreaSelectScrollView> target;

 protected:
  void OnStart() override;
};

class UIMenuDebugButtonView : public eng::ComponentT<UIMenuDebugButtonView, eng::Behaviour> {
 public:
  eng::Ref<eng::ui::Button> button;
};
class AssetLoadTestRunView : public eng::ComponentT<AssetLoadTestRunView, eng::Behaviour> {};
class DemoTween : public eng::ComponentT<DemoTween, eng::Behaviour> {};

}  // namespace Vantor
