#pragma once

#include <QString>

namespace kq {

/// The module programs of the product. The ordinals are stored in the database.
enum class TKQSystemas {
    kqsDesconhecido = 0,
    kqsEstoque = 1,
    kqsRecepcao = 2, ///< Logs the admission events.
    kqsAmbulatorio = 3,
    kqsFatConvenios = 4,
    kqsFatSus = 5,
    kqsLaudos = 6,
    kqsPresEletronica = 7,
    kqsInternacao = 8,
    kqsFinanceiro = 9,
    kqsProntoAtendimento = 10,
    kqsRaioX = 11,
    kqsImobilizado = 12,
    kqsConfigurador = 17, ///< Manages its own menus.
};

/// By the file's name without folder or extension, in any case: "KQEstoque.exe" is the stock module.
TKQSystemas kqtGetSistemaEmExecucao(const QString& programFileName);
QString GetDescricaoDoSistemaCorrente(TKQSystemas sistema);

} // namespace kq
