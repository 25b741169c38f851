#include "support/Exiftool.h"

#include "support/Process.h"

namespace test {

namespace {

QString warningsOf(const QString& path, const QByteArray& input = {}) {
    const ProcessResult result = run("exiftool", {"-validate", "-warning", "-a", "-s", path}, input);
    if (result.status != 0)
        return "exiftool failed: " + QString(result.errors);
    QStringList warnings;
    for (const QString& line : QString(result.output).split('\n', Qt::SkipEmptyParts)) {
        if (!line.startsWith("Validate"))
            warnings.append(line.simplified());
    }
    return warnings.join('\n');
}

}  // namespace

QString validationWarnings(const QString& path) {
    return warningsOf(path);
}

QString validationWarningsOfData(const QByteArray& picture) {
    return warningsOf("-", picture);
}

}  // namespace test
