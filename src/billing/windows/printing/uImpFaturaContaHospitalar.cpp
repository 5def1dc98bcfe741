/*
 * Prints or previews a hospital bill, a lot's summaries or a list of billing problems. The methods
 * of TfrmModeloMdiChild create the form for a single operation and free it afterwards. An
 * operation on a bill or lot first stores the number and closes the tables, so that the queries
 * read the new number when the report opens them. While a report runs, it asks the answer methods
 * for values that its datasets lack, and its job is named from fields that the queries filled on
 * opening. The hospital's doctor, the insurer's settings and the hospital's data are fetched on
 * first use and then kept.
 */
#include "billing/windows/printing/uImpFaturaContaHospitalar.h"

#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/ui/Application.h"

#include <QScopeGuard>

namespace kq {

// Set by withBillPrinter for the length of one operation, and null again after it.
TfrmImpFaturaContaHospitalar* frmImpFaturaContaHospitalar = nullptr;

namespace {

using BillPrinter = TfrmImpFaturaContaHospitalar;

// Runs one operation on a new form. The guard frees the form and resets the global pointer even
// when the operation throws, and it does so before `running` ends, because locals are destroyed in
// reverse order.
void withBillPrinter(QWidget* owner, const std::function<void(BillPrinter&)>& operation)
{
    const Application::Operation running;
    const QPointer<BillPrinter> form = frmImpFaturaContaHospitalar = CreateForm<BillPrinter>(owner, -1);
    const auto freeing = qScopeGuard([&] {
        // Closing may already have destroyed the form. The QPointer is null in that case, so it is
        // not freed twice.
        if (form)
            form->Free();
        frmImpFaturaContaHospitalar = nullptr;
    });
    operation(*form);
}

// A name that is not in the list leaves the value alone, so an answer given earlier in the same
// handler survives.
void answerFrom(const QHash<QString, QString>& answers, const QString& name, QVariant& value)
{
    if (answers.contains(name))
        value = answers[name];
}

} // namespace

// The two methods differ only in the layouts they choose. The choice is a pointer to a member
// function, made before the form exists and called once it does.
void TfrmModeloMdiChild::FatVisualizaImprimeFaturaInt(int CD_FATURA, bool isGUIA_TISS, bool isImprimir)
{
    const auto operation =
        isGUIA_TISS ? &BillPrinter::ImprimeVisualizaTissInt : &BillPrinter::ImprimeVisualizaEspelhoInt;
    withBillPrinter(this, [&](BillPrinter& form) { (form.*operation)(CD_FATURA, isImprimir); });
}

void TfrmModeloMdiChild::FatVisualizaImprimeFaturaPA(int CD_FATURA, bool isGUIA_TISS, bool isImprimir)
{
    const auto operation = isGUIA_TISS ? &BillPrinter::ImprimeVisualizaTissPA : &BillPrinter::ImprimeVisualizaEspelhoPA;
    withBillPrinter(this, [&](BillPrinter& form) { (form.*operation)(CD_FATURA, isImprimir); });
}

void TfrmModeloMdiChild::FatVisualizaValidacaoFatura(const QString& Lista)
{
    withBillPrinter(this, [&](BillPrinter& form) { form.GeraVisualizaInconsistenciaFatura(Lista); });
}

TfrmImpFaturaContaHospitalar::TfrmImpFaturaContaHospitalar(QWidget* owner, int CD_RESTRICAO)
    : TfrmModeloRelatorio(owner, CD_RESTRICAO, "frmImpFaturaContaHospitalar")
{
    setCaption("frmImpFaturaContaHospitalar");
    setClientSize(370, 242);
    createQueries();
    createMemoryTables();
    createReports();
}

void TfrmImpFaturaContaHospitalar::FormCreate()
{
    TfrmModeloRelatorio::FormCreate();
    setFormStyle(fsNormal); // which CreateForm leaves hidden
}

void TfrmImpFaturaContaHospitalar::createReports()
{
    using Naming = std::function<void(TfrxReport&)>;
    // The name is put together when the report prints, not here, because the visit and the patient
    // are known only after the bill's query has opened.
    const auto afterBill = [this](const char* kind) -> Naming {
        return [this, kind](TfrxReport& report) { NomeiaReport(report, kind); };
    };
    // The pattern has to take the insurer's code, its name and the lot, in that order. For insurer
    // 12 called ABC and lot 345, the first one gives "RESUMO FECHAMENTO [Convenio: 12-ABC] [Lote:
    // 345]".
    const auto afterLot = [this](const char* pattern) -> Naming {
        return [this, pattern](TfrxReport& report) {
            report.ReportOptions.Name = Format(pattern, FCD_CONVENIO, FNM_CONVENIO, FCD_LOTE);
        };
    };
    // Binds the form to the given answer method, so the report can call it with just a name and a
    // value. A report added without a naming gets an empty OnPrintReport.
    const auto add = [this](const char* name, auto answer, const Naming& naming = {}) {
        auto* report = new TfrxReport(this, name);
        report->OnGetValue = std::bind_front(answer, this);
        report->OnPrintReport = naming;
        return report;
    };
    const auto mirror = &BillPrinter::answerMirror;
    const auto hospital = &BillPrinter::answerHospital;

    frxRptEspelhoInt = add("frxRptEspelhoInt", mirror, afterBill("ESPELHO"));
    frxRptEspelhoPA = add("frxRptEspelhoPA", mirror);
    frxRptTissGuiaConsulta = add("frxRptTissGuiaConsulta", hospital, afterBill("GUIA CONSULTA"));
    frxRptTissGuiaSPSADT = add("frxRptTissGuiaSPSADT", hospital, afterBill("GUIA SP-SADT"));
    frxRptTissSolicitacaoInternacao =
        add("frxRptTissSolicitacaoInternacao", hospital, afterBill("SOLICITACAO INTERNACAO"));
    frxRptTissResumoInternacao = add("frxRptTissResumoInternacao", hospital, afterBill("RESUMO INTERNACAO"));
    frxRptTissHonorarioIndividual = add("frxRptTissHonorarioIndividual", hospital, afterBill("HONORARIO INDIVIDUAL"));
    frxRptTissOutrasDespesas = add("frxRptTissOutrasDespesas", hospital, afterBill("OUTRAS DESPESAS"));
    frxRptResumoFechamento =
        add("frxRptResumoFechamento", hospital, afterLot("RESUMO FECHAMENTO [Convenio: %d-%s] [Lote: %d]"));
    frxRptResumoMedicos = add("frxRptResumoMedicos", hospital, afterLot("RESUMO MÉDICOS [Convenio: %d-%s] [Lote: %d]"));
    frxRptLotesProfissionais =
        add("frxRptLotesProfissionais", hospital, afterLot("ANALITICO MEDICOS [Convenio: %d-%s] [Lote: %d]"));
    frxRptResumoLaboratorio = add("frxRptResumoLaboratorio", &BillPrinter::getValueCabecalho);
    frxRptConsistenciaContaConvenios = add("frxRptConsistenciaContaConvenios", hospital);
}

// Answers in layers: the common header values, then the two computed ones, then the patient's
// details. Where a name occurs in more than one layer, the last answer stands.
void TfrmImpFaturaContaHospitalar::answerMirror(const QString& name, QVariant& value)
{
    getValueCabecalho(name, value);
    if (name == u"IS_CH_HONO") {
        value = pricesInCH() ? "1" : "0";
    } else if (name == u"IDADE") {
        const TDateTime birth = KQDsRelatorioPrincipal->FieldByName("DT_NASCIMENTO").AsDateTime();
        const TDateTime arrival = KQDsRelatorioPrincipal->FieldByName("DT_INTERNACAO").AsDateTime();
        // The age on the day of admission, not on the day of printing, so a later reprint shows
        // the same. Without either date it stays empty.
        value = birth.isEmpty() || arrival.isEmpty() ? QString() : GetIdadeDesc(birth, arrival);
    }
    answerFrom({{"NR_CPF_CLI", FInfoCliente.CPF_CLI},
                {"NR_DOC_CLIENTE", FInfoCliente.CGC},
                {"TP_DOC_CLIENTE", FInfoCliente.TIPODOC},
                {"NM_MAE_CLIENTE", FInfoCliente.MAE},
                {"NM_END_CLI", FInfoCliente.ENDERECO},
                {"NM_TP_LOGRADOURO", FInfoCliente.NM_TP_LOGRADOURO},
                {"NR_END_CLI", FInfoCliente.NUMERO},
                {"NM_BAIRRO_CLI", FInfoCliente.BAIRRO},
                {"NM_CIDADE_CLI", FInfoCliente.CIDADE},
                {"NM_RELATORIO", objectName().mid(3)}},
               name, value);
}

// The hospital's data is answered whatever the name, as it is kept after the first fetch. The
// lot's period is computed only when asked for, because it takes a query each time.
void TfrmImpFaturaContaHospitalar::answerHospital(const QString& name, QVariant& value)
{
    if (name == u"LOTE_COMPETENCIA")
        value = GetLoteCompetencia();

    const TInfoEmpresa& hospital = GetHospitalInfo();
    const QString cnpj = FormataCNPJ_CPF(hospital.Cgc, false);
    QString address =
        Format("%s, %s, %s, %s", hospital.Endereco, hospital.NrEndereco, hospital.Complemento, hospital.Bairro)
            .trimmed();
    // An empty district leaves the text ending in a comma: "Rua A, 10, Sala 2, " is trimmed to
    // "Rua A, 10, Sala 2," and loses its last character here.
    address.chop(address.endsWith(',') ? 1 : 0);
    answerFrom({{"NM_HOSPITAL", hospital.Fornecedor},
                {"CNPJ", Format("CNPJ: %s", cnpj)},
                {"H_CNPJ", cnpj},
                {"H_NOME", hospital.Fornecedor},
                {"H_CNES", hospital.CnesHospital},
                {"H_TP_LOGRADOURO", hospital.CdTpLogradouro},
                {"H_LOG_NUM_COM", address},
                {"H_MUNICIPIO", hospital.Cidade},
                {"H_UF", hospital.Estado},
                {"H_IBGE", hospital.Ibge},
                {"H_CEP", FormataCep(hospital.Cep)}},
               name, value);
}

/// The AMB tables "02" to "04" price in fee coefficients, which the mirror then shows.
bool TfrmImpFaturaContaHospitalar::pricesInCH()
{
    // Opening the bill does not set the insurer, so it is taken from the row here. This has to
    // come before GetConvInfo, which looks the insurer up by this field.
    if (FCD_CONVENIO == 0)
        FCD_CONVENIO = KQDsRelatorioPrincipal->FieldByName("CD_CONVENIO").AsInteger();
    const TConvenioInfo& insurer = GetConvInfo();
    // One of the three tables in that range is enough, whatever the other two are.
    return std::ranges::any_of(std::array{insurer.TipoTissSADT, insurer.TipoTissHonorarios, insurer.TipoTissOutros},
                               [](TFatTipoTabelaDominioTiss table) { return int(table) >= 2 && int(table) <= 4; });
}

// A preview shows the progress and offers the print dialog; direct printing does neither, so it
// runs without questions.
void TfrmImpFaturaContaHospitalar::output(TfrxReport* report, bool print)
{
    report->ShowProgress = report->PrintOptions.ShowDialog = !print;
    report->prepareAndOutput(print);
}

void TfrmImpFaturaContaHospitalar::outputAndClose(TfrxReport* report, bool print)
{
    output(report, print);
    Close();
}

void TfrmImpFaturaContaHospitalar::ImprimeVisualizaEspelhoInt(int _CD_FATURA, bool isIMPRIMIR)
{
    SetCD_FATURA(_CD_FATURA);
    outputAndClose(frxRptEspelhoInt, isIMPRIMIR);
}

void TfrmImpFaturaContaHospitalar::ImprimeVisualizaEspelhoPA(int _CD_FATURA, bool isIMPRIMIR)
{
    SetCD_FATURA(_CD_FATURA);
    outputAndClose(frxRptEspelhoPA, isIMPRIMIR);
}

// Does not use outputAndClose, because two reports are output before the form may close.
void TfrmImpFaturaContaHospitalar::ImprimeVisualizaTissInt(int _CD_FATURA, bool isIMPRIMIR)
{
    SetCD_FATURA(_CD_FATURA);
    ImprimeVisualizaResumoInternacaoTISS(isIMPRIMIR);
    Close();
}

void TfrmImpFaturaContaHospitalar::ImprimeVisualizaResumoInternacaoTISS(bool isIMPRIMIR)
{
    // The reports read these tables as they find them, so they have to be filled before the first
    // output. That needs the bill's number, which the caller has set by then.
    CarregaIdentificacaoEquipeProcExame();
    output(frxRptTissResumoInternacao, isIMPRIMIR);
    output(frxRptTissOutrasDespesas, isIMPRIMIR);
}

void TfrmImpFaturaContaHospitalar::GeraVisualizaResumoFechamento(int _CD_LOTE, bool isImprimir)
{
    SetCD_LOTE(_CD_LOTE);
    outputAndClose(frxRptResumoFechamento, isImprimir);
}

void TfrmImpFaturaContaHospitalar::GeraVisualizaResumoMedico(int _CD_LOTE, bool isImprimir)
{
    SetCD_LOTE(_CD_LOTE);
    frxRptResumoMedicos->ReportOptions.Name = "RESUMO DE MEDICOS - " + FNM_CONVENIO;
    outputAndClose(frxRptResumoMedicos, isImprimir);
}

void TfrmImpFaturaContaHospitalar::GeraVisualizaResumoLaboratorio(int _CD_LOTE, bool isImprimir)
{
    SetCD_LOTE(_CD_LOTE);
    frxRptResumoLaboratorio->ReportOptions.Name = "RESUMO LABORATORIAL - " + FNM_CONVENIO;
    outputAndClose(frxRptResumoLaboratorio, isImprimir);
}

void TfrmImpFaturaContaHospitalar::GeraVisualizaAnaliticoProfissional(int _CD_LOTE, bool isImprimir)
{
    SetCD_LOTE(_CD_LOTE);
    outputAndClose(frxRptLotesProfissionais, isImprimir);
}

void TfrmImpFaturaContaHospitalar::GeraVisualizaInconsistenciaFatura(const QString& Lista)
{
    // The checks end every line with a break, so a final break ends the last line rather than starting an empty one.
    QStringList lines = QString(Lista).replace("\r\n", "\n").split('\n');
    // split returns at least one part, so last() is valid even for an empty list, which ends up
    // with no rows at all.
    if (lines.last().isEmpty())
        lines.removeLast();
    cdsConsistenciaContaConvenios->CreateDataSet();
    // The values follow the order of ProblemColumns: no bill, no patient, just the message.
    for (const QString& line : lines)
        cdsConsistenciaContaConvenios->AppendRecord({QVariant(), QVariant(), line});
    // Appending leaves the cursor on the last row, so it is moved back to the first before the
    // report reads the table.
    cdsConsistenciaContaConvenios->First();
    outputAndClose(frxRptConsistenciaContaConvenios, false);
}

// Closing the tables makes the queries open again with the new number; one left open would still
// hold the rows of the previous bill.
void TfrmImpFaturaContaHospitalar::SetCD_FATURA(int CD_FATURA)
{
    FCD_FATURA = CD_FATURA;
    FecharTabelas();
}

// Same order as for a bill: the number first, then the closing, so that a reopened query finds the
// new lot.
void TfrmImpFaturaContaHospitalar::SetCD_LOTE(int CD_LOTE)
{
    FCD_LOTE = CD_LOTE;
    FecharTabelas();
}

// Visit 90 of patient 45 called ANA gives "90-45-ANA-[ESPELHO]". The three values come from the
// bill's main query, so it must have been opened.
void TfrmImpFaturaContaHospitalar::NomeiaReport(TfrxReport& Report, const QString& Tipo) const
{
    Report.ReportOptions.Name = Format("%d-%d-%s-[%s]", FCD_ATENDIMENTO, FCD_CLIENTE, FNM_CLIENTE, Tipo);
}

// 0 stands for "not looked up yet". Keeping the result saves a lookup for each procedure of the
// bill, and a result of 0 is simply looked up again.
int TfrmImpFaturaContaHospitalar::GetCD_MEDICO_HOSPITAL()
{
    if (FCD_MEDICO_HOSPITAL == 0)
        FCD_MEDICO_HOSPITAL = FatGetMedicoHospital();
    return FCD_MEDICO_HOSPITAL;
}

// Fetched while no valid insurer is held. FCD_CONVENIO has to be set before the first call, which
// pricesInCH sees to.
const TConvenioInfo& TfrmImpFaturaContaHospitalar::GetConvInfo()
{
    if (FConvInfo.CD_CONVENIO < 1)
        FConvInfo = GetConvenioInfo(FCD_CONVENIO);
    return FConvInfo;
}

// A blank name marks the data as not fetched yet. answerHospital comes here for each value a
// report asks for, so the data is kept.
const TInfoEmpresa& TfrmImpFaturaContaHospitalar::GetHospitalInfo()
{
    if (IsBlank(FHospitalInfo.Fornecedor))
        FHospitalInfo = GetEmpresaInfo();
    return FHospitalInfo;
}

// Lot 15 closed in May gives "15 - 05" followed by the four digits of the year. A lot without a
// closing date gives just "15 - ".
QString TfrmImpFaturaContaHospitalar::GetLoteCompetencia() const
{
    const Row lot = FirstRow("SELECT NR_LOTE, DT_FECHAMENTO FROM FAT_FECHAMENTO_LOTE WHERE ID = ?", {FCD_LOTE});
    const TDateTime closing = lot.dateTime("DT_FECHAMENTO");
    return Format("%s - %s", lot.text("NR_LOTE"), closing.isEmpty() ? QString() : FormatDateTime("mmyyyy", closing));
}

} // namespace kq
