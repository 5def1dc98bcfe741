#include "components/Modules.h"

#include "platform/core/Text.h"

#include <QFileInfo>

namespace kq {
namespace {

struct Module {
    TKQSystemas ordinal;
    const char* program;
    const char* description;
};

using enum TKQSystemas;
constexpr Module Modules[] = {
    {kqsEstoque, "KQEstoque", "Estoque"},
    {kqsRecepcao, "KQRecepcao", "Recepção"},
    {kqsAmbulatorio, "KQAmbulatorio", "Ambulatório"},
    {kqsFatConvenios, "KQFatConvenios", "Faturamento de Convênios"},
    {kqsFatSus, "KQFatSus", "Faturamento SUS"},
    {kqsLaudos, "KQLaudos", "Laudos"},
    {kqsPresEletronica, "KQPresEletronica", "Prescrição Eletrônica"},
    {kqsInternacao, "KQInternacao", "Internação"},
    {kqsFinanceiro, "KQFinanceiro", "Financeiro"},
    {kqsProntoAtendimento, "KQProntoAtendimento", "Pronto Atendimento"},
    {kqsRaioX, "KQRaioX", "Raio-X"},
    {kqsImobilizado, "KQImobilizado", "Imobilizado"},
    {kqsConfigurador, "KQConfigurador", "Configurador"},
};

} // namespace

TKQSystemas kqtGetSistemaEmExecucao(const QString& programFileName)
{
    const QString name = QFileInfo(QString(programFileName).replace('\\', '/')).baseName();
    for (const Module& module : Modules)
        if (SameText(name, QString(module.program)))
            return module.ordinal;
    return kqsDesconhecido;
}

QString GetDescricaoDoSistemaCorrente(TKQSystemas sistema)
{
    for (const Module& module : Modules)
        if (module.ordinal == sistema)
            return module.description;
    return "Sistema Hospitalar";
}

} // namespace kq
