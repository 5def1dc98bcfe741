// The pages "TISS" and "Configurações Gerais", most of whose settings are configuration values of the insurer.
#include "billing/windows/internal/InsurerPage.h"
#include "components/KQDBControls.h"
#include "components/KQParamCheckBox.h"
#include "platform/core/Format.h"
#include "platform/core/Numbers.h"
#include "platform/ui/Dialogs.h"

#include <QEvent>

namespace kq {
namespace {

// Shared by the boxes and settingOf, so that both kinds of setting are looked up under the same
// table name.
const QString SettingsTable = "CONVENIOS";

// Keeps the boxes made by newBox and clears, loads and saves them as a group. Boxes from
// newColumnBox are not in that group: their value travels with the insurer's row.
class ParameterPage : public InsurerPage {
public:
    // Returns each box to its own default instead of unchecking it, so a box with CheckedByDefault
    // set ends up checked.
    void clear() override
    {
        for (TKQParamCheckBox* box : boxes_)
            box->setChecked(box->CheckedByDefault);
    }

    // Codigo1 has to be set before Ler, as it tells the box whose value to read. It stays set
    // afterwards, and save relies on that.
    void load(int insurer) override
    {
        for (TKQParamCheckBox* box : boxes_) {
            box->Codigo1 = QString::number(insurer);
            box->Ler();
        }
    }

    // The argument is not used: each box writes under the Codigo1 that load gave it, so a load for
    // the same insurer has to come first.
    void save(int) override
    {
        for (TKQParamCheckBox* box : boxes_)
            box->Gravar();
    }

protected:
    using InsurerPage::InsurerPage;

    TKQParamCheckBox* newBox(const QString& name, const QString& key, const QString& caption)
    {
        auto* box = new TKQParamCheckBox(&form, name, caption);
        box->Tabela = SettingsTable;
        box->Campo = key;
        // Puts the box under clear, load and save. One created without this step would be shown,
        // but those three would pass it by.
        boxes_ << box;
        return box;
    }

    /// On a column of the insurer's row.
    TDBCheckBox* newColumnBox(const QString& column, const QString& caption)
    {
        auto* box = new TDBCheckBox(&form, "DBChk" + column, caption);
        box->bind(form.KQDsPrincipal, column);
        return box;
    }

private:
    // Lives in the base class, so it is constructed before the members of GeneralPage, whose
    // initializers already call newBox.
    QList<TKQParamCheckBox*> boxes_;
};

const QString CodeLengthKey = "FL_CONV_TISS_TAM_COD_ITEM_XML";
const QString VersionKey = "FL_CONV_TISS_VERSAO_TISS";

// Builds a new accessor on each call. Loading and saving pass the same four arguments, so a value
// is looked up where it was stored.
TConfigSystem settingOf(int insurer, const QString& key)
{
    return {TSQLConnection::main(), SettingsTable, key, QString::number(insurer)};
}

// Adds three fields to the boxes. The code length and the version are settings that go through
// settingOf; the lot sequence is a column of the insurer's row, so load and save do not mention
// it.
class TissPage : public ParameterPage {
public:
    explicit TissPage(TfrmConfiguraConvenio& window);

    void clear() override;
    void load(int insurer) override;
    void save(int insurer) override;

private:
    QLayout* newBoxes();
    void showSettings(const QString& codeLength, QString version);
    void checkVersion();
    void padLotSequence();
    bool eventFilter(QObject* watched, QEvent* event) override;

