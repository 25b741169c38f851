#pragma once

#include <QByteArray>
#include <QStringList>

namespace test {

struct ProcessResult {
    int status = -1;  ///< -1 when the program did not start, crashed or timed out.
    QByteArray output;
    QByteArray errors;
};

/// Runs a program to its end. Our own event loop keeps turning meanwhile, so the program may talk to this process.
ProcessResult run(const QString& program, const QStringList& arguments, const QByteArray& input = {});

/// Debian's own Python, which sees the packages of packages.txt whatever else is on the PATH.
inline const QString kPython = QStringLiteral("/usr/bin/python3");

}  // namespace test
