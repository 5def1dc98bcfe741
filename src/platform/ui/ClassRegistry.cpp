#include "platform/ui/ClassRegistry.h"

#include "platform/core/Errors.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"

#include <QMap>

namespace kq {
namespace {

QMap<QString, ClassRegistry::Factory>& factories()
{
    static QMap<QString, ClassRegistry::Factory> registered;
    return registered;
}

} // namespace

ClassRegistry::Entry::Entry(const QString& className, Factory factory) : className_(className)
{
    factories().insert(className, std::move(factory));
}

ClassRegistry::Entry::~Entry()
{
    factories().remove(className_);
}

ClassRegistry::Factory ClassRegistry::GetClass(const QString& className)
{
    for (const QString& name : ClassNames())
        if (SameText(name, className))
            return factories().value(name);
    return {};
}

QStringList ClassRegistry::ClassNames()
{
    return factories().keys();
}

std::unique_ptr<QLibrary> LoadPackage(const QString& fileName, QLibrary::LoadHints hints)
{
    auto package = std::make_unique<QLibrary>(fileName);
    package->setLoadHints(hints);
    if (!package->load())
        throw Exception(Format("Não foi possível carregar o pacote %s:\r\n%s", fileName, package->errorString()));
    return package;
}

} // namespace kq
