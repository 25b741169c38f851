#include "library/Sqlite.h"

#include "platform/base/Log.h"

#include <sqlite3.h>

namespace library {
namespace {

constexpr int kBusyMilliseconds = 5000;

int bind(sqlite3_stmt* statement, int position, const QVariant& value) {
    switch (value.typeId()) {
    case QMetaType::UnknownType: return sqlite3_bind_null(statement, position);
    case QMetaType::Double: return sqlite3_bind_double(statement, position, value.toDouble());
    case QMetaType::QString: {
        const QByteArray text = value.toString().toUtf8();
        return sqlite3_bind_text(statement, position, text.constData(), int(text.size()), SQLITE_TRANSIENT);
    }
    case QMetaType::QByteArray: {
        const QByteArray bytes = value.toByteArray();
        return sqlite3_bind_blob(statement, position, bytes.constData(), int(bytes.size()), SQLITE_TRANSIENT);
    }
    default: return sqlite3_bind_int64(statement, position, value.toLongLong());
    }
}

QVariant column(sqlite3_stmt* statement, int index) {
    const auto bytes = [&] {
        const auto* data = static_cast<const char*>(sqlite3_column_blob(statement, index));
        return QByteArray(data, sqlite3_column_bytes(statement, index));
    };
    switch (sqlite3_column_type(statement, index)) {
    case SQLITE_INTEGER: return sqlite3_column_int64(statement, index);
    case SQLITE_FLOAT: return sqlite3_column_double(statement, index);
    case SQLITE_TEXT: return QString::fromUtf8(bytes());
    case SQLITE_BLOB: return bytes();
    default: return {};
    }
}

bool meansDamage(sqlite3* handle, int status) {
    // A garbled format number in the header has no status of its own.
    return status == SQLITE_CORRUPT || status == SQLITE_NOTADB ||
           std::string_view(sqlite3_errmsg(handle)) == "unsupported file format";
}

}  // namespace

void Connection::Close::operator()(sqlite3* handle) const {
    sqlite3_close(handle);
}

std::unique_ptr<Connection> Connection::open(const QString& path) {
    sqlite3* handle = nullptr;
    const int status =
        sqlite3_open_v2(qUtf8Printable(path), &handle, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    auto connection = std::make_unique<Connection>();
    connection->handle_.reset(handle);
    if (status != SQLITE_OK) {
        base::logWarning("Cannot open the media database %@: %@", path, sqlite3_errstr(status));
        return nullptr;
    }
    sqlite3_busy_timeout(handle, kBusyMilliseconds);
    // A commit ends by unlinking the journal. Unless its folder is synced after, a power cut can bring the journal
    // back, and the next open then rolls back a change that was reported as committed. The setting reads the file,
    // so a damaged one refuses it: that connection is only for telling the damage.
    if (!connection->run("PRAGMA synchronous = EXTRA") && !connection->isDamaged())
        return nullptr;
    return connection;
}

std::optional<Connection::Rows> Connection::run(const QString& statement, const QVariantList& values) {
    sqlite3_stmt* prepared = nullptr;
    int status = sqlite3_prepare_v2(handle_.get(), qUtf8Printable(statement), -1, &prepared, nullptr);
    const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> finalizer(prepared, sqlite3_finalize);
    for (int i = 0; status == SQLITE_OK && i < values.size(); ++i)
        status = bind(prepared, i + 1, values[i]);

    Rows rows;
    if (status == SQLITE_OK) {
        while ((status = sqlite3_step(prepared)) == SQLITE_ROW) {
            QVariantList& row = rows.emplaceBack();
            for (int i = 0; i < sqlite3_column_count(prepared); ++i)
                row.append(column(prepared, i));
        }
    }
    if (status == SQLITE_DONE)
        return rows;
    damaged_ = damaged_ || meansDamage(handle_.get(), status);
    base::logWarning("Media database: %@, in: %@", sqlite3_errmsg(handle_.get()), statement.simplified());
    return std::nullopt;
}

QVariant Connection::value(const QString& statement, const QVariantList& values) {
    return run(statement, values).value_or(Rows()).value(0).value(0);
}

qint64 Connection::lastInsertedID() const {
    return sqlite3_last_insert_rowid(handle_.get());
}

bool Connection::isInTransaction() const {
    return !sqlite3_get_autocommit(handle_.get());
}

Transaction::Transaction(Connection& connection) : connection_(connection), outermost_(!connection.isInTransaction()) {
    connection_.run("SAVEPOINT change");
}

Transaction::~Transaction() {
    // Some failures, such as a full disk, have already rolled everything back.
    if (committed_ || !connection_.isInTransaction())
        return;
    if (outermost_) {
        connection_.run("ROLLBACK");
    } else {
        connection_.run("ROLLBACK TO change");
        connection_.run("RELEASE change");
    }
}

bool Transaction::commit() {
    committed_ = connection_.run("RELEASE change").has_value();
    return committed_;
}

}  // namespace library
