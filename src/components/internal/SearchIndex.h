#pragma once

#include "components/KQSearch.h"

#include "platform/db/DataSet.h"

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
    /// when `wanted` is empty. A list once answered never changes, and is often one that the index holds: the listed
    /// rows, or those with the one character that a text contains.
    TDataSet::Places find(const QString& wanted, TSearchCondition condition);

private:
    using Places = TDataSet::Places;

    bool matches(int place, const QString& wanted, TSearchCondition condition) const;
    const Places& withCharacter(QChar character) const;
    const Places& candidates(const QString& wanted, TSearchCondition condition) const;

    QString texts_;           ///< One after another.
    std::vector<int> starts_; ///< Where each place's text starts in texts_, and one more for the end.
    std::vector<int> adding_; ///< The listed places until finish().
    Places listed_;
    std::vector<Places> withCharacter_; ///< Null for a character that no listed text holds.

    // The last answer: a longer text is looked for only among the rows that it found.
    QString lastWanted_;
    TSearchCondition lastCondition_ = scStartsWith;
    Places lastFound_;
};

} // namespace kq
