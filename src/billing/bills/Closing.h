#pragma once

#include "billing/bills/Lots.h"

class QProgressBar;

namespace kq {

/// Closing bills into lots and handing them to finance. A closing is committed whole or not at all.
/// cdMovimento is the bill, cdCliente the payer; where a lot's key is given, cdConvenio is not used.
class Closing : public virtual Lots {
public:
    /// Confirms the bill and its items and puts it into the lot, which stays open. A lot below 1 is refused.
    static bool fatFechamentoConta(int cdConvenio, int cdMovimento, int cdLote, const QString& tpFechamento);
    static bool fatFechamentoConta(int CD_CONVENIO, int CD_MOVIMENTO, const QString& TP_FECHAMENTO,
                                   const QString& NR_LOTE);

    /// The same, and also closes the lot and creates the bill's receivable. A bill that went to finance already is
    /// refused in a box, and nothing is written.
    bool FatFechamentoContaFinanceiro(int cdConvenio, int cdMovimento, int cdCliente, int cdLote,
                                      TDateTime dtFechamentoLote);
    /// Today, into the insurer's next sequential lot.
    bool FatFechamentoContaFinanceiro(int CD_CONVENIO, int CD_MOVIMENTO, int CD_CLIENTE);

    /// The statement that makes the lot's bills one receivable: header, links, document and instalment, written
    /// together when the caller runs it, in whatever commit block. When it runs it takes the lot's lock and is
    /// refused, in Portuguese, if the lot or one of its bills went to finance meanwhile; a lot that went already is
    /// refused in a box here. The caller closes the bills and the lot. Empty when refused or after a failure, and
    /// for a lot without bills, which is left with a header and nothing else, the one thing written here.
    QString fatFechamentoLoteFinanceiro(int cdLote, int cdCliente, TDateTime dtFechamentoLote);
    static double fatGetValorLoteFinanceiro(int cdLote);
    /// The statements that bring the lot's receivable to its present amount; empty when it has none.
    static QString fatGetUpdateValorLoteFinanceiro(int cdLote);
    /// Writes the lot's present number into its receivable; false when it has none.
    static bool fatUpdateNrLoteNoFinanceiro(int cdLote);

    /// While nothing of the lot has been paid.
    static bool fatPossoExcluirFechamentoLote(int cdLote);
    /// Reopens the bill and the lot. It deletes the receivable of the *whole* lot, though the lot's other bills stay
    /// closed and linked until they are undone too. Where the lot's bills were handed over one by one, each with its
    /// own receivable, it deletes the bill's own: another bill's would leave this one collectable and that one not.
    static bool FatFechamentoContaExcluir(int cdConvenio, int cdMovimento, int cdLote,
                                          QProgressBar* ProgressBar = nullptr);

    static bool finTransacaoVeioFaturamento(int cdControl);
};

} // namespace kq
