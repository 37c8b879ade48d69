#include "App/Shell/MCommandLine.h"

#include <QCommandLineParser>
#include <QCoreApplication>

MCommandLine readCommandLine(const QStringList& arguments, const QString& programName, const QString& version)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QCoreApplication::translate("MCommandLine", "%1: worksheets of algebra questions.").arg(programName));
    const QCommandLineOption help = parser.addHelpOption();
    const QCommandLineOption versionOption = parser.addVersionOption();
    parser.addPositionalArgument(QStringLiteral("file"),
                                 QCoreApplication::translate("MCommandLine", "A worksheet to open."),
                                 QStringLiteral("[file]"));
    MCommandLine result;
    if (!parser.parse(arguments)) {
        result.run = false;
        result.exitCode = 1;
        result.output = parser.errorText() + QLatin1Char('\n') + parser.helpText();
        return result;
    }
    if (parser.isSet(help) || parser.isSet(QStringLiteral("help-all"))) {
        result.run = false;
        result.output = parser.helpText();
        return result;
    }
    if (parser.isSet(versionOption)) {
        result.run = false;
        result.output = programName + QLatin1Char(' ') + version + QLatin1Char('\n');
        return result;
    }
    result.files = parser.positionalArguments();
    return result;
}
