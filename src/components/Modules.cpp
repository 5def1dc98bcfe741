/*
 * Resolves a program file name to its module and a module to its description, both through the
 * ModulePrograms table, with a fallback for what it does not list.
 */
#include "components/Modules.h"

#include "components/internal/ModulePrograms.h"
#include "platform/core/Text.h"

#include <QFileInfo>

namespace kq {

TKQSystemas kqtGetSistemaEmExecucao(const QString& programFileName)
{
    // baseName() stops at the first dot, so "C:\kq\KQEstoque.1.exe" also gives "KQEstoque".
    const QString name = QFileInfo(QString(programFileName).replace('\\', '/')).baseName();
    for (const ModuleProgram& module : ModulePrograms)
        if (SameText(name, QString::fromLatin1(module.program.data(), qsizetype(module.program.size()))))
            return TKQSystemas(module.ordinal);
    return TKQSystemas::kqsDesconhecido;
}

QString GetDescricaoDoSistemaCorrente(TKQSystemas sistema)
{
    const ModuleProgram* module = ModuleProgramOf(int(sistema));
    return module ? QString::fromUtf8(module->description) : "Sistema Hospitalar";
}

} // namespace kq
