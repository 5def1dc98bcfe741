#pragma once

#include "platform/core/DateTime.h"

#include <memory>
#include <vector>

// A stock adjustment (an inventory count) in memory, and the statements that store it. These classes run nothing:
// the module program runs their texts, usually as one statement list.
//
// A statement is built afresh at every read, so what is written to a statement property has no effect.
namespace kq {

enum class TTipoAcertoEstoque {
    Outro = 0, ///< Stored as Total.
    Total = 1,
    UmProduto = 2,
};

/// Values in the forms that statement texts want.
class TBaseFunctionClass {
public:
    /// mm/dd/yyyy hh:mm:ss, without quotes. The text form reads dd/mm/yyyy and throws EConvertError.
    static QString formatDateTimeDB(TDateTime value);
    static QString formatDateTimeDB(const QString& value);
    static QString formataPontoSQL(const QString& text);
    static QString formataValorSQL(double value);
    static QVariant ifThen(bool condition, const QVariant& valueTrue, const QVariant& valueFalse);

    /// As Statements::SQLParamParse: a text goes in as it comes, so pass it already quoted.
    static void sqlParamParse(QString& sql, const QString& param, const QVariant& value);
    static void sqlParamParse(QString& sql, const QString& param, bool condition, const QVariant& valueTrue,
                              const QVariant& valueFalse);
};

/// One counted unit, with copies of the header values that its exit needs.
class TAcertoEstoqueItens : public TBaseFunctionClass {
public:
    int cdBarcode() const { return fCdBarcode; }
    void setCdBarcode(int value) { fCdBarcode = value; }
    int idEstAcertoEstoque() const { return fIdEstAcertoEstoque; }
    void setIdEstAcertoEstoque(int value) { fIdEstAcertoEstoque = value; }
    int cdProduto() const { return fCdProduto; }
    void setCdProduto(int value) { fCdProduto = value; }
    int cdProdutoHosp() const { return fCdProdutoHosp; }
    void setCdProdutoHosp(int value) { fCdProdutoHosp = value; }
    int cdControl() const { return fCdControl; }
    void setCdControl(int value) { fCdControl = value; }
    int cdSubestoque() const { return fCdSubestoque; }
    void setCdSubestoque(int value) { fCdSubestoque = value; }
    const QString& lote() const { return fLote; }
    void setLote(const QString& value) { fLote = value; }
    TDateTime dtEncerramento() const { return fDtEncerramento; }
    void setDtEncerramento(TDateTime value) { fDtEncerramento = value; }
    TDateTime dtAlteracao() const { return fDtAlteracao; }
    void setDtAlteracao(TDateTime value) { fDtAlteracao = value; }
    int cdLogAlteracao() const { return fCdLogAlteracao; }
    void setCdLogAlteracao(int value) { fCdLogAlteracao = value; }
    /// Becomes the unit's IS_UTILIZADO at the closing: "T" for a unit that is gone.
    const QString& flStatus() const { return fFlStatus; }
    void setFlStatus(const QString& value) { fFlStatus = value; }
    /// True for an item that was loaded from the database.
    bool flEditando() const { return fFlEditando; }
    void setFlEditando(bool value) { fFlEditando = value; }

    // The values as they were loaded.
    int oldCdBarcode() const { return fOldCdBarcode; }
    void setOldCdBarcode(int value) { fOldCdBarcode = value; }
    int oldIdEstAcertoEstoque() const { return fOldIdEstAcertoEstoque; }
    void setOldIdEstAcertoEstoque(int value) { fOldIdEstAcertoEstoque = value; }
    int oldCdProduto() const { return fOldCdProduto; }
    void setOldCdProduto(int value) { fOldCdProduto = value; }
    int oldCdProdutoHosp() const { return fOldCdProdutoHosp; }
    void setOldCdProdutoHosp(int value) { fOldCdProdutoHosp = value; }
    TDateTime oldDtAlteracao() const { return fOldDtAlteracao; }
    void setOldDtAlteracao(TDateTime value) { fOldDtAlteracao = value; }
    int oldCdLogAlteracao() const { return fOldCdLogAlteracao; }
    void setOldCdLogAlteracao(int value) { fOldCdLogAlteracao = value; }
    const QString& oldFlStatus() const { return fOldFlStatus; }
    void setOldFlStatus(const QString& value) { fOldFlStatus = value; }

    QString insertStatement() const;
    /// Leaves the lot as it is.
    QString updateStatement() const;
    QString deleteStatement() const;

    /// The movement line that takes the unit out of stock.
    QString insertSaidaAcertoStatement() const;
    /// Marks the unit itself as gone.
    QString updateItemSaidaAcertoStatement() const;
    /// Deletes that movement line again.
    QString deleteSaidaAcertoStatement() const;
    /// Queues the product for reprocessing from the closing date on.
    QString logExclusaoSaidaAcertoStatement() const;

