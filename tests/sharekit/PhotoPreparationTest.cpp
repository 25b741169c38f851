#include "sharekit/PhotoPreparation.h"

#include "support/Exiftool.h"
#include "support/Movies.h"
#include "support/Paths.h"

#include <gtest/gtest.h>

using namespace sharekit;
using enum net::NetworkStatus;

TEST(PhotoPreparation, SizeFollowsShapeConnectionAndNetwork) {
    const struct {
        QSize photo;
        net::NetworkStatus connection;
        PhotoPlan plan;
        SharerType network = SharerType::Sina;
    } cases[] = {
        {{4000, 3000}, WiFi, {{1440, 1080}}},
        {{4000, 3000}, NotReachable, {{720, 540}}},
        {{1200, 800}, WiFi, {{1200, 800}}},
        {{1000, 3000}, WiFi, {{480, 1440}}},
        {{600, 2400}, WiFi, {{600, 2400}}},
        {{512, 2048}, MobileData, {{256, 1024}}},
        {{1000, 4000}, WiFi, {{500, 2000}}},
        {{1000, 4000}, MobileData, {{250, 1000}}},
        {{6000, 1000}, WiFi, {{1500, 250}}},
        {{1, 6000}, MobileData, {{1, 750}}},
        {{4000, 3000}, MobileData, {{4000, 3000}}, SharerType::Kanbox},
        {{40, 300}, WiFi, {{100, 750}, true}, SharerType::RenRen},
        {{300, 40}, WiFi, {{750, 100}}, SharerType::RenRen},
    };
    for (const auto& c : cases) {
        const PhotoPlan plan = planPhoto(c.photo, c.network, c.connection);
        EXPECT_EQ(plan.size, c.plan.size);
        EXPECT_EQ(plan.turned, c.plan.turned);
    }
}

TEST(PhotoPreparation, TheTopOfATallPhotoGoesToTheLeftForRenRen) {
    QImage tall(40, 300, QImage::Format_RGB32);
    tall.fill(Qt::blue);
    QImage(tall.bits(), 40, 100, QImage::Format_RGB32).fill(Qt::red);
    const QString path = test::scratchPath("tall.png");
    tall.save(path);

    const QByteArray jpeg = resizeImage(path, SharerType::RenRen, WiFi);
    EXPECT_EQ(test::validationWarningsOfData(jpeg).toStdString(), "");
    const QImage sent = QImage::fromData(jpeg, "JPEG");
    ASSERT_EQ(sent.size(), QSize(750, 100));
    EXPECT_TRUE(test::looksLike(sent.pixelColor(50, 50), Qt::red));
    EXPECT_TRUE(test::looksLike(sent.pixelColor(700, 50), Qt::blue));
}
