#pragma once

#include "components/OperacaoEfetuada.h"
#include "stock/AcertoEstoque.h"

namespace kq {

/// Stored stock adjustments. What does not exist is loaded as a blank object, never as null.
class StockAdjustments {
public:
    /// `cdMovimento` is the adjustment to edit, or the sub-stock of a new one; any other operation ignores it.
    /// Loaded items have no closing date until the header's is set again.
    static std::unique_ptr<TAcertoEstoque> estGetAcertoEstoque(int cdMovimento, TOperacaoEfetuada operacaoEfetuada);
    static std::unique_ptr<TAcertoEstoqueItens> estGetAcertoEstoqueItens(int cdBarcode, int cdEstAcertoEstoque);
    static std::unique_ptr<TAcertoEstoqueItensList> estGetAcertoEstoqueItensList(int cdEstAcertoEstoque);

    // Run together, these two return to stock a unit that the adjustment exit `cdControl` took out.
    static QString estGetStatementRetornoAcertoDelete(int cdBarcode, int cdControl);
    static QString estGetStatementRetornoAcertoUpdate(int cdBarcode);
};

} // namespace kq
