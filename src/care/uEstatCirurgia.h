/*
 * Holds one row of surgery statistics in memory as plain values, with no checks and no database
 * access. SurgeryStatistics fills it through the setters and reads it back through the getters
 * when saving. The yes/no accessors are also reached by member pointer from its Flags table, so
 * their signatures have to stay uniform: a const getter returning bool and a setter taking bool. A
 * fresh object stands for a row not yet stored.
 */
#pragma once

#include "platform/core/DateTime.h"

namespace kq {

/// The surgery and delivery statistics of one admission or visit: a row of GLO_ESTATCIRURGIA.
class TEstatCirurgia {
public:
    /// Below 1 until the row has been stored and read again.
    int ID_GLOESTATCIRURGIA() const { return id_; }
    // Decides how the object is saved: 1 or more updates that row, anything less inserts a new
    // one.
    void setID_GLOESTATCIRURGIA(int value) { id_ = value; }
    int CD_ATENDIMENTO() const { return attendance_; }
    // Written only on insert; changing it on a loaded object does not move the stored row to
    // another attendance.
    void setCD_ATENDIMENTO(int value) { attendance_ = value; }
    /// "I" an admission, "P" an emergency visit.
    QString TP_ATENDIMENTO() const { return attendanceKind_; }
    // Not checked here. getEstatCirurgia searches for exactly "I" or "P", so a row saved with
    // another text would not be found by it.
    void setTP_ATENDIMENTO(const QString& value) { attendanceKind_ = value; }
    TDateTime DT_CIRURGIA() const { return date_; }
    // Keeps a time of day if given one, but saving stores only the day.
    void setDT_CIRURGIA(TDateTime value) { date_ = value; }
    int CD_LOG() const { return auditEntry_; }
    // Carries what was read from the row; saving does not write it back.
    void setCD_LOG(int value) { auditEntry_ = value; }
    QString TP_CIRURGIA() const { return surgeryType_; }
    void setTP_CIRURGIA(const QString& value) { surgeryType_ = value; }

    // The anaesthesia flags are independent, so several can be true at once and setting one does
    // not clear another.
    bool IS_ANESTESIA_GERAL() const { return general_; }
    void setIS_ANESTESIA_GERAL(bool value) { general_ = value; }
    bool IS_ANESTESIA_EPIDURAL() const { return epidural_; }
    void setIS_ANESTESIA_EPIDURAL(bool value) { epidural_ = value; }
    bool IS_ANESTESIA_RAQUIDIANA() const { return spinal_; }
    void setIS_ANESTESIA_RAQUIDIANA(bool value) { spinal_ = value; }
    bool IS_ANESTESIA_REGIONAL() const { return regional_; }
    void setIS_ANESTESIA_REGIONAL(bool value) { regional_ = value; }
    bool IS_ANESTESIA_ANALGESIA() const { return analgesia_; }
    void setIS_ANESTESIA_ANALGESIA(bool value) { analgesia_ = value; }
    bool IS_ANESTESIA_LOCAL() const { return local_; }
    void setIS_ANESTESIA_LOCAL(bool value) { local_ = value; }
    bool IS_ANESTESIA_CAUDAL() const { return caudal_; }
    void setIS_ANESTESIA_CAUDAL(bool value) { caudal_ = value; }

    // These do not exclude each other either: twins can go with a caesarean or a normal delivery.
    bool IS_CURETAGEM() const { return curettage_; }
    void setIS_CURETAGEM(bool value) { curettage_ = value; }
    bool IS_AMNIOCENTESE() const { return amniocentesis_; }
    void setIS_AMNIOCENTESE(bool value) { amniocentesis_ = value; }
    bool IS_PARTO_DOMICILIAR() const { return homeBirth_; }
    void setIS_PARTO_DOMICILIAR(bool value) { homeBirth_ = value; }
    bool IS_PARTO_NORMAL() const { return normalDelivery_; }
    void setIS_PARTO_NORMAL(bool value) { normalDelivery_ = value; }
    bool IS_CESAREA() const { return caesarean_; }
    void setIS_CESAREA(bool value) { caesarean_ = value; }
    bool IS_GEMELAR() const { return twins_; }
    void setIS_GEMELAR(bool value) { twins_ = value; }

private:
    // 0 marks a new object, as no stored row is updated with a key below 1.
    int id_ = 0;
    int attendance_ = 0;
    QString attendanceKind_;
    TDateTime date_;
    int auditEntry_ = 0;
    QString surgeryType_;
    // Flags start as false, and saving writes each of them, so one never set is stored as a no.
    bool general_ = false;
    bool epidural_ = false;
    bool spinal_ = false;
    bool regional_ = false;
    bool analgesia_ = false;
    bool local_ = false;
    bool caudal_ = false;
    bool curettage_ = false;
    bool amniocentesis_ = false;
    bool homeBirth_ = false;
    bool normalDelivery_ = false;
    bool caesarean_ = false;
    bool twins_ = false;
};

} // namespace kq
