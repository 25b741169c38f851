#pragma once

#include "common/RVAccurateLocation.h"
#include "platform/ui/Button.h"
#include "screens/share/composer/Message.h"

namespace share {

/// The switch that attaches the device's position to a share, with the address or the progress beside it.
class PositionRow : public ui::PassThroughView, public RVAccurateLocationDelegate {
public:
    static constexpr double kHeight = 53;

    explicit PositionRow(const QRectF& frame);

    /// Only once the address has been found, and until the user switches it off.
    std::optional<Position> position() const;

private:
    enum class State { Off, Locating, Found, Failed };

    void didBegginLoaction() override;
    void didUpdateLocation(const device::Location& location) override;
    void didGetAddress(const QString& address) override;
    void didFailToGetAddress() override { gpsInfoError(); }
    void didFailToLocateUser() override { gpsInfoError(); }

    void gpsButtonClicked();
    void gpsInfoError();
    void stopLocating(State outcome, const QString& text = {});
    void enter(State state, const QString& text);

    State state_ = State::Off;
    Position position_;
    base::Timer timeout_{this};
    std::shared_ptr<ui::Button> gpsButton_;
    std::shared_ptr<ui::Label> gpsInfoLabel_;
    std::shared_ptr<ui::Button> gpsDetailButton_;
};

}  // namespace share
