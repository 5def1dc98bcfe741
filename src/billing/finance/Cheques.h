#pragma once

#include "platform/core/DateTime.h"

namespace kq {

struct TFinInfoCheque {
    int Id = 0;
    int CdBanco = 0;
    QString Agencia;
    QString DvAgencia;
    QString Conta;
    QString DvConta;
    QString NrCheque;
    QString NomeCorrentista;
    TDateTime DtInclusao;
    TDateTime DtCheque;
    QString Tipo;
    double VlCheque = 0;
    bool IsUtilizado = false;
    QString NomeNominal; ///< The payee.
    QString UtilizadoPara;
    QString VlExtenso;
};

class Cheques {
public:
    /// A cheque that does not exist has Id 0 and the present moment as both dates.
    static TFinInfoCheque finGetInfoCheque(int ID_CHEQUE);

    /// Whether a cheque other than ID_CHEQUE, the one being edited, has this account and number.
    static bool ExisteCheque(int ID_CHEQUE, int CD_BANCO, const QString& AGENCIA, const QString& DV_AG,
                             const QString& CONTA, const QString& DV_CON, const QString& NR_CHEQUE);
    static bool ExisteCheque(int CD_BANCO, const QString& AGENCIA, const QString& DV_AG, const QString& CONTA,
                             const QString& DV_CON, const QString& NR_CHEQUE);

    /// Fills in what is blank of payee, amount in words and purpose on the cheque that paid a settlement.
    static void finPreencheCopiaCheque(int controlBaixa);
};

} // namespace kq
