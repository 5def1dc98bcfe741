/*
 * Runs the signing program from the build folder; a failed start, a timeout, a crash or a non-zero
 * exit code becomes an exception with its error output.
 */
#include "support/Signing.h"

#include "platform/core/Errors.h"
#include "support/Sandbox.h"

#include <QProcess>
#include <QRegularExpression>

namespace kq::test {

QString VendorTool(const QStringList& arguments)
{
    QProcess tool;
    tool.start(BuildPath("tools/kqassinatura"), arguments);
    const bool ran = tool.waitForFinished() && tool.exitStatus() == QProcess::NormalExit && tool.exitCode() == 0;
    if (!ran)
        throw Exception("kqassinatura " + arguments.join(' ') + ": " + tool.readAllStandardError());
    return QString::fromUtf8(tool.readAllStandardOutput());
}

QString MakeVendorKeys(const QString& keyFile)
{
    // "ChavePublica=abc" yields "abc"; output without that entry yields an empty string.
    return QRegularExpression("ChavePublica=(\\S+)").match(VendorTool({"chaves", keyFile})).captured(1);
}

} // namespace kq::test
