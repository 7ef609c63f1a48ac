#pragma once
// Owns the one live sequence (its child node) and switches sequences: a change covers the screen with an
// effect, aborts and kills the current sequence once its screens have closed, frees unused assets, loads
// the next background, creates the next sequence, waits until it is ready and uncovers the screen.

#include <memory>
#include <optional>

#include "assets/ManagedPrefab.h"
#include "core/sequence/ISequenceManager.h"
#include "sequence/SequenceBase.h"
#include "core/sequence/SequenceChangeState.h"
#include "sequence/SequenceSetting.h"
#include "core/sequence/SequenceType.h"
#include "core/tree/NUIBehaviour.h"
#include "ui/screens/UIController.h"

namespace eng {
class AsyncOperation;
class ResourceRequest;
class SceneObject;
}  // namespace eng

namespace Vantor {

class SequenceManager : public NUIBehaviour, public ISequenceManager {
 public:
  enum class State : int32_t { Wait = 0, ChangeSequence = 1 };

  struct SequenceChangeInfo {
    SequenceType nextSequenceType = SequenceType::Startup;
    ScreenEffectType screenEffectType = ScreenEffectType::None;
    bool force = false;
    bool waitUIClose = false;
  };

  // Loads "Settings/SequenceSettings" and sets it up.
  SequenceManager(IBehaviour* parent, eng::Transform* transform);
  ~SequenceManager() override;

  // Records the request; the last one not yet taken wins. Nothing happens at once.
  void ChangeSequence(SequenceType type, ScreenEffectType screenEffectType, bool force) override;
  // The type's configured change effect (None for a type without a setting).
  ScreenEffectType GetSequenceChangeScreenEffectType(SequenceType type) const;
  // True while a change is carried out.
  bool IsChangeSequence() const override;
  // Whether leaving `from` for `to` waits until the closed screens are destroyed.
  static bool CheckWaitUIClose(SequenceType from, SequenceType to);
  SequenceChangeState& GetSequenceChangeState() override { return m_SequenceChangeState; }

  const NodeRef<SequenceBase>& currentSequence() const { return m_CurrentSequence; }
  ISequence* Current() override;
  void SetCurrentSequence(NodeRef<SequenceBase> sequence) { m_CurrentSequence = std::move(sequence); }

  const std::optional<SequenceChangeInfo>& reserveChangeSequence() const { return m_ReserveChangeSequence; }
  const std::optional<SequenceChangeInfo>& progressChangeSequence() const { return m_ProgressChangeSequence; }
  const UIPresenterRef& screenEffect() const { return m_ScreenEffect; }
  // The current background handle (null until a background was first loaded).
  const ManagedPrefab<eng::SceneObject>* background() const { return m_Bg.get(); }

  void OnUpdateState() override;

  std::shared_ptr<SequenceSettingDataAsset> data;

 protected:
  // Creates and sets up the change's effect through the UI controller; nothing for None and unknown values.
  virtual UIPresenterRef SetupScreenEffect(ScreenEffectType type);
  // Makes the sequence of the type under the manager, with its BGM, footer tab, invitation setting and
  // flags, as the HTTP facade's error handler. Absent for a type without a class.
  virtual NodeRef<SequenceBase> CreateSequence(SequenceType type);
  // Constructs the class of the type under the manager with its reference transform; absent for none.
  virtual NodeRef<SequenceBase> MakeSequence(SequenceType type);
  // Whether the type has a sequence class.
  static bool HasSequenceClass(SequenceType type);

 private:
  void UpdateWait();
  void UpdateChangeSequence();
  // Step 2's entry; false when it ended the step at once.
  bool StartBackground(const SequenceSetting* setting);

  NodeRef<SequenceBase> m_CurrentSequence;
  UIPresenterRef m_ScreenEffect;
  std::optional<SequenceChangeInfo> m_ReserveChangeSequence;
  std::optional<SequenceChangeInfo> m_ProgressChangeSequence;
  std::shared_ptr<eng::AsyncOperation> unloadOperation;
  std::unique_ptr<ManagedPrefab<eng::SceneObject>> m_Bg;
  std::shared_ptr<eng::ResourceRequest> m_BgProbe;
  bool m_BgWaiting = false;
  SequenceChangeState m_SequenceChangeState;
};

}  // namespace Vantor
