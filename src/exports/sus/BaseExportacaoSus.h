#pragma once

#include "exports/ExportRow.h"
#include "session/KQDBClasseBase.h"
#include "session/Locks.h"
#include "session/SessionRecords.h"

namespace kq {

/// What the exporters of one admission to the SUS capture program share. They read the hospital's data through the
/// object's own connection when they are created, and throw when something is missing; they write through the SUS one.
class TBaseExportacaoSus : public TKQDBClasseBase {
public:
    TBaseExportacaoSus(TSQLConnection* conexao, TSQLConnection* conexaoSUS, int cdInternacao);

    int INTERNACAO() const { return admission_; }
    /// Only the first admission given decides the doctor and the patient.
    void SetINTERNACAO(int cd);
    /// The patient's record number, eight digits. Empty when it has no digit other than 0, or more than eight after the
    /// zeros in front: cut, it would be another patient's.
    QString REGISTRO() const { return recordNumber_; }
    void SetREGISTRO(const QString& Value);
    QString NR_INTERNACAO() const { return admissionNumber_; }
    void SetNR_INTERNACAO(const QString& Value) { admissionNumber_ = Digits(3)(Value); }
    /// Unless already set: the patient's next admission number in the SUS database.
    QString GetNR_INTERNACAO();

    /// The SUS insurer's code.
    static int GetCD_SUS() { return 1; }
    /// The company's row, without the members that come from settings.
    TInfoEmpresa GetInfoEmpresa();

    /// A failure is rolled back and shown, but not logged.
    bool ExecQuerySUS(const QString& CommandText, const Args& args = {}) const;

    // Like the child form's operations of these names, except that ª and º stay and TiraAcentos trims.
    static QString AjustaString(const QString& Valor, int Tamanho, const QString& Preenchimento, bool EhNumero);
    static QString PreencheString(const QString& Valor, int Casas);
    static QString FormataTamanho(const QString& S, int n);
    static QString SomenteNumeros(const QString& S);
    static QString TiraAcentos(const QString& S);

protected:
    /// Exactly that many digits: zeros in front, and a longer number loses its last digits.
    static TextRule Digits(int width);
    /// Exactly that many digits, with zeros in front; empty when the number is 0 or does not fit: cut, it would be
    /// another's.
    static TextRule WholeNumber(int width);
    /// Plain capitals, cut but never padded.
    static TextRule Text(int width);
    /// Ignores the value: four blanks and the present moment.
    static QString Stamp(const QString&);

    Row hospitalRow(const QString& query, const Args& args) const;
    /// The first value that a query on the SUS database answers, as an integer.
    int susInteger(const QString& query, const Args& args) const;
    /// Under the row's lock, which is held on the main connection.
    bool writeSus(const ExportStatement& statement) const
    {
        return Locks::StillHeld() && ExecQuerySUS(statement.sql, statement.values);
    }
    /// Lets the message loop run before and after the step.
    static bool pumping(const std::function<bool()>& step);
    /// Shows why a part cannot be written, when there is a reason, and answers whether there was.
    static bool Refuse(const QString& why);

    TSQLConnection* susConnection() const { return sus_; }
    int doctorCode() const { return doctor_; }
    int patientCode() const { return patient_; }

private:
    TSQLConnection* sus_;
    int admission_ = 0;
    int doctor_ = 0;
    int patient_ = 0;
    QString recordNumber_;
    QString admissionNumber_;
    TInfoEmpresa company_;
};

} // namespace kq
