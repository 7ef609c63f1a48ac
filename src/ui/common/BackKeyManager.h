#pragma once

#include <array>
#include <vector>

#include "core/sequence/SequenceType.h"
#include "core/tree/NUIBehaviour.h"
#include "platform/engine/core/Ref.h"

namespace Vantor {

class BackKeyObserver;

// Routes the back key to the screen in front, the current sequence or the quit confirmation.
class BackKeyManager : public NUIBehaviour {
 public:
  // The sequences on which the key offers to quit when no screen observes it.
  static constexpr std::array<SequenceType, 7> enableQuitAppSequenceTypes = {
      SequenceType::Title, SequenceType::Home, SequenceType::Single, SequenceType::Multi,
      SequenceType::Deck,  SequenceType::Shop, SequenceType::Menu};

  BackKeyManager(IBehaviour* parent, eng::Transform* transform);

  bool invalid() const { return m_Invalid; }
  void SetInvalid(bool value) { m_Invalid = value; }

  // Appends the observer unless it is already registered.
  void AddBackKey(BackKeyObserver* backKey);
  void DelBackKey(BackKeyObserver* backKey);
  // Registered observers, oldest first.
  const std::vector<eng::Ref<BackKeyObserver>>& backKeys() const { return m_BackKeys; }

  // Off while `invalid`, without an enabled event system, or during a sequence change.
  bool IsEnableBackKey() const;
  // The channel SDK's own exit when it takes it, else the exit dialog.
  void ConfirmQuitApplication();
  // The yes/no exit dialog; yes quits the application.
  void makeExitDialog();

  void OnUpdateState() override;

 private:
  bool m_Invalid = false;
  std::vector<eng::Ref<BackKeyObserver>> m_BackKeys;
};

}  // namespace Vantor
