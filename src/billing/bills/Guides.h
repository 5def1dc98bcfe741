#pragma once

#include "platform/core/DateTime.h"

namespace kq {

struct TControleGuiaConvenio {
    QString Matricula; ///< Cut to 17 characters.
    QString Guia;      ///< Cut to 25.
    TDateTime DtValidade;
};

struct TFatGuiaInfo {
    QString NrGuia;
    QString NrAutorizacao;
    TDateTime DtValidade1; ///< Which validity is which depends on the lookup.
    TDateTime DtValidade2;
    bool FlPrincipal = false; ///< Tells which lookup filled the record, not whether it found a guide.
};

/// The insurer's guides (authorisations) of an admission or a bill.
class Guides {
public:
    /// True when a guide *covers* the day, despite the name; callers rely on it.
    static bool FatGuiaConvenioDataInvalida(TDate Data, int CD_INTERNAMENTO, int CD_CONVENIO);
    /// Whether another admission of the same insurer uses the number.
    static bool FatGuiaConvenioExiste(const QString& CD_GUIA, int CD_INTERNACAO, int CD_CONVENIO);
    static TControleGuiaConvenio FatGetControleGuiaConvenio(int CD_INTERNACAO);

    /// DtValidade1 is the authorisation's validity and DtValidade2 the guide's.
    static TFatGuiaInfo fatGetGuiaPrincipalFatura(int cdFatura);
    /// The dates come the *other* way round: the guide's first. Callers rely on it.
    static TFatGuiaInfo fatGetGuiaPrestadorProcFatura(int cdFatura, int cdPrestador, int cdProcedimento);
};

} // namespace kq
