#pragma once

#include "components/KQSearch.h"

#include <QString>

#include <vector>

namespace kq {

/// The texts of one column, folded, in the order in which the rows are shown, with the rows in which each character
/// stands. A key typed in the search window then costs about what it finds, not what the table holds.
class SearchIndex {
public:
    /// Upper case without accents, and trimmed, so that JOAO finds João. A text that is already so is shared, not
    /// copied.
    static QString folded(const QString& text);

    /// Places are numbered from 0 in the order of adding. A row that is not listed is never found. Finish after the
    /// last one, and before finding.
    void clear();
    void reserve(int places);
    void add(const QString& foldedText, bool listed);
    void finish();

    /// The places of the listed rows whose text matches the folded `wanted`, in increasing order. Every listed row
    /// when `wanted` is empty. Good until the next call.
    const std::vector<int>& find(const QString& wanted, TSearchCondition condition);

private:
    bool matches(int place, const QString& wanted, TSearchCondition condition) const;
    const std::vector<int>* candidates(const QString& wanted, TSearchCondition condition) const;

    QString texts_;           ///< One after another.
    std::vector<int> starts_; ///< Where each place's text starts in texts_, and one more for the end.
    std::vector<int> listed_;
    std::vector<std::vector<int>> withCharacter_ = std::vector<std::vector<int>>(0x10000);

    // The last answer: a longer text is looked for only among the rows that it found.
    QString lastWanted_;
    TSearchCondition lastCondition_ = scStartsWith;
    std::vector<int> lastFound_;
    bool answered_ = false;
};

} // namespace kq
