#pragma once
// The beginner mission screen's view: one sheet of stamp slots with its title, frame, background and
// reward pictures, the paging arrows and the sheet-completion overlay.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "assets/ManagedAtlasSprite.h"
#include "data/master/MissionRecords.h"
#include "features/home/mission/NewbieMissionViewModel.h"
#include "platform/engine/anim/Animator.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/ui/Event.h"
#include "platform/engine/ui/Text.h"
#include "ui/view/AnimatorView.h"
#include "ui/widgets/CommonRewardViewItem.h"

namespace Vantor {

class IManagedResourceUser;

// One stamp slot.
class NewbieMissionItem : public eng::ComponentT<NewbieMissionItem, eng::Behaviour> {
 public:
  enum class AnimeType : int32_t { Idle = 0, Online = 1, Offline = 2 };
  static const char* TriggerOf(AnimeType type);

  void Play(AnimeType type);
  // No animator, or its current animation has reached its end.
  bool IsAnimCompleted() const;
  void OnPressChangeSequence();

  eng::Ref<eng::ui::Text> m_Description;
  eng::Ref<CommonRewardViewItem> m_RewardItem;
  eng::Ref<eng::anim::Animator> m_Animator;
  std::shared_ptr<MasterData::MNewbieMission> newbieMission;
  // Mission id, sequence id.
  eng::ui::Event<int32_t, int32_t> m_OnPressChangeSequence;
};

// The sheet-completion overlay; only sheets 1 and 2 have animations.
class NewbieMissionCompleteView : public eng::ComponentT<NewbieMissionCompleteView, eng::Behaviour> {
 public:
  enum class AnimeType : int32_t { Idle = 0, Open = 1, Close = 2 };
  // The trigger of `type` for `sheetNo`; empty for a sheet without animations.
  static std::string TriggerOf(int32_t sheetNo, AnimeType type);

  void Play(int32_t sheetNo, AnimeType type);
  bool IsOpenAnimCompleted(int32_t sheetNo) const;

  eng::Ref<eng::anim::Animator> m_Animator;
};

class NewbieMissionView : public eng::ComponentT<NewbieMissionView, AnimatorView> {
 public:
  enum class PagingType : int32_t { None = 0, Prev = 1, Next = 2 };

  NewbieMissionView() = default;
  NewbieMissionView(const NewbieMissionView& other) = default;

  // Draws the model's current sheet; the pictures load on `user`.
  void Setup(std::shared_ptr<NewbieMissionViewModel> value, IManagedResourceUser& user);
  void PlayStamp();
  bool IsCompleteAllAnimation() const;
  // The sheet page's own animation ("Close" as a completed sheet leaves, "ReOpen" as the next one comes).
  void PlaySheet(const char* trigger);

  void OnPressNext();
  void OnPressPrev();
  void OnPressClose() { m_OnPressClose.Invoke(); }

  std::vector<eng::Ref<NewbieMissionItem>> m_ItemList;
  ManagedAtlasSprite m_TitleImage;
  ManagedAtlasSprite m_WindowFrameImage;
  ManagedAtlasSprite m_BackgroundImage;
  ManagedAtlasSprite m_RewardImage;
  eng::Ref<eng::SceneObject> m_PrevObj;
  eng::Ref<eng::SceneObject> m_NextObj;
  eng::Ref<NewbieMissionCompleteView> m_CompleteView;
  eng::Ref<eng::anim::Animator> m_SheetAnimator;
  eng::ui::Event<> m_OnPressClose;
  eng::ui::Event<int32_t, PagingType> m_OnSelectPage;
  // Mission id, sequence id, from any slot.
  eng::ui::Event<int32_t, int32_t> m_OnPressChangeSequence;
  std::shared_ptr<NewbieMissionViewModel> model;

 private:
  void ChangeSheet();
};

}  // namespace Vantor
