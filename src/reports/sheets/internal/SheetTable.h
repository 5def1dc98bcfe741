#pragma once

#include <QStringList>

namespace kq {

/// How one printed form differs from the others, apart from its template.
struct SheetDefinition {
    QString formName;
    QString caption;
    /// Every parameter is the code of the record to print.
    QString query;
    /// Those that the form answers; any other keeps the value that the template gives it.
    QStringList variables = {};
    /// CEP_EMP and CODIGO_CNPJ come as stored, without their masks.
    bool plainDocuments = false;
    /// ACIDENTE is left to be marked by hand.
    bool unmarkedAccident = false;
};

/// Throws Exception when the table lacks the form.
const SheetDefinition& SheetNamed(const QString& formName);

} // namespace kq
