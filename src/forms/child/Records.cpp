#include "components/KQDBControls.h"
#include "forms/uModeloMdiChild.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/db/SqlText.h"
#include "platform/ui/Dialogs.h"
#include "session/Uconecta.h"

namespace kq {
namespace {

/// False when the work threw, which the user and the log then know.
bool reportingErrors(const QString& operation, const std::function<bool()>& work)
{
    try {
        return work();
    } catch (const EAbort&) {
    } catch (const std::exception& error) {
        Dialogs::Warning(Format("Ocorreu o seguinte erro durante a %s:\r\n'%s'", operation, MessageOf(error)),
                         "Erro na " + operation);
        DataModule().logQuietly(error);
    }
    return false;
}

QVariantList valuesOf(const TDataSet& dataSet)
{
    QVariantList values;
    for (const TField* field : dataSet.Fields())
        values << field->Value();
    return values;
}

void editAgain(TDataSet& dataSet, const QVariantList& values)
{
    dataSet.Edit();
    for (TField* field : dataSet.Fields())
        if (field->Value() != values[field->Index()])
            field->setValue(values[field->Index()]);
}

bool holdsCode(const TKQLockup* lockup)
{
    return lockup->DataSet() && !IsBlank(lockup->Text());
}

} // namespace

bool TfrmModeloMdiChild::GravarRegistro(TKQDataSet& DataSet)
{
    return reportingErrors("gravação", [&] {
        if (QWidget* control = nullptr; CamposObrigatoriosNulos(DataSet, control)) {
            Dialogs::Information("Existem campos obrigatórios que não foram preenchidos, por favor verifique");
            ControlSetFocus(control);
            return false;
        }
        DataSet.OnPostError = GloCommonPostError;
        DataSet.OnReconcileError = GloCommonReconcileError;
        if (!DataSet.PostAndApply())
            return false;
        recordSaved(DataSet);
        return true;
    });
}

bool TfrmModeloMdiChild::DeletarRegistro(TKQDataSet& DataSet)
{
    if (DataSet.Active() && ExisteDependenciaRegistro(DataSet)) {
        Dialogs::Information("Existem referências à este registro em outras tabelas, portanto você não pode excluí-lo");
        return false;
    }
    if (!Dialogs::Confirm("Você confirma a exclusão do registro?", "Exluir este registro?",
                          Dialogs::Buttons::YesNoDefaultNo))
        return false;

    const TBookmark edited = DataSet.State() == dsEdit ? DataSet.GetBookmark() : 0;
    const QVariantList typed = valuesOf(DataSet);
    const bool deleted = reportingErrors("exclusão", [&] {
        DataSet.OnReconcileError = GloCommonReconcileError;
        DataSet.Open();
        DataSet.Delete();
        return DataSet.ApplyUpdates(-1) == 0;
    });
    if (deleted)
        return true;
    DataSet.CancelUpdates(); // or the next save would carry the delete along
    if (DataSet.BookmarkValid(edited)) {
        DataSet.GotoBookmark(edited);
        editAgain(DataSet, typed);
    }
    return false;
}

bool TfrmModeloMdiChild::CamposObrigatoriosNulos(TKQDataSet& ClientDataSet, QWidget*& ControlNull)
{
    LimpaOsCamposDaTabela(ClientDataSet);
    const QStringList required = GetFieldsNotNullFromTable(GetTableNameFromSQL(ClientDataSet.GetCommandText()));
    for (QWidget* control : GetTabOrderListNoForm()) {
        // A control of another dataset may show a column of the same name.
        const auto* bound = dynamic_cast<TDataControl*>(control);
        const TField* field = bound && bound->DataSet() == &ClientDataSet ? bound->Field() : nullptr;
        if (field && required.contains(field->FieldName(), Qt::CaseInsensitive) &&
            FieldIsNull(*field, field->Value())) {
            ControlNull = control;
            return true;
        }
    }
    return false;
}

bool TfrmModeloMdiChild::CamposObrigatoriosNulos(TKQDataSet& ClientDataSet)
{
    QWidget* control = nullptr;
    return CamposObrigatoriosNulos(ClientDataSet, control);
}

QWidget* TfrmModeloMdiChild::GetControlByField(const QString& Field) const
{
    for (TDataControl* control : Components<TDataControl>())
        if (TrimUpper(control->DataField()) == TrimUpper(Field))
            return dynamic_cast<QWidget*>(control);
    Dialogs::Information(Format("Controle para o campo %s não foi localizado!", TrimUpper(Field)),
                         "Controle não encontrado!");
    return nullptr;
}

void TfrmModeloMdiChild::FecharTabelas()
{
    for (TKQDataSet* dataSet : Components<TKQDataSet>())
        if (UpperCase(dataSet->objectName()) != "KQDATASET1")
            FecharTabelas({dataSet});
}

void TfrmModeloMdiChild::InicializaKQComboBox(TDataSet& DataSet)
{
    for (const TKQCustomDBComboBox* combo : Components<TKQCustomDBComboBox>())
        if (combo->DataSet() == &DataSet && !combo->Items().isEmpty())
            DataSet.FieldByName(combo->DataField()).setValue(combo->Items().first());
}

void TfrmModeloMdiChild::LimpaTodosOsLockups()
{
    for (TKQLockup* lockup : Components<TKQLockup>())
        lockup->ClearResult();
}

void TfrmModeloMdiChild::LimpaTodosOsLockups(const QList<TKQLockup*>& Lockups)
{
    for (TKQLockup* lockup : Lockups)
        if (holdsCode(lockup))
            lockup->ClearResult();
}

void TfrmModeloMdiChild::ProcuraRegistrosLockups()
{
    try {
        ProcuraRegistrosLockups(Components<TKQLockup>());
    } catch (const EAbort&) {
    } catch (const std::exception& error) {
        DataModule().logQuietly(error);
    }
}

void TfrmModeloMdiChild::ProcuraRegistrosLockups(const QList<TKQLockup*>& Lockups)
{
    for (TKQLockup* lockup : Lockups) {
        if (holdsCode(lockup))
            lockup->FindRecord();
        else if (lockup->DataSet())
            lockup->ClearResult(); // or the previous record's name would stay beside an empty code
    }
}

} // namespace kq
