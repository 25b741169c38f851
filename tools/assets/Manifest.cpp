#include "assets/Manifest.h"

#include <QFile>
#include <QRegularExpression>

namespace art {
namespace {

struct Statement {
    QString text;
    int line = 0;
};

struct Definition {
    QStringList parameters;
    QString body;
};

/// The lines without comments; an indented line continues the one before it.
std::vector<Statement> statementsOf(const QString& source) {
    static const QRegularExpression comment(R"((^|\s)#(\s.*)?$)");
    std::vector<Statement> statements;
    int number = 0;
    for (QString line : source.split('\n')) {
        ++number;
        if (line.remove(comment).trimmed().isEmpty())
            continue;
        if (line.front().isSpace() && !statements.empty())
            statements.back().text += ' ' + line.trimmed();
        else
            statements.push_back({line.trimmed(), number});
    }
    return statements;
}

QStringList argumentsOf(const QString& list) {
    return list.isEmpty() ? QStringList() : list.split(", ");
}

QString instantiate(const QString& name, const Definition& definition, const QStringList& arguments) {
    if (arguments.size() != definition.parameters.size())
        throw Error(name + " takes (" + definition.parameters.join(", ") + ')');
    QString body = definition.body;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString pattern = QString(R"(\$(%1\b|\{%1\}))").arg(definition.parameters[i]);
        body.replace(QRegularExpression(pattern), arguments[i].trimmed());
    }
    return body;
}

/// Replaces each use of a definition. Their bodies were treated so when they were read, so one pass is enough.
QString applyDefinitions(const QString& text, const QMap<QString, Definition>& definitions) {
    static const QRegularExpression use(R"((\w+)\(([^()]*)\))");
    QString result;
    qsizetype copied = 0;
    for (const auto& match : use.globalMatch(text)) {
        if (const auto found = definitions.find(match.captured(1)); found != definitions.end()) {
            result += text.mid(copied, match.capturedStart() - copied);
            result += instantiate(found.key(), *found, argumentsOf(match.captured(2)));
            copied = match.capturedEnd();
        }
    }
    return result + text.mid(copied);
}

/// "a|b", or "1..3"; "01..12" keeps its zeros.
QStringList alternativesOf(const QString& group) {
    static const QRegularExpression range(R"(^(\d+)\.\.(\d+)$)");
    const auto match = range.match(group);
    if (!match.hasMatch())
        return group.split('|');
    QStringList numbers;
    for (int n = match.captured(1).toInt(); n <= match.captured(2).toInt(); ++n)
        numbers.append(QString::number(n).rightJustified(match.capturedLength(1), '0'));
    return numbers;
}

/// One text for each alternative. All the groups of a text move in step.
QStringList variantsOf(const QString& text, const QRegularExpression& group) {
    QStringList variants;
    qsizetype copied = 0;
    for (const auto& match : group.globalMatch(text)) {
        const QStringList alternatives = alternativesOf(match.captured(1));
        if (variants.isEmpty())
            variants.resize(alternatives.size());
        if (alternatives.size() != variants.size())
            throw Error(QString("%1 should have %2 alternatives").arg(match.captured()).arg(variants.size()));
        for (qsizetype i = 0; i < variants.size(); ++i)
            variants[i] += text.mid(copied, match.capturedStart() - copied) + alternatives[i];
        copied = match.capturedEnd();
    }
    if (variants.isEmpty())
        return {text};
    for (QString& variant : variants)
        variant += text.mid(copied);
    return variants;
}

Picture parsePicture(const QString& text, const QString& origin) {
    static const QRegularExpression token(R"((?:[^\s"]|"[^"]*")+)");
    QList<QStringList> steps(1);
    for (const auto& match : token.globalMatch(text)) {
        if (match.captured() == (steps.size() == 1 ? "=" : "+"))
            steps.emplaceBack();
        else
            steps.back().append(match.captured());
    }
    if (steps.size() == 1)
        throw Error("expected NAME SIZE = LAYER + LAYER ...");

    const Layer head(steps.takeFirst());
    Picture picture{.name = QString(head.recipe()).remove('"'),
                    .size = parseSize(head.word()),
                    .scale = int(head.number("scale", 2)),
                    .origin = origin};
    if (!head.unused().isEmpty() || picture.size.isEmpty() || picture.scale < 1 || picture.scale > 2)
        throw Error("expected NAME SIZE, and perhaps scale=1, before the \"=\"");
    if (!picture.name.endsWith(".png", Qt::CaseInsensitive) && !picture.name.endsWith(".jpg", Qt::CaseInsensitive))
        picture.name += ".png";
    for (const QStringList& step : steps) {
        if (!step.isEmpty())
            picture.layers.emplace_back(step);
    }
    return picture;
}

}  // namespace

QString Picture::fileName() const {
    return scale == 1 || name.contains("@2x") ? name : QString(name).insert(name.lastIndexOf('.'), "@2x");
}

std::vector<Picture> readManifest(const QString& path) {
    static const QRegularExpression define(R"(^define (\w+)\(([^()]*)\)\s+(.*)$)");
    static const QRegularExpression brackets(R"(\[([^\[\]]*)\])");
    static const QRegularExpression braces(R"(\{([^{}]*)\})");
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw Error(path + ": " + file.errorString());

    QMap<QString, Definition> definitions;
    std::vector<Picture> pictures;
    for (const auto& [text, line] : statementsOf(QString::fromUtf8(file.readAll()))) {
        const QString origin = path + ':' + QString::number(line);
        try {
            if (const auto match = define.match(text); match.hasMatch()) {
                definitions[match.captured(1)] = {argumentsOf(match.captured(2)),
                                                  applyDefinitions(match.captured(3), definitions)};
                continue;
            }
            for (const QString& outer : variantsOf(applyDefinitions(text, definitions), brackets)) {
                for (const QString& variant : variantsOf(outer, braces))
                    pictures.push_back(parsePicture(variant, origin));
            }
        } catch (const Error& error) {
            throw Error(origin + ": " + error.what());
        }
    }
    return pictures;
}

}  // namespace art
