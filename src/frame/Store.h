#pragma once

#include <QString>

#include <optional>

/// The application's entry in the store, as the section [store] of services.ini gives it: `id`, `lookup` (the address
/// of the lookup service), `page` and `review`. In the last two, "%@" stands for the id.
namespace frame {

struct StoreRelease {
    QString version;
    QString releaseNotes;
};

/// Without a page, the application neither asks for a rating nor offers an update.
bool hasStorePage();
void openStorePage();
/// The store page serves where there is no review page.
void openStoreReviewPage();

/// Empty unless the service, the id and the page are all set.
QString storeLookupAddress();
/// The first result of the lookup service's reply.
std::optional<StoreRelease> parseStoreLookup(const QByteArray& reply);

}  // namespace frame
