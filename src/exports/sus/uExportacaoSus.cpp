/*
 * Holds the doctor, patient and stay exports of one admission and runs them in that order. Assign
 * creates the parts, Gravar writes them, and Excluir deletes by the values that the loaded stay
 * holds.
 */
#include "exports/sus/uExportacaoSus.h"

#include "platform/ui/Application.h"

namespace kq {

TExportacaoSUS::TExportacaoSUS(TSQLConnection* conexao, TSQLConnection* conexaoSUS, int cdInternacao)
    : TBaseExportacaoSus(conexao, conexaoSUS, cdInternacao)
{
    Assign(cdInternacao);
}

void TExportacaoSUS::Assign(int cdInternacao)
{
    auto doctor = std::make_unique<TExportaMedico>(sqlConnection(), susConnection(), cdInternacao);
    auto patient = std::make_unique<TExportaCliente>(sqlConnection(), susConnection(), cdInternacao);
    // The stay can go straight into its member because its construction is the last step that can
    // throw. The other two wait in locals until then, so the members never mix two admissions.
    stay_ = std::make_unique<TExportaInternamento>(sqlConnection(), susConnection(), cdInternacao);
    doctor_ = std::move(doctor);
    patient_ = std::move(patient);
}

bool TExportacaoSUS::Gravar()
{
    // Nothing of the admission is written when one of its parts is refused.
    if (doctor_->refused() || patient_->refused() || stay_->refused())
        return false;
    patient_->ReportDefaults();
    Application::ProcessMessages();
    bool written = doctor_->Gravar();
    Application::ProcessMessages();
    // Unlike &&, &= still runs the right side when written is already false.
    written &= patient_->Gravar();
    Application::ProcessMessages();
    written &= stay_->Gravar();
    Application::ProcessMessages();
    return written;
}

bool TExportacaoSUS::Excluir()
{
    return pumping([this] {
        // The stay's number is not used, so every export of the same stay is deleted together.
        return ExecQuerySUS(
            "DELETE FROM INTERNACOES WHERE REGISTRO = ? AND DATA_DA_INTERNACAO = ? AND DATA_DA_ALTA = ?",
            {stay_->REGISTRO(), stay_->DATA_DA_INTERNACAO(), stay_->DATA_DA_ALTA()});
    });
}

} // namespace kq
