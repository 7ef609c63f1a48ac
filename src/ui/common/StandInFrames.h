#pragma once
// Layouts built in code carry no art of their own. Where the client holds the common frames (the common slice
// atlas, loaded with the persistent assets once the asset set is bound), a view's plain buttons take the button
// frame and its windows' and panels' grounds the panel frame, tinted by their own colours, and its covers and
// dims a plain sprite; without the atlas they stay the renderer's labelled stand-ins for missing art.

#include <string_view>

namespace eng {
class SceneObject;
}

namespace Vantor {

class ResourceManager;

inline constexpr std::string_view kStandInFrameAtlas = "atlas/uicommonslice/uicommonslice";
inline constexpr std::string_view kButtonFrameSprite = "ui_common_frame_button";
inline constexpr std::string_view kPanelFrameSprite = "ui_common_frame_panel";
inline constexpr std::string_view kPlainSprite = "ui_common_plain";

// Gives every image below `root` (inactive ones too) that has no sprite and shows (alpha above 0) the frame its
// role asks for: an image on a button or toggle with a label the button frame (one without a label waits for
// its icon), one named "...Window", "...Panel" or
// "...Frame" the panel frame, one named "...Cover", "...Dim", "...Ground", "...Bg" or "...Background" the
// plain sprite. Art slots ("...Image", "...Icon") are left for their own art. Returns how many took a frame.
int DressPlainImages(eng::SceneObject& root, ResourceManager* resources);

}  // namespace Vantor
