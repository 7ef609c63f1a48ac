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

// The reward item laid out over its parent's rect as a labelled tile: its picture over the whole, its count in
// the top right corner, its name and then its description along the foot.
CommonRewardViewItem& CreateLabelledRewardItem(eng::Transform* parent);

// The reward's picture alone, for a place that writes the reward's name and amount itself: the item's own
// texts and count stay hidden.
CommonRewardViewItem& CreatePictureOnlyRewardItem(eng::Transform* parent);

// Avatar and title anchors, the rank image and the three texts.
CommonPlayerViewItem& CreatePlayerPlate(eng::Transform* parent);

// The plate laid out over its parent's rect as a line of words: the avatar on the left, the name on the upper
// line beside it, the rank (by its name, no picture over the texts) and the rating on the lower line.
CommonPlayerViewItem& CreatePlayerLine(eng::Transform* parent);

}  // namespace Vantor::layouts
