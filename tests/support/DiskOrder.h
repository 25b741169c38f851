#pragma once

#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

namespace test {

/// Records, while it lives, what this process does to make its files last through a power cut: the syncs of files
/// and folders, the folders it makes, the names that files take by a rename or a link and those that they lose by an
/// unlink, in the order they happened on any thread. Paths
/// are as the kernel names them, with links in the folders above resolved. One at a time.
class DiskOrder {
public:
    DiskOrder();
    ~DiskOrder();
    DiskOrder(const DiskOrder&) = delete;
    DiskOrder& operator=(const DiskOrder&) = delete;

    /// Whether the file that last took the name `path` had its data synced before it took it, under any earlier
    /// name it had, and its folder synced after, as a power cut then leaves it whole under that name; and whether each
    /// folder above it that was made meanwhile had its name synced in its own folder before that.
    [[nodiscard]] testing::AssertionResult landedLasting(const QString& path) const;

    /// Whether the last unlink of `path` had its folder synced after it, as a power cut then leaves the name gone.
    [[nodiscard]] testing::AssertionResult removedLasting(const QString& path) const;

    /// What happened, one line each: "sync data PATH", "sync PATH", "make PATH", "name FROM -> TO" or "unlink PATH".
    [[nodiscard]] QStringList events() const;
};

}  // namespace test
