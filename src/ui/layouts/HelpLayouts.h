#pragma once
// The parts that explaining screens are built from (help pages, guides, confirmations, legends): a titled dark
// panel over a dimmed screen, wrapped lines of explanation and captioned buttons, all in the current language, so
// that each such screen says by eye what it is and what its buttons do.

#include <string>
#include <utility>

#include "platform/engine/assets/Prefab.h"
#include "platform/engine/core/Math.h"
#include "platform/engine/ui/Controls.h"
#include "platform/engine/ui/Text.h"
#include "ui/layouts/DialogLayouts.h"
#include "ui/layouts/ReadableLayouts.h"
#include "ui/widgets/CommonButtonViewItem.h"

namespace Vantor::layouts {

// A dark panel "Panel" of `size` centred on `root` over a dimmed ground that takes the taps, with the title
// "Title" (the phrase `titlePhrase`) across its top.
eng::PrefabNode TitledPanel(eng::PrefabNode root, const std::string& titlePhrase, eng::Vector2 size = {660, 1000});

// Wrapped lines of light text on `panel`, `top` pixels below its top edge and `height` tall, inset from its sides.
eng::ui::Text& Explanation(eng::PrefabNode panel, std::string name, float top, float height, const std::string& phrase,
                           int fontSize = 26);

// A row of the panel: a lighter band `top` below the panel's top with its heading on the left and its explanation
// beside it (a list of what a screen holds, one row a thing).
void ExplainedRow(eng::PrefabNode panel, std::string name, float top, const std::string& headingPhrase,
                  const std::string& textPhrase);

// A caption "Label" stretched over a bare button (an image and a button only), the phrase `phrase`.
eng::ui::Text& CaptionOn(eng::PrefabNode button, const std::string& phrase);

// Gives a built button its readable look and its caption, the phrase `phrase`.
inline CommonButtonViewItem& Captioned(CommonButtonViewItem& button, const std::string& phrase) {
  return StyleLabelledButton(button, phrase);
}

// A captioned button at `position` from the centre of `parent`, pressing `press` of `view`.
template <class View>
CommonButtonViewItem& CaptionedButton(eng::PrefabNode parent, std::string name, eng::Vector2 position,
                                      eng::Vector2 size, View& view, void (View::*press)(), const std::string& phrase) {
  CommonButtonViewItem& item = LabelledButton(parent, std::move(name), position, size);
  item.m_Button->onClick.AddPersistentListener(view, press);
  return Captioned(item, phrase);
}

}  // namespace Vantor::layouts
