/*
 * Fills the widgets of the download screens from plain values handed over by the presenters.
 * DownLoadView::Progress is the shared path for gauge and count, and the tutorial view extends it
 * with its own text and skip button. Widget pointers are tested before use, so a layout may leave
 * parts out.
 */
#include "ui/download/DownloadViews.h"

#include "assets/T.h"
#include "core/korvet/ext/nsNumExtension.h"

namespace Vantor {

// The required size in megabytes is inserted into the translated description.
DownLoadConfirmViewModel DownLoadConfirmViewModel::Build(float needStorageMB) {
  return {UI::T::_("Download_Title"), UI::T::_("Download_StartDescription", {needStorageMB})};
}

void DownLoadConfirmScreenModalView::Setup(const DownLoadConfirmViewModel& model) {
  if (!m_commonScreenModalViewItem) return;
  CommonScreenModalViewModel panel;
  // The window title is a fixed text; only the main and sub texts come from the model.
  panel.titleText = UI::T::_("Common_UpdateData");
  panel.mainText = model.mainText;
  panel.subText = model.subText;
  panel.warningText = "";
  panel.decideButtonText = UI::T::_("Download_Start");
  panel.cancelButtonText = UI::T::_("Common_Cancel");
  m_commonScreenModalViewItem->Setup(this, panel);
}

void DownLoadCountAreaViewItem::Setup(const std::string& titleText, const std::string& progressText) {
  if (m_titleText) m_titleText->SetText(titleText);
  if (m_progressText) m_progressText->SetText(progressText);
}

void DownLoadDetailAreaViewItem::Setup(const std::string& orgNameText, const std::string& orgDescriptionText) {
  if (m_orgNameText) m_orgNameText->SetText(orgNameText);
  if (m_orgDescriptionText) m_orgDescriptionText->SetText(orgDescriptionText);
}

void DownLoadView::Setup(const DownloadData* data) {
  // Null means that there is no detail to show, as with the tutorial bar; the gauge is set up
  // either way.
  if (data) UpdateDetail(*data);
  if (m_downloadGuageSlider) m_downloadGuageSlider->Setup();
}

void DownLoadView::UpdateDetail(const DownloadData& data) {
  if (m_downLoadDetailAreaViewItem) m_downLoadDetailAreaViewItem->Setup(data.orgNameText, data.orgDescriptionText);
}

void DownLoadView::Progress(float progress, const std::string& mainText, const std::string& progressText) {
  if (m_downloadGuageSlider) m_downloadGuageSlider->SetValue(progress);
  if (m_downLoadCountAreaViewItem) m_downLoadCountAreaViewItem->Setup(mainText, progressText);
}

void SubDownLoadView::Progress(float progress, const std::string& mainText, const std::string& progressText) {
  if (m_MainText) m_MainText->SetText(mainText);
  // The button can be pressed only at full progress: 0.5 leaves it disabled, 1 enables it.
  if (m_SkipButton) m_SkipButton->SetInteractable(Korvet::nsNumExtension::IsEqual(progress, 1.0f));
  // The base call moves the gauge and also writes mainText as the title of the count area.
  DownLoadView::Progress(progress, mainText, progressText);
}

}  // namespace Vantor
