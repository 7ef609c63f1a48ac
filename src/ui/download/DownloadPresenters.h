#pragma once
// The download screens: the confirmation (Download_Confirm), the full progress screen (Download) and the
// tutorial's small progress bar with its skip button (SubDownload).

#include <memory>
#include <string>

#include "assets/download/DownloadProgress.h"
#include "ui/download/DownloadViews.h"
#include "ui/presenter/UIPresenter.h"

namespace eng {
class PrefabRegistry;
}

namespace Vantor {

class DownloadConfirmPresenter : public UIPresenter<DownLoadConfirmScreenModalView> {
 public:
  using UIPresenter::UIPresenter;
  void Setup(DownLoadConfirmViewModel model);
  void OnLoaded(DownLoadConfirmScreenModalView& view) override;

  DownLoadConfirmViewModel model;
};

class DownLoadPresenter : public UIPresenter<DownLoadView> {
 public:
  using UIPresenter::UIPresenter;
  // The progress is read every frame; its owner keeps it alive while the screen lives.
  void Setup(DownloadData data, std::shared_ptr<const IDownloadProgress> progress);
  void OnLoaded(DownLoadView& view) override;
  void OnUpdateSelect(SubState& state) override;

  std::shared_ptr<const IDownloadProgress> downloadProgress;
  DownloadData data;
  std::string progressText;
};

class SubDownLoadPresenter : public UIPresenter<SubDownLoadView> {
 public:
  using UIPresenter::UIPresenter;
  void Setup(std::shared_ptr<const IDownloadProgress> progress);
  void OnLoaded(SubDownLoadView& view) override;
  void OnUpdateSelect(SubState& state) override;
  // Raises the tutorial skip only once the download is done.
  void OnSkip();

  std::shared_ptr<const IDownloadProgress> downloadProgress;
  std::string progressText;
};

// The factory rows of the three screens.
void RegisterDownloadScreens();
// Their view assets: "UIDownload_Confirm_ScreenModal", "UIDownload" and the tutorial's "UITutorial_DownLoad".
void RegisterDownloadLayouts(eng::PrefabRegistry& registry);

}  // namespace Vantor
