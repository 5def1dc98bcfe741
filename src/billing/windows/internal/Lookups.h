#pragma once

#include "components/KQLockup.h"
#include "components/KQSearch.h"

// Lookups, searches and edits made from their descriptions.
namespace kq {

/// An information box about a value that was refused.
struct Refusal {
    QString text;
    QString caption;

    /// Shows the box, then focuses the control.
    void show(QWidget* control) const;
};

inline const Refusal RequiredFieldMissing{"Existem campos obrigatórios que não foram preenchidos, por favor verifique"};

struct SearchDesign {
    QString name;
    QString sql;
    std::vector<TColumn> columns; ///< The first is the result; the search starts on the last.
    bool startOpened = true;
    QString activeField = "FL_ATIVO";
};

struct LookupDesign {
    QString name;
    QString label;
    QString field;
    QString sql;
    QString shown;
    Refusal notFound;
    Refusal inactive; ///< Without a text, inactive rows are accepted.
    QString activeField = "FL_ATIVO";
};

TKQSearch* NewSearch(QWidget* owner, const SearchDesign& design);
/// Several lookups may share one search.
TKQLockup* NewLookup(TDataSet* row, const LookupDesign& design, TKQSearch* search, TNotifyEvent onFound = {});
/// Named "KQDBEdt" and the field unless `name` is given. Like a lookup, it belongs to the window that owns the dataset.
TKQDBEdit* NewEdit(TDataSet* row, const QString& field, const QString& label, int widthInChars,
                   const QString& name = {});

void AcceptOnlyDigits(TKQEdit* edit);
void SetDisplayFormat(TDataSet& rows, const QStringList& fields, const QString& format);

} // namespace kq
