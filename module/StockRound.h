#pragma once

#include "forms/SharedOperations.h"

namespace host {

/// What a stock module does between an invoice and a kit, played on one product in the user's sub-stock.
/// The steps run in this order. Each answers false after a failure, which the user has been shown.
class StockRound : kq::SharedOperations {
public:
    StockRound(int product, const QString& lot) : product_(product), lot_(lot) {}

    /// Confirms an entry and has its lot and unit barcodes made.
    bool receive(int quantity, double totalValue);
    /// Opens an inventory of the product, in which the entry's last unit is not found.
    bool count();
    /// Closes it, taking that unit out of stock.
    bool closeInventory();
    /// Scans a kit of the entry's first and last units, which brings the lost one back.
    bool scanKit();

    /// The entry's barcodes.
    const QList<int>& units() const { return units_; }
    kq::TPosicaoProduto position() const;
    /// A paragraph for each step taken.
    const QStringList& story() const { return story_; }

private:
    /// 0 after a failure.
    int newTransaction();
    void tell(const QString& step);

    const int product_;
    const QString lot_;
    const int subStock_ = GetUserInfo().Subestoque;
    QList<int> units_;
    int inventory_ = 0;
    QStringList story_;
};

} // namespace host
