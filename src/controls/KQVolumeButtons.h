#pragma once

#include "platform/base/Object.h"

class KQVolumeButtons;

class KQVolumeButtonsDelegate {
public:
    virtual void volumeUpButtonPressed(KQVolumeButtons& /*buttons*/) {}
    virtual void volumeDownButtonPressed(KQVolumeButtons& /*buttons*/) {}

protected:
    ~KQVolumeButtonsDelegate() = default;
};

/// Takes over the volume keys: a press is reported, and the volume is put back. It listens from its creation on. Of
/// several, the one that was made or fired last has the keys. Main thread.
class KQVolumeButtons : public base::Object {
public:
    KQVolumeButtons();
    ~KQVolumeButtons() override;

    void setDelegate(Weak<KQVolumeButtonsDelegate> delegate) { delegate_ = std::move(delegate); }
    /// The volume that every press is measured against and returns to.
    double launchVolume() const { return launchVolume_; }

    /// Listens and reports.
    void fire();
    /// Keeps holding the volume, but reports nothing.
    void invalidate() { reports_ = false; }
    /// Gives the keys back until the next fire().
    void disable();

private:
    void takeVolume();
    void giveVolumeBack();
    void startListening();
    void stopListening();
    void volumeDidChange(double volume);

    Weak<KQVolumeButtonsDelegate> delegate_;
    double userVolume_ = 0;
    double launchVolume_ = 0;
    bool armed_ = true;
    bool reports_ = true;
};
