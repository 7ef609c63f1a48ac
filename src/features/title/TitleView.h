#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "features/title/TitleViewModel.h"
#include "platform/engine/anim/Animator.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/ui/Event.h"
#include "platform/engine/ui/Text.h"
#include "ui/view/ViewBase.h"

namespace Vantor {

// The title screen's view: three version texts, four buttons and the title animator with its layers.
class TitleView : public eng::ComponentT<TitleView, ViewBase> {
 public:
  enum class AnimLayer : int32_t { Base = 0, Transition = 1, Tap = 2, Loading = 3 };

  // Hashes of the animator parameters.
  static const int32_t countryKey;          // "Country" (trigger)
  static const int32_t countryIdKey;        // "CountryId" (int)
  static const int32_t countryLoopKey;      // "CountryLoop" (bool)
  static const int32_t lodingOpenKey;       // "Loading_open"
  static const int32_t lodingCloseKey;      // "Loading_close"
  static const int32_t tapOpenKey;          // "TapOpen"
  static const int32_t tapCloseKey;         // "TapClose"
  static const int32_t transitionSkipKey;   // "TransitionSkip"
  // The Transition layer's resting state once the opening has played.
  static constexpr const char* kTransitionIdle = "TransitionIdle";

  TitleView();
  TitleView(const TitleView& other);

  // Sets the texts (their objects shown only when not empty) and starts the first title animation.
  void Setup(const TitleViewModel& model);

  // Bound to the buttons by the layout.
  void OnPressScreen();
  void OnPressSupport();
  void OnPressAge12();
  void OnPressResetAuthData();
  // Bound to the end of each title animation: moves on to the next id when there are two or more.
  void OnChangeCountry();

  // The opening transition is still running (the Transition layer is not in "TransitionIdle").
  bool IsTransitionAnim();
  void SkipTransitionAnim();
  // Fires one animator trigger; nothing without an animator.
  void SetTrigger(int32_t key);

  eng::Ref<eng::ui::Text> m_AppVersionText;
  eng::Ref<eng::ui::Text> m_AssetVersionText;
  eng::Ref<eng::ui::Text> m_UserIdText;
  eng::Ref<eng::anim::Animator> m_Animator;
  eng::ui::Event<> m_OnPressScreen;
  eng::ui::Event<> m_OnPressSupport;
  eng::ui::Event<> m_OnPressAge12;
  eng::ui::Event<> m_OnPressResetAuthData;

  std::vector<int32_t> animIdList;
  int32_t animIndex = 0;

 private:
  void RegisterClipEvents();
};

}  // namespace Vantor
