#pragma once

#include <QString>

#include <memory>
#include <vector>

/// A way to order the library's items and to divide them into groups.
class RVGroupStrategy {
public:
    struct Group {
        QString title;
        int start = 0;
        int count = 0;
    };

    /// Null for a name that is no strategy's.
    static std::unique_ptr<RVGroupStrategy> named(const QString& className);
    virtual ~RVGroupStrategy() = default;

    /// Puts the item ids, which come oldest first, into the order in which they are shown.
    virtual void arrange(std::vector<int>& itemIDs) = 0;
    /// The groups of that many arranged items.
    virtual std::vector<Group> groups(int itemCount) const = 0;
};

/// All items in one untitled group, oldest first.
class RVDefaultGroupStrategy final : public RVGroupStrategy {
public:
    static inline const QString kName = QStringLiteral("RVDefaultGroupStrategy");

    void arrange(std::vector<int>&) override {}
    std::vector<Group> groups(int itemCount) const override { return {{.count = itemCount}}; }
};

inline std::unique_ptr<RVGroupStrategy> RVGroupStrategy::named(const QString& className) {
    return className == RVDefaultGroupStrategy::kName ? std::make_unique<RVDefaultGroupStrategy>() : nullptr;
}
