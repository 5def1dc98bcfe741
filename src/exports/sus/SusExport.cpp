/*
 * Exports one admission when the company's flag is on; constructing TExportacaoSUS already reads
 * all the data, so a missing record throws before Gravar can write.
 */
#include "exports/sus/SusExport.h"

#include "exports/sus/uExportacaoSus.h"
#include "platform/ui/Application.h"
#include "session/Configuration.h"
#include "session/Uconecta.h"

namespace kq {

bool SusExport::ExportaSus(int CD_INTERNA)
{
    if (!Configuration::CompanyFlag("FL_EXPORTA_SUS"))
        return false;
    TExportacaoSUS exportacao(DataModule().SQLCnPrincipal, DataModule().sqlConSUS, CD_INTERNA);
    Application::ProcessMessages();
    const bool written = exportacao.Gravar();
    Application::ProcessMessages();
    return written;
}

} // namespace kq