    // Shown with dots but stored with underscores: 3.02.01 is written as 3_02_01. showSettings and
    // save each do one of the two conversions.
    TKQComboBox* version_ = new TKQComboBox(&form, "KQComboBxVERSAO_TISS", "Versão TISS:");
    TKQEdit* codeLength_ = new TKQEdit(&form, "KQEdtTISS_QT_CASAS_PROCEDIMENTO", "Tamanho do Código dos Itens no XML:");
    TKQDBEdit* lotSequence_ = NewEdit(form.KQDsPrincipal, "NR_SEQUENCIA_LOTE", "Sequência dos lotes:", 12);
};

TissPage::TissPage(TfrmConfiguraConvenio& window) : ParameterPage(window)
{
    hiddenForPackages = true;
    version_->setItems({"2.01.03", "2.02.01", "2.02.02", "2.02.03", "3.02.00", "3.02.01", "3.02.02"});
    version_->setWidthInChars(12);
    version_->OnChange = [this] { checkVersion(); };
    codeLength_->setWidthInChars(12);
    AcceptOnlyDigits(codeLength_);
    AcceptOnlyDigits(lotSequence_);
    lotSequence_->OnChange = [this] { padLotSequence(); };
    // The caret is kept at the end, here on entry and in eventFilter after a click, because
    // padLotSequence expects each new digit behind the last one.
    lotSequence_->OnEnter = [this] { lotSequence_->editor()->end(false); };
    lotSequence_->editor()->installEventFilter(this);
    TKQControl::AlignLabelsLeft({version_, codeLength_, lotSequence_});
    addSheet("TabShtTiss", "TISS", VBox({version_, codeLength_, lotSequence_, newBoxes(), Stretch}));
}

QLayout* TissPage::newBoxes()
{
    auto* zip = newBox("KQParamChkTissZipaArquivo", "FL_CONV_TISS_COMPACTA_XML", "Compactar arquivo XML Gerado");
    auto* describe =
        newBox("KQParamChkTissDescricaoItens", "FL_CONV_TISS_DESCRICAO_ITEM", "Informar descrição do item");
    zip->CheckedByDefault = describe->CheckedByDefault = true; // as GetConvenioInfo assumes
    auto* laboratory = newBox("KQParamChkLancarSADTLaboratorio", "FL_CONV_TISS_SADT_LABORATORIO",
                              "Lançar SADT para profissional LABORATÓRIO");
    // Hidden, yet made by newBox like the others, so its stored value is still read by load and
    // passed back by save.
    laboratory->hide();
    return VBox({zip, describe, newBox("KQParamChkTissInformarCNPJ", "FL_CONV_TISS_INFORMAR_CNPJ", "Informar CNPJ"),
                 newBox("KQParamChkTissInformarValorCredenciado", "FL_CONV_TISS_VALOR_PROFISSIONAL_CONVENIADO",
                        "Informar valor profissional credenciado na fatura"),
                 newBox("KQParamChkTissSomenteTXT", "FL_CONV_TISS_SOMENTE_TXT", "Ignorar XML e gerar TXT"),
                 newBox("KQParamChkArquivoPorLote", "FL_CONV_TISS_ARQUIVO_POR_LOTE", "Utilizar um arquivo por lote"),
                 newColumnBox("FL_GUIA_INDIVIDUAL_PRESTADOR", "Utilizar guias individuais prestadores"), laboratory});
}

// An empty length becomes 10 and an empty version 2.02.01, which is also how clear gets its
// values. The version is taken by value because replace changes it in place: 2_02_03 is shown as
// 2.02.03.
void TissPage::showSettings(const QString& codeLength, QString version)
{
    codeLength_->setText(codeLength.isEmpty() ? "10" : codeLength);
    version_->setText(version.isEmpty() ? "2.02.01" : version.replace('_', '.'));
}

void TissPage::clear()
{
    ParameterPage::clear();
    showSettings({}, {});
}

void TissPage::load(int insurer)
{
    ParameterPage::load(insurer);
    // Trimming turns a value of nothing but blanks into an empty one, for which showSettings then
    // puts the default.
    showSettings(settingOf(insurer, CodeLengthKey).GetValor().trimmed(),
                 settingOf(insurer, VersionKey).GetValor().trimmed());
}

void TissPage::save(int insurer)
{
    ParameterPage::save(insurer);
    settingOf(insurer, CodeLengthKey).SetValor(codeLength_->Text());
    if (version_->ItemIndex() >= 0) // a stored version that the list lacks stays until the user picks another
        settingOf(insurer, VersionKey).SetValor(version_->Text().replace('.', '_'));
}

/// Not while an insurer is being loaded, which shows its stored version, nor without an insurer.
void TissPage::checkVersion()
{
    // The insurer is tested first, so the check is not run for code 0. The message only informs:
    // the chosen version stays in the box, and save will write it.
    if (form.insurer() > 0 && form.FatCheckRestricoesConfVersaoTiss(form.insurer(), version_->Text()))
        Dialogs::Information(
            Format("É necessário rever os domínios das tabelas configuradas\r\npara o convênio \r\n[ %s ]\r\n"
                   "para utilizar a versão [ %s ] da TISS.\r\n\r\nVerifique o cadastro das tabelas!",
                   form.KQLkpCD_CONVENIO->GetResultValue(0), version_->Text()),
            "Inconsistência!");
}

/// Digits come in from the right, as on a calculator.
void TissPage::padLotSequence()
{
    // With "000000012" in the field, typing 3 gives "0000000123", which is read as 123 and shown
    // as "000000123". Deleting the last digit works the other way: "00000012" becomes "000000012".
    // A text already padded to nine digits comes out the same, so running this again on its own
    // result changes nothing.
    constexpr int digits = 9;
    // Text that cannot be read as a number, such as an emptied field, counts as 0.
    const double number = Formatting::StrToFloatDef(lotSequence_->Text(), 0);
    lotSequence_->setText(Formatting::FormataNum(StrToInt64Def(FixedPoint(number, 0), 0), digits));
    lotSequence_->editor()->end(false);
}

bool TissPage::eventFilter(QObject* watched, QEvent* event)
{
    // Waits for the release, since the press has by then put the caret where the user clicked. The
    // cast holds because the constructor installs this filter on the line edit of lotSequence_
    // alone.
    if (event->type() == QEvent::MouseButtonRelease)
        static_cast<QLineEdit*>(watched)->end(false);
    // The event is not consumed, so the line edit still handles it.
    return false;
}

// Its boxes depend on each other: lots_ governs the two number formats, each format excludes the
// other, and packages_ switches the layout of the whole window. The format states are worked out
// again by applyLotRules whenever something they depend on changes.
class GeneralPage : public ParameterPage {
public:
    explicit GeneralPage(TfrmConfiguraConvenio& window);

