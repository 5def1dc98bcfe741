#pragma once

#include "components/KQDataSet.h"
#include "components/KQLockup.h"
#include "components/KQSearch.h"
#include "platform/ui/Form.h"

namespace kq {

/// Lets the user pick the records of a report. The window gives KQDataSet1 a query that has the key column (it needs
/// no rows), binds KQLockup1 to that column, and gives the lookup and KQSearch1 their queries.
class TFrameRegistrosSelecionados : public TFrame {
    Q_OBJECT

public:
    TFrameRegistrosSelecionados(QWidget* owner, const QString& name);

    QWidget* const PanelFrameRegistrosSelecionados;
    TKQLockup* const KQLockup1;
    TBitBtn* const BitBtn1;
    TKQDBGrid* const KQDBGrid1;
    TKQDataSet* const KQDataSet1;
    TKQSearch* const KQSearch1;
    /// The list: DESCRICAO, and the key in CODIGO or, when it is a text, in CODIGO_STR.
    TDataSet* const ClientDataSet1;
    TPopupMenu* const PopupActionBar1;
    QAction* const Excluir2;

    /// True also readies the lookup for typing. The list survives either way.
    void SetFrameEnabled(bool Value);
    bool FrameEnabled() const { return enabled_; }
    void FrameAtivado() { setActive(true); }
    void FrameDesativado() { setActive(false); }
    bool Ativo() const { return active_; }
    bool IsEmpty() const { return ClientDataSet1->RecordCount() == 0; }

    /// "PRODUTOS.CODIGO in (3,7)", or "1=1" when nothing was picked.
    QString GetSQLCondition(const QString& TableName, const QString& FieldName);
    /// Empties the list.
    void CloseFrame() override;

    void BitBtn1Click();
    void KQLockup1AfterFind(bool Found, const TFields& Fields);
    void KQLockup1NotActive();
    void KQLockup1ButtonClick();
    void PopupActionBar1Popup();
    void Excluir2Click();

private:
    void setActive(bool active);
    void setKeyField(const QString& name);
    void backToLookup(const QString& message);

    bool active_ = true;
    bool enabled_ = false;
    QString keyField_;
};

} // namespace kq
