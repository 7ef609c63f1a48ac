#pragma once
// The back-button stack: registrations run by the phone's back key (Escape, 27), newest first. Callers go
// through nsBackButtonControllerUtility, which does nothing without a live controller.
//
// Ids: AddAction hands out the counter plus one. Removing the entry whose id equals the counter moves the
// counter down by one; removing an older entry by id leaves the counter as it is. ClearAction keeps the
// locked entries and sets the counter to the largest id still listed (0 when none), so a new registration
// never takes the id of an entry that is still there.

#include <concepts>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

#include "core/korvet/SingletonComponent.h"
#include "platform/engine/core/Object.h"

namespace Korvet {

namespace back_detail {
std::string DemangledName(const std::type_info& type);
std::string ObjectText(const eng::Object& object);
}  // namespace back_detail

// A back-key callback with the object it belongs to. The owner is kept weakly: once it is destroyed (or when
// none was given) the callback is not run. Owners are engine objects (components, scene objects), given by
// reference, pointer or eng::Ref, or any weak handle that reads false when absent and has get() (such as a
// behaviour-tree node handle).
class BackButtonAction {
 public:
  BackButtonAction() = default;

  template <class T>
    requires std::is_base_of_v<eng::Object, T>
  BackButtonAction(T* owner, std::function<void()> call) : call_(std::move(call)) {  // NOLINT
    if (owner) BindObject(*owner);
  }
  template <class T>
    requires std::is_base_of_v<eng::Object, T>
  BackButtonAction(T& owner, std::function<void()> call) : BackButtonAction(&owner, std::move(call)) {}
  // A member function of the owner: BackButtonAction(this, &Foo::OnBack).
  template <class T>
    requires std::is_base_of_v<eng::Object, T>
  BackButtonAction(T* owner, void (T::*method)())
      : BackButtonAction(owner, owner && method ? std::function<void()>([owner, method] { (owner->*method)(); })
                                                : std::function<void()>()) {}
  template <class H>
    requires(!std::is_pointer_v<H> && !std::is_base_of_v<eng::Object, H> && requires(const H& h) {
      static_cast<bool>(h);
      { h.get() } -> std::convertible_to<const void*>;
    })
  BackButtonAction(const H& owner, std::function<void()> call)
      : call_(std::move(call)),
        alive_([owner] { return static_cast<bool>(owner); }),
        text_([owner] { return TextOf(owner.get()); }) {}

  // The owner is there (never unset, not destroyed) and a callback is set.
  bool IsBound() const { return call_ && alive_ && alive_(); }
  // The owner's text form: "name (Type)" for an engine object (a component by its object's name); empty when
  // absent.
  std::string OwnerText() const { return IsBound() && text_ ? text_() : std::string(); }
  void operator()() const {
    if (IsBound()) call_();
  }

 private:
  void BindObject(const eng::Object& owner) {
    std::weak_ptr<eng::LifeToken> life = owner.lifeToken();
    const eng::Object* ptr = &owner;
    alive_ = [life] {
      auto token = life.lock();
      return token && token->alive;
    };
    text_ = [ptr] { return back_detail::ObjectText(*ptr); };
  }
  template <class P>
  static std::string TextOf(P* p) {
    if (!p) return {};
    if constexpr (std::is_base_of_v<eng::Object, P>)
      return back_detail::ObjectText(*p);
    else if constexpr (requires { p->ToString(); })
      return std::string(p->ToString());
    else if constexpr (std::is_polymorphic_v<P>)
      return back_detail::DemangledName(typeid(*p));
    else
      return back_detail::DemangledName(typeid(P));
  }

  std::function<void()> call_;
  std::function<bool()> alive_;
  std::function<std::string()> text_;
};

class BackButtonController : public SingletonComponent<BackButtonController> {
 public:
  struct BackButtonData {
    int32_t id = 0;
    BackButtonAction action;
    bool isLock = false;
  };

  BackButtonController() = default;
  BackButtonController(const BackButtonController& other) = default;

  int32_t AddAction(BackButtonAction action, bool isLock = false);
  // Removes the entry whose id is the counter (the newest, when removals come newest first).
  void RemoveAction();
  // Removes the oldest entry with that id.
  void RemoveAction(int32_t _removeIndex);
  // Removes the unlocked entries.
  void ClearAction();
  void Enable() { isEnable_ = true; }
  void Disable() { isEnable_ = false; }

  const std::vector<BackButtonData>& dataList() const { return dataList_; }
  bool isEnable() const { return isEnable_; }
  static int32_t backButtonId() { return s_backButtonId; }

 protected:
  void Awake() override;
  void OnFrameUpdate() override;

 private:
  bool IsBackButtonPress() const;
  static bool IsExistBackButtonPlatform() { return true; }

  std::vector<BackButtonData> dataList_;
  bool isEnable_ = true;
  static inline int32_t s_backButtonId = 0;
};

// The only door callers use; every operation does nothing (AddAction gives -1) without a live controller.
class nsBackButtonControllerUtility {
 public:
  static int32_t AddAction(BackButtonAction action, bool isLock = false);
  static void RemoveAction();
  // -1 (the id of a registration made without a controller) is ignored.
  static void RemoveAction(int32_t _removeIndex);
  static void ClearAction();
  static void Enable();
  static void Disable();
};

}  // namespace Korvet
