#include "controls/RVSwitch.h"
#include "controls/RVURLScrollView.h"
#include "platform/base/Files.h"
#include "platform/base/NotificationCenter.h"
#include "support/Paths.h"
#include "support/SettingsFiles.h"
#include "support/ui/UiTest.h"

#include <QDir>

namespace {

using Switch = test::UiTest;
using PromotionStrip = test::UiTest;

TEST_F(Switch, TogglesOnATapAnywhereInItsRowAndFollowsADrag) {
    const auto control = stage().add<ui::View>(QRectF(0, 0, 300, 44))->add<RVSwitch>();
    std::vector<bool> heard;
    control->on(ui::Control::kValueChanged, control, [&] { heard.push_back(control->isOn()); });
    tap(QPointF(250, 20));
    longPress({60, 15});
    drag({60, 15}, {37, 15});
    drag({60, 15}, {35, 15});
    control->setOn(true);
    EXPECT_EQ(heard, (std::vector{true, true, true, false}));
}

TEST_F(PromotionStrip, ClosesGapsOpensItsLinksAndAnnouncesMail) {
    const QDir outbox(test::scratchPath("outbox"));
    test::setDeviceValue("handoffs", "outbox", outbox.path());
    const auto picture = [](const char* url) {
        return QVariantMap{{"Landscape", "AppIcon"}, {"Portrait", "MainBG"}, {"URLString", url}};
    };
    const auto strip = stage().add<RVURLScrollView>(
        QRectF(0, 0, 400, 100),
        QVariantMap{{"ImageViewSapcing", QVariantMap{{"LeftRightSpacing", 10}, {"MiddleSpacing", 5}}},
                    {"ImageViewSize", QVariantMap{{"UseSmartRatio", true}, {"HeightRatio", 0.8}}},
                    {"Pictures", QVariantList{picture("https://example.org/promo"), picture(""), picture("Mail")}}});
    int mails = 0;
    base::notifications().addObserver(strip, "URLImageMail", [&] { ++mails; });
    strip->removeUrlImgIndex(1);
    strip->useImageNameType("Portrait");
    EXPECT_EQ(strip->contentSize().width(), 185);
    EXPECT_EQ(findPicture("MainBG")->frame(), QRectF(95, 10, 80, 80));
    tap(QPointF(50, 50));
    drag({130, 50}, {300, 50});
    tap(QPointF(130, 50));
    EXPECT_EQ(mails, 1);
    wait();
    EXPECT_EQ(outbox.entryList(QDir::Files), QStringList("0001-link.txt"));
    EXPECT_EQ(base::readFile(outbox.filePath("0001-link.txt")), "https://example.org/promo");
}

}  // namespace
