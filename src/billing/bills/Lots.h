#pragma once

#include "session/Keys.h"

namespace kq {

/// The lots in which bills go to an insurer. A number is nine digits, "mm/yyyy" or "dd/mm/yyyy".
/// Workstations that create lots for one insurer take turns.
class Lots : public virtual Keys {
public:
    /// Creates the lot after the insurer's last one and answers its key; days win over months. 0 when that number is
    /// taken, no key could be drawn, or a write failed; a refused insert is tried three times in all, so that a
    /// lasting fault cannot keep it trying. Throws EConvertError when the last month or day is no date.
    int FatNovoLote(int CD_CONVENIO, bool isTipoMesAno, bool isTipoDiaMesAno);
    /// The first sequential lot after the last one issued that is open or new; 0 when it could not be created.
    int FatNovoLote(int CD_CONVENIO);

    static bool FatExisteLote(const QString& NR_LOTE, int CD_CONVENIO);
    /// A lot other than cdLote.
    static bool FatExisteLote(const QString& nrLote, int cdConvenio, int cdLote);
    /// False for a lot that was once closed, even after the closing was undone.
    static bool FatLoteEmAberto(const QString& NR_LOTE, int CD_CONVENIO);

    // CD_LOTE is a lot's key, NR_LOTE its number.
    static int FatGetCD_LOTE(int CD_CONVENIO, const QString& NR_LOTE);
    static QString FatGetNR_LOTE(int CD_CONVENIO, int CD_LOTE);
    static QString fatGetNrLote(int cdLote);
    static int fatGetCdLote(int cdFatura);
    /// The finance transaction that collects the lot, the first that holds a document; 0 when none does.
    static int fatGetControlByLote(int cdLote);

    /// The last number issued, of whatever form.
    static QString FatGetSequenciaLote(int CD_CONVENIO);
    /// A number on each line, from the highest text down.
    static QString FatGetLotesConvenio(int CD_CONVENIO);
    static QString fatGetUltimoLoteSequencial(int CD_CONVENIO);
    static QString fatGetUltimoLoteMesAno(int CD_CONVENIO);
    static QString fatGetUltimoLoteDiaMesAno(int CD_CONVENIO);

    static bool IsLoteSequencial(const QString& NR_LOTE) { return NR_LOTE.count('/') == 0; }
    static bool IsLoteMesAno(const QString& NR_LOTE) { return NR_LOTE.count('/') == 1; }
    static bool IsLoteDiaMesAno(const QString& NR_LOTE) { return NR_LOTE.count('/') == 2; }

    /// Whether insurers of this TP_CONVENIO get one receivable for a whole lot.
    static bool fatConvenioAgrupadoFinanceiro(int tpConvenio);
};

} // namespace kq
