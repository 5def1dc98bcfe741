/*
 * Copies clients to suppliers and back, and checks that the pair is linked in GLO_CLIFOR without
 * creating duplicates. The tests repeat transfers, remove links and make the database refuse a
 * write, then count what is left.
 */
#include "care/ClientSuppliers.h"

#include "support/Fixtures.h"

namespace kq::test {
namespace {

// Deriving from the class under test lets the tests call its methods without qualification.
class ClientSuppliersTest : public SampleTest, public ClientSuppliers {
protected:
    QStringList links() { return rows("SELECT CD_CLIENTE, CD_FORNECEDOR FROM GLO_CLIFOR ORDER BY 1"); }
};

TEST_F(ClientSuppliersTest, ClientBecomesASupplierOnce)
{
    // The second call finds the link and adds nothing, and the unknown client 404 creates no
    // supplier.
    SendClienteToFornecedor(3);
    SendClienteToFornecedor(3);
    SendClienteToFornecedor(404);
    EXPECT_THAT(rows("SELECT * FROM FORNECED WHERE REGISTRO > 4"),
                ElementsAre("5|JOÃO BATISTA D'ÁVILA|25276018987|ISENTO|SANT'ANA|3|4932001103|C"));
    EXPECT_THAT(links(), ElementsAre("3|5"));

    // With the link gone, supplier 5 must be recognised again rather than duplicated. The link is
    // rebuilt and the emptied TP_REGISTRO filled in again.
    sql("DELETE FROM GLO_CLIFOR");
    sql("UPDATE FORNECED SET TP_REGISTRO = NULL");
    SendClienteToFornecedor(3);
    EXPECT_THAT(links(), ElementsAre("3|5"));
    EXPECT_THAT(rows("SELECT TP_REGISTRO FROM FORNECED WHERE REGISTRO > 4"), ElementsAre("C"));
}

TEST_F(ClientSuppliersTest, SupplierIsMatchedByCpfOrGetsANewClient)
{
    // The punctuated number still matches client 1. Supplier 2 matches nobody, so client 12 is
    // created with filler values such as 9999.
    sql("UPDATE FORNECED SET CGC = '543.231.948-97' WHERE REGISTRO = 1");
    SendFornecedorToCliente(1);
    SendFornecedorToCliente(2);
    EXPECT_THAT(links(), ElementsAre("1|1", "12|2"));
    EXPECT_EQ(value("SELECT TP_REGISTRO FROM CLIENTES WHERE REGISTRO = 1"), "C");
    EXPECT_THAT(rows("SELECT NOME, ENDERECO, CODCIDADE, NASCIMENTO, CD_TP_LOGRADOURO, CEP, BAIRRO, NUMERO, SEXO,"
                     " CD_NACIONALIDADE, CD_PROFISSAO, CD_RACA, TP_REGISTRO FROM CLIENTES WHERE REGISTRO = 12"),
                ElementsAre("CIRÚRGICA IMBUIA LTDA|AVENIDA DO PORTO SECO, 81|3|20/03/2025|081|99999999|BAIRRO|SN|"
                            "MASCULINO|9999|9999|99|F"));
}

TEST_F(ClientSuppliersTest, NothingIsCreatedWithoutAKeyOrWithoutItsLink)
{
    sql("UPDATE FORNECED SET CGC = '54323194897' WHERE REGISTRO = 1");
    // Codes are positive, so this constraint refuses every new link. Client 1 matches an existing
    // supplier, whereas client 3 needs a new one, which must not survive the failed link.
    sql("ALTER TABLE GLO_CLIFOR ADD CHECK (CD_CLIENTE < 0)");
    SendClienteToFornecedor(1);
    SendClienteToFornecedor(3);
    EXPECT_THAT(boxes.takeTexts(), ElementsAre(Has("Erro na Gravação"), Has("Erro na Gravação")));

    sql("DELETE FROM TABLES_FIELDS_GENERATORS");
    SendClienteToFornecedor(3);
    SendFornecedorToCliente(2);
    EXPECT_THAT(boxes.takeTexts(), ElementsAre(Has("generator"), Has("generator")));
    // These are the sample's own counts: none of the failed transfers left a row behind.
    EXPECT_EQ(count("FORNECED"), 4);
    EXPECT_EQ(count("CLIENTES"), 11);
}

} // namespace
} // namespace kq::test
