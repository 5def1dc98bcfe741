#pragma once

#include "billing/insurers/PriceFormula.h"

#include <map>

namespace kq {

/// What a bill says of one of its items. Degree, route and accommodation are keys of FAT_TISS.
struct BilledItem {
    int item = 0;
    QString group;
    int professional = 0;
    int degree = 0;
    int route = 0;
    int accommodation = 0;
    bool additional = false;
    QString attendanceKind; ///< "I" or "P".
};

/// Prices items for one insurer, reading each row only once. It must not outlive the operation that made it, or it
/// would miss changes of configuration.
class ItemPricer {
public:
    explicit ItemPricer(TConvenioInfo insurer);

    const TConvenioInfo& insurer() const { return insurer_; }
    double price(const TInfoTabelaFaturamento& table, const BilledItem& billed);
    /// An empty record when the table lacks the item.
    const TInfoItemTabelaFaturamento& tableItem(int table, int item);

private:
    bool isCharged(const BilledItem& billed);
    const QString& tissCode(int key);

    TConvenioInfo insurer_;
    int hospital_;
    std::map<int, bool> credentialed_;
    std::map<int, bool> paidDegrees_;
    std::map<std::pair<int, int>, TInfoItemTabelaFaturamento> items_;
    std::map<int, TFatTipoTabelaDominioTiss> referenceTables_;
    std::map<QString, TInfoValoresConvGrupo> groups_;
    std::map<int, TInfoValorPorteFatura> portes_;
    std::map<int, double> accommodations_;
    std::map<int, QString> tissCodes_;
};

/// The value kept under the key, which `read` gives the first time.
template <typename Key, typename Value>
Value& Remembered(std::map<Key, Value>& memory, const Key& key, const auto& read)
{
    auto found = memory.find(key);
    if (found == memory.end())
        found = memory.emplace(key, read()).first;
    return found->second;
}

} // namespace kq
