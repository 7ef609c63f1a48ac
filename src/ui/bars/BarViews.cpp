#include "ui/bars/FooterView.h"
#include "ui/bars/HeaderItemView.h"
#include "ui/bars/HeaderView.h"

namespace Vantor {

namespace {

const int32_t kOpen = eng::anim::Animator::StringToHash("Open");
const int32_t kClose = eng::anim::Animator::StringToHash("Close");
const int32_t kOpenImmediate = eng::anim::Animator::StringToHash("OpenImmediate");
const int32_t kCloseImmediate = eng::anim::Animator::StringToHash("CloseImmediate");

void ShowTwo(eng::anim::Animator* animator, bool immediate) {
  if (!animator) return;
  animator->ResetTrigger(kClose);
  animator->ResetTrigger(kCloseImmediate);
  animator->SetTrigger(immediate ? kOpenImmediate : kOpen);
}

void HideTwo(eng::anim::Animator* animator, bool immediate) {
  if (!animator) return;
  animator->ResetTrigger(kOpen);
  animator->ResetTrigger(kOpenImmediate);
  animator->SetTrigger(immediate ? kCloseImmediate : kClose);
}

}  // namespace

const int32_t HeaderView::openAnimationKey = kOpen;
const int32_t HeaderView::closeAnimationKey = kClose;
const int32_t HeaderView::openImmediateAnimationKey = kOpenImmediate;
const int32_t HeaderView::closeImmediateAnimationKey = kCloseImmediate;

void HeaderView::Show(bool immediate) { ShowTwo(animator(), immediate); }
void HeaderView::Hide(bool immediate) { HideTwo(animator(), immediate); }

const int32_t HeaderItemView::openAnimationKey = kOpen;
const int32_t HeaderItemView::closeAnimationKey = kClose;
const int32_t HeaderItemView::openImmediateAnimationKey = kOpenImmediate;
const int32_t HeaderItemView::closeImmediateAnimationKey = kCloseImmediate;

void HeaderItemView::Show(bool immediate) { ShowTwo(animator(), immediate); }
void HeaderItemView::Hide(bool immediate) { HideTwo(animator(), immediate); }

const int32_t FooterView::openAnimationKey = kOpen;
const int32_t FooterView::closeAnimationKey = kClose;
const int32_t FooterView::openImmediateAnimationKey = kOpenImmediate;
const int32_t FooterView::closeImmediateAnimationKey = kCloseImmediate;

void FooterView::ResetTriggerAll() {
  eng::anim::Animator* a = animator();
  if (!a) return;
  a->ResetTrigger(kOpen);
  a->ResetTrigger(kOpenImmediate);
  a->ResetTrigger(kClose);
  a->ResetTrigger(kCloseImmediate);
}

void FooterView::Show(bool immediate) {
  ResetTriggerAll();
  if (eng::anim::Animator* a = animator()) a->SetTrigger(immediate ? kOpenImmediate : kOpen);
}

void FooterView::Hide(bool immediate) {
  ResetTriggerAll();
  if (eng::anim::Animator* a = animator()) a->SetTrigger(immediate ? kCloseImmediate : kClose);
}

}  // namespace Vantor
