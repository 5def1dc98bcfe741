#include "session/StructureFound.h"

#include "platform/db/Transaction.h"
#include "support/Fixtures.h"

namespace kq::test {
namespace {

/// What a database has made already, by hand or by the scripts of a version between.
class StructureFoundTest : public DatabaseTest {
protected:
    StructureFoundTest()
    {
        for (const char* statement : {
                 "CREATE TABLE KQT_PAI (ID INTEGER NOT NULL PRIMARY KEY)",
                 "CREATE TABLE KQT_FILHO (ID INTEGER NOT NULL, PAI INTEGER, A INTEGER DEFAULT 1,"
                 " CONSTRAINT PK_KQT_FILHO PRIMARY KEY (ID) USING DESC INDEX IX_KQT_FILHO_ID,"
                 " CONSTRAINT FK_KQT_FILHO_PAI FOREIGN KEY (PAI) REFERENCES KQT_PAI ON DELETE CASCADE, CHECK (A > 0))",
                 "CREATE INDEX IX_KQT_A ON KQT_FILHO (A)",
                 "CREATE GENERATOR GEN_KQT",
                 "CREATE EXCEPTION E_KQT 'Não pode.'",
                 "CREATE DOMAIN D_KQT AS VARCHAR(3) DEFAULT 'A' NOT NULL",
             })
            sql(statement);
    }
};

/// A statement, and what is left of it to run, or the object that differs.
struct Case {
    const char* statement;
    const char* remaining;
    const char* differs = nullptr;
};

TEST_F(StructureFoundTest, WhatIsThereAsTheStatementMakesItIsTakenAsDoneAndWhatDiffersIsNamed)
{
    const Case cases[] = {
        {"CREATE TABLE KQT_FILHO (ID INTEGER NOT NULL, PAI INTEGER, A INTEGER DEFAULT 1,"
         " CONSTRAINT PK_KQT_FILHO PRIMARY KEY (ID) USING DESC INDEX IX_KQT_FILHO_ID,"
         " CONSTRAINT FK_KQT_FILHO_PAI FOREIGN KEY (PAI) REFERENCES KQT_PAI ON DELETE CASCADE, CHECK (A > 0))",
         ""},
        {"create table kqt_pai (\n  id integer not null primary key -- as typed by another\n)", ""},
        {"CREATE TABLE KQT_FILHO (ID INTEGER NOT NULL, PAI INTEGER, A INTEGER DEFAULT 1,"
         " CONSTRAINT PK_KQT_FILHO PRIMARY KEY (ID), CONSTRAINT FK_KQT_FILHO_PAI FOREIGN KEY (PAI) REFERENCES KQT_PAI"
         " ON DELETE CASCADE, CHECK (A > 0))",
         "", "a tabela KQT_FILHO"},
        {"CREATE TABLE KQT_NOVA (ID INTEGER)", "CREATE TABLE KQT_NOVA (ID INTEGER)"},
        {"ALTER TABLE KQT_FILHO ADD A INTEGER DEFAULT 1, ADD B VARCHAR(10)", "ALTER TABLE KQT_FILHO ADD B VARCHAR(10)"},
        {"ALTER TABLE KQT_FILHO ADD A INTEGER DEFAULT 1, ADD PAI INTEGER", ""},
        {"ALTER TABLE KQT_FILHO\n  ADD A INTEGER DEFAULT 1, -- there, (as before)\n  ADD C VARCHAR(5), -- not yet\n"
         "  ADD CHECK (A > 0) -- there",
         "ALTER TABLE KQT_FILHO\n  ADD C VARCHAR(5)"},
        {"ALTER TABLE KQT_FILHO ADD A BIGINT DEFAULT 1", "", "a coluna A da tabela KQT_FILHO"},
        {"ALTER TABLE KQT_FILHO ADD CONSTRAINT FK_KQT_FILHO_PAI FOREIGN KEY (PAI) REFERENCES KQT_PAI (ID)"
         " ON DELETE CASCADE",
         ""},
        {"ALTER TABLE KQT_FILHO ADD CONSTRAINT FK_KQT_FILHO_PAI FOREIGN KEY (PAI) REFERENCES KQT_PAI", "",
         "a chave estrangeira FK_KQT_FILHO_PAI da tabela KQT_FILHO"},
        {"ALTER TABLE KQT_FILHO ADD CONSTRAINT PK_KQT_FILHO PRIMARY KEY (ID) USING DESC INDEX IX_KQT_FILHO_ID", ""},
        {"ALTER TABLE KQT_FILHO ADD CHECK (A  >  0), DROP CONSTRAINT CK_NENHUMA, DROP C", ""},
        {"ALTER TABLE KQT_FILHO ADD CHECK (A > 1)", "ALTER TABLE KQT_FILHO ADD CHECK (A > 1)"},
        {"ALTER TABLE KQT_FILHO DROP A, DROP CONSTRAINT CK_NENHUMA", "ALTER TABLE KQT_FILHO DROP A"},
        {"CREATE INDEX IX_KQT_A ON KQT_FILHO (A)", ""},
        {"CREATE DESCENDING INDEX IX_KQT_A ON KQT_FILHO (A)", "", "o índice IX_KQT_A"},
        {"CREATE GENERATOR GEN_KQT", ""},
        {"CREATE SEQUENCE GEN_KQT_NOVO", "CREATE SEQUENCE GEN_KQT_NOVO"},
        {"CREATE EXCEPTION E_KQT 'Não pode.' -- as before", ""},
        {"CREATE EXCEPTION E_KQT 'Não deve.'", "", "a exceção E_KQT"},
        {"CREATE DOMAIN D_KQT AS VARCHAR(3) DEFAULT 'A' NOT NULL", ""},
        {"CREATE DOMAIN D_KQT AS VARCHAR(3)", "", "o domínio D_KQT"},
        {"DROP INDEX IX_KQT_NENHUM", ""},
        {"DROP TABLE KQT_PAI", "DROP TABLE KQT_PAI"},
        {"CREATE PROCEDURE P_KQT AS BEGIN END", "CREATE OR ALTER PROCEDURE P_KQT AS BEGIN END"},
        {"CREATE OR ALTER TRIGGER T_KQT FOR KQT_PAI BEFORE INSERT AS BEGIN END",
         "CREATE OR ALTER TRIGGER T_KQT FOR KQT_PAI BEFORE INSERT AS BEGIN END"},
        {"UPDATE KQT_FILHO SET A = 1", "UPDATE KQT_FILHO SET A = 1"},
    };
    for (const Case& one : cases) {
        Transaction transaction(*conecta.SQLCnPrincipal);
        try {
            EXPECT_EQ(StructureFound::Remaining(transaction, one.statement), one.remaining) << one.statement;
            EXPECT_EQ(one.differs, nullptr) << one.statement;
        } catch (const EStructureDiffers& differs) {
            EXPECT_EQ(differs.object(), one.differs ? one.differs : "") << one.statement;
        }
        // What was made to compare went with its savepoint, in the transaction that made it.
        for (const char* catalogue : {"RDB$RELATIONS WHERE RDB$RELATION_NAME", "RDB$INDICES WHERE RDB$INDEX_NAME",
                                      "RDB$FIELDS WHERE RDB$FIELD_NAME"})
            EXPECT_TRUE(transaction.query(Format("SELECT 1 FROM %s STARTING WITH 'KQ$'", catalogue)).rows.empty())
                << one.statement << ": " << catalogue;
    }
}

} // namespace
} // namespace kq::test
