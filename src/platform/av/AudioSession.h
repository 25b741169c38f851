#pragma once

namespace av {

/// How the application says that it uses sound. A desktop mixes every program's sound and has no silent switch, so
/// this is only kept, and setting it cannot fail. The volume and its keys are the device's. Main thread only.
struct AudioSession {
    enum class Category { Ambient, Playback };

    static AudioSession& instance() {
        static AudioSession session;
        return session;
    }

    Category category = Category::Ambient;
    bool mixesWithOthers = false;
    bool isActive = false;
};

}  // namespace av
