#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "assets/ManagedImage.h"
#include "assets/ManagedPrefab.h"
#include "platform/engine/anim/Animator.h"
#include "platform/engine/core/Fresh.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/ui/Event.h"
#include "platform/engine/ui/Text.h"
#include "ui/events/UIEvent.h"
#include "ui/view/ViewBase.h"

namespace Vantor {

// What the header shows; asset numbers of 0 mean none.
class HeaderViewModel {
 public:
  int32_t iconAssetId = 0;
  std::string userName;
  int32_t rankAssetId = 0;
  int32_t playerPoint = 0;
};

// The header bar's view; its animator carries the bar triggers.
class HeaderView : public eng::ComponentT<HeaderView, ViewBase> {
 public:
  class OnPressAntiAddiction : public eng::ui::Event<> {};

  HeaderView() = default;
  HeaderView(const HeaderView& other);

  static const int32_t openAnimationKey;
  static const int32_t closeAnimationKey;
  static const int32_t openImmediateAnimationKey;
  static const int32_t closeImmediateAnimationKey;

  // Avatar (loaded, or its anchor switched off for 0), name, points and rank emblem (likewise); each part
  // only when the layout has it.
  void Setup(const HeaderViewModel& model);

  using ViewBase::Hide;
  using ViewBase::Show;
  // Resets "Close" and "CloseImmediate", then sets "OpenImmediate" or "Open".
  void Show(bool immediate);
  // Resets "Open" and "OpenImmediate", then sets "CloseImmediate" or "Close".
  void Hide(bool immediate);
  // Raises m_OnPressAvatarIcon.
  void OnPressAvatarIcon();

  eng::anim::Animator* animator() const { return m_Animator.get(); }
  eng::Transform* AvatarAnchor() const { return m_AvatarAnchor.get(); }
  // The avatar handle, made on first use with this view as owner and the anchor as parent.
  ManagedPrefab<eng::SceneObject>& Avatar();
  eng::ui::Text* UserName() const { return m_UserName.get(); }
  eng::ui::Text* PlayerPoint() const { return m_PlayerPoint.get(); }
  ManagedImage& RankImage() { return m_RankImage; }

  HeaderViewModel model;
  eng::Ref<eng::Transform> m_AvatarAnchor;
  eng::Ref<eng::ui::Text> m_UserName;
  eng::Ref<eng::ui::Text> m_PlayerPoint;
  ManagedImage m_RankImage;
  UIEvent::OnPressAvatarIcon m_OnPressAvatarIcon;
  eng::Ref<eng::anim::Animator> m_Animator;

 private:
  eng::Fresh<std::unique_ptr<ManagedPrefab<eng::SceneObject>>> m_Avatar;
};

}  // namespace Vantor
