/*
 * Binds three named clip messages to three slides on wake. Each slide passes its background, log
 * line and type to one shared method, which reorders the backgrounds, logs and notifies the hub.
 */
#include "ui/animation/UITitleAnimation.h"

#include "core/app/Core.h"
#include "core/app/SubscriptionManager.h"
#include "core/korvet/Debug.h"

namespace Vantor {

void UITitleAnimation::OnWake() {
  AnimationBase::OnWake();
  eng::Ref<UITitleAnimation> self = this;
  // The handlers hold a Ref and test it, so a message arriving after the component is gone does
  // nothing.
  RegisterMessage("ArdSlide", [self](const eng::MessageArg&) {
    if (self) self->ArdSlide();
  });
  RegisterMessage("PortSlide", [self](const eng::MessageArg&) {
    if (self) self->PortSlide();
  });
  RegisterMessage("CalSlide", [self](const eng::MessageArg&) {
    if (self) self->CalSlide();
  });
}

void UITitleAnimation::ArdSlide() { Slide(Ard.get(), "タイトル 背景:Zuzada", BgType::Zuzada); }
void UITitleAnimation::PortSlide() { Slide(Port.get(), "タイトル 背景:Reza Zuvav", BgType::RezaZuvav); }
void UITitleAnimation::CalSlide() { Slide(Cal.get(), "タイトル 背景:Vuzidod", BgType::Vuzidod); }

void UITitleAnimation::Slide(eng::SceneObject* background, const char* line, BgType type) {
  // Drawn on top of its siblings.
  if (background) background->transform().SetAsLastSibling();
  Debug::Log(line);
  // Without a view model or hub only the notification is dropped; the background has already
  // moved.
  if (Core::vm() != nullptr)
    if (SubscriptionManager* hub = Core::subscription()) hub->Notify(type);
}

}  // namespace Vantor
