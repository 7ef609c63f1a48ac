/*
 * Writes screenshots and clicks immediate-mode GUI buttons through the engine's render system.
 */
#include <string>

#include "platform/engine/core/Log.h"
#include "platform/engine/render/Png.h"
#include "platform/engine/render/RenderSystem.h"
#include "platform/testing/Host.h"

namespace eng::testing {

void Host::Screenshot(const std::filesystem::path& file) {
  std::string error;
  if (!render::WriteScreenshotPng(file, &error)) Log::Write(LogType::Error, "screenshot failed: " + error);
}

bool Host::ClickGuiButton(std::string_view label) {
  render::RenderSystem& rs = render::Install(engine());
  rs.gui().Click(label);
  Frame();
  // Read after the frame, whose GUI pass decides whether a button with this label took the click.
  for (const imgui::Widget& w : rs.gui().widgets())
    if (w.kind == imgui::WidgetKind::Button && w.text == label && w.clicked) return true;
  return false;
}

}  // namespace eng::testing
