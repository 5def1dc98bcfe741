#include "platform/system/Program.h"

#include <QCoreApplication>
#include <QDir>

namespace kq {
namespace {
QString replacement;
}

QString Program::ExeName()
{
    return replacement.isEmpty() ? QCoreApplication::applicationFilePath() : replacement;
}

void Program::setExeName(const QString& path)
{
    replacement = path;
}

QString Program::fileBeside(const QString& name)
{
    return QFileInfo(ExeName()).absoluteDir().filePath(name);
}

QString Program::withExtension(const QString& ending)
{
    return fileBeside(QFileInfo(ExeName()).completeBaseName() + ending);
}

} // namespace kq
