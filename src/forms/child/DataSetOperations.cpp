/*
 * Opens, closes and prepares client data sets and judges whether fields are filled in.
 * SetaEstadoRegistro leaves a data set editing the row it found or a new one, and AchouRegistro
 * tells which. The list functions build on each other: AppendTabelas opens through AbrirTabelas,
 * which first closes through FecharTabelas and so discards pending changes.
 */
#include "forms/child/DataSetOperations.h"

#include "platform/core/Numbers.h"
#include "platform/core/Text.h"
#include "platform/ui/Dialogs.h"

namespace kq {
namespace {

bool holdsNothing(const TField& field)
{
    switch (field.DataType()) {
    case ftInteger: return field.AsInteger() == 0;
    case ftFloat: return field.column().scale == 0 && field.AsFloat() == 0; // a NUMERIC zero is an amount
    case ftDate:
    case ftDateTime: return field.AsDateTime() == TDateTime();
    default: return IsBlank(field.AsString());
    }
}

} // namespace

void DataSetOperations::SetaEstadoRegistro(TClientDataSet& DataSet, const QVariantList& Values, bool closeFirst)
{
    // Matters only when the count below is wrong: it decides whether the data set is left closed.
    // With the right count it is closed in any case.
    if (closeFirst)
        DataSet.Close();
    TParams& params = DataSet.Params();
    if (Values.size() != params.Count()) {
        Dialogs::Information("A quantidade de parametros passados é diferente da quantidade de parametros do DataSet");
        return;
    }
    DataSet.Close();
    // Values are matched to parameters by position, so the caller must keep the query's order.
    for (int i = 0; i < params.Count(); ++i)
        params[i].Value = Values[i];
    DataSet.Open();
    if (!DataSet.IsEmpty())
        return DataSet.Edit();
    DataSet.Append();
    // Gives the new row the key that was searched for. Each parameter must therefore bear the name
    // of a field.
    for (int i = 0; i < params.Count(); ++i)
        DataSet.FieldByName(params[i].Name).setValue(Values[i]);
}

bool DataSetOperations::AchouRegistro(TClientDataSet& DataSet, const QVariantList& Values)
{
    SetaEstadoRegistro(DataSet, Values);
    return DataSet.State() == dsEdit;
}

void DataSetOperations::LimpaOsCamposDaTabela(TClientDataSet& Tabela)
{
    if (!Tabela.Editing())
        return;
    // Brings in what the controls still hold, so the loop tests the latest input.
    Tabela.UpdateRecord();
    for (TField* field : Tabela.Fields())
        if (field->Required() && !field->IsNull() && holdsNothing(*field))
            field->Clear();
}

bool DataSetOperations::FieldIsNull(const TField& Field, const QVariant& Value)
{
    // A blob is judged by its own bytes and Value is ignored; so it is for the kinds in the
    // default branch.
    if (Field.IsBlob())
        return Field.AsBytes().isEmpty();
    switch (KindOf(Field.DataType())) {
    case ValueKind::Text: return IsBlank(AsString(Value));
    // Text that is no number falls back to 0, so "abc" counts as null here, as does "0".
    case ValueKind::Integer: return StrToInt64Def(AsString(Value), 0) == 0;
    case ValueKind::Real: return TryStrToFloat(AsString(Value)).value_or(0) == 0;
    default: return Field.IsNull();
    }
}

void DataSetOperations::FecharTabelas(const DataSets& Tabelas)
{
    for (TClientDataSet* dataSet : Tabelas) {
        dataSet->CancelUpdates();
        dataSet->Close();
    }
}

void DataSetOperations::AbrirTabelas(const DataSets& Tabelas)
{
    // Closes the whole list before the first one is opened again.
    FecharTabelas(Tabelas);
    for (TClientDataSet* dataSet : Tabelas)
        dataSet->Open();
}

void DataSetOperations::AppendTabelas(const DataSets& Tabelas)
{
    AbrirTabelas(Tabelas);
    for (TClientDataSet* dataSet : Tabelas)
        dataSet->Append();
}

} // namespace kq
