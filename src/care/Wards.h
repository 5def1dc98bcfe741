#pragma once

#include "platform/core/DateTime.h"

namespace kq {

enum class TStatusLeito { slOcupado = 0, slInterditado = 1, slInativo = 2, slDisponivel = 3 };

/// The beds of a room or a sector, counted by state.
struct TPosicaoQuarto {
    int NUM_DISPONIVEIS = 0;
    int NUM_OCUPADOS = 0;
    int NUM_INTERDITADOS = 0;
    int NUM_INATIVOS = 0;
    int NUM_TOTAL = 0;
};

struct TDetalhesQuarto {
    int CD_QUARTO = 0;
    int CD_TIPO_QUARTO = 0;
    int CD_SETOR = 0;
    QString NM_TIPO_QUARTO;
    QString SETOR;
};

struct TSetorInfo {
    int CODIGO = 0;
    QString SETOR;
    bool FL_ATIVO = false;
    bool IS_FATURAMENTO = false;
    bool INTERNAMENTO = false; ///< It has rooms for inpatients.
    bool IS_FAT_GRUPO_SALA = false;
    bool IS_FAT_CENTRO_CIRURGICO = false;
};

/// Sectors, their rooms and the rooms' beds. "Now" is the database server's time here.
class Wards {
public:
    /// A bed that does not exist also answers slDisponivel; ExisteQuartoLeito tells them apart.
    static TStatusLeito GetStatusLeito(int CD_QUARTO, int LEITO, TDateTime DataStatus);
    static bool LeitoIsAtivo(int CD_QUARTO, int LEITO);
    static bool ExisteQuartoLeito(int CD_QUARTO, int CD_LEITO, TDateTime Data);

    /// From now on; when the support user does it, from the day of `DT_CADASTRO`.
    static void AtivaLeito(int CD_QUARTO, int LEITO, TDateTime DT_CADASTRO);
    static void DesativaLeito(int CD_QUARTO, int LEITO);
    static void InativaLeitosDoQuarto(int CD_QUARTO);
    static void InativaLeitosDoSetor(int CD_SETOR);

    static TPosicaoQuarto GetPosicaoQuarto(int CD_QUARTO);
    static TPosicaoQuarto GetPosicaoSetor(int CD_SETOR);
    /// Empty for a room without a type or a sector.
    static TDetalhesQuarto GetDetalhesQuarto(int CD_QUARTO);
    /// Adds a row to the room's history unless the latest one already says the same.
    static void AtualizaQuartoLog(int CD_QUARTO, int CD_TIPO_QUARTO, int CD_ESPECIALIDADE, int CD_SETOR,
                                  TDateTime DT_CADASTRO);

    /// Sets the sector's INTERNAMENTO flag by whether it has a room.
    static void AjustaSetorParaInternamento(int CD_SETOR);
    static bool isSetorValido(int CD_SETOR);
    static TSetorInfo GloGetConfSetor(int cdSetor);
};

} // namespace kq
