#pragma once

namespace Vantor {

// The model of the card detail screen for one card.
class CardDetailViewModel {};

}  // namespace Vantor
