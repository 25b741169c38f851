#pragma once

#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

namespace test {

/// Records, while it lives, what this process does to make its files last through a power cut: the syncs of files
/// and folders, and the names that files take by a rename or a link, in the order they happened on any thread. Paths
/// are as the kernel names them, with links in the folders above resolved. One at a time.
class DiskOrder {
public:
    DiskOrder();
    ~DiskOrder();
    DiskOrder(const DiskOrder&) = delete;
    DiskOrder& operator=(const DiskOrder&) = delete;

    /// Whether the file that last took the name `path` had its data synced before it took it, under any earlier
    /// name it had, and its folder synced after, as a power cut then leaves it whole under that name.
    [[nodiscard]] testing::AssertionResult landedLasting(const QString& path) const;

    /// What happened, one line each: "sync data PATH", "sync PATH" or "name FROM -> TO".
    [[nodiscard]] QStringList events() const;
};

}  // namespace test
