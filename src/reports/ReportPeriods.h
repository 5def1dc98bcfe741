#pragma once

#include "platform/core/DateTime.h"

class QComboBox;

namespace kq {

/// The periods that reports cover. For a TKQComboBox pass its editor().
class ReportPeriods {
public:
    static void CarregaAno(QComboBox* Combo, const QString& Tabela, const QString& Campo);
    static void CarregaMes(int Ano, QComboBox* Combo);
    static void CarregaDia(int Ano, int Mes, QComboBox* Combo);
    // These select the first period. In the current year they stop at the one under way, marked "(Andamento)".
    static void CarregaSemestre(int Ano, QComboBox* Combo);
    static void CarregaTrimestre(int Ano, QComboBox* Combo);
    static void CarregaBimestre(int Ano, QComboBox* Combo);

    // From 00:00:00 of the first day to 23:59:59 of the last; N counts from 1. A quarter or bimester that does not
    // exist covers the whole year, and any semester but the first is the second.
    static TDateTime GetDataInicialAno(int Ano);
    static TDateTime GetDataFinalAno(int Ano);
    static TDateTime GetDataInicialMes(int Ano, int Mes);
    static TDateTime GetDataFinalMes(int Ano, int Mes);
    static TDateTime GetDataInicialSemestre(int Ano, int N);
    static TDateTime GetDataFinalSemestre(int Ano, int N);
    static TDateTime GetDataInicialTrimestre(int Ano, int N);
    static TDateTime GetDataFinalTrimestre(int Ano, int N);
    static TDateTime GetDataInicialBimestre(int Ano, int N);
    static TDateTime GetDataFinalBimestre(int Ano, int N);
};

} // namespace kq