    void setInsertStatement(const QString&) {}
    void setUpdateStatement(const QString&) {}
    void setDeleteStatement(const QString&) {}
    void setInsertSaidaAcertoStatement(const QString&) {}
    void setUpdateItemSaidaAcertoStatement(const QString&) {}
    void setDeleteSaidaAcertoStatement(const QString&) {}
    void setLogExclusaoSaidaAcertoStatement(const QString&) {}

private:
    int fCdBarcode = 0;
    int fIdEstAcertoEstoque = 0;
    int fCdProduto = 0;
    int fCdProdutoHosp = 0;
    TDateTime fDtAlteracao;
    int fCdLogAlteracao = 0;
    QString fFlStatus;
    int fOldCdProdutoHosp = 0;
    int fOldCdProduto = 0;
    int fOldIdEstAcertoEstoque = 0;
    int fOldCdLogAlteracao = 0;
    TDateTime fOldDtAlteracao;
    QString fOldFlStatus;
    int fOldCdBarcode = 0;
    int fCdControl = 0;
    int fCdSubestoque = 0;
    QString fLote;
    TDateTime fDtEncerramento;
    bool fFlEditando = false;
};

/// Owns its items. A pointer to an item stays good while others are added or deleted.
class TAcertoEstoqueItensList {
public:
    /// Answers the new item's index.
    int Add(std::unique_ptr<TAcertoEstoqueItens> Value);
    int Count() const { return int(items_.size()); }
    // These two throw for an index outside the list.
    TAcertoEstoqueItens* Get(int Index) const;
    void Delete(int Index);

    bool FindById(int cdBarcode, int idEstAcertoEstoque) const { return GetById(cdBarcode, idEstAcertoEstoque); }
    /// Null when there is none.
    TAcertoEstoqueItens* GetById(int cdBarcode, int idEstAcertoEstoque) const;

    auto begin() const { return items_.begin(); }
    auto end() const { return items_.end(); }

private:
    void checkIndex(int index) const;

    std::vector<std::unique_ptr<TAcertoEstoqueItens>> items_;
};

/// The adjustment's header. Its key, sub-stock, transaction and closing date reach the items that are in the list
/// when they are set, not those added later.
class TAcertoEstoque : public TBaseFunctionClass {
public:
    int id() const { return fId; }
    void setId(int value);
    int cdSubestoque() const { return fCdSubestoque; }
    void setCdSubestoque(int value);
    /// Stored only for the kind UmProduto.
    int cdProduto() const { return fCdProduto; }
    void setCdProduto(int value) { fCdProduto = value; }
    TTipoAcertoEstoque tpAcerto() const { return fTpAcerto; }
    void setTpAcerto(TTipoAcertoEstoque value) { fTpAcerto = value; }
    /// The stock transaction of the exit.
    int cdControl() const { return fCdControl; }
    void setCdControl(int value);
    TDateTime dtAbertura() const { return fDtAbertura; }
    void setDtAbertura(TDateTime value) { fDtAbertura = value; }
    /// Empty while the adjustment is open.
    TDateTime dtEncerramento() const { return fDtEncerramento; }
    void setDtEncerramento(TDateTime value);
    int cdLogAbertura() const { return fCdLogAbertura; }
    void setCdLogAbertura(int value) { fCdLogAbertura = value; }
    int cdLogEncerramento() const { return fCdLogEncerramento; }
    void setCdLogEncerramento(int value) { fCdLogEncerramento = value; }

    TAcertoEstoqueItensList& acertoEstoqueItensList() { return fAcertoEstoqueItensList; }
    const TAcertoEstoqueItensList& acertoEstoqueItensList() const { return fAcertoEstoqueItensList; }

    QString insertStatement() const;
    /// Leaves the kind and the product as they are.
    QString updateStatement() const;
    QString deleteStatement() const;
    /// Writes the closing date and log only; the exit's transaction is stored by updateStatement.
    QString fechamentoStatement() const;
    /// The movement header of the exit.
    QString insertSaidaAcertoStatement() const;

    void setInsertStatement(const QString&) {}
    void setUpdateStatement(const QString&) {}
    void setDeleteStatement(const QString&) {}
    void setFechamentoStatement(const QString&) {}
    void setInsertSaidaAcertoStatement(const QString&) {}

private:
    QVariant closingDateOrNull() const;

    int fId = 0;
    int fCdSubestoque = 0;
    int fCdProduto = 0;
    TTipoAcertoEstoque fTpAcerto = TTipoAcertoEstoque::Outro;
    int fCdControl = 0;
    int fCdLogAbertura = 0;
    int fCdLogEncerramento = 0;
    TDateTime fDtAbertura;
    TDateTime fDtEncerramento;
    TAcertoEstoqueItensList fAcertoEstoqueItensList;
};

} // namespace kq
