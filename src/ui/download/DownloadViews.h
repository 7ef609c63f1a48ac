#pragma once
// The views of the download screens. Every part is wired in the view asset and may be absent; a missing
// part is skipped.

#include <memory>
#include <string>

#include "core/korvet/nsGuageSlider.h"
#include "core/tree/UIBaseBehaviour.h"
#include "platform/engine/core/Component.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/ui/Assets.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"
#include "ui/events/UIEvent.h"
#include "ui/view/AnimatorView.h"
#include "ui/widgets/CommonButtonViewItem.h"
#include "ui/widgets/CommonScreenModalViewItem.h"

namespace Vantor {

struct DownLoadConfirmViewModel {
  std::string mainText;
  std::string subText;
  // Title and the start description with the size in whole megabytes as {0}.
  static DownLoadConfirmViewModel Build(float needStorageMB);
};

struct DownloadData {
  std::string orgNameText;
  std::string orgDescriptionText;
  static DownloadData Build(std::string orgNameText, std::string orgDescriptionText) {
    return {std::move(orgNameText), std::move(orgDescriptionText)};
  }
};

class DownLoadConfirmScreenModalView : public eng::ComponentT<DownLoadConfirmScreenModalView, AnimatorView> {
 public:
  void Setup(const DownLoadConfirmViewModel& model);
  void OnPressDecide() { m_OnPressDecide.Invoke(); }
  void OnPressCancel() { m_OnPressCancel.Invoke(); }

  eng::Ref<CommonScreenModalViewItem> m_commonScreenModalViewItem;
  UIEvent::OnPressDecide m_OnPressDecide;
  UIEvent::OnPressCancel m_OnPressCancel;
};

class DownLoadCountAreaViewItem : public eng::ComponentT<DownLoadCountAreaViewItem, UIBaseBehaviour> {
 public:
  void Setup(const std::string& titleText, const std::string& progressText);

  eng::Ref<eng::ui::Text> m_titleText;
  eng::Ref<eng::ui::Text> m_progressText;
};

class DownLoadDetailAreaViewItem : public eng::ComponentT<DownLoadDetailAreaViewItem, UIBaseBehaviour> {
 public:
  void Setup(const std::string& orgNameText, const std::string& orgDescriptionText);

  eng::Ref<eng::ui::Image> m_orgIcon;
  // The faction sprites keep what the view asset sets.
  eng::Ref<eng::ui::Image> m_orgZuzadaIcon;
  eng::Ref<eng::ui::Image> m_orgRazevurIcon;
  eng::Ref<eng::ui::Image> m_orgRezazuvavIcon;
  eng::Ref<eng::ui::Text> m_orgNameText;
  eng::Ref<eng::ui::Text> m_orgDescriptionText;
};

class DownLoadView : public eng::ComponentT<DownLoadView, AnimatorView> {
 public:
  // With data the detail area shows it; the gauge starts at 0 and not interactive.
  void Setup(const DownloadData* data);
  void UpdateDetail(const DownloadData& data);
  // The gauge takes `progress` clamped to its range; the count area shows the two texts.
  virtual void Progress(float progress, const std::string& mainText, const std::string& progressText);

  eng::Ref<DownLoadDetailAreaViewItem> m_downLoadDetailAreaViewItem;
  eng::Ref<Korvet::nsGuageSlider> m_downloadGuageSlider;
  eng::Ref<DownLoadCountAreaViewItem> m_downLoadCountAreaViewItem;
  // The plain picture a layout draws the ground and gauge from, kept alive here (images hold theirs weakly).
  std::shared_ptr<eng::Sprite> m_PlainSprite;
};

class SubDownLoadView : public eng::ComponentT<SubDownLoadView, DownLoadView> {
 public:
  // Also the main text, and the skip button interactive exactly at progress 1.
  void Progress(float progress, const std::string& mainText, const std::string& progressText) override;
  void OnPressSkip() { m_OnPressSkip.Invoke(); }

  eng::Ref<eng::ui::Text> m_MainText;
  eng::Ref<CommonButtonViewItem> m_SkipButton;
  UIEvent::OnPressSkip m_OnPressSkip;
};

}  // namespace Vantor
