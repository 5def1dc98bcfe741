#pragma once

#include "platform/db/ClientDataSet.h"

namespace kq {

/// What windows do with their datasets. A record dataset selects one row by parameters named like its key fields.
class DataSetOperations {
public:
    using DataSets = QList<TClientDataSet*>;

    /// Reopens a record dataset on that key and edits the row, or starts a new one with the key filled in.
    static void SetaEstadoRegistro(TClientDataSet& DataSet, const QVariantList& Values, bool closeFirst = false);
    /// SetaEstadoRegistro; true when the row exists.
    static bool AchouRegistro(TClientDataSet& DataSet, const QVariantList& Values);

    /// Makes NULL of the required fields that hold blanks, the empty date, or an INTEGER or floating-point zero.
    static void LimpaOsCamposDaTabela(TClientDataSet& Tabela);
    /// A blank text, a zero and an empty blob count as NULL too.
    static bool FieldIsNull(const TField& Field, const QVariant& Value);

    /// Drops what was not applied.
    static void FecharTabelas(const DataSets& Tabelas);
    /// Closes first.
    static void AbrirTabelas(const DataSets& Tabelas);
    /// Reopens and starts a new row.
    static void AppendTabelas(const DataSets& Tabelas);
    static void UpdateTabelas(const DataSets& Tabelas) { AbrirTabelas(Tabelas); }

    static void AfterClosePadrao(TDataSet&) {}
};

} // namespace kq
