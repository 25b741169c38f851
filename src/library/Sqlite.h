#pragma once

#include <QVariant>

#include <memory>
#include <optional>

struct sqlite3;

namespace library {

/// One SQLite connection, for one thread at a time. Values are always bound, never written into a statement.
class Connection {
public:
    using Rows = QList<QVariantList>;

    /// Creates a missing file. Null, and logged, when it cannot be opened. What a commit reports as committed lasts
    /// through a power cut, except on a connection that has found the file damaged at once.
    static std::unique_ptr<Connection> open(const QString& path);

    /// Runs one statement with a value for each "?". Empty, and logged, on failure.
    std::optional<Rows> run(const QString& statement, const QVariantList& values = {});
    /// The first column of the first row; invalid when there is none.
    QVariant value(const QString& statement, const QVariantList& values = {});

    qint64 lastInsertedID() const;
    bool isInTransaction() const;
    /// Whether a statement has found the file to be corrupt.
    bool isDamaged() const { return damaged_; }

private:
    struct Close {
        void operator()(sqlite3* handle) const;
    };

    std::unique_ptr<sqlite3, Close> handle_;
    bool damaged_ = false;
};

/// Undoes what was done during its life unless it is committed. Transactions nest.
class Transaction {
public:
    explicit Transaction(Connection& connection);
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;
    ~Transaction();

    [[nodiscard]] bool commit();

private:
    Connection& connection_;
    bool outermost_;
    bool committed_ = false;
};

}  // namespace library
