#pragma once

#include <QString>

/// The installed version, and how it stands to the one that ran last.
class RVVersionNew {
public:
    enum class Status { Current, FirstInstall, Upgrade };

    /// With its build number: "1.0.0.1".
    static QString installedVersion();
    /// Without it, as the user sees it.
    static QString versionString();

    /// A return to an older version counts as an upgrade too.
    Status status() const;

    /// Whether the pending upgrade is to another major version, and so runs behind the home screen's overlay.
    bool longTimeUpdate() const;

    /// Records that the installed version has run.
    void storeCurrentVersion();
};
