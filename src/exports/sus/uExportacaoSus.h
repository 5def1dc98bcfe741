#pragma once

#include "exports/sus/ExportaCliente.h"
#include "exports/sus/ExportaInternamento.h"
#include "exports/sus/ExportaMedico.h"

namespace kq {

/// The export of one admission to the SUS capture program: its doctor, its patient and the stay itself.
class TExportacaoSUS : public TBaseExportacaoSus {
public:
    TExportacaoSUS(TSQLConnection* conexao, TSQLConnection* conexaoSUS, int cdInternacao);

    /// Reads everything that will be written. When it throws, the admission assigned before stays whole.
    void Assign(int cdInternacao);
    /// Each of the three rows is committed by itself, and one that fails does not stop the next. True when all were.
    /// A doctor without a usable CRM or a patient without a usable record number is refused with a box, and then
    /// nothing is written; the boxes of the patient's defaults come only after those checks, before the first row.
    bool Gravar();
    /// Deletes the patient's stays with these two dates. True also when there was none.
    bool Excluir();

private:
    std::unique_ptr<TExportaMedico> doctor_;
    std::unique_ptr<TExportaCliente> patient_;
    std::unique_ptr<TExportaInternamento> stay_;
};

} // namespace kq
