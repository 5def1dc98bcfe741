#pragma once

#include "forms/uModeloCadastro.h"

namespace kq {

/// Registers billing tables (FAT_CONF_TABELAS). Module programs may also create it by its class name.
class TfrmCadTabelaCobranca : public TfrmModeloCadastro {
    Q_OBJECT

public:
    explicit TfrmCadTabelaCobranca(QWidget* owner, bool isModal = false, int Codigo = 0,
                                   TOperacaoEfetuada TipoOperacaoEfetuada = TOperacaoEfetuada::Novo,
                                   TKQCustomDBEdit* ObjRETORNO = nullptr);

    void KQDataSet1NewRecord(TDataSet& DataSet) override;

private:
    void setUpKeySearch();
};

/// The window that is running modally; otherwise null.
extern QPointer<TfrmCadTabelaCobranca> frmCadTabelaCobranca;

} // namespace kq
