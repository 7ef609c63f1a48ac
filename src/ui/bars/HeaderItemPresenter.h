#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/tree/IBehaviour.h"
#include "data/player/TItem.h"
#include "data/player/TStoryStatus.h"
#include "core/korvet/MaskFlag.h"
#include "ui/bars/HeaderFooterPresenter.h"
#include "ui/bars/HeaderItemView.h"

namespace Vantor {

class NUIBehaviour;
class ManagedVoice;

// The header item bar (screen type HeaderItem): currencies and stamina, the crystal shop button and the
// shop clerk's voice; one instance kept by the controller.
class HeaderItemPresenter : public HeaderFooterPresenter<HeaderItemView> {
 public:
  // The select sub-states.
  enum class State : int32_t { WaitSelect = 0, CrystalShop = 1 };
  enum class HeaderItemFlag : uint32_t { None = 0, OnPressCrystal = 1 };
  using HeaderItemPresenterHeaderItemFlag = Korvet::MaskFlag<HeaderItemFlag>;

  HeaderItemPresenter(IBehaviour* parent, eng::Transform* transform, UISetting setting);
  ~HeaderItemPresenter() override;

  static constexpr const char* kViewName = "UIHeaderItem";
  static constexpr const char* kVoiceCueSheet = "VoiceVarerid";
  static constexpr const char* kVoiceAcbFile = "VoiceVarerid.acb";

  // Takes each amount from the first row of its item id (0 without one) and the stamina from the story
  // status (unchanged when null), subscribes to the hub, starts loading the clerk's voice and
  // "UIHeaderItem" and opens without auto-run.
  void Setup(const std::vector<std::shared_ptr<PlayerData::TItem>>& items,
             std::shared_ptr<PlayerData::TStoryStatus> storyStatus);
  void Update(HeaderFlag headerFlag);
  // The item event under "Item" and the story status event under "StoryStatus".
  void Subscribe();

  // One cue of the list, chosen with the engine's random; nothing before the voice has loaded.
  void PlayShopOpenVoice();
  void PlayShopPurchaseVoice();
  void PlayShopCloseVoice();

  HeaderFlag headerFlag() const { return m_HeaderFlag; }
  // The clerk's voice, made on first use with the VM's sound manager.
  ManagedVoice& VareridVoice();
  // The crystal shop's flow while it is open.
  const NodeRef<NUIBehaviour>& crystalShopState() const { return m_CrystalShopState; }

  int32_t dustAmount = 0;
  int32_t goldAmount = 0;
  int32_t crystalAmount = 0;
  int32_t staminaPoint = 0;
  std::vector<std::string> openVoiceNames{"Varerid001", "Varerid002"};
  std::vector<std::string> purchaseVoiceNames{"Varerid003", "Varerid004"};
  std::vector<std::string> closeVoiceNames{"Varerid023"};
  HeaderItemPresenterHeaderItemFlag flag;

  void OnLoaded(HeaderItemView& view) override;
  void OnUpdateSelect(SubState& state) override;

 private:
  HeaderItemViewModel Model() const;
  void Refresh();
  void OnUpdateItem(const std::shared_ptr<PlayerData::TItem>& item);
  void OnUpdateStoryStatus(const std::shared_ptr<PlayerData::TStoryStatus>& status);
  void OnPressBuyCrystal();
  void PlayVoice(const std::vector<std::string>& names);
  void OpenCrystalShop();
  void OnCrystalShopEnd();

  HeaderFlag m_HeaderFlag{};
  std::unique_ptr<ManagedVoice> m_VareridVoice;
  NodeRef<NUIBehaviour> m_CrystalShopState;
};

}  // namespace Vantor
