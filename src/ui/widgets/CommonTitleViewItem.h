/*
 * Declares a component that shows a title by id, loading its sprite on behalf of the resource user
 * the caller passes in.
 */
#pragma once
// The title emblem: its background sprite and its localised name.

#include <cstdint>

#include "assets/ManagedAtlasSprite.h"
#include "core/korvet/BaseBehaviour.h"
#include "platform/engine/core/Component.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/kits/loc/LocalizedText.h"

namespace Vantor {

class IManagedResourceUser;

class CommonTitleViewItem : public eng::ComponentT<CommonTitleViewItem, Korvet::BaseBehaviour> {
 public:
  void Setup(bool _disable, int _titleID, IManagedResourceUser& _user);

  ManagedAtlasSprite m_BackgroundSprite;
  // Receives a phrase key, not finished text.
  eng::Ref<kit::loc::LocalizedText> m_PhraseName;
  // Follows the _disable flag even when no title is found.
  eng::Ref<eng::SceneObject> m_DisableObject;
};

}  // namespace Vantor
