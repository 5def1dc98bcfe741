#include "exports/sus/SusExport.h"

#include "exports/sus/uExportacaoSus.h"
#include "session/Configuration.h"
#include "session/Uconecta.h"

namespace kq {

bool SusExport::ExportaSus(int CD_INTERNA)
{
    return Configuration::CompanyFlag("FL_EXPORTA_SUS") &&
           TExportacaoSUS(DataModule().SQLCnPrincipal, DataModule().sqlConSUS, CD_INTERNA).Gravar();
}

} // namespace kq