    void load(int insurer) override;
    void showPackageLayout(bool packages) override;

private:
    void applyLotRules();

    TKQParamCheckBox* lots_ = newBox("KQParamChkConvenioUsaLote", "FL_IS_CONV_LOTE", "Convênio utiliza lotes");
    TKQParamCheckBox* byMonth_ =
        newBox("KQParamChkLoteNumerico", "FL_CONV_LOTE_MESANO", "Número do lote baseado no formato MÊS/ANO");
    TKQParamCheckBox* byDay_ =
        newBox("KQParamChkLoteDia", "FL_CONV_LOTE_DIAMESANO", "Número do lote baseado no formato DIA/MÊS/ANO");
    TKQParamCheckBox* responsible_ = newBox("KQParamChkResponsavelFinanceiro", "FL_FIN_RESPONSAVEL_FINANCEIRO",
                                            "Solicitar responsável financeiro dos atendimentos");
    TKQParamCheckBox* packages_ =
        newBox("KQParamChkConvenioPacote", "FL_IS_CONV_PACOTE", "Convênio Trabalha com Pacotes");
};

GeneralPage::GeneralPage(TfrmConfiguraConvenio& window) : ParameterPage(window)
{
    const auto edit = [this](const QString& column, const QString& label) {
        return NewEdit(form.KQDsPrincipal, column, label, 26);
    };
    const QWidgetList codes{edit("CD_OPERADORA", "Código da operadora na ANS:"),
                            edit("CD_HOSPITAL_CONVENIO", "Código do hospital no convênio:"), edit("CNPJ", "CNPJ:")};
    const QWidgetList rules{
        newColumnBox("EXIGE_GUIA", "Convênio Exige Guia"),
        newBox("KQParamChkConvCartao", "FL_IS_CONV_CARTAO", "Convênio Exige Cartão"),
        newBox("KQParamChkValorMedicoCredPA", "FL_CONV_INFORMA_VALOR_CONVENIADO_EXTERNOS",
               "Informar valor profissional credenciado em atendimentos externos"),
        newBox("KQParamChkFaturaExternoSemGuia", "FL_CONV_EXTERNO_SEM_GUIA", "Faturamento externo sem guias"),
        lots_,
    };
    // The two formats, responsible_ and packages_ stay out of this list: the formats follow
    // applyLotRules, responsible_ follows a module setting, and packages_ is the switch itself.
    disabledForPackages = codes + rules;

    QHBoxLayout* codesLine = HBox({codes.begin(), codes.end()});
    codesLine->addStretch();
    // lots_ is the last of the rules, so the indented formats come right below the box they depend
    // on.
    QLayout* lotFormats = VBox({byMonth_, byDay_});
    lotFormats->setContentsMargins(Scaled(form, 20), 0, 0, 0);
    addSheet("TabShtGerais", "Configurações Gerais",
             VBox({codesLine, VBox({rules.begin(), rules.end()}), lotFormats, responsible_, packages_, Stretch}));

    // Set once, when the page is built. load later reads the enabled state to decide whether the
    // stored check may show.
    responsible_->setEnabled(ModuleSettings::GloGetConfKQFinanceiro().ResponsavelFinanceiro);
    packages_->OnClick = [this] { form.atualizaStatusComponentes(packages_->isChecked()); };
    lots_->OnClick = [this] { applyLotRules(); };
    // Checking one format unchecks the other, while unchecking does nothing more, so both may be
    // off but a click does not leave both on. The pair is captured by value because the loop's own
    // is gone by the time of a click.
    for (const auto& formats : {std::pair{byMonth_, byDay_}, {byDay_, byMonth_}})
        formats.first->OnClick = [formats] {
            if (formats.first->isChecked())
                formats.second->setChecked(false);
        };
}

// The stored values may have changed lots_, so the lot rules are applied after the boxes are read.
// A disabled responsible_ shows unchecked whatever is stored.
void GeneralPage::load(int insurer)
{
    ParameterPage::load(insurer);
    applyLotRules();
    if (!responsible_->isEnabled())
        responsible_->setChecked(false);
}

// The base class goes first, so that applyLotRules has the last word on whether the formats are
// enabled.
void GeneralPage::showPackageLayout(bool packages)
{
    ParameterPage::showPackageLayout(packages);
    applyLotRules();
}

// With lots and no packages, both formats can be used. With lots and packages they are disabled
// but keep their checks, so leaving packages brings the choice back. Without lots they are
// disabled and unchecked.
void GeneralPage::applyLotRules()
{
    for (TKQParamCheckBox* format : {byMonth_, byDay_}) {
        format->setEnabled(lots_->isChecked() && !form.worksWithPackages());
        if (!lots_->isChecked())
            format->setChecked(false);
    }
}

} // namespace

void AddParameterPages(TfrmConfiguraConvenio& form)
{
    new TissPage(form);
    new GeneralPage(form);
}

} // namespace kq
