#include "screens/wifi/RVWifiCopyVC.h"

#include "common/ImageTools.h"
#include "controls/BarButtons.h"
#include "platform/base/Localization.h"
#include "platform/base/Log.h"
#include "platform/base/NotificationCenter.h"
#include "platform/device/Hardware.h"
#include "platform/image/Palette.h"
#include "platform/ui/Alert.h"
#include "platform/ui/Application.h"
#include "platform/ui/NavigationController.h"
#include "transfer/HTTPServer.h"
#include "transfer/ServedLibrary.h"
#include "transfer/routes/FileResource.h"

namespace {

constexpr quint16 kPort = 8080;

constexpr QSizeF kSize{320, 480};
constexpr QRectF kHeadline{20, 20, 280, 33};
constexpr QRectF kPicture{0, 66, 320, 98};
constexpr QRectF kInstructions{15, 165, 294, 106};
constexpr QMarginsF kInstructionsInsets{5, 0, 5, 0};
constexpr QRectF kAddressField{20, 276, 280, 31};
constexpr QRectF kAddress{29, 276, 270, 31};
constexpr QRectF kSampleAddress{51, 38, 300, 20};
/// From the middle of the address label's lower edge to the middle of the sample picture.
constexpr QPointF kSampleOffset{-3, 90};
constexpr double kSmallestAddressFont = 10;

std::shared_ptr<ui::Label> addAddressLabel(ui::View& parent, const QRectF& frame, double fontSize) {
    auto label = parent.add<ui::Label>(frame);
    label->setFont(ui::font(fontSize));
    label->setTextColor(Qt::black);
    label->setMinimumScale(std::min(1.0, kSmallestAddressFont / fontSize));
    return label;
}

void addFittedPicture(ui::View& parent, const QRectF& frame, const QString& name) {
    parent.add<ui::ImageView>(frame, rvImageNamed(name))->setContentMode(ui::ContentMode::AspectFit);
}

}  // namespace

RVWifiCopyVC::RVWifiCopyVC()
    : library_(std::make_shared<transfer::ServedLibrary>()), httpServer_(std::make_shared<HTTPServer>()) {
    setPreferredSize(kSize);
    base::notifications().addObserver(this, ui::kWillEnterForeground, [this] {
        if (onShow_)
            startServer();
    });
    base::notifications().addObserver(this, ui::kDidEnterBackground, [this] {
        if (onShow_)
            stopServer();
    });
}

RVWifiCopyVC::~RVWifiCopyVC() {
    if (onShow_)
        device::setIdleTimerDisabled(false);
}

void RVWifiCopyVC::viewDidLoad() {
    buildContent();
    buildNavigationItem();

    httpServer_->setType("_http._tcp.");
    httpServer_->setPort(kPort);
    httpServer_->setName("Quillmere");
    httpServer_->setupBuiltInDocroot();
    httpServer_->setFileResourceDelegate(library_);
}

void RVWifiCopyVC::buildContent() {
    ui::View& root = *view();
    root.setClipsToBounds(true);
    root.add<ui::ImageView>(root.bounds(), rvImageNamed("landscape.png"))->setAutoresizing(ui::kFlexibleSize);

    const auto headline = root.add<ui::Label>(kHeadline, localized("Copy files to your PC or Pad"));
    headline->setFont(ui::boldFont(17));
    headline->setNumberOfLines(0);
    headline->setAlignment(Qt::AlignHCenter);
    headline->setFrameSize({kHeadline.width(), headline->sizeThatFits({kHeadline.width(), kSize.height()}).height()});
    headline->setCenter(kHeadline.center());

    addFittedPicture(root, kPicture, "WifiPic.png");

    const auto instructions = root.add<ui::Label>(
        kInstructions - kInstructionsInsets,
        localized("Please ensure that your phone and PC are in the same Wi-Fi network, open a browser on your PC and "
                  "access the following URL address:"));
    instructions->setFont(ui::font(16));
    instructions->setNumberOfLines(0);

    addFittedPicture(root, kAddressField, "IpBG.png");
    urlLabel_ = addAddressLabel(root, kAddress, 17);

    const auto sample = root.add<ui::ImageView>(rvImageNamed("wifiSample.png"));
    sample->setCenter(QPointF(kAddress.center().x(), kAddress.bottom()) + kSampleOffset);
    urlSampleLabel_ = addAddressLabel(*sample, kSampleAddress, 8);
}

void RVWifiCopyVC::buildNavigationItem() {
    const auto title = std::make_shared<ui::Label>(QRectF(0, 0, 200, 44), localized("Wi-Fi Copy"));
    title->setFont(ui::boldFont(20));
    title->setAlignment(Qt::AlignHCenter);
    navigationItem().setTitleView(title);
    navigationItem().setLeftItem(controls::makeSquareButton(localized("Gallery"), this, [this] { backTapped(); }));
    if (const auto* container = navigationController())
        container->navigationBar().setBackgroundImage(rvImageNamed("navigationBar.png"));
}

void RVWifiCopyVC::viewWillAppear(bool) {
    onShow_ = true;
    device::setIdleTimerDisabled(true);
    startServer();
}

void RVWifiCopyVC::viewWillDisappear(bool) {
    onShow_ = false;
    device::setIdleTimerDisabled(false);
    stopServer();
}

void RVWifiCopyVC::startServer() {
    QString error;
    const bool listens = httpServer_->start(error);
    if (!listens)
        base::logWarning("Error starting HTTP Server: %@", error);

    if (const QString host = httpServer_->hostName(); listens && !host.isEmpty()) {
        showAddress(base::format("http://%@:%d", host, httpServer_->port()));
    } else {
        showAddress({});
        ui::showAlert(localized("Tip"), localized("Oops… can not connect to the server. Wait a second and try again."),
                      localized("OK"));
    }
    httpServer_->cleanTempFile();
}

void RVWifiCopyVC::stopServer() {
    httpServer_->stop();
    base::logInfo("stop successfull");
    showAddress({});
}

void RVWifiCopyVC::showAddress(const QString& address) {
    urlLabel_->setText(address);
    urlSampleLabel_->setText(address);
}

void RVWifiCopyVC::backTapped() {
    if (!library_->fileResource() || !library_->fileResource()->isPacking())
        return back();
    constexpr int kYes = 1;
    ui::showAlert("Warn", "Media are packing, are you sure to give up?", "NO", {"YES"}, this, [this](int button) {
        if (button == kYes)
            back();
    });
}

void RVWifiCopyVC::back() {
    if (const auto& resource = library_->fileResource())
        resource->setIsWifiCopyVCExist(false);
    delegate_.notify(&RVWifiCopyVCDelegate::willDismissViewController, *this);
}
