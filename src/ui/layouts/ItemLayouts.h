#pragma once
// Builders of the common view items in code: each makes the item's object with every part it can carry.

#include "platform/engine/core/Transform.h"

namespace Vantor {
class CommonRewardViewItem;
class CommonPlayerViewItem;
}  // namespace Vantor

namespace Vantor::layouts {

// Every picture slot, the three texts, the count frame and the "received" mark; the sleeve anchor only
// when asked for (without it a sleeve shows as the flat image).
CommonRewardViewItem& CreateRewardItem(eng::Transform* parent, bool withSleeveAnchor);

// The reward's picture alone, for a place that writes the reward's name and amount itself: the item's own
// texts and count stay hidden.
CommonRewardViewItem& CreatePictureOnlyRewardItem(eng::Transform* parent);

// Avatar and title anchors, the rank image and the three texts.
CommonPlayerViewItem& CreatePlayerPlate(eng::Transform* parent);

}  // namespace Vantor::layouts
