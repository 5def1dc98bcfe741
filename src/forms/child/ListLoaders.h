#pragma once

#include <QString>

class QComboBox;
class QListWidget;

namespace kq {

/// Fills combos and lists. For a TKQComboBox pass its editor().
class ListLoaders {
public:
    /// The values that are not blank, greatest first. `Campo` and `Condicao` are SQL: never pass what a user typed.
    static void CarregaValorCampoCombobox(QComboBox* Combo, const QString& Tabela, const QString& Campo, bool Distinct,
                                          const QString& Condicao);
    /// The years of a date column, newest first.
    static void CarregaAnoCombobox(QComboBox* Combo, const QString& Tabela, const QString& Campo);
    /// The days of the month, up to today in the current one, with the last selected.
    static void CarregaDiaCombobox(int Mes, int Ano, QComboBox* Combo);
    // The months of the year, up to this one in the current year. A full list selects January, a shorter one its last.
    static void CarregaMesCombobox(int Ano, QComboBox* Combo);
    static void CarregaMesListbox(int Ano, QListWidget* List);
};

} // namespace kq
