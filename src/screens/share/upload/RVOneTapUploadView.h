#pragma once

#include "library/RVKUploadItem.h"
#include "platform/ui/Application.h"
#include "screens/share/upload/RVMutiItemsUploadTableViewCell.h"
#include "screens/share/upload/UploadActions.h"
#include "sharekit/RVKShareService.h"

/// Uploads one item to one account, in a sheet that drops from the top of the dimmed window. The window holds it from
/// show() until the user closes it, and keeps it upright.
class RVOneTapUploadView : public ui::View,
                           public RVMutiItemsUploadTableViewCellDelegate,
                           public RVKShareServiceDelegate {
public:
    RVOneTapUploadView(const std::shared_ptr<RVKSharer>& account, const RVKUploadItem& item);

    /// Takes over the share service's queue. The upload starts when the sheet is in place.
    void show();

private:
    void layoutSubviews() override;
    void didTapActionBtn(RVMutiItemsUploadTableViewCell&) override;
    void shareServiceTaskDidStart(RVKShareTask&) override { refreshTaskStatus(); }
    void shareServiceTaskDidFinish(RVKShareTask&) override { refreshTaskStatus(); }
    void shareServiceTaskDidFail(RVKShareTask&) override { refreshTaskStatus(); }

    void startUpload();
    void refreshTaskStatus();
    void dismiss();

    std::shared_ptr<RVKShareTask> task_;
    std::shared_ptr<View> sheet_;
    std::shared_ptr<View> sheetBackground_;
    std::shared_ptr<View> titleBackground_;
    std::shared_ptr<ui::Label> titleLabel_;
    std::shared_ptr<share::ExitButton> exitBtn_;
    std::shared_ptr<RVMutiItemsUploadTableViewCell> row_;
    /// Held while the upload runs with the application in the background.
    std::optional<ui::BackgroundTask> backgroundTask_;
    bool willDismiss_ = false;
};
