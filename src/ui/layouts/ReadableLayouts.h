#pragma once
// The dark grounds, light texts and coloured buttons that screens drawn over others share, so that what they
// say reads by eye whatever lies under them.

#include <string>

#include "platform/engine/assets/Prefab.h"
#include "platform/engine/core/Math.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"
#include "ui/widgets/CommonButtonViewItem.h"

namespace Vantor::layouts {

inline const eng::Color kWindowColor(0.09f, 0.1f, 0.15f, 1);
inline const eng::Color kRowColor(0.15f, 0.17f, 0.24f, 1);
inline const eng::Color kButtonColor(0.22f, 0.36f, 0.62f, 1);
inline const eng::Color kDimColor(0, 0, 0, 0.75f);

// A text of `fontSize` on `parent`, shown in the current language when `phrase` is given.
eng::ui::Text& ReadableText(eng::PrefabNode parent, std::string name, eng::Anchor anchor, eng::Vector2 position,
                            eng::Vector2 size, int fontSize, eng::ui::TextAnchor alignment,
                            const std::string& phrase = {});
// Gives `text` the words of `phrase` in the current language, `fallback` while the package has none for it.
eng::ui::Text& Phrased(eng::ui::Text& text, const std::string& phrase, const std::string& fallback);
// A full-size image of `color` on `parent`, under what is added after it.
eng::ui::Image& Ground(eng::PrefabNode parent, std::string name, eng::Color color, bool blocksTaps = false);
// Gives a built button its colour and a readable label, with `phrase` as its text when given.
CommonButtonViewItem& StyleLabelledButton(CommonButtonViewItem& button, const std::string& phrase = {});

}  // namespace Vantor::layouts
