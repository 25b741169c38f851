#include "sharekit/networks/Networks.h"

#include "sharekit/networks/RVKFacebookSharer.h"
#include "sharekit/networks/RVKFlickrSharer.h"
#include "sharekit/networks/RVKKaiXinSharer.h"
#include "sharekit/networks/RVKKanboxSharer.h"
#include "sharekit/networks/RVKQQZoneSharer.h"
#include "sharekit/networks/RVKRenRenSharer.h"
#include "sharekit/networks/RVKSinaSharer.h"
#include "sharekit/networks/RVKTXSharer.h"
#include "sharekit/networks/RVKTumblrSharer.h"
#include "sharekit/networks/RVKTwitterSharer.h"
#include "sharekit/networks/RVKYouKuSharer.h"
#include "sharekit/networks/RVKYouTubeSharer.h"

namespace sharekit {
namespace {

struct Network {
    const NetworkProfile& (*profile)();
    std::shared_ptr<RVKSharer> (*make)();
};

template <typename Sharer>
constexpr Network kNetwork{&Sharer::profile, []() -> std::shared_ptr<RVKSharer> { return std::make_shared<Sharer>(); }};

constexpr Network kNetworks[] = {
    kNetwork<RVKFlickrSharer>, kNetwork<RVKTumblrSharer>, kNetwork<RVKTwitterSharer>, kNetwork<RVKFacebookSharer>,
    kNetwork<RVKKaiXinSharer>, kNetwork<RVKKanboxSharer>, kNetwork<RVKQQZoneSharer>,  kNetwork<RVKRenRenSharer>,
    kNetwork<RVKSinaSharer>,   kNetwork<RVKTXSharer>,     kNetwork<RVKYouKuSharer>,   kNetwork<RVKYouTubeSharer>,
};

template <typename Value>
std::shared_ptr<RVKSharer> makeBy(Value NetworkProfile::*field, const Value& wanted) {
    for (const Network& network : kNetworks) {
        if (network.profile().*field == wanted)
            return network.make();
    }
    return nullptr;
}

}  // namespace

std::shared_ptr<RVKSharer> makeSharer(const QString& className) {
    return makeBy(&NetworkProfile::className, className);
}

std::shared_ptr<RVKSharer> makeSharer(SharerType type) {
    return makeBy(&NetworkProfile::type, type);
}

}  // namespace sharekit
