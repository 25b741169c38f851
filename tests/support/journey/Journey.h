#pragma once

#include "app/Scenes.h"
#include "platform/ui/ViewController.h"
#include "support/Movies.h"
#include "support/ui/UiTest.h"

namespace test {

/// The whole application, on the manual clock, with a person in front of it. A test first prepares the library, the
/// settings and the device file, and then calls launch().
class Journey : public testing::Test, public Person {
protected:
    ~Journey() override;

    /// Starts the application with the settings as they are in memory, and waits for its first screen to appear.
    void launch(frame::SceneSwitcher::Factories scenes = app::scenes());
    /// As closing the window does. It can be launched again, though the shared instances live on.
    void quit();

    /// Where the transfer server listens. Its port is fixed, so each process has a loopback address of its own.
    static QString networkAddress();

    RVSceneTag scene() const;
    /// Switches as the screen on show would, and waits for the transition.
    void goTo(RVSceneTag scene, const SceneInfo& info = {});
    /// The screen that the person is working with, inside whatever container; null when it is of another kind.
    template <typename T>
    T* screen() const {
        const ui::ViewController* front = window().frontViewController();
        return front ? dynamic_cast<T*>(&front->activeController()) : nullptr;
    }

    /// Each adds a file and its record to the media library. Successive photos show different sample photographs.
    std::shared_ptr<RVAPVInfo> addPhoto(QSize size = {640, 480});
    std::shared_ptr<RVAPVInfo> addVideo(const MovieRecipe& recipe = {});
    /// Writes the next such photograph as a JPEG, for the device's photo library or an upload. Returns the path.
    QString writePhoto(const QString& path, QSize size = {640, 480});

private:
    int photosWritten_ = 0;
};

}  // namespace test
