#pragma once

#include "platform/ui/Host.h"
#include "support/journey/Journey.h"
#include "support/share/StandIn.h"

class RVKSharer;
namespace sharekit {
enum class SharerType;
}

namespace test {

class ShareJourney : public Journey {
protected:
    /// Launches the application on a blank screen that shares these records, and opens its chooser.
    void launchAndShare(const std::vector<std::shared_ptr<RVAPVInfo>>& records);
    void openChooser();
    /// By the name of its icon: "Mail", "Album", ...
    void tapTarget(const QString& name);
    void tapPicture(const QString& name);

    /// Makes every other application present.
    void useOutbox();
    /// The newest delivery whose name ends so; empty when there is none.
    QByteArray delivered(const QString& suffix) const;

    /// On the accounts screen, the button of that network's row with that title.
    void tapButtonOf(const QString& network, const QString& title = "Add");

    std::shared_ptr<RVKSharer> addOneTapAccount(StandIn& standIn, sharekit::SharerType network);
    /// The colour of the link by which a login page is accepted.
    static constexpr QColor kAllow{0xFF, 0xB0, 0x2E};
    /// Has a login page opened in a desktop window, and clicks its link of that colour as soon as it shows.
    void answerLoginPage(const std::function<void()>& open, QColor color);
    [[nodiscard]] bool loginEnds(const std::function<bool()>& ended);
    /// Waits for the network, with the clock standing still.
    [[nodiscard]] bool comesToSee(const QString& text);

    /// What the blank screen was asked to do itself: "composer", "album" or "cancel".
    QStringList screenActions;

private:
    std::function<void()> showChooser_;
    std::optional<ui::Host> host_;
};

}  // namespace test
