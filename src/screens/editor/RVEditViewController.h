#pragma once

#include "platform/ui/ViewController.h"
#include "screens/editor/CropTool.h"
#include "screens/editor/Document.h"
#include "screens/editor/RVToolBarAccessaryView.h"

namespace editor {
class MainToolBar;
class PictureView;
}  // namespace editor
namespace share {
class ShareDispatch;
}

/// The edit screen. Until something is edited its navigation bar offers Back and Share; then Discard and Save.
class RVEditViewController : public ui::ViewController, public RVEditActionDelegate {
public:
    explicit RVEditViewController(const EditTarget& editTargetInfo);

    unsigned supportedOrientations() const override { return ui::kPortraitOnly; }

private:
    void loadView() override;
    void viewDidAppear(bool animated) override;

    void doEnhance(editor::EnhanceMode mode) override;
    void changeEffect(int effectID) override;
    void changeFaceBeautifyEffect(int effectID) override;
    void showCropView(RVCropViewType type) override;
    void rotateFlipAction(editor::Turn action) override;
    void changeAdjust(const editor::Adjustments& values) override;
    void toolBarUpdate() override { changeSeletedToolBarBtn(tool_); }
    void categoryBarDidOpenOrClose() override;

    /// Shows the progress overlay, and does the work once that has been drawn. False, with the work dropped, while
    /// other work is waiting.
    bool process(std::function<void()> work, const QString& message = "Processing…");
    void updateInput();
    void loadPhoto();
    /// Reads the photo again, with no edits. False when it cannot be opened, and only Back is left.
    bool openAfresh();
    void startAfresh();
    void didEdit(bool changesPhoto);
    void showPreview();

    void changeSeletedToolBarBtn(editor::Tool tool);
    void showTool(editor::Tool tool);
    bool isGeneral(editor::GeneralCategory category) const;
    void applyPendingCrop();

    void updateNaviagetionItem();
    void cancleToCameroll();
    void restoreImage();
    void saveAction();
    void save(editor::Document::SaveMode mode);
    void shareAction();
    void copyToCameraRoll(const QString& path);

    editor::Pipeline& pipeline() { return document_.pipeline(); }

    const EditTarget editTargetInfo_;
    editor::Document document_;
    editor::CropTool cropTool_;
    editor::Tool tool_ = editor::Tool::Enhance;
    bool hasAppeared_ = false;
    /// Something has been edited since the photo was loaded, even if it has been undone by hand.
    bool bOperate_ = false;
    base::Timer pendingWork_{this};

    std::shared_ptr<editor::PictureView> showImageView_;
    std::shared_ptr<RVToolBarAccessaryView> toolBarAccessaryView_;
    std::shared_ptr<editor::MainToolBar> toolBar_;
    std::shared_ptr<share::ShareDispatch> share_;
};
