/*
 * Checks how clients are looked up, how documents and memberships already held by another client
 * are detected, and how insurer card numbers are validated. Lookups take either a client code or a
 * record number, while the duplicate checks take the asking client so that it can be left out.
 * Results often come back through an output argument, and the tests pin down when that argument is
 * written and when it is left alone. The card tests at the end need no database.
 */
#include "care/Clients.h"

#include "care/InsurerCards.h"
#include "support/Fixtures.h"

namespace kq::test {
namespace {

using ClientsTest = SampleTest;

TEST_F(ClientsTest, DetailsComeByCodeOrByRecordNumber)
{
    sql("UPDATE CLIENTES SET NOME = 'João: d''Ávila', TP_REGISTRO = 'F' WHERE REGISTRO = 3");
    // Text is read as a record number and an integer as the client's code: "1.003" loses its dot
    // and finds record 00001003, which belongs to client 3.
    const TDetalhesCliente client = Clients::GetDetalhesCliente("1.003");
    EXPECT_EQ(client.REGISTRO, 3);
    EXPECT_EQ(client.NOME, "JOÃO: D'ÁVILA");
    EXPECT_EQ(client.PRONTUARIO, "00001003");
    EXPECT_EQ(client.NASCIMENTO, EncodeDate(1958, 3, 29));
    EXPECT_EQ(client.NM_TP_LOGRADOURO + '|' + client.CIDADE + '|' + client.NM_NACIONALIDADE + '|' + client.NM_PROFISSAO,
              "RUA|OLHO D'ÁGUA DO SUL|BRASILEIRA|APOSENTADO(A)");
    EXPECT_EQ(client.StatusPaciente, TStatusPaciente::spInternado);
    EXPECT_FALSE(client.FL_TP_REGISTRO);
    EXPECT_EQ(Clients::GetCodCliente("777"), 0);

    const TDetalhesRespCliente mother = Clients::GetDetalhesResponsavelCliente("1006");
    EXPECT_EQ(mother.RESPONSAVEL + '|' + mother.CIDADE + '|' + mother.DESCRICAO,
              "MIEKO CORDEIRO|SERRA DOS IPÊS|PARANÁ");
    EXPECT_TRUE(mother.RESPONSAVEL_MORA_JUNTO);
    // A client with no responsible person on file gives an empty record with COD 0.
    EXPECT_EQ(Clients::GetDetalhesResponsavelCliente(3).COD, 0);
}

TEST_F(ClientsTest, ClientWithoutProfessionKeepsOnlyCodeAndStatus)
{
    // With no profession to join, the descriptive fields stay blank, but the code and the status
    // are still filled in. Callers cannot take a nonzero REGISTRO as proof of complete details.
    sql("UPDATE CLIENTES SET CD_PROFISSAO = NULL WHERE REGISTRO = 5");
    const TDetalhesCliente client = Clients::GetDetalhesCliente(5);
    EXPECT_EQ(client.REGISTRO, 5);
    EXPECT_EQ(client.NOME + client.PRONTUARIO, "");
    EXPECT_EQ(client.StatusPaciente, TStatusPaciente::spFalecido);
    EXPECT_TRUE(client.FL_TP_REGISTRO);
}

TEST_F(ClientsTest, DuplicateDocumentsNameTheOtherClient)
{
    // Client 7 becomes inactive, which hides it from the document and CPF checks below but not
    // from the CNS check or from existeCNPJCliente.
    sql("UPDATE CLIENTES SET FL_ATIVO = 'F' WHERE REGISTRO = 7");
    // Blank and space-filled documents are stored on purpose: a search for a blank would find
    // these rows if blanks were compared like other values.
    sql("UPDATE CLIENTES SET CPF_CLI = '', CARTAO_SUS = '', CGC = 'O''X:1' WHERE REGISTRO = 8");
    sql("UPDATE CLIENTES SET CGC = '' WHERE REGISTRO = 6");
    sql("UPDATE CLIENTES SET CGC = '   ' WHERE REGISTRO = 4");
    // The asking client is left out of the search, and -1 leaves nobody out. DocumentoJaCadastrado
    // compares the text as given, so the punctuated number finds nothing, whereas CpfJaCadastrado
    // finds client 1 with it. The sixty-digit text must simply not match, without an error.
    const struct {
        bool (*test)(int, const QString&, TDetalhesCliente&);
        int asking;
        QString document;
        int found;
    } cases[] = {
        {Clients::DocumentoJaCadastrado, -1, "54323194897", 1},
        {Clients::DocumentoJaCadastrado, 1, "54323194897", 0},
        {Clients::DocumentoJaCadastrado, -1, "543.231.948-97", 0},
        {Clients::DocumentoJaCadastrado, -1, "34236671255", 0},
        {Clients::DocumentoJaCadastrado, -1, "O'X:1", 8},
        {Clients::DocumentoJaCadastrado, -1, QString(60, '1'), 0},
        {Clients::DocumentoJaCadastrado, -1, "", 0},
        {Clients::DocumentoJaCadastrado, 1, "   ", 0},
        {Clients::CpfJaCadastrado, 2, "543.231.948-97", 1},
        {Clients::CpfJaCadastrado, -1, "34236671255", 0},
        {Clients::CpfJaCadastrado, -1, "   ", 0},
        {Clients::CpfJaCadastrado, -1, "não tem", 0},
        {Clients::CNSJaCadastrado, -1, "706 5848 5371 5354", 7},
        {Clients::CNSJaCadastrado, -1, "sem cartão", 0},
    };
    for (const auto& c : cases) {
        TDetalhesCliente details;
        // The 99 is a marker: it must still be there when no match is found, so details is written
        // on a match only.
        details.REGISTRO = 99;
        EXPECT_EQ(c.test(c.asking, c.document, details), c.found > 0) << c.document.toStdString();
        EXPECT_EQ(details.REGISTRO, c.found > 0 ? c.found : 99);
    }

    QString holder;
    EXPECT_TRUE(Clients::existeCNPJCliente(-1, "34236671255", holder));
    EXPECT_EQ(holder, "7 - CÍNTIA RAMOS ESPÍNDOLA");
    EXPECT_FALSE(Clients::existeCNPJFornecedor(2, "85253888000127", holder));
    EXPECT_EQ(holder, "");
    for (const QString blank : {"", "   "}) {
        // Unlike details above, holder is cleared when nothing is found, so an old name cannot
        // linger.
        holder = "antes";
        EXPECT_FALSE(Clients::existeCNPJCliente(1, blank, holder));
        EXPECT_EQ(holder, "");
    }
}

TEST_F(ClientsTest, Memberships)
{
    sql("UPDATE INT_CONVENIOS_CLIENTE SET MATRICULA = 'AB12' WHERE CD_CLIENTE = 2 AND CD_CONVENIO = 8");
    TDetalhesCliente other;
    // Neither the asking client's own membership nor the same number under another insurer is a
    // duplicate. Spaces around the number and letter case make no difference, as " ab12 " shows.
    EXPECT_FALSE(Clients::ExisteMatriculaParaOutroPaciente(2, 8, "AB12", other));
    EXPECT_FALSE(Clients::ExisteMatriculaParaOutroPaciente(4, 3, "AB12", other));
    EXPECT_TRUE(Clients::ExisteMatriculaParaOutroPaciente(4, 8, " ab12 ", other));
    EXPECT_EQ(other.REGISTRO, 2);
    // Stores an empty membership, which a blank search would hit if blanks were not turned away
    // first.
    sql("INSERT INTO INT_CONVENIOS_CLIENTE (CD_CLIENTE, CD_CONVENIO, MATRICULA) VALUES (3, 8, '')");
    for (const QString blank : {"", " "})
        EXPECT_FALSE(Clients::ExisteMatriculaParaOutroPaciente(1, 8, blank, other));
    EXPECT_EQ(other.REGISTRO, 2);

    // The stored number is now longer than a card; getCartaoSus must return its first 15 digits.
    sql("UPDATE INT_CONVENIOS_CLIENTE SET MATRICULA = MATRICULA || '99' WHERE CD_CLIENTE = 1");
    EXPECT_EQ(InsurerCards::getCartaoSus(1), "708852611491316");
    EXPECT_EQ(InsurerCards::getCartaoSus(9), "");
    EXPECT_TRUE(InsurerCards::FatConvenioComMatricula(8, 2));
    EXPECT_FALSE(InsurerCards::FatConvenioComMatricula(8, 1));
    // Insurer 1 has its numbers checked as national cards, while insurer 8 accepts "123".
    EXPECT_FALSE(InsurerCards::MatriculaConvenioValida(1, "123"));
    EXPECT_TRUE(InsurerCards::MatriculaConvenioValida(1, "708852611491316"));
    EXPECT_TRUE(InsurerCards::MatriculaConvenioValida(8, "123"));
}

TEST(InsurerCards, CheckDigits)
{
    // In the accepted cards the first 15 digits, weighted 15 down to 1, add up to a multiple of
    // 11. The one ending in 07 gives 15 + 7 = 22, and ending in 08 it gives 23. For
    // 100000000060018 the sum is 15 + 30 + 2 + 8 = 55, the extra 1 adding what a single digit
    // cannot. Spaces and a sixteenth digit are ignored.
    const std::pair<const char*, bool> national[] = {
        {"708 8526 1149 1316", true},
        {"7088526114913169", true},
        {"708852611491317", false},
        {"100000000000007", true},
        {"100000000000008", false},
        {"100000000080008", false},
        {"100000000080000", true},
        {"100000000060018", true},
        {"100000000060008", false},
        {"70885261149131", false},
        {"", false},
    };
    for (const auto& [card, valid] : national)
        EXPECT_EQ(InsurerCards::CheckCartaoSUS(card), valid) << card;

    EXPECT_TRUE(InsurerCards::CheckCartaoUNIMED("068.0582.536051.82-2"));
    EXPECT_FALSE(InsurerCards::CheckCartaoUNIMED("0680582536051823"));
    // Separators are ignored, but dropping the leading zero leaves 15 digits instead of 16 and the
    // card is refused.
    EXPECT_FALSE(InsurerCards::CheckCartaoUNIMED("680582536051822"));
}

} // namespace
} // namespace kq::test
