#pragma once
// Holds a window's animator and the number of its close animation.

#include <cstdint>

#include "platform/engine/anim/Animator.h"
#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Component.h"
#include "platform/engine/core/Ref.h"

namespace Vantor {

class UIWindowAnimation : public eng::ComponentT<UIWindowAnimation, eng::Behaviour> {
 public:
  // The animator on its object when unset, looked up once.
  eng::anim::Animator* animator() {
    if (!m_Animator && !*lookedUp_) {
      *lookedUp_ = true;
      m_Animator = GetComponent<eng::anim::Animator>();
    }
    return m_Animator.get();
  }
  int32_t closeAnimeNum() const { return m_CloseAnimeNum; }
  void SetCloseAnimeNum(int32_t value) { m_CloseAnimeNum = value; }

  eng::Ref<eng::anim::Animator> m_Animator;
  int32_t m_CloseAnimeNum = 0;

 private:
  // A copy looks again on its own object.
  eng::Transient<bool> lookedUp_;
};

}  // namespace Vantor
