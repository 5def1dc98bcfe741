#pragma once

#include "reports/sheets/Sheet.h"
#include "reports/sheets/internal/SheetTable.h"

namespace kq {

/// The OnGetValue of a printed form.
class SheetVariables {
public:
    SheetVariables(TSheet& sheet, const SheetDefinition& definition) : sheet_(sheet), definition_(definition) {}

    void operator()(const QString& VarName, QVariant& Value);

private:
    std::optional<QString> ofHospital(const QString& name) const;
    QString ofRecord(const QString& name);

    const TField& field(const QString& name) const { return sheet_.KQDsReport->FieldByName(name); }
    QString workAccident() const;
    QString age() const;
    QString document() const;
    QString placeAndDate() const;
    QString placeInDoctorsDay() const;
    QStringList latestMoments(const QString& query) const;
    QString latestDoctor(int position);

    TSheet& sheet_;
    const SheetDefinition& definition_;
    /// By patient, because a form may be asked for a second record.
    QHash<int, TPaUltimosDataMedico> latestDoctors_;
};

} // namespace kq
