// One admission of the sample hospital from its bulletin to its receivable, and back.

#include "MenuEntries.h"

#include "billing/bills/BillChecks.h"
#include "billing/bills/BilledAttendances.h"
#include "billing/bills/Bills.h"
#include "billing/bills/Closing.h"
#include "billing/bills/Repricing.h"
#include "billing/insurers/Insurers.h"
#include "platform/core/Format.h"
#include "platform/system/Clock.h"
#include "platform/ui/Dialogs.h"
#include "session/Statements.h"

#include <QProgressBar>
#include <QStatusBar>

using namespace kq;

namespace host {
namespace {

// The round bills this one admission, and passes it together with "I" wherever a call asks for the
// kind of attendance.
constexpr int Admission = 3;
// Both closings name this payer, the one of the single bill in close() and the one of the whole
// lot in handOverLot().
constexpr int Payer = 11;
/// Of another insurer, whose first lot bears the number of the cooperative's, which went to finance already.
constexpr int OtherInsurer = 2;
constexpr int OtherBill = 5;

// The three bases are inherited privately, so their billing calls can be written here without a
// class name. The steps hand numbers on through members: openBulletin() sets bill_, close() sets
// lot_, handOverLot() sets otherLot_, and undo() needs all three.
class BillingRound : Bills, BilledAttendances, Closing {
public:
    // The status bar becomes the parent of progress_, but the round still owns it as a member.
    // When the round is destroyed, the Qt destructor takes the bar out of the status bar, so
    // nothing deletes it twice.
    explicit BillingRound(MainWindow& window) { window.StatusBar1->addPermanentWidget(&progress_); }

    /// False after a failure, which the user has seen.
    bool play()
    {
        // The later steps all work on bill_, which stays 0 if this one fails.
        if (!openBulletin())
            return false;
        repriceAndCheck();
        // The chain stops at the first step that fails, so undo() is reached only when both
        // closings exist and both lot numbers are known.
        return close() && handOverLot() && undo();
    }

    const QStringList& story() const { return story_; }

private:
    /// Or takes the one that an earlier round left open.
    bool openBulletin()
    {
        // A bulletin number of 0 means that the admission has none open, and only then is a new
        // one created, for the current month.
        if (FatGetCodBoletimFaturamento(Admission, "I") == 0 &&
            !FatNovoBoletim(Admission, insurer_.CD_CONVENIO, FormatDateTime("mm/yyyy", Today()), "I", Now()))
            return false;
        // FatNovoBoletim is used only for its success, so the number is looked up again. The same
        // line serves a bulletin that was there before.
        bill_ = FatGetCodBoletimFaturamento(Admission, "I");
        // Items go only into an empty bulletin. A round that takes over one left open with its
        // five items would otherwise post them a second time.
        if (FatNumeroTotalItens(bill_, {}) == 0 && !postItems())
            return false;
        story_ << Format("Boletim %d do internamento %d (%s), com %d itens.", bill_, Admission, insurer_.CONVENIO,
                         FatNumeroTotalItens(bill_, {}));
        return true;
    }

    /// Without prices, which repricing gives them.
    bool postItems() const
    {
        // The table codes come from the insurer's record, while item, quantity and professional
        // are fixed. The morphine row, for instance, posts item 3 of that insurer's
        // CD_TB_MEDICAMENTOS, quantity 4, professional 0.
        const struct {
            int table, item, quantity, professional;
        } items[] = {
            {insurer_.CD_TB_DIARIA, 3, 2, 0},       // intensive care
            {insurer_.CD_TB_TAXA, 4, 12, 0},        // oxygen
            {insurer_.CD_TB_MEDICAMENTOS, 3, 4, 0}, // morphine
            {insurer_.CD_TB_SADT, 2, 2, 1},         // electrocardiograms
            {insurer_.CD_TB_HONORARIOS, 2, 3, 2},   // the doctor's visits
        };
        // The first insert that fails ends the loop, and the false it gives ends the round in
        // openBulletin().
        return std::ranges::all_of(items, [this](const auto& posted) {
            return Statements::ExecQuery(
                "INSERT INTO FAT_FATURAMENTO_ITENS (CD_FATURAMENTO, CD_TABELA, CD_ITEM, QT_ITEM,"
                " CD_PROFISSIONAL) VALUES (?, ?, ?, ?, ?)",
                {bill_, posted.table, posted.item, posted.quantity, posted.professional});
        });
    }

