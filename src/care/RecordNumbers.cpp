#include "care/RecordNumbers.h"

#include "forms/util/Formatting.h"
#include "forms/util/Validators.h"
#include "platform/core/Format.h"
#include "platform/core/Numbers.h"
#include "platform/db/SqlText.h"
#include "platform/ui/Dialogs.h"
#include "session/Keys.h"
#include "session/Locks.h"
#include "session/Statements.h"
#include "session/Uconecta.h"

#include <QProgressBar>
#include <QRegularExpression>
#include <QSet>

namespace kq {
namespace {

constexpr int Length = 8;
constexpr int Highest = 99'999'999;

/// 0, once the user was told, when the generator fails or has gone past the eight digits.
int drawNumber()
{
    const int number = Keys::GeraProximoRegistro("GEN_EMPRESA_PRONTUARIO", 1);
    if (number <= Highest)
        return std::max(number, 0);
    Dialogs::Error("Não há mais números de prontuário de oito dígitos.");
    return 0;
}

/// Collects the updates of a repair, never handing one number out twice.
class Repair {
public:
    /// False when the client has no number at all.
    bool pad(int client, const QString& stored)
    {
        static const QRegularExpression nineOrMoreDigits(R"(^\s*[+-]?0*[1-9]\d{8,}\s*$)");
        if (nineOrMoreDigits.match(stored).hasMatch())
            logKept(client, stored, "tem mais de oito dígitos");
        else if (StrToIntDef(stored, 0) == 0)
            return false;
        else if (stored.size() != Length && !assign(client, RecordNumbers::FormataNR_PRONTUARIO(stored)))
            logKept(client, stored, "já pertence a outro cliente");
        return true;
    }

    /// False, after the user was told, when the generator has no number to give.
    bool giveNewNumber(int client)
    {
        for (;;) {
            const int number = drawNumber();
            if (number == 0)
                return false;
            if (assign(client, Formatting::FormataNum(number, Length)))
                return true;
        }
    }

    const QStringList& updates() const { return updates_; }

private:
    bool assign(int client, const QString& number)
    {
        if (assigned_.contains(number) || RecordNumbers::ExisteProntuario(number, client))
            return false;
        assigned_.insert(number);
        updates_ << SqlWithValues("UPDATE CLIENTES SET PRONTUARIO = ? WHERE REGISTRO = ?", {number, client});
        return true;
    }

    static void logKept(int client, const QString& stored, const QString& reason)
    {
        TFrmConecta::gravaLog(Format("Prontuário \"%s\" do cliente %d não foi corrigido: %s.", stored, client, reason));
    }

    QSet<QString> assigned_;
    QStringList updates_;
};

} // namespace

QString RecordNumbers::FormataNR_PRONTUARIO(const QString& Value)
{
    return Formatting::FormataNum(StrToIntDef(Validators::SomenteNumeros(Value), 0), Length);
}

QString RecordNumbers::GeraProxProntuario()
{
    return FormataNR_PRONTUARIO(QString::number(drawNumber()));
}

bool RecordNumbers::ExisteProntuario(const QString& CD_PRONTUARIO, int CD_CLIENTE)
{
    return !Statements::ResultIsEmpty(
        "SELECT 1 FROM CLIENTES WHERE PRONTUARIO = CAST(? AS VARCHAR(1000)) AND REGISTRO <> ?",
        {CD_PRONTUARIO, CD_CLIENTE});
}

bool RecordNumbers::ExisteProntuario(const QString& CD_PRONTUARIO)
{
    return !Statements::ResultIsEmpty("SELECT 1 FROM CLIENTES WHERE PRONTUARIO = ?",
                                      {FormataNR_PRONTUARIO(CD_PRONTUARIO)});
}

void RecordNumbers::GloFixNrProntuario(QProgressBar* ProgressBar)
{
    // Read and written under one lock: two workstations repairing at once would both change the same clients.
    Locks::Holding({"CLIENTES.PRONTUARIO", "*"}, [&] {
        const std::vector<Row> clients =
            Statements::Rows("SELECT REGISTRO, PRONTUARIO FROM CLIENTES ORDER BY REGISTRO");
        if (ProgressBar && !clients.empty())
            ProgressBar->setRange(0, int(clients.size()));

        // New numbers come last, so that none of them takes the padded form of a number already in use.
        Repair repair;
        QList<int> withoutNumber;
        int done = 0;
        for (const Row& client : clients) {
            if (!repair.pad(client.integer("REGISTRO"), client.text("PRONTUARIO")))
                withoutNumber << client.integer("REGISTRO");
            if (ProgressBar)
                ProgressBar->setValue(++done);
        }
        for (const int client : withoutNumber)
            if (!repair.giveNewNumber(client))
                return false;
        return repair.updates().isEmpty() || Statements::ExecQuery(repair.updates(), 200, ProgressBar);
    });
}

} // namespace kq
