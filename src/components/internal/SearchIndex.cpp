#include "components/internal/SearchIndex.h"

namespace kq {

QString SearchIndex::folded(const QString& text)
{
    // Canonical decomposition, then the marks dropped: "José" folds alike whether its accent was typed as one
    // character or pasted as a letter followed by a combining mark.
    QString result = text;
    qsizetype kept = 0; // where the next character goes; behind the reading once a mark was dropped
    for (qsizetype i = 0; i < text.size(); ++i) {
        QChar character = text.at(i);
        if (character.unicode() < 128) { // most of them, and quicker so
            if (character >= u'a' && character <= u'z')
                character = QChar(character.unicode() - 32);
        } else if (character.isMark()) {
            continue;
        } else {
            while (character.decompositionTag() == QChar::Canonical)
                character = character.decomposition().front();
            character = character.toUpper();
        }
        if (kept != i || character != text.at(i))
            result[kept] = character;
        ++kept;
    }
    result.truncate(kept);
    return std::move(result).trimmed();
}

void SearchIndex::clear()
{
    *this = {};
}

void SearchIndex::reserve(int places)
{
    // The texts need no room reserved: a long text grows in place.
    starts_.reserve(places + 1);
    adding_.reserve(places);
}

void SearchIndex::add(const QString& foldedText, bool listed)
{
    if (starts_.empty())
        starts_.push_back(0);
    if (listed)
        adding_.push_back(int(starts_.size()) - 1);
    texts_ += foldedText;
    starts_.push_back(int(texts_.size()));
    lastFound_.reset();
}

void SearchIndex::finish()
{
    // Twice over the texts, counting and then filling, so that each list has exactly the room it needs.
    std::vector<int> lastPlace(0x10000, -1);
    std::vector<int> counts(0x10000, 0);
    const auto eachCharacter = [&](const auto& take) {
        std::ranges::fill(lastPlace, -1);
        for (const int place : adding_)
            for (qsizetype i = starts_[place]; i < starts_[place + 1]; ++i)
                if (const char16_t character = texts_[i].unicode(); lastPlace[character] != place) {
                    lastPlace[character] = place;
                    take(character, place);
                }
    };
    eachCharacter([&](char16_t character, int) { ++counts[character]; });
    std::vector<std::vector<int>> lists(0x10000);
    for (int character = 0; character < 0x10000; ++character)
        lists[character].reserve(counts[character]);
    eachCharacter([&](char16_t character, int place) { lists[character].push_back(place); });
    withCharacter_.assign(0x10000, nullptr);
    for (int character = 0; character < 0x10000; ++character)
        if (!lists[character].empty())
            withCharacter_[character] = std::make_shared<const std::vector<int>>(std::move(lists[character]));
    listed_ = std::make_shared<const std::vector<int>>(std::move(adding_));
    adding_ = {};
}

bool SearchIndex::matches(int place, const QString& wanted, TSearchCondition condition) const
{
    const QStringView text = QStringView(texts_).sliced(starts_[place], starts_[place + 1] - starts_[place]);
    switch (condition) {
    case scEquals: return text == wanted;
    case scContains: return text.contains(wanted);
    default: return text.startsWith(wanted);
    }
}

const SearchIndex::Places& SearchIndex::withCharacter(QChar character) const
{
    static const Places none = std::make_shared<const std::vector<int>>();
    const Places& places = withCharacter_.empty() ? none : withCharacter_[character.unicode()];
    return places ? places : none;
}

const SearchIndex::Places& SearchIndex::candidates(const QString& wanted, TSearchCondition condition) const
{
    // A row that matches holds every character of the text: the rarest one leaves the fewest rows to look at.
    const Places* fewest = &listed_;
    for (const QChar character : wanted)
        if (const Places& places = withCharacter(character); places->size() < (*fewest)->size())
            fewest = &places;
    // So does a row that matched the text before the last key, when this one only adds to it.
    const bool narrows = lastFound_ && condition == lastCondition_ &&
                         (condition == scContains ? wanted.contains(lastWanted_)
                                                  : condition == scStartsWith && wanted.startsWith(lastWanted_));
    return narrows && lastFound_->size() < (*fewest)->size() ? lastFound_ : *fewest;
}

TDataSet::Places SearchIndex::find(const QString& wanted, TSearchCondition condition)
{
    if (!listed_)
        finish();
    if (lastFound_ && wanted == lastWanted_ && condition == lastCondition_)
        return lastFound_;
    const Places& among = candidates(wanted, condition);
    Places found;
    if (wanted.isEmpty() || (condition == scContains && wanted.size() == 1 && among != lastFound_)) {
        found = among; // all of them match, and share the list
    } else {
        auto matching = std::make_shared<std::vector<int>>();
        for (const int place : *among)
            if (matches(place, wanted, condition))
                matching->push_back(place);
        found = std::move(matching);
    }
    lastWanted_ = wanted;
    lastCondition_ = condition;
    lastFound_ = std::move(found);
    return lastFound_;
}

} // namespace kq
