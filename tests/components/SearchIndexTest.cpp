#include "components/internal/SearchIndex.h"

#include <gmock/gmock.h>

namespace kq::test {
namespace {

using testing::ElementsAre;

// An accent is the same accent whether it came as one character or as a letter and a combining mark, as text pasted
// from another program often has it.
TEST(SearchIndexTest, FoldsCaseAndAccentsInAnyUnicodeForm)
{
    for (const auto& [text, folded] : std::vector<std::pair<QString, QString>>{
             {"joão lima ", "JOAO LIMA"},
             {u"Jose\u0301"_qs, "JOSE"},
             {u"Conceic\u0327a\u0303o"_qs, "CONCEICAO"},
             {u"CONCEI\u00C7\u00C3O"_qs, "CONCEICAO"},
             {u"\u01D8nico"_qs, "UNICO"}, // two accents on one letter, decomposed twice
             {u"u\u0308\u0301nico"_qs, "UNICO"},
             {u"\u0301ana"_qs, "ANA"}, // a mark with no letter before it
             {"D'ARC 12", "D'ARC 12"},
             {"", ""}}) {
        EXPECT_EQ(SearchIndex::folded(text), folded) << qPrintable(text);
        EXPECT_EQ(SearchIndex::folded(text.normalized(QString::NormalizationForm_D)), folded) << qPrintable(text);
        EXPECT_EQ(SearchIndex::folded(text.normalized(QString::NormalizationForm_C)), folded) << qPrintable(text);
    }
}

TEST(SearchIndexTest, AStoredNameAndATypedKeyMeetWhateverFormEitherCameIn)
{
    SearchIndex index;
    for (const QString& name : {u"Jos\u00E9 Concei\u00E7\u00E3o"_qs, u"Jose\u0301 Lima"_qs, u"Ana Jos\u00E9"_qs})
        index.add(SearchIndex::folded(name), true);
    index.finish();
    const auto found = [&](const QString& key, TSearchCondition condition) {
        return *index.find(SearchIndex::folded(key), condition);
    };
    EXPECT_THAT(found(u"jose\u0301"_qs, scStartsWith), ElementsAre(0, 1));
    EXPECT_THAT(found(u"JOS\u00C9"_qs, scContains), ElementsAre(0, 1, 2));
    EXPECT_THAT(found(u"conceic\u0327a\u0303o"_qs, scContains), ElementsAre(0));
}

} // namespace
} // namespace kq::test