    void repriceAndCheck()
    {
        // This has to come before the two reads below. Items are posted without a price, so the
        // total would lack them, and the check, which reports items whose total is null or not
        // above zero, could list them as findings.
        Repricing::FatRecalcularItensFaturaByFatura(bill_, &progress_);
        const Row bill = Statements::FirstRow("SELECT VL_TOTAL_FATURA FROM PP_FAT_IMP_FATURA_CONTA(?)", {bill_});
        // Findings are told in the story but do not stop the round. Trimming drops the line end
        // that closes the last finding, and an empty report means that there were none.
        const QString findings = BillChecks::FatCheckIconsistenciaFatura(Admission, "I").trimmed();
        story_ << Format("Itens recalculados: %m.", bill.real("VL_TOTAL_FATURA"));
        story_ << (findings.isEmpty() ? "Nenhuma inconsistência." : findings);
    }

    bool close()
    {
        lot_ = FatNovoLote(insurer_.CD_CONVENIO, insurer_.FL_CONV_LOTE_MESANO, insurer_.FL_CONV_LOTE_DIAMESANO);
        // The bill goes to finance in one call here, unlike the lot in handOverLot(), which takes
        // two calls and a run of statements.
        if (!FatFechamentoContaFinanceiro(insurer_.CD_CONVENIO, bill_, Payer, lot_, Today()))
            return false;
        // No status is passed, just the admission, so the call belongs after the closing here and
        // after its removal in undo().
        SetaStatusInternamento(Admission);
        // The receivable is reached through the control number of the lot, so it can be read only
        // after the closing has succeeded.
        const Row receivable =
            Statements::FirstRow("SELECT NR_DOCUMENTO, VL_RECEBIMENTO FROM FIN_RECEBIMENTO WHERE CD_FIN_CONTROL = ?",
                                 {fatGetControlByLote(lot_)});
        story_ << Format("Conta fechada no lote %s.", fatGetNrLote(lot_));
        story_ << Format("A receber: %s, %m.", receivable.text("NR_DOCUMENTO"), receivable.real("VL_RECEBIMENTO"));
        return true;
    }

    /// The whole lot, as the billing program hands it over: it runs the statements that it is given.
    bool handOverLot()
    {
        // A lot number of 0 means that no lot was created, and the bill is then not closed.
        otherLot_ = FatNovoLote(OtherInsurer);
        if (otherLot_ == 0 || !fatFechamentoConta(OtherInsurer, OtherBill, otherLot_, "C"))
            return false;
        // The statements come back as one text with "\r\n" between them and take effect only when
        // they are run below. An empty text counts as a failure.
        const QString statements = fatFechamentoLoteFinanceiro(otherLot_, Payer, Today());
        if (statements.isEmpty() || !Statements::ExecQuery(statements.split("\r\n"), 200))
            return false;
        const Row receivable =
            Statements::FirstRow("SELECT NR_DOCUMENTO, VL_RECEBIMENTO FROM FIN_RECEBIMENTO WHERE CD_FIN_CONTROL = ?",
                                 {fatGetControlByLote(otherLot_)});
        story_ << Format("Lote %s de %s entregue ao financeiro: %s, %m.", fatGetNrLote(otherLot_),
                         Insurers::GetConvenioInfo(OtherInsurer).CONVENIO, receivable.text("NR_DOCUMENTO"),
                         receivable.real("VL_RECEBIMENTO"));
        return true;
    }

    bool undo()
    {
        // Each bill is taken out of the lot that it was closed in, in the order of closing. If the
        // first removal fails, the second is not tried.
        if (!FatFechamentoContaExcluir(insurer_.CD_CONVENIO, bill_, lot_, &progress_) ||
            !FatFechamentoContaExcluir(OtherInsurer, OtherBill, otherLot_, &progress_))
            return false;
        SetaStatusInternamento(Admission);
        story_ << "Fechamentos desfeitos: as contas estão abertas e nada há a receber.";
        return true;
    }

    // Read once while the round is constructed, before play(), so all the steps work with the same
    // insurer record.
    const TConvenioInfo insurer_ = Insurers::GetConvenioInfo(FatGetCodConvenioAtendimento(Admission, "I"));
    QProgressBar progress_;
    QStringList story_;
    // This and the two lot numbers stay 0 until their step has run.
    int bill_ = 0;
    int lot_ = 0;
    int otherLot_ = 0;
};

void playBillingRound(MainWindow& window)
{
    if (!Dialogs::Confirm(Format("Faturar o internamento %d, como demonstração, e desfazer o fechamento?", Admission)))
        return;
    BillingRound round(window);
    // A false result needs no message here, since the user has already seen the failure. The story
    // appears only after a complete round.
    if (round.play())
        Dialogs::Information(round.story().join("\r\n"), "Do boletim ao contas a receber");
}

const MenuEntries entries{
    {.menu = Menu::Billing,
     .caption = "Do &boletim ao contas a receber",
     .unattended = true,
     .action = playBillingRound},
};

} // namespace
} // namespace host
